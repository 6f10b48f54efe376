// The plot kit: tracker texts of zoomer and picker (also on the daylight-saving days), zoom steps by mouse, which
// tracker shows while dragging, the framed legend icon and the legend check boxes of the hourly plots.
#include <ctime>

#include <QtTest>

#include "GuiTest_Main.h"

#include <qwt_graphic.h>
#include <qwt_legend_label.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include "HourlyPlot.h"
#include "MouseEvents.h"
#include "PlotCurveWithFramedLegendIcon.h"
#include "PlotZoomer.h"
#include "TimePlotPicker.h"
#include "TimeTrackerText.h"

namespace {

// The day and month names this pattern produces follow the default locale, so the expected texts
// hold for the locale set in initTestCase() unless a test switches it.
const char * const PATTERN = "ddd, dd. MMM hh:mm:ss";

// A plain hourly plot with three curves and a checkable legend, as the load plots build it.
class CheckablePlot : public HourlyPlot {
public:
	// The curves are added first and the check boxes connected last, when the labels of all three
	// exist. The curves are made visible here, so a test can tell a curve hidden by a click from
	// one that was never shown.
	CheckablePlot() : HourlyPlot(style(), nullptr) {
		for (const char * title : {"Heating", "Cooling", "Equipment"}) {
			QwtPlotCurve * c = addCurve(title, Qt::red);
			c->setVisible(true);
		}
		connectLegendCheckBoxes();
	}
	using HourlyPlot::showCheckedCurves;
	// Static because its result is an argument of the base constructor, at a time when no member
	// of this object has been constructed.
	static Style style() {
		Style s;
		s.m_title = "Loads";
		s.m_leftAxisTitle = "Power [W]";
		s.m_zoomerUnit = s.m_pickerUnit = "[W]";
		s.m_checkableLegend = true;
		return s;
	}
};

void setTimeZone(const char * tz) {
	qputenv("TZ", tz);
	tzset();
}

} // namespace

// The tests share the default locale and the TZ variable of the process, so a test that changes
// one of them puts it back before its first comparison; a failing comparison returns and would
// skip the restoring.
class PlotKitTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
	void trackerTexts_data();
	void trackerTexts();
	void trackerTextsIgnoreTheTimeZone_data();
	void trackerTextsIgnoreTheTimeZone();
	void trackerTextsOfZoomerAndPicker();
	void germanTrackerText();
	void legendIcon();
	void addPlotCurve();
	void zoomStepsByMouse();
	void legendCheckBoxes();
};


void PlotKitTest::trackerTexts_data() {
	QTest::addColumn<double>("x");
	QTest::addColumn<double>("y");
	QTest::addColumn<int>("rubberBand");
	QTest::addColumn<QString>("text");
	// x counts days from 1 January: 31 + 28 = 59 whole days lead to 1 March, and the half day to
	// noon. The value is rounded to two decimals, 21.456 to 21.46.
	QTest::newRow("1 March noon") << 59.5 << 21.456 << int(QwtPicker::RectRubberBand) << "Thu, 01. Mar 12:00:00, 21.46 C";
	QTest::newRow("start of the year") << 0.0 << 0.0 << int(QwtPicker::NoRubberBand) << "Mon, 01. Jan 00:00:00, 0.00 C";
	// 0.001 of a day is 86.4 s, so the time is 23:58:33.6; the fraction of a second is dropped,
	// not rounded up.
	QTest::newRow("end of the year") << 364.999 << -5.0 << int(QwtPicker::NoRubberBand) << "Mon, 31. Dec 23:58:33, -5.00 C";
	QTest::newRow("horizontal line: date only") << 59.5 << 21.456 << int(QwtPicker::HLineRubberBand) << "Thu, 01. Mar 12:00:00";
	QTest::newRow("vertical line: value only") << 59.5 << 1234.5 << int(QwtPicker::VLineRubberBand) << "1234.50 C";
}

void PlotKitTest::trackerTexts() {
	QFETCH(double, x);
	QFETCH(double, y);
	QFETCH(int, rubberBand);
	QFETCH(QString, text);
	// The rubber band travels through the table as an int, a type that needs no registration
	// there, and is turned back into the enum here.
	QCOMPARE(timeTrackerText(x, y, "C", PATTERN, QwtPicker::RubberBand(rubberBand)), text);
}


// 25 March and 28 October 2001, 02:30: the hours that daylight saving skips or repeats in Berlin.
void PlotKitTest::trackerTextsIgnoreTheTimeZone_data() {
	QTest::addColumn<double>("x");
	QTest::addColumn<QString>("text");
	QTest::newRow("25 March 02:30") << 83 + 2.5/24 << "Sun, 25. Mar 02:30:00, 1.00 C";
	// 273 days up to the end of September plus 27 give 300, which is 28 October; 2.5/24 of a day
	// is 02:30.
	QTest::newRow("28 October 02:30") << 300 + 2.5/24 << "Sun, 28. Oct 02:30:00, 1.00 C";
	QTest::newRow("28 October 03:30") << 300 + 3.5/24 << "Sun, 28. Oct 03:30:00, 1.00 C";
}

void PlotKitTest::trackerTextsIgnoreTheTimeZone() {
	QFETCH(double, x);
	QFETCH(QString, text);
	const QByteArray oldTz = qgetenv("TZ");
	setTimeZone("Europe/Berlin");
	QString berlin = timeTrackerText(x, 1, "C", PATTERN, QwtPicker::RectRubberBand);
	setTimeZone("UTC");
	QString utc = timeTrackerText(x, 1, "C", PATTERN, QwtPicker::RectRubberBand);
	// A variable that was not set before is removed again, since an empty TZ is not the same as
	// none. The tzset() below then applies whichever state was restored.
	if (oldTz.isEmpty())
		qunsetenv("TZ");
	else
		qputenv("TZ", oldTz);
	tzset();
	QCOMPARE(berlin, text);
	QCOMPARE(utc, text);
}


// The zoomer (rectangle rubber band) and the picker (none) give the same date, in a fixed font.
void PlotKitTest::trackerTextsOfZoomerAndPicker() {
	CheckablePlot plot;
	// Replaces the "[W]" that the style gave to both trackers, so the texts below also show that a
	// later unit takes effect.
	plot.zoomer()->setUnit("C");
	plot.picker()->setUnit("W/m<sup>2</sup>");
	QwtText zoomerText = plot.zoomer()->trackerTextF(QPointF(59.5, 21.456));
	QCOMPARE(zoomerText.text(), QString("Thu, 01. Mar 12:00:00, 21.46 C"));
	QVERIFY(QFontInfo(zoomerText.font()).fixedPitch());
	QwtText pickerText = plot.picker()->trackerTextF(QPointF(364.999, 850));
	// The unit goes into the text with its markup unchanged.
	QCOMPARE(pickerText.text(), QString("Mon, 31. Dec 23:58:33, 850.00 W/m<sup>2</sup>"));
}


void PlotKitTest::germanTrackerText() {
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	// Formed between the two locale changes and compared after the second, so a failure cannot
	// leave the German locale to later tests. The decimal comma follows the locale, but there is
	// no thousands separator.
	QString text = timeTrackerText(59.5, 1234.456, "W", PATTERN, QwtPicker::RectRubberBand);
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	QCOMPARE(text, QString("Do., 01. März 12:00:00, 1234,46 W"));
}


void PlotKitTest::legendIcon() {
	QwtPlot plot;
	// The :: is needed because the test slot of the same name hides the free function inside this
	// class. The plot owns the attached curve and deletes it.
	PlotCurveWithFramedLegendIcon * curve = ::addPlotCurve(&plot, "Heating", QColor(200, 0, 0));
	// A default QSizeF is invalid and the next one has no width; both must give a null icon
	// instead of an attempt to draw.
	QVERIFY(curve->legendIcon(0, QSizeF()).isNull());
	QVERIFY(curve->legendIcon(0, QSizeF(0, 8)).isNull());
	QwtGraphic icon = curve->legendIcon(0, QSizeF(16, 8));
	QVERIFY(!icon.isNull());
	QCOMPARE(icon.defaultSize(), QSizeF(16, 8));
	// Rendered at the icon's own size, so image pixels match icon coordinates: (8, 4) lies in the
	// middle and (0, 4) on the left edge.
	QImage image = icon.toImage(QSize(16, 8));
	QCOMPARE(image.pixelColor(8, 4), QColor(200, 0, 0));		// filled in the curve colour
	QCOMPARE(image.pixelColor(0, 4), QColor(Qt::black));		// black frame
}


void PlotKitTest::addPlotCurve() {
	QwtPlot plot;
	PlotCurveWithFramedLegendIcon * curve = ::addPlotCurve(&plot, "Cooling", Qt::blue);
	QCOMPARE(curve->title().text(), QString("Cooling"));
	QCOMPARE(curve->pen().color(), QColor(Qt::blue));
	QCOMPARE(curve->yAxis(), int(QwtPlot::yLeft));
	QCOMPARE(curve->z(), 1.0);
	QVERIFY(!curve->isVisible());
	QCOMPARE(curve->plot(), &plot);
	QVERIFY(curve->testPaintAttribute(QwtPlotCurve::ClipPolygons));
	QVERIFY(curve->testPaintAttribute(QwtPlotCurve::FilterPoints));
}


// Two drags zoom in twice; a right click steps back to the first rectangle, Shift + right click to the base.
// While a rectangle is dragged only the zoomer's tracker shows.
void PlotKitTest::zoomStepsByMouse() {
	CheckablePlot plot;
	plot.resize(800, 400);
	plot.show();
	QVERIFY(QTest::qWaitForWindowExposed(&plot));
	// Sets the zoom base that the steps return to: 0 to 365 days and -20 to 60, hence a height of
	// 80.
	plot.setYearView(-20, 60);
	QWidget * canvas = plot.canvas();
	PlotZoomer * zoomer = plot.zoomer();
	QCOMPARE(zoomer->zoomRectIndex(), 0u);
	const QRectF base = zoomer->zoomBase();
	QCOMPARE(base, QRectF(0, -20, 365, 80));

	QPoint a(canvas->width()/4, canvas->height()/4), b(canvas->width()*3/4, canvas->height()*3/4);
	// The first drag is written out instead of using drag(), so that the state can be checked
	// while the button is still down.
	sendMouse(canvas, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
	sendMouse(canvas, QEvent::MouseMove, (a + b)/2, Qt::NoButton, Qt::LeftButton);
	QVERIFY(zoomer->isActive());
	QCOMPARE(zoomer->trackerMode(), QwtPicker::ActiveOnly);
	QCOMPARE(plot.picker()->trackerMode(), QwtPicker::AlwaysOff);
	sendMouse(canvas, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
	sendMouse(canvas, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
	QVERIFY(!zoomer->isActive());
	QCOMPARE(plot.picker()->trackerMode(), QwtPicker::AlwaysOn);
	QCOMPARE(zoomer->zoomRectIndex(), 1u);
	const QRectF first = zoomer->zoomRect();
	// The drag runs from one quarter to three quarters of the canvas, so about half the year, 182
	// days, is expected. The bounds of 0.4 and 0.6 leave room for whole pixels and the canvas
	// edges.
	QVERIFY(first.width() < base.width()*0.6 && first.width() > base.width()*0.4);
	QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).lowerBound(), first.left());

	drag(canvas, a, b);
	QCOMPARE(zoomer->zoomRectIndex(), 2u);
	QVERIFY(zoomer->zoomRect().width() < first.width()*0.6);

	rightClick(canvas);
	QCOMPARE(zoomer->zoomRectIndex(), 1u);
	QCOMPARE(zoomer->zoomRect(), first);

	// Zooms to depth 2 again, since from depth 1 a plain step back and a jump to the base would
	// give the same result.
	drag(canvas, a, b);
	QCOMPARE(zoomer->zoomRectIndex(), 2u);
	rightClick(canvas, Qt::ShiftModifier);
	QCOMPARE(zoomer->zoomRectIndex(), 0u);
	QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).lowerBound(), 0.0);
	QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).upperBound(), 365.0);
}


// Unchecking a legend item hides its curve; a checked(bool) signal from a label of no curve of the plot
// changes nothing.
void PlotKitTest::legendCheckBoxes() {
	CheckablePlot plot;
	const QList<QwtPlotCurve *> & curves = plot.curves();
	QCOMPARE(curves.size(), 3);
	for (QwtPlotCurve * c : curves) {
		QVERIFY(plot.legendLabel(c) != nullptr);
		QVERIFY(plot.legendLabel(c)->isChecked());
		QCOMPARE(plot.legendLabel(c)->itemMode(), QwtLegendData::Checkable);
	}
	QTest::mouseClick(plot.legendLabel(curves[1]), Qt::LeftButton);
	QVERIFY(!plot.legendLabel(curves[1])->isChecked());
	QVERIFY(curves[0]->isVisible());
	QVERIFY(!curves[1]->isVisible());
	QVERIFY(curves[2]->isVisible());

	// This label belongs to no curve of the plot, so the slot must find no match for its sender.
	// Two clicks deliver both states, checked and unchecked.
	QwtLegendLabel stranger;
	stranger.setItemMode(QwtLegendData::Checkable);
	QObject::connect(&stranger, &QwtLegendLabel::checked, &plot, &HourlyPlot::setQwtCurveVisible);
	QTest::mouseClick(&stranger, Qt::LeftButton);
	QTest::mouseClick(&stranger, Qt::LeftButton);
	QVERIFY(curves[0]->isVisible());
	QVERIFY(!curves[1]->isVisible());
	QVERIFY(curves[2]->isVisible());
	plot.setQwtCurveVisible(false); // no sender at all
	QVERIFY(curves[0]->isVisible());

	// valid results: the curves follow their labels
	for (QwtPlotCurve * c : curves)
		c->setVisible(false);
	// Curve 1 was unchecked by the earlier click, so it must stay hidden although all three curves
	// had the same state just before this call.
	plot.showCheckedCurves();
	QVERIFY(curves[0]->isVisible());
	QVERIFY(!curves[1]->isVisible());
	QVERIFY(curves[2]->isVisible());
}

GUITEST_MAIN(PlotKitTest)
#include "PlotKitTest.moc"
