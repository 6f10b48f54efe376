/*
 * Builds one group of stacked SVG items per part; after that only visibility and opacity change.
 * The constructor fills m_groups and m_drawings from the path lists, whose position 0 is the base
 * drawing. Highlighting and clearing both start from the same reset, so a dimension shown by an
 * earlier call does not stay on. Device visibility is set on the group, apart from the visibility
 * of the single drawings.
 */
#include "StructuralShadingScene.h"

#include <QGraphicsItemGroup>
#include <QGraphicsSvgItem>

StructuralShadingScene::StructuralShadingScene(QObject* parent) :
	QGraphicsScene(parent)
{
	for (int p = 0; p < NUM_PARTS; ++p) {
		const Part part = static_cast<Part>(p);
		m_groups[part] = new QGraphicsItemGroup;
		const QStringList paths = drawingPaths(part);
		// The position in the path list becomes the dimension number: for Overhang, 1 is the width
		// drawing and 4 the offset drawing.
		for (int i = 0; i < paths.size(); ++i) {
			QGraphicsSvgItem* item = new QGraphicsSvgItem(paths[i]);
			item->setVisible(i == 0);
			m_groups[part]->addToGroup(item);
			m_drawings[part].append(item);
		}
	}
	// items of equal stacking value lie in the order of insertion: the overhang over the fins,
	// the fins over the window
	for (Part part : { Window, FinA, FinB, Overhang })
		addItem(m_groups[part]);
}


QStringList StructuralShadingScene::drawingPaths(Part part) {
	switch (part) {
		case Window:
			return { ":/svg/Window_MK2.svg", ":/svg/M_WinWidth.svg", ":/svg/M_WinHeight.svg" };
		case Overhang:
			return { ":/svg/Overhang_MK2.svg", ":/svg/M_OverhangWidth.svg", ":/svg/M_OverhangLength.svg",
				":/svg/M_OverhangDistance.svg", ":/svg/M_OverhangOffset.svg" };
		case FinA:
			return { ":/svg/FinA_MK2.svg", ":/svg/M_FinAWidth.svg", ":/svg/M_FinAHeight.svg",
				":/svg/M_FinADistance.svg", ":/svg/M_FinAOffset.svg" };
		case FinB:
			return { ":/svg/FinB_MK2.svg", ":/svg/M_FinBWidth.svg", ":/svg/M_FinBHeight.svg",
				":/svg/M_FinBDistance.svg", ":/svg/M_FinBOffset.svg" };
		case NUM_PARTS:
			break;
	}
	return {};
}


QGraphicsSvgItem* StructuralShadingScene::drawing(Part part, int dimension) const {
	// A dimension outside the list gives null, e.g. 3 for Window, which has drawings 0 to 2. The
	// part itself indexes the array unchecked and must be below NUM_PARTS.
	return m_drawings[part].value(dimension, nullptr);
}


void StructuralShadingScene::setDeviceVisible(Part part, bool visible) {
	if (part != Window)
		m_groups[part]->setVisible(visible);
}


void StructuralShadingScene::highlightDimension(Part part, int dimension) {
	resetDrawings(FADED_OPACITY);
	if (QGraphicsSvgItem* item = drawing(part, dimension)) {
		if (dimension > 0)
			item->setVisible(true);
	}
	// Has to follow the reset, which faded this part's base as well. Dimension 0 therefore
	// highlights the part without any dimension drawing.
	m_drawings[part].first()->setOpacity(1);
}


void StructuralShadingScene::clearHighlight() {
	resetDrawings(1);
}


void StructuralShadingScene::resetDrawings(double baseOpacity) {
	for (int p = 0; p < NUM_PARTS; ++p) {
		// first() needs a filled list; this holds because drawingPaths() names a base drawing for
		// each of the four parts.
		m_drawings[p].first()->setOpacity(baseOpacity);
		for (int i = 1; i < m_drawings[p].size(); ++i)
			m_drawings[p][i]->setVisible(false);
	}
}
