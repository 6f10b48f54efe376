/*	Header and footer of a report page.  */
#ifndef Ornex_ReportPageDecoratorH
#define Ornex_ReportPageDecoratorH

#include <QFont>
#include <QStringList>

class QPainter;
class QPaintDevice;

namespace Ornex {

/*! The header of every report page (four texts: the first two small in one line, left and right, the last
	two bold in the line below, then a rule) and its footer (a rule and the page text at the right). Texts too
	long for their place are cut short with an ellipsis.
*/
class ReportPageDecorator {
public:
	/*! For pages of the width and height (device units of the device) in the report's font. */
	ReportPageDecorator(const QStringList& headerTexts, const QFont& font, QPaintDevice* device, double width,
						double height);

	/*! Height of the header with the space below it. */
	double headerHeight() const { return m_headerHeight; }
	/*! Height of the footer with the space above it. */
	double footerHeight() const { return m_footerHeight; }
	/*! Paints header and footer, the footer with the page text. */
	void draw(QPainter* painter, const QString& pageText) const;

private:
	/*! Draws two texts in one line, left and right, at the height y; returns the line's height. */
	double drawLine(QPainter* painter, const QFont& font, double y, const QString& left, const QString& right) const;

	QStringList		m_headerTexts;
	QFont			m_smallFont;
	QFont			m_boldFont;
	QPaintDevice*	m_device;
	double			m_width;
	double			m_height;
	double			m_millimetre;	///< device units per millimetre
	double			m_headerHeight = 0;
	double			m_footerHeight = 0;
};

} // namespace Ornex

#endif // Ornex_ReportPageDecoratorH
