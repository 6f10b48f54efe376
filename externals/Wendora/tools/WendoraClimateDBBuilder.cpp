/*	Builds the standard climate database (the DIN 4108-2 summer climate regions A, B and C) from
	the DWD test reference year files:

		WendoraClimateDBBuilder <directory with the TRY *.dat files> <climate database directory>

	writes <climate database directory>/DIN4108_2/Region_A_Rostock.mvb, Region_B_Potsdam.mvb and
	Region_C_Mannheim.mvb. The city text of each file is exactly "Region A/B/C" (the program
	recognises the DIN regions by it), the station and the DWD attribution go into the comment.
*/
#include <filesystem>
#include <iostream>
#include <string>

#include "ZUL_Exception.h"
#include "ZUL_Path.h"

#include "MTR_ClimateDataLoader.h"

namespace {

struct RegionFile {
	const char*	m_sourceFile;
	const char*	m_targetFile;
	const char*	m_region;
	const char*	m_station;
};

// reference locations of the summer climate regions of DIN 4108-2:2013
const RegionFile REGIONS[] = {
	{ "TRY2015_540878121412_Jahr.dat", "Region_A_Rostock.mvb", "Region A", "Rostock (summer-cool region A)" },
	{ "TRY2015_523938130651_Jahr.dat", "Region_B_Potsdam.mvb", "Region B", "Potsdam (moderate region B)" },
	{ "TRY2015_494902084637_Jahr.dat", "Region_C_Mannheim.mvb", "Region C", "Mannheim (summer-hot region C)" }
};

} // namespace


int main(int argc, char* argv[]) {
	const char* const FUNC_ID = "[WendoraClimateDBBuilder]";
	if (argc != 3) {
		std::cerr << "Syntax: WendoraClimateDBBuilder <TRY source directory> <climate database directory>\n";
		return 1;
	}
	const ZUL::Path sourceDir(argv[1]);
	const ZUL::Path targetDir = ZUL::Path(argv[2]) / "DIN4108_2";
	try {
		std::error_code ec;
		std::filesystem::create_directories(targetDir.str(), ec);
		if (ec)
			throw ZUL::Exception("Cannot create '" + targetDir.str() + "': " + ec.message(), FUNC_ID);
		for (const RegionFile& r : REGIONS) {
			const ZUL::Path src = sourceDir / r.m_sourceFile;
			MTR::ClimateDataLoader loader;
			loader.readClimateData(src, false);
			loader.m_city = r.m_region;
			loader.m_country = "de:Deutschland|en:Germany";
			loader.m_wmoCode.clear();
			loader.m_source = "Deutscher Wetterdienst (DWD), Testreferenzjahre (TRY 2015), mittleres Jahr 1995-2012";
			loader.m_comment = std::string("DIN 4108-2 summer climate ") + r.m_region + ", reference location "
					+ r.m_station + ". Test reference year (mean year, reference period 1995-2012) of the DWD grid point "
					+ "file " + r.m_sourceFile + ". Quelle: Deutscher Wetterdienst. "
					+ "Data (c) Deutscher Wetterdienst / BBSR, obtained from the DWD test reference year portal.";
			const ZUL::Path target = targetDir / r.m_targetFile;
			loader.writeClimateDataZUL(target);
			std::cout << "Wrote " << target.str() << " (" << loader.m_data[0].size() << " hourly values)\n";
		}
	}
	catch (ZUL::Exception& ex) {
		std::cerr << ex.messageStack() << std::endl;
		return 1;
	}
	return 0;
}
