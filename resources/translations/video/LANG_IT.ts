<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseDlg</name>
    <message>
        <source>Orvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Orvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking For Update ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>Quorrin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no private download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no usable update link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only secure links are used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sec </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the installer could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No update available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
    <message>
        <source>Quorrin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new minor update </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionDlg</name>
    <message>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefDialog</name>
    <message>
        <source>Orvex</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepairSuccessDlg</name>
    <message>
        <source>Video file repaired successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowUpdateAvail</name>
    <message>
        <source>Quorrin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StopDialog</name>
    <message>
        <source>Orvex</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StopDlg</name>
    <message>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. All the changes will be discarded. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui_DownloadUpdate</name>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Update successfully installed&lt;/span&gt;&lt;br/&gt;Update of Quorrin downloaded and installed successfully.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Click on OK and restart Quorrin to run updated Quorrin.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>repairFinishDialog</name>
    <message>
        <source>Quorrin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Repair process completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
