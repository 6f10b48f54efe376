// "Hourly Moisture Loads" tab: the moisture flows of the room hour by hour over the year (sources to the room
// positive, losses to ambient negative) in g/h or g/(m2 h), each curve switched through its legend check box.
#ifndef MoistureLoadsHourlyPlotH
#define MoistureLoadsHourlyPlotH

#include "LoadsHourlyPlot.h"

namespace RZ {
class OutputManager;
class WendoraModel;
}

/*! Five curves, numbered by MoistureLoadCurve. */
class MoistureLoadsHourlyPlot : public LoadsHourlyPlot {
	Q_OBJECT
public:
	explicit MoistureLoadsHourlyPlot(QWidget * parent = nullptr);
	~MoistureLoadsHourlyPlot() override;

	/*! Year view: bottom axis 0 to 365, left axis -300 to 300 g/h in steps of 300, as zoom base. */
	void resetAxes();
	/*! Axis title and tracker units in g/h, or g/m2h when the loads are shown per floor area (the setting alone
		decides). */
	void updateAxisTitle();
	/*! Shows the moisture flows of a valid record (the curves checked in the legend), hides every curve otherwise.
		The left axis covers the visible curves, the zoom base all of them (both widened by 1 g/h). */
	void updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs);
};

#endif // MoistureLoadsHourlyPlotH
