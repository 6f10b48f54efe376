/*	Writes a room model as an FMI 2.0 functional mock-up unit (zip archive).  */
#ifndef RZ_FMUExportH
#define RZ_FMUExportH

#include <string>
#include <vector>

#include <QString>

#include "ZUL_Path.h"

#include "RZ_FMUModelDescription.h"

namespace RZ {

/*! Packs an FMU for model exchange and co-simulation:

	  modelDescription.xml               the description (RZ::FMUModelDescription)
	  binaries/linux64/<model>.so        a copy of the WendoraFMI2 binary
	  resources/Project.rmxml            the project with every database item it uses embedded,
	                                     its climate and data file references pointing into resources
	  resources/DB_climate/<file>        the climate data file
	  resources/files/<n>_<file>         opposite temperature and shading value files, if any
	  resources/guid.txt                 the GUID; the binary refuses an instantiation with another
	  resources/resultRootDir.txt        the default result root of the FMU's own output
	  resources/connectorFlags.txt       the project's FMU connector flags
	  resources/roomModel.bin            the room model the binary simulates (RZ::BalanceModelImage)
	(names in RZ::FMUResources). The binary reads only the last four: it holds the room balance alone and needs
	neither Qt nor the project reader, the climate library or the component database.

	The model identifier is the FMU file's base name (made a valid identifier). The archive is
	written to a temporary file that replaces the target only when it is complete.
*/
class FMUExport {
public:
	/*! What the exporter needs of the initialised model. */
	struct ModelData {
		std::vector<FMUModelDescription::State>	m_states;
		bool		m_moistureBalance = false;
		int			m_connectorFlags = 0;
		/*! End time of a run of the model in s (default experiment). */
		double		m_endTime = 0;
		/*! Absolute path of the model's climate data file. */
		QString		m_climateFile;
		/*! Image of the initialised model's balance parameters (RZ::BalanceModelImage::write). */
		std::string	m_modelImage;
	};

	static const char * const BINARY_FILE;				///< "WendoraFMI2.so"

	/*! Writes fmuFile for the model read from projectFile; the binary is taken from installDir
		(else from the running program's directory). Throws ZUL::Exception; no FMU file is left
		behind on failure.
	*/
	static void exportFMU(const ModelData & model, const ZUL::Path & installDir, const ZUL::Path & projectFile,
						  const ZUL::Path & fmuFile, const ZUL::Path & resultRootDir);

	/*! The WendoraFMI2 binary in installDir or beside the running program; throws when there is none. */
	static ZUL::Path findBinary(const ZUL::Path & installDir);
};

} // namespace RZ

#endif // RZ_FMUExportH
