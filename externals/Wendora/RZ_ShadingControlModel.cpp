/*
 * Holds the settings that decide when a room's movable shading closes, together with the
 * structural shading records of its components. intensityLimit picks the radiation threshold that
 * fits a surface's orientation and inclination. writeXML and readXML carry the whole model to and
 * from XML, handing the schedule and each structural record to their own methods, and operator==
 * compares the same members that are written.
 */
#include "RZ_ShadingControlModel.h"

#include <cmath>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "RZ_XMLUtils.h"

namespace RZ {

// The schedule starts as a constant 0, so a change of type to SCT_Constant or SCT_Scheduled leaves
// the shading off until the schedule is edited.
ShadingControlModel::ShadingControlModel() :
	m_type(SCT_IntensityControlled),
	m_maxIntensityHorizontal(200),
	m_maxIntensityWest(300),
	m_maxIntensityNorth(200),
	m_maxIntensitySouth(300),
	m_maxIntensityEast(300),
	m_shadingSchedule(0)
{
}


// Each class includes its lower bound and excludes its upper one: at inclination 90, orientation
// 45 is east and 315 is north.
double ShadingControlModel::intensityLimit(double orientation, double inclination) const {
	if (inclination < 45)
		return m_maxIntensityHorizontal;
	// fmod keeps the sign of its first argument, hence the shift below: -30 stays -30 and becomes
	// 330 (north), while 405 becomes 45 (east).
	double o = std::fmod(orientation, 360.0);
	if (o < 0)
		o += 360;
	if (o >= 315 || o < 45)
		return m_maxIntensityNorth;
	if (o < 135)
		return m_maxIntensityEast;
	if (o < 225)
		return m_maxIntensitySouth;
	return m_maxIntensityWest;
}


void ShadingControlModel::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement(QStringLiteral("ShadingControlModel"));
	XML::writeInt(writer, "Type", m_type);
	XML::writeDouble(writer, "MaxIntensityHorizontal", m_maxIntensityHorizontal);
	XML::writeDouble(writer, "MaxIntensityWest", m_maxIntensityWest);
	XML::writeDouble(writer, "MaxIntensityNorth", m_maxIntensityNorth);
	XML::writeDouble(writer, "MaxIntensitySouth", m_maxIntensitySouth);
	XML::writeDouble(writer, "MaxIntensityEast", m_maxIntensityEast);
	m_shadingSchedule.writeXML(writer, QStringLiteral("ShadingSchedule"));
	// The position in this list is the component index, so the records are written in order and
	// without gaps, default ones included.
	writer.writeStartElement(QStringLiteral("StructuralShadings"));
	for (const StructuralShading& s : m_structuralShading)
		s.writeXML(writer);
	writer.writeEndElement();
	XML::writeString(writer, "StructuralShadingDescription", m_structuralShadingDescription);
	writer.writeEndElement();
}


// Reads into a fresh model and assigns it at the end: elements absent from the XML get their
// defaults, and an exception on the way leaves this object unchanged.
void ShadingControlModel::readXML(QXmlStreamReader& reader) {
	ShadingControlModel m;
	while (reader.readNextStartElement()) {
		const QString n = reader.name().toString();
		// The bounds are the first and last enumerators; a type appended to the enum has to move
		// the upper one.
		if (n == QLatin1String("Type"))							m.m_type = XML::readEnum(reader, SCT_Constant, SCT_IntensityControlled);
		else if (n == QLatin1String("MaxIntensityHorizontal"))	m.m_maxIntensityHorizontal = XML::readDouble(reader);
		else if (n == QLatin1String("MaxIntensityWest"))		m.m_maxIntensityWest = XML::readDouble(reader);
		else if (n == QLatin1String("MaxIntensityNorth"))		m.m_maxIntensityNorth = XML::readDouble(reader);
		else if (n == QLatin1String("MaxIntensitySouth"))		m.m_maxIntensitySouth = XML::readDouble(reader);
		else if (n == QLatin1String("MaxIntensityEast"))		m.m_maxIntensityEast = XML::readDouble(reader);
		else if (n == QLatin1String("ShadingSchedule"))			m.m_shadingSchedule.readXML(reader);
		else if (n == QLatin1String("StructuralShadings")) {
			// This loop ends at the closing tag of StructuralShadings, which lets the outer loop
			// go on with the next sibling.
			while (reader.readNextStartElement()) {
				if (reader.name() == QLatin1String("StructuralShading")) {
					m.m_structuralShading.emplace_back();
					m.m_structuralShading.back().readXML(reader);
				}
				else
					XML::skipUnknownElement(reader);
			}
		}
		else if (n == QLatin1String("StructuralShadingDescription"))	m.m_structuralShadingDescription = XML::readString(reader);
		else XML::skipUnknownElement(reader);
	}
	XML::checkReader(reader, "[ShadingControlModel::readXML]");
	*this = m;
}


// Limits and schedule count even when the current type does not use them; doubles are compared
// exactly.
bool ShadingControlModel::operator==(const ShadingControlModel& o) const {
	return m_type == o.m_type && m_maxIntensityHorizontal == o.m_maxIntensityHorizontal
			&& m_maxIntensityWest == o.m_maxIntensityWest && m_maxIntensityNorth == o.m_maxIntensityNorth
			&& m_maxIntensitySouth == o.m_maxIntensitySouth && m_maxIntensityEast == o.m_maxIntensityEast
			&& m_shadingSchedule == o.m_shadingSchedule && m_structuralShading == o.m_structuralShading
			&& m_structuralShadingDescription == o.m_structuralShadingDescription;
}

} // namespace RZ
