/*	Input page of the DIN 4108-2 summer heat protection assessment parameters.  */
#ifndef DIN4108_2InputWidget2H
#define DIN4108_2InputWidget2H

#include <QWidget>

namespace Ui {
	class DIN4108_2InputWidget2;
}
namespace RZ {
	class DIN4108_2Assessment;
	class Room;
}

/*! Edits the room's DIN 4108-2 assessment record in place: building type, maximum heating load,
	enhanced day and night ventilation, the assessment's shading control and passive cooling, each
	with an explanation text; shows the values the standard derives from the building type.
	Air change rates are stored in 1/s and shown in 1/h.
*/
class DIN4108_2InputWidget2 : public QWidget {
	Q_OBJECT
public:
	/*! The room is not owned; the page edits its assessment record. */
	DIN4108_2InputWidget2(RZ::Room* room, QWidget* parent);
	~DIN4108_2InputWidget2() override;

	/*! Fills every field from the assessment record and emits shadingTypeChanged(). */
	void updateUI();

signals:
	/*! The assessment's shading control type (DINShadingControlType), after each change and each fill. */
	void shadingTypeChanged(int type);

protected:
	void changeEvent(QEvent* event) override;

private slots:
	void on_radioButtonResidential_toggled(bool checked);
	void on_checkBoxEnhancedDayVentilation_toggled(bool checked);
	void on_checkBoxEnhancedNightventilation_toggled(bool checked);
	void on_checkBoxPassiveCooling_toggled(bool checked);
	void on_radioButtonEnhancedNormal_clicked();
	void on_radioButtonEnhancedCrossVentilation_clicked();
	void on_radioButtonEnhancedmechanicalVentilation_clicked();
	void on_lineEditMaximumHeatingLoad_editingFinished();
	void on_lineEditEnhancedDayVentilation_editingFinished();
	void on_lineEditEnhancedNightVentilation_editingFinished();
	void on_comboBoxShadingControlType_currentIndexChanged(int index);
	void on_plainTextEditIEnhancedDayVentilation_textChanged();
	void on_plainTextEditEnhancedNightVentilation_textChanged();
	void on_plainTextEditShadingExplanation_textChanged();
	void on_plainTextEditPassiveCoolingExplanation_textChanged();
	void on_lineEditPassiveCoolingLoad_editingFinished();

private:
	/*! Texts that the code sets: shading control items, time descriptions, shading explanation. */
	void setCodeTexts();
	void setDescriptionTexts();
	void setShadingExplanation(int type);
	/*! Shows or hides the groups of the three switchable features. */
	void showDayVentilation(bool visible);
	void showNightVentilation(bool visible);
	void showPassiveCooling(bool visible);
	/*! Stores the night ventilation switch and shows its group, filled from the record when on. */
	void applyNightVentilation(bool enabled);
	/*! Stores a night ventilation type and validates the air change against its limit. */
	void selectNightVentilationType(int type);
	/*! Range and message of the night air change field for a ventilation type. */
	void setupNightVentilationLimit(int type);

	Ui::DIN4108_2InputWidget2*	m_ui;
	RZ::DIN4108_2Assessment*	m_assessment;
	RZ::Room*					m_room;
};

#endif // DIN4108_2InputWidget2H
