/*	Cooling of the room: ideal controller with optional dehumidification.  */
#ifndef RZ_CoolingModelH
#define RZ_CoolingModelH

#include "RZ_Schedule.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RZ {

/*! Cooling model of the room (edited by the cooling page). */
class CoolingModel {
public:
	enum CoolingModelType {
		CT_None = 0,		///< "No cooling"
		CT_SimpleAC = 1		///< "Simple A/C model"
	};

	/*! No cooling, 26 degC set point, 70 % humidity set point, 2000 W. */
	CoolingModel();

	void writeXML(QXmlStreamWriter& writer) const;
	void readXML(QXmlStreamReader& reader);
	bool operator==(const CoolingModel& other) const;

	/*! CoolingModelType. */
	int			m_type;
	/*! Maximum cooling power in W (positive). */
	double		m_maxPower;
	/*! Temperature set point in degC. */
	Schedule	m_setPointSchedule;
	/*! Relative-humidity set point in %. */
	Schedule	m_rhSetPointSchedule;
};

} // namespace RZ

#endif // RZ_CoolingModelH
