/*	Cell painting and editing of the structural shading table: the "Edit" button and the file path.  */
#ifndef StructuralShadingTableItemDelegateH
#define StructuralShadingTableItemDelegateH

#include <QItemDelegate>

namespace RZ {
	class Room;
}

/*! Paints an "Edit" button into the shading object cells of window rows and reports a click on it;
	edits the shading file path with a file chooser that starts in the project's folder.
	Every other column is left to the base class.
*/
class StructuralShadingTableItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	enum Column {
		SHADING_OBJECT_COLUMN = 6,
		SHADING_FILE_COLUMN = 7
	};
	/*! Width of the button at the right end of its cell. */
	static constexpr int BUTTON_WIDTH = 160;
	/*! Role of the shading object cell: the index of the room's component (and of its shading record). */
	static constexpr int COMPONENT_INDEX_ROLE = Qt::UserRole + 1;

	/*! The room is borrowed; its project file path gives the chooser's start folder. */
	StructuralShadingTableItemDelegate(QObject* parent, RZ::Room* room);

	/*! The button in a cell: its rightmost BUTTON_WIDTH pixels. */
	static QRect buttonRect(const QRect& cell);

	void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
	QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
	void setEditorData(QWidget* editor, const QModelIndex& index) const override;
	void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
	void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
	/*! The button of a window row was clicked (pressed and released on it). */
	void editShadingRequested(int componentIndex);

protected:
	bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
		const QModelIndex& index) override;

private:
	/*! Whether the cell shows a button. */
	static bool hasButton(const QModelIndex& index);

	RZ::Room*	m_room;
};

#endif // StructuralShadingTableItemDelegateH
