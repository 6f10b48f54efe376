/*	A material as the material list sees it, whatever database it comes from.  */
#ifndef Ornex_MaterialBaseH
#define Ornex_MaterialBaseH

#include <QColor>
#include <QDate>
#include <QString>

#include "Ornex_MaterialCategory.h"

namespace Ornex {

/*! Abstract view of one material for MaterialDatabaseSelectionWidget. A program derives from it
	and answers from its own material record; every answer not overridden is the base's: empty
	texts, 0 values, the category's colour, invalid dates, false flags, the id as given.
	The order of the virtual functions is kept as it is; programs built against it rely on it.
*/
class MaterialBase {
public:
	/*! The material properties a list can show (the columns of MaterialDatabaseSelectionWidget). */
	enum parameter_t {
		P_Name = 0,
		P_Category = 1,
		P_Density = 2,
		P_HeatCapacity = 3,
		P_Mu = 4,
		P_Conductivity = 5,
		P_W80 = 6,
		P_DataSource = 7,
		P_Id = 8,
		P_UserDefined = 9,
		NUM_P
	};

	explicit MaterialBase(int id);
	virtual ~MaterialBase();

	virtual QString name() const = 0;
	virtual MaterialCategory category() const;
	virtual QColor color() const;
	/*! Multi-line description shown in the list's details pane. */
	virtual QString infoText() const;
	virtual QString materialText4() const;
	virtual QString materialText3() const;
	virtual QString dataSource() const;
	virtual QString investigator() const;
	virtual QString sampleID() const;
	virtual QString samplingMethod() const;
	virtual QString country() const;
	virtual QString copyright() const;
	virtual QString uDirectionDescription() const;
	virtual QString vDirectionDescription() const;
	virtual QString wDirectionDescription() const;
	virtual QString signatureSource() const;
	virtual QString dataSheetSource() const;
	/*! Bulk density in kg/m3. */
	virtual double rho() const;
	/*! Specific heat capacity in J/kgK. */
	virtual double cet() const;
	/*! Water vapour diffusion resistance factor (-). */
	virtual double mu() const;
	/*! Thermal conductivity in W/mK. */
	virtual double lambda() const;
	/*! Moisture content in kg/m3 at 80 % relative humidity. */
	virtual double w80() const;
	/*! Moisture content in kg/m3 at 100 % relative humidity. */
	virtual double w100() const;
	/*! Diffusion-equivalent air layer thickness in m. */
	virtual double sdValue() const;
	/*! Air permeability. */
	virtual double Kair() const;
	virtual int integerProperty(parameter_t p) const;
	virtual QDate measuringDate() const;
	virtual QDate samplingDate() const;
	virtual QDate productionDate() const;
	virtual double realProperty(parameter_t p) const;
	virtual bool isWood() const;
	virtual bool isWoodBased() const;
	virtual bool isAir() const;
	virtual bool isFoil() const;
	virtual int id() const;
	/*! True for a material of the user's own database. */
	virtual bool isUserDefined() const;
	/*! Moisture transport the material takes part in (0 unknown, 1 none, 3 vapour and liquid). */
	virtual int transportKind() const;

protected:
	MaterialBase(const MaterialBase&) = default;
	MaterialBase& operator=(const MaterialBase&) = default;

private:
	int	m_id;
};

} // namespace Ornex

#endif // Ornex_MaterialBaseH
