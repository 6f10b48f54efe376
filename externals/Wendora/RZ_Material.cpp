/*
 * Holds one building material's data and its texts by type and language, and moves them to and
 * from XML. Language ids are stored in lower case by setText, which readXML also uses, so a loaded
 * material follows the same rules as an edited one. The id and names come from the base class,
 * whose helpers are called first when writing and reading.
 */
#include "RZ_Material.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "ZUL_Exception.h"

#include "RZ_XMLUtils.h"

namespace RZ {

Material::Material() :
	m_category(0),
	m_lambda(0),
	m_rho(0),
	m_cet(0),
	m_mu(1),
	m_pcmLatentHeat(0),
	m_pcmMeltingPoint(0)
{
}


QString Material::text(TextType t, const QString& langId) const {
	// The emptiness test also protects the call of first() further down, which needs at least one
	// entry.
	auto it = m_texts.find(t);
	if (it == m_texts.end() || it->second.isEmpty())
		return QString();
	const QMap<QString, QString>& texts = it->second;
	// A language asked for by id gets no fallback: a missing text comes back as an empty string.
	if (!langId.isEmpty())
		return texts.value(langId.toLower());
	QString s = texts.value(language());
	if (s.isEmpty())
		s = texts.value(QStringLiteral("en"));
	// QMap sorts by key, so with only "fr" and "de" stored the "de" text is returned.
	if (s.isEmpty())
		s = texts.first();
	return s;
}


void Material::setText(TextType t, const QString& langId, const QString& text) {
	// An empty text deletes the entry, and the type goes with its last language. A text that was
	// set and then cleared thus leaves no trace that would make operator== report a difference or
	// writeXML write an empty element.
	if (text.isEmpty()) {
		auto it = m_texts.find(t);
		if (it != m_texts.end()) {
			it->second.remove(langId.toLower());
			if (it->second.isEmpty())
				m_texts.erase(it);
		}
		return;
	}
	m_texts[t][langId.toLower()] = text;
}


bool Material::isValid() const {
	// Conductivity must be strictly positive, so a newly constructed material with lambda 0 is not
	// valid yet. A NaN in one of the four values fails its comparison too.
	return m_lambda > 0 && m_rho >= 0 && m_cet >= 0 && m_mu >= 0;
}


void Material::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement(QStringLiteral("Material"));
	writeCommonXML(writer);
	XML::writeUInt(writer, "Category", m_category);
	XML::writeDouble(writer, "Lambda", m_lambda);
	XML::writeDouble(writer, "Rho", m_rho);
	XML::writeDouble(writer, "Cet", m_cet);
	XML::writeDouble(writer, "Mu", m_mu);
	XML::writeDouble(writer, "PcmLatentHeat", m_pcmLatentHeat);
	XML::writeDouble(writer, "PcmMeltingPoint", m_pcmMeltingPoint);
	if (m_sorptionIsotherm.size() > 0)
		XML::writeSpline(writer, "SorptionIsotherm", m_sorptionIsotherm);
	// Both maps are sorted, so texts come out by type and then language, and equal materials give
	// the same order in the file.
	for (const auto& t : m_texts) {
		for (auto it = t.second.constBegin(); it != t.second.constEnd(); ++it) {
			writer.writeStartElement(QStringLiteral("Text"));
			writer.writeAttribute(QStringLiteral("type"), QString::number(t.first));
			writer.writeAttribute(QStringLiteral("lang"), XML::xmlSafe(it.key()));
			XML::writeCharacters(writer, it.value());
			writer.writeEndElement();
		}
	}
	writer.writeEndElement();
}


void Material::readXML(QXmlStreamReader& reader) {
	const char* const FUNC_ID = "[Material::readXML]";
	Material m;
	m.readIdAttribute(reader);
	while (reader.readNextStartElement()) {
		if (m.readNameElement(reader))
			continue;
		const QString n = reader.name().toString();
		// The limits are the numbers of MC_None and MC_Miscellaneous; a category added after 13
		// needs a higher limit here.
		if (n == QLatin1String("Category"))				m.m_category = static_cast<unsigned int>(XML::readEnum(reader, 0, 13));
		else if (n == QLatin1String("Lambda"))			m.m_lambda = XML::readDouble(reader);
		else if (n == QLatin1String("Rho"))				m.m_rho = XML::readDouble(reader);
		else if (n == QLatin1String("Cet"))				m.m_cet = XML::readDouble(reader);
		else if (n == QLatin1String("Mu"))				m.m_mu = XML::readDouble(reader);
		else if (n == QLatin1String("PcmLatentHeat"))	m.m_pcmLatentHeat = XML::readDouble(reader);
		else if (n == QLatin1String("PcmMeltingPoint"))	m.m_pcmMeltingPoint = XML::readDouble(reader);
		else if (n == QLatin1String("SorptionIsotherm"))	XML::readSpline(reader, m.m_sorptionIsotherm);
		else if (n == QLatin1String("Text")) {
			bool ok = false;
			// Type and language are fetched before readString moves the reader off the start tag,
			// after which the attributes are gone. A missing type attribute fails the conversion
			// and is treated like a number outside 1..4.
			const int type = reader.attributes().value(QStringLiteral("type")).toInt(&ok);
			if (!ok || type < TT_Comment || type > TT_ProductID)
				XML::throwError(reader, QStringLiteral("Unknown text type"), FUNC_ID);
			const QString lang = reader.attributes().value(QStringLiteral("lang")).toString();
			m.setText(static_cast<TextType>(type), lang, XML::readString(reader));
		}
		else XML::skipUnknownElement(reader);
	}
	XML::checkReader(reader, FUNC_ID);
	*this = m;
}


bool Material::operator==(const Material& o) const {
	return m_id == o.m_id && m_names == o.m_names && m_category == o.m_category && m_lambda == o.m_lambda
			&& m_rho == o.m_rho && m_cet == o.m_cet && m_mu == o.m_mu
			&& XML::sameSpline(m_sorptionIsotherm, o.m_sorptionIsotherm)
			&& m_pcmLatentHeat == o.m_pcmLatentHeat && m_pcmMeltingPoint == o.m_pcmMeltingPoint
			&& m_texts == o.m_texts;
}

} // namespace RZ
