/*
 * Looks up the newest program version in a small JSON document, downloads its installer once the
 * user agrees and starts it at a later program start. checkForUpdateInfo() sends the request;
 * onInfoReplyFinished() evaluates the answer and, in an interactive check, may lead through
 * offerDownload() to startDownload(). onDownloadFinished() leaves the installer and a manifest
 * with its checksum on disk, and installUpdateWhenAvailable(), which is static, relies on these
 * two files alone. m_reply holds the one request in progress: the finished handlers clear it
 * first, and abortRunning() ends it before a new check.
 */
#include "Ornex_AutoUpdater.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QVector>
#include <QWidget>

#include <algorithm>
#include <limits>

#include "Ornex_Directories.h"
#include "Ornex_LanguageHandler.h"
#include "Ornex_MessageDialog.h"

namespace Ornex {

namespace {

const char* const ADDRESS_KEY = "UpdateInfoAddress";
/*! The update information is a few lines; anything longer is no update information. */
const qint64 MAX_INFO_SIZE = 64 * 1024;
// The product is 2147483648, one more than a 32-bit int can hold, so the first factor has to be
// qint64.
const qint64 MAX_INSTALLER_SIZE = qint64(2) * 1024 * 1024 * 1024;
const int TRANSFER_TIMEOUT_MS = 30000;
// Dynamic property set on a reply before it is aborted for its size, so that the finished handler
// can tell this abort from a network error.
const char* const TOO_LARGE_PROPERTY = "updateInfoTooLarge";
const qint64 COPY_CHUNK = 1024 * 1024;

/*! https, or http to this computer: only there the update information and the installer come
	from where they claim to.
*/
bool isTrustedTransport(const QUrl& url) {
	if (!url.isValid() || url.host().isEmpty())
		return false;
	const QString scheme = url.scheme().toLower();
	if (scheme == QLatin1String("https"))
		return true;
	if (scheme != QLatin1String("http"))
		return false;
	if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
		return true;
	// QHostAddress is null for anything but a numeric address, so other host names are refused
	// here without a name lookup.
	const QHostAddress host(url.host());
	return !host.isNull() && host.isLoopback();
}

bool isSha256Hex(const QString& text) {
	static const QRegularExpression pattern(QStringLiteral("^[0-9a-fA-F]{64}$"));
	return pattern.match(text).hasMatch();
}

/*! The numbers of a version text ("1.2.0" gives 1, 2, 0); empty for anything else ("1.2.0-beta", "").
	(Plain integers: copies of QVersionNumber lose their value in some optimised builds.)
*/
QVector<int> versionSegments(const QString& text) {
	// At most nine digits per number keep toInt() within the range of int (999999999 is below
	// 2147483647). Without the limit a longer number would turn into 0.
	static const QRegularExpression pattern(QStringLiteral("^\\d{1,9}(\\.\\d{1,9})*$"));
	QVector<int> segments;
	if (!pattern.match(text.trimmed()).hasMatch())
		return segments;
	for (const QString& segment : text.trimmed().split(QLatin1Char('.')))
		segments.append(segment.toInt());
	return segments;
}

/*! True when version a is higher than b; missing trailing numbers count as 0 (1.2 = 1.2.0). */
bool isHigherVersion(const QVector<int>& a, const QVector<int>& b) {
	// Numbers are compared from left to right and the first difference decides: 1.10 is higher
	// than 1.9 because 10 > 9, where a text comparison would say the opposite.
	for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
		const int x = i < a.size() ? a[i] : 0;
		const int y = i < b.size() ? b[i] : 0;
		if (x != y)
			return x > y;
	}
	return false;
}

// The checked content of the update information. m_sha256 holds the 32 raw bytes, not the hex
// text, so it can be compared directly with a hash result; m_installer may still be a relative
// address.
struct UpdateInfo {
	QString		m_version;
	QString		m_installer;
	QByteArray	m_sha256;
	QString		m_notes;
};

// Returns false unless version, installer and checksum are all usable; info may be partly filled
// by then. Values of another JSON type read as empty text and fail the same checks. Missing notes
// are accepted.
bool parseUpdateInfo(const QByteArray& data, UpdateInfo& info) {
	QJsonParseError error;
	const QJsonDocument document = QJsonDocument::fromJson(data, &error);
	if (error.error != QJsonParseError::NoError || !document.isObject())
		return false;
	const QJsonObject object = document.object();
	info.m_version = object.value(QStringLiteral("version")).toString().trimmed();
	info.m_installer = object.value(QStringLiteral("installer")).toString().trimmed();
	const QString sha256 = object.value(QStringLiteral("sha256")).toString().trimmed();
	info.m_notes = object.value(QStringLiteral("notes")).toString();
	if (versionSegments(info.m_version).isEmpty() || info.m_installer.isEmpty() || !isSha256Hex(sha256))
		return false;
	info.m_sha256 = QByteArray::fromHex(sha256.toLatin1());
	return true;
}

// Installer and manifest belong together and are removed together. Removing a file that does not
// exist merely returns false, so this may be called at any time.
void removePendingUpdate(const QString& updateFile) {
	QFile::remove(updateFile);
	QFile::remove(AutoUpdater::updateManifestPath(updateFile));
}

} // namespace


AutoUpdater::AutoUpdater(QObject* parent) :
	QObject(parent),
	m_network(new QNetworkAccessManager(this)),
	m_downloadHash(QCryptographicHash::Sha256)
{
}


// m_download is a plain pointer without a parent, so it has to be released here; a running reply
// is also stopped before the members it uses are gone.
AutoUpdater::~AutoUpdater() {
	abortRunning();
}


QString AutoUpdater::updateInfoAddress() {
	const LanguageHandler& names = LanguageHandler::instance();
	// Without organisation and application there is no settings entry to read, and the empty
	// result means that no check takes place.
	if (names.organisation().isEmpty() && names.application().isEmpty())
		return QString();
	QSettings settings(names.organisation(), names.application());
	return settings.value(ADDRESS_KEY).toString().trimmed();
}


QString AutoUpdater::updateManifestPath(const QString& updateFile) {
	return updateFile + QStringLiteral(".json");
}


bool AutoUpdater::installUpdateWhenAvailable(const QString& updateFile, const QString& text) {
	// the copy started at an earlier start is no longer needed
	const QString runFile = updateFile + QStringLiteral(".run");
	QFile::remove(runFile);
	// A manifest without its installer is useless and would otherwise describe whatever file
	// appears there next.
	if (!QFileInfo(updateFile).isFile()) {
		QFile::remove(updateManifestPath(updateFile));
		return false;
	}

	// only an installer downloaded and checked by the updater, after the user agreed
	QFile manifestFile(updateManifestPath(updateFile));
	QJsonObject manifest;
	// A missing, oversized or unreadable manifest leaves the object empty. Consent then reads as
	// false and the installer is deleted below.
	if (manifestFile.size() <= MAX_INFO_SIZE && manifestFile.open(QIODevice::ReadOnly))
		manifest = QJsonDocument::fromJson(manifestFile.readAll()).object();
	manifestFile.close();
	const QString sha256 = manifest.value(QStringLiteral("sha256")).toString();
	if (!manifest.value(QStringLiteral("consent")).toBool() || !isSha256Hex(sha256)) {
		qWarning("Pending update '%s' was not downloaded by the program and is deleted.", qUtf8Printable(updateFile));
		removePendingUpdate(updateFile);
		return false;
	}

	// Declining returns before anything is removed, so the question comes again at the next start.
	// An empty text starts the installer without asking.
	if (!text.isEmpty()
		&& MessageDialog::question(nullptr, tr("Program update"), text) != QMessageBox::Yes)
		return false;

	// run a private copy checked while it is written, so the checked bytes are the ones started
	QFile source(updateFile);
	QFile copy(runFile);
	QCryptographicHash hash(QCryptographicHash::Sha256);
	// NewOnly makes opening fail when the .run file still exists after the removal above, so no
	// existing file is written into.
	bool copied = source.open(QIODevice::ReadOnly) && source.size() <= MAX_INSTALLER_SIZE
				  && copy.open(QIODevice::WriteOnly | QIODevice::NewOnly);
	while (copied && !source.atEnd()) {
		const QByteArray chunk = source.read(COPY_CHUNK);
		// An empty chunk before the end means a read error; without this test the loop would not
		// end.
		copied = !chunk.isEmpty() && copy.write(chunk) == chunk.size();
		hash.addData(chunk);
	}
	copy.close();
	source.close();
	// Removed before the result is known, so a pending installer gets one attempt: a wrong
	// checksum or a failed start does not repeat at every program start.
	removePendingUpdate(updateFile);
	if (!copied || hash.result() != QByteArray::fromHex(sha256.toLatin1())) {
		qWarning("Pending update '%s' does not match its checksum and is deleted.", qUtf8Printable(updateFile));
		QFile::remove(runFile);
		return false;
	}

	// The copy was created as a plain data file and needs the execute permission where the
	// platform asks for it.
	QFile::setPermissions(runFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	// Started detached, because the installer has to go on running after this program has ended.
	if (!QProcess::startDetached(runFile, QStringList(), QFileInfo(runFile).absolutePath())) {
		qWarning("Update installer '%s' could not be started.", qUtf8Printable(runFile));
		QFile::remove(runFile);
		return false;
	}
	return true;
}


void AutoUpdater::checkForUpdateInfo(const QString& address, const QString& currentVersion, bool interactive,
									 const QString& newestRejectedVersion)
{
	// An earlier check ends silently, without finished(). It has to stop before the members are
	// overwritten, since its handlers would otherwise mix its answer with the new settings.
	abortRunning();
	m_interactive = interactive;
	m_address = address.trimmed();
	m_currentVersion = currentVersion;
	m_rejectedVersion = newestRejectedVersion;
	m_newestVersion.clear();

	if (m_address.isEmpty()) {
		if (m_interactive)
			MessageDialog::information(dialogParent(), tr("Program update"),
									   tr("No address for update information is set in the program settings."));
		emit finished();
		return;
	}
	// Text without a scheme is completed to http, so a bare host name is refused below unless it
	// means this computer.
	const QUrl url = QUrl::fromUserInput(m_address);
	if (!isTrustedTransport(url)) {
		fail(InsecureAddress, tr("The update information address '%1' is not secure (https is required).").arg(m_address));
		return;
	}
	m_reply = get(url);
	connect(m_reply, &QNetworkReply::downloadProgress, m_reply, [reply = m_reply.data()](qint64 received, qint64 total) {
		// Stops an oversized answer during the transfer. The announced total is tested too, which
		// can end it before much has arrived; an unknown total is -1 and passes. The property has
		// to be set before abort(), because abort() emits finished() and the handler reads it.
		if (received > MAX_INFO_SIZE || total > MAX_INFO_SIZE) {
			reply->setProperty(TOO_LARGE_PROPERTY, true);
			reply->abort();
		}
	});
	connect(m_reply, &QNetworkReply::finished, this, &AutoUpdater::onInfoReplyFinished);
}


QNetworkReply* AutoUpdater::get(const QUrl& url) {
	QNetworkRequest request(url);
	// Ends a transfer in which no data arrive for 30 seconds, so a silent server cannot keep the
	// check open.
	request.setTransferTimeout(TRANSFER_TIMEOUT_MS);
	// every redirect has to stay on a trusted transport
	request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
	QNetworkReply* reply = m_network->get(request);
	// With the user-verified policy the reply waits at a redirect until redirectAllowed() is
	// emitted. Each target in a chain is tested, so https cannot lead on to plain http on another
	// computer.
	connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
		if (isTrustedTransport(target))
			emit reply->redirectAllowed();
		else
			reply->abort();
	});
	return reply;
}


void AutoUpdater::onInfoReplyFinished() {
	QNetworkReply* reply = m_reply;
	// Cleared before any message box opens, so that a new check started meanwhile does not take
	// this finished reply for a running one.
	m_reply = nullptr;
	if (reply == nullptr)
		return;
	reply->deleteLater();

	const bool tooLarge = reply->property(TOO_LARGE_PROPERTY).toBool();
	if (reply->error() != QNetworkReply::NoError && !tooLarge) {
		fail(NetworkError, tr("The update information could not be retrieved from '%1':\n%2")
						   .arg(m_address, reply->errorString()));
		return;
	}
	UpdateInfo info;
	// Reading one byte more than permitted reveals an oversized answer without loading it whole.
	const QByteArray data = reply->read(MAX_INFO_SIZE + 1);
	if (tooLarge || data.size() > MAX_INFO_SIZE || !parseUpdateInfo(data, info)) {
		fail(MalformedInfo, tr("The update information from '%1' is damaged.").arg(m_address));
		return;
	}
	// Resolved against the address the reply finally came from, after redirects. A relative name
	// replaces the last part of its path, while a complete address stays as it is; startDownload()
	// tests the transport of the result.
	m_installerUrl = reply->url().resolved(QUrl(info.m_installer));
	m_expectedSha256 = info.m_sha256;
	m_newestVersion = info.m_version;

	if (!m_interactive) {
		// The texts are compared as they stand, so a rejected "1.2" does not silence "1.2.0". The
		// running version is not considered here: the receiver of updateInfoRetrieved() may get
		// the version it already has and must compare.
		if (m_newestVersion != m_rejectedVersion)
			emit updateInfoRetrieved(Success, m_newestVersion);
		emit finished();
		return;
	}
	if (!isHigherVersion(versionSegments(m_newestVersion), versionSegments(m_currentVersion))) {
		MessageDialog::information(dialogParent(), tr("Program update"),
								   tr("You are using the newest version (%1).").arg(m_currentVersion));
		emit finished();
		return;
	}
	offerDownload(info.m_notes);
}


void AutoUpdater::offerDownload(const QString& notes) {
	MessageBoxRequest question;
	question.m_parent = dialogParent();
	question.m_icon = QMessageBox::Question;
	question.m_title = tr("Program update");
	question.m_text = tr("Version %1 is available (you are using version %2).\n\n"
						 "Download it now? It is installed when the program starts the next time.")
					  .arg(m_newestVersion, m_currentVersion);
	question.m_detailedText = notes;
	question.m_buttons = QMessageBox::Yes | QMessageBox::Ignore | QMessageBox::No;
	question.m_defaultButton = QMessageBox::Yes;
	question.m_buttonTexts[QMessageBox::Yes] = tr("Download");
	question.m_buttonTexts[QMessageBox::Ignore] = tr("Skip this version");
	question.m_buttonTexts[QMessageBox::No] = tr("Later");

	// Yes returns without finished(), because the download emits it at its own end. The other
	// answers end the check here, and only skipping reports the version through updateRejected().
	switch (MessageDialog::show(question)) {
		case QMessageBox::Yes:
			startDownload();
			return;
		case QMessageBox::Ignore:
			emit updateRejected(m_newestVersion);
			break;
		default:
			break;
	}
	emit finished();
}


void AutoUpdater::startDownload() {
	if (!isTrustedTransport(m_installerUrl)) {
		fail(InsecureAddress, tr("The installer address '%1' is not secure (https is required).")
							  .arg(m_installerUrl.toDisplayString()));
		return;
	}
	const QString updateFile = Directories::updateFilePath();
	QDir().mkpath(QFileInfo(updateFile).absolutePath());
	// An older pending installer goes first, so that its manifest can never stand beside the new
	// file.
	removePendingUpdate(updateFile);
	// QSaveFile collects the data in a temporary file and puts it at updateFile only on commit(),
	// so a broken download leaves no partial installer there.
	m_download = new QSaveFile(updateFile);
	if (!m_download->open(QIODevice::WriteOnly)) {
		const QString error = m_download->errorString();
		delete m_download;
		m_download = nullptr;
		fail(NetworkError, tr("The update cannot be saved in '%1':\n%2").arg(updateFile, error));
		return;
	}
	m_downloadHash.reset();
	m_downloadedBytes = 0;

	// A range of 0 to 0 shows a busy indicator until the total size is known.
	m_progress = new QProgressDialog(tr("Downloading version %1...").arg(m_newestVersion), tr("Cancel"), 0, 0,
									 dialogParent());
	m_progress->setWindowTitle(tr("Program update"));
	m_progress->setAttribute(Qt::WA_DeleteOnClose);
	m_progress->setMinimumDuration(0);

	m_reply = get(m_installerUrl);
	connect(m_reply, &QNetworkReply::readyRead, this, &AutoUpdater::onDownloadReadyRead);
	connect(m_reply, &QNetworkReply::downloadProgress, m_progress, [progress = m_progress](qint64 received, qint64 total) {
		if (total > 0 && total <= std::numeric_limits<int>::max() && progress != nullptr) {
			// Progress counts in KiB: a total of 52428800 bytes gives a maximum of 51200. A server
			// that sends no size reports -1, and the busy indicator stays.
			progress->setMaximum(int(total / 1024));
			progress->setValue(int(received / 1024));
		}
	});
	connect(m_reply, &QNetworkReply::finished, this, &AutoUpdater::onDownloadFinished);
	// Cancelling aborts the reply, which emits finished(), so a cancelled download is cleaned up
	// in onDownloadFinished() like any other.
	connect(m_progress, &QProgressDialog::canceled, m_reply, &QNetworkReply::abort);
}


void AutoUpdater::onDownloadReadyRead() {
	if (m_reply == nullptr || m_download == nullptr)
		return;
	const QByteArray chunk = m_reply->readAll();
	// Counted before the limit test and the write, so onDownloadFinished() can see from
	// m_downloadedBytes that the limit was passed.
	m_downloadedBytes += chunk.size();
	if (m_downloadedBytes > MAX_INSTALLER_SIZE || m_download->write(chunk) != chunk.size()) {
		m_reply->abort();
		return;
	}
	// Hashed piece by piece as the data are written, so the checksum is ready at the end without
	// reading the file again.
	m_downloadHash.addData(chunk);
}


void AutoUpdater::onDownloadFinished() {
	QNetworkReply* reply = m_reply;
	m_reply = nullptr;
	if (reply == nullptr || m_download == nullptr)
		return;
	reply->deleteLater();
	if (m_progress != nullptr)
		m_progress->close();
	onDownloadReadyRead();

	// Taking the file over leaves m_download null, so abortRunning() cannot delete it a second
	// time while a message box below is open.
	QSaveFile* download = m_download;
	m_download = nullptr;
	const QString updateFile = download->fileName();
	const bool received = reply->error() == QNetworkReply::NoError && m_downloadedBytes > 0
						  && m_downloadedBytes <= MAX_INSTALLER_SIZE;
	const bool verified = received && m_downloadHash.result() == m_expectedSha256;
	// The installer reaches its final place only with a matching checksum; otherwise the temporary
	// file is discarded.
	if (!verified)
		download->cancelWriting();
	const bool saved = verified && download->commit();
	delete download;

	// The byte count separates the user's cancel from an abort at the size limit, which goes on to
	// the error message below.
	if (reply->error() == QNetworkReply::OperationCanceledError && m_downloadedBytes <= MAX_INSTALLER_SIZE) {
		// cancelled by the user: nothing to say
		emit finished();
		return;
	}
	if (!received) {
		fail(NetworkError, tr("The installer could not be downloaded from '%1':\n%2")
						   .arg(m_installerUrl.toDisplayString(), reply->errorString()));
		return;
	}
	if (!verified) {
		fail(MalformedInfo, tr("The downloaded installer does not match the checksum of the update "
							   "information. It was deleted."));
		return;
	}

	// the user agreed to this installer with this checksum
	QJsonObject manifest;
	// installUpdateWhenAvailable() reads back the consent and the checksum. The manifest follows
	// the committed installer, so if the program ends in between, the installer stands without
	// consent and is deleted at the next start.
	manifest.insert(QStringLiteral("version"), m_newestVersion);
	manifest.insert(QStringLiteral("sha256"), QString::fromLatin1(m_expectedSha256.toHex()));
	manifest.insert(QStringLiteral("consent"), true);
	QSaveFile manifestFile(updateManifestPath(updateFile));
	const bool manifestSaved = saved && manifestFile.open(QIODevice::WriteOnly)
							   && manifestFile.write(QJsonDocument(manifest).toJson()) > 0 && manifestFile.commit();
	if (!manifestSaved) {
		removePendingUpdate(updateFile);
		fail(NetworkError, tr("The update cannot be saved in '%1'.").arg(updateFile));
		return;
	}
	MessageDialog::information(dialogParent(), tr("Program update"),
							   tr("Version %1 was downloaded. It is installed when the program starts the next time.")
							   .arg(m_newestVersion));
	emit finished();
}


// Both ways end with finished(), so callers return right after fail() and must not emit it again.
void AutoUpdater::fail(Status status, const QString& message) {
	if (m_interactive)
		MessageDialog::warning(dialogParent(), tr("Program update"), message);
	else
		emit updateInfoRetrieved(status, QString());
	emit finished();
}


void AutoUpdater::abortRunning() {
	if (m_reply != nullptr) {
		QNetworkReply* reply = m_reply;
		m_reply = nullptr;
		// abort() emits finished() at once. Disconnecting first keeps it from running the handlers
		// of this object for an abandoned request.
		reply->disconnect(this);
		reply->abort();
		reply->deleteLater();
	}
	if (m_download != nullptr) {
		m_download->cancelWriting();
		delete m_download;
		m_download = nullptr;
	}
	// The dialog deletes itself on closing; the QPointer is null from then on, which makes a
	// repeated call harmless.
	if (m_progress != nullptr)
		m_progress->close();
}


QWidget* AutoUpdater::dialogParent() const {
	// Gives null when the parent is no widget, and the dialogs then open without a parent window.
	return qobject_cast<QWidget*>(parent());
}

} // namespace Ornex
