<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
