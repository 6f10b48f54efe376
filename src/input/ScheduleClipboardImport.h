/*	Reads the annual hourly values of a schedule from text copied to the clipboard.  */
#ifndef ScheduleClipboardImportH
#define ScheduleClipboardImportH

#include <QCoreApplication>
#include <QString>

#include <vector>

/*! Turns pasted text into the 8760 hourly values of a year, or into an error message.
	Numbers are separated by any white space; a comma reads as a decimal point (21,5 = 21.5), so it
	cannot separate columns. Every number must be finite and every value lie within the allowed range;
	otherwise the whole text is refused, so a schedule never takes a partly read year.
*/
class ScheduleClipboardImport {
	Q_DECLARE_TR_FUNCTIONS(ScheduleClipboardImport)
public:
	enum TimeUnit {
		Days,
		Hours
	};

	/*! Outcome of an import: 8760 values, or the message that says why the text was refused. */
	struct Result {
		bool				m_ok = false;
		std::vector<double>	m_values;
		QString				m_error;
	};

	/*! Pairs of time point (days or hours since 1 January 00:00) and value. The value of a pair holds
		from the hour of its time point (truncated) up to the hour before the next pair's hour; the first
		value also covers the hours before its time point, the last one the rest of the year. Of several
		pairs in one hour the last counts; time points at or beyond the end of the year close it.
		Refused: no complete first pair, a number missing its partner, anything that is not a finite
		number, a time point not after its predecessor, a value outside minVal..maxVal.
	*/
	static Result importPairs(const QString& text, TimeUnit unit, double minVal, double maxVal);

	/*! The first 8760 numbers are the values of the hours 0..8759; text after them is not read.
		Refused: fewer than 8760 numbers, a non-number or non-finite number among them, a value outside
		minVal..maxVal.
	*/
	static Result importHourlyValues(const QString& text, double minVal, double maxVal);

	/*! "No data on clipboard" */
	static QString noDataText();
};

#endif // ScheduleClipboardImportH
