// The results area: its tabs, the moisture tab that comes and goes with the moisture balance, the climate curves
// that an invalid record leaves in place, and screenshots of every tab with real annual runs of the example project
// (moisture balance off and on, English and German).
#include <QtTest>

#include "GuiTest_Main.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_multi_barchart.h>

#include "RZ_Climate.h"
#include "RZ_Constants.h"

#include "Ornex_LanguageHandler.h"

#include "EN15251Plot.h"
#include "EnergyRequirementAnnualPlot.h"
#include "ExampleRun.h"
#include "MoistureLoadsHourlyPlot.h"
#include "RadiationPlot.h"
#include "ResultsSettings.h"
#include "ResultsTabWidgetDIN4108.h"
#include "ResultsWidget.h"
#include "SyntheticRecord.h"
#include "TemperaturePlot.h"
#include "ThermalLoadsAnnualPlot.h"
#include "ThermalLoadsHourlyPlot.h"
#include "ThermalLoadsMonthlyPlot.h"

namespace {

QStringList tabTitles(const QTabWidget * tabs) {
	QStringList titles;
	for (int i = 0; i < tabs->count(); ++i)
		titles << tabs->tabText(i);
	return titles;
}

/*! Makes a tab current and saves the area once the tab has laid itself out at its size. */
void saveTab(ResultsWidget & w, int index, const QString & name) {
	w.tabWidget()->setCurrentIndex(index);
	QApplication::sendPostedEvents();
	QApplication::processEvents();
	GuiTest::saveScreenshot(&w, name);
}

RZ::Climate hourlyClimate() {
	RZ::Climate c;
	c.m_airTemperature.assign(8760, 12);
	c.m_relativeHumidity.assign(8760, 70);
	c.m_directNormalRadiation.assign(8760, 300);
	c.m_diffuseHorizontalRadiation.assign(8760, 100);
	return c;
}

} // namespace

class ResultsWidgetTest : public QObject {
	Q_OBJECT
private slots:
	void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
	void tabs();
	void moistureTabComesAndGoes();
	void invalidRecordKeepsTheClimate();
	void displaySettingsDefaultToOff();
	void annualLegendsShowTheirTextsWhole();
	void exampleRunScreenshots();
};


void ResultsWidgetTest::tabs() {
	ResultsWidget w(nullptr);
	QTabWidget * tabs = w.tabWidget();
	QCOMPARE(tabs->tabPosition(), QTabWidget::South);
	QCOMPARE(tabTitles(tabs), QStringList({"Temperatures", "EN 15251", "Results", "Radiation Loads",
		"Hourly Thermal Loads", "Hourly Moisture Loads", "Monthly Thermal Load", "Annual Results"}));
	QCOMPARE(tabs->currentIndex(), 0);
	QCOMPARE(tabs->widget(0), static_cast<QWidget *>(w.temperaturePlot()));
	QCOMPARE(tabs->widget(1), static_cast<QWidget *>(w.en15251Plot()));
	QScrollArea * scroll = qobject_cast<QScrollArea *>(tabs->widget(2));
	QVERIFY(scroll != nullptr);
	QCOMPARE(scroll->widget(), static_cast<QWidget *>(w.resultsPage()));
	QCOMPARE(tabs->widget(5), static_cast<QWidget *>(w.moistureLoadsHourlyPlot()));
	QHBoxLayout * annual = qobject_cast<QHBoxLayout *>(tabs->widget(7)->layout());
	QVERIFY(annual != nullptr);
	QCOMPARE(annual->itemAt(0)->widget(), static_cast<QWidget *>(w.thermalLoadsAnnualPlot()));
	QCOMPARE(annual->itemAt(1)->widget(), static_cast<QWidget *>(w.energyRequirementAnnualPlot()));
	QCOMPARE(annual->contentsMargins(), QMargins(0, 0, 0, 0));
	// the two plots shrink to what their axes and legends need: the area fits beside the input pages
	QVERIFY2(w.minimumSizeHint().width() < 800, qPrintable(QString::number(w.minimumSizeHint().width())));
	// the initial axes of the hourly plots
	QCOMPARE(w.thermalLoadsHourlyPlot()->axisScaleDiv(QwtPlot::yLeft).interval(), QwtInterval(-300, 300));
	QCOMPARE(w.radiationPlot()->axisScaleDiv(QwtPlot::yLeft).interval(), QwtInterval(0, 1000));
	w.setAlbedo(0.35);
	QCOMPARE(w.radiationPlot()->albedo(), 0.35);
	// no climate yet: the climate views stay empty
	w.updateLoads(nullptr);
	QCOMPARE(w.temperaturePlot()->ambientTemperatureCurve()->dataSize(), size_t(0));
}


void ResultsWidgetTest::moistureTabComesAndGoes() {
	ResultsWidget w(nullptr);
	QTabWidget * tabs = w.tabWidget();
	RZ::WendoraModel model;
	RZ::OutputManager om = syntheticRecord(100);
	om.m_roomFlows[RZ::OutputManager::SurfaceVapourFlux].assign(100, 1e-5);
	model.m_room.m_enableMoistureBalance = true;
	w.updateResults(model, om);
	QwtPlotCurve * vapour = w.moistureLoadsHourlyPlot()->curve(MLC_SurfaceVapourFlux);
	QCOMPARE(vapour->dataSize(), size_t(100));

	model.m_room.m_enableMoistureBalance = false;
	w.updateResults(model, om);
	w.updateResults(model, om);
	QCOMPARE(tabs->count(), 7);
	QCOMPARE(tabs->tabText(5), QString("Monthly Thermal Load"));
	// the plot is kept, not updated while its tab is away
	RZ::OutputManager other = syntheticRecord(50);
	w.updateResults(model, other);
	QCOMPARE(vapour->dataSize(), size_t(100));

	model.m_room.m_enableMoistureBalance = true;
	w.updateResults(model, other);
	w.updateResults(model, other);
	QCOMPARE(tabs->count(), 8);
	QCOMPARE(tabTitles(tabs).mid(4, 3), QStringList({"Hourly Thermal Loads", "Hourly Moisture Loads",
													 "Monthly Thermal Load"}));
	QCOMPARE(tabs->widget(5), static_cast<QWidget *>(w.moistureLoadsHourlyPlot()));
	QCOMPARE(vapour->dataSize(), size_t(50));
}


void ResultsWidgetTest::invalidRecordKeepsTheClimate() {
	ResultsWidget w(nullptr);
	RZ::Climate climate = hourlyClimate();
	w.updateLoads(&climate);
	RZ::WendoraModel model;
	RZ::OutputManager om = syntheticRecord(8761);
	w.updateResults(model, om);
	om.m_valid = false;
	w.updateResults(model, om);
	QVERIFY(w.temperaturePlot()->ambientTemperatureCurve()->isVisible());
	QCOMPARE(w.temperaturePlot()->ambientTemperatureCurve()->dataSize(), size_t(8760));
	QVERIFY(!w.temperaturePlot()->operativeTemperatureCurve()->isVisible());
	QCOMPARE(w.radiationPlot()->directNormalCurve()->dataSize(), size_t(8760));
	QVERIFY(w.radiationPlot()->directNormalCurve()->isVisible());
	QVERIFY(!w.thermalLoadsMonthlyPlot()->barChart()->isVisible());
	QVERIFY(!w.thermalLoadsHourlyPlot()->curve(TLC_Heating)->isVisible());

	// an empty record, valid or not, is shown as no results
	RZ::OutputManager empty;
	w.updateResults(model, empty);
	empty.m_valid = true;
	w.updateResults(model, empty);
	QCOMPARE(w.temperaturePlot()->ambientTemperatureCurve()->dataSize(), size_t(8760));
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
	settings.clear();
}


// The example project over its reference year, moisture balance off and on, in both languages: every tab at the
// size of a large results area, and the annual and monthly plots in a narrow one.
void ResultsWidgetTest::annualLegendsShowTheirTextsWhole() {
	// the results area of a main window of two thirds of a 1600 pixel wide screen, in the longer German texts
	Ornex::LanguageHandler::instance().setup("WendoraTest", "ResultsWidgetTest", "Wendora");
	Ornex::LanguageHandler::instance().installTranslator("de");
	ResultsWidget w(nullptr);
	w.resize(1000, 340);
	RZ::WendoraModel model;
	addConstruction(model, 0, 10);
	w.updateResults(model, syntheticRecord(8761, 1));
	w.show();
	QVERIFY(QTest::qWaitForWindowExposed(&w));
	saveTab(w, w.tabWidget()->count() - 1, "results_de_annual_1000");
	for (QwtPlot * plot : std::initializer_list<QwtPlot *>{w.thermalLoadsAnnualPlot(), w.energyRequirementAnnualPlot()}) {
		// a legend too narrow for its longest text scrolls sideways and cuts that text
		QVERIFY(!plot->legend()->findChildren<QwtLegendLabel *>().isEmpty());
		const QScrollArea * view = plot->legend()->findChild<QScrollArea *>();
		QVERIFY(view != nullptr);
		QVERIFY2(!view->horizontalScrollBar()->isVisible(), plot->metaObject()->className());
	}
	Ornex::LanguageHandler::instance().installTranslator("en");
}


void ResultsWidgetTest::exampleRunScreenshots() {
	Ornex::LanguageHandler::instance().setup("WendoraTest", "ResultsWidgetTest", "Wendora");
	for (bool moisture : {false, true}) {
		ExampleRun example;
		example.run(moisture);
		const RZ::WendoraModelInterface & model = example.m_model;
		const RZ::OutputManager & om = model.m_outputManager;
		QCOMPARE(om.m_timePoints.size(), size_t(8761));
		for (const char * language : {"en", "de"}) {
			const bool german = QString(language) == "de";
			QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany)
									   : QLocale(QLocale::English, QLocale::UnitedStates));
			Ornex::LanguageHandler::instance().installTranslator(language);
			ResultsWidget w(nullptr);
			w.resize(1600, 900);
			w.updateLoads(&model.m_climate);
			w.updateResults(model, om);
			QCOMPARE(w.tabWidget()->count(), moisture ? 8 : 7);
			QVERIFY(w.en15251Plot()->hourScatter()->dataSize() > 1000);
			QVERIFY(w.thermalLoadsAnnualPlot()->barChart()->isVisible());
			QVERIFY(w.thermalLoadsHourlyPlot()->curve(TLC_WindowSolar)->isVisible());
			w.show();
			QVERIFY(QTest::qWaitForWindowExposed(&w));
			const QString prefix = QString("results_%1_%2_").arg(language, moisture ? "moisture" : "dry");
			const char * const names[] = {"temperatures", "en15251", "summary", "radiation", "thermal_hourly",
										  "moisture_hourly", "monthly", "annual"};
			for (int i = 0; i < w.tabWidget()->count(); ++i)
				saveTab(w, i, prefix + names[!moisture && i >= 5 ? i + 1 : i]);
			// a low, narrow results area: short month names, the summary scrolls
			QVERIFY(w.minimumSizeHint().width() < 800);
			w.resize(800, 420);
			saveTab(w, moisture ? 6 : 5, prefix + "monthly_narrow");
			saveTab(w, moisture ? 7 : 6, prefix + "annual_narrow");
			saveTab(w, 2, prefix + "summary_low");
		}
	}
	Ornex::LanguageHandler::instance().installTranslator("en");
}

GUITEST_MAIN(ResultsWidgetTest)
#include "ResultsWidgetTest.moc"
