/*
 * Turns a category number into display text in the user's language. The lookup runs anew on each
 * call, so the result follows the translator installed at that time.
 */
#include "RZ_MaterialCategory.h"

#include <QCoreApplication>

namespace RZ {

// The number is taken without a range check; toString copes with values that have no category.
MaterialCategory::MaterialCategory(unsigned int category) :
	m_category(category)
{
}


QString MaterialCategory::toString() const {
	switch (m_category) {
		// The texts stay literals beside the context "MaterialCategory" because Qt's translation
		// tools collect them from the source. Changing a text or the context loses its existing
		// translation.
		case MC_None:				return QCoreApplication::translate("MaterialCategory", "Not categorised");
		case MC_Plaster:			return QCoreApplication::translate("MaterialCategory", "Plaster and mortar");
		case MC_Concrete:			return QCoreApplication::translate("MaterialCategory", "Concrete");
		case MC_Masonry:			return QCoreApplication::translate("MaterialCategory", "Masonry");
		case MC_NaturalStone:		return QCoreApplication::translate("MaterialCategory", "Natural stone");
		case MC_Screed:				return QCoreApplication::translate("MaterialCategory", "Screed");
		case MC_Insulation:			return QCoreApplication::translate("MaterialCategory", "Insulation");
		case MC_Timber:				return QCoreApplication::translate("MaterialCategory", "Timber and wood products");
		case MC_BoardsAndPanels:	return QCoreApplication::translate("MaterialCategory", "Boards and panels");
		case MC_Metal:				return QCoreApplication::translate("MaterialCategory", "Metal");
		case MC_Glass:				return QCoreApplication::translate("MaterialCategory", "Glass");
		case MC_AirLayer:			return QCoreApplication::translate("MaterialCategory", "Air layers");
		case MC_FoilsAndMembranes:	return QCoreApplication::translate("MaterialCategory", "Foils and membranes");
		case MC_Miscellaneous:		return QCoreApplication::translate("MaterialCategory", "Miscellaneous");
		// Numbers from 14 on, NUM_MC included, end here.
		default:					return QCoreApplication::translate("MaterialCategory", "Unknown");
	}
}

} // namespace RZ
