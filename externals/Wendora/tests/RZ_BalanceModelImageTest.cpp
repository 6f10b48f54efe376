// The image of the balance parameters that an exported FMU carries: it rebuilds exactly the model the engine
// simulates, and a damaged image is refused with a message instead of becoming a model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "RZ_BalanceModelImage.h"
#include "RZ_Climate.h"
#include "RZ_Database.h"
#include "RZ_WendoraModelInterface.h"
#include "ZUL_Exception.h"

using namespace RZ;

namespace {

const QString DATA_DIR = QStringLiteral(WENDORA_SOURCE_DIR "/data");

/*! The example project as an initialised model, with a change applied to its room. */
void initExample(WendoraModelInterface & model, const std::function<void(Room &)> & change) {
	Database db;
	db.setDirectories(DATA_DIR, QStringLiteral("/nonexistent-user-database"));
	db.init();
	model.m_room.setTestData();
	change(model.m_room);
	model.m_climate.parseClimateDataDir(DATA_DIR + "/DB_climate", QString());
	ASSERT_TRUE(model.m_climate.loadClimateData(model.m_room.m_climateDataFilePath));
	model.m_climate.m_longitudeRad = model.m_climate.m_location.m_longitudeDeg*0.01745329252;
	model.m_climate.m_latitudeRad = model.m_climate.m_location.m_latitudeDeg*0.01745329252;
	model.init(db);
}

/*! The message stack of the exception that f throws, empty when it throws none. */
std::string thrownMessage(const std::function<void()> & f) {
	try {
		f();
	}
	catch (ZUL::Exception & ex) {
		std::string text;
		for (const ZUL::Exception::MessageEntry & m : ex.messages())
			text += m.first + "\n";
		return text;
	}
	return std::string();
}

} // namespace


TEST(BalanceModelImage, RebuildsTheEnginesModelExactly) {
	struct Variant {
		const char * m_name;
		std::function<void(Room &)> m_change;
	};
	const Variant variants[] = {
		{ "example project", [](Room &) {} },
		{ "moisture balance, heat recovery, cooling with dehumidification and a fixed-temperature neighbour", [](Room & r) {
			r.m_enableMoistureBalance = true;
			r.m_mechanicalVentilationModel.m_type = MechanicalVentilationModel::MVT_HeatRecovery;
			r.m_mechanicalVentilationModel.m_airFlowSchedule = Schedule(60);
			r.m_mechanicalVentilationModel.m_heatRecoveryEfficiency = 0.8;
			r.m_coolingModel.m_type = CoolingModel::CT_SimpleAC;
			r.m_coolingModel.m_maxPower = 1500;
			r.m_coolingModel.m_setPointSchedule = Schedule(25);
			r.m_coolingModel.m_rhSetPointSchedule = Schedule(60);
			r.m_constructions[3].m_kind = RoomConstruction::RCT_FixedTemperature;
			r.m_constructions[3].m_oppositeTemperature = 288.15;
		}},
	};
	for (const Variant & v : variants) {
		SCOPED_TRACE(v.m_name);
		WendoraModelInterface engine;
		initExample(engine, v.m_change);
		const std::string image = BalanceModelImage::write(engine.balanceModel().parameters());
		RoomBalanceModel rebuilt;
		rebuilt.setup(BalanceModelImage::read(image));
		EXPECT_EQ(BalanceModelImage::write(rebuilt.parameters()), image);
		ASSERT_EQ(rebuilt.n(), engine.balanceModel().n());

		// the same derivatives and outputs, bit for bit, at states and times of a year (external inputs included)
		RoomBalanceModel & original = const_cast<RoomBalanceModel &>(engine.balanceModel());
		const double * y0 = engine.y0() + engine.airFlowStateCount(); // the room's states
		std::vector<double> y(y0, y0 + engine.balanceModel().n()), a(y.size()), b(y.size());
		for (double t : { 0.0, 4.5e6, 1.7e7, 3.15e7 }) {
			for (std::size_t i = 0; i < y.size(); ++i)
				y[i] += 0.37*std::sin(t + i);
			original.m_externalHeatFlow = rebuilt.m_externalHeatFlow = 250;
			const unsigned int hour = RoomBalanceModel::hourOfYear(t);
			ASSERT_TRUE(original.evaluate(t, hour, y.data(), a.data()));
			ASSERT_TRUE(rebuilt.evaluate(t, hour, y.data(), b.data()));
			EXPECT_EQ(a, b) << "t = " << t;
			EXPECT_EQ(original.m_operativeTemperature, rebuilt.m_operativeTemperature);
			EXPECT_EQ(original.m_relativeHumidity, rebuilt.m_relativeHumidity);
		}
	}
}


TEST(BalanceModelImage, DamagedImagesAreRefused) {
	WendoraModelInterface engine;
	initExample(engine, [](Room &) {});
	const std::string good = BalanceModelImage::write(engine.balanceModel().parameters());
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	// magic 8 bytes, version 8, then the volume as the first double
	const std::size_t VOLUME = 16;
	auto withDouble = [&good](std::size_t offset, double v) {
		std::string s(good);
		std::memcpy(&s[offset], &v, sizeof(v));
		return s;
	};
	auto withCount = [&good](std::size_t offset, std::uint64_t v) {
		std::string s(good);
		std::memcpy(&s[offset], &v, sizeof(v));
		return s;
	};
	// the count of the components follows the 16 scalar members (12 doubles, 4 int32 flags and kinds)
	const std::size_t COMPONENTS = VOLUME + 12*8 + 4*4;
	struct Damage {
		const char *	m_what;
		std::string		m_image;
		const char *	m_message;
	};
	const Damage damages[] = {
		{ "empty", std::string(), "no room model image" },
		{ "another file", std::string("<?xml version=\"1.0\"?><Room/>"), "no room model image" },
		{ "cut after the header", good.substr(0, 16), "cut short (at 'volume')" },
		{ "cut in the middle", good.substr(0, good.size()/2), "cut short" },
		{ "last byte missing", good.substr(0, good.size() - 1), "cut short (at 'end')" },
		{ "a byte too many", good + "x", "longer than its content" },
		{ "newer layout", withCount(8, 3), "layout version 3" },
		{ "volume not a number", withDouble(VOLUME, NaN), "'volume' that is not a finite number" },
		{ "volume infinite", withDouble(VOLUME, std::numeric_limits<double>::infinity()), "not a finite number" },
		{ "huge component count", withCount(COMPONENTS, 1ull << 40), "damaged (at 'components')" },
	};
	for (const Damage & d : damages) {
		const std::string message = thrownMessage([&d]() { BalanceModelImage::read(d.m_image); });
		EXPECT_NE(message.find(d.m_message), std::string::npos) << d.m_what << ": " << message;
	}
	// a component count that fits the bytes but not the layout is cut short, never a model
	EXPECT_FALSE(thrownMessage([&]() { BalanceModelImage::read(withCount(COMPONENTS, 7)); }).empty());
	// values the image carries faithfully are checked by the model
	RoomBalanceModel model;
	EXPECT_NE(thrownMessage([&]() { model.setup(BalanceModelImage::read(withDouble(VOLUME, -3))); })
			  .find("volume must be positive"), std::string::npos);
}
