#include "WendoraReportPageWidget.h"

WendoraReportPageWidget::WendoraReportPageWidget(QWidget* parent, RZ::WendoraModelInterface* model, int pageKind) :
	QWidget(parent),
	m_model(model),
	m_pageKind(pageKind)
{
}
