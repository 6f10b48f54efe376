/*	The user's choices for the assessment report.  */
#ifndef ReportSettingsH
#define ReportSettingsH

#include "Ornex_FormatTags.h"
#include "Ornex_ReportSettingsBase.h"
#include "Ornex_TablePrepare.h"

/*! Which frame kinds are in the report (ReportFrameKind, kept by the base), the options of the over-temperature
	frame and of the ventilation charts, and the looks the frames give their captions and tables. Stored in the
	program's QSettings: the base part first, then the group "ReportSettings". The option members bear the names
	of their keys.
*/
class ReportSettings : public Ornex::ReportSettingsBase {
public:
	/*! All frame kinds 2 ... 19 enabled, every option off, first over-temperature threshold 26 C. */
	ReportSettings();
	~ReportSettings() override;

	/*! Reads the base part, enables the program description again, then the options of the group
		"ReportSettings"; a missing key takes its default. StartOverTemperatur is kept in 0 ... 100 C; a stored
		value that is no number takes the default 26 C. */
	void readSettings(QSettings& settings) override;
	void writeSettings(QSettings& settings) const override;
	/*! The program description (RFK_ProgramDescription) is always in the report. */
	int fixedFrame() const override;

	/*! Lowest and highest first over-temperature threshold, in C (the option page's range). */
	static constexpr double START_OVER_TEMPERATURE_MIN = 0;
	static constexpr double START_OVER_TEMPERATURE_MAX = 100;
	static constexpr double START_OVER_TEMPERATURE_DEFAULT = 26;

	/*! The integer the main window hands to the report with these settings: the font size of the report's
		texts in points, 0 for the framework's default. */
	int					m_reportValue;
	/*! Caption format of the title block. */
	Ornex::FormatTags	m_captionFormat;
	/*! Row of the degree hours above the reference temperature + 2 K. */
	bool				OverTemperatureHoursP2;
	/*! Row of the degree hours above the reference temperature + 4 K. */
	bool				OverTemperatureHoursP4;
	/*! Ventilation chart of the whole year. */
	bool				VentilationChartYear;
	/*! Ventilation chart of the warmest week. */
	bool				VentilationChartHotWeek;
	/*! Ventilation chart of the coldest week. */
	bool				VentilationChartColdWeek;
	/*! First threshold of the hours-over table and chart, in C. */
	double				StartOverTemperatur;
	/*! Hours-over table of the over-temperature frame. */
	bool				OverTemperaturTable;
	/*! Hours-over bar chart (only together with the table). */
	bool				OverTemperaturChart;
	/*! The preset the input-data frames give their tables: the frame width and cell margin of the base
		settings, white background. */
	Ornex::TablePrepare	m_tablePrepare;
};

#endif // ReportSettingsH
