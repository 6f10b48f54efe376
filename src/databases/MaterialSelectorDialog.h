/*	Modal dialog in which the user picks one material of the component database.  */
#ifndef MaterialSelectorDialogH
#define MaterialSelectorDialogH

#include <QDialog>

namespace Ui {
	class MaterialSelectorDialog;
}
namespace Ornex {
	class MaterialDatabaseSelectionWidget;
}
namespace RZ {
	class Database;
}

class QAbstractButton;

/*! "Select Material": the database's materials in the material list (settings group
	"MaterialSelection"). After exec() returned Accepted, selectedId is the chosen material's id,
	or negative when none was chosen; a double click chooses and closes at once.
*/
class MaterialSelectorDialog : public QDialog {
	Q_OBJECT
public:
	MaterialSelectorDialog(RZ::Database* db, QWidget* parent);
	~MaterialSelectorDialog() override;

	/*! Preselects a material in the list. */
	void selectMaterial(int id);

	/*! The material chosen; -1 until the list reports a selection. */
	int selectedId;

protected:
	void changeEvent(QEvent* event) override;

private slots:
	void setSelectedMaterial(int id);
	void onMaterialDoubleClick(int id);
	void on_buttonBox_clicked(QAbstractButton* button);

private:
	Ui::MaterialSelectorDialog*				m_ui;
	Ornex::MaterialDatabaseSelectionWidget*	m_materialList;
	const RZ::Database*						m_db;
};

#endif // MaterialSelectorDialogH
