/*	Internal heat gains: equipment and occupants.  */
#ifndef RZ_InnerLoadsModelH
#define RZ_InnerLoadsModelH

#include "RZ_Schedule.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RZ {

/*! Internal loads of the room (edited by the equipment and occupancy pages). */
class InnerLoadsModel {
public:
	/*! Office-like defaults: 5 W/m2 equipment, 1 person, 80 W per person. */
	InnerLoadsModel();

	void writeXML(QXmlStreamWriter& writer) const;
	void readXML(QXmlStreamReader& reader);
	bool operator==(const InnerLoadsModel& other) const;

	/*! Equipment gains in W/m2 floor area. */
	Schedule	m_equipmentLoadSchedule;
	/*! Number of occupants (persons). */
	Schedule	m_occupancySchedule;
	/*! Heat emission per person in W/person. */
	double		m_heatPerPerson;
};

} // namespace RZ

#endif // RZ_InnerLoadsModelH
