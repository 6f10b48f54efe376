/*
 * Finds out what refers to a database item and asks before the item is removed. The two search
 * functions build readable lists of users, in the form confirm() takes; nothing is removed here.
 */
#include "DatabaseItemRemoval.h"

#include "Ornex_MessageDialog.h"

#include "RZ_Database.h"
#include "RZ_Room.h"

namespace {

/*! Users named in the question; the rest are counted. */
const int MAX_NAMED_USERS = 10;

} // namespace


bool DatabaseItemRemoval::confirm(QWidget* parent, const QString& itemName, const QStringList& users) {
	// An unused item needs no question.
	if (users.isEmpty())
		return true;
	QStringList lines;
	for (int i = 0; i < users.size() && i < MAX_NAMED_USERS; ++i)
		lines << QStringLiteral("- ") + users[i];
	// With 12 users, ten are named and the last line reads "... and 2 more".
	if (users.size() > MAX_NAMED_USERS)
		lines << tr("... and %1 more").arg(users.size() - MAX_NAMED_USERS);
	// Both texts go into one arg() call, so a "%1" inside a name isn't replaced in turn.
	const QString text = tr("'%1' is used by:\n%2\n\nRemove it anyway? These will then refer to a missing item.")
		.arg(itemName, lines.join(QLatin1Char('\n')));
	return Ornex::MessageDialog::question(parent, tr("Remove database item"), text,
		QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}


// The member pointer selects which id field of a component is compared, so one loop serves several
// item kinds.
QStringList DatabaseItemRemoval::roomComponentsUsing(const RZ::Room* room, unsigned int RZ::RoomConstruction::* idMember,
	unsigned int id)
{
	QStringList users;
	if (room == nullptr)
		return users;
	// numbered as the component table's "Id" column shows them
	for (size_t row = 0; row < room->m_constructions.size(); ++row) {
		if (room->m_constructions[row].*idMember == id)
			users << tr("Component %1").arg(row);
	}
	return users;
}


QStringList DatabaseItemRemoval::constructionTypesUsingMaterial(const RZ::Database& db, unsigned int id) {
	QStringList users;
	for (unsigned int constructionId : db.constructionTypesUsingMaterial(id)) {
		const RZ::ConstructionType* ct = db.constructionById(constructionId);
		users << tr("Construction type %1 '%2'").arg(constructionId).arg(ct->name());
	}
	return users;
}
