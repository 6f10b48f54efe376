<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1 - The Zone Climate Studio - Version %2</source>
        <translation>Über %1 - The Zone Climate Studio - Version %2</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsInputWidget</name>
    <message>
        <source>Advanced Calculation Settings</source>
        <translation>Erweiterte Berechnungseinstellungen</translation>
    </message>
    <message>
        <source>Solver parameters</source>
        <translation>Lösungsparameter</translation>
    </message>
    <message>
        <source>Enable moisture balance calculation</source>
        <translation>Feuchtebilanz berechnen</translation>
    </message>
    <message>
        <source>Initial temperature of room and constructions [°C]:</source>
        <translation>Anfangstemperatur von Raum und Konstruktionen [°C]:</translation>
    </message>
    <message>
        <source>Initial relative humidity in room and constructions [%]:</source>
        <translation>Anfängliche relative Feuchte in Raum und Konstruktionen [%]:</translation>
    </message>
    <message>
        <source>Convective fraction of solar loads [0...100%]:</source>
        <translation>Konvektiver Anteil der solaren Lasten [0...100%]:</translation>
    </message>
    <message>
        <source>Convective fraction of internal loads [0..100%]:</source>
        <translation>Konvektiver Anteil der inneren Lasten [0..100%]:</translation>
    </message>
    <message>
        <source>Output options (project independent)</source>
        <translation>Ausgabeoptionen (projektunabhängig)</translation>
    </message>
    <message>
        <source>Evaluate thermal comfort criteria independent of occupancy</source>
        <translation>Behaglichkeitskriterien unabhängig von der Belegung auswerten</translation>
    </message>
    <message>
        <source>Normalize results by floor area</source>
        <translation>Ergebnisse auf die Grundfläche beziehen</translation>
    </message>
    <message>
        <source>Temperature limit for overtemperature hours in user mode</source>
        <translation>Temperaturgrenze für Übertemperaturstunden im benutzerdefinierten Modus</translation>
    </message>
    <message>
        <source>Display options (project independent)</source>
        <translation>Anzeigeoptionen (projektunabhängig)</translation>
    </message>
    <message>
        <source>Show room side at top in construction editor</source>
        <translation>Raumseite im Konstruktionseditor oben anzeigen</translation>
    </message>
    <message>
        <source>If enabled, construction layers are displayed from the room side to the opposite side.</source>
        <translation>Wenn aktiviert, werden die Konstruktionsschichten von der Raumseite zur Gegenseite angezeigt.</translation>
    </message>
    <message>
        <source>Database settings</source>
        <translation>Datenbankeinstellungen</translation>
    </message>
    <message>
        <source>Save project entries in user database</source>
        <translation>Projekteinträge in der Benutzerdatenbank speichern</translation>
    </message>
    <message>
        <source>Please enter an initial temperature in [C] (-100 .. 100)!</source>
        <translation>Bitte geben Sie eine Anfangstemperatur in [C] ein (-100 .. 100)!</translation>
    </message>
    <message>
        <source>Please enter a relative humidity as percentage (0 .. 100 %%)!</source>
        <translation>Bitte geben Sie eine relative Feuchte in Prozent ein (0 .. 100 %%)!</translation>
    </message>
    <message>
        <source>Please enter a percentage (0 .. 100 %%)!</source>
        <translation>Bitte geben Sie einen Prozentwert ein (0 .. 100 %%)!</translation>
    </message>
    <message>
        <source>Please enter an temperature limit in [C] (-100 .. 100)!</source>
        <translation>Bitte geben Sie eine Temperaturgrenze in [C] ein (-100 .. 100)!</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Ask user</source>
        <translation>Benutzer fragen</translation>
    </message>
    <message>
        <source>Save all automatically</source>
        <translation>Alle automatisch speichern</translation>
    </message>
</context>
<context>
    <name>AnnualScheduleTableModel</name>
    <message>
        <source>MMM dd</source>
        <translation>dd. MMM</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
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
    <name>ButtonBar</name>
    <message>
        <source>Shows information about the program.</source>
        <translation>Zeigt Informationen über das Programm.</translation>
    </message>
    <message>
        <source>Create a new default project (Ctrl + N).</source>
        <translation>Erstellt ein neues Standardprojekt (Strg + N).</translation>
    </message>
    <message>
        <source>Saves current project (Ctrl + S).</source>
        <translation>Speichert das aktuelle Projekt (Strg + S).</translation>
    </message>
    <message>
        <source>Loads a project (Ctrl + O).</source>
        <translation>Lädt ein Projekt (Strg + O).</translation>
    </message>
    <message>
        <source>Exports calculation results.</source>
        <translation>Exportiert die Berechnungsergebnisse.</translation>
    </message>
    <message>
        <source>Generates calculation report (Alt + R).</source>
        <translation>Erstellt den Berechnungsbericht (Alt + R).</translation>
    </message>
    <message>
        <source>Triggers a recalculation (Ctrl + R).</source>
        <translation>Startet eine Neuberechnung (Strg + R).</translation>
    </message>
    <message>
        <source>Change currently used language.</source>
        <translation>Ändert die verwendete Sprache.</translation>
    </message>
    <message>
        <source>Closes the program (asks for saving confirmation first).</source>
        <translation>Beendet das Programm (fragt vorher, ob gespeichert werden soll).</translation>
    </message>
    <message>
        <source>Switches to room edit mode.</source>
        <translation>Wechselt zur Bearbeitung des Raums.</translation>
    </message>
    <message>
        <source>Switches to material database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Materialdatenbank.</translation>
    </message>
    <message>
        <source>Switches to construction database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Konstruktionsdatenbank.</translation>
    </message>
    <message>
        <source>Switches to window database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Fensterdatenbank.</translation>
    </message>
    <message>
        <source>Switches to shading type database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Verschattungsdatenbank.</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <source>Please restart the program to activate the selected language!</source>
        <translation>Bitte starten Sie das Programm neu, um die gewählte Sprache zu aktivieren!</translation>
    </message>
</context>
<context>
    <name>CalculationInputWidget</name>
    <message>
        <source>Geometry and Climate</source>
        <translation>Geometrie und Klima</translation>
    </message>
    <message>
        <source>Room Dimensions and Thermal Storage Properties</source>
        <translation>Raumabmessungen und Wärmespeichereigenschaften</translation>
    </message>
    <message>
        <source>Internal net area [m&lt;sup&gt;2&lt;/sup&gt;]:</source>
        <translation>Netto-Innenfläche [m&lt;sup&gt;2&lt;/sup&gt;]:</translation>
    </message>
    <message>
        <source>Internal net height [m]:</source>
        <translation>Lichte Raumhöhe [m]:</translation>
    </message>
    <message>
        <source>Volume [m&lt;sup&gt;3&lt;/sup&gt;]:</source>
        <translation>Volumen [m&lt;sup&gt;3&lt;/sup&gt;]:</translation>
    </message>
    <message>
        <source>Show or hide the additional thermal storage mass.</source>
        <translation>Zusätzliche Speichermasse ein- oder ausblenden.</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Additional thermal storage mass [kg]:</source>
        <translation>Zusätzliche Speichermasse [kg]:</translation>
    </message>
    <message>
        <source>Specific heat capacity [J/kgK]:</source>
        <translation>Spezifische Wärmekapazität [J/kgK]:</translation>
    </message>
    <message>
        <source>Location and Climate</source>
        <translation>Standort und Klima</translation>
    </message>
    <message>
        <source>Albedo  [0..1]:</source>
        <translation>Albedo  [0..1]:</translation>
    </message>
    <message>
        <source>Albedo, use for calculation of diffuse radiation reflected from surrounding environment.</source>
        <translation>Albedo, für die Berechnung der von der Umgebung reflektierten diffusen Strahlung.</translation>
    </message>
    <message>
        <source>If checked, the Perez model is used for calculation of anisotropic diffuse radiation loads.</source>
        <translation>Wenn aktiviert, wird das Perez-Modell für die Berechnung der anisotropen diffusen Strahlungslasten verwendet.</translation>
    </message>
    <message>
        <source>Anisotropic diffuse radiation model</source>
        <translation>Anisotrope Diffusstrahlung</translation>
    </message>
    <message>
        <source>Select the calculation mode. Custom climate data with DIN 4108-2 settings is intended for scenario simulations and is not a normative DIN 4108-2 assessment.</source>
        <translation>Berechnungsmodus wählen. Eigene Klimadaten mit den Einstellungen der DIN 4108-2 sind für Szenario-Simulationen gedacht und kein normativer Nachweis nach DIN 4108-2.</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>DIN 4108-2 assessment</source>
        <translation>Nachweis nach DIN 4108-2</translation>
    </message>
    <message>
        <source>DIN 4108-2 settings with custom climate</source>
        <translation>Einstellungen der DIN 4108-2 mit eigenem Klima</translation>
    </message>
    <message>
        <source>Open climate data management.</source>
        <translation>Klimadatenverwaltung öffnen.</translation>
    </message>
    <message>
        <source>Height must be a valid size in [m] (between 0.001 mm and 1000 m).</source>
        <translation>Die Höhe muss eine gültige Größe in [m] sein (zwischen 0,001 mm und 1000 m).</translation>
    </message>
    <message>
        <source>Area must be a valid size in [m&lt;sup&gt;2&lt;/sup&gt;] (higher than 0.001 mm&lt;sup&gt;2&lt;/sup&gt;).</source>
        <translation>Die Fläche muss eine gültige Größe in [m&lt;sup&gt;2&lt;/sup&gt;] sein (größer als 0,001 mm&lt;sup&gt;2&lt;/sup&gt;).</translation>
    </message>
    <message>
        <source>Thermal storage mass must be a value between 0 and 1000000 kg (1000 tons).</source>
        <translation>Die Speichermasse muss ein Wert zwischen 0 und 1000000 kg (1000 Tonnen) sein.</translation>
    </message>
    <message>
        <source>Thermal storage capacity must be a value between 0 and 1000 kJ/kgK.</source>
        <translation>Die Wärmekapazität muss ein Wert zwischen 0 und 1000 kJ/kgK sein.</translation>
    </message>
    <message>
        <source>Albedo must be a number between 0 and 1 (0 and 100 %%).</source>
        <translation>Die Albedo muss eine Zahl zwischen 0 und 1 (0 und 100 %%) sein.</translation>
    </message>
    <message>
        <source>Missing climate data</source>
        <translation>Fehlende Klimadaten</translation>
    </message>
    <message>
        <source>The climate data for location/file &apos;%1&apos; cannot be found.</source>
        <translation>Die Klimadaten für den Standort bzw. die Datei &apos;%1&apos; wurden nicht gefunden.</translation>
    </message>
    <message>
        <source>Climate data management is not available in the DIN 4108-2 assessment mode. Only the predefined climate regions are permitted.</source>
        <translation>Die Klimadatenverwaltung ist im Modus Nachweis nach DIN 4108-2 nicht verfügbar. Nur die vorgegebenen Sommerklimaregionen sind zulässig.</translation>
    </message>
    <message>
        <source>Open climate data management. This mode uses DIN 4108-2 settings with a custom climate and is not a normative assessment.</source>
        <translation>Klimadatenverwaltung öffnen. Dieser Modus verwendet die Einstellungen der DIN 4108-2 mit eigenem Klima und ist kein normativer Nachweis.</translation>
    </message>
    <message>
        <source>Error loading climatic data</source>
        <translation>Fehler beim Laden der Klimadaten</translation>
    </message>
    <message>
        <source>Could not load climatic data in directory &apos;%1&apos;, see error log &apos;%2&apos; for details!</source>
        <translation>Die Klimadaten im Verzeichnis &apos;%1&apos; konnten nicht geladen werden, Einzelheiten im Fehlerprotokoll &apos;%2&apos;!</translation>
    </message>
    <message>
        <source>City/Country</source>
        <translation>Ort/Land</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>The selected climate data could not be found in the climate databases.</source>
        <translation>Die gewählten Klimadaten wurden in den Klimadatenbanken nicht gefunden.</translation>
    </message>
    <message>
        <source>The selected climate data is not available for the current calculation mode.</source>
        <translation>Die gewählten Klimadaten sind im aktuellen Berechnungsmodus nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>ClimateDataDialog</name>
    <message>
        <source>Climate data management</source>
        <translation>Klimadatenverwaltung</translation>
    </message>
    <message>
        <source>Select an existing climate data set or add climate data to the user database.</source>
        <translation>Wählen Sie einen vorhandenen Klimadatensatz oder fügen Sie der Benutzerdatenbank Klimadaten hinzu.</translation>
    </message>
</context>
<context>
    <name>ConfirmationMessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>ConstructionDBModel</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Insulation</source>
        <translation>Dämmung</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>U [W/m2K]</source>
        <translation>U [W/m2K]</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
</context>
<context>
    <name>ConstructionDBWidget</name>
    <message>
        <source>Adds a new construction type.</source>
        <translation>Fügt einen neuen Konstruktionstyp hinzu.</translation>
    </message>
    <message>
        <source>Removes the currently selected construction type.</source>
        <translation>Entfernt den ausgewählten Konstruktionstyp.</translation>
    </message>
    <message>
        <source>Copy the currently selected construction type.</source>
        <translation>Kopiert den ausgewählten Konstruktionstyp.</translation>
    </message>
    <message>
        <source>Construction name</source>
        <translation>Konstruktionsname</translation>
    </message>
    <message>
        <source>All insulation types</source>
        <translation>Alle Dämmarten</translation>
    </message>
    <message>
        <source>All material types</source>
        <translation>Alle Materialarten</translation>
    </message>
    <message>
        <source>All construction types</source>
        <translation>Alle Konstruktionsarten</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Construction Types</source>
        <translation>Konstruktionstypen</translation>
    </message>
</context>
<context>
    <name>ConstructionEditWidget</name>
    <message>
        <source>Construction editor</source>
        <translation>Konstruktionseditor</translation>
    </message>
    <message>
        <source>Construction description</source>
        <translation>Konstruktionsbeschreibung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Construction usage:</source>
        <translation>Verwendung:</translation>
    </message>
    <message>
        <source>User key 1</source>
        <translation>Benutzerschlüssel 1</translation>
    </message>
    <message>
        <source>Insulation type:</source>
        <translation>Dämmart:</translation>
    </message>
    <message>
        <source>User key 2</source>
        <translation>Benutzerschlüssel 2</translation>
    </message>
    <message>
        <source>Main/load bearing material:</source>
        <translation>Haupt-/tragendes Material:</translation>
    </message>
    <message>
        <source>Material layers</source>
        <translation>Materialschichten</translation>
    </message>
    <message>
        <source>Number of layers:</source>
        <translation>Anzahl der Schichten:</translation>
    </message>
    <message>
        <source>U-Value (assuming standard heat transfer coefficients) [W/m&lt;sup&gt;2&lt;/sup&gt;K]:</source>
        <translation>U-Wert (mit Standard-Wärmeübergangswiderständen) [W/m&lt;sup&gt;2&lt;/sup&gt;K]:</translation>
    </message>
    <message>
        <source>Export as Porvana model...</source>
        <translation>Als Porvana-Modell exportieren...</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Width [cm]</source>
        <translation>Dicke [cm]</translation>
    </message>
    <message>
        <source>rho [kg/m3]</source>
        <translation>rho [kg/m3]</translation>
    </message>
    <message>
        <source>cT [J/kgK]</source>
        <translation>cT [J/kgK]</translation>
    </message>
    <message>
        <source>lambda [W/mK]</source>
        <translation>lambda [W/mK]</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Opposite side</source>
        <translation>Gegenseite</translation>
    </message>
    <message>
        <source>Room side</source>
        <translation>Raumseite</translation>
    </message>
    <message>
        <source>&lt;select material&gt;</source>
        <translation>&lt;Material wählen&gt;</translation>
    </message>
    <message>
        <source>Invalid number format, please enter a valid decimal number!</source>
        <translation>Ungültiges Zahlenformat, bitte eine gültige Dezimalzahl eingeben!</translation>
    </message>
    <message>
        <source>Layer widths must be larger than 1 mm. Ignore smaller layers, they will not affect the thermal storage mass!</source>
        <translation>Schichtdicken müssen größer als 1 mm sein. Dünnere Schichten bitte weglassen, sie tragen nicht zur thermischen Speichermasse bei!</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Select construction file</source>
        <translation>Konstruktionsdatei auswählen</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Could not create subdirectories for export.</source>
        <translation>Die Unterverzeichnisse für den Export konnten nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Export complete</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>Insert layer</source>
        <translation>Schicht einfügen</translation>
    </message>
    <message>
        <source>A construction type can have at most %1 layers.</source>
        <translation>Ein Konstruktionstyp kann höchstens %1 Schichten haben.</translation>
    </message>
</context>
<context>
    <name>ConstructionSelectionWidget</name>
    <message>
        <source>Construction selection</source>
        <translation>Konstruktionsauswahl</translation>
    </message>
    <message>
        <source>Insulation kind</source>
        <translation>Dämmart</translation>
    </message>
    <message>
        <source>Material kind</source>
        <translation>Materialart</translation>
    </message>
    <message>
        <source>Construction kind</source>
        <translation>Konstruktionsart</translation>
    </message>
    <message>
        <source>User key 1</source>
        <translation>Benutzerschlüssel 1</translation>
    </message>
    <message>
        <source>User key 2</source>
        <translation>Benutzerschlüssel 2</translation>
    </message>
    <message>
        <source>No construction</source>
        <translation>Keine Konstruktion</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Width [cm]</source>
        <translation>Dicke [cm]</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>außen</translation>
    </message>
    <message>
        <source>inside</source>
        <translation>innen</translation>
    </message>
</context>
<context>
    <name>ConstructionTableDelegate</name>
    <message>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <source>Other side temperature</source>
        <translation>Temperatur der Gegenseite</translation>
    </message>
    <message>
        <source>Data file (*.tsv);;Climate file (*.ccd);;All files(*.*)</source>
        <translation>Datendatei (*.tsv);;Klimadatei (*.ccd);;Alle Dateien(*.*)</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>ConstructionTableModel</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <source>Construction type</source>
        <translation>Konstruktionstyp</translation>
    </message>
    <message>
        <source>Area [m2]</source>
        <translation>Fläche [m2]</translation>
    </message>
    <message>
        <source>Orientation [deg]</source>
        <translation>Orientierung [Grad]</translation>
    </message>
    <message>
        <source>Inclination [deg]</source>
        <translation>Neigung [Grad]</translation>
    </message>
    <message>
        <source>Window type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <source>Window area [m2]</source>
        <translation>Fensterfläche [m2]</translation>
    </message>
    <message>
        <source>Shading type</source>
        <translation>Verschattungstyp</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Rse [m2K/W]</source>
        <translation>Rse [m2K/W]</translation>
    </message>
    <message>
        <source>Rsi [m2K/W]</source>
        <translation>Rsi [m2K/W]</translation>
    </message>
    <message>
        <source>Opposite room temperature [C]</source>
        <translation>Temperatur auf der Gegenseite [C]</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The construction type to be used. If the construction type is not selected the wall/roof is not considered in the simulation and all other construction inputs are disabled.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Der zu verwendende Konstruktionstyp. Ist kein Konstruktionstyp gewählt, wird die Wand bzw. das Dach in der Simulation nicht berücksichtigt und alle übrigen Eingaben der Konstruktion sind gesperrt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The type of the construction; outside wall/roof, inside construction, wall to conditioned zone[m&lt;sup&gt;2&lt;/sup&gt;].&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die Art der Konstruktion: Außenwand/Dach, Innenbauteil, Wand zu einer konditionierten Zone[m&lt;sup&gt;2&lt;/sup&gt;].&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The total wall/roof area including the windows in [m&lt;sup&gt;2&lt;/sup&gt;].&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die gesamte Wand- bzw. Dachfläche einschließlich der Fenster in [m&lt;sup&gt;2&lt;/sup&gt;].&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The orientation of the wall/roof in degrees starting north with 0 degrees.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die Orientierung der Wand bzw. des Dachs in Grad, beginnend mit 0 Grad im Norden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The inclination of the construction in degrees: 0 - flat roof, 90 - wall.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die Neigung der Konstruktion in Grad: 0 - Flachdach, 90 - Wand.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The window type used in the construction (if any).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Der Fenstertyp in der Konstruktion (falls vorhanden).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The total window area (the sum of the areas of all windows, if several windows are in the same wall.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die gesamte Fensterfläche (die Summe der Flächen aller Fenster, wenn mehrere Fenster in derselben Wand liegen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The type of shading used for the window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die Art der Verschattung des Fensters.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Absorption coefficient for short wave radiation on outside surface.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Absorptionsgrad für kurzwellige Strahlung an der Außenoberfläche.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Surface heat transfer coefficient on outside (convective and radiative).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Wärmeübergang an der Außenoberfläche (konvektiv und durch Strahlung).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Surface heat transfer coefficient coefficient on room side (convective and radiative).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Wärmeübergang an der raumseitigen Oberfläche (konvektiv und durch Strahlung).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Temperature in room on the opposite side of this construction.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Temperatur im Raum auf der Gegenseite dieser Konstruktion.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;unknown window type&gt;</source>
        <translation>&lt;unbekannter Fenstertyp&gt;</translation>
    </message>
    <message>
        <source>&lt;unknown shading type&gt;</source>
        <translation>&lt;unbekannter Verschattungstyp&gt;</translation>
    </message>
    <message>
        <source>Outside construction</source>
        <translation>Außenbauteil</translation>
    </message>
    <message>
        <source>Inside construction</source>
        <translation>Innenbauteil</translation>
    </message>
    <message>
        <source>Construction to fixed-temperature zone</source>
        <translation>Bauteil zu Zone fester Temperatur</translation>
    </message>
    <message>
        <source>%L1 - North</source>
        <translation>%L1 - Nord</translation>
    </message>
    <message>
        <source>%L1 - North-East</source>
        <translation>%L1 - Nordost</translation>
    </message>
    <message>
        <source>%L1 - East</source>
        <translation>%L1 - Ost</translation>
    </message>
    <message>
        <source>%L1 - South-East</source>
        <translation>%L1 - Südost</translation>
    </message>
    <message>
        <source>%L1 - South</source>
        <translation>%L1 - Süd</translation>
    </message>
    <message>
        <source>%L1 - South-West</source>
        <translation>%L1 - Südwest</translation>
    </message>
    <message>
        <source>%L1 - West</source>
        <translation>%L1 - West</translation>
    </message>
    <message>
        <source>%L1 - North-West</source>
        <translation>%L1 - Nordwest</translation>
    </message>
    <message>
        <source> 0 - Horizontal</source>
        <translation> 0 - Horizontal</translation>
    </message>
    <message>
        <source>45 - Tilted</source>
        <translation>45 - Geneigt</translation>
    </message>
    <message>
        <source>90 - Vertical</source>
        <translation>90 - Senkrecht</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>The file path &apos;%1&apos; to climate data file is invalid (or the number you have entered has invalid format).</source>
        <translation>Der Dateipfad &apos;%1&apos; zur Klimadatendatei ist ungültig (oder die eingegebene Zahl hat ein ungültiges Format).</translation>
    </message>
</context>
<context>
    <name>ConstructionType</name>
    <message>
        <source>No insulation</source>
        <translation>Keine Dämmung</translation>
    </message>
    <message>
        <source>Exterior insulation</source>
        <translation>Außendämmung</translation>
    </message>
    <message>
        <source>Interior insulation</source>
        <translation>Innendämmung</translation>
    </message>
    <message>
        <source>Core insulation</source>
        <translation>Kerndämmung</translation>
    </message>
    <message>
        <source>All insulation kinds</source>
        <translation>Alle Dämmarten</translation>
    </message>
    <message>
        <source>Concrete</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>Masonry</source>
        <translation>Mauerwerk</translation>
    </message>
    <message>
        <source>Timber</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Natural stone</source>
        <translation>Naturstein</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>All material kinds</source>
        <translation>Alle Materialarten</translation>
    </message>
    <message>
        <source>Outer wall</source>
        <translation>Außenwand</translation>
    </message>
    <message>
        <source>Roof</source>
        <translation>Dach</translation>
    </message>
    <message>
        <source>Inner wall</source>
        <translation>Innenwand</translation>
    </message>
    <message>
        <source>Floor to ground</source>
        <translation>Boden gegen Erdreich</translation>
    </message>
    <message>
        <source>Floor to outside</source>
        <translation>Boden gegen Außenluft</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Inner floor</source>
        <translation>Innere Geschossdecke</translation>
    </message>
    <message>
        <source>All construction kinds</source>
        <translation>Alle Konstruktionsarten</translation>
    </message>
</context>
<context>
    <name>CoolingModelInputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Maximum cooling power [W]:</source>
        <translation>Maximale Kühlleistung [W]:</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>Schedules for Set Points</source>
        <translation>Zeitpläne für Sollwerte</translation>
    </message>
    <message>
        <source>Set point temperature</source>
        <translation>Solltemperatur</translation>
    </message>
    <message>
        <source>A temperature between -80 and 100 degree C.</source>
        <translation>Eine Temperatur zwischen -80 und 100 °C.</translation>
    </message>
    <message>
        <source>Set point relative humidity</source>
        <translation>Sollwert relative Feuchte</translation>
    </message>
    <message>
        <source>A relative humidity between 0 and 100 %.</source>
        <translation>Eine relative Feuchte zwischen 0 und 100 %.</translation>
    </message>
    <message>
        <source>No cooling</source>
        <translation>Keine Kühlung</translation>
    </message>
    <message>
        <source>Simple A/C model</source>
        <translation>Einfaches Klimagerätemodell</translation>
    </message>
    <message>
        <source>Maximum cooling power must be a value between 0 and 1000 MW.</source>
        <translation>Die maximale Kühlleistung muss zwischen 0 und 1000 MW liegen.</translation>
    </message>
</context>
<context>
    <name>DIN4108_2InputWidget2</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Building type</source>
        <translation>Gebäudetyp</translation>
    </message>
    <message>
        <source>Residential</source>
        <translation>Wohngebäude</translation>
    </message>
    <message>
        <source>Commercial</source>
        <translation>Nichtwohngebäude</translation>
    </message>
    <message>
        <source>Occupancy time - used for basic ventilation, inner loads, result calculation</source>
        <translation>Nutzungszeit - für Grundlüftung, innere Lasten und Ergebnisberechnung</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Residence time - used for enhanced ventilations</source>
        <translation>Anwesenheitszeit - für erhöhte Lüftung</translation>
    </message>
    <message>
        <source>Heating and inner loads</source>
        <translation>Heizung und innere Lasten</translation>
    </message>
    <message>
        <source>Maximum heating load in [W]</source>
        <translation>Maximale Heizleistung in [W]</translation>
    </message>
    <message>
        <source>Heating setpoint temperature [C]</source>
        <translation>Heizsolltemperatur [C]</translation>
    </message>
    <message>
        <source>Inner load in [Wh/m2d]</source>
        <translation>Innere Last in [Wh/m2d]</translation>
    </message>
    <message>
        <source>Basic ventilation</source>
        <translation>Grundlüftung</translation>
    </message>
    <message>
        <source>During occupancy hours</source>
        <translation>Während der Nutzungszeit</translation>
    </message>
    <message>
        <source>Air change rate in [1/h]</source>
        <translation>Luftwechsel in [1/h]</translation>
    </message>
    <message>
        <source>Outside occupancy hours</source>
        <translation>Außerhalb der Nutzungszeit</translation>
    </message>
    <message>
        <source>Enhanced day ventilation</source>
        <translation>Erhöhte Taglüftung</translation>
    </message>
    <message>
        <source>Enhanced day ventialtion enabled</source>
        <translation>Erhöhte Taglüftung aktiviert</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <source>Enhanced night ventilation</source>
        <translation>Erhöhte Nachtlüftung</translation>
    </message>
    <message>
        <source>Enhanced night ventilation enabled</source>
        <translation>Erhöhte Nachtlüftung aktiviert</translation>
    </message>
    <message>
        <source>Only window ventilation (max. 2 1/h)</source>
        <translation>Nur Fensterlüftung (max. 2 1/h)</translation>
    </message>
    <message>
        <source>Cross-ventilation possible (max. 5 1/h)</source>
        <translation>Querlüftung möglich (max. 5 1/h)</translation>
    </message>
    <message>
        <source>Mechanical ventilation system (no max.)</source>
        <translation>Lüftungsanlage (kein Maximum)</translation>
    </message>
    <message>
        <source>Shading control</source>
        <translation>Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <source>Shading control type</source>
        <translation>Art der Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <source>Passive cooling</source>
        <translation>Passive Kühlung</translation>
    </message>
    <message>
        <source>Passive cooling enabled</source>
        <translation>Passive Kühlung aktiviert</translation>
    </message>
    <message>
        <source>Maximum cooling load in [W]</source>
        <translation>Maximale Kühlleistung in [W]</translation>
    </message>
    <message>
        <source>Air change rate must be higher or equal 0 h&lt;sup&gt;-1&lt;/sup&gt;</source>
        <translation>Der Luftwechsel muss größer oder gleich 0 h&lt;sup&gt;-1&lt;/sup&gt; sein</translation>
    </message>
    <message>
        <source>Maximum heating power must be higher or equal 0 W</source>
        <translation>Die maximale Heizleistung muss größer oder gleich 0 W sein</translation>
    </message>
    <message>
        <source>Cooling load must be higher or equal 0 [W]</source>
        <translation>Die Kühlleistung muss größer oder gleich 0 [W] sein</translation>
    </message>
    <message>
        <source>Inner load must be higher or equal 0 [Wh/m2d]</source>
        <translation>Die innere Last muss größer oder gleich 0 [Wh/m2d] sein</translation>
    </message>
    <message>
        <source>Heating setpoint temperature must be higher than 0 C and lower than 100 C h</source>
        <translation>Die Heizsolltemperatur muss größer als 0 C und kleiner als 100 C sein</translation>
    </message>
    <message>
        <source>Always shaded</source>
        <translation>Immer verschattet</translation>
    </message>
    <message>
        <source>No shading</source>
        <translation>Keine Verschattung</translation>
    </message>
    <message>
        <source>Automated shading</source>
        <translation>Automatische Verschattung</translation>
    </message>
    <message>
        <source>User defined shading control</source>
        <translation>Benutzerdefinierte Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <source>Daily, 00:00h until 24:00h</source>
        <translation>Täglich, 00:00 Uhr bis 24:00 Uhr</translation>
    </message>
    <message>
        <source>Monday to Friday, 07:00h until 18:00h</source>
        <translation>Montag bis Freitag, 07:00 Uhr bis 18:00 Uhr</translation>
    </message>
    <message>
        <source>Daily, 05:00h until 23:00h</source>
        <translation>Täglich, 05:00 Uhr bis 23:00 Uhr</translation>
    </message>
    <message>
        <source>Daily, 07:00h until 18:00h</source>
        <translation>Täglich, 07:00 Uhr bis 18:00 Uhr</translation>
    </message>
    <message>
        <source>Shading is always enabled. Shading factor depends on selected system (see constructions).</source>
        <translation>Der Sonnenschutz ist immer aktiv. Der Abminderungsfaktor hängt vom gewählten System ab (siehe Konstruktionen).</translation>
    </message>
    <message>
        <source>Shading is never enabled.</source>
        <translation>Der Sonnenschutz ist nie aktiv.</translation>
    </message>
    <message>
        <source>Shading depends on solar radiation on surface for different directions (N, NO, NW and others).</source>
        <translation>Der Sonnenschutz richtet sich nach der Einstrahlung auf die Fläche je Himmelsrichtung (N, NO, NW und andere).</translation>
    </message>
    <message>
        <source>User defined shading system. Settings can be done in shading section of the program.</source>
        <translation>Benutzerdefinierter Sonnenschutz. Die Einstellungen erfolgen im Bereich Verschattung des Programms.</translation>
    </message>
    <message>
        <source>Air change rate must be &gt;= 0 and &lt;= %1 h&lt;sup&gt;-1&lt;/sup&gt;</source>
        <translation>Der Luftwechsel muss &gt;= 0 und &lt;= %1 h&lt;sup&gt;-1&lt;/sup&gt; sein</translation>
    </message>
</context>
<context>
    <name>DailyCycleInputWidget</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>No window</source>
        <translation>Kein Fenster</translation>
    </message>
    <message>
        <source>No shading</source>
        <translation>Keine Verschattung</translation>
    </message>
    <message>
        <source>&lt;select construction&gt;</source>
        <translation>&lt;Konstruktion wählen&gt;</translation>
    </message>
</context>
<context>
    <name>DatabaseItemRemoval</name>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is used by:
%2

Remove it anyway? These will then refer to a missing item.</source>
        <translation>&apos;%1&apos; wird verwendet von:
%2

Trotzdem entfernen? Diese verweisen dann auf ein fehlendes Element.</translation>
    </message>
    <message>
        <source>Remove database item</source>
        <translation>Datenbankeintrag entfernen</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>Bauteil %1</translation>
    </message>
    <message>
        <source>Construction type %1 &apos;%2&apos;</source>
        <translation>Konstruktionstyp %1 &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>DescriptionEditDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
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
    <name>EquipmentLoadModelInputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Schedule for internal gains (equipment)</source>
        <translation>Zeitplan für innere Lasten (Geräte)</translation>
    </message>
    <message>
        <source>Equipment load</source>
        <translation>Gerätelast</translation>
    </message>
    <message>
        <source>Equipment load must be a positive value W/m2 (power per floor area).</source>
        <translation>Die Gerätelast muss ein positiver Wert in W/m2 sein (Leistung je Grundfläche).</translation>
    </message>
</context>
<context>
    <name>ExportModelDialog</name>
    <message>
        <source>Model export</source>
        <translation>Modellexport</translation>
    </message>
    <message>
        <source>Model Type</source>
        <translation>Modellart</translation>
    </message>
    <message>
        <source>Kelvira simulation</source>
        <translation>Kelvira-Simulation</translation>
    </message>
    <message>
        <source>Modelica model (package)</source>
        <translation>Modelica-Modell (Paket)</translation>
    </message>
    <message>
        <source>Functional Mockup Unit (ModelExchange) Version 2.0</source>
        <translation>Functional Mockup Unit (ModelExchange) Version 2.0</translation>
    </message>
    <message>
        <source>Export Options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <source>Model Name:</source>
        <translation>Modellname:</translation>
    </message>
    <message>
        <source>FMU Connector Definitions</source>
        <translation>FMU-Schnittstellen</translation>
    </message>
    <message>
        <source>Heat flow interface</source>
        <translation>Wärmestromschnittstelle</translation>
    </message>
    <message>
        <source>Hygrothermal interface</source>
        <translation>Hygrothermische Schnittstelle</translation>
    </message>
    <message>
        <source>Liquid source import interface</source>
        <translation>Schnittstelle für Flüssigwasserquellen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Available with the moisture balance (page &quot;Advanced Settings&quot;).</source>
        <translation>Verfügbar mit der Feuchtebilanz (Seite &quot;Erweiterte Einstellungen&quot;).</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Please select a name for the exported model!</source>
        <translation>Bitte geben Sie einen Namen für das exportierte Modell an!</translation>
    </message>
    <message>
        <source>Select KELVIRA project file</source>
        <translation>KELVIRA-Projektdatei wählen</translation>
    </message>
    <message>
        <source>Could not create subdirectories for export.</source>
        <translation>Die Unterverzeichnisse für den Export konnten nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Error during export, see logfile for details.</source>
        <translation>Fehler beim Export, Einzelheiten stehen in der Protokolldatei.</translation>
    </message>
    <message>
        <source>Export complete</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>KELVIRA project was exported successfully.</source>
        <translation>Das KELVIRA-Projekt wurde erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Select export file name</source>
        <translation>Name der Exportdatei wählen</translation>
    </message>
    <message>
        <source>Could not create export directory &apos;%1&apos;.</source>
        <translation>Das Exportverzeichnis &apos;%1&apos; konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not remove existing fmu file &apos;%1&apos;.</source>
        <translation>Die vorhandene FMU-Datei &apos;%1&apos; konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Exporting model &apos;%1&apos; ...</source>
        <translation>Modell &apos;%1&apos; wird exportiert ...</translation>
    </message>
    <message>
        <source>Could not start solver executable &apos;%1&apos;.</source>
        <translation>Das Rechenprogramm &apos;%1&apos; konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Export completed</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>Export of model &apos;%1&apos; completed.</source>
        <translation>Der Export des Modells &apos;%1&apos; ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Export failure</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Export of model &apos;%1&apos; could not be completed.
See log file at
 %2
 for more information.

Command line was:
%3</source>
        <translation>Der Export des Modells &apos;%1&apos; konnte nicht abgeschlossen werden.
Einzelheiten stehen in der Protokolldatei
 %2

Die Befehlszeile war:
%3</translation>
    </message>
    <message>
        <source>Export of FMU &apos;%1&apos; completed.</source>
        <translation>Der Export der FMU &apos;%1&apos; ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Export of FMU &apos;%1&apos; cannot completed.
See log file at
 %2
 for more information.

Command line was:
%3</source>
        <translation>Der Export der FMU &apos;%1&apos; konnte nicht abgeschlossen werden.
Einzelheiten stehen in der Protokolldatei
 %2

Die Befehlszeile war:
%3</translation>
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
    <name>HeatingModelInputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Maximum heating power [W]:</source>
        <translation>Maximale Heizleistung [W]:</translation>
    </message>
    <message>
        <source>Schedule for Heating Setpoints</source>
        <translation>Zeitplan für Heizsollwerte</translation>
    </message>
    <message>
        <source>Set point</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>A temperature between 0 and 100 degree C.</source>
        <translation>Eine Temperatur zwischen 0 und 100 °C.</translation>
    </message>
    <message>
        <source>No heating</source>
        <translation>Keine Heizung</translation>
    </message>
    <message>
        <source>Heating with thermostat</source>
        <translation>Heizung mit Thermostat</translation>
    </message>
    <message>
        <source>Maximum power of heating in [W], must be a value between 0 and 1000000 [kW].</source>
        <translation>Maximale Heizleistung in [W], muss zwischen 0 und 1000000 [kW] liegen.</translation>
    </message>
</context>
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
    <name>MaterialCategory</name>
    <message>
        <source>Plaster</source>
        <translation>Putze</translation>
    </message>
    <message>
        <source>Concrete</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>Masonry</source>
        <translation>Mauerwerk</translation>
    </message>
    <message>
        <source>Natural stone</source>
        <translation>Naturstein</translation>
    </message>
    <message>
        <source>Screed</source>
        <translation>Estrich</translation>
    </message>
    <message>
        <source>Insulation</source>
        <translation>Dämmstoffe</translation>
    </message>
    <message>
        <source>Timber</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Boards and panels</source>
        <translation>Platten</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metalle</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Air layer</source>
        <translation>Luftschichten</translation>
    </message>
    <message>
        <source>Foils and membranes</source>
        <translation>Folien und Bahnen</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>No category</source>
        <translation>Ohne Kategorie</translation>
    </message>
    <message>
        <source>Not categorised</source>
        <translation>Nicht zugeordnet</translation>
    </message>
    <message>
        <source>Plaster and mortar</source>
        <translation>Putze und Mörtel</translation>
    </message>
    <message>
        <source>Timber and wood products</source>
        <translation>Holz und Holzwerkstoffe</translation>
    </message>
    <message>
        <source>Air layers</source>
        <translation>Luftschichten</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>MaterialDBWidget</name>
    <message>
        <source>Adds a new material.</source>
        <translation>Fügt ein neues Material hinzu.</translation>
    </message>
    <message>
        <source>Removes the currently selected material.</source>
        <translation>Entfernt das ausgewählte Material.</translation>
    </message>
    <message>
        <source>Copy the currently selected material.</source>
        <translation>Kopiert das ausgewählte Material.</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
</context>
<context>
    <name>MaterialEditWidget</name>
    <message>
        <source>Material editor</source>
        <translation>Materialeditor</translation>
    </message>
    <message>
        <source>Material properties</source>
        <translation>Materialeigenschaften</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Density [kg/m3]:</source>
        <translation>Rohdichte [kg/m3]:</translation>
    </message>
    <message>
        <source>Heat capacity [J/kgK]:</source>
        <translation>Wärmekapazität [J/kgK]:</translation>
    </message>
    <message>
        <source>Thermal Conductivity [W/mK]:</source>
        <translation>Wärmeleitfähigkeit [W/mK]:</translation>
    </message>
    <message>
        <source>PCM Latent Heat [kJ/kg]:</source>
        <translation>PCM-Schmelzenthalpie [kJ/kg]:</translation>
    </message>
    <message>
        <source>PCM Melting Point [C]:</source>
        <translation>PCM-Schmelztemperatur [C]:</translation>
    </message>
    <message>
        <source>Specific heat capacity must be a value between 1 and 10000 J/kgK.</source>
        <translation>Die spezifische Wärmekapazität muss zwischen 1 und 10000 J/kgK liegen.</translation>
    </message>
    <message>
        <source>Mass density must be a value &gt; 1 and &lt; 100000 kg/m3.</source>
        <translation>Die Rohdichte muss &gt; 1 und &lt; 100000 kg/m3 sein.</translation>
    </message>
    <message>
        <source>Thermal conductivity must be a value &gt; 1e-6 and &lt; 1000 W/mK.</source>
        <translation>Die Wärmeleitfähigkeit muss &gt; 1e-6 und &lt; 1000 W/mK sein.</translation>
    </message>
    <message>
        <source>Latent heat of PCM must be a value &gt;= 0 and &lt; 350 kJ/kg.</source>
        <translation>Die Schmelzenthalpie des PCM muss &gt;= 0 und &lt; 350 kJ/kg sein.</translation>
    </message>
    <message>
        <source>Melting point of PCM must be a value &gt;= 0 and &lt; 100 degree C.</source>
        <translation>Die Schmelztemperatur des PCM muss &gt;= 0 und &lt; 100 °C sein.</translation>
    </message>
</context>
<context>
    <name>MaterialSelectorDialog</name>
    <message>
        <source>Select Material</source>
        <translation>Material auswählen</translation>
    </message>
</context>
<context>
    <name>MaterialTransfer</name>
    <message>
        <source>Data source: %1
</source>
        <translation>Datenquelle: %1
</translation>
    </message>
    <message>
        <source>No moisture transport.</source>
        <translation>Kein Feuchtetransport.</translation>
    </message>
    <message>
        <source>Moisture transport.
</source>
        <translation>Feuchtetransport.
</translation>
    </message>
    <message>
        <source>µ= %1
</source>
        <translation>µ= %1
</translation>
    </message>
    <message>
        <source>Sorption isotherm.
</source>
        <translation>Sorptionsisotherme.
</translation>
    </message>
</context>
<context>
    <name>MechanicalVentilationInputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Heat recovery efficiency [%]:</source>
        <translation>Wärmerückgewinnungsgrad [%]:</translation>
    </message>
    <message>
        <source>If room air temperature is above this setpoint temperature, the heat recovery is bypassed (needed for summer mechanical cooling case).</source>
        <translation>Liegt die Raumlufttemperatur über dieser Solltemperatur, wird die Wärmerückgewinnung umgangen (nötig für die maschinelle Kühlung im Sommer).</translation>
    </message>
    <message>
        <source>Room temperature setpoint to disable heat recovery [C]:</source>
        <translation>Raumtemperatur, ab der die Wärmerückgewinnung abschaltet [C]:</translation>
    </message>
    <message>
        <source>Supply temperature [C]:</source>
        <translation>Zulufttemperatur [C]:</translation>
    </message>
    <message>
        <source>Max. supply flow rate [m3/h]:</source>
        <translation>Max. Zuluftvolumenstrom [m3/h]:</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <source>Set point</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>A temperature between -80 and 100 degree C.</source>
        <translation>Eine Temperatur zwischen -80 und 100 °C.</translation>
    </message>
    <message>
        <source>Air flow rate</source>
        <translation>Luftvolumenstrom</translation>
    </message>
    <message>
        <source>The volumetric flow rate must be a postive value.</source>
        <translation>Der Volumenstrom muss ein positiver Wert sein.</translation>
    </message>
    <message>
        <source>Supply temperature must be a temperature in the range of -80 to 100 degree C.</source>
        <translation>Die Zulufttemperatur muss zwischen -80 und 100 °C liegen.</translation>
    </message>
    <message>
        <source>Supply flow rate must be a positive value.</source>
        <translation>Der Zuluftvolumenstrom muss ein positiver Wert sein.</translation>
    </message>
    <message>
        <source>Efficiency of heat recovery system must be a percentage (0 to 100 %).</source>
        <translation>Der Wärmerückgewinnungsgrad muss ein Prozentwert sein (0 bis 100 %).</translation>
    </message>
    <message>
        <source>Setpoint for heat recovery system, if room temperature is above this setpoint, heat recovery is disabled (-80 to 100 degree C).</source>
        <translation>Sollwert der Wärmerückgewinnung: liegt die Raumtemperatur darüber, ist die Wärmerückgewinnung abgeschaltet (-80 bis 100 °C).</translation>
    </message>
    <message>
        <source>No mechanical ventilation</source>
        <translation>Keine maschinelle Lüftung</translation>
    </message>
    <message>
        <source>Mechanical ventilation (heat recovery possible)</source>
        <translation>Maschinelle Lüftung (Wärmerückgewinnung möglich)</translation>
    </message>
    <message>
        <source>Flow rate controlled ventilation (no moisture)</source>
        <translation>Volumenstromgeregelte Lüftung (ohne Feuchte)</translation>
    </message>
    <message>
        <source>%L1</source>
        <translation>%L1</translation>
    </message>
    <message>
        <source>Schedule for air flow rates</source>
        <translation>Zeitplan für Luftvolumenströme</translation>
    </message>
    <message>
        <source>Schedule for set points</source>
        <translation>Zeitplan für Sollwerte</translation>
    </message>
</context>
<context>
    <name>MoistureLoadInputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Schedule for moisture load</source>
        <translation>Zeitplan für die Feuchtelast</translation>
    </message>
    <message>
        <source>Moisture load</source>
        <translation>Feuchtelast</translation>
    </message>
    <message>
        <source>Moisture load must be a positive value.</source>
        <translation>Die Feuchtelast muss ein positiver Wert sein.</translation>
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
    <name>NaturalVentilationModelInputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Base ventilation rate [1/h]:</source>
        <translation>Grundluftwechsel [1/h]:</translation>
    </message>
    <message>
        <source>Min. room temperature [°C]: </source>
        <translation>Min. Raumtemperatur [°C]: </translation>
    </message>
    <message>
        <source>Defaults:</source>
        <translation>Vorgaben:</translation>
    </message>
    <message>
        <source>Residential</source>
        <translation>Wohnen</translation>
    </message>
    <message>
        <source>Commercial</source>
        <translation>Nichtwohnen</translation>
    </message>
    <message>
        <source>Base ventilation rate (nighttime) [1/h]:</source>
        <translation>Grundluftwechsel (nachts) [1/h]:</translation>
    </message>
    <message>
        <source>Occupancy time:</source>
        <translation>Nutzungszeit:</translation>
    </message>
    <message>
        <source>Increased daytime ventilation</source>
        <translation>Erhöhte Taglüftung</translation>
    </message>
    <message>
        <source>Min. room temperature [°C]:</source>
        <translation>Min. Raumtemperatur [°C]:</translation>
    </message>
    <message>
        <source>Temperature difference [K]:</source>
        <translation>Temperaturdifferenz [K]:</translation>
    </message>
    <message>
        <source>Increased nighttime ventilation</source>
        <translation>Erhöhte Nachtlüftung</translation>
    </message>
    <message>
        <source>Temperature set point [°C]:</source>
        <translation>Solltemperatur [°C]:</translation>
    </message>
    <message>
        <source>Schedule for air change rates</source>
        <translation>Zeitplan für Luftwechselraten</translation>
    </message>
    <message>
        <source>Air change rate</source>
        <translation>Luftwechselrate</translation>
    </message>
    <message>
        <source>An air change rate (air changes per hour) must be a positive value.</source>
        <translation>Eine Luftwechselrate (Luftwechsel je Stunde) muss ein positiver Wert sein.</translation>
    </message>
    <message>
        <source>No natural ventilation</source>
        <translation>Keine natürliche Lüftung</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>Vorgegeben</translation>
    </message>
    <message>
        <source>User-controlled</source>
        <translation>Nutzergesteuert</translation>
    </message>
    <message>
        <source>Usage time depending</source>
        <translation>Abhängig von der Nutzungszeit</translation>
    </message>
    <message>
        <source>Ventilation rate (air changes per hour) must be a positive value.</source>
        <translation>Der Luftwechsel (Luftwechsel je Stunde) muss ein positiver Wert sein.</translation>
    </message>
    <message>
        <source>Temperature must be in range -20 and 80 degree C.</source>
        <translation>Die Temperatur muss zwischen -20 und 80 °C liegen.</translation>
    </message>
    <message>
        <source>Temperature difference must be in range 0 and 40 degree K.</source>
        <translation>Die Temperaturdifferenz muss zwischen 0 und 40 K liegen.</translation>
    </message>
    <message>
        <source>%L1</source>
        <translation>%L1</translation>
    </message>
    <message>
        <source>Start time must not be later than end time.</source>
        <translation>Die Anfangszeit darf nicht nach der Endzeit liegen.</translation>
    </message>
</context>
<context>
    <name>OccupancyLoadModelInputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Thermal load per person [W/Person]:</source>
        <translation>Wärmeabgabe je Person [W/Person]:</translation>
    </message>
    <message>
        <source>Schedule for Occupancy </source>
        <translation>Zeitplan für die Belegung </translation>
    </message>
    <message>
        <source>Occupancy</source>
        <translation>Belegung</translation>
    </message>
    <message>
        <source>Number of occupants</source>
        <translation>Anzahl Personen</translation>
    </message>
    <message>
        <source>Number of persons in room must be &gt;= 0.</source>
        <translation>Die Anzahl der Personen im Raum muss &gt;= 0 sein.</translation>
    </message>
    <message>
        <source>Rate of heat emission per person in [W/Person], must be a value between 0 and 3500 [W/Person].</source>
        <translation>Wärmeabgabe je Person in [W/Person], muss zwischen 0 und 3500 [W/Person] liegen.</translation>
    </message>
    <message>
        <source>%L1</source>
        <translation>%L1</translation>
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
    <name>Ornex::ConstructionViewWidget</name>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>Total: %L1 cm</source>
        <translation>Gesamt: %L1 cm</translation>
    </message>
    <message>
        <source>Assign material...</source>
        <translation>Material zuweisen...</translation>
    </message>
    <message>
        <source>Insert layer to the left</source>
        <translation>Schicht links einfügen</translation>
    </message>
    <message>
        <source>Insert layer to the right</source>
        <translation>Schicht rechts einfügen</translation>
    </message>
    <message>
        <source>Move layer to the left</source>
        <translation>Schicht nach links verschieben</translation>
    </message>
    <message>
        <source>Move layer to the right</source>
        <translation>Schicht nach rechts verschieben</translation>
    </message>
    <message>
        <source>Remove layer</source>
        <translation>Schicht entfernen</translation>
    </message>
    <message>
        <source>Change colour...</source>
        <translation>Farbe ändern...</translation>
    </message>
    <message>
        <source>Layer colour</source>
        <translation>Schichtfarbe</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Innen</translation>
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
    <name>Ornex::MaterialDatabaseSelectionWidget</name>
    <message>
        <source>Material name</source>
        <translation>Materialname</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Alle Kategorien</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>No material selected</source>
        <translation>Kein Material ausgewählt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Ornex::MaterialListModel</name>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>rho [kg/m3]</source>
        <translation>rho [kg/m3]</translation>
    </message>
    <message>
        <source>cT [J/kgK]</source>
        <translation>cT [J/kgK]</translation>
    </message>
    <message>
        <source>mu [-]</source>
        <translation>mu [-]</translation>
    </message>
    <message>
        <source>lambda [W/mK]</source>
        <translation>lambda [W/mK]</translation>
    </message>
    <message>
        <source>w80 [kg/m3]</source>
        <translation>w80 [kg/m3]</translation>
    </message>
    <message>
        <source>Data source</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Benutzerdefiniert</translation>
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
    <name>ProjectDatabaseImportDialog</name>
    <message>
        <source>Store Project Database Items</source>
        <translation>Datenbankeinträge des Projekts speichern</translation>
    </message>
    <message>
        <source>The current project contains embedded database items that are only available for this session. Select which items should be copied into the user database.</source>
        <translation>Das aktuelle Projekt enthält eingebettete Datenbankeinträge, die nur in dieser Sitzung verfügbar sind. Wählen Sie, welche Einträge in die Benutzerdatenbank übernommen werden sollen.</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <source>Handling for future project imports:</source>
        <translation>Vorgehen bei künftigen Projektimporten:</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Construction Type</source>
        <translation>Konstruktionstyp</translation>
    </message>
    <message>
        <source>Window Type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <source>Shading Type</source>
        <translation>Verschattungstyp</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Ask User</source>
        <translation>Benutzer fragen</translation>
    </message>
    <message>
        <source>Save Automatically</source>
        <translation>Automatisch speichern</translation>
    </message>
</context>
<context>
    <name>ProjectFileWriter</name>
    <message>
        <source>Couldn&apos;t open file for writing.</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>ProjectInformationEditWidget</name>
    <message>
        <source>Project name:</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>Construction ID:</source>
        <translation>Variante:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Project Information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <source>Editor/User:</source>
        <translation>Bearbeiter/Nutzer:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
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
    <message>
        <source>Component</source>
        <translation>Bauteil</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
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
    <name>ReportFrameAnnualLoads</name>
    <message>
        <source>Annual heating and cooling loads</source>
        <translation>Jährlicher Heiz- und Kühlbedarf</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Per floor area</source>
        <translation>Pro Grundfläche</translation>
    </message>
    <message>
        <source>Heating demand</source>
        <translation>Heizwärmebedarf</translation>
    </message>
    <message>
        <source>Cooling demand</source>
        <translation>Kühlbedarf</translation>
    </message>
</context>
<context>
    <name>ReportFrameClimate</name>
    <message>
        <source>Climate</source>
        <translation>Klima</translation>
    </message>
    <message>
        <source>A (TRY 2011 Zone 2)</source>
        <translation>A (TRY 2011 Zone 2)</translation>
    </message>
    <message>
        <source>B (TRY 2011 Zone 4)</source>
        <translation>B (TRY 2011 Zone 4)</translation>
    </message>
    <message>
        <source>C (TRY 2011 Zone 12)</source>
        <translation>C (TRY 2011 Zone 12)</translation>
    </message>
    <message>
        <source>Other region</source>
        <translation>Andere Region</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>Summer Climate Region according DIN 4108-2 8.1:</source>
        <translation>Sommer-Klimaregion nach DIN 4108-2 8.1:</translation>
    </message>
    <message>
        <source>Climate Data:</source>
        <translation>Klimadaten:</translation>
    </message>
    <message>
        <source>Albedo:</source>
        <translation>Albedo:</translation>
    </message>
</context>
<context>
    <name>ReportFrameComponentDetails</name>
    <message>
        <source>&lt;h2&gt;Component details&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Bauteildetails&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Details of windows&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Details der Fenster&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>ProductID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>UserKey</source>
        <translation>Benutzerschlüssel</translation>
    </message>
    <message>
        <source>No windows</source>
        <translation>Keine Fenster</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Details of used materials&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Details der verwendeten Materialien&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>No materials</source>
        <translation>Keine Materialien</translation>
    </message>
</context>
<context>
    <name>ReportFrameComponentHeatFlows</name>
    <message>
        <source>Component heat flows</source>
        <translation>Wärmeströme der Bauteile</translation>
    </message>
    <message>
        <source>Component gains</source>
        <translation>Wärmegewinne der Bauteile</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Component losses</source>
        <translation>Wärmeverluste der Bauteile</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>No values</source>
        <translation>Keine Werte</translation>
    </message>
</context>
<context>
    <name>ReportFrameConstruction</name>
    <message>
        <source>Constructions</source>
        <translation>Konstruktionen</translation>
    </message>
    <message>
        <source>Layers will shown from outside (top) to inside.&lt;br&gt;</source>
        <translation>Die Schichten sind von außen (oben) nach innen aufgeführt.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Symbols:&lt;br&gt;</source>
        <translation>Symbole:&lt;br&gt;</translation>
    </message>
    <message>
        <source>d - thickness of layer&lt;br&gt;</source>
        <translation>d - Schichtdicke&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;lambda; - thermal conductivity&lt;br&gt;</source>
        <translation>&amp;lambda; - Wärmeleitfähigkeit&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;rho; - bulk density of dry material&lt;br&gt;</source>
        <translation>&amp;rho; - Rohdichte des trockenen Materials&lt;br&gt;</translation>
    </message>
    <message>
        <source>c - specific heat capacity</source>
        <translation>c - spezifische Wärmekapazität</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>&amp;lambda;</source>
        <translation>&amp;lambda;</translation>
    </message>
    <message>
        <source>&amp;rho;</source>
        <translation>&amp;rho;</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>No layers</source>
        <translation>Keine Schichten</translation>
    </message>
</context>
<context>
    <name>ReportFrameExteriorComponents</name>
    <message>
        <source>Components</source>
        <translation>Bauteile</translation>
    </message>
    <message>
        <source>Outer Components</source>
        <translation>Außenbauteile</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Construction name</source>
        <translation>Konstruktionsname</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>m&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>m&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>&amp;beta;</source>
        <translation>&amp;beta;</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>R&lt;sub&gt;si&lt;/sub&gt;</source>
        <translation>R&lt;sub&gt;si&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>m&lt;sup&gt;2&lt;/sup&gt;K/W</source>
        <translation>m&lt;sup&gt;2&lt;/sup&gt;K/W</translation>
    </message>
    <message>
        <source>R&lt;sub&gt;se&lt;/sub&gt;</source>
        <translation>R&lt;sub&gt;se&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>No outer walls</source>
        <translation>Keine Außenwände</translation>
    </message>
    <message>
        <source>A - total wall area (including windows)&lt;br&gt;</source>
        <translation>A - gesamte Wandfläche (einschließlich Fenster)&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 - orientation of the component (0 - North, 90 - East)&lt;br&gt;</source>
        <translation>%1 - Orientierung des Bauteils (0 - Nord, 90 - Ost)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;beta; - inclination of the component (90 - wall, 0 - flat roof)&lt;br&gt;</source>
        <translation>&amp;beta; - Neigung des Bauteils (90 - Wand, 0 - Flachdach)&lt;br&gt;</translation>
    </message>
    <message>
        <source>a - absorption coefficient of the outer surface&lt;br&gt;</source>
        <translation>a - Absorptionsgrad der äußeren Oberfläche&lt;br&gt;</translation>
    </message>
    <message>
        <source>R&lt;sub&gt;si&lt;/sub&gt; - surface resistance inside&lt;br&gt;</source>
        <translation>R&lt;sub&gt;si&lt;/sub&gt; - Wärmeübergangswiderstand innen&lt;br&gt;</translation>
    </message>
    <message>
        <source>R&lt;sub&gt;se&lt;/sub&gt; - surface resistance outside</source>
        <translation>R&lt;sub&gt;se&lt;/sub&gt; - Wärmeübergangswiderstand außen</translation>
    </message>
</context>
<context>
    <name>ReportFrameFixedTemperatureComponents</name>
    <message>
        <source>Components to areas with fixed temperature</source>
        <translation>Bauteile zu Bereichen mit fester Temperatur</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>m&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>m&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>T&lt;sub&gt;other&lt;/sub&gt;</source>
        <translation>T&lt;sub&gt;angr&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>%1C</source>
        <translation>%1C</translation>
    </message>
    <message>
        <source>R&lt;sub&gt;si&lt;/sub&gt;</source>
        <translation>R&lt;sub&gt;si&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>m&lt;sup&gt;2&lt;/sup&gt;K/W</source>
        <translation>m&lt;sup&gt;2&lt;/sup&gt;K/W</translation>
    </message>
    <message>
        <source>U-Value</source>
        <translation>U-Wert</translation>
    </message>
    <message>
        <source>W/m&lt;sup&gt;2&lt;/sup&gt;K</source>
        <translation>W/m&lt;sup&gt;2&lt;/sup&gt;K</translation>
    </message>
    <message>
        <source>No components</source>
        <translation>Keine Bauteile</translation>
    </message>
    <message>
        <source>A - total wall area&lt;br&gt;</source>
        <translation>A - gesamte Wandfläche&lt;br&gt;</translation>
    </message>
    <message>
        <source>T&lt;sub&gt;other&lt;/sub&gt; - temperature of the other side of the wall if given&lt;br&gt;</source>
        <translation>T&lt;sub&gt;angr&lt;/sub&gt; - Temperatur auf der anderen Seite der Wand, falls angegeben&lt;br&gt;</translation>
    </message>
    <message>
        <source>R&lt;sub&gt;si&lt;/sub&gt; - surface resistance inside&lt;br&gt;</source>
        <translation>R&lt;sub&gt;si&lt;/sub&gt; - Wärmeübergangswiderstand innen&lt;br&gt;</translation>
    </message>
    <message>
        <source>U-value - U-value of the wall with given surface resistance on both sides</source>
        <translation>U-Wert - U-Wert der Wand mit dem angegebenen Wärmeübergangswiderstand auf beiden Seiten</translation>
    </message>
</context>
<context>
    <name>ReportFrameHelperSchedule</name>
    <message>
        <source>Time in [h]</source>
        <translation>Zeit in [h]</translation>
    </message>
    <message>
        <source>Day schedule for winter time</source>
        <translation>Tagesprofil im Winter</translation>
    </message>
    <message>
        <source>Day schedule for summer time</source>
        <translation>Tagesprofil im Sommer</translation>
    </message>
    <message>
        <source>Day schedule for week day</source>
        <translation>Tagesprofil an Werktagen</translation>
    </message>
    <message>
        <source>Day schedule for weekend day</source>
        <translation>Tagesprofil am Wochenende</translation>
    </message>
    <message>
        <source>Year schedule with hourly values</source>
        <translation>Jahresprofil mit Stundenwerten</translation>
    </message>
    <message>
        <source>Annual hourly data</source>
        <translation>Stundenwerte des Jahres</translation>
    </message>
    <message>
        <source>Day schedule for wintertime</source>
        <translation>Tagesprofil Winter</translation>
    </message>
    <message>
        <source>Day schedule for summertime</source>
        <translation>Tagesprofil Sommer</translation>
    </message>
    <message>
        <source>Weekday schedule</source>
        <translation>Werktagsprofil</translation>
    </message>
    <message>
        <source>Weekend schedule</source>
        <translation>Wochenendprofil</translation>
    </message>
</context>
<context>
    <name>ReportFrameInnerLoadsHeating</name>
    <message>
        <source>Inner loads</source>
        <translation>Innere Lasten</translation>
    </message>
    <message>
        <source>Load:</source>
        <translation>Last:</translation>
    </message>
    <message>
        <source>Usage time:</source>
        <translation>Nutzungszeit:</translation>
    </message>
    <message>
        <source>daily 0:00 - 24:00 h</source>
        <translation>täglich 0:00 - 24:00 Uhr</translation>
    </message>
    <message>
        <source>Mo. - Fr.  7:00 - 18:00 h</source>
        <translation>Mo. - Fr.  7:00 - 18:00 Uhr</translation>
    </message>
    <message>
        <source>Reporting inner loads for normal mode not implemented yet</source>
        <translation>Ausgabe der inneren Lasten im normalen Modus noch nicht implementiert</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Room temperature setpoint for heating:</source>
        <translation>Raumsolltemperatur der Heizung:</translation>
    </message>
    <message>
        <source>%L1 %2C</source>
        <translation>%L1 %2C</translation>
    </message>
    <message>
        <source>Reporting heating for normal mode not implemented yet</source>
        <translation>Ausgabe der Heizung im normalen Modus noch nicht implementiert</translation>
    </message>
</context>
<context>
    <name>ReportFrameInteriorComponents</name>
    <message>
        <source>Inner Components</source>
        <translation>Innenbauteile</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>m&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>m&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>R&lt;sub&gt;si&lt;/sub&gt;</source>
        <translation>R&lt;sub&gt;si&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>m&lt;sup&gt;2&lt;/sup&gt;K/W</source>
        <translation>m&lt;sup&gt;2&lt;/sup&gt;K/W</translation>
    </message>
    <message>
        <source>U-Value</source>
        <translation>U-Wert</translation>
    </message>
    <message>
        <source>W/m&lt;sup&gt;2&lt;/sup&gt;K</source>
        <translation>W/m&lt;sup&gt;2&lt;/sup&gt;K</translation>
    </message>
    <message>
        <source>No inner components</source>
        <translation>Keine Innenbauteile</translation>
    </message>
    <message>
        <source>A - total wall area&lt;br&gt;</source>
        <translation>A - gesamte Wandfläche&lt;br&gt;</translation>
    </message>
    <message>
        <source>R&lt;sub&gt;si&lt;/sub&gt; - surface resistance inside&lt;br&gt;</source>
        <translation>R&lt;sub&gt;si&lt;/sub&gt; - Wärmeübergangswiderstand innen&lt;br&gt;</translation>
    </message>
    <message>
        <source>U-value - U-value of the wall with given surface resistance on both sides</source>
        <translation>U-Wert - U-Wert der Wand mit dem angegebenen Wärmeübergangswiderstand auf beiden Seiten</translation>
    </message>
</context>
<context>
    <name>ReportFramePassiveCooling</name>
    <message>
        <source>Passive cooling</source>
        <translation>Passive Kühlung</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Setpoint temperature:</source>
        <translation>Solltemperatur:</translation>
    </message>
    <message>
        <source>Maximum cooling load:</source>
        <translation>Maximale Kühllast:</translation>
    </message>
    <message>
        <source>Total cooling load:</source>
        <translation>Gesamter Kühlbedarf:</translation>
    </message>
    <message>
        <source>No passive cooling.</source>
        <translation>Keine passive Kühlung.</translation>
    </message>
    <message>
        <source>Documentation cooling system not implemented yet.</source>
        <translation>Dokumentation der Kühlanlage noch nicht implementiert.</translation>
    </message>
</context>
<context>
    <name>ReportFrameProgramDescription</name>
    <message>
        <source>WENDORA is a dynamic simulation model for buildings represented by single zones (one air space and enclosure).&lt;br&gt;</source>
        <translation>WENDORA ist ein dynamisches Simulationsmodell für Gebäude, die als Einzonenmodell (ein Luftraum mit seiner Hülle) abgebildet werden.&lt;br&gt;</translation>
    </message>
    <message>
        <source>It considers the interaction of the building and its envelope constructions with environmental loads, such as temperature and solar radiation and the interaction with the user of building. The physical model is very detailed and solved with a numerical solution method. The solver uses an error controlled time integration method that dynamically adapts time steps and can resolve building system control signals (heating/cooling/ventilation) in an accurate time resolution. The building envelope is calculated with spatial resolution using the Finite-Volume method yielding dynamic temperature profiles across the construction. This enables very detailed predictions of the availability of thermal storage masses utilized for dampening the zone&apos;s temperatures, which is particularly useful for massive constructions used in European/German buildings.&lt;br&gt;&lt;br&gt;</source>
        <translation>Es berücksichtigt die Wechselwirkung des Gebäudes und seiner Hüllkonstruktionen mit den Umweltlasten wie Temperatur und Sonnenstrahlung sowie mit den Nutzern des Gebäudes. Das physikalische Modell ist sehr detailliert und wird mit einem numerischen Lösungsverfahren gelöst. Der Löser verwendet ein fehlerkontrolliertes Zeitintegrationsverfahren, das die Zeitschritte dynamisch anpasst und Regelsignale der Anlagentechnik (Heizung/Kühlung/Lüftung) zeitlich genau auflösen kann. Die Gebäudehülle wird mit der Finite-Volumen-Methode räumlich aufgelöst berechnet, was dynamische Temperaturprofile in den Konstruktionen liefert. Dies ermöglicht sehr detaillierte Aussagen über die Verfügbarkeit thermischer Speichermassen zur Dämpfung der Raumtemperaturen, was besonders für die in europäischen/deutschen Gebäuden verbreiteten massiven Konstruktionen von Nutzen ist.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The calculation engine conforms to the requirements of the DIN 4108-2 for dynamic simulation models for summer heat protection calculation/thermal comfort evaluation.</source>
        <translation>Der Rechenkern erfüllt die Anforderungen der DIN 4108-2 an dynamische Simulationsmodelle für den Nachweis des sommerlichen Wärmeschutzes bzw. die Bewertung der thermischen Behaglichkeit.</translation>
    </message>
    <message>
        <source>Program description</source>
        <translation>Programmbeschreibung</translation>
    </message>
</context>
<context>
    <name>ReportFrameProjectInfo</name>
    <message>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>Variant:</source>
        <translation>Variante:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Bearbeiter:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Thermal simulation for heat protection in summertime according DIN 4108-2 8.4</source>
        <translation>Thermische Simulation zum sommerlichen Wärmeschutz nach DIN 4108-2 8.4</translation>
    </message>
    <message>
        <source>Thermal simulation for heat protection in summertime</source>
        <translation>Thermische Simulation zum sommerlichen Wärmeschutz</translation>
    </message>
</context>
<context>
    <name>ReportFrameProjectRemarks</name>
    <message>
        <source>Project remarks</source>
        <translation>Projektbemerkungen</translation>
    </message>
</context>
<context>
    <name>ReportFrameResultsOverTemperature</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Verification according DIN 4108-2 2013 8.4.1</source>
        <translation>Nachweis nach DIN 4108-2:2013 8.4.1</translation>
    </message>
    <message>
        <source>residential building</source>
        <translation>Wohngebäude</translation>
    </message>
    <message>
        <source>non residential building</source>
        <translation>Nichtwohngebäude</translation>
    </message>
    <message>
        <source>Verification according user defined limit temperature</source>
        <translation>Nachweis mit benutzerdefinierter Grenztemperatur</translation>
    </message>
    <message>
        <source>Related to using hours</source>
        <translation>Bezogen auf die Nutzungsstunden</translation>
    </message>
    <message>
        <source>Related to operative room temperature</source>
        <translation>Bezogen auf die operative Raumtemperatur</translation>
    </message>
    <message>
        <source>(Region %1)</source>
        <translation>(Region %1)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Verification fullfilled.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nachweis erfüllt.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font color=&quot;red&quot;&gt;Verification failed!&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font color=&quot;red&quot;&gt;Nachweis nicht erfüllt!&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Related to operative room temperature + 2K</source>
        <translation>Bezogen auf die operative Raumtemperatur + 2 K</translation>
    </message>
    <message>
        <source>Related to operative room temperature + 4K</source>
        <translation>Bezogen auf die operative Raumtemperatur + 4 K</translation>
    </message>
    <message>
        <source>Related to room temperature</source>
        <translation>Bezogen auf die Raumtemperatur</translation>
    </message>
    <message>
        <source>Overtemperature Kelvin hours</source>
        <translation>Übertemperaturgradstunden</translation>
    </message>
    <message>
        <source>Hours per year over certain temperatures</source>
        <translation>Stunden pro Jahr über bestimmten Temperaturen</translation>
    </message>
    <message>
        <source>Table of values</source>
        <translation>Wertetabelle</translation>
    </message>
    <message>
        <source>No operative temperatures in the results.</source>
        <translation>Die Ergebnisse enthalten keine operativen Temperaturen.</translation>
    </message>
    <message>
        <source>Maximum temperature is below %L1°C</source>
        <translation>Die höchste Temperatur liegt unter %L1°C</translation>
    </message>
    <message>
        <source>T in °C</source>
        <translation>T in °C</translation>
    </message>
    <message>
        <source>Hours over in h/a</source>
        <translation>Stunden darüber in h/a</translation>
    </message>
    <message>
        <source>Values as bar chart</source>
        <translation>Werte als Balkendiagramm</translation>
    </message>
    <message>
        <source>Limit in °C</source>
        <translation>Grenze in °C</translation>
    </message>
    <message>
        <source>Overtemperature hours in h/a</source>
        <translation>Übertemperaturstunden in h/a</translation>
    </message>
</context>
<context>
    <name>ReportFrameRoomData</name>
    <message>
        <source>Room Data</source>
        <translation>Raumdaten</translation>
    </message>
    <message>
        <source>Net Floor Space:</source>
        <translation>Netto-Grundfläche:</translation>
    </message>
    <message>
        <source>Clear Room Height:</source>
        <translation>Lichte Raumhöhe:</translation>
    </message>
    <message>
        <source>Room Air Volume:</source>
        <translation>Raumluftvolumen:</translation>
    </message>
    <message>
        <source>Additional thermal mass:</source>
        <translation>Zusätzliche thermische Masse:</translation>
    </message>
    <message>
        <source>Specific Heat Capacity of Thermal Mass:</source>
        <translation>Spezifische Wärmekapazität der thermischen Masse:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kind of building:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gebäudeart:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Residential building&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wohngebäude&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Non-residential building&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nichtwohngebäude&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ReportFrameRoomHeatFlows</name>
    <message>
        <source>Other room heat loads</source>
        <translation>Weitere Wärmelasten des Raums</translation>
    </message>
    <message>
        <source>Other gains</source>
        <translation>Weitere Gewinne</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Other losses</source>
        <translation>Weitere Verluste</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>No internal loads are enabled.</source>
        <translation>Es sind keine inneren Lasten aktiviert.</translation>
    </message>
    <message>
        <source>No ventilation model is enabled.</source>
        <translation>Es ist kein Lüftungsmodell aktiviert.</translation>
    </message>
    <message>
        <source>No heat load occurred during the simulation period.</source>
        <translation>Im Simulationszeitraum trat keine Wärmelast auf.</translation>
    </message>
</context>
<context>
    <name>ReportFrameShading</name>
    <message>
        <source>Global radiation &gt; %L1 W/m&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>Globalstrahlung &gt; %L1 W/m&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>Shading control</source>
        <translation>Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <source>Full shading:</source>
        <translation>Volle Verschattung:</translation>
    </message>
    <message>
        <source>always</source>
        <translation>immer</translation>
    </message>
    <message>
        <source>weekdays (Mo. - Fr.)</source>
        <translation>werktags (Mo. - Fr.)</translation>
    </message>
    <message>
        <source>No shading system</source>
        <translation>Kein Sonnenschutzsystem</translation>
    </message>
    <message>
        <source>Automated shading system</source>
        <translation>Automatisches Sonnenschutzsystem</translation>
    </message>
    <message>
        <source>For orientation N. NO and NW</source>
        <translation>Für die Orientierungen N, NO und NW</translation>
    </message>
    <message>
        <source>For all other orientations</source>
        <translation>Für alle anderen Orientierungen</translation>
    </message>
    <message>
        <source>User defined shading system</source>
        <translation>Benutzerdefiniertes Sonnenschutzsystem</translation>
    </message>
    <message>
        <source>Shading system always active</source>
        <translation>Sonnenschutzsystem immer aktiv</translation>
    </message>
    <message>
        <source>Constant shading factor</source>
        <translation>Konstanter Verschattungsgrad</translation>
    </message>
    <message>
        <source>Shading with %L1 %</source>
        <translation>Verschattung mit %L1 %</translation>
    </message>
    <message>
        <source>Shading degree in [-]</source>
        <translation>Verschattungsgrad in [-]</translation>
    </message>
    <message>
        <source>Shading system controlled by schedule (see below)</source>
        <translation>Sonnenschutzsystem nach Zeitplan gesteuert (siehe unten)</translation>
    </message>
    <message>
        <source>For orientation West</source>
        <translation>Für Orientierung West</translation>
    </message>
    <message>
        <source>For orientation North</source>
        <translation>Für Orientierung Nord</translation>
    </message>
    <message>
        <source>For orientation South</source>
        <translation>Für Orientierung Süd</translation>
    </message>
    <message>
        <source>For orientation East</source>
        <translation>Für Orientierung Ost</translation>
    </message>
    <message>
        <source>For horizontal window</source>
        <translation>Für horizontale Fenster</translation>
    </message>
</context>
<context>
    <name>ReportFrameShadingSystem</name>
    <message>
        <source>Shading systems</source>
        <translation>Verschattungssysteme</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Window ID</source>
        <translation>Fenster-ID</translation>
    </message>
    <message>
        <source>No shading systems</source>
        <translation>Keine Verschattungssysteme</translation>
    </message>
    <message>
        <source>z - shading value (percentage of transmitted radiation)&lt;br&gt;</source>
        <translation>z - Abminderungsfaktor (Anteil der durchgelassenen Strahlung)&lt;br&gt;</translation>
    </message>
    <message>
        <source>Window-ID - ID of ther window there the shading is located&lt;br&gt;</source>
        <translation>Fenster-ID - ID des Fensters, an dem sich die Verschattung befindet&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>ReportFrameStructuralShading</name>
    <message>
        <source>shading factor [-]</source>
        <translation>Verschattungsfaktor [-]</translation>
    </message>
    <message>
        <source>Structural shading</source>
        <translation>Bauliche Verschattung</translation>
    </message>
    <message>
        <source>Structural shading is not considered</source>
        <translation>Bauliche Verschattung wird nicht berücksichtigt</translation>
    </message>
    <message>
        <source>Structural shading is considered by using external calculated shading factors and/or simple shading devices.</source>
        <translation>Bauliche Verschattung wird über extern berechnete Verschattungsfaktoren und/oder einfache Verschattungselemente berücksichtigt.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Shading factors for window %1&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Verschattungsfaktoren für Fenster %1&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Shading factor</source>
        <translation>Verschattungsfaktor</translation>
    </message>
    <message>
        <source>Shading values from file:</source>
        <translation>Verschattungswerte aus Datei:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Overhang with the following parameter exist:</source>
        <translation>Überstand mit folgenden Parametern vorhanden:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Sidefin on left side with the following parameter exist:</source>
        <translation>Seitenblende links mit folgenden Parametern vorhanden:</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Sidefin on right side with the following parameter exist:</source>
        <translation>Seitenblende rechts mit folgenden Parametern vorhanden:</translation>
    </message>
</context>
<context>
    <name>ReportFrameTemperaturePlot</name>
    <message>
        <source>temperature [C]</source>
        <translation>Temperatur [C]</translation>
    </message>
    <message>
        <source>%1C assessment value</source>
        <translation>%1C Bezugswert</translation>
    </message>
    <message>
        <source>Ambient temperature</source>
        <translation>Außenlufttemperatur</translation>
    </message>
    <message>
        <source>Operative indoor temperature</source>
        <translation>Operative Raumtemperatur</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Temperaturen</translation>
    </message>
    <message>
        <source>Missing temperature climate data.</source>
        <translation>Fehlende Klimadaten der Temperatur.</translation>
    </message>
</context>
<context>
    <name>ReportFrameVentilation</name>
    <message>
        <source>Ventilation</source>
        <translation>Lüftung</translation>
    </message>
    <message>
        <source>Reporting ventilation for normal mode not implemented yet</source>
        <translation>Die Lüftung im benutzerdefinierten Modus wird noch nicht im Bericht ausgegeben</translation>
    </message>
    <message>
        <source>Basic ventilation</source>
        <translation>Grundlüftung</translation>
    </message>
    <message>
        <source>Whole time</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Usage time (07:00 - 18:00)</source>
        <translation>Nutzungszeit (07:00 - 18:00)</translation>
    </message>
    <message>
        <source>Outside usage time</source>
        <translation>Außerhalb der Nutzungszeit</translation>
    </message>
    <message>
        <source>Enhanced day ventilation</source>
        <translation>Erhöhte Taglüftung</translation>
    </message>
    <message>
        <source>During time of residence (%1)</source>
        <translation>Während der Aufenthaltszeit (%1)</translation>
    </message>
    <message>
        <source>06:00 - 23:00</source>
        <translation>06:00 - 23:00</translation>
    </message>
    <message>
        <source>07:00 - 18:00</source>
        <translation>07:00 - 18:00</translation>
    </message>
    <message>
        <source>No enhanced day ventilation set</source>
        <translation>Keine erhöhte Taglüftung festgelegt</translation>
    </message>
    <message>
        <source>Enhanced night ventilation</source>
        <translation>Erhöhte Nachtlüftung</translation>
    </message>
    <message>
        <source>Only window ventilation</source>
        <translation>Nur Fensterlüftung</translation>
    </message>
    <message>
        <source>Ventilation across floors</source>
        <translation>Geschossübergreifende Lüftung</translation>
    </message>
    <message>
        <source>Mechanical ventilation system</source>
        <translation>Lüftungsanlage</translation>
    </message>
    <message>
        <source>Outside time of residence (%1)</source>
        <translation>Außerhalb der Aufenthaltszeit (%1)</translation>
    </message>
    <message>
        <source>23:00 - 06:00</source>
        <translation>23:00 - 06:00</translation>
    </message>
    <message>
        <source>18:00 - 07:00</source>
        <translation>18:00 - 07:00</translation>
    </message>
    <message>
        <source>No enhanced night ventilation set</source>
        <translation>Keine erhöhte Nachtlüftung festgelegt</translation>
    </message>
</context>
<context>
    <name>ReportFrameVentilationPlot</name>
    <message>
        <source>Ventilation rate in the whole year</source>
        <translation>Luftwechsel im ganzen Jahr</translation>
    </message>
    <message>
        <source>Ventilation rate in a cold week</source>
        <translation>Luftwechsel in einer kalten Woche</translation>
    </message>
    <message>
        <source>Ventilation rate in a warm week</source>
        <translation>Luftwechsel in einer warmen Woche</translation>
    </message>
    <message>
        <source>Missing temperature climate data.</source>
        <translation>Fehlende Klimadaten der Temperatur.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Time in [d]</source>
        <translation>Zeit in [d]</translation>
    </message>
    <message>
        <source>Air change [1/h]</source>
        <translation>Luftwechsel [1/h]</translation>
    </message>
</context>
<context>
    <name>ReportFrameWindows</name>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Wall ID</source>
        <translation>Wand-ID</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>m&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>m&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>f&lt;sub&gt;R&lt;/sub&gt;</source>
        <translation>f&lt;sub&gt;R&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U-Value</source>
        <translation>U-Wert</translation>
    </message>
    <message>
        <source>W/m&lt;sup&gt;2&lt;/sup&gt;K</source>
        <translation>W/m&lt;sup&gt;2&lt;/sup&gt;K</translation>
    </message>
    <message>
        <source>Shading ID</source>
        <translation>Verschattungs-ID</translation>
    </message>
    <message>
        <source>Struct. Shading</source>
        <translation>Baul. Verschattung</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No windows</source>
        <translation>Keine Fenster</translation>
    </message>
    <message>
        <source>Wall-ID - ID of ther outer wall there the window is located&lt;br&gt;</source>
        <translation>Wand-ID - ID der Außenwand, in der das Fenster liegt&lt;br&gt;</translation>
    </message>
    <message>
        <source>A - window area&lt;br&gt;</source>
        <translation>A - Fensterfläche&lt;br&gt;</translation>
    </message>
    <message>
        <source>g - solar transmission for glazing (percentage of transmitted radiation)&lt;br&gt;</source>
        <translation>g - Gesamtenergiedurchlassgrad der Verglasung (Anteil der durchgelassenen Strahlung)&lt;br&gt;</translation>
    </message>
    <message>
        <source>f&lt;sub&gt;R&lt;/sub&gt; - frame factor (percentage of glazing)&lt;br&gt;</source>
        <translation>f&lt;sub&gt;R&lt;/sub&gt; - Rahmenfaktor (Anteil der Verglasung)&lt;br&gt;</translation>
    </message>
    <message>
        <source>U-value - U-value of the complete window (glazing and frame)</source>
        <translation>U-Wert - U-Wert des ganzen Fensters (Verglasung und Rahmen)</translation>
    </message>
    <message>
        <source>Shading ID - ID of the shading system which is used&lt;br&gt;</source>
        <translation>Verschattungs-ID - ID des verwendeten Verschattungssystems&lt;br&gt;</translation>
    </message>
    <message>
        <source>Struct. Shading - Existence of a structural shading (see relevant section of the report)&lt;br&gt;</source>
        <translation>Baul. Verschattung - Vorhandensein einer baulichen Verschattung (siehe den Abschnitt dazu im Bericht)&lt;br&gt;</translation>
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
    <name>RoomModelDialog</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error during initialization of databases, see logfile &apos;%1&apos; for details:
%2</source>
        <translation>Fehler beim Einlesen der Datenbanken, Einzelheiten stehen in der Protokolldatei &apos;%1&apos;:
%2</translation>
    </message>
    <message>
        <source>Geometry and Climate</source>
        <translation>Geometrie und Klima</translation>
    </message>
    <message>
        <source>Project Information</source>
        <translation>Projektinformationen</translation>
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
        <source>Mechanical Ventilation</source>
        <translation>Mechanische Lüftung</translation>
    </message>
    <message>
        <source>Infiltration</source>
        <translation>Infiltration</translation>
    </message>
    <message>
        <source>Internal gains (equipment)</source>
        <translation>Innere Lasten (Geräte)</translation>
    </message>
    <message>
        <source>Internal gains (occupancy)</source>
        <translation>Innere Lasten (Personen)</translation>
    </message>
    <message>
        <source>Shading Control</source>
        <translation>Verschattungssteuerung</translation>
    </message>
    <message>
        <source>Structural Shading</source>
        <translation>Bauliche Verschattung</translation>
    </message>
    <message>
        <source>DIN 4108-2</source>
        <translation>DIN 4108-2</translation>
    </message>
    <message>
        <source>Moisture Loads</source>
        <translation>Feuchtelasten</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Export model...</source>
        <translation>Modell exportieren...</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Select target directory</source>
        <translation>Zielverzeichnis wählen</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>There are no results of a completed simulation to export.</source>
        <translation>Es gibt keine Ergebnisse einer abgeschlossenen Simulation, die exportiert werden könnten.</translation>
    </message>
    <message>
        <source>%1 - The Zone Climate Studio - Version %2</source>
        <translation>%1 - The Zone Climate Studio - Version %2</translation>
    </message>
    <message>
        <source>%1 - The Zone Climate Studio - Version %2 - %3</source>
        <translation>%1 - The Zone Climate Studio - Version %2 - %3</translation>
    </message>
    <message>
        <source>Room model projects (*.rmxml);;All files(*.*)</source>
        <translation>Raummodell-Projekte (*.rmxml);;Alle Dateien(*.*)</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Couldn&apos;t open file &apos;%1&apos; for reading.</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <source>Error reading file, see logfile for details. Error message:
%1</source>
        <translation>Fehler beim Lesen der Datei, Einzelheiten stehen in der Protokolldatei. Fehlermeldung:
%1</translation>
    </message>
    <message>
        <source>Error reading file, see logfile for details.</source>
        <translation>Fehler beim Lesen der Datei, Einzelheiten stehen in der Protokolldatei.</translation>
    </message>
    <message>
        <source>Write Error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Error saving user database</source>
        <translation>Fehler beim Speichern der Benutzerdatenbank</translation>
    </message>
    <message>
        <source>Couldn&apos;t save database to directory: %1</source>
        <translation>Die Datenbank konnte nicht im Verzeichnis %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Open Room-Model Project</source>
        <translation>Raummodell-Projekt öffnen</translation>
    </message>
    <message>
        <source>Select Room-Model Project File</source>
        <translation>Raummodell-Projektdatei wählen</translation>
    </message>
    <message>
        <source>Room-Model</source>
        <translation>Raummodell</translation>
    </message>
    <message>
        <source>Wrote project file &apos;%1&apos;.</source>
        <translation>Die Projektdatei &apos;%1&apos; wurde geschrieben.</translation>
    </message>
    <message>
        <source>Save Project File</source>
        <translation>Projektdatei speichern</translation>
    </message>
    <message>
        <source>Would you like to save the project file?</source>
        <translation>Möchten Sie die Projektdatei speichern?</translation>
    </message>
    <message>
        <source>Project not yet saved</source>
        <translation>Projekt noch nicht gespeichert</translation>
    </message>
    <message>
        <source>Please save the project at least once before running the simulation (otherwise the output directory is undefined)!</source>
        <translation>Bitte speichern Sie das Projekt mindestens einmal, bevor Sie die Simulation starten (sonst ist das Ausgabeverzeichnis nicht festgelegt)!</translation>
    </message>
    <message>
        <source>Report Error</source>
        <translation>Fehler beim Bericht</translation>
    </message>
    <message>
        <source>Valid simulation results are needed for the report.</source>
        <translation>Für den Bericht werden gültige Simulationsergebnisse benötigt.</translation>
    </message>
    <message>
        <source>There were errors during the simulation. Valid simulation results are needed for the report.</source>
        <translation>Bei der Simulation sind Fehler aufgetreten. Für den Bericht werden gültige Simulationsergebnisse benötigt.</translation>
    </message>
    <message>
        <source>Assessment report</source>
        <translation>Nachweisbericht</translation>
    </message>
    <message>
        <source>Solver error</source>
        <translation>Fehler bei der Berechnung</translation>
    </message>
    <message>
        <source>Error during solver initialization, see error log file &apos;%1&apos;.</source>
        <translation>Fehler beim Initialisieren der Berechnung, siehe Fehlerprotokoll &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Error while running solver, see error log file &apos;%1&apos;.</source>
        <translation>Fehler während der Berechnung, siehe Fehlerprotokoll &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Calculation error at %L1 d, see logfile &apos;%2&apos; for details</source>
        <translation>Berechnungsfehler bei %L1 d, Einzelheiten stehen in der Protokolldatei &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Input options</source>
        <translation>Eingabeoptionen</translation>
    </message>
    <message>
        <source>Output options</source>
        <translation>Ausgabeoptionen</translation>
    </message>
    <message>
        <source>Cancel simulation</source>
        <translation>Simulation abbrechen</translation>
    </message>
</context>
<context>
    <name>RunDialog</name>
    <message>
        <source>Start Simulation</source>
        <translation>Simulation starten</translation>
    </message>
    <message>
        <source>1-Year simulation (for thermal comfort in summer)</source>
        <translation>1-Jahres-Simulation (für die sommerliche Behaglichkeit)</translation>
    </message>
    <message>
        <source>2-Year simulation (energy consumption)</source>
        <translation>2-Jahres-Simulation (Energiebedarf)</translation>
    </message>
    <message>
        <source>Automatically write results to file after simulation</source>
        <translation>Ergebnisse nach der Simulation automatisch in Dateien schreiben</translation>
    </message>
    <message>
        <source>Run simulation</source>
        <translation>Simulation starten</translation>
    </message>
    <message>
        <source>Simulation results need to be updated before generating report (you may skip the simulation, if input data has not been modified)</source>
        <translation>Vor dem Erstellen des Berichts müssen die Simulationsergebnisse aktualisiert werden (wenn die Eingabedaten nicht verändert wurden, können Sie die Simulation überspringen)</translation>
    </message>
    <message>
        <source>Skip simulation</source>
        <translation>Simulation überspringen</translation>
    </message>
</context>
<context>
    <name>SavingOutputsWindow</name>
    <message>
        <source>Saving outputs</source>
        <translation>Ergebnisse werden gespeichert</translation>
    </message>
    <message>
        <source>Storing calculation results in &apos;%1&apos;</source>
        <translation>Die Berechnungsergebnisse werden in &apos;%1&apos; gespeichert</translation>
    </message>
</context>
<context>
    <name>ScheduleClipboardImport</name>
    <message>
        <source>No data on clipboard</source>
        <translation>Keine Daten in der Zwischenablage</translation>
    </message>
    <message>
        <source>Invalid format, expected table with two columns of numbers, separated by white-space character(s).</source>
        <translation>Ungültiges Format, erwartet wird eine Tabelle mit zwei Spalten von Zahlen, getrennt durch Leerraum.</translation>
    </message>
    <message>
        <source>The value %L1 lies outside the allowed range %L2 to %L3.</source>
        <translation>Der Wert %L1 liegt außerhalb des zulässigen Bereichs %L2 bis %L3.</translation>
    </message>
    <message>
        <source>Invalid format, expected 8760 hourly values.</source>
        <translation>Ungültiges Format, erwartet werden 8760 Stundenwerte.</translation>
    </message>
</context>
<context>
    <name>ScheduleInputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Constant value:</source>
        <translation>Konstanter Wert:</translation>
    </message>
    <message>
        <source>Winter schedule</source>
        <translation>Winterzeitplan</translation>
    </message>
    <message>
        <source>Begins at day:</source>
        <translation>Beginnt am Tag:</translation>
    </message>
    <message>
        <source>Summer schedule</source>
        <translation>Sommerzeitplan</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximalwert</translation>
    </message>
    <message>
        <source>Weekday schedule</source>
        <translation>Zeitplan Werktage</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Fridays</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Weekend schedule</source>
        <translation>Zeitplan Wochenende</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <source>Daily cycle (Winter/Summer)</source>
        <translation>Tagesgang (Winter/Sommer)</translation>
    </message>
    <message>
        <source>Daily cycle (Weekday/Weekend)</source>
        <translation>Tagesgang (Werktag/Wochenende)</translation>
    </message>
    <message>
        <source>Annual hourly schedule</source>
        <translation>Jahreszeitplan in Stundenwerten</translation>
    </message>
    <message>
        <source>Copy the schedule into the clipboard, then press the matching import button!</source>
        <translation>Kopieren Sie den Zeitplan in die Zwischenablage und drücken Sie dann die passende Schaltfläche zum Einfügen!</translation>
    </message>
    <message>
        <source>Paste (day,value)</source>
        <translation>Einfügen (Tag,Wert)</translation>
    </message>
    <message>
        <source>Expects a table with two columns, where columns are separated by whitespace characters. First column holds time points in days since midnight January 1st, second column holds corresponding values. Time points must be strictly monotonic increasing and should only reference each hour once.</source>
        <translation>Erwartet eine Tabelle mit zwei Spalten, getrennt durch Leerraum. Die erste Spalte enthält Zeitpunkte in Tagen seit Mitternacht des 1. Januar, die zweite die zugehörigen Werte. Die Zeitpunkte müssen streng monoton steigen und sollten jede Stunde nur einmal nennen.</translation>
    </message>
    <message>
        <source>Paste (hour,value)</source>
        <translation>Einfügen (Stunde,Wert)</translation>
    </message>
    <message>
        <source>Expects a table with two columns, where columns are separated by whitespace characters. First column holds time points in hours since midnight January 1st, second column holds corresponding values. Time points must be strictly monotonic increasing and should only reference each hour once.</source>
        <translation>Erwartet eine Tabelle mit zwei Spalten, getrennt durch Leerraum. Die erste Spalte enthält Zeitpunkte in Stunden seit Mitternacht des 1. Januar, die zweite die zugehörigen Werte. Die Zeitpunkte müssen streng monoton steigen und sollten jede Stunde nur einmal nennen.</translation>
    </message>
    <message>
        <source>Paste (hourly values)</source>
        <translation>Einfügen (Stundenwerte)</translation>
    </message>
    <message>
        <source>Expects 8760 hourly values, separated by whitespace/endline characters.</source>
        <translation>Erwartet 8760 Stundenwerte, getrennt durch Leerzeichen oder Zeilenumbrüche.</translation>
    </message>
    <message>
        <source>Schedule Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Tabulated Values</source>
        <translation>Tabellenwerte</translation>
    </message>
    <message>
        <source>Maximum value in %1</source>
        <translation>Maximalwert in %1</translation>
    </message>
    <message>
        <source>Maximum value allowed for input.</source>
        <translation>Größter zulässiger Eingabewert.</translation>
    </message>
    <message>
        <source>MMMM dd</source>
        <translation>dd. MMMM</translation>
    </message>
    <message>
        <source>Cannot paste schedule data</source>
        <translation>Zeitplandaten können nicht eingefügt werden</translation>
    </message>
</context>
<context>
    <name>SchedulePlot</name>
    <message>
        <source>Time [d]</source>
        <translation>Zeit [d]</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
</context>
<context>
    <name>ShadingControlModelInputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Maximum radiation intensity. Above this limit, shading is fully closed.</source>
        <translation>Maximale Strahlungsintensität. Oberhalb dieser Grenze ist die Verschattung vollständig geschlossen.</translation>
    </message>
    <message>
        <source>Horizontal [W/m2]:</source>
        <translation>Horizontal [W/m2]:</translation>
    </message>
    <message>
        <source>Surfaces with inclination angle &lt; 45 degree are considered as horizontal surfaces.</source>
        <translation>Flächen mit einem Neigungswinkel &lt; 45 Grad gelten als horizontale Flächen.</translation>
    </message>
    <message>
        <source>North [W/m2]:</source>
        <translation>Nord [W/m2]:</translation>
    </message>
    <message>
        <source>East [W/m2]:</source>
        <translation>Ost [W/m2]:</translation>
    </message>
    <message>
        <source>South [W/m2]:</source>
        <translation>Süd [W/m2]:</translation>
    </message>
    <message>
        <source>West [W/m2]:</source>
        <translation>West [W/m2]:</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Shading Control</source>
        <translation>Verschattungssteuerung</translation>
    </message>
    <message>
        <source>A shading percentage, off = 0, on = 1.</source>
        <translation>Ein Verschattungsanteil, aus = 0, an = 1.</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Nach Zeitplan</translation>
    </message>
    <message>
        <source>Intensity-Controlled</source>
        <translation>Strahlungsgesteuert</translation>
    </message>
    <message>
        <source>Maximum radiation intensity on horizontal surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf horizontale Flächen muss ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <source>Maximum radiation intensity on west surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Westflächen muss ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <source>Maximum radiation intensity on south surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Südflächen muss ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <source>Maximum radiation intensity on north surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Nordflächen muss ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <source>Maximum radiation intensity on east surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Ostflächen muss ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
</context>
<context>
    <name>ShadingDBModel</name>
    <message>
        <source>Percentage of solar radiation that still passes through the window (0-fully shaded, ..., 1-no shading).</source>
        <translation>Anteil der Solarstrahlung, der noch durch das Fenster gelangt (0 - vollständig verschattet, ..., 1 - keine Verschattung).</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Shading factor [-]</source>
        <translation>Abminderungsfaktor [-]</translation>
    </message>
</context>
<context>
    <name>ShadingDBWidget</name>
    <message>
        <source>Adds a new shading type.</source>
        <translation>Fügt einen neuen Verschattungstyp hinzu.</translation>
    </message>
    <message>
        <source>Removes the currently selected shading type.</source>
        <translation>Entfernt den ausgewählten Verschattungstyp.</translation>
    </message>
    <message>
        <source>Shading Types</source>
        <translation>Verschattungstypen</translation>
    </message>
</context>
<context>
    <name>ShadingEditWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Shading Type</source>
        <translation>Verschattungstyp</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Shading factor [0..1; 0 - fully shaded, 1 - no shading]:</source>
        <translation>Abminderungsfaktor [0..1; 0 - vollständig verschattet, 1 - keine Verschattung]:</translation>
    </message>
    <message>
        <source>Shading factor must be a percentage, a value between 0 and 1.</source>
        <translation>Der Abminderungsfaktor muss ein Anteil sein, ein Wert zwischen 0 und 1.</translation>
    </message>
</context>
<context>
    <name>SlotGuard</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1

The project is kept as it was. See the log file &apos;%2&apos; for details.</source>
        <translation>%1

Das Projekt bleibt unverändert. Einzelheiten stehen in der Protokolldatei &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>SolverProcess</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StructuralShadingInputDialog</name>
    <message>
        <source>Structural shading</source>
        <translation>Bauliche Verschattung</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Height h&lt;sub&gt;win&lt;/sub&gt; [m]</source>
        <translation>Höhe h&lt;sub&gt;win&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <source>Width b&lt;sub&gt;win&lt;/sub&gt; [m]</source>
        <translation>Breite b&lt;sub&gt;win&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <source>Area [m2]</source>
        <translation>Fläche [m2]</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Überstand</translation>
    </message>
    <message>
        <source>Width w&lt;sub&gt;over&lt;/sub&gt; [m]</source>
        <translation>Tiefe w&lt;sub&gt;over&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <source>Length l&lt;sub&gt;over&lt;/sub&gt; [m]</source>
        <translation>Länge l&lt;sub&gt;over&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <source>Distance d&lt;sub&gt;over&lt;/sub&gt; [m]</source>
        <translation>Abstand d&lt;sub&gt;over&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <source>Offset o&lt;sub&gt;over&lt;/sub&gt; [m]</source>
        <translation>Versatz o&lt;sub&gt;over&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <source>Sidefin A</source>
        <translation>Seitenblende A</translation>
    </message>
    <message>
        <source>Width w&lt;sub&gt;FinA&lt;/sub&gt; [m]</source>
        <translation>Tiefe w&lt;sub&gt;FinA&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <source>Height h&lt;sub&gt;FinA&lt;/sub&gt; [m]</source>
        <translation>Höhe h&lt;sub&gt;FinA&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <source>Distance d&lt;sub&gt;FinA&lt;/sub&gt; [m]</source>
        <translation>Abstand d&lt;sub&gt;FinA&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <source>Offset o&lt;sub&gt;FinA&lt;/sub&gt; [m]</source>
        <translation>Versatz o&lt;sub&gt;FinA&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <source>Sidefine B</source>
        <translation>Seitenblende B</translation>
    </message>
    <message>
        <source>Width w&lt;sub&gt;FinB&lt;/sub&gt; [m]</source>
        <translation>Tiefe w&lt;sub&gt;FinB&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <source>Height h&lt;sub&gt;FinB&lt;/sub&gt; [m]</source>
        <translation>Höhe h&lt;sub&gt;FinB&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <source>Distance d&lt;sub&gt;FinB&lt;/sub&gt; [m]</source>
        <translation>Abstand d&lt;sub&gt;FinB&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <source>Offset o&lt;sub&gt;FinB&lt;/sub&gt; [m]</source>
        <translation>Versatz o&lt;sub&gt;FinB&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <source>Invalid entry</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>These entries are no valid values and were not taken:</source>
        <translation>Diese Eingaben sind keine gültigen Werte und wurden nicht übernommen:</translation>
    </message>
    <message>
        <source>Correct them, or press Cancel to discard all changes of this window.</source>
        <translation>Korrigieren Sie sie, oder verwerfen Sie mit Abbrechen alle Änderungen an diesem Fenster.</translation>
    </message>
</context>
<context>
    <name>StructuralShadingInputWidget</name>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <source>Orientation [deg]</source>
        <translation>Orientierung [Grad]</translation>
    </message>
    <message>
        <source>Inclination [deg]</source>
        <translation>Neigung [Grad]</translation>
    </message>
    <message>
        <source>Window type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <source>Window area [m2]</source>
        <translation>Fensterfläche [m2]</translation>
    </message>
    <message>
        <source>Shading object</source>
        <translation>Verschattungsobjekt</translation>
    </message>
    <message>
        <source>Shading file path</source>
        <translation>Pfad der Verschattungsdatei</translation>
    </message>
    <message>
        <source>Structural shading</source>
        <translation>Bauliche Verschattung</translation>
    </message>
    <message>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Double-click on path to shading file to select a file, or copy and paste file names into the table.</source>
        <translation>Doppelklicken Sie auf den Pfad der Verschattungsdatei, um eine Datei auszuwählen, oder fügen Sie Dateinamen in die Tabelle ein.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>No structural shading.</source>
        <translation>Keine bauliche Verschattung.</translation>
    </message>
</context>
<context>
    <name>StructuralShadingTableItemDelegate</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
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
<context>
    <name>WendoraReportPageWidget</name>
    <message>
        <source>Report sections</source>
        <translation>Abschnitte des Berichts</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Annual heating and cooling loads</source>
        <translation>Jährliche Heiz- und Kühllasten</translation>
    </message>
    <message>
        <source>Component heat flows</source>
        <translation>Wärmeströme der Bauteile</translation>
    </message>
    <message>
        <source>Other room heat loads</source>
        <translation>Weitere Wärmelasten des Raums</translation>
    </message>
    <message>
        <source>Temperature plot</source>
        <translation>Temperaturdiagramm</translation>
    </message>
    <message>
        <source>Result options</source>
        <translation>Ergebnisoptionen</translation>
    </message>
    <message>
        <source>Overtemperature hours (+ 2K)</source>
        <translation>Übertemperaturgradstunden (+ 2K)</translation>
    </message>
    <message>
        <source>Overtemperature hours (+ 4K)</source>
        <translation>Übertemperaturgradstunden (+ 4K)</translation>
    </message>
    <message>
        <source>Overtemperature table</source>
        <translation>Übertemperaturtabelle</translation>
    </message>
    <message>
        <source>Overtemperature chart</source>
        <translation>Übertemperaturdiagramm</translation>
    </message>
    <message>
        <source>Start temperature [°C]</source>
        <translation>Starttemperatur [°C]</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <source>Room data</source>
        <translation>Raumdaten</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>Klima</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Bauteile</translation>
    </message>
    <message>
        <source>Component details</source>
        <translation>Bauteildetails</translation>
    </message>
    <message>
        <source>Constructions</source>
        <translation>Konstruktionen</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Lüftung</translation>
    </message>
    <message>
        <source>Inner loads</source>
        <translation>Innere Lasten</translation>
    </message>
    <message>
        <source>Shading</source>
        <translation>Verschattung</translation>
    </message>
    <message>
        <source>Structural shading</source>
        <translation>Bauliche Verschattung</translation>
    </message>
    <message>
        <source>Passive cooling</source>
        <translation>Passive Kühlung</translation>
    </message>
    <message>
        <source>Project remarks</source>
        <translation>Projektbemerkungen</translation>
    </message>
    <message>
        <source>Ventilation charts</source>
        <translation>Lüftungsdiagramme</translation>
    </message>
    <message>
        <source>Yearly chart</source>
        <translation>Jahresdiagramm</translation>
    </message>
    <message>
        <source>Coldest week</source>
        <translation>Kälteste Woche</translation>
    </message>
    <message>
        <source>Hottest week</source>
        <translation>Wärmste Woche</translation>
    </message>
</context>
<context>
    <name>WindowDBModel</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Uw [W/m²K]</source>
        <translation>Uw [W/m²K]</translation>
    </message>
    <message>
        <source>g [-]</source>
        <translation>g [-]</translation>
    </message>
    <message>
        <source>f [-]</source>
        <translation>f [-]</translation>
    </message>
    <message>
        <source>Data source</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
</context>
<context>
    <name>WindowDBWidget</name>
    <message>
        <source>Adds a new window type.</source>
        <translation>Fügt einen neuen Fenstertyp hinzu.</translation>
    </message>
    <message>
        <source>Removes the selected window type.</source>
        <translation>Entfernt den ausgewählten Fenstertyp.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
</context>
<context>
    <name>WindowEditWidget_2</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Window type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Window U-Factor [W/m2K]:</source>
        <translation>U-Wert des Fensters [W/m2K]:</translation>
    </message>
    <message>
        <source>Solar Heat Gain Coefficient (glass-only) [0..1]:</source>
        <translation>Gesamtenergiedurchlassgrad (nur Glas) [0..1]:</translation>
    </message>
    <message>
        <source>Glass fraction [0..1; 1 - all glass, no frame]:</source>
        <translation>Glasanteil [0..1; 1 - nur Glas, kein Rahmen]:</translation>
    </message>
    <message>
        <source>Glazing type</source>
        <translation>Verglasungsart</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>Data source</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <source>User key</source>
        <translation>Benutzerschlüssel</translation>
    </message>
    <message>
        <source>Angle-dependent solar heat gain coefficient:</source>
        <translation>Winkelabhängiger Gesamtenergiedurchlassgrad:</translation>
    </message>
    <message>
        <source>Data Points:</source>
        <translation>Stützstellen:</translation>
    </message>
    <message>
        <source>Define angle-dependent solar heat gain coefficient (SHGC) as relative value in table (0..1). The plot shows that absolute value (relative value multiplied with maximum SHGC).</source>
        <translation>Den winkelabhängigen Gesamtenergiedurchlassgrad (g-Wert) in der Tabelle als relativen Wert (0..1) angeben. Das Diagramm zeigt den absoluten Wert (relativer Wert mal maximaler g-Wert).</translation>
    </message>
    <message>
        <source>U-value must be a positive number.</source>
        <translation>Der U-Wert muss eine positive Zahl sein.</translation>
    </message>
    <message>
        <source>Transmissibility must be a percentage, a value between 0 and 1.</source>
        <translation>Der Durchlassgrad muss ein Anteil sein, ein Wert zwischen 0 und 1.</translation>
    </message>
    <message>
        <source>Frame factor must be a percentage, a value between 0 and 1.</source>
        <translation>Der Glasanteil muss ein Anteil sein, ein Wert zwischen 0 und 1.</translation>
    </message>
    <message>
        <source>Incident Angle [Deg]</source>
        <translation>Einfallswinkel [Grad]</translation>
    </message>
    <message>
        <source>SHGC [-]</source>
        <translation>g [-]</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[Grad]</translation>
    </message>
    <message>
        <source>[-]</source>
        <translation>[-]</translation>
    </message>
</context>
<context>
    <name>WindowSelectionWidget</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Glazing type</source>
        <translation>Verglasungsart</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>Data source</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <source>User key</source>
        <translation>Benutzerschlüssel</translation>
    </message>
    <message>
        <source>No construction</source>
        <translation>Keine Konstruktion</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>WindowType</name>
    <message>
        <source>Single glazing</source>
        <translation>Einfachverglasung</translation>
    </message>
    <message>
        <source>Double glazing</source>
        <translation>Zweifachverglasung</translation>
    </message>
    <message>
        <source>Triple glazing</source>
        <translation>Dreifachverglasung</translation>
    </message>
    <message>
        <source>Double glazing, low-e coated</source>
        <translation>Zweifach-Wärmeschutzverglasung</translation>
    </message>
    <message>
        <source>Triple glazing, low-e coated</source>
        <translation>Dreifach-Wärmeschutzverglasung</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>Nicht angegeben</translation>
    </message>
</context>
<context>
    <name>[main]</name>
    <message>
        <source>Error creating log file &apos;%1&apos;.</source>
        <translation>Die Protokolldatei &apos;%1&apos; konnte nicht angelegt werden.</translation>
    </message>
</context>
</TS>
