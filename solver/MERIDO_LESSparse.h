// Direct linear-equation solver on the pattern of the model's Jacobian.
#ifndef MERIDO_LESSparseH
#define MERIDO_LESSparseH

#include <memory>
#include <vector>

#include "MERIDO_BandLU.h"
#include "MERIDO_LESInterfaceDirect.h"
#include "MERIDO_PatternMatrix.h"
#include "MERIDO_SparseLU.h"

namespace MERIDO {

/*! Direct solver for (I - gamma J) x = b with the CVODE integrator, for models that give their Jacobian's
	elements (JacobianInterface::elements).

	CVODE holds J and M = I - gamma J in pattern matrices (PatternMatrix): the model's elements are written
	straight into them, and the zeroing, copying and scaling of CVODE's set-ups touch those elements alone.
	M is eliminated on its pattern from the last unknown to the first (SparseLU: chains of unknowns eliminated
	from their far end cause no fill-in); a pivot that is small against its row falls back to band elimination
	with partial pivoting (BandLU, reversed) of a band matrix filled from the elements.

	The first leadingIntegrals unknowns may be integrals of the others: no equation depends on them (their
	columns of J are zero, the diagonal aside), so M is block triangular. Only the trailing block is
	factorised, and the leading unknowns follow by substitution with their rows of M, which the wide rows of
	the integrals then neither widen the band nor fill in.
*/
class LESSparse : public LESInterfaceDirect {
public:
	explicit LESSparse(unsigned int leadingIntegrals = 0);
	~LESSparse() override;

	/*! Attaches the pattern matrices and the solver to the CVODE integrator. Throws ZUL::Exception for other
		integrators, without the model's Jacobian elements, and when a leading unknown is not an integral. A
		preconditioner is ignored with a warning. */
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	/*! Returns 0: CVODE sets up the solver itself. */
	int setup(const double * y, const double * ydot, const double * userData, double gamma) override;
	/*! Returns 0: CVODE solves itself. */
	int solve(double * b) override;

	/*! Elements of M's pattern (after init). */
	std::size_t elements() const { return m_pattern ? m_pattern->m_rows.size() : 0; }
	/*! Fill-in of the elimination of the trailing block (after init). */
	std::size_t fillIn() const { return m_sparse.fillIn(); }
	/*! Band half-widths of the trailing block, those of the fall-back band elimination (after init). */
	int upperBandwidth() const { return m_upper; }
	int lowerBandwidth() const { return m_lower; }

protected:
	/*! Not used: init() requires the model's Jacobian elements. Returns -1. */
	int jacobianDQ(double t, N_Vector y, N_Vector fy, SUNMatrix J, N_Vector work) override;
	/*! Writes the model's elements into the pattern matrix J. */
	int jacobianFromElements(double t, N_Vector y, N_Vector fy, SUNMatrix J) override;
	int factorize(SUNMatrix A) override;
	int solveFactorized(SUNMatrix A, N_Vector x, N_Vector b, double tol) override;
	sunindextype lastFlag() const override;

private:
	/*! Copies the trailing block of M into the band matrix of the fall-back elimination. */
	void fillBand(const double * values);

	unsigned int							m_leadingIntegrals;
	std::shared_ptr<const MatrixPattern>	m_pattern;
	/*! The trailing block's elements of the pattern (SparseLU's input elements, in this order). */
	std::vector<unsigned int>				m_blockElements;
	std::vector<double>						m_blockValues;
	/*! The elements in the rows of the leading integrals right of them: element, row, column. */
	std::vector<unsigned int>				m_integralElements, m_integralRows, m_integralColumns;
	/*! 1/M_kk of the leading integrals at the last factorisation. */
	std::vector<double>						m_integralInverseDiagonal;
	SparseLU								m_sparse;
	/*! True while the last factorisation is SparseLU's, else BandLU's. */
	bool									m_sparseFactors = false;
	int										m_upper = 0;
	int										m_lower = 0;
	BandLU									m_lu;
	/*! The trailing block as band matrix (created at the first fall-back). */
	SUNMatrix								m_band = nullptr;
	sunindextype							m_lastFlag = 0;
};

} // namespace MERIDO

#endif // MERIDO_LESSparseH
