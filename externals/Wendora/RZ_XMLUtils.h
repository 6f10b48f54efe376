/*	Small helpers for writing and reading the engine's XML files (project and databases).  */
#ifndef RZ_XMLUtilsH
#define RZ_XMLUtilsH

#include <string>
#include <vector>

#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace ZUL {
	class LinearSpline;
}

namespace RZ {
namespace XML {

/*! Writes <name>value</name>; doubles in the shortest text that reads back to the same value. */
void writeDouble(QXmlStreamWriter& writer, const char* name, double value);
void writeInt(QXmlStreamWriter& writer, const char* name, int value);
void writeUInt(QXmlStreamWriter& writer, const char* name, unsigned int value);
void writeBool(QXmlStreamWriter& writer, const char* name, bool value);
void writeString(QXmlStreamWriter& writer, const char* name, const QString& value);
/*! Writes the values separated by blanks (an empty vector gives an empty element). */
void writeVector(QXmlStreamWriter& writer, const char* name, const std::vector<double>& values);

/*! Writes a table as <name><X>..</X><Y>..</Y></name>. */
void writeSpline(QXmlStreamWriter& writer, const char* name, const ZUL::LinearSpline& spline);
/*! Reads a table written by writeSpline; throws on unequal or unsorted tables. */
void readSpline(QXmlStreamReader& reader, ZUL::LinearSpline& spline);
/*! True when both tables hold the same points. */
bool sameSpline(const ZUL::LinearSpline& a, const ZUL::LinearSpline& b);

/*! The text without characters that XML 1.0 cannot hold (control characters other than tab and
	line breaks, lone surrogates, U+FFFE/U+FFFF); such characters would make the writer fail.
*/
QString xmlSafe(const QString& text);
/*! Writes character data through xmlSafe(). */
void writeCharacters(QXmlStreamWriter& writer, const QString& text);

/*! Text of a double as written by the writers. */
QString doubleToString(double value);

/*! Readers of the current element's text; the reader ends on the element's end tag.
	Malformed contents throw ZUL::Exception naming the element and line.
*/
double readDouble(QXmlStreamReader& reader);
int readInt(QXmlStreamReader& reader);
unsigned int readUInt(QXmlStreamReader& reader);
/*! Reads an int and checks minValue <= value <= maxValue (an enum value). */
int readEnum(QXmlStreamReader& reader, int minValue, int maxValue);
/*! Accepts "1", "0", "true", "false". */
bool readBool(QXmlStreamReader& reader);
QString readString(QXmlStreamReader& reader);
/*! Blank-separated doubles; expectedSize > 0 additionally requires that count. */
std::vector<double> readVector(QXmlStreamReader& reader, unsigned int expectedSize = 0);

/*! Parses a double attribute/text; throws naming the element and line when malformed. */
double toDouble(QXmlStreamReader& reader, const QString& text);

/*! Skips an unknown element (with its children) and writes a warning naming it and its line. */
void skipUnknownElement(QXmlStreamReader& reader);

/*! Throws ZUL::Exception when the reader reports an XML error (malformed or truncated file). */
void checkReader(QXmlStreamReader& reader, const char* const funcID);

/*! Throws ZUL::Exception with the message, extended by the current element name and line. */
[[noreturn]] void throwError(QXmlStreamReader& reader, const QString& message, const char* const funcID);

/*! Text "element 'name' at line N" of the reader's current position. */
QString position(QXmlStreamReader& reader);

} // namespace XML
} // namespace RZ

#endif // RZ_XMLUtilsH
