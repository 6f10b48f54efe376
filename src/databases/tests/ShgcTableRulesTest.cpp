/*
 * Checks the rules for editing the angles and values of an angle table by calling the static
 * functions of ShgcTableRules directly. The tests start from local vectors, mostly copies of
 * ANGLES and VALUES, and a new spline, then compare the changed vectors, the returned result and
 * what arrived in the spline. Vectors are compared with operator==, so expected angles such as
 * 82.5 must match exactly. A function ending in _data feeds its rows to the test of the same name.
 */
#include <vector>

#include <QLocale>

#include "GuiTest_Main.h"

#include "ZUL_LinearSpline.h"

#include "ShgcTableRules.h"

using Points = std::vector<double>;
// QTest's columns and QFETCH look these types up in Qt's meta-type system. The macro specialises a
// Qt template, so it has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Points)
Q_DECLARE_METATYPE(ShgcTableRules::EditResult)

namespace {

const Points ANGLES = {0, 30, 60, 90};
const Points VALUES = {1, 0.9, 0.6, 0.2};

} // namespace


/*! The rules of the angle table edits, without widgets. */
class ShgcTableRulesTest : public QObject {
	Q_OBJECT
private slots:
	// QtTest runs this before each test function and each data row, so the locale that a valueEdit
	// row sets does not leak into the next one.
	void init();

	void resizeFollowsTheLastInterval();
	void resizeOfATableWithoutTwoPoints_data();
	void resizeOfATableWithoutTwoPoints();
	void resizeSweepKeepsEveryPoint();
	void resizeKeepsItsLimits();

	void angleEdit_data();
	void angleEdit();
	void valueEdit_data();
	void valueEdit();
	void refusedTablesLeaveTheSplineAlone();
};


void ShgcTableRulesTest::init() {
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}


void ShgcTableRulesTest::resizeFollowsTheLastInterval() {
	Points x = ANGLES, y = VALUES;
	ZUL::LinearSpline spline;
	QVERIFY(ShgcTableRules::resize(x, y, 6, spline));
	// Each added point halves the last interval and takes the value of the table's end: 60 to 90
	// gives 75, then 75 to 90 gives 82.5, both with 0.2.
	QCOMPARE(x, (Points{0, 30, 60, 75, 82.5, 90}));
	QCOMPARE(y, (Points{1, 0.9, 0.6, 0.2, 0.2, 0.2}));
	QCOMPARE(spline.m_x, x);
	QCOMPARE(spline.m_y, y);
	QVERIFY(spline.m_valid);

	QVERIFY(ShgcTableRules::resize(x, y, 3, spline));
	// Shrinking drops the points in front of the last one, so 90 with its value 0.2 stays while
	// 60, 75 and 82.5 go.
	QCOMPARE(x, (Points{0, 30, 90}));
	QCOMPARE(y, (Points{1, 0.9, 0.2}));
	QCOMPARE(spline.size(), 3u);

	QVERIFY(ShgcTableRules::resize(x, y, 2, spline));
	QCOMPARE(x, (Points{0, 90}));
}


void ShgcTableRulesTest::resizeOfATableWithoutTwoPoints_data() {
	QTest::addColumn<Points>("x");
	QTest::addColumn<Points>("y");
	QTest::addColumn<Points>("expectedX");
	QTest::addColumn<Points>("expectedY");
	// The old angle 40 is discarded: the table restarts at 0 and 90 with the first value, and the
	// third point 45 is their midpoint. Without a value, 1 is used.
	QTest::newRow("one point") << Points{40} << Points{0.7} << Points{0, 45, 90} << Points{0.7, 0.7, 0.7};
	QTest::newRow("no points") << Points{} << Points{} << Points{0, 45, 90} << Points{1, 1, 1};
	QTest::newRow("sizes differ") << Points{0, 90} << Points{0.8} << Points{0, 45, 90} << Points{0.8, 0.8, 0.8};
}


void ShgcTableRulesTest::resizeOfATableWithoutTwoPoints() {
	QFETCH(Points, x);
	QFETCH(Points, y);
	QFETCH(Points, expectedX);
	QFETCH(Points, expectedY);
	ZUL::LinearSpline spline;
	QVERIFY(ShgcTableRules::resize(x, y, 3, spline));
	QCOMPARE(x, expectedX);
	QCOMPARE(y, expectedY);
}


void ShgcTableRulesTest::resizeSweepKeepsEveryPoint() {
	// one point more at a time up to the spin box's maximum: each stays a point of its own
	Points x = ANGLES, y = VALUES;
	ZUL::LinearSpline spline;
	QVERIFY(ShgcTableRules::resize(x, y, 2, spline));
	// Starting from 0 and 90, halving just the last interval would leave a gap of 90 / 2^27, about
	// 6.7e-7, at 29 points and fail the 1e-6 check below, so the rule has to split another
	// interval by then.
	for (int count = ShgcTableRules::MIN_POINTS; count <= ShgcTableRules::MAX_POINTS; ++count) {
		QVERIFY(ShgcTableRules::resize(x, y, count, spline));
		QCOMPARE(int(spline.size()), count);
		QCOMPARE(spline.m_x.front(), 0.0);
		QCOMPARE(spline.m_x.back(), 90.0);
		for (std::size_t i = 1; i < x.size(); ++i)
			QVERIFY2(x[i] - x[i - 1] > 1e-6, qPrintable(QStringLiteral("%1 points, interval %2").arg(count).arg(i)));
	}
	// the split intervals carry the values of their ends: the curve keeps its shape
	for (std::size_t i = 0; i < x.size(); ++i)
		QVERIFY(y[i] >= 0.2 && y[i] <= 1);
}


void ShgcTableRulesTest::resizeKeepsItsLimits() {
	Points x = ANGLES, y = VALUES;
	ZUL::LinearSpline spline;
	// Counts out of range are clamped and still succeed: 150 gives MAX_POINTS, 0 gives the two
	// ends.
	QVERIFY(ShgcTableRules::resize(x, y, 150, spline));
	QCOMPARE(int(x.size()), ShgcTableRules::MAX_POINTS);
	QVERIFY(ShgcTableRules::resize(x, y, 0, spline));
	QCOMPARE(x, (Points{0, 90}));
}


void ShgcTableRulesTest::angleEdit_data() {
	QTest::addColumn<int>("row");
	QTest::addColumn<QString>("text");
	QTest::addColumn<ShgcTableRules::EditResult>("result");
	QTest::addColumn<Points>("expectedX");
	using R = ShgcTableRules;
	QTest::newRow("inner angle") << 1 << "22.5" << R::ER_Taken << Points{0, 22.5, 60, 90};
	QTest::newRow("decimal comma") << 1 << "22,5" << R::ER_Refused << ANGLES;
	QTest::newRow("no number") << 1 << "abc" << R::ER_Refused << ANGLES;
	QTest::newRow("empty") << 1 << "" << R::ER_Refused << ANGLES;
	QTest::newRow("not finite") << 1 << "nan" << R::ER_Refused << ANGLES;
	QTest::newRow("infinite") << 1 << "inf" << R::ER_Refused << ANGLES;
	// The typed angle is 1e-11 away from 30, within the tolerance, so it is neither refused nor
	// stored.
	QTest::newRow("same angle") << 1 << "30.00000000001" << R::ER_Unchanged << ANGLES;
	QTest::newRow("first row off 0") << 0 << "5" << R::ER_Refused << ANGLES;
	QTest::newRow("first row within 1e-10 of 0") << 0 << "1e-11" << R::ER_Unchanged << ANGLES;
	QTest::newRow("last row off 90") << 3 << "80" << R::ER_Refused << ANGLES;
	QTest::newRow("above 90") << 2 << "95" << R::ER_Refused << ANGLES;
	QTest::newRow("below 0") << 1 << "-5" << R::ER_Refused << ANGLES;
	QTest::newRow("beyond the next angle") << 1 << "70" << R::ER_Refused << ANGLES;
	QTest::newRow("before the previous angle") << 2 << "20" << R::ER_Refused << ANGLES;
	QTest::newRow("row outside the table") << 4 << "45" << R::ER_Refused << ANGLES;
	QTest::newRow("negative row") << -1 << "45" << R::ER_Refused << ANGLES;
}


void ShgcTableRulesTest::angleEdit() {
	QFETCH(int, row);
	QFETCH(QString, text);
	QFETCH(ShgcTableRules::EditResult, result);
	QFETCH(Points, expectedX);
	Points x = ANGLES;
	ZUL::LinearSpline spline;
	QCOMPARE(ShgcTableRules::editAngle(x, VALUES, row, text, spline), result);
	QCOMPARE(x, expectedX);
	// A spline that nothing was written to still has no points, so size 0 shows that refused and
	// unchanged edits left it alone.
	if (result == ShgcTableRules::ER_Taken)
		QCOMPARE(spline.m_x, expectedX);
	else
		QCOMPARE(spline.size(), 0u);
}


void ShgcTableRulesTest::valueEdit_data() {
	QTest::addColumn<QString>("locale");
	QTest::addColumn<QString>("text");
	QTest::addColumn<ShgcTableRules::EditResult>("result");
	QTest::addColumn<double>("expected");
	using R = ShgcTableRules;
	QTest::newRow("point") << "en_US" << "0.5" << R::ER_Taken << 0.5;
	QTest::newRow("comma in English") << "en_US" << "0,5" << R::ER_Refused << 0.9;
	// Values are read with the default locale, unlike the angles; under German both the comma and
	// the point work as decimal sign.
	QTest::newRow("comma in German") << "de_DE" << "0,5" << R::ER_Taken << 0.5;
	QTest::newRow("point in German") << "de_DE" << "0.25" << R::ER_Taken << 0.25;
	QTest::newRow("zero") << "en_US" << "0" << R::ER_Taken << 0.0;
	QTest::newRow("one") << "en_US" << "1" << R::ER_Taken << 1.0;
	QTest::newRow("above 1") << "en_US" << "1.2" << R::ER_Refused << 0.9;
	QTest::newRow("below 0") << "de_DE" << "-0,1" << R::ER_Refused << 0.9;
	QTest::newRow("no number") << "en_US" << "x" << R::ER_Refused << 0.9;
	QTest::newRow("not finite") << "en_US" << "nan" << R::ER_Refused << 0.9;
	// QCOMPARE tolerates about 1e-12 relative for doubles, so storing this number, 1e-11 off,
	// would make the comparison with 0.9 fail.
	QTest::newRow("same value") << "en_US" << "0.90000000001" << R::ER_Unchanged << 0.9;
}


void ShgcTableRulesTest::valueEdit() {
	QFETCH(QString, locale);
	QFETCH(QString, text);
	QFETCH(ShgcTableRules::EditResult, result);
	QFETCH(double, expected);
	QLocale::setDefault(QLocale(locale));
	Points y = VALUES;
	ZUL::LinearSpline spline;
	QCOMPARE(ShgcTableRules::editValue(ANGLES, y, 1, text, spline), result);
	QCOMPARE(y[1], expected);
	QCOMPARE(spline.m_valid, result == ShgcTableRules::ER_Taken);
}


void ShgcTableRulesTest::refusedTablesLeaveTheSplineAlone() {
	ZUL::LinearSpline spline;
	QVERIFY(ShgcTableRules::buildSpline(ANGLES, VALUES, spline));
	// sizes that differ make setValues throw; angles out of order give no valid table
	QVERIFY(!ShgcTableRules::buildSpline({0, 90}, {1}, spline));
	QVERIFY(!ShgcTableRules::buildSpline({0, 60, 30, 90}, VALUES, spline));
	// The table of the first, successful call is still there: a failed build changes neither the
	// points nor the valid flag.
	QCOMPARE(spline.m_x, ANGLES);
	QVERIFY(spline.m_valid);

	// a stored table out of order: a value edit can't make it valid and stores nothing
	Points y = VALUES;
	// The text 0.5 is a valid value by itself; the refusal comes from the angles, where 60 stands
	// before 30.
	QCOMPARE(ShgcTableRules::editValue({0, 60, 30, 90}, y, 1, QStringLiteral("0.5"), spline), ShgcTableRules::ER_Refused);
	QCOMPARE(y, VALUES);
	QCOMPARE(spline.m_x, ANGLES);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it.
GUITEST_MAIN(ShgcTableRulesTest)
#include "ShgcTableRulesTest.moc"
