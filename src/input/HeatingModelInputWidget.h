/*	Input page of the room's heating: type, maximum power and set-point schedule.  */
#ifndef HeatingModelInputWidgetH
#define HeatingModelInputWidgetH

#include <QWidget>

#include "ScheduleMaximumSetting.h"

namespace RZ {
	class HeatingModel;
}

namespace Ui {
	class HeatingModelInputWidget;
}

/*! Edits the room's heating model in place (borrowed from the main window): every accepted entry is
	written at once, updateUI() reads everything back. "No heating" greys the set-point schedule out
	without changing it.
*/
class HeatingModelInputWidget : public QWidget {
	Q_OBJECT
public:
	HeatingModelInputWidget(QWidget* parent, RZ::HeatingModel* heatingModel);
	/*! Stores the schedule editor's display maximum in the settings. */
	~HeatingModelInputWidget() override;

	void updateUI();

private slots:
	void on_lineEditMaxLoad_editingFinished();
	void on_comboBoxHeatingType_currentIndexChanged(int index);

private:
	Ui::HeatingModelInputWidget*	m_ui;
	RZ::HeatingModel*				m_heatingModel;
	ScheduleMaximumSetting			m_setPointMaximum;
};

#endif // HeatingModelInputWidgetH
