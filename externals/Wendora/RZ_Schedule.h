/*	Course of one quantity over the reference year: constant, seasonal or weekly daily cycles, hourly.  */
#ifndef RZ_ScheduleH
#define RZ_ScheduleH

#include <array>
#include <string>
#include <vector>

class QXmlStreamReader;
class QXmlStreamWriter;
class QString;

namespace RZ {

/*! A schedule of one quantity (unit is the quantity's own, e.g. degC, W/m2, 1/h).
	The reference year has 8760 hours and starts on a Monday (day 0 = 1 January = Monday).
*/
class Schedule {
public:
	enum ScheduleType {
		ST_Constant = 0,
		ST_DailyCycleWinterSummer = 1,
		ST_DailyCycleWeekdayWeekend = 2,
		ST_AnnualHourly = 3
	};

	/*! Constant schedule with value 0, all cycles 24 zeros, Saturday/Sunday weekend,
		summer from day 120 (1 May) to day 273 (1 October), empty annual values.
	*/
	Schedule();
	/*! Constant schedule with the given value; cycles filled with the same value. */
	explicit Schedule(double constantValue);

	/*! Value at hour of the year 'hour' (0..8759, taken cyclically) and time t in s of the run.
		The hour decides the value; t is used only when hour is negative (hour = floor(t/3600)).
		- constant: m_constantValue
		- winter/summer: summer cycle on days [m_summerStartDay, m_winterStartDay) (cyclic), else winter
		- weekday/weekend: weekend cycle on days whose weekday (day % 7, 0 = Monday) is flagged
		- annual: m_annualValues[hour % size]; 0 when empty
		A cycle with fewer than 24 values gives 0 for the missing hours; an unknown type gives 0.
		Such schedules are refused by isValid() before a model is built from them.
	*/
	double value(int hour, double t) const;

	/*! Sets the four daily cycles to the same 24 values. */
	void setAllCycles(const std::vector<double>& cycle);

	/*! The values a schedule of one type reads: its constant value, its two daily cycles or its annual values. */
	struct UsedValues {
		/*! "constant value", "summer cycle", "winter cycle", "weekday cycle", "weekend cycle" or "annual values". */
		const char*			m_name;
		std::vector<double>	m_values;
		/*! How many values the type needs: 1, 24 or 8760. */
		unsigned int		m_neededCount;

		/*! Where value i stands, for messages: "constant value" or "weekday cycle, hour 6" (hours count from 1). */
		std::string position(std::size_t i) const;
	};
	/*! The values the schedule's type reads; empty for an unknown type. */
	std::vector<UsedValues> usedValues() const;

	/*! True when the schedule holds what its type needs: a known type, the needed number of values
		(24 in each daily cycle, 8760 annual values), only finite values, season start days within 0..364.
		Otherwise message says what is wrong, worded to follow "<quantity> schedule ", for example
		"holds 0 annual values, 8760 are needed (one for each hour of the year)".
		The values of the other types are not looked at (a schedule keeps them for a change of type).
	*/
	bool isValid(QString& message) const;

	/*! Writes the schedule as element 'name'. */
	void writeXML(QXmlStreamWriter& writer, const QString& name) const;
	/*! Reads the schedule from the current start element (its name is the caller's); throws
		ZUL::Exception with element and line on malformed content.
	*/
	void readXML(QXmlStreamReader& reader);

	bool operator==(const Schedule& other) const;
	bool operator!=(const Schedule& other) const { return !(*this == other); }

	/*! ScheduleType. */
	int							m_type;
	/*! Value of type 0. */
	double						m_constantValue;
	/*! 24 values each, index 0 = 00:00-01:00. */
	std::vector<double>			m_summerCycle;
	std::vector<double>			m_winterCycle;
	std::vector<double>			m_weekdayCycle;
	std::vector<double>			m_weekendCycle;
	/*! Index 0 = Monday; true = the day follows the weekend cycle. */
	std::array<bool,7>			m_weekendDays;
	/*! First day of the summer season (0..364). */
	int							m_summerStartDay;
	/*! First day of the winter season (0..364). */
	int							m_winterStartDay;
	/*! Hourly values, complete at 8760. */
	std::vector<double>			m_annualValues;
};

} // namespace RZ

#endif // RZ_ScheduleH
