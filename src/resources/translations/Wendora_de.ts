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
