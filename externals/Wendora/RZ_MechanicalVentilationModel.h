/*	Mechanical ventilation with heat recovery.  */
#ifndef RZ_MechanicalVentilationModelH
#define RZ_MechanicalVentilationModelH

#include "RZ_Schedule.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RZ {

/*! Mechanical ventilation model of the room (edited by the ventilation page). */
class MechanicalVentilationModel {
public:
	enum MechanicalVentilationType {
		MVT_None = 0,				///< "No mechanical ventilation"
		MVT_HeatRecovery = 1,		///< "Mechanical ventilation (heat recovery possible)"
		MVT_FlowRateControlled = 2	///< "Flow rate controlled ventilation (no moisture)"
	};

	/*! No mechanical ventilation; 18 degC supply, 100 m3/h, 80 % heat recovery below 24 degC. */
	MechanicalVentilationModel();

	void writeXML(QXmlStreamWriter& writer) const;
	void readXML(QXmlStreamReader& reader);
	bool operator==(const MechanicalVentilationModel& other) const;

	/*! MechanicalVentilationType. */
	int			m_type;
	/*! Supply air temperature in degC. */
	double		m_supplyTemperature;
	/*! Maximum supply flow rate in m3/h. */
	double		m_maxSupplyFlowRate;
	/*! Heat recovery efficiency, fraction 0..1. */
	double		m_heatRecoveryEfficiency;
	/*! Above this room air temperature (degC) the heat recovery is bypassed. */
	double		m_heatRecoverySetPoint;
	/*! Supply set points in degC. */
	Schedule	m_setPointSchedule;
	/*! Air flow rates in m3/h. */
	Schedule	m_airFlowSchedule;
};

} // namespace RZ

#endif // RZ_MechanicalVentilationModelH
