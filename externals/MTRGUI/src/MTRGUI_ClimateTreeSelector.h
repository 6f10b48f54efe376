// MTRGUI::ClimateTreeSelector: the widget through which a user picks a climate station of the
// standard or user climate database, and adds remote stations and own files to the user database.
#ifndef MTRGUI_ClimateTreeSelectorH
#define MTRGUI_ClimateTreeSelectorH

#include <QItemSelection>
#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QWidget>

#include "MTRGUI_Constants.h"
#include "MTRGUI_Export.h"
#include "MTRGUI_Settings.h"
#include "MTRGUI_StationInformation.h"

class QNetworkAccessManager;

namespace ZUL {
	class Path;
}

namespace MTRGUI {

namespace Ui {
	class ClimateTreeSelector;
}

class ClimateItemDelegate;
class ClimateTreeModelDatabase;

/*! Tree of the merged standard and user climate databases (categories and stations, with the
	data types of each station as coloured bars). Stations lacking solar radiation, long-wave
	radiation or driving rain can be disabled by the filter boxes. The selector fetches the station
	list of the remote climate station service in the background; once it holds it, its add button
	opens the dialog that adds remote stations or own climate files to the user database. The
	table button shows the data of the selected station.

	A host program creates the selector, calls setupUI() with its settings, may preselect a file
	with selectClimateFile(), and reads the choice with selectedClimate() or climateSelected().
*/
class MTRGUI_EXPORT ClimateTreeSelector : public QWidget {
	Q_OBJECT
public:
	explicit ClimateTreeSelector(QWidget * parent = nullptr);
	~ClimateTreeSelector() override;

	/*! Takes the settings, fills the tree (fully expanded) and requests the remote station list
		(not when Settings::remoteURL is empty). A request still pending from an earlier call is
		cancelled silently. */
	void setupUI(Settings settings);
	/*! Takes the settings and rebuilds the tree; the bar colours stay those of setupUI(). */
	void setSettings(const Settings & settings);
	const Settings & settings() const { return m_settings; }

	/*! Selects the station of a climate file, given by its absolute path or, for CS_ClimateDB and
		CS_UserClimateDB, by a reference "${Climate Database}/..." or "${User Climate Database}/...".
		With emitSignals false the selection is made silently (no climateSelected()).
		False (selection unchanged) when the tree holds no such file. */
	bool selectClimateFile(const ZUL::Path & path, ClimateSource source, bool emitSignals);
	/*! A copy of the selected station; an empty record in the settings' language when nothing or
		a category is selected. */
	StationInformation selectedClimate() const;
	/*! Selects the first category or station of that name (with climateSelected()); false when
		there is none. */
	bool selectByName(const QString & name);
	/*! True when the tree holds the station of that absolute file path. */
	bool hasClimateFile(const ZUL::Path & path) const;

	/*! The body of the last successful station list request (JSON); empty before and after a
		failed one. */
	const QString & stationListText() const { return m_stationListText; }

signals:
	/*! A station was selected (an empty record when a category was). */
	void climateSelected(MTRGUI::StationInformation climate);

public slots:
	/*! Rebuilds the tree from the database directories. */
	void updateData();
	/*! Applies the filter boxes. */
	void updateFilterFlags();

private slots:
	void on_toolButtonExpandAll_clicked();
	void on_toolButtonCollapsAll_clicked();
	void onClimateSelectionChanged(const QItemSelection & selected, const QItemSelection & deselected);
	void on_toolButtonAddClimateFile_clicked();
	void requestFinished();
	void requestError(QNetworkReply::NetworkError error);
	void onAddStationToUserDatabase(MTRGUI::StationInformation station);
	void on_toolButtonTableView_clicked();

private:
	/*! Clears the station list and disables the add button. */
	void forgetStationList();
	/*! Cancels the pending station list request without any message. */
	void cancelRequest();

	void saveExpandedState();
	void restoreExpandedState();
	void saveExpandedOnLevel(const QModelIndex & index);
	void restoreExpandedOnLevel(const QModelIndex & index);

	Ui::ClimateTreeSelector		*m_ui;
	Settings					m_settings;
	QString						m_stationListText;
	ClimateTreeModelDatabase	*m_dbModel;
	ClimateItemDelegate			*m_delegate;
	QNetworkAccessManager		*m_networkManager;
	QList<int>					m_expandedIds;
	/*! The station list request in flight. */
	QPointer<QNetworkReply>		m_reply;
};

} // namespace MTRGUI

#endif // MTRGUI_ClimateTreeSelectorH
