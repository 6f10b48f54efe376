#include "GuiTest_Main.h"

#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QXmlStreamReader>

#include "Ornex_BrowseFilenameWidget.h"
#include "Ornex_LanguageHandler.h"
#include "RZ_ConstructionType.h"
#include "RZ_Database.h"
#include "RZ_Directories.h"
#include "RZ_WindowType.h"

/*! The German translation: complete for every text of the code, found beside the program, installed. */
class TranslationsTest : public QObject {
	Q_OBJECT
private slots:
	void everyTextHasAGermanTranslation();
	void languageIdIsStoredForTheNextStart();
	void translationsAreFoundBesideTheProgram();
	void germanTranslatorChangesVisibleTexts();
};


/*! Runs lupdate over the code into a copy of the German file and lists every text of the code
	that the copy holds without a finished translation.
*/
void TranslationsTest::everyTextHasAGermanTranslation() {
	QTemporaryDir dir;
	const QString copy = dir.path() + "/Wendora_de.ts";
	QVERIFY(QFile::copy(GERMAN_TS_FILE, copy));
	QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

	QStringList args = QStringList{LUPDATE_OPTIONS};
	args << "@" TRANSLATED_SOURCES_LIST << "-ts" << copy;
	QProcess lupdate;
	lupdate.start(LUPDATE_EXE, args);
	QVERIFY(lupdate.waitForFinished(60000));
	QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

	QFile file(copy);
	QVERIFY(file.open(QIODevice::ReadOnly));
	QXmlStreamReader xml(&file);
	QStringList missing;
	QString context;
	QString source;
	while (!xml.atEnd()) {
		xml.readNext();
		if (!xml.isStartElement())
			continue;
		if (xml.name() == QLatin1String("name"))
			context = xml.readElementText();
		else if (xml.name() == QLatin1String("source"))
			source = xml.readElementText();
		else if (xml.name() == QLatin1String("translation")) {
			const QString type = xml.attributes().value("type").toString();
			const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
			if (type == QLatin1String("unfinished") || (type.isEmpty() && text.trimmed().isEmpty()))
				missing << context + ": \"" + source + "\"";
		}
	}
	QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
	QVERIFY2(missing.isEmpty(), qPrintable("Texts without German translation (run the target update_translations, "
										   "then translate them in " GERMAN_TS_FILE "):\n  " + missing.join("\n  ")));
}


void TranslationsTest::languageIdIsStoredForTheNextStart() {
	Ornex::LanguageHandler& handler = Ornex::LanguageHandler::instance();
	handler.setup("WendoraTest", "TranslationsTest", "Wendora");
	QCOMPARE(Ornex::LanguageHandler::langId(), QString("en"));
	Ornex::LanguageHandler::setLangId("de");
	QCOMPARE(Ornex::LanguageHandler::langId(), QString("de"));
	// as stored: the start compares exactly
	Ornex::LanguageHandler::setLangId("DE");
	QCOMPARE(Ornex::LanguageHandler::langId(), QString("DE"));
	Ornex::LanguageHandler::setLangId("en");
	QCOMPARE(Ornex::LanguageHandler::langId(), QString("en"));

	// a language chosen for this run only: it is the language id until the end of the run, a
	// choice stored meanwhile waits for the next start
	Ornex::LanguageHandler::setLangIdOfThisRun("de");
	QCOMPARE(Ornex::LanguageHandler::langId(), QString("de"));
	Ornex::LanguageHandler::setLangId("en");
	QCOMPARE(Ornex::LanguageHandler::langId(), QString("de"));
	QCOMPARE(QSettings("WendoraTest", "TranslationsTest").value("LanguageID").toString(), QString("en"));
	Ornex::LanguageHandler::setLangIdOfThisRun(QString());
	QCOMPARE(Ornex::LanguageHandler::langId(), QString("en"));
}


void TranslationsTest::translationsAreFoundBesideTheProgram() {
	const QString appDir = QCoreApplication::applicationDirPath();
	QCOMPARE(Ornex::LanguageHandler::translationsDir("Wendora", "de"), appDir + "/translations");
	QVERIFY(QFileInfo::exists(appDir + "/translations/Wendora_de.qm"));
	// the engine uses the same rule; without the file the program's folder
	QCOMPARE(RZ::Directories::translationsDir("de"), appDir + "/translations");
	QCOMPARE(RZ::Directories::translationsDir("xx"), appDir);
}


void TranslationsTest::germanTranslatorChangesVisibleTexts() {
	Ornex::LanguageHandler& handler = Ornex::LanguageHandler::instance();
	handler.setup("WendoraTest", "TranslationsTest", "Wendora");
	QDialogButtonBox buttons(QDialogButtonBox::Cancel);
	QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Cancel"));

	Ornex::BrowseFilenameWidget english;
	QCOMPARE(english.findChild<QToolButton*>()->toolTip(), QString("Select a file"));

	// Qt's own texts and ours
	handler.installTranslator("de");
	QDialogButtonBox germanButtons(QDialogButtonBox::Cancel);
	QCOMPARE(germanButtons.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Abbrechen"));
	Ornex::BrowseFilenameWidget german;
	QCOMPARE(german.findChild<QToolButton*>()->toolTip(), QString("Datei auswählen"));
	// the engine's texts shown in the pages (the component table's placeholder, kinds of the databases)
	const RZ::Database db;
	QCOMPARE(db.invalidConstructionText(), QString("<Konstruktion wählen>"));
	QCOMPARE(db.noWindowText(), QString("Kein Fenster"));
	QCOMPARE(RZ::ConstructionType::constructionKindString(RZ::ConstructionType::CK_OuterWall), QString("Außenwand"));
	QCOMPARE(RZ::WindowType::glazingKindString(RZ::WindowType::GK_TripleLowE), QString("Dreifach-Wärmeschutzverglasung"));

	// installing again replaces the translators; English removes them
	handler.installTranslator("de");
	handler.installTranslator("en");
	QDialogButtonBox englishButtons(QDialogButtonBox::Cancel);
	QCOMPARE(englishButtons.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Cancel"));
	QCOMPARE(db.invalidConstructionText(), QString("<select construction>"));

	// an id that names no file keeps English, with a warning and no crash
	QTest::ignoreMessage(QtWarningMsg, QRegularExpression("names no translation"));
	handler.installTranslator("../../etc/x");
}

GUITEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
