/*
 * Constructs, compares and stores as XML the room's moisture load, which consists of a single
 * schedule that does its own reading and writing.
 */
#include "RZ_MoistureLoadModel.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "RZ_XMLUtils.h"

namespace RZ {

MoistureLoadModel::MoistureLoadModel() :
	m_moistureLoadSchedule(0)
{
}


void MoistureLoadModel::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement(QStringLiteral("MoistureLoadModel"));
	m_moistureLoadSchedule.writeXML(writer, QStringLiteral("MoistureLoadSchedule"));
	writer.writeEndElement();
}


void MoistureLoadModel::readXML(QXmlStreamReader& reader) {
	// Reading fills a fresh model, so a missing schedule element gives the default of 0 and an
	// exception leaves this object unchanged.
	MoistureLoadModel m;
	while (reader.readNextStartElement()) {
		if (reader.name() == QLatin1String("MoistureLoadSchedule"))
			m.m_moistureLoadSchedule.readXML(reader);
		else
			XML::skipUnknownElement(reader);
	}
	XML::checkReader(reader, "[MoistureLoadModel::readXML]");
	*this = m;
}


bool MoistureLoadModel::operator==(const MoistureLoadModel& other) const {
	return m_moistureLoadSchedule == other.m_moistureLoadSchedule;
}

} // namespace RZ
