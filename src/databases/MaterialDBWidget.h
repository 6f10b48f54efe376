/*	Database page of the materials.  */
#ifndef MaterialDBWidgetH
#define MaterialDBWidgetH

#include <QWidget>

namespace Ornex {
	class MaterialDatabaseSelectionWidget;
}
namespace RZ {
	class Database;
}

class MaterialEditWidget;
class QToolButton;

/*! The materials page of the main window's database area: the material list with add, copy and
	remove buttons on the left, the editor of the selected material on the right. Every add, copy
	and removal marks the database modified; a material that construction types use is removed
	only after the user confirmed.
*/
class MaterialDBWidget : public QWidget {
	Q_OBJECT
public:
	MaterialDBWidget(QWidget* parent, RZ::Database* db);

	/*! Rebuilds the list after the database contents were replaced (project loaded or created). */
	void reload();

private slots:
	void onToolButtonAddClicked();
	void onToolButtonRemoveClicked();
	void onToolButtonCopyClicked();
	/*! The list's selection: a material id, -1 for none. */
	void setSelectedMaterial(int index);
	/*! The editor stored a change of material id. */
	void materialChanged(int id);

private:
	/*! Hands a new database material to the list and selects it; a refused one is deleted again. */
	bool listNewMaterial(unsigned int id);

	/*! The component database (owned by the main window). */
	RZ::Database*							m_db;
	QToolButton*							m_toolButtonAdd;
	QToolButton*							m_toolButtonRemove;
	QToolButton*							m_toolButtonCopy;
	Ornex::MaterialDatabaseSelectionWidget*	m_materialList;
	MaterialEditWidget*						m_editor;
	/*! Id of the material last selected or edited, -1 for none. */
	int										m_currentMaterialId;
};

#endif // MaterialDBWidgetH
