// Heat and moisture balance of one well-mixed room with its enclosing constructions (plain parameters).
#ifndef RZ_RoomBalanceModelH
#define RZ_RoomBalanceModelH

#include <array>
#include <string>
#include <vector>

#include "RZ_IdealController.h"
#include "RZ_InsideConvection.h"
#include "RZ_SolarDistribution.h"
#include "RZ_WallGrid.h"
#include "RZ_WindowModel.h"
#include "RZ_SurfaceExchange.h"

namespace RZ {

/*! The room model's equations on plain parameters and hourly input series.

	States (order fixed by setup(), see stateDescription()):
	  y[0]            room air temperature T_a [C]
	  y[1]            room air vapour density rho_v [kg/m3] (only with the moisture balance)
	  y[2..]          construction cell temperatures [C], interleaved by depth from the room side
	                  (first the room-side cells of all constructions, then the next layer of cells ...), so that
	                  the Jacobian is a band of half-width ~ number of constructions.

	Air node (W, gains positive):
	  C_a dT_a/dt = Q_natVent + Q_mechVent + Q_heat + Q_cool + f_c,sol Q_sol + f_c,int (Q_eq + Q_occ)
	                + sum_s A_s h_c,s (T_s - T_a) + Q_farSide + Q_ext
	  C_a = rho cp V + m_add c_add, rho at the site's air pressure (AirProperties).
	Inside surfaces s (the opaque ones of the components, then the windows), each algebraic (RadiantStarNode):
	  G_s (T_b,s - T_s) + h_c,s (T_a - T_s) + h_r,s (T_star - T_s) + q_s = 0
	  T_b the inside cell of the construction (or its equivalent outside temperature without cells; for a window the
	  outdoor air behind its glazing conductance G_w = 1/(1/U_w - 0.13)); h_c by InsideConvection (natural convection
	  by the direction of the heat flow, updated once from the temperatures of a first solve); h_r the long-wave
	  coefficients of the star
	  node (LongWaveExchange); q_s the absorbed radiation per m2: the radiant part of the internal gains by area and
	  emissivity, and the solar radiation by SolarDistribution (the beam on the floor first, part of the reflections
	  lost through the windows). Q_sol is the net solar gain: transmitted minus lost.
	  The window's conduction G_w A_w (T_out - T_s) is the heat it brings into the room (WindowConduction); the air
	  receives its convection.
	Cells: see WallGrid.
	Outside surface of an outside construction: exchange with the outdoor air through rse plus the absorbed solar
	and long-wave sky flux q_o [W/m2]: the cell 0 sees T_eq = T_out + rse q_o through rse + R_0.
	Inside construction: the far side sees the room air through rse; fixed-temperature construction: the given
	temperature through rse.
	Vapour (kg/s): V (1 + f_buf) drho_v/dt = G_natVent + G_mechVent + G_occ + G_load + G_dehum + G_ext, and the
	buffering surfaces take G_surf = -V f_buf drho_v/dt.

	Climate-derived series are hourly means: value h stands for the middle of hour h, t = h*3600 + 1800 s
	(h = 0..8759), interpolated smoothly between these points (HourlyPosition), cyclic over the year.
	Schedule-type inputs are hourly constants of the hour [h*3600, (h+1)*3600).
*/
class RoomBalanceModel {
public:
	enum BoundaryKind {
		BK_Outside = 0,
		BK_Inside = 1,
		BK_FixedTemperature = 2
	};

	/*! One enclosing construction with its optional window. */
	struct Component {
		std::string			m_name;				///< used in messages
		int					m_boundary = BK_Outside;
		double				m_opaqueArea = 0;	///< m2
		double				m_rsi = 0.13;		///< m2 K/W
		double				m_rse = 0.04;		///< m2 K/W
		/*! Direction of the inside surface (and the window): 0 facing up (a floor) .. 90 (a wall) .. 180 facing
			down (a ceiling) [deg]. */
		double				m_insideTilt = 90;
		WallGrid			m_grid;
		/*! Outside: absorbed solar + long-wave sky correction on the outside surface [W/m2], 8760 hourly values. */
		std::vector<double>	m_outsideRadiation;
		/*! Fixed temperature zone: 8760 hourly temperatures or a single constant [C]. */
		std::vector<double>	m_oppositeTemperature;
		bool				m_hasWindow = false;
		WindowModel			m_window;
		/*! Transmitted solar heat through the window [W], 8760 hourly values. */
		std::vector<double>	m_windowSolar;
		/*! Its part from the direct beam [W], 8760 hourly values (empty: all diffuse). */
		std::vector<double>	m_windowSolarDirect;
		/*! Share of diffuse short-wave radiation from the room that the window lets out, 8760 hourly values or one
			(with movable shading it changes with the shading's state). */
		std::vector<double>	m_windowTransmittance;
	};

	/*! Hourly constant inputs (schedules and controls), one entry per hour of the year. */
	struct HourlyInputs {
		std::vector<double> m_equipment;			///< W
		std::vector<double> m_occupancyHeat;		///< W
		std::vector<double> m_occupants;			///< persons
		std::vector<double> m_moistureLoad;			///< kg/s
		std::vector<double> m_heatingSetPoint;		///< C
		std::vector<double> m_coolingSetPoint;		///< C
		std::vector<double> m_rhSetPoint;			///< 0..1
		std::vector<double> m_baseAirChange;		///< 1/s
		std::vector<double> m_increasedAirChange;	///< 1/s, opens while T_a > min and T_a - T_out > dT
		std::vector<double> m_increasedMinTemperature; ///< C
		std::vector<double> m_increasedTemperatureDifference; ///< K
		std::vector<double> m_mechanicalFlow;		///< m3/s (heat recovery type)
		std::vector<double> m_mechanicalSetPoint;	///< C, room air set point of flow-controlled supply air
	};

	enum MechanicalKind {
		MK_None = 0,
		MK_HeatRecovery = 1,
		MK_FlowControlled = 2
	};

	struct Parameters {
		double					m_volume = 0;				///< m3
		double					m_airDensity = 1.2;			///< kg/m3, of the room air and the ventilation
		double					m_airHeatCapacity = 0;		///< J/K, air plus additional mass
		double					m_convectiveFractionInternal = 0.5;
		double					m_convectiveFractionSolar = 0.1;
		double					m_heatingMaxPower = 0;		///< W; 0 = no heating
		double					m_coolingMaxPower = 0;		///< W; 0 = no cooling
		bool					m_dehumidification = false;
		int						m_mechanicalKind = MK_None;
		double					m_heatRecoveryEfficiency = 0;
		double					m_heatRecoveryBypassTemperature = 100; ///< C
		double					m_mechanicalSupplyTemperature = 20;	///< C (flow controlled)
		double					m_mechanicalMaxFlow = 0;	///< m3/s (flow controlled)
		bool					m_mechanicalMoisture = true; ///< mechanical air exchanges vapour
		bool					m_moistureBalance = false;
		double					m_moistureBufferFactor = 0;	///< f_buf
		std::vector<Component>	m_components;
		std::vector<double>		m_outdoorTemperature;		///< C, 8760
		std::vector<double>		m_outdoorVapourDensity;		///< kg/m3, 8760 (moisture balance)
		HourlyInputs			m_inputs;
		double					m_initialTemperature = 20;	///< C
		double					m_initialVapourDensity = 0.0086;	///< kg/m3
	};

	/*! Flows of one evaluation. Index with the FlowIndex values. */
	enum FlowIndex {
		F_NaturalVentilation,
		F_Heating,
		F_Cooling,
		F_MechanicalVentilation,
		F_Equipment,
		F_Occupancy,
		F_ConstructionConvection,	///< inside surfaces and far sides of inside constructions to the air
		F_External,
		F_WindowConduction,
		F_WindowSolar,
		F_AirStorage,				///< C_a dT_a/dt
		F_SupplyAirCooling,
		F_ExternalVapour,			///< kg/s
		F_SurfaceVapour,			///< kg/s
		F_OccupancyMoisture,		///< kg/s
		F_MoistureLoadEnthalpy,		///< W
		F_CoolingDehumidification,	///< kg/s
		F_DehumidificationEnthalpy,	///< W
		F_DehumidificationEnergy,	///< W
		F_MechanicalVentilationMoisture, ///< kg/s
		F_NaturalVentilationMoisture,	///< kg/s
		F_AirChangeRate,			///< 1/h (not a flow, hourly mean)
		NUM_F
	};

	/*! Per-construction results of one evaluation (W/m2 of opaque area, window per m2 of window area). */
	struct ComponentResults {
		double m_insideSurfaceTemperature = 0;
		double m_outsideSurfaceTemperature = 0;
		double m_meanTemperature = 0;
		double m_insideFlux = 0;			///< room -> construction, total
		double m_insideConvectiveFlux = 0;	///< room air -> surface
		double m_insideLongWaveFlux = 0;	///< star node -> surface
		double m_insideRadiantLoad = 0;		///< absorbed short-wave and radiant internal loads
		double m_outsideConvectiveFlux = 0;	///< into the construction from outside (combined coefficient)
		double m_outsideRadiativeFlux = 0;	///< absorbed solar + long-wave correction
		double m_windowConduction = 0;		///< W/m2 window, into the room
		double m_windowSolar = 0;			///< W/m2 window, into the room
		double m_windowSurfaceTemperature = 0;
	};

	/*! Checks the parameters and builds the state layout. Throws ZUL::Exception naming the offending item. */
	void setup(const Parameters & p);
	/*! As setup(const Parameters &), taking over p's series instead of copying them. */
	void setup(Parameters && p);

	unsigned int n() const { return m_n; }
	/*! Initial states. */
	void initialStates(std::vector<double> & y0) const;

	/*! Evaluates all flows at time t [s] with the hourly constant inputs of hour 'hour' (0..8759), writes the
		derivatives when ydot is not null. Returns false when a derivative is not finite. */
	bool evaluate(double t, unsigned int hour, const double * y, double * ydot);

	/*! True when an hourly input changes its value at the start of hour h (from hour h - 1, cyclic). */
	bool inputsJumpAt(unsigned int hour) const { return m_inputsJump[hour % m_inputsJump.size()]; }
	/*! The first full hour after t [s] at which an hourly input changes its value; infinite when none does. */
	double nextInputJump(double t) const;

	/*! Hour of the year whose constant inputs apply at t (cyclic). */
	static unsigned int hourOfYear(double t);

	/*! Band half-widths of the Jacobian (couplings to the far side of inside constructions excluded). */
	unsigned int upperBandwidth() const { return m_bandwidth; }
	unsigned int lowerBandwidth() const { return m_bandwidth; }

	/*! Sparsity pattern of the Jacobian of the derivatives: element k at (rows[k], columns[k]), and for each
		state a group of columns that change disjoint rows (for grouped difference quotients; -1: no element).
		The couplings between the air node and the far sides of inside constructions are left out (they would
		widen the band to the whole matrix; Newton converges without them). */
	void jacobianPattern(std::vector<unsigned int> & rows, std::vector<unsigned int> & columns,
						 std::vector<int> & columnGroup) const;

	/*! Text per state ("air temperature", "vapour density", "<component> cell <i>"). */
	std::vector<std::string> stateDescription() const;

	/*! The hourly inputs of hour h that the Jacobian depends on (air changes and flows, the humidity set point);
		the others only add to the derivatives. */
	std::array<double, 4> jacobianInputs(unsigned int hour) const {
		const HourlyInputs & in = m_p.m_inputs;
		return {{ in.m_baseAirChange[hour], in.m_increasedAirChange[hour], in.m_mechanicalFlow[hour], in.m_rhSetPoint[hour] }};
	}

	/*! Convective coefficients of the inside surfaces (opaque ones, then windows) in the last evaluation. */
	const std::vector<double> & convectiveCoefficients() const { return m_convectiveCoefficient; }

	/*! Index of cell i (outside first) of component c in y. */
	unsigned int cellIndex(unsigned int c, unsigned int i) const { return m_cellIndex[c][i]; }

	const Parameters & parameters() const { return m_p; }

	// results of the last evaluate()
	double								m_flows[NUM_F];
	std::vector<ComponentResults>		m_componentResults;
	double								m_airTemperature = 0;
	double								m_meanRadiantTemperature = 0;
	double								m_operativeTemperature = 0;
	double								m_relativeHumidity = 0; ///< 0..1
	double								m_outdoorTemperature = 0;
	/*! Which limits of the ideal heating, cooling and dehumidification bound in the last evaluation
		*/
	IdealController::State				m_heatingState = IdealController::Off;
	IdealController::State				m_coolingState = IdealController::Off;
	IdealController::State				m_dehumidificationState = IdealController::Off;
	/*! The pieces of all piecewise linear controls and switches in the last evaluation, as one code: apart from
		the natural convection (convectiveCoefficients()) the Jacobian is constant as long as it does not change. */
	unsigned int						m_regime = 0;

	/*! Inputs of an FMU importer: heat flow to the room air [W] and vapour source [kg/s]. */
	double								m_externalHeatFlow = 0;
	double								m_externalVapourSource = 0;

	/*! Time of a climate value within its hour [s]. */
	static constexpr double CLIMATE_VALUE_OFFSET = 1800;

	/*! Linear interpolation of an hourly series (8760 values at h*3600 s), cyclic. */
	static double interpolateHourly(const std::vector<double> & series, double t);

	/*! Where t lies between the values of an hourly series, and the weights of the four values around it:
		a cubic Hermite curve through the values with the slopes of their neighbours (Catmull-Rom), smooth
		in value and slope, so that no integrator step meets a corner between the hourly values.
		One position serves all series of an evaluation. */
	struct HourlyPosition {
		explicit HourlyPosition(double t);
		/*! The interpolated value of series (a single value: that value). */
		double operator()(const std::vector<double> & series) const {
			if (series.size() == 1)
				return series[0];
			const double * v = series.data();
			return m_w[0]*v[m_k[0]] + m_w[1]*v[m_k[1]] + m_w[2]*v[m_k[2]] + m_w[3]*v[m_k[3]];
		}
		std::size_t	m_k[4];		///< values before, at and after t (k - 1, k, k + 1, k + 2)
		double		m_w[4];
	};

private:
	/*! The checks of setup(): throws ZUL::Exception naming the offending item. */
	static void checkParameters(const Parameters & p);
	/*! The state layout and the conductances of the network of m_p. */
	void buildLayout();
	/*! Sets up m_solar for the window transmittances of the given hour. */
	void updateSolarDistribution(unsigned int hour);

	Parameters							m_p;
	unsigned int						m_n = 0;
	unsigned int						m_bandwidth = 0;
	std::vector<std::vector<unsigned int> > m_cellIndex;
	/*! Per component: 1/R of the cell interfaces (outside surface to cell 0 with rse, ..., last cell to the
		inside surface) [W/m2K] and 1/C of the cells [m2K/J]: the cell balances multiply instead of divide. */
	std::vector<std::vector<double> >	m_cellConductances;
	std::vector<std::vector<double> >	m_inverseCapacities;
	/*! Per component: the share of each cell in the mean temperature (its width over the construction's). */
	std::vector<std::vector<double> >	m_meanWeights;
	/*! The inside surfaces: the opaque surfaces of the components (their order), then their windows. */
	struct InsideSurface {
		unsigned int		m_component = 0;
		bool				m_window = false;
		double				m_area = 0;
		double				m_emissivity = 0;
		InsideConvection	m_convection;
		/*! 1/(G + h_c(0) + h_r): the surface's temperature difference to the air in the first guess of the
			natural convection is its balance with the back node and the loads times this. */
		double				m_guessFactor = 0;
	};
	std::vector<InsideSurface>			m_surfaces;
	/*! Index in m_surfaces of the opaque surface and of the window of each component (-1: none). */
	std::vector<int>					m_windowSurface;
	RadiantStarNode						m_star;
	SolarDistribution					m_solar;
	/*! Hour whose window transmittances m_solar was set up for, and the transmittances of the surfaces then. */
	unsigned int						m_solarHour = (unsigned int)-1;
	std::vector<double>					m_solarTransmittance;
	/*! Share of the radiant internal gains of each surface (area times emissivity). */
	std::vector<double>					m_internalShare;
	std::vector<bool>					m_inputsJump;
	/*! Hours from hour h to the next hour with a jump (h itself included), HOURS when no input ever jumps. */
	std::vector<unsigned int>			m_hoursToJump;
	double								m_totalSurfaceArea = 0; ///< opaque + windows, for the mean radiant temperature
	// work arrays
	std::vector<double>					m_backTemperature;	///< per inside surface
	std::vector<double>					m_radiantLoad;		///< per inside surface, W/m2
	std::vector<double>					m_surfaceTemperature;
	std::vector<double>					m_convectiveCoefficient;
	std::vector<double>					m_windowLost;		///< per component: solar lost through its window, W
	std::vector<double>					m_equivalentTemperature;
	std::vector<double>					m_externalResistance;
};

} // namespace RZ

#endif // RZ_RoomBalanceModelH
