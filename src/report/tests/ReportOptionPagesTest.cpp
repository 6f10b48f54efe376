/*	The option pages of the report preview: section boxes that switch the frame kinds, the ventilation chart and
	over-temperature options written into the settings, and the +2 K / +4 K rows only in the DIN modes.  */
#include <QtTest>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLayout>
#include <QSignalSpy>

#include "GuiTest_Main.h"

#include "Ornex_ReportPreview.h"

#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportFrameKind.h"
#include "ReportSettings.h"
#include "WendoraReportPageWidget.h"

namespace {

/*! A preview of an empty report with one option page. */
struct PageFixture {
	// Page kind 0 builds the input page; any other value is labelled as output. The model may be
	// null, which the "no model" row relies on.
	PageFixture(int pageKind, RZ::WendoraModelInterface* model) :
		m_preview(&m_report, nullptr, nullptr),
		m_page(new WendoraReportPageWidget(&m_preview, model, pageKind))
	{
		m_preview.addPage(pageKind == 0 ? "Input options" : "Output options", m_page);
	}

	// Searches the whole widget tree of the page for an exact caption and returns the first match,
	// or null when there is none. Most tests use the result unchecked, so a caption changed in the
	// page must be changed here too.
	QCheckBox* box(const QString& caption) const {
		for (QCheckBox* b : m_page->findChildren<QCheckBox*>())
			if (b->text() == caption)
				return b;
		return nullptr;
	}
	// Null for an absent title is a result in its own right: sectionBoxesSwitchKinds() uses it to
	// show that a page lacks the other kind's option group.
	QGroupBox* group(const QString& title) const {
		for (QGroupBox* g : m_page->findChildren<QGroupBox*>())
			if (g->title() == title)
				return g;
		return nullptr;
	}
	// Finds the box by type alone, so a second spin box on the page would make this lookup
	// ambiguous.
	QDoubleSpinBox* spinBox() const { return m_page->findChild<QDoubleSpinBox*>(); }
	/*! The captions of the section boxes, top to bottom. */
	QStringList sectionCaptions() const {
		QStringList captions;
		QLayout* layout = group("Report sections")->layout();
		// Walks the layout by index rather than using findChildren(), because the order of the
		// boxes is under test. Spacers and nested layouts have no widget, so the cast gives null
		// and they are skipped.
		for (int i = 0; i < layout->count(); ++i)
			if (QCheckBox* b = qobject_cast<QCheckBox*>(layout->itemAt(i)->widget()))
				captions << b->text();
		return captions;
	}
	// Tests that write m_settings directly call this afterwards, so that the page loads its
	// widgets from the settings again.
	void showSettings() { emit m_page->settingsChanged(); }

	// The declaration order matters: m_report takes the address of m_settings and m_preview that
	// of m_report, so each must be constructed before, and destroyed after, its user.
	ReportSettings				m_settings;
	Report						m_report{&m_settings, 0};
	Ornex::ReportPreview		m_preview;
	WendoraReportPageWidget*	m_page;
};

// Sets the active flag and the calculation mode together (true and 1, or false and 0) and returns
// the address of its argument, so the call fits inside the PageFixture constructor. The tests
// declare the model before the fixture, so it outlives the page.
RZ::WendoraModelInterface* modelInMode(RZ::WendoraModelInterface& model, bool din) {
	model.m_room.m_din4108_2Assessment.m_active = din;
	model.m_room.m_din4108_2Assessment.m_calculationMode = din ? 1 : 0;
	return &model;
}

} // namespace


// Each test function builds its own model and page, so no setting carries over from one to the
// next.
class ReportOptionPagesTest : public QObject {
	Q_OBJECT
private slots:
	void sectionBoxesSwitchKinds();
	void userModeUnticksTheDinRows_data();
	void userModeUnticksTheDinRows();
	void dinModeKeepsTheDinRows();
	void resultsOffDisablesItsOptions();
	void startTemperature();
	void ventilationCharts();
};


void ReportOptionPagesTest::sectionBoxesSwitchKinds() {
	RZ::WendoraModelInterface model;
	PageFixture input(0, &model);
	QCOMPARE(input.sectionCaptions(), QStringList({"Project information", "Room data", "Climate", "Components",
												   "Component details", "Constructions", "Ventilation", "Inner loads",
												   "Shading", "Structural shading", "Passive cooling",
												   "Project remarks"}));
	QVERIFY(input.group("Ventilation charts") != nullptr && input.group("Result options") == nullptr);
	// The comparison works in both directions: boxes inside the section group must start ticked,
	// and those outside it, such as the chart options, must start unticked.
	for (QCheckBox* b : input.m_page->findChildren<QCheckBox*>())
		QVERIFY(b->isChecked() == (input.group("Report sections")->isAncestorOf(b)));	// every kind enabled
	input.box("Climate")->setChecked(false);
	QVERIFY(input.m_settings.m_enabledFrames.count(RFK_Climate) == 0);
	input.box("Climate")->setChecked(true);
	QVERIFY(input.m_settings.m_enabledFrames.count(RFK_Climate) == 1);

	PageFixture output(1, &model);
	QCOMPARE(output.sectionCaptions(), QStringList({"Results", "Annual heating and cooling loads", "Component heat flows",
													"Other room heat loads", "Temperature plot"}));
	QVERIFY(output.group("Result options") != nullptr && output.group("Ventilation charts") == nullptr);
	output.box("Temperature plot")->setChecked(false);
	QVERIFY(output.m_settings.m_enabledFrames.count(RFK_TemperaturePlot) == 0);
	// the layout of the page
	QCOMPARE(output.m_page->layout()->contentsMargins(), QMargins(8, 8, 8, 8));
	QCOMPARE(output.m_page->layout()->spacing(), 6);
	QCOMPARE(output.spinBox()->minimum(), 0.0);
	QCOMPARE(output.spinBox()->maximum(), 100.0);
	QCOMPARE(output.spinBox()->decimals(), 1);
}


// Both rows expect the same outcome: a page without a model has to act like one in user-defined
// mode.
void ReportOptionPagesTest::userModeUnticksTheDinRows_data() {
	QTest::addColumn<bool>("withModel");
	QTest::newRow("user-defined mode") << true;
	QTest::newRow("no model") << false;
}


void ReportOptionPagesTest::userModeUnticksTheDinRows() {
	QFETCH(bool, withModel);
	RZ::WendoraModelInterface model;
	PageFixture f(1, withModel ? modelInMode(model, false) : nullptr);
	// The flags are set before the page shows them, so finding them false afterwards proves that
	// the page cleared them.
	f.m_settings.OverTemperatureHoursP2 = true;
	f.m_settings.OverTemperatureHoursP4 = true;
	f.m_settings.OverTemperaturTable = true;
	f.showSettings();
	QCheckBox* p2 = f.box("Overtemperature hours (+ 2K)");
	QCheckBox* p4 = f.box("Overtemperature hours (+ 4K)");
	QVERIFY(!p2->isEnabled() && !p4->isEnabled());
	QVERIFY(!p2->isChecked() && !p4->isChecked());
	QVERIFY(!f.m_settings.OverTemperatureHoursP2 && !f.m_settings.OverTemperatureHoursP4);
	// The table option serves as the control: it does not depend on the mode and must survive the
	// same refresh.
	QVERIFY(f.box("Overtemperature table")->isChecked() && f.m_settings.OverTemperaturTable);
}


void ReportOptionPagesTest::dinModeKeepsTheDinRows() {
	RZ::WendoraModelInterface model;
	PageFixture f(1, modelInMode(model, true));
	// Only the +2 K flag is set, so the differing ticks below show that the values come from the
	// settings and are not forced by the mode.
	f.m_settings.OverTemperatureHoursP2 = true;
	f.showSettings();
	QCheckBox* p2 = f.box("Overtemperature hours (+ 2K)");
	QCheckBox* p4 = f.box("Overtemperature hours (+ 4K)");
	QVERIFY(p2->isEnabled() && p2->isChecked() && p4->isEnabled() && !p4->isChecked());
	p4->setChecked(true);
	QVERIFY(f.m_settings.OverTemperatureHoursP2 && f.m_settings.OverTemperatureHoursP4);
}


void ReportOptionPagesTest::resultsOffDisablesItsOptions() {
	// DIN mode is needed here: in user-defined mode the +2 K box would be disabled anyway, and the
	// checks on the group would prove nothing about it.
	RZ::WendoraModelInterface model;
	PageFixture f(1, modelInMode(model, true));
	f.m_settings.OverTemperatureHoursP2 = true;
	f.m_settings.OverTemperaturTable = true;
	f.m_settings.OverTemperaturChart = true;
	// 27 differs from the initial 26 that startTemperature() expects, so a reset to the default
	// would be noticed.
	f.m_settings.StartOverTemperatur = 27;
	f.showSettings();
	QVERIFY(f.group("Result options")->isEnabled());
	f.box("Results")->setChecked(false);
	QVERIFY(f.m_settings.m_enabledFrames.count(RFK_Results) == 0);
	QVERIFY(!f.group("Result options")->isEnabled());
	// Qt disables the children of a disabled group box, so isEnabled() is false here although the
	// box keeps its tick.
	QVERIFY(!f.box("Overtemperature hours (+ 2K)")->isEnabled());
	// the values stay
	QVERIFY(f.box("Overtemperature hours (+ 2K)")->isChecked() && f.box("Overtemperature chart")->isChecked());
	QVERIFY(f.m_settings.OverTemperatureHoursP2 && f.m_settings.OverTemperaturTable && f.m_settings.OverTemperaturChart);
	QCOMPARE(f.spinBox()->value(), 27.0);
	f.box("Results")->setChecked(true);
	QVERIFY(f.group("Result options")->isEnabled() && f.box("Overtemperature hours (+ 2K)")->isEnabled());
}


void ReportOptionPagesTest::startTemperature() {
	RZ::WendoraModelInterface model;
	PageFixture f(1, modelInMode(model, true));
	f.showSettings();
	QCOMPARE(f.spinBox()->value(), 26.0);
	// The spy starts after the first showSettings(), so it counts only what follows.
	QSignalSpy changes(f.m_page, &Ornex::ReportPreviewPageWidget::reportSettingsChanged);
	f.spinBox()->setValue(24.5);
	QCOMPARE(f.m_settings.StartOverTemperatur, 24.5);
	QCOMPARE(changes.count(), 1);
	// shown again from the settings without writing them back
	f.m_settings.StartOverTemperatur = 30;
	f.showSettings();
	// The shown value moves from 24.5 to 30, yet the count stays at 1: a refresh from the settings
	// must not be reported as a user's edit.
	QCOMPARE(f.spinBox()->value(), 30.0);
	QCOMPARE(changes.count(), 1);
	f.box("Overtemperature chart")->setChecked(true);
	QVERIFY(f.m_settings.OverTemperaturChart);
	QCOMPARE(changes.count(), 2);
}


void ReportOptionPagesTest::ventilationCharts() {
	RZ::WendoraModelInterface model;
	PageFixture f(0, &model);
	// One of the three flags is set, so a mix-up between the chart boxes would show in the checks
	// below.
	f.m_settings.VentilationChartColdWeek = true;
	f.showSettings();
	QVERIFY(!f.box("Yearly chart")->isChecked() && f.box("Coldest week")->isChecked()
			&& !f.box("Hottest week")->isChecked());
	QSignalSpy changes(f.m_page, &Ornex::ReportPreviewPageWidget::reportSettingsChanged);
	f.box("Hottest week")->setChecked(true);
	f.box("Yearly chart")->setChecked(true);
	QVERIFY(f.m_settings.VentilationChartHotWeek && f.m_settings.VentilationChartYear
			&& f.m_settings.VentilationChartColdWeek);
	// Two boxes ticked give exactly two notifications, one per edit.
	QCOMPARE(changes.count(), 2);
	QVERIFY(f.group("Ventilation charts")->isEnabled());
	// Unticking the section removes its frame kind and disables the chart group, but the three
	// chart choices stay stored for when it is ticked again.
	f.box("Ventilation")->setChecked(false);
	QVERIFY(!f.group("Ventilation charts")->isEnabled());
	QVERIFY(f.m_settings.VentilationChartHotWeek && f.m_settings.VentilationChartYear
			&& f.m_settings.VentilationChartColdWeek);
	QVERIFY(f.m_settings.m_enabledFrames.count(RFK_Ventilation) == 0);
}

// The Q_OBJECT class is defined in this .cpp file, so its moc output has to be included after the
// class definition.
GUITEST_MAIN(ReportOptionPagesTest)
#include "ReportOptionPagesTest.moc"
