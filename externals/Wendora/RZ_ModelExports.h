/*	The exports of an initialised room model.  */
#ifndef RZ_ModelExportsH
#define RZ_ModelExportsH

#include <string>

#include "ZUL_Path.h"

namespace RZ {

class WendoraModelInterface;

/*! An identifier of C and Modelica from a name: letters, digits and '_' are kept, every other
	character becomes '_', a leading digit gets a '_' in front; an empty name gives the fallback. */
std::string identifierFromName(const std::string & name, const std::string & fallback);

/*! Writes the FMU of the model (see FMUExport); messages of a failure go to the message handler.
	Returns true when the FMU was written. */
bool exportFMU(const WendoraModelInterface & model, const ZUL::Path & installDir, const ZUL::Path & projectFile,
			   const ZUL::Path & fmuFile, const ZUL::Path & resultRootDir);

/*! Writes the Modelica package of the model (see ModelicaExport); throws ZUL::Exception. */
void exportModelica(const WendoraModelInterface & model, const ZUL::Path & target);

} // namespace RZ

#endif // RZ_ModelExportsH
