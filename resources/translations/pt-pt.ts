<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AbsentFileMark</name>
    <message>
        <source>Not in the backup</source>
        <extracomment>Shown on a tile or a row whose file the backup does not hold.</extracomment>
        <translation>Não está na cópia de segurança</translation>
    </message>
    <message>
        <source>Not looked up: Manifest.db is damaged</source>
        <extracomment>Shown on a tile or a row whose file was not found because the backup&apos;s list of files, Manifest.db, is damaged: the backup may hold it all the same.</extracomment>
        <translation>Não procurado: Manifest.db está danificado</translation>
    </message>
    <message>
        <source>not looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Read by screen readers for a tile or a row whose file was not found because the backup&apos;s list of files, Manifest.db, is damaged.</extracomment>
        <translation>não procurado: o ficheiro Manifest.db da cópia de segurança está danificado</translation>
    </message>
</context>
<context>
    <name>AttachmentMarks</name>
    <message>
        <source>not looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the file was not found because the backup&apos;s list of files, Manifest.db, is damaged; the backup may hold it all the same.</extracomment>
        <translation>não procurado: o ficheiro Manifest.db da cópia de segurança está danificado</translation>
    </message>
    <message>
        <source>not in the backup</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the backup does not hold the file.</extracomment>
        <translation>não está na cópia de segurança</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the backup holds several files of the name the record (an event, a reminder) gives its attachment, nothing tells which is the record&apos;s, and the record lists each of them.</extracomment>
        <translation>um de vários ficheiros com este nome na cópia de segurança</translation>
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
        <translatorcomment>Glossário (pt-PT, tratamento formal na 3.ª pessoa, sem «você»): backup = cópia de segurança (abreviado: cópia); scan = analisar / análise; recover = recuperar; export = exportar; device = dispositivo; attachment = anexo (Anexos de ...); computer = computador; connect / disconnect = ligar / desligar; download = transferir; sign in / sign out = iniciar sessão / terminar sessão; delete = eliminar; passcode = código; password = palavra-passe; file = ficheiro; folder = pasta; path = caminho; decrypt = desencriptar; encrypted = encriptado; settings = Definições; chat = conversa; You (chat label) = Eu; admin = administrador; broadcast list = lista de difusão; disappearing messages = mensagens temporárias; starred = com estrela; sticker = autocolante; quotes = «…»</translatorcomment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Data do lembrete</translation>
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
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Messages Attachment</source>
        <translation>Anexos de Mensagens</translation>
    </message>
    <message>
        <source>Voicemails</source>
        <translation>Correio de voz</translation>
    </message>
    <message>
        <source>Voice Memos</source>
        <translation>Memos de voz</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>Category of pictures, as the lists show it and as its exported folder is named.</extracomment>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Video in album</source>
        <translation>Vídeos do álbum</translation>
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
        <translation>Marcadores do Safari</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Histórico do Safari</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Notes Attachment</source>
        <translation>Anexos de Notas</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Histórico de chamadas</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendários</translation>
    </message>
    <message>
        <source>Calendars Attachment</source>
        <translation>Anexos de Calendários</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Reminders Attachment</source>
        <translation>Anexos de Lembretes</translation>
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
        <translation>Áudios de apps</translation>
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
        <translation>Anexos do WhatsApp</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>LINE Attachment</source>
        <translation>Anexos do LINE</translation>
    </message>
    <message>
        <source>Third-party App Data</source>
        <translation>Dados de apps de terceiros</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Dados do sistema</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>from %1</source>
        <extracomment>Below an exported chat page&apos;s heading: the program (%1) that wrote the page.</extracomment>
        <translation>Criado com %1</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: the chat&apos;s name.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: the time of its latest message.</extracomment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Latest message</source>
        <extracomment>Column of the exported chat page&apos;s table of chats.</extracomment>
        <translation>Última mensagem</translation>
    </message>
    <message>
        <source>Members</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: who takes part in it.</extracomment>
        <translation>Membros</translation>
    </message>
    <message>
        <source>WhatsApp Messages</source>
        <extracomment>Title of an exported page of WhatsApp chats (the browser&apos;s tab, the name of a PDF made of it).</extracomment>
        <translation>Mensagens do WhatsApp</translation>
    </message>
    <message>
        <source>LINE Messages</source>
        <extracomment>Title of an exported page of LINE chats (the browser&apos;s tab, the name of a PDF made of it).</extracomment>
        <translation>Mensagens do LINE</translation>
    </message>
</context>
<context>
    <name>CheckableHeaderView</name>
    <message>
        <source>Check all rows</source>
        <translation>Selecionar todas as linhas</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>Other Number</source>
        <translation>Outro telefone</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>Telemóvel</translation>
    </message>
    <message>
        <source>Home Number</source>
        <translation>Telefone de casa</translation>
    </message>
    <message>
        <source>Work Number</source>
        <translation>Telefone do trabalho</translation>
    </message>
    <message>
        <source>School Number</source>
        <translation>Telefone da escola</translation>
    </message>
    <message>
        <source>iPhone Number</source>
        <translation>Número do iPhone</translation>
    </message>
    <message>
        <source>Apple Watch number</source>
        <translation>Número do Apple Watch</translation>
    </message>
    <message>
        <source>Main Number</source>
        <translation>Telefone principal</translation>
    </message>
    <message>
        <source>Home Fax Number</source>
        <translation>Fax de casa</translation>
    </message>
    <message>
        <source>Work Fax Number</source>
        <translation>Fax do trabalho</translation>
    </message>
    <message>
        <source>Pager Number</source>
        <translation>Pager</translation>
    </message>
    <message>
        <source>Other Email</source>
        <translation>Outro e-mail</translation>
    </message>
    <message>
        <source>Home Email</source>
        <translation>E-mail pessoal</translation>
    </message>
    <message>
        <source>Work Email</source>
        <translation>E-mail do trabalho</translation>
    </message>
    <message>
        <source>School Email</source>
        <translation>E-mail da escola</translation>
    </message>
    <message>
        <source>iCloud Email</source>
        <translation>E-mail do iCloud</translation>
    </message>
    <message>
        <source>Other URL</source>
        <translation>Outro URL</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Home URL</source>
        <translation>URL pessoal</translation>
    </message>
    <message>
        <source>Work URL</source>
        <translation>URL do trabalho</translation>
    </message>
    <message>
        <source>School URL</source>
        <translation>URL da escola</translation>
    </message>
    <message>
        <source>Other Address</source>
        <translation>Outra morada</translation>
    </message>
    <message>
        <source>Home Address</source>
        <translation>Morada de casa</translation>
    </message>
    <message>
        <source>Work Address</source>
        <translation>Morada do trabalho</translation>
    </message>
    <message>
        <source>School Address</source>
        <translation>Morada da escola</translation>
    </message>
    <message>
        <source>Other dates</source>
        <translation>Outras datas</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Aniversário</translation>
    </message>
    <message>
        <source>Chinese Birthdays</source>
        <translation>Aniversário (calendário chinês)</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Data comemorativa</translation>
    </message>
    <message>
        <source>Other relationships</source>
        <translation>Outras relações</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Pai</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mãe</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Irmão</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Irmã</translation>
    </message>
    <message>
        <source>Elder Brother</source>
        <translation>Irmão mais velho</translation>
    </message>
    <message>
        <source>Elder Sister</source>
        <translation>Irmã mais velha</translation>
    </message>
    <message>
        <source>Younger Brother</source>
        <translation>Irmão mais novo</translation>
    </message>
    <message>
        <source>Younger Sister</source>
        <translation>Irmã mais nova</translation>
    </message>
    <message>
        <source>Husband</source>
        <translation>Marido</translation>
    </message>
    <message>
        <source>Wife</source>
        <translation>Esposa</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Companheiro</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Filho</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>Filha</translation>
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
        <translation>Colega de trabalho</translation>
    </message>
    <message>
        <source>Other social profile</source>
        <translation>Outro perfil social</translation>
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
        <translation>Outra conta de mensagens</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Aniversário:</translation>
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
        <translation>Não foi possível carregar a biblioteca de desencriptação.</translation>
    </message>
    <message>
        <source>The password is wrong.</source>
        <translation>A palavra-passe está incorreta.</translation>
    </message>
    <message>
        <source>The backup is not encrypted.</source>
        <translation>A cópia de segurança não está encriptada.</translation>
    </message>
    <message>
        <source>The backup&apos;s keybag, which checks the password, is damaged.</source>
        <translation>O keybag da cópia de segurança, que verifica a palavra-passe, está danificado.</translation>
    </message>
    <message>
        <source>The backup&apos;s Manifest.db cannot be decrypted: it is damaged.</source>
        <translation>Não é possível desencriptar o ficheiro Manifest.db da cópia de segurança: está danificado.</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 cannot be read.</source>
        <extracomment>%1 is the path of a file of the backup.</extracomment>
        <translation>Não é possível ler o ficheiro %1 da cópia de segurança.</translation>
    </message>
    <message>
        <source>The disk is full: the decrypted copy cannot be written into %1.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>O disco está cheio: não é possível escrever a cópia desencriptada em %1.</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written: the folder %1 cannot hold its files.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>Não é possível escrever a cópia desencriptada: a pasta %1 não consegue guardar os seus ficheiros.</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written into %1: its volume cannot keep it for you alone.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to; a FAT stick, for one, keeps no permissions.</extracomment>
        <translation>Não é possível escrever a cópia desencriptada em %1: o seu volume não a consegue reservar só para si.</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written into %1: the folder is not empty.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>Não é possível escrever a cópia desencriptada em %1: a pasta não está vazia.</translation>
    </message>
    <message>
        <source>Sorry, the backup could not be decrypted. %1</source>
        <extracomment>%1 says what failed, in a sentence of its own.</extracomment>
        <translation>Lamentamos, não foi possível desencriptar a cópia de segurança. %1</translation>
    </message>
</context>
<context>
    <name>DeviceBackupFailure</name>
    <message>
        <source>Your device could not be found. Please connect it and try again.</source>
        <translation>Não foi possível encontrar o dispositivo. Ligue-o e tente novamente.</translation>
    </message>
    <message>
        <source>Your device does not trust this computer. Please unlock it, tap &quot;Trust&quot; on it and try again.</source>
        <translation>O dispositivo não confia neste computador. Desbloqueie-o, toque em «Confiar» no dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>The backup service of your device did not start. Please restart your device and try again.</source>
        <translation>O serviço de cópia de segurança do dispositivo não foi iniciado. Reinicie o dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>Your device was disconnected during its backup. Please reconnect it and try again.</source>
        <translation>O dispositivo foi desligado durante a cópia de segurança. Volte a ligá-lo e tente novamente.</translation>
    </message>
    <message>
        <source>The disk of this computer is full: the backup cannot be written.</source>
        <translation>O disco deste computador está cheio: não é possível escrever a cópia de segurança.</translation>
    </message>
    <message>
        <source>The backup cannot be written on this computer (%1).</source>
        <extracomment>%1 is the backup program&apos;s own reason, in English.</extracomment>
        <translation>Não é possível escrever a cópia de segurança neste computador (%1).</translation>
    </message>
    <message>
        <source>Your device sent a file that does not belong in its backup, so the backup was stopped.</source>
        <translation>O dispositivo enviou um ficheiro que não pertence à sua cópia de segurança, pelo que a cópia foi interrompida.</translation>
    </message>
    <message>
        <source>Sorry, the backup of your device failed. %1&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href=&quot;%2&quot;&gt;Check solutions&lt;/a&gt;</source>
        <extracomment>%1 says what failed, in a sentence of its own; %2 is the address of the help page.</extracomment>
        <translation>Lamentamos, a cópia de segurança do dispositivo falhou. %1&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href=&quot;%2&quot;&gt;Ver soluções&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceParser</name>
    <message>
        <source>You</source>
        <translation>Eu</translation>
    </message>
    <message>
        <source>you</source>
        <translation>mim</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other contact(s)</source>
        <translation>
            <numerusform>%1 e mais %n contacto</numerusform>
            <numerusform>%1 e mais %n contactos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Title of a starred WhatsApp message: who sent it, then the chat or person it went to.</extracomment>
        <translation>%1 para %2</translation>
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
        <translation>Tamanho</translation>
    </message>
</context>
<context>
    <name>DocsV1TableView</name>
    <message>
        <source>Audios</source>
        <translation>Áudios</translation>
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
        <translation>A guardar…</translation>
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
        <translation>Número de telefone</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Tipo de chamada</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>Chamada recebida</translation>
    </message>
    <message>
        <source>Outgoing Call</source>
        <translation>Chamada efetuada</translation>
    </message>
</context>
<context>
    <name>FiltrationDialog</name>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Último mês</translation>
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
        <translation>Último ano</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Select Time</source>
        <translation>Selecionar período</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>From (days)</source>
        <translation>De (dias)</translation>
    </message>
    <message>
        <source>To (days)</source>
        <translation>Até (dias)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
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
        <translation>Videochamada</translation>
    </message>
    <message>
        <source>Voice call</source>
        <translation>Chamada de voz</translation>
    </message>
    <message>
        <source>Group video started.</source>
        <translation>Videochamada de grupo iniciada.</translation>
    </message>
    <message>
        <source>Group voice started.</source>
        <translation>Chamada de voz de grupo iniciada.</translation>
    </message>
</context>
<context>
    <name>MediaListModel</name>
    <message>
        <source>not in the backup</source>
        <extracomment>Read by screen readers for a tile or a row whose file the backup does not hold.</extracomment>
        <translation>não está na cópia de segurança</translation>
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
        <translation>Detalhes</translation>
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
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anexos</translation>
    </message>
</context>
<context>
    <name>MessageReading</name>
    <message>
        <source>Picture</source>
        <extracomment>A kind of chat message, read to assistive tools before its name.</extracomment>
        <translation>Imagem</translation>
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
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Mensagem de voz</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Contact card</source>
        <translation>Cartão de contacto</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anexo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Autocolante</translation>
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
        <translation>Citação: %1</translation>
    </message>
    <message>
        <source>Quote of %1: %2</source>
        <extracomment>A quoted copy of someone&apos;s chat message, read to assistive tools: %1 wrote it.</extracomment>
        <translation>Citação de %1: %2</translation>
    </message>
    <message>
        <source>Sent by you</source>
        <extracomment>Who wrote a chat message, read to assistive tools: the owner of the phone, then the time.</extracomment>
        <translation>Enviada por si</translation>
    </message>
    <message>
        <source>Sent by you, %1</source>
        <translation>Enviada por si, %1</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebida</translation>
    </message>
    <message>
        <source>Received, %1</source>
        <translation>Recebida, %1</translation>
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
        <translation>está na cópia de segurança</translation>
    </message>
    <message>
        <source>deleted</source>
        <extracomment>A chat message recovered from deleted data, read to assistive tools.</extracomment>
        <translation>eliminada</translation>
    </message>
    <message>
        <source>Empty message</source>
        <extracomment>A chat message without any text, read to assistive tools.</extracomment>
        <translation>Mensagem vazia</translation>
    </message>
</context>
<context>
    <name>NavigationItemModel</name>
    <message>
        <source>(%1) could not be read</source>
        <extracomment>How assistive tools describe a category the scan could not read; %1 is the number of records read.</extracomment>
        <translation>(%1) não foi possível ler</translation>
    </message>
</context>
<context>
    <name>NavigationItemView</name>
    <message>
        <source>Select ALL</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Select all categories</source>
        <extracomment>Spoken name of the box above the category list that ticks every category (the tool bar&apos;s box ticks a category&apos;s records).</extracomment>
        <translation>Selecionar todas as categorias</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Recover Your Data from iOS Device Completely</source>
        <translation>Recupere todos os dados do seu dispositivo iOS</translation>
    </message>
    <message>
        <source>Recover Data from iOS Device</source>
        <translation>Recuperar dados do dispositivo iOS</translation>
    </message>
    <message>
        <source>Support to retrieve deleted data from your iOS device directly, including messages, contacts, picture, etc.</source>
        <translation>Recupera dados eliminados diretamente do seu dispositivo iOS: mensagens, contactos, imagens, etc.</translation>
    </message>
    <message>
        <source>Recover Data from iTunes Backup</source>
        <translation>Recuperar dados de uma cópia do iTunes</translation>
    </message>
    <message>
        <source>Support to scan and preview data from iTunes backup.</source>
        <translation>Analisa uma cópia de segurança do iTunes e mostra os respetivos dados.</translation>
    </message>
    <message>
        <source>Recover Data from iCloud Backup</source>
        <translation>Recuperar dados de uma cópia do iCloud</translation>
    </message>
    <message>
        <source>Support to recover data that synced to iCloud.</source>
        <translation>Recupera os dados sincronizados com o iCloud.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guia</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Abrir pasta de registos</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t open iTunes while the program is running, or the recovery will fail.</source>
        <translation>Não abra o iTunes enquanto o programa estiver em execução; caso contrário, a recuperação irá falhar.</translation>
    </message>
    <message>
        <source>Please export the data locally for viewing.</source>
        <translation>Para ver estes dados, exporte-os primeiro para o computador.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Quenrow (iOS) brings back what was lost on an iPhone or iPad: messages, contacts, photos, notes, chats and more, from the device itself, from an iTunes backup or from an iCloud backup. It is made by the Quenrow team, who build careful tools for getting people&apos;s data back.</source>
        <translation>O Quenrow (iOS) recupera o que se perdeu num iPhone ou iPad (mensagens, contactos, fotos, notas, conversas e muito mais) a partir do próprio dispositivo, de uma cópia de segurança do iTunes ou de uma cópia de segurança do iCloud. É desenvolvido pela equipa Quenrow, que cria ferramentas fiáveis e cuidadas para ajudar as pessoas a recuperar os seus dados.</translation>
    </message>
    <message>
        <source>Copyright © 2024 Quenrow. All rights reserved.</source>
        <translation>Copyright © 2024 Quenrow. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Show All (%1)</source>
        <translation>Mostrar tudo (%1)</translation>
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
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Separador %1</translation>
    </message>
    <message>
        <source>Change data export path</source>
        <translation>Alterar o caminho de exportação</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The path is invalid, please choose again.</source>
        <translation>O caminho não é válido. Escolha outro.</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <extracomment>Spoken for the lock of a password-protected backup in the list of backups.</extracomment>
        <translation>Encriptada</translation>
    </message>
    <message>
        <source>The path you chose does not have read and write permissions, please change the file export path.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Change the data export path</source>
        <translation>O caminho escolhido não tem permissões de leitura e escrita. Escolha outro caminho de exportação.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Alterar o caminho de exportação</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Waiting for checking...</source>
        <translation>A verificar...</translation>
    </message>
    <message>
        <source>Current version is up to date.</source>
        <translation>Já tem a versão mais recente.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Está disponível uma nova versão.</translation>
    </message>
    <message>
        <source>Version: %1 | Size: %2 | Release Date: %3</source>
        <translation>Versão: %1 | Tamanho: %2 | Data de lançamento: %3</translation>
    </message>
    <message>
        <source>Fetch update info failed. Please try again later..</source>
        <translation>Não foi possível obter as informações de atualização. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>A carregar</translation>
    </message>
    <message>
        <source>It takes a while to download and analyze the iCloud data. The scanning time depends on the data size of your iCloud backup. Please wait patiently!</source>
        <translation>Transferir e analisar os dados do iCloud demora algum tempo. A duração da análise depende do tamanho da sua cópia de segurança do iCloud. Aguarde, por favor.</translation>
    </message>
    <message>
        <source>Please keep the device connection stable during the scanning process. How long the scan takes depends on the size of the device&apos;s data. The more data, the longer it takes. Please wait.</source>
        <translation>Mantenha a ligação do dispositivo estável durante a análise. A duração depende da quantidade de dados do dispositivo: quanto mais dados, mais demora. Aguarde, por favor.</translation>
    </message>
    <message>
        <source>The scanning time depends on your data size. It will take a long time to scan if you have a lot of data. Please wait patiently.</source>
        <translation>A duração da análise depende da quantidade de dados. Se tiver muitos dados, vai demorar bastante. Aguarde, por favor.</translation>
    </message>
    <message>
        <source>Note: If you can&apos;t find the data you need, try using other features. Or select different types of data to scan.</source>
        <translation>Nota: se não encontrar os dados de que precisa, experimente outras funcionalidades ou escolha outros tipos de dados para analisar.</translation>
    </message>
    <message>
        <source>Note: If you don&apos;t find the data you want, please use &quot;Recover Data from iTunes Backup&quot; or go back to select other data types to scan again.</source>
        <translation>Nota: se não encontrar os dados que procura, utilize «Recuperar dados de uma cópia do iTunes» ou volte atrás, escolha outros tipos de dados e analise novamente.</translation>
    </message>
    <message>
        <source>No data found!</source>
        <translation>Não foram encontrados dados.</translation>
    </message>
    <message>
        <source>Your device is detected in an abnormal state, please fix it first...</source>
        <translation>Foi detetado que o seu dispositivo está num estado anómalo. Repare-o primeiro...</translation>
    </message>
    <message>
        <source>Note: Your device has been detected in an abnormal state. You&apos;d better use the &lt;a style=&apos;color: #558AF8;text-decoration: none;&apos;href=&quot;%1&quot;&gt;iOS System Repair Tool&lt;/a&gt; to fix your device to a normal state first.</source>
        <translation>Nota: foi detetado que o seu dispositivo está num estado anómalo. Recomendamos que utilize primeiro a &lt;a style=&apos;color: #558AF8;text-decoration: none;&apos;href=&quot;%1&quot;&gt;ferramenta de reparação do sistema iOS&lt;/a&gt; para repor o dispositivo num estado normal.</translation>
    </message>
    <message>
        <source>Please connect your iOS device to PC</source>
        <translation>Ligue o seu dispositivo iOS ao computador</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>1. Make sure your device is unlocked.</source>
        <translation>1. Certifique-se de que o dispositivo está desbloqueado.</translation>
    </message>
    <message>
        <source>2. Make sure connect one device to scan.</source>
        <translation>2. Ligue apenas um dispositivo para o analisar.</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href = &quot;#&quot;&gt;Device is connected but unrecognized?</source>
        <translation>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href = &quot;#&quot;&gt;O dispositivo está ligado mas não é reconhecido?</translation>
    </message>
    <message>
        <source>No device detected? Please follow the steps below to try again.</source>
        <translation>Nenhum dispositivo detetado? Siga os passos abaixo e tente novamente.</translation>
    </message>
    <message>
        <source>Analyze device environment</source>
        <translation>Analisar o ambiente do dispositivo</translation>
    </message>
    <message>
        <source>Back up iOS device data %1</source>
        <translation>Criar uma cópia de segurança do dispositivo iOS %1</translation>
    </message>
    <message>
        <source>Decrypt data %1</source>
        <translation>Desencriptar os dados %1</translation>
    </message>
    <message>
        <source>An error was encountered and the analysis device failed. Please try again!</source>
        <translation>Ocorreu um erro e não foi possível analisar o dispositivo. Tente novamente.</translation>
    </message>
    <message>
        <source>Device: &lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt;</source>
        <translation>Dispositivo: &lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Cannot read your device. Please unlock it, tap &quot;Trust&quot; on it if it asks, then try again.</source>
        <translation>Não é possível ler o dispositivo. Desbloqueie-o, toque em «Confiar» se lhe for pedido e tente novamente.</translation>
    </message>
    <message>
        <source>Not enough space! Please make sure there is more than 200MB of free space on your device and try again.</source>
        <translation>Espaço insuficiente. Certifique-se de que o dispositivo tem mais de 200 MB livres e tente novamente.</translation>
    </message>
    <message>
        <source>According to Apple&apos;s privacy policy, iOS13 and above versions require encrypted backups to scan call logs, FaceTime and Safari history. The program will set the backup password to &lt;font color=&quot;#558AF8&quot;;&gt;%1 (please remember this password)&lt;/font&gt;. It will take a long time, are you confirm to continue?</source>
        <translation>De acordo com a política de privacidade da Apple, a partir do iOS 13 é necessária uma cópia de segurança encriptada para analisar o histórico de chamadas, o FaceTime e o histórico do Safari. O programa vai definir como palavra-passe da cópia de segurança &lt;font color=&quot;#558AF8&quot;;&gt;%1 (memorize esta palavra-passe)&lt;/font&gt;. O processo vai demorar bastante. Pretende continuar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>There is not enough disk space to decrypt all backup. Do you want to continue?</source>
        <translation>Não há espaço em disco suficiente para desencriptar toda a cópia de segurança. Pretende continuar?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Sorry, an error occurred(%1).&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href =&quot;%2&quot;&gt;Check solutions&lt;/a&gt;</source>
        <translation>Lamentamos, ocorreu um erro (%1).&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href =&quot;%2&quot;&gt;Ver soluções&lt;/a&gt;</translation>
    </message>
    <message>
        <source>1. Please tap &quot;Trust&quot; on your iOS device.</source>
        <translation>1. Toque em «Confiar» no seu dispositivo iOS.</translation>
    </message>
    <message>
        <source>2. Please enter your passcode on iOS device.</source>
        <translation>2. Introduza o código no seu dispositivo iOS.</translation>
    </message>
    <message>
        <source>Note: If you don&apos;t see the trust prompt, please re-plug your device.</source>
        <translation>Nota: se o pedido de confiança não aparecer, desligue o dispositivo e volte a ligá-lo.</translation>
    </message>
    <message>
        <source>Please trust this computer on %1(%2) device.</source>
        <translation>Confie neste computador no dispositivo %1 (%2).</translation>
    </message>
    <message>
        <source>Analysing Your Device</source>
        <translation>A analisar o seu dispositivo</translation>
    </message>
    <message>
        <source>Please enter passcode on your iOS device to continue.</source>
        <translation>Introduza o código no seu dispositivo iOS para continuar.</translation>
    </message>
    <message>
        <source>1. Unlock the device and try again.</source>
        <translation>1. Desbloqueie o dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>2. Re-plug your device and make sure the connection is reliable. </source>
        <translation>2. Desligue o dispositivo, volte a ligá-lo e certifique-se de que a ligação é estável. </translation>
    </message>
    <message>
        <source>3. Restart your device and program then reconnect your device.</source>
        <translation>3. Reinicie o dispositivo e o programa e, em seguida, volte a ligar o dispositivo.</translation>
    </message>
    <message>
        <source>4. All methods failed? Please try to fix your device with the &lt;a style = &apos;color:#558AF8;font-size:16px;text-decoration: none;&apos;href=&quot;#&quot;&gt;iOS System Repair Tool&lt;/a&gt;.</source>
        <translation>4. Nada resultou? Tente reparar o dispositivo com a &lt;a style = &apos;color:#558AF8;font-size:16px;text-decoration: none;&apos;href=&quot;#&quot;&gt;ferramenta de reparação do sistema iOS&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button that leaves the scan results for the previous page; about 12 characters fit.</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <extracomment>Button that starts reading the chosen categories from the device or backup; about 14 characters fit.</extracomment>
        <translation>Iniciar análise</translation>
    </message>
    <message>
        <source>Your device is disconnected, please reconnect.</source>
        <translation>O dispositivo foi desligado. Volte a ligá-lo.</translation>
    </message>
    <message>
        <source>Backing up data, are you sure you want to exit the program?</source>
        <translation>A criar uma cópia de segurança dos dados. Tem a certeza de que pretende sair do programa?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt; is connected! Please select the types of data you want to recover.</source>
        <translation>&lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt; está ligado. Selecione os tipos de dados que pretende recuperar.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Select ALL</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Analyzing your iOS device, it will take some time....</source>
        <translation>A analisar o seu dispositivo iOS. Isto vai demorar algum tempo...</translation>
    </message>
    <message>
        <source>It detected your iTunes backup is encrypted, please enter your password.</source>
        <translation>A sua cópia de segurança do iTunes está encriptada. Introduza a palavra-passe.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Desencriptar</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href=&quot;%1&quot;&gt;Forget iTunes backup password?</source>
        <translation>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href=&quot;%1&quot;&gt;Esqueceu-se da palavra-passe da cópia do iTunes?</translation>
    </message>
    <message>
        <source>Verifying password, please wait...</source>
        <translation>A verificar a palavra-passe, aguarde...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Palavra-passe incorreta</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversas</translation>
    </message>
    <message>
        <source>[Videos]</source>
        <translation>[Vídeos]</translation>
    </message>
    <message>
        <source>[Audios]</source>
        <translation>[Áudios]</translation>
    </message>
    <message>
        <source>[Photos]</source>
        <translation>[Fotos]</translation>
    </message>
    <message>
        <source>[Attachment]</source>
        <translation>[Anexo]</translation>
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
        <translation>Não enviada</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Audios</source>
        <translation>Áudios</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Individual message</source>
        <translation>Mensagens individuais</translation>
    </message>
    <message>
        <source>Group message</source>
        <translation>Mensagens de grupo</translation>
    </message>
    <message>
        <source>Starred message</source>
        <translation>Mensagens com estrela</translation>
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
        <translation>Outros</translation>
    </message>
    <message>
        <source>Failed to send</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Citação:</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Ler mais</translation>
    </message>
    <message>
        <source>Contact Card</source>
        <translation>Cartão de contacto</translation>
    </message>
    <message>
        <source>Before restoring data, please download the file first!</source>
        <translation>Para recuperar estes dados, transfira primeiro o ficheiro.</translation>
    </message>
    <message>
        <source>This file has expired!</source>
        <translation>Este ficheiro expirou.</translation>
    </message>
    <message>
        <source>This message has been deleted!</source>
        <translation>Esta mensagem foi eliminada.</translation>
    </message>
    <message>
        <source>Unsupported data type!</source>
        <translation>Tipo de dados não suportado.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Eu</translation>
    </message>
    <message>
        <source>[Voice]</source>
        <translation>[Mensagem de voz]</translation>
    </message>
    <message>
        <source>[Voice Call]</source>
        <translation>[Chamada de voz]</translation>
    </message>
    <message>
        <source>[Contact Card]</source>
        <translation>[Cartão de contacto]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Localização]</translation>
    </message>
    <message>
        <source>[Documents]</source>
        <translation>[Documentos]</translation>
    </message>
    <message>
        <source>[Sticker]</source>
        <translation>[Autocolante]</translation>
    </message>
    <message>
        <source>[Emojis]</source>
        <translation>[Emojis]</translation>
    </message>
    <message>
        <source>&apos;s LINE Chat</source>
        <translation> – Conversas do LINE</translation>
    </message>
    <message>
        <source>Single Messages</source>
        <translation>Mensagens individuais</translation>
    </message>
    <message>
        <source>&apos;s Single Messages</source>
        <translation> – Mensagens individuais</translation>
    </message>
    <message>
        <source>Group Messages</source>
        <translation>Mensagens de grupo</translation>
    </message>
    <message>
        <source>&apos;s Group Messages</source>
        <translation> – Mensagens de grupo</translation>
    </message>
    <message>
        <source>&apos;s LINE Keep</source>
        <translation> – LINE Keep</translation>
    </message>
    <message>
        <source>&apos;s WhatsApp Chat</source>
        <translation> – Conversas do WhatsApp</translation>
    </message>
    <message>
        <source>Starred Messages</source>
        <translation>Mensagens com estrela</translation>
    </message>
    <message>
        <source>&apos;s Starred Messages</source>
        <translation> – Mensagens com estrela</translation>
    </message>
    <message>
        <source>You joined using this group&apos;s invite link</source>
        <translation>Entrou através do link de convite deste grupo</translation>
    </message>
    <message>
        <source>You turned on disappearing messages. All new messages will disappear from this chat 24 hours after they&apos;re sent</source>
        <translation>Ativou as mensagens temporárias. As novas mensagens vão desaparecer desta conversa 24 horas depois de serem enviadas</translation>
    </message>
    <message>
        <source>You were added</source>
        <translation>Foi adicionado</translation>
    </message>
    <message>
        <source>You left</source>
        <translation>Saiu do grupo</translation>
    </message>
    <message>
        <source>You started a call</source>
        <translation>Iniciou uma chamada</translation>
    </message>
    <message>
        <source>You started a video call</source>
        <translation>Iniciou uma videochamada</translation>
    </message>
    <message>
        <source>You blocked this contact</source>
        <translation>Bloqueou este contacto</translation>
    </message>
    <message>
        <source>You unblocked this contact</source>
        <translation>Desbloqueou este contacto</translation>
    </message>
    <message>
        <source>You created a broadcast list</source>
        <translation>Criou uma lista de difusão</translation>
    </message>
    <message>
        <source>Group call ended</source>
        <translation>Chamada de grupo terminada</translation>
    </message>
    <message>
        <source>Voice call ended</source>
        <translation>Chamada de voz terminada</translation>
    </message>
    <message>
        <source>Please press &quot;Ctrl&quot; + &quot;F&quot; to search.</source>
        <translation>Prima «Ctrl» + «F» para pesquisar.</translation>
    </message>
    <message>
        <source>Outgoing Call</source>
        <translation>Chamada efetuada</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>Chamada recebida</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Priority of a reminder (High, Middle, Low, None).</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>State of a reminder in its detail row and the exported reminders.</extracomment>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Por concluir</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome próprio</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Segundo nome</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apelido</translation>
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
        <translation>Aniversário</translation>
    </message>
    <message>
        <source>Job Title</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Alcunha</translation>
    </message>
    <message>
        <source>Getting iTunes backup list....</source>
        <translation>A obter a lista de cópias de segurança do iTunes...</translation>
    </message>
    <message>
        <source>Decrypting iTunes backup....</source>
        <translation>A desencriptar a cópia de segurança do iTunes...</translation>
    </message>
    <message>
        <source>Note: This will take some time, please be patient.</source>
        <translation>Nota: este processo pode demorar algum tempo. Aguarde, por favor.</translation>
    </message>
    <message>
        <source>You are decrypting your iTunes backup, do you want to cancel?</source>
        <translation>A cópia de segurança do iTunes está a ser desencriptada. Pretende cancelar?</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar palavra-passe</translation>
    </message>
    <message>
        <source>Please select the data type you need to recover.</source>
        <translation>Selecione o tipo de dados que pretende recuperar.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Backup Time</source>
        <translation>Data da cópia</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>iTunes backups</source>
        <translation>Cópias de segurança do iTunes</translation>
    </message>
    <message>
        <source>Note: If your backup is not shown in the list, you can &lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;choose&lt;/a&gt; a backup file from another folder to recover.</source>
        <translation>Nota: se a sua cópia de segurança não aparecer na lista, pode &lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;escolher&lt;/a&gt; uma cópia de segurança noutra pasta para recuperar os seus dados.</translation>
    </message>
    <message>
        <source>There is no iTunes backup file in this folder, please select another backup.</source>
        <translation>Não existe nenhuma cópia de segurança do iTunes nesta pasta. Selecione outra cópia.</translation>
    </message>
    <message>
        <source>Sorry, decrypting this backup will take approximately %1 of space. Please clean up your disk and try again.</source>
        <translation>Lamentamos, mas para desencriptar esta cópia de segurança são necessários cerca de %1 de espaço livre. Liberte espaço no disco e tente novamente.</translation>
    </message>
    <message>
        <source>Sorry, the backup could not be decrypted. Please try again.</source>
        <translation>Lamentamos, não foi possível desencriptar a cópia de segurança. Tente novamente.</translation>
    </message>
    <message>
        <source>Sorry, your iTunes backup file was not found.</source>
        <translation>Lamentamos, não foi encontrada a sua cópia de segurança do iTunes.</translation>
    </message>
    <message>
        <source>Sign into iCloud</source>
        <translation>Iniciar sessão no iCloud</translation>
    </message>
    <message>
        <source>Note:
1. To prevent iCloud content from being changed, please don&apos;t connect the device to the computer.
2. We take your privacy and security seriously and will never keep your Apple account details.
3. Phone number is not supported at the moment! Please use email to sign into iCloud.
</source>
        <translation>Nota:
1. Para que o conteúdo do iCloud não seja alterado, não ligue o dispositivo ao computador.
2. Levamos muito a sério a sua privacidade e segurança: nunca guardamos os dados da sua conta Apple.
3. De momento, não é possível iniciar sessão com um número de telefone. Utilize o seu e-mail para iniciar sessão no iCloud.
</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;Forgot Apple ID or Password?</source>
        <translation>&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;Esqueceu-se do Apple ID ou da palavra-passe?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;%1&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again!</source>
        <translation>Verifique a sua ligação à Internet e tente novamente.</translation>
    </message>
    <message>
        <source>Your Apple ID or password is incorrect!</source>
        <translation>O Apple ID ou a palavra-passe estão incorretos.</translation>
    </message>
    <message>
        <source>iCloud is not available on this platform.</source>
        <translation>O iCloud não está disponível nesta plataforma.</translation>
    </message>
    <message>
        <source>Login failed due to unknown reasons! Please check for &lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;%1&quot;&gt;available solutions&lt;/a&gt;.</source>
        <translation>Não foi possível iniciar sessão por um motivo desconhecido. Consulte as &lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;%1&quot;&gt;soluções disponíveis&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Two-factor authentication is enabled for this account. Please enter the verification code received on the device.</source>
        <translation>Esta conta tem a autenticação de dois fatores ativada. Introduza o código de verificação que recebeu no dispositivo.</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #558AF8;;font-size: 16px;&apos;href = &quot;#&quot;&gt;Apple advice</source>
        <translation>&lt;a style=&apos;color: #558AF8;;font-size: 16px;&apos;href = &quot;#&quot;&gt;Ajuda da Apple</translation>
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
        <translation>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;Reenviar o código%2</translation>
    </message>
    <message>
        <source>SMS code</source>
        <translation>Código por SMS</translation>
    </message>
    <message>
        <source>Resend a code</source>
        <translation>Reenviar o código</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;Frequent verification, try later!&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;Demasiadas tentativas de verificação. Tente mais tarde.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;Incorrect verification code!&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;O código de verificação está incorreto.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>%1&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;(Sign out)</source>
        <translation>%1&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;(Terminar sessão)</translation>
    </message>
    <message>
        <source>Are you sure you want to return? You will need to re-sign into iCloud after returning.</source>
        <translation>Tem a certeza de que pretende voltar atrás? Terá de iniciar sessão novamente no iCloud.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button below the list of iTunes backups that goes on to the choice of categories; about 12 characters fit.</extracomment>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Please select an iTunes backup to scan.</source>
        <translation>Selecione uma cópia de segurança do iTunes para analisar.</translation>
    </message>
    <message>
        <source>Please select the data types you want to recover.</source>
        <translation>Selecione os tipos de dados que pretende recuperar.</translation>
    </message>
    <message>
        <source>Recover</source>
        <extracomment>Button of the scan results that writes the ticked records to a folder (verb); about 12 characters fit.</extracomment>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Failed to download data! Please try again or sign in with another Apple ID.</source>
        <translation>Não foi possível transferir os dados. Tente novamente ou inicie sessão com outro Apple ID.</translation>
    </message>
    <message>
        <source>Are you sure you want to return? You will need to re-download the data after returning.</source>
        <translation>Tem a certeza de que pretende voltar atrás? Terá de transferir os dados novamente.</translation>
    </message>
    <message>
        <source>Scanning data, are you sure you want to return?</source>
        <translation>A analisar os dados. Tem a certeza de que pretende voltar atrás?</translation>
    </message>
    <message>
        <source>Are you sure you want to return? If you do, you need to scan data again.</source>
        <translation>Tem a certeza de que pretende voltar atrás? Terá de analisar os dados novamente.</translation>
    </message>
    <message>
        <source>Downloading data from iCloud backup, are you sure you want to stop now? Data cannot be completely downloaded after stopping.</source>
        <translation>A transferir os dados da cópia de segurança do iCloud. Tem a certeza de que pretende parar a transferência? Se parar, os dados não serão transferidos na totalidade.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop? If you do, some of the data scanning will fail.</source>
        <translation>Tem a certeza de que pretende parar a análise? Se parar, alguns dados não serão analisados.</translation>
    </message>
    <message>
        <source>Scanning data, are you sure you want to exit the program?</source>
        <translation>A analisar os dados. Tem a certeza de que pretende sair do programa?</translation>
    </message>
    <message>
        <source>The scanning process is complete, are you sure you want to exit? If you exit, the scan results will not be saved.</source>
        <translation>A análise foi concluída. Tem a certeza de que pretende sair? Se sair, os resultados da análise não serão guardados.</translation>
    </message>
    <message>
        <source>Your device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) has been disconnected and scanning has been interrupted.The program will parse and display the successfully scanned data.</source>
        <translation>O seu dispositivo (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) foi desligado e a análise foi interrompida. O programa vai mostrar os dados que foi possível analisar.</translation>
    </message>
    <message>
        <source>The device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) is disconnected, some data type recovery will fail!</source>
        <translation>O dispositivo (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) foi desligado. Não será possível recuperar alguns tipos de dados.</translation>
    </message>
    <message>
        <source>Please select the data you want to recover.</source>
        <translation>Selecione os dados que pretende recuperar.</translation>
    </message>
    <message>
        <source>Insufficient space, export data failed! Please ensure that there is more than 100MB in the disk space.</source>
        <translation>Espaço insuficiente: não foi possível exportar os dados. Certifique-se de que existem mais de 100 MB livres no disco.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n piece(s) data has been downloaded, please recover your data as soon as possible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Note: Please go back and download again if you can&apos;t find the data you need.&lt;/font&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Foi transferido %n item. Recupere os seus dados o mais rapidamente possível.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Nota: se não encontrar os dados de que precisa, volte atrás e transfira-os novamente.&lt;/font&gt;</numerusform>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Foram transferidos %n itens. Recupere os seus dados o mais rapidamente possível.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Nota: se não encontrar os dados de que precisa, volte atrás e transfira-os novamente.&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n data has been scanned completely, please recover your data as soon as possible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Note: The deleted data will be overwritten easily as you keep using your device, so the program will scan for different results each time. If you find the deleted data, it is recommended to recover it as soon as possible.&lt;/font&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Análise concluída: foi encontrado %n item. Recupere os seus dados o mais rapidamente possível.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Nota: os dados eliminados são facilmente substituídos enquanto continuar a utilizar o dispositivo, pelo que cada análise pode dar resultados diferentes. Se encontrar os dados eliminados, recomendamos que os recupere o mais rapidamente possível.&lt;/font&gt;</numerusform>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Análise concluída: foram encontrados %n itens. Recupere os seus dados o mais rapidamente possível.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Nota: os dados eliminados são facilmente substituídos enquanto continuar a utilizar o dispositivo, pelo que cada análise pode dar resultados diferentes. Se encontrar os dados eliminados, recomendamos que os recupere o mais rapidamente possível.&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s Messages</source>
        <translation>Mensagens de %1</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Unknown member</source>
        <translation>Membro desconhecido</translation>
    </message>
    <message>
        <source>Save this conversation as PDF? Find the three dots in the upper right corner of the browser -&gt; find &quot;Print&quot; -&gt; the printer option and select &quot;Save as PDF&quot;.</source>
        <translation>Pretende guardar esta conversa em PDF? Abra o menu dos três pontos no canto superior direito do navegador, escolha «Imprimir» e, como impressora, selecione «Guardar como PDF».</translation>
    </message>
    <message>
        <source>You created group %1</source>
        <translation>Criou o grupo %1</translation>
    </message>
    <message>
        <source>%1 created group %2</source>
        <translation>%1 criou o grupo %2</translation>
    </message>
    <message>
        <source>You changed this group&apos;s icon</source>
        <translation>Alterou o ícone deste grupo</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s icon</source>
        <translation>%1 alterou o ícone deste grupo</translation>
    </message>
    <message>
        <source>You changed the subject from %1 to %2</source>
        <translation>Alterou o assunto de %1 para %2</translation>
    </message>
    <message>
        <source>%1 changed the subject from %2 to %3</source>
        <translation>%1 alterou o assunto de %2 para %3</translation>
    </message>
    <message>
        <source>%1 joined using this group&apos;s invite link</source>
        <translation>%1 entrou através da ligação de convite deste grupo</translation>
    </message>
    <message>
        <source>You changed the group description to %1</source>
        <translation>Alterou a descrição do grupo para %1</translation>
    </message>
    <message>
        <source>%1 changed the group description to %2</source>
        <translation>%1 alterou a descrição do grupo para %2</translation>
    </message>
    <message>
        <source>%1 turned on disappearing messages. All new messages will disappear from this chat 24 hours after they&apos;re sent</source>
        <translation>%1 ativou as mensagens temporárias. Todas as novas mensagens desta conversa desaparecerão 24 horas após o envio</translation>
    </message>
    <message>
        <source>You turned off disappearing messages</source>
        <translation>Desativou as mensagens temporárias</translation>
    </message>
    <message>
        <source>%1 turned off disappearing messages</source>
        <translation>%1 desativou as mensagens temporárias</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow only admins to edit this group&apos;s info</source>
        <translation>Alterou as definições do grupo: só os administradores podem editar as informações do grupo</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow only admins to edit this group&apos;s info</source>
        <translation>%1 alterou as definições do grupo: só os administradores podem editar as informações do grupo</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow all participants to edit this group&apos;s info</source>
        <translation>Alterou as definições do grupo: todos os participantes podem editar as informações do grupo</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow all participants to edit this group&apos;s info</source>
        <translation>%1 alterou as definições do grupo: todos os participantes podem editar as informações do grupo</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow only admins to send messages to this group</source>
        <translation>Alterou as definições do grupo: só os administradores podem enviar mensagens para o grupo</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow only admins to send messages to this group</source>
        <translation>%1 alterou as definições do grupo: só os administradores podem enviar mensagens para o grupo</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow all participants to send messages to this group</source>
        <translation>Alterou as definições do grupo: todos os participantes podem enviar mensagens para o grupo</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow all participants to send messages to this group</source>
        <translation>%1 alterou as definições do grupo: todos os participantes podem enviar mensagens para o grupo</translation>
    </message>
    <message>
        <source>Somebody was added</source>
        <translation>Alguém foi adicionado</translation>
    </message>
    <message>
        <source>%1 was added</source>
        <translation>%1 foi adicionado</translation>
    </message>
    <message>
        <source>%1 added you</source>
        <translation>%1 adicionou-o</translation>
    </message>
    <message>
        <source>You added %1</source>
        <translation>Adicionou %1</translation>
    </message>
    <message>
        <source>%1 added %2</source>
        <translation>%1 adicionou %2</translation>
    </message>
    <message>
        <source>%1 removed you</source>
        <translation>%1 removeu-o</translation>
    </message>
    <message>
        <source>You removed %1</source>
        <translation>Removeu %1</translation>
    </message>
    <message>
        <source>%1 removed %2</source>
        <translation>%1 removeu %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 saiu do grupo</translation>
    </message>
    <message>
        <source>%1 has joined</source>
        <translation>%1 entrou no grupo</translation>
    </message>
    <message>
        <source>%1 has been changed to %2</source>
        <translation>%1 foi alterado para %2</translation>
    </message>
    <message>
        <source>%1 started a call</source>
        <translation>%1 iniciou uma chamada</translation>
    </message>
    <message>
        <source>%1 started a video call</source>
        <translation>%1 iniciou uma videochamada</translation>
    </message>
    <message>
        <source>You&apos;re now an admin</source>
        <translation>Agora é administrador</translation>
    </message>
    <message>
        <source>%1 is now an admin</source>
        <translation>%1 é agora administrador</translation>
    </message>
    <message>
        <source>You&apos;re no longer an admin</source>
        <translation>Já não é administrador</translation>
    </message>
    <message>
        <source>%1 is no longer an admin</source>
        <translation>%1 já não é administrador</translation>
    </message>
    <message>
        <source>You created a broadcast list with %1 recipients</source>
        <translation>Criou uma lista de difusão com %1 destinatários</translation>
    </message>
    <message>
        <source>%1 created a broadcast list with %2 recipients</source>
        <translation>%1 criou uma lista de difusão com %2 destinatários</translation>
    </message>
    <message>
        <source>%1 created a broadcast list</source>
        <translation>%1 criou uma lista de difusão</translation>
    </message>
    <message>
        <source>somebody</source>
        <extracomment>A member of a WhatsApp group whose name is unknown, inside an event sentence.</extracomment>
        <translation>alguém</translation>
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
        <translation>Este anexo não está na cópia de segurança.</translation>
    </message>
    <message>
        <source>LINE Chat</source>
        <translation>Conversas do LINE</translation>
    </message>
    <message>
        <source>WhatsApp Chat</source>
        <translation>Conversas do WhatsApp</translation>
    </message>
    <message>
        <source>Conversation</source>
        <extracomment>The pane showing the chosen conversation&apos;s messages, as assistive tools name it.</extracomment>
        <translation>Conversa</translation>
    </message>
    <message>
        <source>Save this list as PDF? Find the three dots in the upper right corner of the browser -&gt; find &quot;Print&quot; -&gt; the printer option and select &quot;Save as PDF&quot;.</source>
        <translation>Pretende guardar esta lista em PDF? Abra o menu dos três pontos no canto superior direito do navegador, escolha «Imprimir» e, como impressora, selecione «Guardar como PDF».</translation>
    </message>
    <message>
        <source>The file path %1 does not exist, please change the path to export.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Change the data export path</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>O caminho %1 não existe. Escolha outro caminho de exportação.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Alterar o caminho de exportação</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, as the folder it would be in does not exist. Please choose again.</source>
        <extracomment>%1 is the export folder&apos;s path; the folder above it is missing (a drive that is not connected).</extracomment>
        <translation>Não é possível criar a pasta %1, porque a pasta onde ficaria não existe. Escolha outra.</translation>
    </message>
    <message>
        <source>This attachment could not be looked up: the backup&apos;s Manifest.db is damaged.</source>
        <extracomment>Said of a message&apos;s attachment (photo, video, file) that was not found because the backup&apos;s list of files, Manifest.db, is damaged, in the chat panes and pages: the backup may hold it all the same.</extracomment>
        <translation>Não foi possível procurar este anexo: o ficheiro Manifest.db da cópia de segurança está danificado.</translation>
    </message>
    <message>
        <source>Select all records</source>
        <extracomment>Spoken name of the tool bar&apos;s box that ticks every record the view shows (the box above the category list ticks whole categories).</extracomment>
        <translation>Selecionar todos os registos</translation>
    </message>
    <message>
        <source>Removing the decrypted copy made earlier, please wait...</source>
        <translation>A remover a cópia desencriptada criada anteriormente, aguarde...</translation>
    </message>
    <message>
        <source>Data types</source>
        <extracomment>Spoken for the list of the categories that can be downloaded from iCloud.</extracomment>
        <translation>Tipos de dados</translation>
    </message>
    <message>
        <source>Your device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) has been disconnected and scanning has been interrupted.</source>
        <translation>O seu dispositivo (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) foi desligado e a análise foi interrompida.</translation>
    </message>
    <message>
        <source>The decrypted copy made earlier could not be removed: %1&lt;br&gt;Remove it, then try again.</source>
        <translation>Não foi possível remover a cópia desencriptada feita antes: %1&lt;br&gt;Remova-a e tente novamente.</translation>
    </message>
</context>
<context>
    <name>RecoverAsCsv</name>
    <message>
        <source>Apple Watch number</source>
        <translation>Número do Apple Watch</translation>
    </message>
    <message>
        <source>Home Number</source>
        <translation>Telefone de casa</translation>
    </message>
    <message>
        <source>Home Fax Number</source>
        <translation>Fax de casa</translation>
    </message>
    <message>
        <source>Main Number</source>
        <translation>Telefone principal</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>Telemóvel</translation>
    </message>
    <message>
        <source>Pager Number</source>
        <translation>Pager</translation>
    </message>
    <message>
        <source>School Number</source>
        <translation>Telefone da escola</translation>
    </message>
    <message>
        <source>Work Number</source>
        <translation>Telefone do trabalho</translation>
    </message>
    <message>
        <source>Work Fax Number</source>
        <translation>Fax do trabalho</translation>
    </message>
    <message>
        <source>iPhone Number</source>
        <translation>Número do iPhone</translation>
    </message>
    <message>
        <source>Home Email</source>
        <translation>E-mail pessoal</translation>
    </message>
    <message>
        <source>School Email</source>
        <translation>E-mail da escola</translation>
    </message>
    <message>
        <source>Work Email</source>
        <translation>E-mail do trabalho</translation>
    </message>
    <message>
        <source>iCloud Email</source>
        <translation>E-mail do iCloud</translation>
    </message>
    <message>
        <source>Home URL</source>
        <translation>URL pessoal</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>School URL</source>
        <translation>URL da escola</translation>
    </message>
    <message>
        <source>Work URL</source>
        <translation>URL do trabalho</translation>
    </message>
    <message>
        <source>Home Address</source>
        <translation>Morada de casa</translation>
    </message>
    <message>
        <source>School Address</source>
        <translation>Morada da escola</translation>
    </message>
    <message>
        <source>Work Address</source>
        <translation>Morada do trabalho</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Data comemorativa</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Aniversário</translation>
    </message>
    <message>
        <source>Chinese Birthdays</source>
        <translation>Aniversário (calendário chinês)</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Irmão</translation>
    </message>
    <message>
        <source>Co-worker</source>
        <translation>Colega de trabalho</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>Filha</translation>
    </message>
    <message>
        <source>Elder Brother</source>
        <translation>Irmão mais velho</translation>
    </message>
    <message>
        <source>Elder Sister</source>
        <translation>Irmã mais velha</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Pai</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>Amigo</translation>
    </message>
    <message>
        <source>Husband</source>
        <translation>Marido</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mãe</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Companheiro</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Irmã</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Filho</translation>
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
        <translation>Irmão mais novo</translation>
    </message>
    <message>
        <source>Younger Sister</source>
        <translation>Irmã mais nova</translation>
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
        <translation>Outro telefone</translation>
    </message>
    <message>
        <source>Other Email</source>
        <translation>Outro e-mail</translation>
    </message>
    <message>
        <source>Other URL</source>
        <translation>Outro URL</translation>
    </message>
    <message>
        <source>Other Address</source>
        <translation>Outra morada</translation>
    </message>
    <message>
        <source>Other dates</source>
        <translation>Outras datas</translation>
    </message>
    <message>
        <source>Other relationships</source>
        <translation>Outras relações</translation>
    </message>
    <message>
        <source>Other social profile</source>
        <translation>Outro perfil social</translation>
    </message>
    <message>
        <source>Other instant message</source>
        <translation>Outra conta de mensagens</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anexos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Tipo de chamada</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Data do lembrete</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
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
        <translation>Nome próprio</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Segundo nome</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apelido</translation>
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
        <translation>Alcunha</translation>
    </message>
</context>
<context>
    <name>RecoverNatManager</name>
    <message>
        <source>could not be copied</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>não foi possível copiar</translation>
    </message>
    <message>
        <source>not in the backup</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>não está na cópia de segurança</translation>
    </message>
    <message>
        <source>could not be looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>não foi possível procurar: o ficheiro Manifest.db da cópia de segurança está danificado</translation>
    </message>
    <message>
        <source>could not be written: the disk is full</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>não foi possível escrever: o disco está cheio</translation>
    </message>
    <message>
        <source>could not be written: the export folder is gone</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>não foi possível escrever: a pasta de exportação já não existe</translation>
    </message>
    <message>
        <source>not written: the run stopped, the disk is full</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover stopped before it, because the disk is full.</extracomment>
        <translation>não escrito: a recuperação parou, o disco está cheio</translation>
    </message>
    <message>
        <source>not written: the run stopped, the export folder is gone</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover stopped before it, because its folder is gone.</extracomment>
        <translation>não escrito: a recuperação parou, a pasta de exportação já não existe</translation>
    </message>
    <message>
        <source>not written: the run stopped</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover was stopped before it.</extracomment>
        <translation>não escrito: a recuperação parou</translation>
    </message>
    <message>
        <source>RECOVER NOT FINISHED.txt</source>
        <extracomment>Name of the file a Recover writes first into its folder and removes once it ends: a Recover that a crash or a kill cut short leaves it there. A file name: no &quot;/&quot;, &quot;:&quot;, &quot;?&quot; or &quot;*&quot;.</extracomment>
        <translation>RECUPERAÇÃO NÃO CONCLUÍDA.txt</translation>
    </message>
    <message>
        <source>This Recover did not finish: Quenrow (iOS) ended before it was done (it was closed, it crashed or the computer stopped).

Every file in this folder is whole, but some of what was chosen may be missing. Recover again to get everything; this folder can then be deleted.
</source>
        <extracomment>The text of that file, for the person who opens the folder.</extracomment>
        <translation>Esta recuperação não terminou: o Quenrow (iOS) fechou antes de acabar (foi fechado, falhou ou o computador desligou-se).

Cada ficheiro nesta pasta está completo, mas pode faltar parte do que foi escolhido. Recupere novamente para obter tudo; depois, esta pasta pode ser eliminada.
</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup, written</source>
        <extracomment>Before the name of a file a Recover wrote, in export-log.txt: the backup holds several files of the name a record (an event, a reminder) gives its attachment, and nothing tells which is the record&apos;s; each was written, and the record names each with this mark.</extracomment>
        <translation>um de vários ficheiros com este nome na cópia de segurança, escrito</translation>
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
        <translation>Se pretender alterar o caminho de exportação, aceda a &lt;a style=&apos;color: #558AF8;font-size:14px;text-decoration: none;&apos;href=&quot;#&quot;&gt;Definições&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RecoverProgressDialog</name>
    <message>
        <source>Exporting data</source>
        <translation>A exportar dados</translation>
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
        <translation>A exportar dados %1 %2 %3</translation>
    </message>
    <message>
        <source>Exporting data, are you sure you want to stop?</source>
        <translation>A exportar os dados. Tem a certeza de que pretende parar a exportação?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>RecoverSuccessDialog</name>
    <message>
        <source>Recover failed! Please try again.</source>
        <translation>Não foi possível recuperar os dados. Tente novamente.</translation>
    </message>
    <message>
        <source>%1 data restored successful, but %2 data restored failed.
please keep your device connection stable and try again later.</source>
        <translation>Itens recuperados: %1. Itens não recuperados: %2.
Mantenha a ligação do dispositivo estável e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>%1 data restored successful, but %2 data restored failed.</source>
        <translation>Itens recuperados: %1. Itens não recuperados: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n data restored successfully!</source>
        <translation>
            <numerusform>Foi recuperado %n item com êxito.</numerusform>
            <numerusform>Foram recuperados %n itens com êxito.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files are not in the backup.</source>
        <translation>
            <numerusform>%n ficheiro não está na cópia de segurança.</numerusform>
            <numerusform>%n ficheiros não estão na cópia de segurança.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written: the disk is full.</source>
        <translation>
            <numerusform>Não foi possível escrever %n ficheiro: o disco está cheio.</numerusform>
            <numerusform>Não foi possível escrever %n ficheiros: o disco está cheio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written: the export folder is gone.</source>
        <translation>
            <numerusform>Não foi possível escrever %n ficheiro: a pasta de exportação já não existe.</numerusform>
            <numerusform>Não foi possível escrever %n ficheiros: a pasta de exportação já não existe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be copied.</source>
        <translation>
            <numerusform>Não foi possível copiar %n ficheiro.</numerusform>
            <numerusform>Não foi possível copiar %n ficheiros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n data could be restored.</source>
        <translation>
            <numerusform>Não foi possível recuperar %n item.</numerusform>
            <numerusform>Não foi possível recuperar nenhum dos %n itens.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of these files is in &quot;%1&quot;.</source>
        <translation>A lista destes ficheiros está em «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be looked up: the backup&apos;s Manifest.db is damaged.</source>
        <extracomment>Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>
            <numerusform>Não foi possível procurar %n ficheiro: o ficheiro Manifest.db da cópia de segurança está danificado.</numerusform>
            <numerusform>Não foi possível procurar %n ficheiros: o ficheiro Manifest.db da cópia de segurança está danificado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not written: the Recover stopped.</source>
        <extracomment>Files of a Recover that were not written because the Recover stopped before them.</extracomment>
        <translation>
            <numerusform>%n ficheiro não foi escrito: a recuperação parou.</numerusform>
            <numerusform>%n ficheiros não foram escritos: a recuperação parou.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Recover stopped: the disk is full.</source>
        <extracomment>Said when a Recover ended before writing everything because the disk filled up.</extracomment>
        <translation>A recuperação parou: o disco está cheio.</translation>
    </message>
    <message>
        <source>The Recover stopped: the export folder is gone.</source>
        <extracomment>Said when a Recover ended before writing everything because its folder could not be written any more.</extracomment>
        <translation>A recuperação parou: a pasta de exportação já não existe.</translation>
    </message>
    <message numerus="yes">
        <source>%n files are one of several of their name in the backup: each was written, and marked where its record names it.</source>
        <extracomment>Files a Recover wrote that are each one of several files of the name an event&apos;s or a reminder&apos;s attachment has in the backup: nothing tells which is the record&apos;s, so each was written and the record names each with a mark.</extracomment>
        <translation>
            <numerusform>%n ficheiro é um de vários com o seu nome na cópia de segurança: foi escrito e marcado onde o seu registo o indica.</numerusform>
            <numerusform>%n ficheiros são cada um um de vários com o seu nome na cópia de segurança: cada um foi escrito e marcado onde o seu registo o indica.</numerusform>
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
        <translation>uma base de dados necessária ficou bloqueada por outro programa</translation>
    </message>
    <message>
        <source>a database it needs cannot be opened or read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>uma base de dados necessária não pode ser aberta nem lida</translation>
    </message>
    <message>
        <source>a file it needs is not a database (scrambled, or an encrypted backup)</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>um ficheiro necessário não é uma base de dados (baralhado, ou uma cópia de segurança encriptada)</translation>
    </message>
    <message>
        <source>a database it needs is damaged (truncated or malformed)</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>uma base de dados necessária está danificada (truncada ou malformada)</translation>
    </message>
    <message>
        <source>a database it needs lacks its tables</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>faltam as tabelas a uma base de dados necessária</translation>
    </message>
    <message>
        <source>the backup folder does not exist or cannot be read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>a pasta da cópia de segurança não existe ou não pode ser lida</translation>
    </message>
    <message>
        <source>the backup&apos;s Manifest.db is missing or cannot be read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>o ficheiro Manifest.db da cópia de segurança falta ou não pode ser lido</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>Why a category could not be read, when the reason has no words of its own; %1 is a number.</extracomment>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>This category could not be read: %1</source>
        <extracomment>Shown in place of a category&apos;s records when the scan could not read it; %1 is the reason.</extracomment>
        <translation>Não foi possível ler esta categoria: %1</translation>
    </message>
    <message>
        <source>Some data could not be read: %1.</source>
        <extracomment>Second line of the box at the end of a scan; %1 lists the categories, as the category list names them.</extracomment>
        <translation>Não foi possível ler alguns dados: %1.</translation>
    </message>
    <message>
        <source>Nothing could be scanned: %1.</source>
        <extracomment>Box at the end of a scan that read nothing; %1 is the reason.</extracomment>
        <translation>Não foi possível analisar nada: %1.</translation>
    </message>
    <message>
        <source>a database it needs lacks its table %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 here is the name of a database table.</extracomment>
        <translation>falta a tabela %1 a uma base de dados necessária</translation>
    </message>
    <message>
        <source>a database it needs lacks columns of its table %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 here is the name of a database table.</extracomment>
        <translation>faltam colunas da tabela %1 a uma base de dados necessária</translation>
    </message>
    <message>
        <source>a database it needs lacks columns of its tables</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;.</extracomment>
        <translation>faltam colunas das tabelas a uma base de dados necessária</translation>
    </message>
    <message>
        <source>This category could not be read in full: %1</source>
        <extracomment>Shown above a category&apos;s records when the scan read only part of it; %1 is the reason.</extracomment>
        <translation>Não foi possível ler esta categoria por completo: %1</translation>
    </message>
    <message>
        <source>a database it needs lacks tables and columns it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database tables and columns (as TABLE.COLUMN).</extracomment>
        <translation>faltam tabelas e colunas a ler a uma base de dados necessária: %1</translation>
    </message>
    <message>
        <source>a database it needs lacks tables it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database tables.</extracomment>
        <translation>faltam tabelas a ler a uma base de dados necessária: %1</translation>
    </message>
    <message>
        <source>a database it needs lacks columns it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database columns (as TABLE.COLUMN).</extracomment>
        <translation>faltam colunas a ler a uma base de dados necessária: %1</translation>
    </message>
    <message>
        <source>the backup&apos;s Manifest.db is damaged: files it lists could not be looked up</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;. Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>o ficheiro Manifest.db da cópia de segurança está danificado: não foi possível procurar os ficheiros que lista</translation>
    </message>
    <message>
        <source>The backup&apos;s Manifest.db is damaged: files it lists could not be looked up.</source>
        <extracomment>Follows &quot;Some data could not be read: ...&quot; in the box at the end of a scan; Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>O ficheiro Manifest.db da cópia de segurança está danificado: não foi possível procurar os ficheiros que lista.</translation>
    </message>
    <message numerus="yes">
        <source>the backup&apos;s Manifest.db is damaged: %n pages of the file list could not be read</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;. Manifest.db is the backup&apos;s list of its files; %n counts pages of that file.</extracomment>
        <translation>
            <numerusform>o ficheiro Manifest.db da cópia de segurança está danificado: não foi possível ler %n página da lista de ficheiros</numerusform>
            <numerusform>o ficheiro Manifest.db da cópia de segurança está danificado: não foi possível ler %n páginas da lista de ficheiros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The backup&apos;s Manifest.db is damaged: %n pages of the file list could not be read.</source>
        <extracomment>Follows &quot;Some data could not be read: ...&quot; in the box at the end of a scan; Manifest.db is the backup&apos;s list of its files; %n counts pages of that file.</extracomment>
        <translation>
            <numerusform>O ficheiro Manifest.db da cópia de segurança está danificado: não foi possível ler %n página da lista de ficheiros.</numerusform>
            <numerusform>O ficheiro Manifest.db da cópia de segurança está danificado: não foi possível ler %n páginas da lista de ficheiros.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeveralFilesMark</name>
    <message>
        <source>Several files of this name in the backup</source>
        <extracomment>Shown on a tile or a row of an event or reminder whose attachment is one of several files of its name in the backup: nothing tells which is the record&apos;s, so the record lists each of them.</extracomment>
        <translation>Vários ficheiros com este nome na cópia de segurança</translation>
    </message>
    <message>
        <source>One of several</source>
        <extracomment>Shown in a table row of an event or reminder whose attachment is one of several files of its name in the backup (a narrow cell: two short lines at most).</extracomment>
        <translation>Um de vários</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup</source>
        <extracomment>Read by screen readers for such a tile or row.</extracomment>
        <translation>um de vários ficheiros com este nome na cópia de segurança</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>mailName</source>
        <translation>Nome</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anexos</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Data do lembrete</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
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
        <translation>Prioridade</translation>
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
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>the server sent less than it announced</source>
        <extracomment>Why a file of a Recover could not be downloaded: the connection ended before the whole file came.</extracomment>
        <translation>o servidor enviou menos do que anunciou</translation>
    </message>
</context>
</TS>
