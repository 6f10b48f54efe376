/*	Page "Geometry and Climate" of the main window.  */
#ifndef CalculationInputWidgetH
#define CalculationInputWidgetH

#include <QWidget>

class QTableView;
class QLabel;

class ConstructionTableModel;

namespace RZ {
	class Climate;
	class Database;
	class Room;
}

/*! The room's geometry, calculation mode and climate location above the component table. For now
	the page shows the room data and the loaded climate above the component table and loads the
	room's climate into the window's climate object; the editors of the room data and the climate
	choice replace that view in the same class.
*/
class CalculationInputWidget : public QWidget {
	Q_OBJECT
public:
	/*! Database, climate and room belong to the window and outlive the page. Reads the list of
		the standard and the user climate database.
	*/
	CalculationInputWidget(QWidget* parent, RZ::Database* db, RZ::Climate* climate, RZ::Room* room);
	~CalculationInputWidget() override;

	/*! Fills the page from the room and loads its climate; emits calculationMode4108Standard()
		and, when the climate was loaded, loadsChanged().
	*/
	void updateUI();
	/*! Sizes the page's columns once the window has its size. */
	void initialResize();

	/*! The model of the component table (its dataChanged() reports every component edit). */
	ConstructionTableModel* constructionTableModel() const { return m_constructionTableModel; }

signals:
	/*! A climate was loaded into the climate object. */
	void loadsChanged();
	/*! The calculation mode is one of the DIN 4108-2 modes (true) or user defined (false). */
	void calculationMode4108Standard(bool isDIN);

private:
	/*! Loads the room's climate; false after a failure (reported in a message box). */
	bool loadClimate();
	void showSummary();

	RZ::Database*	m_db;
	RZ::Climate*	m_climate;
	RZ::Room*		m_room;
	QLabel*			m_summary;
	QTableView*		m_tableViewConstruction;
	ConstructionTableModel*	m_constructionTableModel;
};

#endif // CalculationInputWidgetH
