/*	Database page of the construction types.  */
#ifndef ConstructionDBWidgetH
#define ConstructionDBWidgetH

#include <QWidget>

namespace RZ {
	class Database;
}

/*! The construction-type page of the main window's database area. Until its table and editor exist
	the page is empty; it keeps the layer order that the editor will use.
*/
class ConstructionDBWidget : public QWidget {
	Q_OBJECT
public:
	ConstructionDBWidget(QWidget* parent, RZ::Database* db);

	/*! Clears the selection and resets the table after the database contents were replaced. */
	void reload();

public slots:
	/*! Layer order of the construction editor: from the room side (true) or from outside. */
	void setRoomSideAtTop(bool roomSideAtTop);

private:
	/*! The component database (owned by the main window). */
	RZ::Database*	m_db;
	/*! Layer order of the editor, first taken from the setting "ConstructionRoomSideAtTop". */
	bool			m_roomSideAtTop;
};

#endif // ConstructionDBWidgetH
