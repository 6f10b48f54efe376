// The converter on the results of a real simulation: the console solver runs the example
// project, then the converter turns its wall tables into the three surface files.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "TableReader.h"

namespace {

/*! Runs a program to its end; the exit code, or -1 when it crashed or did not finish. */
int run(const QString & program, const QStringList & args, std::string & output) {
	QProcess p;
	p.setProcessChannelMode(QProcess::MergedChannels);
	p.start(program, args);
	const bool finished = p.waitForFinished(300000);
	output = p.readAll().toStdString();
	return finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

/*! The records of an ASCII data-output file with one value each: (time, value). */
std::vector<std::pair<double, double> > records(const QString & fname) {
	std::vector<std::pair<double, double> > result;
	std::ifstream in(fname.toStdString());
	std::string line;
	for (int i = 0; i < 15 && std::getline(in, line); ++i) {} // header lines
	while (std::getline(in, line)) {
		std::stringstream strm(line);
		double t, v;
		if (strm >> t >> v)
			result.push_back({ t, v });
		else
			ADD_FAILURE() << "bad record: " << line;
	}
	return result;
}

/*! True when a written value (six significant digits) matches the table value. */
bool same(double written, double table) {
	return std::fabs(written - table) <= 5e-6*std::max(1.0, std::fabs(table));
}

} // namespace


TEST(ExampleRunTest, ConvertsResultsOfSimulatedExample) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString project = dir.path() + "/example.rmxml";
	ASSERT_TRUE(QFile::copy(EXAMPLE_PROJECT, project));

	std::string output;
	ASSERT_EQ(run(SOLVER_EXE, { project }, output), 0) << output;
	ASSERT_EQ(run(CONVERTER_EXE, { project }, output), 0) << output;

	const QString results = dir.path() + "/example/results";
	TableReader wallStates;
	wallStates.read((results + "/wall_states.tsv").toStdString());
	TableReader wallFluxes;
	wallFluxes.read((results + "/wall_fluxes.tsv").toStdString());
	ASSERT_GE(wallStates.m_nColumns, 4u);
	ASSERT_GE(wallFluxes.m_nColumns, 3u);
	// one year of hourly outputs, 0 h to 8760 h
	ASSERT_EQ(wallStates.m_rows.size(), 8761u);
	ASSERT_EQ(wallFluxes.m_rows.size(), 8761u);

	struct Output { const char * file; const TableReader & table; unsigned int column; double min, max; };
	const Output outputs[] = {
		{ "SurfaceTemperatureInside.kqr",  wallStates, 1, 5, 45 },		// C, a heated office
		{ "SurfaceTemperatureOutside.kqr", wallStates, 3, -30, 80 },	// C, sun on the facade
		{ "HeatFluxDensityOutside.kqr",    wallFluxes, 2, -1500, 1500 },	// W/m2
	};
	for (const Output & o : outputs) {
		SCOPED_TRACE(o.file);
		const std::vector<std::pair<double, double> > rec = records(results + "/" + o.file);
		ASSERT_EQ(rec.size(), o.table.m_rows.size());
		EXPECT_DOUBLE_EQ(rec.back().first, 365);
		for (size_t i = 0; i < rec.size(); ++i) {
			ASSERT_TRUE(same(rec[i].first, o.table.m_rows[i][0])) << "record " << i;
			ASSERT_TRUE(same(rec[i].second, o.table.m_rows[i][o.column])) << "record " << i;
			ASSERT_GE(rec[i].second, o.min) << "record " << i;
			ASSERT_LE(rec[i].second, o.max) << "record " << i;
		}
	}
}
