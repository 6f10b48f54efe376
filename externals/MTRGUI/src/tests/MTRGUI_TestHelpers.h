// Shared helpers of the climate selection library tests: climate files written into temporary
// folders, and the library's messages collected through its message receiver.
#ifndef MTRGUI_TestHelpersH
#define MTRGUI_TestHelpersH

#include <cmath>
#include <string>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "ZUL_Path.h"

#include "MTR_ClimateDataLoader.h"

#include "GuiTest_FileDialogRecorder.h"
#include "GuiTest_MessageBoxRecorder.h"

#include "MTRGUI_FileDialogHook.h"
#include "MTRGUI_MessageBoxHook.h"
#include "MTRGUI_MessageReceiver.h"

namespace MTRGUITest {

typedef MTR::ClimateDataLoader CDL;

/*! Bit masks of the series in a test climate (bit i = series i present and complete). */
const unsigned int TEMPERATURE = 1u << CDL::Temperature;
const unsigned int RELHUM = 1u << CDL::RelativeHumidity;
const unsigned int SHORTWAVE = (1u << CDL::DirectRadiationNormal) | (1u << CDL::DiffuseRadiationHorizontal);
const unsigned int WIND = (1u << CDL::WindDirection) | (1u << CDL::WindVelocity);
const unsigned int LONGWAVE = 1u << CDL::LongWaveCounterRadiation;
const unsigned int PRESSURE = 1u << CDL::AirPressure;
const unsigned int RAIN = 1u << CDL::Rain;
const unsigned int ALL_SERIES = 0x1ff;

/*! A year of plausible hourly data for the series of the mask; the other series are missing
	(-9999), as the container needs series of equal length. */
inline CDL makeLoader(unsigned int seriesMask, const std::string & city = "Testort") {
	CDL loader;
	loader.m_city = city;
	loader.m_country = "Germany";
	loader.m_source = "test data";
	loader.m_comment = "generated";
	loader.m_latitude = 52.4;
	loader.m_longitude = 13.1;
	loader.m_elevation = 81;
	loader.m_timeZone = 1;
	// typical values of each series: mean and daily amplitude
	const double mean[CDL::NUM_CLIMATE_COMPONENTS] = { 10, 70, 200, 80, 180, 3, 300, 101325, 0.1 };
	const double amplitude[CDL::NUM_CLIMATE_COMPONENTS] = { 5, 20, 200, 80, 170, 2, 30, 500, 0.1 };
	for (unsigned int s = 0; s < CDL::NUM_CLIMATE_COMPONENTS; ++s) {
		loader.m_data[s].assign(8760, CDL::MISSING_VALUE);
		if (!(seriesMask & (1u << s)))
			continue;
		for (unsigned int h = 0; h < 8760; ++h)
			loader.m_data[s][h] = mean[s] + amplitude[s] * std::sin(h * 2 * 3.14159265358979 / 24);
	}
	loader.updateDataStatus();
	return loader;
}

/*! Writes the loader as climate container at path (folders created); returns the path. */
inline QString writeClimateFile(const QString & path, const CDL & loader) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	loader.writeClimateDataZUL(ZUL::Path(path.toStdString()));
	return path;
}

inline QString writeClimateFile(const QString & path, unsigned int seriesMask) {
	return writeClimateFile(path, makeLoader(seriesMask));
}

/*! Collects the messages that the library sends while it lives. */
class LibraryMessages {
public:
	struct Message {
		std::string	text;
		int			type;
		std::string	functionID;
	};

	LibraryMessages() {
		MTRGUI::setMessageReceiver([this](const std::string & text, int type, const std::string & id, int) {
			m_messages.push_back(Message{ text, type, id });
		});
	}
	~LibraryMessages() { MTRGUI::setMessageReceiver(MTRGUI::MessageReceiver()); }

	/*! Texts of the messages of that type (3: errors). */
	QStringList texts(int type) const {
		QStringList list;
		for (const Message & m : m_messages)
			if (m.type == type)
				list << QString::fromStdString(m.text);
		return list;
	}

	std::vector<Message>	m_messages;
};

/*! Records and answers the message boxes of the shared library (its own copy of the dialog hook)
	as well as those of the test program while it lives. */
class LibraryMessageBoxes : public GuiTest::MessageBoxRecorder {
public:
	LibraryMessageBoxes() { m_previousLibraryHook = MTRGUI::setMessageBoxHook(function()); }
	~LibraryMessageBoxes() { MTRGUI::setMessageBoxHook(m_previousLibraryHook); }

	/*! The texts of the recorded boxes. */
	QStringList texts() const {
		QStringList list;
		for (const Ornex::MessageBoxRequest & r : requests())
			list << r.m_text;
		return list;
	}

private:
	Ornex::MessageBoxFunction	m_previousLibraryHook;
};

/*! Records and answers the file dialogs of the shared library (its own copy of the dialog hook)
	as well as those of the test program while it lives. */
class LibraryFileDialogs : public GuiTest::FileDialogRecorder {
public:
	LibraryFileDialogs() { m_previousLibraryHook = MTRGUI::setFileDialogHook(function()); }
	~LibraryFileDialogs() { MTRGUI::setFileDialogHook(m_previousLibraryHook); }

private:
	Ornex::FileDialogFunction	m_previousLibraryHook;
};

/*! Texts of a station list or typed names that must never place a file outside the user climate
	database, nor leave anything behind. */
inline QList<QPair<QString, QString>> hostileNames() {
	return {
		{ "parent levels", "../../x" },
		{ "parent levels with backslashes", "..\\..\\x" },
		{ "placeholder then parent levels", "a{b}/../../.." },
		{ "absolute path", "/etc/x" },
		{ "empty", "" },
		{ "parent", ".." },
		{ "NUL", QString("x") + QChar(0) + "y" },
		{ "300 characters", QString(300, 'x') }
	};
}

/*! Time points of a loader: count values, one hour apart from 3600 s. */
inline void setHourlyTimePoints(CDL & loader, unsigned int count) {
	loader.m_timePoints.clear();
	for (unsigned int i = 0; i < count; ++i)
		loader.m_timePoints.push_back((i + 1) * 3600.0);
	for (std::vector<double> & series : loader.m_data)
		series.resize(count, CDL::MISSING_VALUE);
	loader.updateDataStatus();
}

} // namespace MTRGUITest

#endif // MTRGUI_TestHelpersH
