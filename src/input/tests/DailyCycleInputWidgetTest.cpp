#include "GuiTest_Main.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

#include "DailyCycleInputWidget.h"
#include "DailyCycleNode.h"

namespace {

/*! An editor as the schedule editor sets it up: limits 10 .. 20, all values 18, laid out. */
struct Editor {
	Editor(int width = 700, int height = 260) {
		widget.resize(width, height);
		widget.setup("C", 10, 20);
		widget.setValues(std::vector<double>(24, 18.0));
		widget.show();
		QVERIFY(QTest::qWaitForWindowExposed(&widget));
	}

	QTableWidget* table() { return widget.findChild<QTableWidget*>(); }
	QGraphicsView* view() { return widget.findChild<QGraphicsView*>(); }

	DailyCycleInputWidget::Node* node(int hour) {
		for (QGraphicsItem* item : view()->scene()->items()) {
			DailyCycleInputWidget::Node* node = dynamic_cast<DailyCycleInputWidget::Node*>(item);
			if (node != nullptr && node->m_index == hour)
				return node;
		}
		return nullptr;
	}

	/*! Drags the node of an hour to a scene height, as the mouse does. */
	void drag(int hour, double y) {
		DailyCycleInputWidget::Node* n = node(hour);
		n->setPos(n->pos().x(), y);
	}

	/*! Scene height of a value on the current axis. */
	double yOf(double value) {
		const QRectF frame = widget.diagramFrame();
		return frame.bottom() - (value - widget.axisMinimum()) / (widget.axisMaximum() - widget.axisMinimum()) * frame.height();
	}

	/*! Types a text into a value cell, as the cell editor commits it. */
	void enter(int hour, const QString& text) { table()->item(hour, 1)->setText(text); }

	DailyCycleInputWidget widget;
};

/*! The hour labels of the diagram that are shown. */
QStringList visibleHourLabels(QGraphicsView* view) {
	QStringList labels;
	for (QGraphicsItem* item : view->scene()->items()) {
		QGraphicsSimpleTextItem* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
		if (text != nullptr && text->text().endsWith(":00") && text->isVisible())
			labels << text->text().trimmed();
	}
	std::sort(labels.begin(), labels.end(), [](const QString& a, const QString& b) { return a.split(':')[0].toInt() < b.split(':')[0].toInt(); });
	return labels;
}

} // namespace

class DailyCycleInputWidgetTest : public QObject {
	Q_OBJECT
private slots:
	void defaultsAndTable();
	void dragClampsAndRounds();
	void dragSignalsOnlyChanges();
	void tableEntryWidensAndShrinksAxis();
	void tableEntryThatIsNoNumber();
	void multiRowEntry();
	void setValuesEmitsNothing();
	void axisStepRule();
	void narrowColumnsLabelEveryFourthHour();
	void unitBesideTheAxisLabels();
	void maximumLimitGuards();
	void degenerateRangesAndNaN();
	void germanLocale();
};


void DailyCycleInputWidgetTest::defaultsAndTable() {
	DailyCycleInputWidget widget;
	QCOMPARE(widget.values(), std::vector<double>(24, 18.0));
	QCOMPARE(widget.minValLimit(), 10.0);
	QCOMPARE(widget.maxValLimit(), 20.0);
	QCOMPARE(widget.unit(), QString("C"));

	Editor editor;
	QTableWidget* table = editor.table();
	QCOMPARE(table->rowCount(), 24);
	QCOMPARE(table->item(0, 0)->text(), QString("00:00"));
	QCOMPARE(table->item(23, 0)->text(), QString("23:00"));
	QCOMPARE(table->item(0, 0)->flags(), Qt::ItemIsEnabled);
	QCOMPARE(table->item(5, 1)->text(), QString("18"));
	QVERIFY(table->item(5, 1)->flags() & Qt::ItemIsEditable);
	QCOMPARE(table->horizontalHeaderItem(1)->text(), QString("C"));
	GuiTest::saveScreenshot(&editor.widget, "daily_cycle_editor");
	// the value column fills the table beside the time column
	QCOMPARE(table->columnWidth(0) + table->columnWidth(1), table->viewport()->width());
}


void DailyCycleInputWidgetTest::dragClampsAndRounds() {
	Editor editor;
	editor.drag(3, -500);
	QCOMPARE(editor.widget.values()[3], 20.0);
	editor.drag(3, 5000);
	QCOMPARE(editor.widget.values()[3], 10.0);
	// the handle stays inside the frame
	QCOMPARE(editor.node(3)->pos().y(), editor.widget.diagramFrame().bottom());

	editor.drag(4, editor.yOf(14.456));
	QCOMPARE(editor.widget.values()[4], 14.46);
	QCOMPARE(editor.table()->item(4, 1)->text(), QString("14.46"));
	// a drag never changes the axis
	QCOMPARE(editor.widget.axisMinimum(), 10.0);
	QCOMPARE(editor.widget.axisMaximum(), 20.0);
	// no other hour moved
	QCOMPARE(editor.widget.values()[5], 18.0);
}


void DailyCycleInputWidgetTest::dragSignalsOnlyChanges() {
	Editor editor;
	QList<double> seen;
	connect(&editor.widget, &DailyCycleInputWidget::valueChanged, [&]() { seen << editor.widget.values()[7]; });
	editor.drag(7, editor.yOf(12));
	QCOMPARE(seen, QList<double>() << 12.0);
	// a move that rounds to the same value reports nothing
	editor.drag(7, editor.yOf(12.001));
	QCOMPARE(seen.size(), 1);
	editor.table()->setRangeSelected(QTableWidgetSelectionRange(0, 1, 3, 1), true);
	editor.drag(7, editor.yOf(15));
	QCOMPARE(seen, QList<double>() << 12.0 << 15.0);
	// a drag clears the selection of the table
	QVERIFY(editor.table()->selectedItems().isEmpty());
}


void DailyCycleInputWidgetTest::tableEntryWidensAndShrinksAxis() {
	Editor editor;
	QSignalSpy changed(&editor.widget, &DailyCycleInputWidget::valueChanged);
	editor.enter(2, "35");
	QCOMPARE(editor.widget.values()[2], 35.0);
	QCOMPARE(changed.count(), 1);
	QCOMPARE(editor.widget.axisMinimum(), 10.0);
	QCOMPARE(editor.widget.axisMaximum(), 35.0);
	// the handle of the entered value sits at the top of the widened axis
	QCOMPARE(editor.node(2)->pos().y(), editor.widget.diagramFrame().top());

	editor.enter(2, "18");
	QCOMPARE(editor.widget.axisMaximum(), 20.0);
	QCOMPARE(changed.count(), 2);
	// the same value again changes nothing
	editor.enter(2, "18.0");
	QCOMPARE(changed.count(), 2);
}


void DailyCycleInputWidgetTest::tableEntryThatIsNoNumber() {
	Editor editor;
	QSignalSpy changed(&editor.widget, &DailyCycleInputWidget::valueChanged);
	for (const char* text : { "abc", "", "nan", "inf", "1,5" }) {
		editor.enter(9, text);
		QCOMPARE(editor.table()->item(9, 1)->text(), QString("18"));
	}
	QCOMPARE(editor.widget.values()[9], 18.0);
	QCOMPARE(changed.count(), 0);
}


void DailyCycleInputWidgetTest::multiRowEntry() {
	Editor editor;
	QList<std::vector<double>> seen;
	connect(&editor.widget, &DailyCycleInputWidget::valueChanged, [&]() { seen << editor.widget.values(); });
	editor.table()->setRangeSelected(QTableWidgetSelectionRange(3, 1, 6, 1), true);
	editor.enter(3, "21");
	for (int hour = 0; hour < 24; ++hour)
		QCOMPARE(editor.widget.values()[size_t(hour)], hour >= 3 && hour <= 6 ? 21.0 : 18.0);
	for (int hour = 3; hour <= 6; ++hour)
		QCOMPARE(editor.table()->item(hour, 1)->text(), QString("21"));
	QVERIFY(editor.table()->selectedItems().isEmpty());
	// once per changed row, each time with that row already stored
	QCOMPARE(seen.size(), 4);
	QCOMPARE(seen.last()[6], 21.0);
	QCOMPARE(seen.first()[4], 18.0);
	QVERIFY(editor.widget.axisMaximum() >= 21.0);
}


void DailyCycleInputWidgetTest::setValuesEmitsNothing() {
	Editor editor;
	QSignalSpy changed(&editor.widget, &DailyCycleInputWidget::valueChanged);
	editor.table()->setRangeSelected(QTableWidgetSelectionRange(0, 1, 23, 1), true);
	std::vector<double> values;
	for (int hour = 0; hour < 24; ++hour)
		values.push_back(hour * 1.234567891);
	editor.widget.setValues(values);
	QCOMPARE(changed.count(), 0);
	QCOMPARE(editor.widget.values(), values);
	QCOMPARE(editor.table()->item(1, 1)->text(), QString("1.23457"));
	// a list that is not 24 values long is ignored
	editor.widget.setValues(std::vector<double>(23, 1.0));
	QCOMPARE(editor.widget.values(), values);
}


void DailyCycleInputWidgetTest::axisStepRule() {
	Editor editor;
	std::vector<double> values(24, 18.0);
	values[0] = 3;
	values[1] = 73;
	editor.widget.setValues(values);
	QCOMPARE(editor.widget.axisMinimum(), 0.0);
	QCOMPARE(editor.widget.axisMaximum(), 75.0);
	editor.widget.setValues(std::vector<double>(24, 18.0));
	QCOMPARE(editor.widget.axisMinimum(), 10.0);
	QCOMPARE(editor.widget.axisMaximum(), 20.0);
	// values at the ends of the double range still give a finite axis
	values[0] = -1e308;
	values[1] = 1e308;
	editor.widget.setValues(values);
	QVERIFY(std::isfinite(editor.widget.axisMinimum()));
	QVERIFY(std::isfinite(editor.widget.axisMaximum()));
	QVERIFY(editor.widget.axisMaximum() > editor.widget.axisMinimum());
}


void DailyCycleInputWidgetTest::narrowColumnsLabelEveryFourthHour() {
	Editor wide(1400, 260);
	QCOMPARE(visibleHourLabels(wide.view()).size(), 25);
	Editor narrow(600, 260);
	QCOMPARE(visibleHourLabels(narrow.view()),
		QStringList() << "0:00" << "4:00" << "8:00" << "12:00" << "16:00" << "20:00" << "24:00");
}


void DailyCycleInputWidgetTest::unitBesideTheAxisLabels() {
	// a low diagram, as on the occupancy page, in the desktop's 9 point font, with units of words:
	// the unit stands left of the axis labels, centred on the frame when it fits there, whole where
	// it fits beside the frame and its top margin, set smaller or shortened where it does not
	const QFont applicationFont = QApplication::font();
	QApplication::setFont(QFont("DejaVu Sans", 9));
	const QString longUnit = "Number of occupants in the room at that hour of the day";
	for (const QString& unit : {QString("Personen"), QString("Anzahl Personen"), longUnit}) {
		DailyCycleInputWidget widget;
		widget.resize(900, 150);
		widget.setup(unit, 0, 10);
		widget.show();
		QVERIFY(QTest::qWaitForWindowExposed(&widget));
		QGraphicsView* view = widget.findChild<QGraphicsView*>();
		QGraphicsSimpleTextItem* unitLabel = nullptr;
		QRectF axisLabels;
		for (QGraphicsItem* item : view->scene()->items()) {
			QGraphicsSimpleTextItem* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
			if (text == nullptr || text->text().endsWith(":00"))
				continue;
			if (text->rotation() != 0)
				unitLabel = text;
			else
				axisLabels |= text->sceneBoundingRect();
		}
		QVERIFY(unitLabel != nullptr);
		const QRectF frame = widget.diagramFrame();
		QVERIFY(frame.height() < 110);
		if (unit == longUnit)
			QVERIFY(unitLabel->text().endsWith(QChar(0x2026)));
		else
			QCOMPARE(unitLabel->text(), unit);
		const QRectF unitRect = unitLabel->sceneBoundingRect();
		QVERIFY(unitRect.right() <= axisLabels.left());
		QVERIFY(unitRect.left() >= 0);
		QVERIFY(unitRect.top() >= -0.5);
		QVERIFY(unitRect.bottom() <= frame.bottom() + 0.5);
		if (unit == "Personen")
			QVERIFY(std::abs(unitRect.center().y() - frame.center().y()) < 1);
	}
	QApplication::setFont(applicationFont);
}


void DailyCycleInputWidgetTest::maximumLimitGuards() {
	Editor editor;
	const double y = editor.node(0)->pos().y();
	editor.widget.setMaxValLimit(20);
	QCOMPARE(editor.node(0)->pos().y(), y);
	// an upper limit not above the lower one, or not finite, is refused
	for (double limit : { 10.0, 5.0, std::nan(""), HUGE_VAL }) {
		editor.widget.setMaxValLimit(limit);
		QCOMPARE(editor.widget.maxValLimit(), 20.0);
		QCOMPARE(editor.widget.axisMaximum(), 20.0);
	}
	editor.widget.setMaxValLimit(50);
	QCOMPARE(editor.widget.maxValLimit(), 50.0);
	QCOMPARE(editor.widget.axisMaximum(), 50.0);
	QVERIFY(editor.node(0)->pos().y() > y);
	// values are not clamped to a lower maximum
	editor.enter(0, "40");
	editor.widget.setMaxValLimit(15);
	QCOMPARE(editor.widget.values()[0], 40.0);
	QCOMPARE(editor.widget.axisMaximum(), 40.0);
}


void DailyCycleInputWidgetTest::degenerateRangesAndNaN() {
	Editor editor;
	editor.widget.setup("%", 5, 5);
	QCOMPARE(editor.widget.minValLimit(), 5.0);
	QCOMPARE(editor.widget.maxValLimit(), 6.0);
	std::vector<double> values(24, 5.5);
	values[10] = std::nan("");
	editor.widget.setValues(values);
	QVERIFY(std::isnan(editor.widget.values()[10]));
	QCOMPARE(editor.widget.axisMinimum(), 5.0);
	QCOMPARE(editor.widget.axisMaximum(), 6.0);
	for (int hour = 0; hour < 24; ++hour)
		QVERIFY(std::isfinite(editor.node(hour)->pos().y()));
	QCOMPARE(editor.node(10)->pos().y(), editor.widget.diagramFrame().bottom());

	// a drag from a value that is no number always counts as a change
	QSignalSpy changed(&editor.widget, &DailyCycleInputWidget::valueChanged);
	editor.drag(10, editor.yOf(5.5));
	QCOMPARE(editor.widget.values()[10], 5.5);
	QCOMPARE(changed.count(), 1);

	editor.widget.setValues(std::vector<double>(24, std::nan("")));
	QVERIFY(std::isfinite(editor.widget.axisMinimum()));
	QVERIFY(editor.widget.axisMaximum() > editor.widget.axisMinimum());
}


void DailyCycleInputWidgetTest::germanLocale() {
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	{
		Editor editor;
		editor.enter(1, "1,5");
		QCOMPARE(editor.widget.values()[1], 1.5);
		editor.drag(2, editor.yOf(12.25));
		QCOMPARE(editor.table()->item(2, 1)->text(), QString("12,25"));
	}
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

GUITEST_MAIN(DailyCycleInputWidgetTest)
#include "DailyCycleInputWidgetTest.moc"
