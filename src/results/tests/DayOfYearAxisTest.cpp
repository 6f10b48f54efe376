// Day-of-year time axis: month index, ticks by visible span (also left of and beyond the year) and the calendar
// labels placed under them.
#include <QtTest>

#include "GuiTest_Main.h"

#include <QFontMetrics>

#include <qwt_scale_div.h>

#include "DayOfYearCalendar.h"
#include "QwtDateTimeScaleDraw.h"
#include "QwtDateTimeScaleEngine.h"

typedef QList<double> Ticks;

namespace {

// Days first, first + step, ... up to last.
Ticks days(double first, double last, double step = 1) {
	Ticks t;
	for (double d = first; d <= last + 1e-9; d += step)
		t.append(d);
	return t;
}

// A scale draw over [x1, x2] mapped onto 0 .. lengthPx pixels, with the engine's ticks.
void setupDraw(QwtDateTimeScaleDraw & draw, double x1, double x2, double lengthPx) {
	QwtDateTimeScaleEngine engine;
	draw.setScaleDiv(engine.divideScale(x1, x2, 10, 5));
	draw.move(0, 0);
	draw.setLength(lengthPx);
}

QStringList texts(const QVector<QwtDateTimeScaleDraw::Label> & labels) {
	QStringList t;
	for (const QwtDateTimeScaleDraw::Label & l : labels)
		t << l.m_text;
	return t;
}

} // namespace

class DayOfYearAxisTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
	void monthIndexOfDay_data();
	void monthIndexOfDay();
	void divideScale_data();
	void divideScale();
	void monthLabelsOfTheYear();
	void firstMonthNameOnItsEnd();
	void monthNamesForWidths();
	void weekNumbersWhenThereIsRoom();
	void weekLabels();
	void dayLabels();
	void noLabelsLeftOfTheYear();
};


void DayOfYearAxisTest::monthIndexOfDay_data() {
	QTest::addColumn<unsigned int>("day");
	QTest::addColumn<unsigned int>("month");
	QTest::newRow("0") << 0u << 0u;
	QTest::newRow("31") << 31u << 0u;
	QTest::newRow("32") << 32u << 1u;
	QTest::newRow("59") << 59u << 1u;
	QTest::newRow("60") << 60u << 2u;
	QTest::newRow("365") << 365u << 11u;
	QTest::newRow("366") << 366u << 12u;
}

void DayOfYearAxisTest::monthIndexOfDay() {
	QFETCH(unsigned int, day);
	QFETCH(unsigned int, month);
	QCOMPARE(::monthIndexOfDay(day), month);
}


void DayOfYearAxisTest::divideScale_data() {
	QTest::addColumn<double>("x1");
	QTest::addColumn<double>("x2");
	QTest::addColumn<Ticks>("major");
	QTest::addColumn<Ticks>("minor");

	const Ticks monthEnds = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
	QTest::newRow("year 0..365") << 0.0 << 365.0 << (Ticks{0} + monthEnds) << days(0, 357, 7);
	QTest::newRow("1..365: no tick at 0") << 1.0 << 365.0 << monthEnds << days(7, 364, 7);
	QTest::newRow("100..130: week view") << 100.0 << 130.0 << Ticks{105, 112, 119, 126} << days(100, 130);
	QTest::newRow("10.25..12.75: day view") << 10.25 << 12.75 << Ticks{11, 12} << days(10.25, 12.75, 1/24.0);
	QTest::newRow("reversed bounds") << 130.0 << 100.0 << Ticks{105, 112, 119, 126} << days(100, 130);
	QTest::newRow("-0.5..20: from day 0") << -0.5 << 20.0 << Ticks{0, 7, 14} << days(0, 20);
	QTest::newRow("-1..10: left of the year") << -1.0 << 10.0 << Ticks() << Ticks();
	QTest::newRow("-3..10: left of the year") << -3.0 << 10.0 << Ticks() << Ticks();
	QTest::newRow("-30..400: left of the year") << -30.0 << 400.0 << Ticks() << Ticks();
	// October to beyond the year: the months end with December, the days with day 365
	QTest::newRow("300..400: nothing past the year") << 300.0 << 400.0 << days(301, 364, 7) << days(300, 365);
	QTest::newRow("200..500: month view ends in December") << 200.0 << 500.0
		<< Ticks{212, 243, 273, 304, 334, 365} << days(203, 364, 7);
	QTest::newRow("364.5..365.5: last hours of the year") << 364.5 << 365.5 << Ticks{365} << days(364.5, 365, 1/24.0);
	QTest::newRow("400..420: beyond the year") << 400.0 << 420.0 << Ticks() << Ticks();
	QTest::newRow("NaN") << qQNaN() << 10.0 << Ticks() << Ticks();
}

void DayOfYearAxisTest::divideScale() {
	QFETCH(double, x1);
	QFETCH(double, x2);
	QFETCH(Ticks, major);
	QFETCH(Ticks, minor);
	QwtDateTimeScaleEngine engine;
	QwtScaleDiv div = engine.divideScale(x1, x2, 10, 5);
	QVERIFY(div.ticks(QwtScaleDiv::MediumTick).isEmpty());
	Ticks actualMajor = div.ticks(QwtScaleDiv::MajorTick);
	Ticks actualMinor = div.ticks(QwtScaleDiv::MinorTick);
	QCOMPARE(actualMajor.size(), major.size());
	for (int i = 0; i < major.size(); ++i)
		QVERIFY2(qAbs(actualMajor[i] - major[i]) < 1e-9, qPrintable(QString("major %1: %2").arg(i).arg(actualMajor[i])));
	QCOMPARE(actualMinor.size(), minor.size());
	for (int i = 0; i < minor.size(); ++i)
		QVERIFY2(qAbs(actualMinor[i] - minor[i]) < 1e-9, qPrintable(QString("minor %1: %2").arg(i).arg(actualMinor[i])));
}


// Year view at 1200 px: twelve long names, each centred over its month.
void DayOfYearAxisTest::monthLabelsOfTheYear() {
	QwtDateTimeScaleDraw draw;
	setupDraw(draw, 0, 365, 1200);
	QFont font;
	font.setPointSize(8);
	QFontMetrics fm(font);
	QVector<QwtDateTimeScaleDraw::Label> labels = draw.calendarLabels(fm);
	QVERIFY(labels.size() >= 12);
	QCOMPARE(texts(labels).mid(0, 12), QStringList({"January", "February", "March", "April", "May", "June", "July",
		"August", "September", "October", "November", "December"}));
	for (int m = 0; m < 12; ++m) {
		double start = m == 0 ? 0 : MONTH_END_DAYS[m - 1];
		QRect r = labels[m].m_rect;
		QVERIFY(labels[m].m_flags & Qt::AlignHCenter);
		QVERIFY2(qAbs(r.center().x() - (start + MONTH_END_DAYS[m])/2*1200/365) <= 3,
				 qPrintable(labels[m].m_text));
	}
	// 1200 px give 23 px per week, too little for week numbers
	QCOMPARE(labels.size(), 12);
}


// 1..365: the first name stands centred on the first tick, the end of January.
void DayOfYearAxisTest::firstMonthNameOnItsEnd() {
	QwtDateTimeScaleDraw draw;
	setupDraw(draw, 1, 365, 1092);
	QVector<QwtDateTimeScaleDraw::Label> labels = draw.calendarLabels(QFontMetrics(QFont()));
	QVERIFY(!labels.isEmpty());
	QVERIFY(labels[0].m_text == "January" || labels[0].m_text == "Jan");
	QCOMPARE(labels[0].m_rect.width(), 0);
	QVERIFY(qAbs(labels[0].m_rect.x() - 30*1092/364) <= 1);
}


void DayOfYearAxisTest::monthNamesForWidths() {
	QwtDateTimeScaleDraw draw;
	QFontMetrics fm{QFont()};
	int widest = fm.boundingRect("September").width();
	for (const char * n : {"January", "February", "November", "December"})
		widest = qMax(widest, fm.boundingRect(n).width());
	QCOMPARE(draw.monthNames(fm, widest).at(8), QString("September"));
	QCOMPARE(draw.monthNames(fm, widest - 1).at(8), QString("Sep"));
	QCOMPARE(draw.monthNames(fm, 0).size(), 12);
	// a year only 300 px wide takes the short names
	setupDraw(draw, 0, 365, 300);
	QCOMPARE(texts(draw.calendarLabels(fm)).mid(0, 3), QStringList({"Jan", "Feb", "Mar"}));
}


// Wide enough for "5555" per week: the number of each week right of its Monday.
void DayOfYearAxisTest::weekNumbersWhenThereIsRoom() {
	QwtDateTimeScaleDraw draw;
	setupDraw(draw, 0, 365, 3650);
	QFontMetrics fm{QFont()};
	QVector<QwtDateTimeScaleDraw::Label> labels = draw.calendarLabels(fm);
	QCOMPARE(labels.size(), 12 + 52);
	QCOMPARE(labels[12].m_text, QString("1"));
	QCOMPARE(labels[13].m_text, QString("2"));
	QCOMPARE(labels.last().m_text, QString("52"));
	QCOMPARE(labels[13].m_rect.x(), 70 + 3);
	QVERIFY(labels[13].m_rect.y() < labels[0].m_rect.y());
}


// 100..130: "Week N" over each week between two Mondays, N the number of the week under it; the weeks cut by the
// ends of the scale too, as they fit.
void DayOfYearAxisTest::weekLabels() {
	QwtDateTimeScaleDraw draw;
	setupDraw(draw, 100, 130, 600);
	QVector<QwtDateTimeScaleDraw::Label> labels = draw.calendarLabels(QFontMetrics(QFont()));
	QCOMPARE(texts(labels), QStringList({"Week 15", "Week 16", "Week 17", "Week 18", "Week 19"}));
	// the second label spans the week from Monday 105 to Monday 112, the first the days 100 to 105
	QCOMPARE(labels[1].m_rect.x(), 100);
	QCOMPARE(labels[1].m_rect.width(), 140);
	QCOMPARE(labels[0].m_rect.x(), 0);
	QCOMPARE(labels[0].m_rect.width(), 100);
	QVERIFY(labels[1].m_flags & Qt::AlignHCenter);
	// narrow: the numbers alone
	setupDraw(draw, 100, 130, 150);
	QCOMPARE(texts(draw.calendarLabels(QFontMetrics(QFont()))), QStringList({"15", "16", "17", "18", "19"}));
	// a week cut to a day gets no label
	setupDraw(draw, 104.5, 133.5, 580);
	QCOMPARE(texts(draw.calendarLabels(QFontMetrics(QFont()))), QStringList({"Week 16", "Week 17", "Week 18", "Week 19"}));
}


// 10.25..12.75: weekday dates at the midnights of 12 and 13 January.
void DayOfYearAxisTest::dayLabels() {
	QwtDateTimeScaleDraw draw;
	setupDraw(draw, 10.25, 12.75, 500);
	QVector<QwtDateTimeScaleDraw::Label> labels = draw.calendarLabels(QFontMetrics(QFont()));
	QCOMPARE(texts(labels), QStringList({"Fri Jan/12", "Sat Jan/13"}));
	QCOMPARE(labels[0].m_rect.x(), 150);
	QVERIFY(labels[0].m_flags & Qt::TextDontClip);
	// the midnight at the end of the scale starts a day of which nothing is shown
	setupDraw(draw, 10.5, 12, 300);
	QCOMPARE(texts(draw.calendarLabels(QFontMetrics(QFont()))), QStringList({"Fri Jan/12"}));
}


void DayOfYearAxisTest::noLabelsLeftOfTheYear() {
	QwtDateTimeScaleDraw draw;
	setupDraw(draw, -3, 10, 500);
	QVERIFY(draw.calendarLabels(QFontMetrics(QFont())).isEmpty());
}

GUITEST_MAIN(DayOfYearAxisTest)
#include "DayOfYearAxisTest.moc"
