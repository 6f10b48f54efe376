/*
 * Keeps the factor of a movable shading along with its id and names, and writes, reads and
 * compares them; the constructors and readXML do no range check of their own, isValid does it.
 */
#include "RZ_ShadingType.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "RZ_XMLUtils.h"

namespace RZ {

ShadingType::ShadingType() :
	m_shadingFactor(1)
{
}


ShadingType::ShadingType(const QString& name, double factor) :
	m_shadingFactor(factor)
{
	setNameString(name);
}


// NaN fails both comparisons and so counts as invalid.
bool ShadingType::isValid() const {
	return m_shadingFactor >= 0 && m_shadingFactor <= 1;
}


void ShadingType::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement(QStringLiteral("ShadingType"));
	writeCommonXML(writer);
	XML::writeDouble(writer, "ShadingFactor", m_shadingFactor);
	writer.writeEndElement();
}


void ShadingType::readXML(QXmlStreamReader& reader) {
	ShadingType s;
	s.readIdAttribute(reader);
	while (reader.readNextStartElement()) {
		if (s.readNameElement(reader))
			continue;
		if (reader.name() == QLatin1String("ShadingFactor"))
			s.m_shadingFactor = XML::readDouble(reader);
		else
			XML::skipUnknownElement(reader);
	}
	// The loop also ends on a reader error, so this check has to come before the assignment.
	XML::checkReader(reader, "[ShadingType::readXML]");
	*this = s;
}


bool ShadingType::operator==(const ShadingType& o) const {
	return m_id == o.m_id && m_names == o.m_names && m_shadingFactor == o.m_shadingFactor;
}

} // namespace RZ
