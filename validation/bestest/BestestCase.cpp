/*
 * Simulates one project and condenses the recorded series into a few figures. The model serves the
 * framework both as the system to integrate and as the receiver of outputs, so its output manager
 * holds the series evaluated after the run. Project, climate and model are set up before the
 * framework gets the model.
 */
#include "BestestCase.h"

#include <algorithm>
#include <limits>

#include <QTemporaryDir>

#include "MERIDO_IntegratorSundialsCVODE.h"
#include "MERIDO_SolverControlFramework.h"

#include "RZ_Database.h"
#include "RZ_WendoraModelInterface.h"

BestestResults runBestestCase(const QString & projectFile, RZ::Database & db, const QString & climateDir) {
	RZ::WendoraModelInterface model;
	model.readProject(projectFile, db);
	model.initClimate(climateDir, QString());
	model.init(db);
	QTemporaryDir logDir;
	MERIDO::SolverControlFramework framework;
	framework.logDirectory = ZUL::Path(logDir.path().toStdString());
	framework.setModel(&model);
	framework.setOutputScheduler(&model);
	framework.restart(0);

	const RZ::OutputManager & om = model.m_outputManager;
	BestestResults r;
	// The last entry stands for the whole year; J become MWh, so 7.2e9 gives 2.
	r.m_heating = om.m_roomEnergies[RZ::OutputManager::Heating].back()/3.6e9;
	r.m_cooling = -om.m_roomEnergies[RZ::OutputManager::Cooling].back()/3.6e9;
	const std::vector<double> & T = om.m_roomAirTemperature;
	// Starting at 0 would hide a maximum below zero.
	r.m_maxAir = -std::numeric_limits<double>::infinity();
	r.m_minAir = std::numeric_limits<double>::infinity();
	// Starts at 1 because each mean needs the point before; n points give n - 1 intervals.
	for (std::size_t i = 1; i < om.m_timePoints.size(); ++i) {
		r.m_peakHeating = std::max(r.m_peakHeating, om.m_roomFlows[RZ::OutputManager::Heating][i]/1000);
		r.m_peakCooling = std::max(r.m_peakCooling, -om.m_roomFlows[RZ::OutputManager::Cooling][i]/1000);
		const double hourMean = 0.5*(T[i - 1] + T[i]);
		r.m_maxAir = std::max(r.m_maxAir, hourMean);
		r.m_minAir = std::min(r.m_minAir, hourMean);
		r.m_meanAir += hourMean/(om.m_timePoints.size() - 1);
	}
	if (const MERIDO::IntegratorSundialsCVODE * cvode =
			dynamic_cast<const MERIDO::IntegratorSundialsCVODE *>(model.integratorInterface()))
		r.m_steps = (unsigned long)cvode->numSteps();
	r.m_rhs = model.rhsEvaluations();
	return r;
}
