/*
 * Connects a tree view with the database model, a background download of the remote station list
 * and the dialogs for adding stations and viewing their data. setupUI() has to come first: it
 * installs the delegate, fills the tree and starts the request, whose result decides whether the
 * add button is enabled. Selections in the view are turned into station records through the model
 * and passed on by climateSelected(). At most one request is current, held in m_reply, and a new
 * setupUI() or the destructor cancels it before going on.
 */
#include "MTRGUI_ClimateTreeSelector.h"
#include "ui_MTRGUI_ClimateTreeSelector.h"

#include <QDir>
#include <QHeaderView>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include "ZUL_Path.h"

#include "Ornex_MessageDialog.h"

#include "MTRGUI_AddClimateDataDialog.h"
#include "MTRGUI_ClimateItemDelegate.h"
#include "MTRGUI_ClimateTableViewDialog.h"
#include "MTRGUI_ClimateTreeModelDatabase.h"
#include "MTRGUI_NetworkReplies.h"

namespace MTRGUI {

ClimateTreeSelector::ClimateTreeSelector(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::ClimateTreeSelector),
	m_dbModel(nullptr),
	m_delegate(nullptr),
	m_networkManager(nullptr)
{
	m_ui->setupUi(this);
	m_dbModel = new ClimateTreeModelDatabase(this);
	m_networkManager = new QNetworkAccessManager;
	// Must precede the connection below: setModel() gives the view a new selection model, and a
	// connection to the earlier one would not report selections here.
	m_ui->treeView->setModel(m_dbModel);
	m_ui->treeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
	m_ui->treeView->header()->setStretchLastSection(true);

	connect(m_ui->treeView->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &ClimateTreeSelector::onClimateSelectionChanged);
	m_ui->toolButtonAddClimateFile->setEnabled(false);
	// clicked() is sent for user actions, not for setChecked(); code that changes a box has to
	// call updateFilterFlags() itself.
	for (QCheckBox * box : { m_ui->checkBoxShortwaveRadiation, m_ui->checkBoxLongwaveRadiation, m_ui->checkBoxRain })
		connect(box, &QCheckBox::clicked, this, &ClimateTreeSelector::updateFilterFlags);
}


ClimateTreeSelector::~ClimateTreeSelector() {
	// no slot of a half-destroyed selector may run for a reply in flight
	cancelRequest();
	delete m_networkManager;
	// The tree view is a child widget and outlives this destructor body, so it must let go of the
	// model before that is deleted.
	m_ui->treeView->setModel(nullptr);
	delete m_dbModel;
	delete m_delegate;
	delete m_ui;
}


void ClimateTreeSelector::setupUI(Settings settings) {
	m_settings = std::move(settings);

	ClimateItemDelegate * oldDelegate = m_delegate;
	m_delegate = new ClimateItemDelegate(m_settings);
	// The view does not own its delegate. The new one is installed before the old one is deleted,
	// so the view at no time points to a deleted delegate.
	m_ui->treeView->setItemDelegateForColumn(0, m_delegate);
	delete oldDelegate;

	m_dbModel->updateData(m_settings);
	// The model reset in updateData() collapses the tree, so expanding has to follow it.
	m_ui->treeView->expandAll();

	// only the newest request counts: an earlier one must neither set the list nor show a box
	cancelRequest();
	forgetStationList();
	// Without a service address the add button stays disabled, since forgetStationList() has just
	// switched it off.
	if (m_settings.remoteURL.trimmed().isEmpty())
		return;
	const QUrl url(m_settings.remoteURL + QStringLiteral("/complete_climate.json"), QUrl::TolerantMode);
	m_reply = m_networkManager->get(QNetworkRequest(url));
	limitDownloadSize(m_reply);
	// A failed request sends errorOccurred() and also finished(): requestError() tells the user,
	// requestFinished() releases the reply.
	connect(m_reply, &QNetworkReply::finished, this, &ClimateTreeSelector::requestFinished);
	connect(m_reply, &QNetworkReply::errorOccurred, this, &ClimateTreeSelector::requestError);
}


void ClimateTreeSelector::setSettings(const Settings & settings) {
	m_settings = settings;
	updateData();
}


void ClimateTreeSelector::updateData() {
	// The reset behind this drops the selection without a selectionChanged() signal, so
	// climateSelected() is not sent; a host that needs the selection has to set it again.
	m_dbModel->updateData(m_settings);
}


void ClimateTreeSelector::updateFilterFlags() {
	m_dbModel->setViewFlags(m_ui->checkBoxShortwaveRadiation->isChecked(), m_ui->checkBoxLongwaveRadiation->isChecked(),
							m_ui->checkBoxRain->isChecked());
}


bool ClimateTreeSelector::selectClimateFile(const ZUL::Path & path, ClimateSource source, bool emitSignals) {
	QString text = QString::fromStdString(path.str());
	QString placeholder;
	QString directory;
	// For other sources the placeholder stays empty and the text is taken as an absolute path as
	// it stands.
	if (source == CS_ClimateDB) {
		placeholder = PLACEHOLDER_CLIMATE_DB;
		directory = m_settings.climateDBDir;
	}
	else if (source == CS_UserClimateDB) {
		placeholder = PLACEHOLDER_USER_CLIMATE_DB;
		directory = m_settings.userClimateDBDir;
	}
	if (!placeholder.isEmpty() && text.startsWith(placeholder)) {
		QString rest = text.mid(placeholder.size());
		// Leading separators must go, because absoluteFilePath() returns a path that is already
		// absolute unchanged. With the directory "/data/db", "${Climate Database}/Europe/a.mvb"
		// becomes "Europe/a.mvb" and then "/data/db/Europe/a.mvb".
		while (rest.startsWith(QLatin1Char('/')) || rest.startsWith(QLatin1Char('\\')))
			rest.remove(0, 1);
		rest = QDir::fromNativeSeparators(rest);
		text = QDir(directory).absoluteFilePath(rest);
	}

	const QModelIndex index = m_dbModel->itemByFilename(ZUL::Path(text.toStdString()));
	if (!index.isValid())
		return false;
	QItemSelectionModel * selection = m_ui->treeView->selectionModel();
	// The earlier state is remembered and put back, so a caller that had already blocked these
	// signals does not find them released.
	const bool blocked = selection->signalsBlocked();
	if (!emitSignals)
		selection->blockSignals(true);
	selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	selection->blockSignals(blocked);
	m_ui->treeView->scrollTo(index);
	m_ui->treeView->viewport()->update();		// the view did not hear of a silent selection
	return true;
}


StationInformation ClimateTreeSelector::selectedClimate() const {
	const QModelIndexList selected = m_ui->treeView->selectionModel()->selectedIndexes();
	// The record is copied out at once, because the pointer into the model is valid only until the
	// next updateData() or addItem().
	if (!selected.isEmpty())
		if (const StationInformation * station = m_dbModel->stationFromIndex(selected.first()))
			return *station;
	return StationInformation(m_settings.langId);
}


bool ClimateTreeSelector::selectByName(const QString & name) {
	const QModelIndex index = m_dbModel->itemByName(name);
	if (!index.isValid())
		return false;
	// Signals are not blocked here, in contrast to a silent selectClimateFile(), so listeners hear
	// of the change.
	m_ui->treeView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	m_ui->treeView->scrollTo(index);
	return true;
}


bool ClimateTreeSelector::hasClimateFile(const ZUL::Path & path) const {
	return m_dbModel->itemByFilename(path).isValid();
}


void ClimateTreeSelector::on_toolButtonExpandAll_clicked() {
	m_ui->treeView->expandAll();
}


void ClimateTreeSelector::on_toolButtonCollapsAll_clicked() {
	m_ui->treeView->collapseAll();
}


void ClimateTreeSelector::onClimateSelectionChanged(const QItemSelection & selected, const QItemSelection &) {
	// Holds only what is newly selected. When a selection is merely cleared the list is empty, and
	// listeners get an empty record instead of keeping the old station.
	const QModelIndexList indexes = selected.indexes();
	if (!indexes.isEmpty())
		if (const StationInformation * station = m_dbModel->stationFromIndex(indexes.first())) {
			emit climateSelected(*station);
			return;
		}
	emit climateSelected(StationInformation(m_settings.langId));
}


void ClimateTreeSelector::on_toolButtonAddClimateFile_clicked() {
	if (m_stationListText.isEmpty())
		return;
	AddClimateDataDialog dialog(m_settings, nullptr);
	// The slot can run while exec() is still active, so the tree takes up a station with the
	// dialog open.
	connect(&dialog, &AddClimateDataDialog::addStation, this, &ClimateTreeSelector::onAddStationToUserDatabase);
	dialog.setJsonConfig(m_stationListText, this);
	dialog.exec();
}


void ClimateTreeSelector::requestFinished() {
	QNetworkReply * reply = qobject_cast<QNetworkReply *>(sender());
	// Works only as a slot called by a reply's signal; after a direct call sender() gives no reply
	// and the list is dropped.
	if (reply == nullptr) {
		forgetStationList();
		return;
	}
	// Only the current request clears the pointer; any other reply must not make a newer one look
	// finished.
	if (reply == m_reply)
		m_reply = nullptr;
	// Deletion waits for the event loop, because the reply is still in the middle of sending its
	// signal.
	reply->deleteLater();
	// a failed request was handled by requestError()
	if (reply->error() != QNetworkReply::NoError)
		return;
	m_stationListText = QString::fromUtf8(reply->readAll());
	// A successful reply with an empty body leaves the button disabled, as there would be nothing
	// to offer in the dialog.
	m_ui->toolButtonAddClimateFile->setEnabled(!m_stationListText.isEmpty());
}


void ClimateTreeSelector::requestError(QNetworkReply::NetworkError) {
	// Comes before the message, so that the add button is already off while the box is shown.
	forgetStationList();
	const QNetworkReply * reply = qobject_cast<QNetworkReply *>(sender());
	QString text = tr("Unknown network error");
	// The size limit is checked first to give it a message of its own. The shift turns bytes into
	// MB: 10485760 >> 20 is 10.
	if (reply != nullptr)
		text = downloadTooLarge(reply) ? tr("The station list is larger than %1 MB.").arg(MAX_DOWNLOAD_BYTES >> 20)
									   : reply->errorString();
	Ornex::MessageDialog::critical(this, tr("Remote access error"), text);
}


void ClimateTreeSelector::forgetStationList() {
	m_stationListText.clear();
	m_ui->toolButtonAddClimateFile->setEnabled(false);
}


void ClimateTreeSelector::cancelRequest() {
	if (!m_reply)
		return;
	// The order matters: abort() sends the error and finished signals itself, so a reply still
	// connected would run requestError() and show a box for a deliberate cancel.
	m_reply->disconnect(this);
	m_reply->abort();
	m_reply->deleteLater();
	m_reply = nullptr;
}


void ClimateTreeSelector::onAddStationToUserDatabase(MTRGUI::StationInformation station) {
	saveExpandedState();
	// a replaced file is read again with the rest, not shown twice
	if (hasClimateFile(ZUL::Path(station.m_file.absoluteFilePath().toStdString())))
		updateData();
	else
		m_dbModel->addItem(std::move(station), true);
	restoreExpandedState();
}


void ClimateTreeSelector::on_toolButtonTableView_clicked() {
	const StationInformation station = selectedClimate();
	// selectedClimate() returns a record even when no station is selected, so its content has to
	// be tested, not its existence.
	if (!station.hasData())
		return;
	// the dialog edits a copy: the station in the tree keeps its data
	MTR::ClimateDataLoader loader = station.loader();
	ClimateTableViewDialog dialog;
	dialog.show(&loader);
}


void ClimateTreeSelector::saveExpandedState() {
	m_expandedIds.clear();
	for (int row = 0; row < m_dbModel->rowCount(); ++row)
		saveExpandedOnLevel(m_dbModel->index(row, 0));
}


void ClimateTreeSelector::saveExpandedOnLevel(const QModelIndex & index) {
	if (!m_ui->treeView->isExpanded(index))
		return;
	m_expandedIds.append(index.data(Qt::UserRole).toInt());
	for (int row = 0; row < m_dbModel->rowCount(index); ++row)
		saveExpandedOnLevel(m_dbModel->index(row, 0, index));
}


void ClimateTreeSelector::restoreExpandedState() {
	// Painting is suspended while branches are opened one by one, which spares a repaint for each
	// of them; it must be switched on again on leaving.
	m_ui->treeView->setUpdatesEnabled(false);
	for (int row = 0; row < m_dbModel->rowCount(); ++row)
		restoreExpandedOnLevel(m_dbModel->index(row, 0));
	m_ui->treeView->setUpdatesEnabled(true);
}


void ClimateTreeSelector::restoreExpandedOnLevel(const QModelIndex & index) {
	if (!m_expandedIds.contains(index.data(Qt::UserRole).toInt()))
		return;
	m_ui->treeView->expand(index);
	for (int row = 0; row < m_dbModel->rowCount(index); ++row)
		restoreExpandedOnLevel(m_dbModel->index(row, 0, index));
}

} // namespace MTRGUI
