/*
 * Turns rooms into project XML and back, in memory through writeRoom() and readRoom() or on disk
 * through writeToFile() and readFromFile(), and compares the result with the room it began from.
 * Variants of a good document are made by replacing pieces of its text, so they depend on the
 * exact form the writer gives those elements. The tests of refused input and failed saves also
 * check what must stay untouched: the room in memory, the database, the room's project file name
 * and the file already on disk.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "ZUL_Exception.h"
#include "ZUL_FileSizeLimit.h"

#include "RZ_Database.h"
#include "RZ_Room.h"

#include "RZ_TestHelpers.h"

using RZTest::builtInDatabase;
using RZTest::readRoom;
using RZTest::writeRoom;


// Compares in two ways: operator== on the rooms, then the bytes of a second write, which would
// also show a stored difference that operator== does not look at.
TEST(RoomXMLTest, ExampleRoomRoundTrip) {
	RZ::Database db = builtInDatabase();
	RZ::Room room;
	room.setTestData();
	const QByteArray first = writeRoom(room, &db);
	RZ::Room read = readRoom(first, db);
	EXPECT_TRUE(read == room);
	// written again, the file is byte for byte the same
	EXPECT_EQ(writeRoom(read, &db), first);
	// all embedded items are known built-in items: none becomes a project item
	EXPECT_TRUE(db.usedProjectItems(read).isEmpty());
}


namespace {

/*! A room in which every stored field differs from its default. */
RZ::Room roomWithEveryField() {
	// Starts from the example room because the code below indexes existing entries,
	// m_structuralShading[1] and m_constructions[3]. A new stored field needs a non-default value
	// here, or its loss in the file would go unnoticed.
	RZ::Room r;
	r.setTestData();
	r.m_climateDataFilePath = QStringLiteral("DIN4108_2/Region_C_Mannheim.mvb");
	r.m_twoYearRun = true;
	r.m_enableMoistureBalance = true;
	r.m_enableMoistureBalanceAux = true;
	r.m_fmuConnectorFlags = 0x30;
	r.m_outputInterval = 1800;
	r.m_floorArea = 21.25;
	r.m_roomHeight = 2.95;
	r.m_additionalMass = 1.0 / 3;			// needs all digits to survive
	r.m_additionalMassHeatCapacity = 1234.5;
	r.m_albedo = 0.27;
	r.m_usePerezModel = true;
	r.m_initialTemperature = 18.5;
	r.m_initialRelativeHumidity = 0.45;
	r.m_convectiveFractionInternalLoads = 0.6;
	r.m_convectiveFractionSolarLoads = 0.15;
	r.m_overtemperatureLimit = 27.5;

	r.m_heatingModel.m_type = RZ::HeatingModel::HT_None;
	r.m_heatingModel.m_maxPower = 999;
	r.m_coolingModel.m_type = RZ::CoolingModel::CT_SimpleAC;
	r.m_coolingModel.m_maxPower = 1111;
	r.m_coolingModel.m_setPointSchedule.m_type = RZ::Schedule::ST_DailyCycleWinterSummer;
	r.m_coolingModel.m_setPointSchedule.m_summerCycle[14] = 24;
	r.m_coolingModel.m_setPointSchedule.m_winterCycle[3] = 30;
	r.m_coolingModel.m_setPointSchedule.m_summerStartDay = 100;
	r.m_coolingModel.m_setPointSchedule.m_winterStartDay = 300;
	r.m_coolingModel.m_rhSetPointSchedule.m_type = RZ::Schedule::ST_AnnualHourly;
	r.m_coolingModel.m_rhSetPointSchedule.m_annualValues.assign(8760, 65.5);
	// A last value unlike the other 8759 shows a list that is cut short or shifted, and 1e-7 is
	// lost by a writer with a few fixed decimals.
	r.m_coolingModel.m_rhSetPointSchedule.m_annualValues[8759] = 1e-7;
	r.m_innerLoadsModel.m_heatPerPerson = 95;
	// Index 0 is Monday, so the weekend here is Monday and Sunday instead of the default Saturday
	// and Sunday.
	r.m_innerLoadsModel.m_occupancySchedule.m_weekendDays = {{ true, false, false, false, false, false, true }};
	r.m_moistureLoadModel.m_moistureLoadSchedule = RZ::Schedule(150);
	RZ::NaturalVentilationModel& nv = r.m_naturalVentilationModel;
	nv.m_baseVentilationRate = 0.7;
	nv.m_baseVentilationRateNight = 0.3;
	nv.m_dayMinRoomTemperature = 22;
	nv.m_dayTemperatureDifference = 1;
	nv.m_nightSetPointTemperature = 21;
	nv.m_nightTemperatureDifference = 2;
	nv.m_occupancyStart = QTime(6, 30);
	// Seconds and milliseconds are set on purpose: a time stored as hours and minutes only would
	// come back as 22:15:00.000 and compare unequal.
	nv.m_occupancyEnd = QTime(22, 15, 10, 5);
	RZ::MechanicalVentilationModel& mv = r.m_mechanicalVentilationModel;
	mv.m_type = RZ::MechanicalVentilationModel::MVT_HeatRecovery;
	mv.m_supplyTemperature = 17;
	mv.m_maxSupplyFlowRate = 120;
	mv.m_heatRecoveryEfficiency = 0.75;
	mv.m_heatRecoverySetPoint = 23;
	mv.m_setPointSchedule = RZ::Schedule(19);
	mv.m_airFlowSchedule = RZ::Schedule(80);
	RZ::ShadingControlModel& sc = r.m_shadingControlModel;
	sc.m_type = RZ::ShadingControlModel::SCT_Scheduled;
	sc.m_maxIntensityHorizontal = 210;
	sc.m_maxIntensityWest = 310;
	sc.m_maxIntensityNorth = 220;
	sc.m_maxIntensitySouth = 330;
	sc.m_maxIntensityEast = 340;
	sc.m_shadingSchedule = RZ::Schedule(0.5);
	// The text holds markup, a literal "&amp;" and a line break. The writer has to escape the
	// ampersand once more, otherwise the five characters would come back as a single "&".
	sc.m_structuralShadingDescription = QStringLiteral("Overhang <b>&amp;</b> fins\nsecond line");
	RZ::StructuralShading& ss = sc.m_structuralShading[1];
	ss.m_hasOverhang = true;
	ss.m_overhangWidth = 0.9; ss.m_overhangLength = 3.1; ss.m_overhangOffset = -0.2; ss.m_overhangDistance = 0.1;
	ss.m_finAWidth = 0.7; ss.m_finAHeight = 2.5; ss.m_finAOffset = 0.05; ss.m_finADistance = 0.2;
	ss.m_hasFinB = true;
	ss.m_finBWidth = 0.6; ss.m_finBHeight = 2.6; ss.m_finBOffset = -0.05; ss.m_finBDistance = 0.25;
	ss.m_shadingFile = QStringLiteral("shading/west window.txt");
	RZ::DIN4108_2Assessment& din = r.m_din4108_2Assessment;
	din.m_active = true;
	din.m_calculationMode = RZ::DIN4108_2Assessment::CM_DIN4108_2CustomClimate;
	din.m_summerClimateRegion = -1;
	din.m_residential = true;
	din.m_maxHeatingLoad = 2500;
	din.m_enhancedDayVentilation = true;
	din.setEnhancedDayVentilationValue(0.001);
	din.m_enhancedDayVentilationExplanation = QStringLiteral("Tilted windows");
	din.m_enhancedNightVentilation = true;
	din.setNightVentilationType(RZ::DIN4108_2Assessment::VT_CrossVentilation);
	// 4 air changes per hour given in 1/s, 0.00111..., which has no finite decimal form and so
	// needs all digits in the file.
	din.setEnhancedNightVentilationValue(4.0 / 3600);
	din.m_enhancedNightVentilationExplanation = QStringLiteral("Cross ventilation through the corridor");
	din.m_dinShadingControlType = RZ::DIN4108_2Assessment::DSCT_UserDefined;
	din.m_shadingExplanation = QStringLiteral("User control");
	din.m_passiveCooling = true;
	din.m_passiveCoolingMaxLoad = 300;
	din.m_passiveCoolingExplanation = QStringLiteral("Concrete core cooling");
	r.m_projectInformation.m_description = QStringLiteral("<html><body><p>Umlaute: \u00e4\u00f6\u00fc \u00df, \u20ac</p></body></html>");
	RZ::RoomConstruction& c = r.m_constructions[3];
	c.m_kind = RZ::RoomConstruction::RCT_FixedTemperature;
	c.m_oppositeTemperatureFile = ZUL::Path(std::string("temperatures/corridor.tsv"));
	c.m_oppositeTemperature = 291.15;
	c.m_absorptionCoefficient = 0.4;
	c.m_rse = 0.08;
	c.m_rsi = 0.17;
	return r;
}


/*! Text of the exception the reader throws for a document, empty when it reads. */
std::string readError(const QByteArray& document) {
	// The database starts empty and the room filled, so that a read which fails halfway shows up
	// in either: items already added to the database, or room fields already overwritten.
	RZ::Database db;
	RZ::Room room;
	room.setTestData();
	const RZ::Room before = room;
	QXmlStreamReader reader(document);
	try {
		room.readXML(reader, db);
	}
	catch (ZUL::Exception& ex) {
		// EXPECT rather than ASSERT: the fatal gtest macros return without a value and do not
		// compile in a function that returns a string.
		EXPECT_TRUE(room == before) << "room changed by a failed read";
		EXPECT_TRUE(db.materials().empty() && db.m_constructionTypes.empty()) << "database changed by a failed read";
		return ex.messageStack();
	}
	return std::string();
}

} // namespace


TEST(RoomXMLTest, EveryFieldSurvivesWriteAndRead) {
	RZ::Database db = builtInDatabase();
	const RZ::Room room = roomWithEveryField();
	// each sub-record really differs from the default, so the round trip proves its fields
	const RZ::Room def;
	// Compared one by one, since a single changed field would already make the whole rooms differ
	// and hide a sub-record left at its defaults.
	EXPECT_FALSE(room.m_heatingModel == def.m_heatingModel);
	EXPECT_FALSE(room.m_coolingModel == def.m_coolingModel);
	EXPECT_FALSE(room.m_innerLoadsModel == def.m_innerLoadsModel);
	EXPECT_FALSE(room.m_moistureLoadModel == def.m_moistureLoadModel);
	EXPECT_FALSE(room.m_naturalVentilationModel == def.m_naturalVentilationModel);
	EXPECT_FALSE(room.m_mechanicalVentilationModel == def.m_mechanicalVentilationModel);
	EXPECT_FALSE(room.m_shadingControlModel == def.m_shadingControlModel);
	EXPECT_FALSE(room.m_din4108_2Assessment == def.m_din4108_2Assessment);
	EXPECT_FALSE(room.m_projectInformation == def.m_projectInformation);

	const RZ::Room read = readRoom(writeRoom(room, &db), db);
	EXPECT_TRUE(read == room);
	// These checks read the fields directly and so do not depend on what Room's operator== covers.
	// EXPECT_EQ on the double demands the identical value, without any tolerance.
	EXPECT_EQ(read.m_additionalMass, 1.0 / 3);
	EXPECT_EQ(read.m_din4108_2Assessment.nightVentilationType(), RZ::DIN4108_2Assessment::VT_CrossVentilation);
	EXPECT_EQ(read.m_projectInformation.m_description, room.m_projectInformation.m_description);
	EXPECT_EQ(read.m_constructions[3].m_oppositeTemperatureFile.str(), "temperatures/corridor.tsv");
}


TEST(RoomXMLTest, MalformedAndTruncatedProjectsAreRefusedNamingElementAndLine) {
	RZ::Database db = builtInDatabase();
	RZ::Room room;
	room.setTestData();
	const QByteArray good = writeRoom(room, &db);
	// The unchanged document must read without error; only then can the refusals below be put down
	// to the single change made in each copy.
	ASSERT_TRUE(readError(good).empty());

	QByteArray badNumber = good;
	// replace() leaves the text as it is when the pattern does not occur. The case then fails
	// below instead of passing unnoticed, because readError() returns an empty string for a
	// document that reads.
	badNumber.replace("<FloorArea>20</FloorArea>", "<FloorArea>20,5</FloorArea>");
	QByteArray badEnum = good;
	badEnum.replace("<Kind>1</Kind>", "<Kind>7</Kind>");
	QByteArray newer = good;
	newer.replace("<WendoraProject version=\"1.0\"", "<WendoraProject version=\"2.0\"");
	QByteArray badCycle = good;
	badCycle.replace("<WeekendDays>0000011</WeekendDays>", "<WeekendDays>00011</WeekendDays>");
	const int floorAreaLine = good.left(good.indexOf("<FloorArea>")).count('\n') + 1;

	// An empty expected2 asks for nothing more: find("") returns 0, which is not npos, so the
	// second check passes.
	struct Case { QByteArray document; std::string expected1, expected2; };
	const Case cases[] = {
		{ QByteArray(), "Missing root element", "" },
		{ QByteArray("<?xml version=\"1.0\"?>\n<SomethingElse/>"), "root element must be 'WendoraProject'", "line 2" },
		{ badNumber, "Malformed number '20,5'", "element 'FloorArea' at line " + std::to_string(floorAreaLine) },
		{ badEnum, "Unknown value 7", "element 'Kind'" },
		{ newer, "newer than the supported version", "line 2" },
		{ badCycle, "weekend days", "element 'WeekendDays'" },
		{ good.left(good.size() / 2), "Malformed XML at line", "" },
		{ QByteArray("<WendoraProject version=\"1.0\"><Other/></WendoraProject>"), "no element 'Room'", "" }
	};
	for (const Case& c : cases) {
		const std::string msg = readError(c.document);
		EXPECT_NE(msg.find(c.expected1), std::string::npos) << msg;
		EXPECT_NE(msg.find(c.expected2), std::string::npos) << msg;
	}
}


TEST(RoomXMLTest, UnknownElementsAreSkipped) {
	RZ::Database db = builtInDatabase();
	RZ::Room room;
	room.setTestData();
	QByteArray doc = writeRoom(room, &db);
	// The unknown element has a child, so the reader must skip the whole subtree up to the
	// matching end tag to find FloorArea after it. The next replacement adds unknown elements at
	// the end of the room and beside it.
	doc.replace("<FloorArea>", "<FutureOption a=\"1\"><Nested>x</Nested></FutureOption><FloorArea>");
	doc.replace("</Room>", "<FutureRecord/></Room><FutureTopLevel/>");
	EXPECT_TRUE(readRoom(doc, db) == room);
}


TEST(RoomXMLTest, FailedSaveKeepsTheOldFile) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	RZ::Database db = builtInDatabase();
	RZ::Room room;
	room.setTestData();
	const QString file = dir.filePath(QStringLiteral("office.rmxml"));
	room.writeToFile(file, &db);
	EXPECT_EQ(room.m_projectFile, file);

	RZ::Room reread;
	reread.readFromFile(file, db);
	EXPECT_TRUE(reread == room);
	EXPECT_EQ(reread.m_projectFile, file);

	// a full disk: the old file stays, whole
	{
		// The block ends the lifetime of the limit before the steps below. The limit must be
		// smaller than the project text, or the save would succeed; the changed floor area would
		// then reveal a replaced file.
		RZ::Room changed(room);
		changed.m_floorArea = 33;
		ZULTest::FileSizeLimit limit(1000);
		EXPECT_THROW(changed.writeToFile(file, &db), ZUL::Exception);
	}
	RZ::Room kept;
	kept.readFromFile(file, db);
	EXPECT_TRUE(kept == room);
	// Hidden files are counted as well, so a temporary file left behind by the failed save would
	// make this 2.
	EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

	// a target in a missing directory cannot be written: the room keeps its file, nothing appears
	const QString bad = dir.filePath(QStringLiteral("missing/office.rmxml"));
	EXPECT_THROW(room.writeToFile(bad, &db), ZUL::Exception);
	EXPECT_EQ(room.m_projectFile, file);
	EXPECT_FALSE(QFile::exists(bad));

	// a broken file on disk is refused and stays as it is
	QFile f(file);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
	const QByteArray broken("<WendoraProject version=\"1.0\"><Room><FloorArea>1");
	f.write(broken);
	// Closing flushes the buffered text to disk, so that the read below and the size check see all
	// of it.
	f.close();
	RZ::Room other;
	other.setTestData();
	EXPECT_THROW(other.readFromFile(file, db), ZUL::Exception);
	EXPECT_TRUE(other.m_projectFile.isEmpty());
	EXPECT_EQ(QFileInfo(file).size(), broken.size());
}


TEST(RoomXMLTest, ExampleProjectIsTheExampleRoom) {
	// examples/ holds the example room of New; WENDORA_UPDATE_EXAMPLES=1 rewrites it after a change
	const QString file = QStringLiteral(WENDORA_SOURCE_DIR "/examples/Office_South_Potsdam.rmxml");
	RZ::Database db = builtInDatabase();
	RZ::Room room;
	room.setTestData();
	// With the variable set, the file in the source tree is rewritten first and the checks below
	// then run on the new file.
	if (qEnvironmentVariableIsSet("WENDORA_UPDATE_EXAMPLES"))
		room.writeToFile(file, &db);

	QFile f(file);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
	const QByteArray stored = f.readAll();
	RZ::Room read;
	read.readFromFile(file, db);
	EXPECT_TRUE(read == room);
	// Compares bytes, so a change of the writer's format or of the example room fails here until
	// the stored file is rewritten.
	EXPECT_EQ(writeRoom(read, &db), stored);
	// the climate reference is an entry of the standard climate database
	EXPECT_TRUE(QFile::exists(QStringLiteral(WENDORA_SOURCE_DIR "/data/DB_climate/") + read.m_climateDataFilePath));
}


TEST(RoomXMLTest, CharactersXMLCannotHoldAreDroppedInsteadOfBreakingTheSave) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	RZ::Database db = builtInDatabase();
	RZ::Room room;
	room.setTestData();
	// XML 1.0 allows neither U+0001 nor U+FFFE, not even as character references, so they can only
	// be left out.
	room.m_projectInformation.m_description = QStringLiteral("pasted") + QChar(0x1) + QStringLiteral("text") + QChar(0xFFFE);
	// The emoji lies beyond U+FFFF and takes two QChars, a surrogate pair. A filter that judged
	// each QChar alone and dropped surrogates would lose it, though XML allows the character.
	room.m_projectInformation.m_user = QStringLiteral("M\u00fcller \U0001F600");
	const QString file = dir.filePath(QStringLiteral("p.rmxml"));
	room.writeToFile(file, &db);
	RZ::Room read;
	read.readFromFile(file, db);
	EXPECT_EQ(read.m_projectInformation.m_description, QStringLiteral("pastedtext"));
	EXPECT_EQ(read.m_projectInformation.m_user, room.m_projectInformation.m_user);
}


// Damages two things the reader has to restore: the list of structural shadings is cut out, and an
// id no longer matches its place in the construction list.
TEST(RoomXMLTest, ComponentListsAreKeptConsistentOnRead) {
	RZ::Database db = builtInDatabase();
	RZ::Room room;
	room.setTestData();
	QByteArray doc = writeRoom(room, &db);
	const int from = doc.indexOf("<StructuralShadings>");
	const int to = doc.indexOf("</StructuralShadings>") + int(qstrlen("</StructuralShadings>"));
	// indexOf() returns -1 for a missing tag; stopping here keeps remove() from working with a
	// wrong range.
	ASSERT_GT(from, 0);
	doc.remove(from, to - from);
	doc.replace("<Id>3</Id>", "<Id>17</Id>");
	const RZ::Room read = readRoom(doc, db);
	// The shadings run parallel to the constructions, one entry each. ASSERT, because the next
	// line indexes the list.
	ASSERT_EQ(read.m_shadingControlModel.m_structuralShading.size(), read.m_constructions.size());
	EXPECT_FALSE(read.m_shadingControlModel.m_structuralShading[0].hasShadingDevice());
	// The id 17 in the text gives way to the position in the list.
	EXPECT_EQ(read.m_constructions[3].m_id, 3u);
}
