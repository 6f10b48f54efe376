/*	Cell editor of the component table for picking a construction type.  */
#ifndef ConstructionSelectionWidgetH
#define ConstructionSelectionWidgetH

#include <QFrame>
#include <QItemSelection>

namespace Ui {
	class ConstructionSelectionWidget;
}
namespace RZ {
	class ConstructionType;
	class Database;
}

class ConstructionSelectionListModel;
class ConstructionSelectionListProxyModel;
class QAbstractButton;
class QPushButton;

/*! Lists the construction types, filtered by insulation, material and construction kind and the
	two user keys, with the layers of the selected one beside the list. selectedId follows the
	selection until the widget closes itself: OK keeps it, Cancel sets -1, "No construction" -2,
	a double click the double-clicked id (SelectionResult).
*/
class ConstructionSelectionWidget : public QFrame {
	Q_OBJECT
public:
	ConstructionSelectionWidget(QWidget* parent, RZ::Database* db);
	~ConstructionSelectionWidget() override;

	/*! Selects the construction type of that id when the list holds it; otherwise nothing. */
	void selectConstruction(int id);

	/*! The result: a construction type id, -1 (nothing chosen) or -2 (no construction). */
	int selectedId;

private slots:
	void onConstructionSelectionChanged(const QItemSelection& selected, const QItemSelection&);
	void onConstructionDoubleClicked(const QModelIndex& index);
	void on_buttonBox_clicked(QAbstractButton* button);
	void on_comboBoxInsulationKind_currentIndexChanged(int index);
	void on_comboBoxMaterialKind_currentIndexChanged(int index);
	void on_comboBoxConstructionKind_currentIndexChanged(int index);
	void on_comboBoxUserKey1_currentIndexChanged(int index);
	void on_comboBoxUserKey2_currentIndexChanged(int index);

private:
	/*! Shows the layers of the construction type (null: none) from outside to inside. */
	void showLayers(const RZ::ConstructionType* item);

	Ui::ConstructionSelectionWidget*		m_ui;
	RZ::Database*							m_db;
	ConstructionSelectionListModel*			m_model;
	ConstructionSelectionListProxyModel*	m_proxy;
	QPushButton*							m_noConstructionButton;
};

#endif // ConstructionSelectionWidgetH
