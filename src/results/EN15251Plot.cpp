/*
 * Sets up the comfort limits as fixed curves in the constructor; later updates change only texts
 * and scatter points. updateResults() has the record evaluated, lets texts() build the strings and
 * writes them into the curve titles, which feed the legend. The z values put the hours (1) below
 * the limit lines (2) and the numerals (3) on top.
 */
#include "EN15251Plot.h"

#include <qwt_legend.h>
#include <qwt_picker_machine.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_zoomer.h>
#include <qwt_symbol.h>

#include "RZ_OutputManager.h"

#include "EN15251Comfort.h"
#include "PlotStyle.h"
#include "ResultsSettings.h"

namespace {

const double MIN_RUNNING_MEAN = 0;
const double MAX_RUNNING_MEAN = 30;
const double MIN_OPERATIVE = 15;
const double MAX_OPERATIVE = 37;

QwtText blackText(const QString & text, int pointSize) {
	QwtText t(text);
	t.setFont(PlotStyle::font(pointSize));
	t.setColor(Qt::black);
	return t;
}

// The marker belongs to the caller until it is attached to a plot, which the constructor does at
// once.
QwtPlotMarker * categoryMarker(const QString & label, double y, Qt::Alignment alignment) {
	QwtPlotMarker * marker = new QwtPlotMarker;
	marker->setZ(3);
	marker->setLineStyle(QwtPlotMarker::NoLine);
	marker->setLabel(QwtText(label));
	marker->setLabelAlignment(alignment);
	// x = 29 is one degree short of MAX_RUNNING_MEAN, so the numeral stands at the right end of
	// the limit lines.
	marker->setValue(29, y);
	return marker;
}

} // namespace


EN15251Plot::EN15251Plot(QWidget * parent) :
	QwtPlot(parent)
{
	setAutoReplot(false);
	setContentsMargins(5, 5, 5, 5);
	setAxisScale(yLeft, MIN_OPERATIVE, MAX_OPERATIVE);
	setAxisScale(xBottom, MIN_RUNNING_MEAN, MAX_RUNNING_MEAN);

	QwtText title = PlotStyle::title(tr("Operative temperature and comfort classification during occupancy "
										"(DIN EN 15251)"));
	title.setColor(Qt::black);
	setTitle(title);
	QwtText axisText = blackText(tr("Running mean ambient temperature [C]"), PlotStyle::TITLE_POINT_SIZE);
	setAxisTitle(xBottom, axisText);
	axisText.setText(tr("Operative temperature [C]"));
	setAxisTitle(yLeft, axisText);
	setAxisFont(xBottom, PlotStyle::font(PlotStyle::AXIS_POINT_SIZE));
	setAxisFont(yLeft, PlotStyle::font(PlotStyle::AXIS_POINT_SIZE));
	setCanvasBackground(QBrush(PlotStyle::background()));
	m_legend = PlotStyle::createLegend();
	insertLegend(m_legend, QwtPlot::RightLegend);

	QwtPlotGrid * grid = PlotStyle::createGrid(Qt::gray, Qt::lightGray, true);
	grid->attach(this);

	// The zoomer takes the current axis scales as its zoom base, so it has to be created after the
	// two setAxisScale() calls.
	m_zoomer = new QwtPlotZoomer(xBottom, yLeft, canvas(), true);
	m_zoomer->setStateMachine(new QwtPickerDragRectMachine);
	m_zoomer->setRubberBand(QwtPicker::RectRubberBand);
	m_zoomer->setRubberBandPen(QColor(Qt::darkGray));
	m_zoomer->setTrackerMode(QwtPicker::ActiveOnly);
	m_zoomer->setTrackerPen(QColor(Qt::black));
	// QwtPlotZoomer returns to the zoom base on MouseSelect2 and goes back one step on
	// MouseSelect3, so Shift with the right button resets the view and the right button alone
	// undoes one zoom.
	m_zoomer->setMousePattern(QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ShiftModifier);
	m_zoomer->setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton);

	// translucent dots without outline; 8760 of them: the symbol is rendered once and reused
	m_hourScatter = new QwtPlotCurve(tr("Category not computed, yet."));
	m_hourScatter->setZ(1);
	m_hourScatter->setStyle(QwtPlotCurve::NoCurve);
	// With an alpha of 64 out of 255, overlapping hours add up to a darker spot, which shows where
	// they crowd.
	QwtSymbol * dot = new QwtSymbol(QwtSymbol::Ellipse, QBrush(QColor(0, 0, 128, 64)), QPen(Qt::transparent),
									QSize(4, 4));
	dot->setCachePolicy(QwtSymbol::Cache);
	m_hourScatter->setSymbol(dot);
	m_hourScatter->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
	m_hourScatter->attach(this);

	const char * const categories[3] = {QT_TR_NOOP("Category I"), QT_TR_NOOP("Category II"),
										QT_TR_NOOP("Category III")};
	const char * const numerals[3] = {QT_TR_NOOP("I"), QT_TR_NOOP("II"), QT_TR_NOOP("III")};
	for (int k = 0; k < 3; ++k) {
		// upper limit: 0.33 x + 18.8 + (2 + k) from 10 to 30 C
		QwtPlotCurve * upper = new QwtPlotCurve(tr(categories[k]));
		upper->setZ(2);
		upper->setStyle(QwtPlotCurve::Lines);
		upper->setPen(QPen(QColor::fromHsv(48 - 10*k, 255, 255, 255), k + 1));
		upper->setLegendAttribute(QwtPlotCurve::LegendShowLine, true);
		// For k = 0 the ends are 0.33*10 + 20.8 = 24.1 and 0.33*30 + 20.8 = 30.7; each further
		// category lies one degree higher.
		upper->setSamples(QVector<double>({10, 30}), QVector<double>({24.1 + k, 30.7 + k}));
		upper->attach(this);
		m_limitCurves.append(upper);
		categoryMarker(tr(numerals[k]), 31.7 + 1.4*k, Qt::AlignRight | Qt::AlignBottom)->attach(this);

		// lower limit: 21 - k up to 13 C, then 0.33 x + 18.8 - (2 + k) up to 30 C
		QwtPlotCurve * lower = new QwtPlotCurve;
		lower->setZ(2);
		lower->setStyle(QwtPlotCurve::Lines);
		lower->setPen(QPen(QColor::fromHsv(200 + 20*k, 200, 255, 255), k + 1));
		// The upper curve alone has a legend entry, so its title speaks for both limits of the
		// category.
		lower->setItemAttribute(QwtPlotItem::Legend, false);
		// Two points at almost the same x draw the step at 13 C: from 21 - k to 0.33*13 + 16.8 - k
		// = 21.09 - k. The line ends at 0.33*30 + 16.8 - k = 26.7 - k.
		lower->setSamples(QVector<double>({0, 12.999999, 13, 30}),
						  QVector<double>({21.0 - k, 21.0 - k, 21.09 - k, 26.7 - k}));
		lower->attach(this);
		// Appending upper and lower in turn puts the upper curve of category k at index 2*k, which
		// updateResults() relies on.
		m_limitCurves.append(lower);
		categoryMarker(tr(numerals[k]), 25.7 - 1.4*k, Qt::AlignRight | Qt::AlignTop)->attach(this);
	}
	setMinimumHeight(200);
}


EN15251Plot::~EN15251Plot() {
}


EN15251Plot::Texts EN15251Plot::texts(const EN15251Comfort & comfort) {
	Texts t;
	// arg() fills the lowest marker first, so k + 1 goes to %1 at the end of the text and the
	// share to %L2 at its start.
	for (int k = 0; k < 3; ++k)
		t.m_categories[k] = tr("%L2% failed Category %1").arg(k + 1).arg(comfort.m_failedShare[k], 0, 'f', 1);
	// No category met (-1) becomes 0 here, and 1 to 3 are the class numbers shown.
	int best = comfort.m_bestCategory + 1;
	if (comfort.m_allHours) {
		t.m_classText = best > 0 ? tr("Class %1 satisfied").arg(best) : tr("No comfort class satisfied");
		t.m_title = tr("Operative temperature and comfort classification (DIN EN 15251)");
	}
	else {
		t.m_classText = best > 0
				? tr("Class %1 satisfied\n(with %L2% of occupancy time)").arg(best).arg(comfort.m_occupiedShare, 0, 'f', 0)
				: tr("No comfort class satisfied\n(with %L1% of occupancy time)").arg(comfort.m_occupiedShare, 0, 'f', 0);
		t.m_title = tr("Operative temperature and comfort classification during occupancy (DIN EN 15251)");
	}
	return t;
}


void EN15251Plot::updateResults(const RZ::WendoraModel & /*model*/, const RZ::OutputManager & outputs) {
	EN15251Comfort comfort = evaluateEN15251Comfort(outputs, ResultsSettings::enPlotWithoutOccupancy());
	if (!comfort.m_valid)
		return;
	Texts t = texts(comfort);
	// the texts live in the curve titles: Qwt rebuilds its legend entries from them
	for (int k = 0; k < 3; ++k)
		m_limitCurves[2*k]->setTitle(t.m_categories[k]);
	m_hourScatter->setTitle(t.m_classText);
	// Changing the text of the existing title keeps the font and the black colour set in the
	// constructor.
	QwtText title = this->title();
	title.setText(t.m_title);
	setTitle(title);
	if (!comfort.m_runningMean.isEmpty())
		m_hourScatter->setSamples(comfort.m_runningMean, comfort.m_operativeTemperature);
	// Auto replot is off, so the new points appear only with this call.
	replot();
}
