/*	Report frame of the room's outer components.  */
#ifndef ReportFrameExteriorComponentsH
#define ReportFrameExteriorComponentsH

#include <QCoreApplication>

#include "ReportFrameComponentTable.h"

/*! The outer components of the room, under the section heading of the components: area with windows,
	orientation (none for a flat roof), inclination, absorption coefficient and surface resistances. */
class ReportFrameExteriorComponents : public ReportFrameComponentTable {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameExteriorComponents)
public:
	ReportFrameExteriorComponents(Report* report, QTextDocument* document);

protected:
	QStringList headingTexts() const override;
	/*! The report's space above a table. */
	double topSpacing() const override;
	std::vector<Column> columns() const override;
	std::vector<Row> rows() const override;
	QString emptyMessage() const override;
	QStringList legendEntries() const override;
};

#endif // ReportFrameExteriorComponentsH
