/*
 * Keeps one number in the program's QSettings under a given key and checks it on reading, not on
 * writing.
 */
#include "ScheduleMaximumSetting.h"

#include <QSettings>

#include <cmath>

#include "RZ_Constants.h"

ScheduleMaximumSetting::ScheduleMaximumSetting(const QString& key, double defaultValue, double minimum) :
	m_key(key),
	m_default(defaultValue),
	m_minimum(minimum)
{
}


double ScheduleMaximumSetting::read() const {
	const QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
	bool ok = false;
	const double value = settings.value(m_key, m_default).toDouble(&ok);
	// The negated comparison also refuses a value equal to the minimum: with minimum 0, a stored 0
	// gives the default.
	if (!ok || !std::isfinite(value) || !(value > m_minimum))
		return m_default;
	return value;
}


void ScheduleMaximumSetting::write(double maximum) const {
	QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
	settings.setValue(m_key, maximum);
}
