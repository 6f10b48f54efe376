/*	Damaged project and database files: truncated or garbled copies of the real files are read or
	refused with ZUL::Exception, never crash, and a refused read changes neither room nor database.  */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ZUL_Exception.h"

#include "RZ_Database.h"
#include "RZ_Room.h"

#include "RZ_TestHelpers.h"

using RZTest::builtInDatabase;
using RZTest::builtInDatabaseDir;

namespace {

QByteArray fileBytes(const QString& fileName) {
	QFile f(fileName);
	EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fileName.toStdString();
	return f.readAll();
}

/*! Copies of the bytes: cut at many places, and with single bytes replaced by characters that
	upset XML and number parsing. */
std::vector<std::pair<QByteArray, std::string>> damagedCopies(const QByteArray& bytes, int step) {
	std::vector<std::pair<QByteArray, std::string>> copies;
	for (int cut = 0; cut < bytes.size(); cut += step)
		copies.emplace_back(bytes.left(cut), "cut at " + std::to_string(cut));
	const char garbage[] = { '\0', '<', '&', '"', '-', '9', '\xff', '\x01' };
	int k = 0;
	for (int p = 3; p < bytes.size(); p += step, ++k) {
		QByteArray damaged = bytes;
		damaged[p] = garbage[k % int(sizeof(garbage))];
		copies.emplace_back(damaged, "byte " + std::to_string(p) + " replaced");
	}
	return copies;
}

} // namespace


TEST(DamagedFileTest, ProjectFileIsReadOrRefused) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const RZ::Database builtIn = builtInDatabase();
	const QByteArray example = fileBytes(QStringLiteral(WENDORA_SOURCE_DIR "/examples/Office_South_Potsdam.rmxml"));
	ASSERT_FALSE(example.isEmpty());
	RZ::Room before;
	before.setTestData();
	const QString file = dir.filePath(QStringLiteral("damaged.rmxml"));
	const int rootEnd = example.lastIndexOf("</WendoraProject>");
	ASSERT_GT(rootEnd, 0);
	for (const auto& copy : damagedCopies(example, 173)) {
		QFile f(file);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
		f.write(copy.first);
		f.close();
		RZ::Database db(builtIn);
		RZ::Room room(before);
		try {
			room.readFromFile(file, db);
		}
		catch (ZUL::Exception& ex) {
			EXPECT_NE(ex.messageStack().find("Error reading project file"), std::string::npos) << copy.second;
			EXPECT_TRUE(room == before) << copy.second;
			EXPECT_EQ(db.m_constructionTypes.size(), builtIn.m_constructionTypes.size()) << copy.second;
			EXPECT_EQ(db.materials().size(), builtIn.materials().size()) << copy.second;
			continue;
		}
		catch (std::exception& ex) {
			ADD_FAILURE() << copy.second << ": " << ex.what();
			continue;
		}
		// a file cut before the root element closes is never read as if complete
		EXPECT_FALSE(copy.first.size() <= rootEnd && example.startsWith(copy.first)) << copy.second << ": read as if complete";
		// a read that succeeds despite the damage still leaves both component lists equally long
		EXPECT_EQ(room.m_shadingControlModel.m_structuralShading.size(), room.m_constructions.size()) << copy.second;
	}
}


TEST(DamagedFileTest, DatabaseFilesAreReadOrRefused) {
	const QStringList files = { QStringLiteral("materials.xml"), QStringLiteral("constructions.xml"),
								QStringLiteral("windows.xml"), QStringLiteral("shadings.xml") };
	const RZ::Database intact = builtInDatabase();
	// a copy of the built-in database in which one file at a time is damaged
	QTemporaryDir builtInDir;
	ASSERT_TRUE(builtInDir.isValid());
	for (const QString& name : files)
		ASSERT_TRUE(QFile::copy(builtInDatabaseDir() + QLatin1Char('/') + name, builtInDir.filePath(name)));
	auto writeFile = [&](const QString& name, const QByteArray& content) {
		QFile f(builtInDir.filePath(name));
		ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
		f.write(content);
	};
	for (const QString& name : files) {
		const QByteArray original = fileBytes(builtInDatabaseDir() + QLatin1Char('/') + name);
		ASSERT_FALSE(original.isEmpty());
		for (const auto& copy : damagedCopies(original, 307)) {
			writeFile(name, copy.first);
			RZ::Database db(intact);
			db.setDirectories(builtInDir.path(), QStringLiteral("/nonexistent-user-db"));
			try {
				db.init();
			}
			catch (ZUL::Exception& ex) {
				EXPECT_NE(ex.messageStack().find(name.toStdString()), std::string::npos) << copy.second;
				// a failed init keeps the database as it was
				EXPECT_EQ(db.materials().size(), intact.materials().size()) << copy.second;
				EXPECT_EQ(db.m_constructionTypes.size(), intact.m_constructionTypes.size()) << copy.second;
				EXPECT_EQ(db.m_windowTypes.size(), intact.m_windowTypes.size()) << copy.second;
				EXPECT_EQ(db.m_shadingTypes.size(), intact.m_shadingTypes.size()) << copy.second;
			}
			catch (std::exception& ex) {
				ADD_FAILURE() << name.toStdString() << " " << copy.second << ": " << ex.what();
			}
		}
		writeFile(name, original);
	}
}
