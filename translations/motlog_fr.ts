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
        <translation>Date :</translation>
    </message>
    <message>
        <source>Start Odometer:</source>
        <translation>Compteur départ :</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Current Odometer:</source>
        <translation>Compteur actuel :</translation>
    </message>
    <message>
        <source>Quantity: </source>
        <translation>Quantité : </translation>
    </message>
    <message>
        <source>Fuel Cost:</source>
        <translation>Coût du carburant :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Driving Conditions:</source>
        <translation>Conditions de conduite :</translation>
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
        <translation>Plein fait</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Page 1</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Compteur :</translation>
    </message>
    <message>
        <source>Item Serviced:</source>
        <translation>Élément entretenu :</translation>
    </message>
    <message>
        <source>Shop Name:</source>
        <translation>Garage :</translation>
    </message>
    <message>
        <source>Warranty:</source>
        <translation>Garantie :</translation>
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
        <translation>RDV ?</translation>
    </message>
    <message>
        <source>Task?</source>
        <translation>Tâche ?</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Page 2</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coût :</translation>
    </message>
    <message>
        <source>Parts:</source>
        <translation>Pièces :</translation>
    </message>
    <message>
        <source>Labor:</source>
        <translation>Main-d’œuvre :</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>Rapports de dépenses</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au :</translation>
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
        <translation>Aide et mises à jour :</translation>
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
        <translation>Nom du profil :</translation>
    </message>
    <message>
        <source>Car Make:</source>
        <translation>Marque :</translation>
    </message>
    <message>
        <source>Car Model:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Année :</translation>
    </message>
    <message>
        <source>VIN:</source>
        <translation>VIN :</translation>
    </message>
    <message>
        <source>Purchase Date:</source>
        <translation>Date d’achat :</translation>
    </message>
    <message>
        <source>Dealership:</source>
        <translation>Concessionnaire :</translation>
    </message>
    <message>
        <source>Original Odometer:</source>
        <translation>Compteur à l’achat :</translation>
    </message>
    <message>
        <source>User Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Distance units:</source>
        <translation>Unité de distance :</translation>
    </message>
    <message>
        <source>Kilometers
Miles</source>
        <translation>Kilomètres
Miles</translation>
    </message>
    <message>
        <source>Volume units:</source>
        <translation>Unité de volume :</translation>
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
        <translation>Durée de garantie en :</translation>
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
        <translation>Rappel avant (minutes) :</translation>
    </message>
    <message>
        <source>Economy shown as:</source>
        <translation>Consommation affichée en :</translation>
    </message>
    <message>
        <source>Letters of the units (MPG)
mpg
mpg (UK)
km/L
L/100 km
kWh/100 km
mi/kWh</source>
        <translation>Lettres des unités (MPG)
mpg
mpg (UK)
km/L
L/100 km
kWh/100 km
mi/kWh</translation>
    </message>
    <message>
        <source>You have unsaved changes. Save before opening another profile?</source>
        <translation>Des modifications ne sont pas enregistrées. Enregistrer avant d’ouvrir un autre profil ?</translation>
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
        <translation>Journal des dépenses</translation>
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
        <source>Export data to a delimited text file.</source>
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
        <translation>Quitter le programme ; propose d’enregistrer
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
        <translation>Afficher les dépenses de carburant et d’entretien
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
        <source>Letters of the units (MPG)</source>
        <translation>Lettres des unités (MPG)</translation>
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
        <translation>Le nom du profil est aussi le nom de son fichier : il ne peut pas être vide, &quot;.&quot; ou &quot;..&quot;, ni contenir &quot;/&quot;.</translation>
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
        <source>it cannot be written</source>
        <translation>ils ne peuvent pas être écrits</translation>
    </message>
    <message>
        <source>Motlog cannot save its settings to %s:
%s.

The last profile, its folder and the preferences will not be remembered at the next start.</source>
        <translation>Motlog ne peut pas enregistrer ses réglages dans %s :
%s.

Le dernier profil, son dossier et les préférences seront oubliés au prochain démarrage.</translation>
    </message>
    <message>
        <source>Motlog cannot read its settings from %s:
%s.

The last profile, its folder and the preferences are not known, and changes to them will not be saved.</source>
        <translation>Motlog ne peut pas lire ses réglages depuis %s :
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
        <translation>Compteur : %.1f</translation>
    </message>
    <message>
        <source>Next Service: %s or %.0f %s</source>
        <translation>Prochain entretien : %s ou %.0f %s</translation>
    </message>
    <message>
        <source>Parts: %s  Labor: %s</source>
        <translation>Pièces : %s  Main-d’œuvre : %s</translation>
    </message>
    <message>
        <source>Shop: %s</source>
        <translation>Garage : %s</translation>
    </message>
    <message>
        <source>Warranty: %d %s %s</source>
        <translation>Garantie : %d %s %s</translation>
    </message>
    <message>
        <source>Notes: %s</source>
        <translation>Notes : %s</translation>
    </message>
    <message>
        <source>%s %s (not filled up)</source>
        <translation>%s %s (plein partiel)</translation>
    </message>
    <message>
        <source>Odom: %.1f-%.1f</source>
        <translation>Compteur : %.1f-%.1f</translation>
    </message>
    <message>
        <source>Conditions: %s</source>
        <translation>Conditions : %s</translation>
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

En ouvrir un plutôt que de créer un nouveau profil ?</translation>
    </message>
    <message>
        <source>Car Maint. Records (*.cmr)|*.cmr||</source>
        <translation>Carnets d’entretien (*.cmr)|*.cmr||</translation>
    </message>
    <message>
        <source>%s is open in another copy of Motlog (%s).

It is shown here read-only: changes cannot be made here while that copy has it open.</source>
        <translation>%s est ouvert dans une autre instance de Motlog (%s).

Il s’affiche ici en lecture seule : aucune modification n’est possible ici tant que l’autre instance le garde ouvert.</translation>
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
        <translation>Un profil de véhicule nommé %s existe mais ne peut pas être lu ; il est conservé tel quel.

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
        <translation>Un profil de véhicule nommé %s existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>%s was changed by another program after Motlog read it.

Yes: replace it with the profile shown here.
No: read it again from disk; the profile shown here is kept as %s.
Cancel: save nothing now.</source>
        <translation>%s a été modifié par un autre programme après sa lecture par Motlog.

Oui : le remplacer par le profil affiché ici.
Non : le relire depuis le disque ; le profil affiché ici est conservé sous %s.
Annuler : ne rien enregistrer pour l’instant.</translation>
    </message>
    <message>
        <source>%s is open in another copy of Motlog and is shown here read-only: nothing was saved.</source>
        <translation>%s est ouvert dans une autre instance de Motlog et s’affiche ici en lecture seule : rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Delete the selected record?</source>
        <translation>Supprimer l’entrée sélectionnée ?</translation>
    </message>
    <message>
        <source>Delete the record &quot;%s&quot;?</source>
        <translation>Supprimer l’entrée « %s » ?</translation>
    </message>
    <message>
        <source>A fill-up was missed before this one: the distance since the last fill-up cannot be matched to fuel, so it counts in no economy. Its cost still counts in the totals.</source>
        <translation>Un plein a été oublié avant celui-ci : la distance depuis le dernier plein ne peut être rapportée à aucun carburant et ne compte dans aucune consommation. Son coût compte toujours dans les totaux.</translation>
    </message>
    <message>
        <source>Clear for a top-up: its fuel and distance count toward the next full tank&apos;s economy.</source>
        <translation>Décocher pour un appoint : son carburant et sa distance comptent dans la consommation du prochain plein complet.</translation>
    </message>
    <message>
        <source>This fill-up looks wrong:</source>
        <translation>Ce plein semble erroné :</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>Warranty (%s):</source>
        <translation>Garantie (%s) :</translation>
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
</context>
</TS>
