// WendoraApp: the desktop program. main() prepares the process (directories, application, message
// routing, command line, pending update, log file, translation, splash screen) and runs the main
// window until it closes.
#include <clocale>
#include <iostream>
#include <string>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QPixmap>
#include <QSplashScreen>
#include <QStyleFactory>
#include <QTimer>

#include "ZUL_ArgParser.h"
#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_MessageRouter.h"

#include "Ornex_AutoUpdater.h"
#include "Ornex_Directories.h"
#include "Ornex_LanguageHandler.h"

#include "RZ_Constants.h"

#include "ConfirmationMessageBox.h"
#include "DescriptionEditDialog.h"
#include "LogStartLine.h"
#include "RoomModelDialog.h"
#include "StartupLanguage.h"

namespace {

const char* const FUNC_ID = "Wendora main()";

} // namespace


/*! Qt's own diagnostics go to the program's message handler as debug messages. */
void qDebugMessageHandler(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& msg) {
	ZUL::MessageRouter::instance().currentHandler()->msg(msg.toStdString(), ZUL::Debug, "[qDebugMessageHandler]", 4);
}


int main(int argc, char* argv[]) {
	Ornex::Directories::appname = "Wendora";
	Ornex::Directories::devdir = "WendoraApp";

	QApplication app(argc, argv);
	// Qt takes the whole C locale from the environment; number texts read and written by the
	// engine keep the decimal point
	std::setlocale(LC_NUMERIC, "C");
	if (QStyleFactory::keys().contains("WindowsVista"))
		QApplication::setStyle(QStyleFactory::create("WindowsVista"));
	qInstallMessageHandler(qDebugMessageHandler);
	ZUL::setConsoleUTF8();

	ZUL::ArgParser parser;
	parser.m_appname = "WendoraApp";
	parser.m_syntaxArguments = " [options] [project file]";
	parser.addOption(0, "lang", "(optional) Select different translation language.", "<langID>", "en");
	try {
		parser.parse(argc, argv);
	}
	catch (ZUL::Exception& ex) {
		ex.reportErrors();
		ZUL::sendMessage("Invalid command line.", ZUL::Error, FUNC_ID, -1);
		return 1;
	}
	if (parser.handleDefaultFlags(std::cout))
		return 0;

	Ornex::AutoUpdater updater;
	if (Ornex::AutoUpdater::installUpdateWhenAvailable(Ornex::Directories::updateFilePath(), QString()))
		return 0;

	if (!QDir(Ornex::Directories::userDataDir()).exists())
		QDir().mkpath(Ornex::Directories::userDataDir());

	ZUL::MessageHandler* handler = ZUL::MessageRouter::instance().currentHandler();
	handler->setLogfileVerbosity(2);
	handler->setConsoleVerbosity(2);

	const QString logFile = Ornex::Directories::globalLogFile();
	writeLogStartLine(logFile);
	std::string errmsg;
	if (!handler->openLogFile(logFile.toStdString(), true, errmsg)) {
		ZUL::sendMessage(QCoreApplication::translate("[main]", "Error creating log file '%1'.").arg(logFile).toStdString(),
						 ZUL::Error, FUNC_ID, -1);
		return 1;
	}

	Ornex::LanguageHandler::instance().setup(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME, "Wendora");
	bool announce = false;
	const QString langId = startupLanguage(Ornex::LanguageHandler::langId(), parser.hasOption("lang"),
										   QString::fromStdString(parser.option("lang")), announce);
	if (announce)
		ZUL::sendMessage(ZUL::ArgString("Installing translator for language: '%1'.\n").arg(langId.toStdString()),
						 ZUL::Progress, FUNC_ID, 1);
	// a language given for this start rules all of it: the texts, and the item and climate names and
	// pictures that follow the language id
	if (parser.hasOption("lang"))
		Ornex::LanguageHandler::setLangIdOfThisRun(langId);
	Ornex::LanguageHandler::instance().installTranslator(langId);

	const QPixmap splashPicture(Ornex::LanguageHandler::langId() == QLatin1String("de")
								? ":/gfx/splashscreen/splash_screen_de.png" : ":/gfx/splashscreen/splash_screen_en.png", "PNG");
	QSplashScreen splash(splashPicture, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
	splash.show();
	QTimer::singleShot(4000, &splash, &QSplashScreen::close);

	// the two small dialogs are known to the meta-object system by name
	qRegisterMetaType<ConfirmationMessageBox*>();
	qRegisterMetaType<DescriptionEditDialog*>();

	try {
		RoomModelDialog window;
		if (parser.m_args.size() >= 2)
			window.m_commandLineProjectFile = QString::fromStdString(parser.m_args[1]);
		return app.exec();
	}
	catch (ZUL::Exception& ex) {
		ex.reportErrors();
		ZUL::sendMessage("Error in user interface.", ZUL::Error, FUNC_ID, -1);
		return 1;
	}
}
