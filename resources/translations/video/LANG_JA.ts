<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="171"/>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="173"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="175"/>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="174"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="218"/>
        <source>Copyright © Corvessa. All rights reserved.</source>
        <translation>Copyright © Corvessa. 無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="176"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="336"/>
        <source>System Information</source>
        <translation>システム情報</translation>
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
        <translation>使用者</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="180"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="334"/>
        <source>Product Information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="183"/>
        <source>O. S.</source>
        <translation>OS</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="184"/>
        <source>View User License</source>
        <translation>使用許諾書を表示</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="185"/>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="421"/>
        <source>Copyright © Corvessa. All rights reserved.</source>
        <translation>Copyright © Corvessa. 無断複写・転載を禁じます。</translation>
    </message>
</context>
<context>
    <name>AdvancedRepair</name>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="144"/>
        <source>Advance Repair</source>
        <translation>高度な修復</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="145"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;; font-weight:600;&quot;&gt;Advance Repair&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Use this option to repair severely damaged videos. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Click &amp;quot;Next&amp;quot; to add a &apos;sample video&apos; of the same format, shot using the same device.&lt;/span&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;The sample and the damaged video remain unchanged during repair process.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;; font-weight:600;&quot;&gt;高度な修復&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;重度に破損した動画を修復するには、このオプションを使用します。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;&amp;quot;次へ&amp;quot; をクリックして、同じデバイスで撮影した同じ形式の「サンプル動画」を追加してください。&lt;/span&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;修復処理中、サンプルと破損した動画は変更されません。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>次へ</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="319"/>
        <source>Learn More</source>
        <translation>詳細</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="320"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="401"/>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="65"/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="73"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="73"/>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="74"/>
        <source>Are you sure you want to exit?</source>
        <translation>終了してもよろしいですか？</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="119"/>
        <source>Exit </source>
        <translation>終了 </translation>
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
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="73"/>
        <source>Downloading Files</source>
        <translation>ファイルをダウンロード中</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="74"/>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Update successfully installed&lt;/span&gt;&lt;br/&gt;Update of Quorrin downloaded and installed successfully.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Click on OK and restart Quorrin to run updated Quorrin.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;更新が正常にインストールされました&lt;/span&gt;&lt;br/&gt;Quorrin の更新プログラムのダウンロードとインストールが完了しました。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;「OK」をクリックして Quorrin を再起動すると、更新版の Quorrin を使用できます。&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="79"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="80"/>
        <source>Downloading under progress...</source>
        <translation>ダウンロードしています...</translation>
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
    <name>MessageDlg</name>
    <message>
        <location filename="../../../video/ui/message_dlg.cpp" line="38"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../video/ui/message_dlg.cpp" line="55"/>
        <source>The page could not be opened: no web browser was found.</source>
        <translation>ページを開けませんでした。Web ブラウザーが見つかりません。</translation>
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
        <location filename="../../../video/about_update/check_update.cpp" line="19"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/check_update.cpp" line="20"/>
        <source>Checking For Update ...</source>
        <translation>更新を確認しています...</translation>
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
        <translation>専用のダウンロードフォルダーがありません</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="139"/>
        <source>no usable update link</source>
        <translation>使用できる更新リンクがありません</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="143"/>
        <source>only secure links are used</source>
        <translation>安全なリンクのみ使用されます</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="161"/>
        <source>Time Elapsed: %1 sec (%2 MB copied)</source>
        <translation>経過時間: %1 秒 (%2 MB コピー済み)</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="170"/>
        <source>Unable to save the file %1</source>
        <translation>ファイルを保存できません: %1</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="185"/>
        <source>the installer could not be started</source>
        <translation>インストーラーを起動できませんでした</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="203"/>
        <location filename="../../../video/about_update/download_app.cpp" line="221"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../../video/about_update/check_update.cpp" line="49"/>
        <source>No update available.</source>
        <translation>利用可能な更新はありません。</translation>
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
        <translation>新しいマイナー更新 %1 を利用できます。「更新」をクリックして続行してください。</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="96"/>
        <source>A new major release %1 is available. Click Update to proceed further.</source>
        <translation>新しいメジャー リリース %1 を利用できます。「更新」をクリックして続行してください。</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="114"/>
        <location filename="../../../video/about_update/show_update.cpp" line="151"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>QuestionDlg</name>
    <message>
        <location filename="../../../video/ui/question_dlg.cpp" line="27"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../../../video/ui/question_dlg.cpp" line="27"/>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>高度な修復</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="196"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample video:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;サンプル動画を追加:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="197"/>
        <source>Apply to all files of same format.</source>
        <translation>同じ形式のすべてのファイルに適用</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="223"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="256"/>
        <source>Video (%1)</source>
        <translation>ビデオ (%1)</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="259"/>
        <source>Choose a Sample Video</source>
        <translation>サンプルビデオの選択</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="224"/>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="225"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="229"/>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
</context>
<context>
    <name>RepairSuccessDlg</name>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.cpp" line="28"/>
        <source>Video file repaired successfully!</source>
        <translation>動画ファイルを修復しました。</translation>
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
        <translation>修復済みファイルを保存</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="83"/>
        <source>Save repaired file at source location.</source>
        <translation>修復済みファイルを元の場所に保存する</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="84"/>
        <source>Save file at custom location.</source>
        <translation>指定した場所にファイルを保存する</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="109"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="110"/>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="111"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="112"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="159"/>
        <source>Select Folder</source>
        <translation>フォルダーの選択</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="65"/>
        <source>Update</source>
        <translation>更新</translation>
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
        <translation>ここから処理を再開することはできません。修復済みの動画は保持されます。</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="35"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="36"/>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="51"/>
        <source>Do you want to stop the current process?</source>
        <translation>現在の処理を停止しますか？</translation>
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
        <translation>ここをクリック</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="111"/>
        <location filename="../../../video/app/video_repair_win.ui" line="362"/>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="222"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;List of video files&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;動画ファイルの一覧&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="250"/>
        <source>Overall Progress</source>
        <translation>全体の進行状況</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="256"/>
        <source>What is a reference file?</source>
        <translation>参照ファイルとは？</translation>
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
        <translation>完了</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1336"/>
        <location filename="../../../video/app/saving.cpp" line="147"/>
        <source>Awaiting Action</source>
        <translation>操作待ち</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="95"/>
        <location filename="../../../video/app/languages.cpp" line="274"/>
        <location filename="../../../video/app/run_control.cpp" line="1148"/>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="95"/>
        <location filename="../../../video/app/languages.cpp" line="284"/>
        <location filename="../../../video/app/run_control.cpp" line="1166"/>
        <location filename="../../../video/app/run_control.cpp" line="1410"/>
        <source>Advance Repair</source>
        <translation>高度な修復</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="127"/>
        <location filename="../../../video/app/languages.cpp" line="351"/>
        <source>Advance Repair Running</source>
        <translation>高度な修復を実行中</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="128"/>
        <location filename="../../../video/app/languages.cpp" line="352"/>
        <source>Please wait while the &apos;Advance Repair&apos; process is running.</source>
        <translation>「高度な修復」を実行しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="155"/>
        <source>No video player was found to preview the video.</source>
        <translation>動画をプレビューするための動画プレーヤーが見つかりませんでした。</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="171"/>
        <source>The video player could not be started.</source>
        <translation>動画プレーヤーを起動できませんでした。</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="60"/>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="60"/>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="61"/>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="61"/>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="62"/>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="62"/>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="63"/>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="63"/>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="64"/>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="64"/>
        <source>Portuguese (Brazil)</source>
        <translation>ポルトガル語 (ブラジル)</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="65"/>
        <source>Hindi</source>
        <translation>ヒンディー語</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="78"/>
        <location filename="../../../video/app/languages.cpp" line="107"/>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="220"/>
        <location filename="../../../video/app/languages.cpp" line="238"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source> File Name</source>
        <translation> ファイル名</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="221"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source>  Path</source>
        <translation>  パス</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="222"/>
        <location filename="../../../video/app/languages.cpp" line="240"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source> Size (MB)</source>
        <translation> サイズ (MB)</translation>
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
        <translation> 更新日時</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="227"/>
        <location filename="../../../video/app/languages.cpp" line="246"/>
        <location filename="../../../video/app/run_control.cpp" line="480"/>
        <location filename="../../../video/app/run_control.cpp" line="702"/>
        <source> Created Date</source>
        <translation> 作成日時</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="228"/>
        <location filename="../../../video/app/run_control.cpp" line="702"/>
        <source> Status</source>
        <translation> 状態</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="229"/>
        <location filename="../../../video/app/run_control.cpp" line="703"/>
        <source> Action</source>
        <translation> 操作</translation>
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
        <translation>修復状況</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="232"/>
        <location filename="../../../video/app/run_control.cpp" line="703"/>
        <source>Source Path</source>
        <translation>元のパス</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="239"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <source> Path</source>
        <translation> パス</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="243"/>
        <location filename="../../../video/app/run_control.cpp" line="480"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="310"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="132"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="311"/>
        <location filename="../../../video/app/languages.cpp" line="312"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="133"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="134"/>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="313"/>
        <location filename="../../../video/app/languages.cpp" line="314"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="135"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="136"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="315"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="170"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="316"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="169"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="317"/>
        <location filename="../../../video/app/languages.cpp" line="318"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="137"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="138"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="319"/>
        <location filename="../../../video/app/languages.cpp" line="320"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="331"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="88"/>
        <source>Add Videos</source>
        <translation>動画を追加</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="332"/>
        <location filename="../../../video/app/tools_help.cpp" line="133"/>
        <source>More Tools</source>
        <translation>その他のツール</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="334"/>
        <location filename="../../../video/app/tools_help.cpp" line="150"/>
        <source>Recover Data</source>
        <translation>データの復元</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="335"/>
        <location filename="../../../video/app/tools_help.cpp" line="149"/>
        <source>Monitor Drive</source>
        <translation>ドライブの監視</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="336"/>
        <location filename="../../../video/app/tools_help.cpp" line="151"/>
        <source>Repair Photo</source>
        <translation>写真の修復</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="337"/>
        <location filename="../../../video/app/tools_help.cpp" line="152"/>
        <source>Recover Photo</source>
        <translation>写真の復元</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="343"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="100"/>
        <source>Save Repaired Files</source>
        <translation>修復済みファイルを保存</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="344"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="101"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="345"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="89"/>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="354"/>
        <location filename="../../../video/app/run_control.cpp" line="687"/>
        <source>Repairing selected videos</source>
        <translation>選択した動画を修復しています</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="355"/>
        <location filename="../../../video/app/run_control.cpp" line="688"/>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>動画の数とファイルサイズによっては、時間がかかる場合があります。処理が完了するまでお待ちください。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1443"/>
        <source>Repair Process Completed</source>
        <translation>修復処理が完了しました</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1433"/>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired videos. Click the &apos;Preview&apos; under Action column to preview repaired videos. </source>
        <translation>「修復済みファイルを保存」をクリックすると、修復したすべての動画を保存できます。修復した動画をプレビューするには、「操作」列の「プレビュー」をクリックしてください。 </translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="361"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="90"/>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>修復する破損した動画を追加してください</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="363"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="94"/>
        <source>Repair Your Videos</source>
        <translation>動画を修復</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="365"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="96"/>
        <source>Click &apos;Repair&apos; button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>「修復」ボタンをクリックすると、破損した動画を修復します。動画の数とサイズによっては時間がかかる場合があります。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="106"/>
        <source>Not a Video</source>
        <translation>動画ではありません</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="107"/>
        <source>Empty File</source>
        <translation>空のファイル</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="108"/>
        <source>Unreadable</source>
        <translation>読み取り不可</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="116"/>
        <source>This file is not a video, so it cannot be repaired.</source>
        <translation>このファイルは動画ではないため、修復できません。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="117"/>
        <source>This file is empty, so it cannot be repaired.</source>
        <translation>このファイルは空のため、修復できません。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="118"/>
        <source>This file cannot be read, so it cannot be repaired.</source>
        <translation>このファイルは読み取れないため、修復できません。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="132"/>
        <source>The repaired video could not be written: the folder %1 is read-only. Choose another folder for the repaired videos.</source>
        <translation>修復したビデオを書き込めませんでした: フォルダー %1 は読み取り専用です。修復したビデオの保存先に別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="136"/>
        <source>The repaired video could not be written: the disk that holds %1 is full. Free some space or choose another folder.</source>
        <translation>修復したビデオを書き込めませんでした: %1 があるディスクがいっぱいです。空き容量を増やすか、別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="140"/>
        <source>The repaired video could not be written: the folder %1 no longer exists. Choose another folder.</source>
        <translation>修復したビデオを書き込めませんでした: フォルダー %1 はもう存在しません。別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="144"/>
        <source>The repaired video could not be written: %1 is not a folder. Move that file away or choose another folder.</source>
        <translation>修復したビデオを書き込めませんでした: %1 はフォルダーではありません。そのファイルを移動するか、別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="190"/>
        <source>The repaired video was no better than the damaged file, so it was not kept.</source>
        <translation>修復したビデオは破損したファイルより良くならなかったため、保存しませんでした。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="193"/>
        <source>The repaired video held no pictures, so it was not kept.</source>
        <translation>修復したビデオに映像フレームが一つもなかったため、保存しませんでした。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="186"/>
        <source>Try Advance Repair with a sample: a healthy video recorded by the same camera with the same settings.</source>
        <translation>サンプルを使って高度な修復をお試しください。サンプルは、同じカメラで同じ設定で録画された正常な動画です。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="191"/>
        <location filename="../../../video/app/run_control.cpp" line="199"/>
        <source>The damaged file still plays as it is: open it in your video player.</source>
        <translation>破損したファイルはそのままでも再生できます。お使いの動画プレーヤーで開いてください。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="201"/>
        <source>This video&apos;s picture format (%1) is not one this program can repair.</source>
        <translation>この動画の映像形式 (%1) は、このプログラムでは修復できません。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="222"/>
        <source>More pictures play than before.</source>
        <translation>以前より多くの映像が再生されます。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="224"/>
        <source>More sound plays than before.</source>
        <translation>以前より多くの音声が再生されます。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="244"/>
        <source>Part of this video could not be recovered.</source>
        <translation>この動画の一部は修復できませんでした。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="247"/>
        <source>Pictures left out: at least %1</source>
        <translation>含まれていない映像フレーム: 少なくとも %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="249"/>
        <source>Sound frames left out: at least %1</source>
        <translation>含まれていない音声フレーム: 少なくとも %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="251"/>
        <source>Pictures left out: %1 (%2 s)</source>
        <translation>含まれていない映像フレーム: %1 (%2 秒)</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="254"/>
        <source>Pictures left out: %1</source>
        <translation>含まれていない映像フレーム: %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="256"/>
        <source>Sound frames left out: %1 (%2 s)</source>
        <translation>含まれていない音声フレーム: %1 (%2 秒)</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="259"/>
        <source>Sound frames left out: %1</source>
        <translation>含まれていない音声フレーム: %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="261"/>
        <source>Sound lost: the repaired video has no sound.</source>
        <translation>音声が失われました: 修復したビデオには音声がありません。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="267"/>
        <source>Video (%1)</source>
        <translation>ビデオ (%1)</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="461"/>
        <source>Add File</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="515"/>
        <source>Files already added to list will be skipped.</source>
        <translation>既にリストに追加されているファイルはスキップされます。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="555"/>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>修復済みファイルは元のファイルと同じ場所に保存されます。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="556"/>
        <source>To change location</source>
        <translation>保存先を変更するには</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="567"/>
        <source>List of video files</source>
        <translation>動画ファイルの一覧</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="630"/>
        <source>Choose Location</source>
        <translation>保存先の選択</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="854"/>
        <source>You can&apos;t resume the process from this point. The videos repaired so far are kept.</source>
        <translation>ここから処理を再開することはできません。修復済みの動画は保持されます。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1021"/>
        <source>The timing of the pictures could not be read and was guessed: the video may play too fast or too slow.</source>
        <translation>映像のタイミングを読み取れなかったため推定しました。動画の再生が速すぎる、または遅すぎる場合があります。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="196"/>
        <source>The repaired video did not play as a video should, so it was not kept.</source>
        <translation>修復したビデオが正常なビデオとして再生できなかったため、保存しませんでした。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1023"/>
        <source>The repaired video could not be checked in time: it was kept as it was rebuilt.</source>
        <translation>修復したビデオを時間内に確認できませんでした。再構築したままの状態で保存しました。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1025"/>
        <source>Cut short: the end of the recording is missing; how much cannot be told from the file.</source>
        <translation>途中で切れています。録画の終わりが欠けていますが、どれだけ欠けているかはファイルからは分かりません。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="212"/>
        <source>Its index was rebuilt: it can be sought.</source>
        <translation>インデックスを再構築しました。任意の位置へシークできます。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="214"/>
        <source>Its length now reads as it plays.</source>
        <translation>表示される長さが再生時間と一致するようになりました。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="216"/>
        <source>Damaged pictures were taken out.</source>
        <translation>破損した映像を取り除きました。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="220"/>
        <source>More pictures and sound play than before.</source>
        <translation>以前より多くの映像と音声が再生されます。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1333"/>
        <source>Queued</source>
        <translation>待機中</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="659"/>
        <source>These files were left out: a file of the same name is repaired into the same folder.</source>
        <translation>次のファイルは除外されました: 同じ名前のファイルが同じフォルダーに修復されます。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="205"/>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>この動画は重度に破損しています。保存する前に、高度な修復を実行して修復してください。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="848"/>
        <source>This process will stop after processing the current file.</source>
        <translation>現在のファイルの処理が終わった時点で、処理を停止します。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="849"/>
        <source>Do you want to stop the process?</source>
        <translation>処理を停止しますか？</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="851"/>
        <source>Do you want to stop the current process?</source>
        <translation>現在の処理を停止しますか？</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="947"/>
        <source>Repairing </source>
        <translation>修復中: </translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1334"/>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1179"/>
        <source>Write Failed</source>
        <translation>書き込み失敗</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1440"/>
        <source>Repair Failed</source>
        <translation>修復失敗</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1441"/>
        <source>No video was repaired, so there is nothing to save.</source>
        <translation>修復されたビデオがないため、保存するものはありません。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1319"/>
        <source>%1 repaired videos could not be written.</source>
        <translation>修復したビデオ %1 本を書き込めませんでした。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1027"/>
        <source>The beginning of the recording is missing; how much cannot be told from the file.</source>
        <translation>録画の始まりが欠けていますが、どれだけ欠けているかはファイルからは分かりません。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1321"/>
        <source>No video was repaired.</source>
        <translation>修復されたビデオはありません。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1325"/>
        <source>The sample did not help repair this video. Try another sample from the same camera.</source>
        <translation>サンプルを使用しても、この動画を修復できませんでした。同じカメラで撮影した別のサンプルをお試しください。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1326"/>
        <source>The sample did not help repair %1 of the %2 videos. Try another sample from the same camera.</source>
        <translation>サンプルを使用しても、%2 件中 %1 件の動画を修復できませんでした。同じカメラで撮影した別のサンプルをお試しください。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1338"/>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1339"/>
        <source>Not Repaired</source>
        <translation>未修復</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1436"/>
        <source>Repair Process Stopped</source>
        <translation>修復処理を停止しました</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1438"/>
        <source>The process was stopped. There are no repaired videos to save.</source>
        <translation>処理は停止されました。保存できる修復済みの動画はありません。</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="94"/>
        <source>Wait while repaired files are being saved.</source>
        <translation>修復済みファイルを保存しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="191"/>
        <source> and %1 more</source>
        <translation> ほか %1 件</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="192"/>
        <source>%1 of %2 repaired files saved. Not saved (the folder already holds the name, or the copy failed): %3</source>
        <translation>修復済みファイル %2 件中 %1 件を保存しました。保存されなかったファイル (フォルダー内に同じ名前が既にあるか、コピーに失敗しました): %3</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="270"/>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>このページを離れる前に、重度に破損した動画に高度な修復を実行しますか？</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="265"/>
        <source>Some videos still wait for Advance Repair.
Do you want to go back anyway?</source>
        <translation>高度な修復を待っている動画がまだあります。
それでも前の画面に戻りますか？</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="175"/>
        <source>The repaired videos were saved in %1.</source>
        <translation>修復したビデオを %1 に保存しました。</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="180"/>
        <source>The folder %1 is read-only. Choose another folder.</source>
        <translation>フォルダー %1 は読み取り専用です。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="242"/>
        <source>The repaired videos are kept in %1.</source>
        <translation>修復したビデオは %1 にあります。</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="244"/>
        <source>The repaired videos are kept in these folders:
%1</source>
        <translation>修復したビデオは次のフォルダーにあります:
%1</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="246"/>
        <source>There are no repaired videos to keep.</source>
        <translation>残す修復済みビデオはありません。</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="276"/>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>この操作を行うと修復結果が消去されます。
前の画面に戻りますか？</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="314"/>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>処理を実行中です。 
終了するには処理を停止してください。</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="329"/>
        <source>Some videos still wait for Advance Repair.
Do you want to exit anyway?</source>
        <translation>高度な修復を待っている動画がまだあります。
それでも終了しますか？</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="332"/>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>終了する前に、重度に破損したファイルに高度な修復を実行しますか？</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="335"/>
        <location filename="../../../video/app/tools_help.cpp" line="180"/>
        <source>Are you sure you want to exit?</source>
        <translation>終了してもよろしいですか？</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="350"/>
        <source>Repaired videos have not been saved and will be deleted.</source>
        <translation>修復済みの動画は保存されていないため、削除されます。</translation>
    </message>
    <message>
        <location filename="../../../video/app/start_up.cpp" line="129"/>
        <source>Quorrin is already running.</source>
        <translation>Quorrin は既に実行中です。</translation>
    </message>
    <message>
        <location filename="../../../video/app/tools_help.cpp" line="186"/>
        <source>The program could not be started.</source>
        <translation>プログラムを起動できませんでした。</translation>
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
        <translation>参照ファイルとは？</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.cpp" line="39"/>
        <source> Repair process completed.</source>
        <translation> 修復処理が完了しました。</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.cpp" line="40"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
