/*	The exports of an initialised room model.  */
#ifndef RZ_ModelExportsH
#define RZ_ModelExportsH

#include "ZUL_Path.h"

namespace RZ {

class WendoraModelInterface;

/*! Writes the FMU of the model (see FMUExport); messages of a failure go to the message handler.
	Returns true when the FMU was written. */
bool exportFMU(const WendoraModelInterface & model, const ZUL::Path & installDir, const ZUL::Path & projectFile,
			   const ZUL::Path & fmuFile, const ZUL::Path & resultRootDir);

} // namespace RZ

#endif // RZ_ModelExportsH
