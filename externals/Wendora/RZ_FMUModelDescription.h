/*	The variables of an exported room FMU, its GUID and its FMI 2.0 model description.  */
#ifndef RZ_FMUModelDescriptionH
#define RZ_FMUModelDescriptionH

#include <string>
#include <vector>

class QByteArray;

namespace RZ {

/*! Describes the FMI 2.0 interface of a room model: the fixed connectors (value references that
	stay the same from export to export), the continuous states with their derivatives, and the
	"modelDescription.xml" written from them. Used by the exporter (writes it) and by the FMU binary
	(knows the meaning of each value reference from it).

	Connectors:
	  42    ResultRootDir            string parameter, directory for the FMU's own output
	  2001  HeatFlowInput            W, heat flow to the room air (positive = gain)
	  1001  RoomAirTemperature       K
	  1010  OperativeTemperature     K (mean of air and mean radiant temperature)
	with the moisture balance and connector bit 4 (hygrothermal interface):
	  2002  VapourSourceInput        kg/s, water vapour added to the room air
	  1020  RoomAirRelativeHumidity  %
	with the moisture balance and connector bit 5 (liquid source import):
	  2003  LiquidSourceInput        kg/s, liquid water that evaporates into the room air
	States: value references STATE_REFERENCE_START + i, derivatives DERIVATIVE_REFERENCE_START + i.
*/
class FMUModelDescription {
public:
	enum ValueReference {
		VR_ResultRootDir			= 42,
		VR_RoomAirTemperature		= 1001,
		VR_OperativeTemperature		= 1010,
		VR_RoomAirRelativeHumidity	= 1020,
		VR_HeatFlowInput			= 2001,
		VR_VapourSourceInput		= 2002,
		VR_LiquidSourceInput		= 2003
	};
	/*! Name of a fixed connector in the description, null for another value reference. */
	static const char * connectorName(unsigned int valueReference) {
		switch (valueReference) {
			case VR_ResultRootDir:				return "ResultRootDir";
			case VR_RoomAirTemperature:			return "RoomAirTemperature";
			case VR_OperativeTemperature:		return "OperativeTemperature";
			case VR_RoomAirRelativeHumidity:	return "RoomAirRelativeHumidity";
			case VR_HeatFlowInput:				return "HeatFlowInput";
			case VR_VapourSourceInput:			return "VapourSourceInput";
			case VR_LiquidSourceInput:			return "LiquidSourceInput";
			default:							return nullptr;
		}
	}
	static const unsigned int STATE_REFERENCE_START = 100000;
	static const unsigned int DERIVATIVE_REFERENCE_START = 200000;

	/*! Bits of RZ::Room::m_fmuConnectorFlags. */
	enum ConnectorFlag {
		CF_HygrothermalInterface	= 1 << 4,
		CF_LiquidSourceImport		= 1 << 5
	};

	enum Causality { C_Parameter, C_Input, C_Output, C_Local };

	/*! One scalar variable of the description. */
	struct Variable {
		unsigned int	m_valueReference = 0;
		std::string		m_name;
		std::string		m_description;
		Causality		m_causality = C_Local;
		bool			m_isString = false;
		std::string		m_unit;				///< Real only
		bool			m_hasStart = false;
		double			m_start = 0;
		std::string		m_stringStart;
		/*! For a derivative: the 1-based index of its state in the variable list, else 0. */
		unsigned int	m_derivativeOf = 0;
	};

	/*! One continuous state of the model. */
	struct State {
		std::string		m_description;
		std::string		m_unit;				///< "degC" or "kg/m3"
		double			m_start = 0;
	};

	/*! Name space (a fixed UUID of ours) in which the GUIDs of exports are formed. */
	static const char * const GUID_NAMESPACE;

	/*! GUID of an export, "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}": the name-based (SHA-1) UUID of
		modelIdentifier + ";" + stateCount + ";" + SHA-1 (hex) of the project file content in the
		name space GUID_NAMESPACE. The same project exports the same GUID, a changed project or
		model identifier another one (CMake's string(UUID ... TYPE SHA1) forms the same value).
	*/
	static std::string guid(const std::string & modelIdentifier, unsigned int stateCount, const QByteArray & projectContent);

	/*! Model identifier from a file base name: characters other than letters, digits and '_'
		become '_', a leading digit gets a '_' in front (the identifier names the binary and is
		a C name prefix); an empty name gives "WendoraFMU".
	*/
	static std::string modelIdentifier(const std::string & baseName);

	/*! Builds the variable list. The moisture connectors are added only with the moisture
		balance on, by the connector flags.
	*/
	FMUModelDescription(const std::string & modelIdentifier, const std::string & guid,
						const std::string & resultRootDir, int connectorFlags, bool moistureBalance,
						const std::vector<State> & states);

	const std::string & modelIdentifier() const { return m_modelIdentifier; }
	const std::string & guid() const { return m_guid; }
	const std::vector<Variable> & variables() const { return m_variables; }
	bool hasVapourSource() const { return m_hasVapourSource; }
	bool hasLiquidSource() const { return m_hasLiquidSource; }
	unsigned int stateCount() const { return m_stateCount; }

	/*! "modelDescription.xml" as UTF-8 text; modelName and endTime go into the model's name
		and default experiment.
	*/
	QByteArray toXML(const std::string & modelName, double endTime) const;

private:
	std::string				m_modelIdentifier;
	std::string				m_guid;
	std::vector<Variable>	m_variables;
	bool					m_hasVapourSource = false;
	bool					m_hasLiquidSource = false;
	unsigned int			m_stateCount = 0;
};

} // namespace RZ

#endif // RZ_FMUModelDescriptionH
