/*
 * Maps a click in a selection dialog's button box to a result id, and sizes the rows of its table.
 * The button made by addNoItemButton is recognised by clickedResult through its dynamic property,
 * so both must agree on the property's name and value.
 */
#include "SelectionWidgetSupport.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace {

const char* const ACTION_ROLE_PROPERTY = "ActionRole";

} // namespace


QPushButton* SelectionWidgetSupport::addNoItemButton(QDialogButtonBox* buttonBox, const QString& text) {
	QPushButton* button = buttonBox->addButton(text, QDialogButtonBox::ActionRole);
	button->setProperty(ACTION_ROLE_PROPERTY, 1);
	return button;
}


int SelectionWidgetSupport::clickedResult(const QDialogButtonBox* buttonBox, QAbstractButton* button, int selectedId, bool& close) {
	close = true;
	// OK is a standard button as well, so the accept role has to be tested before the
	// standard-button check, which would report it as SR_NothingChosen.
	if (buttonBox->buttonRole(button) == QDialogButtonBox::AcceptRole)
		return selectedId;
	if (buttonBox->standardButton(button) != QDialogButtonBox::NoButton)
		return SR_NothingChosen;
	if (button->property(ACTION_ROLE_PROPERTY).toInt() == 1)
		return SR_NoItem;
	close = false;
	return selectedId;
}


void SelectionWidgetSupport::setCompactRowHeight(QTableView* table) {
	QFont headerFont = table->horizontalHeader()->font();
	headerFont.setBold(true);
	table->verticalHeader()->setDefaultSectionSize(QFontMetrics(headerFont).lineSpacing() + 3);
}
