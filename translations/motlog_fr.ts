<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Motlog</name>
    <message>
        <source>Add Fuel Record</source>
        <translation>Ajouter un plein</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#x202f;:</translation>
    </message>
    <message>
        <source>Start Odometer:</source>
        <translation>Compteur au départ&#x202f;:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Current Odometer:</source>
        <translation>Compteur actuel&#x202f;:</translation>
    </message>
    <message>
        <source>Quantity: </source>
        <translation>Quantité&#x202f;: </translation>
    </message>
    <message>
        <source>Fuel Cost:</source>
        <translation>Coût du carburant&#x202f;:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes&#x202f;:</translation>
    </message>
    <message>
        <source>Driving Conditions:</source>
        <translation>Conditions de conduite&#x202f;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Filled up</source>
        <translation>Plein complet</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Page 1</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Compteur&#x202f;:</translation>
    </message>
    <message>
        <source>Item Serviced:</source>
        <translation>Intervention&#x202f;:</translation>
    </message>
    <message>
        <source>Shop Name:</source>
        <translation>Garage&#x202f;:</translation>
    </message>
    <message>
        <source>Warranty:</source>
        <translation>Garantie&#x202f;:</translation>
    </message>
    <message>
        <source>Next Service
   Date
   Odometer</source>
        <translation>Prochain entretien
   Date
   Compteur</translation>
    </message>
    <message>
        <source>Appt?</source>
        <translation>Rendez-vous&#x202f;?</translation>
    </message>
    <message>
        <source>Task?</source>
        <translation>Tâche&#x202f;?</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Page 2</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coût&#x202f;:</translation>
    </message>
    <message>
        <source>Parts:</source>
        <translation>Pièces&#x202f;:</translation>
    </message>
    <message>
        <source>Labor:</source>
        <translation>Main-d’œuvre&#x202f;:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total&#x202f;:</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>Rapport des dépenses</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du&#x202f;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au&#x202f;:</translation>
    </message>
    <message>
        <source>Fuel Records
Maintenance Records
All Records</source>
        <translation>Pleins de carburant
Visites d’entretien
Carnet complet</translation>
    </message>
    <message>
        <source>Averages
Totals</source>
        <translation>Moyennes
Totaux</translation>
    </message>
    <message>
        <source>12 month histogram
All months in timespan</source>
        <translation>Histogramme sur 12 mois
Tous les mois de la période</translation>
    </message>
    <message>
        <source>About Motlog</source>
        <translation>À propos de Motlog</translation>
    </message>
    <message>
        <source>Motlog™ Version</source>
        <translation>Motlog™ version</translation>
    </message>
    <message>
        <source>Copyright © 2002-2026 Quorvati</source>
        <translation>Copyright © 2002-2026 Quorvati</translation>
    </message>
    <message>
        <source>For support and updates, visit:</source>
        <translation>Aide et mises à jour&#x202f;:</translation>
    </message>
    <message>
        <source>the Motlog user guide (Tools, Help)</source>
        <translation>le guide de Motlog (Outils, Aide)</translation>
    </message>
    <message>
        <source>Car Profile</source>
        <translation>Profil du véhicule</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Nom du profil&#x202f;:</translation>
    </message>
    <message>
        <source>Car Make:</source>
        <translation>Marque&#x202f;:</translation>
    </message>
    <message>
        <source>Car Model:</source>
        <translation>Modèle&#x202f;:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Année&#x202f;:</translation>
    </message>
    <message>
        <source>VIN:</source>
        <translation>VIN&#x202f;:</translation>
    </message>
    <message>
        <source>Purchase Date:</source>
        <translation>Date d’achat&#x202f;:</translation>
    </message>
    <message>
        <source>Dealership:</source>
        <translation>Concessionnaire&#x202f;:</translation>
    </message>
    <message>
        <source>Original Odometer:</source>
        <translation>Compteur à l’achat&#x202f;:</translation>
    </message>
    <message>
        <source>User Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Distance units:</source>
        <translation>Unité de distance&#x202f;:</translation>
    </message>
    <message>
        <source>Kilometers
Miles</source>
        <translation>Kilomètres
Miles</translation>
    </message>
    <message>
        <source>Volume units:</source>
        <translation>Unité de volume&#x202f;:</translation>
    </message>
    <message>
        <source>Gallons
Imperial Gallons
Liters
kWh</source>
        <translation>Gallons
Gallons impériaux
Litres
kWh</translation>
    </message>
    <message>
        <source>Warranty time units:</source>
        <translation>Durée de garantie en&#x202f;:</translation>
    </message>
    <message>
        <source>Months
Years</source>
        <translation>Mois
Années</translation>
    </message>
    <message>
        <source>Schedule maintenance in calendar</source>
        <translation>Planifier l’entretien dans l’agenda</translation>
    </message>
    <message>
        <source>Remind before (minutes):</source>
        <translation>Rappel avant (minutes)&#x202f;:</translation>
    </message>
    <message>
        <source>Economy shown as:</source>
        <translation>Consommation affichée en&#x202f;:</translation>
    </message>
    <message>
        <source>You have unsaved changes. Save before opening another profile?</source>
        <translation>Des modifications ne sont pas enregistrées. Enregistrer avant d’ouvrir un autre profil&#x202f;?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New Car Profile</source>
        <translation>Nouveau profil de véhicule</translation>
    </message>
    <message>
        <source>Open Car Profile</source>
        <translation>Ouvrir un profil de véhicule</translation>
    </message>
    <message>
        <source>Recent Profiles</source>
        <translation>Profils récents</translation>
    </message>
    <message>
        <source>Edit Car Profile</source>
        <translation>Modifier le profil du véhicule</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Export HTML</source>
        <translation>Exporter en HTML</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Supprimer l’entrée</translation>
    </message>
    <message>
        <source>Edit Record</source>
        <translation>Modifier l’entrée</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Fuel Record</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Maintenance Record</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Expense Log</source>
        <translation>Rapport des dépenses</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Motlog...</source>
        <translation>À propos de Motlog...</translation>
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
Carnet d’entretien (*.cmr)
.cmr
Motlog.Document
Document Motlog</translation>
    </message>
    <message>
        <source>Add a new fuel or maintenance item
</source>
        <translation>Ajouter un plein ou un entretien
</translation>
    </message>
    <message>
        <source>Create a set of records for a car</source>
        <translation>Créer un carnet pour un véhicule</translation>
    </message>
    <message>
        <source>Open a previously saved car profile
</source>
        <translation>Ouvrir un profil de véhicule enregistré
</translation>
    </message>
    <message>
        <source>Edit the details for an existing car profile</source>
        <translation>Modifier les détails d’un profil de véhicule</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistrer le document sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Export the log as a web page.</source>
        <translation>Exporter les données en page web.</translation>
    </message>
    <message>
        <source>Import the records of another tracker&apos;s export file
Import</source>
        <translation>Importer les entrées du fichier d’export d’un autre programme
Importer</translation>
    </message>
    <message>
        <source>Export every record as CSV for a spreadsheet
Export CSV</source>
        <translation>Exporter toutes les entrées en CSV pour un tableur
Exporter en CSV</translation>
    </message>
    <message>
        <source>Export the profile and every record as JSON
Export JSON</source>
        <translation>Exporter le profil et toutes les entrées en JSON
Exporter en JSON</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitter le programme&#x202f;; propose d’enregistrer
Quitter</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Annuler la dernière modification
Annuler</translation>
    </message>
    <message>
        <source>Redo the change undone last
Redo</source>
        <translation>Rétablir la dernière modification annulée
Rétablir</translation>
    </message>
    <message>
        <source>Delete the selected record</source>
        <translation>Supprimer l’entrée sélectionnée</translation>
    </message>
    <message>
        <source>Edit this record</source>
        <translation>Modifier cette entrée</translation>
    </message>
    <message>
        <source>Add fuel record
</source>
        <translation>Ajouter un plein
</translation>
    </message>
    <message>
        <source>Add a new maintenance record
</source>
        <translation>Ajouter un nouvel entretien
</translation>
    </message>
    <message>
        <source>View a log of fuel and maintenance expenses
</source>
        <translation>Afficher le rapport des dépenses de carburant et d’entretien
</translation>
    </message>
    <message>
        <source>Set program details such as distance units</source>
        <translation>Régler le programme, par exemple l’unité de distance</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afficher les informations, la version et le copyright
À propos</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Couper la sélection vers le presse-papiers
Couper</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copier la sélection dans le presse-papiers
Copier</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insérer le contenu du presse-papiers
Coller</translation>
    </message>
    <message>
        <source>Delete this Record</source>
        <translation>Supprimer cette entrée</translation>
    </message>
    <message>
        <source>Reverse Sort Order</source>
        <translation>Inverser l’ordre</translation>
    </message>
    <message>
        <source>show maintenance items</source>
        <translation>afficher les entretiens</translation>
    </message>
    <message>
        <source>show fuel items</source>
        <translation>afficher les pleins</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilomètres</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message>
        <source>Imperial Gallons</source>
        <translation>Gallons impériaux</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litres</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Service List</source>
        <translation>Liste des entretiens</translation>
    </message>
    <message>
        <source>Charts...</source>
        <translation>Graphiques...</translation>
    </message>
    <message>
        <source>Show the services to come, most urgent first
Service List</source>
        <translation>Afficher les entretiens à venir, le plus urgent d’abord
Liste des entretiens</translation>
    </message>
    <message>
        <source>Chart fuel economy, costs, fuel prices and distance
Charts</source>
        <translation>Graphiques de consommation, de coûts, de prix du carburant et de distance
Graphiques</translation>
    </message>
    <message>
        <source>The profile name is also the name of its file: it cannot be empty, &quot;.&quot; or &quot;..&quot;, and cannot contain &quot;/&quot;.</source>
        <translation>Le nom du profil est aussi le nom de son fichier&#x202f;: il ne peut être ni vide, ni «&#x202f;.&#x202f;», ni «&#x202f;..&#x202f;», ni contenir «&#x202f;/&#x202f;».</translation>
    </message>
    <message>
        <source>The profile name is too long to be the name of its file.</source>
        <translation>Le nom du profil est trop long pour servir de nom de fichier.</translation>
    </message>
    <message>
        <source>the settings store</source>
        <translation>le stockage des réglages</translation>
    </message>
    <message>
        <source>Motlog cannot save its settings to %s:
%s.

The last profile, its folder and the preferences will not be remembered at the next start.</source>
        <translation>Motlog ne peut pas enregistrer ses réglages dans %s&#x202f;:
%s.

Le dernier profil, son dossier et les préférences seront oubliés au prochain démarrage.</translation>
    </message>
    <message>
        <source>Motlog cannot read its settings from %s:
%s.

The last profile, its folder and the preferences are not known, and changes to them will not be saved.</source>
        <translation>Motlog ne peut pas lire ses réglages depuis %s&#x202f;:
%s.

Le dernier profil, son dossier et les préférences sont inconnus, et leurs modifications ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>Motlog cannot save its settings.

The last profile, its folder and the preferences will not be remembered at the next start.</source>
        <translation>Motlog ne peut pas enregistrer ses réglages.

Le dernier profil, son dossier et les préférences seront oubliés au prochain démarrage.</translation>
    </message>
    <message>
        <source>Error Creating new car record</source>
        <translation>Erreur lors de la création du carnet du véhicule</translation>
    </message>
    <message>
        <source>Unable to open %s. Remembered entries are not saved until that file is removed.</source>
        <translation>Impossible d’ouvrir %s. Les entrées mémorisées ne seront pas enregistrées tant que ce fichier n’est pas supprimé.</translation>
    </message>
    <message>
        <source>Unable to save %s
It is open in another copy of Motlog (%s).</source>
        <translation>Impossible d’enregistrer %s
Il est ouvert dans une autre instance de Motlog (%s).</translation>
    </message>
    <message>
        <source>Unable to save %s
%s</source>
        <translation>Impossible d’enregistrer %s
%s</translation>
    </message>
    <message>
        <source>Unable to open %s</source>
        <translation>Impossible d’ouvrir %s</translation>
    </message>
    <message>
        <source>Sort +</source>
        <translation>Tri +</translation>
    </message>
    <message>
        <source>Total/Mo. 0000.00</source>
        <translation>Total/mois 0000.00</translation>
    </message>
    <message>
        <source>Odom: %.1f</source>
        <translation>Compteur&#x202f;: %.1f</translation>
    </message>
    <message>
        <source>Next Service: %s or %.0f %s</source>
        <translation>Prochain entretien&#x202f;: %s ou %.0f %s</translation>
    </message>
    <message>
        <source>Parts: %s  Labor: %s</source>
        <translation>Pièces&#x202f;: %s  Main-d’œuvre&#x202f;: %s</translation>
    </message>
    <message>
        <source>Shop: %s</source>
        <translation>Garage&#x202f;: %s</translation>
    </message>
    <message>
        <source>Warranty: %d %s %s</source>
        <translation>Garantie&#x202f;: %d %s %s</translation>
    </message>
    <message>
        <source>Notes: %s</source>
        <translation>Notes&#x202f;: %s</translation>
    </message>
    <message>
        <source>%s %s (not filled up)</source>
        <translation>%s %s (plein partiel)</translation>
    </message>
    <message>
        <source>Odom: %.1f-%.1f</source>
        <translation>Compteur&#x202f;: %.1f-%.1f</translation>
    </message>
    <message>
        <source>Conditions: %s</source>
        <translation>Conditions de conduite&#x202f;: %s</translation>
    </message>
    <message>
        <source>HTML files (*.htm)|*.htm||</source>
        <translation>Fichiers HTML (*.htm)|*.htm||</translation>
    </message>
    <message>
        <source>Sort -</source>
        <translation>Tri -</translation>
    </message>
    <message>
        <source>Unable to export %s
%s</source>
        <translation>Impossible d’exporter %s
%s</translation>
    </message>
    <message>
        <source>Unable to import %s
%s</source>
        <translation>Impossible d’importer %s
%s</translation>
    </message>
    <message>
        <source>Unable to open %s
%s</source>
        <translation>Impossible d’ouvrir %s
%s</translation>
    </message>
    <message>
        <source>The folder %s already holds car profiles (%s).

Open one of them instead of making a new profile?</source>
        <translation>Le dossier %s contient déjà des profils de véhicule (%s).

En ouvrir un plutôt que de créer un nouveau profil&#x202f;?</translation>
    </message>
    <message>
        <source>Car Maint. Records (*.cmr)|*.cmr||</source>
        <translation>Carnets d’entretien (*.cmr)|*.cmr||</translation>
    </message>
    <message>
        <source>%s is open in another copy of Motlog (%s).

It is shown here read-only: changes cannot be made here while that copy has it open.</source>
        <translation>%s est ouvert dans une autre instance de Motlog (%s).

Il s’affiche ici en lecture seule&#x202f;: aucune modification n’est possible ici tant que l’autre instance le garde ouvert.</translation>
    </message>
    <message>
        <source>%s is open in another copy of Motlog (%s) and is shown here read-only.

Close it there to change it here.</source>
        <translation>%s est ouvert dans une autre instance de Motlog (%s) et s’affiche ici en lecture seule.

Fermez-le là-bas pour le modifier ici.</translation>
    </message>
    <message>
        <source>%s was changed by another program. Motlog has read it again.</source>
        <translation>%s a été modifié par un autre programme. Motlog l’a relu.</translation>
    </message>
    <message>
        <source>A car profile named %s exists but cannot be read; it is kept as it is.

Choose another name.</source>
        <translation>Un profil de véhicule nommé %s existe mais ne peut pas être lu&#x202f;; il est conservé tel quel.

Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>A car profile named %s is open in another copy of Motlog (%s).

Choose another name.</source>
        <translation>Un profil de véhicule nommé %s est ouvert dans une autre instance de Motlog (%s).

Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>A car profile named %s already exists. Replace it?</source>
        <translation>Un profil de véhicule nommé %s existe déjà. Le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>%s was changed by another program after Motlog read it.

Yes: replace it with the profile shown here.
No: read it again from disk; the profile shown here is kept as %s.
Cancel: save nothing now.</source>
        <translation>%s a été modifié par un autre programme après sa lecture par Motlog.

Oui&#x202f;: le remplacer par le profil affiché ici.
Non&#x202f;: le relire depuis le disque&#x202f;; le profil affiché ici est conservé sous %s.
Annuler&#x202f;: ne rien enregistrer pour l’instant.</translation>
    </message>
    <message>
        <source>%s is open in another copy of Motlog and is shown here read-only: nothing was saved.</source>
        <translation>%s est ouvert dans une autre instance de Motlog et s’affiche ici en lecture seule&#x202f;: rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Delete the selected record?</source>
        <translation>Supprimer l’entrée sélectionnée&#x202f;?</translation>
    </message>
    <message>
        <source>Delete the record &quot;%s&quot;?</source>
        <translation>Supprimer l’entrée «&#x202f;%s&#x202f;»&#x202f;?</translation>
    </message>
    <message>
        <source>A fill-up was missed before this one: the distance since the last fill-up cannot be matched to fuel, so it counts in no economy. Its cost still counts in the totals.</source>
        <translation>Un plein a été oublié avant celui-ci&#x202f;: la distance depuis le dernier plein ne peut être rapportée à aucun carburant et ne compte dans aucune consommation. Son coût compte toujours dans les totaux.</translation>
    </message>
    <message>
        <source>Clear for a top-up: its fuel and distance count toward the next full tank&apos;s economy.</source>
        <translation>Décocher pour un appoint&#x202f;: son carburant et sa distance comptent dans la consommation du prochain plein complet.</translation>
    </message>
    <message>
        <source>This fill-up looks wrong:</source>
        <translation>Ce plein semble erroné&#x202f;:</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>Enregistrer quand même&#x202f;?</translation>
    </message>
    <message>
        <source>Warranty (%s):</source>
        <translation>Garantie (%s)&#x202f;:</translation>
    </message>
    <message>
        <source>Cost/</source>
        <translation>Coût/</translation>
    </message>
    <message>
        <source>Avg %.1f %s</source>
        <translation>Moy. %.1f %s</translation>
    </message>
    <message>
        <source>Avg %s %.1f</source>
        <translation>Moy. %s %.1f</translation>
    </message>
    <message>
        <source>Fuel/Mo. %s</source>
        <translation>Carb./mois %s</translation>
    </message>
    <message>
        <source>Total/Mo. %s</source>
        <translation>Total/mois %s</translation>
    </message>
    <message>
        <source>Total %s</source>
        <translation>Total %s</translation>
    </message>
    <message>
        <source>Last %.1f %s</source>
        <translation>Dernier %.1f %s</translation>
    </message>
    <message>
        <source>another copy of Motlog</source>
        <translation>une autre instance de Motlog</translation>
    </message>
    <message>
        <source>process %d on %s</source>
        <translation>processus %d sur %s</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>All Records</source>
        <translation>Carnet complet</translation>
    </message>
    <message>
        <source>Fuel Records</source>
        <translation>Pleins de carburant</translation>
    </message>
    <message>
        <source>Maintenance Records</source>
        <translation>Visites d’entretien</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Au&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Records:</source>
        <translation>&amp;Entrées&#x202f;:</translation>
    </message>
    <message>
        <source>Fuel economy</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>Cost per month</source>
        <translation>Coût par mois</translation>
    </message>
    <message>
        <source>Fuel price</source>
        <translation>Prix du carburant</translation>
    </message>
    <message>
        <source>Distance per month</source>
        <translation>Distance par mois</translation>
    </message>
    <message>
        <source>Charts - %1</source>
        <translation>Graphiques - %1</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>litre</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>gallon</translation>
    </message>
    <message>
        <source>Imperial Gallon</source>
        <translation>gallon impérial</translation>
    </message>
    <message>
        <source>%1: nothing to draw for this period</source>
        <translation>%1&#x202f;: rien à tracer pour cette période</translation>
    </message>
    <message>
        <source>Fuel economy (%1)</source>
        <translation>Consommation (%1)</translation>
    </message>
    <message>
        <source>Each tank</source>
        <translation>Chaque plein</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Fuel price per %1</source>
        <translation>Prix du carburant par %1</translation>
    </message>
    <message>
        <source>Each fill-up</source>
        <translation>Chaque plein</translation>
    </message>
    <message>
        <source>Distance per month (%1)</source>
        <translation>Distance par mois (%1)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Expenses chart</source>
        <translation>Graphique des dépenses</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantité&#x202f;:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Type&#x202f;:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Intervention&#x202f;:</translation>
    </message>
    <message>
        <source>Shop:</source>
        <translation>Garage&#x202f;:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note&#x202f;:</translation>
    </message>
    <message>
        <source>Import Records</source>
        <translation>Importer des entrées</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#x202f;:</translation>
    </message>
    <message>
        <source>CSV, with the columns chosen below</source>
        <translation>CSV, avec les colonnes choisies ci-dessous</translation>
    </message>
    <message>
        <source>%1 export</source>
        <translation>Export de %1</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format&#x202f;:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>First records, in the car&apos;s units:</source>
        <translation>Premières entrées, dans les unités du véhicule&#x202f;:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Intervention</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Séparateur&#x202f;:</translation>
    </message>
    <message>
        <source>The first row names the columns</source>
        <translation>La première ligne nomme les colonnes</translation>
    </message>
    <message>
        <source>From the dates</source>
        <translation>D’après les dates</translation>
    </message>
    <message>
        <source>Year, month, day</source>
        <translation>Année, mois, jour</translation>
    </message>
    <message>
        <source>Day, month, year</source>
        <translation>Jour, mois, année</translation>
    </message>
    <message>
        <source>Month, day, year</source>
        <translation>Mois, jour, année</translation>
    </message>
    <message>
        <source>Dates:</source>
        <translation>Dates&#x202f;:</translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation>Point (12.5)</translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation>Virgule (12,5)</translation>
    </message>
    <message>
        <source>Decimals:</source>
        <translation>Séparateur décimal&#x202f;:</translation>
    </message>
    <message>
        <source>The car&apos;s</source>
        <translation>Celles du véhicule</translation>
    </message>
    <message>
        <source>Distances in:</source>
        <translation>Distances en&#x202f;:</translation>
    </message>
    <message>
        <source>Volumes in:</source>
        <translation>Volumes en&#x202f;:</translation>
    </message>
    <message>
        <source>First rows of the file:</source>
        <translation>Premières lignes du fichier&#x202f;:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>The file: %1</source>
        <translation>Le fichier&#x202f;: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>%1, %2, %3:</source>
        <translation>%1, %2, %3&#x202f;:</translation>
    </message>
    <message>
        <source>Fill-up</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>, partial</source>
        <translation>, partiel</translation>
    </message>
    <message>
        <source>, after a missed one</source>
        <translation>, après un plein oublié</translation>
    </message>
    <message>
        <source>The current odometer (%.1f) is below the start odometer (%.1f).</source>
        <translation>Le compteur actuel (%.1f) est inférieur au compteur de départ (%.1f).</translation>
    </message>
    <message>
        <source>%.1f %s in one tank is more than 3,000.</source>
        <translation>%.1f %s avec un seul plein, c’est plus de 3 000.</translation>
    </message>
    <message>
        <source>The quantity is 0 but the fuel cost is %s.</source>
        <translation>La quantité est 0 mais le coût du carburant est de %s.</translation>
    </message>
    <message>
        <source>The economy of %.1f %s is more than three times away from this car&apos;s average of %.1f %s.</source>
        <translation>La consommation de %.1f %s s’écarte de plus d’un facteur trois de la moyenne de ce véhicule, %.1f %s.</translation>
    </message>
    <message>
        <source>process %lld on %s</source>
        <translation>processus %lld sur %s</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the file cannot be read (permission denied)</source>
        <translation>le fichier ne peut pas être lu (permission refusée)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>its folder does not accept new files</source>
        <translation>son dossier n’accepte pas de nouveaux fichiers</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>il n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>Please type a number in this field.</source>
        <translation>Veuillez saisir un nombre dans ce champ.</translation>
    </message>
    <message>
        <source>Please type a whole number in this field.</source>
        <translation>Veuillez saisir un nombre entier dans ce champ.</translation>
    </message>
    <message>
        <source>Please type a number between %s and %s in this field.</source>
        <translation>Veuillez saisir dans ce champ un nombre compris entre %s et %s.</translation>
    </message>
    <message>
        <source>Please type a whole number between %d and %d in this field.</source>
        <translation>Veuillez saisir dans ce champ un nombre entier compris entre %d et %d.</translation>
    </message>
    <message>
        <source>Save the changes to %s?</source>
        <translation>Enregistrer les modifications de %s&#x202f;?</translation>
    </message>
    <message>
        <source>%s could not be saved.
%s</source>
        <translation>%s n’a pas pu être enregistré.
%s</translation>
    </message>
    <message>
        <source>%s could not be read: %s</source>
        <translation>%s n’a pas pu être lu&#x202f;: %s</translation>
    </message>
    <message>
        <source>%s already exists.
Do you want to replace it?</source>
        <translation>%s existe déjà.
Voulez-vous le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Due now</source>
        <translation>Échu</translation>
    </message>
    <message>
        <source>Due soon</source>
        <translation>Bientôt dû</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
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
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 past</source>
        <translation>%1 %2 de dépassement</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Prochaine date</translation>
    </message>
    <message>
        <source>Next odometer</source>
        <translation>Prochain compteur</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Reste</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Prévu le</translation>
    </message>
    <message>
        <source>Services to come</source>
        <translation>Entretiens à venir</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Add Maintenance Record</source>
        <translation>Ajouter un entretien</translation>
    </message>
    <message>
        <source>Edit Maintenance Record</source>
        <translation>Modifier l’entretien</translation>
    </message>
    <message>
        <source>Edit Fuel Record</source>
        <translation>Modifier le plein</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv||</source>
        <translation>Fichiers CSV (*.csv)|*.csv||</translation>
    </message>
    <message>
        <source>JSON files (*.json)|*.json||</source>
        <translation>Fichiers JSON (*.json)|*.json||</translation>
    </message>
    <message>
        <source>Export files (*.csv;*.txt)|*.csv;*.txt|All files (*)|*||</source>
        <translation>Fichiers d’export (*.csv;*.txt)|*.csv;*.txt|Tous les fichiers (*)|*||</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Service due now: %1</source>
        <translation>Entretien échu&#x202f;: %1</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>il n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>Gal</source>
        <translation>gal</translation>
    </message>
    <message>
        <source>Imp</source>
        <translation>gal imp.</translation>
    </message>
    <message>
        <source>Lit</source>
        <translation>l</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>un champ entre guillemets n’est pas fermé avant la fin du fichier</translation>
    </message>
    <message>
        <source>The log of this Fuelio file has no date, odometer or fuel column (line %1).</source>
        <translation>Le journal de ce fichier Fuelio n’a pas de colonne de date, de compteur ou de carburant (ligne %1).</translation>
    </message>
    <message>
        <source>odometer</source>
        <translation>compteur</translation>
    </message>
    <message>
        <source>fuel quantity</source>
        <translation>quantité de carburant</translation>
    </message>
    <message>
        <source>price per unit</source>
        <translation>prix unitaire</translation>
    </message>
    <message>
        <source>price</source>
        <translation>prix</translation>
    </message>
    <message>
        <source>Full value</source>
        <translation>colonne Full</translation>
    </message>
    <message>
        <source>Missed value</source>
        <translation>colonne Missed</translation>
    </message>
    <message>
        <source>the costs have no date or cost column: left out</source>
        <translation>les frais n’ont pas de colonne de date ou de montant&#x202f;: ignorés</translation>
    </message>
    <message>
        <source>a reminder template, not a cost: left out</source>
        <translation>un modèle de rappel, pas une dépense&#x202f;: ignoré</translation>
    </message>
    <message>
        <source>an income, not a cost: left out</source>
        <translation>une recette, pas une dépense&#x202f;: ignorée</translation>
    </message>
    <message>
        <source>cost</source>
        <translation>coût</translation>
    </message>
    <message>
        <source>reminder odometer</source>
        <translation>compteur du rappel</translation>
    </message>
    <message>
        <source>The file is not a Fuelio export: it does not begin with a section such as &quot;## Vehicle&quot;.</source>
        <translation>Le fichier n’est pas un export Fuelio&#x202f;: il ne commence pas par une section comme «&#x202f;## Vehicle&#x202f;».</translation>
    </message>
    <message>
        <source>This Fuelio file has no &quot;## Log&quot; section of fill-ups.</source>
        <translation>Ce fichier Fuelio n’a pas de section «&#x202f;## Log&#x202f;» de pleins.</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>fuel-up date</source>
        <translation>date du plein</translation>
    </message>
    <message>
        <source>gallons</source>
        <translation>gallons</translation>
    </message>
    <message>
        <source>missed_fuelup value</source>
        <translation>colonne missed_fuelup</translation>
    </message>
    <message>
        <source>partial_fuelup value</source>
        <translation>colonne partial_fuelup</translation>
    </message>
    <message>
        <source>total cost</source>
        <translation>coût total</translation>
    </message>
    <message>
        <source>Filled Up value</source>
        <translation>colonne Filled Up</translation>
    </message>
    <message>
        <source>missed value</source>
        <translation>colonne Missed</translation>
    </message>
    <message>
        <source>The file is not a Fuelly export: its first line names neither the classic columns (car_name, ..., gallons, price, fuelup_date ...) nor the app&apos;s (Type, MPG, Date, Time, Vehicle, Odometer, Filled Up, Price, Gallons, Total Cost ...).</source>
        <translation>Le fichier n’est pas un export Fuelly&#x202f;: sa première ligne ne nomme ni les colonnes classiques (car_name, ..., gallons, price, fuelup_date ...) ni celles de l’application (Type, MPG, Date, Time, Vehicle, Odometer, Filled Up, Price, Gallons, Total Cost ...).</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>quantité</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <source>item</source>
        <translation>intervention</translation>
    </message>
    <message>
        <source>shop</source>
        <translation>garage</translation>
    </message>
    <message>
        <source>note</source>
        <translation>note</translation>
    </message>
    <message>
        <source>Choose the column that holds the dates.</source>
        <translation>Choisissez la colonne qui contient les dates.</translation>
    </message>
    <message>
        <source>The file has no column %1 for the %2.</source>
        <translation>Le fichier n’a pas de colonne %1 pour le champ %2.</translation>
    </message>
    <message>
        <source>The file is not a text file of records (CSV).</source>
        <translation>Le fichier n’est pas un fichier texte d’enregistrements (CSV).</translation>
    </message>
    <message>
        <source>The file is not a %1 export: it looks like a %2 export.</source>
        <translation>Le fichier n’est pas un export %1&#x202f;: il ressemble à un export %2.</translation>
    </message>
    <message>
        <source>The file is not an export of Fuelio, LubeLogger or Fuelly; read it as a generic CSV file with its columns mapped.</source>
        <translation>Le fichier n’est pas un export de Fuelio, LubeLogger ou Fuelly&#x202f;; lisez-le comme un fichier CSV générique en associant ses colonnes.</translation>
    </message>
    <message>
        <source>cannot open %1: not a regular file</source>
        <translation>impossible d’ouvrir %1&#x202f;: ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file is not a LubeLogger export: its first line names neither the fuel columns (Date, Odometer, FuelConsumed, Cost, IsFillToFull ...) nor the service columns (Date, Description, Cost, Notes, Odometer, Tags).</source>
        <translation>Le fichier n’est pas un export LubeLogger&#x202f;: sa première ligne ne nomme ni les colonnes de carburant (Date, Odometer, FuelConsumed, Cost, IsFillToFull ...) ni les colonnes d’entretien (Date, Description, Cost, Notes, Odometer, Tags).</translation>
    </message>
    <message>
        <source>fuel consumed</source>
        <translation>carburant consommé</translation>
    </message>
    <message>
        <source>IsFillToFull value</source>
        <translation>colonne IsFillToFull</translation>
    </message>
    <message>
        <source>MissedFuelUp value</source>
        <translation>colonne MissedFuelUp</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>valeur manquante (%1)</translation>
    </message>
    <message>
        <source>the %1 %2 is not a date</source>
        <translation>la valeur %2 (%1) n’est pas une date</translation>
    </message>
    <message>
        <source>the %1 %2 is not a number</source>
        <translation>la valeur %2 (%1) n’est pas un nombre</translation>
    </message>
    <message>
        <source>the %1 %2 is out of range</source>
        <translation>la valeur %2 (%1) est hors des limites</translation>
    </message>
    <message>
        <source>the %1 %2 is neither yes nor no</source>
        <translation>la valeur %2 (%1) n’est ni oui ni non</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>car profile</source>
        <translation>profil du véhicule</translation>
    </message>
    <message>
        <source>fill-up fields</source>
        <translation>champs du plein</translation>
    </message>
    <message>
        <source>shop list</source>
        <translation>liste des garages</translation>
    </message>
    <message>
        <source>item list</source>
        <translation>liste des interventions</translation>
    </message>
    <message>
        <source>driving condition list</source>
        <translation>liste des conditions de conduite</translation>
    </message>
    <message>
        <source>reserved list</source>
        <translation>liste réservée</translation>
    </message>
    <message>
        <source>service fields</source>
        <translation>champs de l’entretien</translation>
    </message>
    <message>
        <source>record count</source>
        <translation>nombre d’enregistrements</translation>
    </message>
    <message>
        <source>record</source>
        <translation>enregistrement</translation>
    </message>
    <message>
        <source>stored figures</source>
        <translation>chiffres enregistrés</translation>
    </message>
    <message>
        <source>type code</source>
        <translation>code de type</translation>
    </message>
    <message>
        <source>type code %1 in a record of class %2</source>
        <translation>code de type %1 dans un enregistrement de classe %2</translation>
    </message>
    <message>
        <source>cost and reserved fields</source>
        <translation>coût et champs réservés</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 at byte offset %2</source>
        <translation>%1 à l’octet %2</translation>
    </message>
    <message>
        <source>%1: %2 at byte offset %3</source>
        <translation>%1&#x202f;: %2 à l’octet %3</translation>
    </message>
    <message>
        <source>a text marked twice as 16-bit</source>
        <translation>un texte marqué deux fois comme 16 bits</translation>
    </message>
    <message>
        <source>unknown class &quot;%1&quot;</source>
        <translation>classe inconnue «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>an empty object reference</source>
        <translation>une référence d’objet vide</translation>
    </message>
    <message>
        <source>a reference to number %1, which nothing has</source>
        <translation>une référence au numéro %1, que rien ne porte</translation>
    </message>
    <message>
        <source>a second reference to object %1</source>
        <translation>une seconde référence à l’objet %1</translation>
    </message>
    <message>
        <source>a second reference to object %1 (a class number)</source>
        <translation>une seconde référence à l’objet %1 (un numéro de classe)</translation>
    </message>
    <message>
        <source>class number %1 names an object</source>
        <translation>le numéro de classe %1 désigne un objet</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>an object of class %1 where %2 belongs</source>
        <translation>un objet de classe %1 là où %2 est attendu</translation>
    </message>
    <message>
        <source>Not a regular file (a named pipe)</source>
        <translation>Pas un fichier ordinaire (un tube nommé)</translation>
    </message>
    <message>
        <source>Not a regular file (a device)</source>
        <translation>Pas un fichier ordinaire (un périphérique)</translation>
    </message>
    <message>
        <source>Not a regular file (a socket)</source>
        <translation>Pas un fichier ordinaire (une socket)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Rien à enregistrer</translation>
    </message>
    <message>
        <source>the vehicle&apos;s %1 code says %2, but the log&apos;s column says %3: the numbers are taken as %3</source>
        <translation>le code %1 du véhicule indique %2, mais la colonne du journal indique %3&#x202f;: les nombres sont pris en %3</translation>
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
        <translation>départ inconnu&#x202f;: le plein précédent, à la ligne %1, est laissé de côté</translation>
    </message>
    <message>
        <source>a Drivvo export: its fill-ups are read as a CSV file, with the columns its header names</source>
        <translation>un export Drivvo&#x202f;: ses pleins sont lus comme un fichier CSV, avec les colonnes que nomme son en-tête</translation>
    </message>
    <message>
        <source>The file holds no records.</source>
        <translation>Le fichier ne contient aucun enregistrement.</translation>
    </message>
    <message>
        <source>No row of the file can be read; line %1: %2</source>
        <translation>Aucune ligne du fichier ne peut être lue&#x202f;; ligne %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>The file looks like a %1 export, whose columns Motlog cannot tell: read it as a generic CSV file with its columns mapped.</source>
        <translation>Le fichier ressemble à un export %1 dont Motlog ne reconnaît pas les colonnes&#x202f;: lisez-le comme un fichier CSV générique en choisissant ses colonnes.</translation>
    </message>
    <message>
        <source>the file does not say its units: its distances are taken as %1 and its volumes as %2</source>
        <translation>le fichier n’indique pas ses unités&#x202f;: ses distances sont prises en %1 et ses volumes en %2</translation>
    </message>
    <message>
        <source>The dates can be read day first or month first (%1, ...), and nothing in the file tells which: choose the order of day and month.</source>
        <translation>Les dates peuvent se lire jour d’abord ou mois d’abord (%1, ...), et rien dans le fichier ne le dit&#x202f;: choisissez l’ordre du jour et du mois.</translation>
    </message>
    <message>
        <source>Where the file does not say</source>
        <translation>Là où le fichier ne dit rien</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Dans le fichier</translation>
    </message>
    <message>
        <source>Day first</source>
        <translation>Jour d’abord</translation>
    </message>
    <message>
        <source>Month first</source>
        <translation>Mois d’abord</translation>
    </message>
    <message>
        <source>From the numbers</source>
        <translation>D’après les nombres</translation>
    </message>
    <message>
        <source>From the first line</source>
        <translation>D’après la première ligne</translation>
    </message>
    <message>
        <source>Odometer before the first trip:</source>
        <translation>Compteur avant le premier trajet&#x202f;:</translation>
    </message>
    <message>
        <source>the odometer is below the start of its tank (the fill-up before it): the tank gives no economy</source>
        <translation>le compteur est en dessous du départ de son plein (le plein précédent)&#x202f;: ce plein ne donne aucune consommation</translation>
    </message>
    <message>
        <source>%s cannot be stored as typed: an amount keeps about seven digits, so it would be stored as %s.

Press OK again to keep it, or correct the amount.</source>
        <translation>%s ne peut pas être enregistré tel que saisi&#x202f;: un montant garde environ sept chiffres, il serait donc enregistré comme %s.

Appuyez de nouveau sur OK pour le garder, ou corrigez le montant.</translation>
    </message>
    <message>
        <source>the amount %1 cannot be stored as the file gives it: an amount keeps about seven digits, so it is stored as %2</source>
        <translation>le montant %1 ne peut pas être enregistré tel que le fichier le donne&#x202f;: un montant garde environ sept chiffres, il est donc enregistré comme %2</translation>
    </message>
    <message>
        <source>Motlog scheduled service item. </source>
        <translation>Entretien planifié par Motlog. </translation>
    </message>
    <message>
        <source>Last %s service:</source>
        <translation>Dernier entretien %s&#x202f;:</translation>
    </message>
    <message>
        <source>Last service: </source>
        <translation>Dernier entretien&#x202f;: </translation>
    </message>
    <message>
        <source>the %1 %2 cannot be read</source>
        <translation>%1 %2 ne peut pas être lu</translation>
    </message>
    <message>
        <source>The file is not Motlog&apos;s CSV: its first line does not begin with index, type, date, odometer, cost, note.</source>
        <translation>Le fichier n’est pas un CSV de Motlog&#x202f;: sa première ligne ne commence pas par index, type, date, odometer, cost, note.</translation>
    </message>
    <message>
        <source>the type %1 is neither fuel nor maintenance</source>
        <translation>le type %1 n’est ni fuel ni maintenance</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>pas de date</translation>
    </message>
    <message>
        <source>Not filled up</source>
        <translation>Plein partiel</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Aucune date</translation>
    </message>
    <message>
        <source>Locale&apos;s currency (%s)</source>
        <translation>Devise locale (%s)</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Devise&#x202f;:</translation>
    </message>
    <message>
        <source>the %1 %2 reads only day first, and the file&apos;s dates are month first</source>
        <translation>la valeur %2 (%1) ne se lit que jour d’abord, alors que les dates du fichier sont mois d’abord</translation>
    </message>
    <message>
        <source>the %1 %2 reads only month first, and the file&apos;s dates are day first</source>
        <translation>la valeur %2 (%1) ne se lit que mois d’abord, alors que les dates du fichier sont jour d’abord</translation>
    </message>
    <message>
        <source>Odom: %s-%.1f</source>
        <translation>Compteur&#x202f;: %s-%.1f</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%s:</source>
        <translation>%s&#x202f;:</translation>
    </message>
    <message>
        <source>Warranty (Months):</source>
        <translation>Garantie (mois)&#x202f;:</translation>
    </message>
    <message>
        <source>Warranty (Years):</source>
        <translation>Garantie (années)&#x202f;:</translation>
    </message>
    <message>
        <source>Automatic (from the units)</source>
        <translation>Automatique (selon les unités)</translation>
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
        <translation>Coût/mi</translation>
    </message>
    <message>
        <source>Cost/K</source>
        <translation>Coût/km</translation>
    </message>
    <message>
        <source>Automatic (from the units)
mpg
mpg (UK)
km/L
L/100 km
kWh/100 km
mi/kWh</source>
        <translation>Automatique (selon les unités)
mpg
mpg (UK)
km/L
L/100 km
kWh/100 km
mi/kWh</translation>
    </message>
    <message>
        <source>The file would be too large to open again</source>
        <translation>Le fichier serait trop volumineux pour être rouvert</translation>
    </message>
    <message>
        <source>Unable to import %s
The profile would become too large to open again: nothing was added.</source>
        <translation>Impossible d’importer %s
Le profil deviendrait trop volumineux pour être rouvert&#x202f;: rien n’a été ajouté.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes are longer than %1 characters and keep only their first %1 (the first of them on line %2).</source>
        <translation>
            <numerusform>%n note dépasse %1 caractères et ne garde que ses %1 premiers (à la ligne %2).</numerusform>
            <numerusform>%n notes dépassent %1 caractères et ne gardent que leurs %1 premiers (la première à la ligne %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records to add</source>
        <translation>
            <numerusform>%n entrée à ajouter</numerusform>
            <numerusform>%n entrées à ajouter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the profile and left out</source>
        <translation>
            <numerusform>%n déjà présente dans le profil, laissée de côté</numerusform>
            <numerusform>%n déjà présentes dans le profil, laissées de côté</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows that cannot be read and are left out</source>
        <translation>
            <numerusform>%n ligne illisible laissée de côté</numerusform>
            <numerusform>%n lignes illisibles laissées de côté</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>the data ends (%1 needed, %2 left)</source>
        <translation>les données s’arrêtent (il faut %1, il en reste %2)</translation>
    </message>
    <message>
        <source>a text of %1 runs past the end (%2 left)</source>
        <translation>un texte de %1 dépasse la fin (il reste %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>a count of %1 is more than the %2 left can hold</source>
        <translation>un nombre de %1 dépasse ce que peut contenir le reste de %2</translation>
    </message>
    <message>
        <source>a class name of %1</source>
        <translation>un nom de classe de %1</translation>
    </message>
    <message numerus="yes">
        <source>This text is too long: at most %n characters fit in this field.</source>
        <translation>
            <numerusform>Ce texte est trop long&#x202f;: ce champ accepte au plus %n caractère.</numerusform>
            <numerusform>Ce texte est trop long&#x202f;: ce champ accepte au plus %n caractères.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n services are due now (Tools, Service List)</source>
        <translation>
            <numerusform>%n entretien est échu (Outils, Liste des entretiens)</numerusform>
            <numerusform>%n entretiens sont échus (Outils, Liste des entretiens)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average of %n tanks</source>
        <translation>
            <numerusform>Moyenne sur %n plein</numerusform>
            <numerusform>Moyenne sur %n pleins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When the car reaches %1 at its pace of the last %n days</source>
        <translation>
            <numerusform>Le jour où le véhicule atteindra %1 au rythme du dernier %n jour</numerusform>
            <numerusform>Le jour où le véhicule atteindra %1 au rythme des %n derniers jours</numerusform>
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
        <translation>gal imp.</translation>
    </message>
    <message>
        <source>Price (%1/%2)</source>
        <translation>Prix (%1/%2)</translation>
    </message>
    <message>
        <source>This field</source>
        <translation>Ce champ</translation>
    </message>
    <message>
        <source>%s needs a date. Please type one such as %s or %s.</source>
        <translation>%s demande une date. Veuillez en saisir une comme %s ou %s.</translation>
    </message>
    <message>
        <source>%s: %s is outside the dates a log can hold, %s to %s.</source>
        <translation>%s&#x202f;: %s est hors des dates qu’un profil peut contenir, du %s au %s.</translation>
    </message>
    <message>
        <source>%s: &quot;%s&quot; is not a date. Please type a date such as %s or %s.</source>
        <translation>%s&#x202f;: «&#x202f;%s&#x202f;» n’est pas une date. Veuillez saisir une date comme %s ou %s.</translation>
    </message>
    <message>
        <source>Open the calendar (F4)</source>
        <translation>Ouvrir le calendrier (F4)</translation>
    </message>
    <message>
        <source>Not a date: type one such as %s or %s.</source>
        <translation>Pas une date&#x202f;: saisissez-en une comme %s ou %s.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Records:</source>
        <translation>Entrées&#x202f;:</translation>
    </message>
    <message>
        <source>Figures:</source>
        <translation>Valeurs&#x202f;:</translation>
    </message>
    <message>
        <source>Months:</source>
        <translation>Mois&#x202f;:</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Dernière entrée</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>12 derniers mois</translation>
    </message>
    <message>
        <source>Cost per distance</source>
        <translation>Coût par distance</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Prochain entretien</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Véhicules</translation>
    </message>
    <message>
        <source>Show every car at a glance and open one
Garage</source>
        <translation>Afficher tous les véhicules d’un coup d’œil et en ouvrir un
Garage</translation>
    </message>
    <message>
        <source>The file is too large to import (%1 MiB): the import reads files of up to %2 MiB.</source>
        <translation>Le fichier est trop grand pour être importé (%1 Mio)&#x202f;: l’importation lit des fichiers jusqu’à %2 Mio.</translation>
    </message>
    <message numerus="yes">
        <source>Warranty: %n %1 Months</source>
        <translation>
            <numerusform>Garantie&#x202f;: %n %1 mois</numerusform>
            <numerusform>Garantie&#x202f;: %n %1 mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warranty: %n %1 Years</source>
        <translation>
            <numerusform>Garantie&#x202f;: %n %1 an</numerusform>
            <numerusform>Garantie&#x202f;: %n %1 ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Show only the records that contain a text or an amount
Find</source>
        <translation>N’afficher que les entrées qui contiennent un texte ou un montant
Rechercher</translation>
    </message>
    <message>
        <source>Search records</source>
        <translation>Rechercher des entrées</translation>
    </message>
    <message>
        <source>Show only the records whose texts or amounts contain this (Ctrl+F)</source>
        <translation>N’afficher que les entrées dont les textes ou les montants contiennent ceci (Ctrl+F)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Toutes les années</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Distance (%s)</source>
        <translation>Distance (%s)</translation>
    </message>
    <message>
        <source>Fuel bought (%s)</source>
        <translation>Carburant acheté (%s)</translation>
    </message>
    <message>
        <source>Average economy (%s)</source>
        <translation>Consommation moyenne (%s)</translation>
    </message>
    <message>
        <source>Best tank (%s)</source>
        <translation>Meilleur plein (%s)</translation>
    </message>
    <message>
        <source>Worst tank (%s)</source>
        <translation>Pire plein (%s)</translation>
    </message>
    <message>
        <source>Average price per %s</source>
        <translation>Prix moyen par %s</translation>
    </message>
    <message>
        <source>Fuel cost</source>
        <translation>Coût du carburant</translation>
    </message>
    <message>
        <source>Service cost</source>
        <translation>Coût d’entretien</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Coût total</translation>
    </message>
    <message>
        <source>Cost per day</source>
        <translation>Coût par jour</translation>
    </message>
    <message>
        <source>Distance per day (%s)</source>
        <translation>Distance par jour (%s)</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Prix par unité</translation>
    </message>
    <message>
        <source>Price: %s/%s</source>
        <translation>Prix&#x202f;: %s/%s</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistiques...</translation>
    </message>
    <message>
        <source>Show the distance, fuel, economy and costs of each year
Statistics</source>
        <translation>Afficher la distance, le carburant, la consommation et les coûts de chaque année
Statistiques</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1&#x202f;: %2 %3</translation>
    </message>
    <message>
        <source>[read-only]</source>
        <translation>[lecture seule]</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <comment>a unit&apos;s name in running text</comment>
        <translation>kilomètres</translation>
    </message>
    <message>
        <source>Miles</source>
        <comment>a unit&apos;s name in running text</comment>
        <translation>miles</translation>
    </message>
    <message>
        <source>Liters</source>
        <comment>a unit&apos;s name in running text</comment>
        <translation>litres</translation>
    </message>
    <message>
        <source>Gallons</source>
        <comment>a unit&apos;s name in running text</comment>
        <translation>gallons</translation>
    </message>
    <message>
        <source>Imperial Gallons</source>
        <comment>a unit&apos;s name in running text</comment>
        <translation>gallons impériaux</translation>
    </message>
    <message>
        <source>Months</source>
        <comment>a unit&apos;s name in running text</comment>
        <translation>mois</translation>
    </message>
    <message>
        <source>Years</source>
        <comment>a unit&apos;s name in running text</comment>
        <translation>années</translation>
    </message>
</context>
</TS>
