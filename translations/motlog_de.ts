<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Motlog</name>
    <message>
        <source>Add Fuel Record</source>
        <translation>Tankvorgang hinzufügen</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Start Odometer:</source>
        <translation>Kilometerstand Beginn:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Current Odometer:</source>
        <translation>Kilometerstand aktuell:</translation>
    </message>
    <message>
        <source>Quantity: </source>
        <translation>Menge: </translation>
    </message>
    <message>
        <source>Fuel Cost:</source>
        <translation>Kraftstoffkosten:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Driving Conditions:</source>
        <translation>Fahrbedingungen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Filled up</source>
        <translation>Tank voll</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Seite 1</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Kilometerstand:</translation>
    </message>
    <message>
        <source>Item Serviced:</source>
        <translation>Leistung:</translation>
    </message>
    <message>
        <source>Shop Name:</source>
        <translation>Werkstatt:</translation>
    </message>
    <message>
        <source>Warranty:</source>
        <translation>Garantie:</translation>
    </message>
    <message>
        <source>Next Service
   Date
   Odometer</source>
        <translation>Nächste Wartung
   Datum
   Kilometerstand</translation>
    </message>
    <message>
        <source>Appt?</source>
        <translation>Termin?</translation>
    </message>
    <message>
        <source>Task?</source>
        <translation>Aufgabe?</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Seite 2</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Kosten:</translation>
    </message>
    <message>
        <source>Parts:</source>
        <translation>Ersatzteile:</translation>
    </message>
    <message>
        <source>Labor:</source>
        <translation>Arbeitslohn:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>Ausgabenbericht</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Fuel Records
Maintenance Records
All Records</source>
        <translation>Tankvorgänge
Wartungseinträge
Alle Einträge</translation>
    </message>
    <message>
        <source>Averages
Totals</source>
        <translation>Durchschnitte
Summen</translation>
    </message>
    <message>
        <source>12 month histogram
All months in timespan</source>
        <translation>12-Monats-Histogramm
Alle Monate im Zeitraum</translation>
    </message>
    <message>
        <source>About Motlog</source>
        <translation>Über Motlog</translation>
    </message>
    <message>
        <source>Motlog™ Version</source>
        <translation>Motlog™ Version</translation>
    </message>
    <message>
        <source>Copyright © 2002-2026 Quorvati</source>
        <translation>Copyright © 2002-2026 Quorvati</translation>
    </message>
    <message>
        <source>For support and updates, visit:</source>
        <translation>Hilfe und Aktualisierungen:</translation>
    </message>
    <message>
        <source>the Motlog user guide (Tools, Help)</source>
        <translation>das Motlog-Handbuch (Extras, Hilfe)</translation>
    </message>
    <message>
        <source>Car Profile</source>
        <translation>Fahrzeugprofil</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Profilname:</translation>
    </message>
    <message>
        <source>Car Make:</source>
        <translation>Marke:</translation>
    </message>
    <message>
        <source>Car Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Baujahr:</translation>
    </message>
    <message>
        <source>VIN:</source>
        <translation>FIN:</translation>
    </message>
    <message>
        <source>Purchase Date:</source>
        <translation>Kaufdatum:</translation>
    </message>
    <message>
        <source>Dealership:</source>
        <translation>Händler:</translation>
    </message>
    <message>
        <source>Original Odometer:</source>
        <translation>Kilometerstand beim Kauf:</translation>
    </message>
    <message>
        <source>User Preferences</source>
        <translation>Benutzereinstellungen</translation>
    </message>
    <message>
        <source>Distance units:</source>
        <translation>Entfernungseinheit:</translation>
    </message>
    <message>
        <source>Kilometers
Miles</source>
        <translation>Kilometer
Meilen</translation>
    </message>
    <message>
        <source>Volume units:</source>
        <translation>Volumeneinheit:</translation>
    </message>
    <message>
        <source>Gallons
Imperial Gallons
Liters
kWh</source>
        <translation>Gallonen
Imperiale Gallonen
Liter
kWh</translation>
    </message>
    <message>
        <source>Warranty time units:</source>
        <translation>Garantiezeit in:</translation>
    </message>
    <message>
        <source>Months
Years</source>
        <translation>Monate
Jahre</translation>
    </message>
    <message>
        <source>Schedule maintenance in calendar</source>
        <translation>Wartung im Kalender eintragen</translation>
    </message>
    <message>
        <source>Remind before (minutes):</source>
        <translation>Erinnerung vorher (Minuten):</translation>
    </message>
    <message>
        <source>Economy shown as:</source>
        <translation>Verbrauch anzeigen als:</translation>
    </message>
    <message>
        <source>You have unsaved changes. Save before opening another profile?</source>
        <translation>Es gibt ungesicherte Änderungen. Vor dem Öffnen eines anderen Profils speichern?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New Car Profile</source>
        <translation>Neues Fahrzeugprofil</translation>
    </message>
    <message>
        <source>Open Car Profile</source>
        <translation>Fahrzeugprofil öffnen</translation>
    </message>
    <message>
        <source>Recent Profiles</source>
        <translation>Zuletzt geöffnete Profile</translation>
    </message>
    <message>
        <source>Edit Car Profile</source>
        <translation>Fahrzeugprofil bearbeiten</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Export HTML</source>
        <translation>Als HTML exportieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Edit Record</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Fuel Record</source>
        <translation>Tankvorgang</translation>
    </message>
    <message>
        <source>Maintenance Record</source>
        <translation>Wartungseintrag</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Expense Log</source>
        <translation>Ausgabenbericht</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Motlog...</source>
        <translation>Über Motlog...</translation>
    </message>
    <message>
        <source>Motlog

Motlog
Car Maint. Record (*.cmr)
.cmr
Motlog.Document
Motlog Document</source>
        <translation>Motlog

Motlog
Fahrzeugprotokoll (*.cmr)
.cmr
Motlog.Document
Motlog-Dokument</translation>
    </message>
    <message>
        <source>Add a new fuel or maintenance item
</source>
        <translation>Einen neuen Tank- oder Wartungseintrag hinzufügen
</translation>
    </message>
    <message>
        <source>Create a set of records for a car</source>
        <translation>Ein neues Fahrzeugprofil anlegen</translation>
    </message>
    <message>
        <source>Open a previously saved car profile
</source>
        <translation>Ein gespeichertes Fahrzeugprofil öffnen
</translation>
    </message>
    <message>
        <source>Edit the details for an existing car profile</source>
        <translation>Die Angaben eines Fahrzeugprofils bearbeiten</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Das Dokument unter neuem Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Export the log as a web page.</source>
        <translation>Die Daten als Webseite exportieren.</translation>
    </message>
    <message>
        <source>Import the records of another tracker&apos;s export file
Import</source>
        <translation>Einträge aus der Exportdatei eines anderen Programms importieren
Importieren</translation>
    </message>
    <message>
        <source>Export every record as CSV for a spreadsheet
Export CSV</source>
        <translation>Alle Einträge als CSV für eine Tabellenkalkulation exportieren
CSV exportieren</translation>
    </message>
    <message>
        <source>Export the profile and every record as JSON
Export JSON</source>
        <translation>Profil und alle Einträge als JSON exportieren
JSON exportieren</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Das Programm beenden; fragt nach dem Speichern
Beenden</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Die letzte Änderung rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen
Wiederholen</translation>
    </message>
    <message>
        <source>Delete the selected record</source>
        <translation>Den gewählten Eintrag löschen</translation>
    </message>
    <message>
        <source>Edit this record</source>
        <translation>Diesen Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Add fuel record
</source>
        <translation>Tankvorgang hinzufügen
</translation>
    </message>
    <message>
        <source>Add a new maintenance record
</source>
        <translation>Einen neuen Wartungseintrag hinzufügen
</translation>
    </message>
    <message>
        <source>View a log of fuel and maintenance expenses
</source>
        <translation>Den Ausgabenbericht für Kraftstoff und Wartung anzeigen
</translation>
    </message>
    <message>
        <source>Set program details such as distance units</source>
        <translation>Programmeinstellungen wie die Entfernungseinheit festlegen</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Version und Copyright anzeigen
Über</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen
Ausschneiden</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Die Auswahl in die Zwischenablage kopieren
Kopieren</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Den Inhalt der Zwischenablage einfügen
Einfügen</translation>
    </message>
    <message>
        <source>Delete this Record</source>
        <translation>Diesen Eintrag löschen</translation>
    </message>
    <message>
        <source>Reverse Sort Order</source>
        <translation>Reihenfolge umkehren</translation>
    </message>
    <message>
        <source>show maintenance items</source>
        <translation>Wartungseinträge zeigen</translation>
    </message>
    <message>
        <source>show fuel items</source>
        <translation>Tankeinträge zeigen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>Imperial Gallons</source>
        <translation>Imperiale Gallonen</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Service List</source>
        <translation>Wartungsliste</translation>
    </message>
    <message>
        <source>Charts...</source>
        <translation>Diagramme...</translation>
    </message>
    <message>
        <source>Show the services to come, most urgent first
Service List</source>
        <translation>Die anstehenden Wartungen zeigen, die dringendste zuerst
Wartungsliste</translation>
    </message>
    <message>
        <source>Chart fuel economy, costs, fuel prices and distance
Charts</source>
        <translation>Diagramme zu Verbrauch, Kosten, Kraftstoffpreisen und Strecke
Diagramme</translation>
    </message>
    <message>
        <source>The profile name is also the name of its file: it cannot be empty, &quot;.&quot; or &quot;..&quot;, and cannot contain &quot;/&quot;.</source>
        <translation>Der Profilname ist auch der Name seiner Datei: Er darf nicht leer, „.“ oder „..“ sein und kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>The profile name is too long to be the name of its file.</source>
        <translation>Der Profilname ist zu lang für den Namen seiner Datei.</translation>
    </message>
    <message>
        <source>the settings store</source>
        <translation>den Einstellungsspeicher</translation>
    </message>
    <message>
        <source>Motlog cannot save its settings to %s:
%s.

The last profile, its folder and the preferences will not be remembered at the next start.</source>
        <translation>Motlog kann seine Einstellungen nicht in %s speichern:
%s.

Das letzte Profil, sein Ordner und die Einstellungen sind beim nächsten Start nicht mehr bekannt.</translation>
    </message>
    <message>
        <source>Motlog cannot read its settings from %s:
%s.

The last profile, its folder and the preferences are not known, and changes to them will not be saved.</source>
        <translation>Motlog kann seine Einstellungen nicht aus %s lesen:
%s.

Das letzte Profil, sein Ordner und die Einstellungen sind unbekannt, und Änderungen daran werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Motlog cannot save its settings.

The last profile, its folder and the preferences will not be remembered at the next start.</source>
        <translation>Motlog kann seine Einstellungen nicht speichern.

Das letzte Profil, sein Ordner und die Einstellungen sind beim nächsten Start nicht mehr bekannt.</translation>
    </message>
    <message>
        <source>Error Creating new car record</source>
        <translation>Fehler beim Anlegen des Fahrzeugprofils</translation>
    </message>
    <message>
        <source>Unable to open %s. Remembered entries are not saved until that file is removed.</source>
        <translation>%s lässt sich nicht öffnen. Gemerkte Einträge werden nicht gespeichert, bis diese Datei entfernt ist.</translation>
    </message>
    <message>
        <source>Unable to save %s
It is open in another copy of Motlog (%s).</source>
        <translation>%s lässt sich nicht speichern
Es ist in einer anderen Motlog-Instanz geöffnet (%s).</translation>
    </message>
    <message>
        <source>Unable to save %s
%s</source>
        <translation>%s lässt sich nicht speichern
%s</translation>
    </message>
    <message>
        <source>Unable to open %s</source>
        <translation>%s lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Sort +</source>
        <translation>Sort. +</translation>
    </message>
    <message>
        <source>Total/Mo. 0000.00</source>
        <translation>Summe/Mon. 0000.00</translation>
    </message>
    <message>
        <source>Odom: %.1f</source>
        <translation>Km-Stand: %.1f</translation>
    </message>
    <message>
        <source>Next Service: %s or %.0f %s</source>
        <translation>Nächste Wartung: %s oder %.0f %s</translation>
    </message>
    <message>
        <source>Parts: %s  Labor: %s</source>
        <translation>Ersatzteile: %s  Arbeitslohn: %s</translation>
    </message>
    <message>
        <source>Shop: %s</source>
        <translation>Werkstatt: %s</translation>
    </message>
    <message>
        <source>Warranty: %d %s %s</source>
        <translation>Garantie: %d %s %s</translation>
    </message>
    <message>
        <source>Notes: %s</source>
        <translation>Notizen: %s</translation>
    </message>
    <message>
        <source>%s %s (not filled up)</source>
        <translation>%s %s (nicht vollgetankt)</translation>
    </message>
    <message>
        <source>Odom: %.1f-%.1f</source>
        <translation>Km-Stand: %.1f-%.1f</translation>
    </message>
    <message>
        <source>Conditions: %s</source>
        <translation>Fahrbedingungen: %s</translation>
    </message>
    <message>
        <source>HTML files (*.htm)|*.htm||</source>
        <translation>HTML-Dateien (*.htm)|*.htm||</translation>
    </message>
    <message>
        <source>Sort -</source>
        <translation>Sort. -</translation>
    </message>
    <message>
        <source>Unable to export %s
%s</source>
        <translation>%s lässt sich nicht exportieren
%s</translation>
    </message>
    <message>
        <source>Unable to import %s
%s</source>
        <translation>%s lässt sich nicht importieren
%s</translation>
    </message>
    <message>
        <source>Unable to open %s
%s</source>
        <translation>%s lässt sich nicht öffnen
%s</translation>
    </message>
    <message>
        <source>The folder %s already holds car profiles (%s).

Open one of them instead of making a new profile?</source>
        <translation>Der Ordner %s enthält schon Fahrzeugprofile (%s).

Eines davon öffnen, statt ein neues Profil anzulegen?</translation>
    </message>
    <message>
        <source>Car Maint. Records (*.cmr)|*.cmr||</source>
        <translation>Fahrzeugprotokolle (*.cmr)|*.cmr||</translation>
    </message>
    <message>
        <source>%s is open in another copy of Motlog (%s).

It is shown here read-only: changes cannot be made here while that copy has it open.</source>
        <translation>%s ist in einer anderen Motlog-Instanz geöffnet (%s).

Es wird hier schreibgeschützt gezeigt: Solange die andere Instanz es geöffnet hat, sind hier keine Änderungen möglich.</translation>
    </message>
    <message>
        <source>%s is open in another copy of Motlog (%s) and is shown here read-only.

Close it there to change it here.</source>
        <translation>%s ist in einer anderen Motlog-Instanz geöffnet (%s) und wird hier schreibgeschützt gezeigt.

Schließen Sie es dort, um es hier zu ändern.</translation>
    </message>
    <message>
        <source>%s was changed by another program. Motlog has read it again.</source>
        <translation>%s wurde von einem anderen Programm geändert. Motlog hat es neu gelesen.</translation>
    </message>
    <message>
        <source>A car profile named %s exists but cannot be read; it is kept as it is.

Choose another name.</source>
        <translation>Ein Fahrzeugprofil namens %s existiert, lässt sich aber nicht lesen; es bleibt unverändert.

Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>A car profile named %s is open in another copy of Motlog (%s).

Choose another name.</source>
        <translation>Ein Fahrzeugprofil namens %s ist in einer anderen Motlog-Instanz geöffnet (%s).

Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>A car profile named %s already exists. Replace it?</source>
        <translation>Ein Fahrzeugprofil namens %s gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>%s was changed by another program after Motlog read it.

Yes: replace it with the profile shown here.
No: read it again from disk; the profile shown here is kept as %s.
Cancel: save nothing now.</source>
        <translation>%s wurde von einem anderen Programm geändert, nachdem Motlog es gelesen hat.

Ja: durch das hier gezeigte Profil ersetzen.
Nein: neu von der Festplatte lesen; das hier gezeigte Profil bleibt als %s erhalten.
Abbrechen: jetzt nichts speichern.</translation>
    </message>
    <message>
        <source>%s is open in another copy of Motlog and is shown here read-only: nothing was saved.</source>
        <translation>%s ist in einer anderen Motlog-Instanz geöffnet und wird hier schreibgeschützt gezeigt: Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Delete the selected record?</source>
        <translation>Den gewählten Eintrag löschen?</translation>
    </message>
    <message>
        <source>Delete the record &quot;%s&quot;?</source>
        <translation>Den Eintrag „%s“ löschen?</translation>
    </message>
    <message>
        <source>A fill-up was missed before this one: the distance since the last fill-up cannot be matched to fuel, so it counts in no economy. Its cost still counts in the totals.</source>
        <translation>Vor dieser Tankfüllung fehlt eine: Die Strecke seit dem letzten Tanken lässt sich keinem Kraftstoff zuordnen und zählt daher in keinem Verbrauch. Die Kosten zählen weiterhin in den Summen.</translation>
    </message>
    <message>
        <source>Clear for a top-up: its fuel and distance count toward the next full tank&apos;s economy.</source>
        <translation>Für ein Nachtanken abwählen: Kraftstoff und Strecke zählen dann zum Verbrauch der nächsten vollen Tankfüllung.</translation>
    </message>
    <message>
        <source>This fill-up looks wrong:</source>
        <translation>Diese Tankfüllung sieht falsch aus:</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Warranty (%s):</source>
        <translation>Garantie (%s):</translation>
    </message>
    <message>
        <source>Cost/</source>
        <translation>Kosten/</translation>
    </message>
    <message>
        <source>Avg %.1f %s</source>
        <translation>Ø %.1f %s</translation>
    </message>
    <message>
        <source>Avg %s %.1f</source>
        <translation>Ø %s %.1f</translation>
    </message>
    <message>
        <source>Fuel/Mo. %s</source>
        <translation>Kraftst./Mon. %s</translation>
    </message>
    <message>
        <source>Total/Mo. %s</source>
        <translation>Summe/Mon. %s</translation>
    </message>
    <message>
        <source>Total %s</source>
        <translation>Gesamt %s</translation>
    </message>
    <message>
        <source>Last %.1f %s</source>
        <translation>Zuletzt %.1f %s</translation>
    </message>
    <message>
        <source>another copy of Motlog</source>
        <translation>einer anderen Motlog-Instanz</translation>
    </message>
    <message>
        <source>process %d on %s</source>
        <translation>Prozess %d auf %s</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>All Records</source>
        <translation>Alle Einträge</translation>
    </message>
    <message>
        <source>Fuel Records</source>
        <translation>Tankvorgänge</translation>
    </message>
    <message>
        <source>Maintenance Records</source>
        <translation>Wartungseinträge</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>&amp;Records:</source>
        <translation>&amp;Einträge:</translation>
    </message>
    <message>
        <source>Fuel economy</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <source>Cost per month</source>
        <translation>Kosten pro Monat</translation>
    </message>
    <message>
        <source>Fuel price</source>
        <translation>Kraftstoffpreis</translation>
    </message>
    <message>
        <source>Distance per month</source>
        <translation>Strecke pro Monat</translation>
    </message>
    <message>
        <source>Charts - %1</source>
        <translation>Diagramme - %1</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Gallone</translation>
    </message>
    <message>
        <source>Imperial Gallon</source>
        <translation>imperiale Gallone</translation>
    </message>
    <message>
        <source>%1: nothing to draw for this period</source>
        <translation>%1: für diesen Zeitraum nichts darzustellen</translation>
    </message>
    <message>
        <source>Fuel economy (%1)</source>
        <translation>Verbrauch (%1)</translation>
    </message>
    <message>
        <source>Each tank</source>
        <translation>Jede Tankfüllung</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Kraftstoff</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Fuel price per %1</source>
        <translation>Kraftstoffpreis je %1</translation>
    </message>
    <message>
        <source>Each fill-up</source>
        <translation>Jede Tankfüllung</translation>
    </message>
    <message>
        <source>Distance per month (%1)</source>
        <translation>Strecke pro Monat (%1)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Expenses chart</source>
        <translation>Ausgabendiagramm</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Menge:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Leistung:</translation>
    </message>
    <message>
        <source>Shop:</source>
        <translation>Werkstatt:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Import Records</source>
        <translation>Einträge importieren</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>CSV, with the columns chosen below</source>
        <translation>CSV, mit den unten gewählten Spalten</translation>
    </message>
    <message>
        <source>%1 export</source>
        <translation>Export aus %1</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>First records, in the car&apos;s units:</source>
        <translation>Erste Einträge, in den Einheiten des Fahrzeugs:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>The first row names the columns</source>
        <translation>Die erste Zeile benennt die Spalten</translation>
    </message>
    <message>
        <source>From the dates</source>
        <translation>Aus den Datumsangaben erkennen</translation>
    </message>
    <message>
        <source>Year, month, day</source>
        <translation>Jahr, Monat, Tag</translation>
    </message>
    <message>
        <source>Day, month, year</source>
        <translation>Tag, Monat, Jahr</translation>
    </message>
    <message>
        <source>Month, day, year</source>
        <translation>Monat, Tag, Jahr</translation>
    </message>
    <message>
        <source>Dates:</source>
        <translation>Datumsangaben:</translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation>Punkt (12.5)</translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation>Komma (12,5)</translation>
    </message>
    <message>
        <source>Decimals:</source>
        <translation>Dezimalzeichen:</translation>
    </message>
    <message>
        <source>The car&apos;s</source>
        <translation>Die des Fahrzeugs</translation>
    </message>
    <message>
        <source>Distances in:</source>
        <translation>Strecken in:</translation>
    </message>
    <message>
        <source>Volumes in:</source>
        <translation>Mengen in:</translation>
    </message>
    <message>
        <source>First rows of the file:</source>
        <translation>Erste Zeilen der Datei:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The file: %1</source>
        <translation>Die Datei: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>%1, %2, %3:</source>
        <translation>%1, %2, %3:</translation>
    </message>
    <message>
        <source>Fill-up</source>
        <translation>Tankfüllung</translation>
    </message>
    <message>
        <source>, partial</source>
        <translation>, teilweise</translation>
    </message>
    <message>
        <source>, after a missed one</source>
        <translation>, nach einer fehlenden</translation>
    </message>
    <message>
        <source>The current odometer (%.1f) is below the start odometer (%.1f).</source>
        <translation>Der aktuelle Kilometerstand (%.1f) liegt unter dem Kilometerstand zu Beginn (%.1f).</translation>
    </message>
    <message>
        <source>%.1f %s in one tank is more than 3,000.</source>
        <translation>%.1f %s mit einer Tankfüllung sind mehr als 3.000.</translation>
    </message>
    <message>
        <source>The quantity is 0 but the fuel cost is %s.</source>
        <translation>Die Menge ist 0, die Kraftstoffkosten aber sind %s.</translation>
    </message>
    <message>
        <source>The economy of %.1f %s is more than three times away from this car&apos;s average of %.1f %s.</source>
        <translation>Der Verbrauch von %.1f %s weicht um mehr als das Dreifache vom Durchschnitt dieses Fahrzeugs (%.1f %s) ab.</translation>
    </message>
    <message>
        <source>process %lld on %s</source>
        <translation>Prozess %lld auf %s</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>die Datei lässt sich nicht lesen (keine Berechtigung)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>its folder does not accept new files</source>
        <translation>der Ordner nimmt keine neuen Dateien an</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>die Datei ließ sich nicht schreiben</translation>
    </message>
    <message>
        <source>Please type a number in this field.</source>
        <translation>Bitte geben Sie in dieses Feld eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please type a whole number in this field.</source>
        <translation>Bitte geben Sie in dieses Feld eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please type a number between %s and %s in this field.</source>
        <translation>Bitte geben Sie in dieses Feld eine Zahl zwischen %s und %s ein.</translation>
    </message>
    <message>
        <source>Please type a whole number between %d and %d in this field.</source>
        <translation>Bitte geben Sie in dieses Feld eine ganze Zahl zwischen %d und %d ein.</translation>
    </message>
    <message>
        <source>Save the changes to %s?</source>
        <translation>Änderungen an %s speichern?</translation>
    </message>
    <message>
        <source>%s could not be saved.
%s</source>
        <translation>%s konnte nicht gespeichert werden.
%s</translation>
    </message>
    <message>
        <source>%s could not be read: %s</source>
        <translation>%s konnte nicht gelesen werden: %s</translation>
    </message>
    <message>
        <source>%s already exists.
Do you want to replace it?</source>
        <translation>%s existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Due now</source>
        <translation>Jetzt fällig</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Bald fällig</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>mi</source>
        <translation>mi</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 past</source>
        <translation>%1 %2 überschritten</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Nächstes Datum</translation>
    </message>
    <message>
        <source>Next odometer</source>
        <translation>Nächster Kilometerstand</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Voraussichtlich</translation>
    </message>
    <message>
        <source>Services to come</source>
        <translation>Anstehende Wartungen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Add Maintenance Record</source>
        <translation>Wartungseintrag hinzufügen</translation>
    </message>
    <message>
        <source>Edit Maintenance Record</source>
        <translation>Wartungseintrag bearbeiten</translation>
    </message>
    <message>
        <source>Edit Fuel Record</source>
        <translation>Tankeintrag bearbeiten</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv||</source>
        <translation>CSV-Dateien (*.csv)|*.csv||</translation>
    </message>
    <message>
        <source>JSON files (*.json)|*.json||</source>
        <translation>JSON-Dateien (*.json)|*.json||</translation>
    </message>
    <message>
        <source>Export files (*.csv;*.txt)|*.csv;*.txt|All files (*)|*||</source>
        <translation>Exportdateien (*.csv;*.txt)|*.csv;*.txt|Alle Dateien (*)|*||</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Service due now: %1</source>
        <translation>Jetzt fällige Wartung: %1</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>er ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>Gal</source>
        <translation>gal</translation>
    </message>
    <message>
        <source>Imp</source>
        <translation>imp. gal</translation>
    </message>
    <message>
        <source>Lit</source>
        <translation>l</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>ein Feld in Anführungszeichen wird vor dem Dateiende nicht geschlossen</translation>
    </message>
    <message>
        <source>The log of this Fuelio file has no date, odometer or fuel column (line %1).</source>
        <translation>Das Tankprotokoll dieser Fuelio-Datei hat keine Spalte für Datum, Kilometerstand oder Kraftstoff (Zeile %1).</translation>
    </message>
    <message>
        <source>odometer</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>fuel quantity</source>
        <translation>Kraftstoffmenge</translation>
    </message>
    <message>
        <source>price per unit</source>
        <translation>Preis pro Einheit</translation>
    </message>
    <message>
        <source>price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Full value</source>
        <translation>Spalte Full</translation>
    </message>
    <message>
        <source>Missed value</source>
        <translation>Spalte Missed</translation>
    </message>
    <message>
        <source>the costs have no date or cost column: left out</source>
        <translation>die Kosten haben keine Spalte für Datum oder Betrag: ausgelassen</translation>
    </message>
    <message>
        <source>a reminder template, not a cost: left out</source>
        <translation>eine Erinnerungsvorlage, keine Ausgabe: ausgelassen</translation>
    </message>
    <message>
        <source>an income, not a cost: left out</source>
        <translation>eine Einnahme, keine Ausgabe: ausgelassen</translation>
    </message>
    <message>
        <source>cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>reminder odometer</source>
        <translation>Kilometerstand der Erinnerung</translation>
    </message>
    <message>
        <source>The file is not a Fuelio export: it does not begin with a section such as &quot;## Vehicle&quot;.</source>
        <translation>Die Datei ist kein Fuelio-Export: Sie beginnt nicht mit einem Abschnitt wie „## Vehicle“.</translation>
    </message>
    <message>
        <source>This Fuelio file has no &quot;## Log&quot; section of fill-ups.</source>
        <translation>Diese Fuelio-Datei hat keinen Abschnitt „## Log“ mit Tankfüllungen.</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>fuel-up date</source>
        <translation>Tankdatum</translation>
    </message>
    <message>
        <source>gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>missed_fuelup value</source>
        <translation>Spalte missed_fuelup</translation>
    </message>
    <message>
        <source>partial_fuelup value</source>
        <translation>Spalte partial_fuelup</translation>
    </message>
    <message>
        <source>total cost</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>Filled Up value</source>
        <translation>Spalte Filled Up</translation>
    </message>
    <message>
        <source>missed value</source>
        <translation>Spalte Missed</translation>
    </message>
    <message>
        <source>The file is not a Fuelly export: its first line names neither the classic columns (car_name, ..., gallons, price, fuelup_date ...) nor the app&apos;s (Type, MPG, Date, Time, Vehicle, Odometer, Filled Up, Price, Gallons, Total Cost ...).</source>
        <translation>Die Datei ist kein Fuelly-Export: Ihre erste Zeile nennt weder die klassischen Spalten (car_name, ..., gallons, price, fuelup_date ...) noch die der App (Type, MPG, Date, Time, Vehicle, Odometer, Filled Up, Price, Gallons, Total Cost ...).</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>item</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>shop</source>
        <translation>Werkstatt</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Choose the column that holds the dates.</source>
        <translation>Wählen Sie die Spalte mit den Datumsangaben.</translation>
    </message>
    <message>
        <source>The file has no column %1 for the %2.</source>
        <translation>Die Datei hat keine Spalte %1 für das Feld %2.</translation>
    </message>
    <message>
        <source>The file is not a text file of records (CSV).</source>
        <translation>Die Datei ist keine Textdatei mit Einträgen (CSV).</translation>
    </message>
    <message>
        <source>The file is not a %1 export: it looks like a %2 export.</source>
        <translation>Die Datei ist kein %1-Export: Sie sieht wie ein %2-Export aus.</translation>
    </message>
    <message>
        <source>The file is not an export of Fuelio, LubeLogger or Fuelly; read it as a generic CSV file with its columns mapped.</source>
        <translation>Die Datei ist kein Export von Fuelio, LubeLogger oder Fuelly; lesen Sie sie als allgemeine CSV-Datei mit zugeordneten Spalten.</translation>
    </message>
    <message>
        <source>cannot open %1: not a regular file</source>
        <translation>%1 lässt sich nicht öffnen: keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The file is not a LubeLogger export: its first line names neither the fuel columns (Date, Odometer, FuelConsumed, Cost, IsFillToFull ...) nor the service columns (Date, Description, Cost, Notes, Odometer, Tags).</source>
        <translation>Die Datei ist kein LubeLogger-Export: Ihre erste Zeile nennt weder die Kraftstoffspalten (Date, Odometer, FuelConsumed, Cost, IsFillToFull ...) noch die Wartungsspalten (Date, Description, Cost, Notes, Odometer, Tags).</translation>
    </message>
    <message>
        <source>fuel consumed</source>
        <translation>verbrauchter Kraftstoff</translation>
    </message>
    <message>
        <source>IsFillToFull value</source>
        <translation>Spalte IsFillToFull</translation>
    </message>
    <message>
        <source>MissedFuelUp value</source>
        <translation>Spalte MissedFuelUp</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>the %1 %2 is not a date</source>
        <translation>%1 %2 ist kein Datum</translation>
    </message>
    <message>
        <source>the %1 %2 is not a number</source>
        <translation>%1 %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>the %1 %2 is out of range</source>
        <translation>%1 %2 liegt außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>the %1 %2 is neither yes nor no</source>
        <translation>%1 %2 ist weder ja noch nein</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>car profile</source>
        <translation>Fahrzeugprofil</translation>
    </message>
    <message>
        <source>fill-up fields</source>
        <translation>Felder der Tankfüllung</translation>
    </message>
    <message>
        <source>shop list</source>
        <translation>Liste der Werkstätten</translation>
    </message>
    <message>
        <source>item list</source>
        <translation>Liste der Leistungen</translation>
    </message>
    <message>
        <source>driving condition list</source>
        <translation>Liste der Fahrbedingungen</translation>
    </message>
    <message>
        <source>reserved list</source>
        <translation>reservierte Liste</translation>
    </message>
    <message>
        <source>service fields</source>
        <translation>Felder der Wartung</translation>
    </message>
    <message>
        <source>record count</source>
        <translation>Anzahl der Einträge</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>stored figures</source>
        <translation>gespeicherte Kennzahlen</translation>
    </message>
    <message>
        <source>type code</source>
        <translation>Typcode</translation>
    </message>
    <message>
        <source>type code %1 in a record of class %2</source>
        <translation>Typcode %1 in einem Eintrag der Klasse %2</translation>
    </message>
    <message>
        <source>cost and reserved fields</source>
        <translation>Kosten und reservierte Felder</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 at byte offset %2</source>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <source>%1: %2 at byte offset %3</source>
        <translation>%1: %2 bei Byte %3</translation>
    </message>
    <message>
        <source>a text marked twice as 16-bit</source>
        <translation>ein Text, der zweimal als 16-Bit markiert ist</translation>
    </message>
    <message>
        <source>unknown class &quot;%1&quot;</source>
        <translation>unbekannte Klasse „%1“</translation>
    </message>
    <message>
        <source>an empty object reference</source>
        <translation>ein leerer Objektverweis</translation>
    </message>
    <message>
        <source>a reference to number %1, which nothing has</source>
        <translation>ein Verweis auf Nummer %1, die nichts trägt</translation>
    </message>
    <message>
        <source>a second reference to object %1</source>
        <translation>ein zweiter Verweis auf Objekt %1</translation>
    </message>
    <message>
        <source>a second reference to object %1 (a class number)</source>
        <translation>ein zweiter Verweis auf Objekt %1 (eine Klassennummer)</translation>
    </message>
    <message>
        <source>class number %1 names an object</source>
        <translation>Klassennummer %1 bezeichnet ein Objekt</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>an object of class %1 where %2 belongs</source>
        <translation>ein Objekt der Klasse %1, wo %2 hingehört</translation>
    </message>
    <message>
        <source>Not a regular file (a named pipe)</source>
        <translation>Keine gewöhnliche Datei (eine benannte Pipe)</translation>
    </message>
    <message>
        <source>Not a regular file (a device)</source>
        <translation>Keine gewöhnliche Datei (ein Gerät)</translation>
    </message>
    <message>
        <source>Not a regular file (a socket)</source>
        <translation>Keine gewöhnliche Datei (ein Socket)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Nichts zu speichern</translation>
    </message>
    <message>
        <source>the vehicle&apos;s %1 code says %2, but the log&apos;s column says %3: the numbers are taken as %3</source>
        <translation>der %1-Code des Fahrzeugs sagt %2, die Spalte des Protokolls aber %3: die Zahlen werden als %3 genommen</translation>
    </message>
    <message>
        <source>DistUnit</source>
        <translation>DistUnit</translation>
    </message>
    <message>
        <source>FuelUnit</source>
        <translation>FuelUnit</translation>
    </message>
    <message>
        <source>an unknown start: the fill-up before it, on line %1, is left out</source>
        <translation>unbekannter Start: die Tankfüllung davor, in Zeile %1, wird ausgelassen</translation>
    </message>
    <message>
        <source>a Drivvo export: its fill-ups are read as a CSV file, with the columns its header names</source>
        <translation>ein Drivvo-Export: seine Tankfüllungen werden als CSV-Datei gelesen, mit den Spalten, die seine Kopfzeile nennt</translation>
    </message>
    <message>
        <source>The file holds no records.</source>
        <translation>Die Datei enthält keine Einträge.</translation>
    </message>
    <message>
        <source>No row of the file can be read; line %1: %2</source>
        <translation>Keine Zeile der Datei kann gelesen werden; Zeile %1: %2</translation>
    </message>
    <message>
        <source>The file looks like a %1 export, whose columns Motlog cannot tell: read it as a generic CSV file with its columns mapped.</source>
        <translation>Die Datei sieht wie ein %1-Export aus, dessen Spalten Motlog nicht erkennt: lesen Sie sie als allgemeine CSV-Datei mit zugeordneten Spalten.</translation>
    </message>
    <message>
        <source>the file does not say its units: its distances are taken as %1 and its volumes as %2</source>
        <translation>die Datei nennt ihre Einheiten nicht: ihre Entfernungen werden als %1 und ihre Mengen als %2 genommen</translation>
    </message>
    <message>
        <source>The dates can be read day first or month first (%1, ...), and nothing in the file tells which: choose the order of day and month.</source>
        <translation>Die Datumsangaben lassen sich mit dem Tag oder mit dem Monat zuerst lesen (%1, ...), und nichts in der Datei sagt, wie: Wählen Sie die Reihenfolge von Tag und Monat.</translation>
    </message>
    <message>
        <source>Where the file does not say</source>
        <translation>Wo die Datei nichts sagt</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>Day first</source>
        <translation>Tag zuerst</translation>
    </message>
    <message>
        <source>Month first</source>
        <translation>Monat zuerst</translation>
    </message>
    <message>
        <source>From the numbers</source>
        <translation>Aus den Zahlen</translation>
    </message>
    <message>
        <source>From the first line</source>
        <translation>Aus der ersten Zeile</translation>
    </message>
    <message>
        <source>Odometer before the first trip:</source>
        <translation>Kilometerstand vor der ersten Fahrt:</translation>
    </message>
    <message>
        <source>the odometer is below the start of its tank (the fill-up before it): the tank gives no economy</source>
        <translation>der Kilometerstand liegt unter dem Beginn seiner Tankfüllung (der Tankfüllung davor): Die Tankfüllung ergibt keinen Verbrauch</translation>
    </message>
    <message>
        <source>%s cannot be stored as typed: an amount keeps about seven digits, so it would be stored as %s.

Press OK again to keep it, or correct the amount.</source>
        <translation>%s kann nicht wie eingegeben gespeichert werden: Ein Betrag behält etwa sieben Ziffern, daher würde %s gespeichert.

Drücken Sie erneut OK, um ihn zu behalten, oder korrigieren Sie den Betrag.</translation>
    </message>
    <message>
        <source>the amount %1 cannot be stored as the file gives it: an amount keeps about seven digits, so it is stored as %2</source>
        <translation>der Betrag %1 kann nicht wie in der Datei gespeichert werden: Ein Betrag behält etwa sieben Ziffern, daher wird %2 gespeichert</translation>
    </message>
    <message>
        <source>Motlog scheduled service item. </source>
        <translation>Von Motlog geplante Wartung. </translation>
    </message>
    <message>
        <source>Last %s service:</source>
        <translation>Letzte Wartung %s:</translation>
    </message>
    <message>
        <source>Last service: </source>
        <translation>Letzte Wartung: </translation>
    </message>
    <message>
        <source>the %1 %2 cannot be read</source>
        <translation>%1 %2 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The file is not Motlog&apos;s CSV: its first line does not begin with index, type, date, odometer, cost, note.</source>
        <translation>Die Datei ist keine CSV-Datei von Motlog: ihre erste Zeile beginnt nicht mit index, type, date, odometer, cost, note.</translation>
    </message>
    <message>
        <source>the type %1 is neither fuel nor maintenance</source>
        <translation>der Typ %1 ist weder fuel noch maintenance</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>kein Datum</translation>
    </message>
    <message>
        <source>Not filled up</source>
        <translation>Nicht vollgetankt</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>Locale&apos;s currency (%s)</source>
        <translation>Landeswährung (%s)</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Währung:</translation>
    </message>
    <message>
        <source>the %1 %2 reads only day first, and the file&apos;s dates are month first</source>
        <translation>%1 %2 lässt sich nur mit dem Tag zuerst lesen, die Datumsangaben der Datei stehen aber mit dem Monat zuerst</translation>
    </message>
    <message>
        <source>the %1 %2 reads only month first, and the file&apos;s dates are day first</source>
        <translation>%1 %2 lässt sich nur mit dem Monat zuerst lesen, die Datumsangaben der Datei stehen aber mit dem Tag zuerst</translation>
    </message>
    <message>
        <source>Odom: %s-%.1f</source>
        <translation>Km-Stand: %s-%.1f</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%s:</source>
        <translation>%s:</translation>
    </message>
    <message>
        <source>Warranty (Months):</source>
        <translation>Garantie (Monate):</translation>
    </message>
    <message>
        <source>Warranty (Years):</source>
        <translation>Garantie (Jahre):</translation>
    </message>
    <message>
        <source>Automatic (from the units)</source>
        <translation>Automatisch (aus den Einheiten)</translation>
    </message>
    <message>
        <source>MPG</source>
        <translation>mi/gal</translation>
    </message>
    <message>
        <source>MPI</source>
        <translation>mi/gal (UK)</translation>
    </message>
    <message>
        <source>MPL</source>
        <translation>mi/l</translation>
    </message>
    <message>
        <source>KPG</source>
        <translation>km/gal</translation>
    </message>
    <message>
        <source>KPI</source>
        <translation>km/gal (UK)</translation>
    </message>
    <message>
        <source>KPL</source>
        <translation>km/l</translation>
    </message>
    <message>
        <source>Cost/M</source>
        <translation>Kosten/mi</translation>
    </message>
    <message>
        <source>Cost/K</source>
        <translation>Kosten/km</translation>
    </message>
    <message>
        <source>Automatic (from the units)
mpg
mpg (UK)
km/L
L/100 km
kWh/100 km
mi/kWh</source>
        <translation>Automatisch (aus den Einheiten)
mpg
mpg (UK)
km/L
L/100 km
kWh/100 km
mi/kWh</translation>
    </message>
    <message>
        <source>The file would be too large to open again</source>
        <translation>Die Datei wäre zu groß, um sie wieder zu öffnen</translation>
    </message>
    <message>
        <source>Unable to import %s
The profile would become too large to open again: nothing was added.</source>
        <translation>%s lässt sich nicht importieren
Das Profil würde zu groß, um es wieder zu öffnen: Es wurde nichts hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes are longer than %1 characters and keep only their first %1 (the first of them on line %2).</source>
        <translation>
            <numerusform>%n Notiz ist länger als %1 Zeichen und behält nur ihre ersten %1 (in Zeile %2).</numerusform>
            <numerusform>%n Notizen sind länger als %1 Zeichen und behalten nur ihre ersten %1 (die erste davon in Zeile %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records to add</source>
        <translation>
            <numerusform>%n Eintrag zum Hinzufügen</numerusform>
            <numerusform>%n Einträge zum Hinzufügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the profile and left out</source>
        <translation>
            <numerusform>%n schon im Profil und ausgelassen</numerusform>
            <numerusform>%n schon im Profil und ausgelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows that cannot be read and are left out</source>
        <translation>
            <numerusform>%n unlesbare Zeile ausgelassen</numerusform>
            <numerusform>%n unlesbare Zeilen ausgelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>the data ends (%1 needed, %2 left)</source>
        <translation>die Daten enden (%1 nötig, %2 übrig)</translation>
    </message>
    <message>
        <source>a text of %1 runs past the end (%2 left)</source>
        <translation>ein Text mit %1 reicht über das Ende hinaus (%2 übrig)</translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>a count of %1 is more than the %2 left can hold</source>
        <translation>eine Anzahl von %1 ist mehr, als der Rest von %2 fassen kann</translation>
    </message>
    <message>
        <source>a class name of %1</source>
        <translation>ein Klassenname mit %1</translation>
    </message>
    <message numerus="yes">
        <source>This text is too long: at most %n characters fit in this field.</source>
        <translation>
            <numerusform>Dieser Text ist zu lang: In dieses Feld passt höchstens %n Zeichen.</numerusform>
            <numerusform>Dieser Text ist zu lang: In dieses Feld passen höchstens %n Zeichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n services are due now (Tools, Service List)</source>
        <translation>
            <numerusform>%n Wartung ist jetzt fällig (Extras, Wartungsliste)</numerusform>
            <numerusform>%n Wartungen sind jetzt fällig (Extras, Wartungsliste)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average of %n tanks</source>
        <translation>
            <numerusform>Mittel über %n Tankfüllung</numerusform>
            <numerusform>Mittel über %n Tankfüllungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When the car reaches %1 at its pace of the last %n days</source>
        <translation>
            <numerusform>Der Tag, an dem das Fahrzeug %1 erreicht, bei seiner Fahrleistung des letzten %n Tages</numerusform>
            <numerusform>Der Tag, an dem das Fahrzeug %1 erreicht, bei seiner Fahrleistung der letzten %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>gal</source>
        <translation>gal</translation>
    </message>
    <message>
        <source>UK gal</source>
        <translation>brit. gal</translation>
    </message>
    <message>
        <source>Price (%1/%2)</source>
        <translation>Preis (%1/%2)</translation>
    </message>
    <message>
        <source>This field</source>
        <translation>Dieses Feld</translation>
    </message>
    <message>
        <source>%s needs a date. Please type one such as %s or %s.</source>
        <translation>%s braucht ein Datum. Bitte geben Sie eines wie %s oder %s ein.</translation>
    </message>
    <message>
        <source>%s: %s is outside the dates a log can hold, %s to %s.</source>
        <translation>%s: %s liegt außerhalb des Zeitraums, den ein Profil aufnehmen kann (%s bis %s).</translation>
    </message>
    <message>
        <source>%s: &quot;%s&quot; is not a date. Please type a date such as %s or %s.</source>
        <translation>%s: „%s“ ist kein Datum. Bitte geben Sie ein Datum wie %s oder %s ein.</translation>
    </message>
    <message>
        <source>Open the calendar (F4)</source>
        <translation>Kalender öffnen (F4)</translation>
    </message>
    <message>
        <source>Not a date: type one such as %s or %s.</source>
        <translation>Kein Datum: Geben Sie eines wie %s oder %s ein.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Einträge:</translation>
    </message>
    <message>
        <source>Figures:</source>
        <translation>Werte:</translation>
    </message>
    <message>
        <source>Months:</source>
        <translation>Monate:</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Letzter Eintrag</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>Cost per distance</source>
        <translation>Kosten pro Strecke</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Nächste Wartung</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Fahrzeuge</translation>
    </message>
    <message>
        <source>Show every car at a glance and open one
Garage</source>
        <translation>Alle Fahrzeuge auf einen Blick zeigen und eines öffnen
Garage</translation>
    </message>
    <message>
        <source>The file is too large to import (%1 MiB): the import reads files of up to %2 MiB.</source>
        <translation>Die Datei ist zu groß für den Import (%1 MiB): Der Import liest Dateien bis %2 MiB.</translation>
    </message>
    <message numerus="yes">
        <source>Warranty: %n %1 Months</source>
        <translation>
            <numerusform>Garantie: %n %1 Monat</numerusform>
            <numerusform>Garantie: %n %1 Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warranty: %n %1 Years</source>
        <translation>
            <numerusform>Garantie: %n %1 Jahr</numerusform>
            <numerusform>Garantie: %n %1 Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Show only the records that contain a text or an amount
Find</source>
        <translation>Nur die Einträge zeigen, die einen Text oder einen Betrag enthalten
Suchen</translation>
    </message>
    <message>
        <source>Search records</source>
        <translation>Einträge durchsuchen</translation>
    </message>
    <message>
        <source>Show only the records whose texts or amounts contain this (Ctrl+F)</source>
        <translation>Nur die Einträge zeigen, deren Texte oder Beträge dies enthalten (Strg+F)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Alle Jahre</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Distance (%s)</source>
        <translation>Strecke (%s)</translation>
    </message>
    <message>
        <source>Fuel bought (%s)</source>
        <translation>Getankt (%s)</translation>
    </message>
    <message>
        <source>Average economy (%s)</source>
        <translation>Durchschnittsverbrauch (%s)</translation>
    </message>
    <message>
        <source>Best tank (%s)</source>
        <translation>Beste Tankfüllung (%s)</translation>
    </message>
    <message>
        <source>Worst tank (%s)</source>
        <translation>Schlechteste Tankfüllung (%s)</translation>
    </message>
    <message>
        <source>Average price per %s</source>
        <translation>Durchschnittspreis pro %s</translation>
    </message>
    <message>
        <source>Fuel cost</source>
        <translation>Kraftstoffkosten</translation>
    </message>
    <message>
        <source>Service cost</source>
        <translation>Wartungskosten</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>Cost per day</source>
        <translation>Kosten pro Tag</translation>
    </message>
    <message>
        <source>Distance per day (%s)</source>
        <translation>Strecke pro Tag (%s)</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preis pro Einheit</translation>
    </message>
    <message>
        <source>Price: %s/%s</source>
        <translation>Preis: %s/%s</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistik...</translation>
    </message>
    <message>
        <source>Show the distance, fuel, economy and costs of each year
Statistics</source>
        <translation>Strecke, Kraftstoff, Verbrauch und Kosten jedes Jahres anzeigen
Statistik</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>[read-only]</source>
        <translation>[schreibgeschützt]</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <comment>a unit&apos;s name in running text</comment>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Miles</source>
        <comment>a unit&apos;s name in running text</comment>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Liters</source>
        <comment>a unit&apos;s name in running text</comment>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Gallons</source>
        <comment>a unit&apos;s name in running text</comment>
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>Imperial Gallons</source>
        <comment>a unit&apos;s name in running text</comment>
        <translation>imperiale Gallonen</translation>
    </message>
    <message>
        <source>Months</source>
        <comment>a unit&apos;s name in running text</comment>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Years</source>
        <comment>a unit&apos;s name in running text</comment>
        <translation>Jahre</translation>
    </message>
</context>
</TS>
