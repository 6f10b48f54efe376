/*
 * Checks and stores a window's parameters, then turns irradiances and g-values supplied by the
 * caller into transmitted solar heat.
 */
#include "RZ_WindowModel.h"

#include "ZUL_Exception.h"

namespace RZ {

void WindowModel::setup(double area, double glassFraction, double uValue) {
	const char * const FUNC_ID = "[WindowModel::setup]";
	// Conditions are negated so that NaN fails them too; members are assigned only after all three
	// checks, so a throw leaves the old values.
	if (!(area >= 0))
		throw ZUL::Exception("Window area must not be negative.", FUNC_ID);
	if (!(glassFraction >= 0 && glassFraction <= 1))
		throw ZUL::Exception("Glass fraction of window must be between 0 and 1.", FUNC_ID);
	if (!(uValue >= 0))
		throw ZUL::Exception("U-value of window must not be negative.", FUNC_ID);
	m_area = area;
	m_glassFraction = glassFraction;
	m_uValue = uValue;
}


double WindowModel::transmittedSolar(double directOnPlane, double gDirect, double diffuseOnPlane,
									 double reflectedOnPlane, double gDiffuse, double movableShadingFactor,
									 double sunlitFraction) const
{
	return m_area*m_glassFraction*movableShadingFactor*
			(gDirect*directOnPlane*sunlitFraction + gDiffuse*(diffuseOnPlane + reflectedOnPlane));
}

} // namespace RZ
