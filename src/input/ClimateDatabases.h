/*	The two climate databases of the program: the standard one installed beside it and the user's own.  */
#ifndef ClimateDatabasesH
#define ClimateDatabasesH

#include <QString>

/*! Directories of the standard climate database (Ornex::Directories::databasesDir() + "/DB_climate")
	and of the user climate database (Ornex::Directories::userDataDir() + "/DB_climate"). The room
	page reads the engine's climate list from both and hands both to the climate selection, so the
	two always agree.
*/
class ClimateDatabases {
public:
	static QString standardDir();
	static QString userDir();

	/*! Puts both databases elsewhere (tests keep theirs in temporary folders); empty texts give the
		installed directories back.
	*/
	static void setDirectories(const QString& standardDir, const QString& userDir);

private:
	static QString	m_standardDir;
	static QString	m_userDir;
};

#endif // ClimateDatabasesH
