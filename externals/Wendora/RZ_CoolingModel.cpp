/*
 * Stores the cooling settings of the room and moves them to and from XML. Type and power are
 * written directly, while the two set points are schedules that write and read themselves. Reading
 * goes through a default-constructed temporary, so elements absent from the file end up with the
 * defaults.
 */
#include "RZ_CoolingModel.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "RZ_XMLUtils.h"

namespace RZ {

CoolingModel::CoolingModel() :
	m_type(CT_None),
	m_maxPower(2000),
	m_setPointSchedule(26),
	m_rhSetPointSchedule(70)
{
}


void CoolingModel::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement(QStringLiteral("CoolingModel"));
	XML::writeInt(writer, "Type", m_type);
	XML::writeDouble(writer, "MaxPower", m_maxPower);
	m_setPointSchedule.writeXML(writer, QStringLiteral("SetPointSchedule"));
	m_rhSetPointSchedule.writeXML(writer, QStringLiteral("RHSetPointSchedule"));
	writer.writeEndElement();
}


void CoolingModel::readXML(QXmlStreamReader& reader) {
	CoolingModel m;
	while (reader.readNextStartElement()) {
		const QString n = reader.name().toString();
		if (n == QLatin1String("Type"))						m.m_type = XML::readEnum(reader, CT_None, CT_SimpleAC);
		else if (n == QLatin1String("MaxPower"))			m.m_maxPower = XML::readDouble(reader);
		else if (n == QLatin1String("SetPointSchedule"))	m.m_setPointSchedule.readXML(reader);
		else if (n == QLatin1String("RHSetPointSchedule"))	m.m_rhSetPointSchedule.readXML(reader);
		else XML::skipUnknownElement(reader);
	}
	// An XML error ends the loop just as the closing tag does, so the reader is checked before the
	// temporary replaces this object.
	XML::checkReader(reader, "[CoolingModel::readXML]");
	*this = m;
}


bool CoolingModel::operator==(const CoolingModel& other) const {
	return m_type == other.m_type && m_maxPower == other.m_maxPower && m_setPointSchedule == other.m_setPointSchedule
			&& m_rhSetPointSchedule == other.m_rhSetPointSchedule;
}

} // namespace RZ
