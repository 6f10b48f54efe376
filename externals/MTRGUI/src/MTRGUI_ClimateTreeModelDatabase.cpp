/*
 * Reads the climate files below two directories into station records and presents them as one tree
 * that a view can show and filter. The scan fills a flat record list, and the tree's leaves hold
 * only positions in that list, so updateData() exchanges list and tree together within one model
 * reset. data() and flags() go from index to node to record. The view flags are consulted in
 * flags() alone, so filtering disables stations without changing the tree.
 */
#include "MTRGUI_ClimateTreeModelDatabase.h"

#include <algorithm>

#include <QColor>
#include <QDir>
#include <QDirIterator>

#include "ZUL_Exception.h"
#include "ZUL_Path.h"

namespace MTRGUI {

ClimateTreeModelDatabase::ClimateTreeModelDatabase(QObject * parent) :
	ClimateTreeModelBase(parent),
	m_viewShortwave(true),
	m_viewLongwave(false),
	m_viewRain(false)
{
}


ClimateTreeModelDatabase::~ClimateTreeModelDatabase() = default;


void ClimateTreeModelDatabase::updateData(Settings settings) {
	// everything is read before the reset, so that the view never sees a half-built tree
	std::vector<StationInformation> stations;
	std::vector<bool> readable;
	// Both scans append to the same two lists, so positions run on across the databases: after
	// three standard files the first user file is record 3.
	scanDatabase(settings.climateDBDir, CS_ClimateDB, settings.langId, stations, readable);
	scanDatabase(settings.userClimateDBDir, CS_UserClimateDB, settings.langId, stations, readable);
	ClimateTreeModelDatabaseItem::Ptr root = newRoot();
	// A node stores the position of its record, and the swap below turns this very list into
	// m_stations. If record 1 of the records 0 to 2 is unreadable, the nodes carry 0 and 2;
	// renumbering would make them point to wrong records.
	for (std::size_t i = 0; i < stations.size(); ++i)
		if (readable[i])
			insertStation(root, stations[i], static_cast<int>(i));

	beginResetModel();
	m_stations.swap(stations);
	m_root = root;
	endResetModel();
}


void ClimateTreeModelDatabase::scanDatabase(const QString & rootDir, ClimateSource source, const QString & langId,
											std::vector<StationInformation> & stations, std::vector<bool> & readable)
{
	if (rootDir.isEmpty())
		return;
	// directories are walked but not listed: a directory named "*.mvb" is no station
	QDirIterator it(rootDir, QStringList() << QStringLiteral("*.mvb"), QDir::Files | QDir::NoDotAndDotDot,
					QDirIterator::Subdirectories);
	QFileInfoList files;
	while (it.hasNext()) {
		it.next();
		files.append(it.fileInfo());
	}
	// the walk's own order depends on the file system; the tree is shown sorted
	std::sort(files.begin(), files.end(), [](const QFileInfo & a, const QFileInfo & b) {
		// Paths that differ only in case are equal in this first comparison; the exact one then
		// decides, so their order is fixed too.
		const int c = QString::compare(a.absoluteFilePath(), b.absoluteFilePath(), Qt::CaseInsensitive);
		return c != 0 ? c < 0 : a.absoluteFilePath() < b.absoluteFilePath();
	});

	for (const QFileInfo & file : files) {
		// The record is added before the file is read, and success and ZUL::Exception each push
		// one flag, so both lists keep the same length.
		stations.emplace_back(langId);
		StationInformation & station = stations.back();
		try {
			station.readInfo(file, source, true, false);
			// Set after readInfo(), so that the file's place on disk decides these fields,
			// whatever the read may have put there.
			station.m_filename = file.fileName();
			station.m_name = file.baseName();
			station.m_categories = categories(rootDir, file.absolutePath());
			readable.push_back(true);
		}
		catch (ZUL::Exception & ex) {
			ex.reportErrors();
			readable.push_back(false);
		}
	}
}


QStringList ClimateTreeModelDatabase::categories(const QString & rootDir, const QString & dir) {
	const QChar sep = QDir::separator();
	const QStringList rootParts = QDir::toNativeSeparators(QDir(rootDir).absolutePath()).split(sep, Qt::SkipEmptyParts);
	const QStringList dirParts = QDir::toNativeSeparators(QDir(dir).absolutePath()).split(sep, Qt::SkipEmptyParts);
	if (dirParts.size() < rootParts.size())
		return QStringList();
	// Whole directory names are compared, with case, rather than the start of the text:
	// "/data/db2" is not below "/data/db".
	for (int i = 0; i < rootParts.size(); ++i)
		if (rootParts[i] != dirParts[i])
			return QStringList();
	// For the root "/data/db" and the directory "/data/db/Europe/Alps" the first two of four parts
	// are dropped, which leaves "Europe" and "Alps".
	return dirParts.mid(rootParts.size());
}


void ClimateTreeModelDatabase::insertStation(const ClimateTreeModelDatabaseItem::Ptr & root,
											 const StationInformation & station, int stationIndex)
{
	ClimateTreeModelDatabaseItem::Ptr node = root;
	for (const QString & category : station.m_categories) {
		// a level left out of the file's path (a remote station without province) is no category
		if (category.isEmpty())
			continue;
		ClimateTreeModelDatabaseItem::Ptr child = node->childByName(category);
		if (!child)
			child = appendNode(node, category, true);
		node = child;
	}
	// There is no lookup for leaves: two stations of the same name in one category get a node
	// each, told apart by their station index.
	appendNode(node, station.m_name, false)->setStationIndex(stationIndex);
}


void ClimateTreeModelDatabase::addItem(StationInformation station, bool) {
	beginResetModel();
	m_stations.push_back(std::move(station));
	// The parameter has been moved from, so the record is taken from the list; its position is the
	// new size minus one.
	insertStation(m_root, m_stations.back(), static_cast<int>(m_stations.size()) - 1);
	endResetModel();
}


void ClimateTreeModelDatabase::setViewFlags(bool shortwave, bool longwave, bool rain) {
	// No node moves; the layout signals make the views lay out again and so pick up the changed
	// result of flags().
	emit layoutAboutToBeChanged();
	m_viewShortwave = shortwave;
	m_viewLongwave = longwave;
	m_viewRain = rain;
	emit layoutChanged();
}


QModelIndex ClimateTreeModelDatabase::itemByFilename(const ZUL::Path & path) const {
	const QVariant target = QString::fromStdString(path.str());
	return find(QModelIndex(), [this, &target](const QModelIndex & idx) {
		// Categories answer this role with an invalid variant, stations with their absolute path;
		// the comparison is exact, including case.
		return data(idx, Qt::UserRole) == target;
	});
}


QModelIndex ClimateTreeModelDatabase::itemByName(const QString & name) const {
	return find(QModelIndex(), [&name](const QModelIndex & idx) {
		// Compares the node's own name, because data() shows it in a column that depends on the
		// kind of node.
		return itemFromIndex(idx)->m_name == name;
	});
}


StationInformation * ClimateTreeModelDatabase::stationFromIndex(const QModelIndex & index) {
	// The cast is legal because this method is not const, so m_stations and its records are not
	// const either.
	return const_cast<StationInformation *>(station(m_stations, itemFromIndex(index)));
}


QVariant ClimateTreeModelDatabase::data(const QModelIndex & index, int role) const {
	const ClimateTreeModelDatabaseItem * item = itemFromIndex(index);
	if (item == nullptr)
		return QVariant();
	if (item->isSection()) {
		// Categories show their name in column 0 and stations in column 1, which leaves column 0
		// of a station row to the type bits.
		if (role == Qt::DisplayRole && index.column() == 0)
			return item->m_name;
		return QVariant();
	}
	const StationInformation * s = station(m_stations, item);
	switch (role) {
		case Qt::DisplayRole:
			return index.column() == 1 ? QVariant(item->m_name) : QVariant();
		case Qt::DecorationRole:
			return s != nullptr && index.column() != 1 ? QVariant(typeBits(*s)) : QVariant();
		case Qt::ForegroundRole:
			return QColor(s != nullptr && s->m_climateSource == CS_UserClimateDB ? Qt::blue : Qt::black);
		case Qt::UserRole:
			return s != nullptr ? QVariant(s->m_file.absoluteFilePath()) : QVariant();
		default:
			return QVariant();
	}
}


Qt::ItemFlags ClimateTreeModelDatabase::flags(const QModelIndex & index) const {
	const ClimateTreeModelDatabaseItem * item = itemFromIndex(index);
	if (item == nullptr)
		return Qt::NoItemFlags;
	if (item->isSection())
		return QAbstractItemModel::flags(index) & ~Qt::ItemIsSelectable;
	const StationInformation * s = station(m_stations, item);
	// Each flag that is set is a demand, and all of them must be met: with short-wave and rain
	// set, a station that has only short-wave data is disabled.
	if (s == nullptr
		|| (m_viewShortwave && !s->m_containsShortwaveRadiation)
		|| (m_viewLongwave && !s->m_containsLongwaveRadiation)
		|| (m_viewRain && !s->m_containsDrivingRain))
	{
		return Qt::NoItemFlags;
	}
	return QAbstractItemModel::flags(index);
}


QVariant ClimateTreeModelDatabase::headerData(int, Qt::Orientation, int role) const {
	return role == Qt::DisplayRole ? QVariant(tr("World")) : QVariant();
}

} // namespace MTRGUI
