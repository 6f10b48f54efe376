/*	Input page of the room's natural ventilation: type, air change schedule, usage-time parameters.  */
#ifndef NaturalVentilationModelInputWidgetH
#define NaturalVentilationModelInputWidgetH

#include <QWidget>

#include "ScheduleMaximumSetting.h"

namespace Ornex {
	class ValidatingLineEdit;
}

namespace RZ {
	class NaturalVentilationModel;
	class Room;
}

namespace Ui {
	class NaturalVentilationModelInputWidget;
}

/*! Edits the room's natural ventilation model in place (rates in 1/h). Two buttons fill in residential
	or commercial defaults for the usage-time type; the commercial base rate depends on the room height,
	the only field of the room that the page reads. An occupancy window whose start is not before its
	end is refused (red fields, page tool tip) and the model keeps the last valid one.
*/
class NaturalVentilationModelInputWidget : public QWidget {
	Q_OBJECT
public:
	NaturalVentilationModelInputWidget(QWidget* parent, RZ::NaturalVentilationModel* ventilationModel, const RZ::Room* room);
	/*! Stores the schedule editor's display maximum in the settings. */
	~NaturalVentilationModelInputWidget() override;

	void updateUI();

private slots:
	void on_comboBoxType_currentIndexChanged(int index);
	void on_timeEditStart_editingFinished();
	void on_timeEditEnd_editingFinished();
	void on_pushButtonResidentialDefaults_clicked();
	void on_pushButtonCommercialDefaults_clicked();
	void on_lineEditBaseVentilationRateDIN_editingFinished();
	void on_lineEditBaseVentilationRate_editingFinished();
	void on_lineEditMinRoomTemperature_editingFinished();
	void on_lineEditMinRoomTemperatureDay_editingFinished();
	void on_lineEditMinRoomTemperatureNight_editingFinished();
	void on_lineEditTemperatureDifferenceDay_editingFinished();
	void on_lineEditTemperatureDifferenceNight_editingFinished();
	void on_lineEditBaseVentilationRateDINNight_editingFinished();

private:
	/*! Stores the occupancy window when its start is before its end, marks both fields otherwise. */
	void checkOccupancyTime();
	/*! Sets the usage-time parameters and the weekday and weekend air change cycles (3 1/h from
		start to end hour, 5 1/h outside), then refreshes the page.
	*/
	void setDefaults(double baseRate, double baseRateNight, int startHour, int endHour);
	/*! Stores a valid entry of a field that has a second view of the same value, and shows it there. */
	void storeMirroredEntry(Ornex::ValidatingLineEdit* edit, Ornex::ValidatingLineEdit* mirror, double& target);

	Ui::NaturalVentilationModelInputWidget*	m_ui;
	RZ::NaturalVentilationModel*			m_ventilationModel;
	const RZ::Room*							m_room;
	ScheduleMaximumSetting					m_airChangeMaximum;
};

#endif // NaturalVentilationModelInputWidgetH
