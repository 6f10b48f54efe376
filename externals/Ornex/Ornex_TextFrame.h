/*	A block of rich text of a report, laid out for a device and a width.  */
#ifndef Ornex_TextFrameH
#define Ornex_TextFrameH

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QVector>

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace Ornex {

/*! An HTML text block. It lays its text out on a document of its own that takes, at every layout, the default
	font, default text option and style sheet of the report's document, so headings ("<h2>", "<h3>", "<h4>"),
	"<small>" and "<normal>" texts look alike in every frame.
*/
class TextFrame : public QObject {
	Q_OBJECT
public:
	/*! The text frame follows the looks of document (borrowed; it must outlive the text frame). */
	explicit TextFrame(QTextDocument* document, QObject* parent = nullptr);
	~TextFrame() override;

	void setText(const QString& html);
	const QString& text() const { return m_text; }
	/*! Fills the frame's rectangle before the text is drawn; invalid: transparent. */
	void setBackgroundColor(const QColor& color) { m_backgroundColor = color; }

	/*! Lays the text out for the device at the width; returns (0, 0, width, height). An empty text has
		the height 0. */
	QRectF frameRect(QPaintDevice* device, double width);
	/*! Draws the text laid out at the width with its top left at the point (laid out again when the width
		or the device differ from the last layout). With a clip on the painter only the lines inside it are
		drawn. */
	void drawFrame(QPainter* painter, const QPointF& topLeft, double width);

	/*! The text lines of the last layout as bands across the frame, top to bottom, lines beside each other
		(in table cells) joined: the frame may be split across pages between two bands. */
	QVector<QRectF> lineRects() const;

private:
	void layout(QPaintDevice* device, double width);
	/*! Draws the lines inside the clip of the paragraph that the clip's top cuts; returns where the rest of the
		document starts (the clip's top when no paragraph is cut). */
	double drawParagraphAtClipTop(QPainter* painter, const QRectF& clip) const;

	QTextDocument*	m_reportDocument;
	QTextDocument*	m_document;
	QString			m_text;
	QColor			m_backgroundColor;
	QPaintDevice*	m_layoutDevice = nullptr;
	double			m_layoutWidth = -1;
	bool			m_layoutValid = false;
};

} // namespace Ornex

#endif // Ornex_TextFrameH
