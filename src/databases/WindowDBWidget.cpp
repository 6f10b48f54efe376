#include "WindowDBWidget.h"

WindowDBWidget::WindowDBWidget(QWidget* parent, RZ::Database* db) :
	QWidget(parent),
	m_db(db)
{
}


void WindowDBWidget::reload() {
	// nothing is shown from the database yet
}
