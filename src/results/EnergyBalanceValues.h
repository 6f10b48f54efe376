// Values of the energy bar plots from the cumulative energies of the result record: the annual gains and losses,
// the monthly balance and the annual energy requirement (Qt Core only).
#ifndef EnergyBalanceValuesH
#define EnergyBalanceValuesH

#include <cstddef>

#include <QVector>

namespace RZ {
class OutputManager;
class WendoraModel;
}

/*! What one bar of an energy plot sums. */
struct EnergySource {
	enum Kind {
		RoomSideSurfaces,	///< heat into the room through every room-side surface (constructionHeatToRoom())
		OuterSurfaces,		///< heat into the outside constructions through their outer surfaces
		RoomEnergy			///< the cumulative room energy of m_roomFlowKind
	};
	Kind	m_kind;
	int		m_roomFlowKind;	///< RZ::OutputManager::RoomFlowKind for RoomEnergy
};

/*! The plotted gains and losses of the annual balance. */
struct AnnualEnergyBalance {
	QVector<double>	m_gains;			///< per bar; 0 where the bar is a loss
	QVector<double>	m_losses;			///< per bar, as positive magnitude; 0 where the bar is a gain
	double			m_gainTotal = 0;
	double			m_lossTotal = 0;
};

/*! J to kWh, or to kWh/m2 when perFloorArea is set and the floor area is positive. */
double energyFactor(const RZ::WendoraModel & model, bool perFloorArea);

/*! Energy of a source between the time indices from and to (J). Room energies that do not reach both indices give
	0; of the constructions only those that the model and the record both hold and whose integrals reach both
	indices count. */
double sourceEnergy(const RZ::WendoraModel & model, const RZ::OutputManager & outputs, const EnergySource & source,
					size_t from, size_t to);

/*! Energy of each source over the first year, times energyFactor(), split into gains (not negative) and losses. */
AnnualEnergyBalance annualEnergyBalance(const RZ::WendoraModel & model, const RZ::OutputManager & outputs,
										const QVector<EnergySource> & sources, bool perFloorArea);

/*! Energy of each source per month of the first year (twelve sets of one value per source), times energyFactor();
	months that end beyond the last time point stay 0. */
QVector<QVector<double> > monthlyEnergyBalance(const RZ::WendoraModel & model, const RZ::OutputManager & outputs,
											   const QVector<EnergySource> & sources, bool perFloorArea);

/*! Heating, cooling and supply-air cooling energy of the first year as positive magnitudes, times energyFactor(). */
QVector<double> annualEnergyRequirement(const RZ::WendoraModel & model, const RZ::OutputManager & outputs,
										bool perFloorArea);

#endif // EnergyBalanceValuesH
