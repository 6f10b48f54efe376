// Times one annual run of the example project with the dense and with the band linear solver.
// Usage: WendoraBenchmark [data directory [Dense|Band]]   (default: the repository's data folder, both solvers)
#include <chrono>
#include <ctime>
#include <iostream>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "MERIDO_IntegratorSundialsCVODE.h"
#include "MERIDO_SolverControlFramework.h"
#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_MessageRouter.h"

#include "RZ_Climate.h"
#include "RZ_Database.h"
#include "RZ_WendoraModelInterface.h"

int main(int argc, char * argv[]) {
	QCoreApplication app(argc, argv);
	const QString dataDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(WENDORA_SOURCE_DIR "/data");
	ZUL::MessageRouter::instance().currentHandler()->setConsoleVerbosity(1);
	try {
		RZ::Database db;
		db.setDirectories(dataDir, QString());
		db.init();
		RZ::Room room;
		room.setTestData();
		RZ::Climate climate;
		climate.parseClimateDataDir(dataDir + "/DB_climate", QString());
		if (!climate.loadClimateData(room.m_climateDataFilePath)) {
			std::cerr << climate.lastError().toStdString() << std::endl;
			return 1;
		}
		climate.m_longitudeRad = climate.m_location.m_longitudeDeg*0.01745329252;
		climate.m_latitudeRad = climate.m_location.m_latitudeDeg*0.01745329252;
		for (const char * les : {"Dense", "Band"}) {
			if (argc > 2 && QString::fromLocal8Bit(argv[2]) != les)
				continue;
			RZ::WendoraModelInterface model;
			model.m_room = room;
			model.m_climate = climate;
			model.m_lesSolver = les;
			model.init(db);
			QTemporaryDir logDir;
			MERIDO::SolverControlFramework framework;
			framework.logDirectory = ZUL::Path(logDir.path().toStdString());
			framework.setModel(&model);
			framework.setOutputScheduler(&model);
			auto start = std::chrono::steady_clock::now();
			std::clock_t cpuStart = std::clock();
			framework.restart(0);
			double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
			double cpuSeconds = double(std::clock() - cpuStart)/CLOCKS_PER_SEC;
			framework.writeStatistics(); // the solver's own figures (steps, setups, solves, timers)
			const MERIDO::IntegratorSundialsCVODE * cvode =
					dynamic_cast<const MERIDO::IntegratorSundialsCVODE *>(model.integratorInterface());
			std::cout << les << ": " << model.n() << " states, Jacobian band half-width "
					  << model.balanceModel().upperBandwidth() << ", "
					  << (cvode ? cvode->numSteps() : 0) << " steps, "
					  << (cvode ? cvode->numRhsEvals() : 0) << " RHS evaluations (integrator), "
					  << model.rhsEvaluations() << " RHS evaluations (all), "
					  << seconds << " s wall clock, " << cpuSeconds << " s CPU" << std::endl;
		}
	}
	catch (ZUL::Exception & ex) {
		std::cerr << ex.messageStack() << std::endl;
		return 1;
	}
	return 0;
}
