// Calendar operations on time points of a 365-day year: calendar construction, date/time texts
// and formatted time stamps as found in climate files.
#ifndef MTR_TimeH
#define MTR_TimeH

#include <string>

#include "ZUL_Time.h"

namespace MTR {

/*! A time point (year, seconds within a 365-day year of 31536000 s, months of
	31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 days) with calendar operations.
	The year INVALID_YEAR marks an invalid time.
*/
class Time : public ZUL::Time {
public:
	/*! Positions (0-based characters) of the date/time fields in a pattern; -1 when absent. */
	struct FieldPositions {
		int yyyy = -1;
		int yy = -1;
		int MM = -1;
		int dd = -1;
		int hh = -1;
		int mm = -1;
		int ss = -1;
	};

	static const int INVALID_YEAR = -1000000;

	/*! The invalid time (0 seconds). */
	Time();
	/*! Year and seconds within the year (negative seconds borrow whole years). */
	Time(int year, double seconds);
	/*! As set(), but an invalid value makes the time invalid instead of throwing.
		month and day are 0-based, seconds are those of the day. */
	Time(int year, int month, int day, double seconds);

	/*! Sets the time from calendar values (month and day 0-based, seconds of the day).
		Throws ZUL::Exception "Invalid month", "Invalid day" or "Invalid seconds". */
	void set(int year, int month, int day, double seconds);

	bool isValid() const;

	int year() const;
	double seconds() const;

	/*! (other year - year) * 31536000 + other seconds - seconds. */
	double secondsUntil(const Time & other) const;

	/*! "dd.MM.yyyy" with sep in place of '.', a blank and toTimeOfDayString(); the year has four
		digits (zero-filled) and seconds of a year or more roll into the following years:
		(2007, 3600) gives "01.01.2007  1:00:00". The empty text for an invalid time and where
		toDateTimeString() gives none. */
	std::string toDateTimeText(char sep) const;

	/*! Reads "dd.MM.yyyy hh:mm:ss"; the invalid time when the text cannot be read or is out of range. */
	static Time fromDateTimeText(const std::string & text);

	/*! Finds the fields yyyy, yy, MM, dd, hh, mm, ss in a pattern such as "yyyy-MM-dd hh:mm".
		A pattern holding both yyyy and yy, or an empty pattern, gives no fields at all. */
	static FieldPositions analyzeFormat(const std::string & pattern);

	/*! Reads a time stamp with the field positions of analyzeFormat(); with leapDay set, months
		after February get one more day. The invalid time when the text does not fit. */
	static Time fromFormattedText(const std::string & text, const FieldPositions & pos, bool leapDay);
};

} // namespace MTR

#endif // MTR_TimeH
