/*
 * Computes the position of the sun and uses it to turn horizontal direct radiation into normal
 * radiation and to project radiation onto tilted surfaces. Local time in seconds of the year
 * passes through solarTime and applyEquationOfTime, and updateSunPosition then stores declination,
 * altitude and azimuth in members. The later formulas read these members, so the position must be
 * updated before they are used. Angles are in radians throughout, while the time zone comes from
 * the climate data loader in hours.
 */
#include "MTR_SolarRadiationModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

namespace MTR {

namespace {

const double PI = 3.14159265358979323846;
const double SECONDS_PER_YEAR = 31536000;
const double DEG_TO_RAD = 0.01745329252;

/*! Wraps a time once into the year [0, 31536000]. */
double wrapOnce(double t) {
	// The end value 31536000 itself is kept; it is also the last node of the optical depth table,
	// so wrapped times stay within its range.
	if (t < 0)
		t += SECONDS_PER_YEAR;
	else if (t > SECONDS_PER_YEAR)
		t -= SECONDS_PER_YEAR;
	return t;
}

} // namespace


SolarRadiationModel::SolarRadiationModel() :
	// default site: Potsdam; every reader sets the site of its file before converting
	m_latitude(52.38 * DEG_TO_RAD),
	m_longitude(13.06 * DEG_TO_RAD),
	m_azimuth(0),
	m_altitude(0),
	m_declination(0),
	m_limitToExtraterrestrial(0)
{
	updateSunPosition(0);
}


double SolarRadiationModel::applyEquationOfTime(double t) {
	// On day 81 B is 0 and the equation gives -7.53 minutes, which moves the time back by 451.8 s.
	double B = 2 * PI * (t / 86400 - 81) / 365;
	// equation of time in minutes
	double eot = 9.87 * std::sin(2 * B) - 7.53 * std::cos(B) - 1.5 * std::sin(B);
	return wrapOnce(t + 60 * eot);
}


double SolarRadiationModel::solarTime(double t) const {
	int tz = m_climateDataLoader.m_timeZone;
	double lambda = m_longitude / DEG_TO_RAD;
	// degrees between the time-zone meridian and the site
	double b = 15.0 * tz - lambda;
	// at the date line the meridian difference is taken the short way round
	if (tz == 12 || tz == -12) {
		// Time zone 12 at longitude -179 gives b = 359, which becomes -1: the site lies one degree
		// east of its meridian, not 359 degrees west.
		if (b >= 345)
			b -= 360;
		else if (b <= -345)
			b += 360;
	}
	// The sun needs 240 s per degree. Longitude 13.06 in time zone 1 gives b = 1.94 and a solar
	// time 465.6 s behind local time.
	return wrapOnce(t - 240 * b);
}


void SolarRadiationModel::updateSunPosition(double ts) {
	double d = ts / 86400;
	double f = d - std::floor(d);
	m_declination = 0.409279709594 * std::sin(2 * PI * (d + 284) / 365);
	// The hour angle is 0 at solar noon, when the day fraction f is 0.5.
	double omega = 2 * PI * (f - 0.5);
	double sinPhi = std::sin(m_latitude);
	double cosPhi = std::cos(m_latitude);
	double sinDelta = std::sin(m_declination);
	double cosDelta = std::cos(m_declination);
	m_altitude = std::asin(std::cos(omega) * cosDelta * cosPhi + sinDelta * sinPhi);
	// Counts from north through east: with zero declination, f = 0.25 gives a quarter turn, which
	// is east. atan2 returns negative angles for the western half, and these are shifted into 0 to
	// 2 PI.
	m_azimuth = std::atan2(std::sin(2 * PI * f) * cosDelta,
						   std::cos(2 * PI * f) * sinPhi * cosDelta + cosPhi * sinDelta);
	if (m_azimuth < 0)
		m_azimuth += 2 * PI;
}


void SolarRadiationModel::updateSunPositionAtLocalTime(double t) {
	updateSunPosition(applyEquationOfTime(solarTime(t)));
}


double SolarRadiationModel::extraterrestrialRadiation(double ts) {
	return 1366.1 * (1 + 0.033 * std::cos(2 * PI * (ts / 86400) / 365));
}


void SolarRadiationModel::convertHorizontalToNormalRadiation(double t, double H, double & N) {
	const char * const FUNC_ID = "[SolarRadiationModel::convertHorizontalToNormalRadiation]";

	// The table is built on the first conversion that needs it and kept for later calls; limiting
	// to extraterrestrial radiation does without it.
	if (m_limitToExtraterrestrial == 0 && m_opticalDepthSpline.size() == 0) {
		// ASHRAE clear-sky optical depths on the 21st of each month (times of a 365-day year)
		const std::vector<double> times = { 0, 1728000, 4406400, 6825600, 9504000, 12096000, 14774400,
											17366400, 20044800, 22723200, 25315200, 27993600, 30585600, 31536000 };
		const std::vector<double> depths = { 0.142, 0.142, 0.144, 0.156, 0.180, 0.196, 0.205,
											 0.207, 0.201, 0.177, 0.160, 0.149, 0.142, 0.142 };
		try {
			m_opticalDepthSpline.setValues(times, depths);
		}
		catch (ZUL::Exception & ex) {
			throw ZUL::Exception(ZUL::ArgString("Error constructimng linear spline for ASHRAE optical depth values: %1")
								 .arg(std::string(ex.what())), FUNC_ID);
		}
	}

	double ts = applyEquationOfTime(solarTime(t));
	updateSunPosition(ts);

	// Leaving here also keeps the division below away from a zero or negative sine.
	if (m_altitude <= 0 || H == 0) {
		N = 0;
		return;
	}
	double sinAlpha = std::sin(m_altitude);
	// At an altitude of 30 degrees the sine is 0.5, so 100 horizontal becomes 200 normal. Near the
	// horizon the quotient grows without bound, hence the upper limits that follow.
	N = H / sinAlpha;
	double E = extraterrestrialRadiation(ts);
	if (m_limitToExtraterrestrial != 0) {
		N = std::min(E, N);
	}
	else {
		double B = m_opticalDepthSpline.value(ts);
		// The clear-sky limit falls as the path through the air lengthens; at altitudes up to
		// 0.001 rad it is set to 0.
		double C = (m_altitude > 0.001) ? E * std::exp(-B / sinAlpha) : 0;
		N = std::min(C, N);
	}
}


// Negative when the sun stands behind the surface; radiationOnTiltedSurface cuts this off at 0.
double SolarRadiationModel::cosIncidenceAngle(double inclination, double orientation) const {
	return std::sin(m_altitude) * std::cos(inclination)
			+ std::cos(m_altitude) * std::sin(inclination) * std::cos(m_azimuth - orientation);
}


void SolarRadiationModel::radiationOnTiltedSurface(double t, double directNormal, double diffuseHorizontal,
												   double inclination, double orientation, double albedo,
												   double & direct, double & diffuse, double & groundReflected)
{
	updateSunPositionAtLocalTime(t);
	radiationOnTiltedSurface(directNormal, diffuseHorizontal, inclination, orientation, albedo, direct, diffuse,
							 groundReflected);
}


// Uses the stored sun position as it is, so several surfaces can be evaluated for one time after a
// single update.
void SolarRadiationModel::radiationOnTiltedSurface(double directNormal, double diffuseHorizontal,
												   double inclination, double orientation, double albedo,
												   double & direct, double & diffuse, double & groundReflected) const
{
	double cosBeta = std::cos(inclination);
	double sinAlpha = std::max(0.0, std::sin(m_altitude));
	if (m_altitude > 0)
		direct = directNormal * std::max(0.0, cosIncidenceAngle(inclination, orientation));
	else
		direct = 0;
	// isotropic sky: view factor of the surface to the sky and to the ground
	diffuse = diffuseHorizontal * (1 + cosBeta) / 2;
	// A vertical surface sees half of the ground: albedo 0.2, diffuse 100, direct normal 400 and a
	// sine of 0.5 give 0.2 * 300 / 2 = 30.
	groundReflected = albedo * (diffuseHorizontal + directNormal * sinAlpha) * (1 - cosBeta) / 2;
}

} // namespace MTR
