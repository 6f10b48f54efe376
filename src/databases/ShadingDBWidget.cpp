#include "ShadingDBWidget.h"

ShadingDBWidget::ShadingDBWidget(QWidget* parent, RZ::Database* db) :
	QWidget(parent),
	m_db(db)
{
}


void ShadingDBWidget::reload() {
	// nothing is shown from the database yet
}
