// MTRGUI::ClimateTreeModelBase: the tree structure shared by the climate database model and the
// remote station model (index, parent, row and column counts over ClimateTreeItem nodes).
#ifndef MTRGUI_ClimateTreeModelBaseH
#define MTRGUI_ClimateTreeModelBaseH

#include <QAbstractItemModel>
#include <QBitArray>

#include "MTRGUI_ClimateTreeItem.h"
#include "MTRGUI_StationInformation.h"

namespace MTRGUI {

/*! Item model over a tree of Item nodes below an invisible root. Column 0 shows sections and the
	data-type bars of stations, column 1 the station names; a node with stations among its
	children therefore has two columns.
	Indexes carry a pointer to their node; nodes live as long as the tree that m_root holds.
*/
template <class Item>
class ClimateTreeModelBase : public QAbstractItemModel {
public:
	explicit ClimateTreeModelBase(QObject * parent) :
		QAbstractItemModel(parent),
		m_root(newRoot())
	{}

	QModelIndex index(int row, int column, const QModelIndex & parent = QModelIndex()) const override {
		if (!hasIndex(row, column, parent))
			return QModelIndex();
		return createIndex(row, column, node(parent)->m_children[static_cast<std::size_t>(row)].get());
	}

	QModelIndex parent(const QModelIndex & index) const override {
		const Item * item = itemFromIndex(index);
		if (item == nullptr)
			return QModelIndex();
		const std::shared_ptr<Item> p = item->parent();
		if (!p || p == m_root)
			return QModelIndex();
		const int row = p->row();
		return row < 0 ? QModelIndex() : createIndex(row, 0, p.get());
	}

	int rowCount(const QModelIndex & parent = QModelIndex()) const override {
		return node(parent)->childCount();
	}

	/*! 2 for the root and for nodes with stations among their children, else 1. Not only the
		first child counts: a category of the merged tree may hold sub-categories first and then
		stations, whose names in column 1 would otherwise not be shown. */
	int columnCount(const QModelIndex & parent = QModelIndex()) const override {
		if (!parent.isValid())
			return 2;
		for (const std::shared_ptr<Item> & c : node(parent)->m_children)
			if (!c->isSection())
				return 2;
		return 1;
	}

	/*! The bars of a station: bit 0 air temperature, 1 relative humidity, 2 short-wave radiation,
		3 long-wave radiation, 4 driving rain (painted by ClimateItemDelegate). */
	static QBitArray typeBits(const StationInformation & station) {
		QBitArray bits(5);
		bits.setBit(0, station.m_containsTemperature);
		bits.setBit(1, station.m_containsRelhum);
		bits.setBit(2, station.m_containsShortwaveRadiation);
		bits.setBit(3, station.m_containsLongwaveRadiation);
		bits.setBit(4, station.m_containsDrivingRain);
		return bits;
	}

protected:
	/*! The node of an index, null for an invalid one. */
	static Item * itemFromIndex(const QModelIndex & index) {
		return index.isValid() ? static_cast<Item *>(index.internalPointer()) : nullptr;
	}

	/*! The node of an index, the root for an invalid one. */
	Item * node(const QModelIndex & index) const {
		Item * item = itemFromIndex(index);
		return item != nullptr ? item : m_root.get();
	}

	/*! The station record of a station node, null for sections and stale indexes. */
	static const StationInformation * station(const std::vector<StationInformation> & stations, const Item * item) {
		if (item == nullptr || item->isSection())
			return nullptr;
		const int i = item->stationIndex();
		return i >= 0 && static_cast<std::size_t>(i) < stations.size() ? &stations[static_cast<std::size_t>(i)] : nullptr;
	}

	/*! A new root "World" without children. */
	static std::shared_ptr<Item> newRoot() {
		return std::make_shared<Item>(QStringLiteral("World"), true, std::weak_ptr<Item>());
	}

	/*! A new node below parent, added as its last child. */
	static std::shared_ptr<Item> appendNode(const std::shared_ptr<Item> & parent, const QString & name, bool isSection) {
		return parent->addChild(std::make_shared<Item>(name, isSection, parent));
	}

	/*! Depth-first search from the first top-level row, in column 0, for the first node that pred
		accepts. */
	template <typename Pred>
	QModelIndex find(const QModelIndex & parent, Pred pred) const {
		for (int r = 0; r < rowCount(parent); ++r) {
			const QModelIndex idx = index(r, 0, parent);
			if (pred(idx))
				return idx;
			const QModelIndex inner = find(idx, pred);
			if (inner.isValid())
				return inner;
		}
		return QModelIndex();
	}

	/*! The invisible root. */
	std::shared_ptr<Item>	m_root;
};

} // namespace MTRGUI

#endif // MTRGUI_ClimateTreeModelBaseH
