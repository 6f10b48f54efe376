<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BarPlot</name>
    <message>
        <source>Energy gains/losses [kWh/m&lt;sup&gt;2&lt;/sup&gt;]</source>
        <translation>Energiegewinne/-verluste [kWh/m&lt;sup&gt;2&lt;/sup&gt;]</translation>
    </message>
    <message>
        <source>Energy gains/losses [kWh]</source>
        <translation>Energiegewinne/-verluste [kWh]</translation>
    </message>
</context>
<context>
    <name>EN15251Plot</name>
    <message>
        <source>Operative temperature and comfort classification during occupancy (DIN EN 15251)</source>
        <translation>Operative Temperatur und Komfortklassifizierung während der Nutzungszeit (DIN EN 15251)</translation>
    </message>
    <message>
        <source>Running mean ambient temperature [C]</source>
        <translation>Gleitender Mittelwert der Außentemperatur [C]</translation>
    </message>
    <message>
        <source>Operative temperature [C]</source>
        <translation>Operative Temperatur [C]</translation>
    </message>
    <message>
        <source>Category not computed, yet.</source>
        <translation>Kategorie noch nicht berechnet.</translation>
    </message>
    <message>
        <source>Category I</source>
        <translation>Kategorie I</translation>
    </message>
    <message>
        <source>Category II</source>
        <translation>Kategorie II</translation>
    </message>
    <message>
        <source>Category III</source>
        <translation>Kategorie III</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <source>III</source>
        <translation>III</translation>
    </message>
    <message>
        <source>%L2% failed Category %1</source>
        <translation>%L2% verfehlen Kategorie %1</translation>
    </message>
    <message>
        <source>Class %1 satisfied</source>
        <translation>Klasse %1 erfüllt</translation>
    </message>
    <message>
        <source>No comfort class satisfied</source>
        <translation>Keine Komfortklasse erfüllt</translation>
    </message>
    <message>
        <source>Operative temperature and comfort classification (DIN EN 15251)</source>
        <translation>Operative Temperatur und Komfortklassifizierung (DIN EN 15251)</translation>
    </message>
    <message>
        <source>Class %1 satisfied
(with %L2% of occupancy time)</source>
        <translation>Klasse %1 erfüllt
(bei %L2% Nutzungszeit)</translation>
    </message>
    <message>
        <source>No comfort class satisfied
(with %L1% of occupancy time)</source>
        <translation>Keine Komfortklasse erfüllt
(bei %L1% Nutzungszeit)</translation>
    </message>
</context>
<context>
    <name>EnergyRequirementAnnualPlot</name>
    <message>
        <source>Heating load</source>
        <translation>Heizwärmebedarf</translation>
    </message>
    <message>
        <source>Cooling load</source>
        <translation>Kühlbedarf</translation>
    </message>
    <message>
        <source>Supply air cooling</source>
        <translation>Zuluftkühlung</translation>
    </message>
    <message>
        <source>Annual Energy Consumption</source>
        <translation>Jährlicher Energiebedarf</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Anlagen</translation>
    </message>
    <message>
        <source>Net energy demand [kWh/m2]</source>
        <translation>Nutzenergiebedarf [kWh/m2]</translation>
    </message>
    <message>
        <source>Net energy demand [kWh]</source>
        <translation>Nutzenergiebedarf [kWh]</translation>
    </message>
</context>
<context>
    <name>GainLossAxisScaleDraw</name>
    <message>
        <source>Gains</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Verluste</translation>
    </message>
</context>
<context>
    <name>MTRGUI::ClimateDataTableModel</name>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Temperature [C]</source>
        <translation>Temperatur [C]</translation>
    </message>
    <message>
        <source>RelativeHumidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <source>DirectRadiationNormal [W/m2]</source>
        <translation>Direktstrahlung normal [W/m2]</translation>
    </message>
    <message>
        <source>DiffuseRadiationHorizontal [W/m2]</source>
        <translation>Diffusstrahlung horizontal [W/m2]</translation>
    </message>
    <message>
        <source>WindDirection [Deg]</source>
        <translation>Windrichtung [Deg]</translation>
    </message>
    <message>
        <source>WindVelocity [m/s]</source>
        <translation>Windgeschwindigkeit [m/s]</translation>
    </message>
    <message>
        <source>LongWaveCounterRadiation [W/m2]</source>
        <translation>Langwellige Gegenstrahlung [W/m2]</translation>
    </message>
    <message>
        <source>AirPressure [Pa]</source>
        <translation>Luftdruck [Pa]</translation>
    </message>
    <message>
        <source>Rain [l/m2h]</source>
        <translation>Regen [l/m2h]</translation>
    </message>
    <message>
        <source>Time [%1]</source>
        <translation>Zeit [%1]</translation>
    </message>
    <message>
        <source>Invalid value found in row #%1</source>
        <translation>Ungültiger Wert in Zeile #%1</translation>
    </message>
    <message>
        <source>A value is missing in row #%1</source>
        <translation>In Zeile #%1 fehlt ein Wert</translation>
    </message>
</context>
<context>
    <name>MTRGUI::ClimateTableViewDialog</name>
    <message>
        <source>Table of climate data</source>
        <translation>Tabelle der Klimadaten</translation>
    </message>
    <message>
        <source>Copy values to clipboard</source>
        <translation>Werte in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Climate table view %1</source>
        <translation>Klimadatentabelle %1</translation>
    </message>
</context>
<context>
    <name>MTRGUI::ClimateTreeModelDatabase</name>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
</context>
<context>
    <name>MTRGUI::ClimateTreeModelRemote</name>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>South Pacific</source>
        <translation>Südpazifik</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <source>Somewhere</source>
        <translation>Irgendwo</translation>
    </message>
    <message>
        <source>Create climate model</source>
        <translation>Klimamodell wird erstellt</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
</context>
<context>
    <name>MTRGUI::ZoomingTableView</name>
    <message>
        <source>Row #%1 contains %2 colums, but previous row(s) contained %3.</source>
        <translation>Zeile #%1 enthält %2 Spalten, vorherige Zeile(n) aber %3.</translation>
    </message>
    <message>
        <source>Time value %1 in row #%2 is a value, but previous rows had a date/time stamp.</source>
        <translation>Zeitwert %1 in Zeile #%2 ist eine Zahl, vorherige Zeilen hatten aber einen Datums-/Zeitstempel.</translation>
    </message>
    <message>
        <source>Time value %1 in row #%2 is neither a number nor a value date/time stamp (expected format is &apos;dd.MM.yyyy hh:mm:ss&apos;).</source>
        <translation>Zeitwert %1 in Zeile #%2 ist weder eine Zahl noch ein gültiger Datums-/Zeitstempel (erwartetes Format ist &apos;dd.MM.yyyy hh:mm:ss&apos;).</translation>
    </message>
    <message>
        <source>Time value %1 in row #%2 is a date/time stamp, but previous rows had a number value.</source>
        <translation>Zeitwert %1 in Zeile #%2 ist ein Datums-/Zeitstempel, vorherige Zeilen hatten aber eine Zahl.</translation>
    </message>
    <message>
        <source>Value %1 in column 1 of row #%2 is not a valid number.</source>
        <translation>Wert %1 in Spalte 1 von Zeile #%2 ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>Value %1 in column %2 of row #%3 is not a valid number.</source>
        <translation>Wert %1 in Spalte %2 von Zeile #%3 ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>Cannot paste into disabled column. Please select editable column, first!</source>
        <translation>In eine gesperrte Spalte kann nicht eingefügt werden. Bitte zuerst eine bearbeitbare Spalte auswählen!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>MoistureLoadsHourlyPlot</name>
    <message>
        <source>Moisture loads &lt;small&gt;(hourly samples, sources to room are positive, losses to ambient are negative)&lt;/small&gt;</source>
        <translation>Feuchtelasten &lt;small&gt;(Stundenwerte, Quellen im Raum positiv, Verluste an die Umgebung negativ)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Moisture load [g/h]</source>
        <translation>Feuchtelast [g/h]</translation>
    </message>
    <message>
        <source>[g/h]</source>
        <translation>[g/h]</translation>
    </message>
    <message>
        <source>Total vapor flux - surface</source>
        <translation>Gesamter Dampfstrom - Oberflächen</translation>
    </message>
    <message>
        <source>Moisture loads - mechanical ventilation</source>
        <translation>Feuchtelasten - mechanische Lüftung</translation>
    </message>
    <message>
        <source>Moisture loads - natural ventilation</source>
        <translation>Feuchtelasten - natürliche Lüftung</translation>
    </message>
    <message>
        <source>Moisture loads - inner loads (occupancy)</source>
        <translation>Feuchtelasten - innere Lasten (Personen)</translation>
    </message>
    <message>
        <source>Dehumidification load due to cooling</source>
        <translation>Entfeuchtung durch Kühlung</translation>
    </message>
    <message>
        <source>Moisture load [g/m2h]</source>
        <translation>Feuchtelast [g/m2h]</translation>
    </message>
    <message>
        <source>[g/m2h]</source>
        <translation>[g/m2h]</translation>
    </message>
</context>
<context>
    <name>MonthAxisScaleDraw</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
</context>
<context>
    <name>PlotZoomer</name>
    <message>
        <source>ddd, dd. MMM hh:mm:ss</source>
        <extracomment>Date/time format.</extracomment>
        <translation>ddd, dd. MMM hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Wall: %1</source>
        <translation>Wand: %1</translation>
    </message>
    <message>
        <source>Wall: Construction %1</source>
        <translation>Wand: Konstruktion %1</translation>
    </message>
    <message>
        <source>Window: %1</source>
        <translation>Fenster: %1</translation>
    </message>
    <message>
        <source>Internal loads (persons)</source>
        <translation>Innere Lasten (Personen)</translation>
    </message>
    <message>
        <source>Internal loads (equipment)</source>
        <translation>Innere Lasten (Geräte)</translation>
    </message>
    <message>
        <source>Natural ventilation</source>
        <translation>Natürliche Lüftung</translation>
    </message>
    <message>
        <source>Mechanical ventilation</source>
        <translation>Mechanische Lüftung</translation>
    </message>
</context>
<context>
    <name>QwtDateTimeScaleDraw</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>KW %1</translation>
    </message>
    <message>
        <source>ddd MMM/dd</source>
        <translation>ddd dd.MM.</translation>
    </message>
</context>
<context>
    <name>RadiationPlot</name>
    <message>
        <source>Short Wave Radiation Loads</source>
        <translation>Kurzwellige Strahlungslasten</translation>
    </message>
    <message>
        <source>Solar radiation [W/m&lt;sup&gt;2&lt;/sup&gt;]</source>
        <translation>Solarstrahlung [W/m&lt;sup&gt;2&lt;/sup&gt;]</translation>
    </message>
    <message>
        <source>W/m&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>W/m&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>Direct Normal Irradiance</source>
        <translation>Direktnormalstrahlung</translation>
    </message>
    <message>
        <source>Diffuse Horizontal Irradiance</source>
        <translation>Diffusstrahlung horizontal</translation>
    </message>
    <message>
        <source>Missing solar radiation climate data.</source>
        <translation>Fehlende Klimadaten der Solarstrahlung.</translation>
    </message>
</context>
<context>
    <name>ResultsSummaryTabWidget</name>
    <message>
        <source>Residential building</source>
        <translation>Wohngebäude</translation>
    </message>
    <message>
        <source>Non-residential building</source>
        <translation>Nichtwohngebäude</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>Building type</source>
        <translation>Gebäudetyp</translation>
    </message>
    <message>
        <source>Floor area</source>
        <translation>Grundfläche</translation>
    </message>
    <message>
        <source>%L1 m&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>%L1 m&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>Room air volume</source>
        <translation>Raumluftvolumen</translation>
    </message>
    <message>
        <source>%L1 m&lt;sup&gt;3&lt;/sup&gt;</source>
        <translation>%L1 m&lt;sup&gt;3&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>Maximum operative temperature</source>
        <translation>Maximale operative Temperatur</translation>
    </message>
    <message>
        <source>%L1 %2C</source>
        <translation>%L1 %2C</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>Enhanced night ventilation</source>
        <translation>Erhöhte Nachtlüftung</translation>
    </message>
    <message>
        <source>%L1 h&lt;sup&gt;-1&lt;/sup&gt;</source>
        <translation>%L1 h&lt;sup&gt;-1&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>Enhanced day ventilation</source>
        <translation>Erhöhte Taglüftung</translation>
    </message>
    <message>
        <source>Overtemperature degree hours</source>
        <translation>Übertemperaturgradstunden</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#FF0000&quot;&gt;%1 Kh&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#FF0000&quot;&gt;%1 Kh&lt;/font&gt;</translation>
    </message>
    <message>
        <source>%1 Kh</source>
        <translation>%1 Kh</translation>
    </message>
    <message>
        <source>Overtemperature degree hours +2K</source>
        <translation>Übertemperaturgradstunden +2K</translation>
    </message>
    <message>
        <source>Overtemperature degree hours +4K</source>
        <translation>Übertemperaturgradstunden +4K</translation>
    </message>
    <message>
        <source>Overtemperature hours (over 26%1C)</source>
        <translation>Übertemperaturstunden (über 26%1C)</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%L1 kWh/a  (%L2 kWh/(m&lt;sup&gt;2&lt;/sup&gt;a))</source>
        <translation>%L1 kWh/a  (%L2 kWh/(m&lt;sup&gt;2&lt;/sup&gt;a))</translation>
    </message>
    <message>
        <source>Annual heating demand</source>
        <translation>Jahresheizwärmebedarf</translation>
    </message>
    <message>
        <source>Annual cooling demand</source>
        <translation>Jahreskühlbedarf</translation>
    </message>
</context>
<context>
    <name>ResultsTabWidgetDIN4108</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ResultsWidget</name>
    <message>
        <source>Temperatures</source>
        <translation>Temperaturen</translation>
    </message>
    <message>
        <source>EN 15251</source>
        <translation>EN 15251</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Radiation Loads</source>
        <translation>Strahlungslasten</translation>
    </message>
    <message>
        <source>Hourly Thermal Loads</source>
        <translation>Stündliche Wärmelasten</translation>
    </message>
    <message>
        <source>Hourly Moisture Loads</source>
        <translation>Stündliche Feuchtelasten</translation>
    </message>
    <message>
        <source>Monthly Thermal Load</source>
        <translation>Monatliche Wärmelasten</translation>
    </message>
    <message>
        <source>Annual Results</source>
        <translation>Jahresergebnisse</translation>
    </message>
</context>
<context>
    <name>TemperaturePlot</name>
    <message>
        <source>Climate Data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>Temperature [C]</source>
        <translation>Temperatur [C]</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Relative humidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Außenlufttemperatur</translation>
    </message>
    <message>
        <source>Operative Temperature</source>
        <translation>Operative Temperatur</translation>
    </message>
    <message>
        <source>Room Air Temperature</source>
        <translation>Raumlufttemperatur</translation>
    </message>
    <message>
        <source>Ambient Relative Humidity</source>
        <translation>Relative Feuchte außen</translation>
    </message>
    <message>
        <source>Room Air Humidity</source>
        <translation>Raumluftfeuchte</translation>
    </message>
    <message>
        <source>Missing temperature climate data.</source>
        <translation>Fehlende Klimadaten der Temperatur.</translation>
    </message>
</context>
<context>
    <name>ThermalLoadsAnnualPlot</name>
    <message>
        <source>Total heat flux - room-side wall surface</source>
        <translation>Gesamtwärmestrom - raumseitige Wandoberfläche</translation>
    </message>
    <message>
        <source>Heat conduction flux through windows</source>
        <translation>Wärmeleitung durch Fenster</translation>
    </message>
    <message>
        <source>Solar gains through windows</source>
        <translation>Solare Gewinne durch Fenster</translation>
    </message>
    <message>
        <source>Mechanical ventilation</source>
        <translation>Mechanische Lüftung</translation>
    </message>
    <message>
        <source>Natural ventilation</source>
        <translation>Natürliche Lüftung</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Internal gains (occupancy)</source>
        <translation>Innere Gewinne (Personen)</translation>
    </message>
    <message>
        <source>Internal gains (equipment)</source>
        <translation>Innere Gewinne (Geräte)</translation>
    </message>
    <message>
        <source>Enthalpy (moisture loads)</source>
        <translation>Enthalpie (Feuchtelasten)</translation>
    </message>
    <message>
        <source>Enthalpy (dehumidication)</source>
        <translation>Enthalpie (Entfeuchtung)</translation>
    </message>
    <message>
        <source>Annual Energy Balance</source>
        <translation>Jährliche Energiebilanz</translation>
    </message>
</context>
<context>
    <name>ThermalLoadsHourlyPlot</name>
    <message>
        <source>Thermal Loads &lt;small&gt;(hourly samples, gains are positive, losses are negative)&lt;/small&gt;</source>
        <translation>Wärmelasten &lt;small&gt;(Stundenwerte, Gewinne positiv, Verluste negativ)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Heat flow [W]</source>
        <translation>Wärmestrom [W]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation>[W]</translation>
    </message>
    <message>
        <source>Total heat flux - room-side wall surface</source>
        <translation>Gesamtwärmestrom - raumseitige Wandoberfläche</translation>
    </message>
    <message>
        <source>Total heat flux - outer wall surface</source>
        <translation>Gesamtwärmestrom - äußere Wandoberfläche</translation>
    </message>
    <message>
        <source>Heat conduction flux through windows</source>
        <translation>Wärmeleitung durch Fenster</translation>
    </message>
    <message>
        <source>Solar gains through windows</source>
        <translation>Solare Gewinne durch Fenster</translation>
    </message>
    <message>
        <source>Mechanical ventilation</source>
        <translation>Mechanische Lüftung</translation>
    </message>
    <message>
        <source>Natural ventilation</source>
        <translation>Natürliche Lüftung</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Internal gains (occupancy)</source>
        <translation>Innere Gewinne (Personen)</translation>
    </message>
    <message>
        <source>Internal gains (equipment)</source>
        <translation>Innere Gewinne (Geräte)</translation>
    </message>
    <message>
        <source>Energy used to cool supply air</source>
        <translation>Energie für die Zuluftkühlung</translation>
    </message>
    <message>
        <source>Energy used for dehumidification in cooling</source>
        <translation>Energie für die Entfeuchtung bei Kühlung</translation>
    </message>
    <message>
        <source>Heat flow [W/m2]</source>
        <translation>Wärmestrom [W/m2]</translation>
    </message>
    <message>
        <source>[W/m2]</source>
        <translation>[W/m2]</translation>
    </message>
</context>
<context>
    <name>ThermalLoadsMonthlyPlot</name>
    <message>
        <source>Total heat flux - room-side wall surface</source>
        <translation>Gesamtwärmestrom - raumseitige Wandoberfläche</translation>
    </message>
    <message>
        <source>Total heat flux - outer wall surface</source>
        <translation>Gesamtwärmestrom - äußere Wandoberfläche</translation>
    </message>
    <message>
        <source>Heat conduction flux through windows</source>
        <translation>Wärmeleitung durch Fenster</translation>
    </message>
    <message>
        <source>Solar gains through windows</source>
        <translation>Solare Gewinne durch Fenster</translation>
    </message>
    <message>
        <source>Mechanical ventilation</source>
        <translation>Mechanische Lüftung</translation>
    </message>
    <message>
        <source>Natural ventilation</source>
        <translation>Natürliche Lüftung</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Internal gains (occupancy)</source>
        <translation>Innere Gewinne (Personen)</translation>
    </message>
    <message>
        <source>Internal gains (equipment)</source>
        <translation>Innere Gewinne (Geräte)</translation>
    </message>
    <message>
        <source>Energy used to cool supply air</source>
        <translation>Energie für die Zuluftkühlung</translation>
    </message>
    <message>
        <source>Energy used for dehumidification in cooling</source>
        <translation>Energie für die Entfeuchtung bei Kühlung</translation>
    </message>
    <message>
        <source>Monthly Energy Balance &lt;small&gt;(gains are positive, losses are negative)&lt;/small&gt;</source>
        <translation>Monatliche Energiebilanz &lt;small&gt;(Gewinne positiv, Verluste negativ)&lt;/small&gt;</translation>
    </message>
</context>
<context>
    <name>TimePlotPicker</name>
    <message>
        <source>ddd, dd. MMM hh:mm:ss</source>
        <extracomment>Date/time format.</extracomment>
        <translation>ddd, dd. MMM hh:mm:ss</translation>
    </message>
</context>
</TS>
