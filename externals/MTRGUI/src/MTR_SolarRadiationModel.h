// Sun position for a site and conversion of direct horizontal into direct normal radiation,
// plus the radiation components on a tilted surface.
#ifndef MTR_SolarRadiationModelH
#define MTR_SolarRadiationModelH

#include "ZUL_LinearSpline.h"

#include "MTR_ClimateDataLoader.h"

namespace MTR {

/*! Solar geometry of one site over a 365-day year.

	Times are seconds from 00:00 on 1 January. Local standard time t becomes local mean solar time
	(solarTime: four minutes per degree between site and time-zone meridian), then apparent solar
	time ts (applyEquationOfTime). From ts:
	  declination   delta = 0.409279709594 * sin(2 pi (d + 284) / 365),   d = ts / 86400
	  hour angle    omega = 2 pi (f - 0.5),                               f = d - floor(d)
	  altitude      alpha = asin(cos omega cos delta cos phi + sin delta sin phi)
	  azimuth       measured from north through east, 0..2 pi.

	Direct normal radiation from direct horizontal radiation H [W/m2]:
	  N = H / sin(alpha), limited by the ASHRAE clear-sky value C = E exp(-B / sin alpha)
	  (or by E alone when m_limitToExtraterrestrial is set), with the extraterrestrial normal
	  radiation E = 1366.1 (1 + 0.033 cos(2 pi d / 365)) and the ASHRAE optical depth B(ts).
*/
class SolarRadiationModel {
public:
	/*! Sets the default site and the sun position at time 0. */
	SolarRadiationModel();

	/*! Apparent solar time from mean solar time t [s]: adds the equation of time
		60 (9.87 sin 2B - 7.53 cos B - 1.5 sin B) s with B = 2 pi (t/86400 - 81) / 365,
		wrapped once into the year. */
	static double applyEquationOfTime(double t);

	/*! Local mean solar time from local standard time t [s] at the site's longitude and time zone,
		wrapped once into the year. */
	double solarTime(double t) const;

	/*! Sets azimuth, altitude and declination for the apparent solar time ts [s]. */
	void updateSunPosition(double ts);

	/*! Sets the sun position for local standard time t [s] (solar time and equation of time applied). */
	void updateSunPositionAtLocalTime(double t);

	/*! Direct normal radiation N [W/m2] at local standard time t [s] from direct horizontal
		radiation H [W/m2]; 0 when the sun is below the horizon or H is 0.
		Throws ZUL::Exception only when the optical depth table cannot be built. */
	void convertHorizontalToNormalRadiation(double t, double H, double & N);

	/*! Extraterrestrial normal radiation [W/m2] at apparent solar time ts [s]. */
	static double extraterrestrialRadiation(double ts);

	/*! Cosine of the angle between the sun's rays and the normal of a surface, for the current
		sun position. inclination: 0 horizontal (facing up) .. pi/2 vertical [rad];
		orientation: azimuth of the surface normal from north through east [rad].
		Negative values mean the sun is behind the surface. */
	double cosIncidenceAngle(double inclination, double orientation) const;

	/*! Radiation components on a tilted surface [W/m2] at local standard time t [s]
		(updates the sun position), isotropic sky:
		  direct          = N max(0, cos theta)                      (0 with the sun below the horizon)
		  diffuse         = D (1 + cos beta) / 2
		  groundReflected = albedo (D + N sin alpha) (1 - cos beta) / 2
		from direct normal N and diffuse horizontal D radiation. */
	void radiationOnTiltedSurface(double t, double directNormal, double diffuseHorizontal,
								  double inclination, double orientation, double albedo,
								  double & direct, double & diffuse, double & groundReflected);
	/*! As above at the sun position of m_altitude and m_azimuth (of an earlier update, for several surfaces). */
	void radiationOnTiltedSurface(double directNormal, double diffuseHorizontal,
								  double inclination, double orientation, double albedo,
								  double & direct, double & diffuse, double & groundReflected) const;

	double				m_latitude;				///< site latitude [rad], north positive
	double				m_longitude;			///< site longitude [rad], east positive
	double				m_azimuth;				///< solar azimuth [rad], from north through east, 0..2 pi
	double				m_altitude;				///< solar altitude above the horizon [rad]
	double				m_declination;			///< solar declination [rad]
	/*! Only its m_timeZone is used: the site's time zone in hours. */
	ClimateDataLoader	m_climateDataLoader;
	/*! Not 0: limit the normal radiation by the extraterrestrial radiation only; 0: by the ASHRAE clear-sky value. */
	int					m_limitToExtraterrestrial;
	/*! ASHRAE optical depth over the time of year, built on first use. */
	ZUL::LinearSpline	m_opticalDepthSpline;
};

} // namespace MTR

#endif // MTR_SolarRadiationModelH
