/*
 * Lays out and draws a heading over a three-column table of caption, number and unit for the
 * room's dimensions, an optional thermal mass and the kind of building. update() fills the table
 * from the model, measures heading and table for the given width and stores their rectangles, the
 * spacings and the size of the whole frame. print() only places what was measured, so it needs an
 * update() first.
 */
#include "ReportFrameRoomData.h"

#include <algorithm>
#include <cmath>

#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportTableStyle.h"

namespace {

const QChar NON_BREAKING_HYPHEN(0x2011);

} // namespace

ReportFrameRoomData::ReportFrameRoomData(Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_heading(document),
	m_table(document, true),
	m_headingSpacing(0),
	m_topSpacing(0)
{
}


void ReportFrameRoomData::update(QPaintDevice* device, double width) {
	const RZ::Room& room = Report::of(this)->m_model->m_room;
	m_topSpacing = m_report->m_afterHeadingSpace;
	m_heading.setText(QStringLiteral("<h2>%1</h2>").arg(tr("Room Data")));
	m_heading.setBackgroundColor(Qt::white);
	m_headingRect = m_heading.frameRect(device, width);
	m_headingSpacing = m_report->m_headingSpace;

	const bool withMass = room.m_additionalMass > 0;
	// Three dimension rows and the kind of building, plus two rows for a mass; the count must
	// match the addRow calls below.
	const int rows = withMass ? 6 : 4;
	setupPlainTable(&m_table, 3, rows);
	m_table.setColumnSizeFormat(0, Ornex::CellSizeFormater::Fixed, 0.5*width);
	m_table.setColumnSizeFormat(1, Ornex::CellSizeFormater::Fixed, 0.25*width);

	// one field width for all numbers: the digits before the point of the largest one, at least one
	const double volume = room.m_floorArea*room.m_roomHeight;
	double digits = 1;
	std::vector<double> widthValues{room.m_floorArea, room.m_roomHeight, volume};
	if (withMass) {
		widthValues.push_back(room.m_additionalMass);
		widthValues.push_back(room.m_additionalMassHeatCapacity);
	}
	// Zero and negative values are skipped, as log10 has no finite result for them.
	for (double value : widthValues)
		if (value > 0)
			digits = std::max(digits, std::log10(value));
	// The whole part of the logarithm is one less than the digit count, so 3 adds that digit, the
	// point and the one decimal. A largest value of 250 gives int(2.39 + 3) = 5, the length of
	// 250.0; below 10 the minimum of 1 gives 4.
	const int fieldWidth = int(digits + 3);

	int row = 0;
	const auto addRow = [&](const QString& caption, const QString& format, double value, const QString& unit) {
		m_table.setCellText(0, row, caption, Qt::AlignLeft);
		m_table.cell(1, row).setAlignment(Qt::AlignRight);
		m_table.setCellText(1, row, format.arg(value, fieldWidth, 'f', 1));
		m_table.cell(2, row).setAlignment(Qt::AlignLeft);
		m_table.cell(2, row).setLeftMargin(5);
		m_table.setCellText(2, row, unit);
		++row;
	};
	addRow(tr("Net Floor Space:"), QStringLiteral("%L1 "), room.m_floorArea, QStringLiteral("m<sup>2</sup>"));
	addRow(tr("Clear Room Height:"), QStringLiteral("%L1 "), room.m_roomHeight, QStringLiteral("m"));
	addRow(tr("Room Air Volume:"), QStringLiteral("%L1 "), volume, QStringLiteral("m<sup>3</sup>"));
	if (withMass) {
		addRow(tr("Additional thermal mass:"), QStringLiteral("%L1"), room.m_additionalMass, QStringLiteral("kg"));
		addRow(tr("Specific Heat Capacity of Thermal Mass:"), QStringLiteral("%L1"), room.m_additionalMassHeatCapacity,
			   QStringLiteral("J/kgK"));
	}
	m_table.setCellText(0, row, tr("<b>Kind of building:</b>"), Qt::AlignLeft);
	m_table.cell(1, row).setAlignment(Qt::AlignRight);
	// on one line, its end below the numbers: no break at its blanks nor at a hyphen
	const QString building = room.m_din4108_2Assessment.m_residential ? tr("<b>Residential building</b>")
																	  : tr("<b>Non-residential building</b>");
	// Works on a copy, since replace() changes the string in place. It runs over the tags as well,
	// so the tags in a translation must hold no blank or hyphen.
	m_table.setCellText(1, row, QString(building).replace(QLatin1Char(' '), QLatin1String("&nbsp;"))
						.replace(QLatin1Char('-'), NON_BREAKING_HYPHEN));

	m_tableRect = m_table.tableRect(device, width);
	// The height sums the same four parts that print() steps through, so a spacing changed in one
	// place must change in the other.
	m_wholeFrameRect = QRectF(0, 0, width, m_headingRect.height() + m_headingSpacing + m_tableRect.height()
							  + m_topSpacing);
}


void ReportFrameRoomData::print(QPainter* painter, const QRectF& rect) {
	QPointF point = rect.topLeft();
	point.ry() += m_topSpacing;
	m_heading.drawFrame(painter, point, m_headingRect.width());
	point.ry() += m_headingRect.height() + m_headingSpacing;
	m_table.drawTable(painter, QPointF(rect.left() + m_tableRect.x(), point.y()));
}
