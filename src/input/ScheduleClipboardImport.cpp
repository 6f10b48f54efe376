#include "ScheduleClipboardImport.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const int HOURS_PER_YEAR = 8760;

/*! The white-space separated words of the text, commas read as decimal points. */
QStringList numberWords(QString text) {
	text.replace(',', '.');
	return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

/*! A word as a finite number; false for anything else (text, "nan", "inf", overflow). */
bool readNumber(const QString& word, double& value) {
	bool ok = false;
	value = QLocale::c().toDouble(word, &ok);
	return ok && std::isfinite(value);
}

/*! Hour of the year in which a time point falls, truncated toward zero and clamped to 0..8760
	(before the conversion, so that huge time points stay defined).
*/
int hourOfTimePoint(double t, ScheduleClipboardImport::TimeUnit unit) {
	const double hours = unit == ScheduleClipboardImport::Days ? t * 24 : t;
	if (hours <= 0)
		return 0;
	if (hours >= HOURS_PER_YEAR)
		return HOURS_PER_YEAR;
	return static_cast<int>(hours);
}

bool inRange(double value, double minVal, double maxVal) {
	return value >= minVal && value <= maxVal;
}

} // namespace


QString ScheduleClipboardImport::noDataText() {
	return tr("No data on clipboard");
}


ScheduleClipboardImport::Result ScheduleClipboardImport::importPairs(const QString& text, TimeUnit unit,
	double minVal, double maxVal)
{
	Result result;
	const QString formatError = tr("Invalid format, expected table with two columns of numbers, separated by white-space character(s).");
	const QStringList words = numberWords(text);
	if (words.size() < 2 || words.size() % 2 != 0) {
		result.m_error = formatError;
		return result;
	}

	std::vector<double> times;
	std::vector<double> values;
	for (int i = 0; i < words.size(); i += 2) {
		double t, v;
		if (!readNumber(words[i], t) || !readNumber(words[i + 1], v)) {
			result.m_error = formatError;
			return result;
		}
		if (!times.empty() && !(t > times.back())) {
			result.m_error = formatError;
			return result;
		}
		if (!inRange(v, minVal, maxVal)) {
			result.m_error = tr("The value %L1 lies outside the allowed range %L2 to %L3.").arg(v).arg(minVal).arg(maxVal);
			return result;
		}
		times.push_back(t);
		values.push_back(v);
	}

	// a step function: each value holds from its hour up to the next pair's hour
	result.m_values.assign(HOURS_PER_YEAR, 0.0);
	int p = 0;
	bool valueRead = false;
	double previous = 0;
	for (size_t i = 0; i < times.size() && p < HOURS_PER_YEAR; ++i) {
		const int hour = hourOfTimePoint(times[i], unit);
		for (; p < hour; ++p)
			result.m_values[p] = previous;
		// the first value also covers the hours before its time point
		if (!valueRead)
			std::fill(result.m_values.begin(), result.m_values.begin() + p, values[i]);
		valueRead = true;
		previous = values[i];
	}
	std::fill(result.m_values.begin() + p, result.m_values.end(), previous);
	result.m_ok = true;
	return result;
}


ScheduleClipboardImport::Result ScheduleClipboardImport::importHourlyValues(const QString& text,
	double minVal, double maxVal)
{
	Result result;
	const QStringList words = numberWords(text);
	if (words.size() < HOURS_PER_YEAR) {
		result.m_error = tr("Invalid format, expected 8760 hourly values.");
		return result;
	}
	std::vector<double> values(HOURS_PER_YEAR);
	for (int i = 0; i < HOURS_PER_YEAR; ++i) {
		if (!readNumber(words[i], values[i])) {
			result.m_error = tr("Invalid format, expected 8760 hourly values.");
			return result;
		}
		if (!inRange(values[i], minVal, maxVal)) {
			result.m_error = tr("The value %L1 lies outside the allowed range %L2 to %L3.").arg(values[i]).arg(minVal).arg(maxVal);
			return result;
		}
	}
	result.m_values.swap(values);
	result.m_ok = true;
	return result;
}
