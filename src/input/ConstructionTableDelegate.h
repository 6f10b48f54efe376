/*	Cell editors and painting of the component table.  */
#ifndef ConstructionTableDelegateH
#define ConstructionTableDelegateH

#include <QItemDelegate>

namespace RZ {
	class Database;
}

/*! Editors of the component table (ConstructionTableModel): the construction and window selection
	widgets, combo boxes for kind, orientation, inclination and shading type, number fields and the
	opposite-side field, which for components towards a fixed-temperature zone has a "..." button that
	chooses a temperature file. Editable cells are painted on a light yellow background.
*/
class ConstructionTableDelegate : public QItemDelegate {
	Q_OBJECT
public:
	/*! The database is not owned. */
	ConstructionTableDelegate(QObject* parent, RZ::Database* db);

	QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
	void setEditorData(QWidget* editor, const QModelIndex& index) const override;
	void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
	void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
	bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
					 const QModelIndex& index) override;
	void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
	/*! A selection widget closes itself when the user has decided: that ends the edit with its result. */
	bool eventFilter(QObject* object, QEvent* event) override;

private:
	RZ::Database*	m_db;
};

#endif // ConstructionTableDelegateH
