// Tests of the climate table dialog: title, the copy button, closing, the German texts, and
// screenshots of the dialog on a real station and of both climate trees with their bars.
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QTreeView>

#include "GuiTest_Main.h"

#include "MTRGUI_ClimateDataTableModel.h"
#include "MTRGUI_ClimateItemDelegate.h"
#include "MTRGUI_ClimateTableViewDialog.h"
#include "MTRGUI_ClimateTreeModelDatabase.h"
#include "MTRGUI_ClimateTreeModelRemote.h"
#include "MTRGUI_StationInformation.h"
#include "MTRGUI_ZoomingTableView.h"

#include "MTRGUI_TestHelpers.h"

using namespace MTRGUITest;
using MTRGUI::ClimateTableViewDialog;

namespace {

// The literals are joined at compile time, so MTRGUI_DATA_DIR has to be a string literal as well.
const QString POTSDAM = QStringLiteral(MTRGUI_DATA_DIR "/DB_climate/DIN4108_2/Region_B_Potsdam.mvb");

/*! Runs the dialog's show() and calls whileShown once the dialog runs its event loop. */
void showAndThen(ClimateTableViewDialog & dialog, CDL & loader, std::function<void()> whileShown) {
	// Has to be queued before show(), which returns only when the dialog is closed. whileShown
	// therefore must close the dialog itself, or the test hangs. It may capture local variables by
	// reference, because they outlive the call.
	QTimer::singleShot(0, &dialog, whileShown);
	dialog.show(&loader);
}

} // namespace


// The dialog blocks while it is open, so the tests do their work in callbacks through
// showAndThen(). Values needed later are copied to local variables there and compared after the
// dialog has closed.
class ClimateTableViewDialogTest : public QObject {
	Q_OBJECT
private slots:
	void titleNamesTheCity();
	void copyButtonCopiesTheWholeTable();
	void okAndCloseReturnFromShow();
	void germanTexts();
	void screenshotOfARealStation();
	void screenshotsOfTheTrees();
};


void ClimateTableViewDialogTest::titleNamesTheCity() {
	CDL loader = makeLoader(ALL_SERIES, "de:München|en:Munich");
	ClimateTableViewDialog dialog;
	QCOMPARE(dialog.objectName(), QString("MTRGUI__ClimateTableViewDialog"));
	QCOMPARE(dialog.windowTitle(), QString("Table of climate data"));
	QString title;
	// The title is read while the dialog is open; the one set by the constructor was checked
	// before.
	showAndThen(dialog, loader, [&]() { title = dialog.windowTitle(); dialog.accept(); });
	QCOMPARE(title, QString("Climate table view de:München|en:Munich"));	// the text as the loader holds it

	// The same dialog is shown again with another loader, so the title has to be built anew on
	// each call. An empty city leaves just the prefix with its trailing space.
	CDL unnamed = makeLoader(TEMPERATURE, "");
	showAndThen(dialog, unnamed, [&]() { title = dialog.windowTitle(); dialog.accept(); });
	QCOMPARE(title, QString("Climate table view "));
}


void ClimateTableViewDialogTest::copyButtonCopiesTheWholeTable() {
	CDL loader = makeLoader(ALL_SERIES);
	ClimateTableViewDialog dialog;
	QString text;
	showAndThen(dialog, loader, [&]() {
		QToolButton * copy = dialog.findChild<QToolButton *>("toolButtonCopyToClipboard");
		QVERIFY(copy != nullptr);
		QVERIFY(!copy->icon().isNull());
		QCOMPARE(copy->toolTip(), QString("Copy values to clipboard"));
		copy->click();
		text = QGuiApplication::clipboard()->text();
		dialog.accept();
	});
	const QStringList lines = text.split('\n');
	// 8760 is 365 * 24, the hours of a year that is not a leap year. The text ends with a line
	// break, so split() yields one more, empty piece.
	QCOMPARE(lines.size(), 8760 + 2);			// header, 8760 rows, nothing after the last "\n"
	QVERIFY(lines.back().isEmpty());
	// The date column and nine value columns.
	QCOMPARE(lines.front().split('\t').size(), 10);
	QVERIFY(lines.front().startsWith("Date/Time\tTemperature [C]\t"));
	QVERIFY(lines[1].startsWith("01.01.2007  1:00:00\t10.00\t"));
	QVERIFY(lines[8760].startsWith("01.01.2008  0:00:00\t"));
}


void ClimateTableViewDialogTest::okAndCloseReturnFromShow() {
	CDL loader = makeLoader(TEMPERATURE);
	ClimateTableViewDialog dialog;
	bool shown = false;
	showAndThen(dialog, loader, [&]() {
		// Has to be recorded here, since the dialog is hidden again once show() returns.
		shown = dialog.isVisible();
		dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
	});
	QVERIFY(shown);
	QCOMPARE(dialog.result(), int(QDialog::Accepted));
	// Closing the window counts as a rejection in QDialog. The result was Accepted from the first
	// round, so the change shows that the second one set it.
	showAndThen(dialog, loader, [&]() { dialog.close(); });
	QVERIFY(!dialog.isVisible());
	QCOMPARE(dialog.result(), int(QDialog::Rejected));
}


void ClimateTableViewDialogTest::germanTexts() {
	QTranslator translator;
	QVERIFY(translator.load("Wendora_de", MTRGUI_TRANSLATIONS_DIR));
	// Installed before the dialog is created, as the constructor already sets a translated title.
	QCoreApplication::installTranslator(&translator);
	{
		CDL loader = makeLoader(ALL_SERIES, "Potsdam");
		ClimateTableViewDialog dialog;
		QCOMPARE(dialog.windowTitle(), QString("Tabelle der Klimadaten"));
		QString title;
		QString header;
		showAndThen(dialog, loader, [&]() {
			title = dialog.windowTitle();
			header = dialog.model()->headerData(1, Qt::Horizontal).toString();
			GuiTest::saveScreenshot(&dialog, "MTRGUI_ClimateTableViewDialog_de");
			dialog.accept();
		});
		QCOMPARE(title, QString("Klimadatentabelle Potsdam"));
		QCOMPARE(header, QString("Temperatur [C]"));
		// The continent names come from a static function and are translated at the time of the
		// call, without any model.
		QCOMPARE(MTRGUI::ClimateTreeModelRemote::continentNames(MTRGUI::CT_Europe), QString("Europa"));
	}
	// The dialog has been destroyed at the end of the block, and the following tests get the
	// English texts again.
	QCoreApplication::removeTranslator(&translator);
}


void ClimateTableViewDialogTest::screenshotOfARealStation() {
	MTRGUI::StationInformation station("de");
	station.readInfo(QFileInfo(POTSDAM), MTRGUI::CS_ClimateDB, true, false);
	QVERIFY(station.hasData());
	// the copy that the selector hands to the dialog, with a few faults to show their colours
	CDL loader = station.m_loader;
	// The first index is the series and the second the hour counted from 0, so the three faults
	// lie in the table rows 1 to 3.
	loader.m_data[CDL::Temperature][2] = -9999;
	loader.m_data[CDL::RelativeHumidity][3] = 140;
	loader.m_data[CDL::WindVelocity][1] = -9999;
	// The values were changed directly in the arrays, so the status of the series has to be
	// determined again before the dialog uses it.
	loader.updateDataStatus();

	ClimateTableViewDialog dialog;
	showAndThen(dialog, loader, [&]() {
		MTRGUI::ZoomingTableView * view = dialog.tableView();
		// Selects three rows by three columns below the faulty rows, so the selection does not
		// cover their colours in the picture.
		view->selectionModel()->select(QItemSelection(dialog.model()->index(4, 1), dialog.model()->index(6, 3)),
									   QItemSelectionModel::ClearAndSelect);
		GuiTest::saveScreenshot(&dialog, "MTRGUI_ClimateTableViewDialog");

		// the header tooltip of the humidity column
		QHeaderView * header = view->horizontalHeader();
		// Column 2 is the humidity, after date and temperature. The point lies 10 pixels inside
		// its section, in the coordinates of the header's viewport.
		const QPoint pos(header->sectionViewportPosition(2) + 10, header->height() / 2);
		QHelpEvent help(QEvent::ToolTip, pos, header->viewport()->mapToGlobal(pos));
		// sendEvent() delivers the event at once, so the tool tip can be looked for right
		// afterwards without moving the mouse.
		QCoreApplication::sendEvent(header->viewport(), &help);
		for (QWidget * w : QApplication::topLevelWidgets())
			if (w->inherits("QTipLabel") && w->isVisible()) {
				// Rows are counted from 1 in the message: the value 140 was written at index 3.
				QCOMPARE(QToolTip::text(), QString("Invalid value found in row #4"));
				GuiTest::saveScreenshot(w, "MTRGUI_ClimateTableViewDialog_tooltip");
			}
		dialog.accept();
	});
}


void ClimateTableViewDialogTest::screenshotsOfTheTrees() {
	// the standard database of the program and a user database with two generated stations
	QTemporaryDir dir;
	MTRGUI::Settings settings;
	settings.climateDBDir = MTRGUI_DATA_DIR "/DB_climate";
	settings.userClimateDBDir = dir.filePath("user");
	// Uses a folder name that also exists in the standard database, while the next station gets a
	// folder of its own and only some of the series.
	writeClimateFile(dir.filePath("user/DIN4108_2/Own station.mvb"), ALL_SERIES);
	writeClimateFile(dir.filePath("user/Measurements/Roof 2023.mvb"), TEMPERATURE | RELHUM | WIND | RAIN);

	MTRGUI::ClimateTreeModelDatabase database;
	database.updateData(settings);
	database.setViewFlags(false, false, false);
	MTRGUI::ClimateItemDelegate delegate(settings);
	// a tree view as the selector shows it: bars in column 0, names in column 1
	auto screenshot = [&delegate](QAbstractItemModel & model, int height, const QString & name) {
		// The tree takes no ownership of model or delegate, so one delegate can serve several
		// trees that live only for a single call.
		QTreeView tree;
		tree.setItemDelegate(&delegate);
		tree.setModel(&model);
		tree.expandAll();
		tree.resize(440, height);
		// Comes after expandAll(), since the width is computed from the rows that are visible.
		tree.resizeColumnToContents(0);
		GuiTest::saveScreenshot(&tree, name);
	};
	screenshot(database, 220, "MTRGUI_ClimateTreeModelDatabase");
	// Two of the five stations are the ones written above.
	QCOMPARE(database.stations().size(), std::size_t(5));

	// Each entry names just the series it contains, so the bars differ from row to row. Two
	// stations share a country, the others add two more.
	const char * const list = R"([
		{"name": "Potsdam", "city": "Potsdam", "country": "DEU", "province": "BB", "contains_temperature": true,
		 "contains_relhum": true, "contains_shortwave_radiation": true, "contains_longwave_radiation": true,
		 "contains_drivingRain": true},
		{"name": "Berlin-Tempelhof", "city": "Berlin", "country": "DEU", "province": "BE", "contains_temperature": true,
		 "contains_relhum": true},
		{"name": "Wien Hohe Warte", "city": "Wien", "country": "AUT", "province": "9", "contains_temperature": true,
		 "contains_shortwave_radiation": true},
		{"name": "Denver Intl AP", "city": "Denver", "country": "USA", "province": "CO", "contains_temperature": true,
		 "contains_relhum": true, "contains_shortwave_radiation": true, "contains_drivingRain": true}
	])";
	MTRGUI::ClimateTreeModelRemote remote(settings, nullptr);
	remote.update(QString::fromUtf8(list), nullptr);
	screenshot(remote, 400, "MTRGUI_ClimateTreeModelRemote");
	// One station for each entry of the list.
	QCOMPARE(remote.stations().size(), std::size_t(4));
}

GUITEST_MAIN(ClimateTableViewDialogTest)
#include "MTRGUI_ClimateTableViewDialogTest.moc"
