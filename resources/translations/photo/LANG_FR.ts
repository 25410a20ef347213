<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="153"/>
        <location filename="../../../photo/ui/about_dlg.cpp" line="160"/>
        <source>Brimlow</source>
        <translation>Brimlow</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="154"/>
        <location filename="../../../photo/ui/about_dlg.cpp" line="157"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="155"/>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="158"/>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="161"/>
        <source>Licensed to</source>
        <translation>Titulaire</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="162"/>
        <source>Product Information</source>
        <translation>Informations sur le produit</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="163"/>
        <source>O. S.</source>
        <translation>Système</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="164"/>
        <source>View User License</source>
        <translation>Voir la licence</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="165"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="188"/>
        <source>Brimlow</source>
        <translation>Brimlow</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="294"/>
        <source>Copyright (c) Corvessa. All rights reserved.</source>
        <translation>Copyright (c) Corvessa. Tous droits réservés.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="321"/>
        <location filename="../../../photo/ui/about_dlg.cpp" line="398"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>AdvancedRepair</name>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="193"/>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="194"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AdvancedRepairDlg</name>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="144"/>
        <source>Brimlow </source>
        <translation>Brimlow </translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="399"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="401"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="437"/>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="439"/>
        <source>Add a sample JPEG:</source>
        <translation>Ajouter un JPEG d&apos;exemple :</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="446"/>
        <source>Add a sample HEIC :</source>
        <translation>Ajouter un HEIC d&apos;exemple :</translation>
    </message>
</context>
<context>
    <name>AlreadyExistFileDlg</name>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="125"/>
        <source>Brimlow</source>
        <translation>Brimlow</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="126"/>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="127"/>
        <source>Skip All</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="128"/>
        <source>File Name :</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="129"/>
        <source>Rename All</source>
        <translation>Tout renommer</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="130"/>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="131"/>
        <source>Rename to :</source>
        <translation>Renommer en :</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="132"/>
        <source>Overwrite All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="133"/>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="143"/>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="231"/>
        <source>File Exists</source>
        <translation>Fichier existant</translation>
    </message>
</context>
<context>
    <name>BackApplicationDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="225"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="227"/>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Cette action effacera les résultats de la réparation.
Voulez-vous revenir à l&apos;écran précédent ?</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="228"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="228"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>BackDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="142"/>
        <source>Brimlow</source>
        <translation>Brimlow</translation>
    </message>
</context>
<context>
    <name>BrowseRepairDlg</name>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="60"/>
        <source>The sample was not used: its picture size is not this photo&apos;s.</source>
        <translation>Le fichier d&apos;exemple n&apos;a pas été utilisé : sa taille d&apos;image n&apos;est pas celle de cette photo.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="63"/>
        <source>The sample was not used: with its tables the photo does not read as one whole picture.</source>
        <translation>Le fichier d&apos;exemple n&apos;a pas été utilisé : avec ses tables, la photo ne forme pas une image entière.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="278"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="289"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="349"/>
        <source>Thumbnail</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="282"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="301"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="317"/>
        <source>Repaired</source>
        <translation>Réparé</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="88"/>
        <source>The file cannot be read.</source>
        <translation>Le fichier est illisible.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="90"/>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="92"/>
        <source>The file does not contain a photo.</source>
        <translation>Le fichier ne contient pas de photo.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="97"/>
        <source>No photo could be recovered from the file.</source>
        <translation>Aucune photo n&apos;a pu être récupérée dans ce fichier.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="101"/>
        <source>The file ends before the photo&apos;s picture data: nothing of the photo is left to repair, with or without a sample.</source>
        <translation>Le fichier s&apos;arrête avant les données d&apos;image de la photo : il ne reste rien de la photo à réparer, avec ou sans fichier échantillon.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="249"/>
        <source>%1 rows of the photo could not be recovered.</source>
        <translation>%1 lignes de la photo n’ont pas pu être récupérées.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="253"/>
        <source>%1 columns of the photo could not be recovered.</source>
        <translation>%1 colonnes de la photo n’ont pas pu être récupérées.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="257"/>
        <source>%1 of the photo&apos;s other pictures (a second view, a depth or gain map) could not be recovered.</source>
        <translation>%1 des autres images de la photo (une seconde vue, une carte de profondeur ou de gain) n’ont pas pu être récupérées.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="263"/>
        <source>The photo could not be checked for damage: it was kept as it was.</source>
        <translation>La photo n&apos;a pas pu être vérifiée : elle a été conservée telle quelle.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="315"/>
        <source>No damage found</source>
        <translation>Aucun dommage détecté</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="282"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="300"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="316"/>
        <source>Partly repaired</source>
        <translation>Partiellement réparé</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="348"/>
        <source>Extracted</source>
        <translation>Extrait</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="227"/>
        <location filename="../../../photo/app/language_help.cpp" line="283"/>
        <location filename="../../../photo/app/run_control.cpp" line="109"/>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="228"/>
        <location filename="../../../photo/app/language_help.cpp" line="284"/>
        <location filename="../../../photo/app/run_control.cpp" line="573"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="229"/>
        <location filename="../../../photo/app/language_help.cpp" line="292"/>
        <location filename="../../../photo/app/run_control.cpp" line="574"/>
        <location filename="../../../photo/app/saving.cpp" line="36"/>
        <source>Save Repaired Files</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="506"/>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/language_help.cpp" line="303"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source> File Name</source>
        <translation> Nom du fichier</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="506"/>
        <location filename="../../../photo/app/language_help.cpp" line="303"/>
        <source> Type</source>
        <translation> Type</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="506"/>
        <location filename="../../../photo/app/language_help.cpp" line="303"/>
        <source> Resolution</source>
        <translation> Résolution</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="593"/>
        <location filename="../../../photo/app/language_help.cpp" line="309"/>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="82"/>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="82"/>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="83"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="83"/>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="84"/>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="84"/>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="85"/>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="85"/>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="86"/>
        <source>Portuguese (Brazil)</source>
        <translation>Portugais (Brésil)</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="86"/>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="87"/>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="127"/>
        <location filename="../../../photo/app/language_help.cpp" line="142"/>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="267"/>
        <location filename="../../../photo/app/language_help.cpp" line="268"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="269"/>
        <location filename="../../../photo/app/language_help.cpp" line="270"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="271"/>
        <location filename="../../../photo/app/language_help.cpp" line="272"/>
        <source>Update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="273"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="281"/>
        <location filename="../../../photo/app/run_control.cpp" line="107"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="282"/>
        <location filename="../../../photo/app/run_control.cpp" line="108"/>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="285"/>
        <location filename="../../../photo/app/language_help.cpp" line="327"/>
        <source>More Tools</source>
        <translation>Autres outils</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="287"/>
        <location filename="../../../photo/app/language_help.cpp" line="347"/>
        <source>Monitor Drive</source>
        <translation>Surveiller le disque</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="287"/>
        <location filename="../../../photo/app/language_help.cpp" line="344"/>
        <source>Recover Data</source>
        <translation>Récupérer des données</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="287"/>
        <location filename="../../../photo/app/language_help.cpp" line="346"/>
        <source>Repair Video</source>
        <translation>Réparer des vidéos</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="288"/>
        <location filename="../../../photo/app/language_help.cpp" line="345"/>
        <source>Recover Photo</source>
        <translation>Récupérer des photos</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="293"/>
        <location filename="../../../photo/app/language_help.cpp" line="294"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source> Path</source>
        <translation> Chemin</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source> Size (KB)</source>
        <translation> Taille (Ko)</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source>FileID</source>
        <translation>FileID</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="301"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source>ParentID</source>
        <translation>ParentID</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="301"/>
        <location filename="../../../photo/app/run_control.cpp" line="152"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="301"/>
        <location filename="../../../photo/app/run_control.cpp" line="152"/>
        <source>TemporaryPath</source>
        <translation>TemporaryPath</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="301"/>
        <location filename="../../../photo/app/run_control.cpp" line="152"/>
        <source> Modified Date</source>
        <translation> Modifié le</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="302"/>
        <location filename="../../../photo/app/run_control.cpp" line="152"/>
        <source> Created Date</source>
        <translation> Créé le</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="304"/>
        <location filename="../../../photo/app/results_page.cpp" line="386"/>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>Cliquez sur « Enregistrer » pour enregistrer toutes vos photos réparées. Cliquez sur un fichier pour afficher son aperçu. </translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="322"/>
        <source>Repair process completed.</source>
        <translation>Réparation terminée.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="378"/>
        <location filename="../../../photo/app/language_help.cpp" line="424"/>
        <location filename="../../../photo/app/language_help.cpp" line="434"/>
        <source>Brimlow</source>
        <translation>Brimlow</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="378"/>
        <source>The program could not be started.</source>
        <translation>Impossible de lancer le programme.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="263"/>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>Réparation terminée.

Les miniatures éventuelles, nommées «&#xa0;nomdufichier_Tx&#xa0;», sont de petites images contenues dans les grands JPEG.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="256"/>
        <location filename="../../../photo/app/results_page.cpp" line="352"/>
        <location filename="../../../photo/app/run_control.cpp" line="547"/>
        <source>Advance Repair</source>
        <translation>Réparation avancée</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="251"/>
        <source>Repair Stopped</source>
        <translation>Réparation arrêtée</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="252"/>
        <source>Repair process stopped.

Files that were not processed are marked &apos;Aborted&apos;.</source>
        <translation>Réparation arrêtée.

Les fichiers non traités sont marqués «&#xa0;Interrompu&#xa0;».</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="257"/>
        <source>No repaired photo could be made with this sample file.

Try another photo taken with the same camera.</source>
        <translation>Ce fichier d&apos;exemple n&apos;a pas permis de réparer la photo.

Essayez avec une autre photo prise avec le même appareil.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="267"/>
        <location filename="../../../photo/app/results_page.cpp" line="271"/>
        <location filename="../../../photo/app/results_page.cpp" line="275"/>
        <source>Repair Incomplete</source>
        <translation>Réparation incomplète</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="268"/>
        <source>Some photos could be repaired only in part: damage took part of the picture.</source>
        <translation>Certaines photos n&apos;ont pu être réparées qu&apos;en partie : les dégâts ont emporté une partie de l&apos;image.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="272"/>
        <source>Some photos could not be repaired.</source>
        <translation>Certaines photos n&apos;ont pas pu être réparées.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="276"/>
        <source>No photo could be repaired yet. Click &apos;Advance Repair&apos; on a photo&apos;s row to repair it with a sample photo from the same camera.</source>
        <translation>Aucune photo n&apos;a encore pu être réparée. Cliquez sur « Réparation avancée » dans la ligne d&apos;une photo pour la réparer à l&apos;aide d&apos;une photo d&apos;exemple prise avec le même appareil.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="280"/>
        <source>Repair Failed</source>
        <translation>Échec de la réparation</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="281"/>
        <source>No photo could be repaired.</source>
        <translation>Aucune photo n&apos;a pu être réparée.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="290"/>
        <source>Repaired: %1 of %2</source>
        <translation>Réparées : %1 sur %2</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="292"/>
        <source>Partly repaired: %1</source>
        <translation>Partiellement réparées : %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="294"/>
        <source>No damage found: %1</source>
        <translation>Aucun dommage détecté : %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="296"/>
        <source>Need Advance Repair: %1</source>
        <translation>Réparation avancée nécessaire : %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="298"/>
        <source>Failed: %1</source>
        <translation>Échecs : %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="316"/>
        <source>Repair process stopped.</source>
        <translation>Réparation arrêtée.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="318"/>
        <source>The sample file did not help.</source>
        <translation>Le fichier d&apos;exemple n&apos;a pas permis la réparation.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="365"/>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="365"/>
        <source>Not written</source>
        <translation>Non écrit</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="367"/>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="79"/>
        <source>Already added files</source>
        <translation>Fichiers déjà ajoutés</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="81"/>
        <source>File name already added to list.</source>
        <translation>Ce nom de fichier figure déjà dans la liste.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="104"/>
        <source>Select Images</source>
        <translation>Sélectionner des images</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="105"/>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="392"/>
        <location filename="../../../photo/app/run_control.cpp" line="640"/>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>Cela peut prendre un certain temps selon le nombre et la taille des photos. Veuillez patienter jusqu&apos;à la fin de l&apos;opération.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="396"/>
        <location filename="../../../photo/app/run_control.cpp" line="644"/>
        <source>Repairing selected photos</source>
        <translation>Réparation des photos sélectionnées</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="522"/>
        <source>%1 Invalid File</source>
        <translation>%1 fichier non valide</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="522"/>
        <source>%1 Invalid Files</source>
        <translation>%1 fichiers non valides</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="524"/>
        <source>%1 Thumbnail Absent</source>
        <translation>%1 miniature absente</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="524"/>
        <source>%1 Thumbnails Absent</source>
        <translation>%1 miniatures absentes</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="531"/>
        <source>Repairing file %1 of %2</source>
        <translation>Réparation du fichier %1 sur %2</translation>
    </message>
    <message>
        <location filename="../../../photo/app/saving.cpp" line="26"/>
        <source>... and %1 more</source>
        <translation>... et %1 autre(s)</translation>
    </message>
    <message>
        <location filename="../../../photo/app/saving.cpp" line="38"/>
        <source>These files could not be saved:</source>
        <translation>Ces fichiers n&apos;ont pas pu être enregistrés :</translation>
    </message>
    <message>
        <location filename="../../../photo/app/saving.cpp" line="50"/>
        <source>Select Folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="58"/>
        <source>standard selfie</source>
        <translation>selfie standard</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="59"/>
        <source>full-screen selfie</source>
        <translation>selfie plein écran</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="61"/>
        <source>square selfie or full-screen photo</source>
        <translation>selfie carré ou photo plein écran</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="62"/>
        <source>1:1 selfie</source>
        <translation>selfie 1:1</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="63"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="64"/>
        <source>9:16 selfie</source>
        <translation>selfie 9:16</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="65"/>
        <source>3:4 selfie</source>
        <translation>selfie 3:4</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="66"/>
        <source>full-screen photo</source>
        <translation>photo plein écran</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="68"/>
        <source>square photo or 3:4 selfie</source>
        <translation>photo carrée ou selfie 3:4</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="69"/>
        <source>1:1 photo</source>
        <translation>photo 1:1</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="70"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="71"/>
        <source>9:16 photo</source>
        <translation>photo 9:16</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="72"/>
        <source>4:5 selfie</source>
        <translation>selfie 4:5</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="73"/>
        <source>standard photo</source>
        <translation>photo standard</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="74"/>
        <source>3:4 photo</source>
        <translation>photo 3:4</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="75"/>
        <source>high-resolution photo</source>
        <translation>photo haute résolution</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="86"/>
        <source>Advance Repair

Use this option to repair severely damaged JPEG.
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device. The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>Réparation avancée

Utilisez cette option pour réparer un JPEG gravement endommagé.
Cliquez sur « Suivant » pour ajouter un « JPEG d&apos;exemple » du même format,
pris avec le même appareil. L&apos;exemple et les JPEG endommagés ne sont pas modifiés pendant la réparation.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="94"/>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image.
Click Next to add a sample HEIC image of the same format. The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation>Réparation avancée

Utilisez cette option pour réparer une image HEIC gravement endommagée.
Cliquez sur « Suivant » pour ajouter une image HEIC d&apos;exemple du même format. L&apos;exemple et l&apos;image HEIC endommagée ne sont pas modifiés pendant la réparation.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="99"/>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image.
Click Next to add a sample HEIC image (&apos;%1&apos;) of the same format. The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation>Réparation avancée

Utilisez cette option pour réparer une image HEIC gravement endommagée.
Cliquez sur « Suivant » pour ajouter une image HEIC d&apos;exemple (&apos;%1&apos;) du même format. L&apos;exemple et l&apos;image HEIC endommagée ne sont pas modifiés pendant la réparation.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="103"/>
        <source>The folder %1 is gone or cannot be made. Choose another folder.</source>
        <translation>Le dossier %1 n&apos;existe plus ou ne peut pas être créé. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="117"/>
        <source>The folder %1 is read-only. Choose another folder.</source>
        <translation>Le dossier %1 est en lecture seule. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="121"/>
        <source>The disk of the folder %1 is full. Free some space or choose another folder.</source>
        <translation>Le disque du dossier %1 est plein. Libérez de l&apos;espace ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="126"/>
        <source>Nothing can be written to the folder %1. Choose another folder.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1. Choisissez un autre dossier.</translation>
    </message>
</context>
<context>
    <name>CheckUpdate</name>
    <message>
        <location filename="../../../photo/update/check_update.cpp" line="38"/>
        <source>Brimlow </source>
        <translation>Brimlow </translation>
    </message>
    <message>
        <location filename="../../../photo/update/check_update.cpp" line="41"/>
        <source>Checking For Update ...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="191"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="193"/>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="194"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="194"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CloseDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="129"/>
        <source>Brimlow</source>
        <translation>Brimlow</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="92"/>
        <source>Brimlow</source>
        <translation>Brimlow</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="96"/>
        <source>Folder Name : </source>
        <translation>Nom du dossier : </translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="97"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="98"/>
        <source>Rename to : </source>
        <translation>Renommer en : </translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="99"/>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="100"/>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="92"/>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="98"/>
        <source>Downloading under progress...</source>
        <translation>Téléchargement en cours...</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="100"/>
        <source>Downloading Files</source>
        <translation>Téléchargement des fichiers</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="108"/>
        <source>Update successfully installed</source>
        <translation>Mise à jour installée</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="109"/>
        <source>Update of Brimlow  downloaded and installed successfully.</source>
        <translation>La mise à jour de Brimlow a été téléchargée et installée.</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="111"/>
        <source>Click on OK and restart %1 to run updated %1.</source>
        <translation>Cliquez sur OK et redémarrez %1 pour utiliser la nouvelle version de %1.</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="114"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FolderExist</name>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="108"/>
        <location filename="../../../photo/ui/folder_exist.cpp" line="164"/>
        <source>Folder Exists</source>
        <translation>Dossier existant</translation>
    </message>
</context>
<context>
    <name>InstalledDocuments</name>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="40"/>
        <source>The user guide is not installed.</source>
        <translation>Le guide de l&apos;utilisateur n&apos;est pas installé.</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="44"/>
        <source>The help cannot be shown: no web browser was found.</source>
        <translation>L&apos;aide ne peut pas être affichée : aucun navigateur web n&apos;a été trouvé.</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="48"/>
        <source>The user license is not installed.</source>
        <translation>La licence utilisateur n&apos;est pas installée.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../../../ui/picture_words.h" line="10"/>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="11"/>
        <source>Click the File to Preview</source>
        <translation>Cliquez sur un fichier pour voir son aperçu</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="12"/>
        <source>No Preview Available</source>
        <translation>Aucun aperçu disponible</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="13"/>
        <source>Preview Not Supported</source>
        <translation>Aperçu non pris en charge</translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <location filename="../../../photo/update/check_update.cpp" line="91"/>
        <location filename="../../../photo/update/update_screens.cpp" line="56"/>
        <location filename="../../../photo/update/update_screens.cpp" line="62"/>
        <source>Brimlow</source>
        <translation>Brimlow</translation>
    </message>
    <message>
        <location filename="../../../photo/update/check_update.cpp" line="92"/>
        <location filename="../../../photo/update/update_screens.cpp" line="57"/>
        <source>No update available.</source>
        <translation>Aucune mise à jour disponible.</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="162"/>
        <source>the update link is empty</source>
        <translation>le lien de mise à jour est vide</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="169"/>
        <source>the update link is not a valid address</source>
        <translation>le lien de mise à jour n&apos;est pas une adresse valide</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="173"/>
        <source>only secure (https) update links are accepted</source>
        <translation>seuls les liens de mise à jour sécurisés (https) sont acceptés</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="202"/>
        <source>Unable to save the file %1 : %2</source>
        <translation>Impossible d&apos;enregistrer le fichier %1 : %2</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="220"/>
        <source>Time Elapsed: %1 sec (%2 MB copied)</source>
        <translation>Temps écoulé : %1 s (%2 Mo copiés)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../../photo/app/startup.cpp" line="92"/>
        <source>Brimlow already running.</source>
        <translation>Brimlow est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/startup.cpp" line="94"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="238"/>
        <source>Update failed 

 The downloaded installer could not be verified and was deleted. Nothing was installed.</source>
        <translation>Échec de la mise à jour 

 Le programme d&apos;installation téléchargé n&apos;a pas pu être vérifié et a été supprimé. Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="248"/>
        <source>Update failed 

 Update failed due to partial download.</source>
        <translation>Échec de la mise à jour 

 La mise à jour a échoué car le téléchargement est incomplet.</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="263"/>
        <source>Update failed 

 The installer could not be started. It was kept at %1</source>
        <translation>Échec de la mise à jour 

 Le programme d&apos;installation n&apos;a pas pu être lancé. Il a été conservé ici : %1</translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
    <message>
        <location filename="../../../photo/update/show_update.cpp" line="116"/>
        <location filename="../../../photo/update/show_update.cpp" line="169"/>
        <source>Brimlow </source>
        <translation>Brimlow </translation>
    </message>
    <message>
        <location filename="../../../photo/update/show_update.cpp" line="129"/>
        <source>A new minor update %1 is available. Click Update to proceed further.</source>
        <translation>Une nouvelle mise à jour mineure %1 est disponible. Cliquez sur « Mettre à jour » pour continuer.</translation>
    </message>
    <message>
        <location filename="../../../photo/update/show_update.cpp" line="132"/>
        <source>A new major release %1 is available. Click Update to proceed further.</source>
        <translation>Une nouvelle version majeure %1 est disponible. Cliquez sur « Mettre à jour » pour continuer.</translation>
    </message>
</context>
<context>
    <name>Q_Dialog</name>
    <message>
        <location filename="../../../photo/ui/main_form.ui" line="9"/>
        <source>Brimlow</source>
        <translation>Brimlow</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/main_form.ui" line="154"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/main_form.ui" line="163"/>
        <location filename="../../../photo/ui/main_form.ui" line="370"/>
        <source>Select All</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/main_form.ui" line="168"/>
        <location filename="../../../photo/ui/main_form.ui" line="391"/>
        <source>Brimlow </source>
        <translation>Brimlow </translation>
    </message>
    <message>
        <location filename="../../../photo/ui/main_form.ui" line="350"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;Segoe UI Semibold&apos;;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI&apos;; font-size:10pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;Segoe UI Semibold&apos;;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/main_form.ui" line="364"/>
        <source>Show Thumbnail</source>
        <translation>Voir les miniatures</translation>
    </message>
</context>
<context>
    <name>ReferenceFileDlg</name>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="236"/>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="238"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ajouter un JPEG d&apos;exemple :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="284"/>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="286"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="288"/>
        <source>Apply to all JPEG of same format.</source>
        <translation>Appliquer à tous les JPEG du même format.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="314"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="325"/>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="315"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="326"/>
        <source>Images</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="162"/>
        <source>Copy(%1)_</source>
        <translation>Copie(%1)_</translation>
    </message>
</context>
<context>
    <name>SavingFinishDlg</name>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="75"/>
        <source>Brimlow</source>
        <translation>Brimlow</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="81"/>
        <source>Click here</source>
        <translation>Cliquez ici</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="82"/>
        <source>to open containing folder.</source>
        <translation>pour ouvrir le dossier.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="115"/>
        <source>Saving Complete</source>
        <translation>Enregistrement terminé</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="115"/>
        <source>Nothing Saved</source>
        <translation>Rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="124"/>
        <source>%1 saved, %2 skipped.</source>
        <translation>%1 enregistré(s), %2 ignoré(s).</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="125"/>
        <source>Image(s) saved successfully.</source>
        <translation>Image(s) enregistrée(s).</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="127"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ShowUpdateAvail</name>
    <message>
        <location filename="../../../photo/update/show_update.cpp" line="97"/>
        <location filename="../../../photo/update/show_update.cpp" line="100"/>
        <source>Brimlow </source>
        <translation>Brimlow </translation>
    </message>
    <message>
        <location filename="../../../photo/update/show_update.cpp" line="104"/>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location filename="../../../photo/update/show_update.cpp" line="105"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>StopDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="258"/>
        <source>Stop Repair</source>
        <translation>Arrêter la réparation</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="261"/>
        <source>Do you want to stop the current process?</source>
        <translation>Arrêter l&apos;opération en cours&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="262"/>
        <source>You can&apos;t resume the process from this point. The photos repaired so far are kept.</source>
        <translation>Vous ne pourrez pas reprendre l&apos;opération. Les photos déjà réparées sont conservées.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="264"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="264"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../../update/update_check.cpp" line="32"/>
        <source>Updates cannot be checked: no update address is set up.</source>
        <translation>Impossible de rechercher les mises à jour&#xa0;: aucune adresse de mise à jour n&apos;est configurée.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="35"/>
        <source>Updates cannot be checked: the update address is refused because it is not secure (it must start with https://).</source>
        <translation>Impossible de rechercher les mises à jour : l&apos;adresse de mise à jour est refusée car elle n&apos;est pas sécurisée (elle doit commencer par https://).</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="40"/>
        <source>Could not check for updates: the update server was not found.</source>
        <translation>Impossible de rechercher les mises à jour&#xa0;: le serveur de mise à jour est introuvable.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="43"/>
        <source>Could not check for updates: the update server refused the connection.</source>
        <translation>Impossible de rechercher les mises à jour&#xa0;: le serveur de mise à jour a refusé la connexion.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="47"/>
        <source>Could not check for updates: the update server did not answer in time.</source>
        <translation>Impossible de rechercher les mises à jour&#xa0;: le serveur de mise à jour n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="51"/>
        <source>Could not check for updates: the update server&apos;s answer was not understood.</source>
        <translation>Impossible de rechercher les mises à jour&#xa0;: la réponse du serveur de mise à jour est incompréhensible.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="54"/>
        <source>Could not check for updates.</source>
        <translation>Impossible de rechercher les mises à jour.</translation>
    </message>
</context>
<context>
    <name>UpdateTransfer</name>
    <message>
        <location filename="../../../update/transfer.cpp" line="33"/>
        <source>the transfer timed out</source>
        <translation>le délai du transfert a expiré</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="35"/>
        <source>the server answered %1</source>
        <translation>le serveur a répondu %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="101"/>
        <location filename="../../../update/transfer.cpp" line="183"/>
        <source>refused URL %1</source>
        <translation>URL refusée : %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="117"/>
        <source>the version file is too large</source>
        <translation>le fichier de version est trop volumineux</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="126"/>
        <source>the version file is empty</source>
        <translation>le fichier de version est vide</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="132"/>
        <location filename="../../../update/transfer.cpp" line="188"/>
        <location filename="../../../update/transfer.cpp" line="209"/>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="205"/>
        <source>the installer is larger than 2 GiB</source>
        <translation>le programme d&apos;installation dépasse 2 Gio</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="233"/>
        <source>partial download: %1 of %2 bytes</source>
        <translation>téléchargement incomplet : %1 octets sur %2</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="239"/>
        <source>partial download: %1 bytes, at least %2 expected</source>
        <translation>téléchargement incomplet : %1 octets, au moins %2 attendus</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="258"/>
        <source>no checksum for the installer: %1</source>
        <translation>aucune somme de contrôle pour le programme d&apos;installation : %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="266"/>
        <source>the installer&apos;s checksum does not match</source>
        <translation>la somme de contrôle du programme d&apos;installation ne correspond pas</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="270"/>
        <source>cannot move the installer into place</source>
        <translation>impossible de mettre en place le programme d&apos;installation</translation>
    </message>
</context>
<context>
    <name>repairFinishDialog</name>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="386"/>
        <location filename="../../../photo/ui/message_dialog.cpp" line="50"/>
        <source>Brimlow</source>
        <translation>Brimlow</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/message_dialog.cpp" line="64"/>
        <location filename="../../../photo/ui/message_dialog.cpp" line="179"/>
        <source>Repair Complete</source>
        <translation>Réparation terminée</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/message_dialog.cpp" line="83"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
