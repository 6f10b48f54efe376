// WendoraResultConverter: turns the wall result tables of a finished run into surface
// temperature and heat flux files of the data-output format (ASCII "kqr").
//
//   WendoraResultConverter <project file>
//
// Reads "states.tsv", "wall_states.tsv" and "wall_fluxes.tsv" from the run's result directory
// (the project path without its extension, then "/results") and writes
// "SurfaceTemperatureInside.kqr", "SurfaceTemperatureOutside.kqr" and
// "HeatFluxDensityOutside.kqr" beside them.

#include <exception>
#include <iostream>
#include <string>

#include <QCoreApplication>

#include "ZUL_ArgParser.h"
#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_FileSetReplacement.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_Path.h"

#include "Strata.h"
#include "TableReader.h"

namespace {

const char * const FUNC_ID = "[main]";

/*! The result directory of a project: its parent directory, "/", the project file name without
	extension, "/results". Throws when the argument names no file.
*/
std::string resultDirectory(const std::string & projectFile) {
	ZUL::Path project(projectFile);
	std::string stem;
	if (project.isValid()) {
		const ZUL::Path fname = project.filename(); // empty for "/" or "."
		if (fname.isValid())
			stem = fname.withoutExtension().str();
	}
	if (stem.empty())
		throw ZUL::Exception(ZUL::ArgString("Cannot derive the result directory from the project file '%1'.")
							 .arg(projectFile), FUNC_ID);
	return project.parentPath().str() + "/" + stem + "/results";
}

/*! Refuses tables that cannot be the results of one run: an empty table or one without at least two rows (the
	initial state and one output time), wall tables without a time column and three columns per construction, wall
	tables of different constructions, or tables of different lengths (the files of two runs mixed). */
void checkRunTables(const TableReader & states, const TableReader & wallStates, const TableReader & wallFluxes) {
	const std::pair<const TableReader *, const char *> tables[] = { { &states, "states.tsv" },
		{ &wallStates, "wall_states.tsv" }, { &wallFluxes, "wall_fluxes.tsv" } };
	for (const auto & t : tables) {
		if (t.first->m_nColumns == 0)
			throw ZUL::Exception(ZUL::ArgString("Table '%1' is empty.").arg(t.second), FUNC_ID);
		if (t.first->m_rows.size() < 2)
			throw ZUL::Exception(ZUL::ArgString("Table '%1' holds %2 rows of values, but the tables of a run hold the "
												"initial state and at least one output time.").arg(t.second)
								 .arg(t.first->m_rows.size()), FUNC_ID);
	}
	for (const auto & t : { tables[1], tables[2] })
		if (t.first->m_nColumns < 4 || (t.first->m_nColumns - 1) % 3 != 0)
			throw ZUL::Exception(ZUL::ArgString("Table '%1' has %2 columns, but a time column and three per construction "
												"are expected.").arg(t.second).arg(t.first->m_nColumns), FUNC_ID);
	if (wallStates.m_nColumns != wallFluxes.m_nColumns)
		throw ZUL::Exception(ZUL::ArgString("The tables 'wall_states.tsv' and 'wall_fluxes.tsv' hold %1 and %2 "
											"constructions: they are not the results of one run.")
							 .arg((wallStates.m_nColumns - 1)/3).arg((wallFluxes.m_nColumns - 1)/3), FUNC_ID);
	if (states.m_rows.size() != wallStates.m_rows.size() || states.m_rows.size() != wallFluxes.m_rows.size())
		throw ZUL::Exception(ZUL::ArgString("The tables 'states.tsv', 'wall_states.tsv' and 'wall_fluxes.tsv' hold %1, %2 "
											"and %3 rows: they are not the results of one run.").arg(states.m_rows.size())
							 .arg(wallStates.m_rows.size()).arg(wallFluxes.m_rows.size()), FUNC_ID);
}

/*! Refuses a table that lacks a column the converter takes values from. */
void requireColumns(const TableReader & table, const std::string & name, unsigned int nColumns) {
	if (table.m_nColumns < nColumns)
		throw ZUL::Exception(ZUL::ArgString("Table '%1' has %2 columns, but at least %3 are needed.")
							 .arg(name).arg(table.m_nColumns).arg(nColumns), FUNC_ID);
}

/*! The header values the three surface files share. */
void setCommonHeader(Strata & writer, const std::string & projectFile, const std::string & file) {
	writer.m_filename = ZUL::Path(file);
	writer.m_isBinary = false;
	writer.m_headerProjectFile = projectFile;
	writer.m_geoFile = ZUL::Path();
	writer.m_geoFileHash = 0;
	writer.m_spaceType = Strata::ST_SINGLE;
	writer.m_timeType = Strata::TT_NONE;
	writer.m_timeUnit = "d";
	writer.m_startYear = 2000;
	writer.m_indices.assign(1, 1);
}

void setSurfaceTemperatureHeader(Strata & writer) {
	writer.m_type = Strata::T_FIELD;
	writer.m_quantity = "Surface temperature";
	writer.m_quantityKeyword = "Temperature";
	writer.m_valueUnit = "C";
}

/*! Table times are days; the writer takes seconds and converts them back to its TIME_UNIT. */
double secondsOf(double days) {
	return days*3600*24;
}

/*! Writes the three surface files of the tables into resultDir. Throws ZUL::Exception, and then the files of an
	earlier conversion are there as they were. */
void writeSurfaceFiles(const std::string & projectFile, const std::string & resultDir, const TableReader & wallStates,
					   const TableReader & wallFluxes)
{
	try {
		// the three files replace those of an earlier conversion as a whole, or not at all: each is written to a
		// temporary file beside its target first, and only when all three are complete do they take their names
		ZUL::FileSetReplacement files;
		// declared in this order so that they close in the reverse one: flux, outside, inside
		Strata inside;
		Strata outside;
		Strata flux;

		setCommonHeader(inside, projectFile, files.add(resultDir + "/SurfaceTemperatureInside.kqr"));
		setSurfaceTemperatureHeader(inside);
		ZUL::sendMessage("Writing 'SurfaceTemperatureInside.kqr'.\n", ZUL::Progress, FUNC_ID, 1);
		setCommonHeader(outside, projectFile, files.add(resultDir + "/SurfaceTemperatureOutside.kqr"));
		setSurfaceTemperatureHeader(outside);
		ZUL::sendMessage("Writing 'SurfaceTemperatureOutside.kqr'.\n", ZUL::Progress, FUNC_ID, 1);

		inside.writeHeader();
		outside.writeHeader();
		for (const std::vector<double> & row : wallStates.m_rows) {
			const double t = secondsOf(row[0]);
			inside.appendData(t, &row[1]);
			outside.appendData(t, &row[3]);
		}

		setCommonHeader(flux, projectFile, files.add(resultDir + "/HeatFluxDensityOutside.kqr"));
		flux.m_type = Strata::T_FLUX;
		flux.m_quantity = "Heat flux density (convection)";
		flux.m_quantityKeyword = "HeatFlux";
		flux.m_valueUnit = "W/m2";
		ZUL::sendMessage("Writing 'HeatFluxDensityOutside.kqr'.\n", ZUL::Progress, FUNC_ID, 1);
		flux.writeHeader();
		for (const std::vector<double> & row : wallFluxes.m_rows)
			flux.appendData(secondsOf(row[0]), &row[2]);

		flux.close();
		outside.close();
		inside.close();
		files.commit();
	}
	catch (ZUL::Exception & ex) {
		// the writers name their temporary files: the user learns the folder of the targets
		throw ZUL::Exception(ex, ZUL::ArgString("Error writing the surface result files into '%1'.").arg(resultDir),
							 FUNC_ID);
	}
}

} // namespace


int main(int argc, char * argv[]) {
	QCoreApplication app(argc, argv);

	ZUL::ArgParser args;
	args.parse(argc, argv);
	// registered after parsing, so a "config" argument is only collected as left over
	args.addOption(0, "config", "", "surface", "");

	if (args.m_args.size() < 2) {
		args.printHelp(std::cerr);
		return 1;
	}
	if (args.hasOption("help") || args.hasOption("man-page")) {
		args.handleDefaultFlags(std::cout);
		return 0;
	}

	const std::string projectFile = args.m_args[1];
	try {
		const std::string resultDir = resultDirectory(projectFile);

		TableReader states;
		TableReader wallStates;
		TableReader wallFluxes;
		// states.tsv is not converted, but a run without a valid one is no complete run
		ZUL::sendMessage("Reading 'states.tsv'.\n", ZUL::Progress, FUNC_ID, 1);
		states.read(resultDir + "/states.tsv");
		ZUL::sendMessage("Reading 'wall_states.tsv'.\n", ZUL::Progress, FUNC_ID, 1);
		wallStates.read(resultDir + "/wall_states.tsv");
		ZUL::sendMessage("Reading 'wall_fluxes.tsv'.\n", ZUL::Progress, FUNC_ID, 1);
		wallFluxes.read(resultDir + "/wall_fluxes.tsv");

		// columns: time, inside surface, mean, outside surface temperature of the first component
		requireColumns(wallStates, "wall_states.tsv", 4);
		// columns: time, inside surface, outside convective, outside radiative flux
		requireColumns(wallFluxes, "wall_fluxes.tsv", 3);
		checkRunTables(states, wallStates, wallFluxes);

		writeSurfaceFiles(projectFile, resultDir, wallStates, wallFluxes);
	}
	catch (ZUL::Exception & ex) {
		ex.reportErrors();
		return 1;
	}
	catch (std::exception & ex) {
		ZUL::sendMessage(ex.what(), ZUL::Error, FUNC_ID, -1);
		return 1;
	}
	return 0;
}
