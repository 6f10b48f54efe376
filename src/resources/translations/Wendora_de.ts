<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnnualScheduleTableModel</name>
    <message>
        <source>MMM dd</source>
        <translation>dd. MMM</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Zeit</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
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
    <name>DailyCycleInputWidget</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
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
</TS>
