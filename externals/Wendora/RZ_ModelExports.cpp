/*
 * Gathers what the exporters need from an initialised room model and starts them. The FMU path
 * copies states, settings and climate file into a data object and turns a ZUL::Exception into a
 * message and a false result, while the Modelica path passes the model on and lets exceptions
 * reach the caller.
 */
#include "RZ_ModelExports.h"

#include <QFileInfo>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

#include "RZ_BalanceModelImage.h"
#include "RZ_FMUExport.h"
#include "RZ_ModelicaExport.h"
#include "RZ_WendoraModelInterface.h"

namespace RZ {

std::string identifierFromName(const std::string & name, const std::string & fallback) {
	std::string id;
	for (char c : name) {
		// The test works on bytes, so a UTF-8 letter of two bytes gives two underscores: "Küche 2"
		// becomes "K__che_2". Different names can end up the same, as "a-b" and "a b" do.
		const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
		id += ok ? c : '_';
	}
	if (id.empty())
		return fallback;
	if (id[0] >= '0' && id[0] <= '9')
		id = "_" + id;
	return id;
}


bool exportFMU(const WendoraModelInterface & model, const ZUL::Path & installDir, const ZUL::Path & projectFile,
			   const ZUL::Path & fmuFile, const ZUL::Path & resultRootDir)
{
	const char * const FUNC_ID = "[WendoraModelInterface::export2FMU]";
	try {
		FMUExport::ModelData data;
		// the FMU's states are the room's (an importer integrates no flows)
		const std::vector<std::string> descriptions = model.balanceModel().stateDescription();
		// The air flow states come first in the model's start vector; with 3 of them, y0[0] here
		// is the vector's entry 3, the first room state.
		const double * y0 = model.y0() + model.airFlowStateCount();
		const bool moisture = model.m_room.m_enableMoistureBalance;
		for (unsigned int i = 0; i < model.balanceModel().n(); ++i) {
			FMUModelDescription::State s;
			// A state beyond the list of descriptions gets an empty one instead of a read past the
			// end.
			s.m_description = i < descriptions.size() ? descriptions[i] : std::string();
			// state 1 is the vapour density with the moisture balance, all others are temperatures
			s.m_unit = (moisture && i == 1) ? "kg/m3" : "degC";
			s.m_start = y0[i];
			data.m_states.push_back(s);
		}
		data.m_moistureBalance = moisture;
		data.m_connectorFlags = model.m_room.m_fmuConnectorFlags;
		data.m_endTime = model.tEnd();
		data.m_modelImage = BalanceModelImage::write(model.balanceModel().parameters());
		const QString climate = model.m_climate.currentClimateDataPath();
		data.m_climateFile = model.m_climate.absoluteFilePath(climate);
		// An empty path means the climate file was not found; the message then names the path as
		// the project states it.
		if (data.m_climateFile.isEmpty())
			throw ZUL::Exception(ZUL::ArgString("Climate data file '%1' not found.").arg(climate.toStdString()), FUNC_ID);
		FMUExport::exportFMU(data, installDir, projectFile, fmuFile, resultRootDir);
	}
	catch (ZUL::Exception & ex) {
		ex.reportErrors();
		return false;
	}
	return true;
}


void exportModelica(const WendoraModelInterface & model, const ZUL::Path & target) {
	ModelicaExport::exportPackage(model, target);
}

} // namespace RZ
