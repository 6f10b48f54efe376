/*
 * Determines the language id, stores it in the settings and swaps the translators of the running
 * application. One shared instance holds the settings names, the id for this run and the
 * translators it owns. setup() has to come before the stored id is read or written, and before
 * installTranslator(), which builds the file name from the program name. Choosing an id does not
 * load anything by itself; the caller passes it to installTranslator().
 */
#include "Ornex_LanguageHandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

namespace Ornex {

namespace {

const char* const LANGUAGE_KEY = "LanguageID";

/*! A language id is a language code with an optional country ("de", "pt_BR"); anything else
	(a path, an empty text) names no translation file.
*/
bool isLanguageCode(const QString& id) {
	// The id becomes part of a file name, so the whole text must match: "de" and "pt_BR" pass,
	// "de-DE" does not.
	static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]{2,3}(_[A-Za-z]{2})?$"));
	return pattern.match(id).hasMatch();
}

} // namespace


LanguageHandler& LanguageHandler::instance() {
	static LanguageHandler handler;
	return handler;
}


LanguageHandler::~LanguageHandler() {
	// the application object may be gone already at program end; translators are then unused
	delete m_programTranslator;
	delete m_qtTranslator;
}


void LanguageHandler::setup(const QString& organisation, const QString& application, const QString& programName) {
	m_organisation = organisation;
	m_application = application;
	m_programName = programName;
}


QString LanguageHandler::langId() {
	const LanguageHandler& self = instance();
	// The id of this run is checked before the settings, so it also works without setup().
	if (!self.m_langIdOfThisRun.isEmpty())
		return self.m_langIdOfThisRun;
	if (self.m_organisation.isEmpty() && self.m_application.isEmpty())
		return QStringLiteral("en");
	QSettings settings(self.m_organisation, self.m_application);
	const QString id = settings.value(LANGUAGE_KEY).toString();
	return id.isEmpty() ? QStringLiteral("en") : id;
}


void LanguageHandler::setLangIdOfThisRun(const QString& id) {
	instance().m_langIdOfThisRun = id;
}


void LanguageHandler::setLangId(const QString& id) {
	const LanguageHandler& self = instance();
	if (self.m_organisation.isEmpty() && self.m_application.isEmpty()) {
		qWarning("Language id '%s' not stored: the language settings are not set up.", qUtf8Printable(id));
		return;
	}
	QSettings settings(self.m_organisation, self.m_application);
	settings.setValue(LANGUAGE_KEY, id);
}


void LanguageHandler::installTranslator(const QString& id) {
	// Comes before the check for English, so that switching back from another language removes its
	// translators.
	removeTranslators();
	if (id == QLatin1String("en"))
		return;
	if (!isLanguageCode(id)) {
		qWarning("Language id '%s' names no translation, texts stay English.", qUtf8Printable(id));
		return;
	}

	const QString programFile = m_programName + QLatin1Char('_') + id;
	const QString programDir = translationsDir(m_programName, id);
	auto* programTranslator = new QTranslator;
	if (programTranslator->load(programFile, programDir)) {
		QCoreApplication::installTranslator(programTranslator);
		// QCoreApplication does not take ownership of a translator, so the pointer is kept for
		// removal and deletion later. The program's and Qt's translations load independently; if
		// one file is missing, the other is still installed.
		m_programTranslator = programTranslator;
	}
	else {
		qWarning("Translation '%s' not found in '%s'.", qUtf8Printable(programFile), qUtf8Printable(programDir));
		delete programTranslator;
	}

	auto* qtTranslator = new QTranslator;
	const QString qtDir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
	if (qtTranslator->load(QStringLiteral("qtbase_") + id, qtDir)) {
		QCoreApplication::installTranslator(qtTranslator);
		m_qtTranslator = qtTranslator;
	}
	else {
		qWarning("Qt translation 'qtbase_%s' not found in '%s'.", qUtf8Printable(id), qUtf8Printable(qtDir));
		delete qtTranslator;
	}
}


void LanguageHandler::removeTranslators() {
	// Loops over the addresses of the members so that they can be reset to null; a second call or
	// the destructor then deletes nothing twice.
	for (QTranslator** translator : {&m_programTranslator, &m_qtTranslator}) {
		if (*translator == nullptr)
			continue;
		QCoreApplication::removeTranslator(*translator);
		delete *translator;
		*translator = nullptr;
	}
}


// Looks for the file itself, not just the folder, so two languages may come from different
// folders. Without an application object the current directory stands in for the program's
// directory. For a program in /opt/x/bin the last candidate is cleaned to
// /opt/x/share/<programName>/translations.
QString LanguageHandler::translationsDir(const QString& programName, const QString& langId) {
	const QString appDir = QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath()
																   : QDir::currentPath();
	const QString file = programName + QLatin1Char('_') + langId + QStringLiteral(".qm");
	const QStringList candidates = {
		appDir + QStringLiteral("/translations"),
		appDir + QStringLiteral("/resources/translations"),
		appDir + QStringLiteral("/../share/") + programName + QStringLiteral("/translations")
	};
	for (const QString& dir : candidates)
		if (QFileInfo(dir + QLatin1Char('/') + file).isFile())
			return QDir::cleanPath(dir);
	return QDir::cleanPath(appDir);
}

} // namespace Ornex
