/*	Page "Structural Shading" of the main window.  */
#ifndef StructuralShadingInputWidgetH
#define StructuralShadingInputWidgetH

#include <QWidget>

class QModelIndex;
class QTableWidget;

namespace RZ {
	class Climate;
	class Database;
	class Room;
}

/*! Table of the room's windows with their structural shading (overhang, side fins) and shading
	files. For now the table lists the windows with their shading; the editors of the shading
	objects and files replace this view in the same class.
*/
class StructuralShadingInputWidget : public QWidget {
	Q_OBJECT
public:
	/*! Database, climate and room belong to the window and outlive the page. */
	StructuralShadingInputWidget(QWidget* parent, RZ::Database* db, RZ::Climate* climate, RZ::Room* room);

	/*! Rebuilds the table from the room's components. */
	void updateUI();
	/*! Column 6 gets 160 pixels, the last column the rest of the table width when that exceeds 100 pixels. */
	void updateColumnWidths();

public slots:
	/*! A component changed: the table is rebuilt (both indexes are ignored). */
	void onConstructionDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
	RZ::Database*	m_db;
	RZ::Climate*	m_climate;
	RZ::Room*		m_room;
	QTableWidget*	m_table;
};

#endif // StructuralShadingInputWidgetH
