/*	Report framework: text frames and their tags, caption formats, which frames show, layout passes, pages,
	and the printed PDF read back with pdftotext and pdftoppm.  */
#include <QtTest>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include "GuiTest_Main.h"
#include "GuiTest_PdfTools.h"

#include "Ornex_FormatTags.h"
#include "Ornex_ReportPagination.h"
#include "Ornex_ReportPreview.h"
#include "Ornex_TestReport.h"

namespace {

/*! A 96 dpi image to lay reports out on. */
QImage screenImage() {
	QImage image(800, 1100, QImage::Format_ARGB32);
	image.setDotsPerMeterX(3780);
	image.setDotsPerMeterY(3780);
	image.fill(Qt::white);
	return image;
}

/*! A 96 dpi image that counts the questions about its metrics (resolution, size). */
class CountingImage : public QImage {
public:
	CountingImage() : QImage(screenImage()) {}
	mutable int m_metricCalls = 0;
protected:
	int metric(PaintDeviceMetric metric) const override {
		++m_metricCalls;
		return QImage::metric(metric);
	}
};

/*! Height of a text frame's text on the report's document. */
double textHeight(Ornex::Report& report, const QString& html, QPaintDevice* device) {
	Ornex::TextFrame frame(report.m_textDocument);
	frame.setText(html);
	return frame.frameRect(device, 600).height();
}

/*! The slices of a pagination as "frame:top-bottom@page/y", with "*scale" when scaled. */
QString sliceTexts(const Ornex::ReportPagination& pagination) {
	QStringList found;
	for (const Ornex::ReportPageSlice& s : pagination.slices()) {
		QString text = QString("%1:%2-%3@%4/%5").arg(s.m_frame).arg(s.m_top).arg(s.m_bottom).arg(s.m_page).arg(s.m_y);
		if (s.m_scale != 1)
			text += QString("*%1").arg(s.m_scale);
		found << text;
	}
	return found.join(' ');
}

/*! Page of each number captured by the pattern, in the order found. */
QVector<QPair<int, int> > findNumbers(const QStringList& pages, const QString& pattern) {
	QVector<QPair<int, int> > found;
	const QRegularExpression expression(pattern);
	for (int p = 0; p < pages.size(); ++p) {
		QRegularExpressionMatchIterator it = expression.globalMatch(pages[p]);
		while (it.hasNext())
			found.append(qMakePair(it.next().captured(1).toInt(), p + 1));
	}
	return found;
}

} // namespace


class ReportTest : public QObject {
	Q_OBJECT
private slots:
	void textFrameTagsAndLooks();
	void textFrameLinesAndClip();
	void textFrameSplitInsideParagraph();
	void textFrameLeavesTheDeviceOfItsLastLayout();
	void captionFormats();
	void visibility_data();
	void visibility();
	void layoutPassesStartAfresh();
	void pagination_data();
	void pagination();
	void paginationRepeatsHeaders();
	void printedPdf();
};


// Headings, small and normal texts take the report's style sheet and font; "<normal>" is not HTML but shows
// its text at the normal size.
void ReportTest::textFrameTagsAndLooks() {
	TestReport::Settings settings;
	TestReport::Report report(&settings);
	QCOMPARE(QFontInfo(report.m_textDocument->defaultFont()).family(), QString("DejaVu Sans"));
	QImage image = screenImage();
	const double h2 = textHeight(report, "<h2>Results</h2>", &image);
	const double h3 = textHeight(report, "<h3>Results</h3>", &image);
	const double h4 = textHeight(report, "<h4>Results</h4>", &image);
	const double normal = textHeight(report, "<normal>Results</normal>", &image);
	const double plain = textHeight(report, "Results", &image);
	const double small = textHeight(report, "<small>Results</small>", &image);
	QVERIFY(h2 > h3);
	QVERIFY(h3 > h4);
	QCOMPARE(h4, plain);
	QCOMPARE(normal, plain);
	QVERIFY(small < plain);
	QCOMPARE(textHeight(report, "<h3>A <normal>b</normal></h3>", &image), h3);	// the line keeps the heading's height
	QCOMPARE(textHeight(report, "", &image), 0.0);

	// the frame's own document follows the report's document at every layout, and leaves it as it was
	Ornex::TextFrame frame(report.m_textDocument);
	frame.setText("Results");
	const QRectF before = frame.frameRect(&image, 600);
	QCOMPARE(before, QRectF(0, 0, 600, plain));
	QFont larger = report.m_textDocument->defaultFont();
	larger.setPointSizeF(larger.pointSizeF()*2);
	report.m_textDocument->setDefaultFont(larger);
	QVERIFY(frame.frameRect(&image, 600).height() > 1.5*before.height());
	QTextOption option = report.m_textDocument->defaultTextOption();
	option.setWrapMode(QTextOption::NoWrap);
	report.m_textDocument->setDefaultTextOption(option);
	frame.setText("many words that would wrap at this narrow width");
	QCOMPARE(frame.frameRect(&image, 50).height(), frame.frameRect(&image, 5000).height());
	QCOMPARE(report.m_textDocument->toPlainText(), QString());
}


// Lines are the bands at which a text frame may be split; drawn with a clip, only the lines inside show.
void ReportTest::textFrameLinesAndClip() {
	TestReport::Settings settings;
	TestReport::Report report(&settings);
	QImage image = screenImage();
	Ornex::TextFrame frame(report.m_textDocument);
	frame.setText("<h3>Heading</h3><p>first</p>second<br>third");
	frame.setBackgroundColor(Qt::yellow);
	const QRectF rect = frame.frameRect(&image, 400);
	const QVector<QRectF> lines = frame.lineRects();
	QCOMPARE(lines.size(), 4);
	QCOMPARE(lines.first().top(), 0.0);
	for (int i = 1; i < lines.size(); ++i)
		QVERIFY(lines[i].top() >= lines[i - 1].bottom() - 0.5);
	QVERIFY(lines.last().bottom() <= rect.bottom() + 0.5);

	// clip to the second line: ink and background only there
	image.fill(Qt::white);
	QPainter painter(&image);
	painter.setClipRect(QRectF(0, 100 + lines[1].top(), 400, lines[1].height()));
	frame.drawFrame(&painter, QPointF(0, 100), 400);
	painter.end();
	for (int y = 0; y < image.height(); ++y) {
		const bool inside = y >= 100 + lines[1].top() + 1 && y < 100 + lines[1].bottom() - 1;
		bool ink = false;
		for (int x = 0; x < 400; ++x)
			ink = ink || image.pixelColor(x, y) != QColor(Qt::white);
		if (!inside && y > 100 + lines[1].top() - 1 && y < 100 + lines[1].bottom() + 1)
			continue;	// the clip's edge
		QCOMPARE(ink, inside);
	}
}


// A new layout asks only its own device: the device of the last layout may be gone (the printer of a saved
// PDF), and a preview refreshed after saving the PDF laid its frames out on that printer.
void ReportTest::textFrameLeavesTheDeviceOfItsLastLayout() {
	TestReport::Settings settings;
	TestReport::Report report(&settings);
	Ornex::TextFrame frame(report.m_textDocument);
	CountingImage printed;
	CountingImage preview;
	frame.setText("Results");
	QVERIFY(frame.frameRect(&printed, 600).height() > 0);
	printed.m_metricCalls = 0;
	frame.setText("Results of the run");
	QVERIFY(frame.frameRect(&preview, 600).height() > 0);
	QVERIFY(preview.m_metricCalls > 0);
	QCOMPARE(printed.m_metricCalls, 0);
}


// A paragraph split between two pages: each page draws its own lines, at the places they have in the whole
// paragraph, and the PDF holds every line once (no hidden text of the lines above the clip).
void ReportTest::textFrameSplitInsideParagraph() {
	TestReport::Settings settings;
	TestReport::Report report(&settings);
	Ornex::TextFrame frame(report.m_textDocument);
	QString words;
	for (int i = 0; i < 60; ++i)
		words += QString(" w%1").arg(i, 2, 10, QChar('0'));
	frame.setText("<p>Before.</p><p><b>Split</b>" + words + "</p><ul><li>item one</li><li>item two</li></ul>");
	const double width = 1500;

	// on an image: the clipped drawings add up to the whole frame
	QImage whole(1600, 1200, QImage::Format_ARGB32);
	whole.setDotsPerMeterX(3780);
	whole.setDotsPerMeterY(3780);
	whole.fill(Qt::white);
	const QRectF rect = frame.frameRect(&whole, width);
	const QVector<QRectF> lines = frame.lineRects();
	QVERIFY(lines.size() >= 5);
	const double cut = lines[2].top();	// inside the paragraph
	QImage split = whole;
	{
		QPainter painter(&whole);
		frame.drawFrame(&painter, QPointF(10, 10), width);
	}
	for (const QRectF& part : {QRectF(0, 0, width, cut), QRectF(0, cut, width, rect.height() - cut)}) {
		QPainter painter(&split);
		painter.setClipRect(part.translated(10, 10));
		frame.drawFrame(&painter, QPointF(10, 10), width);
	}
	int differing = 0;
	for (int y = 0; y < whole.height(); ++y)
		for (int x = 0; x < whole.width(); ++x)
			if (qAbs(qGray(whole.pixel(x, y)) - qGray(split.pixel(x, y))) > 64)
				++differing;
	QVERIFY2(differing < 20, qPrintable(QString("%1 pixels differ").arg(differing)));

	// in a PDF: every word once, on its page
	QVERIFY2(GuiTest::pdfToolsFound(), "pdftotext and pdftoppm (poppler-utils, scripts/setup.sh) are missing");
	QTemporaryDir dir;
	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setOutputFileName(dir.filePath("split.pdf"));
	{
		QPainter painter(&printer);
		const double w = printer.pageLayout().paintRectPixels(printer.resolution()).width();
		const QRectF printed = frame.frameRect(&printer, w);
		const double printedCut = frame.lineRects()[2].top();
		painter.setClipRect(QRectF(0, 0, w, printedCut));
		frame.drawFrame(&painter, QPointF(0, 0), w);
		printer.newPage();
		painter.setClipRect(QRectF(0, 0, w, printed.height() - printedCut));
		frame.drawFrame(&painter, QPointF(0, -printedCut), w);
	}
	const QStringList pages = GuiTest::pdfPageTexts(dir.filePath("split.pdf"));
	QCOMPARE(pages.size(), 2);
	const QString all = pages.join(' ');
	for (const QString& word : (words + " Before. Split one two").split(' ', Qt::SkipEmptyParts))
		QVERIFY2(all.count(QRegularExpression("\\b" + QRegularExpression::escape(word) + "(\\s|$)")) == 1,
				 qPrintable(word + " not once in\n" + all));
	QVERIFY(pages[0].contains("Split") && !pages[1].contains("Split") && pages[1].contains("item two"));
}

void ReportTest::captionFormats() {
	QCOMPARE(Ornex::htmlCaptionFormat("Project:", Ornex::FT_H3), QString("<h3>Project:</h3>"));
	QCOMPARE(Ornex::htmlCaptionFormat("x", Ornex::FT_Normal), QString("<normal>x</normal>"));
	QCOMPARE(Ornex::htmlCaptionFormat("x", Ornex::FT_Small), QString("<small>x</small>"));
	QCOMPARE(Ornex::smallerFormatTag(Ornex::FT_H2), Ornex::FT_H3);
	QCOMPARE(Ornex::smallerFormatTag(Ornex::FT_H4), Ornex::FT_Normal);
	QCOMPARE(Ornex::smallerFormatTag(Ornex::FT_Small), Ornex::FT_Small);
	QCOMPARE(TestReport::Settings().m_defaultCaptionFormat, Ornex::FT_H3);
}


void ReportTest::visibility_data() {
	QTest::addColumn<int>("kind");
	QTest::addColumn<bool>("enabled");
	QTest::addColumn<bool>("refused");
	QTest::addColumn<bool>("hides");
	QTest::addColumn<bool>("shown");
	QTest::newRow("kind enabled") << int(TestReport::HidingKind) << true << false << false << true;
	QTest::newRow("kind disabled") << int(TestReport::HidingKind) << false << false << false << false;
	QTest::newRow("the report refuses it") << int(TestReport::HidingKind) << true << true << false << false;
	QTest::newRow("it hides itself") << int(TestReport::HidingKind) << true << false << true << false;
	QTest::newRow("fixed kind, not enabled") << int(TestReport::ClosingKind) << false << false << false << true;
	QTest::newRow("fixed kind, the report refuses it") << int(TestReport::ClosingKind) << true << true << false << false;
}


void ReportTest::visibility() {
	QFETCH(int, kind);
	QFETCH(bool, enabled);
	QFETCH(bool, refused);
	QFETCH(bool, hides);
	QFETCH(bool, shown);
	TestReport::Content content;
	content.m_tableRows = 3;
	content.m_memberBlocks = 2;
	TestReport::Loaded loaded(content);
	TestReport::Report& report = loaded.m_report;
	if (!enabled)
		loaded.m_settings.m_enabledFrames.erase(kind);
	report.m_hide = hides;
	Ornex::ReportFrameBase* frame = report.frameByKind(kind).front();
	if (refused)
		report.m_refused.insert(frame);
	QImage image = screenImage();
	report.layoutFrames(&image, 700);
	const std::vector<Ornex::ReportFrameBase*>& frames = report.shownFrames();
	QCOMPARE(std::find(frames.begin(), frames.end(), frame) != frames.end(), shown);
	// the others keep their order of registration
	QCOMPARE(frames.front(), report.frameByKind(TestReport::TitleKind).front());
	QCOMPARE(int(frames.size()), shown ? 7 : 6);
}


// Every pass deletes the items of the one before and builds the same ones again.
void ReportTest::layoutPassesStartAfresh() {
	TestReport::Loaded loaded;
	TestReport::Report& report = loaded.m_report;
	QImage image = screenImage();
	Ornex::ReportFrameBase* title = report.frameByKind(TestReport::TitleKind).front();
	QVector<QRectF> rects;
	QVector<QRectF> bands;
	for (int pass = 0; pass < 3; ++pass) {
		report.layoutFrames(&image, 700);
		QCOMPARE(TestReport::CountedTextItem::s_alive, 4);	// title and closing frame, two items each
		QCOMPARE(int(title->items().size()), 2);
		QVector<QRectF> now;
		for (const Ornex::ReportFrameItemBase* item : title->items())
			now.append(item->rect());
		if (pass > 0) {
			QCOMPARE(now, rects);
			QCOMPARE(report.frameByKind(TestReport::TableKind).front()->subFrames(), bands);
		}
		rects = now;
		bands = report.frameByKind(TestReport::TableKind).front()->subFrames();
	}
	QCOMPARE(static_cast<TestReport::TitleFrame*>(title)->m_updates, 3);
	// a heading stays with the first row of its table: the table frame's first band holds both
	const Ornex::ReportFrameBase* table = report.frameByKind(TestReport::TableKind).front();
	QCOMPARE(table->numberOfSubFrames(), loaded.m_content.m_tableRows);	// the heading joined with the header and row 1
	QVERIFY(table->subFrames().first().bottom() > table->items()[1]->rect().top());
	report.cleanFrameList();
	QCOMPARE(TestReport::CountedTextItem::s_alive, 0);
	QVERIFY(report.frameByKind(TestReport::TitleKind).empty());
}


// Slices as "frame:top-bottom@page/y" (and "*scale" when scaled) on pages of height 100.
void ReportTest::pagination_data() {
	QTest::addColumn<QVector<double> >("heights");
	QTest::addColumn<QVector<QVector<QRectF> > >("bands");
	QTest::addColumn<QString>("slices");
	QTest::addColumn<int>("pages");
	const QVector<QRectF> none;
	auto band = [](double top, double bottom) { return QRectF(0, top, 10, bottom - top); };
	QTest::newRow("frames that fit") << QVector<double>{30, 50} << QVector<QVector<QRectF> >{none, none}
		<< "0:0-30@0/0 1:0-50@0/30" << 1;
	QTest::newRow("the rest of the page is too short") << QVector<double>{60, 60} << QVector<QVector<QRectF> >{none, none}
		<< "0:0-60@0/0 1:0-60@1/0" << 2;
	QTest::newRow("empty frames take no room") << QVector<double>{0, 100} << QVector<QVector<QRectF> >{none, none}
		<< "1:0-100@0/0" << 1;
	QTest::newRow("taller than a page: split between bands, the gap left out")
		<< QVector<double>{30, 150}
		<< QVector<QVector<QRectF> >{none, {band(95, 140), band(0, 40), band(45, 90)}}
		<< "0:0-30@0/0 1:0-40@0/30 1:45-140@1/0" << 2;
	QTest::newRow("overlapping bands stay together")
		<< QVector<double>{150} << QVector<QVector<QRectF> >{{band(0, 60), band(50, 90), band(90, 150)}}
		<< "0:0-90@0/0 0:90-150@1/0" << 2;
	QTest::newRow("a band taller than a page is scaled onto a page of its own")
		<< QVector<double>{20, 260, 10}
		<< QVector<QVector<QRectF> >{none, {band(0, 200), band(200, 250)}, none}
		<< "0:0-20@0/0 1:0-200@1/0*0.5 1:200-250@2/0 2:0-10@2/60" << 3;
}


void ReportTest::pagination() {
	QFETCH(QVector<double>, heights);
	QFETCH(QVector<QVector<QRectF> >, bands);
	QFETCH(QString, slices);
	QFETCH(int, pages);
	Ornex::ReportPagination pagination(100);
	for (int i = 0; i < heights.size(); ++i)
		pagination.addFrame(heights[i], bands[i]);
	QCOMPARE(sliceTexts(pagination), slices);
	QCOMPARE(pagination.pageCount(), pages);
}


// A page that continues the rows of a table starts with the table's header again; not below the rows, and not
// when the header and the next band do not fit a page together.
void ReportTest::paginationRepeatsHeaders() {
	auto band = [](double top, double bottom) { return QRectF(0, top, 10, bottom - top); };
	const QVector<QRectF> bands{band(0, 40), band(40, 80), band(80, 120), band(120, 150)};
	Ornex::ReportRepeatedHeader header;
	header.m_top = 10;
	header.m_bottom = 30;
	header.m_rowsBottom = 150;
	Ornex::ReportPagination continued(100);
	continued.addFrame(150, bands, {header});
	QCOMPARE(sliceTexts(continued), QString("0:0-80@0/0 0:10-30@1/0 0:80-150@1/20"));
	QCOMPARE(continued.pageCount(), 2);

	header.m_rowsBottom = 80;	// a legend below the rows
	Ornex::ReportPagination belowRows(100);
	belowRows.addFrame(150, bands, {header});
	QCOMPARE(sliceTexts(belowRows), QString("0:0-80@0/0 0:80-150@1/0"));

	header.m_rowsBottom = 130;
	Ornex::ReportPagination tallBand(100);
	tallBand.addFrame(130, {band(0, 40), band(40, 130)}, {header});
	QCOMPARE(sliceTexts(tallBand), QString("0:0-40@0/0 0:40-130@1/0"));
}


// The PDF, read back page by page: every row and block once, in order, never split; header and page texts on
// every page; as many pages as the report counted; nothing outside the page margins.
void ReportTest::printedPdf() {
	QVERIFY2(GuiTest::pdfToolsFound(), "pdftotext and pdftoppm (poppler-utils, scripts/setup.sh) are missing");
	TestReport::Loaded loaded;
	TestReport::Report& report = loaded.m_report;
	const TestReport::Content& content = loaded.m_content;
	Ornex::ReportPreview preview(&report, &loaded.m_data, nullptr);
	preview.set("Header one", "Wendora 1.0", "Test project", "Assessment report");
	QTemporaryDir dir;
	const QString pdf = dir.filePath("report.pdf");
	GuiTest::MessageBoxRecorder boxes;
	QVERIFY(preview.printToPdf(pdf));
	QCOMPARE(boxes.count(), 0);
	const int pages = report.pageCount();
	QVERIFY(pages >= 6);

	const QStringList whole = GuiTest::pdfText(pdf).split('\f', Qt::SkipEmptyParts);
	QCOMPARE(whole.size(), pages);
	QStringList texts;
	for (int p = 1; p <= pages; ++p) {
		const QString text = GuiTest::pdfText(pdf, p);
		QVERIFY2(text.contains("Header one") && text.contains("Wendora 1.0") && text.contains("Test project")
				 && text.contains("Assessment report"), qPrintable(QString("header of page %1").arg(p)));
		QVERIFY2(text.contains(QString("Page %1 of %2").arg(p).arg(pages)), qPrintable(text));
		texts << text;
	}

	// table rows and member blocks: each once, in order, all of its lines on one page
	struct Piece { QString m_name; QString m_first; QStringList m_others; int m_count; };
	const QList<Piece> pieces = {
		{"row", "\\bR(\\d{3})\\b", {"\\btop-(\\d{3})\\b", "\\bbottom-(\\d{3})\\b"}, content.m_tableRows},
		{"block", "\\bBlock (\\d{2})\\b", {"upper line of block (\\d{2})", "lower line of block (\\d{2})"},
		 content.m_memberBlocks}};
	for (const Piece& piece : pieces) {
		const QVector<QPair<int, int> > first = findNumbers(texts, piece.m_first);
		QCOMPARE(first.size(), piece.m_count);
		QSet<int> pagesUsed;
		for (int i = 0; i < first.size(); ++i) {
			QCOMPARE(first[i].first, i + 1);
			pagesUsed.insert(first[i].second);
		}
		QVERIFY2(pagesUsed.size() >= 2, qPrintable(piece.m_name + " should run over several pages"));
		for (const QString& other : piece.m_others) {
			const QVector<QPair<int, int> > lines = findNumbers(texts, other);
			QCOMPARE(lines.size(), piece.m_count);
			for (int i = 0; i < lines.size(); ++i)
				QVERIFY2(lines[i] == first[i], qPrintable(QString("%1 %2 split across pages").arg(piece.m_name).arg(i + 1)));
		}
	}
	// every page with rows of the table shows its header above them
	const QRegularExpression tableRow("\\bR\\d{3}\\b"), header("\\bRow\\s+Value\\s+Note\\b");
	for (int p = 0; p < texts.size(); ++p) {
		const int firstRow = texts[p].indexOf(tableRow);
		if (firstRow >= 0)
			QVERIFY2(texts[p].lastIndexOf(header, firstRow) >= 0, qPrintable(QString("header on page %1").arg(p + 1)));
	}
	const QString all = texts.join('\n');
	QCOMPARE(all.count("end of tall drawing"), 1);
	QCOMPARE(all.count("Closing remarks"), 1);
	QVERIFY(all.indexOf("Test report") < all.indexOf("Check passed."));
	QVERIFY(all.indexOf("Check passed.") < all.indexOf("Measured values"));
	QVERIFY(all.indexOf("Shown when it has something to show") < all.indexOf("Closing remarks"));

	// page images: nothing outside the 20 mm margins (17 mm checked, for the grey of smoothed edges)
	const QStringList images = GuiTest::pdfPageImages(pdf, dir.filePath("page"), 30);
	QCOMPARE(images.size(), pages);
	for (const QString& name : images) {
		const QImage page(name);
		QVERIFY(!page.isNull());
		const int margin = int(17/25.4*30);
		for (int y = 0; y < page.height(); ++y)
			for (int x = 0; x < page.width(); ++x) {
				const bool inMargin = x < margin || y < margin || x >= page.width() - margin
									  || y >= page.height() - margin;
				if (inMargin && qGray(page.pixel(x, y)) < 250)
					QFAIL(qPrintable(QString("ink at (%1, %2) in the margin of %3").arg(x).arg(y).arg(name)));
			}
	}
	GuiTest::savePdfScreenshots(pdf, "report-page", 70);
}

GUITEST_MAIN(ReportTest)
#include "Ornex_ReportTest.moc"
