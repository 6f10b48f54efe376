/*	Natural ventilation (infiltration and windows) of the room.  */
#ifndef RZ_NaturalVentilationModelH
#define RZ_NaturalVentilationModelH

#include <QTime>

#include "RZ_Schedule.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RZ {

/*! Natural ventilation model of the room (edited by the ventilation page).
	All air change rates of this record are in 1/h.
*/
class NaturalVentilationModel {
public:
	enum NaturalVentilationType {
		NVT_None = 0,			///< "No natural ventilation"
		NVT_Predefined = 1,		///< "Predefined" (constant base rate)
		NVT_UserControlled = 2,	///< "User-controlled" (air change schedule)
		NVT_UsageTime = 3		///< "Usage time depending" (base rates, increased day/night ventilation)
	};

	/*! Predefined ventilation 0.5 1/h, occupancy 07:00 to 18:00. */
	NaturalVentilationModel();

	void writeXML(QXmlStreamWriter& writer) const;
	void readXML(QXmlStreamReader& reader);
	bool operator==(const NaturalVentilationModel& other) const;

	/*! NaturalVentilationType. */
	int			m_type;
	/*! Air change rate in 1/h (user-controlled type). */
	Schedule	m_airChangeSchedule;
	/*! Base air change rate in 1/h. */
	double		m_baseVentilationRate;
	/*! Night base air change rate in 1/h. */
	double		m_baseVentilationRateNight;
	/*! Minimum room air temperature for increased day ventilation in degC. */
	double		m_dayMinRoomTemperature;
	/*! Temperature difference room - outside for increased day ventilation in K. */
	double		m_dayTemperatureDifference;
	/*! Set point for increased night ventilation in degC. */
	double		m_nightSetPointTemperature;
	/*! Temperature difference room - outside for increased night ventilation in K. */
	double		m_nightTemperatureDifference;
	/*! Occupancy window (start strictly before end). */
	QTime		m_occupancyStart;
	QTime		m_occupancyEnd;
};

} // namespace RZ

#endif // RZ_NaturalVentilationModelH
