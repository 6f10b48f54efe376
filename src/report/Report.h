/*	The assessment report of a project and its results.  */
#ifndef ReportH
#define ReportH

#include "Ornex_Report.h"
#include "Ornex_ReportData.h"

namespace RZ {
	class Database;
	class WendoraModelInterface;
}

/*! The report's data: the model interface of the last run and the component database. */
typedef Ornex::ReportData2<RZ::WendoraModelInterface, RZ::Database> WendoraReportData;

/*! The printable assessment report over a model of the last run and the component database. */
class Report : public Ornex::Report {
	Q_OBJECT
public:
	/*! The settings belong to the main window and outlive the report. */
	Report(Ornex::ReportSettingsBase* settings, int value);

	/*! Takes a WendoraReportData with both pointers set. */
	void setReportData(const Ornex::ReportData* data) override;
	void createFrames() override;
	bool isFrameVisible(Ornex::ReportFrameBase* frame, int kind, bool visible) override;

	/*! The model of the last run (not owned). */
	RZ::WendoraModelInterface*	m_model;
	/*! The component database (not owned). */
	RZ::Database*				m_database;
};

#endif // ReportH
