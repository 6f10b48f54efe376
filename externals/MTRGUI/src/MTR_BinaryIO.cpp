/*
 * Moves lengths, strings and double vectors between memory and a binary stream, each block being a
 * 32-bit count followed by its raw bytes. The writers leave errors in the stream state for the
 * caller to check, while the string and vector readers throw. Both readers test the count against
 * the caller's limit before allocating, and the vector reader also compares it with the bytes
 * left, found by seeking to the end and back.
 */
#include "MTR_BinaryIO.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

// The container stores little-endian values, which are copied straight into memory.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "climate container I/O expects a little-endian host");

namespace MTR {

namespace {

/*! Bytes left between the read position and the end of the stream, or -1 when the stream
	cannot tell (not seekable). The read position is restored. */
long long remainingBytes(std::istream & in) {
	std::streampos cur = in.tellg();
	if (cur == std::streampos(-1))
		return -1;
	in.seekg(0, std::ios_base::end);
	std::streampos end = in.tellg();
	in.seekg(cur);
	if (end == std::streampos(-1) || !in) {
		// A failed seek leaves failbit set, which would make later reads fail, so it is cleared
		// before going back to the old position.
		in.clear();
		in.seekg(cur);
		return -1;
	}
	return static_cast<long long>(end - cur);
}

} // namespace


void write_uint32_binary(std::ostream & out, uint32_t val) {
	out.write(reinterpret_cast<const char *>(&val), sizeof(uint32_t));
}


bool read_uint32_binary(std::istream & in, uint32_t & val) {
	// A short read sets failbit and may leave val partly overwritten, so val counts only when the
	// result is true.
	in.read(reinterpret_cast<char *>(&val), sizeof(uint32_t));
	return static_cast<bool>(in);
}


void write_string_binary(std::ostream & out, const std::string & str) {
	uint32_t len = static_cast<uint32_t>(str.size());
	write_uint32_binary(out, len);
	if (len != 0)
		out.write(str.data(), len);
}


void read_string_binary(std::istream & in, std::string & str, unsigned int maxLength) {
	const char * const FUNC_ID = "[read_string_binary]";
	uint32_t len;
	if (!read_uint32_binary(in, len))
		throw ZUL::Exception("Error reading from input stream!", FUNC_ID);
	if (len > maxLength)
		throw ZUL::Exception("String length exceeds given maximum!", FUNC_ID);
	if (len == 0) {
		str.clear();
		return;
	}
	// len is at most maxLength here, which bounds the allocation even if the bytes never arrive.
	str.resize(len);
	in.read(&str[0], len);
	if (!in)
		throw ZUL::Exception("Error reading from input stream!", FUNC_ID);
}


void write_vector_binary(std::ostream & out, const std::vector<double> & vec) {
	uint32_t count = static_cast<uint32_t>(vec.size());
	write_uint32_binary(out, count);
	if (count != 0)
		out.write(reinterpret_cast<const char *>(vec.data()), static_cast<std::streamsize>(sizeof(double) * count));
}


void read_vector_binary(std::istream & in, std::vector<double> & vec, unsigned int maxCount) {
	const char * const FUNC_ID = "[read_vector_binary]";
	uint32_t count;
	if (!read_uint32_binary(in, count))
		throw ZUL::Exception("Error reading from input stream!", FUNC_ID);
	if (count > maxCount)
		throw ZUL::Exception("Vector length exceeds given maximum!", FUNC_ID);
	if (count == 0) {
		vec.clear();
		return;
	}
	// The product is formed in 64 bits, so a large count cannot wrap where size_t has 32 bits.
	const unsigned long long bytes = sizeof(double) * static_cast<unsigned long long>(count);
	long long available = remainingBytes(in);
	if (available >= 0) {
		// With count 1000 the values need 8000 bytes; if 7999 are left, this throws before vec is
		// touched.
		if (static_cast<unsigned long long>(available) < bytes)
			throw ZUL::Exception(ZUL::ArgString("Vector length %1 exceeds the %2 bytes left in the input stream!")
								 .arg(static_cast<unsigned int>(count))
								 .arg(static_cast<unsigned int>(available)), FUNC_ID);
		vec.resize(count);
		in.read(reinterpret_cast<char *>(vec.data()), static_cast<std::streamsize>(bytes));
	}
	else {
		// size unknown: grow chunk by chunk, so memory follows the bytes that really arrive
		const size_t CHUNK = 1 << 16;
		vec.clear();
		size_t done = 0;
		// A count of 150000 is read as 65536, 65536 and 18928 values. A failed read ends the loop,
		// so vec is never more than one chunk longer than the data received.
		while (done < count && in) {
			size_t n = std::min<size_t>(CHUNK, count - done);
			vec.resize(done + n);
			in.read(reinterpret_cast<char *>(vec.data() + done), static_cast<std::streamsize>(sizeof(double) * n));
			done += n;
		}
	}
	if (!in)
		throw ZUL::Exception("Error reading from input stream!", FUNC_ID);
}

} // namespace MTR
