/*	The layout of the report's component tables: headings, a table with two header rows and a legend.  */
#ifndef ReportFrameComponentTableH
#define ReportFrameComponentTableH

#include <memory>
#include <vector>

#include <QRectF>
#include <QString>
#include <QStringList>

#include "Ornex_ReportFrameBase.h"
#include "Ornex_Table.h"
#include "Ornex_TextFrame.h"

namespace RZ {
	class RoomConstruction;
}

class Report;

/*! A member frame listing room components or what they use, one row per entry: its headings, a table whose
	row 0 holds the captions and row 1 the units (the id and name columns 0 and 1 hold their caption over
	both rows, a line of the settings' frame width closes the header), the entries from row 2 on (or the
	frame's empty message over the whole row 2), and a legend of the symbols below the second column.

	The frames of the component kinds, the windows and the shading systems differ only in what the virtual
	functions give: headings, columns, rows, empty message and legend. Their texts are translated in the
	context of the frame's own class. A room with many components makes the frame taller than a page; it then
	breaks between the table's rows, and the next page repeats the header rows.
*/
class ReportFrameComponentTable : public Ornex::ReportFrameBase {
public:
	/*! A column: the caption of row 0, the unit of row 1 (not shown for columns 0 and 1) and the column's
		share of the width. */
	struct Column {
		QString	m_caption;
		QString	m_unit;
		double	m_share;
	};
	/*! A value cell: its text and its alignment in the cell. */
	struct Cell {
		QString			m_text;
		Qt::Alignment	m_alignment;
	};
	typedef std::vector<Cell> Row;

	ReportFrameComponentTable(Report* report, QTextDocument* document);
	~ReportFrameComponentTable() override;

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;
	/*! The headings with the header rows and the first entry, every further group of rows that merged cells
		hold together, the last one with the legend. */
	QVector<QRectF> subFrames() const override;
	/*! The two header rows, repeated above the entries on a page that continues the table. */
	QVector<Ornex::ReportRepeatedHeader> repeatedHeaders() const override;

	/*! The headings, top to bottom, and their rectangles. */
	std::vector<std::unique_ptr<Ornex::TextFrame> >	m_headings;
	std::vector<QRectF>								m_headingRects;
	Ornex::Table	m_table;
	QRectF			m_tableRect;
	Ornex::TextFrame	m_legend;
	QRectF			m_legendRect;
	/*! Space below each heading, above the headings and between table and legend. */
	double			m_headingSpacing;
	double			m_topSpacing;
	double			m_legendSpacing;

protected:
	/*! The HTML of the headings, top to bottom. */
	virtual QStringList headingTexts() const = 0;
	/*! Space above the headings; the report's space below a heading. */
	virtual double topSpacing() const;
	virtual std::vector<Column> columns() const = 0;
	/*! The entries, each with as many cells as there are columns. */
	virtual std::vector<Row> rows() const = 0;
	/*! Shown over the whole row 2 when there is no entry. */
	virtual QString emptyMessage() const = 0;
	/*! The entries of the legend, in order; a line break follows each that does not end in one. */
	virtual QStringList legendEntries() const = 0;
	/*! Last changes to the header cells once the rows are in (nothing by default). */
	virtual void finishHeader(bool hasRows);

	/*! Top of the table in the frame, below the headings. */
	double tableTop() const;

	/*! Positions in the room's component list (the IDs shown) of the components of a kind, in list order. */
	std::vector<unsigned int> componentsOfKind(int kind) const;

	/*! The row of a component whose other side is a zone of fixed temperature or the room itself: ID,
		construction, opaque area, the given cell, inside surface resistance and U-value. */
	Row roomSideRow(unsigned int position, const Cell& otherSide) const;
	/*! Name and construction type id of a component's construction type: "%1 [ID&nbsp;%2]";
		NO_VALUE without a construction type. */
	static QString constructionName(const RZ::RoomConstruction& component);
	/*! The U-value of a component's construction type with its inside surface resistance on both sides,
		"%L1" with 3 decimals, or NO_VALUE when there is none. */
	Cell uValueCell(const RZ::RoomConstruction& component) const;
};

#endif // ReportFrameComponentTableH
