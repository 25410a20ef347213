<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="171"/>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="173"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="175"/>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="174"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="218"/>
        <source>Copyright © Corvessa. All rights reserved.</source>
        <translation>© Corvessa. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="176"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="336"/>
        <source>System Information</source>
        <translation>Systeeminformatie</translation>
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
        <translation>Licentie voor</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="180"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="334"/>
        <source>Product Information</source>
        <translation>Productinformatie</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="183"/>
        <source>O. S.</source>
        <translation>OS</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="184"/>
        <source>View User License</source>
        <translation>Licentie bekijken</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="185"/>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Over</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="421"/>
        <source>Copyright © Corvessa. All rights reserved.</source>
        <translation>© Corvessa. Alle rechten voorbehouden.</translation>
    </message>
</context>
<context>
    <name>AdvancedRepair</name>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="144"/>
        <source>Advance Repair</source>
        <translation>Grondig herstel</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="145"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;; font-weight:600;&quot;&gt;Advance Repair&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Use this option to repair severely damaged videos. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Click &amp;quot;Next&amp;quot; to add a &apos;sample video&apos; of the same format, shot using the same device.&lt;/span&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;The sample and the damaged video remain unchanged during repair process.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;; font-weight:600;&quot;&gt;Grondig herstel&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Gebruik deze optie om ernstig beschadigde video&apos;s te herstellen. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Klik op &amp;quot;Volgende&amp;quot; en voeg een &apos;referentievideo&apos; van hetzelfde apparaat en in dezelfde indeling toe.&lt;/span&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Beide video&apos;s blijven tijdens het herstel ongewijzigd.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Volgende</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="319"/>
        <source>Learn More</source>
        <translation>Meer info</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="320"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="401"/>
        <source>Repair</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="65"/>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="73"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="73"/>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="74"/>
        <source>Are you sure you want to exit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="119"/>
        <source>Exit </source>
        <translation>Afsluiten </translation>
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
        <translation>Software-update</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="73"/>
        <source>Downloading Files</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="74"/>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Update successfully installed&lt;/span&gt;&lt;br/&gt;Update of Quorrin downloaded and installed successfully.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Click on OK and restart Quorrin to run updated Quorrin.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Update geïnstalleerd&lt;/span&gt;&lt;br/&gt;De update van Quorrin is gedownload en geïnstalleerd.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Klik op OK en start Quorrin opnieuw om de bijgewerkte versie te gebruiken.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="79"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="80"/>
        <source>Downloading under progress...</source>
        <translation>Bezig met downloaden...</translation>
    </message>
</context>
<context>
    <name>InstalledDocuments</name>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="40"/>
        <source>The user guide is not installed.</source>
        <translation>De gebruikershandleiding is niet geïnstalleerd.</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="44"/>
        <source>The help cannot be shown: no web browser was found.</source>
        <translation>De help kan niet worden weergegeven: er is geen webbrowser gevonden.</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="48"/>
        <source>The user license is not installed.</source>
        <translation>De gebruikerslicentie is niet geïnstalleerd.</translation>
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
        <translation>De pagina kan niet worden geopend: er is geen webbrowser gevonden.</translation>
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
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="11"/>
        <source>Click the File to Preview</source>
        <translation>Klik op het bestand voor een voorbeeld</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="12"/>
        <source>No Preview Available</source>
        <translation>Geen voorbeeld beschikbaar</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="13"/>
        <source>Preview Not Supported</source>
        <translation>Voorbeeld niet ondersteund</translation>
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
        <translation>Controleren op updates ...</translation>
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
        <translation>geen eigen downloadmap</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="139"/>
        <source>no usable update link</source>
        <translation>geen bruikbare updatelink</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="143"/>
        <source>only secure links are used</source>
        <translation>alleen beveiligde links worden gebruikt</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="161"/>
        <source>Time Elapsed: %1 sec (%2 MB copied)</source>
        <translation>Verstreken tijd: %1 sec (%2 MB gekopieerd)</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="170"/>
        <source>Unable to save the file %1</source>
        <translation>Kan het bestand niet opslaan: %1</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="185"/>
        <source>the installer could not be started</source>
        <translation>het installatieprogramma kan niet worden gestart</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="203"/>
        <location filename="../../../video/about_update/download_app.cpp" line="221"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../../video/about_update/check_update.cpp" line="49"/>
        <source>No update available.</source>
        <translation>Geen update beschikbaar.</translation>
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
        <translation>Een nieuwe kleine update %1 is beschikbaar. Klik op Bijwerken om verder te gaan.</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="96"/>
        <source>A new major release %1 is available. Click Update to proceed further.</source>
        <translation>Een nieuwe hoofdversie %1 is beschikbaar. Klik op Bijwerken om verder te gaan.</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="114"/>
        <location filename="../../../video/about_update/show_update.cpp" line="151"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>QuestionDlg</name>
    <message>
        <location filename="../../../video/ui/question_dlg.cpp" line="27"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../../../video/ui/question_dlg.cpp" line="27"/>
        <source>No</source>
        <translation>Nee</translation>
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
        <translation>Grondig herstel</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="196"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample video:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Referentievideo toevoegen:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="197"/>
        <source>Apply to all files of same format.</source>
        <translation>Toepassen op alle bestanden in dezelfde indeling.</translation>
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
        <translation>Een voorbeeldvideo kiezen</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="224"/>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="225"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="229"/>
        <source>Repair</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>RepairSuccessDlg</name>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.cpp" line="28"/>
        <source>Video file repaired successfully!</source>
        <translation>Videobestand hersteld!</translation>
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
        <translation>Bestanden opslaan</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="83"/>
        <source>Save repaired file at source location.</source>
        <translation>Hersteld bestand opslaan op de bronlocatie.</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="84"/>
        <source>Save file at custom location.</source>
        <translation>Bestand opslaan op een andere locatie.</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="109"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="110"/>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="111"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="112"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="159"/>
        <source>Select Folder</source>
        <translation>Map selecteren</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="65"/>
        <source>Update</source>
        <translation>Bijwerken</translation>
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
        <translation>U kunt het proces hierna niet hervatten. De video&apos;s die al zijn hersteld, blijven bewaard.</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="35"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="36"/>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="51"/>
        <source>Do you want to stop the current process?</source>
        <translation>Wilt u het huidige proces stoppen?</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../../update/update_check.cpp" line="32"/>
        <source>Updates cannot be checked: no update address is set up.</source>
        <translation>Kan niet controleren op updates: er is geen updateadres ingesteld.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="35"/>
        <source>Updates cannot be checked: the update address is refused because it is not secure (it must start with https://).</source>
        <translation>Kan niet op updates controleren: het updateadres wordt geweigerd omdat het niet veilig is (het moet met https:// beginnen).</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="40"/>
        <source>Could not check for updates: the update server was not found.</source>
        <translation>Kan niet controleren op updates: de updateserver is niet gevonden.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="43"/>
        <source>Could not check for updates: the update server refused the connection.</source>
        <translation>Kan niet controleren op updates: de updateserver heeft de verbinding geweigerd.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="47"/>
        <source>Could not check for updates: the update server did not answer in time.</source>
        <translation>Kan niet controleren op updates: de updateserver reageerde niet op tijd.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="51"/>
        <source>Could not check for updates: the update server&apos;s answer was not understood.</source>
        <translation>Kan niet controleren op updates: het antwoord van de updateserver is onbegrijpelijk.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="54"/>
        <source>Could not check for updates.</source>
        <translation>Kan niet controleren op updates.</translation>
    </message>
</context>
<context>
    <name>UpdateTransfer</name>
    <message>
        <location filename="../../../update/transfer.cpp" line="33"/>
        <source>the transfer timed out</source>
        <translation>de overdracht duurde te lang</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="35"/>
        <source>the server answered %1</source>
        <translation>de server antwoordde %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="101"/>
        <location filename="../../../update/transfer.cpp" line="183"/>
        <source>refused URL %1</source>
        <translation>URL geweigerd: %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="117"/>
        <source>the version file is too large</source>
        <translation>het versiebestand is te groot</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="126"/>
        <source>the version file is empty</source>
        <translation>het versiebestand is leeg</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="132"/>
        <location filename="../../../update/transfer.cpp" line="188"/>
        <location filename="../../../update/transfer.cpp" line="209"/>
        <source>cannot write %1</source>
        <translation>kan %1 niet schrijven</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="205"/>
        <source>the installer is larger than 2 GiB</source>
        <translation>het installatieprogramma is groter dan 2 GiB</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="233"/>
        <source>partial download: %1 of %2 bytes</source>
        <translation>onvolledige download: %1 van %2 bytes</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="239"/>
        <source>partial download: %1 bytes, at least %2 expected</source>
        <translation>onvolledige download: %1 bytes, minstens %2 verwacht</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="258"/>
        <source>no checksum for the installer: %1</source>
        <translation>geen controlesom voor het installatieprogramma: %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="266"/>
        <source>the installer&apos;s checksum does not match</source>
        <translation>de controlesom van het installatieprogramma klopt niet</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="270"/>
        <source>cannot move the installer into place</source>
        <translation>kan het installatieprogramma niet op zijn plaats zetten</translation>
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
        <translation>Klik hier</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="111"/>
        <location filename="../../../video/app/video_repair_win.ui" line="362"/>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="222"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;List of video files&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lijst met videobestanden&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="250"/>
        <source>Overall Progress</source>
        <translation>Totale voortgang</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="256"/>
        <source>What is a reference file?</source>
        <translation>Wat is een referentiebestand?</translation>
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
        <translation>Voltooid</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1336"/>
        <location filename="../../../video/app/saving.cpp" line="147"/>
        <source>Awaiting Action</source>
        <translation>Actie vereist</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="95"/>
        <location filename="../../../video/app/languages.cpp" line="274"/>
        <location filename="../../../video/app/run_control.cpp" line="1148"/>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="95"/>
        <location filename="../../../video/app/languages.cpp" line="284"/>
        <location filename="../../../video/app/run_control.cpp" line="1166"/>
        <location filename="../../../video/app/run_control.cpp" line="1410"/>
        <source>Advance Repair</source>
        <translation>Grondig herstel</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="127"/>
        <location filename="../../../video/app/languages.cpp" line="351"/>
        <source>Advance Repair Running</source>
        <translation>Grondig herstel bezig</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="128"/>
        <location filename="../../../video/app/languages.cpp" line="352"/>
        <source>Please wait while the &apos;Advance Repair&apos; process is running.</source>
        <translation>Even geduld, &apos;Grondig herstel&apos; wordt uitgevoerd.</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="155"/>
        <source>No video player was found to preview the video.</source>
        <translation>Er is geen videospeler gevonden om de video te bekijken.</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="171"/>
        <source>The video player could not be started.</source>
        <translation>De videospeler kan niet worden gestart.</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="60"/>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="60"/>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="61"/>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="61"/>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="62"/>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="62"/>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="63"/>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="63"/>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="64"/>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="64"/>
        <source>Portuguese (Brazil)</source>
        <translation>Portugees (Brazilië)</translation>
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
        <translation>Talen</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="220"/>
        <location filename="../../../video/app/languages.cpp" line="238"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source> File Name</source>
        <translation> Bestandsnaam</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="221"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source>  Path</source>
        <translation>  Pad</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="222"/>
        <location filename="../../../video/app/languages.cpp" line="240"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source> Size (MB)</source>
        <translation> Grootte (MB)</translation>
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
        <translation> Wijzigingsdatum</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="227"/>
        <location filename="../../../video/app/languages.cpp" line="246"/>
        <location filename="../../../video/app/run_control.cpp" line="480"/>
        <location filename="../../../video/app/run_control.cpp" line="702"/>
        <source> Created Date</source>
        <translation> Aanmaakdatum</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="228"/>
        <location filename="../../../video/app/run_control.cpp" line="702"/>
        <source> Status</source>
        <translation> Status</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="229"/>
        <location filename="../../../video/app/run_control.cpp" line="703"/>
        <source> Action</source>
        <translation> Actie</translation>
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
        <translation>Herstelstatus</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="232"/>
        <location filename="../../../video/app/run_control.cpp" line="703"/>
        <source>Source Path</source>
        <translation>Bronpad</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="239"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <source> Path</source>
        <translation> Pad</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="243"/>
        <location filename="../../../video/app/run_control.cpp" line="480"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="310"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="132"/>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="311"/>
        <location filename="../../../video/app/languages.cpp" line="312"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="133"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="134"/>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="313"/>
        <location filename="../../../video/app/languages.cpp" line="314"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="135"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="136"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="315"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="170"/>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="316"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="169"/>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="317"/>
        <location filename="../../../video/app/languages.cpp" line="318"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="137"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="138"/>
        <source>Update</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="319"/>
        <location filename="../../../video/app/languages.cpp" line="320"/>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="331"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="88"/>
        <source>Add Videos</source>
        <translation>Video&apos;s kiezen</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="332"/>
        <location filename="../../../video/app/tools_help.cpp" line="133"/>
        <source>More Tools</source>
        <translation>Meer tools</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="334"/>
        <location filename="../../../video/app/tools_help.cpp" line="150"/>
        <source>Recover Data</source>
        <translation>Gegevens terughalen</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="335"/>
        <location filename="../../../video/app/tools_help.cpp" line="149"/>
        <source>Monitor Drive</source>
        <translation>Schijf bewaken</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="336"/>
        <location filename="../../../video/app/tools_help.cpp" line="151"/>
        <source>Repair Photo</source>
        <translation>Foto&apos;s herstellen</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="337"/>
        <location filename="../../../video/app/tools_help.cpp" line="152"/>
        <source>Recover Photo</source>
        <translation>Foto&apos;s terughalen</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="343"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="100"/>
        <source>Save Repaired Files</source>
        <translation>Bestanden opslaan</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="344"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="101"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="345"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="89"/>
        <source>Repair</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="354"/>
        <location filename="../../../video/app/run_control.cpp" line="687"/>
        <source>Repairing selected videos</source>
        <translation>Geselecteerde video&apos;s herstellen</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="355"/>
        <location filename="../../../video/app/run_control.cpp" line="688"/>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>Dit kan even duren, afhankelijk van het aantal video&apos;s en hun bestandsgrootte. Even geduld tot het proces is voltooid.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1443"/>
        <source>Repair Process Completed</source>
        <translation>Herstelproces voltooid</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1433"/>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired videos. Click the &apos;Preview&apos; under Action column to preview repaired videos. </source>
        <translation>Klik op &apos;Bestanden opslaan&apos; om al uw herstelde video&apos;s op te slaan. Klik op &apos;Voorbeeld&apos; in de kolom Actie om een herstelde video te bekijken. </translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="361"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="90"/>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>Voeg uw beschadigde video&apos;s toe om ze te herstellen</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="363"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="94"/>
        <source>Repair Your Videos</source>
        <translation>Uw video&apos;s herstellen</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="365"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="96"/>
        <source>Click &apos;Repair&apos; button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>Klik op &apos;Herstellen&apos; om de beschadigde video&apos;s te herstellen. Dit kan even duren, afhankelijk van het aantal video&apos;s en hun grootte</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="106"/>
        <source>Not a Video</source>
        <translation>Geen video</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="107"/>
        <source>Empty File</source>
        <translation>Leeg bestand</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="108"/>
        <source>Unreadable</source>
        <translation>Onleesbaar</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="116"/>
        <source>This file is not a video, so it cannot be repaired.</source>
        <translation>Dit bestand is geen video en kan dus niet worden hersteld.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="117"/>
        <source>This file is empty, so it cannot be repaired.</source>
        <translation>Dit bestand is leeg en kan dus niet worden hersteld.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="118"/>
        <source>This file cannot be read, so it cannot be repaired.</source>
        <translation>Dit bestand kan niet worden gelezen en dus niet worden hersteld.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="132"/>
        <source>The repaired video could not be written: the folder %1 is read-only. Choose another folder for the repaired videos.</source>
        <translation>De gerepareerde video kon niet worden geschreven: de map %1 is alleen-lezen. Kies een andere map voor de gerepareerde video&apos;s.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="136"/>
        <source>The repaired video could not be written: the disk that holds %1 is full. Free some space or choose another folder.</source>
        <translation>De gerepareerde video kon niet worden geschreven: de schijf met %1 is vol. Maak ruimte vrij of kies een andere map.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="140"/>
        <source>The repaired video could not be written: the folder %1 no longer exists. Choose another folder.</source>
        <translation>De gerepareerde video kon niet worden geschreven: de map %1 bestaat niet meer. Kies een andere map.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="144"/>
        <source>The repaired video could not be written: %1 is not a folder. Move that file away or choose another folder.</source>
        <translation>De gerepareerde video kon niet worden geschreven: %1 is geen map. Verplaats dat bestand of kies een andere map.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="190"/>
        <source>The repaired video was no better than the damaged file, so it was not kept.</source>
        <translation>De gerepareerde video was niet beter dan het beschadigde bestand en is daarom niet bewaard.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="193"/>
        <source>The repaired video held no pictures, so it was not kept.</source>
        <translation>De gerepareerde video bevatte geen beelden en is daarom niet bewaard.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="186"/>
        <source>Try Advance Repair with a sample: a healthy video recorded by the same camera with the same settings.</source>
        <translation>Probeer Grondig herstel met een voorbeeld: een gave video, opgenomen met dezelfde camera en dezelfde instellingen.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="191"/>
        <location filename="../../../video/app/run_control.cpp" line="199"/>
        <source>The damaged file still plays as it is: open it in your video player.</source>
        <translation>Het beschadigde bestand speelt nog af zoals het is: open het in uw videospeler.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="201"/>
        <source>This video&apos;s picture format (%1) is not one this program can repair.</source>
        <translation>Dit programma kan het beeldformaat van deze video (%1) niet herstellen.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="222"/>
        <source>More pictures play than before.</source>
        <translation>Er worden meer beelden afgespeeld dan eerst.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="224"/>
        <source>More sound plays than before.</source>
        <translation>Er wordt meer geluid afgespeeld dan eerst.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="244"/>
        <source>Part of this video could not be recovered.</source>
        <translation>Een deel van deze video kon niet worden hersteld.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="247"/>
        <source>Pictures left out: at least %1</source>
        <translation>Weggelaten beelden: minstens %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="249"/>
        <source>Sound frames left out: at least %1</source>
        <translation>Weggelaten geluidsframes: minstens %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="251"/>
        <source>Pictures left out: %1 (%2 s)</source>
        <translation>Weggelaten beelden: %1 (%2 s)</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="254"/>
        <source>Pictures left out: %1</source>
        <translation>Weggelaten beelden: %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="256"/>
        <source>Sound frames left out: %1 (%2 s)</source>
        <translation>Weggelaten geluidsframes: %1 (%2 s)</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="259"/>
        <source>Sound frames left out: %1</source>
        <translation>Weggelaten geluidsframes: %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="261"/>
        <source>Sound lost: the repaired video has no sound.</source>
        <translation>Geluid verloren: de gerepareerde video heeft geen geluid.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="267"/>
        <source>Video (%1)</source>
        <translation>Video (%1)</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="461"/>
        <source>Add File</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="515"/>
        <source>Files already added to list will be skipped.</source>
        <translation>Bestanden die al in de lijst staan, worden overgeslagen.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="555"/>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>Herstelde bestanden worden opgeslagen op de locatie van het bronbestand.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="556"/>
        <source>To change location</source>
        <translation>om de locatie te wijzigen</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="567"/>
        <source>List of video files</source>
        <translation>Lijst met videobestanden</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="630"/>
        <source>Choose Location</source>
        <translation>Locatie kiezen</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="854"/>
        <source>You can&apos;t resume the process from this point. The videos repaired so far are kept.</source>
        <translation>U kunt het proces hierna niet hervatten. De video&apos;s die al zijn hersteld, blijven bewaard.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1021"/>
        <source>The timing of the pictures could not be read and was guessed: the video may play too fast or too slow.</source>
        <translation>De timing van de beelden kon niet worden gelezen en is geschat: de video kan te snel of te langzaam worden afgespeeld.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="196"/>
        <source>The repaired video did not play as a video should, so it was not kept.</source>
        <translation>De gerepareerde video speelde niet af zoals een video hoort te doen en is daarom niet bewaard.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1023"/>
        <source>The repaired video could not be checked in time: it was kept as it was rebuilt.</source>
        <translation>De gerepareerde video kon niet op tijd worden gecontroleerd: hij is bewaard zoals hij is opgebouwd.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1025"/>
        <source>Cut short: the end of the recording is missing; how much cannot be told from the file.</source>
        <translation>Voortijdig afgebroken: het einde van de opname ontbreekt; hoeveel, is niet uit het bestand op te maken.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="212"/>
        <source>Its index was rebuilt: it can be sought.</source>
        <translation>De index is opnieuw opgebouwd: u kunt er naar elk punt in springen.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="214"/>
        <source>Its length now reads as it plays.</source>
        <translation>De getoonde lengte komt nu overeen met het afspelen.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="216"/>
        <source>Damaged pictures were taken out.</source>
        <translation>Beschadigde beelden zijn verwijderd.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="220"/>
        <source>More pictures and sound play than before.</source>
        <translation>Er worden meer beelden en geluid afgespeeld dan eerst.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1333"/>
        <source>Queued</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="659"/>
        <source>These files were left out: a file of the same name is repaired into the same folder.</source>
        <translation>Deze bestanden zijn overgeslagen: een bestand met dezelfde naam wordt in dezelfde map hersteld.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="205"/>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>Deze video is ernstig beschadigd. Gebruik de optie Grondig herstel om de video te herstellen voordat u deze opslaat.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="848"/>
        <source>This process will stop after processing the current file.</source>
        <translation>Het proces stopt nadat het huidige bestand is verwerkt.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="849"/>
        <source>Do you want to stop the process?</source>
        <translation>Wilt u het proces stoppen?</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="851"/>
        <source>Do you want to stop the current process?</source>
        <translation>Wilt u het huidige proces stoppen?</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="947"/>
        <source>Repairing </source>
        <translation>Bezig met herstellen: </translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1334"/>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1179"/>
        <source>Write Failed</source>
        <translation>Schrijven mislukt</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1440"/>
        <source>Repair Failed</source>
        <translation>Herstel mislukt</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1441"/>
        <source>No video was repaired, so there is nothing to save.</source>
        <translation>Er is geen video gerepareerd, dus er valt niets op te slaan.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1319"/>
        <source>%1 repaired videos could not be written.</source>
        <translation>%1 gerepareerde video&apos;s konden niet worden geschreven.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1027"/>
        <source>The beginning of the recording is missing; how much cannot be told from the file.</source>
        <translation>Het begin van de opname ontbreekt; hoeveel, is niet uit het bestand op te maken.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1321"/>
        <source>No video was repaired.</source>
        <translation>Er is geen video gerepareerd.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1325"/>
        <source>The sample did not help repair this video. Try another sample from the same camera.</source>
        <translation>Met het referentiebestand kon deze video niet worden hersteld. Probeer een ander referentiebestand van dezelfde camera.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1326"/>
        <source>The sample did not help repair %1 of the %2 videos. Try another sample from the same camera.</source>
        <translation>Met het referentiebestand konden %1 van de %2 video&apos;s niet worden hersteld. Probeer een ander referentiebestand van dezelfde camera.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1338"/>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1339"/>
        <source>Not Repaired</source>
        <translation>Niet hersteld</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1436"/>
        <source>Repair Process Stopped</source>
        <translation>Herstelproces gestopt</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1438"/>
        <source>The process was stopped. There are no repaired videos to save.</source>
        <translation>Het proces is gestopt. Er zijn geen herstelde video&apos;s om op te slaan.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="94"/>
        <source>Wait while repaired files are being saved.</source>
        <translation>Even geduld, de herstelde bestanden worden opgeslagen.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="191"/>
        <source> and %1 more</source>
        <translation> en nog %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="192"/>
        <source>%1 of %2 repaired files saved. Not saved (the folder already holds the name, or the copy failed): %3</source>
        <translation>%1 van %2 herstelde bestanden opgeslagen. Niet opgeslagen (de map bevat deze naam al, of het kopiëren is mislukt): %3</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="270"/>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>Wilt u grondig herstel uitvoeren op de ernstig beschadigde video voordat u deze pagina verlaat?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="265"/>
        <source>Some videos still wait for Advance Repair.
Do you want to go back anyway?</source>
        <translation>Er wachten nog video&apos;s op grondig herstel.
Toch teruggaan?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="175"/>
        <source>The repaired videos were saved in %1.</source>
        <translation>De gerepareerde video&apos;s zijn opgeslagen in %1.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="180"/>
        <source>The folder %1 is read-only. Choose another folder.</source>
        <translation>De map %1 is alleen-lezen. Kies een andere map.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="242"/>
        <source>The repaired videos are kept in %1.</source>
        <translation>De gerepareerde video&apos;s staan in %1.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="244"/>
        <source>The repaired videos are kept in these folders:
%1</source>
        <translation>De gerepareerde video&apos;s staan in deze mappen:
%1</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="246"/>
        <source>There are no repaired videos to keep.</source>
        <translation>Er zijn geen gerepareerde video&apos;s om te bewaren.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="276"/>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Hiermee worden de herstelresultaten gewist.
Wilt u teruggaan naar het vorige scherm?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="314"/>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>Het programma is bezig. 
Stop eerst het huidige proces om af te sluiten.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="329"/>
        <source>Some videos still wait for Advance Repair.
Do you want to exit anyway?</source>
        <translation>Er wachten nog video&apos;s op grondig herstel.
Toch afsluiten?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="332"/>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>Wilt u grondig herstel uitvoeren op de ernstig beschadigde bestanden voordat u afsluit?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="335"/>
        <location filename="../../../video/app/tools_help.cpp" line="180"/>
        <source>Are you sure you want to exit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="350"/>
        <source>Repaired videos have not been saved and will be deleted.</source>
        <translation>Herstelde video&apos;s zijn niet opgeslagen en worden verwijderd.</translation>
    </message>
    <message>
        <location filename="../../../video/app/start_up.cpp" line="129"/>
        <source>Quorrin is already running.</source>
        <translation>Quorrin is al actief.</translation>
    </message>
    <message>
        <location filename="../../../video/app/tools_help.cpp" line="186"/>
        <source>The program could not be started.</source>
        <translation>Het programma kan niet worden gestart.</translation>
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
        <translation>Wat is een referentiebestand?</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.cpp" line="39"/>
        <source> Repair process completed.</source>
        <translation> Herstelproces voltooid.</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.cpp" line="40"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
