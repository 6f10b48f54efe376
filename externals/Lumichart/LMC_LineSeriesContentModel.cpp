/*
 * Stores a chart's settings and series, and answers a read with the default where nothing was set.
 * Settings lie in maps keyed by role number: one for the chart, one per axis and one in each
 * series. Series are addressed by their position in the order of addDataSet(). Changes are not
 * signalled, so a chart has to apply the model again to pick them up.
 */
#include "LMC_LineSeriesContentModel.h"

#include <QDateTime>
#include <QFont>
#include <QPen>

namespace LMC {

namespace {

// xValues() and yValues() return references, so a missing series needs an object that outlives the
// call.
const ZUL::UnitVector EMPTY_VECTOR;

bool isAxis(int axisPosition) {
	return axisPosition >= 0 && axisPosition < AP_Count;
}

} // namespace


LineSeriesContentModel::LineSeriesContentModel(QObject* parent) :
	QObject(parent)
{
}


LineSeriesContentModel::~LineSeriesContentModel() {
}


void LineSeriesContentModel::setData(const QVariant& value, int role) {
	m_chartData[role] = value;
}


// The default applies only when the role has no entry. An invalid QVariant that was set counts as
// an entry and is returned instead of the default.
QVariant LineSeriesContentModel::data(int role) const {
	return m_chartData.value(role, defaultChartData(role));
}


void LineSeriesContentModel::setAxisData(const QVariant& value, int axisPosition, int role) {
	if (isAxis(axisPosition))
		m_axisData[axisPosition][role] = value;
}


QVariant LineSeriesContentModel::axisData(int axisPosition, int role) const {
	if (!isAxis(axisPosition))
		return QVariant();
	return m_axisData[axisPosition].value(role, defaultAxisData(axisPosition, role));
}


void LineSeriesContentModel::setSeriesData(const QVariant& value, int series, int role) {
	if (hasSeries(series))
		m_series[std::size_t(series)].m_data[role] = value;
}


QVariant LineSeriesContentModel::seriesData(int series, int role) const {
	if (!hasSeries(series))
		return QVariant();
	return m_series[std::size_t(series)].m_data.value(role, defaultSeriesData(role));
}


// Both vectors are stored at full length; the chart cuts them to the shorter when it fills the
// curve. The new series has the index seriesCount() - 1.
void LineSeriesContentModel::addDataSet(const ZUL::UnitVector& x, const ZUL::UnitVector& y, const QString& name) {
	Series series;
	series.m_x = x;
	series.m_y = y;
	series.m_data[SR_Name] = name;
	m_series.push_back(series);
}


void LineSeriesContentModel::setValues(int series, const ZUL::UnitVector& x, const ZUL::UnitVector& y) {
	if (!hasSeries(series))
		return;
	m_series[std::size_t(series)].m_x = x;
	m_series[std::size_t(series)].m_y = y;
}


// The reference points into m_series, so addDataSet() or clearSeries() can leave it dangling.
const ZUL::UnitVector& LineSeriesContentModel::xValues(int series) const {
	return hasSeries(series) ? m_series[std::size_t(series)].m_x : EMPTY_VECTOR;
}


const ZUL::UnitVector& LineSeriesContentModel::yValues(int series) const {
	return hasSeries(series) ? m_series[std::size_t(series)].m_y : EMPTY_VECTOR;
}


void LineSeriesContentModel::clearSeries() {
	m_series.clear();
}


QVariant LineSeriesContentModel::defaultChartData(int role) {
	switch (role) {
		case CR_Title:			return QString();
		case CR_TitleFont:		return QFont();
		case CR_LegendVisible:	return false;
		case CR_LegendColumns:	return 0;
		case CR_LegendSpacing:	return 4;
		case CR_LegendFont:		return QFont();
		default:				return QVariant();
	}
}


// Only the visibility depends on the axis: the second y axis starts hidden.
QVariant LineSeriesContentModel::defaultAxisData(int axisPosition, int role) {
	switch (role) {
		case AR_Visible:			return axisPosition != AP_Y2;
		case AR_Title:				return QString();
		case AR_Maximum:			return 1.0;
		case AR_Minimum:			return 0.0;
		case AR_AutoScale:			return true;
		case AR_TitleFont:			return QFont();
		case AR_LabelFont:			return QFont();
		case AR_Unit:				return 0u;	// "undefined": values as they are
		case AR_GridPen:			return QPen(QBrush(Qt::gray), 0, Qt::DotLine);
		case AR_MinorGridPen:		return QPen(Qt::NoPen);
		case AR_DateTime:			return false;
		case AR_DateTimeReference:	return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
		case AR_DateTimeFormats:	return defaultDateTimeFormats();
		default:					return QVariant();
	}
}


QVariant LineSeriesContentModel::defaultSeriesData(int role) {
	switch (role) {
		case SR_Name:	return QString();
		case SR_Pen:	return QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
		default:		return QVariant();
	}
}


// The position in the list selects the step, from 0 for milliseconds to 6 for months and 7 for
// years, so the order must match QwtDate::IntervalType.
QStringList LineSeriesContentModel::defaultDateTimeFormats() {
	return QStringList() << "hh:mm:ss.zzz" << "hh:mm:ss" << "hh:mm" << "hh:mm" << "dd.MM." << "dd.MM."
						 << "MMM yyyy" << "yyyy";
}

} // namespace LMC
