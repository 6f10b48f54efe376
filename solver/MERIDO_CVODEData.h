// Everything one CVODE run of IntegratorSundialsCVODE owns; CVODE's user data in every callback.
#ifndef MERIDO_CVODEDataH
#define MERIDO_CVODEDataH

#include <exception>
#include <iosfwd>

#include <nvector/nvector_serial.h>

namespace MERIDO {

class ModelInterface;
class LESInterface;
class PrecondInterface;
class JacobianInterface;

/*! Data of one CVODE run (one IntegratorSundialsCVODE::init). CVODE hands a pointer to it to every
	callback; the model comes first. Frees the CVODE memory and the vectors when destroyed.
*/
class CVODEData {
public:
	CVODEData() = default;
	CVODEData(const CVODEData &) = delete;
	CVODEData & operator=(const CVODEData &) = delete;
	~CVODEData();

	/*! Keeps the exception that is currently handled, so that it can be re-thrown once CVODE has returned. */
	void storeCurrentException();
	/*! Re-throws a kept exception (and forgets it). */
	void rethrowStoredException();

	/*! Borrowed model. */
	ModelInterface		*m_model = nullptr;
	/*! Borrowed linear-equation solver. */
	LESInterface		*m_les = nullptr;
	/*! Borrowed preconditioner, may be null. */
	PrecondInterface	*m_precond = nullptr;
	/*! Borrowed Jacobian, may be null. */
	JacobianInterface	*m_jacobian = nullptr;

	/*! CVODE memory, owned. */
	void				*m_cvodeMem = nullptr;
	/*! State reached by the last step. */
	N_Vector			m_y = nullptr;
	/*! Target of interpolations. */
	N_Vector			m_yOut = nullptr;
	/*! Per-variable absolute tolerances (only when used). */
	N_Vector			m_absTol = nullptr;

	/*! Time reached in s. */
	double				m_t = 0;
	/*! Initial step size after init(), afterwards the last step size, in s. */
	double				m_dt = 0;

	/*! Table "integrator_cvode_stats.tsv", owned, may be null. */
	std::ostream		*m_statsFileStream = nullptr;
	/*! Rows written to m_statsFileStream since its last flush. */
	unsigned int		m_statsRowsUnflushed = 0;

	/*! Counters: CVODE's figures plus the offsets. */
	long				m_statNumSteps = 0;
	long				m_statNumRhsEvals = 0;
	long				m_statNumLinSetups = 0;
	long				m_statNumNIters = 0;
	long				m_statNumNCFails = 0;
	long				m_statNumErrFails = 0;
	/*! Figures accumulated before the last re-initialisation (CVODE restarts its own at 0). */
	long				m_offsetNumSteps = 0;
	long				m_offsetNumRhsEvals = 0;
	long				m_offsetNumLinSetups = 0;
	long				m_offsetNumNIters = 0;
	long				m_offsetNumNCFails = 0;
	long				m_offsetNumErrFails = 0;
	/*! Method order of the last step. */
	int					m_lastOrder = 0;
	/*! Last step size in s. */
	double				m_lastStepSize = 0;

	/*! Exception thrown by the model inside a callback, re-thrown after CVODE returned. */
	std::exception_ptr	m_pendingException;
};

} // namespace MERIDO

#endif // MERIDO_CVODEDataH
