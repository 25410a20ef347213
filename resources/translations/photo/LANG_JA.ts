<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>バージョン</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="155"/>
        <source>Edition</source>
        <translation>エディション</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="158"/>
        <source>System Information</source>
        <translation>システム情報</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="161"/>
        <source>Licensed to</source>
        <translation>使用者</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="162"/>
        <source>Product Information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="163"/>
        <source>O. S.</source>
        <translation>OS</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="164"/>
        <source>View User License</source>
        <translation>使用許諾書を表示</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="165"/>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>Copyright (c) Corvessa. 無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/about_dlg.cpp" line="321"/>
        <location filename="../../../photo/ui/about_dlg.cpp" line="398"/>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>AdvancedRepair</name>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="193"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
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
        <translation>次へ</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="401"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="437"/>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="439"/>
        <source>Add a sample JPEG:</source>
        <translation>サンプル JPEG を追加:</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="446"/>
        <source>Add a sample HEIC :</source>
        <translation>サンプル HEIC を追加:</translation>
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
        <translation>名前を変更</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="127"/>
        <source>Skip All</source>
        <translation>すべてスキップ</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="128"/>
        <source>File Name :</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="129"/>
        <source>Rename All</source>
        <translation>すべて名前を変更</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="130"/>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="131"/>
        <source>Rename to :</source>
        <translation>新しい名前:</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="132"/>
        <source>Overwrite All</source>
        <translation>すべて上書き</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="133"/>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="143"/>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="231"/>
        <source>File Exists</source>
        <translation>ファイルが存在します</translation>
    </message>
</context>
<context>
    <name>BackApplicationDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="225"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="227"/>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>この操作を行うと修復結果が消去されます。
前の画面に戻りますか？</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="228"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="228"/>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>サンプルファイルは使用されませんでした: 画像サイズがこの写真と異なります。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="63"/>
        <source>The sample was not used: with its tables the photo does not read as one whole picture.</source>
        <translation>サンプルファイルは使用されませんでした: そのテーブルでは写真が 1 枚の完全な画像になりません。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="278"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="289"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="349"/>
        <source>Thumbnail</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="282"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="301"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="317"/>
        <source>Repaired</source>
        <translation>修復済み</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="88"/>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み取れません。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="90"/>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="92"/>
        <source>The file does not contain a photo.</source>
        <translation>ファイルに写真が含まれていません。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="97"/>
        <source>No photo could be recovered from the file.</source>
        <translation>このファイルから写真を復元できませんでした。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="101"/>
        <source>The file ends before the photo&apos;s picture data: nothing of the photo is left to repair, with or without a sample.</source>
        <translation>ファイルは写真の画像データの前で終わっています。サンプルの有無にかかわらず、修復できる写真の部分は残っていません。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="249"/>
        <source>%1 rows of the photo could not be recovered.</source>
        <translation>写真の %1 行を復元できませんでした。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="253"/>
        <source>%1 columns of the photo could not be recovered.</source>
        <translation>写真の %1 列を復元できませんでした。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="257"/>
        <source>%1 of the photo&apos;s other pictures (a second view, a depth or gain map) could not be recovered.</source>
        <translation>写真のその他の画像のうち %1 件（2つ目の視点、深度マップまたはゲインマップ）を復元できませんでした。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="263"/>
        <source>The photo could not be checked for damage: it was kept as it was.</source>
        <translation>写真の損傷を確認できませんでした。元のまま保存されています。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="315"/>
        <source>No damage found</source>
        <translation>破損は見つかりませんでした</translation>
    </message>
    <message>
        <location filename="../../../photo/app/advance_repair.cpp" line="282"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="300"/>
        <location filename="../../../photo/app/batch_rows.cpp" line="316"/>
        <source>Partly repaired</source>
        <translation>一部修復済み</translation>
    </message>
    <message>
        <location filename="../../../photo/app/batch_rows.cpp" line="348"/>
        <source>Extracted</source>
        <translation>抽出済み</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="227"/>
        <location filename="../../../photo/app/language_help.cpp" line="283"/>
        <location filename="../../../photo/app/run_control.cpp" line="109"/>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="228"/>
        <location filename="../../../photo/app/language_help.cpp" line="284"/>
        <location filename="../../../photo/app/run_control.cpp" line="573"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="229"/>
        <location filename="../../../photo/app/language_help.cpp" line="292"/>
        <location filename="../../../photo/app/run_control.cpp" line="574"/>
        <location filename="../../../photo/app/saving.cpp" line="36"/>
        <source>Save Repaired Files</source>
        <translation>修復済みファイルを保存</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="506"/>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/language_help.cpp" line="303"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source> File Name</source>
        <translation> ファイル名</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="506"/>
        <location filename="../../../photo/app/language_help.cpp" line="303"/>
        <source> Type</source>
        <translation> 種類</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="506"/>
        <location filename="../../../photo/app/language_help.cpp" line="303"/>
        <source> Resolution</source>
        <translation> 解像度</translation>
    </message>
    <message>
        <location filename="../../../photo/app/browse_repair_dlg.cpp" line="593"/>
        <location filename="../../../photo/app/language_help.cpp" line="309"/>
        <source>Are you sure you want to exit?</source>
        <translation>終了してもよろしいですか？</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="82"/>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="82"/>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="83"/>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="83"/>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="84"/>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="84"/>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="85"/>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="85"/>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="86"/>
        <source>Portuguese (Brazil)</source>
        <translation>ポルトガル語 (ブラジル)</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="86"/>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="87"/>
        <source>Hindi</source>
        <translation>ヒンディー語</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="127"/>
        <location filename="../../../photo/app/language_help.cpp" line="142"/>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="267"/>
        <location filename="../../../photo/app/language_help.cpp" line="268"/>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="269"/>
        <location filename="../../../photo/app/language_help.cpp" line="270"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="271"/>
        <location filename="../../../photo/app/language_help.cpp" line="272"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="273"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="281"/>
        <location filename="../../../photo/app/run_control.cpp" line="107"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="282"/>
        <location filename="../../../photo/app/run_control.cpp" line="108"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="285"/>
        <location filename="../../../photo/app/language_help.cpp" line="327"/>
        <source>More Tools</source>
        <translation>その他のツール</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="287"/>
        <location filename="../../../photo/app/language_help.cpp" line="347"/>
        <source>Monitor Drive</source>
        <translation>ドライブの監視</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="287"/>
        <location filename="../../../photo/app/language_help.cpp" line="344"/>
        <source>Recover Data</source>
        <translation>データの復元</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="287"/>
        <location filename="../../../photo/app/language_help.cpp" line="346"/>
        <source>Repair Video</source>
        <translation>動画の修復</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="288"/>
        <location filename="../../../photo/app/language_help.cpp" line="345"/>
        <source>Recover Photo</source>
        <translation>写真の復元</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="293"/>
        <location filename="../../../photo/app/language_help.cpp" line="294"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source> Path</source>
        <translation> パス</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="300"/>
        <location filename="../../../photo/app/run_control.cpp" line="151"/>
        <source> Size (KB)</source>
        <translation> サイズ (KB)</translation>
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
        <translation>状態</translation>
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
        <translation> 更新日時</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="302"/>
        <location filename="../../../photo/app/run_control.cpp" line="152"/>
        <source> Created Date</source>
        <translation> 作成日時</translation>
    </message>
    <message>
        <location filename="../../../photo/app/language_help.cpp" line="304"/>
        <location filename="../../../photo/app/results_page.cpp" line="386"/>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>「修復済みファイルを保存」ですべての写真を保存できます。ファイルをクリックするとプレビューします。 </translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="322"/>
        <source>Repair process completed.</source>
        <translation>修復処理が完了しました。</translation>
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
        <translation>プログラムを起動できませんでした。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="263"/>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>修復処理が完了しました。

サムネイルは &apos;filename_Tx&apos; として表示されます。
サムネイルは大きな JPEG 内の小さな画像です。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="256"/>
        <location filename="../../../photo/app/results_page.cpp" line="352"/>
        <location filename="../../../photo/app/run_control.cpp" line="547"/>
        <source>Advance Repair</source>
        <translation>高度な修復</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="251"/>
        <source>Repair Stopped</source>
        <translation>修復を停止しました</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="252"/>
        <source>Repair process stopped.

Files that were not processed are marked &apos;Aborted&apos;.</source>
        <translation>修復処理を停止しました。

処理されなかったファイルには「中止」と表示されます。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="257"/>
        <source>No repaired photo could be made with this sample file.

Try another photo taken with the same camera.</source>
        <translation>このサンプルファイルでは写真を修復できませんでした。

同じカメラで撮影した別の写真をお試しください。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="267"/>
        <location filename="../../../photo/app/results_page.cpp" line="271"/>
        <location filename="../../../photo/app/results_page.cpp" line="275"/>
        <source>Repair Incomplete</source>
        <translation>修復未完了</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="268"/>
        <source>Some photos could be repaired only in part: damage took part of the picture.</source>
        <translation>一部の写真は部分的にしか修復できませんでした。破損により画像の一部が失われています。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="272"/>
        <source>Some photos could not be repaired.</source>
        <translation>一部の写真を修復できませんでした。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="276"/>
        <source>No photo could be repaired yet. Click &apos;Advance Repair&apos; on a photo&apos;s row to repair it with a sample photo from the same camera.</source>
        <translation>まだ修復できた写真はありません。写真の行の「高度な修復」をクリックすると、同じカメラで撮影したサンプル写真を使って修復できます。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="280"/>
        <source>Repair Failed</source>
        <translation>修復失敗</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="281"/>
        <source>No photo could be repaired.</source>
        <translation>写真を修復できませんでした。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="290"/>
        <source>Repaired: %1 of %2</source>
        <translation>修復済み: %1 / %2</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="292"/>
        <source>Partly repaired: %1</source>
        <translation>一部修復済み: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="294"/>
        <source>No damage found: %1</source>
        <translation>破損なし: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="296"/>
        <source>Need Advance Repair: %1</source>
        <translation>高度な修復が必要: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="298"/>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="316"/>
        <source>Repair process stopped.</source>
        <translation>修復処理を停止しました。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="318"/>
        <source>The sample file did not help.</source>
        <translation>サンプルファイルを使用しても修復できませんでした。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="365"/>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="365"/>
        <source>Not written</source>
        <translation>書き込み失敗</translation>
    </message>
    <message>
        <location filename="../../../photo/app/results_page.cpp" line="367"/>
        <source>Aborted</source>
        <translation>中止</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="79"/>
        <source>Already added files</source>
        <translation>追加済みのファイル</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="81"/>
        <source>File name already added to list.</source>
        <translation>このファイル名は既にリストに追加されています。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="104"/>
        <source>Select Images</source>
        <translation>画像の選択</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="105"/>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="392"/>
        <location filename="../../../photo/app/run_control.cpp" line="640"/>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>写真の数とファイルサイズによっては、時間がかかる場合があります。処理が完了するまでお待ちください。</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="396"/>
        <location filename="../../../photo/app/run_control.cpp" line="644"/>
        <source>Repairing selected photos</source>
        <translation>選択した写真を修復しています</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="522"/>
        <source>%1 Invalid File</source>
        <translation>無効なファイル %1 件</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="522"/>
        <source>%1 Invalid Files</source>
        <translation>無効なファイル %1 件</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="524"/>
        <source>%1 Thumbnail Absent</source>
        <translation>サムネイルなし %1 件</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="524"/>
        <source>%1 Thumbnails Absent</source>
        <translation>サムネイルなし %1 件</translation>
    </message>
    <message>
        <location filename="../../../photo/app/run_control.cpp" line="531"/>
        <source>Repairing file %1 of %2</source>
        <translation>ファイルを修復中 %1 / %2</translation>
    </message>
    <message>
        <location filename="../../../photo/app/saving.cpp" line="26"/>
        <source>... and %1 more</source>
        <translation>... ほか %1 件</translation>
    </message>
    <message>
        <location filename="../../../photo/app/saving.cpp" line="38"/>
        <source>These files could not be saved:</source>
        <translation>次のファイルを保存できませんでした:</translation>
    </message>
    <message>
        <location filename="../../../photo/app/saving.cpp" line="50"/>
        <source>Select Folder</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="58"/>
        <source>standard selfie</source>
        <translation>標準のセルフィー</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="59"/>
        <source>full-screen selfie</source>
        <translation>全画面のセルフィー</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="61"/>
        <source>square selfie or full-screen photo</source>
        <translation>正方形のセルフィーまたは全画面の写真</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="62"/>
        <source>1:1 selfie</source>
        <translation>1:1 のセルフィー</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="63"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="64"/>
        <source>9:16 selfie</source>
        <translation>9:16 のセルフィー</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="65"/>
        <source>3:4 selfie</source>
        <translation>3:4 のセルフィー</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="66"/>
        <source>full-screen photo</source>
        <translation>全画面の写真</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="68"/>
        <source>square photo or 3:4 selfie</source>
        <translation>正方形の写真または 3:4 のセルフィー</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="69"/>
        <source>1:1 photo</source>
        <translation>1:1 の写真</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="70"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="71"/>
        <source>9:16 photo</source>
        <translation>9:16 の写真</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="72"/>
        <source>4:5 selfie</source>
        <translation>4:5 のセルフィー</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="73"/>
        <source>standard photo</source>
        <translation>標準の写真</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="74"/>
        <source>3:4 photo</source>
        <translation>3:4 の写真</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="75"/>
        <source>high-resolution photo</source>
        <translation>高解像度の写真</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="86"/>
        <source>Advance Repair

Use this option to repair severely damaged JPEG.
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device. The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>高度な修復

重度に破損した JPEG を修復します。
「次へ」で、同じデバイスで撮影した同じ形式の「サンプル JPEG」を追加します。サンプルと破損した JPEG は変更されません。</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="94"/>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image.
Click Next to add a sample HEIC image of the same format. The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation>高度な修復

重度に破損した HEIC 画像を修復します。
「次へ」で、同じ形式のサンプル HEIC 画像を追加します。サンプルと破損した HEIC は変更されません。</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="99"/>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image.
Click Next to add a sample HEIC image (&apos;%1&apos;) of the same format. The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation>高度な修復

重度に破損した HEIC 画像を修復します。
「次へ」で、同じ形式のサンプル HEIC 画像（&apos;%1&apos;）を追加します。サンプルと破損した HEIC は変更されません。</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="103"/>
        <source>The folder %1 is gone or cannot be made. Choose another folder.</source>
        <translation>フォルダー %1 が存在しないか、作成できません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="117"/>
        <source>The folder %1 is read-only. Choose another folder.</source>
        <translation>フォルダー %1 は読み取り専用です。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="121"/>
        <source>The disk of the folder %1 is full. Free some space or choose another folder.</source>
        <translation>フォルダー %1 のディスクがいっぱいです。空き容量を増やすか、別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/save_prompt_dialogs.cpp" line="126"/>
        <source>Nothing can be written to the folder %1. Choose another folder.</source>
        <translation>フォルダー %1 に書き込めません。別のフォルダーを選択してください。</translation>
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
        <translation>更新を確認しています...</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="191"/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="193"/>
        <source>Are you sure you want to exit?</source>
        <translation>終了してもよろしいですか？</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="194"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="194"/>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>フォルダー名: </translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="97"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="98"/>
        <source>Rename to : </source>
        <translation>新しい名前: </translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="99"/>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/folder_exist.cpp" line="100"/>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="92"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="98"/>
        <source>Downloading under progress...</source>
        <translation>ダウンロードしています...</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="100"/>
        <source>Downloading Files</source>
        <translation>ファイルをダウンロード中</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="108"/>
        <source>Update successfully installed</source>
        <translation>更新が正常にインストールされました</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="109"/>
        <source>Update of Brimlow  downloaded and installed successfully.</source>
        <translation>Brimlow の更新プログラムのダウンロードとインストールが完了しました。</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="111"/>
        <source>Click on OK and restart %1 to run updated %1.</source>
        <translation>「OK」をクリックして %1 を再起動すると、更新版の %1 を使用できます。</translation>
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
        <translation>フォルダーが存在します</translation>
    </message>
</context>
<context>
    <name>InstalledDocuments</name>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="40"/>
        <source>The user guide is not installed.</source>
        <translation>ユーザーガイドがインストールされていません。</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="44"/>
        <source>The help cannot be shown: no web browser was found.</source>
        <translation>ヘルプを表示できません。Web ブラウザーが見つかりませんでした。</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="48"/>
        <source>The user license is not installed.</source>
        <translation>使用許諾書がインストールされていません。</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../../../ui/picture_words.h" line="10"/>
        <source>Add File</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="11"/>
        <source>Click the File to Preview</source>
        <translation>ファイルをクリックしてプレビュー</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="12"/>
        <source>No Preview Available</source>
        <translation>プレビューはありません</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="13"/>
        <source>Preview Not Supported</source>
        <translation>プレビュー非対応</translation>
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
        <translation>利用可能な更新はありません。</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="162"/>
        <source>the update link is empty</source>
        <translation>更新リンクが空です</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="169"/>
        <source>the update link is not a valid address</source>
        <translation>更新リンクが有効なアドレスではありません</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="173"/>
        <source>only secure (https) update links are accepted</source>
        <translation>安全な (https) 更新リンクのみ使用できます</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="202"/>
        <source>Unable to save the file %1 : %2</source>
        <translation>ファイルを保存できません %1 : %2</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="220"/>
        <source>Time Elapsed: %1 sec (%2 MB copied)</source>
        <translation>経過時間: %1 秒 (%2 MB コピー済み)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../../photo/app/startup.cpp" line="92"/>
        <source>Brimlow already running.</source>
        <translation>Brimlow は既に実行中です。</translation>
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
        <translation>更新に失敗しました 

 ダウンロードしたインストーラーを検証できなかったため、削除しました。何もインストールされていません。</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="248"/>
        <source>Update failed 

 Update failed due to partial download.</source>
        <translation>更新に失敗しました 

 ダウンロードが完了しなかったため、更新に失敗しました。</translation>
    </message>
    <message>
        <location filename="../../../photo/update/download_app.cpp" line="263"/>
        <source>Update failed 

 The installer could not be started. It was kept at %1</source>
        <translation>更新に失敗しました 

 インストーラーを起動できませんでした。インストーラーは次の場所に保存されています: %1</translation>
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
        <translation>新しいマイナー更新 %1 を利用できます。「更新」をクリックして続行してください。</translation>
    </message>
    <message>
        <location filename="../../../photo/update/show_update.cpp" line="132"/>
        <source>A new major release %1 is available. Click Update to proceed further.</source>
        <translation>新しいメジャー リリース %1 を利用できます。「更新」をクリックして続行してください。</translation>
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
        <translation>すべて選択</translation>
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
        <translation>サムネイルを表示</translation>
    </message>
</context>
<context>
    <name>ReferenceFileDlg</name>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="236"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="238"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;サンプル JPEG を追加:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="284"/>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="286"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="288"/>
        <source>Apply to all JPEG of same format.</source>
        <translation>同じ形式のすべての JPEG に適用</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="314"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="325"/>
        <source>Add File</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="315"/>
        <location filename="../../../photo/ui/advance_repair_dialogs.cpp" line="326"/>
        <source>Images</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../../../photo/ui/already_exist_file_dlg.cpp" line="162"/>
        <source>Copy(%1)_</source>
        <translation>コピー(%1)_</translation>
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
        <translation>ここをクリック</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="82"/>
        <source>to open containing folder.</source>
        <translation>すると保存先のフォルダーを開きます。</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="115"/>
        <source>Saving Complete</source>
        <translation>保存完了</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="115"/>
        <source>Nothing Saved</source>
        <translation>保存されたファイルはありません</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="124"/>
        <source>%1 saved, %2 skipped.</source>
        <translation>%1 件保存、%2 件スキップしました。</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/saving_finish_dlg.cpp" line="125"/>
        <source>Image(s) saved successfully.</source>
        <translation>画像を保存しました。</translation>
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
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../../../photo/update/show_update.cpp" line="105"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>StopDlg</name>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="258"/>
        <source>Stop Repair</source>
        <translation>修復の停止</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="261"/>
        <source>Do you want to stop the current process?</source>
        <translation>現在の処理を停止しますか？</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="262"/>
        <source>You can&apos;t resume the process from this point. The photos repaired so far are kept.</source>
        <translation>ここから処理を再開することはできません。ここまでに修復した写真は保持されます。</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="264"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/confirm_dialogs.cpp" line="264"/>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../../update/update_check.cpp" line="32"/>
        <source>Updates cannot be checked: no update address is set up.</source>
        <translation>更新を確認できません: 更新先のアドレスが設定されていません。</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="35"/>
        <source>Updates cannot be checked: the update address is refused because it is not secure (it must start with https://).</source>
        <translation>更新を確認できません: 更新アドレスが安全でないため拒否されました（https:// で始まる必要があります）。</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="40"/>
        <source>Could not check for updates: the update server was not found.</source>
        <translation>更新を確認できませんでした: 更新サーバーが見つかりませんでした。</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="43"/>
        <source>Could not check for updates: the update server refused the connection.</source>
        <translation>更新を確認できませんでした: 更新サーバーが接続を拒否しました。</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="47"/>
        <source>Could not check for updates: the update server did not answer in time.</source>
        <translation>更新を確認できませんでした: 更新サーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="51"/>
        <source>Could not check for updates: the update server&apos;s answer was not understood.</source>
        <translation>更新を確認できませんでした: 更新サーバーの応答を解釈できませんでした。</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="54"/>
        <source>Could not check for updates.</source>
        <translation>更新を確認できませんでした。</translation>
    </message>
</context>
<context>
    <name>UpdateTransfer</name>
    <message>
        <location filename="../../../update/transfer.cpp" line="33"/>
        <source>the transfer timed out</source>
        <translation>転送がタイムアウトしました</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="35"/>
        <source>the server answered %1</source>
        <translation>サーバーの応答: %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="101"/>
        <location filename="../../../update/transfer.cpp" line="183"/>
        <source>refused URL %1</source>
        <translation>URL %1 は拒否されました</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="117"/>
        <source>the version file is too large</source>
        <translation>バージョンファイルが大きすぎます</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="126"/>
        <source>the version file is empty</source>
        <translation>バージョンファイルが空です</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="132"/>
        <location filename="../../../update/transfer.cpp" line="188"/>
        <location filename="../../../update/transfer.cpp" line="209"/>
        <source>cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="205"/>
        <source>the installer is larger than 2 GiB</source>
        <translation>インストーラーが 2 GiB を超えています</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="233"/>
        <source>partial download: %1 of %2 bytes</source>
        <translation>ダウンロードが不完全です: %2 バイト中 %1 バイト</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="239"/>
        <source>partial download: %1 bytes, at least %2 expected</source>
        <translation>ダウンロードが不完全です: %1 バイト (%2 バイト以上が必要)</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="258"/>
        <source>no checksum for the installer: %1</source>
        <translation>インストーラーのチェックサムがありません: %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="266"/>
        <source>the installer&apos;s checksum does not match</source>
        <translation>インストーラーのチェックサムが一致しません</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="270"/>
        <source>cannot move the installer into place</source>
        <translation>インストーラーを所定の場所に移動できません</translation>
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
        <translation>修復完了</translation>
    </message>
    <message>
        <location filename="../../../photo/ui/message_dialog.cpp" line="83"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
