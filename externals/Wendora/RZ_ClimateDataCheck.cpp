/*
 * Holds a loaded climate file to physical limits and may alter the loader while doing so. The
 * location is tested first, before any series is touched; then each row of one table is applied to
 * its hourly series. Relative humidity slightly above 100 % is clamped, a bad required value
 * throws, and a bad optional value empties its whole series with a warning. The loader must
 * already hold its data.
 */
#include "RZ_ClimateDataCheck.h"

#include <cmath>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_Time.h"

#include "MTR_ClimateDataLoader.h"

namespace RZ {
namespace ClimateDataCheck {

namespace {

typedef MTR::ClimateDataLoader CDL;

struct Bounds {
	int				m_series;
	const char *	m_name;
	const char *	m_unit;
	double			m_min;
	double			m_max;
	bool			m_required;
};

const Bounds BOUNDS[] = {
	{ CDL::Temperature,					"air temperature",				"C",	-90,	60,		true },
	{ CDL::RelativeHumidity,			"relative humidity",			"%",	0,		100,	true },
	{ CDL::DirectRadiationNormal,		"direct normal radiation",		"W/m2",	0,		1400,	true },
	{ CDL::DiffuseRadiationHorizontal,	"diffuse horizontal radiation",	"W/m2",	0,		1400,	true },
	{ CDL::LongWaveCounterRadiation,	"long-wave counter radiation",	"W/m2",	0,		700,	false },
	{ CDL::AirPressure,					"air pressure",					"Pa",	30000,	110000,	false },
};

/*! Relative humidities up to this value are taken as 100 %. */
const double HUMIDITY_CLAMP_LIMIT = 105;

// The unit fills both places of %3, so seven arguments serve eight gaps. Index 0 is reported as
// hour 1 with the date of time 0 s.
std::string valueText(const Bounds & b, std::size_t hour, double value) {
	// hours counted from 1, as the data lines of the climate files
	return ZUL::ArgString("%1 of %2 %3 at %4 (hour %5 of the year) lies outside %6 to %7 %3").arg(b.m_name).arg(value)
			.arg(b.m_unit).arg(ZUL::Time(0, hour*3600.0).toDateTimeString()).arg(hour + 1).arg(b.m_min).arg(b.m_max).str();
}

} // namespace


void check(MTR::ClimateDataLoader & loader, const std::string & file) {
	const char * const FUNC_ID = "[ClimateDataCheck::check]";
	// the sun position follows from the location
	const struct { const char * m_name; double m_value, m_min, m_max; const char * m_unit; } location[] = {
		{ "latitude", loader.m_latitude, -90, 90, " deg" },
		{ "longitude", loader.m_longitude, -180, 180, " deg" },
		{ "time zone", (double)loader.m_timeZone, -12, 14, " h" },
	};
	// The negated range test also refuses NaN, for which both comparisons are false.
	for (const auto & l : location)
		if (!(l.m_value >= l.m_min && l.m_value <= l.m_max))
			throw ZUL::Exception(ZUL::ArgString("Climate data file '%1': the %2 %3%4 of the location lies outside %5 to "
												"%6%4.").arg(file).arg(l.m_name).arg(l.m_value).arg(l.m_unit)
								 .arg(l.m_min).arg(l.m_max).str(), FUNC_ID);
	for (const Bounds & b : BOUNDS) {
		std::vector<double> & v = loader.m_data[b.m_series];
		// Clamping has to precede the bounds loop, whose upper limit is 100: 103 becomes 100 and
		// passes, while 106 stays as it is and throws below. The count gives one warning for the
		// series instead of one per hour.
		if (b.m_series == CDL::RelativeHumidity) {
			std::size_t clamped = 0;
			for (double & x : v)
				if (x > 100 && x <= HUMIDITY_CLAMP_LIMIT) {
					x = 100;
					++clamped;
				}
			if (clamped > 0)
				ZUL::sendMessage(ZUL::ArgString("Climate data file '%1': %2 values of the relative humidity up to %3 % "
												"taken as 100 %.\n").arg(file).arg(clamped).arg(HUMIDITY_CLAMP_LIMIT),
								 ZUL::Warning, FUNC_ID, 1);
		}
		for (std::size_t h = 0; h < v.size(); ++h) {
			// a missing value leaves an optional series out anyway, and a required one is refused before
			if (CDL::isMissing(v[h]) || (v[h] >= b.m_min && v[h] <= b.m_max))
				continue;
			if (b.m_required)
				throw ZUL::Exception(ZUL::ArgString("Climate data file '%1': the %2.").arg(file)
									 .arg(valueText(b, h, v[h])).str(), FUNC_ID);
			// The text is built from v[h], so the message must come before the series is cleared.
			ZUL::sendMessage(ZUL::ArgString("Climate data file '%1': the %2; the series is left out.\n").arg(file)
							 .arg(valueText(b, h, v[h])), ZUL::Warning, FUNC_ID, 1);
			v.clear();
			break;
		}
	}
}

} // namespace ClimateDataCheck
} // namespace RZ
