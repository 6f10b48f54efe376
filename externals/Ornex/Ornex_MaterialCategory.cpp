/*
 * Forces the category into its valid range on construction; the text and colour lookups build on
 * that.
 */
#include "Ornex_MaterialCategory.h"

namespace Ornex {

// For example, 13 (NUM_MC) and -2 both become MC_None.
MaterialCategory::MaterialCategory(category_t c) :
	m_category(c >= MC_None && c < NUM_MC ? c : MC_None)
{
}


QString MaterialCategory::toString() const {
	switch (m_category) {
		case MC_Plaster: return tr("Plaster");
		case MC_Concrete: return tr("Concrete");
		case MC_Masonry: return tr("Masonry");
		case MC_NaturalStone: return tr("Natural stone");
		case MC_Screed: return tr("Screed");
		case MC_Insulation: return tr("Insulation");
		case MC_Timber: return tr("Timber");
		case MC_BoardsAndPanels: return tr("Boards and panels");
		case MC_Metal: return tr("Metal");
		case MC_Glass: return tr("Glass");
		case MC_AirLayer: return tr("Air layer");
		case MC_FoilsAndMembranes: return tr("Foils and membranes");
		case MC_Miscellaneous: return tr("Miscellaneous");
		// Takes MC_None, and also a new enum value that has no case above.
		default: return tr("No category");
	}
}


QColor MaterialCategory::color() const {
	// Indexed by the enum value, so the order must match category_t. A category added without a
	// colour here would get an invalid QColor.
	static const QColor COLORS[NUM_MC] = {
		QColor("#e8dcc8"),	// plaster
		QColor("#a8a8a8"),	// concrete
		QColor("#c9714f"),	// masonry
		QColor("#b9b29c"),	// natural stone
		QColor("#d2c6b0"),	// screed
		QColor("#f5e55b"),	// insulation
		QColor("#c8964e"),	// timber
		QColor("#e2b777"),	// boards and panels
		QColor("#8fa3b8"),	// metal
		QColor("#b8e0f0"),	// glass
		QColor("#f4f8fb"),	// air layer
		QColor("#6f7f8f"),	// foils and membranes
		QColor("#c6b4d8")	// miscellaneous
	};
	// MC_None is -1 and must be handled before the table is indexed.
	if (m_category == MC_None)
		return QColor("#dddddd");
	return COLORS[m_category];
}

} // namespace Ornex
