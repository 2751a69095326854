<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AbsentFileMark</name>
    <message>
        <source>Not in the backup</source>
        <extracomment>Shown on a tile or a row whose file the backup does not hold.</extracomment>
        <translation>Non presente nel backup</translation>
    </message>
    <message>
        <source>Not looked up: Manifest.db is damaged</source>
        <extracomment>Shown on a tile or a row whose file was not found because the backup&apos;s list of files, Manifest.db, is damaged: the backup may hold it all the same.</extracomment>
        <translation>Non cercato: Manifest.db è danneggiato</translation>
    </message>
    <message>
        <source>not looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Read by screen readers for a tile or a row whose file was not found because the backup&apos;s list of files, Manifest.db, is damaged.</extracomment>
        <translation>non cercato: il file Manifest.db del backup è danneggiato</translation>
    </message>
</context>
<context>
    <name>AttachmentMarks</name>
    <message>
        <source>not looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the file was not found because the backup&apos;s list of files, Manifest.db, is damaged; the backup may hold it all the same.</extracomment>
        <translation>non cercato: il file Manifest.db del backup è danneggiato</translation>
    </message>
    <message>
        <source>not in the backup</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the backup does not hold the file.</extracomment>
        <translation>non presente nel backup</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the backup holds several files of the name the record (an event, a reminder) gives its attachment, nothing tells which is the record&apos;s, and the record lists each of them.</extracomment>
        <translation>uno di più file con questo nome nel backup</translation>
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
        <translatorcomment>Glossary: backup = backup (m.), back up = eseguire il backup; scan = scansione / scansionare; recover/restore = recuperare, recupero; export = esportare, esportazione; device = dispositivo; attachment = allegato; decrypt = decrittografare; encrypted = crittografato; sign in = accedere, accesso; passcode = codice; Trust = «Autorizza»; delete = eliminare; call history = registro chiamate; voicemail = segreteria; starred = importanti; admin = amministratore; disappearing messages = messaggi effimeri. Registro: frasi in forma impersonale (infinito: «Collegare…», «Riprovare»), pulsanti all&apos;imperativo come d&apos;uso («Salva», «Recupera»); i messaggi di sistema delle chat WhatsApp riprendono la forma di WhatsApp («Hai creato il gruppo», «Ann ti ha aggiunto»). Virgolette «…».</translatorcomment>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Data promemoria</translation>
    </message>
</context>
<context>
    <name>CategoryTable</name>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Messages Attachment</source>
        <translation>Allegati dei messaggi</translation>
    </message>
    <message>
        <source>Voicemails</source>
        <translation>Segreteria</translation>
    </message>
    <message>
        <source>Voice Memos</source>
        <translation>Memo vocali</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>Category of pictures, as the lists show it and as its exported folder is named.</extracomment>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video in album</source>
        <translation>Video nell&apos;album</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>FaceTime</source>
        <translation>FaceTime</translation>
    </message>
    <message>
        <source>Safari Bookmarks</source>
        <translation>Preferiti di Safari</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Cronologia di Safari</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Notes Attachment</source>
        <translation>Allegati delle note</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Registro chiamate</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendari</translation>
    </message>
    <message>
        <source>Calendars Attachment</source>
        <translation>Allegati dei calendari</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Reminders Attachment</source>
        <translation>Allegati dei promemoria</translation>
    </message>
    <message>
        <source>App Photos</source>
        <translation>Foto delle app</translation>
    </message>
    <message>
        <source>App Videos</source>
        <translation>Video delle app</translation>
    </message>
    <message>
        <source>App Audios</source>
        <translation>Audio delle app</translation>
    </message>
    <message>
        <source>App Documents</source>
        <translation>Documenti delle app</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>WhatsApp Attachment</source>
        <translation>Allegati di WhatsApp</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>LINE Attachment</source>
        <translation>Allegati di LINE</translation>
    </message>
    <message>
        <source>Third-party App Data</source>
        <translation>Dati delle app di terze parti</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Dati di sistema</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>from %1</source>
        <extracomment>Below an exported chat page&apos;s heading: the program (%1) that wrote the page.</extracomment>
        <translation>Creato con %1</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: the chat&apos;s name.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: the time of its latest message.</extracomment>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Latest message</source>
        <extracomment>Column of the exported chat page&apos;s table of chats.</extracomment>
        <translation>Ultimo messaggio</translation>
    </message>
    <message>
        <source>Members</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: who takes part in it.</extracomment>
        <translation>Membri</translation>
    </message>
    <message>
        <source>WhatsApp Messages</source>
        <extracomment>Title of an exported page of WhatsApp chats (the browser&apos;s tab, the name of a PDF made of it).</extracomment>
        <translation>Messaggi WhatsApp</translation>
    </message>
    <message>
        <source>LINE Messages</source>
        <extracomment>Title of an exported page of LINE chats (the browser&apos;s tab, the name of a PDF made of it).</extracomment>
        <translation>Messaggi LINE</translation>
    </message>
</context>
<context>
    <name>CheckableHeaderView</name>
    <message>
        <source>Check all rows</source>
        <translation>Seleziona tutte le righe</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>Other Number</source>
        <translation>Altro numero</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>Numero di cellulare</translation>
    </message>
    <message>
        <source>Home Number</source>
        <translation>Numero di casa</translation>
    </message>
    <message>
        <source>Work Number</source>
        <translation>Numero di lavoro</translation>
    </message>
    <message>
        <source>School Number</source>
        <translation>Numero della scuola</translation>
    </message>
    <message>
        <source>iPhone Number</source>
        <translation>Numero iPhone</translation>
    </message>
    <message>
        <source>Apple Watch number</source>
        <translation>Numero Apple Watch</translation>
    </message>
    <message>
        <source>Main Number</source>
        <translation>Numero principale</translation>
    </message>
    <message>
        <source>Home Fax Number</source>
        <translation>Fax di casa</translation>
    </message>
    <message>
        <source>Work Fax Number</source>
        <translation>Fax di lavoro</translation>
    </message>
    <message>
        <source>Pager Number</source>
        <translation>Numero cercapersone</translation>
    </message>
    <message>
        <source>Other Email</source>
        <translation>Altra email</translation>
    </message>
    <message>
        <source>Home Email</source>
        <translation>Email di casa</translation>
    </message>
    <message>
        <source>Work Email</source>
        <translation>Email di lavoro</translation>
    </message>
    <message>
        <source>School Email</source>
        <translation>Email della scuola</translation>
    </message>
    <message>
        <source>iCloud Email</source>
        <translation>Email iCloud</translation>
    </message>
    <message>
        <source>Other URL</source>
        <translation>Altro URL</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Home URL</source>
        <translation>URL di casa</translation>
    </message>
    <message>
        <source>Work URL</source>
        <translation>URL di lavoro</translation>
    </message>
    <message>
        <source>School URL</source>
        <translation>URL della scuola</translation>
    </message>
    <message>
        <source>Other Address</source>
        <translation>Altro indirizzo</translation>
    </message>
    <message>
        <source>Home Address</source>
        <translation>Indirizzo di casa</translation>
    </message>
    <message>
        <source>Work Address</source>
        <translation>Indirizzo di lavoro</translation>
    </message>
    <message>
        <source>School Address</source>
        <translation>Indirizzo della scuola</translation>
    </message>
    <message>
        <source>Other dates</source>
        <translation>Altra data</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Compleanno</translation>
    </message>
    <message>
        <source>Chinese Birthdays</source>
        <translation>Compleanno (calendario cinese)</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Anniversario</translation>
    </message>
    <message>
        <source>Other relationships</source>
        <translation>Altra relazione</translation>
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
        <translation>Fratello</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Sorella</translation>
    </message>
    <message>
        <source>Elder Brother</source>
        <translation>Fratello maggiore</translation>
    </message>
    <message>
        <source>Elder Sister</source>
        <translation>Sorella maggiore</translation>
    </message>
    <message>
        <source>Younger Brother</source>
        <translation>Fratello minore</translation>
    </message>
    <message>
        <source>Younger Sister</source>
        <translation>Sorella minore</translation>
    </message>
    <message>
        <source>Husband</source>
        <translation>Marito</translation>
    </message>
    <message>
        <source>Wife</source>
        <translation>Moglie</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Figlio</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>Figlia</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>Amico</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Responsabile</translation>
    </message>
    <message>
        <source>Co-worker</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>Other social profile</source>
        <translation>Altro profilo social</translation>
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
        <translation>Altra messaggistica istantanea</translation>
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
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Azienda:</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Compleanno:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>DecryptionFailure</name>
    <message>
        <source>The decryption library could not be loaded.</source>
        <translation>Impossibile caricare la libreria di decrittografia.</translation>
    </message>
    <message>
        <source>The password is wrong.</source>
        <translation>La password è errata.</translation>
    </message>
    <message>
        <source>The backup is not encrypted.</source>
        <translation>Il backup non è crittografato.</translation>
    </message>
    <message>
        <source>The backup&apos;s keybag, which checks the password, is damaged.</source>
        <translation>Il keybag del backup, che verifica la password, è danneggiato.</translation>
    </message>
    <message>
        <source>The backup&apos;s Manifest.db cannot be decrypted: it is damaged.</source>
        <translation>Impossibile decrittografare il file Manifest.db del backup: è danneggiato.</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 cannot be read.</source>
        <extracomment>%1 is the path of a file of the backup.</extracomment>
        <translation>Impossibile leggere il file %1 del backup.</translation>
    </message>
    <message>
        <source>The disk is full: the decrypted copy cannot be written into %1.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>Il disco è pieno: impossibile scrivere la copia decrittografata in %1.</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written: the folder %1 cannot hold its files.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>Impossibile scrivere la copia decrittografata: la cartella %1 non può contenerne i file.</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written into %1: its volume cannot keep it for you alone.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to; a FAT stick, for one, keeps no permissions.</extracomment>
        <translation>Impossibile scrivere la copia decrittografata in %1: il suo volume non può riservarla solo a te.</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written into %1: the folder is not empty.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>Impossibile scrivere la copia decrittografata in %1: la cartella non è vuota.</translation>
    </message>
    <message>
        <source>Sorry, the backup could not be decrypted. %1</source>
        <extracomment>%1 says what failed, in a sentence of its own.</extracomment>
        <translation>Impossibile decrittografare il backup. %1</translation>
    </message>
</context>
<context>
    <name>DeviceBackupFailure</name>
    <message>
        <source>Your device could not be found. Please connect it and try again.</source>
        <translation>Impossibile trovare il dispositivo. Collegarlo e riprovare.</translation>
    </message>
    <message>
        <source>Your device does not trust this computer. Please unlock it, tap &quot;Trust&quot; on it and try again.</source>
        <translation>Il dispositivo non ha autorizzato questo computer. Sbloccarlo, toccare «Autorizza» sul dispositivo e riprovare.</translation>
    </message>
    <message>
        <source>The backup service of your device did not start. Please restart your device and try again.</source>
        <translation>Il servizio di backup del dispositivo non si è avviato. Riavviare il dispositivo e riprovare.</translation>
    </message>
    <message>
        <source>Your device was disconnected during its backup. Please reconnect it and try again.</source>
        <translation>Il dispositivo è stato scollegato durante il backup. Ricollegarlo e riprovare.</translation>
    </message>
    <message>
        <source>The disk of this computer is full: the backup cannot be written.</source>
        <translation>Il disco di questo computer è pieno: impossibile scrivere il backup.</translation>
    </message>
    <message>
        <source>The backup cannot be written on this computer (%1).</source>
        <extracomment>%1 is the backup program&apos;s own reason, in English.</extracomment>
        <translation>Impossibile scrivere il backup su questo computer (%1).</translation>
    </message>
    <message>
        <source>Your device sent a file that does not belong in its backup, so the backup was stopped.</source>
        <translation>Il dispositivo ha inviato un file che non appartiene al suo backup, quindi il backup è stato interrotto.</translation>
    </message>
    <message>
        <source>Sorry, the backup of your device failed. %1&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href=&quot;%2&quot;&gt;Check solutions&lt;/a&gt;</source>
        <extracomment>%1 says what failed, in a sentence of its own; %2 is the address of the help page.</extracomment>
        <translation>Il backup del dispositivo non è riuscito. %1&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href=&quot;%2&quot;&gt;Possibili soluzioni&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceParser</name>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>you</source>
        <translation>te</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other contact(s)</source>
        <translation>
            <numerusform>%1 e %n altro contatto</numerusform>
            <numerusform>%1 e altri %n contatti</numerusform>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
</context>
<context>
    <name>DocsV1TableView</name>
    <message>
        <source>Audios</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
</context>
<context>
    <name>ExportDeployDialog</name>
    <message>
        <source>Saving...</source>
        <extracomment>On the export-path dialog&apos;s button (140 pixels) while the folder is made.</extracomment>
        <translation>Salvataggio…</translation>
    </message>
</context>
<context>
    <name>FaceTimeCallHistorModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Tipo di chiamata</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>Chiamata in entrata</translation>
    </message>
    <message>
        <source>Outgoing Call</source>
        <translation>Chiamata in uscita</translation>
    </message>
</context>
<context>
    <name>FiltrationDialog</name>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Ultimo mese</translation>
    </message>
    <message>
        <source>Last three Months</source>
        <translation>Ultimi 3 mesi</translation>
    </message>
    <message>
        <source>Last Six Months</source>
        <translation>Ultimi 6 mesi</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>Ultimo anno</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Select Time</source>
        <translation>Seleziona periodo</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni fa</translation>
    </message>
    <message>
        <source>From (days)</source>
        <translation>Da (giorni fa)</translation>
    </message>
    <message>
        <source>To (days)</source>
        <translation>A (giorni fa)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LineChat</name>
    <message>
        <source>Video call</source>
        <translation>Videochiamata</translation>
    </message>
    <message>
        <source>Voice call</source>
        <translation>Chiamata vocale</translation>
    </message>
    <message>
        <source>Group video started.</source>
        <translation>Videochiamata di gruppo avviata.</translation>
    </message>
    <message>
        <source>Group voice started.</source>
        <translation>Chiamata vocale di gruppo avviata.</translation>
    </message>
</context>
<context>
    <name>MediaListModel</name>
    <message>
        <source>not in the backup</source>
        <extracomment>Read by screen readers for a tile or a row whose file the backup does not hold.</extracomment>
        <translation>non presente nel backup</translation>
    </message>
</context>
<context>
    <name>MediaV1TableView</name>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
</context>
<context>
    <name>MemoView</name>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>This note is locked!</source>
        <translation>Questa nota è bloccata.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Allegati</translation>
    </message>
</context>
<context>
    <name>MessageReading</name>
    <message>
        <source>Picture</source>
        <extracomment>A kind of chat message, read to assistive tools before its name.</extracomment>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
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
        <translation>Messaggio vocale</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Contact card</source>
        <translation>Scheda contatto</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Allegato</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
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
        <translation>Citazione: %1</translation>
    </message>
    <message>
        <source>Quote of %1: %2</source>
        <extracomment>A quoted copy of someone&apos;s chat message, read to assistive tools: %1 wrote it.</extracomment>
        <translation>Citazione di %1: %2</translation>
    </message>
    <message>
        <source>Sent by you</source>
        <extracomment>Who wrote a chat message, read to assistive tools: the owner of the phone, then the time.</extracomment>
        <translation>Inviato da te</translation>
    </message>
    <message>
        <source>Sent by you, %1</source>
        <translation>Inviato da te, %1</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricevuto</translation>
    </message>
    <message>
        <source>Received, %1</source>
        <translation>Ricevuto, %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>Who wrote a chat message, read to assistive tools: a name or number, then the time.</extracomment>
        <translation>Da %1</translation>
    </message>
    <message>
        <source>From %1, %2</source>
        <translation>Da %1, %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two facts about a chat message, read to assistive tools one after the other.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>in the backup</source>
        <extracomment>Whether the file of a chat attachment is in the backup, read to assistive tools.</extracomment>
        <translation>presente nel backup</translation>
    </message>
    <message>
        <source>deleted</source>
        <extracomment>A chat message recovered from deleted data, read to assistive tools.</extracomment>
        <translation>eliminato</translation>
    </message>
    <message>
        <source>Empty message</source>
        <extracomment>A chat message without any text, read to assistive tools.</extracomment>
        <translation>Messaggio vuoto</translation>
    </message>
</context>
<context>
    <name>NavigationItemModel</name>
    <message>
        <source>(%1) could not be read</source>
        <extracomment>How assistive tools describe a category the scan could not read; %1 is the number of records read.</extracomment>
        <translation>(%1) non leggibile</translation>
    </message>
</context>
<context>
    <name>NavigationItemView</name>
    <message>
        <source>Select ALL</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Select all categories</source>
        <extracomment>Spoken name of the box above the category list that ticks every category (the tool bar&apos;s box ticks a category&apos;s records).</extracomment>
        <translation>Seleziona tutte le categorie</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Recover Your Data from iOS Device Completely</source>
        <translation>Recupero completo dei dati dal dispositivo iOS</translation>
    </message>
    <message>
        <source>Recover Data from iOS Device</source>
        <translation>Recupera dati dal dispositivo iOS</translation>
    </message>
    <message>
        <source>Support to retrieve deleted data from your iOS device directly, including messages, contacts, picture, etc.</source>
        <translation>Recupera i dati eliminati direttamente dal dispositivo iOS: messaggi, contatti, immagini e altro ancora.</translation>
    </message>
    <message>
        <source>Recover Data from iTunes Backup</source>
        <translation>Recupera dati dal backup di iTunes</translation>
    </message>
    <message>
        <source>Support to scan and preview data from iTunes backup.</source>
        <translation>Esegue la scansione del backup di iTunes e mostra l&apos;anteprima dei dati.</translation>
    </message>
    <message>
        <source>Recover Data from iCloud Backup</source>
        <translation>Recupera dati dal backup di iCloud</translation>
    </message>
    <message>
        <source>Support to recover data that synced to iCloud.</source>
        <translation>Recupera i dati sincronizzati con iCloud.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Apri la cartella dei log</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t open iTunes while the program is running, or the recovery will fail.</source>
        <translation>Non aprire iTunes mentre il programma è in esecuzione, altrimenti il recupero non riuscirà.</translation>
    </message>
    <message>
        <source>Please export the data locally for viewing.</source>
        <translation>Per visualizzare questi dati, esportarli sul computer.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Quenrow (iOS) brings back what was lost on an iPhone or iPad: messages, contacts, photos, notes, chats and more, from the device itself, from an iTunes backup or from an iCloud backup. It is made by the Quenrow team, who build careful tools for getting people&apos;s data back.</source>
        <translation>Quenrow (iOS) recupera ciò che è andato perso su un iPhone o un iPad: messaggi, contatti, foto, note, chat e altro ancora, direttamente dal dispositivo, da un backup di iTunes o da un backup di iCloud. È sviluppato dal team di Quenrow, che realizza strumenti affidabili per aiutare le persone a recuperare i propri dati.</translation>
    </message>
    <message>
        <source>Copyright © 2024 Quenrow. All rights reserved.</source>
        <translation>Copyright © 2024 Quenrow. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Show All (%1)</source>
        <translation>Mostra tutti (%1)</translation>
    </message>
    <message>
        <source>Show Existing (%1)</source>
        <translation>Mostra esistenti (%1)</translation>
    </message>
    <message>
        <source>Show Deleted (%1)</source>
        <translation>Mostra eliminati (%1)</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>Check box above a list of records that ticks every record shown.</extracomment>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>Spoken name and tool tip of the funnel button that opens the date filter.</extracomment>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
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
        <translation>Scheda %1</translation>
    </message>
    <message>
        <source>Change data export path</source>
        <translation>Cambia il percorso di esportazione</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>The path is invalid, please choose again.</source>
        <translation>Il percorso non è valido. Sceglierne un altro.</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <extracomment>Spoken for the lock of a password-protected backup in the list of backups.</extracomment>
        <translation>Crittografato</translation>
    </message>
    <message>
        <source>The path you chose does not have read and write permissions, please change the file export path.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Change the data export path</source>
        <translation>Non si dispone dei permessi di lettura e scrittura per il percorso scelto. Sceglierne un altro per l&apos;esportazione.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Cambia il percorso di esportazione</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Waiting for checking...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>Current version is up to date.</source>
        <translation>La versione installata è la più recente.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>È disponibile una nuova versione.</translation>
    </message>
    <message>
        <source>Version: %1 | Size: %2 | Release Date: %3</source>
        <translation>Versione: %1 | Dimensione: %2 | Data di rilascio: %3</translation>
    </message>
    <message>
        <source>Fetch update info failed. Please try again later..</source>
        <translation>Impossibile ottenere le informazioni sull&apos;aggiornamento. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>It takes a while to download and analyze the iCloud data. The scanning time depends on the data size of your iCloud backup. Please wait patiently!</source>
        <translation>Scaricare e analizzare i dati di iCloud richiede un po&apos; di tempo. La durata della scansione dipende dalle dimensioni del backup di iCloud. Attendere.</translation>
    </message>
    <message>
        <source>Please keep the device connection stable during the scanning process. How long the scan takes depends on the size of the device&apos;s data. The more data, the longer it takes. Please wait.</source>
        <translation>Mantenere stabile la connessione del dispositivo durante la scansione. La durata dipende dalla quantità di dati presenti sul dispositivo: più dati ci sono, più tempo serve. Attendere.</translation>
    </message>
    <message>
        <source>The scanning time depends on your data size. It will take a long time to scan if you have a lot of data. Please wait patiently.</source>
        <translation>La durata della scansione dipende dalla quantità di dati: se i dati sono molti, servirà parecchio tempo. Attendere.</translation>
    </message>
    <message>
        <source>Note: If you can&apos;t find the data you need, try using other features. Or select different types of data to scan.</source>
        <translation>Nota: se i dati cercati non compaiono, provare le altre modalità di recupero oppure selezionare altri tipi di dati da scansionare.</translation>
    </message>
    <message>
        <source>Note: If you don&apos;t find the data you want, please use &quot;Recover Data from iTunes Backup&quot; or go back to select other data types to scan again.</source>
        <translation>Nota: se i dati cercati non compaiono, usare «Recupera dati dal backup di iTunes» oppure tornare indietro e selezionare altri tipi di dati da scansionare.</translation>
    </message>
    <message>
        <source>No data found!</source>
        <translation>Nessun dato trovato.</translation>
    </message>
    <message>
        <source>Your device is detected in an abnormal state, please fix it first...</source>
        <translation>Il dispositivo si trova in uno stato anomalo. Ripararlo prima di continuare.</translation>
    </message>
    <message>
        <source>Note: Your device has been detected in an abnormal state. You&apos;d better use the &lt;a style=&apos;color: #558AF8;text-decoration: none;&apos;href=&quot;%1&quot;&gt;iOS System Repair Tool&lt;/a&gt; to fix your device to a normal state first.</source>
        <translation>Nota: il dispositivo si trova in uno stato anomalo. Si consiglia di ripararlo prima con lo &lt;a style=&apos;color: #558AF8;text-decoration: none;&apos;href=&quot;%1&quot;&gt;strumento di riparazione del sistema iOS&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Please connect your iOS device to PC</source>
        <translation>Collegare il dispositivo iOS al computer</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>1. Make sure your device is unlocked.</source>
        <translation>1. Assicurarsi che il dispositivo sia sbloccato.</translation>
    </message>
    <message>
        <source>2. Make sure connect one device to scan.</source>
        <translation>2. Collegare un solo dispositivo alla volta.</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href = &quot;#&quot;&gt;Device is connected but unrecognized?</source>
        <translation>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href = &quot;#&quot;&gt;Il dispositivo è collegato ma non viene riconosciuto?</translation>
    </message>
    <message>
        <source>No device detected? Please follow the steps below to try again.</source>
        <translation>Nessun dispositivo rilevato? Seguire i passaggi qui sotto e riprovare.</translation>
    </message>
    <message>
        <source>Analyze device environment</source>
        <translation>Analisi dell&apos;ambiente del dispositivo</translation>
    </message>
    <message>
        <source>Back up iOS device data %1</source>
        <translation>Backup dei dati del dispositivo iOS %1</translation>
    </message>
    <message>
        <source>Decrypt data %1</source>
        <translation>Decrittografia dei dati %1</translation>
    </message>
    <message>
        <source>An error was encountered and the analysis device failed. Please try again!</source>
        <translation>Si è verificato un errore durante l&apos;analisi del dispositivo. Riprovare.</translation>
    </message>
    <message>
        <source>Device: &lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt;</source>
        <translation>Dispositivo: &lt;font color=&quot;#558AF8&quot;;&gt;%1 (%2)&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Cannot read your device. Please unlock it, tap &quot;Trust&quot; on it if it asks, then try again.</source>
        <translation>Impossibile leggere il dispositivo. Sbloccarlo, toccare «Autorizza» se richiesto, quindi riprovare.</translation>
    </message>
    <message>
        <source>Not enough space! Please make sure there is more than 200MB of free space on your device and try again.</source>
        <translation>Spazio insufficiente. Assicurarsi che sul dispositivo ci siano più di 200 MB liberi e riprovare.</translation>
    </message>
    <message>
        <source>According to Apple&apos;s privacy policy, iOS13 and above versions require encrypted backups to scan call logs, FaceTime and Safari history. The program will set the backup password to &lt;font color=&quot;#558AF8&quot;;&gt;%1 (please remember this password)&lt;/font&gt;. It will take a long time, are you confirm to continue?</source>
        <translation>In base all&apos;informativa sulla privacy di Apple, da iOS 13 in poi per scansionare il registro chiamate, FaceTime e la cronologia di Safari serve un backup crittografato. Il programma imposterà come password del backup &lt;font color=&quot;#558AF8&quot;;&gt;%1 (annotare questa password)&lt;/font&gt;. L&apos;operazione richiederà molto tempo. Continuare?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>There is not enough disk space to decrypt all backup. Do you want to continue?</source>
        <translation>Lo spazio su disco non basta per decrittografare l&apos;intero backup. Continuare comunque?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Sorry, an error occurred(%1).&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href =&quot;%2&quot;&gt;Check solutions&lt;/a&gt;</source>
        <translation>Si è verificato un errore (%1).&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href =&quot;%2&quot;&gt;Possibili soluzioni&lt;/a&gt;</translation>
    </message>
    <message>
        <source>1. Please tap &quot;Trust&quot; on your iOS device.</source>
        <translation>1. Toccare «Autorizza» sul dispositivo iOS.</translation>
    </message>
    <message>
        <source>2. Please enter your passcode on iOS device.</source>
        <translation>2. Inserire il codice del dispositivo iOS.</translation>
    </message>
    <message>
        <source>Note: If you don&apos;t see the trust prompt, please re-plug your device.</source>
        <translation>Nota: se la richiesta di autorizzazione non compare, scollegare e ricollegare il dispositivo.</translation>
    </message>
    <message>
        <source>Please trust this computer on %1(%2) device.</source>
        <translation>Autorizzare questo computer sul dispositivo %1 (%2).</translation>
    </message>
    <message>
        <source>Analysing Your Device</source>
        <translation>Analisi del dispositivo</translation>
    </message>
    <message>
        <source>Please enter passcode on your iOS device to continue.</source>
        <translation>Per continuare, inserire il codice sul dispositivo iOS.</translation>
    </message>
    <message>
        <source>1. Unlock the device and try again.</source>
        <translation>1. Sbloccare il dispositivo e riprovare.</translation>
    </message>
    <message>
        <source>2. Re-plug your device and make sure the connection is reliable. </source>
        <translation>2. Scollegare e ricollegare il dispositivo, assicurandosi che la connessione sia stabile. </translation>
    </message>
    <message>
        <source>3. Restart your device and program then reconnect your device.</source>
        <translation>3. Riavviare il dispositivo e il programma, quindi ricollegare il dispositivo.</translation>
    </message>
    <message>
        <source>4. All methods failed? Please try to fix your device with the &lt;a style = &apos;color:#558AF8;font-size:16px;text-decoration: none;&apos;href=&quot;#&quot;&gt;iOS System Repair Tool&lt;/a&gt;.</source>
        <translation>4. Nessuna soluzione ha funzionato? Provare a riparare il dispositivo con lo &lt;a style = &apos;color:#558AF8;font-size:16px;text-decoration: none;&apos;href=&quot;#&quot;&gt;strumento di riparazione del sistema iOS&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button that leaves the scan results for the previous page; about 12 characters fit.</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <extracomment>Button that starts reading the chosen categories from the device or backup; about 14 characters fit.</extracomment>
        <translation>Avvia scansione</translation>
    </message>
    <message>
        <source>Your device is disconnected, please reconnect.</source>
        <translation>Il dispositivo è stato scollegato. Ricollegarlo.</translation>
    </message>
    <message>
        <source>Backing up data, are you sure you want to exit the program?</source>
        <translation>Backup dei dati in corso. Uscire comunque dal programma?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt; is connected! Please select the types of data you want to recover.</source>
        <translation>&lt;font color=&quot;#558AF8&quot;;&gt;%1 (%2)&lt;/font&gt; è collegato. Selezionare i tipi di dati da recuperare.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Select ALL</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Analyzing your iOS device, it will take some time....</source>
        <translation>Analisi del dispositivo iOS in corso. L&apos;operazione richiederà un po&apos; di tempo...</translation>
    </message>
    <message>
        <source>It detected your iTunes backup is encrypted, please enter your password.</source>
        <translation>Il backup di iTunes è crittografato. Inserire la password.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Decrittografa</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href=&quot;%1&quot;&gt;Forget iTunes backup password?</source>
        <translation>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href=&quot;%1&quot;&gt;Password del backup di iTunes dimenticata?</translation>
    </message>
    <message>
        <source>Verifying password, please wait...</source>
        <translation>Verifica della password in corso...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversazioni</translation>
    </message>
    <message>
        <source>[Videos]</source>
        <translation>[Video]</translation>
    </message>
    <message>
        <source>[Audios]</source>
        <translation>[Audio]</translation>
    </message>
    <message>
        <source>[Photos]</source>
        <translation>[Foto]</translation>
    </message>
    <message>
        <source>[Attachment]</source>
        <translation>[Allegato]</translation>
    </message>
    <message>
        <source>To: </source>
        <translation>A: </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Unsent</source>
        <extracomment>State of a chat message that never left the phone, shown beside it in the exported page.</extracomment>
        <translation>Non inviato</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audios</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Individual message</source>
        <translation>Chat individuali</translation>
    </message>
    <message>
        <source>Group message</source>
        <translation>Chat di gruppo</translation>
    </message>
    <message>
        <source>Starred message</source>
        <translation>Messaggi importanti</translation>
    </message>
    <message>
        <source>LINE Keep</source>
        <translation>LINE Keep</translation>
    </message>
    <message>
        <source>LINE Keep types</source>
        <translation>Tipi di elementi di LINE Keep</translation>
    </message>
    <message>
        <source>Texts</source>
        <extracomment>Kinds of LINE Keep items, as tabs above the list: texts, photos, videos, files, links, other.</extracomment>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Failed to send</source>
        <translation>Invio non riuscito</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Citazione:</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Leggi tutto</translation>
    </message>
    <message>
        <source>Contact Card</source>
        <translation>Scheda contatto</translation>
    </message>
    <message>
        <source>Before restoring data, please download the file first!</source>
        <translation>Per recuperare questi dati, scaricare prima il file.</translation>
    </message>
    <message>
        <source>This file has expired!</source>
        <translation>Questo file è scaduto.</translation>
    </message>
    <message>
        <source>This message has been deleted!</source>
        <translation>Questo messaggio è stato eliminato.</translation>
    </message>
    <message>
        <source>Unsupported data type!</source>
        <translation>Tipo di dati non supportato.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>[Voice]</source>
        <translation>[Messaggio vocale]</translation>
    </message>
    <message>
        <source>[Voice Call]</source>
        <translation>[Chiamata vocale]</translation>
    </message>
    <message>
        <source>[Contact Card]</source>
        <translation>[Scheda contatto]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Posizione]</translation>
    </message>
    <message>
        <source>[Documents]</source>
        <translation>[Documenti]</translation>
    </message>
    <message>
        <source>[Sticker]</source>
        <translation>[Sticker]</translation>
    </message>
    <message>
        <source>[Emojis]</source>
        <translation>[Emoji]</translation>
    </message>
    <message>
        <source>&apos;s LINE Chat</source>
        <translation> – Chat di LINE</translation>
    </message>
    <message>
        <source>Single Messages</source>
        <translation>Chat individuali</translation>
    </message>
    <message>
        <source>&apos;s Single Messages</source>
        <translation> – Chat individuali</translation>
    </message>
    <message>
        <source>Group Messages</source>
        <translation>Chat di gruppo</translation>
    </message>
    <message>
        <source>&apos;s Group Messages</source>
        <translation> – Chat di gruppo</translation>
    </message>
    <message>
        <source>&apos;s LINE Keep</source>
        <translation> – LINE Keep</translation>
    </message>
    <message>
        <source>&apos;s WhatsApp Chat</source>
        <translation> – Chat di WhatsApp</translation>
    </message>
    <message>
        <source>Starred Messages</source>
        <translation>Messaggi importanti</translation>
    </message>
    <message>
        <source>&apos;s Starred Messages</source>
        <translation> – Messaggi importanti</translation>
    </message>
    <message>
        <source>You joined using this group&apos;s invite link</source>
        <translation>Ti sei unito tramite il link d&apos;invito al gruppo</translation>
    </message>
    <message>
        <source>You turned on disappearing messages. All new messages will disappear from this chat 24 hours after they&apos;re sent</source>
        <translation>Hai attivato i messaggi effimeri. Tutti i nuovi messaggi scompariranno da questa chat 24 ore dopo l&apos;invio</translation>
    </message>
    <message>
        <source>You were added</source>
        <translation>Sei stato aggiunto</translation>
    </message>
    <message>
        <source>You left</source>
        <translation>Hai abbandonato il gruppo</translation>
    </message>
    <message>
        <source>You started a call</source>
        <translation>Hai avviato una chiamata</translation>
    </message>
    <message>
        <source>You started a video call</source>
        <translation>Hai avviato una videochiamata</translation>
    </message>
    <message>
        <source>You blocked this contact</source>
        <translation>Hai bloccato questo contatto</translation>
    </message>
    <message>
        <source>You unblocked this contact</source>
        <translation>Hai sbloccato questo contatto</translation>
    </message>
    <message>
        <source>You created a broadcast list</source>
        <translation>Hai creato una lista broadcast</translation>
    </message>
    <message>
        <source>Group call ended</source>
        <translation>Chiamata di gruppo terminata</translation>
    </message>
    <message>
        <source>Voice call ended</source>
        <translation>Chiamata vocale terminata</translation>
    </message>
    <message>
        <source>Please press &quot;Ctrl&quot; + &quot;F&quot; to search.</source>
        <translation>Per cercare, premere «Ctrl» + «F».</translation>
    </message>
    <message>
        <source>Outgoing Call</source>
        <translation>Chiamata in uscita</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>Chiamata in entrata</translation>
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
        <translation>Bassa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>State of a reminder in its detail row and the exported reminders.</extracomment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Da completare</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Secondo nome</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Compleanno</translation>
    </message>
    <message>
        <source>Job Title</source>
        <translation>Qualifica</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Soprannome</translation>
    </message>
    <message>
        <source>Getting iTunes backup list....</source>
        <translation>Ricerca dei backup di iTunes in corso...</translation>
    </message>
    <message>
        <source>Decrypting iTunes backup....</source>
        <translation>Decrittografia del backup di iTunes in corso...</translation>
    </message>
    <message>
        <source>Note: This will take some time, please be patient.</source>
        <translation>Nota: l&apos;operazione richiederà un po&apos; di tempo. Attendere.</translation>
    </message>
    <message>
        <source>You are decrypting your iTunes backup, do you want to cancel?</source>
        <translation>Decrittografia del backup di iTunes in corso. Annullarla?</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Please select the data type you need to recover.</source>
        <translation>Selezionare il tipo di dati da recuperare.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Backup Time</source>
        <translation>Data del backup</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>iTunes backups</source>
        <translation>Backup di iTunes</translation>
    </message>
    <message>
        <source>Note: If your backup is not shown in the list, you can &lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;choose&lt;/a&gt; a backup file from another folder to recover.</source>
        <translation>Nota: se il backup non compare nell&apos;elenco, è possibile &lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;sceglierne&lt;/a&gt; uno da un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>There is no iTunes backup file in this folder, please select another backup.</source>
        <translation>In questa cartella non c&apos;è nessun backup di iTunes. Selezionare un altro backup.</translation>
    </message>
    <message>
        <source>Sorry, decrypting this backup will take approximately %1 of space. Please clean up your disk and try again.</source>
        <translation>Per decrittografare questo backup servono circa %1 di spazio libero. Liberare spazio sul disco e riprovare.</translation>
    </message>
    <message>
        <source>Sorry, the backup could not be decrypted. Please try again.</source>
        <translation>Impossibile decrittografare il backup. Riprovare.</translation>
    </message>
    <message>
        <source>Sorry, your iTunes backup file was not found.</source>
        <translation>Impossibile trovare il backup di iTunes.</translation>
    </message>
    <message>
        <source>Sign into iCloud</source>
        <translation>Accedi a iCloud</translation>
    </message>
    <message>
        <source>Note:
1. To prevent iCloud content from being changed, please don&apos;t connect the device to the computer.
2. We take your privacy and security seriously and will never keep your Apple account details.
3. Phone number is not supported at the moment! Please use email to sign into iCloud.
</source>
        <translation>Nota:
1. Per evitare che i contenuti di iCloud vengano modificati, non collegare il dispositivo al computer.
2. Proteggiamo con la massima cura privacy e sicurezza: i dati dell&apos;account Apple non vengono mai conservati.
3. Al momento non è possibile accedere con il numero di telefono. Per accedere a iCloud usare l&apos;indirizzo email.
</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;Forgot Apple ID or Password?</source>
        <translation>&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;Apple ID o password dimenticati?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;%1&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again!</source>
        <translation>Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <source>Your Apple ID or password is incorrect!</source>
        <translation>Apple ID o password non corretti.</translation>
    </message>
    <message>
        <source>iCloud is not available on this platform.</source>
        <translation>iCloud non è disponibile su questa piattaforma.</translation>
    </message>
    <message>
        <source>Login failed due to unknown reasons! Please check for &lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;%1&quot;&gt;available solutions&lt;/a&gt;.</source>
        <translation>Accesso non riuscito per un motivo sconosciuto. Consultare le &lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;%1&quot;&gt;soluzioni disponibili&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Two-factor authentication is enabled for this account. Please enter the verification code received on the device.</source>
        <translation>Per questo account è attiva l&apos;autenticazione a due fattori. Inserire il codice di verifica ricevuto sul dispositivo.</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #558AF8;;font-size: 16px;&apos;href = &quot;#&quot;&gt;Apple advice</source>
        <translation>&lt;a style=&apos;color: #558AF8;;font-size: 16px;&apos;href = &quot;#&quot;&gt;Consigli di Apple</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Cifra %1</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;SMS code%2</source>
        <translation>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;Codice via SMS %2</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;Resend a code%2</source>
        <translation>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;Invia di nuovo il codice %2</translation>
    </message>
    <message>
        <source>SMS code</source>
        <translation>Codice via SMS</translation>
    </message>
    <message>
        <source>Resend a code</source>
        <translation>Invia di nuovo il codice</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;Frequent verification, try later!&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;Troppi tentativi di verifica. Riprovare più tardi.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;Incorrect verification code!&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;Codice di verifica errato.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>%1&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;(Sign out)</source>
        <translation>%1&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;(Esci)</translation>
    </message>
    <message>
        <source>Are you sure you want to return? You will need to re-sign into iCloud after returning.</source>
        <translation>Tornare indietro? Sarà necessario accedere di nuovo a iCloud.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Torna indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button below the list of iTunes backups that goes on to the choice of categories; about 12 characters fit.</extracomment>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Please select an iTunes backup to scan.</source>
        <translation>Selezionare il backup di iTunes da scansionare.</translation>
    </message>
    <message>
        <source>Please select the data types you want to recover.</source>
        <translation>Selezionare i tipi di dati da recuperare.</translation>
    </message>
    <message>
        <source>Recover</source>
        <extracomment>Button of the scan results that writes the ticked records to a folder (verb); about 12 characters fit.</extracomment>
        <translation>Recupera</translation>
    </message>
    <message>
        <source>Failed to download data! Please try again or sign in with another Apple ID.</source>
        <translation>Impossibile scaricare i dati. Riprovare o accedere con un altro Apple ID.</translation>
    </message>
    <message>
        <source>Are you sure you want to return? You will need to re-download the data after returning.</source>
        <translation>Tornare indietro? Sarà necessario scaricare di nuovo i dati.</translation>
    </message>
    <message>
        <source>Scanning data, are you sure you want to return?</source>
        <translation>Scansione in corso. Tornare indietro?</translation>
    </message>
    <message>
        <source>Are you sure you want to return? If you do, you need to scan data again.</source>
        <translation>Tornare indietro? Sarà necessario ripetere la scansione.</translation>
    </message>
    <message>
        <source>Downloading data from iCloud backup, are you sure you want to stop now? Data cannot be completely downloaded after stopping.</source>
        <translation>Download dei dati dal backup di iCloud in corso. Interromperlo ora? In tal caso i dati non verranno scaricati completamente.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop? If you do, some of the data scanning will fail.</source>
        <translation>Interrompere la scansione? In tal caso alcuni dati non verranno scansionati.</translation>
    </message>
    <message>
        <source>Scanning data, are you sure you want to exit the program?</source>
        <translation>Scansione in corso. Uscire comunque dal programma?</translation>
    </message>
    <message>
        <source>The scanning process is complete, are you sure you want to exit? If you exit, the scan results will not be saved.</source>
        <translation>La scansione è terminata. Uscire dal programma? I risultati della scansione non verranno salvati.</translation>
    </message>
    <message>
        <source>Your device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) has been disconnected and scanning has been interrupted.The program will parse and display the successfully scanned data.</source>
        <translation>Il dispositivo (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) è stato scollegato e la scansione si è interrotta. Il programma elaborerà e mostrerà i dati già scansionati.</translation>
    </message>
    <message>
        <source>The device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) is disconnected, some data type recovery will fail!</source>
        <translation>Il dispositivo (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) è stato scollegato: alcuni tipi di dati non potranno essere recuperati.</translation>
    </message>
    <message>
        <source>Please select the data you want to recover.</source>
        <translation>Selezionare i dati da recuperare.</translation>
    </message>
    <message>
        <source>Insufficient space, export data failed! Please ensure that there is more than 100MB in the disk space.</source>
        <translation>Spazio insufficiente: esportazione dei dati non riuscita. Assicurarsi che sul disco ci siano più di 100 MB liberi.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n piece(s) data has been downloaded, please recover your data as soon as possible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Note: Please go back and download again if you can&apos;t find the data you need.&lt;/font&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;È stato scaricato %n elemento. Si consiglia di recuperare i dati il prima possibile.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Nota: se i dati cercati non compaiono, tornare indietro e scaricarli di nuovo.&lt;/font&gt;</numerusform>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Sono stati scaricati %n elementi. Si consiglia di recuperare i dati il prima possibile.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Nota: se i dati cercati non compaiono, tornare indietro e scaricarli di nuovo.&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n data has been scanned completely, please recover your data as soon as possible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Note: The deleted data will be overwritten easily as you keep using your device, so the program will scan for different results each time. If you find the deleted data, it is recommended to recover it as soon as possible.&lt;/font&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Scansione completata: trovato %n elemento. Si consiglia di recuperare i dati il prima possibile.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Nota: continuando a usare il dispositivo, i dati eliminati possono essere sovrascritti facilmente, quindi ogni scansione può dare risultati diversi. Se i dati eliminati che si cercano vengono trovati, si consiglia di recuperarli il prima possibile.&lt;/font&gt;</numerusform>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Scansione completata: trovati %n elementi. Si consiglia di recuperare i dati il prima possibile.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Nota: continuando a usare il dispositivo, i dati eliminati possono essere sovrascritti facilmente, quindi ogni scansione può dare risultati diversi. Se i dati eliminati che si cercano vengono trovati, si consiglia di recuperarli il prima possibile.&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s Messages</source>
        <translation>Messaggi di %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>a contact&apos;s note</comment>
        <translation>Note</translation>
    </message>
    <message>
        <source>(%1s)</source>
        <extracomment>Seconds left before a new code can be asked for, after the link&apos;s text.</extracomment>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Unknown member</source>
        <translation>Membro sconosciuto</translation>
    </message>
    <message>
        <source>Save this conversation as PDF? Find the three dots in the upper right corner of the browser -&gt; find &quot;Print&quot; -&gt; the printer option and select &quot;Save as PDF&quot;.</source>
        <translation>Per salvare questa conversazione in PDF: fare clic sui tre puntini in alto a destra nel browser -&gt; «Stampa» -&gt; come stampante selezionare «Salva come PDF».</translation>
    </message>
    <message>
        <source>You created group %1</source>
        <translation>Hai creato il gruppo %1</translation>
    </message>
    <message>
        <source>%1 created group %2</source>
        <translation>%1 ha creato il gruppo %2</translation>
    </message>
    <message>
        <source>You changed this group&apos;s icon</source>
        <translation>Hai cambiato l&apos;immagine di questo gruppo</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s icon</source>
        <translation>%1 ha cambiato l&apos;immagine di questo gruppo</translation>
    </message>
    <message>
        <source>You changed the subject from %1 to %2</source>
        <translation>Hai cambiato l&apos;oggetto da %1 a %2</translation>
    </message>
    <message>
        <source>%1 changed the subject from %2 to %3</source>
        <translation>%1 ha cambiato l&apos;oggetto da %2 a %3</translation>
    </message>
    <message>
        <source>%1 joined using this group&apos;s invite link</source>
        <translation>%1 si è unito tramite il link di invito del gruppo</translation>
    </message>
    <message>
        <source>You changed the group description to %1</source>
        <translation>Hai cambiato la descrizione del gruppo in %1</translation>
    </message>
    <message>
        <source>%1 changed the group description to %2</source>
        <translation>%1 ha cambiato la descrizione del gruppo in %2</translation>
    </message>
    <message>
        <source>%1 turned on disappearing messages. All new messages will disappear from this chat 24 hours after they&apos;re sent</source>
        <translation>%1 ha attivato i messaggi effimeri. Tutti i nuovi messaggi di questa chat scompariranno 24 ore dopo l&apos;invio</translation>
    </message>
    <message>
        <source>You turned off disappearing messages</source>
        <translation>Hai disattivato i messaggi effimeri</translation>
    </message>
    <message>
        <source>%1 turned off disappearing messages</source>
        <translation>%1 ha disattivato i messaggi effimeri</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow only admins to edit this group&apos;s info</source>
        <translation>Hai modificato le impostazioni del gruppo: solo gli amministratori possono modificare le info del gruppo</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow only admins to edit this group&apos;s info</source>
        <translation>%1 ha modificato le impostazioni del gruppo: solo gli amministratori possono modificare le info del gruppo</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow all participants to edit this group&apos;s info</source>
        <translation>Hai modificato le impostazioni del gruppo: tutti i partecipanti possono modificare le info del gruppo</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow all participants to edit this group&apos;s info</source>
        <translation>%1 ha modificato le impostazioni del gruppo: tutti i partecipanti possono modificare le info del gruppo</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow only admins to send messages to this group</source>
        <translation>Hai modificato le impostazioni del gruppo: solo gli amministratori possono inviare messaggi al gruppo</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow only admins to send messages to this group</source>
        <translation>%1 ha modificato le impostazioni del gruppo: solo gli amministratori possono inviare messaggi al gruppo</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow all participants to send messages to this group</source>
        <translation>Hai modificato le impostazioni del gruppo: tutti i partecipanti possono inviare messaggi al gruppo</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow all participants to send messages to this group</source>
        <translation>%1 ha modificato le impostazioni del gruppo: tutti i partecipanti possono inviare messaggi al gruppo</translation>
    </message>
    <message>
        <source>Somebody was added</source>
        <translation>Qualcuno è stato aggiunto</translation>
    </message>
    <message>
        <source>%1 was added</source>
        <translation>%1 è stato aggiunto</translation>
    </message>
    <message>
        <source>%1 added you</source>
        <translation>%1 ti ha aggiunto</translation>
    </message>
    <message>
        <source>You added %1</source>
        <translation>Hai aggiunto %1</translation>
    </message>
    <message>
        <source>%1 added %2</source>
        <translation>%1 ha aggiunto %2</translation>
    </message>
    <message>
        <source>%1 removed you</source>
        <translation>%1 ti ha rimosso</translation>
    </message>
    <message>
        <source>You removed %1</source>
        <translation>Hai rimosso %1</translation>
    </message>
    <message>
        <source>%1 removed %2</source>
        <translation>%1 ha rimosso %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 è uscito dal gruppo</translation>
    </message>
    <message>
        <source>%1 has joined</source>
        <translation>%1 si è unito</translation>
    </message>
    <message>
        <source>%1 has been changed to %2</source>
        <translation>%1 è stato cambiato in %2</translation>
    </message>
    <message>
        <source>%1 started a call</source>
        <translation>%1 ha avviato una chiamata</translation>
    </message>
    <message>
        <source>%1 started a video call</source>
        <translation>%1 ha avviato una videochiamata</translation>
    </message>
    <message>
        <source>You&apos;re now an admin</source>
        <translation>Ora sei amministratore</translation>
    </message>
    <message>
        <source>%1 is now an admin</source>
        <translation>%1 ora è amministratore</translation>
    </message>
    <message>
        <source>You&apos;re no longer an admin</source>
        <translation>Non sei più amministratore</translation>
    </message>
    <message>
        <source>%1 is no longer an admin</source>
        <translation>%1 non è più amministratore</translation>
    </message>
    <message>
        <source>You created a broadcast list with %1 recipients</source>
        <translation>Hai creato una lista broadcast con %1 destinatari</translation>
    </message>
    <message>
        <source>%1 created a broadcast list with %2 recipients</source>
        <translation>%1 ha creato una lista broadcast con %2 destinatari</translation>
    </message>
    <message>
        <source>%1 created a broadcast list</source>
        <translation>%1 ha creato una lista broadcast</translation>
    </message>
    <message>
        <source>somebody</source>
        <extracomment>A member of a WhatsApp group whose name is unknown, inside an event sentence.</extracomment>
        <translation>qualcuno</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of WhatsApp group members (&quot;Ann, Bob and Cem&quot;).</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1: </source>
        <extracomment>A label before its value in a detail pane (the value follows). Write the separator as your language does.</extracomment>
        <translation>%1: </translation>
    </message>
    <message>
        <source>This attachment is not in the backup.</source>
        <extracomment>Said of a message&apos;s attachment (photo, video, file) that the backup lacks, in the chat panes and pages.</extracomment>
        <translation>Questo allegato non è presente nel backup.</translation>
    </message>
    <message>
        <source>LINE Chat</source>
        <translation>Chat di LINE</translation>
    </message>
    <message>
        <source>WhatsApp Chat</source>
        <translation>Chat di WhatsApp</translation>
    </message>
    <message>
        <source>Conversation</source>
        <extracomment>The pane showing the chosen conversation&apos;s messages, as assistive tools name it.</extracomment>
        <translation>Conversazione</translation>
    </message>
    <message>
        <source>Save this list as PDF? Find the three dots in the upper right corner of the browser -&gt; find &quot;Print&quot; -&gt; the printer option and select &quot;Save as PDF&quot;.</source>
        <translation>Per salvare questo elenco in PDF: fare clic sui tre puntini in alto a destra nel browser -&gt; «Stampa» -&gt; come stampante selezionare «Salva come PDF».</translation>
    </message>
    <message>
        <source>The file path %1 does not exist, please change the path to export.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Change the data export path</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Il percorso %1 non esiste. Sceglierne un altro per l&apos;esportazione.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Cambia il percorso di esportazione</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, as the folder it would be in does not exist. Please choose again.</source>
        <extracomment>%1 is the export folder&apos;s path; the folder above it is missing (a drive that is not connected).</extracomment>
        <translation>Impossibile creare la cartella %1: la cartella che dovrebbe contenerla non esiste. Sceglierne un&apos;altra.</translation>
    </message>
    <message>
        <source>This attachment could not be looked up: the backup&apos;s Manifest.db is damaged.</source>
        <extracomment>Said of a message&apos;s attachment (photo, video, file) that was not found because the backup&apos;s list of files, Manifest.db, is damaged, in the chat panes and pages: the backup may hold it all the same.</extracomment>
        <translation>Impossibile cercare questo allegato: il file Manifest.db del backup è danneggiato.</translation>
    </message>
    <message>
        <source>Select all records</source>
        <extracomment>Spoken name of the tool bar&apos;s box that ticks every record the view shows (the box above the category list ticks whole categories).</extracomment>
        <translation>Seleziona tutti gli elementi</translation>
    </message>
    <message>
        <source>Removing the decrypted copy made earlier, please wait...</source>
        <translation>Rimozione della copia decrittografata creata in precedenza, attendere...</translation>
    </message>
    <message>
        <source>Data types</source>
        <extracomment>Spoken for the list of the categories that can be downloaded from iCloud.</extracomment>
        <translation>Tipi di dati</translation>
    </message>
    <message>
        <source>Your device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) has been disconnected and scanning has been interrupted.</source>
        <translation>Il dispositivo (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) è stato scollegato e la scansione si è interrotta.</translation>
    </message>
    <message>
        <source>The decrypted copy made earlier could not be removed: %1&lt;br&gt;Remove it, then try again.</source>
        <translation>Non è stato possibile rimuovere la copia decifrata fatta prima: %1&lt;br&gt;Rimuovila, poi riprova.</translation>
    </message>
</context>
<context>
    <name>RecoverAsCsv</name>
    <message>
        <source>Apple Watch number</source>
        <translation>Numero Apple Watch</translation>
    </message>
    <message>
        <source>Home Number</source>
        <translation>Numero di casa</translation>
    </message>
    <message>
        <source>Home Fax Number</source>
        <translation>Fax di casa</translation>
    </message>
    <message>
        <source>Main Number</source>
        <translation>Numero principale</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>Numero di cellulare</translation>
    </message>
    <message>
        <source>Pager Number</source>
        <translation>Numero cercapersone</translation>
    </message>
    <message>
        <source>School Number</source>
        <translation>Numero della scuola</translation>
    </message>
    <message>
        <source>Work Number</source>
        <translation>Numero di lavoro</translation>
    </message>
    <message>
        <source>Work Fax Number</source>
        <translation>Fax di lavoro</translation>
    </message>
    <message>
        <source>iPhone Number</source>
        <translation>Numero iPhone</translation>
    </message>
    <message>
        <source>Home Email</source>
        <translation>Email di casa</translation>
    </message>
    <message>
        <source>School Email</source>
        <translation>Email della scuola</translation>
    </message>
    <message>
        <source>Work Email</source>
        <translation>Email di lavoro</translation>
    </message>
    <message>
        <source>iCloud Email</source>
        <translation>Email iCloud</translation>
    </message>
    <message>
        <source>Home URL</source>
        <translation>URL di casa</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>School URL</source>
        <translation>URL della scuola</translation>
    </message>
    <message>
        <source>Work URL</source>
        <translation>URL di lavoro</translation>
    </message>
    <message>
        <source>Home Address</source>
        <translation>Indirizzo di casa</translation>
    </message>
    <message>
        <source>School Address</source>
        <translation>Indirizzo della scuola</translation>
    </message>
    <message>
        <source>Work Address</source>
        <translation>Indirizzo di lavoro</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Anniversario</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Compleanno</translation>
    </message>
    <message>
        <source>Chinese Birthdays</source>
        <translation>Compleanno (calendario cinese)</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Fratello</translation>
    </message>
    <message>
        <source>Co-worker</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>Figlia</translation>
    </message>
    <message>
        <source>Elder Brother</source>
        <translation>Fratello maggiore</translation>
    </message>
    <message>
        <source>Elder Sister</source>
        <translation>Sorella maggiore</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Padre</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>Amico</translation>
    </message>
    <message>
        <source>Husband</source>
        <translation>Marito</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Sorella</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Figlio</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Responsabile</translation>
    </message>
    <message>
        <source>Wife</source>
        <translation>Moglie</translation>
    </message>
    <message>
        <source>Younger Brother</source>
        <translation>Fratello minore</translation>
    </message>
    <message>
        <source>Younger Sister</source>
        <translation>Sorella minore</translation>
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
        <translation>Altro numero</translation>
    </message>
    <message>
        <source>Other Email</source>
        <translation>Altra email</translation>
    </message>
    <message>
        <source>Other URL</source>
        <translation>Altro URL</translation>
    </message>
    <message>
        <source>Other Address</source>
        <translation>Altro indirizzo</translation>
    </message>
    <message>
        <source>Other dates</source>
        <translation>Altra data</translation>
    </message>
    <message>
        <source>Other relationships</source>
        <translation>Altra relazione</translation>
    </message>
    <message>
        <source>Other social profile</source>
        <translation>Altro profilo social</translation>
    </message>
    <message>
        <source>Other instant message</source>
        <translation>Altra messaggistica istantanea</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Allegati</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Tipo di chiamata</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Data promemoria</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Secondo nome</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>Job Title</source>
        <translation>Qualifica</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Soprannome</translation>
    </message>
</context>
<context>
    <name>RecoverNatManager</name>
    <message>
        <source>could not be copied</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>impossibile copiare</translation>
    </message>
    <message>
        <source>not in the backup</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>non presente nel backup</translation>
    </message>
    <message>
        <source>could not be looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>impossibile cercare: il file Manifest.db del backup è danneggiato</translation>
    </message>
    <message>
        <source>could not be written: the disk is full</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>impossibile scrivere: il disco è pieno</translation>
    </message>
    <message>
        <source>could not be written: the export folder is gone</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>impossibile scrivere: la cartella di esportazione non esiste più</translation>
    </message>
    <message>
        <source>not written: the run stopped, the disk is full</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover stopped before it, because the disk is full.</extracomment>
        <translation>non scritto: il recupero si è interrotto, il disco è pieno</translation>
    </message>
    <message>
        <source>not written: the run stopped, the export folder is gone</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover stopped before it, because its folder is gone.</extracomment>
        <translation>non scritto: il recupero si è interrotto, la cartella di esportazione non esiste più</translation>
    </message>
    <message>
        <source>not written: the run stopped</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover was stopped before it.</extracomment>
        <translation>non scritto: il recupero si è interrotto</translation>
    </message>
    <message>
        <source>RECOVER NOT FINISHED.txt</source>
        <extracomment>Name of the file a Recover writes first into its folder and removes once it ends: a Recover that a crash or a kill cut short leaves it there. A file name: no &quot;/&quot;, &quot;:&quot;, &quot;?&quot; or &quot;*&quot;.</extracomment>
        <translation>RECUPERO NON COMPLETATO.txt</translation>
    </message>
    <message>
        <source>This Recover did not finish: Quenrow (iOS) ended before it was done (it was closed, it crashed or the computer stopped).

Every file in this folder is whole, but some of what was chosen may be missing. Recover again to get everything; this folder can then be deleted.
</source>
        <extracomment>The text of that file, for the person who opens the folder.</extracomment>
        <translation>Questo recupero non è stato completato: Quenrow (iOS) si è chiuso prima di finire (è stato chiuso, si è bloccato o il computer si è spento).

Ogni file in questa cartella è integro, ma parte di ciò che era stato scelto potrebbe mancare. Recupera di nuovo per avere tutto; poi questa cartella può essere eliminata.
</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup, written</source>
        <extracomment>Before the name of a file a Recover wrote, in export-log.txt: the backup holds several files of the name a record (an event, a reminder) gives its attachment, and nothing tells which is the record&apos;s; each was written, and the record names each with this mark.</extracomment>
        <translation>uno di più file con questo nome nel backup, scritto</translation>
    </message>
</context>
<context>
    <name>RecoverNoticeDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RecoverPathunreadabilityDialog</name>
    <message>
        <source>If you wan to change the file export path, go to &lt;a style=&apos;color: #558AF8;font-size:14px;text-decoration: none;&apos;href=&quot;#&quot;&gt;Settings&lt;/a&gt;.</source>
        <translation>Per cambiare il percorso di esportazione, aprire le &lt;a style=&apos;color: #558AF8;font-size:14px;text-decoration: none;&apos;href=&quot;#&quot;&gt;Impostazioni&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RecoverProgressDialog</name>
    <message>
        <source>Exporting data</source>
        <translation>Esportazione dei dati</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Exporting data %1 %2 %3</source>
        <translation>Esportazione dei dati %1 %2 %3</translation>
    </message>
    <message>
        <source>Exporting data, are you sure you want to stop?</source>
        <translation>Esportazione dei dati in corso. Interromperla?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>RecoverSuccessDialog</name>
    <message>
        <source>Recover failed! Please try again.</source>
        <translation>Recupero non riuscito. Riprovare.</translation>
    </message>
    <message>
        <source>%1 data restored successful, but %2 data restored failed.
please keep your device connection stable and try again later.</source>
        <translation>Elementi recuperati: %1. Non è stato possibile recuperarne %2.
Mantenere stabile la connessione del dispositivo e riprovare più tardi.</translation>
    </message>
    <message>
        <source>%1 data restored successful, but %2 data restored failed.</source>
        <translation>Elementi recuperati: %1. Non è stato possibile recuperarne %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n data restored successfully!</source>
        <translation>
            <numerusform>%n elemento recuperato correttamente.</numerusform>
            <numerusform>%n elementi recuperati correttamente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files are not in the backup.</source>
        <translation>
            <numerusform>%n file non è presente nel backup.</numerusform>
            <numerusform>%n file non sono presenti nel backup.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written: the disk is full.</source>
        <translation>
            <numerusform>Impossibile scrivere %n file: il disco è pieno.</numerusform>
            <numerusform>Impossibile scrivere %n file: il disco è pieno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written: the export folder is gone.</source>
        <translation>
            <numerusform>Impossibile scrivere %n file: la cartella di esportazione non esiste più.</numerusform>
            <numerusform>Impossibile scrivere %n file: la cartella di esportazione non esiste più.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be copied.</source>
        <translation>
            <numerusform>Impossibile copiare %n file.</numerusform>
            <numerusform>Impossibile copiare %n file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n data could be restored.</source>
        <translation>
            <numerusform>Impossibile recuperare %n elemento.</numerusform>
            <numerusform>Nessuno dei %n elementi è stato recuperato.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of these files is in &quot;%1&quot;.</source>
        <translation>L&apos;elenco di questi file si trova in «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be looked up: the backup&apos;s Manifest.db is damaged.</source>
        <extracomment>Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>
            <numerusform>Impossibile cercare %n file: il file Manifest.db del backup è danneggiato.</numerusform>
            <numerusform>Impossibile cercare %n file: il file Manifest.db del backup è danneggiato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not written: the Recover stopped.</source>
        <extracomment>Files of a Recover that were not written because the Recover stopped before them.</extracomment>
        <translation>
            <numerusform>%n file non è stato scritto: il recupero si è interrotto.</numerusform>
            <numerusform>%n file non sono stati scritti: il recupero si è interrotto.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Recover stopped: the disk is full.</source>
        <extracomment>Said when a Recover ended before writing everything because the disk filled up.</extracomment>
        <translation>Il recupero si è interrotto: il disco è pieno.</translation>
    </message>
    <message>
        <source>The Recover stopped: the export folder is gone.</source>
        <extracomment>Said when a Recover ended before writing everything because its folder could not be written any more.</extracomment>
        <translation>Il recupero si è interrotto: la cartella di esportazione non esiste più.</translation>
    </message>
    <message numerus="yes">
        <source>%n files are one of several of their name in the backup: each was written, and marked where its record names it.</source>
        <extracomment>Files a Recover wrote that are each one of several files of the name an event&apos;s or a reminder&apos;s attachment has in the backup: nothing tells which is the record&apos;s, so each was written and the record names each with a mark.</extracomment>
        <translation>
            <numerusform>%n file è uno di più file con il suo nome nel backup: è stato scritto e contrassegnato dove il suo elemento lo nomina.</numerusform>
            <numerusform>%n file sono ciascuno uno di più file con il loro nome nel backup: ognuno è stato scritto e contrassegnato dove il suo elemento lo nomina.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SafariModel</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>ScanFailures</name>
    <message>
        <source>a database it needs stayed locked by another program</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>un database necessario è rimasto bloccato da un altro programma</translation>
    </message>
    <message>
        <source>a database it needs cannot be opened or read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>un database necessario non può essere aperto o letto</translation>
    </message>
    <message>
        <source>a file it needs is not a database (scrambled, or an encrypted backup)</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>un file necessario non è un database (danneggiato o backup crittografato)</translation>
    </message>
    <message>
        <source>a database it needs is damaged (truncated or malformed)</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>un database necessario è danneggiato (troncato o malformato)</translation>
    </message>
    <message>
        <source>a database it needs lacks its tables</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>in un database necessario mancano le sue tabelle</translation>
    </message>
    <message>
        <source>the backup folder does not exist or cannot be read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>la cartella del backup non esiste o non può essere letta</translation>
    </message>
    <message>
        <source>the backup&apos;s Manifest.db is missing or cannot be read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>il file Manifest.db del backup manca o non può essere letto</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>Why a category could not be read, when the reason has no words of its own; %1 is a number.</extracomment>
        <translation>errore %1</translation>
    </message>
    <message>
        <source>This category could not be read: %1</source>
        <extracomment>Shown in place of a category&apos;s records when the scan could not read it; %1 is the reason.</extracomment>
        <translation>Impossibile leggere questa categoria: %1</translation>
    </message>
    <message>
        <source>Some data could not be read: %1.</source>
        <extracomment>Second line of the box at the end of a scan; %1 lists the categories, as the category list names them.</extracomment>
        <translation>Alcuni dati non sono stati letti: %1.</translation>
    </message>
    <message>
        <source>Nothing could be scanned: %1.</source>
        <extracomment>Box at the end of a scan that read nothing; %1 is the reason.</extracomment>
        <translation>Non è stato possibile scansionare nulla: %1.</translation>
    </message>
    <message>
        <source>a database it needs lacks its table %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 here is the name of a database table.</extracomment>
        <translation>in un database necessario manca la sua tabella %1</translation>
    </message>
    <message>
        <source>a database it needs lacks columns of its table %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 here is the name of a database table.</extracomment>
        <translation>in un database necessario mancano colonne della sua tabella %1</translation>
    </message>
    <message>
        <source>a database it needs lacks columns of its tables</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;.</extracomment>
        <translation>in un database necessario mancano colonne delle sue tabelle</translation>
    </message>
    <message>
        <source>This category could not be read in full: %1</source>
        <extracomment>Shown above a category&apos;s records when the scan read only part of it; %1 is the reason.</extracomment>
        <translation>Impossibile leggere per intero questa categoria: %1</translation>
    </message>
    <message>
        <source>a database it needs lacks tables and columns it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database tables and columns (as TABLE.COLUMN).</extracomment>
        <translation>in un database necessario mancano tabelle e colonne da leggere: %1</translation>
    </message>
    <message>
        <source>a database it needs lacks tables it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database tables.</extracomment>
        <translation>in un database necessario mancano tabelle da leggere: %1</translation>
    </message>
    <message>
        <source>a database it needs lacks columns it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database columns (as TABLE.COLUMN).</extracomment>
        <translation>in un database necessario mancano colonne da leggere: %1</translation>
    </message>
    <message>
        <source>the backup&apos;s Manifest.db is damaged: files it lists could not be looked up</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;. Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>il file Manifest.db del backup è danneggiato: non è stato possibile cercare i file che elenca</translation>
    </message>
    <message>
        <source>The backup&apos;s Manifest.db is damaged: files it lists could not be looked up.</source>
        <extracomment>Follows &quot;Some data could not be read: ...&quot; in the box at the end of a scan; Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>Il file Manifest.db del backup è danneggiato: non è stato possibile cercare i file che elenca.</translation>
    </message>
    <message numerus="yes">
        <source>the backup&apos;s Manifest.db is damaged: %n pages of the file list could not be read</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;. Manifest.db is the backup&apos;s list of its files; %n counts pages of that file.</extracomment>
        <translation>
            <numerusform>il file Manifest.db del backup è danneggiato: non è stato possibile leggere %n pagina dell&apos;elenco dei file</numerusform>
            <numerusform>il file Manifest.db del backup è danneggiato: non è stato possibile leggere %n pagine dell&apos;elenco dei file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The backup&apos;s Manifest.db is damaged: %n pages of the file list could not be read.</source>
        <extracomment>Follows &quot;Some data could not be read: ...&quot; in the box at the end of a scan; Manifest.db is the backup&apos;s list of its files; %n counts pages of that file.</extracomment>
        <translation>
            <numerusform>Il file Manifest.db del backup è danneggiato: non è stato possibile leggere %n pagina dell&apos;elenco dei file.</numerusform>
            <numerusform>Il file Manifest.db del backup è danneggiato: non è stato possibile leggere %n pagine dell&apos;elenco dei file.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeveralFilesMark</name>
    <message>
        <source>Several files of this name in the backup</source>
        <extracomment>Shown on a tile or a row of an event or reminder whose attachment is one of several files of its name in the backup: nothing tells which is the record&apos;s, so the record lists each of them.</extracomment>
        <translation>Più file con questo nome nel backup</translation>
    </message>
    <message>
        <source>One of several</source>
        <extracomment>Shown in a table row of an event or reminder whose attachment is one of several files of its name in the backup (a narrow cell: two short lines at most).</extracomment>
        <translation>Uno di più file</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup</source>
        <extracomment>Read by screen readers for such a tile or row.</extracomment>
        <translation>uno di più file con questo nome nel backup</translation>
    </message>
</context>
<context>
    <name>VoiceMailMemoModel</name>
    <message>
        <source>memoName</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>mailName</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
</context>
<context>
    <name>calendarsRemindersView</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Allegati</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Data promemoria</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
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
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the server sent less than it announced</source>
        <extracomment>Why a file of a Recover could not be downloaded: the connection ended before the whole file came.</extracomment>
        <translation>il server ha inviato meno di quanto annunciato</translation>
    </message>
</context>
</TS>
