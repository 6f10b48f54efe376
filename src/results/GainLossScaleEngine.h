// Scale engine of the annual balance plot's bottom axis: the two columns "Gains" (x = 0) and "Losses" (x = 1).
#ifndef GainLossScaleEngineH
#define GainLossScaleEngineH

#include <qwt_scale_engine.h>

/*! Always the interval -0.5 .. 1.51 with major ticks at 0 and 1. */
class GainLossScaleEngine : public QwtLinearScaleEngine {
public:
	GainLossScaleEngine() : QwtLinearScaleEngine(10) {}

	/*! The fixed division; all arguments are ignored. */
	QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
							double stepSize = 0.0) const override;
};

#endif // GainLossScaleEngineH
