/*
 * Holds the settings of the room's mechanical ventilation, saves and loads them as one XML element
 * and compares two sets of them. The plain values are written directly, the two schedules write
 * themselves under the names given here, and reading picks the elements by name, so their order in
 * the file does not matter.
 */
#include "RZ_MechanicalVentilationModel.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "RZ_XMLUtils.h"

namespace RZ {

MechanicalVentilationModel::MechanicalVentilationModel() :
	m_type(MVT_None),
	m_supplyTemperature(18),
	m_maxSupplyFlowRate(100),
	m_heatRecoveryEfficiency(0.8),
	m_heatRecoverySetPoint(24),
	m_setPointSchedule(18),
	m_airFlowSchedule(50)
{
}


void MechanicalVentilationModel::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement(QStringLiteral("MechanicalVentilationModel"));
	// The type is stored as its enum number, so renumbering the enum would change the meaning of
	// saved projects.
	XML::writeInt(writer, "Type", m_type);
	XML::writeDouble(writer, "SupplyTemperature", m_supplyTemperature);
	XML::writeDouble(writer, "MaxSupplyFlowRate", m_maxSupplyFlowRate);
	XML::writeDouble(writer, "HeatRecoveryEfficiency", m_heatRecoveryEfficiency);
	XML::writeDouble(writer, "HeatRecoverySetPoint", m_heatRecoverySetPoint);
	m_setPointSchedule.writeXML(writer, QStringLiteral("SetPointSchedule"));
	m_airFlowSchedule.writeXML(writer, QStringLiteral("AirFlowSchedule"));
	writer.writeEndElement();
}


void MechanicalVentilationModel::readXML(QXmlStreamReader& reader) {
	// Elements absent from the file keep the constructor's defaults, for example a heat recovery
	// efficiency of 0.8, and an exception on the way leaves this object unchanged.
	MechanicalVentilationModel m;
	while (reader.readNextStartElement()) {
		const QString n = reader.name().toString();
		// The two enumerators bound the accepted numbers; a type added after
		// MVT_FlowRateControlled has to replace the upper one.
		if (n == QLatin1String("Type"))							m.m_type = XML::readEnum(reader, MVT_None, MVT_FlowRateControlled);
		else if (n == QLatin1String("SupplyTemperature"))		m.m_supplyTemperature = XML::readDouble(reader);
		else if (n == QLatin1String("MaxSupplyFlowRate"))		m.m_maxSupplyFlowRate = XML::readDouble(reader);
		else if (n == QLatin1String("HeatRecoveryEfficiency"))	m.m_heatRecoveryEfficiency = XML::readDouble(reader);
		else if (n == QLatin1String("HeatRecoverySetPoint"))	m.m_heatRecoverySetPoint = XML::readDouble(reader);
		else if (n == QLatin1String("SetPointSchedule"))		m.m_setPointSchedule.readXML(reader);
		else if (n == QLatin1String("AirFlowSchedule"))			m.m_airFlowSchedule.readXML(reader);
		else XML::skipUnknownElement(reader);
	}
	// The loop ends both at the closing tag and on malformed XML, so the reader is checked before
	// the result is taken over.
	XML::checkReader(reader, "[MechanicalVentilationModel::readXML]");
	*this = m;
}


bool MechanicalVentilationModel::operator==(const MechanicalVentilationModel& other) const {
	// Doubles are compared exactly: the smallest change of a value counts as a difference.
	return m_type == other.m_type && m_supplyTemperature == other.m_supplyTemperature
			&& m_maxSupplyFlowRate == other.m_maxSupplyFlowRate
			&& m_heatRecoveryEfficiency == other.m_heatRecoveryEfficiency
			&& m_heatRecoverySetPoint == other.m_heatRecoverySetPoint
			&& m_setPointSchedule == other.m_setPointSchedule && m_airFlowSchedule == other.m_airFlowSchedule;
}

} // namespace RZ
