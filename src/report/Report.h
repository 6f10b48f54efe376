/*	The assessment report of a project and its results.  */
#ifndef ReportH
#define ReportH

#include <QObject>

#include "Ornex_ReportData.h"

namespace Ornex {
	class ReportSettingsBase;
}

namespace RZ {
	class Database;
	class WendoraModelInterface;
}

/*! The report's data: the model interface of the last run and the component database. */
typedef Ornex::ReportData2<RZ::WendoraModelInterface, RZ::Database> WendoraReportData;

/*! The printable assessment report over a model of the last run and the component database.
	For now it keeps its settings and data; its frames and the preview arrive with the report
	framework in the same class.
*/
class Report : public QObject {
	Q_OBJECT
public:
	/*! The settings belong to the main window and outlive the report. */
	Report(Ornex::ReportSettingsBase* settings, int value);
	~Report() override;

	/*! Takes a WendoraReportData with both pointers set; other data are ignored. */
	void setReportData(const Ornex::ReportData* data);

	Ornex::ReportSettingsBase* settings() const { return m_settings; }
	const WendoraReportData* reportData() const { return m_data; }

private:
	Ornex::ReportSettingsBase*	m_settings;
	int							m_value;
	const WendoraReportData*	m_data;
};

#endif // ReportH
