// Tests of the climate database tree: two generated database folders merged into one tree,
// colours, filters, column counts, lookups and unreadable files.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "GuiTest_Main.h"

#include "ZUL_Path.h"

#include "MTRGUI_ClimateTreeModelDatabase.h"

#include "MTRGUI_TestHelpers.h"

using namespace MTRGUITest;
using MTRGUI::ClimateTreeModelDatabase;

// Checks the climate database tree model against real files. Before each test, init() writes three
// climate files into two temporary folders, one per database, and has a fresh model read them; the
// tests then query that model through its indexes. Tests that need other files write them and call
// updateData() again, which rebuilds the tree, so indexes are looked up anew afterwards. Most
// lookups go through child(), which hides that category names stand in column 0 and station names
// in column 1.
class ClimateTreeModelDatabaseTest : public QObject {
	Q_OBJECT
private slots:
	void init();
	void databasesMergeIntoOneTree();
	void columnCountsFollowTheChildren();
	void stationsShowBarsColoursAndPaths();
	void viewFlagsDisableStations_data();
	void viewFlagsDisableStations();
	void lookupsByNameAndFile();
	void unreadableFileKeepsItsRecordOutsideTheTree();
	void stationFileAndFolderOfOneName();
	void addItemAndRebuild();

private:
	QModelIndex child(const QModelIndex & parent, const QString & name) const;

	// Owns the folders on disk. Replacing the object removes the previous test's files, so no test
	// sees files written by another.
	std::unique_ptr<QTemporaryDir>	m_tmp;
	QDir							m_dir;
	MTRGUI::Settings				m_settings;
	// Child of the test object, which deletes the last one; init() deletes the earlier ones
	// itself.
	ClimateTreeModelDatabase		*m_model = nullptr;
	// Path of x.mvb as returned by the helper, compared later with what the model reports for
	// station x.
	QString							m_xFile;
};


// Qt Test runs this before each test function and before each data row, so a test may change
// files, flags or records freely. The order matters at the end: the files must exist before
// updateData() reads the folders.
void ClimateTreeModelDatabaseTest::init() {
	m_tmp.reset(new QTemporaryDir);
	m_dir = QDir(m_tmp->path());
	// standard database: A/B/x (everything), z (everything but long-wave);
	// user database: A/y (temperature only)
	m_settings.climateDBDir = m_dir.filePath("std");
	m_settings.userClimateDBDir = m_dir.filePath("user");
	m_xFile = writeClimateFile(m_dir.filePath("std/A/B/x.mvb"), ALL_SERIES);
	writeClimateFile(m_dir.filePath("std/z.mvb"), ALL_SERIES & ~LONGWAVE);
	writeClimateFile(m_dir.filePath("user/A/y.mvb"), TEMPERATURE);
	// On the first run the pointer is null and the delete does nothing. A new model also brings
	// back the default view flags, which the first row of viewFlagsDisableStations() relies on.
	delete m_model;
	m_model = new ClimateTreeModelDatabase(this);
	m_model->updateData(m_settings);
}


// Searches direct children only and returns the first match. A category comes back with column 0
// and a station with column 1, so callers that need the bars of a station must go to its sibling
// in column 0. No match gives an invalid index, which as a parent means the root.
QModelIndex ClimateTreeModelDatabaseTest::child(const QModelIndex & parent, const QString & name) const {
	for (int r = 0; r < m_model->rowCount(parent); ++r) {
		const QModelIndex category = m_model->index(r, 0, parent);
		if (category.data().toString() == name)
			return category;
		const QModelIndex station = m_model->index(r, 1, parent);
		if (station.data().toString() == name)
			return station;
	}
	return QModelIndex();
}


void ClimateTreeModelDatabaseTest::databasesMergeIntoOneTree() {
	QCOMPARE(m_model->rowCount(), 2);
	const QModelIndex a = child(QModelIndex(), "A");
	QVERIFY(a.isValid());
	QCOMPARE(m_model->rowCount(a), 2);		// B from the standard, y from the user database
	const QModelIndex b = child(a, "B");
	const QModelIndex y = child(a, "y");
	QVERIFY(b.isValid() && y.isValid());
	const QModelIndex x = child(b, "x");
	QVERIFY(x.isValid());
	// parent() is expected to return an index in column 0, whatever column the child index has.
	QCOMPARE(m_model->parent(x), b.sibling(b.row(), 0));
	QCOMPARE(m_model->parent(b), a);
	QVERIFY(!m_model->parent(a).isValid());
	QVERIFY(child(QModelIndex(), "z").isValid());
	QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QString("World"));

	// Stations can be reached from the column 1 index here; lookupsByNameAndFile() does the same
	// with column 0.
	const MTRGUI::StationInformation * sx = m_model->stationFromIndex(x);
	QVERIFY(sx != nullptr);
	QCOMPARE(sx->m_categories, QStringList() << "A" << "B");
	QCOMPARE(sx->m_filename, QString("x.mvb"));
	QCOMPARE(sx->m_climateSource, MTRGUI::CS_ClimateDB);
	QCOMPARE(m_model->stationFromIndex(y)->m_climateSource, MTRGUI::CS_UserClimateDB);
	// Categories and the root carry no station record, so callers must be ready for a null
	// pointer.
	QVERIFY(m_model->stationFromIndex(a) == nullptr);
	QVERIFY(m_model->stationFromIndex(QModelIndex()) == nullptr);
	// standard database first, then the user database
	QCOMPARE(m_model->stations().size(), std::size_t(3));
	QCOMPARE(m_model->stations().back().m_name, QString("y"));
}


// A node has two columns as soon as one child is a station, one column if it holds categories only
// or nothing. The root has the category A and the station z, hence 2; C holds just the folder D,
// hence 1.
void ClimateTreeModelDatabaseTest::columnCountsFollowTheChildren() {
	const QModelIndex a = child(QModelIndex(), "A");
	const QModelIndex b = child(a, "B");
	QCOMPARE(m_model->columnCount(), 2);
	QCOMPARE(m_model->columnCount(a), 2);		// the category B first, then the station y
	QCOMPARE(m_model->columnCount(child(a, "B")), 2);
	QCOMPARE(m_model->columnCount(child(QModelIndex(), "z")), 1);	// no children
	QCOMPARE(m_model->columnCount(b), 2);		// first child is the station x
	QCOMPARE(m_model->columnCount(child(b, "x")), 1);
	// Row 1 of A is the station y, so its name cell in column 1 must exist although row 0 is a
	// category.
	QVERIFY(m_model->index(1, 1, a).isValid());
	QVERIFY(m_model->index(0, 1, b).isValid());
	// The root has two rows, so row 5 is out of range and must give an invalid index, not a
	// dangling one.
	QVERIFY(!m_model->index(5, 0).isValid());

	writeClimateFile(m_dir.filePath("std/C/D/v.mvb"), ALL_SERIES);
	// The indexes a and b belong to the tree before this rebuild and are not used after it.
	m_model->updateData(m_settings);
	QCOMPARE(m_model->columnCount(child(QModelIndex(), "C")), 1);	// categories only
}


// The decoration of column 0 is a bit array with one bit per series, set when the file has that
// series. The tests pin two positions: bit 0 is the temperature and bit 3 the long-wave radiation.
void ClimateTreeModelDatabaseTest::stationsShowBarsColoursAndPaths() {
	const QModelIndex a = child(QModelIndex(), "A");
	const QModelIndex x = child(child(a, "B"), "x");
	const QModelIndex x0 = x.sibling(x.row(), 0);
	const QModelIndex z = child(QModelIndex(), "z");
	const QModelIndex y = child(a, "y");

	// names in column 1, bars in column 0
	QVERIFY(!x0.data(Qt::DisplayRole).isValid());
	QCOMPARE(x0.data(Qt::DecorationRole).toBitArray(), QBitArray(5, true));
	QVERIFY(!x.data(Qt::DecorationRole).isValid());
	// z was written without long-wave radiation, so four of its five bits stay set and bit 3 is
	// cleared.
	QBitArray zBits(5, true);
	zBits.clearBit(3);
	QCOMPARE(z.sibling(z.row(), 0).data(Qt::DecorationRole).toBitArray(), zBits);
	QBitArray yBits(5);
	yBits.setBit(0);
	QCOMPARE(y.sibling(y.row(), 0).data(Qt::DecorationRole).toBitArray(), yBits);
	QVERIFY(!a.data(Qt::DecorationRole).isValid());

	// The text colour tells the databases apart: black for the standard one, blue for the user's.
	// Categories have no colour of their own, as both databases may share them.
	QCOMPARE(x.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
	QCOMPARE(y.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
	QVERIFY(!a.data(Qt::ForegroundRole).isValid());

	// The user role hands out the absolute path of the climate file, for stations only.
	QCOMPARE(x.data(Qt::UserRole).toString(), QFileInfo(m_xFile).absoluteFilePath());
	QVERIFY(!a.data(Qt::UserRole).isValid());
	QVERIFY(!x.data(Qt::ToolTipRole).isValid());
}


// Each digit of the expected text says whether a station is enabled, in the order x, y, z. With
// short-wave required, x and z have the series and y has just the temperature, which gives 101;
// with long-wave z drops out too, which gives 100.
void ClimateTreeModelDatabaseTest::viewFlagsDisableStations_data() {
	QTest::addColumn<bool>("shortwave");
	QTest::addColumn<bool>("longwave");
	QTest::addColumn<bool>("rain");
	QTest::addColumn<QString>("enabled");	// x, y, z

	QTest::newRow("default: short-wave") << true << false << false << "101";
	QTest::newRow("no filter") << false << false << false << "111";
	QTest::newRow("long-wave") << false << true << false << "100";
	QTest::newRow("driving rain") << false << false << true << "101";
}


void ClimateTreeModelDatabaseTest::viewFlagsDisableStations() {
	QFETCH(bool, shortwave);
	QFETCH(bool, longwave);
	QFETCH(bool, rain);
	QFETCH(QString, enabled);
	QSignalSpy layout(m_model, &QAbstractItemModel::layoutChanged);
	// The first row leaves the model untouched, so it checks that a new model already filters for
	// short-wave radiation. The other rows set the flags and expect one layoutChanged signal, so
	// views repaint without a reset.
	if (!(shortwave && !longwave && !rain)) {
		m_model->setViewFlags(shortwave, longwave, rain);
		QCOMPARE(layout.count(), 1);
	}
	const QModelIndex a = child(QModelIndex(), "A");
	// Must list the stations in the order of the digits in the data table.
	const QModelIndex stations[] = { child(child(a, "B"), "x"), child(a, "y"), child(QModelIndex(), "z") };
	QString result;
	for (const QModelIndex & s : stations) {
		const Qt::ItemFlags f = m_model->flags(s);
		result += (f & Qt::ItemIsEnabled) && (f & Qt::ItemIsSelectable) ? '1' : '0';
		// A station that fails the filter must lose every flag, not just the enabled one.
		if (!(f & Qt::ItemIsEnabled))
			QCOMPARE(f, Qt::ItemFlags(Qt::NoItemFlags));
	}
	QCOMPARE(result, enabled);
	// categories are enabled but never selectable
	QCOMPARE(m_model->flags(a) & (Qt::ItemIsEnabled | Qt::ItemIsSelectable), Qt::ItemFlags(Qt::ItemIsEnabled));
	QCOMPARE(m_model->flags(QModelIndex()), Qt::ItemFlags(Qt::NoItemFlags));
}


void ClimateTreeModelDatabaseTest::lookupsByNameAndFile() {
	// Unlike child(), itemByName() returns column 0 for a station as well, so its result can be
	// compared directly with that of itemByFilename().
	const QModelIndex byName = m_model->itemByName("x");
	QVERIFY(byName.isValid());
	QCOMPARE(byName.column(), 0);
	QCOMPARE(m_model->stationFromIndex(byName)->m_name, QString("x"));
	QCOMPARE(m_model->itemByName("B").data().toString(), QString("B"));
	// Names are matched with their case, and the header text World is not a node that can be
	// found.
	QVERIFY(!m_model->itemByName("b").isValid());
	QVERIFY(!m_model->itemByName("World").isValid());

	const QString path = QFileInfo(m_xFile).absoluteFilePath();
	QCOMPARE(m_model->itemByFilename(ZUL::Path(path.toStdString())), byName);
	// The path has to match as a whole: neither the relative tail of the right path nor the path
	// with one more character finds the station.
	QVERIFY(!m_model->itemByFilename(ZUL::Path("std/A/B/x.mvb")).isValid());
	QVERIFY(!m_model->itemByFilename(ZUL::Path((path + "x").toStdString())).isValid());
}


// A file that cannot be read leaves an empty record in stations() but no node in the tree. The
// number of records may therefore exceed the number of stations shown.
void ClimateTreeModelDatabaseTest::unreadableFileKeepsItsRecordOutsideTheTree() {
	QFile broken(m_dir.filePath("std/A/broken.mvb"));
	QVERIFY(broken.open(QIODevice::WriteOnly));
	// The folder std/A exists already, as init() wrote a file below it.
	broken.write("CLDF no container");
	broken.close();
	QVERIFY(QDir().mkpath(m_dir.filePath("std/folder.mvb")));	// a folder is no station

	// Has to exist before updateData(), so that it can collect the messages of that call.
	LibraryMessages messages;
	m_model->updateData(m_settings);
	QVERIFY2(messages.texts(3).contains("Could not read climate file"), qPrintable(messages.texts(3).join('\n')));
	// Three files from init() plus the broken one; the folder named folder.mvb adds no record.
	QCOMPARE(m_model->stations().size(), std::size_t(4));
	int unnamed = 0;
	for (const MTRGUI::StationInformation & s : m_model->stations())
		if (s.m_name.isEmpty()) {
			++unnamed;
			QVERIFY(s.m_filename.isEmpty());
		}
	QCOMPARE(unnamed, 1);
	// the tree is as before: no nameless station
	QCOMPARE(m_model->rowCount(), 2);
	QCOMPARE(m_model->rowCount(child(QModelIndex(), "A")), 2);
	// An empty name must not lead to the record of the unreadable file.
	QVERIFY(!m_model->itemByName("").isValid());
}


// One node can be a station and a parent at once: the station s takes w as its child, and no
// second node s is needed for the folder.
void ClimateTreeModelDatabaseTest::stationFileAndFolderOfOneName() {
	// s.mvb and the folder s side by side: w goes below the first node named s
	writeClimateFile(m_dir.filePath("std/s.mvb"), ALL_SERIES);
	writeClimateFile(m_dir.filePath("std/s/w.mvb"), ALL_SERIES);
	m_model->updateData(m_settings);
	const QModelIndex x = m_model->itemByName("s");
	QVERIFY(x.isValid());
	const QModelIndex w = m_model->itemByName("w");
	QVERIFY(w.isValid());
	QCOMPARE(m_model->parent(w), x);
	QVERIFY(m_model->stationFromIndex(x) != nullptr);	// the station file came first
}


void ClimateTreeModelDatabaseTest::addItemAndRebuild() {
	MTRGUI::StationInformation added("en");
	// The file lies outside both database folders, so the rebuild further down cannot find it
	// again.
	added.readInfo(QFileInfo(writeClimateFile(m_dir.filePath("elsewhere/new.mvb"), ALL_SERIES)),
				   MTRGUI::CS_UserClimateDB, true, false);
	added.m_name = "new";
	// The categories decide where the node goes: A exists already, so the station becomes its
	// third child beside B and y.
	added.m_categories = QStringList() << "A";
	QSignalSpy reset(m_model, &QAbstractItemModel::modelReset);
	m_model->addItem(added, true);
	QCOMPARE(reset.count(), 1);
	QCOMPARE(m_model->stations().size(), std::size_t(4));
	QCOMPARE(m_model->rowCount(child(QModelIndex(), "A")), 3);
	QCOMPARE(m_model->stationFromIndex(m_model->itemByName("new"))->m_name, QString("new"));

	// empty levels (a remote station without province) are left out, as in its folder path
	added.m_name = "noProvince";
	// The empty level is skipped, so A, empty, B ends in the existing category B and the children
	// of A stay at three.
	added.m_categories = QStringList({ "A", "", "B" });
	m_model->addItem(added, true);
	const QModelIndex b = child(child(QModelIndex(), "A"), "B");
	QVERIFY(child(b, "noProvince").isValid());
	QCOMPARE(m_model->rowCount(child(QModelIndex(), "A")), 3);		// no nameless category

	// a rebuild starts from the folders again
	m_model->updateData(m_settings);
	// Records added by hand live in the model only; updateData() drops them and returns to the
	// three files on disk.
	QCOMPARE(m_model->stations().size(), std::size_t(3));
	QVERIFY(!m_model->itemByName("new").isValid());
	QVERIFY(!m_model->itemByName("noProvince").isValid());

	// missing folders: no stations, no messages
	LibraryMessages messages;
	MTRGUI::Settings none;
	none.climateDBDir = m_dir.filePath("missing");
	m_model->updateData(none);
	QCOMPARE(m_model->rowCount(), 0);
	QVERIFY(m_model->stations().empty());
	QVERIFY(messages.m_messages.empty());
}

// The moc include below has to stay: a class with Q_OBJECT declared in a source file needs its
// generated code in that same file.
GUITEST_MAIN(ClimateTreeModelDatabaseTest)
#include "MTRGUI_ClimateTreeModelDatabaseTest.moc"
