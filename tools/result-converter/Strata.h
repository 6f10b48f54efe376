// Strata: writer of the data-output format, the time series of one quantity at one or more
// places of a model, as binary "kqb" or ASCII "kqr" file.
#ifndef StrataH
#define StrataH

#include <cstdint>
#include <ctime>
#include <iosfwd>
#include <string>
#include <vector>

#include "ZUL_Path.h"

/*! Writes one data-output file: a header that says what the values are, then one record per
	time point (the time in TIME_UNIT and m_nValues values).

	Usage: set the header members, call writeHeader() once, then appendData() for every record
	in time order; destroying the object (or clear()) closes the file. Every record is flushed,
	so the file is complete up to the last appended record while the writer is still alive.

	Binary layout (little-endian; a string is an uint32 byte count and the UTF-8 bytes):
	  "KQRB" "RLZ!" version(uint32, major low byte, minor next) 0(uint32)
	  header size(uint32, offset of the first record) nValues(uint32) TYPE(int32)
	  PROJECT_FILE GEO_FILE GEO_FILE_HASH(uint32) CREATED(int64, seconds since 1970 UTC)
	  QUANTITY QUANTITY_KW SPACE_TYPE(int32) TIME_TYPE(int32) VALUE_UNIT TIME_UNIT
	  START_YEAR(int32) index count(uint32) indices(uint32 each)
	  records: time(double) values(nValues doubles) ... until the end of the file.
	The ASCII form holds the same header as "KEY = value" lines and one record per line.
*/
class Strata {
public:
	/*! What the values are (header key TYPE). */
	enum Type {
		T_FIELD,		///< State values ("FIELD").
		T_FLUX,			///< Flux values ("FLUX").
		T_REFERENCE,	///< Reference values ("REFERENCE").
		T_UNDEFINED		///< Not set: the ASCII header refuses it.
	};

	/*! How the values relate to the indexed elements (header key SPACE_TYPE). */
	enum SpaceType {
		ST_SINGLE,		///< One value per index ("SINGLE").
		ST_MEAN,		///< One mean value over all indices ("MEAN").
		ST_INTEGRAL,	///< One integral value over all indices ("INTEGRAL").
		ST_UNDEFINED	///< Written as "UNKNOWN".
	};

	/*! How the values relate to time (header key TIME_TYPE). */
	enum TimeType {
		TT_NONE,		///< Values at the time point ("NONE").
		TT_MEAN,		///< Means over the last interval ("MEAN").
		TT_INTEGRAL,	///< Integrals over the last interval ("INTEGRAL").
		TT_UNDEFINED	///< Written as "UNKNOWN".
	};

	/*! Number notation of the ASCII records. */
	enum FloatFormat {
		FF_NONE,		///< The stream's default (general) notation.
		FF_FIXED,		///< Fixed notation.
		FF_SCIENTIFIC	///< Scientific notation.
	};

	/*! Format version written into every header. */
	static const unsigned int VERSION_MAJOR = 7;
	static const unsigned int VERSION_MINOR = 0;

	Strata();
	~Strata();

	Strata(const Strata &) = delete;
	Strata & operator=(const Strata &) = delete;

	/*! Resets every member to its default and closes the file, if one is open. */
	void clear();

	/*! Checks the file name against the form, (re)creates the file and writes the header.
		Throws ZUL::Exception on every failure; the file then holds what was written so far.
	*/
	void writeHeader();

	/*! Appends one record. t is the time in seconds (converted to m_timeUnit), values points to
		m_nValues doubles. Throws ZUL::Exception when no file is open or the time unit is invalid.
	*/
	void appendData(double t, const double * values);

	/*! Closes the file. Throws ZUL::Exception "Error writing file '%1'." when any write since writeHeader() failed
		(a full disk): appendData() reports no short write, so the caller checks here before it uses the file. */
	void close();

	/*! Header text of a type; throws ZUL::Exception for an undefined type. */
	static std::string type2string(int t);
	/*! Header text of a space type ("UNKNOWN" for anything undefined). */
	static std::string spaceType2string(int t);
	/*! Header text of a time type ("UNKNOWN" for anything undefined). */
	static std::string timeType2string(int t);

	// Header values, set by the caller before writeHeader().

	/*! TYPE, one of Type. */
	int						m_type;
	/*! PROJECT_FILE: the project the values belong to. */
	std::string				m_headerProjectFile;
	/*! GEO_FILE: the geometry file the indices refer to (this system writes none). */
	ZUL::Path				m_geoFile;
	/*! GEO_FILE_HASH: hash of the geometry file. */
	uint32_t				m_geoFileHash;
	/*! QUANTITY: free description of the quantity. */
	std::string				m_quantity;
	/*! QUANTITY_KW: keyword of the quantity. */
	std::string				m_quantityKeyword;
	/*! SPACE_TYPE, one of SpaceType. */
	int						m_spaceType;
	/*! TIME_TYPE, one of TimeType. */
	int						m_timeType;
	/*! VALUE_UNIT: unit name of the values. */
	std::string				m_valueUnit;
	/*! TIME_UNIT: unit name of the record times; must be in the unit table. */
	std::string				m_timeUnit;
	/*! START_YEAR: the year the times count from. */
	int						m_startYear;
	/*! INDICES: the element indices the values belong to. */
	std::vector<uint32_t>	m_indices;

	// Output settings.

	/*! The file to write; must end in ".kqb" (binary) or ".kqr" (ASCII). */
	ZUL::Path				m_filename;
	/*! Binary form when true, ASCII form when false. */
	bool					m_isBinary;
	/*! Notation of the ASCII records, one of FloatFormat; applied when fixed or scientific. */
	int						m_floatFormat;
	/*! Digits of the ASCII records; applied when 0 or more. */
	int						m_precision;

	/*! Values per record, set by writeHeader(): the number of indices for SINGLE, else 1. */
	uint32_t				m_nValues;

	/*! The clock CREATED is taken from (std::time by default); tests set a fixed time. */
	static std::time_t (*m_currentTime)();

private:
	void writeBinaryHeader();
	void writeASCIIHeader();

	/*! The open output file, owned; null while no file is open. */
	std::ofstream			*m_outputStream;
};

#endif // StrataH
