/*
 * Gives the value of a schedule for an hour of the year, and checks, saves and loads the schedule.
 * The type selects which of the stored parts counts: a constant, a pair of daily cycles or a list
 * of annual values. value() tolerates incomplete data and falls back to 0 or repeats it, whereas
 * isValid() reports such data, so it should be asked before the values are relied on. usedValues()
 * tells isValid() which parts the current type reads.
 */
#include "RZ_Schedule.h"

#include <cmath>

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "ZUL_Exception.h"

#include "RZ_Constants.h"
#include "RZ_XMLUtils.h"

namespace RZ {

// Days count from 0, so 120 is 1 May and 273 is 1 October in a year of 365 days. The weekend flags
// start with Monday, which makes Saturday and Sunday the weekend. The annual values start empty.
Schedule::Schedule() :
	m_type(ST_Constant),
	m_constantValue(0),
	m_summerCycle(24, 0.0),
	m_winterCycle(24, 0.0),
	m_weekdayCycle(24, 0.0),
	m_weekendCycle(24, 0.0),
	m_weekendDays{{false, false, false, false, false, true, true}},
	m_summerStartDay(120),
	m_winterStartDay(273)
{
}


// Fills the cycles as well, so switching to a daily cycle type keeps giving the same value. The
// annual values stay empty, and that type would give 0.
Schedule::Schedule(double constantValue) :
	Schedule()
{
	m_constantValue = constantValue;
	setAllCycles(std::vector<double>(24, constantValue));
}


void Schedule::setAllCycles(const std::vector<double>& cycle) {
	m_summerCycle = cycle;
	m_winterCycle = cycle;
	m_weekdayCycle = cycle;
	m_weekendCycle = cycle;
}


/*! Value of a daily cycle at an hour of the day; missing hours give 0. */
static double cycleValue(const std::vector<double>& cycle, int hourOfDay) {
	// The cast turns a negative hour into a very large index, which then also counts as missing.
	return static_cast<size_t>(hourOfDay) < cycle.size() ? cycle[static_cast<size_t>(hourOfDay)] : 0.0;
}


// A negative hour means that the hour is derived from the time t; otherwise t is ignored. Hour
// 3000 falls on day 125, hour of day 0.
double Schedule::value(int hour, double t) const {
	// the reference year repeats (two-year runs, cyclic climate)
	hour = hour < 0 ? static_cast<int>(hourOfYear(t)) : hour % static_cast<int>(HOURS_PER_YEAR);
	const int day = hour / 24;
	const int hourOfDay = hour % 24;

	switch (m_type) {
		case ST_Constant:
			return m_constantValue;

		case ST_DailyCycleWinterSummer : {
			// summer runs from its start day up to (excluding) the winter start day, cyclically
			bool summer;
			// With start days 120 and 273, day 272 is summer and day 273 winter. With summer from
			// 300 and winter from 90, the days 350 and 10 are both summer. Equal start days leave
			// no summer at all.
			if (m_summerStartDay <= m_winterStartDay)
				summer = (day >= m_summerStartDay && day < m_winterStartDay);
			else
				summer = (day >= m_summerStartDay || day < m_winterStartDay);
			return cycleValue(summer ? m_summerCycle : m_winterCycle, hourOfDay);
		}

		case ST_DailyCycleWeekdayWeekend : {
			// day 0 (1 January) of the reference year is a Monday
			const int weekday = day % 7;
			// Day 5 is a Saturday and reads flag 5; day 7 is a Monday again and reads flag 0.
			return cycleValue(m_weekendDays[static_cast<size_t>(weekday)] ? m_weekendCycle : m_weekdayCycle, hourOfDay);
		}

		case ST_AnnualHourly :
			// Without this test the modulo below would divide by zero.
			if (m_annualValues.empty())
				return 0;
			return m_annualValues[static_cast<size_t>(hour) % m_annualValues.size()];

		default:
			return 0;
	}
}


// Hours are counted from 1 for the reader of the message: index 4 of the summer cycle becomes
// "summer cycle, hour 5". A single value needs no hour.
std::string Schedule::UsedValues::position(std::size_t i) const {
	return m_values.size() == 1 ? std::string(m_name) : std::string(m_name) + ", hour " + std::to_string(i + 1);
}


// Returns copies, each with the number of values it needs. Parts that the type does not read are
// left out, so a bad value in an unused cycle does not make the schedule invalid.
std::vector<Schedule::UsedValues> Schedule::usedValues() const {
	switch (m_type) {
		case ST_Constant:
			return { { "constant value", std::vector<double>(1, m_constantValue), 1 } };
		case ST_DailyCycleWinterSummer:
			return { { "summer cycle", m_summerCycle, 24 }, { "winter cycle", m_winterCycle, 24 } };
		case ST_DailyCycleWeekdayWeekend:
			return { { "weekday cycle", m_weekdayCycle, 24 }, { "weekend cycle", m_weekendCycle, 24 } };
		case ST_AnnualHourly:
			return { { "annual values", m_annualValues, HOURS_PER_YEAR } };
		default:
			return {};
	}
}


// The messages have no subject, so the caller has to put the name of the schedule in front. On
// success message is left untouched.
bool Schedule::isValid(QString& message) const {
	// Must come first: usedValues() returns nothing for an unknown type, and the loop below would
	// then find no fault.
	if (m_type < ST_Constant || m_type > ST_AnnualHourly) {
		message = QStringLiteral("is of the unknown type %1").arg(m_type);
		return false;
	}
	for (const UsedValues& part : usedValues()) {
		if (part.m_values.size() != part.m_neededCount) {
			// value() would wrap a short annual schedule around and read missing hours of a cycle as 0
			if (m_type == ST_AnnualHourly)
				message = QStringLiteral("holds %1 annual values, %2 are needed (one for each hour of the year)")
						.arg(part.m_values.size()).arg(part.m_neededCount);
			else
				message = QStringLiteral("holds %1 values in the %2, %3 are needed (one for each hour of the day)")
						.arg(part.m_values.size()).arg(QLatin1String(part.m_name)).arg(part.m_neededCount);
			return false;
		}
		for (size_t i = 0; i < part.m_values.size(); ++i) {
			const double v = part.m_values[i];
			if (std::isfinite(v))
				continue;
			message = QStringLiteral("holds a value that is %1 (%2)")
					.arg(std::isnan(v) ? QStringLiteral("not a number") : QStringLiteral("infinite"),
						 QString::fromStdString(part.position(i)));
			return false;
		}
	}
	// The start days matter to this type alone; other types pass with any start day.
	if (m_type == ST_DailyCycleWinterSummer) {
		const struct { const char* m_season; int m_day; } starts[] = { { "summer", m_summerStartDay }, { "winter", m_winterStartDay } };
		for (const auto& s : starts)
			if (s.m_day < 0 || s.m_day > 364) {
				message = QStringLiteral("starts the %1 on day %2, outside 0 to 364").arg(QLatin1String(s.m_season)).arg(s.m_day);
				return false;
			}
	}
	return true;
}


// Writes all parts whatever the type, so cycles of a type not in use are still there after
// loading. The caller chooses the element name.
void Schedule::writeXML(QXmlStreamWriter& writer, const QString& name) const {
	writer.writeStartElement(name);
	XML::writeInt(writer, "Type", m_type);
	XML::writeDouble(writer, "ConstantValue", m_constantValue);
	XML::writeVector(writer, "SummerCycle", m_summerCycle);
	XML::writeVector(writer, "WinterCycle", m_winterCycle);
	XML::writeVector(writer, "WeekdayCycle", m_weekdayCycle);
	XML::writeVector(writer, "WeekendCycle", m_weekendCycle);
	// One digit per day from Monday on; the default weekend gives "0000011".
	QString days;
	for (bool b : m_weekendDays)
		days += b ? QLatin1Char('1') : QLatin1Char('0');
	XML::writeString(writer, "WeekendDays", days);
	XML::writeInt(writer, "SummerStartDay", m_summerStartDay);
	XML::writeInt(writer, "WinterStartDay", m_winterStartDay);
	XML::writeVector(writer, "AnnualValues", m_annualValues);
	writer.writeEndElement();
}


void Schedule::readXML(QXmlStreamReader& reader) {
	const char* const FUNC_ID = "[Schedule::readXML]";
	// Reading into a default schedule gives absent elements their defaults and leaves this object
	// unchanged when the exception below is thrown.
	Schedule s;
	while (reader.readNextStartElement()) {
		const QString n = reader.name().toString();
		if (n == QLatin1String("Type"))					s.m_type = XML::readEnum(reader, ST_Constant, ST_AnnualHourly);
		else if (n == QLatin1String("ConstantValue"))	s.m_constantValue = XML::readDouble(reader);
		else if (n == QLatin1String("SummerCycle"))		s.m_summerCycle = XML::readVector(reader, 24);
		else if (n == QLatin1String("WinterCycle"))		s.m_winterCycle = XML::readVector(reader, 24);
		else if (n == QLatin1String("WeekdayCycle"))	s.m_weekdayCycle = XML::readVector(reader, 24);
		else if (n == QLatin1String("WeekendCycle"))	s.m_weekendCycle = XML::readVector(reader, 24);
		else if (n == QLatin1String("WeekendDays")) {
			// Taken before the text is read, because the reader then moves on and could report a
			// later line.
			const qint64 line = reader.lineNumber();
			const QString days = XML::readString(reader).trimmed();
			// Seven characters of which seven are 0 or 1 leave no room for another character.
			// Blanks around the digits are trimmed beforehand.
			if (days.size() != 7 || days.count(QLatin1Char('0')) + days.count(QLatin1Char('1')) != 7)
				throw ZUL::Exception(QStringLiteral("Malformed weekend days '%1', expected 7 digits 0/1 "
													"(element 'WeekendDays' at line %2).").arg(days).arg(line).toStdString(), FUNC_ID);
			for (int i = 0; i < 7; ++i)
				s.m_weekendDays[static_cast<size_t>(i)] = days[i] == QLatin1Char('1');
		}
		else if (n == QLatin1String("SummerStartDay"))	s.m_summerStartDay = XML::readEnum(reader, 0, 364);
		else if (n == QLatin1String("WinterStartDay"))	s.m_winterStartDay = XML::readEnum(reader, 0, 364);
		else if (n == QLatin1String("AnnualValues"))	s.m_annualValues = XML::readVector(reader);
		else XML::skipUnknownElement(reader);
	}
	XML::checkReader(reader, FUNC_ID);
	*this = s;
}


// Parts the type does not use count too: two constant schedules of equal value differ if their
// summer cycles do.
bool Schedule::operator==(const Schedule& other) const {
	return m_type == other.m_type && m_constantValue == other.m_constantValue
			&& m_summerCycle == other.m_summerCycle && m_winterCycle == other.m_winterCycle
			&& m_weekdayCycle == other.m_weekdayCycle && m_weekendCycle == other.m_weekendCycle
			&& m_weekendDays == other.m_weekendDays && m_summerStartDay == other.m_summerStartDay
			&& m_winterStartDay == other.m_winterStartDay && m_annualValues == other.m_annualValues;
}

} // namespace RZ
