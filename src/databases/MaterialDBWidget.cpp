#include "MaterialDBWidget.h"

MaterialDBWidget::MaterialDBWidget(QWidget* parent, RZ::Database* db) :
	QWidget(parent),
	m_db(db)
{
}


void MaterialDBWidget::reload() {
	// nothing is shown from the database yet
}
