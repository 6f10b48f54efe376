/*	Input page of the less common calculation settings and the program-wide options.  */
#ifndef AdvancedSettingsInputWidgetH
#define AdvancedSettingsInputWidgetH

#include <QWidget>

namespace Ui {
	class AdvancedSettingsInputWidget;
}
namespace RZ {
	class Room;
}

/*! Edits the room's initial state, convective fractions, moisture balance switch and
	over-temperature limit in place, and the program options in the user settings: result
	normalisation and comfort evaluation (ResultsSettings), the construction editor's layer order
	and the handling of project database items (DatabaseSettings).
*/
class AdvancedSettingsInputWidget : public QWidget {
	Q_OBJECT
public:
	/*! The room is not owned. */
	AdvancedSettingsInputWidget(QWidget* parent, RZ::Room* room);
	~AdvancedSettingsInputWidget() override;

	/*! Fills the page from the room and emits enableMoistureBalanceInputs(). */
	void updateUI();
	/*! In a DIN 4108-2 mode the moisture balance is off and cannot be switched on; leaving the mode
		switches it on again when it was on before.
	*/
	void setCalculationMode4108Standard(bool isDIN);

signals:
	/*! A result display option changed: the results need to be shown anew. */
	void outputUpdateNeeded();
	/*! The moisture balance was switched: moisture inputs are shown or hidden. */
	void enableMoistureBalanceInputs(bool enabled);
	/*! The construction editor's layer order changed. */
	void constructionDisplaySettingsChanged(bool roomSideAtTop);

private slots:
	void on_lineEditInitialT_editingFinished();
	void on_lineEditGammaHC_editingFinished();
	void on_lineEditGammaRad_editingFinished();
	void on_lineEditTemperatureLimitOvertemperature_editingFinished();
	void on_checkBoxENPlotWithoutOccupancy_toggled(bool checked);
	void on_checkBoxHeatLoadsPerFloorArea_toggled(bool checked);
	void on_lineEditInitialRH_editingFinished();
	void on_checkBoxEnableMoistureBalance_toggled(bool checked);
	void on_checkBoxConstructionRoomSideAtTop_toggled(bool checked);
	void on_comboBoxSaveInUserDatabase_currentIndexChanged(int index);

private:
	void showInitialTemperature();
	void showInitialRelativeHumidity();
	void enableRelativeHumidity(bool enabled);

	Ui::AdvancedSettingsInputWidget*	m_ui;
	RZ::Room*							m_room;
	/*! The moisture balance was on when a DIN 4108-2 mode switched it off. */
	bool								m_moistureBalanceBeforeDIN;
};

#endif // AdvancedSettingsInputWidgetH
