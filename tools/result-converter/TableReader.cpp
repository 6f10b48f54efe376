#include "TableReader.h"

#include <fstream>
#include <sstream>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_FileStreams.h"
#include "ZUL_Path.h"
#include "ZUL_StringUtils.h"

void TableReader::read(const std::string & fname) {
	const char * const FUNC_ID = "[TableReader::read]";
	m_captions.clear();
	m_rows.clear();
	m_nColumns = 0;
	m_nRows = 0;
	try {
		std::ifstream in;
		// a directory opens as a stream that reads nothing: it would pass as an empty table
		if (!ZUL::Path(fname).isFile() || !ZUL::open_ifstream(in, ZUL::Path(fname), std::ios_base::in))
			throw ZUL::Exception("File doesn't exist or cannot open/access file.", FUNC_ID);

		std::string line;
		std::getline(in, line);
		// captions are taken as they are: split at tabs, empty pieces dropped, nothing trimmed
		ZUL::explodeQuoted(line, m_captions, "\t", 0);
		m_nColumns = static_cast<unsigned int>(m_captions.size());

		std::vector<double> row(m_nColumns);
		while (std::getline(in, line)) {
			++m_nRows;
			std::stringstream strm(line);
			for (unsigned int i = 0; i < m_nColumns; ++i) {
				if (!(strm >> row[i]))
					throw ZUL::Exception(ZUL::ArgString("Error reading value in columnr %1 in line #%2.")
										 .arg(i).arg(m_nRows + 1), FUNC_ID);
			}
			m_rows.push_back(row);
		}
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, ZUL::ArgString("Error reading file '%1'.").arg(fname).str(), FUNC_ID);
	}
}
