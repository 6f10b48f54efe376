/*	The DIN 4108-2 summer climate region of a loaded climate, by its file path or by its city text.  */
#ifndef SummerClimateRegionH
#define SummerClimateRegionH

#include <string>

#include <QString>

namespace RZ {
	class DIN4108_2Assessment;
}

/*! The main window's rule after every climate load, by the path of the loaded climate file:
	in calculation mode 1 (DIN 4108-2 assessment) region A, B or C when the path holds "Region_A",
	"Region_B" or "Region_C" (case-sensitive; of several, the last of these three wins), else 3
	(other); in mode 2 (DIN 4108-2 settings with custom climate) always 3; mode 0 keeps the region.
	The region files of the standard climate database carry their region in this form.
*/
void applySummerClimateRegionByPath(RZ::DIN4108_2Assessment& assessment, const QString& climatePath);

/*! The room page's rule on a climate load, by the raw city text of the loaded location: in mode 1
	region A, B or C when the city is exactly "Region A", "Region B" or "Region C", else A (0); in
	mode 2 always 3; mode 0 keeps the region. On the standard climate database both rules agree.
*/
void applySummerClimateRegionByCity(RZ::DIN4108_2Assessment& assessment, const std::string& city);

/*! The marker of a region in the file paths of the standard climate database: "Region_A",
	"Region_B", "Region_C" for regions 0 to 2, empty for any other value.
*/
QString summerClimateRegionPathMarker(int region);

#endif // SummerClimateRegionH
