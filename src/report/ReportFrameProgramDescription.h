/*	The description of the program at the end of the assessment report.  */
#ifndef ReportFrameProgramDescriptionH
#define ReportFrameProgramDescriptionH

#include <QCoreApplication>

#include "ReportFrameTextBase.h"

/*! The fixed last frame of the report: what the program computes and how, and that its engine meets the
	requirements of DIN 4108-2 for dynamic simulation models. */
class ReportFrameProgramDescription : public ReportFrameTextBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameProgramDescription)
public:
	ReportFrameProgramDescription(Report* report, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;
};

#endif // ReportFrameProgramDescriptionH
