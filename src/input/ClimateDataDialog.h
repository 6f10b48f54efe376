/*	Climate management dialog: the tree of the standard and user climate databases of the climate selection library.  */
#ifndef ClimateDataDialogH
#define ClimateDataDialogH

#include <QDialog>

#include "MTRGUI_Settings.h"
#include "MTRGUI_StationInformation.h"

namespace MTRGUI {
	class ClimateTreeSelector;
}

/*! Shows the climate selector of the climate selection library (MTRGUI::ClimateTreeSelector) with
	the standard and the user climate database, in which the user picks a station or adds climate
	data to the user database. The room page reads the chosen station after acceptance.
*/
class ClimateDataDialog : public QDialog {
	Q_OBJECT
public:
	/*! The selector is filled from the settings' directories at once. */
	ClimateDataDialog(const MTRGUI::Settings& settings, QWidget* parent);

	/*! The settings of the program's climate selection: the language of the user interface, the
		five data-type colours, both climate databases and the address of the climate station service
		(setting "ClimateStationServiceAddress", empty: no remote stations).
	*/
	static MTRGUI::Settings programSettings();

	/*! Pre-selects the station of a climate list entry (relative to the user or, when the user
		database has no such file, the standard climate database). An empty path does nothing; a
		file not in the tree leaves the tree without selection.
	*/
	void selectClimateFile(const QString& path, const MTRGUI::Settings& settings);
	/*! The selected station; a record whose file is empty when no station is selected. */
	MTRGUI::StationInformation selectedClimate() const;

private:
	MTRGUI::ClimateTreeSelector*	m_climateTreeSelector;
};

#endif // ClimateDataDialogH
