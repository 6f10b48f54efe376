/*
 * Turns the running energy integrals of a simulation record into the values of the energy bar
 * plots. The annual and monthly functions choose pairs of time indices, sourceEnergy() returns the
 * energy between them in joules, and energyFactor() supplies the conversion to kWh. As the
 * integrals are cumulative, the difference of two points is enough for any span. Sources without
 * usable data count as 0, so each source keeps its index in the results.
 */
#include "EnergyBalanceValues.h"

#include <algorithm>
#include <cmath>

#include "RZ_OutputManager.h"
#include "RZ_RoomConstruction.h"
#include "RZ_WendoraModel.h"

#include "DayOfYearCalendar.h"
#include "ResultEvaluation.h"

namespace {

const double JOULES_PER_KWH = 3600000;
const unsigned int HOURS_PER_DAY = 24;

/*! Sum over the outside constructions of ((a + b)(to) - (a + b)(from)) x wall area, a and b being the running
	integrals of the outer surface in J/m2. */
double outerSurfaceEnergy(const RZ::WendoraModel & model, const RZ::OutputManager & outputs, size_t from, size_t to) {
	const int kindA = RZ::OutputManager::OuterSidePart1Integral, kindB = RZ::OutputManager::OuterSidePart2Integral;
	double sum = 0;
	for (size_t c = 0; c < recordedConstructionCount(model, outputs, kindA, kindB); ++c) {
		const RZ::RoomConstruction & rc = model.m_modelConstructions[c];
		if (rc.m_kind != RZ::RoomConstruction::RCT_Outside)
			continue;
		const std::vector<double> & a = outputs.m_constructionFlows[size_t(kindA)][c];
		const std::vector<double> & b = outputs.m_constructionFlows[size_t(kindB)][c];
		// Both time indices must lie within both vectors; a construction with a shorter record
		// adds nothing to the sum.
		if (std::max(from, to) >= std::min(a.size(), b.size()))
			continue;
		sum += rc.m_opaqueArea*((a[to] + b[to]) - (a[from] + b[from]));
	}
	return sum;
}

/*! Heat that the constructions give the room between the time indices, J: constructionHeatToRoom() x wall area. */
double roomSideEnergy(const RZ::WendoraModel & model, const RZ::OutputManager & outputs, size_t from, size_t to) {
	const size_t count = recordedConstructionCount(model, outputs, RZ::OutputManager::RoomSidePart1Integral,
												   RZ::OutputManager::RoomSidePart2Integral);
	double sum = 0;
	for (size_t c = 0; c < count; ++c) {
		// There is no filter by kind here: unlike in outerSurfaceEnergy(), inner constructions
		// contribute as well.
		const RZ::RoomConstruction & rc = model.m_modelConstructions[c];
		const std::vector<double> E = constructionHeatToRoom(rc, outputs, c, true);
		if (std::max(from, to) < E.size())
			sum += rc.m_opaqueArea*(E[to] - E[from]);
	}
	return sum;
}

} // namespace


double energyFactor(const RZ::WendoraModel & model, bool perFloorArea) {
	double area = model.m_room.m_floorArea;
	// 3.6e8 J become 100 kWh, or 2 kWh/m2 on a floor area of 50 m2. Without a positive area the
	// result stays in kWh, which avoids a division by zero.
	return perFloorArea && area > 0 ? 1/JOULES_PER_KWH/area : 1/JOULES_PER_KWH;
}


double sourceEnergy(const RZ::WendoraModel & model, const RZ::OutputManager & outputs, const EnergySource & source,
					size_t from, size_t to)
{
	switch (source.m_kind) {
		case EnergySource::RoomSideSurfaces:
			return roomSideEnergy(model, outputs, from, to);
		case EnergySource::OuterSurfaces:
			return outerSurfaceEnergy(model, outputs, from, to);
		// Room energies are read by index below the switch.
		case EnergySource::RoomEnergy: break;
	}
	// A negative or unrecorded flow kind yields 0 instead of reading outside the table.
	if (source.m_roomFlowKind < 0 || size_t(source.m_roomFlowKind) >= outputs.m_roomEnergies.size())
		return 0;
	const std::vector<double> & E = outputs.m_roomEnergies[size_t(source.m_roomFlowKind)];
	if (std::max(from, to) >= E.size())
		return 0;
	return E[to] - E[from];
}


AnnualEnergyBalance annualEnergyBalance(const RZ::WendoraModel & model, const RZ::OutputManager & outputs,
										const QVector<EnergySource> & sources, bool perFloorArea)
{
	AnnualEnergyBalance balance;
	balance.m_gains.fill(0, sources.size());
	balance.m_losses.fill(0, sources.size());
	// the time point that ends the first year (a shorter record: its last one)
	size_t end = firstYearIntervals(outputs.m_timePoints.size());
	double f = energyFactor(model, perFloorArea);
	for (int i = 0; i < sources.size(); ++i) {
		// The sign of the net annual value decides the side: 120, -30 and 50 give the gains 120,
		// 0, 50 with total 170 and the losses 0, 30, 0 with total 30. Losses are stored as
		// positive numbers.
		double v = f*sourceEnergy(model, outputs, sources[i], 0, end);
		if (v < 0) {
			balance.m_losses[i] = -v;
			balance.m_lossTotal -= v;
		}
		else {
			balance.m_gains[i] = v;
			balance.m_gainTotal += v;
		}
	}
	return balance;
}


QVector<QVector<double> > monthlyEnergyBalance(const RZ::WendoraModel & model, const RZ::OutputManager & outputs,
											   const QVector<EnergySource> & sources, bool perFloorArea)
{
	QVector<QVector<double> > months(12, QVector<double>(sources.size(), 0.0));
	double f = energyFactor(model, perFloorArea);
	size_t previous = 0;
	for (int j = 0; j < 12; ++j) {
		// the hour index that ends the month: 744 for January .. 8760 for December
		size_t h = HOURS_PER_DAY*MONTH_END_DAYS[j];
		// The end point itself must be recorded, so January needs 745 time points. The first
		// incomplete month ends the loop, and it and the later ones keep their zeros.
		if (outputs.m_timePoints.size() < h + 1)
			break;
		for (int i = 0; i < sources.size(); ++i)
			months[j][i] = f*sourceEnergy(model, outputs, sources[i], previous, h);
		// Neighbouring months share their border point: January runs from 0 to 744, February from
		// 744 to 1416. So no interval is lost or counted twice.
		previous = h;
	}
	return months;
}


QVector<double> annualEnergyRequirement(const RZ::WendoraModel & model, const RZ::OutputManager & outputs,
										bool perFloorArea)
{
	// The order of the kinds fixes the order of the returned values.
	const int kinds[] = {RZ::OutputManager::Heating, RZ::OutputManager::Cooling, RZ::OutputManager::SupplyAirCooling};
	QVector<double> values(3, 0.0);
	size_t end = firstYearIntervals(outputs.m_timePoints.size());
	double f = energyFactor(model, perFloorArea);
	// Only the size counts here: fabs() returns a total of -40 as 40, whatever sign the record
	// uses for the flow.
	for (int i = 0; i < 3; ++i)
		values[i] = std::fabs(f*sourceEnergy(model, outputs, {EnergySource::RoomEnergy, kinds[i]}, 0, end));
	return values;
}
