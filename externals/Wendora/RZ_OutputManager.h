// Result record of a room simulation run: hourly series, energies and the aggregated DIN 4108-2 / EN 15251 values.
#ifndef RZ_OutputManagerH
#define RZ_OutputManagerH

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QString>

namespace RZ {

/*! Holds the results of the last run: one value per output time point in every series (a one-year run has
	8761 points, 0 h .. 8760 h; a two-year run keeps only its second year, counted from the start of that year).

	Sign rule: heat gains to the room are positive, losses negative. m_roomFlows holds hourly mean values
	(W or kg/s) of the hour ending at the time point (point 0: the value at the start), m_roomEnergies the running
	integral from the first point in J (kg for moisture flows). m_constructionFlows holds W/m2 of the wall area
	(window kinds per m2 of window area) for the flux kinds 0..17 and the running integrals in J/m2 for 18..35.
*/
class OutputManager {
public:
	/*! Index of m_roomFlows and m_roomEnergies. */
	enum RoomFlowKind {
		NaturalVentilation = 0,				///< W, infiltration and natural ventilation
		Heating = 1,						///< W
		Cooling = 2,						///< W, negative (heat removed)
		MechanicalVentilation = 3,			///< W
		Equipment = 4,						///< W
		Occupancy = 5,						///< W
		ConstructionConvection = 6,			///< W, convection from all construction surfaces to the room air
		ExternalHeatSource = 7,				///< W, heat input of a co-simulation importer
		WindowConduction = 8,				///< W
		WindowSolar = 9,					///< W
		AirStorage = 10,					///< W, heat stored in the room air node (C dT/dt)
		SupplyAirCooling = 11,				///< W, negative: heat removed to cool the supply air
		ExternalVapourSource = 12,			///< kg/s
		SurfaceVapourFlux = 13,				///< kg/s, into the room air from the buffering surfaces
		OccupancyMoisture = 14,				///< kg/s
		MoistureLoadEnthalpy = 15,			///< W (latent)
		CoolingDehumidification = 16,		///< kg/s, negative
		DehumidificationEnthalpy = 17,		///< W (latent), negative
		DehumidificationEnergy = 18,		///< W, negative
		MechanicalVentilationMoisture = 19,	///< kg/s
		NaturalVentilationMoisture = 20,	///< kg/s
		NUM_RFK = 21
	};

	/*! First index of m_constructionFlows. Kind 18 + r holds the running integral of kind r (J/m2). */
	enum ConstructionFlowKind {
		RoomSidePart1 = 0,			///< total heat flux at the room-side surface into the construction
		OuterSidePart1 = 1,			///< outer surface: convective (combined coefficient) flux into the construction
		RoomSideConvection = 2,		///< part of RoomSidePart1: convection from the room air
		RoomSideLongWave = 3,		///< part of RoomSidePart1: long-wave exchange with the other surfaces
		RoomSideRadiantLoad = 4,	///< part of RoomSidePart1: absorbed solar and radiant internal loads
		OuterSidePart2 = 5,			///< outer surface: absorbed solar and long-wave sky flux into the construction
		RoomSidePart2 = 6,			///< room side: vapour enthalpy flux (none in this model, kept 0)
		WindowPart1 = 7,			///< window conduction per m2 window, into the room
		WindowPart2 = 8,			///< transmitted solar per m2 window, into the room
		NUM_FLUX_CFK = 18,
		RoomSidePart1Integral = 18,
		OuterSidePart1Integral = 19,
		OuterSidePart2Integral = 23,
		RoomSidePart2Integral = 24,
		NUM_CFK = 36
	};

	/*! Temperature kinds of m_constructionTemperatures. */
	enum ConstructionTemperatureKind {
		InsideSurfaceTemperature,
		MeanTemperature,
		OutsideSurfaceTemperature,
		NUM_CTK
	};

	/*! Display name and unit of a room flow kind ("name [unit]"). */
	static std::string roomFlowCaption(int kind);
	/*! True for kinds in kg/s. */
	static bool isMoistureFlow(int kind);

	/*! Empties every series and sets the evaluation parameters of the coming run.
		\param usageHours 8760 flags: hour of the year counts for the DIN 4108-2 degree hours
	*/
	void setup(unsigned int constructionCount, double referenceTemperature, double permittedDegreeHours,
			   double overtemperatureLimit, const std::vector<bool> & usageHours);

	/*! Appends one time point. Arrays: roomFlows/roomEnergies NUM_RFK values, constructionFlows NUM_CFK x count,
		constructionTemperatures NUM_CTK x count. */
	void appendPoint(double timeDays, double airTemperature, double operativeTemperature, double relativeHumidityPercent,
					 double runningMeanOutdoorTemperature, double occupancy, double airChangeRate,
					 const double * roomFlows, const double * roomEnergies,
					 const std::vector<double> & constructionFlows, const std::vector<double> & constructionTemperatures);

	/*! Aggregates the series of the run: DIN 4108-2 degree hours above the reference temperature and + 2 K / + 4 K
		during the usage hours, over-temperature hours, maximum operative temperature, EN 15251 categories
		(comfort temperature 0.33 theta_rm + 18.8 C, bands 2/3/4 K, for running means of 10..30 C), occupied hours
		and the verification flag. Hour h (1..8760) is judged by the value of time point h. */
	void updateAggregatedOutputs();

	/*! Writes "states.tsv", "wall_states.tsv", "wall_fluxes.tsv" and "summary.txt" into dir, replacing an earlier
		run's four files as a whole: throws ZUL::Exception when a file cannot be written, and then dir holds the
		earlier files unchanged. After streamOutputFiles(dir) it completes the streamed tables and replaces the
		set with them (once). */
	void writeOutputFiles(const QString & dir) const;

	/*! Call after setup(), before the first point, for a run whose results only go into files (console solver):
		appendPoint() then writes each point's rows of the three tables into new files beside those in dir
		(through one buffer per table) instead of keeping them, and the record keeps only the series that
		updateAggregatedOutputs() and the summary need (time points, operative temperature, occupancy, running
		mean outdoor temperature, heating and cooling energy); writeOutputFiles(dir) completes the set, with the
		same texts as from a whole record. An annual run then needs a few hundred kilobytes instead of 20 MB.
		Returns false, keeping the whole record, when the new files cannot be created (writeOutputFiles() then
		reports the failure as without streaming). */
	bool streamOutputFiles(const QString & dir);
	/*! Call after setup(), before the first point, for a run whose tables are not wanted (only the aggregated
		values): the record then keeps only the series that streamOutputFiles() keeps. */
	void discardTables();
	/*! True when the record keeps only the series of the aggregation (streamOutputFiles(), discardTables()). */
	bool keepsOnlyAggregationSeries() const { return m_streamed != nullptr; }

	/*! Writes the aggregated values as one table (caption line, value line); throws ZUL::Exception, and then an
		earlier file stays as it was. */
	void writeKVXOutputs(const QString & file) const;

	bool								m_valid = false;
	std::vector<double>					m_timePoints;
	std::vector<double>					m_runningMeanOutdoorTemperature;
	std::vector<double>					m_roomAirTemperature;
	std::vector<double>					m_operativeTemperature;
	std::vector<double>					m_occupancy;
	std::vector<double>					m_roomAirRelativeHumidity;
	std::vector<double>					m_roomAirChangeRate;
	// one (empty) series per kind from the start: a record that never saw a run is written and
	// read like one of a run without time points
	std::vector<std::vector<double> >	m_roomFlows = std::vector<std::vector<double> >(NUM_RFK);
	std::vector<std::vector<double> >	m_roomEnergies = std::vector<std::vector<double> >(NUM_RFK);
	uint32_t							m_constructionCount = 0;
	std::vector<std::vector<std::vector<double> > >	m_constructionFlows =
			std::vector<std::vector<std::vector<double> > >(NUM_CFK);
	/*! [ConstructionTemperatureKind][c][i] in C. */
	std::vector<std::vector<std::vector<double> > >	m_constructionTemperatures =
			std::vector<std::vector<std::vector<double> > >(NUM_CTK);

	uint32_t							m_occupiedHours = 0;
	uint32_t							m_en15251FailedHours[3] = {0, 0, 0};
	uint32_t							m_en15251FailedOccupiedHours[3] = {0, 0, 0};
	double								m_overtemperatureDegreeHours = 0;
	double								m_overtemperatureDegreeHours2K = 0;
	double								m_overtemperatureDegreeHours4K = 0;
	double								m_overtemperatureHours = 0;
	double								m_maxOperativeTemperature = 0;
	bool								m_verificationFulfilled = false;

	// evaluation parameters of the run
	double								m_referenceTemperature = 26;
	double								m_permittedDegreeHours = 1200;
	double								m_overtemperatureLimit = 26;
	std::vector<bool>					m_usageHours;

private:
	struct StreamedTables;

	void resetAggregatedOutputs();
	/*! Room for an annual record in the series that the record keeps. */
	void reserveYear();
	/*! Captions of states.tsv, wall_states.tsv and wall_fluxes.tsv (after "Time [d]"). */
	std::vector<std::string> tableCaptions(unsigned int table) const;
	/*! A result table (StatesTable ...): caption line, then one line per time point. */
	std::string tableText(unsigned int table) const;
	/*! "Time [d]" and the captions, tab-separated, with the line's end. */
	static std::string captionLine(const std::vector<std::string> & captions);
	/*! The text of "summary.txt": the aggregated values. */
	std::string summaryText() const;

	/*! The tables' files while appendPoint() writes them (shared by copies of the record). */
	std::shared_ptr<StreamedTables>		m_streamed;
};

} // namespace RZ

#endif // RZ_OutputManagerH
