<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Versione</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="155"/>
        <source>Edition</source>
        <translation>Edizione</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="158"/>
        <source>System Information</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="161"/>
        <source>Licensed to</source>
        <translation>Licenziatario</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="162"/>
        <source>Product Information</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="163"/>
        <source>O. S.</source>
        <translation>S. O.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="164"/>
        <source>View User License</source>
        <translation>Vedi licenza d&apos;uso</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="165"/>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Copyright (c) Corvessa. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="321"/>
        <location filename="../../../photo/ui/about_dlg.cpp" line="398"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>AdvancedRepair</name>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="193"/>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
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
        <translation>Avanti</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="401"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="437"/>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="439"/>
        <source>Add a sample JPEG:</source>
        <translation>Aggiungere un JPEG di esempio:</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="446"/>
        <source>Add a sample HEIC :</source>
        <translation>Aggiungere un HEIC di esempio:</translation>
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
        <translation>Rinomina</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="127"/>
        <source>Skip All</source>
        <translation>Ignora tutti</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="128"/>
        <source>File Name :</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="129"/>
        <source>Rename All</source>
        <translation>Rinomina tutti</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="130"/>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="131"/>
        <source>Rename to :</source>
        <translation>Rinomina in:</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="132"/>
        <source>Overwrite All</source>
        <translation>Sovrascrivi tutti</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="133"/>
        <source>Skip</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="143"/>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="231"/>
        <source>File Exists</source>
        <translation>File esistente</translation>
    </message>
</context>
<context>
    <name>BackApplicationDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="225"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="227"/>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Questa operazione cancellerà i risultati della riparazione.
Tornare alla schermata precedente?</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="228"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="228"/>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Il file di esempio non è stato usato: le sue dimensioni dell&apos;immagine non sono quelle di questa foto.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="63"/>
        <source>The sample was not used: with its tables the photo does not read as one whole picture.</source>
        <translation>Il file di esempio non è stato usato: con le sue tabelle la foto non risulta un&apos;immagine intera.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="278"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="289"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="349"/>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="282"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="301"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="317"/>
        <source>Repaired</source>
        <translation>Riparata</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="88"/>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="90"/>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="92"/>
        <source>The file does not contain a photo.</source>
        <translation>Il file non contiene una foto.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="97"/>
        <source>No photo could be recovered from the file.</source>
        <translation>Non è stato possibile recuperare alcuna foto dal file.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="101"/>
        <source>The file ends before the photo&apos;s picture data: nothing of the photo is left to repair, with or without a sample.</source>
        <translation>Il file termina prima dei dati d&apos;immagine della foto: non resta nulla della foto da riparare, con o senza un file di esempio.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="249"/>
        <source>%1 rows of the photo could not be recovered.</source>
        <translation>Non è stato possibile recuperare %1 righe della foto.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="253"/>
        <source>%1 columns of the photo could not be recovered.</source>
        <translation>Non è stato possibile recuperare %1 colonne della foto.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="257"/>
        <source>%1 of the photo&apos;s other pictures (a second view, a depth or gain map) could not be recovered.</source>
        <translation>Non è stato possibile recuperare %1 delle altre immagini della foto (una seconda vista, una mappa di profondità o di guadagno).</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="263"/>
        <source>The photo could not be checked for damage: it was kept as it was.</source>
        <translation>Non è stato possibile verificare se la foto è danneggiata: è stata conservata così com&apos;era.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="315"/>
        <source>No damage found</source>
        <translation>Nessun danno rilevato</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="282"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="300"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="316"/>
        <source>Partly repaired</source>
        <translation>Riparato in parte</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="348"/>
        <source>Extracted</source>
        <translation>Estratta</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="227"/>
        <location filename="../../../photo/app/language_help.cpp" line="283"/>
        <location filename="../../../photo/app/run_control.cpp" line="109"/>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="228"/>
        <location filename="../../../photo/app/language_help.cpp" line="284"/>
        <location filename="../../../photo/app/run_control.cpp" line="573"/>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="229"/>
        <location filename="../../../photo/app/language_help.cpp" line="292"/>
        <location filename="../../../photo/app/run_control.cpp" line="574"/>
        <location filename="../../../photo/app/saving.cpp" line="36"/>
        <source>Save Repaired Files</source>
        <translation>Salva file riparati</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="506"/>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/language_help.cpp" line="303"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source> File Name</source>
        <translation> Nome file</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="506"/>
        <location filename="../../../photo/app/language_help.cpp" line="303"/>
        <source> Type</source>
        <translation> Tipo</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="506"/>
        <location filename="../../../photo/app/language_help.cpp" line="303"/>
        <source> Resolution</source>
        <translation> Risoluzione</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="593"/>
        <location filename="../../../photo/app/language_help.cpp" line="309"/>
        <source>Are you sure you want to exit?</source>
        <translation>Uscire dal programma?</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="82"/>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="82"/>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="83"/>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="83"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="84"/>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="84"/>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="85"/>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="85"/>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="86"/>
        <source>Portuguese (Brazil)</source>
        <translation>Portoghese (Brasile)</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="86"/>
        <source>Korean</source>
        <translation>Coreano</translation>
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
        <translation>Lingue</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="267"/>
        <location filename="../../../photo/app/language_help.cpp" line="268"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="269"/>
        <location filename="../../../photo/app/language_help.cpp" line="270"/>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="271"/>
        <location filename="../../../photo/app/language_help.cpp" line="272"/>
        <source>Update</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="273"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="281"/>
        <location filename="../../../photo/app/run_control.cpp" line="107"/>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="282"/>
        <location filename="../../../photo/app/run_control.cpp" line="108"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="285"/>
        <location filename="../../../photo/app/language_help.cpp" line="327"/>
        <source>More Tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="287"/>
        <location filename="../../../photo/app/language_help.cpp" line="347"/>
        <source>Monitor Drive</source>
        <translation>Monitora unità</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="287"/>
        <location filename="../../../photo/app/language_help.cpp" line="344"/>
        <source>Recover Data</source>
        <translation>Recupera dati</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="287"/>
        <location filename="../../../photo/app/language_help.cpp" line="346"/>
        <source>Repair Video</source>
        <translation>Ripara video</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="288"/>
        <location filename="../../../photo/app/language_help.cpp" line="345"/>
        <source>Recover Photo</source>
        <translation>Recupera foto</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="293"/>
        <location filename="../../../photo/app/language_help.cpp" line="294"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source> Path</source>
        <translation> Percorso</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source> Size (KB)</source>
        <translation> Dim. (KB)</translation>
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
        <translation>Stato</translation>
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
        <translation> Data modifica</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="302"/>
        <location filename="../../../photo/app/run_control.cpp" line="152"/>
        <source> Created Date</source>
        <translation> Data creazione</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="304"/>
        <location filename="../../../photo/app/results_page.cpp" line="386"/>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>Fare clic su &apos;Salva file riparati&apos; per salvare tutte le foto riparate. Fare clic su un file per visualizzarne l&apos;anteprima. </translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="322"/>
        <source>Repair process completed.</source>
        <translation>Riparazione completata.</translation>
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
        <translation>Impossibile avviare il programma.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="263"/>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>Riparazione completata.

Le miniature, se disponibili, sono elencate come &apos;nomefile_Tx&apos;.
Le miniature sono versioni ridotte dei JPEG di grandi dimensioni.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="256"/>
        <location filename="../../../photo/app/results_page.cpp" line="352"/>
        <location filename="../../../photo/app/run_control.cpp" line="547"/>
        <source>Advance Repair</source>
        <translation>Riparazione avanzata</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="251"/>
        <source>Repair Stopped</source>
        <translation>Riparazione interrotta</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="252"/>
        <source>Repair process stopped.

Files that were not processed are marked &apos;Aborted&apos;.</source>
        <translation>Riparazione interrotta.

I file non elaborati sono contrassegnati come &apos;Annullato&apos;.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="257"/>
        <source>No repaired photo could be made with this sample file.

Try another photo taken with the same camera.</source>
        <translation>Non è stato possibile riparare la foto con questo file di esempio.

Provare con un&apos;altra foto scattata con la stessa fotocamera.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="267"/>
        <location filename="../../../photo/app/results_page.cpp" line="271"/>
        <location filename="../../../photo/app/results_page.cpp" line="275"/>
        <source>Repair Incomplete</source>
        <translation>Riparazione incompleta</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="268"/>
        <source>Some photos could be repaired only in part: damage took part of the picture.</source>
        <translation>Alcune foto sono state riparate solo in parte: il danno ha compromesso parte dell&apos;immagine.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="272"/>
        <source>Some photos could not be repaired.</source>
        <translation>Non è stato possibile riparare alcune foto.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="276"/>
        <source>No photo could be repaired yet. Click &apos;Advance Repair&apos; on a photo&apos;s row to repair it with a sample photo from the same camera.</source>
        <translation>Non è stato ancora possibile riparare alcuna foto. Fare clic su &apos;Riparazione avanzata&apos; nella riga di una foto per ripararla con una foto di esempio della stessa fotocamera.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="280"/>
        <source>Repair Failed</source>
        <translation>Riparazione non riuscita</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="281"/>
        <source>No photo could be repaired.</source>
        <translation>Non è stato possibile riparare alcuna foto.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="290"/>
        <source>Repaired: %1 of %2</source>
        <translation>Riparate: %1 di %2</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="292"/>
        <source>Partly repaired: %1</source>
        <translation>Riparate in parte: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="294"/>
        <source>No damage found: %1</source>
        <translation>Nessun danno rilevato: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="296"/>
        <source>Need Advance Repair: %1</source>
        <translation>Serve la riparazione avanzata: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="298"/>
        <source>Failed: %1</source>
        <translation>Non riuscite: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="316"/>
        <source>Repair process stopped.</source>
        <translation>Riparazione interrotta.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="318"/>
        <source>The sample file did not help.</source>
        <translation>Il file di esempio non è stato utile.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="365"/>
        <source>Failed</source>
        <translation>Non riuscita</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="365"/>
        <source>Not written</source>
        <translation>Non scritto</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="367"/>
        <source>Aborted</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="79"/>
        <source>Already added files</source>
        <translation>File già aggiunti</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="81"/>
        <source>File name already added to list.</source>
        <translation>Nome file già presente nell&apos;elenco.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="104"/>
        <source>Select Images</source>
        <translation>Seleziona immagini</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="105"/>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="392"/>
        <location filename="../../../photo/app/run_control.cpp" line="640"/>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>L&apos;operazione può richiedere del tempo, a seconda del numero di foto e delle loro dimensioni. Attendere il completamento del processo.</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="396"/>
        <location filename="../../../photo/app/run_control.cpp" line="644"/>
        <source>Repairing selected photos</source>
        <translation>Riparazione delle foto selezionate</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="522"/>
        <source>%1 Invalid File</source>
        <translation>%1 file non valido</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="522"/>
        <source>%1 Invalid Files</source>
        <translation>%1 file non validi</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="524"/>
        <source>%1 Thumbnail Absent</source>
        <translation>%1 miniatura assente</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="524"/>
        <source>%1 Thumbnails Absent</source>
        <translation>%1 miniature assenti</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="531"/>
        <source>Repairing file %1 of %2</source>
        <translation>Riparazione del file %1 di %2</translation>
    </message>
    <message>
        <location filename="../../../photo/app/saving.cpp" line="26"/>
        <source>... and %1 more</source>
        <translation>... e altri %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/saving.cpp" line="38"/>
        <source>These files could not be saved:</source>
        <translation>Impossibile salvare questi file:</translation>
    </message>
    <message>
        <location filename="../../../photo/app/saving.cpp" line="50"/>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="58"/>
        <source>standard selfie</source>
        <translation>selfie standard</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="59"/>
        <source>full-screen selfie</source>
        <translation>selfie a schermo intero</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="61"/>
        <source>square selfie or full-screen photo</source>
        <translation>selfie quadrato o foto a schermo intero</translation>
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
        <translation>foto a schermo intero</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="68"/>
        <source>square photo or 3:4 selfie</source>
        <translation>foto quadrata o selfie 3:4</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="69"/>
        <source>1:1 photo</source>
        <translation>foto 1:1</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="70"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="71"/>
        <source>9:16 photo</source>
        <translation>foto 9:16</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="72"/>
        <source>4:5 selfie</source>
        <translation>selfie 4:5</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="73"/>
        <source>standard photo</source>
        <translation>foto standard</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="74"/>
        <source>3:4 photo</source>
        <translation>foto 3:4</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="75"/>
        <source>high-resolution photo</source>
        <translation>foto ad alta risoluzione</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="86"/>
        <source>Advance Repair

Use this option to repair severely damaged JPEG.
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device. The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>Riparazione avanzata

Usare questa opzione per riparare JPEG gravemente danneggiati.
Fare clic su Avanti per aggiungere un &apos;JPEG di esempio&apos; dello stesso formato,
scattato con lo stesso dispositivo. Il file di esempio e i JPEG danneggiati non vengono modificati durante la riparazione.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="94"/>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image.
Click Next to add a sample HEIC image of the same format. The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation>Riparazione avanzata

Usare questa opzione per riparare immagini HEIC gravemente danneggiate.
Fare clic su Avanti per aggiungere un&apos;immagine HEIC di esempio dello stesso formato. Il file di esempio e l&apos;immagine HEIC danneggiata non vengono modificati durante la riparazione.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="99"/>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image.
Click Next to add a sample HEIC image (&apos;%1&apos;) of the same format. The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation>Riparazione avanzata

Usare questa opzione per riparare immagini HEIC gravemente danneggiate.
Fare clic su Avanti per aggiungere un&apos;immagine HEIC di esempio (&apos;%1&apos;) dello stesso formato. Il file di esempio e l&apos;immagine HEIC danneggiata non vengono modificati durante la riparazione.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="103"/>
        <source>The folder %1 is gone or cannot be made. Choose another folder.</source>
        <translation>La cartella %1 non esiste più o non può essere creata. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="117"/>
        <source>The folder %1 is read-only. Choose another folder.</source>
        <translation>La cartella %1 è di sola lettura. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="121"/>
        <source>The disk of the folder %1 is full. Free some space or choose another folder.</source>
        <translation>Il disco della cartella %1 è pieno. Libera spazio o scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="126"/>
        <source>Nothing can be written to the folder %1. Choose another folder.</source>
        <translation>Impossibile scrivere nella cartella %1. Scegli un&apos;altra cartella.</translation>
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
        <translation>Ricerca aggiornamenti...</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="191"/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="193"/>
        <source>Are you sure you want to exit?</source>
        <translation>Uscire dal programma?</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="194"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="194"/>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Cartella: </translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="97"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="98"/>
        <source>Rename to : </source>
        <translation>Rinomina: </translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="99"/>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="100"/>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="92"/>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="98"/>
        <source>Downloading under progress...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="100"/>
        <source>Downloading Files</source>
        <translation>Download dei file</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="108"/>
        <source>Update successfully installed</source>
        <translation>Aggiornamento installato</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="109"/>
        <source>Update of Brimlow  downloaded and installed successfully.</source>
        <translation>L&apos;aggiornamento di Brimlow è stato scaricato e installato correttamente.</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="111"/>
        <source>Click on OK and restart %1 to run updated %1.</source>
        <translation>Fare clic su OK e riavviare %1 per avviare la versione aggiornata di %1.</translation>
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
        <translation>Cartella esistente</translation>
    </message>
</context>
<context>
    <name>InstalledDocuments</name>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="40"/>
        <source>The user guide is not installed.</source>
        <translation>La guida utente non è installata.</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="44"/>
        <source>The help cannot be shown: no web browser was found.</source>
        <translation>Impossibile mostrare la guida: non è stato trovato alcun browser web.</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="48"/>
        <source>The user license is not installed.</source>
        <translation>La licenza d&apos;uso non è installata.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../../../ui/picture_words.h" line="10"/>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="11"/>
        <source>Click the File to Preview</source>
        <translation>Fare clic sul file per l&apos;anteprima</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="12"/>
        <source>No Preview Available</source>
        <translation>Anteprima non disponibile</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="13"/>
        <source>Preview Not Supported</source>
        <translation>Anteprima non supportata</translation>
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
        <translation>Nessun aggiornamento disponibile.</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="162"/>
        <source>the update link is empty</source>
        <translation>il link di aggiornamento è vuoto</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="169"/>
        <source>the update link is not a valid address</source>
        <translation>il link di aggiornamento non è un indirizzo valido</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="173"/>
        <source>only secure (https) update links are accepted</source>
        <translation>sono accettati solo link di aggiornamento sicuri (https)</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="202"/>
        <source>Unable to save the file %1 : %2</source>
        <translation>Impossibile salvare il file %1 : %2</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="220"/>
        <source>Time Elapsed: %1 sec (%2 MB copied)</source>
        <translation>Tempo trascorso: %1 sec (%2 MB copiati)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../../photo/app/startup.cpp" line="92"/>
        <source>Brimlow already running.</source>
        <translation>Brimlow è già in esecuzione.</translation>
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
        <translation>Aggiornamento non riuscito 

 Impossibile verificare il programma di installazione scaricato, che è stato eliminato. Non è stato installato nulla.</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="248"/>
        <source>Update failed 

 Update failed due to partial download.</source>
        <translation>Aggiornamento non riuscito 

 Aggiornamento non riuscito a causa di un download incompleto.</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="263"/>
        <source>Update failed 

 The installer could not be started. It was kept at %1</source>
        <translation>Aggiornamento non riuscito 

 Impossibile avviare il programma di installazione. È stato conservato in %1</translation>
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
        <translation>Un nuovo aggiornamento minore %1 è disponibile. Fare clic su Aggiorna per continuare.</translation>
    </message>
    <message>
        <location filename="../../../photo/update/show_update.cpp" line="132"/>
        <source>A new major release %1 is available. Click Update to proceed further.</source>
        <translation>Una nuova versione principale %1 è disponibile. Fare clic su Aggiorna per continuare.</translation>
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
        <translation>Seleziona tutto</translation>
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
        <translation>Mostra miniatura</translation>
    </message>
</context>
<context>
    <name>ReferenceFileDlg</name>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="236"/>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="238"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aggiungere un JPEG di esempio:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="284"/>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="286"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="288"/>
        <source>Apply to all JPEG of same format.</source>
        <translation>Applica a tutti i JPEG dello stesso formato.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="314"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="325"/>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="315"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="326"/>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="162"/>
        <source>Copy(%1)_</source>
        <translation>Copia(%1)_</translation>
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
        <translation>Clicca qui</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="82"/>
        <source>to open containing folder.</source>
        <translation>per aprire la cartella.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="115"/>
        <source>Saving Complete</source>
        <translation>Salvataggio completato</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="115"/>
        <source>Nothing Saved</source>
        <translation>Nessun file salvato</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="124"/>
        <source>%1 saved, %2 skipped.</source>
        <translation>%1 salvati, %2 saltati.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="125"/>
        <source>Image(s) saved successfully.</source>
        <translation>Immagini salvate correttamente.</translation>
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
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location filename="../../../photo/update/show_update.cpp" line="105"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>StopDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="258"/>
        <source>Stop Repair</source>
        <translation>Interrompi riparazione</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="261"/>
        <source>Do you want to stop the current process?</source>
        <translation>Interrompere il processo in corso?</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="262"/>
        <source>You can&apos;t resume the process from this point. The photos repaired so far are kept.</source>
        <translation>Non si potrà riprendere il processo. Le foto già riparate vengono mantenute.</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="264"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="264"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../../update/update_check.cpp" line="32"/>
        <source>Updates cannot be checked: no update address is set up.</source>
        <translation>Impossibile cercare aggiornamenti: nessun indirizzo di aggiornamento configurato.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="35"/>
        <source>Updates cannot be checked: the update address is refused because it is not secure (it must start with https://).</source>
        <translation>Impossibile cercare aggiornamenti: l&apos;indirizzo di aggiornamento è rifiutato perché non è sicuro (deve iniziare con https://).</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="40"/>
        <source>Could not check for updates: the update server was not found.</source>
        <translation>Impossibile cercare aggiornamenti: il server degli aggiornamenti non è stato trovato.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="43"/>
        <source>Could not check for updates: the update server refused the connection.</source>
        <translation>Impossibile cercare aggiornamenti: il server degli aggiornamenti ha rifiutato la connessione.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="47"/>
        <source>Could not check for updates: the update server did not answer in time.</source>
        <translation>Impossibile cercare aggiornamenti: il server degli aggiornamenti non ha risposto in tempo.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="51"/>
        <source>Could not check for updates: the update server&apos;s answer was not understood.</source>
        <translation>Impossibile cercare aggiornamenti: la risposta del server degli aggiornamenti non è comprensibile.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="54"/>
        <source>Could not check for updates.</source>
        <translation>Impossibile cercare aggiornamenti.</translation>
    </message>
</context>
<context>
    <name>UpdateTransfer</name>
    <message>
        <location filename="../../../update/transfer.cpp" line="33"/>
        <source>the transfer timed out</source>
        <translation>tempo scaduto per il trasferimento</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="35"/>
        <source>the server answered %1</source>
        <translation>il server ha risposto %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="101"/>
        <location filename="../../../update/transfer.cpp" line="183"/>
        <source>refused URL %1</source>
        <translation>URL rifiutato: %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="117"/>
        <source>the version file is too large</source>
        <translation>il file della versione è troppo grande</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="126"/>
        <source>the version file is empty</source>
        <translation>il file della versione è vuoto</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="132"/>
        <location filename="../../../update/transfer.cpp" line="188"/>
        <location filename="../../../update/transfer.cpp" line="209"/>
        <source>cannot write %1</source>
        <translation>impossibile scrivere %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="205"/>
        <source>the installer is larger than 2 GiB</source>
        <translation>il programma di installazione supera 2 GiB</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="233"/>
        <source>partial download: %1 of %2 bytes</source>
        <translation>download incompleto: %1 di %2 byte</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="239"/>
        <source>partial download: %1 bytes, at least %2 expected</source>
        <translation>download incompleto: %1 byte, previsti almeno %2</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="258"/>
        <source>no checksum for the installer: %1</source>
        <translation>nessun checksum per il programma di installazione: %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="266"/>
        <source>the installer&apos;s checksum does not match</source>
        <translation>il checksum del programma di installazione non corrisponde</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="270"/>
        <source>cannot move the installer into place</source>
        <translation>impossibile spostare il programma di installazione nella posizione prevista</translation>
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
        <translation>Riparazione completata</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/message_dialog.cpp" line="83"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
