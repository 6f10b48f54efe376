/*
 * Sets up the tables of the database pages and moves their selection. setupTable() has to run
 * before the two selection functions, since they use the selection model that setModel() creates.
 * The layout and delegate objects made here are handed to Qt parents, which delete them.
 */
#include "DBPageSupport.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "DBModelDelegate.h"

namespace {

const int ROW_HEIGHT = 19;

} // namespace


void DBPageSupport::setupTable(QTableView* table, QAbstractItemModel* model) {
	table->setObjectName(QStringLiteral("tableView"));
	table->verticalHeader()->setVisible(false);
	table->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
	table->setSelectionBehavior(QAbstractItemView::SelectRows);
	table->setSelectionMode(QAbstractItemView::SingleSelection);
	table->setAlternatingRowColors(true);
	// The per-column calls below need existing sections, so the model comes first and must have at
	// least three columns.
	table->setModel(model);
	QHeaderView* header = table->horizontalHeader();
	// This call sets every section, so the exceptions for columns 0 to 2 must follow it.
	header->setSectionResizeMode(QHeaderView::ResizeToContents);
	header->setSectionResizeMode(0, QHeaderView::Fixed);
	header->setSectionResizeMode(1, QHeaderView::Fixed);
	header->setSectionResizeMode(2, QHeaderView::Stretch);
	// ids of user items have five digits and more
	table->setColumnWidth(0, qMax(60, table->fontMetrics().horizontalAdvance(QStringLiteral("0000000"))));
	table->setColumnWidth(1, 22);
	table->setColumnWidth(2, 120);
	table->setItemDelegate(new DBModelDelegate(table));
}


QGroupBox* DBPageSupport::tableGroupBox(const QString& title, QTableView* table, QToolButton* addButton,
	QToolButton* removeButton, QWidget* parent)
{
	QHBoxLayout* buttons = new QHBoxLayout;
	buttons->setContentsMargins(0, 0, 0, 0);
	buttons->addWidget(addButton);
	buttons->addWidget(removeButton);
	buttons->addStretch();

	QGroupBox* groupBox = new QGroupBox(title, parent);
	// Installed on the group box, the layout makes the box the parent of the table and both
	// buttons.
	QVBoxLayout* layout = new QVBoxLayout(groupBox);
	layout->addWidget(table);
	layout->addLayout(buttons);
	return groupBox;
}


void DBPageSupport::selectNewRow(QTableView* table, const QModelIndex& first, int lastColumn) {
	QItemSelectionModel* selection = table->selectionModel();
	// The flags used below only add to a selection, so the old one is cleared first.
	selection->clearSelection();
	selection->setCurrentIndex(first, QItemSelectionModel::Select | QItemSelectionModel::Current);
	selection->select(QItemSelection(first, first.sibling(first.row(), lastColumn)),
					  QItemSelectionModel::Select | QItemSelectionModel::Current);
}


void DBPageSupport::clearCurrentRow(QTableView* table) {
	QItemSelectionModel* selection = table->selectionModel();
	selection->clearSelection();
	// clearSelection() leaves the current index alone; setting an invalid one makes currentChanged
	// report that no row is current.
	selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Select | QItemSelectionModel::Current);
}
