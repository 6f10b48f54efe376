/*	Table layout and painting: column widths at a width, wrapping, frames and spacing, cell alignment, the
	document left as it was, device resolution.  */
#include <QtTest>

#include <QImage>
#include <QPainter>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include "GuiTest_Main.h"

#include "Ornex_Table.h"
#include "Ornex_TextFrameWidgetBase.h"

namespace {

/*! A frame widget that paints one table at its full width and counts its draw calls. */
class TableFrame : public Ornex::TextFrameWidgetBase {
public:
	TableFrame() : m_table(textDocument(), true) {}
	void draw(QPainter* painter, const QRectF& frame) override {
		++m_draws;
		m_frame = frame;
		m_table.tableRect(painter->device(), frame.width());
		m_table.drawTable(painter, frame.topLeft());
	}
	Ornex::Table	m_table;
	QRectF			m_frame;
	int				m_draws = 0;
};

/*! The width of a text on one line in the document's font on the device. */
double naturalWidth(QTextDocument& document, const QString& html, QPaintDevice* device) {
	QTextDocument d;
	d.documentLayout()->setPaintDevice(device);
	d.setDefaultFont(document.defaultFont());
	d.setDocumentMargin(0);
	d.setHtml(html);
	return d.idealWidth();
}

} // namespace

class TableTest : public QObject {
	Q_OBJECT
private slots:
	void cellsAndBounds();
	void geometryOfFramesSpacingAndMargin();
	void shortColumnKeepsItsWidth();
	void naturalWidthsWithoutAdjusting();
	void alignmentSurvivesTheText();
	void documentLeftAsItWas();
	void scalesWithTheDevice();
	void paintsFramesAndText();
};


void TableTest::cellsAndBounds() {
	QTextDocument document;
	Ornex::Table table(&document, true);
	table.setColumnsRows(3, 2, 1);
	QCOMPARE(table.columnCount(), 3);
	QCOMPARE(table.rowCount(), 2);
	QCOMPARE(table.headerRowCount(), 1);
	table.setCellText(2, 1, "<b>x</b>");
	table.setCellText(3, 0, "outside");
	table.setCellText(-1, 0, "outside");
	QCOMPARE(table.cellText(2, 1), QString("<b>x</b>"));
	QCOMPARE(table.cellText(3, 0), QString());
	QCOMPARE(table.cellRect(0, 0), QRectF()); // not laid out yet
	table.clear();
	QCOMPARE(table.columnCount(), 0);
	QCOMPARE(table.cellText(2, 1), QString());
	QImage image(100, 100, QImage::Format_ARGB32);
	QRectF empty = table.tableRect(&image, 100);
	QVERIFY(empty.width() <= 100);
	QPainter painter(&image);
	table.drawTable(&painter, QPointF(0, 0)); // nothing to paint, no crash
}


// Outer frame 2, spacing 4, inner frame 1, margin 4 at 96 dpi: the first cell's frame starts at 6, its text
// at 11; adjusted to the width the table spans it exactly.
void TableTest::geometryOfFramesSpacingAndMargin() {
	QTextDocument document;
	Ornex::Table table(&document, true);
	table.setColumnsRows(2, 2, 0);
	table.setOuterFrameWidth(2);
	table.setInnerFrameWidth(1);
	table.setSpacing(4);
	table.setMargin(4);
	table.setCellText(0, 0, "Floor area");
	table.setCellText(1, 0, "20.0 m<sup>2</sup>");
	table.setCellText(0, 1, "Room air volume");
	table.setCellText(1, 1, "60.0 m<sup>3</sup>");
	QImage image(600, 200, QImage::Format_ARGB32);
	image.setDotsPerMeterX(3780); // 96 dpi
	image.setDotsPerMeterY(3780);
	QRectF rect = table.tableRect(&image, 500);
	QCOMPARE(rect.topLeft(), QPointF(0, 0));
	QCOMPARE(rect.width(), 500.0);
	QRectF first = table.cellRect(0, 0), second = table.cellRect(1, 0), below = table.cellRect(0, 1);
	QCOMPARE(first.topLeft(), QPointF(6, 6));
	QCOMPARE(second.left(), first.right() + 4);
	QCOMPARE(below.top(), first.bottom() + 4);
	QCOMPARE(table.cellRect(1, 1).right() + 4 + 2, 500.0);
	QCOMPARE(table.cellRect(1, 1).bottom() + 4 + 2, rect.height());
	QVERIFY(first.height() >= QFontMetricsF(document.defaultFont(), &image).height() + 10);
	// same device and width, same rectangle
	QCOMPARE(table.tableRect(&image, 500), rect);
}


// Too narrow for both texts on one line: the short column keeps its natural width, the long one wraps.
void TableTest::shortColumnKeepsItsWidth() {
	QTextDocument document;
	Ornex::Table table(&document, true);
	table.setColumnsRows(2, 1, 0);
	table.setOuterFrameWidth(0);
	table.setInnerFrameWidth(0);
	table.setSpacing(0);
	table.setMargin(0);
	const QString shortText = "Floor area";
	const QString longText = "a long explanation that needs several lines at this width of the table";
	table.setCellText(0, 0, shortText);
	table.setCellText(1, 0, longText);
	QImage image(10, 10, QImage::Format_ARGB32);
	const double shortWidth = naturalWidth(document, shortText, &image);
	const double longWidth = naturalWidth(document, longText, &image);
	const double width = (shortWidth + longWidth)/2;
	QRectF rect = table.tableRect(&image, width);
	QCOMPARE(rect.width(), width);
	QVERIFY(qAbs(table.cellRect(0, 0).width() - shortWidth) < 1e-6);
	QVERIFY(table.cellRect(0, 0).height() > 1.5*QFontMetricsF(document.defaultFont(), &image).height()); // the row grew
}


void TableTest::naturalWidthsWithoutAdjusting() {
	QTextDocument document;
	Ornex::Table table(&document, false);
	table.setColumnsRows(1, 1, 0);
	table.setOuterFrameWidth(0);
	table.setInnerFrameWidth(0);
	table.setSpacing(0);
	table.setMargin(0);
	table.setCellText(0, 0, "Floor area");
	QImage image(10, 10, QImage::Format_ARGB32);
	QRectF rect = table.tableRect(&image, 1000);
	QVERIFY(qAbs(rect.width() - naturalWidth(document, "Floor area", &image)) < 1e-6);
	table.setTableSize(QSize(20, 100)); // a table size limits the width: wrapped at the blank
	QCOMPARE(table.tableRect(&image, 1000).width(), naturalWidth(document, "Floor", &image));
}


void TableTest::alignmentSurvivesTheText() {
	QTextDocument document;
	Ornex::Table table(&document, true);
	table.setColumnsRows(2, 1, 0);
	table.cell(1, 0).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
	table.setCellText(1, 0, "12.5");
	QCOMPARE(table.cell(1, 0).alignment(), Qt::AlignRight | Qt::AlignVCenter);
	table.setCellText(1, 0, "12.5", Qt::AlignLeft);
	QCOMPARE(table.cell(1, 0).alignment(), Qt::Alignment(Qt::AlignLeft));
	QCOMPARE(table.cell(0, 0).alignment(), Qt::Alignment(Qt::AlignLeft));
}


// The document serves other texts as well: margin, text option and contents' owner stay usable.
void TableTest::documentLeftAsItWas() {
	QTextDocument document;
	document.setDocumentMargin(7);
	QTextOption option;
	option.setAlignment(Qt::AlignJustify);
	document.setDefaultTextOption(option);
	Ornex::Table table(&document, true);
	table.setColumnsRows(1, 1, 0);
	table.setCellText(0, 0, "right", Qt::AlignRight);
	QImage image(200, 50, QImage::Format_ARGB32);
	table.tableRect(&image, 200);
	QPainter painter(&image);
	table.drawTable(&painter, QPointF(0, 0));
	QCOMPARE(document.documentMargin(), 7.0);
	QCOMPARE(document.defaultTextOption().alignment(), Qt::Alignment(Qt::AlignJustify));
}


// At 192 dpi frames, spacing and margins are twice as wide as at 96 dpi.
void TableTest::scalesWithTheDevice() {
	QTextDocument document;
	Ornex::Table table(&document, true);
	table.setColumnsRows(1, 1, 0);
	table.setOuterFrameWidth(2);
	table.setInnerFrameWidth(1);
	table.setSpacing(4);
	table.setMargin(4);
	table.setCellText(0, 0, "x");
	QImage image(400, 100, QImage::Format_ARGB32);
	image.setDotsPerMeterX(7559);
	image.setDotsPerMeterY(7559);
	table.tableRect(&image, 400);
	QVERIFY(qAbs(table.cellRect(0, 0).left() - 12) < 0.1);
}


void TableTest::paintsFramesAndText() {
	TableFrame frame;
	frame.m_table.setColumnsRows(2, 1, 0);
	frame.m_table.setOuterFrameWidth(2);
	frame.m_table.setInnerFrameWidth(1);
	frame.m_table.setSpacing(4);
	frame.m_table.setMargin(4);
	frame.m_table.setCellText(0, 0, "<font color=\"#FF0000\">WWWW</font>");
	frame.m_table.setCellText(1, 0, "value");
	frame.resize(300, 80);
	QImage image = frame.grab().toImage();
	QVERIFY(frame.m_draws > 0);
	QCOMPARE(frame.m_frame, QRectF(frame.contentsRect()));
	QCOMPARE(image.pixelColor(1, 1), QColor(Qt::black));			// outer frame
	QCOMPARE(image.pixelColor(3, 3), frame.palette().color(QPalette::Base));	// spacing
	QCOMPARE(image.pixelColor(6, 20), QColor(Qt::black));			// inner frame of the first cell
	bool red = false;
	QRectF cell = frame.m_table.cellRect(0, 0);
	for (int x = int(cell.left()); x < int(cell.right()) && !red; ++x)
		for (int y = int(cell.top()); y < int(cell.bottom()) && !red; ++y)
			red = image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80;
	QVERIFY(red);
	QCOMPARE(frame.textDocument()->defaultFont(), frame.font());
}

GUITEST_MAIN(TableTest)
#include "Ornex_TableTest.moc"
