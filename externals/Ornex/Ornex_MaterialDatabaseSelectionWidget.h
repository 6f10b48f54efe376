/*	Filterable list of materials with a details pane.  */
#ifndef Ornex_MaterialDatabaseSelectionWidgetH
#define Ornex_MaterialDatabaseSelectionWidgetH

#include <set>
#include <vector>

#include <QWidget>

#include "Ornex_MaterialBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QSplitter;
class QTableView;

namespace Ornex {

class MaterialFilterProxyModel;
class MaterialListModel;

/*! Lists materials in a sortable table, one column per given parameter, filtered by name and
	category, with the details (MaterialBase::infoText) of the selected material below.

	The widget owns every material handed to it, also those it refuses: replaced, refused and
	removed objects are deleted at once, the others with the widget. It reports the selected
	material's id through materialSelected(), -1 when the selection goes away (removed, filtered
	out or the list replaced), so a listener never keeps the id of a material that is gone.

	Column widths, the height of the details pane and the category filter are kept in the
	settings (organisation, application) under the given group, so two lists keep theirs apart.
*/
class MaterialDatabaseSelectionWidget : public QWidget {
	Q_OBJECT
public:
	MaterialDatabaseSelectionWidget(const std::set<MaterialBase::parameter_t>& parameters, const QString& organisation,
		const QString& application, const QString& settingsGroup, QWidget* parent);
	/*! Stores the settings. */
	~MaterialDatabaseSelectionWidget() override;

	/*! Replaces the list; the old objects are deleted. */
	void setMaterials(const std::vector<MaterialBase*>& materials);
	/*! Adds a material; false when it is null or its id is listed already (the object is deleted). */
	bool addMaterial(MaterialBase* m);
	/*! Replaces the object of the same id; false when no material has it (the object is deleted). */
	bool changeMaterial(MaterialBase* m);
	/*! Removes the material of that id. */
	void removeMaterial(int id);
	/*! Selects the material of that id, clearing filters that hide it; an unknown id clears the
		selection.
	*/
	void selectMaterial(int id);
	/*! Sets the text of the name filter. */
	void setMaterialNameFilter(const QString& filter);

	/*! Id of the selected material, -1 for none. */
	int selectedMaterialId() const { return m_reportedId; }
	/*! The settings group given at construction. */
	const QString& settingsGroup() const { return m_settingsGroup; }

signals:
	/*! The selected material changed; -1 when nothing is selected any more. */
	void materialSelected(int id);
	/*! A material was double-clicked. */
	void doubleClickMaterials(int id);

private:
	void readSettings();
	void writeSettings() const;
	/*! Applies the filter controls; a selection the filter hides goes away (not to another row). */
	void applyFilters();
	/*! Emits materialSelected when the selected id differs from the one reported last. */
	void reportSelection();
	void showDetails();
	void onDoubleClicked(const QModelIndex& index);
	/*! Id of the selected row, -1 for none. */
	int currentSelectedId() const;

	QString						m_organisation;
	QString						m_application;
	QString						m_settingsGroup;
	MaterialListModel*			m_model;
	MaterialFilterProxyModel*	m_proxy;
	QLineEdit*					m_nameFilter;
	QComboBox*					m_categoryFilter;
	QTableView*					m_table;
	QSplitter*					m_splitter;
	QLabel*						m_detailsTitle;
	QPlainTextEdit*				m_details;
	/*! The id last sent with materialSelected. */
	int							m_reportedId = -1;
	/*! Set while the widget moves the selection itself and reports once at the end. */
	bool						m_reportingBlocked = false;
};

} // namespace Ornex

#endif // Ornex_MaterialDatabaseSelectionWidgetH
