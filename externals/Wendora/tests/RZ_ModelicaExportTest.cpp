/*	Modelica export of the example project: package files, construction records that match the
	model's grid, hourly tables in the CombiTimeTable format.  */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include "ZUL_Exception.h"

#include "RZ_Database.h"
#include "RZ_ModelicaExport.h"
#include "RZ_WendoraModelInterface.h"

namespace {

QString text(const QString & file) {
	QFile f(file);
	return f.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(f.readAll()) : QString();
}

/*! Values of a Modelica array literal "name={a, b, ...}" in the text. */
QStringList arrayValues(const QString & source, const QString & name) {
	const QRegularExpression re(name + QStringLiteral("=\\{([^}]*)\\}"));
	const QRegularExpressionMatch m = re.match(source);
	return m.hasMatch() ? m.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts) : QStringList();
}

class ModelicaExportTest : public ::testing::Test {
protected:
	static void SetUpTestSuite() {
		s_model = new RZ::WendoraModelInterface;
		RZ::Database db;
		s_model->readProject(QStringLiteral(WENDORA_SOURCE_DIR "/examples/Office_South_Potsdam.rmxml"), db);
		s_model->initClimate(QStringLiteral(WENDORA_SOURCE_DIR "/data/DB_climate"), QStringLiteral("/nonexistent-user-climate"));
		s_model->init(db);
	}
	static void TearDownTestSuite() {
		delete s_model;
	}
	static RZ::WendoraModelInterface * s_model;
};

RZ::WendoraModelInterface * ModelicaExportTest::s_model = nullptr;

} // namespace


TEST_F(ModelicaExportTest, PackageWithRecordsAndTables) {
	QTemporaryDir tmp;
	// the GUI passes "D/name.mo" and expects the package in "D/name"
	s_model->export2Modelica(ZUL::Path(tmp.filePath(QStringLiteral("office 1.mo")).toStdString()));
	const QDir dir(tmp.filePath(QStringLiteral("office 1")));
	ASSERT_TRUE(dir.exists());

	EXPECT_TRUE(text(dir.filePath(QStringLiteral("package.mo"))).contains(QLatin1String("package office_1 ")));
	const QStringList order = text(dir.filePath(QStringLiteral("package.order"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
	const RZ::RoomBalanceModel::Parameters & p = s_model->balanceModel().parameters();
	ASSERT_EQ(order.size(), (int)p.m_components.size() + 3);

	// one record per construction with the cells of its grid: C has n, R has n + 1 entries
	unsigned int cells = 0;
	const QString room = text(dir.filePath(QStringLiteral("Room.mo")));
	for (size_t c = 0; c < p.m_components.size(); ++c) {
		const QString name = QStringLiteral("Construction_%1").arg(c + 1);
		const QString rec = text(dir.filePath(name + QStringLiteral(".mo")));
		const unsigned int n = p.m_components[c].m_grid.cellCount();
		EXPECT_TRUE(rec.contains(QStringLiteral("n=%1,").arg(n))) << rec.toStdString();
		EXPECT_EQ(arrayValues(rec, QStringLiteral("C")).size(), (int)n);
		EXPECT_EQ(arrayValues(rec, QStringLiteral("R")).size(), (int)n + 1);
		EXPECT_TRUE(room.contains(QStringLiteral("data=%1()").arg(name)));
		cells += n;
	}
	EXPECT_EQ(cells + 1, s_model->balanceModel().n()) << "air node and every cell of the model";
	for (const char * file : { "ConstructionData.mo", "Wall.mo" })
		EXPECT_FALSE(text(dir.filePath(QLatin1String(file))).isEmpty()) << file;

	// tables: declared size, a row per hour 0..8760 h, columns as the Room model reads them
	for (const char * file : { "climate.txt", "loads.txt" }) {
		const QStringList lines = text(dir.filePath(QLatin1String(file))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
		ASSERT_GT(lines.size(), 3) << file;
		const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^double \\w+\\((\\d+),(\\d+)\\)$")).match(lines[2]);
		ASSERT_TRUE(m.hasMatch()) << lines[2].toStdString();
		EXPECT_EQ(m.captured(1).toInt(), 8761);
		EXPECT_EQ(lines.size() - 3, 8761) << file;
		const int columns = m.captured(2).toInt();
		EXPECT_EQ(lines[3].split(QLatin1Char('\t')).size(), columns);
		// climate values at the middles of the hours (as the room model reads them), loads from the full hours
		const double offset = QLatin1String(file) == QLatin1String("climate.txt") ? 1800 : 0;
		EXPECT_EQ(lines[3].split(QLatin1Char('\t'))[0].toDouble(), offset);
		EXPECT_EQ(lines.back().split(QLatin1Char('\t'))[0].toDouble(), 31536000.0 + offset);
		EXPECT_TRUE(room.contains(QStringLiteral("columns=2:%1,").arg(columns))) << file;
	}
	// the outdoor temperature column is in kelvin
	const QStringList firstRow = text(dir.filePath(QStringLiteral("climate.txt"))).split(QLatin1Char('\n'))[3].split(QLatin1Char('\t'));
	EXPECT_NEAR(firstRow[1].toDouble(), p.m_outdoorTemperature[0] + 273.15, 1e-6);
	// the outside wall reads its own absorbed radiation column
	ASSERT_EQ(p.m_components[0].m_boundary, RZ::RoomBalanceModel::BK_Outside);
	const QRegularExpressionMatch solar = QRegularExpression(QStringLiteral("wall1Solar.Q_flow = [\\d.]+\\*climate.y\\[(\\d+)\\]")).match(room);
	ASSERT_TRUE(solar.hasMatch());
	const int column = solar.captured(1).toInt();
	ASSERT_LT(column, firstRow.size());
	EXPECT_NEAR(firstRow[column].toDouble(), p.m_components[0].m_outsideRadiation[0], 1e-6);
	EXPECT_NEAR(text(dir.filePath(QStringLiteral("climate.txt"))).split(QLatin1Char('\n'))[3 + 12].split(QLatin1Char('\t'))[column].toDouble(),
				p.m_components[0].m_outsideRadiation[12], 1e-3);
}


TEST_F(ModelicaExportTest, TargetDirectoryAndFailure) {
	QTemporaryDir tmp;
	// any other target is the package directory itself
	s_model->export2Modelica(ZUL::Path(tmp.filePath(QStringLiteral("pkgdir")).toStdString()));
	EXPECT_TRUE(text(tmp.filePath(QStringLiteral("pkgdir/package.mo"))).contains(QLatin1String("package pkgdir ")));
	// a file in the way of the package directory
	QFile blocker(tmp.filePath(QStringLiteral("blocked")));
	ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
	blocker.close();
	EXPECT_THROW(s_model->export2Modelica(ZUL::Path(tmp.filePath(QStringLiteral("blocked/x")).toStdString())), ZUL::Exception);
	// a folder of other files is not written into, an earlier export is written over
	QFile own(tmp.filePath(QStringLiteral("mine/climate.txt")));
	ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("mine")) && own.open(QIODevice::WriteOnly));
	own.write("the user's own");
	own.close();
	EXPECT_THROW(s_model->export2Modelica(ZUL::Path(tmp.filePath(QStringLiteral("mine")).toStdString())), ZUL::Exception);
	EXPECT_EQ(text(own.fileName()), QStringLiteral("the user's own"));
	EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("mine/package.mo"))));
	s_model->export2Modelica(ZUL::Path(tmp.filePath(QStringLiteral("pkgdir")).toStdString()));
	EXPECT_EQ(RZ::ModelicaExport::identifier("3 rooms-a"), "_3_rooms_a");
}
