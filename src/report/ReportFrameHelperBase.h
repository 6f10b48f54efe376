/*	Base of the drawers that report frames own to lay out and draw a part of themselves.  */
#ifndef ReportFrameHelperBaseH
#define ReportFrameHelperBaseH

class QPainter;
class QPaintDevice;
class QPointF;
class QTextDocument;

class Report;

/*! A drawer of a part of a report frame (charts below the frame's text, for instance): the frame asks it at
	every layout pass for the height it needs at the page width, and lets it draw below a point when printed.
*/
class ReportFrameHelperBase {
public:
	/*! Report and document are borrowed; both outlive the helper. */
	ReportFrameHelperBase(Report* report, QTextDocument* document);
	virtual ~ReportFrameHelperBase();

	ReportFrameHelperBase(const ReportFrameHelperBase&) = delete;
	ReportFrameHelperBase& operator=(const ReportFrameHelperBase&) = delete;

	/*! Lays out for the width (device units of device); returns the height draw() needs, in device units. */
	virtual int update(QPaintDevice* device, double width) = 0;
	/*! Draws below the point and moves it down past what was drawn. */
	virtual void draw(QPainter* painter, QPointF& point) = 0;

	/*! The report: its layout values. */
	Report*			m_report;
	/*! The report's document. */
	QTextDocument*	m_document;
};

#endif // ReportFrameHelperBaseH
