// Runs the test cases of ANSI/ASHRAE Standard 140 (BESTEST) and compares every result with the reference programs.
// Usage: BestestValidation [folder of the cases]   (default: validation/bestest of the source tree)
// Exit code 1 when an annual heating or cooling energy leaves the acceptance limits, or a free-floating temperature
// leaves the range of the reference programs widened by 1 K (or a case cannot be run).
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include <QCoreApplication>
#include <QDir>

#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_MessageRouter.h"

#include "RZ_Database.h"

#include "BestestCase.h"
#include "BestestReference.h"

namespace {

/*! One printed comparison; returns false when the value fails its judgement. */
bool compare(const std::string & caseName, const char * quantity, double ours, const BestestReference & reference) {
	const BestestReferenceValue * ref = reference.value(caseName, quantity);
	if (ref == nullptr)
		return true;
	const double lo = ref->minimum(), hi = ref->maximum();
	// limits of the standard; where they are reversed (a slip in the source of case 910) the programs' range
	const bool temperature = ref->m_unit == "degC";
	double lower = lo, upper = hi;
	bool judged = temperature;
	if (temperature) {
		lower = lo - 1;
		upper = hi + 1;
	}
	else if (ref->m_hasLimits) {
		judged = true;
		if (ref->m_lower <= ref->m_upper) {
			lower = ref->m_lower;
			upper = ref->m_upper;
		}
	}
	const double eps = 1e-9;
	const bool inRange = ours >= lo - eps && ours <= hi + eps;
	const bool pass = !judged || (ours >= lower - eps && ours <= upper + eps);
	char line[256];
	std::snprintf(line, sizeof(line), "%-6s %-30s %8.3f %-5s programs %7.3f .. %7.3f", caseName.c_str(), quantity, ours,
				  ref->m_unit.c_str(), lo, hi);
	std::cout << line;
	if (judged) {
		std::snprintf(line, sizeof(line), "   limits %7.3f .. %7.3f", lower, upper);
		std::cout << line;
	}
	else
		std::cout << "                           ";
	std::cout << "   " << (!pass ? "FAILED: outside the limits" : (inRange ? "in the programs' range" : "inside the limits"))
			  << std::endl;
	return pass;
}

} // namespace


int main(int argc, char * argv[]) {
	QCoreApplication app(argc, argv);
	const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(WENDORA_SOURCE_DIR "/validation/bestest");
	const QString dataDir = QStringLiteral(WENDORA_SOURCE_DIR "/data");
	ZUL::MessageRouter::instance().currentHandler()->setConsoleVerbosity(0);
	bool allPass = true;
	try {
		const BestestReference reference(QDir(folder).filePath(QStringLiteral("reference_results.csv")).toStdString());
		RZ::Database db;
		db.setDirectories(dataDir, QString());
		db.init();
		std::cout << "ANSI/ASHRAE Standard 140 test cases: our value, the range of the reference programs and the "
					 "acceptance limits" << std::endl;
		for (const std::string & c : reference.cases()) {
			const QString project = QDir(folder).filePath(QStringLiteral("Case%1.rmxml").arg(QString::fromStdString(c)));
			BestestResults r;
			try {
				db.clearProjectData();
				r = runBestestCase(project, db, dataDir + "/DB_climate");
			}
			catch (ZUL::Exception & ex) {
				std::cout << c << ": " << ex.messageStack() << std::endl;
				allPass = false;
				continue;
			}
			allPass = compare(c, "annual heating", r.m_heating, reference) && allPass;
			allPass = compare(c, "annual sensible cooling", r.m_cooling, reference) && allPass;
			allPass = compare(c, "peak heating", r.m_peakHeating, reference) && allPass;
			allPass = compare(c, "peak sensible cooling", r.m_peakCooling, reference) && allPass;
			allPass = compare(c, "maximum zone air temperature", r.m_maxAir, reference) && allPass;
			allPass = compare(c, "minimum zone air temperature", r.m_minAir, reference) && allPass;
			allPass = compare(c, "mean zone air temperature", r.m_meanAir, reference) && allPass;
		}
	}
	catch (ZUL::Exception & ex) {
		std::cout << ex.messageStack() << std::endl;
		return 1;
	}
	catch (std::exception & ex) {
		std::cout << ex.what() << std::endl;
		return 1;
	}
	std::cout << (allPass ? "All values inside the acceptance limits." : "Values outside the acceptance limits.") << std::endl;
	return allPass ? 0 : 1;
}
