// Raw binary images of integrator and solver state: fixed-width fields in host order, bounds-checked reads.
#ifndef MERIDO_SerializationH
#define MERIDO_SerializationH

#include <cstddef>
#include <cstdint>

namespace MERIDO {

/*! Walks one image field by field. Mode Write copies values to the data pointer, Read copies them from it
	(never past the end given at construction: a truncated image throws ZUL::Exception), Size only counts.
	The data pointer advances past every field; bytes() gives the total.
*/
class Serialization {
public:
	enum Mode { Write, Read, Size };

	/*! end is only used for Read (null: no bound). */
	Serialization(Mode mode, void* & dataPtr, const void * end = nullptr);

	Mode mode() const { return m_mode; }
	std::size_t bytes() const { return m_bytes; }

	void int32(std::int32_t & v);
	void int64(std::int64_t & v);
	void real(double & v);
	/*! Vector form: int64 N, then N doubles. Reading requires the stored N to equal n. */
	void vector(double * data, std::int64_t n);

private:
	void raw(void * value, std::size_t size);

	Mode			m_mode;
	void*			&m_dataPtr;
	const char		*m_end;
	std::size_t		m_bytes = 0;
};

} // namespace MERIDO

#endif // MERIDO_SerializationH
