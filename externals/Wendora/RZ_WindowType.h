/*	Window type of the component database: U-value, g-value, glass share, angle-dependent g.  */
#ifndef RZ_WindowTypeH
#define RZ_WindowTypeH

#include <vector>

#include <QString>

#include "ZUL_LinearSpline.h"

#include "RZ_AbstractDatabaseItem.h"

namespace RZ {

/*! Window type (glazing + frame). */
class WindowType : public AbstractDatabaseItem {
public:
	enum GlazingKind { GK_Single, GK_Double, GK_Triple, GK_DoubleLowE, GK_TripleLowE, GK_Unspecified };

	/*! Unnamed window: U 1.3, g 0.6, glass fraction 0.7, unspecified glazing, empty g table. */
	WindowType();

	/*! Display texts (GK_Unspecified = "no filter"). */
	static QString glazingKindString(GlazingKind k);

	/*! True when U > 0, 0 <= g <= 1, 0 < glass fraction <= 1 and the g table (when set) runs
		from 0 to 90 deg with values in 0..1.
	*/
	bool isValid() const;

	/*! The angle table points (x in deg, y relative to g); for an empty table the default
		points of a double glazing.
	*/
	void generateShgcSplineData(std::vector<double>& x, std::vector<double>& y) const;

	/*! g-value at incidence angle theta (deg): m_gValue * relative factor of the table. */
	double gValue(double incidenceAngleDeg) const;
	/*! Hemispherical (diffuse) g-value: 2 * integral of g(theta) sin(theta) cos(theta) dtheta. */
	double gValueDiffuse() const;

	void writeXML(QXmlStreamWriter& writer) const;
	void readXML(QXmlStreamReader& reader);
	bool operator==(const WindowType& other) const;

	/*! U-value of the complete window in W/(m2 K). */
	double				m_uValue;
	/*! Solar heat gain coefficient of the glass, 0..1. */
	double				m_gValue;
	/*! Glass share, 1 = no frame. */
	double				m_glassFraction;
	/*! GlazingKind. */
	int					m_glazingKind;
	QString				m_userKey;
	QString				m_producer;
	QString				m_dataSource;
	QString				m_productId;
	/*! Angle table: x incidence angle in deg (0..90), y relative to g (0..1). */
	ZUL::LinearSpline	m_shgc;
};

} // namespace RZ

#endif // RZ_WindowTypeH
