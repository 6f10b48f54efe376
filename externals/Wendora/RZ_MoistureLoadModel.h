/*	Moisture sources in the room.  */
#ifndef RZ_MoistureLoadModelH
#define RZ_MoistureLoadModelH

#include "RZ_Schedule.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RZ {

/*! Moisture load of the room (edited by the moisture load page). */
class MoistureLoadModel {
public:
	/*! Constant 0 g/h. */
	MoistureLoadModel();

	void writeXML(QXmlStreamWriter& writer) const;
	void readXML(QXmlStreamReader& reader);
	bool operator==(const MoistureLoadModel& other) const;

	/*! Moisture source in g/h. */
	Schedule	m_moistureLoadSchedule;
};

} // namespace RZ

#endif // RZ_MoistureLoadModelH
