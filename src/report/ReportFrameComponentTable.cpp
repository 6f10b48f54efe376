/*
 * Lays out a table of components between headings and a legend, while the derived class supplies
 * texts, columns and rows through virtual functions. update() collects these, fills the table and
 * stores rectangles and spacings. print(), tableTop(), subFrames() and repeatedHeaders() work from
 * that stored geometry, so they need an update() before them. The helpers at the end turn room
 * components into cells that the derived frames share.
 */
#include "ReportFrameComponentTable.h"

#include <algorithm>

#include <QPainter>

#include "RZ_ConstructionType.h"
#include "RZ_Database.h"
#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportSettings.h"
#include "ReportTableStyle.h"

namespace {

/*! Header rows: captions and units. */
const int HEADER_ROWS = 2;

} // namespace


ReportFrameComponentTable::ReportFrameComponentTable(Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_table(document, true),
	m_legend(document),
	m_headingSpacing(0),
	m_topSpacing(0),
	m_legendSpacing(0)
{
}


ReportFrameComponentTable::~ReportFrameComponentTable() {
}


double ReportFrameComponentTable::topSpacing() const {
	return m_report->m_afterHeadingSpace;
}


void ReportFrameComponentTable::finishHeader(bool /*hasRows*/) {
}


void ReportFrameComponentTable::update(QPaintDevice* device, double width) {
	const ReportSettings* settings = Report::of(this)->reportSettings("[ReportFrameComponentTable::update]");
	// settings of another kind leave the frame out
	m_isHidden = settings == nullptr;
	if (m_isHidden)
		return;

	m_topSpacing = topSpacing();
	m_headingSpacing = m_report->m_headingSpace;

	const QStringList headings = headingTexts();
	// Heading frames are kept from one update to the next: the resize drops surplus ones and
	// leaves new slots null, and only null slots get a new frame in the loop.
	m_headings.resize(size_t(headings.size()));
	m_headingRects.resize(m_headings.size());
	for (size_t i = 0; i < m_headings.size(); ++i) {
		if (!m_headings[i])
			m_headings[i].reset(new Ornex::TextFrame(m_textDocument));
		m_headings[i]->setText(headings[int(i)]);
		m_headings[i]->setBackgroundColor(Qt::white);
		m_headingRects[i] = m_headings[i]->frameRect(device, width);
	}

	const std::vector<Column> tableColumns = columns();
	const std::vector<Row> entries = rows();
	const int columnCount = int(tableColumns.size());

	// One row is reserved for the message when there are no entries: 2 + max(1, 0) = 3 rows, while
	// 5 entries give 7.
	setupPresetTable(&m_table, *settings, columnCount, HEADER_ROWS + std::max(1, int(entries.size())),
		width, HEADER_ROWS);
	// Shares are fractions of the frame width, so 0.1 at a width of 500 gives a column of 50.
	for (int c = 0; c < columnCount; ++c)
		m_table.setColumnSizeFormat(c, Ornex::CellSizeFormater::Fixed, tableColumns[size_t(c)].m_share*width);

	// header: the id and name captions span both header rows, a line closes the header
	for (int c = 0; c < columnCount; ++c) {
		m_table.setCellText(c, 0, tableColumns[size_t(c)].m_caption);
		if (c > 1)
			m_table.setCellText(c, 1, tableColumns[size_t(c)].m_unit);
		m_table.cell(c, 0).setAlignment(CENTRED);
		m_table.cell(c, 1).setAlignment(CENTRED);
		m_table.cell(c, 1).setBorderWidth(Ornex::TableCell::Bottom, settings->m_frameWidth);
	}
	// The arguments are column, row, number of columns and number of rows. Columns 0 and 1 are
	// addressed without a check, so columns() has to return at least two.
	m_table.mergeCells(0, 0, 1, HEADER_ROWS);
	m_table.mergeCells(1, 0, 1, HEADER_ROWS);

	for (size_t r = 0; r < entries.size(); ++r) {
		const int row = HEADER_ROWS + int(r);
		const Row& entry = entries[r];
		// A row with fewer cells than columns leaves the rest of its line unset, and surplus cells
		// are ignored.
		for (int c = 0; c < columnCount && c < int(entry.size()); ++c) {
			m_table.cell(c, row).setAlignment(entry[size_t(c)].m_alignment);
			m_table.setCellText(c, row, entry[size_t(c)].m_text);
		}
	}
	if (entries.empty()) {
		m_table.mergeCells(0, HEADER_ROWS, columnCount, 1);
		m_table.setCellText(0, HEADER_ROWS, emptyMessage(), CENTRED);
	}
	// Runs after the entries or the empty message are in place, so an override works on the filled
	// table.
	finishHeader(!entries.empty());

	// the legend starts below the second column
	QString legend;
	const QStringList entriesOfLegend = legendEntries();
	for (int i = 0; i < entriesOfLegend.size(); ++i) {
		// A break is added only between entries and only where the entry has none of its own, so
		// "a<br>", "b" and "a", "b" both give "a<br>b".
		legend += entriesOfLegend[i];
		if (i + 1 < entriesOfLegend.size() && !entriesOfLegend[i].endsWith(QLatin1String("<br>")))
			legend += QLatin1String("<br>");
	}
	// a closing line break would only add an empty line
	if (legend.endsWith(QLatin1String("<br>")))
		legend.chop(4);
	m_legend.setText(QStringLiteral("<small>%1</small>").arg(legend));
	m_legend.setBackgroundColor(Qt::white);
	// The width of the ID column serves as the legend's indent. The legend is narrowed by the same
	// amount, which keeps its right edge within the frame.
	const double indent = m_table.cellRect(0, 0).width();
	m_legendRect = m_legend.frameRect(device, width - indent).translated(indent, 0);
	m_legendSpacing = m_report->m_blockSpace;
	m_tableRect = m_table.tableRect(device, width);

	// The sum has to match the steps print() takes down the page. With a top space of 10, one
	// heading of 20 plus 5, a table of 100, a gap of 8 and a legend of 30, the frame is 173 high.
	double height = m_topSpacing;
	for (const QRectF& headingRect : m_headingRects)
		height += headingRect.height() + m_headingSpacing;
	height += m_tableRect.height() + m_legendSpacing + m_legendRect.height();
	m_wholeFrameRect = QRectF(0, 0, width, height);
}


void ReportFrameComponentTable::print(QPainter* painter, const QRectF& rect) {
	// Moves down by the distances that update() added up. If one is changed without the other, the
	// drawing no longer fits the frame height or the bands of subFrames().
	QPointF point = rect.topLeft();
	point.ry() += m_topSpacing;
	for (size_t i = 0; i < m_headings.size(); ++i) {
		m_headings[i]->drawFrame(painter, point, m_headingRects[i].width());
		point.ry() += m_headingRects[i].height() + m_headingSpacing;
	}
	m_table.drawTable(painter, QPointF(rect.left() + m_tableRect.x(), point.y()));
	point.ry() += m_tableRect.height() + m_legendSpacing;
	m_legend.drawFrame(painter, QPointF(rect.left() + m_legendRect.x(), point.y()), m_legendRect.width());
}


double ReportFrameComponentTable::tableTop() const {
	double top = m_topSpacing;
	for (const QRectF& headingRect : m_headingRects)
		top += headingRect.height() + m_headingSpacing;
	return top;
}


// The bands cover the whole frame: the first starts at 0 and takes in the headings, the last
// reaches the frame's bottom and takes in the legend. With the table top at 35, row edges (0, 40)
// and (40, 100) and a frame height of 173, the bands are 0 to 75 and 75 to 173.
QVector<QRectF> ReportFrameComponentTable::subFrames() const {
	const double tableTop = this->tableTop();
	const QVector<QPair<double, double> > edges = m_table.rowEdges();
	const double width = m_wholeFrameRect.width();
	QVector<QRectF> bands;
	// the headings stay with the header rows, which the table keeps with the first entry
	for (int i = 0; i < edges.size(); ++i) {
		const double top = bands.isEmpty() ? 0 : tableTop + edges[i].first;
		const double bottom = i + 1 == edges.size() ? m_wholeFrameRect.height() : tableTop + edges[i].second;
		bands.append(QRectF(0, top, width, bottom - top));
	}
	// Without row edges the whole frame forms a single band; a frame of zero height gives none.
	if (bands.isEmpty() && m_wholeFrameRect.height() > 0)
		bands.append(m_wholeFrameRect);
	return bands;
}


// The positions count from the top of the frame, like the bands of subFrames(). The rows end at
// the table's bottom, so the legend below lies outside the range that needs the header.
QVector<Ornex::ReportRepeatedHeader> ReportFrameComponentTable::repeatedHeaders() const {
	Ornex::ReportRepeatedHeader header;
	header.m_top = tableTop();
	header.m_bottom = header.m_top + m_table.headerHeight();
	header.m_rowsBottom = header.m_top + m_tableRect.height();
	return QVector<Ornex::ReportRepeatedHeader>{header};
}


// The position is used as an index without a check, so it has to come from the current list, as
// the results of componentsOfKind() do. It is also the ID shown in the first cell, which is not
// the construction type id in the second.
ReportFrameComponentTable::Row ReportFrameComponentTable::roomSideRow(unsigned int position,
	const Cell& otherSide) const
{
	const RZ::RoomConstruction& component = Report::of(this)->m_model->m_room.m_constructions[position];
	return Row{
		Cell{QString::number(position), Qt::AlignHCenter},
		Cell{constructionName(component), Qt::AlignLeft},
		Cell{localeFixed(component.m_opaqueArea, 2), Qt::AlignRight},
		otherSide,
		Cell{localeFixed(component.m_rsi, 3), Qt::AlignRight},
		uValueCell(component)
	};
}


// The result holds indices into the room's list, so it is valid only while that list keeps its
// order and size. No match gives an empty vector, which leads to the empty message.
std::vector<unsigned int> ReportFrameComponentTable::componentsOfKind(int kind) const {
	const RZ::Room& room = Report::of(this)->m_model->m_room;
	std::vector<unsigned int> positions;
	for (size_t i = 0; i < room.m_constructions.size(); ++i)
		if (room.m_constructions[i].m_kind == kind)
			positions.push_back(unsigned(i));
	return positions;
}


// The name is escaped because the cell text is HTML. Both values go into one arg() call, so a name
// that contains "%2" is not mistaken for a placeholder. A type "Wall" with id 12 gives "Wall
// [ID&nbsp;12]".
QString ReportFrameComponentTable::constructionName(const RZ::RoomConstruction& component) {
	if (component.m_constructionTypeItem == nullptr)
		return NO_VALUE;
	return QStringLiteral("%1 [ID&nbsp;%2]").arg(component.m_constructionTypeItem->name().toHtmlEscaped(),
			QString::number(component.m_constructionTypeId));
}


// The type is looked up by its id in the database. An unknown id and a failed calculation both end
// in the centred placeholder, and u is read only after success. The component's outside resistance
// plays no part, since m_rsi is passed for both sides.
ReportFrameComponentTable::Cell ReportFrameComponentTable::uValueCell(const RZ::RoomConstruction& component) const {
	const RZ::Database& database = *Report::of(this)->m_database;
	const RZ::ConstructionType* constructionType = database.constructionById(component.m_constructionTypeId);
	double u = 0;
	if (constructionType != nullptr && constructionType->calculateUValue(u, database, component.m_rsi, component.m_rsi))
		return Cell{localeFixed(u, 3), Qt::AlignRight};
	return Cell{NO_VALUE, Qt::AlignHCenter};
}

