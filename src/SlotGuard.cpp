/*
 * Runs a callable and turns its exceptions into a log entry, a message box and the return value
 * false.
 */
#include "SlotGuard.h"

#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"

#include "Ornex_Directories.h"
#include "Ornex_MessageDialog.h"

namespace {

void showError(QWidget* parent, const QString& text) {
	// The two-argument arg() fills both places in one pass, so a "%2" inside the error text is not
	// replaced.
	Ornex::MessageDialog::critical(parent, SlotGuard::tr("Error"),
		SlotGuard::tr("%1\n\nThe project is kept as it was. See the log file '%2' for details.")
		.arg(text, Ornex::Directories::globalLogFile()));
}

} // namespace


bool SlotGuard::run(QWidget* parent, const char* functionId, const std::function<void()>& work) {
	try {
		work();
		return true;
	}
	catch (ZUL::Exception& ex) {
		ex.reportErrors();
		showError(parent, QString::fromStdString(ex.messageStack()));
	}
	catch (std::exception& ex) {
		ZUL::sendMessage(ex.what(), ZUL::Error, functionId, -1);
		showError(parent, QString::fromLocal8Bit(ex.what()));
	}
	return false;
}
