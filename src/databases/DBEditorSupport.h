/*	What the database item editors share: locked-field look, flag pictures, name edits.  */
#ifndef DBEditorSupportH
#define DBEditorSupportH

#include <QPalette>

class QLabel;
class QString;

namespace RZ {
	class AbstractDatabaseItem;
}

/*! Shared steps of the shading-type and window-type editors. */
class DBEditorSupport {
public:
	/*! A default palette with the Base colour #d6e9ff: the fields and cells of a built-in item,
		which can't be changed.
	*/
	static QPalette builtInFieldPalette();
	/*! Replaces the texts of the two name labels by the flag pictures of English and German. */
	static void showFlagPictures(QLabel* labelEn, QLabel* labelDe);
	/*! Sets the item's name in the language (id "en" or "de") when it differs from text (compared
		exactly); true when it was changed.
	*/
	static bool changeName(RZ::AbstractDatabaseItem& item, const QString& langId, const QString& text);
};

#endif // DBEditorSupportH
