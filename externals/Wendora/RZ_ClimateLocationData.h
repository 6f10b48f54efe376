/*	Location and description of a climate data file.  */
#ifndef RZ_ClimateLocationDataH
#define RZ_ClimateLocationDataH

#include <string>

namespace RZ {

/*! Location record of a climate file (texts UTF-8, possibly multi-language "de:..|en:.."). */
class ClimateLocationData {
public:
	std::string	m_city;
	std::string	m_country;
	/*! Data source. */
	std::string	m_source;
	/*! Free-text paragraph. */
	std::string	m_comment;
	/*! Degrees, east positive. */
	double		m_longitudeDeg = 0;
	/*! Degrees, north positive. */
	double		m_latitudeDeg = 0;
	/*! Metres above sea level. */
	double		m_elevation = 0;
	/*! Hours from UTC of the local standard time. */
	int			m_timeZone = 0;
};

} // namespace RZ

#endif // RZ_ClimateLocationDataH
