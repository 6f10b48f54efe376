// MTRGUI::Settings: what a host program hands to the climate selector (language, colours of the
// data types, climate database directories, address of the remote station service).
#ifndef MTRGUI_SettingsH
#define MTRGUI_SettingsH

#include <QColor>
#include <QString>

#include "MTRGUI_Export.h"

namespace MTRGUI {

/*! Configuration of the climate selector, copied by value into its models, delegate and dialogs.
	The special members are defined inside the shared library, so that both sides of the library
	boundary use one implementation.
*/
class MTRGUI_EXPORT Settings {
public:
	/*! Number of data types with a colour bar. */
	static const int NUM_TYPE_COLORS = 5;

	/*! The defaults below. */
	Settings();
	Settings(const Settings & other);
	Settings & operator=(const Settings & other);
	~Settings();

	/*! Language id ("en", "de") of multi-language station texts and of new records. */
	QString		langId;
	/*! Passed on unchanged to the file chooser of the location widget. */
	bool		browseOption;
	/*! Colours of the data-type bars: 0 air temperature, 1 relative humidity, 2 short-wave
		radiation, 3 long-wave radiation, 4 driving rain. */
	QColor		typeColors[NUM_TYPE_COLORS];
	/*! Directory of the standard climate database. */
	QString		climateDBDir;
	/*! Directory of the user climate database. */
	QString		userClimateDBDir;
	/*! Base address of the remote climate station service; empty: no remote stations.
		The host program passes its own setting. */
	QString		remoteURL;
};

} // namespace MTRGUI

#endif // MTRGUI_SettingsH
