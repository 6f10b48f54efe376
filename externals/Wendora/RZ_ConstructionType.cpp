/*
 * Describes a layered building component by two parallel vectors, widths and material ids, and
 * resolves the ids through the database whenever material data is needed. Validation and the
 * U-value therefore depend on the database passed in, while thickness and XML need only the object
 * itself. Writing and reading keep the layer order, so index 0 remains the outside layer. Reading
 * fills a temporary object and assigns it at the end, so a partly read construction never replaces
 * the current one.
 */
#include "RZ_ConstructionType.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "ZUL_Exception.h"

#include "RZ_Database.h"
#include "RZ_XMLUtils.h"

namespace RZ {

ConstructionType::ConstructionType() :
	m_insulationKind(IK_None),
	m_materialKind(MK_Other),
	m_constructionKind(CK_OuterWall)
{
}


// Values without a case of their own, NUM_IK among them, fall to the default and get the filter
// text. The same pattern holds for the material and construction kinds below, so a new enumerator
// needs its own case or it will be shown as "all".
QString ConstructionType::insulationKindString(InsulationKind k) {
	switch (k) {
		case IK_None:		return QCoreApplication::translate("ConstructionType", "No insulation");
		case IK_Exterior:	return QCoreApplication::translate("ConstructionType", "Exterior insulation");
		case IK_Interior:	return QCoreApplication::translate("ConstructionType", "Interior insulation");
		case IK_Core:		return QCoreApplication::translate("ConstructionType", "Core insulation");
		default:			return QCoreApplication::translate("ConstructionType", "All insulation kinds");
	}
}


QString ConstructionType::materialKindString(MaterialKind k) {
	switch (k) {
		case MK_Concrete:		return QCoreApplication::translate("ConstructionType", "Concrete");
		case MK_Masonry:		return QCoreApplication::translate("ConstructionType", "Masonry");
		case MK_Timber:			return QCoreApplication::translate("ConstructionType", "Timber");
		case MK_Steel:			return QCoreApplication::translate("ConstructionType", "Steel");
		case MK_NaturalStone:	return QCoreApplication::translate("ConstructionType", "Natural stone");
		case MK_Other:			return QCoreApplication::translate("ConstructionType", "Other");
		default:				return QCoreApplication::translate("ConstructionType", "All material kinds");
	}
}


QString ConstructionType::constructionKindString(ConstructionKind k) {
	switch (k) {
		case CK_OuterWall:		return QCoreApplication::translate("ConstructionType", "Outer wall");
		case CK_Roof:			return QCoreApplication::translate("ConstructionType", "Roof");
		case CK_InnerWall:		return QCoreApplication::translate("ConstructionType", "Inner wall");
		case CK_FloorToGround:	return QCoreApplication::translate("ConstructionType", "Floor to ground");
		case CK_FloorToOutside:	return QCoreApplication::translate("ConstructionType", "Floor to outside");
		case CK_Ceiling:		return QCoreApplication::translate("ConstructionType", "Ceiling");
		case CK_InnerFloor:		return QCoreApplication::translate("ConstructionType", "Inner floor");
		case CK_Other:			return QCoreApplication::translate("ConstructionType", "Other");
		default:				return QCoreApplication::translate("ConstructionType", "All construction kinds");
	}
}


// The vectors must have equal length, because the loop uses one index for both. An empty
// construction and one of 16 layers are refused before any database lookup.
bool ConstructionType::isValid(const Database& db) const {
	if (m_d.empty() || m_d.size() > 15 || m_d.size() != m_materialIds.size())
		return false;
	for (size_t i = 0; i < m_d.size(); ++i) {
		// The negated comparison also catches a NaN width. The id is tested while still signed,
		// since a negative one would turn into a large unsigned id in the cast below.
		if (!(m_d[i] > 0) || m_materialIds[i] <= 0)
			return false;
		const Material* m = db.materialById(static_cast<unsigned int>(m_materialIds[i]));
		if (m == nullptr || !m->isValid())
			return false;
	}
	return true;
}


// Looser than isValid: there is no limit on the number of layers, and of the material only the
// conductivity is tested. U is assigned only on success, so a caller must look at the result
// before using it.
bool ConstructionType::calculateUValue(double& U, const Database& db, double Rsi, double Rse) const {
	if (m_d.empty() || m_d.size() != m_materialIds.size())
		return false;
	// thermal resistance of the layers in series: R = sum d_i / lambda_i  [m2K/W]
	double R = 0;
	for (size_t i = 0; i < m_d.size(); ++i) {
		if (m_materialIds[i] <= 0)
			return false;
		const Material* m = db.materialById(static_cast<unsigned int>(m_materialIds[i]));
		if (m == nullptr || !(m->m_lambda > 0) || !(m_d[i] > 0))
			return false;
		// For example, 0.2 m with lambda 2 adds 0.1 m2K/W and 0.16 m with lambda 0.04 adds 4. With
		// the default surface resistances the total is 0.13 + 4.1 + 0.04 = 4.27, hence U is about
		// 0.23 W/(m2 K).
		R += m_d[i] / m->m_lambda;
	}
	const double Rtotal = Rsi + R + Rse;
	// Surface resistances come from the caller and may be negative; this keeps the division from
	// meeting zero, a negative total or NaN.
	if (!(Rtotal > 0))
		return false;
	U = 1.0 / Rtotal;
	return true;
}


double ConstructionType::thickness() const {
	double d = 0;
	for (double x : m_d)
		d += x;
	return d;
}


void ConstructionType::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement(QStringLiteral("ConstructionType"));
	writeCommonXML(writer);
	XML::writeInt(writer, "InsulationKind", m_insulationKind);
	XML::writeInt(writer, "MaterialKind", m_materialKind);
	XML::writeInt(writer, "ConstructionKind", m_constructionKind);
	XML::writeString(writer, "UserKey1", m_userKey1);
	XML::writeString(writer, "UserKey2", m_userKey2);
	writer.writeStartElement(QStringLiteral("Layers"));
	// Stopping at the shorter vector avoids reading past its end when the lengths differ; entries
	// without a partner are not written.
	for (size_t i = 0; i < m_d.size() && i < m_materialIds.size(); ++i) {
		writer.writeStartElement(QStringLiteral("Layer"));
		writer.writeAttribute(QStringLiteral("material"), QString::number(m_materialIds[i]));
		writer.writeAttribute(QStringLiteral("d"), XML::doubleToString(m_d[i]));
		writer.writeEndElement();
	}
	writer.writeEndElement();
	writer.writeEndElement();
}


void ConstructionType::readXML(QXmlStreamReader& reader) {
	const char* const FUNC_ID = "[ConstructionType::readXML]";
	// Elements absent from the file keep the constructor's defaults, not the values this object
	// had before.
	ConstructionType c;
	c.readIdAttribute(reader);
	while (reader.readNextStartElement()) {
		if (c.readNameElement(reader))
			continue;
		const QString n = reader.name().toString();
		if (n == QLatin1String("InsulationKind"))			c.m_insulationKind = XML::readEnum(reader, 0, NUM_IK - 1);
		else if (n == QLatin1String("MaterialKind"))		c.m_materialKind = XML::readEnum(reader, 0, NUM_MK - 1);
		else if (n == QLatin1String("ConstructionKind"))	c.m_constructionKind = XML::readEnum(reader, 0, NUM_CK - 1);
		else if (n == QLatin1String("UserKey1"))			c.m_userKey1 = XML::readString(reader);
		else if (n == QLatin1String("UserKey2"))			c.m_userKey2 = XML::readString(reader);
		else if (n == QLatin1String("Layers")) {
			while (reader.readNextStartElement()) {
				if (reader.name() != QLatin1String("Layer")) {
					XML::skipUnknownElement(reader);
					continue;
				}
				bool ok = false;
				// A missing attribute gives an empty text, which fails the conversion just as a
				// malformed one does. Zero or negative ids do convert and are only refused later,
				// by isValid.
				const int matId = reader.attributes().value(QStringLiteral("material")).toInt(&ok);
				if (!ok)
					XML::throwError(reader, QStringLiteral("Missing or malformed material id"), FUNC_ID);
				const double d = XML::toDouble(reader, reader.attributes().value(QStringLiteral("d")).toString());
				c.m_materialIds.push_back(matId);
				c.m_d.push_back(d);
				// Moves on to the end of the Layer element; without it the next
				// readNextStartElement would stop at that end tag and leave the layer loop early.
				reader.skipCurrentElement();
			}
		}
		else XML::skipUnknownElement(reader);
	}
	// The loops also end when the reader meets an XML error, so the state is checked before the
	// assignment.
	XML::checkReader(reader, FUNC_ID);
	*this = c;
}


// Id and names count too, so a copy under another id is unequal. Widths are compared exactly,
// without tolerance.
bool ConstructionType::operator==(const ConstructionType& o) const {
	return m_id == o.m_id && m_names == o.m_names && m_insulationKind == o.m_insulationKind
			&& m_materialKind == o.m_materialKind && m_constructionKind == o.m_constructionKind
			&& m_userKey1 == o.m_userKey1 && m_userKey2 == o.m_userKey2 && m_d == o.m_d
			&& m_materialIds == o.m_materialIds;
}

} // namespace RZ
