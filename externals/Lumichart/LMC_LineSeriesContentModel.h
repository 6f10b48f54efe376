/*	What a line chart shows: its series and the settings of the chart, its axes and series.  */
#ifndef LMC_LineSeriesContentModelH
#define LMC_LineSeriesContentModelH

#include <vector>

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include "ZUL_UnitVector.h"

#include "LMC_Roles.h"

namespace LMC {

/*! The content of a line chart (Chart): series of x/y values, each value vector with its unit, and the
	settings of the chart, of its three axes (AxisPosition) and of each series, set by role number (LMC_Roles.h).
	A role that was never set reads as its default (defaultChartData(), defaultAxisData(), defaultSeriesData()).

	The model only keeps values; a chart shows them when it is given the model (Chart::setModel()) and at
	every Chart::replot(). Series x values are converted to the unit of the x axis, y values to that of the
	y axis; on a date-time axis x counts in ms after the axis' reference time.
*/
class LineSeriesContentModel : public QObject {
	Q_OBJECT
public:
	explicit LineSeriesContentModel(QObject* parent = nullptr);
	~LineSeriesContentModel() override;

	void setData(const QVariant& value, int role);
	QVariant data(int role) const;

	/*! Settings of an axis; an axis position outside 0 ... AP_Count-1 is ignored (reads as invalid). */
	void setAxisData(const QVariant& value, int axisPosition, int role);
	QVariant axisData(int axisPosition, int role) const;

	/*! Settings of a series; a series that does not exist is ignored (reads as invalid). */
	void setSeriesData(const QVariant& value, int series, int role);
	QVariant seriesData(int series, int role) const;

	/*! Appends a series of the points (x[i], y[i]) named name; x and y may hold different units. Points beyond
		the shorter vector are left out. */
	void addDataSet(const ZUL::UnitVector& x, const ZUL::UnitVector& y, const QString& name);
	/*! Replaces the values of a series, keeping its name and settings; a series that does not exist is
		ignored. */
	void setValues(int series, const ZUL::UnitVector& x, const ZUL::UnitVector& y);
	int seriesCount() const { return int(m_series.size()); }
	const ZUL::UnitVector& xValues(int series) const;
	const ZUL::UnitVector& yValues(int series) const;
	/*! Removes every series. */
	void clearSeries();

	static QVariant defaultChartData(int role);
	static QVariant defaultAxisData(int axisPosition, int role);
	static QVariant defaultSeriesData(int role);
	/*! The label formats of a date-time axis by step: "hh:mm:ss.zzz", "hh:mm:ss", "hh:mm", "hh:mm", "dd.MM.",
		"dd.MM.", "MMM yyyy", "yyyy". */
	static QStringList defaultDateTimeFormats();

private:
	struct Series {
		ZUL::UnitVector		m_x;
		ZUL::UnitVector		m_y;
		QMap<int, QVariant>	m_data;
	};

	bool hasSeries(int series) const { return series >= 0 && series < seriesCount(); }

	QMap<int, QVariant>		m_chartData;
	QMap<int, QVariant>		m_axisData[AP_Count];
	std::vector<Series>		m_series;
};

} // namespace LMC

#endif // LMC_LineSeriesContentModelH
