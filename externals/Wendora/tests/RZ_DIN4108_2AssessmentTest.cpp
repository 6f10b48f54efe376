/*
 * Pins the boundary conditions that RZ::DIN4108_2Assessment supplies for the summer overheating
 * assessment. m_residential switches between the two usage profiles and m_summerClimateRegion
 * selects the reference temperature, so both must be set before the values are queried. Hours
 * count from 0 at the start of a year that begins on a Monday.
 */
#include <gtest/gtest.h>

#include "RZ_DIN4108_2Assessment.h"
#include "RZ_Room.h"

using RZ::DIN4108_2Assessment;

TEST(DIN4108_2AssessmentTest, BoundaryConditionsResidentialAndNonResidential) {
	RZ::Room room;
	room.m_roomHeight = 2.5;
	DIN4108_2Assessment a;
	struct Case {
		bool residential;
		double usingHours, heatingSetPoint, innerLoad, airChangeUsage, airChangeOutside;
		unsigned int permittedDegreeHours;
		double limitNorth, limitSouth;
	};
	const Case cases[] = {
		// residential: every hour, 20 degC, 100 Wh/(m2 d), 0.5 1/h, 1200 Kh/a, 200 / 300 W/m2
		{ true, 8760, 20, 100, 0.5, 0.5, 1200, 200, 300 },
		// non-residential: Mon-Fri 07-18 (261 days x 11 h), 21 degC, 144 Wh/(m2 d), 4/h 1/h, 0.24 1/h, 500 Kh/a
		{ false, 2871, 21, 144, 4.0 / 2.5, 0.24, 500, 150, 200 }
	};
	for (const Case& c : cases) {
		a.m_residential = c.residential;
		EXPECT_EQ(a.totalUsingHours(), c.usingHours);
		EXPECT_EQ(a.roomHeatingSetPointTemperature(), c.heatingSetPoint);
		EXPECT_DOUBLE_EQ(a.innerLoads(12.0), c.innerLoad);
		// Rates are returned in 1/s, hence the factor 3600. In the non-residential case the flow
		// is set by floor area, so the air change depends on the room height: 4 / 2.5 = 1.6 1/h.
		EXPECT_DOUBLE_EQ(a.basicVentilationSetting(c.residential, true, &room) * 3600, c.airChangeUsage);
		EXPECT_DOUBLE_EQ(a.basicVentilationSetting(c.residential, false, &room) * 3600, c.airChangeOutside);
		EXPECT_EQ(a.overtemperatureHours(), c.permittedDegreeHours);
		// The lower limit applies from 315 over 0 to 45 deg, with both ends included; 90 and 180
		// deg get the higher one.
		EXPECT_EQ(a.normalRadiationLimit(0), c.limitNorth);
		EXPECT_EQ(a.normalRadiationLimit(315), c.limitNorth);
		EXPECT_EQ(a.normalRadiationLimit(45), c.limitNorth);
		EXPECT_EQ(a.normalRadiationLimit(180), c.limitSouth);
		EXPECT_EQ(a.normalRadiationLimit(90), c.limitSouth);
		// the hourly inner load adds up to the daily value over a weekday
		double daily = 0;
		// Hours 0 to 23 are a Monday; on a Saturday the non-residential sum would miss the usage
		// hours.
		for (int h = 0; h < 24; ++h)
			daily += a.innerLoadAtHour(h);
		EXPECT_NEAR(daily, c.innerLoad, 1e-9);
	}
	// basic air change by the floor area without a room: 3 m reference height
	EXPECT_DOUBLE_EQ(a.basicVentilationSetting(false, true, nullptr) * 3600, 4.0 / 3);
}


TEST(DIN4108_2AssessmentTest, ReferenceTemperaturesAndUsageHours) {
	DIN4108_2Assessment a;
	// Indexed by the region number; the fourth region shares the 26 degC of the second.
	const double reference[] = { 25, 26, 27, 26 };
	for (int region = 0; region < 4; ++region) {
		a.m_summerClimateRegion = region;
		EXPECT_EQ(a.referenceRoomTemperature(), reference[region]);
	}
	a.m_residential = false;
	EXPECT_FALSE(a.isUsageHour(6));			// Monday 06:00
	EXPECT_TRUE(a.isUsageHour(7));			// Monday 07:00
	EXPECT_TRUE(a.isUsageHour(17));
	EXPECT_FALSE(a.isUsageHour(18));
	EXPECT_TRUE(a.isUsageHour(4 * 24 + 10));	// Friday
	EXPECT_FALSE(a.isUsageHour(5 * 24 + 10));	// Saturday
	EXPECT_TRUE(a.isUsageHour(8760 + 10));		// second year repeats
	EXPECT_EQ(a.innerLoadAtHour(5 * 24 + 10), 0);
	EXPECT_TRUE(a.isResidenceHour(5 * 24 + 10));	// residence hours are daily
	a.m_residential = true;
	// Residence hours run from 5 to 22 inclusive, that is from 05:00 to 23:00.
	EXPECT_FALSE(a.isResidenceHour(4));
	EXPECT_TRUE(a.isResidenceHour(5));
	EXPECT_TRUE(a.isResidenceHour(22));
	EXPECT_FALSE(a.isResidenceHour(23));
}


TEST(DIN4108_2AssessmentTest, NightVentilationLimitsAndStoredRates) {
	DIN4108_2Assessment a;
	EXPECT_EQ(a.maxEnhancedNightVentilation(DIN4108_2Assessment::VT_WindowOnly), 2);
	EXPECT_EQ(a.maxEnhancedNightVentilation(DIN4108_2Assessment::VT_CrossVentilation), 5);
	EXPECT_GT(a.maxEnhancedNightVentilation(DIN4108_2Assessment::VT_Mechanical), 1e30);
	a.setEnhancedDayVentilationValue(0.002);
	EXPECT_EQ(a.enhancedDayVentilationValue(), 0.002);
	a.setNightVentilationType(DIN4108_2Assessment::VT_Mechanical);
	EXPECT_EQ(a.nightVentilationType(), DIN4108_2Assessment::VT_Mechanical);
	// 8 1/h lies above the limits 2 and 5 checked above, so of these three types only the
	// mechanical one admits it.
	a.setEnhancedNightVentilationValue(8.0 / 3600);
	EXPECT_DOUBLE_EQ(a.enhancedNightVentilationValue() * 3600, 8);
}
