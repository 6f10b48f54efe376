/*	The settings of a chart, by number: roles of the chart, of its axes and of its series.  */
#ifndef LMC_RolesH
#define LMC_RolesH

namespace LMC {

/*! Settings of the whole chart (LineSeriesContentModel::setData()). */
enum ChartRole {
	CR_Title			= 0,	///< QString: title above the chart; empty: none
	CR_TitleFont		= 1,	///< QFont of the title
	CR_LegendVisible	= 3,	///< bool: legend of the series names at the top of the canvas
	CR_LegendColumns	= 4,	///< int: the legend's most columns (0: as many as fit)
	CR_LegendSpacing	= 5,	///< int: space between two legend entries, in pixels
	CR_LegendFont		= 14	///< QFont of the legend
};

/*! Settings of one axis (LineSeriesContentModel::setAxisData()). */
enum AxisRole {
	AR_Visible				= 0,	///< bool: the axis is drawn
	AR_Title				= 2,	///< QString: title along the axis
	AR_Maximum				= 3,	///< double: upper end (axis unit; a date-time axis: ms since the epoch)
	AR_Minimum				= 4,	///< double: lower end (as AR_Maximum)
	AR_AutoScale			= 7,	///< bool: the range follows the values; false: AR_Minimum ... AR_Maximum
	AR_TitleFont			= 8,	///< QFont of the title
	AR_LabelFont			= 9,	///< QFont of the tick labels
	AR_Unit					= 15,	///< unsigned int: ZUL::Unit id the series values are converted to
	AR_GridPen				= 17,	///< QPen of the grid lines at the major ticks (Qt::NoPen: none)
	AR_MinorGridPen			= 21,	///< QPen of the grid lines at the minor ticks (Qt::NoPen: none)
	AR_DateTime				= 26,	///< bool: a date-time axis (labels in UTC)
	AR_DateTimeReference	= 27,	///< QDateTime: the time a series' x value 0 is plotted at
	AR_DateTimeFormats		= 28	///< QStringList of 8 label formats: millisecond, second, minute, hour,
									///< day, week, month and year steps
};

/*! Settings of one series (LineSeriesContentModel::setSeriesData()). */
enum SeriesRole {
	SR_Name	= 0,	///< QString: name in the legend
	SR_Pen	= 3		///< QPen of the line
};

/*! The axes of a chart. */
enum AxisPosition {
	AP_X		= 0,	///< bottom: the time or x axis
	AP_Y		= 1,	///< left: the value axis of every series
	AP_Y2		= 2,	///< right: a further axis, off by default
	AP_Count	= 3
};

} // namespace LMC

#endif // LMC_RolesH
