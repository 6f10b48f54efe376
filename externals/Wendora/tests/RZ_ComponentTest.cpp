/*
 * Checks the building parts of a room: validation of a construction against the database, shading
 * by devices or by a file of hourly factors, radiation limits for the shading control, and the
 * angle-dependent g-value of a window. Each test sets the public fields directly and then calls
 * the method that evaluates them. Failures are reported in two ways: isValid() returns false and
 * fills a message, while readShadingFile() throws ZUL::Exception and keeps the values read before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "ZUL_Exception.h"

#include "RZ_Database.h"
#include "RZ_RoomConstruction.h"
#include "RZ_ShadingControlModel.h"
#include "RZ_StructuralShading.h"
#include "RZ_WindowType.h"

#include "RZ_TestHelpers.h"


TEST(RoomConstructionTest, ValidityNamesTheProblem) {
	RZ::Database db = RZTest::builtInDatabase();
	RZ::RoomConstruction ok;
	ok.m_constructionTypeId = 1001;
	ok.m_windowTypeId = 2003;
	ok.m_windowArea = 4;
	ok.m_shadingTypeId = 3001;
	QString msg;
	ASSERT_TRUE(ok.isValid(db, msg)) << msg.toStdString();
	// Looks up the ids and stores the items in the construction; the checks below compare them
	// with the database's own lookups.
	ok.resolveItems(db);
	EXPECT_EQ(ok.m_constructionTypeItem, db.constructionById(1001));
	EXPECT_EQ(ok.m_windowTypeItem, db.windowById(2003));
	EXPECT_EQ(ok.m_shadingTypeItem, db.shadingTypeById(3001));

	// A plain function pointer is enough for the change, since lambdas without captures convert to
	// it.
	struct Case { void (*change)(RZ::RoomConstruction&); const char* expected; };
	const Case cases[] = {
		{ [](RZ::RoomConstruction& c) { c.m_constructionTypeId = 0; }, "No construction type" },
		{ [](RZ::RoomConstruction& c) { c.m_constructionTypeId = 4711; }, "id 4711" },
		{ [](RZ::RoomConstruction& c) { c.m_windowTypeId = 4712; }, "id 4712" },
		{ [](RZ::RoomConstruction& c) { c.m_windowArea = 0; }, "window area" },
		{ [](RZ::RoomConstruction& c) { c.m_shadingTypeId = 4713; }, "id 4713" },
		{ [](RZ::RoomConstruction& c) { c.m_rsi = 0; }, "Surface resistances" },
		{ [](RZ::RoomConstruction& c) { c.m_opaqueArea = -1; }, "area" },
	};
	// an inside component ignores its hidden window
	RZ::RoomConstruction inside = ok;
	// The unknown window id 4712 makes the unchanged kind invalid in the cases below, but has to
	// pass here.
	inside.m_kind = RZ::RoomConstruction::RCT_Inside;
	inside.m_windowTypeId = 4712;
	EXPECT_TRUE(inside.isValid(db, msg)) << msg.toStdString();
	for (const Case& c : cases) {
		RZ::RoomConstruction rc = ok;
		c.change(rc);
		EXPECT_FALSE(rc.isValid(db, msg)) << c.expected;
		EXPECT_TRUE(msg.contains(QLatin1String(c.expected))) << msg.toStdString();
	}
}


TEST(StructuralShadingTest, DevicesValuesAndWindowSetup) {
	RZ::StructuralShading s;
	EXPECT_EQ(s.zF(5000), 1);		// no data: unshaded
	EXPECT_FALSE(s.hasShadingDevice());
	EXPECT_FALSE(s.hasValues());
	// A fin counts both as a device and as a source of values; a shading file, tested next, only
	// as a source of values.
	s.m_hasFinB = true;
	EXPECT_TRUE(s.hasShadingDevice());
	EXPECT_TRUE(s.hasValues());
	s.m_hasFinB = false;
	s.m_shadingFile = QStringLiteral("zF.txt");
	EXPECT_FALSE(s.hasShadingDevice());
	EXPECT_TRUE(s.hasValues());

	RZ::RoomConstruction c;
	c.m_windowArea = 3.5;
	c.m_orientation = 135;
	c.m_inclination = 80;
	s.m_windowHeight = 1.4;
	s.initShadingDevice(c);
	EXPECT_EQ(s.m_windowArea, 3.5);
	EXPECT_EQ(s.m_orientation, 135);
	EXPECT_EQ(s.m_inclination, 80);
	EXPECT_EQ(s.m_windowHeight, 1.4);
	// With a window area of 0 the height of 1.4 set above is not kept but ends up at zero or
	// below.
	c.m_windowArea = 0;
	s.initShadingDevice(c);
	EXPECT_LE(s.m_windowHeight, 0);
}


TEST(StructuralShadingTest, ShadingFileFormsAndErrors) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	// The temporary QTextStream flushes into the file at the end of its statement, and the QFile
	// closes on return, so the text is complete before it is read.
	auto write = [&](const QString& name, const QString& text) {
		QFile f(dir.filePath(name));
		EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
		QTextStream(&f) << text;
	};
	QString oneColumn = QStringLiteral("# hourly sunlit fractions\nzF [-]\n");
	QString twoColumns = QStringLiteral("Time [h]\tzF [-]\n");
	// Both files describe the same series, the second in descending hours: h = 0 writes hour 8759
	// with 23/24, which equals (8759 % 24)/24. A reader that went by line position instead of the
	// hour column would put 23/24 at index 0, where 0 is expected.
	for (int h = 0; h < 8760; ++h) {
		const double v = (h % 24) / 24.0;
		oneColumn += QString::number(v) + QLatin1Char('\n');
		twoColumns += QStringLiteral("%1\t%2\n").arg(8759 - h).arg((23 - h % 24) / 24.0);
	}
	write(QStringLiteral("one.txt"), oneColumn);
	write(QStringLiteral("two.txt"), twoColumns);
	write(QStringLiteral("short.txt"), QStringLiteral("0.5\n0.6\n"));
	write(QStringLiteral("range.txt"), QStringLiteral("0.5\n1.5\n"));
	write(QStringLiteral("hour.txt"), QStringLiteral("0 0.5\n8760 0.5\n"));
	write(QStringLiteral("text.txt"), QStringLiteral("0.5\nabc\n"));
	write(QStringLiteral("nanhour.txt"), QStringLiteral("0 0.5\nnan 0.5\n"));
	write(QStringLiteral("hugehour.txt"), QStringLiteral("0 0.5\n1e300 0.5\n"));
	// rows of separators only, as spreadsheets export empty rows, carry no value
	write(QStringLiteral("separators.txt"), QStringLiteral(";;\n") + oneColumn + QStringLiteral(",\n;\n"));

	RZ::StructuralShading s;
	s.m_shadingFile = QStringLiteral("one.txt");
	s.readShadingFile(dir.path());
	ASSERT_EQ(s.m_shadingValues.size(), 8760u);
	EXPECT_NEAR(s.m_shadingValues[13], 13 / 24.0, 1e-6);
	s.m_shadingFile = QStringLiteral("separators.txt");
	s.readShadingFile(dir.path());
	ASSERT_EQ(s.m_shadingValues.size(), 8760u);
	EXPECT_NEAR(s.m_shadingValues[13], 13 / 24.0, 1e-6);
	s.m_shadingFile = dir.filePath(QStringLiteral("two.txt"));		// absolute path
	s.readShadingFile(QString());
	ASSERT_EQ(s.m_shadingValues.size(), 8760u);
	EXPECT_NEAR(s.m_shadingValues[8759], 23 / 24.0, 1e-6);
	EXPECT_EQ(s.m_shadingValues[0], 0);
	// zF follows the file's values hour by hour, the model's own factors take precedence
	EXPECT_NEAR(s.zF(8759 * 3600.0 + 1800), 23 / 24.0, 1e-6);
	// The time wraps after a year: hour 8760 is hour 0 again, whose value is 0.
	EXPECT_EQ(s.zF(8760 * 3600.0), 0);
	// The file's value for hour 100 would be (100 % 24)/24 = 4/24, so a result of 0.25 can only
	// come from the hourly factors.
	s.m_hourlyFactors.assign(8760, 0.25);
	EXPECT_EQ(s.zF(100 * 3600.0), 0.25);
	s.m_hourlyFactors.clear();

	const std::vector<double> before = s.m_shadingValues;
	// Text is accepted as a header before the first value, but "abc" after a value is malformed.
	// The hours nan and 1e300 need their own cases: nan fails every ordered comparison, and
	// converting 1e300 to an integer is undefined.
	const char* const bad[][2] = {
		{ "short.txt", "holds 2 values" }, { "range.txt", "outside 0..1 in line 2" },
		{ "hour.txt", "Invalid hour 8760 in line 2" }, { "text.txt", "Malformed line 2" },
		{ "nanhour.txt", "Invalid hour nan in line 2" }, { "hugehour.txt", "Invalid hour 1e+300 in line 2" },
		{ "missing.txt", "Cannot open" } };
	for (const auto& b : bad) {
		s.m_shadingFile = QLatin1String(b[0]);
		try {
			s.readShadingFile(dir.path());
			ADD_FAILURE() << b[0];
		}
		catch (ZUL::Exception& ex) {
			EXPECT_NE(ex.messageStack().find(b[1]), std::string::npos) << ex.messageStack();
		}
		EXPECT_EQ(s.m_shadingValues, before);
	}
}


// Five different limits reveal which class was chosen. An inclination of exactly 45 deg no longer
// counts as horizontal, and azimuths wrap around: 350 is north, -90 is the same as 270, west.
TEST(ShadingControlModelTest, IntensityLimitByOrientationClass) {
	RZ::ShadingControlModel m;
	m.m_maxIntensityHorizontal = 1;
	m.m_maxIntensityNorth = 2;
	m.m_maxIntensityEast = 3;
	m.m_maxIntensitySouth = 4;
	m.m_maxIntensityWest = 5;
	EXPECT_EQ(m.intensityLimit(180, 30), 1);	// below 45 deg counts as horizontal
	EXPECT_EQ(m.intensityLimit(0, 90), 2);
	EXPECT_EQ(m.intensityLimit(350, 90), 2);
	EXPECT_EQ(m.intensityLimit(90, 45), 3);
	EXPECT_EQ(m.intensityLimit(180, 90), 4);
	EXPECT_EQ(m.intensityLimit(270, 90), 5);
	EXPECT_EQ(m.intensityLimit(-90, 90), 5);
}


// Without its own table the window uses built-in angle factors. At 55 deg the factor is the mean
// of 0.92 and 0.84, so 0.5 x 0.88 = 0.44; negative angles are treated like 0.
TEST(WindowTypeTest, GValueOverTheIncidenceAngle) {
	RZ::WindowType w;
	w.m_gValue = 0.5;
	EXPECT_DOUBLE_EQ(w.gValue(0), 0.5);
	EXPECT_DOUBLE_EQ(w.gValue(-5), 0.5);
	EXPECT_NEAR(w.gValue(55), 0.5 * (0.92 + 0.84) / 2, 1e-12);
	EXPECT_EQ(w.gValue(90), 0);
	// an undefined angle lets nothing through instead of indexing the angle table with it
	EXPECT_EQ(w.gValue(std::nan("")), 0);
	// The table holds factors on m_gValue, not g-values: at 45 deg it interpolates to 0.5, and 0.5
	// x 0.5 = 0.25.
	w.m_shgc.setValues({ 0, 90 }, { 1, 0 });
	EXPECT_DOUBLE_EQ(w.gValue(45), 0.25);
	EXPECT_EQ(w.gValue(std::nan("")), 0);
}
