/*	Table of the materials that a material list shows; it owns them.  */
#ifndef Ornex_MaterialListModelH
#define Ornex_MaterialListModelH

#include <memory>
#include <vector>

#include <QAbstractTableModel>

#include "Ornex_MaterialBase.h"

namespace Ornex {

/*! One row per material, one column per shown parameter. The model owns every material handed
	to it: replaced, refused and removed ones are deleted at once, the rest with the model.
	Qt::UserRole gives the material id, SortRole the value to sort by (numbers as numbers).
*/
class MaterialListModel : public QAbstractTableModel {
	Q_OBJECT
public:
	enum Roles {
		IdRole = Qt::UserRole,
		SortRole = Qt::UserRole + 1
	};

	MaterialListModel(const std::vector<MaterialBase::parameter_t>& columns, QObject* parent);
	~MaterialListModel() override;

	int rowCount(const QModelIndex& parent = QModelIndex()) const override;
	int columnCount(const QModelIndex& parent = QModelIndex()) const override;
	QVariant data(const QModelIndex& index, int role) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

	/*! Replaces all materials (null entries and repeated ids are dropped and deleted). */
	void setMaterials(const std::vector<MaterialBase*>& materials);
	/*! Appends a material; false (and the object deleted) for null or an id already listed. */
	bool addMaterial(MaterialBase* material);
	/*! Replaces the material of the same id; false (and the object deleted) when none has it. */
	bool changeMaterial(MaterialBase* material);
	/*! Removes and deletes the material of that id, if listed. */
	void removeMaterial(int id);

	/*! Row of the material id, or -1. */
	int rowOfId(int id) const;
	/*! The material of a row, or null. */
	const MaterialBase* material(int row) const;
	/*! The parameter shown in a column. */
	MaterialBase::parameter_t columnParameter(int column) const { return m_columns[size_t(column)]; }
	/*! Column of a parameter, or -1 when it is not shown. */
	int columnOf(MaterialBase::parameter_t p) const;

private:
	QVariant displayValue(const MaterialBase& m, MaterialBase::parameter_t p) const;
	QVariant sortValue(const MaterialBase& m, MaterialBase::parameter_t p) const;

	std::vector<MaterialBase::parameter_t>		m_columns;
	std::vector<std::unique_ptr<MaterialBase>>	m_materials;
};

} // namespace Ornex

#endif // Ornex_MaterialListModelH
