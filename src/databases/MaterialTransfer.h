/*	An engine material as the material list widget sees it.  */
#ifndef MaterialTransferH
#define MaterialTransferH

#include <set>

#include <QCoreApplication>

#include "Ornex_MaterialBase.h"

#include "RZ_Material.h"

/*! Answers the material list's questions from a copy of an engine material, taken at
	construction: later edits of the database material don't reach it, an edited material is
	handed to the list as a new object. The list widget owns the object once it has it.
*/
class MaterialTransfer : public Ornex::MaterialBase {
	Q_DECLARE_TR_FUNCTIONS(MaterialTransfer)
public:
	MaterialTransfer(int id, const RZ::Material& material);
	~MaterialTransfer() override;

	QString name() const override;
	/*! Engine category k (1..13) is list category k - 1; 0 (none) is MC_None. */
	Ornex::MaterialCategory category() const override;
	/*! Data source, comment and the moisture properties (mu and the sorption isotherm). */
	QString infoText() const override;
	QString materialText4() const override;
	QString materialText3() const override;
	QString dataSource() const override;
	double rho() const override;
	double cet() const override;
	double mu() const override;
	double lambda() const override;
	/*! Moisture content of the sorption isotherm at 80 % relative humidity; 0 without one. */
	double w80() const override;
	/*! Moisture content of the sorption isotherm at 100 % relative humidity; 0 without one. */
	double w100() const override;
	int integerProperty(parameter_t p) const override;
	double realProperty(parameter_t p) const override;
	int id() const override;
	/*! True for ids from 10000 on (the user database). */
	bool isUserDefined() const override;
	/*! 3 (vapour and liquid transport) with a sorption isotherm and mu > 0, otherwise 1 (none). */
	int transportKind() const override;

	/*! The columns of both material lists of the program (material page and selector). */
	static std::set<Ornex::MaterialBase::parameter_t> listParameters();

private:
	bool hasMoistureTransport() const;
	/*! The isotherm's value at a relative humidity (0..1), 0 without isotherm. */
	double sorptionValue(double relativeHumidity) const;

	RZ::Material	m_material;
};

#endif // MaterialTransferH
