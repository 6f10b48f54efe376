// The moisture connectors of an FMU exported with the moisture balance and both connector flags:
// vapour and liquid sources reach the room air balance as the model description documents them.
#include <cmath>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "FmuLibrary.h"

namespace {

void logNothing(fmi2ComponentEnvironment, fmi2String, fmi2Status, fmi2String, fmi2String, ...) {}

/*! Runs a program; true when it ends with exit code 0. */
bool run(const QString & program, const QStringList & args, const QString & workDir) {
	QProcess p;
	p.setWorkingDirectory(workDir);
	p.setProcessChannelMode(QProcess::MergedChannels);
	p.start(program, args);
	return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace


TEST(FmuMoistureConnectors, VapourAndLiquidSourcesReachTheRoomAir) {
	QTemporaryDir tmp;
	const QDir dir(tmp.path());
	// the test project with the moisture balance and both connectors (bits 4 and 5)
	QFile in(QStringLiteral(WENDORA_TEST_FMU_PROJECT));
	ASSERT_TRUE(in.open(QIODevice::ReadOnly));
	QByteArray project = in.readAll();
	project.replace("<EnableMoistureBalance>0</EnableMoistureBalance>", "<EnableMoistureBalance>1</EnableMoistureBalance>");
	project.replace("<FmuConnectorFlags>0</FmuConnectorFlags>", "<FmuConnectorFlags>48</FmuConnectorFlags>");
	QFile out(dir.filePath(QStringLiteral("Moist.rmxml")));
	ASSERT_TRUE(out.open(QIODevice::WriteOnly));
	out.write(project);
	out.close();

	ASSERT_TRUE(run(QStringLiteral(WENDORA_SOLVER_EXE), { out.fileName(), QStringLiteral("--fmu-export=") + dir.filePath(QStringLiteral("Moist.fmu")),
				QStringLiteral("--output-dir=") + dir.filePath(QStringLiteral("solver")) }, tmp.path()));
	ASSERT_TRUE(dir.mkpath(QStringLiteral("unpacked")));
	ASSERT_TRUE(run(QStringLiteral(CMAKE_COMMAND_EXE), { QStringLiteral("-E"), QStringLiteral("tar"), QStringLiteral("xf"),
				dir.filePath(QStringLiteral("Moist.fmu")) }, dir.filePath(QStringLiteral("unpacked"))));
	QFile guidFile(dir.filePath(QStringLiteral("unpacked/resources/guid.txt")));
	ASSERT_TRUE(guidFile.open(QIODevice::ReadOnly));
	const QByteArray guid = guidFile.readAll().trimmed();
	const QByteArray resources = "file://" + QFile::encodeName(dir.filePath(QStringLiteral("unpacked/resources")));

	FmuLibrary fmu(dir.filePath(QStringLiteral("unpacked/binaries/linux64/Moist.so")).toStdString());
	const fmi2CallbackFunctions callbacks = { logNothing, nullptr, nullptr, nullptr, nullptr };
	fmi2Component c = fmu.instantiate("moisture", fmi2ModelExchange, guid.constData(), resources.constData(),
									  &callbacks, fmi2False, fmi2False);
	ASSERT_NE(c, nullptr);
	fmu.setupExperiment(c, fmi2False, 0, 0, fmi2False, 0);
	fmu.enterInitializationMode(c);
	fmu.exitInitializationMode(c);

	// air temperature and vapour density are the first two of 79 states
	const size_t n = 79;
	std::vector<double> x(n), base(n), vapour(n), liquid(n);
	ASSERT_EQ(fmu.getContinuousStates(c, x.data(), n), fmi2OK);
	ASSERT_EQ(fmu.getDerivatives(c, base.data(), n), fmi2OK);
	const fmi2ValueReference rh = 1020, vapourSource = 2002, liquidSource = 2003;
	double relativeHumidity = -1;
	ASSERT_EQ(fmu.getReal(c, &rh, 1, &relativeHumidity), fmi2OK);
	EXPECT_GT(relativeHumidity, 5);
	EXPECT_LT(relativeHumidity, 100);

	const double G = 1e-4; // kg/s
	fmu.setReal(c, &vapourSource, 1, &G);
	ASSERT_EQ(fmu.getDerivatives(c, vapour.data(), n), fmi2OK);
	const double zero = 0;
	fmu.setReal(c, &vapourSource, 1, &zero);
	fmu.setReal(c, &liquidSource, 1, &G);
	ASSERT_EQ(fmu.getDerivatives(c, liquid.data(), n), fmi2OK);

	// both add the same vapour; the evaporating liquid takes L_v G from the air:
	// C_a d(dT_a/dt) = -L_v G with C_a = rho c_p V + m c of the test room (60 m3, 500 kg at 1500 J/(kg K))
	EXPECT_GT(vapour[1] - base[1], 0);
	EXPECT_NEAR(liquid[1] - base[1], vapour[1] - base[1], 1e-12);
	EXPECT_NEAR(vapour[0], base[0], 1e-12);
	const double airCapacity = 1.2*1006*60 + 500*1500;
	EXPECT_NEAR(liquid[0] - base[0], -2.45e6*G/airCapacity, 1e-3*2.45e6*G/airCapacity);

	// a heat input of 1 kW: C_a d(dT_a/dt) = 1000 W
	fmu.setReal(c, &liquidSource, 1, &zero);
	const fmi2ValueReference heat = 2001;
	const double Q = 1000;
	fmu.setReal(c, &heat, 1, &Q);
	std::vector<double> heated(n);
	ASSERT_EQ(fmu.getDerivatives(c, heated.data(), n), fmi2OK);
	EXPECT_NEAR(heated[0] - base[0], Q/airCapacity, 1e-3*Q/airCapacity);
	// unknown references are refused
	const fmi2ValueReference unknown = 999;
	double v = 0;
	EXPECT_EQ(fmu.getReal(c, &unknown, 1, &v), fmi2Error);
	fmu.freeInstance(c);
}
