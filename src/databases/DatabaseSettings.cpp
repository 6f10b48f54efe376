/*
 * Gives typed access to two database options in QSettings: each public method passes its key to
 * readSetting or writeSetting, which open the program's store for that one call, so no settings
 * object is kept between calls.
 */
#include "DatabaseSettings.h"

#include <QSettings>

#include "RZ_Constants.h"

namespace {

const char* const CONSTRUCTION_ROOM_SIDE_AT_TOP = "ConstructionRoomSideAtTop";
const char* const PROJECT_DATABASE_IMPORT_POLICY = "ProjectDatabaseImportPolicy";

QVariant readSetting(const char* key, const QVariant& defaultValue) {
	const QSettings settings(QString::fromLatin1(RZ::INSTITUTION), QString::fromLatin1(RZ::PROGRAM_VERSION_NAME));
	return settings.value(QLatin1String(key), defaultValue);
}

void writeSetting(const char* key, const QVariant& value) {
	QSettings settings(QString::fromLatin1(RZ::INSTITUTION), QString::fromLatin1(RZ::PROGRAM_VERSION_NAME));
	settings.setValue(QLatin1String(key), value);
}

} // namespace


bool DatabaseSettings::constructionRoomSideAtTop() {
	return readSetting(CONSTRUCTION_ROOM_SIDE_AT_TOP, false).toBool();
}


void DatabaseSettings::setConstructionRoomSideAtTop(bool roomSideAtTop) {
	writeSetting(CONSTRUCTION_ROOM_SIDE_AT_TOP, roomSideAtTop);
}


int DatabaseSettings::projectDatabaseImportPolicy() {
	// The default covers only a missing key; stored text that is no number converts to 0, which
	// equals IP_DoNothing.
	return readSetting(PROJECT_DATABASE_IMPORT_POLICY, int(IP_AskUser)).toInt();
}


void DatabaseSettings::setProjectDatabaseImportPolicy(int policy) {
	writeSetting(PROJECT_DATABASE_IMPORT_POLICY, policy);
}
