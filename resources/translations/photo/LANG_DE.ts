<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Edition</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="158"/>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="161"/>
        <source>Licensed to</source>
        <translation>Lizenznehmer</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="162"/>
        <source>Product Information</source>
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="163"/>
        <source>O. S.</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="164"/>
        <source>View User License</source>
        <translation>Lizenz anzeigen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="165"/>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Copyright (c) Corvessa. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="321"/>
        <location filename="../../../photo/ui/about_dlg.cpp" line="398"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>AdvancedRepair</name>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="193"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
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
        <translation>Weiter</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="401"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="437"/>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="439"/>
        <source>Add a sample JPEG:</source>
        <translation>Beispiel-JPEG hinzufügen:</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="446"/>
        <source>Add a sample HEIC :</source>
        <translation>Beispiel-HEIC hinzufügen:</translation>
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
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="127"/>
        <source>Skip All</source>
        <translation>Alle auslassen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="128"/>
        <source>File Name :</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="129"/>
        <source>Rename All</source>
        <translation>Alle umbenennen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="130"/>
        <source>Overwrite</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="131"/>
        <source>Rename to :</source>
        <translation>Umbenennen in:</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="132"/>
        <source>Overwrite All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="133"/>
        <source>Skip</source>
        <translation>Auslassen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="143"/>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="231"/>
        <source>File Exists</source>
        <translation>Datei vorhanden</translation>
    </message>
</context>
<context>
    <name>BackApplicationDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="225"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="227"/>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Dadurch werden die Reparaturergebnisse gelöscht.
Möchten Sie zum vorherigen Bildschirm zurückkehren?</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="228"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="228"/>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Die Beispieldatei wurde nicht verwendet: Ihre Bildgröße ist nicht die dieses Fotos.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="63"/>
        <source>The sample was not used: with its tables the photo does not read as one whole picture.</source>
        <translation>Die Beispieldatei wurde nicht verwendet: Mit ihren Tabellen ergibt das Foto kein ganzes Bild.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="278"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="289"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="349"/>
        <source>Thumbnail</source>
        <translation>Miniaturansicht</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="282"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="301"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="317"/>
        <source>Repaired</source>
        <translation>Repariert</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="88"/>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="90"/>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="92"/>
        <source>The file does not contain a photo.</source>
        <translation>Die Datei enthält kein Foto.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="97"/>
        <source>No photo could be recovered from the file.</source>
        <translation>Aus der Datei konnte kein Foto wiederhergestellt werden.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="101"/>
        <source>The file ends before the photo&apos;s picture data: nothing of the photo is left to repair, with or without a sample.</source>
        <translation>Die Datei endet vor den Bilddaten des Fotos: Vom Foto ist nichts mehr übrig, das sich reparieren ließe, weder mit noch ohne Beispieldatei.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="249"/>
        <source>%1 rows of the photo could not be recovered.</source>
        <translation>%1 Zeilen des Fotos konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="253"/>
        <source>%1 columns of the photo could not be recovered.</source>
        <translation>%1 Spalten des Fotos konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="257"/>
        <source>%1 of the photo&apos;s other pictures (a second view, a depth or gain map) could not be recovered.</source>
        <translation>%1 der weiteren Bilder des Fotos (eine zweite Ansicht, eine Tiefen- oder Gain-Map) konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="263"/>
        <source>The photo could not be checked for damage: it was kept as it was.</source>
        <translation>Das Foto konnte nicht auf Beschädigungen geprüft werden: Es wurde unverändert übernommen.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="315"/>
        <source>No damage found</source>
        <translation>Keine Beschädigung gefunden</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="282"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="300"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="316"/>
        <source>Partly repaired</source>
        <translation>Teilweise repariert</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="348"/>
        <source>Extracted</source>
        <translation>Extrahiert</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="227"/>
        <location filename="../../../photo/app/language_help.cpp" line="283"/>
        <location filename="../../../photo/app/run_control.cpp" line="109"/>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="228"/>
        <location filename="../../../photo/app/language_help.cpp" line="284"/>
        <location filename="../../../photo/app/run_control.cpp" line="573"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="229"/>
        <location filename="../../../photo/app/language_help.cpp" line="292"/>
        <location filename="../../../photo/app/run_control.cpp" line="574"/>
        <location filename="../../../photo/app/saving.cpp" line="36"/>
        <source>Save Repaired Files</source>
        <translation>Dateien speichern</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="506"/>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/language_help.cpp" line="303"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source> File Name</source>
        <translation> Dateiname</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="506"/>
        <location filename="../../../photo/app/language_help.cpp" line="303"/>
        <source> Type</source>
        <translation> Typ</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="506"/>
        <location filename="../../../photo/app/language_help.cpp" line="303"/>
        <source> Resolution</source>
        <translation> Auflösung</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="593"/>
        <location filename="../../../photo/app/language_help.cpp" line="309"/>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="82"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="82"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="83"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="83"/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="84"/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="84"/>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="85"/>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="85"/>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="86"/>
        <source>Portuguese (Brazil)</source>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="86"/>
        <source>Korean</source>
        <translation>Koreanisch</translation>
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
        <translation>Sprachen</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="267"/>
        <location filename="../../../photo/app/language_help.cpp" line="268"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="269"/>
        <location filename="../../../photo/app/language_help.cpp" line="270"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="271"/>
        <location filename="../../../photo/app/language_help.cpp" line="272"/>
        <source>Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="273"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="281"/>
        <location filename="../../../photo/app/run_control.cpp" line="107"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="282"/>
        <location filename="../../../photo/app/run_control.cpp" line="108"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="285"/>
        <location filename="../../../photo/app/language_help.cpp" line="327"/>
        <source>More Tools</source>
        <translation>Weitere Tools</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="287"/>
        <location filename="../../../photo/app/language_help.cpp" line="347"/>
        <source>Monitor Drive</source>
        <translation>Laufwerk überwachen</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="287"/>
        <location filename="../../../photo/app/language_help.cpp" line="344"/>
        <source>Recover Data</source>
        <translation>Daten wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="287"/>
        <location filename="../../../photo/app/language_help.cpp" line="346"/>
        <source>Repair Video</source>
        <translation>Video reparieren</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="288"/>
        <location filename="../../../photo/app/language_help.cpp" line="345"/>
        <source>Recover Photo</source>
        <translation>Foto wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="293"/>
        <location filename="../../../photo/app/language_help.cpp" line="294"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source> Path</source>
        <translation> Pfad</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source> Size (KB)</source>
        <translation> Größe (KB)</translation>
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
        <translation>Status</translation>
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
        <translation> Geändert am</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="302"/>
        <location filename="../../../photo/app/run_control.cpp" line="152"/>
        <source> Created Date</source>
        <translation> Erstellt am</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="304"/>
        <location filename="../../../photo/app/results_page.cpp" line="386"/>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>Klicken Sie auf „Dateien speichern“, um alle reparierten Fotos zu speichern. Klicken Sie auf eine Datei, um ihre Vorschau zu sehen. </translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="322"/>
        <source>Repair process completed.</source>
        <translation>Reparatur abgeschlossen.</translation>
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
        <translation>Das Programm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="263"/>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>Reparatur abgeschlossen.

Miniaturansichten werden, falls vorhanden, als &apos;Dateiname_Tx&apos; aufgeführt.
Miniaturansichten sind verkleinerte Bilder großer JPEGs.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="256"/>
        <location filename="../../../photo/app/results_page.cpp" line="352"/>
        <location filename="../../../photo/app/run_control.cpp" line="547"/>
        <source>Advance Repair</source>
        <translation>Erweiterte Reparatur</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="251"/>
        <source>Repair Stopped</source>
        <translation>Reparatur gestoppt</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="252"/>
        <source>Repair process stopped.

Files that were not processed are marked &apos;Aborted&apos;.</source>
        <translation>Reparatur gestoppt.

Nicht verarbeitete Dateien sind mit „Abgebrochen“ gekennzeichnet.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="257"/>
        <source>No repaired photo could be made with this sample file.

Try another photo taken with the same camera.</source>
        <translation>Mit dieser Beispieldatei konnte kein Foto repariert werden.

Versuchen Sie es mit einem anderen Foto, das mit derselben Kamera aufgenommen wurde.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="267"/>
        <location filename="../../../photo/app/results_page.cpp" line="271"/>
        <location filename="../../../photo/app/results_page.cpp" line="275"/>
        <source>Repair Incomplete</source>
        <translation>Reparatur unvollständig</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="268"/>
        <source>Some photos could be repaired only in part: damage took part of the picture.</source>
        <translation>Einige Fotos konnten nur teilweise repariert werden: Der Schaden hat einen Teil des Bildes zerstört.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="272"/>
        <source>Some photos could not be repaired.</source>
        <translation>Einige Fotos konnten nicht repariert werden.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="276"/>
        <source>No photo could be repaired yet. Click &apos;Advance Repair&apos; on a photo&apos;s row to repair it with a sample photo from the same camera.</source>
        <translation>Noch konnte kein Foto repariert werden. Klicken Sie in der Zeile eines Fotos auf „Erweiterte Reparatur“, um es mit einem Beispielfoto derselben Kamera zu reparieren.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="280"/>
        <source>Repair Failed</source>
        <translation>Reparatur fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="281"/>
        <source>No photo could be repaired.</source>
        <translation>Es konnte kein Foto repariert werden.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="290"/>
        <source>Repaired: %1 of %2</source>
        <translation>Repariert: %1 von %2</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="292"/>
        <source>Partly repaired: %1</source>
        <translation>Teilweise repariert: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="294"/>
        <source>No damage found: %1</source>
        <translation>Keine Beschädigung gefunden: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="296"/>
        <source>Need Advance Repair: %1</source>
        <translation>Erweiterte Reparatur nötig: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="298"/>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="316"/>
        <source>Repair process stopped.</source>
        <translation>Reparatur gestoppt.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="318"/>
        <source>The sample file did not help.</source>
        <translation>Die Beispieldatei hat nicht geholfen.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="365"/>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="365"/>
        <source>Not written</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="367"/>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="79"/>
        <source>Already added files</source>
        <translation>Bereits hinzugefügte Dateien</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="81"/>
        <source>File name already added to list.</source>
        <translation>Dieser Dateiname ist bereits in der Liste.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="104"/>
        <source>Select Images</source>
        <translation>Bilder auswählen</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="105"/>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="392"/>
        <location filename="../../../photo/app/run_control.cpp" line="640"/>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>Dies kann je nach Anzahl und Dateigröße der Fotos eine Weile dauern. Bitte warten Sie, bis der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="396"/>
        <location filename="../../../photo/app/run_control.cpp" line="644"/>
        <source>Repairing selected photos</source>
        <translation>Ausgewählte Fotos werden repariert</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="522"/>
        <source>%1 Invalid File</source>
        <translation>%1 ungültige Datei</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="522"/>
        <source>%1 Invalid Files</source>
        <translation>%1 ungültige Dateien</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="524"/>
        <source>%1 Thumbnail Absent</source>
        <translation>%1 Miniaturansicht fehlt</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="524"/>
        <source>%1 Thumbnails Absent</source>
        <translation>%1 Miniaturansichten fehlen</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="531"/>
        <source>Repairing file %1 of %2</source>
        <translation>Reparatur läuft: Datei %1 von %2</translation>
    </message>
    <message>
        <location filename="../../../photo/app/saving.cpp" line="26"/>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <location filename="../../../photo/app/saving.cpp" line="38"/>
        <source>These files could not be saved:</source>
        <translation>Diese Dateien konnten nicht gespeichert werden:</translation>
    </message>
    <message>
        <location filename="../../../photo/app/saving.cpp" line="50"/>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="58"/>
        <source>standard selfie</source>
        <translation>Standard-Selfie</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="59"/>
        <source>full-screen selfie</source>
        <translation>Vollbild-Selfie</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="61"/>
        <source>square selfie or full-screen photo</source>
        <translation>quadratisches Selfie oder Vollbildfoto</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="62"/>
        <source>1:1 selfie</source>
        <translation>1:1-Selfie</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="63"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="64"/>
        <source>9:16 selfie</source>
        <translation>9:16-Selfie</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="65"/>
        <source>3:4 selfie</source>
        <translation>3:4-Selfie</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="66"/>
        <source>full-screen photo</source>
        <translation>Vollbildfoto</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="68"/>
        <source>square photo or 3:4 selfie</source>
        <translation>quadratisches Foto oder 3:4-Selfie</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="69"/>
        <source>1:1 photo</source>
        <translation>1:1-Foto</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="70"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="71"/>
        <source>9:16 photo</source>
        <translation>9:16-Foto</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="72"/>
        <source>4:5 selfie</source>
        <translation>4:5-Selfie</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="73"/>
        <source>standard photo</source>
        <translation>Standardfoto</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="74"/>
        <source>3:4 photo</source>
        <translation>3:4-Foto</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="75"/>
        <source>high-resolution photo</source>
        <translation>hochauflösendes Foto</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="86"/>
        <source>Advance Repair

Use this option to repair severely damaged JPEG.
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device. The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>Erweiterte Reparatur

Verwenden Sie diese Option, um stark beschädigte JPEGs zu reparieren.
Klicken Sie auf „Weiter“, um ein &apos;Beispiel-JPEG&apos; im selben Format hinzuzufügen,
das mit demselben Gerät aufgenommen wurde. Das Beispiel und die beschädigten JPEGs bleiben bei der Reparatur unverändert.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="94"/>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image.
Click Next to add a sample HEIC image of the same format. The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation>Erweiterte Reparatur

Verwenden Sie diese Option, um stark beschädigte HEIC-Bilder zu reparieren.
Klicken Sie auf „Weiter“ und fügen Sie ein Beispiel-HEIC-Bild im selben Format hinzu. Das Beispiel und das beschädigte HEIC-Bild bleiben bei der Reparatur unverändert.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="99"/>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image.
Click Next to add a sample HEIC image (&apos;%1&apos;) of the same format. The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation>Erweiterte Reparatur

Verwenden Sie diese Option, um stark beschädigte HEIC-Bilder zu reparieren.
Klicken Sie auf „Weiter“ und fügen Sie ein Beispiel-HEIC-Bild (&apos;%1&apos;) im selben Format hinzu. Das Beispiel und das beschädigte HEIC-Bild bleiben bei der Reparatur unverändert.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="103"/>
        <source>The folder %1 is gone or cannot be made. Choose another folder.</source>
        <translation>Der Ordner %1 existiert nicht mehr oder kann nicht angelegt werden. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="117"/>
        <source>The folder %1 is read-only. Choose another folder.</source>
        <translation>Der Ordner %1 ist schreibgeschützt. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="121"/>
        <source>The disk of the folder %1 is full. Free some space or choose another folder.</source>
        <translation>Der Datenträger des Ordners %1 ist voll. Geben Sie Speicherplatz frei oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="126"/>
        <source>Nothing can be written to the folder %1. Choose another folder.</source>
        <translation>In den Ordner %1 kann nichts geschrieben werden. Wählen Sie einen anderen Ordner.</translation>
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
        <translation>Suche nach Updates ...</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="191"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="193"/>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="194"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="194"/>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Ordnername: </translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="97"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="98"/>
        <source>Rename to : </source>
        <translation>Umbenennen in: </translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="99"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="100"/>
        <source>Overwrite</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="92"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="98"/>
        <source>Downloading under progress...</source>
        <translation>Download läuft...</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="100"/>
        <source>Downloading Files</source>
        <translation>Dateien werden geladen</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="108"/>
        <source>Update successfully installed</source>
        <translation>Update erfolgreich installiert</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="109"/>
        <source>Update of Brimlow  downloaded and installed successfully.</source>
        <translation>Das Update für Brimlow wurde heruntergeladen und erfolgreich installiert.</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="111"/>
        <source>Click on OK and restart %1 to run updated %1.</source>
        <translation>Klicken Sie auf OK und starten Sie %1 neu, um das aktualisierte %1 zu verwenden.</translation>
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
        <translation>Ordner vorhanden</translation>
    </message>
</context>
<context>
    <name>InstalledDocuments</name>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="40"/>
        <source>The user guide is not installed.</source>
        <translation>Das Benutzerhandbuch ist nicht installiert.</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="44"/>
        <source>The help cannot be shown: no web browser was found.</source>
        <translation>Die Hilfe kann nicht angezeigt werden: Es wurde kein Webbrowser gefunden.</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="48"/>
        <source>The user license is not installed.</source>
        <translation>Die Benutzerlizenz ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../../../ui/picture_words.h" line="10"/>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="11"/>
        <source>Click the File to Preview</source>
        <translation>Zur Vorschau Datei anklicken</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="12"/>
        <source>No Preview Available</source>
        <translation>Keine Vorschau verfügbar</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="13"/>
        <source>Preview Not Supported</source>
        <translation>Vorschau nicht unterstützt</translation>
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
        <translation>Kein Update verfügbar.</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="162"/>
        <source>the update link is empty</source>
        <translation>der Update-Link ist leer</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="169"/>
        <source>the update link is not a valid address</source>
        <translation>der Update-Link ist keine gültige Adresse</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="173"/>
        <source>only secure (https) update links are accepted</source>
        <translation>nur sichere (https) Update-Links werden akzeptiert</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="202"/>
        <source>Unable to save the file %1 : %2</source>
        <translation>Die Datei kann nicht gespeichert werden: %1 : %2</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="220"/>
        <source>Time Elapsed: %1 sec (%2 MB copied)</source>
        <translation>Verstrichene Zeit: %1 Sek. (%2 MB kopiert)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../../photo/app/startup.cpp" line="92"/>
        <source>Brimlow already running.</source>
        <translation>Brimlow wird bereits ausgeführt.</translation>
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
        <translation>Update fehlgeschlagen 

 Das heruntergeladene Installationsprogramm konnte nicht überprüft werden und wurde gelöscht. Es wurde nichts installiert.</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="248"/>
        <source>Update failed 

 Update failed due to partial download.</source>
        <translation>Update fehlgeschlagen 

 Das Update ist fehlgeschlagen, weil der Download unvollständig war.</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="263"/>
        <source>Update failed 

 The installer could not be started. It was kept at %1</source>
        <translation>Update fehlgeschlagen 

 Das Installationsprogramm konnte nicht gestartet werden. Sie finden es hier: %1</translation>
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
        <translation>Ein neues kleines Update %1 ist verfügbar. Klicken Sie auf „Aktualisieren“, um fortzufahren.</translation>
    </message>
    <message>
        <location filename="../../../photo/update/show_update.cpp" line="132"/>
        <source>A new major release %1 is available. Click Update to proceed further.</source>
        <translation>Eine neue Hauptversion %1 ist verfügbar. Klicken Sie auf „Aktualisieren“, um fortzufahren.</translation>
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
        <translation>Alle auswählen</translation>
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
        <translation>Miniaturen zeigen</translation>
    </message>
</context>
<context>
    <name>ReferenceFileDlg</name>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="236"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="238"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Beispiel-JPEG hinzufügen:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="284"/>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="286"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="288"/>
        <source>Apply to all JPEG of same format.</source>
        <translation>Auf alle JPEGs im selben Format anwenden.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="314"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="325"/>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="315"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="326"/>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="162"/>
        <source>Copy(%1)_</source>
        <translation>Kopie(%1)_</translation>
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
        <translation>Hier klicken</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="82"/>
        <source>to open containing folder.</source>
        <translation>zum Öffnen des Ordners.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="115"/>
        <source>Saving Complete</source>
        <translation>Speichern abgeschlossen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="115"/>
        <source>Nothing Saved</source>
        <translation>Nichts gespeichert</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="124"/>
        <source>%1 saved, %2 skipped.</source>
        <translation>%1 gespeichert, %2 übersprungen.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="125"/>
        <source>Image(s) saved successfully.</source>
        <translation>Bild(er) erfolgreich gespeichert.</translation>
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
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location filename="../../../photo/update/show_update.cpp" line="105"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StopDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="258"/>
        <source>Stop Repair</source>
        <translation>Reparatur stoppen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="261"/>
        <source>Do you want to stop the current process?</source>
        <translation>Laufenden Vorgang stoppen?</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="262"/>
        <source>You can&apos;t resume the process from this point. The photos repaired so far are kept.</source>
        <translation>Der Vorgang kann danach nicht fortgesetzt werden. Die bis jetzt reparierten Fotos bleiben erhalten.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="264"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="264"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../../update/update_check.cpp" line="32"/>
        <source>Updates cannot be checked: no update address is set up.</source>
        <translation>Es kann nicht nach Updates gesucht werden: Es ist keine Update-Adresse eingerichtet.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="35"/>
        <source>Updates cannot be checked: the update address is refused because it is not secure (it must start with https://).</source>
        <translation>Updates können nicht gesucht werden: Die Update-Adresse wird abgelehnt, weil sie nicht sicher ist (sie muss mit https:// beginnen).</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="40"/>
        <source>Could not check for updates: the update server was not found.</source>
        <translation>Es konnte nicht nach Updates gesucht werden: Der Update-Server wurde nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="43"/>
        <source>Could not check for updates: the update server refused the connection.</source>
        <translation>Es konnte nicht nach Updates gesucht werden: Der Update-Server hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="47"/>
        <source>Could not check for updates: the update server did not answer in time.</source>
        <translation>Es konnte nicht nach Updates gesucht werden: Der Update-Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="51"/>
        <source>Could not check for updates: the update server&apos;s answer was not understood.</source>
        <translation>Es konnte nicht nach Updates gesucht werden: Die Antwort des Update-Servers war nicht verständlich.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="54"/>
        <source>Could not check for updates.</source>
        <translation>Es konnte nicht nach Updates gesucht werden.</translation>
    </message>
</context>
<context>
    <name>UpdateTransfer</name>
    <message>
        <location filename="../../../update/transfer.cpp" line="33"/>
        <source>the transfer timed out</source>
        <translation>Zeitüberschreitung bei der Übertragung</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="35"/>
        <source>the server answered %1</source>
        <translation>der Server antwortete mit %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="101"/>
        <location filename="../../../update/transfer.cpp" line="183"/>
        <source>refused URL %1</source>
        <translation>abgelehnte URL %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="117"/>
        <source>the version file is too large</source>
        <translation>die Versionsdatei ist zu groß</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="126"/>
        <source>the version file is empty</source>
        <translation>die Versionsdatei ist leer</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="132"/>
        <location filename="../../../update/transfer.cpp" line="188"/>
        <location filename="../../../update/transfer.cpp" line="209"/>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="205"/>
        <source>the installer is larger than 2 GiB</source>
        <translation>das Installationsprogramm ist größer als 2 GiB</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="233"/>
        <source>partial download: %1 of %2 bytes</source>
        <translation>unvollständiger Download: %1 von %2 Bytes</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="239"/>
        <source>partial download: %1 bytes, at least %2 expected</source>
        <translation>unvollständiger Download: %1 Bytes, mindestens %2 erwartet</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="258"/>
        <source>no checksum for the installer: %1</source>
        <translation>keine Prüfsumme für das Installationsprogramm: %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="266"/>
        <source>the installer&apos;s checksum does not match</source>
        <translation>die Prüfsumme des Installationsprogramms stimmt nicht überein</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="270"/>
        <source>cannot move the installer into place</source>
        <translation>das Installationsprogramm kann nicht an seinen Zielort verschoben werden</translation>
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
        <translation>Reparatur abgeschlossen</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/message_dialog.cpp" line="83"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
