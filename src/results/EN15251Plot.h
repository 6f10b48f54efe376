// "EN 15251" tab: the simulated hours as a scatter of operative over running-mean outdoor temperature, drawn over
// the limit lines of the adaptive comfort categories I, II and III; the legend gives the share of hours failing
// each category and the best category met.
#ifndef EN15251PlotH
#define EN15251PlotH

#include <QList>
#include <QString>

#include <qwt_plot.h>

class QwtLegend;
class QwtPlotCurve;
class QwtPlotZoomer;

struct EN15251Comfort;

namespace RZ {
class OutputManager;
class WendoraModel;
}

/*! Occupied hours by default, every hour with the setting "OutputENPlotWithoutOccupancy" (or when no hour is
	occupied). Keeps showing the last evaluated record: invalid records and records of at most 72 time points change
	nothing. */
class EN15251Plot : public QwtPlot {
	Q_OBJECT
public:
	/*! What the plot writes for an evaluation. */
	struct Texts {
		QString	m_categories[3];	///< legend entries of the categories I, II, III
		QString	m_classText;		///< legend entry of the hours: the best category met
		QString	m_title;
	};

	explicit EN15251Plot(QWidget * parent = nullptr);
	~EN15251Plot() override;

	/*! Shows the hours and the category shares of a valid record of more than 72 time points; the model is not
		used. */
	void updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs);

	/*! The legend texts and title of a (valid) evaluation, numbers in the default locale. */
	static Texts texts(const EN15251Comfort & comfort);

	QwtPlotCurve * hourScatter() const { return m_hourScatter; }
	/*! Upper I, lower I, upper II, lower II, upper III, lower III. */
	const QList<QwtPlotCurve *> & limitCurves() const { return m_limitCurves; }
	QwtPlotZoomer * zoomer() const { return m_zoomer; }
	QwtLegend * plotLegend() const { return m_legend; }

private:
	QList<QwtPlotCurve *>	m_limitCurves;
	QwtPlotCurve *			m_hourScatter = nullptr;
	QwtLegend *				m_legend = nullptr;
	QwtPlotZoomer *			m_zoomer = nullptr;
};

#endif // EN15251PlotH
