/*
 * Checks the dialog for a window's overhang and side fins, its drawing and its north arrow. A test
 * prepares a StructuralShading record and hands its address to the dialog, which writes accepted
 * entries into it at once while open; Cancel has to undo them. The helpers type into fields, click
 * group box check boxes and read which drawings are visible or faded. Tests that click in the
 * dialog or look at the fitted view show it first and wait until it is exposed.
 */
#include "GuiTest_Main.h"

#include <QDialogButtonBox>
#include <QGraphicsItemGroup>
#include <QGraphicsPolygonItem>
#include <QGraphicsSvgItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QSvgRenderer>

#include <functional>

#include "Ornex_Locale.h"
#include "Ornex_ValidatingLineEdit.h"

#include "RZ_StructuralShading.h"

#include "NorthArrowGeometry.h"
#include "StructuralShadingInputDialog.h"
#include "StructuralShadingScene.h"

namespace {

using Part = StructuralShadingScene::Part;

/*! A window of 3 m2 facing south, no height set yet, no devices. */
RZ::StructuralShading window3m2() {
	// Height 0 stands for "not set": the dialog then shows 1.5 but leaves the 0 in the record.
	// With an area of 3 the width shown is 3 / 1.5 = 2.
	RZ::StructuralShading s;
	s.m_windowArea = 3;
	s.m_windowHeight = 0;
	s.m_orientation = 180;
	return s;
}

// Ends the run with the missing name, so the tests can use the result without a null check.
Ornex::ValidatingLineEdit* edit(QDialog& dialog, const QString& name) {
	Ornex::ValidatingLineEdit* e = dialog.findChild<Ornex::ValidatingLineEdit*>(name);
	if (e == nullptr)
		qFatal("no edit %s", qPrintable(name));
	return e;
}

QGroupBox* groupBox(QDialog& dialog, const QString& name) { return dialog.findChild<QGroupBox*>(name); }

/*! Types a text and finishes the entry as leaving the field does (Return would also press OK). */
void enter(QLineEdit* e, const QString& text) {
	// The old text is removed first, because typing would otherwise add to it. With an empty text
	// no key follows and the field stays empty, which is how the empty entries are tested.
	e->selectAll();
	e->del();
	QTest::keyClicks(e, text);
	// QLineEdit sends this signal on Return or when it loses the focus; neither happens here, so
	// it is emitted by hand.
	emit e->editingFinished();
}

double shown(Ornex::ValidatingLineEdit* e) { return Ornex::Locale().toDouble(e->text()); }

/*! Clicks the check box in a group box's title, as the user switches a device. */
void clickCheckBox(QGroupBox* box) {
	// QTest needs a point inside the check box, and only the style knows where that lies. The
	// option describes the group box with its title, and the centre of the rectangle the style
	// returns is clicked. The tests calling this show the dialog first, so that the box has its
	// final geometry.
	QStyleOptionGroupBox option;
	option.initFrom(box);
	option.subControls = QStyle::SC_GroupBoxCheckBox;
	option.text = box->title();
	option.lineWidth = 1;
	option.features = QStyleOptionFrame::None;
	const QRect checkBox = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
	QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, checkBox.center());
}

/*! The member of the record that an edit writes, by edit name. */
double& field(RZ::StructuralShading& s, const QString& name) {
	// Maps edit names to member pointers, so one test can check every device field. The name must
	// be one of these keys: for another one value() returns a null member pointer, which must not
	// be applied to a record. The window's edits are left out, as its width is derived and not a
	// member checked here.
	static const QMap<QString, double RZ::StructuralShading::*> fields = {
		{ "lineEditOverhangWidth", &RZ::StructuralShading::m_overhangWidth },
		{ "lineEditOverhangLength", &RZ::StructuralShading::m_overhangLength },
		{ "lineEditOverhangDistance", &RZ::StructuralShading::m_overhangDistance },
		{ "lineEditOverhangOffset", &RZ::StructuralShading::m_overhangOffset },
		{ "lineEditFinAWidth", &RZ::StructuralShading::m_finAWidth },
		{ "lineEditFinAHeight", &RZ::StructuralShading::m_finAHeight },
		{ "lineEditFinADistance", &RZ::StructuralShading::m_finADistance },
		{ "lineEditFinAOffset", &RZ::StructuralShading::m_finAOffset },
		{ "lineEditFinBWidth", &RZ::StructuralShading::m_finBWidth },
		{ "lineEditFinBHeight", &RZ::StructuralShading::m_finBHeight },
		{ "lineEditFinBDistance", &RZ::StructuralShading::m_finBDistance },
		{ "lineEditFinBOffset", &RZ::StructuralShading::m_finBOffset } };
	return s.*fields.value(name);
}

/*! Visible dimension drawings of the scene, as (part, dimension) pairs. */
QList<QPair<int, int> > visibleDimensions(const StructuralShadingScene* scene) {
	// Index 0 of a part is its base drawing, so counting starts at 1. The inner loop has no fixed
	// limit: it ends when drawing() returns null behind the last dimension, 2 for the window and 4
	// for a device. A dimension inside a hidden group counts as hidden too, because Qt hides
	// children with their parent.
	QList<QPair<int, int> > result;
	for (int p = 0; p < StructuralShadingScene::NUM_PARTS; ++p) {
		for (int d = 1; scene->drawing(Part(p), d) != nullptr; ++d) {
			if (scene->drawing(Part(p), d)->isVisible())
				result << qMakePair(p, d);
		}
	}
	return result;
}

// One value per part, in the order of the Part numbers, so a part can serve as index into the
// result.
QList<double> baseOpacities(const StructuralShadingScene* scene) {
	QList<double> result;
	for (int p = 0; p < StructuralShadingScene::NUM_PARTS; ++p)
		result << scene->drawing(Part(p), 0)->opacity();
	return result;
}

// The size is compared first and a mismatch returns, which keeps the index below within both
// polygons. Coordinates may carry rounding errors from turning the arrow, hence the tolerance.
void comparePolygon(const QPolygonF& actual, const QPolygonF& expected) {
	QCOMPARE(actual.size(), expected.size());
	for (int i = 0; i < actual.size(); ++i) {
		QVERIFY2(qAbs(actual[i].x() - expected[i].x()) < 1e-9 && qAbs(actual[i].y() - expected[i].y()) < 1e-9,
			qPrintable(QString("point %1: (%2, %3)").arg(i).arg(actual[i].x()).arg(actual[i].y())));
	}
}

} // namespace


// The slots ending in _data supply the rows for the test of the same name; the others run once
// each.
class StructuralShadingInputDialogTest : public QObject {
	Q_OBJECT
private slots:
	void drawingsLoadOnTheCommonCanvas();
	void windowHeightAndWidthAtConstantArea();
	void windowWithoutArea();
	void deviceRanges_data();
	void deviceRanges();
	void switchedOffDeviceShowsDefaultsAndStoresThemWhenSwitchedOn();
	void switchingOffKeepsValues();
	void cancelRestoresEverything_data();
	void cancelRestoresEverything();
	void okWithInvalidEntryTellsAndStaysOpen();
	void northArrow();
	void highlighting();
	void wheelZoom();
	void screenshots();
};


void StructuralShadingInputDialogTest::drawingsLoadOnTheCommonCanvas() {
	int count = 0;
	for (int p = 0; p < StructuralShadingScene::NUM_PARTS; ++p) {
		for (const QString& path : StructuralShadingScene::drawingPaths(Part(p))) {
			QSvgRenderer renderer(path);
			QVERIFY2(renderer.isValid(), qPrintable(path));
			// All drawings share one view box, so they can be laid over each other without
			// shifting any of them.
			QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 609.932, 595.279));
			++count;
		}
	}
	// Three drawings for the window (base and two dimensions) and five for each of the three
	// devices (base and four dimensions): 3 + 3 * 5 = 18.
	QCOMPARE(count, 18);

	// children in the order base, dimensions; dimensions hidden; devices follow the record
	RZ::StructuralShading s = window3m2();
	// Only one device is switched on, so the visibility checks below see both a shown group and
	// hidden ones.
	s.m_hasFinB = true;
	StructuralShadingInputDialog dialog(&s);
	const StructuralShadingScene* scene = dialog.scene();
	QCOMPARE(scene->group(Part::Window)->childItems().size(), 3);
	QCOMPARE(scene->group(Part::Overhang)->childItems().size(), 5);
	QCOMPARE(scene->group(Part::FinA)->childItems().first(), scene->drawing(Part::FinA, 0));
	QVERIFY(visibleDimensions(scene).isEmpty());
	QVERIFY(scene->group(Part::Window)->isVisible());
	QVERIFY(!scene->group(Part::Overhang)->isVisible());
	QVERIFY(!scene->group(Part::FinA)->isVisible());
	QVERIFY(scene->group(Part::FinB)->isVisible());
	// stacking: window, fin A, fin B, overhang, north arrow on top
	const QList<QGraphicsItem*> top = scene->items(Qt::DescendingOrder);
	QList<QGraphicsItem*> groups;
	// items() also returns the children of the groups. Only items without a parent are kept, which
	// leaves the groups themselves, topmost first.
	for (QGraphicsItem* item : top) {
		if (item->parentItem() == nullptr)
			groups << item;
	}
	QCOMPARE(groups, (QList<QGraphicsItem*>{ dialog.northArrow(), scene->group(Part::Overhang), scene->group(Part::FinB),
		scene->group(Part::FinA), scene->group(Part::Window) }));
}


// The area stays fixed, and height and width follow from each other: a height of 2 gives a width
// of 3 / 2 = 1.5, and a width of 1 gives a height of 3 / 1 = 3. Only the height is stored, so an
// entered width reaches the record as a changed height.
void StructuralShadingInputDialogTest::windowHeightAndWidthAtConstantArea() {
	RZ::StructuralShading s = window3m2();
	StructuralShadingInputDialog dialog(&s);
	Ornex::ValidatingLineEdit* height = edit(dialog, "lineEditWindowHeight");
	Ornex::ValidatingLineEdit* width = edit(dialog, "lineEditWindowWidth");
	Ornex::ValidatingLineEdit* area = edit(dialog, "lineEditWindowArea");
	// no height set yet: 1.5 shown, nothing stored
	QCOMPARE(shown(height), 1.5);
	QCOMPARE(shown(width), 2.0);
	QCOMPARE(shown(area), 3.0);
	QVERIFY(area->isReadOnly());
	QCOMPARE(s.m_windowHeight, 0.0);

	enter(height, "2");
	QCOMPARE(shown(width), 1.5);
	QCOMPARE(s.m_windowHeight, 2.0);
	enter(width, "1");
	QCOMPARE(shown(height), 3.0);
	QCOMPARE(s.m_windowHeight, 3.0);
	QCOMPARE(s.m_windowArea, 3.0);

	// refused entries store nothing and keep the other field
	const QStringList refused = { "0", "100.5", "abc", "-1" };
	for (const QString& text : refused) {
		enter(width, text);
		QVERIFY(width->isMarked());
		QCOMPARE(width->toolTip(), QString("Width of Window in [m]"));
		QCOMPARE(s.m_windowHeight, 3.0);
		QCOMPARE(shown(height), 3.0);
	}
	for (const QString& text : refused) {
		enter(height, text);
		QVERIFY(height->isMarked());
		QCOMPARE(height->toolTip(), QString("Height of Window in [m]"));
		QCOMPARE(s.m_windowHeight, 3.0);
	}
	// The width field was last given the refused "-1"; a valid height has to replace that with the
	// derived 3 / 100 = 0.03.
	enter(height, "100");
	QCOMPARE(s.m_windowHeight, 100.0);
	QCOMPARE(shown(width), 0.03);

	// a stored height shows as it is
	RZ::StructuralShading t = window3m2();
	// A height above 0 is taken from the record instead of the 1.5: 3 / 1.2 = 2.5 for the width.
	t.m_windowHeight = 1.2;
	StructuralShadingInputDialog second(&t);
	QCOMPARE(shown(edit(second, "lineEditWindowHeight")), 1.2);
	QCOMPARE(shown(edit(second, "lineEditWindowWidth")), 2.5);
}


void StructuralShadingInputDialogTest::windowWithoutArea() {
	RZ::StructuralShading s = window3m2();
	// Without an area, area / height would give a width of 0 for any height, so the field stays
	// empty instead.
	s.m_windowArea = 0;
	StructuralShadingInputDialog dialog(&s);
	Ornex::ValidatingLineEdit* height = edit(dialog, "lineEditWindowHeight");
	Ornex::ValidatingLineEdit* width = edit(dialog, "lineEditWindowWidth");
	// no width can be derived, nor entered
	QVERIFY(width->text().isEmpty());
	QVERIFY(width->isReadOnly());
	enter(height, "2");
	QCOMPARE(s.m_windowHeight, 2.0);
	QVERIFY(width->text().isEmpty());
	// setText() works on a read-only field too, so this reaches the handler in spite of the lock.
	// The handler must not turn the 1 into a height of 0 / 1 = 0.
	width->setText("1");
	emit width->editingFinished();
	QCOMPARE(s.m_windowHeight, 2.0);
	QCOMPARE(shown(height), 2.0);
	// the empty width does not hold OK up
	GuiTest::MessageBoxRecorder boxes;
	dialog.accept();
	QCOMPARE(boxes.count(), 0);
	QCOMPARE(dialog.result(), int(QDialog::Accepted));
	QCOMPARE(s.m_windowArea, 0.0);
}


void StructuralShadingInputDialogTest::deviceRanges_data() {
	QTest::addColumn<QString>("name");
	QTest::addColumn<QString>("accepted");
	QTest::addColumn<QStringList>("refused");
	QTest::addColumn<QString>("errorText");
	// Three kinds of limits: widths, lengths and heights must be above 0, distances may be 0, and
	// offsets may be negative down to -100. All of them end at 100, that value included, which is
	// why the refused entries lie just beyond it.
	const QStringList positive = { "0", "-1", "100.01", "abc", "" };
	const QStringList distance = { "-0.01", "100.01", "abc" };
	const QStringList offset = { "-100.01", "100.01", "1,5x" };
	// Tooltips are compared exactly, so the double blanks in the overhang texts have to match the
	// dialog's texts.
	QTest::newRow("overhang width") << "lineEditOverhangWidth" << "100" << positive << "Depth of Overhang  in [m]";
	QTest::newRow("overhang length") << "lineEditOverhangLength" << "0.01" << positive << "Length of Overhang  in [m]";
	QTest::newRow("overhang distance") << "lineEditOverhangDistance" << "0" << distance << "Distance between Overhang  to Window in [m]";
	QTest::newRow("overhang offset low") << "lineEditOverhangOffset" << "-100" << offset << "Offset between Overhang  and Window in [m]";
	QTest::newRow("overhang offset high") << "lineEditOverhangOffset" << "100" << offset << "Offset between Overhang  and Window in [m]";
	QTest::newRow("fin A width") << "lineEditFinAWidth" << "0.5" << positive << "Depth of left Fin in [m]";
	QTest::newRow("fin A height") << "lineEditFinAHeight" << "100" << positive << "Height of left Fin in [m]";
	// The fins share the ends of the ranges between them: distance 0 and offset -100 are accepted
	// for fin A, 100 for both on fin B.
	QTest::newRow("fin A distance") << "lineEditFinADistance" << "0" << distance << "Distance between left Fin to Window in [m]";
	QTest::newRow("fin A offset") << "lineEditFinAOffset" << "-100" << offset << "Offset between left Fin and Window in [m]";
	QTest::newRow("fin B width") << "lineEditFinBWidth" << "0.5" << positive << "Depth of right Fin in [m]";
	QTest::newRow("fin B height") << "lineEditFinBHeight" << "2.25" << positive << "Height of right Fin in [m]";
	QTest::newRow("fin B distance") << "lineEditFinBDistance" << "100" << distance << "Distance between right Fin to Window in [m]";
	QTest::newRow("fin B offset") << "lineEditFinBOffset" << "100" << offset << "Offset between right Fin and Window in [m]";
}


void StructuralShadingInputDialogTest::deviceRanges() {
	QFETCH(QString, name);
	QFETCH(QString, accepted);
	QFETCH(QStringList, refused);
	QFETCH(QString, errorText);

	RZ::StructuralShading s = window3m2();
	// The fields of a switched-off device are disabled and show defaults, so all devices are on
	// before anything is typed.
	s.m_hasOverhang = s.m_hasFinA = s.m_hasFinB = true;
	StructuralShadingInputDialog dialog(&s);
	Ornex::ValidatingLineEdit* e = edit(dialog, name);
	// The accepted value is stored first; it is also the value that has to survive each refused
	// entry below.
	enter(e, accepted);
	QVERIFY(!e->isMarked());
	QCOMPARE(field(s, name), Ornex::Locale().toDouble(accepted));
	for (const QString& text : refused) {
		enter(e, text);
		QVERIFY2(e->isMarked(), qPrintable(text));
		QCOMPARE(e->toolTip(), errorText);
		QCOMPARE(field(s, name), Ornex::Locale().toDouble(accepted));
	}
}


void StructuralShadingInputDialogTest::switchedOffDeviceShowsDefaultsAndStoresThemWhenSwitchedOn() {
	RZ::StructuralShading s = window3m2();
	// These four values all differ from the defaults 1, 4, 1 and 0, so a field or member that
	// shows the wrong source is noticed. The overhang stays switched off.
	s.m_overhangWidth = 0.7;
	s.m_overhangLength = 2.2;
	s.m_overhangDistance = 0.3;
	s.m_overhangOffset = -0.4;
	// Belongs to another switched-off device. Switching the overhang on must not write defaults
	// here.
	s.m_finBWidth = 0.2;
	StructuralShadingInputDialog dialog(&s);
	dialog.show();
	QVERIFY(QTest::qWaitForWindowExposed(&dialog));
	const QStringList overhang = { "lineEditOverhangWidth", "lineEditOverhangLength", "lineEditOverhangDistance",
		"lineEditOverhangOffset" };
	const QList<double> defaults = { 1, 4, 1, 0 };
	for (int i = 0; i < overhang.size(); ++i) {
		QCOMPARE(shown(edit(dialog, overhang[i])), defaults[i]);
		QVERIFY(!edit(dialog, overhang[i])->isEnabled());
	}
	QGroupBox* box = groupBox(dialog, "groupBoxOverhang");
	QVERIFY(!box->isChecked());

	// switched on, the device holds the dimensions its fields show: OK keeps no unseen values
	clickCheckBox(box);
	QVERIFY(box->isChecked());
	QVERIFY(s.m_hasOverhang);
	QVERIFY(dialog.scene()->group(Part::Overhang)->isVisible());
	QVERIFY(edit(dialog, "lineEditOverhangWidth")->isEnabled());
	QCOMPARE(s.m_overhangWidth, 1.0);
	QCOMPARE(s.m_overhangLength, 4.0);
	QCOMPARE(s.m_overhangDistance, 1.0);
	QCOMPARE(s.m_overhangOffset, 0.0);
	// the height never set stays unset: the engine calculates with the 1.5 shown
	QCOMPARE(s.m_windowHeight, 0.0);
	// the other devices are untouched
	QVERIFY(!s.m_hasFinA);
	QCOMPARE(s.m_finBWidth, 0.2);

	GuiTest::MessageBoxRecorder boxes;
	// OK has to leave the values as they were taken over by the click.
	QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
	QCOMPARE(boxes.count(), 0);
	QCOMPARE(dialog.result(), int(QDialog::Accepted));
	QVERIFY(s.m_hasOverhang);
	QCOMPARE(s.m_overhangLength, 4.0);
}


// Switching off only clears the flag: the height of 2.5 stays in the record, even after OK. A new
// dialog nevertheless shows the default 4, and by the rule tested above switching the device on
// there would store it.
void StructuralShadingInputDialogTest::switchingOffKeepsValues() {
	RZ::StructuralShading s = window3m2();
	s.m_hasFinA = true;
	s.m_finAHeight = 2.5;
	{
		// The block ends the first dialog before the second opens, so what the second shows can
		// come only from the record.
		StructuralShadingInputDialog dialog(&s);
		dialog.show();
		QVERIFY(QTest::qWaitForWindowExposed(&dialog));
		QCOMPARE(shown(edit(dialog, "lineEditFinAHeight")), 2.5);
		clickCheckBox(groupBox(dialog, "groupBoxSideFinA"));
		QVERIFY(!s.m_hasFinA);
		QVERIFY(!dialog.scene()->group(Part::FinA)->isVisible());
		QVERIFY(!edit(dialog, "lineEditFinAHeight")->isEnabled());
		QCOMPARE(s.m_finAHeight, 2.5);
		dialog.accept();
	}
	QCOMPARE(s.m_finAHeight, 2.5);
	// the next opening shows the defaults of the switched-off device
	StructuralShadingInputDialog dialog(&s);
	QCOMPARE(shown(edit(dialog, "lineEditFinAHeight")), 4.0);
}


// The number picks the branch of the switch in the test; 2 goes to its default branch.
void StructuralShadingInputDialogTest::cancelRestoresEverything_data() {
	QTest::addColumn<int>("way");
	QTest::newRow("Cancel") << 0;
	QTest::newRow("Escape") << 1;
	QTest::newRow("close button") << 2;
}


void StructuralShadingInputDialogTest::cancelRestoresEverything() {
	QFETCH(int, way);
	RZ::StructuralShading s = window3m2();
	s.m_hasFinA = true;
	s.m_finAOffset = 0.25;
	// No field typed into below belongs to this member; it has to come through the restoring
	// unharmed.
	s.m_shadingFile = "shading.txt";
	// Copied before the dialog exists, because entries change the record while the dialog is open.
	const RZ::StructuralShading before = s;

	StructuralShadingInputDialog dialog(&s);
	dialog.show();
	QVERIFY(QTest::qWaitForWindowExposed(&dialog));
	enter(edit(dialog, "lineEditWindowHeight"), "2");
	// The overhang has to be switched on before its length is typed, since the field is disabled
	// until then. The same holds for fin B below.
	clickCheckBox(groupBox(dialog, "groupBoxOverhang"));
	enter(edit(dialog, "lineEditOverhangLength"), "3");
	clickCheckBox(groupBox(dialog, "groupBoxSideFinA"));
	clickCheckBox(groupBox(dialog, "groupBoxSideFinB"));
	enter(edit(dialog, "lineEditFinBDistance"), "0");
	// Makes sure the entries did reach the record; without this the comparison after closing would
	// also pass if nothing had ever been written.
	QVERIFY(!(s == before));
	QVERIFY(s.m_hasOverhang && !s.m_hasFinA && s.m_hasFinB);

	switch (way) {
		case 0: QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton); break;
		// QDialog turns Escape into reject(), and closing a visible dialog ends there as well, so
		// all three ways have to restore the record.
		case 1: QTest::keyClick(&dialog, Qt::Key_Escape); break;
		default: dialog.close(); break;
	}
	QVERIFY(!dialog.isVisible());
	QCOMPARE(dialog.result(), int(QDialog::Rejected));
	QVERIFY(s == before);
	// Some members are looked at one by one, so the result does not rest on the record's
	// operator== alone.
	QVERIFY(!s.m_hasOverhang && s.m_hasFinA && !s.m_hasFinB);
	QCOMPARE(s.m_windowHeight, 0.0);
	QCOMPARE(s.m_shadingFile, QString("shading.txt"));
}


void StructuralShadingInputDialogTest::okWithInvalidEntryTellsAndStaysOpen() {
	RZ::StructuralShading s = window3m2();
	s.m_hasOverhang = true;
	s.m_overhangWidth = 0.8;
	StructuralShadingInputDialog dialog(&s);
	dialog.show();
	QVERIFY(QTest::qWaitForWindowExposed(&dialog));
	Ornex::ValidatingLineEdit* width = edit(dialog, "lineEditOverhangWidth");
	// The refused entry stays in the field as text while the record keeps 0.8; OK has to notice
	// this difference.
	enter(width, "-2");
	QCOMPARE(s.m_overhangWidth, 0.8);

	// One recorder serves the rest of the test. Its count reaches 1 with the first OK and must
	// stay there through both later accept() calls.
	GuiTest::MessageBoxRecorder boxes;
	QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_icon, QMessageBox::Warning);
	// The message names the group, the label with its markup and the text as typed, so the user
	// can find the field.
	QVERIFY2(boxes.last().m_text.contains("Overhang, Width w<sub>over</sub> [m]: \"-2\""), qPrintable(boxes.last().m_text));
	QVERIFY(dialog.isVisible());
	QCOMPARE(width->text(), QString("-2"));
	QCOMPARE(s.m_overhangWidth, 0.8);

	// an invalid entry of a switched-off device does not count
	RZ::StructuralShading t = window3m2();
	StructuralShadingInputDialog second(&t);
	second.show();
	QVERIFY(QTest::qWaitForWindowExposed(&second));
	// The device is off and its field disabled, so the text is set directly instead of being
	// typed.
	edit(second, "lineEditFinBHeight")->setText("x");
	second.accept();
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(second.result(), int(QDialog::Accepted));

	// corrected, OK closes and keeps the value
	enter(width, "0.9");
	dialog.accept();
	QCOMPARE(boxes.count(), 1);
	QVERIFY(!dialog.isVisible());
	QCOMPARE(dialog.result(), int(QDialog::Accepted));
	QCOMPARE(s.m_overhangWidth, 0.9);
}


void StructuralShadingInputDialogTest::northArrow() {
	// facing north: the arrow is turned by 270 degrees
	const NorthArrowPolygons north = northArrowPolygons(0);
	// The outline repeats its first point at the end to close the triangle. The third point of the
	// filled half is the midpoint of the outline's first and third points: ((470 + 500) / 2, (550
	// + 535) / 2) = (485, 542.5).
	comparePolygon(north.m_outline, QPolygonF({ QPointF(470, 550), QPointF(530, 565), QPointF(500, 535), QPointF(470, 550) }));
	comparePolygon(north.m_filledHalf, QPolygonF({ QPointF(470, 550), QPointF(530, 565), QPointF(485, 542.5), QPointF(470, 550) }));
	// facing west: not turned, the tip lands at (470, 565)
	const NorthArrowPolygons west = northArrowPolygons(270);
	QVERIFY(qAbs(west.m_outline[1].x() - 470) < 1e-9 && qAbs(west.m_outline[1].y() - 565) < 1e-9);
	// the arrow turns about its centre, the triangle's centroid, where the drawings leave room for it
	for (double orientation : { 0.0, 45.0, 180.0, 333.3 }) {
		const QPolygonF outline = northArrowPolygons(orientation).m_outline;
		// The fourth point only repeats the first and is left out. For orientation 0 this gives
		// (470 + 530 + 500) / 3 = 500 and (550 + 565 + 535) / 3 = 550.
		const QPointF centroid = (outline[0] + outline[1] + outline[2]) / 3;
		QVERIFY(qAbs(centroid.x() - 500) < 1e-9);
		QVERIFY(qAbs(centroid.y() - 550) < 1e-9);
	}

	RZ::StructuralShading s = window3m2();
	s.m_orientation = 0;
	StructuralShadingInputDialog dialog(&s);
	const QList<QGraphicsItem*> children = dialog.northArrow()->childItems();
	QCOMPARE(children.size(), 2);
	// The outline is the first child and the filled half the second. The cast returns null for an
	// item of another type, which the check below catches.
	QGraphicsPolygonItem* outline = qgraphicsitem_cast<QGraphicsPolygonItem*>(children[0]);
	QGraphicsPolygonItem* half = qgraphicsitem_cast<QGraphicsPolygonItem*>(children[1]);
	QVERIFY(outline != nullptr && half != nullptr);
	comparePolygon(outline->polygon(), north.m_outline);
	QCOMPARE(outline->brush().style(), Qt::NoBrush);
	QCOMPARE(outline->pen().widthF(), 1.2);
	QCOMPARE(half->brush().color(), QColor(Qt::black));
	// drawn anew, the former arrow goes
	QVERIFY(dialog.drawNorthSign(270));
	// The arrow is fetched from the dialog again, as the pointers taken above belong to the former
	// one.
	comparePolygon(qgraphicsitem_cast<QGraphicsPolygonItem*>(dialog.northArrow()->childItems()[0])->polygon(), west.m_outline);
	int arrows = 0;
	// Counts polygon items in the whole scene, not just in the current arrow. One arrow consists
	// of two; a former arrow left behind would make it four.
	for (QGraphicsItem* item : dialog.scene()->items()) {
		if (qgraphicsitem_cast<QGraphicsPolygonItem*>(item) != nullptr)
			++arrows;
	}
	QCOMPARE(arrows, 2);
}


void StructuralShadingInputDialogTest::highlighting() {
	RZ::StructuralShading s = window3m2();
	// With every device on, all groups are visible and all edits can be clicked.
	s.m_hasOverhang = s.m_hasFinA = s.m_hasFinB = true;
	StructuralShadingInputDialog dialog(&s);
	dialog.show();
	QVERIFY(QTest::qWaitForWindowExposed(&dialog));
	const StructuralShadingScene* scene = dialog.scene();
	const QList<double> allFull = { 1, 1, 1, 1 };
	const double f = StructuralShadingScene::FADED_OPACITY;

	struct Case { const char* edit; int part; int dimension; };
	const Case cases[] = {
		{ "lineEditWindowWidth", Part::Window, 1 }, { "lineEditWindowHeight", Part::Window, 2 },
		{ "lineEditOverhangWidth", Part::Overhang, 1 }, { "lineEditOverhangLength", Part::Overhang, 2 },
		{ "lineEditOverhangDistance", Part::Overhang, 3 }, { "lineEditOverhangOffset", Part::Overhang, 4 },
		{ "lineEditFinAWidth", Part::FinA, 1 }, { "lineEditFinAHeight", Part::FinA, 2 },
		{ "lineEditFinADistance", Part::FinA, 3 }, { "lineEditFinAOffset", Part::FinA, 4 },
		{ "lineEditFinBWidth", Part::FinB, 1 }, { "lineEditFinBHeight", Part::FinB, 2 },
		{ "lineEditFinBDistance", Part::FinB, 3 }, { "lineEditFinBOffset", Part::FinB, 4 } };
	// The cases run on one dialog without a reset, so each click must also hide the dimension
	// shown by the one before.
	for (const Case& c : cases) {
		QTest::mousePress(edit(dialog, c.edit), Qt::LeftButton);
		QTest::mouseRelease(edit(dialog, c.edit), Qt::LeftButton);
		QCOMPARE(visibleDimensions(scene), (QList<QPair<int, int> >{ qMakePair(c.part, c.dimension) }));
		// The part of the clicked field keeps full opacity and the other three are faded.
		QList<double> expected = { f, f, f, f };
		expected[c.part] = 1;
		QCOMPARE(baseOpacities(scene), expected);
	}

	// a press on a group box's title, the area or a device's inner widget shows the whole drawing
	for (QWidget* target : { static_cast<QWidget*>(groupBox(dialog, "groupBoxSideFinA")),
		static_cast<QWidget*>(edit(dialog, "lineEditWindowArea")),
		dialog.findChild<QWidget*>("widgetGroupOverhang"), static_cast<QWidget*>(groupBox(dialog, "groupBoxWindow")) })
	{
		// Highlights a dimension first, so that the press on the target has something to clear.
		QTest::mouseClick(edit(dialog, "lineEditOverhangOffset"), Qt::LeftButton);
		QCOMPARE(visibleDimensions(scene).size(), 1);
		QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
		QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
		QVERIFY2(visibleDimensions(scene).isEmpty(), target->objectName().toLatin1());
		QCOMPARE(baseOpacities(scene), allFull);
	}
	// the keyboard changes nothing
	QTest::mouseClick(edit(dialog, "lineEditFinAWidth"), Qt::LeftButton);
	// Moves the focus by program and then by Tab; the drawing must still show the dimension of the
	// field clicked last.
	edit(dialog, "lineEditFinBWidth")->setFocus();
	QTest::keyClick(edit(dialog, "lineEditFinBWidth"), Qt::Key_Tab);
	QCOMPARE(visibleDimensions(scene), (QList<QPair<int, int> >{ qMakePair(int(Part::FinA), 1) }));
}


void StructuralShadingInputDialogTest::wheelZoom() {
	RZ::StructuralShading s = window3m2();
	StructuralShadingInputDialog dialog(&s);
	// The size is set and the dialog shown before the scale is read, because the drawing is fitted
	// to the view's size.
	dialog.resize(900, 500);
	dialog.show();
	QVERIFY(QTest::qWaitForWindowExposed(&dialog));
	QGraphicsView* view = dialog.findChild<QGraphicsView*>("graphicsView");
	// fitted into the view
	QVERIFY(view->transform().m11() > 0.1);
	const double before = view->transform().m11();
	auto wheel = [&](int delta) {
		// The event goes to the dialog and not to the view, so this tests the dialog's own
		// handling. The delta is passed as the vertical angle; the pixel delta stays empty.
		QWheelEvent event(QPointF(10, 10), dialog.mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, delta),
			Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
		QApplication::sendEvent(&dialog, &event);
	};
	// A positive delta multiplies the scale by 1.05 and anything else divides by it. So 120
	// followed by -120 returns to the start, and a delta of 0 zooms out one step. Both axes must
	// change alike to keep the proportions.
	wheel(120);
	QVERIFY(qAbs(view->transform().m11() - before * 1.05) < 1e-9);
	QVERIFY(qAbs(view->transform().m22() - before * 1.05) < 1e-9);
	wheel(-120);
	QVERIFY(qAbs(view->transform().m11() - before) < 1e-9);
	wheel(0);
	QVERIFY(qAbs(view->transform().m11() - before / 1.05) < 1e-9);
}


void StructuralShadingInputDialogTest::screenshots() {
	RZ::StructuralShading s = window3m2();
	s.m_hasOverhang = s.m_hasFinA = s.m_hasFinB = true;
	// A stored height, so the width shown is 3 / 1.25 = 2.4 instead of the 2 of an unset height.
	s.m_windowHeight = 1.25;
	StructuralShadingInputDialog dialog(&s);
	dialog.resize(971, 532);
	dialog.show();
	QVERIFY(QTest::qWaitForWindowExposed(&dialog));
	GuiTest::saveScreenshot(&dialog, "shading_dialog_all_devices");
	QTest::mouseClick(edit(dialog, "lineEditOverhangDistance"), Qt::LeftButton);
	GuiTest::saveScreenshot(&dialog, "shading_dialog_overhang_distance");
	QGraphicsView* view = dialog.findChild<QGraphicsView*>("graphicsView");
	// Clicks each field in turn and saves only the view, which gives one picture of the
	// highlighting per field. The file name drops the 8 letters of "lineEdit": "lineEditFinAWidth"
	// becomes "shading_drawing_FinAWidth".
	for (Ornex::ValidatingLineEdit* e : dialog.findChildren<Ornex::ValidatingLineEdit*>()) {
		QTest::mouseClick(e, Qt::LeftButton);
		GuiTest::saveScreenshot(view, "shading_drawing_" + e->objectName().mid(8));
	}
	// A second record without devices, so the picture shows the window alone and the arrow for
	// orientation 270.
	RZ::StructuralShading off = window3m2();
	off.m_orientation = 270;
	StructuralShadingInputDialog plain(&off);
	plain.resize(971, 532);
	plain.show();
	QVERIFY(QTest::qWaitForWindowExposed(&plain));
	GuiTest::saveScreenshot(&plain, "shading_dialog_no_devices_west");
}

GUITEST_MAIN(StructuralShadingInputDialogTest)
#include "StructuralShadingInputDialogTest.moc"
