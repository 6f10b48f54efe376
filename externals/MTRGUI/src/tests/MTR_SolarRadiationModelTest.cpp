#include <gtest/gtest.h>

#include <cmath>

#include "MTR_SolarRadiationModel.h"

using MTR::SolarRadiationModel;

namespace {

const double DEG = 0.01745329252;
const double PI = 3.14159265358979323846;

SolarRadiationModel site(double latDeg, double lonDeg, int timeZone) {
	SolarRadiationModel model;
	model.m_latitude = latDeg * DEG;
	model.m_longitude = lonDeg * DEG;
	model.m_climateDataLoader.m_timeZone = timeZone;
	return model;
}

double hours(double day, double hour) {
	return (day * 24 + hour) * 3600;
}

} // namespace


TEST(SolarRadiationModel, solarNoonElevation) {
	// Published solar noon elevations (NOAA solar calculator): 90 - latitude + declination,
	// with the declination +23.44 deg at the June and -23.44 deg at the December solstice.
	struct Case {
		double latitude;
		double day;			// 0-based day of the year
		double elevation;	// deg
	};
	const Case cases[] = {
		{ 52.39, 171, 61.05 },	// Potsdam, 21 June
		{ 52.39, 354, 14.17 },	// Potsdam, 21 December
		{ 49.49, 171, 63.95 },	// Mannheim, 21 June
		{ 0.0,   171, 66.56 },	// equator, 21 June
		{ -33.9, 171, 32.67 }	// Cape Town, 21 June (sun in the north)
	};
	for (const Case & c : cases) {
		SolarRadiationModel model = site(c.latitude, 0, 0);
		model.updateSunPosition(hours(c.day, 12));
		EXPECT_NEAR(model.m_altitude / DEG, c.elevation, 0.5) << c.latitude << " " << c.day;
		// north of the tropics the noon sun stands in the south, far south of them in the north
		if (c.latitude > 1) {
			EXPECT_NEAR(model.m_azimuth / DEG, 180, 1e-6);
		}
		else if (c.latitude < -1) {
			EXPECT_NEAR(std::fmod(model.m_azimuth / DEG + 360, 360), 0, 1e-6);
		}
	}
}

TEST(SolarRadiationModel, morningSunInTheEast) {
	SolarRadiationModel model = site(52.39, 0, 0);
	// equinox, 06:00 solar time: sunrise due east
	model.updateSunPosition(hours(79, 6));
	EXPECT_NEAR(model.m_azimuth / DEG, 90, 1.0);
	EXPECT_NEAR(model.m_altitude / DEG, 0, 1.0);
	model.updateSunPosition(hours(79, 18));
	EXPECT_NEAR(model.m_azimuth / DEG, 270, 1.0);
}

TEST(SolarRadiationModel, localTimeOfSolarNoon) {
	// Potsdam (13.06 E, CET): on 21 June the sun culminates at 12:09 CET (13:09 CEST, NOAA);
	// four minutes per degree west of the 15 deg meridian plus the equation of time (about +1.6 min)
	SolarRadiationModel model = site(52.39, 13.06, 1);
	model.updateSunPositionAtLocalTime(hours(171, 12 + 9.4 / 60));
	EXPECT_NEAR(model.m_azimuth / DEG, 180, 0.3);
	model.updateSunPositionAtLocalTime(hours(171, 12));
	EXPECT_LT(model.m_azimuth / DEG, 178);
}

TEST(SolarRadiationModel, solarTimeShift) {
	// tz 12 at 170 W: 15 * 12 + 170 = 350 deg, taken the short way round as -10 deg
	SolarRadiationModel dateLine = site(0, -170, 12);
	EXPECT_DOUBLE_EQ(dateLine.solarTime(1000), 1000 + 2400);
	// 10 E in CET lies 5 deg west of the meridian: 20 minutes earlier, wrapped into the year
	SolarRadiationModel west = site(50, 10, 1);
	EXPECT_DOUBLE_EQ(west.solarTime(0), 31536000 - 1200);
	// equation of time wraps once, too
	EXPECT_GE(SolarRadiationModel::applyEquationOfTime(10), 0);
	EXPECT_LE(SolarRadiationModel::applyEquationOfTime(31535990), 31536000);
}

TEST(SolarRadiationModel, horizontalToNormal) {
	SolarRadiationModel model = site(52.39, 15, 1);
	double N = -1;

	// night: everything gives 0, also negative or missing values
	for (double H : { 100.0, -50.0, -9999.0 }) {
		model.convertHorizontalToNormalRadiation(hours(171, 0.5), H, N);
		EXPECT_EQ(N, 0);
	}
	// H = 0 gives 0 at any sun position
	model.convertHorizontalToNormalRadiation(hours(171, 12.5), 0, N);
	EXPECT_EQ(N, 0);

	// noon in June: N = H / sin(altitude), below the clear-sky limit
	model.convertHorizontalToNormalRadiation(hours(171, 12.5), 500, N);
	double sinAlpha = std::sin(model.m_altitude);
	EXPECT_NEAR(N, 500 / sinAlpha, 1e-9);

	// a huge value is cut to the clear-sky value E exp(-B / sin alpha), B = 0.205 on 21 June
	model.convertHorizontalToNormalRadiation(hours(171, 12), 5000, N);
	double E = 1366.1 * (1 + 0.033 * std::cos(2 * PI * 171.5 / 365));
	EXPECT_NEAR(N, E * std::exp(-0.205 / std::sin(model.m_altitude)), 2);

	// limited by the extraterrestrial radiation only: never above E (1321..1411 W/m2)
	model.m_limitToExtraterrestrial = 1;
	for (double day : { 0.0, 90.0, 171.0, 270.0, 354.0 }) {
		model.convertHorizontalToNormalRadiation(hours(day, 12), 5000, N);
		EXPECT_GT(N, 1320);
		EXPECT_LT(N, 1412);
	}
}

TEST(SolarRadiationModel, tiltedSurface) {
	SolarRadiationModel model = site(52.39, 15, 1);
	double direct, diffuse, reflected;
	// 15 E in CET: apparent solar noon on 21 June at 12:01.6 (equation of time)
	const double t = hours(171, 12 + 1.6 / 60);

	// horizontal surface: direct = N sin(alpha), full sky, no ground
	model.radiationOnTiltedSurface(t, 800, 150, 0, 0, 0.2, direct, diffuse, reflected);
	EXPECT_NEAR(direct, 800 * std::sin(model.m_altitude), 1e-9);
	EXPECT_NEAR(diffuse, 150, 1e-9);
	EXPECT_NEAR(reflected, 0, 1e-9);

	// south wall: direct = N cos(alpha) (sun in the south), half sky, half ground
	model.radiationOnTiltedSurface(t, 800, 150, PI / 2, PI, 0.2, direct, diffuse, reflected);
	EXPECT_NEAR(direct, 800 * std::cos(model.m_altitude), 1);
	EXPECT_NEAR(diffuse, 75, 1e-9);
	EXPECT_NEAR(reflected, 0.2 * (150 + 800 * std::sin(model.m_altitude)) / 2, 1e-9);

	// north wall at noon: sun behind the surface
	model.radiationOnTiltedSurface(t, 800, 150, PI / 2, 0, 0.2, direct, diffuse, reflected);
	EXPECT_EQ(direct, 0);

	// at the sun position of an earlier update (the afternoon sun on a west wall): the same as with the time
	const double afternoon = hours(171, 16);
	SolarRadiationModel updated = site(52.39, 15, 1);
	updated.updateSunPositionAtLocalTime(afternoon);
	double direct2, diffuse2, reflected2;
	updated.radiationOnTiltedSurface(800, 150, PI / 2, 1.5 * PI, 0.2, direct2, diffuse2, reflected2);
	model.radiationOnTiltedSurface(afternoon, 800, 150, PI / 2, 1.5 * PI, 0.2, direct, diffuse, reflected);
	EXPECT_GT(direct, 100);
	EXPECT_EQ(direct2, direct);
	EXPECT_EQ(diffuse2, diffuse);
	EXPECT_EQ(reflected2, reflected);
}
