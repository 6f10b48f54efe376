#include "Report.h"

Report::Report(Ornex::ReportSettingsBase* settings, int value) :
	m_settings(settings),
	m_value(value),
	m_data(nullptr)
{
}


Report::~Report() {
}


void Report::setReportData(const Ornex::ReportData* data) {
	const WendoraReportData* reportData = dynamic_cast<const WendoraReportData*>(data);
	if (reportData != nullptr && reportData->m_1 != nullptr && reportData->m_2 != nullptr)
		m_data = reportData;
}
