/*
 * Describes the fixed shading of one window, by an overhang and two side fins or by a file of
 * hourly values, and gives the shading factor for a point in time. Geometry comes from a room
 * construction or from XML, file values from readShadingFile. zF takes a complete set of
 * m_hourlyFactors first, then the file's values, and otherwise 1. XML holds the name of the
 * shading file but not its values, so readShadingFile has to follow readXML before zF can use
 * them.
 */
#include "RZ_StructuralShading.h"

#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "ZUL_Exception.h"

#include "RZ_Constants.h"
#include "RZ_RoomConstruction.h"
#include "RZ_XMLUtils.h"

namespace RZ {

// The plates start switched off; their dimensions are starting values that hasShadingDevice
// ignores until a flag is set.
StructuralShading::StructuralShading() :
	m_windowArea(0),
	m_windowHeight(0),
	m_orientation(180),
	m_hasOverhang(false),
	m_overhangWidth(1),
	m_overhangLength(4),
	m_overhangOffset(0),
	m_overhangDistance(1),
	m_hasFinA(false),
	m_finAWidth(1),
	m_finAHeight(4),
	m_finAOffset(0),
	m_finADistance(1),
	m_hasFinB(false),
	m_finBWidth(1),
	m_finBHeight(4),
	m_finBOffset(0),
	m_finBDistance(1),
	m_inclination(90)
{
}


// Takes over the window's area and position from the construction and keeps the plates and the
// shading file. With m_hourlyFactors cleared, zF falls back to the file's values, or to 1, until
// new factors are set.
void StructuralShading::initShadingDevice(const RoomConstruction& c) {
	m_windowArea = c.m_windowArea;
	m_orientation = c.m_orientation;
	m_inclination = c.m_inclination;
	// without a window area no height can be kept (the dialog then proposes its default)
	if (m_windowArea <= 0)
		m_windowHeight = 0;
	// precomputed factors belong to the old geometry
	m_hourlyFactors.clear();
}


double StructuralShading::zF(double t) const {
	// Both operands are members of the same type, so the reference binds to one of them and no
	// year of values is copied per call. A partly filled m_hourlyFactors counts as absent, which
	// also keeps the index below within the vector.
	const std::vector<double>& values = m_hourlyFactors.size() == HOURS_PER_YEAR ? m_hourlyFactors : m_shadingValues;
	if (values.size() != HOURS_PER_YEAR)
		return 1;
	// hourly factors hold for the hour that starts at their time stamp; the year repeats
	return values[hourOfYear(t)];
}


bool StructuralShading::hasShadingDevice() const {
	return m_hasOverhang || m_hasFinA || m_hasFinB;
}


// Tells whether a source of shading is given, not whether its values are loaded: with a file name
// set but the file not yet read, this is true while zF may still return 1.
bool StructuralShading::hasValues() const {
	return !m_shadingFile.trimmed().isEmpty() || hasShadingDevice();
}


// Accepts one column of 8760 values in the order of the hours, or two columns of hour and value in
// any order. The member is replaced after the whole file has passed the checks, so an exception
// leaves the earlier values in place; a blank file name clears them.
void StructuralShading::readShadingFile(const QString& baseDir) {
	const char* const FUNC_ID = "[StructuralShading::readShadingFile]";
	QString fname = m_shadingFile.trimmed();
	if (fname.isEmpty()) {
		m_shadingValues.clear();
		return;
	}
	// With an empty baseDir a relative name is resolved against the working directory of the
	// process.
	if (QFileInfo(fname).isRelative() && !baseDir.isEmpty())
		fname = QDir(baseDir).absoluteFilePath(fname);
	QFile f(fname);
	// a regular file only: a FIFO would block the opening, a device never end
	if (!QFileInfo(fname).isFile() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
		throw ZUL::Exception(QStringLiteral("Cannot open shading file '%1'.").arg(fname).toStdString(), FUNC_ID);

	QTextStream in(&f);
	std::vector<double> values;							// one-column form
	// -1 can serve as the mark because accepted values lie within 0..1.
	std::vector<double> hourly(HOURS_PER_YEAR, -1);		// two-column form, -1 = no value yet
	int columns = 0;
	bool captionAllowed = true;
	int lineNo = 0;
	// The comma separates columns, so numbers need a decimal point: "12;0,5" splits into 12, 0 and
	// 5 and is refused as malformed.
	const QRegularExpression sep(QStringLiteral("[\\s,;]+"));
	while (!in.atEnd()) {
		const QString line = in.readLine().trimmed();
		++lineNo;
		if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
			continue;
		const QStringList tokens = line.split(sep, Qt::SkipEmptyParts);
		// a line of separators only (an empty spreadsheet row) holds no value
		if (tokens.isEmpty())
			continue;
		bool ok = false;
		// ok is judged further down, since a failure here may still be a caption.
		const double first = tokens[0].toDouble(&ok);
		// a caption line such as "Time [h]  zF [-]" may precede the values
		if (!ok && captionAllowed) {
			captionAllowed = false;
			continue;
		}
		// The first line with content uses up the chance of a caption, so text further down is an
		// error and not skipped.
		captionAllowed = false;
		// The first data line fixes the form of the file. Three or more columns are stored here as
		// well and refused by the check below.
		if (columns == 0)
			columns = tokens.size();
		bool ok2 = true;
		// When the token count does not match, v is just a placeholder, as the next check throws
		// before it is used.
		const double v = (columns == 2 && tokens.size() == 2) ? tokens[1].toDouble(&ok2) : first;
		if (!ok || !ok2 || tokens.size() != columns || columns > 2)
			throw ZUL::Exception(QStringLiteral("Malformed line %1 in shading file '%2': '%3'.")
								 .arg(lineNo).arg(fname, line).toStdString(), FUNC_ID);
		if (!(v >= 0 && v <= 1))
			throw ZUL::Exception(QStringLiteral("Shading value %1 outside 0..1 in line %2 of shading file '%3'.")
								 .arg(v).arg(lineNo).arg(fname).toStdString(), FUNC_ID);
		if (columns == 1) {
			values.push_back(v);
			continue;
		}
		// the range check comes before the rounding: no integer holds "nan", "inf" or 1e300
		const bool inRange = first > -0.5 && first < HOURS_PER_YEAR - 0.5;
		// Hours may carry a small rounding error: 11.9999999 becomes hour 12, while 8759.4 passes
		// the range check, rounds to 8759 and is refused for the difference of 0.4.
		const int h = inRange ? static_cast<int>(std::lround(first)) : -1;
		if (!inRange || std::fabs(first - h) > 1e-6)
			throw ZUL::Exception(QStringLiteral("Invalid hour %1 in line %2 of shading file '%3' (expected 0..8759).")
								 .arg(first).arg(lineNo).arg(fname).toStdString(), FUNC_ID);
		// An hour given twice keeps its last value; hours left out still hold -1 and are found
		// after the loop.
		hourly[static_cast<size_t>(h)] = v;
	}
	if (columns == 0)
		throw ZUL::Exception(QStringLiteral("Shading file '%1' holds no values.").arg(fname).toStdString(), FUNC_ID);
	if (columns == 1) {
		if (values.size() != HOURS_PER_YEAR)
			throw ZUL::Exception(QStringLiteral("Shading file '%1' holds %2 values, expected %3.")
								 .arg(fname).arg(values.size()).arg(HOURS_PER_YEAR).toStdString(), FUNC_ID);
		// The swap hands the new values over without a copy; the old ones go with the local
		// vector.
		m_shadingValues.swap(values);
		return;
	}
	for (unsigned int h = 0; h < HOURS_PER_YEAR; ++h)
		if (hourly[h] < 0)
			throw ZUL::Exception(QStringLiteral("Shading file '%1' has no value for hour %2.")
								 .arg(fname).arg(h).toStdString(), FUNC_ID);
	m_shadingValues.swap(hourly);
}


// m_shadingValues and m_hourlyFactors are left out: the first can be read again from the file, the
// second depends on the geometry.
void StructuralShading::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement(QStringLiteral("StructuralShading"));
	XML::writeDouble(writer, "WindowArea", m_windowArea);
	XML::writeDouble(writer, "WindowHeight", m_windowHeight);
	XML::writeDouble(writer, "Orientation", m_orientation);
	XML::writeBool(writer, "HasOverhang", m_hasOverhang);
	XML::writeDouble(writer, "OverhangWidth", m_overhangWidth);
	XML::writeDouble(writer, "OverhangLength", m_overhangLength);
	XML::writeDouble(writer, "OverhangOffset", m_overhangOffset);
	XML::writeDouble(writer, "OverhangDistance", m_overhangDistance);
	XML::writeBool(writer, "HasFinA", m_hasFinA);
	XML::writeDouble(writer, "FinAWidth", m_finAWidth);
	XML::writeDouble(writer, "FinAHeight", m_finAHeight);
	XML::writeDouble(writer, "FinAOffset", m_finAOffset);
	XML::writeDouble(writer, "FinADistance", m_finADistance);
	XML::writeBool(writer, "HasFinB", m_hasFinB);
	XML::writeDouble(writer, "FinBWidth", m_finBWidth);
	XML::writeDouble(writer, "FinBHeight", m_finBHeight);
	XML::writeDouble(writer, "FinBOffset", m_finBOffset);
	XML::writeDouble(writer, "FinBDistance", m_finBDistance);
	XML::writeString(writer, "ShadingFile", m_shadingFile);
	XML::writeDouble(writer, "Inclination", m_inclination);
	writer.writeEndElement();
}


// Elements are matched by name, so their order is free and absent ones keep the constructor's
// defaults. Each branch has to consume its element to the closing tag, or the loop would lose its
// place.
void StructuralShading::readXML(QXmlStreamReader& reader) {
	StructuralShading s;
	while (reader.readNextStartElement()) {
		const QString n = reader.name().toString();
		if (n == QLatin1String("WindowArea"))				s.m_windowArea = XML::readDouble(reader);
		else if (n == QLatin1String("WindowHeight"))		s.m_windowHeight = XML::readDouble(reader);
		else if (n == QLatin1String("Orientation"))			s.m_orientation = XML::readDouble(reader);
		else if (n == QLatin1String("HasOverhang"))			s.m_hasOverhang = XML::readBool(reader);
		else if (n == QLatin1String("OverhangWidth"))		s.m_overhangWidth = XML::readDouble(reader);
		else if (n == QLatin1String("OverhangLength"))		s.m_overhangLength = XML::readDouble(reader);
		else if (n == QLatin1String("OverhangOffset"))		s.m_overhangOffset = XML::readDouble(reader);
		else if (n == QLatin1String("OverhangDistance"))	s.m_overhangDistance = XML::readDouble(reader);
		else if (n == QLatin1String("HasFinA"))				s.m_hasFinA = XML::readBool(reader);
		else if (n == QLatin1String("FinAWidth"))			s.m_finAWidth = XML::readDouble(reader);
		else if (n == QLatin1String("FinAHeight"))			s.m_finAHeight = XML::readDouble(reader);
		else if (n == QLatin1String("FinAOffset"))			s.m_finAOffset = XML::readDouble(reader);
		else if (n == QLatin1String("FinADistance"))		s.m_finADistance = XML::readDouble(reader);
		else if (n == QLatin1String("HasFinB"))				s.m_hasFinB = XML::readBool(reader);
		else if (n == QLatin1String("FinBWidth"))			s.m_finBWidth = XML::readDouble(reader);
		else if (n == QLatin1String("FinBHeight"))			s.m_finBHeight = XML::readDouble(reader);
		else if (n == QLatin1String("FinBOffset"))			s.m_finBOffset = XML::readDouble(reader);
		else if (n == QLatin1String("FinBDistance"))		s.m_finBDistance = XML::readDouble(reader);
		else if (n == QLatin1String("ShadingFile"))			s.m_shadingFile = XML::readString(reader);
		else if (n == QLatin1String("Inclination"))			s.m_inclination = XML::readDouble(reader);
		else XML::skipUnknownElement(reader);
	}
	// Has to precede the assignment: the loop ends on a reader error just as it does at the
	// closing tag, and a half-read record must not replace this one.
	XML::checkReader(reader, "[StructuralShading::readXML]");
	*this = s;
}


// Compares the members that writeXML stores. Loaded file values and hourly factors do not count,
// so reading the shading file does not make two records differ.
bool StructuralShading::operator==(const StructuralShading& o) const {
	return m_windowArea == o.m_windowArea && m_windowHeight == o.m_windowHeight && m_orientation == o.m_orientation
			&& m_hasOverhang == o.m_hasOverhang && m_overhangWidth == o.m_overhangWidth
			&& m_overhangLength == o.m_overhangLength && m_overhangOffset == o.m_overhangOffset
			&& m_overhangDistance == o.m_overhangDistance
			&& m_hasFinA == o.m_hasFinA && m_finAWidth == o.m_finAWidth && m_finAHeight == o.m_finAHeight
			&& m_finAOffset == o.m_finAOffset && m_finADistance == o.m_finADistance
			&& m_hasFinB == o.m_hasFinB && m_finBWidth == o.m_finBWidth && m_finBHeight == o.m_finBHeight
			&& m_finBOffset == o.m_finBOffset && m_finBDistance == o.m_finBDistance
			&& m_shadingFile == o.m_shadingFile && m_inclination == o.m_inclination;
}

} // namespace RZ
