/*	Building material of the component database.  */
#ifndef RZ_MaterialH
#define RZ_MaterialH

#include <map>

#include <QMap>
#include <QString>

#include "ZUL_LinearSpline.h"

#include "RZ_AbstractDatabaseItem.h"

namespace RZ {

/*! Material with thermal and hygric properties (SI units as stored). */
class Material : public AbstractDatabaseItem {
public:
	enum TextType {
		TT_Comment = 1,
		TT_Source = 2,		///< data source
		TT_Producer = 3,
		TT_ProductID = 4
	};

	/*! Empty material: category 0, all properties 0, mu 1. */
	Material();

	/*! Text of a type; empty langId = current language (falls back to English, then any). */
	QString text(TextType t, const QString& langId = QString()) const;
	/*! Sets a text of a type for a language. */
	void setText(TextType t, const QString& langId, const QString& text);

	/*! Heat capacity per volume in J/(m3 K) = rho * cet. */
	double volumetricHeatCapacity() const { return m_rho * m_cet; }

	/*! True when lambda > 0 and rho, cet >= 0. */
	bool isValid() const;

	void writeXML(QXmlStreamWriter& writer) const;
	/*! Reads a "Material" element; throws ZUL::Exception naming element and line. */
	void readXML(QXmlStreamReader& reader);
	bool operator==(const Material& other) const;

	/*! Category 1..13, 0 = none. */
	unsigned int		m_category;
	/*! Thermal conductivity in W/(m K). */
	double				m_lambda;
	/*! Bulk density in kg/m3. */
	double				m_rho;
	/*! Specific heat capacity in J/(kg K). */
	double				m_cet;
	/*! Vapour diffusion resistance factor. */
	double				m_mu;
	/*! Sorption isotherm: x relative humidity 0..1, y moisture content kg/m3; may be empty. */
	ZUL::LinearSpline	m_sorptionIsotherm;
	/*! PCM latent heat in J/kg. */
	double				m_pcmLatentHeat;
	/*! PCM melting point in degC. */
	double				m_pcmMeltingPoint;
	/*! Per TextType: language id -> text. */
	std::map<int, QMap<QString,QString> >	m_texts;
};

} // namespace RZ

#endif // RZ_MaterialH
