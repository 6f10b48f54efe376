/*	A full disk for tests: a limit on the size of the files this process writes.  */
#ifndef ZUL_FileSizeLimitH
#define ZUL_FileSizeLimitH

#include <csignal>

#include <sys/resource.h>

namespace ZULTest {

/*! While alive, no file this process writes can grow beyond the given size: writes past it fail with EFBIG, as
	they would fail with ENOSPC on a full disk (the signal SIGXFSZ, which would end the process, is ignored).
	Programs started from the process inherit the limit. */
class FileSizeLimit {
public:
	explicit FileSizeLimit(rlim_t bytes) {
		getrlimit(RLIMIT_FSIZE, &m_old);
		m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
		rlimit limit = m_old;
		limit.rlim_cur = bytes;
		setrlimit(RLIMIT_FSIZE, &limit);
	}
	~FileSizeLimit() {
		setrlimit(RLIMIT_FSIZE, &m_old);
		std::signal(SIGXFSZ, m_oldHandler);
	}
	FileSizeLimit(const FileSizeLimit &) = delete;
	FileSizeLimit & operator=(const FileSizeLimit &) = delete;

private:
	rlimit	m_old;
	void	(*m_oldHandler)(int);
};

} // namespace ZULTest

#endif // ZUL_FileSizeLimitH
