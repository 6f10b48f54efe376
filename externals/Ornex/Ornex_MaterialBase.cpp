/*
 * Supplies neutral answers, so that a derived material overrides just what it knows; name() is the
 * one it must provide. Two answers are not fixed: the id comes from the constructor and the colour
 * follows the category.
 */
#include "Ornex_MaterialBase.h"

namespace Ornex {

MaterialBase::MaterialBase(int id) :
	m_id(id)
{
}


MaterialBase::~MaterialBase() = default;

MaterialCategory MaterialBase::category() const { return MaterialCategory(MaterialCategory::MC_None); }
// Calls the virtual category(), so a class that overrides the category alone also gets the
// matching colour.
QColor MaterialBase::color() const { return category().color(); }
QString MaterialBase::infoText() const { return QString(); }
QString MaterialBase::materialText4() const { return QString(); }
QString MaterialBase::materialText3() const { return QString(); }
QString MaterialBase::dataSource() const { return QString(); }
QString MaterialBase::investigator() const { return QString(); }
QString MaterialBase::sampleID() const { return QString(); }
QString MaterialBase::samplingMethod() const { return QString(); }
QString MaterialBase::country() const { return QString(); }
QString MaterialBase::copyright() const { return QString(); }
QString MaterialBase::uDirectionDescription() const { return QString(); }
QString MaterialBase::vDirectionDescription() const { return QString(); }
QString MaterialBase::wDirectionDescription() const { return QString(); }
QString MaterialBase::signatureSource() const { return QString(); }
QString MaterialBase::dataSheetSource() const { return QString(); }
// A 0 here and in the values below can mean "not given"; callers cannot tell it from a real zero.
double MaterialBase::rho() const { return 0; }
double MaterialBase::cet() const { return 0; }
double MaterialBase::mu() const { return 0; }
double MaterialBase::lambda() const { return 0; }
double MaterialBase::w80() const { return 0; }
double MaterialBase::w100() const { return 0; }
double MaterialBase::sdValue() const { return 0; }
double MaterialBase::Kair() const { return 0; }
// The parameter is ignored, here and in realProperty(). Neither is linked to the named functions:
// overriding rho() does not change realProperty(P_Density).
int MaterialBase::integerProperty(parameter_t) const { return 0; }
// A default QDate is null, so callers can test it with isValid().
QDate MaterialBase::measuringDate() const { return QDate(); }
QDate MaterialBase::samplingDate() const { return QDate(); }
QDate MaterialBase::productionDate() const { return QDate(); }
double MaterialBase::realProperty(parameter_t) const { return 0; }
bool MaterialBase::isWood() const { return false; }
bool MaterialBase::isWoodBased() const { return false; }
bool MaterialBase::isAir() const { return false; }
bool MaterialBase::isFoil() const { return false; }
int MaterialBase::id() const { return m_id; }
bool MaterialBase::isUserDefined() const { return false; }
int MaterialBase::transportKind() const { return 0; }

} // namespace Ornex
