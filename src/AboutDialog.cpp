/*
 * Builds a picture above an HTML page, both taken from the program's resources by the language id.
 * The language is read in the constructor only, so an existing dialog keeps its language. A
 * clicked link reaches onAnchorClicked through the browser's signal, and each showing fixes the
 * size the layout has reached.
 */
#include "AboutDialog.h"

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "Ornex_LanguageHandler.h"

#include "RZ_Constants.h"

AboutDialog::AboutDialog(QWidget* parent) :
	QDialog(parent)
{
	setWindowTitle(tr("About %1 - The Zone Climate Studio - Version %2").arg(RZ::PROGRAM_NAME, RZ::LONG_VERSION));

	const bool german = Ornex::LanguageHandler::langId() == QLatin1String("de");
	const QString picture = german ? ":/gfx/splashscreen/splash_screen_de.png" : ":/gfx/splashscreen/splash_screen_en.png";
	const QString page = german ? ":/html/AboutDialog_de.html" : ":/html/AboutDialog_en.html";

	QVBoxLayout* layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->setSpacing(0);

	QLabel* pictureLabel = new QLabel;
	pictureLabel->setPixmap(QPixmap(picture, "PNG"));
	layout->addWidget(pictureLabel);

	QTextBrowser* browser = new QTextBrowser(this);
	browser->setMinimumHeight(150);
	// Otherwise the browser would load the link itself and replace the page; anchorClicked is
	// emitted either way.
	browser->setOpenLinks(false);
	browser->setOpenExternalLinks(false);
	QFile pageFile(page);
	// If the page cannot be opened, the browser stays empty and the dialog still works.
	if (pageFile.open(QIODevice::ReadOnly))
		browser->setHtml(QString::fromUtf8(pageFile.readAll()));
	connect(browser, &QTextBrowser::anchorClicked, this, &AboutDialog::onAnchorClicked);
	layout->addWidget(browser);
}


AboutDialog::~AboutDialog() {
}


void AboutDialog::onAnchorClicked(const QUrl& link) {
	QDesktopServices::openUrl(link);
}


void AboutDialog::showEvent(QShowEvent* /*event*/) {
	// the picture sets the width: the user cannot resize the dialog
	setFixedSize(size());
}
