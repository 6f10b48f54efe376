// "Temperatures" tab: hourly ambient temperature and humidity of the climate, room air and operative temperature
// (and room air humidity with the moisture balance) of the last run, over the reference year.
#ifndef TemperaturePlotH
#define TemperaturePlotH

#include "HourlyPlot.h"

class QwtInterval;
class QwtLegendLabel;

namespace RZ {
class Climate;
class OutputManager;
class WendoraModel;
}

/*! Temperatures on the left axis (C), relative humidities on the right axis (%). */
class TemperaturePlot : public HourlyPlot {
	Q_OBJECT
public:
	explicit TemperaturePlot(QWidget * parent = nullptr);
	~TemperaturePlot() override;

	/*! Year view: bottom axis 0 to 365, left axis -20 to 60 C, as zoom base. */
	void resetAxes();
	/*! Shows the climate's hourly temperature and humidity (8760 values each). A temperature series of another
		length is reported and leaves the plot unchanged; a humidity series of another length hides the humidity
		curves and the right axis. */
	void updateLoads(const RZ::Climate * climate);
	/*! Shows the room temperatures (and humidity with the moisture balance) of a valid record, hides them
		otherwise; the left axis and the zoom base then cover every visible temperature of the first year,
		widened by 10 %. */
	void updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs);

	/*! The range of the first year (at most 8760 samples) of the visible curves, never narrower than -20 to 60. */
	static QwtInterval temperatureRange(const QList<const QwtPlotCurve *> & curves);
	/*! The range widened by 10 % of the magnitude of each bound. */
	static QwtInterval paddedRange(const QwtInterval & range);

	QwtPlotCurve * ambientTemperatureCurve() const { return m_ambientTemperature; }
	QwtPlotCurve * operativeTemperatureCurve() const { return m_operativeTemperature; }
	QwtPlotCurve * roomAirTemperatureCurve() const { return m_roomAirTemperature; }
	QwtPlotCurve * ambientHumidityCurve() const { return m_ambientHumidity; }
	QwtPlotCurve * roomAirHumidityCurve() const { return m_roomAirHumidity; }
	/*! The legend label of "Room Air Humidity", shown only where the room humidity can exist. */
	QwtLegendLabel * roomAirHumidityLabel() const { return m_roomAirHumidityLabel; }

private:
	QwtPlotCurve *		m_ambientTemperature = nullptr;
	QwtPlotCurve *		m_operativeTemperature = nullptr;
	QwtPlotCurve *		m_roomAirTemperature = nullptr;
	QwtPlotCurve *		m_ambientHumidity = nullptr;
	QwtPlotCurve *		m_roomAirHumidity = nullptr;
	QwtLegendLabel *	m_roomAirHumidityLabel = nullptr;
};

#endif // TemperaturePlotH
