/*	Database page of the construction types.  */
#ifndef ConstructionDBWidgetH
#define ConstructionDBWidgetH

#include <QTimer>
#include <QWidget>

namespace RZ {
	class Database;
	class Room;
}

class ConstructionDBFilterProxyModel;
class ConstructionDBModel;
class ConstructionEditWidget;
class QComboBox;
class QLineEdit;
class QModelIndex;
class QTableView;
class QToolButton;

/*! The construction-type page of the main window's database area: a filterable, sortable table
	of the construction types with add, copy and remove buttons, and the editor of the current
	type below it. Adding, copying and removing mark the database modified; a type that the
	project's components use is removed only after the user confirmed.
*/
class ConstructionDBWidget : public QWidget {
	Q_OBJECT
public:
	ConstructionDBWidget(QWidget* parent, RZ::Database* db);
	~ConstructionDBWidget() override;

	/*! Clears the selection and resets the table after the database contents were replaced. */
	void reload();
	/*! The project's room (owned by the main window, may be null), whose components the removal
		question names.
	*/
	void setRoom(const RZ::Room* room) { m_room = room; }

public slots:
	/*! Layer order of the construction editor: from the room side (true) or from outside. */
	void setRoomSideAtTop(bool roomSideAtTop);

private slots:
	void onToolButtonAddClicked();
	void onToolButtonRemoveClicked();
	void onToolButtonCopyClicked();
	void onCurrentIndexChanged(const QModelIndex& current, const QModelIndex& previous);
	void ensureSelectionVisible();
	void applyNameFilter();

private:
	/*! Makes the new row of a source index current and selected. */
	void selectNewRow(const QModelIndex& sourceIndex);

	/*! The component database (owned by the main window). */
	RZ::Database*					m_db;
	QToolButton*					m_toolButtonAdd;
	QToolButton*					m_toolButtonRemove;
	QToolButton*					m_toolButtonCopy;
	QTableView*						m_tableView;
	ConstructionDBModel*			m_dbModel;
	ConstructionDBFilterProxyModel*	m_proxyModel;
	ConstructionEditWidget*			m_editWidget;
	QLineEdit*						m_lineEditNameFilter;
	QComboBox*						m_comboBoxInsulationKind;
	QComboBox*						m_comboBoxMaterialKind;
	QComboBox*						m_comboBoxConstructionKind;
	/*! Delays the name filter to 250 ms after the last keystroke. */
	QTimer							m_nameFilterTimer;
	/*! The project's room, for the removal question (not owned). */
	const RZ::Room*					m_room = nullptr;
};

#endif // ConstructionDBWidgetH
