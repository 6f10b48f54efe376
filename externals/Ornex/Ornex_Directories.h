/*	Directories of the application: user data, installed databases, log and update files.  */
#ifndef Ornex_DirectoriesH
#define Ornex_DirectoriesH

#include <QString>

namespace Ornex {

/*! Static directory helper. Every directory derives from appname and devdir, which main() sets
	first ("Wendora", "WendoraApp"). Needs no widgets; some functions need a QCoreApplication.
*/
class Directories {
public:
	/*! Application name (log file name). */
	static QString appname;
	/*! Developer directory name (last level of the user data directory). */
	static QString devdir;

	/*! User data directory: $XDG_DATA_HOME (default ~/.local/share) + "/" + devdir.
		Not created here (main creates it).
	*/
	static QString userDataDir();
	/*! Installed standard databases: the "data" folder beside the program (the working
		directory without a QCoreApplication).
	*/
	static QString databasesDir();
	/*! The GUI's global log file: userDataDir() + "/" + appname + ".log". */
	static QString globalLogFile();
	/*! File of a pending update installer: userDataDir() + "/pending_update". */
	static QString updateFilePath();
};

} // namespace Ornex

#endif // Ornex_DirectoriesH
