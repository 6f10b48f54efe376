/*	The project: one room with its components, loads, ventilation, heating, cooling and shading.  */
#ifndef RZ_RoomH
#define RZ_RoomH

#include <vector>

#include <QString>

#include "RZ_HeatingModel.h"
#include "RZ_CoolingModel.h"
#include "RZ_InnerLoadsModel.h"
#include "RZ_MoistureLoadModel.h"
#include "RZ_NaturalVentilationModel.h"
#include "RZ_MechanicalVentilationModel.h"
#include "RZ_ShadingControlModel.h"
#include "RZ_DIN4108_2Assessment.h"
#include "RZ_ProjectInformation.h"
#include "RZ_RoomConstruction.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RZ {

class Database;

/*! The project. Sub-records are by-value members and assignment is member-wise, so pointers
	that pages keep into the sub-records stay valid when new contents are assigned.
*/
class Room {
public:
	/*! Default room: 20 m2, 2.7 m high, no components. */
	Room();
	Room(const Room&) = default;
	Room(Room&&) = default;
	Room& operator=(const Room&) = default;
	Room& operator=(Room&&) = default;

	/*! Reads a project from the reader positioned before the root element "WendoraProject".
		Embedded database items (user items of construction, window and shading types with their
		materials) go into db as project items. Throws ZUL::Exception naming element and line when
		the root is missing, the major version is newer, a number is malformed or an enum value is
		unknown; unknown elements are skipped with a warning. On a throw this room is unchanged.
	*/
	void readXML(QXmlStreamReader& reader, RZ::Database& db);
	/*! Writes the project, with the user items of db it uses (db may be null). */
	void writeXML(QXmlStreamWriter& writer, const RZ::Database* db) const;

	/*! Reads a project file (UTF-8 "*.rmxml"); sets m_projectFile. Throws ZUL::Exception. */
	void readFromFile(const QString& fileName, RZ::Database& db);
	/*! Writes a project file through a temporary file beside it that replaces the target only
		after a complete write, so a failed save leaves an existing file intact.
		Sets m_projectFile on success. Throws ZUL::Exception.
	*/
	void writeToFile(const QString& fileName, const RZ::Database* db);

	/*! Fills the example room: a south-facing office on the Potsdam climate with windows,
		movable and structural shading (project file path stays empty).
	*/
	void setTestData();

	/*! Room air volume in m3 = floor area x room height. */
	double volume() const { return m_floorArea * m_roomHeight; }

	/*! Compares every stored field (not the project file path). */
	bool operator==(const Room& other) const;
	bool operator!=(const Room& other) const { return !(*this == other); }

	/*! Project file path; first member; empty after New. */
	QString				m_projectFile;
	/*! Climate file reference as stored (an entry of Climate::climateDataFilePaths()). */
	QString				m_climateDataFilePath;
	/*! Two-year run switch. */
	bool				m_twoYearRun;
	/*! Moisture balance switch. */
	bool				m_enableMoistureBalance;
	/*! Switch stored next to the moisture balance switch: moisture buffering of the inside surfaces. */
	bool				m_enableMoistureBalanceAux;
	/*! FMU connectors: bit 4 hygrothermal interface, bit 5 liquid source import. */
	int					m_fmuConnectorFlags;
	/*! Output interval in s (3600). */
	double				m_outputInterval;
	/*! Net floor area in m2. */
	double				m_floorArea;
	/*! Clear room height in m. */
	double				m_roomHeight;
	/*! Additional thermal storage mass in kg. */
	double				m_additionalMass;
	/*! Specific heat capacity of the additional mass in J/(kg K). */
	double				m_additionalMassHeatCapacity;
	/*! Ground albedo 0..1. */
	double				m_albedo;
	/*! Anisotropic diffuse radiation (Perez) switch. */
	bool				m_usePerezModel;
	/*! Initial temperature of room and constructions in degC. */
	double				m_initialTemperature;
	/*! Initial relative humidity, fraction 0..1. */
	double				m_initialRelativeHumidity;
	/*! Convective fraction of internal loads. */
	double				m_convectiveFractionInternalLoads;
	/*! Convective fraction of solar loads. */
	double				m_convectiveFractionSolarLoads;
	/*! Over-temperature limit of the user-defined mode in degC. */
	double				m_overtemperatureLimit;

	HeatingModel				m_heatingModel;
	CoolingModel				m_coolingModel;
	InnerLoadsModel				m_innerLoadsModel;
	MoistureLoadModel			m_moistureLoadModel;
	NaturalVentilationModel		m_naturalVentilationModel;
	MechanicalVentilationModel	m_mechanicalVentilationModel;
	ShadingControlModel			m_shadingControlModel;
	DIN4108_2Assessment			m_din4108_2Assessment;
	ProjectInformation			m_projectInformation;

	/*! The components; same length as m_shadingControlModel.m_structuralShading. */
	std::vector<RoomConstruction>	m_constructions;
};

} // namespace RZ

#endif // RZ_RoomH
