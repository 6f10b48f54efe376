<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MTRGUI::AddClimateDataDialog</name>
    <message>
        <source>Add climate data</source>
        <translation>Klimadaten hinzufügen</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Annual mean temperature</source>
        <translation>Jahresmitteltemperatur</translation>
    </message>
    <message>
        <source>Annual rain sum</source>
        <translation>Jahresniederschlag</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Add to local database</source>
        <translation>Zur lokalen Datenbank hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Climate data import</source>
        <translation>Klimadatenimport</translation>
    </message>
    <message>
        <source>Cannot read climate data.</source>
        <translation>Klimadaten können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No response from remote server. Cannot read climate data.</source>
        <translation>Keine Antwort vom Server. Klimadaten können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Remote access error</source>
        <translation>Fehler beim Fernzugriff</translation>
    </message>
    <message>
        <source>Climate file already exist. Climate not added.</source>
        <translation>Die Klimadatei existiert bereits. Das Klima wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Climate added to user database.</source>
        <translation>Klima wurde zur Benutzerdatenbank hinzugefügt.</translation>
    </message>
    <message>
        <source>Replace climate file</source>
        <translation>Klimadatei ersetzen</translation>
    </message>
    <message>
        <source>The user climate database holds the file &apos;%1&apos; already. Replace it?</source>
        <translation>Die Benutzer-Klimadatenbank enthält die Datei &apos;%1&apos; bereits. Soll sie ersetzt werden?</translation>
    </message>
    <message>
        <source>Write success</source>
        <translation>Erfolgreich geschrieben</translation>
    </message>
    <message>
        <source>Climate data written to user database</source>
        <translation>Klimadaten wurden in die Benutzerdatenbank geschrieben</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Cannot write climate data to user database</source>
        <translation>Klimadaten können nicht in die Benutzerdatenbank geschrieben werden</translation>
    </message>
</context>
<context>
    <name>MTRGUI::AddClimateFileWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Climate file</source>
        <translation>Klimadatei</translation>
    </message>
    <message>
        <source>Current user climate</source>
        <translation>Aktuelle Benutzer-Klimadaten</translation>
    </message>
    <message>
        <source>Name and category</source>
        <translation>Name und Kategorie</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Name and categories</source>
        <translation>Name und Kategorien</translation>
    </message>
    <message>
        <source>The categories will be used as directories. Maximum 4 categories are possible. Empty categories will not be used.</source>
        <translation>Die Kategorien werden als Verzeichnisse verwendet. Es sind höchstens 4 Kategorien möglich. Leere Kategorien werden nicht verwendet.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>Kategorie 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Kategorie 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>Kategorie 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>Kategorie 4</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Climate files (*.mvb *.wac *.epw *.dat);; All files (*.*)</source>
        <translation>Klimadateien (*.mvb *.wac *.epw *.dat);; Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Error while loading climate file</source>
        <translation>Fehler beim Laden der Klimadatei</translation>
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
    <name>MTRGUI::ClimateLocationWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Select location from standard or from user climate database.</source>
        <translation>Standort aus der Standard- oder der Benutzer-Klimadatenbank wählen.</translation>
    </message>
    <message>
        <source>Select climate data and location</source>
        <translation>Klimadaten und Standort wählen</translation>
    </message>
    <message>
        <source>No climate data</source>
        <translation>Keine Klimadaten</translation>
    </message>
    <message>
        <source>Copy to...</source>
        <translation>Kopieren nach...</translation>
    </message>
    <message>
        <source>Climate data report</source>
        <translation>Bericht der Klimadaten</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Climate Information Website</source>
        <translation>Webseite mit Klimainformationen</translation>
    </message>
    <message>
        <source>Climate database</source>
        <translation>Klimadatenbank</translation>
    </message>
    <message>
        <source>Climate data file</source>
        <translation>Klimadatendatei</translation>
    </message>
    <message>
        <source>Data file path:</source>
        <translation>Pfad der Datendatei:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Verweis:</translation>
    </message>
    <message>
        <source>Reference with file path relative to project file</source>
        <translation>Verweis mit Dateipfad relativ zur Projektdatei</translation>
    </message>
    <message>
        <source>Reference with absolute file path</source>
        <translation>Verweis mit absolutem Dateipfad</translation>
    </message>
    <message>
        <source>Climate data description</source>
        <translation>Beschreibung der Klimadaten</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Latitude [+90..-90 Deg]:</source>
        <translation>Breitengrad [+90..-90 Grad]:</translation>
    </message>
    <message>
        <source>Longitude [-180..180 Deg]:</source>
        <translation>Längengrad [-180..180 Grad]:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Albedo [0..1]:</source>
        <translation>Albedo [0..1]:</translation>
    </message>
    <message>
        <source>Preview climate data</source>
        <translation>Vorschau der Klimadaten</translation>
    </message>
    <message>
        <source>UTC %1%2</source>
        <translation>UTC %1%2</translation>
    </message>
    <message>
        <source>Latitude in degrees, -90 (south pole) to +90 (north pole).</source>
        <translation>Breitengrad in Grad, -90 (Südpol) bis +90 (Nordpol).</translation>
    </message>
    <message>
        <source>Longitude in degrees -180 (west) to +180 (east).</source>
        <translation>Längengrad in Grad, -180 (West) bis +180 (Ost).</translation>
    </message>
    <message>
        <source>Dry leveled soil - 0.2</source>
        <translation>Trockener, ebener Boden - 0.2</translation>
    </message>
    <message>
        <source>Clay soil - 0.23</source>
        <translation>Lehmboden - 0.23</translation>
    </message>
    <message>
        <source>Light sand - 0.37</source>
        <translation>Heller Sand - 0.37</translation>
    </message>
    <message>
        <source>Coniferous forest - 0.12</source>
        <translation>Nadelwald - 0.12</translation>
    </message>
    <message>
        <source>Deciduous forest - 0.2</source>
        <translation>Laubwald - 0.2</translation>
    </message>
    <message>
        <source>Pavement - 0.15</source>
        <translation>Straßenbelag - 0.15</translation>
    </message>
    <message>
        <source>Red tiles - 0.33</source>
        <translation>Rote Ziegel - 0.33</translation>
    </message>
    <message>
        <source>Wet medium grained snow - 0.64</source>
        <translation>Nasser, mittelkörniger Schnee - 0.64</translation>
    </message>
    <message>
        <source>Dry new fallen snow - 0.82</source>
        <translation>Trockener Neuschnee - 0.82</translation>
    </message>
    <message>
        <source>Albedo between 0 and 1.</source>
        <translation>Albedo zwischen 0 und 1.</translation>
    </message>
    <message>
        <source>Climate data container files (*.mvb *.epw *.wac);;All files (*.*)</source>
        <translation>Klimadaten-Containerdateien (*.mvb *.epw *.wac);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>No valid climate selected.</source>
        <translation>Kein gültiges Klima ausgewählt.</translation>
    </message>
    <message>
        <source>User climate data file.</source>
        <translation>Klimadatendatei des Benutzers.</translation>
    </message>
    <message>
        <source>Climate data from user database.</source>
        <translation>Klimadaten aus der Benutzerdatenbank.</translation>
    </message>
    <message>
        <source>Climate data from standard database.</source>
        <translation>Klimadaten aus der Standarddatenbank.</translation>
    </message>
    <message>
        <source>Non-cyclic data</source>
        <translation>Nicht zyklische Daten</translation>
    </message>
    <message>
        <source>Cyclic annual</source>
        <translation>Zyklisches Jahr</translation>
    </message>
    <message>
        <source>City/Country</source>
        <translation>Stadt/Land</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Website error!</source>
        <translation>Fehler beim Öffnen der Webseite!</translation>
    </message>
    <message>
        <source>Cannot open website &apos;%1&apos;</source>
        <translation>Die Webseite &apos;%1&apos; kann nicht geöffnet werden</translation>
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
    <name>MTRGUI::ClimateTreeSelector</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Alle einklappen</translation>
    </message>
    <message>
        <source>Only stations with solar radiation can be selected</source>
        <translation>Nur Stationen mit Solarstrahlung sind wählbar</translation>
    </message>
    <message>
        <source>Solar radiation</source>
        <translation>Solarstrahlung</translation>
    </message>
    <message>
        <source>Only stations with longwave counter radiation can be selected</source>
        <translation>Nur Stationen mit langwelliger Gegenstrahlung sind wählbar</translation>
    </message>
    <message>
        <source>Longwave</source>
        <translation>Langwellig</translation>
    </message>
    <message>
        <source>Only stations with driving rain can be selected</source>
        <translation>Nur Stationen mit Schlagregen sind wählbar</translation>
    </message>
    <message>
        <source>Driving rain</source>
        <translation>Schlagregen</translation>
    </message>
    <message>
        <source>Show the data of the selected station as table</source>
        <translation>Daten der gewählten Station als Tabelle zeigen</translation>
    </message>
    <message>
        <source>Add climate data to the user climate database</source>
        <translation>Klimadaten zur Benutzer-Klimadatenbank hinzufügen</translation>
    </message>
    <message>
        <source>Unknown network error</source>
        <translation>Unbekannter Netzwerkfehler</translation>
    </message>
    <message>
        <source>The station list is larger than %1 MB.</source>
        <translation>Die Stationsliste ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>Remote access error</source>
        <translation>Fehler beim Fernzugriff</translation>
    </message>
</context>
<context>
    <name>MTRGUI::ClimateViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Annual mean temperature:</source>
        <translation>Jahresmitteltemperatur:</translation>
    </message>
    <message>
        <source>Annual rain load:</source>
        <translation>Jährliche Regenmenge:</translation>
    </message>
    <message>
        <source>Time [d]</source>
        <translation>Zeit [d]</translation>
    </message>
    <message>
        <source>Temperature [C]</source>
        <translation>Temperatur [C]</translation>
    </message>
    <message>
        <source>Relative Humidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <source>Shortwave Radiation [W/m2]</source>
        <translation>Solarstrahlung [W/m2]</translation>
    </message>
    <message>
        <source>Longwave Counter Radiation [W/m2]</source>
        <translation>Gegenstrahlung [W/m2]</translation>
    </message>
    <message>
        <source>Rain flow density [L/m2h]</source>
        <translation>Regenstromdichte [L/m2h]</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>relative Humidity</source>
        <translation>relative Feuchte</translation>
    </message>
    <message>
        <source>direct Radiation</source>
        <translation>Direktstrahlung</translation>
    </message>
    <message>
        <source>diffuse Radiation</source>
        <translation>Diffusstrahlung</translation>
    </message>
    <message>
        <source>Longwave counter radiation</source>
        <translation>Langwellige Gegenstrahlung</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regen</translation>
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
