/*
 * Keeps the enabled frame kinds, as text with commas, and the frame width in one QSettings group.
 * Stored values that cannot be read as numbers are skipped.
 */
#include "Ornex_ReportSettingsBase.h"

#include <QSettings>
#include <QStringList>

namespace Ornex {

namespace {

const char* const GROUP = "ReportFramework";
const char* const ENABLED_FRAMES_KEY = "EnabledFrames";
const char* const FRAME_WIDTH_KEY = "FrameWidth";

} // namespace


void ReportSettingsBase::readSettings(QSettings& settings) {
	settings.beginGroup(GROUP);
	// A missing key keeps the current kinds, while an empty value clears them. From "3,x,5" come 3
	// and 5.
	if (settings.contains(ENABLED_FRAMES_KEY)) {
		m_enabledFrames.clear();
		// stored as text, so an empty list survives every settings format
		const QStringList kinds = settings.value(ENABLED_FRAMES_KEY).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
		for (const QString& kind : kinds) {
			bool ok = false;
			const int k = kind.trimmed().toInt(&ok);
			if (ok)
				m_enabledFrames.insert(k);
		}
	}
	bool ok = false;
	const double width = settings.value(FRAME_WIDTH_KEY, m_frameWidth).toDouble(&ok);
	// A width outside 0 to 100 leaves the current one in place.
	if (ok && width >= 0 && width <= 100)
		m_frameWidth = width;
	settings.endGroup();

	// Comes last because the stored list may lack the fixed kind.
	if (fixedFrame() >= 0)
		m_enabledFrames.insert(fixedFrame());
}


void ReportSettingsBase::writeSettings(QSettings& settings) const {
	QStringList kinds;
	// The set is sorted, so kinds 5 and 2 are written as "2,5".
	for (int kind : m_enabledFrames)
		kinds << QString::number(kind);
	settings.beginGroup(GROUP);
	settings.setValue(ENABLED_FRAMES_KEY, kinds.join(QLatin1Char(',')));
	settings.setValue(FRAME_WIDTH_KEY, m_frameWidth);
	settings.endGroup();
}

} // namespace Ornex
