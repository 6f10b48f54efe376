// Tests of the station record through the shared library: data-type flags of read files, language
// rules, repeated and changed reads, unreadable files, the station objects of the station list.
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include "GuiTest_Main.h"

#include "ZUL_Exception.h"

#include "MTRGUI_StationInformation.h"

#include "MTRGUI_TestHelpers.h"

using namespace MTRGUITest;
using MTRGUI::StationInformation;

class StationInformationTest : public QObject {
	Q_OBJECT
private slots:
	void flagsFollowTheSeriesStatus_data();
	void flagsFollowTheSeriesStatus();
	void cityAndCountryFollowTheLanguage_data();
	void cityAndCountryFollowTheLanguage();
	void repeatedReadKeepsDataAndFilename();
	void changedFileIsReadAgain();
	void unreadableFileThrowsAndForgetsTheFile();
	void nonCyclicTimePointsAreMarked();
	void parseChecksNumbers_data();
	void parseChecksNumbers();
	void parseTakesTextsFlagsAndComments();
	void fromJSONGivesEmptyRecordsForBadTexts();
	void toJSONWritesTheStationObject();
	void completeTakesNamesFromTheCountries();
	void writeZULFileNeedsData();

private:
	// One folder for the whole run, so each test function uses its own file names. Data-driven
	// tests overwrite their file from row to row and read it with a new record.
	QTemporaryDir	m_dir;
};


void StationInformationTest::flagsFollowTheSeriesStatus_data() {
	QTest::addColumn<unsigned int>("mask");
	QTest::addColumn<int>("missingInSeries");	// -1: none
	QTest::addColumn<QString>("expectedFlags");	// rain, short-wave, long-wave, temperature, humidity, driving rain
	QTest::addColumn<bool>("hasData");

	// Each digit is one flag in the order given above, so the 1 in fourth place is the
	// temperature.
	QTest::newRow("temperature only") << TEMPERATURE << -1 << "000100" << true;
	// The rain flag is set, yet hasData() stays false: rain alone does not count as data.
	QTest::newRow("rain only has no bar") << RAIN << -1 << "100000" << false;
	QTest::newRow("air pressure only has no bar") << PRESSURE << -1 << "000000" << false;
	// The short-wave flag needs direct and diffuse radiation together; one of them sets nothing.
	QTest::newRow("direct radiation without diffuse") << (1u << CDL::DirectRadiationNormal) << -1 << "000000" << false;
	// Driving rain has no series of its own here: the last digit follows from wind and rain
	// together.
	QTest::newRow("wind and rain drive rain") << (WIND | RAIN) << -1 << "100001" << true;
	QTest::newRow("everything") << ALL_SERIES << -1 << "111111" << true;
	QTest::newRow("a missing temperature value") << ALL_SERIES << int(CDL::Temperature) << "111011" << true;
	// Only the derived driving rain is lost, while the rain flag itself stays set.
	QTest::newRow("a missing wind speed value") << ALL_SERIES << int(CDL::WindVelocity) << "111110" << true;
}


void StationInformationTest::flagsFollowTheSeriesStatus() {
	QFETCH(unsigned int, mask);
	QFETCH(int, missingInSeries);
	QFETCH(QString, expectedFlags);
	QFETCH(bool, hasData);

	CDL loader = makeLoader(mask);
	// A single bad value in the series is enough to take its flag away.
	if (missingInSeries >= 0)
		loader.m_data[missingInSeries][100] = -9999;
	const QString file = writeClimateFile(m_dir.filePath("flags.mvb"), loader);

	StationInformation s("en");
	s.readInfo(QFileInfo(file), MTRGUI::CS_ClimateDB, true, false);
	// The digits are put together in the order of the expectedFlags column, so one comparison
	// covers the six flags and a failure shows them side by side.
	const QString flags = QString("%1%2%3%4%5%6").arg(int(s.m_containsRain)).arg(int(s.m_containsShortwaveRadiation))
		.arg(int(s.m_containsLongwaveRadiation)).arg(int(s.m_containsTemperature)).arg(int(s.m_containsRelhum))
		.arg(int(s.m_containsDrivingRain));
	QCOMPARE(flags, expectedFlags);
	QCOMPARE(s.hasData(), hasData);
	QCOMPARE(s.m_climateSource, MTRGUI::CS_ClimateDB);
	QCOMPARE(s.m_filename, QString("flags.mvb"));
	QCOMPARE(s.m_file.absoluteFilePath(), QFileInfo(file).absoluteFilePath());

	// a header-only read knows no data types
	StationInformation header("en");
	// With false as third argument the series are not read, although the file holds them; the
	// coordinates are still available.
	header.readInfo(QFileInfo(file), MTRGUI::CS_UserClimateDB, false, false);
	QVERIFY(!header.hasData());
	QVERIFY(!header.m_containsTemperature && !header.m_containsRain);
	QCOMPARE(header.m_latitude, 52.4);
}


void StationInformationTest::cityAndCountryFollowTheLanguage_data() {
	QTest::addColumn<QString>("encodedCity");
	QTest::addColumn<QString>("langId");
	QTest::addColumn<QString>("city");

	// Each entry is language:text, joined by a bar. The lookup takes the own language, then
	// English, then nothing; a text without a language prefix holds for each language.
	QTest::newRow("own language") << "de:München|en:Munich" << "de" << "München";
	QTest::newRow("English when the own is missing") << "en:Munich" << "de" << "Munich";
	// A text in some third language is not used as a last resort; the field stays empty.
	QTest::newRow("no English either") << "fr:Munich" << "de" << "";
	QTest::newRow("a plain name is every language's") << "Potsdam" << "de" << "Potsdam";
}


void StationInformationTest::cityAndCountryFollowTheLanguage() {
	QFETCH(QString, encodedCity);
	QFETCH(QString, langId);
	QFETCH(QString, city);
	CDL loader = makeLoader(TEMPERATURE, encodedCity.toStdString());
	// City and country get the same encoded text, so one expected value checks both fields.
	loader.m_country = encodedCity.toStdString();
	const QString file = writeClimateFile(m_dir.filePath("city.mvb"), loader);
	StationInformation s(langId);
	s.readInfo(QFileInfo(file), MTRGUI::CS_ClimateDB, true, false);
	QCOMPARE(s.m_city, city);
	QCOMPARE(s.m_countryLong, city);
	QCOMPARE(s.m_source, QString("test data"));
	QCOMPARE(s.m_comments, QString("generated"));
	QCOMPARE(s.m_timeZone, 1);
	QCOMPARE(s.m_elevation, 81.0);
}


void StationInformationTest::repeatedReadKeepsDataAndFilename() {
	const QString file = writeClimateFile(m_dir.filePath("repeat.mvb"), TEMPERATURE);
	StationInformation s("en");
	s.m_name = "Station";
	s.readInfo(QFileInfo(file), MTRGUI::CS_UserClimateDB, true, false);
	QVERIFY(s.m_containsTemperature);

	// a second read of the unchanged file reads nothing: what the record holds stays
	s.setFilename("lists/repeat.mvb");
	// Changed only in the loader held in memory. That this text turns up in m_city shows that the
	// second call takes its texts from the loader instead of the file.
	s.m_loader.m_city = "held in memory";
	s.readInfo(QFileInfo(file), MTRGUI::CS_UserClimateDB, true, false);
	QCOMPARE(s.m_city, QString("held in memory"));
	// The first read had set the plain file name; a repeated read must not put it back over the
	// path given by setFilename().
	QCOMPARE(s.m_filename, QString("lists/repeat.mvb"));
	QCOMPARE(s.m_name, QString("Station"));
	QVERIFY(s.m_containsTemperature);
	QVERIFY(s.hasData());

	// The last argument decides about the name: true clears it even though the file is unchanged,
	// false kept it above.
	s.readInfo(QFileInfo(file), MTRGUI::CS_UserClimateDB, true, true);
	QVERIFY(s.m_name.isEmpty());
}


void StationInformationTest::changedFileIsReadAgain() {
	const QString file = writeClimateFile(m_dir.filePath("changed.mvb"), TEMPERATURE);
	StationInformation s("en");
	s.readInfo(QFileInfo(file), MTRGUI::CS_ClimateDB, true, false);
	QVERIFY(!s.m_containsRelhum);

	// same size, later modification time: the file must still be read again
	CDL loader = makeLoader(TEMPERATURE, "Testorx");
	writeClimateFile(file, loader);
	QFile f(file);
	// The file has to be open for setFileTime() to work.
	QVERIFY(f.open(QIODevice::ReadWrite));
	// Ten seconds ahead, because both writes may fall into the same tick of the file system's
	// clock and would then look alike.
	QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime));
	f.close();
	s.readInfo(QFileInfo(file), MTRGUI::CS_ClimateDB, true, false);
	QCOMPARE(s.m_city, QString("Testorx"));

	// other data, other size
	writeClimateFile(file, TEMPERATURE | RELHUM);
	// The rewrite sets the modification time back to the present, before the one set ten seconds
	// ahead. Looking only for a later time would miss this change; the size differs as well.
	s.readInfo(QFileInfo(file), MTRGUI::CS_ClimateDB, true, false);
	QVERIFY(s.m_containsRelhum);
	QCOMPARE(s.m_filename, QString("changed.mvb"));
}


void StationInformationTest::unreadableFileThrowsAndForgetsTheFile() {
	const QString file = m_dir.filePath("broken.mvb");
	QFile f(file);
	QVERIFY(f.open(QIODevice::WriteOnly));
	f.write("this is no climate container");
	f.close();

	StationInformation s("en");
	s.m_name = "Broken";
	s.m_country = "DEU";
	// Without this flag a read that does not throw would skip the checks in the handler unnoticed.
	bool caught = false;
	try {
		s.readInfo(QFileInfo(file), MTRGUI::CS_UserClimateDB, true, false);
	}
	catch (ZUL::Exception & ex) {	// thrown inside the library, caught here by type
		caught = true;
		QCOMPARE(QString(ex.what()), QString("Could not read climate file"));
		// The second part of a message names the place it comes from; the last message is the one
		// of readInfo() itself.
		QCOMPARE(QString::fromStdString(ex.messages().back().second), QString("[StationInformation::readInfo]"));
		// At least one more message has to be there, so the error from further inside is passed on
		// as well.
		QVERIFY(ex.messages().size() >= 2);
	}
	QVERIFY(caught);
	// File, filename and name are cleared, so the record no longer claims to hold this file. The
	// country set before the call stays, and the source is that of the failed call.
	QVERIFY(s.m_filename.isEmpty());
	QVERIFY(s.m_name.isEmpty());
	QVERIFY(s.m_file.filePath().isEmpty());
	QCOMPARE(s.m_country, QString("DEU"));
	QCOMPARE(s.m_climateSource, MTRGUI::CS_UserClimateDB);
	QVERIFY(!s.hasData());
}


void StationInformationTest::nonCyclicTimePointsAreMarked() {
	CDL loader = makeLoader(TEMPERATURE);
	// The middle of each hour in seconds: the last point, 8759 * 3600 + 1800 = 31534200, still
	// lies within the year of 31536000 s.
	for (unsigned int i = 0; i < 8760; ++i)
		loader.m_timePoints.push_back(i * 3600.0 + 1800);
	StationInformation s("en");
	s.readInfo(QFileInfo(writeClimateFile(m_dir.filePath("cyclic.mvb"), loader)), MTRGUI::CS_ClimateDB, true, false);
	QCOMPARE(s.m_nonCyclicData, 0);

	// One year is 365 * 86400 = 31536000 s. Moving only the last point to the end of a second year
	// is enough to set the mark.
	loader.m_timePoints.back() = 2 * 31536000.0;	// beyond one year
	s.readInfo(QFileInfo(writeClimateFile(m_dir.filePath("noncyclic.mvb"), loader)), MTRGUI::CS_ClimateDB, true, false);
	QCOMPARE(s.m_nonCyclicData, 1);
}


void StationInformationTest::parseChecksNumbers_data() {
	QTest::addColumn<QString>("json");
	QTest::addColumn<bool>("accepted");

	// The limit lies between -998.5, refused in a later row, and -998, accepted in the next.
	QTest::newRow("elevation -999") << R"({"elevation": -999})" << false;
	QTest::newRow("elevation -998") << R"({"elevation": -998})" << true;
	// Time zones must be whole numbers; a fraction is refused, not rounded.
	QTest::newRow("time zone 1.5") << R"({"time_zone": 1.5})" << false;
	QTest::newRow("time zone -5") << R"({"time_zone": -5})" << true;
	// Texts are not converted to numbers, and a null is refused too, whereas an absent key is
	// fine, as the empty object shows.
	QTest::newRow("latitude as text") << R"({"coord_latitude": "52.4"})" << false;
	QTest::newRow("longitude null") << R"({"coord_longitude": null})" << false;
	QTest::newRow("precipitation -998.5") << R"({"annual_precipitation": -998.5})" << false;
	QTest::newRow("all numbers") << R"({"coord_latitude": 52.4, "coord_longitude": 13.1, "elevation": 81,
		"time_zone": 1, "average_temperature": 9.5, "annual_precipitation": 590})" << true;
	QTest::newRow("empty object") << "{}" << true;
}


void StationInformationTest::parseChecksNumbers() {
	QFETCH(QString, json);
	QFETCH(bool, accepted);
	StationInformation s("de");
	QCOMPARE(s.parse(QJsonDocument::fromJson(json.toUtf8()).object()), accepted);
	// The source is set for refused objects as well, so it does not tell whether parse()
	// succeeded; only the return value does.
	QCOMPARE(s.m_climateSource, MTRGUI::CS_Remote);
}


void StationInformationTest::parseTakesTextsFlagsAndComments() {
	const char * const json = R"({"name": "Potsdam", "city": "Potsdam", "country": "DEU", "province": "BB",
		"source": "DWD", "wmo_code": 10379, "filename": "climate/DEU_Potsdam.mvb", "contains_rain": true,
		"contains_shortwave_radiation": true, "contains_drivingRain": "yes", "contains_temperature": true,
		"comments": ["a", "b"], "continent": 3, "country_long": "ignored", "Name": "case matters",
		"coord_latitude": 52.38, "time_zone": 1})";
	StationInformation s("de");
	// Unlike a bad number, a text or flag of the wrong type does not make parse() fail: the member
	// is skipped and the rest is taken.
	QVERIFY(s.parse(QJsonDocument::fromJson(json).object()));
	QCOMPARE(s.m_name, QString("Potsdam"));
	QCOMPARE(s.m_country, QString("DEU"));
	QCOMPARE(s.m_stateProvince, QString("BB"));
	QCOMPARE(s.m_filename, QString("climate/DEU_Potsdam.mvb"));
	QCOMPARE(s.m_wmoCode, QString());			// not a text
	QVERIFY(s.m_containsRain && s.m_containsShortwaveRadiation && s.m_containsTemperature);
	QVERIFY(!s.m_containsDrivingRain);			// not a boolean
	// An array of comments becomes one text with a line break between the entries. toJSON() writes
	// it back as that single text, not as an array.
	QCOMPARE(s.m_comments, QString("a\nb"));
	QCOMPARE(s.m_continent, MTRGUI::CT_Somewhere);	// written only
	QVERIFY(s.m_countryLong.isEmpty());
	QCOMPARE(s.m_latitude, 52.38);
	QCOMPARE(s.toJSON().value("comments").toString(), QString("a\nb"));

	// members read before a refused number keep their values
	StationInformation t("de");
	// parse() does not undo anything: temperature and city are taken before the elevation is
	// refused. A caller that needs all or nothing has to drop the record, as fromJSON() does.
	QVERIFY(!t.parse(QJsonDocument::fromJson(R"({"average_temperature": 9, "city": "X", "elevation": -1000})").object()));
	QCOMPARE(t.m_averageTemperature, 9.0);
	QCOMPARE(t.m_city, QString("X"));
}


void StationInformationTest::fromJSONGivesEmptyRecordsForBadTexts() {
	StationInformation broken = StationInformation::fromJSON("{\"name\": ", "de");
	// CS_None marks the failure, since the function returns a record in each case. The language is
	// kept even then.
	QCOMPARE(broken.m_climateSource, MTRGUI::CS_None);
	QCOMPARE(broken.langId(), QString("de"));

	StationInformation refused = StationInformation::fromJSON(R"({"name": "X", "elevation": -999})", "de");
	QCOMPARE(refused.m_climateSource, MTRGUI::CS_None);
	// The name was valid, but the result is an empty record, not the partly filled one parse()
	// leaves behind.
	QVERIFY(refused.m_name.isEmpty());

	StationInformation empty = StationInformation::fromJSON("{}", "en");
	// An empty object is a valid station without values; the source tells it apart from a failed
	// text, which gives CS_None.
	QCOMPARE(empty.m_climateSource, MTRGUI::CS_Remote);
	QVERIFY(empty.m_name.isEmpty());

	StationInformation good = StationInformation::fromJSON(R"({"name": "Rostock", "elevation": 4})", "en");
	QCOMPARE(good.m_climateSource, MTRGUI::CS_Remote);
	QCOMPARE(good.m_name, QString("Rostock"));
	QCOMPARE(good.m_elevation, 4.0);
}


void StationInformationTest::toJSONWritesTheStationObject() {
	StationInformation s("en");
	s.m_name = "Mannheim";
	s.m_continent = MTRGUI::CT_Europe;
	s.m_timeZone = 1;
	s.m_latitude = 49.5;
	s.m_containsRelhum = true;
	s.m_comments = "x";
	const QJsonObject o = s.toJSON();
	QStringList keys = o.keys();
	// Each key is written, also for members that were not set, so readers of the list find the
	// same keys in each station.
	QStringList expected = QStringList() << "continent" << "name" << "city" << "country" << "country_long"
		<< "province" << "province_long" << "source" << "wmo_code" << "coord_latitude" << "coord_longitude"
		<< "elevation" << "time_zone" << "average_temperature" << "annual_precipitation" << "contains_rain"
		<< "contains_shortwave_radiation" << "contains_longwave_radiation" << "contains_temperature"
		<< "contains_relhum" << "contains_drivingRain" << "comments" << "filename";
	// Both lists are sorted, so the check concerns the set of keys and not their order.
	keys.sort();
	expected.sort();
	QCOMPARE(keys, expected);
	// Checked before toInt(), which would also return 0 for a missing or non-numeric value and so
	// match the expected 0 by accident.
	QVERIFY(o.value("continent").isDouble());
	// The enumeration's number is what is written, so reordering the continents would change the
	// meaning of stored lists.
	QCOMPARE(o.value("continent").toInt(), 0);
	QCOMPARE(o.value("time_zone").toInt(), 1);
	QCOMPARE(o.value("contains_relhum").toBool(), true);
	QCOMPARE(o.value("name").toString(), QString("Mannheim"));

	// and back: the written object parses into the same values
	StationInformation back = StationInformation::fromJSON(QJsonDocument(o).toJson(), "en");
	QCOMPARE(back.m_name, s.m_name);
	QCOMPARE(back.m_latitude, s.m_latitude);
	QVERIFY(back.m_containsRelhum);
}


void StationInformationTest::completeTakesNamesFromTheCountries() {
	const MTRGUI::Countries countries;
	StationInformation s("en");
	s.m_country = "DEU";
	s.m_stateProvince = "BE";
	s.complete(countries);
	QCOMPARE(s.m_countryLong, QString("Germany"));
	QCOMPARE(s.m_continent, MTRGUI::CT_Europe);
	QCOMPARE(s.m_stateProvinceLong, QString("Berlin"));

	s.m_country = "XYZ";
	// The record still holds the German names; an unknown code has to empty them, or they would
	// stand beside the wrong country.
	s.complete(countries);
	QVERIFY(s.m_countryLong.isEmpty());
	QCOMPARE(s.m_continent, MTRGUI::CT_Somewhere);
	QVERIFY(s.m_stateProvinceLong.isEmpty());

	StationInformation none("en");
	none.m_countryLong = "kept";
	// Without a country code there is nothing to look up, and the existing long name stays, in
	// contrast to the unknown code above.
	none.complete(countries);
	QCOMPARE(none.m_countryLong, QString("kept"));
}


void StationInformationTest::writeZULFileNeedsData() {
	const QString target = m_dir.filePath("written.mvb");
	StationInformation empty("en");
	// A record without data returns false and does not even create an empty file.
	QVERIFY(!empty.writeZULFile(ZUL::Path(target.toStdString())));
	QVERIFY(!QFile::exists(target));

	StationInformation s("en");
	s.readInfo(QFileInfo(writeClimateFile(m_dir.filePath("source.mvb"), TEMPERATURE | RELHUM)), MTRGUI::CS_ClimateDB, true, false);
	QVERIFY(s.writeZULFile(ZUL::Path(target.toStdString())));
	StationInformation copy("en");
	// Read back by a new record, so the flags can only come from the written file.
	copy.readInfo(QFileInfo(target), MTRGUI::CS_UserClimateDB, true, false);
	QVERIFY(copy.m_containsTemperature && copy.m_containsRelhum);
	// The first series has to come back value for value, without loss from writing and reading.
	QCOMPARE(copy.m_loader.m_data[0], s.m_loader.m_data[0]);
}

GUITEST_MAIN(StationInformationTest)
#include "MTRGUI_StationInformationTest.moc"
