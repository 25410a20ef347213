<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="166"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="168"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="170"/>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="169"/>
        <source>Copyright © Corvessa. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="171"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="328"/>
        <source>System Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="173"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="325"/>
        <source>Quorrin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="174"/>
        <source>Licensed to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="175"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="326"/>
        <source>Product Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="178"/>
        <source>O. S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="179"/>
        <source>View User License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="180"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="215"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="385"/>
        <source>Quorrin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="243"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="386"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="390"/>
        <source>Copyright © Corvessa. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedRepair</name>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="142"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="143"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;; font-weight:600;&quot;&gt;Advance Repair&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Use this option to repair severely damaged videos. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Click &amp;quot;Next&amp;quot; to add a &apos;sample video&apos; of the same format, shot using the same device.&lt;/span&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;The sample and the damaged video remain unchanged during repair process.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedRepairDlg</name>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="324"/>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="325"/>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="326"/>
        <source>Learn More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="327"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="408"/>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="47"/>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="55"/>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="55"/>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="56"/>
        <source>Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="95"/>
        <source>Exit </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseDlg</name>
    <message>
        <location filename="../../../video/ui/close_dlg.ui" line="7"/>
        <source>Orvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_dlg.ui" line="8"/>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="84"/>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="85"/>
        <source>Downloading Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="86"/>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Update successfully installed&lt;/span&gt;&lt;br/&gt;Update of Quorrin downloaded and installed successfully.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Click on OK and restart Quorrin to run updated Quorrin.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="91"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="92"/>
        <source>Downloading under progress...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <location filename="../../../video/ui/message_dlg.ui" line="7"/>
        <source>Orvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/message_dlg.cpp" line="34"/>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/message_dlg.cpp" line="35"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../../../ui/picture_words.h" line="10"/>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="11"/>
        <source>Click the File to Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="12"/>
        <source>No Preview Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="13"/>
        <source>Preview Not Supported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <location filename="../../../video/about_update/check_update.cpp" line="18"/>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/check_update.cpp" line="19"/>
        <source>Checking For Update ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="115"/>
        <source>Quorrin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="139"/>
        <source>no private download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="151"/>
        <source>no usable update link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="155"/>
        <source>only secure links are used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="172"/>
        <source>Time Elapsed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="172"/>
        <source> sec </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="173"/>
        <source> MB copied) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="182"/>
        <source>Unable to save the file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="197"/>
        <source>the installer could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="215"/>
        <location filename="../../../video/about_update/download_app.cpp" line="233"/>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../../video/about_update/check_update.cpp" line="42"/>
        <source>No update available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="89"/>
        <source>Quorrin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="105"/>
        <source>A new minor update </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="105"/>
        <location filename="../../../video/about_update/show_update.cpp" line="107"/>
        <source> is available. Click Update to proceed further.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="107"/>
        <source>A new major release </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="124"/>
        <location filename="../../../video/about_update/show_update.cpp" line="161"/>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionDlg</name>
    <message>
        <location filename="../../../video/ui/question_dlg.cpp" line="27"/>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/question_dlg.cpp" line="27"/>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/question_dlg.cpp" line="27"/>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefDialog</name>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.ui" line="7"/>
        <source>Orvex</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReferenceFileDlg</name>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="192"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="194"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample video:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="195"/>
        <source>Apply to all files of same format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="221"/>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="222"/>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="223"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="227"/>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="266"/>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepairSuccessDlg</name>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.cpp" line="27"/>
        <source>Video file repaired successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.cpp" line="28"/>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.cpp" line="29"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveDlg</name>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="81"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="82"/>
        <source>Save repaired file at source location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="83"/>
        <source>Save file at custom location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="108"/>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="109"/>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="110"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="111"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="158"/>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowUpdateAvail</name>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="75"/>
        <location filename="../../../video/about_update/show_update.cpp" line="78"/>
        <source>Quorrin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="76"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="77"/>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StopDialog</name>
    <message>
        <location filename="../../../video/ui/stop_dialog.ui" line="7"/>
        <source>Orvex</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StopDlg</name>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="31"/>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="33"/>
        <source>You can&apos;t resume the process from this point. All the changes will be discarded. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="34"/>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="35"/>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="50"/>
        <source>Do you want to stop the current process?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateTransfer</name>
    <message>
        <location filename="../../../update/transfer.cpp" line="33"/>
        <source>the transfer timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="35"/>
        <source>the server answered %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="83"/>
        <location filename="../../../update/transfer.cpp" line="159"/>
        <source>refused URL %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="97"/>
        <source>the version file is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="106"/>
        <source>the version file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="112"/>
        <location filename="../../../update/transfer.cpp" line="164"/>
        <location filename="../../../update/transfer.cpp" line="185"/>
        <source>cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="181"/>
        <source>the installer is larger than 2 GiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="209"/>
        <source>partial download: %1 of %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="215"/>
        <source>partial download: %1 bytes, at least %2 expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="234"/>
        <source>no checksum for the installer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="242"/>
        <source>the installer&apos;s checksum does not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="246"/>
        <source>cannot move the installer into place</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoRepairWin</name>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="8"/>
        <location filename="../../../video/app/video_repair_win.ui" line="66"/>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="54"/>
        <location filename="../../../video/app/video_repair_win.ui" line="319"/>
        <source>Click here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="111"/>
        <location filename="../../../video/app/video_repair_win.ui" line="362"/>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="222"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;List of video files&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="250"/>
        <source>Overall Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="256"/>
        <source>What is a reference file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="277"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quorrin &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="85"/>
        <location filename="../../../video/app/languages.cpp" line="271"/>
        <location filename="../../../video/app/run_control.cpp" line="705"/>
        <location filename="../../../video/app/run_control.cpp" line="717"/>
        <location filename="../../../video/app/run_control.cpp" line="816"/>
        <location filename="../../../video/app/run_control.cpp" line="900"/>
        <location filename="../../../video/app/saving.cpp" line="126"/>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="85"/>
        <location filename="../../../video/app/languages.cpp" line="281"/>
        <location filename="../../../video/app/run_control.cpp" line="730"/>
        <location filename="../../../video/app/run_control.cpp" line="808"/>
        <location filename="../../../video/app/run_control.cpp" line="885"/>
        <location filename="../../../video/app/saving.cpp" line="123"/>
        <source>Awaiting Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="87"/>
        <location filename="../../../video/app/run_control.cpp" line="731"/>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="94"/>
        <location filename="../../../video/app/languages.cpp" line="274"/>
        <location filename="../../../video/app/run_control.cpp" line="723"/>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="94"/>
        <location filename="../../../video/app/languages.cpp" line="284"/>
        <location filename="../../../video/app/run_control.cpp" line="736"/>
        <location filename="../../../video/app/run_control.cpp" line="889"/>
        <source>Advance Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="124"/>
        <location filename="../../../video/app/languages.cpp" line="361"/>
        <source>Advance Repair Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="125"/>
        <location filename="../../../video/app/languages.cpp" line="362"/>
        <source>Please wait while the &apos;Advance Repair&apos; process is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="57"/>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="57"/>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="58"/>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="58"/>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="59"/>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="59"/>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="60"/>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="60"/>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="61"/>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="61"/>
        <source>Portuguese (Brazil)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="62"/>
        <source>Hindi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="75"/>
        <location filename="../../../video/app/languages.cpp" line="102"/>
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="215"/>
        <location filename="../../../video/app/languages.cpp" line="233"/>
        <location filename="../../../video/app/run_control.cpp" line="266"/>
        <location filename="../../../video/app/run_control.cpp" line="457"/>
        <source> File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="216"/>
        <location filename="../../../video/app/run_control.cpp" line="457"/>
        <source>  Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="217"/>
        <location filename="../../../video/app/languages.cpp" line="235"/>
        <location filename="../../../video/app/run_control.cpp" line="266"/>
        <location filename="../../../video/app/run_control.cpp" line="457"/>
        <source> Size (MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="218"/>
        <location filename="../../../video/app/languages.cpp" line="236"/>
        <location filename="../../../video/app/run_control.cpp" line="266"/>
        <location filename="../../../video/app/run_control.cpp" line="457"/>
        <source>FileID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="219"/>
        <location filename="../../../video/app/languages.cpp" line="237"/>
        <location filename="../../../video/app/run_control.cpp" line="266"/>
        <location filename="../../../video/app/run_control.cpp" line="457"/>
        <source>ParentID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="220"/>
        <location filename="../../../video/app/languages.cpp" line="239"/>
        <location filename="../../../video/app/run_control.cpp" line="267"/>
        <location filename="../../../video/app/run_control.cpp" line="458"/>
        <source>TemporaryPath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="221"/>
        <location filename="../../../video/app/languages.cpp" line="240"/>
        <location filename="../../../video/app/run_control.cpp" line="267"/>
        <location filename="../../../video/app/run_control.cpp" line="458"/>
        <source> Modified Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="222"/>
        <location filename="../../../video/app/languages.cpp" line="241"/>
        <location filename="../../../video/app/run_control.cpp" line="267"/>
        <location filename="../../../video/app/run_control.cpp" line="458"/>
        <source> Created Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="223"/>
        <location filename="../../../video/app/run_control.cpp" line="458"/>
        <source> Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="224"/>
        <location filename="../../../video/app/run_control.cpp" line="459"/>
        <source> Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="225"/>
        <location filename="../../../video/app/run_control.cpp" line="459"/>
        <source> Action2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="226"/>
        <location filename="../../../video/app/run_control.cpp" line="459"/>
        <source>Repairing status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="227"/>
        <location filename="../../../video/app/run_control.cpp" line="459"/>
        <source>Source Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="234"/>
        <location filename="../../../video/app/run_control.cpp" line="266"/>
        <source> Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="238"/>
        <location filename="../../../video/app/run_control.cpp" line="267"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="296"/>
        <location filename="../../../video/app/run_control.cpp" line="872"/>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="325"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="111"/>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="326"/>
        <location filename="../../../video/app/languages.cpp" line="327"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="112"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="113"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="328"/>
        <location filename="../../../video/app/languages.cpp" line="329"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="114"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="115"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="330"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="149"/>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="331"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="148"/>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="332"/>
        <location filename="../../../video/app/languages.cpp" line="333"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="116"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="117"/>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="334"/>
        <location filename="../../../video/app/languages.cpp" line="335"/>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="341"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="71"/>
        <source>Add Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="342"/>
        <location filename="../../../video/app/tools_help.cpp" line="131"/>
        <source>More Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="344"/>
        <location filename="../../../video/app/tools_help.cpp" line="148"/>
        <source>Recover Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="345"/>
        <location filename="../../../video/app/tools_help.cpp" line="147"/>
        <source>Monitor Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="346"/>
        <location filename="../../../video/app/tools_help.cpp" line="149"/>
        <source>Repair Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="347"/>
        <location filename="../../../video/app/tools_help.cpp" line="150"/>
        <source>Recover Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="353"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="79"/>
        <source>Save Repaired Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="354"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="80"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="355"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="72"/>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="364"/>
        <location filename="../../../video/app/run_control.cpp" line="447"/>
        <source>Repairing selected videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="365"/>
        <location filename="../../../video/app/run_control.cpp" line="448"/>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="368"/>
        <location filename="../../../video/app/run_control.cpp" line="783"/>
        <location filename="../../../video/app/run_control.cpp" line="892"/>
        <source>Repair Process Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="369"/>
        <location filename="../../../video/app/run_control.cpp" line="784"/>
        <location filename="../../../video/app/run_control.cpp" line="893"/>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired videos. Click the &apos;Preview&apos; under Action column to preview repaired videos. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="373"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="73"/>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="375"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="75"/>
        <source>Repair Your Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="377"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="77"/>
        <source>Click &apos;Repair&apos; button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="254"/>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="299"/>
        <source>Files already added to list will be skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="333"/>
        <source>Repaired files will be saved at the source file location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="334"/>
        <source>To change location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="345"/>
        <source>List of video files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="408"/>
        <source>Choose Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="511"/>
        <source>Queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="512"/>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="537"/>
        <source>These files were left out: a file of the same name is repaired into the same folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="556"/>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="574"/>
        <source>This process will stop after processing the current file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="575"/>
        <source>Do you want to stop the process?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="577"/>
        <source>Do you want to stop the current process?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="579"/>
        <source>You can&apos;t resume the process from this point. All the changes will be discarded. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="636"/>
        <source>Repairing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="663"/>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="664"/>
        <location filename="../../../video/app/run_control.cpp" line="706"/>
        <location filename="../../../video/app/run_control.cpp" line="719"/>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="665"/>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="718"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="81"/>
        <source>Wait while repaired files are being saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="149"/>
        <location filename="../../../video/app/saving.cpp" line="181"/>
        <source>Repaired files saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="159"/>
        <source> and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="160"/>
        <source>%1 of %2 repaired files saved. Not saved (the folder already holds the name, or the copy failed): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="200"/>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="207"/>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="244"/>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="260"/>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="263"/>
        <source>Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/start_up.cpp" line="136"/>
        <source>Quorrin is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/app/tools_help.cpp" line="172"/>
        <source>The program could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>repairFinishDialog</name>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.ui" line="7"/>
        <location filename="../../../video/ui/repair_finish_dialog.cpp" line="34"/>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.ui" line="8"/>
        <source>What is a reference file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.cpp" line="36"/>
        <source> Repair process completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.cpp" line="37"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
