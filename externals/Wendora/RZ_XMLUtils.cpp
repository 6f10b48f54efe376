/*
 * Turns C++ values into the text of XML elements and back, on top of Qt's stream writer and
 * reader. The write functions format a value and emit one element, with strings passing through
 * xmlSafe() first. The element readers expect the stream on a start tag, note its name and line,
 * take the text through elementText() and parse it, throwing ZUL::Exception with that position on
 * bad content. parseDouble() accepts the spellings of doubleToString(), so NaN and infinities
 * survive a round trip too. No state is kept here; all progress lives in the reader or writer
 * passed in.
 */
#include "RZ_XMLUtils.h"

#include <cmath>
#include <limits>

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "ZUL_Exception.h"
#include "ZUL_LinearSpline.h"
#include "ZUL_MessageHandler.h"

namespace RZ {
namespace XML {

// NaN and the infinities are handled first and get fixed texts, because parseDouble() compares
// against exactly these spellings. A finite value such as 0.1 is written as "0.1", not as
// 0.10000000000000001.
QString doubleToString(double value) {
	if (std::isnan(value))
		return QStringLiteral("nan");
	if (std::isinf(value))
		return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
	// shortest representation that reads back to exactly the same double
	return QString::number(value, 'g', QLocale::FloatingPointShortest);
}


void writeDouble(QXmlStreamWriter& writer, const char* name, double value) {
	writer.writeTextElement(QLatin1String(name), doubleToString(value));
}


void writeInt(QXmlStreamWriter& writer, const char* name, int value) {
	writer.writeTextElement(QLatin1String(name), QString::number(value));
}


void writeUInt(QXmlStreamWriter& writer, const char* name, unsigned int value) {
	writer.writeTextElement(QLatin1String(name), QString::number(value));
}


void writeBool(QXmlStreamWriter& writer, const char* name, bool value) {
	writer.writeTextElement(QLatin1String(name), value ? QStringLiteral("1") : QStringLiteral("0"));
}


QString xmlSafe(const QString& text) {
	QString out;
	out.reserve(text.size());
	for (int i = 0; i < text.size(); ++i) {
		const QChar c = text[i];
		const ushort u = c.unicode();
		// A proper surrogate pair encodes one character above U+FFFF. Both halves are copied
		// together and ++i steps over the low half, which would otherwise be judged alone in the
		// next pass and dropped.
		if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
			out += c;
			out += text[++i];
			continue;
		}
		// This has to stand before the range test below: surrogates (0xD800..0xDFFF) lie inside
		// 0x20..0xFFFD and would pass it.
		if (c.isSurrogate())
			continue;
		if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xFFFD))
			out += c;
	}
	return out;
}


void writeCharacters(QXmlStreamWriter& writer, const QString& text) {
	writer.writeCharacters(xmlSafe(text));
}


void writeString(QXmlStreamWriter& writer, const char* name, const QString& value) {
	writer.writeTextElement(QLatin1String(name), xmlSafe(value));
}


// The values 1 and 0.5 become the text "1 0.5", which readVector() splits again at the blanks.
void writeVector(QXmlStreamWriter& writer, const char* name, const std::vector<double>& values) {
	QStringList texts;
	texts.reserve(static_cast<int>(values.size()));
	for (double v : values)
		texts.append(doubleToString(v));
	writer.writeTextElement(QLatin1String(name), texts.join(QLatin1Char(' ')));
}


QString position(QXmlStreamReader& reader) {
	return QStringLiteral("element '%1' at line %2").arg(reader.name().toString()).arg(reader.lineNumber());
}


void throwError(QXmlStreamReader& reader, const QString& message, const char* const funcID) {
	// The two-argument arg() fills both places in one go, so a "%2" that happens to occur in
	// message is not taken for a placeholder.
	throw ZUL::Exception(QStringLiteral("%1 (%2).").arg(message, position(reader)).toStdString(), funcID);
}


// readNextStartElement() returns false both at the parent's end tag and on an XML error. A read
// loop therefore needs this call after it, or a truncated file would look like a complete element.
void checkReader(QXmlStreamReader& reader, const char* const funcID) {
	if (reader.hasError())
		throw ZUL::Exception(QStringLiteral("Malformed XML at line %1, column %2: %3")
							 .arg(reader.lineNumber()).arg(reader.columnNumber())
							 .arg(reader.errorString()).toStdString(), funcID);
}


/*! Element text; nested elements inside a value element are an error. */
static QString elementText(QXmlStreamReader& reader, const char* const funcID) {
	// Name and line are taken before reading, since readElementText() moves the reader on to the
	// end tag, which may stand on a later line.
	const QString name = reader.name().toString();
	const qint64 line = reader.lineNumber();
	QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
	if (reader.hasError())
		throw ZUL::Exception(QStringLiteral("Malformed content of element '%1' at line %2: %3")
							 .arg(name).arg(line).arg(reader.errorString()).toStdString(), funcID);
	return text;
}


/*! Number parser that accepts the writer's texts (including nan/inf) and nothing else. */
static bool parseDouble(const QString& text, double& value) {
	const QString t = text.trimmed();
	// "1.#QNAN" is the text that older Windows C runtimes print for a quiet NaN.
	if (t.compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1.#QNAN")) {
		value = std::numeric_limits<double>::quiet_NaN();
		return true;
	}
	if (t == QLatin1String("inf")) {
		value = std::numeric_limits<double>::infinity();
		return true;
	}
	if (t == QLatin1String("-inf")) {
		value = -std::numeric_limits<double>::infinity();
		return true;
	}
	bool ok = false;
	// The C locale fixes the decimal point, so a file reads the same whatever the user's regional
	// settings are.
	value = QLocale::c().toDouble(t, &ok);
	return ok;
}


// For text already at hand, such as an attribute. Nothing is consumed, so the reader still stands
// where the text came from and throwError() can report that position.
double toDouble(QXmlStreamReader& reader, const QString& text) {
	const char* const FUNC_ID = "[XML::toDouble]";
	double v;
	if (!parseDouble(text, v))
		throwError(reader, QStringLiteral("Malformed number '%1'").arg(text), FUNC_ID);
	return v;
}


/*! Reads the element's text and converts it with parse; a text parse refuses throws
	"<malformed> (element 'name' at line N)." with %1 of malformed the trimmed text.
*/
template <class T, class Parse>
static T readValue(QXmlStreamReader& reader, const char* const funcID, const char* malformed, Parse parse) {
	const QString name = reader.name().toString();
	const qint64 line = reader.lineNumber();
	// Surrounding blanks and line breaks do not count for numbers and flags; readString() calls
	// elementText() directly and keeps them.
	const QString text = elementText(reader, funcID).trimmed();
	T v;
	if (!parse(text, v))
		throw ZUL::Exception(QStringLiteral("%1 (element '%2' at line %3).")
							 .arg(QString::fromLatin1(malformed).arg(text), name).arg(line).toStdString(), funcID);
	return v;
}


double readDouble(QXmlStreamReader& reader) {
	return readValue<double>(reader, "[XML::readDouble]", "Malformed number '%1'", parseDouble);
}


int readInt(QXmlStreamReader& reader) {
	return readValue<int>(reader, "[XML::readInt]", "Malformed integer '%1'", [](const QString& t, int& v) {
		bool ok = false;
		// toInt() clears ok for text outside the int range as well, so "3000000000" is refused
		// instead of wrapping round; "1.0" is refused too.
		v = t.toInt(&ok);
		return ok;
	});
}


unsigned int readUInt(QXmlStreamReader& reader) {
	return readValue<unsigned int>(reader, "[XML::readUInt]", "Malformed unsigned integer '%1'",
								   [](const QString& t, unsigned int& v) {
		bool ok = false;
		v = t.toUInt(&ok);
		return ok;
	});
}


int readEnum(QXmlStreamReader& reader, int minValue, int maxValue) {
	const char* const FUNC_ID = "[XML::readEnum]";
	// readInt() consumes the element, so its name and line are kept here for the range message.
	// With limits 0..5 a 6 is refused here, while "abc" already fails in readInt().
	const QString name = reader.name().toString();
	const qint64 line = reader.lineNumber();
	int v = readInt(reader);
	if (v < minValue || v > maxValue)
		throw ZUL::Exception(QStringLiteral("Unknown value %1 (expected %2..%3) (element '%4' at line %5).")
							 .arg(v).arg(minValue).arg(maxValue).arg(name).arg(line).toStdString(), FUNC_ID);
	return v;
}


bool readBool(QXmlStreamReader& reader) {
	return readValue<bool>(reader, "[XML::readBool]", "Malformed flag '%1', expected 0 or 1", [](const QString& t, bool& v) {
		// The flag goes out through v, while the return value tells whether the text was
		// understood: "0" gives v = false but returns true, "yes" gives false for both and makes
		// readValue() throw. The comparison is case-sensitive.
		v = t == QLatin1String("1") || t == QLatin1String("true");
		return v || t == QLatin1String("0") || t == QLatin1String("false");
	});
}


QString readString(QXmlStreamReader& reader) {
	return elementText(reader, "[XML::readString]");
}


std::vector<double> readVector(QXmlStreamReader& reader, unsigned int expectedSize) {
	const char* const FUNC_ID = "[XML::readVector]";
	const QString name = reader.name().toString();
	const qint64 line = reader.lineNumber();
	const QString text = elementText(reader, FUNC_ID);
	// Any run of white space separates values, line breaks included, and empty pieces are dropped;
	// an empty element thus gives an empty vector.
	const QStringList tokens = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
	std::vector<double> values;
	values.reserve(static_cast<size_t>(tokens.size()));
	for (const QString& t : tokens) {
		double v;
		if (!parseDouble(t, v))
			throw ZUL::Exception(QStringLiteral("Malformed number '%1' (element '%2' at line %3).")
								 .arg(t, name).arg(line).toStdString(), FUNC_ID);
		values.push_back(v);
	}
	if (expectedSize > 0 && values.size() != expectedSize)
		throw ZUL::Exception(QStringLiteral("Expected %1 values, found %2 (element '%3' at line %4).")
							 .arg(expectedSize).arg(values.size()).arg(name).arg(line).toStdString(), FUNC_ID);
	return values;
}


void writeSpline(QXmlStreamWriter& writer, const char* name, const ZUL::LinearSpline& spline) {
	writer.writeStartElement(QLatin1String(name));
	writeVector(writer, "X", spline.m_x);
	writeVector(writer, "Y", spline.m_y);
	writer.writeEndElement();
}


void readSpline(QXmlStreamReader& reader, ZUL::LinearSpline& spline) {
	const char* const FUNC_ID = "[XML::readSpline]";
	const qint64 line = reader.lineNumber();
	const QString name = reader.name().toString();
	std::vector<double> x, y;
	// X and Y may come in either order, and a repeated one replaces the earlier. Each branch must
	// consume its child up to the end tag, or the loop would go on inside that child.
	while (reader.readNextStartElement()) {
		if (reader.name() == QLatin1String("X"))		x = readVector(reader);
		else if (reader.name() == QLatin1String("Y"))	y = readVector(reader);
		else skipUnknownElement(reader);
	}
	checkReader(reader, FUNC_ID);
	// An empty table is valid and is what writeSpline() makes of a default spline, so it bypasses
	// setValues(). If just one of the columns is empty, setValues() has to judge it.
	if (x.empty() && y.empty()) {
		spline = ZUL::LinearSpline();
		return;
	}
	try {
		spline.setValues(x, y);
	}
	catch (ZUL::Exception& ex) {
		throw ZUL::Exception(ex, QStringLiteral("Invalid table (element '%1' at line %2).")
							 .arg(name).arg(line).toStdString(), FUNC_ID);
	}
}


// Exact comparison without tolerance. Order counts, and a table holding NaN differs even from its
// own copy.
bool sameSpline(const ZUL::LinearSpline& a, const ZUL::LinearSpline& b) {
	return a.m_x == b.m_x && a.m_y == b.m_y;
}


void skipUnknownElement(QXmlStreamReader& reader) {
	// The message comes before the skip, because afterwards the reader stands on the end tag and
	// would give that line.
	ZUL::sendMessage(QStringLiteral("Unknown element '%1' at line %2 skipped.").arg(reader.name().toString())
					 .arg(reader.lineNumber()).toStdString(), ZUL::Warning, "[XML::skipUnknownElement]", 1);
	reader.skipCurrentElement();
}

} // namespace XML
} // namespace RZ
