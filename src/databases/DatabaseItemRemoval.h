/*	The question before a database item that others use is removed.  */
#ifndef DatabaseItemRemovalH
#define DatabaseItemRemovalH

#include <QCoreApplication>
#include <QStringList>

class QWidget;

namespace RZ {
	class Database;
	class Room;
	class RoomConstruction;
}

/*! Removing an item that others refer to (a material in construction types, a construction,
	window or shading type in the project's components) leaves them with a missing item. The
	database pages ask first, naming the users; an item nobody uses goes without a question.
*/
class DatabaseItemRemoval {
	Q_DECLARE_TR_FUNCTIONS(DatabaseItemRemoval)
public:
	/*! True when the item may be removed: users is empty, or the user confirmed the question
		that names them (default answer No).
	*/
	static bool confirm(QWidget* parent, const QString& itemName, const QStringList& users);

	/*! The components of the room (null: none) whose item id (the member, e.g.
		&RZ::RoomConstruction::m_windowTypeId) is id, as texts for confirm().
	*/
	static QStringList roomComponentsUsing(const RZ::Room* room, unsigned int RZ::RoomConstruction::* idMember,
		unsigned int id);
	/*! The construction types with a layer of material id, as texts for confirm(). */
	static QStringList constructionTypesUsingMaterial(const RZ::Database& db, unsigned int id);
};

#endif // DatabaseItemRemovalH
