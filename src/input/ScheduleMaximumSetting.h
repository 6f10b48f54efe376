/*	Display maximum of a schedule editor, kept in the user settings between program runs.  */
#ifndef ScheduleMaximumSettingH
#define ScheduleMaximumSettingH

#include <QString>

/*! The display maximum of one schedule editor under its settings key (in the program's QSettings).
	A stored value that is no finite number above the editor's minimum reads as the default, so a
	broken or hand-edited setting never gives a daily-cycle axis without extent.
*/
class ScheduleMaximumSetting {
public:
	ScheduleMaximumSetting(const QString& key, double defaultValue, double minimum);

	/*! The stored maximum, or the default. */
	double read() const;
	/*! Stores the maximum (the input pages do so when they are destroyed). */
	void write(double maximum) const;

	const QString& key() const { return m_key; }

private:
	QString	m_key;
	double	m_default;
	double	m_minimum;
};

#endif // ScheduleMaximumSettingH
