/*
 * Loads each listed picture from the program's Qt resources and checks that it exists, has the
 * expected size and is really drawn. The data method supplies one path and size per row, and the
 * test of the same name runs once for each.
 */
#include "GuiTest_Main.h"

#include <QIcon>
#include <QImage>

/*! The shared pictures are in the resources, rendered at their sizes. */
class ResourcesTest : public QObject {
	Q_OBJECT
private slots:
	void sharedPicturesHaveTheirSizes_data();
	void sharedPicturesHaveTheirSizes();
};


void ResourcesTest::sharedPicturesHaveTheirSizes_data() {
	QTest::addColumn<QString>("path");
	QTest::addColumn<QSize>("size");
	QTest::newRow("ok") << ":/gfx/ok_16x16.png" << QSize(16, 16);
	QTest::newRow("error") << ":/gfx/error_16x16.png" << QSize(16, 16);
	QTest::newRow("plus") << ":/gfx/plus_32x32.png" << QSize(32, 32);
	QTest::newRow("minus") << ":/gfx/minus_32x32.png" << QSize(32, 32);
	QTest::newRow("copy") << ":/gfx/editcopy_32x32.png" << QSize(32, 32);
	QTest::newRow("English") << ":/gfx/gb.png" << QSize(24, 16);
	QTest::newRow("German") << ":/gfx/de.png" << QSize(24, 16);
	QTest::newRow("table view") << ":/gfx/TableView_24x24.png" << QSize(24, 24);
	QTest::newRow("info") << ":/gfx/actions/24x24/info.png" << QSize(24, 24);
}


void ResourcesTest::sharedPicturesHaveTheirSizes() {
	QFETCH(QString, path);
	QFETCH(QSize, size);
	const QImage picture(path);
	// Tested first, so a wrong path is reported by name and not as a wrong size.
	QVERIFY2(!picture.isNull(), qPrintable(path));
	QCOMPARE(picture.size(), size);
	// drawn, not empty: some pixels are opaque, the corners of round icons transparent
	int opaque = 0;
	for (int y = 0; y < picture.height(); ++y)
		for (int x = 0; x < picture.width(); ++x)
			opaque += qAlpha(picture.pixel(x, y)) > 200 ? 1 : 0;
	// More than an eighth of the pixels must be nearly opaque, with an alpha above 200 of 255: for
	// 16 x 16 = 256 pixels at least 33.
	QVERIFY(opaque > picture.width() * picture.height() / 8);
}

GUITEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
