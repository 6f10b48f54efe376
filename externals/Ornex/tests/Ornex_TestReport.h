/*	A report made for the tests of the report framework: text frames, a long table, a member frame taller
	than a page, a figure taller than a page, a frame that can hide itself and a fixed closing frame.  */
#ifndef Ornex_TestReportH
#define Ornex_TestReportH

#include <QSet>
#include <QString>

#include "Ornex_Report.h"
#include "Ornex_ReportData.h"
#include "Ornex_ReportFrameBase.h"
#include "Ornex_ReportFrameItemTextFrame.h"
#include "Ornex_ReportSettingsBase.h"
#include "Ornex_Table.h"
#include "Ornex_TextFrame.h"

namespace TestReport {

/*! Frame kinds of the test report. */
enum Kind {
	TitleKind = 2,
	TableKind = 3,
	MemberKind = 4,
	FigureKind = 5,
	HidingKind = 6,
	ResultKind = 7,
	ClosingKind = 9	///< the fixed kind
};

/*! Settings with every kind enabled and the fixed kind 9. */
class Settings : public Ornex::ReportSettingsBase {
public:
	Settings() {
		m_enabledFrames = {TitleKind, TableKind, MemberKind, FigureKind, HidingKind, ResultKind, ClosingKind};
	}
	int fixedFrame() const override { return ClosingKind; }
};

/*! What the report shows: the number of table rows and of member blocks. */
struct Content {
	int		m_tableRows = 120;
	int		m_memberBlocks = 70;
};
using Data = Ornex::ReportData2<Content, bool>;	///< m_2: whether the hiding frame hides itself

/*! A text frame item that counts the items alive (to see that layout passes free their items). */
class CountedTextItem : public Ornex::ReportFrameItemTextFrame {
public:
	CountedTextItem(Ornex::TextFrame* frame, QPaintDevice* device, double width, double before, double after) :
		Ornex::ReportFrameItemTextFrame(frame, device, width, before, after, false) { ++s_alive; }
	~CountedTextItem() override { --s_alive; }
	static int s_alive;
};

/*! Item frame: heading and a paragraph. */
class TitleFrame : public Ornex::ReportFrameBase {
public:
	TitleFrame(Ornex::Report* report, QTextDocument* document, const QString& heading, const QString& text);
	void update(QPaintDevice* device, double width) override;
	Ornex::TextFrame	m_heading;
	Ornex::TextFrame	m_text;
	QString				m_headingText;
	QString				m_paragraph;
	int					m_updates = 0;
};

/*! Item frame: heading and a table of rows "R001" ..., each with a two-line note "top-001<br>bottom-001". */
class TableFrame : public Ornex::ReportFrameBase {
public:
	TableFrame(Ornex::Report* report, QTextDocument* document, int rows);
	void update(QPaintDevice* device, double width) override;
	Ornex::TextFrame	m_heading;
	Ornex::Table		m_table;
	int					m_rows;
};

/*! Member frame of blocks "Block 01" ... of three lines each, taller than a page; split between blocks. */
class MemberFrame : public Ornex::ReportFrameBase {
public:
	MemberFrame(Ornex::Report* report, QTextDocument* document, int blocks);
	~MemberFrame() override;
	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;
	QVector<QRectF> subFrames() const override;
	QVector<Ornex::TextFrame*>	m_blocks;
	QVector<QRectF>				m_blockRects;
};

/*! Member frame that cannot be split: a framed figure 1.5 pages high with a caption at its foot. */
class FigureFrame : public Ornex::ReportFrameBase {
public:
	FigureFrame(Ornex::Report* report, QTextDocument* document);
	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;
	Ornex::TextFrame	m_caption;
	QRectF				m_captionRect;
};

/*! Item frame with a result table as reports have them: no grid, a column of half the width, a merged cell,
	the last rows framed and a line above the framed block's last row. */
class ResultFrame : public Ornex::ReportFrameBase {
public:
	ResultFrame(Ornex::Report* report, QTextDocument* document);
	void update(QPaintDevice* device, double width) override;
	Ornex::TextFrame	m_heading;
	Ornex::Table		m_table;
};

/*! Item frame that hides itself when the data says so. */
class HidingFrame : public Ornex::ReportFrameBase {
public:
	HidingFrame(Ornex::Report* report, QTextDocument* document);
	void update(QPaintDevice* device, double width) override;
	Ornex::TextFrame	m_text;
};

/*! The test report: title, result, table, member, figure, hiding and closing frame in this order. */
class Report : public Ornex::Report {
	Q_OBJECT
public:
	explicit Report(Ornex::ReportSettingsBase* settings) : Ornex::Report(settings, 0) {}
	void setReportData(const Ornex::ReportData* data) override;
	void createFrames() override;
	void updateFrames() override;
	bool isFrameVisible(Ornex::ReportFrameBase* frame, int kind, bool visible) override;

	Content					m_content;
	bool					m_hide = false;
	/*! Frames isFrameVisible() refuses. */
	QSet<Ornex::ReportFrameBase*>	m_refused;
	int						m_passes = 0;
};

/*! A test report given its data (settings, report and data live as long as it). */
struct Loaded {
	explicit Loaded(const Content& content = Content()) :
		m_report(&m_settings),
		m_content(content),
		m_data(&m_content, &m_hide)
	{
		m_report.setReportData(&m_data);
	}

	Settings	m_settings;
	Report		m_report;
	Content		m_content;
	bool		m_hide = false;
	Data		m_data;
};

} // namespace TestReport

#endif // Ornex_TestReportH
