// Ticks of the day-of-year time axis: month ends and Mondays for long spans, Mondays and days for spans of weeks,
// midnights and hours for short spans.
#ifndef QwtDateTimeScaleEngineH
#define QwtDateTimeScaleEngineH

#include <qwt_scale_engine.h>

/*! Scale engine of the hourly plots' bottom axis (values in days of the reference year). Ticks lie within the
	year: a scale that starts at day -1 or earlier gets none, and none is placed past day 365. */
class QwtDateTimeScaleEngine : public QwtLinearScaleEngine {
public:
	QwtDateTimeScaleEngine() : QwtLinearScaleEngine(10) {}

	/*! Ticks over [x1, x2] (normalised); the step arguments are ignored, the visible span decides:
		- four or more months: major ticks at the month ends (and at 0 when x1 is 0), minor ticks on Mondays;
		- otherwise more than 14 days: major ticks on Mondays, minor ticks on every day;
		- otherwise: major ticks at midnights, minor ticks every hour.
	*/
	QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
							double stepSize = 0.0) const override;
};

#endif // QwtDateTimeScaleEngineH
