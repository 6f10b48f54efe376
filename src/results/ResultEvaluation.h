// Energies of the first simulated year from the result record: annual heating and cooling demand and the heat-flow
// balance of the room; shared by the results area and the report (Qt Core only).
#ifndef ResultEvaluationH
#define ResultEvaluationH

#include <utility>

#include <QList>
#include <QString>

#include <vector>

namespace RZ {
class OutputManager;
class RoomConstruction;
class WendoraModel;
}

/*! Annual heating and cooling demand in kWh (both reported as positive magnitudes). */
struct AnnualEnergyDemand {
	bool	m_valid = false;
	double	m_heating = 0;			///< kWh
	double	m_cooling = 0;			///< kWh
	double	m_heatingPerArea = 0;	///< kWh/m2, 0 when the floor area is not positive
	double	m_coolingPerArea = 0;	///< kWh/m2, 0 when the floor area is not positive
};

/*! Gains to and losses from the room of one wall or window over the first year. */
struct ComponentHeatFlow {
	enum Kind { Wall = 0, Window = 1 };
	QString	m_name;
	int		m_kind = Wall;
	double	m_area = 0;		///< m2: wall area without the window, or the window area
	double	m_gains = 0;	///< kWh
	double	m_losses = 0;	///< kWh, positive magnitude
};

/*! Gains and losses of one of the room's other heat sources over the first year. */
struct RoomHeatFlow {
	QString	m_name;
	double	m_gains = 0;	///< kWh
	double	m_losses = 0;	///< kWh, positive magnitude
};

/*! Heat-flow balance of the room over the first year. */
struct HeatFlowBalance {
	bool						m_valid = false;
	QList<ComponentHeatFlow>	m_components;	///< per wall and per window, in the order of the constructions
	QList<RoomHeatFlow>			m_rooms;		///< persons, equipment, natural and mechanical ventilation
};

/*! Gains and losses in kWh (losses as a positive magnitude), gains first. */
typedef std::pair<double, double> GainsLosses;

/*! Number of output intervals that make up the first year of a record with n time points: min(n - 1, 8760);
	0 for fewer than two time points. */
unsigned int firstYearIntervals(size_t timePointCount);

/*! Annual demand from the cumulative heating and cooling energies: |E[m] - E[0]| / 3.6e6 kWh with
	m = firstYearIntervals(n); not valid without results, with fewer than two time points or when an energy series
	is too short. */
AnnualEnergyDemand calculateAnnualEnergyDemand(const RZ::WendoraModel & model, const RZ::OutputManager & outputs);

/*! Heat flows of every wall (constructionHeatToRoom()) and window, and of occupants, equipment and ventilation over the
	first year; not valid without results or with fewer than two time points. */
HeatFlowBalance calculateHeatFlowBalance(const RZ::WendoraModel & model, const RZ::OutputManager & outputs);

/*! Trapezoidal integral of the hourly room series of a kind over the intervals 1 .. min(length - 1, hourBound),
	each interval's energy (t_i - t_i-1) * 86400 s * (q_i-1 + q_i)/2 counted as gain or loss by its sign.
	A series that integrates to exactly zero falls back to the cumulative energy series of the kind. */
GainsLosses integrateRoomHeatFlow(const RZ::OutputManager & outputs, int kind, unsigned int hourBound);

/*! Number of constructions that the model (its constructions and their count), the record and the series of both
	construction flow kinds hold. */
size_t recordedConstructionCount(const RZ::WendoraModel & model, const RZ::OutputManager & outputs, int kindA,
								 int kindB);

/*! Heat that a construction gives the room per m2 of its opaque area, per time point: W/m2, or the running integral
	in J/m2 when integrals is set. It is the negative of the flux into the construction through its room-side
	surface (parts 1 and 2), and for an inside construction, whose far side faces the room air as well, through that
	side too (the outer parts 1 and 2). As long as the shortest series it sums; empty when the record lacks one of
	them for the construction. Every balance of the room counts the constructions through this. */
std::vector<double> constructionHeatToRoom(const RZ::RoomConstruction & rc, const RZ::OutputManager & outputs,
										   size_t construction, bool integrals);

/*! Trapezoidal integral of the per-area series of a construction kind and construction, times area and sign
	(no fall-back); (0, 0) for a construction the record does not cover. */
GainsLosses integrateConstructionHeatFlow(const RZ::OutputManager & outputs, int flowKind, unsigned int construction,
										  unsigned int hourBound, double area, double sign);

#endif // ResultEvaluationH
