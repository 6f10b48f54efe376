// Byte image of the room balance model's parameters: how an exported FMU carries its model without the project reader.
#ifndef RZ_BalanceModelImageH
#define RZ_BalanceModelImageH

#include <string>

#include "RZ_RoomBalanceModel.h"

namespace RZ {

/*! Writes RoomBalanceModel::Parameters, the plain parameters the model is built from (grids, windows, hourly climate
	loads and schedules), as one byte image, and reads it back exactly. The FMU export stores the image of the
	initialised model in the FMU's resources; the FMU binary builds its room model from it, so it needs neither the
	project file reader nor the climate library, the component database or Qt.

	Layout (little-endian, as the machine writes it): the magic "WRZBALIM", a uint64 layout version, then every
	member in declaration order: numbers as doubles, flags and kinds as int32, texts and series with a uint64 length
	in front, and finally the magic once more, which proves the image complete.
*/
class BalanceModelImage {
public:
	/*! The image of p. */
	static std::string write(const RoomBalanceModel::Parameters & p);

	/*! Parameters from an image written by write(). Throws ZUL::Exception for an image that is not one (wrong magic
		or version), is cut short or longer than its content, or holds a number that is not finite; the message
		names the part that is wrong. The model's setup() checks the values themselves. */
	static RoomBalanceModel::Parameters read(const std::string & image);

private:
	/*! Writes into or reads from an image, one member at a time. */
	class Archive;
	/*! Every member of p, in the image's order (the one list for both directions). */
	static void transfer(Archive & a, RoomBalanceModel::Parameters & p);
};

} // namespace RZ

#endif // RZ_BalanceModelImageH
