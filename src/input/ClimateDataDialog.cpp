/*
 * Wraps the library's climate selector in a dialog with a hint line and OK and Cancel buttons. A
 * caller takes the settings from programSettings() and hands them to the constructor, which fills
 * the selector; it may then pre-select a file and reads selectedClimate() once the dialog is
 * accepted. selectClimateFile() needs the same settings again, because it resolves the list path
 * against their two directories.
 */
#include "ClimateDataDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

#include "ZUL_Path.h"

#include "Ornex_LanguageHandler.h"

#include "RZ_Constants.h"

#include "MTRGUI_ClimateTreeSelector.h"

#include "ClimateDatabases.h"

namespace {

/*! Setting of the climate station service's base address. */
const char* const STATION_SERVICE_KEY = "ClimateStationServiceAddress";

} // namespace


ClimateDataDialog::ClimateDataDialog(const MTRGUI::Settings& settings, QWidget* parent) :
	QDialog(parent),
	m_climateTreeSelector(new MTRGUI::ClimateTreeSelector(this))
{
	setWindowTitle(tr("Climate data management"));
	resize(900, 600);

	QLabel* label = new QLabel(tr("Select an existing climate data set or add climate data to the user database."), this);
	label->setWordWrap(true);
	QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

	QVBoxLayout* layout = new QVBoxLayout(this);
	layout->addWidget(label, 0);
	layout->addWidget(m_climateTreeSelector, 1);
	layout->addWidget(buttons, 0);

	// Fills the selector, so it has to run before selectClimateFile() can find a station.
	m_climateTreeSelector->setupUI(settings);
}


MTRGUI::Settings ClimateDataDialog::programSettings() {
	MTRGUI::Settings settings;
	settings.langId = Ornex::LanguageHandler::langId();
	settings.browseOption = true;
	const char* const colors[MTRGUI::Settings::NUM_TYPE_COLORS] = {"#e00000", "#5e8deb", "#ffee00", "#8c0098", "#3bd700"};
	for (int i = 0; i < MTRGUI::Settings::NUM_TYPE_COLORS; ++i)
		settings.typeColors[i] = QColor(QLatin1String(colors[i]));
	settings.climateDBDir = ClimateDatabases::standardDir();
	settings.userClimateDBDir = ClimateDatabases::userDir();
	const QSettings programSettings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
	// A missing setting gives an empty text; trimming makes an entry of mere blanks count as empty
	// too.
	settings.remoteURL = programSettings.value(QLatin1String(STATION_SERVICE_KEY)).toString().trimmed();
	return settings;
}


void ClimateDataDialog::selectClimateFile(const QString& path, const MTRGUI::Settings& settings) {
	if (path.isEmpty())
		return;
	// The user database comes first, so a file present in both is taken from there. The standard
	// path is passed on without an existence check.
	QString file = QDir(settings.userClimateDBDir).absoluteFilePath(path);
	if (!QFileInfo::exists(file))
		file = QDir(settings.climateDBDir).absoluteFilePath(path);
	m_climateTreeSelector->selectClimateFile(ZUL::Path(file.toStdString()), MTRGUI::CS_None, false);
}


MTRGUI::StationInformation ClimateDataDialog::selectedClimate() const {
	return m_climateTreeSelector->selectedClimate();
}
