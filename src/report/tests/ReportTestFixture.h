/*	A small database and a room built in code, for the tests of the report frames.  */
#ifndef ReportTestFixtureH
#define ReportTestFixtureH

#include <QImage>

#include "Ornex_ReportFrameBase.h"
#include "RZ_Database.h"
#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportSettings.h"

namespace ReportTest {

/*! Database items of the fixture. */
enum Ids {
	Concrete = 1,			///< lambda 2.0, rho 2400, c 850.4; producer (English only) "Betonwerk Nord"
	MineralWool = 2,		///< lambda 0.04, rho 30, c 1030
	Plaster = 3,			///< lambda 0.7, rho 1400, c 1000
	OuterWall = 5,			///< 17.5 cm concrete, 12 cm mineral wool
	InnerWall = 12,			///< 17.5 cm concrete, 2 cm plaster
	NoLayers = 13,			///< a construction type without layers (no U-value)
	LostMaterial = 14,		///< one layer of a material the database does not hold
	ShortThicknesses = 15,	///< two materials, one thickness
	DoubleGlazing = 3,		///< window: U 1.3, g 0.6, glass fraction 0.7
	TripleGlazing = 7,		///< window: U 0.8, g 0.5, glass fraction 0.8
	Blind = 5,				///< shading: z 0.25
	Awning = 10001			///< shading (user item): z 0.4
};

/*! The component database, a model whose room the tests fill, the settings and a report given both.
	layout() lays a frame out for an A4 page at 96 dpi (the report's layout values for that device first).
*/
class Fixture {
public:
	Fixture();

	RZ::Room& room() { return m_model.m_room; }
	/*! Appends a component (Rsi 0.13, Rse 0.04, absorption 0.6, south, wall) with an empty structural
		shading record, its items resolved in the database; returns it. */
	RZ::RoomConstruction& addComponent(int kind, unsigned int constructionId, double opaqueArea,
									   unsigned int windowId = 0, double windowArea = 0, unsigned int shadingId = 0);
	/*! Lays the frame out at the page width. */
	void layout(Ornex::ReportFrameBase& frame);

	RZ::Database				m_database;
	RZ::WendoraModelInterface	m_model;
	ReportSettings				m_settings;
	Report						m_report;
	QImage						m_device;
	/*! Width of the text area of an A4 page with 20 mm margins, in device units. */
	double						m_width;
};

} // namespace ReportTest

#endif // ReportTestFixtureH
