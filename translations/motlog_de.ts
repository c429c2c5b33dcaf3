<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Motlog</name>
    <message>
        <source>Add Fuel Record</source>
        <translation>Tankbeleg hinzufügen</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Start Odometer:</source>
        <translation>Start-km-Stand:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Current Odometer:</source>
        <translation>Aktueller km-Stand:</translation>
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
        <translation>Vollgetankt</translation>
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
        <translation>Gewartetes Teil:</translation>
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
   km-Stand</translation>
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
        <translation>Teile:</translation>
    </message>
    <message>
        <source>Labor:</source>
        <translation>Arbeit:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>Ausgabenberichte</translation>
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
        <translation>Tankbelege
Wartungsbelege
Alle Belege</translation>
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
        <translation>km-Stand beim Kauf:</translation>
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
        <translation>Erinnern vorher (Minuten):</translation>
    </message>
    <message>
        <source>Economy shown as:</source>
        <translation>Verbrauch anzeigen als:</translation>
    </message>
    <message>
        <source>Letters of the units (MPG)
mpg
mpg (UK)
km/L
L/100 km
kWh/100 km
mi/kWh</source>
        <translation>Buchstaben der Einheiten (MPG)
mpg
mpg (UK)
km/L
L/100 km
kWh/100 km
mi/kWh</translation>
    </message>
    <message>
        <source>You have unsaved changes. Save before opening another profile?</source>
        <translation>Es gibt ungesicherte Änderungen. Vor dem Öffnen eines anderen Profils speichern?</translation>
    </message>
    <message>
        <source>Don't Save</source>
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
        <translation>Tankbeleg</translation>
    </message>
    <message>
        <source>Maintenance Record</source>
        <translation>Wartungsbeleg</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Expense Log</source>
        <translation>Ausgabenübersicht</translation>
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
        <translation>Ein neues Fahrtenbuch für ein Fahrzeug anlegen</translation>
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
        <source>Export data to a delimited text file.</source>
        <translation>Die Daten als Webseite exportieren.</translation>
    </message>
    <message>
        <source>Import the records of another tracker's export file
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
        <translation>Tankbeleg hinzufügen
</translation>
    </message>
    <message>
        <source>Add a new maintenance record
</source>
        <translation>Einen neuen Wartungsbeleg hinzufügen
</translation>
    </message>
    <message>
        <source>View a log of fuel and maintenance expenses
</source>
        <translation>Die Ausgaben für Kraftstoff und Wartung anzeigen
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
        <source>Letters of the units (MPG)</source>
        <translation>Buchstaben der Einheiten (MPG)</translation>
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
</context>
</TS>
