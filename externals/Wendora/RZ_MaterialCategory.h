/*	Display text of a material category.  */
#ifndef RZ_MaterialCategoryH
#define RZ_MaterialCategoryH

#include <QString>

namespace RZ {

/*! Material category 1..13 (0 = none). */
class MaterialCategory {
public:
	enum Category {
		MC_None = 0,
		MC_Plaster = 1,
		MC_Concrete = 2,
		MC_Masonry = 3,
		MC_NaturalStone = 4,
		MC_Screed = 5,
		MC_Insulation = 6,
		MC_Timber = 7,
		MC_BoardsAndPanels = 8,
		MC_Metal = 9,
		MC_Glass = 10,
		MC_AirLayer = 11,
		MC_FoilsAndMembranes = 12,
		MC_Miscellaneous = 13,
		NUM_MC = 14
	};

	explicit MaterialCategory(unsigned int category);
	/*! Display text of the category; "Unknown" outside 0..13. */
	QString toString() const;

	unsigned int m_category;
};

} // namespace RZ

#endif // RZ_MaterialCategoryH
