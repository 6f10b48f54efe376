/*	Report frame item of a table.  */
#ifndef Ornex_ReportFrameItemTableH
#define Ornex_ReportFrameItemTableH

#include "Ornex_ReportFrameItemBase.h"

namespace Ornex {

class Table;

/*! An item showing a table of its frame (which it refers to and does not own). It may be split across pages
	between its rows (rows joined by merged cells stay together); a page that continues it starts with the
	table's header rows.
*/
class ReportFrameItemTable : public ReportFrameItemBase {
public:
	ReportFrameItemTable(Table* table, QPaintDevice* device, double width, double spaceBefore, double spaceAfter,
						 bool keepTogether);

	QSizeF layout() override;
	void draw(QPainter* painter, const QPointF& topLeft) override;
	QVector<QRectF> subFrames() const override;
	/*! The table's header rows. */
	double headerHeight() const override;

	/*! The table shown. */
	Table* table() const { return m_table; }

private:
	Table*	m_table;
};

} // namespace Ornex

#endif // Ornex_ReportFrameItemTableH
