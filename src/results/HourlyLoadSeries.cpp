/*
 * Turns the recorded flows of the constructions and of the room into plot curves. The surface
 * totals are summed in W and scaled afterwards, while roomFlow() copies and scales a room series
 * in one go; loadRange() then finds the extremes for axis and zoom base. Nothing is kept between
 * calls. Each series is bounded by the time points and by its own length, so a short record is not
 * read past its end.
 */
#include "HourlyLoadSeries.h"

#include <algorithm>

#include "RZ_OutputManager.h"
#include "RZ_RoomConstruction.h"
#include "RZ_WendoraModel.h"

#include "ResultEvaluation.h"

namespace {

// 1000 g per kg times 3600 s per h: a flow of 0.00001 kg/s becomes 36 g/h.
const double KG_PER_S_TO_G_PER_H = 3600000;

/*! The hourly room series of a kind, at most one value per time point, times factor. */
std::vector<double> roomFlow(const RZ::OutputManager & outputs, int kind, double factor) {
	// The cast turns a negative kind into a huge index, so this one test covers both ends. The
	// result is then an empty series, not a series of zeros.
	if (size_t(kind) >= outputs.m_roomFlows.size())
		return std::vector<double>();
	const std::vector<double> & q = outputs.m_roomFlows[size_t(kind)];
	std::vector<double> values(q.begin(), q.begin() + std::min(q.size(), outputs.m_timePoints.size()));
	for (double & v : values)
		v *= factor;
	return values;
}

} // namespace


std::vector<double> roomSideSurfaceTotal(const RZ::WendoraModel & model, const RZ::OutputManager & outputs) {
	std::vector<double> total(outputs.m_timePoints.size(), 0.0);
	const size_t count = recordedConstructionCount(model, outputs, RZ::OutputManager::RoomSidePart1,
												   RZ::OutputManager::RoomSidePart2);
	for (size_t c = 0; c < count; ++c) {
		const RZ::RoomConstruction & rc = model.m_modelConstructions[c];
		const std::vector<double> heat = constructionHeatToRoom(rc, outputs, c, false);
		// A series shorter than the time points adds nothing to the later totals, which keep the
		// sum of the other constructions.
		for (size_t i = 0; i < std::min(total.size(), heat.size()); ++i)
			total[i] += heat[i]*rc.m_opaqueArea;
	}
	return total;
}


std::vector<double> outerSurfaceTotal(const RZ::WendoraModel & model, const RZ::OutputManager & outputs) {
	const int kindA = RZ::OutputManager::OuterSidePart1, kindB = RZ::OutputManager::OuterSidePart2;
	std::vector<double> total(outputs.m_timePoints.size(), 0.0);
	const size_t count = recordedConstructionCount(model, outputs, kindA, kindB);
	for (size_t c = 0; c < count; ++c) {
		const RZ::RoomConstruction & rc = model.m_modelConstructions[c];
		// The far side of an inside construction faces the room, so its heat belongs to
		// roomSideSurfaceTotal() and not to this sum.
		if (rc.m_kind != RZ::RoomConstruction::RCT_Outside)
			continue;
		const std::vector<double> & a = outputs.m_constructionFlows[size_t(kindA)][c];
		const std::vector<double> & b = outputs.m_constructionFlows[size_t(kindB)][c];
		// Both parts are needed for a sum, so the shorter one ends the contribution of this
		// construction.
		const size_t n = std::min(total.size(), std::min(a.size(), b.size()));
		for (size_t i = 0; i < n; ++i)
			total[i] += (a[i] + b[i])*rc.m_opaqueArea;
	}
	return total;
}


LoadSeries thermalLoadSeries(const RZ::WendoraModel & model, const RZ::OutputManager & outputs, bool perFloorArea) {
	double area = model.m_room.m_floorArea;
	// Without a positive floor area the factor stays 1, which avoids a division by zero. With 25
	// m2 it is 0.04, so 250 W become 10 W/m2.
	double factor = perFloorArea && area > 0 ? 1/area : 1;
	LoadSeries series(NUM_TLC);
	series[TLC_RoomSideSurfaces] = roomSideSurfaceTotal(model, outputs);
	series[TLC_OuterSurfaces] = outerSurfaceTotal(model, outputs);
	// Only the two totals are scaled here; the room flows below get the factor inside roomFlow(),
	// so no curve is scaled twice.
	for (int curve : {TLC_RoomSideSurfaces, TLC_OuterSurfaces})
		for (double & v : series[size_t(curve)])
			v *= factor;
	// Pairs each remaining curve with its record kind, as the two enums are numbered
	// independently. A curve without a pair would keep an empty series.
	const std::pair<ThermalLoadCurve, RZ::OutputManager::RoomFlowKind> flows[] = {
		{TLC_WindowConduction, RZ::OutputManager::WindowConduction},
		{TLC_WindowSolar, RZ::OutputManager::WindowSolar},
		{TLC_MechanicalVentilation, RZ::OutputManager::MechanicalVentilation},
		{TLC_NaturalVentilation, RZ::OutputManager::NaturalVentilation},
		{TLC_Heating, RZ::OutputManager::Heating},
		{TLC_Cooling, RZ::OutputManager::Cooling},
		{TLC_SupplyAirCooling, RZ::OutputManager::SupplyAirCooling},
		{TLC_Occupancy, RZ::OutputManager::Occupancy},
		{TLC_Equipment, RZ::OutputManager::Equipment},
		{TLC_Dehumidification, RZ::OutputManager::DehumidificationEnergy}
	};
	for (const auto & f : flows)
		series[size_t(f.first)] = roomFlow(outputs, f.second, factor);
	return series;
}


LoadSeries moistureLoadSeries(const RZ::WendoraModel & model, const RZ::OutputManager & outputs, bool perFloorArea) {
	double area = model.m_room.m_floorArea;
	double factor = perFloorArea && area > 0 ? KG_PER_S_TO_G_PER_H/area : KG_PER_S_TO_G_PER_H;
	// The position in this list becomes the curve index through push_back(), so the order must be
	// that of MoistureLoadCurve.
	const RZ::OutputManager::RoomFlowKind kinds[NUM_MLC] = {
		RZ::OutputManager::SurfaceVapourFlux,
		RZ::OutputManager::MechanicalVentilationMoisture,
		RZ::OutputManager::NaturalVentilationMoisture,
		RZ::OutputManager::OccupancyMoisture,
		RZ::OutputManager::CoolingDehumidification
	};
	LoadSeries series;
	for (RZ::OutputManager::RoomFlowKind kind : kinds)
		series.push_back(roomFlow(outputs, kind, factor));
	return series;
}


// All limits start at 0, so both ranges contain 0 even without samples. For one visible curve with
// the values 5, -2, 3 the overall range is -2 (index 1) to 3 (index 2), while the visible range is
// -2 to 5.
LoadRange loadRange(const LoadSeries & series, const std::vector<bool> & visible) {
	LoadRange r;
	for (size_t curve = 0; curve < series.size(); ++curve) {
		const std::vector<double> & values = series[curve];
		// the first sample (the state at the start of the run) is left out of the overall range
		for (size_t i = 1; i < values.size(); ++i) {
			// The strict comparison keeps the first of several equal extremes, in curve order and
			// then in time order.
			if (values[i] < r.m_min) {
				r.m_min = values[i];
				r.m_minIndex = i;
				r.m_minCurve = int(curve);
			}
			if (values[i] > r.m_max) {
				r.m_max = values[i];
				r.m_maxIndex = i;
				r.m_maxCurve = int(curve);
			}
		}
		if (curve < visible.size() && visible[curve]) {
			for (double v : values) {
				r.m_visibleMin = std::min(r.m_visibleMin, v);
				r.m_visibleMax = std::max(r.m_visibleMax, v);
			}
		}
	}
	return r;
}
