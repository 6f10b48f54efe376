/*	What a frame of the assessment report reads through its report: the model of the run and the settings.  */
#ifndef ReportFrameAccessH
#define ReportFrameAccessH

#include "Ornex_ReportFrameBase.h"

#include "Report.h"
#include "ReportSettings.h"

/*! The report of a frame of the assessment report. */
inline Report* wendoraReport(const Ornex::ReportFrameBase* frame) {
	return static_cast<Report*>(frame->m_report);
}

/*! The settings of the report of a frame: always the program's ReportSettings (settings of another kind, a
	programming error, read as the defaults). */
inline const ReportSettings* reportSettings(const Ornex::ReportFrameBase* frame) {
	const ReportSettings* settings = dynamic_cast<const ReportSettings*>(frame->m_report->m_settings);
	Q_ASSERT_X(settings != nullptr, "reportSettings", "derivedSettings != nullptr");
	static const ReportSettings defaults;
	return settings != nullptr ? settings : &defaults;
}

#endif // ReportFrameAccessH
