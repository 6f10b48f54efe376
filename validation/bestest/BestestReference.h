// The results of the reference programs for the test cases and the acceptance limits of the standard.
#ifndef BestestReferenceH
#define BestestReferenceH

#include <map>
#include <string>
#include <vector>

/*! One quantity of one case: the values of the reference programs and the acceptance limits (if given). */
struct BestestReferenceValue {
	std::string			m_unit;
	std::vector<double>	m_programs;		///< one value per reference program
	bool				m_hasLimits = false;
	double				m_lower = 0;
	double				m_upper = 0;

	double minimum() const;
	double maximum() const;
};

/*! The table "reference_results.csv": case, quantity, unit, the values of the programs (peaks may carry their time
	in brackets, which is dropped), lower and upper acceptance limit (empty for quantities without limits). Lines
	starting with '#' are comments. */
class BestestReference {
public:
	/*! Reads the table; throws std::runtime_error naming the file and line. */
	explicit BestestReference(const std::string & file);

	/*! The value of case and quantity, or null. */
	const BestestReferenceValue * value(const std::string & caseName, const std::string & quantity) const;

	/*! The cases in the order of their first line in the table. */
	const std::vector<std::string> & cases() const { return m_cases; }

private:
	std::map<std::pair<std::string, std::string>, BestestReferenceValue>	m_values;
	std::vector<std::string>												m_cases;
};

#endif // BestestReferenceH
