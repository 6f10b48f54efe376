// "Radiation Loads" tab: hourly direct normal and diffuse horizontal irradiance of the loaded climate.
#ifndef RadiationPlotH
#define RadiationPlotH

#include "HourlyPlot.h"

namespace RZ {
class Climate;
}

/*! Solar radiation of the climate over the reference year (W/m2); independent of simulation results. */
class RadiationPlot : public HourlyPlot {
	Q_OBJECT
public:
	explicit RadiationPlot(QWidget * parent = nullptr);
	~RadiationPlot() override;

	/*! Year view: bottom axis 0 to 365, left axis 0 to 1000 W/m2, as zoom base. */
	void resetAxes();
	/*! Shows both radiation series of the climate (8760 values each); a series of another length is reported and
		leaves the plot unchanged. Axes and zoom stay as they are. */
	void updateLoads(const RZ::Climate * climate);

	/*! The room's ground albedo (0..1), kept for the radiation on tilted surfaces. */
	void setAlbedo(double albedo) { m_albedo = albedo; }
	double albedo() const { return m_albedo; }

	QwtPlotCurve * directNormalCurve() const { return m_directNormal; }
	QwtPlotCurve * diffuseHorizontalCurve() const { return m_diffuseHorizontal; }

private:
	QwtPlotCurve *	m_directNormal = nullptr;
	QwtPlotCurve *	m_diffuseHorizontal = nullptr;
	double			m_albedo = 0.2;
};

#endif // RadiationPlotH
