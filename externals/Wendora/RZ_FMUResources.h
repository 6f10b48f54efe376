// Names of the files in the resources folder of an exported room FMU, shared by the export and the FMU binary.
#ifndef RZ_FMUResourcesH
#define RZ_FMUResourcesH

namespace RZ {
namespace FMUResources {

/*! The project with every database item it uses embedded (for the user; the binary does not read it). */
constexpr const char * PROJECT_FILE = "Project.rmxml";
/*! Folder of the climate data file (for the user; the binary does not read it). */
constexpr const char * CLIMATE_DIR = "DB_climate";
/*! The GUID; the binary refuses an instantiation with another. */
constexpr const char * GUID_FILE = "guid.txt";
/*! The default result root of the FMU's own output table. */
constexpr const char * RESULT_ROOT_FILE = "resultRootDir.txt";
/*! The FMU connector flags of the project (RZ::Room::m_fmuConnectorFlags) as a decimal number. */
constexpr const char * CONNECTOR_FLAGS_FILE = "connectorFlags.txt";
/*! The room model the binary simulates: the image of its balance parameters (RZ::BalanceModelImage). */
constexpr const char * MODEL_IMAGE_FILE = "roomModel.bin";

} // namespace FMUResources
} // namespace RZ

#endif // RZ_FMUResourcesH
