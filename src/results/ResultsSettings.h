/*	User settings of the result display, shared by the plots and the advanced settings page.  */
#ifndef ResultsSettingsH
#define ResultsSettingsH

/*! The result display options in the program's QSettings (organisation RZ::INSTITUTION,
	application RZ::PROGRAM_VERSION_NAME). A missing key reads as false everywhere.
*/
class ResultsSettings {
public:
	/*! "OutputHeatLoadsPerFloorArea": loads and energies are shown per m2 of floor area. */
	static bool heatLoadsPerFloorArea();
	static void setHeatLoadsPerFloorArea(bool perFloorArea);
	/*! "OutputENPlotWithoutOccupancy": the EN 15251 comfort evaluation takes every hour, not only
		the occupied ones.
	*/
	static bool enPlotWithoutOccupancy();
	static void setENPlotWithoutOccupancy(bool withoutOccupancy);
};

#endif // ResultsSettingsH
