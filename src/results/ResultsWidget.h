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

/*! The results area: tabs at the bottom ("Temperatures", "EN 15251", "Results", "Radiation Loads",
	"Hourly Thermal Loads", "Hourly Moisture Loads", "Monthly Thermal Load", "Annual Results").
	The "Hourly Moisture Loads" tab is shown only while the model's room has the moisture balance
	switched on. The result views are not in place yet: each tab shows an empty page.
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

private:
	QTabWidget*		m_tabWidget;
	/*! Page of the "Hourly Moisture Loads" tab, kept while the tab is removed. */
	QWidget*		m_moistureLoadsPage;
	/*! Tab index at which "Hourly Moisture Loads" was added; it is re-inserted there. */
	int				m_indexMoistureTab;
	/*! Albedo handed to the radiation plot. */
	double			m_albedo;
};

#endif // ResultsWidgetH
