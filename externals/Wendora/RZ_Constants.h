/*	Version strings and program names of the engine layer, shared by every program.  */
#ifndef RZ_ConstantsH
#define RZ_ConstantsH

namespace RZ {

/*! Organisation name of all QSettings and of the language handler; never changes between runs. */
extern const char* const INSTITUTION;
/*! Application name of all QSettings; never changes between runs. */
extern const char* const PROGRAM_VERSION_NAME;
/*! Short version text for window titles and the log start line. */
extern const char* const VERSION;
/*! Long version text ("major.minor.patch"), compared by the update check. */
extern const char* const LONG_VERSION;
/*! Program name for window titles, about dialog and report header. */
extern const char* const PROGRAM_NAME;

/*! Hours of the (non-leap) reference year. */
const unsigned int HOURS_PER_YEAR = 8760;
/*! Seconds of the reference year. */
const double SECONDS_PER_YEAR = 31536000.0;

/*! Hour of the reference year (0..8759) that holds time t [s]; the year repeats in both
	directions (two-year runs, cyclic climate). An undefined time (NaN, inf) gives hour 0.
*/
unsigned int hourOfYear(double t);

/*! Database ids below this value are built-in items, ids from it upward are user items. */
const unsigned int USER_ID_SPACE_START = 10000;

/*! Major/minor version of the project file format written by Room::writeXML. */
const int PROJECT_FILE_VERSION_MAJOR = 1;
const int PROJECT_FILE_VERSION_MINOR = 0;

} // namespace RZ

#endif // RZ_ConstantsH
