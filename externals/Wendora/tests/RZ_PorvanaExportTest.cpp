/*	Porvana construction and material files and the Kelvira project export: every reference
	between the written files resolves inside the export directory.  */
#include <set>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "ZUL_Exception.h"

#include "RZ_ClimateLocationData.h"
#include "RZ_Database.h"
#include "RZ_PorvanaExport.h"
#include "RZ_Room.h"
#include "RZ_TestHelpers.h"

namespace {

/*! Values of the attribute in every element of an XML file; empty with an XML error. */
QStringList attributeValues(const QString & file, const QString & attribute, bool & wellFormed) {
	QFile f(file);
	QStringList values;
	// A file that cannot be opened sets the flag to false, which also skips the loop below, so the
	// list comes back empty.
	wellFormed = f.open(QIODevice::ReadOnly);
	QXmlStreamReader r(&f);
	while (wellFormed && !r.atEnd()) {
		// A syntax error makes atEnd() true, so the loop ends at broken markup instead of spinning
		// on it.
		if (r.readNext() == QXmlStreamReader::StartElement && r.attributes().hasAttribute(attribute))
			values << r.attributes().value(attribute).toString();
	}
	// Values read before a syntax error stay in the list, so callers need the flag to tell a
	// complete result from a partial one.
	wellFormed = wellFormed && !r.hasError();
	return values;
}

// The placeholder stands for the export directory: "${Project Directory}/materials/x" becomes
// "<dir>/materials/x". A reference without the placeholder comes back unchanged.
QString resolved(const QString & reference, const QDir & dir) {
	QString s = reference;
	return s.replace(QStringLiteral("${Project Directory}"), dir.absolutePath());
}

} // namespace


TEST(PorvanaExport, ConstructionAndMaterialFiles) {
	const RZ::Database db = RZTest::builtInDatabase();
	RZ::PorvanaExport exporter(db);
	QTemporaryDir tmp;
	const QDir dir(tmp.path());
	// The folder has to exist before the material export below, because writing into a missing
	// directory throws, as the last check of this test shows.
	ASSERT_TRUE(dir.mkpath(QStringLiteral("materials")));
	const RZ::ConstructionType * ct = db.constructionById(1001);
	ASSERT_NE(ct, nullptr);

	// The last argument is the prefix written into the material references, not a folder to write
	// to. The placeholder therefore reaches the XML unresolved.
	const ZUL::Path file = exporter.exportConstruction(1001, ZUL::Path(tmp.path().toStdString()), ZUL::Path(),
													   ZUL::Path("${Project Directory}/materials"));
	EXPECT_EQ(file.filename(), exporter.encodedConstructionFilename(1001));
	// Past the id, only ASCII letters, digits, underscore and hyphen may appear, whatever the
	// construction is called in the database.
	EXPECT_TRUE(QRegularExpression(QStringLiteral("^construction_1001_[A-Za-z0-9_-]+\\.xml$"))
				.match(QString::fromStdString(file.filename().str())).hasMatch()) << file.str();
	bool ok = false;
	const QStringList refs = attributeValues(QString::fromStdString(file.str()), QStringLiteral("material"), ok);
	EXPECT_TRUE(ok);
	// A material used in two layers is referenced twice, so this count follows the layers and not
	// the distinct ids collected below.
	ASSERT_EQ(refs.size(), (int)ct->m_d.size()) << "one layer each";

	// each referenced material file, written once per id, is where the construction expects it
	const std::set<int> ids(ct->m_materialIds.begin(), ct->m_materialIds.end());
	for (int id : ids)
		exporter.exportMaterial(id, ZUL::Path(dir.filePath(QStringLiteral("materials")).toStdString()));
	for (const QString & ref : refs)
		EXPECT_TRUE(QFile::exists(resolved(ref, dir))) << ref.toStdString();

	// unknown material: a file that says so; unknown construction: an error
	const ZUL::Path unknown = exporter.exportMaterial(0, ZUL::Path(tmp.path().toStdString()));
	EXPECT_EQ(attributeValues(QString::fromStdString(unknown.str()), QStringLiteral("unknown"), ok), QStringList(QStringLiteral("true")));
	EXPECT_THROW(exporter.exportConstruction(99999, ZUL::Path(tmp.path().toStdString()), ZUL::Path(), ZUL::Path("m")), ZUL::Exception);
	// The id is a valid one here, so the exception can only come from the directory.
	EXPECT_THROW(exporter.exportMaterial(ct->m_materialIds[0], ZUL::Path("/nonexistent/dir")), ZUL::Exception);
}


TEST(PorvanaExport, KelviraProjectWithItsFolders) {
	const RZ::Database db = RZTest::builtInDatabase();
	RZ::Room room;
	room.setTestData();
	// an absolute climate path (the databases are found beside the GUI program, not beside the test)
	room.m_climateDataFilePath = QStringLiteral(WENDORA_SOURCE_DIR "/data/DB_climate/") + room.m_climateDataFilePath;
	RZ::ClimateLocationData location;
	location.m_city = "Potsdam";
	location.m_latitudeDeg = 52.4;
	QTemporaryDir tmp;
	const QDir dir(tmp.path());
	RZ::PorvanaExport(db).exportKelviraModel(room, ZUL::Path(tmp.path().toStdString()), ZUL::Path("office.kelvira"), &location);

	bool ok = false;
	const QString project = dir.filePath(QStringLiteral("office.kelvira"));
	const QStringList constructions = attributeValues(project, QStringLiteral("construction"), ok);
	ASSERT_TRUE(ok);
	// Two counts are needed: two walls of one type give two references in the project but share
	// one construction file.
	int withType = 0;
	std::set<unsigned int> types;
	for (const RZ::RoomConstruction & c : room.m_constructions)
		if (db.constructionById(c.m_constructionTypeId) != nullptr) {
			++withType;
			types.insert(c.m_constructionTypeId);
		}
	EXPECT_EQ(constructions.size(), withType);
	// Construction files belong in their subfolder; none may land beside the project file.
	EXPECT_EQ(dir.entryList({ QStringLiteral("*.xml") }, QDir::Files).size(), 0);
	EXPECT_EQ(QDir(dir.filePath(QStringLiteral("constructions"))).entryList(QDir::Files).size(), (int)types.size());
	for (const QString & ref : constructions) {
		const QString file = resolved(ref, dir);
		// Fatal, because the next step reads this very file for its material references.
		ASSERT_TRUE(QFile::exists(file)) << ref.toStdString();
		for (const QString & material : attributeValues(file, QStringLiteral("material"), ok))
			EXPECT_TRUE(QFile::exists(resolved(material, dir))) << material.toStdString();
	}
	const QStringList climate = attributeValues(project, QStringLiteral("file"), ok);
	ASSERT_EQ(climate.size(), 1);
	EXPECT_TRUE(climate[0].startsWith(QLatin1String("${Project Directory}/climate/")));
	EXPECT_TRUE(QFile::exists(resolved(climate[0], dir)));
	EXPECT_EQ(attributeValues(project, QStringLiteral("city"), ok), QStringList(QStringLiteral("Potsdam")));

	// exported again from a project that uses the climate copy in the target folder itself
	const QString copy = resolved(climate[0], dir);
	const qint64 size = QFileInfo(copy).size();
	// QFileInfo reports size 0 for a missing file, so without this check the final comparison
	// could pass with no data at all.
	ASSERT_GT(size, 0);
	// Source and target of the climate copy are now the same file. An export that removed or
	// truncated the target before copying would destroy its own source.
	room.m_climateDataFilePath = copy;
	RZ::PorvanaExport(db).exportKelviraModel(room, ZUL::Path(tmp.path().toStdString()), ZUL::Path("office.kelvira"), &location);
	// A new QFileInfo reads the size afresh, where a kept object could return a cached one.
	EXPECT_EQ(QFileInfo(copy).size(), size);
}
