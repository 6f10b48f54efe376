/*
 * Presents the shading types of the database as table rows by filling in the hooks of
 * DBTableModel. Access to m_shadingTypes, validity, deletion and the factor column are supplied
 * here, and other data requests go on to the base class. The hooks cast the abstract item to
 * ShadingType without a check, so they must be handed items of this map only.
 */
#include "ShadingDBModel.h"

#include "RZ_Database.h"
#include "RZ_ShadingType.h"

namespace {

const int COLUMN_COUNT = 4;
const int FACTOR_COLUMN = 3;
/*! Factor of a new shading type. */
const double NEW_SHADING_FACTOR = 0.1;

} // namespace


ShadingDBModel::ShadingDBModel(QObject* parent, RZ::Database* db) :
	DBTableModel(parent, db)
{
}


int ShadingDBModel::columnCount(const QModelIndex&) const {
	return COLUMN_COUNT;
}


QVariant ShadingDBModel::data(const QModelIndex& index, int role) const {
	// Answered before the base class is asked: the invalid QVariant reads back as a null pointer.
	if (role == Qt::UserRole + 2)
		return QVariant();
	return DBTableModel::data(index, role);
}


QVariant ShadingDBModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (orientation != Qt::Horizontal)
		return QVariant();
	if (role == Qt::ToolTipRole && section == FACTOR_COLUMN)
		return tr("Percentage of solar radiation that still passes through the window (0-fully shaded, ..., 1-no shading).");
	if (role != Qt::DisplayRole)
		return QVariant();
	switch (section) {
		// Column 1 has no case and ends in the default, so its header stays empty.
		case 0: return tr("Id");
		case 2: return tr("Name");
		case FACTOR_COLUMN: return tr("Shading factor [-]");
		default: return QVariant();
	}
}


QModelIndex ShadingDBModel::addNewItem() {
	// the language tag is part of the stored name: it is never translated
	const RZ::ShadingType item(QStringLiteral("en:<new shading type>"), NEW_SHADING_FACTOR);
	// insertItem decides when the add call runs. The lambda holds item by reference, so it must
	// run before this method returns.
	return insertItem([&]() { return m_db->addShadingType(item, 0); });
}


int ShadingDBModel::storedItemCount() const {
	return static_cast<int>(m_db->m_shadingTypes.size());
}


RZ::AbstractDatabaseItem* ShadingDBModel::storedItem(int pos) const {
	return mapItem(m_db->m_shadingTypes, pos);
}


bool ShadingDBModel::isItemValid(const RZ::AbstractDatabaseItem& item) const {
	return static_cast<const RZ::ShadingType&>(item).isValid();
}


void ShadingDBModel::deleteStoredItem(unsigned int id) {
	m_db->deleteShadingType(id);
}


QVariant ShadingDBModel::itemData(const RZ::AbstractDatabaseItem& item, int column, int role) const {
	if (column != FACTOR_COLUMN)
		return QVariant();
	if (role == Qt::TextAlignmentRole)
		return int(Qt::AlignRight | Qt::AlignVCenter);
	// The L in the place marker selects the default locale: 0.1 shows as 0.10, or as 0,10 with a
	// German locale.
	if (role == Qt::DisplayRole)
		return QStringLiteral("%L1").arg(static_cast<const RZ::ShadingType&>(item).m_shadingFactor, 0, 'f', 2);
	return QVariant();
}
