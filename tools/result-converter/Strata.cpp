/*
 * Writes a header and then time-stamped records to one file, in a binary or a text form chosen by
 * m_isBinary. writeHeader() checks the file name, opens the stream, fixes the number of values per
 * record and hands over to the writer of the chosen form; appendData() then relies on that stream
 * and that number. The stream pointer doubles as the state of the object: null means that no file
 * is open. Stream errors stay set in the stream, so close() can report a write that failed many
 * records earlier.
 */
#include "Strata.h"

#include <cstring>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_FileStreams.h"
#include "ZUL_Unit.h"
#include "ZUL_UnitList.h"

namespace {

// The binary form is little-endian on every platform, so numbers are written byte by byte.

void writeUInt32(std::ostream & out, uint32_t v) {
	// The lowest byte goes first: 0x01020304 is written as 04 03 02 01, whatever the byte order of
	// the machine.
	char bytes[4];
	for (int i = 0; i < 4; ++i)
		bytes[i] = static_cast<char>((v >> (8*i)) & 0xFF);
	out.write(bytes, 4);
}

void writeInt32(std::ostream & out, int32_t v) {
	writeUInt32(out, static_cast<uint32_t>(v));
}

void writeInt64(std::ostream & out, int64_t v) {
	// Shifting the unsigned copy keeps the bit pattern of negative numbers and avoids sign
	// extension.
	const uint64_t u = static_cast<uint64_t>(v);
	char bytes[8];
	for (int i = 0; i < 8; ++i)
		bytes[i] = static_cast<char>((u >> (8*i)) & 0xFF);
	out.write(bytes, 8);
}

void writeDouble(std::ostream & out, double v) {
	static_assert(sizeof(double) == 8, "IEEE double of 8 bytes expected");
	uint64_t u;
	// Copies the bit pattern instead of converting the value; going through writeInt64() gives
	// doubles the same byte order as the integers.
	std::memcpy(&u, &v, 8);
	writeInt64(out, static_cast<int64_t>(u));
}

void writeString(std::ostream & out, const std::string & s) {
	// The count is in bytes and no terminating zero follows; an empty string is just four zero
	// bytes.
	writeUInt32(out, static_cast<uint32_t>(s.size()));
	out.write(s.data(), static_cast<std::streamsize>(s.size()));
}

std::time_t systemTime() {
	return std::time(nullptr);
}

/*! A time as local time in the C library's ctime form, with its closing line feed. */
std::string ctimeText(std::time_t t) {
	char buf[64]; // ctime_r needs 26 characters for four-digit years
	// The fallback still holds the line feed, because the caller adds none after the CREATED
	// value.
	if (ctime_r(&t, buf) == nullptr)
		return "\n";
	return buf;
}

/*! A header key left-aligned in its 14-character field, followed by "= ". */
std::string key(const char * const name) {
	std::stringstream strm;
	// setw pads but never cuts: "TYPE" gets ten blanks before the "= ", and a name longer than 14
	// characters would shift its value.
	strm << std::left << std::setw(14) << name << "= ";
	return strm.str();
}

} // namespace


std::time_t (*Strata::m_currentTime)() = systemTime;


Strata::Strata() :
	m_outputStream(nullptr)
{
	// clear() deletes the stream, so the pointer has to be null before this call.
	clear();
}


Strata::~Strata() {
	// Closes the file without reporting an error; whoever needs to know that the data arrived
	// calls close() first.
	delete m_outputStream;
}


void Strata::close() {
	const char * const FUNC_ID = "[Strata::close]";
	if (m_outputStream == nullptr)
		return;
	m_outputStream->close();
	// Asked after closing, since the last buffered bytes are written then; a failure of an earlier
	// write is still set as well.
	const bool good = !m_outputStream->fail();
	// Released before the exception, so that after a failure the object counts as closed and a
	// second close() does nothing.
	delete m_outputStream;
	m_outputStream = nullptr;
	if (!good)
		throw ZUL::Exception(ZUL::ArgString("Error writing file '%1'.").arg(m_filename.str()), FUNC_ID);
}


void Strata::clear() {
	m_type = T_UNDEFINED;
	m_headerProjectFile.clear();
	m_geoFile = ZUL::Path();
	m_geoFileHash = 0;
	m_quantity.clear();
	m_quantityKeyword.clear();
	m_spaceType = ST_UNDEFINED;
	m_timeType = TT_UNDEFINED;
	m_valueUnit.clear();
	m_timeUnit.clear();
	m_startYear = -10000;
	m_indices.clear();

	m_filename = ZUL::Path();
	m_isBinary = true;
	m_floatFormat = FF_NONE;
	m_precision = -1;
	m_nValues = 0;

	delete m_outputStream;
	m_outputStream = nullptr;
}


void Strata::writeHeader() {
	const char * const FUNC_ID = "[Strata::writeHeader]";

	// Ends an earlier file before the name is checked; even a refused name leaves no old stream
	// that appendData() could go on writing to.
	delete m_outputStream;
	m_outputStream = nullptr;

	if (!m_filename.isValid())
		throw ZUL::Exception("Invalid filename or no filename set.", FUNC_ID);

	// Only "x.kqb" (binary) and "x.kqr" (ASCII) pass; a known extension of the other form (or
	// the old "out") is replaced in the suggestion, any other extension is kept in front.
	std::string expected = m_filename.str();
	const std::string fname = m_filename.filename().str();
	const std::string::size_type dot = fname.rfind('.');
	if (dot != std::string::npos) {
		const std::string ext = fname.substr(dot + 1);
		if (ext == "kqr" || ext == "kqb" || ext == "out")
			expected = m_filename.withoutExtension().str();
	}
	// For the binary form "a.kqr" leads to "a.kqb", "a" to "a.kqb" and "a.txt" to "a.txt.kqb".
	expected += m_isBinary ? ".kqb" : ".kqr";
	if (expected != m_filename.str())
		throw ZUL::Exception(ZUL::ArgString("Invalid filename (extension) of output file '%1', should have been '%2'!\n")
							 .arg(m_filename.str()).arg(expected), FUNC_ID);

	// Binary mode serves the text form too: line feeds stay single bytes on every platform.
	m_outputStream = ZUL::create_ofstream(m_filename, std::ios_base::binary | std::ios_base::trunc);
	if (!m_outputStream->good()) {
		delete m_outputStream;
		m_outputStream = nullptr;
		throw ZUL::Exception(ZUL::ArgString("Couldn't open output file '%1'.").arg(m_filename.str()), FUNC_ID);
	}

	// Fixed here for all records: indices {4, 7, 9} give 3 values with ST_SINGLE but 1 with
	// ST_MEAN. Indices changed later don't alter the record width.
	m_nValues = (m_spaceType == ST_SINGLE) ? static_cast<uint32_t>(m_indices.size()) : 1;

	if (m_isBinary)
		writeBinaryHeader();
	else
		writeASCIIHeader();

	if (!m_outputStream->good())
		throw ZUL::Exception(ZUL::ArgString("Error writing file '%1'.").arg(m_filename.str()), FUNC_ID);
}


void Strata::writeBinaryHeader() {
	std::ostream & out = *m_outputStream;
	out.write("KQRB", 4);
	out.write("RLZ!", 4);
	// Version 7.0 gives the number 7, in the file 07 00 00 00.
	writeUInt32(out, (VERSION_MAJOR & 0xFF) | ((VERSION_MINOR & 0xFF) << 8));
	writeUInt32(out, 0);

	writeUInt32(out, 0); // header size, patched below once known
	writeUInt32(out, m_nValues);
	writeInt32(out, m_type);
	writeString(out, m_headerProjectFile);
	writeString(out, m_geoFile.str());
	writeUInt32(out, m_geoFileHash);
	// The full 64-bit time: a 32-bit time_t runs out in January 2038.
	writeInt64(out, static_cast<int64_t>(m_currentTime()));
	writeString(out, m_quantity);
	writeString(out, m_quantityKeyword);
	writeInt32(out, m_spaceType);
	writeInt32(out, m_timeType);
	writeString(out, m_valueUnit);
	writeString(out, m_timeUnit);
	writeInt32(out, m_startYear);
	writeUInt32(out, static_cast<uint32_t>(m_indices.size()));
	for (uint32_t idx : m_indices)
		writeUInt32(out, idx);

	const std::streampos headerEnd = out.tellp();
	// Four fields of 4 bytes precede the size field, hence offset 16. A field added before it
	// moves this offset.
	out.seekp(16);
	writeUInt32(out, static_cast<uint32_t>(headerEnd));
	// Without going back to the end, the first record would overwrite the header from byte 20 on.
	out.seekp(headerEnd);
	out.flush();
}


void Strata::writeASCIIHeader() {
	std::ostream & out = *m_outputStream;
	std::stringstream version;
	// The zero fill stays set in a stream, so it is used on a separate one; in the output stream
	// it would pad the records with zeros.
	version << ' ' << std::setfill('0') << std::setw(3) << (VERSION_MAJOR % 256) << '.'
			<< std::setw(3) << (VERSION_MINOR % 256);
	out << "KQRA" << "RLZ!" << version.str() << '\n';

	// an undefined type fails here, with only the first line written
	const std::string typeText = type2string(m_type);
	out << key("TYPE") << typeText << '\n';
	out << key("PROJECT_FILE") << m_headerProjectFile << '\n';
	out << key("CREATED") << ctimeText(m_currentTime()); // ctime text ends with its own line feed
	out << key("GEO_FILE") << m_geoFile.str() << '\n';
	out << key("GEO_FILE_HASH") << m_geoFileHash << '\n';
	out << key("QUANTITY") << m_quantity << '\n';
	out << key("QUANTITY_KW") << m_quantityKeyword << '\n';
	out << key("SPACE_TYPE") << spaceType2string(m_spaceType) << '\n';
	out << key("TIME_TYPE") << timeType2string(m_timeType) << '\n';
	out << key("VALUE_UNIT") << m_valueUnit << '\n';
	out << key("TIME_UNIT") << m_timeUnit << '\n';
	out << key("START_YEAR") << m_startYear << '\n';
	out << key("INDICES");
	for (uint32_t idx : m_indices)
		out << idx << ' ';
	out << '\n';
	out << '\n';
	out.flush();

	// Digits count as significant ones in the default notation, but as decimals in fixed and
	// scientific notation.
	if (m_precision >= 0)
		out.precision(m_precision);
	if (m_floatFormat == FF_FIXED)
		out.setf(std::ios_base::fixed, std::ios_base::floatfield);
	else if (m_floatFormat == FF_SCIENTIFIC)
		out.setf(std::ios_base::scientific, std::ios_base::floatfield);
}


void Strata::appendData(double t, const double * values) {
	const char * const FUNC_ID = "[Strata::appendData]";

	if (m_outputStream == nullptr)
		throw ZUL::Exception("File not opened for writing.", FUNC_ID);

	// Converts the local copy of t before anything is written, so a bad unit leaves no partial
	// record. With unit "d", 3600 s become 0.0416667 in the text form.
	try {
		ZUL::UnitList::instance().convert(ZUL::Unit("s"), ZUL::Unit(m_timeUnit), t);
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, "Invalid time unit in Strata container.", FUNC_ID);
	}

	std::ostream & out = *m_outputStream;
	if (m_isBinary) {
		writeDouble(out, t);
		for (uint32_t i = 0; i < m_nValues; ++i)
			writeDouble(out, values[i]);
	}
	else {
		// The widths are minimums: longer numbers are not cut, and the tabs still separate the
		// columns.
		out << std::left << std::setw(12) << t << " \t";
		for (uint32_t i = 0; i < m_nValues; ++i)
			out << std::left << std::setw(15) << values[i] << '\t';
		out << '\n';
	}
	out.flush();
}


std::string Strata::type2string(int t) {
	switch (t) {
		case T_FIELD		: return "FIELD";
		case T_FLUX			: return "FLUX";
		case T_REFERENCE	: return "REFERENCE";
		default				: throw ZUL::Exception("Invalid/undefined type.", "[Strata::type2string]");
	}
}


std::string Strata::spaceType2string(int t) {
	switch (t) {
		case ST_SINGLE		: return "SINGLE";
		case ST_MEAN		: return "MEAN";
		case ST_INTEGRAL	: return "INTEGRAL";
		default				: return "UNKNOWN";
	}
}


std::string Strata::timeType2string(int t) {
	switch (t) {
		case TT_NONE		: return "NONE";
		case TT_MEAN		: return "MEAN";
		case TT_INTEGRAL	: return "INTEGRAL";
		default				: return "UNKNOWN";
	}
}
