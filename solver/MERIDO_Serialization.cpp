/*
 * Moves fixed-width fields between variables and a byte image, with one code path for writing,
 * reading and counting. Every typed method ends in raw, which alone looks at the mode. The
 * caller's pointer is held by reference, so it moves along with the fields.
 */
#include "MERIDO_Serialization.h"

#include <cstring>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

namespace MERIDO {

Serialization::Serialization(Mode mode, void* & dataPtr, const void * end) :
	m_mode(mode),
	m_dataPtr(dataPtr),
	m_end(static_cast<const char *>(end))
{
}


void Serialization::raw(void * value, std::size_t size) {
	const char * const FUNC_ID = "[Serialization::raw]";
	char * p = static_cast<char *>(m_dataPtr);
	switch (m_mode) {
		case Write :
			std::memcpy(p, value, size);
			break;
		case Read :
			// The order matters: with p beyond the end, the difference would be negative and turn
			// into a huge unsigned size.
			if (m_end != nullptr && (p > m_end || static_cast<std::size_t>(m_end - p) < size))
				throw ZUL::Exception("Serialized state data is truncated.", FUNC_ID);
			std::memcpy(value, p, size);
			break;
		case Size :
			break;
	}
	// Counting leaves the pointer alone, so no buffer is needed for it.
	if (m_mode != Size)
		m_dataPtr = p + size;
	m_bytes += size;
}


void Serialization::int32(std::int32_t & v) {
	raw(&v, sizeof(v));
}


void Serialization::int64(std::int64_t & v) {
	raw(&v, sizeof(v));
}


void Serialization::real(double & v) {
	raw(&v, sizeof(v));
}


void Serialization::vector(double * data, std::int64_t n) {
	const char * const FUNC_ID = "[Serialization::vector]";
	// When writing or counting, this is the length field itself; when reading, it is overwritten
	// by the stored length.
	std::int64_t stored = n;
	int64(stored);
	// an image of another size must neither be read beyond its end nor written beyond the vector's
	if (m_mode == Read && stored != n)
		throw ZUL::Exception(ZUL::ArgString("Serialized vector has %1 elements, but %2 are expected.")
							 .arg(static_cast<double>(stored)).arg(static_cast<double>(n)), FUNC_ID);
	for (std::int64_t i = 0; i < n; ++i)
		real(data[i]);
}

} // namespace MERIDO
