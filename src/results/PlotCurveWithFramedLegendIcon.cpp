/*
 * Supplies the curve type of the hourly plots and a helper that creates one ready for use. The
 * icon takes its fill from the curve's pen, so the pen colour set by addPlotCurve() shows up in
 * the legend too.
 */
#include "PlotCurveWithFramedLegendIcon.h"

#include <QPainter>

#include <qwt_graphic.h>
#include <qwt_plot.h>


PlotCurveWithFramedLegendIcon::PlotCurveWithFramedLegendIcon(const QString & title) :
	QwtPlotCurve(title)
{
	setPaintAttribute(QwtPlotCurve::ClipPolygons, true);
	setPaintAttribute(QwtPlotCurve::FilterPoints, true);
}


QwtGraphic PlotCurveWithFramedLegendIcon::legendIcon(int /*index*/, const QSizeF & size) const {
	if (size.isEmpty())
		return QwtGraphic();
	QwtGraphic graphic;
	graphic.setDefaultSize(size);
	// Keeps the black frame at its pen width when the graphic is scaled.
	graphic.setRenderHint(QwtGraphic::RenderPensUnscaled, true);
	QPainter painter(&graphic);
	painter.setRenderHint(QPainter::Antialiasing, testRenderHint(QwtPlotItem::RenderAntialiased));
	painter.setPen(QPen(Qt::black));
	painter.setBrush(pen().color());
	painter.drawRect(QRectF(0, 0, size.width(), size.height()));
	return graphic;
}


PlotCurveWithFramedLegendIcon * addPlotCurve(QwtPlot * plot, const QString & title, const QColor & colour) {
	PlotCurveWithFramedLegendIcon * curve = new PlotCurveWithFramedLegendIcon(title);
	curve->setPen(QPen(colour));
	curve->setYAxis(QwtPlot::yLeft);
	curve->setZ(1);
	// The curve has no samples yet, so it stays hidden until a caller shows it.
	curve->setVisible(false);
	curve->attach(plot);
	return curve;
}
