/*	Heating of the room: ideal controller on the room air temperature.  */
#ifndef RZ_HeatingModelH
#define RZ_HeatingModelH

#include "RZ_Schedule.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RZ {

/*! Heating model of the room (edited by the heating page). */
class HeatingModel {
public:
	enum HeatingModelType {
		HT_None = 0,		///< "No heating"
		HT_Thermostat = 1	///< "Heating with thermostat"
	};

	/*! Thermostat heating, 20 degC set point, 2000 W. */
	HeatingModel();

	void writeXML(QXmlStreamWriter& writer) const;
	/*! Reads from the current start element; throws ZUL::Exception naming element and line. */
	void readXML(QXmlStreamReader& reader);
	bool operator==(const HeatingModel& other) const;

	/*! HeatingModelType. */
	int			m_type;
	/*! Maximum heating power in W. */
	double		m_maxPower;
	/*! Heating set point in degC. */
	Schedule	m_setPointSchedule;
};

} // namespace RZ

#endif // RZ_HeatingModelH
