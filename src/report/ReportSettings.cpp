#include "ReportSettings.h"

#include <QSettings>

namespace {

const int FIRST_FRAME_KIND = 2;
const int LAST_FRAME_KIND = 19;
/*! The frame of the program description. */
const int PROGRAM_DESCRIPTION_FRAME = 18;

} // namespace


ReportSettings::ReportSettings() :
	m_reportValue(0),
	OverTemperatureHoursP2(false),
	OverTemperatureHoursP4(false),
	VentilationChartYear(false),
	VentilationChartHotWeek(false),
	VentilationChartColdWeek(false),
	StartOverTemperatur(26),
	OverTemperaturTable(false),
	OverTemperaturChart(false)
{
	for (int kind = FIRST_FRAME_KIND; kind <= LAST_FRAME_KIND; ++kind)
		m_enabledFrames.insert(kind);
	m_tablePrepare.m_frameWidth = m_frameWidth;
	m_tablePrepare.m_secondValue = m_secondValue;
	m_tablePrepare.m_backgroundColor = Qt::white;
}


ReportSettings::~ReportSettings() {
}


void ReportSettings::readSettings(QSettings& settings) {
	Ornex::ReportSettingsBase::readSettings(settings);
	m_enabledFrames.insert(PROGRAM_DESCRIPTION_FRAME);
	settings.beginGroup("ReportSettings");
	OverTemperatureHoursP2 = settings.value("OverTemperatureHoursP2", false).toBool();
	OverTemperatureHoursP4 = settings.value("OverTemperatureHoursP4", false).toBool();
	VentilationChartYear = settings.value("VentilationChartYear", false).toBool();
	VentilationChartHotWeek = settings.value("VentilationChartHotWeek", false).toBool();
	VentilationChartColdWeek = settings.value("VentilationChartColdWeek", false).toBool();
	OverTemperaturTable = settings.value("OverTemperaturTable", false).toBool();
	OverTemperaturChart = settings.value("OverTemperaturChart", false).toBool();
	StartOverTemperatur = settings.value("StartOverTemperatur", 26).toDouble();
	settings.endGroup();
}


void ReportSettings::writeSettings(QSettings& settings) const {
	Ornex::ReportSettingsBase::writeSettings(settings);
	settings.beginGroup("ReportSettings");
	settings.setValue("OverTemperatureHoursP2", OverTemperatureHoursP2);
	settings.setValue("OverTemperatureHoursP4", OverTemperatureHoursP4);
	settings.setValue("VentilationChartYear", VentilationChartYear);
	settings.setValue("VentilationChartHotWeek", VentilationChartHotWeek);
	settings.setValue("VentilationChartColdWeek", VentilationChartColdWeek);
	settings.setValue("OverTemperaturTable", OverTemperaturTable);
	settings.setValue("OverTemperaturChart", OverTemperaturChart);
	settings.setValue("StartOverTemperatur", StartOverTemperatur);
	settings.endGroup();
}


int ReportSettings::fixedFrame() const {
	return PROGRAM_DESCRIPTION_FRAME;
}
