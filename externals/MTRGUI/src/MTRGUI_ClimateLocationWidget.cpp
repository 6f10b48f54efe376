/*
 * Lets the user pick a climate for a project and reports the choice to the host as a reference
 * text. The selection slots share one path: take a station, refresh the description and location
 * fields from it, then send the reference. The station comes from the tree selector on the
 * database tab and from m_fileStation on the file tab, so the current tab decides what is shown or
 * copied. updateFromProject() reuses the same slots with the widget's own signals blocked, so
 * loading reports nothing. The settings have to be set before stations are chosen, because
 * database references are formed against the directories held in m_settings.
 */
#include "MTRGUI_ClimateLocationWidget.h"
#include "ui_MTRGUI_ClimateLocationWidget.h"

#include <cmath>

#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QUrl>

#include "MTR_PathUtils.h"

#include "Ornex_MessageDialog.h"

namespace MTRGUI {

namespace {

// Both values are page positions in the form's tab widget and have to follow the order of its
// pages.
const int DATABASE_TAB = 0;
const int FILE_TAB = 1;

/*! Reference kinds of updateFromProject(). */
enum ReferenceKind {
	RK_DatabaseStation,
	RK_UserFile,
	RK_None
};

/*! The station selected when the user turns back to "Select climate data and location". */
const char * const DEFAULT_STATION = "DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m";

// Stands for the folder of the project file; updateFileNameReference() puts it in front of a
// relative file path.
const char * const PLACEHOLDER_PROJECT_DIR = "${Project Directory}";

/*! Time zones of the list: index = zone + 12. */
const int MIN_TIME_ZONE = -12;
const int MAX_TIME_ZONE = 12;

/*! Equal within a relative 1e-12; two zeros are equal. */
bool nearlyEqual(double a, double b) {
	// Multiplying instead of dividing avoids a division by zero. Against zero only another zero
	// passes, as the right side is then 0.
	return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

/*! Station text for the description: HTML-escaped, line breaks kept. */
QString html(const QString & text) {
	// Escaping comes first; the other way round the inserted <br> tags would be escaped too and
	// appear as text.
	return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

} // namespace


// Fills the lists and sets the input ranges. The database directories and the file chooser follow
// later through setupUI().
ClimateLocationWidget::ClimateLocationWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::ClimateLocationWidget),
	m_fileStation(QStringLiteral("en")),
	m_referenceKind(RK_DatabaseStation),
	m_albedo(0.2)
{
	// Also connects the on_<object>_<signal> slots by name, so renaming a form object or such a
	// slot silently cuts the connection.
	m_ui->setupUi(this);
	m_ui->gridLayout_3->setContentsMargins(0, 0, 0, 0);
	m_ui->widgetClimateView->setMinimumWidth(420);

	{
		// The first item added to an empty combo box becomes the current one, which would signal a
		// change nobody made.
		const QSignalBlocker blocker(m_ui->comboBoxTimeZone);
		// Gives 25 entries, from index 0 for UTC -12 over index 12 for UTC +0 to index 24 for UTC
		// +12. Negative numbers bring their own sign, so just the others get a "+".
		for (int zone = MIN_TIME_ZONE; zone <= MAX_TIME_ZONE; ++zone)
			m_ui->comboBoxTimeZone->addItem(tr("UTC %1%2").arg(zone >= 0 ? QStringLiteral("+") : QString()).arg(zone), zone);
	}
	m_ui->lineEditLatitude->setup(-90, 90, tr("Latitude in degrees, -90 (south pole) to +90 (north pole)."), false, false);
	m_ui->lineEditLongitude->setup(-180, 180, tr("Longitude in degrees -180 (west) to +180 (east)."), false, false);

	{
		const QSignalBlocker blocker(m_ui->comboBoxAlbedo);
		const struct { const char * text; double value; } presets[] = {
			{ QT_TR_NOOP("Dry leveled soil - 0.2"), 0.2 },
			{ QT_TR_NOOP("Clay soil - 0.23"), 0.23 },
			{ QT_TR_NOOP("Light sand - 0.37"), 0.37 },
			{ QT_TR_NOOP("Coniferous forest - 0.12"), 0.12 },
			{ QT_TR_NOOP("Deciduous forest - 0.2"), 0.2 },
			{ QT_TR_NOOP("Pavement - 0.15"), 0.15 },
			{ QT_TR_NOOP("Red tiles - 0.33"), 0.33 },
			{ QT_TR_NOOP("Wet medium grained snow - 0.64"), 0.64 },
			{ QT_TR_NOOP("Dry new fallen snow - 0.82"), 0.82 }
		};
		// The number is kept as item data beside the translated text, so the value does not depend
		// on the wording.
		for (const auto & p : presets)
			m_ui->comboBoxAlbedo->addItem(tr(p.text), p.value);
		// Without this, the editable combo box would complete typed text to one of the preset
		// names.
		m_ui->comboBoxAlbedo->setCompleter(nullptr);
		// an albedo is a fraction of the incident radiation
		m_ui->comboBoxAlbedo->setup(0, 1, tr("Albedo between 0 and 1."), true, true);
	}

	// Connected by hand because the slot's name does not follow the pattern that setupUi()
	// connects.
	connect(m_ui->widgetTreeSelector, &ClimateTreeSelector::climateSelected, this,
			&ClimateLocationWidget::onClimateSelected);
}


ClimateLocationWidget::~ClimateLocationWidget() {
	// Frees just the structure of pointers; the widgets themselves are children of this widget and
	// go with it.
	delete m_ui;
}


void ClimateLocationWidget::setupUI(Settings settings) {
	// Has to come first, since the file chooser below takes its browse option from m_settings.
	setSettings(settings);
	m_ui->lineEditClimateDataFilePath->setup(QString(), true, true,
		tr("Climate data container files (*.mvb *.epw *.wac);;All files (*.*)"), m_settings.browseOption);
}


void ClimateLocationWidget::setSettings(const Settings & settings) {
	m_settings = settings;
	// m_fileStation outlives a change of settings, so its language has to be carried along.
	m_fileStation.setLangId(m_settings.langId);
	m_ui->widgetTreeSelector->setupUI(m_settings);
}


void ClimateLocationWidget::setDatabasePaths(const QString & climateDBDir, const QString & userClimateDBDir) {
	m_settings.climateDBDir = climateDBDir;
	m_settings.userClimateDBDir = userClimateDBDir;
	// references are formed against these directories, so the tree has to show their stations
	m_ui->widgetTreeSelector->setSettings(m_settings);
}


void ClimateLocationWidget::setAlbedo(double albedo) {
	// Stops the echo when the host answers albedoChanged() by setting the same value again.
	if (nearlyEqual(albedo, m_albedo))
		return;
	// Stored before the signal, so that a call coming back from the host already compares with the
	// new value.
	m_albedo = albedo;
	emit albedoChanged(albedo);
}


void ClimateLocationWidget::setProjectPath(ZUL::Path newProjectPath) {
	m_currentProjectPath = newProjectPath;
}


void ClimateLocationWidget::updateFromProject(const ZUL::Path & projectFile, const ZUL::Path & climateFile,
											  ClimateSource source)
{
	updateFromProject(projectFile, climateFile, climateFile, source);
}


void ClimateLocationWidget::updateFromProject(const ZUL::Path & projectFile, const ZUL::Path & climateReference,
											  const ZUL::Path & climateFile, ClimateSource source)
{
	// Kept as the fallback for a file name field that the user empties later.
	m_climateFilePath = climateFile;
	m_currentProjectPath = projectFile;
	// Sorts the five sources into two groups: stations looked up in the tree, and files shown on
	// the file tab. Any other source counts as no reference and also leads to the file tab if a
	// file is given.
	switch (source) {
		case CS_ClimateDB:
		case CS_UserClimateDB:
		case CS_Remote:				m_referenceKind = RK_DatabaseStation; break;
		case CS_UserFileAbsolute:
		case CS_UserFileRelative:	m_referenceKind = RK_UserFile; break;
		default:					m_referenceKind = RK_None;
	}

	// loading the project changes nothing the host has to store
	const QSignalBlocker blocker(this);
	if (!climateFile.isValid()) {
		m_referenceKind = RK_None;
		{
			// With the buttons' signals let through, the toggled slot would run on its own; here
			// it is called once, by hand, below.
			const QSignalBlocker b1(m_ui->radioButtonNoClimateData);
			const QSignalBlocker b2(m_ui->radioButtonSelectClimate);
			m_ui->radioButtonNoClimateData->setChecked(true);
			m_ui->radioButtonSelectClimate->setChecked(false);
		}
		m_ui->lineEditClimateDataFilePath->setFilename(QString());
		m_ui->labelFileNameReference->clear();
		// Hides the station parts. The empty reference it sends is swallowed by the blocker on
		// this widget.
		on_radioButtonSelectClimate_toggled(false);
		return;
	}

	{
		// Blocked because the toggled slot would select the default station in place of the
		// project's own climate.
		const QSignalBlocker b1(m_ui->radioButtonNoClimateData);
		const QSignalBlocker b2(m_ui->radioButtonSelectClimate);
		m_ui->radioButtonNoClimateData->setChecked(false);
		m_ui->radioButtonSelectClimate->setChecked(true);
	}
	showStationParts(true);

	// A database reference that the tree cannot find also ends on the file tab, so the project's
	// climate file still gets shown. The tree is not searched for user files.
	const bool fileTab = m_referenceKind != RK_DatabaseStation
						 || !m_ui->widgetTreeSelector->selectClimateFile(climateReference, source, false);
	if (fileTab) {
		m_ui->lineEditClimateDataFilePath->setFilename(QString::fromStdString(climateFile.str()));
		// Reads the station data of the file into m_fileStation, which the file tab displays.
		on_lineEditClimateDataFilePath_editingFinished();
		if (source == CS_UserFileRelative)
			m_ui->radioButtonRelativeFilePathProjectDir->setChecked(true);
		else if (source == CS_UserFileAbsolute)
			m_ui->radioButtonAbsoluteFilePath->setChecked(true);
		// Setting a radio button that is already checked triggers nothing, so the label is
		// refreshed explicitly.
		updateFileNameReference();
	}
	const int tab = fileTab ? FILE_TAB : DATABASE_TAB;
	// setCurrentIndex() signals nothing when the tab is already current; the slot is then called
	// directly so that the fields are refreshed in both cases.
	if (m_ui->tabWidget->currentIndex() == tab)
		on_tabWidget_currentChanged(tab);
	else
		m_ui->tabWidget->setCurrentIndex(tab);
}


void ClimateLocationWidget::showStationParts(bool show) {
	// The list type is spelled out because the entries are widgets of different classes.
	for (QWidget * w : std::initializer_list<QWidget *>{ m_ui->tabWidget, m_ui->groupBoxLocation, m_ui->groupBoxPreview,
														 m_ui->groupBoxDescription })
		w->setVisible(show);
	// These buttons stay visible without a climate but cannot be pressed.
	m_ui->pushButtonCopyToLocation->setEnabled(show);
	m_ui->pushButtonReport->setEnabled(show);
}


void ClimateLocationWidget::on_radioButtonSelectClimate_toggled(bool checked) {
	showStationParts(checked);
	if (!checked) {
		// An empty reference tells the host that the project has no climate.
		sendFilePathChangedIfDifferentFromProject(QString());
		return;
	}
	// announced by the selector (and so referenced) only when the selection changes
	m_ui->widgetTreeSelector->selectByName(QString::fromLatin1(DEFAULT_STATION));
	{
		// The slot is called directly below, so the refresh happens exactly once whether or not
		// the tab changes.
		const QSignalBlocker blocker(m_ui->tabWidget);
		m_ui->tabWidget->setCurrentIndex(DATABASE_TAB);
	}
	on_tabWidget_currentChanged(DATABASE_TAB);
}


void ClimateLocationWidget::onClimateSelected(MTRGUI::StationInformation climate) {
	updateDescription(climate);
	updateLocationData(climate, m_albedo);
	// A station without file name is displayed but gives no reference to store.
	if (climate.m_filename.isEmpty())
		return;
	// The tab change runs on_tabWidget_currentChanged(), which writes the description again, now
	// with a database as its origin.
	if (m_ui->tabWidget->currentIndex() != DATABASE_TAB)
		m_ui->tabWidget->setCurrentIndex(DATABASE_TAB);
	sendFilePathChangedIfDifferentFromProject(
		climateDBFileRelative(climate.m_file.absoluteFilePath(), climate.m_climateSource == CS_UserClimateDB));
}


// With the database in /db, the file /db/Germany/a.epw becomes the database placeholder followed
// by "/Germany/a.epw", while /other/a.epw gives "../other/a.epw" and is returned as the absolute
// path. A stored reference thus stays valid when the database directory moves.
QString ClimateLocationWidget::climateDBFileRelative(const QString & absoluteFile, bool userDatabase) const {
	const QString baseDir = userDatabase ? m_settings.userClimateDBDir : m_settings.climateDBDir;
	const ZUL::Path file(absoluteFile.toStdString());
	const ZUL::Path base(baseDir.toStdString());
	std::string reason;
	if (baseDir.isEmpty() || !MTR::canCreateRelativePath(file, base, reason))
		return absoluteFile;
	// The checks look for ".." as a whole path step, so a folder whose name merely begins with two
	// dots still counts as inside.
	const QString relative = QString::fromStdString(MTR::relativePath(file, base).str());
	// a file outside the database directory is referenced by its path
	if (relative.isEmpty() || relative == QLatin1String("..") || relative.startsWith(QLatin1String("../"))
		|| QDir::isAbsolutePath(relative))
		return absoluteFile;
	return (userDatabase ? PLACEHOLDER_USER_CLIMATE_DB : PLACEHOLDER_CLIMATE_DB) + QLatin1Char('/') + relative;
}


void ClimateLocationWidget::on_tabWidget_currentChanged(int index) {
	// Refreshes the display only: changing the tab by itself sends no new reference to the host.
	const StationInformation station = index == FILE_TAB ? m_fileStation : m_ui->widgetTreeSelector->selectedClimate();
	updateDescription(station);
	updateLocationData(station, m_albedo);
}


void ClimateLocationWidget::on_lineEditClimateDataFilePath_editingFinished() {
	// An emptied field returns to the file last loaded from the project. If the project had none,
	// the field stays empty and updateFileNameReference() just clears the label.
	if (m_ui->lineEditClimateDataFilePath->filename().isEmpty()) {
		const QSignalBlocker blocker(m_ui->lineEditClimateDataFilePath);
		m_ui->lineEditClimateDataFilePath->setFilename(QString::fromStdString(m_climateFilePath.str()));
	}
	const QFileInfo file(m_ui->lineEditClimateDataFilePath->filename());
	try {
		m_fileStation.readInfo(file, CS_UserFileAbsolute, true, true);
		// Drops the last suffix only: "Town.2010.epw" gives "Town.2010".
		m_fileStation.m_name = file.completeBaseName();
	}
	catch (std::exception &) {
		// no message: the description says that no valid climate is chosen
		m_fileStation = StationInformation(m_settings.langId);
	}
	updateFileNameReference();
	updateDescription(m_fileStation);
	updateLocationData(m_fileStation, m_albedo);
}


void ClimateLocationWidget::on_radioButtonRelativeFilePathProjectDir_toggled(bool) {
	updateFileNameReference();
}


// With the project /p/house.prj and the file /p/climate/a.epw, the relative option gives
// "${Project Directory}/climate/a.epw". If no relative path can be formed, or the project has no
// path yet, the file name stays as entered. Unless the name is empty, the result is shown and sent
// to the host.
void ClimateLocationWidget::updateFileNameReference() {
	QString reference = m_ui->lineEditClimateDataFilePath->filename();
	if (reference.isEmpty()) {
		// nothing to refer to (a project without climate whose file name was cleared)
		m_ui->labelFileNameReference->clear();
		return;
	}
	if (m_ui->radioButtonRelativeFilePathProjectDir->isChecked() && m_currentProjectPath.isValid()) {
		const ZUL::Path file(reference.toStdString());
		try {
			const ZUL::Path projectDir = m_currentProjectPath.parentPath();
			std::string reason;
			if (MTR::canCreateRelativePath(file, projectDir, reason))
				reference = QString::fromStdString(
					(ZUL::Path(PLACEHOLDER_PROJECT_DIR) / MTR::relativePath(file, projectDir)).str());
		}
		catch (std::exception &) {
			// a project path without parent: the name as entered
		}
	}
	m_ui->labelFileNameReference->setText(reference);
	sendFilePathChangedIfDifferentFromProject(reference);
}


void ClimateLocationWidget::sendFilePathChangedIfDifferentFromProject(const QString & path) {
	// Emits on every call; the silence during loading comes from the blocker in
	// updateFromProject().
	emit climateDataPathChanged(path);
}


// Position and time zone belong to the station and are display only; the albedo belongs to the
// project and stays editable.
void ClimateLocationWidget::updateLocationData(const StationInformation & station, double albedo) {
	m_ui->lineEditLatitude->setReadOnly(true);
	m_ui->lineEditLongitude->setReadOnly(true);
	m_ui->comboBoxTimeZone->setEnabled(false);
	// Index 12, UTC +0, is the fallback for no station and for a zone outside the list.
	int timeZoneIndex = -MIN_TIME_ZONE;
	if (station.m_climateSource == CS_None) {
		m_ui->lineEditLatitude->setText(QStringLiteral("---"));
		m_ui->lineEditLongitude->setText(QStringLiteral("---"));
	}
	else {
		m_ui->lineEditLatitude->setText(QString("%L1").arg(station.m_latitude));
		m_ui->lineEditLongitude->setText(QString("%L1").arg(station.m_longitude));
		// Zone +1 gives 1 - (-12) = 13, the position of "UTC +1" in the list.
		const int index = station.m_timeZone - MIN_TIME_ZONE;
		if (index >= 0 && index <= MAX_TIME_ZONE - MIN_TIME_ZONE)
			timeZoneIndex = index;
	}
	{
		const QSignalBlocker blocker(m_ui->comboBoxTimeZone);
		m_ui->comboBoxTimeZone->setCurrentIndex(timeZoneIndex);
	}
	// Blocks the inner line edit, so that writing the text does not count as input by the user.
	const QSignalBlocker blocker(m_ui->comboBoxAlbedo->lineEdit());
	m_ui->comboBoxAlbedo->lineEdit()->setText(QString("%L1").arg(albedo));
}


void ClimateLocationWidget::updateDescription(const StationInformation & station) {
	m_ui->textBrowserDescription->clear();
	QString text = QStringLiteral("<html><body>");
	// The file itself is checked, so a station whose file has gone missing is described as no
	// valid climate.
	if (!station.m_file.exists() || !station.m_file.isFile())
		text += QStringLiteral("<p>") + tr("No valid climate selected.") + QStringLiteral("</p>");
	else {
		QString origin;
		// On the file tab the tab alone decides the origin; the station's source is looked at only
		// on the database tab.
		if (m_ui->tabWidget->currentIndex() == FILE_TAB)
			origin = tr("User climate data file.");
		else if (station.m_climateSource == CS_UserClimateDB)
			origin = tr("Climate data from user database.");
		else
			origin = tr("Climate data from standard database.");
		text += QStringLiteral("<p>") + origin + QStringLiteral("<br>")
				+ (station.m_nonCyclicData ? tr("Non-cyclic data") : tr("Cyclic annual")) + QStringLiteral("</p>");
		text += QStringLiteral("<p>") + tr("City/Country") + QStringLiteral(": <b>") + html(station.m_city)
				+ QStringLiteral("</b>/<b>") + html(station.m_countryLong) + QStringLiteral("</b>, ");
		text += tr("Source") + QStringLiteral(": <b>") + html(station.m_source) + QStringLiteral("</b><br>");
		text += tr("Longitude") + QStringLiteral(": <b>") + QString("%L1 Deg").arg(station.m_longitude, 0, 'f', 2)
				+ QStringLiteral(" </b>, ");
		text += tr("Latitude") + QStringLiteral(": <b>") + QString("%L1 Deg").arg(station.m_latitude, 0, 'f', 2)
				+ QStringLiteral(" </b>, ");
		text += tr("Elevation") + QStringLiteral(": <b>") + QString("%L1 m").arg(station.m_elevation, 0, 'f', 0)
				+ QStringLiteral(" </b></p>");
		text += QStringLiteral("<p>") + html(station.m_comments) + QStringLiteral("</p>");
	}
	text += QStringLiteral("</body></html>");
	m_ui->textBrowserDescription->setHtml(text);
	// Also handed over when no valid climate is selected, so the preview does not keep the station
	// shown before.
	m_ui->widgetClimateView->setClimate(station);
}


void ClimateLocationWidget::on_pushButtonCopyToLocation_clicked() {
	if (m_ui->radioButtonNoClimateData->isChecked())
		return;
	if (m_ui->tabWidget->currentIndex() == FILE_TAB)
		emit copyClimateToLocation(m_fileStation);
	else
		emit copyClimateToLocation(m_ui->widgetTreeSelector->selectedClimate());
}


void ClimateLocationWidget::on_pushButtonReport_clicked() {
	emit showClimateReport();
}


void ClimateLocationWidget::on_comboBoxAlbedo_editingFinishedSuccessfully() {
	emit albedoChanged(m_ui->comboBoxAlbedo->value());
}


void ClimateLocationWidget::on_pushButtonHelp_clicked() {
	// Only the exact id "de" leads to the German page; any other language gets the English one.
	openWebsite(m_settings.langId == QLatin1String("de") ? HELP_URL_CLIMATE_DATA_DE : HELP_URL_CLIMATE_DATA_EN);
}


void ClimateLocationWidget::on_pushButtonClimateInformation_clicked() {
	openWebsite(m_settings.langId == QLatin1String("de") ? HELP_URL_CLIMATE_INFO_DE : HELP_URL_CLIMATE_INFO_EN);
}


void ClimateLocationWidget::openWebsite(const QString & address) {
	// A false result means that the desktop could not open the address; the message shows it, so
	// the user can still copy it.
	if (!QDesktopServices::openUrl(QUrl(address)))
		Ornex::MessageDialog::warning(this, tr("Website error!"), tr("Cannot open website '%1'").arg(address));
}

} // namespace MTRGUI
