// The bounds of every project input the room model takes: what a building physicist would accept.
#ifndef RZ_ProjectCheckH
#define RZ_ProjectCheckH

namespace RZ {

class Database;
class Room;

/*! Refuses a project whose inputs no real room can have, before the model is built from it: a value that is
	not a finite number (NaN and infinity are never an input), or one outside the bounds below. The exception
	(ZUL::Exception) names the element, the quantity, the value and its bounds, for example
	"Component 1: absorption coefficient 2 lies outside 0 to 1." (components are numbered from 0, as in
	the component table).

	Bounds (SI units as the project stores them, temperatures in C unless said otherwise):
	  room            floor area (0, 100000] m2, height (0, 100] m, additional mass [0, 1e7] kg with a specific
	                  heat [0, 10000] J/(kg K), albedo and convective fractions [0, 1], initial temperature
	                  [-50, 80], initial relative humidity [0, 1], over-temperature limit [0, 50]
	  components      kind 0..2, orientation [0, 360] deg, inclination [0, 180] deg, opaque and window area
	                  [0, 10000] m2, absorption coefficient [0, 1], Rsi and Rse [0.01, 2] m2K/W, fixed opposite
	                  temperature [223.15, 373.15] K
	  layers          thickness [0.0001, 10] m; materials: conductivity [0.001, 1000] W/(m K), density
	                  (0, 25000] kg/m3, specific heat (0, 20000] J/(kg K)
	  window types    U-value (0, 10] W/(m2 K), g-values [0, 1], glass fraction (0, 1]; shading factor [0, 1]
	  heating, cooling maximum power [0, 1e7] W, set points [-100, 100], humidity set points [0, 100] %
	  loads           equipment [0, 5000] W/m2, occupants [0, 10000], heat per person [0, 1000] W, moisture
	                  [-1e6, 1e6] g/h
	  ventilation     air change rates [0, 100] 1/h, temperatures [-100, 100], temperature differences
	                  [-100, 100] K, mechanical air flows [0, 1e6] m3/h, heat recovery efficiency [0, 1]
	  shading         radiation limits [0, 1500] W/m2, shading schedule [0, 1]; structural shading: window height
	                  [0, 100] m, widths and lengths [0, 1000] m, offsets and distances [-1000, 1000] m
	  DIN 4108-2      maximum heating and passive cooling loads [0, 1e7] W, ventilation rates [0, 100] 1/h; the
	                  summer climate region A, B or C in the DIN 4108-2 assessment (its reference temperature)
	A schedule the run reads must hold all values its type needs (Schedule::isValid: 24 in each daily cycle, 8760
	annual values, finite, season start days within the year), each within the bounds above. Schedules the run
	does not read are left alone: the user's loads, set points and air changes in the DIN 4108-2 modes, those of
	a switched-off device or ventilation kind, the moisture load and humidity set point without the moisture
	balance, the shading schedule where no control or no shaded window reads it.
	Set points keep their wide range: some users switch a control off by a set point far out.
	Database items are those of the components, looked up in db (missing ones are left to the model's checks).
*/
void checkProject(const Room & room, const Database & db);

} // namespace RZ

#endif // RZ_ProjectCheckH
