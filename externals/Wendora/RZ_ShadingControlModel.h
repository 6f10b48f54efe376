/*	Control of the movable shading of the room's windows, and the windows' structural shading.  */
#ifndef RZ_ShadingControlModelH
#define RZ_ShadingControlModelH

#include <vector>

#include <QString>

#include "RZ_Schedule.h"
#include "RZ_StructuralShading.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RZ {

/*! Shading control model (edited by the shading control page) and the structural shading records. */
class ShadingControlModel {
public:
	enum ShadingControlType {
		SCT_Constant = 0,				///< shading fraction = constant value of m_shadingSchedule
		SCT_Scheduled = 1,				///< shading fraction from m_shadingSchedule
		SCT_IntensityControlled = 2		///< active while the radiation on the window exceeds its limit
	};

	/*! Intensity controlled; limits 200 W/m2 for north and horizontal, 300 W/m2 otherwise. */
	ShadingControlModel();

	/*! Radiation limit in W/m2 of a surface with the given orientation and inclination (deg):
		inclination below 45 deg counts as horizontal; otherwise the orientation class
		north (315..45), east (45..135), south (135..225), west (225..315).
	*/
	double intensityLimit(double orientation, double inclination) const;

	void writeXML(QXmlStreamWriter& writer) const;
	void readXML(QXmlStreamReader& reader);
	bool operator==(const ShadingControlModel& other) const;

	/*! ShadingControlType. */
	int			m_type;
	/*! Thresholds in W/m2 (0..10000). */
	double		m_maxIntensityHorizontal;
	double		m_maxIntensityWest;
	double		m_maxIntensityNorth;
	double		m_maxIntensitySouth;
	double		m_maxIntensityEast;
	/*! Shading fraction (0 off, 1 on). */
	Schedule	m_shadingSchedule;
	/*! Entry i belongs to component i; as long as Room::m_constructions. */
	std::vector<StructuralShading>	m_structuralShading;
	/*! Free description (plain text). */
	QString		m_structuralShadingDescription;
};

} // namespace RZ

#endif // RZ_ShadingControlModelH
