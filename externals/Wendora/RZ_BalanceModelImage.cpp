/*
 * Turns the room model's parameters into a byte string and back. One member list, transfer(),
 * serves both directions: it hands each member to an Archive, which appends it to the image or
 * overwrites it from the image, depending on its mode. Reading runs strictly forward through a
 * position that only raw() moves, so both directions must visit the members in the same order. Any
 * mismatch in magic, version, counts, values or length ends in an exception, so read() returns
 * either complete parameters or nothing.
 */
#include "RZ_BalanceModelImage.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

namespace RZ {

// A new member of the parameters must enter the image (transfer() below), or an exported FMU would run with its
// default: these sizes change with every member added, so the build stops here until the image knows it.
static_assert(sizeof(RoomBalanceModel::Parameters) == 512 && sizeof(RoomBalanceModel::Component) == 304
			  && sizeof(RoomBalanceModel::HourlyInputs) == 312 && sizeof(WallGrid) == 80 && sizeof(WindowModel) == 24,
			  "RoomBalanceModel::Parameters changed: add the new member to BalanceModelImage::transfer(), raise "
			  "IMAGE_VERSION and update these sizes");

namespace {

const char MAGIC[8] = { 'W', 'R', 'Z', 'B', 'A', 'L', 'I', 'M' };
const std::uint64_t IMAGE_VERSION = 2;
/*! No series of a room model comes near this length (8760 hourly values, a few hundred cells): a larger count is
	damage, refused before anything is allocated for it. */
const std::uint64_t MAX_COUNT = 1u << 20;

} // namespace


// The call operators take their argument by reference because it is the source when writing and
// the target when reading. The text passed as "what" never enters the image; it only names the
// place in error messages.
class BalanceModelImage::Archive {
public:
	/*! An archive that appends to an empty image. */
	Archive() : m_reading(false) {}
	/*! An archive that reads the given image from its start. */
	explicit Archive(const std::string & image) : m_reading(true), m_bytes(image) {}

	void operator()(double & v, const char * what) {
		raw(&v, sizeof(v), what);
		// Only reading checks the value; writing stores the bits as they are.
		if (m_reading && !std::isfinite(v))
			throw ZUL::Exception(ZUL::ArgString("The room model image holds a value of '%1' that is not a finite "
												"number.").arg(what), FUNC_ID);
	}

	void operator()(bool & v, const char * what) {
		// The flag goes through an int32 so that its stored size does not depend on sizeof(bool),
		// and a stored 2 can be told from a valid flag.
		std::int32_t i = v ? 1 : 0;
		raw(&i, sizeof(i), what);
		if (m_reading && i != 0 && i != 1)
			throw damaged(what);
		v = i != 0;
	}

	void operator()(int & v, const char * what) {
		std::int32_t i = v;
		raw(&i, sizeof(i), what);
		v = i;
	}

	void operator()(std::string & s, const char * what) {
		std::uint64_t n = s.size();
		// When writing, count() leaves n alone and the resize below changes nothing; when reading,
		// it replaces n by the stored length. A text of 4 characters thus takes 8 + 4 = 12 bytes.
		count(n, what);
		s.resize((std::size_t)n);
		raw(&s[0], (std::size_t)n, what);
	}

	void operator()(std::vector<double> & v, const char * what) {
		std::uint64_t n = v.size();
		count(n, what);
		v.resize((std::size_t)n);
		// The elements go one by one so that each passes the finite check. A series of 8760 values
		// takes 8 + 8760*8 = 70088 bytes.
		for (double & d : v)
			(*this)(d, what);
	}

	void operator()(std::uint64_t & v, const char * what) {
		raw(&v, sizeof(v), what);
	}

	/*! Element count of a series: written, or read and checked against the bytes left. */
	void count(std::uint64_t & n, const char * what) {
		(*this)(n, what);
		// Each element takes at least one byte, so a count above the bytes left cannot be right.
		// This is a coarse test made before the resize; a series of doubles that passes it but is
		// still too short is caught in raw().
		if (m_reading && (n > MAX_COUNT || n > m_bytes.size() - m_pos))
			throw damaged(what);
	}

	/*! The magic that opens and closes an image. */
	void magic(const char * what) {
		// A local copy is needed because raw() overwrites the buffer when reading, and the
		// constant has to stay intact for the comparison.
		char m[sizeof(MAGIC)];
		std::memcpy(m, MAGIC, sizeof(MAGIC));
		raw(m, sizeof(m), what);
		if (m_reading && std::memcmp(m, MAGIC, sizeof(MAGIC)) != 0)
			throw damaged(what);
	}

	bool reading() const { return m_reading; }
	bool atEnd() const { return m_pos == m_bytes.size(); }
	const std::string & bytes() const { return m_bytes; }

	static constexpr const char * FUNC_ID = "[BalanceModelImage::read]";

private:
	void raw(void * data, std::size_t size, const char * what) {
		if (!m_reading) {
			m_bytes.append(static_cast<const char *>(data), size);
			return;
		}
		// The position never passes the end, so the difference cannot wrap around, whereas the sum
		// of position and size could for a huge size.
		if (size > m_bytes.size() - m_pos)
			throw ZUL::Exception(ZUL::ArgString("The room model image is cut short (at '%1').").arg(what), FUNC_ID);
		std::memcpy(data, m_bytes.data() + m_pos, size);
		m_pos += size;
	}

	// Builds the exception but leaves the throw to the caller.
	static ZUL::Exception damaged(const char * what) {
		return ZUL::Exception(ZUL::ArgString("The room model image is damaged (at '%1').").arg(what), FUNC_ID);
	}

	bool			m_reading;
	std::string		m_bytes;
	std::size_t		m_pos = 0;
};


// The order of these calls is the file format. Moving, adding or removing one shifts everything
// behind it, so images written before no longer fit and IMAGE_VERSION has to be raised with it.
void BalanceModelImage::transfer(Archive & a, RoomBalanceModel::Parameters & p) {
	a(p.m_volume, "volume");
	a(p.m_airDensity, "air density");
	a(p.m_airHeatCapacity, "air heat capacity");
	a(p.m_convectiveFractionInternal, "convective fraction of internal loads");
	a(p.m_convectiveFractionSolar, "convective fraction of solar loads");
	a(p.m_heatingMaxPower, "maximum heating power");
	a(p.m_coolingMaxPower, "maximum cooling power");
	a(p.m_dehumidification, "dehumidification");
	a(p.m_mechanicalKind, "mechanical ventilation kind");
	a(p.m_heatRecoveryEfficiency, "heat recovery efficiency");
	a(p.m_heatRecoveryBypassTemperature, "heat recovery bypass temperature");
	a(p.m_mechanicalSupplyTemperature, "mechanical supply temperature");
	a(p.m_mechanicalMaxFlow, "maximum mechanical air flow");
	a(p.m_mechanicalMoisture, "mechanical moisture exchange");
	a(p.m_moistureBalance, "moisture balance");
	a(p.m_moistureBufferFactor, "moisture buffer factor");

	std::uint64_t components = p.m_components.size();
	a.count(components, "components");
	// When writing, the size stays as it is. When reading, this creates default components which
	// the loop then fills member by member.
	p.m_components.resize((std::size_t)components);
	for (RoomBalanceModel::Component & c : p.m_components) {
		a(c.m_name, "component name");
		a(c.m_boundary, "component boundary");
		a(c.m_opaqueArea, "opaque area");
		a(c.m_rsi, "inside surface resistance");
		a(c.m_rse, "outside surface resistance");
		a(c.m_insideTilt, "inside surface tilt");
		a(c.m_grid.m_capacities, "cell capacities");
		a(c.m_grid.m_resistances, "cell resistances");
		a(c.m_grid.m_widths, "cell widths");
		a(c.m_grid.m_layerResistance, "layer resistance");
		a(c.m_outsideRadiation, "outside radiation");
		a(c.m_oppositeTemperature, "opposite temperature");
		a(c.m_hasWindow, "window");
		a(c.m_window.m_area, "window area");
		a(c.m_window.m_glassFraction, "glass fraction");
		a(c.m_window.m_uValue, "window U-value");
		a(c.m_windowSolar, "window solar gains");
		a(c.m_windowSolarDirect, "direct window solar gains");
		a(c.m_windowTransmittance, "window transmittance");
	}

	a(p.m_outdoorTemperature, "outdoor temperature");
	a(p.m_outdoorVapourDensity, "outdoor vapour density");
	RoomBalanceModel::HourlyInputs & in = p.m_inputs;
	a(in.m_equipment, "equipment");
	a(in.m_occupancyHeat, "occupancy heat");
	a(in.m_occupants, "occupants");
	a(in.m_moistureLoad, "moisture load");
	a(in.m_heatingSetPoint, "heating set point");
	a(in.m_coolingSetPoint, "cooling set point");
	a(in.m_rhSetPoint, "relative humidity set point");
	a(in.m_baseAirChange, "air change");
	a(in.m_increasedAirChange, "increased air change");
	a(in.m_increasedMinTemperature, "increased ventilation temperature");
	a(in.m_increasedTemperatureDifference, "increased ventilation temperature difference");
	a(in.m_mechanicalFlow, "mechanical air flow");
	a(in.m_mechanicalSetPoint, "mechanical set point");
	a(p.m_initialTemperature, "initial temperature");
	a(p.m_initialVapourDensity, "initial vapour density");
}


std::string BalanceModelImage::write(const RoomBalanceModel::Parameters & p) {
	Archive a;
	a.magic("start");
	std::uint64_t version = IMAGE_VERSION;
	a(version, "version");
	// transfer() takes a non-const reference since it also serves reading, so the constant
	// argument is copied first.
	RoomBalanceModel::Parameters copy(p);
	transfer(a, copy);
	a.magic("end");
	return a.bytes();
}


RoomBalanceModel::Parameters BalanceModelImage::read(const std::string & image) {
	// compare() uses at most the characters present, so an empty or too short image is unequal and
	// ends here too, with a clearer message than "cut short".
	if (image.compare(0, sizeof(MAGIC), MAGIC, sizeof(MAGIC)) != 0)
		throw ZUL::Exception("The file is no room model image.", Archive::FUNC_ID);
	Archive a(image);
	// The magic is read again through the archive to move the position past its 8 bytes; the
	// version follows at offset 8 and the first member at offset 16.
	a.magic("start");
	std::uint64_t version = 0;
	a(version, "version");
	// This must come before transfer(), which would read another layout's bytes into the wrong
	// members.
	if (version != IMAGE_VERSION)
		throw ZUL::Exception(ZUL::ArgString("The room model image has the layout version %1; this program reads "
											"version %2.").arg(version).arg(IMAGE_VERSION), Archive::FUNC_ID);
	RoomBalanceModel::Parameters p;
	transfer(a, p);
	a.magic("end");
	// The closing magic shows that nothing is lacking; this test shows that nothing follows it.
	if (!a.atEnd())
		throw ZUL::Exception("The room model image is longer than its content (damaged).", Archive::FUNC_ID);
	return p;
}

} // namespace RZ
