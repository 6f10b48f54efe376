/*
 * Turns pasted table text into a matrix of doubles, or stops at the first fault with a translated
 * message. Lines are read one after the other into rows, with readCell() deciding what counts as a
 * number. Times given as numbers are converted together once all rows are in, and the matrix is
 * assigned last, so a failure leaves the caller's values untouched.
 */
#include "MTRGUI_ClimatePasteParser.h"

#include <vector>

#include <QStringList>

#include "ZUL_UnitVector.h"

#include "MTR_ClimateDataLoader.h"
#include "MTR_Time.h"
#include "MTR_UnitUtils.h"

#include "Ornex_Locale.h"

namespace MTRGUI {

namespace {

/*! A cell as number: the missing-value text of the table, a number in the user's locale, or
	one in the locale-independent form. */
bool readCell(const QString & cell, double & value) {
	if (cell.trimmed() == QLatin1String("---")) {
		value = MTR::ClimateDataLoader::MISSING_VALUE;
		return true;
	}
	bool ok = false;
	// The user's locale goes first, so text that both forms accept gets the reading the user
	// expects.
	value = Ornex::Locale().toDouble(cell, &ok);
	if (!ok)
		value = cell.toDouble(&ok);
	return ok;
}

} // namespace


bool ClimatePasteParser::parse(const QString & text, int column, const ZUL::Unit & timeUnit, int referenceYear,
							   ZUL::matrix<double> & values, QString & errorText)
{
	// Splitting an empty text gives one empty line, which is removed below, so such a paste
	// succeeds with no rows. Just one empty line is dropped; further blank lines count as rows.
	QStringList lines = text.split(QLatin1Char('\n'));
	if (!lines.isEmpty() && lines.back().isEmpty())
		lines.removeLast();

	std::vector<std::vector<double> > rows;
	int cellCount = -1;
	bool timesAreNumbers = false;
	bool timesAreStamps = false;
	for (const QString & line : lines) {
		// Rows are counted from 1 in the messages.
		const int k = static_cast<int>(rows.size()) + 1;
		const QStringList cells = line.split(QLatin1Char('\t'));
		// The first line sets the width that the later ones have to match.
		if (cellCount < 0)
			cellCount = cells.size();
		else if (cells.size() != cellCount) {
			errorText = tr("Row #%1 contains %2 colums, but previous row(s) contained %3.")
				.arg(k).arg(cells.size()).arg(cellCount);
			return false;
		}

		std::vector<double> row(static_cast<std::size_t>(cellCount));
		int firstNumberCell = 0;
		if (column == 0) {
			const QString & cell = cells[0];
			double t;
			if (readCell(cell, t)) {
				if (timesAreStamps) {
					errorText = tr("Time value %1 in row #%2 is a value, but previous rows had a date/time stamp.")
						.arg(cell).arg(k);
					return false;
				}
				timesAreNumbers = true;
			}
			else {
				MTR::Time stamp = MTR::Time::fromDateTimeText(cell.toStdString());
				if (!stamp.isValid()) {
					errorText = tr("Time value %1 in row #%2 is neither a number nor a value date/time stamp "
								   "(expected format is 'dd.MM.yyyy hh:mm:ss').").arg(cell).arg(k);
					return false;
				}
				// Year 21 becomes 2021; the seconds are carried over unchanged.
				if (stamp.year() < 1000)
					stamp = MTR::Time(stamp.year() + 2000, stamp.seconds());
				if (timesAreNumbers) {
					errorText = tr("Time value %1 in row #%2 is a date/time stamp, but previous rows had a number value.")
						.arg(cell).arg(k);
					return false;
				}
				timesAreStamps = true;
				t = MTR::Time(referenceYear, 0).secondsUntil(stamp);
			}
			row[0] = t;
			firstNumberCell = 1;
		}
		// Starts behind the time cell if that has been read above.
		for (int i = firstNumberCell; i < cellCount; ++i) {
			if (readCell(cells[i], row[static_cast<std::size_t>(i)]))
				continue;
			if (i == 0)
				errorText = tr("Value %1 in column 1 of row #%2 is not a valid number.").arg(cells[i]).arg(k);
			else
				errorText = tr("Value %1 in column %2 of row #%3 is not a valid number.").arg(cells[i]).arg(i + 1).arg(k);
			return false;
		}
		rows.push_back(row);
	}

	// Stamps are already in seconds; only numbers need the unit, for example 1.5 h becomes 5400 s.
	if (timesAreNumbers) {
		// all times together from the time column's unit into seconds
		ZUL::UnitVector times(rows.size(), timeUnit);
		for (std::size_t i = 0; i < rows.size(); ++i)
			times.m_data[i] = rows[i][0];
		MTR::convert(times, ZUL::Unit("s"));
		for (std::size_t i = 0; i < rows.size(); ++i)
			rows[i][0] = times.m_data[i];
	}

	// Without rows cellCount is still -1, which would turn into a huge column count when cast.
	values = ZUL::matrix<double>(rows.size(), rows.empty() ? 0 : static_cast<std::size_t>(cellCount));
	for (std::size_t i = 0; i < rows.size(); ++i)
		for (std::size_t j = 0; j < rows[i].size(); ++j)
			values(i, j) = rows[i][j];
	return true;
}

} // namespace MTRGUI
