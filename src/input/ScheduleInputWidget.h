/*	Editor of one schedule: constant, seasonal or weekly daily cycles, or annual hourly values.  */
#ifndef ScheduleInputWidgetH
#define ScheduleInputWidgetH

#include <QWidget>

#include <functional>

#include "ScheduleClipboardImport.h"

namespace RZ {
	class Schedule;
}

namespace Ui {
	class ScheduleInputWidget;
}

class AnnualScheduleTableModel;
class DailyCycleInputWidget;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTableView;
class SchedulePlot;

/*! Edits one RZ::Schedule of the room in place (borrowed, never freed): one page per schedule type,
	chosen with the type combo box. Every edit goes straight into the schedule.
	The display maximum (the upper end of the daily-cycle graphs and of the plot) is no part of the
	schedule: the owning page keeps it in its settings (maximum()) and passes it back to setup().
	Calling order: setup() once, updateUI() at every refresh of the page, maximum() when it is destroyed.
*/
class ScheduleInputWidget : public QWidget {
	Q_OBJECT
public:
	explicit ScheduleInputWidget(QWidget* parent = nullptr);
	~ScheduleInputWidget() override;

	/*! Binds the schedule and sets texts and ranges: the constant accepts minVal .. maxVal (errorText
		otherwise), the daily cycles and the plot span minVal .. currentMaximum. The maximum fields accept
		values above minVal; a currentMaximum that is not above minVal is taken as minVal + 1.
	*/
	void setup(const QString& quantity, const QString& unit, const QString& errorText,
		double minVal, double maxVal, double currentMaximum, RZ::Schedule* schedule);

	/*! On: the type can be chosen and the stored type shows. Off: the combo box shows "Constant" and,
		like the constant field, is disabled; the stored type stays. The maximum fields stay enabled.
	*/
	void setTypeSelectionEnabled(bool enabled);

	/*! Fills every control from the schedule; plot and table only when it holds 8760 hourly values. */
	void updateUI();

	/*! The display maximum, as last accepted in the maximum fields. */
	double maximum() const;

private slots:
	void on_lineEditConstantEdit_editingFinished();
	void on_listWidgetWeekEndDays_itemChanged(QListWidgetItem* item);
	void on_listWidgetWeekDays_itemChanged(QListWidgetItem* item);
	void on_comboBoxType_currentIndexChanged(int index);
	void on_spinBoxWinterStart_valueChanged(int);
	void on_spinBoxSummerStart_valueChanged(int);
	void onPushButtonImportDayClicked();
	void onPushButtonImportHourClicked();
	void onPushButtonImportHourlyClicked();
	void onDailyCycleChanged();
	void maximumChanged();

private:
	/*! Builds the annual page: import buttons, plot and table. */
	QWidget* createAnnualPage();
	/*! The date text of a day of the year shown beside a season start spin box. */
	static QString seasonStartText(int day);
	/*! Both list items of a week day show its weekend flag. */
	void showWeekendFlag(int day, bool weekend);
	/*! Replaces the annual values with those that import reads from the clipboard text, or tells the
		user why the text was refused (the schedule then stays as it was).
	*/
	void importClipboard(const std::function<ScheduleClipboardImport::Result(const QString&)>& import);

	Ui::ScheduleInputWidget*	m_ui;
	/*! The edited schedule (borrowed); null until setup(). */
	RZ::Schedule*				m_schedule = nullptr;
	bool						m_typeSelectionEnabled = true;
	double						m_minVal = 0;
	double						m_maxVal = 0;

	QTabWidget*					m_annualTabs = nullptr;
	SchedulePlot*				m_plot = nullptr;
	QTableView*					m_annualTable = nullptr;
	AnnualScheduleTableModel*	m_annualModel = nullptr;
};

#endif // ScheduleInputWidgetH
