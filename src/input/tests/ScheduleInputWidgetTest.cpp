/*
 * Checks the schedule editor widget against a schedule object it edits in place, and the plot
 * inside it also on its own. Tests build an Editor, which owns one schedule and one widget bound
 * to it by pointer; they then act on child controls found by object name and compare the schedule,
 * or change the schedule and compare the controls. A direct change to the schedule shows in the
 * controls only after updateUI(), so tests that write to it call that first. The default locale
 * and the clipboard are shared by the whole process: the locale is reset around each test, while
 * clipboard tests set their own text before clicking an import button.
 */
#include "GuiTest_Main.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>

#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include "RZ_Schedule.h"

#include "Ornex_ValidatingLineEdit.h"

#include "DailyCycleInputWidget.h"
#include "PlotZoomer.h"
#include "ScheduleInputWidget.h"
#include "SchedulePlot.h"
#include "TimePlotPicker.h"

namespace {

const QLocale ENGLISH(QLocale::English, QLocale::UnitedStates);
const QLocale GERMAN(QLocale::German, QLocale::Germany);

/*! A schedule with distinct values in every part. */
RZ::Schedule sampleSchedule() {
	// The weekend flags are not set here, so they keep the defaults of RZ::Schedule, which the
	// tests expect to be Saturday and Sunday.
	RZ::Schedule schedule;
	schedule.m_type = RZ::Schedule::ST_DailyCycleWinterSummer;
	// More digits than the six significant ones the editor shows, so a write-back of the displayed
	// text would be noticed.
	schedule.m_constantValue = 21.123456789;
	for (int h = 0; h < 24; ++h) {
		// Each cycle gets its own values, so an editor bound to the wrong cycle fails the
		// comparison. Summer rises from 20 at hour 0 to 22.3 at hour 23.
		schedule.m_summerCycle[size_t(h)] = 20 + h * 0.1;
		schedule.m_winterCycle[size_t(h)] = 18;
		schedule.m_weekdayCycle[size_t(h)] = h < 8 ? 16 : 21;
		schedule.m_weekendCycle[size_t(h)] = 17;
	}
	// Days count from 0: January to April have 120 days, so 120 is May 1, and likewise 273 is
	// October 1.
	schedule.m_summerStartDay = 120;
	schedule.m_winterStartDay = 273;
	// One value per hour of a 365 day year, 19 before noon and 23 from noon on. An hour's index is
	// day * 24 + hour of day.
	for (int h = 0; h < 8760; ++h)
		schedule.m_annualValues.push_back(h % 24 < 12 ? 19 : 23);
	return schedule;
}

/*! The sample schedule and its editor, set up as a page does. */
struct Editor {
	// The widget keeps the address of the schedule member. The schedule is declared before the
	// widget, so it is constructed first and destroyed last, and the pointer stays valid for the
	// widget's whole life.
	Editor() :
		schedule(sampleSchedule())
	{
		widget.resize(965, 539);
		// 0 and 100 bound what may be entered as a constant, while 30 is the initial display
		// maximum for the cycles and the plot. The two limits are independent: a constant of 100
		// is accepted although the display ends at 30.
		widget.setup("Set point", "C", "A temperature between 0 and 100 degree C.", 0, 100, 30, &schedule);
		widget.updateUI();
	}

	template <typename T>
	T* child(const char* name) {
		// Searches the whole widget tree. A missing name or a wrong type ends the program at once,
		// so callers can use the result without a null check.
		T* w = widget.findChild<T*>(name);
		if (w == nullptr)
			qFatal("no child %s", name);
		return w;
	}
	QComboBox* typeCombo() { return child<QComboBox>("comboBoxType"); }
	int page() { return child<QStackedWidget>("stackedWidgetSchedules")->currentIndex(); }
	Ornex::ValidatingLineEdit* constant() { return child<Ornex::ValidatingLineEdit>("lineEditConstantEdit"); }
	Ornex::ValidatingLineEdit* seasonMaximum() { return child<Ornex::ValidatingLineEdit>("lineEditMaximumValueSeason"); }
	Ornex::ValidatingLineEdit* weekMaximum() { return child<Ornex::ValidatingLineEdit>("lineEditMaximumValueWeekday"); }
	QListWidget* weekDays() { return child<QListWidget>("listWidgetWeekDays"); }
	QListWidget* weekEndDays() { return child<QListWidget>("listWidgetWeekEndDays"); }
	// The order is summer, winter, weekday, weekend; tests pick a cycle by its index in this list.
	QList<DailyCycleInputWidget*> cycles() {
		return { child<DailyCycleInputWidget>("dailyCycleSummer"), child<DailyCycleInputWidget>("dailyCycleWinter"),
			child<DailyCycleInputWidget>("dailyCycleWeekDay"), child<DailyCycleInputWidget>("dailyCycleWeekEnds") };
	}
	SchedulePlot* plot() { return child<SchedulePlot>("schedulePlot"); }
	QAbstractItemModel* table() { return child<QTableView>("tableViewAnnual")->model(); }
	// Column 0 holds the date and column c the hour index c - 1, so cell(1, 13) shows annual value
	// 1 * 24 + 12 = 36.
	QString cell(int row, int column) { return table()->index(row, column).data().toString(); }

	/*! The weekend flags as the two lists show them: 'E' weekend, 'D' weekday, '?' both or none. */
	QString listedDays() {
		// Reads both lists independently rather than deriving one from the other, so a day that is
		// checked in both or in neither turns up as '?' and fails any comparison with a string of
		// D and E.
		QString days;
		for (int r = 0; r < 7; ++r) {
			const bool day = weekDays()->item(r)->checkState() == Qt::Checked;
			const bool end = weekEndDays()->item(r)->checkState() == Qt::Checked;
			days += day == end ? '?' : (end ? 'E' : 'D');
		}
		return days;
	}
	// The same notation as listedDays(), taken from the schedule, so the two strings can be
	// compared directly. Position 0 is Monday and position 6 is Sunday.
	QString storedDays() {
		QString days;
		for (bool weekend : schedule.m_weekendDays)
			days += weekend ? 'E' : 'D';
		return days;
	}

	RZ::Schedule schedule;
	ScheduleInputWidget widget;
};

/*! Types a text into a line edit and finishes the entry with Return. */
void typeInto(QLineEdit* edit, const QString& text) {
	edit->clear();
	QTest::keyClicks(edit, text);
	QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it. A slot
// ending in _data supplies the rows for the test of the same name, which then runs once per row.
class ScheduleInputWidgetTest : public QObject {
	Q_OBJECT
private slots:
	void init() { QLocale::setDefault(ENGLISH); }
	// A failing QCOMPARE returns from the test function at once, so a test that switches to German
	// cannot be relied on to switch back itself.
	void cleanup() { QLocale::setDefault(ENGLISH); }

	void fillsFromSchedule();
	void typePagesWriteType();
	void typeSelectionDisabled();
	void constantEntry();
	void weekdayAndWeekendListsStayComplementary();
	void dailyCycleEditsLandInSchedule();
	void seasonStartDays();
	void maximumMirroredEverywhere();
	void maximumEqualToMinimumRefused();
	void annualTableAndPlot();
	void annualValuesNotComplete();
	void clipboardImport();
	void clipboardRefusalKeepsSchedule_data();
	void clipboardRefusalKeepsSchedule();
	void plotAxesAndData();
};


void ScheduleInputWidgetTest::fillsFromSchedule() {
	Editor editor;
	QCOMPARE(editor.typeCombo()->currentIndex(), 1);
	QCOMPARE(editor.page(), 1);
	// 21.123456789 rounded to six significant digits.
	QCOMPARE(editor.constant()->text(), QString("21.1235"));
	QCOMPARE(editor.child<QLabel>("labelConstantText")->text(), QString("Set point [C]:"));
	QCOMPARE(editor.child<QLabel>("labelMaximumValueSeason")->text(), QString("Maximum value in C"));
	QCOMPARE(editor.child<QLabel>("labelMaximumValueWeekday")->text(), QString("Maximum value in C"));
	QCOMPARE(editor.seasonMaximum()->value(), 30.0);
	QCOMPARE(editor.widget.maximum(), 30.0);
	QCOMPARE(editor.cycles()[0]->values(), editor.schedule.m_summerCycle);
	QCOMPARE(editor.cycles()[1]->values(), editor.schedule.m_winterCycle);
	QCOMPARE(editor.cycles()[2]->values(), editor.schedule.m_weekdayCycle);
	QCOMPARE(editor.cycles()[3]->values(), editor.schedule.m_weekendCycle);
	for (DailyCycleInputWidget* cycle : editor.cycles()) {
		QCOMPARE(cycle->minValLimit(), 0.0);
		QCOMPARE(cycle->maxValLimit(), 30.0);
		QCOMPARE(cycle->unit(), QString("C"));
	}
	QCOMPARE(editor.listedDays(), QString("DDDDDEE"));
	QCOMPARE(editor.child<QSpinBox>("spinBoxSummerStart")->value(), 120);
	QCOMPARE(editor.child<QLineEdit>("lineEditSummerStart")->text(), QString("May 01"));
	QCOMPARE(editor.child<QLineEdit>("lineEditWinterStart")->text(), QString("October 01"));
	QCOMPARE(editor.plot()->curve()->dataSize(), size_t(8760));
	// filling the controls wrote nothing back
	QCOMPARE(editor.schedule, sampleSchedule());
}


void ScheduleInputWidgetTest::typePagesWriteType() {
	Editor editor;
	const RZ::Schedule before = editor.schedule;
	const char* names[] = { "schedule_editor_constant", "schedule_editor_winter_summer",
		"schedule_editor_weekday_weekend", "schedule_editor_annual" };
	// The editor starts on type 1. Beginning with 0 and ending with 1 makes every step a real
	// change; selecting the current index again would emit no signal and test nothing.
	for (int type : { 0, 3, 2, 1 }) {
		editor.typeCombo()->setCurrentIndex(type);
		// The combo index, the stacked page index and the stored type share one numbering, which
		// also indexes the screenshot names above.
		QCOMPARE(editor.schedule.m_type, type);
		QCOMPARE(editor.page(), type);
		GuiTest::saveScreenshot(&editor.widget, names[type]);
	}
	// switching types keeps every value of the schedule
	editor.schedule.m_type = before.m_type;
	QCOMPARE(editor.schedule, before);
}


void ScheduleInputWidgetTest::typeSelectionDisabled() {
	Editor editor;
	editor.schedule.m_type = RZ::Schedule::ST_AnnualHourly;
	editor.widget.updateUI();
	QCOMPARE(editor.page(), 3);
	// Disabling shows the constant page whatever the stored type is, but this is display only: the
	// schedule must still hold type 3, so that enabling can bring the annual page back.
	editor.widget.setTypeSelectionEnabled(false);
	QCOMPARE(editor.typeCombo()->currentIndex(), 0);
	QVERIFY(!editor.typeCombo()->isEnabled());
	QCOMPARE(editor.page(), 0);
	QVERIFY(!editor.constant()->isEnabled());
	// Only the constant's field is locked together with the type; the display maximum is not part
	// of the schedule and stays editable.
	QVERIFY(editor.seasonMaximum()->isEnabled());
	QVERIFY(editor.weekMaximum()->isEnabled());
	QCOMPARE(editor.schedule.m_type, 3);
	// a refresh while disabled keeps the constant page
	editor.widget.updateUI();
	QCOMPARE(editor.page(), 0);
	QCOMPARE(editor.schedule.m_type, 3);

	editor.widget.setTypeSelectionEnabled(true);
	QCOMPARE(editor.typeCombo()->currentIndex(), 3);
	QCOMPARE(editor.typeCombo()->currentText(), QString("Annual hourly schedule"));
	QCOMPARE(editor.page(), 3);
	QVERIFY(editor.constant()->isEnabled());
	QCOMPARE(editor.schedule.m_type, 3);
}


void ScheduleInputWidgetTest::constantEntry() {
	Editor editor;
	editor.typeCombo()->setCurrentIndex(0);
	// leaving the field with its shown text keeps the stored digits
	QTest::keyClick(editor.constant(), Qt::Key_Return);
	QCOMPARE(editor.schedule.m_constantValue, 21.123456789);
	// Here the field is cleared and retyped, so it was edited, yet the text equals the one shown
	// for the stored value. Parsing it would cut 21.123456789 down to 21.1235.
	typeInto(editor.constant(), "21.1235");
	QCOMPARE(editor.schedule.m_constantValue, 21.123456789);

	// Above the range, below the range, not a number, and empty. Each must mark the field and
	// leave the stored value alone.
	for (const char* text : { "101", "-1", "abc", "" }) {
		typeInto(editor.constant(), text);
		QVERIFY2(editor.constant()->isMarked(), text);
		QCOMPARE(editor.constant()->toolTip(), QString("A temperature between 0 and 100 degree C."));
		QCOMPARE(editor.schedule.m_constantValue, 21.123456789);
	}
	// Both ends of the range are allowed, and a valid entry removes the mark left by the refused
	// ones.
	typeInto(editor.constant(), "100");
	QVERIFY(!editor.constant()->isMarked());
	QCOMPARE(editor.schedule.m_constantValue, 100.0);
	typeInto(editor.constant(), "0");
	QCOMPARE(editor.schedule.m_constantValue, 0.0);
}


void ScheduleInputWidgetTest::weekdayAndWeekendListsStayComplementary() {
	Editor editor;
	// Item 5 is Saturday, already unchecked in the weekday list, so this must change nothing.
	editor.weekDays()->item(5)->setCheckState(Qt::Unchecked);
	QCOMPARE(editor.storedDays(), QString("DDDDDEE"));
	QCOMPARE(editor.listedDays(), QString("DDDDDEE"));

	// Checking a day in one list has to uncheck it in the other and update the stored flag:
	// Saturday turns from E to D.
	editor.weekDays()->item(5)->setCheckState(Qt::Checked);
	QCOMPARE(editor.storedDays(), QString("DDDDDDE"));
	QCOMPARE(editor.listedDays(), QString("DDDDDDE"));
	QCOMPARE(editor.weekEndDays()->item(5)->checkState(), Qt::Unchecked);

	editor.weekEndDays()->item(0)->setCheckState(Qt::Checked);
	QCOMPARE(editor.storedDays(), QString("EDDDDDE"));
	QCOMPARE(editor.listedDays(), QString("EDDDDDE"));
	// Unchecking works as the opposite choice: Sunday leaves the weekend and so becomes a weekday,
	// never a day in neither list.
	editor.weekEndDays()->item(6)->setCheckState(Qt::Unchecked);
	QCOMPARE(editor.storedDays(), QString("EDDDDDD"));
	QCOMPARE(editor.listedDays(), QString("EDDDDDD"));
	QCOMPARE(editor.weekDays()->item(6)->text(), QString("Sunday"));
	QCOMPARE(editor.weekDays()->item(4)->text(), QString("Fridays"));
}


void ScheduleInputWidgetTest::dailyCycleEditsLandInSchedule() {
	Editor editor;
	const RZ::Schedule before = editor.schedule;
	QTableWidget* weekdayTable = editor.cycles()[2]->findChild<QTableWidget*>();
	// Row 9 is hour 9 and column 1 holds the value. Hour 8 is checked below to catch an edit that
	// lands one row off.
	weekdayTable->item(9, 1)->setText("25.5");
	QCOMPARE(editor.schedule.m_weekdayCycle[9], 25.5);
	QCOMPARE(editor.schedule.m_weekdayCycle[8], 21.0);
	// the other cycles stay as they were
	QCOMPARE(editor.schedule.m_weekendCycle, before.m_weekendCycle);
	QCOMPARE(editor.schedule.m_summerCycle, before.m_summerCycle);
	QCOMPARE(editor.schedule.m_winterCycle, before.m_winterCycle);
	editor.cycles()[1]->findChild<QTableWidget*>()->item(0, 1)->setText("12");
	QCOMPARE(editor.schedule.m_winterCycle[0], 12.0);
	QCOMPARE(editor.schedule.m_summerCycle, before.m_summerCycle);
}


void ScheduleInputWidgetTest::seasonStartDays() {
	Editor editor;
	QSpinBox* summer = editor.child<QSpinBox>("spinBoxSummerStart");
	QSpinBox* winter = editor.child<QSpinBox>("spinBoxWinterStart");
	// 0 and 364 are the first and last day of a 365 day year, which shows that the spin box counts
	// from 0 and that no leap day exists.
	summer->setValue(0);
	QCOMPARE(editor.child<QLineEdit>("lineEditSummerStart")->text(), QString("January 01"));
	QCOMPARE(editor.schedule.m_summerStartDay, 0);
	winter->setValue(364);
	QCOMPARE(editor.child<QLineEdit>("lineEditWinterStart")->text(), QString("December 31"));
	QCOMPARE(editor.schedule.m_winterStartDay, 364);
	// month names follow the locale
	QLocale::setDefault(GERMAN);
	// Texts already shown do not change with the default locale; they are formatted anew only on
	// this refresh.
	editor.widget.updateUI();
	QCOMPARE(editor.child<QLineEdit>("lineEditWinterStart")->text(), QString("Dezember 31"));
}


void ScheduleInputWidgetTest::maximumMirroredEverywhere() {
	Editor editor;
	editor.typeCombo()->setCurrentIndex(2);
	// The two maximum fields sit on different pages but stand for one value. An entry in either
	// must reach the other field, all four cycles and the plot axis; the second half of the test
	// goes the other way.
	typeInto(editor.weekMaximum(), "50");
	QCOMPARE(editor.seasonMaximum()->text(), QString("50"));
	QCOMPARE(editor.seasonMaximum()->value(), 50.0);
	QCOMPARE(editor.widget.maximum(), 50.0);
	for (DailyCycleInputWidget* cycle : editor.cycles()) {
		QCOMPARE(cycle->maxValLimit(), 50.0);
		QCOMPARE(cycle->axisMaximum(), 50.0);
	}
	QCOMPARE(editor.plot()->axisScaleDiv(QwtPlot::yLeft).upperBound(), 50.0);

	typeInto(editor.seasonMaximum(), "25");
	QCOMPARE(editor.weekMaximum()->text(), QString("25"));
	QCOMPARE(editor.cycles()[3]->maxValLimit(), 25.0);
	QCOMPARE(editor.plot()->axisScaleDiv(QwtPlot::yLeft).upperBound(), 25.0);
	// the maximum is no part of the schedule, and values above it stay
	QCOMPARE(editor.schedule.m_summerCycle[23], 22.3);
	QCOMPARE(editor.cycles()[0]->values(), editor.schedule.m_summerCycle);
}


void ScheduleInputWidgetTest::maximumEqualToMinimumRefused() {
	Editor editor;
	// 0 equals the minimum and would give an axis without extent, -5 lies below it, and abc is no
	// number. A refused text must not be mirrored, so the other field still shows 30.
	for (const char* text : { "0", "-5", "abc" }) {
		typeInto(editor.seasonMaximum(), text);
		QVERIFY2(editor.seasonMaximum()->isMarked(), text);
		QCOMPARE(editor.seasonMaximum()->toolTip(), QString("Maximum value allowed for input."));
		QCOMPARE(editor.weekMaximum()->text(), QString("30"));
		QCOMPARE(editor.widget.maximum(), 30.0);
		for (DailyCycleInputWidget* cycle : editor.cycles())
			QCOMPARE(cycle->maxValLimit(), 30.0);
	}
	// Any value above the minimum will do, however small.
	typeInto(editor.seasonMaximum(), "0.001");
	QCOMPARE(editor.cycles()[0]->maxValLimit(), 0.001);

	// a stored maximum not above the minimum is replaced, so the cycles keep an axis with extent
	RZ::Schedule schedule;
	ScheduleInputWidget widget;
	// The maximum passed in is 0, equal to the minimum. The replacement has to happen in setup()
	// itself, since updateUI() is not called here.
	widget.setup("Occupancy", "Number of occupants", "error", 0, 100, 0, &schedule);
	QVERIFY(widget.maximum() > 0);
	QVERIFY(widget.findChild<DailyCycleInputWidget*>()->maxValLimit() > 0);
}


void ScheduleInputWidgetTest::annualTableAndPlot() {
	Editor editor;
	editor.schedule.m_annualValues[0] = 0.1;
	// Index 25 is day 1, hour 1, so it appears in row 1, column 2. Its seven digits exceed the six
	// shown, which forces the exponent form 1.23457e+06.
	editor.schedule.m_annualValues[25] = 1234567;
	editor.widget.updateUI();
	QCOMPARE(editor.table()->rowCount(), 365);
	// One date column and 24 hour columns, headed 01 to 24 although the hour indexes run from 0 to
	// 23.
	QCOMPARE(editor.table()->columnCount(), 25);
	QCOMPARE(editor.table()->headerData(0, Qt::Horizontal).toString(), QString("Date/Time"));
	QCOMPARE(editor.table()->headerData(1, Qt::Horizontal).toString(), QString("01"));
	QCOMPARE(editor.table()->headerData(24, Qt::Horizontal).toString(), QString("24"));
	QCOMPARE(editor.cell(0, 0), QString("Jan 01"));
	QCOMPARE(editor.cell(364, 0), QString("Dec 31"));
	QCOMPARE(editor.cell(0, 1), QString("0.1"));
	QCOMPARE(editor.cell(1, 2), QString("1.23457e+06"));
	QCOMPARE(editor.cell(1, 13), QString("23"));
	// Exactly this flag: cells can be neither edited nor selected.
	QCOMPARE(editor.table()->flags(editor.table()->index(3, 4)), Qt::ItemIsEnabled);
	QCOMPARE(editor.child<QTableView>("tableViewAnnual")->columnWidth(0), 100);

	QLocale::setDefault(GERMAN);
	editor.widget.updateUI();
	QCOMPARE(editor.cell(0, 1), QString("0,1"));
	QCOMPARE(editor.cell(1, 2), QString("1,23457e+06"));
	QCOMPARE(editor.cell(2, 0), QString("Jan. 03"));

	const QwtSeriesData<QPointF>* samples = editor.plot()->curve()->data();
	QCOMPARE(samples->sample(0), QPointF(0, 0.1));
	// The plot's x axis counts days, so hour 8759 lies at about 364.96. It is hour 23 of its day
	// and therefore has the value 23.
	QCOMPARE(samples->sample(8759), QPointF(8759 / 24.0, 23));
}


void ScheduleInputWidgetTest::annualValuesNotComplete() {
	Editor editor;
	// None, one too few and one too many. Anything but 8760 values is not displayed, and plot and
	// table keep the last complete set, so the 99 appears nowhere.
	for (size_t count : { size_t(0), size_t(8759), size_t(8761) }) {
		editor.schedule.m_annualValues.assign(count, 99);
		editor.widget.updateUI();
		QCOMPARE(editor.plot()->curve()->dataSize(), size_t(8760));
		// Hour 13 is past noon, so the sample schedule gives 23; the table shows the same hour in
		// column 14.
		QCOMPARE(editor.plot()->curve()->data()->sample(13).y(), 23.0);
		QCOMPARE(editor.cell(0, 14), QString("23"));
	}
	// a new editor on such a schedule shows an empty table and plot
	RZ::Schedule empty;
	ScheduleInputWidget widget;
	// This widget never had a complete set to fall back on, so its value cells stay empty. The
	// dates come from the row alone and are present all the same.
	widget.setup("Set point", "C", "error", 0, 100, 30, &empty);
	widget.updateUI();
	QCOMPARE(widget.findChild<SchedulePlot*>()->curve()->dataSize(), size_t(0));
	QCOMPARE(widget.findChild<QTableView*>()->model()->index(0, 1).data().toString(), QString());
	QCOMPARE(widget.findChild<QTableView*>()->model()->index(0, 0).data().toString(), QString("Jan 01"));
}


void ScheduleInputWidgetTest::clipboardImport() {
	Editor editor;
	editor.typeCombo()->setCurrentIndex(3);
	GuiTest::MessageBoxRecorder boxes;
	QClipboard* clipboard = QGuiApplication::clipboard();

	// Times are in days, and each value holds until the next time: 0.25 is hour 6 and 0.75 is hour
	// 18, so hours 6 to 17 get 22. Comma and point are both accepted as decimal separator, even
	// mixed in one text.
	clipboard->setText("0\t20\n0,25\t22\n0.75\t20\n");
	editor.child<QPushButton>("pushButtonImportDay")->click();
	QCOMPARE(boxes.count(), 0);
	QCOMPARE(editor.schedule.m_annualValues.size(), size_t(8760));
	QCOMPARE(editor.schedule.m_annualValues[5], 20.0);
	QCOMPARE(editor.schedule.m_annualValues[6], 22.0);
	QCOMPARE(editor.schedule.m_annualValues[18], 20.0);
	QCOMPARE(editor.schedule.m_type, 3);
	// the editor shows the new values
	QCOMPARE(editor.cell(0, 7), QString("22"));
	QCOMPARE(editor.plot()->curve()->data()->sample(6).y(), 22.0);

	// Times are in hours here. Hour 0 lies before the first time, 12, and takes that first value,
	// 5; from hour 24 on the value is 7.
	clipboard->setText("12 5\n24 7");
	editor.child<QPushButton>("pushButtonImportHour")->click();
	QCOMPARE(editor.schedule.m_annualValues[0], 5.0);
	QCOMPARE(editor.schedule.m_annualValues[24], 7.0);

	QStringList hours;
	for (int h = 0; h < 8760; ++h)
		hours << QString::number(h % 100);
	// Plain values without times, one per hour. The last is 8759 % 100 = 59.
	clipboard->setText(hours.join('\n'));
	editor.child<QPushButton>("pushButtonImportHourly")->click();
	QCOMPARE(editor.schedule.m_annualValues[8759], 59.0);
	QCOMPARE(boxes.count(), 0);
	editor.widget.show();
	// The window must be on screen before the mouse is moved over the plot, so that the plot
	// receives the move and the screenshot can include the read-out at the pointer.
	QVERIFY(QTest::qWaitForWindowExposed(&editor.widget));
	QTest::mouseMove(editor.plot()->canvas(), QPoint(300, 120));
	GuiTest::saveScreenshot(&editor.widget, "schedule_editor_annual_imported");
	editor.child<QTabWidget>("tabWidgetAnnual")->setCurrentIndex(1);
	GuiTest::saveScreenshot(&editor.widget, "schedule_editor_annual_table");
}


void ScheduleInputWidgetTest::clipboardRefusalKeepsSchedule_data() {
	QTest::addColumn<QString>("clipboardText");
	QTest::addColumn<QString>("button");
	QTest::addColumn<QString>("message");
	const QString formatError = "Invalid format, expected table with two columns of numbers, separated by white-space character(s).";
	// All three import buttons must report an empty clipboard in the same way, before any
	// complaint about the format.
	for (const char* button : { "pushButtonImportDay", "pushButtonImportHour", "pushButtonImportHourly" })
		QTest::newRow(qPrintable(QString("empty clipboard, %1").arg(button))) << QString() << button << "No data on clipboard";
	// A title row is not skipped; it makes the text invalid.
	QTest::newRow("titles") << "time value\n0 1" << "pushButtonImportDay" << formatError;
	// The first pair is valid, so this catches an import that stores pairs before it has read them
	// all.
	QTest::newRow("bad pair later") << "0 1\n5 x" << "pushButtonImportHour" << formatError;
	// Times must not decrease: 4 follows 5.
	QTest::newRow("backwards") << "0 1\n5 2\n4 3" << "pushButtonImportHour" << formatError;
	// The limit is the range of the constant, 0 to 100, not the display maximum of 30.
	QTest::newRow("above the constant's range") << "0 1\n5 101" << "pushButtonImportHour"
		<< "The value 101 lies outside the allowed range 0 to 100.";
	QTest::newRow("too few hourly values") << "1 2 3" << "pushButtonImportHourly" << "Invalid format, expected 8760 hourly values.";
}


void ScheduleInputWidgetTest::clipboardRefusalKeepsSchedule() {
	QFETCH(QString, clipboardText);
	QFETCH(QString, button);
	QFETCH(QString, message);
	Editor editor;
	const RZ::Schedule before = editor.schedule;
	QGuiApplication::clipboard()->setText(clipboardText);
	// Created before the click, so that the message box raised by the click is recorded.
	GuiTest::MessageBoxRecorder boxes;
	editor.child<QPushButton>(qPrintable(button))->click();
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_icon, QMessageBox::Critical);
	QCOMPARE(boxes.last().m_title, QString("Cannot paste schedule data"));
	QCOMPARE(boxes.last().m_text, message);
	QCOMPARE(boxes.last().m_buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
	// Compares the whole schedule, so neither a partial import nor a changed type would pass.
	QCOMPARE(editor.schedule, before);
}


void ScheduleInputWidgetTest::plotAxesAndData() {
	// The plot is used without the editor and needs only its own setup(), which takes title, unit,
	// minimum and maximum.
	SchedulePlot plot;
	plot.setup("Shading", "-", 0, 1);
	QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), QString("Shading [-]"));
	QCOMPARE(plot.axisTitle(QwtPlot::xBottom).text(), QString("Time [d]"));
	plot.setMaximum(0.5);
	QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft).lowerBound(), 0.0);
	QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft).upperBound(), 0.5);
	// a maximum not above the lower end is refused
	plot.setMaximum(0);
	QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft).upperBound(), 0.5);
	QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).lowerBound(), 0.0);
	QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).upperBound(), 365.0);

	// zooming out to the base returns to the whole year up to the display maximum
	QCOMPARE(plot.zoomer()->zoomBase(), QRectF(0, 0, 365, 0.5));
	// Starts at day 10 and is 20 days wide, so the axis runs from 10 to 30.
	plot.zoomer()->zoom(QRectF(10, 0.1, 20, 0.2));
	// Qwt updates an axis' scale division when it replots, so this precedes reading the bounds.
	plot.replot();
	QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).lowerBound(), 10.0);
	QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).upperBound(), 30.0);
	// An integer selects a position in the zoom stack, and 0 is the base.
	plot.zoomer()->zoom(0);
	plot.replot();
	QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).upperBound(), 365.0);
	QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft).upperBound(), 0.5);
	// both read-outs carry the unit; the zoomer's shows only while a zoom rectangle is dragged
	QCOMPARE(plot.zoomer()->unit(), QString("-"));
	QCOMPARE(plot.picker()->unit(), QString("-"));
	QVERIFY(plot.picker()->trackerTextF(QPointF(0.5, 0.25)).text().contains("0.25 -"));
	QCOMPARE(plot.zoomer()->trackerMode(), QwtPicker::ActiveOnly);
	QCOMPARE(plot.picker()->trackerMode(), QwtPicker::AlwaysOn);
	QCOMPARE(plot.zoomer()->rubberBandPen().color(), QColor(181, 207, 255));

	// values above the maximum do not widen the axis
	plot.setData({ 0, 1, 2 }, { 0.2, 3, 0.4 });
	QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft).upperBound(), 0.5);
	QCOMPARE(plot.curve()->dataSize(), size_t(3));
	// fewer times than values: the common length
	plot.setData({ 0, 1 }, { 0.2, 0.3, 0.4 });
	QCOMPARE(plot.curve()->dataSize(), size_t(2));
	// The opposite case, more times than values: one value for three times leaves one sample.
	plot.setData({ 0, 1, 2 }, { 0.2 });
	QCOMPARE(plot.curve()->dataSize(), size_t(1));
}

// The test class is declared with Q_OBJECT in a source file, so its generated moc code has to be
// included here, after the class.
GUITEST_MAIN(ScheduleInputWidgetTest)
#include "ScheduleInputWidgetTest.moc"
