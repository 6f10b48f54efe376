/*
 * Shows a report in a modal dialog and sends it through Report::print() to three targets: the
 * preview widget, a PDF file or a printer. Header texts, a page's reportSettingsChanged() and the
 * registered check boxes all end in updatePreview(), which starts a timer; its timeout makes the
 * preview widget ask for a repaint, and that runs paintPreview(). The settings belong to the
 * report and are shared with the option pages, which hear of changes through settingsChanged().
 * Both ways to a PDF meet in printToFile(), which replaces the target only after the new file is
 * complete.
 */
#include "Ornex_ReportPreview.h"

#include <algorithm>
#include <cstdio>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include "Ornex_FileDialog.h"
#include "Ornex_MessageDialog.h"
#include "Ornex_Report.h"
#include "Ornex_ReportPreviewPageWidget.h"
#include "Ornex_ReportSettingsBase.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace Ornex {

namespace {

const double PAGE_MARGIN_MM = 20;

/*! Moves from onto to, replacing a file there in one step. */
bool replaceFile(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
	// The strings returned by toNativeSeparators() are temporaries that live until the call
	// returns, so their utf16() pointers stay valid for it.
	return MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
					   reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
					   MOVEFILE_REPLACE_EXISTING) != 0;
#else
	// The POSIX rename() replaces an existing target, which QFile::rename() refuses to do. It
	// works only within one file system, so the source has to lie beside the target.
	return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

/*! True when the file holds a whole PDF: written to its end (a full disk leaves the end marker out). */
bool isCompletePdf(const QString& fileName) {
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly) || file.size() < 8)
		return false;
	// Reading moves the position to 5; the seek below sets it anew for the tail.
	if (!file.read(5).startsWith("%PDF-"))
		return false;
	// The end marker may be followed by a few bytes, so the last 1024 are searched. A file of 5000
	// bytes is read from 3976, one of 600 bytes from 0.
	file.seek(std::max<qint64>(0, file.size() - 1024));
	return file.readAll().contains("%%EOF");
}

} // namespace


ReportPreview::ReportPreview(Report* report, const ReportData* data, QWidget* parent) :
	QDialog(parent),
	m_report(report),
	m_data(data),
	m_printer(new QPrinter(QPrinter::HighResolution))
{
	Q_ASSERT(m_report != nullptr);
	setWindowTitle(tr("Report preview"));
	setModal(true);
	preparePrinter(*m_printer);

	m_previewWidget = new QPrintPreviewWidget(m_printer.get(), this);
	m_previewWidget->setViewMode(QPrintPreviewWidget::SinglePageView);
	m_previewWidget->fitToWidth();
	connect(m_previewWidget, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPreview);

	m_pageTabs = new QTabWidget(this);
	m_pageTabs->setUsesScrollButtons(false);	// every tab title readable: the pane is as wide as its tabs
	QSplitter* splitter = new QSplitter(Qt::Horizontal, this);
	splitter->addWidget(m_previewWidget);
	splitter->addWidget(m_pageTabs);
	splitter->setStretchFactor(0, 1);
	splitter->setStretchFactor(1, 0);
	splitter->setChildrenCollapsible(false);

	QPushButton* zoomIn = new QPushButton(tr("Zoom in"), this);
	QPushButton* zoomOut = new QPushButton(tr("Zoom out"), this);
	QPushButton* fitWidth = new QPushButton(tr("Fit width"), this);
	QPushButton* print = new QPushButton(tr("Print..."), this);
	QPushButton* savePdf = new QPushButton(tr("Save as PDF..."), this);
	QPushButton* close = new QPushButton(tr("Close"), this);
	zoomIn->setObjectName("pushButtonZoomIn");
	zoomOut->setObjectName("pushButtonZoomOut");
	fitWidth->setObjectName("pushButtonFitWidth");
	print->setObjectName("pushButtonPrint");
	savePdf->setObjectName("pushButtonSavePdf");
	close->setObjectName("pushButtonClose");
	// Buttons in a dialog become the default button when they get the focus. Switching that off
	// for these five leaves Enter with Close, wherever the focus was last.
	for (QPushButton* button : {zoomIn, zoomOut, fitWidth, print, savePdf})
		button->setAutoDefault(false);
	close->setDefault(true);
	connect(zoomIn, &QPushButton::clicked, m_previewWidget, [this]() { m_previewWidget->zoomIn(); });
	connect(zoomOut, &QPushButton::clicked, m_previewWidget, [this]() { m_previewWidget->zoomOut(); });
	connect(fitWidth, &QPushButton::clicked, m_previewWidget, &QPrintPreviewWidget::fitToWidth);
	connect(print, &QPushButton::clicked, this, &ReportPreview::onPrint);
	connect(savePdf, &QPushButton::clicked, this, &ReportPreview::onSaveAsPdf);
	connect(close, &QPushButton::clicked, this, &QDialog::accept);

	QHBoxLayout* buttons = new QHBoxLayout;
	buttons->addWidget(zoomIn);
	buttons->addWidget(zoomOut);
	buttons->addWidget(fitWidth);
	buttons->addStretch(1);
	buttons->addWidget(print);
	buttons->addWidget(savePdf);
	buttons->addWidget(close);
	QVBoxLayout* layout = new QVBoxLayout(this);
	layout->addWidget(splitter, 1);
	layout->addLayout(buttons);

	// With an interval of 0 the timeout comes when control is back in the event loop, after the
	// running handler has made all its changes.
	m_updateTimer.setSingleShot(true);
	m_updateTimer.setInterval(0);
	connect(&m_updateTimer, &QTimer::timeout, m_previewWidget, &QPrintPreviewWidget::updatePreview);

	m_pdfDirectory = QDir::homePath();
	QSize size(1100, 800);
	// Without a screen the size stays 1100 x 800. With 1024 x 768 available it is bounded to 922 x
	// 691.
	if (QScreen* screen = QGuiApplication::primaryScreen())
		size = size.boundedTo(screen->availableGeometry().size()*0.9);
	resize(size);
	m_splitter = splitter;
}


ReportPreview::~ReportPreview() {
}


void ReportPreview::preparePrinter(QPrinter& printer) {
	// Without full page mode the painter's origin is the corner inside the margins, not the corner
	// of the paper.
	printer.setFullPage(false);
	printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
									  QMarginsF(PAGE_MARGIN_MM, PAGE_MARGIN_MM, PAGE_MARGIN_MM, PAGE_MARGIN_MM),
									  QPageLayout::Millimeter));
}


ReportSettingsBase* ReportPreview::settings() const {
	return m_report->m_settings;
}


// The fourth text is also the document name. printToPdf() and onPrint() copy it from m_printer to
// their own printers.
void ReportPreview::set(const QString& h1, const QString& h2, const QString& h3, const QString& h4) {
	m_report->setHeaderTexts(h1, h2, h3, h4);
	m_printer->setDocName(h4);
	updatePreview();
}


// addTab() gives the page a new parent, so the page finds its preview through the pointer it took
// in its constructor. A null page is ignored.
void ReportPreview::addPage(const QString& title, ReportPreviewPageWidget* page) {
	if (page == nullptr)
		return;
	m_pageTabs->addTab(page, title);
	m_pages.append(page);
	// showEvent() notifies the pages on the first showing only, so a page added after that is told
	// here.
	connect(page, &ReportPreviewPageWidget::reportSettingsChanged, this, &ReportPreview::updatePreview);
	if (m_shown)
		emit page->settingsChanged();
}


void ReportPreview::registerCheckBox(QCheckBox* box, int kind) {
	if (box == nullptr)
		return;
	m_checkBoxes.append(qMakePair(QPointer<QCheckBox>(box), kind));
	// Taking over the report's state is not a change by the user, so listeners of the box must not
	// hear of it.
	const bool blocked = box->blockSignals(true);
	box->setChecked(m_report->isKindEnabled(kind));
	box->blockSignals(blocked);
	if (settings() != nullptr && kind == settings()->fixedFrame())
		box->setEnabled(false);
	// The lambda holds the bare pointer, which is fine because the box is the sender: its
	// connection ends when it is destroyed.
	connect(box, &QCheckBox::toggled, this, [this, box, kind](bool checked) { onCheckBoxToggled(box, kind, checked); });
}


// Changes the set of enabled kinds first, then the other boxes, then tells the pages, so that
// whoever reads the settings finds the new state. With two boxes of kind 3, unticking one erases 3
// and unticks the other. The fixed kind stays in the set even when its box is unticked by code.
void ReportPreview::onCheckBoxToggled(QCheckBox* box, int kind, bool checked) {
	ReportSettingsBase* s = settings();
	if (s == nullptr)
		return;
	if (checked || kind == s->fixedFrame())
		s->m_enabledFrames.insert(kind);
	else
		s->m_enabledFrames.erase(kind);
	// other boxes of the kind follow
	for (const QPair<QPointer<QCheckBox>, int>& registered : m_checkBoxes)
		if (registered.second == kind && !registered.first.isNull() && registered.first != box) {
			// Unblocked, the change would enter onCheckBoxToggled() again for this box and notify
			// the pages once more.
			const bool blocked = registered.first->blockSignals(true);
			registered.first->setChecked(checked);
			registered.first->blockSignals(blocked);
		}
	notifyPages();
	updatePreview();
}


void ReportPreview::notifyPages() {
	for (const QPointer<ReportPreviewPageWidget>& page : m_pages)
		if (!page.isNull())
			emit page->settingsChanged();
}


void ReportPreview::updatePreview() {
	// Starting a running timer restarts it, so three calls in one handler lead to a single
	// repaint.
	m_updateTimer.start();
}


void ReportPreview::showEvent(QShowEvent* event) {
	QDialog::showEvent(event);
	// Done once: a later showing keeps the splitter where the user left it.
	if (!m_shown) {
		m_shown = true;
		// the option pages as wide as they need, the pages of the report the rest
		const int pagesWidth = std::max(m_pageTabs->sizeHint().width(), m_pageTabs->minimumSizeHint().width());
		// With a splitter of 1080 and pages that need 300 the report gets 780. In a narrow one it
		// is given at least 100, and QSplitter then fits both values to the real width.
		m_splitter->setSizes({std::max(100, m_splitter->width() - pagesWidth), pagesWidth});
		notifyPages();
	}
}


// Called from Qt's signal handling, through which an exception must not pass, so it ends here as a
// message.
void ReportPreview::paintPreview(QPrinter* printer) {
	try {
		m_report->print(printer);
	}
	catch (std::exception& ex) {
		qWarning() << "[Ornex::ReportPreview::paintPreview]" << ex.what();
		MessageDialog::critical(this, tr("Report Error"), tr("The report cannot be shown: %1").arg(ex.what()));
	}
}


bool ReportPreview::printToFile(QPrinter& printer, const QString& file) {
	const QFileInfo info(file);
	bool ok = false;
	try {
		// written beside the target and moved onto it when complete: a failed save leaves no file behind
		QTemporaryFile temporary(info.absoluteDir().filePath(info.fileName() + ".XXXXXX"));
		// open() creates the file and settles its unique name; it is closed again so that the
		// printer can write under that name. The destructor removes a file that was not moved
		// away.
		if (info.absoluteDir().exists() && !info.isDir() && temporary.open()) {
			const QString temporaryName = temporary.fileName();
			temporary.close();
			// The temporary name ends in random characters instead of ".pdf", so QPrinter would
			// not choose the PDF format by the suffix.
			printer.setOutputFormat(QPrinter::PdfFormat);
			printer.setOutputFileName(temporaryName);
			printer.setCreator(QCoreApplication::applicationName());
			// Asked before the move, because afterwards the name belongs to the new file. A
			// temporary file is readable by its owner only; a new PDF gets read and write for the
			// owner and read for the others instead.
			const bool existed = info.exists();
			const QFile::Permissions permissions = existed ? QFile::permissions(file)
				: QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup
				  | QFile::ReadOther;
			// The order matters: the target is touched only when printing reported success and the
			// file proved whole.
			ok = m_report->print(&printer) && isCompletePdf(temporaryName) && replaceFile(temporaryName, file);
			if (ok)
				QFile::setPermissions(file, permissions);
		}
	}
	catch (std::exception& ex) {
		qWarning() << "[Ornex::ReportPreview::printToFile]" << ex.what();
		ok = false;
	}
	// A missing folder, a folder as target, a failed print and an exception all arrive here and
	// give the same message.
	if (!ok) {
		qWarning() << "[Ornex::ReportPreview::printToFile] cannot write" << file;
		MessageDialog::critical(this, tr("Write Error"),
								tr("Cannot write the PDF file '%1'.").arg(QDir::toNativeSeparators(file)));
	}
	return ok;
}


bool ReportPreview::printToPdf(const QString& file) {
	// A separate printer, because m_printer is the one the preview draws on and must keep its
	// output settings.
	QPrinter printer(QPrinter::HighResolution);
	preparePrinter(printer);
	printer.setDocName(m_printer->docName());
	return printToFile(printer, file);
}


void ReportPreview::onSaveAsPdf() {
	QString file = FileDialog::getSaveFileName(this, tr("Save as PDF"),
											   QDir(m_pdfDirectory).filePath(tr("Report") + ".pdf"),
											   tr("PDF files (*.pdf)"));
	if (file.isEmpty())
		return;
	// "Report.PDF" stays as it is, while "report.v2" has the suffix "v2" and becomes
	// "report.v2.pdf".
	if (QFileInfo(file).suffix().compare("pdf", Qt::CaseInsensitive) != 0)
		file += ".pdf";
	// Remembered before the write, so the folder is proposed again even when writing fails.
	m_pdfDirectory = QFileInfo(file).absolutePath();
	printToPdf(file);
}


void ReportPreview::onPrint() {
	QPrinter printer(QPrinter::HighResolution);
	preparePrinter(printer);
	printer.setDocName(m_printer->docName());
	QPrintDialog dialog(&printer, this);
	if (dialog.exec() != QDialog::Accepted)
		return;
	// A print dialog may offer output to a PDF file. That goes the way of a saved PDF, with the
	// temporary file and the check for completeness.
	if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
		// outputFileName() returns a copy, so the target name survives when printToFile() points
		// the printer at the temporary file.
		printToFile(printer, printer.outputFileName());
		return;
	}
	bool ok = false;
	try {
		ok = m_report->print(&printer);
	}
	catch (std::exception& ex) {
		qWarning() << "[Ornex::ReportPreview::onPrint]" << ex.what();
	}
	// A false result and an exception both lead to this message; the text of the exception is only
	// logged.
	if (!ok)
		MessageDialog::critical(this, tr("Print Error"),
								tr("Cannot print the report on '%1'.").arg(printer.printerName()));
}

} // namespace Ornex
