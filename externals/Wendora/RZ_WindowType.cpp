/*
 * Describes a window type and gives its g-value for an incidence angle, using the type's own table
 * m_shgc or, when that is empty, a built-in default curve. Both hold factors relative to m_gValue:
 * gValue() applies the scale, and gValueDiffuse() integrates gValue() over the hemisphere, so it
 * follows whichever curve is in use. The XML methods and operator== cover the same data, so a new
 * member has to be added to all three.
 */
#include "RZ_WindowType.h"

#include <cmath>

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "RZ_XMLUtils.h"

namespace RZ {

namespace {
	// relative g-value of a typical double glazing over the angle of incidence (deg)
	const double DEFAULT_ANGLES[] = { 0, 10, 20, 30, 40, 50, 60, 70, 80, 90 };
	// One factor per entry of DEFAULT_ANGLES; gValue() finds the index by dividing by 10, so the
	// angles must keep their even steps.
	const double DEFAULT_FACTORS[] = { 1.0, 1.0, 0.99, 0.98, 0.96, 0.92, 0.84, 0.68, 0.40, 0.0 };
	const double PI = 3.14159265358979323846;
}


WindowType::WindowType() :
	m_uValue(1.3),
	m_gValue(0.6),
	m_glassFraction(0.7),
	m_glazingKind(GK_Unspecified)
{
}


QString WindowType::glazingKindString(GlazingKind k) {
	switch (k) {
		case GK_Single:			return QCoreApplication::translate("WindowType", "Single glazing");
		case GK_Double:			return QCoreApplication::translate("WindowType", "Double glazing");
		case GK_Triple:			return QCoreApplication::translate("WindowType", "Triple glazing");
		case GK_DoubleLowE:		return QCoreApplication::translate("WindowType", "Double glazing, low-e coated");
		case GK_TripleLowE:		return QCoreApplication::translate("WindowType", "Triple glazing, low-e coated");
		default:				return QCoreApplication::translate("WindowType", "Unspecified");
	}
}


bool WindowType::isValid() const {
	if (!(m_uValue > 0) || !(m_gValue >= 0 && m_gValue <= 1) || !(m_glassFraction > 0 && m_glassFraction <= 1))
		return false;
	if (m_shgc.size() == 0)
		return true;
	// The size test comes first because front() and back() need a non-empty table; the ends must
	// be exactly 0 and 90 degrees.
	if (m_shgc.size() < 2 || m_shgc.m_x.front() != 0 || m_shgc.m_x.back() != 90)
		return false;
	for (double y : m_shgc.m_y)
		if (!(y >= 0 && y <= 1))
			return false;
	return true;
}


// Returns relative factors, not g-values: the caller still has to multiply by m_gValue.
void WindowType::generateShgcSplineData(std::vector<double>& x, std::vector<double>& y) const {
	if (m_shgc.size() > 0) {
		x = m_shgc.m_x;
		y = m_shgc.m_y;
		return;
	}
	x.assign(std::begin(DEFAULT_ANGLES), std::end(DEFAULT_ANGLES));
	y.assign(std::begin(DEFAULT_FACTORS), std::end(DEFAULT_FACTORS));
}


// From 90 degrees upwards the result is 0, even if the type's own table ends with another factor.
double WindowType::gValue(double incidenceAngleDeg) const {
	// written as "not below" so that an undefined angle (NaN) never becomes a table index
	if (!(incidenceAngleDeg < 90))
		return 0;
	if (incidenceAngleDeg < 0)
		incidenceAngleDeg = 0;
	if (m_shgc.size() > 0)
		return m_gValue * m_shgc.value(incidenceAngleDeg);
	// linear interpolation in the default table (10 deg steps)
	const int i = static_cast<int>(incidenceAngleDeg / 10);
	// The angle is below 90 here, so i is at most 8 and i + 1 stays inside the table. Example: 65
	// degrees gives i = 6, t = 0.5 and factor 0.76; with m_gValue 0.6 the result is 0.456.
	const double t = (incidenceAngleDeg - DEFAULT_ANGLES[i]) / 10;
	return m_gValue * ((1 - t) * DEFAULT_FACTORS[i] + t * DEFAULT_FACTORS[i + 1]);
}


double WindowType::gValueDiffuse() const {
	// hemispherical mean for isotropic radiation: g_dif = 2 * int_0^pi/2 g(theta) sin(theta) cos(theta) dtheta
	const int N = 90;
	double sum = 0;
	for (int i = 0; i < N; ++i) {
		// Midpoint rule: the samples lie at 0.5, 1.5 ... 89.5 degrees, so the cut-off at 90 is
		// never hit.
		const double thetaDeg = (i + 0.5) * 90.0 / N;
		const double theta = thetaDeg * PI / 180;
		sum += gValue(thetaDeg) * std::sin(theta) * std::cos(theta);
	}
	// PI / 2 / N is the strip width in radians; the leading 2 normalises the weights, so a
	// constant g-value would return itself.
	return 2 * sum * (PI / 2 / N);
}


void WindowType::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement(QStringLiteral("WindowType"));
	writeCommonXML(writer);
	XML::writeDouble(writer, "UValue", m_uValue);
	XML::writeDouble(writer, "GValue", m_gValue);
	XML::writeDouble(writer, "GlassFraction", m_glassFraction);
	// Stored as a number, so reordering the enumerators would change the meaning of saved
	// projects.
	XML::writeInt(writer, "GlazingKind", m_glazingKind);
	XML::writeString(writer, "UserKey", m_userKey);
	XML::writeString(writer, "Producer", m_producer);
	XML::writeString(writer, "DataSource", m_dataSource);
	XML::writeString(writer, "ProductId", m_productId);
	if (m_shgc.size() > 0)
		XML::writeSpline(writer, "ShgcTable", m_shgc);
	writer.writeEndElement();
}


void WindowType::readXML(QXmlStreamReader& reader) {
	const char* const FUNC_ID = "[WindowType::readXML]";
	// Reading goes into a fresh object: elements absent from the XML keep the constructor's
	// defaults, and an exception before the final assignment leaves this object unchanged.
	WindowType w;
	w.readIdAttribute(reader);
	while (reader.readNextStartElement()) {
		if (w.readNameElement(reader))
			continue;
		const QString n = reader.name().toString();
		if (n == QLatin1String("UValue"))				w.m_uValue = XML::readDouble(reader);
		else if (n == QLatin1String("GValue"))			w.m_gValue = XML::readDouble(reader);
		else if (n == QLatin1String("GlassFraction"))	w.m_glassFraction = XML::readDouble(reader);
		else if (n == QLatin1String("GlazingKind"))		w.m_glazingKind = XML::readEnum(reader, GK_Single, GK_Unspecified);
		else if (n == QLatin1String("UserKey"))			w.m_userKey = XML::readString(reader);
		else if (n == QLatin1String("Producer"))		w.m_producer = XML::readString(reader);
		else if (n == QLatin1String("DataSource"))		w.m_dataSource = XML::readString(reader);
		else if (n == QLatin1String("ProductId"))		w.m_productId = XML::readString(reader);
		else if (n == QLatin1String("ShgcTable"))		XML::readSpline(reader, w.m_shgc);
		else XML::skipUnknownElement(reader);
	}
	XML::checkReader(reader, FUNC_ID);
	*this = w;
}


bool WindowType::operator==(const WindowType& o) const {
	return m_id == o.m_id && m_names == o.m_names && m_uValue == o.m_uValue && m_gValue == o.m_gValue
			&& m_glassFraction == o.m_glassFraction && m_glazingKind == o.m_glazingKind
			&& m_userKey == o.m_userKey && m_producer == o.m_producer && m_dataSource == o.m_dataSource
			&& m_productId == o.m_productId && XML::sameSpline(m_shgc, o.m_shgc);
}

} // namespace RZ
