// The run loop: defaults, output times, statistics files, failed runs and two-year runs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "MERIDO_IntegratorRungeKutta45.h"
#include "MERIDO_IntegratorSundialsCVODE.h"
#include "MERIDO_LESDense.h"
#include "MERIDO_OutputScheduler.h"
#include "MERIDO_SolverControlFramework.h"

#include "MERIDO_TestModels.h"

using namespace MERIDO;
using namespace MERIDOTest;

namespace {

// A file that can't be opened gives an empty vector rather than an error, because the first
// getline fails at once. Text after the last newline still counts as a line.
std::vector<std::string> readLines(const std::string & fname) {
	std::ifstream in(fname);
	std::vector<std::string> lines;
	std::string line;
	while (std::getline(in, line))
		lines.push_back(line);
	return lines;
}

/*! Returns the same output time again after the second hour. */
class StuckScheduler : public OutputScheduler {
public:
	// From 7200 s on it returns t itself, so the output time no longer grows and the run loop has
	// to notice that. Before that the hourly times come from the base class.
	double nextOutputTime(double t) override { return t < 7200 ? OutputScheduler::nextOutputTime(t) : t; }
};

/*! Runs model with a fresh framework and returns the exception's messages (empty when none). */
std::vector<std::string> failedRun(TestModel & model, OutputScheduler * scheduler = nullptr) {
	// The recorder is created before the framework, so it is in place for messages logged while
	// the model is being set.
	MessageRecorder messages;
	SolverControlFramework framework(&model);
	// Null here means "keep the framework's own scheduler". Passing it on would reset the
	// scheduler, which FailedRuns checks separately.
	if (scheduler != nullptr)
		framework.setOutputScheduler(scheduler);
	try {
		framework.restart(0);
	}
	catch (ZUL::Exception & ex) {
		// The list runs from the innermost message to the outermost, as the expectations in
		// FailedRuns show.
		return messagesOf(ex);
	}
	return {};
}

} // namespace


TEST(SolverControlFramework, DayRunWithHourlyOutputsAndStatistics) {
	TempDir dir("dayrun");
	DecayModel model({ 1e-4, 3e-5 });
	MessageRecorder messages;
	SolverControlFramework framework;
	framework.logDirectory = dir.str();
	framework.setModel(&model);
	// The solver is created inside setModel, so the message must be there before restart is
	// called.
	const MessageRecorder::Entry * e = messages.find("Creating generic Dense LES solver.\n");
	ASSERT_NE(e, nullptr);
	EXPECT_EQ(e->verbosity, 2);
	framework.restart(0);

	// t0 and the 24 full hours, each with the state at that hour
	ASSERT_EQ(model.m_outputTimes.size(), 25u);
	// Outputs lie exactly on the hours although the integrator picks its own steps: index 0 is t0
	// and index 24 is 86400 s.
	for (unsigned int i = 0; i < 25; ++i) {
		EXPECT_DOUBLE_EQ(model.m_outputTimes[i], 3600.0*i);
		// default tolerances: relTol 1e-5, absTol 1e-6
		EXPECT_LT(model.maxError(model.m_outputTimes[i], model.m_outputStates[i].data()), 1e-4);
	}
	// once before the loop, then once per step
	ASSERT_GE(model.m_stepTimes.size(), 2u);
	EXPECT_EQ(model.m_stepTimes.front(), 0.0);
	// Only a lower bound holds, since the last step may end beyond the end time.
	EXPECT_GE(model.m_stepTimes.back(), 86400.0);
	EXPECT_GE(model.m_flushCount, 1);
	ASSERT_NE(messages.find("Running solver from time t=0 (01.01.00  0:00:00)\n"), nullptr);

	framework.writeStatistics();
	EXPECT_NE(messages.find("Wall clock time                            = "), nullptr);
	EXPECT_NE(messages.find("Integrator: Steps                          =                          "), nullptr);
	EXPECT_NE(messages.find("LES: Function evaluation (Jacobian gen.)   = "), nullptr);

	std::vector<std::string> keys;
	// Only the text before '=' is compared, because the timings and counters differ from run to
	// run. A line without '=' would be kept whole and fail the comparison.
	for (const std::string & line : readLines(dir.file("summary.txt")))
		keys.push_back(line.substr(0, line.find('=')));
	// Comparing whole vectors pins the order of the keys as well as their names.
	const std::vector<std::string> expectedKeys = {
		"WallClockTime", "FrameworkTimeWriteOutputs", "FrameworkTimeStepCompleted", "IntegratorSteps",
		"IntegratorErrorTestFails", "IntegratorNonLinearConvFails", "IntegratorFunctionEvals",
		"IntegratorTimeFunctionEvals", "IntegratorLESSetup", "IntegratorTimeLESSetup", "IntegratorLESSolve",
		"IntegratorTimeLESSolve", "LESSetups", "LESJacEvals", "LESTimeJacEvals", "LESRHSEvals", "LESTimeRHSEvals" };
	EXPECT_EQ(keys, expectedKeys);

	// one row per step that reached an output time
	std::vector<std::string> cvodeStats = readLines(dir.file("integrator_cvode_stats.tsv"));
	// Header plus 24 rows: t0 gives an output but no statistics row.
	ASSERT_EQ(cvodeStats.size(), 25u);
	EXPECT_EQ(cvodeStats[0], "                 Time [s]\t     Steps\t  RhsEvals\t LinSetups\t  NIters\t"
							 " NConvFails\t  NErrFails\t Order\t  StepSize [s]");
	// data rows: the time with 10 decimals in 25 characters, the counters, the step size with 6 decimals
	EXPECT_EQ(cvodeStats[1][14], '.');
	// The time fills columns 0 to 24 with its decimals in 15 to 24, which puts the point at 14 and
	// the first tab at 25.
	EXPECT_EQ(cvodeStats[1][25], '\t');
	// Nine fields with 105 characters and eight tabs make 113. The next check finds the point at
	// 113 - 7 = 106, leaving columns 107 to 112 for the six decimals.
	EXPECT_EQ(cvodeStats[1].size(), 25u + 1 + 10 + 1 + 10 + 1 + 10 + 1 + 8 + 1 + 11 + 1 + 11 + 1 + 6 + 1 + 14);
	EXPECT_EQ(cvodeStats[1][cvodeStats[1].size() - 7], '.');
	std::vector<std::string> lesStats = readLines(dir.file("LES_direct_stats.tsv"));
	ASSERT_EQ(lesStats.size(), 25u);
	EXPECT_EQ(lesStats[0], std::string(20, ' ') + "Time\t   NJacEvals\t    NRhsEvals");
	EXPECT_EQ(lesStats[1].size(), 25u + 1 + 13 + 13);
}


TEST(SolverControlFramework, StatisticsWithoutLogDirectory) {
	DecayModel model({ 1e-4 });
	model.m_tEnd = 7200;
	MessageRecorder messages;
	SolverControlFramework framework(&model);
	// logDirectory stays unset here, so the run and the statistics block must both work without
	// one.
	framework.restart(0);
	framework.writeStatistics();
	// the block is printed in any case
	EXPECT_NE(messages.find("\nSolver statistics\n"), nullptr);
	EXPECT_NE(messages.find("Framework: Output writing                  = "), nullptr);
}


TEST(SolverControlFramework, SolverChoice) {
	DecayModel model({ 1e-4, 1e-3 });
	model.m_tEnd = 7200;
	{
		MessageRecorder messages;
		SolverControlFramework framework;
		// The choice must be set before setModel, which is where the solver is created.
		framework.lesSolverChoice = "Band";
		framework.setModel(&model);
		EXPECT_NE(messages.find("Creating generic Band LES solver.\n"), nullptr);
		framework.restart(0);
		EXPECT_LT(model.maxError(7200, model.m_outputStates.back().data()), 1e-5);
	}
	{
		SolverControlFramework framework;
		framework.lesSolverChoice = "GMRES";
		// An unknown name is rejected while the model is being set, not later in restart.
		EXPECT_THROW(framework.setModel(&model), ZUL::Exception);
	}
	// an explicit integrator needs no linear solver, and must not get one
	IntegratorMarker<IntegratorRungeKutta45> rk45;
	// The model only holds a pointer, so rk45 is declared outside the blocks below and outlives
	// both frameworks that use it.
	model.m_integrator = &rk45;
	{
		MessageRecorder messages;
		SolverControlFramework framework(&model);
		const MessageRecorder::Entry * e = messages.find("Explicit intergrators to not require LES solvers.\n");
		ASSERT_NE(e, nullptr);
		EXPECT_EQ(e->verbosity, 2);
	}
	LESDense les;
	// The model still has the explicit integrator from above; adding a solver makes the pair
	// contradictory, and the constructor itself must throw.
	model.m_les = &les;
	try {
		SolverControlFramework framework(&model);
		FAIL() << "exception expected";
	}
	catch (ZUL::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()),
				  "Providing LES solvers for explicit integrators is not needed and hence treated as an error.");
	}
}


TEST(SolverControlFramework, StopAfterInit) {
	TempDir dir("stopafterinit");
	DecayModel model({ 1e-4 });
	{
		// The inner block closes the stream, so the text is on disk before the framework is given
		// the file name.
		std::ofstream restart(dir.file("restart.bin"));
		restart << "old records";
	}
	MessageRecorder messages;
	SolverControlFramework framework(&model);
	framework.restartFile = dir.file("restart.bin");
	framework.stopAfterInit = true;
	framework.restart(0);
	EXPECT_NE(messages.find("Stopping after successful initialization of integrator.\n"), nullptr);
	EXPECT_TRUE(model.m_outputTimes.empty());
	// The old content must survive: the stop comes before the restart file is touched and before
	// the first output.
	EXPECT_EQ(readLines(dir.file("restart.bin")), std::vector<std::string>{ "old records" });
}


TEST(SolverControlFramework, FailedRuns) {
	// Lists with several messages are wrapped in parentheses below, because the preprocessor would
	// otherwise split the macro arguments at their commas.
	typedef std::vector<std::string> Messages;
	{
		DecayModel model({ 1e-4 });
		StuckScheduler scheduler;
		// Outputs at 0, 3600 and 7200 s succeed. Asked again at 7200, the scheduler returns 7200,
		// which isn't later than the last output, so three outputs remain stored.
		EXPECT_EQ(failedRun(model, &scheduler),
				  (Messages{ "Output scheduler returned output time 7200, which is <= last output time 7200.",
							 "Error during integration." }));
		EXPECT_EQ(model.m_outputTimes.size(), 3u);
	}
	{
		DecayModel model({ 1e-4 });
		// The failure time of 5000 s lies between the outputs at 3600 and 7200 s, so the error
		// arises inside the run loop and not during initialization.
		model.m_failAfter = 5000;
		model.m_ydotFailure = 2;
		EXPECT_EQ(failedRun(model), (Messages{ "Error during integrator step call.", "Error during integration." }));
	}
	{
		DecayModel model({ 1e-4 });
		model.m_failAfter = 5000;
		model.m_ydotFailure = 3;
		// Here the model's own text takes the place of the general step error seen in the case
		// before.
		EXPECT_EQ(failedRun(model), (Messages{ "Model exploded.", "Error during integration." }));
	}
	{
		DecayModel model({ 1e-4 });
		model.m_failAfter = 5000;
		model.m_ydotFailure = 4;
		// In this case both texts arrive as one entry joined by a line break, not as two entries.
		EXPECT_EQ(failedRun(model), (Messages{ "Out of climate data.\nError during integration." }));
	}
	{
		// the model's own integrator with too few absolute tolerances
		DecayModel model({ 1e-4, 1e-4 });
		IntegratorSundialsCVODE integrator;
		// One tolerance for two states. The size is checked during initialization, so the outer
		// message differs from that of a failure while stepping.
		integrator.absTolVec = { 1e-6 };
		model.m_integrator = &integrator;
		EXPECT_EQ(failedRun(model), (Messages{ "Invalid size of absTolVec.", "Initialization of Integrator failed." }));
	}
	{
		// a scheduler reset to null
		DecayModel model({ 1e-4 });
		SolverControlFramework framework(&model);
		// failedRun can't be used for this case, since it treats a null scheduler as "none given".
		framework.setOutputScheduler(nullptr);
		EXPECT_THROW(framework.restart(0), ZUL::Exception);
	}
	{
		// Creating a framework without a model is allowed; the missing parts are reported only by
		// restart.
		SolverControlFramework framework;
		try {
			framework.restart(0);
			FAIL() << "exception expected";
		}
		catch (ZUL::Exception & ex) {
			EXPECT_EQ(messagesOf(ex), Messages{ "Missing model, integrator or outputScheduler." });
		}
	}
}


TEST(SolverControlFramework, TwoYearRun) {
	// slow decay over two 365-day years, hourly outputs
	const double tEnd = 2*31536000.0;
	DecayModel model({ 1e-8 });
	model.m_tEnd = tEnd;
	SolverControlFramework framework(&model);
	framework.restart(0);
	// 2*8760 hours plus the output at t0 make 17521 entries.
	ASSERT_EQ(model.m_outputTimes.size(), 2*8760u + 1);
	EXPECT_DOUBLE_EQ(model.m_outputTimes[8760], 31536000.0);
	EXPECT_DOUBLE_EQ(model.m_outputTimes.back(), tEnd);
	// Checks that the hourly spacing doesn't drift through rounding over the long run. The
	// assertion ends the test at the first bad interval instead of reporting thousands.
	for (std::size_t i = 1; i < model.m_outputTimes.size(); ++i)
		ASSERT_DOUBLE_EQ(model.m_outputTimes[i] - model.m_outputTimes[i - 1], 3600.0) << i;
	EXPECT_LT(model.maxError(tEnd, model.m_outputStates.back().data()), 1e-4);
	// The model's years have 365 days: 730 days after 01.01.00 is 01.01.02. Counting 29 February
	// 2000 would give 31.12.01.
	EXPECT_EQ(model.timeToText(tEnd), "01.01.02  0:00:00");
	// One year plus 2678400 s, the 31 days of January, leads to 1 February. The hour is padded
	// with a blank, hence the two spaces before 9.
	EXPECT_EQ(model.timeToText(31536000.0 + 2678400 + 9*3600 + 5*60 + 3), "01.02.01  9:05:03");
}


TEST(SolverControlFramework, VersionInfo) {
	MessageRecorder messages;
	SolverControlFramework::printVersionInfo();
	// The count is asserted first because entry 0 is accessed directly afterwards.
	ASSERT_EQ(messages.m_entries.size(), 3u);
	EXPECT_EQ(messages.m_entries[0].text, "Integrator Framework Version                     1.1.0\n");
	for (const MessageRecorder::Entry & e : messages.m_entries) {
		EXPECT_EQ(e.functionID, "[SolverControlFramework::printVersionInfo]");
		// The values of all three lines start in column 49, with at least one blank in front.
		EXPECT_NE(e.text[49], ' ');
		EXPECT_EQ(e.text[48], ' ');
	}
}


TEST(SolverControlFramework, EndTimeBetweenOutputsAndEveryStepStatistics) {
	TempDir dir("everystep");
	DecayModel model({ 1e-4 });
	// The end lies between two hourly outputs, at 3600 and 7200 s.
	model.m_tEnd = 5000;
	SolverControlFramework framework(&model);
	framework.logDirectory = dir.str();
	framework.statisticsEveryStep = true;
	framework.restart(0);
	// the run ends once the end time is reached; outputs stop at the first hour beyond it
	EXPECT_GE(model.m_stepTimes.back(), 5000.0);
	ASSERT_GE(model.m_outputTimes.size(), 2u);
	EXPECT_EQ(model.m_outputTimes[1], 3600.0);
	// The last output is at 3600 or at 7200 s, depending on whether the final step reaches the
	// second hour.
	EXPECT_LE(model.m_outputTimes.back(), 7200.0);
	// one table row per step; stepCompleted once more, at the start
	std::vector<std::string> rows = readLines(dir.file("integrator_cvode_stats.tsv"));
	// Each side drops one entry, the header line and the call at the start. With 40 steps both
	// vectors would hold 41 entries.
	EXPECT_EQ(rows.size() - 1, model.m_stepTimes.size() - 1);
	EXPECT_EQ(readLines(dir.file("LES_direct_stats.tsv")).size(), rows.size());
}
