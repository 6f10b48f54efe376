/*
 * Holds the names of a database item in several languages and moves them between memory, an
 * encoded one-line text and XML. The names sit in one map keyed by lower-case language id, and the
 * setters lower the id before storing, so lookups with lower-case ids match. One language setting,
 * shared by all items, decides which entry name() prefers. Derived items use the protected XML
 * helpers for the parts they have in common.
 */
#include "RZ_AbstractDatabaseItem.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "ZUL_Exception.h"

#include "RZ_XMLUtils.h"

namespace RZ {

namespace {
	QString g_language = QStringLiteral("en");
}


AbstractDatabaseItem::AbstractDatabaseItem() :
	m_id(0),
	m_builtIn(false)
{
}


QString AbstractDatabaseItem::name() const {
	// QMap::value() gives an empty text for an absent key, so missing and empty names fall through
	// alike. With names for "fr" and "it" only and language "de", the result is the "fr" one, the
	// lowest key.
	QString n = m_names.value(g_language);
	if (n.isEmpty())
		n = m_names.value(QStringLiteral("en"));
	if (n.isEmpty() && !m_names.isEmpty())
		n = m_names.first();
	return n;
}


QString AbstractDatabaseItem::name(const QString& langId) const {
	return m_names.value(langId.toLower());
}


void AbstractDatabaseItem::setName(const QString& langId, const QString& text) {
	if (text.isEmpty())
		m_names.remove(langId.toLower());
	else
		m_names[langId.toLower()] = text;
}


void AbstractDatabaseItem::setNameString(const QString& encoded) {
	// "de:Haus|en:House"; a text without (two-letter) language ids is the English name
	QMap<QString, QString> names;
	bool languageLess = false;
	const QStringList versions = encoded.split(QLatin1Char('|'));
	for (const QString& version : versions) {
		const QString v = version.trimmed();
		const int colon = v.indexOf(QLatin1Char(':'));
		// A part without a colon is dropped as long as another part is usable: "de:Haus|House"
		// keeps only "Haus".
		if (colon < 0)
			continue;
		const QString id = v.left(colon).toLower();
		const QString text = v.mid(colon + 1).trimmed();
		// The colon may belong to the text itself: "Mix 1:2" has the prefix "mix 1", not two
		// characters, so the whole text becomes the English name.
		if (id.size() != 2) {
			languageLess = true;
			break;
		}
		if (!text.isEmpty())
			names[id] = text;
	}
	if (languageLess || names.isEmpty()) {
		names.clear();
		if (!encoded.trimmed().isEmpty())
			names[QStringLiteral("en")] = encoded.trimmed();
	}
	m_names = names;
}


QString AbstractDatabaseItem::nameString() const {
	QStringList parts;
	for (auto it = m_names.constBegin(); it != m_names.constEnd(); ++it)
		parts.append(it.key() + QLatin1Char(':') + it.value());
	return parts.join(QLatin1Char('|'));
}


QString AbstractDatabaseItem::language() {
	return g_language;
}


void AbstractDatabaseItem::setLanguage(const QString& langId) {
	g_language = langId.isEmpty() ? QStringLiteral("en") : langId.toLower();
}


void AbstractDatabaseItem::writeCommonXML(QXmlStreamWriter& writer) const {
	writer.writeAttribute(QStringLiteral("id"), QString::number(m_id));
	for (auto it = m_names.constBegin(); it != m_names.constEnd(); ++it) {
		writer.writeStartElement(QStringLiteral("Name"));
		writer.writeAttribute(QStringLiteral("lang"), XML::xmlSafe(it.key()));
		XML::writeCharacters(writer, it.value());
		writer.writeEndElement();
	}
}


bool AbstractDatabaseItem::readNameElement(QXmlStreamReader& reader) {
	if (reader.name() != QLatin1String("Name"))
		return false;
	const QString lang = reader.attributes().value(QStringLiteral("lang")).toString();
	const QString text = XML::readString(reader);
	if (lang.isEmpty())
		XML::throwError(reader, QStringLiteral("Missing attribute 'lang'"), "[AbstractDatabaseItem::readXML]");
	setName(lang, text);
	return true;
}


void AbstractDatabaseItem::readIdAttribute(QXmlStreamReader& reader) {
	const char* const FUNC_ID = "[AbstractDatabaseItem::readXML]";
	const QString text = reader.attributes().value(QStringLiteral("id")).toString();
	bool ok = false;
	const unsigned int id = text.toUInt(&ok);
	// Zero is refused because the constructor gives it to items that have no id yet.
	if (!ok || id == 0)
		XML::throwError(reader, QStringLiteral("Missing or malformed id '%1'").arg(text), FUNC_ID);
	m_id = id;
}

} // namespace RZ
