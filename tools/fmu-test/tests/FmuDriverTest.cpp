// End-to-end tests on the test FMU that the console solver exported (fixture FmuTest.ExportTestFMU):
// both drivers as programs, and the co-simulation rollback through the binary itself.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "RZ_BalanceModelImage.h"

#include "FmuLibrary.h"
#include "FmuTestDriver.h"
#include "FmuTestSetup.h"
#include "SharedObjectCheck.h"

namespace {

struct DriverRun {
	int				m_exitCode = -1;
	QString			m_console;
	/*! Lines of the output file: time [h], output 1001 [C], output 1010 [C]. */
	std::vector<std::vector<double> >	m_values;
	/*! Lines that do not follow the fixed format of the output file. */
	int				m_malformedLines = 0;
	bool			m_hasOutputFile = false;
};

/*! Runs a driver in a fresh working directory and reads its output file; with blockOutput a
	directory of the output file's name stands where the file belongs. */
DriverRun runDriver(const char * exe, const char * outputFile, bool blockOutput = false) {
	DriverRun run;
	QTemporaryDir dir;
	if (blockOutput)
		QDir(dir.path()).mkdir(QLatin1String(outputFile));
	QProcess p;
	p.setWorkingDirectory(dir.path());
	p.setProcessChannelMode(QProcess::MergedChannels);
	p.start(QString::fromUtf8(exe), QStringList());
	if (!p.waitForFinished(120000))
		return run;
	run.m_exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
	run.m_console = QString::fromUtf8(p.readAll());

	QFile f(dir.filePath(QLatin1String(outputFile)));
	run.m_hasOutputFile = f.open(QIODevice::ReadOnly | QIODevice::Text);
	// time in 8, both temperatures in 10 characters, fixed with 2 decimals
	const QRegularExpression format(QStringLiteral("^[ -]{0,4}\\d+\\.\\d\\d[ -]{0,6}\\d+\\.\\d\\d[ -]{0,6}\\d+\\.\\d\\d$"));
	while (run.m_hasOutputFile && !f.atEnd()) {
		const QString line = QString::fromUtf8(f.readLine()).chopped(1);
		if (line.size() != 28 || !format.match(line).hasMatch())
			++run.m_malformedLines;
		std::vector<double> v;
		for (const QString & s : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
			v.push_back(s.toDouble());
		run.m_values.push_back(v);
	}
	return run;
}

int consoleLines(const QString & console) {
	return console.count(QRegularExpression(QStringLiteral("(^|\\n)t = [ \\d]{4}\\d\\.\\d\\d h[ -]{0,6}\\d+\\.\\d\\d(?=\\n)")));
}


/*! Puts other content in the place of a file of the unpacked FMU for its lifetime; the original is
	moved aside (not overwritten: a process may have it mapped) and moved back. */
class ReplacedFile {
public:
	ReplacedFile(const QString & file, const QByteArray & content) : m_file(file), m_backup(file + QStringLiteral(".orig")) {
		QFile::remove(m_backup);
		m_valid = QFile::rename(m_file, m_backup);
		QFile w(m_file);
		m_valid = m_valid && w.open(QIODevice::WriteOnly | QIODevice::Truncate) && w.write(content) == content.size();
	}
	~ReplacedFile() {
		QFile::remove(m_file);
		QFile::rename(m_backup, m_file);
	}
	bool valid() const { return m_valid; }
	/*! The original content. */
	QByteArray original() const {
		QFile f(m_backup);
		return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
	}
private:
	QString		m_file;
	QString		m_backup;
	bool		m_valid = false;
};


/*! Replaces the GUID of the unpacked FMU's resources for its lifetime. */
class ForeignGuid : public ReplacedFile {
public:
	ForeignGuid() : ReplacedFile(QStringLiteral(FMU_UNPACKED_DIR "/resources/guid.txt"),
								 "{0b6f2c1e-55a3-5d7e-9a41-3c1f2e7d8b90}\n") {}
};


void logNothing(fmi2ComponentEnvironment, fmi2String, fmi2Status, fmi2String, fmi2String, ...) {}

const fmi2CallbackFunctions CALLBACKS = { logNothing, nullptr, nullptr, nullptr, nullptr };

/*! A co-simulation instance of the test FMU, initialised. */
fmi2Component startCoSimulation(const FmuLibrary & fmu) {
	fmi2Component c = fmu.instantiate("rollback test", fmi2CoSimulation, FmuTestSetup::FMU_GUID,
									  FmuTestSetup::RESOURCE_LOCATION, &CALLBACKS, fmi2False, fmi2False);
	if (c == nullptr)
		return nullptr;
	fmu.setupExperiment(c, fmi2True, FmuTestSetup::TOLERANCE, 0, fmi2True, FmuTestSetup::STOP_TIME);
	fmu.enterInitializationMode(c);
	const fmi2ValueReference in = FmuTestSetup::VR_TEST_INPUT;
	const fmi2Real input = FmuTestSetup::INITIAL_INPUT;
	fmu.setReal(c, &in, 1, &input);
	fmu.exitInitializationMode(c);
	return c;
}

std::vector<double> outputs(const FmuLibrary & fmu, fmi2Component c) {
	const fmi2ValueReference vr[2] = { FmuTestSetup::VR_OUTPUT_1, FmuTestSetup::VR_OUTPUT_2 };
	std::vector<double> y(2, 0.0);
	EXPECT_EQ(fmu.getReal(c, vr, 2, y.data()), fmi2OK);
	return y;
}


/*! Data lines of the FMU's own output table in a result root ("results/fmu_outputs.tsv"). */
QStringList fmuOutputs(const char * resultRoot) {
	QFile f(QString::fromUtf8(resultRoot) + QStringLiteral("/results/fmu_outputs.tsv"));
	if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
		return QStringList();
	QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
	lines.removeFirst(); // caption
	return lines;
}

} // namespace


TEST(FmuDrivers, BothDriversRunTwoDaysAndAgree) {
	QFile::remove(QString::fromUtf8(FmuTestSetup::RESULT_DIR_ME) + QStringLiteral("/results/fmu_outputs.tsv"));
	QFile::remove(QString::fromUtf8(FmuTestSetup::RESULT_DIR_CS) + QStringLiteral("/results/fmu_outputs.tsv"));
	const DriverRun me = runDriver(FMU_TEST_ME_EXE, "OutputValues_ME.txt");
	const DriverRun cs = runDriver(FMU_TEST_CS_EXE, "OutputValues_CS.txt");
	ASSERT_EQ(me.m_exitCode, 0) << me.m_console.toStdString();
	ASSERT_EQ(cs.m_exitCode, 0) << cs.m_console.toStdString();
	ASSERT_EQ(me.m_values.size(), 2880u);
	ASSERT_EQ(cs.m_values.size(), 288u);
	EXPECT_EQ(me.m_malformedLines, 0);
	EXPECT_EQ(cs.m_malformedLines, 0);
	EXPECT_EQ(consoleLines(me.m_console), 2880);
	EXPECT_EQ(consoleLines(cs.m_console), 288);

	// lines every 60 s (model exchange) and 600 s (co-simulation), from t = 0
	EXPECT_DOUBLE_EQ(me.m_values[1][0], 0.02);
	EXPECT_DOUBLE_EQ(me.m_values.back()[0], 47.98);
	EXPECT_DOUBLE_EQ(cs.m_values[1][0], 0.17);
	EXPECT_DOUBLE_EQ(cs.m_values.back()[0], 47.83);

	// a heated office in January: temperatures of a room, no drift or blow-up of the Euler steps
	for (const DriverRun * run : { &me, &cs })
		for (const std::vector<double> & v : run->m_values) {
			ASSERT_EQ(v.size(), 3u);
			EXPECT_GT(v[1], 12.0);
			EXPECT_LT(v[1], 28.0);
			EXPECT_GT(v[2], 12.0);
			EXPECT_LT(v[2], 28.0);
		}

	// the co-simulation line of t holds the outputs at the end of its step, t + 600 s, which is
	// the model-exchange line 10 (k + 1)
	double maxDifference = 0;
	for (size_t k = 0; k + 1 < cs.m_values.size(); ++k) {
		const std::vector<double> & m = me.m_values[10*(k + 1)];
		maxDifference = std::max(maxDifference, std::fabs(m[1] - cs.m_values[k][1]));
		maxDifference = std::max(maxDifference, std::fabs(m[2] - cs.m_values[k][2]));
	}
	EXPECT_LT(maxDifference, 0.2);

	// the FMU's own hourly records in the result directories handed to it: hours 0..47 (model
	// exchange), 0..48 (co-simulation, the rolled-back steps left no records behind)
	const QStringList meRecords = fmuOutputs(FmuTestSetup::RESULT_DIR_ME);
	const QStringList csRecords = fmuOutputs(FmuTestSetup::RESULT_DIR_CS);
	ASSERT_EQ(meRecords.size(), 48);
	ASSERT_EQ(csRecords.size(), 49);
	for (int h = 0; h < csRecords.size(); ++h)
		EXPECT_DOUBLE_EQ(csRecords[h].split(QLatin1Char('\t'))[0].toDouble(), h);
	EXPECT_DOUBLE_EQ(meRecords.back().split(QLatin1Char('\t'))[0].toDouble(), 47);
}


TEST(FmuDrivers, ForeignGuidEndsWithInstantiationError) {
	ForeignGuid guid;
	ASSERT_TRUE(guid.valid());
	for (const char * exe : { FMU_TEST_ME_EXE, FMU_TEST_CS_EXE }) {
		const DriverRun run = runDriver(exe, exe == std::string(FMU_TEST_ME_EXE) ? "OutputValues_ME.txt" : "OutputValues_CS.txt");
		EXPECT_EQ(run.m_exitCode, 1) << exe;
		EXPECT_TRUE(run.m_console.contains(QLatin1String("Error instantiating model."))) << run.m_console.toStdString();
		EXPECT_TRUE(run.m_console.contains(QLatin1String("does not match"))) << run.m_console.toStdString();
		EXPECT_FALSE(run.m_hasOutputFile);
	}
}


TEST(FmuDrivers, OutputFileThatCannotBeCreatedIsAFailure) {
	for (const char * exe : { FMU_TEST_ME_EXE, FMU_TEST_CS_EXE }) {
		const DriverRun run = runDriver(exe, exe == std::string(FMU_TEST_ME_EXE) ? "OutputValues_ME.txt" : "OutputValues_CS.txt", true);
		EXPECT_EQ(run.m_exitCode, 1) << exe;
		EXPECT_TRUE(run.m_console.contains(QLatin1String("Cannot create output file"))) << run.m_console.toStdString();
	}
}


TEST(FmuDrivers, FailedCallsEndTheDriversWithTheFunctionsName) {
	// a room model with an outdoor temperature of 1e308 C in hour 10 (no export writes one: the climate check
	// refuses it): the room's flows overflow, co-simulation steps fail, model exchange fails
	const QString image = QStringLiteral(FMU_UNPACKED_DIR "/resources/roomModel.bin");
	QFile f(image);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	RZ::RoomBalanceModel::Parameters p = RZ::BalanceModelImage::read(f.readAll().toStdString());
	f.close();
	p.m_outdoorTemperature[10] = 1e308;
	{
		ReplacedFile damaged(image, QByteArray::fromStdString(RZ::BalanceModelImage::write(p)));
		ASSERT_TRUE(damaged.valid());
		const DriverRun cs = runDriver(FMU_TEST_CS_EXE, "OutputValues_CS.txt");
		EXPECT_EQ(cs.m_exitCode, 1);
		EXPECT_TRUE(cs.m_console.contains(QLatin1String("fmi2DoStep failed (status fmi2Error)."))) << cs.m_console.toStdString();
		// the lines up to the failed step in hour 9, no frozen outputs after it
		ASSERT_FALSE(cs.m_values.empty());
		EXPECT_LT(cs.m_values.back()[0], 10.0);
		const DriverRun me = runDriver(FMU_TEST_ME_EXE, "OutputValues_ME.txt");
		EXPECT_EQ(me.m_exitCode, 1);
		// the smooth interpolation of the climate reaches the value already from the middle of hour 8: the derivatives
		// then cannot be evaluated, or the explicit Euler steps run away, whichever comes first
		const bool runAway = me.m_console.contains(QLatin1String("fmi2SetContinuousStates failed (status fmi2Error)."))
				&& me.m_console.contains(QLatin1String("(the integration has run away)"));
		const bool notEvaluated = me.m_console.contains(QLatin1String("fmi2GetDerivatives failed (status fmi2Error)."));
		EXPECT_TRUE(runAway || notEvaluated) << me.m_console.toStdString();
		for (const std::vector<double> & v : me.m_values)
			EXPECT_LT(std::fabs(v[1]), 1e4) << "a temperature no room can have was written";
	}

	// the FMU cannot write its own table: fmi2FreeInstance logs the error, the driver fails
	const QString resultDir = QString::fromUtf8(FmuTestSetup::RESULT_DIR_CS);
	QDir(resultDir).removeRecursively();
	QDir().mkpath(resultDir);
	{
		QFile blocked(resultDir + QStringLiteral("/results"));
		ASSERT_TRUE(blocked.open(QIODevice::WriteOnly));
		blocked.write("a file where the results folder belongs");
		blocked.close();
		const DriverRun cs = runDriver(FMU_TEST_CS_EXE, "OutputValues_CS.txt");
		EXPECT_EQ(cs.m_exitCode, 1);
		EXPECT_TRUE(cs.m_console.contains(QLatin1String("Cannot write the FMU outputs"))) << cs.m_console.toStdString();
		EXPECT_TRUE(cs.m_console.contains(QLatin1String("fmi2FreeInstance reported an error."))) << cs.m_console.toStdString();
		// every step was done: past the stop time to the end of the second day
		EXPECT_EQ(cs.m_values.size(), 288u);
		blocked.remove();
	}
}


TEST(FmuDrivers, IncompleteBinaryIsRefusedBeforeLoading) {
	const QString binary = QString::fromUtf8(FmuTestSetup::FMU_BINARY);
	QFile f(binary);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	const QByteArray good = f.readAll();
	f.close();
	const QByteArray damages[] = { QByteArray(), good.left(60), good.left(good.size()/2), good.left(good.size() - 1),
								   QByteArray("#!/bin/sh\necho not a library\n") };
	for (const QByteArray & d : damages) {
		ReplacedFile damaged(binary, d);
		ASSERT_TRUE(damaged.valid());
		for (const char * exe : { FMU_TEST_ME_EXE, FMU_TEST_CS_EXE }) {
			const DriverRun run = runDriver(exe, exe == std::string(FMU_TEST_ME_EXE) ? "OutputValues_ME.txt" : "OutputValues_CS.txt");
			EXPECT_EQ(run.m_exitCode, 1) << exe << " with " << d.size() << " bytes";
			EXPECT_TRUE(run.m_console.contains(QLatin1String("is no complete shared library (cut short or damaged)."))) << run.m_console.toStdString();
			EXPECT_FALSE(run.m_hasOutputFile);
		}
	}
	EXPECT_NO_THROW(checkSharedObject(binary.toStdString()));
}


TEST(FmuBinary, StepAfterRolledBackStepsEqualsSingleStep) {
	FmuLibrary fmu(FmuTestSetup::FMU_BINARY);
	// serialisation is not used by the drivers: resolved here from the same (already loaded) binary
	void * handle = dlopen(FmuTestSetup::FMU_BINARY, RTLD_NOW | RTLD_LOCAL);
	ASSERT_NE(handle, nullptr);
	auto serializedSize = reinterpret_cast<fmi2SerializedFMUstateSizeTYPE *>(dlsym(handle, "fmi2SerializedFMUstateSize"));
	auto serialize = reinterpret_cast<fmi2SerializeFMUstateTYPE *>(dlsym(handle, "fmi2SerializeFMUstate"));
	auto deserialize = reinterpret_cast<fmi2DeSerializeFMUstateTYPE *>(dlsym(handle, "fmi2DeSerializeFMUstate"));
	ASSERT_TRUE(serializedSize != nullptr && serialize != nullptr && deserialize != nullptr);

	fmi2Component rolledBack = startCoSimulation(fmu);
	fmi2Component single = startCoSimulation(fmu);
	ASSERT_NE(rolledBack, nullptr);
	ASSERT_NE(single, nullptr);

	const fmi2ValueReference in = FmuTestSetup::VR_TEST_INPUT;
	auto setInput = [&fmu, &in](fmi2Component c, double u) { fmu.setReal(c, &in, 1, &u); };
	// the same history for both, up to shortly before the input switch at 21600 s
	for (double t = 0; t < 19800; t += 600) {
		setInput(rolledBack, FmuTestDriver::scheduledInput(t));
		setInput(single, FmuTestDriver::scheduledInput(t));
		ASSERT_EQ(fmu.doStep(rolledBack, t, 600, fmi2True), fmi2OK);
		ASSERT_EQ(fmu.doStep(single, t, 600, fmi2True), fmi2OK);
	}
	fmi2FMUstate state = nullptr;
	for (double t = 19800; t < 24600; t += 600) {
		setInput(rolledBack, FmuTestDriver::scheduledInput(t));
		ASSERT_EQ(fmu.getFMUstate(rolledBack, &state), fmi2OK);
		// a longer step and one with another input, both discarded
		ASSERT_EQ(fmu.doStep(rolledBack, t, 1200, fmi2False), fmi2OK);
		ASSERT_EQ(fmu.setFMUstate(rolledBack, state), fmi2OK);
		setInput(rolledBack, 2000);
		ASSERT_EQ(fmu.doStep(rolledBack, t, 600, fmi2False), fmi2OK);
		ASSERT_EQ(fmu.setFMUstate(rolledBack, state), fmi2OK);
		ASSERT_EQ(fmu.doStep(rolledBack, t, 600, fmi2True), fmi2OK);

		setInput(single, FmuTestDriver::scheduledInput(t));
		ASSERT_EQ(fmu.doStep(single, t, 600, fmi2True), fmi2OK);
		EXPECT_EQ(outputs(fmu, rolledBack), outputs(fmu, single)) << "step at t = " << t;
	}

	// a serialised state restores the same way
	size_t size = 0;
	fmi2FMUstate saved = nullptr;
	ASSERT_EQ(fmu.getFMUstate(single, &saved), fmi2OK);
	ASSERT_EQ(serializedSize(single, saved, &size), fmi2OK);
	std::vector<fmi2Byte> bytes(size);
	ASSERT_EQ(serialize(single, saved, bytes.data(), size), fmi2OK);
	const std::vector<double> before = outputs(fmu, single);
	ASSERT_EQ(fmu.doStep(single, 24600, 600, fmi2True), fmi2OK);
	const std::vector<double> after = outputs(fmu, single);
	fmi2FMUstate restored = nullptr;
	ASSERT_EQ(deserialize(single, bytes.data(), size, &restored), fmi2OK);
	ASSERT_EQ(fmu.setFMUstate(single, restored), fmi2OK);
	EXPECT_EQ(outputs(fmu, single), before);
	ASSERT_EQ(fmu.doStep(single, 24600, 600, fmi2True), fmi2OK);
	EXPECT_EQ(outputs(fmu, single), after);
	// a truncated image is refused
	fmi2FMUstate broken = nullptr;
	EXPECT_EQ(deserialize(single, bytes.data(), size - 8, &broken), fmi2Error);
	EXPECT_EQ(broken, nullptr);

	fmu.freeFMUstate(single, &restored);
	fmu.freeFMUstate(single, &saved);
	fmu.freeFMUstate(rolledBack, &state);
	fmu.freeInstance(rolledBack);
	fmu.freeInstance(single);
	dlclose(handle);
}


TEST(FmuBinary, LongStepAgreesWithShortSteps) {
	// a communication step over several hours steps through each hour's constant inputs
	FmuLibrary fmu(FmuTestSetup::FMU_BINARY);
	fmi2Component longStep = startCoSimulation(fmu);
	fmi2Component shortSteps = startCoSimulation(fmu);
	ASSERT_NE(longStep, nullptr);
	ASSERT_NE(shortSteps, nullptr);
	ASSERT_EQ(fmu.doStep(longStep, 0, 5*3600 + 900, fmi2True), fmi2OK);
	for (int k = 0; k < 5*6 + 1; ++k)
		ASSERT_EQ(fmu.doStep(shortSteps, 600*k, k < 30 ? 600 : 900, fmi2True), fmi2OK);
	const std::vector<double> a = outputs(fmu, longStep), b = outputs(fmu, shortSteps);
	EXPECT_NEAR(a[0], b[0], 0.01);
	EXPECT_NEAR(a[1], b[1], 0.01);
	// a step that does not start at the FMU's time is refused
	EXPECT_EQ(fmu.doStep(longStep, 0, 600, fmi2True), fmi2Error);
	fmu.freeInstance(longStep);
	fmu.freeInstance(shortSteps);
}
