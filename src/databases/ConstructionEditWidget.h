/*	Editor of one construction type of the component database.  */
#ifndef ConstructionEditWidgetH
#define ConstructionEditWidgetH

#include <functional>

#include <QColor>
#include <QWidget>

namespace Ui {
	class ConstructionEditWidget;
}
namespace RZ {
	class ConstructionType;
	class Database;
}

class ConstructionDBModel;
class QComboBox;
class QTableWidgetItem;

/*! Edits one construction type in place: names, the three kinds, the user keys, the number of
	layers and, in the layers table and the drawing beside it, each layer's material and width.
	Every stored change sets the database's modified flag and refreshes the type's row in the
	page's model. Built-in types are shown read-only; showing a type never changes it.
	The layers table lists the outside layer first, or the room-side layer with
	setRoomSideAtTop(true); the drawing always has the outside on the left.
*/
class ConstructionEditWidget : public QWidget {
	Q_OBJECT
public:
	/*! Asks the user for a material: (database, material preselected, parent) -> the chosen
		material id, or a negative value for no choice.
	*/
	using MaterialChooser = std::function<int(RZ::Database*, int, QWidget*)>;

	/*! Most layers a user gives a construction type (types with more, written elsewhere, keep them). */
	static const int MAX_LAYERS = 15;
	/*! Width of a new layer in m. */
	static constexpr double DEFAULT_LAYER_WIDTH = 0.1;

	ConstructionEditWidget(QWidget* parent, RZ::Database* db, ConstructionDBModel* model);
	~ConstructionEditWidget() override;

	/*! Shows the construction type of that id (one the database holds), or nothing for -1. */
	virtual void updateInput(int id);

	/*! Lists the room-side layer first (true) or the outside layer; redraws the table when it changes. */
	void setRoomSideAtTop(bool roomSideAtTop);

	/*! Replaces the material chooser of every editor (tests); an empty function restores the
		material selector dialog. Returns the chooser used before.
	*/
	static MaterialChooser setMaterialChooser(MaterialChooser chooser);

signals:
	/*! A change that the construction table shows: a name, a kind or the number of layers. */
	void tableDataChanged();

private slots:
	void on_lineEditNameEn_editingFinished();
	void on_lineEditNameDe_editingFinished();
	void on_comboBoxInsulationKind_currentIndexChanged(int);
	void on_comboBoxMaterialKind_currentIndexChanged(int);
	void on_comboBoxConstructionKind_currentIndexChanged(int);
	void on_comboBoxUserKey1_currentIndexChanged(int);
	void on_comboBoxUserKey2_currentIndexChanged(int);
	void onUserKey1EditingFinished();
	void onUserKey2EditingFinished();
	void on_spinBoxLayerCount_valueChanged(int n);
	void tableItemChanged(QTableWidgetItem* item);
	void tableItemClicked(QTableWidgetItem* item);
	void onCellDoubleClicked(int row, int col);
	void on_pushButtonKQExport_clicked();
	void constructionViewlayerSelected(int index);
	void constructionViewAssign_material(int index);
	void constructionViewInsert_layer(int index, bool left);
	void constructionViewRemove_layer(int index);
	void constructionViewMove_layer(int index, bool left);
	void constructionView_ChangeLayerColor(int index, QColor color);

private:
	/*! Number of layers of the current type (0 without one). */
	int layerCount() const;
	/*! The layer shown in a table row (1..n), and the row that shows a layer index (0..n-1). */
	int layerIndexOfRow(int row) const;
	int rowOfLayerIndex(int index) const;
	/*! Rebuilds the layers table from the current type. */
	void updateTable();
	void updateUValue();
	/*! Redraws the drawing from the current type (empty when a layer's material is unknown). */
	void updateConstructionView();
	/*! Lets the user choose the material of a layer. */
	void selectLayerMaterial(int index);
	/*! Sets the modified flag and refreshes the type's row in the model. */
	void markChanged();
	/*! Material of a new layer: the database's first material, 0 without materials. */
	int defaultMaterialId() const;
	/*! Inserts a default layer (the first material, DEFAULT_LAYER_WIDTH) before layer position. */
	void insertDefaultLayer(int position);
	/*! Shows the layer count in the spin box (range 1..max(15, n)) without a layer-count step. */
	void showLayerCount();
	/*! True when the drawing's request for a layer index may change the current type. */
	bool acceptsLayerRequest(int index) const;
	/*! Layer operations end here: mark, rebuild table and drawing, select the layer (-1: none). */
	void layersChanged(int selectedIndex);
	void kindEdited(QComboBox* comboBox, int& kind);
	void userKeyEdited(QComboBox* comboBox, QString& key, void (RZ::Database::*addKey)(const QString&));
	void nameEdited(const QString& langId, const QString& text);

	Ui::ConstructionEditWidget*	m_ui;
	/*! The component database (owned by the main window). */
	RZ::Database*				m_db;
	/*! The page's construction-type model. */
	ConstructionDBModel*		m_dbModel;
	/*! The construction type shown, edited in place; null when none (and during a fill). */
	RZ::ConstructionType*		m_current;
	/*! True: the layers table lists the room-side layer first. */
	bool						m_roomSideAtTop;
};

#endif // ConstructionEditWidgetH
