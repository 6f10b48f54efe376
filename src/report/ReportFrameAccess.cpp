/*
 * Gives frames typed references to their report, its model, room, database and settings, all
 * reached through the frame's m_report.
 */
#include "ReportFrameAccess.h"

#include <QtGlobal>

#include "Ornex_ReportFrameBase.h"
#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportSettings.h"

namespace ReportFrameAccess {

Report& report(const Ornex::ReportFrameBase& frame) {
	Report* wendoraReport = static_cast<Report*>(frame.m_report);
	// The assertion is gone in release builds, so callers must make sure that setReportData() has
	// succeeded.
	Q_ASSERT(wendoraReport != nullptr && wendoraReport->m_model != nullptr && wendoraReport->m_database != nullptr);
	return *wendoraReport;
}


const RZ::WendoraModelInterface& model(const Ornex::ReportFrameBase& frame) {
	return *report(frame).m_model;
}


const RZ::Room& room(const Ornex::ReportFrameBase& frame) {
	return model(frame).m_room;
}


const RZ::Database& database(const Ornex::ReportFrameBase& frame) {
	return *report(frame).m_database;
}


const ReportSettings& settings(const Ornex::ReportFrameBase& frame) {
	const ReportSettings* derivedSettings = dynamic_cast<const ReportSettings*>(frame.m_report->m_settings);
	// Foreign settings end the program here, because a reference cannot express "none".
	if (derivedSettings == nullptr)
		qFatal("derivedSettings != nullptr");
	return *derivedSettings;
}

} // namespace ReportFrameAccess
