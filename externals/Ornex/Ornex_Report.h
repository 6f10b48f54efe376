/*	A printable report: frames laid out, broken into pages, previewed and printed.  */
#ifndef Ornex_ReportH
#define Ornex_ReportH

#include <vector>

#include <QObject>
#include <QSize>
#include <QStringList>

class QPainter;
class QPaintDevice;
class QPrinter;
class QTextDocument;

namespace Ornex {

class ReportData;
class ReportFrameBase;
class ReportSettingsBase;

/*! A report: an ordered list of frames, each registered under a frame kind, printed page by page on a printer
	(the preview and PDF files print on one as well).

	A layout pass clears the items of every frame and lays out, in the order of registration, each frame that
	shows: its kind is enabled in the settings (the settings' fixed kind always is), isFrameVisible() agrees,
	and it has not hidden itself (m_isHidden) in update(). Frames are put one below the other on the pages
	(see ReportPagination); every page carries the four header texts and "Page n of N".

	Layout values: the spaces are device units of the device laid out for, set from millimetres at the start
	of each pass; m_cellIndent is a table length (pixels at 96 dpi, scaled like every table length).
*/
class Report : public QObject {
	Q_OBJECT
public:
	/*! The report on the settings (borrowed; may be null: every kind is enabled). value is the font size of
		the report's text in points; 0 or a value outside 6 ... 20 gives 9 pt. */
	Report(ReportSettingsBase* settings, int value);
	/*! Deletes the frames. */
	~Report() override;

	/*! Takes the data the frames show. */
	virtual void setReportData(const ReportData* data) = 0;
	/*! Lays the report out for the printer's page and paints every page on it. Returns false, printing
		nothing, when the printer cannot be painted on (a file that cannot be opened) or a page cannot be added. */
	virtual bool print(QPrinter* printer);
	/*! Appends a frame under a kind; the report owns it. A null frame or one registered before is ignored. */
	virtual void registerFrame(ReportFrameBase* frame, int kind);
	/*! Builds the frame list. */
	virtual void createFrames() = 0;
	/*! The layout pass for the device and width of layoutFrames(): clears the items of each frame that shows,
		updates it and collects the frames shown. */
	virtual void updateFrames();
	/*! Whether isFrameVisible() is asked in a layout pass; the base: true. */
	virtual bool hasSpecialVisibility() const;
	/*! The final visibility of a frame; visible is what its kind says. */
	virtual bool isFrameVisible(ReportFrameBase* frame, int kind, bool visible) = 0;

	/*! Deletes every frame. */
	void cleanFrameList();
	/*! The frames registered under a kind, in registration order. */
	std::vector<ReportFrameBase*> frameByKind(int kind) const;
	/*! True when frames of the kind show: enabled in the settings, or the settings' fixed kind. */
	bool isKindEnabled(int kind) const;

	/*! The four texts of every page's header. */
	void setHeaderTexts(const QString& h1, const QString& h2, const QString& h3, const QString& h4);
	const QStringList& headerTexts() const { return m_headerTexts; }

	/*! Sets the layout values for the device and runs a layout pass (updateFrames()) at the width. */
	void layoutFrames(QPaintDevice* device, double width);
	/*! The frames of the last layout pass, in order. */
	const std::vector<ReportFrameBase*>& shownFrames() const { return m_shownFrames; }
	/*! Pages of the last print(); 0 before the first or after a failed one. */
	int pageCount() const { return m_pageCount; }

	/*! The document whose default font, text option and style sheet every frame's texts and tables take. */
	QTextDocument*		m_textDocument;
	/*! The report's settings (borrowed). */
	ReportSettingsBase*	m_settings;

	int		m_cellIndent;			///< indent of a cell's text (table length)
	int		m_afterHeadingSpace;	///< below a heading
	int		m_subHeadingSpace;		///< between sub-headings and their contents
	int		m_tableSpace;			///< above a table
	int		m_headingSpace;			///< above a heading, and between a heading and its contents
	int		m_afterTableSpace;		///< below a table
	int		m_sectionSpace;			///< above a section of a frame
	int		m_blockSpace;			///< between blocks of a frame
	/*! Size of a title table: width and height 0, the width given and the height its rows need. */
	QSize	m_defaultTableSize;

protected:
	/*! Device and width of the current layout pass. */
	QPaintDevice*	m_device = nullptr;
	double			m_width = 0;

private:
	struct RegisteredFrame {
		ReportFrameBase*	m_frame;
		int					m_kind;
	};

	void setLayoutValues(QPaintDevice* device);

	std::vector<RegisteredFrame>	m_frames;
	std::vector<ReportFrameBase*>	m_shownFrames;
	QStringList						m_headerTexts;
	int								m_pageCount = 0;
};

} // namespace Ornex

#endif // Ornex_ReportH
