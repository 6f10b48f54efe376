// "Hourly Thermal Loads" tab: every heat flow of the room hour by hour over the year (gains positive, losses
// negative), each curve switched on and off through its legend check box, in W or W/m2 of floor area.
#ifndef ThermalLoadsHourlyPlotH
#define ThermalLoadsHourlyPlotH

#include "LoadsHourlyPlot.h"

namespace RZ {
class OutputManager;
class WendoraModel;
}

/*! Twelve curves, numbered by ThermalLoadCurve; the dehumidification curve belongs to the plot (and its legend)
	only while the room's moisture balance is on. */
class ThermalLoadsHourlyPlot : public LoadsHourlyPlot {
	Q_OBJECT
public:
	explicit ThermalLoadsHourlyPlot(QWidget * parent = nullptr);
	~ThermalLoadsHourlyPlot() override;

	/*! Year view: bottom axis 0 to 365, left axis -300 to 300 W in steps of 300, as zoom base. */
	void resetAxes();
	/*! Axis title and tracker units in W, or W/m2 when the loads are shown per floor area (the setting alone
		decides). */
	void updateAxisTitle();
	/*! Shows the heat flows of a valid record (the curves checked in the legend), hides every curve otherwise;
		attaches or detaches the dehumidification curve by the moisture balance. The left axis covers the visible
		curves, the zoom base all of them (both widened by 30). */
	void updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs);

private:
	/*! The user's choice for the dehumidification curve, kept while it is detached with its legend label. */
	bool	m_dehumidificationChecked = true;
};

#endif // ThermalLoadsHourlyPlotH
