// Left plot of the "Annual Results" tab: where the room's heat came from and where it went over the simulated year,
// as the two stacked columns "Gains" and "Losses" of every heat-flow kind, in kWh or kWh/m2 of floor area.
#ifndef ThermalLoadsAnnualPlotH
#define ThermalLoadsAnnualPlotH

#include "BarPlot.h"
#include "EnergyBalanceValues.h"

namespace RZ {
class OutputManager;
class WendoraModel;
}

/*! Nine bar kinds, eleven with the moisture balance (the latent enthalpies). */
class ThermalLoadsAnnualPlot : public BarPlot {
	Q_OBJECT
public:
	explicit ThermalLoadsAnnualPlot(QWidget * parent = nullptr);
	~ThermalLoadsAnnualPlot() override;

	/*! Axis title and picker unit in kWh, or per m2 when the loads are shown per floor area (the setting alone
		decides). */
	void updateAxisTitle();
	/*! The bar titles and column symbols of 9 bar kinds, or of 11 with the moisture balance. */
	void setupBars(bool withMoisture) override;
	/*! The column symbol of a bar kind (an invalid colour for unknown kinds). */
	static QwtColumnSymbol * columnSymbol(int kind);
	/*! Shows the gains and losses of a valid record (y axis 0 to the larger total + 10), hides the chart
		otherwise. */
	void updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs);

	/*! What each bar sums, with or without the moisture bars. */
	static QVector<EnergySource> barSources(bool withMoisture);
	/*! The plotted gains and losses of the record (bar set by the room's moisture balance). */
	static AnnualEnergyBalance barValues(const RZ::WendoraModel & model, const RZ::OutputManager & outputs,
										 bool perFloorArea);
};

#endif // ThermalLoadsAnnualPlotH
