// Values of the hourly load plots from the result record: the surface totals of the constructions, the thermal and
// moisture curves (scaled per floor area on request) and their value range (Qt Core only).
#ifndef HourlyLoadSeriesH
#define HourlyLoadSeriesH

#include <cstddef>
#include <vector>

namespace RZ {
class OutputManager;
class WendoraModel;
}

/*! One series of values per curve, each at most one value per time point. */
typedef std::vector<std::vector<double> > LoadSeries;

/*! Curves of the hourly thermal loads plot, numbered as the plot keeps them (the legend shows supply-air cooling
	after the internal gains). */
enum ThermalLoadCurve {
	TLC_RoomSideSurfaces,		///< total heat flux of all room-side surfaces into the room
	TLC_OuterSurfaces,			///< total heat flux of the outer surfaces of the outside constructions
	TLC_WindowConduction,
	TLC_WindowSolar,
	TLC_MechanicalVentilation,
	TLC_NaturalVentilation,
	TLC_Heating,
	TLC_Cooling,
	TLC_SupplyAirCooling,
	TLC_Occupancy,
	TLC_Equipment,
	TLC_Dehumidification,		///< energy used for dehumidification in cooling (moisture balance only)
	NUM_TLC
};

/*! Curves of the hourly moisture loads plot. */
enum MoistureLoadCurve {
	MLC_SurfaceVapourFlux,
	MLC_MechanicalVentilation,
	MLC_NaturalVentilation,
	MLC_Occupancy,
	MLC_CoolingDehumidification,
	NUM_MLC
};

/*! Where the smallest and largest values of the curves are, and the range of the visible curves. */
struct LoadRange {
	double	m_min = 0;			///< of every curve from sample 1 on, never above 0
	double	m_max = 0;			///< of every curve from sample 1 on, never below 0
	size_t	m_minIndex = 0;		///< sample of m_min (0 when no value is below 0)
	size_t	m_maxIndex = 0;
	int		m_minCurve = 0;		///< curve number of m_min
	int		m_maxCurve = 0;
	double	m_visibleMin = 0;	///< of the visible curves from sample 0 on, never above 0
	double	m_visibleMax = 0;	///< of the visible curves from sample 0 on, never below 0
};

/*! Heat flow into the room through the room-side surfaces, W, per time point: the sum over the constructions of
	constructionHeatToRoom() x wall area (an inside construction's far side faces the room too). Only constructions that the record and the model both hold count;
	a construction contributes at the time points its series reach. */
std::vector<double> roomSideSurfaceTotal(const RZ::WendoraModel & model, const RZ::OutputManager & outputs);

/*! Heat flow at the outer surfaces of the outside constructions, W, per time point:
	the sum of (OuterSidePart1 + OuterSidePart2) x wall area, bounded as roomSideSurfaceTotal(). */
std::vector<double> outerSurfaceTotal(const RZ::WendoraModel & model, const RZ::OutputManager & outputs);

/*! The twelve thermal load curves (index ThermalLoadCurve) in W, or W/m2 when perFloorArea is set and the floor
	area is positive; each at most as long as the time points. */
LoadSeries thermalLoadSeries(const RZ::WendoraModel & model, const RZ::OutputManager & outputs, bool perFloorArea);

/*! The five moisture load curves (index MoistureLoadCurve) in g/h, or g/(m2 h) when perFloorArea is set and the
	floor area is positive; each at most as long as the time points. */
LoadSeries moistureLoadSeries(const RZ::WendoraModel & model, const RZ::OutputManager & outputs, bool perFloorArea);

/*! The range of the curves; visible holds one flag per curve (missing flags count as hidden). */
LoadRange loadRange(const LoadSeries & series, const std::vector<bool> & visible);

#endif // HourlyLoadSeriesH
