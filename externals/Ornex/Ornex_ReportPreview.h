/*	Preview of a report with option pages, printing and saving as PDF.  */
#ifndef Ornex_ReportPreviewH
#define Ornex_ReportPreviewH

#include <memory>

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTimer>

class QCheckBox;
class QPrinter;
class QPrintPreviewWidget;
class QSplitter;
class QTabWidget;

namespace Ornex {

class Report;
class ReportData;
class ReportPreviewPageWidget;
class ReportSettingsBase;

/*! A modal dialog with the pages of a report as they are printed (A4, 20 mm margins, laid out on a high
	resolution printer), option pages in tabs beside them, and the buttons Print, "Save as PDF" and Close.
	Check boxes registered for frame kinds switch the kinds on and off; every change of the options lays the
	report out again.
*/
class ReportPreview : public QDialog {
	Q_OBJECT
public:
	/*! A preview of the report (borrowed) with its data (borrowed, kept for the pages). */
	ReportPreview(Report* report, const ReportData* data, QWidget* parent);
	~ReportPreview() override;

	/*! The four header texts of every page. */
	void set(const QString& h1, const QString& h2, const QString& h3, const QString& h4);
	/*! Adds an option page in a tab with the title; the preview owns it. */
	void addPage(const QString& title, ReportPreviewPageWidget* page);
	/*! The box shows whether the frames of the kind are in the report, and switches them. The box of the
		settings' fixed kind stays ticked and disabled. */
	void registerCheckBox(QCheckBox* box, int kind);

	/*! Saves the report as a PDF file, without a dialog. A file that cannot be written gets a message and is
		not created (an existing one stays as it was); returns false then. */
	bool printToPdf(const QString& file);
	/*! The folder that "Save as PDF" proposes first (the home folder until set); a saved PDF's folder
		is proposed next time. */
	void setPdfDirectory(const QString& dir) { m_pdfDirectory = dir; }

	Report* report() const { return m_report; }
	const ReportData* reportData() const { return m_data; }
	/*! The settings of the report (may be null). */
	ReportSettingsBase* settings() const;

	/*! Sets up a printer the way the report is laid out: A4, 20 mm margins on every side. */
	static void preparePrinter(QPrinter& printer);

public slots:
	/*! Lays the report out again and redraws the pages (soon, once for several changes). */
	void updatePreview();

protected:
	void showEvent(QShowEvent* event) override;

private slots:
	void paintPreview(QPrinter* printer);
	void onPrint();
	void onSaveAsPdf();

private:
	void onCheckBoxToggled(QCheckBox* box, int kind, bool checked);
	/*! Emits settingsChanged() on every page. */
	void notifyPages();
	/*! Prints into the file through a temporary file beside it; on failure the message and false. */
	bool printToFile(QPrinter& printer, const QString& file);

	Report*									m_report;
	const ReportData*						m_data;
	std::unique_ptr<QPrinter>				m_printer;
	QPrintPreviewWidget*					m_previewWidget;
	QTabWidget*								m_pageTabs;
	QSplitter*								m_splitter;
	QList<QPointer<ReportPreviewPageWidget> >	m_pages;
	/*! The registered boxes and their kinds. */
	QList<QPair<QPointer<QCheckBox>, int> >	m_checkBoxes;
	QTimer									m_updateTimer;
	bool									m_shown = false;
	QString									m_pdfDirectory;
};

} // namespace Ornex

#endif // Ornex_ReportPreviewH
