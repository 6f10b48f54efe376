#include <QSettings>

#include "GuiTest_Main.h"
#include "Ornex_ReportData.h"
#include "Ornex_ReportSettingsBase.h"

namespace {

/*! Settings of a report with the always-present frame kind 18, as reports derive them. */
class Settings : public Ornex::ReportSettingsBase {
public:
	int fixedFrame() const override { return 18; }
};

} // namespace


class ReportSettingsBaseTest : public QObject {
	Q_OBJECT
private slots:
	void settingsRoundTripThroughQSettings();
	void reportDataCastsToItsKind();
};


void ReportSettingsBaseTest::settingsRoundTripThroughQSettings() {
	QTemporaryDir dir;
	QSettings store(dir.path() + "/report.ini", QSettings::IniFormat);

	Settings written;
	written.m_enabledFrames = {2, 5, 19};
	written.m_frameWidth = 1.5;
	written.writeSettings(store);
	store.sync();

	Settings read;
	read.m_enabledFrames = {3};
	read.readSettings(store);
	// the fixed kind comes back even when it was not stored
	QCOMPARE(read.m_enabledFrames, (std::set<int>{2, 5, 18, 19}));
	QCOMPARE(read.m_frameWidth, 1.5);

	// no kind enabled is kept as such (apart from the fixed one)
	written.m_enabledFrames.clear();
	written.writeSettings(store);
	read.readSettings(store);
	QCOMPARE(read.m_enabledFrames, (std::set<int>{18}));

	// a fresh profile keeps the defaults of the report's constructor
	QSettings empty(dir.path() + "/empty.ini", QSettings::IniFormat);
	Settings fresh;
	fresh.m_enabledFrames = {2, 3, 4};
	fresh.readSettings(empty);
	QCOMPARE(fresh.m_enabledFrames, (std::set<int>{2, 3, 4, 18}));
	QCOMPARE(fresh.m_frameWidth, 1.0);

	// damaged values: unreadable kinds are skipped, a nonsense width keeps the current one
	store.setValue("ReportFramework/EnabledFrames", "4,x,,7");
	store.setValue("ReportFramework/FrameWidth", "-3");
	read.readSettings(store);
	QCOMPARE(read.m_enabledFrames, (std::set<int>{4, 7, 18}));
	QCOMPARE(read.m_frameWidth, 1.5);
}


void ReportSettingsBaseTest::reportDataCastsToItsKind() {
	int model = 1;
	double database = 2;
	Ornex::ReportData2<int, double> data(&model, &database);
	const Ornex::ReportData* base = &data;
	const auto* typed = dynamic_cast<const Ornex::ReportData2<int, double>*>(base);
	QVERIFY(typed != nullptr);
	QCOMPARE(typed->m_1, &model);
	QCOMPARE(typed->m_2, &database);
	QVERIFY((dynamic_cast<const Ornex::ReportData2<double, int>*>(base) == nullptr));
}

GUITEST_MAIN(ReportSettingsBaseTest)
#include "Ornex_ReportSettingsBaseTest.moc"
