/*
 * Gives a wall of four layers to the construction view and checks its geometry, selection, context
 * menu and signals. Mouse positions are taken from layerRect(), and menu actions are triggered
 * without showing the menu. For assigning, inserting, moving and removing, the view only emits a
 * request and keeps its layers as they are; a chosen colour it stores itself and reports as well.
 * Layers are addressed by their index from 0, not by the ids 1 to 4.
 */
#include <QMenu>
#include <QSignalSpy>

#include "GuiTest_Main.h"

#include "Ornex_ConstructionViewWidget.h"

using Ornex::ConstructionLayer;
using Ornex::ConstructionViewWidget;

namespace {

ConstructionLayer layer(double width, const char* name, int id) {
	ConstructionLayer l;
	l.m_width = width;
	l.m_name = QLatin1String(name);
	l.m_id = id;
	return l;
}

/*! Plaster 1.5 cm, concrete 17.5 cm, a 0.1 mm foil, insulation 12 cm. */
QVector<ConstructionLayer> wall() {
	return { layer(0.015, "Plaster", 1), layer(0.175, "Concrete", 2), layer(0.0001, "Foil", 3), layer(0.12, "Insulation", 4) };
}

// Compares the whole text, so the wording in the tests must match the menu exactly; without a
// match the result is nullptr.
QAction* action(QMenu* menu, const QString& text) {
	for (QAction* a : menu->actions()) {
		if (a->text() == text)
			return a;
	}
	return nullptr;
}

} // namespace


class ConstructionViewWidgetTest : public QObject {
	Q_OBJECT
private slots:
	void layersToScaleWithMinimumWidth();
	void clicksSelectAndAskForMaterial();
	void contextMenuEmitsRequests_data();
	void contextMenuEmitsRequests();
	void readOnlyOffersOnlyTheColour();
	void colourIsShownAndReported();
	void selectionAndClear();
	void screenshot();
};


void ConstructionViewWidgetTest::layersToScaleWithMinimumWidth() {
	ConstructionViewWidget view;
	view.resize(600, 200);
	view.setData(wall(), false, "Outside", "Inside", 7, true);
	// To scale, the foil would get 600 * 0.0001 / 0.3101, about 0.2 pixels, so only the minimum
	// width makes it visible. One pixel of tolerance allows for rounding.
	const int thin = view.layerRect(2).width();
	QVERIFY(thin >= ConstructionViewWidget::MIN_LAYER_PIXELS - 1 && thin <= ConstructionViewWidget::MIN_LAYER_PIXELS + 1);
	// the other layers keep their proportions: concrete / insulation = 17.5 / 12
	const double ratio = double(view.layerRect(1).width()) / view.layerRect(3).width();
	// The exact ratio is about 1.458; widths in whole pixels shift it a little, hence the
	// tolerance of 0.03.
	QVERIFY2(qAbs(ratio - 0.175 / 0.12) < 0.03, qPrintable(QString::number(ratio)));
	// the layers touch, outside first, and fill the drawing's width
	for (int i = 1; i < 4; ++i)
		QCOMPARE(view.layerRect(i).left(), view.layerRect(i - 1).right() + 1);
	// In a view 600 pixels wide this leaves at most 18 pixels to the right of the last layer.
	QVERIFY(view.layerRect(3).right() > 580);
	// Even the thin foil can be hit. A point beside the layers gives -1, and the index after the
	// last layer a null rectangle.
	QCOMPARE(view.layerAt(view.layerRect(2).center()), 2);
	QCOMPARE(view.layerAt(QPoint(1, 1)), -1);
	QVERIFY(view.layerRect(4).isNull());
}


void ConstructionViewWidgetTest::clicksSelectAndAskForMaterial() {
	ConstructionViewWidget view;
	view.resize(600, 200);
	view.setData(wall(), false, "Outside", "Inside", 7, true);
	QSignalSpy selected(&view, &ConstructionViewWidget::layerSelected);
	QSignalSpy assign(&view, &ConstructionViewWidget::assignMaterial);
	QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.layerRect(1).center());
	QCOMPARE(selected.count(), 1);
	QCOMPARE(selected.last().at(0).toInt(), 1);
	QCOMPARE(view.selectedLayer(), 1);
	// Layer 1 is still selected here, so the 3 in the signal must come from the mouse position and
	// not from the earlier selection.
	QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, view.layerRect(3).center());
	QCOMPARE(assign.count(), 1);
	QCOMPARE(assign.last().at(0).toInt(), 3);

	// read-only: selection yes, material requests no
	view.setData(wall(), true, "Outside", "Inside", 7, true);
	QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, view.layerRect(0).center());
	// Still the one request from the double click before the view became read-only.
	QCOMPARE(assign.count(), 1);
	QCOMPARE(selected.last().at(0).toInt(), 0);
}


void ConstructionViewWidgetTest::contextMenuEmitsRequests_data() {
	QTest::addColumn<int>("layer");
	QTest::addColumn<QString>("text");
	QTest::addColumn<QString>("signal");
	// Checked for "insert" and "move" only; their signals carry the side as second argument.
	QTest::addColumn<bool>("left");

	QTest::newRow("assign") << 1 << "Assign material..." << "assign" << false;
	// Inserting is possible beyond both ends of the wall, so the rows use layers 0 and 3. Moving
	// needs a neighbour on that side, so those rows use layer 2.
	QTest::newRow("insert left") << 0 << "Insert layer to the left" << "insert" << true;
	QTest::newRow("insert right") << 3 << "Insert layer to the right" << "insert" << false;
	QTest::newRow("move left") << 2 << "Move layer to the left" << "move" << true;
	QTest::newRow("move right") << 2 << "Move layer to the right" << "move" << false;
	QTest::newRow("remove") << 1 << "Remove layer" << "remove" << false;
}


void ConstructionViewWidgetTest::contextMenuEmitsRequests() {
	QFETCH(int, layer);
	QFETCH(QString, text);
	QFETCH(QString, signal);
	QFETCH(bool, left);

	ConstructionViewWidget view;
	view.setData(wall(), false, "Outside", "Inside", 7, true);
	QSignalSpy assign(&view, &ConstructionViewWidget::assignMaterial);
	QSignalSpy insert(&view, &ConstructionViewWidget::insertLayer);
	QSignalSpy move(&view, &ConstructionViewWidget::moveLayer);
	QSignalSpy remove(&view, &ConstructionViewWidget::removelayer);
	// The test owns the menu. Being declared after the view, it is deleted before it.
	std::unique_ptr<QMenu> menu(view.createContextMenu(layer));
	QAction* a = action(menu.get(), text);
	// trigger() does nothing on a disabled action, so this is checked first to give a clear
	// failure.
	QVERIFY(a != nullptr && a->isEnabled());
	a->trigger();

	QSignalSpy* fired = signal == "assign" ? &assign : signal == "insert" ? &insert : signal == "move" ? &move : &remove;
	// The sum over all four spies shows that no other request went out along with the expected
	// one.
	QCOMPARE(assign.count() + insert.count() + move.count() + remove.count(), 1);
	QCOMPARE(fired->count(), 1);
	QCOMPARE(fired->last().at(0).toInt(), layer);
	if (signal == "insert" || signal == "move")
		QCOMPARE(fired->last().at(1).toBool(), left);
	// the widget changes nothing itself
	QCOMPARE(view.layers().size(), 4);
}


void ConstructionViewWidgetTest::readOnlyOffersOnlyTheColour() {
	ConstructionViewWidget view;
	view.setData(wall(), false, "Outside", "Inside", 7, true);
	std::unique_ptr<QMenu> first(view.createContextMenu(0));
	// The first layer has no left neighbour and the last one no right neighbour, so only the move
	// in that direction is disabled.
	QVERIFY(!action(first.get(), "Move layer to the left")->isEnabled());
	QVERIFY(action(first.get(), "Move layer to the right")->isEnabled());
	std::unique_ptr<QMenu> last(view.createContextMenu(3));
	QVERIFY(!action(last.get(), "Move layer to the right")->isEnabled());

	view.setData(wall(), true, "Outside", "Inside", 7, true);
	std::unique_ptr<QMenu> readOnly(view.createContextMenu(1));
	QStringList texts;
	for (QAction* a : readOnly->actions())
		texts << a->text();
	// The whole list is compared, so an additional action fails the test; a separator would add an
	// empty text and fail it too.
	QCOMPARE(texts, QStringList() << "Change colour...");
}


void ConstructionViewWidgetTest::colourIsShownAndReported() {
	ConstructionViewWidget view;
	view.setData(wall(), false, "Outside", "Inside", 7, true);
	QSignalSpy changed(&view, &ConstructionViewWidget::changeLayerColor);
	QColor offered;
	// Takes the place of a colour dialog: notes the colour it is opened with and answers red at
	// once.
	view.setColorChooser([&](const QColor& initial, QWidget*) { offered = initial; return QColor(Qt::red); });
	std::unique_ptr<QMenu> menu(view.createContextMenu(2));
	action(menu.get(), "Change colour...")->trigger();
	// wall() builds new layers, so this is the colour from before the change.
	QCOMPARE(offered, wall()[2].m_color);
	QCOMPARE(changed.count(), 1);
	QCOMPARE(changed.last().at(0).toInt(), 2);
	QCOMPARE(changed.last().at(1).value<QColor>(), QColor(Qt::red));
	QCOMPARE(view.layers()[2].m_color, QColor(Qt::red));

	// cancelled: nothing
	view.setColorChooser([](const QColor&, QWidget*) { return QColor(); });
	// The chooser now returns an invalid QColor, which the view takes as cancelled, so the count
	// stays at 1.
	std::unique_ptr<QMenu> again(view.createContextMenu(2));
	action(again.get(), "Change colour...")->trigger();
	QCOMPARE(changed.count(), 1);
}


void ConstructionViewWidgetTest::selectionAndClear() {
	ConstructionViewWidget view;
	QSignalSpy selected(&view, &ConstructionViewWidget::layerSelected);
	view.setData(wall(), false, "Outside", "Inside", 7, true);
	view.selectLayer(3);
	QCOMPARE(view.selectedLayer(), 3);
	// A selection made by code emits nothing, unlike a click.
	QCOMPARE(selected.count(), 0);
	// kept while it exists, dropped when the construction has fewer layers
	view.setData(wall(), false, "Outside", "Inside", 7, true);
	QCOMPARE(view.selectedLayer(), 3);
	// Only the layers 0 and 1 are left, so index 3 no longer exists.
	view.setData(wall().mid(0, 2), false, "Outside", "Inside", 7, true);
	QCOMPARE(view.selectedLayer(), -1);
	view.selectLayer(1);
	// Layer 1 still exists, but with false as the last argument the selection is dropped all the
	// same.
	view.setData(wall(), false, "Outside", "Inside", 7, false);
	QCOMPARE(view.selectedLayer(), -1);
	// An index outside the four layers selects nothing.
	view.selectLayer(7);
	QCOMPARE(view.selectedLayer(), -1);
	view.clear();
	QVERIFY(view.layers().isEmpty());
	QCOMPARE(view.layerAt(QPoint(100, 100)), -1);
}


void ConstructionViewWidgetTest::screenshot() {
	ConstructionViewWidget view;
	view.resize(520, 240);
	QVector<ConstructionLayer> layers = wall();
	// Takes the colours by position, so the list must have at least as many entries as the wall
	// has layers.
	for (int i = 0; i < layers.size(); ++i)
		layers[i].m_color = Ornex::ConstructionView::ColorList[i];
	view.setData(layers, false, "Outside", "Inside", 7, true);
	view.selectLayer(1);
	QVERIFY(Ornex::ConstructionView::ColorList.size() >= 12);
	GuiTest::saveScreenshot(&view, "ConstructionViewWidget");
}


GUITEST_MAIN(ConstructionViewWidgetTest)
#include "Ornex_ConstructionViewWidgetTest.moc"
