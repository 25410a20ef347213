<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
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
        <translation>संस्करण</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="155"/>
        <source>Edition</source>
        <translation>एडिशन</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="158"/>
        <source>System Information</source>
        <translation>सिस्टम जानकारी</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="161"/>
        <source>Licensed to</source>
        <translation>लाइसेंसधारी</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="162"/>
        <source>Product Information</source>
        <translation>उत्पाद जानकारी</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="163"/>
        <source>O. S.</source>
        <translation>OS</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="164"/>
        <source>View User License</source>
        <translation>यूज़र लाइसेंस देखें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="165"/>
        <source>Close</source>
        <translation>बंद करें</translation>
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
        <translation>कॉपीराइट (c) Corvessa. सर्वाधिकार सुरक्षित।</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="321"/>
        <location filename="../../../photo/ui/about_dlg.cpp" line="398"/>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
</context>
<context>
    <name>AdvancedRepair</name>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="193"/>
        <source>Dialog</source>
        <translation>संवाद</translation>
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
        <translation>आगे</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="401"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="437"/>
        <source>Repair</source>
        <translation>मरम्मत करें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="439"/>
        <source>Add a sample JPEG:</source>
        <translation>नमूना JPEG जोड़ें:</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="446"/>
        <source>Add a sample HEIC :</source>
        <translation>नमूना HEIC जोड़ें :</translation>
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
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="127"/>
        <source>Skip All</source>
        <translation>सभी छोड़ें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="128"/>
        <source>File Name :</source>
        <translation>फ़ाइल का नाम :</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="129"/>
        <source>Rename All</source>
        <translation>सबका नाम बदलें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="130"/>
        <source>Overwrite</source>
        <translation>ओवरराइट करें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="131"/>
        <source>Rename to :</source>
        <translation>नया नाम :</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="132"/>
        <source>Overwrite All</source>
        <translation>सभी ओवरराइट</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="133"/>
        <source>Skip</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="143"/>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="231"/>
        <source>File Exists</source>
        <translation>फ़ाइल पहले से मौजूद है</translation>
    </message>
</context>
<context>
    <name>BackApplicationDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="225"/>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="227"/>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>इससे मरम्मत के परिणाम मिट जाएँगे।
क्या आप पिछली स्क्रीन पर वापस जाना चाहते हैं?</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="228"/>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="228"/>
        <source>No</source>
        <translation>नहीं</translation>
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
        <translation>नमूना फ़ाइल का उपयोग नहीं किया गया: इसका चित्र आकार इस फ़ोटो का नहीं है।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="63"/>
        <source>The sample was not used: with its tables the photo does not read as one whole picture.</source>
        <translation>नमूना फ़ाइल का उपयोग नहीं किया गया: इसकी तालिकाओं से फ़ोटो एक पूरे चित्र के रूप में नहीं पढ़ी जाती।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="278"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="289"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="349"/>
        <source>Thumbnail</source>
        <translation>थंबनेल</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="282"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="301"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="317"/>
        <source>Repaired</source>
        <translation>मरम्मत की गई</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="88"/>
        <source>The file cannot be read.</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="90"/>
        <source>The file is empty.</source>
        <translation>फ़ाइल खाली है।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="92"/>
        <source>The file does not contain a photo.</source>
        <translation>इस फ़ाइल में कोई फ़ोटो नहीं है।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="97"/>
        <source>No photo could be recovered from the file.</source>
        <translation>इस फ़ाइल से कोई फ़ोटो नहीं निकाली जा सकी।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="101"/>
        <source>The file ends before the photo&apos;s picture data: nothing of the photo is left to repair, with or without a sample.</source>
        <translation>फ़ाइल फ़ोटो के चित्र डेटा से पहले ही समाप्त हो जाती है: नमूने के साथ या उसके बिना, फ़ोटो का कुछ भी मरम्मत के लिए शेष नहीं है।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="249"/>
        <source>%1 rows of the photo could not be recovered.</source>
        <translation>फ़ोटो की %1 पंक्तियाँ पुनर्प्राप्त नहीं की जा सकीं।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="253"/>
        <source>%1 columns of the photo could not be recovered.</source>
        <translation>फ़ोटो के %1 कॉलम पुनर्प्राप्त नहीं किए जा सके।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="257"/>
        <source>%1 of the photo&apos;s other pictures (a second view, a depth or gain map) could not be recovered.</source>
        <translation>फ़ोटो की अन्य तस्वीरों में से %1 (दूसरा दृश्य, डेप्थ मैप या गेन मैप) पुनर्प्राप्त नहीं की जा सकीं।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="263"/>
        <source>The photo could not be checked for damage: it was kept as it was.</source>
        <translation>फ़ोटो में क्षति की जाँच नहीं की जा सकी: इसे जैसा था वैसा ही रखा गया।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="315"/>
        <source>No damage found</source>
        <translation>कोई क्षति नहीं मिली</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="282"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="300"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="316"/>
        <source>Partly repaired</source>
        <translation>आंशिक रूप से मरम्मत की गई</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="348"/>
        <source>Extracted</source>
        <translation>निकाली गई</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="227"/>
        <location filename="../../../photo/app/language_help.cpp" line="283"/>
        <location filename="../../../photo/app/run_control.cpp" line="109"/>
        <source>Repair</source>
        <translation>मरम्मत करें</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="228"/>
        <location filename="../../../photo/app/language_help.cpp" line="284"/>
        <location filename="../../../photo/app/run_control.cpp" line="573"/>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="229"/>
        <location filename="../../../photo/app/language_help.cpp" line="292"/>
        <location filename="../../../photo/app/run_control.cpp" line="574"/>
        <location filename="../../../photo/app/saving.cpp" line="36"/>
        <source>Save Repaired Files</source>
        <translation>फ़ाइलें सहेजें</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="506"/>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/language_help.cpp" line="303"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source> File Name</source>
        <translation> फ़ाइल का नाम</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="506"/>
        <location filename="../../../photo/app/language_help.cpp" line="303"/>
        <source> Type</source>
        <translation> प्रकार</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="506"/>
        <location filename="../../../photo/app/language_help.cpp" line="303"/>
        <source> Resolution</source>
        <translation> रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="593"/>
        <location filename="../../../photo/app/language_help.cpp" line="309"/>
        <source>Are you sure you want to exit?</source>
        <translation>क्या आप वाकई बाहर निकलना चाहते हैं?</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="82"/>
        <source>English</source>
        <translation>अंग्रेज़ी</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="82"/>
        <source>German</source>
        <translation>जर्मन</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="83"/>
        <source>French</source>
        <translation>फ़्रेंच</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="83"/>
        <source>Italian</source>
        <translation>इतालवी</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="84"/>
        <source>Spanish</source>
        <translation>स्पेनिश</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="84"/>
        <source>Chinese</source>
        <translation>चीनी</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="85"/>
        <source>Japanese</source>
        <translation>जापानी</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="85"/>
        <source>Dutch</source>
        <translation>डच</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="86"/>
        <source>Portuguese (Brazil)</source>
        <translation>पुर्तगाली (ब्राज़ील)</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="86"/>
        <source>Korean</source>
        <translation>कोरियाई</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="87"/>
        <source>Hindi</source>
        <translation>हिन्दी</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="127"/>
        <location filename="../../../photo/app/language_help.cpp" line="142"/>
        <source>Languages</source>
        <translation>भाषाएँ</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="267"/>
        <location filename="../../../photo/app/language_help.cpp" line="268"/>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="269"/>
        <location filename="../../../photo/app/language_help.cpp" line="270"/>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="271"/>
        <location filename="../../../photo/app/language_help.cpp" line="272"/>
        <source>Update</source>
        <translation>अपडेट जाँचें</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="273"/>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="281"/>
        <location filename="../../../photo/app/run_control.cpp" line="107"/>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="282"/>
        <location filename="../../../photo/app/run_control.cpp" line="108"/>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="285"/>
        <location filename="../../../photo/app/language_help.cpp" line="327"/>
        <source>More Tools</source>
        <translation>अन्य टूल</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="287"/>
        <location filename="../../../photo/app/language_help.cpp" line="347"/>
        <source>Monitor Drive</source>
        <translation>ड्राइव मॉनिटर करें</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="287"/>
        <location filename="../../../photo/app/language_help.cpp" line="344"/>
        <source>Recover Data</source>
        <translation>डेटा रिकवर करें</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="287"/>
        <location filename="../../../photo/app/language_help.cpp" line="346"/>
        <source>Repair Video</source>
        <translation>वीडियो मरम्मत</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="288"/>
        <location filename="../../../photo/app/language_help.cpp" line="345"/>
        <source>Recover Photo</source>
        <translation>फ़ोटो रिकवर करें</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="293"/>
        <location filename="../../../photo/app/language_help.cpp" line="294"/>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source> Path</source>
        <translation> पथ</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source> Size (KB)</source>
        <translation> आकार (KB)</translation>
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
        <translation>स्थिति</translation>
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
        <translation> संशोधन तिथि</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="302"/>
        <location filename="../../../photo/app/run_control.cpp" line="152"/>
        <source> Created Date</source>
        <translation> निर्माण तिथि</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="304"/>
        <location filename="../../../photo/app/results_page.cpp" line="386"/>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>मरम्मत की गई अपनी सभी फ़ोटो सहेजने के लिए &apos;फ़ाइलें सहेजें&apos; पर क्लिक करें। किसी फ़ाइल का पूर्वावलोकन देखने के लिए उस पर क्लिक करें। </translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="322"/>
        <source>Repair process completed.</source>
        <translation>मरम्मत प्रक्रिया पूरी हुई।</translation>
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
        <translation>प्रोग्राम शुरू नहीं किया जा सका।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="263"/>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>मरम्मत प्रक्रिया पूरी हुई।

थंबनेल उपलब्ध होने पर &apos;filename_Tx&apos; नाम से दिखाए जाते हैं।
थंबनेल बड़ी JPEG फ़ाइलों की छोटी इमेज होते हैं।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="256"/>
        <location filename="../../../photo/app/results_page.cpp" line="352"/>
        <location filename="../../../photo/app/run_control.cpp" line="547"/>
        <source>Advance Repair</source>
        <translation>उन्नत मरम्मत</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="251"/>
        <source>Repair Stopped</source>
        <translation>मरम्मत रोकी गई</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="252"/>
        <source>Repair process stopped.

Files that were not processed are marked &apos;Aborted&apos;.</source>
        <translation>मरम्मत प्रक्रिया रोकी गई।

जिन फ़ाइलों पर प्रक्रिया नहीं हुई, उन्हें &apos;रद्द किया गया&apos; चिह्नित किया गया है।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="257"/>
        <source>No repaired photo could be made with this sample file.

Try another photo taken with the same camera.</source>
        <translation>इस नमूना फ़ाइल से कोई फ़ोटो ठीक नहीं हो सकी।

उसी कैमरे से ली गई कोई दूसरी फ़ोटो आज़माएँ।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="267"/>
        <location filename="../../../photo/app/results_page.cpp" line="271"/>
        <location filename="../../../photo/app/results_page.cpp" line="275"/>
        <source>Repair Incomplete</source>
        <translation>मरम्मत अधूरी</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="268"/>
        <source>Some photos could be repaired only in part: damage took part of the picture.</source>
        <translation>कुछ फ़ोटो की केवल आंशिक मरम्मत हो सकी: क्षति के कारण चित्र का कुछ भाग खो गया।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="272"/>
        <source>Some photos could not be repaired.</source>
        <translation>कुछ फ़ोटो की मरम्मत नहीं हो सकी।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="276"/>
        <source>No photo could be repaired yet. Click &apos;Advance Repair&apos; on a photo&apos;s row to repair it with a sample photo from the same camera.</source>
        <translation>अभी तक किसी फ़ोटो की मरम्मत नहीं हो सकी। उसी कैमरे की नमूना फ़ोटो से मरम्मत करने के लिए फ़ोटो की पंक्ति में &apos;उन्नत मरम्मत&apos; पर क्लिक करें।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="280"/>
        <source>Repair Failed</source>
        <translation>मरम्मत विफल</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="281"/>
        <source>No photo could be repaired.</source>
        <translation>किसी फ़ोटो की मरम्मत नहीं हो सकी।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="290"/>
        <source>Repaired: %1 of %2</source>
        <translation>मरम्मत हुई: %2 में से %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="292"/>
        <source>Partly repaired: %1</source>
        <translation>आंशिक रूप से मरम्मत हुई: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="294"/>
        <source>No damage found: %1</source>
        <translation>कोई क्षति नहीं मिली: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="296"/>
        <source>Need Advance Repair: %1</source>
        <translation>उन्नत मरम्मत आवश्यक: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="298"/>
        <source>Failed: %1</source>
        <translation>विफल: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="316"/>
        <source>Repair process stopped.</source>
        <translation>मरम्मत प्रक्रिया रोकी गई।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="318"/>
        <source>The sample file did not help.</source>
        <translation>नमूना फ़ाइल से मदद नहीं मिली।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="365"/>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="365"/>
        <source>Not written</source>
        <translation>लिखा नहीं गया</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="367"/>
        <source>Aborted</source>
        <translation>रद्द किया गया</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="79"/>
        <source>Already added files</source>
        <translation>पहले से जोड़ी गई फ़ाइलें</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="81"/>
        <source>File name already added to list.</source>
        <translation>इस नाम की फ़ाइल पहले ही सूची में जोड़ी जा चुकी है।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="104"/>
        <source>Select Images</source>
        <translation>इमेज चुनें</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="105"/>
        <source>Images</source>
        <translation>इमेज</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="392"/>
        <location filename="../../../photo/app/run_control.cpp" line="640"/>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>फ़ोटो की संख्या और उनकी फ़ाइलों के आकार के अनुसार इसमें कुछ समय लग सकता है। कृपया प्रक्रिया पूरी होने तक प्रतीक्षा करें।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="396"/>
        <location filename="../../../photo/app/run_control.cpp" line="644"/>
        <source>Repairing selected photos</source>
        <translation>चुनी गई फ़ोटो की मरम्मत हो रही है</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="522"/>
        <source>%1 Invalid File</source>
        <translation>%1 अमान्य फ़ाइल</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="522"/>
        <source>%1 Invalid Files</source>
        <translation>%1 अमान्य फ़ाइलें</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="524"/>
        <source>%1 Thumbnail Absent</source>
        <translation>%1 थंबनेल अनुपलब्ध</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="524"/>
        <source>%1 Thumbnails Absent</source>
        <translation>%1 थंबनेल अनुपलब्ध</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="531"/>
        <source>Repairing file %1 of %2</source>
        <translation>मरम्मत हो रही है: %2 में से फ़ाइल %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/saving.cpp" line="26"/>
        <source>... and %1 more</source>
        <translation>... और %1 अन्य</translation>
    </message>
    <message>
        <location filename="../../../photo/app/saving.cpp" line="38"/>
        <source>These files could not be saved:</source>
        <translation>ये फ़ाइलें सहेजी नहीं जा सकीं:</translation>
    </message>
    <message>
        <location filename="../../../photo/app/saving.cpp" line="50"/>
        <source>Select Folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="58"/>
        <source>standard selfie</source>
        <translation>मानक सेल्फ़ी</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="59"/>
        <source>full-screen selfie</source>
        <translation>फ़ुल-स्क्रीन सेल्फ़ी</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="61"/>
        <source>square selfie or full-screen photo</source>
        <translation>वर्गाकार सेल्फ़ी या फ़ुल-स्क्रीन फ़ोटो</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="62"/>
        <source>1:1 selfie</source>
        <translation>1:1 सेल्फ़ी</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="63"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="64"/>
        <source>9:16 selfie</source>
        <translation>9:16 सेल्फ़ी</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="65"/>
        <source>3:4 selfie</source>
        <translation>3:4 सेल्फ़ी</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="66"/>
        <source>full-screen photo</source>
        <translation>फ़ुल-स्क्रीन फ़ोटो</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="68"/>
        <source>square photo or 3:4 selfie</source>
        <translation>वर्गाकार फ़ोटो या 3:4 सेल्फ़ी</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="69"/>
        <source>1:1 photo</source>
        <translation>1:1 फ़ोटो</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="70"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="71"/>
        <source>9:16 photo</source>
        <translation>9:16 फ़ोटो</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="72"/>
        <source>4:5 selfie</source>
        <translation>4:5 सेल्फ़ी</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="73"/>
        <source>standard photo</source>
        <translation>मानक फ़ोटो</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="74"/>
        <source>3:4 photo</source>
        <translation>3:4 फ़ोटो</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="75"/>
        <source>high-resolution photo</source>
        <translation>उच्च-रिज़ॉल्यूशन फ़ोटो</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="86"/>
        <source>Advance Repair

Use this option to repair severely damaged JPEG.
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device. The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>उन्नत मरम्मत

गंभीर रूप से क्षतिग्रस्त JPEG की मरम्मत के लिए इस विकल्प का उपयोग करें।
&apos;आगे&apos; पर क्लिक करें और उसी डिवाइस व फ़ॉर्मेट की
&apos;नमूना JPEG&apos; जोड़ें। मरम्मत प्रक्रिया के दौरान नमूना और क्षतिग्रस्त JPEG फ़ाइलों में कोई बदलाव नहीं होता।</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="94"/>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image.
Click Next to add a sample HEIC image of the same format. The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation>उन्नत मरम्मत

गंभीर रूप से क्षतिग्रस्त HEIC इमेज की मरम्मत के लिए इस विकल्प का उपयोग करें।
&apos;आगे&apos; पर क्लिक करें और उसी फ़ॉर्मेट की नमूना HEIC इमेज जोड़ें। मरम्मत प्रक्रिया के दौरान नमूना और क्षतिग्रस्त HEIC फ़ाइल में कोई बदलाव नहीं होता।</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="99"/>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image.
Click Next to add a sample HEIC image (&apos;%1&apos;) of the same format. The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation>उन्नत मरम्मत

गंभीर रूप से क्षतिग्रस्त HEIC इमेज की मरम्मत के लिए इस विकल्प का उपयोग करें।
&apos;आगे&apos; पर क्लिक करें और उसी फ़ॉर्मेट की नमूना HEIC इमेज (&apos;%1&apos;) जोड़ें। मरम्मत प्रक्रिया के दौरान नमूना और क्षतिग्रस्त HEIC फ़ाइल में कोई बदलाव नहीं होता।</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="103"/>
        <source>The folder %1 is gone or cannot be made. Choose another folder.</source>
        <translation>फ़ोल्डर %1 मौजूद नहीं है या बनाया नहीं जा सकता। कोई दूसरा फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="117"/>
        <source>The folder %1 is read-only. Choose another folder.</source>
        <translation>फ़ोल्डर %1 केवल-पढ़ने योग्य है। कोई दूसरा फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="121"/>
        <source>The disk of the folder %1 is full. Free some space or choose another folder.</source>
        <translation>फ़ोल्डर %1 की डिस्क भर गई है। कुछ जगह खाली करें या कोई दूसरा फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="126"/>
        <source>Nothing can be written to the folder %1. Choose another folder.</source>
        <translation>फ़ोल्डर %1 में कुछ भी लिखा नहीं जा सकता। कोई दूसरा फ़ोल्डर चुनें।</translation>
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
        <translation>अपडेट की जाँच हो रही है ...</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="191"/>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="193"/>
        <source>Are you sure you want to exit?</source>
        <translation>क्या आप वाकई बाहर निकलना चाहते हैं?</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="194"/>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="194"/>
        <source>No</source>
        <translation>नहीं</translation>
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
        <translation>फ़ोल्डर का नाम : </translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="97"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="98"/>
        <source>Rename to : </source>
        <translation>नया नाम : </translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="99"/>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="100"/>
        <source>Overwrite</source>
        <translation>ओवरराइट करें</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="92"/>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="98"/>
        <source>Downloading under progress...</source>
        <translation>डाउनलोड जारी है...</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="100"/>
        <source>Downloading Files</source>
        <translation>फ़ाइलें डाउनलोड हो रही हैं</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="108"/>
        <source>Update successfully installed</source>
        <translation>अपडेट सफलतापूर्वक इंस्टॉल हो गया</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="109"/>
        <source>Update of Brimlow  downloaded and installed successfully.</source>
        <translation>Brimlow  का अपडेट सफलतापूर्वक डाउनलोड और इंस्टॉल हो गया।</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="111"/>
        <source>Click on OK and restart %1 to run updated %1.</source>
        <translation>अपडेट किया गया %1 चलाने के लिए &apos;ठीक है&apos; पर क्लिक करें और %1 को फिर से शुरू करें।</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="114"/>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>FolderExist</name>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="108"/>
        <location filename="../../../photo/ui/folder_exist.cpp" line="164"/>
        <source>Folder Exists</source>
        <translation>फ़ोल्डर पहले से मौजूद है</translation>
    </message>
</context>
<context>
    <name>InstalledDocuments</name>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="40"/>
        <source>The user guide is not installed.</source>
        <translation>यूज़र गाइड इंस्टॉल नहीं है।</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="44"/>
        <source>The help cannot be shown: no web browser was found.</source>
        <translation>सहायता नहीं दिखाई जा सकती: कोई वेब ब्राउज़र नहीं मिला।</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="48"/>
        <source>The user license is not installed.</source>
        <translation>यूज़र लाइसेंस इंस्टॉल नहीं है।</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../../../ui/picture_words.h" line="10"/>
        <source>Add File</source>
        <translation>फ़ाइल जोड़ें</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="11"/>
        <source>Click the File to Preview</source>
        <translation>पूर्वावलोकन के लिए फ़ाइल पर क्लिक करें</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="12"/>
        <source>No Preview Available</source>
        <translation>पूर्वावलोकन उपलब्ध नहीं</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="13"/>
        <source>Preview Not Supported</source>
        <translation>पूर्वावलोकन समर्थित नहीं</translation>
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
        <translation>कोई अपडेट उपलब्ध नहीं है।</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="162"/>
        <source>the update link is empty</source>
        <translation>अपडेट लिंक खाली है</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="169"/>
        <source>the update link is not a valid address</source>
        <translation>अपडेट लिंक मान्य पता नहीं है</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="173"/>
        <source>only secure (https) update links are accepted</source>
        <translation>केवल सुरक्षित (https) अपडेट लिंक स्वीकार किए जाते हैं</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="202"/>
        <source>Unable to save the file %1 : %2</source>
        <translation>फ़ाइल सहेजी नहीं जा सकी %1 : %2</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="220"/>
        <source>Time Elapsed: %1 sec (%2 MB copied)</source>
        <translation>बीता समय: %1 सेकंड (%2 MB कॉपी हुए)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../../photo/app/startup.cpp" line="92"/>
        <source>Brimlow already running.</source>
        <translation>Brimlow पहले से चल रहा है।</translation>
    </message>
    <message>
        <location filename="../../../photo/app/startup.cpp" line="94"/>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="238"/>
        <source>Update failed 

 The downloaded installer could not be verified and was deleted. Nothing was installed.</source>
        <translation>अपडेट विफल रहा 

 डाउनलोड किए गए इंस्टॉलर की पुष्टि नहीं हो सकी, इसलिए उसे हटा दिया गया। कुछ भी इंस्टॉल नहीं किया गया।</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="248"/>
        <source>Update failed 

 Update failed due to partial download.</source>
        <translation>अपडेट विफल रहा 

 डाउनलोड अधूरा रहने के कारण अपडेट विफल रहा।</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="263"/>
        <source>Update failed 

 The installer could not be started. It was kept at %1</source>
        <translation>अपडेट विफल रहा 

 इंस्टॉलर शुरू नहीं किया जा सका। इसे यहाँ रखा गया है: %1</translation>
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
        <translation>एक नया छोटा अपडेट %1 उपलब्ध है। आगे बढ़ने के लिए &apos;अपडेट करें&apos; पर क्लिक करें।</translation>
    </message>
    <message>
        <location filename="../../../photo/update/show_update.cpp" line="132"/>
        <source>A new major release %1 is available. Click Update to proceed further.</source>
        <translation>एक नया बड़ा संस्करण %1 उपलब्ध है। आगे बढ़ने के लिए &apos;अपडेट करें&apos; पर क्लिक करें।</translation>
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
        <translation>सभी चुनें</translation>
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
        <translation>थंबनेल दिखाएँ</translation>
    </message>
</context>
<context>
    <name>ReferenceFileDlg</name>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="236"/>
        <source>Dialog</source>
        <translation>संवाद</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="238"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;नमूना JPEG जोड़ें:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="284"/>
        <source>Browse</source>
        <translation>ब्राउज़ करें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="286"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="288"/>
        <source>Apply to all JPEG of same format.</source>
        <translation>उसी फ़ॉर्मेट की सभी JPEG पर लागू करें।</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="314"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="325"/>
        <source>Add File</source>
        <translation>फ़ाइल जोड़ें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="315"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="326"/>
        <source>Images</source>
        <translation>इमेज</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="162"/>
        <source>Copy(%1)_</source>
        <translation>प्रतिलिपि(%1)_</translation>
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
        <translation>यहाँ क्लिक करें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="82"/>
        <source>to open containing folder.</source>
        <translation>और सहेजी गई फ़ाइलों वाला फ़ोल्डर खोलें।</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="115"/>
        <source>Saving Complete</source>
        <translation>सहेजना पूरा हुआ</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="115"/>
        <source>Nothing Saved</source>
        <translation>कुछ भी सहेजा नहीं गया</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="124"/>
        <source>%1 saved, %2 skipped.</source>
        <translation>%1 सहेजी गईं, %2 छोड़ी गईं।</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="125"/>
        <source>Image(s) saved successfully.</source>
        <translation>इमेज सफलतापूर्वक सहेजी गईं।</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="127"/>
        <source>OK</source>
        <translation>ठीक है</translation>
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
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <location filename="../../../photo/update/show_update.cpp" line="105"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>StopDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="258"/>
        <source>Stop Repair</source>
        <translation>मरम्मत रोकें</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="261"/>
        <source>Do you want to stop the current process?</source>
        <translation>क्या आप मौजूदा प्रक्रिया रोकना चाहते हैं?</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="262"/>
        <source>You can&apos;t resume the process from this point. The photos repaired so far are kept.</source>
        <translation>आप यहाँ से प्रक्रिया दोबारा जारी नहीं कर पाएँगे। अब तक ठीक की गई फ़ोटो बनी रहेंगी।</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="264"/>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="264"/>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../../update/update_check.cpp" line="32"/>
        <source>Updates cannot be checked: no update address is set up.</source>
        <translation>अपडेट की जाँच नहीं की जा सकती: कोई अपडेट पता सेट नहीं है।</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="35"/>
        <source>Updates cannot be checked: the update address is refused because it is not secure (it must start with https://).</source>
        <translation>अपडेट की जाँच नहीं हो सकती: अपडेट पता सुरक्षित नहीं है, इसलिए अस्वीकार किया गया (यह https:// से शुरू होना चाहिए)।</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="40"/>
        <source>Could not check for updates: the update server was not found.</source>
        <translation>अपडेट की जाँच नहीं की जा सकी: अपडेट सर्वर नहीं मिला।</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="43"/>
        <source>Could not check for updates: the update server refused the connection.</source>
        <translation>अपडेट की जाँच नहीं की जा सकी: अपडेट सर्वर ने कनेक्शन अस्वीकार कर दिया।</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="47"/>
        <source>Could not check for updates: the update server did not answer in time.</source>
        <translation>अपडेट की जाँच नहीं की जा सकी: अपडेट सर्वर ने समय पर जवाब नहीं दिया।</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="51"/>
        <source>Could not check for updates: the update server&apos;s answer was not understood.</source>
        <translation>अपडेट की जाँच नहीं की जा सकी: अपडेट सर्वर का जवाब समझा नहीं जा सका।</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="54"/>
        <source>Could not check for updates.</source>
        <translation>अपडेट की जाँच नहीं की जा सकी।</translation>
    </message>
</context>
<context>
    <name>UpdateTransfer</name>
    <message>
        <location filename="../../../update/transfer.cpp" line="33"/>
        <source>the transfer timed out</source>
        <translation>ट्रांसफ़र का समय समाप्त हो गया</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="35"/>
        <source>the server answered %1</source>
        <translation>सर्वर का जवाब: %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="101"/>
        <location filename="../../../update/transfer.cpp" line="183"/>
        <source>refused URL %1</source>
        <translation>URL अस्वीकार किया गया: %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="117"/>
        <source>the version file is too large</source>
        <translation>संस्करण फ़ाइल बहुत बड़ी है</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="126"/>
        <source>the version file is empty</source>
        <translation>संस्करण फ़ाइल खाली है</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="132"/>
        <location filename="../../../update/transfer.cpp" line="188"/>
        <location filename="../../../update/transfer.cpp" line="209"/>
        <source>cannot write %1</source>
        <translation>%1 लिखा नहीं जा सका</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="205"/>
        <source>the installer is larger than 2 GiB</source>
        <translation>इंस्टॉलर 2 GiB से बड़ा है</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="233"/>
        <source>partial download: %1 of %2 bytes</source>
        <translation>अधूरा डाउनलोड: %2 में से %1 बाइट</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="239"/>
        <source>partial download: %1 bytes, at least %2 expected</source>
        <translation>अधूरा डाउनलोड: %1 बाइट, कम से कम %2 अपेक्षित</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="258"/>
        <source>no checksum for the installer: %1</source>
        <translation>इंस्टॉलर का कोई चेकसम नहीं: %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="266"/>
        <source>the installer&apos;s checksum does not match</source>
        <translation>इंस्टॉलर का चेकसम मेल नहीं खाता</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="270"/>
        <source>cannot move the installer into place</source>
        <translation>इंस्टॉलर को उसकी जगह पर नहीं रखा जा सका</translation>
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
        <translation>मरम्मत पूरी हुई</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/message_dialog.cpp" line="83"/>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
</TS>
