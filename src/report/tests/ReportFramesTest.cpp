/*	The assessment report: its data and settings checked, the frame list and its order, the visibility of the
	ventilation charts, the title block and the two text frames at the end.  */
#include <QtTest>

#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include "GuiTest_Main.h"
#include "MessageCapture.h"

#include "Ornex_FormatTags.h"
#include "Ornex_Table.h"
#include "Ornex_TableCell.h"
#include "Ornex_TextFrame.h"

#include "RZ_Database.h"
#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportFrameClimate.h"
#include "ReportFrameComponentDetails.h"
#include "ReportFrameConstruction.h"
#include "ReportFrameExteriorComponents.h"
#include "ReportFrameFixedTemperatureComponents.h"
#include "ReportFrameInnerLoadsHeating.h"
#include "ReportFrameInteriorComponents.h"
#include "ReportFrameKind.h"
#include "ReportFramePassiveCooling.h"
#include "ReportFrameProgramDescription.h"
#include "ReportFrameProjectInfo.h"
#include "ReportFrameProjectRemarks.h"
#include "ReportFrameResultsOverTemperature.h"
#include "ReportFrameRoomData.h"
#include "ReportFrameShading.h"
#include "ReportFrameShadingSystem.h"
#include "ReportFrameStructuralShading.h"
#include "ReportFrameTemperaturePlot.h"
#include "ReportFrameVentilation.h"
#include "ReportFrameVentilationPlot.h"
#include "ReportFrameWindows.h"
#include "ReportSettings.h"
#include "SyntheticRecord.h"

namespace {

/*! A report on a model filled by hand; the report goes first. */
struct Fixture {
	// Only the addresses of the model and database go into the data, so tests may change the model
	// later and the report sees it. Both members are declared before m_data and live longer than
	// it.
	Fixture() : m_data(&m_model, &m_database) {}

	/*! Gives the room components of the construction types. */
	void setConstructionTypes(const std::vector<unsigned int>& ids) {
		m_model.m_room.m_constructions.clear();
		// Components get a type id and nothing else; duplicate ids are allowed and used to test
		// the merging of types.
		for (unsigned int id : ids) {
			RZ::RoomConstruction c;
			c.m_constructionTypeId = id;
			m_model.m_room.m_constructions.push_back(c);
		}
		// One shading entry per component, since the tests address the shadings by component
		// index. Resizing keeps the entries already there up to the new count.
		m_model.m_room.m_shadingControlModel.m_structuralShading.resize(ids.size());
	}

	/*! Lays the report out on a 96 dpi image of the width; returns the kinds of the frames shown, in order. */
	QList<int> layout(double width = 600) {
		// The frames decide during the layout whether they show, so a changed setting or model
		// takes effect with the next call.
		m_report.layoutFrames(&m_image, width);
		// A shown frame does not tell its kind here, so each one is looked up among the frames
		// registered for each kind. A frame registered under two kinds would appear twice in the
		// list.
		QList<int> kinds;
		for (Ornex::ReportFrameBase* frame : m_report.shownFrames())
			for (int kind = RFK_First; kind <= RFK_Last; ++kind)
				for (Ornex::ReportFrameBase* registered : m_report.frameByKind(kind))
					if (registered == frame)
						kinds << kind;
		return kinds;
	}

	/*! The kinds of the report's frames shown, in their order, for a room of that many construction types, without
		results, or with results and every ventilation chart chosen. */
	static QList<int> reportKinds(int constructionTypes, bool withResultsAndCharts = false) {
		// The order of these entries is the order expected in the report; kinds with several
		// frames appear once per frame.
		QList<int> kinds{RFK_ProjectInformation, RFK_RoomData, RFK_Climate};
		for (int i = 0; i < 5; ++i)
			kinds << RFK_Components;
		for (int i = 0; i < constructionTypes; ++i)
			kinds << RFK_Constructions;
		// The table alone, or the table and the charts of the year, the cold and the warm week.
		for (int i = 0; i < (withResultsAndCharts ? 4 : 1); ++i)
			kinds << RFK_Ventilation;
		kinds << RFK_InnerLoads << RFK_Shading << RFK_PassiveCooling << RFK_StructuralShading << RFK_ComponentDetails
			  << RFK_Results;
		// These three kinds hide without results, whereas the temperature chart below always has
		// its place.
		if (withResultsAndCharts)
			kinds << RFK_AnnualLoads << RFK_ComponentHeatFlows << RFK_RoomHeatFlows;
		return kinds << RFK_TemperaturePlot << RFK_ProjectRemarks << RFK_ProgramDescription;
	}

	template <class Frame>
	Frame* frame(int kind) const {
		// For kinds with a single frame only: null for none, for several, or for a frame of
		// another class. The callers use that null to check the class too.
		const std::vector<Ornex::ReportFrameBase*> frames = m_report.frameByKind(kind);
		return frames.size() == 1 ? dynamic_cast<Frame*>(frames.front()) : nullptr;
	}

	// Members are destroyed in reverse order of declaration, so the report at the end goes before
	// the settings, model and data it points to. Keep that order when adding members.
	QImage							m_image = screenImage();
	ReportSettings					m_settings;
	RZ::Database					m_database;
	RZ::WendoraModelInterface		m_model;
	WendoraReportData				m_data;
	Report							m_report{&m_settings, 0};

	static QImage screenImage() {
		QImage image(700, 1000, QImage::Format_ARGB32);
		// 3780 dots per metre times 0.0254 m per inch are 96 dpi. Fixing the resolution keeps the
		// text heights independent of the screen.
		image.setDotsPerMeterX(3780);
		image.setDotsPerMeterY(3780);
		image.fill(Qt::white);
		return image;
	}
};

/*! A frame of some height, as the ventilation table and charts are to the visibility rule. */
class PlainFrame : public Ornex::ReportFrameBase {
public:
	// Shares the text document of the report, as the frames need one even without any text.
	PlainFrame(Report* report) : Ornex::ReportFrameBase(report, report->m_textDocument) {}
	// A fixed height and no content: the visibility is then decided by the settings alone and not
	// by missing results.
	void update(QPaintDevice*, double width) override { m_wholeFrameRect = QRectF(0, 0, width, 20); }
};

// Cast to int because QCOMPARE needs the same type on both sides.
int errorCount(const MessageCapture& messages) {
	return int(messages.ofType(ZUL::Error).size());
}

/*! The text of a table cell without its tags. */
QString plain(const QString& html) {
	// The document parses the HTML, so tags vanish and entities become characters again: "&amp;"
	// is compared as "&".
	QTextDocument document;
	document.setHtml(html);
	return document.toPlainText();
}

} // namespace


// Each test has a fixture of its own. The construction types come before setReportData(), because
// the report builds its list of frames from the components of the room at that point.
class ReportFramesTest : public QObject {
	Q_OBJECT
private slots:
	void wrapsWords();
	void badDataLeavesNoFrames();
	void settingsOfAnotherKindLeaveNoFrames();
	void framesInTheirOrder();
	void constructionFramesByType();
	void structuralShadingFramesByWindow();
	void constructionFramesRebuildWhenTheCountDiffers();
	void constructionTypeIds();
	void structuralShadingIndexes();
	void ventilationChartsVisibility_data();
	void ventilationChartsVisibility();
	void titleBlock_data();
	void titleBlock();
	void titleBlockWidthTruncated();
	void titleBlockDrawn();
	void projectRemarks();
	void programDescription();
};


void ReportFramesTest::wrapsWords() {
	Fixture f;
	QCOMPARE(f.m_report.m_textDocument->defaultTextOption().wrapMode(), QTextOption::WordWrap);
	// A new report has neither model nor database until the data are set; the tests below expect
	// the same state after bad data.
	QVERIFY(f.m_report.m_model == nullptr && f.m_report.m_database == nullptr);
}


void ReportFramesTest::badDataLeavesNoFrames() {
	Fixture f;
	// Two different types, so that the good data really produce frames which the bad data then
	// have to remove.
	f.setConstructionTypes({3, 4});
	MessageCapture messages;
	f.m_report.setReportData(&f.m_data);
	QCOMPARE(f.layout(), Fixture::reportKinds(2));
	QCOMPARE(errorCount(messages), 0);

	// Another instance of the template is an unrelated type, so the report must recognise it as
	// the wrong kind rather than cast it blindly.
	Ornex::ReportData2<int, double> otherKind;
	WendoraReportData noModel(nullptr, &f.m_database);
	WendoraReportData noDatabase(&f.m_model, nullptr);
	const QList<const Ornex::ReportData*> bad = {nullptr, &otherKind, &noModel, &noDatabase};
	for (const Ornex::ReportData* data : bad) {
		// Good data first in each round, so that the frames to be removed exist again. Without
		// this only the first round would test the removal.
		f.m_report.setReportData(&f.m_data);
		QVERIFY(!f.layout().isEmpty());
		// The captured messages pile up over the rounds, hence the comparison with the count
		// before.
		const int errors = errorCount(messages);
		f.m_report.setReportData(data);
		QCOMPARE(errorCount(messages), errors + 1);
		// Neither pointer survives, even when only one of the two was missing: half of the data is
		// no data.
		QVERIFY(f.m_report.m_model == nullptr && f.m_report.m_database == nullptr);
		QCOMPARE(f.layout().size(), 0);
		// nor does a later rebuild crash
		f.m_report.createFrames();
		QCOMPARE(f.layout().size(), 0);
		// The rebuild reports an error of its own, the second in this round.
		QCOMPARE(errorCount(messages), errors + 2);
	}
}


void ReportFramesTest::settingsOfAnotherKindLeaveNoFrames() {
	Fixture f;
	f.setConstructionTypes({1});
	Ornex::ReportSettingsBase base;
	// A report of its own with settings of the base class, which lack the choices for this
	// report's frames.
	Report report(&base, 0);
	MessageCapture messages;
	report.setReportData(&f.m_data);
	QCOMPARE(errorCount(messages), 1);
	// The error comes from building the frames, not from setting the data.
	QCOMPARE(messages.ofType(ZUL::Error).front().m_functionID, std::string("[Report::createFrames]"));
	report.layoutFrames(&f.m_image, 600);
	QVERIFY(report.shownFrames().empty());
	// The access to the settings checks their type and returns null for another one; callers have
	// to expect that.
	QVERIFY(report.reportSettings("[test]") == nullptr);

	// frames made for good settings that are swapped: the title block hides itself
	f.m_report.setReportData(&f.m_data);
	// The kind must be enabled in the swapped settings as well, otherwise the frame would be left
	// out for that reason and not hide itself.
	base.m_enabledFrames = {RFK_ProjectInformation};
	f.m_report.m_settings = &base;
	f.m_report.layoutFrames(&f.m_image, 600);
	QVERIFY(f.frame<ReportFrameProjectInfo>(RFK_ProjectInformation)->m_isHidden);
	// The good settings go back in before the end: base is declared after the fixture and
	// destroyed first, so the report would otherwise keep a dangling pointer during its own
	// destruction.
	f.m_report.m_settings = &f.m_settings;
}


void ReportFramesTest::framesInTheirOrder() {
	Fixture f;
	f.setConstructionTypes({7});
	f.m_report.setReportData(&f.m_data);
	QVERIFY(f.m_report.m_model == &f.m_model && f.m_report.m_database == &f.m_database);
	// without results the frames of loads and heat flows hide, the temperature chart has its placeholders
	QCOMPARE(f.layout(), Fixture::reportKinds(1));
	QVERIFY(f.frame<ReportFrameProjectInfo>(RFK_ProjectInformation) != nullptr);
	QVERIFY(f.frame<ReportFrameRoomData>(RFK_RoomData) != nullptr);
	QVERIFY(f.frame<ReportFrameClimate>(RFK_Climate) != nullptr);
	QVERIFY(f.frame<ReportFrameInnerLoadsHeating>(RFK_InnerLoads) != nullptr);
	QVERIFY(f.frame<ReportFramePassiveCooling>(RFK_PassiveCooling) != nullptr);
	QVERIFY(f.frame<ReportFrameComponentDetails>(RFK_ComponentDetails) != nullptr);
	QVERIFY(f.frame<ReportFrameResultsOverTemperature>(RFK_Results) != nullptr);
	QVERIFY(f.frame<ReportFrameTemperaturePlot>(RFK_TemperaturePlot) != nullptr);
	// the ventilation table, then the charts of the year, the cold and the warm week
	const std::vector<Ornex::ReportFrameBase*> ventilation = f.m_report.frameByKind(RFK_Ventilation);
	// All four are registered although only the table shows at this point; the charts exist and
	// hide.
	QCOMPARE(int(ventilation.size()), 4);
	QVERIFY(dynamic_cast<ReportFrameVentilation*>(ventilation[0]) != nullptr);
	for (int type = 0; type < 3; ++type) {
		// The charts follow the table, so plot type 0 is at index 1 and type 2 at index 3.
		auto* plot = dynamic_cast<ReportFrameVentilationPlot*>(ventilation[std::size_t(type + 1)]);
		QVERIFY(plot != nullptr);
		QCOMPARE(plot->plotType(), type);
	}

	// with results and every chart chosen: all result frames, in their order
	f.m_model.m_outputManager = syntheticRecord(8761);
	// One value for each of the 8761 points of the record, while the climate has 8760 hourly
	// values.
	f.m_model.m_outputManager.m_operativeTemperature.assign(8761, 24.0);
	f.m_model.m_outputManager.m_roomAirChangeRate.assign(8761, 0.5);
	f.m_model.m_climate.m_airTemperature.assign(8760, 10.0);
	f.m_settings.VentilationChartYear = f.m_settings.VentilationChartColdWeek = true;
	f.m_settings.VentilationChartHotWeek = true;
	// No new setReportData() is needed: the frames are the same as before, and the layout alone
	// brings the hidden ones out.
	QCOMPARE(f.layout(), Fixture::reportKinds(1, true));
	QVERIFY(f.frame<ReportFrameProjectRemarks>(RFK_ProjectRemarks) != nullptr);
	QVERIFY(f.frame<ReportFrameProgramDescription>(RFK_ProgramDescription) != nullptr);
	// the component tables, windows and shading systems in this order under one kind
	const std::vector<Ornex::ReportFrameBase*> components = f.m_report.frameByKind(RFK_Components);
	QCOMPARE(components.size(), size_t(5));
	QVERIFY(dynamic_cast<ReportFrameExteriorComponents*>(components[0]) != nullptr);
	QVERIFY(dynamic_cast<ReportFrameFixedTemperatureComponents*>(components[1]) != nullptr);
	QVERIFY(dynamic_cast<ReportFrameInteriorComponents*>(components[2]) != nullptr);
	QVERIFY(dynamic_cast<ReportFrameWindows*>(components[3]) != nullptr);
	QVERIFY(dynamic_cast<ReportFrameShadingSystem*>(components[4]) != nullptr);

	// switched off kinds go, the program description stays, always last
	f.m_settings.m_enabledFrames.clear();
	// With no kind enabled at all, the program description is still shown.
	QCOMPARE(f.layout(), QList<int>({RFK_ProgramDescription}));
	f.m_settings.m_enabledFrames = {RFK_ProjectRemarks};
	QCOMPARE(f.layout(), QList<int>({RFK_ProjectRemarks, RFK_ProgramDescription}));
}


void ReportFramesTest::constructionFramesByType() {
	Fixture f;
	// one frame per construction type, ascending, the first with the section heading
	f.setConstructionTypes({12, 5, 12});
	f.m_report.setReportData(&f.m_data);
	const std::vector<Ornex::ReportFrameBase*> frames = f.m_report.frameByKind(RFK_Constructions);
	QCOMPARE(frames.size(), size_t(2));
	const auto* first = dynamic_cast<ReportFrameConstruction*>(frames[0]);
	const auto* second = dynamic_cast<ReportFrameConstruction*>(frames[1]);
	QVERIFY(first != nullptr && second != nullptr);
	// Only the first frame carries the section heading; a second one with it would repeat the
	// heading inside the section.
	QVERIFY(first->m_first && !second->m_first);
	// The three components 12, 5, 12 become the types 5 and 12: duplicates merged and in ascending
	// order.
	QCOMPARE(first->m_constructionTypeId, 5);
	QCOMPARE(second->m_constructionTypeId, 12);
	QCOMPARE(f.layout(), Fixture::reportKinds(2));

	// a room without components: no construction frame once the list is built
	f.setConstructionTypes({});
	// The list is rebuilt explicitly, since a changed room does not rebuild it by itself.
	f.m_report.createFrames();
	QVERIFY(f.m_report.frameByKind(RFK_Constructions).empty());
	QCOMPARE(f.layout(), Fixture::reportKinds(0));
}


void ReportFramesTest::structuralShadingFramesByWindow() {
	Fixture f;
	f.setConstructionTypes({1, 2, 3, 4, 5});
	f.m_report.setReportData(&f.m_data);
	// Rebuilds the list and returns a pair for each frame: whether it is the first, and the index
	// of its component. A frame of another class gives (false, -1), which matches none of the
	// expected lists.
	const auto frames = [&f]() {
		f.m_report.createFrames();
		QList<QPair<bool, int> > list;
		for (Ornex::ReportFrameBase* frame : f.m_report.frameByKind(RFK_StructuralShading)) {
			const auto* shading = dynamic_cast<ReportFrameStructuralShading*>(frame);
			list << (shading != nullptr ? qMakePair(shading->m_isFirstFrame, shading->m_constructionNumber)
										: qMakePair(false, -1));
		}
		return list;
	};
	// none with values: one first frame for index 0, which says so
	QCOMPARE(frames(), (QList<QPair<bool, int> >{{true, 0}}));
	std::vector<RZ::StructuralShading>& shadings = f.m_model.m_room.m_shadingControlModel.m_structuralShading;
	// An overhang or the name of a shading file is enough for a component to get its frame; the
	// other three have neither and are skipped.
	shadings[1].m_hasOverhang = true;
	shadings[3].m_shadingFile = "shading.tsv";
	// The numbers are component indexes, not a running count, so they jump from 1 to 3.
	QCOMPARE(frames(), (QList<QPair<bool, int> >{{true, 1}, {false, 3}}));
	QVERIFY(f.frame<ReportFrameShading>(RFK_Shading) != nullptr);
	QList<int> kinds = Fixture::reportKinds(5);
	// The usual list holds this kind once; with two frames it is expected twice in a row.
	kinds.insert(kinds.indexOf(RFK_StructuralShading), RFK_StructuralShading);
	QCOMPARE(f.layout(), kinds);
}


void ReportFramesTest::constructionFramesRebuildWhenTheCountDiffers() {
	Fixture f;
	// a room without components: a new report builds no frames at all
	f.setConstructionTypes({});
	f.m_report.setReportData(&f.m_data);
	QCOMPARE(f.layout().size(), 0);

	// with components: built, and built anew at every call while the counts differ
	struct CountingReport : public Report {
		using Report::Report;
		// Counts the calls and then does the real work. This relies on the report calling
		// createFrames() virtually from setReportData().
		void createFrames() override {
			++m_creations;
			Report::createFrames();
		}
		int m_creations = 0;
	} report(&f.m_settings, 0);
	report.setReportData(&f.m_data);
	// No components and no construction frames: the counts agree at zero, so nothing is built.
	QCOMPARE(report.m_creations, 0);
	f.setConstructionTypes({12, 5, 12});
	report.setReportData(&f.m_data);
	report.setReportData(&f.m_data);
	// Three components of two types give two frames, so the counts still differ after the first
	// build and the second call builds again.
	QCOMPARE(report.m_creations, 2);
	// the list rebuilt is the list built once
	Report once(&f.m_settings, 0);
	once.setReportData(&f.m_data);
	once.layoutFrames(&f.m_image, 600);
	report.layoutFrames(&f.m_image, 600);
	// A repeated build has to replace the old frames. If it only added to them, the rebuilt report
	// would show more frames than the one built once.
	QCOMPARE(report.shownFrames().size(), once.shownFrames().size());
	QCOMPARE(report.frameByKind(RFK_TemperaturePlot).size(), std::size_t(1));
}


void ReportFramesTest::constructionTypeIds() {
	Fixture f;
	f.setConstructionTypes({12, 5, 12});
	// The ids are returned without duplicates and sorted, which gives the construction frames
	// their order.
	QCOMPARE(Report::constructionTypeIds(f.m_model.m_room), std::vector<unsigned int>({5, 12}));
	f.setConstructionTypes({});
	QVERIFY(Report::constructionTypeIds(f.m_model.m_room).empty());
}


void ReportFramesTest::structuralShadingIndexes() {
	Fixture f;
	f.setConstructionTypes({1, 2, 3, 4, 5});
	// Without any shading values the result is not empty but holds index 0, so that the section
	// has a frame to state this.
	QCOMPARE(Report::structuralShadingIndexes(f.m_model.m_room), std::vector<unsigned int>({0}));
	std::vector<RZ::StructuralShading>& shadings = f.m_model.m_room.m_shadingControlModel.m_structuralShading;
	shadings[1].m_hasOverhang = true;
	// The index of each component with values, ascending; as soon as there is one, the 0 used as a
	// stand-by disappears.
	shadings[3].m_shadingFile = "shading.tsv";
	QCOMPARE(Report::structuralShadingIndexes(f.m_model.m_room), std::vector<unsigned int>({1, 3}));
}


void ReportFramesTest::ventilationChartsVisibility_data() {
	QTest::addColumn<bool>("ventilation");
	QTest::addColumn<bool>("year");
	QTest::addColumn<bool>("cold");
	QTest::addColumn<bool>("hot");
	// The numbers are positions in the list of frames made by the test, in the order in which they
	// must show.
	QTest::addColumn<QList<int> >("shown");	// 0 table, 1..3 the charts of plot types 0..2
	QTest::newRow("no charts") << true << false << false << false << QList<int>({0});
	QTest::newRow("all charts") << true << true << true << true << QList<int>({0, 1, 2, 3});
	QTest::newRow("year") << true << true << false << false << QList<int>({0, 1});
	QTest::newRow("cold week") << true << false << true << false << QList<int>({0, 2});
	QTest::newRow("warm week") << true << false << false << true << QList<int>({0, 3});
	// Switching the kind off wins over the choice of the single charts.
	QTest::newRow("ventilation off") << false << true << true << true << QList<int>();
}


void ReportFramesTest::ventilationChartsVisibility() {
	QFETCH(bool, ventilation);
	QFETCH(bool, year);
	QFETCH(bool, cold);
	QFETCH(bool, hot);
	QFETCH(QList<int>, shown);
	Fixture f;
	// The list keeps the position of each frame, so that the shown frames can be named by number
	// below.
	QList<Ornex::ReportFrameBase*> frames;
	for (int i = 0; i < 4; ++i)
		frames << new PlainFrame(&f.m_report);
	// The frames are registered by hand and no data are set, so the report holds these four and
	// nothing else.
	f.m_report.registerFrame(frames[0], RFK_Ventilation);
	// The plot type ties a chart to its setting: 0 to the year, 1 to the cold week, 2 to the warm
	// week.
	for (int type = 0; type < 3; ++type)
		f.m_report.registerVentilationPlot(frames[type + 1], type);
	f.m_settings.VentilationChartYear = year;
	f.m_settings.VentilationChartColdWeek = cold;
	f.m_settings.VentilationChartHotWeek = hot;
	// The kind is enabled by default, so the test takes it out instead of putting it in.
	if (!ventilation)
		f.m_settings.m_enabledFrames.erase(RFK_Ventilation);
	f.layout();
	QList<int> visible;
	for (Ornex::ReportFrameBase* frame : f.m_report.shownFrames())
		visible << frames.indexOf(frame);
	QCOMPARE(visible, shown);
}


void ReportFramesTest::titleBlock_data() {
	QTest::addColumn<QStringList>("texts");	// project name, variant, user, company
	QTest::addColumn<bool>("din");
	QTest::addColumn<QStringList>("rows");	// caption and text of the rows below the empty line
	// Empty texts get no row, not even their caption; what remains is the title and the empty
	// line.
	QTest::newRow("all empty") << QStringList({"", "", "", ""}) << false << QStringList();
	QTest::newRow("only company") << QStringList({"", "", "", "Planners Ltd."}) << true
								  << QStringList({"Company:", "Planners Ltd."});
	QTest::newRow("all") << QStringList({"Office", "Variant B", "J. Doe", "Planners Ltd."}) << true
						 << QStringList({"Project:", "Office", "Variant:", "Variant B", "User:", "J. Doe", "Company:",
										 "Planners Ltd."});
	QTest::newRow("markup characters as typed") << QStringList({"A<b>c</b> & d", "", "", ""}) << false
												<< QStringList({"Project:", "A<b>c</b> & d"});
}


void ReportFramesTest::titleBlock() {
	QFETCH(QStringList, texts);
	QFETCH(bool, din);
	QFETCH(QStringList, rows);
	Fixture f;
	f.setConstructionTypes({1});
	RZ::ProjectInformation& info = f.m_model.m_room.m_projectInformation;
	info.m_projectName = texts[0];
	info.m_constructionId = texts[1];
	info.m_user = texts[2];
	info.m_company = texts[3];
	// Only the title depends on this flag; it then names the standard.
	f.m_model.m_room.m_din4108_2Assessment.m_active = din;
	f.m_report.setReportData(&f.m_data);
	f.layout();
	ReportFrameProjectInfo* frame = f.frame<ReportFrameProjectInfo>(RFK_ProjectInformation);
	QVERIFY(frame != nullptr && !frame->m_isHidden);
	const Ornex::Table& table = frame->table();
	QCOMPARE(table.columnCount(), 2);
	// Title and empty line, plus one row per pair of caption and text in the expected list.
	QCOMPARE(table.rowCount(), 2 + rows.size()/2);

	const Ornex::FormatTags format = f.m_settings.m_captionFormat;
	const QString title = din ? "Thermal simulation for heat protection in summertime according DIN 4108-2 8.4"
							  : "Thermal simulation for heat protection in summertime";
	// Non-breaking spaces are turned into plain ones first, as they would make the comparison fail
	// despite the same words.
	QCOMPARE(plain(table.cellText(0, 0)).replace(QChar::Nbsp, ' '), title);
	// Just the opening characters are compared, enough to see that the title uses the caption
	// format.
	QVERIFY(table.cellText(0, 0).startsWith(Ornex::htmlCaptionFormat("", format).left(4)));
	// The frame hands out its table as const while cell() is called on a non-const one; the cast
	// is used for reading only.
	QCOMPARE(const_cast<Ornex::Table&>(table).cell(0, 0).columnSpan(), 2);
	QCOMPARE(table.cellText(0, 1), Ornex::htmlCaptionFormat(" ", format));
	QCOMPARE(const_cast<Ornex::Table&>(table).cell(0, 1).columnSpan(), 2);
	for (int i = 0; i < rows.size()/2; ++i) {
		const int row = 2 + i;
		const QString caption = rows[2*i];
		// User and company are set in the smaller format, project and variant in that of the
		// title.
		const Ornex::FormatTags rowFormat = caption == "User:" || caption == "Company:" ? Ornex::smallerFormatTag(format)
																						 : format;
		QCOMPARE(table.cellText(0, row), Ornex::htmlCaptionFormat(caption, rowFormat));
		// The text of the user is escaped before it goes into the HTML: "A<b>c</b> & d" is stored
		// as "A&lt;b&gt;c&lt;/b&gt; &amp; d" and shows as typed, without bold.
		QCOMPARE(table.cellText(1, row), Ornex::htmlCaptionFormat(rows[2*i + 1].toHtmlEscaped(), rowFormat));
		QCOMPARE(plain(table.cellText(1, row)), rows[2*i + 1]);
		QCOMPARE(const_cast<Ornex::Table&>(table).cell(1, row).leftMargin(), double(f.m_report.m_cellIndent));
	}
	// table height and both spacings
	QCOMPARE(frame->m_wholeFrameRect.height(),
			 const_cast<Ornex::Table&>(table).tableRect(&f.m_image, 600).height() + f.m_report.m_cellIndent
			 + f.m_report.m_afterTableSpace);
}


void ReportFramesTest::titleBlockWidthTruncated() {
	Fixture f;
	f.setConstructionTypes({1});
	f.m_model.m_room.m_projectInformation.m_projectName = "Office";
	f.m_report.setReportData(&f.m_data);
	// A width with a fraction, as a page can have: the frame keeps 600.7, but the table works with
	// whole units and gets 600.
	f.layout(600.7);
	ReportFrameProjectInfo* frame = f.frame<ReportFrameProjectInfo>(RFK_ProjectInformation);
	QCOMPARE(frame->m_wholeFrameRect.width(), 600.7);
	QCOMPARE(frame->table().tableSize().width(), 600);
	QCOMPARE(const_cast<Ornex::Table&>(frame->table()).tableRect(&f.m_image, 600).width(), 600.0);
}


void ReportFramesTest::titleBlockDrawn() {
	Fixture f;
	f.setConstructionTypes({1});
	f.m_model.m_room.m_projectInformation.m_projectName = "Office with south windows";
	f.m_model.m_room.m_projectInformation.m_company = "Planners Ltd.";
	f.m_model.m_room.m_din4108_2Assessment.m_active = true;
	f.m_report.setReportData(&f.m_data);
	f.layout(660);
	ReportFrameProjectInfo* frame = f.frame<ReportFrameProjectInfo>(RFK_ProjectInformation);
	// A fresh image, so that nothing from the layout on the fixture's own image counts as ink.
	QImage image = Fixture::screenImage();
	{
		QPainter painter(&image);
		// The frame is placed at 20, 20, so all limits below are shifted by 20 against the
		// coordinates of the frame.
		frame->print(&painter, QRectF(20, 20, 660, frame->m_wholeFrameRect.height()));
	}
	// ink inside the frame only, below its top spacing
	int top = image.height(), bottom = 0;
	// Collects the first and the last row with a dark pixel over the whole image, so drawing
	// outside the frame would count too.
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x)
			if (qGray(image.pixel(x, y)) < 128) {
				top = std::min(top, y);
				bottom = std::max(bottom, y);
			}
	// The spacing above the table equals the cell indent. The found row is printed on failure, as
	// the bare condition would not tell how far off it is.
	QVERIFY2(top >= 20 + f.m_report.m_cellIndent, qPrintable(QString::number(top)));
	// The space after the table at the lower end of the frame must stay empty as well.
	QVERIFY(bottom <= 20 + frame->m_wholeFrameRect.height() - f.m_report.m_afterTableSpace);
	const QString folder = QString::fromLocal8Bit(qgetenv(GuiTest::SCREENSHOT_DIR_VARIABLE));
	if (!folder.isEmpty() && QDir().mkpath(folder))
		image.save(QDir(folder).filePath("report-title-block.png"));
}


void ReportFramesTest::projectRemarks() {
	Fixture f;
	f.setConstructionTypes({1});
	f.m_report.setReportData(&f.m_data);
	f.layout();
	ReportFrameProjectRemarks* frame = f.frame<ReportFrameProjectRemarks>(RFK_ProjectRemarks);
	// empty remarks: the heading alone
	QCOMPARE(frame->heading().text(), QString("<h2>Project remarks</h2>"));
	QCOMPARE(frame->body().text(), QString());
	Ornex::TextFrame heading(f.m_report.m_textDocument);
	heading.setText("<h2>Project remarks</h2>");
	// The height is measured with the device and width of the layout; another width could wrap the
	// heading differently.
	const double headingHeight = heading.frameRect(&f.m_image, 600).height();
	QCOMPARE(frame->m_wholeFrameRect.height(),
			 headingHeight + f.m_report.m_headingSpace + f.m_report.m_afterHeadingSpace);
	// Without remarks there is a single band, that of the heading.
	QCOMPARE(frame->subFrames().size(), 1);

	// the user's rich text as it is, with a band per line: the heading stays with the first
	QString html = "<p><b>Remarks</b> of the planner &amp; the owner.</p>";
	// Twenty paragraphs after the first one, each short enough for a single line at a width of
	// 600: 21 lines in all.
	for (int i = 0; i < 20; ++i)
		html += QString("<p>Paragraph %1 on the shading of the south window.</p>").arg(i);
	f.m_model.m_room.m_projectInformation.m_description = html;
	f.layout();
	// Unlike the texts of the title block, the remarks are rich text already and must not be
	// escaped again.
	QCOMPARE(frame->body().text(), html);
	const QVector<QRectF> bands = frame->subFrames();
	QCOMPARE(bands.size(), 21);
	// The first band starts at the top and reaches beyond the heading and its spacing, so that a
	// page break cannot part the heading from the first line.
	QVERIFY(bands[0].top() == 0 && bands[0].bottom() > headingHeight + f.m_report.m_headingSpace);
	// The bands follow one another without overlap; the small tolerance absorbs rounding in the
	// line positions.
	for (int i = 1; i < bands.size(); ++i)
		QVERIFY(bands[i].top() >= bands[i - 1].bottom() - 0.01);
	QVERIFY(bands.last().bottom() <= frame->m_wholeFrameRect.height() + 0.01);
}


void ReportFramesTest::programDescription() {
	Fixture f;
	f.setConstructionTypes({1});
	f.m_report.setReportData(&f.m_data);
	f.layout();
	ReportFrameProgramDescription* frame = f.frame<ReportFrameProgramDescription>(RFK_ProgramDescription);
	QCOMPARE(frame->heading().text(), QString("<h2>Program description</h2>"));
	// Start and end of the text are compared, which shows that it is complete without repeating it
	// here.
	QVERIFY(frame->body().text().startsWith("<normal>WENDORA is a dynamic simulation model for buildings"));
	QVERIFY(frame->body().text().endsWith("summer heat protection calculation/thermal comfort evaluation.</normal>"));
	// The long text is split into bands too, so it can continue on the next page.
	QVERIFY(frame->subFrames().size() > 3);
}

GUITEST_MAIN(ReportFramesTest)
#include "ReportFramesTest.moc"
