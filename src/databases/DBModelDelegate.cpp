/*
 * Paints rows flagged as built-in with their own background and text colour, and leaves the rest
 * to QItemDelegate.
 */
#include "DBModelDelegate.h"

#include <QPainter>

DBModelDelegate::DBModelDelegate(QObject* parent) :
	QItemDelegate(parent)
{
}


void DBModelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
	const bool builtIn = index.model() != nullptr && index.data(Qt::UserRole + 1).toBool();
	if (!builtIn) {
		QItemDelegate::paint(painter, option, index);
		return;
	}
	const bool alternate = option.features & QStyleOptionViewItem::Alternate;
	// Filled first, because the base class then draws the content on top.
	painter->fillRect(option.rect, QColor(alternate ? "#ffe49d" : "#fff4b8"));
	QStyleOptionViewItem builtInOption(option);
	builtInOption.palette.setColor(QPalette::Text, QColor("#760000"));
	QItemDelegate::paint(painter, builtInOption, index);
}
