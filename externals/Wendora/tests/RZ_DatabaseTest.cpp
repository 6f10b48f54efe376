/*
 * Checks the database of materials, constructions, windows and shadings on the built-in data
 * together with a user directory in a temporary folder. Items are added, written with
 * writeDatabase and read back through a second Database object, so that the compared values have
 * passed through the files and not only through memory. Projects take another path: a room is
 * serialised with the items it uses and read into a different database, where these count as
 * project items until they are persisted. setDirectories comes before init, and init may be
 * repeated to load the files again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "ZUL_Exception.h"
#include "ZUL_FileSizeLimit.h"

#include "RZ_Database.h"
#include "RZ_Room.h"

#include "RZ_TestHelpers.h"

namespace {

const QString BUILTIN_DB_DIR = RZTest::builtInDatabaseDir();

// gtest builds a new fixture object per test, so each one starts with its own temporary folder and
// a freshly loaded database. The DB subfolder does not exist yet at that point, and init has to
// cope with that.
class DatabaseTest : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_userDir.isValid());
		m_db.setDirectories(BUILTIN_DB_DIR, m_userDir.filePath(QStringLiteral("DB")));
		m_db.init();
	}

	// Opening for writing truncates, so a second call with the same name replaces the file. The
	// folder is made first because QFile creates no directories, and the destructor of f closes
	// the file before a following init reads it.
	void writeUserFile(const QString& name, const QByteArray& content) {
		QDir().mkpath(m_userDir.filePath(QStringLiteral("DB")));
		QFile f(m_userDir.filePath(QStringLiteral("DB/") + name));
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(content);
	}

	// Declared before m_db and therefore destroyed after it; its destructor removes the folder
	// with what the test wrote.
	QTemporaryDir	m_userDir;
	RZ::Database	m_db;
};

} // namespace


TEST_F(DatabaseTest, BuiltInDatabaseIsRealisticAndOrdered) {
	// Lower bounds, so that further built-in entries do not break the test.
	EXPECT_GE(m_db.materials().size(), 40u);
	EXPECT_GE(m_db.m_constructionTypes.size(), 15u);
	EXPECT_GE(m_db.m_windowTypes.size(), 8u);
	EXPECT_GE(m_db.m_shadingTypes.size(), 6u);
	// Starting from 0 makes the strict comparison reject id 0 as well as a wrong order.
	unsigned int last = 0;
	for (const auto& it : m_db.materials()) {
		EXPECT_GT(it.first, last);
		last = it.first;
		EXPECT_EQ(it.second.m_id, it.first);
		EXPECT_TRUE(it.second.m_builtIn);
		// User items start at 10000, which keeps the two id ranges apart.
		EXPECT_LT(it.first, 10000u);
		EXPECT_TRUE(it.second.isValid()) << it.first;
		EXPECT_FALSE(it.second.name(QStringLiteral("en")).isEmpty());
		EXPECT_FALSE(it.second.name(QStringLiteral("de")).isEmpty());
	}
	// A construction needs the database for its check because its layers name materials only by
	// id; windows and shadings are checked on their own.
	for (const auto& it : m_db.m_constructionTypes)
		EXPECT_TRUE(it.second.isValid(m_db)) << it.first;
	for (const auto& it : m_db.m_windowTypes)
		EXPECT_TRUE(it.second.isValid()) << it.first;
	for (const auto& it : m_db.m_shadingTypes)
		EXPECT_TRUE(it.second.isValid()) << it.first;

	EXPECT_EQ(m_db.materialById(9)->name(QStringLiteral("en")), QStringLiteral("Sand-lime brick 1800"));
	EXPECT_EQ(m_db.constructionById(424242), nullptr);
	EXPECT_EQ(m_db.windowById(0), nullptr);
	EXPECT_EQ(m_db.shadingTypeById(1), nullptr);
	ASSERT_NE(m_db.shadingTypeById(3001), nullptr);
	EXPECT_EQ(m_db.shadingTypeById(3001)->m_shadingFactor, 0.25);
}


TEST_F(DatabaseTest, UValueOfTheExternalWallAgainstHandCalculation) {
	// lime-cement plaster 1 cm (1.0), EPS 12 cm (0.035), sand-lime brick 17.5 cm (0.99), gypsum plaster 1.5 cm (0.51)
	const double R = 0.01 / 1.0 + 0.12 / 0.035 + 0.175 / 0.99 + 0.015 / 0.51;
	double U = 0;
	ASSERT_TRUE(m_db.constructionById(1001)->calculateUValue(U, m_db));
	// By hand: R = 0.01 + 3.4286 + 0.1768 + 0.0294 = 3.6448, with 0.13 and 0.04 for the surfaces
	// 3.8148, so U = 0.2621. The two surface values apply when the caller passes none.
	EXPECT_NEAR(U, 1.0 / (0.13 + R + 0.04), 1e-12);
	EXPECT_NEAR(U, 0.262, 0.001);
	// the report passes Rsi for both sides
	ASSERT_TRUE(m_db.constructionById(1001)->calculateUValue(U, m_db, 0.13, 0.13));
	// 3.6448 + 0.26 = 3.9048, which gives U = 0.2561.
	EXPECT_NEAR(U, 1.0 / (0.26 + R), 1e-12);

	// no value without layers or with a missing material
	RZ::ConstructionType ct;
	EXPECT_FALSE(ct.calculateUValue(U, m_db));
	ct.m_d = { 0.1 };
	ct.m_materialIds = { 77777 };
	EXPECT_FALSE(ct.calculateUValue(U, m_db));
	EXPECT_FALSE(ct.isValid(m_db));
}


TEST_F(DatabaseTest, UserItemsGetIdsFrom10000AndSurviveWriteAndInit) {
	RZ::Material m(*m_db.materialById(30));
	m.setNameString(QStringLiteral("en:<new material>"));
	// With the flag set on the argument, the check below shows that addMaterial clears it in the
	// stored item.
	m.m_builtIn = true;
	// Id 0 asks the database to choose a free id; another value, like the largest id below, is
	// taken as given.
	const unsigned int id = m_db.addMaterial(m, 0);
	EXPECT_EQ(id, 10000u);
	EXPECT_FALSE(m_db.materialById(id)->m_builtIn);
	EXPECT_EQ(m_db.addMaterial(m, 0), 10001u);
	m_db.deleteMaterial(10001);
	// a file may bring the largest id: new items then take the first gap, never id 0 (which no
	// user file keeps)
	m_db.addMaterial(m, 4294967295u);
	// 10000 is taken and 10001 was deleted, so the first gaps are 10001 and 10002. Counting on
	// from 4294967295 would wrap round to 0.
	EXPECT_EQ(m_db.addMaterial(m, 0), 10001u);
	EXPECT_EQ(m_db.addMaterial(m, 0), 10002u);
	EXPECT_EQ(m_db.materialById(0), nullptr);
	m_db.deleteMaterial(10001);
	m_db.deleteMaterial(10002);
	m_db.deleteMaterial(4294967295u);

	RZ::ShadingType st(QStringLiteral("en:<new shading type>"), 0.1);
	const unsigned int sid = m_db.addShadingType(st, 0);
	RZ::ConstructionType ct(*m_db.constructionById(1001));
	// Layer 1 now refers to the user material, so the construction read back depends on that
	// material being stored as well. Layer ids are int while the database hands out unsigned ids,
	// hence the cast.
	ct.m_materialIds[1] = static_cast<int>(id);
	ct.m_userKey1 = QStringLiteral("mine");
	const unsigned int cid = m_db.addConstructionType(ct, 0);
	EXPECT_TRUE(m_db.m_constructionUserkeys1.contains(QStringLiteral("mine")));
	RZ::WindowType wt;
	wt.setName(QStringLiteral("de"), QStringLiteral("Mein Fenster"));
	wt.m_shgc.setValues({ 0, 45, 90 }, { 1, 0.9, 0 });
	const unsigned int wid = m_db.addWindowType(wt, 0);

	ASSERT_TRUE(m_db.writeDatabase());
	RZ::Database db2;
	// A separate object shares no memory with m_db and can know the user items only from the
	// files.
	db2.setDirectories(BUILTIN_DB_DIR, m_userDir.filePath(QStringLiteral("DB")));
	db2.init();
	ASSERT_NE(db2.materialById(id), nullptr);
	EXPECT_TRUE(*db2.materialById(id) == *m_db.materialById(id));
	EXPECT_EQ(db2.materialById(10001), nullptr);
	EXPECT_TRUE(*db2.constructionById(cid) == *m_db.constructionById(cid));
	EXPECT_TRUE(*db2.windowById(wid) == *m_db.windowById(wid));
	EXPECT_TRUE(*db2.shadingTypeById(sid) == *m_db.shadingTypeById(sid));
	// The angle brackets are markup in XML and survive only when they are escaped on writing.
	EXPECT_EQ(db2.shadingTypeById(sid)->name(), QStringLiteral("<new shading type>"));
	// built-in items are not copied into the user files
	EXPECT_EQ(db2.materials().size(), m_db.materials().size());
}


TEST_F(DatabaseTest, BrokenUserFileIsRefusedAndLeavesTheDatabaseUnchanged) {
	const size_t count = m_db.materials().size();
	struct Case { const char* content; const char* expected; };
	// One broken rule per text: a decimal comma, missing end tags, a wrong root element, an id
	// below 10000 and an id that is no number.
	const Case cases[] = {
		{ "<WendoraDatabase><Material id=\"10000\"><Lambda>0,04</Lambda></Material></WendoraDatabase>", "line 1" },
		{ "<WendoraDatabase><Material id=\"10000\"><Lambda>0.04</Lambda>", "Malformed XML" },
		{ "<Other/>", "Missing root element" },
		{ "<WendoraDatabase><Material id=\"12\"><Lambda>0.04</Lambda></Material></WendoraDatabase>", "built-in id range" },
		{ "<WendoraDatabase><Material id=\"x\"/></WendoraDatabase>", "malformed id" }
	};
	for (const Case& c : cases) {
		writeUserFile(QStringLiteral("materials.xml"), c.content);
		try {
			m_db.init();
			// Reached only when init did not throw; the loop then goes on with the remaining
			// cases.
			ADD_FAILURE() << "accepted: " << c.content;
		}
		catch (ZUL::Exception& ex) {
			EXPECT_NE(ex.messageStack().find(c.expected), std::string::npos) << ex.messageStack();
		}
		// A loader that cleared the list first, or kept what it had read up to the error, would
		// change the size.
		EXPECT_EQ(m_db.materials().size(), count);
	}
	// the broken file is still there for the user to repair
	EXPECT_TRUE(QFile::exists(m_userDir.filePath(QStringLiteral("DB/materials.xml"))));
}


TEST_F(DatabaseTest, EmbeddedUserItemsBecomeProjectItems) {
	// a project made on another machine with a user construction, its user material and a user window
	RZ::Database other(m_db);
	// other is a copy, so items added to it do not appear in m_db.
	RZ::Material mat(*m_db.materialById(27));
	mat.setName(QStringLiteral("en"), QStringLiteral("Special wool"));
	mat.m_lambda = 0.022;
	const unsigned int matId = other.addMaterial(mat, 0);
	RZ::ConstructionType ct(*m_db.constructionById(1004));
	ct.setName(QStringLiteral("en"), QStringLiteral("My timber wall"));
	ct.m_materialIds[2] = static_cast<int>(matId);
	const unsigned int ctId = other.addConstructionType(ct, 0);
	RZ::WindowType wt(*m_db.windowById(2004));
	wt.setName(QStringLiteral("en"), QStringLiteral("My window"));
	const unsigned int wtId = other.addWindowType(wt, 0);

	RZ::Room room;
	room.setTestData();
	room.m_constructions[0].m_constructionTypeId = ctId;
	room.m_constructions[0].m_windowTypeId = wtId;
	const QByteArray data = RZTest::writeRoom(room, &other);

	// this database holds a different item under the material's id: the embedded one is renumbered
	RZ::Material clash(*m_db.materialById(1));
	// Both databases hand out the same first free id, which brings about the clash; the assertion
	// below makes sure of it.
	const unsigned int clashId = m_db.addMaterial(clash, 0);
	ASSERT_EQ(clashId, matId);

	const RZ::Room read = RZTest::readRoom(data, m_db);
	const RZ::ConstructionType* readCt = m_db.constructionById(read.m_constructions[0].m_constructionTypeId);
	ASSERT_NE(readCt, nullptr);
	EXPECT_EQ(readCt->name(QStringLiteral("en")), QStringLiteral("My timber wall"));
	// Renumbering has to reach the layers too: a layer still holding matId would now mean the
	// clash material and give a different U-value.
	const unsigned int newMatId = static_cast<unsigned int>(readCt->m_materialIds[2]);
	EXPECT_NE(newMatId, matId);
	EXPECT_EQ(m_db.materialById(newMatId)->m_lambda, 0.022);
	double U1 = 0, U2 = 0;
	ASSERT_TRUE(readCt->calculateUValue(U1, m_db));
	ASSERT_TRUE(other.constructionById(ctId)->calculateUValue(U2, other));
	EXPECT_DOUBLE_EQ(U1, U2);

	// The order is material, construction type, window type. The mid() calls below pick their
	// items by these positions.
	QList<RZ::ProjectDatabaseItemInfo> used = m_db.usedProjectItems(read);
	ASSERT_EQ(used.size(), 3);
	EXPECT_EQ(used[0].m_type, RZ::ProjectDatabaseItemInfo::PDI_Material);
	EXPECT_EQ(used[1].m_type, RZ::ProjectDatabaseItemInfo::PDI_ConstructionType);
	EXPECT_EQ(used[1].m_name, QStringLiteral("My timber wall"));
	EXPECT_EQ(used[2].m_type, RZ::ProjectDatabaseItemInfo::PDI_WindowType);

	// project items are not written to the user database until persisted
	ASSERT_TRUE(m_db.writeDatabase());
	RZ::Database reloaded;
	reloaded.setDirectories(BUILTIN_DB_DIR, m_userDir.filePath(QStringLiteral("DB")));
	reloaded.init();
	EXPECT_EQ(reloaded.windowById(read.m_constructions[0].m_windowTypeId), nullptr);

	// mid(2) holds the window alone, so the material and the construction type remain project
	// items.
	EXPECT_TRUE(m_db.persistProjectItems(used.mid(2)));
	EXPECT_EQ(m_db.usedProjectItems(read).size(), 2);
	ASSERT_TRUE(m_db.writeDatabase());
	reloaded.init();
	EXPECT_NE(reloaded.windowById(read.m_constructions[0].m_windowTypeId), nullptr);

	// storing the construction type takes its project material along
	EXPECT_TRUE(m_db.isModified());
	// mid(1, 1) is just the construction type, yet no project item is left afterwards, as its
	// material was stored with it.
	EXPECT_TRUE(m_db.persistProjectItems(used.mid(1, 1)));
	EXPECT_TRUE(m_db.usedProjectItems(read).isEmpty());
	EXPECT_FALSE(m_db.persistProjectItems(used.mid(1, 1)));		// no project item any more
	ASSERT_TRUE(m_db.writeDatabase());
	reloaded.init();
	ASSERT_NE(reloaded.constructionById(read.m_constructions[0].m_constructionTypeId), nullptr);
	EXPECT_TRUE(reloaded.constructionById(read.m_constructions[0].m_constructionTypeId)->isValid(reloaded));

	// opened again, the project finds its items in the user database instead of duplicating them
	const size_t materialCount = reloaded.materials().size();
	// The bytes still carry the material under its old id, which belongs to the clash material
	// here. An equal id is therefore not enough to recognise an item.
	const RZ::Room again = RZTest::readRoom(data, reloaded);
	EXPECT_EQ(reloaded.materials().size(), materialCount);
	EXPECT_TRUE(reloaded.usedProjectItems(again).isEmpty());
	EXPECT_EQ(again.m_constructions[0].m_constructionTypeId, read.m_constructions[0].m_constructionTypeId);
	EXPECT_NE(m_db.windowById(read.m_constructions[0].m_windowTypeId), nullptr);
	EXPECT_NE(m_db.materialById(clashId), nullptr);
}


TEST(DatabaseWithoutBuiltInTest, ProjectStillOpensFromItsEmbeddedItems) {
	// the console solver reads projects into a database without built-in or user part
	RZ::Database full = RZTest::builtInDatabase();
	RZ::Room room;
	room.setTestData();
	// Without setDirectories and init this database holds nothing, so each item found later came
	// out of the project.
	RZ::Database empty;
	const RZ::Room read = RZTest::readRoom(RZTest::writeRoom(room, &full), empty);
	for (const RZ::RoomConstruction& c : read.m_constructions) {
		QString msg;
		EXPECT_TRUE(c.isValid(empty, msg)) << msg.toStdString();
		double U1 = 0, U2 = 0;
		ASSERT_TRUE(empty.constructionById(c.m_constructionTypeId)->calculateUValue(U1, empty));
		ASSERT_TRUE(full.constructionById(c.m_constructionTypeId)->calculateUValue(U2, full));
		// Compared exactly: thicknesses and conductivities must come through the project text
		// without rounding.
		EXPECT_EQ(U1, U2);
	}
}


TEST_F(DatabaseTest, FullDiskKeepsTheUserDatabaseWhole) {
	// four files that refer to each other: a material and a construction type made of it
	RZ::Material m(*m_db.materialById(30));
	m.setNameString(QStringLiteral("en:<my material>"));
	const unsigned int id = m_db.addMaterial(m, 0);
	RZ::ConstructionType ct(*m_db.constructionById(1001));
	ct.m_materialIds[1] = static_cast<int>(id);
	m_db.addConstructionType(ct, 0);
	ASSERT_TRUE(m_db.writeDatabase());
	const QDir dir(m_userDir.filePath(QStringLiteral("DB")));
	// Name and text of each file, sorted by name so that two snapshots compare directly. Hidden
	// files are listed as well, so a temporary file left behind would show up.
	auto contents = [&dir]() {
		QStringList texts;
		for (const QString & f : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
			QFile file(dir.filePath(f));
			texts << f + QStringLiteral(":") + (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
		}
		return texts;
	};
	const QStringList before = contents();
	ASSERT_EQ(before.size(), 4);

	// a second material that no longer fits: none of the four files changes
	m.setNameString(QStringLiteral("en:<another material>"));
	m_db.addMaterial(m, 0);
	{
		// The block ends the lifetime of the limit before the files are read back.
		ZULTest::FileSizeLimit limit(100);
		EXPECT_FALSE(m_db.writeDatabase());
	}
	EXPECT_TRUE(contents() == before);
}


TEST_F(DatabaseTest, ConstructionTypesUsingAMaterialAreFoundOnceEach) {
	const int mine = static_cast<int>(m_db.addMaterial(*m_db.materialById(30), 0));
	RZ::ConstructionType ct;
	ct.m_d = { 0.1, 0.2, 0.1 };
	// The material fills two of three layers, but the construction type may be listed just once.
	ct.m_materialIds = { mine, 1, mine };
	const unsigned int first = m_db.addConstructionType(ct, 0);
	ct.m_materialIds = { 1 };
	const unsigned int second = m_db.addConstructionType(ct, 0);
	EXPECT_EQ(m_db.constructionTypesUsingMaterial(unsigned(mine)), std::vector<unsigned int>({ first }));
	// Material 1 is built-in and may occur in built-in constructions too, so only a minimum is
	// known. The ids ascend, and second, added last, closes the list.
	const std::vector<unsigned int> usingOne = m_db.constructionTypesUsingMaterial(1);
	ASSERT_GE(usingOne.size(), 2u);
	EXPECT_TRUE(std::is_sorted(usingOne.begin(), usingOne.end()));
	EXPECT_EQ(std::count(usingOne.begin(), usingOne.end(), first), 1);
	EXPECT_EQ(usingOne.back(), second);
	EXPECT_TRUE(m_db.constructionTypesUsingMaterial(987654).empty());
}
