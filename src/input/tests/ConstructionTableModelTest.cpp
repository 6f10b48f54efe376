/*
 * Checks the table model that shows a room's components as rows and writes edits back into the
 * room. Each test fills a room, puts a model on it and calls data(), flags() and setData() without
 * a view, then reads both the model and the room. The central rule is that the room's structural
 * shading list runs parallel to its component list, so that appending, editing and resetting have
 * to keep both in step. setData() returns true only for an edit that was stored, and the tests
 * rely on this for refused and unchanged values.
 */
#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "GuiTest_Main.h"

#include "ConstructionTableModel.h"
#include "DBTestFixture.h"
#include "RZ_Room.h"

namespace {

using Model = ConstructionTableModel;

/*! A component of 20 m2 with 5 m2 of window type 1. */
RZ::RoomConstruction component(unsigned int constructionTypeId, int kind = RZ::RoomConstruction::RCT_Outside) {
	RZ::RoomConstruction c;
	c.m_constructionTypeId = constructionTypeId;
	c.m_kind = kind;
	c.m_opaqueArea = 15;
	c.m_windowArea = 5;
	c.m_windowTypeId = 1;
	return c;
}

// Adds a component the way the model expects to find it: its id equals its position, and the
// structural shading list grows by one entry at the same time. Tests of a damaged list shorten it
// afterwards.
void addComponent(RZ::Room& room, const RZ::RoomConstruction& c) {
	room.m_constructions.push_back(c);
	room.m_constructions.back().m_id = static_cast<unsigned int>(room.m_constructions.size() - 1);
	room.m_shadingControlModel.m_structuralShading.emplace_back();
}

// Collects the active columns of a row in ascending order, so the result can be compared with a
// plain list.
QList<int> activeColumns(const Model& model, int row) {
	QList<int> columns;
	for (int column = 0; column < Model::NUM_COLUMNS; ++column) {
		if (model.isActiveCell(model.index(row, column)))
			columns << column;
	}
	return columns;
}

} // namespace


class ConstructionTableModelTest : public QObject {
	Q_OBJECT
private slots:
	void init();

	void emptyRoomAndFirstComponent();
	void appendBehindTheEnd();
	void growingTableAnnouncesRows();
	void damagedShadingListIsPadded();
	void activeCellsByKind_data();
	void activeCellsByKind();
	void displayTexts();
	void orientationAndInclinationTexts_data();
	void orientationAndInclinationTexts();
	void areaRules_data();
	void areaRules();
	void editsStoreAndReinitialiseShading();
	void chooseAndRemoveConstruction();
	void oppositeSideValue();

private:
	RZ::Database	m_db;
	RZ::Room		m_room;
};


// The objects are assigned anew for each test and each data row. A new room is emptied explicitly,
// since the tests count on row 0 being their own first component.
void ConstructionTableModelTest::init() {
	m_db = RZ::Database();
	DBTest::fill(m_db);
	m_room = RZ::Room();
	m_room.m_constructions.clear();
	m_room.m_shadingControlModel.m_structuralShading.clear();
}


void ConstructionTableModelTest::emptyRoomAndFirstComponent() {
	Model model(nullptr, &m_room, &m_db);
	// The tester follows the model's signals and reports contradictions as test failures, for
	// example rows that appear without being announced.
	QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
	// The table has at least 50 rows, so most rows of a small room are blank lines without a
	// component. In such a row only the construction cell is active and shows the prompt.
	QCOMPARE(model.rowCount(), 50);
	QCOMPARE(model.columnCount(), 14);
	QCOMPARE(model.index(0, Model::CONSTRUCTION_TYPE).data().toString(), m_db.invalidConstructionText());
	QCOMPARE(model.index(0, Model::CONSTRUCTION_TYPE).data(Qt::EditRole).toString(), m_db.invalidConstructionText());
	QCOMPARE(activeColumns(model, 0), QList<int>{Model::CONSTRUCTION_TYPE});
	QCOMPARE(model.flags(model.index(0, Model::CONSTRUCTION_TYPE)), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
	QCOMPARE(model.flags(model.index(0, Model::KIND)), Qt::ItemIsEnabled);
	QVERIFY(!model.index(0, Model::ID).data().isValid());

	// only a construction type appends
	QVERIFY(!model.setData(model.index(0, Model::CONSTRUCTION_TYPE), 0u));
	QVERIFY(!model.setData(model.index(0, Model::CONSTRUCTION_TYPE), 1001u, Qt::DisplayRole));
	QVERIFY(m_room.m_constructions.empty());

	QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
	QVERIFY(model.setData(model.index(0, Model::CONSTRUCTION_TYPE), 1001u));
	QCOMPARE(m_room.m_constructions.size(), size_t(1));
	QCOMPARE(m_room.m_shadingControlModel.m_structuralShading.size(), size_t(1));
	QCOMPARE(m_room.m_constructions[0].m_constructionTypeId, 1001u);
	// The new component fills a whole row, so a single signal covers columns 0 to 13. A signal for
	// the edited cell alone would leave the other cells of the row blank on the screen.
	QCOMPARE(changed.count(), 1);
	QCOMPARE(changed[0][0].toModelIndex(), model.index(0, 0));
	QCOMPARE(changed[0][1].toModelIndex(), model.index(0, 13));
	QCOMPARE(model.index(0, Model::ID).data().toString(), QStringLiteral("0"));
	QCOMPARE(model.index(0, Model::CONSTRUCTION_TYPE).data().toString(), QStringLiteral("Outer wall"));
	QCOMPARE(model.index(0, Model::CONSTRUCTION_TYPE).data(Qt::EditRole).toUInt(), 1001u);
	QCOMPARE(model.flags(model.index(0, Model::ID)), Qt::ItemIsEnabled);
	QCOMPARE(model.flags(model.index(0, Model::VALIDITY)), Qt::ItemIsEnabled);
	// The component takes over a blank row that was already there, so the number of rows stays the
	// same.
	QCOMPARE(model.rowCount(), 50);
}


// Choosing a construction in row 5 of a room with two components skips rows 2 to 4. A component's
// row is its index in the list, so the gap is filled with components without a construction, and
// the size becomes 6.
void ConstructionTableModelTest::appendBehindTheEnd() {
	addComponent(m_room, component(1001));
	addComponent(m_room, component(1002));
	Model model(nullptr, &m_room, &m_db);
	QVERIFY(model.setData(model.index(5, Model::CONSTRUCTION_TYPE), 1002u));
	QCOMPARE(m_room.m_constructions.size(), size_t(6));
	QCOMPARE(m_room.m_shadingControlModel.m_structuralShading.size(), size_t(6));
	for (size_t i = 2; i < 5; ++i) {
		QCOMPARE(m_room.m_constructions[i].m_constructionTypeId, 0u);
		QCOMPARE(model.index(int(i), Model::CONSTRUCTION_TYPE).data().toString(), m_db.invalidConstructionText());
	}
	QCOMPARE(m_room.m_constructions[5].m_constructionTypeId, 1002u);
	// The ids are the positions without gaps, for the fillers as well as for the old and the new
	// component.
	for (size_t i = 0; i < 6; ++i)
		QCOMPARE(m_room.m_constructions[i].m_id, unsigned(i));
	QCOMPARE(m_room.m_constructions[1].m_windowArea, 5.0);
}


// The row count is the larger of 50 and the number of components plus one, so that a blank row for
// the next component is left at the end. This test crosses the border between the two.
void ConstructionTableModelTest::growingTableAnnouncesRows() {
	for (int i = 0; i < 48; ++i)
		addComponent(m_room, component(1001));
	Model model(nullptr, &m_room, &m_db);
	QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
	QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
	QVERIFY(model.setData(model.index(48, Model::CONSTRUCTION_TYPE), 1001u));
	// Now there are 49 components, and 49 + 1 is still 50. Rows may not be announced when the
	// count does not change.
	QCOMPARE(model.rowCount(), 50);
	QCOMPARE(inserted.count(), 0);
	QVERIFY(model.setData(model.index(49, Model::CONSTRUCTION_TYPE), 1001u));
	// The fiftieth component takes the last blank row, so 50 + 1 = 51 rows are needed. The
	// insertion is announced at row 49, and the blank row moves on to row 50.
	QCOMPARE(model.rowCount(), 51);
	QCOMPARE(inserted.count(), 1);
	QCOMPARE(inserted[0][1].toInt(), 49);
	QCOMPARE(inserted[0][2].toInt(), 49);
	QCOMPARE(model.index(50, Model::CONSTRUCTION_TYPE).data().toString(), m_db.invalidConstructionText());
}


void ConstructionTableModelTest::damagedShadingListIsPadded() {
	addComponent(m_room, component(1001));
	addComponent(m_room, component(1001));
	addComponent(m_room, component(1001));
	// One shading entry for three components, as a damaged room could have it. The constructor has
	// to add the two missing entries and leave the first with its overhang of 1.5.
	m_room.m_shadingControlModel.m_structuralShading.resize(1);
	m_room.m_shadingControlModel.m_structuralShading[0].m_overhangWidth = 1.5;
	Model model(nullptr, &m_room, &m_db);
	QCOMPARE(m_room.m_shadingControlModel.m_structuralShading.size(), size_t(3));
	QCOMPARE(m_room.m_shadingControlModel.m_structuralShading[0].m_overhangWidth, 1.5);

	// a room replaced afterwards is padded when the page resets the model
	m_room.m_shadingControlModel.m_structuralShading.clear();
	// The edit comes with an empty shading list, although the model was already built. setData()
	// has to fill the list up before it writes to entry 2, which would otherwise be behind its
	// end.
	QVERIFY(model.setData(model.index(2, Model::ORIENTATION), 90.0));
	QCOMPARE(m_room.m_shadingControlModel.m_structuralShading.size(), size_t(3));
	QCOMPARE(m_room.m_shadingControlModel.m_structuralShading[2].m_orientation, 90.0);
	m_room.m_shadingControlModel.m_structuralShading.clear();
	QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
	model.resetModel();
	// A view learns of the replaced room only by the reset signal, so resetModel() has to send it
	// in addition to repairing the list.
	QCOMPARE(reset.count(), 1);
	QCOMPARE(m_room.m_shadingControlModel.m_structuralShading.size(), size_t(3));
}


// The numbers are the columns from the id (0) to the opposite side (13). The kind decides which
// values have a meaning: window, shading and orientation belong to outside constructions, the
// opposite side to the fixed-temperature zone. Without a known construction only column 2 is left.
void ConstructionTableModelTest::activeCellsByKind_data() {
	QTest::addColumn<unsigned int>("constructionTypeId");
	QTest::addColumn<int>("kind");
	QTest::addColumn<unsigned int>("windowTypeId");
	QTest::addColumn<QList<int>>("active");
	const QList<int> outsideWithWindow = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
	QTest::newRow("outside with window") << 1001u << 0 << 1u << outsideWithWindow;
	// Without a window type, the window area (8) and the shading type (9) have nothing to refer
	// to. Column 7 stays active, since this is where a window is chosen.
	QTest::newRow("outside without window") << 1001u << 0 << 0u << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12};
	QTest::newRow("inside") << 1001u << 1 << 1u << QList<int>{0, 1, 2, 3, 4, 12};
	QTest::newRow("fixed temperature") << 1001u << 2 << 1u << QList<int>{0, 1, 2, 3, 4, 11, 12, 13};
	QTest::newRow("no construction") << 0u << 0 << 1u << QList<int>{2};
	QTest::newRow("unknown construction") << 4711u << 0 << 1u << QList<int>{2};
}


void ConstructionTableModelTest::activeCellsByKind() {
	QFETCH(unsigned int, constructionTypeId);
	QFETCH(int, kind);
	QFETCH(unsigned int, windowTypeId);
	QFETCH(QList<int>, active);
	RZ::RoomConstruction c = component(constructionTypeId, kind);
	c.m_windowTypeId = windowTypeId;
	addComponent(m_room, c);
	Model model(nullptr, &m_room, &m_db);
	QCOMPARE(activeColumns(model, 0), active);
	for (int column = 0; column < Model::NUM_COLUMNS; ++column) {
		const QModelIndex index = model.index(0, column);
		const bool editable = model.flags(index) & Qt::ItemIsEditable;
		// Active does not mean editable: the id and the validity in columns 0 and 1 are shown but
		// cannot be changed.
		QCOMPARE(editable, column >= 2 && active.contains(column));
		if (!active.contains(column)) {
			QVERIFY(!index.data(Qt::DisplayRole).isValid());
			QVERIFY(!index.data(Qt::TextAlignmentRole).isValid());
			// An inactive cell refuses the value even when setData() is called directly, so the
			// protection does not depend on a view that looks at the flags.
			QVERIFY(!model.setData(index, 1u));
		}
	}
	// an unknown construction type shows nothing, not even the prompt
	if (constructionTypeId == 4711)
		QVERIFY(!model.index(0, Model::CONSTRUCTION_TYPE).data().isValid());
}


void ConstructionTableModelTest::displayTexts() {
	// The rows differ in what they refer to: row 0 has a known window and shading type, row 1 has
	// neither, row 2 has ids that the database does not know, and row 3 borders on a zone of
	// 291.15 K.
	RZ::RoomConstruction c = component(1001);
	c.m_shadingTypeId = 1;
	c.m_rse = 0.04;
	addComponent(m_room, c);
	c.m_windowTypeId = 0;
	c.m_shadingTypeId = 0;
	addComponent(m_room, c);
	c.m_windowTypeId = 99;
	c.m_shadingTypeId = 98;
	addComponent(m_room, c);
	c = component(1002, RZ::RoomConstruction::RCT_FixedTemperature);
	c.m_oppositeTemperature = 291.15;
	addComponent(m_room, c);
	Model model(nullptr, &m_room, &m_db);

	QCOMPARE(model.index(0, Model::KIND).data().toString(), QStringLiteral("Outside construction"));
	QCOMPARE(model.index(3, Model::KIND).data().toString(), QStringLiteral("Construction to fixed-temperature zone"));
	QCOMPARE(model.index(0, Model::KIND).data(Qt::EditRole).toInt(), 0);
	QCOMPARE(model.index(0, Model::AREA).data().toString(), QStringLiteral("20.00"));
	// The edit role gives the number itself and the display role a formatted text, so an editor
	// never has to read back a rounded value.
	QCOMPARE(model.index(0, Model::AREA).data(Qt::EditRole).toDouble(), 20.0);
	QCOMPARE(model.index(0, Model::WINDOW_TYPE).data().toString(), QStringLiteral("Double"));
	QCOMPARE(model.index(1, Model::WINDOW_TYPE).data().toString(), m_db.noWindowText());
	QCOMPARE(model.index(2, Model::WINDOW_TYPE).data().toString(), QStringLiteral("<unknown window type>"));
	QCOMPARE(model.index(0, Model::WINDOW_AREA).data().toString(), QStringLiteral("5.00"));
	QCOMPARE(model.index(0, Model::SHADING_TYPE).data().toString(), QStringLiteral("Blind"));
	QCOMPARE(model.index(2, Model::SHADING_TYPE).data().toString(), QStringLiteral("<unknown shading type>"));
	QCOMPARE(model.index(0, Model::ABSORPTION).data().toString(), QStringLiteral("0.60"));
	QCOMPARE(model.index(0, Model::RSE).data().toString(), QStringLiteral("0.040"));
	QCOMPARE(model.index(0, Model::RSI).data().toString(), QStringLiteral("0.130"));
	// The stored Kelvin value is shown in degrees Celsius: 291.15 - 273.15 = 18.00. The edit role
	// is empty all the same, so that the editor of this cell starts without text.
	QCOMPARE(model.index(3, Model::OPPOSITE_SIDE).data().toString(), QStringLiteral("18.00"));
	QCOMPARE(model.index(3, Model::OPPOSITE_SIDE).data(Qt::EditRole).toString(), QString());
	QCOMPARE(model.index(3, Model::OPPOSITE_SIDE).data(Qt::UserRole).toInt(), 2);
	// A file takes precedence over the fixed temperature in the display, although the temperature
	// is still stored.
	m_room.m_constructions[3].m_oppositeTemperatureFile = ZUL::Path("neighbour.tsv");
	QCOMPARE(model.index(3, Model::OPPOSITE_SIDE).data().toString(), QStringLiteral("neighbour.tsv"));

	// Numbers are aligned to the right. The two angles are not, because their text can carry a
	// name behind the number.
	for (int column : {0, 4, 8, 10, 11, 12})
		QCOMPARE(model.index(0, column).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
	for (int column : {2, 3, 5, 6, 7, 9})
		QVERIFY(!model.index(0, column).data(Qt::TextAlignmentRole).isValid());

	// validity icon with the engine's message as tool tip when the component cannot be simulated
	QVERIFY(!model.index(0, Model::VALIDITY).data(Qt::ToolTipRole).isValid());
	QCOMPARE(model.index(0, Model::VALIDITY).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
			 QIcon(":/gfx/ok_16x16.png").pixmap(16).toImage());
	QString message;
	// The expected tool tip is taken from the component's own check and not written out here, so
	// the test does not depend on the wording.
	QVERIFY(!m_room.m_constructions[2].isValid(m_db, message));
	QCOMPARE(model.index(2, Model::VALIDITY).data(Qt::ToolTipRole).toString(), message);
	QCOMPARE(model.index(2, Model::VALIDITY).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
			 QIcon(":/gfx/error_16x16.png").pixmap(16).toImage());

	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	// The number follows the default locale at the time of the call, so the same model answers
	// with a comma without being rebuilt. The locale is set back at once, since the later checks
	// and tests expect the decimal point.
	QCOMPARE(model.index(0, Model::RSE).data().toString(), QStringLiteral("0,040"));
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

	// headers, the same for both orientations
	QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Construction"));
	QCOMPARE(model.headerData(13, Qt::Vertical).toString(), QStringLiteral("Opposite room temperature [C]"));
	QVERIFY(!model.headerData(1, Qt::Horizontal).isValid());
	QVERIFY(model.headerData(8, Qt::Horizontal, Qt::ToolTipRole).toString().contains(QLatin1String("total window area")));
	QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}


// The same angle is checked as orientation and as inclination. An orientation gets the name of the
// 45 degree sector around it, while an inclination gets a name only at exactly 0, 45 and 90.
void ConstructionTableModelTest::orientationAndInclinationTexts_data() {
	QTest::addColumn<double>("angle");
	QTest::addColumn<QString>("orientation");
	QTest::addColumn<QString>("inclination");
	QTest::newRow("0") << 0.0 << "0 - North" << " 0 - Horizontal";
	QTest::newRow("22.4") << 22.4 << "22.4 - North" << "22.4";
	// The lower border belongs to the next sector: 22.4 is still North, 22.5 is already
	// North-East. In the same way 202.5 counts as South-West and 337.5 as North.
	QTest::newRow("22.5") << 22.5 << "22.5 - North-East" << "22.5";
	QTest::newRow("45") << 45.0 << "45 - North-East" << "45 - Tilted";
	QTest::newRow("90") << 90.0 << "90 - East" << "90 - Vertical";
	QTest::newRow("135") << 135.0 << "135 - South-East" << "135";
	QTest::newRow("180") << 180.0 << "180 - South" << "180";
	QTest::newRow("202.5") << 202.5 << "202.5 - South-West" << "202.5";
	QTest::newRow("-90") << -90.0 << "270 - West" << "-90";
	QTest::newRow("300") << 300.0 << "300 - North-West" << "300";
	QTest::newRow("337.5") << 337.5 << "337.5 - North" << "337.5";
	QTest::newRow("350") << 350.0 << "350 - North" << "350";
	// Negative orientations are raised by full turns until they are positive, here -400 + 720 =
	// 320. The inclination is shown as it is stored.
	QTest::newRow("-400") << -400.0 << "320 - North-West" << "-400";
	QTest::newRow("360") << 360.0 << "360 - North" << "360";
	// Above 360 only the sector is wrapped, 450 - 360 = 90 and hence East; the number in the text
	// stays 450.
	QTest::newRow("450") << 450.0 << "450 - East" << "450";
	QTest::newRow("30") << 30.0 << "30 - North-East" << "30";
	QTest::newRow("0.1") << 0.1 << "0.1 - North" << "0.1";
}


void ConstructionTableModelTest::orientationAndInclinationTexts() {
	QFETCH(double, angle);
	QFETCH(QString, orientation);
	QFETCH(QString, inclination);
	// The static functions are checked first and then the cells, so a failure shows whether the
	// text or its use in the model is wrong.
	QCOMPARE(Model::orientationText(angle), orientation);
	QCOMPARE(Model::inclinationText(angle), inclination);

	RZ::RoomConstruction c = component(1001);
	c.m_orientation = angle;
	c.m_inclination = angle;
	addComponent(m_room, c);
	Model model(nullptr, &m_room, &m_db);
	QCOMPARE(model.index(0, Model::ORIENTATION).data().toString(), orientation);
	QCOMPARE(model.index(0, Model::INCLINATION).data().toString(), inclination);
	// The edit role returns the angle unchanged, -90 and not 270, so that opening an editor does
	// not rewrite the stored value.
	QCOMPARE(model.index(0, Model::ORIENTATION).data(Qt::EditRole).toDouble(), angle);
}


// The table shows the total and the window area, but the room stores the opaque part and the
// window area. Each row gives one edit, whether setData() accepts it, and the two stored areas
// afterwards.
void ConstructionTableModelTest::areaRules_data() {
	QTest::addColumn<int>("column");
	QTest::addColumn<QVariant>("value");
	QTest::addColumn<bool>("changed");
	QTest::addColumn<double>("opaque");
	QTest::addColumn<double>("window");
	// from 15 m2 opaque and 5 m2 of window type 1
	QTest::newRow("total below window area") << int(Model::AREA) << QVariant(3.0) << true << 0.0 << 3.0;
	QTest::newRow("total larger") << int(Model::AREA) << QVariant(30.0) << true << 25.0 << 5.0;
	QTest::newRow("total unchanged") << int(Model::AREA) << QVariant(20.0) << false << 15.0 << 5.0;
	QTest::newRow("total equal to window area") << int(Model::AREA) << QVariant(5.0) << true << 0.0 << 5.0;
	// The reverse case: a window of 30 exceeds the old total of 20, so the opaque part becomes 0
	// and the total grows to 30.
	QTest::newRow("window above total") << int(Model::WINDOW_AREA) << QVariant(30.0) << true << 0.0 << 30.0;
	// A smaller window keeps the total of 20, and the opaque part takes the rest: 20 - 2 = 18.
	QTest::newRow("window smaller") << int(Model::WINDOW_AREA) << QVariant(2.0) << true << 18.0 << 2.0;
	QTest::newRow("window unchanged") << int(Model::WINDOW_AREA) << QVariant(5.0) << false << 15.0 << 5.0;
	// Removing the window type closes the opening. Its 5 m2 are added to the opaque area, 15 + 5 =
	// 20, and the total does not change.
	QTest::newRow("window type removed") << int(Model::WINDOW_TYPE) << QVariant(0u) << true << 20.0 << 0.0;
	QTest::newRow("window type replaced") << int(Model::WINDOW_TYPE) << QVariant(2u) << true << 15.0 << 5.0;
	QTest::newRow("window type unchanged") << int(Model::WINDOW_TYPE) << QVariant(1u) << false << 15.0 << 5.0;
	// A change of the kind drops the window area without adding it to the opaque part, so here the
	// total falls from 20 to 15, unlike with a removed window type.
	QTest::newRow("inside construction") << int(Model::KIND) << QVariant(1u) << true << 15.0 << 0.0;
	QTest::newRow("fixed-temperature zone") << int(Model::KIND) << QVariant(2u) << true << 15.0 << 0.0;
	QTest::newRow("kind unchanged") << int(Model::KIND) << QVariant(0u) << false << 15.0 << 5.0;
	QTest::newRow("no number") << int(Model::AREA) << QVariant(QStringLiteral("abc")) << false << 15.0 << 5.0;
}


void ConstructionTableModelTest::areaRules() {
	QFETCH(int, column);
	QFETCH(QVariant, value);
	QFETCH(bool, changed);
	QFETCH(double, opaque);
	QFETCH(double, window);
	addComponent(m_room, component(1001));
	// Brings the shading entry in line with the component before the edit. The check at the end of
	// the test would otherwise not hold for the rows in which nothing is changed.
	m_room.m_shadingControlModel.m_structuralShading[0].initShadingDevice(m_room.m_constructions[0]);
	Model model(nullptr, &m_room, &m_db);
	QSignalSpy signal(&model, &QAbstractItemModel::dataChanged);
	QCOMPARE(model.setData(model.index(0, column), value), changed);
	// An unchanged or refused value must not send a signal; an accepted one sends exactly one,
	// even if it alters both areas.
	QCOMPARE(signal.count(), changed ? 1 : 0);
	const RZ::RoomConstruction& c = m_room.m_constructions[0];
	QCOMPARE(c.m_opaqueArea, opaque);
	QCOMPARE(c.m_windowArea, window);
	QCOMPARE(model.index(0, Model::AREA).data().toString(), QStringLiteral("%1").arg(opaque + window, 0, 'f', 2));
	// the structural shading follows every change of the window area
	QCOMPARE(m_room.m_shadingControlModel.m_structuralShading[0].m_windowArea, window);
}


void ConstructionTableModelTest::editsStoreAndReinitialiseShading() {
	addComponent(m_room, component(1001));
	Model model(nullptr, &m_room, &m_db);
	// These references point into the room's lists. They stay valid only because the test adds no
	// component, which could move the entries in memory.
	RZ::RoomConstruction& c = m_room.m_constructions[0];
	const RZ::StructuralShading& shading = m_room.m_shadingControlModel.m_structuralShading[0];

	QVERIFY(model.setData(model.index(0, Model::ORIENTATION), 270.0));
	QCOMPARE(c.m_orientation, 270.0);
	// The shading entry keeps its own copy of the orientation, the inclination and the window
	// area. An edit of the component has to renew that copy, otherwise the shading would be
	// calculated for the old position.
	QCOMPARE(shading.m_orientation, 270.0);
	QCOMPARE(shading.m_windowArea, 5.0);
	// Entering the stored value again returns false, so an editor closed without a change does not
	// count as an edit.
	QVERIFY(!model.setData(model.index(0, Model::ORIENTATION), 270.0));
	QVERIFY(model.setData(model.index(0, Model::INCLINATION), 45.0));
	QCOMPARE(shading.m_inclination, 45.0);
	// a stored NaN never counts as the typed value
	c.m_inclination = std::numeric_limits<double>::quiet_NaN();
	QVERIFY(model.setData(model.index(0, Model::INCLINATION), 45.0));
	QVERIFY(!model.setData(model.index(0, Model::ORIENTATION), QStringLiteral("east")));

	QVERIFY(model.setData(model.index(0, Model::SHADING_TYPE), 1u));
	QCOMPARE(c.m_shadingTypeId, 1u);
	QVERIFY(!model.setData(model.index(0, Model::SHADING_TYPE), 1u));
	QVERIFY(model.setData(model.index(0, Model::ABSORPTION), 0.3));
	QCOMPARE(c.m_absorptionCoefficient, 0.3);
	QVERIFY(!model.setData(model.index(0, Model::ABSORPTION), 0.3));
	QVERIFY(model.setData(model.index(0, Model::RSE), 0.08));
	QCOMPARE(c.m_rse, 0.08);
	QVERIFY(model.setData(model.index(0, Model::RSI), 0.25));
	QCOMPARE(c.m_rsi, 0.25);
	QVERIFY(!model.setData(model.index(0, Model::RSI), 0.25));
	// edits of existing rows take the edit role only
	QVERIFY(!model.setData(model.index(0, Model::RSI), 0.5, Qt::DisplayRole));
	QCOMPARE(c.m_rsi, 0.25);
}


void ConstructionTableModelTest::chooseAndRemoveConstruction() {
	RZ::RoomConstruction c = component(1001);
	c.m_orientation = 90;
	addComponent(m_room, c);
	Model model(nullptr, &m_room, &m_db);

	// Three cases in turn: the same construction is no change, another construction keeps the
	// remaining values of the component, and removing it is covered below.
	QVERIFY(!model.setData(model.index(0, Model::CONSTRUCTION_TYPE), 1001u));
	QVERIFY(model.setData(model.index(0, Model::CONSTRUCTION_TYPE), 1002u));
	QCOMPARE(m_room.m_constructions[0].m_orientation, 90.0);

	// "No construction" keeps the values but leaves only the construction cell
	QVERIFY(model.setData(model.index(0, Model::CONSTRUCTION_TYPE), 0u));
	QCOMPARE(m_room.m_constructions[0].m_constructionTypeId, 0u);
	QCOMPARE(m_room.m_constructions[0].m_orientation, 90.0);
	QCOMPARE(activeColumns(model, 0), QList<int>{Model::CONSTRUCTION_TYPE});
	// choosing one again starts from the defaults
	QVERIFY(model.setData(model.index(0, Model::CONSTRUCTION_TYPE), 1001u));
	// Going from 0 to a construction replaces the component by a new one, so the orientation of 90
	// and the window type are gone. Only the id is kept in line with the row.
	QCOMPARE(m_room.m_constructions[0].m_orientation, RZ::RoomConstruction().m_orientation);
	QCOMPARE(m_room.m_constructions[0].m_windowTypeId, 0u);
	QCOMPARE(m_room.m_constructions[0].m_id, 0u);
}


// The cell takes either a temperature or the name of a file. The steps build on each other: the
// temperature and the file left by one step are the values that the next step must keep or
// replace.
void ConstructionTableModelTest::oppositeSideValue() {
	QTemporaryDir dir;
	QVERIFY(dir.isValid());
	QFile next(dir.filePath(QStringLiteral("neighbour.tsv")));
	QVERIFY(next.open(QIODevice::WriteOnly));
	next.close();
	// A folder with a valid path, used below to show that existing is not enough.
	QDir(dir.path()).mkdir(QStringLiteral("folder"));

	RZ::RoomConstruction c = component(1001, RZ::RoomConstruction::RCT_FixedTemperature);
	c.m_oppositeTemperatureFile = ZUL::Path("old.tsv");
	addComponent(m_room, c);
	Model model(nullptr, &m_room, &m_db);
	const QModelIndex cell = model.index(0, Model::OPPOSITE_SIDE);
	RZ::RoomConstruction& stored = m_room.m_constructions[0];
	// Catches the message boxes of the refused names. It has to exist before the first of them,
	// since a real box would wait for a click and stop the test.
	GuiTest::MessageBoxRecorder boxes;

	// a number is a temperature in C and replaces a file
	QVERIFY(model.setData(cell, QStringLiteral("21.5")));
	// 21.5 + 273.15 = 294.65 K. The file is cleared in the same step, because a remaining file
	// would still be the one shown in the cell.
	QCOMPARE(stored.m_oppositeTemperature, 294.65);
	QVERIFY(!stored.m_oppositeTemperatureFile.isValid());
	QVERIFY(!model.setData(cell, QStringLiteral("21.5")));
	{
		QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
		QVERIFY(model.setData(cell, QStringLiteral("19,5")));
		QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
		QCOMPARE(stored.m_oppositeTemperature, 292.65);
	}

	// an empty text (a cancelled file dialog) changes nothing
	stored.m_oppositeTemperatureFile = ZUL::Path("old.tsv");
	// Empty text and blanks are refused without a message, since nothing was entered that could be
	// wrong.
	QVERIFY(!model.setData(cell, QString()));
	QVERIFY(!model.setData(cell, QStringLiteral("  ")));
	QCOMPARE(QString::fromStdString(stored.m_oppositeTemperatureFile.str()), QStringLiteral("old.tsv"));
	QCOMPARE(boxes.count(), 0);

	// an absolute name must be an existing file; a folder is none
	const QString missing = dir.filePath(QStringLiteral("missing.tsv"));
	// The text is no number, so it is taken as a file name. The message names both possible
	// causes, as a mistyped number ends up here too.
	QVERIFY(!model.setData(cell, missing));
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_title, QStringLiteral("Invalid input"));
	QCOMPARE(boxes.last().m_icon, QMessageBox::Critical);
	QCOMPARE(boxes.last().m_text, QStringLiteral("The file path '%1' to climate data file is invalid (or the number you "
		"have entered has invalid format).").arg(missing));
	QVERIFY(!model.setData(cell, dir.filePath(QStringLiteral("folder"))));
	QCOMPARE(boxes.count(), 2);
	// A refused name leaves the old file and the old temperature as they were.
	QCOMPARE(QString::fromStdString(stored.m_oppositeTemperatureFile.str()), QStringLiteral("old.tsv"));
	QCOMPARE(stored.m_oppositeTemperature, 292.65);

	const QString absolute = dir.filePath(QStringLiteral("neighbour.tsv"));
	QVERIFY(model.setData(cell, absolute));
	QCOMPARE(QString::fromStdString(stored.m_oppositeTemperatureFile.str()), absolute);
	// Choosing a file keeps the temperature in the component, here still the 19.5 degrees entered
	// before. The other way round, a temperature clears the file.
	QCOMPARE(stored.m_oppositeTemperature, 292.65);

	// a relative name is looked for beside the project file and stored as typed
	m_room.m_projectFile = dir.filePath(QStringLiteral("project.rmxml"));
	QVERIFY(model.setData(cell, QStringLiteral("neighbour.tsv")));
	QCOMPARE(QString::fromStdString(stored.m_oppositeTemperatureFile.str()), QStringLiteral("neighbour.tsv"));
	// The entry is relative, but the message shows the full path that was tried, so the user can
	// see in which folder the file was looked for.
	QVERIFY(!model.setData(cell, QStringLiteral("other.tsv")));
	QCOMPARE(boxes.last().m_text, QStringLiteral("The file path '%1' to climate data file is invalid (or the number you "
		"have entered has invalid format).").arg(dir.filePath(QStringLiteral("other.tsv"))));

	// without a project file a relative name is taken from the working directory
	m_room.m_projectFile.clear();
	// The same name that was found beside the project file is refused now, as the working
	// directory of the test does not hold it.
	QVERIFY(!model.setData(cell, QStringLiteral("neighbour.tsv")));
	const QString workingDir = QDir::currentPath();
	QVERIFY(QDir::setCurrent(dir.path()));
	// The stored name is already "neighbour.tsv", since the refused entries did not touch it.
	// Entering it again still returns true, unlike a repeated temperature.
	QVERIFY(model.setData(cell, QStringLiteral("neighbour.tsv")));
	// The working directory belongs to the whole process. It is set back so that later tests find
	// their files and the temporary folder can be removed.
	QVERIFY(QDir::setCurrent(workingDir));
}

// The class with Q_OBJECT is defined in this cpp file and not in a header, so the output of moc
// has to be included below it; the signals and slots code would otherwise be missing when linking.
GUITEST_MAIN(ConstructionTableModelTest)
#include "ConstructionTableModelTest.moc"
