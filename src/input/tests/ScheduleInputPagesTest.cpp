/*
 * Drives the seven schedule pages of the input area through their child widgets and checks the
 * room record, the stored display maxima and the look of the fields. Most tests build a Page,
 * which holds a room and one page widget over a part of it; they change the record and call
 * updateUI(), or type as a user does and read the record back. The application settings are shared
 * by all pages: a page takes its display maxima from them and writes them back when it is
 * destroyed, so init() clears them before each test.
 */
#include "GuiTest_Main.h"
#include "GuiTest_DesktopLook.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimeEdit>

#include <functional>
#include <memory>

#include "RZ_Constants.h"
#include "RZ_Room.h"

#include "Ornex_LanguageHandler.h"
#include "Ornex_Locale.h"
#include "Ornex_ValidatingLineEdit.h"

#include "CoolingModelInputWidget.h"
#include "DailyCycleInputWidget.h"
#include "EquipmentLoadModelInputWidget.h"
#include "HeatingModelInputWidget.h"
#include "MechanicalVentilationInputWidget.h"
#include "MoistureLoadInputWidget.h"
#include "NaturalVentilationModelInputWidget.h"
#include "OccupancyLoadModelInputWidget.h"
#include "ScheduleInputWidget.h"

namespace {

/*! One of the seven pages over a room of its own, filled as the main window fills it. */
struct Page {
	// The name must be one of the seven below; another one leaves widget empty, and resize() would
	// then work on a null pointer.
	explicit Page(const QString& name) {
		if (name == "heating")
			create(new HeatingModelInputWidget(nullptr, &room.m_heatingModel));
		else if (name == "cooling")
			create(new CoolingModelInputWidget(nullptr, &room.m_coolingModel));
		else if (name == "equipment")
			create(new EquipmentLoadModelInputWidget(nullptr, &room.m_innerLoadsModel));
		else if (name == "occupancy")
			create(new OccupancyLoadModelInputWidget(nullptr, &room.m_innerLoadsModel));
		else if (name == "moisture")
			create(new MoistureLoadInputWidget(nullptr, &room.m_moistureLoadModel));
		else if (name == "natural")
			create(new NaturalVentilationModelInputWidget(nullptr, &room.m_naturalVentilationModel, &room));
		else if (name == "mechanical")
			create(new MechanicalVentilationInputWidget(nullptr, &room.m_mechanicalVentilationModel));
		widget->resize(1002, 466);
		updateUI();
	}

	/*! What the main window does after a project was loaded. */
	void updateUI() { m_updateUI(); }

	// Finds a child by type and object name. A wrong name ends the program with that name in the
	// message, so callers can use the result without a check.
	template <typename T>
	T* child(const QString& name) {
		T* w = widget->findChild<T*>(name);
		if (w == nullptr)
			qFatal("no child %s", qPrintable(name));
		return w;
	}
	Ornex::ValidatingLineEdit* edit(const QString& name) { return child<Ornex::ValidatingLineEdit>(name); }
	ScheduleInputWidget* schedule(const QString& name = "scheduleWidget") { return child<ScheduleInputWidget>(name); }
	/*! The page's own type combo box (the schedule editors hold one each as well). */
	QComboBox* typeCombo() {
		// Searching direct children only keeps the combo boxes inside the nested schedule editors
		// out of the result.
		return child<QGroupBox>("groupBoxModelParameters")->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly);
	}
	int stackPage() { return child<QStackedWidget>("stackedWidget")->currentIndex(); }

	// Declared before widget, so the page is destroyed first and its pointers into the room stay
	// valid to the end.
	RZ::Room room;
	std::unique_ptr<QWidget> widget;

private:
	// updateUI() belongs to the concrete page classes and not to QWidget, so the typed pointer is
	// captured here while widget keeps the ownership as a plain QWidget.
	template <typename T>
	void create(T* page) {
		widget.reset(page);
		m_updateUI = [page]() { page->updateUI(); };
	}

	std::function<void()> m_updateUI;
};

// The tests use these entries: 1 for the winter/summer cycle, 2 for weekday/weekend, 3 for hourly
// values. A disabled editor shows entry 0 whatever its record holds.
QComboBox* scheduleTypeCombo(ScheduleInputWidget* editor) { return editor->findChild<QComboBox*>("comboBoxType"); }
Ornex::ValidatingLineEdit* scheduleConstant(ScheduleInputWidget* editor) {
	return editor->findChild<Ornex::ValidatingLineEdit*>("lineEditConstantEdit");
}

/*! Types a text into a line edit and finishes the entry with Return. */
void typeInto(QLineEdit* edit, const QString& text) {
	edit->clear();
	QTest::keyClicks(edit, text);
	QTest::keyClick(edit, Qt::Key_Return);
}

// setTime() does not emit editingFinished, so the signal is sent by hand to make the page take the
// time as a finished entry.
void enterTime(QTimeEdit* edit, const QTime& time) {
	edit->setTime(time);
	emit edit->editingFinished();
}

// Opens the same settings that init() clears, so a test can look at what a destroyed page left
// behind or prepare what the next page will read.
QVariant storedSetting(const QString& key) { return QSettings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME).value(key); }
void storeSetting(const QString& key, const QVariant& value) {
	QSettings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME).setValue(key, value);
}

// The time fields show a refused window through the base colour of their palette, which this
// reads.
QColor baseColour(QWidget* w) { return w->palette().color(QPalette::Base); }

} // namespace

class ScheduleInputPagesTest : public QObject {
	Q_OBJECT
private slots:
	// Qt Test calls init() before each test function and before each data row, so no maximum left
	// by one row reaches the next.
	void init() { QSettings s(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME); s.clear(); }

	void displayMaximumSettings_data();
	void displayMaximumSettings();
	void numberFields_data();
	void numberFields();
	void heatingPage();
	void coolingPage();
	void internalLoadPages();
	void moistureConstantRange();
	void naturalVentilationTypesAndMirrors();
	void occupancyTimeWindow();
	void ventilationDefaults();
	void mechanicalVentilationTypes();
	void pagesFitTheInputArea_data();
	void pagesFitTheInputArea();
	void screenshots();
};


void ScheduleInputPagesTest::displayMaximumSettings_data() {
	QTest::addColumn<QString>("page");
	QTest::addColumn<QString>("editor");
	QTest::addColumn<QString>("key");
	// The default maximum is the upper end of the display and not the range of allowed values:
	// heating starts with 30, yet heatingPage() enters a constant of 100.
	QTest::addColumn<double>("defaultMaximum");
	// Lower end of the editor's axis. The test derives refused stored maxima from it, so it has to
	// match the page: -80 for the two temperature editors of cooling and mechanical ventilation.
	QTest::addColumn<double>("minimum");
	QTest::newRow("heating") << "heating" << "scheduleWidget" << "HeatingModelTemperature" << 30.0 << 0.0;
	QTest::newRow("cooling temperature") << "cooling" << "scheduleWidgetSetPoints" << "CoolingModelMaxTemperature" << 100.0 << -80.0;
	QTest::newRow("cooling humidity") << "cooling" << "scheduleWidgetRHSetPoints" << "CoolingModelMaxRH" << 100.0 << 0.0;
	QTest::newRow("equipment") << "equipment" << "scheduleWidget" << "EquipmentLoadModelMaxLoad" << 10000.0 << 0.0;
	QTest::newRow("occupancy") << "occupancy" << "scheduleWidget" << "OccupancyLoadModelMaxOccupants" << 10.0 << 0.0;
	QTest::newRow("moisture") << "moisture" << "scheduleWidget" << "MoistureLoadModelMaxLoad" << 100000.0 << 0.0;
	QTest::newRow("natural") << "natural" << "scheduleWidget" << "NaturalVentilationModelAirChange" << 5.0 << 0.0;
	QTest::newRow("mechanical set points") << "mechanical" << "scheduleWidgetSetPoints" << "MechanicalVentilationMaxTemperature" << 100.0 << -80.0;
	QTest::newRow("mechanical air flow") << "mechanical" << "scheduleWidgetFlowRates" << "MechanicalVentilationMaxAirFlow" << 1e7 << 0.0;
}


void ScheduleInputPagesTest::displayMaximumSettings() {
	QFETCH(QString, page);
	QFETCH(QString, editor);
	QFETCH(QString, key);
	QFETCH(double, defaultMaximum);
	QFETCH(double, minimum);

	// a fresh profile: the default, written back when the page goes
	{
		// The page lives in a block of its own because the settings are written when it is
		// destroyed; they can be checked only after the closing brace.
		Page p(page);
		QCOMPARE(p.schedule(editor)->maximum(), defaultMaximum);
		// The limit has to arrive in the diagram inside the editor as well, not just in the editor
		// itself.
		QCOMPARE(p.schedule(editor)->findChild<DailyCycleInputWidget*>()->maxValLimit(), defaultMaximum);
	}
	QCOMPARE(storedSetting(key).toDouble(), defaultMaximum);

	// the maximum the user leaves in the editor comes back at the next start
	{
		Page p(page);
		// 77 differs from every default in the table and lies above every minimum, so the value
		// read later can only come from this entry.
		typeInto(p.schedule(editor)->findChild<Ornex::ValidatingLineEdit*>("lineEditMaximumValueWeekday"), "77");
		QCOMPARE(p.schedule(editor)->maximum(), 77.0);
	}
	QCOMPARE(storedSetting(key).toDouble(), 77.0);
	// The temporary page lives to the end of this statement, which is long enough to read the
	// maximum.
	QCOMPARE(Page(page).schedule(editor)->maximum(), 77.0);

	// a stored value that is no number above the minimum falls back to the default
	for (const QVariant& stored : { QVariant("abc"), QVariant(minimum), QVariant(minimum - 1), QVariant("inf") }) {
		// Stored before the page is built, and again in each round, since the page of the round
		// before has written its own maximum on destruction. For the cooling temperature "abc",
		// -80, -81 and "inf" all lead to 100; the minimum itself is refused because the axis would
		// have no height.
		storeSetting(key, stored);
		Page p(page);
		QCOMPARE(p.schedule(editor)->maximum(), defaultMaximum);
	}
}


// Each row names a field, the record member behind it, an entry that is stored and one that is
// refused. Many of the accepted entries are a limit of the range, so that a limit which is wrongly
// excluded shows up.
void ScheduleInputPagesTest::numberFields_data() {
	QTest::addColumn<QString>("page");
	QTest::addColumn<QString>("edit");
	/*! The field of the room it edits, as a reference to set and read. */
	QTest::addColumn<int>("field");
	// Shown value divided by stored value. The efficiency is stored as a fraction and shown in
	// percent, so the entry 80 has to arrive as 80 / 100 = 0.8.
	QTest::addColumn<double>("factor");
	QTest::addColumn<QString>("accepted");
	QTest::addColumn<QString>("rejected");
	QTest::addColumn<QString>("errorText");

	// The field works in W while the message names the limit in kW: 1000000 kW are the accepted
	// 1000000000 W, and one watt more is refused.
	QTest::newRow("heating power") << "heating" << "lineEditMaxLoad" << 0 << 1.0 << "1000000000" << "1000000001"
		<< "Maximum power of heating in [W], must be a value between 0 and 1000000 [kW].";
	QTest::newRow("cooling power") << "cooling" << "lineEditMaxLoad" << 1 << 1.0 << "1000000000" << "-1"
		<< "Maximum cooling power must be a value between 0 and 1000 MW.";
	QTest::newRow("heat per person") << "occupancy" << "lineEditPersonLoad" << 2 << 1.0 << "3500" << "3501"
		<< "Rate of heat emission per person in [W/Person], must be a value between 0 and 3500 [W/Person].";
	QTest::newRow("night base rate") << "natural" << "lineEditBaseVentilationRateDINNight" << 3 << 1.0 << "5000" << "5001"
		<< "Ventilation rate (air changes per hour) must be a positive value.";
	QTest::newRow("night set point") << "natural" << "lineEditMinRoomTemperatureNight" << 4 << 1.0 << "-20" << "80.5"
		<< "Temperature must be in range -20 and 80 degree C.";
	QTest::newRow("day difference") << "natural" << "lineEditTemperatureDifferenceDay" << 5 << 1.0 << "40" << "-0.1"
		<< "Temperature difference must be in range 0 and 40 degree K.";
	QTest::newRow("night difference") << "natural" << "lineEditTemperatureDifferenceNight" << 6 << 1.0 << "0" << "41"
		<< "Temperature difference must be in range 0 and 40 degree K.";
	QTest::newRow("supply temperature") << "mechanical" << "lineEditSupplyTemperature" << 7 << 1.0 << "-80" << "101"
		<< "Supply temperature must be a temperature in the range of -80 to 100 degree C.";
	// The upper limit itself is excluded here: 9999999 is accepted and 10000000 refused.
	QTest::newRow("supply flow") << "mechanical" << "lineEditSupplyFlowRate" << 8 << 1.0 << "9999999" << "10000000"
		<< "Supply flow rate must be a positive value.";
	QTest::newRow("heat recovery efficiency") << "mechanical" << "lineEditHeatRecoveryEfficiency" << 9 << 100.0 << "80" << "100.1"
		<< "Efficiency of heat recovery system must be a percentage (0 to 100 %).";
	// The refused entry is not a number at all, so this row checks that unreadable text gets the
	// same message and mark as a value out of range.
	QTest::newRow("heat recovery set point") << "mechanical" << "lineEditHeatRecoverySetpoint" << 10 << 1.0 << "100" << "abc"
		<< "Setpoint for heat recovery system, if room temperature is above this setpoint, heat recovery is disabled (-80 to 100 degree C).";
}


void ScheduleInputPagesTest::numberFields() {
	QFETCH(QString, page);
	QFETCH(QString, edit);
	QFETCH(int, field);
	QFETCH(double, factor);
	QFETCH(QString, accepted);
	QFETCH(QString, rejected);
	QFETCH(QString, errorText);

	Page p(page);
	// The column "field" is an index into this list, so the order here and the numbers 0 to 10 in
	// the data function have to change together. The return type double& is spelled out because a
	// lambda would otherwise return a copy, and the test could not set the record through it.
	const std::function<double&()> fields[] = {
		[&]() -> double& { return p.room.m_heatingModel.m_maxPower; },
		[&]() -> double& { return p.room.m_coolingModel.m_maxPower; },
		[&]() -> double& { return p.room.m_innerLoadsModel.m_heatPerPerson; },
		[&]() -> double& { return p.room.m_naturalVentilationModel.m_baseVentilationRateNight; },
		[&]() -> double& { return p.room.m_naturalVentilationModel.m_nightSetPointTemperature; },
		[&]() -> double& { return p.room.m_naturalVentilationModel.m_dayTemperatureDifference; },
		[&]() -> double& { return p.room.m_naturalVentilationModel.m_nightTemperatureDifference; },
		[&]() -> double& { return p.room.m_mechanicalVentilationModel.m_supplyTemperature; },
		[&]() -> double& { return p.room.m_mechanicalVentilationModel.m_maxSupplyFlowRate; },
		[&]() -> double& { return p.room.m_mechanicalVentilationModel.m_heatRecoveryEfficiency; },
		[&]() -> double& { return p.room.m_mechanicalVentilationModel.m_heatRecoverySetPoint; } };
	// Refers into the room of p, so the checks below see what the page stores without fetching the
	// value again.
	double& value = fields[field]();
	Ornex::ValidatingLineEdit* lineEdit = p.edit(edit);

	// fills from the record
	value = 12.3456789 / factor;
	p.updateUI();
	// The field shows six significant digits, 12.3457, while the record keeps 12.3456789, or
	// 0.123456789 for the efficiency.
	QCOMPARE(Ornex::Locale().toDouble(lineEdit->text()), 12.3457);
	// leaving the field or typing the shown text again stores nothing: the digits stay
	QTest::keyClick(lineEdit, Qt::Key_Return);
	// Storing the shown text on leaving the field would cut the record to 12.3457 without any edit
	// by the user.
	QCOMPARE(value, 12.3456789 / factor);
	typeInto(lineEdit, "12.3457");
	QCOMPARE(value, 12.3456789 / factor);

	typeInto(lineEdit, accepted);
	QVERIFY(!lineEdit->isMarked());
	QCOMPARE(value, accepted.toDouble() / factor);

	typeInto(lineEdit, rejected);
	// A refused entry stays in the field with a mark and the message as tool tip, while the record
	// keeps the last accepted value.
	QVERIFY(lineEdit->isMarked());
	QCOMPARE(lineEdit->toolTip(), errorText);
	QCOMPARE(value, accepted.toDouble() / factor);
	// the next refresh shows the stored value again
	p.updateUI();
	// %L1 writes the number in the default locale, so the expected text follows the same digit
	// grouping as the field, such as "2,000" for the heating power.
	QCOMPARE(lineEdit->text(), QString("%L1").arg(accepted.toDouble()));
}


void ScheduleInputPagesTest::heatingPage() {
	Page p("heating");
	RZ::Schedule& schedule = p.room.m_heatingModel.m_setPointSchedule;
	QCOMPARE(p.typeCombo()->currentIndex(), 1);
	QCOMPARE(p.stackPage(), 1);
	QCOMPARE(p.edit("lineEditMaxLoad")->text(), QString("2,000"));
	QCOMPARE(scheduleConstant(p.schedule())->text(), QString("20"));

	// the same quantity as the page's schedule editor: set points 0 .. 100 degC
	typeInto(scheduleConstant(p.schedule()), "100");
	// The allowed constant goes beyond the default display maximum of 30, so the display maximum
	// must not limit the entry.
	QCOMPARE(schedule.m_constantValue, 100.0);
	typeInto(scheduleConstant(p.schedule()), "100.5");
	QCOMPARE(schedule.m_constantValue, 100.0);

	schedule.m_type = RZ::Schedule::ST_DailyCycleWeekdayWeekend;
	schedule.m_weekdayCycle[8] = 22;
	p.updateUI();
	// A copy taken before the type is switched. The comparisons further down show that switching
	// off, switching on and correcting an unknown type leave the schedule alone.
	const RZ::Schedule before = schedule;
	p.typeCombo()->setCurrentIndex(0);
	QCOMPARE(p.room.m_heatingModel.m_type, 0);
	QCOMPARE(p.stackPage(), 0);
	QVERIFY(!scheduleTypeCombo(p.schedule())->isEnabled());
	// The editor shows entry 0 while it is disabled, but the record still holds the
	// weekday/weekend cycle. Writing the shown entry back would lose the user's schedule.
	QCOMPARE(scheduleTypeCombo(p.schedule())->currentIndex(), 0);
	p.typeCombo()->setCurrentIndex(1);
	QCOMPARE(p.room.m_heatingModel.m_type, 1);
	QVERIFY(scheduleTypeCombo(p.schedule())->isEnabled());
	// Entry 2 is read back from the record, which kept the weekday/weekend type through the time
	// without heating.
	QCOMPARE(scheduleTypeCombo(p.schedule())->currentIndex(), 2);
	QCOMPARE(schedule, before);

	// a stored type without entry is shown and stored as "No heating"
	p.room.m_heatingModel.m_type = 7;
	p.updateUI();
	QCOMPARE(p.typeCombo()->currentIndex(), 0);
	// The refresh itself writes the corrected type, so the record and the combo box agree without
	// an action of the user.
	QCOMPARE(p.room.m_heatingModel.m_type, 0);
	QCOMPARE(schedule, before);
}


void ScheduleInputPagesTest::coolingPage() {
	Page p("cooling");
	QCOMPARE(p.child<QGroupBox>("groupBoxSchedules")->title(), QString("Schedules for Set Points"));
	QCOMPARE(p.child<QTabWidget>("tabWidget")->tabText(1), QString("Relative Humidity"));
	// Type 2 has no entry in the combo box, so this refresh goes through the same correction to 0
	// as on the heating page, here with two schedule editors to disable.
	p.room.m_coolingModel.m_type = 2;
	p.room.m_coolingModel.m_setPointSchedule.m_type = RZ::Schedule::ST_DailyCycleWinterSummer;
	p.updateUI();
	QCOMPARE(p.typeCombo()->currentText(), QString("No cooling"));
	QCOMPARE(p.room.m_coolingModel.m_type, 0);
	for (const char* name : { "scheduleWidgetSetPoints", "scheduleWidgetRHSetPoints" }) {
		ScheduleInputWidget* editor = p.schedule(name);
		QCOMPARE(scheduleTypeCombo(editor)->currentIndex(), 0);
		QVERIFY(!scheduleTypeCombo(editor)->isEnabled());
		QVERIFY(!scheduleConstant(editor)->isEnabled());
		// The maximum fields stay usable without cooling: they set the display range, which goes
		// to the settings and not into the record.
		QVERIFY(editor->findChild<Ornex::ValidatingLineEdit*>("lineEditMaximumValueSeason")->isEnabled());
		QVERIFY(editor->findChild<Ornex::ValidatingLineEdit*>("lineEditMaximumValueWeekday")->isEnabled());
	}
	// Both combo boxes show entry 0 now, but the stored winter/summer type is untouched, and
	// switching cooling on brings it back below.
	QCOMPARE(p.room.m_coolingModel.m_setPointSchedule.m_type, 1);

	p.typeCombo()->setCurrentIndex(1);
	QCOMPARE(p.room.m_coolingModel.m_type, 1);
	QCOMPARE(scheduleTypeCombo(p.schedule("scheduleWidgetSetPoints"))->currentIndex(), 1);
	ScheduleInputWidget* humidity = p.schedule("scheduleWidgetRHSetPoints");
	typeInto(scheduleConstant(humidity), "101");
	QCOMPARE(scheduleConstant(humidity)->toolTip(), QString("A relative humidity between 0 and 100 %."));
	// 70 is the value the room starts with, so the refused 101 has changed nothing.
	QCOMPARE(p.room.m_coolingModel.m_rhSetPointSchedule.m_constantValue, 70.0);
	typeInto(scheduleConstant(humidity), "55");
	QCOMPARE(p.room.m_coolingModel.m_rhSetPointSchedule.m_constantValue, 55.0);
	// the temperature schedule is another one
	QCOMPARE(p.room.m_coolingModel.m_setPointSchedule.m_constantValue, 26.0);
}


// Puts the equipment and the occupancy page over one shared record, where a Page would give each a
// room of its own. An entry on one page must leave the schedule of the other as it was.
void ScheduleInputPagesTest::internalLoadPages() {
	RZ::InnerLoadsModel loads;
	EquipmentLoadModelInputWidget equipment(nullptr, &loads);
	OccupancyLoadModelInputWidget occupancy(nullptr, &loads);
	equipment.updateUI();
	occupancy.updateUI();
	ScheduleInputWidget* occupants = occupancy.findChild<ScheduleInputWidget*>();
	ScheduleInputWidget* equipmentLoad = equipment.findChild<ScheduleInputWidget*>();
	// The widgets are not shown in this test, so isVisible() would be false for every child.
	// isVisibleTo() tells whether the child would appear together with its page.
	QVERIFY(!occupancy.findChild<QComboBox*>("comboBoxOccupancyLoadType")->isVisibleTo(&occupancy));
	QVERIFY(!occupancy.findChild<QLabel*>("labelType")->isVisibleTo(&occupancy));
	QCOMPARE(occupants->findChild<QLabel*>("labelConstantText")->text(), QString("Occupancy [Number of occupants]:"));
	QCOMPARE(occupants->findChild<QLabel*>("labelMaximumValueSeason")->text(), QString("Maximum value in Number of occupants"));
	QCOMPARE(equipmentLoad->findChild<QLabel*>("labelConstantText")->text(), QString("Equipment load [W/m2]:"));

	// Copied after both refreshes, so a later difference can only come from the entries on the
	// occupancy page.
	const RZ::Schedule equipmentBefore = loads.m_equipmentLoadSchedule;
	typeInto(scheduleConstant(occupants), "100");
	QCOMPARE(loads.m_occupancySchedule.m_constantValue, 100.0);
	// 100 persons are the largest accepted number. One more is marked, gets the message and leaves
	// 100 in the record.
	typeInto(scheduleConstant(occupants), "101");
	QVERIFY(scheduleConstant(occupants)->isMarked());
	QCOMPARE(scheduleConstant(occupants)->toolTip(), QString("Number of persons in room must be >= 0."));
	QCOMPARE(loads.m_occupancySchedule.m_constantValue, 100.0);
	scheduleTypeCombo(occupants)->setCurrentIndex(2);
	QCOMPARE(loads.m_occupancySchedule.m_type, 2);
	QCOMPARE(loads.m_equipmentLoadSchedule, equipmentBefore);
	QCOMPARE(loads.m_heatPerPerson, 80.0);

	// The same check in the other direction: the occupancy schedule with its new constant and type
	// must survive the entries on the equipment page.
	const RZ::Schedule occupancyBefore = loads.m_occupancySchedule;
	typeInto(scheduleConstant(equipmentLoad), "1000000");
	QCOMPARE(loads.m_equipmentLoadSchedule.m_constantValue, 1e6);
	typeInto(scheduleConstant(equipmentLoad), "-1");
	QCOMPARE(scheduleConstant(equipmentLoad)->toolTip(), QString("Equipment load must be a positive value W/m2 (power per floor area)."));
	QCOMPARE(loads.m_equipmentLoadSchedule.m_constantValue, 1e6);
	scheduleTypeCombo(equipmentLoad)->setCurrentIndex(3);
	QCOMPARE(loads.m_equipmentLoadSchedule.m_type, 3);
	// The heat per person lies beside both schedules in the shared record, and storing it must not
	// touch the occupancy schedule either.
	typeInto(occupancy.findChild<Ornex::ValidatingLineEdit*>("lineEditPersonLoad"), "95");
	QCOMPARE(loads.m_heatPerPerson, 95.0);
	QCOMPARE(loads.m_occupancySchedule, occupancyBefore);
}


void ScheduleInputPagesTest::moistureConstantRange() {
	Page p("moisture");
	ScheduleInputWidget* editor = p.schedule();
	QCOMPARE(scheduleConstant(editor)->text(), QString("0"));
	// The upper limit of 100000 belongs to the range; 100001 is refused and leaves it stored.
	typeInto(scheduleConstant(editor), "100000");
	QCOMPARE(p.room.m_moistureLoadModel.m_moistureLoadSchedule.m_constantValue, 100000.0);
	typeInto(scheduleConstant(editor), "100001");
	QVERIFY(scheduleConstant(editor)->isMarked());
	QCOMPARE(scheduleConstant(editor)->toolTip(), QString("Moisture load must be a positive value."));
	QCOMPARE(p.room.m_moistureLoadModel.m_moistureLoadSchedule.m_constantValue, 100000.0);
}


void ScheduleInputPagesTest::naturalVentilationTypesAndMirrors() {
	Page p("natural");
	RZ::NaturalVentilationModel& model = p.room.m_naturalVentilationModel;
	QCOMPARE(p.typeCombo()->currentIndex(), 1);
	QCOMPARE(p.stackPage(), 1);
	// For all four types the stacked page has the same index as the type. The schedule editor is
	// locked for type 0 alone.
	for (int type : { 0, 1, 2, 3 }) {
		p.typeCombo()->setCurrentIndex(type);
		QCOMPARE(model.m_type, type);
		QCOMPARE(p.stackPage(), type);
		QCOMPARE(scheduleTypeCombo(p.schedule())->isEnabled(), type != 0);
	}
	model.m_airChangeSchedule.m_type = RZ::Schedule::ST_AnnualHourly;
	p.updateUI();
	QCOMPARE(scheduleTypeCombo(p.schedule())->currentIndex(), 3);
	p.typeCombo()->setCurrentIndex(0);
	QCOMPARE(scheduleTypeCombo(p.schedule())->currentIndex(), 0);
	// The locked editor shows entry 0, yet the hourly type 3 stays in the record, as on the
	// heating page.
	QCOMPARE(model.m_airChangeSchedule.m_type, 3);

	// a stored type without entry keeps the combo box's entry, which is stored
	p.typeCombo()->setCurrentIndex(2);
	// Unlike heating and cooling, which fall back to 0, this page keeps the entry that is selected
	// at the moment, so the combo box is put on 2 before the refresh.
	model.m_type = 9;
	p.updateUI();
	QCOMPARE(model.m_type, 2);

	// two fields show one value
	typeInto(p.edit("lineEditBaseVentilationRate"), "2");
	QCOMPARE(model.m_baseVentilationRate, 2.0);
	// An entry in one field has to reach the record and also the other field for the same value;
	// the other direction follows with 1.25.
	QCOMPARE(p.edit("lineEditBaseVentilationRateDIN")->text(), QString("2"));
	typeInto(p.edit("lineEditBaseVentilationRateDIN"), "1.25");
	QCOMPARE(p.edit("lineEditBaseVentilationRate")->text(), QString("1.25"));
	typeInto(p.edit("lineEditMinRoomTemperatureDay"), "21");
	QCOMPARE(model.m_dayMinRoomTemperature, 21.0);
	QCOMPARE(p.edit("lineEditMinRoomTemperature")->text(), QString("21"));
	typeInto(p.edit("lineEditMinRoomTemperature"), "81");
	QVERIFY(p.edit("lineEditMinRoomTemperature")->isMarked());
	QCOMPARE(model.m_dayMinRoomTemperature, 21.0);
	// A refused entry stays in the field where it was typed. The other field goes on showing the
	// stored 21.
	QCOMPARE(p.edit("lineEditMinRoomTemperatureDay")->text(), QString("21"));
	typeInto(p.edit("lineEditBaseVentilationRate"), "-1");
	QCOMPARE(model.m_baseVentilationRate, 1.25);
	QCOMPARE(p.edit("lineEditBaseVentilationRateDIN")->text(), QString("1.25"));
}


// Start and end are checked as a pair: a valid pair is stored, a refused one turns both fields red
// and leaves the record alone.
void ScheduleInputPagesTest::occupancyTimeWindow() {
	Page p("natural");
	RZ::NaturalVentilationModel& model = p.room.m_naturalVentilationModel;
	QTimeEdit* start = p.child<QTimeEdit>("timeEditStart");
	QTimeEdit* end = p.child<QTimeEdit>("timeEditEnd");
	QCOMPARE(start->time(), QTime(7, 0));
	QCOMPARE(baseColour(start), QColor("#f9f6c8"));

	// Equal times and a later start are both refused, so the start has to lie strictly before the
	// end.
	for (const QTime& refused : { QTime(8, 0), QTime(9, 0) }) {
		// In the first round the end is set while the start still reads 7:00, so 7:00 to 8:00 is
		// valid and gets stored. That pair is what the record must still hold after each refused
		// start.
		enterTime(end, QTime(8, 0));
		enterTime(start, refused);
		QCOMPARE(baseColour(start), QColor("#ff7777"));
		QCOMPARE(baseColour(end), QColor("#ff7777"));
		QCOMPARE(p.widget->toolTip(), QString("Start time must not be later than end time."));
		QCOMPARE(model.m_occupancyStart, QTime(7, 0));
		QCOMPARE(model.m_occupancyEnd, QTime(8, 0));
	}
	enterTime(start, QTime(7, 30));
	QCOMPARE(baseColour(start), QColor("#f9f6c8"));
	QCOMPARE(baseColour(end), QColor("#f9f6c8"));
	// A valid pair also takes back the message that the refused one had put on the page.
	QCOMPARE(p.widget->toolTip(), QString());
	QCOMPARE(model.m_occupancyStart, QTime(7, 30));

	// a stored window that is refused shows red at once, and stays stored until a valid one
	model.m_occupancyStart = QTime(20, 0);
	// 20:00 to 6:00 counts as a start after the end and not as a window across midnight. The
	// refresh just marks it and does not replace the stored times.
	model.m_occupancyEnd = QTime(6, 0);
	p.updateUI();
	QCOMPARE(baseColour(end), QColor("#ff7777"));
	QCOMPARE(model.m_occupancyStart, QTime(20, 0));
}


void ScheduleInputPagesTest::ventilationDefaults() {
	Page p("natural");
	RZ::NaturalVentilationModel& model = p.room.m_naturalVentilationModel;
	// Marks in parts of the record that the default buttons do not set. They are compared after
	// the click to show that the schedule is changed in place and not replaced as a whole.
	model.m_airChangeSchedule.m_constantValue = 1.5;
	model.m_airChangeSchedule.m_summerCycle.assign(24, 7);
	p.typeCombo()->setCurrentIndex(3);

	p.child<QPushButton>("pushButtonResidentialDefaults")->click();
	QCOMPARE(p.edit("lineEditBaseVentilationRate")->text(), QString("0.5"));
	QCOMPARE(p.edit("lineEditBaseVentilationRateDIN")->text(), QString("0.5"));
	QCOMPARE(p.edit("lineEditMinRoomTemperature")->text(), QString("23"));
	QCOMPARE(p.edit("lineEditMinRoomTemperatureDay")->text(), QString("23"));
	QCOMPARE(p.child<QTimeEdit>("timeEditStart")->time(), QTime(6, 0));
	QCOMPARE(p.child<QTimeEdit>("timeEditEnd")->time(), QTime(23, 0));
	QCOMPARE(model.m_occupancyEnd, QTime(23, 0));
	QCOMPARE(scheduleTypeCombo(p.schedule())->currentText(), QString("Daily cycle (Weekday/Weekend)"));
	const DailyCycleInputWidget* weekday = p.schedule()->findChild<DailyCycleInputWidget*>("dailyCycleWeekDay");
	// The cycle follows the window 6:00 to 23:00: hours 6 to 22 hold 3, hours 5 and 23 hold 5. The
	// hour that begins at the end time is already outside.
	QCOMPARE(weekday->values()[5], 5.0);
	QCOMPARE(weekday->values()[6], 3.0);
	QCOMPARE(weekday->values()[22], 3.0);
	QCOMPARE(weekday->values()[23], 5.0);
	QCOMPARE(model.m_airChangeSchedule.m_weekendCycle, model.m_airChangeSchedule.m_weekdayCycle);
	// the rest of the schedule and the type stay
	QCOMPARE(model.m_airChangeSchedule.m_constantValue, 1.5);
	QCOMPARE(model.m_airChangeSchedule.m_summerCycle, std::vector<double>(24, 7));
	QCOMPARE(model.m_type, 3);

	// The page reads the height from the room at the click, so no refresh is needed in between.
	// The base rate follows from it as 4 / 2.5 = 1.6.
	p.room.m_roomHeight = 2.5;
	p.child<QPushButton>("pushButtonCommercialDefaults")->click();
	QCOMPARE(model.m_baseVentilationRate, 1.6);
	QCOMPARE(model.m_baseVentilationRateNight, 0.24);
	QCOMPARE(model.m_occupancyStart, QTime(7, 0));
	QCOMPARE(model.m_occupancyEnd, QTime(18, 0));
	// The window 7:00 to 18:00 has its edges at the same places: 7 is the first hour with 3, and
	// 17 the last.
	QCOMPARE(model.m_airChangeSchedule.m_weekdayCycle[6], 5.0);
	QCOMPARE(model.m_airChangeSchedule.m_weekdayCycle[7], 3.0);
	QCOMPARE(model.m_airChangeSchedule.m_weekdayCycle[17], 3.0);
	QCOMPARE(model.m_airChangeSchedule.m_weekdayCycle[18], 5.0);

	// a room height from a broken project: 3 m instead of an infinite or negative rate
	for (double height : { 0.0, -2.0, std::nan("") }) {
		p.room.m_roomHeight = height;
		p.child<QPushButton>("pushButtonCommercialDefaults")->click();
		// The three heights cannot serve as a divisor for a useful rate, so 3 m is taken and the
		// rate is 4 / 3, about 1.33.
		QCOMPARE(model.m_baseVentilationRate, 4 / 3.0);
	}
}


// The page has two schedule editors in one group box and shows one of them by type: air flow rates
// for type 1, set points for types 0 and 2, where type 0 locks them.
void ScheduleInputPagesTest::mechanicalVentilationTypes() {
	Page p("mechanical");
	RZ::MechanicalVentilationModel& model = p.room.m_mechanicalVentilationModel;
	ScheduleInputWidget* setPoints = p.schedule("scheduleWidgetSetPoints");
	ScheduleInputWidget* flowRates = p.schedule("scheduleWidgetFlowRates");
	QGroupBox* group = p.child<QGroupBox>("groupBoxSchedules");
	QCOMPARE(p.edit("lineEditHeatRecoveryEfficiency")->text(), QString("80"));
	QCOMPARE(group->title(), QString("Schedules"));
	QVERIFY(setPoints->isVisibleTo(p.widget.get()));
	QVERIFY(!flowRates->isVisibleTo(p.widget.get()));
	QVERIFY(!scheduleTypeCombo(setPoints)->isEnabled());
	// Both types are set in the record without a refresh, so the editors have to fetch them when
	// the combo box changes the type.
	model.m_setPointSchedule.m_type = RZ::Schedule::ST_DailyCycleWinterSummer;
	model.m_airFlowSchedule.m_type = RZ::Schedule::ST_AnnualHourly;
	// A copy for the comparison after the type has been changed three times.
	RZ::MechanicalVentilationModel before = model;

	p.typeCombo()->setCurrentIndex(1);
	QCOMPARE(model.m_type, 1);
	QCOMPARE(p.stackPage(), 1);
	QVERIFY(!setPoints->isVisibleTo(p.widget.get()));
	QVERIFY(flowRates->isVisibleTo(p.widget.get()));
	QCOMPARE(group->title(), QString("Schedule for air flow rates"));
	typeInto(scheduleConstant(flowRates), "100001");
	QCOMPARE(scheduleConstant(flowRates)->toolTip(), QString("The volumetric flow rate must be a postive value."));
	typeInto(scheduleConstant(flowRates), "100000");
	QCOMPARE(model.m_airFlowSchedule.m_constantValue, 1e5);
	// The constant entered above is a wanted change, so it goes into the copy too; any other
	// difference then comes from switching the type.
	before.m_airFlowSchedule.m_constantValue = 1e5;

	p.typeCombo()->setCurrentIndex(2);
	QVERIFY(setPoints->isVisibleTo(p.widget.get()));
	QVERIFY(!flowRates->isVisibleTo(p.widget.get()));
	QVERIFY(scheduleTypeCombo(setPoints)->isEnabled());
	QCOMPARE(group->title(), QString("Schedule for set points"));
	// Entry 1 is the winter/summer type written to the record above, which the editor reads as it
	// is unlocked.
	QCOMPARE(scheduleTypeCombo(setPoints)->currentIndex(), 1);
	p.typeCombo()->setCurrentIndex(0);
	// switching the type keeps both schedules
	QCOMPARE(model.m_setPointSchedule, before.m_setPointSchedule);
	QCOMPARE(model.m_airFlowSchedule, before.m_airFlowSchedule);
	// The next check needs a selected entry other than 0, so that keeping it can be told apart
	// from falling back to the first one.
	p.typeCombo()->setCurrentIndex(2);

	// a stored type without entry keeps the combo box's entry, which is stored
	model.m_type = 5;
	p.updateUI();
	QCOMPARE(p.typeCombo()->currentIndex(), 2);
	QCOMPARE(model.m_type, 2);
	model.m_type = 0;
	p.updateUI();
	QVERIFY(!scheduleTypeCombo(setPoints)->isEnabled());
	// Type 0 does not set a title of its own: a fresh page still reads "Schedules", while here the
	// title of type 2 stays.
	QCOMPARE(group->title(), QString("Schedule for set points"));
}


void ScheduleInputPagesTest::pagesFitTheInputArea_data() {
	QTest::addColumn<QString>("page");
	QTest::addColumn<QString>("language");
	// Gives 14 rows with names such as "heating de". Qt Test turns the plain character strings
	// into the QString the columns ask for.
	for (const char* language : {"en", "de"})
		for (const char* name : {"heating", "cooling", "equipment", "occupancy", "moisture", "natural", "mechanical"})
			QTest::newRow(qPrintable(QString("%1 %2").arg(name, language))) << name << language;
}


void ScheduleInputPagesTest::pagesFitTheInputArea() {
	// the input area of the main window of a first start on a 1600 x 1000 screen (two thirds of its
	// width, 1066 pixels, less the button bar and the vertical scroll bar), in the desktop's 9 point
	// font (the test platform's own font is larger): no page asks for sideways scrolling there,
	// whatever its type and schedule kind (a stacked page is as wide as its widest page)
	QFETCH(QString, page);
	QFETCH(QString, language);
	const int INPUT_AREA_WIDTH = 990;
	Ornex::LanguageHandler::instance().setup("WendoraTest", "ScheduleInputPagesTest", "Wendora");
	// Set up before the page is built, so that its texts and its size hint come from the chosen
	// language and font.
	const GuiTest::DesktopLook look(language);
	Page p(page);
	// The smallest width the layout can take decides about sideways scrolling. The current width
	// would say nothing, since Page has resized the widget to 1002.
	const int width = p.widget->minimumSizeHint().width();
	QVERIFY2(width <= INPUT_AREA_WIDTH, qPrintable(QString::number(width)));
}


// Takes a picture of each page with its schedules in use. The types of all models are set in every
// round, although a page shows only its own part of the room, which keeps the loop free of cases.
void ScheduleInputPagesTest::screenshots() {
	const QStringList pages = { "heating", "cooling", "equipment", "occupancy", "moisture", "natural", "mechanical" };
	for (const QString& name : pages) {
		Page p(name);
		p.room.m_heatingModel.m_setPointSchedule.m_type = RZ::Schedule::ST_DailyCycleWeekdayWeekend;
		p.room.m_coolingModel.m_type = 1;
		p.room.m_innerLoadsModel.m_equipmentLoadSchedule.m_type = RZ::Schedule::ST_DailyCycleWinterSummer;
		p.room.m_innerLoadsModel.m_occupancySchedule.m_type = RZ::Schedule::ST_DailyCycleWeekdayWeekend;
		p.room.m_naturalVentilationModel.m_type = 3;
		p.room.m_mechanicalVentilationModel.m_type = 1;
		p.room.m_mechanicalVentilationModel.m_airFlowSchedule.m_type = RZ::Schedule::ST_DailyCycleWeekdayWeekend;
		// The record was changed behind the page, which shows the new types only after this
		// refresh.
		p.updateUI();
		if (name == "natural")
			p.child<QPushButton>("pushButtonCommercialDefaults")->click();
		// A picture that could not be saved is a failure only when the directory variable is set,
		// so the test also passes in runs that want no pictures.
		QVERIFY(GuiTest::saveScreenshot(p.widget.get(), "page_" + name) || qgetenv(GuiTest::SCREENSHOT_DIR_VARIABLE).isEmpty());
		if (name == "natural" || name == "mechanical") {
			// These two pages look different by type, so a second picture is taken with type 2. On
			// the mechanical page this swaps the air flow editor for the set points.
			p.typeCombo()->setCurrentIndex(2);
			GuiTest::saveScreenshot(p.widget.get(), "page_" + name + "_type2");
		}
	}
}

GUITEST_MAIN(ScheduleInputPagesTest)
#include "ScheduleInputPagesTest.moc"
