/*
 * Hands the project description and its translated heading to the text base class, whose
 * layoutTexts() does the whole layout for the width.
 */
#include "ReportFrameProjectRemarks.h"

#include "RZ_WendoraModelInterface.h"

#include "Report.h"

ReportFrameProjectRemarks::ReportFrameProjectRemarks(Report* report, QTextDocument* document) :
	ReportFrameTextBase(report, document)
{
}


void ReportFrameProjectRemarks::update(QPaintDevice* device, double width) {
	layoutTexts(device, width, tr("Project remarks"), Report::of(this)->m_model->m_room.m_projectInformation.m_description);
}
