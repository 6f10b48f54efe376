/*	Input page of the room's cooling: type, maximum power, temperature and humidity set points.  */
#ifndef CoolingModelInputWidgetH
#define CoolingModelInputWidgetH

#include <QWidget>

#include "ScheduleMaximumSetting.h"

namespace RZ {
	class CoolingModel;
}

namespace Ui {
	class CoolingModelInputWidget;
}

/*! Edits the room's cooling model in place (borrowed from the main window). "No cooling" greys both
	set-point schedules out without changing them; a stored type other than "Simple A/C model" is shown
	and stored as "No cooling".
*/
class CoolingModelInputWidget : public QWidget {
	Q_OBJECT
public:
	CoolingModelInputWidget(QWidget* parent, RZ::CoolingModel* coolingModel);
	/*! Stores the display maxima of both schedule editors in the settings. */
	~CoolingModelInputWidget() override;

	void updateUI();

private slots:
	void on_lineEditMaxLoad_editingFinished();
	void on_comboBoxType_currentIndexChanged(int index);

private:
	Ui::CoolingModelInputWidget*	m_ui;
	RZ::CoolingModel*				m_coolingModel;
	ScheduleMaximumSetting			m_temperatureMaximum;
	ScheduleMaximumSetting			m_humidityMaximum;
};

#endif // CoolingModelInputWidgetH
