<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AbsentFileMark</name>
    <message>
        <source>Not in the backup</source>
        <extracomment>Shown on a tile or a row whose file the backup does not hold.</extracomment>
        <translation>No está en la copia de seguridad</translation>
    </message>
    <message>
        <source>Not looked up: Manifest.db is damaged</source>
        <extracomment>Shown on a tile or a row whose file was not found because the backup&apos;s list of files, Manifest.db, is damaged: the backup may hold it all the same.</extracomment>
        <translation>No buscado: Manifest.db está dañado</translation>
    </message>
    <message>
        <source>not looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Read by screen readers for a tile or a row whose file was not found because the backup&apos;s list of files, Manifest.db, is damaged.</extracomment>
        <translation>no buscado: el archivo Manifest.db de la copia de seguridad está dañado</translation>
    </message>
</context>
<context>
    <name>AttachmentMarks</name>
    <message>
        <source>not looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the file was not found because the backup&apos;s list of files, Manifest.db, is damaged; the backup may hold it all the same.</extracomment>
        <translation>no buscado: el archivo Manifest.db de la copia de seguridad está dañado</translation>
    </message>
    <message>
        <source>not in the backup</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the backup does not hold the file.</extracomment>
        <translation>no está en la copia de seguridad</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the backup holds several files of the name the record (an event, a reminder) gives its attachment, nothing tells which is the record&apos;s, and the record lists each of them.</extracomment>
        <translation>uno de varios archivos con este nombre en la copia de seguridad</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>An attachment&apos;s file name (%1) in a cell of an exported table, with what the backup tells of it (%2).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>CalendarsTableModel</name>
    <message>
        <source>Title</source>
        <translatorcomment>Glosario (es-ES, trato de usted): backup = copia de seguridad (abreviado: copia); scan = analizar / análisis; recover = recuperar; export = exportar; device = dispositivo; attachment = adjunto (Adjuntos de ...); computer = ordenador; sign in / sign out = iniciar sesión / cerrar sesión; delete = eliminar; passcode = código; password = contraseña; folder = carpeta; path = ruta; decrypt = descifrar; encrypted = cifrado; You (chat) = Usted; admin = administrador; broadcast list = lista de difusión; disappearing messages = mensajes temporales; quotes = «…»</translatorcomment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Fecha del aviso</translation>
    </message>
</context>
<context>
    <name>CategoryTable</name>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Messages Attachment</source>
        <translation>Adjuntos de Mensajes</translation>
    </message>
    <message>
        <source>Voicemails</source>
        <translation>Buzón de voz</translation>
    </message>
    <message>
        <source>Voice Memos</source>
        <translation>Notas de voz</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>Category of pictures, as the lists show it and as its exported folder is named.</extracomment>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Video in album</source>
        <translation>Vídeos del álbum</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>FaceTime</source>
        <translation>FaceTime</translation>
    </message>
    <message>
        <source>Safari Bookmarks</source>
        <translation>Marcadores de Safari</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Historial de Safari</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Notes Attachment</source>
        <translation>Adjuntos de Notas</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Historial de llamadas</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendarios</translation>
    </message>
    <message>
        <source>Calendars Attachment</source>
        <translation>Adjuntos de Calendarios</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Reminders Attachment</source>
        <translation>Adjuntos de Recordatorios</translation>
    </message>
    <message>
        <source>App Photos</source>
        <translation>Fotos de apps</translation>
    </message>
    <message>
        <source>App Videos</source>
        <translation>Vídeos de apps</translation>
    </message>
    <message>
        <source>App Audios</source>
        <translation>Audios de apps</translation>
    </message>
    <message>
        <source>App Documents</source>
        <translation>Documentos de apps</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>WhatsApp Attachment</source>
        <translation>Adjuntos de WhatsApp</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>LINE Attachment</source>
        <translation>Adjuntos de LINE</translation>
    </message>
    <message>
        <source>Third-party App Data</source>
        <translation>Datos de apps de terceros</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Datos del sistema</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>from %1</source>
        <extracomment>Below an exported chat page&apos;s heading: the program (%1) that wrote the page.</extracomment>
        <translation>Creado con %1</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: the chat&apos;s name.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: the time of its latest message.</extracomment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Latest message</source>
        <extracomment>Column of the exported chat page&apos;s table of chats.</extracomment>
        <translation>Último mensaje</translation>
    </message>
    <message>
        <source>Members</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: who takes part in it.</extracomment>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>WhatsApp Messages</source>
        <extracomment>Title of an exported page of WhatsApp chats (the browser&apos;s tab, the name of a PDF made of it).</extracomment>
        <translation>Mensajes de WhatsApp</translation>
    </message>
    <message>
        <source>LINE Messages</source>
        <extracomment>Title of an exported page of LINE chats (the browser&apos;s tab, the name of a PDF made of it).</extracomment>
        <translation>Mensajes de LINE</translation>
    </message>
</context>
<context>
    <name>CheckableHeaderView</name>
    <message>
        <source>Check all rows</source>
        <translation>Marcar todas las filas</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>Other Number</source>
        <translation>Otro teléfono</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>Teléfono móvil</translation>
    </message>
    <message>
        <source>Home Number</source>
        <translation>Teléfono de casa</translation>
    </message>
    <message>
        <source>Work Number</source>
        <translation>Teléfono del trabajo</translation>
    </message>
    <message>
        <source>School Number</source>
        <translation>Teléfono de la escuela</translation>
    </message>
    <message>
        <source>iPhone Number</source>
        <translation>Número de iPhone</translation>
    </message>
    <message>
        <source>Apple Watch number</source>
        <translation>Número de Apple Watch</translation>
    </message>
    <message>
        <source>Main Number</source>
        <translation>Teléfono principal</translation>
    </message>
    <message>
        <source>Home Fax Number</source>
        <translation>Fax de casa</translation>
    </message>
    <message>
        <source>Work Fax Number</source>
        <translation>Fax del trabajo</translation>
    </message>
    <message>
        <source>Pager Number</source>
        <translation>Buscapersonas</translation>
    </message>
    <message>
        <source>Other Email</source>
        <translation>Otro correo electrónico</translation>
    </message>
    <message>
        <source>Home Email</source>
        <translation>Correo personal</translation>
    </message>
    <message>
        <source>Work Email</source>
        <translation>Correo del trabajo</translation>
    </message>
    <message>
        <source>School Email</source>
        <translation>Correo de la escuela</translation>
    </message>
    <message>
        <source>iCloud Email</source>
        <translation>Correo de iCloud</translation>
    </message>
    <message>
        <source>Other URL</source>
        <translation>Otra URL</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Home URL</source>
        <translation>URL personal</translation>
    </message>
    <message>
        <source>Work URL</source>
        <translation>URL del trabajo</translation>
    </message>
    <message>
        <source>School URL</source>
        <translation>URL de la escuela</translation>
    </message>
    <message>
        <source>Other Address</source>
        <translation>Otra dirección</translation>
    </message>
    <message>
        <source>Home Address</source>
        <translation>Dirección de casa</translation>
    </message>
    <message>
        <source>Work Address</source>
        <translation>Dirección del trabajo</translation>
    </message>
    <message>
        <source>School Address</source>
        <translation>Dirección de la escuela</translation>
    </message>
    <message>
        <source>Other dates</source>
        <translation>Otras fechas</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Chinese Birthdays</source>
        <translation>Cumpleaños (calendario chino)</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Aniversario</translation>
    </message>
    <message>
        <source>Other relationships</source>
        <translation>Otras relaciones</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Padre</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Hermano</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Hermana</translation>
    </message>
    <message>
        <source>Elder Brother</source>
        <translation>Hermano mayor</translation>
    </message>
    <message>
        <source>Elder Sister</source>
        <translation>Hermana mayor</translation>
    </message>
    <message>
        <source>Younger Brother</source>
        <translation>Hermano menor</translation>
    </message>
    <message>
        <source>Younger Sister</source>
        <translation>Hermana menor</translation>
    </message>
    <message>
        <source>Husband</source>
        <translation>Esposo</translation>
    </message>
    <message>
        <source>Wife</source>
        <translation>Esposa</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Hijo</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>Hija</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>Amigo</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Co-worker</source>
        <translation>Compañero de trabajo</translation>
    </message>
    <message>
        <source>Other social profile</source>
        <translation>Otro perfil social</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Myspace</source>
        <translation>Myspace</translation>
    </message>
    <message>
        <source>Sina Weibo</source>
        <translation>Sina Weibo</translation>
    </message>
    <message>
        <source>Other instant message</source>
        <translation>Otra cuenta de mensajería</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>MSN Messenger</source>
        <translation>MSN Messenger</translation>
    </message>
    <message>
        <source>Google Talk</source>
        <translation>Google Talk</translation>
    </message>
    <message>
        <source>Facebook Messenger</source>
        <translation>Facebook Messenger</translation>
    </message>
    <message>
        <source>AIM</source>
        <translation>AIM</translation>
    </message>
    <message>
        <source>Yahoo! Messenger</source>
        <translation>Yahoo! Messenger</translation>
    </message>
    <message>
        <source>ICQ</source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>Jabber</source>
        <translation>Jabber</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>Gadu-Gadu</source>
        <translation>Gadu-Gadu</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Cumpleaños:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
</context>
<context>
    <name>DecryptionFailure</name>
    <message>
        <source>The decryption library could not be loaded.</source>
        <translation>No se ha podido cargar la biblioteca de descifrado.</translation>
    </message>
    <message>
        <source>The password is wrong.</source>
        <translation>La contraseña es incorrecta.</translation>
    </message>
    <message>
        <source>The backup is not encrypted.</source>
        <translation>La copia de seguridad no está cifrada.</translation>
    </message>
    <message>
        <source>The backup&apos;s keybag, which checks the password, is damaged.</source>
        <translation>El keybag de la copia de seguridad, que comprueba la contraseña, está dañado.</translation>
    </message>
    <message>
        <source>The backup&apos;s Manifest.db cannot be decrypted: it is damaged.</source>
        <translation>No se puede descifrar el archivo Manifest.db de la copia de seguridad: está dañado.</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 cannot be read.</source>
        <extracomment>%1 is the path of a file of the backup.</extracomment>
        <translation>No se puede leer el archivo %1 de la copia de seguridad.</translation>
    </message>
    <message>
        <source>The disk is full: the decrypted copy cannot be written into %1.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>El disco está lleno: no se puede escribir la copia descifrada en %1.</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written: the folder %1 cannot hold its files.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>No se puede escribir la copia descifrada: la carpeta %1 no puede contener sus archivos.</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written into %1: its volume cannot keep it for you alone.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to; a FAT stick, for one, keeps no permissions.</extracomment>
        <translation>No se puede escribir la copia descifrada en %1: su volumen no puede reservarla solo para usted.</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written into %1: the folder is not empty.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>No se puede escribir la copia descifrada en %1: la carpeta no está vacía.</translation>
    </message>
    <message>
        <source>Sorry, the backup could not be decrypted. %1</source>
        <extracomment>%1 says what failed, in a sentence of its own.</extracomment>
        <translation>Lo sentimos, no se ha podido descifrar la copia de seguridad. %1</translation>
    </message>
</context>
<context>
    <name>DeviceBackupFailure</name>
    <message>
        <source>Your device could not be found. Please connect it and try again.</source>
        <translation>No se encuentra el dispositivo. Conéctelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Your device does not trust this computer. Please unlock it, tap &quot;Trust&quot; on it and try again.</source>
        <translation>El dispositivo no confía en este ordenador. Desbloquéelo, toque «Confiar» en él e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The backup service of your device did not start. Please restart your device and try again.</source>
        <translation>El servicio de copia de seguridad del dispositivo no se ha iniciado. Reinicie el dispositivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Your device was disconnected during its backup. Please reconnect it and try again.</source>
        <translation>El dispositivo se ha desconectado durante la copia de seguridad. Vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The disk of this computer is full: the backup cannot be written.</source>
        <translation>El disco de este ordenador está lleno: no se puede escribir la copia de seguridad.</translation>
    </message>
    <message>
        <source>The backup cannot be written on this computer (%1).</source>
        <extracomment>%1 is the backup program&apos;s own reason, in English.</extracomment>
        <translation>No se puede escribir la copia de seguridad en este ordenador (%1).</translation>
    </message>
    <message>
        <source>Your device sent a file that does not belong in its backup, so the backup was stopped.</source>
        <translation>El dispositivo ha enviado un archivo que no pertenece a su copia de seguridad, por lo que la copia se ha detenido.</translation>
    </message>
    <message>
        <source>Sorry, the backup of your device failed. %1&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href=&quot;%2&quot;&gt;Check solutions&lt;/a&gt;</source>
        <extracomment>%1 says what failed, in a sentence of its own; %2 is the address of the help page.</extracomment>
        <translation>Lo sentimos, la copia de seguridad del dispositivo ha fallado. %1&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href=&quot;%2&quot;&gt;Ver soluciones&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceParser</name>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <source>you</source>
        <translation>usted</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other contact(s)</source>
        <translation>
            <numerusform>%1 y %n contacto más</numerusform>
            <numerusform>%1 y %n contactos más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Title of a starred WhatsApp message: who sent it, then the chat or person it went to.</extracomment>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>DocsTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>DocsV1TableView</name>
    <message>
        <source>Audios</source>
        <translation>Audios</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
</context>
<context>
    <name>ExportDeployDialog</name>
    <message>
        <source>Saving...</source>
        <extracomment>On the export-path dialog&apos;s button (140 pixels) while the folder is made.</extracomment>
        <translation>Guardando…</translation>
    </message>
</context>
<context>
    <name>FaceTimeCallHistorModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Tipo de llamada</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <source>Outgoing Call</source>
        <translation>Llamada saliente</translation>
    </message>
</context>
<context>
    <name>FiltrationDialog</name>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Último mes</translation>
    </message>
    <message>
        <source>Last three Months</source>
        <translation>Últimos 3 meses</translation>
    </message>
    <message>
        <source>Last Six Months</source>
        <translation>Últimos 6 meses</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>Último año</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Select Time</source>
        <translation>Seleccionar periodo</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>From (days)</source>
        <translation>Desde (días)</translation>
    </message>
    <message>
        <source>To (days)</source>
        <translation>Hasta (días)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>LineChat</name>
    <message>
        <source>Video call</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>Voice call</source>
        <translation>Llamada de voz</translation>
    </message>
    <message>
        <source>Group video started.</source>
        <translation>Videollamada grupal iniciada.</translation>
    </message>
    <message>
        <source>Group voice started.</source>
        <translation>Llamada de voz grupal iniciada.</translation>
    </message>
</context>
<context>
    <name>MediaListModel</name>
    <message>
        <source>not in the backup</source>
        <extracomment>Read by screen readers for a tile or a row whose file the backup does not hold.</extracomment>
        <translation>no está en la copia de seguridad</translation>
    </message>
</context>
<context>
    <name>MediaV1TableView</name>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
</context>
<context>
    <name>MemoView</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>This note is locked!</source>
        <translation>Esta nota está bloqueada.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Adjuntos</translation>
    </message>
</context>
<context>
    <name>MessageReading</name>
    <message>
        <source>Picture</source>
        <extracomment>A kind of chat message, read to assistive tools before its name.</extracomment>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Mensaje de voz</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Contact card</source>
        <translation>Tarjeta de contacto</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Adjunto</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A chat message read to assistive tools: its kind (Picture, Document...), then its name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An attachment of a chat read to assistive tools, then its caption or size.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Quote: %1</source>
        <extracomment>A quoted copy of a chat message, read to assistive tools.</extracomment>
        <translation>Cita: %1</translation>
    </message>
    <message>
        <source>Quote of %1: %2</source>
        <extracomment>A quoted copy of someone&apos;s chat message, read to assistive tools: %1 wrote it.</extracomment>
        <translation>Cita de %1: %2</translation>
    </message>
    <message>
        <source>Sent by you</source>
        <extracomment>Who wrote a chat message, read to assistive tools: the owner of the phone, then the time.</extracomment>
        <translation>Enviado por usted</translation>
    </message>
    <message>
        <source>Sent by you, %1</source>
        <translation>Enviado por usted, %1</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Received, %1</source>
        <translation>Recibido, %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>Who wrote a chat message, read to assistive tools: a name or number, then the time.</extracomment>
        <translation>De %1</translation>
    </message>
    <message>
        <source>From %1, %2</source>
        <translation>De %1, %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two facts about a chat message, read to assistive tools one after the other.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>in the backup</source>
        <extracomment>Whether the file of a chat attachment is in the backup, read to assistive tools.</extracomment>
        <translation>está en la copia de seguridad</translation>
    </message>
    <message>
        <source>deleted</source>
        <extracomment>A chat message recovered from deleted data, read to assistive tools.</extracomment>
        <translation>eliminado</translation>
    </message>
    <message>
        <source>Empty message</source>
        <extracomment>A chat message without any text, read to assistive tools.</extracomment>
        <translation>Mensaje vacío</translation>
    </message>
</context>
<context>
    <name>NavigationItemModel</name>
    <message>
        <source>(%1) could not be read</source>
        <extracomment>How assistive tools describe a category the scan could not read; %1 is the number of records read.</extracomment>
        <translation>(%1) no se pudo leer</translation>
    </message>
</context>
<context>
    <name>NavigationItemView</name>
    <message>
        <source>Select ALL</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Select all categories</source>
        <extracomment>Spoken name of the box above the category list that ticks every category (the tool bar&apos;s box ticks a category&apos;s records).</extracomment>
        <translation>Seleccionar todas las categorías</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Recover Your Data from iOS Device Completely</source>
        <translation>Recupere por completo los datos de su dispositivo iOS</translation>
    </message>
    <message>
        <source>Recover Data from iOS Device</source>
        <translation>Recuperar datos del dispositivo iOS</translation>
    </message>
    <message>
        <source>Support to retrieve deleted data from your iOS device directly, including messages, contacts, picture, etc.</source>
        <translation>Recupera datos eliminados directamente de su dispositivo iOS: mensajes, contactos, imágenes, etc.</translation>
    </message>
    <message>
        <source>Recover Data from iTunes Backup</source>
        <translation>Recuperar datos de una copia de iTunes</translation>
    </message>
    <message>
        <source>Support to scan and preview data from iTunes backup.</source>
        <translation>Analiza una copia de seguridad de iTunes y muestra sus datos.</translation>
    </message>
    <message>
        <source>Recover Data from iCloud Backup</source>
        <translation>Recuperar datos de una copia de iCloud</translation>
    </message>
    <message>
        <source>Support to recover data that synced to iCloud.</source>
        <translation>Recupera los datos sincronizados con iCloud.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Abrir carpeta de registros</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Don&apos;t open iTunes while the program is running, or the recovery will fail.</source>
        <translation>No abra iTunes mientras el programa esté en funcionamiento; de lo contrario, la recuperación fallará.</translation>
    </message>
    <message>
        <source>Please export the data locally for viewing.</source>
        <translation>Para ver estos datos, expórtelos primero a su ordenador.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Quenrow (iOS) brings back what was lost on an iPhone or iPad: messages, contacts, photos, notes, chats and more, from the device itself, from an iTunes backup or from an iCloud backup. It is made by the Quenrow team, who build careful tools for getting people&apos;s data back.</source>
        <translation>Quenrow (iOS) recupera lo que se ha perdido en un iPhone o iPad (mensajes, contactos, fotos, notas, chats y mucho más) desde el propio dispositivo, desde una copia de seguridad de iTunes o desde una copia de seguridad de iCloud. Lo desarrolla el equipo de Quenrow, que crea herramientas fiables y cuidadas para ayudar a las personas a recuperar sus datos.</translation>
    </message>
    <message>
        <source>Copyright © 2024 Quenrow. All rights reserved.</source>
        <translation>Copyright © 2024 Quenrow. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Show All (%1)</source>
        <translation>Mostrar todo (%1)</translation>
    </message>
    <message>
        <source>Show Existing (%1)</source>
        <translation>Mostrar existentes (%1)</translation>
    </message>
    <message>
        <source>Show Deleted (%1)</source>
        <translation>Mostrar eliminados (%1)</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>Check box above a list of records that ticks every record shown.</extracomment>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>Spoken name and tool tip of the funnel button that opens the date filter.</extracomment>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Tipo %1</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Pestaña %1</translation>
    </message>
    <message>
        <source>Change data export path</source>
        <translation>Cambiar la ruta de exportación</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The path is invalid, please choose again.</source>
        <translation>La ruta no es válida. Elija otra.</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <extracomment>Spoken for the lock of a password-protected backup in the list of backups.</extracomment>
        <translation>Cifrada</translation>
    </message>
    <message>
        <source>The path you chose does not have read and write permissions, please change the file export path.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Change the data export path</source>
        <translation>La ruta elegida no tiene permisos de lectura y escritura. Elija otra ruta de exportación.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Cambiar la ruta de exportación</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Waiting for checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Current version is up to date.</source>
        <translation>Ya tiene la versión más reciente.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Hay una nueva versión disponible.</translation>
    </message>
    <message>
        <source>Version: %1 | Size: %2 | Release Date: %3</source>
        <translation>Versión: %1 | Tamaño: %2 | Fecha de publicación: %3</translation>
    </message>
    <message>
        <source>Fetch update info failed. Please try again later..</source>
        <translation>No se ha podido obtener la información de actualización. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>It takes a while to download and analyze the iCloud data. The scanning time depends on the data size of your iCloud backup. Please wait patiently!</source>
        <translation>Descargar y analizar los datos de iCloud lleva un tiempo. La duración del análisis depende del tamaño de su copia de seguridad de iCloud. Espere, por favor.</translation>
    </message>
    <message>
        <source>Please keep the device connection stable during the scanning process. How long the scan takes depends on the size of the device&apos;s data. The more data, the longer it takes. Please wait.</source>
        <translation>Mantenga estable la conexión del dispositivo durante el análisis. La duración depende de la cantidad de datos del dispositivo: cuantos más datos, más tardará. Espere, por favor.</translation>
    </message>
    <message>
        <source>The scanning time depends on your data size. It will take a long time to scan if you have a lot of data. Please wait patiently.</source>
        <translation>La duración del análisis depende de la cantidad de datos. Si tiene muchos datos, tardará bastante. Espere, por favor.</translation>
    </message>
    <message>
        <source>Note: If you can&apos;t find the data you need, try using other features. Or select different types of data to scan.</source>
        <translation>Nota: si no encuentra los datos que necesita, pruebe con otras funciones o elija otros tipos de datos para analizar.</translation>
    </message>
    <message>
        <source>Note: If you don&apos;t find the data you want, please use &quot;Recover Data from iTunes Backup&quot; or go back to select other data types to scan again.</source>
        <translation>Nota: si no encuentra los datos que busca, use «Recuperar datos de una copia de iTunes» o vuelva atrás, elija otros tipos de datos y analice de nuevo.</translation>
    </message>
    <message>
        <source>No data found!</source>
        <translation>No se han encontrado datos.</translation>
    </message>
    <message>
        <source>Your device is detected in an abnormal state, please fix it first...</source>
        <translation>Se ha detectado que su dispositivo está en un estado anómalo. Repárelo primero...</translation>
    </message>
    <message>
        <source>Note: Your device has been detected in an abnormal state. You&apos;d better use the &lt;a style=&apos;color: #558AF8;text-decoration: none;&apos;href=&quot;%1&quot;&gt;iOS System Repair Tool&lt;/a&gt; to fix your device to a normal state first.</source>
        <translation>Nota: se ha detectado que su dispositivo está en un estado anómalo. Le recomendamos que use primero la &lt;a style=&apos;color: #558AF8;text-decoration: none;&apos;href=&quot;%1&quot;&gt;herramienta de reparación del sistema iOS&lt;/a&gt; para devolverlo a un estado normal.</translation>
    </message>
    <message>
        <source>Please connect your iOS device to PC</source>
        <translation>Conecte su dispositivo iOS al ordenador</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>1. Make sure your device is unlocked.</source>
        <translation>1. Asegúrese de que el dispositivo esté desbloqueado.</translation>
    </message>
    <message>
        <source>2. Make sure connect one device to scan.</source>
        <translation>2. Conecte solo un dispositivo para analizarlo.</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href = &quot;#&quot;&gt;Device is connected but unrecognized?</source>
        <translation>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href = &quot;#&quot;&gt;¿El dispositivo está conectado pero no se reconoce?</translation>
    </message>
    <message>
        <source>No device detected? Please follow the steps below to try again.</source>
        <translation>¿No se detecta ningún dispositivo? Siga estos pasos e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Analyze device environment</source>
        <translation>Analizar el entorno del dispositivo</translation>
    </message>
    <message>
        <source>Back up iOS device data %1</source>
        <translation>Hacer una copia de seguridad del dispositivo iOS %1</translation>
    </message>
    <message>
        <source>Decrypt data %1</source>
        <translation>Descifrar los datos %1</translation>
    </message>
    <message>
        <source>An error was encountered and the analysis device failed. Please try again!</source>
        <translation>Se ha producido un error y no se ha podido analizar el dispositivo. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Device: &lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt;</source>
        <translation>Dispositivo: &lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Cannot read your device. Please unlock it, tap &quot;Trust&quot; on it if it asks, then try again.</source>
        <translation>No se puede leer el dispositivo. Desbloquéelo, toque «Confiar» si se le solicita e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Not enough space! Please make sure there is more than 200MB of free space on your device and try again.</source>
        <translation>No hay espacio suficiente. Asegúrese de que el dispositivo tenga más de 200 MB libres e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>According to Apple&apos;s privacy policy, iOS13 and above versions require encrypted backups to scan call logs, FaceTime and Safari history. The program will set the backup password to &lt;font color=&quot;#558AF8&quot;;&gt;%1 (please remember this password)&lt;/font&gt;. It will take a long time, are you confirm to continue?</source>
        <translation>Según la política de privacidad de Apple, a partir de iOS 13 se necesita una copia de seguridad cifrada para analizar el historial de llamadas, FaceTime y el historial de Safari. El programa establecerá como contraseña de la copia de seguridad &lt;font color=&quot;#558AF8&quot;;&gt;%1 (recuerde esta contraseña)&lt;/font&gt;. El proceso tardará bastante. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>There is not enough disk space to decrypt all backup. Do you want to continue?</source>
        <translation>No hay espacio en disco suficiente para descifrar toda la copia de seguridad. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Sorry, an error occurred(%1).&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href =&quot;%2&quot;&gt;Check solutions&lt;/a&gt;</source>
        <translation>Lo sentimos, se ha producido un error (%1).&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href =&quot;%2&quot;&gt;Ver soluciones&lt;/a&gt;</translation>
    </message>
    <message>
        <source>1. Please tap &quot;Trust&quot; on your iOS device.</source>
        <translation>1. Toque «Confiar» en su dispositivo iOS.</translation>
    </message>
    <message>
        <source>2. Please enter your passcode on iOS device.</source>
        <translation>2. Introduzca el código en su dispositivo iOS.</translation>
    </message>
    <message>
        <source>Note: If you don&apos;t see the trust prompt, please re-plug your device.</source>
        <translation>Nota: si no aparece el aviso de confianza, desconecte el dispositivo y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>Please trust this computer on %1(%2) device.</source>
        <translation>Confíe en este ordenador desde el dispositivo %1 (%2).</translation>
    </message>
    <message>
        <source>Analysing Your Device</source>
        <translation>Analizando su dispositivo</translation>
    </message>
    <message>
        <source>Please enter passcode on your iOS device to continue.</source>
        <translation>Introduzca el código en su dispositivo iOS para continuar.</translation>
    </message>
    <message>
        <source>1. Unlock the device and try again.</source>
        <translation>1. Desbloquee el dispositivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>2. Re-plug your device and make sure the connection is reliable. </source>
        <translation>2. Desconecte el dispositivo, vuelva a conectarlo y compruebe que la conexión sea estable. </translation>
    </message>
    <message>
        <source>3. Restart your device and program then reconnect your device.</source>
        <translation>3. Reinicie el dispositivo y el programa, y vuelva a conectar el dispositivo.</translation>
    </message>
    <message>
        <source>4. All methods failed? Please try to fix your device with the &lt;a style = &apos;color:#558AF8;font-size:16px;text-decoration: none;&apos;href=&quot;#&quot;&gt;iOS System Repair Tool&lt;/a&gt;.</source>
        <translation>4. ¿No ha funcionado nada? Intente reparar el dispositivo con la &lt;a style = &apos;color:#558AF8;font-size:16px;text-decoration: none;&apos;href=&quot;#&quot;&gt;herramienta de reparación del sistema iOS&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button that leaves the scan results for the previous page; about 12 characters fit.</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <extracomment>Button that starts reading the chosen categories from the device or backup; about 14 characters fit.</extracomment>
        <translation>Iniciar análisis</translation>
    </message>
    <message>
        <source>Your device is disconnected, please reconnect.</source>
        <translation>El dispositivo se ha desconectado. Vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>Backing up data, are you sure you want to exit the program?</source>
        <translation>Se está haciendo una copia de seguridad de los datos. ¿Seguro que desea salir del programa?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt; is connected! Please select the types of data you want to recover.</source>
        <translation>&lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt; está conectado. Seleccione los tipos de datos que desea recuperar.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Select ALL</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Analyzing your iOS device, it will take some time....</source>
        <translation>Analizando su dispositivo iOS. Esto tardará un poco...</translation>
    </message>
    <message>
        <source>It detected your iTunes backup is encrypted, please enter your password.</source>
        <translation>Su copia de seguridad de iTunes está cifrada. Introduzca la contraseña.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Descifrar</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href=&quot;%1&quot;&gt;Forget iTunes backup password?</source>
        <translation>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href=&quot;%1&quot;&gt;¿Ha olvidado la contraseña de la copia de iTunes?</translation>
    </message>
    <message>
        <source>Verifying password, please wait...</source>
        <translation>Comprobando la contraseña, espere...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversaciones</translation>
    </message>
    <message>
        <source>[Videos]</source>
        <translation>[Vídeos]</translation>
    </message>
    <message>
        <source>[Audios]</source>
        <translation>[Audios]</translation>
    </message>
    <message>
        <source>[Photos]</source>
        <translation>[Fotos]</translation>
    </message>
    <message>
        <source>[Attachment]</source>
        <translation>[Adjunto]</translation>
    </message>
    <message>
        <source>To: </source>
        <translation>Para: </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Unsent</source>
        <extracomment>State of a chat message that never left the phone, shown beside it in the exported page.</extracomment>
        <translation>No enviado</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Audios</source>
        <translation>Audios</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Individual message</source>
        <translation>Mensajes individuales</translation>
    </message>
    <message>
        <source>Group message</source>
        <translation>Mensajes de grupo</translation>
    </message>
    <message>
        <source>Starred message</source>
        <translation>Mensajes destacados</translation>
    </message>
    <message>
        <source>LINE Keep</source>
        <translation>LINE Keep</translation>
    </message>
    <message>
        <source>LINE Keep types</source>
        <translation>Tipos de LINE Keep</translation>
    </message>
    <message>
        <source>Texts</source>
        <extracomment>Kinds of LINE Keep items, as tabs above the list: texts, photos, videos, files, links, other.</extracomment>
        <translation>Textos</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Failed to send</source>
        <translation>Error al enviar</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Cita:</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Leer más</translation>
    </message>
    <message>
        <source>Contact Card</source>
        <translation>Tarjeta de contacto</translation>
    </message>
    <message>
        <source>Before restoring data, please download the file first!</source>
        <translation>Para recuperar estos datos, descargue primero el archivo.</translation>
    </message>
    <message>
        <source>This file has expired!</source>
        <translation>Este archivo ha caducado.</translation>
    </message>
    <message>
        <source>This message has been deleted!</source>
        <translation>Este mensaje se ha eliminado.</translation>
    </message>
    <message>
        <source>Unsupported data type!</source>
        <translation>Tipo de datos no compatible.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <source>[Voice]</source>
        <translation>[Mensaje de voz]</translation>
    </message>
    <message>
        <source>[Voice Call]</source>
        <translation>[Llamada de voz]</translation>
    </message>
    <message>
        <source>[Contact Card]</source>
        <translation>[Tarjeta de contacto]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Ubicación]</translation>
    </message>
    <message>
        <source>[Documents]</source>
        <translation>[Documentos]</translation>
    </message>
    <message>
        <source>[Sticker]</source>
        <translation>[Sticker]</translation>
    </message>
    <message>
        <source>[Emojis]</source>
        <translation>[Emojis]</translation>
    </message>
    <message>
        <source>&apos;s LINE Chat</source>
        <translation> – Chat de LINE</translation>
    </message>
    <message>
        <source>Single Messages</source>
        <translation>Mensajes individuales</translation>
    </message>
    <message>
        <source>&apos;s Single Messages</source>
        <translation> – Mensajes individuales</translation>
    </message>
    <message>
        <source>Group Messages</source>
        <translation>Mensajes de grupo</translation>
    </message>
    <message>
        <source>&apos;s Group Messages</source>
        <translation> – Mensajes de grupo</translation>
    </message>
    <message>
        <source>&apos;s LINE Keep</source>
        <translation> – LINE Keep</translation>
    </message>
    <message>
        <source>&apos;s WhatsApp Chat</source>
        <translation> – Chat de WhatsApp</translation>
    </message>
    <message>
        <source>Starred Messages</source>
        <translation>Mensajes destacados</translation>
    </message>
    <message>
        <source>&apos;s Starred Messages</source>
        <translation> – Mensajes destacados</translation>
    </message>
    <message>
        <source>You joined using this group&apos;s invite link</source>
        <translation>Usted se ha unido mediante el enlace de invitación del grupo</translation>
    </message>
    <message>
        <source>You turned on disappearing messages. All new messages will disappear from this chat 24 hours after they&apos;re sent</source>
        <translation>Usted ha activado los mensajes temporales. Los mensajes nuevos desaparecerán de este chat 24 horas después de enviarse</translation>
    </message>
    <message>
        <source>You were added</source>
        <translation>Usted ha sido añadido</translation>
    </message>
    <message>
        <source>You left</source>
        <translation>Usted ha salido del grupo</translation>
    </message>
    <message>
        <source>You started a call</source>
        <translation>Usted ha iniciado una llamada</translation>
    </message>
    <message>
        <source>You started a video call</source>
        <translation>Usted ha iniciado una videollamada</translation>
    </message>
    <message>
        <source>You blocked this contact</source>
        <translation>Usted ha bloqueado a este contacto</translation>
    </message>
    <message>
        <source>You unblocked this contact</source>
        <translation>Usted ha desbloqueado a este contacto</translation>
    </message>
    <message>
        <source>You created a broadcast list</source>
        <translation>Usted ha creado una lista de difusión</translation>
    </message>
    <message>
        <source>Group call ended</source>
        <translation>Llamada grupal finalizada</translation>
    </message>
    <message>
        <source>Voice call ended</source>
        <translation>Llamada de voz finalizada</translation>
    </message>
    <message>
        <source>Please press &quot;Ctrl&quot; + &quot;F&quot; to search.</source>
        <translation>Pulse «Ctrl» + «F» para buscar.</translation>
    </message>
    <message>
        <source>Outgoing Call</source>
        <translation>Llamada saliente</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Priority of a reminder (High, Middle, Low, None).</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>State of a reminder in its detail row and the exported reminders.</extracomment>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Segundo nombre</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Job Title</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Getting iTunes backup list....</source>
        <translation>Obteniendo la lista de copias de seguridad de iTunes...</translation>
    </message>
    <message>
        <source>Decrypting iTunes backup....</source>
        <translation>Descifrando la copia de seguridad de iTunes...</translation>
    </message>
    <message>
        <source>Note: This will take some time, please be patient.</source>
        <translation>Nota: este proceso puede tardar un poco. Espere, por favor.</translation>
    </message>
    <message>
        <source>You are decrypting your iTunes backup, do you want to cancel?</source>
        <translation>Se está descifrando su copia de seguridad de iTunes. ¿Desea cancelar?</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Please select the data type you need to recover.</source>
        <translation>Seleccione el tipo de datos que desea recuperar.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Backup Time</source>
        <translation>Fecha de la copia</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>iTunes backups</source>
        <translation>Copias de seguridad de iTunes</translation>
    </message>
    <message>
        <source>Note: If your backup is not shown in the list, you can &lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;choose&lt;/a&gt; a backup file from another folder to recover.</source>
        <translation>Nota: si su copia de seguridad no aparece en la lista, puede &lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;elegir&lt;/a&gt; una copia de seguridad de otra carpeta para recuperar sus datos.</translation>
    </message>
    <message>
        <source>There is no iTunes backup file in this folder, please select another backup.</source>
        <translation>No hay ninguna copia de seguridad de iTunes en esta carpeta. Seleccione otra copia.</translation>
    </message>
    <message>
        <source>Sorry, decrypting this backup will take approximately %1 of space. Please clean up your disk and try again.</source>
        <translation>Lo sentimos, para descifrar esta copia de seguridad se necesitan unos %1 de espacio libre. Libere espacio en el disco e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Sorry, the backup could not be decrypted. Please try again.</source>
        <translation>Lo sentimos, no se ha podido descifrar la copia de seguridad. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Sorry, your iTunes backup file was not found.</source>
        <translation>Lo sentimos, no se ha encontrado su copia de seguridad de iTunes.</translation>
    </message>
    <message>
        <source>Sign into iCloud</source>
        <translation>Iniciar sesión en iCloud</translation>
    </message>
    <message>
        <source>Note:
1. To prevent iCloud content from being changed, please don&apos;t connect the device to the computer.
2. We take your privacy and security seriously and will never keep your Apple account details.
3. Phone number is not supported at the moment! Please use email to sign into iCloud.
</source>
        <translation>Nota:
1. Para que el contenido de iCloud no cambie, no conecte el dispositivo al ordenador.
2. Nos tomamos muy en serio su privacidad y seguridad: nunca guardamos los datos de su cuenta de Apple.
3. Por ahora no se puede iniciar sesión con un número de teléfono. Use su correo electrónico para iniciar sesión en iCloud.
</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;Forgot Apple ID or Password?</source>
        <translation>&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;¿Ha olvidado su Apple ID o la contraseña?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;%1&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again!</source>
        <translation>Compruebe su conexión a Internet e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Your Apple ID or password is incorrect!</source>
        <translation>El Apple ID o la contraseña no son correctos.</translation>
    </message>
    <message>
        <source>iCloud is not available on this platform.</source>
        <translation>iCloud no está disponible en esta plataforma.</translation>
    </message>
    <message>
        <source>Login failed due to unknown reasons! Please check for &lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;%1&quot;&gt;available solutions&lt;/a&gt;.</source>
        <translation>No se ha podido iniciar sesión por un motivo desconocido. Consulte las &lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;%1&quot;&gt;posibles soluciones&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Two-factor authentication is enabled for this account. Please enter the verification code received on the device.</source>
        <translation>Esta cuenta tiene activada la autenticación de doble factor. Introduzca el código de verificación que ha recibido en su dispositivo.</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #558AF8;;font-size: 16px;&apos;href = &quot;#&quot;&gt;Apple advice</source>
        <translation>&lt;a style=&apos;color: #558AF8;;font-size: 16px;&apos;href = &quot;#&quot;&gt;Ayuda de Apple</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Dígito %1</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;SMS code%2</source>
        <translation>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;Código por SMS%2</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;Resend a code%2</source>
        <translation>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;Reenviar el código%2</translation>
    </message>
    <message>
        <source>SMS code</source>
        <translation>Código por SMS</translation>
    </message>
    <message>
        <source>Resend a code</source>
        <translation>Reenviar el código</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;Frequent verification, try later!&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;Demasiados intentos de verificación. Inténtelo más tarde.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;Incorrect verification code!&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;El código de verificación no es correcto.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>%1&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;(Sign out)</source>
        <translation>%1&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;(Cerrar sesión)</translation>
    </message>
    <message>
        <source>Are you sure you want to return? You will need to re-sign into iCloud after returning.</source>
        <translation>¿Seguro que desea volver atrás? Tendrá que iniciar sesión de nuevo en iCloud.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button below the list of iTunes backups that goes on to the choice of categories; about 12 characters fit.</extracomment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Please select an iTunes backup to scan.</source>
        <translation>Seleccione una copia de seguridad de iTunes para analizarla.</translation>
    </message>
    <message>
        <source>Please select the data types you want to recover.</source>
        <translation>Seleccione los tipos de datos que desea recuperar.</translation>
    </message>
    <message>
        <source>Recover</source>
        <extracomment>Button of the scan results that writes the ticked records to a folder (verb); about 12 characters fit.</extracomment>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Failed to download data! Please try again or sign in with another Apple ID.</source>
        <translation>No se han podido descargar los datos. Inténtelo de nuevo o inicie sesión con otro Apple ID.</translation>
    </message>
    <message>
        <source>Are you sure you want to return? You will need to re-download the data after returning.</source>
        <translation>¿Seguro que desea volver atrás? Tendrá que descargar los datos de nuevo.</translation>
    </message>
    <message>
        <source>Scanning data, are you sure you want to return?</source>
        <translation>Se están analizando los datos. ¿Seguro que desea volver atrás?</translation>
    </message>
    <message>
        <source>Are you sure you want to return? If you do, you need to scan data again.</source>
        <translation>¿Seguro que desea volver atrás? Tendrá que analizar los datos de nuevo.</translation>
    </message>
    <message>
        <source>Downloading data from iCloud backup, are you sure you want to stop now? Data cannot be completely downloaded after stopping.</source>
        <translation>Se están descargando los datos de la copia de seguridad de iCloud. ¿Seguro que desea detener la descarga? Si la detiene, los datos no se descargarán por completo.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop? If you do, some of the data scanning will fail.</source>
        <translation>¿Seguro que desea detener el análisis? Si lo detiene, algunos datos no se analizarán.</translation>
    </message>
    <message>
        <source>Scanning data, are you sure you want to exit the program?</source>
        <translation>Se están analizando los datos. ¿Seguro que desea salir del programa?</translation>
    </message>
    <message>
        <source>The scanning process is complete, are you sure you want to exit? If you exit, the scan results will not be saved.</source>
        <translation>El análisis ha finalizado. ¿Seguro que desea salir? Si sale, los resultados del análisis no se guardarán.</translation>
    </message>
    <message>
        <source>Your device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) has been disconnected and scanning has been interrupted.The program will parse and display the successfully scanned data.</source>
        <translation>Su dispositivo (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) se ha desconectado y el análisis se ha interrumpido. El programa mostrará los datos que se hayan podido analizar.</translation>
    </message>
    <message>
        <source>The device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) is disconnected, some data type recovery will fail!</source>
        <translation>El dispositivo (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) se ha desconectado. No se podrán recuperar algunos tipos de datos.</translation>
    </message>
    <message>
        <source>Please select the data you want to recover.</source>
        <translation>Seleccione los datos que desea recuperar.</translation>
    </message>
    <message>
        <source>Insufficient space, export data failed! Please ensure that there is more than 100MB in the disk space.</source>
        <translation>No hay espacio suficiente y no se han podido exportar los datos. Asegúrese de que haya más de 100 MB libres en el disco.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n piece(s) data has been downloaded, please recover your data as soon as possible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Note: Please go back and download again if you can&apos;t find the data you need.&lt;/font&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Se ha descargado %n elemento. Recupere sus datos lo antes posible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Nota: si no encuentra los datos que necesita, vuelva atrás y descárguelos de nuevo.&lt;/font&gt;</numerusform>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Se han descargado %n elementos. Recupere sus datos lo antes posible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Nota: si no encuentra los datos que necesita, vuelva atrás y descárguelos de nuevo.&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n data has been scanned completely, please recover your data as soon as possible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Note: The deleted data will be overwritten easily as you keep using your device, so the program will scan for different results each time. If you find the deleted data, it is recommended to recover it as soon as possible.&lt;/font&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Análisis completado: se ha encontrado %n elemento. Recupere sus datos lo antes posible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Nota: los datos eliminados se sobrescriben con facilidad mientras siga usando el dispositivo, por lo que cada análisis puede dar resultados distintos. Si encuentra los datos eliminados, le recomendamos que los recupere lo antes posible.&lt;/font&gt;</numerusform>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Análisis completado: se han encontrado %n elementos. Recupere sus datos lo antes posible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Nota: los datos eliminados se sobrescriben con facilidad mientras siga usando el dispositivo, por lo que cada análisis puede dar resultados distintos. Si encuentra los datos eliminados, le recomendamos que los recupere lo antes posible.&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s Messages</source>
        <translation>Mensajes de %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>a contact&apos;s note</comment>
        <translation>Notas</translation>
    </message>
    <message>
        <source>(%1s)</source>
        <extracomment>Seconds left before a new code can be asked for, after the link&apos;s text.</extracomment>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Unknown member</source>
        <translation>Miembro desconocido</translation>
    </message>
    <message>
        <source>Save this conversation as PDF? Find the three dots in the upper right corner of the browser -&gt; find &quot;Print&quot; -&gt; the printer option and select &quot;Save as PDF&quot;.</source>
        <translation>¿Desea guardar esta conversación como PDF? Abra el menú de los tres puntos de la esquina superior derecha del navegador, elija «Imprimir» y, como impresora, seleccione «Guardar como PDF».</translation>
    </message>
    <message>
        <source>You created group %1</source>
        <translation>Usted creó el grupo %1</translation>
    </message>
    <message>
        <source>%1 created group %2</source>
        <translation>%1 creó el grupo %2</translation>
    </message>
    <message>
        <source>You changed this group&apos;s icon</source>
        <translation>Usted cambió el icono de este grupo</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s icon</source>
        <translation>%1 cambió el icono de este grupo</translation>
    </message>
    <message>
        <source>You changed the subject from %1 to %2</source>
        <translation>Usted cambió el asunto de %1 a %2</translation>
    </message>
    <message>
        <source>%1 changed the subject from %2 to %3</source>
        <translation>%1 cambió el asunto de %2 a %3</translation>
    </message>
    <message>
        <source>%1 joined using this group&apos;s invite link</source>
        <translation>%1 se unió mediante el enlace de invitación del grupo</translation>
    </message>
    <message>
        <source>You changed the group description to %1</source>
        <translation>Usted cambió la descripción del grupo a %1</translation>
    </message>
    <message>
        <source>%1 changed the group description to %2</source>
        <translation>%1 cambió la descripción del grupo a %2</translation>
    </message>
    <message>
        <source>%1 turned on disappearing messages. All new messages will disappear from this chat 24 hours after they&apos;re sent</source>
        <translation>%1 activó los mensajes temporales. Todos los mensajes nuevos de este chat desaparecerán 24 horas después de enviarse</translation>
    </message>
    <message>
        <source>You turned off disappearing messages</source>
        <translation>Usted desactivó los mensajes temporales</translation>
    </message>
    <message>
        <source>%1 turned off disappearing messages</source>
        <translation>%1 desactivó los mensajes temporales</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow only admins to edit this group&apos;s info</source>
        <translation>Usted cambió los ajustes del grupo: solo los administradores pueden editar la información del grupo</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow only admins to edit this group&apos;s info</source>
        <translation>%1 cambió los ajustes del grupo: solo los administradores pueden editar la información del grupo</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow all participants to edit this group&apos;s info</source>
        <translation>Usted cambió los ajustes del grupo: todos los participantes pueden editar la información del grupo</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow all participants to edit this group&apos;s info</source>
        <translation>%1 cambió los ajustes del grupo: todos los participantes pueden editar la información del grupo</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow only admins to send messages to this group</source>
        <translation>Usted cambió los ajustes del grupo: solo los administradores pueden enviar mensajes al grupo</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow only admins to send messages to this group</source>
        <translation>%1 cambió los ajustes del grupo: solo los administradores pueden enviar mensajes al grupo</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow all participants to send messages to this group</source>
        <translation>Usted cambió los ajustes del grupo: todos los participantes pueden enviar mensajes al grupo</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow all participants to send messages to this group</source>
        <translation>%1 cambió los ajustes del grupo: todos los participantes pueden enviar mensajes al grupo</translation>
    </message>
    <message>
        <source>Somebody was added</source>
        <translation>Se añadió a alguien</translation>
    </message>
    <message>
        <source>%1 was added</source>
        <translation>Se añadió a %1</translation>
    </message>
    <message>
        <source>%1 added you</source>
        <translation>%1 le añadió a usted</translation>
    </message>
    <message>
        <source>You added %1</source>
        <translation>Usted añadió a %1</translation>
    </message>
    <message>
        <source>%1 added %2</source>
        <translation>%1 añadió a %2</translation>
    </message>
    <message>
        <source>%1 removed you</source>
        <translation>%1 le eliminó a usted</translation>
    </message>
    <message>
        <source>You removed %1</source>
        <translation>Usted eliminó a %1</translation>
    </message>
    <message>
        <source>%1 removed %2</source>
        <translation>%1 eliminó a %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 salió del grupo</translation>
    </message>
    <message>
        <source>%1 has joined</source>
        <translation>%1 se unió</translation>
    </message>
    <message>
        <source>%1 has been changed to %2</source>
        <translation>%1 se cambió a %2</translation>
    </message>
    <message>
        <source>%1 started a call</source>
        <translation>%1 inició una llamada</translation>
    </message>
    <message>
        <source>%1 started a video call</source>
        <translation>%1 inició una videollamada</translation>
    </message>
    <message>
        <source>You&apos;re now an admin</source>
        <translation>Ahora usted es administrador</translation>
    </message>
    <message>
        <source>%1 is now an admin</source>
        <translation>%1 ahora es administrador</translation>
    </message>
    <message>
        <source>You&apos;re no longer an admin</source>
        <translation>Usted ya no es administrador</translation>
    </message>
    <message>
        <source>%1 is no longer an admin</source>
        <translation>%1 ya no es administrador</translation>
    </message>
    <message>
        <source>You created a broadcast list with %1 recipients</source>
        <translation>Usted creó una lista de difusión con %1 destinatarios</translation>
    </message>
    <message>
        <source>%1 created a broadcast list with %2 recipients</source>
        <translation>%1 creó una lista de difusión con %2 destinatarios</translation>
    </message>
    <message>
        <source>%1 created a broadcast list</source>
        <translation>%1 creó una lista de difusión</translation>
    </message>
    <message>
        <source>somebody</source>
        <extracomment>A member of a WhatsApp group whose name is unknown, inside an event sentence.</extracomment>
        <translation>alguien</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of WhatsApp group members (&quot;Ann, Bob and Cem&quot;).</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1: </source>
        <extracomment>A label before its value in a detail pane (the value follows). Write the separator as your language does.</extracomment>
        <translation>%1: </translation>
    </message>
    <message>
        <source>This attachment is not in the backup.</source>
        <extracomment>Said of a message&apos;s attachment (photo, video, file) that the backup lacks, in the chat panes and pages.</extracomment>
        <translation>Este adjunto no está en la copia de seguridad.</translation>
    </message>
    <message>
        <source>LINE Chat</source>
        <translation>Chat de LINE</translation>
    </message>
    <message>
        <source>WhatsApp Chat</source>
        <translation>Chat de WhatsApp</translation>
    </message>
    <message>
        <source>Conversation</source>
        <extracomment>The pane showing the chosen conversation&apos;s messages, as assistive tools name it.</extracomment>
        <translation>Conversación</translation>
    </message>
    <message>
        <source>Save this list as PDF? Find the three dots in the upper right corner of the browser -&gt; find &quot;Print&quot; -&gt; the printer option and select &quot;Save as PDF&quot;.</source>
        <translation>¿Desea guardar esta lista como PDF? Abra el menú de los tres puntos de la esquina superior derecha del navegador, elija «Imprimir» y, como impresora, seleccione «Guardar como PDF».</translation>
    </message>
    <message>
        <source>The file path %1 does not exist, please change the path to export.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Change the data export path</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>La ruta %1 no existe. Elija otra ruta de exportación.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Cambiar la ruta de exportación</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, as the folder it would be in does not exist. Please choose again.</source>
        <extracomment>%1 is the export folder&apos;s path; the folder above it is missing (a drive that is not connected).</extracomment>
        <translation>No se puede crear la carpeta %1 porque la carpeta que debería contenerla no existe. Elija otra.</translation>
    </message>
    <message>
        <source>This attachment could not be looked up: the backup&apos;s Manifest.db is damaged.</source>
        <extracomment>Said of a message&apos;s attachment (photo, video, file) that was not found because the backup&apos;s list of files, Manifest.db, is damaged, in the chat panes and pages: the backup may hold it all the same.</extracomment>
        <translation>No se ha podido buscar este adjunto: el archivo Manifest.db de la copia de seguridad está dañado.</translation>
    </message>
    <message>
        <source>Select all records</source>
        <extracomment>Spoken name of the tool bar&apos;s box that ticks every record the view shows (the box above the category list ticks whole categories).</extracomment>
        <translation>Seleccionar todos los registros</translation>
    </message>
    <message>
        <source>Removing the decrypted copy made earlier, please wait...</source>
        <translation>Eliminando la copia descifrada creada anteriormente, espere...</translation>
    </message>
    <message>
        <source>Data types</source>
        <extracomment>Spoken for the list of the categories that can be downloaded from iCloud.</extracomment>
        <translation>Tipos de datos</translation>
    </message>
    <message>
        <source>Your device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) has been disconnected and scanning has been interrupted.</source>
        <translation>Su dispositivo (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) se ha desconectado y el análisis se ha interrumpido.</translation>
    </message>
    <message>
        <source>The decrypted copy made earlier could not be removed: %1&lt;br&gt;Remove it, then try again.</source>
        <translation>No se pudo eliminar la copia descifrada hecha antes: %1&lt;br&gt;Elimínela y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>RecoverAsCsv</name>
    <message>
        <source>Apple Watch number</source>
        <translation>Número de Apple Watch</translation>
    </message>
    <message>
        <source>Home Number</source>
        <translation>Teléfono de casa</translation>
    </message>
    <message>
        <source>Home Fax Number</source>
        <translation>Fax de casa</translation>
    </message>
    <message>
        <source>Main Number</source>
        <translation>Teléfono principal</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>Teléfono móvil</translation>
    </message>
    <message>
        <source>Pager Number</source>
        <translation>Buscapersonas</translation>
    </message>
    <message>
        <source>School Number</source>
        <translation>Teléfono de la escuela</translation>
    </message>
    <message>
        <source>Work Number</source>
        <translation>Teléfono del trabajo</translation>
    </message>
    <message>
        <source>Work Fax Number</source>
        <translation>Fax del trabajo</translation>
    </message>
    <message>
        <source>iPhone Number</source>
        <translation>Número de iPhone</translation>
    </message>
    <message>
        <source>Home Email</source>
        <translation>Correo personal</translation>
    </message>
    <message>
        <source>School Email</source>
        <translation>Correo de la escuela</translation>
    </message>
    <message>
        <source>Work Email</source>
        <translation>Correo del trabajo</translation>
    </message>
    <message>
        <source>iCloud Email</source>
        <translation>Correo de iCloud</translation>
    </message>
    <message>
        <source>Home URL</source>
        <translation>URL personal</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>School URL</source>
        <translation>URL de la escuela</translation>
    </message>
    <message>
        <source>Work URL</source>
        <translation>URL del trabajo</translation>
    </message>
    <message>
        <source>Home Address</source>
        <translation>Dirección de casa</translation>
    </message>
    <message>
        <source>School Address</source>
        <translation>Dirección de la escuela</translation>
    </message>
    <message>
        <source>Work Address</source>
        <translation>Dirección del trabajo</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Aniversario</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Chinese Birthdays</source>
        <translation>Cumpleaños (calendario chino)</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Hermano</translation>
    </message>
    <message>
        <source>Co-worker</source>
        <translation>Compañero de trabajo</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>Hija</translation>
    </message>
    <message>
        <source>Elder Brother</source>
        <translation>Hermano mayor</translation>
    </message>
    <message>
        <source>Elder Sister</source>
        <translation>Hermana mayor</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Padre</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>Amigo</translation>
    </message>
    <message>
        <source>Husband</source>
        <translation>Esposo</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Hermana</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Hijo</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Wife</source>
        <translation>Esposa</translation>
    </message>
    <message>
        <source>Younger Brother</source>
        <translation>Hermano menor</translation>
    </message>
    <message>
        <source>Younger Sister</source>
        <translation>Hermana menor</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Myspace</source>
        <translation>Myspace</translation>
    </message>
    <message>
        <source>Sina Weibo</source>
        <translation>Sina Weibo</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>AIM</source>
        <translation>AIM</translation>
    </message>
    <message>
        <source>Facebook Messenger</source>
        <translation>Facebook Messenger</translation>
    </message>
    <message>
        <source>Gadu-Gadu</source>
        <translation>Gadu-Gadu</translation>
    </message>
    <message>
        <source>Google Talk</source>
        <translation>Google Talk</translation>
    </message>
    <message>
        <source>ICQ</source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>Jabber</source>
        <translation>Jabber</translation>
    </message>
    <message>
        <source>MSN Messenger</source>
        <translation>MSN Messenger</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>Yahoo! Messenger</source>
        <translation>Yahoo! Messenger</translation>
    </message>
    <message>
        <source>Other Number</source>
        <translation>Otro teléfono</translation>
    </message>
    <message>
        <source>Other Email</source>
        <translation>Otro correo electrónico</translation>
    </message>
    <message>
        <source>Other URL</source>
        <translation>Otra URL</translation>
    </message>
    <message>
        <source>Other Address</source>
        <translation>Otra dirección</translation>
    </message>
    <message>
        <source>Other dates</source>
        <translation>Otras fechas</translation>
    </message>
    <message>
        <source>Other relationships</source>
        <translation>Otras relaciones</translation>
    </message>
    <message>
        <source>Other social profile</source>
        <translation>Otro perfil social</translation>
    </message>
    <message>
        <source>Other instant message</source>
        <translation>Otra cuenta de mensajería</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Tipo de llamada</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Fecha del aviso</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Segundo nombre</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message>
        <source>Job Title</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
</context>
<context>
    <name>RecoverNatManager</name>
    <message>
        <source>could not be copied</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>no se ha podido copiar</translation>
    </message>
    <message>
        <source>not in the backup</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>no está en la copia de seguridad</translation>
    </message>
    <message>
        <source>could not be looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>no se ha podido buscar: el archivo Manifest.db de la copia de seguridad está dañado</translation>
    </message>
    <message>
        <source>could not be written: the disk is full</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>no se ha podido escribir: el disco está lleno</translation>
    </message>
    <message>
        <source>could not be written: the export folder is gone</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>no se ha podido escribir: la carpeta de exportación ya no existe</translation>
    </message>
    <message>
        <source>not written: the run stopped, the disk is full</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover stopped before it, because the disk is full.</extracomment>
        <translation>no escrito: la recuperación se detuvo, el disco está lleno</translation>
    </message>
    <message>
        <source>not written: the run stopped, the export folder is gone</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover stopped before it, because its folder is gone.</extracomment>
        <translation>no escrito: la recuperación se detuvo, la carpeta de exportación ya no existe</translation>
    </message>
    <message>
        <source>not written: the run stopped</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover was stopped before it.</extracomment>
        <translation>no escrito: la recuperación se detuvo</translation>
    </message>
    <message>
        <source>RECOVER NOT FINISHED.txt</source>
        <extracomment>Name of the file a Recover writes first into its folder and removes once it ends: a Recover that a crash or a kill cut short leaves it there. A file name: no &quot;/&quot;, &quot;:&quot;, &quot;?&quot; or &quot;*&quot;.</extracomment>
        <translation>RECUPERACIÓN NO TERMINADA.txt</translation>
    </message>
    <message>
        <source>This Recover did not finish: Quenrow (iOS) ended before it was done (it was closed, it crashed or the computer stopped).

Every file in this folder is whole, but some of what was chosen may be missing. Recover again to get everything; this folder can then be deleted.
</source>
        <extracomment>The text of that file, for the person who opens the folder.</extracomment>
        <translation>Esta recuperación no terminó: Quenrow (iOS) se cerró antes de acabar (se cerró, falló o el ordenador se apagó).

Cada archivo de esta carpeta está completo, pero puede faltar parte de lo que se eligió. Recupere de nuevo para obtenerlo todo; después puede eliminar esta carpeta.
</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup, written</source>
        <extracomment>Before the name of a file a Recover wrote, in export-log.txt: the backup holds several files of the name a record (an event, a reminder) gives its attachment, and nothing tells which is the record&apos;s; each was written, and the record names each with this mark.</extracomment>
        <translation>uno de varios archivos con este nombre en la copia de seguridad, escrito</translation>
    </message>
</context>
<context>
    <name>RecoverNoticeDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>RecoverPathunreadabilityDialog</name>
    <message>
        <source>If you wan to change the file export path, go to &lt;a style=&apos;color: #558AF8;font-size:14px;text-decoration: none;&apos;href=&quot;#&quot;&gt;Settings&lt;/a&gt;.</source>
        <translation>Si desea cambiar la ruta de exportación, vaya a &lt;a style=&apos;color: #558AF8;font-size:14px;text-decoration: none;&apos;href=&quot;#&quot;&gt;Configuración&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RecoverProgressDialog</name>
    <message>
        <source>Exporting data</source>
        <translation>Exportando datos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Exporting data %1 %2 %3</source>
        <translation>Exportando datos %1 %2 %3</translation>
    </message>
    <message>
        <source>Exporting data, are you sure you want to stop?</source>
        <translation>Se están exportando los datos. ¿Seguro que desea detener la exportación?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>RecoverSuccessDialog</name>
    <message>
        <source>Recover failed! Please try again.</source>
        <translation>No se han podido recuperar los datos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 data restored successful, but %2 data restored failed.
please keep your device connection stable and try again later.</source>
        <translation>Elementos recuperados: %1. Elementos no recuperados: %2.
Mantenga estable la conexión del dispositivo e inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>%1 data restored successful, but %2 data restored failed.</source>
        <translation>Elementos recuperados: %1. Elementos no recuperados: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n data restored successfully!</source>
        <translation>
            <numerusform>Se ha recuperado %n elemento correctamente.</numerusform>
            <numerusform>Se han recuperado %n elementos correctamente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files are not in the backup.</source>
        <translation>
            <numerusform>%n archivo no está en la copia de seguridad.</numerusform>
            <numerusform>%n archivos no están en la copia de seguridad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written: the disk is full.</source>
        <translation>
            <numerusform>No se ha podido escribir %n archivo: el disco está lleno.</numerusform>
            <numerusform>No se han podido escribir %n archivos: el disco está lleno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written: the export folder is gone.</source>
        <translation>
            <numerusform>No se ha podido escribir %n archivo: la carpeta de exportación ya no existe.</numerusform>
            <numerusform>No se han podido escribir %n archivos: la carpeta de exportación ya no existe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be copied.</source>
        <translation>
            <numerusform>No se ha podido copiar %n archivo.</numerusform>
            <numerusform>No se han podido copiar %n archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n data could be restored.</source>
        <translation>
            <numerusform>No se ha podido recuperar %n elemento.</numerusform>
            <numerusform>No se ha podido recuperar ninguno de los %n elementos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of these files is in &quot;%1&quot;.</source>
        <translation>La lista de estos archivos está en «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be looked up: the backup&apos;s Manifest.db is damaged.</source>
        <extracomment>Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>
            <numerusform>No se ha podido buscar %n archivo: el archivo Manifest.db de la copia de seguridad está dañado.</numerusform>
            <numerusform>No se han podido buscar %n archivos: el archivo Manifest.db de la copia de seguridad está dañado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not written: the Recover stopped.</source>
        <extracomment>Files of a Recover that were not written because the Recover stopped before them.</extracomment>
        <translation>
            <numerusform>No se ha escrito %n archivo: la recuperación se detuvo.</numerusform>
            <numerusform>No se han escrito %n archivos: la recuperación se detuvo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Recover stopped: the disk is full.</source>
        <extracomment>Said when a Recover ended before writing everything because the disk filled up.</extracomment>
        <translation>La recuperación se detuvo: el disco está lleno.</translation>
    </message>
    <message>
        <source>The Recover stopped: the export folder is gone.</source>
        <extracomment>Said when a Recover ended before writing everything because its folder could not be written any more.</extracomment>
        <translation>La recuperación se detuvo: la carpeta de exportación ya no existe.</translation>
    </message>
    <message numerus="yes">
        <source>%n files are one of several of their name in the backup: each was written, and marked where its record names it.</source>
        <extracomment>Files a Recover wrote that are each one of several files of the name an event&apos;s or a reminder&apos;s attachment has in the backup: nothing tells which is the record&apos;s, so each was written and the record names each with a mark.</extracomment>
        <translation>
            <numerusform>%n archivo es uno de varios con su nombre en la copia de seguridad: se ha escrito y está marcado donde lo nombra su registro.</numerusform>
            <numerusform>%n archivos son cada uno uno de varios con su nombre en la copia de seguridad: cada uno se ha escrito y está marcado donde lo nombra su registro.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SafariModel</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>ScanFailures</name>
    <message>
        <source>a database it needs stayed locked by another program</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>una base de datos necesaria siguió bloqueada por otro programa</translation>
    </message>
    <message>
        <source>a database it needs cannot be opened or read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>una base de datos necesaria no se puede abrir ni leer</translation>
    </message>
    <message>
        <source>a file it needs is not a database (scrambled, or an encrypted backup)</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>un archivo necesario no es una base de datos (alterado, o una copia de seguridad cifrada)</translation>
    </message>
    <message>
        <source>a database it needs is damaged (truncated or malformed)</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>una base de datos necesaria está dañada (truncada o malformada)</translation>
    </message>
    <message>
        <source>a database it needs lacks its tables</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>a una base de datos necesaria le faltan sus tablas</translation>
    </message>
    <message>
        <source>the backup folder does not exist or cannot be read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>la carpeta de la copia de seguridad no existe o no se puede leer</translation>
    </message>
    <message>
        <source>the backup&apos;s Manifest.db is missing or cannot be read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>falta el archivo Manifest.db de la copia de seguridad o no se puede leer</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>Why a category could not be read, when the reason has no words of its own; %1 is a number.</extracomment>
        <translation>error %1</translation>
    </message>
    <message>
        <source>This category could not be read: %1</source>
        <extracomment>Shown in place of a category&apos;s records when the scan could not read it; %1 is the reason.</extracomment>
        <translation>No se pudo leer esta categoría: %1</translation>
    </message>
    <message>
        <source>Some data could not be read: %1.</source>
        <extracomment>Second line of the box at the end of a scan; %1 lists the categories, as the category list names them.</extracomment>
        <translation>No se pudieron leer algunos datos: %1.</translation>
    </message>
    <message>
        <source>Nothing could be scanned: %1.</source>
        <extracomment>Box at the end of a scan that read nothing; %1 is the reason.</extracomment>
        <translation>No se pudo escanear nada: %1.</translation>
    </message>
    <message>
        <source>a database it needs lacks its table %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 here is the name of a database table.</extracomment>
        <translation>a una base de datos necesaria le falta su tabla %1</translation>
    </message>
    <message>
        <source>a database it needs lacks columns of its table %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 here is the name of a database table.</extracomment>
        <translation>a una base de datos necesaria le faltan columnas de su tabla %1</translation>
    </message>
    <message>
        <source>a database it needs lacks columns of its tables</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;.</extracomment>
        <translation>a una base de datos necesaria le faltan columnas de sus tablas</translation>
    </message>
    <message>
        <source>This category could not be read in full: %1</source>
        <extracomment>Shown above a category&apos;s records when the scan read only part of it; %1 is the reason.</extracomment>
        <translation>No se pudo leer esta categoría por completo: %1</translation>
    </message>
    <message>
        <source>a database it needs lacks tables and columns it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database tables and columns (as TABLE.COLUMN).</extracomment>
        <translation>a una base de datos necesaria le faltan tablas y columnas que se leen: %1</translation>
    </message>
    <message>
        <source>a database it needs lacks tables it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database tables.</extracomment>
        <translation>a una base de datos necesaria le faltan tablas que se leen: %1</translation>
    </message>
    <message>
        <source>a database it needs lacks columns it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database columns (as TABLE.COLUMN).</extracomment>
        <translation>a una base de datos necesaria le faltan columnas que se leen: %1</translation>
    </message>
    <message>
        <source>the backup&apos;s Manifest.db is damaged: files it lists could not be looked up</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;. Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>el archivo Manifest.db de la copia de seguridad está dañado: no se han podido buscar los archivos que enumera</translation>
    </message>
    <message>
        <source>The backup&apos;s Manifest.db is damaged: files it lists could not be looked up.</source>
        <extracomment>Follows &quot;Some data could not be read: ...&quot; in the box at the end of a scan; Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>El archivo Manifest.db de la copia de seguridad está dañado: no se han podido buscar los archivos que enumera.</translation>
    </message>
    <message numerus="yes">
        <source>the backup&apos;s Manifest.db is damaged: %n pages of the file list could not be read</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;. Manifest.db is the backup&apos;s list of its files; %n counts pages of that file.</extracomment>
        <translation>
            <numerusform>el archivo Manifest.db de la copia de seguridad está dañado: no se ha podido leer %n página de la lista de archivos</numerusform>
            <numerusform>el archivo Manifest.db de la copia de seguridad está dañado: no se han podido leer %n páginas de la lista de archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The backup&apos;s Manifest.db is damaged: %n pages of the file list could not be read.</source>
        <extracomment>Follows &quot;Some data could not be read: ...&quot; in the box at the end of a scan; Manifest.db is the backup&apos;s list of its files; %n counts pages of that file.</extracomment>
        <translation>
            <numerusform>El archivo Manifest.db de la copia de seguridad está dañado: no se ha podido leer %n página de la lista de archivos.</numerusform>
            <numerusform>El archivo Manifest.db de la copia de seguridad está dañado: no se han podido leer %n páginas de la lista de archivos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeveralFilesMark</name>
    <message>
        <source>Several files of this name in the backup</source>
        <extracomment>Shown on a tile or a row of an event or reminder whose attachment is one of several files of its name in the backup: nothing tells which is the record&apos;s, so the record lists each of them.</extracomment>
        <translation>Varios archivos con este nombre en la copia de seguridad</translation>
    </message>
    <message>
        <source>One of several</source>
        <extracomment>Shown in a table row of an event or reminder whose attachment is one of several files of its name in the backup (a narrow cell: two short lines at most).</extracomment>
        <translation>Uno de varios</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup</source>
        <extracomment>Read by screen readers for such a tile or row.</extracomment>
        <translation>uno de varios archivos con este nombre en la copia de seguridad</translation>
    </message>
</context>
<context>
    <name>VoiceMailMemoModel</name>
    <message>
        <source>memoName</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>mailName</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
</context>
<context>
    <name>calendarsRemindersView</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Fecha del aviso</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>taskWorker</name>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a file of a Recover could not be copied: its source is a device, a pipe or the like.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the server sent less than it announced</source>
        <extracomment>Why a file of a Recover could not be downloaded: the connection ended before the whole file came.</extracomment>
        <translation>el servidor envió menos de lo anunciado</translation>
    </message>
</context>
</TS>
