// Stream openers: standard file streams opened by UTF-8 file names (ZUL::Path).
#ifndef ZUL_FileStreamsH
#define ZUL_FileStreamsH

#include <fstream>

namespace ZUL {

class Path;

/*! Creates a new output file stream on the file, opened with the mode plus out.
	The caller owns and deletes the stream. A stream is returned also when opening fails:
	its fail bit is then set, and the caller must test it. Other processes may read and write
	the same file while it is open.
*/
std::ofstream * create_ofstream(const Path & fname, std::ios_base::openmode mode = std::ios_base::out);

/*! Opens the input stream on the file with the mode plus in. On success the stream's state is
	cleared, on failure its fail bit is set. Returns whether the stream is good. Only a regular
	file opens: a directory, FIFO, device or socket fails like a missing file.
*/
bool open_ifstream(std::ifstream & in, const Path & fname, std::ios_base::openmode mode = std::ios_base::in);

/*! Opens the output stream on the file with the mode plus out; see open_ifstream(). */
bool open_ofstream(std::ofstream & out, const Path & fname, std::ios_base::openmode mode = std::ios_base::out);

} // namespace ZUL

#endif // ZUL_FileStreamsH
