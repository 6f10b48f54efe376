// Routes the engine's messages inside the FMU binary to the logger of the calling instance.
#ifndef FMI2_MessageForwarderH
#define FMI2_MessageForwarderH

#include "ZUL_MessageHandler.h"

namespace FMI2 {

class Instance;

/*! The message handler of the FMU binary (its own copy of the foundation library keeps its own
	router): warnings and errors of the engine and the solver framework reach the importer's
	logger of the instance whose FMI function is running; everything else (progress lines of the
	solver runs inside a co-simulation step) is dropped, the FMU has no console of its own.
	Scope: one FMI call at a time per thread (calls into one instance are not concurrent, but an
	importer may run different instances on different threads: each thread has its own receiver).
*/
class MessageForwarder : public ZUL::MessageHandler {
public:
	void msg(const std::string & text, ZUL::MessageType t = ZUL::Progress, const char * functionID = nullptr,
			 int verboseLevel = 1) override;

	/*! Makes the forwarder the current handler of the binary and inst the receiver for the
		lifetime of the guard. */
	class Scope {
	public:
		explicit Scope(const Instance * inst);
		~Scope();
		Scope(const Scope &) = delete;
		Scope & operator=(const Scope &) = delete;
	private:
		const Instance *	m_previous;
	};

private:
	static thread_local const Instance *	m_current;
};

} // namespace FMI2

#endif // FMI2_MessageForwarderH
