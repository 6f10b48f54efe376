#include <QSettings>
#include <QTabWidget>

#include "GuiTest_Main.h"

#include "RZ_Constants.h"
#include "RZ_OutputManager.h"
#include "RZ_WendoraModel.h"
#include "ResultsSettings.h"
#include "ResultsWidget.h"

namespace {

QStringList tabTitles(const QTabWidget* tabs) {
	QStringList titles;
	for (int i = 0; i < tabs->count(); ++i)
		titles << tabs->tabText(i);
	return titles;
}

const QStringList ALL_TABS = {"Temperatures", "EN 15251", "Results", "Radiation Loads", "Hourly Thermal Loads",
							  "Hourly Moisture Loads", "Monthly Thermal Load", "Annual Results"};

} // namespace


class ResultsWidgetTest : public QObject {
	Q_OBJECT
private slots:
	void tabsAtTheBottom();
	void moistureTabFollowsTheBalance();
	void displaySettingsDefaultToOff();
};


void ResultsWidgetTest::tabsAtTheBottom() {
	ResultsWidget results(nullptr);
	QTabWidget* tabs = results.findChild<QTabWidget*>();
	QVERIFY(tabs != nullptr);
	QCOMPARE(tabs->tabPosition(), QTabWidget::South);
	QCOMPARE(tabTitles(tabs), ALL_TABS);
	QCOMPARE(tabs->currentIndex(), 0);
	results.updateLoads(nullptr);
	results.setAlbedo(0.2);
	results.resize(900, 300);
	GuiTest::saveScreenshot(&results, QStringLiteral("results_area"));
}


void ResultsWidgetTest::moistureTabFollowsTheBalance() {
	ResultsWidget results(nullptr);
	QTabWidget* tabs = results.findChild<QTabWidget*>();
	RZ::WendoraModel model;
	const RZ::OutputManager outputs;
	QWidget* moisturePage = tabs->widget(5);

	model.m_room.m_enableMoistureBalance = false;
	results.updateResults(model, outputs);
	results.updateResults(model, outputs);
	QCOMPARE(tabs->count(), 7);
	QCOMPARE(tabs->tabText(5), QStringLiteral("Monthly Thermal Load"));

	model.m_room.m_enableMoistureBalance = true;
	results.updateResults(model, outputs);
	results.updateResults(model, outputs);
	QCOMPARE(tabTitles(tabs), ALL_TABS);
	QCOMPARE(tabs->widget(5), moisturePage);
}


void ResultsWidgetTest::displaySettingsDefaultToOff() {
	QSettings settings(QString::fromLatin1(RZ::INSTITUTION), QString::fromLatin1(RZ::PROGRAM_VERSION_NAME));
	settings.clear();
	QVERIFY(!ResultsSettings::heatLoadsPerFloorArea());
	QVERIFY(!ResultsSettings::enPlotWithoutOccupancy());
	ResultsSettings::setHeatLoadsPerFloorArea(true);
	ResultsSettings::setENPlotWithoutOccupancy(true);
	QVERIFY(ResultsSettings::heatLoadsPerFloorArea());
	QVERIFY(ResultsSettings::enPlotWithoutOccupancy());
	settings.sync();
	QCOMPARE(settings.value(QStringLiteral("OutputHeatLoadsPerFloorArea")).toBool(), true);
	QCOMPARE(settings.value(QStringLiteral("OutputENPlotWithoutOccupancy")).toBool(), true);
}

GUITEST_MAIN(ResultsWidgetTest)
#include "ResultsWidgetTest.moc"
