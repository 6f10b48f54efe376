/*	Climate and component databases of the room page tests, in temporary folders.  */
#ifndef ClimateTestDatabasesH
#define ClimateTestDatabasesH

#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "MTR_ClimateDataLoader.h"
#include "RZ_Database.h"
#include "ZUL_Path.h"

#include "ClimateDatabases.h"

namespace InputTest {

const QString REGION_A = QStringLiteral("DIN4108_2/Region_A_Rostock.mvb");
const QString REGION_B = QStringLiteral("DIN4108_2/Region_B_Potsdam.mvb");
const QString REGION_C = QStringLiteral("DIN4108_2/Region_C_Mannheim.mvb");

/*! Writes the Potsdam region file of the repository with other location texts to path. */
inline void writeClimateVariant(const QString& path, const std::string& city, const std::string& country = "Germany",
								const std::string& source = "test data", const std::string& comment = "generated") {
	MTR::ClimateDataLoader loader;
	loader.readClimateData(ZUL::Path(WENDORA_SOURCE_DIR "/data/DB_climate/DIN4108_2/Region_B_Potsdam.mvb"));
	loader.m_city = city;
	loader.m_country = country;
	loader.m_source = source;
	loader.m_comment = comment;
	QDir().mkpath(QFileInfo(path).absolutePath());
	loader.writeClimateDataZUL(ZUL::Path(path.toStdString()));
}

/*! The databases of a room page test in a temporary folder: a standard climate database with copies
	of the repository's three region files, an empty user climate database (the test adds its
	stations), both handed to the page through ClimateDatabases, and the component database of the
	repository.
*/
class ClimateTestDatabases {
public:
	/*! userFolder: the name of the user climate database's folder. False when a copy failed. */
	bool setUp(const QString& userFolder) {
		m_standardDir = m_dir.path() + QStringLiteral("/standard");
		m_userDir = m_dir.path() + QStringLiteral("/") + userFolder;
		QDir().mkpath(m_standardDir + QStringLiteral("/DIN4108_2"));
		QDir().mkpath(m_userDir);
		for (const QString& file : {REGION_A, REGION_B, REGION_C})
			if (!QFile::copy(QStringLiteral(WENDORA_SOURCE_DIR "/data/DB_climate/") + file, m_standardDir + "/" + file))
				return false;
		ClimateDatabases::setDirectories(m_standardDir, m_userDir);
		m_db.setDirectories(QStringLiteral(WENDORA_SOURCE_DIR "/data"), m_dir.path() + QStringLiteral("/DB"));
		m_db.init();
		return true;
	}

	QTemporaryDir	m_dir;
	QString			m_standardDir;
	QString			m_userDir;
	RZ::Database	m_db;
};

} // namespace InputTest

#endif // ClimateTestDatabasesH
