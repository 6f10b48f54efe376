/*	Directories of the engine layer's own resources.  */
#ifndef RZ_DirectoriesH
#define RZ_DirectoriesH

#include <QString>

namespace RZ {

/*! Static helpers that locate the engine's resource files. */
class Directories {
public:
	/*! Directory holding the translation file "Wendora_" + langId (".qm" added by Qt), found by
		the rule of Ornex::LanguageHandler::translationsDir (beside the program).
	*/
	static QString translationsDir(const QString& langId);
};

} // namespace RZ

#endif // RZ_DirectoriesH
