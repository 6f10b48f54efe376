/*
 * Gives item editors a common look for locked fields and a name setter that reports whether
 * anything changed.
 */
#include "DBEditorSupport.h"

#include <QLabel>

#include "RZ_AbstractDatabaseItem.h"

QPalette DBEditorSupport::builtInFieldPalette() {
	QPalette palette;
	// Without a colour group, setColor() covers active, inactive and disabled fields alike.
	palette.setColor(QPalette::Base, QColor(0xd6, 0xe9, 0xff));
	return palette;
}


void DBEditorSupport::showFlagPictures(QLabel* labelEn, QLabel* labelDe) {
	labelEn->setText(QString());
	labelEn->setPixmap(QPixmap(QStringLiteral(":/gfx/gb.png")));
	labelDe->setText(QString());
	labelDe->setPixmap(QPixmap(QStringLiteral(":/gfx/de.png")));
}


bool DBEditorSupport::changeName(RZ::AbstractDatabaseItem& item, const QString& langId, const QString& text) {
	if (item.name(langId) == text)
		return false;
	item.setName(langId, text);
	return true;
}
