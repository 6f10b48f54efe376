/*
 * Builds the fonts, colours, legends and grids that the result plots share, so that a change here
 * reaches the plots using them. Legend and grid are returned without parent or plot, and the
 * caller has to hand them to one.
 */
#include "PlotStyle.h"

#include <QLayout>
#include <QPalette>

#include <qwt_legend.h>
#include <qwt_plot_grid.h>
#include <qwt_text.h>

namespace PlotStyle {

QFont font(int pointSize) {
	QFont f;
	f.setPointSize(pointSize);
	return f;
}


QwtText title(const QString & text) {
	QwtText t(text);
	QFont f = font(TITLE_POINT_SIZE);
	f.setBold(true);
	t.setFont(f);
	t.setRenderFlags(Qt::AlignCenter | Qt::TextWordWrap);
	return t;
}


QColor background() {
	return QColor(240, 240, 240);
}


QwtLegend * createLegend(bool blackText, bool fillContents) {
	QwtLegend * legend = new QwtLegend;
	legend->setFrameStyle(QFrame::Box | QFrame::Sunken);
	// Works on a copy of the palette, which takes effect only through setPalette() below.
	QPalette pal = legend->palette();
	pal.setColor(QPalette::Window, background());
	if (blackText)
		pal.setColor(QPalette::Text, Qt::black);
	QWidget * filled = fillContents ? legend->contentsWidget() : legend;
	filled->setPalette(pal);
	filled->setAutoFillBackground(true);
	legend->setFont(font(AXIS_POINT_SIZE));
	return legend;
}


void makeCheckable(QwtLegend * legend) {
	// Applies to legend labels whose data sets no mode of its own.
	legend->setDefaultItemMode(QwtLegendData::Checkable);
	if (legend->contentsWidget()->layout() != nullptr)
		legend->contentsWidget()->layout()->setSpacing(1);
}


QwtPlotGrid * createGrid(const QColor & major, const QColor & minor, bool verticalMinor) {
	QwtPlotGrid * grid = new QwtPlotGrid;
	grid->enableXMin(verticalMinor);
	// Pen width 0 gives lines one pixel wide at any scale.
	grid->setMajorPen(major, 0, Qt::DotLine);
	grid->setMinorPen(minor, 0, Qt::DotLine);
	return grid;
}

} // namespace PlotStyle
