/*	Results area below the input pages: one tab per result view.  */
#ifndef ResultsWidgetH
#define ResultsWidgetH

#include <QWidget>

namespace RZ {
	class Climate;
	class OutputManager;
	class WendoraModel;
}

class QTabWidget;

class EN15251Plot;
class EnergyRequirementAnnualPlot;
class MoistureLoadsHourlyPlot;
class RadiationPlot;
class ResultsTabWidgetDIN4108;
class TemperaturePlot;
class ThermalLoadsAnnualPlot;
class ThermalLoadsHourlyPlot;
class ThermalLoadsMonthlyPlot;

/*! The results area: tabs at the bottom ("Temperatures", "EN 15251", "Results", "Radiation Loads",
	"Hourly Thermal Loads", "Hourly Moisture Loads", "Monthly Thermal Load", "Annual Results").
	The "Hourly Moisture Loads" tab is shown only while the model's room has the moisture balance
	switched on.
*/
class ResultsWidget : public QWidget {
	Q_OBJECT
public:
	explicit ResultsWidget(QWidget* parent);

	/*! Hands the loaded climate to the views of climate data (temperature and radiation plots). */
	void updateLoads(const RZ::Climate* climate);
	/*! Hands the model's room part and its results to every view; shows or hides the moisture tab
		by the room's moisture balance switch.
	*/
	void updateResults(const RZ::WendoraModel& model, const RZ::OutputManager& outputs);
	/*! The room's ground albedo for the radiation plot. */
	void setAlbedo(double albedo);

	QTabWidget* tabWidget() const { return m_tabWidget; }
	TemperaturePlot* temperaturePlot() const { return m_temperaturePlot; }
	EN15251Plot* en15251Plot() const { return m_en15251Plot; }
	ResultsTabWidgetDIN4108* resultsPage() const { return m_resultsPage; }
	RadiationPlot* radiationPlot() const { return m_radiationPlot; }
	ThermalLoadsHourlyPlot* thermalLoadsHourlyPlot() const { return m_thermalLoadsHourlyPlot; }
	MoistureLoadsHourlyPlot* moistureLoadsHourlyPlot() const { return m_moistureLoadsHourlyPlot; }
	ThermalLoadsMonthlyPlot* thermalLoadsMonthlyPlot() const { return m_thermalLoadsMonthlyPlot; }
	ThermalLoadsAnnualPlot* thermalLoadsAnnualPlot() const { return m_thermalLoadsAnnualPlot; }
	EnergyRequirementAnnualPlot* energyRequirementAnnualPlot() const { return m_energyRequirementAnnualPlot; }

private:
	QTabWidget*						m_tabWidget;
	TemperaturePlot*				m_temperaturePlot;
	EN15251Plot*					m_en15251Plot;
	ResultsTabWidgetDIN4108*		m_resultsPage;
	RadiationPlot*					m_radiationPlot;
	ThermalLoadsHourlyPlot*			m_thermalLoadsHourlyPlot;
	MoistureLoadsHourlyPlot*		m_moistureLoadsHourlyPlot;
	ThermalLoadsMonthlyPlot*		m_thermalLoadsMonthlyPlot;
	ThermalLoadsAnnualPlot*			m_thermalLoadsAnnualPlot;
	EnergyRequirementAnnualPlot*	m_energyRequirementAnnualPlot;
	/*! Tab index at which "Hourly Moisture Loads" was added; it is re-inserted there. */
	int								m_indexMoistureTab;
};

#endif // ResultsWidgetH
