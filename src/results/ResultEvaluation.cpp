/*
 * Turns the recorded time series of a simulation into energies in kWh for the first year: annual
 * heating and cooling demand, and a balance of gains and losses by building component and room
 * source. Flows are integrated over the time steps, whereas the demand comes from the difference
 * of cumulative energies. The functions keep no state, and the two that calculate whole results
 * return an object not marked valid when the record cannot be used. Series missing from a valid
 * balance contribute zero.
 */
#include "ResultEvaluation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <QObject>

#include "RZ_ConstructionType.h"
#include "RZ_OutputManager.h"
#include "RZ_RoomConstruction.h"
#include "RZ_WendoraModel.h"
#include "RZ_WindowType.h"

namespace {

const double JOULES_PER_KWH = 3600000;
const double SECONDS_PER_DAY = 24*3600;
const unsigned int HOURS_PER_YEAR = 8760;

/*! Sums the interval energies of a flow series q over the time points t (days):
	e_i = (t_i - t_i-1) * 86400 * (q_i-1 + q_i)/2 * factor / 3.6e6 kWh for i = 1 .. min(min(|t|, |q|) - 1, bound),
	to the gains when the interval value is not negative, else to the losses. */
GainsLosses integrateIntervals(const std::vector<double> & t, const std::vector<double> & q, unsigned int bound,
							   double factor)
{
	// Gains and losses are both kept as amounts that are not negative.
	GainsLosses result(0, 0);
	if (q.size() < 2 || t.size() < 2)
		return result;
	// Interval i needs the points i - 1 and i, so the last usable index is one below the shorter
	// length.
	size_t last = std::min<size_t>(std::min(t.size(), q.size()) - 1, bound);
	for (size_t i = 1; i <= last; ++i) {
		// Mean of both ends times the factor: 100 W and 300 W one hour apart give 200 W, thus 0.2
		// kWh. An interval is not split at a change of sign: -100 W and 300 W count as 0.1 kWh
		// gain and no loss.
		double value = (q[i-1] + q[i])*(0.5*factor);
		double e = (t[i] - t[i-1])*SECONDS_PER_DAY*value/JOULES_PER_KWH;
		if (value >= 0)
			result.first += e;
		else
			result.second -= e;
	}
	return result;
}

/*! The series of a kind, or null when the record has none. */
const std::vector<double> * series(const std::vector<std::vector<double> > & list, int kind) {
	if (kind < 0 || size_t(kind) >= list.size())
		return nullptr;
	return &list[size_t(kind)];
}

} // namespace


// Counts the intervals between time points, capped at one year: 8761 points give 8760, and 20000
// points give 8760 as well. The result also serves as the index of the last point to read.
unsigned int firstYearIntervals(size_t timePointCount) {
	if (timePointCount < 2)
		return 0;
	return (unsigned int)std::min<size_t>(timePointCount - 1, HOURS_PER_YEAR);
}


// Reads the cumulative energies at the first point and at the end of the first year, or at the
// last point of a shorter record. Both series must reach that index, or the demand is not marked
// valid.
AnnualEnergyDemand calculateAnnualEnergyDemand(const RZ::WendoraModel & model, const RZ::OutputManager & outputs) {
	AnnualEnergyDemand demand;
	if (!outputs.m_valid || outputs.m_timePoints.size() < 2)
		return demand;
	size_t m = firstYearIntervals(outputs.m_timePoints.size());
	const std::vector<double> * heating = series(outputs.m_roomEnergies, RZ::OutputManager::Heating);
	const std::vector<double> * cooling = series(outputs.m_roomEnergies, RZ::OutputManager::Cooling);
	if (heating == nullptr || cooling == nullptr || m >= heating->size() || m >= cooling->size())
		return demand;
	// The difference removes any energy already present at the first point, and the absolute value
	// makes the demand independent of the sign convention.
	demand.m_heating = std::fabs(((*heating)[m] - (*heating)[0])/JOULES_PER_KWH);
	demand.m_cooling = std::fabs(((*cooling)[m] - (*cooling)[0])/JOULES_PER_KWH);
	demand.m_valid = true;
	double area = model.m_room.m_floorArea;
	// Without a floor area the demand stays valid, but the values per area keep their defaults.
	if (area > 0) {
		demand.m_heatingPerArea = demand.m_heating/area;
		demand.m_coolingPerArea = demand.m_cooling/area;
	}
	return demand;
}


// Integrates the hourly flow of a room source, with the cumulative energy as a substitute when the
// flow yields nothing.
GainsLosses integrateRoomHeatFlow(const RZ::OutputManager & outputs, int kind, unsigned int hourBound) {
	const std::vector<double> * q = series(outputs.m_roomFlows, kind);
	if (q == nullptr)
		return GainsLosses(0, 0);
	GainsLosses result = integrateIntervals(outputs.m_timePoints, *q, hourBound, 1);
	if (q->size() < 2 || outputs.m_timePoints.size() < 2)
		return result;
	// an hourly series without a trace (e.g. a flow recorded only as its energy) falls back to the cumulative energy
	const std::vector<double> * E = series(outputs.m_roomEnergies, kind);
	if (result.first == 0 && result.second == 0 && E != nullptr && E->size() >= 2) {
		// The substitute knows only the net energy, so it fills one side: a change of -7200000 J
		// becomes a loss of 2 kWh.
		size_t j = std::min<size_t>(E->size() - 1, hourBound);
		double e = ((*E)[j] - (*E)[0])/JOULES_PER_KWH;
		result = e >= 0 ? GainsLosses(e, 0) : GainsLosses(0, -e);
	}
	return result;
}


// Takes the smallest of the model's and the record's counts, so an index below the result is valid
// in all of them. A kind that was not recorded makes the result 0.
size_t recordedConstructionCount(const RZ::WendoraModel & model, const RZ::OutputManager & outputs, int kindA,
								 int kindB)
{
	size_t count = std::min<size_t>(model.m_modelConstructions.size(), outputs.m_constructionCount);
	count = std::min<size_t>(count, model.m_modelConstructionCount);
	for (int kind : {kindA, kindB})
		count = std::min(count, kind >= 0 && size_t(kind) < outputs.m_constructionFlows.size()
								? outputs.m_constructionFlows[size_t(kind)].size() : 0);
	return count;
}


// Adds up the fluxes at the surfaces facing the room and flips their sign, so that heat to the
// room is positive: parts of 30 and -10 give -20.
std::vector<double> constructionHeatToRoom(const RZ::RoomConstruction & rc, const RZ::OutputManager & outputs,
										   size_t construction, bool integrals)
{
	std::vector<int> kinds = {RZ::OutputManager::RoomSidePart1, RZ::OutputManager::RoomSidePart2};
	// the far side of an inside construction is in the room's air as well
	if (rc.m_kind == RZ::RoomConstruction::RCT_Inside)
		kinds.insert(kinds.end(), {RZ::OutputManager::OuterSidePart1, RZ::OutputManager::OuterSidePart2});
	// The time integrals sit in the same list as the fluxes, shifted by NUM_FLUX_CFK.
	const size_t offset = integrals ? RZ::OutputManager::NUM_FLUX_CFK : 0;
	size_t n = SIZE_MAX;
	// Checks all kinds before summing, so the loop below can index freely. One missing kind gives
	// an empty series, which integrates to zero, rather than a partial sum.
	for (int kind : kinds) {
		const size_t k = offset + size_t(kind);
		if (k >= outputs.m_constructionFlows.size() || construction >= outputs.m_constructionFlows[k].size())
			return std::vector<double>();
		n = std::min(n, outputs.m_constructionFlows[k][construction].size());
	}
	// the fluxes count positive into the construction
	std::vector<double> heat(n, 0.0);
	for (int kind : kinds) {
		const std::vector<double> & q = outputs.m_constructionFlows[offset + size_t(kind)][construction];
		for (size_t i = 0; i < n; ++i)
			heat[i] -= q[i];
	}
	return heat;
}


// The sign is applied before the split, so -1 swaps gains and losses for a series that counts in
// the other direction.
GainsLosses integrateConstructionHeatFlow(const RZ::OutputManager & outputs, int flowKind, unsigned int construction,
										  unsigned int hourBound, double area, double sign)
{
	if (flowKind < 0 || size_t(flowKind) >= outputs.m_constructionFlows.size())
		return GainsLosses(0, 0);
	const std::vector<std::vector<double> > & perConstruction = outputs.m_constructionFlows[size_t(flowKind)];
	if (construction >= perConstruction.size())
		return GainsLosses(0, 0);
	return integrateIntervals(outputs.m_timePoints, perConstruction[construction], hourBound, sign*area);
}


// Lists a wall for each construction of the model, followed by its window if it has one. A
// component's position is therefore not its construction index.
HeatFlowBalance calculateHeatFlowBalance(const RZ::WendoraModel & model, const RZ::OutputManager & outputs) {
	HeatFlowBalance balance;
	if (!outputs.m_valid || outputs.m_timePoints.size() < 2)
		return balance;
	unsigned int bound = firstYearIntervals(outputs.m_timePoints.size());

	for (unsigned int c = 0; c < model.m_modelConstructions.size(); ++c) {
		const RZ::RoomConstruction & rc = model.m_modelConstructions[c];
		ComponentHeatFlow wall;
		wall.m_kind = ComponentHeatFlow::Wall;
		if (rc.m_constructionTypeItem != nullptr)
			wall.m_name = QObject::tr("Wall: %1").arg(rc.m_constructionTypeItem->name());
		else
			wall.m_name = QObject::tr("Wall: Construction %1").arg(c + 1);
		wall.m_area = rc.m_opaqueArea;
		// The series is per unit area; the opaque area scales it to the whole wall.
		GainsLosses w = integrateIntervals(outputs.m_timePoints, constructionHeatToRoom(rc, outputs, c, false), bound,
										   wall.m_area);
		wall.m_gains = w.first;
		wall.m_losses = w.second;
		balance.m_components.append(wall);

		if (rc.m_windowTypeItem != nullptr) {
			ComponentHeatFlow window;
			window.m_kind = ComponentHeatFlow::Window;
			window.m_name = QObject::tr("Window: %1").arg(rc.m_windowTypeItem->name());
			window.m_area = rc.m_windowArea;
			// Solar and conduction are integrated separately and then added, so a solar gain of
			// 0.3 kWh and a conduction loss of 0.1 kWh in the same hour both appear instead of a
			// net 0.2 kWh.
			GainsLosses solar = integrateConstructionHeatFlow(outputs, RZ::OutputManager::WindowPart2, c, bound,
															  window.m_area, 1);
			GainsLosses conduction = integrateConstructionHeatFlow(outputs, RZ::OutputManager::WindowPart1, c, bound,
																   window.m_area, 1);
			window.m_gains = solar.first + conduction.first;
			window.m_losses = solar.second + conduction.second;
			balance.m_components.append(window);
		}
	}

	// internal loads only heat the room: whatever sign the series carries counts as gain
	struct Source { const char * m_name; int m_kind; bool m_gainsOnly; };
	// The macro only marks the names for translation; they are looked up by tr() in the loop
	// below.
	const Source sources[] = {
		{ QT_TRANSLATE_NOOP("QObject", "Internal loads (persons)"), RZ::OutputManager::Occupancy, true },
		{ QT_TRANSLATE_NOOP("QObject", "Internal loads (equipment)"), RZ::OutputManager::Equipment, true },
		{ QT_TRANSLATE_NOOP("QObject", "Natural ventilation"), RZ::OutputManager::NaturalVentilation, false },
		{ QT_TRANSLATE_NOOP("QObject", "Mechanical ventilation"), RZ::OutputManager::MechanicalVentilation, false }
	};
	for (const Source & s : sources) {
		GainsLosses q = integrateRoomHeatFlow(outputs, s.m_kind, bound);
		RoomHeatFlow flow;
		flow.m_name = QObject::tr(s.m_name);
		// One of the two sums holds the amounts of negative intervals, so adding them gives the
		// total amount: 0.5 kWh recorded as a loss becomes 0.5 kWh gain.
		flow.m_gains = s.m_gainsOnly ? q.first + q.second : q.first;
		flow.m_losses = s.m_gainsOnly ? 0 : q.second;
		balance.m_rooms.append(flow);
	}
	balance.m_valid = true;
	return balance;
}
