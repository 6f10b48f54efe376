/*
 * Draws construction layers side by side and turns mouse input into a selection and request
 * signals. Painting, hit testing and layerRect() each work out the geometry anew from layersArea()
 * and pixelWidths(), so the drawn and the clickable layers agree. Requests to insert, move, remove
 * or assign leave as signals only, and their result shows after another setData(). A colour choice
 * differs: chooseColor() changes the widget's own copy of the layer before it emits.
 */
#include "Ornex_ConstructionViewWidget.h"

#include <algorithm>
#include <cmath>

#include <QColorDialog>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace Ornex {

namespace ConstructionView {

const QVector<QColor> ColorList = {
	QColor("#e9d8b5"), QColor("#b0b0b0"), QColor("#f5e66e"), QColor("#d38a64"),
	QColor("#9fc5e8"), QColor("#c7a36b"), QColor("#a4c98b"), QColor("#e6b8c9"),
	QColor("#8e9fb3"), QColor("#f0c27a"), QColor("#b7a6d6"), QColor("#7fc4b8"),
	QColor("#d9d2c3"), QColor("#c98f8f"), QColor("#9bb37a"), QColor("#e1a95f")
};

} // namespace ConstructionView

namespace {

const int MARGIN = 6;
/*! Gap between the labels and the layers. */
const int LABEL_GAP = 4;

// The first standard colour, #e9d8b5, has the grey value 216 and so gets black text.
QColor textColorOn(const QColor& fill) {
	return qGray(fill.rgb()) < 128 ? Qt::white : Qt::black;
}

} // namespace


ConstructionViewWidget::ConstructionViewWidget(QWidget* parent) :
	QWidget(parent)
{
	setFocusPolicy(Qt::ClickFocus);
	// The background comes from the palette through this setting; paintEvent() draws nothing at
	// all without layers.
	setAutoFillBackground(true);
	setBackgroundRole(QPalette::Base);
}


void ConstructionViewWidget::clear() {
	m_layers.clear();
	m_selected = -1;
	update();
}


void ConstructionViewWidget::setData(const QVector<ConstructionLayer>& layers, bool readOnly,
	const QString& outsideText, const QString& insideText, int displayOptions, bool keepSelection)
{
	const int selected = m_selected;
	m_layers = layers;
	m_readOnly = readOnly;
	m_outsideText = outsideText;
	m_insideText = insideText;
	m_displayOptions = displayOptions;
	// With keepSelection, index 3 is dropped when only three layers remain, while -1 passes the
	// test and stays -1.
	m_selected = keepSelection && selected < m_layers.size() ? selected : -1;
	update();
}


void ConstructionViewWidget::selectLayer(int index) {
	m_selected = index >= 0 && index < m_layers.size() ? index : -1;
	update();
}


QSize ConstructionViewWidget::sizeHint() const {
	return QSize(400, 220);
}


QSize ConstructionViewWidget::minimumSizeHint() const {
	return QSize(200, 6 * fontMetrics().height());
}


// With a line height of 16, a widget of 400 x 220 and both label options set, the area is 388 wide
// and runs from y = 26 to y = 189.
QRect ConstructionViewWidget::layersArea() const {
	const int lineHeight = fontMetrics().height();
	QRect area = rect().adjusted(MARGIN, MARGIN, -MARGIN, -MARGIN);
	if (m_displayOptions & DO_SideLabels)
		area.setTop(area.top() + lineHeight + LABEL_GAP);
	if (m_displayOptions & DO_LayerWidths)
		area.setBottom(area.bottom() - lineHeight - 2 * LABEL_GAP);
	return area;
}


QVector<int> ConstructionViewWidget::pixelWidths(int areaWidth) const {
	// Layers narrower than the minimum at the common scale get the minimum; the others share the
	// rest of the width in proportion to their widths (repeated until no further layer drops out).
	const int n = m_layers.size();
	QVector<bool> atMinimum(n, false);
	double scale = 0;
	// A pass that changes anything fixes at least one more layer at the minimum, so the loop ends
	// after at most n + 1 passes. Example: 0.01, 0.19 and 0.80 m in 200 pixels start at scale 200,
	// where the first would get 2 pixels. It is fixed at 6, and the others share 194 pixels.
	for (bool changed = true; changed; ) {
		changed = false;
		double freeWidth = 0;
		int minimumCount = 0;
		for (int i = 0; i < n; ++i) {
			if (atMinimum[i])
				++minimumCount;
			else
				freeWidth += std::max(0.0, m_layers[i].m_width);
		}
		const double freePixels = areaWidth - minimumCount * MIN_LAYER_PIXELS;
		// Scale 0 sends the remaining layers to the minimum. The drawing may then be wider than
		// the area: ten layers in 50 pixels take 60.
		scale = freeWidth > 0 && freePixels > 0 ? freePixels / freeWidth : 0;
		for (int i = 0; i < n; ++i) {
			if (!atMinimum[i] && std::max(0.0, m_layers[i].m_width) * scale < MIN_LAYER_PIXELS) {
				atMinimum[i] = true;
				changed = true;
			}
		}
	}
	// round the layer edges, not the widths, so that the layers fill the area without gaps
	QVector<int> widths(n);
	// In the example above the edges 6, 43.2 and 200 give the widths 6, 37 and 157, which add up
	// to 200 again.
	double edge = 0;
	int lastEdge = 0;
	for (int i = 0; i < n; ++i) {
		edge += atMinimum[i] ? MIN_LAYER_PIXELS : m_layers[i].m_width * scale;
		const int roundedEdge = static_cast<int>(std::lround(edge));
		widths[i] = std::max(MIN_LAYER_PIXELS, roundedEdge - lastEdge);
		// Adds up the widths handed out, so that rounding errors do not build up from layer to
		// layer.
		lastEdge += widths[i];
	}
	return widths;
}


QRect ConstructionViewWidget::layerRect(int index) const {
	if (index < 0 || index >= m_layers.size())
		return QRect();
	const QRect area = layersArea();
	const QVector<int> widths = pixelWidths(area.width());
	int left = area.left();
	for (int i = 0; i < index; ++i)
		left += widths[i];
	return QRect(left, area.top(), widths[index], area.height());
}


int ConstructionViewWidget::layerAt(const QPoint& pos) const {
	const QRect area = layersArea();
	// QRect::bottom() is the last row inside the area, hence the test with > here.
	if (pos.y() < area.top() || pos.y() > area.bottom())
		return -1;
	const QVector<int> widths = pixelWidths(area.width());
	int left = area.left();
	for (int i = 0; i < widths.size(); ++i) {
		// The right end is excluded, so a pixel at a shared edge belongs to one layer only.
		if (pos.x() >= left && pos.x() < left + widths[i])
			return i;
		left += widths[i];
	}
	return -1;
}


void ConstructionViewWidget::paintEvent(QPaintEvent*) {
	if (m_layers.isEmpty())
		return;
	QPainter painter(this);
	painter.setRenderHint(QPainter::Antialiasing, false);
	const QFontMetrics fm = fontMetrics();
	const QRect area = layersArea();
	const QVector<int> widths = pixelWidths(area.width());

	int left = area.left();
	for (int i = 0; i < m_layers.size(); ++i) {
		const ConstructionLayer& layer = m_layers[i];
		const QRect r(left, area.top(), widths[i], area.height());
		left += widths[i];
		painter.fillRect(r, layer.m_color);
		painter.setPen(QPen(palette().color(QPalette::Dark), 1));
		// drawRect() with a one pixel pen reaches one pixel beyond the rectangle's width and
		// height; the smaller rectangle keeps the border inside the layer.
		painter.drawRect(r.adjusted(0, 0, -1, -1));

		// The text is turned, so the layer's width has to hold the height of a line.
		if ((m_displayOptions & DO_LayerNames) && r.width() >= fm.height() + 2 && !layer.m_name.isEmpty()) {
			// names run upwards inside the layer
			painter.save();
			painter.translate(r.center().x() + 1, r.center().y());
			painter.rotate(-90);
			const QString text = fm.elidedText(layer.m_name, Qt::ElideRight, r.height() - 8);
			painter.setPen(textColorOn(layer.m_color));
			// After the rotation x runs up the screen and the origin is near the layer's centre,
			// so height and width change places.
			painter.drawText(QRect(-r.height() / 2, -r.width() / 2, r.height(), r.width()), Qt::AlignCenter, text);
			painter.restore();
		}

		if (m_displayOptions & DO_LayerWidths) {
			const QRect textRect(r.left(), area.bottom() + LABEL_GAP, r.width(), fm.height() + LABEL_GAP);
			// Metres become centimetres in the locale's number format: 0.175 gives 17.5.
			const QString number = QStringLiteral("%L1").arg(layer.m_width * 100, 0, 'f', 1);
			const QString withUnit = tr("%1 cm").arg(number);
			painter.setPen(palette().color(QPalette::Text));
			// The number loses its unit when space is short and is left out when even that does
			// not fit; the ticks are drawn in either case.
			if (fm.horizontalAdvance(withUnit) + 4 <= r.width())
				painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignBottom, withUnit);
			else if (fm.horizontalAdvance(number) + 2 <= r.width())
				painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignBottom, number);
			// ticks at the layer edges
			painter.setPen(palette().color(QPalette::Dark));
			painter.drawLine(r.left(), area.bottom() + 1, r.left(), area.bottom() + LABEL_GAP + 2);
			painter.drawLine(r.right(), area.bottom() + 1, r.right(), area.bottom() + LABEL_GAP + 2);
		}
	}

	// Drawn after the loop, as the next layer's fill would otherwise cover part of the frame.
	if (m_selected >= 0 && m_selected < m_layers.size()) {
		const QRect r = layerRect(m_selected);
		painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
		painter.setBrush(Qt::NoBrush);
		// The 3 pixel pen covers one pixel on both sides of its line. In a layer 10 pixels wide
		// the lines lie at 1 and 8 and cover 0 to 2 and 7 to 9, so the frame stays inside.
		painter.drawRect(r.adjusted(1, 1, -2, -2));
	}

	if (m_displayOptions & DO_SideLabels) {
		const QRect labelRect(area.left(), MARGIN, area.width(), fm.height());
		painter.setPen(palette().color(QPalette::Text));
		painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter, m_outsideText);
		painter.drawText(labelRect, Qt::AlignRight | Qt::AlignVCenter, m_insideText);
		if (m_displayOptions & DO_LayerWidths) {
			double total = 0;
			for (const ConstructionLayer& layer : m_layers)
				total += layer.m_width;
			const QString totalText = tr("Total: %L1 cm").arg(total * 100, 0, 'f', 1);
			const int sideWidth = std::max(fm.horizontalAdvance(m_outsideText), fm.horizontalAdvance(m_insideText));
			// The total is centred, so the wider label counts on both sides: labels of up to 50
			// pixels and a total of 90 need 206.
			if (fm.horizontalAdvance(totalText) + 2 * sideWidth + 16 <= labelRect.width())
				painter.drawText(labelRect, Qt::AlignHCenter | Qt::AlignVCenter, totalText);
		}
	}
}


void ConstructionViewWidget::mousePressEvent(QMouseEvent* event) {
	if (event->button() == Qt::LeftButton) {
		const int index = layerAt(event->pos());
		if (index >= 0) {
			selectLayer(index);
			// selectLayer() is silent, so the signal is sent here, also for a layer that was
			// selected before. A click beside the layers keeps the selection.
			emit layerSelected(index);
		}
	}
	QWidget::mousePressEvent(event);
}


void ConstructionViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
	const int index = layerAt(event->pos());
	if (event->button() == Qt::LeftButton && index >= 0 && !m_readOnly)
		emit assignMaterial(index);
	QWidget::mouseDoubleClickEvent(event);
}


void ConstructionViewWidget::contextMenuEvent(QContextMenuEvent* event) {
	const int index = layerAt(event->pos());
	if (index < 0)
		return;
	// Selected first, so the highlight shows which layer the menu is for.
	selectLayer(index);
	emit layerSelected(index);
	QMenu* menu = createContextMenu(index);
	menu->exec(event->globalPos());
	// The widget is the menu's parent and would otherwise collect one menu per right click until
	// its own end.
	delete menu;
}


QMenu* ConstructionViewWidget::createContextMenu(int index) {
	QMenu* menu = new QMenu(this);
	// An invalid index gives an empty menu rather than null, so the caller can use and delete it
	// as usual.
	if (index < 0 || index >= m_layers.size())
		return menu;
	if (!m_readOnly) {
		connect(menu->addAction(tr("Assign material...")), &QAction::triggered, this,
				[this, index]() { emit assignMaterial(index); });
		menu->addSeparator();
		connect(menu->addAction(tr("Insert layer to the left")), &QAction::triggered, this,
				[this, index]() { emit insertLayer(index, true); });
		connect(menu->addAction(tr("Insert layer to the right")), &QAction::triggered, this,
				[this, index]() { emit insertLayer(index, false); });
		QAction* moveLeft = menu->addAction(tr("Move layer to the left"));
		// The outermost layers keep both move entries in the menu, but the one without a neighbour
		// is disabled.
		moveLeft->setEnabled(index > 0);
		connect(moveLeft, &QAction::triggered, this, [this, index]() { emit moveLayer(index, true); });
		QAction* moveRight = menu->addAction(tr("Move layer to the right"));
		moveRight->setEnabled(index < m_layers.size() - 1);
		connect(moveRight, &QAction::triggered, this, [this, index]() { emit moveLayer(index, false); });
		connect(menu->addAction(tr("Remove layer")), &QAction::triggered, this,
				[this, index]() { emit removelayer(index); });
		menu->addSeparator();
	}
	// Offered for a read-only construction too.
	connect(menu->addAction(tr("Change colour...")), &QAction::triggered, this,
			[this, index]() { chooseColor(index); });
	return menu;
}


void ConstructionViewWidget::chooseColor(int index) {
	// Tested again because the layers may have been replaced since the menu action stored its
	// index.
	if (index < 0 || index >= m_layers.size())
		return;
	const QColor initial = m_layers[index].m_color;
	const QColor color = m_colorChooser ? m_colorChooser(initial, this)
										: QColorDialog::getColor(initial, this, tr("Layer colour"));
	if (!color.isValid())
		return;
	m_layers[index].m_color = color;
	update();
	emit changeLayerColor(index, color);
}

} // namespace Ornex
