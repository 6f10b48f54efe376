// Scale engine of the monthly balance plot's bottom axis: twelve month groups at 0 .. 11.
#ifndef MonthScaleEngineH
#define MonthScaleEngineH

#include <qwt_scale_engine.h>

/*! Always the interval -0.5 .. 11.51 with major ticks on the month boundaries -0.5, 0.5, ... 11.5. */
class MonthScaleEngine : public QwtLinearScaleEngine {
public:
	MonthScaleEngine() : QwtLinearScaleEngine(10) {}

	/*! The fixed division; all arguments are ignored. */
	QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
							double stepSize = 0.0) const override;
};

#endif // MonthScaleEngineH
