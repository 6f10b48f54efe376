/*
 * Feeds clipboard texts to the schedule import and compares the outcome with a whole year of 8760
 * hourly values or with an exact error message. The data function lists the texts with their
 * format, allowed range and expected result; the test function picks the import call by format and
 * checks error, success flag and values in that order. Expected years are built by year() from
 * spans of hours and by rampYear() from the same k % 50 pattern that ramp() writes as text.
 */
#include "GuiTest_Main.h"

#include "ScheduleClipboardImport.h"

namespace {

const int HOURS = 8760;

// The test's own choice of import call, kept as int in the data table: Hourly leads to
// importHourlyValues(), the other two to importPairs() with the time unit of the same name.
enum Format {
	Days,
	Hours,
	Hourly
};

const QString FORMAT_ERROR =
	"Invalid format, expected table with two columns of numbers, separated by white-space character(s).";
const QString HOURLY_ERROR = "Invalid format, expected 8760 hourly values.";

/*! A year given as spans "first-last:value;..." of hours. */
QVector<double> year(const QString& spans) {
	// Hours that no span covers stay NaN, which equals nothing, so a gap in the spans fails the
	// comparison instead of passing unnoticed.
	QVector<double> values(HOURS, std::nan(""));
	for (const QString& span : spans.split(';')) {
		// The colon is split off first, so a minus sign in the value does not disturb the split of
		// the hours: "10-19:-1000000" gives 10, 19 and -1000000. Both ends of a span are included.
		const QStringList parts = span.split(':');
		const QStringList hours = parts[0].split('-');
		for (int h = hours[0].toInt(); h <= hours[1].toInt(); ++h)
			values[h] = parts[1].toDouble();
	}
	return values;
}

/*! n numbers k % 50 for k = 0, 1, ... */
QString ramp(int n, const QString& separator = "\n") {
	QStringList numbers;
	for (int k = 0; k < n; ++k)
		numbers << QString::number(k % 50);
	return numbers.join(separator);
}

/*! The year of ramp(8760), or of first value + ramp(8759). */
QVector<double> rampYear() {
	QVector<double> values(HOURS);
	for (int h = 0; h < HOURS; ++h)
		values[h] = h % 50;
	return values;
}

// Shifts the ramp by one hour: hour 0 holds firstValue, hour h holds (h - 1) % 50, and the last
// number drops out to keep 8760 values.
QVector<double> rampYear(double firstValue) {
	QVector<double> values = rampYear();
	values.prepend(firstValue);
	values.removeLast();
	return values;
}

} // namespace

class ScheduleClipboardImportTest : public QObject {
	Q_OBJECT
private slots:
	void importsOrRefuses_data();
	void importsOrRefuses();
};


void ScheduleClipboardImportTest::importsOrRefuses_data() {
	QTest::addColumn<QString>("text");
	QTest::addColumn<int>("format");
	QTest::addColumn<double>("minVal");
	QTest::addColumn<double>("maxVal");
	QTest::addColumn<QVector<double>>("expected");
	QTest::addColumn<QString>("error");

	// Placeholder for rows that expect an error; the test returns before it would read it.
	const QVector<double> refused;
	// pairs as a step function, extended backwards from the first and forwards from the last pair
	QTest::newRow("days") << "0 20\n0.25 22\n0.75 20" << int(Days) << 0.0 << 100.0
		<< year("0-5:20;6-17:22;18-8759:20") << QString();
	// The first pair stands at hour 12 but also fills hours 0 to 11; its value then runs up to
	// hour 23.
	QTest::newRow("hours, first value backwards") << "12 5\n24 7" << int(Hours) << 0.0 << 100.0
		<< year("0-23:5;24-8759:7") << QString();
	QTest::newRow("single pair, days") << "100 3" << int(Days) << 0.0 << 100.0 << year("0-8759:3") << QString();
	QTest::newRow("single pair, hours") << "100 3" << int(Hours) << 0.0 << 100.0 << year("0-8759:3") << QString();
	QTest::newRow("decimal comma") << "0 1,5" << int(Days) << 0.0 << 100.0 << year("0-8759:1.5") << QString();
	// Read as the single pair 0.5 and 1.6, which fills the year. With the comma as separator it
	// would be two pairs with the values 5 and 6.
	QTest::newRow("comma is no column separator") << "0,5\n1,6" << int(Days) << 0.0 << 100.0
		<< year("0-8759:1.6") << QString();
	// 0.04166 d is 0.99984 h and falls into hour 0, where 2 replaces 1; 0.0417 d is 1.0008 h and
	// starts hour 1.
	QTest::newRow("truncated to the hour, last of an hour counts") << "0 1\n0.04166 2\n0.0417 3" << int(Days)
		<< 0.0 << 100.0 << year("0-0:2;1-8759:3") << QString();
	QTest::newRow("tabs and blanks") << "0\t1\r\n  6 \t 2 \n" << int(Hours) << 0.0 << 100.0
		<< year("0-5:1;6-8759:2") << QString();
	QTest::newRow("negative time point") << "-5 1\n2 3" << int(Hours) << 0.0 << 100.0
		<< year("0-1:1;2-8759:3") << QString();
	// Day 365 is hour 8760, one past the last index 8759, so the pairs from there on set nothing.
	QTest::newRow("end of year closes it") << "0 1\n365 2\n366 3" << int(Days) << 0.0 << 100.0
		<< year("0-8759:1") << QString();
	// 1e300 is finite and therefore a valid time point, though far beyond any hour index. It sets
	// no hour here, while as the first pair below it still fills the year backwards.
	QTest::newRow("huge time point") << "0 1\n1e300 2" << int(Hours) << 0.0 << 100.0 << year("0-8759:1") << QString();
	QTest::newRow("huge first time point") << "1e300 4" << int(Days) << 0.0 << 100.0 << year("0-8759:4") << QString();
	// The lower limit is widened to -2e6 so that the range check lets the value through and the
	// test sees how it is treated as data.
	QTest::newRow("-1000000 is a value like any other") << "0 5\n10 -1000000\n20 7" << int(Hours) << -2e6 << 100.0
		<< year("0-9:5;10-19:-1000000;20-8759:7") << QString();
	QTest::newRow("-1000000 as first value") << "5 -1000000\n10 7" << int(Hours) << -2e6 << 100.0
		<< year("0-9:-1000000;10-8759:7") << QString();

	QTest::newRow("column titles") << "time value\n0 1" << int(Days) << 0.0 << 100.0 << refused << FORMAT_ERROR;
	QTest::newRow("only blanks") << " \n\t" << int(Hours) << 0.0 << 100.0 << refused << FORMAT_ERROR;
	QTest::newRow("unpaired last number") << "0 1\n5" << int(Hours) << 0.0 << 100.0 << refused << FORMAT_ERROR;
	QTest::newRow("text after good pairs") << "0 1\n5 2\nend" << int(Hours) << 0.0 << 100.0 << refused << FORMAT_ERROR;
	QTest::newRow("inf value") << "0 inf" << int(Hours) << 0.0 << 100.0 << refused << FORMAT_ERROR;
	QTest::newRow("inf time") << "0 1\ninf 2" << int(Hours) << 0.0 << 100.0 << refused << FORMAT_ERROR;
	QTest::newRow("nan value") << "0 nan" << int(Days) << 0.0 << 100.0 << refused << FORMAT_ERROR;
	QTest::newRow("nan time") << "nan 1" << int(Days) << 0.0 << 100.0 << refused << FORMAT_ERROR;
	// 1e400 exceeds the range of a double, so it is refused as a bad number and not as a value
	// outside the limits.
	QTest::newRow("overflowing number") << "0 1e400" << int(Days) << 0.0 << 100.0 << refused << FORMAT_ERROR;
	// Time points must rise strictly: going back from 5 to 3 is refused, and so is the repeated 0
	// in the next row.
	QTest::newRow("time goes backwards") << "0 1\n5 2\n3 3" << int(Hours) << 0.0 << 100.0 << refused << FORMAT_ERROR;
	QTest::newRow("time repeated") << "0 1\n0 2" << int(Days) << 0.0 << 100.0 << refused << FORMAT_ERROR;
	QTest::newRow("value above range") << "0 1\n5 200" << int(Hours) << 0.0 << 100.0 << refused
		<< "The value 200 lies outside the allowed range 0 to 100.";
	QTest::newRow("value below range") << "0 -0.5" << int(Days) << 0.0 << 100.0 << refused
		<< "The value -0.5 lies outside the allowed range 0 to 100.";

	QTest::newRow("8760 values") << ramp(HOURS) << int(Hourly) << 0.0 << 100.0 << rampYear() << QString();
	QTest::newRow("8760 values in one line") << ramp(HOURS, " ") << int(Hourly) << 0.0 << 100.0 << rampYear() << QString();
	// Reading ends with the 8760th number, so neither the extra number nor the word behind it
	// matters. In the row "text among the values" the word comes before that point and is refused.
	QTest::newRow("8761 values use the first 8760") << ramp(HOURS + 1) + "\nrest" << int(Hourly) << 0.0 << 100.0
		<< rampYear() << QString();
	QTest::newRow("8759 values") << ramp(HOURS - 1) << int(Hourly) << 0.0 << 100.0 << refused << HOURLY_ERROR;
	QTest::newRow("text among the values") << "x\n" + ramp(HOURS) << int(Hourly) << 0.0 << 100.0 << refused << HOURLY_ERROR;
	// With the nan there are 8760 entries, so the count is right and the nan alone causes the
	// refusal. The 1e300 of the next row is a finite number and gets the range message instead.
	QTest::newRow("nan among the values") << ramp(HOURS - 1) + "\nnan" << int(Hourly) << 0.0 << 100.0 << refused << HOURLY_ERROR;
	QTest::newRow("hourly value out of range") << ramp(HOURS - 1) + "\n1e300" << int(Hourly) << 0.0 << 100.0 << refused
		<< "The value 1e+300 lies outside the allowed range 0 to 100.";
	QTest::newRow("hourly -1000000") << "-1000000\n" + ramp(HOURS - 1) << int(Hourly) << -1e7 << 100.0
		<< rampYear(-1000000) << QString();
}


void ScheduleClipboardImportTest::importsOrRefuses() {
	QFETCH(QString, text);
	QFETCH(int, format);
	QFETCH(double, minVal);
	QFETCH(double, maxVal);
	QFETCH(QVector<double>, expected);
	QFETCH(QString, error);

	ScheduleClipboardImport::Result result;
	if (format == Hourly)
		result = ScheduleClipboardImport::importHourlyValues(text, minVal, maxVal);
	else
		result = ScheduleClipboardImport::importPairs(text, format == Days ? ScheduleClipboardImport::Days :
			ScheduleClipboardImport::Hours, minVal, maxVal);

	QCOMPARE(result.m_error, error);
	QCOMPARE(result.m_ok, error.isEmpty());
	if (!result.m_ok) {
		// A refused text gives back no partly filled year.
		QVERIFY(result.m_values.empty());
		return;
	}
	QCOMPARE(int(result.m_values.size()), HOURS);
	// Values are compared exactly, and the first differing hour is reported with both numbers. The
	// size was checked before, so the index stays inside.
	for (int h = 0; h < HOURS; ++h) {
		if (result.m_values[size_t(h)] != expected[h])
			QFAIL(qPrintable(QString("hour %1: %2 instead of %3").arg(h).arg(result.m_values[size_t(h)]).arg(expected[h])));
	}
}

GUITEST_MAIN(ScheduleClipboardImportTest)
#include "ScheduleClipboardImportTest.moc"
