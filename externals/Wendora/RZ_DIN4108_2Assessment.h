/*	Parameters and boundary conditions of the DIN 4108-2:2013 summer heat protection assessment
	(section 8.4, simulation method).
*/
#ifndef RZ_DIN4108_2AssessmentH
#define RZ_DIN4108_2AssessmentH

#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RZ {

class Room;

/*! DIN 4108-2 assessment record of the room and the standard's boundary conditions.
	Air change rates are stored in 1/s.
	Usage hours: residential every hour; non-residential Monday to Friday 07:00-18:00
	(the reference year starts on a Monday). Residence hours (enhanced ventilation):
	residential daily 05:00-23:00, non-residential daily 07:00-18:00.
*/
class DIN4108_2Assessment {
public:
	enum CalculationMode {
		CM_UserDefined = 0,				///< "User defined"
		CM_DIN4108_2Assessment = 1,		///< "DIN 4108-2 assessment"
		CM_DIN4108_2CustomClimate = 2	///< "DIN 4108-2 settings with custom climate"
	};
	enum SummerClimateRegion {
		SCR_A = 0,
		SCR_B = 1,
		SCR_C = 2,
		SCR_Other = 3	///< custom climate
	};
	enum DINShadingControlType {
		DSCT_AlwaysShaded = 0,
		DSCT_NoShading = 1,
		DSCT_Automated = 2,
		DSCT_UserDefined = 3
	};
	/*! Night ventilation kind. */
	enum VentilationType {
		VT_WindowOnly = 0,			///< window ventilation, at most 2 1/h
		VT_CrossVentilation = 1,	///< cross ventilation, at most 5 1/h
		VT_Mechanical = 2			///< mechanical system, no limit
	};

	/*! Inactive user-defined mode, residential, region B, automated shading,
		day ventilation 3 1/h, night ventilation 2 1/h (window only).
	*/
	DIN4108_2Assessment();

	/*! Enhanced day air change in 1/s. */
	double enhancedDayVentilationValue() const { return m_enhancedDayVentilationValue; }
	void setEnhancedDayVentilationValue(double n) { m_enhancedDayVentilationValue = n; }
	VentilationType nightVentilationType() const;
	void setNightVentilationType(VentilationType t) { m_nightVentilationType = t; }
	/*! Enhanced night air change in 1/s. */
	double enhancedNightVentilationValue() const { return m_enhancedNightVentilationValue; }
	void setEnhancedNightVentilationValue(double n) { m_enhancedNightVentilationValue = n; }

	/*! Upper limit of the enhanced night air change in 1/h: 2 (window), 5 (cross ventilation),
		largest finite double (mechanical, and any other value).
	*/
	double maxEnhancedNightVentilation(VentilationType t) const;

	/*! Basic air change in 1/s: residential 0.5 1/h; non-residential during usage 4 m3/(h m2)
		of floor area, i.e. 4 / room height in 1/h (a missing room or non-positive height counts
		as 3 m), outside usage 0.24 1/h.
	*/
	double basicVentilationSetting(bool residential, bool usageTime, const RZ::Room* room) const;

	/*! Daily inner load in Wh/(m2 d): residential 100; non-residential 12 W/m2 over
		usageHours hours per usage day (called with 12.0: 144 Wh/(m2 d)).
	*/
	double innerLoads(double usageHours) const;

	/*! Inner load in W/m2 floor area at hour of the year 'hour': residential 100/24 every hour,
		non-residential 144/11 during the usage hours, 0 outside.
	*/
	double innerLoadAtHour(int hour) const;

	/*! Heating set point in degC: 20 residential, 21 non-residential. */
	double roomHeatingSetPointTemperature() const;

	/*! Permitted over-temperature degree hours in Kh/a: 1200 residential, 500 non-residential. */
	unsigned int overtemperatureHours() const;

	/*! Usage hours of the year: 8760 residential, 261 weekdays x 11 h = 2871 non-residential. */
	double totalUsingHours() const;

	/*! True when hour of the year 'hour' (taken cyclically) is a usage hour. */
	bool isUsageHour(int hour) const;
	/*! True when hour of the year 'hour' lies in the residence hours (enhanced ventilation). */
	bool isResidenceHour(int hour) const;

	/*! Reference operative temperature in degC by summer climate region: A 25, B 26, C 27;
		a custom climate (other values) uses 26.
	*/
	double referenceRoomTemperature() const;

	/*! Radiation limit of the automated shading in W/m2 for a facade orientation in deg:
		north-east to north-west (within 67.5 deg of north) 200 (non-residential 150),
		other orientations 300 (non-residential 200).
	*/
	double normalRadiationLimit(double orientation) const;

	void writeXML(QXmlStreamWriter& writer) const;
	void readXML(QXmlStreamReader& reader);
	bool operator==(const DIN4108_2Assessment& other) const;

	/*! A DIN mode is active (= calculation mode != 0). */
	bool	m_active;
	/*! CalculationMode. */
	int		m_calculationMode;
	/*! SummerClimateRegion; may be -1. */
	int		m_summerClimateRegion;
	/*! Residential (true) or non-residential building. */
	bool	m_residential;
	/*! Maximum heating load in W. */
	double	m_maxHeatingLoad;
	bool	m_enhancedDayVentilation;
	QString	m_enhancedDayVentilationExplanation;
	bool	m_enhancedNightVentilation;
	QString	m_enhancedNightVentilationExplanation;
	/*! DINShadingControlType. */
	int		m_dinShadingControlType;
	QString	m_shadingExplanation;
	bool	m_passiveCooling;
	/*! Maximum cooling load of passive cooling in W. */
	double	m_passiveCoolingMaxLoad;
	QString	m_passiveCoolingExplanation;

private:
	/*! Enhanced day air change in 1/s. */
	double	m_enhancedDayVentilationValue;
	/*! VentilationType of the night ventilation (stored as read; may be out of range). */
	int		m_nightVentilationType;
	/*! Enhanced night air change in 1/s. */
	double	m_enhancedNightVentilationValue;
};

} // namespace RZ

#endif // RZ_DIN4108_2AssessmentH
