// The EN 15251 comfort evaluation that the comfort plot shows: the hours plotted and the share of hours that fail
// each category, from the record's counters (Qt Core only).
#ifndef EN15251ComfortH
#define EN15251ComfortH

#include <QVector>

namespace RZ {
class OutputManager;
}

/*! Hours of the scatter and failure shares of the categories I, II and III. */
struct EN15251Comfort {
	/*! Records of at most this many time points are not evaluated. */
	static const size_t MIN_TIME_POINTS = 73;

	bool			m_valid = false;			///< the record was evaluated
	bool			m_allHours = false;			///< every hour counts, not only the occupied ones
	QVector<double>	m_runningMean;				///< x of each plotted hour, C
	QVector<double>	m_operativeTemperature;		///< y of each plotted hour, C
	double			m_failedShare[3] = {0, 0, 0};	///< percent of the hours (of 8760 or of the occupied hours)
	int				m_bestCategory = -1;		///< 0, 1, 2 for I, II, III: the most demanding one met; -1: none
	double			m_occupiedShare = 0;		///< occupied hours in percent of 8760
};

/*! Evaluates a valid record of more than 72 time points; the others give an invalid result. All hours count when
	withoutOccupancy is set or the record has no occupied hours; otherwise only the hours of positive occupancy are
	plotted and the shares relate to the occupied hours. A category is met with at most 5 % failed hours. */
EN15251Comfort evaluateEN15251Comfort(const RZ::OutputManager & outputs, bool withoutOccupancy);

#endif // EN15251ComfortH
