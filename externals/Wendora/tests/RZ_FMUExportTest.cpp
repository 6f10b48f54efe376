/*	FMU export: the model description against the structure FMI 2.0 requires, the GUID, and the
	archive with its resources.  */
#include <cstring>
#include <map>
#include <set>

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "ZUL_Exception.h"

#include "RZ_Database.h"
#include "RZ_FMUExport.h"
#include "RZ_FMUModelDescription.h"
#include "RZ_Room.h"

namespace {

typedef RZ::FMUModelDescription MD;

// WENDORA_SOURCE_DIR has to be a string literal, as it is joined with the path at compile time.
const QString EXAMPLE_PROJECT = QStringLiteral(WENDORA_SOURCE_DIR "/examples/Office_South_Potsdam.rmxml");
const QString EXAMPLE_CLIMATE = QStringLiteral(WENDORA_SOURCE_DIR "/data/DB_climate/DIN4108_2/Region_B_Potsdam.mvb");

// Placeholder states for a description; the content is arbitrary except that the unit must be
// among those the description declares, which expectValidDescription checks for each Real
// variable.
std::vector<MD::State> someStates(unsigned int n) {
	std::vector<MD::State> states(n);
	for (unsigned int i = 0; i < n; ++i) {
		states[i].m_description = "cell " + std::to_string(i);
		states[i].m_unit = "degC";
		states[i].m_start = 20;
	}
	return states;
}

/*! What a model description declares, read back with a plain XML reader. */
struct Parsed {
	// One ScalarVariable with the attributes of its type element. m_derivative is the one-based
	// index of the state it belongs to, so 0 can stand for a variable that is no derivative.
	struct Variable {
		unsigned int	m_vr = 0;
		QString			m_causality;
		QString			m_variability;
		QString			m_initial;
		QString			m_type;
		QString			m_unit;
		bool			m_hasStart = false;
		unsigned int	m_derivative = 0;
	};
	// Stays empty for well-formed XML of version 2.0; otherwise the other members may be
	// incomplete.
	QString					m_error;
	QString					m_guid;
	QStringList				m_modelIdentifiers;
	std::set<QString>		m_units;
	std::vector<Variable>	m_variables;
	std::map<QString, std::vector<unsigned int> >	m_unknowns;	///< per ModelStructure list
};

// Reads the document in one pass and recognises elements by name alone, not by nesting. A missing
// attribute yields an empty string or 0, so the rules are judged later in expectValidDescription
// and not here.
Parsed parse(const QByteArray & xml) {
	Parsed p;
	QXmlStreamReader r(xml);
	// Unknown elements do not say which list they are in, so the last list opened is remembered
	// for them.
	QString list;
	while (!r.atEnd()) {
		r.readNext();
		if (!r.isStartElement())
			continue;
		const QString n = r.name().toString();
		const QXmlStreamAttributes a = r.attributes();
		if (n == QLatin1String("fmiModelDescription")) {
			if (a.value(QLatin1String("fmiVersion")) != QLatin1String("2.0"))
				p.m_error = QStringLiteral("fmiVersion");
			p.m_guid = a.value(QLatin1String("guid")).toString();
		}
		else if (n == QLatin1String("ModelExchange") || n == QLatin1String("CoSimulation"))
			p.m_modelIdentifiers << a.value(QLatin1String("modelIdentifier")).toString();
		else if (n == QLatin1String("Unit"))
			p.m_units.insert(a.value(QLatin1String("name")).toString());
		else if (n == QLatin1String("ScalarVariable")) {
			// The variable is stored at its start tag, before its type is known. The order of
			// m_variables is the document order, on which the indices of the model structure rest.
			Parsed::Variable v;
			v.m_vr = a.value(QLatin1String("valueReference")).toUInt();
			v.m_causality = a.value(QLatin1String("causality")).toString();
			v.m_variability = a.value(QLatin1String("variability")).toString();
			v.m_initial = a.value(QLatin1String("initial")).toString();
			p.m_variables.push_back(v);
		}
		else if (n == QLatin1String("Real") || n == QLatin1String("String")) {
			// The type element is a child of ScalarVariable and follows its start tag, so it
			// completes the variable stored last.
			Parsed::Variable & v = p.m_variables.back();
			v.m_type = n;
			v.m_unit = a.value(QLatin1String("unit")).toString();
			v.m_hasStart = a.hasAttribute(QLatin1String("start"));
			v.m_derivative = a.value(QLatin1String("derivative")).toUInt();
		}
		else if (n == QLatin1String("Outputs") || n == QLatin1String("Derivatives") || n == QLatin1String("InitialUnknowns"))
			list = n;
		else if (n == QLatin1String("Unknown"))
			p.m_unknowns[list].push_back(a.value(QLatin1String("index")).toUInt());
	}
	// Malformed XML also ends the loop, since atEnd() turns true on an error; without this check a
	// truncated description would look merely short.
	if (r.hasError())
		p.m_error = r.errorString();
	return p;
}

/*! The FMI 2.0 rules a description of n states must follow. */
void expectValidDescription(const Parsed & p, unsigned int n, const std::string & guid) {
	// A fatal assertion leaves only this function, and the calling test goes on with its own
	// checks.
	ASSERT_TRUE(p.m_error.isEmpty()) << p.m_error.toStdString();
	EXPECT_EQ(p.m_guid.toStdString(), guid);
	// One identifier from ModelExchange and one from CoSimulation.
	EXPECT_EQ(p.m_modelIdentifiers.size(), 2);

	std::set<unsigned int> references;
	std::vector<unsigned int> outputs, derivatives, states;
	for (unsigned int i = 0; i < p.m_variables.size(); ++i) {
		const Parsed::Variable & v = p.m_variables[i];
		// insert() reports false in second when the value reference was there before.
		EXPECT_TRUE(references.insert(v.m_vr).second) << "duplicate value reference " << v.m_vr;
		ASSERT_FALSE(v.m_type.isEmpty()) << v.m_vr;
		if (v.m_type == QLatin1String("Real")) {
			EXPECT_EQ(p.m_units.count(v.m_unit), 1u) << "undeclared unit of " << v.m_vr;
		}
		// inputs, parameters and exact values need a start value, calculated ones must not have one
		if (v.m_causality == QLatin1String("input") || v.m_causality == QLatin1String("parameter") || v.m_initial == QLatin1String("exact")) {
			EXPECT_TRUE(v.m_hasStart) << v.m_vr;
		}
		if (v.m_initial == QLatin1String("calculated")) {
			EXPECT_FALSE(v.m_hasStart) << v.m_vr;
		}
		if (v.m_causality == QLatin1String("parameter")) {
			EXPECT_TRUE(v.m_variability == QLatin1String("fixed") || v.m_variability == QLatin1String("tunable"));
		}
		if (v.m_causality == QLatin1String("output"))
			outputs.push_back(i + 1);
		// Derivatives are recognised by their attribute alone. The range is asserted before it
		// serves as an index, as a wrong value would read beyond the vector.
		if (v.m_derivative != 0) {
			derivatives.push_back(i + 1);
			ASSERT_GE(v.m_derivative, 1u);
			ASSERT_LE(v.m_derivative, p.m_variables.size());
			// The index counts from 1: derivative="3" means m_variables[2]. The same shift turns i
			// into i + 1 for the lists collected here.
			const Parsed::Variable & s = p.m_variables[v.m_derivative - 1];
			EXPECT_EQ(s.m_type, QLatin1String("Real"));
			EXPECT_EQ(s.m_variability, QLatin1String("continuous"));
			states.push_back(v.m_derivative);
		}
	}
	EXPECT_EQ(derivatives.size(), n);
	// The set drops repeated indices, so two derivatives of the same state would leave fewer than
	// n.
	EXPECT_EQ(std::set<unsigned int>(states.begin(), states.end()).size(), n) << "every state once";
	// Compared with the order in the document, not just the content. at() throws when a list is
	// absent or empty, and gtest reports that as a failure.
	EXPECT_EQ(p.m_unknowns.at(QStringLiteral("Outputs")), outputs);
	EXPECT_EQ(p.m_unknowns.at(QStringLiteral("Derivatives")), derivatives);
	// initial unknowns: the calculated outputs and derivatives, ascending
	std::vector<unsigned int> initial(outputs);
	// Appending gives an ascending list only if the outputs stand before the derivatives among the
	// variables, so this comparison also fixes that order.
	initial.insert(initial.end(), derivatives.begin(), derivatives.end());
	EXPECT_EQ(p.m_unknowns.at(QStringLiteral("InitialUnknowns")), initial);
}

// The pointer leads into p and is valid only as long as p lives. A null result is an expected
// answer for connectors that are switched off.
const Parsed::Variable * variable(const Parsed & p, unsigned int vr) {
	for (const Parsed::Variable & v : p.m_variables)
		if (v.m_vr == vr)
			return &v;
	return nullptr;
}

QByteArray fileBytes(const QString & name) {
	QFile f(name);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/*! An entry of a zip archive (empty when missing). */
QByteArray zipEntry(const QString & archive, const char * name, bool & found) {
	// Reset first, so that it becomes true only after the whole entry has been read. It tells an
	// empty entry from a missing one, which the returned bytes cannot.
	found = false;
	int error = 0;
	zip_t * z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
	if (z == nullptr)
		return QByteArray();
	QByteArray data;
	zip_stat_t st;
	// The uncompressed size from zip_stat sets the buffer, and a shorter read counts as not found.
	if (zip_stat(z, name, 0, &st) == 0) {
		zip_file_t * f = zip_fopen(z, name, 0);
		if (f != nullptr) {
			data.resize((int)st.size);
			found = zip_fread(f, data.data(), st.size) == (zip_int64_t)st.size;
			zip_fclose(f);
		}
	}
	// Reached whether or not the entry exists, so the archive handle is released in both cases.
	zip_close(z);
	return data;
}

} // namespace


TEST(FMUModelDescription, FixedConnectorsStatesAndStructure) {
	// the moisture connectors exist only with the moisture balance on, each by its flag
	struct Case { bool moisture; int flags; bool vapour; bool liquid; };
	// With the moisture balance off the flags have no effect. With it on, each flag brings its own
	// connectors, and the extra 1 in the last row changes nothing in that.
	const Case cases[] = {
		{ false, 0, false, false },
		{ false, MD::CF_HygrothermalInterface | MD::CF_LiquidSourceImport, false, false },
		{ true, 0, false, false },
		{ true, MD::CF_HygrothermalInterface, true, false },
		{ true, MD::CF_LiquidSourceImport, false, true },
		{ true, MD::CF_HygrothermalInterface | MD::CF_LiquidSourceImport | 1, true, true },
	};
	for (const Case & c : cases) {
		// Names the table row in each failure message, including those raised inside
		// expectValidDescription.
		SCOPED_TRACE(testing::Message() << "moisture " << c.moisture << " flags " << c.flags);
		const std::string guid = MD::guid("Room", 5, "content");
		// The number of states has to agree in three places: in the GUID, in the list passed here
		// and in the check below.
		const MD d("Room", guid, "/tmp/results", c.flags, c.moisture, someStates(5));
		const Parsed p = parse(d.toXML("a room", 31536000));
		expectValidDescription(p, 5, guid);

		// The value references are written out as numbers: they stay the same in all rows,
		// whichever optional connectors are present.
		const Parsed::Variable * root = variable(p, 42);
		ASSERT_NE(root, nullptr);
		EXPECT_EQ(root->m_type, QLatin1String("String"));
		EXPECT_EQ(root->m_causality, QLatin1String("parameter"));
		const Parsed::Variable * heat = variable(p, 2001);
		ASSERT_NE(heat, nullptr);
		EXPECT_EQ(heat->m_causality, QLatin1String("input"));
		EXPECT_EQ(heat->m_unit, QLatin1String("W"));
		for (unsigned int vr : { 1001u, 1010u }) {
			const Parsed::Variable * out = variable(p, vr);
			ASSERT_NE(out, nullptr);
			EXPECT_EQ(out->m_causality, QLatin1String("output"));
			EXPECT_EQ(out->m_unit, QLatin1String("K"));
		}
		// One flag switches the input 2002 and the variable 1020 together, while 2003 depends on
		// the other. The has... methods must agree with what the XML declares.
		EXPECT_EQ(variable(p, 2002) != nullptr, c.vapour);
		EXPECT_EQ(variable(p, 1020) != nullptr, c.vapour);
		EXPECT_EQ(variable(p, 2003) != nullptr, c.liquid);
		EXPECT_EQ(d.hasVapourSource(), c.vapour);
		EXPECT_EQ(d.hasLiquidSource(), c.liquid);
	}
}


TEST(FMUModelDescription, GuidAndModelIdentifier) {
	const std::string a = MD::guid("Room", 78, "project text");
	// 32 hexadecimal digits, 4 hyphens and the two braces.
	EXPECT_EQ(a.size(), 38u);
	EXPECT_EQ(a.front(), '{');
	EXPECT_EQ(a.back(), '}');
	EXPECT_EQ(MD::guid("Room", 78, "project text"), a) << "the same project exports the same GUID";
	// Name, number of states and project text are changed one at a time, and each must alter the
	// GUID.
	EXPECT_NE(MD::guid("Room", 78, "project text."), a);
	EXPECT_NE(MD::guid("Room", 77, "project text"), a);
	EXPECT_NE(MD::guid("Room2", 78, "project text"), a);

	// The identifier has to be usable as a C name: a space, hyphen or dot turns into an
	// underscore, a leading digit gets one in front, and an empty name falls back to a fixed one.
	const std::pair<const char *, const char *> ids[] = {
		{ "WendoraFMUv2_office", "WendoraFMUv2_office" },
		{ "my room-1.v2", "my_room_1_v2" },
		{ "3rd floor", "_3rd_floor" },
		{ "", "WendoraFMU" },
	};
	for (const auto & id : ids)
		EXPECT_EQ(MD::modelIdentifier(id.first), id.second);
}


TEST(FMUExport, ArchiveHoldsDescriptionBinaryAndResources) {
	QTemporaryDir dir;
	QDir().mkpath(dir.filePath(QStringLiteral("install")));
	QFile bin(dir.filePath(QStringLiteral("install/WendoraFMI2.so")));
	ASSERT_TRUE(bin.open(QIODevice::WriteOnly));
	// Any content will do, because the export copies the library without loading it. Closing the
	// file writes the bytes out before exportFMU reads them.
	bin.write("binary");
	bin.close();

	RZ::FMUExport::ModelData data;
	data.m_states = someStates(7);
	data.m_endTime = 31536000;
	data.m_climateFile = EXAMPLE_CLIMATE;
	data.m_connectorFlags = 48;
	// 5 characters, a null byte and 12 more make 18. The explicit length keeps the part after the
	// null byte, so a copy that treats the image as a C string would be noticed.
	data.m_modelImage = std::string("image\0of the model", 18);
	const QString fmu = dir.filePath(QStringLiteral("my office.fmu"));
	RZ::FMUExport::exportFMU(data, ZUL::Path(dir.filePath(QStringLiteral("install")).toStdString()),
							 ZUL::Path(EXAMPLE_PROJECT.toStdString()), ZUL::Path(fmu.toStdString()), ZUL::Path("/tmp/res"));

	bool found = false;
	// Calculated from the project file as it lies on disk, not from the adapted copy in the
	// resources. The name part is the identifier my_office, made from the target file "my
	// office.fmu".
	const std::string guid = MD::guid("my_office", 7, fileBytes(EXAMPLE_PROJECT));
	const Parsed p = parse(zipEntry(fmu, "modelDescription.xml", found));
	ASSERT_TRUE(found);
	expectValidDescription(p, 7, guid);
	EXPECT_EQ(p.m_modelIdentifiers, QStringList({ QStringLiteral("my_office"), QStringLiteral("my_office") }));
	// The library is renamed to the model identifier, the name under which FMI 2.0 looks for it in
	// the platform folder.
	EXPECT_EQ(zipEntry(fmu, "binaries/linux64/my_office.so", found), QByteArray("binary"));
	// The GUID is stored twice, here and in the model description, and both must be the same.
	EXPECT_EQ(zipEntry(fmu, "resources/guid.txt", found).trimmed().toStdString(), guid);
	EXPECT_EQ(zipEntry(fmu, "resources/DB_climate/Region_B_Potsdam.mvb", found), fileBytes(EXAMPLE_CLIMATE));
	// what the binary reads: the room model image and the connector flags
	EXPECT_EQ(zipEntry(fmu, "resources/roomModel.bin", found), QByteArray::fromStdString(data.m_modelImage));
	EXPECT_EQ(zipEntry(fmu, "resources/connectorFlags.txt", found), QByteArray("48\n"));

	// the resource project opens without any database and names the climate file of the resources
	const QString project = dir.filePath(QStringLiteral("Project.rmxml"));
	QFile pf(project);
	ASSERT_TRUE(pf.open(QIODevice::WriteOnly));
	pf.write(zipEntry(fmu, "resources/Project.rmxml", found));
	pf.close();
	RZ::Room room;
	RZ::Database empty;
	room.readFromFile(project, empty);
	EXPECT_EQ(room.m_climateDataFilePath, QStringLiteral("Region_B_Potsdam.mvb"));
	ASSERT_FALSE(room.m_constructions.empty());
	for (const RZ::RoomConstruction & c : room.m_constructions) {
		EXPECT_NE(empty.constructionById(c.m_constructionTypeId), nullptr);
		// Id 0 means a construction without a window, so there is nothing to look up.
		if (c.m_windowTypeId != 0) {
			EXPECT_NE(empty.windowById(c.m_windowTypeId), nullptr);
		}
	}
}


TEST(FMUExport, DataFilesOfTheProjectGoIntoTheResources) {
	// an opposite temperature file beside the project and a shading file in a subfolder
	QTemporaryDir dir;
	QByteArray project = fileBytes(EXAMPLE_PROJECT);
	// Both elements must occur in exactly this empty form; otherwise indexOf returns -1 and the
	// test stops before it would replace the wrong place.
	const int at = project.indexOf("<OppositeTemperatureFile></OppositeTemperatureFile>");
	ASSERT_GE(at, 0);
	project.replace(at, (int)strlen("<OppositeTemperatureFile></OppositeTemperatureFile>"),
					"<OppositeTemperatureFile>temps.txt</OppositeTemperatureFile>");
	const int shading = project.indexOf("<ShadingFile></ShadingFile>");
	ASSERT_GE(shading, 0);
	project.replace(shading, (int)strlen("<ShadingFile></ShadingFile>"), "<ShadingFile>shading/south.txt</ShadingFile>");
	QDir(dir.path()).mkpath(QStringLiteral("shading"));
	// Here one folder serves as project folder and as installation folder, so the library lies
	// beside the data files. Each file is closed at the end of its pass, before the export starts.
	for (const auto & f : { std::make_pair("p.rmxml", project), std::make_pair("temps.txt", QByteArray("20\n")),
							std::make_pair("shading/south.txt", QByteArray("1\n")), std::make_pair("WendoraFMI2.so", QByteArray("bin")) }) {
		QFile out(dir.filePath(QLatin1String(f.first)));
		ASSERT_TRUE(out.open(QIODevice::WriteOnly));
		out.write(f.second);
	}
	RZ::FMUExport::ModelData data;
	data.m_states = someStates(1);
	data.m_climateFile = EXAMPLE_CLIMATE;
	data.m_modelImage = "image";
	const QString fmu = dir.filePath(QStringLiteral("f.fmu"));
	RZ::FMUExport::exportFMU(data, ZUL::Path(dir.path().toStdString()), ZUL::Path(dir.filePath(QStringLiteral("p.rmxml")).toStdString()),
							 ZUL::Path(fmu.toStdString()), ZUL::Path("/tmp/res"));
	bool found = false;
	// The files go into one flat folder with a running number in front: shading/south.txt becomes
	// 2_south.txt. Equal names from different folders thus stay apart.
	EXPECT_EQ(zipEntry(fmu, "resources/files/1_temps.txt", found), QByteArray("20\n"));
	EXPECT_EQ(zipEntry(fmu, "resources/files/2_south.txt", found), QByteArray("1\n"));
	const QByteArray resourceProject = zipEntry(fmu, "resources/Project.rmxml", found);
	// The copy of the project must name the new places relative to itself, since the original
	// paths do not exist where the archive is unpacked.
	EXPECT_TRUE(resourceProject.contains("<OppositeTemperatureFile>files/1_temps.txt</OppositeTemperatureFile>"));
	EXPECT_TRUE(resourceProject.contains("<ShadingFile>files/2_south.txt</ShadingFile>"));
	EXPECT_EQ(zipEntry(fmu, "resources/resultRootDir.txt", found).trimmed(), QByteArray("/tmp/res"));
}


TEST(FMUExport, FailuresLeaveNoFile) {
	QTemporaryDir dir;
	RZ::FMUExport::ModelData data;
	data.m_states = someStates(2);
	data.m_climateFile = EXAMPLE_CLIMATE;
	// The image is filled for the first two calls, so that an empty one cannot be the cause of
	// their exceptions.
	data.m_modelImage = "image";
	const QString fmu = dir.filePath(QStringLiteral("a.fmu"));
	// a target directory that does not exist
	const QString nowhere = dir.filePath(QStringLiteral("missing/a.fmu"));
	EXPECT_THROW(RZ::FMUExport::exportFMU(data, ZUL::Path(), ZUL::Path(EXAMPLE_PROJECT.toStdString()),
										  ZUL::Path(nowhere.toStdString()), ZUL::Path("/tmp/res")), ZUL::Exception);
	EXPECT_FALSE(QFile::exists(nowhere));
	// missing project
	EXPECT_THROW(RZ::FMUExport::exportFMU(data, ZUL::Path(), ZUL::Path("/nonexistent/p.rmxml"),
										  ZUL::Path(fmu.toStdString()), ZUL::Path("/tmp/res")), ZUL::Exception);
	EXPECT_FALSE(QFile::exists(fmu));
	// a model that was never initialised has no room model for the binary
	data.m_modelImage.clear();
	// The same data as in the first call except for the image, with a target folder that exists.
	EXPECT_THROW(RZ::FMUExport::exportFMU(data, ZUL::Path(), ZUL::Path(EXAMPLE_PROJECT.toStdString()),
										  ZUL::Path(fmu.toStdString()), ZUL::Path("/tmp/res")), ZUL::Exception);
	EXPECT_FALSE(QFile::exists(fmu));
}
