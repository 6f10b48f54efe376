// MTRGUI::ClimateViewWidget: preview of a climate station's data in five charts, with the annual
// mean temperature and the annual rain load.
#ifndef MTRGUI_ClimateViewWidgetH
#define MTRGUI_ClimateViewWidgetH

#include <vector>

#include <QWidget>

#include "ZUL_UnitVector.h"

#include "MTR_ClimateDataLoader.h"

#include "MTRGUI_Export.h"

class QwtPlot;
class QwtPlotCurve;

namespace MTRGUI {

namespace Ui {
	class ClimateViewWidget;
}

class StationInformation;

/*! Shows the series of a station as they are stored (no conversion): air temperature, short-wave
	radiation (direct normal and diffuse horizontal), relative humidity, long-wave counter
	radiation and rain over the time of the data in days, and above them the time-weighted annual
	mean temperature and the rain load integrated over the year. A series that is missing,
	incomplete or implausible leaves its curve empty. The charts appear with the first station.
*/
class MTRGUI_EXPORT ClimateViewWidget : public QWidget {
	Q_OBJECT
public:
	explicit ClimateViewWidget(QWidget * parent = nullptr);
	~ClimateViewWidget() override;

	/*! Shows the data of the station; a station of the file already on display is ignored. */
	void setClimate(const StationInformation & station);

	/*! Time-weighted mean of the linear interpolation between neighbouring values (t in any
		unit); false when it is undefined (fewer than two points, or no time span). */
	static bool timeWeightedMean(const std::vector<double> & t, const std::vector<double> & v, double & mean);
	/*! Integral of the linear interpolation between neighbouring values over t. */
	static double integral(const std::vector<double> & t, const std::vector<double> & v);

private:
	/*! Gives a chart its white canvas and a dotted grid. */
	void setPlotWidget(QwtPlot * plot);
	/*! Copies series i of the loader for display when usable, else empties it; true when usable. */
	bool takeSeries(unsigned int i, const MTR::ClimateDataLoader & loader, bool usable);
	/*! Lets the curve draw the displayed copy of series i (no samples when it is empty). */
	void setCurveSamples(QwtPlotCurve * curve, unsigned int i);
	/*! The charts in the order from top to bottom. */
	std::vector<QwtPlot *> charts() const;

	Ui::ClimateViewWidget	*m_ui;
	QwtPlotCurve			*m_curveTemperature;
	QwtPlotCurve			*m_curveRelativeHumidity;
	QwtPlotCurve			*m_curveDirectRadiation;
	QwtPlotCurve			*m_curveDiffuseRadiation;
	QwtPlotCurve			*m_curveLongwaveRadiation;
	QwtPlotCurve			*m_curveRain;
	/*! Copies of the series on display, indexed like the loader's series; the curves draw them
		without copying. */
	ZUL::UnitVector			m_series[MTR::ClimateDataLoader::NUM_CLIMATE_COMPONENTS];
	/*! Time of each value, days. */
	std::vector<double>		m_timeDays;
	/*! Absolute path of the station file on display. */
	QString					m_currentFile;
};

} // namespace MTRGUI

#endif // MTRGUI_ClimateViewWidgetH
