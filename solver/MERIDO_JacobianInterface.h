// Jacobian supplied by a model for Jacobian-times-vector products.
#ifndef MERIDO_JacobianInterfaceH
#define MERIDO_JacobianInterfaceH

namespace MERIDO {

class ModelInterface;

/*! The model's Jacobian J = df/dy, used by iterative linear-equation solvers for products J v.
	The order of the virtual functions is part of the contract with models: do not reorder them.
*/
class JacobianInterface {
public:
	virtual ~JacobianInterface();

	/*! Prepares the Jacobian for the model. */
	virtual void init(ModelInterface * model) = 0;
	/*! Evaluates J at (t, y) with ydot = f(t, y). Returns 0 on success. */
	virtual int setup(double t, const double * y, const double * ydot, const double * userData, double gamma) = 0;
	/*! Jv = J v with the Jacobian of the last setup(). Returns 0 on success. */
	virtual int jacTimesVec(const double * v, double * Jv) = 0;
};

} // namespace MERIDO

#endif // MERIDO_JacobianInterfaceH
