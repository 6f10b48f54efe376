// MTRGUI::ClimateTreeModelDatabase: the stations of the standard and the user climate database
// as one tree of categories (directory levels) and stations (climate container files).
#ifndef MTRGUI_ClimateTreeModelDatabaseH
#define MTRGUI_ClimateTreeModelDatabaseH

#include <vector>

#include "MTRGUI_ClimateTreeModelBase.h"
#include "MTRGUI_Export.h"
#include "MTRGUI_Settings.h"
#include "MTRGUI_StationInformation.h"

namespace ZUL {
	class Path;
}

namespace MTRGUI {

/*! The tree behind the climate selector: every "*.mvb" file below the standard and the user
	database directory is read into a station record; each directory level below a database
	root is a category. Both databases merge into one tree (a category of the same name at the
	same place is shared); user stations are blue. Stations lacking a data type that the view
	flags ask for are disabled.
	A file that cannot be read is reported through the message handler and keeps a record in
	m_stations (so that indexes stay stable), but gets no node in the tree.
*/
class MTRGUI_EXPORT ClimateTreeModelDatabase : public ClimateTreeModelBase<ClimateTreeModelDatabaseItem> {
	Q_OBJECT
public:
	explicit ClimateTreeModelDatabase(QObject * parent = nullptr);
	~ClimateTreeModelDatabase() override;

	/*! Rebuilds stations and tree from the two database directories of the settings (a missing
		directory gives no stations). */
	void updateData(Settings settings);

	/*! Appends the record and puts it into the tree; the flag has no effect. */
	void addItem(StationInformation station, bool);

	/*! Stations without short-wave radiation, long-wave radiation or driving rain, where the flag
		is set, are disabled. */
	void setViewFlags(bool shortwave, bool longwave, bool rain);

	/*! The station whose file has exactly this absolute path ("/" separators), or invalid. */
	QModelIndex itemByFilename(const ZUL::Path & path) const;
	/*! The first category or station of exactly this name (depth first), or invalid. */
	QModelIndex itemByName(const QString & name) const;

	/*! The record of a station node; null for an invalid index or a category. Valid until the
		next updateData() or addItem(). */
	StationInformation * stationFromIndex(const QModelIndex & index);

	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

	/*! The categories of a directory below a database root: the directory levels below the root,
		top down; empty when the directory is the root or not below it. */
	static QStringList categories(const QString & rootDir, const QString & dir);

	/*! One record per database file: standard database first, then the user database, then the
		stations added later. */
	const std::vector<StationInformation> & stations() const { return m_stations; }

private:
	/*! Reads every "*.mvb" file below rootDir into records appended to stations; readable[i]
		tells whether record i was read. */
	static void scanDatabase(const QString & rootDir, ClimateSource source, const QString & langId,
							 std::vector<StationInformation> & stations, std::vector<bool> & readable);
	/*! Puts a record under its categories below root, creating missing categories. */
	static void insertStation(const ClimateTreeModelDatabaseItem::Ptr & root, const StationInformation & station,
							  int stationIndex);

	std::vector<StationInformation>	m_stations;
	bool							m_viewShortwave;
	bool							m_viewLongwave;
	bool							m_viewRain;
};

} // namespace MTRGUI

#endif // MTRGUI_ClimateTreeModelDatabaseH
