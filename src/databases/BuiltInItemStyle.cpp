/*
 * Switches a group of widgets between the locked and the default base colour.
 */
#include "BuiltInItemStyle.h"

#include <QPalette>
#include <QWidget>

void BuiltInItemStyle::setPalettes(const QList<QWidget*>& widgets, bool builtIn) {
	// A default-constructed palette sets no colours of its own, so assigning it removes an earlier
	// locked base.
	QPalette palette;
	if (builtIn)
		palette.setColor(QPalette::Base, lockedBase());
	for (QWidget* w : widgets)
		w->setPalette(palette);
}
