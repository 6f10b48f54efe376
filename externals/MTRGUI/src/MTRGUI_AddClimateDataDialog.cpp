/*
 * Adds a climate station to the user's climate database, either downloaded from a remote server or
 * taken from a file the user chose. Both ways end alike: a target path inside the database is
 * worked out, its directories are made, the file is written and read back, and addStation() hands
 * the stored record on. If a step throws, the target is rolled back and the user gets a message.
 * The remote way runs in two parts, since the click only starts the download; a copy of the
 * station waits in m_downloads until requestFinished() picks it up. The tabs share one add button,
 * so each change of tab or selection decides anew whether it is enabled.
 */
#include "MTRGUI_AddClimateDataDialog.h"
#include "ui_MTRGUI_AddClimateDataDialog.h"

#include <sstream>

#include <QHeaderView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_Path.h"

#include "MTR_ClimateDataLoader.h"

#include "Ornex_MessageDialog.h"

#include "MTRGUI_ClimateItemDelegate.h"
#include "MTRGUI_ClimateTreeModelRemote.h"
#include "MTRGUI_NetworkReplies.h"
#include "MTRGUI_UserDatabaseTarget.h"

namespace MTRGUI {

namespace {

const char * const CONTAINER_SUFFIX = ".mvb";
// Has to match the position of the remote tab in the form. Any other index is handled as the file
// tab.
const int REMOTE_TAB = 0;

/*! Creates the directories of the target; throws when they cannot be made inside the database. */
void createDirectories(UserDatabaseTarget & target, const char * functionID) {
	// Turns the false result into an exception, so that the callers handle it in the same catch
	// block that rolls the target back.
	if (!target.createDirectories())
		throw ZUL::Exception(ZUL::ArgString("Cannot create the directory of '%1'.").arg(target.filePath().toStdString()),
							 functionID);
}

/*! The record of a stored station, read back from its new file; throws when it cannot be read. */
StationInformation storedStation(const StationInformation & station, const QString & file, const QStringList & categories) {
	// Starting from a copy keeps whatever readInfo() does not set. The categories are assigned
	// after it, so the ones passed in win.
	StationInformation stored = station;
	stored.readInfo(QFileInfo(file), CS_UserClimateDB, true, false);
	stored.m_categories = categories;
	return stored;
}

/*! Writes the messages of a failed import to the library's message handler. */
void reportFailure(const std::exception & ex, const char * functionID) {
	// A ZUL::Exception reports itself with what it has collected. Other exceptions carry only a
	// text, so they are wrapped together with functionID to take the same route.
	if (const ZUL::Exception * zex = dynamic_cast<const ZUL::Exception *>(&ex))
		zex->reportErrors();
	else
		ZUL::Exception(ex.what(), functionID).reportErrors();
}

} // namespace


// The settings are moved into m_settings, so the body must use the member and not the parameter.
// The delegate is built from the parameter and has to be initialised before that move; the order
// of the members in the class decides this, not the order of this list.
AddClimateDataDialog::AddClimateDataDialog(MTRGUI::Settings settings, QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::AddClimateDataDialog),
	m_remoteModel(nullptr),
	m_delegate(new ClimateItemDelegate(settings)),
	m_settings(std::move(settings)),
	m_networkManager(new QNetworkAccessManager)
{
	m_ui->setupUi(this);
	m_ui->widgetAddFromFile->setupUI(m_settings);
	m_remoteModel = new ClimateTreeModelRemote(m_settings, m_ui->treeViewRemote);
	m_ui->treeViewRemote->setModel(m_remoteModel);
	// The view does not take ownership of the delegate, so the destructor deletes it.
	m_ui->treeViewRemote->setItemDelegateForColumn(0, m_delegate);
	m_ui->treeViewRemote->setUniformRowHeights(true);
	m_ui->treeViewRemote->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
	m_ui->pushButtonAdd->setEnabled(false);
	m_ui->tabWidget->setCurrentWidget(m_ui->tabFile);
	// currentChanged() is emitted only if the tab really changes, so the box is hidden here in any
	// case.
	m_ui->groupBoxData->hide();
	// setModel() gives the view a new selection model, so this connection must be made after it.
	connect(m_ui->treeViewRemote->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &AddClimateDataDialog::onSelectedRemote);
	connect(m_ui->widgetAddFromFile, &AddClimateFileWidget::fileSelected, this, &AddClimateDataDialog::onSelectedFile);
}


AddClimateDataDialog::~AddClimateDataDialog() {
	// replies still in flight must not reach the slots of a half-destroyed dialog
	for (QNetworkReply * reply : m_downloads.keys())
		reply->disconnect(this);
	// The manager is the parent of its replies and deletes them too. Destroying a running reply
	// can still emit finished(), hence the disconnect above.
	delete m_networkManager;		// with it the pending replies
	// The widgets are children of the dialog and live until the QDialog base is destroyed. The
	// view therefore has to let go of the model before it is deleted.
	m_ui->treeViewRemote->setModel(nullptr);
	delete m_remoteModel;
	delete m_delegate;
	// Frees only the structure with the pointers to the widgets, not the widgets themselves.
	delete m_ui;
}


void AddClimateDataDialog::setJsonConfig(const QString & json, QWidget * parent) {
	m_remoteModel->update(json, parent);
}


void AddClimateDataDialog::setRemotePath(const ZUL::Path & file, QWidget * parent) {
	m_remoteModel->update(file, parent);
}


// Builds the download address from the relative name of a station file; url may be used only when
// the result is true. Empty, "." and ".." segments are refused, so "a//b", "/a" and "../a" all
// fail and the path stays below /climate/.
bool AddClimateDataDialog::stationFileUrl(const QString & remoteURL, const QString & filename, QUrl & url) {
	if (filename.isEmpty())
		return false;
	QStringList segments;
	for (const QString & segment : filename.split(QLatin1Char('/'))) {
		if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
			return false;
		// Each segment is encoded on its own, which keeps the slashes between them. "a b#1"
		// becomes "a%20b%231"; unencoded, the # would cut off the rest as a fragment.
		segments << QString::fromLatin1(QUrl::toPercentEncoding(segment));
	}
	url = QUrl(remoteURL + QStringLiteral("/climate/") + segments.join(QLatin1Char('/')), QUrl::TolerantMode);
	return url.isValid();
}


StationInformation * AddClimateDataDialog::selectedRemoteStation() const {
	const QModelIndexList selected = m_ui->treeViewRemote->selectionModel()->selectedIndexes();
	return selected.isEmpty() ? nullptr : m_remoteModel->stationFromIndex(selected.first());
}


void AddClimateDataDialog::onSelectedRemote(const QItemSelection & selected, const QItemSelection &) {
	// The fields are reset first, so that a cleared selection or an entry that is no station
	// leaves no values of the previous one behind.
	m_ui->lineEditSelectedFile->setText(tr("None"));
	m_ui->labelMeanTemperature->setText(QString());
	m_ui->labelRainSum->setText(QString());
	const QModelIndexList indexes = selected.indexes();
	StationInformation * station = indexes.isEmpty() ? nullptr : m_remoteModel->stationFromIndex(indexes.first());
	m_ui->pushButtonAdd->setEnabled(station != nullptr);
	if (station != nullptr) {
		m_ui->labelMeanTemperature->setText(QString("%1 C").arg(station->m_averageTemperature, 0, 'f', 2));
		m_ui->labelRainSum->setText(QString("%1 L").arg(station->m_annualPrecipitation, 0, 'f', 2));
		m_ui->lineEditSelectedFile->setText(station->m_name);
	}
	// Also emitted with nullptr when no station is selected, so receivers have to expect that.
	emit stationSelected(station);
}


void AddClimateDataDialog::onSelectedFile(QString file) {
	m_ui->pushButtonAdd->setEnabled(!file.isEmpty());
	m_ui->lineEditSelectedFile->setText(file.isEmpty() ? tr("None") : file);
}


// Connected by its name in setupUi(), so renaming the slot or the tab widget in the form breaks
// the connection.
void AddClimateDataDialog::on_tabWidget_currentChanged(int index) {
	// the tabs take the room of the data box while it is hidden
	m_ui->gridLayout_2->addWidget(m_ui->tabWidget, 0, 0, 1, index != REMOTE_TAB ? 4 : 2);
	if (index != REMOTE_TAB) {
		m_ui->groupBoxData->hide();
		const AddClimateFileWidget * widget = m_ui->widgetAddFromFile;
		// The button still has the state of the other tab, so it is set anew from what this tab
		// holds.
		m_ui->pushButtonAdd->setEnabled(widget->userClimateFile().isValid() && widget->hasValidStation());
	}
	else {
		m_ui->groupBoxData->show();
		m_ui->pushButtonAdd->setEnabled(selectedRemoteStation() != nullptr);
	}
}


void AddClimateDataDialog::on_pushButtonAdd_clicked() {
	if (m_ui->tabWidget->currentIndex() != REMOTE_TAB)
		addFileStation();
	else
		addRemoteStation();
}


void AddClimateDataDialog::addRemoteStation() {
	const StationInformation * station = selectedRemoteStation();
	if (station == nullptr)
		return;
	QUrl url;
	if (!stationFileUrl(m_settings.remoteURL, station->m_filename, url)) {
		Ornex::MessageDialog::critical(this, tr("Climate data import"), tr("Cannot read climate data."));
		return;
	}
	QNetworkReply * reply = m_networkManager->get(QNetworkRequest(url));
	// The station is copied, so the import does not depend on the selection or the model staying
	// unchanged during the download. Selecting another station enables the button again, so
	// several downloads can run at once; the reply is the key that tells them apart.
	m_downloads.insert(reply, *station);
	limitDownloadSize(reply);
	m_ui->pushButtonAdd->setEnabled(false);
	// Connecting after get() loses nothing, because finished() arrives through the event loop.
	connect(reply, &QNetworkReply::finished, this, &AddClimateDataDialog::requestFinished);
}


void AddClimateDataDialog::requestFinished() {
	QNetworkReply * reply = qobject_cast<QNetworkReply *>(sender());
	if (reply == nullptr || !m_downloads.contains(reply)) {
		m_ui->pushButtonAdd->setEnabled(true);
		Ornex::MessageDialog::critical(this, tr("Climate data import"),
									   tr("No response from remote server. Cannot read climate data."));
		return;
	}
	// Taken out before a message box opens, so the entry is gone whichever way this slot ends.
	const StationInformation station = m_downloads.take(reply);
	// The slot runs inside a signal of the reply, so it must not be deleted directly.
	reply->deleteLater();
	if (reply->error() != QNetworkReply::NoError) {
		m_ui->pushButtonAdd->setEnabled(true);
		// a download beyond the size limit counts as unreadable
		if (downloadTooLarge(reply))
			Ornex::MessageDialog::critical(this, tr("Climate data import"), tr("Cannot read climate data."));
		else
			Ornex::MessageDialog::critical(this, tr("Remote access error"), reply->errorString());
		return;
	}
	importRemoteStation(reply->readAll(), station);
	m_ui->pushButtonAdd->setEnabled(true);
}


void AddClimateDataDialog::importRemoteStation(const QByteArray & bytes, const StationInformation & station) {
	const char * const FUNC_ID = "[AddClimateDataDialog::importRemoteStation]";
	UserDatabaseTarget target;
	try {
		MTR::ClimateDataLoader loader;
		// Passing the length keeps zero bytes in the data; without it the string would end at the
		// first one.
		std::istringstream in(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
		loader.readClimateDataZUL(in);
		// Set after reading, so that the names from the station list replace those in the
		// downloaded data.
		loader.m_city = station.m_city.toStdString();
		loader.m_country = station.m_countryLong.toStdString();

		// The levels are used twice: for the directories of the target and as the categories of
		// the stored record.
		const QStringList levels = { ClimateTreeModelRemote::continentNames(station.m_continent), station.m_countryLong,
									 station.m_stateProvinceLong, station.m_city };
		if (!target.setTarget(m_settings.userClimateDBDir, levels, station.m_name, CONTAINER_SUFFIX,
							  UserDatabaseTarget::AlwaysAppendSuffix))
			throw ZUL::Exception("The texts of the station do not name a file inside the user climate database.", FUNC_ID);
		createDirectories(target, FUNC_ID);
		if (target.targetExists()) {
			// The directories have been requested by now, so even this ordinary exit goes through
			// rollback(). Unlike addFileStation(), an existing file is never replaced here.
			target.rollback();
			Ornex::MessageDialog::information(this, tr("Climate data import"),
											  tr("Climate file already exist. Climate not added."));
			return;
		}
		target.setFileWritten();		// from here on a failure removes the file, whatever the writer left
		loader.writeClimateDataZUL(ZUL::Path(target.filePath().toStdString()));

		// Reading the file back comes before the success message. If it throws, the catch block
		// rolls the target back and no station is announced.
		const StationInformation stored = storedStation(station, target.filePath(), levels);
		Ornex::MessageDialog::information(this, tr("Climate data import"), tr("Climate added to user database."));
		emit addStation(stored);
	}
	catch (std::exception & ex) {
		// Rolled back before the message box, which holds up the function until the user closes
		// it.
		target.rollback();
		reportFailure(ex, FUNC_ID);
		Ornex::MessageDialog::critical(this, tr("Climate data import"), tr("Cannot read climate data."));
	}
}


void AddClimateDataDialog::addFileStation() {
	const char * const FUNC_ID = "[AddClimateDataDialog::addFileStation]";
	const AddClimateFileWidget * widget = m_ui->widgetAddFromFile;
	if (!widget->userClimateFile().isValid())
		return;
	UserDatabaseTarget target;
	try {
		const StationInformation station = widget->currentStation();
		if (!station.hasData())
			throw ZUL::Exception("The climate file holds no climate data.", FUNC_ID);
		if (!target.setTarget(m_settings.userClimateDBDir, widget->categories(), widget->stationName(),
							  CONTAINER_SUFFIX, UserDatabaseTarget::AppendMissingSuffix))
			throw ZUL::Exception("The categories and the name do not name a file inside the user climate database.",
								 FUNC_ID);
		// Remembered before writing, because afterwards the target exists in either case.
		const bool replacing = target.targetExists();
		// Asked before any directory is made, so a refusal leaves nothing to undo. No is the
		// default answer.
		if (replacing && Ornex::MessageDialog::question(this, tr("Replace climate file"),
				tr("The user climate database holds the file '%1' already. Replace it?").arg(target.filePath()),
				QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
			return;
		createDirectories(target, FUNC_ID);
		// Only a new file is marked for removal on failure. A file that was there before is not,
		// so rollback() does not delete it.
		if (!replacing)
			target.setFileWritten();
		// A false result is turned into an exception to reach the same rollback and message as the
		// other failures.
		if (!station.writeZULFile(ZUL::Path(target.filePath().toStdString())))
			throw ZUL::Exception("The climate file holds no climate data.", FUNC_ID);

		const StationInformation stored = storedStation(station, target.filePath(), station.m_categories);
		Ornex::MessageDialog::information(this, tr("Write success"), tr("Climate data written to user database"));
		emit addStation(stored);
	}
	catch (std::exception & ex) {
		target.rollback();
		reportFailure(ex, FUNC_ID);
		Ornex::MessageDialog::critical(this, tr("Write error"), tr("Cannot write climate data to user database"));
	}
}

} // namespace MTRGUI
