/*	Editor of one material of the component database.  */
#ifndef MaterialEditWidgetH
#define MaterialEditWidgetH

#include <QWidget>

namespace Ui {
	class MaterialEditWidget;
}
namespace Ornex {
	class ValidatingLineEdit;
}
namespace RZ {
	class Database;
	class Material;
}

/*! Shows one material of the database and writes every accepted change straight into it: names
	(English, German), category, density, heat capacity, conductivity and the PCM latent heat and
	melting point. Built-in materials are read-only. Each stored change sets the database's
	modified flag and is announced with materialChanged().
*/
class MaterialEditWidget : public QWidget {
	Q_OBJECT
public:
	MaterialEditWidget(QWidget* parent, RZ::Database* db);
	~MaterialEditWidget() override;

	/*! Shows the material of that id; -1 clears the editor. An id the database lacks leaves the
		editor without a current material, so no later edit stores anything.
	*/
	void updateInput(int id);

signals:
	/*! A change of the material id was stored in the database. */
	void materialChanged(int id);

private slots:
	void on_lineEditNameEn_editingFinished();
	void on_lineEditNameDe_editingFinished();
	void on_comboBoxCategories_currentIndexChanged(int index);
	void on_lineEditRho_editingFinished();
	void on_lineEditCet_editingFinished();
	void on_lineEditLambda_editingFinished();
	void on_lineEditPCMEnthalpy_editingFinished();
	void on_lineEditPCMTlow_editingFinished();

private:
	void nameEdited(const QString& langId, const QString& text);
	/*! Stores the typed number of a field (shown value x factor gives the stored value) in member
		and shows it again with the given decimals.
	*/
	void numberEdited(Ornex::ValidatingLineEdit* field, double RZ::Material::* member, double factor, int decimals);
	/*! Sets the modified flag and announces the change. */
	void markChanged();

	Ui::MaterialEditWidget*	m_ui;
	RZ::Database*			m_db;
	/*! The material shown, inside the database; null while none is shown and during a fill. */
	RZ::Material*			m_current;
};

#endif // MaterialEditWidgetH
