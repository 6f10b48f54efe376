/*	Input page of the room's mechanical ventilation: type, heat recovery, supply air and schedules.  */
#ifndef MechanicalVentilationInputWidgetH
#define MechanicalVentilationInputWidgetH

#include <QWidget>

#include "ScheduleMaximumSetting.h"

namespace RZ {
	class MechanicalVentilationModel;
}

namespace Ui {
	class MechanicalVentilationInputWidget;
}

/*! Edits the room's mechanical ventilation model in place. The type decides which schedule shows:
	the air flow rates for ventilation with heat recovery, the supply set points otherwise (greyed out
	for "No mechanical ventilation"). The heat recovery efficiency is a fraction shown in %.
*/
class MechanicalVentilationInputWidget : public QWidget {
	Q_OBJECT
public:
	MechanicalVentilationInputWidget(QWidget* parent, RZ::MechanicalVentilationModel* ventilationModel);
	/*! Stores the display maxima of both schedule editors in the settings. */
	~MechanicalVentilationInputWidget() override;

	void updateUI();

private slots:
	void on_lineEditSupplyFlowRate_editingFinished();
	void on_lineEditSupplyTemperature_editingFinished();
	void on_lineEditHeatRecoveryEfficiency_editingFinished();
	void on_comboBoxType_currentIndexChanged(int index);
	void on_lineEditHeatRecoverySetpoint_editingFinished();

private:
	Ui::MechanicalVentilationInputWidget*	m_ui;
	RZ::MechanicalVentilationModel*			m_ventilationModel;
	ScheduleMaximumSetting					m_temperatureMaximum;
	ScheduleMaximumSetting					m_airFlowMaximum;
};

#endif // MechanicalVentilationInputWidgetH
