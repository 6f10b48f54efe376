/*	Shared helpers of the engine data tests: the built-in database and project texts in memory.  */
#ifndef RZ_TestHelpersH
#define RZ_TestHelpersH

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "RZ_Database.h"
#include "RZ_Room.h"

namespace RZTest {

/*! Directory of the built-in database in the source tree. */
inline QString builtInDatabaseDir() {
	return QStringLiteral(WENDORA_SOURCE_DIR "/data");
}

/*! The built-in database with the given (usually missing) user database directory. */
inline RZ::Database builtInDatabase(const QString& userDir = QStringLiteral("/nonexistent-user-db")) {
	RZ::Database db;
	db.setDirectories(builtInDatabaseDir(), userDir);
	db.init();
	return db;
}

/*! The project text that Room::writeXML produces. */
inline QByteArray writeRoom(const RZ::Room& room, const RZ::Database* db) {
	QByteArray data;
	QBuffer buf(&data);
	buf.open(QIODevice::WriteOnly);
	QXmlStreamWriter writer(&buf);
	room.writeXML(writer, db);
	return data;
}

/*! A room read from a project text. */
inline RZ::Room readRoom(const QByteArray& data, RZ::Database& db) {
	QXmlStreamReader reader(data);
	RZ::Room room;
	room.readXML(reader, db);
	return room;
}

} // namespace RZTest

#endif // RZ_TestHelpersH
