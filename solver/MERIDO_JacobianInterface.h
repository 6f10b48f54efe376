// Jacobian supplied by a model for Jacobian-times-vector products.
#ifndef MERIDO_JacobianInterfaceH
#define MERIDO_JacobianInterfaceH

namespace MERIDO {

class ModelInterface;

/*! The model's Jacobian J = df/dy, used by iterative linear-equation solvers for products J v and, when the
	model gives its elements, by the direct solvers in place of their own difference quotients.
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

	/*! Number of elements that elements() writes (the structural non-zeros); 0 (the default): the model gives
		no elements and direct solvers form J by difference quotients. Fixed after init(). */
	virtual unsigned int elementCount() const { return 0; }
	/*! Row and column of each element, in the order of elements() (elementCount() values each). */
	virtual void elementPositions(unsigned int * rows, unsigned int * columns) const { (void)rows; (void)columns; }
	/*! Writes the values of J(t, y) in the order of elementPositions(); ydot = f(t, y). Every other element
		of J is zero. Returns 0, 1 for a recoverable model error, -1 otherwise. */
	virtual int elements(double t, const double * y, const double * ydot, double * values) {
		(void)t; (void)y; (void)ydot; (void)values;
		return -1;
	}
};

} // namespace MERIDO

#endif // MERIDO_JacobianInterfaceH
