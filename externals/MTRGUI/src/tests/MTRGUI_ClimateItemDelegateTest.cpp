// Tests of the data-type bars: pixel positions and colours, squeezing into narrow cells, and the
// standard painting of other cells.
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include "GuiTest_Main.h"

#include "MTRGUI_ClimateItemDelegate.h"

using MTRGUI::ClimateItemDelegate;

// Each test compares single pixels of images drawn off screen. The delegates take their colours
// from the default settings below, so the expected values come from the same typeColors entries.
class ClimateItemDelegateTest : public QObject {
	Q_OBJECT
private slots:
	void barsSitInTheirSlots();
	void lowCellsGetNoPicture();
	void paintSqueezesIntoNarrowCells();
	void otherCellsArePaintedAsText();

private:
	// Sets the first and the last of five bits, so a bar drawn in the wrong slot or a wrong slot
	// width shows up at either end.
	static QBitArray temperatureAndDrivingRain() {
		QBitArray bits(5);
		bits.setBit(0);
		bits.setBit(4);
		return bits;
	}
	MTRGUI::Settings	m_settings;
};


void ClimateItemDelegateTest::barsSitInTheirSlots() {
	ClimateItemDelegate delegate(m_settings);
	const QImage img = delegate.createTypePixmap(temperatureAndDrivingRain(), QRect(0, 0, 200, 20)).toImage();
	// Each slot is 6 pixels wide, so bit 4 starts at 4 * 6 = 24. The picture loses 2 pixels of the
	// cell height: 20 gives 18.
	QCOMPARE(img.size(), QSize(36, 18));
	// The top and the bottom row together show that the bars reach over the full height.
	for (int y : { 0, 17 }) {
		for (int x = 0; x < 36; ++x) {
			const QColor c = img.pixelColor(x, y);
			if (x < 6)
				QCOMPARE(c, m_settings.typeColors[0]);
			else if (x >= 24 && x < 30)
				QCOMPARE(c, m_settings.typeColors[4]);
			else
				QVERIFY2(c.alpha() == 0, qPrintable(QString("x %1").arg(x)));
		}
	}
}


void ClimateItemDelegateTest::lowCellsGetNoPicture() {
	ClimateItemDelegate delegate(m_settings);
	// Height 2 leaves 2 - 2 = 0 rows and thus a null pixmap, while height 3 is the lowest cell
	// that still gets a picture.
	QVERIFY(delegate.createTypePixmap(temperatureAndDrivingRain(), QRect(0, 0, 50, 2)).isNull());
	QCOMPARE(delegate.createTypePixmap(temperatureAndDrivingRain(), QRect(0, 0, 50, 3)).height(), 1);
}


void ClimateItemDelegateTest::paintSqueezesIntoNarrowCells() {
	QStandardItemModel model(1, 1);
	model.setData(model.index(0, 0), temperatureAndDrivingRain(), Qt::DecorationRole);
	model.setData(model.index(0, 0), "never drawn", Qt::DisplayRole);
	ClimateItemDelegate delegate(m_settings);

	QImage img(40, 22, QImage::Format_ARGB32);
	img.fill(Qt::white);
	QPainter p(&img);
	QStyleOptionViewItem option;
	// Scaled from 36 to 18 pixels, a slot is 3 wide. With the cell starting at x = 2, bar 0 covers
	// 2 to 4 and bar 4 covers 14 to 16, so the checks at 3 and 15 hit the middle of a bar.
	option.rect = QRect(2, 1, 18, 20);		// half the width of the picture
	delegate.paint(&p, option, model.index(0, 0));
	p.end();
	// the bars span the full cell height, at half their width
	QCOMPARE(img.pixelColor(3, 1), m_settings.typeColors[0]);
	QCOMPARE(img.pixelColor(3, 20), m_settings.typeColors[0]);
	QCOMPARE(img.pixelColor(15, 10), m_settings.typeColors[4]);
	QCOMPARE(img.pixelColor(8, 10), QColor(Qt::white));		// empty slots stay transparent
	QCOMPARE(img.pixelColor(25, 10), QColor(Qt::white));	// nothing beyond the cell
}


void ClimateItemDelegateTest::otherCellsArePaintedAsText() {
	QStandardItemModel model(1, 1);
	model.setData(model.index(0, 0), "Category", Qt::DisplayRole);
	ClimateItemDelegate delegate(m_settings);
	QImage img(120, 22, QImage::Format_ARGB32);
	img.fill(Qt::white);
	QPainter p(&img);
	QStyleOptionViewItem option;
	option.rect = QRect(0, 0, 120, 22);
	option.palette.setColor(QPalette::Text, Qt::black);
	option.font = QFont();
	// The item has no DecorationRole, so its display text must appear instead of bars.
	delegate.paint(&p, option, model.index(0, 0));
	p.end();
	int dark = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if (img.pixelColor(x, y).lightness() < 128)
				++dark;
	// Counts pixels instead of comparing an image, because the glyphs depend on the font of the
	// platform.
	QVERIFY2(dark > 20, "the category name is drawn");
	for (int y = 0; y < img.height(); ++y)
		QVERIFY(img.pixelColor(1, y) != m_settings.typeColors[0]);
}

GUITEST_MAIN(ClimateItemDelegateTest)
#include "MTRGUI_ClimateItemDelegateTest.moc"
