// ZUL::ptr_list: an owning list of pointers in insertion order.
#ifndef ZUL_ptr_listH
#define ZUL_ptr_listH

#include <algorithm>
#include <cstddef>
#include <vector>

#include "ZUL_Exception.h"

namespace ZUL {

/*! Owns the objects it points to and deletes them on destruction or clear().
	A pointer can be added only once.
*/
template <typename T>
class ptr_list {
public:
	typedef typename std::vector<T*>::const_iterator const_iterator;

	ptr_list() = default;
	ptr_list(const ptr_list &) = delete;
	ptr_list & operator=(const ptr_list &) = delete;
	virtual ~ptr_list() { clear(); }

	/*! Appends a pointer and takes ownership. A non-null pointer that is already in the list
		throws ZUL::Exception (it would be deleted twice).
	*/
	void add(T * p) {
		const char * const FUNC_ID = "[ptr_list<T>::add]";
		if (p != nullptr && std::find(m_items.begin(), m_items.end(), p) != m_items.end())
			throw Exception("Pointer already exists in the list.", FUNC_ID);
		m_items.push_back(p);
	}

	/*! Deletes every element. */
	void clear() {
		for (T * p : m_items)
			delete p;
		m_items.clear();
	}

	std::size_t size() const { return m_items.size(); }
	bool empty() const { return m_items.empty(); }
	T * operator[](std::size_t i) const { return m_items[i]; }
	const_iterator begin() const { return m_items.begin(); }
	const_iterator end() const { return m_items.end(); }

private:
	std::vector<T*>	m_items;
};

} // namespace ZUL

#endif // ZUL_ptr_listH
