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
<context>
    <name>Ornex::AutoUpdater</name>
    <message>
        <source>Program update</source>
        <translation>Programmaktualisierung</translation>
    </message>
    <message>
        <source>No address for update information is set in the program settings.</source>
        <translation>In den Programmeinstellungen ist keine Adresse für Aktualisierungsinformationen eingetragen.</translation>
    </message>
    <message>
        <source>The update information address &apos;%1&apos; is not secure (https is required).</source>
        <translation>Die Adresse der Aktualisierungsinformationen &apos;%1&apos; ist nicht sicher (https ist erforderlich).</translation>
    </message>
    <message>
        <source>The update information could not be retrieved from &apos;%1&apos;:
%2</source>
        <translation>Die Aktualisierungsinformationen konnten nicht von &apos;%1&apos; abgerufen werden:
%2</translation>
    </message>
    <message>
        <source>The update information from &apos;%1&apos; is damaged.</source>
        <translation>Die Aktualisierungsinformationen von &apos;%1&apos; sind beschädigt.</translation>
    </message>
    <message>
        <source>You are using the newest version (%1).</source>
        <translation>Sie verwenden die neueste Version (%1).</translation>
    </message>
    <message>
        <source>Version %1 is available (you are using version %2).

Download it now? It is installed when the program starts the next time.</source>
        <translation>Version %1 ist verfügbar (Sie verwenden Version %2).

Jetzt herunterladen? Sie wird beim nächsten Programmstart installiert.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>The installer address &apos;%1&apos; is not secure (https is required).</source>
        <translation>Die Adresse des Installationsprogramms &apos;%1&apos; ist nicht sicher (https ist erforderlich).</translation>
    </message>
    <message>
        <source>The update cannot be saved in &apos;%1&apos;:
%2</source>
        <translation>Die Aktualisierung kann nicht in &apos;%1&apos; gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Downloading version %1...</source>
        <translation>Version %1 wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The installer could not be downloaded from &apos;%1&apos;:
%2</source>
        <translation>Das Installationsprogramm konnte nicht von &apos;%1&apos; heruntergeladen werden:
%2</translation>
    </message>
    <message>
        <source>The downloaded installer does not match the checksum of the update information. It was deleted.</source>
        <translation>Das heruntergeladene Installationsprogramm stimmt nicht mit der Prüfsumme der Aktualisierungsinformationen überein. Es wurde gelöscht.</translation>
    </message>
    <message>
        <source>The update cannot be saved in &apos;%1&apos;.</source>
        <translation>Die Aktualisierung kann nicht in &apos;%1&apos; gespeichert werden.</translation>
    </message>
    <message>
        <source>Version %1 was downloaded. It is installed when the program starts the next time.</source>
        <translation>Version %1 wurde heruntergeladen. Sie wird beim nächsten Programmstart installiert.</translation>
    </message>
</context>
<context>
    <name>Ornex::BrowseFilenameWidget</name>
    <message>
        <source>Select a file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Verzeichnis auswählen</translation>
    </message>
    <message>
        <source>Select a file name</source>
        <translation>Dateinamen auswählen</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>Das Verzeichnis existiert nicht.</translation>
    </message>
</context>
<context>
    <name>Ornex::FileSelectionWidget</name>
    <message>
        <source>File path</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Datei auswählen</translation>
    </message>
</context>
<context>
    <name>Ornex::FileTreeSelector</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Last changed</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>File to be added</source>
        <translation>Hinzuzufügende Datei</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
</context>
<context>
    <name>Ornex::Report</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>Ornex::ReportPreview</name>
    <message>
        <source>Report preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Report Error</source>
        <translation>Berichtsfehler</translation>
    </message>
    <message>
        <source>The report cannot be shown: %1</source>
        <translation>Der Bericht kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Write Error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &apos;%1&apos;.</source>
        <translation>Die PDF-Datei &apos;%1&apos; kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Druckfehler</translation>
    </message>
    <message>
        <source>Cannot print the report on &apos;%1&apos;.</source>
        <translation>Der Bericht kann auf &apos;%1&apos; nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>Ornex::RichTextEditWidget</name>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Bullet list</source>
        <translation>Aufzählung</translation>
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
    <name>TimePlotPicker</name>
    <message>
        <source>ddd, dd. MMM hh:mm:ss</source>
        <extracomment>Date/time format.</extracomment>
        <translation>ddd, dd. MMM hh:mm:ss</translation>
    </message>
</context>
</TS>
