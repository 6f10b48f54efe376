<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
