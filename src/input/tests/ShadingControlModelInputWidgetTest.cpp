/*
 * Checks the page that edits a shading control model by operating its real child widgets. Each
 * test builds a Page, which owns a model and the widget working on that model. Data is followed in
 * both directions: a test writes to the model, calls updateUI() and looks at the fields, or it
 * operates a combo box or line edit and looks at what arrived in the model. Widgets are found by
 * object name, so renaming one in the user interface breaks the lookups here.
 */
#include "GuiTest_Main.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>

#include <cmath>

#include "Ornex_ValidatingLineEdit.h"

#include "RZ_ShadingControlModel.h"

#include "InputTestSupport.h"
#include "ScheduleInputWidget.h"
#include "ShadingControlModelInputWidget.h"

namespace {

/*! The page over a model of its own, filled as the main window fills it. */
struct Page {
	Page() : widget(nullptr, &model, nullptr) {
		widget.resize(1002, 466);
		// Tests that write to the model directly call updateUI() again afterwards; the fields are
		// not expected to follow by themselves.
		widget.updateUI();
	}

	// A missing child ends the run through qFatal() with its name, so callers can use the result
	// without a null check.
	template <typename T>
	T* child(const QString& name) {
		T* w = widget.findChild<T*>(name);
		if (w == nullptr)
			qFatal("no child %s", qPrintable(name));
		return w;
	}
	Ornex::ValidatingLineEdit* edit(const QString& name) { return child<Ornex::ValidatingLineEdit>(name); }
	/*! The page's type combo box (the schedule editor holds one as well). */
	QComboBox* typeCombo() {
		// The search starts at the group box because a search from the page for "comboBoxType"
		// could return the schedule editor's combo box instead.
		return child<QGroupBox>("groupBoxModelParameters")->findChild<QComboBox*>("comboBoxType");
	}
	ScheduleInputWidget* schedule() { return child<ScheduleInputWidget>("scheduleWidget"); }
	QComboBox* scheduleType() { return schedule()->findChild<QComboBox*>("comboBoxType"); }
	Ornex::ValidatingLineEdit* scheduleConstant() {
		return schedule()->findChild<Ornex::ValidatingLineEdit*>("lineEditConstantEdit");
	}
	int stackPage() { return child<QStackedWidget>("stackedWidget")->currentIndex(); }

	// The widget gets the address of the model, so the model has to be declared first: it is then
	// constructed before the widget and destroyed after it.
	RZ::ShadingControlModel model;
	ShadingControlModelInputWidget widget;
};

} // namespace


// Qt Test runs each private slot as a test; thresholds_data() is no test itself but supplies the
// rows for thresholds().
class ShadingControlModelInputWidgetTest : public QObject {
	Q_OBJECT
private slots:
	void typesSwitchPageAndScheduleSelection();
	void refreshOfIntensityControlWithAnnualSchedule();
	void thresholds_data();
	void thresholds();
	void scheduleIsAShadingFraction();
	void screenshots();
};


void ShadingControlModelInputWidgetTest::typesSwitchPageAndScheduleSelection() {
	Page p;
	QCOMPARE(p.typeCombo()->count(), 3);
	QCOMPARE(p.typeCombo()->itemText(2), QString("Intensity-Controlled"));
	// Both types are written to the model rather than picked in the page, so this first part
	// covers the way from model to widgets only.
	p.model.m_type = RZ::ShadingControlModel::SCT_Scheduled;
	p.model.m_shadingSchedule.m_type = RZ::Schedule::ST_DailyCycleWeekdayWeekend;
	p.widget.updateUI();
	QCOMPARE(p.typeCombo()->currentIndex(), 1);
	QCOMPARE(p.stackPage(), 0);
	QVERIFY(p.scheduleType()->isEnabled());
	QCOMPARE(p.scheduleType()->currentIndex(), 2);

	struct Case { int type; int page; bool selection; };
	// Every step picks another index than the current one, since QComboBox reports no change when
	// the same index is set again. Starting from 1 the order is 0, 2, 1, 2, 0, so the scheduled
	// type is left and entered again. Entering it must bring back schedule index 2 although the
	// disabled combo box showed 0 just before, which works only if the model kept its schedule
	// type.
	for (const Case& c : { Case{ 0, 0, false }, Case{ 2, 1, false }, Case{ 1, 0, true }, Case{ 2, 1, false }, Case{ 0, 0, false } }) {
		p.typeCombo()->setCurrentIndex(c.type);
		QCOMPARE(p.model.m_type, c.type);
		QCOMPARE(p.stackPage(), c.page);
		QCOMPARE(p.scheduleType()->isEnabled(), c.selection);
		QCOMPARE(p.scheduleConstant()->isEnabled(), c.selection);
		// a disabled selection shows "Constant"; the stored schedule type stays
		QCOMPARE(p.scheduleType()->currentIndex(), c.selection ? 2 : 0);
		QCOMPARE(p.model.m_shadingSchedule.m_type, int(RZ::Schedule::ST_DailyCycleWeekdayWeekend));
	}
	// the thresholds are on the intensity page only
	p.typeCombo()->setCurrentIndex(2);
	// The page itself is never shown in this test, so isVisible() would be false for either type;
	// isVisibleTo() asks whether the field would show if the page did.
	QVERIFY(p.edit("lineEditMaxRadIntensityWest")->isVisibleTo(&p.widget));
	p.typeCombo()->setCurrentIndex(1);
	QVERIFY(!p.edit("lineEditMaxRadIntensityWest")->isVisibleTo(&p.widget));

	// a type no entry offers is shown and stored as constant shading
	p.model.m_type = 5;
	// This is the one refresh here that is expected to write to the model: 5 becomes 0.
	p.widget.updateUI();
	QCOMPARE(p.typeCombo()->currentIndex(), 0);
	QCOMPARE(p.model.m_type, 0);
}


void ShadingControlModelInputWidgetTest::refreshOfIntensityControlWithAnnualSchedule() {
	Page p;
	p.model.m_type = RZ::ShadingControlModel::SCT_IntensityControlled;
	p.model.m_shadingSchedule.m_type = RZ::Schedule::ST_AnnualHourly;
	// One value for each hour of a year of 365 days: 365 * 24 = 8760.
	p.model.m_shadingSchedule.m_annualValues.assign(8760, 0.25);
	// More digits than the field shows: with six significant digits the text is 123.457, so
	// writing the displayed text back would be noticed.
	p.model.m_maxIntensityNorth = 123.456789;
	const RZ::ShadingControlModel before = p.model;
	p.widget.updateUI();
	QCOMPARE(p.stackPage(), 1);
	QCOMPARE(p.edit("lineEditMaxRadIntensityNorth")->text(), QString("123.457"));
	QVERIFY(!p.scheduleType()->isEnabled());
	QCOMPARE(p.scheduleType()->currentIndex(), 0);
	// filling the page stores nothing
	QVERIFY(p.model == before);
	// leaving the field unchanged keeps the digits
	emit p.edit("lineEditMaxRadIntensityNorth")->editingFinished();
	QCOMPARE(p.model.m_maxIntensityNorth, 123.456789);

	// The schedule type was hidden behind "Constant" until now; switching to the scheduled type
	// has to reveal the annual entry and leave all its values in place.
	p.typeCombo()->setCurrentIndex(1);
	QCOMPARE(p.scheduleType()->currentIndex(), 3);
	QCOMPARE(p.model.m_shadingSchedule.m_type, int(RZ::Schedule::ST_AnnualHourly));
	QCOMPARE(p.model.m_shadingSchedule.m_annualValues.size(), size_t(8760));
}


// The number in "field" is an index into the array of threshold addresses in thresholds(), so the
// order of that array and these numbers must be changed together.
void ShadingControlModelInputWidgetTest::thresholds_data() {
	QTest::addColumn<QString>("edit");
	QTest::addColumn<int>("field");
	QTest::addColumn<QString>("label");
	QTest::addColumn<QString>("errorText");
	QTest::newRow("horizontal") << "lineEditMaxRadIntensityHor" << 0 << "Horizontal [W/m2]:"
		<< "Maximum radiation intensity on horizontal surface should be a value between 0..10000 [W/m2].";
	QTest::newRow("north") << "lineEditMaxRadIntensityNorth" << 1 << "North [W/m2]:"
		<< "Maximum radiation intensity on north surface should be a value between 0..10000 [W/m2].";
	QTest::newRow("east") << "lineEditMaxRadIntensityEast" << 2 << "East [W/m2]:"
		<< "Maximum radiation intensity on east surface should be a value between 0..10000 [W/m2].";
	QTest::newRow("south") << "lineEditMaxRadIntensitySouth" << 3 << "South [W/m2]:"
		<< "Maximum radiation intensity on south surface should be a value between 0..10000 [W/m2].";
	QTest::newRow("west") << "lineEditMaxRadIntensityWest" << 4 << "West [W/m2]:"
		<< "Maximum radiation intensity on west surface should be a value between 0..10000 [W/m2].";
}


void ShadingControlModelInputWidgetTest::thresholds() {
	QFETCH(QString, edit);
	QFETCH(int, field);
	QFETCH(QString, label);
	QFETCH(QString, errorText);

	Page p;
	double* const fields[] = { &p.model.m_maxIntensityHorizontal, &p.model.m_maxIntensityNorth,
		&p.model.m_maxIntensityEast, &p.model.m_maxIntensitySouth, &p.model.m_maxIntensityWest };
	// A reference into the page's model, so each later comparison reads what the widget has stored
	// by then.
	double& value = *fields[field];
	Ornex::ValidatingLineEdit* lineEdit = p.edit(edit);
	// The label's name is made from the edit's ending: "lineEditMaxRadIntensityHor" leaves "Hor"
	// and gives "labelMaxRadIntensityHor".
	QCOMPARE(p.widget.findChild<QLabel*>("labelMaxRadIntensity" + edit.mid(int(qstrlen("lineEditMaxRadIntensity"))))->text(), label);
	QCOMPARE(lineEdit->text(), QString("%L1").arg(value));

	// Both ends of the range, 10000 and 0, belong to it.
	InputTest::type(lineEdit, "10000");
	QVERIFY(!lineEdit->isMarked());
	QCOMPARE(value, 10000.0);
	InputTest::type(lineEdit, "0");
	QCOMPARE(value, 0.0);
	// Sum of the other four thresholds, compared again after the last entry to show that they did
	// not move.
	const double others = p.model.m_maxIntensityHorizontal + p.model.m_maxIntensityNorth + p.model.m_maxIntensityEast
		+ p.model.m_maxIntensitySouth + p.model.m_maxIntensityWest - value;
	// One entry above the range, one below it, one that is no number and one that is empty; each
	// marks the field and leaves the stored 0 alone.
	for (const QString& text : { QString("10000.1"), QString("-1"), QString("abc"), QString() }) {
		InputTest::type(lineEdit, text);
		QVERIFY2(lineEdit->isMarked(), qPrintable(text));
		QCOMPARE(lineEdit->toolTip(), errorText);
		QCOMPARE(value, 0.0);
	}
	// each field writes its own threshold only
	InputTest::type(lineEdit, "250");
	QCOMPARE(p.model.m_maxIntensityHorizontal + p.model.m_maxIntensityNorth + p.model.m_maxIntensityEast
		+ p.model.m_maxIntensitySouth + p.model.m_maxIntensityWest - value, others);
	QCOMPARE(value, 250.0);
}


void ShadingControlModelInputWidgetTest::scheduleIsAShadingFraction() {
	{
		// The block destroys this page before the next one is built, so the check at the end would
		// notice a maximum carried over from one page to another.
		Page p;
		p.model.m_type = RZ::ShadingControlModel::SCT_Scheduled;
		p.widget.updateUI();
		QCOMPARE(p.schedule()->findChild<QLabel*>("labelConstantText")->text(), QString("Shading Control [-]:"));
		InputTest::type(p.scheduleConstant(), "1");
		QCOMPARE(p.model.m_shadingSchedule.m_constantValue, 1.0);
		// Just above the upper limit of 1: the entry is refused and the model keeps the 1 stored
		// before.
		InputTest::type(p.scheduleConstant(), "1.01");
		QVERIFY(p.scheduleConstant()->isMarked());
		QCOMPARE(p.scheduleConstant()->toolTip(), QString("A shading percentage, off = 0, on = 1."));
		QCOMPARE(p.model.m_shadingSchedule.m_constantValue, 1.0);
		QCOMPARE(p.schedule()->maximum(), 1.0);
		InputTest::type(p.schedule()->findChild<Ornex::ValidatingLineEdit*>("lineEditMaximumValueWeekday"), "5");
		QCOMPARE(p.schedule()->maximum(), 5.0);
	}
	// the display maximum is no setting: every start shows 1
	Page p;
	QCOMPARE(p.schedule()->maximum(), 1.0);
}


void ShadingControlModelInputWidgetTest::screenshots() {
	Page p;
	p.model.m_shadingSchedule.m_type = RZ::Schedule::ST_DailyCycleWinterSummer;
	// Full shading in the seven hours with index 10 to 16, none in the others, so the summer curve
	// has a visible step.
	for (int i = 0; i < 24; ++i)
		p.model.m_shadingSchedule.m_summerCycle[size_t(i)] = (i >= 10 && i < 17) ? 1 : 0;
	// Indexed by the type number, so the order must stay constant, scheduled, intensity.
	const char* names[] = { "shading_control_constant", "shading_control_scheduled", "shading_control_intensity" };
	for (int type = 0; type < 3; ++type) {
		p.model.m_type = type;
		p.widget.updateUI();
		GuiTest::saveScreenshot(&p.widget, names[type]);
	}
}

// The test class with its Q_OBJECT macro is defined in this source file, so the generated .moc has
// to be included after it.
GUITEST_MAIN(ShadingControlModelInputWidgetTest)
#include "ShadingControlModelInputWidgetTest.moc"
