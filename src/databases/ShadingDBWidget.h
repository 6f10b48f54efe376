/*	Database page of the shading types.  */
#ifndef ShadingDBWidgetH
#define ShadingDBWidgetH

#include <QWidget>

namespace RZ {
	class Database;
	class Room;
}

class QModelIndex;
class QTableView;
class QToolButton;
class ShadingDBModel;
class ShadingEditWidget;

/*! The shading-type page of the main window's database area: the shading types in a table with add
	and remove buttons, and the editor of the current row beside it. Built-in shading types can't be
	removed.
*/
class ShadingDBWidget : public QWidget {
	Q_OBJECT
public:
	ShadingDBWidget(QWidget* parent, RZ::Database* db);

	/*! Clears the selection and resets the table after the database contents were replaced. */
	void reload();
	/*! The project whose components use the shading types (null: none); removing a shading type
		that one of them uses asks first. The room belongs to the main window.
	*/
	void setRoom(const RZ::Room* room);

private slots:
	void onToolButtonAddClicked();
	void onToolButtonRemoveClicked();
	void onCurrentIndexChanged(const QModelIndex& current, const QModelIndex& previous);

private:
	/*! The component database (owned by the main window). */
	RZ::Database*		m_db;
	QToolButton*		m_toolButtonAdd;
	QToolButton*		m_toolButtonRemove;
	QTableView*			m_tableView;
	ShadingDBModel*		m_model;
	ShadingEditWidget*	m_editWidget;
	/*! The open project (owned by the main window), or null. */
	const RZ::Room*		m_room;
};

#endif // ShadingDBWidgetH
