/*
 * Tests number parsing and the input widgets through typed text, signals and painting. The two
 * table-driven tests get their rows from the _data function of the same name, which Qt Test runs
 * first. The others call setup() with a range or file mode, enter a text and compare validity,
 * mark, tool tip and value. The default locale is shared state: the widgets read numbers through
 * it, so tests that need German input swap it with LocaleScope.
 */
#include <limits>

#include <QGridLayout>
#include <QLabel>

#include "GuiTest_Main.h"
#include "Ornex_BrowseFilenameWidget.h"
#include "Ornex_Locale.h"
#include "Ornex_ValidatingLineEdit.h"
#include "Ornex_ValueInputComboBox.h"

namespace {

// Largest finite double. As an upper bound it leaves every finite number below it valid, while
// infinite input still has to be refused.
const double MAX_DOUBLE = std::numeric_limits<double>::max();

QLocale german() { return QLocale(QLocale::German, QLocale::Germany); }
QLocale english() { return QLocale(QLocale::English, QLocale::UnitedStates); }

/*! Sets the default locale for one test and restores the harness's afterwards. */
struct LocaleScope {
	explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
	// Puts back US English, not the locale found by the constructor, so scopes must not be nested:
	// the end of an inner one would also end the outer one's locale.
	~LocaleScope() { QLocale::setDefault(english()); }
};

} // namespace

Q_DECLARE_METATYPE(QLocale)

class InputWidgetsTest : public QObject {
	Q_OBJECT
private slots:
	void localeReadsTypedNumbers_data();
	void localeReadsTypedNumbers();
	void lineEditValidatesRange_data();
	void lineEditValidatesRange();
	void lineEditRepeatedSetupAndCheck();
	void lineEditValueAndSignals();
	void comboBoxPresetsAndTypedValues();
	void formWithEveryInputWidget();
};


void InputWidgetsTest::localeReadsTypedNumbers_data() {
	QTest::addColumn<QLocale>("locale");
	QTest::addColumn<QString>("text");
	QTest::addColumn<bool>("ok");
	QTest::addColumn<double>("value");
	QTest::newRow("de grouped") << german() << "1.234,5" << true << 1234.5;
	QTest::newRow("de decimal comma") << german() << "1,5" << true << 1.5;
	// The point groups thousands in German, and a group needs three digits. The text must be
	// refused rather than read as 15 or 1.5.
	QTest::newRow("de decimal point") << german() << "1.5" << false << 0.0;
	QTest::newRow("de exponent") << german() << "1,5e3" << true << 1500.0;
	// Blanks around the number are no error.
	QTest::newRow("de blanks") << german() << " 2,25 " << true << 2.25;
	QTest::newRow("en grouped") << english() << "1,234.5" << true << 1234.5;
	QTest::newRow("en decimal comma") << english() << "1,5" << false << 0.0;
	QTest::newRow("en decimal point") << english() << "1.5" << true << 1.5;
	QTest::newRow("infinity") << english() << "inf" << false << 0.0;
	QTest::newRow("nan") << english() << "nan" << false << 0.0;
	// 1e400 exceeds the largest double of about 1.8e308 and has to fail instead of turning into
	// infinity.
	QTest::newRow("overflow") << english() << "1e400" << false << 0.0;
	QTest::newRow("empty") << english() << "" << false << 0.0;
	QTest::newRow("text") << english() << "abc" << false << 0.0;
}


void InputWidgetsTest::localeReadsTypedNumbers() {
	QFETCH(QLocale, locale);
	QFETCH(QString, text);
	QFETCH(bool, ok);
	QFETCH(double, value);
	bool converted = !ok;
	QCOMPARE(Ornex::Locale(locale).toDouble(text, &converted), value);
	QCOMPARE(converted, ok);
	// the default-constructed locale is the application's default
	LocaleScope scope(locale);
	QCOMPARE(Ornex::Locale().toDouble(text), value);
}


// Each row gives a range, whether its two ends belong to it, a text and the expected verdict.
void InputWidgetsTest::lineEditValidatesRange_data() {
	QTest::addColumn<QLocale>("locale");
	QTest::addColumn<double>("minimum");
	QTest::addColumn<double>("maximum");
	QTest::addColumn<bool>("minimumIncluded");
	QTest::addColumn<bool>("maximumIncluded");
	QTest::addColumn<QString>("text");
	QTest::addColumn<bool>("valid");
	QTest::newRow("lower bound included") << english() << 0.0 << 100.0 << true << true << "0" << true;
	QTest::newRow("lower bound excluded") << english() << 0.0 << 100.0 << false << true << "0" << false;
	QTest::newRow("upper bound included") << english() << 0.0 << 100.0 << false << true << "100" << true;
	QTest::newRow("upper bound excluded") << english() << 0.0 << 100.0 << true << false << "100" << false;
	// An excluded bound refuses just the bound itself. There is no tolerance around it, so 1e-9 is
	// valid while 0 is not.
	QTest::newRow("just inside (0,100]") << english() << 0.0 << 100.0 << false << true << "1e-9" << true;
	QTest::newRow("below range") << english() << 0.0 << 100.0 << true << true << "-0.5" << false;
	QTest::newRow("above range") << english() << 0.0 << 100.0 << true << true << "100.01" << false;
	// The bound is compared as a number, not as text: 10000000 and 10,000,000 are both refused,
	// and 9999999.9 passes.
	QTest::newRow("1e7 upper excluded") << english() << 0.0 << 1e7 << true << false << "10000000" << false;
	QTest::newRow("1e7 upper excluded, grouped") << english() << 0.0 << 1e7 << true << false << "10,000,000" << false;
	QTest::newRow("just below 1e7") << english() << 0.0 << 1e7 << true << false << "9999999.9" << true;
	QTest::newRow("largest double as maximum") << english() << 0.0 << MAX_DOUBLE << true << true << "1e308" << true;
	// 1.7e308 lies below the maximum of about 1.8e308, so excluding that maximum does not touch
	// it.
	QTest::newRow("largest double excluded") << english() << 0.0 << MAX_DOUBLE << true << false << "1.7e308" << true;
	QTest::newRow("beyond the largest double") << english() << 0.0 << MAX_DOUBLE << true << true << "1e309" << false;
	QTest::newRow("infinity") << english() << 0.0 << MAX_DOUBLE << true << true << "inf" << false;
	// NaN compares false with everything, so a check that only asks for "too small" or "too large"
	// would let it through.
	QTest::newRow("nan passes no bound") << english() << 0.0 << 100.0 << false << false << "nan" << false;
	QTest::newRow("both bounds excluded") << english() << -1.0 << 1.0 << false << false << "0" << true;
	QTest::newRow("empty") << english() << 0.0 << 100.0 << true << true << "" << false;
	QTest::newRow("de grouped") << german() << 0.0 << 1e7 << true << false << "1.234,5" << true;
	QTest::newRow("de comma") << german() << 0.0 << 10.0 << true << true << "1,5" << true;
	QTest::newRow("de point") << german() << 0.0 << 10.0 << true << true << "1.5" << false;
	QTest::newRow("en comma") << english() << 0.0 << 10.0 << true << true << "1,5" << false;
	QTest::newRow("en point") << english() << 0.0 << 10.0 << true << true << "1.5" << true;
}


void InputWidgetsTest::lineEditValidatesRange() {
	QFETCH(QLocale, locale);
	QFETCH(double, minimum);
	QFETCH(double, maximum);
	QFETCH(bool, minimumIncluded);
	QFETCH(bool, maximumIncluded);
	QFETCH(QString, text);
	QFETCH(bool, valid);

	// Must stay alive until the last comparison, because the expected value is read through the
	// default locale as well.
	LocaleScope scope(locale);
	Ornex::ValidatingLineEdit edit;
	edit.setToolTip("own tool tip");
	edit.setup(minimum, maximum, "Value out of range.", minimumIncluded, maximumIncluded);
	edit.setText(text);
	QCOMPARE(edit.isValid(), valid);
	// A marker value: isValidNumber() may write to its argument only if the text is valid, so -42
	// has to survive a refused text.
	double value = -42;
	QCOMPARE(edit.isValidNumber(value), valid);
	if (valid)
		QCOMPARE(value, Ornex::Locale().toDouble(text));
	else
		QCOMPARE(value, -42.0);
	// the field marks itself; the error text is its tool tip while marked
	QCOMPARE(edit.isMarked(), !valid);
	QCOMPARE(edit.toolTip(), valid ? QString("own tool tip") : QString("Value out of range."));
}


void InputWidgetsTest::lineEditRepeatedSetupAndCheck() {
	Ornex::ValidatingLineEdit edit;
	edit.setup(0, 10, "0 .. 10", true, true);
	// 20 stays in the field through the next two setups, and only the limits around it change.
	edit.setText("20");
	QVERIFY(edit.isMarked());
	QCOMPARE(edit.toolTip(), QString("0 .. 10"));

	// new limits: setup re-marks the text at once, check() again after more changes
	edit.setup(0, 50, "0 .. 50", true, true);
	QVERIFY(!edit.isMarked());
	QVERIFY(edit.isValid());
	// 20 is now the excluded maximum of [0, 20), so the unchanged text becomes invalid again.
	edit.setup(0, 20, "0 .. 20", true, false);
	QVERIFY(edit.isMarked());
	QCOMPARE(edit.toolTip(), QString("0 .. 20"));
	edit.check();
	QVERIFY(edit.isMarked());

	// setText of a valid number clears the mark and gives the tool tip back
	edit.setText("5");
	QVERIFY(!edit.isMarked());
	// No tool tip was set on this field before setup(), so the one given back is empty.
	QCOMPARE(edit.toolTip(), QString());

	// an empty read-only field (an editor that shows nothing) is drawn without the mark
	QLineEdit plain;
	// Both fields get the same size, state and text, so that the mark is the only difference left
	// between their pictures.
	for (QLineEdit* e : std::initializer_list<QLineEdit*>{ &edit, &plain }) {
		e->resize(120, 24);
		e->setReadOnly(true);
		e->clear();
	}
	// The empty text still counts as marked. Only the painting leaves the mark out while the field
	// is read-only.
	QVERIFY(edit.isMarked());
	QCOMPARE(edit.grab().toImage(), plain.grab().toImage());
	edit.setReadOnly(false);
	plain.setReadOnly(false);
	QVERIFY(edit.grab().toImage() != plain.grab().toImage());
}


void InputWidgetsTest::lineEditValueAndSignals() {
	Ornex::ValidatingLineEdit edit;
	edit.setup(0, 100, "0 .. 100", false, true);
	QSignalSpy finished(&edit, &Ornex::ValidatingLineEdit::editingFinishedSuccessfully);

	// setValue shows a rounded text but holds the exact number
	edit.setValue(12.3456789);
	// Six significant digits are shown. Reading the number back from this text would lose the
	// rest, which is why value() must not depend on it.
	QCOMPARE(edit.text(), QString("12.3457"));
	QCOMPARE(edit.value(), 12.3456789);
	QVERIFY(edit.isValid());
	// Setting a value from code is not an edit and emits nothing.
	QCOMPARE(finished.count(), 0);

	// a typed valid entry: value follows, the signal comes after editing finished
	edit.setFocus();
	// Selects the old text so that the typed characters replace it instead of being added to it.
	edit.selectAll();
	QTest::keyClicks(&edit, "42.5");
	QCOMPARE(edit.value(), 42.5);
	QTest::keyClick(&edit, Qt::Key_Return);
	QCOMPARE(finished.count(), 1);

	// an invalid entry keeps the last valid value and emits nothing
	edit.selectAll();
	// 0 is the excluded minimum of (0, 100].
	QTest::keyClicks(&edit, "0");
	QTest::keyClick(&edit, Qt::Key_Return);
	QVERIFY(edit.isMarked());
	QCOMPARE(edit.value(), 42.5);
	QCOMPARE(finished.count(), 1);

	// read-only fields show values and keep their mark logic
	edit.setReadOnly(true);
	// Unlike a typed entry, a number set from code is kept even outside the range: 1e300 is marked
	// as above 100, yet value() returns it.
	edit.setValue(1e300);
	QVERIFY(edit.isMarked());
	QCOMPARE(edit.value(), 1e300);
}


void InputWidgetsTest::comboBoxPresetsAndTypedValues() {
	Ornex::ValueInputComboBox box;
	box.addItem("Dry leveled soil - 0.2", 0.2);
	box.addItem("Fresh snow - 0.8", 0.8);
	box.setup(0, 1, "Albedo between 0 and 1.", true, true);
	QSignalSpy finished(&box, &Ornex::ValueInputComboBox::editingFinishedSuccessfully);

	// The entry's text is not a number. The value 0.8 comes from the data stored with the item.
	box.setCurrentIndex(1);
	QVERIFY(box.isValid());
	QCOMPARE(box.value(), 0.8);

	// a typed number in the locale
	box.lineEdit()->setText("0.35");
	QVERIFY(box.isValid());
	QCOMPARE(box.value(), 0.35);
	// QLineEdit::setText() does not emit editingFinished(), so the test emits it to stand for the
	// end of typing.
	emit box.lineEdit()->editingFinished();
	QCOMPARE(finished.count(), 1);

	// out of range and non-numbers are marked; value stays the last valid one
	box.lineEdit()->setText("1.5");
	QVERIFY(box.isMarked());
	QCOMPARE(box.value(), 0.35);
	QCOMPARE(box.toolTip(), QString("Albedo between 0 and 1."));
	emit box.lineEdit()->editingFinished();
	QCOMPARE(finished.count(), 1);
	box.lineEdit()->setText("soil");
	QVERIFY(!box.isValid());

	// choosing an entry from the list reports it
	box.setCurrentIndex(0);
	// Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so it is
	// emitted here by hand.
	emit box.activated(0);
	QCOMPARE(finished.count(), 2);
	QVERIFY(!box.isMarked());
	QCOMPARE(box.value(), 0.2);

	// German: the typed comma number, the point is refused
	LocaleScope scope(german());
	box.lineEdit()->setText("0,5");
	QCOMPARE(box.value(), 0.5);
	box.lineEdit()->setText("0.5");
	QVERIFY(box.isMarked());
}

/*! A form as pages build it: each input widget valid, invalid and read-only, side by side.
	Labels are not clipped and the fields of a row line up.
*/
void InputWidgetsTest::formWithEveryInputWidget() {
	QWidget form;
	form.setWindowTitle("Input widgets");
	auto* grid = new QGridLayout(&form);
	const QStringList columns = {"Valid", "Invalid", "Read-only"};
	// Column 0 belongs to the row labels, so headings and fields start at column 1.
	for (int c = 0; c < columns.size(); ++c)
		grid->addWidget(new QLabel("<b>" + columns[c] + "</b>", &form), 0, c + 1);
	QList<QLabel*> labels;
	auto addRow = [&](int row, const QString& text, const QList<QWidget*>& fields) {
		auto* label = new QLabel(text, &form);
		labels << label;
		grid->addWidget(label, row, 0);
		for (int c = 0; c < fields.size(); ++c)
			grid->addWidget(fields[c], row, c + 1);
	};

	QList<QWidget*> edits;
	// One text per column: 21.5 is inside [-50, 100], -300 is below it, and 26 goes into the field
	// made read-only afterwards.
	for (const QString& text : {QString("21.5"), QString("-300"), QString("26")}) {
		auto* edit = new Ornex::ValidatingLineEdit(&form);
		edit->setup(-50, 100, "Temperature between -50 and 100 C.", true, true);
		edit->setText(text);
		edits << edit;
	}
	static_cast<Ornex::ValidatingLineEdit*>(edits[2])->setReadOnly(true);
	addRow(1, "Room air temperature [C]:", edits);

	QList<QWidget*> boxes;
	// The middle text 1.4 is above the maximum of 1. The other two are preset entries, valid
	// through their stored values.
	for (const QString& text : {QString("Dry leveled soil - 0.2"), QString("1.4"), QString("Fresh snow - 0.8")}) {
		auto* box = new Ornex::ValueInputComboBox(&form);
		box->addItem("Dry leveled soil - 0.2", 0.2);
		box->addItem("Fresh snow - 0.8", 0.8);
		box->setup(0, 1, "Albedo between 0 and 1.", true, true);
		box->setEditText(text);
		boxes << box;
	}
	boxes[2]->setEnabled(false);
	addRow(2, "Albedo [0..1]:", boxes);

	QTemporaryDir dir;
	// Creates an empty file, closed again at the end of the statement. Missing.epw is never
	// created, which makes it the invalid case.
	QFile(dir.path() + "/Potsdam.epw").open(QIODevice::WriteOnly);
	QList<QWidget*> choosers;
	for (const QString& file : {dir.path() + "/Potsdam.epw", dir.path() + "/Missing.epw", dir.path() + "/Potsdam.epw"}) {
		auto* chooser = new Ornex::BrowseFilenameWidget(&form);
		chooser->setup(file, true, true, "Climate files (*.epw)", true);
		choosers << chooser;
	}
	static_cast<Ornex::BrowseFilenameWidget*>(choosers[2])->setReadOnly(true);
	addRow(3, "Climate data file:", choosers);
	grid->setRowStretch(4, 1);
	form.resize(720, 150);
	form.show();
	// The sizes and positions compared below are final only after the window has been shown and
	// laid out.
	QVERIFY(QTest::qWaitForWindowExposed(&form));

	QVERIFY(!static_cast<Ornex::ValidatingLineEdit*>(edits[0])->isMarked());
	QVERIFY(static_cast<Ornex::ValidatingLineEdit*>(edits[1])->isMarked());
	QVERIFY(static_cast<Ornex::ValueInputComboBox*>(boxes[1])->isMarked());
	QVERIFY(static_cast<Ornex::BrowseFilenameWidget*>(choosers[1])->isMarked());
	// A label narrower than its size hint would cut off its text.
	for (QLabel* label : labels)
		QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
	for (const QList<QWidget*>& row : {edits, boxes, choosers})
		for (QWidget* field : row) {
			// Centres are compared instead of top edges, so fields of different height still count
			// as lined up.
			QCOMPARE(field->geometry().center().y(), row[0]->geometry().center().y());
			QVERIFY(field->width() >= 150);
		}
	GuiTest::saveScreenshot(&form, "Ornex_InputWidgets");
}

// The test class is declared in a .cpp file, so the moc output has to be included after it.
GUITEST_MAIN(InputWidgetsTest)
#include "Ornex_InputWidgetsTest.moc"
