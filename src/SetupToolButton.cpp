/*
 * Applies one common look to a tool button that the caller has created.
 */
#include "SetupToolButton.h"

#include <QIcon>
#include <QToolButton>

void setupToolButton(QToolButton* button, const QString& iconPath, const QString& toolTip) {
	button->setIcon(QIcon(iconPath));
	button->setIconSize(QSize(32, 32));
	button->setAutoRaise(true);
	button->setToolTip(toolTip);
}
