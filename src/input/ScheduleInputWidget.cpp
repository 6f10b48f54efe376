/*
 * Shows one borrowed schedule on a stack of pages and writes the user's edits straight back into
 * it. updateUI() brings the data in, holding back the signals of the day lists, spin boxes and
 * type box, whose slots would store what is merely being shown. The slots carry edits out and
 * store nothing while no schedule is bound. Clipboard imports replace the annual values and then
 * refresh through updateUI(). The display maximum travels separately: setup() and maximumChanged()
 * give the same value to both maximum fields, the four daily cycles and the plot.
 */
#include "ScheduleInputWidget.h"
#include "ui_ScheduleInputWidget.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <limits>

#include "RZ_Schedule.h"

#include "Ornex_MessageDialog.h"

#include "AnnualScheduleTableModel.h"
#include "DailyCycleInputWidget.h"
#include "ScheduleClipboardImport.h"
#include "SchedulePlot.h"
#include "ValidatedEntry.h"

namespace {

const int DAYS_PER_WEEK = 7;
const int HOURS_PER_YEAR = 8760;
// Page index and type number have to agree, because the index of the type combo box is used for
// both; the order of its entries follows the same numbers.
const int ANNUAL_PAGE = RZ::Schedule::ST_AnnualHourly;

} // namespace


ScheduleInputWidget::ScheduleInputWidget(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::ScheduleInputWidget)
{
	// Besides creating the widgets, setupUi() connects the slots whose names start with on_ by
	// object name, so renaming a widget in the form cuts it off from its slot without a compile
	// error.
	m_ui->setupUi(this);
	// Needs the stack and its earlier pages from setupUi(); with an index past the end,
	// insertWidget() would append the page at a lower index.
	m_ui->stackedWidgetSchedules->insertWidget(ANNUAL_PAGE, createAnnualPage());

	{
		// The first item added moves the index from -1 to 0, which would run the type slot. With
		// the signal blocked, the page is selected explicitly below.
		const QSignalBlocker blocker(m_ui->comboBoxType);
		m_ui->comboBoxType->addItem(tr("Constant"));
		m_ui->comboBoxType->addItem(tr("Daily cycle (Winter/Summer)"));
		m_ui->comboBoxType->addItem(tr("Daily cycle (Weekday/Weekend)"));
		m_ui->comboBoxType->addItem(tr("Annual hourly schedule"));
		m_ui->comboBoxType->setCurrentIndex(0);
	}
	m_ui->stackedWidgetSchedules->setCurrentIndex(0);

	// until a schedule is bound the lists show the usual weekend, Saturday and Sunday
	for (int day = 0; day < DAYS_PER_WEEK; ++day)
		showWeekendFlag(day, day >= 5);
	// both lists show all seven days without scrolling
	for (QListWidget* list : { m_ui->listWidgetWeekDays, m_ui->listWidgetWeekEndDays })
		list->setMinimumHeight(DAYS_PER_WEEK * list->sizeHintForRow(0) + 2 * list->frameWidth());

	for (DailyCycleInputWidget* cycle : { m_ui->dailyCycleSummer, m_ui->dailyCycleWinter,
		m_ui->dailyCycleWeekDay, m_ui->dailyCycleWeekEnds })
	{
		connect(cycle, &DailyCycleInputWidget::valueChanged, this, &ScheduleInputWidget::onDailyCycleChanged);
	}
	connect(m_ui->lineEditMaximumValueSeason, &Ornex::ValidatingLineEdit::editingFinishedSuccessfully,
		this, &ScheduleInputWidget::maximumChanged);
	connect(m_ui->lineEditMaximumValueWeekday, &Ornex::ValidatingLineEdit::editingFinishedSuccessfully,
		this, &ScheduleInputWidget::maximumChanged);
}


ScheduleInputWidget::~ScheduleInputWidget() {
	delete m_ui;
}


// The buttons are connected by hand because setupUi() has already matched names to slots when they
// are created. Page and contents belong to their Qt parents, so the destructor need not free them.
QWidget* ScheduleInputWidget::createAnnualPage() {
	QWidget* page = new QWidget(this);
	page->setObjectName("pageAnnual");
	QVBoxLayout* layout = new QVBoxLayout(page);
	layout->setContentsMargins(0, 0, 0, 0);

	// Created without a parent; addLayout() below hands it to the page's layout.
	QHBoxLayout* buttons = new QHBoxLayout;
	QLabel* hint = new QLabel(tr("Copy the schedule into the clipboard, then press the matching import button!"), page);
	hint->setWordWrap(true);
	buttons->addWidget(hint, 1);

	QPushButton* importDay = new QPushButton(tr("Paste (day,value)"), page);
	importDay->setObjectName("pushButtonImportDay");
	importDay->setToolTip(tr("Expects a table with two columns, where columns are separated by whitespace characters. "
		"First column holds time points in days since midnight January 1st, second column holds corresponding values. "
		"Time points must be strictly monotonic increasing and should only reference each hour once."));
	connect(importDay, &QPushButton::clicked, this, &ScheduleInputWidget::onPushButtonImportDayClicked);
	buttons->addWidget(importDay);

	QPushButton* importHour = new QPushButton(tr("Paste (hour,value)"), page);
	importHour->setObjectName("pushButtonImportHour");
	importHour->setToolTip(tr("Expects a table with two columns, where columns are separated by whitespace characters. "
		"First column holds time points in hours since midnight January 1st, second column holds corresponding values. "
		"Time points must be strictly monotonic increasing and should only reference each hour once."));
	connect(importHour, &QPushButton::clicked, this, &ScheduleInputWidget::onPushButtonImportHourClicked);
	buttons->addWidget(importHour);

	QPushButton* importHourly = new QPushButton(tr("Paste (hourly values)"), page);
	importHourly->setObjectName("pushButtonImportHourly");
	importHourly->setToolTip(tr("Expects 8760 hourly values, separated by whitespace/endline characters."));
	connect(importHourly, &QPushButton::clicked, this, &ScheduleInputWidget::onPushButtonImportHourlyClicked);
	buttons->addWidget(importHourly);
	layout->addLayout(buttons);

	m_annualTabs = new QTabWidget(page);
	m_annualTabs->setObjectName("tabWidgetAnnual");
	m_annualTabs->setTabPosition(QTabWidget::West);
	m_plot = new SchedulePlot(m_annualTabs);
	m_plot->setObjectName("schedulePlot");
	m_annualTabs->addTab(m_plot, tr("Schedule Plot"));

	m_annualTable = new QTableView(m_annualTabs);
	m_annualTable->setObjectName("tableViewAnnual");
	m_annualModel = new AnnualScheduleTableModel(m_annualTable);
	m_annualTable->setModel(m_annualModel);
	m_annualTable->verticalHeader()->setVisible(false);
	// In fixed mode the rows take the default height set below, whatever their contents.
	m_annualTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
	m_annualTable->verticalHeader()->setMinimumSectionSize(20);
	m_annualTable->verticalHeader()->setDefaultSectionSize(20);
	m_annualTable->setAlternatingRowColors(true);
	m_annualTable->setSelectionMode(QAbstractItemView::NoSelection);
	m_annualTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
	m_annualTable->horizontalHeader()->setStretchLastSection(false);
	m_annualTable->resizeColumnsToContents();
	m_annualTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
	// Has to follow resizeColumnsToContents(), which would overwrite the 100 pixels; updateUI()
	// repeats both steps in this order after new values.
	m_annualTable->setColumnWidth(0, 100);
	m_annualTabs->addTab(m_annualTable, tr("Tabulated Values"));
	layout->addWidget(m_annualTabs, 1);
	return page;
}


// Sets ranges and labels but loads no schedule values; that is left to updateUI(). A
// currentMaximum that is NaN, infinite or not above minVal is replaced by maxVal, or by minVal + 1
// if maxVal is not above minVal either. With minVal 0 and currentMaximum 0, a maxVal of 100 gives
// 100, while a maxVal of 0 gives 1.
void ScheduleInputWidget::setup(const QString& quantity, const QString& unit, const QString& errorText,
	double minVal, double maxVal, double currentMaximum, RZ::Schedule* schedule)
{
	m_schedule = schedule;
	m_minVal = minVal;
	m_maxVal = maxVal;
	// the daily cycles need an upper end above their lower end
	if (!(currentMaximum > minVal) || currentMaximum > std::numeric_limits<double>::max())
		currentMaximum = maxVal > minVal ? maxVal : minVal + 1;

	const QString maximumLabel = tr("Maximum value in %1").arg(unit);
	for (Ornex::ValidatingLineEdit* edit : { m_ui->lineEditMaximumValueSeason, m_ui->lineEditMaximumValueWeekday }) {
		// The upper limit is the largest double rather than maxVal, so the display range may reach
		// beyond the values the constant field accepts.
		edit->setup(minVal, std::numeric_limits<double>::max(), tr("Maximum value allowed for input."), false, true);
		edit->setValue(currentMaximum);
	}
	m_ui->labelMaximumValueSeason->setText(maximumLabel);
	m_ui->labelMaximumValueWeekday->setText(maximumLabel);

	// The two-argument arg() fills both markers in one pass, so a %2 occurring inside quantity
	// stays plain text.
	m_ui->labelConstantText->setText(QString("%1 [%2]:").arg(quantity, unit));
	m_ui->lineEditConstantEdit->setup(minVal, maxVal, errorText, true, true);

	for (DailyCycleInputWidget* cycle : { m_ui->dailyCycleSummer, m_ui->dailyCycleWinter,
		m_ui->dailyCycleWeekDay, m_ui->dailyCycleWeekEnds })
	{
		cycle->setup(unit, minVal, currentMaximum);
	}
	m_plot->setup(quantity, unit, minVal, currentMaximum);
}


// Remembers the flag for the type slot, which stores a choice only while selection is enabled, and
// for updateUI(), which calls this method again at each refresh.
void ScheduleInputWidget::setTypeSelectionEnabled(bool enabled) {
	m_typeSelectionEnabled = enabled;
	m_ui->comboBoxType->setEnabled(enabled);
	m_ui->lineEditConstantEdit->setEnabled(enabled);
	m_ui->lineEditMaximumValueSeason->setEnabled(true);
	m_ui->lineEditMaximumValueWeekday->setEnabled(true);

	// showing a type writes nothing; only the user's choice in the combo box does
	int index = 0;
	// A stored type without a combo box entry shows as index 0 and is left unchanged: with four
	// entries, 3 selects the annual page, while 4 or -1 falls back to the constant page.
	if (enabled && m_schedule != nullptr && m_schedule->m_type >= 0 && m_schedule->m_type < m_ui->comboBoxType->count())
		index = m_schedule->m_type;
	// Unblocked, the fallback to index 0 would reach the type slot and, with selection enabled,
	// overwrite the stored type. As the slot does not run, the page is switched here as well.
	const QSignalBlocker blocker(m_ui->comboBoxType);
	m_ui->comboBoxType->setCurrentIndex(index);
	m_ui->stackedWidgetSchedules->setCurrentIndex(index);
}


void ScheduleInputWidget::updateUI() {
	if (m_schedule == nullptr)
		return;
	m_ui->lineEditConstantEdit->setValue(m_schedule->m_constantValue);

	for (int day = 0; day < DAYS_PER_WEEK; ++day)
		showWeekendFlag(day, m_schedule->m_weekendDays[static_cast<size_t>(day)]);

	m_ui->dailyCycleSummer->setValues(m_schedule->m_summerCycle);
	m_ui->dailyCycleWinter->setValues(m_schedule->m_winterCycle);
	m_ui->dailyCycleWeekDay->setValues(m_schedule->m_weekdayCycle);
	m_ui->dailyCycleWeekEnds->setValues(m_schedule->m_weekendCycle);

	{
		// A spin box limits setValue() to its range; unblocked, its slot would write the limited
		// day into the schedule during a mere refresh.
		const QSignalBlocker summerBlocker(m_ui->spinBoxSummerStart);
		const QSignalBlocker winterBlocker(m_ui->spinBoxWinterStart);
		m_ui->spinBoxSummerStart->setValue(m_schedule->m_summerStartDay);
		m_ui->spinBoxWinterStart->setValue(m_schedule->m_winterStartDay);
	}
	// The slots that normally update these texts were blocked, so both are set here, from the days
	// the spin boxes really show.
	m_ui->lineEditSummerStart->setText(seasonStartText(m_ui->spinBoxSummerStart->value()));
	m_ui->lineEditWinterStart->setText(seasonStartText(m_ui->spinBoxWinterStart->value()));

	if (m_schedule->m_annualValues.size() == static_cast<size_t>(HOURS_PER_YEAR)) {
		// The plot's time axis counts days: hour 36 lies at 1.5. Dividing by 24.0 keeps the
		// fraction that integer division would drop.
		std::vector<double> days(HOURS_PER_YEAR);
		for (int h = 0; h < HOURS_PER_YEAR; ++h)
			days[static_cast<size_t>(h)] = h / 24.0;
		m_plot->setData(days, m_schedule->m_annualValues);
		m_annualModel->setValues(m_schedule->m_annualValues);
		m_annualTable->resizeColumnsToContents();
		m_annualTable->setColumnWidth(0, 100);
	}

	// Passing the remembered flag keeps the enabled state and brings combo box and page in line
	// with the schedule's type.
	setTypeSelectionEnabled(m_typeSelectionEnabled);
}


// Reading one field is enough, since setup() and maximumChanged() give both maximum fields the
// same value.
double ScheduleInputWidget::maximum() const {
	return m_ui->lineEditMaximumValueSeason->value();
}


// The day counts from 0 and 2001 is no leap year: 0 gives 1 January, 59 gives 1 March and 364
// gives 31 December. The pattern is translatable because the order of month and day differs
// between languages.
QString ScheduleInputWidget::seasonStartText(int day) {
	return QLocale().toString(QDate(2001, 1, 1).addDays(day), tr("MMMM dd"));
}


// Sets both items itself with the signals of both lists held back, so the itemChanged slots do not
// write to the schedule. Both lists need an item for each of the seven days: item() returns null
// past the end, and the result is used unchecked.
void ScheduleInputWidget::showWeekendFlag(int day, bool weekend) {
	const QSignalBlocker weekDaysBlocker(m_ui->listWidgetWeekDays);
	const QSignalBlocker weekEndDaysBlocker(m_ui->listWidgetWeekEndDays);
	m_ui->listWidgetWeekDays->item(day)->setCheckState(weekend ? Qt::Unchecked : Qt::Checked);
	m_ui->listWidgetWeekEndDays->item(day)->setCheckState(weekend ? Qt::Checked : Qt::Unchecked);
}


void ScheduleInputWidget::on_lineEditConstantEdit_editingFinished() {
	if (m_schedule == nullptr)
		return;
	storeValidatedEntry(m_ui->lineEditConstantEdit, m_schedule->m_constantValue);
}


// Stores the flag and mirrors it in the other list with signals active. That runs the other list's
// slot, which derives the same flag and sets this item to the state it already has; an unchanged
// state emits no signal, so the exchange ends there.
void ScheduleInputWidget::on_listWidgetWeekEndDays_itemChanged(QListWidgetItem* item) {
	if (m_schedule == nullptr)
		return;
	const int day = m_ui->listWidgetWeekEndDays->row(item);
	if (day < 0 || day >= DAYS_PER_WEEK)
		return;
	const bool weekend = item->checkState() == Qt::Checked;
	m_schedule->m_weekendDays[static_cast<size_t>(day)] = weekend;
	m_ui->listWidgetWeekDays->item(day)->setCheckState(weekend ? Qt::Unchecked : Qt::Checked);
}


void ScheduleInputWidget::on_listWidgetWeekDays_itemChanged(QListWidgetItem* item) {
	if (m_schedule == nullptr)
		return;
	const int day = m_ui->listWidgetWeekDays->row(item);
	if (day < 0 || day >= DAYS_PER_WEEK)
		return;
	// The sense is reversed against the other list: a day ticked here is no weekend day, so
	// unticking row 2 stores true for day 2.
	const bool weekend = item->checkState() != Qt::Checked;
	m_schedule->m_weekendDays[static_cast<size_t>(day)] = weekend;
	m_ui->listWidgetWeekEndDays->item(day)->setCheckState(weekend ? Qt::Checked : Qt::Unchecked);
}


// An index of -1 means that the combo box has no selection. The page follows any other index, but
// the type is stored only while selection is enabled.
void ScheduleInputWidget::on_comboBoxType_currentIndexChanged(int index) {
	if (index < 0)
		return;
	m_ui->stackedWidgetSchedules->setCurrentIndex(index);
	if (m_typeSelectionEnabled && m_schedule != nullptr)
		m_schedule->m_type = index;
}


void ScheduleInputWidget::on_spinBoxWinterStart_valueChanged(int day) {
	m_ui->lineEditWinterStart->setText(seasonStartText(day));
	if (m_schedule != nullptr)
		m_schedule->m_winterStartDay = day;
}


void ScheduleInputWidget::on_spinBoxSummerStart_valueChanged(int day) {
	m_ui->lineEditSummerStart->setText(seasonStartText(day));
	if (m_schedule != nullptr)
		m_schedule->m_summerStartDay = day;
}


// The import function gets the text and returns a complete result, so the schedule is replaced in
// one step or not at all. The schedule's type is not changed by an import.
void ScheduleInputWidget::importClipboard(const std::function<ScheduleClipboardImport::Result(const QString&)>& import) {
	if (m_schedule == nullptr)
		return;
	const QString text = QGuiApplication::clipboard()->text();
	// A default result has m_ok false, so empty text takes the same error branch as a refused one,
	// just with its own message.
	const ScheduleClipboardImport::Result result = text.isEmpty() ? ScheduleClipboardImport::Result() : import(text);
	if (!result.m_ok) {
		Ornex::MessageDialog::critical(this, tr("Cannot paste schedule data"),
			text.isEmpty() ? ScheduleClipboardImport::noDataText() : result.m_error);
		return;
	}
	m_schedule->m_annualValues = result.m_values;
	updateUI();
}


void ScheduleInputWidget::onPushButtonImportDayClicked() {
	importClipboard([this](const QString& text) {
		return ScheduleClipboardImport::importPairs(text, ScheduleClipboardImport::Days, m_minVal, m_maxVal);
	});
}


// Differs from the day import only in the unit: here a time point of 36.7 falls in hour 36.
void ScheduleInputWidget::onPushButtonImportHourClicked() {
	importClipboard([this](const QString& text) {
		return ScheduleClipboardImport::importPairs(text, ScheduleClipboardImport::Hours, m_minVal, m_maxVal);
	});
}


void ScheduleInputWidget::onPushButtonImportHourlyClicked() {
	importClipboard([this](const QString& text) {
		return ScheduleClipboardImport::importHourlyValues(text, m_minVal, m_maxVal);
	});
}


// Serves all four cycles and copies just the one that sent the signal. sender() is null in a
// direct call; no branch matches then and nothing is stored.
void ScheduleInputWidget::onDailyCycleChanged() {
	if (m_schedule == nullptr)
		return;
	const QObject* editor = sender();
	if (editor == m_ui->dailyCycleSummer)
		m_schedule->m_summerCycle = m_ui->dailyCycleSummer->values();
	else if (editor == m_ui->dailyCycleWinter)
		m_schedule->m_winterCycle = m_ui->dailyCycleWinter->values();
	else if (editor == m_ui->dailyCycleWeekDay)
		m_schedule->m_weekdayCycle = m_ui->dailyCycleWeekDay->values();
	else if (editor == m_ui->dailyCycleWeekEnds)
		m_schedule->m_weekendCycle = m_ui->dailyCycleWeekEnds->values();
}


// Works only as a slot, because sender() tells which maximum field was edited. Entering 250 in one
// field passes 250 to the four cycles, the plot and the other field; the schedule itself is not
// touched.
void ScheduleInputWidget::maximumChanged() {
	Ornex::ValidatingLineEdit* edit = qobject_cast<Ornex::ValidatingLineEdit*>(sender());
	if (edit == nullptr)
		return;
	const double maximum = edit->value();
	for (DailyCycleInputWidget* cycle : { m_ui->dailyCycleSummer, m_ui->dailyCycleWinter,
		m_ui->dailyCycleWeekDay, m_ui->dailyCycleWeekEnds })
	{
		cycle->setMaxValLimit(maximum);
	}
	m_plot->setMaximum(maximum);
	Ornex::ValidatingLineEdit* other = edit == m_ui->lineEditMaximumValueSeason ?
		m_ui->lineEditMaximumValueWeekday : m_ui->lineEditMaximumValueSeason;
	// Keeps the other field's signals from calling this slot in turn.
	const QSignalBlocker blocker(other);
	other->setValue(maximum);
}
