// Tests of the remote station tree: order of continents and names, duplicates, rejected elements,
// column counts, selection and emptying.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "GuiTest_Main.h"

#include "ZUL_Path.h"

#include "MTRGUI_ClimateTreeModelRemote.h"

using MTRGUI::ClimateTreeModelRemote;

namespace {

// Every test starts from a model filled from this text, whose stations are sorted into continent,
// country, province, city and name; the tests then walk down that tree by names and compare order,
// records and flags. Of the eleven elements eight become records: Refused with its elevation of
// -999, the bare number and the empty object are turned down. The two Tempelhof elements share one
// place in the tree, so seven leaves remain. Changing an element shifts the expected names and
// counts below.
const char * const STATION_LIST = R"([
	{"name": "Tempelhof", "city": "Berlin", "country": "DEU", "province": "BE", "filename": "first.mvb",
	 "contains_temperature": true, "contains_drivingRain": true},
	{"name": "Zeta", "city": "Potsdam", "country": "DEU", "province": "BB"},
	{"name": "alpha", "city": "Potsdam", "country": "DEU", "province": "BB"},
	{"name": "Tempelhof", "city": "Berlin", "country": "DEU", "province": "BE", "filename": "second.mvb"},
	{"name": "Nice", "city": "Nice", "country": "FRA"},
	{"name": "Denver", "city": "Denver", "country": "USA", "province": "CO"},
	{"name": "Nowhere", "city": "", "country": ""},
	{"name": "Unknown", "city": "X", "country": "XYZ"},
	{"name": "Refused", "city": "Potsdam", "country": "DEU", "province": "BB", "elevation": -999},
	5,
	{}
])";

} // namespace


// childNames() and path() do the navigation: the first lists the names below an index in row
// order, the second follows a list of names down from the root. The model is rebuilt by init() for
// each test, so tests may replace its content.
class ClimateTreeModelRemoteTest : public QObject {
	Q_OBJECT
private slots:
	void init();
	void continentsInTheirOrder();
	void namesInCaseSensitiveOrder();
	void laterDuplicateWins();
	void columnsDataAndSelection();
	void emptyAndBrokenTexts();
	void readsStationListFiles();

private:
	QStringList childNames(const QModelIndex & parent, int column = 0) const;
	QModelIndex path(const QStringList & names) const;

	MTRGUI::Settings			m_settings;
	ClimateTreeModelRemote		*m_model = nullptr;
};


// Runs before each test function. The text goes through the QString overload of update();
// readsStationListFiles() uses the overload that takes a path.
void ClimateTreeModelRemoteTest::init() {
	delete m_model;
	m_model = new ClimateTreeModelRemote(m_settings, nullptr, this);
	m_model->update(QString::fromUtf8(STATION_LIST), nullptr);
}


// Column 0 holds the names of continents, countries, provinces and cities, column 1 those of
// stations. Asked for column 0 below a city, it gives empty strings, one per station.
QStringList ClimateTreeModelRemoteTest::childNames(const QModelIndex & parent, int column) const {
	QStringList names;
	for (int r = 0; r < m_model->rowCount(parent); ++r)
		names << m_model->index(r, column, parent).data().toString();
	return names;
}


// An unknown name ends the walk with an invalid index. That is also the index of the root, so
// childNames() of a wrong path lists the continents instead of nothing.
QModelIndex ClimateTreeModelRemoteTest::path(const QStringList & names) const {
	QModelIndex idx;
	for (const QString & name : names) {
		const QStringList children = childNames(idx);
		const int row = children.indexOf(name);
		if (row < 0)
			return QModelIndex();
		idx = m_model->index(row, 0, idx);
	}
	return idx;
}


void ClimateTreeModelRemoteTest::continentsInTheirOrder() {
	// Continents without a station do not appear, and Somewhere comes last.
	QCOMPARE(childNames(QModelIndex()), QStringList() << "Europe" << "North America" << "Somewhere");
	// Sorted by name, not by position in the text, where the German stations come before the
	// French one.
	QCOMPARE(childNames(path(QStringList() << "Europe")), QStringList() << "France" << "Germany");
	// a station without province hangs below a province of empty name
	QCOMPARE(childNames(path(QStringList() << "Europe" << "France")), QStringList() << "");
	// without or with an unknown country code: "Somewhere", country and province names empty
	const QModelIndex somewhere = path(QStringList() << "Somewhere" << "" << "");
	// Nowhere has an empty city and Unknown the city X. Both land in the same nameless province,
	// and the empty name sorts first.
	QCOMPARE(childNames(somewhere), QStringList() << "" << "X");
	QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QString("World"));
	QCOMPARE(ClimateTreeModelRemote::continentNames(MTRGUI::CT_SouthPacific), QString("South Pacific"));
	// A value outside the known continents gives an empty name.
	QCOMPARE(ClimateTreeModelRemote::continentNames(static_cast<MTRGUI::Continents>(9)), QString());
}


void ClimateTreeModelRemoteTest::namesInCaseSensitiveOrder() {
	const QModelIndex potsdam = path(QStringList() << "Europe" << "Germany" << "Brandenburg" << "Potsdam");
	QVERIFY(potsdam.isValid());
	// Capitals sort before small letters, so Zeta precedes alpha. The list also shows that
	// Refused, which names the same city, got no leaf.
	QCOMPARE(childNames(potsdam, 1), QStringList() << "Zeta" << "alpha");
	QCOMPARE(childNames(path(QStringList() << "Europe" << "Germany")), QStringList() << "Berlin" << "Brandenburg");
}


// Two elements of the same name, city, province and country share one leaf, which shows the record
// read last.
void ClimateTreeModelRemoteTest::laterDuplicateWins() {
	const QModelIndex berlin = path(QStringList() << "Europe" << "Germany" << "Berlin" << "Berlin");
	QCOMPARE(m_model->rowCount(berlin), 1);
	const MTRGUI::StationInformation * s = m_model->stationFromIndex(m_model->index(0, 1, berlin));
	QVERIFY(s != nullptr);
	QCOMPARE(s->m_filename, QString("second.mvb"));
	// the earlier record stays in the list, without a leaf; refused elements are not in it
	QCOMPARE(m_model->stations().size(), std::size_t(8));
	QCOMPARE(m_model->stations().front().m_filename, QString("first.mvb"));
	for (const MTRGUI::StationInformation & st : m_model->stations()) {
		QCOMPARE(st.m_climateSource, MTRGUI::CS_Remote);
		QVERIFY(st.m_name != "Refused");
	}
}


void ClimateTreeModelRemoteTest::columnsDataAndSelection() {
	const QModelIndex germany = path(QStringList() << "Europe" << "Germany");
	const QModelIndex city = path(QStringList() << "Europe" << "Germany" << "Berlin" << "Berlin");
	// The root reports two columns although its children are continents; a country with provinces
	// reports one and a city with stations two.
	QCOMPARE(m_model->columnCount(), 2);
	QCOMPARE(m_model->columnCount(germany), 1);
	QCOMPARE(m_model->columnCount(city), 2);
	QCOMPARE(m_model->parent(city), path(QStringList() << "Europe" << "Germany" << "Berlin"));

	const QModelIndex bars = m_model->index(0, 0, city);
	const QModelIndex name = m_model->index(0, 1, city);
	QVERIFY(!bars.data().isValid());
	QCOMPARE(name.data().toString(), QString("Tempelhof"));
	// The first Tempelhof element has temperature and rain, the second names no series. Five
	// cleared bits thus prove that the leaf uses the later record for its bars too.
	QBitArray none(5);
	QCOMPARE(bars.data(Qt::DecorationRole).toBitArray(), none);	// the shown record has no flags
	QVERIFY(!name.data(Qt::DecorationRole).isValid());
	// Also checks that the codes USA and CO are shown as United States and Colorado.
	const QModelIndex denver = m_model->index(0, 0, path(QStringList() << "North America" << "United States" << "Colorado" << "Denver"));
	QVERIFY(denver.isValid());
	QVERIFY(!germany.data(Qt::DecorationRole).isValid());

	QVERIFY(m_model->flags(name) & Qt::ItemIsSelectable);
	QVERIFY(m_model->flags(name) & Qt::ItemIsEnabled);
	// Levels above the stations stay enabled so that they can be opened, but cannot be selected.
	QVERIFY(!(m_model->flags(city) & Qt::ItemIsSelectable));
	QVERIFY(m_model->flags(city) & Qt::ItemIsEnabled);
	QCOMPARE(m_model->flags(QModelIndex()), Qt::ItemFlags(Qt::NoItemFlags));
	QVERIFY(m_model->stationFromIndex(city) == nullptr);
	QVERIFY(m_model->stationFromIndex(germany) == nullptr);
	QVERIFY(m_model->stationFromIndex(QModelIndex()) == nullptr);
	// The column with the bars leads to the same record as the column with the name. The long
	// names come from the codes DEU and BE.
	QCOMPARE(m_model->stationFromIndex(bars)->m_countryLong, QString("Germany"));
	QCOMPARE(m_model->stationFromIndex(bars)->m_stateProvinceLong, QString("Berlin"));
}


void ClimateTreeModelRemoteTest::emptyAndBrokenTexts() {
	QSignalSpy aboutToReset(m_model, &QAbstractItemModel::modelAboutToBeReset);
	QSignalSpy reset(m_model, &QAbstractItemModel::modelReset);
	// An empty text is a valid way to clear the model: it resets once and drops the eight records
	// loaded by init().
	m_model->update(QString(), nullptr);
	QCOMPARE(aboutToReset.count(), 1);
	QCOMPARE(reset.count(), 1);
	QCOMPARE(m_model->rowCount(), 0);
	QVERIFY(m_model->stations().empty());

	// The first text is cut short. The other three are well-formed JSON without a usable station:
	// an object in place of the array, an array without objects, and an element with a fractional
	// time zone.
	const char * const broken[] = { "[{\"name\": ", "{\"name\": \"not in an array\"}", "[1, 2, \"three\"]",
									"[{\"name\": \"x\", \"time_zone\": 0.5}]" };
	for (const char * text : broken) {
		m_model->update(QString::fromUtf8(text), nullptr);
		QCOMPARE(m_model->rowCount(), 0);
		QVERIFY(m_model->stations().empty());
	}
}


void ClimateTreeModelRemoteTest::readsStationListFiles() {
	QTemporaryDir dir;
	QFile f(dir.filePath("complete_climate.json"));
	QVERIFY(f.open(QIODevice::WriteOnly));
	f.write(R"([{"name": "Genève", "city": "Genève", "country": "CHE", "province": "GE"}])");
	// Closing writes the buffered bytes to disk before the model opens the file by its path.
	f.close();
	m_model->update(ZUL::Path(f.fileName().toStdString()), nullptr);
	// The province name comes from the code GE and has no accent, while city and station keep the
	// accent from the UTF-8 file.
	QCOMPARE(childNames(path(QStringList() << "Europe" << "Switzerland" << "Geneve" << "Genève"), 1),
			 QStringList() << "Genève");

	// a file that cannot be opened changes nothing
	m_model->update(ZUL::Path(dir.filePath("missing.json").toStdString()), nullptr);
	// Still the one record of the file read before: a missing file keeps the content, whereas an
	// empty text clears it.
	QCOMPARE(m_model->stations().size(), std::size_t(1));
}

GUITEST_MAIN(ClimateTreeModelRemoteTest)
#include "MTRGUI_ClimateTreeModelRemoteTest.moc"
