/*	Build tool: renders an SVG drawing into a PNG picture of the drawing's own size.

	WendoraSvgToPng <input.svg> <output.png>

	The size is the width and height of the SVG (in pixels); the background stays transparent.
	Exit code 0 on success, 1 with a message on any error.
*/
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[]) {
	// no display needed at build time
	qputenv("QT_QPA_PLATFORM", "offscreen");
	QGuiApplication app(argc, argv);
	QTextStream err(stderr);

	const QStringList args = QCoreApplication::arguments();
	if (args.size() != 3) {
		err << "Usage: WendoraSvgToPng <input.svg> <output.png>\n";
		return 1;
	}
	QSvgRenderer renderer(args[1]);
	if (!renderer.isValid()) {
		err << "Cannot read the SVG drawing '" << args[1] << "'.\n";
		return 1;
	}
	const QSize size = renderer.defaultSize();
	if (size.isEmpty()) {
		err << "The SVG drawing '" << args[1] << "' has no width and height.\n";
		return 1;
	}

	QImage picture(size, QImage::Format_ARGB32_Premultiplied);
	picture.fill(Qt::transparent);
	QPainter painter(&picture);
	painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
	renderer.render(&painter);
	painter.end();

	if (!picture.save(args[2], "PNG")) {
		err << "Cannot write the picture '" << args[2] << "'.\n";
		return 1;
	}
	return 0;
}
