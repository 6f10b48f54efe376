#include "RZ_WindowModel.h"

#include <cmath>

#include "ZUL_Exception.h"

namespace RZ {

void WindowModel::setup(double area, double glassFraction, double uValue, double gValue,
						const std::vector<double> & anglesDeg, const std::vector<double> & relativeG)
{
	const char * const FUNC_ID = "[WindowModel::setup]";
	if (!(area >= 0))
		throw ZUL::Exception("Window area must not be negative.", FUNC_ID);
	if (!(glassFraction >= 0 && glassFraction <= 1))
		throw ZUL::Exception("Glass fraction of window must be between 0 and 1.", FUNC_ID);
	if (!(uValue >= 0))
		throw ZUL::Exception("U-value of window must not be negative.", FUNC_ID);
	if (!(gValue >= 0 && gValue <= 1))
		throw ZUL::Exception("g-value of window must be between 0 and 1.", FUNC_ID);
	m_area = area;
	m_glassFraction = glassFraction;
	m_uValue = uValue;
	m_gValue = gValue;
	m_hasTable = !anglesDeg.empty();
	if (m_hasTable) {
		try {
			m_relativeG.setValues(anglesDeg, relativeG);
		}
		catch (ZUL::Exception & ex) {
			throw ZUL::Exception(ex, "Invalid angle-dependent g-value table of window.", FUNC_ID);
		}
	}
	// hemispherical mean, midpoint rule in 0.5 degree steps
	const double PI = 3.14159265358979323846;
	const unsigned int N = 180;
	double sum = 0;
	for (unsigned int i = 0; i < N; ++i) {
		double theta = (i + 0.5)*(PI/2)/N;
		sum += g(theta*180/PI)*2*std::sin(theta)*std::cos(theta)*(PI/2)/N;
	}
	m_gDiffuse = sum;
}


double WindowModel::g(double incidenceAngleDeg) const {
	if (incidenceAngleDeg >= 90 || incidenceAngleDeg < 0)
		return 0;
	if (!m_hasTable)
		return m_gValue;
	return m_gValue*std::max(0.0, m_relativeG.value(incidenceAngleDeg));
}


double WindowModel::transmittedSolar(double directOnPlane, double incidenceAngleDeg, double diffuseOnPlane,
									 double reflectedOnPlane, double movableShadingFactor, double sunlitFraction) const
{
	return m_area*m_glassFraction*movableShadingFactor*
			(g(incidenceAngleDeg)*directOnPlane*sunlitFraction + m_gDiffuse*(diffuseOnPlane + reflectedOnPlane));
}

} // namespace RZ
