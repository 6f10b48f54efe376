/*	Widget that paints rich text laid out on its own text document (tables, text blocks).  */
#ifndef Ornex_TextFrameWidgetBaseH
#define Ornex_TextFrameWidgetBaseH

#include <QWidget>

class QPainter;
class QTextDocument;

namespace Ornex {

/*! A white frame whose subclass draws into it with draw(), from the paint event, on the frame
	rectangle (the contents rectangle of the widget). The text document carries the widget's font and
	serves the subclass's tables and text blocks as layout engine.
*/
class TextFrameWidgetBase : public QWidget {
	Q_OBJECT
public:
	explicit TextFrameWidgetBase(QWidget* parent = nullptr);
	~TextFrameWidgetBase() override;

	/*! The document the subclass lays out its texts on; owned by the widget. */
	QTextDocument* textDocument() const { return m_textDocument; }

protected:
	/*! Draws the contents into the frame rectangle. */
	virtual void draw(QPainter* painter, const QRectF& frame) = 0;

	/*! Fills the background with the palette's Base colour, then calls draw(). */
	void paintEvent(QPaintEvent* event) override;
	/*! Keeps the document's default font equal to the widget's font. */
	void changeEvent(QEvent* event) override;

private:
	QTextDocument*	m_textDocument;
};

} // namespace Ornex

#endif // Ornex_TextFrameWidgetBaseH
