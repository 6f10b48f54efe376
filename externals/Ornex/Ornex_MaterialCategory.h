/*	Category of a material in the material list.  */
#ifndef Ornex_MaterialCategoryH
#define Ornex_MaterialCategoryH

#include <QColor>
#include <QCoreApplication>
#include <QString>

namespace Ornex {

/*! The category of a material as the material list shows and filters it: thirteen categories
	0..12 and MC_None (-1) for a material without one.
*/
class MaterialCategory {
	Q_DECLARE_TR_FUNCTIONS(MaterialCategory)
public:
	enum category_t : int {
		MC_None = -1,
		MC_Plaster = 0,
		MC_Concrete,
		MC_Masonry,
		MC_NaturalStone,
		MC_Screed,
		MC_Insulation,
		MC_Timber,
		MC_BoardsAndPanels,
		MC_Metal,
		MC_Glass,
		MC_AirLayer,
		MC_FoilsAndMembranes,
		MC_Miscellaneous,
		NUM_MC
	};

	/*! A value outside -1..12 is taken as MC_None. */
	explicit MaterialCategory(category_t c);

	category_t category() const { return m_category; }
	/*! Translated display text; "No category" for MC_None. */
	QString toString() const;
	/*! A colour that stands for the category (swatches, drawings). */
	QColor color() const;

	bool operator==(const MaterialCategory& other) const { return m_category == other.m_category; }
	bool operator!=(const MaterialCategory& other) const { return m_category != other.m_category; }

private:
	category_t	m_category;
};

} // namespace Ornex

#endif // Ornex_MaterialCategoryH
