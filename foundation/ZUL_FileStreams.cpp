#include "ZUL_FileStreams.h"

#include <filesystem>
#include <system_error>

#include "ZUL_Path.h"

// On this platform file names are UTF-8 byte strings already, so the path text is handed to
// the stream as it is; sharing with other processes is the file system's default.

namespace ZUL {

std::ofstream * create_ofstream(const Path & fname, std::ios_base::openmode mode) {
	std::ofstream * out = new std::ofstream;
	if (!fname.isValid()) {
		out->setstate(std::ios_base::failbit);
		return out;
	}
	out->open(fname.str(), mode | std::ios_base::out);
	return out;
}


bool open_ifstream(std::ifstream & in, const Path & fname, std::ios_base::openmode mode) {
	if (in.is_open())
		in.close();
	// only a regular file (or a link to one) is read: a directory opens here but cannot be read, a FIFO blocks
	// the opening until a writer comes, a device (/dev/zero) never ends
	std::error_code ec;
	const bool openable = fname.isValid() && std::filesystem::is_regular_file(fname.str(), ec);
	if (openable)
		in.open(fname.str(), mode | std::ios_base::in);
	if (openable && in.is_open())
		in.clear();
	else
		in.setstate(std::ios_base::failbit);
	return in.good();
}


bool open_ofstream(std::ofstream & out, const Path & fname, std::ios_base::openmode mode) {
	if (out.is_open())
		out.close();
	if (fname.isValid())
		out.open(fname.str(), mode | std::ios_base::out);
	if (fname.isValid() && out.is_open())
		out.clear();
	else
		out.setstate(std::ios_base::failbit);
	return out.good();
}

} // namespace ZUL
