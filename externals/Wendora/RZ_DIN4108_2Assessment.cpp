/*
 * Supplies the boundary conditions of the summer heat protection assessment and stores the user's
 * choices for it. Most of the answers depend on the residential flag, and the non-residential ones
 * often also on the hour. Hours of the year are folded into one reference year starting on a
 * Monday, from which weekday and time of day follow. Air changes are stored and returned in 1/s,
 * but the night ventilation limit is in 1/h. The XML methods carry the stored settings only, since
 * the boundary conditions are computed on request.
 */
#include "RZ_DIN4108_2Assessment.h"

#include <cmath>
#include <limits>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "RZ_Constants.h"
#include "RZ_Room.h"
#include "RZ_XMLUtils.h"

namespace RZ {

// Boundary conditions of DIN 4108-2:2013, 8.4 (simulation method)
namespace {
	const double RESIDENTIAL_BASIC_AIR_CHANGE = 0.5;			// 1/h, always
	const double NONRESIDENTIAL_SPECIFIC_AIR_FLOW = 4.0;		// m3/(h m2) floor area during usage
	const double NONRESIDENTIAL_BASIC_AIR_CHANGE_NIGHT = 0.24;	// 1/h outside usage
	const double DEFAULT_ROOM_HEIGHT = 3.0;						// m, when no room is given
	const double RESIDENTIAL_INNER_LOAD = 100.0;				// Wh/(m2 d)
	const double NONRESIDENTIAL_SPECIFIC_INNER_LOAD = 12.0;		// W/m2 during usage
	const double NONRESIDENTIAL_INNER_LOAD = 144.0;				// Wh/(m2 d)
	const int NONRESIDENTIAL_USAGE_START = 7;					// 07:00
	// Both end hours are exclusive: the last usage hour begins at 17:00, which makes 11 hours a
	// day.
	const int NONRESIDENTIAL_USAGE_END = 18;					// 18:00
	const int RESIDENTIAL_RESIDENCE_START = 5;					// 05:00
	const int RESIDENTIAL_RESIDENCE_END = 23;					// 23:00
}


// Air changes are given per hour and divided by 3600, as the members hold 1/s: 3 1/h becomes about
// 0.00083 1/s.
DIN4108_2Assessment::DIN4108_2Assessment() :
	m_active(false),
	m_calculationMode(CM_UserDefined),
	m_summerClimateRegion(SCR_B),
	m_residential(true),
	m_maxHeatingLoad(1000),
	m_enhancedDayVentilation(false),
	m_enhancedNightVentilation(false),
	m_dinShadingControlType(DSCT_Automated),
	m_passiveCooling(false),
	m_passiveCoolingMaxLoad(0),
	m_enhancedDayVentilationValue(3.0 / 3600),
	m_nightVentilationType(VT_WindowOnly),
	m_enhancedNightVentilationValue(2.0 / 3600)
{
}


DIN4108_2Assessment::VentilationType DIN4108_2Assessment::nightVentilationType() const {
	return static_cast<VentilationType>(m_nightVentilationType);
}


// A stored value must be multiplied by 3600 before it is compared with this limit. The finite
// maximum for the default case can be used in comparisons like any other limit.
double DIN4108_2Assessment::maxEnhancedNightVentilation(VentilationType t) const {
	switch (t) {
		case VT_WindowOnly:			return 2;
		case VT_CrossVentilation:	return 5;
		default:					return std::numeric_limits<double>::max();
	}
}


// The building use comes from the argument, not from m_residential, so the caller has to pass the
// matching flag.
double DIN4108_2Assessment::basicVentilationSetting(bool residential, bool usageTime, const Room* room) const {
	if (residential)
		return RESIDENTIAL_BASIC_AIR_CHANGE / 3600;
	if (!usageTime)
		return NONRESIDENTIAL_BASIC_AIR_CHANGE_NIGHT / 3600;
	// n = V_dot / V = (4 m3/(h m2) * A) / (A * h) = 4 / h   [1/h]
	double height = (room != nullptr && room->m_roomHeight > 0) ? room->m_roomHeight : DEFAULT_ROOM_HEIGHT;
	// The floor area cancels out, so only the height matters: 2.5 m gives 4 / 2.5 = 1.6 1/h, about
	// 0.00044 1/s, and the default 3 m gives 1.33 1/h.
	return NONRESIDENTIAL_SPECIFIC_AIR_FLOW / height / 3600;
}


// A residential building ignores usageHours, as its load is already a daily sum.
double DIN4108_2Assessment::innerLoads(double usageHours) const {
	if (m_residential)
		return RESIDENTIAL_INNER_LOAD;
	return NONRESIDENTIAL_SPECIFIC_INNER_LOAD * usageHours;
}


double DIN4108_2Assessment::innerLoadAtHour(int hour) const {
	if (m_residential)
		return RESIDENTIAL_INNER_LOAD / 24;
	if (!isUsageHour(hour))
		return 0;
	// Spreads the daily sum evenly over the usage hours: 144 / 11 is about 13.1 W/m2, and 11 such
	// hours add up to 144 Wh/m2 again. The numerator is a double, so the integer hour difference
	// does not truncate the result.
	return NONRESIDENTIAL_INNER_LOAD / (NONRESIDENTIAL_USAGE_END - NONRESIDENTIAL_USAGE_START);
}


double DIN4108_2Assessment::roomHeatingSetPointTemperature() const {
	return m_residential ? 20 : 21;
}


unsigned int DIN4108_2Assessment::overtemperatureHours() const {
	return m_residential ? 1200 : 500;
}


double DIN4108_2Assessment::totalUsingHours() const {
	if (m_residential)
		return HOURS_PER_YEAR;
	unsigned int hours = 0;
	// Counting through isUsageHour keeps the total in step with the hourly rule. The 365 days are
	// 52 weeks and one more Monday, thus 261 weekdays of 11 hours.
	for (int h = 0; h < static_cast<int>(HOURS_PER_YEAR); ++h)
		if (isUsageHour(h))
			++hours;
	return hours;
}


/*! Hour of the year folded into 0..8759. */
static int normalizedHour(int hour) {
	const int n = static_cast<int>(HOURS_PER_YEAR);
	// The remainder takes the sign of the dividend in C++, so a negative hour needs the correction
	// below: -1 becomes 8759, the last hour of the year.
	hour %= n;
	return hour < 0 ? hour + n : hour;
}


bool DIN4108_2Assessment::isUsageHour(int hour) const {
	if (m_residential)
		return true;
	hour = normalizedHour(hour);
	// Hour 127 is day 5, a Saturday, at 07:00 and so not a usage hour. The last day of the year,
	// day 364, is a Monday again, so a run over the year's end has two Mondays in a row.
	const int weekday = (hour / 24) % 7;	// 0 = Monday, the reference year starts on a Monday
	const int hourOfDay = hour % 24;
	return weekday < 5 && hourOfDay >= NONRESIDENTIAL_USAGE_START && hourOfDay < NONRESIDENTIAL_USAGE_END;
}


// Unlike isUsageHour, this ignores the weekday, so a non-residential building has residence hours
// at the weekend too. A residential one has none from 23:00 to 05:00, although all its hours are
// usage hours.
bool DIN4108_2Assessment::isResidenceHour(int hour) const {
	const int hourOfDay = normalizedHour(hour) % 24;
	if (m_residential)
		return hourOfDay >= RESIDENTIAL_RESIDENCE_START && hourOfDay < RESIDENTIAL_RESIDENCE_END;
	return hourOfDay >= NONRESIDENTIAL_USAGE_START && hourOfDay < NONRESIDENTIAL_USAGE_END;
}


double DIN4108_2Assessment::referenceRoomTemperature() const {
	switch (m_summerClimateRegion) {
		case SCR_A: return 25;
		case SCR_B: return 26;
		case SCR_C: return 27;
		// Takes in SCR_Other as well as -1, which readXML accepts as a region.
		default:	return 26;
	}
}


double DIN4108_2Assessment::normalRadiationLimit(double orientation) const {
	// The result of fmod keeps the sign of the orientation, so -30 is first shifted to 330 and
	// then counts as northern. Multiples of a full turn drop out: 400 is treated as 40.
	double o = std::fmod(orientation, 360.0);
	if (o < 0)
		o += 360;
	// north-east (22.5..67.5), north and north-west (292.5..337.5) facades
	const bool northern = (o <= 67.5 || o >= 292.5);
	if (m_residential)
		return northern ? 200 : 300;
	return northern ? 150 : 200;
}


// The element names must match those in readXML, which skips names it does not know; a renamed
// element would come back with its default value.
void DIN4108_2Assessment::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement(QStringLiteral("DIN4108_2Assessment"));
	XML::writeBool(writer, "Active", m_active);
	XML::writeInt(writer, "CalculationMode", m_calculationMode);
	XML::writeInt(writer, "SummerClimateRegion", m_summerClimateRegion);
	XML::writeBool(writer, "Residential", m_residential);
	XML::writeDouble(writer, "MaxHeatingLoad", m_maxHeatingLoad);
	XML::writeBool(writer, "EnhancedDayVentilation", m_enhancedDayVentilation);
	XML::writeDouble(writer, "EnhancedDayVentilationValue", m_enhancedDayVentilationValue);
	XML::writeString(writer, "EnhancedDayVentilationExplanation", m_enhancedDayVentilationExplanation);
	XML::writeBool(writer, "EnhancedNightVentilation", m_enhancedNightVentilation);
	XML::writeInt(writer, "NightVentilationType", m_nightVentilationType);
	XML::writeDouble(writer, "EnhancedNightVentilationValue", m_enhancedNightVentilationValue);
	XML::writeString(writer, "EnhancedNightVentilationExplanation", m_enhancedNightVentilationExplanation);
	XML::writeInt(writer, "ShadingControlType", m_dinShadingControlType);
	XML::writeString(writer, "ShadingExplanation", m_shadingExplanation);
	XML::writeBool(writer, "PassiveCooling", m_passiveCooling);
	XML::writeDouble(writer, "PassiveCoolingMaxLoad", m_passiveCoolingMaxLoad);
	XML::writeString(writer, "PassiveCoolingExplanation", m_passiveCoolingExplanation);
	writer.writeEndElement();
}


void DIN4108_2Assessment::readXML(QXmlStreamReader& reader) {
	// Starting from the defaults means that a setting absent from the file is reset and not kept
	// from this object.
	DIN4108_2Assessment a;
	while (reader.readNextStartElement()) {
		const QString n = reader.name().toString();
		if (n == QLatin1String("Active"))									a.m_active = XML::readBool(reader);
		else if (n == QLatin1String("CalculationMode"))						a.m_calculationMode = XML::readEnum(reader, CM_UserDefined, CM_DIN4108_2CustomClimate);
		else if (n == QLatin1String("SummerClimateRegion"))					a.m_summerClimateRegion = XML::readEnum(reader, -1, SCR_Other);
		else if (n == QLatin1String("Residential"))							a.m_residential = XML::readBool(reader);
		else if (n == QLatin1String("MaxHeatingLoad"))						a.m_maxHeatingLoad = XML::readDouble(reader);
		else if (n == QLatin1String("EnhancedDayVentilation"))				a.m_enhancedDayVentilation = XML::readBool(reader);
		else if (n == QLatin1String("EnhancedDayVentilationValue"))			a.m_enhancedDayVentilationValue = XML::readDouble(reader);
		else if (n == QLatin1String("EnhancedDayVentilationExplanation"))	a.m_enhancedDayVentilationExplanation = XML::readString(reader);
		else if (n == QLatin1String("EnhancedNightVentilation"))			a.m_enhancedNightVentilation = XML::readBool(reader);
		else if (n == QLatin1String("NightVentilationType"))				a.m_nightVentilationType = XML::readEnum(reader, VT_WindowOnly, VT_Mechanical);
		else if (n == QLatin1String("EnhancedNightVentilationValue"))		a.m_enhancedNightVentilationValue = XML::readDouble(reader);
		else if (n == QLatin1String("EnhancedNightVentilationExplanation"))	a.m_enhancedNightVentilationExplanation = XML::readString(reader);
		else if (n == QLatin1String("ShadingControlType"))					a.m_dinShadingControlType = XML::readEnum(reader, DSCT_AlwaysShaded, DSCT_UserDefined);
		else if (n == QLatin1String("ShadingExplanation"))					a.m_shadingExplanation = XML::readString(reader);
		else if (n == QLatin1String("PassiveCooling"))						a.m_passiveCooling = XML::readBool(reader);
		else if (n == QLatin1String("PassiveCoolingMaxLoad"))				a.m_passiveCoolingMaxLoad = XML::readDouble(reader);
		else if (n == QLatin1String("PassiveCoolingExplanation"))			a.m_passiveCoolingExplanation = XML::readString(reader);
		else XML::skipUnknownElement(reader);
	}
	// The loop also stops on an XML error, so this check comes before the assignment and guards
	// the current settings.
	XML::checkReader(reader, "[DIN4108_2Assessment::readXML]");
	*this = a;
}


// Floating-point values are compared exactly. Explanations and values count even while their
// option is switched off, so editing one makes the records differ.
bool DIN4108_2Assessment::operator==(const DIN4108_2Assessment& o) const {
	return m_active == o.m_active && m_calculationMode == o.m_calculationMode
			&& m_summerClimateRegion == o.m_summerClimateRegion && m_residential == o.m_residential
			&& m_maxHeatingLoad == o.m_maxHeatingLoad && m_enhancedDayVentilation == o.m_enhancedDayVentilation
			&& m_enhancedDayVentilationValue == o.m_enhancedDayVentilationValue
			&& m_enhancedDayVentilationExplanation == o.m_enhancedDayVentilationExplanation
			&& m_enhancedNightVentilation == o.m_enhancedNightVentilation
			&& m_nightVentilationType == o.m_nightVentilationType
			&& m_enhancedNightVentilationValue == o.m_enhancedNightVentilationValue
			&& m_enhancedNightVentilationExplanation == o.m_enhancedNightVentilationExplanation
			&& m_dinShadingControlType == o.m_dinShadingControlType && m_shadingExplanation == o.m_shadingExplanation
			&& m_passiveCooling == o.m_passiveCooling && m_passiveCoolingMaxLoad == o.m_passiveCoolingMaxLoad
			&& m_passiveCoolingExplanation == o.m_passiveCoolingExplanation;
}

} // namespace RZ
