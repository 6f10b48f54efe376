#include "RZ_OutputManager.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>


#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_FileSetReplacement.h"

#include "RZ_NumberFormat.h"

namespace RZ {

namespace {

struct FlowCaption {
	const char * m_name;
	const char * m_unit;
};

const FlowCaption ROOM_FLOW_CAPTIONS[OutputManager::NUM_RFK] = {
	{"Natural ventilation", "W"},
	{"Heating", "W"},
	{"Cooling", "W"},
	{"Mechanical ventilation", "W"},
	{"Equipment", "W"},
	{"Occupancy", "W"},
	{"Construction surfaces convection", "W"},
	{"External heat source", "W"},
	{"Window conduction", "W"},
	{"Window solar gains", "W"},
	{"Room air heat storage", "W"},
	{"Supply air cooling", "W"},
	{"External vapour source", "kg/s"},
	{"Surface vapour flux", "kg/s"},
	{"Occupancy moisture", "kg/s"},
	{"Moisture load enthalpy", "W"},
	{"Cooling dehumidification", "kg/s"},
	{"Dehumidification enthalpy", "W"},
	{"Dehumidification energy", "W"},
	{"Mechanical ventilation moisture", "kg/s"},
	{"Natural ventilation moisture", "kg/s"}
};

const double EN15251_BANDS[3] = {2, 3, 4};

/*! Writes one file so that it is replaced whole or not at all (ZUL::FileSetReplacement): a failed write (full
	disk, no permission) keeps the previous file, never a cut-off one that looks complete. */
void saveText(const QString & fileName, const std::string & text, const char * funcID) {
	try {
		ZUL::FileSetReplacement file;
		file.add(fileName.toStdString(), text);
		file.commit();
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, ZUL::ArgString("Error writing output file '%1'.").arg(fileName.toStdString()), funcID);
	}
}

} // namespace


std::string OutputManager::roomFlowCaption(int kind) {
	if (kind < 0 || kind >= NUM_RFK)
		return std::string();
	return std::string(ROOM_FLOW_CAPTIONS[kind].m_name) + " [" + ROOM_FLOW_CAPTIONS[kind].m_unit + "]";
}


bool OutputManager::isMoistureFlow(int kind) {
	return kind >= 0 && kind < NUM_RFK && std::string(ROOM_FLOW_CAPTIONS[kind].m_unit) == "kg/s";
}


void OutputManager::setup(unsigned int constructionCount, double referenceTemperature, double permittedDegreeHours,
						  double overtemperatureLimit, const std::vector<bool> & usageHours)
{
	m_valid = false;
	m_timePoints.clear();
	m_runningMeanOutdoorTemperature.clear();
	m_roomAirTemperature.clear();
	m_operativeTemperature.clear();
	m_occupancy.clear();
	m_roomAirRelativeHumidity.clear();
	m_roomAirChangeRate.clear();
	m_roomFlows.assign(NUM_RFK, std::vector<double>());
	m_roomEnergies.assign(NUM_RFK, std::vector<double>());
	m_constructionCount = constructionCount;
	m_constructionFlows.assign(NUM_CFK, std::vector<std::vector<double> >(constructionCount));
	m_constructionTemperatures.assign(NUM_CTK, std::vector<std::vector<double> >(constructionCount));
	m_referenceTemperature = referenceTemperature;
	m_permittedDegreeHours = permittedDegreeHours;
	m_overtemperatureLimit = overtemperatureLimit;
	m_usageHours = usageHours;
	m_usageHours.resize(8760, true);
	resetAggregatedOutputs();
	// room for the annual record (8760 hours and the start point): no series is copied while it grows
	const std::size_t points = 8761;
	for (std::vector<double> * v : { &m_timePoints, &m_runningMeanOutdoorTemperature, &m_roomAirTemperature,
									 &m_operativeTemperature, &m_occupancy, &m_roomAirRelativeHumidity,
									 &m_roomAirChangeRate })
		v->reserve(points);
	for (std::vector<std::vector<double> > * series : { &m_roomFlows, &m_roomEnergies })
		for (std::vector<double> & v : *series)
			v.reserve(points);
	for (std::vector<std::vector<std::vector<double> > > * series : { &m_constructionFlows, &m_constructionTemperatures })
		for (std::vector<std::vector<double> > & kind : *series)
			for (std::vector<double> & v : kind)
				v.reserve(points);
}


void OutputManager::appendPoint(double timeDays, double airTemperature, double operativeTemperature,
								double relativeHumidityPercent, double runningMeanOutdoorTemperature, double occupancy,
								double airChangeRate, const double * roomFlows, const double * roomEnergies,
								const std::vector<double> & constructionFlows,
								const std::vector<double> & constructionTemperatures)
{
	m_timePoints.push_back(timeDays);
	m_roomAirTemperature.push_back(airTemperature);
	m_operativeTemperature.push_back(operativeTemperature);
	m_roomAirRelativeHumidity.push_back(relativeHumidityPercent);
	m_runningMeanOutdoorTemperature.push_back(runningMeanOutdoorTemperature);
	m_occupancy.push_back(occupancy);
	m_roomAirChangeRate.push_back(airChangeRate);
	for (unsigned int k = 0; k < NUM_RFK; ++k) {
		m_roomFlows[k].push_back(roomFlows[k]);
		m_roomEnergies[k].push_back(roomEnergies[k]);
	}
	for (unsigned int k = 0; k < NUM_CFK; ++k)
		for (unsigned int c = 0; c < m_constructionCount; ++c)
			m_constructionFlows[k][c].push_back(constructionFlows[k*m_constructionCount + c]);
	for (unsigned int k = 0; k < NUM_CTK; ++k)
		for (unsigned int c = 0; c < m_constructionCount; ++c)
			m_constructionTemperatures[k][c].push_back(constructionTemperatures[k*m_constructionCount + c]);
}


void OutputManager::resetAggregatedOutputs() {
	m_occupiedHours = 0;
	for (unsigned int k = 0; k < 3; ++k)
		m_en15251FailedHours[k] = m_en15251FailedOccupiedHours[k] = 0;
	m_overtemperatureDegreeHours = m_overtemperatureDegreeHours2K = m_overtemperatureDegreeHours4K = 0;
	m_overtemperatureHours = 0;
	m_maxOperativeTemperature = 0;
	m_verificationFulfilled = false;
}


void OutputManager::updateAggregatedOutputs() {
	resetAggregatedOutputs();
	const size_t n = m_operativeTemperature.size();
	if (n == 0)
		return;
	m_maxOperativeTemperature = *std::max_element(m_operativeTemperature.begin(), m_operativeTemperature.end());
	// hour h of the year (1..8760) is represented by the time point h; the record holds one year at most
	size_t last = std::min<size_t>(n - 1, 8760);
	for (size_t i = 1; i <= last; ++i) {
		double theta = m_operativeTemperature[i];
		bool occupied = i < m_occupancy.size() && m_occupancy[i] > 0;
		if (occupied)
			++m_occupiedHours;
		// a time point outside the year (or NaN) must not index past the usage flags
		const double hour = std::floor(m_timePoints[i]*24 - 1 + 1e-6);
		const size_t hourOfYear = (hour >= 0 && hour < 1e15) ? (size_t)hour % 8760 : 0;
		// hours without a flag (no setup) count, as setup() fills missing flags
		if (hourOfYear >= m_usageHours.size() || m_usageHours[hourOfYear]) {
			m_overtemperatureDegreeHours += std::max(0.0, theta - m_referenceTemperature);
			m_overtemperatureDegreeHours2K += std::max(0.0, theta - m_referenceTemperature - 2);
			m_overtemperatureDegreeHours4K += std::max(0.0, theta - m_referenceTemperature - 4);
		}
		if (theta > m_overtemperatureLimit)
			m_overtemperatureHours += 1;
		double rm = i < m_runningMeanOutdoorTemperature.size() ? m_runningMeanOutdoorTemperature[i] : 0;
		if (rm >= 10 && rm <= 30) {
			double comfort = 0.33*rm + 18.8;
			for (unsigned int k = 0; k < 3; ++k) {
				if (std::fabs(theta - comfort) > EN15251_BANDS[k]) {
					++m_en15251FailedHours[k];
					if (occupied)
						++m_en15251FailedOccupiedHours[k];
				}
			}
		}
	}
	m_verificationFulfilled = std::trunc(m_overtemperatureDegreeHours) <= m_permittedDegreeHours;
}


std::string OutputManager::tableText(const std::vector<std::string> & captions,
									 const std::vector<const std::vector<double> *> & columns) const
{
	// ten significant digits as "%.10g" prints them, formatted into one buffer (streams and printf take ten
	// times as long for the half million numbers of an annual run)
	std::string out;
	out.reserve(m_timePoints.size()*(columns.size() + 1)*13 + 64*(captions.size() + 1));
	out += "Time [d]";
	for (const std::string & c : captions) {
		out += '\t';
		out += c;
	}
	out += '\n';
	char number[NumberFormat::MAX_LENGTH];
	auto append = [&out, &number](double v) {
		out.append(number, NumberFormat::formatGeneral10(number, v));
	};
	for (size_t i = 0; i < m_timePoints.size(); ++i) {
		append(m_timePoints[i]);
		for (const std::vector<double> * col : columns) {
			out += '\t';
			append(i < col->size() ? (*col)[i] : 0.0);
		}
		out += '\n';
	}
	return out;
}


void OutputManager::writeOutputFiles(const QString & dir) const {
	const char * const FUNC_ID = "[OutputManager::writeOutputFiles]";
	// states.tsv: air, operative, relative humidity, every room flow
	std::vector<std::string> captions = {"Room air temperature [C]", "Operative temperature [C]",
										 "Relative humidity [%]"};
	std::vector<const std::vector<double> *> columns = {&m_roomAirTemperature, &m_operativeTemperature,
														&m_roomAirRelativeHumidity};
	for (int k = 0; k < NUM_RFK; ++k) {
		captions.push_back(roomFlowCaption(k));
		columns.push_back(&m_roomFlows[k]);
	}
	// the four files of a run are replaced as a set: never new states beside old fluxes and summary
	const std::string d = dir.toStdString();
	ZUL::FileSetReplacement files;
	try {
		files.add(d + "/states.tsv", tableText(captions, columns));

		// wall_states.tsv: per construction inside surface, mean and outside surface temperature
		captions.clear();
		columns.clear();
		const char * const TEMP_NAMES[NUM_CTK] = {"inside surface temperature", "mean temperature",
												  "outside surface temperature"};
		for (unsigned int c = 0; c < m_constructionCount; ++c)
			for (unsigned int k = 0; k < NUM_CTK; ++k) {
				captions.push_back("Construction " + std::to_string(c + 1) + " " + TEMP_NAMES[k] + " [C]");
				columns.push_back(&m_constructionTemperatures[k][c]);
			}
		files.add(d + "/wall_states.tsv", tableText(captions, columns));

		// wall_fluxes.tsv: per construction inside surface flux, outside convective and radiative flux
		captions.clear();
		columns.clear();
		for (unsigned int c = 0; c < m_constructionCount; ++c) {
			std::string name = "Construction " + std::to_string(c + 1);
			captions.push_back(name + " inside surface heat flux [W/m2]");
			columns.push_back(&m_constructionFlows[RoomSidePart1][c]);
			captions.push_back(name + " outside convective heat flux [W/m2]");
			columns.push_back(&m_constructionFlows[OuterSidePart1][c]);
			captions.push_back(name + " outside radiative heat flux [W/m2]");
			columns.push_back(&m_constructionFlows[OuterSidePart2][c]);
		}
		files.add(d + "/wall_fluxes.tsv", tableText(captions, columns));
		files.add(d + "/summary.txt", summaryText());
		files.commit();
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, ZUL::ArgString("Error writing result files into '%1'.").arg(dir.toStdString()), FUNC_ID);
	}
}


std::string OutputManager::summaryText() const {
	std::ostringstream out;
	out << std::fixed << std::setprecision(1);
	out << "Reference operative temperature [C]:\t" << m_referenceTemperature << '\n';
	out << "Over-temperature degree hours [Kh/a]:\t" << m_overtemperatureDegreeHours << '\n';
	out << "Over-temperature degree hours (+2 K) [Kh/a]:\t" << m_overtemperatureDegreeHours2K << '\n';
	out << "Over-temperature degree hours (+4 K) [Kh/a]:\t" << m_overtemperatureDegreeHours4K << '\n';
	out << "Permitted over-temperature degree hours [Kh/a]:\t" << m_permittedDegreeHours << '\n';
	out << "Verification fulfilled:\t" << (m_verificationFulfilled ? "yes" : "no") << '\n';
	out << "Over-temperature hours (above " << m_overtemperatureLimit << " C) [h]:\t" << m_overtemperatureHours << '\n';
	out << "Maximum operative temperature [C]:\t" << m_maxOperativeTemperature << '\n';
	out << "Occupied hours [h]:\t" << m_occupiedHours << '\n';
	const char * const CAT[3] = {"I", "II", "III"};
	for (unsigned int k = 0; k < 3; ++k) {
		out << "EN 15251 category " << CAT[k] << " failed hours [h]:\t" << m_en15251FailedHours[k] << '\n';
		out << "EN 15251 category " << CAT[k] << " failed occupied hours [h]:\t" << m_en15251FailedOccupiedHours[k] << '\n';
	}
	size_t last = m_timePoints.empty() ? 0 : m_timePoints.size() - 1;
	if (!m_timePoints.empty()) {
		out << "Heating energy [kWh]:\t" << (m_roomEnergies[Heating][last] - m_roomEnergies[Heating][0])/3.6e6 << '\n';
		out << "Cooling energy [kWh]:\t" << (m_roomEnergies[Cooling][last] - m_roomEnergies[Cooling][0])/3.6e6 << '\n';
	}
	return out.str();
}


void OutputManager::writeKVXOutputs(const QString & file) const {
	std::ostringstream out;
	out << "Overtemperature degree hours [Kh]\tOvertemperature degree hours +2K [Kh]\t"
		   "Overtemperature degree hours +4K [Kh]\tOvertemperature hours [h]\tMax operative temperature [C]\t"
		   "Occupied hours [h]\tEN15251 cat I failed hours [h]\tEN15251 cat II failed hours [h]\t"
		   "EN15251 cat III failed hours [h]\tEN15251 cat I failed occupied hours [h]\t"
		   "EN15251 cat II failed occupied hours [h]\tEN15251 cat III failed occupied hours [h]\t"
		   "Verification fulfilled [-]\n";
	out << std::setprecision(10)
		<< m_overtemperatureDegreeHours << '\t' << m_overtemperatureDegreeHours2K << '\t'
		<< m_overtemperatureDegreeHours4K << '\t' << m_overtemperatureHours << '\t' << m_maxOperativeTemperature << '\t'
		<< m_occupiedHours;
	for (unsigned int k = 0; k < 3; ++k)
		out << '\t' << m_en15251FailedHours[k];
	for (unsigned int k = 0; k < 3; ++k)
		out << '\t' << m_en15251FailedOccupiedHours[k];
	out << '\t' << (m_verificationFulfilled ? 1 : 0) << '\n';
	saveText(file, out.str(), "[OutputManager::writeKVXOutputs]");
}

} // namespace RZ
