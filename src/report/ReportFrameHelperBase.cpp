/*
 * Stores the borrowed report and document pointers for the derived drawers and frees neither.
 */
#include "ReportFrameHelperBase.h"

ReportFrameHelperBase::ReportFrameHelperBase(Report* report, QTextDocument* document) :
	m_report(report),
	m_document(document)
{
}


ReportFrameHelperBase::~ReportFrameHelperBase() {
}
