/*
 * Turns a climate file picked by the user into a station record and a target path below the user
 * climate database, without writing anything. Picking a file runs climateFileChanged(), which
 * test-loads it, fills the form from the loader and announces the result with fileSelected().
 * Edits of the name or a category lead to updateUI(), which moves the preview entry in the tree.
 * The queries work from the current form texts, while the file's own data comes from m_station, a
 * cache that readChosenFile() refreshes on demand. setupUI() has to run first, since it supplies
 * the database directory and makes the connections.
 */
#include "MTRGUI_AddClimateFileWidget.h"
#include "ui_MTRGUI_AddClimateFileWidget.h"

#include <set>

#include <QLineEdit>

#include "ZUL_Exception.h"

#include "MTR_ClimateDataLoader.h"
#include "MTR_PathUtils.h"

#include "Ornex_MessageDialog.h"

namespace MTRGUI {

namespace {

/*! Suffix of a climate container in the user database. */
const char * const CONTAINER_EXTENSION = "mvb";

} // namespace


// m_station takes its language from m_settings, which works because m_settings is declared, and so
// initialised, before it.
AddClimateFileWidget::AddClimateFileWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::AddClimateFileWidget),
	m_station(m_settings.langId)
{
	// The generated setupUi() also connects on_pushButtonUpdate_clicked() by its name, so renaming
	// the slot or the button breaks that link silently.
	m_ui->setupUi(this);
}


AddClimateFileWidget::~AddClimateFileWidget() {
	delete m_ui;
}


void AddClimateFileWidget::setupUI(Settings settings) {
	m_settings = std::move(settings);
	// A fresh record drops whatever file was cached before and takes over the language of the new
	// settings.
	m_station = StationInformation(m_settings.langId);
	m_ui->editClimatePath->setup(QString(), true, true,
								 tr("Climate files (*.mvb *.wac *.epw *.dat);; All files (*.*)"),
								 m_settings.browseOption);
	for (int option = 0; option < 3; ++option)
		m_ui->widgetFileSelector->setOption(option, false);
	m_ui->widgetFileSelector->setRootPath(m_settings.userClimateDBDir, true);

	// the directories of the user database, level by level, as suggestions
	QComboBox * const combos[] = { m_ui->comboBoxCategory1, m_ui->comboBoxCategory2, m_ui->comboBoxCategory3,
								   m_ui->comboBoxCategory4 };
	// The sets sort the names and drop duplicates: files below Europe/Germany and Europe/Austria
	// give "Europe" once at level 1 and two entries at level 2. Levels deeper than four are
	// ignored.
	std::set<QString> suggestions[4];
	for (const Ornex::FileWrapper & file : m_ui->widgetFileSelector->files())
		for (int k = 0; k < 4 && k < file.m_levels.size(); ++k)
			suggestions[k].insert(file.m_levels[k]);
	for (int k = 0; k < 4; ++k) {
		combos[k]->clear();
		for (const QString & s : suggestions[k])
			combos[k]->addItem(s);
		// Adding the first item to an empty combo box makes it current, so without this reset the
		// first suggestion would count as a chosen category.
		combos[k]->setCurrentIndex(-1);
	}
	m_ui->groupBoxNameCategory->setEnabled(false);

	// The connections come after the combo boxes are filled, so the first filling triggers no
	// updates; UniqueConnection keeps a repeated setupUI() from connecting twice.
	connect(m_ui->editClimatePath, &Ornex::BrowseFilenameWidget::editingFinished, this,
			&AddClimateFileWidget::climateFileChanged, Qt::UniqueConnection);
	connect(m_ui->lineEditFileName, &QLineEdit::editingFinished, this, &AddClimateFileWidget::updateUI,
			Qt::UniqueConnection);
	for (QComboBox * combo : combos) {
		// lineEdit() is null for a combo box that is not editable, so the four boxes must stay
		// editable in the form.
		connect(combo->lineEdit(), &QLineEdit::editingFinished, this, &AddClimateFileWidget::updateUI,
				Qt::UniqueConnection);
		connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
				&AddClimateFileWidget::currentIndexChanged, Qt::UniqueConnection);
	}
}


void AddClimateFileWidget::climateFileChanged() {
	const QString path = m_ui->editClimatePath->filename();
	m_ui->groupBoxNameCategory->setEnabled(false);
	m_ui->lineEditCity->clear();
	m_ui->lineEditCountry->clear();
	{
		const QSignalBlocker blocker(m_ui->lineEditFileName);
		m_ui->lineEditFileName->clear();
	}
	if (path.isEmpty()) {
		emit fileSelected(QString());
		updateUI();
		return;
	}

	MTR::ClimateDataLoader loader;
	try {
		loader.readClimateData(ZUL::Path(path.toStdString()));
	}
	catch (ZUL::Exception & ex) {
		Ornex::MessageBoxRequest request;
		request.m_parent = this;
		request.m_icon = QMessageBox::Critical;
		request.m_title = tr("Error while loading climate file");
		request.m_text = QString::fromStdString(ex.what());
		request.m_detailedText = QString::fromStdString(ex.messageStack());
		Ornex::MessageDialog::show(request);
		{
			// The blocker keeps clearing the path from re-entering this slot through
			// editingFinished.
			const QSignalBlocker blocker(m_ui->editClimatePath);
			m_ui->editClimatePath->setFilename(QString());
		}
		emit fileSelected(QString());
		updateUI();
		return;
	}

	m_ui->groupBoxNameCategory->setEnabled(true);
	const QString fileName = QFileInfo(path).fileName();
	{
		const QSignalBlocker blocker(m_ui->lineEditFileName);
		m_ui->lineEditFileName->setText(fileName);
	}
	m_ui->lineEditCity->setText(QString::fromStdString(loader.m_city));
	m_ui->lineEditCountry->setText(QString::fromStdString(loader.m_country));
	// The form is complete before the signal goes out, so a receiver that queries the widget at
	// once gets the new file's name, city and country.
	emit fileSelected(fileName);
	updateUI();
}


void AddClimateFileWidget::updateUI() {
	// Clearing first leaves at most one preview entry, and none while the name is empty.
	m_ui->widgetFileSelector->clearFilesToAdd();
	const QString name = m_ui->lineEditFileName->text();
	if (!name.isEmpty())
		m_ui->widgetFileSelector->addFileToAdd(name, categories());
}


void AddClimateFileWidget::currentIndexChanged(int) {
	updateUI();
}


void AddClimateFileWidget::on_pushButtonUpdate_clicked() {
	updateUI();
}


QStringList AddClimateFileWidget::categories() const {
	QStringList list;
	for (const QComboBox * combo : { m_ui->comboBoxCategory1, m_ui->comboBoxCategory2, m_ui->comboBoxCategory3,
									 m_ui->comboBoxCategory4 })
		if (!combo->currentText().isEmpty())
			list << combo->currentText();
	return list;
}


QString AddClimateFileWidget::stationName() const {
	return m_ui->lineEditFileName->text();
}


ZUL::Path AddClimateFileWidget::userClimateFile() const {
	if (m_ui->lineEditFileName->text().isEmpty())
		return ZUL::Path();
	ZUL::Path relative;
	// The first part starts the path and later ones are appended. Categories "Europe" and
	// "Germany" with the name "Berlin.epw" give Europe/Germany/Berlin.epw.mvb below the database
	// directory.
	for (const QString & category : categories())
		relative = relative.isValid() ? relative / category.toStdString() : ZUL::Path(category.toStdString());
	const std::string name = m_ui->lineEditFileName->text().toStdString();
	relative = relative.isValid() ? relative / name : ZUL::Path(name);
	try {
		if (MTR::extension(relative) != CONTAINER_EXTENSION)
			relative.addExtension(CONTAINER_EXTENSION);
	}
	catch (ZUL::Exception &) {
		return ZUL::Path();		// a name of blanks only
	}
	return ZUL::Path(m_settings.userClimateDBDir.toStdString()) / relative;
}


ZUL::Path AddClimateFileWidget::originalFile() const {
	return ZUL::Path(m_ui->editClimatePath->filename().toStdString());
}


bool AddClimateFileWidget::readChosenFile() const {
	const QString path = m_ui->editClimatePath->filename();
	if (path.isEmpty())
		return false;
	try {
		m_station.readInfo(QFileInfo(path), CS_UserClimateDB, true, false);
		return true;
	}
	catch (std::exception &) {
		// readInfo() has forgotten the file: the next question reads it again
		return false;
	}
}


bool AddClimateFileWidget::hasValidStation() const {
	if (m_ui->lineEditFileName->text().isEmpty())
		return false;
	return readChosenFile() && m_station.hasData();
}


StationInformation AddClimateFileWidget::currentStation() const {
	if (m_ui->lineEditFileName->text().isEmpty() || !readChosenFile())
		return StationInformation(m_settings.langId);
	// The form texts go into a copy, so the cached record keeps what was read from the file.
	StationInformation station = m_station;
	station.m_name = m_ui->lineEditFileName->text();
	station.m_categories = categories();
	station.m_countryLong = m_ui->lineEditCountry->text();
	station.m_city = m_ui->lineEditCity->text();
	return station;
}

} // namespace MTRGUI
