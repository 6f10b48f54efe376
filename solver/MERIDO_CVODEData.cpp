#include "MERIDO_CVODEData.h"

#include <ostream>

#include <cvode/cvode.h>

namespace MERIDO {

CVODEData::~CVODEData() {
	if (m_cvodeMem != nullptr)
		CVodeFree(&m_cvodeMem);
	if (m_y != nullptr)
		N_VDestroy(m_y);
	if (m_yOut != nullptr)
		N_VDestroy(m_yOut);
	if (m_absTol != nullptr)
		N_VDestroy(m_absTol);
	delete m_statsFileStream;
}


void CVODEData::storeCurrentException() {
	// the first failure is the cause; later ones are consequences of CVODE's retries
	if (!m_pendingException)
		m_pendingException = std::current_exception();
}


void CVODEData::rethrowStoredException() {
	if (m_pendingException) {
		std::exception_ptr e = m_pendingException;
		m_pendingException = nullptr;
		std::rethrow_exception(e);
	}
}

} // namespace MERIDO
