#include "RZ_Directories.h"

#include "Ornex_LanguageHandler.h"

namespace RZ {

QString Directories::translationsDir(const QString& langId) {
	// one lookup rule for the program and the engine: the language layer's
	return Ornex::LanguageHandler::translationsDir(QStringLiteral("Wendora"), langId);
}

} // namespace RZ
