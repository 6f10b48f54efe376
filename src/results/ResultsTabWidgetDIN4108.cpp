/*
 * Wraps the summary table in a page built from a form and passes model and record straight
 * through, keeping no results itself.
 */
#include "ResultsTabWidgetDIN4108.h"
#include "ui_ResultsTabWidgetDIN4108.h"

#include <QEvent>

#include "ResultsSummaryTabWidget.h"


ResultsTabWidgetDIN4108::ResultsTabWidgetDIN4108(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::ResultsTabWidgetDIN4108)
{
	m_ui->setupUi(this);
}


ResultsTabWidgetDIN4108::~ResultsTabWidgetDIN4108() {
	// The form object is no QObject, so Qt's parent-child cleanup does not cover it; the widgets
	// it points to belong to this page.
	delete m_ui;
}


void ResultsTabWidgetDIN4108::updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs) {
	m_ui->widgetResultsSummary->updateResults(model, outputs);
}


ResultsSummaryTabWidget * ResultsTabWidgetDIN4108::summaryWidget() const {
	return m_ui->widgetResultsSummary;
}


void ResultsTabWidgetDIN4108::changeEvent(QEvent * event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		m_ui->retranslateUi(this);
}
