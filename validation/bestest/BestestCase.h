// One annual run of a test case project and the quantities the standard compares.
#ifndef BestestCaseH
#define BestestCaseH

#include <QString>

namespace RZ {
class Database;
}

/*! Results of a test case, in the units of the reference table. */
struct BestestResults {
	double	m_heating = 0;		///< MWh, annual
	double	m_cooling = 0;		///< MWh, annual sensible cooling (positive)
	double	m_peakHeating = 0;	///< kW, largest hourly mean
	double	m_peakCooling = 0;	///< kW, largest hourly mean (positive)
	double	m_maxAir = 0;		///< C, largest hourly mean air temperature
	double	m_minAir = 0;		///< C, smallest
	double	m_meanAir = 0;		///< C, annual mean
	unsigned long	m_steps = 0;
	unsigned long	m_rhs = 0;
};

/*! Reads the project, loads its climate (the standard climate database beside the built-in database, or the
	project's folder), runs it through the solver framework and evaluates the recorded year. The hourly means of
	the air temperature are the means of the values at the start and the end of each hour.
	Throws ZUL::Exception. */
BestestResults runBestestCase(const QString & projectFile, RZ::Database & db, const QString & climateDir);

#endif // BestestCaseH
