/*	Report frame of the movable shading systems of the room's windows.  */
#ifndef ReportFrameShadingSystemH
#define ReportFrameShadingSystemH

#include <QCoreApplication>

#include "ReportFrameComponentTable.h"

/*! The shading types used by outer components, each with its shading value and the window types it shades
	(0 for a component without a window). */
class ReportFrameShadingSystem : public ReportFrameComponentTable {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameShadingSystem)
public:
	ReportFrameShadingSystem(Report* report, QTextDocument* document);

protected:
	QStringList headingTexts() const override;
	std::vector<Column> columns() const override;
	std::vector<Row> rows() const override;
	QString emptyMessage() const override;
	QStringList legendEntries() const override;
};

#endif // ReportFrameShadingSystemH
