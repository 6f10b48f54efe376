/*
 * Drives the calculation input page through its real child widgets and checks what ends up in the
 * widgets, in the room and in the loaded climate. A test usually writes its starting state into
 * m_room, lets updateUI() carry it to the page, then edits fields or switches the mode and
 * compares; signal spies count the loads and mode changes on the way. The page works on the
 * fixture's own database, climate and room, which init() resets in place before each test. The
 * climate folders are created once and shared, so a test that adds files to them has to remove
 * them again.
 */
#include <cmath>
#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>

#include "GuiTest_Main.h"
#include "GuiTest_DesktopLook.h"
#include "ClimateTestDatabases.h"
#include "InputTestSupport.h"

#include "Ornex_Directories.h"
#include "Ornex_LanguageHandler.h"
#include "Ornex_ValidatingLineEdit.h"
#include "RZ_Climate.h"
#include "RZ_Database.h"
#include "RZ_Room.h"
#include "RZ_RoomConstruction.h"

#include "CalculationInputWidget.h"
#include "ClimateDatabases.h"
#include "ConstructionTableModel.h"
#include "SummerClimateRegion.h"

using InputTest::type;

using InputTest::REGION_A;
using InputTest::REGION_B;
using InputTest::REGION_C;
using InputTest::writeClimateVariant;


/*! The page on a standard climate database with the three region files and a user climate database
	with further DIN 4108-2 files (a city of another spelling, one that sorts before the regions)
	and a custom climate; both in temporary folders.
*/
class CalculationInputWidgetTest : public QObject {
	Q_OBJECT
private slots:
	// Qt Test runs initTestCase() once before the tests, and init() and cleanup() around every
	// test function and every data row.
	void initTestCase();
	void init();
	void cleanup();

	void formAndValidators();
	void regionRulesAgreeOnStandardDatabase();
	void assessmentModeListsRegionFiles();
	void regionByCityTextIsExact();
	void modeSwitchesKeepAndSetRegion();
	void refillKeepsSelectedPath();
	void geometryAndStorageEdits();
	void updateUILoadsRoomClimateOnce();
	void missingStoredClimate();
	void emptyClimateList();
	void unloadableClimateChangesNothing();
	void infoHtml();
	void managedClimateSelection();
	void initialResizeAndAdvancedFields();
	void pageFitsTheInputArea_data();
	void pageFitsTheInputArea();
	void screenshots();

private:
	// Looks in the current m_page by object name and gives null if name or type does not match. A
	// pointer taken from it is dead once a test has replaced the page, so fetch it anew
	// afterwards.
	template <class T> T* child(const char* name) const { return m_page->findChild<T*>(QLatin1String(name)); }
	Ornex::ValidatingLineEdit* lineEdit(const char* name) const { return child<Ornex::ValidatingLineEdit>(name); }
	QComboBox* locations() const { return child<QComboBox>("comboBoxLocation"); }
	QStringList listedPaths() const;
	/*! Selects the item of the mode in the mode combo box, as the user does. */
	void selectMode(int mode) const;

	// Has to stay in front of the three references below: members are initialised in the order of
	// declaration, and the references bind to parts of this object.
	InputTest::ClimateTestDatabases	m_databases;
	const QString&		m_standardDir = m_databases.m_standardDir;
	const QString&		m_userDir = m_databases.m_userDir;
	RZ::Database&		m_db = m_databases.m_db;
	RZ::Climate			m_climate;
	RZ::Room			m_room;
	// Owned by the fixture, as it is created without a parent. It is given the addresses of m_db,
	// m_climate and m_room, so tests change those objects in place instead of exchanging them.
	CalculationInputWidget*	m_page = nullptr;
};


// Adds four files to the three region files. That gives the 7 entries expected in the full list
// and the 6 expected in the assessment mode, which leaves out the one under Custom. Another file
// here shifts these counts and the expected order.
void CalculationInputWidgetTest::initTestCase() {
	QVERIFY(m_databases.setUp(QStringLiteral("user")));
	writeClimateVariant(m_userDir + QStringLiteral("/DIN4108_2/Aachen_DIN.mvb"), "Aachen");
	// Has the same city text as REGION_B, so that its third argument decides the order: the
	// expected list has this file directly in front of REGION_B.
	writeClimateVariant(m_userDir + QStringLiteral("/DIN4108_2/Brandenburg_B.mvb"), "Region B", "Brandenburg");
	// Differs from the region's city text just in case. It checks two things: the city rule must
	// not accept it, and it is sorted behind all entries that start with a capital letter.
	writeClimateVariant(m_userDir + QStringLiteral("/DIN4108_2/lower_case.mvb"), "region b");
	writeClimateVariant(m_userDir + QStringLiteral("/Custom/Zwickau.mvb"), "Zwickau");
}


// Every test starts with REGION_B stored in the room but not loaded yet; the load happens in the
// first updateUI().
void CalculationInputWidgetTest::init() {
	m_room = RZ::Room();
	m_room.m_climateDataFilePath = REGION_B;
	// Must come before the page is built, because the constructor puts the list of climate files
	// into m_climate and a later reset would lose it.
	m_climate = RZ::Climate();
	m_page = new CalculationInputWidget(nullptr, &m_db, &m_climate, &m_room);
}


void CalculationInputWidgetTest::cleanup() {
	// The page goes first, while the climate and the room it points to still exist. Tests that
	// build a page of their own store it in m_page too, so this delete covers them.
	delete m_page;
	m_page = nullptr;
}


// Gives the item data, not the visible texts, in the order of the combo box, so a comparison
// checks content and sorting at once.
QStringList CalculationInputWidgetTest::listedPaths() const {
	QStringList paths;
	for (int i = 0; i < locations()->count(); ++i)
		paths << locations()->itemData(i).toString();
	return paths;
}


void CalculationInputWidgetTest::selectMode(int mode) const {
	QComboBox* modes = child<QComboBox>("comboBoxCalculationMode");
	// The page reacts to the index change signal. Choosing the mode that is already current sends
	// none, so tests that need the handler again for the same mode call calculationModeChanged()
	// directly.
	modes->setCurrentIndex(modes->findData(mode));
}


// Checks the page as the constructor leaves it, without updateUI(): texts, limits of the input
// fields and the still empty location list.
void CalculationInputWidgetTest::formAndValidators() {
	QCOMPARE(child<QGroupBox>("groupBoxGeometryInput")->title(), QStringLiteral("Room Dimensions and Thermal Storage Properties"));
	QCOMPARE(child<QLabel>("labelAlbedo")->text(), QStringLiteral("Albedo  [0..1]:"));
	QComboBox* modes = child<QComboBox>("comboBoxCalculationMode");
	QCOMPARE(modes->count(), 3);
	// Index and mode value are the same for the three modes, which is why other tests can pass
	// index 1 to calculationModeChanged() and mean the assessment mode.
	for (int i = 0; i < 3; ++i)
		QCOMPARE(modes->itemData(i).toInt(), i);
	QCOMPARE(modes->itemText(2), QStringLiteral("DIN 4108-2 settings with custom climate"));
	QVERIFY(lineEdit("lineEditVolume")->isReadOnly());
	QCOMPARE(child<QTextBrowser>("textBrowserClimateDataInfo")->maximumHeight(), 80);

	struct Range { const char* m_field; double m_min; double m_max; const char* m_text; };
	// Limits are in the unit of the field, which may differ from the one in the message: 1e-6 m is
	// the 0.001 mm of the height text, and a capacity of 1000000 J/kgK is the 1000 kJ/kgK of its
	// text.
	const Range ranges[] = {
		{"lineEditHeight", 1e-6, 1000, "Height must be a valid size in [m] (between 0.001 mm and 1000 m)."},
		{"lineEditArea", 1e-6, 1e30, "Area must be a valid size in [m<sup>2</sup>] (higher than 0.001 mm<sup>2</sup>)."},
		{"lineEditExtraMass", 0, 1000000, "Thermal storage mass must be a value between 0 and 1000000 kg (1000 tons)."},
		{"lineEditCapacity", 0, 1000000, "Thermal storage capacity must be a value between 0 and 1000 kJ/kgK."},
		{"lineEditAlbedo", 0, 1, "Albedo must be a number between 0 and 1 (0 and 100 %%)."}
	};
	for (const Range& r : ranges) {
		Ornex::ValidatingLineEdit* edit = lineEdit(r.m_field);
		QCOMPARE(edit->minimum(), r.m_min);
		QCOMPARE(edit->maximum(), r.m_max);
		QCOMPARE(edit->errorText(), QString::fromUtf8(r.m_text));
		// Both ends belong to the range, so an albedo of exactly 0 or exactly 1 is valid.
		QVERIFY(edit->isInRange(r.m_min) && edit->isInRange(r.m_max));
	}
	// the constructor reads both databases but loads nothing
	QCOMPARE(m_climate.climateDataFilePaths().size(), 7);
	QVERIFY(m_climate.currentClimateDataPath().isEmpty());
	QCOMPARE(locations()->count(), 0);
}


// Tests the two free functions that derive the region, one from the city text and one from the
// file path, without going through the page. For the three region files both have to give the same
// number.
void CalculationInputWidgetTest::regionRulesAgreeOnStandardDatabase() {
	// The position in this array is the expected region: 0 for A, 1 for B, 2 for C.
	const QString files[] = {REGION_A, REGION_B, REGION_C};
	for (int region = 0; region < 3; ++region) {
		QVERIFY(m_climate.loadClimateData(files[region]));
		RZ::DIN4108_2Assessment byCity;
		byCity.m_calculationMode = RZ::DIN4108_2Assessment::CM_DIN4108_2Assessment;
		// Starts from a value that none of the files stands for, so a rule that leaves the field
		// alone is noticed. The copy for the other rule is taken before either has run.
		byCity.m_summerClimateRegion = -1;
		RZ::DIN4108_2Assessment byPath = byCity;
		applySummerClimateRegionByCity(byCity, m_climate.m_location.m_city);
		applySummerClimateRegionByPath(byPath, m_climate.currentClimateDataPath());
		QCOMPARE(byCity.m_summerClimateRegion, region);
		QCOMPARE(byPath.m_summerClimateRegion, region);
		// The letter is counted up from 'A': region 2 gives "Region_C".
		QCOMPARE(summerClimateRegionPathMarker(region), QStringLiteral("Region_") + QChar('A' + region));
	}
	// Numbers outside 0 to 2 have no marker. Both 3 and -1 do occur as region values in a room, so
	// the function has to cope with them.
	QVERIFY(summerClimateRegionPathMarker(3).isEmpty());
	QVERIFY(summerClimateRegionPathMarker(-1).isEmpty());

	// outside the region files, and in the other modes
	RZ::DIN4108_2Assessment din;
	din.m_calculationMode = RZ::DIN4108_2Assessment::CM_DIN4108_2Assessment;
	applySummerClimateRegionByPath(din, QStringLiteral("Custom/Zwickau.mvb"));
	QCOMPARE(din.m_summerClimateRegion, 3);
	// Both markers occur in this path, C in front of A. The result 2 shows that the order of the
	// rules decides, not the position in the text.
	applySummerClimateRegionByPath(din, QStringLiteral("Region_C/Region_A.mvb"));
	QCOMPARE(din.m_summerClimateRegion, 2); // the last of the three rules wins
	// The two rules fall back differently in the assessment mode: an unknown city gives 0, while a
	// path without a marker gave 3 above.
	applySummerClimateRegionByCity(din, "Zwickau");
	QCOMPARE(din.m_summerClimateRegion, 0);
	// In the user defined mode both functions leave the region alone. It is 0 from the step
	// before, so a rule that did run would show up as 1.
	din.m_calculationMode = RZ::DIN4108_2Assessment::CM_UserDefined;
	applySummerClimateRegionByPath(din, REGION_B);
	applySummerClimateRegionByCity(din, "Region B");
	QCOMPARE(din.m_summerClimateRegion, 0);
	// With a custom climate the region becomes 3 whatever the city or the path says, even for a
	// genuine region file.
	din.m_calculationMode = RZ::DIN4108_2Assessment::CM_DIN4108_2CustomClimate;
	applySummerClimateRegionByCity(din, "Region B");
	QCOMPARE(din.m_summerClimateRegion, 3);
	// The value is 3 already at this point; it is moved to 1 so that the next check can tell
	// whether the path rule wrote anything.
	din.m_summerClimateRegion = 1;
	applySummerClimateRegionByPath(din, REGION_B);
	QCOMPARE(din.m_summerClimateRegion, 3);
}


// The mode is stored in the room first and reaches the page through updateUI(), as with a loaded
// project. The test then covers how a region number is turned into a list entry.
void CalculationInputWidgetTest::assessmentModeListsRegionFiles() {
	m_room.m_din4108_2Assessment.m_calculationMode = RZ::DIN4108_2Assessment::CM_DIN4108_2Assessment;
	m_room.m_din4108_2Assessment.m_summerClimateRegion = RZ::DIN4108_2Assessment::SCR_B;
	QSignalSpy modeSpy(m_page, &CalculationInputWidget::calculationMode4108Standard);
	m_page->updateUI();

	// only the DIN 4108-2 files, sorted by description: a user's file that sorts first does not
	// shift the regions
	QCOMPARE(listedPaths(), QStringList({"DIN4108_2/Aachen_DIN.mvb", REGION_A, "DIN4108_2/Brandenburg_B.mvb", REGION_B,
										 REGION_C, "DIN4108_2/lower_case.mvb"}));
	QCOMPARE(locations()->itemText(0), QStringLiteral("Aachen, Germany"));
	// Region number and list index are different things: region 1 is found at index 3 here, behind
	// Aachen, region A and the Brandenburg file. Using the region as an index would select region
	// A.
	QCOMPARE(locations()->currentData().toString(), REGION_B);
	QCOMPARE(m_climate.currentClimateDataPath(), REGION_B);
	QCOMPARE(m_room.m_din4108_2Assessment.m_summerClimateRegion, 1);
	QVERIFY(m_room.m_din4108_2Assessment.m_active);
	QToolButton* manage = child<QToolButton>("toolButtonManageClimate");
	QVERIFY(!manage->isEnabled());
	QVERIFY(manage->toolTip().startsWith(QStringLiteral("Climate data management is not available")));
	QCOMPARE(child<QGroupBox>("groupBox")->toolTip(), manage->toolTip());
	// One refill of the page announces the mode once, although it sets many fields.
	QCOMPARE(modeSpy.count(), 1);
	QCOMPARE(modeSpy.last().at(0).toBool(), true);

	// region 3 (left from the custom climate mode) or -1: the first entry
	for (int region : {3, -1}) {
		m_room.m_din4108_2Assessment.m_summerClimateRegion = region;
		// Called directly, since the combo box is already at this mode and would not signal. The
		// region has to be set anew for each pass, because loading the selected entry writes it
		// again.
		m_page->calculationModeChanged(1);
		QCOMPARE(locations()->currentIndex(), 0);
		QCOMPARE(m_climate.currentClimateDataPath(), QStringLiteral("DIN4108_2/Aachen_DIN.mvb"));
	}
	// a room with region C selects the region file, wherever it is sorted
	m_room.m_din4108_2Assessment.m_summerClimateRegion = RZ::DIN4108_2Assessment::SCR_C;
	m_page->calculationModeChanged(1);
	QCOMPARE(locations()->currentData().toString(), REGION_C);
	QCOMPARE(m_room.m_din4108_2Assessment.m_summerClimateRegion, 2);
}


// The city is compared letter by letter: "region b" and "Region B " both miss region B and end at
// 0. The test starts from region 1, so that this fallback is visible.
void CalculationInputWidgetTest::regionByCityTextIsExact() {
	m_room.m_din4108_2Assessment.m_calculationMode = RZ::DIN4108_2Assessment::CM_DIN4108_2Assessment;
	m_page->updateUI();
	QCOMPARE(m_room.m_din4108_2Assessment.m_summerClimateRegion, 1);
	const QString lowerCase = QStringLiteral("DIN4108_2/lower_case.mvb");
	// Setting the index has the effect of a user's choice: the page loads the entry and then
	// derives the region from the city that was loaded.
	locations()->setCurrentIndex(locations()->findData(lowerCase));
	QCOMPARE(m_climate.currentClimateDataPath(), lowerCase);
	QCOMPARE(m_room.m_din4108_2Assessment.m_summerClimateRegion, 0);
	// the climate file format trims its texts: a trailing blank is tested on the rule itself
	RZ::DIN4108_2Assessment& din = m_room.m_din4108_2Assessment;
	// The load above has left 0 here, which is also the expected result, so the field is set to 1
	// again first.
	din.m_summerClimateRegion = 1;
	applySummerClimateRegionByCity(din, "Region B ");
	QCOMPARE(din.m_summerClimateRegion, 0);
}


// Walks from user defined to custom climate, back to user defined and on to the assessment mode.
// The region is checked after each step, as what one mode leaves behind is the starting value of
// the next.
void CalculationInputWidgetTest::modeSwitchesKeepAndSetRegion() {
	m_page->updateUI();
	// The spies are created after the first updateUI(), so its load and its mode signal are not
	// counted below.
	QSignalSpy modeSpy(m_page, &CalculationInputWidget::calculationMode4108Standard);
	QSignalSpy loadSpy(m_page, &CalculationInputWidget::loadsChanged);
	RZ::DIN4108_2Assessment& din = m_room.m_din4108_2Assessment;
	QToolButton* manage = child<QToolButton>("toolButtonManageClimate");

	selectMode(RZ::DIN4108_2Assessment::CM_DIN4108_2CustomClimate);
	QCOMPARE(din.m_calculationMode, 2);
	QVERIFY(din.m_active);
	QCOMPARE(din.m_summerClimateRegion, 3);
	QVERIFY(manage->isEnabled());
	QVERIFY(manage->toolTip().contains(QStringLiteral("is not a normative assessment")));
	// The custom climate mode offers the files of all folders, the four added ones included.
	QCOMPARE(locations()->count(), 7);
	QCOMPARE(modeSpy.count(), 1);
	QCOMPARE(modeSpy.last().at(0).toBool(), true);
	QCOMPARE(loadSpy.count(), 1);

	selectMode(RZ::DIN4108_2Assessment::CM_UserDefined);
	QCOMPARE(din.m_calculationMode, 0);
	QVERIFY(!din.m_active);
	// The user defined mode does not touch the region, so the 3 of the custom climate mode is
	// still there. The assessment mode below has to cope with it.
	QCOMPARE(din.m_summerClimateRegion, 3);
	QCOMPARE(manage->toolTip(), QStringLiteral("Open climate data management."));
	QVERIFY(child<QGroupBox>("groupBox")->toolTip().isEmpty());
	QCOMPARE(modeSpy.last().at(0).toBool(), false);

	selectMode(RZ::DIN4108_2Assessment::CM_DIN4108_2Assessment);
	QCOMPARE(din.m_summerClimateRegion, 0); // region 3 selects the first entry: Aachen
	QCOMPARE(locations()->count(), 6);
	// Each of the three switches refills the list and loads the selected entry, which makes one
	// signal per switch.
	QCOMPARE(loadSpy.count(), 3);

	// an item with other data is ignored
	QComboBox* modes = child<QComboBox>("comboBoxCalculationMode");
	// Gets index 3 and carries a value that is none of the modes. The handler takes an index, so
	// the next call reaches exactly this item; -1 is the index of a combo box without a selection.
	modes->addItem(QStringLiteral("bogus"), 7);
	m_page->calculationModeChanged(3);
	m_page->calculationModeChanged(-1);
	QCOMPARE(din.m_calculationMode, 1);
	QCOMPARE(loadSpy.count(), 3);
}


// Switching the mode fills the location list anew. The selection has to be found again by its
// path, as an index from the old list may mean another file in the new one.
void CalculationInputWidgetTest::refillKeepsSelectedPath() {
	m_room.m_climateDataFilePath = QStringLiteral("Custom/Zwickau.mvb");
	m_page->updateUI();
	QCOMPARE(locations()->currentData().toString(), QStringLiteral("Custom/Zwickau.mvb"));
	selectMode(RZ::DIN4108_2Assessment::CM_DIN4108_2CustomClimate);
	QCOMPARE(locations()->currentData().toString(), QStringLiteral("Custom/Zwickau.mvb"));
	QCOMPARE(m_climate.currentClimateDataPath(), QStringLiteral("Custom/Zwickau.mvb"));
	QCOMPARE(locations()->currentText(), QStringLiteral("Zwickau, Germany"));
}


// An edit has to reach the room at full precision, while the fields show rounded text. The test
// therefore compares the stored value and the shown text separately.
void CalculationInputWidgetTest::geometryAndStorageEdits() {
	m_room.m_floorArea = 20.5;
	m_room.m_roomHeight = 2.7;
	m_room.m_additionalMass = 1234.56;
	m_page->updateUI();
	QCOMPARE(lineEdit("lineEditArea")->text(), QStringLiteral("20.5"));
	// The volume is area times height, 20.5 * 2.7 = 55.35. Written by updateUI() it has no padding
	// zeros, unlike after an edit, so the text tells which of the two wrote it last.
	QCOMPARE(lineEdit("lineEditVolume")->text(), QStringLiteral("55.35"));
	// Shown with one decimal and a group separator, so 1234.56 appears as 1,234.6. The room still
	// holds 1234.56.
	QCOMPARE(lineEdit("lineEditExtraMass")->text(), QStringLiteral("1,234.6"));
	QCOMPARE(lineEdit("lineEditCapacity")->text(), QStringLiteral("1,000.0"));
	QCOMPARE(lineEdit("lineEditAlbedo")->text(), QStringLiteral("0.2"));

	// the same area again: nothing changes, the volume text stays
	type(lineEdit("lineEditArea"), QStringLiteral("20.5"));
	QCOMPARE(m_room.m_floorArea, 20.5);
	// A recalculation would have written 55.350, so the shorter text proves that entering the same
	// area was taken as no change.
	QCOMPARE(lineEdit("lineEditVolume")->text(), QStringLiteral("55.35"));
	// a new height rewrites the volume with three decimals
	type(lineEdit("lineEditHeight"), QStringLiteral("3"));
	QCOMPARE(m_room.m_roomHeight, 3.0);
	// 20.5 * 3 = 61.5, filled up to three decimals.
	QCOMPARE(lineEdit("lineEditVolume")->text(), QStringLiteral("61.500"));
	// a stored NaN is replaced by the same text
	m_room.m_floorArea = std::numeric_limits<double>::quiet_NaN();
	// Ordered comparisons with NaN are false, so a check for a difference above some tolerance
	// would take the new value for unchanged. The area has to be stored all the same.
	type(lineEdit("lineEditArea"), QStringLiteral("20.5"));
	QCOMPARE(m_room.m_floorArea, 20.5);
	// out of range: refused, the room keeps its value
	type(lineEdit("lineEditHeight"), QStringLiteral("1001"));
	QCOMPARE(m_room.m_roomHeight, 3.0);
	QVERIFY(lineEdit("lineEditHeight")->isMarked());

	// storage values: one decimal; a field left as shown keeps the stored decimals
	type(lineEdit("lineEditExtraMass"), QStringLiteral("1,234.6"));
	// If the shown text were parsed and stored, the room would now hold 1234.6 and would lose a
	// digit merely because the user passed through the field.
	QCOMPARE(m_room.m_additionalMass, 1234.56);
	type(lineEdit("lineEditExtraMass"), QStringLiteral("500"));
	QCOMPARE(m_room.m_additionalMass, 500.0);
	QCOMPARE(lineEdit("lineEditExtraMass")->text(), QStringLiteral("500.0"));
	type(lineEdit("lineEditCapacity"), QStringLiteral("840.25"));
	// The room gets 840.25 as typed; rounding to 840.3 concerns the display alone.
	QCOMPARE(m_room.m_additionalMassHeatCapacity, 840.25);
	QCOMPARE(lineEdit("lineEditCapacity")->text(), QStringLiteral("840.3"));
	// Lies below the lower limit of 0, so the capacity entered before stays in the room.
	type(lineEdit("lineEditCapacity"), QStringLiteral("-1"));
	QCOMPARE(m_room.m_additionalMassHeatCapacity, 840.25);

	// albedo: both ends accepted, 1.01 refused
	type(lineEdit("lineEditAlbedo"), QStringLiteral("0"));
	QCOMPARE(m_room.m_albedo, 0.0);
	type(lineEdit("lineEditAlbedo"), QStringLiteral("1"));
	QCOMPARE(m_room.m_albedo, 1.0);
	type(lineEdit("lineEditAlbedo"), QStringLiteral("1.01"));
	QCOMPARE(m_room.m_albedo, 1.0);
	QVERIFY(lineEdit("lineEditAlbedo")->isMarked());
	// A refused field carries its error text as tool tip, so the user can see the allowed range
	// there.
	QCOMPARE(lineEdit("lineEditAlbedo")->toolTip(), QStringLiteral("Albedo must be a number between 0 and 1 (0 and 100 %%)."));
	type(lineEdit("lineEditAlbedo"), QStringLiteral("0.250"));
	QCOMPARE(m_room.m_albedo, 0.25);
	// The text is written again from the value, which drops the trailing zero of 0.250.
	QCOMPARE(lineEdit("lineEditAlbedo")->text(), QStringLiteral("0.25"));

	child<QCheckBox>("checkBoxUsePerezModel")->setChecked(true);
	QVERIFY(m_room.m_usePerezModel);
}


// Filling the page must not act like a series of user choices: one updateUI() gives one load and
// one mode signal, without a message box. The room differs from its defaults, so fields that are
// not filled are noticed.
void CalculationInputWidgetTest::updateUILoadsRoomClimateOnce() {
	m_room.m_climateDataFilePath = QStringLiteral("Custom/Zwickau.mvb");
	m_room.m_usePerezModel = true;
	m_room.m_albedo = 0.35;
	m_room.m_din4108_2Assessment.m_summerClimateRegion = 2;
	QSignalSpy loadSpy(m_page, &CalculationInputWidget::loadsChanged);
	QSignalSpy modeSpy(m_page, &CalculationInputWidget::calculationMode4108Standard);
	// the main window answers each load by storing the loaded path in the room
	connect(m_page, &CalculationInputWidget::loadsChanged, this,
			[this]() { m_room.m_climateDataFilePath = m_climate.currentClimateDataPath(); });
	// Has to exist before updateUI(), since it takes the place of the user for message boxes; a
	// real box would wait for a click.
	GuiTest::MessageBoxRecorder boxes;
	m_page->updateUI();
	QCOMPARE(boxes.count(), 0);
	QCOMPARE(loadSpy.count(), 1);
	QCOMPARE(modeSpy.count(), 1);
	QCOMPARE(modeSpy.last().at(0).toBool(), false);
	QCOMPARE(m_climate.currentClimateDataPath(), QStringLiteral("Custom/Zwickau.mvb"));
	QCOMPARE(m_room.m_climateDataFilePath, QStringLiteral("Custom/Zwickau.mvb"));
	QCOMPARE(locations()->currentData().toString(), QStringLiteral("Custom/Zwickau.mvb"));
	// The Zwickau file matches no region, so this 2 would have changed if one of the region rules
	// had been applied.
	QCOMPARE(m_room.m_din4108_2Assessment.m_summerClimateRegion, 2); // user defined: kept
	QVERIFY(!m_room.m_din4108_2Assessment.m_active);
	QVERIFY(child<QCheckBox>("checkBoxUsePerezModel")->isChecked());
	QCOMPARE(lineEdit("lineEditAlbedo")->text(), QStringLiteral("0.35"));
	QVERIFY(child<QTextBrowser>("textBrowserClimateDataInfo")->toPlainText().contains(QStringLiteral("Zwickau")));

	// a refill after the room was replaced resets the component table
	QSignalSpy resetSpy(m_page->constructionTableModel(), &QAbstractItemModel::modelReset);
	m_room.setTestData();
	m_page->updateUI();
	// One reset for one refill, and the type text of the first row shows that the table reads the
	// new room's components.
	QCOMPARE(resetSpy.count(), 1);
	QVERIFY(!m_page->constructionTableModel()->index(0, ConstructionTableModel::CONSTRUCTION_TYPE).data().toString().isEmpty());
}


// A stored path that is not in the list is reported, and the page then falls back to the first
// entry. An empty path takes the same fallback without the report, as nothing has been lost.
void CalculationInputWidgetTest::missingStoredClimate() {
	m_room.m_climateDataFilePath = QStringLiteral("Gone/Nowhere.mvb");
	GuiTest::MessageBoxRecorder boxes;
	m_page->updateUI();
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_icon, QMessageBox::Critical);
	QCOMPARE(boxes.last().m_title, QStringLiteral("Missing climate data"));
	QCOMPARE(boxes.last().m_text, QStringLiteral("The climate data for location/file 'Gone/Nowhere.mvb' cannot be found."));
	// The page is the parent of the box. The cast gives both sides of the comparison the same
	// pointer type.
	QCOMPARE(boxes.last().m_parent, static_cast<QWidget*>(m_page));
	QCOMPARE(locations()->currentIndex(), 0);
	QCOMPARE(m_climate.currentClimateDataPath(), locations()->itemData(0).toString());

	// a new room without a climate takes the first entry without a message
	boxes.clear();
	m_room.m_climateDataFilePath.clear();
	m_page->updateUI();
	QCOMPARE(boxes.count(), 0);
	QCOMPARE(m_climate.currentClimateDataPath(), locations()->itemData(0).toString());
}


void CalculationInputWidgetTest::emptyClimateList() {
	QTemporaryDir empty;
	// Two folders that do not exist, so the list stays empty. They have to be set before the page
	// is built, because its constructor reads the databases.
	ClimateDatabases::setDirectories(empty.path() + "/none", empty.path() + "/neither");
	delete m_page;
	m_page = new CalculationInputWidget(nullptr, &m_db, &m_climate, &m_room);
	// Set back at once: the new page has already read its empty list, and the tests that follow
	// need the real folders even if a check below ends this one early.
	ClimateDatabases::setDirectories(m_standardDir, m_userDir);
	QSignalSpy loadSpy(m_page, &CalculationInputWidget::loadsChanged);
	GuiTest::MessageBoxRecorder boxes;
	m_page->updateUI();
	// The stored path is reported as missing first. The fallback to the first entry then finds no
	// entry, and this load fails with an empty path in its message.
	QCOMPARE(boxes.count(), 2);
	QCOMPARE(boxes.requests().at(0).m_title, QStringLiteral("Missing climate data"));
	QCOMPARE(boxes.requests().at(1).m_title, QStringLiteral("Error loading climatic data"));
	QCOMPARE(boxes.requests().at(1).m_text, QStringLiteral("Could not load climatic data in directory '', see error log '%1' for details!")
			 .arg(Ornex::Directories::globalLogFile()));
	QCOMPARE(loadSpy.count(), 0);
	// The stored path survives the failure, so the room does not lose its climate when the
	// databases cannot be read.
	QCOMPARE(m_room.m_climateDataFilePath, REGION_B);
}


// Both files are intact while the page reads its list and become unusable afterwards, so they can
// be chosen but not loaded. A failed load has to leave climate, room and selection as they were.
void CalculationInputWidgetTest::unloadableClimateChangesNothing() {
	// a file damaged after the list was read, and one removed
	const QString damaged = m_userDir + QStringLiteral("/Custom/Damaged.mvb");
	const QString removed = m_userDir + QStringLiteral("/Custom/Removed.mvb");
	writeClimateVariant(damaged, "Damaged");
	writeClimateVariant(removed, "Removed");
	delete m_page;
	m_page = new CalculationInputWidget(nullptr, &m_db, &m_climate, &m_room);
	m_page->updateUI();
	{
		// The inner block closes the file before the page tries to read it. Half of the content is
		// cut off, so the file still exists under its name.
		QFile file(damaged);
		QVERIFY(file.open(QIODevice::ReadWrite));
		QVERIFY(file.resize(file.size() / 2));
	}
	QVERIFY(QFile::remove(removed));

	// Written straight into the room, past the page. In this mode a successful load would turn the
	// region into 3, so a region that stays 1 shows that no rule was applied after the failure.
	m_room.m_din4108_2Assessment.m_calculationMode = RZ::DIN4108_2Assessment::CM_DIN4108_2CustomClimate;
	m_room.m_din4108_2Assessment.m_summerClimateRegion = 1;
	// Copies of one text and one value of the loaded data. They reveal a failed load that has
	// already overwritten part of the climate, which the path alone would not show.
	const std::string city = m_climate.m_location.m_city;
	const double temperature = m_climate.m_airTemperature[4000];
	QSignalSpy loadSpy(m_page, &CalculationInputWidget::loadsChanged);
	for (const char* path : {"Custom/Damaged.mvb", "Custom/Removed.mvb"}) {
		GuiTest::MessageBoxRecorder boxes;
		const QString entry = QString::fromLatin1(path);
		locations()->setCurrentIndex(locations()->findData(entry));
		QCOMPARE(boxes.count(), 1);
		QCOMPARE(boxes.last().m_title, QStringLiteral("Error loading climatic data"));
		QVERIFY(boxes.last().m_text.startsWith(QStringLiteral("Could not load climatic data in directory '%1'").arg(entry)));
		QCOMPARE(m_climate.currentClimateDataPath(), REGION_B);
		QCOMPARE(m_climate.m_location.m_city, city);
		QCOMPARE(m_climate.m_airTemperature[4000], temperature);
		QCOMPARE(m_room.m_climateDataFilePath, REGION_B);
		QCOMPARE(m_room.m_din4108_2Assessment.m_summerClimateRegion, 1);
		// the list and the info show the climate still in effect, not the entry that failed
		QCOMPARE(locations()->currentData().toString(), REGION_B);
		QVERIFY(child<QTextBrowser>("textBrowserClimateDataInfo")->toPlainText().contains("Region B"));
	}
	// Covers both files, as the spy was created before the loop.
	QCOMPARE(loadSpy.count(), 0);
	// The user database is shared with the other tests, which count its files.
	QFile::remove(damaged);
}


// First feeds the static function a made-up location, which needs no file, then looks at the page
// once. Texts may hold several languages as "de:...|en:..."; the numbers are rounded to two
// decimals, 13.0651 to 13.07.
void CalculationInputWidgetTest::infoHtml() {
	RZ::ClimateLocationData location;
	location.m_city = "de:Teststadt|en:Test City";
	location.m_country = "de:Deutschland";
	location.m_source = "DWD & BBSR";
	location.m_comment = "Mean year, T < 0 C in winter";
	location.m_longitudeDeg = 13.0651;
	location.m_latitudeDeg = -52.3938;
	// The country has no English text, so its raw form "de:Deutschland" is shown instead of
	// nothing. The characters & and < have to be escaped, or the comment would break the markup.
	QCOMPARE(CalculationInputWidget::climateInfoHtml(location, QStringLiteral("en")),
			 QStringLiteral("<html><body><p>City/Country: <b>Test City</b>/<b>de:Deutschland</b>, Source: <b>DWD &amp; BBSR</b><br>"
							"Longitude: <b>13.07 Deg</b>, Latitude: <b>-52.39 Deg</b></p>"
							"<p>Mean year, T &lt; 0 C in winter</p></body></html>"));
	const QString german = CalculationInputWidget::climateInfoHtml(location, QStringLiteral("de"));
	QVERIFY(german.contains(QStringLiteral("<b>Teststadt</b>/<b>Deutschland</b>")));
	// A text without language marks is taken as it is, whatever language is asked for.
	location.m_city = "Potsdam";
	QVERIFY(CalculationInputWidget::climateInfoHtml(location, QStringLiteral("de")).contains(QStringLiteral("<b>Potsdam</b>/")));

	// on the page: the loaded region file
	m_page->updateUI();
	const QString text = child<QTextBrowser>("textBrowserClimateDataInfo")->toPlainText();
	QVERIFY(text.startsWith(QStringLiteral("City/Country: Region B/")));
	QVERIFY(text.contains(QStringLiteral("Latitude: 52.39 Deg")));
}


// The page is handed an absolute file path and has to find the list entry that belongs to it. Each
// refusal shows a box and keeps the climate; the box counts run on through the whole test.
void CalculationInputWidgetTest::managedClimateSelection() {
	m_room.m_climateDataFilePath = QStringLiteral("Custom/Zwickau.mvb");
	m_page->updateUI();
	QSignalSpy loadSpy(m_page, &CalculationInputWidget::loadsChanged);
	GuiTest::MessageBoxRecorder boxes;

	// the station that is shown already: loaded again
	m_page->selectManagedClimate(m_userDir + QStringLiteral("/Custom/../Custom/Zwickau.mvb"));
	// The detour in the path had to be resolved to find the entry. Since that entry is already
	// selected the index does not change, so the load cannot depend on the index signal of the
	// list.
	QCOMPARE(boxes.count(), 0);
	QCOMPARE(loadSpy.count(), 1);

	// a station added to the user database meanwhile is listed and chosen at once; a user file
	// hides the standard file of the same entry
	writeClimateVariant(m_userDir + QStringLiteral("/Custom/Added.mvb"), "Added");
	writeClimateVariant(m_userDir + "/" + REGION_C, "Mannheim (own)");
	// The file did not exist when the page read its list, so the page has to read the databases
	// again before it looks for the entry.
	m_page->selectManagedClimate(m_userDir + QStringLiteral("/Custom/Added.mvb"));
	QCOMPARE(boxes.count(), 0);
	QCOMPARE(locations()->currentData().toString(), QStringLiteral("Custom/Added.mvb"));
	QCOMPARE(m_climate.currentClimateDataPath(), QStringLiteral("Custom/Added.mvb"));
	QCOMPARE(loadSpy.count(), 2);
	m_page->selectManagedClimate(m_userDir + "/" + REGION_C);
	QCOMPARE(boxes.count(), 0);
	QCOMPARE(m_climate.currentClimateDataPath(), REGION_C);
	// Path and entry are the same for the standard and the user file; the city text is what proves
	// that the user's file was loaded.
	QCOMPARE(m_climate.m_location.m_city, std::string("Mannheim (own)"));
	// the standard file of that entry is no longer reachable through the list
	m_page->selectManagedClimate(m_standardDir + "/" + REGION_C);
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_title, QStringLiteral("Climate data"));
	QCOMPARE(boxes.last().m_text, QStringLiteral("The selected climate data could not be found in the climate databases."));

	// a file outside the databases
	m_page->selectManagedClimate(m_databases.m_dir.path() + QStringLiteral("/elsewhere.mvb"));
	QCOMPARE(boxes.count(), 2);
	QCOMPARE(boxes.last().m_text, QStringLiteral("The selected climate data could not be found in the climate databases."));
	QCOMPARE(m_climate.currentClimateDataPath(), REGION_C);

	// a listed file that the assessment mode does not offer
	selectMode(RZ::DIN4108_2Assessment::CM_DIN4108_2Assessment);
	// Taken after the mode switch, because the switch itself may load another entry.
	const QString before = m_climate.currentClimateDataPath();
	m_page->selectManagedClimate(m_userDir + QStringLiteral("/Custom/Added.mvb"));
	QCOMPARE(boxes.count(), 3);
	QCOMPARE(boxes.last().m_text, QStringLiteral("The selected climate data is not available for the current calculation mode."));
	QCOMPARE(m_climate.currentClimateDataPath(), before);
	QCOMPARE(locations()->currentData().toString(), before);

	// Both files are taken away again. The copy of region C would otherwise hide the standard file
	// from the tests that follow.
	QFile::remove(m_userDir + QStringLiteral("/Custom/Added.mvb"));
	QFile::remove(m_userDir + "/" + REGION_C);
}


// The page is shown first, since the column widths depend on the real table width and isVisible()
// is true only if all parent widgets are shown.
void CalculationInputWidgetTest::initialResizeAndAdvancedFields() {
	m_page->resize(1213, 525);
	m_page->show();
	m_page->updateUI();
	m_page->initialResize();
	QTableView* table = child<QTableView>("tableViewConstruction");
	QCOMPARE(table->columnWidth(ConstructionTableModel::ID), 30);
	QCOMPARE(table->columnWidth(ConstructionTableModel::VALIDITY), 22);
	// 150, or what the longest kind text needs in this font
	const QFontMetrics metrics(table->font());
	QVERIFY(table->columnWidth(ConstructionTableModel::KIND) >= 150);
	QVERIFY(table->columnWidth(ConstructionTableModel::KIND)
			> metrics.horizontalAdvance(ConstructionTableModel::kindText(RZ::RoomConstruction::RCT_FixedTemperature)));
	QCOMPARE(table->columnWidth(ConstructionTableModel::ABSORPTION), 70);
	QVERIFY(table->columnWidth(ConstructionTableModel::WINDOW_TYPE) >= 160);
	int total = 0;
	for (int column = 0; column < ConstructionTableModel::NUM_COLUMNS; ++column)
		total += table->columnWidth(column);
	// Together the columns have to fill the table, with at most 2 pixels missing, so that no empty
	// strip is left beside them.
	QVERIFY(total >= table->width() - 2);
	QVERIFY(table->verticalHeader()->isHidden());
	QCOMPARE(table->verticalHeader()->defaultSectionSize(), table->verticalHeader()->fontMetrics().lineSpacing() + 6);

	// isHidden() asks for the widget's own state, so the advanced fields are known to be hidden
	// themselves and not just covered by a hidden parent.
	QVERIFY(lineEdit("lineEditExtraMass")->isHidden());
	QVERIFY(child<QLabel>("labelCapacity")->isHidden());
	QToolButton* toggle = child<QToolButton>("toolButtonToggleAdvancedRoomProperties");
	toggle->click();
	QVERIFY(lineEdit("lineEditExtraMass")->isVisible());
	QVERIFY(child<QLabel>("labelCapacity")->isVisible());
	toggle->click();
	QVERIFY(lineEdit("lineEditCapacity")->isHidden());
}


// Runs the test once per language, as longer labels make the page wider.
void CalculationInputWidgetTest::pageFitsTheInputArea_data() {
	QTest::addColumn<QString>("language");
	QTest::newRow("en") << "en";
	QTest::newRow("de") << "de";
}


void CalculationInputWidgetTest::pageFitsTheInputArea() {
	// the input area of the main window of a first start on a 1600 x 1000 screen, in the desktop's
	// 9 point font: after the first resize, which fixes the width of the room's label column, the
	// page needs no sideways scrolling
	QFETCH(QString, language);
	const int INPUT_AREA_WIDTH = 990;
	Ornex::LanguageHandler::instance().setup("WendoraTest", "CalculationInputWidgetTest", "Wendora");
	// Kept alive until the end of the function. The page of init() was built before it and is
	// replaced, so that the new one takes its texts and sizes from this look.
	const GuiTest::DesktopLook look(language);
	delete m_page;
	m_page = new CalculationInputWidget(nullptr, &m_db, &m_climate, &m_room);
	m_page->resize(INPUT_AREA_WIDTH, 330);
	m_page->show();
	m_page->updateUI();
	QVERIFY(QTest::qWaitForWindowExposed(m_page));
	m_page->initialResize();
	const int width = m_page->minimumSizeHint().width();
	// Saved before the check, so there is a picture to look at when the page turns out too wide.
	GuiTest::saveScreenshot(m_page, QStringLiteral("room_page_input_area_") + language);
	QVERIFY2(width <= INPUT_AREA_WIDTH, qPrintable(QString::number(width)));
}


// Produces pictures for viewing and checks little more than that the window appears. The room
// comes from an example project and replaces the one prepared by init().
void CalculationInputWidgetTest::screenshots() {
	m_room.readFromFile(QStringLiteral(WENDORA_SOURCE_DIR "/examples/Office_South_Potsdam.rmxml"), m_db);
	// the page in a main window of two thirds of a full HD screen
	m_page->resize(1260, 560);
	m_page->show();
	m_page->updateUI();
	m_page->initialResize();
	// Opens the advanced fields for the first picture; the second click closes them again for the
	// other two.
	child<QToolButton>("toolButtonToggleAdvancedRoomProperties")->click();
	QVERIFY(QTest::qWaitForWindowExposed(m_page));
	GuiTest::saveScreenshot(m_page, QStringLiteral("room_page_user_mode"));
	child<QToolButton>("toolButtonToggleAdvancedRoomProperties")->click();
	selectMode(RZ::DIN4108_2Assessment::CM_DIN4108_2Assessment);
	GuiTest::saveScreenshot(m_page, QStringLiteral("room_page_din_mode"));
	selectMode(RZ::DIN4108_2Assessment::CM_DIN4108_2CustomClimate);
	GuiTest::saveScreenshot(m_page, QStringLiteral("room_page_custom_climate_mode"));
}


// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
GUITEST_MAIN(CalculationInputWidgetTest)
#include "CalculationInputWidgetTest.moc"
