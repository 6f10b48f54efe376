// MTRGUI::ZoomingTableView: the table view of the climate data table, with font zoom, jumps to
// the table's edges, and copy and paste of tab-separated blocks.
#ifndef MTRGUI_ZoomingTableViewH
#define MTRGUI_ZoomingTableViewH

#include <exception>

#include <QTableView>

#include "MTRGUI_Export.h"

class QMenu;

namespace MTRGUI {

/*! A table view that
	- zooms its font with Ctrl and the mouse wheel (point sizes 4 to 100, starting at 9) and fits
	  the column widths to the font,
	- jumps with Ctrl and the arrow keys to the first or last row or column (Shift extends the
	  selection),
	- copies the selected block to the clipboard as tab-separated text (Ctrl+C) and
	- pastes tab-separated text from the clipboard into a ClimateDataTableModel (Ctrl+V), after
	  checking every line and cell: a faulty paste is refused with a message and changes nothing.
	Copying works with any model; pasting and the time-unit menu of the time column's header need
	a ClimateDataTableModel.
*/
class MTRGUI_EXPORT ZoomingTableView : public QTableView {
	Q_OBJECT
public:
	/*! What a copy writes besides the cells (flags: 1 header line, 2 date/time column). */
	enum CopyMode {
		CM_Values				= 0,
		CM_Header				= 1,
		CM_DateTime				= 2,
		CM_HeaderAndDateTime	= 3
	};

	/*! Smallest, largest and first point size of the font. */
	static const int MIN_POINT_SIZE = 4;
	static const int MAX_POINT_SIZE = 100;
	static const int DEFAULT_POINT_SIZE = 9;

	explicit ZoomingTableView(QWidget * parent = nullptr);
	~ZoomingTableView() override;

	/*! Copies the bounding block of the selected cells (display texts, tab-separated, every line
		ended by "\n") to the clipboard. The date/time column is only written for models of at
		most 9 columns (the climate data table has its own time column). */
	void copyToClipBoard(CopyMode mode);

	/*! Pastes the clipboard text with its top left cell at the top left selected cell; see
		ClimatePasteParser for the format. Errors are shown in a message box; nothing changes then. */
	void copyFromClipBoard();

	/*! True when the model has more than 9 columns (a time column of its own). */
	bool hasNonCyclicData() const;

	/*! Fits row heights and column widths to the current font. */
	void onFontChanged();

	/*! Fills the menu of the time column's header: the time units (all units convertible to "s",
		in unit-table order), each action carrying its unit id. */
	static void populateTimeUnitMenu(QMenu & menu);

protected:
	void wheelEvent(QWheelEvent * event) override;
	void keyPressEvent(QKeyEvent * event) override;

private slots:
	/*! A click on the time column's header in numeric form offers the time units; the chosen one
		becomes the unit of the time column. */
	void onSectionClicked(int logicalIndex);

private:
	/*! Handles the Ctrl+arrow jumps; false for keys it does not handle. */
	bool jumpToEdge(QKeyEvent * event);
	/*! Writes an error to the log and shows it in a message box. */
	void reportError(const std::exception & ex);
};

} // namespace MTRGUI

#endif // MTRGUI_ZoomingTableViewH
