// Tests of the countries table: the shipped resource and the lookups by country and province code.
#include <map>

#include <QFile>
#include <QTemporaryDir>
#include "GuiTest_Main.h"

#include "MTRGUI_Countries.h"

using MTRGUI::Countries;

class CountriesTest : public QObject {
	Q_OBJECT
private slots:
	// Qt Test pairs this slot with lookups() by the _data suffix and runs lookups() once for each
	// row.
	void lookups_data();
	void lookups();
	void shippedTableHasItsCountriesAndContinents();
	void unreadableOrIncompleteTables();
};


void CountriesTest::lookups_data() {
	QTest::addColumn<QString>("country");
	QTest::addColumn<QString>("province");
	// Passed as int, so the enumeration needs no meta-type declaration for the test table.
	QTest::addColumn<int>("continent");
	QTest::addColumn<QString>("longCountry");
	QTest::addColumn<QString>("longProvince");

	QTest::newRow("Berlin") << "DEU" << "BE" << int(MTRGUI::CT_Europe) << "Germany" << "Berlin";
	QTest::newRow("ASCII names") << "DEU" << "BW" << int(MTRGUI::CT_Europe) << "Germany" << "Baden-Wurttemberg";
	// An unknown province leaves the country's own results untouched.
	QTest::newRow("unknown province") << "DEU" << "XX" << int(MTRGUI::CT_Europe) << "Germany" << "";
	// BE exists for DEU, but provinces are looked up inside their country, so an unknown country
	// gives no province either.
	QTest::newRow("unknown country") << "XYZ" << "BE" << int(MTRGUI::CT_Somewhere) << "" << "";
	QTest::newRow("codes are case sensitive") << "deu" << "BE" << int(MTRGUI::CT_Somewhere) << "" << "";
	QTest::newRow("empty code") << "" << "" << int(MTRGUI::CT_Somewhere) << "" << "";
	QTest::newRow("France's own region code") << "FRA" << "AC" << int(MTRGUI::CT_Europe) << "France" << "Nouvelle-Aquitaine";
	// Not every key is a three-letter code: this entry uses the same word as country and as
	// province key.
	QTest::newRow("climate zones") << "California" << "California" << int(MTRGUI::CT_NorthAmerica) << "Climate Zones" << "CTZ 2016";
	QTest::newRow("Antarctica") << "ATA" << "" << int(MTRGUI::CT_Antarctica) << "Antarctica" << "";
	QTest::newRow("Indonesia lies in the Southwest Pacific") << "IDN" << "" << int(MTRGUI::CT_SouthPacific) << "Indonesia" << "";
}


void CountriesTest::lookups() {
	QFETCH(QString, country);
	QFETCH(QString, province);
	QFETCH(int, continent);
	QFETCH(QString, longCountry);
	QFETCH(QString, longProvince);
	// The default constructor takes the shipped table; it is built anew for each row, so no row
	// depends on another.
	const Countries countries;
	QCOMPARE(int(countries.continent(country)), continent);
	QCOMPARE(countries.longCountry(country), longCountry);
	QCOMPARE(countries.longProvince(country, province), longProvince);
}


void CountriesTest::shippedTableHasItsCountriesAndContinents() {
	const Countries countries;
	// The numbers in this test describe the shipped table and have to be adapted whenever its
	// entries change.
	QCOMPARE(countries.m_countries.size(), std::size_t(250));
	std::map<int, int> perContinent;
	std::size_t provinces = 0;
	QString previous;
	for (const MTRGUI::Country & c : countries.m_countries) {
		++perContinent[c.m_continent];
		provinces += c.m_stateProvinces.size();
		// The strict comparison also rules out duplicate codes, and since previous starts empty,
		// an empty code as well.
		QVERIFY2(previous < c.m_code, qPrintable(c.m_code));	// read in code order
		previous = c.m_code;
		QVERIFY2(!c.m_name.isEmpty(), qPrintable(c.m_code));
		for (const QChar ch : c.m_name)
			QVERIFY2(ch.unicode() < 128, qPrintable(c.m_name));
	}
	QCOMPARE(perContinent[MTRGUI::CT_Africa], 60);
	QCOMPARE(perContinent[MTRGUI::CT_Europe], 54);
	QCOMPARE(perContinent[MTRGUI::CT_Asia], 42);
	QCOMPARE(perContinent[MTRGUI::CT_NorthAmerica], 42);
	QCOMPARE(perContinent[MTRGUI::CT_SouthPacific], 34);
	QCOMPARE(perContinent[MTRGUI::CT_SouthAmerica], 15);
	QCOMPARE(perContinent[MTRGUI::CT_Antarctica], 3);
	// The seven counts above add up to the full table, 60 + 54 + 42 + 42 + 34 + 15 + 3 = 250, so
	// no shipped entry is left without a continent.
	QCOMPARE(perContinent[MTRGUI::CT_Somewhere], 0);
	// The order goes by character code: the lower-case a (97) comes after Z (90), which puts
	// California behind CZE.
	QCOMPARE(countries.m_countries[std::size_t(59)].m_code, QString("California"));	// between CZE and DEU
	// Positions 59 and 60 shift as soon as an entry with a smaller code is added or removed.
	const MTRGUI::Country & germany = countries.m_countries[std::size_t(60)];
	QCOMPARE(germany.m_code, QString("DEU"));
	QCOMPARE(germany.m_stateProvinces.size(), std::size_t(16));
	QCOMPARE(germany.m_stateProvinces.at("BB"), QString("Brandenburg"));
	// Only a lower bound, so single provinces may come and go without touching the test.
	QVERIFY(provinces > 2000);
}


// A table that cannot be opened or parsed gives an object without countries; the constructor
// reports nothing by exception.
void CountriesTest::unreadableOrIncompleteTables() {
	QCOMPARE(Countries(":/text/no_such_table.json").m_countries.size(), std::size_t(0));

	QTemporaryDir dir;
	QFile broken(dir.filePath("broken.json"));
	QVERIFY(broken.open(QIODevice::WriteOnly));
	broken.write("{\"DEU\": {");
	// Closing writes the buffered text to disk before the table is read from it.
	broken.close();
	QCOMPARE(Countries(broken.fileName()).m_countries.size(), std::size_t(0));

	QFile partial(dir.filePath("partial.json"));
	QVERIFY(partial.open(QIODevice::WriteOnly));
	// Keys with a leading underscore describe the country, the others are provinces. AAA lacks its
	// name; BBB has an unknown continent and a province that is a number instead of a text.
	partial.write(R"({"AAA": {"_continent": "Asia", "P1": "One"}, "BBB": {"_name": "Bee", "_continent": "Mars", "P2": 7}})");
	partial.close();
	const Countries countries(partial.fileName());
	// Neither entry is dropped for its defects: each bad or absent member falls back to an empty
	// text or CT_Somewhere on its own.
	QCOMPARE(countries.m_countries.size(), std::size_t(2));
	QCOMPARE(countries.longCountry("AAA"), QString());
	QCOMPARE(countries.continent("AAA"), MTRGUI::CT_Asia);
	QCOMPARE(countries.longProvince("AAA", "P1"), QString("One"));
	QCOMPARE(countries.continent("BBB"), MTRGUI::CT_Somewhere);
	QCOMPARE(countries.longProvince("BBB", "P2"), QString());
}

GUITEST_MAIN(CountriesTest)
#include "MTRGUI_CountriesTest.moc"
