/*
 * Drives the assessment page through its own widgets and compares what lands in the room's record
 * with what the widgets show. Data is followed in both directions: a test writes to the record and
 * has the page refill itself through updateUI(), or it clicks, types and selects, then reads the
 * record back. Widgets are found by object name, so those names are part of what is tested. Air
 * change rates are stored per second and shown per hour, hence the factor 3600 in the expected
 * numbers. Page and record are new for each test, while the default QLocale is shared by the whole
 * process and has to be put back.
 */
#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>

#include "GuiTest_Main.h"
#include "InputTestSupport.h"

#include "DIN4108_2InputWidget2.h"
#include "Ornex_ValidatingLineEdit.h"
#include "RZ_Room.h"

using InputTest::type;


// Qt Test runs the private slots as tests, except init() and cleanup(), which it calls before and
// after each of them. A new test therefore only needs a slot here and can count on a default
// record.
class DIN4108_2InputWidget2Test : public QObject {
	Q_OBJECT
private slots:
	void init();
	void cleanup();

	void formAndInitialState();
	void buildingTypeChangesDerivedValues();
	void dayVentilationInHoursAndSeconds();
	void nightVentilationLimits();
	void shadingControlType();
	void explanationsAndLoads();
	void switchedOffOptionStaysAtTheTop();
	void screenshots();

private:
	// The search is recursive, so the tab a widget sits on does not matter. It matches the name
	// together with the type or a base of it, and gives nullptr if nothing fits. That is why the
	// same field can be fetched as QLineEdit or as Ornex::ValidatingLineEdit.
	template <class T> T* child(const char* name) const { return m_page->findChild<T*>(QLatin1String(name)); }
	Ornex::ValidatingLineEdit* lineEdit(const char* name) const { return child<Ornex::ValidatingLineEdit>(name); }

	RZ::Room					m_room;
	// Bound once to the record inside m_room, so m_room has to be declared first. Assigning a new
	// room replaces the contents but not the object, and the reference stays valid across tests.
	RZ::DIN4108_2Assessment&	m_din = m_room.m_din4108_2Assessment;
	DIN4108_2InputWidget2*		m_page = nullptr;
};


void DIN4108_2InputWidget2Test::init() {
	// The reset comes before the page is built, because several tests read widgets straight after
	// construction without calling updateUI().
	m_room = RZ::Room();
	m_page = new DIN4108_2InputWidget2(&m_room, nullptr);
}


void DIN4108_2InputWidget2Test::cleanup() {
	// The page has no parent that would delete it, so the test owns it.
	delete m_page;
}


void DIN4108_2InputWidget2Test::formAndInitialState() {
	QCOMPARE(m_page->objectName(), QStringLiteral("DIN4108_2InputWidget2"));
	QTabWidget* tabs = child<QTabWidget>("tabWidgetDIN4108_2");
	QCOMPARE(tabs->count(), 6);
	const QStringList titles = {"General", "Basic ventilation", "Enhanced day ventilation", "Enhanced night ventilation",
								"Shading control", "Passive cooling"};
	for (int i = 0; i < 6; ++i)
		QCOMPARE(tabs->tabText(i), titles[i]);
	QCOMPARE(child<QCheckBox>("checkBoxEnhancedDayVentilation")->text(), QStringLiteral("Enhanced day ventialtion enabled"));
	// Counted over all tabs, so adding or removing a validated field anywhere on the page changes
	// this number.
	QCOMPARE(m_page->findChildren<Ornex::ValidatingLineEdit*>().size(), 8);
	QVERIFY(lineEdit("lineEditVentComOcc")->isReadOnly());
	QVERIFY(lineEdit("lineEditInnerLoad")->isReadOnly());
	QVERIFY(lineEdit("lineEditHeatingSetpointTemperature")->isReadOnly());
	QVERIFY(!lineEdit("lineEditMaximumHeatingLoad")->isReadOnly());
	QCOMPARE(lineEdit("lineEditMaximumHeatingLoad")->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
	QCOMPARE(lineEdit("lineEditHeatingSetpointTemperature")->errorText(),
			 QStringLiteral("Heating setpoint temperature must be higher than 0 C and lower than 100 C h"));

	// the record decides the switches: the default assessment has none on
	QVERIFY(!child<QCheckBox>("checkBoxEnhancedDayVentilation")->isChecked());
	// The page is not shown in this test, so isVisible() would be false for every widget.
	// isHidden() tells whether the widget itself was hidden.
	QVERIFY(child<QLineEdit>("lineEditEnhancedDayVentilation")->isHidden());
	QVERIFY(child<QRadioButton>("radioButtonEnhancedNormal")->isHidden());
	QVERIFY(child<QPlainTextEdit>("plainTextEditPassiveCoolingExplanation")->isHidden());
	// Hidden and yet checked: the choice of ventilation type is set even while the option is off.
	QVERIFY(child<QRadioButton>("radioButtonEnhancedNormal")->isChecked());

	// Writing to the record does not touch the widgets; they follow with updateUI() below.
	m_din.m_enhancedDayVentilation = true;
	m_din.m_enhancedNightVentilation = true;
	m_din.m_passiveCooling = true;
	// Leaves the first tab on purpose, so that the check after the fill proves that updateUI()
	// goes back to index 0.
	tabs->setCurrentIndex(3);
	m_page->updateUI();
	QCOMPARE(tabs->currentIndex(), 0);
	QVERIFY(!child<QLineEdit>("lineEditEnhancedDayVentilation")->isHidden());
	QVERIFY(!child<QRadioButton>("radioButtonEnhancedmechanicalVentilation")->isHidden());
	QVERIFY(!child<QLineEdit>("lineEditPassiveCoolingLoad")->isHidden());
}


void DIN4108_2InputWidget2Test::buildingTypeChangesDerivedValues() {
	m_room.m_roomHeight = 2.5;
	m_page->updateUI();
	QLabel* occupancy = child<QLabel>("labelOccupancyTimeDescription");
	QLabel* residence = child<QLabel>("labelResidenceTimeDescription");
	QCOMPARE(occupancy->text(), QStringLiteral("Daily, 00:00h until 24:00h"));
	QCOMPARE(residence->text(), QStringLiteral("Daily, 05:00h until 23:00h"));
	QCOMPARE(lineEdit("lineEditInnerLoad")->text(), QStringLiteral("100"));
	QCOMPARE(lineEdit("lineEditVentComOcc")->text(), QStringLiteral("0.5"));
	QCOMPARE(lineEdit("lineEditVentComNonOcc")->text(), QStringLiteral("0.5"));
	QCOMPARE(lineEdit("lineEditHeatingSetpointTemperature")->text(), QStringLiteral("20"));

	// click() acts like the user and emits clicked(), which setChecked() would not do.
	child<QRadioButton>("radioButtonCommercial")->click();
	QVERIFY(!m_din.m_residential);
	QCOMPARE(occupancy->text(), QStringLiteral("Monday to Friday, 07:00h until 18:00h"));
	QCOMPARE(residence->text(), QStringLiteral("Daily, 07:00h until 18:00h"));
	QCOMPARE(lineEdit("lineEditInnerLoad")->text(), QStringLiteral("144"));
	// With the room height of 2.5 set above, 1.6 equals 4 / 2.5.
	QCOMPARE(lineEdit("lineEditVentComOcc")->text(), QStringLiteral("1.6"));
	QCOMPARE(lineEdit("lineEditVentComNonOcc")->text(), QStringLiteral("0.24"));
	QCOMPARE(lineEdit("lineEditHeatingSetpointTemperature")->text(), QStringLiteral("21"));

	child<QRadioButton>("radioButtonResidential")->click();
	QVERIFY(m_din.m_residential);
	// Switching back must bring the residential value again, not leave the 144 from before.
	QCOMPARE(lineEdit("lineEditInnerLoad")->text(), QStringLiteral("100"));
}


void DIN4108_2InputWidget2Test::dayVentilationInHoursAndSeconds() {
	// Stored per second: 0.001 * 3600 gives the 3.6 expected in the field.
	m_din.setEnhancedDayVentilationValue(0.001);
	m_din.m_enhancedDayVentilationExplanation = QStringLiteral("tilted windows");
	QCheckBox* box = child<QCheckBox>("checkBoxEnhancedDayVentilation");
	Ornex::ValidatingLineEdit* field = lineEdit("lineEditEnhancedDayVentilation");
	// The record was changed after the page was built and updateUI() was not called, so the right
	// text below shows that checking the box refills the group.
	box->click();
	QVERIFY(m_din.m_enhancedDayVentilation);
	QCOMPARE(field->text(), QStringLiteral("3.6"));
	QCOMPARE(child<QPlainTextEdit>("plainTextEditIEnhancedDayVentilation")->toPlainText(), QStringLiteral("tilted windows"));

	type(field, QStringLiteral("7.2"));
	// 7.2 / 3600 = 0.002.
	QCOMPARE(m_din.enhancedDayVentilationValue(), 0.002);
	// Invalid input marks the field but does not reach the record, which keeps the last valid
	// value. The same holds for text that is no number.
	type(field, QStringLiteral("-1"));
	QVERIFY(!field->isValid());
	QCOMPARE(m_din.enhancedDayVentilationValue(), 0.002);
	type(field, QStringLiteral("abc"));
	QCOMPARE(m_din.enhancedDayVentilationValue(), 0.002);
	{
		// The decimal comma is only read as such under a German default locale. The locale is put
		// back before the comparison, because a failing QCOMPARE leaves the function at once.
		QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
		type(field, QStringLiteral("10,8"));
		QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
		QCOMPARE(m_din.enhancedDayVentilationValue(), 0.003);
	}

	// unchecking hides the group and keeps value and text
	box->click();
	QVERIFY(!m_din.m_enhancedDayVentilation);
	QVERIFY(field->isHidden());
	QCOMPARE(m_din.enhancedDayVentilationValue(), 0.003);
	QCOMPARE(m_din.m_enhancedDayVentilationExplanation, QStringLiteral("tilted windows"));
	box->click();
	QVERIFY(!field->isHidden());
	// The text typed was "10,8"; the point shows that the field was filled anew from the record,
	// in the current locale.
	QCOMPARE(field->text(), QStringLiteral("10.8"));
}


void DIN4108_2InputWidget2Test::nightVentilationLimits() {
	m_din.setNightVentilationType(RZ::DIN4108_2Assessment::VT_WindowOnly);
	m_din.setEnhancedNightVentilationValue(1.0 / 3600);
	QCOMPARE(m_din.maxEnhancedNightVentilation(RZ::DIN4108_2Assessment::VT_WindowOnly), 2.0);
	child<QCheckBox>("checkBoxEnhancedNightventilation")->click();
	Ornex::ValidatingLineEdit* field = lineEdit("lineEditEnhancedNightVentilation");
	QCOMPARE(field->text(), QStringLiteral("1"));
	QCOMPARE(field->maximum(), 2.0);
	QCOMPARE(field->errorText(), QStringLiteral("Air change rate must be >= 0 and <= 2 h<sup>-1</sup>"));

	// The limit itself is allowed: 2 passes, 2.5 below does not.
	type(field, QStringLiteral("2"));
	QVERIFY(field->isValid());
	QCOMPARE(m_din.enhancedNightVentilationValue(), 2.0 / 3600);
	type(field, QStringLiteral("2.5"));
	QVERIFY(!field->isValid());
	QCOMPARE(m_din.enhancedNightVentilationValue(), 2.0 / 3600);

	// another type re-validates the same text at once
	child<QRadioButton>("radioButtonEnhancedCrossVentilation")->click();
	QCOMPARE(m_din.nightVentilationType(), RZ::DIN4108_2Assessment::VT_CrossVentilation);
	QVERIFY(field->isValid());
	QCOMPARE(field->errorText(), QStringLiteral("Air change rate must be >= 0 and <= 5 h<sup>-1</sup>"));
	QCOMPARE(m_din.enhancedNightVentilationValue(), 2.0 / 3600);
	type(field, QStringLiteral("4"));
	QCOMPARE(m_din.enhancedNightVentilationValue(), 4.0 / 3600);

	// a stored value above the limit of a newly chosen type stays stored and is marked
	child<QRadioButton>("radioButtonEnhancedNormal")->click();
	QVERIFY(!field->isValid());
	QCOMPARE(m_din.enhancedNightVentilationValue(), 4.0 / 3600);
	child<QRadioButton>("radioButtonEnhancedmechanicalVentilation")->click();
	// No upper limit for this type, expressed as the largest double.
	QCOMPARE(field->maximum(), std::numeric_limits<double>::max());
	QVERIFY(field->isValid());

	// the fill takes the stored type and its limit
	m_din.setNightVentilationType(RZ::DIN4108_2Assessment::VT_WindowOnly);
	m_page->updateUI();
	QVERIFY(child<QRadioButton>("radioButtonEnhancedNormal")->isChecked());
	QCOMPARE(field->maximum(), 2.0);
	QVERIFY(!field->isValid());
}


void DIN4108_2InputWidget2Test::shadingControlType() {
	QComboBox* combo = child<QComboBox>("comboBoxShadingControlType");
	QLabel* explanation = child<QLabel>("labelShadingExplanation");
	QCOMPARE(combo->count(), 4);
	QCOMPARE(combo->itemText(0), QStringLiteral("Always shaded"));
	QCOMPARE(combo->itemText(3), QStringLiteral("User defined shading control"));
	// Each entry carries its type number as item data; here index and number agree.
	QCOMPARE(combo->itemData(2).toInt(), 2);
	QCOMPARE(combo->currentIndex(), int(RZ::DIN4108_2Assessment::DSCT_Automated));

	// Connected after construction, so signals from building the page are not counted.
	QSignalSpy spy(m_page, &DIN4108_2InputWidget2::shadingTypeChanged);
	combo->setCurrentIndex(1);
	QCOMPARE(m_din.m_dinShadingControlType, 1);
	QCOMPARE(explanation->text(), QStringLiteral("Shading is never enabled."));
	QCOMPARE(spy.count(), 1);
	QCOMPARE(spy.last()[0].toInt(), 1);

	// every fill emits, also without a change
	m_page->updateUI();
	QCOMPARE(spy.count(), 2);
	QCOMPARE(spy.last()[0].toInt(), 1);

	// a stored type outside the list becomes the first
	m_din.m_dinShadingControlType = 7;
	m_page->updateUI();
	QCOMPARE(m_din.m_dinShadingControlType, 0);
	QCOMPARE(combo->currentIndex(), 0);
	// Listeners get the corrected type 0, not the stored 7.
	QCOMPARE(spy.last()[0].toInt(), 0);
	QCOMPARE(explanation->text(),
			 QStringLiteral("Shading is always enabled. Shading factor depends on selected system (see constructions)."));
}


void DIN4108_2InputWidget2Test::explanationsAndLoads() {
	child<QCheckBox>("checkBoxPassiveCooling")->click();
	child<QCheckBox>("checkBoxEnhancedNightventilation")->click();
	child<QPlainTextEdit>("plainTextEditPassiveCoolingExplanation")->setPlainText(QStringLiteral("ceiling fans"));
	child<QPlainTextEdit>("plainTextEditShadingExplanation")->setPlainText(QStringLiteral("awning"));
	child<QPlainTextEdit>("plainTextEditEnhancedNightVentilation")->setPlainText(QStringLiteral("skylights"));
	QCOMPARE(m_din.m_passiveCoolingExplanation, QStringLiteral("ceiling fans"));
	QCOMPARE(m_din.m_shadingExplanation, QStringLiteral("awning"));
	QCOMPARE(m_din.m_enhancedNightVentilationExplanation, QStringLiteral("skylights"));

	type(lineEdit("lineEditPassiveCoolingLoad"), QStringLiteral("350"));
	QCOMPARE(m_din.m_passiveCoolingMaxLoad, 350.0);
	type(lineEdit("lineEditMaximumHeatingLoad"), QStringLiteral("1200"));
	QCOMPARE(m_din.m_maxHeatingLoad, 1200.0);
	type(lineEdit("lineEditMaximumHeatingLoad"), QStringLiteral("-5"));
	QCOMPARE(m_din.m_maxHeatingLoad, 1200.0);
	QCOMPARE(lineEdit("lineEditMaximumHeatingLoad")->errorText(), QStringLiteral("Maximum heating power must be higher or equal 0 W"));

	// a stored NaN is always replaced by a valid entry
	m_din.m_maxHeatingLoad = std::numeric_limits<double>::quiet_NaN();
	type(lineEdit("lineEditMaximumHeatingLoad"), QStringLiteral("1200"));
	QCOMPARE(m_din.m_maxHeatingLoad, 1200.0);
}


void DIN4108_2InputWidget2Test::switchedOffOptionStaysAtTheTop() {
	// with an option off its fields are hidden: its check box stays at the top of the tab instead of
	// floating in the middle of an empty page
	m_din.m_enhancedDayVentilation = false;
	m_din.m_enhancedNightVentilation = false;
	m_din.m_passiveCooling = false;
	m_page->updateUI();
	m_page->resize(1150, 552);
	m_page->show();
	// Positions are only meaningful once the window is shown and laid out.
	QVERIFY(QTest::qWaitForWindowExposed(m_page));
	QTabWidget* tabs = child<QTabWidget>("tabWidgetDIN4108_2");
	for (const char* name : {"checkBoxEnhancedDayVentilation", "checkBoxEnhancedNightventilation", "checkBoxPassiveCooling"}) {
		QCheckBox* box = child<QCheckBox>(name);
		QVERIFY(box != nullptr);
		// Needs the check box to be a direct child of its tab page, since setCurrentWidget() only
		// accepts pages of the tab widget.
		tabs->setCurrentWidget(box->parentWidget());
		// Lets pending layout work for the newly shown tab finish before the position is read.
		QApplication::processEvents();
		// y() is relative to the tab page. With a box 20 pixels high, it has to start above 40.
		// The name is printed on failure to tell which of the three it was.
		QVERIFY2(box->y() < 2 * box->height(), name);
	}
}


void DIN4108_2InputWidget2Test::screenshots() {
	m_din.m_enhancedDayVentilation = true;
	m_din.m_enhancedDayVentilationExplanation = QStringLiteral("Windows tilted during residence hours.");
	m_din.m_enhancedNightVentilation = true;
	m_din.setNightVentilationType(RZ::DIN4108_2Assessment::VT_CrossVentilation);
	m_din.m_passiveCooling = true;
	m_din.m_passiveCoolingMaxLoad = 400;
	m_din.m_maxHeatingLoad = 1500;
	m_page->updateUI();
	// the width of the main window's input area on a common screen
	m_page->resize(1150, 552);
	QTabWidget* tabs = child<QTabWidget>("tabWidgetDIN4108_2");
	// One name per tab, in tab order; a new tab needs an entry here as well.
	const QStringList names = {"general", "basic_ventilation", "day_ventilation", "night_ventilation", "shading", "passive_cooling"};
	for (int i = 0; i < tabs->count(); ++i) {
		tabs->setCurrentIndex(i);
		GuiTest::saveScreenshot(m_page, QStringLiteral("din4108_2_page_") + names[i]);
	}
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	// Texts already in the fields do not follow a new default locale, so the page is filled again.
	// This also returns to the first tab, and the night tab has to be selected afterwards.
	m_page->updateUI();
	tabs->setCurrentIndex(3);
	QCOMPARE(lineEdit("lineEditEnhancedNightVentilation")->text(), QStringLiteral("2"));
	QCOMPARE(lineEdit("lineEditVentComOcc")->text(), QStringLiteral("0,5"));
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included below
// it for the slots to be found.
GUITEST_MAIN(DIN4108_2InputWidget2Test)
#include "DIN4108_2InputWidget2Test.moc"
