/*	Movable shading type of the component database.  */
#ifndef RZ_ShadingTypeH
#define RZ_ShadingTypeH

#include <QString>

#include "RZ_AbstractDatabaseItem.h"

namespace RZ {

/*! Movable shading device (blind, shutter, awning) with its shading value z. */
class ShadingType : public AbstractDatabaseItem {
public:
	/*! Unnamed shading type with factor 1 (no shading). */
	ShadingType();
	/*! Shading type with an encoded name (e.g. "en:<new shading type>") and factor. */
	ShadingType(const QString& name, double factor);

	/*! True when 0 <= factor <= 1. */
	bool isValid() const;

	void writeXML(QXmlStreamWriter& writer) const;
	void readXML(QXmlStreamReader& reader);
	bool operator==(const ShadingType& other) const;

	/*! Share of radiation still passing: 0 fully shaded, 1 no shading (shading value z). */
	double	m_shadingFactor;
};

} // namespace RZ

#endif // RZ_ShadingTypeH
