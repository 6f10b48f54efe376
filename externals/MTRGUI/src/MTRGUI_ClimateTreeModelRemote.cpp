/*
 * Turns a JSON station list into a tree with five fixed levels, from continent down to station.
 * update() works in three passes: it parses the elements into records, files the record positions
 * in nested maps by place and name, and walks the maps to create the nodes. The maps supply both
 * the sorting and the removal of duplicates. Records and root are local until the final reset,
 * after which data() and stationFromIndex() reach a record through the position stored in its
 * node.
 */
#include "MTRGUI_ClimateTreeModelRemote.h"

#include <map>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProgressDialog>

#include "ZUL_Path.h"

namespace MTRGUI {

ClimateTreeModelRemote::ClimateTreeModelRemote(Settings settings, QTreeView * view, QObject * parent) :
	ClimateTreeModelBase(parent),
	m_settings(std::move(settings)),
	m_view(view)
{
}


ClimateTreeModelRemote::~ClimateTreeModelRemote() = default;


QString ClimateTreeModelRemote::continentNames(Continents continent) {
	switch (continent) {
		case CT_Europe:			return tr("Europe");
		case CT_Asia:			return tr("Asia");
		case CT_Africa:			return tr("Africa");
		case CT_SouthPacific:	return tr("South Pacific");
		case CT_SouthAmerica:	return tr("South America");
		case CT_NorthAmerica:	return tr("North America");
		case CT_Antarctica:		return tr("Antarctica");
		case CT_Somewhere:		return tr("Somewhere");
	}
	return QString();
}


void ClimateTreeModelRemote::update(const ZUL::Path & file, QWidget * parent) {
	QFile f(QString::fromStdString(file.str()));
	if (!f.open(QIODevice::ReadOnly))
		return;
	// An empty file, unlike one that cannot be opened, goes on to the other update() and so
	// empties the model.
	update(QString::fromUtf8(f.readAll()), parent);
}


void ClimateTreeModelRemote::update(const QString & json, QWidget * parent) {
	// The progress dialog processes events with every step, so the new list and tree are built
	// aside and only swapped in, within one reset, when they are complete.
	std::vector<StationInformation> stations;
	ClimateTreeModelRemoteItem::Ptr root = newRoot();

	if (!json.isEmpty()) {
		const Countries countries;
		// Text that does not parse, or is no array, gives an empty array here; no station results
		// and the reset below leaves an empty tree.
		const QJsonArray array = QJsonDocument::fromJson(json.toUtf8()).array();

		// One step per element in each of the three passes is the upper limit. Skipped elements
		// and replaced duplicates take fewer: of 10 elements with 8 accepted and 1 replaced, 10 +
		// 8 + 7 = 25 of the 30 steps are made.
		QProgressDialog progress(tr("Create climate model"), tr("Abort"), 0, 3 * array.size(), parent);
		progress.setWindowModality(Qt::WindowModal);
		progress.setAutoClose(true);
		progress.setMinimumDuration(0);
		progress.show();
		int step = 0;

		for (const QJsonValue & element : array) {
			progress.setValue(step++);
			// elements that are no station objects are left out
			if (!element.isObject() || element.toObject().isEmpty())
				continue;
			StationInformation station(m_settings.langId);
			if (!station.parse(element.toObject()))
				continue;
			// Has to come before the copy into the list, because the second pass groups by the
			// fields of the stored records.
			station.complete(countries);
			stations.push_back(station);
		}

		// country -> province -> city -> station name -> position in the list, one map per continent;
		// a later station of the same key path replaces the earlier one
		typedef std::map<QString, int> NameMap;
		typedef std::map<QString, NameMap> CityMap;
		typedef std::map<QString, CityMap> ProvinceMap;
		typedef std::map<QString, ProvinceMap> CountryMap;
		CountryMap continents[CT_Somewhere + 1];
		for (std::size_t i = 0; i < stations.size(); ++i) {
			const StationInformation & s = stations[i];
			// The value becomes an array index, so anything outside 0 to CT_Somewhere is filed
			// under CT_Somewhere.
			int c = static_cast<int>(s.m_continent);
			if (c < 0 || c > CT_Somewhere)
				c = CT_Somewhere;
			// Missing map levels are created by the access itself. If records 4 and 9 share the
			// whole key path, the map keeps 9; record 4 stays in the list but gets no row.
			continents[c][s.m_countryLong][s.m_stateProvinceLong][s.m_city][s.m_name] = static_cast<int>(i);
			progress.setValue(step++);
		}

		for (int c = 0; c <= CT_Somewhere; ++c) {
			if (continents[c].empty())
				continue;
			const auto continentItem = appendNode(root, continentNames(static_cast<Continents>(c)), true);
			// The maps iterate in key order and nodes are appended in that order, which is the
			// sorting the view shows.
			for (const auto & country : continents[c]) {
				const auto countryItem = appendNode(continentItem, country.first, true);
				for (const auto & province : country.second) {
					// A province or city without a name still gets its level here, so stations
					// always sit at the same depth.
					const auto provinceItem = appendNode(countryItem, province.first, true);
					for (const auto & city : province.second) {
						const auto cityItem = appendNode(provinceItem, city.first, true);
						for (const auto & name : city.second) {
							appendNode(cityItem, stations[static_cast<std::size_t>(name.second)].m_name, false)
								->setStationIndex(name.second);
							progress.setValue(step++);
						}
					}
				}
			}
		}
	}

	// Also reached for empty text, so passing an empty string clears the model. The node positions
	// refer to the local list, hence list and root have to change together.
	beginResetModel();
	m_stations.swap(stations);
	m_root = root;
	endResetModel();
}


StationInformation * ClimateTreeModelRemote::stationFromIndex(const QModelIndex & index) {
	// The cast is legal because this method is not const, so the records in m_stations are not
	// const either.
	return const_cast<StationInformation *>(station(m_stations, itemFromIndex(index)));
}


QVariant ClimateTreeModelRemote::data(const QModelIndex & index, int role) const {
	const ClimateTreeModelRemoteItem * item = itemFromIndex(index);
	if (item == nullptr)
		return QVariant();
	// Sections carry their name in column 0, stations in column 1; column 0 of a station row holds
	// the type bits instead.
	const int nameColumn = item->isSection() ? 0 : 1;
	if (role == Qt::DisplayRole)
		return index.column() == nameColumn ? QVariant(item->m_name) : QVariant();
	if (role == Qt::DecorationRole && !item->isSection() && index.column() == 0) {
		const StationInformation * s = station(m_stations, item);
		if (s != nullptr)
			return typeBits(*s);
	}
	return QVariant();
}


QVariant ClimateTreeModelRemote::headerData(int, Qt::Orientation, int role) const {
	return role == Qt::DisplayRole ? QVariant(tr("World")) : QVariant();
}


Qt::ItemFlags ClimateTreeModelRemote::flags(const QModelIndex & index) const {
	const ClimateTreeModelRemoteItem * item = itemFromIndex(index);
	if (item == nullptr)
		return Qt::NoItemFlags;
	// Sections lose only the selectable flag; they stay enabled, so the user can still open and
	// close them.
	if (item->isSection())
		return QAbstractItemModel::flags(index) & ~Qt::ItemIsSelectable;
	return QAbstractItemModel::flags(index);
}

} // namespace MTRGUI
