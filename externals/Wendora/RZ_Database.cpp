/*
 * Keeps four id-ordered maps of building components, loads them from XML files, merges in items
 * embedded in project files and writes the user's own items back. Items go from reader to map
 * through shared templates, one instance per kind. The id decides the origin: below
 * USER_ID_SPACE_START is built-in, the rest belongs to the user. The sets in m_projectItems mark
 * items that came with a project; they are found by lookups but left out when the user files are
 * written, until persistProjectItems removes the mark. Call init before using lookups, and
 * clearProjectData before another project's items should replace the current ones.
 */
#include "RZ_Database.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "ZUL_Exception.h"
#include "ZUL_FileSetReplacement.h"

#include "Ornex_Directories.h"
#include "Ornex_LanguageHandler.h"

#include "RZ_Constants.h"
#include "RZ_Room.h"
#include "RZ_XMLUtils.h"

namespace RZ {

namespace {

// Written as the root element by itemsFileText and required by readItemsFile, so a changed name
// makes existing database files unreadable.
const char* const DB_ROOT = "WendoraDatabase";
const char* const MATERIALS_FILE = "materials.xml";
const char* const CONSTRUCTIONS_FILE = "constructions.xml";
const char* const WINDOWS_FILE = "windows.xml";
const char* const SHADINGS_FILE = "shadings.xml";

/*! Element names of the four item kinds (as written by the items' writeXML). */
template <class T> const char* itemElement();
// The primary template has no body, so a kind without a specialisation here fails at build time.
// The text must match what the item's writeXML emits: readItems skips elements of another name, so
// a mismatch would lose items without an error.
template <> const char* itemElement<Material>() { return "Material"; }
template <> const char* itemElement<ConstructionType>() { return "ConstructionType"; }
template <> const char* itemElement<WindowType>() { return "WindowType"; }
template <> const char* itemElement<ShadingType>() { return "ShadingType"; }


/*! Reads the items of one element (the file root or the embedded database) into items. */
template <class T>
void readItems(QXmlStreamReader& reader, std::map<unsigned int, T>& items, bool builtIn, const char* const funcID) {
	// The reader must stand on the parent's start element. Its direct children are visited until
	// the parent closes, so the caller can go on with the next sibling.
	while (reader.readNextStartElement()) {
		if (reader.name() != QLatin1String(itemElement<T>())) {
			XML::skipUnknownElement(reader);
			continue;
		}
		// Taken before readXML moves the reader on, so the message points at the start of the
		// duplicate item and not at its end.
		const qint64 line = reader.lineNumber();
		T item;
		item.readXML(reader);
		// Without this check the later item would silently replace the earlier one. The map may
		// already hold items from an earlier call, and those count as duplicates too.
		if (items.find(item.m_id) != items.end())
			throw ZUL::Exception(QStringLiteral("Duplicate id %1 (element '%2' at line %3).")
								 .arg(item.m_id).arg(QLatin1String(itemElement<T>())).arg(line).toStdString(), funcID);
		// The flag comes from the source being read and not from the XML, so a file can't declare
		// its own items built-in.
		item.m_builtIn = builtIn;
		items[item.m_id] = item;
	}
	// readNextStartElement returns false both at the closing tag and on a parse error, so the
	// reader's state has to be checked once the loop ends.
	XML::checkReader(reader, funcID);
}


/*! Reads one database file; a missing file gives no items (or throws when required). */
template <class T>
void readItemsFile(const QString& fname, std::map<unsigned int, T>& items, bool builtIn, bool required) {
	const char* const FUNC_ID = "[Database::readDatabaseFile]";
	QFile f(fname);
	if (!f.exists()) {
		if (required)
			throw ZUL::Exception(QStringLiteral("Database file '%1' does not exist.").arg(fname).toStdString(), FUNC_ID);
		return;
	}
	if (!f.open(QIODevice::ReadOnly))
		throw ZUL::Exception(QStringLiteral("Cannot open database file '%1'.").arg(fname).toStdString(), FUNC_ID);
	QXmlStreamReader reader(&f);
	try {
		if (!reader.readNextStartElement() || reader.name() != QLatin1String(DB_ROOT)) {
			// Looks at the reader first, so malformed XML is reported as such and the message
			// about the missing root is left for well-formed files with another root.
			XML::checkReader(reader, FUNC_ID);
			throw ZUL::Exception(QStringLiteral("Missing root element '%1'.").arg(QLatin1String(DB_ROOT)).toStdString(), FUNC_ID);
		}
		readItems(reader, items, builtIn, FUNC_ID);
		// content after the root element closes is an error as well
		while (!reader.atEnd())
			reader.readNext();
		XML::checkReader(reader, FUNC_ID);
	}
	catch (ZUL::Exception& ex) {
		// Wraps the inner exception to add the file name, which the item readers don't know.
		throw ZUL::Exception(ex, QStringLiteral("Error reading database file '%1'.").arg(fname).toStdString(), FUNC_ID);
	}
}


/*! The file text of the user items (id >= 10000, not project items) of one kind; false when the writer failed. */
template <class T>
bool itemsFileText(QByteArray& text, const std::map<unsigned int, T>& items, const std::set<unsigned int>& projectItems) {
	// The XML is built in memory, so writeDatabase can finish and check all four texts before it
	// touches a file. A kind without user items still gives a document with an empty root, which
	// replaces the old file, so deleted items disappear from disk.
	QBuffer buffer(&text);
	buffer.open(QIODevice::WriteOnly);
	QXmlStreamWriter writer(&buffer);
	writer.setAutoFormatting(true);
	// A negative indent makes Qt indent with tabs, here one per level.
	writer.setAutoFormattingIndent(-1);
	writer.writeStartDocument();
	writer.writeStartElement(QLatin1String(DB_ROOT));
	writer.writeAttribute(QStringLiteral("version"), QStringLiteral("%1.%2").arg(PROJECT_FILE_VERSION_MAJOR).arg(PROJECT_FILE_VERSION_MINOR));
	for (const auto& it : items) {
		// Three separate reasons to leave an item out: an id in the built-in range, the built-in
		// flag, or the mark as a project item that has not been taken over.
		if (it.first < USER_ID_SPACE_START || it.second.m_builtIn || projectItems.count(it.first) > 0)
			continue;
		it.second.writeXML(writer);
	}
	writer.writeEndElement();
	writer.writeEndDocument();
	return !writer.hasError();
}


/*! Next free id at or above the user id space: the one after the largest id, or, when a file
	brought the largest possible id, the first gap above the user id space start.
*/
template <class T>
unsigned int nextFreeId(const std::map<unsigned int, T>& items) {
	// With a largest id of 320 the result is 10000, with 10007 it is 10008. Gaps below the largest
	// id are normally left alone, but deleting the item with the largest id makes that id
	// available again.
	unsigned int id = USER_ID_SPACE_START;
	if (items.empty() || items.rbegin()->first < id)
		return id;
	// Adding 1 to the largest unsigned value would wrap to 0, the id that stands for "no item" in
	// rooms and for "choose one" in addItem.
	if (items.rbegin()->first < std::numeric_limits<unsigned int>::max())
		return items.rbegin()->first + 1;
	// Id and iterator advance in step from 10000 and stop at the first mismatch: with 10000, 10001
	// and 10003 taken, the result is 10002.
	for (auto it = items.lower_bound(id); it != items.end() && it->first == id; ++it)
		++id;
	return id;
}


// Stores a copy under the given id, or under a new one when id is 0, replacing an item already
// there. The project item sets are not touched: a new id therefore counts as a user item, while a
// replaced project item stays a project item.
template <class T>
unsigned int addItem(std::map<unsigned int, T>& items, const T& item, unsigned int id) {
	if (id == 0)
		id = nextFreeId(items);
	T copy(item);
	copy.m_id = id;
	// A copy of a built-in item stored at 10000 or above loses the flag; otherwise itemsFileText
	// would leave it out of the user files.
	copy.m_builtIn = id < USER_ID_SPACE_START && item.m_builtIn;
	items[id] = copy;
	return id;
}


/*! Compares two items without their id and built-in flag. */
template <class T>
bool sameContent(const T& a, const T& b) {
	// Giving the copy the id and flag of the other item makes operator== decide on the remaining
	// content alone.
	T c(b);
	c.m_id = a.m_id;
	c.m_builtIn = a.m_builtIn;
	return a == c;
}


/*! Merges embedded items into the database: known identical items are kept, built-in ids keep the
	database's version, new items become project items under their id, and an item whose user id is
	taken by a different item maps to an identical user item when there is one, else becomes a
	project item under a new id (both recorded in idMap).
*/
template <class T>
void mergeItems(std::map<unsigned int, T>& dbItems, std::set<unsigned int>& projectIds,
				const std::map<unsigned int, T>& embedded, std::map<unsigned int, unsigned int>& idMap)
{
	// The embedded items are visited in ascending id order, and dbItems grows meanwhile, so later
	// items are also compared with those merged before them.
	for (const auto& it : embedded) {
		auto existing = dbItems.find(it.first);
		// The id is free, so the item keeps it and needs no idMap entry. Callers must read a
		// missing entry as "id unchanged".
		if (existing == dbItems.end()) {
			T item(it.second);
			item.m_builtIn = false;
			dbItems[it.first] = item;
			projectIds.insert(it.first);
			continue;
		}
		// Below 10000 the database's item wins even when the content differs; from 10000 on only
		// identical content lets the embedded item be dropped. References stay valid either way
		// because the id is the same.
		if (it.first < USER_ID_SPACE_START || sameContent(existing->second, it.second))
			continue;
		// an identical item under another id (read before, or stored since) is reused
		bool found = false;
		// Without this search, merging the same project again would add another copy of each
		// renumbered item. Built-in items are not candidates, and the lowest matching id is taken.
		for (const auto& other : dbItems) {
			if (other.first >= USER_ID_SPACE_START && sameContent(other.second, it.second)) {
				idMap[it.first] = other.first;
				found = true;
				break;
			}
		}
		if (found)
			continue;
		// Example: 10003 is taken by a different item and the largest id is 10007, so the embedded
		// item becomes 10008 and idMap gets 10003 -> 10008. If the project also holds its own,
		// different 10008, that one finds the id taken in a later pass and moves on to 10009.
		const unsigned int newId = nextFreeId(dbItems);
		T item(it.second);
		item.m_id = newId;
		item.m_builtIn = false;
		dbItems[newId] = item;
		projectIds.insert(newId);
		idMap[it.first] = newId;
	}
}

} // namespace


// No file is read here; the maps stay empty until init. This lets init create further Database
// objects as scratch space for loading.
Database::Database() :
	m_modified(false)
{
}


// Only stores the paths. Items already loaded stay as they are until the next init, while
// writeDatabase uses the new user directory at once.
void Database::setDirectories(const QString& builtInDir, const QString& userDir) {
	m_builtInDir = builtInDir;
	m_userDir = userDir;
}


QString Database::builtInDir() const {
	return m_builtInDir.isEmpty() ? Ornex::Directories::databasesDir() : m_builtInDir;
}


QString Database::userDir() const {
	return m_userDir.isEmpty() ? Ornex::Directories::userDataDir() + QStringLiteral("/DB") : m_userDir;
}


// Adds to the maps without clearing them, so it is meant for a fresh object: reading the same
// directory twice would fail on duplicate ids. The required flag applies to each file separately,
// so a user directory may hold just some of the four.
void Database::readDirectory(const QString& dir, bool builtIn, bool required) {
	QDir d(dir);
	readItemsFile(d.absoluteFilePath(QLatin1String(MATERIALS_FILE)), m_materials, builtIn, required);
	readItemsFile(d.absoluteFilePath(QLatin1String(CONSTRUCTIONS_FILE)), m_constructionTypes, builtIn, required);
	readItemsFile(d.absoluteFilePath(QLatin1String(WINDOWS_FILE)), m_windowTypes, builtIn, required);
	readItemsFile(d.absoluteFilePath(QLatin1String(SHADINGS_FILE)), m_shadingTypes, builtIn, required);
}


/*! Moves the user items (id >= 10000) of 'from' into 'to'; built-in ids in a user file are refused. */
template <class T>
static void takeUserItems(std::map<unsigned int, T>& to, std::map<unsigned int, T>& from, const QString& dir) {
	for (auto& it : from) {
		// The map is in ascending order, so an id below 10000 is met first and the throw comes
		// before anything has been copied.
		if (it.first < USER_ID_SPACE_START)
			throw ZUL::Exception(QStringLiteral("User database in '%1' holds id %2 of the built-in id range.")
								 .arg(dir).arg(it.first).toStdString(), "[Database::init]");
		to[it.first] = it.second;
	}
}


void Database::init() {
	const char* const FUNC_ID = "[Database::init]";
	// item names follow the program's stored language, as the language handler keeps it ("en" in
	// programs that never set it up)
	AbstractDatabaseItem::setLanguage(Ornex::LanguageHandler::langId());

	// Two scratch databases keep the sources apart, so the same id in both is not taken for a
	// duplicate and takeUserItems can check the user ids by themselves. The paths come from this
	// object, since the scratch ones have none set.
	Database builtIn;
	Database user;
	try {
		builtIn.readDirectory(builtInDir(), true, true);
	}
	catch (ZUL::Exception& ex) {
		throw ZUL::Exception(ex, "Error reading the built-in database.", FUNC_ID);
	}
	try {
		user.readDirectory(userDir(), false, false);
	}
	catch (ZUL::Exception& ex) {
		throw ZUL::Exception(ex, "Error reading the user database.", FUNC_ID);
	}
	takeUserItems(builtIn.m_materials, user.m_materials, userDir());
	takeUserItems(builtIn.m_constructionTypes, user.m_constructionTypes, userDir());
	takeUserItems(builtIn.m_windowTypes, user.m_windowTypes, userDir());
	takeUserItems(builtIn.m_shadingTypes, user.m_shadingTypes, userDir());

	// only now replace the contents, so a failed init keeps the old database
	m_materials.swap(builtIn.m_materials);
	// Swapping exchanges the contents without copying items. The old items die with the scratch
	// object at the end of init, so pointers obtained earlier from the lookup methods must not be
	// used afterwards.
	m_constructionTypes.swap(builtIn.m_constructionTypes);
	m_windowTypes.swap(builtIn.m_windowTypes);
	m_shadingTypes.swap(builtIn.m_shadingTypes);
	// The old marks belong to items that are gone; a leftover id could match a newly loaded user
	// item and keep it from being written.
	for (auto& s : m_projectItems)
		s.clear();
	collectUserKeys();
	m_modified = false;
}


// Rebuilds the three key sets from the items now in the maps. The add functions only insert keys,
// so this is the step that drops those without an item.
void Database::collectUserKeys() {
	m_constructionUserkeys1.clear();
	m_constructionUserkeys2.clear();
	m_windowUserkeys.clear();
	for (const auto& it : m_constructionTypes) {
		addConstructionUserkey1(it.second.m_userKey1);
		addConstructionUserkey2(it.second.m_userKey2);
	}
	for (const auto& it : m_windowTypes)
		addWindowUserkey(it.second.m_userKey);
}


// The sets are the only record of which items came from a project, so they are cleared after the
// maps. Items taken over by persistProjectItems are no longer in the sets and survive.
void Database::clearProjectData() {
	for (unsigned int id : m_projectItems[ProjectDatabaseItemInfo::PDI_Material])
		m_materials.erase(id);
	for (unsigned int id : m_projectItems[ProjectDatabaseItemInfo::PDI_ConstructionType])
		m_constructionTypes.erase(id);
	for (unsigned int id : m_projectItems[ProjectDatabaseItemInfo::PDI_WindowType])
		m_windowTypes.erase(id);
	for (unsigned int id : m_projectItems[ProjectDatabaseItemInfo::PDI_ShadingType])
		m_shadingTypes.erase(id);
	for (auto& s : m_projectItems)
		s.clear();
}


bool Database::isProjectItem(int itemType, unsigned int id) const {
	// The type is used as an array index, and persistProjectItems passes it on unchecked from its
	// caller's list.
	if (itemType < 0 || itemType > 3)
		return false;
	return m_projectItems[itemType].count(id) > 0;
}


QList<ProjectDatabaseItemInfo> Database::usedProjectItems(const Room& room) const {
	// Ids are gathered in sets first, so a type used by several constructions of the room is
	// reported once, and in ascending order within its kind.
	std::set<unsigned int> used[4];
	for (const RoomConstruction& c : room.m_constructions) {
		if (c.m_constructionTypeId != 0) {
			used[ProjectDatabaseItemInfo::PDI_ConstructionType].insert(c.m_constructionTypeId);
			const ConstructionType* ct = constructionById(c.m_constructionTypeId);
			if (ct != nullptr)
				for (int matId : ct->m_materialIds)
					if (matId > 0)
						used[ProjectDatabaseItemInfo::PDI_Material].insert(static_cast<unsigned int>(matId));
		}
		if (c.m_windowTypeId != 0)
			used[ProjectDatabaseItemInfo::PDI_WindowType].insert(c.m_windowTypeId);
		if (c.m_shadingTypeId != 0)
			used[ProjectDatabaseItemInfo::PDI_ShadingType].insert(c.m_shadingTypeId);
	}
	QList<ProjectDatabaseItemInfo> infos;
	for (int type = 0; type < 4; ++type) {
		for (unsigned int id : used[type]) {
			// Drops built-in, user and unknown ids. The lookups below dereference without a null
			// check, relying on the rule that an id in m_projectItems has its item in the map.
			if (m_projectItems[type].count(id) == 0)
				continue;
			QString name;
			switch (type) {
				case ProjectDatabaseItemInfo::PDI_Material:			name = materialById(id)->name(); break;
				case ProjectDatabaseItemInfo::PDI_ConstructionType:	name = constructionById(id)->name(); break;
				case ProjectDatabaseItemInfo::PDI_WindowType:		name = windowById(id)->name(); break;
				default:											name = shadingTypeById(id)->name(); break;
			}
			infos.append(ProjectDatabaseItemInfo(type, name, id));
		}
	}
	return infos;
}


bool Database::persistProjectItems(const QList<ProjectDatabaseItemInfo>& items) {
	bool allFound = true;
	for (const ProjectDatabaseItemInfo& info : items) {
		// An entry counts only while its id is still marked, so listing the same item twice gives
		// false, although the first entry was taken over.
		if (!isProjectItem(info.m_type, info.m_id)) {
			allFound = false;
			continue;
		}
		// Removing the mark is the whole takeover: the item already sits in the map under its
		// final id, and itemsFileText no longer skips it. Nothing reaches the disk before
		// writeDatabase.
		m_projectItems[info.m_type].erase(info.m_id);
		// a stored construction type needs its materials in the user database as well
		if (info.m_type == ProjectDatabaseItemInfo::PDI_ConstructionType) {
			// Erasing an id that is not in the set does nothing, so materials that are already
			// built-in or user items need no special case.
			for (int matId : m_constructionTypes[info.m_id].m_materialIds)
				if (matId > 0)
					m_projectItems[ProjectDatabaseItemInfo::PDI_Material].erase(static_cast<unsigned int>(matId));
		}
		m_modified = true;
	}
	collectUserKeys();
	return allFound;
}


// Leaves m_modified as it is, so the caller resets it with setModified after a successful write.
bool Database::writeDatabase() {
	const QString dir = userDir();
	// mkpath also succeeds when the directory already exists; a new user's directory is created
	// here.
	if (!QDir().mkpath(dir))
		return false;
	QDir d(dir);
	QByteArray texts[4];
	if (!itemsFileText(texts[0], m_materials, m_projectItems[ProjectDatabaseItemInfo::PDI_Material])
		|| !itemsFileText(texts[1], m_constructionTypes, m_projectItems[ProjectDatabaseItemInfo::PDI_ConstructionType])
		|| !itemsFileText(texts[2], m_windowTypes, m_projectItems[ProjectDatabaseItemInfo::PDI_WindowType])
		|| !itemsFileText(texts[3], m_shadingTypes, m_projectItems[ProjectDatabaseItemInfo::PDI_ShadingType]))
		return false;
	// the four files refer to each other (constructions to materials): they replace the old ones as a set, every
	// write checked up to the disk, or the old ones stay
	const char* const FILES[4] = { MATERIALS_FILE, CONSTRUCTIONS_FILE, WINDOWS_FILE, SHADINGS_FILE };
	try {
		ZUL::FileSetReplacement files;
		for (int i = 0; i < 4; ++i)
			files.add(d.absoluteFilePath(QLatin1String(FILES[i])).toStdString(), texts[i].toStdString());
		files.commit();
	}
	catch (ZUL::Exception& ex) {
		// The details go to the error report here, because the caller only gets false.
		ex.reportErrors();
		return false;
	}
	return true;
}


// Uses find because operator[] would insert a default item for an unknown id. The pointer leads
// into the map and stays valid until that item is erased or init replaces the contents. Changing
// m_id through it would not move the item to another key.
template <class T>
static T* findItem(std::map<unsigned int, T>& items, unsigned int id) {
	auto it = items.find(id);
	return it == items.end() ? nullptr : &it->second;
}

template <class T>
static const T* findItem(const std::map<unsigned int, T>& items, unsigned int id) {
	auto it = items.find(id);
	return it == items.end() ? nullptr : &it->second;
}


ConstructionType* Database::constructionById(unsigned int id) { return findItem(m_constructionTypes, id); }
const ConstructionType* Database::constructionById(unsigned int id) const { return findItem(m_constructionTypes, id); }
const Material* Database::materialById(unsigned int id) const { return findItem(m_materials, id); }
Material* Database::materialById(unsigned int id) { return findItem(m_materials, id); }
const WindowType* Database::windowById(unsigned int id) const { return findItem(m_windowTypes, id); }
WindowType* Database::windowById(unsigned int id) { return findItem(m_windowTypes, id); }
const ShadingType* Database::shadingTypeById(unsigned int id) const { return findItem(m_shadingTypes, id); }
ShadingType* Database::shadingTypeById(unsigned int id) { return findItem(m_shadingTypes, id); }


unsigned int Database::addConstructionType(const ConstructionType& item, unsigned int id) {
	id = addItem(m_constructionTypes, item, id);
	addConstructionUserkey1(item.m_userKey1);
	addConstructionUserkey2(item.m_userKey2);
	return id;
}

void Database::deleteConstructionType(unsigned int id) {
	m_constructionTypes.erase(id);
	// The mark must go along with the item. If 10008 is the largest id and is deleted, the next
	// new item gets 10008 again, and a leftover mark would keep it out of the user files.
	m_projectItems[ProjectDatabaseItemInfo::PDI_ConstructionType].erase(id);
}

unsigned int Database::addMaterial(const Material& m, unsigned int id) { return addItem(m_materials, m, id); }

// Construction types with this material are neither changed nor checked;
// constructionTypesUsingMaterial tells beforehand which ones refer to it.
void Database::deleteMaterial(unsigned int id) {
	m_materials.erase(id);
	m_projectItems[ProjectDatabaseItemInfo::PDI_Material].erase(id);
}

std::vector<unsigned int> Database::constructionTypesUsingMaterial(unsigned int id) const {
	std::vector<unsigned int> ids;
	for (const auto& it : m_constructionTypes) {
		const std::vector<int>& layers = it.second.m_materialIds;
		// Layers hold signed ids, hence the cast. A construction with the material in several
		// layers is still listed once.
		if (std::find(layers.begin(), layers.end(), static_cast<int>(id)) != layers.end())
			ids.push_back(it.first);
	}
	return ids;
}

unsigned int Database::addWindowType(const WindowType& w, unsigned int id) {
	id = addItem(m_windowTypes, w, id);
	addWindowUserkey(w.m_userKey);
	return id;
}

void Database::deleteWindowType(unsigned int id) {
	m_windowTypes.erase(id);
	m_projectItems[ProjectDatabaseItemInfo::PDI_WindowType].erase(id);
}

unsigned int Database::addShadingType(const ShadingType& s, unsigned int id) { return addItem(m_shadingTypes, s, id); }

void Database::deleteShadingType(unsigned int id) {
	m_shadingTypes.erase(id);
	m_projectItems[ProjectDatabaseItemInfo::PDI_ShadingType].erase(id);
}


// An empty key means that the item has none, so it is kept out of the set.
void Database::addConstructionUserkey1(const QString& key) {
	if (!key.isEmpty())
		m_constructionUserkeys1.insert(key);
}

void Database::addConstructionUserkey2(const QString& key) {
	if (!key.isEmpty())
		m_constructionUserkeys2.insert(key);
}

void Database::addWindowUserkey(const QString& key) {
	if (!key.isEmpty())
		m_windowUserkeys.insert(key);
}


QString Database::noWindowText() const {
	// Context and source text together form the key in the translation files, so changing either
	// one loses the existing translations.
	return QCoreApplication::translate("Database", "No window");
}

QString Database::noShadingText() const {
	return QCoreApplication::translate("Database", "No shading");
}

QString Database::invalidConstructionText() const {
	return QCoreApplication::translate("Database", "<select construction>");
}


void Database::writeProjectItems(QXmlStreamWriter& writer, const Room& room) const {
	// every item the room uses is embedded, so the project also opens where the database differs
	std::set<unsigned int> cons, mats, wins, shads;
	for (const RoomConstruction& c : room.m_constructions) {
		// Id 0 and an id the database doesn't know both end as null and are skipped, so the loops
		// below can dereference their lookups.
		const ConstructionType* ct = c.m_constructionTypeId != 0 ? constructionById(c.m_constructionTypeId) : nullptr;
		if (ct != nullptr) {
			cons.insert(ct->m_id);
			for (int matId : ct->m_materialIds)
				if (matId > 0 && materialById(static_cast<unsigned int>(matId)) != nullptr)
					mats.insert(static_cast<unsigned int>(matId));
		}
		if (c.m_windowTypeId != 0 && windowById(c.m_windowTypeId) != nullptr)
			wins.insert(c.m_windowTypeId);
		if (c.m_shadingTypeId != 0 && shadingTypeById(c.m_shadingTypeId) != nullptr)
			shads.insert(c.m_shadingTypeId);
	}
	// The material set needs no test of its own, because it is filled only together with a
	// construction type.
	if (cons.empty() && wins.empty() && shads.empty())
		return;
	writer.writeStartElement(QStringLiteral("EmbeddedDatabase"));
	writer.writeStartElement(QStringLiteral("Materials"));
	for (unsigned int id : mats)
		materialById(id)->writeXML(writer);
	writer.writeEndElement();
	writer.writeStartElement(QStringLiteral("ConstructionTypes"));
	for (unsigned int id : cons)
		constructionById(id)->writeXML(writer);
	writer.writeEndElement();
	writer.writeStartElement(QStringLiteral("WindowTypes"));
	for (unsigned int id : wins)
		windowById(id)->writeXML(writer);
	writer.writeEndElement();
	writer.writeStartElement(QStringLiteral("ShadingTypes"));
	for (unsigned int id : shads)
		shadingTypeById(id)->writeXML(writer);
	writer.writeEndElement();
	writer.writeEndElement();
}


// Expects the reader on the start element of the embedded database. Sections are recognised by
// name, so their order doesn't matter, and an id repeated within one kind throws even across two
// sections of the same name.
void Database::readProjectItems(QXmlStreamReader& reader, ProjectItems& items) {
	const char* const FUNC_ID = "[Database::readProjectItems]";
	// Collected in a local object, so a throw leaves the caller's items as they were; on success
	// they are replaced, not added to.
	ProjectItems read;
	while (reader.readNextStartElement()) {
		const QString n = reader.name().toString();
		if (n == QLatin1String("Materials"))				readItems(reader, read.m_materials, false, FUNC_ID);
		else if (n == QLatin1String("ConstructionTypes"))	readItems(reader, read.m_constructionTypes, false, FUNC_ID);
		else if (n == QLatin1String("WindowTypes"))			readItems(reader, read.m_windowTypes, false, FUNC_ID);
		else if (n == QLatin1String("ShadingTypes"))		readItems(reader, read.m_shadingTypes, false, FUNC_ID);
		else XML::skipUnknownElement(reader);
	}
	XML::checkReader(reader, FUNC_ID);
	items = read;
}


// The id maps are only added to, never cleared here, so pass empty ones for each project. They
// list changed ids only; the caller renumbers the room's references with them and keeps an id that
// has no entry.
void Database::mergeProjectItems(const ProjectItems& items, std::map<unsigned int, unsigned int>& constructionIdMap,
								 std::map<unsigned int, unsigned int>& windowIdMap,
								 std::map<unsigned int, unsigned int>& shadingIdMap)
{
	// materials first: construction types refer to them
	std::map<unsigned int, unsigned int> materialIdMap;
	mergeItems(m_materials, m_projectItems[ProjectDatabaseItemInfo::PDI_Material], items.m_materials, materialIdMap);
	std::map<unsigned int, ConstructionType> cons = items.m_constructionTypes;
	for (auto& it : cons)
		for (int& matId : it.second.m_materialIds) {
			// With 10003 -> 10008 in the map, the layers {20, 10003} become {20, 10008}. Each
			// layer is looked up once, so a further entry 10008 -> 10009 doesn't move it again.
			// Zero and negative values stay as they are.
			auto mapped = materialIdMap.find(static_cast<unsigned int>(matId));
			if (matId > 0 && mapped != materialIdMap.end())
				matId = static_cast<int>(mapped->second);
		}
	// Must follow the renumbering: the comparison in mergeItems covers the layers, so a
	// construction is recognised as identical only when its material ids are those of the
	// database.
	mergeItems(m_constructionTypes, m_projectItems[ProjectDatabaseItemInfo::PDI_ConstructionType], cons, constructionIdMap);
	mergeItems(m_windowTypes, m_projectItems[ProjectDatabaseItemInfo::PDI_WindowType], items.m_windowTypes, windowIdMap);
	mergeItems(m_shadingTypes, m_projectItems[ProjectDatabaseItemInfo::PDI_ShadingType], items.m_shadingTypes, shadingIdMap);
	collectUserKeys();
}

} // namespace RZ
