/*	The user's choices for the assessment report.  */
#ifndef ReportSettingsH
#define ReportSettingsH

#include "Ornex_ReportSettingsBase.h"
#include "Ornex_TablePrepare.h"

/*! Which frame kinds are in the report (kept by the base), the options of the over-temperature
	frame and of the ventilation charts. Stored in the program's QSettings: the base part first,
	then the group "ReportSettings". The option members bear the names of their keys.
*/
class ReportSettings : public Ornex::ReportSettingsBase {
public:
	/*! All frame kinds 2 .. 19 enabled, every option off, first over-temperature threshold 26 C. */
	ReportSettings();
	~ReportSettings() override;

	void readSettings(QSettings& settings) override;
	void writeSettings(QSettings& settings) const override;
	/*! The program description frame (kind 18) is always in the report. */
	int fixedFrame() const override;

	/*! The integer the main window hands to the report with these settings. */
	int		m_reportValue;
	/*! Row of the degree hours above the reference temperature + 2 K. */
	bool	OverTemperatureHoursP2;
	/*! Row of the degree hours above the reference temperature + 4 K. */
	bool	OverTemperatureHoursP4;
	/*! Ventilation chart of the whole year. */
	bool	VentilationChartYear;
	/*! Ventilation chart of the warmest week. */
	bool	VentilationChartHotWeek;
	/*! Ventilation chart of the coldest week. */
	bool	VentilationChartColdWeek;
	/*! First threshold of the hours-over table and chart, in C. */
	double	StartOverTemperatur;
	/*! Hours-over table of the over-temperature frame. */
	bool	OverTemperaturTable;
	/*! Hours-over bar chart (only together with the table). */
	bool	OverTemperaturChart;
	/*! Preset of the report's data tables: frame width and cell margin of the base, white. */
	Ornex::TablePrepare	m_tablePrepare;
};

#endif // ReportSettingsH
