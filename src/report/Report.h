/*	The assessment report of a project and its last simulation run.  */
#ifndef ReportH
#define ReportH

#include <map>
#include <vector>

#include "Ornex_Report.h"
#include "Ornex_ReportData.h"

namespace Ornex {
class ReportFrameBase;
class ReportSettingsBase;
}

namespace RZ {
class Database;
class Room;
class WendoraModelInterface;
}

class ReportSettings;

/*! The report's data: the model interface of the last run and the component database. */
typedef Ornex::ReportData2<RZ::WendoraModelInterface, RZ::Database> WendoraReportData;

/*! The printable DIN 4108-2 assessment of the current project and its last simulation run. It takes the model
	interface (the simulated room and its results) and the component database, creates the frames in their fixed
	order, each registered under its ReportFrameKind, and shows the ventilation charts only when their settings
	ask for them. The frames read the model and the database through the report and change nothing.

	Bad data never crash it: data of another kind or without model or database, and settings that are not
	ReportSettings, leave the report without frames and write an error to the log.
*/
class Report : public Ornex::Report {
	Q_OBJECT
public:
	/*! The settings belong to the main window and outlive the report (they should be ReportSettings); value is
		the framework's font size (ReportSettings::m_reportValue). Texts wrap at word boundaries. */
	Report(Ornex::ReportSettingsBase* settings, int value);

	/*! Takes a WendoraReportData with both pointers set and builds the frames when the number of construction
		frames differs from the number of the room's components (always for a new report of a room with
		components). */
	void setReportData(const Ornex::ReportData* data) override;
	/*! Deletes the frames and creates them anew, in the report's order. */
	void createFrames() override;
	/*! The ventilation charts need the "Ventilation" kind and their own chart setting. */
	bool isFrameVisible(Ornex::ReportFrameBase* frame, int kind, bool visible) override;

	/*! The report a frame of this report was made for. */
	static Report* of(const Ornex::ReportFrameBase* frame);
	/*! The settings as ReportSettings; null, with an error from functionId in the log, for settings of another
		kind. */
	ReportSettings* reportSettings(const char* functionId) const;

	/*! The ids of the construction types of the room's components, ascending, each once: the construction
		frames, in their order. */
	static std::vector<unsigned int> constructionTypeIds(const RZ::Room& room);
	/*! The indexes of the room's structural shadings that have values, ascending: the structural shading frames;
		{0} when none has values (one frame, which says so). */
	static std::vector<unsigned int> structuralShadingIndexes(const RZ::Room& room);

	/*! Registers a ventilation chart (kind RFK_Ventilation) of the plot type: 0 whole year, 1 cold week,
		2 warm week. */
	void registerVentilationPlot(Ornex::ReportFrameBase* frame, int plotType);

	/*! The model interface of the last run (not owned); null before setReportData(). */
	RZ::WendoraModelInterface*	m_model;
	/*! The component database (not owned); null before setReportData(). */
	RZ::Database*				m_database;

private:
	/*! Plot types of the ventilation charts. */
	std::map<const Ornex::ReportFrameBase*, int>	m_ventilationPlotTypes;
};

#endif // ReportH
