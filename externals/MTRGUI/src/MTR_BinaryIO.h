// Binary primitives of the climate container: 32-bit little-endian lengths and counts,
// UTF-8 strings and vectors of IEEE 754 doubles without padding.
#ifndef MTR_BinaryIOH
#define MTR_BinaryIOH

#include <iosfwd>
#include <string>
#include <vector>
#include <cstdint>

namespace MTR {

/*! Writes one unsigned 32-bit integer (little-endian). */
void write_uint32_binary(std::ostream & out, uint32_t val);

/*! Reads one unsigned 32-bit integer (little-endian); returns false when the stream ended. */
bool read_uint32_binary(std::istream & in, uint32_t & val);

/*! Writes the length (low 32 bits of the byte count) and, when not 0, the bytes of the text. */
void write_string_binary(std::ostream & out, const std::string & str);

/*! Reads a binary string of at most maxLength bytes.
	Throws ZUL::Exception "String length exceeds given maximum!" for longer strings and
	"Error reading from input stream!" when the stream ends before the length word or the bytes.
*/
void read_string_binary(std::istream & in, std::string & str, unsigned int maxLength);

/*! Writes the element count and then all elements as one contiguous run of bytes. */
void write_vector_binary(std::ostream & out, const std::vector<double> & vec);

/*! Reads a binary vector of at most maxCount doubles.
	The count is checked against the bytes that remain in the stream before anything is
	allocated (a broken or hostile count must not exhaust memory); on streams whose size is not
	known the vector grows only as data actually arrive.
	Throws ZUL::Exception "Error reading from input stream!" when the stream ends before the count
	or inside the values, and "Vector length exceeds given maximum!" when the count is too large.
*/
void read_vector_binary(std::istream & in, std::vector<double> & vec, unsigned int maxCount);

} // namespace MTR

#endif // MTR_BinaryIOH
