/*	Report frame of the over-temperature verification: degree hours against the limit, hours over thresholds.  */
#ifndef ReportFrameResultsOverTemperatureH
#define ReportFrameResultsOverTemperatureH

#include <vector>

#include <QCoreApplication>

#include "Ornex_ReportFrameBase.h"

namespace Ornex {
	class Table;
	class TextFrame;
}

namespace RZ {
	class WendoraModelInterface;
}

class Report;
class ReportSettings;

/*! The outcome of the summer heat protection verification of the run. In the DIN 4108-2 modes: the usage
	hours, the reference temperature of the summer climate region and the engine's over-temperature degree hours
	against the allowed ones (optionally those above the reference + 2 K and + 4 K); in the user-defined mode
	the degree hours above the room's limit temperature, computed here. Optionally a table of the hours per
	year above the thresholds F, F + 1, ... up to the maximum operative temperature, and the same as a bar
	chart. Every series is read over the common length of the time points and the temperatures.
*/
class ReportFrameResultsOverTemperature : public Ornex::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameResultsOverTemperature)
public:
	ReportFrameResultsOverTemperature(Report* report, QTextDocument* document);
	~ReportFrameResultsOverTemperature() override;

	void update(QPaintDevice* device, double width) override;

	/*! Over-temperature degree hours in Kh: sum over the intervals of (t_j - t_j-1) 24 h/d max(0, mean of the
		interval's temperatures - limit), t in days, over the common length of t and theta. */
	static double degreeHours(const std::vector<double>& t, const std::vector<double>& theta, double limit);
	/*! Number of thresholds first, first + 1, ... up to the maximum: trunc(trunc(maximum) - first) + 1. */
	static int thresholdCount(double first, double maximum);
	/*! Hours over each threshold first + k, k < count: the intervals of the first n values whose mean
		temperature lies above it. */
	static std::vector<double> hoursOver(const std::vector<double>& theta, std::size_t n, double first, int count);
	/*! The label of threshold first + k: without decimals when first is whole, else with one. */
	static QString thresholdLabel(double first, int k);

private:
	/*! The verification table of the DIN 4108-2 or the user-defined mode. */
	void fillResultTable(const RZ::WendoraModelInterface& model, const ReportSettings& settings, double width,
						 std::size_t n);
	/*! The hours over thresholds as a table and, when chosen, as a bar chart. */
	void addHoursOver(QPaintDevice* device, double width, const RZ::WendoraModelInterface& model,
					  const ReportSettings& settings, std::size_t n);
	/*! The hours table as one cell with the text. */
	void setSingleCellHoursTable(const QString& text);

	Ornex::TextFrame*	m_heading;
	Ornex::TextFrame*	m_verificationTitle;
	Ornex::TextFrame*	m_hoursHeading;
	Ornex::TextFrame*	m_valuesHeading;
	Ornex::TextFrame*	m_chartHeading;
	Ornex::Table*		m_resultTable;
	Ornex::Table*		m_hoursTable;
};

#endif // ReportFrameResultsOverTemperatureH
