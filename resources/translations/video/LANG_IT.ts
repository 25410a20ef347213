<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="171"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="173"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="175"/>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="174"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="218"/>
        <source>Copyright © Corvessa. All rights reserved.</source>
        <translation>Copyright © Corvessa. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="176"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="336"/>
        <source>System Information</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="178"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="333"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="179"/>
        <source>Licensed to</source>
        <translation>Licenziatario</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="180"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="334"/>
        <source>Product Information</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="183"/>
        <source>O. S.</source>
        <translation>S. O.</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="184"/>
        <source>View User License</source>
        <translation>Vedi licenza d&apos;uso</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="185"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="222"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="416"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="250"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="417"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="421"/>
        <source>Copyright © Corvessa. All rights reserved.</source>
        <translation>Copyright © Corvessa. Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>AdvancedRepair</name>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="144"/>
        <source>Advance Repair</source>
        <translation>Riparazione avanzata</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="145"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;; font-weight:600;&quot;&gt;Advance Repair&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Use this option to repair severely damaged videos. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Click &amp;quot;Next&amp;quot; to add a &apos;sample video&apos; of the same format, shot using the same device.&lt;/span&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;The sample and the damaged video remain unchanged during repair process.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;; font-weight:600;&quot;&gt;Riparazione avanzata&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Usare questa opzione per riparare video gravemente danneggiati. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Fare clic su &amp;quot;Avanti&amp;quot; per aggiungere un &apos;video di esempio&apos; dello stesso formato, girato con lo stesso dispositivo.&lt;/span&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Il video di esempio e il video danneggiato non vengono modificati durante la riparazione.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AdvancedRepairDlg</name>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="317"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="318"/>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="319"/>
        <source>Learn More</source>
        <translation>Scopri di più</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="320"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="401"/>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="65"/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="73"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="73"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="74"/>
        <source>Are you sure you want to exit?</source>
        <translation>Uscire dal programma?</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="119"/>
        <source>Exit </source>
        <translation>Esci </translation>
    </message>
</context>
<context>
    <name>CloseDlg</name>
    <message>
        <location filename="../../../video/ui/close_dlg.ui" line="7"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_dlg.ui" line="8"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="72"/>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="73"/>
        <source>Downloading Files</source>
        <translation>Download dei file</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="74"/>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Update successfully installed&lt;/span&gt;&lt;br/&gt;Update of Quorrin downloaded and installed successfully.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Click on OK and restart Quorrin to run updated Quorrin.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Aggiornamento installato&lt;/span&gt;&lt;br/&gt;L&apos;aggiornamento di Quorrin è stato scaricato e installato correttamente.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Fare clic su OK e riavviare Quorrin per avviare la versione aggiornata di Quorrin.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="79"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="80"/>
        <source>Downloading under progress...</source>
        <translation>Download in corso...</translation>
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
    <name>MessageDlg</name>
    <message>
        <location filename="../../../video/ui/message_dlg.cpp" line="38"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../video/ui/message_dlg.cpp" line="55"/>
        <source>The page could not be opened: no web browser was found.</source>
        <translation>Impossibile aprire la pagina: nessun browser web trovato.</translation>
    </message>
    <message>
        <location filename="../../../video/ui/message_dlg.ui" line="7"/>
        <location filename="../../../video/ui/message_dlg.cpp" line="37"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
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
        <location filename="../../../video/about_update/check_update.cpp" line="19"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/check_update.cpp" line="20"/>
        <source>Checking For Update ...</source>
        <translation>Ricerca aggiornamenti...</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="103"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="127"/>
        <source>no private download folder</source>
        <translation>nessuna cartella di download privata</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="139"/>
        <source>no usable update link</source>
        <translation>nessun link di aggiornamento utilizzabile</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="143"/>
        <source>only secure links are used</source>
        <translation>vengono usati solo link sicuri</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="161"/>
        <source>Time Elapsed: %1 sec (%2 MB copied)</source>
        <translation>Tempo trascorso: %1 sec (%2 MB copiati)</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="170"/>
        <source>Unable to save the file %1</source>
        <translation>Impossibile salvare il file %1</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="185"/>
        <source>the installer could not be started</source>
        <translation>impossibile avviare il programma di installazione</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="203"/>
        <location filename="../../../video/about_update/download_app.cpp" line="221"/>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../../video/about_update/check_update.cpp" line="49"/>
        <source>No update available.</source>
        <translation>Nessun aggiornamento disponibile.</translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="77"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="93"/>
        <source>A new minor update %1 is available. Click Update to proceed further.</source>
        <translation>Un nuovo aggiornamento minore %1 è disponibile. Fare clic su Aggiorna per continuare.</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="96"/>
        <source>A new major release %1 is available. Click Update to proceed further.</source>
        <translation>Una nuova versione principale %1 è disponibile. Fare clic su Aggiorna per continuare.</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="114"/>
        <location filename="../../../video/about_update/show_update.cpp" line="151"/>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
</context>
<context>
    <name>QuestionDlg</name>
    <message>
        <location filename="../../../video/ui/question_dlg.cpp" line="27"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location filename="../../../video/ui/question_dlg.cpp" line="27"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../../../video/ui/question_dlg.cpp" line="27"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
</context>
<context>
    <name>RefDialog</name>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.ui" line="7"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
</context>
<context>
    <name>ReferenceFileDlg</name>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="194"/>
        <source>Advance Repair</source>
        <translation>Riparazione avanzata</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="196"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample video:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aggiungere un video di esempio:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="197"/>
        <source>Apply to all files of same format.</source>
        <translation>Applica a tutti i file dello stesso formato.</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="223"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="256"/>
        <source>Video (%1)</source>
        <translation>Video (%1)</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="259"/>
        <source>Choose a Sample Video</source>
        <translation>Scegli un video di esempio</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="224"/>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="225"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="229"/>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
</context>
<context>
    <name>RepairSuccessDlg</name>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.cpp" line="28"/>
        <source>Video file repaired successfully!</source>
        <translation>File video riparato correttamente!</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.cpp" line="29"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.cpp" line="30"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SaveDlg</name>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="82"/>
        <source>Save Repaired Files</source>
        <translation>Salva file riparati</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="83"/>
        <source>Save repaired file at source location.</source>
        <translation>Salva il file riparato nella posizione originale.</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="84"/>
        <source>Save file at custom location.</source>
        <translation>Salva il file in un&apos;altra posizione.</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="109"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="110"/>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="111"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="112"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="159"/>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
</context>
<context>
    <name>ShowUpdateAvail</name>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="63"/>
        <location filename="../../../video/about_update/show_update.cpp" line="66"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="64"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="65"/>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>StopDialog</name>
    <message>
        <location filename="../../../video/ui/stop_dialog.ui" line="7"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
</context>
<context>
    <name>StopDlg</name>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="32"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="34"/>
        <source>You can&apos;t resume the process from this point. The videos repaired so far are kept.</source>
        <translation>Non si potrà riprendere il processo. I video già riparati vengono conservati.</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="35"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="36"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="51"/>
        <source>Do you want to stop the current process?</source>
        <translation>Interrompere il processo in corso?</translation>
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
    <name>VideoRepairWin</name>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="8"/>
        <location filename="../../../video/app/video_repair_win.ui" line="66"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="54"/>
        <location filename="../../../video/app/video_repair_win.ui" line="319"/>
        <source>Click here</source>
        <translation>Clicca qui</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="111"/>
        <location filename="../../../video/app/video_repair_win.ui" line="362"/>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="222"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;List of video files&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Elenco dei file video&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="250"/>
        <source>Overall Progress</source>
        <translation>Avanzamento totale</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="256"/>
        <source>What is a reference file?</source>
        <translation>Che cos&apos;è un file di esempio?</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="277"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quorrin &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quorrin &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1335"/>
        <location filename="../../../video/app/saving.cpp" line="150"/>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1336"/>
        <location filename="../../../video/app/saving.cpp" line="147"/>
        <source>Awaiting Action</source>
        <translation>Azione richiesta</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="95"/>
        <location filename="../../../video/app/languages.cpp" line="274"/>
        <location filename="../../../video/app/run_control.cpp" line="1148"/>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="95"/>
        <location filename="../../../video/app/languages.cpp" line="284"/>
        <location filename="../../../video/app/run_control.cpp" line="1166"/>
        <location filename="../../../video/app/run_control.cpp" line="1410"/>
        <source>Advance Repair</source>
        <translation>Riparazione avanzata</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="127"/>
        <location filename="../../../video/app/languages.cpp" line="351"/>
        <source>Advance Repair Running</source>
        <translation>Riparazione avanzata in corso</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="128"/>
        <location filename="../../../video/app/languages.cpp" line="352"/>
        <source>Please wait while the &apos;Advance Repair&apos; process is running.</source>
        <translation>Attendere il completamento della &apos;Riparazione avanzata&apos;.</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="155"/>
        <source>No video player was found to preview the video.</source>
        <translation>Nessun lettore video trovato per l&apos;anteprima del video.</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="171"/>
        <source>The video player could not be started.</source>
        <translation>Impossibile avviare il lettore video.</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="60"/>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="60"/>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="61"/>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="61"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="62"/>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="62"/>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="63"/>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="63"/>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="64"/>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="64"/>
        <source>Portuguese (Brazil)</source>
        <translation>Portoghese (Brasile)</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="65"/>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="78"/>
        <location filename="../../../video/app/languages.cpp" line="107"/>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="220"/>
        <location filename="../../../video/app/languages.cpp" line="238"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source> File Name</source>
        <translation> Nome file</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="221"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source>  Path</source>
        <translation>  Percorso</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="222"/>
        <location filename="../../../video/app/languages.cpp" line="240"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source> Size (MB)</source>
        <translation> Dim. (MB)</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="223"/>
        <location filename="../../../video/app/languages.cpp" line="241"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source>FileID</source>
        <translation>FileID</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="224"/>
        <location filename="../../../video/app/languages.cpp" line="242"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source>ParentID</source>
        <translation>ParentID</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="225"/>
        <location filename="../../../video/app/languages.cpp" line="244"/>
        <location filename="../../../video/app/run_control.cpp" line="480"/>
        <location filename="../../../video/app/run_control.cpp" line="702"/>
        <source>TemporaryPath</source>
        <translation>TemporaryPath</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="226"/>
        <location filename="../../../video/app/languages.cpp" line="245"/>
        <location filename="../../../video/app/run_control.cpp" line="480"/>
        <location filename="../../../video/app/run_control.cpp" line="702"/>
        <source> Modified Date</source>
        <translation> Data modifica</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="227"/>
        <location filename="../../../video/app/languages.cpp" line="246"/>
        <location filename="../../../video/app/run_control.cpp" line="480"/>
        <location filename="../../../video/app/run_control.cpp" line="702"/>
        <source> Created Date</source>
        <translation> Data creazione</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="228"/>
        <location filename="../../../video/app/run_control.cpp" line="702"/>
        <source> Status</source>
        <translation> Stato</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="229"/>
        <location filename="../../../video/app/run_control.cpp" line="703"/>
        <source> Action</source>
        <translation> Azione</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="230"/>
        <location filename="../../../video/app/run_control.cpp" line="703"/>
        <source> Action2</source>
        <translation> Action2</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="231"/>
        <location filename="../../../video/app/run_control.cpp" line="703"/>
        <source>Repairing status</source>
        <translation>Stato riparazione</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="232"/>
        <location filename="../../../video/app/run_control.cpp" line="703"/>
        <source>Source Path</source>
        <translation>Percorso di origine</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="239"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <source> Path</source>
        <translation> Percorso</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="243"/>
        <location filename="../../../video/app/run_control.cpp" line="480"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="310"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="132"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="311"/>
        <location filename="../../../video/app/languages.cpp" line="312"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="133"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="134"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="313"/>
        <location filename="../../../video/app/languages.cpp" line="314"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="135"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="136"/>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="315"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="170"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="316"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="169"/>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="317"/>
        <location filename="../../../video/app/languages.cpp" line="318"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="137"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="138"/>
        <source>Update</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="319"/>
        <location filename="../../../video/app/languages.cpp" line="320"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="331"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="88"/>
        <source>Add Videos</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="332"/>
        <location filename="../../../video/app/tools_help.cpp" line="133"/>
        <source>More Tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="334"/>
        <location filename="../../../video/app/tools_help.cpp" line="150"/>
        <source>Recover Data</source>
        <translation>Recupera dati</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="335"/>
        <location filename="../../../video/app/tools_help.cpp" line="149"/>
        <source>Monitor Drive</source>
        <translation>Monitora unità</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="336"/>
        <location filename="../../../video/app/tools_help.cpp" line="151"/>
        <source>Repair Photo</source>
        <translation>Ripara foto</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="337"/>
        <location filename="../../../video/app/tools_help.cpp" line="152"/>
        <source>Recover Photo</source>
        <translation>Recupera foto</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="343"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="100"/>
        <source>Save Repaired Files</source>
        <translation>Salva file riparati</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="344"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="101"/>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="345"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="89"/>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="354"/>
        <location filename="../../../video/app/run_control.cpp" line="687"/>
        <source>Repairing selected videos</source>
        <translation>Riparazione dei video selezionati</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="355"/>
        <location filename="../../../video/app/run_control.cpp" line="688"/>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>L&apos;operazione può richiedere del tempo, a seconda del numero di video e delle loro dimensioni. Attendere il completamento del processo.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1443"/>
        <source>Repair Process Completed</source>
        <translation>Riparazione completata</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1433"/>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired videos. Click the &apos;Preview&apos; under Action column to preview repaired videos. </source>
        <translation>Fare clic su &apos;Salva file riparati&apos; per salvare tutti i video riparati. Fare clic su &apos;Anteprima&apos; nella colonna Azione per visualizzare l&apos;anteprima dei video riparati. </translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="361"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="90"/>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>Aggiungi i video danneggiati da riparare</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="363"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="94"/>
        <source>Repair Your Videos</source>
        <translation>Riparazione dei video</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="365"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="96"/>
        <source>Click &apos;Repair&apos; button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>Fare clic su &apos;Ripara&apos; per riparare i video danneggiati. L&apos;operazione può richiedere del tempo, a seconda del numero e delle dimensioni dei video</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="106"/>
        <source>Not a Video</source>
        <translation>Non è un video</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="107"/>
        <source>Empty File</source>
        <translation>File vuoto</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="108"/>
        <source>Unreadable</source>
        <translation>Illeggibile</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="116"/>
        <source>This file is not a video, so it cannot be repaired.</source>
        <translation>Il file non è un video, quindi non può essere riparato.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="117"/>
        <source>This file is empty, so it cannot be repaired.</source>
        <translation>Il file è vuoto, quindi non può essere riparato.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="118"/>
        <source>This file cannot be read, so it cannot be repaired.</source>
        <translation>Il file non è leggibile, quindi non può essere riparato.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="132"/>
        <source>The repaired video could not be written: the folder %1 is read-only. Choose another folder for the repaired videos.</source>
        <translation>Impossibile scrivere il video riparato: la cartella %1 è di sola lettura. Scegli un&apos;altra cartella per i video riparati.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="136"/>
        <source>The repaired video could not be written: the disk that holds %1 is full. Free some space or choose another folder.</source>
        <translation>Impossibile scrivere il video riparato: il disco che contiene %1 è pieno. Libera spazio o scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="140"/>
        <source>The repaired video could not be written: the folder %1 no longer exists. Choose another folder.</source>
        <translation>Impossibile scrivere il video riparato: la cartella %1 non esiste più. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="144"/>
        <source>The repaired video could not be written: %1 is not a folder. Move that file away or choose another folder.</source>
        <translation>Impossibile scrivere il video riparato: %1 non è una cartella. Sposta quel file o scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="190"/>
        <source>The repaired video was no better than the damaged file, so it was not kept.</source>
        <translation>Il video riparato non era migliore del file danneggiato, quindi non è stato conservato.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="193"/>
        <source>The repaired video held no pictures, so it was not kept.</source>
        <translation>Il video riparato non conteneva immagini, quindi non è stato conservato.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="186"/>
        <source>Try Advance Repair with a sample: a healthy video recorded by the same camera with the same settings.</source>
        <translation>Provi la Riparazione avanzata con un campione: un video integro registrato dalla stessa fotocamera con le stesse impostazioni.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="191"/>
        <location filename="../../../video/app/run_control.cpp" line="199"/>
        <source>The damaged file still plays as it is: open it in your video player.</source>
        <translation>Il file danneggiato si riproduce ancora così com&apos;è: lo apra nel suo lettore video.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="201"/>
        <source>This video&apos;s picture format (%1) is not one this program can repair.</source>
        <translation>Questo programma non può riparare il formato delle immagini di questo video (%1).</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="222"/>
        <source>More pictures play than before.</source>
        <translation>Si riproducono più immagini di prima.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="224"/>
        <source>More sound plays than before.</source>
        <translation>Si riproduce più audio di prima.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="244"/>
        <source>Part of this video could not be recovered.</source>
        <translation>Non è stato possibile riparare una parte di questo video.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="247"/>
        <source>Pictures left out: at least %1</source>
        <translation>Immagini omesse: almeno %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="249"/>
        <source>Sound frames left out: at least %1</source>
        <translation>Frame audio omessi: almeno %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="251"/>
        <source>Pictures left out: %1 (%2 s)</source>
        <translation>Immagini omesse: %1 (%2 s)</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="254"/>
        <source>Pictures left out: %1</source>
        <translation>Immagini omesse: %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="256"/>
        <source>Sound frames left out: %1 (%2 s)</source>
        <translation>Frame audio omessi: %1 (%2 s)</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="259"/>
        <source>Sound frames left out: %1</source>
        <translation>Frame audio omessi: %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="261"/>
        <source>Sound lost: the repaired video has no sound.</source>
        <translation>Audio perso: il video riparato non ha audio.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="267"/>
        <source>Video (%1)</source>
        <translation>Video (%1)</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="461"/>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="515"/>
        <source>Files already added to list will be skipped.</source>
        <translation>I file già presenti nell&apos;elenco verranno ignorati.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="555"/>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>I file riparati verranno salvati nella posizione dei file originali.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="556"/>
        <source>To change location</source>
        <translation>Per cambiare posizione</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="567"/>
        <source>List of video files</source>
        <translation>Elenco dei file video</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="630"/>
        <source>Choose Location</source>
        <translation>Scegli posizione</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="854"/>
        <source>You can&apos;t resume the process from this point. The videos repaired so far are kept.</source>
        <translation>Non si potrà riprendere il processo. I video già riparati vengono conservati.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1021"/>
        <source>The timing of the pictures could not be read and was guessed: the video may play too fast or too slow.</source>
        <translation>Non è stato possibile leggere la temporizzazione delle immagini, che è stata stimata: il video potrebbe essere riprodotto troppo velocemente o troppo lentamente.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="196"/>
        <source>The repaired video did not play as a video should, so it was not kept.</source>
        <translation>Il video riparato non veniva riprodotto come dovrebbe un video, quindi non è stato conservato.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1023"/>
        <source>The repaired video could not be checked in time: it was kept as it was rebuilt.</source>
        <translation>Non è stato possibile controllare in tempo il video riparato: è stato conservato così come è stato ricostruito.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1025"/>
        <source>Cut short: the end of the recording is missing; how much cannot be told from the file.</source>
        <translation>Interrotto prima della fine: manca la parte finale della registrazione; dal file non si può capire quanta.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="212"/>
        <source>Its index was rebuilt: it can be sought.</source>
        <translation>Il suo indice è stato ricostruito: ora è possibile spostarsi in qualsiasi punto.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="214"/>
        <source>Its length now reads as it plays.</source>
        <translation>La durata indicata ora corrisponde alla riproduzione.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="216"/>
        <source>Damaged pictures were taken out.</source>
        <translation>Le immagini danneggiate sono state rimosse.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="220"/>
        <source>More pictures and sound play than before.</source>
        <translation>Si riproducono più immagini e più audio di prima.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1333"/>
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="659"/>
        <source>These files were left out: a file of the same name is repaired into the same folder.</source>
        <translation>Questi file sono stati esclusi: un file con lo stesso nome viene riparato nella stessa cartella.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="205"/>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>Questo video è gravemente danneggiato. Eseguire la riparazione avanzata prima di salvarlo.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="848"/>
        <source>This process will stop after processing the current file.</source>
        <translation>Il processo verrà interrotto dopo l&apos;elaborazione del file corrente.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="849"/>
        <source>Do you want to stop the process?</source>
        <translation>Interrompere il processo?</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="851"/>
        <source>Do you want to stop the current process?</source>
        <translation>Interrompere il processo in corso?</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="947"/>
        <source>Repairing </source>
        <translation>Riparazione di </translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1334"/>
        <source>Processing</source>
        <translation>In elaborazione</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1179"/>
        <source>Write Failed</source>
        <translation>Scrittura non riuscita</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1440"/>
        <source>Repair Failed</source>
        <translation>Riparazione non riuscita</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1441"/>
        <source>No video was repaired, so there is nothing to save.</source>
        <translation>Nessun video è stato riparato, quindi non c&apos;è nulla da salvare.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1319"/>
        <source>%1 repaired videos could not be written.</source>
        <translation>Impossibile scrivere %1 video riparati.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1027"/>
        <source>The beginning of the recording is missing; how much cannot be told from the file.</source>
        <translation>Manca la parte iniziale della registrazione; dal file non si può capire quanta.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1321"/>
        <source>No video was repaired.</source>
        <translation>Nessun video è stato riparato.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1325"/>
        <source>The sample did not help repair this video. Try another sample from the same camera.</source>
        <translation>Il file di esempio non è servito a riparare questo video. Provare con un altro file di esempio girato con lo stesso dispositivo.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1326"/>
        <source>The sample did not help repair %1 of the %2 videos. Try another sample from the same camera.</source>
        <translation>Il file di esempio non è servito a riparare %1 dei %2 video. Provare con un altro file di esempio girato con lo stesso dispositivo.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1338"/>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1339"/>
        <source>Not Repaired</source>
        <translation>Non riparato</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1436"/>
        <source>Repair Process Stopped</source>
        <translation>Riparazione interrotta</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1438"/>
        <source>The process was stopped. There are no repaired videos to save.</source>
        <translation>Il processo è stato interrotto. Non ci sono video riparati da salvare.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="94"/>
        <source>Wait while repaired files are being saved.</source>
        <translation>Attendere il salvataggio dei file riparati.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="191"/>
        <source> and %1 more</source>
        <translation> e altri %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="192"/>
        <source>%1 of %2 repaired files saved. Not saved (the folder already holds the name, or the copy failed): %3</source>
        <translation>%1 di %2 file riparati salvati. Non salvati (nella cartella esiste già un file con lo stesso nome oppure la copia non è riuscita): %3</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="270"/>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>Eseguire la riparazione avanzata sul video gravemente danneggiato prima di lasciare questa pagina?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="265"/>
        <source>Some videos still wait for Advance Repair.
Do you want to go back anyway?</source>
        <translation>Alcuni video attendono ancora la riparazione avanzata.
Tornare indietro comunque?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="175"/>
        <source>The repaired videos were saved in %1.</source>
        <translation>I video riparati sono stati salvati in %1.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="180"/>
        <source>The folder %1 is read-only. Choose another folder.</source>
        <translation>La cartella %1 è di sola lettura. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="242"/>
        <source>The repaired videos are kept in %1.</source>
        <translation>I video riparati sono conservati in %1.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="244"/>
        <source>The repaired videos are kept in these folders:
%1</source>
        <translation>I video riparati sono conservati in queste cartelle:
%1</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="246"/>
        <source>There are no repaired videos to keep.</source>
        <translation>Non ci sono video riparati da conservare.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="276"/>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Questa operazione cancellerà i risultati della riparazione.
Tornare alla schermata precedente?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="314"/>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>Applicazione in esecuzione! 
Interrompere il processo in corso per uscire.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="329"/>
        <source>Some videos still wait for Advance Repair.
Do you want to exit anyway?</source>
        <translation>Alcuni video attendono ancora la riparazione avanzata.
Uscire comunque?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="332"/>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>Eseguire la riparazione avanzata sui file gravemente danneggiati prima di uscire?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="335"/>
        <location filename="../../../video/app/tools_help.cpp" line="180"/>
        <source>Are you sure you want to exit?</source>
        <translation>Uscire dal programma?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="350"/>
        <source>Repaired videos have not been saved and will be deleted.</source>
        <translation>I video riparati non sono stati salvati e verranno eliminati.</translation>
    </message>
    <message>
        <location filename="../../../video/app/start_up.cpp" line="129"/>
        <source>Quorrin is already running.</source>
        <translation>Quorrin è già in esecuzione.</translation>
    </message>
    <message>
        <location filename="../../../video/app/tools_help.cpp" line="186"/>
        <source>The program could not be started.</source>
        <translation>Impossibile avviare il programma.</translation>
    </message>
</context>
<context>
    <name>repairFinishDialog</name>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.ui" line="7"/>
        <location filename="../../../video/ui/repair_finish_dialog.cpp" line="37"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.ui" line="8"/>
        <source>What is a reference file?</source>
        <translation>Che cos&apos;è un file di esempio?</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.cpp" line="39"/>
        <source> Repair process completed.</source>
        <translation> Riparazione completata.</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.cpp" line="40"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
