/*	Structural shading of one window: overhang and two side fins, or precomputed shading values.  */
#ifndef RZ_StructuralShadingH
#define RZ_StructuralShadingH

#include <vector>

#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RZ {

class RoomConstruction;

/*! Structural shading record of one component (entry i of ShadingControlModel::m_structuralShading
	belongs to component i). Geometry in m, angles in deg.
	Members up to m_shadingFile are in the order the shading dialog lists them.
*/
class StructuralShading {
public:
	/*! No devices, window not set up (height 0 = not set yet). */
	StructuralShading();
	StructuralShading(const StructuralShading&) = default;
	StructuralShading(StructuralShading&&) = default;
	StructuralShading& operator=(const StructuralShading&) = default;
	StructuralShading& operator=(StructuralShading&&) = default;
	~StructuralShading() = default;

	/*! Re-initialises from component c: window area, orientation and inclination; without a
		window area the height is reset to "not set". Device dimensions stay as they are;
		precomputed hourly factors are dropped.
	*/
	void initShadingDevice(const RoomConstruction& c);

	/*! True when the record carries shading data: a shading file is set or a device is present. */
	bool hasValues() const;
	/*! True when an overhang, fin A or fin B is present. */
	bool hasShadingDevice() const;

	/*! Shading value (sunlit fraction of the window for direct radiation, 0..1) at time t
		(s of the year, taken cyclically): the hourly factors the room model prepared at init
		(m_hourlyFactors), else the values of the shading file (m_shadingValues), else 1.
	*/
	double zF(double t) const;

	/*! Reads the shading-values file into m_shadingValues. Relative paths are taken relative to
		baseDir (the project file's directory). Format: one value per line (8760 hourly values 0..1),
		or two columns "hour value" with hours 0..8759; '#' starts a comment line.
		Throws ZUL::Exception naming the file and the line on errors; m_shadingValues stays unchanged then.
	*/
	void readShadingFile(const QString& baseDir);

	void writeXML(QXmlStreamWriter& writer) const;
	void readXML(QXmlStreamReader& reader);
	/*! Compares the stored (input) members. */
	bool operator==(const StructuralShading& other) const;

	/*! Window area in m2, set by initShadingDevice. */
	double	m_windowArea;
	/*! Window height in m; <= 0 = not set yet. */
	double	m_windowHeight;
	/*! Orientation of the window in deg (0 north, 90 east), set by initShadingDevice. */
	double	m_orientation;

	bool	m_hasOverhang;
	/*! Depth of the overhang out of the facade. */
	double	m_overhangWidth;
	double	m_overhangLength;
	double	m_overhangOffset;
	double	m_overhangDistance;

	/*! Fin A = left side fin (seen from outside). */
	bool	m_hasFinA;
	/*! Depth of fin A out of the facade. */
	double	m_finAWidth;
	double	m_finAHeight;
	double	m_finAOffset;
	double	m_finADistance;

	/*! Fin B = right side fin. */
	bool	m_hasFinB;
	double	m_finBWidth;
	double	m_finBHeight;
	double	m_finBOffset;
	double	m_finBDistance;

	/*! File of precomputed shading values; may be empty. */
	QString	m_shadingFile;

	// engine members (not part of the project file)

	/*! Inclination of the window in deg, set by initShadingDevice. */
	double	m_inclination;
	/*! Hourly shading values read from m_shadingFile (8760 values 0..1), empty when none. */
	std::vector<double>	m_shadingValues;
	/*! Hourly shading values zF (8760 values 0..1) prepared by the room model at init. */
	std::vector<double>	m_hourlyFactors;
};

} // namespace RZ

#endif // RZ_StructuralShadingH
