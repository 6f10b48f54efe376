/*	Report frame of the components to zones of fixed temperature.  */
#ifndef ReportFrameFixedTemperatureComponentsH
#define ReportFrameFixedTemperatureComponentsH

#include <QCoreApplication>

#include "ReportFrameComponentTable.h"

/*! The components to zones of fixed temperature: opaque area, temperature of the other side, inside surface
	resistance and U-value. */
class ReportFrameFixedTemperatureComponents : public ReportFrameComponentTable {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameFixedTemperatureComponents)
public:
	ReportFrameFixedTemperatureComponents(Report* report, QTextDocument* document);

protected:
	QStringList headingTexts() const override;
	std::vector<Column> columns() const override;
	std::vector<Row> rows() const override;
	QString emptyMessage() const override;
	QStringList legendEntries() const override;
};

#endif // ReportFrameFixedTemperatureComponentsH
