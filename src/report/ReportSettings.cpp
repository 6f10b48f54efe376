/*
 * Holds the report options and moves them between memory and QSettings. The base class handles its
 * own part first, outside the group; the options here then go into their own group, under the same
 * keys for reading and writing. The fixed program description is put back after each reading, and
 * the first threshold is checked on reading, not on writing.
 */
#include "ReportSettings.h"

#include <algorithm>
#include <cmath>

#include <QSettings>

#include "ReportFrameKind.h"

namespace {

const char* const GROUP = "ReportSettings";

/*! The stored first threshold, kept in its range: a value far out of it would make the results frame count
	hours over millions of thresholds. */
double startOverTemperature(const QVariant& stored) {
	bool ok = false;
	const double value = stored.toDouble(&ok);
	// NaN has to be caught before the clamping, which would turn it into the minimum of 0 instead
	// of the default. Of the numbers, 150 becomes 100 and -5 becomes 0.
	if (!ok || std::isnan(value))
		return ReportSettings::START_OVER_TEMPERATURE_DEFAULT;
	return std::min(ReportSettings::START_OVER_TEMPERATURE_MAX,
					std::max(ReportSettings::START_OVER_TEMPERATURE_MIN, value));
}

} // namespace


ReportSettings::ReportSettings() :
	m_reportValue(0),
	m_captionFormat(m_defaultCaptionFormat),
	OverTemperatureHoursP2(false),
	OverTemperatureHoursP4(false),
	VentilationChartYear(false),
	VentilationChartHotWeek(false),
	VentilationChartColdWeek(false),
	StartOverTemperatur(START_OVER_TEMPERATURE_DEFAULT),
	OverTemperaturTable(false),
	OverTemperaturChart(false)
{
	// RFK_First and RFK_Last are both included, so a new kind between them is enabled by default
	// without a change here.
	for (int kind = RFK_First; kind <= RFK_Last; ++kind)
		m_enabledFrames.insert(kind);
	m_tablePrepare.m_frameWidth = m_frameWidth;
	m_tablePrepare.m_secondValue = m_secondValue;
	m_tablePrepare.m_backgroundColor = Qt::white;
}


ReportSettings::~ReportSettings() {
}


void ReportSettings::readSettings(QSettings& settings) {
	Ornex::ReportSettingsBase::readSettings(settings);
	// The stored selection may lack this kind, but fixedFrame() promises it to the report.
	m_enabledFrames.insert(RFK_ProgramDescription);
	// The preset holds a copy of the frame width, which has to be refreshed once the base class
	// has read its settings.
	m_tablePrepare.m_frameWidth = m_frameWidth;

	// Each beginGroup() needs its endGroup(); otherwise later keys of the same QSettings object
	// would land inside this group.
	settings.beginGroup(GROUP);
	OverTemperatureHoursP2 = settings.value("OverTemperatureHoursP2", false).toBool();
	OverTemperatureHoursP4 = settings.value("OverTemperatureHoursP4", false).toBool();
	VentilationChartYear = settings.value("VentilationChartYear", false).toBool();
	VentilationChartHotWeek = settings.value("VentilationChartHotWeek", false).toBool();
	VentilationChartColdWeek = settings.value("VentilationChartColdWeek", false).toBool();
	OverTemperaturTable = settings.value("OverTemperaturTable", false).toBool();
	OverTemperaturChart = settings.value("OverTemperaturChart", false).toBool();
	StartOverTemperatur = startOverTemperature(settings.value("StartOverTemperatur", 26));
	settings.endGroup();
}


void ReportSettings::writeSettings(QSettings& settings) const {
	Ornex::ReportSettingsBase::writeSettings(settings);
	settings.beginGroup(GROUP);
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
	return RFK_ProgramDescription;
}
