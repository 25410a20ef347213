<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
