/*	Report settings: a fresh profile, the program description always enabled, the stored keys, a round trip and
	stored first thresholds that are out of range or no numbers.  */
#include <QtTest>

#include <QSettings>
#include <QTemporaryDir>

#include "GuiTest_Main.h"

#include "ReportFrameKind.h"
#include "ReportSettings.h"

// Each slot deletes settings.ini before it starts, because m_dir lives as long as the test object
// and the file left by one slot or data row would otherwise be read by the next.
class ReportSettingsTest : public QObject {
	Q_OBJECT
private slots:
	void freshProfile();
	void programDescriptionEnabledAgain();
	void keysAndRoundTrip();
	void storedStartTemperature_data();
	void storedStartTemperature();

private:
	QString settingsFile() const { return m_dir.filePath("settings.ini"); }
	QTemporaryDir m_dir;
};


void ReportSettingsTest::freshProfile() {
	QFile::remove(settingsFile());
	// Pass 0 checks what the constructor sets, pass 1 what readSettings leaves when the file does
	// not exist. Both must give the same values.
	for (int read = 0; read < 2; ++read) {
		ReportSettings settings;
		if (read == 1) {
			QSettings stored(settingsFile(), QSettings::IniFormat);
			settings.readSettings(stored);	// nothing stored: the defaults
		}
		std::set<int> all;
		// The default set is written out by number, 2 to 19, so a change to the frames enabled by
		// default has to be followed here.
		for (int kind = 2; kind <= 19; ++kind)
			all.insert(kind);
		QCOMPARE(settings.m_enabledFrames, all);
		QCOMPARE(settings.m_reportValue, 0);
		QVERIFY(!settings.OverTemperatureHoursP2 && !settings.OverTemperatureHoursP4);
		QVERIFY(!settings.VentilationChartYear && !settings.VentilationChartHotWeek && !settings.VentilationChartColdWeek);
		QVERIFY(!settings.OverTemperaturTable && !settings.OverTemperaturChart);
		QCOMPARE(settings.StartOverTemperatur, 26.0);
		QCOMPARE(settings.m_captionFormat, settings.m_defaultCaptionFormat);
		QCOMPARE(settings.fixedFrame(), int(RFK_ProgramDescription));
		// The table settings hold their own copy of the frame width and second value, and these
		// must agree with the values of the settings that own them.
		QCOMPARE(settings.m_tablePrepare.m_frameWidth, settings.m_frameWidth);
		QCOMPARE(settings.m_tablePrepare.m_secondValue, settings.m_secondValue);
		QCOMPARE(settings.m_tablePrepare.m_backgroundColor, QColor(Qt::white));
	}
}


void ReportSettingsTest::programDescriptionEnabledAgain() {
	QFile::remove(settingsFile());
	{
		ReportSettings settings;
		settings.m_enabledFrames = {RFK_RoomData, RFK_Results};
		// QSettings writes pending changes when it is destroyed, so the scope puts the frames into
		// the file before the second object opens it.
		QSettings stored(settingsFile(), QSettings::IniFormat);
		settings.writeSettings(stored);
	}
	ReportSettings settings;
	QSettings stored(settingsFile(), QSettings::IniFormat);
	settings.readSettings(stored);
	// The stored frames replace the 18 defaults instead of being added to them; the program
	// description alone joins them, although it was not stored.
	QCOMPARE(settings.m_enabledFrames, std::set<int>({RFK_RoomData, RFK_Results, RFK_ProgramDescription}));
}


void ReportSettingsTest::keysAndRoundTrip() {
	QFile::remove(settingsFile());
	ReportSettings written;
	written.OverTemperatureHoursP2 = true;
	written.OverTemperatureHoursP4 = true;
	written.VentilationChartYear = true;
	written.VentilationChartHotWeek = true;
	written.VentilationChartColdWeek = true;
	written.OverTemperaturTable = true;
	written.OverTemperaturChart = true;
	written.StartOverTemperatur = 27.5;
	{
		QSettings stored(settingsFile(), QSettings::IniFormat);
		written.writeSettings(stored);
	}
	QSettings stored(settingsFile(), QSettings::IniFormat);
	stored.beginGroup("ReportSettings");
	QStringList keys = stored.childKeys();
	// Sorted, so that the comparison does not depend on the order in which QSettings lists the
	// keys.
	keys.sort();
	// childKeys gives the direct keys of the group alone, so this list says nothing about entries
	// in subgroups.
	QCOMPARE(keys, QStringList({"OverTemperaturChart", "OverTemperaturTable", "OverTemperatureHoursP2",
								"OverTemperatureHoursP4", "StartOverTemperatur", "VentilationChartColdWeek",
								"VentilationChartHotWeek", "VentilationChartYear"}));
	QCOMPARE(stored.value("StartOverTemperatur").toDouble(), 27.5);
	// The same object goes to readSettings below; a group left open would be put before each key
	// read there.
	stored.endGroup();

	// each flag on its own comes back to its own member
	const QList<bool ReportSettings::*> flags = {
		&ReportSettings::OverTemperatureHoursP2, &ReportSettings::OverTemperatureHoursP4,
		&ReportSettings::VentilationChartYear, &ReportSettings::VentilationChartHotWeek,
		&ReportSettings::VentilationChartColdWeek, &ReportSettings::OverTemperaturTable,
		&ReportSettings::OverTemperaturChart};
	ReportSettings read;
	read.readSettings(stored);
	QCOMPARE(read.StartOverTemperatur, 27.5);
	for (bool ReportSettings::* flag : flags)
		QVERIFY(read.*flag);
	// Above, all seven flags were true, so two members with swapped keys would pass. With one flag
	// true at a time, a swap shows as a wrong pair.
	for (bool ReportSettings::* flag : flags) {
		ReportSettings one;
		one.*flag = true;
		QSettings single(m_dir.filePath("single.ini"), QSettings::IniFormat);
		// Removes the flags stored in the round before, as the file is shared by all rounds.
		single.clear();
		one.writeSettings(single);
		ReportSettings back;
		back.readSettings(single);
		for (bool ReportSettings::* other : flags)
			QCOMPARE(back.*other, other == flag);
	}
}


// Numbers are limited to 0 ... 100: -1e9 is read as 0 and 1e9 as 100, with both ends valid
// themselves. What is no usable number gives the default 26. NaN needs a row of its own, since it
// converts to a double without error and compares false with both limits.
void ReportSettingsTest::storedStartTemperature_data() {
	QTest::addColumn<QVariant>("stored");
	QTest::addColumn<double>("read");
	QTest::newRow("27.5") << QVariant(27.5) << 27.5;
	QTest::newRow("0") << QVariant(0.0) << 0.0;
	QTest::newRow("100") << QVariant(100.0) << 100.0;
	QTest::newRow("-1e9") << QVariant(-1e9) << 0.0;
	QTest::newRow("1e9") << QVariant(1e9) << 100.0;
	QTest::newRow("-0.1 as text") << QVariant("-0.1") << 0.0;
	QTest::newRow("NaN") << QVariant("nan") << 26.0;
	QTest::newRow("text") << QVariant("warm") << 26.0;
	QTest::newRow("empty") << QVariant("") << 26.0;
}


void ReportSettingsTest::storedStartTemperature() {
	QFETCH(QVariant, stored);
	QFETCH(double, read);
	QFile::remove(settingsFile());
	{
		QSettings settings(settingsFile(), QSettings::IniFormat);
		// Written directly under its key and not through writeSettings, so that values a
		// ReportSettings object would not hold can be stored too.
		settings.setValue("ReportSettings/StartOverTemperatur", stored);
	}
	QSettings settings(settingsFile(), QSettings::IniFormat);
	ReportSettings report;
	report.readSettings(settings);
	QCOMPARE(report.StartOverTemperatur, read);
}

GUITEST_MAIN(ReportSettingsTest)
#include "ReportSettingsTest.moc"
