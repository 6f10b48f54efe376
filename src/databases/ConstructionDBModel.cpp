/*
 * Supplies the construction types of the database to a table view. It fills in the hooks of
 * DBTableModel for counting, fetching, checking, deleting and formatting items, while new and
 * copied items go through insertItem() with a callback that stores them in the database. No cell
 * text is cached here: the U-value, for instance, is calculated again on each request.
 */
#include "ConstructionDBModel.h"

#include "RZ_ConstructionType.h"
#include "RZ_Database.h"

namespace {

// ConstructionDBWidget repeats these positions as plain numbers (its LAST_COLUMN is COLUMN_COUNT -
// 1 = 7, its kind columns are 3 to 5), so both have to change together.
const int COLUMN_COUNT = 8;
const int COLUMN_LAYERS = 6;
const int COLUMN_U_VALUE = 7;

/*! Room-side and outside surface resistances of the U-value column in m2K/W. */
const double RSI = 0.13;
const double RSE = 0.04;

} // namespace


ConstructionDBModel::ConstructionDBModel(QObject* parent, RZ::Database* db) :
	DBTableModel(parent, db)
{
}


int ConstructionDBModel::columnCount(const QModelIndex&) const {
	return COLUMN_COUNT;
}


QVariant ConstructionDBModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
		return QVariant();
	switch (section) {
		case 0: return tr("Id");
		case 2: return tr("Name");
		case 3: return tr("Insulation");
		case 4: return tr("Material");
		case 5: return tr("Construction");
		case 6: return tr("Layers");
		case 7: return tr("U [W/m2K]");
		// Column 1, which holds the validity icon, ends here and has no heading.
		default: return QVariant();
	}
}


QModelIndex ConstructionDBModel::addNewItem() {
	RZ::ConstructionType item;
	item.setNameString(QStringLiteral("en:<new construction type>"));
	return insertItem([&]() { return m_db->addConstructionType(item, 0); });
}


// The parameter is taken by value, so clearing the built-in flag leaves the original untouched.
QModelIndex ConstructionDBModel::copyItem(RZ::ConstructionType copy) {
	copy.m_builtIn = false;
	return insertItem([&]() { return m_db->addConstructionType(copy, 0); });
}


int ConstructionDBModel::storedItemCount() const {
	return static_cast<int>(m_db->m_constructionTypes.size());
}


// The position follows the order of the database container, not the sorted and filtered order of
// the view.
RZ::AbstractDatabaseItem* ConstructionDBModel::storedItem(int pos) const {
	return mapItem(m_db->m_constructionTypes, pos);
}


bool ConstructionDBModel::isItemValid(const RZ::AbstractDatabaseItem& item) const {
	return static_cast<const RZ::ConstructionType&>(item).isValid(*m_db);
}


void ConstructionDBModel::deleteStoredItem(unsigned int id) {
	m_db->deleteConstructionType(id);
}


QVariant ConstructionDBModel::itemData(const RZ::AbstractDatabaseItem& item, int column, int role) const {
	// The cast is unchecked and relies on the item being a construction type, as those from
	// storedItem() are.
	const RZ::ConstructionType& ct = static_cast<const RZ::ConstructionType&>(item);
	if (role == Qt::TextAlignmentRole)
		return column == COLUMN_LAYERS || column == COLUMN_U_VALUE ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
	if (role != Qt::DisplayRole)
		return QVariant();
	switch (column) {
		case 3: return RZ::ConstructionType::insulationKindString(RZ::ConstructionType::InsulationKind(ct.m_insulationKind));
		case 4: return RZ::ConstructionType::materialKindString(RZ::ConstructionType::MaterialKind(ct.m_materialKind));
		case 5: return RZ::ConstructionType::constructionKindString(RZ::ConstructionType::ConstructionKind(ct.m_constructionKind));
		case COLUMN_LAYERS: return QStringLiteral("%L1").arg(ct.m_materialIds.size());
		case COLUMN_U_VALUE: {
			double u = 0;
			if (!ct.calculateUValue(u, *m_db, RSI, RSE))
				return tr("---");
			// Three decimals with the decimal sign of the locale: 0.4608 is shown as 0.461, or as
			// 0,461 in a German locale.
			return QStringLiteral("%L1").arg(u, 0, 'f', 3);
		}
		// Columns 0 to 2 get no text from here.
		default: return QVariant();
	}
}
