/*
 * Holds the defaults, the XML form and the comparison of the natural ventilation settings. Writing
 * puts out every setting whatever the ventilation type, so values of a type not in use survive
 * saving and loading. Reading accepts the elements in any order and collects them in a temporary
 * model, which replaces this object only at the end. The two occupancy times pass through a text
 * format of their own, which writing and reading share.
 */
#include "RZ_NaturalVentilationModel.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "ZUL_Exception.h"

#include "RZ_XMLUtils.h"

namespace RZ {

NaturalVentilationModel::NaturalVentilationModel() :
	m_type(NVT_Predefined),
	m_airChangeSchedule(0.5),
	m_baseVentilationRate(0.5),
	m_baseVentilationRateNight(0.5),
	m_dayMinRoomTemperature(23),
	m_dayTemperatureDifference(0),
	m_nightSetPointTemperature(23),
	m_nightTemperatureDifference(0),
	m_occupancyStart(7, 0),
	m_occupancyEnd(18, 0)
{
}


static const char* const TIME_FORMAT = "HH:mm:ss.zzz";

// Tries the written format first, then the short one: "07:00" fails the first for want of seconds
// and passes the second. Text that fits neither throws.
static QTime readTime(QXmlStreamReader& reader) {
	// Name and line are taken before the text is read, because reading moves the reader on and the
	// error message should point to the start of the element.
	const QString name = reader.name().toString();
	const qint64 line = reader.lineNumber();
	const QString text = XML::readString(reader).trimmed();
	QTime t = QTime::fromString(text, QLatin1String(TIME_FORMAT));
	if (!t.isValid())
		t = QTime::fromString(text, QStringLiteral("HH:mm"));
	if (!t.isValid())
		throw ZUL::Exception(QStringLiteral("Malformed time '%1', expected HH:mm:ss.zzz (element '%2' at line %3).")
							 .arg(text, name).arg(line).toStdString(), "[NaturalVentilationModel::readXML]");
	return t;
}


void NaturalVentilationModel::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement(QStringLiteral("NaturalVentilationModel"));
	XML::writeInt(writer, "Type", m_type);
	m_airChangeSchedule.writeXML(writer, QStringLiteral("AirChangeSchedule"));
	XML::writeDouble(writer, "BaseVentilationRate", m_baseVentilationRate);
	XML::writeDouble(writer, "BaseVentilationRateNight", m_baseVentilationRateNight);
	XML::writeDouble(writer, "DayMinRoomTemperature", m_dayMinRoomTemperature);
	XML::writeDouble(writer, "DayTemperatureDifference", m_dayTemperatureDifference);
	XML::writeDouble(writer, "NightSetPointTemperature", m_nightSetPointTemperature);
	XML::writeDouble(writer, "NightTemperatureDifference", m_nightTemperatureDifference);
	// Both times must be valid here: an invalid QTime gives empty text, which readTime() rejects
	// on loading.
	XML::writeString(writer, "OccupancyStart", m_occupancyStart.toString(QLatin1String(TIME_FORMAT)));
	XML::writeString(writer, "OccupancyEnd", m_occupancyEnd.toString(QLatin1String(TIME_FORMAT)));
	writer.writeEndElement();
}


void NaturalVentilationModel::readXML(QXmlStreamReader& reader) {
	// Elements absent from the XML keep the constructor's values, not those this object had
	// before.
	NaturalVentilationModel m;
	while (reader.readNextStartElement()) {
		const QString n = reader.name().toString();
		if (n == QLatin1String("Type"))								m.m_type = XML::readEnum(reader, NVT_None, NVT_UsageTime);
		else if (n == QLatin1String("AirChangeSchedule"))			m.m_airChangeSchedule.readXML(reader);
		else if (n == QLatin1String("BaseVentilationRate"))			m.m_baseVentilationRate = XML::readDouble(reader);
		else if (n == QLatin1String("BaseVentilationRateNight"))	m.m_baseVentilationRateNight = XML::readDouble(reader);
		else if (n == QLatin1String("DayMinRoomTemperature"))		m.m_dayMinRoomTemperature = XML::readDouble(reader);
		else if (n == QLatin1String("DayTemperatureDifference"))	m.m_dayTemperatureDifference = XML::readDouble(reader);
		else if (n == QLatin1String("NightSetPointTemperature"))	m.m_nightSetPointTemperature = XML::readDouble(reader);
		else if (n == QLatin1String("NightTemperatureDifference"))	m.m_nightTemperatureDifference = XML::readDouble(reader);
		else if (n == QLatin1String("OccupancyStart"))				m.m_occupancyStart = readTime(reader);
		else if (n == QLatin1String("OccupancyEnd"))				m.m_occupancyEnd = readTime(reader);
		else XML::skipUnknownElement(reader);
	}
	// This stands before the assignment so that an exception, here or in readTime(), leaves the
	// current settings as they were.
	XML::checkReader(reader, "[NaturalVentilationModel::readXML]");
	*this = m;
}


bool NaturalVentilationModel::operator==(const NaturalVentilationModel& other) const {
	// Rates and temperatures are compared exactly, without a tolerance, and settings that the
	// current type does not use count as well.
	return m_type == other.m_type && m_airChangeSchedule == other.m_airChangeSchedule
			&& m_baseVentilationRate == other.m_baseVentilationRate
			&& m_baseVentilationRateNight == other.m_baseVentilationRateNight
			&& m_dayMinRoomTemperature == other.m_dayMinRoomTemperature
			&& m_dayTemperatureDifference == other.m_dayTemperatureDifference
			&& m_nightSetPointTemperature == other.m_nightSetPointTemperature
			&& m_nightTemperatureDifference == other.m_nightTemperatureDifference
			&& m_occupancyStart == other.m_occupancyStart && m_occupancyEnd == other.m_occupancyEnd;
}

} // namespace RZ
