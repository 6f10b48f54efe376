/*	Settings every report has: the frame kinds in it and the frame line width.  */
#ifndef Ornex_ReportSettingsBaseH
#define Ornex_ReportSettingsBaseH

#include <set>

class QSettings;

namespace Ornex {

/*! The report settings kept by the framework: which frame kinds the report holds and the line
	width of table frames. A report derives its own settings from it and stores them after these.
*/
class ReportSettingsBase {
public:
	virtual ~ReportSettingsBase() = default;

	/*! Reads the enabled frame kinds and the frame width from the group "ReportFramework"; missing
		keys keep the current values. The fixed frame kind is always enabled afterwards.
	*/
	virtual void readSettings(QSettings& settings);
	/*! Writes what readSettings() reads. */
	virtual void writeSettings(QSettings& settings) const;
	/*! The frame kind that is always in the report; -1 for none. */
	virtual int fixedFrame() const { return -1; }

	/*! Frame kinds in the report. */
	std::set<int>	m_enabledFrames;
	/*! Line width of table frames, in device units. */
	double			m_frameWidth = 1;
};

} // namespace Ornex

#endif // Ornex_ReportSettingsBaseH
