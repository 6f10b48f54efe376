/*
 * Shows a year of hourly values as a read-only table; setValues() replaces the whole set at once,
 * and data() works out the date or finds the value when a view asks for a cell.
 */
#include "AnnualScheduleTableModel.h"

#include <QDate>
#include <QLocale>

namespace {

const int DAYS = 365;
const int HOURS_PER_DAY = 24;

} // namespace


AnnualScheduleTableModel::AnnualScheduleTableModel(QObject* parent) :
	QAbstractTableModel(parent)
{
}


void AnnualScheduleTableModel::setValues(const std::vector<double>& values) {
	// m_values is therefore either empty or holds exactly 365 * 24 = 8760 entries, and data() only
	// has to check for empty.
	if (values.size() != static_cast<size_t>(DAYS * HOURS_PER_DAY))
		return;
	beginResetModel();
	m_values = values;
	endResetModel();
}


int AnnualScheduleTableModel::rowCount(const QModelIndex& parent) const {
	return parent.isValid() ? 0 : DAYS;
}


int AnnualScheduleTableModel::columnCount(const QModelIndex& parent) const {
	return parent.isValid() ? 0 : HOURS_PER_DAY + 1;
}


QVariant AnnualScheduleTableModel::data(const QModelIndex& index, int role) const {
	if (!index.isValid())
		return QVariant();
	if (role == Qt::TextAlignmentRole && index.column() > 0)
		return int(Qt::AlignRight | Qt::AlignVCenter);
	if (role != Qt::DisplayRole)
		return QVariant();
	if (index.column() == 0) {
		// a non-leap year that begins on a Monday, like the reference year
		const QDate date = QDate(2007, 1, 1).addDays(index.row());
		return QLocale().toString(date, tr("MMM dd"));
	}
	if (m_values.empty())
		return QVariant();
	// Column 0 is the date, hence the - 1: row 1, column 1 reads entry 24, and the last cell, row
	// 364, column 24, reads entry 8759.
	return QString("%L1").arg(m_values[static_cast<size_t>(index.row() * HOURS_PER_DAY + index.column() - 1)]);
}


QVariant AnnualScheduleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (role != Qt::DisplayRole)
		return QVariant();
	if (orientation == Qt::Vertical)
		return section + 1;
	if (section == 0)
		return tr("Date/Time");
	return tr("%1").arg(section, 2, 10, QChar('0'));
}


Qt::ItemFlags AnnualScheduleTableModel::flags(const QModelIndex& index) const {
	return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
