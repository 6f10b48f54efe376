/*	What the database pages with a table share: table look, group box, row selection.  */
#ifndef DBPageSupportH
#define DBPageSupportH

class QAbstractItemModel;
class QGroupBox;
class QModelIndex;
class QString;
class QTableView;
class QToolButton;
class QWidget;

/*! Shared set-up and selection steps of the shading-type and window-type pages. */
class DBPageSupport {
public:
	/*! Shows model in table: no vertical header, rows of 19 pixels, single whole-row selection,
		alternating colours with the built-in rows painted apart (DBModelDelegate); columns sized to
		their contents except the id (60 pixels, or the width of seven digits) and icon (22) columns, fixed, and the name column
		(120), stretched.
	*/
	static void setupTable(QTableView* table, QAbstractItemModel* model);
	/*! A group box with the title holding the table above a row of the two tool buttons. */
	static QGroupBox* tableGroupBox(const QString& title, QTableView* table, QToolButton* addButton,
		QToolButton* removeButton, QWidget* parent);
	/*! Makes first (a view index in column 0) the current index and selects its row up to lastColumn. */
	static void selectNewRow(QTableView* table, const QModelIndex& first, int lastColumn);
	/*! Clears selection and current index (the editor empties, remove is disabled). */
	static void clearCurrentRow(QTableView* table);
};

#endif // DBPageSupportH
