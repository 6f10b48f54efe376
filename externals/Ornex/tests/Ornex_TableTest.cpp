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

/*! A 96 dpi image. */
QImage screenImage(int width = 600, int height = 300) {
	QImage image(width, height, QImage::Format_ARGB32);
	image.setDotsPerMeterX(3780);
	image.setDotsPerMeterY(3780);
	image.fill(Qt::white);
	return image;
}

/*! A table without frames, spacing and margins: cell rectangles are the text areas. */
void bare(Ornex::Table& table, int columns, int rows) {
	table.setColumnsRows(columns, rows, 0);
	table.setOuterFrameWidth(0);
	table.setInnerFrameWidth(0);
	table.setSpacing(0);
	table.setMargin(0);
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
	void mergedCells();
	void columnSizeFormats_data();
	void columnSizeFormats();
	void numbersAreWords();
	void rowAndCellMargins();
	void bordersAndFramedBlocks();
	void presetAndCellsBeforeLayout();
	void outsideTheTableIgnored();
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

// A merged cell spans its columns and rows, holds its rows together at page breaks and its text decides their
// size; header rows stay with the first row below them.
void TableTest::mergedCells() {
	QTextDocument document;
	Ornex::Table table(&document, true);
	table.setColumnsRows(3, 5, 1);
	table.setSpacing(2);
	table.setOuterFrameWidth(1);
	for (int r = 0; r < 5; ++r)
		for (int c = 0; c < 3; ++c)
			table.setCellText(c, r, QString("c%1r%2").arg(c).arg(r));
	table.mergeCells(0, 1, 2, 1);
	table.mergeCells(2, 2, 1, 2);
	table.setCellText(2, 2, "first<br>second<br>third<br>fourth<br>fifth");
	QImage image = screenImage();
	table.tableRect(&image, 500);
	const QRectF wide = table.cellRect(0, 1);
	QCOMPARE(wide.left(), table.cellRect(0, 0).left());
	QCOMPARE(wide.right(), table.cellRect(1, 0).right());
	QVERIFY(table.cell(1, 1).isCovered());
	QCOMPARE(table.cell(0, 1).columnSpan(), 2);
	const QRectF tall = table.cellRect(2, 2);
	QCOMPARE(tall.top(), table.cellRect(0, 2).top());
	QCOMPARE(tall.bottom(), table.cellRect(0, 3).bottom());
	// five lines in two rows: the lower row grew
	QVERIFY(table.cellRect(0, 3).height() > 2*table.cellRect(0, 2).height());
	const QVector<QPair<double, double> > bands = table.rowEdges();
	QCOMPARE(bands.size(), 3);	// header with row 1, rows 2 and 3 together, row 4
	QCOMPARE(bands[0].first, 0.0);
	QCOMPARE(bands[0].second, table.cellRect(0, 1).bottom());
	QCOMPARE(bands[1].first, bands[0].second);
	QCOMPARE(bands[1].second, table.cellRect(0, 3).bottom());
	QCOMPARE(bands[2].second, table.tableRect(&image, 500).height());
	// merges that overlap another or leave the table change nothing
	table.mergeCells(1, 0, 1, 2);
	table.mergeCells(2, 4, 2, 1);
	table.mergeCells(0, 0, 1, 1);
	QCOMPARE(table.cell(1, 0).rowSpan(), 1);
	QCOMPARE(table.cell(2, 4).columnSpan(), 1);
	QCOMPARE(table.cell(0, 0).columnSpan(), 1);
}


// Column widths (text area plus cell frames and margins) of a 600 px wide table at 96 dpi.
void TableTest::columnSizeFormats_data() {
	QTest::addColumn<bool>("adjust");
	QTest::addColumn<QVector<int> >("formats");
	QTest::addColumn<QVector<double> >("sizes");
	QTest::addColumn<QStringList>("texts");
	QTest::addColumn<QVector<double> >("widths");	// negative: at least that much
	const QStringList shortTexts{"x", "x", "x"};
	QTest::newRow("fixed in device units, the others fill the rest") << true << QVector<int>{2, 0, 0}
		<< QVector<double>{150, 0, 0} << shortTexts << QVector<double>{150, 225, 225};
	QTest::newRow("per cent, not adjusted: the table is narrower") << false << QVector<int>{1, 1, 1}
		<< QVector<double>{20, 40, 10} << shortTexts << QVector<double>{120, 240, 60};
	QTest::newRow("per cent, adjusted: stretched to the width") << true << QVector<int>{1, 1, 1}
		<< QVector<double>{10, 20, 20} << shortTexts << QVector<double>{120, 240, 240};
	QTest::newRow("more than the width: shrunk together") << true << QVector<int>{2, 2, 2}
		<< QVector<double>{400, 400, 400} << shortTexts << QVector<double>{200, 200, 200};
	QTest::newRow("never narrower than a word") << true << QVector<int>{2, 0, 0}
		<< QVector<double>{5, 0, 0} << QStringList{"Overtemperature", "b", "c"} << QVector<double>{-50, 0, 0};
	// the others shrink further, so the table stays within the width
	QTest::newRow("a long word, the others shrunk to the rest") << true << QVector<int>{2, 2, 2}
		<< QVector<double>{200, 200, 200} << QStringList{"a", "b", "Overtemperaturedegreehoursaboveeverythreshold"}
		<< QVector<double>{0, 0, -300};
}


void TableTest::columnSizeFormats() {
	QFETCH(bool, adjust);
	QFETCH(QVector<int>, formats);
	QFETCH(QVector<double>, sizes);
	QFETCH(QStringList, texts);
	QFETCH(QVector<double>, widths);
	QTextDocument document;
	Ornex::Table table(&document, adjust);
	bare(table, 3, 1);
	table.setInnerFrameWidth(1);
	table.setMargin(2);
	for (int c = 0; c < 3; ++c) {
		table.setCellText(c, 0, texts[c]);
		table.setColumnSizeFormat(c, Ornex::CellSizeFormater::FormatType(formats[c]), sizes[c]);
	}
	QImage image = screenImage();
	const QRectF rect = table.tableRect(&image, 600);
	double sum = 0;
	for (int c = 0; c < 3; ++c) {
		const double w = table.cellRect(c, 0).width();
		sum += w;
		if (widths[c] > 0)
			QVERIFY2(qAbs(w - widths[c]) < 1e-6, qPrintable(QString("column %1: %2").arg(c).arg(w)));
		else
			QVERIFY2(w >= -widths[c], qPrintable(QString("column %1: %2").arg(c).arg(w)));
	}
	QVERIFY(qAbs(rect.width() - sum) < 1e-6);
	QVERIFY(rect.width() <= 600 + 1e-6);
	// the per-cent sizes of setFixedColumnSizes() are the same as the Percent format
	if (formats == QVector<int>{1, 1, 1}) {
		Ornex::Table fixed(&document, adjust);
		bare(fixed, 3, 1);
		fixed.setInnerFrameWidth(1);
		fixed.setMargin(2);
		fixed.setFixedColumnSizes(sizes);
		QCOMPARE(fixed.tableRect(&image, 600).width(), rect.width());
	}
}


// Qt breaks lines after the separators of a number; a narrow column still shows it whole, on one line.
void TableTest::numbersAreWords() {
	QTextDocument document;
	QImage image = screenImage();
	Ornex::Table oneLine(&document, true);
	bare(oneLine, 1, 1);
	oneLine.setCellText(0, 0, "x");
	const double lineHeight = oneLine.tableRect(&image, 600).height();
	for (const QString& number : {QString("1,234.56"), QString("0.60")}) {
		// a narrow column beside two that take the rest of the width
		Ornex::Table table(&document, true);
		bare(table, 3, 1);
		table.setCellText(0, 0, number);
		table.setColumnSizeFormat(0, Ornex::CellSizeFormater::Fixed, 5);
		for (int c = 1; c < 3; ++c) {
			table.setCellText(c, 0, "x");
			table.setColumnSizeFormat(c, Ornex::CellSizeFormater::Fixed, 295);
		}
		table.tableRect(&image, 600);
		QVERIFY2(table.cellRect(0, 0).width() >= naturalWidth(document, number, &image) - 1e-6, qPrintable(number));
		QCOMPARE(table.cellRect(0, 0).height(), lineHeight);
	}
}


// Row margins add space above and below a row's texts, a cell's left margin moves its text right.
void TableTest::rowAndCellMargins() {
	QTextDocument document;
	Ornex::Table table(&document, false);
	bare(table, 2, 2);
	table.setCellText(0, 0, "Floor area");
	table.setCellText(1, 0, "20 m<sup>2</sup>");
	table.setCellText(0, 1, "Volume");
	table.setCellText(1, 1, "60 m<sup>3</sup>");
	QImage image = screenImage();
	table.tableRect(&image, 600);
	const QRectF row0 = table.cellRect(0, 0), value = table.cellRect(1, 1);
	table.setRowMargins(0, 4, 6);
	table.cell(1, 1).setLeftMargin(5);
	table.tableRect(&image, 600);
	QCOMPARE(table.cellRect(0, 0).height(), row0.height() + 10);
	QCOMPARE(table.cellRect(1, 1).width(), value.width() + 5);
	// at 192 dpi both count twice
	QImage sharp = screenImage();
	sharp.setDotsPerMeterX(7559);
	sharp.setDotsPerMeterY(7559);
	table.setRowMargins(1, 10, 0);
	const double before = table.tableRect(&sharp, 1200).height();
	table.setRowMargins(1, 20, 0);
	QVERIFY(qAbs(table.tableRect(&sharp, 1200).height() - before - 20) < 0.1);
	// the text is drawn below its row margin and right of its cell margin
	table.setRowMargins(0, 10, 0);
	QImage painted = screenImage();
	table.tableRect(&painted, 600);
	QPainter painter(&painted);
	table.drawTable(&painter, QPointF(0, 0));
	painter.end();
	bool inkInMargin = false, inkBelow = false;
	for (int x = 0; x < int(table.cellRect(0, 0).width()); ++x) {
		for (int y = 0; y < 9; ++y)
			inkInMargin = inkInMargin || qGray(painted.pixel(x, y)) < 200;
		for (int y = 10; y < int(table.cellRect(0, 0).bottom()); ++y)
			inkBelow = inkBelow || qGray(painted.pixel(x, y)) < 200;
	}
	QVERIFY(!inkInMargin);
	QVERIFY(inkBelow);
}


// Cell borders of their own widths; a framed block; touching cells share one line of the wider width.
void TableTest::bordersAndFramedBlocks() {
	QTextDocument document;
	Ornex::Table table(&document, true);
	bare(table, 3, 3);
	table.setMargin(6);
	for (int r = 0; r < 3; ++r)
		table.setRowMargins(r, 10, 10);
	Ornex::Table::frameRect(table, 1, 2, 1, 2, 3);
	table.cell(0, 0).setBorderWidth(Ornex::TableCell::CellBorder(Ornex::TableCell::Bottom | Ornex::TableCell::Right), 2);
	QCOMPARE(table.cell(0, 0).borderWidth(Ornex::TableCell::Bottom), 2.0);
	QCOMPARE(table.cell(0, 0).borderWidth(Ornex::TableCell::Top), -1.0);
	QImage image = screenImage(300, 200);
	table.tableRect(&image, 300);
	QPainter painter(&image);
	table.drawTable(&painter, QPointF(0, 0));
	painter.end();
	auto black = [&](double x, double y) { return qGray(image.pixel(int(x), int(y))) < 100; };
	const QRectF block = table.cellRect(1, 1).united(table.cellRect(2, 2));
	const double mid = block.center().y();
	QVERIFY(black(block.left() + 0.5, mid));		// left side of the block, centred on the edge
	QVERIFY(black(block.left() - 1, mid));
	QVERIFY(black(block.right() - 1, mid));			// the table's edge: inside
	QVERIFY(black(block.center().x(), block.top() + 0.5));
	QVERIFY(black(block.center().x(), block.bottom() - 1));
	QVERIFY(!black(table.cellRect(1, 1).right(), mid - 10));	// inside the block: no line
	QVERIFY(!black(table.cellRect(1, 1).center().x(), table.cellRect(1, 1).bottom()));
	const QRectF first = table.cellRect(0, 0);
	QVERIFY(black(first.center().x(), first.bottom()));	// shared with the cell below
	QVERIFY(black(first.right(), first.center().y()));
	QVERIFY(!black(first.left() + 1, first.center().y()));	// no inner frame
	QVERIFY(!black(first.center().x(), first.top() + 1));
}


// A preset sets shape, width and looks; a cell's rectangle is known before tableRect() from the table size.
void TableTest::presetAndCellsBeforeLayout() {
	QTextDocument document;
	Ornex::Table table(&document, true);
	Ornex::TablePrepare preset;
	preset.m_columns = 2;
	preset.m_rows = 3;
	preset.m_width = 400;
	preset.m_frameWidth = 2;
	preset.m_secondValue = 3;
	preset.m_innerFrameWidth = 1;
	preset.m_backgroundColor = Qt::white;
	table.set(preset);
	QCOMPARE(table.columnCount(), 2);
	QCOMPARE(table.rowCount(), 3);
	QCOMPARE(table.tableSize().width(), 400);
	table.setColumnSizeFormat(0, Ornex::CellSizeFormater::Fixed, 100);
	table.setCellText(0, 0, "ID");
	QCOMPARE(table.cellRect(0, 0).width(), 100.0);
	QCOMPARE(table.cellRect(0, 0).left(), 2.0);	// the outer frame, no spacing
	QImage image = screenImage(600, 200);
	image.fill(Qt::red);
	QCOMPARE(table.tableRect(&image, 1000).width(), 2 + 100.0 + 8 + 2);	// not adjusted: as wide as its texts
	table.setCellText(1, 1, QString("a long text that needs more room than the table has ").repeated(3));
	const QRectF rect = table.tableRect(&image, 1000);	// but never wider than the preset's width
	QCOMPARE(rect.width(), 400.0);
	QCOMPARE(table.cellRect(0, 0).top(), 2.0);
	QPainter painter(&image);
	table.drawTable(&painter, QPointF(0, 0));
	painter.end();
	QCOMPARE(image.pixelColor(1, 1), QColor(Qt::black));		// outer frame 2
	QCOMPARE(image.pixelColor(2, 50), QColor(Qt::black));		// inner frame 1 of the first cell
	QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));		// background of the cell
	QCOMPARE(image.pixelColor(450, 5), QColor(Qt::red));		// beside the table
}


void TableTest::outsideTheTableIgnored() {
	QTextDocument document;
	Ornex::Table table(&document, true);
	bare(table, 2, 2);
	table.setCellText(0, 0, "inside");
	table.cell(5, 0).setAlignment(Qt::AlignRight);
	table.cell(-1, 3).setBorderWidth(Ornex::TableCell::Left, 4);
	QCOMPARE(table.cell(7, 7).borderWidth(Ornex::TableCell::Left), -1.0);	// a fresh scratch cell
	table.setRowMargins(2, 5, 5);
	table.setColumnSizeFormat(-1, Ornex::CellSizeFormater::Fixed, 10);
	table.mergeCells(1, 1, 2, 2);
	Ornex::Table::frameRect(table, 0, 3, 0, 0, 2);
	QImage image = screenImage();
	const QRectF before = table.tableRect(&image, 300);
	for (int r = 0; r < 2; ++r)
		for (int c = 0; c < 2; ++c) {
			QCOMPARE(table.cell(c, r).alignment(), Qt::Alignment(Qt::AlignLeft));
			QCOMPARE(table.cell(c, r).columnSpan(), 1);
			QCOMPARE(table.cell(c, r).borderWidth(Ornex::TableCell::Right), -1.0);
		}
	QCOMPARE(table.tableRect(&image, 300), before);
	QCOMPARE(table.cellRect(2, 0), QRectF());
}

GUITEST_MAIN(TableTest)
#include "Ornex_TableTest.moc"
