/*	Writes an initialised room model as a Modelica package.  */
#ifndef RZ_ModelicaExportH
#define RZ_ModelicaExportH

#include <string>

#include "ZUL_Path.h"

namespace RZ {

class WendoraModelInterface;

/*! Writes the room model as a Modelica package built from Modelica Standard Library (4.x) thermal
	components, in a directory of its own:

	  package.mo, package.order
	  ConstructionData.mo        record: finite-volume cells of one construction (outside first)
	  Construction_<i>.mo        one parameter record per construction of the model
	  Wall.mo                    heat capacitors and thermal conductors of one construction
	  Room.mo                    air node, walls, windows, ventilation, gains, ideal heating/cooling
	  climate.txt                outdoor air temperature [K], transmitted solar heat of the windows [W],
	                             absorbed outside radiation [W/m2] and opposite temperatures [K] per
	                             construction: hourly means at the middle of each hour, interpolated
	  loads.txt                  internal gains [W], heating and cooling set points [K], ventilation
	                             conductance [W/K]: constant over each hour

	Air node (W): C_a dT_a/dt = sum_c A_c/R_si,c (T_si,c - T_a) + sum_w U_w A_w (T_e - T_a)
	              + G_vent (T_e - T_a) + Q_conv + Q_heat + Q_cool
	The package keeps what a reader can check against a textbook model: combined inside surface
	resistances to the air node (no long-wave exchange network), radiant gains shared by the
	opaque inside surfaces in proportion to their areas, ventilation with the hourly base air
	change (the temperature-controlled increased ventilation and the mechanical ventilation of
	the room model are left out), ideal heating and cooling that hold the set point within their
	capacities as the room model's IdealController does.
*/
class ModelicaExport {
public:
	/*! Writes the package. A target "D/name.mo" writes into the directory "D/name" (the form the
		GUI passes), any other target is the package directory itself; missing directories are
		created. The package name is the directory name made a Modelica identifier.
		Throws ZUL::Exception. */
	static void exportPackage(const WendoraModelInterface & model, const ZUL::Path & target);

	/*! A Modelica identifier from a name: letters, digits and '_' kept, others become '_', a
		leading digit gets a '_' in front; an empty name gives "WendoraRoom". */
	static std::string identifier(const std::string & name);
};

} // namespace RZ

#endif // RZ_ModelicaExportH
