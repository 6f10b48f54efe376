/*
 * Builds the ventilation section from headings and tables for basic, enhanced day and enhanced
 * night ventilation. update() fills these from the room's DIN 4108-2 assessment, wraps them in
 * items and finally hands over to the base class's update(). Without a model or an active
 * assessment, the title is followed by a table of a single cell. The text frames and tables belong
 * to this frame and are reused by each update; the items only receive pointers to them.
 */
#include "ReportFrameVentilation.h"

#include "Ornex_ReportFrameItemTable.h"
#include "Ornex_ReportFrameItemTextFrame.h"
#include "Ornex_Table.h"
#include "Ornex_TextFrame.h"

#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportSettings.h"
#include "ReportTableStyle.h"

namespace {

/*! A text the user typed, as rich text: shown as typed, line breaks kept. */
QString userText(const QString& text) {
	// Escaping has to come first, or the inserted line breaks would be escaped too. "a<b", a line
	// break and "c" become "a&lt;b<br>c".
	return text.toHtmlEscaped().replace('\n', "<br>");
}

} // namespace


ReportFrameVentilation::ReportFrameVentilation(Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_title(new Ornex::TextFrame(document)),
	m_headingSpace(0),
	m_basicHeading(new Ornex::TextFrame(document)),
	m_dayHeading(new Ornex::TextFrame(document)),
	m_nightHeading(new Ornex::TextFrame(document)),
	m_basicTable(new Ornex::Table(document, true, QSize(), nullptr)),
	m_dayTable(new Ornex::Table(document, true, QSize(), nullptr)),
	m_nightTable(new Ornex::Table(document, true, QSize(), nullptr)),
	m_afterHeadingSpace(0)
{
}


ReportFrameVentilation::~ReportFrameVentilation() {
	delete m_title;
	delete m_basicHeading;
	delete m_dayHeading;
	delete m_nightHeading;
	delete m_basicTable;
	delete m_dayTable;
	delete m_nightTable;
}


void ReportFrameVentilation::update(QPaintDevice* device, double width) {
	m_afterHeadingSpace = m_report->m_afterHeadingSpace;
	m_headingSpace = m_report->m_headingSpace;
	const double S = m_headingSpace;
	const double F = m_afterHeadingSpace;
	setHeading(m_title, QString("<h2>%1</h2>").arg(tr("Ventilation")));
	addItem(new Ornex::ReportFrameItemTextFrame(m_title, device, width, S, F, false));

	const RZ::WendoraModelInterface* model = Report::of(this)->m_model;
	// A missing model takes the same branch as an inactive assessment, so the code after it can
	// use the model without a test. This branch has to call the base class's update() itself, as
	// it returns early.
	if (model == nullptr || !model->m_room.m_din4108_2Assessment.m_active) {
		setupPlainTable(m_basicTable, 1, 1);
		m_basicTable->setCellText(0, 0, tr("Reporting ventilation for normal mode not implemented yet"), Qt::AlignLeft);
		addItem(new Ornex::ReportFrameItemTable(m_basicTable, device, width, S, 0, false));
		Ornex::ReportFrameBase::update(device, width);
		return;
	}
	const RZ::Room& room = model->m_room;
	const RZ::DIN4108_2Assessment& din = room.m_din4108_2Assessment;
	const bool residential = din.m_residential;

	setHeading(m_basicHeading, QString("<h3>%1</h3>").arg(tr("Basic ventilation")));
	// Residential use has one rate for the whole day, other use has one within and one outside the
	// usage time. The second argument of basicVentilationSetting() tells these two apart.
	if (residential) {
		setupTable(m_basicTable, 1, width);
		m_basicTable->setCellText(0, 0, tr("Whole time"), Qt::AlignLeft);
		m_basicTable->setCellText(1, 0, rateText(din.basicVentilationSetting(true, true, &room)), Qt::AlignLeft);
	}
	else {
		setupTable(m_basicTable, 2, width);
		m_basicTable->setCellText(0, 0, tr("Usage time (07:00 - 18:00)"), Qt::AlignLeft);
		m_basicTable->setCellText(1, 0, rateText(din.basicVentilationSetting(false, true, &room)), Qt::AlignLeft);
		m_basicTable->setCellText(0, 1, tr("Outside usage time"), Qt::AlignLeft);
		m_basicTable->setCellText(1, 1, rateText(din.basicVentilationSetting(false, false, &room)), Qt::AlignLeft);
	}

	setHeading(m_dayHeading, QString("<h3>%1</h3>").arg(tr("Enhanced day ventilation")));
	const QString& dayExplanation = din.m_enhancedDayVentilationExplanation;
	// The user's explanation takes a second row. It is shown even when no enhanced day ventilation
	// is set.
	setupTable(m_dayTable, dayExplanation.isEmpty() ? 1 : 2, width);
	if (din.m_enhancedDayVentilation) {
		m_dayTable->setCellText(0, 0, tr("During time of residence (%1)")
								.arg(residential ? tr("06:00 - 23:00") : tr("07:00 - 18:00")), Qt::AlignLeft);
		m_dayTable->setCellText(1, 0, rateText(din.enhancedDayVentilationValue()), Qt::AlignLeft);
	}
	else
		setMergedRow(m_dayTable, 0, tr("No enhanced day ventilation set"));
	if (!dayExplanation.isEmpty())
		setMergedRow(m_dayTable, 1, userText(dayExplanation));

	setHeading(m_nightHeading, QString("<h3>%1</h3>").arg(tr("Enhanced night ventilation")));
	const QString& nightExplanation = din.m_enhancedNightVentilationExplanation;
	const bool night = din.m_enhancedNightVentilation;
	// One row for the type or for the note that nothing is set, one for the rate if night
	// ventilation is on, and one for an explanation. With both there are 3 rows, with an
	// explanation alone 2.
	const int nightRows = 1 + int(night) + int(!nightExplanation.isEmpty());
	setupTable(m_nightTable, nightRows, width);
	if (night) {
		QString type;
		// A type other than these three leaves the text empty, and the first row is then blank.
		switch (din.nightVentilationType()) {
			case RZ::DIN4108_2Assessment::VT_WindowOnly: type = tr("Only window ventilation"); break;
			case RZ::DIN4108_2Assessment::VT_CrossVentilation: type = tr("Ventilation across floors"); break;
			case RZ::DIN4108_2Assessment::VT_Mechanical: type = tr("Mechanical ventilation system"); break;
		}
		setMergedRow(m_nightTable, 0, type);
		// The hours complement those of the day table: 23:00 - 06:00 against 06:00 - 23:00, and
		// 18:00 - 07:00 against 07:00 - 18:00. A change to one needs the same change to the other.
		m_nightTable->setCellText(0, 1, tr("Outside time of residence (%1)")
								  .arg(residential ? tr("23:00 - 06:00") : tr("18:00 - 07:00")), Qt::AlignLeft);
		m_nightTable->setCellText(1, 1, rateText(din.enhancedNightVentilationValue()), Qt::AlignLeft);
	}
	else
		setMergedRow(m_nightTable, 0, tr("No enhanced night ventilation set"));
	// The explanation takes the last row: row 2 below type and rate, or row 1 below the note.
	if (!nightExplanation.isEmpty())
		setMergedRow(m_nightTable, nightRows - 1, userText(nightExplanation));

	// Items are created only now, when all texts and cells are set, with each heading directly
	// before its table.
	addItem(new Ornex::ReportFrameItemTextFrame(m_basicHeading, device, width, S, 0, false));
	addItem(new Ornex::ReportFrameItemTable(m_basicTable, device, width, S, 0, false));
	addItem(new Ornex::ReportFrameItemTextFrame(m_dayHeading, device, width, S, 0, false));
	addItem(new Ornex::ReportFrameItemTable(m_dayTable, device, width, S, 0, false));
	addItem(new Ornex::ReportFrameItemTextFrame(m_nightHeading, device, width, S, 0, false));
	addItem(new Ornex::ReportFrameItemTable(m_nightTable, device, width, F, 0, false));
	Ornex::ReportFrameBase::update(device, width);
}


QString ReportFrameVentilation::rateText(double ratePerSecond) {
	// Converts a rate per second to one per hour: 0.5/3600 gives 0.50. The number has two decimals
	// and the decimal sign of the locale, and is padded to five characters.
	return QString("%L1 %2").arg(ratePerSecond*3600, 5, 'f', 2).arg("h<sup>-1</sup>");
}


void ReportFrameVentilation::setupTable(Ornex::Table* table, int rows, double width) {
	setupPlainTable(table, 2, rows);
	// Fixes the first column at half the width, so that the rates start at the same position in
	// all three tables.
	table->setColumnSizeFormat(0, Ornex::CellSizeFormater::Fixed, width/2);
}


void ReportFrameVentilation::setMergedRow(Ornex::Table* table, int row, const QString& text) {
	// Cells are addressed by column, then row. The merge spans 2 columns and 1 row, so the text
	// belongs in column 0; the row must already exist in the table.
	table->mergeCells(0, row, 2, 1);
	table->setCellText(0, row, text, Qt::AlignLeft);
}


void ReportFrameVentilation::setHeading(Ornex::TextFrame* heading, const QString& text) {
	heading->setText(text);
	heading->setBackgroundColor(Qt::white);
}
