/*
 * Edits the room's geometry, storage mass, albedo, calculation mode and climate, and hosts the
 * table of constructions. Mode and climate depend on each other: the mode is written to the room
 * first, the location list is then filtered by it, and only then is the selected climate loaded.
 * updateUI() and calculationModeChanged() both follow this order and emit
 * calculationMode4108Standard() last. Wherever code selects an entry itself, the combo box signals
 * are blocked and climateLocationChanged() is called directly, so each selection loads once.
 * initialResize() must run after the constructor, while the storage mass widgets are still
 * visible.
 */
#include "CalculationInputWidget.h"
#include "ui_CalculationInputWidget.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>

#include "ZUL_MessageHandler.h"
#include "ZUL_MultiLanguageString.h"

#include "Ornex_Directories.h"
#include "Ornex_LanguageHandler.h"
#include "Ornex_MessageDialog.h"

#include "RZ_Climate.h"
#include "RZ_Database.h"
#include "RZ_DIN4108_2Assessment.h"
#include "RZ_Room.h"
#include "RZ_RoomConstruction.h"

#include "ClimateDataDialog.h"
#include "ClimateDatabases.h"
#include "ClimateLibraryMessages.h"
#include "ConstructionTableDelegate.h"
#include "ConstructionTableModel.h"
#include "SummerClimateRegion.h"

namespace {

/*! Only the files of the standard regions may be chosen in the DIN 4108-2 assessment. */
const char* const DIN_CLIMATE_MARKER = "DIN4108_2";

/*! Number texts of the page ("%L1": digits of the user interface's locale). */
QString shortestText(double value) {
	// The fewest digits that still read back as the same double, so a field left untouched yields
	// exactly the stored value; storeGeometry() relies on this to detect that nothing changed.
	return QStringLiteral("%L1").arg(value, 0, 'g', QLocale::FloatingPointShortest);
}

QString fixedText(double value, int decimals) {
	return QStringLiteral("%L1").arg(value, 0, 'f', decimals);
}

} // namespace


CalculationInputWidget::CalculationInputWidget(QWidget* parent, RZ::Database* db, RZ::Climate* climate, RZ::Room* room) :
	QWidget(parent),
	m_ui(new Ui::CalculationInputWidget),
	m_db(db),
	m_climate(climate),
	m_room(room),
	m_constructionTableModel(nullptr),
	m_constructionTableDelegate(nullptr)
{
	m_ui->setupUi(this);
	m_ui->gridLayout_3->setContentsMargins(0, 0, 0, 0);

	// The entry at index i gets mode i as its data, so the entries in the form have to stand in
	// the order of the mode constants. The other methods read the mode from this data.
	for (int mode = RZ::DIN4108_2Assessment::CM_UserDefined; mode <= RZ::DIN4108_2Assessment::CM_DIN4108_2CustomClimate; ++mode)
		m_ui->comboBoxCalculationMode->setItemData(mode, mode);

	m_ui->toolButtonManageClimate->setToolTip(tr("Open climate data management."));

	// The lower limit keeps zero out: 1e-6 m is the 0.001 mm named in the message.
	m_ui->lineEditHeight->setup(1e-6, 1000, tr("Height must be a valid size in [m] (between 0.001 mm and 1000 m)."), true, true);
	m_ui->lineEditArea->setup(1e-6, 1e30,
		tr("Area must be a valid size in [m<sup>2</sup>] (higher than 0.001 mm<sup>2</sup>)."), true, true);
	m_ui->lineEditExtraMass->setup(0, 1000000,
		tr("Thermal storage mass must be a value between 0 and 1000000 kg (1000 tons)."), true, true);
	m_ui->lineEditCapacity->setup(0, 1000000,
		tr("Thermal storage capacity must be a value between 0 and 1000 kJ/kgK."), true, true);
	m_ui->lineEditAlbedo->setup(0, 1, tr("Albedo must be a number between 0 and 1 (0 and 100 %%)."), true, true);

	// the climate selection library reports into the program's log
	forwardClimateLibraryMessages();
	// Only the available files are collected here; the location list is filled and a climate
	// loaded in updateUI().
	m_climate->parseClimateDataDir(ClimateDatabases::standardDir(), ClimateDatabases::userDir());

	m_constructionTableModel = new ConstructionTableModel(this, room, db);
	m_constructionTableDelegate = new ConstructionTableDelegate(this, db);
	QTableView* table = m_ui->tableViewConstruction;
	table->setModel(m_constructionTableModel);
	for (int column = ConstructionTableModel::KIND; column < ConstructionTableModel::NUM_COLUMNS; ++column)
		table->resizeColumnToContents(column);
	table->horizontalHeader()->setSectionResizeMode(ConstructionTableModel::ID, QHeaderView::Fixed);
	table->horizontalHeader()->setSectionResizeMode(ConstructionTableModel::VALIDITY, QHeaderView::Fixed);
	// the narrow number and validity columns are below the style's minimum width of a section
	table->horizontalHeader()->setMinimumSectionSize(20);
	table->setColumnWidth(ConstructionTableModel::ID, 30);
	table->setColumnWidth(ConstructionTableModel::VALIDITY, 22);
	table->setItemDelegate(m_constructionTableDelegate);
	table->verticalHeader()->hide();
	table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
	table->setAlternatingRowColors(true);
	table->setSelectionMode(QAbstractItemView::SingleSelection);
	// Row height follows the header font: a line spacing of 16 pixels gives rows of 22.
	table->verticalHeader()->setDefaultSectionSize(table->verticalHeader()->fontMetrics().lineSpacing() + 6);

	// Both combo boxes are connected by hand and after the setup above, so nothing in this
	// constructor starts a climate load.
	connect(m_ui->comboBoxLocation, QOverload<int>::of(&QComboBox::currentIndexChanged),
			this, &CalculationInputWidget::climateLocationChanged);
	connect(m_ui->comboBoxCalculationMode, QOverload<int>::of(&QComboBox::currentIndexChanged),
			this, &CalculationInputWidget::calculationModeChanged);

	// shown until initialResize() has taken their label width for the volume label
	m_ui->labelExtraMass->setVisible(true);
	m_ui->lineEditExtraMass->setVisible(true);
	m_ui->labelCapacity->setVisible(true);
	m_ui->lineEditCapacity->setVisible(true);
}


CalculationInputWidget::~CalculationInputWidget() {
	delete m_ui;
}


// Fills the page from the room. The room's mode has to be applied before the list is built, since
// updateLocationList() filters by it, and the list has to exist before the stored climate path can
// be looked up.
void CalculationInputWidget::updateUI() {
	m_ui->lineEditHeight->setText(shortestText(m_room->m_roomHeight));
	m_ui->lineEditArea->setText(shortestText(m_room->m_floorArea));
	m_ui->lineEditVolume->setText(shortestText(m_room->volume()));
	m_ui->lineEditExtraMass->setText(fixedText(m_room->m_additionalMass, 1));
	m_ui->lineEditCapacity->setText(fixedText(m_room->m_additionalMassHeatCapacity, 1));

	int modeIndex = m_ui->comboBoxCalculationMode->findData(m_room->m_din4108_2Assessment.m_calculationMode);
	// A mode without an entry falls back to the first one, and applyCalculationMode() below then
	// writes that entry's mode into the room.
	if (modeIndex < 0)
		modeIndex = 0;
	{
		// Without the blocker calculationModeChanged() would load a climate for the list's own
		// selection before the room's stored path is looked up.
		const QSignalBlocker blocker(m_ui->comboBoxCalculationMode);
		m_ui->comboBoxCalculationMode->setCurrentIndex(modeIndex);
	}
	const bool isDIN = applyCalculationMode(m_ui->comboBoxCalculationMode->itemData(modeIndex).toInt());
	updateLocationList();

	// the room's climate is loaded once, from the list entry of its stored path
	const QString climatePath = m_room->m_climateDataFilePath;
	// This replaces the entry updateLocationList() has selected: when a project is shown, the
	// stored path decides, in the assessment mode as well.
	int index = locationIndex(climatePath);
	if (index < 0) {
		// a new room has no climate yet: it silently takes the first entry
		if (!climatePath.isEmpty()) {
			ZUL::sendMessage(QStringLiteral("Climate data '%1' of the project is not in the climate databases.")
							 .arg(climatePath).toStdString(), ZUL::Error, "[CalculationInputWidget::updateUI]", 1);
			Ornex::MessageDialog::critical(this, tr("Missing climate data"),
				tr("The climate data for location/file '%1' cannot be found.").arg(climatePath));
		}
		index = 0;
	}
	{
		// setCurrentIndex() emits nothing if the index is already current, which is usual for
		// entry 0. Blocking the signal and calling the slot directly loads the climate once in
		// both cases.
		const QSignalBlocker blocker(m_ui->comboBoxLocation);
		m_ui->comboBoxLocation->setCurrentIndex(index);
		climateLocationChanged(index);
	}
	emit calculationMode4108Standard(isDIN);

	m_constructionTableModel->resetModel();

	m_ui->lineEditAlbedo->setText(shortestText(m_room->m_albedo));
	const QSignalBlocker blocker(m_ui->checkBoxUsePerezModel);
	m_ui->checkBoxUsePerezModel->setChecked(m_room->m_usePerezModel);
}


template <class Items>
int CalculationInputWidget::nameColumnWidth(const Items& items) const {
	// Expects a map-like container whose values have name(). The result is at least 100 + 60 = 160
	// pixels, also for an empty container; a longest name of 200 pixels gives 200 + 25 + 60 = 285.
	const QFontMetrics metrics(m_ui->tableViewConstruction->font());
	int width = 100;
	for (const auto& item : items)
		width = std::max(width, metrics.horizontalAdvance(item.second.name()) + 25);
	return width + 60;
}


int CalculationInputWidget::kindColumnWidth() const {
	const QFontMetrics metrics(m_ui->tableViewConstruction->font());
	int width = 150;
	// Walks the enumeration by number, so a new kind is measured only if its value lies between
	// these two constants.
	for (int kind = RZ::RoomConstruction::RCT_Outside; kind <= RZ::RoomConstruction::RCT_FixedTemperature; ++kind)
		width = std::max(width, metrics.horizontalAdvance(ConstructionTableModel::kindText(kind)) + 25);
	return width;
}


// Needs the final width of the table and the laid-out width of the storage mass label, so it
// belongs after the page has been laid out. Columns are sized to the database's names first, and
// whatever width remains goes to the construction column.
void CalculationInputWidget::initialResize() {
	QTableView* table = m_ui->tableViewConstruction;
	table->setColumnWidth(ConstructionTableModel::CONSTRUCTION_TYPE, nameColumnWidth(m_db->m_constructionTypes));
	table->setColumnWidth(ConstructionTableModel::KIND, kindColumnWidth());
	table->setColumnWidth(ConstructionTableModel::WINDOW_TYPE, nameColumnWidth(m_db->m_windowTypes));
	table->setColumnWidth(ConstructionTableModel::SHADING_TYPE, nameColumnWidth(m_db->m_shadingTypes));
	table->setColumnWidth(ConstructionTableModel::ABSORPTION, 70);

	// isVisibleTo() tells whether the header would show once this page does, so the answer is
	// right even while the page itself is hidden. The constructor hides this header, which then
	// counts as 0.
	int total = table->verticalHeader()->isVisibleTo(this) ? table->verticalHeader()->width() : 0;
	for (int column = 0; column < ConstructionTableModel::NUM_COLUMNS; ++column)
		total += table->columnWidth(column);
	// With a table 900 pixels wide and columns of 700 in total, 198 are left for the construction
	// column. If the columns are already too wide nothing shrinks.
	const int spare = table->width() - total - 2;
	if (spare > 0)
		table->setColumnWidth(ConstructionTableModel::CONSTRUCTION_TYPE,
							  table->columnWidth(ConstructionTableModel::CONSTRUCTION_TYPE) + spare);

	// The width has to be read before the label is hidden below. From then on
	// on_toolButtonToggleAdvancedRoomProperties_toggled() controls the four widgets.
	m_ui->labelVolume->setMinimumWidth(m_ui->labelExtraMass->width());
	m_ui->lineEditCapacity->hide();
	m_ui->lineEditExtraMass->hide();
	m_ui->labelCapacity->hide();
	m_ui->labelExtraMass->hide();
}


// Writes the mode to the room and adapts the climate button and tooltips. It neither refills the
// location list nor loads a climate; callers do that afterwards. Returns true for both DIN modes,
// the normative one and the one with a custom climate.
bool CalculationInputWidget::applyCalculationMode(int mode) {
	RZ::DIN4108_2Assessment& assessment = m_room->m_din4108_2Assessment;
	assessment.m_calculationMode = mode;
	assessment.m_active = mode != RZ::DIN4108_2Assessment::CM_UserDefined;
	const bool isDIN = assessment.m_active;

	// Disabled only in the normative assessment; the custom climate mode counts as DIN but still
	// needs the climate management.
	m_ui->toolButtonManageClimate->setEnabled(!isDIN || mode == RZ::DIN4108_2Assessment::CM_DIN4108_2CustomClimate);
	switch (mode) {
		case RZ::DIN4108_2Assessment::CM_UserDefined :
			m_ui->toolButtonManageClimate->setToolTip(tr("Open climate data management."));
			// Clears the text a DIN mode may have left on the group box.
			m_ui->groupBox->setToolTip(QString());
			break;
		case RZ::DIN4108_2Assessment::CM_DIN4108_2Assessment : {
			const QString text = tr("Climate data management is not available in the DIN 4108-2 assessment mode. "
									"Only the predefined climate regions are permitted.");
			m_ui->toolButtonManageClimate->setToolTip(text);
			m_ui->groupBox->setToolTip(text);
		} break;
		// Of the modes the callers pass on, only the custom climate one arrives here.
		default : {
			const QString text = tr("Open climate data management. This mode uses DIN 4108-2 settings with a custom "
									"climate and is not a normative assessment.");
			m_ui->toolButtonManageClimate->setToolTip(text);
			m_ui->groupBox->setToolTip(text);
		}
	}
	return isDIN;
}


void CalculationInputWidget::calculationModeChanged(int index) {
	if (index < 0)
		return;
	const int mode = m_ui->comboBoxCalculationMode->itemData(index).toInt();
	if (mode < RZ::DIN4108_2Assessment::CM_UserDefined || mode > RZ::DIN4108_2Assessment::CM_DIN4108_2CustomClimate)
		return;
	const bool isDIN = applyCalculationMode(mode);
	updateLocationList();
	// updateLocationList() blocks the combo box, so its new selection has to be loaded by hand.
	// The load comes before the signal below, so receivers find mode and climate already matched.
	climateLocationChanged(m_ui->comboBoxLocation->currentIndex());
	emit calculationMode4108Standard(isDIN);
}


// Rebuilds the entries for the current mode and selects one, without loading it. Callers must
// follow up with climateLocationChanged() if the selection may have changed.
void CalculationInputWidget::updateLocationList() {
	QComboBox* combo = m_ui->comboBoxLocation;
	// Has to be read before clear(), which drops the entry data along with the texts.
	const QString previousPath = combo->currentIndex() < 0 ? QString() : combo->currentData().toString();
	const QSignalBlocker blocker(combo);
	combo->clear();

	const QString langId = Ornex::LanguageHandler::langId();
	const bool assessment = m_room->m_din4108_2Assessment.m_calculationMode == RZ::DIN4108_2Assessment::CM_DIN4108_2Assessment;
	std::vector<std::pair<QString, QString> > entries; // description, path
	for (const QString& path : m_climate->climateDataFilePaths()) {
		if (assessment && !path.contains(QLatin1String(DIN_CLIMATE_MARKER)))
			continue;
		entries.emplace_back(m_climate->description(path, langId), path);
	}
	// Pairs sort by description first and by path second, so stations with the same description
	// keep a fixed order whatever order the files were found in.
	std::sort(entries.begin(), entries.end());
	for (const auto& entry : entries)
		combo->addItem(entry.first, entry.second);

	// With no entries the current index stays at -1, which climateLocationChanged() has to cope
	// with.
	if (combo->count() == 0)
		return;
	// In the assessment the room's region decides; otherwise the former selection is kept if it is
	// still listed. Only locationIndex() can return -1, and the first entry is taken then.
	int index = assessment ? regionEntryIndex() : locationIndex(previousPath);
	combo->setCurrentIndex(index < 0 ? 0 : index);
}


// Returns the first entry whose path contains the region's marker, or 0 if there is no marker or
// no match.
int CalculationInputWidget::regionEntryIndex() const {
	// by the region's marker in the path, so that further DIN 4108-2 files of a user do not shift it
	const QString marker = summerClimateRegionPathMarker(m_room->m_din4108_2Assessment.m_summerClimateRegion);
	if (marker.isEmpty())
		return 0;
	for (int i = 0; i < m_ui->comboBoxLocation->count(); ++i)
		if (m_ui->comboBoxLocation->itemData(i).toString().contains(marker))
			return i;
	return 0;
}


int CalculationInputWidget::locationIndex(const QString& path) const {
	// Paths have to match exactly, including case. The result -1 means not listed, which can also
	// be the effect of the mode's filter.
	for (int i = 0; i < m_ui->comboBoxLocation->count(); ++i)
		if (m_ui->comboBoxLocation->itemData(i).toString() == path)
			return i;
	return -1;
}


// Loads the climate of a list entry and updates the region, the info text and the listeners. An
// index of -1 is treated as 0, and an empty list leads to a load attempt with an empty path. A
// load that returns false and one that throws end in the same error handling.
void CalculationInputWidget::climateLocationChanged(int index) {
	const char* const FUNC_ID = "[CalculationInputWidget::climateLocationChanged]";
	if (index < 0)
		index = 0;
	const QString path = index < m_ui->comboBoxLocation->count() ? m_ui->comboBoxLocation->itemData(index).toString()
																  : QString();
	bool loaded = false;
	try {
		loaded = m_climate->loadClimateData(path);
	}
	catch (std::exception& ex) {
		ZUL::sendMessage(QStringLiteral("Climate data '%1' could not be loaded: %2").arg(path, QString::fromLocal8Bit(ex.what()))
						 .toStdString(), ZUL::Error, FUNC_ID, 1);
	}
	if (!loaded) {
		Ornex::MessageDialog::critical(this, tr("Error loading climatic data"),
			tr("Could not load climatic data in directory '%1', see error log '%2' for details!")
				.arg(path, Ornex::Directories::globalLogFile()));
		m_ui->textBrowserClimateDataInfo->clear();
		// the climate loaded before stays in effect (the room and the run use it): the list shows it
		// again instead of the entry that failed
		const int inEffect = locationIndex(m_climate->currentClimateDataPath());
		// If entry 4 fails while entry 2 is loaded, the list returns to 2 and shows its info. If
		// the loaded climate is not listed, or is the very entry that failed, the selection stays
		// and the info remains empty. loadsChanged() is not emitted on this path.
		if (inEffect >= 0 && inEffect != index) {
			const QSignalBlocker blocker(m_ui->comboBoxLocation);
			m_ui->comboBoxLocation->setCurrentIndex(inEffect);
			m_ui->textBrowserClimateDataInfo->setHtml(climateInfoHtml(m_climate->m_location, Ornex::LanguageHandler::langId()));
		}
		return;
	}
	// The region is derived from the loaded station's city. regionEntryIndex() uses it the next
	// time the list is built in the assessment mode, so region and selected station stay together.
	applySummerClimateRegionByCity(m_room->m_din4108_2Assessment, m_climate->m_location.m_city);
	m_ui->textBrowserClimateDataInfo->setHtml(climateInfoHtml(m_climate->m_location, Ornex::LanguageHandler::langId()));
	emit loadsChanged();
}


// Picks the text for the given language from a multi-language string. A text without language
// entries, or without one for this language, is returned as stored.
QString CalculationInputWidget::displayText(const std::string& text, const QString& langId) {
	const ZUL::MultiLanguageString texts(text);
	if (!texts.languages().empty()) {
		const std::string languageText = texts.string(langId.toStdString(), false);
		if (!languageText.empty())
			return QString::fromStdString(languageText);
	}
	return QString::fromStdString(text);
}


QString CalculationInputWidget::climateInfoHtml(const RZ::ClimateLocationData& location, const QString& langId) {
	// the texts come from a climate file: shown as text, never read as markup
	auto html = [](const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); };
	// City and country are escaped only after displayText() has picked the language, so the pick
	// works on the text as it was stored.
	return QStringLiteral("<html><body>")
		+ QStringLiteral("<p>") + tr("City/Country") + QStringLiteral(": <b>") + displayText(location.m_city, langId).toHtmlEscaped()
		+ QStringLiteral("</b>/") + QStringLiteral("<b>") + displayText(location.m_country, langId).toHtmlEscaped()
		+ QStringLiteral("</b>, ") + tr("Source") + QStringLiteral(": <b>") + html(location.m_source) + QStringLiteral("</b><br>")
		+ tr("Longitude") + QStringLiteral(": <b>") + fixedText(location.m_longitudeDeg, 2) + QStringLiteral(" Deg</b>, ")
		+ tr("Latitude") + QStringLiteral(": <b>") + fixedText(location.m_latitudeDeg, 2) + QStringLiteral(" Deg</b></p>")
		+ QStringLiteral("<p>") + html(location.m_comment) + QStringLiteral("</p>")
		+ QStringLiteral("</body></html>");
}


// Shared by area and height; stored refers directly to the room's member. Invalid input leaves
// both the room and the shown volume alone.
void CalculationInputWidget::storeGeometry(Ornex::ValidatingLineEdit* lineEdit, double& stored) {
	double value = 0;
	if (m_room == nullptr || !lineEdit->isValidNumber(value))
		return;
	if (value == stored) // a stored NaN always differs
		return;
	stored = value;
	// volume() must be read after the store above, so that it reflects the new dimension.
	m_ui->lineEditVolume->setText(fixedText(m_room->volume(), 3));
}


// Shared by mass and heat capacity. With 12.34 stored the field shows 12.3; leaving it untouched
// reads 12.3, but the text equals the shown form and 12.34 is kept. Typing 12.5 differs in value
// and text and is stored.
void CalculationInputWidget::storeStorageValue(Ornex::ValidatingLineEdit* lineEdit, double& stored) {
	double value = 0;
	if (m_room == nullptr || !lineEdit->isValidNumber(value))
		return;
	// a field left as shown keeps the stored value, which may have more decimals than the field shows
	if (!(value == stored) && lineEdit->text() != fixedText(stored, 1))
		stored = value;
	// Brings the text back to one decimal: after typing 12.56 the room holds 12.56 and the field
	// shows 12.6, which the comparison above recognises as unchanged next time.
	lineEdit->setText(fixedText(stored, 1));
}


void CalculationInputWidget::on_lineEditArea_editingFinished() {
	storeGeometry(m_ui->lineEditArea, m_room->m_floorArea);
}


void CalculationInputWidget::on_lineEditHeight_editingFinished() {
	storeGeometry(m_ui->lineEditHeight, m_room->m_roomHeight);
}


void CalculationInputWidget::on_lineEditExtraMass_editingFinished() {
	storeStorageValue(m_ui->lineEditExtraMass, m_room->m_additionalMass);
}


void CalculationInputWidget::on_lineEditCapacity_editingFinished() {
	storeStorageValue(m_ui->lineEditCapacity, m_room->m_additionalMassHeatCapacity);
}


void CalculationInputWidget::on_lineEditAlbedo_editingFinished() {
	double value = 0;
	if (!m_ui->lineEditAlbedo->isValidNumber(value))
		return;
	m_room->m_albedo = value;
	// The shortest text loses no digits, so the field can be rewritten without changing the value
	// on the next edit.
	m_ui->lineEditAlbedo->setText(shortestText(value));
}


void CalculationInputWidget::on_checkBoxUsePerezModel_toggled(bool checked) {
	m_room->m_usePerezModel = checked;
}


// Affects only visibility; the room's mass and heat capacity keep their values and stay in effect
// while hidden.
void CalculationInputWidget::on_toolButtonToggleAdvancedRoomProperties_toggled(bool checked) {
	m_ui->labelExtraMass->setVisible(checked);
	m_ui->lineEditExtraMass->setVisible(checked);
	m_ui->labelCapacity->setVisible(checked);
	m_ui->lineEditCapacity->setVisible(checked);
}


// Takes the absolute file chosen in the climate dialog and selects the matching list entry. The
// databases are read again first, since the dialog may have changed them.
void CalculationInputWidget::selectManagedClimate(const QString& climateFile) {
	const QString standardDir = ClimateDatabases::standardDir();
	const QString userDir = ClimateDatabases::userDir();
	m_climate->parseClimateDataDir(standardDir, userDir);
	// the list is refilled at once, so that a station just added to the user database is listed;
	// the entry shown stays selected
	const QString shownPath = m_ui->comboBoxLocation->currentData().toString();
	updateLocationList();
	const int shownIndex = locationIndex(shownPath);
	if (shownIndex >= 0) {
		const QSignalBlocker blocker(m_ui->comboBoxLocation);
		m_ui->comboBoxLocation->setCurrentIndex(shownIndex);
	}

	// entries are relative to their database; one in the user database hides a standard one
	const QString target = QDir::cleanPath(climateFile);
	QString match;
	for (const QString& path : m_climate->climateDataFilePaths()) {
		// Turns the relative path into the file that is in effect: the user database wins if it
		// has the file, otherwise the standard one is taken. A standard file hidden by a user file
		// of the same relative path therefore finds no match.
		QString candidate = QDir(userDir).absoluteFilePath(path);
		if (!QFileInfo::exists(candidate))
			candidate = QDir(standardDir).absoluteFilePath(path);
		if (QDir::cleanPath(candidate) == target) {
			match = path;
			break;
		}
	}
	if (match.isEmpty()) {
		Ornex::MessageDialog::critical(this, tr("Climate data"),
			tr("The selected climate data could not be found in the climate databases."));
		return;
	}
	const int index = locationIndex(match);
	// The file is in a database, but the list leaves it out because of the mode's filter.
	if (index < 0) {
		Ornex::MessageDialog::critical(this, tr("Climate data"),
			tr("The selected climate data is not available for the current calculation mode."));
		return;
	}
	{
		const QSignalBlocker blocker(m_ui->comboBoxLocation);
		m_ui->comboBoxLocation->setCurrentIndex(index);
	}
	// Called directly because the signal is blocked, and needed even if the entry was already
	// selected.
	climateLocationChanged(index);
}


void CalculationInputWidget::on_toolButtonManageClimate_clicked() {
	// Matches the disabled state applyCalculationMode() gives the button in this mode.
	if (m_room->m_din4108_2Assessment.m_calculationMode == RZ::DIN4108_2Assessment::CM_DIN4108_2Assessment)
		return;
	try {
		const MTRGUI::Settings settings = ClimateDataDialog::programSettings();
		ClimateDataDialog dialog(settings, this);
		// Opens the dialog on the station now shown in the list, if there is one.
		if (m_ui->comboBoxLocation->currentIndex() >= 0)
			dialog.selectClimateFile(m_ui->comboBoxLocation->currentData().toString(), settings);
		if (dialog.exec() != QDialog::Accepted)
			return;
		const QString climateFile = dialog.selectedClimate().m_file.absoluteFilePath();
		if (climateFile.isEmpty()) // no station chosen
			return;
		selectManagedClimate(climateFile);
	}
	catch (std::exception& ex) {
		// The try block also covers selectManagedClimate(), so an exception from reading the
		// databases again is logged and shown here instead of leaving the slot.
		const QString text = QString::fromLocal8Bit(ex.what());
		ZUL::sendMessage(text.toStdString(), ZUL::Error, "[CalculationInputWidget::on_toolButtonManageClimate_clicked]", 1);
		Ornex::MessageDialog::critical(this, tr("Climate data"), text);
	}
}
