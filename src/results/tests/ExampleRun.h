// The example project simulated over its reference year, as the results area receives it after a run.
#ifndef ExampleRunH
#define ExampleRunH

#include <functional>
#include <memory>

#include <QString>
#include <QTemporaryDir>

#include "MERIDO_SolverControlFramework.h"
#include "RZ_Database.h"
#include "RZ_WendoraModelInterface.h"

/*! Reads examples/Office_South_Potsdam.rmxml with the built-in databases, runs it for one year (with or without
	the room's moisture balance) and marks the results valid. */
struct ExampleRun {
	ExampleRun() : m_database(new RZ::Database) {}

	/*! Reads, initialises and runs; adjust, when given, changes the room before the model is built.
		Throws ZUL::Exception. */
	void run(bool moistureBalance = false, const std::function<void(RZ::Room &)> & adjust = nullptr) {
		const QString source = QStringLiteral(WENDORA_SOURCE_DIR);
		m_database->setDirectories(source + "/data", m_userDir.path());
		m_database->init();
		m_model.readProject(source + "/examples/Office_South_Potsdam.rmxml", *m_database);
		if (moistureBalance)
			m_model.m_room.m_enableMoistureBalance = true;
		if (adjust)
			adjust(m_model.m_room);
		m_model.initClimate(source + "/data/DB_climate", m_userDir.path() + "/DB_climate");
		m_model.init(*m_database);
		m_model.m_outputManager.m_valid = false;
		MERIDO::SolverControlFramework framework;
		framework.logDirectory = ZUL::Path(m_userDir.path().toStdString());
		framework.setModel(&m_model);
		framework.setOutputScheduler(&m_model);
		framework.restart(0);
		m_model.m_outputManager.m_valid = true;
		m_model.m_outputManager.updateAggregatedOutputs();
	}

	QTemporaryDir						m_userDir;
	std::unique_ptr<RZ::Database>		m_database;
	RZ::WendoraModelInterface			m_model;
};

#endif // ExampleRunH
