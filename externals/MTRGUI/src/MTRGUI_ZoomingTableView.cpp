/*
 * Extends the table view with font zoom by Ctrl and mouse wheel, block copy and paste as text,
 * jumps to the table's edges and a unit menu on the time column. keyPressEvent() hands keys to
 * copying, pasting or jumpToEdge() and leaves the rest to QTableView. Copying works with any
 * model, while pasting and the unit menu need a ClimateDataTableModel. Exceptions from key
 * handling and the menu end in reportError().
 */
#include "MTRGUI_ZoomingTableView.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QWheelEvent>

#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_Unit.h"
#include "ZUL_matrix.h"

#include "MTR_UnitUtils.h"

#include "Ornex_MessageDialog.h"

#include "MTRGUI_ClimateDataTableModel.h"
#include "MTRGUI_ClimatePasteParser.h"

namespace MTRGUI {

namespace {

/*! Models with more columns bring their own time column. */
const int MAX_COLUMNS_WITHOUT_TIME = 9;

/*! Bounding block of the selected cells; false without selection. */
bool selectedBlock(const QModelIndexList & selected, int & top, int & left, int & bottom, int & right) {
	if (selected.isEmpty())
		return false;
	// The indexes come in no guaranteed order, so the block starts as the first cell and grows
	// with each further one.
	top = bottom = selected.front().row();
	left = right = selected.front().column();
	for (const QModelIndex & idx : selected) {
		top = std::min(top, idx.row());
		bottom = std::max(bottom, idx.row());
		left = std::min(left, idx.column());
		right = std::max(right, idx.column());
	}
	return true;
}

} // namespace


ZoomingTableView::ZoomingTableView(QWidget * parent) :
	QTableView(parent)
{
	QFont f = font();
	// A size in points is needed by wheelEvent(): pointSize() would return -1 for a font set in
	// pixels.
	f.setPointSize(DEFAULT_POINT_SIZE);
	setFont(f);
	// rows as high as the font needs, not the style's roomier default
	onFontChanged();
	connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ZoomingTableView::onSectionClicked);
}


ZoomingTableView::~ZoomingTableView() = default;


bool ZoomingTableView::hasNonCyclicData() const {
	// Nine columns give false, ten give true.
	return model() != nullptr && model()->columnCount() > MAX_COLUMNS_WITHOUT_TIME;
}


void ZoomingTableView::copyToClipBoard(CopyMode mode) {
	int top, left, bottom, right;
	// The whole bounding block is copied, gaps included: with cells (2,1) and (5,3) selected, rows
	// 2 to 5 and columns 1 to 3 go out, 12 cells.
	if (model() == nullptr || !selectedBlock(selectedIndexes(), top, left, bottom, right))
		return;
	// A model with its own time column already delivers the time among its cells, so no second one
	// is put in front.
	const bool dateTimeColumn = (mode & CM_DateTime) && !hasNonCyclicData();
	QString text;
	if (mode & CM_Header) {
		if (mode == CM_HeaderAndDateTime && dateTimeColumn)
			text += QStringLiteral("Date/Time\t");
		QStringList headers;
		for (int c = left; c <= right; ++c)
			headers << model()->headerData(c, Qt::Horizontal).toString();
		text += headers.join(QLatin1Char('\t')) + QLatin1Char('\n');
	}
	// stamps of hourly values of a year that no climate file uses
	const QDateTime firstHour(QDate(7000, 1, 1), QTime(1, 0));
	// Row 0 is stamped 01.01.7000 01:00 and row 23 02.01.7000 00:00, the end of each hour. The
	// cast comes before the multiplication, as row * 3600 would overflow a 32-bit int from row
	// 596524 on.
	for (int r = top; r <= bottom; ++r) {
		if (dateTimeColumn)
			text += firstHour.addSecs(static_cast<qint64>(r) * 3600).toString(QStringLiteral("dd.MM.yyyy hh:mm")) + QLatin1Char('\t');
		QStringList cells;
		for (int c = left; c <= right; ++c)
			cells << model()->index(r, c).data(Qt::DisplayRole).toString();
		text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
	}
	QGuiApplication::clipboard()->setText(text);
}


void ZoomingTableView::copyFromClipBoard() {
	int top, left, bottom, right;
	ClimateDataTableModel * climateModel = qobject_cast<ClimateDataTableModel *>(model());
	if (climateModel == nullptr || !selectedBlock(selectedIndexes(), top, left, bottom, right))
		return;
	// Only a block starting in column 0 is tested, by its top cell.
	if (left == 0 && !(climateModel->flags(climateModel->index(top, 0)) & Qt::ItemIsEditable)) {
		Ornex::MessageDialog::critical(this, QString(),
			tr("Cannot paste into disabled column. Please select editable column, first!"));
		return;
	}
	ZUL::matrix<double> values;
	QString errorText;
	// The text is parsed completely into a local matrix before the model is touched, so a refused
	// text changes no cell. Only the top left corner of the selection matters; the extent comes
	// from the text.
	if (!ClimatePasteParser::parse(QGuiApplication::clipboard()->text(), left, climateModel->displayUnit(),
								   climateModel->referenceYear(), values, errorText))
	{
		Ornex::MessageDialog::critical(this, QString(), errorText);
		return;
	}
	climateModel->copyFromMatrix(top, left, values);
}


void ZoomingTableView::onFontChanged() {
	QFont bold = font();
	bold.setBold(true);
	const QFontMetrics fm(bold);
	verticalHeader()->setDefaultSectionSize(verticalHeader()->minimumSectionSize());
	// The constructor gets here without a model and sets just the row height; column widths need a
	// further call once a model is set.
	if (model() == nullptr)
		return;
	for (int i = 0; i < model()->columnCount(); ++i) {
		// Column 0 is sized for a sample time stamp with two letters to spare, the others for
		// their header text, so long cell values do not widen a column.
		const QString text = i == 0 ? QStringLiteral("15.01.2007 15:00:00xx")
									: model()->headerData(i, Qt::Horizontal).toString();
		horizontalHeader()->resizeSection(i, fm.boundingRect(text).width() + 4);
	}
}


void ZoomingTableView::wheelEvent(QWheelEvent * event) {
	if (!(event->modifiers() & Qt::ControlModifier)) {
		QTableView::wheelEvent(event);
		return;
	}
	QFont f = font();
	const int size = f.pointSize();
	const int newSize = event->angleDelta().y() < 0 ? std::max(size - 1, int(MIN_POINT_SIZE))
													: std::min(size + 1, int(MAX_POINT_SIZE));
	// At either limit the size stays and no refit is needed, but the event is still accepted, so
	// that Ctrl and wheel never scroll.
	if (newSize != size) {
		f.setPointSize(newSize);
		setFont(f);
		onFontChanged();
	}
	event->accept();
}


void ZoomingTableView::keyPressEvent(QKeyEvent * event) {
	// no exception leaves the event handler: a failed paste changes nothing and is reported
	try {
		if (event->matches(QKeySequence::Copy)) {
			copyToClipBoard(CM_Values);
			return;
		}
		if (event->matches(QKeySequence::Paste)) {
			copyFromClipBoard();
			return;
		}
		// A Ctrl key that is no jump returns false and goes on to QTableView, which keeps its own
		// shortcuts working.
		if ((event->modifiers() & Qt::ControlModifier) && jumpToEdge(event))
			return;
	}
	catch (std::exception & ex) {
		reportError(ex);
		return;
	}
	QTableView::keyPressEvent(event);
}


bool ZoomingTableView::jumpToEdge(QKeyEvent * event) {
	if (model() == nullptr)
		return false;
	const QModelIndex current = currentIndex();
	int row = current.isValid() ? current.row() : 0;
	int column = current.isValid() ? current.column() : 0;
	switch (event->key()) {
		case Qt::Key_Left:	column = 0; break;
		case Qt::Key_Up:	row = 0; break;
		case Qt::Key_Right:
			// An empty model would give column -1, so the key is left to the base class.
			if (model()->columnCount() == 0)
				return false;
			column = model()->columnCount() - 1;
			break;
		case Qt::Key_Down:
			if (model()->rowCount() == 0)
				return false;
			row = model()->rowCount() - 1;
			break;
		default:
			return false;
	}
	const QModelIndex target = model()->index(row, column);
	if (!(event->modifiers() & Qt::ShiftModifier)) {
		setCurrentIndex(target);
		return true;
	}
	// the smallest rectangle holding the target, the current cell and the whole selection
	int top = row, left = column, bottom = row, right = column;
	QModelIndexList cells = selectedIndexes();
	// The current cell need not be selected, so it is added. With rows 3 and 4 of column 1
	// selected, Ctrl+Shift+Down in a table of 10 rows selects rows 3 to 9 of that column.
	if (current.isValid())
		cells << current;
	int sTop, sLeft, sBottom, sRight;
	if (selectedBlock(cells, sTop, sLeft, sBottom, sRight)) {
		top = std::min(top, sTop);
		left = std::min(left, sLeft);
		bottom = std::max(bottom, sBottom);
		right = std::max(right, sRight);
	}
	// Has to come before select(), because it changes the selection itself and would undo the
	// rectangle, which is worked out above from the old selection.
	setCurrentIndex(target);
	selectionModel()->select(QItemSelection(model()->index(top, left), model()->index(bottom, right)),
							 QItemSelectionModel::ClearAndSelect);
	return true;
}


void ZoomingTableView::populateTimeUnitMenu(QMenu & menu) {
	std::vector<ZUL::Unit> units;
	MTR::convertible_units(units, ZUL::Unit("s"), false);
	for (const ZUL::Unit & u : units)
		menu.addAction(QString::fromStdString(u.name()))->setData(u.id());
}


void ZoomingTableView::onSectionClicked(int logicalIndex) {
	ClimateDataTableModel * climateModel = qobject_cast<ClimateDataTableModel *>(model());
	// Only the time column has a unit to choose, and not while it shows dates.
	if (logicalIndex != 0 || climateModel == nullptr || climateModel->isDateTimeFormat())
		return;
	try {
		QMenu menu(this);
		populateTimeUnitMenu(menu);
		const QAction * chosen = menu.exec(QCursor::pos());
		// Null means the menu was closed without a choice, and the unit stays. The action belongs
		// to the menu, so its text, the unit name, is used before the menu goes out of scope.
		if (chosen != nullptr)
			climateModel->setTimeColumnType(false, chosen->text());
	}
	catch (std::exception & ex) {
		reportError(ex);
	}
}


void ZoomingTableView::reportError(const std::exception & ex) {
	// The cast gives null for other exceptions, which have only what() to show, while a
	// ZUL::Exception brings its whole message stack.
	const ZUL::Exception * error = dynamic_cast<const ZUL::Exception *>(&ex);
	if (error != nullptr)
		error->reportErrors();
	else
		ZUL::sendMessage(ex.what(), ZUL::Error, "[ZoomingTableView]");
	Ornex::MessageDialog::critical(this, tr("Error"),
		QString::fromStdString(error != nullptr ? error->messageStack() : std::string(ex.what())));
}

} // namespace MTRGUI
