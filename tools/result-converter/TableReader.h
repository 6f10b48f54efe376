// TableReader: reads one tab-separated result table (a caption line, then rows of numbers).
#ifndef TableReaderH
#define TableReaderH

#include <string>
#include <vector>

/*! The contents of one result table as the engine writes it into a run's "results" folder:
	a caption line of tab-separated column captions ("name [unit]"), then one line of numbers
	per time point, time in days in column 0.
*/
class TableReader {
public:
	/*! Reads the table from a file (UTF-8 name). Every line after the captions must hold at
		least one number per caption; further numbers on a line are ignored.
		Throws ZUL::Exception for a file that cannot be opened and for a missing or bad number.
	*/
	void read(const std::string & fname);

	/*! The column captions of the first line. */
	std::vector<std::string>			m_captions;
	/*! The data rows, each with exactly m_nColumns values. */
	std::vector<std::vector<double> >	m_rows;
	/*! Number of captions. */
	unsigned int						m_nColumns = 0;
	/*! Number of data lines read. */
	unsigned int						m_nRows = 0;
};

#endif // TableReaderH
