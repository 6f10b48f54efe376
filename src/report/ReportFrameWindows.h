/*	Report frame of the windows in the room's outer components.  */
#ifndef ReportFrameWindowsH
#define ReportFrameWindowsH

#include <QCoreApplication>

#include "ReportFrameComponentTable.h"

/*! The windows of the outer components, one row per component with a window: window type, wall, window
	area, g-value, frame factor, U-value, movable and structural shading. */
class ReportFrameWindows : public ReportFrameComponentTable {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameWindows)
public:
	ReportFrameWindows(Report* report, QTextDocument* document);

protected:
	QStringList headingTexts() const override;
	std::vector<Column> columns() const override;
	std::vector<Row> rows() const override;
	QString emptyMessage() const override;
	QStringList legendEntries() const override;
};

#endif // ReportFrameWindowsH
