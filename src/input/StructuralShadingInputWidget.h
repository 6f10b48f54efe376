/*	Input page of the windows' structural shading: shading devices and shading files per window.  */
#ifndef StructuralShadingInputWidgetH
#define StructuralShadingInputWidgetH

#include <QWidget>

class ConstructionTableModel;
class QModelIndex;
class QTableWidgetItem;
class StructuralShadingTableItemDelegate;

namespace RZ {
	class Climate;
	class Database;
	class Room;
	class StructuralShading;
}

namespace Ui {
	class StructuralShadingInputWidget;
}

/*! Lists the room's components in the order of its component list; every outside component with a
	window offers its structural shading: an "Edit" button opening the shading dialog and the path of
	a file of precomputed shading values. Below, a free description of the structural shading.
	Every edit goes straight into the room (borrowed from the main window); the table shows the
	components with the texts of the room-data page's component table.
*/
class StructuralShadingInputWidget : public QWidget {
	Q_OBJECT
public:
	enum Column {
		COL_INDEX,
		COL_CONSTRUCTION,
		COL_ORIENTATION,
		COL_INCLINATION,
		COL_WINDOW_TYPE,
		COL_WINDOW_AREA,
		COL_SHADING_OBJECT,
		COL_SHADING_FILE,
		NUM_COLUMNS
	};

	/*! Database, climate and room belong to the main window and outlive the page. */
	StructuralShadingInputWidget(QWidget* parent, RZ::Database* db, RZ::Climate* climate, RZ::Room* room);
	~StructuralShadingInputWidget() override;

	/*! Rebuilds the table and the description from the room. */
	void updateUI();
	/*! The button column gets 160 pixels, the file path column the rest of the table's width when
		more than 100 pixels are left (but no less than its title and paths need).
	*/
	void updateColumnWidths();

public slots:
	/*! A component changed on the room-data page: the table is rebuilt (the indexes are ignored). */
	void onConstructionDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

protected:
	void resizeEvent(QResizeEvent* event) override;
	void showEvent(QShowEvent* event) override;

private slots:
	void on_tableWidgetShadingFiles_itemChanged(QTableWidgetItem* item);
	void on_plainTextEditDescription_textChanged();
	/*! Opens the shading dialog on the record of the component, when that is still a window row. */
	void editStructuralShading(int componentIndex);

private:
	/*! Fills the cells of one component's row (the table's signals are blocked by the caller). */
	void fillRow(int row);
	/*! Text of a cell of the private component table model. */
	QString componentText(int row, int column) const;
	/*! The shading record of an outside component with a window; null for any other row and for a
		row beyond the shading list.
	*/
	RZ::StructuralShading* windowShading(int componentIndex) const;

	Ui::StructuralShadingInputWidget*	m_ui;
	RZ::Database*						m_db;
	/*! Kept for the owner; the page does not use it. */
	RZ::Climate*						m_climate;
	RZ::Room*							m_room;
	StructuralShadingTableItemDelegate*	m_delegate;
	/*! Never shown: gives the component columns the texts of the room-data page. */
	ConstructionTableModel*				m_constructionModel;
};

#endif // StructuralShadingInputWidgetH
