// MTRGUI::ClimateTreeModelRemote: the stations of the remote station list as a tree of
// continent, country, province, city and station.
#ifndef MTRGUI_ClimateTreeModelRemoteH
#define MTRGUI_ClimateTreeModelRemoteH

#include <vector>

#include "MTRGUI_ClimateTreeModelBase.h"
#include "MTRGUI_Countries.h"
#include "MTRGUI_Export.h"
#include "MTRGUI_Settings.h"
#include "MTRGUI_StationInformation.h"

class QTreeView;
class QWidget;

namespace ZUL {
	class Path;
}

namespace MTRGUI {

/*! The station tree of the remote station list (a JSON array of station objects). Levels below
	the invisible root: continent (in the order of Continents), long country name, long province
	name, city, station name; all but the continent in case-sensitive order. Only stations are
	selectable. Of two stations with the same place and name the later one is shown.
*/
class MTRGUI_EXPORT ClimateTreeModelRemote : public ClimateTreeModelBase<ClimateTreeModelRemoteItem> {
	Q_OBJECT
public:
	/*! An empty model; only the language of the settings is used (for the records). The view is
		kept for reference. */
	ClimateTreeModelRemote(Settings settings, QTreeView * view, QObject * parent = nullptr);
	~ClimateTreeModelRemote() override;

	/*! Replaces the content by the stations of the JSON text. Objects that are no valid station,
		and a text that is no JSON array, are left out without a message. A progress dialog below
		parent shows the work; the new tree is built before the model is reset, so that views never
		see a half-built tree while the dialog processes events. */
	void update(const QString & json, QWidget * parent);
	/*! The same with the text of a file (UTF-8); a file that cannot be opened leaves the model
		unchanged. */
	void update(const ZUL::Path & file, QWidget * parent);

	/*! The record of a station row; null for a section row or an invalid index. Valid until the
		next update(). */
	StationInformation * stationFromIndex(const QModelIndex & index);

	/*! The translated name of a continent; empty for other values. */
	static QString continentNames(Continents continent);

	/*! The accepted stations in list order. */
	const std::vector<StationInformation> & stations() const { return m_stations; }

	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;

private:
	std::vector<StationInformation>	m_stations;
	Settings						m_settings;
	QTreeView						*m_view;
};

} // namespace MTRGUI

#endif // MTRGUI_ClimateTreeModelRemoteH
