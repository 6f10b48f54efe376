/*
 * Turns a room project and a year of climate data into the hourly parameters of the room balance
 * model. The calls build on each other: readProject fills m_room, initClimate takes the climate
 * path and moisture flags from it, and buildParameters combines both. Within that last step, sun
 * positions and sky temperatures are worked out once, buildComponent uses them for every
 * construction, and buildHourlyInputs adds loads, set points and ventilation. Database items are
 * copied into m_modelDatabase beforehand, so that constructions are resolved against the model's
 * own copies.
 */
#include "RZ_WendoraModel.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include <QDir>
#include <QFileInfo>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_FileStreams.h"
#include "ZUL_MessageHandler.h"

#include "MTR_SolarRadiationModel.h"

#include "RZ_AirProperties.h"
#include "RZ_Constants.h"
#include "RZ_ConstructionType.h"
#include "RZ_Database.h"
#include "RZ_Material.h"
#include "RZ_PerezSkyModel.h"
#include "RZ_Psychrometrics.h"
#include "RZ_ShadingGeometry.h"
#include "RZ_ShadingType.h"
#include "RZ_SurfaceExchange.h"
#include "RZ_WallGrid.h"
#include "RZ_WindowType.h"

namespace RZ {

namespace {

const double PI = 3.14159265358979323846;
const double DEG = PI/180;
/*! Maximum width of a finite-volume cell [m]. */
const double MAX_CELL_WIDTH = 0.02;
/*! Effective moisture capacity of the buffering inside surfaces [kg/m2 per unit of relative humidity]
	(a few millimetres of plaster or gypsum board take part in the daily cycle). */
const double SURFACE_MOISTURE_CAPACITY = 0.03;
/*! Window height [m] used when the structural shading record has none set yet. */
const double DEFAULT_WINDOW_HEIGHT = 1.5;

std::string componentName(unsigned int i) {
	// numbered as in the component table and the report (the first is 0)
	return "Component " + std::to_string(i);
}

} // namespace


WendoraModel::WendoraModel() {
}


WendoraModel::~WendoraModel() {
}


// A read error is thrown again with the project file's name added; the first exception is handed
// on so that its cause is not lost.
void WendoraModel::readProject(const QString & file, RZ::Database & db) {
	const char * const FUNC_ID = "[WendoraModel::readProject]";
	try {
		m_room.readFromFile(file, db);
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, ZUL::ArgString("Error reading project file '%1'.").arg(file.toStdString()), FUNC_ID);
	}
}


// Needs the project to be read already, because the climate path and both moisture flags come from
// m_room. The database directories are parsed before the path is looked up, as the lookups depend
// on their entries.
void WendoraModel::initClimate(const QString & climateDBDir, const QString & userClimateDBDir) {
	const char * const FUNC_ID = "[WendoraModel::initClimate]";
	m_climate.parseClimateDataDir(climateDBDir, userClimateDBDir);
	m_climate.m_enableMoistureBalance = m_room.m_enableMoistureBalance;
	m_climate.m_enableMoistureBalanceAux = m_room.m_enableMoistureBalanceAux;
	QString path = m_room.m_climateDataFilePath;
	// a file outside the climate databases may be given relative to the project's folder, as the
	// opposite-temperature and shading files are; database entries and placeholders take precedence
	if (m_climate.absoluteFilePath(path).isEmpty()) {
		const QString inProjectDir = projectFile(path.trimmed());
		if (QFileInfo(inProjectDir).isAbsolute() && QFileInfo(inProjectDir).isFile())
			path = inProjectDir;
	}
	// The path is accepted when it is a listed database entry or resolves to a file. Testing this
	// before loading gives a missing location its own message, apart from a file that exists but
	// fails to load.
	if (!m_climate.climateDataFilePaths().contains(path) && m_climate.absoluteFilePath(path).isEmpty())
		throw ZUL::Exception(ZUL::ArgString("Missing climate data for location '%1'.").arg(path.toStdString()), FUNC_ID);
	if (!m_climate.loadClimateData(path))
		throw ZUL::Exception(ZUL::ArgString("Climate data initialization failed: %1")
							 .arg(m_climate.lastError().toStdString()), FUNC_ID);
	// Degrees to radians; buildParameters passes these two values on to the sun position
	// calculation.
	m_climate.m_longitudeRad = m_climate.m_location.m_longitudeDeg*0.01745329252;
	m_climate.m_latitudeRad = m_climate.m_location.m_latitudeDeg*0.01745329252;
}


// Returns the tilt of the inside face in deg: 0 is a floor facing up, 90 a wall, 180 a ceiling
// facing down. For an outside component of inclination 30 the result is 150.
double WendoraModel::insideTilt(const RoomConstruction & rc) {
	// the component table takes the inclination of outside components only; inside components and those towards
	// a zone of fixed temperature say by their construction type whether they are the floor or the ceiling
	const ConstructionType * ct = rc.m_constructionTypeItem;
	// Kinds not listed in the switch, such as walls, and components without a resolved type fall
	// through to the inclination formula below.
	if (rc.m_kind != RoomConstruction::RCT_Outside && ct != nullptr) {
		switch (ct->m_constructionKind) {
			case ConstructionType::CK_FloorToGround :
			case ConstructionType::CK_FloorToOutside :
			case ConstructionType::CK_InnerFloor : return 0;
			case ConstructionType::CK_Roof :
			case ConstructionType::CK_Ceiling : return 180;
			default : break;
		}
	}
	// the inside faces opposite to the outside: a flat roof (inclination 0) is the ceiling
	return 180 - std::max(0.0, std::min(180.0, rc.m_inclination));
}


// Resolves a relative file name against the folder of the project file. Empty names, absolute
// paths and any name in a project without a file of its own come back unchanged, so the result can
// still be relative.
QString WendoraModel::projectFile(const QString & file) const {
	if (file.isEmpty() || !QFileInfo(file).isRelative() || m_room.m_projectFile.isEmpty())
		return file;
	return QDir(QFileInfo(m_room.m_projectFile).absolutePath()).absoluteFilePath(file);
}


void WendoraModel::printVersionStrings() {
	std::cout << PROGRAM_NAME << " engine " << LONG_VERSION << std::endl;
}


std::vector<bool> WendoraModel::usageHours() const {
	std::vector<bool> usage(HOURS_PER_YEAR, true);
	for (unsigned int h = 0; h < HOURS_PER_YEAR; ++h)
		usage[h] = m_room.m_din4108_2Assessment.isUsageHour((int)h);
	return usage;
}


// Expects 8760 hourly temperatures and returns one value per day. The value of a day depends on
// earlier days only, not on its own mean.
std::vector<double> WendoraModel::runningMeanOutdoorTemperature() const {
	// theta_rm(d) = (1 - alpha) theta_ed(d-1) + alpha theta_rm(d-1); started from the annual mean and run
	// through the year twice, so that 1 January follows from the end of the (cyclic) year
	const std::vector<double> & Te = m_climate.m_airTemperature;
	std::vector<double> daily(365, 0.0), rm(365, 0.0);
	double mean = 0;
	// Finishes all daily means first, because 1 January already needs the mean of 31 December.
	for (unsigned int d = 0; d < 365; ++d) {
		for (unsigned int h = 0; h < 24; ++h)
			daily[d] += Te[d*24 + h]/24;
		mean += daily[d]/365;
	}
	const double alpha = 0.8;
	double value = mean;
	// The starting value fades by a factor of 0.8 per day, so after the first pass nothing
	// noticeable is left of it. The second pass overwrites the results of the first.
	for (int pass = 0; pass < 2; ++pass)
		for (unsigned int d = 0; d < 365; ++d) {
			// For d = 0 the index is 364, the last day of the year.
			value = (1 - alpha)*daily[(d + 364) % 365] + alpha*value;
			rm[d] = value;
		}
	return rm;
}


// Fills p from the loaded project and climate. The inputs are checked first, then come the site
// data shared by all constructions, the components, and last the hourly inputs. It also writes to
// the model itself: m_modelDatabase, m_modelConstructions and the resolved items of m_room are
// renewed.
void WendoraModel::buildParameters(const RZ::Database & db, RoomBalanceModel::Parameters & p) {
	const char * const FUNC_ID = "[WendoraModel::buildParameters]";
	const Room & room = m_room;
	const Climate & climate = m_climate;
	const DIN4108_2Assessment & din = room.m_din4108_2Assessment;
	const bool dinMode = din.m_calculationMode != DIN4108_2Assessment::CM_UserDefined;
	const unsigned int H = HOURS_PER_YEAR;

	// Written as a negated comparison so that NaN is rejected too.
	if (!(room.m_floorArea > 0) || !(room.m_roomHeight > 0))
		throw ZUL::Exception("Room floor area and height must be positive (room air volume is zero).", FUNC_ID);
	// The loops below index these four series by hour without further checks, so their lengths
	// must be right. Long-wave counter radiation is not tested here because it is optional.
	if (climate.m_airTemperature.size() != H || climate.m_directNormalRadiation.size() != H
		|| climate.m_diffuseHorizontalRadiation.size() != H || climate.m_relativeHumidity.size() != H)
		throw ZUL::Exception("Climate data not loaded or incomplete (8760 hourly values required).", FUNC_ID);
	for (unsigned int h = 0; h < H; ++h)
		if (!std::isfinite(climate.m_airTemperature[h]) || !std::isfinite(climate.m_directNormalRadiation[h])
			|| !std::isfinite(climate.m_diffuseHorizontalRadiation[h]) || !std::isfinite(climate.m_relativeHumidity[h]))
			throw ZUL::Exception(ZUL::ArgString("Invalid climate data value at hour %1.").arg(h), FUNC_ID);

	// Starts from defaults; otherwise components from an earlier call would stay in the list and
	// new ones be appended to them.
	p = RoomBalanceModel::Parameters();
	p.m_volume = room.volume();
	// the room air at the site's air pressure (a sixth lighter at 1600 m than at sea level)
	p.m_airDensity = AirProperties::roomAirDensity(climate.m_airPressure);
	// The additional mass is lumped with the room air into one capacity, so both share one
	// temperature. Negative entries count as zero.
	p.m_airHeatCapacity = p.m_airDensity*AirProperties::SPECIFIC_HEAT*p.m_volume
			+ std::max(0.0, room.m_additionalMass)*std::max(0.0, room.m_additionalMassHeatCapacity);
	p.m_convectiveFractionInternal = room.m_convectiveFractionInternalLoads;
	p.m_convectiveFractionSolar = room.m_convectiveFractionSolarLoads;
	p.m_moistureBalance = room.m_enableMoistureBalance;
	p.m_initialTemperature = room.m_initialTemperature;
	p.m_initialVapourDensity = Psychrometrics::vapourDensity(room.m_initialTemperature, room.m_initialRelativeHumidity);
	p.m_outdoorTemperature = climate.m_airTemperature;
	p.m_outdoorVapourDensity.resize(H);
	// Climate humidity is in percent and vapourDensity takes a fraction, hence the division by
	// 100.
	for (unsigned int h = 0; h < H; ++h)
		p.m_outdoorVapourDensity[h] = Psychrometrics::vapourDensity(climate.m_airTemperature[h],
																	std::max(0.0, climate.m_relativeHumidity[h])/100);
	SiteData site;
	site.m_skyTemperature.resize(H);
	// Without a full series the loop passes 0, which makes skyTemperature fall back to the outdoor
	// temperature less 11 K.
	const bool hasCounterRadiation = climate.m_longWaveCounterRadiation.size() == H;
	for (unsigned int h = 0; h < H; ++h)
		site.m_skyTemperature[h] = SurfaceExchange::skyTemperature(climate.m_airTemperature[h],
															hasCounterRadiation ? climate.m_longWaveCounterRadiation[h] : 0);

	// sun position in the middle of each hour (the climate values are hourly means)
	site.m_sun.m_latitude = climate.m_latitudeRad;
	site.m_sun.m_longitude = climate.m_longitudeRad;
	site.m_sun.m_climateDataLoader.m_timeZone = climate.m_location.m_timeZone;
	site.m_sunAzimuthDeg.resize(H);
	site.m_sunAltitudeDeg.resize(H);
	site.m_sunAzimuth.resize(H);
	site.m_sunAltitude.resize(H);
	// Hour 0 is evaluated at 1800 s, that is at 00:30. Positions are stored in radians for the
	// radiation model and in degrees for the shading geometry, so that buildComponent need not
	// compute them again for each construction.
	for (unsigned int h = 0; h < H; ++h) {
		site.m_sun.updateSunPositionAtLocalTime(h*3600.0 + 1800);
		site.m_sunAzimuth[h] = site.m_sun.m_azimuth;
		site.m_sunAltitude[h] = site.m_sun.m_altitude;
		site.m_sunAzimuthDeg[h] = site.m_sun.m_azimuth/DEG;
		site.m_sunAltitudeDeg[h] = site.m_sun.m_altitude/DEG;
	}

	// movable shading: active share per hour (1 = shading device closed) by the control in force
	const ShadingControlModel & scm = room.m_shadingControlModel;
	// In a DIN 4108-2 calculation the standard's shading control replaces the user's, unless it is
	// itself set to user-defined. Any type other than always or never shaded follows the DIN
	// intensity limit.
	if (dinMode && din.m_dinShadingControlType != DIN4108_2Assessment::DSCT_UserDefined) {
		switch (din.m_dinShadingControlType) {
			case DIN4108_2Assessment::DSCT_AlwaysShaded : site.m_shadingRule = SiteData::ShadeAlways; break;
			case DIN4108_2Assessment::DSCT_NoShading : site.m_shadingRule = SiteData::ShadeNever; break;
			default : site.m_shadingRule = SiteData::ShadeByIntensityDIN; break;
		}
	}
	else {
		switch (scm.m_type) {
			case ShadingControlModel::SCT_Constant :
			case ShadingControlModel::SCT_Scheduled : site.m_shadingRule = SiteData::ShadeScheduled; break;
			default : site.m_shadingRule = SiteData::ShadeByIntensityUser; break;
		}
	}

	site.m_projectDir = room.m_projectFile.isEmpty() ? QString() : QFileInfo(room.m_projectFile).absolutePath();

	// the constructions, resolved against the model's own copies of the items
	copyResolvedItems(db);
	// Both this list and the database copy are renewed on every call, so entries do not pile up.
	// The copy has to be ready before the loop, since resolveItems looks the items up in it.
	m_modelConstructions.clear();
	for (unsigned int i = 0; i < room.m_constructions.size(); ++i) {
		RoomConstruction rc = room.m_constructions[i];
		rc.resolveItems(m_modelDatabase);
		p.m_components.push_back(buildComponent(i, rc, site));
		m_modelConstructions.push_back(rc);
	}
	m_modelConstructionCount = (uint32_t)m_modelConstructions.size();
	// the model's room copy carries the resolved items as well (results and report read them)
	for (unsigned int i = 0; i < m_room.m_constructions.size(); ++i)
		m_room.m_constructions[i].resolveItems(m_modelDatabase);

	// moisture buffering of the inside surfaces as an effective capacity relative to the air volume
	if (p.m_moistureBalance && room.m_enableMoistureBalanceAux) {
		// The buffer is set in relation to the vapour the air takes up per unit of relative
		// humidity, rhoSat times volume. With 100 m2, about 0.0173 kg/m3 at 20 C and 60 m3 this
		// gives 3/0.0173/60, or about 2.9 times the capacity of the air.
		double A = 0;
		for (const RoomBalanceModel::Component & c : p.m_components)
			A += c.m_opaqueArea;
		double rhoSat = Psychrometrics::vapourDensity(20, 1.0);
		p.m_moistureBufferFactor = A*SURFACE_MOISTURE_CAPACITY/rhoSat/p.m_volume;
	}

	// Comes after the moisture flag is set in p, because the dehumidification setting is derived
	// from it.
	buildHourlyInputs(p);
}


// Copies just the items the room's constructions refer to, under their original ids, so that the
// ids in the records remain valid. An id of 0 means no item. Ids not found in db are passed over
// here; buildComponent later throws for a missing construction type or material.
void WendoraModel::copyResolvedItems(const RZ::Database & db) {
	m_modelDatabase = RZ::Database();
	for (const RoomConstruction & rc : m_room.m_constructions) {
		if (const ConstructionType * ct = rc.m_constructionTypeId != 0 ? db.constructionById(rc.m_constructionTypeId) : nullptr) {
			m_modelDatabase.addConstructionType(*ct, rc.m_constructionTypeId);
			// Material ids are signed in the construction type; values of 0 or below are skipped
			// before the cast to unsigned.
			for (int id : ct->m_materialIds)
				if (const Material * mat = id > 0 ? db.materialById((unsigned int)id) : nullptr)
					m_modelDatabase.addMaterial(*mat, (unsigned int)id);
		}
		if (const WindowType * wt = rc.m_windowTypeId != 0 ? db.windowById(rc.m_windowTypeId) : nullptr)
			m_modelDatabase.addWindowType(*wt, rc.m_windowTypeId);
		if (const ShadingType * st = rc.m_shadingTypeId != 0 ? db.shadingTypeById(rc.m_shadingTypeId) : nullptr)
			m_modelDatabase.addShadingType(*st, rc.m_shadingTypeId);
	}
}


// Turns one resolved construction into a component: the wall grid, the temperature on the opposite
// side, and for outside components the hourly radiation. i is the position in the component table
// and also selects the structural shading record. That record lives in m_room and is updated here,
// and the sun object in site is overwritten hour by hour.
RoomBalanceModel::Component WendoraModel::buildComponent(unsigned int i, const RoomConstruction & rc, SiteData & site)
{
	const RZ::Database & db = m_modelDatabase;
	const char * const FUNC_ID = "[WendoraModel::buildComponent]";
	const Room & room = m_room;
	const Climate & climate = m_climate;
	const DIN4108_2Assessment & din = room.m_din4108_2Assessment;
	const ShadingControlModel & scm = room.m_shadingControlModel;
	const unsigned int H = HOURS_PER_YEAR;
	const QString & projectDir = site.m_projectDir;
	MTR::SolarRadiationModel & sun = site.m_sun;
	QString msg;
	if (!rc.isValid(db, msg))
		throw ZUL::Exception(componentName(i) + ": " + msg.toStdString(), FUNC_ID);
	const ConstructionType * ct = rc.m_constructionTypeItem;
	if (ct == nullptr)
		throw ZUL::Exception(componentName(i) + ": missing construction type.", FUNC_ID);
	// Thicknesses and material ids are parallel lists read with one index, so their lengths must
	// agree.
	if (ct->m_d.size() != ct->m_materialIds.size() || ct->m_d.empty())
		throw ZUL::Exception(componentName(i) + ": construction type without valid layers.", FUNC_ID);

	RoomBalanceModel::Component c;
	c.m_name = componentName(i);
	c.m_boundary = rc.m_kind;
	c.m_opaqueArea = rc.m_opaqueArea;
	c.m_rsi = rc.m_rsi;
	c.m_rse = rc.m_rse;
	c.m_insideTilt = insideTilt(rc);
	std::vector<WallGrid::Layer> layers;
	// Keeps the stored order of the layers, which the grid takes as running from outside to
	// inside.
	for (unsigned int l = 0; l < ct->m_d.size(); ++l) {
		const Material * mat = db.materialById((unsigned int)ct->m_materialIds[l]);
		if (mat == nullptr)
			throw ZUL::Exception(ZUL::ArgString("%1: material #%2 of layer %3 not found in the database.")
								 .arg(c.m_name).arg(ct->m_materialIds[l]).arg(l + 1), FUNC_ID);
		layers.push_back(WallGrid::Layer{ct->m_d[l], mat->m_lambda, mat->m_rho, mat->m_cet});
	}
	try {
		c.m_grid.build(layers, MAX_CELL_WIDTH, rc.m_rse, rc.m_rsi);
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, c.m_name + ": invalid construction type layers.", FUNC_ID);
	}
	if (rc.m_kind == RoomConstruction::RCT_FixedTemperature) {
		// Converts K to C. A single element stands for a constant temperature; a file, if given,
		// replaces it with 8760 values.
		c.m_oppositeTemperature.assign(1, rc.m_oppositeTemperature - 273.15);
		if (!rc.m_oppositeTemperatureFile.str().empty()) {
			// hourly values in C, one per line or as "hour value" pairs (a caption line may precede them)
			const QString fname = projectFile(QString::fromStdString(rc.m_oppositeTemperatureFile.str()));
			std::ifstream in;
			if (!ZUL::open_ifstream(in, ZUL::Path(fname.toStdString())))
				throw ZUL::Exception(ZUL::ArgString("%1: cannot read opposite temperature file '%2'.")
									 .arg(c.m_name).arg(fname.toStdString()), FUNC_ID);
			std::vector<double> values;
			std::string line;
			// A line that does not begin with a number, such as a caption or an empty line, is
			// skipped. With two numbers the second counts: "12 18.5" gives 18.5. The hour column
			// is not evaluated, so the lines must already be in order of time.
			while (std::getline(in, line)) {
				std::stringstream strm(line);
				double v, second;
				if (!(strm >> v))
					continue;
				if (strm >> second)
					v = second;
				if (!std::isfinite(v))
					throw ZUL::Exception(ZUL::ArgString("%1: invalid value in opposite temperature file '%2'.")
										 .arg(c.m_name).arg(fname.toStdString()), FUNC_ID);
				values.push_back(v);
			}
			// The count is checked at the end, so a skipped or surplus line shows up here and does
			// not shift the year unnoticed.
			if (values.size() != H)
				throw ZUL::Exception(ZUL::ArgString("%1: opposite temperature file '%2' holds %3 values, expected 8760.")
									 .arg(c.m_name).arg(fname.toStdString()).arg((unsigned int)values.size()), FUNC_ID);
			c.m_oppositeTemperature = values;
		}
	}

	// solar radiation on the outside surface and the window
	const bool outside = rc.m_kind == RoomConstruction::RCT_Outside;
	const bool hasWindow = outside && rc.m_windowTypeItem != nullptr && rc.m_windowArea > 0;
	// The window is left out with a warning and the run goes on, since radiation is computed for
	// outside components only.
	if (!outside && rc.m_windowTypeItem != nullptr && rc.m_windowArea > 0)
		ZUL::sendMessage(ZUL::ArgString("%1: a window in an inside or fixed-temperature construction is not simulated.\n")
						 .arg(c.m_name), ZUL::Warning, FUNC_ID, 1);
	const double beta = rc.m_inclination*DEG, gamma = rc.m_orientation*DEG;
	if (outside)
		c.m_outsideRadiation.resize(H);
	c.m_hasWindow = hasWindow;
	const WindowType * wt = rc.m_windowTypeItem;
	const ShadingType * st = rc.m_shadingTypeItem;
	// A component may have no record, as the list can be shorter than the component table; each
	// use below therefore tests for null.
	StructuralShading * ss = i < m_room.m_shadingControlModel.m_structuralShading.size()
			? &m_room.m_shadingControlModel.m_structuralShading[i] : nullptr;
	ShadingGeometry geometry;
	bool useGeometry = false;
	if (hasWindow) {
		c.m_window.setup(rc.m_windowArea, wt->m_glassFraction, wt->m_uValue);
		c.m_windowSolar.resize(H);
		c.m_windowSolarDirect.resize(H);
		c.m_windowTransmittance.resize(H);
		if (ss != nullptr) {
			ss->m_hourlyFactors.clear();
			// A shading file takes precedence: when one is named, overhang and fins are ignored.
			if (!ss->m_shadingFile.trimmed().isEmpty()) {
				try {
					ss->readShadingFile(projectDir);
				}
				catch (ZUL::Exception & ex) {
					throw ZUL::Exception(ex, c.m_name + ": cannot read the structural shading file.", FUNC_ID);
				}
			}
			else if (ss->hasShadingDevice()) {
				useGeometry = true;
				geometry.m_windowHeight = ss->m_windowHeight > 0 ? ss->m_windowHeight : DEFAULT_WINDOW_HEIGHT;
				// The width follows from area and height. With no height set, a 3 m2 window
				// becomes 3/1.5 = 2 m wide.
				geometry.m_windowWidth = rc.m_windowArea/geometry.m_windowHeight;
				geometry.m_overhang.m_present = ss->m_hasOverhang;
				geometry.m_overhang.m_depth = ss->m_overhangWidth;
				geometry.m_overhang.m_length = ss->m_overhangLength;
				geometry.m_overhang.m_offset = ss->m_overhangOffset;
				geometry.m_overhang.m_distance = ss->m_overhangDistance;
				geometry.m_finA.m_present = ss->m_hasFinA;
				geometry.m_finA.m_depth = ss->m_finAWidth;
				geometry.m_finA.m_length = ss->m_finAHeight;
				geometry.m_finA.m_offset = ss->m_finAOffset;
				geometry.m_finA.m_distance = ss->m_finADistance;
				geometry.m_finB.m_present = ss->m_hasFinB;
				geometry.m_finB.m_depth = ss->m_finBWidth;
				geometry.m_finB.m_length = ss->m_finBHeight;
				geometry.m_finB.m_offset = ss->m_finBOffset;
				geometry.m_finB.m_distance = ss->m_finBDistance;
			}
			// Brings the list to full length, because the hour loop writes to it by index.
			ss->m_hourlyFactors.assign(H, 1.0);
		}
	}
	// wt may be null without a window, so it is not touched in that case.
	const double gDiffuse = hasWindow ? wt->gValueDiffuse() : 0;
	// overhang and fins also hide part of the sky and of the ground from the window
	const double skyFraction = useGeometry ? geometry.diffuseFraction(true, rc.m_inclination) : 1;
	const double groundFraction = useGeometry ? geometry.diffuseFraction(false, rc.m_inclination) : 1;
	// Only the two intensity rules compare against this limit; the other rules ignore it.
	const double intensityLimit = (site.m_shadingRule == SiteData::ShadeByIntensityDIN) ? din.normalRadiationLimit(rc.m_orientation)
																	  : scm.intensityLimit(rc.m_orientation, rc.m_inclination);
	if (outside) {
		for (unsigned int h = 0; h < H; ++h) {
			const double t = h*3600.0 + 1800;
			double direct, diffuse, reflected;
			// the sun's position of the hour, computed once for all constructions
			sun.m_azimuth = site.m_sunAzimuth[h];
			sun.m_altitude = site.m_sunAltitude[h];
			// Works from the sun position just set in the shared object, so azimuth and altitude
			// have to be assigned before this call.
			sun.radiationOnTiltedSurface(climate.m_directNormalRadiation[h], climate.m_diffuseHorizontalRadiation[h],
										 beta, gamma, room.m_albedo, direct, diffuse, reflected);
			const double cosTheta = sun.cosIncidenceAngle(beta, gamma);
			// the anisotropic sky: its circumsolar part reaches a window as the beam does
			double circumsolar = 0;
			if (room.m_usePerezModel)
				PerezSkyModel::diffuseComponents(climate.m_diffuseHorizontalRadiation[h], climate.m_directNormalRadiation[h],
												 sun.m_altitude, cosTheta, beta, t/86400, circumsolar, diffuse);
			const double total = direct + circumsolar + diffuse + reflected;
			// Adds absorbed solar radiation and the sky correction into one load in W/m2. At night
			// the sum can be negative when the sky is colder than the air. Structural shading is
			// not applied to this value, just to the window.
			c.m_outsideRadiation[h] = rc.m_absorptionCoefficient*total
					+ SurfaceExchange::skyLongWaveCorrection(rc.m_inclination, climate.m_airTemperature[h], site.m_skyTemperature[h]);
			if (!hasWindow)
				continue;
			// Values from the file come first, then the geometry, else 1. The geometry is
			// evaluated only while the sun is up and there is beam or circumsolar radiation to
			// shade.
			double zF = 1;
			if (ss != nullptr && ss->m_shadingValues.size() == H)
				zF = ss->m_shadingValues[h];
			else if (useGeometry && site.m_sunAltitudeDeg[h] > 0 && direct + circumsolar > 0)
				zF = geometry.sunlitFraction(rc.m_orientation, rc.m_inclination, site.m_sunAzimuthDeg[h], site.m_sunAltitudeDeg[h]);
			if (ss != nullptr)
				ss->m_hourlyFactors[h] = zF;
			double z = 1;
			if (st != nullptr) {
				// Share of the movable shading that is closed. A schedule may give values in
				// between, limited to 0..1, while the intensity rules switch fully on once the
				// unshaded total on the plane exceeds the limit.
				double active = 0;
				switch (site.m_shadingRule) {
					case SiteData::ShadeAlways : active = 1; break;
					case SiteData::ShadeNever : active = 0; break;
					case SiteData::ShadeScheduled : active = std::min(1.0, std::max(0.0, scm.m_shadingSchedule.value((int)h, h*3600.0))); break;
					default : active = total > intensityLimit ? 1 : 0; break;
				}
				// Blends between open and closed. With a shading factor of 0.25, half closed gives
				// 1 - 0.5*0.75 = 0.625 and fully closed gives 0.25.
				z = 1 - active*(1 - st->m_shadingFactor);
			}
			// Rounding can push the cosine slightly past 1, where acos would return NaN.
			const double theta = std::acos(std::max(-1.0, std::min(1.0, cosTheta)))/DEG;
			c.m_windowSolar[h] = c.m_window.transmittedSolar(direct + circumsolar, wt->gValue(theta), skyFraction*diffuse,
															 groundFraction*reflected, gDiffuse, z, zF);
			// The same call with beam radiation alone and no diffuse parts. Circumsolar radiation
			// is included in m_windowSolar but not in this direct share.
			c.m_windowSolarDirect[h] = c.m_window.transmittedSolar(direct, wt->gValue(theta), 0, 0, gDiffuse, z, zF);
			// diffuse radiation from the room leaves as the sky's enters
			c.m_windowTransmittance[h] = wt->m_glassFraction*z*gDiffuse;
		}
	}
	return c;
}


// Fills the hourly series of p.m_inputs and the power limits, either from the DIN 4108-2 boundary
// conditions or from the user's models. Rates given per hour in the user's records are divided by
// 3600. p must already hold the moisture flag.
void WendoraModel::buildHourlyInputs(RoomBalanceModel::Parameters & p) const {
	const Room & room = m_room;
	const DIN4108_2Assessment & din = room.m_din4108_2Assessment;
	const bool dinMode = din.m_calculationMode != DIN4108_2Assessment::CM_UserDefined;
	const unsigned int H = HOURS_PER_YEAR;
	// user-defined, or the DIN 4108-2 boundary conditions in their place
	RoomBalanceModel::HourlyInputs & in = p.m_inputs;
	// All series get full length and zeros, so hours or functions not set below have no load and
	// no air change.
	for (std::vector<double> * v : {&in.m_equipment, &in.m_occupancyHeat, &in.m_occupants, &in.m_moistureLoad,
									&in.m_heatingSetPoint, &in.m_coolingSetPoint, &in.m_rhSetPoint, &in.m_baseAirChange,
									&in.m_increasedAirChange, &in.m_increasedMinTemperature,
									&in.m_increasedTemperatureDifference, &in.m_mechanicalFlow, &in.m_mechanicalSetPoint})
		v->assign(H, 0.0);
	const MoistureLoadModel & moist = room.m_moistureLoadModel;
	for (unsigned int h = 0; h < H; ++h) {
		const double t = h*3600.0;
		const int hh = (int)h;
		// For example, 360 g/h become 0.0001 kg/s.
		in.m_moistureLoad[h] = moist.m_moistureLoadSchedule.value(hh, t)/3.6e6; // g/h -> kg/s
		// The 100 C thresholds lie beyond any normal room temperature, so a function keeps this
		// value where no branch below sets its own.
		in.m_increasedMinTemperature[h] = 100;
		in.m_mechanicalSetPoint[h] = 100;
		in.m_coolingSetPoint[h] = 100;
		in.m_rhSetPoint[h] = 1;
	}
	if (dinMode) {
		p.m_heatingMaxPower = std::max(0.0, din.m_maxHeatingLoad);
		// Without passive cooling the power limit is zero, although the set point series is still
		// filled.
		p.m_coolingMaxPower = din.m_passiveCooling ? std::max(0.0, din.m_passiveCoolingMaxLoad) : 0;
		const double heatingSetPoint = din.roomHeatingSetPointTemperature();
		const double nightLimit = din.maxEnhancedNightVentilation(din.nightVentilationType())/3600;
		for (unsigned int h = 0; h < H; ++h) {
			const int hh = (int)h;
			// the standard's inner load covers people and equipment; the occupants of the user's schedule still
			// mark the occupied hours (comfort evaluation) and give off moisture
			in.m_equipment[h] = din.innerLoadAtHour(hh)*room.m_floorArea;
			in.m_occupants[h] = std::max(0.0, room.m_innerLoadsModel.m_occupancySchedule.value(hh, h*3600.0));
			in.m_heatingSetPoint[h] = heatingSetPoint;
			// passive cooling keeps the room below the reference temperature of the region
			in.m_coolingSetPoint[h] = din.referenceRoomTemperature();
			in.m_baseAirChange[h] = din.basicVentilationSetting(din.m_residential, din.isUsageHour(hh), &room);
			// Residence hours use the day setting and all other hours the night setting. When day
			// ventilation is switched off, a residence hour gets no increased rate at all; it does
			// not fall through to the night rule.
			if (din.isResidenceHour(hh)) {
				if (din.m_enhancedDayVentilation) {
					in.m_increasedAirChange[h] = din.enhancedDayVentilationValue();
					in.m_increasedMinTemperature[h] = 23;
				}
			}
			else if (din.m_enhancedNightVentilation) {
				// The night rate is capped by the limit for the ventilation type in use. The room
				// has to be above the heating set point, so that night air does not work against
				// the heating.
				in.m_increasedAirChange[h] = std::min(din.enhancedNightVentilationValue(), nightLimit);
				in.m_increasedMinTemperature[h] = heatingSetPoint;
			}
		}
	}
	else {
		const HeatingModel & heat = room.m_heatingModel;
		const CoolingModel & cool = room.m_coolingModel;
		const InnerLoadsModel & loads = room.m_innerLoadsModel;
		const NaturalVentilationModel & nat = room.m_naturalVentilationModel;
		const MechanicalVentilationModel & mech = room.m_mechanicalVentilationModel;
		// Power is taken over just for the matching device type; any other type gives a limit of
		// zero.
		p.m_heatingMaxPower = heat.m_type == HeatingModel::HT_Thermostat ? std::max(0.0, heat.m_maxPower) : 0;
		p.m_coolingMaxPower = cool.m_type == CoolingModel::CT_SimpleAC ? std::max(0.0, cool.m_maxPower) : 0;
		// Uses the cooling power set in the line above, so the order matters. Drying needs both an
		// active moisture balance and a cooling device.
		p.m_dehumidification = p.m_moistureBalance && p.m_coolingMaxPower > 0;
		if (mech.m_type == MechanicalVentilationModel::MVT_HeatRecovery) {
			p.m_mechanicalKind = RoomBalanceModel::MK_HeatRecovery;
			p.m_heatRecoveryEfficiency = std::min(1.0, std::max(0.0, mech.m_heatRecoveryEfficiency));
			p.m_heatRecoveryBypassTemperature = mech.m_heatRecoverySetPoint;
		}
		else if (mech.m_type == MechanicalVentilationModel::MVT_FlowRateControlled) {
			p.m_mechanicalKind = RoomBalanceModel::MK_FlowControlled;
			p.m_mechanicalSupplyTemperature = mech.m_supplyTemperature;
			// Converted from an hourly to a per-second flow: 180 m3/h become 0.05 m3/s.
			p.m_mechanicalMaxFlow = std::max(0.0, mech.m_maxSupplyFlowRate)/3600;
			p.m_mechanicalMoisture = false;
		}
		// Times of day become decimal hours, so 07:30 is 27000000 ms/3.6e6 = 7.5. Invalid times
		// default to 0 and 24, which makes the whole day occupied.
		const double occStart = nat.m_occupancyStart.isValid() ? nat.m_occupancyStart.msecsSinceStartOfDay()/3.6e6 : 0;
		const double occEnd = nat.m_occupancyEnd.isValid() ? nat.m_occupancyEnd.msecsSinceStartOfDay()/3.6e6 : 24;
		for (unsigned int h = 0; h < H; ++h) {
			const double t = h*3600.0;
			const int hh = (int)h;
			in.m_equipment[h] = loads.m_equipmentLoadSchedule.value(hh, t)*room.m_floorArea;
			in.m_occupants[h] = std::max(0.0, loads.m_occupancySchedule.value(hh, t));
			in.m_occupancyHeat[h] = in.m_occupants[h]*loads.m_heatPerPerson;
			in.m_heatingSetPoint[h] = heat.m_setPointSchedule.value(hh, t);
			// Without cooling power both series keep their defaults of 100 C and a relative
			// humidity of 1. The schedule gives humidity in percent, the model takes a fraction.
			if (p.m_coolingMaxPower > 0) {
				in.m_coolingSetPoint[h] = cool.m_setPointSchedule.value(hh, t);
				in.m_rhSetPoint[h] = cool.m_rhSetPointSchedule.value(hh, t)/100;
			}
			// natural ventilation, rates in 1/h in the record
			const double scheduled = std::max(0.0, nat.m_airChangeSchedule.value(hh, t))/3600;
			// Types not listed keep zero natural ventilation. The predefined type uses the base
			// rate alone and ignores the schedule.
			switch (nat.m_type) {
				case NaturalVentilationModel::NVT_Predefined :
					in.m_baseAirChange[h] = std::max(0.0, nat.m_baseVentilationRate)/3600;
					break;
				case NaturalVentilationModel::NVT_UserControlled :
					// the user opens the windows to the scheduled rate while the room is warm enough
					in.m_baseAirChange[h] = std::max(0.0, nat.m_baseVentilationRate)/3600;
					in.m_increasedAirChange[h] = scheduled;
					in.m_increasedMinTemperature[h] = nat.m_dayMinRoomTemperature;
					break;
				case NaturalVentilationModel::NVT_UsageTime : {
					// Compares the middle of the hour. With occupancy from 7 to 22, hour 7 counts
					// as 7.5 and is occupied, as is hour 21, whereas hour 22 counts as 22.5 and is
					// not.
					double hourOfDay = (h % 24) + 0.5;
					bool occupied = hourOfDay >= occStart && hourOfDay < occEnd;
					in.m_baseAirChange[h] = std::max(0.0, occupied ? nat.m_baseVentilationRate : nat.m_baseVentilationRateNight)/3600;
					in.m_increasedAirChange[h] = scheduled;
					in.m_increasedMinTemperature[h] = occupied ? nat.m_dayMinRoomTemperature : nat.m_nightSetPointTemperature;
					// This is the one ventilation type that sets a temperature difference;
					// elsewhere it stays zero.
					in.m_increasedTemperatureDifference[h] = occupied ? nat.m_dayTemperatureDifference : nat.m_nightTemperatureDifference;
				} break;
				default : break;
			}
			// Heat recovery runs on a scheduled flow, whereas the flow-controlled kind follows a
			// scheduled set point within the maximum flow set above. With no mechanical
			// ventilation neither series is changed.
			if (p.m_mechanicalKind == RoomBalanceModel::MK_HeatRecovery)
				in.m_mechanicalFlow[h] = std::max(0.0, mech.m_airFlowSchedule.value(hh, t))/3600;
			else if (p.m_mechanicalKind == RoomBalanceModel::MK_FlowControlled)
				in.m_mechanicalSetPoint[h] = mech.m_setPointSchedule.value(hh, t);
		}
	}
}

} // namespace RZ
