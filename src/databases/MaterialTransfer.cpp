/*
 * Translates an engine material into the answers the material list asks for. Many methods hand out
 * a member of the stored copy; others adapt it: category shifts the number, infoText builds a
 * description, and sorptionValue reads the isotherm for w80 and w100. Moisture transport counts
 * only with both an isotherm and a positive mu, a condition that infoText and transportKind both
 * follow.
 */
#include "MaterialTransfer.h"

namespace {

// Built during static initialisation, so listParameters must not be called from the initialiser of
// a static object in another source file.
const std::set<Ornex::MaterialBase::parameter_t> LIST_PARAMETERS = {
	Ornex::MaterialBase::P_Name, Ornex::MaterialBase::P_Category, Ornex::MaterialBase::P_Density,
	Ornex::MaterialBase::P_HeatCapacity, Ornex::MaterialBase::P_Conductivity, Ornex::MaterialBase::P_DataSource,
	Ornex::MaterialBase::P_Id, Ornex::MaterialBase::P_UserDefined
};

/*! First id of the user database. */
const int FIRST_USER_ID = 10000;

} // namespace


MaterialTransfer::MaterialTransfer(int id, const RZ::Material& material) :
	Ornex::MaterialBase(id),
	m_material(material)
{
}


MaterialTransfer::~MaterialTransfer() = default;


std::set<Ornex::MaterialBase::parameter_t> MaterialTransfer::listParameters() {
	return LIST_PARAMETERS;
}


QString MaterialTransfer::name() const {
	return m_material.name();
}


Ornex::MaterialCategory MaterialTransfer::category() const {
	// The cast to int comes before the subtraction, so 5 gives 4 and 0 gives -1 instead of
	// wrapping round as an unsigned value would.
	return Ornex::MaterialCategory(static_cast<Ornex::MaterialCategory::category_t>(static_cast<int>(m_material.m_category) - 1));
}


bool MaterialTransfer::hasMoistureTransport() const {
	return m_material.m_sorptionIsotherm.size() > 0 && m_material.m_mu > 0;
}


QString MaterialTransfer::infoText() const {
	QString text;
	const QString source = dataSource();
	if (!source.isEmpty())
		text += tr("Data source: %1\n").arg(source);
	text += m_material.text(RZ::Material::TT_Comment);

	const ZUL::LinearSpline isotherm = m_material.m_sorptionIsotherm;
	// The opposite of hasMoistureTransport: an isotherm without a positive mu also gets the short
	// text.
	if (isotherm.size() == 0 || mu() <= 0) {
		text += QLatin1Char('\n') + tr("No moisture transport.");
		return text;
	}
	text += QLatin1Char('\n') + tr("Moisture transport.\n");
	text += tr("µ= %1\n").arg(mu());
	text += tr("Sorption isotherm.\n");
	QString humidities = QStringLiteral("phi [%]:\t\t");
	QString contents = QStringLiteral("w [kg/m3]:\t");
	for (unsigned int i = 0; i < isotherm.size(); ++i) {
		// Humidity is stored as a fraction: 0.8 is printed as 80, padded to four characters. The
		// tabs keep each moisture content under its humidity.
		humidities += QStringLiteral("%L1").arg(isotherm.m_x[i] * 100, 4, 'f', 0) + QLatin1Char('\t');
		contents += QStringLiteral("%L1").arg(isotherm.m_y[i], 4, 'f', 0) + QLatin1Char('\t');
	}
	text += humidities + QLatin1Char('\n') + contents + QLatin1Char('\n');
	return text;
}


QString MaterialTransfer::materialText4() const {
	return m_material.text(RZ::Material::TT_ProductID);
}


QString MaterialTransfer::materialText3() const {
	return m_material.text(RZ::Material::TT_Producer);
}


QString MaterialTransfer::dataSource() const {
	return m_material.text(RZ::Material::TT_Source);
}


double MaterialTransfer::rho() const {
	return m_material.m_rho;
}


double MaterialTransfer::cet() const {
	return m_material.m_cet;
}


double MaterialTransfer::mu() const {
	return m_material.m_mu;
}


double MaterialTransfer::lambda() const {
	return m_material.m_lambda;
}


double MaterialTransfer::sorptionValue(double relativeHumidity) const {
	const ZUL::LinearSpline isotherm = m_material.m_sorptionIsotherm;
	// An empty isotherm isn't asked for a value.
	return isotherm.size() == 0 ? 0 : isotherm.value(relativeHumidity);
}


double MaterialTransfer::w80() const {
	return sorptionValue(0.8);
}


double MaterialTransfer::w100() const {
	return sorptionValue(1.0);
}


int MaterialTransfer::integerProperty(parameter_t) const {
	return 0;
}


double MaterialTransfer::realProperty(parameter_t) const {
	return 0.0;
}


int MaterialTransfer::id() const {
	return Ornex::MaterialBase::id();
}


bool MaterialTransfer::isUserDefined() const {
	// 9999 is not user-defined, 10000 is.
	return id() >= FIRST_USER_ID;
}


int MaterialTransfer::transportKind() const {
	return hasMoistureTransport() ? 3 : 1;
}
