/*	Report frame of the room's dimensions, additional thermal mass and kind of building.  */
#ifndef ReportFrameRoomDataH
#define ReportFrameRoomDataH

#include <QCoreApplication>
#include <QRectF>

#include "Ornex_ReportFrameBase.h"
#include "Ornex_Table.h"
#include "Ornex_TextFrame.h"

class Report;

/*! The room data: floor area, height and air volume, the additional thermal mass (when there is one) and
	whether the building is residential. The numbers share one field width, so their decimal points line up.
*/
class ReportFrameRoomData : public Ornex::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameRoomData)
public:
	ReportFrameRoomData(Report* report, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	Ornex::TextFrame	m_heading;
	QRectF				m_headingRect;
	Ornex::Table		m_table;
	QRectF				m_tableRect;
	double				m_headingSpacing;
	double				m_topSpacing;
};

#endif // ReportFrameRoomDataH
