// The calendar date of every data line of an hourly climate year, as the text readers check it.
#ifndef MTR_HourlyDateH
#define MTR_HourlyDateH

namespace MTR {

/*! Throws ZUL::Exception (function identifier functionID) unless a data line dated month, day and
	hour (1 to 24, the hour ending at that full hour, as EPW and test reference years count) is
	data line h (0-based) of an hourly year of 365 days in order: line 0 is 1 January hour 1, line
	8759 is 31 December hour 24. A month 13, an hour 25, a 29 February or lines out of order are
	refused with the line, its date and the date expected there.
*/
void checkHourlyDate(unsigned int h, double month, double day, double hour, const char * functionID);

} // namespace MTR

#endif // MTR_HourlyDateH
