/*
 * Builds the over-temperature results as a sequence of report items: headings, a verification
 * table and, when the settings ask for them, a table of hours over thresholds with a bar chart.
 * update() adds the items from top to bottom and calls the base class's update after the last one.
 * In the DIN 4108-2 mode the result table shows figures held by the model, otherwise degreeHours()
 * computes them from the temperature series. The user-defined result and the hours table both work
 * on the count n of common values, which update() derives once and hands on.
 */
#include "ReportFrameResultsOverTemperature.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

#include "ZUL_Unit.h"
#include "ZUL_UnitVector.h"

#include "Ornex_ReportFrameItemTable.h"
#include "Ornex_ReportFrameItemTextFrame.h"
#include "Ornex_Table.h"
#include "Ornex_TextFrame.h"

#include "RZ_WendoraModelInterface.h"

#include "LMC_ReportFrameItemBarDataChart.h"

#include "Report.h"
#include "ReportSettings.h"
#include "ReportTableStyle.h"

namespace {

/*! A number of the verification table: at least 4 characters wide, no decimals, in the user's locale. */
QString resultNumber(double value, const QString& unit) {
	// The unit goes into rich text as it is, so callers pass the degree sign as an HTML entity. A
	// value of 26 is padded with two leading blanks.
	return QString("%L1 %2").arg(value, 4, 'f', 0).arg(unit);
}

} // namespace


ReportFrameResultsOverTemperature::ReportFrameResultsOverTemperature(Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_heading(new Ornex::TextFrame(document)),
	m_verificationTitle(new Ornex::TextFrame(document)),
	m_hoursHeading(new Ornex::TextFrame(document)),
	m_valuesHeading(new Ornex::TextFrame(document)),
	m_chartHeading(new Ornex::TextFrame(document)),
	m_resultTable(new Ornex::Table(document, true, QSize())),
	m_hoursTable(new Ornex::Table(document, true, QSize()))
{
	for (Ornex::TextFrame* text : {m_heading, m_verificationTitle, m_hoursHeading, m_valuesHeading, m_chartHeading})
		text->setBackgroundColor(Qt::white);
}


ReportFrameResultsOverTemperature::~ReportFrameResultsOverTemperature() {
	// The report items are given these raw pointers, but the frame created the objects and deletes
	// them here, so an item must not delete them.
	for (Ornex::TextFrame* text : {m_heading, m_verificationTitle, m_hoursHeading, m_valuesHeading, m_chartHeading})
		delete text;
	delete m_resultTable;
	delete m_hoursTable;
}


void ReportFrameResultsOverTemperature::update(QPaintDevice* device, double width) {
	const double headingSpace = m_report->m_headingSpace;
	m_heading->setText(QString("<h2>%1</h2>").arg(tr("Results")));
	addItem(new Ornex::ReportFrameItemTextFrame(m_heading, device, width, headingSpace, 0, false));

	const ReportSettings* settings = Report::of(this)->reportSettings("[ReportFrameResultsOverTemperature::update]");
	const RZ::WendoraModelInterface* model = Report::of(this)->m_model;
	// Without a model or usable settings the heading is the one item added, and the base class's
	// update still runs for it.
	if (model == nullptr || settings == nullptr) {
		Ornex::ReportFrameBase::update(device, width);
		return;
	}
	const RZ::DIN4108_2Assessment& din = model->m_room.m_din4108_2Assessment;
	if (din.m_active)
		m_verificationTitle->setText(QString("<h3>%1 - %2</h3>").arg(tr("Verification according DIN 4108-2 2013 8.4.1"),
				din.m_residential ? tr("residential building") : tr("non residential building")));
	else
		m_verificationTitle->setText(QString("<h3>%1</h3>").arg(tr("Verification according user defined limit temperature")));
	addItem(new Ornex::ReportFrameItemTextFrame(m_verificationTitle, device, width, m_report->m_sectionSpace, 0, false));

	// time points and temperatures are read over their common length
	const RZ::OutputManager& outputs = model->m_outputManager;
	// With 8761 time points and 8760 temperatures n is 8760, so iterator offsets taken from it
	// stay inside both series.
	const std::size_t n = std::min(outputs.m_timePoints.size(), outputs.m_operativeTemperature.size());
	fillResultTable(*model, *settings, width, n);
	addItem(new Ornex::ReportFrameItemTable(m_resultTable, device, width, headingSpace, m_report->m_afterTableSpace,
											false));
	if (settings->OverTemperaturTable)
		addHoursOver(device, width, *model, *settings, n);

	Ornex::ReportFrameBase::update(device, width);
}


double ReportFrameResultsOverTemperature::degreeHours(const std::vector<double>& t, const std::vector<double>& theta,
													  double limit)
{
	const std::size_t n = std::min(t.size(), theta.size());
	double sum = 0;
	// Starting at 1 pairs each value with its predecessor and leaves the sum at 0 for fewer than
	// two values.
	for (std::size_t j = 1; j < n; ++j) {
		const double excess = (theta[j - 1] + theta[j])/2 - limit;
		// The mean decides, not the ends: 25 and 27 against a limit of 26.5 average 26 and add
		// nothing, while 27 and 29 against 26 exceed it by 2 K and add 2 Kh for an interval of one
		// hour (1/24 day).
		if (excess > 0)
			sum += (t[j] - t[j - 1])*24*excess;
	}
	return sum;
}


int ReportFrameResultsOverTemperature::thresholdCount(double first, double maximum) {
	// For first 26 and maximum 28.7 this is trunc(28 - 26) + 1 = 3, the thresholds 26, 27 and 28.
	// For first 28.5 the difference is -0.5, which truncates to 0, so a start between the whole
	// degree and the maximum still yields one threshold.
	return int(std::trunc(std::trunc(maximum) - first)) + 1;
}


std::vector<double> ReportFrameResultsOverTemperature::hoursOver(const std::vector<double>& theta, std::size_t n,
																 double first, int count)
{
	// A negative count would become a huge size in the cast, so it is raised to 0 first.
	std::vector<double> hours(std::size_t(std::max(0, count)), 0);
	n = std::min(n, theta.size());
	for (std::size_t j = 1; j < n; ++j) {
		const double mean = (theta[j - 1] + theta[j])/2;
		// The thresholds ascend, so the loop ends at the first one not exceeded. With first 26 and
		// a mean of 27.4 the entries for 26 and 27 grow by one; a mean equal to a threshold does
		// not count for it. An interval adds 1 whatever its length, so the result is in hours only
		// for hourly values.
		for (std::size_t k = 0; k < hours.size() && mean > first + double(k); ++k)
			hours[k] += 1;
	}
	return hours;
}


QString ReportFrameResultsOverTemperature::thresholdLabel(double first, int k) {
	// The thresholds are 1 apart, so first alone settles the decimals of all labels: 26 is
	// followed by 27, 25.5 by 26.5.
	const bool whole = first == std::floor(first);
	return QString("%L1").arg(first + k, 0, 'f', whole ? 0 : 1);
}


void ReportFrameResultsOverTemperature::fillResultTable(const RZ::WendoraModelInterface& model,
														const ReportSettings& settings, double width, std::size_t n)
{
	const RZ::DIN4108_2Assessment& din = model.m_room.m_din4108_2Assessment;
	const RZ::OutputManager& outputs = model.m_outputManager;
	const int extraRows = int(settings.OverTemperatureHoursP2) + int(settings.OverTemperatureHoursP4);
	// The DIN mode has four fixed rows (using hours, reference temperature, spacer, verification)
	// and one for each chosen extra. With both extras that is 6 rows, 3 of them framed, so the
	// frame starts at row 6 - 3 = 3, the verification row.
	const int rows = din.m_active ? 4 + extraRows : 2;
	// framed: the verification row and the degree-hour rows below it
	const int framed = din.m_active ? 1 + extraRows : 1;
	setupPlainTable(m_resultTable, 3, rows);
	m_resultTable->setColumnSizeFormat(0, Ornex::CellSizeFormater::Fixed, width/2);

	auto set = [this](int column, int row, const QString& text) {
		m_resultTable->setCellText(column, row, text, Qt::AlignLeft);
	};
	if (din.m_active) {
		m_resultTable->mergeCells(1, 2, 2, 1);
		const QStringList regions = {"A", "B", "C"};
		// The region is an index into the list: 0 is A, 2 is C.
		const int region = din.m_summerClimateRegion;
		set(0, 0, tr("Related to using hours"));
		set(1, 0, resultNumber(din.totalUsingHours(), "h"));
		set(0, 1, tr("Related to operative room temperature"));
		set(1, 1, resultNumber(din.referenceRoomTemperature(), "&deg;C"));
		// a custom climate has no region to name
		if (region >= 0 && region < regions.size())
			set(2, 1, tr("(Region %1)").arg(regions[region]));
		set(0, 2, " ");
		// Text, colour and comparison sign follow the model's flag; the two degree-hour figures
		// shown beside them are not compared here.
		const bool fulfilled = outputs.m_verificationFulfilled;
		set(0, 3, fulfilled ? tr("<b>Verification fullfilled.</b>")
							: tr("<b><font color=\"red\">Verification failed!</font></b>"));
		set(1, 3, QString("<b>%L1 %2 %L3 %4</b>").arg(outputs.m_overtemperatureDegreeHours, 4, 'f', 0)
				.arg(fulfilled ? "&le;" : "&gt;").arg(double(din.overtemperatureHours()), 4, 'f', 0).arg("Kh/a"));
		// The counter moves on only when the + 2K row is written, so the + 4K row takes row 4 when
		// it stands alone and row 5 otherwise.
		int row = 4;
		if (settings.OverTemperatureHoursP2) {
			set(0, row, tr("Related to operative room temperature + 2K"));
			set(1, row++, resultNumber(outputs.m_overtemperatureDegreeHours2K, "Kh/a"));
		}
		if (settings.OverTemperatureHoursP4) {
			set(0, row, tr("Related to operative room temperature + 4K"));
			set(1, row, resultNumber(outputs.m_overtemperatureDegreeHours4K, "Kh/a"));
		}
	}
	else {
		const double limit = model.m_room.m_overtemperatureLimit;
		const std::vector<double> t(outputs.m_timePoints.begin(), outputs.m_timePoints.begin() + long(n));
		set(0, 0, tr("Related to room temperature"));
		set(1, 0, resultNumber(limit, "&deg;C"));
		set(0, 1, tr("Overtemperature Kelvin hours"));
		set(1, 1, QString("<b>%1</b>").arg(resultNumber(degreeHours(t, outputs.m_operativeTemperature, limit), "Kh/a")));
	}

	// the verification row set apart from the degree-hour rows below it
	const double frameWidth = settings.m_frameWidth;
	Ornex::Table::frameRect(*m_resultTable, 0, 2, rows - framed, rows - 1, int(frameWidth));
	if (framed > 1) {
		for (int column = 0; column < 3; ++column)
			m_resultTable->cell(column, rows - framed).setBorderWidth(Ornex::TableCell::Bottom, frameWidth);
	}
	for (int row = rows - framed; row < rows; ++row)
		m_resultTable->cell(0, row).setLeftMargin(5);
}


void ReportFrameResultsOverTemperature::addHoursOver(QPaintDevice* device, double width,
													 const RZ::WendoraModelInterface& model,
													 const ReportSettings& settings, std::size_t n)
{
	const double headingSpace = m_report->m_headingSpace;
	const double afterTableSpace = m_report->m_afterTableSpace;
	m_hoursHeading->setText(QString("<h3>%1</h3>").arg(tr("Hours per year over certain temperatures")));
	addItem(new Ornex::ReportFrameItemTextFrame(m_hoursHeading, device, width, headingSpace, afterTableSpace, false));
	m_valuesHeading->setText(QString("<h4>%1</h4>").arg(tr("Table of values")));
	addItem(new Ornex::ReportFrameItemTextFrame(m_valuesHeading, device, width, headingSpace, afterTableSpace, false));

	const std::vector<double>& theta = model.m_outputManager.m_operativeTemperature;
	const double first = settings.StartOverTemperatur;
	// An empty range has no maximum to dereference, so this case must leave before max_element.
	if (n == 0) {
		setSingleCellHoursTable(tr("No operative temperatures in the results."));
		addItem(new Ornex::ReportFrameItemTable(m_hoursTable, device, width, headingSpace, afterTableSpace, false));
		return;
	}
	const double maximum = *std::max_element(theta.begin(), theta.begin() + long(n));
	// The negated comparison also catches a NaN on either side, which must not reach the cast to
	// int in thresholdCount().
	if (!(first <= maximum)) {
		setSingleCellHoursTable(tr("Maximum temperature is below %L1°C").arg(first, 0, 'f', 1));
		addItem(new Ornex::ReportFrameItemTable(m_hoursTable, device, width, headingSpace, afterTableSpace, false));
		return;
	}

	const int count = thresholdCount(first, maximum);
	const std::vector<double> hours = hoursOver(theta, n, first, count);
	// The values run downwards in blocks of two columns. 7 thresholds make 2 blocks of 5 rows, 20
	// make 4 blocks, and 21 switch to 10 rows and make 3. A single block shrinks to its count, so
	// 3 thresholds give 3 rows; with more blocks the last one may stay partly empty.
	const int perBlock = count > 20 ? 10 : 5;
	const int blocks = (count + perBlock - 1)/perBlock;
	const int rows = blocks == 1 ? count : perBlock;
	setupGridTable(m_hoursTable, 2*blocks, rows + 1, 1, m_report->m_cellIndent);
	for (int b = 0; b < blocks; ++b) {
		m_hoursTable->setCellText(2*b, 0, tr("T in °C"), Qt::AlignLeft);
		m_hoursTable->setCellText(2*b + 1, 0, tr("Hours over in h/a"), Qt::AlignLeft);
	}
	QStringList labels;
	for (int k = 0; k < count; ++k) {
		labels << thresholdLabel(first, k);
		// Row 0 holds the captions: with 5 rows per block, k = 6 lands in block 1 at row 2.
		const int block = k/rows;
		const int row = k%rows + 1;
		m_hoursTable->setCellText(2*block, row, labels.back(), Qt::AlignLeft);
		m_hoursTable->setCellText(2*block + 1, row, QString("%1").arg(hours[std::size_t(k)], 0, 'f', 1), Qt::AlignLeft);
	}
	addItem(new Ornex::ReportFrameItemTable(m_hoursTable, device, width, headingSpace, afterTableSpace, false));

	// The chart needs the filled table: both messages above return earlier, and here labels and
	// hours hold count entries each, one pair per bar.
	if (!settings.OverTemperaturChart)
		return;
	m_chartHeading->setText(QString("<h4>%1</h4>").arg(tr("Values as bar chart")));
	addItem(new Ornex::ReportFrameItemTextFrame(m_chartHeading, device, width, headingSpace, afterTableSpace, false));
	LMC::ReportFrameItemBarDataChart* chart = new LMC::ReportFrameItemBarDataChart(device, width, headingSpace, 0,
			tr("Limit in °C"), tr("Overtemperature hours in h/a"), true);
	chart->addBarData(labels, ZUL::UnitVector(hours.begin(), hours.end(), ZUL::Unit("h")), QString(), Qt::red);
	addItem(chart);
}


void ReportFrameResultsOverTemperature::setSingleCellHoursTable(const QString& text) {
	// The same table serves the full layout and the messages, so its size is set anew before the
	// text goes in.
	setupGridTable(m_hoursTable, 1, 1, 1, m_report->m_cellIndent);
	m_hoursTable->setCellText(0, 0, text, Qt::AlignLeft);
}
