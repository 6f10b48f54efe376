// MTRGUI::ClimateLocationWidget: a project page for the climate of a project: a station of the
// climate databases, an own climate file, or no climate; with location, preview and albedo.
#ifndef MTRGUI_ClimateLocationWidgetH
#define MTRGUI_ClimateLocationWidgetH

#include <QWidget>

#include "ZUL_Path.h"

#include "MTRGUI_Constants.h"
#include "MTRGUI_Export.h"
#include "MTRGUI_Settings.h"
#include "MTRGUI_StationInformation.h"

namespace MTRGUI {

namespace Ui {
	class ClimateLocationWidget;
}

/*! The climate of a project: a station chosen in the embedded climate tree selector, a climate
	file of the user's own (referenced by an absolute path or relative to the project file), or no
	climate. Shows the station's description, location and data, offers albedo presets, and tells
	the host through signals which climate reference the project should store:
	"" (no climate), "${Climate Database}/...", "${User Climate Database}/...",
	"${Project Directory}/..." or the file path as entered.
	The host loads the project's state with updateFromProject() (which emits nothing) and stores
	what the signals report.
*/
class MTRGUI_EXPORT ClimateLocationWidget : public QWidget {
	Q_OBJECT
public:
	explicit ClimateLocationWidget(QWidget * parent = nullptr);
	~ClimateLocationWidget() override;

	/*! setSettings(), then the file chooser with the climate file filter. */
	void setupUI(Settings settings);
	/*! Takes the settings and sets up the tree selector with them (reads the databases and requests
		the remote station list). */
	void setSettings(const Settings & settings);
	const Settings & settings() const { return m_settings; }
	/*! New database directories, for the references and for the tree selector's tree. */
	void setDatabasePaths(const QString & climateDBDir, const QString & userClimateDBDir);

	/*! Emits albedoChanged() when the albedo differs from the one held; the combo box shows it at
		the next refresh of the location fields. */
	void setAlbedo(double albedo);

	/*! Loads the project's state: its file, its climate reference and climate file and the source
		of the reference. Emits nothing. */
	void updateFromProject(const ZUL::Path & projectFile, const ZUL::Path & climateReference,
						   const ZUL::Path & climateFile, ClimateSource source);
	/*! The same with one path as reference and file. */
	void updateFromProject(const ZUL::Path & projectFile, const ZUL::Path & climateFile, ClimateSource source);

public slots:
	/*! The project file's new path (after "save as"); nothing is refreshed. */
	void setProjectPath(ZUL::Path newProjectPath);

signals:
	/*! The climate reference the project should store. */
	void climateDataPathChanged(QString climateDataPath);
	/*! An albedo was entered in the combo box or set with setAlbedo(). */
	void albedoChanged(double albedo);
	/*! The Report button was pressed. */
	void showClimateReport();
	/*! The "Copy to..." button was pressed with this station. */
	void copyClimateToLocation(MTRGUI::StationInformation station);

private slots:
	void onClimateSelected(MTRGUI::StationInformation climate);
	void on_lineEditClimateDataFilePath_editingFinished();
	void on_radioButtonSelectClimate_toggled(bool checked);
	void on_tabWidget_currentChanged(int index);
	void on_radioButtonRelativeFilePathProjectDir_toggled(bool checked);
	void on_comboBoxAlbedo_editingFinishedSuccessfully();
	void on_pushButtonClimateInformation_clicked();
	void on_pushButtonHelp_clicked();
	void on_pushButtonReport_clicked();
	void on_pushButtonCopyToLocation_clicked();

private:
	/*! "${User Climate Database}/..." or "${Climate Database}/..." for a database file; the file
		itself when it does not lie below that database directory. */
	QString climateDBFileRelative(const QString & absoluteFile, bool userDatabase) const;
	void updateDescription(const StationInformation & station);
	void updateFileNameReference();
	void updateLocationData(const StationInformation & station, double albedo);
	void sendFilePathChangedIfDifferentFromProject(const QString & path);
	/*! Shows or hides the station parts of the page. */
	void showStationParts(bool show);
	/*! Opens a web page; a warning when it cannot be opened. */
	void openWebsite(const QString & address);

	Ui::ClimateLocationWidget	*m_ui;
	StationInformation			m_fileStation;
	Settings					m_settings;
	int							m_referenceKind;
	ZUL::Path					m_climateFilePath;
	ZUL::Path					m_currentProjectPath;
	double						m_albedo;
};

} // namespace MTRGUI

#endif // MTRGUI_ClimateLocationWidgetH
