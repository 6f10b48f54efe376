// MTRGUI::AddClimateDataDialog: adds a remote station (downloaded) or an own climate file to the
// user climate database.
#ifndef MTRGUI_AddClimateDataDialogH
#define MTRGUI_AddClimateDataDialogH

#include <QDialog>
#include <QHash>
#include <QItemSelection>

#include "MTRGUI_Export.h"
#include "MTRGUI_Settings.h"
#include "MTRGUI_StationInformation.h"

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace ZUL {
	class Path;
}

namespace MTRGUI {

namespace Ui {
	class AddClimateDataDialog;
}

class ClimateItemDelegate;
class ClimateTreeModelRemote;

/*! Two tabs: "Remote" shows the station list of the remote climate station service as a tree;
	the chosen station's container is downloaded and stored in the user climate database below
	the levels continent, country, province and city (empty ones left out) as "<name>.mvb".
	"File" takes an own climate file with a name and categories and stores it as container.
	Every stored station is announced by addStation(). Texts of the station list never place a
	file outside the user climate database, and a failed import leaves nothing behind.
*/
class MTRGUI_EXPORT AddClimateDataDialog : public QDialog {
	Q_OBJECT
public:
	AddClimateDataDialog(MTRGUI::Settings settings, QWidget * parent = nullptr);
	~AddClimateDataDialog() override;

	/*! Fills the remote tree from the text of the station list; the progress dialog gets parent. */
	void setJsonConfig(const QString & json, QWidget * parent);
	/*! The same from a station list file. */
	void setRemotePath(const ZUL::Path & file, QWidget * parent);

	/*! The address of a station's container: remoteURL + "/climate/" + filename, each "/"-separated
		segment of filename percent-encoded; false for an empty filename or an empty, "." or ".."
		segment. */
	static bool stationFileUrl(const QString & remoteURL, const QString & filename, QUrl & url);

signals:
	/*! After each selection change in the remote tree: the selected station, or null. */
	void stationSelected(const MTRGUI::StationInformation * station);
	/*! A station was stored in the user climate database (source CS_UserClimateDB, m_file the
		stored file, m_categories its levels). */
	void addStation(MTRGUI::StationInformation station);

private slots:
	void onSelectedRemote(const QItemSelection & selected, const QItemSelection &);
	void onSelectedFile(QString file);
	void on_pushButtonAdd_clicked();
	void requestFinished();
	void on_tabWidget_currentChanged(int index);

private:
	/*! The station of the remote tree's first selected index, or null. */
	StationInformation * selectedRemoteStation() const;
	/*! Sends the download of the selected remote station. */
	void addRemoteStation();
	/*! Stores the downloaded container of the station; messages for every outcome. */
	void importRemoteStation(const QByteArray & bytes, const StationInformation & station);
	/*! Stores the file of the file tab. */
	void addFileStation();

	Ui::AddClimateDataDialog				*m_ui;
	ClimateTreeModelRemote					*m_remoteModel;
	ClimateItemDelegate						*m_delegate;
	Settings								m_settings;
	QNetworkAccessManager					*m_networkManager;
	/*! The station of each download in flight. */
	QHash<QNetworkReply *, StationInformation>	m_downloads;
};

} // namespace MTRGUI

#endif // MTRGUI_AddClimateDataDialogH
