/*
 * Holds the room's inner loads, saves and loads them as one XML element and compares two sets of
 * them. Each schedule does its own XML inside this element; the element names written must match
 * those tested when reading.
 */
#include "RZ_InnerLoadsModel.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "RZ_XMLUtils.h"

namespace RZ {

InnerLoadsModel::InnerLoadsModel() :
	m_equipmentLoadSchedule(5),
	m_occupancySchedule(1),
	m_heatPerPerson(80)
{
}


void InnerLoadsModel::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement(QStringLiteral("InnerLoadsModel"));
	m_equipmentLoadSchedule.writeXML(writer, QStringLiteral("EquipmentLoadSchedule"));
	m_occupancySchedule.writeXML(writer, QStringLiteral("OccupancySchedule"));
	XML::writeDouble(writer, "HeatPerPerson", m_heatPerPerson);
	writer.writeEndElement();
}


void InnerLoadsModel::readXML(QXmlStreamReader& reader) {
	// Filling a fresh object gives elements absent from the file the constructor's defaults, not
	// this object's earlier values, and an exception on the way leaves this object unchanged.
	InnerLoadsModel m;
	while (reader.readNextStartElement()) {
		const QString n = reader.name().toString();
		if (n == QLatin1String("EquipmentLoadSchedule"))	m.m_equipmentLoadSchedule.readXML(reader);
		else if (n == QLatin1String("OccupancySchedule"))	m.m_occupancySchedule.readXML(reader);
		else if (n == QLatin1String("HeatPerPerson"))		m.m_heatPerPerson = XML::readDouble(reader);
		else XML::skipUnknownElement(reader);
	}
	XML::checkReader(reader, "[InnerLoadsModel::readXML]");
	*this = m;
}


bool InnerLoadsModel::operator==(const InnerLoadsModel& other) const {
	return m_equipmentLoadSchedule == other.m_equipmentLoadSchedule && m_occupancySchedule == other.m_occupancySchedule
			&& m_heatPerPerson == other.m_heatPerPerson;
}

} // namespace RZ
