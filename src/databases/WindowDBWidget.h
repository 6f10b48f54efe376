/*	Database page of the window types.  */
#ifndef WindowDBWidgetH
#define WindowDBWidgetH

#include <QWidget>

namespace RZ {
	class Database;
	class Room;
}

class QModelIndex;
class QSortFilterProxyModel;
class QTableView;
class QToolButton;
class WindowDBModel;
class WindowEditWidget_2;

/*! The window-type page of the main window's database area: the window types in a table that sorts
	by any column (through a proxy that only sorts), add and remove buttons, and the editor of the
	current row below. Built-in window types can't be removed.
*/
class WindowDBWidget : public QWidget {
	Q_OBJECT
public:
	WindowDBWidget(QWidget* parent, RZ::Database* db);
	~WindowDBWidget() override;

	/*! Clears the selection and resets the table after the database contents were replaced. */
	void reload();
	/*! The project whose components use the window types (null: none); removing a window type that
		one of them uses asks first. The room belongs to the main window.
	*/
	void setRoom(const RZ::Room* room);

private slots:
	void onToolButtonAddClicked();
	void onToolButtonRemoveClicked();
	void onCurrentIndexChanged(const QModelIndex& current, const QModelIndex& previous);

private:
	/*! The component database (owned by the main window). */
	RZ::Database*			m_db;
	QToolButton*			m_toolButtonAdd;
	QToolButton*			m_toolButtonRemove;
	QTableView*				m_tableView;
	WindowDBModel*			m_model;
	/*! Sorts the table; every view index goes through it before the model is asked. */
	QSortFilterProxyModel*	m_proxy;
	WindowEditWidget_2*		m_editWidget;
	/*! The open project (owned by the main window), or null. */
	const RZ::Room*			m_room;
};

#endif // WindowDBWidgetH
