/*
 * Walks a project from the room itself through its components, in their order, to the controls,
 * loads and ventilation, and stops at the first value that breaks a bound. The check functions
 * create an Element named after the part in hand and pass values to its range and schedule
 * methods, which return quietly or end in refuse, the one place that throws. The room and the
 * database are only read. A database id that finds no item is passed over here.
 */
#include "RZ_ProjectCheck.h"

#include <cmath>
#include <string>
#include <vector>

#include <QString>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

#include "RZ_ConstructionType.h"
#include "RZ_Database.h"
#include "RZ_Material.h"
#include "RZ_Room.h"
#include "RZ_ShadingType.h"
#include "RZ_WindowType.h"

namespace RZ {

namespace {

const char * const FUNC_ID = "[RZ::checkProject]";

/*! Checks the values of one element of the project; the first value out of bounds throws with the element's name. */
class Element {
public:
	explicit Element(const std::string & name) : m_name(name) {}

	/*! min <= value <= max (with minOpen: min < value). */
	void range(const char * quantity, double value, double min, double max, const char * unit = "",
			   bool minOpen = false) const
	{
		// With minOpen the lower bound itself fails: a floor area of 0 is refused, while an
		// additional mass of 0, checked without it, passes. The upper bound is included in both
		// cases.
		if (std::isfinite(value) && (minOpen ? value > min : value >= min) && value <= max)
			return;
		// NaN and infinity get a message without bounds. Since refuse throws, the two messages
		// below are reached only with a finite value.
		if (!std::isfinite(value))
			refuse(ZUL::ArgString("%1 is %2.").arg(quantity).arg(nonFinite(value)).str());
		// %3 stands twice in the text, so the unit follows both the value and the upper bound; the
		// lower bound is printed without one.
		if (minOpen)
			refuse(ZUL::ArgString("%1 %2%3 must lie above %4 and at most at %5%3.").arg(quantity).arg(value).arg(unit)
				   .arg(min).arg(max).str());
		refuse(ZUL::ArgString("%1 %2%3 lies outside %4 to %5%3.").arg(quantity).arg(value).arg(unit).arg(min)
			   .arg(max).str());
	}

	/*! A schedule the run reads: all values its type needs, each within [min, max]. */
	void schedule(const char * quantity, const Schedule & s, double min, double max, const char * unit = "") const {
		// isValid comes first and supplies the reason for the message; the values are gone through
		// only once the schedule is known to be complete.
		QString problem;
		if (!s.isValid(problem))
			refuse(ZUL::ArgString("%1 schedule %2.").arg(quantity).arg(problem.toStdString()).str());
		for (const Schedule::UsedValues & part : s.usedValues())
			for (std::size_t i = 0; i < part.m_values.size(); ++i) {
				const double v = part.m_values[i];
				// Written as a test for good values, so a NaN, for which both comparisons are
				// false, would fall through to the refusal.
				if (v >= min && v <= max)
					continue;
				refuse(ZUL::ArgString("%1 schedule holds %2%3 (%4), outside %5 to %6%3.").arg(quantity).arg(v)
					   .arg(unit).arg(part.position(i)).arg(min).arg(max).str());
			}
	}

	// Must not return: range has no return after its calls, so an ordinary return there would run
	// on into the next message.
	void refuse(const std::string & message) const {
		throw ZUL::Exception(m_name + ": " + message, FUNC_ID);
	}

private:
	// Called only for values that failed isfinite, so whatever is not NaN is an infinity of either
	// sign.
	static const char * nonFinite(double v) {
		return std::isnan(v) ? "not a number" : "infinite";
	}

	std::string	m_name;
};


void checkRoom(const Room & room) {
	const Element e("Room");
	// Area and height must be above zero; the quantities below accept their lower bound. The
	// specific heat of the additional mass is checked even when that mass is 0.
	e.range("floor area", room.m_floorArea, 0, 1e5, " m2", true);
	e.range("room height", room.m_roomHeight, 0, 100, " m", true);
	e.range("additional mass", room.m_additionalMass, 0, 1e7, " kg");
	e.range("specific heat of the additional mass", room.m_additionalMassHeatCapacity, 0, 1e4, " J/(kg K)");
	e.range("albedo", room.m_albedo, 0, 1);
	e.range("initial temperature", room.m_initialTemperature, -50, 80, " C");
	e.range("initial relative humidity", room.m_initialRelativeHumidity, 0, 1);
	e.range("convective fraction of internal loads", room.m_convectiveFractionInternalLoads, 0, 1);
	e.range("convective fraction of solar loads", room.m_convectiveFractionSolarLoads, 0, 1);
	e.range("over-temperature limit", room.m_overtemperatureLimit, 0, 50, " C");
}


// The component's name goes into each message because several components can share a type. A
// shared type is checked again for each of them, and a bad one is reported under the first
// component that uses it.
void checkConstructionType(const ConstructionType & ct, const Database & db, const std::string & component) {
	for (std::size_t l = 0; l < ct.m_d.size(); ++l) {
		// Layers are counted from 1 in messages, unlike components: index 0 is reported as layer
		// 1.
		const Element layer(ZUL::ArgString("%1, construction type '%2', layer %3").arg(component)
							.arg(ct.name().toStdString()).arg(l + 1).str());
		layer.range("thickness", ct.m_d[l], 1e-4, 10, " m");
		// The id list may be shorter than the thickness list, so the index is tested before it is
		// used. The sign is tested before the cast, because a negative id would turn into a large
		// unsigned one.
		const Material * m = l < ct.m_materialIds.size() && ct.m_materialIds[l] > 0
				? db.materialById((unsigned int)ct.m_materialIds[l]) : nullptr;
		// A layer without a material found in the database has only its thickness checked, and the
		// loop goes on to the next layer.
		if (m == nullptr)
			continue;
		const Element material(ZUL::ArgString("%1, construction type '%2', material '%3'").arg(component)
							   .arg(ct.name().toStdString()).arg(m->name().toStdString()).str());
		material.range("thermal conductivity", m->m_lambda, 0.001, 1000, " W/(m K)");
		material.range("density", m->m_rho, 0, 25000, " kg/m3", true);
		material.range("specific heat capacity", m->m_cet, 0, 20000, " J/(kg K)", true);
	}
}


void checkComponent(const RoomConstruction & rc, unsigned int i, const Room & room, const Database & db) {
	// numbered as in the component table and the report (the first is 0)
	const std::string name = "Component " + std::to_string(i);
	const Element e(name);
	if (rc.m_kind < RoomConstruction::RCT_Outside || rc.m_kind > RoomConstruction::RCT_FixedTemperature)
		e.refuse(ZUL::ArgString("kind %1 is unknown.").arg(rc.m_kind).str());
	e.range("orientation", rc.m_orientation, 0, 360, " deg");
	e.range("inclination", rc.m_inclination, 0, 180, " deg");
	e.range("opaque area", rc.m_opaqueArea, 0, 1e4, " m2");
	e.range("window area", rc.m_windowArea, 0, 1e4, " m2");
	e.range("absorption coefficient", rc.m_absorptionCoefficient, 0, 1);
	e.range("inside surface resistance", rc.m_rsi, 0.01, 2, " m2K/W");
	// An inside component may hold any outside resistance, as the value is not looked at.
	if (rc.m_kind != RoomConstruction::RCT_Inside)
		e.range("outside surface resistance", rc.m_rse, 0.01, 2, " m2K/W");
	// This temperature is in kelvin, unlike those of the room: the bounds equal -50 to 100 C. When
	// a temperature file is named, the constant is not checked.
	if (rc.m_kind == RoomConstruction::RCT_FixedTemperature && rc.m_oppositeTemperatureFile.str().empty())
		e.range("opposite temperature", rc.m_oppositeTemperature, 223.15, 373.15, " K");
	if (const ConstructionType * ct = rc.m_constructionTypeId != 0 ? db.constructionById(rc.m_constructionTypeId) : nullptr)
		checkConstructionType(*ct, db, name);

	// windows belong to outside components only
	if (rc.m_kind != RoomConstruction::RCT_Outside || rc.m_windowTypeId == 0)
		return;
	// Only an outside component with a window type id gets this far, so shading type and
	// structural shading go unchecked for all others. The window area plays no part: a type
	// assigned to a window of 0 m2 is still checked.
	if (const WindowType * wt = db.windowById(rc.m_windowTypeId)) {
		const Element w(ZUL::ArgString("%1, window type '%2'").arg(name).arg(wt->name().toStdString()).str());
		w.range("U-value", wt->m_uValue, 0, 10, " W/(m2 K)", true);
		w.range("g-value", wt->m_gValue, 0, 1);
		w.range("glass fraction", wt->m_glassFraction, 0, 1, "", true);
		for (double g : wt->m_shgc.m_y)
			w.range("g-value of the angle table", g, 0, 1);
	}
	if (const ShadingType * st = rc.m_shadingTypeId != 0 ? db.shadingTypeById(rc.m_shadingTypeId) : nullptr)
		Element(ZUL::ArgString("%1, shading type '%2'").arg(name).arg(st->name().toStdString()).str())
				.range("shading factor", st->m_shadingFactor, 0, 1);
	// Structural shading belongs to the component with the same index. The list may be shorter
	// than the component list; components beyond its end have nothing to check.
	if (i < room.m_shadingControlModel.m_structuralShading.size()) {
		const StructuralShading & s = room.m_shadingControlModel.m_structuralShading[i];
		const Element ss(name + ", structural shading");
		ss.range("window height", s.m_windowHeight, 0, 100, " m");
		// Brings the overhang and both fins into one form for a single loop. The fin heights take
		// the place of the length, so a fin height out of bounds is reported as "length".
		const struct { const char * m_what; bool m_present; double m_width, m_length, m_offset, m_distance; } plates[] = {
			{ "overhang", s.m_hasOverhang, s.m_overhangWidth, s.m_overhangLength, s.m_overhangOffset, s.m_overhangDistance },
			{ "fin A", s.m_hasFinA, s.m_finAWidth, s.m_finAHeight, s.m_finAOffset, s.m_finADistance },
			{ "fin B", s.m_hasFinB, s.m_finBWidth, s.m_finBHeight, s.m_finBOffset, s.m_finBDistance },
		};
		for (const auto & p : plates) {
			// The dimensions of a plate that is switched off are ignored, whatever they hold.
			if (!p.m_present)
				continue;
			const Element plate(ZUL::ArgString("%1, structural shading, %2").arg(name).arg(p.m_what).str());
			plate.range("width", p.m_width, 0, 1000, " m");
			plate.range("length", p.m_length, 0, 1000, " m");
			plate.range("offset", p.m_offset, -1000, 1000, " m");
			plate.range("distance", p.m_distance, -1000, 1000, " m");
		}
	}
}


/*! True when a window of an outside component carries a movable shading device. */
bool hasShadedWindow(const Room & room, const Database & db) {
	// The shading type must be found in the database, not merely have an id. One such window is
	// enough.
	for (const RoomConstruction & rc : room.m_constructions)
		if (rc.m_kind == RoomConstruction::RCT_Outside && rc.m_windowArea > 0 && rc.m_windowTypeId != 0
			&& rc.m_shadingTypeId != 0 && db.shadingTypeById(rc.m_shadingTypeId) != nullptr)
			return true;
	return false;
}


/*! The controls, loads and ventilation; a schedule is checked only where the run reads it: the DIN 4108-2 modes
	put their own loads, set points and air changes in place of the user's, and a switched-off device reads none.
	A user may well keep an unfinished schedule on a page that the project does not use.
*/
void checkControlsAndLoads(const Room & room, const Database & db) {
	const DIN4108_2Assessment & din = room.m_din4108_2Assessment;
	const bool userMode = din.m_calculationMode == DIN4108_2Assessment::CM_UserDefined;
	const bool moisture = room.m_enableMoistureBalance;

	const HeatingModel & heat = room.m_heatingModel;
	const Element heating("Heating");
	heating.range("maximum power", heat.m_maxPower, 0, 1e7, " W");
	// A thermostat with a maximum power of 0 W counts as switched off, so its schedule may be
	// empty or unfinished. The power itself is checked above in every mode.
	if (userMode && heat.m_type == HeatingModel::HT_Thermostat && heat.m_maxPower > 0)
		heating.schedule("set point", heat.m_setPointSchedule, -100, 100, " C");
	const CoolingModel & cool = room.m_coolingModel;
	const Element cooling("Cooling");
	cooling.range("maximum power", cool.m_maxPower, 0, 1e7, " W");
	// The humidity set point is in percent, 0 to 100, whereas the room's initial relative humidity
	// is a fraction from 0 to 1.
	if (userMode && cool.m_type == CoolingModel::CT_SimpleAC && cool.m_maxPower > 0) {
		cooling.schedule("set point", cool.m_setPointSchedule, -100, 100, " C");
		// the humidity set point rules the dehumidification of the moisture balance
		if (moisture)
			cooling.schedule("relative humidity set point", cool.m_rhSetPointSchedule, 0, 100, " %");
	}

	// the occupants mark the occupied hours and give off moisture in every mode
	const InnerLoadsModel & loads = room.m_innerLoadsModel;
	if (userMode)
		Element("Equipment loads").schedule("equipment load", loads.m_equipmentLoadSchedule, 0, 5000, " W/m2");
	const Element occupancy("Occupancy");
	occupancy.schedule("occupancy", loads.m_occupancySchedule, 0, 1e4, " persons");
	occupancy.range("heat per person", loads.m_heatPerPerson, 0, 1000, " W");
	// Negative loads are accepted, so a schedule may also take moisture out of the room.
	if (moisture)
		Element("Moisture loads").schedule("moisture load", room.m_moistureLoadModel.m_moistureLoadSchedule, -1e6, 1e6, " g/h");

	const NaturalVentilationModel & nat = room.m_naturalVentilationModel;
	const Element natural("Natural ventilation");
	if (userMode && (nat.m_type == NaturalVentilationModel::NVT_UserControlled
					 || nat.m_type == NaturalVentilationModel::NVT_UsageTime))
		natural.schedule("air change", nat.m_airChangeSchedule, 0, 100, " 1/h");
	// Unlike the schedules, these single values are checked in every mode and for every
	// ventilation type, so each must stay within bounds even while its type is not selected.
	natural.range("base air change", nat.m_baseVentilationRate, 0, 100, " 1/h");
	natural.range("night base air change", nat.m_baseVentilationRateNight, 0, 100, " 1/h");
	natural.range("minimum room temperature of day ventilation", nat.m_dayMinRoomTemperature, -100, 100, " C");
	natural.range("temperature difference of day ventilation", nat.m_dayTemperatureDifference, -100, 100, " K");
	natural.range("set point of night ventilation", nat.m_nightSetPointTemperature, -100, 100, " C");
	natural.range("temperature difference of night ventilation", nat.m_nightTemperatureDifference, -100, 100, " K");

	const MechanicalVentilationModel & mech = room.m_mechanicalVentilationModel;
	const Element mechanical("Mechanical ventilation");
	mechanical.range("supply temperature", mech.m_supplyTemperature, -100, 100, " C");
	mechanical.range("maximum supply air flow", mech.m_maxSupplyFlowRate, 0, 1e6, " m3/h");
	mechanical.range("heat recovery efficiency", mech.m_heatRecoveryEfficiency, 0, 1);
	mechanical.range("heat recovery set point", mech.m_heatRecoverySetPoint, -100, 100, " C");
	// The two ventilation types read different schedules, a temperature or an air flow, so at most
	// one of them is checked.
	if (userMode && mech.m_type == MechanicalVentilationModel::MVT_FlowRateControlled)
		mechanical.schedule("set point", mech.m_setPointSchedule, -100, 100, " C");
	if (userMode && mech.m_type == MechanicalVentilationModel::MVT_HeatRecovery)
		mechanical.schedule("air flow", mech.m_airFlowSchedule, 0, 1e6, " m3/h");

	const ShadingControlModel & scm = room.m_shadingControlModel;
	const Element shading("Shading control");
	for (double limit : { scm.m_maxIntensityHorizontal, scm.m_maxIntensityNorth, scm.m_maxIntensityEast,
						  scm.m_maxIntensitySouth, scm.m_maxIntensityWest })
		shading.range("radiation limit", limit, 0, 1500, " W/m2");
	// the DIN 4108-2 modes control the shading themselves unless told to follow the user's control
	const bool userShading = userMode || din.m_dinShadingControlType == DIN4108_2Assessment::DSCT_UserDefined;
	const bool scheduled = scm.m_type == ShadingControlModel::SCT_Constant || scm.m_type == ShadingControlModel::SCT_Scheduled;
	// The search through the components comes last and runs only if the first two conditions hold.
	if (userShading && scheduled && hasShadedWindow(room, db))
		shading.schedule("shading", scm.m_shadingSchedule, 0, 1);

	const Element assessment("DIN 4108-2 assessment");
	assessment.range("maximum heating load", din.m_maxHeatingLoad, 0, 1e7, " W");
	assessment.range("maximum passive cooling load", din.m_passiveCoolingMaxLoad, 0, 1e7, " W");
	assessment.range("increased day ventilation", din.enhancedDayVentilationValue(), 0, 100, " 1/h");
	assessment.range("increased night ventilation", din.enhancedNightVentilationValue(), 0, 100, " 1/h");
	// In the other calculation modes any region number passes; in this one a 3, for example, is
	// refused.
	if (din.m_calculationMode == DIN4108_2Assessment::CM_DIN4108_2Assessment
		&& (din.m_summerClimateRegion < DIN4108_2Assessment::SCR_A || din.m_summerClimateRegion > DIN4108_2Assessment::SCR_C))
		assessment.refuse(ZUL::ArgString("summer climate region %1 is none of A, B and C (0, 1, 2), which decide the "
										 "reference temperature.").arg(din.m_summerClimateRegion).str());
}

} // namespace


void checkProject(const Room & room, const Database & db) {
	checkRoom(room);
	// The index serves both as the number in messages and as the key to the structural shading, so
	// it must stay the position in m_constructions.
	for (unsigned int i = 0; i < room.m_constructions.size(); ++i)
		checkComponent(room.m_constructions[i], i, room, db);
	checkControlsAndLoads(room, db);
}

} // namespace RZ
