/*
 * Turns an initialised room model into a directory with a Modelica package: a wall class shared by
 * the constructions, one data record per construction, two hourly tables and a room model that
 * connects them to the room air. exportPackage checks target and model, composes the files as text
 * with the small formatting helpers and hands each to writeFile. The generated equations address
 * table columns by position, so the order in which columns are collected and the y[] indices in
 * the room model must change together. Temperatures are shifted from degC to K on the way out.
 * Failures end in a ZUL::Exception.
 */
#include "RZ_ModelicaExport.h"

#include <sstream>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

#include "RZ_AirProperties.h"
#include "RZ_Constants.h"
#include "RZ_ModelExports.h"
#include "RZ_IdealController.h"
#include "RZ_RoomBalanceModel.h"
#include "RZ_WendoraModelInterface.h"

namespace RZ {

namespace {

// Added to temperatures on export: the room model works in degC, the Modelica thermal library in
// K.
const double CELSIUS_OFFSET = 273.15;

/*! A number with 15 significant digits. */
std::string num(double v) {
	// Fifteen digits are what a double holds reliably in decimal, so 0.1 is printed as 0.1 without
	// a tail of rounding digits.
	std::ostringstream s;
	s.precision(15);
	s << v;
	return s.str();
}

/*! A Modelica array literal of the values. */
std::string array(const std::vector<double> & v) {
	std::string s = "{";
	for (size_t i = 0; i < v.size(); ++i)
		s += (i > 0 ? ", " : "") + num(v[i]);
	return s + "}";
}

/*! A Modelica string literal (quotes and backslashes escaped, line breaks removed). */
std::string str(const std::string & text) {
	std::string s = "\"";
	for (char c : text) {
		// The backslash goes in front of the character, which is then added by the line below: a"b
		// becomes "a\"b".
		if (c == '"' || c == '\\')
			s += '\\';
		// A line break turns into a space so that words stay apart; a CR LF pair gives two.
		s += (c == '\n' || c == '\r') ? ' ' : c;
	}
	return s + "\"";
}

// QSaveFile writes to a temporary file and replaces the target only in commit(), which is reached
// only after all bytes were accepted, so a failed write leaves an earlier file as it was. This
// holds for each file by itself: an export that stops halfway leaves new files beside old ones.
// Without the text flag the line ends stay '\n' on all platforms.
void writeFile(const QDir & dir, const std::string & name, const std::string & text) {
	const char * const FUNC_ID = "[ModelicaExport::exportPackage]";
	const QString fname = dir.absoluteFilePath(QString::fromStdString(name));
	QSaveFile f(fname);
	if (!f.open(QIODevice::WriteOnly) || f.write(text.data(), (qint64)text.size()) != (qint64)text.size() || !f.commit())
		throw ZUL::Exception(ZUL::ArgString("Cannot write file '%1'.").arg(fname.toStdString()), FUNC_ID);
}

/*! A table for Modelica.Blocks.Sources.CombiTimeTable: a row per hour h = 0 .. 8760 at the time
	h*3600 + timeOffset (the last row repeats hour 0, so the periodic extension is continuous);
	column 1 the time in s, then one column per series, each series with 8760 hourly values or one
	constant value. */
std::string table(const std::string & name, double timeOffset, const std::vector<const std::vector<double> *> & columns,
				  const std::vector<double> & offsets, const std::string & caption) {
	std::ostringstream s;
	// Ten digits hold the last hour, 31536000 s, in full and a temperature such as 293.15 K to
	// 1e-7.
	s.precision(10);
	// CombiTimeTable expects "#1" as the first line of a text table; the caption below it is a
	// comment for the table reader.
	s << "#1\n# " << caption << "\n";
	// The size counts the repeated last row and the time column: four series make loads(8761,5).
	// It has to agree with the rows and columns written below.
	s << "double " << name << "(" << HOURS_PER_YEAR + 1 << "," << columns.size() + 1 << ")\n";
	for (unsigned int h = 0; h <= HOURS_PER_YEAR; ++h) {
		s << h*3600.0 + timeOffset;
		for (size_t c = 0; c < columns.size(); ++c) {
			const std::vector<double> & v = *columns[c];
			// At h = 8760 the remainder is 0, which gives the repeated first value. A series must
			// not be empty, as v[0] would then be read past its end.
			const double value = v.size() == 1 ? v[0] : v[h % HOURS_PER_YEAR];
			s << '\t' << value + offsets[c];
		}
		s << '\n';
	}
	return s.str();
}

std::string combiTable(const std::string & package, const std::string & instance, const std::string & tableName,
					   const std::string & file, size_t columns, bool constantSegments, const std::string & comment) {
	// The count excludes the time column: 4 series give columns=2:5, and output y[1] is the second
	// column of the file. Constant segments hold a value until the next row, linear ones
	// interpolate between rows.
	std::ostringstream s;
	s << "  Modelica.Blocks.Sources.CombiTimeTable " << instance << "(\n"
	  << "    tableOnFile=true, tableName=\"" << tableName << "\",\n"
	  << "    fileName=Modelica.Utilities.Files.loadResource(\"modelica://" << package << "/" << file << "\"),\n"
	  << "    columns=2:" << columns + 1 << ",\n"
	  << "    smoothness=Modelica.Blocks.Types.Smoothness." << (constantSegments ? "ConstantSegments" : "LinearSegments") << ",\n"
	  << "    extrapolation=Modelica.Blocks.Types.Extrapolation.Periodic) " << str(comment) << ";\n";
	return s.str();
}

} // namespace


std::string ModelicaExport::identifier(const std::string & name) {
	return identifierFromName(name, "WendoraRoom");
}


void ModelicaExport::exportPackage(const WendoraModelInterface & model, const ZUL::Path & target) {
	const char * const FUNC_ID = "[ModelicaExport::exportPackage]";
	if (!target.isValid())
		throw ZUL::Exception("No target for the Modelica export given.", FUNC_ID);
	// A target /x/House.mo and a target /x/House both lead to the directory /x/House; without the
	// suffix "mo" the target itself is the directory.
	const QFileInfo info(QString::fromStdString(target.str()));
	const QString dirName = info.suffix() == QLatin1String("mo")
			? info.absoluteDir().absoluteFilePath(info.completeBaseName()) : info.absoluteFilePath();
	// the package's files have common names (package.mo, Room.mo, climate.txt, ...): written into a
	// folder of other files (a home directory, "/", ".") they would overwrite the user's own, so
	// only a new or empty directory or the package of an earlier export is written to
	const QDir existing(dirName);
	if (existing.exists() && !existing.isEmpty() && !QFileInfo(existing.filePath(QStringLiteral("package.mo"))).isFile())
		throw ZUL::Exception(ZUL::ArgString("The directory '%1' holds other files but no Modelica package; "
											"choose a new or empty directory for the package.").arg(dirName.toStdString()), FUNC_ID);
	// mkpath also creates missing parent directories and succeeds when the directory is already
	// there.
	if (!QDir().mkpath(dirName))
		throw ZUL::Exception(ZUL::ArgString("Cannot create the package directory '%1'.").arg(dirName.toStdString()), FUNC_ID);
	const QDir dir(dirName);
	const std::string pkg = identifier(QFileInfo(dirName).fileName().toStdString());

	const RoomBalanceModel & balance = model.balanceModel();
	const RoomBalanceModel::Parameters & p = balance.parameters();
	// A full year of outdoor temperatures serves as the sign of an initialised model; table()
	// reads this series up to its last hour.
	if (p.m_outdoorTemperature.size() != HOURS_PER_YEAR)
		throw ZUL::Exception("The room model is not initialised.", FUNC_ID);
	const std::string projectName = model.m_room.m_projectInformation.m_projectName.toStdString();
	const std::vector<RoomBalanceModel::Component> & comps = p.m_components;

	// The order file lists the classes by name, with constructions counted from 1. The same
	// numbering has to be used for the records and their file names further down.
	std::ostringstream order;
	order << "ConstructionData\nWall\n";
	for (size_t c = 0; c < comps.size(); ++c)
		order << "Construction_" << c + 1 << "\n";
	order << "Room\n";

	// The generated classes use Modelica.Units.SI, a package that came with version 4.0.0 of the
	// Modelica library, so the uses annotation has to name that version or a compatible one.
	std::ostringstream package;
	package << "within;\npackage " << pkg << " " << str("Room model of the project " + projectName) << "\n"
			<< "  annotation (uses(Modelica(version=\"4.0.0\")), Documentation(info=\"<html><p>Exported by "
			<< PROGRAM_NAME << " " << LONG_VERSION << ". Simulate <code>" << pkg << ".Room</code> for one year "
			<< "(0 to 31536000 s). The tables climate.txt and loads.txt hold the hourly boundary conditions "
			<< "the room model computed (solar loads with movable and structural shading included).</p></html>\"));\n"
			<< "end " << pkg << ";\n";

	std::ostringstream data;
	// n cells need n + 1 resistances: with 3 cells they are outside surface to cell 1, cell 1 to
	// 2, cell 2 to 3, and cell 3 to inside surface. Rse and Rsi are kept apart from R because the
	// wall has a node on each surface where radiation enters.
	data << "within " << pkg << ";\n"
		 << "record ConstructionData \"Finite-volume cells of one construction, outside first\"\n"
		 << "  parameter Integer n(min=0) \"Number of cells (0: quasi-steady conduction)\";\n"
		 << "  parameter Modelica.Units.SI.Area A \"Opaque area\";\n"
		 << "  parameter Real C[n](each unit=\"J/(m2.K)\") \"Heat capacity of each cell per area\";\n"
		 << "  parameter Real R[n + 1](each unit=\"m2.K/W\") "
		 << "\"Resistances: outside surface to cell 1, between cell centres, last cell to inside surface\";\n"
		 << "  parameter Real Rse(unit=\"m2.K/W\") \"Outside (far side) surface resistance\";\n"
		 << "  parameter Real Rsi(unit=\"m2.K/W\") \"Inside surface resistance (convection and radiation)\";\n"
		 << "end ConstructionData;\n";

	// per cell: C_i dT_i/dt = (T_i-1 - T_i)/R_i - (T_i - T_i+1)/R_i+1, all per m2 times A
	std::ostringstream wall;
	// With n = 0 the loop disappears and layer[1] alone joins the two surfaces, which gives
	// conduction without storage. The surface nodes hold no heat: what enters there splits at once
	// between the adjoining air side and the construction. The start temperature is fixed for each
	// cell, so the simulation begins from T0 and not from a steady state.
	wall << "within " << pkg << ";\n"
		 << "model Wall \"Layered construction: heat capacitors and thermal conductors, outside first\"\n"
		 << "  parameter ConstructionData data \"Cells of the construction\";\n"
		 << "  parameter Modelica.Units.SI.Temperature T0 = 293.15 \"Initial temperature\";\n"
		 << "  Modelica.Thermal.HeatTransfer.Interfaces.HeatPort_a port_a \"Far side: outdoor air, room air or opposite zone\";\n"
		 << "  Modelica.Thermal.HeatTransfer.Interfaces.HeatPort_b port_b \"Room air\";\n"
		 << "  Modelica.Thermal.HeatTransfer.Interfaces.HeatPort_a outsideSurface \"Outside surface (absorbed radiation)\";\n"
		 << "  Modelica.Thermal.HeatTransfer.Interfaces.HeatPort_a insideSurface \"Inside surface (radiant gains)\";\n"
		 << "  Modelica.Thermal.HeatTransfer.Components.ThermalConductor outside(G=data.A/data.Rse);\n"
		 << "  Modelica.Thermal.HeatTransfer.Components.ThermalConductor inside(G=data.A/data.Rsi);\n"
		 << "  Modelica.Thermal.HeatTransfer.Components.ThermalConductor layer[data.n + 1](G={data.A/data.R[i] for i in 1:data.n + 1});\n"
		 << "  Modelica.Thermal.HeatTransfer.Components.HeatCapacitor cell[data.n](C={data.A*data.C[i] for i in 1:data.n},\n"
		 << "    each T(start=T0, fixed=true));\n"
		 << "equation\n"
		 << "  connect(port_a, outside.port_a);\n"
		 << "  connect(outside.port_b, outsideSurface);\n"
		 << "  connect(outsideSurface, layer[1].port_a);\n"
		 << "  for i in 1:data.n loop\n"
		 << "    connect(layer[i].port_b, cell[i].port);\n"
		 << "    connect(cell[i].port, layer[i + 1].port_a);\n"
		 << "  end for;\n"
		 << "  connect(layer[data.n + 1].port_b, insideSurface);\n"
		 << "  connect(insideSurface, inside.port_a);\n"
		 << "  connect(inside.port_b, port_b);\n"
		 << "end Wall;\n";

	// With package.mo written first, a directory left by an export that failed later still passes
	// the check above, so the export can be repeated into it.
	writeFile(dir, "package.mo", package.str());
	writeFile(dir, "package.order", order.str());
	writeFile(dir, "ConstructionData.mo", data.str());
	writeFile(dir, "Wall.mo", wall.str());

	// This total is the divisor for the radiant shares and for the mean surface temperature in the
	// room model.
	double opaqueArea = 0;
	for (const RoomBalanceModel::Component & c : comps)
		opaqueArea += c.m_opaqueArea;

	// climate table: outdoor temperature, window solar, then per outside construction the absorbed
	// radiation and per fixed-temperature construction the opposite temperature
	std::vector<double> windowSolar(HOURS_PER_YEAR, 0.0);
	// The windows are summed into one series because the room model spreads their heat over all
	// inside surfaces and does not follow it window by window. A window whose series does not
	// cover the full year adds nothing.
	for (const RoomBalanceModel::Component & c : comps)
		if (c.m_hasWindow && c.m_windowSolar.size() == HOURS_PER_YEAR)
			for (unsigned int h = 0; h < HOURS_PER_YEAR; ++h)
				windowSolar[h] += c.m_windowSolar[h];
	// The list holds pointers, not copies, so windowSolar and the model's parameters must stay
	// alive and unchanged until the table is written.
	std::vector<const std::vector<double> *> climateColumns = { &p.m_outdoorTemperature, &windowSolar };
	std::vector<double> climateOffsets = { CELSIUS_OFFSET, 0 };
	// Zero marks a construction without a column of its own; real indices start at 3.
	std::vector<int> boundaryColumn(comps.size(), 0);
	for (size_t c = 0; c < comps.size(); ++c) {
		if (comps[c].m_boundary == RoomBalanceModel::BK_Outside && !comps[c].m_outsideRadiation.empty()) {
			climateColumns.push_back(&comps[c].m_outsideRadiation);
			climateOffsets.push_back(0);
		}
		else if (comps[c].m_boundary == RoomBalanceModel::BK_FixedTemperature && !comps[c].m_oppositeTemperature.empty()) {
			climateColumns.push_back(&comps[c].m_oppositeTemperature);
			climateOffsets.push_back(CELSIUS_OFFSET);
		}
		else
			continue;
		// The list's size after the push is the 1-based output index: the outdoor temperature is
		// y[1], the window solar y[2], so the first construction with a series gets y[3].
		boundaryColumn[c] = (int)climateColumns.size();
	}
	// hourly climate values are means of their hour: they belong to its middle, as in the room model
	writeFile(dir, "climate.txt", table("climate", RoomBalanceModel::CLIMATE_VALUE_OFFSET, climateColumns, climateOffsets,
										"time [s], outdoor air temperature [K], transmitted solar heat of all windows [W], "
										"absorbed outside radiation [W/m2] / opposite temperature [K] per construction"));

	const RoomBalanceModel::HourlyInputs & in = p.m_inputs;
	std::vector<double> internalGains(HOURS_PER_YEAR, 0.0), ventilation(HOURS_PER_YEAR, 0.0);
	// Hours beyond the end of an input series count as 0, so an input that is not set needs no
	// special case.
	for (unsigned int h = 0; h < HOURS_PER_YEAR; ++h) {
		internalGains[h] = (h < in.m_equipment.size() ? in.m_equipment[h] : 0) + (h < in.m_occupancyHeat.size() ? in.m_occupancyHeat[h] : 0);
		// G = n V rho c_p with the base air change in 1/s
		ventilation[h] = (h < in.m_baseAirChange.size() ? in.m_baseAirChange[h] : 0)*p.m_volume*p.m_airDensity*AirProperties::SPECIFIC_HEAT;
	}
	// table() needs one value or a full year, so a missing set point series is replaced by a
	// constant 0 degC, written as 273.15 K.
	const std::vector<double> noSetPoint(1, 0.0);
	const std::vector<double> & heatingSetPoint = in.m_heatingSetPoint.empty() ? noSetPoint : in.m_heatingSetPoint;
	const std::vector<double> & coolingSetPoint = in.m_coolingSetPoint.empty() ? noSetPoint : in.m_coolingSetPoint;
	// The room model reads these series as loads.y[1] to loads.y[4]. A series added here also
	// needs its offset in the second list and a higher count in the call of combiTable. The time
	// offset is 0 because each value holds from the start of its hour.
	writeFile(dir, "loads.txt", table("loads", 0, { &internalGains, &heatingSetPoint, &coolingSetPoint, &ventilation },
									  { 0, CELSIUS_OFFSET, CELSIUS_OFFSET, 0 },
									  "time [s], internal gains [W], heating set point [K], cooling set point [K], "
									  "ventilation conductance [W/K]; constant over each hour"));

	for (size_t c = 0; c < comps.size(); ++c) {
		const RoomBalanceModel::Component & comp = comps[c];
		// The record only sets the values of ConstructionData. The capacities must number n and
		// the resistances n + 1, as declared there, or the Modelica tool rejects the sizes.
		std::ostringstream rec;
		rec << "within " << pkg << ";\n"
			<< "record Construction_" << c + 1 << " " << str(comp.m_name) << "\n"
			<< "  extends ConstructionData(n=" << comp.m_grid.cellCount() << ", A=" << num(comp.m_opaqueArea) << ",\n"
			<< "    C=" << array(comp.m_grid.m_capacities) << ",\n"
			<< "    R=" << array(comp.m_grid.m_resistances) << ",\n"
			<< "    Rse=" << num(comp.m_rse) << ", Rsi=" << num(comp.m_rsi) << ");\n"
			<< "end Construction_" << c + 1 << ";\n";
		writeFile(dir, "Construction_" + std::to_string(c + 1) + ".mo", rec.str());
	}

	// C_a dT_a/dt: see the class comment; the gains split into convective and radiant parts
	std::ostringstream room;
	// The model's values are written as parameters with names, so they can be changed in the
	// Modelica tool without a new export. The ideal heating and cooling use the same time constant
	// as IdealController.
	room << "within " << pkg << ";\n"
		 << "model Room " << str("Room of the project " + projectName) << "\n"
		 << "  parameter Modelica.Units.SI.HeatCapacity Cair = " << num(p.m_airHeatCapacity) << " \"Air and additional mass\";\n"
		 << "  parameter Modelica.Units.SI.Temperature T0 = " << num(p.m_initialTemperature + CELSIUS_OFFSET) << " \"Initial temperature\";\n"
		 << "  parameter Real fcInternal = " << num(p.m_convectiveFractionInternal) << " \"Convective fraction of internal gains\";\n"
		 << "  parameter Real fcSolar = " << num(p.m_convectiveFractionSolar) << " \"Convective fraction of solar gains\";\n"
		 << "  parameter Modelica.Units.SI.Power heatingMaxPower = " << num(p.m_heatingMaxPower) << ";\n"
		 << "  parameter Modelica.Units.SI.Power coolingMaxPower = " << num(p.m_coolingMaxPower) << ";\n"
		 << "  parameter Modelica.Units.SI.Time tau = " << num(IdealController::TIME_CONSTANT)
		 << " \"Time constant of the ideal heating and cooling towards the set point\";\n"
		 << "  parameter Modelica.Units.SI.Area opaqueArea = " << num(opaqueArea) << " \"Opaque inside surfaces\";\n"
		 << "  Modelica.Thermal.HeatTransfer.Components.HeatCapacitor air(C=Cair, T(start=T0, fixed=true)) \"Room air\";\n"
		 << combiTable(pkg, "climate", "climate", "climate.txt", climateColumns.size(), false, "Outdoor conditions")
		 << combiTable(pkg, "loads", "loads", "loads.txt", 4, true, "Hourly gains, set points and ventilation")
		 << "  Modelica.Thermal.HeatTransfer.Sources.PrescribedTemperature outdoor;\n"
		 << "  Modelica.Thermal.HeatTransfer.Components.Convection ventilation \"Air change with the outdoor air\";\n"
		 << "  Modelica.Thermal.HeatTransfer.Sources.PrescribedHeatFlow convectiveGains;\n"
		 << "  Modelica.Thermal.HeatTransfer.Sources.PrescribedHeatFlow heating;\n"
		 << "  Modelica.Thermal.HeatTransfer.Sources.PrescribedHeatFlow cooling;\n"
		 << "  Modelica.Units.SI.HeatFlowRate Qother \"Gains of the room air other than heating and cooling\";\n"
		 << "  Modelica.Blocks.Interfaces.RealOutput roomAirTemperature(unit=\"K\");\n"
		 << "  Modelica.Blocks.Interfaces.RealOutput operativeTemperature(unit=\"K\") \"Mean of air and area-weighted surface temperature\";\n";
	// One pass over the constructions yields both declarations and equations, but Modelica wants
	// the declarations ahead of the equation section, so the equations are collected here and
	// appended later.
	std::ostringstream eq;
	std::string surfaceSum;
	std::string airLosses = "ventilation.solid.Q_flow"; // heat flowing from the air into the connected parts
	for (size_t c = 0; c < comps.size(); ++c) {
		const RoomBalanceModel::Component & comp = comps[c];
		const std::string w = "wall" + std::to_string(c + 1);
		room << "  Wall " << w << "(data=Construction_" << c + 1 << "(), T0=T0) " << str(comp.m_name) << ";\n"
			 << "  Modelica.Thermal.HeatTransfer.Sources.PrescribedHeatFlow " << w << "Radiant \"Radiant gains on its inside surface\";\n";
		// A positive Q_flow at a port is heat entering that part, so at the port on the room air
		// it is a loss of the air and is added.
		airLosses += " + " + w + ".port_b.Q_flow";
		// Radiant gains are shared by area: a surface of 20 m2 out of 80 m2 receives a quarter of
		// them. The shares add up to 1, so together with the convective part the gains are passed
		// on in full. The condition avoids a division by zero in a room without opaque area.
		eq << "  connect(" << w << ".port_b, air.port);\n"
		   << "  connect(" << w << "Radiant.port, " << w << ".insideSurface);\n"
		   << "  " << w << "Radiant.Q_flow = (if opaqueArea > 0 then " << num(comp.m_opaqueArea) << "/opaqueArea else 0)*"
		   << "((1 - fcInternal)*loads.y[1] + (1 - fcSolar)*climate.y[2]);\n";
		// Sum of area times surface temperature; the division by the total area follows in the
		// operative temperature.
		surfaceSum += (surfaceSum.empty() ? "" : " + ") + num(comp.m_opaqueArea) + "*" + w + ".insideSurface.T";
		if (comp.m_boundary == RoomBalanceModel::BK_Outside) {
			eq << "  connect(" << w << ".port_a, outdoor.port);\n";
			// Without a radiation series the outside surface port stays unconnected, which in
			// Modelica means no heat flow through it.
			if (boundaryColumn[c] > 0) {
				room << "  Modelica.Thermal.HeatTransfer.Sources.PrescribedHeatFlow " << w << "Solar \"Absorbed outside radiation\";\n";
				eq << "  connect(" << w << "Solar.port, " << w << ".outsideSurface);\n"
				   << "  " << w << "Solar.Q_flow = " << num(comp.m_opaqueArea) << "*climate.y[" << boundaryColumn[c] << "];\n";
			}
		}
		else if (comp.m_boundary == RoomBalanceModel::BK_Inside) {
			// Both faces of an inside construction touch the same room air, so the heat entering
			// at port_a is a loss of the air as well.
			airLosses += " + " + w + ".port_a.Q_flow";
			eq << "  connect(" << w << ".port_a, air.port);\n";
		}
		else {
			// The opposite temperature was shifted to K when its column was collected, so it is
			// used here without an offset.
			room << "  Modelica.Thermal.HeatTransfer.Sources.PrescribedTemperature " << w << "Opposite \"Opposite zone\";\n";
			eq << "  connect(" << w << ".port_a, " << w << "Opposite.port);\n"
			   << "  " << w << "Opposite.T = climate.y[" << boundaryColumn[c] << "];\n";
		}
		// A window is a conductor without storage between outdoor and room air; for U = 1.1 W/(m2
		// K) and 2 m2 it gets 2.2 W/K. Its solar heat does not pass through here but enters with
		// climate.y[2].
		if (comp.m_hasWindow) {
			const std::string win = "window" + std::to_string(c + 1);
			room << "  Modelica.Thermal.HeatTransfer.Components.ThermalConductor " << win << "(G="
				 << num(comp.m_window.uValue()*comp.m_window.area()) << ") \"Window conduction U A\";\n";
			airLosses += " + " + win + ".port_b.Q_flow";
			eq << "  connect(" << win << ".port_a, outdoor.port);\n"
			   << "  connect(" << win << ".port_b, air.port);\n";
		}
	}
	// Heating supplies what makes the air approach its set point with time constant tau. Qother
	// leaves out heating and cooling themselves, since their powers are computed from it. With
	// Cair = 200000 J/K, tau = 1000 s, air 1 K below the set point and Qother = -300 W, heating
	// gives 200 + 300 = 500 W. The result is cut to 0..heatingMaxPower; at the upper limit the air
	// warms more slowly. Cooling mirrors this with negative power.
	room << "equation\n"
		 << "  connect(climate.y[1], outdoor.T);\n"
		 << "  connect(outdoor.port, ventilation.fluid);\n"
		 << "  connect(ventilation.solid, air.port);\n"
		 << "  ventilation.Gc = loads.y[4];\n"
		 << "  connect(convectiveGains.port, air.port);\n"
		 << "  convectiveGains.Q_flow = fcInternal*loads.y[1] + fcSolar*climate.y[2];\n"
		 << "  connect(heating.port, air.port);\n"
		 << "  Qother = convectiveGains.Q_flow - (" << airLosses << ");\n"
		 << "  heating.Q_flow = min(heatingMaxPower, max(0, Cair*(loads.y[2] - air.T)/tau - Qother));\n"
		 << "  connect(cooling.port, air.port);\n"
		 << "  cooling.Q_flow = max(-coolingMaxPower, min(0, Cair*(loads.y[3] - air.T)/tau - Qother));\n"
		 << "  roomAirTemperature = air.T;\n"
		 << "  operativeTemperature = " << (surfaceSum.empty() ? std::string("air.T")
											: "(air.T + (" + surfaceSum + ")/opaqueArea)/2") << ";\n"
		 << eq.str()
		 << "  annotation (experiment(StartTime=0, StopTime=31536000, Interval=3600, Tolerance=1e-06));\n"
		 << "end Room;\n";
	// The room model goes last, after the wall class, the records and the tables it refers to.
	writeFile(dir, "Room.mo", room.str());
}

} // namespace RZ
