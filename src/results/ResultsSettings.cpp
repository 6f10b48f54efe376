/*
 * Keeps two yes/no display options in the persistent store behind QSettings. The public accessors
 * go through one read and one write helper, which build a QSettings object per call, so no class
 * member holds a copy that could go stale.
 */
#include "ResultsSettings.h"

#include <QSettings>

#include "RZ_Constants.h"

namespace {

// A changed key string abandons the stored choice, which then reads as false.
const char* const HEAT_LOADS_PER_FLOOR_AREA = "OutputHeatLoadsPerFloorArea";
const char* const EN_PLOT_WITHOUT_OCCUPANCY = "OutputENPlotWithoutOccupancy";

bool readFlag(const char* key) {
	const QSettings settings(QString::fromLatin1(RZ::INSTITUTION), QString::fromLatin1(RZ::PROGRAM_VERSION_NAME));
	return settings.value(QLatin1String(key), false).toBool();
}

void writeFlag(const char* key, bool value) {
	QSettings settings(QString::fromLatin1(RZ::INSTITUTION), QString::fromLatin1(RZ::PROGRAM_VERSION_NAME));
	settings.setValue(QLatin1String(key), value);
}

} // namespace


bool ResultsSettings::heatLoadsPerFloorArea() {
	return readFlag(HEAT_LOADS_PER_FLOOR_AREA);
}


void ResultsSettings::setHeatLoadsPerFloorArea(bool perFloorArea) {
	writeFlag(HEAT_LOADS_PER_FLOOR_AREA, perFloorArea);
}


bool ResultsSettings::enPlotWithoutOccupancy() {
	return readFlag(EN_PLOT_WITHOUT_OCCUPANCY);
}


void ResultsSettings::setENPlotWithoutOccupancy(bool withoutOccupancy) {
	writeFlag(EN_PLOT_WITHOUT_OCCUPANCY, withoutOccupancy);
}
