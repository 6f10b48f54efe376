/*	Printed PDF files read back by tests with poppler's pdftotext and pdftoppm.  */
#ifndef GuiTest_PdfToolsH
#define GuiTest_PdfToolsH

#include <QString>
#include <QStringList>

namespace GuiTest {

/*! True when pdftotext and pdftoppm (package poppler-utils, scripts/setup.sh) are there. */
bool pdfToolsFound();

/*! The text of one page (counted from 1) of a PDF file in its layout (pdftotext -layout); page 0: the whole file,
	pages separated by form feeds. Empty when the tool failed. */
QString pdfText(const QString& pdf, int page = 0);

/*! The text of each page. */
QStringList pdfPageTexts(const QString& pdf);

/*! Renders the pages of the PDF file as PNG images "<prefix>-<n>.png" at the resolution; returns the files
	written, in page order. */
QStringList pdfPageImages(const QString& pdf, const QString& prefix, int dpi);

/*! Leaves the page images of the PDF as "<name>-<n>.png" in the screenshot folder ($WENDORA_SCREENSHOT_DIR), for
	the developer to look at; does nothing without it. */
void savePdfScreenshots(const QString& pdf, const QString& name, int dpi);

} // namespace GuiTest

#endif // GuiTest_PdfToolsH
