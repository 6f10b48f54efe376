/*
 * Runs the poppler programs as child processes and turns their results into page texts or image
 * files. Text comes from the tool's standard output, images from a look into the target folder
 * after the run. A tool that fails raises no error; its text is simply empty.
 */
#include "GuiTest_PdfTools.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "GuiTest_Screenshot.h"

namespace GuiTest {

namespace {

/*! Output of a tool, empty when it failed. */
QString runTool(const QString& program, const QStringList& arguments) {
	QProcess process;
	process.start(program, arguments);
	// waitForFinished() is also false when the program cannot be started, so a missing tool ends
	// here like a timeout after 30 s.
	if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
		return QString();
	return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace


bool pdfToolsFound() {
	return QFileInfo(PDFTOTEXT_EXECUTABLE).isExecutable() && QFileInfo(PDFTOPPM_EXECUTABLE).isExecutable();
}


QString pdfText(const QString& pdf, int page) {
	QStringList arguments = {"-layout"};
	if (page > 0)
		arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
	return runTool(PDFTOTEXT_EXECUTABLE, arguments << pdf << "-");
}


QStringList pdfPageTexts(const QString& pdf) {
	// A failed run gives an empty list: splitting the empty text yields one empty string, which is
	// then dropped.
	QStringList pages = pdfText(pdf).split(QLatin1Char('\f'));
	if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
		pages.removeLast();	// after the last page's form feed
	return pages;
}


QStringList pdfPageImages(const QString& pdf, const QString& prefix, int dpi) {
	runTool(PDFTOPPM_EXECUTABLE, {"-r", QString::number(dpi), "-png", pdf, prefix});
	const QFileInfo info(prefix);
	QStringList files;
	for (const QString& name : info.dir().entryList({info.fileName() + "-*.png"}, QDir::Files))
		files << info.dir().filePath(name);
	// page numbers may be padded differently: sort by number
	std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
		// Takes the digits after the last dash: "report-10.png" gives 10 and comes after
		// "report-9.png".
		auto number = [](const QString& file) { return QFileInfo(file).completeBaseName().section('-', -1).toInt(); };
		return number(a) < number(b);
	});
	return files;
}


void savePdfScreenshots(const QString& pdf, const QString& name, int dpi) {
	const QString folder = QString::fromLocal8Bit(qgetenv(SCREENSHOT_DIR_VARIABLE));
	if (folder.isEmpty())
		return;
	// pdftoppm writes into this folder, so it must exist first.
	QDir().mkpath(folder);
	pdfPageImages(pdf, QDir(folder).filePath(name), dpi);
}

} // namespace GuiTest
