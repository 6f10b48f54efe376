/*
 * Checks, links, saves and loads one component of a room. The type ids are the stored data;
 * resolveItems() looks them up and sets the item pointers, which are neither written nor compared.
 * Since readXML() replaces the whole object, it leaves those pointers null, so resolveItems() has
 * to run after loading and again after an id changes. isValid() looks the ids up itself and works
 * before the pointers are resolved.
 */
#include "RZ_RoomConstruction.h"

#include <cmath>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "RZ_Database.h"
#include "RZ_XMLUtils.h"

namespace RZ {

// A new component does not pass isValid() yet, because construction type id 0 means that none is
// selected. The opposite side starts at 293.15 K, which is 20 degC.
RoomConstruction::RoomConstruction() :
	m_constructionTypeId(0),
	m_kind(RCT_Outside),
	m_orientation(180),
	m_inclination(90),
	m_windowTypeId(0),
	m_windowArea(0),
	m_shadingTypeId(0),
	m_absorptionCoefficient(0.6),
	m_rse(0.04),
	m_rsi(0.13),
	m_oppositeTemperature(293.15),
	m_opaqueArea(10),
	m_id(0),
	m_constructionTypeItem(nullptr),
	m_windowTypeItem(nullptr),
	m_shadingTypeItem(nullptr)
{
}


// Stops at the first failed check, so message names one problem at a time. Each lookup is tested
// for null before the item's own isValid() and name() are called.
bool RoomConstruction::isValid(const Database& db, QString& message) const {
	if (m_constructionTypeId == 0) {
		message = QStringLiteral("No construction type selected.");
		return false;
	}
	const ConstructionType* ct = db.constructionById(m_constructionTypeId);
	if (ct == nullptr) {
		message = QStringLiteral("Construction type with id %1 does not exist in the database.").arg(m_constructionTypeId);
		return false;
	}
	if (!ct->isValid(db)) {
		message = QStringLiteral("Construction type '%1' is invalid (missing material or layer width).").arg(ct->name());
		return false;
	}
	if (m_kind < RCT_Outside || m_kind > RCT_FixedTemperature) {
		message = QStringLiteral("Unknown component kind %1.").arg(m_kind);
		return false;
	}
	// Written as a negated comparison so that NaN, for which each ordering comparison is false, is
	// rejected too. The checks below use the same form.
	if (!(m_opaqueArea >= 0)) {
		message = QStringLiteral("The component area must not be negative.");
		return false;
	}
	// Rse is left out for inside components: Rsi 0.13 with Rse 0 passes for RCT_Inside but fails
	// for the other two kinds.
	if (!(m_rsi > 0) || (m_kind != RCT_Inside && !(m_rse > 0))) {
		message = QStringLiteral("Surface resistances must be positive.");
		return false;
	}
	// windows and movable shading belong to outside components only; other kinds ignore them
	if (m_kind == RCT_Outside && m_windowTypeId != 0) {
		const WindowType* wt = db.windowById(m_windowTypeId);
		if (wt == nullptr) {
			message = QStringLiteral("Window type with id %1 does not exist in the database.").arg(m_windowTypeId);
			return false;
		}
		if (!wt->isValid()) {
			message = QStringLiteral("Window type '%1' is invalid.").arg(wt->name());
			return false;
		}
		// Picking a window type is not enough: the default window area of 0 fails here until an
		// area is entered.
		if (!(m_windowArea > 0)) {
			message = QStringLiteral("A component with a window needs a window area above 0 m2.");
			return false;
		}
		// Shading is checked only together with a window. On an outside component without one,
		// even an unknown shading id does not make the component invalid.
		if (m_shadingTypeId != 0) {
			const ShadingType* st = db.shadingTypeById(m_shadingTypeId);
			if (st == nullptr) {
				message = QStringLiteral("Shading type with id %1 does not exist in the database.").arg(m_shadingTypeId);
				return false;
			}
			if (!st->isValid()) {
				message = QStringLiteral("Shading type '%1' is invalid.").arg(st->name());
				return false;
			}
		}
	}
	// The constant temperature matters only when no temperature file is set. With a valid file
	// path, a constant of 0 K is accepted.
	if (m_kind == RCT_FixedTemperature && !m_oppositeTemperatureFile.isValid()
			&& !(m_oppositeTemperature > 0))
	{
		message = QStringLiteral("The opposite-side temperature must lie above 0 K.");
		return false;
	}
	// Clears the text of an earlier failure, so a caller that reuses the string shows no stale
	// message.
	message.clear();
	return true;
}


// The pointers are not deleted by this class and must not be used once the database has dropped or
// moved its items. Id 0 skips the lookup and gives null.
void RoomConstruction::resolveItems(const Database& db) {
	m_constructionTypeItem = m_constructionTypeId != 0 ? db.constructionById(m_constructionTypeId) : nullptr;
	m_windowTypeItem = m_windowTypeId != 0 ? db.windowById(m_windowTypeId) : nullptr;
	m_shadingTypeItem = m_shadingTypeId != 0 ? db.shadingTypeById(m_shadingTypeId) : nullptr;
}


// Writes the window and shading values for each kind, even where isValid() ignores them, so they
// survive a save while another kind is selected.
void RoomConstruction::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement(QStringLiteral("RoomConstruction"));
	XML::writeUInt(writer, "ConstructionTypeId", m_constructionTypeId);
	XML::writeInt(writer, "Kind", m_kind);
	XML::writeDouble(writer, "Orientation", m_orientation);
	XML::writeDouble(writer, "Inclination", m_inclination);
	XML::writeUInt(writer, "WindowTypeId", m_windowTypeId);
	XML::writeDouble(writer, "WindowArea", m_windowArea);
	XML::writeUInt(writer, "ShadingTypeId", m_shadingTypeId);
	XML::writeDouble(writer, "AbsorptionCoefficient", m_absorptionCoefficient);
	XML::writeDouble(writer, "Rse", m_rse);
	XML::writeDouble(writer, "Rsi", m_rsi);
	XML::writeString(writer, "OppositeTemperatureFile", QString::fromStdString(m_oppositeTemperatureFile.str()));
	XML::writeDouble(writer, "OppositeTemperature", m_oppositeTemperature);
	XML::writeDouble(writer, "OpaqueArea", m_opaqueArea);
	XML::writeUInt(writer, "Id", m_id);
	writer.writeEndElement();
}


// The reader must stand on the start element of the component. Each branch has to consume its
// child element completely, because the loop ends at the first end element it meets.
void RoomConstruction::readXML(QXmlStreamReader& reader) {
	// Values are collected in a default object: elements absent from the XML keep their defaults,
	// and this object stays as it was if reading is left by an exception.
	RoomConstruction c;
	while (reader.readNextStartElement()) {
		const QString n = reader.name().toString();
		if (n == QLatin1String("ConstructionTypeId"))			c.m_constructionTypeId = XML::readUInt(reader);
		else if (n == QLatin1String("Kind"))					c.m_kind = XML::readEnum(reader, RCT_Outside, RCT_FixedTemperature);
		else if (n == QLatin1String("Orientation"))				c.m_orientation = XML::readDouble(reader);
		else if (n == QLatin1String("Inclination"))				c.m_inclination = XML::readDouble(reader);
		else if (n == QLatin1String("WindowTypeId"))			c.m_windowTypeId = XML::readUInt(reader);
		else if (n == QLatin1String("WindowArea"))				c.m_windowArea = XML::readDouble(reader);
		else if (n == QLatin1String("ShadingTypeId"))			c.m_shadingTypeId = XML::readUInt(reader);
		else if (n == QLatin1String("AbsorptionCoefficient"))	c.m_absorptionCoefficient = XML::readDouble(reader);
		else if (n == QLatin1String("Rse"))						c.m_rse = XML::readDouble(reader);
		else if (n == QLatin1String("Rsi"))						c.m_rsi = XML::readDouble(reader);
		else if (n == QLatin1String("OppositeTemperatureFile"))	c.m_oppositeTemperatureFile = ZUL::Path(XML::readString(reader).toStdString());
		else if (n == QLatin1String("OppositeTemperature"))		c.m_oppositeTemperature = XML::readDouble(reader);
		else if (n == QLatin1String("OpaqueArea"))				c.m_opaqueArea = XML::readDouble(reader);
		else if (n == QLatin1String("Id"))						c.m_id = XML::readUInt(reader);
		else XML::skipUnknownElement(reader);
	}
	XML::checkReader(reader, "[RoomConstruction::readXML]");
	*this = c;
}


// Doubles are compared exactly, without a tolerance. The id counts too, so two otherwise equal
// components at different positions in the room differ.
bool RoomConstruction::operator==(const RoomConstruction& o) const {
	return m_constructionTypeId == o.m_constructionTypeId && m_kind == o.m_kind
			&& m_orientation == o.m_orientation && m_inclination == o.m_inclination
			&& m_windowTypeId == o.m_windowTypeId && m_windowArea == o.m_windowArea
			&& m_shadingTypeId == o.m_shadingTypeId && m_absorptionCoefficient == o.m_absorptionCoefficient
			&& m_rse == o.m_rse && m_rsi == o.m_rsi
			&& m_oppositeTemperatureFile.str() == o.m_oppositeTemperatureFile.str()
			&& m_oppositeTemperature == o.m_oppositeTemperature && m_opaqueArea == o.m_opaqueArea
			&& m_id == o.m_id;
}

} // namespace RZ
