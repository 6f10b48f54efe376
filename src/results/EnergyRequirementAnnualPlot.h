// Right plot of the "Annual Results" tab: the room's net energy demand of the simulated year as three bars
// (heating, cooling, supply-air cooling), each a positive amount in kWh or kWh/m2 of floor area.
#ifndef EnergyRequirementAnnualPlotH
#define EnergyRequirementAnnualPlotH

#include "BarPlot.h"

namespace RZ {
class OutputManager;
class WendoraModel;
}

/*! Three bars side by side at x = 0; the bar set does not depend on the moisture balance. */
class EnergyRequirementAnnualPlot : public BarPlot {
	Q_OBJECT
public:
	explicit EnergyRequirementAnnualPlot(QWidget * parent = nullptr);
	~EnergyRequirementAnnualPlot() override;

	/*! Axis title and picker unit in kWh, or per m2 when the loads are shown per floor area (the setting alone
		decides). */
	void updateAxisTitle();
	/*! The three bars (the same with and without the moisture balance). */
	void setupBars(bool withMoisture) override;
	/*! The column symbol of a bar kind (an invalid colour for unknown kinds). */
	static QwtColumnSymbol * columnSymbol(int kind);
	/*! Shows the demand of a valid record side by side (y axis 0 to the largest bar + 30), hides the chart
		otherwise. */
	void updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs);
};

#endif // EnergyRequirementAnnualPlotH
