#include "Report.h"

Report::Report(Ornex::ReportSettingsBase* settings, int value) :
	Ornex::Report(settings, value),
	m_model(nullptr),
	m_database(nullptr)
{
}


void Report::setReportData(const Ornex::ReportData* data) {
	const WendoraReportData* reportData = dynamic_cast<const WendoraReportData*>(data);
	if (reportData == nullptr || reportData->m_1 == nullptr || reportData->m_2 == nullptr)
		return;
	m_model = reportData->m_1;
	m_database = reportData->m_2;
}


void Report::createFrames() {
	cleanFrameList();
}


bool Report::isFrameVisible(Ornex::ReportFrameBase*, int, bool visible) {
	return visible;
}
