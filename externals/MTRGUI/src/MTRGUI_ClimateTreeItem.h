// MTRGUI::ClimateTreeItem: what the node classes of the climate trees share (children, parent,
// name, section flag, station index).
#ifndef MTRGUI_ClimateTreeItemH
#define MTRGUI_ClimateTreeItemH

#include <memory>
#include <vector>

#include <QString>

namespace MTRGUI {

/*! A node of a climate tree: a section (category, continent, country ...) or a station that
	refers to a record of its model's station list by index.
	Nodes are held by shared pointers; a node refers to its parent weakly, so that releasing the
	root releases the whole tree. Copies share the children.
	Item is the node class itself (the database tree's or the remote tree's).
*/
template <class Item>
class ClimateTreeItem {
public:
	typedef std::shared_ptr<Item> Ptr;

	/*! A node without children and without station (index -1). The creator passes the parent
		here; addChild() does not set it. */
	ClimateTreeItem(const QString & name, bool isSection, std::weak_ptr<Item> parent) :
		m_parent(std::move(parent)), m_name(name), m_isSection(isSection), m_stationIndex(-1)
	{}

	/*! Appends the child and returns it. */
	Ptr addChild(Ptr child) {
		m_children.push_back(std::move(child));
		return m_children.back();
	}

	int childCount() const { return static_cast<int>(m_children.size()); }

	/*! Position of that child, -1 when it is none of this node's children. */
	int childPos(const Item * child) const {
		for (std::size_t i = 0; i < m_children.size(); ++i)
			if (m_children[i].get() == child)
				return static_cast<int>(i);
		return -1;
	}

	bool isSection() const { return m_isSection; }
	QString name() const { return m_name; }
	int stationIndex() const { return m_stationIndex; }
	void setStationIndex(int index) { m_stationIndex = index; }

	/*! The parent, empty for a root or when the parent no longer exists. */
	Ptr parent() const { return m_parent.lock(); }

	/*! Position among the parent's children; 0 without (living) parent, -1 when the parent does
		not list this node. */
	int row() const {
		const Ptr p = parent();
		return p ? p->childPos(static_cast<const Item *>(this)) : 0;
	}

	std::vector<Ptr>		m_children;
	std::weak_ptr<Item>		m_parent;
	/*! Section name, or the station name of a station node. */
	QString					m_name;
	bool					m_isSection;
	/*! Index in the model's station list; -1 for sections. */
	int						m_stationIndex;
};


/*! Node of the climate database tree. */
class ClimateTreeModelDatabaseItem : public ClimateTreeItem<ClimateTreeModelDatabaseItem> {
public:
	using ClimateTreeItem::ClimateTreeItem;

	/*! The child at that index; empty at or beyond the count. */
	Ptr child(unsigned int index) const {
		return index < m_children.size() ? m_children[index] : Ptr();
	}

	/*! The first child of exactly that name (section or station), or empty. */
	Ptr childByName(const QString & name) const {
		for (const Ptr & c : m_children)
			if (c->m_name == name)
				return c;
		return Ptr();
	}

	/*! Empties the children of every child, recursively, then the own children. */
	void clearChilds() {
		for (const Ptr & c : m_children)
			c->clearChilds();
		m_children.clear();
	}
};


/*! Node of the remote station tree. */
class ClimateTreeModelRemoteItem : public ClimateTreeItem<ClimateTreeModelRemoteItem> {
public:
	using ClimateTreeItem::ClimateTreeItem;

	/*! The child at that index; empty for any index outside 0 .. count-1. */
	Ptr child(int index) const {
		return index >= 0 && index < childCount() ? m_children[static_cast<std::size_t>(index)] : Ptr();
	}
};

} // namespace MTRGUI

#endif // MTRGUI_ClimateTreeItemH
