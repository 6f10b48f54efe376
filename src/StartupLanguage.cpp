#include "StartupLanguage.h"

QString startupLanguage(const QString& storedId, bool given, const QString& givenId, bool& announce) {
	announce = given && givenId != storedId;
	// a given language that is the stored one is installed too: the program then speaks it
	return given ? givenId : storedId;
}
