// The room-model part of the engine's model interface: the project, its climate and the simulated constructions.
#ifndef RZ_WendoraModelH
#define RZ_WendoraModelH

#include <cstdint>
#include <vector>

#include <QString>

#include "RZ_Room.h"
#include "RZ_Climate.h"
#include "RZ_Database.h"
#include "RZ_RoomConstruction.h"
#include "RZ_RoomBalanceModel.h"

#include "MTR_SolarRadiationModel.h"

namespace RZ {

/*! Holds the model's own copy of the project and its climate and translates them into the plain parameters of
	RoomBalanceModel (buildParameters()): finite-volume grids of the constructions, hourly solar loads on every
	surface and window (with movable and structural shading), hourly schedules and control inputs, in the
	user-defined mode or with the DIN 4108-2 boundary conditions.
*/
class WendoraModel {
public:
	WendoraModel();
	virtual ~WendoraModel();
	/*! Not copyable: the item pointers of the constructions point into the model's own database. */
	WendoraModel(const WendoraModel &) = delete;
	WendoraModel & operator=(const WendoraModel &) = delete;

	/*! Reads the project file into m_room; database items embedded in the project go into db. Throws ZUL::Exception. */
	void readProject(const QString & file, RZ::Database & db);

	/*! Reads both climate databases, checks that the room's climate file is listed, loads it and sets the
		location angles in radians. Throws ZUL::Exception. */
	void initClimate(const QString & climateDBDir, const QString & userClimateDBDir);

	/*! Prints the engine's version lines to standard output. */
	static void printVersionStrings();

	/*! The model's copy of the project (its constructions carry resolved database items after init,
		pointing into m_modelDatabase). */
	RZ::Room							m_room;
	/*! The model's copy of the climate (hourly series of the loaded location). */
	RZ::Climate							m_climate;
	/*! The simulated constructions, in the order of the per-construction result series; their item
		pointers point into m_modelDatabase. */
	std::vector<RZ::RoomConstruction>	m_modelConstructions;
	uint32_t							m_modelConstructionCount = 0;
	/*! The model's own copies of every database item it resolved at init: the construction, window and
		shading types of the components and the materials of those construction types. Results, balance and
		report read them after the run, when the program's database may have lost or replaced the items. */
	RZ::Database						m_modelDatabase;

protected:
	/*! Direction of the inside surface of a component (RoomBalanceModel::Component::m_insideTilt) [deg]. */
	static double insideTilt(const RZ::RoomConstruction & rc);

	/*! A file given relative to the project's folder as absolute path; absolute paths, and every path of a
		project without file, as given. */
	QString projectFile(const QString & file) const;

	/*! Fills m_modelDatabase with copies of the items of db that the room's components use (unknown ids are
		left out, so the validity checks report them as before). */
	void copyResolvedItems(const RZ::Database & db);

	/*! Builds the balance model parameters from m_room, m_climate and the database; fills m_modelConstructions
		and the hourly structural shading factors of m_room. Throws ZUL::Exception naming the offending component. */
	void buildParameters(const RZ::Database & db, RoomBalanceModel::Parameters & p);

	/*! Site data shared by the constructions: sun, sky and the movable shading rule in force. */
	struct SiteData {
		enum ShadingRule { ShadeAlways, ShadeNever, ShadeScheduled, ShadeByIntensityUser, ShadeByIntensityDIN };
		MTR::SolarRadiationModel	m_sun;
		std::vector<double>			m_sunAzimuthDeg;	///< per hour, in the middle of the hour
		std::vector<double>			m_sunAltitudeDeg;
		std::vector<double>			m_sunAzimuth;		///< the same in rad
		std::vector<double>			m_sunAltitude;
		std::vector<double>			m_skyTemperature;	///< C, per hour
		ShadingRule					m_shadingRule = ShadeByIntensityUser;
		QString						m_projectDir;		///< relative files of the project are taken from here
	};

	/*! One construction i with its grid, boundary, hourly solar loads of outside surface and window and the
		structural shading factors; rc carries the resolved database items. Throws ZUL::Exception naming it. */
	RoomBalanceModel::Component buildComponent(unsigned int i, const RZ::RoomConstruction & rc, SiteData & site);

	/*! Hourly schedules and control inputs: the user's, or the DIN 4108-2 boundary conditions. */
	void buildHourlyInputs(RoomBalanceModel::Parameters & p) const;

	/*! Hourly flags of the DIN 4108-2 usage hours (all hours outside the DIN modes' non-residential case). */
	std::vector<bool> usageHours() const;

	/*! EN 15251 running mean outdoor temperature per day of the year (alpha = 0.8, cyclic start). */
	std::vector<double> runningMeanOutdoorTemperature() const;
};

} // namespace RZ

#endif // RZ_WendoraModelH
