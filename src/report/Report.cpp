#include "Report.h"

#include <QTextDocument>
#include <QTextOption>

#include "RZ_WendoraModelInterface.h"

Report::Report(Ornex::ReportSettingsBase* settings, int value) :
	Ornex::Report(settings, value),
	m_model(nullptr),
	m_database(nullptr)
{
	QTextOption option = m_textDocument->defaultTextOption();
	option.setWrapMode(QTextOption::WordWrap);
	m_textDocument->setDefaultTextOption(option);
}


void Report::setReportData(const Ornex::ReportData* data) {
	const WendoraReportData* data2 = dynamic_cast<const WendoraReportData*>(data);
	Q_ASSERT(data2 != nullptr && data2->m_1 != nullptr && data2->m_2 != nullptr);
	m_model = data2->m_1;
	m_database = data2->m_2;
	createFrames();
}


void Report::createFrames() {
	cleanFrameList();
}


bool Report::isFrameVisible(Ornex::ReportFrameBase* /*frame*/, int /*kind*/, bool visible) {
	return visible;
}
