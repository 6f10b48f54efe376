// Common construction of the energy bar plots (annual balance, monthly balance, annual energy requirement): fonts,
// framed legend, horizontal grid, value picker, the multi-bar chart with one column symbol per bar kind, and the
// switch of axis title and picker unit.
#ifndef BarPlotH
#define BarPlotH

#include <QList>
#include <QVector>

#include <qwt_plot.h>
#include <qwt_plot_multi_barchart.h>

class QwtColumnSymbol;
class QwtLegend;
class QwtLegendLabel;
class QwtPlotGrid;

class TimePlotPicker;

/*! A plot of one multi-bar chart (value sets of bars whose kinds have a title and a colour) with the legend on the
	right and a picker that reads the value under the mouse. */
class BarPlot : public QwtPlot {
	Q_OBJECT
public:
	/*! What the bar plots set differently. */
	struct Style {
		QString								m_title;				///< rich text detected automatically
		QString								m_bottomAxisTitle;
		int									m_axisTitlePointSize = 9;
		QwtPlotMultiBarChart::ChartStyle	m_chartStyle = QwtPlotMultiBarChart::Stacked;
		bool								m_verticalGrid = false;		///< vertical major lines
		bool								m_verticalMinorGrid = false;
		bool								m_checkableLegend = false;
		bool								m_fillLegendContents = false;	///< background on the contents widget
		bool								m_alignCanvasToScales = true;
	};

	/*! Title and colour of a bar kind. */
	struct Bar {
		const char *	m_title;	///< untranslated, in the context of the plot class
		QColor			m_colour;
	};

	BarPlot(const Style & style, QWidget * parent);
	~BarPlot() override;

	QwtPlotMultiBarChart * barChart() const { return m_barChart; }
	TimePlotPicker * picker() const { return m_picker; }
	QwtLegend * plotLegend() const { return m_legend; }
	QwtPlotGrid * grid() const { return m_grid; }
	/*! The legend labels of the bars, in bar order. */
	QList<QwtLegendLabel *> barLegendLabels() const;

	/*! A box with a plain black frame of width 1, filled with the colour (an invalid colour for unknown kinds). */
	static QwtColumnSymbol * makeColumnSymbol(const QColor & colour);
	/*! The colour of a bar kind of the table, or an invalid colour. */
	static QColor barColour(const Bar * bars, int count, int kind);
	/*! Picker unit of the energy plots: "[kWh]" or "[kWh/m2]". */
	static QString energyUnit(bool perFloorArea);

	/*! The bar titles and column symbols of the bar set with or without the moisture balance. */
	virtual void setupBars(bool withMoisture) = 0;

protected:
	/*! Rebuilds the bar set through setupBars() when the moisture balance switch asks for the other one (the set
		with the moisture bars holds moistureBarCount bars). */
	void matchBarSet(bool withMoisture, int moistureBarCount);
	/*! Drops all column symbols, sets the titles (translated in the context) and one symbol per bar kind. */
	void setBars(const char * context, const Bar * bars, int count);
	/*! The left axis title (rich text, the font kept) and the picker unit. */
	void setUnits(const QString & titleText, const QString & pickerUnit);
	/*! Axis title and picker unit of the energy balance plots in kWh, or per m2 when the loads are shown per floor
		area (the setting alone decides). */
	void setEnergyBalanceUnits();
	/*! The value sets (set j drawn at x = j) on the visible chart, the left axis from lower to upper, replot. */
	void showSamples(const QVector<QVector<double> > & sets, double lower, double upper);

private:
	QwtPlotMultiBarChart *	m_barChart = nullptr;
	TimePlotPicker *		m_picker = nullptr;
	QwtLegend *				m_legend = nullptr;
	QwtPlotGrid *			m_grid = nullptr;
};

#endif // BarPlotH
