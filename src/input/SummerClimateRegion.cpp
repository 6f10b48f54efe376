/*
 * Derives a summer climate region from a climate's path or city text and stores it according to
 * the calculation mode. Both public functions only find a candidate; applyRegion() decides whether
 * it is used, replaced by SCR_Other or dropped. They differ in their fallback: SCR_Other for a
 * path, SCR_A for a city.
 */
#include "SummerClimateRegion.h"

#include "RZ_DIN4108_2Assessment.h"

namespace {

const int FIRST_REGION = RZ::DIN4108_2Assessment::SCR_A;
const int LAST_REGION = RZ::DIN4108_2Assessment::SCR_C;

/*! Sets the region that the climate gives in the DIN 4108-2 assessment mode; the custom climate
	mode always has region 3, the user defined mode keeps the region.
*/
void applyRegion(RZ::DIN4108_2Assessment& assessment, int assessmentRegion) {
	if (assessment.m_calculationMode == RZ::DIN4108_2Assessment::CM_DIN4108_2Assessment)
		assessment.m_summerClimateRegion = assessmentRegion;
	else if (assessment.m_calculationMode == RZ::DIN4108_2Assessment::CM_DIN4108_2CustomClimate)
		assessment.m_summerClimateRegion = RZ::DIN4108_2Assessment::SCR_Other;
}

} // namespace


QString summerClimateRegionPathMarker(int region) {
	if (region < FIRST_REGION || region > LAST_REGION)
		return QString();
	return QStringLiteral("Region_") + QChar('A' + region - FIRST_REGION);
}


void applySummerClimateRegionByPath(RZ::DIN4108_2Assessment& assessment, const QString& climatePath) {
	int pathRegion = RZ::DIN4108_2Assessment::SCR_Other;
	// The loop must stay within these bounds: beyond them the marker is empty, and contains() is
	// true for an empty text.
	for (int region = FIRST_REGION; region <= LAST_REGION; ++region)
		if (climatePath.contains(summerClimateRegionPathMarker(region)))
			pathRegion = region;
	applyRegion(assessment, pathRegion);
}


void applySummerClimateRegionByCity(RZ::DIN4108_2Assessment& assessment, const std::string& city) {
	int cityRegion = RZ::DIN4108_2Assessment::SCR_A;
	// The whole text has to match, including case: "Region B" gives the second region, while
	// "Region b" keeps the fallback.
	for (int region = FIRST_REGION; region <= LAST_REGION; ++region)
		if (city == "Region " + std::string(1, static_cast<char>('A' + region - FIRST_REGION)))
			cityRegion = region;
	applyRegion(assessment, cityRegion);
}
