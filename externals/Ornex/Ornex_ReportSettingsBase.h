/*	Settings every report has: the frame kinds in it and the looks of its tables and captions.  */
#ifndef Ornex_ReportSettingsBaseH
#define Ornex_ReportSettingsBaseH

#include <set>

#include "Ornex_FormatTags.h"

class QSettings;

namespace Ornex {

/*! The report settings kept by the framework: which frame kinds the report holds, the line width of
	table frames, the cell margin of tables and the format of captions. A report derives its own settings
	from it and stores them after these.
*/
class ReportSettingsBase {
public:
	virtual ~ReportSettingsBase() = default;

	/*! Reads the enabled frame kinds and the frame width from the group "ReportFramework" (cell margin and
		caption format are not stored); missing keys keep the current values. The fixed frame kind is always
		enabled afterwards.
	*/
	virtual void readSettings(QSettings& settings);
	/*! Writes what readSettings() reads. */
	virtual void writeSettings(QSettings& settings) const;
	/*! The frame kind that is always in the report; -1 for none. */
	virtual int fixedFrame() const { return -1; }

	/*! Frame kinds in the report. */
	std::set<int>	m_enabledFrames;
	/*! Line width of table frames, in pixels at 96 dpi (scaled to the device like every table length). */
	double			m_frameWidth = 1;
	/*! Margin between a cell's frame and its text in tables of the report, in pixels at 96 dpi
		(the second value of a TablePrepare). */
	double			m_secondValue = 3;
	/*! Format of captions (title block of a report). */
	FormatTags		m_defaultCaptionFormat = FT_H3;
};

} // namespace Ornex

#endif // Ornex_ReportSettingsBaseH
