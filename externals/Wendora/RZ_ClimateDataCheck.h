// The physical bounds of the climate values the room model takes from a climate file.
#ifndef RZ_ClimateDataCheckH
#define RZ_ClimateDataCheckH

#include <string>

namespace MTR {
class ClimateDataLoader;
}

namespace RZ {
namespace ClimateDataCheck {

/*! Checks the location of a loaded climate file (latitude -90 .. 90 deg, longitude -180 .. 180 deg, time zone
	-12 .. 14 h; else ZUL::Exception naming the value) and its series (8760 hourly values each) against the bounds
	a building physicist accepts for a climate on earth:
	  air temperature              -90 .. 60 C (the records are -89 and 57 C)
	  relative humidity              0 .. 100 % (values up to 105 %, which measured and generated files carry,
	                                            are set to 100 % with a warning)
	  direct normal radiation        0 .. 1400 W/m2 (the solar constant: no more reaches the ground)
	  diffuse horizontal radiation   0 .. 1400 W/m2
	  long-wave counter radiation    0 .. 700 W/m2 (a sky radiating like a black body at 60 C)
	  air pressure               30000 .. 110000 Pa (a summit of 8800 m, the highest pressure recorded)
	The first four are required: a value outside its bounds throws ZUL::Exception naming the series, the hour
	of the year (and its date) and the value. Far outside, such a value stalls the integration.
	The optional ones are left out (emptied) with a warning naming the same, as series with missing values are.
	Series the room model does not use (wind, rain) are not checked.
*/
void check(MTR::ClimateDataLoader & loader, const std::string & file);

} // namespace ClimateDataCheck
} // namespace RZ

#endif // RZ_ClimateDataCheckH
