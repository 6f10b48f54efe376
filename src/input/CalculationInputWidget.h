/*	Page "Geometry and Climate" of the main window: room data, calculation mode, climate location and components.  */
#ifndef CalculationInputWidgetH
#define CalculationInputWidgetH

#include <string>

#include <QWidget>

class ConstructionTableDelegate;
class ConstructionTableModel;

namespace Ui {
	class CalculationInputWidget;
}
namespace Ornex {
	class ValidatingLineEdit;
}
namespace RZ {
	class Climate;
	class ClimateLocationData;
	class Database;
	class Room;
}

/*! Edits the room in place: floor area and height (the volume follows), the additional thermal
	storage mass and its heat capacity, the ground albedo and the Perez switch; the calculation mode
	(user defined, DIN 4108-2 assessment, DIN 4108-2 settings with custom climate) with the room's
	DIN 4108-2 active flag and summer climate region; the climate location from the engine's climate
	list (in the DIN 4108-2 assessment only the files of the standard regions), loaded into the
	window's climate object and described below the list; the climate management dialog; and the
	room's components in the component table.
	The page keeps no copy of the room and computes nothing; it is refilled by updateUI().
*/
class CalculationInputWidget : public QWidget {
	Q_OBJECT
public:
	/*! Database, climate and room belong to the window and outlive the page. Reads the list of the
		standard and the user climate database into the climate object; loads no climate yet.
	*/
	CalculationInputWidget(QWidget* parent, RZ::Database* db, RZ::Climate* climate, RZ::Room* room);
	~CalculationInputWidget() override;

	/*! Fills the page from the room (after it was loaded or replaced): fields, calculation mode,
		location list, the room's climate loaded once (loadsChanged()), then
		calculationMode4108Standard(). A stored climate that the list does not hold is reported and
		the first entry is taken instead.
	*/
	void updateUI();
	/*! Sizes the component table's columns to the window and hides the additional storage fields;
		called once after the window has its size.
	*/
	void initialResize();

	/*! The model of the component table (its dataChanged() reports every component edit). */
	ConstructionTableModel* constructionTableModel() const { return m_constructionTableModel; }

	/*! Takes the climate file chosen in the climate management dialog (absolute path): re-reads both
		climate databases and selects and loads the list entry of that file. A file that the
		databases do not hold, or one not listed in the current calculation mode, is reported and
		leaves the selection as it was.
	*/
	void selectManagedClimate(const QString& climateFile);

	/*! The description of a loaded climate below the location list, as HTML: city and country (in
		the language langId where the text has it), data source, longitude and latitude in degrees
		with two decimals, and the free text. The texts of the file are shown as text, not markup.
	*/
	static QString climateInfoHtml(const RZ::ClimateLocationData& location, const QString& langId);

signals:
	/*! A climate was loaded into the climate object (also the same one again). */
	void loadsChanged();
	/*! The calculation mode was set; isDIN: one of the two DIN 4108-2 modes. */
	void calculationMode4108Standard(bool isDIN);

public slots:
	/*! Takes the calculation mode of the item (its data 0..2): stores it, refills the location list,
		loads the selected climate and emits calculationMode4108Standard().
	*/
	void calculationModeChanged(int index);
	/*! Loads the climate of the list entry (-1: the first); sets the summer climate region from it,
		shows its description and emits loadsChanged(). A failed load is reported and changes nothing.
	*/
	void climateLocationChanged(int index);

private slots:
	void on_lineEditArea_editingFinished();
	void on_lineEditHeight_editingFinished();
	void on_lineEditExtraMass_editingFinished();
	void on_lineEditCapacity_editingFinished();
	void on_lineEditAlbedo_editingFinished();
	void on_checkBoxUsePerezModel_toggled(bool checked);
	void on_toolButtonToggleAdvancedRoomProperties_toggled(bool checked);
	void on_toolButtonManageClimate_clicked();

private:
	/*! Stores the mode in the room's DIN 4108-2 record (active unless user defined) and sets the
		manage button and its tool tips; returns isDIN.
	*/
	bool applyCalculationMode(int mode);
	/*! Refills the location list from the engine's list and selects an entry; loads nothing. */
	void updateLocationList();
	/*! The index that the refilled list selects in the DIN 4108-2 assessment: the entry of the
		room's summer climate region, else the first.
	*/
	int regionEntryIndex() const;
	/*! Stores a changed area or height and shows the new volume. */
	void storeGeometry(Ornex::ValidatingLineEdit* lineEdit, double& stored);
	/*! Stores a changed storage value and shows it with one decimal. */
	void storeStorageValue(Ornex::ValidatingLineEdit* lineEdit, double& stored);
	/*! The location text in the current language, the raw text when it has no such variant. */
	static QString displayText(const std::string& text, const QString& langId);
	/*! The index of the list entry of a climate path, -1 when it is not listed. */
	int locationIndex(const QString& path) const;
	/*! Width of the kind column: 150, wider where a kind's text needs it. */
	int kindColumnWidth() const;
	/*! Widths of columns 2, 7, 9: the widest name + 25 (at least 100) + 60. */
	template <class Items>
	int nameColumnWidth(const Items& items) const;

	Ui::CalculationInputWidget*	m_ui;
	RZ::Database*				m_db;
	RZ::Climate*				m_climate;
	RZ::Room*					m_room;
	ConstructionTableModel*		m_constructionTableModel;
	ConstructionTableDelegate*	m_constructionTableDelegate;
};

#endif // CalculationInputWidgetH
