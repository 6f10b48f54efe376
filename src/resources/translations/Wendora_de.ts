<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
