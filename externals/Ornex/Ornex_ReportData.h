/*	Data handed to a report: a polymorphic base and a record of two pointers.  */
#ifndef Ornex_ReportDataH
#define Ornex_ReportDataH

namespace Ornex {

/*! Base of the data a report is given; a report casts it to its own kind with dynamic_cast. */
class ReportData {
public:
	virtual ~ReportData() = default;
};

/*! Report data of two objects, e.g. a model and a database. The record refers to them and owns
	neither; the caller keeps both alive while the report uses them.
*/
template <class T1, class T2>
struct ReportData2 : public ReportData {
	ReportData2() = default;
	ReportData2(T1* first, T2* second) : m_1(first), m_2(second) {}

	T1*		m_1 = nullptr;
	T2*		m_2 = nullptr;
};

} // namespace Ornex

#endif // Ornex_ReportDataH
