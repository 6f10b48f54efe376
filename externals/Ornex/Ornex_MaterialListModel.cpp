/*
 * Presents a list of owned materials as a table whose columns are chosen at construction. Views
 * and the proxy read it through data(), which finds the material by row and the parameter by
 * column and then picks the text, sort value, id or styling for the role. The changing methods
 * take ownership first and check afterwards, so a refused object is deleted on return. Materials
 * are identified by id, which stays unique in the list, while rows shift when one is removed.
 */
#include "Ornex_MaterialListModel.h"

#include <set>

#include <QBrush>
#include <QPixmap>

namespace Ornex {

namespace {

/*! Rows of materials that the user can't change (those of a built-in database). */
const char* const BUILT_IN_BACKGROUND = "#fff4b8";
const char* const BUILT_IN_TEXT = "#760000";

// Parameters that data() aligns to the right, so that digits line up.
bool isNumeric(MaterialBase::parameter_t p) {
	switch (p) {
		case MaterialBase::P_Density:
		case MaterialBase::P_HeatCapacity:
		case MaterialBase::P_Mu:
		case MaterialBase::P_Conductivity:
		case MaterialBase::P_W80:
		case MaterialBase::P_Id:
			return true;
		default:
			return false;
	}
}

QPixmap swatch(const QColor& color) {
	QPixmap pixmap(12, 12);
	pixmap.fill(color);
	return pixmap;
}

} // namespace


MaterialListModel::MaterialListModel(const std::vector<MaterialBase::parameter_t>& columns, QObject* parent) :
	QAbstractTableModel(parent),
	m_columns(columns)
{
}


MaterialListModel::~MaterialListModel() = default;


// In a table only the invalid root index has rows; a cell has no children, hence 0.
int MaterialListModel::rowCount(const QModelIndex& parent) const {
	return parent.isValid() ? 0 : static_cast<int>(m_materials.size());
}


int MaterialListModel::columnCount(const QModelIndex& parent) const {
	return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}


QVariant MaterialListModel::data(const QModelIndex& index, int role) const {
	// An invalid index has row -1, for which material() returns null, so it ends in an empty
	// value.
	const MaterialBase* m = material(index.row());
	if (m == nullptr || index.column() < 0 || index.column() >= columnCount())
		return QVariant();
	const MaterialBase::parameter_t p = columnParameter(index.column());
	switch (role) {
		case Qt::DisplayRole:
			return displayValue(*m, p);
		// Answers the same in each column, so callers may use whichever index of the row they
		// have.
		case IdRole:
			return m->id();
		case SortRole:
			return sortValue(*m, p);
		case Qt::DecorationRole:
			return p == MaterialBase::P_Name ? QVariant(swatch(m->color())) : QVariant();
		case Qt::TextAlignmentRole:
			return isNumeric(p) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
		case Qt::BackgroundRole:
			return m->isUserDefined() ? QVariant() : QVariant(QBrush(QColor(BUILT_IN_BACKGROUND)));
		case Qt::ForegroundRole:
			return m->isUserDefined() ? QVariant() : QVariant(QBrush(QColor(BUILT_IN_TEXT)));
		case Qt::ToolTipRole:
			return p == MaterialBase::P_Name ? QVariant(m->name()) : QVariant();
		default:
			return QVariant();
	}
}


// "%L1" formats with the default locale: in an English one, a density of 2400 reads 2,400.
// Conductivity is rounded to three decimals (0.0354 becomes 0.035), mu to four significant digits.
QVariant MaterialListModel::displayValue(const MaterialBase& m, MaterialBase::parameter_t p) const {
	switch (p) {
		case MaterialBase::P_Name: return m.name();
		case MaterialBase::P_Category: return m.category().toString();
		case MaterialBase::P_Density: return QStringLiteral("%L1").arg(m.rho(), 0, 'f', 0);
		case MaterialBase::P_HeatCapacity: return QStringLiteral("%L1").arg(m.cet(), 0, 'f', 0);
		case MaterialBase::P_Mu: return QStringLiteral("%L1").arg(m.mu(), 0, 'g', 4);
		case MaterialBase::P_Conductivity: return QStringLiteral("%L1").arg(m.lambda(), 0, 'f', 3);
		case MaterialBase::P_W80: return QStringLiteral("%L1").arg(m.w80(), 0, 'f', 1);
		case MaterialBase::P_DataSource: return m.dataSource();
		case MaterialBase::P_Id: return m.id();
		case MaterialBase::P_UserDefined: return m.isUserDefined() ? tr("yes") : tr("no");
		default: return QVariant();
	}
}


// Numbers stay unformatted, because as text "1,000" would come before "200" and rounded values
// would tie. Categories sort by their enum value, not by their translated name. The remaining
// parameters sort by the displayed text.
QVariant MaterialListModel::sortValue(const MaterialBase& m, MaterialBase::parameter_t p) const {
	switch (p) {
		case MaterialBase::P_Category: return int(m.category().category());
		case MaterialBase::P_Density: return m.rho();
		case MaterialBase::P_HeatCapacity: return m.cet();
		case MaterialBase::P_Mu: return m.mu();
		case MaterialBase::P_Conductivity: return m.lambda();
		case MaterialBase::P_W80: return m.w80();
		case MaterialBase::P_Id: return m.id();
		case MaterialBase::P_UserDefined: return m.isUserDefined();
		default: return displayValue(m, p);
	}
}


QVariant MaterialListModel::headerData(int section, Qt::Orientation orientation, int role) const {
	// The range check must come before columnParameter(), which indexes the vector unchecked.
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
		return QVariant();
	switch (columnParameter(section)) {
		case MaterialBase::P_Name: return tr("Name");
		case MaterialBase::P_Category: return tr("Category");
		case MaterialBase::P_Density: return tr("rho [kg/m3]");
		case MaterialBase::P_HeatCapacity: return tr("cT [J/kgK]");
		case MaterialBase::P_Mu: return tr("mu [-]");
		case MaterialBase::P_Conductivity: return tr("lambda [W/mK]");
		case MaterialBase::P_W80: return tr("w80 [kg/m3]");
		case MaterialBase::P_DataSource: return tr("Data source");
		case MaterialBase::P_Id: return tr("Id");
		case MaterialBase::P_UserDefined: return tr("User-defined");
		default: return QVariant();
	}
}


// Of several materials with one id the first stays: ids 5, 7, 5 leave the first 5 and the 7. Each
// pointer may occur only once in the list, as each entry is taken over separately.
void MaterialListModel::setMaterials(const std::vector<MaterialBase*>& materials) {
	beginResetModel();
	// Deletes the old objects, so the new list must not contain pointers that the model already
	// owns.
	m_materials.clear();
	std::set<int> ids;
	for (MaterialBase* m : materials) {
		// Takes the object over before the test, so a repeated id is deleted at the end of this
		// round.
		std::unique_ptr<MaterialBase> owned(m);
		if (m != nullptr && ids.insert(m->id()).second)
			m_materials.push_back(std::move(owned));
	}
	endResetModel();
}


bool MaterialListModel::addMaterial(MaterialBase* material) {
	std::unique_ptr<MaterialBase> owned(material);
	if (material == nullptr || rowOfId(material->id()) != -1)
		return false;
	// New materials go to the end; the sorted position is the proxy's business.
	const int row = rowCount();
	beginInsertRows(QModelIndex(), row, row);
	m_materials.push_back(std::move(owned));
	endInsertRows();
	return true;
}


bool MaterialListModel::changeMaterial(MaterialBase* material) {
	std::unique_ptr<MaterialBase> owned(material);
	const int row = material == nullptr ? -1 : rowOfId(material->id());
	if (row == -1)
		return false;
	// The assignment deletes the old object, so pointers obtained earlier from material() for this
	// row are invalid from here on.
	m_materials[size_t(row)] = std::move(owned);
	// Covers the whole row, since each shown value may differ.
	emit dataChanged(index(row, 0), index(row, columnCount() - 1));
	return true;
}


void MaterialListModel::removeMaterial(int id) {
	const int row = rowOfId(id);
	if (row == -1)
		return;
	// Must be called before the erase, so that views and the proxy can adjust their indexes while
	// the row still exists.
	beginRemoveRows(QModelIndex(), row, row);
	m_materials.erase(m_materials.begin() + row);
	endRemoveRows();
}


// Searches linearly. A row is valid only until the next removal or reset, so keep the id, not the
// row.
int MaterialListModel::rowOfId(int id) const {
	for (size_t row = 0; row < m_materials.size(); ++row) {
		if (m_materials[row]->id() == id)
			return static_cast<int>(row);
	}
	return -1;
}


const MaterialBase* MaterialListModel::material(int row) const {
	// Accepts the -1 of rowOfId(), so both calls can be chained without a check between them.
	if (row < 0 || row >= rowCount())
		return nullptr;
	return m_materials[size_t(row)].get();
}


int MaterialListModel::columnOf(MaterialBase::parameter_t p) const {
	for (size_t c = 0; c < m_columns.size(); ++c) {
		if (m_columns[c] == p)
			return static_cast<int>(c);
	}
	return -1;
}

} // namespace Ornex
