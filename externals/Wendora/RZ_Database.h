/*	Component database: materials, construction types, window types and shading types.  */
#ifndef RZ_DatabaseH
#define RZ_DatabaseH

#include <map>
#include <set>
#include <vector>

#include <QList>
#include <QSet>
#include <QString>

#include "RZ_Material.h"
#include "RZ_ConstructionType.h"
#include "RZ_WindowType.h"
#include "RZ_ShadingType.h"
#include "RZ_ProjectDatabaseItemInfo.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RZ {

class Room;

/*! The component database. Items live in id-ordered maps; ids below USER_ID_SPACE_START (10000)
	are built-in (read from the data/ folder, read-only), ids from 10000 upward are user items
	(stored in the user data directory). Items read from a project file that the database does not
	hold yet are "project items": present in the maps, but not written by writeDatabase until
	persistProjectItems takes them over.

	Files: one XML file per kind in each database directory:
	"materials.xml", "constructions.xml", "windows.xml", "shadings.xml".
*/
class Database {
public:
	Database();
	Database(const Database&) = default;
	Database& operator=(const Database&) = default;

	/*! Directories used by init() and writeDatabase(). Empty texts select the defaults:
		built-in = Ornex::Directories::databasesDir(), user = Ornex::Directories::userDataDir() + "/DB".
	*/
	void setDirectories(const QString& builtInDir, const QString& userDir);
	QString builtInDir() const;
	QString userDir() const;

	/*! Loads the built-in and the user database (replacing all items) and takes the language of
		item names from Ornex::LanguageHandler::langId() (the stored language, "en" by default). A missing user database is no error (a new user starts
		without one); a missing or broken built-in database or a broken user file throws
		ZUL::Exception naming file and line. On a throw the database is unchanged.
	*/
	void init();

	/*! Removes all project (embedded) items. */
	void clearProjectData();
	/*! Project items the room uses: its construction, window and shading types and the materials
		of those construction types, each once, in the order materials, constructions, windows, shadings.
	*/
	QList<ProjectDatabaseItemInfo> usedProjectItems(const RZ::Room& room) const;
	/*! Makes the given project items regular user items (written by writeDatabase) and marks the
		database modified. A construction type takes its project materials along, so the user database
		never holds a construction without its materials. Returns false when one of the items is not a
		project item of this database.
	*/
	bool persistProjectItems(const QList<ProjectDatabaseItemInfo>& items);
	/*! True when the item of that kind and id is a project item. */
	bool isProjectItem(int itemType, unsigned int id) const;

	/*! Writes the user items (not the built-in or project items) into the user directory,
		each file through a temporary file that replaces the old one only after a complete write.
		Returns false (and keeps the old files) on failure.
	*/
	bool writeDatabase();

	/*! Modified flag: set by persistProjectItems and by the editors (setModified(true)); the
		add/delete functions leave it to their callers.
	*/
	bool isModified() const { return m_modified; }
	void setModified(bool m) { m_modified = m; }

	const std::map<unsigned int, Material>& materials() const { return m_materials; }

	ConstructionType* constructionById(unsigned int id);
	const ConstructionType* constructionById(unsigned int id) const;
	const Material* materialById(unsigned int id) const;
	Material* materialById(unsigned int id);
	const WindowType* windowById(unsigned int id) const;
	WindowType* windowById(unsigned int id);
	const ShadingType* shadingTypeById(unsigned int id) const;
	ShadingType* shadingTypeById(unsigned int id);

	/*! Stores a copy under id (0 = the next free user id, from 10000 upward) and returns the id
		used; a given id that is taken is replaced. The copy's m_id is set to the id.
	*/
	unsigned int addConstructionType(const ConstructionType& item, unsigned int id);
	void deleteConstructionType(unsigned int id);
	unsigned int addMaterial(const Material& m, unsigned int id);
	void deleteMaterial(unsigned int id);
	unsigned int addWindowType(const WindowType& w, unsigned int id);
	void deleteWindowType(unsigned int id);
	unsigned int addShadingType(const ShadingType& s, unsigned int id);
	void deleteShadingType(unsigned int id);

	/*! Ids of the construction types (ascending) that have a layer of material id. */
	std::vector<unsigned int> constructionTypesUsingMaterial(unsigned int id) const;

	void addConstructionUserkey1(const QString& key);
	void addConstructionUserkey2(const QString& key);
	void addWindowUserkey(const QString& key);

	/*! Display text of window type id 0. */
	QString noWindowText() const;
	/*! Display text of shading type id 0. */
	QString noShadingText() const;
	/*! Display text of a component without construction. */
	QString invalidConstructionText() const;

	/*! Writes the user items used by the room (with the materials of their construction types)
		as element "EmbeddedDatabase". Nothing is written when the room uses no user item.
	*/
	void writeProjectItems(QXmlStreamWriter& writer, const RZ::Room& room) const;
	/*! Items of an "EmbeddedDatabase" element of a project file. */
	struct ProjectItems {
		std::map<unsigned int, Material>			m_materials;
		std::map<unsigned int, ConstructionType>	m_constructionTypes;
		std::map<unsigned int, WindowType>			m_windowTypes;
		std::map<unsigned int, ShadingType>			m_shadingTypes;
	};
	/*! Reads an "EmbeddedDatabase" element; throws ZUL::Exception naming element and line. */
	static void readProjectItems(QXmlStreamReader& reader, ProjectItems& items);
	/*! Merges embedded items: items unknown to the database become project items under their ids;
		an item whose user id is taken by a different item becomes a project item under a new id
		(the id maps tell the caller how to renumber its references); built-in ids keep the
		database's item.
	*/
	void mergeProjectItems(const ProjectItems& items, std::map<unsigned int, unsigned int>& constructionIdMap,
						   std::map<unsigned int, unsigned int>& windowIdMap,
						   std::map<unsigned int, unsigned int>& shadingIdMap);

	std::map<unsigned int, ConstructionType>	m_constructionTypes;
	std::map<unsigned int, WindowType>			m_windowTypes;
	std::map<unsigned int, ShadingType>			m_shadingTypes;

	QSet<QString>	m_constructionUserkeys1;
	QSet<QString>	m_constructionUserkeys2;
	QSet<QString>	m_windowUserkeys;

private:
	/*! Reads the four files of one directory into the maps (built-in flag set as given). */
	void readDirectory(const QString& dir, bool builtIn, bool required);
	void collectUserKeys();

	std::map<unsigned int, Material>			m_materials;
	/*! Ids of project items per ProjectDatabaseItemInfo::ItemType. */
	std::set<unsigned int>						m_projectItems[4];
	bool										m_modified;
	QString										m_builtInDir;
	QString										m_userDir;
};

} // namespace RZ

#endif // RZ_DatabaseH
