/*	Report frame of the room's inner components.  */
#ifndef ReportFrameInteriorComponentsH
#define ReportFrameInteriorComponentsH

#include <QCoreApplication>

#include "ReportFrameComponentTable.h"

/*! The inner components: opaque area, inside surface resistance and U-value; the area caption spans the
	empty column of the other side's temperature. */
class ReportFrameInteriorComponents : public ReportFrameComponentTable {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameInteriorComponents)
public:
	ReportFrameInteriorComponents(Report* report, QTextDocument* document);

protected:
	QStringList headingTexts() const override;
	std::vector<Column> columns() const override;
	std::vector<Row> rows() const override;
	QString emptyMessage() const override;
	QStringList legendEntries() const override;
	void finishHeader(bool hasRows) override;
};

#endif // ReportFrameInteriorComponentsH
