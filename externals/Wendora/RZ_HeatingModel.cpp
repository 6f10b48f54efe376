/*
 * Holds the room's heating settings and moves them to and from XML, with the set point schedule
 * writing and reading its own part.
 */
#include "RZ_HeatingModel.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "RZ_XMLUtils.h"

namespace RZ {

HeatingModel::HeatingModel() :
	m_type(HT_Thermostat),
	m_maxPower(2000),
	m_setPointSchedule(20)
{
}


void HeatingModel::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement(QStringLiteral("HeatingModel"));
	XML::writeInt(writer, "Type", m_type);
	XML::writeDouble(writer, "MaxPower", m_maxPower);
	m_setPointSchedule.writeXML(writer, QStringLiteral("SetPointSchedule"));
	writer.writeEndElement();
}


void HeatingModel::readXML(QXmlStreamReader& reader) {
	// Reading fills a fresh object, so elements absent from the XML get the constructor's defaults
	// rather than the old values of this object. It is assigned only at the end, so an exception
	// on the way leaves this object unchanged.
	HeatingModel m;
	while (reader.readNextStartElement()) {
		const QString n = reader.name().toString();
		if (n == QLatin1String("Type"))						m.m_type = XML::readEnum(reader, HT_None, HT_Thermostat);
		else if (n == QLatin1String("MaxPower"))			m.m_maxPower = XML::readDouble(reader);
		else if (n == QLatin1String("SetPointSchedule"))	m.m_setPointSchedule.readXML(reader);
		else XML::skipUnknownElement(reader);
	}
	XML::checkReader(reader, "[HeatingModel::readXML]");
	*this = m;
}


bool HeatingModel::operator==(const HeatingModel& other) const {
	return m_type == other.m_type && m_maxPower == other.m_maxPower && m_setPointSchedule == other.m_setPointSchedule;
}

} // namespace RZ
