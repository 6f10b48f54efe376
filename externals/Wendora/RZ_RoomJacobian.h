// The Jacobian of the room model on its exact sparsity pattern, for the direct linear solvers.
#ifndef RZ_RoomJacobianH
#define RZ_RoomJacobianH

#include <functional>
#include <vector>

#include "MERIDO_JacobianInterface.h"

namespace RZ {

/*! J = df/dy of the room model, element by element on the model's sparsity pattern.

	The room model is a conductance network, linear in its states apart from the controls and the moisture
	terms, so J is constant as long as no control changes its state. The elements are formed by difference
	quotients on groups of columns that touch disjoint rows (about a dozen right-hand sides for the room,
	independent of the number of cells): exact for the linear network to rounding, and the rows of the
	integrated flows are consistent with the air node's row (their sum is the air node's row times its heat
	capacity), which keeps the flow integrals consistent with the stored heat. Couplings left out of the
	pattern are left out of every row alike.
*/
class RoomJacobian : public MERIDO::JacobianInterface {
public:
	/*! f(t, y, ydot); returns 0, 1 (recoverable error) or -1. */
	typedef std::function<int(double, const double *, double *)> Function;

	/*! Sets the pattern: element k at (rows[k], columns[k]); columnGroup[j] the group of column j (columns of
		one group share no row of the pattern; -1: the column has no element). */
	void setup(unsigned int n, const std::vector<unsigned int> & rows, const std::vector<unsigned int> & columns,
			   const std::vector<int> & columnGroup, Function f);

	/*! Number of Jacobians kept: the controls switch back and forth between a few regimes (heating holds the
		set point, then not, then again), and a Jacobian formed for one of them serves its return. */
	static constexpr unsigned int	KEPT = 32;
	/*! Called after f was evaluated at the point of each new Jacobian, kept as number 'kept' (the model notes
		its regime there for that number). */
	std::function<void(unsigned int kept)>	m_atEvaluationPoint;
	/*! Called after f was evaluated at the point of a requested Jacobian: true when the kept Jacobian number
		'kept' holds there (the model's regime is the same), so that it is handed out again without difference
		quotients. */
	std::function<bool(unsigned int kept)>	m_stillValid;
	/*! True when the model's last evaluation was that of f at (t, y): its regime there is known without evaluating
		f again (the integrator evaluates f at the point of each Jacobian it asks for just before). */
	std::function<bool(double t, const double * y)>	m_evaluatedAt;
	/*! Called when the kept Jacobian number 'kept' is handed out again (the model's regime is that of it). */
	std::function<void(unsigned int kept)>	m_reused;

	/*! Band half-widths of the pattern. */
	unsigned int upperBandwidth() const { return m_upper; }
	unsigned int lowerBandwidth() const { return m_lower; }

	// MERIDO::JacobianInterface
	void init(MERIDO::ModelInterface * model) override;
	int setup(double t, const double * y, const double * ydot, const double * userData, double gamma) override;
	int jacTimesVec(const double * v, double * Jv) override;
	unsigned int elementCount() const override { return (unsigned int)m_rows.size(); }
	void elementPositions(unsigned int * rows, unsigned int * columns) const override;
	int elements(double t, const double * y, const double * ydot, double * values) override;

	/*! Number of evaluations of J (difference quotients), and of requests served by the last one. */
	unsigned long evaluations() const { return m_evaluations; }
	unsigned long reuses() const { return m_reuses; }

private:
	unsigned int					m_n = 0;
	std::vector<unsigned int>		m_rows;
	std::vector<unsigned int>		m_columns;
	/*! Per group: the elements whose column belongs to it, and its columns. */
	std::vector<std::vector<unsigned int> >	m_groupElements;
	std::vector<std::vector<unsigned int> >	m_groupColumns;
	Function						m_f;
	unsigned int					m_upper = 0;
	unsigned int					m_lower = 0;
	std::vector<double>				m_y;
	std::vector<double>				m_f2;
	std::vector<double>				m_increments;
	/*! Elements of the last setup() for jacTimesVec(). */
	std::vector<double>				m_values;
	/*! The kept Jacobians and which of them are complete, the one handed out last, and the one the next new
		Jacobian replaces. */
	std::vector<std::vector<double> >	m_kept;
	std::vector<bool>				m_valid;
	unsigned int					m_current = 0;
	unsigned int					m_nextKept = 0;
	unsigned long					m_evaluations = 0;
	unsigned long					m_reuses = 0;
};

} // namespace RZ

#endif // RZ_RoomJacobianH
