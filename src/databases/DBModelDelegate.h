/*	Item delegate of the database tables and lists: built-in items painted apart.  */
#ifndef DBModelDelegateH
#define DBModelDelegateH

#include <QItemDelegate>

/*! Paints rows whose Qt::UserRole + 1 is true (built-in items, read-only) in two alternating
	shades of yellow with dark red text; other rows as the view paints them. Views that install it
	turn alternating row colours on.
*/
class DBModelDelegate : public QItemDelegate {
	Q_OBJECT
public:
	explicit DBModelDelegate(QObject* parent);

	void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#endif // DBModelDelegateH
