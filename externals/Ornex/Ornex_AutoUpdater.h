/*	Update check against the program's update information, download and start of a verified installer.  */
#ifndef Ornex_AutoUpdaterH
#define Ornex_AutoUpdaterH

#include <QCryptographicHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QProgressDialog;
class QSaveFile;
class QWidget;

namespace Ornex {

/*! Checks for a newer program version and installs it.

	The update information is a small JSON document at an address of the program's settings
	(updateInfoAddress(), empty: no check):
		{ "version": "1.2.0", "installer": "<address of the installer>", "sha256": "<64 hex digits>",
		  "notes": "<what is new, optional>" }
	The installer address may be relative to the information's address. Both are fetched only
	over https, or over http from the computer itself (localhost).

	A check never blocks. Without interaction it shows nothing: it reports the newest version
	through updateInfoRetrieved() (status 0) or a failure (status != 0), and nothing when the newest
	version is the one the user rejected. With interaction it shows its own message boxes and does
	not emit updateInfoRetrieved(): the user may download the installer (it is checked against the
	SHA-256 of the information and kept as the pending update), skip the version (updateRejected())
	or decide later.

	installUpdateWhenAvailable() starts a pending installer at the next program start, but only one
	that this updater downloaded after the user agreed and whose SHA-256 still matches; any other
	file is deleted.
*/
class AutoUpdater : public QObject {
	Q_OBJECT
public:
	/*! Outcome of a check, passed as status of updateInfoRetrieved(). */
	enum Status {
		Success = 0,
		NetworkError = 1,		///< the information could not be retrieved
		MalformedInfo = 2,		///< the information is no valid update information
		InsecureAddress = 3		///< the address is neither https nor on this computer
	};

	explicit AutoUpdater(QObject* parent = nullptr);
	~AutoUpdater() override;

	/*! Starts the pending installer updateFile when it passes the checks above; deletes it
		otherwise. A non-empty text is asked as a yes/no question first ("no" keeps the installer
		for the next start). Returns true when the installer was started (the program then ends).
	*/
	static bool installUpdateWhenAvailable(const QString& updateFile, const QString& text);

	/*! Starts a check; a check still running is abandoned.
		\param address Address of the update information; empty: nothing is checked.
		\param currentVersion Version of the running program, e.g. "1.0.0".
		\param interactive Show the result and offer the download (see class comment).
		\param newestRejectedVersion The version the user chose to skip.
	*/
	void checkForUpdateInfo(const QString& address, const QString& currentVersion, bool interactive,
							const QString& newestRejectedVersion);

	/*! The address of the update information from the program's settings (organisation and
		application of LanguageHandler), key "UpdateInfoAddress"; empty when not set.
	*/
	static QString updateInfoAddress();

	/*! The file that describes a pending installer: the installer's path + ".json". */
	static QString updateManifestPath(const QString& updateFile);

signals:
	/*! Result of a check without interaction: status 0 and the newest available version, or a failure. */
	void updateInfoRetrieved(int status, QString version);
	/*! The user chose to skip this version. */
	void updateRejected(QString version);
	/*! A check (including a download it started) has ended, whatever its outcome. */
	void finished();

private:
	QNetworkReply* get(const QUrl& url);
	void onInfoReplyFinished();
	void offerDownload(const QString& notes);
	void startDownload();
	void onDownloadReadyRead();
	void onDownloadFinished();
	/*! Reports a failed check: a status without interaction, a message box with. */
	void fail(Status status, const QString& message);
	void abortRunning();
	QWidget* dialogParent() const;

	QNetworkAccessManager*	m_network;
	QPointer<QNetworkReply>	m_reply;
	bool					m_interactive = false;
	QString					m_address;
	QString					m_currentVersion;
	QString					m_rejectedVersion;
	QString					m_newestVersion;
	QUrl					m_installerUrl;
	QByteArray				m_expectedSha256;

	QSaveFile*				m_download = nullptr;
	QCryptographicHash		m_downloadHash;
	qint64					m_downloadedBytes = 0;
	QPointer<QProgressDialog>	m_progress;
};

} // namespace Ornex

#endif // Ornex_AutoUpdaterH
