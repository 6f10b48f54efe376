/*	The kinds under which the frames of the assessment report are registered and switched on and off.  */
#ifndef ReportFrameKindH
#define ReportFrameKindH

/*! The frame kinds of the assessment report. The report settings keep the enabled kinds, the option pages of the
	preview have a check box per kind; the program description is always in the report. Kinds 0 and 1 are not
	used. The numbers are stored in the user's settings: never renumber them.
*/
enum ReportFrameKind {
	RFK_ProjectInformation	= 2,	///< title block
	RFK_RoomData			= 3,
	RFK_Climate				= 4,
	RFK_Components			= 5,	///< the component tables, windows and shading systems
	RFK_ComponentDetails	= 6,
	RFK_Constructions		= 7,	///< one frame per construction type in use
	RFK_Ventilation			= 8,	///< the ventilation table and its three charts
	RFK_InnerLoads			= 9,
	RFK_Results				= 10,	///< over-temperature results
	RFK_AnnualLoads			= 11,	///< annual heating and cooling loads
	RFK_ComponentHeatFlows	= 12,
	RFK_RoomHeatFlows		= 13,	///< other room heat loads
	RFK_TemperaturePlot		= 14,
	RFK_Shading				= 15,
	RFK_StructuralShading	= 16,	///< one frame per structural shading with values
	RFK_PassiveCooling		= 17,
	RFK_ProgramDescription	= 18,	///< always in the report, last
	RFK_ProjectRemarks		= 19,

	RFK_First				= RFK_ProjectInformation,
	RFK_Last				= RFK_ProjectRemarks
};

#endif // ReportFrameKindH
