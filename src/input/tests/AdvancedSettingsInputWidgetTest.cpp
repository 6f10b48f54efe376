/*
 * Checks the advanced settings page against its two stores: the room, which holds the project
 * values, and QSettings, which holds the program options. Each test builds its own page on the
 * shared m_room, drives the child widgets found by object name, and then compares the room, the
 * stored settings, the widget texts or the recorded signals. init() runs before each test and
 * resets both stores, so the tests do not depend on their order. Values meant for the page's start
 * must be stored before the page is constructed.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>

#include "GuiTest_Main.h"
#include "InputTestSupport.h"

#include "AdvancedSettingsInputWidget.h"
#include "Ornex_ValidatingLineEdit.h"
#include "RZ_Constants.h"
#include "RZ_Room.h"

using InputTest::type;

namespace {

// Reads through a new QSettings object of the same organisation and application name as
// storeSetting(). A key that was never written gives an invalid QVariant, which tells "not stored"
// from a stored false or 0.
QVariant storedSetting(const char* key) {
	const QSettings settings(QString::fromLatin1(RZ::INSTITUTION), QString::fromLatin1(RZ::PROGRAM_VERSION_NAME));
	return settings.value(QLatin1String(key));
}

void storeSetting(const char* key, const QVariant& value) {
	QSettings settings(QString::fromLatin1(RZ::INSTITUTION), QString::fromLatin1(RZ::PROGRAM_VERSION_NAME));
	settings.setValue(QLatin1String(key), value);
}

} // namespace


// The pages get the address of m_room, so the tests change the room in place and the page sees the
// new values at its next updateUI().
class AdvancedSettingsInputWidgetTest : public QObject {
	Q_OBJECT
private slots:
	void init();

	void defaultsWithoutSettings();
	void storedSettings();
	void projectValues();
	void moistureBalanceAndDINMode();
	void optionsWriteSettingsAndSignal();

private:
	// Finds a widget by its object name and type. The result is null when either does not match,
	// and the tests use it unchecked, so a renamed widget must be renamed here too.
	template <class T> static T* child(QWidget* page, const char* name) { return page->findChild<T*>(QLatin1String(name)); }

	RZ::Room m_room;
};


void AdvancedSettingsInputWidgetTest::init() {
	// Drops the options that an earlier test stored; otherwise defaultsWithoutSettings() would
	// depend on the order of the tests.
	QSettings(QString::fromLatin1(RZ::INSTITUTION), QString::fromLatin1(RZ::PROGRAM_VERSION_NAME)).clear();
	m_room = RZ::Room();
}


void AdvancedSettingsInputWidgetTest::defaultsWithoutSettings() {
	AdvancedSettingsInputWidget page(nullptr, &m_room);
	QCOMPARE(page.windowTitle(), QStringLiteral("Advanced Calculation Settings"));
	// with nothing stored every option is off (the plots read the same default)
	QVERIFY(!child<QCheckBox>(&page, "checkBoxHeatLoadsPerFloorArea")->isChecked());
	QVERIFY(!child<QCheckBox>(&page, "checkBoxENPlotWithoutOccupancy")->isChecked());
	QVERIFY(!child<QCheckBox>(&page, "checkBoxConstructionRoomSideAtTop")->isChecked());
	QComboBox* policy = child<QComboBox>(&page, "comboBoxSaveInUserDatabase");
	QCOMPARE(policy->count(), 3);
	QCOMPARE(policy->itemText(0), QStringLiteral("Do nothing"));
	QCOMPARE(policy->itemText(2), QStringLiteral("Save all automatically"));
	QCOMPARE(policy->currentText(), QStringLiteral("Ask user"));
	QCOMPARE(child<QCheckBox>(&page, "checkBoxConstructionRoomSideAtTop")->toolTip(),
			 QStringLiteral("If enabled, construction layers are displayed from the room side to the opposite side."));
	// nothing is written while the page is built
	QVERIFY(!storedSetting("ProjectDatabaseImportPolicy").isValid());
	// Validity is checked rather than the value, because a stored false would also read as false.
	QVERIFY(!storedSetting("OutputHeatLoadsPerFloorArea").isValid());
	QCOMPARE(child<Ornex::ValidatingLineEdit>(&page, "lineEditInitialRH")->errorText(),
			 QStringLiteral("Please enter a relative humidity as percentage (0 .. 100 %%)!"));
}


void AdvancedSettingsInputWidgetTest::storedSettings() {
	// Stored ahead of the constructor, as the page shows these options without a call of
	// updateUI(). The option for the plot without occupancy is left out on purpose of the check
	// below that it stays off.
	storeSetting("OutputHeatLoadsPerFloorArea", true);
	storeSetting("ConstructionRoomSideAtTop", true);
	storeSetting("ProjectDatabaseImportPolicy", 2);
	{
		AdvancedSettingsInputWidget page(nullptr, &m_room);
		QVERIFY(child<QCheckBox>(&page, "checkBoxHeatLoadsPerFloorArea")->isChecked());
		QVERIFY(!child<QCheckBox>(&page, "checkBoxENPlotWithoutOccupancy")->isChecked());
		QVERIFY(child<QCheckBox>(&page, "checkBoxConstructionRoomSideAtTop")->isChecked());
		QCOMPARE(child<QComboBox>(&page, "comboBoxSaveInUserDatabase")->currentIndex(), 2);
	}
	// an unknown policy shows "Ask user" and stays stored until the user picks one
	storeSetting("ProjectDatabaseImportPolicy", 7);
	AdvancedSettingsInputWidget page(nullptr, &m_room);
	QComboBox* policy = child<QComboBox>(&page, "comboBoxSaveInUserDatabase");
	QCOMPARE(policy->currentText(), QStringLiteral("Ask user"));
	// Showing the fallback must not write it back: the 7 is still there until setCurrentIndex()
	// changes the selection.
	QCOMPARE(storedSetting("ProjectDatabaseImportPolicy").toInt(), 7);
	policy->setCurrentIndex(0);
	QCOMPARE(storedSetting("ProjectDatabaseImportPolicy").toInt(), 0);
	policy->setCurrentIndex(1);
	QCOMPARE(storedSetting("ProjectDatabaseImportPolicy").toInt(), 1);
}


void AdvancedSettingsInputWidgetTest::projectValues() {
	// The fractions are exact in binary and the expected texts show them times 100: 0.5 as 50 and
	// 0.125 as 12.5.
	m_room.m_initialTemperature = 20;
	m_room.m_initialRelativeHumidity = 0.5;
	m_room.m_convectiveFractionInternalLoads = 0.5;
	m_room.m_convectiveFractionSolarLoads = 0.125;
	m_room.m_overtemperatureLimit = 26;
	m_room.m_enableMoistureBalance = true;
	AdvancedSettingsInputWidget page(nullptr, &m_room);
	page.updateUI();
	Ornex::ValidatingLineEdit* initialT = child<Ornex::ValidatingLineEdit>(&page, "lineEditInitialT");
	Ornex::ValidatingLineEdit* initialRH = child<Ornex::ValidatingLineEdit>(&page, "lineEditInitialRH");
	Ornex::ValidatingLineEdit* gammaHC = child<Ornex::ValidatingLineEdit>(&page, "lineEditGammaHC");
	Ornex::ValidatingLineEdit* gammaRad = child<Ornex::ValidatingLineEdit>(&page, "lineEditGammaRad");
	Ornex::ValidatingLineEdit* limit = child<Ornex::ValidatingLineEdit>(&page, "lineEditTemperatureLimitOvertemperature");
	// Temperatures show two decimals and the humidity one, while the convective fractions have no
	// fixed number of decimals ("50" and "12.5").
	QCOMPARE(initialT->text(), QStringLiteral("20.00"));
	QCOMPARE(initialRH->text(), QStringLiteral("50.0"));
	QCOMPARE(gammaHC->text(), QStringLiteral("50"));
	QCOMPARE(gammaRad->text(), QStringLiteral("12.5"));
	QCOMPARE(limit->text(), QStringLiteral("26.00"));

	// A valid entry is divided by 100 for the room, 45 to 0.45, and the field is then rewritten in
	// its own format as "45.0".
	type(initialRH, QStringLiteral("45"));
	QCOMPARE(m_room.m_initialRelativeHumidity, 0.45);
	QCOMPARE(initialRH->text(), QStringLiteral("45.0"));
	// 101 % lies above the allowed range: the room keeps 0.45, and the field keeps the typed text
	// and reports itself invalid.
	type(initialRH, QStringLiteral("101"));
	QCOMPARE(m_room.m_initialRelativeHumidity, 0.45);
	QCOMPARE(initialRH->text(), QStringLiteral("101"));
	QVERIFY(!initialRH->isValid());

	type(initialT, QStringLiteral("18.5"));
	QCOMPARE(m_room.m_initialTemperature, 18.5);
	QCOMPARE(initialT->text(), QStringLiteral("18.50"));
	// Refused like the humidity above; the room keeps the 18.5 of the last valid entry.
	type(initialT, QStringLiteral("-101"));
	QCOMPARE(m_room.m_initialTemperature, 18.5);
	// the fractions and the limit keep the text as typed
	type(gammaHC, QStringLiteral("40.50"));
	// QCOMPARE compares doubles with a relative tolerance, so the rounding of 40.5 / 100 does not
	// matter.
	QCOMPARE(m_room.m_convectiveFractionInternalLoads, 0.405);
	QCOMPARE(gammaHC->text(), QStringLiteral("40.50"));
	type(gammaRad, QStringLiteral("100"));
	// The upper limit itself is a valid entry: 100 % is stored as 1. The text "abc" afterwards
	// leaves that value alone.
	QCOMPARE(m_room.m_convectiveFractionSolarLoads, 1.0);
	type(gammaRad, QStringLiteral("abc"));
	QCOMPARE(m_room.m_convectiveFractionSolarLoads, 1.0);
	type(limit, QStringLiteral("27"));
	QCOMPARE(m_room.m_overtemperatureLimit, 27.0);

	// With a German default locale the comma is the decimal separator, both for reading "22,5" and
	// for the texts that updateUI() writes.
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	type(initialT, QStringLiteral("22,5"));
	page.updateUI();
	QCOMPARE(initialRH->text(), QStringLiteral("45,0"));
	// init() does not reset the locale, and the other tests expect a decimal point in the texts.
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	QCOMPARE(m_room.m_initialTemperature, 22.5);

	page.resize(857, 452);
	GuiTest::saveScreenshot(&page, QStringLiteral("advanced_settings_page"));
}


void AdvancedSettingsInputWidgetTest::moistureBalanceAndDINMode() {
	m_room.m_enableMoistureBalance = false;
	AdvancedSettingsInputWidget page(nullptr, &m_room);
	// Attached after the constructor and before updateUI(), so the count of 1 below covers just
	// the signal of updateUI().
	QSignalSpy inputs(&page, &AdvancedSettingsInputWidget::enableMoistureBalanceInputs);
	QCheckBox* box = child<QCheckBox>(&page, "checkBoxEnableMoistureBalance");
	Ornex::ValidatingLineEdit* initialRH = child<Ornex::ValidatingLineEdit>(&page, "lineEditInitialRH");
	page.updateUI();
	QCOMPARE(inputs.count(), 1);
	QCOMPARE(inputs.last()[0].toBool(), false);
	// off: the humidity field and its label are disabled but keep their value
	QVERIFY(!initialRH->isEnabled());
	QVERIFY(!child<QLabel>(&page, "labelInitialRH")->isEnabled());
	QCOMPARE(initialRH->text(), QStringLiteral("50.0"));

	// click() acts like the user's click. It switches the balance on, which gives the DIN mode
	// below a choice to suspend and restore.
	box->click();
	QVERIFY(m_room.m_enableMoistureBalance);
	QVERIFY(initialRH->isEnabled());
	QCOMPARE(inputs.last()[0].toBool(), true);

	// a DIN mode switches the balance off and keeps it off
	page.setCalculationMode4108Standard(true);
	QVERIFY(!box->isEnabled());
	QVERIFY(!box->isChecked());
	QVERIFY(!m_room.m_enableMoistureBalance);
	QCOMPARE(inputs.last()[0].toBool(), false);
	// Entering the mode twice must not take the forced "off" for the user's choice; the restored
	// "on" further down proves that it does not.
	page.setCalculationMode4108Standard(true);
	QVERIFY(!m_room.m_enableMoistureBalance);
	// leaving it gives the user's choice back
	page.setCalculationMode4108Standard(false);
	QVERIFY(box->isEnabled());
	QVERIFY(box->isChecked());
	QVERIFY(m_room.m_enableMoistureBalance);
	QCOMPARE(inputs.last()[0].toBool(), true);
	// Leaving a mode that is not active must change nothing either.
	page.setCalculationMode4108Standard(false);
	QVERIFY(m_room.m_enableMoistureBalance);

	// switched off by the user, it stays off after a DIN mode
	box->click();
	// The click before this made "off" the user's choice, so leaving the mode has to bring back
	// "off" rather than the earlier "on".
	page.setCalculationMode4108Standard(true);
	page.setCalculationMode4108Standard(false);
	QVERIFY(!m_room.m_enableMoistureBalance);

	// a project loaded during a DIN mode brings its own switch
	box->click();
	// The choice is "on" when the mode starts, whereas the room assigned next has the balance off.
	// The two differ so that a stale remembered "on" would show up in the checks at the end.
	page.setCalculationMode4108Standard(true);
	// Assigning to m_room keeps its address, so the page's pointer stays valid.
	m_room = RZ::Room();
	m_room.m_enableMoistureBalance = false;
	// Tells the page about the new project while the mode is still active; this has to happen
	// before the mode is left, where the switch is restored.
	page.updateUI();
	page.setCalculationMode4108Standard(false);
	QVERIFY(!m_room.m_enableMoistureBalance);
	QVERIFY(!box->isChecked());
}


void AdvancedSettingsInputWidgetTest::optionsWriteSettingsAndSignal() {
	AdvancedSettingsInputWidget page(nullptr, &m_room);
	// The two spies keep the signals apart: the plot options must raise outputUpdateNeeded, the
	// layer order option constructionDisplaySettingsChanged.
	QSignalSpy outputs(&page, &AdvancedSettingsInputWidget::outputUpdateNeeded);
	QSignalSpy display(&page, &AdvancedSettingsInputWidget::constructionDisplaySettingsChanged);

	child<QCheckBox>(&page, "checkBoxHeatLoadsPerFloorArea")->click();
	QCOMPARE(storedSetting("OutputHeatLoadsPerFloorArea").toBool(), true);
	QCOMPARE(outputs.count(), 1);
	child<QCheckBox>(&page, "checkBoxENPlotWithoutOccupancy")->click();
	QCOMPARE(storedSetting("OutputENPlotWithoutOccupancy").toBool(), true);
	QCOMPARE(outputs.count(), 2);
	// Switching off counts as a change too: false is written explicitly and a third signal
	// follows.
	child<QCheckBox>(&page, "checkBoxENPlotWithoutOccupancy")->click();
	QCOMPARE(storedSetting("OutputENPlotWithoutOccupancy").toBool(), false);
	QCOMPARE(outputs.count(), 3);

	child<QCheckBox>(&page, "checkBoxConstructionRoomSideAtTop")->click();
	QCOMPARE(storedSetting("ConstructionRoomSideAtTop").toBool(), true);
	QCOMPARE(display.count(), 1);
	QCOMPARE(display.last()[0].toBool(), true);
	// Still 3 from the plot options: changing the layer order does not ask for new outputs.
	QCOMPARE(outputs.count(), 3);
}

// The test class has Q_OBJECT in a source file, so the moc code included below must come after the
// class definition.
GUITEST_MAIN(AdvancedSettingsInputWidgetTest)
#include "AdvancedSettingsInputWidgetTest.moc"
