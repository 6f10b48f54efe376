#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "ZUL_Exception.h"

#include "RZ_Database.h"
#include "RZ_Room.h"

namespace {

const QString BUILTIN_DB_DIR = QStringLiteral(WENDORA_SOURCE_DIR "/data");

/*! Built-in database without user part. */
RZ::Database builtInDatabase(const QString& userDir = QStringLiteral("/nonexistent-user-db")) {
	RZ::Database db;
	db.setDirectories(BUILTIN_DB_DIR, userDir);
	db.init();
	return db;
}

QByteArray writeRoom(const RZ::Room& room, const RZ::Database* db) {
	QByteArray data;
	QBuffer buf(&data);
	buf.open(QIODevice::WriteOnly);
	QXmlStreamWriter writer(&buf);
	room.writeXML(writer, db);
	return data;
}

RZ::Room readRoom(const QByteArray& data, RZ::Database& db) {
	QXmlStreamReader reader(data);
	RZ::Room room;
	room.readXML(reader, db);
	return room;
}

} // namespace


TEST(RoomXMLTest, ExampleRoomRoundTrip) {
	RZ::Database db = builtInDatabase();
	RZ::Room room;
	room.setTestData();
	const QByteArray first = writeRoom(room, &db);
	RZ::Room read = readRoom(first, db);
	EXPECT_TRUE(read == room);
	// written again, the file is byte for byte the same
	EXPECT_EQ(writeRoom(read, &db), first);
	// all embedded items are known built-in items: none becomes a project item
	EXPECT_TRUE(db.usedProjectItems(read).isEmpty());
}
