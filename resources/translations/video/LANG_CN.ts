<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="171"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="173"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="175"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="174"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="218"/>
        <source>Copyright © Corvessa. All rights reserved.</source>
        <translation>版权所有 © Corvessa。保留所有权利。</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="176"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="336"/>
        <source>System Information</source>
        <translation>系统信息</translation>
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
        <translation>授权给</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="180"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="334"/>
        <source>Product Information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="183"/>
        <source>O. S.</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="184"/>
        <source>View User License</source>
        <translation>查看用户许可协议</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="185"/>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>关于</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="421"/>
        <source>Copyright © Corvessa. All rights reserved.</source>
        <translation>版权所有 © Corvessa。保留所有权利。</translation>
    </message>
</context>
<context>
    <name>AdvancedRepair</name>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="144"/>
        <source>Advance Repair</source>
        <translation>高级修复</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="145"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;; font-weight:600;&quot;&gt;Advance Repair&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Use this option to repair severely damaged videos. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Click &amp;quot;Next&amp;quot; to add a &apos;sample video&apos; of the same format, shot using the same device.&lt;/span&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;The sample and the damaged video remain unchanged during repair process.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;; font-weight:600;&quot;&gt;高级修复&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;使用此选项可修复严重损坏的视频。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;单击 &amp;quot;下一步&amp;quot;，添加一个由同一设备拍摄、格式相同的“样本视频”。&lt;/span&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;修复过程中，样本和损坏的视频均保持不变。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>下一步</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="319"/>
        <source>Learn More</source>
        <translation>了解详情</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="320"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="401"/>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="65"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="73"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="73"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="74"/>
        <source>Are you sure you want to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="119"/>
        <source>Exit </source>
        <translation>退出 </translation>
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
        <translation>软件更新</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="73"/>
        <source>Downloading Files</source>
        <translation>正在下载文件</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="74"/>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Update successfully installed&lt;/span&gt;&lt;br/&gt;Update of Quorrin downloaded and installed successfully.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Click on OK and restart Quorrin to run updated Quorrin.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;更新已成功安装&lt;/span&gt;&lt;br/&gt;Quorrin 更新已成功下载并安装。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;单击“确定”并重新启动 Quorrin，即可运行更新后的 Quorrin。&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="79"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="80"/>
        <source>Downloading under progress...</source>
        <translation>正在下载...</translation>
    </message>
</context>
<context>
    <name>InstalledDocuments</name>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="40"/>
        <source>The user guide is not installed.</source>
        <translation>未安装用户指南。</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="44"/>
        <source>The help cannot be shown: no web browser was found.</source>
        <translation>无法显示帮助：未找到网页浏览器。</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="48"/>
        <source>The user license is not installed.</source>
        <translation>未安装用户许可协议。</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <location filename="../../../video/ui/message_dlg.cpp" line="38"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../../../video/ui/message_dlg.cpp" line="55"/>
        <source>The page could not be opened: no web browser was found.</source>
        <translation>无法打开该页面：未找到网页浏览器。</translation>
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
        <translation>添加文件</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="11"/>
        <source>Click the File to Preview</source>
        <translation>单击文件进行预览</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="12"/>
        <source>No Preview Available</source>
        <translation>无可用预览</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="13"/>
        <source>Preview Not Supported</source>
        <translation>不支持预览</translation>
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
        <translation>正在检查更新...</translation>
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
        <translation>没有专用下载文件夹</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="139"/>
        <source>no usable update link</source>
        <translation>没有可用的更新链接</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="143"/>
        <source>only secure links are used</source>
        <translation>仅使用安全链接</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="161"/>
        <source>Time Elapsed: %1 sec (%2 MB copied)</source>
        <translation>已用时间：%1 秒（已复制 %2 MB）</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="170"/>
        <source>Unable to save the file %1</source>
        <translation>无法保存文件：%1</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="185"/>
        <source>the installer could not be started</source>
        <translation>无法启动安装程序</translation>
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
        <translation>没有可用的更新。</translation>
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
        <translation>新的次要更新 %1 现已推出。单击“更新”继续。</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="96"/>
        <source>A new major release %1 is available. Click Update to proceed further.</source>
        <translation>新的主要版本 %1 现已推出。单击“更新”继续。</translation>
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
        <translation>是</translation>
    </message>
    <message>
        <location filename="../../../video/ui/question_dlg.cpp" line="27"/>
        <source>No</source>
        <translation>否</translation>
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
        <translation>高级修复</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="196"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample video:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;添加样本视频：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="197"/>
        <source>Apply to all files of same format.</source>
        <translation>应用于所有同格式的文件</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="223"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="256"/>
        <source>Video (%1)</source>
        <translation>视频 (%1)</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="259"/>
        <source>Choose a Sample Video</source>
        <translation>选择示例视频</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="224"/>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="225"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="229"/>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
</context>
<context>
    <name>RepairSuccessDlg</name>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.cpp" line="28"/>
        <source>Video file repaired successfully!</source>
        <translation>视频文件修复成功！</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.cpp" line="29"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.cpp" line="30"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>SaveDlg</name>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="82"/>
        <source>Save Repaired Files</source>
        <translation>保存已修复文件</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="83"/>
        <source>Save repaired file at source location.</source>
        <translation>将已修复文件保存到源位置</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="84"/>
        <source>Save file at custom location.</source>
        <translation>将文件保存到自定义位置</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="109"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="110"/>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="111"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="112"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="159"/>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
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
        <translation>取消</translation>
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
        <translation>停止后将无法从此处继续，已修复的视频将被保留。</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="35"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="36"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="51"/>
        <source>Do you want to stop the current process?</source>
        <translation>是否要停止当前操作？</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../../update/update_check.cpp" line="32"/>
        <source>Updates cannot be checked: no update address is set up.</source>
        <translation>无法检查更新：未设置更新地址。</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="35"/>
        <source>Updates cannot be checked: the update address is refused because it is not secure (it must start with https://).</source>
        <translation>无法检查更新：更新地址不安全，已被拒绝（必须以 https:// 开头）。</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="40"/>
        <source>Could not check for updates: the update server was not found.</source>
        <translation>无法检查更新：找不到更新服务器。</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="43"/>
        <source>Could not check for updates: the update server refused the connection.</source>
        <translation>无法检查更新：更新服务器拒绝了连接。</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="47"/>
        <source>Could not check for updates: the update server did not answer in time.</source>
        <translation>无法检查更新：更新服务器未及时响应。</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="51"/>
        <source>Could not check for updates: the update server&apos;s answer was not understood.</source>
        <translation>无法检查更新：无法识别更新服务器的响应。</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="54"/>
        <source>Could not check for updates.</source>
        <translation>无法检查更新。</translation>
    </message>
</context>
<context>
    <name>UpdateTransfer</name>
    <message>
        <location filename="../../../update/transfer.cpp" line="33"/>
        <source>the transfer timed out</source>
        <translation>传输超时</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="35"/>
        <source>the server answered %1</source>
        <translation>服务器返回 %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="101"/>
        <location filename="../../../update/transfer.cpp" line="183"/>
        <source>refused URL %1</source>
        <translation>已拒绝 URL %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="117"/>
        <source>the version file is too large</source>
        <translation>版本文件过大</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="126"/>
        <source>the version file is empty</source>
        <translation>版本文件为空</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="132"/>
        <location filename="../../../update/transfer.cpp" line="188"/>
        <location filename="../../../update/transfer.cpp" line="209"/>
        <source>cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="205"/>
        <source>the installer is larger than 2 GiB</source>
        <translation>安装程序大于 2 GiB</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="233"/>
        <source>partial download: %1 of %2 bytes</source>
        <translation>下载不完整：%1/%2 字节</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="239"/>
        <source>partial download: %1 bytes, at least %2 expected</source>
        <translation>下载不完整：%1 字节，至少应为 %2 字节</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="258"/>
        <source>no checksum for the installer: %1</source>
        <translation>安装程序没有校验和：%1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="266"/>
        <source>the installer&apos;s checksum does not match</source>
        <translation>安装程序的校验和不匹配</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="270"/>
        <source>cannot move the installer into place</source>
        <translation>无法将安装程序移动到目标位置</translation>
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
        <translation>单击此处</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="111"/>
        <location filename="../../../video/app/video_repair_win.ui" line="362"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="222"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;List of video files&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;视频文件列表&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="250"/>
        <source>Overall Progress</source>
        <translation>总体进度</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="256"/>
        <source>What is a reference file?</source>
        <translation>什么是样本文件？</translation>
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
        <translation>已完成</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1336"/>
        <location filename="../../../video/app/saving.cpp" line="147"/>
        <source>Awaiting Action</source>
        <translation>等待操作</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="95"/>
        <location filename="../../../video/app/languages.cpp" line="274"/>
        <location filename="../../../video/app/run_control.cpp" line="1148"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="95"/>
        <location filename="../../../video/app/languages.cpp" line="284"/>
        <location filename="../../../video/app/run_control.cpp" line="1166"/>
        <location filename="../../../video/app/run_control.cpp" line="1410"/>
        <source>Advance Repair</source>
        <translation>高级修复</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="127"/>
        <location filename="../../../video/app/languages.cpp" line="351"/>
        <source>Advance Repair Running</source>
        <translation>正在进行高级修复</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="128"/>
        <location filename="../../../video/app/languages.cpp" line="352"/>
        <source>Please wait while the &apos;Advance Repair&apos; process is running.</source>
        <translation>“高级修复”正在进行，请稍候。</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="155"/>
        <source>No video player was found to preview the video.</source>
        <translation>未找到可用于预览视频的视频播放器。</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="171"/>
        <source>The video player could not be started.</source>
        <translation>无法启动视频播放器。</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="60"/>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="60"/>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="61"/>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="61"/>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="62"/>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="62"/>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="63"/>
        <source>Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="63"/>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="64"/>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="64"/>
        <source>Portuguese (Brazil)</source>
        <translation>葡萄牙语（巴西）</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="65"/>
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="78"/>
        <location filename="../../../video/app/languages.cpp" line="107"/>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="220"/>
        <location filename="../../../video/app/languages.cpp" line="238"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source> File Name</source>
        <translation> 文件名</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="221"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source>  Path</source>
        <translation>  路径</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="222"/>
        <location filename="../../../video/app/languages.cpp" line="240"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source> Size (MB)</source>
        <translation> 大小 (MB)</translation>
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
        <translation> 修改日期</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="227"/>
        <location filename="../../../video/app/languages.cpp" line="246"/>
        <location filename="../../../video/app/run_control.cpp" line="480"/>
        <location filename="../../../video/app/run_control.cpp" line="702"/>
        <source> Created Date</source>
        <translation> 创建日期</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="228"/>
        <location filename="../../../video/app/run_control.cpp" line="702"/>
        <source> Status</source>
        <translation> 状态</translation>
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
        <translation>修复状态</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="232"/>
        <location filename="../../../video/app/run_control.cpp" line="703"/>
        <source>Source Path</source>
        <translation>源路径</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="239"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <source> Path</source>
        <translation> 路径</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="243"/>
        <location filename="../../../video/app/run_control.cpp" line="480"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="310"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="132"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="311"/>
        <location filename="../../../video/app/languages.cpp" line="312"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="133"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="134"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="313"/>
        <location filename="../../../video/app/languages.cpp" line="314"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="135"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="136"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="315"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="170"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="316"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="169"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="317"/>
        <location filename="../../../video/app/languages.cpp" line="318"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="137"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="138"/>
        <source>Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="319"/>
        <location filename="../../../video/app/languages.cpp" line="320"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="331"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="88"/>
        <source>Add Videos</source>
        <translation>添加视频</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="332"/>
        <location filename="../../../video/app/tools_help.cpp" line="133"/>
        <source>More Tools</source>
        <translation>更多工具</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="334"/>
        <location filename="../../../video/app/tools_help.cpp" line="150"/>
        <source>Recover Data</source>
        <translation>恢复数据</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="335"/>
        <location filename="../../../video/app/tools_help.cpp" line="149"/>
        <source>Monitor Drive</source>
        <translation>监控驱动器</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="336"/>
        <location filename="../../../video/app/tools_help.cpp" line="151"/>
        <source>Repair Photo</source>
        <translation>修复照片</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="337"/>
        <location filename="../../../video/app/tools_help.cpp" line="152"/>
        <source>Recover Photo</source>
        <translation>恢复照片</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="343"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="100"/>
        <source>Save Repaired Files</source>
        <translation>保存已修复文件</translation>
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
        <translation>修复</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="354"/>
        <location filename="../../../video/app/run_control.cpp" line="687"/>
        <source>Repairing selected videos</source>
        <translation>正在修复所选视频</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="355"/>
        <location filename="../../../video/app/run_control.cpp" line="688"/>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>根据视频的数量和文件大小，这可能需要一些时间。请耐心等待处理完成。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1443"/>
        <source>Repair Process Completed</source>
        <translation>修复已完成</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1433"/>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired videos. Click the &apos;Preview&apos; under Action column to preview repaired videos. </source>
        <translation>单击“保存已修复文件”可保存所有已修复的视频。单击“操作”列中的“预览”可预览已修复的视频。 </translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="361"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="90"/>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>添加要修复的损坏视频</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="363"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="94"/>
        <source>Repair Your Videos</source>
        <translation>修复视频</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="365"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="96"/>
        <source>Click &apos;Repair&apos; button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>单击“修复”按钮修复损坏的视频。根据视频的数量和大小，这可能需要一些时间。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="106"/>
        <source>Not a Video</source>
        <translation>非视频文件</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="107"/>
        <source>Empty File</source>
        <translation>空文件</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="108"/>
        <source>Unreadable</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="116"/>
        <source>This file is not a video, so it cannot be repaired.</source>
        <translation>此文件不是视频，因此无法修复。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="117"/>
        <source>This file is empty, so it cannot be repaired.</source>
        <translation>此文件为空，因此无法修复。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="118"/>
        <source>This file cannot be read, so it cannot be repaired.</source>
        <translation>无法读取此文件，因此无法修复。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="132"/>
        <source>The repaired video could not be written: the folder %1 is read-only. Choose another folder for the repaired videos.</source>
        <translation>无法写入修复后的视频：文件夹 %1 是只读的。请为修复后的视频选择其他文件夹。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="136"/>
        <source>The repaired video could not be written: the disk that holds %1 is full. Free some space or choose another folder.</source>
        <translation>无法写入修复后的视频：%1 所在的磁盘已满。请释放空间或选择其他文件夹。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="140"/>
        <source>The repaired video could not be written: the folder %1 no longer exists. Choose another folder.</source>
        <translation>无法写入修复后的视频：文件夹 %1 已不存在。请选择其他文件夹。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="144"/>
        <source>The repaired video could not be written: %1 is not a folder. Move that file away or choose another folder.</source>
        <translation>无法写入修复后的视频：%1 不是文件夹。请移走该文件或选择其他文件夹。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="190"/>
        <source>The repaired video was no better than the damaged file, so it was not kept.</source>
        <translation>修复后的视频并不比损坏的文件更好，因此未保留。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="193"/>
        <source>The repaired video held no pictures, so it was not kept.</source>
        <translation>修复后的视频不含任何画面，因此未保留。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="186"/>
        <source>Try Advance Repair with a sample: a healthy video recorded by the same camera with the same settings.</source>
        <translation>请使用样本尝试高级修复：样本是同一台相机以相同设置录制的完好视频。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="191"/>
        <location filename="../../../video/app/run_control.cpp" line="199"/>
        <source>The damaged file still plays as it is: open it in your video player.</source>
        <translation>损坏的文件仍可按原样播放：请在您的视频播放器中打开它。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="201"/>
        <source>This video&apos;s picture format (%1) is not one this program can repair.</source>
        <translation>此程序无法修复该视频的画面格式（%1）。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="222"/>
        <source>More pictures play than before.</source>
        <translation>可播放的画面比之前更多。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="224"/>
        <source>More sound plays than before.</source>
        <translation>可播放的声音比之前更多。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="244"/>
        <source>Part of this video could not be recovered.</source>
        <translation>此视频有部分内容无法修复。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="247"/>
        <source>Pictures left out: at least %1</source>
        <translation>未能保留的画面：至少 %1 帧</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="249"/>
        <source>Sound frames left out: at least %1</source>
        <translation>未能保留的音频帧：至少 %1 帧</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="251"/>
        <source>Pictures left out: %1 (%2 s)</source>
        <translation>未能保留的画面：%1 帧（%2 秒）</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="254"/>
        <source>Pictures left out: %1</source>
        <translation>未能保留的画面：%1 帧</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="256"/>
        <source>Sound frames left out: %1 (%2 s)</source>
        <translation>未能保留的音频帧：%1 帧（%2 秒）</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="259"/>
        <source>Sound frames left out: %1</source>
        <translation>未能保留的音频帧：%1 帧</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="261"/>
        <source>Sound lost: the repaired video has no sound.</source>
        <translation>音频丢失：修复后的视频没有声音。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="267"/>
        <source>Video (%1)</source>
        <translation>视频 (%1)</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="461"/>
        <source>Add File</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="515"/>
        <source>Files already added to list will be skipped.</source>
        <translation>已在列表中的文件将被跳过。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="555"/>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>已修复文件将保存在源文件所在位置。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="556"/>
        <source>To change location</source>
        <translation>如需更改位置</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="567"/>
        <source>List of video files</source>
        <translation>视频文件列表</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="630"/>
        <source>Choose Location</source>
        <translation>选择位置</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="854"/>
        <source>You can&apos;t resume the process from this point. The videos repaired so far are kept.</source>
        <translation>停止后将无法从此处继续，已修复的视频将被保留。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1021"/>
        <source>The timing of the pictures could not be read and was guessed: the video may play too fast or too slow.</source>
        <translation>无法读取画面的时间信息，已按估计值处理：视频播放可能过快或过慢。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="196"/>
        <source>The repaired video did not play as a video should, so it was not kept.</source>
        <translation>修复后的视频无法像正常视频那样播放，因此未保留。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1023"/>
        <source>The repaired video could not be checked in time: it was kept as it was rebuilt.</source>
        <translation>未能及时检查修复后的视频：已按重建后的原样保留。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1025"/>
        <source>Cut short: the end of the recording is missing; how much cannot be told from the file.</source>
        <translation>视频被截断：录制内容的结尾缺失；无法从文件判断缺失了多少。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="212"/>
        <source>Its index was rebuilt: it can be sought.</source>
        <translation>已重建其索引：现在可以跳转到任意位置。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="214"/>
        <source>Its length now reads as it plays.</source>
        <translation>显示的时长现在与实际播放一致。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="216"/>
        <source>Damaged pictures were taken out.</source>
        <translation>已移除损坏的画面。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="220"/>
        <source>More pictures and sound play than before.</source>
        <translation>可播放的画面和声音比之前更多。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1333"/>
        <source>Queued</source>
        <translation>排队中</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="659"/>
        <source>These files were left out: a file of the same name is repaired into the same folder.</source>
        <translation>以下文件已被跳过：有同名文件将修复到同一文件夹中。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="205"/>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>此视频严重损坏。请在保存前运行“高级修复”进行修复。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="848"/>
        <source>This process will stop after processing the current file.</source>
        <translation>当前文件处理完成后，操作将停止。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="849"/>
        <source>Do you want to stop the process?</source>
        <translation>是否要停止此操作？</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="851"/>
        <source>Do you want to stop the current process?</source>
        <translation>是否要停止当前操作？</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="947"/>
        <source>Repairing </source>
        <translation>正在修复 </translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1334"/>
        <source>Processing</source>
        <translation>正在处理</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1179"/>
        <source>Write Failed</source>
        <translation>写入失败</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1440"/>
        <source>Repair Failed</source>
        <translation>修复失败</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1441"/>
        <source>No video was repaired, so there is nothing to save.</source>
        <translation>没有视频被修复，因此没有可保存的内容。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1319"/>
        <source>%1 repaired videos could not be written.</source>
        <translation>有 %1 个修复后的视频无法写入。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1027"/>
        <source>The beginning of the recording is missing; how much cannot be told from the file.</source>
        <translation>录制内容的开头缺失；无法从文件判断缺失了多少。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1321"/>
        <source>No video was repaired.</source>
        <translation>没有视频被修复。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1325"/>
        <source>The sample did not help repair this video. Try another sample from the same camera.</source>
        <translation>使用该样本仍无法修复此视频。请尝试使用同一相机拍摄的其他样本。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1326"/>
        <source>The sample did not help repair %1 of the %2 videos. Try another sample from the same camera.</source>
        <translation>使用该样本仍无法修复 %2 个视频中的 %1 个。请尝试使用同一相机拍摄的其他样本。</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1338"/>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1339"/>
        <source>Not Repaired</source>
        <translation>未修复</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1436"/>
        <source>Repair Process Stopped</source>
        <translation>修复已停止</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1438"/>
        <source>The process was stopped. There are no repaired videos to save.</source>
        <translation>操作已停止。没有可保存的已修复视频。</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="94"/>
        <source>Wait while repaired files are being saved.</source>
        <translation>正在保存已修复文件，请稍候。</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="191"/>
        <source> and %1 more</source>
        <translation> 以及另外 %1 个文件</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="192"/>
        <source>%1 of %2 repaired files saved. Not saved (the folder already holds the name, or the copy failed): %3</source>
        <translation>已保存 %1 个已修复文件（共 %2 个）。未保存的文件（文件夹中已有同名文件，或复制失败）：%3</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="270"/>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>离开此页面前是否要对严重损坏的视频运行高级修复？</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="265"/>
        <source>Some videos still wait for Advance Repair.
Do you want to go back anyway?</source>
        <translation>仍有视频在等待高级修复。
仍要返回吗？</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="175"/>
        <source>The repaired videos were saved in %1.</source>
        <translation>修复后的视频已保存到 %1。</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="180"/>
        <source>The folder %1 is read-only. Choose another folder.</source>
        <translation>文件夹 %1 是只读的。请选择其他文件夹。</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="242"/>
        <source>The repaired videos are kept in %1.</source>
        <translation>修复后的视频保留在 %1。</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="244"/>
        <source>The repaired videos are kept in these folders:
%1</source>
        <translation>修复后的视频保留在以下文件夹中：
%1</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="246"/>
        <source>There are no repaired videos to keep.</source>
        <translation>没有可保留的修复后视频。</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="276"/>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>此操作将清除修复结果。
是否返回上一个界面？</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="314"/>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>程序正在运行！ 
请先停止当前操作，然后再退出。</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="329"/>
        <source>Some videos still wait for Advance Repair.
Do you want to exit anyway?</source>
        <translation>仍有视频在等待高级修复。
仍要退出吗？</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="332"/>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>退出前是否要对严重损坏的文件运行高级修复？</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="335"/>
        <location filename="../../../video/app/tools_help.cpp" line="180"/>
        <source>Are you sure you want to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="350"/>
        <source>Repaired videos have not been saved and will be deleted.</source>
        <translation>已修复的视频尚未保存，将被删除。</translation>
    </message>
    <message>
        <location filename="../../../video/app/start_up.cpp" line="129"/>
        <source>Quorrin is already running.</source>
        <translation>Quorrin 已在运行。</translation>
    </message>
    <message>
        <location filename="../../../video/app/tools_help.cpp" line="186"/>
        <source>The program could not be started.</source>
        <translation>无法启动该程序。</translation>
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
        <translation>什么是样本文件？</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.cpp" line="39"/>
        <source> Repair process completed.</source>
        <translation> 修复已完成。</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.cpp" line="40"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
