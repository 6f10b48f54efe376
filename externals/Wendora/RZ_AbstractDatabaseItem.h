/*	Common part of all component database items: id, built-in flag and multi-language name.  */
#ifndef RZ_AbstractDatabaseItemH
#define RZ_AbstractDatabaseItemH

#include <QMap>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RZ {

/*! Base of Material, ConstructionType, WindowType and ShadingType. */
class AbstractDatabaseItem {
public:
	AbstractDatabaseItem();
	virtual ~AbstractDatabaseItem() = default;
	AbstractDatabaseItem(const AbstractDatabaseItem&) = default;
	AbstractDatabaseItem& operator=(const AbstractDatabaseItem&) = default;

	/*! Name in the current language (language()); falls back to English, then to any name. */
	QString name() const;
	/*! Name for the language id ("en", "de"); empty when there is none. */
	QString name(const QString& langId) const;
	/*! Sets the name for a language id; an empty text removes it. */
	void setName(const QString& langId, const QString& text);
	/*! Sets all names from an encoded multi-language text such as "en:House|de:Haus";
		a text without language ids becomes the English name.
	*/
	void setNameString(const QString& encoded);
	/*! All names encoded as "de:...|en:..." (language ids ascending). */
	QString nameString() const;

	/*! Current language id of name() (default "en"; set by Database::init from the settings). */
	static QString language();
	static void setLanguage(const QString& langId);

	/*! The item's id (map key). */
	unsigned int			m_id;
	/*! Built-in, read-only item. */
	bool					m_builtIn;
	/*! Names by language id. */
	QMap<QString, QString>	m_names;

protected:
	/*! Writes the id attribute and name elements; used by the item writers. */
	void writeCommonXML(QXmlStreamWriter& writer) const;
	/*! Reads a "Name" child element (returns true when the current element was one). */
	bool readNameElement(QXmlStreamReader& reader);
	/*! Reads the "id" attribute of the current element; throws on a malformed or missing id. */
	void readIdAttribute(QXmlStreamReader& reader);
};

} // namespace RZ

#endif // RZ_AbstractDatabaseItemH
