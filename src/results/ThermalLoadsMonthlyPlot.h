// "Monthly Thermal Load" tab: for each month a group of bars, one per heat-flow kind (gains positive, losses
// negative), in kWh or kWh/m2 of floor area; each kind is switched on and off for all months in the legend.
#ifndef ThermalLoadsMonthlyPlotH
#define ThermalLoadsMonthlyPlotH

#include <QVariant>

#include "BarPlot.h"
#include "EnergyBalanceValues.h"

namespace RZ {
class OutputManager;
class WendoraModel;
}

/*! Eleven bar kinds, twelve with the moisture balance (the energy used for dehumidification). The outer-wall bars
	are off at first; the user's choice of each kind is kept over updates and over rebuilds of the bar set. */
class ThermalLoadsMonthlyPlot : public BarPlot {
	Q_OBJECT
public:
	/*! The axis range and the extremes of the months after January. */
	struct Range {
		double	m_lower = 0;		///< smallest value of all months, never above 0
		double	m_upper = 0;		///< largest value of all months, never below 0
		double	m_smallest = 0;		///< smallest value of February .. December, never above 0
		int		m_smallestMonth = 0;
		int		m_smallestBar = 0;
		double	m_largest = 0;		///< largest value of February .. December, never below 0
		int		m_largestMonth = 0;
		int		m_largestBar = 0;
	};

	explicit ThermalLoadsMonthlyPlot(QWidget * parent = nullptr);
	~ThermalLoadsMonthlyPlot() override;

	/*! Axis title and picker unit in kWh, or per m2 when the loads are shown per floor area (the setting alone
		decides). */
	void updateAxisTitle();
	/*! The bar titles and column symbols of 11 bar kinds, or of 12 with the moisture balance; each kind drawn and
		its legend entry checked as the user chose. */
	void setupBars(bool withMoisture) override;
	/*! The column symbol of a bar kind (an invalid colour for unknown kinds). */
	static QwtColumnSymbol * columnSymbol(int kind);
	/*! Shows the months of a valid record, hides the chart otherwise. The y axis covers every value with 2 %
		room, at least -0.5 .. 0.5. */
	void updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs);

	/*! Whether the bars of a kind are drawn. */
	bool isBarShown(int kind) const;
	/*! The range of the last valid update. */
	const Range & lastRange() const { return m_range; }

	/*! What each bar sums, with or without the dehumidification bar. */
	static QVector<EnergySource> barSources(bool withMoisture);
	/*! The twelve months of the record (bar set by the room's moisture balance). */
	static QVector<QVector<double> > barValues(const RZ::WendoraModel & model, const RZ::OutputManager & outputs,
											   bool perFloorArea);
	/*! The range of the months; of equal extremes the first one counts. */
	static Range monthRange(const QVector<QVector<double> > & months);

public slots:
	/*! Shows (on) or hides the bars of kind index in every month; itemInfo is not used. */
	void onLegendChecked(const QVariant & itemInfo, bool on, int index);

private:
	/*! The column symbol of a kind, drawn or drawing nothing. */
	void setBarShown(int kind, bool shown);

	/*! The user's choice per bar kind. */
	QVector<bool>	m_barShown;
	Range			m_range;
};

#endif // ThermalLoadsMonthlyPlotH
