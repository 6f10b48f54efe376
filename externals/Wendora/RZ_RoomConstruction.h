/*	One component of the room: wall, roof or floor with optional window and movable shading.  */
#ifndef RZ_RoomConstructionH
#define RZ_RoomConstructionH

#include <QString>

#include "ZUL_Path.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RZ {

class ConstructionType;
class WindowType;
class ShadingType;
class Database;

/*! A component of the room (row of the component table). */
class RoomConstruction {
public:
	enum RoomConstructionType {
		RCT_Outside = 0,			///< "Outside construction"
		RCT_Inside = 1,				///< "Inside construction" (other side sees the room air)
		RCT_FixedTemperature = 2	///< "Construction to fixed-temperature zone"
	};

	/*! Outside wall facing south, no construction, window or shading; Rsi 0.13, Rse 0.04,
		absorption 0.6, opposite side 20 degC.
	*/
	RoomConstruction();

	/*! True when the component can be simulated with the given database: construction type set,
		found and valid, opaque area >= 0, positive surface resistances (Rse not for inside
		components); for outside components with a window: window type found and valid, window
		area > 0, shading type found and valid when set. Windows and shading of inside and
		fixed-temperature components are ignored (the component table hides them).
		Fills message (a tooltip text) when false.
	*/
	bool isValid(const RZ::Database& db, QString& message) const;

	/*! Total component area in m2 (opaque + window). */
	double grossArea() const { return m_opaqueArea + m_windowArea; }

	/*! Sets the three item pointers from the database (null when the id is 0 or unknown). */
	void resolveItems(const RZ::Database& db);

	void writeXML(QXmlStreamWriter& writer) const;
	void readXML(QXmlStreamReader& reader);
	/*! Compares the stored (input) members, not the item pointers. */
	bool operator==(const RoomConstruction& other) const;

	/*! Construction type id, 0 = none. First member. */
	unsigned int	m_constructionTypeId;
	/*! RoomConstructionType. */
	int				m_kind;
	/*! Orientation in deg, 0 north, 90 east. */
	double			m_orientation;
	/*! Inclination in deg, 0 flat roof, 90 wall. */
	double			m_inclination;
	/*! Window type id, 0 = no window. */
	unsigned int	m_windowTypeId;
	/*! Window area in m2. */
	double			m_windowArea;
	/*! Shading type id, 0 = no movable shading. */
	unsigned int	m_shadingTypeId;
	/*! Short-wave absorption coefficient of the outside surface (0..1). */
	double			m_absorptionCoefficient;
	/*! Outside surface resistance in m2K/W. */
	double			m_rse;
	/*! Room-side surface resistance in m2K/W. */
	double			m_rsi;
	/*! Opposite-side temperature file (empty = none), relative to the project file's directory. */
	ZUL::Path		m_oppositeTemperatureFile;
	/*! Opposite-side temperature in K. */
	double			m_oppositeTemperature;
	/*! Opaque (wall) area in m2 = total - window. */
	double			m_opaqueArea;
	/*! Component ID, kept equal to the position in Room::m_constructions. */
	unsigned int	m_id;

	/*! Database items, null when absent; resolved by the engine (resolveItems). */
	const ConstructionType*	m_constructionTypeItem;
	const WindowType*		m_windowTypeItem;
	const ShadingType*		m_shadingTypeItem;
};

} // namespace RZ

#endif // RZ_RoomConstructionH
