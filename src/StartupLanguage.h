/*	Language of the program at start.  */
#ifndef StartupLanguageH
#define StartupLanguageH

#include <QString>

/*! The language whose translation the program installs at start: the one given on the command
	line (option "lang"), else the stored one. announce is set when the given language differs
	from the stored one, which the start-up logs.
*/
QString startupLanguage(const QString& storedId, bool given, const QString& givenId, bool& announce);

#endif // StartupLanguageH
