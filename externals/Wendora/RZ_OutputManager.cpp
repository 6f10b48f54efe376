/*
 * Collects the results of a room simulation point by point, derives the summer comfort figures
 * from them and writes three tables and a summary. setup() comes first; then streamOutputFiles()
 * or discardTables() may choose where the table values go, which is possible only until the first
 * appendPoint(). Without such a choice all series stay in memory and the tables are formatted at
 * the end. Otherwise only the series needed for the summary are kept. updateAggregatedOutputs()
 * has to run after the last point and before the summary is written. Both ways share one column
 * layout and one row formatter, so they give the same table text.
 */
#include "RZ_OutputManager.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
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

// Indexed by the room flow kind, so the order must follow that enumeration. The unit is more than
// a label: isMoistureFlow() decides by it.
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

// Permitted distance in K from the comfort temperature for the categories I, II and III.
const double EN15251_BANDS[3] = {2, 3, 4};

/*! The three result tables. */
enum Table {
	// The values index TABLE_FILES and the streamed tables, so a new table needs its entry at the
	// same place in each, before NUM_TABLES.
	StatesTable,
	WallStatesTable,
	WallFluxesTable,
	NUM_TABLES
};

const char * const TABLE_FILES[NUM_TABLES] = {"states.tsv", "wall_states.tsv", "wall_fluxes.tsv"};

// Ordered as the construction temperature kinds, since tableCaptions() uses the kind as index.
const char * const TEMPERATURE_NAMES[OutputManager::NUM_CTK] = {"inside surface temperature", "mean temperature",
																"outside surface temperature"};

/*! The construction flux kinds of wall_fluxes.tsv and their names. */
const OutputManager::ConstructionFlowKind WALL_FLUX_KINDS[3] = {
	OutputManager::RoomSidePart1, OutputManager::OuterSidePart1, OutputManager::OuterSidePart2 };
// Must stay in step with WALL_FLUX_KINDS: the columns are built from the kinds and the captions
// from these names, in two separate functions.
const char * const WALL_FLUX_NAMES[3] = {"inside surface heat flux", "outside convective heat flux",
										 "outside radiative heat flux"};

/*! Positions of one time point's values: air temperature, operative temperature, relative humidity, the room
	flows, the construction flows (kind by kind, constructions within), the construction temperatures (same). */
const unsigned int ROOM_FLOW_POSITION = 3;
// Flow kind k of construction c lies at this position + k*nc + c; with nc = 4, kind 1 of
// construction 2 has the offset 6.
const unsigned int CONSTRUCTION_FLOW_POSITION = ROOM_FLOW_POSITION + OutputManager::NUM_RFK;

// The temperatures follow the last flow kind, so their start moves with the number of
// constructions.
unsigned int constructionTemperaturePosition(unsigned int constructionCount) {
	return CONSTRUCTION_FLOW_POSITION + OutputManager::NUM_CFK*constructionCount;
}

/*! The columns of a table (after the time) as positions of a time point's values. */
std::vector<unsigned int> tableColumns(unsigned int table, unsigned int nc) {
	std::vector<unsigned int> columns;
	// The wall tables group their columns by construction while a point is stored by kind. For two
	// constructions and three temperature kinds the offsets are therefore 0, 2, 4, 1, 3, 5.
	if (table == StatesTable)
		for (unsigned int p = 0; p < ROOM_FLOW_POSITION + OutputManager::NUM_RFK; ++p)
			columns.push_back(p);
	else if (table == WallStatesTable)
		for (unsigned int c = 0; c < nc; ++c)
			for (unsigned int k = 0; k < OutputManager::NUM_CTK; ++k)
				columns.push_back(constructionTemperaturePosition(nc) + k*nc + c);
	else
		for (unsigned int c = 0; c < nc; ++c)
			for (OutputManager::ConstructionFlowKind k : WALL_FLUX_KINDS)
				columns.push_back(CONSTRUCTION_FLOW_POSITION + (unsigned int)k*nc + c);
	return columns;
}

/*! Appends one line of a table: the time and count values value(0) .. value(count-1), tab-separated, each with
	ten significant digits. */
template <class Value>
void appendRow(std::string & out, double timeDays, std::size_t count, Value value) {
	// written in place: room for the longest texts, cut to the written length
	const std::size_t start = out.size();
	// Each number gets MAX_LENGTH characters plus one for its tab or line end; a time with two
	// values takes 75 bytes. The full length is needed even for short numbers, as the formatter
	// may write behind the end it returns. Pointers into the text are taken only after this call,
	// which may move it.
	out.resize(start + (count + 1)*(NumberFormat::MAX_LENGTH + 1));
	char * const begin = &out[0];
	char * p = NumberFormat::formatGeneral10(begin + start, timeDays);
	for (std::size_t j = 0; j < count; ++j) {
		*p++ = '\t';
		p = NumberFormat::formatGeneral10(p, value(j));
	}
	*p++ = '\n';
	out.resize((std::size_t)(p - begin));
}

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


/*! The three tables' files while the points are written into them. */
struct OutputManager::StreamedTables {
	/*! Lines collected before they go to the file at once. */
	static constexpr std::size_t BUFFER_SIZE = 1 << 16;

	// A null m_stream means that the table is not open: not yet opened, discarded or already
	// closed.
	struct TableFile {
		std::string					m_file;			///< temporary file beside the table
		std::FILE *					m_stream = nullptr;
		std::vector<unsigned int>	m_columns;		///< positions of a point's values
		std::string					m_buffer;
	};

	// Closes what a run left open that never reached close(). The streams are closed before the
	// member m_files is destroyed.
	~StreamedTables() {
		for (TableFile & t : m_tables)
			if (t.m_stream != nullptr)
				std::fclose(t.m_stream);
	}

	/*! Writes the buffered lines; the first failure is kept for complete(). */
	void flush(TableFile & t) {
		// Nothing is thrown here, so a full disk does not stop the simulation; the error shows up
		// in close(). If errno was not set, EIO stands in, because 0 would mean no failure.
		if (m_error == 0 && !t.m_buffer.empty() &&
			std::fwrite(t.m_buffer.data(), 1, t.m_buffer.size(), t.m_stream) != t.m_buffer.size())
			fail(t, errno != 0 ? errno : EIO);
		// The buffer is emptied after a failure too, otherwise it would grow for the rest of the
		// run.
		t.m_buffer.clear();
	}

	// The three tables share one error, and later failures do not replace it, so the message names
	// the file where the trouble began.
	void fail(const TableFile & t, int error) {
		if (m_error == 0) {
			m_error = error;
			m_failedFile = t.m_file;
		}
	}

	/*! Writes the rest and closes the files; throws ZUL::Exception "Cannot write file '%1' (%2)." at the first
		failure during the run or now. */
	void close() {
		// All streams are closed before anything is thrown, even if the first table has failed.
		for (TableFile & t : m_tables) {
			flush(t);
			// Closing can fail as well, since the C library may still hold unwritten data. The
			// pointer is cleared either way: a stream must not be used or closed again after
			// fclose().
			if (t.m_stream != nullptr && std::fclose(t.m_stream) != 0)
				fail(t, errno != 0 ? errno : EIO);
			t.m_stream = nullptr;
		}
		if (m_error != 0)
			throw ZUL::Exception(ZUL::ArgString("Cannot write file '%1' (%2).").arg(m_failedFile)
								 .arg(std::strerror(m_error)), "[OutputManager::StreamedTables]");
	}

	// Directory given at the start of streaming; writeOutputFiles() accepts only the same text
	// again.
	std::string				m_dir;
	ZUL::FileSetReplacement	m_files;
	TableFile				m_tables[NUM_TABLES];
	/*! The values of one time point (positions as tableColumns()). */
	std::vector<double>		m_point;
	// The errno value of the first failure, 0 as long as there is none.
	int						m_error = 0;
	std::string				m_failedFile;
	// Set once the files have been put in place; a second writeOutputFiles() is then refused.
	bool					m_completed = false;
};


// Gives for example "Heating [W]", and an empty text for a kind outside the range.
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
	// Results of an earlier run are dropped together with its streaming mode, so
	// streamOutputFiles() and discardTables() must be called after this function.
	m_valid = false;
	m_streamed.reset();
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
	// A shorter list is filled up with hours that count, a longer one is cut to the year.
	m_usageHours.resize(8760, true);
	resetAggregatedOutputs();
}


void OutputManager::reserveYear() {
	// room for the annual record (8760 hours and the start point): no series is copied while it grows
	const std::size_t points = 8761;
	for (std::vector<double> * v : { &m_timePoints, &m_runningMeanOutdoorTemperature, &m_operativeTemperature,
									 &m_occupancy })
		v->reserve(points);
	// While streaming, the summary still needs the heating and cooling energies; the remaining
	// series stay empty and get no memory.
	if (m_streamed) {
		m_roomEnergies[Heating].reserve(points);
		m_roomEnergies[Cooling].reserve(points);
		return;
	}
	for (std::vector<double> * v : { &m_roomAirTemperature, &m_roomAirRelativeHumidity, &m_roomAirChangeRate })
		v->reserve(points);
	for (std::vector<std::vector<double> > * series : { &m_roomFlows, &m_roomEnergies })
		for (std::vector<double> & v : *series)
			v.reserve(points);
	for (std::vector<std::vector<std::vector<double> > > * series : { &m_constructionFlows, &m_constructionTemperatures })
		for (std::vector<std::vector<double> > & kind : *series)
			for (std::vector<double> & v : kind)
				v.reserve(points);
}


// The arrays are not checked: roomFlows and roomEnergies need NUM_RFK values, the construction
// vectors NUM_CFK and NUM_CTK values per construction, ordered kind by kind. setup() must have
// run, as it creates the series filled here.
void OutputManager::appendPoint(double timeDays, double airTemperature, double operativeTemperature,
								double relativeHumidityPercent, double runningMeanOutdoorTemperature, double occupancy,
								double airChangeRate, const double * roomFlows, const double * roomEnergies,
								const std::vector<double> & constructionFlows,
								const std::vector<double> & constructionTemperatures)
{
	// By now it is settled whether the run is streamed, which decides how much is reserved.
	if (m_timePoints.empty())
		reserveYear();
	// These four series are kept in every mode because updateAggregatedOutputs() works on them
	// alone.
	m_timePoints.push_back(timeDays);
	m_operativeTemperature.push_back(operativeTemperature);
	m_runningMeanOutdoorTemperature.push_back(runningMeanOutdoorTemperature);
	m_occupancy.push_back(occupancy);
	if (m_streamed) {
		m_roomEnergies[Heating].push_back(roomEnergies[Heating]);
		m_roomEnergies[Cooling].push_back(roomEnergies[Cooling]);
		StreamedTables & s = *m_streamed;
		// streamOutputFiles() gives m_point its size, so an empty one is the mark that
		// discardTables() was called.
		if (s.m_point.empty())
			return; // tables discarded
		const unsigned int nc = m_constructionCount;
		double * point = s.m_point.data();
		point[0] = airTemperature;
		point[1] = operativeTemperature;
		point[2] = relativeHumidityPercent;
		// The three blocks must land on the positions that tableColumns() computes, since the
		// columns read this array by position.
		std::copy(roomFlows, roomFlows + NUM_RFK, point + ROOM_FLOW_POSITION);
		std::copy(constructionFlows.begin(), constructionFlows.begin() + NUM_CFK*nc, point + CONSTRUCTION_FLOW_POSITION);
		std::copy(constructionTemperatures.begin(), constructionTemperatures.begin() + NUM_CTK*nc,
				  point + constructionTemperaturePosition(nc));
		for (StreamedTables::TableFile & t : s.m_tables) {
			if (t.m_stream == nullptr)
				continue; // tables discarded
			const unsigned int * columns = t.m_columns.data();
			appendRow(t.m_buffer, timeDays, t.m_columns.size(), [point, columns](std::size_t j) {
				return point[columns[j]];
			});
			// Whole lines are collected and written in blocks of about 64 KiB, which saves a file
			// access per point and table.
			if (t.m_buffer.size() >= StreamedTables::BUFFER_SIZE)
				s.flush(t);
		}
		return;
	}
	m_roomAirTemperature.push_back(airTemperature);
	m_roomAirRelativeHumidity.push_back(relativeHumidityPercent);
	m_roomAirChangeRate.push_back(airChangeRate);
	for (unsigned int k = 0; k < NUM_RFK; ++k) {
		m_roomFlows[k].push_back(roomFlows[k]);
		m_roomEnergies[k].push_back(roomEnergies[k]);
	}
	// The flat input is split by kind and construction: with three constructions, element 5 goes
	// to kind 1, construction 2.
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


// Starts from zero each time, so it can be called again after further points without counting
// hours twice.
void OutputManager::updateAggregatedOutputs() {
	resetAggregatedOutputs();
	// Without points the verification stays unfulfilled; zero degree hours would otherwise pass as
	// a success.
	const size_t n = m_operativeTemperature.size();
	if (n == 0)
		return;
	m_maxOperativeTemperature = *std::max_element(m_operativeTemperature.begin(), m_operativeTemperature.end());
	// hour h of the year (1..8760) is represented by the time point h; the record holds one year at most
	size_t last = std::min<size_t>(n - 1, 8760);
	// Point 0 is the start state and stands for no hour, so it is left out of the sums, though it
	// does take part in the maximum above.
	for (size_t i = 1; i <= last; ++i) {
		double theta = m_operativeTemperature[i];
		bool occupied = i < m_occupancy.size() && m_occupancy[i] > 0;
		if (occupied)
			++m_occupiedHours;
		// a time point outside the year (or NaN) must not index past the usage flags
		const double hour = std::floor(m_timePoints[i]*24 - 1 + 1e-6);
		// A point stands for the hour that ends at its time: 1/24 d gives hour 0 and 1 d gives
		// hour 23. The small addition keeps a product just below a whole number from falling into
		// the hour before. The upper bound keeps the conversion to an integer defined.
		const size_t hourOfYear = (hour >= 0 && hour < 1e15) ? (size_t)hour % 8760 : 0;
		// hours without a flag (no setup) count, as setup() fills missing flags
		if (hourOfYear >= m_usageHours.size() || m_usageHours[hourOfYear]) {
			// Each point weighs one hour, so differences in K add up to Kh. With a reference of 26
			// and 29.5 degrees in the room, the three sums grow by 3.5, 1.5 and 0.
			m_overtemperatureDegreeHours += std::max(0.0, theta - m_referenceTemperature);
			m_overtemperatureDegreeHours2K += std::max(0.0, theta - m_referenceTemperature - 2);
			m_overtemperatureDegreeHours4K += std::max(0.0, theta - m_referenceTemperature - 4);
		}
		// Counted in every hour, whatever its usage flag, and only strictly above the limit.
		if (theta > m_overtemperatureLimit)
			m_overtemperatureHours += 1;
		// A missing running mean becomes 0, which lies outside the range below, so such an hour is
		// not judged.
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
	// Only whole degree hours are compared: 1200.9 still meets a permitted value of 1200.
	m_verificationFulfilled = std::trunc(m_overtemperatureDegreeHours) <= m_permittedDegreeHours;
}


// The captions must come in the order of tableColumns(), as nothing else ties a heading to its
// values.
std::vector<std::string> OutputManager::tableCaptions(unsigned int table) const {
	const unsigned int nc = m_constructionCount;
	std::vector<std::string> captions;
	if (table == StatesTable) {
		captions = {"Room air temperature [C]", "Operative temperature [C]", "Relative humidity [%]"};
		for (int k = 0; k < NUM_RFK; ++k)
			captions.push_back(roomFlowCaption(k));
	}
	else if (table == WallStatesTable) {
		for (unsigned int c = 0; c < nc; ++c)
			for (unsigned int k = 0; k < NUM_CTK; ++k)
				captions.push_back("Construction " + std::to_string(c + 1) + " " + TEMPERATURE_NAMES[k] + " [C]");
	}
	else {
		for (unsigned int c = 0; c < nc; ++c)
			for (const char * name : WALL_FLUX_NAMES)
				captions.push_back("Construction " + std::to_string(c + 1) + " " + name + " [W/m2]");
	}
	return captions;
}


// Needs the series in memory, so writeOutputFiles() calls it only for runs that were neither
// streamed nor discarded.
std::string OutputManager::tableText(unsigned int table) const {
	// the series of the columns
	const unsigned int nc = m_constructionCount;
	std::vector<const std::vector<double> *> series;
	// Turns each position back into its series: within a construction block, the quotient by nc is
	// the kind and the remainder the construction, so offset 7 with nc = 3 means kind 2,
	// construction 1. Without constructions the wall tables have no columns and nothing is divided
	// by zero.
	for (unsigned int p : tableColumns(table, nc)) {
		if (p < ROOM_FLOW_POSITION)
			series.push_back(p == 0 ? &m_roomAirTemperature : p == 1 ? &m_operativeTemperature
																	: &m_roomAirRelativeHumidity);
		else if (p < CONSTRUCTION_FLOW_POSITION)
			series.push_back(&m_roomFlows[p - ROOM_FLOW_POSITION]);
		else if (p < constructionTemperaturePosition(nc))
			series.push_back(&m_constructionFlows[(p - CONSTRUCTION_FLOW_POSITION)/nc][(p - CONSTRUCTION_FLOW_POSITION) % nc]);
		else {
			const unsigned int q = p - constructionTemperaturePosition(nc);
			series.push_back(&m_constructionTemperatures[q/nc][q % nc]);
		}
	}
	// ten significant digits as "%.10g" prints them, formatted into one buffer (streams and printf take ten
	// times as long for the half million numbers of an annual run)
	std::string out = captionLine(tableCaptions(table));
	// Thirteen characters per number is only an estimate; a longer text just makes the string
	// grow.
	out.reserve(m_timePoints.size()*(series.size() + 1)*13 + out.size());
	for (size_t i = 0; i < m_timePoints.size(); ++i)
		appendRow(out, m_timePoints[i], series.size(), [&series, i](std::size_t j) {
			// A series that is too short yields 0, so that each row keeps its full number of
			// columns.
			return i < series[j]->size() ? (*series[j])[i] : 0.0;
		});
	return out;
}


std::string OutputManager::captionLine(const std::vector<std::string> & captions) {
	std::string line = "Time [d]";
	for (const std::string & c : captions) {
		line += '\t';
		line += c;
	}
	line += '\n';
	return line;
}


// Returns false if points exist already or a file cannot be opened. The mode is then unchanged,
// because m_streamed is set only after all three tables are ready; streams opened so far are
// closed with the local object.
bool OutputManager::streamOutputFiles(const QString & dir) {
	// Points recorded earlier would be missing from the files.
	if (!m_timePoints.empty())
		return false;
	const std::string d = dir.toStdString();
	std::shared_ptr<StreamedTables> s = std::make_shared<StreamedTables>();
	s->m_dir = d;
	try {
		for (unsigned int t = 0; t < NUM_TABLES; ++t) {
			StreamedTables::TableFile & table = s->m_tables[t];
			// The lines go to the temporary file whose name add() returns; the table itself is
			// replaced at the commit. Binary mode keeps the line ends the same on all platforms.
			table.m_file = s->m_files.add(d + "/" + TABLE_FILES[t]);
			table.m_stream = std::fopen(table.m_file.c_str(), "wb");
			if (table.m_stream == nullptr)
				return false;
			// Columns and captions depend on the construction count, so setup() must have set it.
			table.m_columns = tableColumns(t, m_constructionCount);
			table.m_buffer.reserve(StreamedTables::BUFFER_SIZE + 64*(table.m_columns.size() + 1));
			table.m_buffer = captionLine(tableCaptions(t));
		}
	}
	catch (ZUL::Exception &) {
		return false;
	}
	s->m_point.resize(constructionTemperaturePosition(m_constructionCount) + NUM_CTK*m_constructionCount);
	m_streamed = s;
	return true;
}


// An empty object in m_streamed switches off the series in memory without opening a file. The
// summary figures can still be computed, but writeOutputFiles() will throw. Once a point is
// recorded the call has no effect.
void OutputManager::discardTables() {
	if (m_timePoints.empty())
		m_streamed = std::make_shared<StreamedTables>();
}


void OutputManager::writeOutputFiles(const QString & dir) const {
	const char * const FUNC_ID = "[OutputManager::writeOutputFiles]";
	const std::string d = dir.toStdString();
	try {
		if (m_streamed) {
			// the tables are in their temporary files: complete them, add the summary, replace the set
			StreamedTables & s = *m_streamed;
			if (s.m_point.empty())
				throw ZUL::Exception("The result tables of the run were not kept.", FUNC_ID);
			// Streamed lines exist only in their temporary files, so they can be delivered once
			// and only to the directory chosen at the start.
			if (s.m_completed || s.m_dir != d)
				throw ZUL::Exception(ZUL::ArgString("The result tables of the run went into '%1' already.").arg(s.m_dir),
									 FUNC_ID);
			// Closing comes before sync and commit, because buffered lines must reach the files
			// first and a write error from the run must prevent the replacement.
			s.close();
			for (const StreamedTables::TableFile & t : s.m_tables)
				ZUL::syncFile(t.m_file);
			// The summary joins the set of the streamed tables, so one commit replaces all four
			// files.
			s.m_files.add(d + "/summary.txt", summaryText());
			s.m_files.commit();
			s.m_completed = true;
			return;
		}
		// the four files of a run are replaced as a set: never new states beside old fluxes and summary
		ZUL::FileSetReplacement files;
		// From memory the files can be written repeatedly and into different directories.
		for (unsigned int t = 0; t < NUM_TABLES; ++t)
			files.add(d + "/" + TABLE_FILES[t], tableText(t));
		files.add(d + "/summary.txt", summaryText());
		files.commit();
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, ZUL::ArgString("Error writing result files into '%1'.").arg(d), FUNC_ID);
	}
}


// Prints the figures as updateAggregatedOutputs() left them; before that call they are the zeros
// set by setup().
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
	// The test for an empty record keeps size() - 1 from wrapping around to a huge index.
	size_t last = m_timePoints.empty() ? 0 : m_timePoints.size() - 1;
	if (!m_timePoints.empty()) {
		// The energies are running totals in J, so the value at the start point is subtracted; a
		// difference of 7.2e6 J is printed as 2.0 kWh.
		out << "Heating energy [kWh]:\t" << (m_roomEnergies[Heating][last] - m_roomEnergies[Heating][0])/3.6e6 << '\n';
		out << "Cooling energy [kWh]:\t" << (m_roomEnergies[Cooling][last] - m_roomEnergies[Cooling][0])/3.6e6 << '\n';
	}
	return out.str();
}


// Writes one heading line and one line of values, which must be kept in the same order by hand.
// The file is saved on its own, apart from the set of result files.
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
	// All three categories come first for every hour and then for occupied hours, unlike the
	// summary, which alternates between the two.
	for (unsigned int k = 0; k < 3; ++k)
		out << '\t' << m_en15251FailedHours[k];
	for (unsigned int k = 0; k < 3; ++k)
		out << '\t' << m_en15251FailedOccupiedHours[k];
	out << '\t' << (m_verificationFulfilled ? 1 : 0) << '\n';
	saveText(file, out.str(), "[OutputManager::writeKVXOutputs]");
}

} // namespace RZ
