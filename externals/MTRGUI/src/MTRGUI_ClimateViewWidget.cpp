/*
 * Draws one station's climate series as Qwt curves and derives the mean temperature and the rain
 * load from the same data. The constructor sets up charts, curves and units once and leaves the
 * charts hidden; setClimate() fills them for each new station file. For a series it calls
 * takeSeries(), which copies or empties the data, then setCurveSamples(), which points the curve
 * at that copy, and then replots the chart. The curves hold raw pointers into m_timeDays and
 * m_series, so these vectors may change only after the curves have let go of them.
 */
#include "MTRGUI_ClimateViewWidget.h"
#include "ui_MTRGUI_ClimateViewWidget.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_text.h>

#include "MTRGUI_StationInformation.h"

namespace MTRGUI {

namespace {

typedef MTR::ClimateDataLoader CDL;

/*! Hours of an hourly year, and its days. */
const unsigned int HOURS_OF_YEAR = 8760;
const double DAYS_OF_YEAR = 365;

/*! Height below which a chart's axis labels run into each other, pixels; in a lower widget the
	charts scroll instead. */
const int READABLE_CHART_HEIGHT = 165;

/*! A curve of the given title and solid pen of width 2, anti-aliased, attached to the chart. */
QwtPlotCurve * createCurve(QwtPlot * chart, const QString & title, const QColor & colour) {
	QwtPlotCurve * curve = new QwtPlotCurve(title);
	curve->setRenderHint(QwtPlotItem::RenderAntialiased);
	curve->setPen(colour, 2, Qt::SolidLine);
	// From here the chart owns the curve, since QwtPlot deletes its attached items by default;
	// callers keep the pointer but must not delete it.
	curve->attach(chart);
	return curve;
}

} // namespace


ClimateViewWidget::ClimateViewWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::ClimateViewWidget)
{
	m_ui->setupUi(this);
	m_ui->labelMeanTemperature->setText(QString());
	m_ui->labelRainLoad->setText(QString());
	// Five charts of 165 pixels need 825 pixels; the contents never shrink below that, so a lower
	// widget scrolls.
	m_ui->scrollAreaWidgetContents->setMinimumHeight(5 * READABLE_CHART_HEIGHT);

	QFont axisFont;
	axisFont.setPointSize(10);
	QwtText axisTitle(tr("Time [d]"));
	axisTitle.setFont(axisFont);
	QFont titleFont;
	titleFont.setPointSize(14);
	titleFont.setBold(true);

	const struct {
		QwtPlot * chart;
		QString title;
	} charts[] = {
		{ m_ui->widgetChartTemperature, tr("Temperature [C]") },
		{ m_ui->widgetChartRelativeHumidity, tr("Relative Humidity [%]") },
		{ m_ui->widgetChartShortwaveRadiation, tr("Shortwave Radiation [W/m2]") },
		{ m_ui->widgetChartLongwaveRadiation, tr("Longwave Counter Radiation [W/m2]") },
		{ m_ui->widgetChartRain, tr("Rain flow density [L/m2h]") }
	};
	for (const auto & c : charts) {
		// Stays hidden until setClimate() shows it, so no empty axes appear before the first
		// station.
		c.chart->hide();
		setPlotWidget(c.chart);
		c.chart->setAxisTitle(QwtPlot::xBottom, axisTitle);
		if (c.chart == m_ui->widgetChartTemperature) {
			QwtText title(c.title);
			title.setFont(titleFont);
			c.chart->setTitle(title);
		}
		else
			c.chart->setTitle(c.title);
	}

	m_curveTemperature = createCurve(m_ui->widgetChartTemperature, tr("Temperature"), QColor("#ee0000"));
	m_curveRelativeHumidity = createCurve(m_ui->widgetChartRelativeHumidity, tr("relative Humidity"), QColor("#81b0f7"));
	m_curveDirectRadiation = createCurve(m_ui->widgetChartShortwaveRadiation, tr("direct Radiation"), QColor(255, 204, 0));
	m_curveDiffuseRadiation = createCurve(m_ui->widgetChartShortwaveRadiation, tr("diffuse Radiation"), QColor(255, 230, 0));
	m_curveLongwaveRadiation = createCurve(m_ui->widgetChartLongwaveRadiation, tr("Longwave counter radiation"), QColor("#8d1fd2"));
	m_curveRain = createCurve(m_ui->widgetChartRain, tr("Rain"), QColor("#1010b6"));

	// The units are set once here: takeSeries() replaces only m_data, so they hold for every later
	// station.
	m_series[CDL::Temperature].m_unit = ZUL::Unit("C");
	m_series[CDL::RelativeHumidity].m_unit = ZUL::Unit("%");
	m_series[CDL::DirectRadiationNormal].m_unit = ZUL::Unit("W/m2");
	m_series[CDL::DiffuseRadiationHorizontal].m_unit = ZUL::Unit("W/m2");
	m_series[CDL::LongWaveCounterRadiation].m_unit = ZUL::Unit("W/m2");
	m_series[CDL::Rain].m_unit = ZUL::Unit("l/m2h");
}


ClimateViewWidget::~ClimateViewWidget() {
	// Frees only the struct of pointers; the widgets it points to are children of this widget and
	// go with it.
	delete m_ui;
}


void ClimateViewWidget::setPlotWidget(QwtPlot * plot) {
	QwtPlotCanvas * canvas = new QwtPlotCanvas(plot);
	canvas->setPalette(QPalette(Qt::white));
	canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
	canvas->setLineWidth(1);
	// The plot takes ownership and deletes the canvas it had before, so a pointer to the earlier
	// canvas must not be kept.
	plot->setCanvas(canvas);
	// the charts are low: few value labels keep them apart
	plot->setAxisMaxMajor(QwtPlot::yLeft, 3);
	plot->setAxisMaxMinor(QwtPlot::yLeft, 2);
	QwtPlotGrid * grid = new QwtPlotGrid;
	// Width 0 is a cosmetic pen: the grid lines stay one pixel wide at any scale.
	grid->setMajorPen(QPen(Qt::gray, 0, Qt::DotLine));
	grid->attach(plot);
}


std::vector<QwtPlot *> ClimateViewWidget::charts() const {
	return { m_ui->widgetChartTemperature, m_ui->widgetChartShortwaveRadiation, m_ui->widgetChartRelativeHumidity,
			 m_ui->widgetChartLongwaveRadiation, m_ui->widgetChartRain };
}


bool ClimateViewWidget::timeWeightedMean(const std::vector<double> & t, const std::vector<double> & v, double & mean) {
	const std::size_t n = std::min(t.size(), v.size());
	double span = 0;
	// The differences add up to the last time minus the first. With t = 0, 1, 3 and v = 10, 20, 20
	// the integral is 15 + 40 = 55 and the mean 55 / 3 = 18.33, while a plain average would give
	// 16.67. On false, mean keeps the caller's value.
	for (std::size_t i = 1; i < n; ++i)
		span += t[i] - t[i - 1];
	if (n < 2 || span == 0)
		return false;
	mean = integral(t, v) / span;
	return true;
}


double ClimateViewWidget::integral(const std::vector<double> & t, const std::vector<double> & v) {
	// Surplus entries of the longer vector are ignored; fewer than two common points give 0. Each
	// step adds one trapezoid, the average of two neighbouring values times their distance in
	// time.
	const std::size_t n = std::min(t.size(), v.size());
	double sum = 0;
	for (std::size_t i = 1; i < n; ++i)
		sum += (v[i - 1] + v[i]) / 2 * (t[i] - t[i - 1]);
	return sum;
}


bool ClimateViewWidget::takeSeries(unsigned int i, const MTR::ClimateDataLoader & loader, bool usable) {
	// Both conditions must hold: the caller's flag for the whole station and status 0 for this
	// series. Clearing the copy otherwise keeps the previous station's values from being drawn.
	usable = usable && loader.m_dataStatus[i] == 0;
	if (usable)
		m_series[i].m_data = loader.m_data[i];
	else
		m_series[i].m_data.clear();
	return usable;
}


void ClimateViewWidget::setCurveSamples(QwtPlotCurve * curve, unsigned int i) {
	const std::vector<double> & values = m_series[i].m_data;
	// a loader holds as many values as time points; never draw beyond either
	const std::size_t n = std::min(values.size(), m_timeDays.size());
	// Only the pointers are stored, so this call must follow any change of m_timeDays or of this
	// series; a reallocated vector would leave the curve reading freed memory.
	curve->setRawSamples(m_timeDays.data(), values.data(), static_cast<int>(n));
}


void ClimateViewWidget::setClimate(const StationInformation & station) {
	const QString file = station.m_file.absoluteFilePath();
	// The comparison is by path alone and comes before any change, so a repeated call leaves
	// charts and labels as they are.
	if (file == m_currentFile)
		return;
	m_currentFile = file;

	// the curves draw the member vectors without copying: let go of them before they change
	for (QwtPlotCurve * curve : { m_curveTemperature, m_curveRelativeHumidity, m_curveDirectRadiation,
								  m_curveDiffuseRadiation, m_curveLongwaveRadiation, m_curveRain })
		curve->setRawSamples(nullptr, nullptr, 0);

	const CDL & loader = station.loader();
	m_timeDays.clear();
	if (loader.m_timePoints.empty()) {
		m_timeDays.reserve(HOURS_OF_YEAR);
		// Without time points of its own the data counts as an hourly year: i = 0 gives 1/24 =
		// 0.0417 days, i = 8759 gives exactly 365.
		for (unsigned int i = 0; i < HOURS_OF_YEAR; ++i)
			m_timeDays.push_back((i + 1) / 24.0);		// the end of each hour
		for (QwtPlot * chart : charts())
			chart->setAxisScale(QwtPlot::xBottom, 0, DAYS_OF_YEAR);
	}
	else {
		m_timeDays.reserve(loader.m_timePoints.size());
		// The loader's times are in seconds: 86400 becomes day 1.
		for (double t : loader.m_timePoints)
			m_timeDays.push_back(t / 86400);
	}
	const bool hasData = station.hasData();

	// temperature and its time-weighted mean
	double mean = 0;
	bool meanDefined = true;
	m_ui->widgetChartTemperature->setVisible(true);
	if (takeSeries(CDL::Temperature, loader, hasData)) {
		m_ui->widgetChartTemperature->setEnabled(true);
		// Needs m_timeDays already filled above. The mean does not depend on the time unit, so
		// days serve as well as seconds.
		meanDefined = timeWeightedMean(m_timeDays, m_series[CDL::Temperature].m_data, mean);
	}
	setCurveSamples(m_curveTemperature, CDL::Temperature);
	m_ui->widgetChartTemperature->replot();
	m_ui->labelMeanTemperature->setText(meanDefined ? QString("%1 %2").arg(mean, 0, 'f', 2).arg("C")
													: QStringLiteral("---"));

	m_ui->widgetChartRelativeHumidity->setVisible(true);
	takeSeries(CDL::RelativeHumidity, loader, hasData);
	setCurveSamples(m_curveRelativeHumidity, CDL::RelativeHumidity);
	m_ui->widgetChartRelativeHumidity->replot();

	m_ui->widgetChartShortwaveRadiation->setVisible(true);
	// Two curves share this chart, so both series are taken and both curves set before the single
	// replot.
	takeSeries(CDL::DirectRadiationNormal, loader, hasData);
	takeSeries(CDL::DiffuseRadiationHorizontal, loader, hasData);
	setCurveSamples(m_curveDirectRadiation, CDL::DirectRadiationNormal);
	setCurveSamples(m_curveDiffuseRadiation, CDL::DiffuseRadiationHorizontal);
	m_ui->widgetChartShortwaveRadiation->replot();

	m_ui->widgetChartLongwaveRadiation->setVisible(true);
	takeSeries(CDL::LongWaveCounterRadiation, loader, hasData);
	setCurveSamples(m_curveLongwaveRadiation, CDL::LongWaveCounterRadiation);
	m_ui->widgetChartLongwaveRadiation->replot();

	// rain and its sum over the year: l/m2h integrated over hours
	double rainLoad = 0;
	m_ui->widgetChartRain->setVisible(true);
	// The integral runs over days but rain is given per hour, hence the factor 24. A steady 0.1
	// l/m2h over the hourly year spans 365 - 1/24 = 364.958 days and gives 0.1 * 364.958 * 24 =
	// 875.9, shown as 876.
	if (takeSeries(CDL::Rain, loader, hasData))
		rainLoad = integral(m_timeDays, m_series[CDL::Rain].m_data) * 24;
	setCurveSamples(m_curveRain, CDL::Rain);
	m_ui->widgetChartRain->replot();
	m_ui->labelRainLoad->setText(QString("%1 l/m2a").arg(rainLoad, 0, 'f', 0));
}

} // namespace MTRGUI
