/*	Language of the user interface: stored choice, translation files and their lookup.  */
#ifndef Ornex_LanguageHandlerH
#define Ornex_LanguageHandlerH

#include <QString>

class QTranslator;

namespace Ornex {

/*! Keeps the language of the user interface. The language id ("en", "de") is stored in the
	program's settings and takes effect at the next start; installTranslator() loads the program's
	translation "<program>_<id>.qm" from the translations folder beside the program, and Qt's own
	texts "qtbase_<id>.qm" (dialog buttons and the like) from Qt's translations folder.
	Needs no widgets.
*/
class LanguageHandler {
public:
	static LanguageHandler& instance();

	/*! Names of the settings in which the language id is stored (organisation and application of
		QSettings) and the base name of the program's translation files (e.g. "Wendora").
	*/
	void setup(const QString& organisation, const QString& application, const QString& programName);

	/*! The language id of this run: the one chosen for this start only (setLangIdOfThisRun), else the
		stored one; "en" when none is stored or setup() was not called yet.
	*/
	static QString langId();
	/*! Stores the language id for the next start; the running program keeps its texts. */
	static void setLangId(const QString& id);
	/*! Chooses the language of this run only (a language given on the command line), so that every
		text that follows langId() (item names, climate names, pictures) speaks the installed
		language; the stored choice stays. An empty id ends the choice.
	*/
	static void setLangIdOfThisRun(const QString& id);

	/*! Replaces the translators installed by an earlier call with those of the language id.
		English is the language of the source texts and loads nothing. A missing translation
		file is reported as a Qt warning; the texts then stay English.
	*/
	void installTranslator(const QString& id);

	/*! Directory holding the translation "<programName>_<langId>.qm": the first of
		"translations", "resources/translations" beside the program and "../share/<programName>/translations"
		that holds the file, else the program's directory.
	*/
	static QString translationsDir(const QString& programName, const QString& langId);

	const QString& organisation() const { return m_organisation; }
	const QString& application() const { return m_application; }
	const QString& programName() const { return m_programName; }

private:
	LanguageHandler() = default;
	~LanguageHandler();
	LanguageHandler(const LanguageHandler&) = delete;
	LanguageHandler& operator=(const LanguageHandler&) = delete;

	void removeTranslators();

	QString m_organisation;
	QString m_application;
	QString m_programName;
	/*! Language of this run only; empty: the stored one. */
	QString m_langIdOfThisRun;
	/*! Translators installed by installTranslator(), owned. */
	QTranslator* m_programTranslator = nullptr;
	QTranslator* m_qtTranslator = nullptr;
};

} // namespace Ornex

#endif // Ornex_LanguageHandlerH
