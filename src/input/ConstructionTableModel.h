/*	Table model of the room's components on the room data page.  */
#ifndef ConstructionTableModelH
#define ConstructionTableModelH

#include <QAbstractTableModel>

namespace RZ {
	class Database;
	class Room;
	class RoomConstruction;
}

/*! The room's components, one per row, in 14 columns; every accepted edit goes straight into the
	room. The table has at least 50 rows and always one empty row after the last component: choosing
	a construction there appends a component (and its structural shading record). The room's
	structural shading list is kept at least as long as the component list; kind, orientation,
	inclination and window area changes re-initialise the row's shading record.
	The model keeps no copy of the room: after the room was replaced the page resets the model.
*/
class ConstructionTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	enum Column {
		ID,
		VALIDITY,
		CONSTRUCTION_TYPE,
		KIND,
		AREA,
		ORIENTATION,
		INCLINATION,
		WINDOW_TYPE,
		WINDOW_AREA,
		SHADING_TYPE,
		ABSORPTION,
		RSE,
		RSI,
		OPPOSITE_SIDE,
		NUM_COLUMNS
	};

	/*! Room and database are not owned and must not be null. */
	ConstructionTableModel(QObject* parent, RZ::Room* room, RZ::Database* db);

	int rowCount(const QModelIndex& parent = QModelIndex()) const override;
	int columnCount(const QModelIndex& parent = QModelIndex()) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	QVariant data(const QModelIndex& index, int role) const override;
	Qt::ItemFlags flags(const QModelIndex& index) const override;
	bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

	/*! Whether a cell carries data and may be edited. A row without a known construction type has
		only the construction cell; inside components have no outside and window cells,
		fixed-temperature components no orientation, window and outside cells, outside components no
		opposite-side cell and no window area and shading without a window type.
	*/
	bool isActiveCell(const QModelIndex& index) const;
	/*! Announces a complete reset: the page calls it after the room was replaced (project loaded or
		created). A shading list shorter than the component list is padded then.
	*/
	void resetModel();

	/*! Columns of numbers (areas, absorption, surface resistances): right-aligned, edited in spin boxes. */
	static bool isNumberColumn(int column);
	/*! Display text of a component kind (RZ::RoomConstruction::RoomConstructionType). */
	static QString kindText(int kind);
	/*! Display text of an orientation in degrees: the angle and its compass sector ("270 - West"). */
	static QString orientationText(double orientation);
	/*! Display text of an inclination in degrees (" 0 - Horizontal", "45 - Tilted", "90 - Vertical"). */
	static QString inclinationText(double inclination);

	/*! Least number of rows of the table. */
	static constexpr int MIN_ROW_COUNT = 50;

private:
	/*! Pads the structural shading list with default records up to the number of components
		(a damaged project may hold fewer).
	*/
	void padShadingList();
	/*! Re-initialises the structural shading record of a component from its window and orientation. */
	void initShading(int row);
	/*! Appends default components up to the row and gives it the construction type id. */
	bool appendComponent(int row, unsigned int constructionTypeId);
	/*! Stores an edit of a component's cell; false when nothing changed or the value is refused. */
	bool storeValue(RZ::RoomConstruction& c, int row, int column, const QVariant& value);
	/*! Stores the opposite-side value: a temperature in C or the name of a temperature file. */
	bool storeOppositeSide(RZ::RoomConstruction& c, const QString& text);

	QVariant displayData(const RZ::RoomConstruction& c, int row, int column) const;
	QVariant editData(const RZ::RoomConstruction& c, int column) const;

	RZ::Room*		m_room;
	RZ::Database*	m_db;
};

#endif // ConstructionTableModelH
