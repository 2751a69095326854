<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AbsentFileMark</name>
    <message>
        <source>Not in the backup</source>
        <extracomment>Shown on a tile or a row whose file the backup does not hold.</extracomment>
        <translation>Nicht im Backup</translation>
    </message>
    <message>
        <source>Not looked up: Manifest.db is damaged</source>
        <extracomment>Shown on a tile or a row whose file was not found because the backup&apos;s list of files, Manifest.db, is damaged: the backup may hold it all the same.</extracomment>
        <translation>Nicht gesucht: Manifest.db beschädigt</translation>
    </message>
    <message>
        <source>not looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Read by screen readers for a tile or a row whose file was not found because the backup&apos;s list of files, Manifest.db, is damaged.</extracomment>
        <translation>nicht gesucht: Die Manifest.db des Backups ist beschädigt</translation>
    </message>
</context>
<context>
    <name>AttachmentMarks</name>
    <message>
        <source>not looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the file was not found because the backup&apos;s list of files, Manifest.db, is damaged; the backup may hold it all the same.</extracomment>
        <translation>nicht gesucht: Die Manifest.db des Backups ist beschädigt</translation>
    </message>
    <message>
        <source>not in the backup</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the backup does not hold the file.</extracomment>
        <translation>nicht im Backup</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the backup holds several files of the name the record (an event, a reminder) gives its attachment, nothing tells which is the record&apos;s, and the record lists each of them.</extracomment>
        <translation>eine von mehreren Dateien dieses Namens im Backup</translation>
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
        <translatorcomment>Glossary: backup = Backup (iTunes-Backup, iCloud-Backup), back up = sichern; scan = scannen / Scan; recover = wiederherstellen / Wiederherstellung; export = exportieren / Export; device = Gerät; attachment = Anhang, Plural Anhänge; passcode = Code; sign in = anmelden; chat/conversation = Chat/Unterhaltung; data type = Datentyp; You (chat) = Sie. Anrede: Sie. Anführungszeichen „…“. WhatsApp-Systemtexte: ganze Sätze im Perfekt, Namen als %1, %2 („%1 hat %2 hinzugefügt“); „&apos;s …“-Fragmente werden als „: …“ direkt an Namen oder Nummer angehängt.</translatorcomment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Erinnerungsdatum</translation>
    </message>
</context>
<context>
    <name>CategoryTable</name>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Messages Attachment</source>
        <translation>Nachrichtenanhänge</translation>
    </message>
    <message>
        <source>Voicemails</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Voice Memos</source>
        <translation>Sprachmemos</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>Category of pictures, as the lists show it and as its exported folder is named.</extracomment>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Video in album</source>
        <translation>Videos im Album</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>FaceTime</source>
        <translation>FaceTime</translation>
    </message>
    <message>
        <source>Safari Bookmarks</source>
        <translation>Safari-Lesezeichen</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari-Verlauf</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Notes Attachment</source>
        <translation>Notizanhänge</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendars Attachment</source>
        <translation>Kalenderanhänge</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Reminders Attachment</source>
        <translation>Erinnerungsanhänge</translation>
    </message>
    <message>
        <source>App Photos</source>
        <translation>App-Fotos</translation>
    </message>
    <message>
        <source>App Videos</source>
        <translation>App-Videos</translation>
    </message>
    <message>
        <source>App Audios</source>
        <translation>App-Audiodateien</translation>
    </message>
    <message>
        <source>App Documents</source>
        <translation>App-Dokumente</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>WhatsApp Attachment</source>
        <translation>WhatsApp-Anhänge</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>LINE Attachment</source>
        <translation>LINE-Anhänge</translation>
    </message>
    <message>
        <source>Third-party App Data</source>
        <translation>Daten von Drittanbieter-Apps</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Systemdaten</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>from %1</source>
        <extracomment>Below an exported chat page&apos;s heading: the program (%1) that wrote the page.</extracomment>
        <translation>Erstellt mit %1</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: the chat&apos;s name.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: the time of its latest message.</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Latest message</source>
        <extracomment>Column of the exported chat page&apos;s table of chats.</extracomment>
        <translation>Letzte Nachricht</translation>
    </message>
    <message>
        <source>Members</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: who takes part in it.</extracomment>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>WhatsApp Messages</source>
        <extracomment>Title of an exported page of WhatsApp chats (the browser&apos;s tab, the name of a PDF made of it).</extracomment>
        <translation>WhatsApp-Nachrichten</translation>
    </message>
    <message>
        <source>LINE Messages</source>
        <extracomment>Title of an exported page of LINE chats (the browser&apos;s tab, the name of a PDF made of it).</extracomment>
        <translation>LINE-Nachrichten</translation>
    </message>
</context>
<context>
    <name>CheckableHeaderView</name>
    <message>
        <source>Check all rows</source>
        <translation>Alle Zeilen auswählen</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>Other Number</source>
        <translation>Weitere Nummer</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>Mobilnummer</translation>
    </message>
    <message>
        <source>Home Number</source>
        <translation>Telefon privat</translation>
    </message>
    <message>
        <source>Work Number</source>
        <translation>Telefon geschäftlich</translation>
    </message>
    <message>
        <source>School Number</source>
        <translation>Telefon Schule</translation>
    </message>
    <message>
        <source>iPhone Number</source>
        <translation>iPhone-Nummer</translation>
    </message>
    <message>
        <source>Apple Watch number</source>
        <translation>Apple-Watch-Nummer</translation>
    </message>
    <message>
        <source>Main Number</source>
        <translation>Hauptnummer</translation>
    </message>
    <message>
        <source>Home Fax Number</source>
        <translation>Fax privat</translation>
    </message>
    <message>
        <source>Work Fax Number</source>
        <translation>Fax geschäftlich</translation>
    </message>
    <message>
        <source>Pager Number</source>
        <translation>Pager-Nummer</translation>
    </message>
    <message>
        <source>Other Email</source>
        <translation>Weitere E-Mail</translation>
    </message>
    <message>
        <source>Home Email</source>
        <translation>E-Mail privat</translation>
    </message>
    <message>
        <source>Work Email</source>
        <translation>E-Mail geschäftlich</translation>
    </message>
    <message>
        <source>School Email</source>
        <translation>E-Mail Schule</translation>
    </message>
    <message>
        <source>iCloud Email</source>
        <translation>iCloud-E-Mail</translation>
    </message>
    <message>
        <source>Other URL</source>
        <translation>Weitere URL</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Home URL</source>
        <translation>URL privat</translation>
    </message>
    <message>
        <source>Work URL</source>
        <translation>URL geschäftlich</translation>
    </message>
    <message>
        <source>School URL</source>
        <translation>URL Schule</translation>
    </message>
    <message>
        <source>Other Address</source>
        <translation>Weitere Adresse</translation>
    </message>
    <message>
        <source>Home Address</source>
        <translation>Adresse privat</translation>
    </message>
    <message>
        <source>Work Address</source>
        <translation>Adresse geschäftlich</translation>
    </message>
    <message>
        <source>School Address</source>
        <translation>Adresse Schule</translation>
    </message>
    <message>
        <source>Other dates</source>
        <translation>Weiteres Datum</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Chinese Birthdays</source>
        <translation>Chinesischer Geburtstag</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Jahrestag</translation>
    </message>
    <message>
        <source>Other relationships</source>
        <translation>Weitere Beziehung</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Vater</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mutter</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Bruder</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Schwester</translation>
    </message>
    <message>
        <source>Elder Brother</source>
        <translation>Älterer Bruder</translation>
    </message>
    <message>
        <source>Elder Sister</source>
        <translation>Ältere Schwester</translation>
    </message>
    <message>
        <source>Younger Brother</source>
        <translation>Jüngerer Bruder</translation>
    </message>
    <message>
        <source>Younger Sister</source>
        <translation>Jüngere Schwester</translation>
    </message>
    <message>
        <source>Husband</source>
        <translation>Ehemann</translation>
    </message>
    <message>
        <source>Wife</source>
        <translation>Ehefrau</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Sohn</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>Tochter</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>Freund</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Vorgesetzter</translation>
    </message>
    <message>
        <source>Co-worker</source>
        <translation>Kollege</translation>
    </message>
    <message>
        <source>Other social profile</source>
        <translation>Weiteres soziales Profil</translation>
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
        <translation>Weiterer Messenger</translation>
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
        <translation>Details</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Geburtstag:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
</context>
<context>
    <name>DecryptionFailure</name>
    <message>
        <source>The decryption library could not be loaded.</source>
        <translation>Die Entschlüsselungsbibliothek konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The password is wrong.</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>The backup is not encrypted.</source>
        <translation>Das Backup ist nicht verschlüsselt.</translation>
    </message>
    <message>
        <source>The backup&apos;s keybag, which checks the password, is damaged.</source>
        <translation>Der Keybag des Backups, der das Passwort prüft, ist beschädigt.</translation>
    </message>
    <message>
        <source>The backup&apos;s Manifest.db cannot be decrypted: it is damaged.</source>
        <translation>Die Manifest.db des Backups kann nicht entschlüsselt werden: Sie ist beschädigt.</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 cannot be read.</source>
        <extracomment>%1 is the path of a file of the backup.</extracomment>
        <translation>Die Datei %1 des Backups kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The disk is full: the decrypted copy cannot be written into %1.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>Der Datenträger ist voll: Die entschlüsselte Kopie kann nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written: the folder %1 cannot hold its files.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>Die entschlüsselte Kopie kann nicht geschrieben werden: Der Ordner %1 kann ihre Dateien nicht aufnehmen.</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written into %1: its volume cannot keep it for you alone.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to; a FAT stick, for one, keeps no permissions.</extracomment>
        <translation>Die entschlüsselte Kopie kann nicht in %1 geschrieben werden: Dieser Datenträger kann sie nicht nur für Sie zugänglich halten.</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written into %1: the folder is not empty.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>Die entschlüsselte Kopie kann nicht in %1 geschrieben werden: Der Ordner ist nicht leer.</translation>
    </message>
    <message>
        <source>Sorry, the backup could not be decrypted. %1</source>
        <extracomment>%1 says what failed, in a sentence of its own.</extracomment>
        <translation>Das Backup konnte leider nicht entschlüsselt werden. %1</translation>
    </message>
</context>
<context>
    <name>DeviceBackupFailure</name>
    <message>
        <source>Your device could not be found. Please connect it and try again.</source>
        <translation>Ihr Gerät wurde nicht gefunden. Bitte schließen Sie es an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your device does not trust this computer. Please unlock it, tap &quot;Trust&quot; on it and try again.</source>
        <translation>Ihr Gerät vertraut diesem Computer nicht. Bitte entsperren Sie es, tippen Sie darauf auf „Vertrauen“ und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The backup service of your device did not start. Please restart your device and try again.</source>
        <translation>Der Backup-Dienst Ihres Geräts wurde nicht gestartet. Bitte starten Sie Ihr Gerät neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your device was disconnected during its backup. Please reconnect it and try again.</source>
        <translation>Die Verbindung zu Ihrem Gerät wurde während des Backups getrennt. Bitte schließen Sie es erneut an und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The disk of this computer is full: the backup cannot be written.</source>
        <translation>Der Datenträger dieses Computers ist voll: Das Backup kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The backup cannot be written on this computer (%1).</source>
        <extracomment>%1 is the backup program&apos;s own reason, in English.</extracomment>
        <translation>Das Backup kann auf diesem Computer nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>Your device sent a file that does not belong in its backup, so the backup was stopped.</source>
        <translation>Ihr Gerät hat eine Datei gesendet, die nicht zu seinem Backup gehört; das Backup wurde deshalb abgebrochen.</translation>
    </message>
    <message>
        <source>Sorry, the backup of your device failed. %1&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href=&quot;%2&quot;&gt;Check solutions&lt;/a&gt;</source>
        <extracomment>%1 says what failed, in a sentence of its own; %2 is the address of the help page.</extracomment>
        <translation>Das Backup Ihres Geräts ist leider fehlgeschlagen. %1&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href=&quot;%2&quot;&gt;Lösungen ansehen&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceParser</name>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>you</source>
        <translation>Sie</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other contact(s)</source>
        <translation>
            <numerusform>%1 und %n weiterer Kontakt</numerusform>
            <numerusform>%1 und %n weitere Kontakte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Title of a starred WhatsApp message: who sent it, then the chat or person it went to.</extracomment>
        <translation>%1 an %2</translation>
    </message>
</context>
<context>
    <name>DocsTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>DocsV1TableView</name>
    <message>
        <source>Audios</source>
        <translation>Audiodateien</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
</context>
<context>
    <name>ExportDeployDialog</name>
    <message>
        <source>Saving...</source>
        <extracomment>On the export-path dialog&apos;s button (140 pixels) while the folder is made.</extracomment>
        <translation>Wird gespeichert…</translation>
    </message>
</context>
<context>
    <name>FaceTimeCallHistorModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Anrufart</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>Outgoing Call</source>
        <translation>Ausgehender Anruf</translation>
    </message>
</context>
<context>
    <name>FiltrationDialog</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>Last three Months</source>
        <translation>Letzte 3 Monate</translation>
    </message>
    <message>
        <source>Last Six Months</source>
        <translation>Letzte 6 Monate</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>Eigener Zeitraum</translation>
    </message>
    <message>
        <source>Select Time</source>
        <translation>Zeitraum wählen</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>From (days)</source>
        <translation>Von (Tage)</translation>
    </message>
    <message>
        <source>To (days)</source>
        <translation>Bis (Tage)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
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
        <translation>Videoanruf</translation>
    </message>
    <message>
        <source>Voice call</source>
        <translation>Sprachanruf</translation>
    </message>
    <message>
        <source>Group video started.</source>
        <translation>Gruppen-Videoanruf gestartet.</translation>
    </message>
    <message>
        <source>Group voice started.</source>
        <translation>Gruppen-Sprachanruf gestartet.</translation>
    </message>
</context>
<context>
    <name>MediaListModel</name>
    <message>
        <source>not in the backup</source>
        <extracomment>Read by screen readers for a tile or a row whose file the backup does not hold.</extracomment>
        <translation>nicht im Backup</translation>
    </message>
</context>
<context>
    <name>MediaV1TableView</name>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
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
        <translation>Details</translation>
    </message>
    <message>
        <source>This note is locked!</source>
        <translation>Diese Notiz ist gesperrt!</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anhänge</translation>
    </message>
</context>
<context>
    <name>MessageReading</name>
    <message>
        <source>Picture</source>
        <extracomment>A kind of chat message, read to assistive tools before its name.</extracomment>
        <translation>Bild</translation>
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
        <translation>Sprachnachricht</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Contact card</source>
        <translation>Kontaktkarte</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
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
        <translation>Zitat: %1</translation>
    </message>
    <message>
        <source>Quote of %1: %2</source>
        <extracomment>A quoted copy of someone&apos;s chat message, read to assistive tools: %1 wrote it.</extracomment>
        <translation>Zitat von %1: %2</translation>
    </message>
    <message>
        <source>Sent by you</source>
        <extracomment>Who wrote a chat message, read to assistive tools: the owner of the phone, then the time.</extracomment>
        <translation>Von Ihnen gesendet</translation>
    </message>
    <message>
        <source>Sent by you, %1</source>
        <translation>Von Ihnen gesendet, %1</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Received, %1</source>
        <translation>Empfangen, %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>Who wrote a chat message, read to assistive tools: a name or number, then the time.</extracomment>
        <translation>Von %1</translation>
    </message>
    <message>
        <source>From %1, %2</source>
        <translation>Von %1, %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two facts about a chat message, read to assistive tools one after the other.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>in the backup</source>
        <extracomment>Whether the file of a chat attachment is in the backup, read to assistive tools.</extracomment>
        <translation>im Backup</translation>
    </message>
    <message>
        <source>deleted</source>
        <extracomment>A chat message recovered from deleted data, read to assistive tools.</extracomment>
        <translation>gelöscht</translation>
    </message>
    <message>
        <source>Empty message</source>
        <extracomment>A chat message without any text, read to assistive tools.</extracomment>
        <translation>Leere Nachricht</translation>
    </message>
</context>
<context>
    <name>NavigationItemModel</name>
    <message>
        <source>(%1) could not be read</source>
        <extracomment>How assistive tools describe a category the scan could not read; %1 is the number of records read.</extracomment>
        <translation>(%1) konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>NavigationItemView</name>
    <message>
        <source>Select ALL</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Select all categories</source>
        <extracomment>Spoken name of the box above the category list that ticks every category (the tool bar&apos;s box ticks a category&apos;s records).</extracomment>
        <translation>Alle Kategorien auswählen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Recover Your Data from iOS Device Completely</source>
        <translation>Stellen Sie Ihre Daten vom iOS-Gerät vollständig wieder her</translation>
    </message>
    <message>
        <source>Recover Data from iOS Device</source>
        <translation>Daten vom iOS-Gerät wiederherstellen</translation>
    </message>
    <message>
        <source>Support to retrieve deleted data from your iOS device directly, including messages, contacts, picture, etc.</source>
        <translation>Stellt gelöschte Daten direkt von Ihrem iOS-Gerät wieder her, darunter Nachrichten, Kontakte, Fotos usw.</translation>
    </message>
    <message>
        <source>Recover Data from iTunes Backup</source>
        <translation>Daten aus iTunes-Backup wiederherstellen</translation>
    </message>
    <message>
        <source>Support to scan and preview data from iTunes backup.</source>
        <translation>Scannt ein iTunes-Backup und zeigt eine Vorschau seiner Daten.</translation>
    </message>
    <message>
        <source>Recover Data from iCloud Backup</source>
        <translation>Daten aus iCloud-Backup wiederherstellen</translation>
    </message>
    <message>
        <source>Support to recover data that synced to iCloud.</source>
        <translation>Stellt Daten wieder her, die mit iCloud synchronisiert wurden.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Protokollordner öffnen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t open iTunes while the program is running, or the recovery will fail.</source>
        <translation>Öffnen Sie iTunes nicht, während das Programm läuft, sonst schlägt die Wiederherstellung fehl.</translation>
    </message>
    <message>
        <source>Please export the data locally for viewing.</source>
        <translation>Bitte exportieren Sie die Daten, um sie auf Ihrem Computer anzusehen.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Quenrow (iOS) brings back what was lost on an iPhone or iPad: messages, contacts, photos, notes, chats and more, from the device itself, from an iTunes backup or from an iCloud backup. It is made by the Quenrow team, who build careful tools for getting people&apos;s data back.</source>
        <translation>Quenrow (iOS) holt zurück, was auf einem iPhone oder iPad verloren gegangen ist: Nachrichten, Kontakte, Fotos, Notizen, Chats und mehr – direkt vom Gerät, aus einem iTunes-Backup oder aus einem iCloud-Backup. Entwickelt wird es vom Quenrow-Team, das mit Sorgfalt Werkzeuge baut, mit denen Menschen ihre Daten zurückbekommen.</translation>
    </message>
    <message>
        <source>Copyright © 2024 Quenrow. All rights reserved.</source>
        <translation>Copyright © 2024 Quenrow. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Show All (%1)</source>
        <translation>Alle anzeigen (%1)</translation>
    </message>
    <message>
        <source>Show Existing (%1)</source>
        <translation>Vorhandene anzeigen (%1)</translation>
    </message>
    <message>
        <source>Show Deleted (%1)</source>
        <translation>Gelöschte anzeigen (%1)</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>Check box above a list of records that ticks every record shown.</extracomment>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>Spoken name and tool tip of the funnel button that opens the date filter.</extracomment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Typ %1</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Registerkarte %1</translation>
    </message>
    <message>
        <source>Change data export path</source>
        <translation>Exportpfad ändern</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The path is invalid, please choose again.</source>
        <translation>Der Pfad ist ungültig. Bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <extracomment>Spoken for the lock of a password-protected backup in the list of backups.</extracomment>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>The path you chose does not have read and write permissions, please change the file export path.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Change the data export path</source>
        <translation>Für den gewählten Pfad fehlen Lese- und Schreibrechte. Bitte ändern Sie den Exportpfad.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Exportpfad ändern</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Neuerungen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Waiting for checking...</source>
        <translation>Es wird nach Updates gesucht…</translation>
    </message>
    <message>
        <source>Current version is up to date.</source>
        <translation>Sie verwenden bereits die neueste Version.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Eine neue Version ist verfügbar!</translation>
    </message>
    <message>
        <source>Version: %1 | Size: %2 | Release Date: %3</source>
        <translation>Version: %1 | Größe: %2 | Veröffentlicht: %3</translation>
    </message>
    <message>
        <source>Fetch update info failed. Please try again later..</source>
        <translation>Die Update-Informationen konnten nicht abgerufen werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>It takes a while to download and analyze the iCloud data. The scanning time depends on the data size of your iCloud backup. Please wait patiently!</source>
        <translation>Das Herunterladen und Analysieren der iCloud-Daten dauert eine Weile. Wie lange der Scan dauert, hängt von der Größe Ihres iCloud-Backups ab. Bitte haben Sie etwas Geduld.</translation>
    </message>
    <message>
        <source>Please keep the device connection stable during the scanning process. How long the scan takes depends on the size of the device&apos;s data. The more data, the longer it takes. Please wait.</source>
        <translation>Bitte achten Sie während des Scans auf eine stabile Verbindung zum Gerät. Wie lange der Scan dauert, hängt von der Datenmenge auf dem Gerät ab: Je mehr Daten, desto länger dauert es. Bitte haben Sie etwas Geduld.</translation>
    </message>
    <message>
        <source>The scanning time depends on your data size. It will take a long time to scan if you have a lot of data. Please wait patiently.</source>
        <translation>Wie lange der Scan dauert, hängt von Ihrer Datenmenge ab. Bei vielen Daten kann er lange dauern. Bitte haben Sie etwas Geduld.</translation>
    </message>
    <message>
        <source>Note: If you can&apos;t find the data you need, try using other features. Or select different types of data to scan.</source>
        <translation>Hinweis: Wenn Sie die gesuchten Daten nicht finden, versuchen Sie eine andere Funktion oder wählen Sie andere Datentypen zum Scannen aus.</translation>
    </message>
    <message>
        <source>Note: If you don&apos;t find the data you want, please use &quot;Recover Data from iTunes Backup&quot; or go back to select other data types to scan again.</source>
        <translation>Hinweis: Wenn Sie die gesuchten Daten nicht finden, verwenden Sie „Daten aus iTunes-Backup wiederherstellen“ oder gehen Sie zurück und wählen Sie andere Datentypen für einen neuen Scan aus.</translation>
    </message>
    <message>
        <source>No data found!</source>
        <translation>Keine Daten gefunden!</translation>
    </message>
    <message>
        <source>Your device is detected in an abnormal state, please fix it first...</source>
        <translation>Ihr Gerät befindet sich in einem fehlerhaften Zustand. Bitte beheben Sie das Problem zuerst.</translation>
    </message>
    <message>
        <source>Note: Your device has been detected in an abnormal state. You&apos;d better use the &lt;a style=&apos;color: #558AF8;text-decoration: none;&apos;href=&quot;%1&quot;&gt;iOS System Repair Tool&lt;/a&gt; to fix your device to a normal state first.</source>
        <translation>Hinweis: Ihr Gerät befindet sich in einem fehlerhaften Zustand. Bringen Sie es am besten zuerst mit dem &lt;a style=&apos;color: #558AF8;text-decoration: none;&apos;href=&quot;%1&quot;&gt;iOS-Systemreparatur-Tool&lt;/a&gt; wieder in einen normalen Zustand.</translation>
    </message>
    <message>
        <source>Please connect your iOS device to PC</source>
        <translation>Bitte verbinden Sie Ihr iOS-Gerät mit dem Computer</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>1. Make sure your device is unlocked.</source>
        <translation>1. Stellen Sie sicher, dass Ihr Gerät entsperrt ist.</translation>
    </message>
    <message>
        <source>2. Make sure connect one device to scan.</source>
        <translation>2. Schließen Sie zum Scannen nur ein Gerät an.</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href = &quot;#&quot;&gt;Device is connected but unrecognized?</source>
        <translation>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href = &quot;#&quot;&gt;Gerät verbunden, aber nicht erkannt?</translation>
    </message>
    <message>
        <source>No device detected? Please follow the steps below to try again.</source>
        <translation>Kein Gerät erkannt? Bitte versuchen Sie es mit den folgenden Schritten erneut.</translation>
    </message>
    <message>
        <source>Analyze device environment</source>
        <translation>Gerät analysieren</translation>
    </message>
    <message>
        <source>Back up iOS device data %1</source>
        <translation>Daten des iOS-Geräts sichern %1</translation>
    </message>
    <message>
        <source>Decrypt data %1</source>
        <translation>Daten entschlüsseln %1</translation>
    </message>
    <message>
        <source>An error was encountered and the analysis device failed. Please try again!</source>
        <translation>Bei der Analyse des Geräts ist ein Fehler aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Device: &lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt;</source>
        <translation>Gerät: &lt;font color=&quot;#558AF8&quot;;&gt;%1 (%2)&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Cannot read your device. Please unlock it, tap &quot;Trust&quot; on it if it asks, then try again.</source>
        <translation>Ihr Gerät kann nicht gelesen werden. Bitte entsperren Sie es, tippen Sie auf „Vertrauen“, falls Sie dazu aufgefordert werden, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Not enough space! Please make sure there is more than 200MB of free space on your device and try again.</source>
        <translation>Nicht genügend Speicherplatz! Bitte sorgen Sie dafür, dass auf Ihrem Gerät mehr als 200 MB frei sind, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>According to Apple&apos;s privacy policy, iOS13 and above versions require encrypted backups to scan call logs, FaceTime and Safari history. The program will set the backup password to &lt;font color=&quot;#558AF8&quot;;&gt;%1 (please remember this password)&lt;/font&gt;. It will take a long time, are you confirm to continue?</source>
        <translation>Gemäß den Datenschutzrichtlinien von Apple ist ab iOS 13 ein verschlüsseltes Backup nötig, um Anrufliste, FaceTime und Safari-Verlauf zu scannen. Das Programm setzt das Backup-Passwort auf &lt;font color=&quot;#558AF8&quot;;&gt;%1 (bitte merken Sie sich dieses Passwort)&lt;/font&gt;. Das kann lange dauern. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>There is not enough disk space to decrypt all backup. Do you want to continue?</source>
        <translation>Auf dem Datenträger ist nicht genügend Platz, um das gesamte Backup zu entschlüsseln. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Sorry, an error occurred(%1).&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href =&quot;%2&quot;&gt;Check solutions&lt;/a&gt;</source>
        <translation>Leider ist ein Fehler aufgetreten (%1).&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href =&quot;%2&quot;&gt;Lösungen ansehen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>1. Please tap &quot;Trust&quot; on your iOS device.</source>
        <translation>1. Bitte tippen Sie auf Ihrem iOS-Gerät auf „Vertrauen“.</translation>
    </message>
    <message>
        <source>2. Please enter your passcode on iOS device.</source>
        <translation>2. Bitte geben Sie auf dem iOS-Gerät Ihren Code ein.</translation>
    </message>
    <message>
        <source>Note: If you don&apos;t see the trust prompt, please re-plug your device.</source>
        <translation>Hinweis: Wenn die Frage „Diesem Computer vertrauen?“ nicht erscheint, trennen Sie Ihr Gerät und schließen Sie es erneut an.</translation>
    </message>
    <message>
        <source>Please trust this computer on %1(%2) device.</source>
        <translation>Bitte vertrauen Sie diesem Computer auf dem Gerät %1 (%2).</translation>
    </message>
    <message>
        <source>Analysing Your Device</source>
        <translation>Ihr Gerät wird analysiert</translation>
    </message>
    <message>
        <source>Please enter passcode on your iOS device to continue.</source>
        <translation>Bitte geben Sie auf Ihrem iOS-Gerät den Code ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>1. Unlock the device and try again.</source>
        <translation>1. Entsperren Sie das Gerät und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>2. Re-plug your device and make sure the connection is reliable. </source>
        <translation>2. Trennen Sie Ihr Gerät, schließen Sie es erneut an und achten Sie auf eine stabile Verbindung. </translation>
    </message>
    <message>
        <source>3. Restart your device and program then reconnect your device.</source>
        <translation>3. Starten Sie Gerät und Programm neu und schließen Sie das Gerät dann wieder an.</translation>
    </message>
    <message>
        <source>4. All methods failed? Please try to fix your device with the &lt;a style = &apos;color:#558AF8;font-size:16px;text-decoration: none;&apos;href=&quot;#&quot;&gt;iOS System Repair Tool&lt;/a&gt;.</source>
        <translation>4. Nichts hat geholfen? Reparieren Sie Ihr Gerät mit dem &lt;a style = &apos;color:#558AF8;font-size:16px;text-decoration: none;&apos;href=&quot;#&quot;&gt;iOS-Systemreparatur-Tool&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button that leaves the scan results for the previous page; about 12 characters fit.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <extracomment>Button that starts reading the chosen categories from the device or backup; about 14 characters fit.</extracomment>
        <translation>Scan starten</translation>
    </message>
    <message>
        <source>Your device is disconnected, please reconnect.</source>
        <translation>Die Verbindung zu Ihrem Gerät wurde getrennt. Bitte schließen Sie es erneut an.</translation>
    </message>
    <message>
        <source>Backing up data, are you sure you want to exit the program?</source>
        <translation>Die Daten werden gerade gesichert. Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt; is connected! Please select the types of data you want to recover.</source>
        <translation>&lt;font color=&quot;#558AF8&quot;;&gt;%1 (%2)&lt;/font&gt; ist verbunden. Bitte wählen Sie die Datentypen aus, die Sie wiederherstellen möchten.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Select ALL</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Analyzing your iOS device, it will take some time....</source>
        <translation>Ihr iOS-Gerät wird analysiert. Das kann eine Weile dauern…</translation>
    </message>
    <message>
        <source>It detected your iTunes backup is encrypted, please enter your password.</source>
        <translation>Ihr iTunes-Backup ist verschlüsselt. Bitte geben Sie das Backup-Passwort ein.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Entschlüsseln</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href=&quot;%1&quot;&gt;Forget iTunes backup password?</source>
        <translation>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href=&quot;%1&quot;&gt;iTunes-Backup-Passwort vergessen?</translation>
    </message>
    <message>
        <source>Verifying password, please wait...</source>
        <translation>Passwort wird geprüft, bitte warten…</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Unterhaltungen</translation>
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
        <translation>[Anhang]</translation>
    </message>
    <message>
        <source>To: </source>
        <translation>An: </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Unsent</source>
        <extracomment>State of a chat message that never left the phone, shown beside it in the exported page.</extracomment>
        <translation>Nicht gesendet</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Audios</source>
        <translation>Audiodateien</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Individual message</source>
        <translation>Einzelchats</translation>
    </message>
    <message>
        <source>Group message</source>
        <translation>Gruppenchats</translation>
    </message>
    <message>
        <source>Starred message</source>
        <translation>Markierte Nachrichten</translation>
    </message>
    <message>
        <source>LINE Keep</source>
        <translation>LINE Keep</translation>
    </message>
    <message>
        <source>LINE Keep types</source>
        <translation>LINE-Keep-Typen</translation>
    </message>
    <message>
        <source>Texts</source>
        <extracomment>Kinds of LINE Keep items, as tabs above the list: texts, photos, videos, files, links, other.</extracomment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Failed to send</source>
        <translation>Senden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Zitat:</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Weiterlesen</translation>
    </message>
    <message>
        <source>Contact Card</source>
        <translation>Kontaktkarte</translation>
    </message>
    <message>
        <source>Before restoring data, please download the file first!</source>
        <translation>Bitte laden Sie die Datei herunter, bevor Sie Daten wiederherstellen.</translation>
    </message>
    <message>
        <source>This file has expired!</source>
        <translation>Diese Datei ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>This message has been deleted!</source>
        <translation>Diese Nachricht wurde gelöscht.</translation>
    </message>
    <message>
        <source>Unsupported data type!</source>
        <translation>Nicht unterstützter Datentyp</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>[Voice]</source>
        <translation>[Sprachnachricht]</translation>
    </message>
    <message>
        <source>[Voice Call]</source>
        <translation>[Sprachanruf]</translation>
    </message>
    <message>
        <source>[Contact Card]</source>
        <translation>[Kontaktkarte]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Standort]</translation>
    </message>
    <message>
        <source>[Documents]</source>
        <translation>[Dokument]</translation>
    </message>
    <message>
        <source>[Sticker]</source>
        <translation>[Sticker]</translation>
    </message>
    <message>
        <source>[Emojis]</source>
        <translation>[Sticker]</translation>
    </message>
    <message>
        <source>&apos;s LINE Chat</source>
        <translation>: LINE-Chat</translation>
    </message>
    <message>
        <source>Single Messages</source>
        <translation>Einzelchats</translation>
    </message>
    <message>
        <source>&apos;s Single Messages</source>
        <translation>: Einzelchats</translation>
    </message>
    <message>
        <source>Group Messages</source>
        <translation>Gruppenchats</translation>
    </message>
    <message>
        <source>&apos;s Group Messages</source>
        <translation>: Gruppenchats</translation>
    </message>
    <message>
        <source>&apos;s LINE Keep</source>
        <translation>: LINE Keep</translation>
    </message>
    <message>
        <source>&apos;s WhatsApp Chat</source>
        <translation>: WhatsApp-Chat</translation>
    </message>
    <message>
        <source>Starred Messages</source>
        <translation>Markierte Nachrichten</translation>
    </message>
    <message>
        <source>&apos;s Starred Messages</source>
        <translation>: Markierte Nachrichten</translation>
    </message>
    <message>
        <source>You joined using this group&apos;s invite link</source>
        <translation>Sie sind der Gruppe über den Einladungslink beigetreten</translation>
    </message>
    <message>
        <source>You turned on disappearing messages. All new messages will disappear from this chat 24 hours after they&apos;re sent</source>
        <translation>Sie haben selbstlöschende Nachrichten aktiviert. Alle neuen Nachrichten in diesem Chat verschwinden 24 Stunden nach dem Senden</translation>
    </message>
    <message>
        <source>You were added</source>
        <translation>Sie wurden hinzugefügt</translation>
    </message>
    <message>
        <source>You left</source>
        <translation>Sie haben die Gruppe verlassen</translation>
    </message>
    <message>
        <source>You started a call</source>
        <translation>Sie haben einen Anruf gestartet</translation>
    </message>
    <message>
        <source>You started a video call</source>
        <translation>Sie haben einen Videoanruf gestartet</translation>
    </message>
    <message>
        <source>You blocked this contact</source>
        <translation>Sie haben diesen Kontakt blockiert</translation>
    </message>
    <message>
        <source>You unblocked this contact</source>
        <translation>Sie haben die Blockierung dieses Kontakts aufgehoben</translation>
    </message>
    <message>
        <source>You created a broadcast list</source>
        <translation>Sie haben eine Broadcast-Liste erstellt</translation>
    </message>
    <message>
        <source>Group call ended</source>
        <translation>Gruppenanruf beendet</translation>
    </message>
    <message>
        <source>Voice call ended</source>
        <translation>Sprachanruf beendet</translation>
    </message>
    <message>
        <source>Please press &quot;Ctrl&quot; + &quot;F&quot; to search.</source>
        <translation>Drücken Sie „Strg“ + „F“, um zu suchen.</translation>
    </message>
    <message>
        <source>Outgoing Call</source>
        <translation>Ausgehender Anruf</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Priority of a reminder (High, Middle, Low, None).</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>State of a reminder in its detail row and the exported reminders.</extracomment>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Zweiter Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Job Title</source>
        <translation>Berufsbezeichnung</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Getting iTunes backup list....</source>
        <translation>iTunes-Backups werden gesucht…</translation>
    </message>
    <message>
        <source>Decrypting iTunes backup....</source>
        <translation>iTunes-Backup wird entschlüsselt…</translation>
    </message>
    <message>
        <source>Note: This will take some time, please be patient.</source>
        <translation>Hinweis: Das dauert eine Weile. Bitte haben Sie etwas Geduld.</translation>
    </message>
    <message>
        <source>You are decrypting your iTunes backup, do you want to cancel?</source>
        <translation>Ihr iTunes-Backup wird gerade entschlüsselt. Möchten Sie den Vorgang abbrechen?</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Please select the data type you need to recover.</source>
        <translation>Bitte wählen Sie die Datentypen aus, die Sie wiederherstellen möchten.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Backup Time</source>
        <translation>Backup-Datum</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>Gerätemodell</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>iTunes backups</source>
        <translation>iTunes-Backups</translation>
    </message>
    <message>
        <source>Note: If your backup is not shown in the list, you can &lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;choose&lt;/a&gt; a backup file from another folder to recover.</source>
        <translation>Hinweis: Wenn Ihr Backup nicht in der Liste steht, können Sie ein Backup aus einem anderen Ordner &lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;auswählen&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>There is no iTunes backup file in this folder, please select another backup.</source>
        <translation>In diesem Ordner befindet sich kein iTunes-Backup. Bitte wählen Sie ein anderes Backup aus.</translation>
    </message>
    <message>
        <source>Sorry, decrypting this backup will take approximately %1 of space. Please clean up your disk and try again.</source>
        <translation>Zum Entschlüsseln dieses Backups werden etwa %1 Speicherplatz benötigt. Bitte schaffen Sie Platz auf dem Datenträger und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Sorry, the backup could not be decrypted. Please try again.</source>
        <translation>Das Backup konnte leider nicht entschlüsselt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Sorry, your iTunes backup file was not found.</source>
        <translation>Ihr iTunes-Backup wurde leider nicht gefunden.</translation>
    </message>
    <message>
        <source>Sign into iCloud</source>
        <translation>Bei iCloud anmelden</translation>
    </message>
    <message>
        <source>Note:
1. To prevent iCloud content from being changed, please don&apos;t connect the device to the computer.
2. We take your privacy and security seriously and will never keep your Apple account details.
3. Phone number is not supported at the moment! Please use email to sign into iCloud.
</source>
        <translation>Hinweis:
1. Damit sich die iCloud-Inhalte nicht verändern, schließen Sie das Gerät bitte nicht an den Computer an.
2. Wir nehmen Ihre Privatsphäre und Sicherheit ernst und speichern Ihre Apple-Account-Daten niemals.
3. Die Anmeldung mit Telefonnummer wird derzeit nicht unterstützt. Bitte melden Sie sich mit Ihrer E-Mail-Adresse bei iCloud an.
</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;Forgot Apple ID or Password?</source>
        <translation>&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;Apple ID oder Passwort vergessen?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;%1&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again!</source>
        <translation>Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your Apple ID or password is incorrect!</source>
        <translation>Apple ID oder Passwort ist falsch.</translation>
    </message>
    <message>
        <source>iCloud is not available on this platform.</source>
        <translation>iCloud ist auf dieser Plattform nicht verfügbar.</translation>
    </message>
    <message>
        <source>Login failed due to unknown reasons! Please check for &lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;%1&quot;&gt;available solutions&lt;/a&gt;.</source>
        <translation>Die Anmeldung ist aus unbekanntem Grund fehlgeschlagen. Hier finden Sie &lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;%1&quot;&gt;mögliche Lösungen&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Two-factor authentication is enabled for this account. Please enter the verification code received on the device.</source>
        <translation>Für diesen Account ist die Zwei-Faktor-Authentifizierung aktiviert. Bitte geben Sie den Bestätigungscode ein, den Sie auf Ihrem Gerät erhalten haben.</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #558AF8;;font-size: 16px;&apos;href = &quot;#&quot;&gt;Apple advice</source>
        <translation>&lt;a style=&apos;color: #558AF8;;font-size: 16px;&apos;href = &quot;#&quot;&gt;Hinweise von Apple</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Ziffer %1</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;SMS code%2</source>
        <translation>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;Code per SMS%2</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;Resend a code%2</source>
        <translation>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;Code erneut senden%2</translation>
    </message>
    <message>
        <source>SMS code</source>
        <translation>Code per SMS</translation>
    </message>
    <message>
        <source>Resend a code</source>
        <translation>Code erneut senden</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;Frequent verification, try later!&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;Zu viele Versuche. Bitte versuchen Sie es später erneut.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;Incorrect verification code!&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;Falscher Bestätigungscode.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>%1&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;(Sign out)</source>
        <translation>%1&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;(Abmelden)</translation>
    </message>
    <message>
        <source>Are you sure you want to return? You will need to re-sign into iCloud after returning.</source>
        <translation>Möchten Sie wirklich zurückgehen? Sie müssen sich danach erneut bei iCloud anmelden.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button below the list of iTunes backups that goes on to the choice of categories; about 12 characters fit.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Please select an iTunes backup to scan.</source>
        <translation>Bitte wählen Sie ein iTunes-Backup zum Scannen aus.</translation>
    </message>
    <message>
        <source>Please select the data types you want to recover.</source>
        <translation>Bitte wählen Sie die Datentypen aus, die Sie wiederherstellen möchten.</translation>
    </message>
    <message>
        <source>Recover</source>
        <extracomment>Button of the scan results that writes the ticked records to a folder (verb); about 12 characters fit.</extracomment>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Failed to download data! Please try again or sign in with another Apple ID.</source>
        <translation>Die Daten konnten nicht heruntergeladen werden. Bitte versuchen Sie es erneut oder melden Sie sich mit einer anderen Apple ID an.</translation>
    </message>
    <message>
        <source>Are you sure you want to return? You will need to re-download the data after returning.</source>
        <translation>Möchten Sie wirklich zurückgehen? Sie müssen die Daten danach erneut herunterladen.</translation>
    </message>
    <message>
        <source>Scanning data, are you sure you want to return?</source>
        <translation>Der Scan läuft noch. Möchten Sie wirklich zurückgehen?</translation>
    </message>
    <message>
        <source>Are you sure you want to return? If you do, you need to scan data again.</source>
        <translation>Möchten Sie wirklich zurückgehen? Dann müssen Sie die Daten erneut scannen.</translation>
    </message>
    <message>
        <source>Downloading data from iCloud backup, are you sure you want to stop now? Data cannot be completely downloaded after stopping.</source>
        <translation>Die Daten werden gerade aus dem iCloud-Backup heruntergeladen. Möchten Sie den Download wirklich stoppen? Die Daten werden dann nicht vollständig heruntergeladen.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop? If you do, some of the data scanning will fail.</source>
        <translation>Möchten Sie den Scan wirklich stoppen? Dann werden einige Daten nicht gescannt.</translation>
    </message>
    <message>
        <source>Scanning data, are you sure you want to exit the program?</source>
        <translation>Der Scan läuft noch. Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>The scanning process is complete, are you sure you want to exit? If you exit, the scan results will not be saved.</source>
        <translation>Der Scan ist abgeschlossen. Möchten Sie das Programm wirklich beenden? Die Scanergebnisse werden dann nicht gespeichert.</translation>
    </message>
    <message>
        <source>Your device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) has been disconnected and scanning has been interrupted.The program will parse and display the successfully scanned data.</source>
        <translation>Die Verbindung zu Ihrem Gerät (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) wurde getrennt und der Scan unterbrochen. Das Programm wertet die bereits gescannten Daten aus und zeigt sie an.</translation>
    </message>
    <message>
        <source>The device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) is disconnected, some data type recovery will fail!</source>
        <translation>Die Verbindung zum Gerät (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) wurde getrennt. Einige Datentypen können nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Please select the data you want to recover.</source>
        <translation>Bitte wählen Sie die Daten aus, die Sie wiederherstellen möchten.</translation>
    </message>
    <message>
        <source>Insufficient space, export data failed! Please ensure that there is more than 100MB in the disk space.</source>
        <translation>Nicht genügend Speicherplatz, der Export ist fehlgeschlagen. Bitte sorgen Sie dafür, dass auf dem Datenträger mehr als 100 MB frei sind.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n piece(s) data has been downloaded, please recover your data as soon as possible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Note: Please go back and download again if you can&apos;t find the data you need.&lt;/font&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n Eintrag wurde heruntergeladen. Bitte stellen Sie Ihre Daten so bald wie möglich wieder her.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Hinweis: Wenn Sie die benötigten Daten nicht finden, gehen Sie zurück und laden Sie sie erneut herunter.&lt;/font&gt;</numerusform>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n Einträge wurden heruntergeladen. Bitte stellen Sie Ihre Daten so bald wie möglich wieder her.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Hinweis: Wenn Sie die benötigten Daten nicht finden, gehen Sie zurück und laden Sie sie erneut herunter.&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n data has been scanned completely, please recover your data as soon as possible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Note: The deleted data will be overwritten easily as you keep using your device, so the program will scan for different results each time. If you find the deleted data, it is recommended to recover it as soon as possible.&lt;/font&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Scan abgeschlossen: %n Eintrag gefunden. Bitte stellen Sie Ihre Daten so bald wie möglich wieder her.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Hinweis: Gelöschte Daten werden bei weiterer Nutzung des Geräts leicht überschrieben, daher kann jeder Scan andere Ergebnisse liefern. Wenn Sie gelöschte Daten gefunden haben, sollten Sie sie so bald wie möglich wiederherstellen.&lt;/font&gt;</numerusform>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Scan abgeschlossen: %n Einträge gefunden. Bitte stellen Sie Ihre Daten so bald wie möglich wieder her.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Hinweis: Gelöschte Daten werden bei weiterer Nutzung des Geräts leicht überschrieben, daher kann jeder Scan andere Ergebnisse liefern. Wenn Sie gelöschte Daten gefunden haben, sollten Sie sie so bald wie möglich wiederherstellen.&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s Messages</source>
        <translation>Nachrichten von %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>a contact&apos;s note</comment>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>(%1s)</source>
        <extracomment>Seconds left before a new code can be asked for, after the link&apos;s text.</extracomment>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Unknown member</source>
        <translation>Unbekanntes Mitglied</translation>
    </message>
    <message>
        <source>Save this conversation as PDF? Find the three dots in the upper right corner of the browser -&gt; find &quot;Print&quot; -&gt; the printer option and select &quot;Save as PDF&quot;.</source>
        <translation>Möchten Sie diese Unterhaltung als PDF speichern? Klicken Sie oben rechts im Browser auf die drei Punkte, wählen Sie „Drucken“ und dann als Drucker „Als PDF speichern“.</translation>
    </message>
    <message>
        <source>You created group %1</source>
        <translation>Sie haben die Gruppe %1 erstellt</translation>
    </message>
    <message>
        <source>%1 created group %2</source>
        <translation>%1 hat die Gruppe %2 erstellt</translation>
    </message>
    <message>
        <source>You changed this group&apos;s icon</source>
        <translation>Sie haben das Gruppenbild geändert</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s icon</source>
        <translation>%1 hat das Gruppenbild geändert</translation>
    </message>
    <message>
        <source>You changed the subject from %1 to %2</source>
        <translation>Sie haben den Betreff von %1 in %2 geändert</translation>
    </message>
    <message>
        <source>%1 changed the subject from %2 to %3</source>
        <translation>%1 hat den Betreff von %2 in %3 geändert</translation>
    </message>
    <message>
        <source>%1 joined using this group&apos;s invite link</source>
        <translation>%1 ist über den Einladungslink dieser Gruppe beigetreten</translation>
    </message>
    <message>
        <source>You changed the group description to %1</source>
        <translation>Sie haben die Gruppenbeschreibung geändert in %1</translation>
    </message>
    <message>
        <source>%1 changed the group description to %2</source>
        <translation>%1 hat die Gruppenbeschreibung geändert in %2</translation>
    </message>
    <message>
        <source>%1 turned on disappearing messages. All new messages will disappear from this chat 24 hours after they&apos;re sent</source>
        <translation>%1 hat selbstlöschende Nachrichten aktiviert. Alle neuen Nachrichten in diesem Chat verschwinden 24 Stunden nach dem Senden</translation>
    </message>
    <message>
        <source>You turned off disappearing messages</source>
        <translation>Sie haben selbstlöschende Nachrichten deaktiviert</translation>
    </message>
    <message>
        <source>%1 turned off disappearing messages</source>
        <translation>%1 hat selbstlöschende Nachrichten deaktiviert</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow only admins to edit this group&apos;s info</source>
        <translation>Sie haben die Gruppeneinstellungen geändert: Nur Admins dürfen die Gruppeninfo bearbeiten</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow only admins to edit this group&apos;s info</source>
        <translation>%1 hat die Gruppeneinstellungen geändert: Nur Admins dürfen die Gruppeninfo bearbeiten</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow all participants to edit this group&apos;s info</source>
        <translation>Sie haben die Gruppeneinstellungen geändert: Alle Teilnehmer dürfen die Gruppeninfo bearbeiten</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow all participants to edit this group&apos;s info</source>
        <translation>%1 hat die Gruppeneinstellungen geändert: Alle Teilnehmer dürfen die Gruppeninfo bearbeiten</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow only admins to send messages to this group</source>
        <translation>Sie haben die Gruppeneinstellungen geändert: Nur Admins dürfen Nachrichten an diese Gruppe senden</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow only admins to send messages to this group</source>
        <translation>%1 hat die Gruppeneinstellungen geändert: Nur Admins dürfen Nachrichten an diese Gruppe senden</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow all participants to send messages to this group</source>
        <translation>Sie haben die Gruppeneinstellungen geändert: Alle Teilnehmer dürfen Nachrichten an diese Gruppe senden</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow all participants to send messages to this group</source>
        <translation>%1 hat die Gruppeneinstellungen geändert: Alle Teilnehmer dürfen Nachrichten an diese Gruppe senden</translation>
    </message>
    <message>
        <source>Somebody was added</source>
        <translation>Jemand wurde hinzugefügt</translation>
    </message>
    <message>
        <source>%1 was added</source>
        <translation>%1 wurde hinzugefügt</translation>
    </message>
    <message>
        <source>%1 added you</source>
        <translation>%1 hat Sie hinzugefügt</translation>
    </message>
    <message>
        <source>You added %1</source>
        <translation>Sie haben %1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 added %2</source>
        <translation>%1 hat %2 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 removed you</source>
        <translation>%1 hat Sie entfernt</translation>
    </message>
    <message>
        <source>You removed %1</source>
        <translation>Sie haben %1 entfernt</translation>
    </message>
    <message>
        <source>%1 removed %2</source>
        <translation>%1 hat %2 entfernt</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 hat die Gruppe verlassen</translation>
    </message>
    <message>
        <source>%1 has joined</source>
        <translation>%1 ist beigetreten</translation>
    </message>
    <message>
        <source>%1 has been changed to %2</source>
        <translation>%1 wurde geändert in %2</translation>
    </message>
    <message>
        <source>%1 started a call</source>
        <translation>%1 hat einen Anruf gestartet</translation>
    </message>
    <message>
        <source>%1 started a video call</source>
        <translation>%1 hat einen Videoanruf gestartet</translation>
    </message>
    <message>
        <source>You&apos;re now an admin</source>
        <translation>Sie sind jetzt Admin</translation>
    </message>
    <message>
        <source>%1 is now an admin</source>
        <translation>%1 ist jetzt Admin</translation>
    </message>
    <message>
        <source>You&apos;re no longer an admin</source>
        <translation>Sie sind kein Admin mehr</translation>
    </message>
    <message>
        <source>%1 is no longer an admin</source>
        <translation>%1 ist kein Admin mehr</translation>
    </message>
    <message>
        <source>You created a broadcast list with %1 recipients</source>
        <translation>Sie haben eine Broadcast-Liste mit %1 Empfängern erstellt</translation>
    </message>
    <message>
        <source>%1 created a broadcast list with %2 recipients</source>
        <translation>%1 hat eine Broadcast-Liste mit %2 Empfängern erstellt</translation>
    </message>
    <message>
        <source>%1 created a broadcast list</source>
        <translation>%1 hat eine Broadcast-Liste erstellt</translation>
    </message>
    <message>
        <source>somebody</source>
        <extracomment>A member of a WhatsApp group whose name is unknown, inside an event sentence.</extracomment>
        <translation>jemand</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of WhatsApp group members (&quot;Ann, Bob and Cem&quot;).</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1: </source>
        <extracomment>A label before its value in a detail pane (the value follows). Write the separator as your language does.</extracomment>
        <translation>%1: </translation>
    </message>
    <message>
        <source>This attachment is not in the backup.</source>
        <extracomment>Said of a message&apos;s attachment (photo, video, file) that the backup lacks, in the chat panes and pages.</extracomment>
        <translation>Dieser Anhang ist nicht im Backup.</translation>
    </message>
    <message>
        <source>LINE Chat</source>
        <translation>LINE-Chat</translation>
    </message>
    <message>
        <source>WhatsApp Chat</source>
        <translation>WhatsApp-Chat</translation>
    </message>
    <message>
        <source>Conversation</source>
        <extracomment>The pane showing the chosen conversation&apos;s messages, as assistive tools name it.</extracomment>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>Save this list as PDF? Find the three dots in the upper right corner of the browser -&gt; find &quot;Print&quot; -&gt; the printer option and select &quot;Save as PDF&quot;.</source>
        <translation>Möchten Sie diese Liste als PDF speichern? Klicken Sie oben rechts im Browser auf die drei Punkte, wählen Sie „Drucken“ und dann als Drucker „Als PDF speichern“.</translation>
    </message>
    <message>
        <source>The file path %1 does not exist, please change the path to export.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Change the data export path</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Der Pfad %1 existiert nicht. Bitte ändern Sie den Exportpfad.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Exportpfad ändern</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, as the folder it would be in does not exist. Please choose again.</source>
        <extracomment>%1 is the export folder&apos;s path; the folder above it is missing (a drive that is not connected).</extracomment>
        <translation>Der Ordner %1 kann nicht angelegt werden, da der Ordner, in dem er liegen würde, nicht existiert. Bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>This attachment could not be looked up: the backup&apos;s Manifest.db is damaged.</source>
        <extracomment>Said of a message&apos;s attachment (photo, video, file) that was not found because the backup&apos;s list of files, Manifest.db, is damaged, in the chat panes and pages: the backup may hold it all the same.</extracomment>
        <translation>Dieser Anhang konnte nicht gesucht werden: Die Manifest.db des Backups ist beschädigt.</translation>
    </message>
    <message>
        <source>Select all records</source>
        <extracomment>Spoken name of the tool bar&apos;s box that ticks every record the view shows (the box above the category list ticks whole categories).</extracomment>
        <translation>Alle Einträge auswählen</translation>
    </message>
    <message>
        <source>Removing the decrypted copy made earlier, please wait...</source>
        <translation>Die zuvor erstellte entschlüsselte Kopie wird entfernt, bitte warten…</translation>
    </message>
    <message>
        <source>Data types</source>
        <extracomment>Spoken for the list of the categories that can be downloaded from iCloud.</extracomment>
        <translation>Datentypen</translation>
    </message>
    <message>
        <source>Your device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) has been disconnected and scanning has been interrupted.</source>
        <translation>Die Verbindung zu Ihrem Gerät (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) wurde getrennt und der Scan unterbrochen.</translation>
    </message>
    <message>
        <source>The decrypted copy made earlier could not be removed: %1&lt;br&gt;Remove it, then try again.</source>
        <translation>Die zuvor entschlüsselte Kopie konnte nicht entfernt werden: %1&lt;br&gt;Entfernen Sie sie und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>RecoverAsCsv</name>
    <message>
        <source>Apple Watch number</source>
        <translation>Apple-Watch-Nummer</translation>
    </message>
    <message>
        <source>Home Number</source>
        <translation>Telefon privat</translation>
    </message>
    <message>
        <source>Home Fax Number</source>
        <translation>Fax privat</translation>
    </message>
    <message>
        <source>Main Number</source>
        <translation>Hauptnummer</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>Mobilnummer</translation>
    </message>
    <message>
        <source>Pager Number</source>
        <translation>Pager-Nummer</translation>
    </message>
    <message>
        <source>School Number</source>
        <translation>Telefon Schule</translation>
    </message>
    <message>
        <source>Work Number</source>
        <translation>Telefon geschäftlich</translation>
    </message>
    <message>
        <source>Work Fax Number</source>
        <translation>Fax geschäftlich</translation>
    </message>
    <message>
        <source>iPhone Number</source>
        <translation>iPhone-Nummer</translation>
    </message>
    <message>
        <source>Home Email</source>
        <translation>E-Mail privat</translation>
    </message>
    <message>
        <source>School Email</source>
        <translation>E-Mail Schule</translation>
    </message>
    <message>
        <source>Work Email</source>
        <translation>E-Mail geschäftlich</translation>
    </message>
    <message>
        <source>iCloud Email</source>
        <translation>iCloud-E-Mail</translation>
    </message>
    <message>
        <source>Home URL</source>
        <translation>URL privat</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>School URL</source>
        <translation>URL Schule</translation>
    </message>
    <message>
        <source>Work URL</source>
        <translation>URL geschäftlich</translation>
    </message>
    <message>
        <source>Home Address</source>
        <translation>Adresse privat</translation>
    </message>
    <message>
        <source>School Address</source>
        <translation>Adresse Schule</translation>
    </message>
    <message>
        <source>Work Address</source>
        <translation>Adresse geschäftlich</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Jahrestag</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Chinese Birthdays</source>
        <translation>Chinesischer Geburtstag</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Bruder</translation>
    </message>
    <message>
        <source>Co-worker</source>
        <translation>Kollege</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>Tochter</translation>
    </message>
    <message>
        <source>Elder Brother</source>
        <translation>Älterer Bruder</translation>
    </message>
    <message>
        <source>Elder Sister</source>
        <translation>Ältere Schwester</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Vater</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>Freund</translation>
    </message>
    <message>
        <source>Husband</source>
        <translation>Ehemann</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mutter</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Schwester</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Sohn</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Vorgesetzter</translation>
    </message>
    <message>
        <source>Wife</source>
        <translation>Ehefrau</translation>
    </message>
    <message>
        <source>Younger Brother</source>
        <translation>Jüngerer Bruder</translation>
    </message>
    <message>
        <source>Younger Sister</source>
        <translation>Jüngere Schwester</translation>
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
        <translation>Weitere Nummer</translation>
    </message>
    <message>
        <source>Other Email</source>
        <translation>Weitere E-Mail</translation>
    </message>
    <message>
        <source>Other URL</source>
        <translation>Weitere URL</translation>
    </message>
    <message>
        <source>Other Address</source>
        <translation>Weitere Adresse</translation>
    </message>
    <message>
        <source>Other dates</source>
        <translation>Weiteres Datum</translation>
    </message>
    <message>
        <source>Other relationships</source>
        <translation>Weitere Beziehung</translation>
    </message>
    <message>
        <source>Other social profile</source>
        <translation>Weiteres soziales Profil</translation>
    </message>
    <message>
        <source>Other instant message</source>
        <translation>Weiterer Messenger</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anhänge</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Anrufart</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Erinnerungsdatum</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Zweiter Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Job Title</source>
        <translation>Berufsbezeichnung</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
</context>
<context>
    <name>RecoverNatManager</name>
    <message>
        <source>could not be copied</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>not in the backup</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>nicht im Backup</translation>
    </message>
    <message>
        <source>could not be looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>konnte nicht gesucht werden: Die Manifest.db des Backups ist beschädigt</translation>
    </message>
    <message>
        <source>could not be written: the disk is full</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>konnte nicht geschrieben werden: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>could not be written: the export folder is gone</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>konnte nicht geschrieben werden: Der Exportordner ist nicht mehr da</translation>
    </message>
    <message>
        <source>not written: the run stopped, the disk is full</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover stopped before it, because the disk is full.</extracomment>
        <translation>nicht geschrieben: Die Wiederherstellung wurde angehalten, der Datenträger ist voll</translation>
    </message>
    <message>
        <source>not written: the run stopped, the export folder is gone</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover stopped before it, because its folder is gone.</extracomment>
        <translation>nicht geschrieben: Die Wiederherstellung wurde angehalten, der Exportordner ist nicht mehr da</translation>
    </message>
    <message>
        <source>not written: the run stopped</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover was stopped before it.</extracomment>
        <translation>nicht geschrieben: Die Wiederherstellung wurde angehalten</translation>
    </message>
    <message>
        <source>RECOVER NOT FINISHED.txt</source>
        <extracomment>Name of the file a Recover writes first into its folder and removes once it ends: a Recover that a crash or a kill cut short leaves it there. A file name: no &quot;/&quot;, &quot;:&quot;, &quot;?&quot; or &quot;*&quot;.</extracomment>
        <translation>WIEDERHERSTELLUNG NICHT ABGESCHLOSSEN.txt</translation>
    </message>
    <message>
        <source>This Recover did not finish: Quenrow (iOS) ended before it was done (it was closed, it crashed or the computer stopped).

Every file in this folder is whole, but some of what was chosen may be missing. Recover again to get everything; this folder can then be deleted.
</source>
        <extracomment>The text of that file, for the person who opens the folder.</extracomment>
        <translation>Diese Wiederherstellung wurde nicht abgeschlossen: Quenrow (iOS) wurde beendet, bevor sie fertig war (es wurde geschlossen, ist abgestürzt oder der Computer wurde ausgeschaltet).

Jede Datei in diesem Ordner ist vollständig, aber manches von dem, was ausgewählt wurde, kann fehlen. Stellen Sie erneut wieder her, um alles zu erhalten; danach kann dieser Ordner gelöscht werden.
</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup, written</source>
        <extracomment>Before the name of a file a Recover wrote, in export-log.txt: the backup holds several files of the name a record (an event, a reminder) gives its attachment, and nothing tells which is the record&apos;s; each was written, and the record names each with this mark.</extracomment>
        <translation>eine von mehreren Dateien dieses Namens im Backup, geschrieben</translation>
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
        <translation>Den Exportpfad können Sie in den &lt;a style=&apos;color: #558AF8;font-size:14px;text-decoration: none;&apos;href=&quot;#&quot;&gt;Einstellungen&lt;/a&gt; ändern.</translation>
    </message>
</context>
<context>
    <name>RecoverProgressDialog</name>
    <message>
        <source>Exporting data</source>
        <translation>Daten werden exportiert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Exporting data %1 %2 %3</source>
        <translation>Daten werden exportiert: %1 %2 %3</translation>
    </message>
    <message>
        <source>Exporting data, are you sure you want to stop?</source>
        <translation>Die Daten werden gerade exportiert. Möchten Sie den Export wirklich stoppen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>RecoverSuccessDialog</name>
    <message>
        <source>Recover failed! Please try again.</source>
        <translation>Die Wiederherstellung ist fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 data restored successful, but %2 data restored failed.
please keep your device connection stable and try again later.</source>
        <translation>Erfolgreich wiederhergestellt: %1; fehlgeschlagen: %2.
Bitte achten Sie auf eine stabile Verbindung zum Gerät und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>%1 data restored successful, but %2 data restored failed.</source>
        <translation>Erfolgreich wiederhergestellt: %1; fehlgeschlagen: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n data restored successfully!</source>
        <translation>
            <numerusform>%n Eintrag wurde erfolgreich wiederhergestellt.</numerusform>
            <numerusform>%n Einträge wurden erfolgreich wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files are not in the backup.</source>
        <translation>
            <numerusform>%n Datei ist nicht im Backup.</numerusform>
            <numerusform>%n Dateien sind nicht im Backup.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written: the disk is full.</source>
        <translation>
            <numerusform>%n Datei konnte nicht geschrieben werden: Der Datenträger ist voll.</numerusform>
            <numerusform>%n Dateien konnten nicht geschrieben werden: Der Datenträger ist voll.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written: the export folder is gone.</source>
        <translation>
            <numerusform>%n Datei konnte nicht geschrieben werden: Der Exportordner ist nicht mehr da.</numerusform>
            <numerusform>%n Dateien konnten nicht geschrieben werden: Der Exportordner ist nicht mehr da.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be copied.</source>
        <translation>
            <numerusform>%n Datei konnte nicht kopiert werden.</numerusform>
            <numerusform>%n Dateien konnten nicht kopiert werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n data could be restored.</source>
        <translation>
            <numerusform>%n Eintrag konnte nicht wiederhergestellt werden.</numerusform>
            <numerusform>Keiner der %n Einträge konnte wiederhergestellt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of these files is in &quot;%1&quot;.</source>
        <translation>Die Liste dieser Dateien steht in „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be looked up: the backup&apos;s Manifest.db is damaged.</source>
        <extracomment>Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>
            <numerusform>%n Datei konnte nicht gesucht werden: Die Manifest.db des Backups ist beschädigt.</numerusform>
            <numerusform>%n Dateien konnten nicht gesucht werden: Die Manifest.db des Backups ist beschädigt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not written: the Recover stopped.</source>
        <extracomment>Files of a Recover that were not written because the Recover stopped before them.</extracomment>
        <translation>
            <numerusform>%n Datei wurde nicht geschrieben: Die Wiederherstellung wurde angehalten.</numerusform>
            <numerusform>%n Dateien wurden nicht geschrieben: Die Wiederherstellung wurde angehalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Recover stopped: the disk is full.</source>
        <extracomment>Said when a Recover ended before writing everything because the disk filled up.</extracomment>
        <translation>Die Wiederherstellung wurde angehalten: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The Recover stopped: the export folder is gone.</source>
        <extracomment>Said when a Recover ended before writing everything because its folder could not be written any more.</extracomment>
        <translation>Die Wiederherstellung wurde angehalten: Der Exportordner ist nicht mehr da.</translation>
    </message>
    <message numerus="yes">
        <source>%n files are one of several of their name in the backup: each was written, and marked where its record names it.</source>
        <extracomment>Files a Recover wrote that are each one of several files of the name an event&apos;s or a reminder&apos;s attachment has in the backup: nothing tells which is the record&apos;s, so each was written and the record names each with a mark.</extracomment>
        <translation>
            <numerusform>%n Datei ist eine von mehreren ihres Namens im Backup: Sie wurde geschrieben und ist dort markiert, wo ihr Eintrag sie nennt.</numerusform>
            <numerusform>%n Dateien sind je eine von mehreren ihres Namens im Backup: Jede wurde geschrieben und ist dort markiert, wo ihr Eintrag sie nennt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SafariModel</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>ScanFailures</name>
    <message>
        <source>a database it needs stayed locked by another program</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>eine benötigte Datenbank blieb von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>a database it needs cannot be opened or read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>eine benötigte Datenbank kann nicht geöffnet oder gelesen werden</translation>
    </message>
    <message>
        <source>a file it needs is not a database (scrambled, or an encrypted backup)</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>eine benötigte Datei ist keine Datenbank (verwürfelt oder ein verschlüsseltes Backup)</translation>
    </message>
    <message>
        <source>a database it needs is damaged (truncated or malformed)</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>eine benötigte Datenbank ist beschädigt (abgeschnitten oder fehlerhaft)</translation>
    </message>
    <message>
        <source>a database it needs lacks its tables</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>einer benötigten Datenbank fehlen ihre Tabellen</translation>
    </message>
    <message>
        <source>the backup folder does not exist or cannot be read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>der Backup-Ordner existiert nicht oder kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the backup&apos;s Manifest.db is missing or cannot be read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>die Manifest.db des Backups fehlt oder kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>Why a category could not be read, when the reason has no words of its own; %1 is a number.</extracomment>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>This category could not be read: %1</source>
        <extracomment>Shown in place of a category&apos;s records when the scan could not read it; %1 is the reason.</extracomment>
        <translation>Diese Kategorie konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Some data could not be read: %1.</source>
        <extracomment>Second line of the box at the end of a scan; %1 lists the categories, as the category list names them.</extracomment>
        <translation>Einige Daten konnten nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Nothing could be scanned: %1.</source>
        <extracomment>Box at the end of a scan that read nothing; %1 is the reason.</extracomment>
        <translation>Es konnte nichts gescannt werden: %1.</translation>
    </message>
    <message>
        <source>a database it needs lacks its table %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 here is the name of a database table.</extracomment>
        <translation>einer benötigten Datenbank fehlt ihre Tabelle %1</translation>
    </message>
    <message>
        <source>a database it needs lacks columns of its table %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 here is the name of a database table.</extracomment>
        <translation>einer benötigten Datenbank fehlen Spalten ihrer Tabelle %1</translation>
    </message>
    <message>
        <source>a database it needs lacks columns of its tables</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;.</extracomment>
        <translation>einer benötigten Datenbank fehlen Spalten ihrer Tabellen</translation>
    </message>
    <message>
        <source>This category could not be read in full: %1</source>
        <extracomment>Shown above a category&apos;s records when the scan read only part of it; %1 is the reason.</extracomment>
        <translation>Diese Kategorie konnte nicht vollständig gelesen werden: %1</translation>
    </message>
    <message>
        <source>a database it needs lacks tables and columns it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database tables and columns (as TABLE.COLUMN).</extracomment>
        <translation>einer benötigten Datenbank fehlen Tabellen und Spalten, die gelesen werden: %1</translation>
    </message>
    <message>
        <source>a database it needs lacks tables it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database tables.</extracomment>
        <translation>einer benötigten Datenbank fehlen Tabellen, die gelesen werden: %1</translation>
    </message>
    <message>
        <source>a database it needs lacks columns it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database columns (as TABLE.COLUMN).</extracomment>
        <translation>einer benötigten Datenbank fehlen Spalten, die gelesen werden: %1</translation>
    </message>
    <message>
        <source>the backup&apos;s Manifest.db is damaged: files it lists could not be looked up</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;. Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>die Manifest.db des Backups ist beschädigt: Dateien, die sie aufführt, konnten nicht gesucht werden</translation>
    </message>
    <message>
        <source>The backup&apos;s Manifest.db is damaged: files it lists could not be looked up.</source>
        <extracomment>Follows &quot;Some data could not be read: ...&quot; in the box at the end of a scan; Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>Die Manifest.db des Backups ist beschädigt: Dateien, die sie aufführt, konnten nicht gesucht werden.</translation>
    </message>
    <message numerus="yes">
        <source>the backup&apos;s Manifest.db is damaged: %n pages of the file list could not be read</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;. Manifest.db is the backup&apos;s list of its files; %n counts pages of that file.</extracomment>
        <translation>
            <numerusform>die Manifest.db des Backups ist beschädigt: %n Seite der Dateiliste konnte nicht gelesen werden</numerusform>
            <numerusform>die Manifest.db des Backups ist beschädigt: %n Seiten der Dateiliste konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The backup&apos;s Manifest.db is damaged: %n pages of the file list could not be read.</source>
        <extracomment>Follows &quot;Some data could not be read: ...&quot; in the box at the end of a scan; Manifest.db is the backup&apos;s list of its files; %n counts pages of that file.</extracomment>
        <translation>
            <numerusform>Die Manifest.db des Backups ist beschädigt: %n Seite der Dateiliste konnte nicht gelesen werden.</numerusform>
            <numerusform>Die Manifest.db des Backups ist beschädigt: %n Seiten der Dateiliste konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeveralFilesMark</name>
    <message>
        <source>Several files of this name in the backup</source>
        <extracomment>Shown on a tile or a row of an event or reminder whose attachment is one of several files of its name in the backup: nothing tells which is the record&apos;s, so the record lists each of them.</extracomment>
        <translation>Mehrere Dateien dieses Namens im Backup</translation>
    </message>
    <message>
        <source>One of several</source>
        <extracomment>Shown in a table row of an event or reminder whose attachment is one of several files of its name in the backup (a narrow cell: two short lines at most).</extracomment>
        <translation>Eine von mehreren</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup</source>
        <extracomment>Read by screen readers for such a tile or row.</extracomment>
        <translation>eine von mehreren Dateien dieses Namens im Backup</translation>
    </message>
</context>
<context>
    <name>VoiceMailMemoModel</name>
    <message>
        <source>memoName</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>mailName</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
</context>
<context>
    <name>calendarsRemindersView</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anhänge</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Erinnerungsdatum</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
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
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the server sent less than it announced</source>
        <extracomment>Why a file of a Recover could not be downloaded: the connection ended before the whole file came.</extracomment>
        <translation>der Server hat weniger gesendet als angekündigt</translation>
    </message>
</context>
</TS>
