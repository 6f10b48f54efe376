/*
 * Shows the window types of the database as table rows by giving DBTableModel access to
 * m_windowTypes and the contents of columns 3 to 8. For the columns before them itemData has no
 * value to give. The hooks cast the abstract item to WindowType unchecked, so they must receive
 * items of this map only. headerData, itemData and WindowDBWidget use the same column numbers,
 * which have to be changed together.
 */
#include "WindowDBModel.h"

#include "RZ_Database.h"
#include "RZ_WindowType.h"

namespace {

const int COLUMN_COUNT = 9;

QString twoDecimals(double value) {
	// Uses the default locale: 1.3 becomes 1.30, or 1,30 with a German one.
	return QStringLiteral("%L1").arg(value, 0, 'f', 2);
}

} // namespace


WindowDBModel::WindowDBModel(QObject* parent, RZ::Database* db) :
	DBTableModel(parent, db)
{
}


int WindowDBModel::columnCount(const QModelIndex&) const {
	return COLUMN_COUNT;
}


QVariant WindowDBModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
		return QVariant();
	switch (section) {
		case 0: return tr("Id");
		case 3: return tr("Uw [W/m²K]");
		case 4: return tr("g [-]");
		case 5: return tr("f [-]");
		case 6: return tr("Data source");
		case 7: return tr("Producer");
		case 8: return tr("Product ID");
		default: return QVariant();
	}
}


QModelIndex WindowDBModel::addNewItem() {
	const RZ::WindowType item;
	// The lambda refers to the local item, so insertItem must run it before returning. The
	// resulting index belongs to this model, and a view behind a proxy has to map it.
	return insertItem([&]() { return m_db->addWindowType(item, 0); });
}


int WindowDBModel::storedItemCount() const {
	return static_cast<int>(m_db->m_windowTypes.size());
}


RZ::AbstractDatabaseItem* WindowDBModel::storedItem(int pos) const {
	return mapItem(m_db->m_windowTypes, pos);
}


bool WindowDBModel::isItemValid(const RZ::AbstractDatabaseItem& item) const {
	return static_cast<const RZ::WindowType&>(item).isValid();
}


void WindowDBModel::deleteStoredItem(unsigned int id) {
	m_db->deleteWindowType(id);
}


QVariant WindowDBModel::itemData(const RZ::AbstractDatabaseItem& item, int column, int role) const {
	const RZ::WindowType& w = static_cast<const RZ::WindowType&>(item);
	// This range must match the cases below that use twoDecimals, or a number loses its right
	// alignment.
	const bool numeric = column >= 3 && column <= 5;
	// The combined flags are passed as an int, the form in which views read this role; text
	// columns return nothing and keep the view's default.
	if (role == Qt::TextAlignmentRole)
		return numeric ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
	if (role != Qt::DisplayRole)
		return QVariant();
	switch (column) {
		case 3: return twoDecimals(w.m_uValue);
		case 4: return twoDecimals(w.m_gValue);
		case 5: return twoDecimals(w.m_glassFraction);
		case 6: return w.m_dataSource;
		case 7: return w.m_producer;
		case 8: return w.m_productId;
		default: return QVariant();
	}
}
