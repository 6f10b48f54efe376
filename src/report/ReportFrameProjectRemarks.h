/*	The user's remarks on the project, near the end of the assessment report.  */
#ifndef ReportFrameProjectRemarksH
#define ReportFrameProjectRemarksH

#include <QCoreApplication>

#include "ReportFrameTextBase.h"

/*! The description of the project information (the user's rich text) under the heading "Project remarks",
	as the user wrote it. Long remarks run over several pages, broken between lines. */
class ReportFrameProjectRemarks : public ReportFrameTextBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameProjectRemarks)
public:
	ReportFrameProjectRemarks(Report* report, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;
};

#endif // ReportFrameProjectRemarksH
