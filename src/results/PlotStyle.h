// Look shared by every result plot: fonts, canvas colour, the framed legend and the dotted grid.
#ifndef PlotStyleH
#define PlotStyleH

#include <QColor>
#include <QFont>

class QwtLegend;
class QwtText;
class QwtPlotGrid;

namespace PlotStyle {

/*! Point size of plot titles. */
const int TITLE_POINT_SIZE = 10;
/*! Point size of tick labels and legends. */
const int AXIS_POINT_SIZE = 8;

/*! The default font at a point size. */
QFont font(int pointSize);
/*! A plot title in the title font, wrapped into lines where the plot is too narrow for it. */
QwtText title(const QString & text);
/*! Light grey of canvases and legends. */
QColor background();

/*! A legend framed as a sunken box on the canvas colour, in the axis font; with blackText its texts are black.
	The background is filled on the legend itself, or on its contents widget (which then takes the palette) when
	fillContents is set. */
QwtLegend * createLegend(bool blackText = true, bool fillContents = false);

/*! Legend items become check boxes, spaced by 1 pixel. */
void makeCheckable(QwtLegend * legend);

/*! A grid of dotted cosmetic lines in the two colours; minor vertical lines only with verticalMinor. */
QwtPlotGrid * createGrid(const QColor & major, const QColor & minor, bool verticalMinor);

} // namespace PlotStyle

#endif // PlotStyleH
