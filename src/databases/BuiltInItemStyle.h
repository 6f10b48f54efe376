/*	How the database editors show the locked fields of built-in items.  */
#ifndef BuiltInItemStyleH
#define BuiltInItemStyleH

#include <QColor>
#include <QList>

class QWidget;

/*! Built-in database items are read-only; their locked fields and cells have a light blue base. */
class BuiltInItemStyle {
public:
	/*! Base colour of the locked fields and cells. */
	static QColor lockedBase() { return QColor(0xd6, 0xe9, 0xff); }
	/*! Gives every widget the locked base (builtIn) or the default palette again, so no field
		keeps the colour of the item shown before.
	*/
	static void setPalettes(const QList<QWidget*>& widgets, bool builtIn);
};

#endif // BuiltInItemStyleH
