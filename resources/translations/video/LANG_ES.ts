<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="171"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="173"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="175"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="174"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="218"/>
        <source>Copyright © Corvessa. All rights reserved.</source>
        <translation>Copyright © Corvessa. Todos los derechos reservados.</translation>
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
        <translation>Licenciatario</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="180"/>
        <location filename="../../../video/about_update/about_dlg.cpp" line="334"/>
        <source>Product Information</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="183"/>
        <source>O. S.</source>
        <translation>S. O.</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="184"/>
        <source>View User License</source>
        <translation>Ver licencia de usuario</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="185"/>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/about_dlg.cpp" line="421"/>
        <source>Copyright © Corvessa. All rights reserved.</source>
        <translation>Copyright © Corvessa. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>AdvancedRepair</name>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="144"/>
        <source>Advance Repair</source>
        <translation>Reparación avanzada</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="145"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;; font-weight:600;&quot;&gt;Advance Repair&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Use this option to repair severely damaged videos. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Click &amp;quot;Next&amp;quot; to add a &apos;sample video&apos; of the same format, shot using the same device.&lt;/span&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;The sample and the damaged video remain unchanged during repair process.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;; font-weight:600;&quot;&gt;Reparación avanzada&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Esta opción permite reparar vídeos muy dañados. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;Hacer clic en &amp;quot;Siguiente&amp;quot; para añadir un «vídeo de muestra» del mismo formato, grabado con el mismo dispositivo.&lt;/span&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Calibri Light,sans-serif&apos;;&quot;&gt;La muestra y el vídeo dañado no se modifican durante la reparación.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Siguiente</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="319"/>
        <source>Learn More</source>
        <translation>Más información</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="320"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="401"/>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
</context>
<context>
    <name>CloseApplicationDlg</name>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="65"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="73"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="73"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="74"/>
        <source>Are you sure you want to exit?</source>
        <translation>¿Salir del programa?</translation>
    </message>
    <message>
        <location filename="../../../video/ui/close_application_dlg.cpp" line="119"/>
        <source>Exit </source>
        <translation>Salir </translation>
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
        <translation>Actualización de software</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="73"/>
        <source>Downloading Files</source>
        <translation>Descargando archivos</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="74"/>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Update successfully installed&lt;/span&gt;&lt;br/&gt;Update of Quorrin downloaded and installed successfully.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Click on OK and restart Quorrin to run updated Quorrin.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Actualización instalada correctamente&lt;/span&gt;&lt;br/&gt;La actualización de Quorrin se ha descargado e instalado correctamente.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Hacer clic en «Aceptar» y reiniciar Quorrin para usar la versión actualizada de Quorrin.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="79"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="80"/>
        <source>Downloading under progress...</source>
        <translation>Descarga en curso...</translation>
    </message>
</context>
<context>
    <name>InstalledDocuments</name>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="40"/>
        <source>The user guide is not installed.</source>
        <translation>La guía del usuario no está instalada.</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="44"/>
        <source>The help cannot be shown: no web browser was found.</source>
        <translation>No se puede mostrar la ayuda: no se encontró ningún navegador web.</translation>
    </message>
    <message>
        <location filename="../../../ui/installed_docs.cpp" line="48"/>
        <source>The user license is not installed.</source>
        <translation>La licencia de usuario no está instalada.</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <location filename="../../../video/ui/message_dlg.cpp" line="38"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../../../video/ui/message_dlg.cpp" line="55"/>
        <source>The page could not be opened: no web browser was found.</source>
        <translation>No se ha podido abrir la página: no se ha encontrado ningún navegador web.</translation>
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
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="11"/>
        <source>Click the File to Preview</source>
        <translation>Clic en un archivo para verlo</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="12"/>
        <source>No Preview Available</source>
        <translation>Vista previa no disponible</translation>
    </message>
    <message>
        <location filename="../../../ui/picture_words.h" line="13"/>
        <source>Preview Not Supported</source>
        <translation>Vista previa no compatible</translation>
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
        <translation>Buscando actualizaciones...</translation>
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
        <translation>no hay ninguna carpeta de descarga privada</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="139"/>
        <source>no usable update link</source>
        <translation>no hay ningún enlace de actualización utilizable</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="143"/>
        <source>only secure links are used</source>
        <translation>solo se usan enlaces seguros</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="161"/>
        <source>Time Elapsed: %1 sec (%2 MB copied)</source>
        <translation>Tiempo transcurrido: %1 s (%2 MB copiados)</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="170"/>
        <source>Unable to save the file %1</source>
        <translation>No se puede guardar el archivo %1</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="185"/>
        <source>the installer could not be started</source>
        <translation>no se ha podido iniciar el instalador</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/download_app.cpp" line="203"/>
        <location filename="../../../video/about_update/download_app.cpp" line="221"/>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../../video/about_update/check_update.cpp" line="49"/>
        <source>No update available.</source>
        <translation>No hay actualizaciones disponibles.</translation>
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
        <translation>Una nueva actualización menor %1 está disponible. Hacer clic en «Actualizar» para continuar.</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="96"/>
        <source>A new major release %1 is available. Click Update to proceed further.</source>
        <translation>Una nueva versión principal %1 está disponible. Hacer clic en «Actualizar» para continuar.</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="114"/>
        <location filename="../../../video/about_update/show_update.cpp" line="151"/>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
</context>
<context>
    <name>QuestionDlg</name>
    <message>
        <location filename="../../../video/ui/question_dlg.cpp" line="27"/>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Reparación avanzada</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="196"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample video:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Añadir un vídeo de muestra:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="197"/>
        <source>Apply to all files of same format.</source>
        <translation>Aplicar a todos los archivos del mismo formato.</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="223"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="256"/>
        <source>Video (%1)</source>
        <translation>Vídeo (%1)</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="259"/>
        <source>Choose a Sample Video</source>
        <translation>Elegir un vídeo de muestra</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="224"/>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="225"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../../video/ui/advance_repair_dlg.cpp" line="229"/>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
</context>
<context>
    <name>RepairSuccessDlg</name>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.cpp" line="28"/>
        <source>Video file repaired successfully!</source>
        <translation>¡Archivo de vídeo reparado correctamente!</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.cpp" line="29"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_success_dlg.cpp" line="30"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SaveDlg</name>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="82"/>
        <source>Save Repaired Files</source>
        <translation>Guardar archivos</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="83"/>
        <source>Save repaired file at source location.</source>
        <translation>Guardar el archivo reparado en su ubicación de origen.</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="84"/>
        <source>Save file at custom location.</source>
        <translation>Guardar el archivo en otra ubicación.</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="109"/>
        <source>Quorrin</source>
        <translation>Quorrin</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="110"/>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="111"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="112"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../../../video/ui/save_dlg.cpp" line="159"/>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../../video/about_update/show_update.cpp" line="65"/>
        <source>Update</source>
        <translation>Actualizar</translation>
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
        <translation>No se podrá reanudar el proceso. Los vídeos ya reparados se conservan.</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="35"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="36"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../../../video/ui/stop_dlg.cpp" line="51"/>
        <source>Do you want to stop the current process?</source>
        <translation>¿Detener el proceso actual?</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../../../update/update_check.cpp" line="32"/>
        <source>Updates cannot be checked: no update address is set up.</source>
        <translation>No se pueden buscar actualizaciones: no hay ninguna dirección de actualización configurada.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="35"/>
        <source>Updates cannot be checked: the update address is refused because it is not secure (it must start with https://).</source>
        <translation>No se pueden buscar actualizaciones: la dirección de actualización se rechaza porque no es segura (debe empezar por https://).</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="40"/>
        <source>Could not check for updates: the update server was not found.</source>
        <translation>No se ha podido comprobar si hay actualizaciones: no se ha encontrado el servidor de actualizaciones.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="43"/>
        <source>Could not check for updates: the update server refused the connection.</source>
        <translation>No se ha podido comprobar si hay actualizaciones: el servidor de actualizaciones ha rechazado la conexión.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="47"/>
        <source>Could not check for updates: the update server did not answer in time.</source>
        <translation>No se ha podido comprobar si hay actualizaciones: el servidor de actualizaciones no ha respondido a tiempo.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="51"/>
        <source>Could not check for updates: the update server&apos;s answer was not understood.</source>
        <translation>No se ha podido comprobar si hay actualizaciones: no se ha podido interpretar la respuesta del servidor de actualizaciones.</translation>
    </message>
    <message>
        <location filename="../../../update/update_check.cpp" line="54"/>
        <source>Could not check for updates.</source>
        <translation>No se ha podido comprobar si hay actualizaciones.</translation>
    </message>
</context>
<context>
    <name>UpdateTransfer</name>
    <message>
        <location filename="../../../update/transfer.cpp" line="33"/>
        <source>the transfer timed out</source>
        <translation>se ha agotado el tiempo de la transferencia</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="35"/>
        <source>the server answered %1</source>
        <translation>el servidor ha respondido %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="101"/>
        <location filename="../../../update/transfer.cpp" line="183"/>
        <source>refused URL %1</source>
        <translation>URL rechazada: %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="117"/>
        <source>the version file is too large</source>
        <translation>el archivo de versión es demasiado grande</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="126"/>
        <source>the version file is empty</source>
        <translation>el archivo de versión está vacío</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="132"/>
        <location filename="../../../update/transfer.cpp" line="188"/>
        <location filename="../../../update/transfer.cpp" line="209"/>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="205"/>
        <source>the installer is larger than 2 GiB</source>
        <translation>el instalador ocupa más de 2 GiB</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="233"/>
        <source>partial download: %1 of %2 bytes</source>
        <translation>descarga incompleta: %1 de %2 bytes</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="239"/>
        <source>partial download: %1 bytes, at least %2 expected</source>
        <translation>descarga incompleta: %1 bytes, se esperaban al menos %2</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="258"/>
        <source>no checksum for the installer: %1</source>
        <translation>no hay suma de comprobación para el instalador: %1</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="266"/>
        <source>the installer&apos;s checksum does not match</source>
        <translation>la suma de comprobación del instalador no coincide</translation>
    </message>
    <message>
        <location filename="../../../update/transfer.cpp" line="270"/>
        <source>cannot move the installer into place</source>
        <translation>no se puede mover el instalador a su ubicación</translation>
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
        <translation>Clic aquí</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="111"/>
        <location filename="../../../video/app/video_repair_win.ui" line="362"/>
        <source>Select All</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="222"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;List of video files&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lista de vídeos&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="250"/>
        <source>Overall Progress</source>
        <translation>Progreso general</translation>
    </message>
    <message>
        <location filename="../../../video/app/video_repair_win.ui" line="256"/>
        <source>What is a reference file?</source>
        <translation>¿Qué es una muestra?</translation>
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
        <translation>Completado</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1336"/>
        <location filename="../../../video/app/saving.cpp" line="147"/>
        <source>Awaiting Action</source>
        <translation>Acción pendiente</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="95"/>
        <location filename="../../../video/app/languages.cpp" line="274"/>
        <location filename="../../../video/app/run_control.cpp" line="1148"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="95"/>
        <location filename="../../../video/app/languages.cpp" line="284"/>
        <location filename="../../../video/app/run_control.cpp" line="1166"/>
        <location filename="../../../video/app/run_control.cpp" line="1410"/>
        <source>Advance Repair</source>
        <translation>Reparación avanzada</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="127"/>
        <location filename="../../../video/app/languages.cpp" line="351"/>
        <source>Advance Repair Running</source>
        <translation>Reparación avanzada en curso</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="128"/>
        <location filename="../../../video/app/languages.cpp" line="352"/>
        <source>Please wait while the &apos;Advance Repair&apos; process is running.</source>
        <translation>La «Reparación avanzada» está en curso. Un momento, por favor.</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="155"/>
        <source>No video player was found to preview the video.</source>
        <translation>No se ha encontrado ningún reproductor para la vista previa del vídeo.</translation>
    </message>
    <message>
        <location filename="../../../video/app/advance_repair.cpp" line="171"/>
        <source>The video player could not be started.</source>
        <translation>No se ha podido iniciar el reproductor de vídeo.</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="60"/>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="60"/>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="61"/>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="61"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="62"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="62"/>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="63"/>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="63"/>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="64"/>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="64"/>
        <source>Portuguese (Brazil)</source>
        <translation>Portugués (Brasil)</translation>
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
        <translation>Idiomas</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="220"/>
        <location filename="../../../video/app/languages.cpp" line="238"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source> File Name</source>
        <translation> Nombre</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="221"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source>  Path</source>
        <translation>  Ruta</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="222"/>
        <location filename="../../../video/app/languages.cpp" line="240"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <location filename="../../../video/app/run_control.cpp" line="701"/>
        <source> Size (MB)</source>
        <translation> Tamaño (MB)</translation>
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
        <translation> Modificado</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="227"/>
        <location filename="../../../video/app/languages.cpp" line="246"/>
        <location filename="../../../video/app/run_control.cpp" line="480"/>
        <location filename="../../../video/app/run_control.cpp" line="702"/>
        <source> Created Date</source>
        <translation> Creado</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="228"/>
        <location filename="../../../video/app/run_control.cpp" line="702"/>
        <source> Status</source>
        <translation> Estado</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="229"/>
        <location filename="../../../video/app/run_control.cpp" line="703"/>
        <source> Action</source>
        <translation> Acción</translation>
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
        <translation>Estado de reparación</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="232"/>
        <location filename="../../../video/app/run_control.cpp" line="703"/>
        <source>Source Path</source>
        <translation>Ruta de origen</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="239"/>
        <location filename="../../../video/app/run_control.cpp" line="479"/>
        <source> Path</source>
        <translation> Ruta</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="243"/>
        <location filename="../../../video/app/run_control.cpp" line="480"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="310"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="132"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="311"/>
        <location filename="../../../video/app/languages.cpp" line="312"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="133"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="134"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="313"/>
        <location filename="../../../video/app/languages.cpp" line="314"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="135"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="136"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="315"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="170"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="316"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="169"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="317"/>
        <location filename="../../../video/app/languages.cpp" line="318"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="137"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="138"/>
        <source>Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="319"/>
        <location filename="../../../video/app/languages.cpp" line="320"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="331"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="88"/>
        <source>Add Videos</source>
        <translation>Añadir vídeos</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="332"/>
        <location filename="../../../video/app/tools_help.cpp" line="133"/>
        <source>More Tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="334"/>
        <location filename="../../../video/app/tools_help.cpp" line="150"/>
        <source>Recover Data</source>
        <translation>Recuperar datos</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="335"/>
        <location filename="../../../video/app/tools_help.cpp" line="149"/>
        <source>Monitor Drive</source>
        <translation>Supervisar unidad</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="336"/>
        <location filename="../../../video/app/tools_help.cpp" line="151"/>
        <source>Repair Photo</source>
        <translation>Reparar fotos</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="337"/>
        <location filename="../../../video/app/tools_help.cpp" line="152"/>
        <source>Recover Photo</source>
        <translation>Recuperar fotos</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="343"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="100"/>
        <source>Save Repaired Files</source>
        <translation>Guardar archivos</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="344"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="101"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="345"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="89"/>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="354"/>
        <location filename="../../../video/app/run_control.cpp" line="687"/>
        <source>Repairing selected videos</source>
        <translation>Reparando los vídeos seleccionados</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="355"/>
        <location filename="../../../video/app/run_control.cpp" line="688"/>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>Puede tardar un poco, según el número de vídeos y su tamaño. Un momento, por favor, hasta que termine el proceso.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1443"/>
        <source>Repair Process Completed</source>
        <translation>Reparación completada</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1433"/>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired videos. Click the &apos;Preview&apos; under Action column to preview repaired videos. </source>
        <translation>Hacer clic en «Guardar archivos» para guardar todos los vídeos reparados. Hacer clic en «Vista previa», en la columna Acción, para ver los vídeos reparados. </translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="361"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="90"/>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>Añadir los vídeos dañados para repararlos</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="363"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="94"/>
        <source>Repair Your Videos</source>
        <translation>Reparar los vídeos</translation>
    </message>
    <message>
        <location filename="../../../video/app/languages.cpp" line="365"/>
        <location filename="../../../video/app/video_repair_win.cpp" line="96"/>
        <source>Click &apos;Repair&apos; button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>Hacer clic en «Reparar» para reparar los vídeos dañados. Puede tardar un poco, según el número de vídeos y su tamaño</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="106"/>
        <source>Not a Video</source>
        <translation>No es un vídeo</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="107"/>
        <source>Empty File</source>
        <translation>Archivo vacío</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="108"/>
        <source>Unreadable</source>
        <translation>Ilegible</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="116"/>
        <source>This file is not a video, so it cannot be repaired.</source>
        <translation>Este archivo no es un vídeo, así que no se puede reparar.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="117"/>
        <source>This file is empty, so it cannot be repaired.</source>
        <translation>Este archivo está vacío, así que no se puede reparar.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="118"/>
        <source>This file cannot be read, so it cannot be repaired.</source>
        <translation>Este archivo no se puede leer, así que no se puede reparar.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="132"/>
        <source>The repaired video could not be written: the folder %1 is read-only. Choose another folder for the repaired videos.</source>
        <translation>No se pudo escribir el vídeo reparado: la carpeta %1 es de solo lectura. Elija otra carpeta para los vídeos reparados.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="136"/>
        <source>The repaired video could not be written: the disk that holds %1 is full. Free some space or choose another folder.</source>
        <translation>No se pudo escribir el vídeo reparado: el disco que contiene %1 está lleno. Libere espacio o elija otra carpeta.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="140"/>
        <source>The repaired video could not be written: the folder %1 no longer exists. Choose another folder.</source>
        <translation>No se pudo escribir el vídeo reparado: la carpeta %1 ya no existe. Elija otra carpeta.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="144"/>
        <source>The repaired video could not be written: %1 is not a folder. Move that file away or choose another folder.</source>
        <translation>No se pudo escribir el vídeo reparado: %1 no es una carpeta. Mueva ese archivo o elija otra carpeta.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="190"/>
        <source>The repaired video was no better than the damaged file, so it was not kept.</source>
        <translation>El vídeo reparado no era mejor que el archivo dañado, así que no se ha conservado.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="193"/>
        <source>The repaired video held no pictures, so it was not kept.</source>
        <translation>El vídeo reparado no contenía imágenes, así que no se ha conservado.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="186"/>
        <source>Try Advance Repair with a sample: a healthy video recorded by the same camera with the same settings.</source>
        <translation>Pruebe la Reparación avanzada con una muestra: un vídeo en buen estado grabado con la misma cámara y la misma configuración.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="191"/>
        <location filename="../../../video/app/run_control.cpp" line="199"/>
        <source>The damaged file still plays as it is: open it in your video player.</source>
        <translation>El archivo dañado todavía se reproduce tal como está: ábralo en su reproductor de vídeo.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="201"/>
        <source>This video&apos;s picture format (%1) is not one this program can repair.</source>
        <translation>Este programa no puede reparar el formato de imagen de este vídeo (%1).</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="222"/>
        <source>More pictures play than before.</source>
        <translation>Se reproducen más imágenes que antes.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="224"/>
        <source>More sound plays than before.</source>
        <translation>Se reproduce más sonido que antes.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="244"/>
        <source>Part of this video could not be recovered.</source>
        <translation>No se ha podido reparar una parte de este vídeo.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="247"/>
        <source>Pictures left out: at least %1</source>
        <translation>Imágenes omitidas: al menos %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="249"/>
        <source>Sound frames left out: at least %1</source>
        <translation>Tramas de sonido omitidas: al menos %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="251"/>
        <source>Pictures left out: %1 (%2 s)</source>
        <translation>Imágenes omitidas: %1 (%2 s)</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="254"/>
        <source>Pictures left out: %1</source>
        <translation>Imágenes omitidas: %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="256"/>
        <source>Sound frames left out: %1 (%2 s)</source>
        <translation>Tramas de sonido omitidas: %1 (%2 s)</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="259"/>
        <source>Sound frames left out: %1</source>
        <translation>Tramas de sonido omitidas: %1</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="261"/>
        <source>Sound lost: the repaired video has no sound.</source>
        <translation>Sonido perdido: el vídeo reparado no tiene sonido.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="267"/>
        <source>Video (%1)</source>
        <translation>Vídeo (%1)</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="461"/>
        <source>Add File</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="515"/>
        <source>Files already added to list will be skipped.</source>
        <translation>Se omitirán los archivos que ya estén en la lista.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="555"/>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>Los archivos reparados se guardarán en la carpeta de origen.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="556"/>
        <source>To change location</source>
        <translation>Para cambiarla:</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="567"/>
        <source>List of video files</source>
        <translation>Lista de vídeos</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="630"/>
        <source>Choose Location</source>
        <translation>Elegir ubicación</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="854"/>
        <source>You can&apos;t resume the process from this point. The videos repaired so far are kept.</source>
        <translation>No se podrá reanudar el proceso. Los vídeos ya reparados se conservan.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1021"/>
        <source>The timing of the pictures could not be read and was guessed: the video may play too fast or too slow.</source>
        <translation>No se pudo leer la temporización de las imágenes y se ha estimado: es posible que el vídeo se reproduzca demasiado rápido o demasiado lento.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="196"/>
        <source>The repaired video did not play as a video should, so it was not kept.</source>
        <translation>El vídeo reparado no se reproducía como debería hacerlo un vídeo, así que no se ha conservado.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1023"/>
        <source>The repaired video could not be checked in time: it was kept as it was rebuilt.</source>
        <translation>No se pudo comprobar a tiempo el vídeo reparado: se ha conservado tal como se reconstruyó.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1025"/>
        <source>Cut short: the end of the recording is missing; how much cannot be told from the file.</source>
        <translation>Cortado antes de tiempo: falta el final de la grabación; el archivo no permite saber cuánto.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="212"/>
        <source>Its index was rebuilt: it can be sought.</source>
        <translation>Su índice se ha reconstruido: ahora puede saltar a cualquier punto.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="214"/>
        <source>Its length now reads as it plays.</source>
        <translation>Su duración indicada ahora coincide con la reproducción.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="216"/>
        <source>Damaged pictures were taken out.</source>
        <translation>Se han quitado las imágenes dañadas.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="220"/>
        <source>More pictures and sound play than before.</source>
        <translation>Se reproducen más imágenes y más sonido que antes.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1333"/>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="659"/>
        <source>These files were left out: a file of the same name is repaired into the same folder.</source>
        <translation>Se han omitido estos archivos: ya se repara un archivo con el mismo nombre en la misma carpeta.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="205"/>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>Este vídeo está muy dañado. Para repararlo antes de guardarlo, hay que usar la reparación avanzada.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="848"/>
        <source>This process will stop after processing the current file.</source>
        <translation>El proceso se detendrá después de procesar el archivo actual.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="849"/>
        <source>Do you want to stop the process?</source>
        <translation>¿Detener el proceso?</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="851"/>
        <source>Do you want to stop the current process?</source>
        <translation>¿Detener el proceso actual?</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="947"/>
        <source>Repairing </source>
        <translation>Reparando </translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1334"/>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1179"/>
        <source>Write Failed</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1440"/>
        <source>Repair Failed</source>
        <translation>Reparación fallida</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1441"/>
        <source>No video was repaired, so there is nothing to save.</source>
        <translation>No se reparó ningún vídeo, así que no hay nada que guardar.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1319"/>
        <source>%1 repaired videos could not be written.</source>
        <translation>No se pudieron escribir %1 vídeos reparados.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1027"/>
        <source>The beginning of the recording is missing; how much cannot be told from the file.</source>
        <translation>Falta el comienzo de la grabación; el archivo no permite saber cuánto.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1321"/>
        <source>No video was repaired.</source>
        <translation>No se reparó ningún vídeo.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1325"/>
        <source>The sample did not help repair this video. Try another sample from the same camera.</source>
        <translation>La muestra no ha servido para reparar este vídeo. Conviene probar con otra muestra de la misma cámara.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1326"/>
        <source>The sample did not help repair %1 of the %2 videos. Try another sample from the same camera.</source>
        <translation>La muestra no ha servido para reparar %1 de los %2 vídeos. Conviene probar con otra muestra de la misma cámara.</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1338"/>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1339"/>
        <source>Not Repaired</source>
        <translation>No reparado</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1436"/>
        <source>Repair Process Stopped</source>
        <translation>Reparación detenida</translation>
    </message>
    <message>
        <location filename="../../../video/app/run_control.cpp" line="1438"/>
        <source>The process was stopped. There are no repaired videos to save.</source>
        <translation>Se ha detenido el proceso. No hay vídeos reparados que guardar.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="94"/>
        <source>Wait while repaired files are being saved.</source>
        <translation>Guardando los archivos reparados. Un momento, por favor.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="191"/>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="192"/>
        <source>%1 of %2 repaired files saved. Not saved (the folder already holds the name, or the copy failed): %3</source>
        <translation>Se han guardado %1 de %2 archivos reparados. No guardados (la carpeta ya contiene ese nombre o la copia ha fallado): %3</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="270"/>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>¿Ejecutar la reparación avanzada en el vídeo muy dañado antes de salir de esta página?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="265"/>
        <source>Some videos still wait for Advance Repair.
Do you want to go back anyway?</source>
        <translation>Algunos vídeos aún esperan la reparación avanzada.
¿Volver atrás de todos modos?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="175"/>
        <source>The repaired videos were saved in %1.</source>
        <translation>Los vídeos reparados se guardaron en %1.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="180"/>
        <source>The folder %1 is read-only. Choose another folder.</source>
        <translation>La carpeta %1 es de solo lectura. Elija otra carpeta.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="242"/>
        <source>The repaired videos are kept in %1.</source>
        <translation>Los vídeos reparados se conservan en %1.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="244"/>
        <source>The repaired videos are kept in these folders:
%1</source>
        <translation>Los vídeos reparados se conservan en estas carpetas:
%1</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="246"/>
        <source>There are no repaired videos to keep.</source>
        <translation>No hay vídeos reparados que conservar.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="276"/>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Esta acción borrará los resultados de la reparación.
¿Volver a la pantalla anterior?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="314"/>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>¡La aplicación está en uso! 
Para salir, es necesario detener el proceso actual.</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="329"/>
        <source>Some videos still wait for Advance Repair.
Do you want to exit anyway?</source>
        <translation>Algunos vídeos aún esperan la reparación avanzada.
¿Salir de todos modos?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="332"/>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>¿Ejecutar la reparación avanzada en los archivos muy dañados antes de salir?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="335"/>
        <location filename="../../../video/app/tools_help.cpp" line="180"/>
        <source>Are you sure you want to exit?</source>
        <translation>¿Salir del programa?</translation>
    </message>
    <message>
        <location filename="../../../video/app/saving.cpp" line="350"/>
        <source>Repaired videos have not been saved and will be deleted.</source>
        <translation>Los vídeos reparados no se han guardado y se eliminarán.</translation>
    </message>
    <message>
        <location filename="../../../video/app/start_up.cpp" line="129"/>
        <source>Quorrin is already running.</source>
        <translation>Quorrin ya se está ejecutando.</translation>
    </message>
    <message>
        <location filename="../../../video/app/tools_help.cpp" line="186"/>
        <source>The program could not be started.</source>
        <translation>No se ha podido iniciar el programa.</translation>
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
        <translation>¿Qué es una muestra?</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.cpp" line="39"/>
        <source> Repair process completed.</source>
        <translation> Reparación completada.</translation>
    </message>
    <message>
        <location filename="../../../video/ui/repair_finish_dialog.cpp" line="40"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
