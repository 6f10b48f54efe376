/*
 * Builds the variable list of a room FMU and writes it as FMI 2.0 XML. The constructor fixes the
 * order: connectors first, then the states, then their derivatives. That order matters, because
 * FMI refers to variables by their 1-based position in the list, and toXML derives the output,
 * derivative and initial unknown indexes from it. The GUID is computed separately and passed in,
 * so the caller can store the same text elsewhere.
 */
#include "RZ_FMUModelDescription.h"

#include <QByteArray>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QLocale>
#include <QUuid>
#include <QXmlStreamWriter>

#include "RZ_Constants.h"
#include "RZ_ModelExports.h"
#include "RZ_StateErrorWeights.h"

namespace RZ {

// Changing this value gives every project a new GUID, even when its content is the same.
const char * const FMUModelDescription::GUID_NAMESPACE = "52ed41e9-9eb9-4abc-bda1-6529966cccf1";


std::string FMUModelDescription::guid(const std::string & modelIdentifier, unsigned int stateCount,
									  const QByteArray & projectContent)
{
	const QByteArray hash = QCryptographicHash::hash(projectContent, QCryptographicHash::Sha1).toHex();
	// For a model "Room" with 12 states the name is "Room;12;" followed by the 40 hex digits of
	// the hash.
	const QByteArray name = QByteArray::fromStdString(modelIdentifier) + ';' + QByteArray::number(stateCount) + ';' + hash;
	const QUuid ns(QString::fromLatin1(GUID_NAMESPACE));
	return QUuid::createUuidV5(ns, name).toString().toStdString();
}


std::string FMUModelDescription::modelIdentifier(const std::string & baseName) {
	return identifierFromName(baseName, "WendoraFMU");
}


// Both moisture flags need the moisture balance as well as their connector bit. With
// connectorFlags 16 only the vapour source is present, with 48 (16 + 32) both are; without the
// moisture balance neither is, whatever the flags say.
FMUModelDescription::FMUModelDescription(const std::string & modelIdentifier, const std::string & guid,
										 const std::string & resultRootDir, int connectorFlags, bool moistureBalance,
										 const std::vector<State> & states) :
	m_modelIdentifier(modelIdentifier),
	m_guid(guid),
	m_hasVapourSource(moistureBalance && (connectorFlags & CF_HygrothermalInterface) != 0),
	m_hasLiquidSource(moistureBalance && (connectorFlags & CF_LiquidSourceImport) != 0),
	m_stateCount((unsigned int)states.size())
{
	Variable v;
	v.m_valueReference = VR_ResultRootDir;
	v.m_name = connectorName(VR_ResultRootDir);
	v.m_description = "Directory of the FMU's own output files";
	v.m_causality = C_Parameter;
	v.m_isString = true;
	v.m_hasStart = true;
	v.m_stringStart = resultRootDir;
	m_variables.push_back(v);

	// Appends one Real connector. The value reference must be one that connectorName knows, since
	// its result is assigned to a std::string and may not be null.
	auto real = [this](unsigned int vr, const char * description, Causality c, const char * unit, bool hasStart,
					   double start) {
		Variable r;
		r.m_valueReference = vr;
		r.m_name = connectorName(vr);
		r.m_description = description;
		r.m_causality = c;
		r.m_unit = unit;
		r.m_hasStart = hasStart;
		r.m_start = start;
		m_variables.push_back(r);
	};
	real(VR_HeatFlowInput, "Heat flow to the room air (positive = gain)", C_Input, "W", true, 0);
	if (m_hasVapourSource)
		real(VR_VapourSourceInput, "Water vapour source to the room air", C_Input, "kg/s", true, 0);
	if (m_hasLiquidSource)
		real(VR_LiquidSourceInput,
			 "Liquid water source that evaporates into the room air (adds vapour, takes its latent heat)",
			 C_Input, "kg/s", true, 0);
	// Outputs carry no start value because toXML declares them as calculated.
	real(VR_RoomAirTemperature, "Room air temperature", C_Output, "K", false, 0);
	real(VR_OperativeTemperature,
		 "Operative temperature (mean of room air and mean radiant temperature)", C_Output, "K", false, 0);
	// The humidity output depends on the vapour source flag; a liquid source alone does not add
	// it.
	if (m_hasVapourSource)
		real(VR_RoomAirRelativeHumidity, "Relative humidity of the room air", C_Output, "%", false, 0);

	// Taken after the last connector and before the first state. Without moisture connectors the
	// list holds 4 variables, so the states start at index 5; with both sources it holds 7 and
	// they start at 8.
	const unsigned int firstState = (unsigned int)m_variables.size() + 1; // 1-based index
	for (unsigned int i = 0; i < states.size(); ++i) {
		Variable s;
		// The reference ranges of states and derivatives are 100000 apart, so they stay disjoint
		// for up to 100000 states.
		s.m_valueReference = STATE_REFERENCE_START + i;
		s.m_name = "x[" + std::to_string(i + 1) + "]";
		s.m_description = states[i].m_description;
		s.m_causality = C_Local;
		s.m_unit = states[i].m_unit;
		s.m_hasStart = true;
		s.m_start = states[i].m_start;
		m_variables.push_back(s);
	}
	// A second loop keeps the states together, which makes firstState + i the index of state i.
	// With 3 states from index 5, the states take 5 to 7 and the derivatives 8 to 10, and the
	// derivative at index 9 refers to state 6.
	for (unsigned int i = 0; i < states.size(); ++i) {
		Variable d;
		d.m_valueReference = DERIVATIVE_REFERENCE_START + i;
		d.m_name = "der(x[" + std::to_string(i + 1) + "])";
		d.m_description = "Time derivative of " + states[i].m_description;
		d.m_causality = C_Local;
		// A rate has no offset, so a state in degC has a derivative in K/s. Each unit other than
		// "kg/m3" is treated as a temperature.
		d.m_unit = states[i].m_unit == "kg/m3" ? "kg/(m3.s)" : "K/s";
		d.m_derivativeOf = firstState + i;
		m_variables.push_back(d);
	}
}


namespace {

QString qstr(const std::string & s) {
	return QString::fromStdString(s);
}

// Writes the fewest digits that read back as the same double, with a decimal point in every
// locale.
QString number(double v) {
	return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

/*! One unit with its SI base unit exponents (kg, m, s, K), factor and offset. */
void writeUnit(QXmlStreamWriter & w, const char * name, int kg, int m, int s, int K, double factor = 1, double offset = 0) {
	w.writeStartElement(QStringLiteral("Unit"));
	w.writeAttribute(QStringLiteral("name"), QLatin1String(name));
	w.writeStartElement(QStringLiteral("BaseUnit"));
	// Exponents of 0, a factor of 1 and an offset of 0 are the defaults of the FMI schema and are
	// left out.
	if (kg != 0) w.writeAttribute(QStringLiteral("kg"), QString::number(kg));
	if (m != 0) w.writeAttribute(QStringLiteral("m"), QString::number(m));
	if (s != 0) w.writeAttribute(QStringLiteral("s"), QString::number(s));
	if (K != 0) w.writeAttribute(QStringLiteral("K"), QString::number(K));
	if (factor != 1) w.writeAttribute(QStringLiteral("factor"), number(factor));
	if (offset != 0) w.writeAttribute(QStringLiteral("offset"), number(offset));
	w.writeEndElement();
	w.writeEndElement();
}

// Writes attributes into the element just started, so it must be called before that element gets a
// child or is closed. Model exchange and co-simulation share these values.
void writeCapabilities(QXmlStreamWriter & w) {
	w.writeAttribute(QStringLiteral("canGetAndSetFMUstate"), QStringLiteral("true"));
	w.writeAttribute(QStringLiteral("canSerializeFMUstate"), QStringLiteral("true"));
	w.writeAttribute(QStringLiteral("providesDirectionalDerivative"), QStringLiteral("false"));
	w.writeAttribute(QStringLiteral("canNotUseMemoryManagementFunctions"), QStringLiteral("true"));
	w.writeAttribute(QStringLiteral("needsExecutionTool"), QStringLiteral("false"));
}

// The indexes are 1-based positions in ModelVariables, not value references. An empty list writes
// no element at all.
void writeUnknowns(QXmlStreamWriter & w, const char * element, const std::vector<unsigned int> & indexes) {
	if (indexes.empty())
		return;
	w.writeStartElement(QLatin1String(element));
	for (unsigned int i : indexes) {
		w.writeEmptyElement(QStringLiteral("Unknown"));
		w.writeAttribute(QStringLiteral("index"), QString::number(i));
	}
	w.writeEndElement();
}

} // namespace


QByteArray FMUModelDescription::toXML(const std::string & modelName, double endTime) const {
	QByteArray data;
	QBuffer buffer(&data);
	buffer.open(QIODevice::WriteOnly);
	QXmlStreamWriter w(&buffer);
	w.setAutoFormatting(true);
	w.setAutoFormattingIndent(2);
	w.writeStartDocument();
	w.writeStartElement(QStringLiteral("fmiModelDescription"));
	w.writeAttribute(QStringLiteral("fmiVersion"), QStringLiteral("2.0"));
	w.writeAttribute(QStringLiteral("modelName"), qstr(modelName));
	w.writeAttribute(QStringLiteral("guid"), qstr(m_guid));
	w.writeAttribute(QStringLiteral("description"), QStringLiteral("Thermal room model (one air zone with its enclosing constructions)"));
	w.writeAttribute(QStringLiteral("generationTool"), QStringLiteral("%1 %2").arg(QLatin1String(PROGRAM_NAME), QLatin1String(LONG_VERSION)));
	// The time of export makes the XML differ from one export to the next, even when the GUID
	// stays the same.
	w.writeAttribute(QStringLiteral("generationDateAndTime"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
	w.writeAttribute(QStringLiteral("variableNamingConvention"), QStringLiteral("structured"));
	w.writeAttribute(QStringLiteral("numberOfEventIndicators"), QStringLiteral("0"));

	w.writeStartElement(QStringLiteral("ModelExchange"));
	w.writeAttribute(QStringLiteral("modelIdentifier"), qstr(m_modelIdentifier));
	writeCapabilities(w);
	w.writeEndElement();

	w.writeStartElement(QStringLiteral("CoSimulation"));
	w.writeAttribute(QStringLiteral("modelIdentifier"), qstr(m_modelIdentifier));
	writeCapabilities(w);
	w.writeAttribute(QStringLiteral("canHandleVariableCommunicationStepSize"), QStringLiteral("true"));
	w.writeAttribute(QStringLiteral("canInterpolateInputs"), QStringLiteral("false"));
	w.writeAttribute(QStringLiteral("maxOutputDerivativeOrder"), QStringLiteral("0"));
	w.writeAttribute(QStringLiteral("canRunAsynchronuously"), QStringLiteral("false"));
	w.writeEndElement();

	// A unit named by a variable has to be defined here, so a new unit in the constructor needs an
	// entry too.
	w.writeStartElement(QStringLiteral("UnitDefinitions"));
	writeUnit(w, "%", 0, 0, 0, 0, 0.01);
	writeUnit(w, "K", 0, 0, 0, 1);
	writeUnit(w, "K/s", 0, 0, -1, 1);
	writeUnit(w, "W", 1, 2, -3, 0);
	// The SI value is factor * value + offset, so 20 degC is 293.15 K. In the same way 50 % is
	// 0.5.
	writeUnit(w, "degC", 0, 0, 0, 1, 1, 273.15);
	writeUnit(w, "kg/(m3.s)", 1, -3, -1, 0);
	writeUnit(w, "kg/m3", 1, -3, 0, 0);
	writeUnit(w, "kg/s", 1, 0, -1, 0);
	w.writeEndElement();

	w.writeEmptyElement(QStringLiteral("DefaultExperiment"));
	w.writeAttribute(QStringLiteral("startTime"), QStringLiteral("0"));
	w.writeAttribute(QStringLiteral("stopTime"), number(endTime));
	// the model's own accuracy (the error weights of its states stand for this relative tolerance)
	w.writeAttribute(QStringLiteral("tolerance"), number(REFERENCE_TOLERANCE));

	// Both lists are filled while the variables are written and are used afterwards for
	// ModelStructure.
	std::vector<unsigned int> outputs, derivatives;
	w.writeStartElement(QStringLiteral("ModelVariables"));
	for (unsigned int i = 0; i < m_variables.size(); ++i) {
		const Variable & v = m_variables[i];
		w.writeStartElement(QStringLiteral("ScalarVariable"));
		w.writeAttribute(QStringLiteral("name"), qstr(v.m_name));
		w.writeAttribute(QStringLiteral("valueReference"), QString::number(v.m_valueReference));
		w.writeAttribute(QStringLiteral("description"), qstr(v.m_description));
		switch (v.m_causality) {
			case C_Parameter:
				w.writeAttribute(QStringLiteral("causality"), QStringLiteral("parameter"));
				w.writeAttribute(QStringLiteral("variability"), QStringLiteral("fixed"));
				w.writeAttribute(QStringLiteral("initial"), QStringLiteral("exact"));
				break;
			// FMI 2.0 does not allow the "initial" attribute on an input; the start value alone
			// sets it.
			case C_Input:
				w.writeAttribute(QStringLiteral("causality"), QStringLiteral("input"));
				w.writeAttribute(QStringLiteral("variability"), QStringLiteral("continuous"));
				break;
			case C_Output:
				w.writeAttribute(QStringLiteral("causality"), QStringLiteral("output"));
				w.writeAttribute(QStringLiteral("variability"), QStringLiteral("continuous"));
				w.writeAttribute(QStringLiteral("initial"), QStringLiteral("calculated"));
				outputs.push_back(i + 1);
				break;
			case C_Local:
				w.writeAttribute(QStringLiteral("causality"), QStringLiteral("local"));
				w.writeAttribute(QStringLiteral("variability"), QStringLiteral("continuous"));
				// Among the local variables, states have a start value and become "exact", while
				// derivatives have none and become "calculated".
				w.writeAttribute(QStringLiteral("initial"), v.m_hasStart ? QStringLiteral("exact") : QStringLiteral("calculated"));
				if (v.m_derivativeOf != 0)
					derivatives.push_back(i + 1);
				break;
		}
		if (v.m_isString) {
			w.writeEmptyElement(QStringLiteral("String"));
			w.writeAttribute(QStringLiteral("start"), qstr(v.m_stringStart));
		}
		else {
			w.writeEmptyElement(QStringLiteral("Real"));
			// The attribute names the state by its index in the list, not by its value reference.
			if (v.m_derivativeOf != 0)
				w.writeAttribute(QStringLiteral("derivative"), QString::number(v.m_derivativeOf));
			w.writeAttribute(QStringLiteral("unit"), qstr(v.m_unit));
			if (v.m_hasStart)
				w.writeAttribute(QStringLiteral("start"), number(v.m_start));
		}
		w.writeEndElement();
	}
	w.writeEndElement(); // ModelVariables

	// initial unknowns: the calculated outputs and the derivatives, in index order
	std::vector<unsigned int> initialUnknowns(outputs);
	// Appending is enough to keep the indexes ascending, because the constructor adds the outputs
	// before the derivatives. Without moisture connectors and with 3 states, the outputs 3, 4 and
	// the derivatives 8, 9, 10 give 3, 4, 8, 9, 10.
	initialUnknowns.insert(initialUnknowns.end(), derivatives.begin(), derivatives.end());
	w.writeStartElement(QStringLiteral("ModelStructure"));
	// The FMI schema fixes the order of these three elements.
	writeUnknowns(w, "Outputs", outputs);
	writeUnknowns(w, "Derivatives", derivatives);
	writeUnknowns(w, "InitialUnknowns", initialUnknowns);
	w.writeEndElement();

	w.writeEndElement(); // fmiModelDescription
	w.writeEndDocument();
	return data;
}

} // namespace RZ
