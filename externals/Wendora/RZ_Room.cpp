/*
 * Holds the defaults, XML storage, comparison and an example of a room project. Saving builds the
 * whole document in memory before a file replacement takes over. Loading fills a temporary room,
 * merges the embedded items into the database and renumbers type ids, then assigns the result. The
 * path is no part of the XML and is set only after a load or save has succeeded. Component ids
 * equal list positions, and structural shading records pair with the constructions by index. A new
 * stored field needs its place in constructor, writer, reader and comparison.
 */
#include "RZ_Room.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "ZUL_Exception.h"
#include "ZUL_FileSetReplacement.h"

#include "RZ_Constants.h"
#include "RZ_Database.h"
#include "RZ_XMLUtils.h"

namespace RZ {

namespace {
	// Written by writeXML and demanded by readXML, so a change here makes existing project files
	// unreadable.
	const char* const PROJECT_ROOT = "WendoraProject";
}


// These values are also the fallbacks on loading: readXML starts from a default room, so an
// element absent from the file leaves the value given here in force. The default air volume is 20
// x 2.7 = 54 m3.
Room::Room() :
	m_twoYearRun(false),
	m_enableMoistureBalance(false),
	m_enableMoistureBalanceAux(false),
	m_fmuConnectorFlags(0),
	m_outputInterval(3600),
	m_floorArea(20),
	m_roomHeight(2.7),
	m_additionalMass(0),
	m_additionalMassHeatCapacity(1000),
	m_albedo(0.2),
	m_usePerezModel(false),
	m_initialTemperature(20),
	m_initialRelativeHumidity(0.5),
	m_convectiveFractionInternalLoads(0.5),
	m_convectiveFractionSolarLoads(0.1),
	m_overtemperatureLimit(26)
{
}


// Element names must match the strings in readRoomElement. A name changed on one side alone is
// skipped as unknown on loading, and the field falls back to its default.
void Room::writeXML(QXmlStreamWriter& writer, const Database* db) const {
	writer.setAutoFormatting(true);
	// A negative indent makes Qt indent with tabs, here one per level.
	writer.setAutoFormattingIndent(-1);
	writer.writeStartDocument();
	writer.writeStartElement(QLatin1String(PROJECT_ROOT));
	// Attributes can be added only while the start tag is still open, so both must precede the
	// first child element. The number before the dot decides in readXML whether a file is too new.
	writer.writeAttribute(QStringLiteral("version"),
						  QStringLiteral("%1.%2").arg(PROJECT_FILE_VERSION_MAJOR).arg(PROJECT_FILE_VERSION_MINOR));
	writer.writeAttribute(QStringLiteral("program"), QStringLiteral("%1 %2").arg(QLatin1String(PROGRAM_NAME), QLatin1String(LONG_VERSION)));

	writer.writeStartElement(QStringLiteral("Room"));
	XML::writeString(writer, "ClimateDataFilePath", m_climateDataFilePath);
	XML::writeBool(writer, "TwoYearRun", m_twoYearRun);
	XML::writeBool(writer, "EnableMoistureBalance", m_enableMoistureBalance);
	XML::writeBool(writer, "EnableMoistureBalanceAux", m_enableMoistureBalanceAux);
	XML::writeInt(writer, "FmuConnectorFlags", m_fmuConnectorFlags);
	XML::writeDouble(writer, "OutputInterval", m_outputInterval);
	XML::writeDouble(writer, "FloorArea", m_floorArea);
	XML::writeDouble(writer, "RoomHeight", m_roomHeight);
	XML::writeDouble(writer, "AdditionalMass", m_additionalMass);
	XML::writeDouble(writer, "AdditionalMassHeatCapacity", m_additionalMassHeatCapacity);
	XML::writeDouble(writer, "Albedo", m_albedo);
	XML::writeBool(writer, "UsePerezModel", m_usePerezModel);
	XML::writeDouble(writer, "InitialTemperature", m_initialTemperature);
	XML::writeDouble(writer, "InitialRelativeHumidity", m_initialRelativeHumidity);
	XML::writeDouble(writer, "ConvectiveFractionInternalLoads", m_convectiveFractionInternalLoads);
	XML::writeDouble(writer, "ConvectiveFractionSolarLoads", m_convectiveFractionSolarLoads);
	XML::writeDouble(writer, "OvertemperatureLimit", m_overtemperatureLimit);
	m_heatingModel.writeXML(writer);
	m_coolingModel.writeXML(writer);
	m_innerLoadsModel.writeXML(writer);
	m_moistureLoadModel.writeXML(writer);
	m_naturalVentilationModel.writeXML(writer);
	m_mechanicalVentilationModel.writeXML(writer);
	m_shadingControlModel.writeXML(writer);
	m_din4108_2Assessment.writeXML(writer);
	m_projectInformation.writeXML(writer);
	// The wrapper is written even without components; readRoomElement then finds no child in it
	// and leaves the list empty.
	writer.writeStartElement(QStringLiteral("Constructions"));
	for (const RoomConstruction& c : m_constructions)
		c.writeXML(writer);
	writer.writeEndElement();
	writer.writeEndElement(); // Room

	// Without a database the file still holds the type ids of the components, but no definitions
	// for them. The room is passed along so that the items it uses can be picked out.
	if (db != nullptr)
		db->writeProjectItems(writer, *this);

	writer.writeEndElement(); // root
	writer.writeEndDocument();
}


/*! Reads the "Room" element into room. */
static void readRoomElement(QXmlStreamReader& reader, Room& r) {
	// Ends at the end tag of 'Room' or on a reader error; readXML tells the two apart later. Each
	// branch has to consume its element up to the end tag, otherwise the next call would descend
	// into its children instead of moving on to the next sibling. The elements may come in any
	// order.
	while (reader.readNextStartElement()) {
		const QString n = reader.name().toString();
		if (n == QLatin1String("ClimateDataFilePath"))					r.m_climateDataFilePath = XML::readString(reader);
		else if (n == QLatin1String("TwoYearRun"))						r.m_twoYearRun = XML::readBool(reader);
		else if (n == QLatin1String("EnableMoistureBalance"))			r.m_enableMoistureBalance = XML::readBool(reader);
		else if (n == QLatin1String("EnableMoistureBalanceAux"))		r.m_enableMoistureBalanceAux = XML::readBool(reader);
		else if (n == QLatin1String("FmuConnectorFlags"))				r.m_fmuConnectorFlags = XML::readInt(reader);
		else if (n == QLatin1String("OutputInterval"))					r.m_outputInterval = XML::readDouble(reader);
		else if (n == QLatin1String("FloorArea"))						r.m_floorArea = XML::readDouble(reader);
		else if (n == QLatin1String("RoomHeight"))						r.m_roomHeight = XML::readDouble(reader);
		else if (n == QLatin1String("AdditionalMass"))					r.m_additionalMass = XML::readDouble(reader);
		else if (n == QLatin1String("AdditionalMassHeatCapacity"))		r.m_additionalMassHeatCapacity = XML::readDouble(reader);
		else if (n == QLatin1String("Albedo"))							r.m_albedo = XML::readDouble(reader);
		else if (n == QLatin1String("UsePerezModel"))					r.m_usePerezModel = XML::readBool(reader);
		else if (n == QLatin1String("InitialTemperature"))				r.m_initialTemperature = XML::readDouble(reader);
		else if (n == QLatin1String("InitialRelativeHumidity"))			r.m_initialRelativeHumidity = XML::readDouble(reader);
		else if (n == QLatin1String("ConvectiveFractionInternalLoads"))	r.m_convectiveFractionInternalLoads = XML::readDouble(reader);
		else if (n == QLatin1String("ConvectiveFractionSolarLoads"))	r.m_convectiveFractionSolarLoads = XML::readDouble(reader);
		else if (n == QLatin1String("OvertemperatureLimit"))			r.m_overtemperatureLimit = XML::readDouble(reader);
		else if (n == QLatin1String("HeatingModel"))					r.m_heatingModel.readXML(reader);
		else if (n == QLatin1String("CoolingModel"))					r.m_coolingModel.readXML(reader);
		else if (n == QLatin1String("InnerLoadsModel"))					r.m_innerLoadsModel.readXML(reader);
		else if (n == QLatin1String("MoistureLoadModel"))				r.m_moistureLoadModel.readXML(reader);
		else if (n == QLatin1String("NaturalVentilationModel"))			r.m_naturalVentilationModel.readXML(reader);
		else if (n == QLatin1String("MechanicalVentilationModel"))		r.m_mechanicalVentilationModel.readXML(reader);
		else if (n == QLatin1String("ShadingControlModel"))				r.m_shadingControlModel.readXML(reader);
		else if (n == QLatin1String("DIN4108_2Assessment"))				r.m_din4108_2Assessment.readXML(reader);
		else if (n == QLatin1String("ProjectInformation"))				r.m_projectInformation.readXML(reader);
		else if (n == QLatin1String("Constructions")) {
			// Ends at the end tag of 'Constructions', after which the outer loop goes on with the
			// next child of 'Room'.
			while (reader.readNextStartElement()) {
				if (reader.name() == QLatin1String("RoomConstruction")) {
					// Appended first and filled in place; if reading throws, the half-filled entry
					// vanishes with the temporary room of readXML.
					r.m_constructions.emplace_back();
					r.m_constructions.back().readXML(reader);
				}
				else
					XML::skipUnknownElement(reader);
			}
		}
		else XML::skipUnknownElement(reader);
	}
}


// The order of the stages matters: check root and version, parse into locals, align lists and ids,
// merge into db, and assign to this room last. Parsing errors therefore surface before the merge,
// the one step that alters db.
void Room::readXML(QXmlStreamReader& reader, Database& db) {
	const char* const FUNC_ID = "[Room::readXML]";
	try {
		// read into a fresh room and fresh item lists, so a failure changes neither this room nor db
		Room r;
		// readProjectItems receives this list and no database, so embedded items stay apart until
		// the merge.
		Database::ProjectItems items;
		bool haveRoom = false;
		// False for an empty document as well as for malformed text; the message quotes the
		// reader's own error if there is one.
		if (!reader.readNextStartElement())
			throw ZUL::Exception(QStringLiteral("Missing root element '%1' (%2 at line %3).").arg(QLatin1String(PROJECT_ROOT))
								 .arg(reader.hasError() ? reader.errorString() : QStringLiteral("no element"))
								 .arg(reader.lineNumber()).toStdString(), FUNC_ID);
		if (reader.name() != QLatin1String(PROJECT_ROOT))
			XML::throwError(reader, QStringLiteral("Not a project file: root element must be '%1'").arg(QLatin1String(PROJECT_ROOT)), FUNC_ID);

		const QString version = reader.attributes().value(QStringLiteral("version")).toString();
		// '2.13' gives major 2 and '3' without a dot gives 3. A missing attribute gives an empty
		// string, which toInt reports through ok.
		const int dot = version.indexOf(QLatin1Char('.'));
		bool ok = false;
		const int major = version.left(dot < 0 ? version.size() : dot).toInt(&ok);
		if (!ok)
			XML::throwError(reader, QStringLiteral("Missing or malformed format version '%1'").arg(version), FUNC_ID);
		// Only the major number can turn a file away. A higher minor number passes, and elements
		// unknown here are skipped.
		if (major > PROJECT_FILE_VERSION_MAJOR)
			XML::throwError(reader, QStringLiteral("Project file format version %1 is newer than the supported version %2.%3")
							.arg(version).arg(PROJECT_FILE_VERSION_MAJOR).arg(PROJECT_FILE_VERSION_MINOR), FUNC_ID);

		// 'Room' and the embedded items may come in either order, because references are resolved
		// only after this loop.
		while (reader.readNextStartElement()) {
			const QString n = reader.name().toString();
			if (n == QLatin1String("Room")) {
				readRoomElement(reader, r);
				haveRoom = true;
			}
			else if (n == QLatin1String("EmbeddedDatabase"))
				Database::readProjectItems(reader, items);
			else
				XML::skipUnknownElement(reader);
		}
		// readNextStartElement returns false at a regular end and on an error alike, so a
		// truncated file would otherwise look like a short but complete project. The check has to
		// precede the merge.
		XML::checkReader(reader, FUNC_ID);
		if (!haveRoom)
			throw ZUL::Exception("Project file holds no element 'Room'.", FUNC_ID);

		// a project saved by another tool may lack structural shading records: keep both lists equal;
		// component ids are their positions
		if (r.m_shadingControlModel.m_structuralShading.size() != r.m_constructions.size())
			r.m_shadingControlModel.m_structuralShading.resize(r.m_constructions.size());
		// Ids read from the file are overwritten: three constructions get 0, 1 and 2 whatever they
		// carried before.
		for (size_t i = 0; i < r.m_constructions.size(); ++i)
			r.m_constructions[i].m_id = static_cast<unsigned int>(i);

		// now the file is read completely: merge the embedded items and renumber references
		std::map<unsigned int, unsigned int> conMap, winMap, shadMap;
		// Each map leads from an id used in the file to the id the item has in db, one map per
		// item kind.
		db.mergeProjectItems(items, conMap, winMap, shadMap);
		// Every reference is looked up once, by its file id, so replacements don't chain: with 5
		// mapped to 7 and 7 mapped to 9, a component using 5 ends at 7. An id that its map doesn't
		// list stays as it is.
		for (RoomConstruction& c : r.m_constructions) {
			auto it = conMap.find(c.m_constructionTypeId);
			if (it != conMap.end())
				c.m_constructionTypeId = it->second;
			it = winMap.find(c.m_windowTypeId);
			if (it != winMap.end())
				c.m_windowTypeId = it->second;
			it = shadMap.find(c.m_shadingTypeId);
			if (it != shadMap.end())
				c.m_shadingTypeId = it->second;
		}
		// The stream carries no path, so the present one has to survive the assignment below;
		// readFromFile sets the new path afterwards.
		r.m_projectFile = m_projectFile;
		*this = r;
	}
	catch (ZUL::Exception& ex) {
		// The caught exception is handed to the new one, which adds context; readFromFile adds a
		// further layer with the file name.
		throw ZUL::Exception(ex, "Error reading project.", FUNC_ID);
	}
}


void Room::readFromFile(const QString& fileName, Database& db) {
	const char* const FUNC_ID = "[Room::readFromFile]";
	QFile f(fileName);
	// a regular file only: a FIFO would block the opening, a device never end
	if (!QFileInfo(fileName).isFile() || !f.open(QIODevice::ReadOnly))
		throw ZUL::Exception(QStringLiteral("Couldn't open file '%1' for reading.").arg(fileName).toStdString(), FUNC_ID);
	// The reader keeps a pointer to the file, so f must outlive it and is declared first.
	QXmlStreamReader reader(&f);
	try {
		readXML(reader, db);
	}
	catch (ZUL::Exception& ex) {
		throw ZUL::Exception(ex, QStringLiteral("Error reading project file '%1'.").arg(fileName).toStdString(), FUNC_ID);
	}
	// Reached only if readXML has not thrown, so a failed load leaves the former path together
	// with the former contents.
	m_projectFile = fileName;
}


void Room::writeToFile(const QString& fileName, const Database* db) {
	const char* const FUNC_ID = "[Room::writeToFile]";
	QByteArray text;
	// The document is generated in memory, so an error in writing the XML shows up before anything
	// on the disk is touched.
	QBuffer buffer(&text);
	buffer.open(QIODevice::WriteOnly);
	QXmlStreamWriter writer(&buffer);
	writeXML(writer, db);
	if (writer.hasError())
		throw ZUL::Exception(QStringLiteral("Error writing project file '%1'; the previous file is unchanged.").arg(fileName).toStdString(), FUNC_ID);
	// a temporary file beside the target, complete on the disk before it replaces the target
	try {
		ZUL::FileSetReplacement file;
		// The path is passed as UTF-8 and the document as its raw bytes.
		file.add(fileName.toStdString(), text.toStdString());
		file.commit();
	}
	catch (ZUL::Exception& ex) {
		throw ZUL::Exception(ex, QStringLiteral("Error writing project file '%1'; the previous file is unchanged.")
							 .arg(fileName).toStdString(), FUNC_ID);
	}
	// Set last, so that a failed save leaves the room tied to its former file.
	m_projectFile = fileName;
}


// The example is built in a fresh room and assigned at the end, so no earlier component or setting
// survives. Some steps lean on earlier ones: the base ventilation rate needs the room height, and
// the shading records need finished constructions.
void Room::setTestData() {
	// a corner office on an upper floor: south facade with a large window under a balcony slab,
	// west facade with a smaller window beside a wall fin, neighbouring rooms on the other sides
	Room r;
	// Carried over because the final assignment would otherwise clear the path with the default
	// room's empty one.
	r.m_projectFile = m_projectFile;
	// Belongs to summer climate region B, which the assessment further down is set to; change both
	// together.
	r.m_climateDataFilePath = QStringLiteral("DIN4108_2/Region_B_Potsdam.mvb");
	r.m_floorArea = 20;			// 5 m x 4 m
	r.m_roomHeight = 3;
	r.m_additionalMass = 500;	// furniture
	r.m_additionalMassHeatCapacity = 1500;
	r.m_albedo = 0.2;
	r.m_initialTemperature = 20;
	r.m_initialRelativeHumidity = 0.5;
	r.m_convectiveFractionInternalLoads = 0.5;
	r.m_convectiveFractionSolarLoads = 0.1;
	r.m_overtemperatureLimit = 26;

	r.m_projectInformation.m_projectName = QStringLiteral("Example office with south and west windows");
	r.m_projectInformation.m_constructionId = QStringLiteral("Variant 1: external venetian blinds");
	r.m_projectInformation.m_user = QStringLiteral("Wendora");
	r.m_projectInformation.m_company = QStringLiteral("Wendora example projects");
	r.m_projectInformation.m_description = QStringLiteral("<p>Corner office on an upper floor in Potsdam: south facade with "
		"a 6 m&sup2; window below a balcony slab, west facade with a 2.4 m&sup2; window beside a wall fin, "
		"external venetian blinds controlled by the solar radiation.</p>");
	r.m_projectInformation.m_location = QStringLiteral("Potsdam, Germany");

	// office use: weekdays 08:00-18:00 with a lunch break, empty at weekends
	std::vector<double> persons(24, 0.0), personsWeekend(24, 0.0), equipment(24, 1.0), equipmentWeekend(24, 1.0);
	// Entry h covers the hour from h to h + 1, so 8 to 17 means 08:00 to 18:00. Entry 12 is the
	// lunch break with one person instead of two; outside these hours equipment stays at 1 and
	// occupancy at 0.
	for (int h = 8; h < 18; ++h) {
		persons[static_cast<size_t>(h)] = (h == 12) ? 1 : 2;
		equipment[static_cast<size_t>(h)] = 10;
	}
	// The weekend cycle is assigned after setAllCycles, so it stands whatever that call writes.
	auto weekly = [](Schedule& sched, double constant, const std::vector<double>& weekday, const std::vector<double>& weekend) {
		sched.m_type = Schedule::ST_DailyCycleWeekdayWeekend;
		sched.m_constantValue = constant;
		sched.setAllCycles(weekday);
		sched.m_weekendCycle = weekend;
	};
	weekly(r.m_innerLoadsModel.m_occupancySchedule, 2, persons, personsWeekend);
	weekly(r.m_innerLoadsModel.m_equipmentLoadSchedule, 5, equipment, equipmentWeekend);
	r.m_innerLoadsModel.m_heatPerPerson = 80;
	r.m_moistureLoadModel.m_moistureLoadSchedule = Schedule(0);

	// heating with night set-back, no cooling
	r.m_heatingModel.m_type = HeatingModel::HT_Thermostat;
	r.m_heatingModel.m_maxPower = 1500;
	// Entries 6 to 18 are raised to 20, which is 06:00 to 19:00: two hours before the occupied
	// time until one hour after it. At weekends the set point stays at 17 all day.
	std::vector<double> heatCycle(24, 17.0);
	for (int h = 6; h < 19; ++h)
		heatCycle[static_cast<size_t>(h)] = 20;
	weekly(r.m_heatingModel.m_setPointSchedule, 20, heatCycle, std::vector<double>(24, 17.0));
	r.m_coolingModel.m_type = CoolingModel::CT_None;

	// window ventilation during office hours, increased ventilation when warm (commercial defaults)
	NaturalVentilationModel& nv = r.m_naturalVentilationModel;
	nv.m_type = NaturalVentilationModel::NVT_UsageTime;
	// Dividing by the height turns a rate per floor area into one per air volume: 4 / 3 m gives
	// about 1.33. The height must therefore be set before this line.
	nv.m_baseVentilationRate = 4.0 / r.m_roomHeight;
	nv.m_baseVentilationRateNight = 0.24;
	nv.m_dayMinRoomTemperature = 23;
	nv.m_dayTemperatureDifference = 0;
	nv.m_nightSetPointTemperature = 23;
	nv.m_nightTemperatureDifference = 0;
	nv.m_occupancyStart = QTime(7, 0);
	nv.m_occupancyEnd = QTime(18, 0);
	// Entries 7 to 17 get 3 and the others 5, in step with the occupancy time of 07:00 to 18:00
	// set above.
	std::vector<double> airChange(24, 5.0);
	for (int h = 7; h < 18; ++h)
		airChange[static_cast<size_t>(h)] = 3;
	nv.m_airChangeSchedule.m_type = Schedule::ST_DailyCycleWeekdayWeekend;
	nv.m_airChangeSchedule.m_constantValue = 0.5;
	nv.m_airChangeSchedule.setAllCycles(airChange);
	r.m_mechanicalVentilationModel.m_type = MechanicalVentilationModel::MVT_None;

	// movable shading: external venetian blinds closed above the radiation limits
	r.m_shadingControlModel.m_type = ShadingControlModel::SCT_IntensityControlled;
	r.m_shadingControlModel.m_shadingSchedule = Schedule(1);

	// In the user-defined mode the limit is m_overtemperatureLimit, set to 26 above.
	r.m_din4108_2Assessment.m_calculationMode = DIN4108_2Assessment::CM_UserDefined;
	r.m_din4108_2Assessment.m_active = false;
	r.m_din4108_2Assessment.m_summerClimateRegion = DIN4108_2Assessment::SCR_B;
	r.m_din4108_2Assessment.m_residential = false;
	// Same figure as the maximum power of the heating model above.
	r.m_din4108_2Assessment.m_maxHeatingLoad = 1500;

	// components (built-in database ids), outside layer first
	const unsigned int EXTERNAL_WALL_ETICS = 1001;
	const unsigned int INNER_WALL_SANDLIME = 1010;
	const unsigned int INNER_WALL_DRYWALL = 1011;
	const unsigned int INNER_FLOOR = 1012;
	const unsigned int CEILING = 1013;
	const unsigned int WINDOW_DOUBLE_LOWE = 2003;
	const unsigned int EXTERNAL_VENETIAN_BLIND = 3001;
	// Rows of the table below are initialised by position, so the order of these fields must match
	// the order of the values.
	struct Component {
		unsigned int construction; int kind; double orientation, inclination;
		unsigned int window; double windowArea; unsigned int shading; double grossArea;
	};
	// South has to stay first and west second, because their shading records are picked by index 0
	// and 1 after the loop. Gross areas follow from the 5 m x 4 m plan and 3 m height: 5 x 3 = 15,
	// 4 x 3 = 12 and 5 x 4 = 20. Window id 0 with area 0 stands for a component without a window.
	const Component components[] = {
		{ EXTERNAL_WALL_ETICS, RoomConstruction::RCT_Outside, 180, 90, WINDOW_DOUBLE_LOWE, 6.0, EXTERNAL_VENETIAN_BLIND, 15 },
		{ EXTERNAL_WALL_ETICS, RoomConstruction::RCT_Outside, 270, 90, WINDOW_DOUBLE_LOWE, 2.4, EXTERNAL_VENETIAN_BLIND, 12 },
		{ INNER_WALL_SANDLIME, RoomConstruction::RCT_Inside, 90, 90, 0, 0, 0, 12 },
		{ INNER_WALL_DRYWALL, RoomConstruction::RCT_Inside, 0, 90, 0, 0, 0, 15 },
		{ INNER_FLOOR, RoomConstruction::RCT_Inside, 0, 180, 0, 0, 0, 20 },
		{ CEILING, RoomConstruction::RCT_Inside, 0, 0, 0, 0, 0, 20 }
	};
	for (const Component& comp : components) {
		RoomConstruction c;
		c.m_constructionTypeId = comp.construction;
		c.m_kind = comp.kind;
		c.m_orientation = comp.orientation;
		c.m_inclination = comp.inclination;
		c.m_windowTypeId = comp.window;
		c.m_windowArea = comp.windowArea;
		c.m_shadingTypeId = comp.shading;
		c.m_absorptionCoefficient = 0.6;
		// The far side of an inner component faces a room, so it gets the same resistance as the
		// inside surface; only the facades have the lower outdoor value.
		c.m_rse = comp.kind == RoomConstruction::RCT_Outside ? 0.04 : 0.13;
		c.m_rsi = 0.13;
		// In kelvin, equal to 20 degC, whereas the initial room temperature is given in degC.
		c.m_oppositeTemperature = 293.15;
		// The window is cut out of the gross area: 15 - 6 = 9 m2 remain on the south side and 12 -
		// 2.4 = 9.6 m2 on the west side.
		c.m_opaqueArea = comp.grossArea - comp.windowArea;
		// Taken before push_back, so the ids run from 0 to 5 and equal the positions, the same
		// rule readXML applies.
		c.m_id = static_cast<unsigned int>(r.m_constructions.size());
		r.m_constructions.push_back(c);
		StructuralShading s;
		// Called once the construction is filled in, since the record is initialised from it.
		// Pushing one record for each component keeps both lists equally long.
		s.initShadingDevice(c);
		r.m_shadingControlModel.m_structuralShading.push_back(s);
	}
	// balcony slab above the south window (3 m x 2 m window), wall fin left of the west window
	StructuralShading& south = r.m_shadingControlModel.m_structuralShading[0];
	// With the window area of 6 m2 this height corresponds to a width of 3 m. The reference is
	// taken after the loop because a further push_back could move the records.
	south.m_windowHeight = 2.0;
	south.m_hasOverhang = true;
	south.m_overhangWidth = 1.2;
	south.m_overhangLength = 5.0;
	south.m_overhangOffset = 0;
	south.m_overhangDistance = 0.5;
	StructuralShading& west = r.m_shadingControlModel.m_structuralShading[1];
	// With 2.4 m2 of window area this height corresponds to a width of 1.2 m.
	west.m_windowHeight = 2.0;
	west.m_hasFinA = true;
	west.m_finAWidth = 0.8;
	west.m_finAHeight = 3.0;
	west.m_finAOffset = 0;
	west.m_finADistance = 0.3;
	r.m_shadingControlModel.m_structuralShadingDescription =
			QStringLiteral("Balcony slab above the south window, wall fin left of the west window.");

	*this = r;
}


// The path is left out, so a copy saved under another name still compares equal. Numbers are
// compared exactly, without a tolerance: a value that changes in its last digit makes the rooms
// differ, and a NaN makes a room unequal even to itself. A field missing here would let its
// changes go unnoticed by callers.
bool Room::operator==(const Room& o) const {
	return m_climateDataFilePath == o.m_climateDataFilePath && m_twoYearRun == o.m_twoYearRun
			&& m_enableMoistureBalance == o.m_enableMoistureBalance
			&& m_enableMoistureBalanceAux == o.m_enableMoistureBalanceAux
			&& m_fmuConnectorFlags == o.m_fmuConnectorFlags && m_outputInterval == o.m_outputInterval
			&& m_floorArea == o.m_floorArea && m_roomHeight == o.m_roomHeight
			&& m_additionalMass == o.m_additionalMass && m_additionalMassHeatCapacity == o.m_additionalMassHeatCapacity
			&& m_albedo == o.m_albedo && m_usePerezModel == o.m_usePerezModel
			&& m_initialTemperature == o.m_initialTemperature && m_initialRelativeHumidity == o.m_initialRelativeHumidity
			&& m_convectiveFractionInternalLoads == o.m_convectiveFractionInternalLoads
			&& m_convectiveFractionSolarLoads == o.m_convectiveFractionSolarLoads
			&& m_overtemperatureLimit == o.m_overtemperatureLimit
			&& m_heatingModel == o.m_heatingModel && m_coolingModel == o.m_coolingModel
			&& m_innerLoadsModel == o.m_innerLoadsModel && m_moistureLoadModel == o.m_moistureLoadModel
			&& m_naturalVentilationModel == o.m_naturalVentilationModel
			&& m_mechanicalVentilationModel == o.m_mechanicalVentilationModel
			&& m_shadingControlModel == o.m_shadingControlModel
			&& m_din4108_2Assessment == o.m_din4108_2Assessment
			&& m_projectInformation == o.m_projectInformation && m_constructions == o.m_constructions;
}

} // namespace RZ
