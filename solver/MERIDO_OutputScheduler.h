// The rule that gives the output times of a run.
#ifndef MERIDO_OutputSchedulerH
#define MERIDO_OutputSchedulerH

namespace MERIDO {

/*! Gives the output times of a run. The default gives every full hour. */
class OutputScheduler {
public:
	virtual ~OutputScheduler();

	/*! The first output time after t (s). Default: the next full hour strictly after t; a t up to 3.6e-5 s
		(1e-8 h) below a full hour counts as that hour. */
	virtual double nextOutputTime(double t);
};

} // namespace MERIDO

#endif // MERIDO_OutputSchedulerH
