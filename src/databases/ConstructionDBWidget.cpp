#include "ConstructionDBWidget.h"

#include "DatabaseSettings.h"

ConstructionDBWidget::ConstructionDBWidget(QWidget* parent, RZ::Database* db) :
	QWidget(parent),
	m_db(db),
	m_roomSideAtTop(DatabaseSettings::constructionRoomSideAtTop())
{
}


void ConstructionDBWidget::reload() {
	// nothing is shown from the database yet
}


void ConstructionDBWidget::setRoomSideAtTop(bool roomSideAtTop) {
	m_roomSideAtTop = roomSideAtTop;
}
