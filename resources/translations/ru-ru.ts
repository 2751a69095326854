<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AbsentFileMark</name>
    <message>
        <source>Not in the backup</source>
        <extracomment>Shown on a tile or a row whose file the backup does not hold.</extracomment>
        <translation>Нет в резервной копии</translation>
    </message>
    <message>
        <source>Not looked up: Manifest.db is damaged</source>
        <extracomment>Shown on a tile or a row whose file was not found because the backup&apos;s list of files, Manifest.db, is damaged: the backup may hold it all the same.</extracomment>
        <translation>Поиск невозможен: Manifest.db повреждён</translation>
    </message>
    <message>
        <source>not looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Read by screen readers for a tile or a row whose file was not found because the backup&apos;s list of files, Manifest.db, is damaged.</extracomment>
        <translation>поиск невозможен: файл Manifest.db резервной копии повреждён</translation>
    </message>
</context>
<context>
    <name>AttachmentMarks</name>
    <message>
        <source>not looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the file was not found because the backup&apos;s list of files, Manifest.db, is damaged; the backup may hold it all the same.</extracomment>
        <translation>поиск невозможен: файл Manifest.db резервной копии повреждён</translation>
    </message>
    <message>
        <source>not in the backup</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the backup does not hold the file.</extracomment>
        <translation>нет в резервной копии</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the backup holds several files of the name the record (an event, a reminder) gives its attachment, nothing tells which is the record&apos;s, and the record lists each of them.</extracomment>
        <translation>один из нескольких файлов с этим именем в резервной копии</translation>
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
        <translatorcomment>Glossary (ru): backup = резервная копия (back up = создать резервную копию, резервное копирование); scan = сканировать / сканирование; recover = восстановить / восстановление; export = экспортировать / экспорт; device = устройство; attachment = вложение; download = скачать / скачивание; sign in / sign out = войти / выйти; passcode = код-пароль; verification code = код проверки; call (phone, FaceTime) = вызов, call (WhatsApp, LINE) = звонок; chat = чат; admin = администратор; broadcast list = список рассылки; item(s) of data = элемент(ы); export path = путь экспорта; Voice Memos = Диктофон; Voicemails = Голосовая почта; Notes = Заметки. Register: «вы» (lower case), calm wording, no exclamation marks in error texts; quotes «…»; WhatsApp system phrases use the gender-neutral form «создал(-а)» as WhatsApp itself does.</translatorcomment>
        <translation>Название</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Дата напоминания</translation>
    </message>
</context>
<context>
    <name>CategoryTable</name>
    <message>
        <source>Contacts</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Messages Attachment</source>
        <translation>Вложения сообщений</translation>
    </message>
    <message>
        <source>Voicemails</source>
        <translation>Голосовая почта</translation>
    </message>
    <message>
        <source>Voice Memos</source>
        <translation>Диктофон</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>Category of pictures, as the lists show it and as its exported folder is named.</extracomment>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Video in album</source>
        <translation>Видео в альбоме</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>FaceTime</source>
        <translation>FaceTime</translation>
    </message>
    <message>
        <source>Safari Bookmarks</source>
        <translation>Закладки Safari</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>История Safari</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Notes Attachment</source>
        <translation>Вложения заметок</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Журнал вызовов</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Календари</translation>
    </message>
    <message>
        <source>Calendars Attachment</source>
        <translation>Вложения календарей</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>Reminders Attachment</source>
        <translation>Вложения напоминаний</translation>
    </message>
    <message>
        <source>App Photos</source>
        <translation>Фото приложений</translation>
    </message>
    <message>
        <source>App Videos</source>
        <translation>Видео приложений</translation>
    </message>
    <message>
        <source>App Audios</source>
        <translation>Аудио приложений</translation>
    </message>
    <message>
        <source>App Documents</source>
        <translation>Документы приложений</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>WhatsApp Attachment</source>
        <translation>Вложения WhatsApp</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>LINE Attachment</source>
        <translation>Вложения LINE</translation>
    </message>
    <message>
        <source>Third-party App Data</source>
        <translation>Данные сторонних приложений</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Системные данные</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>from %1</source>
        <extracomment>Below an exported chat page&apos;s heading: the program (%1) that wrote the page.</extracomment>
        <translation>Создано в %1</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: the chat&apos;s name.</extracomment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: the time of its latest message.</extracomment>
        <translation>Время</translation>
    </message>
    <message>
        <source>Latest message</source>
        <extracomment>Column of the exported chat page&apos;s table of chats.</extracomment>
        <translation>Последнее сообщение</translation>
    </message>
    <message>
        <source>Members</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: who takes part in it.</extracomment>
        <translation>Участники</translation>
    </message>
    <message>
        <source>WhatsApp Messages</source>
        <extracomment>Title of an exported page of WhatsApp chats (the browser&apos;s tab, the name of a PDF made of it).</extracomment>
        <translation>Сообщения WhatsApp</translation>
    </message>
    <message>
        <source>LINE Messages</source>
        <extracomment>Title of an exported page of LINE chats (the browser&apos;s tab, the name of a PDF made of it).</extracomment>
        <translation>Сообщения LINE</translation>
    </message>
</context>
<context>
    <name>CheckableHeaderView</name>
    <message>
        <source>Check all rows</source>
        <translation>Выбрать все строки</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>Other Number</source>
        <translation>Другой телефон</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>Мобильный телефон</translation>
    </message>
    <message>
        <source>Home Number</source>
        <translation>Домашний телефон</translation>
    </message>
    <message>
        <source>Work Number</source>
        <translation>Рабочий телефон</translation>
    </message>
    <message>
        <source>School Number</source>
        <translation>Школьный телефон</translation>
    </message>
    <message>
        <source>iPhone Number</source>
        <translation>Телефон iPhone</translation>
    </message>
    <message>
        <source>Apple Watch number</source>
        <translation>Телефон Apple Watch</translation>
    </message>
    <message>
        <source>Main Number</source>
        <translation>Основной телефон</translation>
    </message>
    <message>
        <source>Home Fax Number</source>
        <translation>Домашний факс</translation>
    </message>
    <message>
        <source>Work Fax Number</source>
        <translation>Рабочий факс</translation>
    </message>
    <message>
        <source>Pager Number</source>
        <translation>Пейджер</translation>
    </message>
    <message>
        <source>Other Email</source>
        <translation>Другая эл. почта</translation>
    </message>
    <message>
        <source>Home Email</source>
        <translation>Домашняя эл. почта</translation>
    </message>
    <message>
        <source>Work Email</source>
        <translation>Рабочая эл. почта</translation>
    </message>
    <message>
        <source>School Email</source>
        <translation>Школьная эл. почта</translation>
    </message>
    <message>
        <source>iCloud Email</source>
        <translation>Эл. почта iCloud</translation>
    </message>
    <message>
        <source>Other URL</source>
        <translation>Другой сайт</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Home URL</source>
        <translation>Личный сайт</translation>
    </message>
    <message>
        <source>Work URL</source>
        <translation>Рабочий сайт</translation>
    </message>
    <message>
        <source>School URL</source>
        <translation>Школьный сайт</translation>
    </message>
    <message>
        <source>Other Address</source>
        <translation>Другой адрес</translation>
    </message>
    <message>
        <source>Home Address</source>
        <translation>Домашний адрес</translation>
    </message>
    <message>
        <source>Work Address</source>
        <translation>Рабочий адрес</translation>
    </message>
    <message>
        <source>School Address</source>
        <translation>Школьный адрес</translation>
    </message>
    <message>
        <source>Other dates</source>
        <translation>Другие даты</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>День рождения</translation>
    </message>
    <message>
        <source>Chinese Birthdays</source>
        <translation>День рождения (китайский календарь)</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Годовщина</translation>
    </message>
    <message>
        <source>Other relationships</source>
        <translation>Другие связи</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Отец</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Мать</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Брат</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Сестра</translation>
    </message>
    <message>
        <source>Elder Brother</source>
        <translation>Старший брат</translation>
    </message>
    <message>
        <source>Elder Sister</source>
        <translation>Старшая сестра</translation>
    </message>
    <message>
        <source>Younger Brother</source>
        <translation>Младший брат</translation>
    </message>
    <message>
        <source>Younger Sister</source>
        <translation>Младшая сестра</translation>
    </message>
    <message>
        <source>Husband</source>
        <translation>Муж</translation>
    </message>
    <message>
        <source>Wife</source>
        <translation>Жена</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Партнёр</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Сын</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>Дочь</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>Друг</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Руководитель</translation>
    </message>
    <message>
        <source>Co-worker</source>
        <translation>Коллега</translation>
    </message>
    <message>
        <source>Other social profile</source>
        <translation>Другая соцсеть</translation>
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
        <translation>Другой мессенджер</translation>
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
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Компания:</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>День рождения:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Заметки:</translation>
    </message>
</context>
<context>
    <name>DecryptionFailure</name>
    <message>
        <source>The decryption library could not be loaded.</source>
        <translation>Не удалось загрузить библиотеку расшифровки.</translation>
    </message>
    <message>
        <source>The password is wrong.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>The backup is not encrypted.</source>
        <translation>Резервная копия не зашифрована.</translation>
    </message>
    <message>
        <source>The backup&apos;s keybag, which checks the password, is damaged.</source>
        <translation>Keybag резервной копии, по которому проверяется пароль, повреждён.</translation>
    </message>
    <message>
        <source>The backup&apos;s Manifest.db cannot be decrypted: it is damaged.</source>
        <translation>Не удаётся расшифровать файл Manifest.db резервной копии: он повреждён.</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 cannot be read.</source>
        <extracomment>%1 is the path of a file of the backup.</extracomment>
        <translation>Не удаётся прочитать файл %1 резервной копии.</translation>
    </message>
    <message>
        <source>The disk is full: the decrypted copy cannot be written into %1.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>Диск заполнен: не удаётся записать расшифрованную копию в %1.</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written: the folder %1 cannot hold its files.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>Не удаётся записать расшифрованную копию: папка %1 не может вместить её файлы.</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written into %1: its volume cannot keep it for you alone.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to; a FAT stick, for one, keeps no permissions.</extracomment>
        <translation>Не удаётся записать расшифрованную копию в %1: этот том не может закрыть её от других пользователей.</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written into %1: the folder is not empty.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>Не удаётся записать расшифрованную копию в %1: папка не пуста.</translation>
    </message>
    <message>
        <source>Sorry, the backup could not be decrypted. %1</source>
        <extracomment>%1 says what failed, in a sentence of its own.</extracomment>
        <translation>К сожалению, не удалось расшифровать резервную копию. %1</translation>
    </message>
</context>
<context>
    <name>DeviceBackupFailure</name>
    <message>
        <source>Your device could not be found. Please connect it and try again.</source>
        <translation>Устройство не найдено. Подключите его и попробуйте снова.</translation>
    </message>
    <message>
        <source>Your device does not trust this computer. Please unlock it, tap &quot;Trust&quot; on it and try again.</source>
        <translation>Устройство не доверяет этому компьютеру. Разблокируйте его, нажмите на нём «Доверять» и попробуйте снова.</translation>
    </message>
    <message>
        <source>The backup service of your device did not start. Please restart your device and try again.</source>
        <translation>Служба резервного копирования устройства не запустилась. Перезапустите устройство и попробуйте снова.</translation>
    </message>
    <message>
        <source>Your device was disconnected during its backup. Please reconnect it and try again.</source>
        <translation>Устройство было отключено во время резервного копирования. Подключите его снова и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The disk of this computer is full: the backup cannot be written.</source>
        <translation>Диск этого компьютера заполнен: не удаётся записать резервную копию.</translation>
    </message>
    <message>
        <source>The backup cannot be written on this computer (%1).</source>
        <extracomment>%1 is the backup program&apos;s own reason, in English.</extracomment>
        <translation>Не удаётся записать резервную копию на этом компьютере (%1).</translation>
    </message>
    <message>
        <source>Your device sent a file that does not belong in its backup, so the backup was stopped.</source>
        <translation>Устройство отправило файл, который не относится к его резервной копии, поэтому резервное копирование остановлено.</translation>
    </message>
    <message>
        <source>Sorry, the backup of your device failed. %1&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href=&quot;%2&quot;&gt;Check solutions&lt;/a&gt;</source>
        <extracomment>%1 says what failed, in a sentence of its own; %2 is the address of the help page.</extracomment>
        <translation>К сожалению, не удалось создать резервную копию устройства. %1&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href=&quot;%2&quot;&gt;Возможные решения&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceParser</name>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>you</source>
        <translation>вам</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other contact(s)</source>
        <translation>
            <numerusform>%1 и ещё %n контакт</numerusform>
            <numerusform>%1 и ещё %n контакта</numerusform>
            <numerusform>%1 и ещё %n контактов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Title of a starred WhatsApp message: who sent it, then the chat or person it went to.</extracomment>
        <translation>%1 → %2</translation>
    </message>
</context>
<context>
    <name>DocsTableModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
</context>
<context>
    <name>DocsV1TableView</name>
    <message>
        <source>Audios</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
</context>
<context>
    <name>ExportDeployDialog</name>
    <message>
        <source>Saving...</source>
        <extracomment>On the export-path dialog&apos;s button (140 pixels) while the folder is made.</extracomment>
        <translation>Сохранение…</translation>
    </message>
</context>
<context>
    <name>FaceTimeCallHistorModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Номер телефона</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Тип вызова</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>Входящий</translation>
    </message>
    <message>
        <source>Outgoing Call</source>
        <translation>Исходящий</translation>
    </message>
</context>
<context>
    <name>FiltrationDialog</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>За 7 дней</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>За месяц</translation>
    </message>
    <message>
        <source>Last three Months</source>
        <translation>За 3 месяца</translation>
    </message>
    <message>
        <source>Last Six Months</source>
        <translation>За полгода</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>За год</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>Свой период</translation>
    </message>
    <message>
        <source>Select Time</source>
        <translation>Выберите период</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дней назад</translation>
    </message>
    <message>
        <source>From (days)</source>
        <translation>С (дней назад)</translation>
    </message>
    <message>
        <source>To (days)</source>
        <translation>По (дней назад)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>LineChat</name>
    <message>
        <source>Video call</source>
        <translation>Видеозвонок</translation>
    </message>
    <message>
        <source>Voice call</source>
        <translation>Голосовой звонок</translation>
    </message>
    <message>
        <source>Group video started.</source>
        <translation>Начат групповой видеозвонок.</translation>
    </message>
    <message>
        <source>Group voice started.</source>
        <translation>Начат групповой голосовой звонок.</translation>
    </message>
</context>
<context>
    <name>MediaListModel</name>
    <message>
        <source>not in the backup</source>
        <extracomment>Read by screen readers for a tile or a row whose file the backup does not hold.</extracomment>
        <translation>нет в резервной копии</translation>
    </message>
</context>
<context>
    <name>MediaV1TableView</name>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фото</translation>
    </message>
</context>
<context>
    <name>MemoView</name>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>This note is locked!</source>
        <translation>Эта заметка защищена паролем.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Вложения</translation>
    </message>
</context>
<context>
    <name>MessageReading</name>
    <message>
        <source>Picture</source>
        <extracomment>A kind of chat message, read to assistive tools before its name.</extracomment>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Голосовое сообщение</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Contact card</source>
        <translation>Карточка контакта</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Вложение</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Геопозиция</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Стикер</translation>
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
        <translation>Цитата: %1</translation>
    </message>
    <message>
        <source>Quote of %1: %2</source>
        <extracomment>A quoted copy of someone&apos;s chat message, read to assistive tools: %1 wrote it.</extracomment>
        <translation>Цитата сообщения от %1: %2</translation>
    </message>
    <message>
        <source>Sent by you</source>
        <extracomment>Who wrote a chat message, read to assistive tools: the owner of the phone, then the time.</extracomment>
        <translation>Отправлено вами</translation>
    </message>
    <message>
        <source>Sent by you, %1</source>
        <translation>Отправлено вами, %1</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Received, %1</source>
        <translation>Получено, %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>Who wrote a chat message, read to assistive tools: a name or number, then the time.</extracomment>
        <translation>От %1</translation>
    </message>
    <message>
        <source>From %1, %2</source>
        <translation>От %1, %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two facts about a chat message, read to assistive tools one after the other.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>in the backup</source>
        <extracomment>Whether the file of a chat attachment is in the backup, read to assistive tools.</extracomment>
        <translation>есть в резервной копии</translation>
    </message>
    <message>
        <source>deleted</source>
        <extracomment>A chat message recovered from deleted data, read to assistive tools.</extracomment>
        <translation>удалено</translation>
    </message>
    <message>
        <source>Empty message</source>
        <extracomment>A chat message without any text, read to assistive tools.</extracomment>
        <translation>Пустое сообщение</translation>
    </message>
</context>
<context>
    <name>NavigationItemModel</name>
    <message>
        <source>(%1) could not be read</source>
        <extracomment>How assistive tools describe a category the scan could not read; %1 is the number of records read.</extracomment>
        <translation>(%1) не удалось прочитать</translation>
    </message>
</context>
<context>
    <name>NavigationItemView</name>
    <message>
        <source>Select ALL</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Select all categories</source>
        <extracomment>Spoken name of the box above the category list that ticks every category (the tool bar&apos;s box ticks a category&apos;s records).</extracomment>
        <translation>Выбрать все категории</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Recover Your Data from iOS Device Completely</source>
        <translation>Полностью восстановите свои данные с устройства iOS</translation>
    </message>
    <message>
        <source>Recover Data from iOS Device</source>
        <translation>Восстановить данные с устройства iOS</translation>
    </message>
    <message>
        <source>Support to retrieve deleted data from your iOS device directly, including messages, contacts, picture, etc.</source>
        <translation>Восстанавливает удалённые данные прямо с устройства iOS: сообщения, контакты, фотографии и многое другое.</translation>
    </message>
    <message>
        <source>Recover Data from iTunes Backup</source>
        <translation>Восстановить данные из резервной копии iTunes</translation>
    </message>
    <message>
        <source>Support to scan and preview data from iTunes backup.</source>
        <translation>Сканирует резервную копию iTunes и позволяет просмотреть её данные.</translation>
    </message>
    <message>
        <source>Recover Data from iCloud Backup</source>
        <translation>Восстановить данные из резервной копии iCloud</translation>
    </message>
    <message>
        <source>Support to recover data that synced to iCloud.</source>
        <translation>Восстанавливает данные, сохранённые в iCloud.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Языки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>Открыть папку журналов</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Don&apos;t open iTunes while the program is running, or the recovery will fail.</source>
        <translation>Не открывайте iTunes во время работы программы, иначе восстановить данные не удастся.</translation>
    </message>
    <message>
        <source>Please export the data locally for viewing.</source>
        <translation>Чтобы просмотреть данные, экспортируйте их на компьютер.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Quenrow (iOS) brings back what was lost on an iPhone or iPad: messages, contacts, photos, notes, chats and more, from the device itself, from an iTunes backup or from an iCloud backup. It is made by the Quenrow team, who build careful tools for getting people&apos;s data back.</source>
        <translation>Quenrow (iOS) возвращает то, что было потеряно на iPhone или iPad: сообщения, контакты, фотографии, заметки, чаты и многое другое — с самого устройства, из резервной копии iTunes или из резервной копии iCloud. Программу создаёт команда Quenrow, которая делает надёжные инструменты, помогающие людям вернуть свои данные.</translation>
    </message>
    <message>
        <source>Copyright © 2024 Quenrow. All rights reserved.</source>
        <translation>© Quenrow, 2024. Все права защищены.</translation>
    </message>
    <message>
        <source>Show All (%1)</source>
        <translation>Показать все (%1)</translation>
    </message>
    <message>
        <source>Show Existing (%1)</source>
        <translation>Показать существующие (%1)</translation>
    </message>
    <message>
        <source>Show Deleted (%1)</source>
        <translation>Показать удалённые (%1)</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>Check box above a list of records that ticks every record shown.</extracomment>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>Spoken name and tool tip of the funnel button that opens the date filter.</extracomment>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Тип %1</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>Вкладка %1</translation>
    </message>
    <message>
        <source>Change data export path</source>
        <translation>Изменить путь экспорта</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>The path is invalid, please choose again.</source>
        <translation>Недопустимый путь. Выберите другой.</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <extracomment>Spoken for the lock of a password-protected backup in the list of backups.</extracomment>
        <translation>Зашифрована</translation>
    </message>
    <message>
        <source>The path you chose does not have read and write permissions, please change the file export path.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Change the data export path</source>
        <translation>Нет прав на чтение и запись по выбранному пути. Измените путь экспорта.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Изменить путь экспорта</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Напомнить позже</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Waiting for checking...</source>
        <translation>Проверка обновлений...</translation>
    </message>
    <message>
        <source>Current version is up to date.</source>
        <translation>У вас установлена последняя версия.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Доступна новая версия.</translation>
    </message>
    <message>
        <source>Version: %1 | Size: %2 | Release Date: %3</source>
        <translation>Версия: %1 | Размер: %2 | Дата выпуска: %3</translation>
    </message>
    <message>
        <source>Fetch update info failed. Please try again later..</source>
        <translation>Не удалось получить сведения об обновлении. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>It takes a while to download and analyze the iCloud data. The scanning time depends on the data size of your iCloud backup. Please wait patiently!</source>
        <translation>Скачивание и анализ данных iCloud занимают некоторое время. Длительность сканирования зависит от размера резервной копии iCloud. Пожалуйста, подождите.</translation>
    </message>
    <message>
        <source>Please keep the device connection stable during the scanning process. How long the scan takes depends on the size of the device&apos;s data. The more data, the longer it takes. Please wait.</source>
        <translation>Не отключайте устройство во время сканирования. Длительность сканирования зависит от объёма данных на устройстве: чем больше данных, тем дольше. Пожалуйста, подождите.</translation>
    </message>
    <message>
        <source>The scanning time depends on your data size. It will take a long time to scan if you have a lot of data. Please wait patiently.</source>
        <translation>Длительность сканирования зависит от объёма ваших данных. Если данных много, сканирование займёт больше времени. Пожалуйста, подождите.</translation>
    </message>
    <message>
        <source>Note: If you can&apos;t find the data you need, try using other features. Or select different types of data to scan.</source>
        <translation>Примечание: если нужные данные не найдены, попробуйте другой способ восстановления или выберите для сканирования другие типы данных.</translation>
    </message>
    <message>
        <source>Note: If you don&apos;t find the data you want, please use &quot;Recover Data from iTunes Backup&quot; or go back to select other data types to scan again.</source>
        <translation>Примечание: если нужные данные не найдены, воспользуйтесь функцией «Восстановить данные из резервной копии iTunes» или вернитесь назад и выберите для сканирования другие типы данных.</translation>
    </message>
    <message>
        <source>No data found!</source>
        <translation>Данные не найдены.</translation>
    </message>
    <message>
        <source>Your device is detected in an abnormal state, please fix it first...</source>
        <translation>Устройство работает с ошибками. Сначала устраните неполадку...</translation>
    </message>
    <message>
        <source>Note: Your device has been detected in an abnormal state. You&apos;d better use the &lt;a style=&apos;color: #558AF8;text-decoration: none;&apos;href=&quot;%1&quot;&gt;iOS System Repair Tool&lt;/a&gt; to fix your device to a normal state first.</source>
        <translation>Примечание: устройство работает с ошибками. Рекомендуем сначала вернуть его в нормальное состояние с помощью &lt;a style=&apos;color: #558AF8;text-decoration: none;&apos;href=&quot;%1&quot;&gt;средства восстановления системы iOS&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Please connect your iOS device to PC</source>
        <translation>Подключите устройство iOS к компьютеру</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Примечание:</translation>
    </message>
    <message>
        <source>1. Make sure your device is unlocked.</source>
        <translation>1. Убедитесь, что устройство разблокировано.</translation>
    </message>
    <message>
        <source>2. Make sure connect one device to scan.</source>
        <translation>2. Для сканирования подключите только одно устройство.</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href = &quot;#&quot;&gt;Device is connected but unrecognized?</source>
        <translation>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href = &quot;#&quot;&gt;Устройство подключено, но не распознаётся?</translation>
    </message>
    <message>
        <source>No device detected? Please follow the steps below to try again.</source>
        <translation>Устройство не обнаружено? Выполните следующие действия и попробуйте снова.</translation>
    </message>
    <message>
        <source>Analyze device environment</source>
        <translation>Проверка устройства</translation>
    </message>
    <message>
        <source>Back up iOS device data %1</source>
        <translation>Резервное копирование данных устройства iOS %1</translation>
    </message>
    <message>
        <source>Decrypt data %1</source>
        <translation>Расшифровка данных %1</translation>
    </message>
    <message>
        <source>An error was encountered and the analysis device failed. Please try again!</source>
        <translation>Из-за ошибки не удалось проанализировать устройство. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Device: &lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt;</source>
        <translation>Устройство: &lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Cannot read your device. Please unlock it, tap &quot;Trust&quot; on it if it asks, then try again.</source>
        <translation>Не удаётся прочитать данные устройства. Разблокируйте его, нажмите «Доверять», если появится запрос, и попробуйте снова.</translation>
    </message>
    <message>
        <source>Not enough space! Please make sure there is more than 200MB of free space on your device and try again.</source>
        <translation>Недостаточно места. Убедитесь, что на устройстве свободно более 200 МБ, и попробуйте снова.</translation>
    </message>
    <message>
        <source>According to Apple&apos;s privacy policy, iOS13 and above versions require encrypted backups to scan call logs, FaceTime and Safari history. The program will set the backup password to &lt;font color=&quot;#558AF8&quot;;&gt;%1 (please remember this password)&lt;/font&gt;. It will take a long time, are you confirm to continue?</source>
        <translation>Согласно политике конфиденциальности Apple, в iOS 13 и новее для сканирования журнала вызовов, FaceTime и истории Safari нужна зашифрованная резервная копия. Программа установит пароль резервной копии &lt;font color=&quot;#558AF8&quot;;&gt;%1 (запомните этот пароль)&lt;/font&gt;. Это займёт много времени. Продолжить?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>There is not enough disk space to decrypt all backup. Do you want to continue?</source>
        <translation>На диске недостаточно места, чтобы расшифровать всю резервную копию. Продолжить?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Sorry, an error occurred(%1).&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href =&quot;%2&quot;&gt;Check solutions&lt;/a&gt;</source>
        <translation>К сожалению, произошла ошибка (%1).&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href =&quot;%2&quot;&gt;Возможные решения&lt;/a&gt;</translation>
    </message>
    <message>
        <source>1. Please tap &quot;Trust&quot; on your iOS device.</source>
        <translation>1. Нажмите «Доверять» на устройстве iOS.</translation>
    </message>
    <message>
        <source>2. Please enter your passcode on iOS device.</source>
        <translation>2. Введите код-пароль на устройстве iOS.</translation>
    </message>
    <message>
        <source>Note: If you don&apos;t see the trust prompt, please re-plug your device.</source>
        <translation>Примечание: если запрос на доверие не появился, отключите устройство и подключите его снова.</translation>
    </message>
    <message>
        <source>Please trust this computer on %1(%2) device.</source>
        <translation>Подтвердите на устройстве %1(%2), что доверяете этому компьютеру.</translation>
    </message>
    <message>
        <source>Analysing Your Device</source>
        <translation>Анализ устройства</translation>
    </message>
    <message>
        <source>Please enter passcode on your iOS device to continue.</source>
        <translation>Чтобы продолжить, введите код-пароль на устройстве iOS.</translation>
    </message>
    <message>
        <source>1. Unlock the device and try again.</source>
        <translation>1. Разблокируйте устройство и попробуйте снова.</translation>
    </message>
    <message>
        <source>2. Re-plug your device and make sure the connection is reliable. </source>
        <translation>2. Отключите устройство, подключите его снова и убедитесь, что кабель подключён надёжно. </translation>
    </message>
    <message>
        <source>3. Restart your device and program then reconnect your device.</source>
        <translation>3. Перезапустите устройство и программу, затем снова подключите устройство.</translation>
    </message>
    <message>
        <source>4. All methods failed? Please try to fix your device with the &lt;a style = &apos;color:#558AF8;font-size:16px;text-decoration: none;&apos;href=&quot;#&quot;&gt;iOS System Repair Tool&lt;/a&gt;.</source>
        <translation>4. Ничего не помогло? Попробуйте исправить устройство с помощью &lt;a style = &apos;color:#558AF8;font-size:16px;text-decoration: none;&apos;href=&quot;#&quot;&gt;средства восстановления системы iOS&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button that leaves the scan results for the previous page; about 12 characters fit.</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <extracomment>Button that starts reading the chosen categories from the device or backup; about 14 characters fit.</extracomment>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>Your device is disconnected, please reconnect.</source>
        <translation>Устройство отключено. Подключите его снова.</translation>
    </message>
    <message>
        <source>Backing up data, are you sure you want to exit the program?</source>
        <translation>Идёт резервное копирование. Вы действительно хотите выйти из программы?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt; is connected! Please select the types of data you want to recover.</source>
        <translation>Подключено устройство &lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt;. Выберите типы данных, которые нужно восстановить.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Select ALL</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Analyzing your iOS device, it will take some time....</source>
        <translation>Идёт анализ устройства iOS. Это займёт некоторое время...</translation>
    </message>
    <message>
        <source>It detected your iTunes backup is encrypted, please enter your password.</source>
        <translation>Резервная копия iTunes зашифрована. Введите пароль.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Расшифровать</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href=&quot;%1&quot;&gt;Forget iTunes backup password?</source>
        <translation>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href=&quot;%1&quot;&gt;Забыли пароль резервной копии iTunes?</translation>
    </message>
    <message>
        <source>Verifying password, please wait...</source>
        <translation>Проверка пароля, подождите...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Чаты</translation>
    </message>
    <message>
        <source>[Videos]</source>
        <translation>[Видео]</translation>
    </message>
    <message>
        <source>[Audios]</source>
        <translation>[Аудио]</translation>
    </message>
    <message>
        <source>[Photos]</source>
        <translation>[Фото]</translation>
    </message>
    <message>
        <source>[Attachment]</source>
        <translation>[Вложение]</translation>
    </message>
    <message>
        <source>To: </source>
        <translation>Кому: </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>Unsent</source>
        <extracomment>State of a chat message that never left the phone, shown beside it in the exported page.</extracomment>
        <translation>Не отправлено</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audios</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Individual message</source>
        <translation>Личные сообщения</translation>
    </message>
    <message>
        <source>Group message</source>
        <translation>Групповые сообщения</translation>
    </message>
    <message>
        <source>Starred message</source>
        <translation>Избранные сообщения</translation>
    </message>
    <message>
        <source>LINE Keep</source>
        <translation>LINE Keep</translation>
    </message>
    <message>
        <source>LINE Keep types</source>
        <translation>Типы записей LINE Keep</translation>
    </message>
    <message>
        <source>Texts</source>
        <extracomment>Kinds of LINE Keep items, as tabs above the list: texts, photos, videos, files, links, other.</extracomment>
        <translation>Тексты</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Failed to send</source>
        <translation>Не удалось отправить</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Цитата:</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Читать дальше</translation>
    </message>
    <message>
        <source>Contact Card</source>
        <translation>Карточка контакта</translation>
    </message>
    <message>
        <source>Before restoring data, please download the file first!</source>
        <translation>Чтобы восстановить данные, сначала скачайте файл.</translation>
    </message>
    <message>
        <source>This file has expired!</source>
        <translation>Срок хранения файла истёк.</translation>
    </message>
    <message>
        <source>This message has been deleted!</source>
        <translation>Это сообщение удалено.</translation>
    </message>
    <message>
        <source>Unsupported data type!</source>
        <translation>Неподдерживаемый тип данных.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>[Voice]</source>
        <translation>[Голосовое сообщение]</translation>
    </message>
    <message>
        <source>[Voice Call]</source>
        <translation>[Голосовой звонок]</translation>
    </message>
    <message>
        <source>[Contact Card]</source>
        <translation>[Карточка контакта]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Геопозиция]</translation>
    </message>
    <message>
        <source>[Documents]</source>
        <translation>[Документ]</translation>
    </message>
    <message>
        <source>[Sticker]</source>
        <translation>[Стикер]</translation>
    </message>
    <message>
        <source>[Emojis]</source>
        <translation>[Эмодзи]</translation>
    </message>
    <message>
        <source>&apos;s LINE Chat</source>
        <translation> — чат LINE</translation>
    </message>
    <message>
        <source>Single Messages</source>
        <translation>Личные сообщения</translation>
    </message>
    <message>
        <source>&apos;s Single Messages</source>
        <translation> — личные сообщения</translation>
    </message>
    <message>
        <source>Group Messages</source>
        <translation>Групповые сообщения</translation>
    </message>
    <message>
        <source>&apos;s Group Messages</source>
        <translation> — групповые сообщения</translation>
    </message>
    <message>
        <source>&apos;s LINE Keep</source>
        <translation> — LINE Keep</translation>
    </message>
    <message>
        <source>&apos;s WhatsApp Chat</source>
        <translation> — чат WhatsApp</translation>
    </message>
    <message>
        <source>Starred Messages</source>
        <translation>Избранные сообщения</translation>
    </message>
    <message>
        <source>&apos;s Starred Messages</source>
        <translation> — избранные сообщения</translation>
    </message>
    <message>
        <source>You joined using this group&apos;s invite link</source>
        <translation>Вы присоединились к группе по ссылке-приглашению</translation>
    </message>
    <message>
        <source>You turned on disappearing messages. All new messages will disappear from this chat 24 hours after they&apos;re sent</source>
        <translation>Вы включили исчезающие сообщения. Все новые сообщения в этом чате будут исчезать через 24 часа после отправки</translation>
    </message>
    <message>
        <source>You were added</source>
        <translation>Вас добавили</translation>
    </message>
    <message>
        <source>You left</source>
        <translation>Вы вышли из группы</translation>
    </message>
    <message>
        <source>You started a call</source>
        <translation>Вы начали звонок</translation>
    </message>
    <message>
        <source>You started a video call</source>
        <translation>Вы начали видеозвонок</translation>
    </message>
    <message>
        <source>You blocked this contact</source>
        <translation>Вы заблокировали этот контакт</translation>
    </message>
    <message>
        <source>You unblocked this contact</source>
        <translation>Вы разблокировали этот контакт</translation>
    </message>
    <message>
        <source>You created a broadcast list</source>
        <translation>Вы создали список рассылки</translation>
    </message>
    <message>
        <source>Group call ended</source>
        <translation>Групповой звонок завершён</translation>
    </message>
    <message>
        <source>Voice call ended</source>
        <translation>Голосовой звонок завершён</translation>
    </message>
    <message>
        <source>Please press &quot;Ctrl&quot; + &quot;F&quot; to search.</source>
        <translation>Для поиска по странице нажмите Ctrl+F.</translation>
    </message>
    <message>
        <source>Outgoing Call</source>
        <translation>Исходящий</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>Входящий</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Priority of a reminder (High, Middle, Low, None).</extracomment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>State of a reminder in its detail row and the exported reminders.</extracomment>
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Не выполнено</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Отчество</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Компания</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Отдел</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>День рождения</translation>
    </message>
    <message>
        <source>Job Title</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Псевдоним</translation>
    </message>
    <message>
        <source>Getting iTunes backup list....</source>
        <translation>Получение списка резервных копий iTunes...</translation>
    </message>
    <message>
        <source>Decrypting iTunes backup....</source>
        <translation>Расшифровка резервной копии iTunes...</translation>
    </message>
    <message>
        <source>Note: This will take some time, please be patient.</source>
        <translation>Примечание: это займёт некоторое время. Пожалуйста, подождите.</translation>
    </message>
    <message>
        <source>You are decrypting your iTunes backup, do you want to cancel?</source>
        <translation>Идёт расшифровка резервной копии iTunes. Отменить её?</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Please select the data type you need to recover.</source>
        <translation>Выберите типы данных, которые нужно восстановить.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Backup Time</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>Модель устройства</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>iTunes backups</source>
        <translation>Резервные копии iTunes</translation>
    </message>
    <message>
        <source>Note: If your backup is not shown in the list, you can &lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;choose&lt;/a&gt; a backup file from another folder to recover.</source>
        <translation>Примечание: если нужной резервной копии нет в списке, вы можете &lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;выбрать&lt;/a&gt; резервную копию в другой папке.</translation>
    </message>
    <message>
        <source>There is no iTunes backup file in this folder, please select another backup.</source>
        <translation>В этой папке нет резервной копии iTunes. Выберите другую резервную копию.</translation>
    </message>
    <message>
        <source>Sorry, decrypting this backup will take approximately %1 of space. Please clean up your disk and try again.</source>
        <translation>Для расшифровки этой резервной копии потребуется около %1 свободного места. Освободите место на диске и попробуйте снова.</translation>
    </message>
    <message>
        <source>Sorry, the backup could not be decrypted. Please try again.</source>
        <translation>К сожалению, не удалось расшифровать резервную копию. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Sorry, your iTunes backup file was not found.</source>
        <translation>К сожалению, резервная копия iTunes не найдена.</translation>
    </message>
    <message>
        <source>Sign into iCloud</source>
        <translation>Вход в iCloud</translation>
    </message>
    <message>
        <source>Note:
1. To prevent iCloud content from being changed, please don&apos;t connect the device to the computer.
2. We take your privacy and security seriously and will never keep your Apple account details.
3. Phone number is not supported at the moment! Please use email to sign into iCloud.
</source>
        <translation>Примечание:
1. Чтобы содержимое iCloud не изменилось, не подключайте устройство к компьютеру.
2. Мы серьёзно относимся к вашей конфиденциальности и безопасности и никогда не сохраняем данные вашей учётной записи Apple.
3. Вход по номеру телефона пока не поддерживается. Для входа в iCloud используйте адрес электронной почты.
</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;Forgot Apple ID or Password?</source>
        <translation>&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;Забыли Apple ID или пароль?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;%1&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again!</source>
        <translation>Проверьте подключение к интернету и попробуйте снова.</translation>
    </message>
    <message>
        <source>Your Apple ID or password is incorrect!</source>
        <translation>Неверный Apple ID или пароль.</translation>
    </message>
    <message>
        <source>iCloud is not available on this platform.</source>
        <translation>В этой системе iCloud недоступен.</translation>
    </message>
    <message>
        <source>Login failed due to unknown reasons! Please check for &lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;%1&quot;&gt;available solutions&lt;/a&gt;.</source>
        <translation>Не удалось войти по неизвестной причине. Ознакомьтесь с &lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;%1&quot;&gt;возможными решениями&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Two-factor authentication is enabled for this account. Please enter the verification code received on the device.</source>
        <translation>Для этой учётной записи включена двухфакторная аутентификация. Введите код проверки, полученный на устройстве.</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #558AF8;;font-size: 16px;&apos;href = &quot;#&quot;&gt;Apple advice</source>
        <translation>&lt;a style=&apos;color: #558AF8;;font-size: 16px;&apos;href = &quot;#&quot;&gt;Рекомендации Apple</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Цифра %1</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;SMS code%2</source>
        <translation>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;Код по SMS%2</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;Resend a code%2</source>
        <translation>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;Отправить код снова%2</translation>
    </message>
    <message>
        <source>SMS code</source>
        <translation>Код по SMS</translation>
    </message>
    <message>
        <source>Resend a code</source>
        <translation>Отправить код снова</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;Frequent verification, try later!&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;Слишком много попыток. Повторите позже.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;Incorrect verification code!&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;Неверный код проверки.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>%1&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;(Sign out)</source>
        <translation>%1&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;(Выйти)</translation>
    </message>
    <message>
        <source>Are you sure you want to return? You will need to re-sign into iCloud after returning.</source>
        <translation>Вернуться назад? После этого потребуется снова войти в iCloud.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Вернуться</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button below the list of iTunes backups that goes on to the choice of categories; about 12 characters fit.</extracomment>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Please select an iTunes backup to scan.</source>
        <translation>Выберите резервную копию iTunes для сканирования.</translation>
    </message>
    <message>
        <source>Please select the data types you want to recover.</source>
        <translation>Выберите типы данных, которые нужно восстановить.</translation>
    </message>
    <message>
        <source>Recover</source>
        <extracomment>Button of the scan results that writes the ticked records to a folder (verb); about 12 characters fit.</extracomment>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Failed to download data! Please try again or sign in with another Apple ID.</source>
        <translation>Не удалось скачать данные. Попробуйте ещё раз или войдите с другим Apple ID.</translation>
    </message>
    <message>
        <source>Are you sure you want to return? You will need to re-download the data after returning.</source>
        <translation>Вернуться назад? После этого данные придётся скачать заново.</translation>
    </message>
    <message>
        <source>Scanning data, are you sure you want to return?</source>
        <translation>Идёт сканирование. Вы действительно хотите вернуться назад?</translation>
    </message>
    <message>
        <source>Are you sure you want to return? If you do, you need to scan data again.</source>
        <translation>Вернуться назад? После этого данные придётся сканировать заново.</translation>
    </message>
    <message>
        <source>Downloading data from iCloud backup, are you sure you want to stop now? Data cannot be completely downloaded after stopping.</source>
        <translation>Идёт скачивание данных из резервной копии iCloud. Остановить его? В этом случае будут скачаны не все данные.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop? If you do, some of the data scanning will fail.</source>
        <translation>Остановить сканирование? В этом случае часть данных не будет просканирована.</translation>
    </message>
    <message>
        <source>Scanning data, are you sure you want to exit the program?</source>
        <translation>Идёт сканирование. Вы действительно хотите выйти из программы?</translation>
    </message>
    <message>
        <source>The scanning process is complete, are you sure you want to exit? If you exit, the scan results will not be saved.</source>
        <translation>Сканирование завершено. Вы действительно хотите выйти? Результаты сканирования не будут сохранены.</translation>
    </message>
    <message>
        <source>Your device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) has been disconnected and scanning has been interrupted.The program will parse and display the successfully scanned data.</source>
        <translation>Устройство (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) отключено, сканирование прервано. Программа обработает и покажет данные, которые удалось просканировать.</translation>
    </message>
    <message>
        <source>The device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) is disconnected, some data type recovery will fail!</source>
        <translation>Устройство (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) отключено. Часть данных восстановить не удастся.</translation>
    </message>
    <message>
        <source>Please select the data you want to recover.</source>
        <translation>Выберите данные, которые нужно восстановить.</translation>
    </message>
    <message>
        <source>Insufficient space, export data failed! Please ensure that there is more than 100MB in the disk space.</source>
        <translation>Недостаточно места на диске, экспорт не выполнен. Убедитесь, что на диске свободно более 100 МБ.</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n piece(s) data has been downloaded, please recover your data as soon as possible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Note: Please go back and download again if you can&apos;t find the data you need.&lt;/font&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Скачан %n элемент данных. Рекомендуем восстановить данные как можно скорее.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Примечание: если нужных данных нет, вернитесь назад и скачайте их снова.&lt;/font&gt;</numerusform>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Скачано %n элемента данных. Рекомендуем восстановить данные как можно скорее.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Примечание: если нужных данных нет, вернитесь назад и скачайте их снова.&lt;/font&gt;</numerusform>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Скачано %n элементов данных. Рекомендуем восстановить данные как можно скорее.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Примечание: если нужных данных нет, вернитесь назад и скачайте их снова.&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n data has been scanned completely, please recover your data as soon as possible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Note: The deleted data will be overwritten easily as you keep using your device, so the program will scan for different results each time. If you find the deleted data, it is recommended to recover it as soon as possible.&lt;/font&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Сканирование завершено, найден %n элемент данных. Рекомендуем восстановить данные как можно скорее.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Примечание: при дальнейшем использовании устройства удалённые данные легко перезаписываются, поэтому результаты каждого сканирования могут отличаться. Если вы нашли удалённые данные, рекомендуем восстановить их как можно скорее.&lt;/font&gt;</numerusform>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Сканирование завершено, найдено %n элемента данных. Рекомендуем восстановить данные как можно скорее.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Примечание: при дальнейшем использовании устройства удалённые данные легко перезаписываются, поэтому результаты каждого сканирования могут отличаться. Если вы нашли удалённые данные, рекомендуем восстановить их как можно скорее.&lt;/font&gt;</numerusform>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;Сканирование завершено, найдено %n элементов данных. Рекомендуем восстановить данные как можно скорее.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Примечание: при дальнейшем использовании устройства удалённые данные легко перезаписываются, поэтому результаты каждого сканирования могут отличаться. Если вы нашли удалённые данные, рекомендуем восстановить их как можно скорее.&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s Messages</source>
        <translation>Сообщения: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>a contact&apos;s note</comment>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>(%1s)</source>
        <extracomment>Seconds left before a new code can be asked for, after the link&apos;s text.</extracomment>
        <translation>(%1 с)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Unknown member</source>
        <translation>Неизвестный участник</translation>
    </message>
    <message>
        <source>Save this conversation as PDF? Find the three dots in the upper right corner of the browser -&gt; find &quot;Print&quot; -&gt; the printer option and select &quot;Save as PDF&quot;.</source>
        <translation>Хотите сохранить этот чат в PDF? Нажмите на три точки в правом верхнем углу браузера, выберите «Печать» и в списке принтеров выберите «Сохранить как PDF».</translation>
    </message>
    <message>
        <source>You created group %1</source>
        <translation>Вы создали группу %1</translation>
    </message>
    <message>
        <source>%1 created group %2</source>
        <translation>%1 создал(-а) группу %2</translation>
    </message>
    <message>
        <source>You changed this group&apos;s icon</source>
        <translation>Вы изменили изображение группы</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s icon</source>
        <translation>%1 изменил(-а) изображение группы</translation>
    </message>
    <message>
        <source>You changed the subject from %1 to %2</source>
        <translation>Вы изменили тему с %1 на %2</translation>
    </message>
    <message>
        <source>%1 changed the subject from %2 to %3</source>
        <translation>%1 изменил(-а) тему с %2 на %3</translation>
    </message>
    <message>
        <source>%1 joined using this group&apos;s invite link</source>
        <translation>%1 присоединился(-ась) по ссылке-приглашению группы</translation>
    </message>
    <message>
        <source>You changed the group description to %1</source>
        <translation>Вы изменили описание группы на %1</translation>
    </message>
    <message>
        <source>%1 changed the group description to %2</source>
        <translation>%1 изменил(-а) описание группы на %2</translation>
    </message>
    <message>
        <source>%1 turned on disappearing messages. All new messages will disappear from this chat 24 hours after they&apos;re sent</source>
        <translation>%1 включил(-а) исчезающие сообщения. Все новые сообщения в этом чате будут исчезать через 24 часа после отправки</translation>
    </message>
    <message>
        <source>You turned off disappearing messages</source>
        <translation>Вы выключили исчезающие сообщения</translation>
    </message>
    <message>
        <source>%1 turned off disappearing messages</source>
        <translation>%1 выключил(-а) исчезающие сообщения</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow only admins to edit this group&apos;s info</source>
        <translation>Вы изменили настройки группы: изменять данные группы могут только администраторы</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow only admins to edit this group&apos;s info</source>
        <translation>%1 изменил(-а) настройки группы: изменять данные группы могут только администраторы</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow all participants to edit this group&apos;s info</source>
        <translation>Вы изменили настройки группы: изменять данные группы могут все участники</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow all participants to edit this group&apos;s info</source>
        <translation>%1 изменил(-а) настройки группы: изменять данные группы могут все участники</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow only admins to send messages to this group</source>
        <translation>Вы изменили настройки группы: отправлять сообщения в группу могут только администраторы</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow only admins to send messages to this group</source>
        <translation>%1 изменил(-а) настройки группы: отправлять сообщения в группу могут только администраторы</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow all participants to send messages to this group</source>
        <translation>Вы изменили настройки группы: отправлять сообщения в группу могут все участники</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow all participants to send messages to this group</source>
        <translation>%1 изменил(-а) настройки группы: отправлять сообщения в группу могут все участники</translation>
    </message>
    <message>
        <source>Somebody was added</source>
        <translation>Кто-то был добавлен</translation>
    </message>
    <message>
        <source>%1 was added</source>
        <translation>%1 добавлен(-а)</translation>
    </message>
    <message>
        <source>%1 added you</source>
        <translation>%1 добавил(-а) вас</translation>
    </message>
    <message>
        <source>You added %1</source>
        <translation>Вы добавили %1</translation>
    </message>
    <message>
        <source>%1 added %2</source>
        <translation>%1 добавил(-а) %2</translation>
    </message>
    <message>
        <source>%1 removed you</source>
        <translation>%1 удалил(-а) вас</translation>
    </message>
    <message>
        <source>You removed %1</source>
        <translation>Вы удалили %1</translation>
    </message>
    <message>
        <source>%1 removed %2</source>
        <translation>%1 удалил(-а) %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 вышел(-ла) из группы</translation>
    </message>
    <message>
        <source>%1 has joined</source>
        <translation>%1 присоединился(-ась)</translation>
    </message>
    <message>
        <source>%1 has been changed to %2</source>
        <translation>%1 изменено на %2</translation>
    </message>
    <message>
        <source>%1 started a call</source>
        <translation>%1 начал(-а) звонок</translation>
    </message>
    <message>
        <source>%1 started a video call</source>
        <translation>%1 начал(-а) видеозвонок</translation>
    </message>
    <message>
        <source>You&apos;re now an admin</source>
        <translation>Теперь вы администратор</translation>
    </message>
    <message>
        <source>%1 is now an admin</source>
        <translation>%1 теперь администратор</translation>
    </message>
    <message>
        <source>You&apos;re no longer an admin</source>
        <translation>Вы больше не администратор</translation>
    </message>
    <message>
        <source>%1 is no longer an admin</source>
        <translation>%1 больше не администратор</translation>
    </message>
    <message>
        <source>You created a broadcast list with %1 recipients</source>
        <translation>Вы создали список рассылки на %1 получателей</translation>
    </message>
    <message>
        <source>%1 created a broadcast list with %2 recipients</source>
        <translation>%1 создал(-а) список рассылки на %2 получателей</translation>
    </message>
    <message>
        <source>%1 created a broadcast list</source>
        <translation>%1 создал(-а) список рассылки</translation>
    </message>
    <message>
        <source>somebody</source>
        <extracomment>A member of a WhatsApp group whose name is unknown, inside an event sentence.</extracomment>
        <translation>кто-то</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of WhatsApp group members (&quot;Ann, Bob and Cem&quot;).</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1: </source>
        <extracomment>A label before its value in a detail pane (the value follows). Write the separator as your language does.</extracomment>
        <translation>%1: </translation>
    </message>
    <message>
        <source>This attachment is not in the backup.</source>
        <extracomment>Said of a message&apos;s attachment (photo, video, file) that the backup lacks, in the chat panes and pages.</extracomment>
        <translation>Этого вложения нет в резервной копии.</translation>
    </message>
    <message>
        <source>LINE Chat</source>
        <translation>Чат LINE</translation>
    </message>
    <message>
        <source>WhatsApp Chat</source>
        <translation>Чат WhatsApp</translation>
    </message>
    <message>
        <source>Conversation</source>
        <extracomment>The pane showing the chosen conversation&apos;s messages, as assistive tools name it.</extracomment>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Save this list as PDF? Find the three dots in the upper right corner of the browser -&gt; find &quot;Print&quot; -&gt; the printer option and select &quot;Save as PDF&quot;.</source>
        <translation>Хотите сохранить этот список в PDF? Нажмите на три точки в правом верхнем углу браузера, выберите «Печать» и в списке принтеров выберите «Сохранить как PDF».</translation>
    </message>
    <message>
        <source>The file path %1 does not exist, please change the path to export.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Change the data export path</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Указанный путь %1 не существует. Измените путь экспорта.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Изменить путь экспорта</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, as the folder it would be in does not exist. Please choose again.</source>
        <extracomment>%1 is the export folder&apos;s path; the folder above it is missing (a drive that is not connected).</extracomment>
        <translation>Не удаётся создать папку %1: папка, в которой она должна находиться, не существует. Выберите другую.</translation>
    </message>
    <message>
        <source>This attachment could not be looked up: the backup&apos;s Manifest.db is damaged.</source>
        <extracomment>Said of a message&apos;s attachment (photo, video, file) that was not found because the backup&apos;s list of files, Manifest.db, is damaged, in the chat panes and pages: the backup may hold it all the same.</extracomment>
        <translation>Не удалось найти это вложение: файл Manifest.db резервной копии повреждён.</translation>
    </message>
    <message>
        <source>Select all records</source>
        <extracomment>Spoken name of the tool bar&apos;s box that ticks every record the view shows (the box above the category list ticks whole categories).</extracomment>
        <translation>Выбрать все элементы</translation>
    </message>
    <message>
        <source>Removing the decrypted copy made earlier, please wait...</source>
        <translation>Удаление ранее созданной расшифрованной копии, подождите...</translation>
    </message>
    <message>
        <source>Data types</source>
        <extracomment>Spoken for the list of the categories that can be downloaded from iCloud.</extracomment>
        <translation>Типы данных</translation>
    </message>
    <message>
        <source>Your device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) has been disconnected and scanning has been interrupted.</source>
        <translation>Устройство (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) отключено, сканирование прервано.</translation>
    </message>
    <message>
        <source>The decrypted copy made earlier could not be removed: %1&lt;br&gt;Remove it, then try again.</source>
        <translation>Не удалось удалить ранее расшифрованную копию: %1&lt;br&gt;Удалите её и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>RecoverAsCsv</name>
    <message>
        <source>Apple Watch number</source>
        <translation>Телефон Apple Watch</translation>
    </message>
    <message>
        <source>Home Number</source>
        <translation>Домашний телефон</translation>
    </message>
    <message>
        <source>Home Fax Number</source>
        <translation>Домашний факс</translation>
    </message>
    <message>
        <source>Main Number</source>
        <translation>Основной телефон</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>Мобильный телефон</translation>
    </message>
    <message>
        <source>Pager Number</source>
        <translation>Пейджер</translation>
    </message>
    <message>
        <source>School Number</source>
        <translation>Школьный телефон</translation>
    </message>
    <message>
        <source>Work Number</source>
        <translation>Рабочий телефон</translation>
    </message>
    <message>
        <source>Work Fax Number</source>
        <translation>Рабочий факс</translation>
    </message>
    <message>
        <source>iPhone Number</source>
        <translation>Телефон iPhone</translation>
    </message>
    <message>
        <source>Home Email</source>
        <translation>Домашняя эл. почта</translation>
    </message>
    <message>
        <source>School Email</source>
        <translation>Школьная эл. почта</translation>
    </message>
    <message>
        <source>Work Email</source>
        <translation>Рабочая эл. почта</translation>
    </message>
    <message>
        <source>iCloud Email</source>
        <translation>Эл. почта iCloud</translation>
    </message>
    <message>
        <source>Home URL</source>
        <translation>Личный сайт</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>School URL</source>
        <translation>Школьный сайт</translation>
    </message>
    <message>
        <source>Work URL</source>
        <translation>Рабочий сайт</translation>
    </message>
    <message>
        <source>Home Address</source>
        <translation>Домашний адрес</translation>
    </message>
    <message>
        <source>School Address</source>
        <translation>Школьный адрес</translation>
    </message>
    <message>
        <source>Work Address</source>
        <translation>Рабочий адрес</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Годовщина</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>День рождения</translation>
    </message>
    <message>
        <source>Chinese Birthdays</source>
        <translation>День рождения (китайский календарь)</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Брат</translation>
    </message>
    <message>
        <source>Co-worker</source>
        <translation>Коллега</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>Дочь</translation>
    </message>
    <message>
        <source>Elder Brother</source>
        <translation>Старший брат</translation>
    </message>
    <message>
        <source>Elder Sister</source>
        <translation>Старшая сестра</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Отец</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>Друг</translation>
    </message>
    <message>
        <source>Husband</source>
        <translation>Муж</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Мать</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Партнёр</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Сестра</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Сын</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Руководитель</translation>
    </message>
    <message>
        <source>Wife</source>
        <translation>Жена</translation>
    </message>
    <message>
        <source>Younger Brother</source>
        <translation>Младший брат</translation>
    </message>
    <message>
        <source>Younger Sister</source>
        <translation>Младшая сестра</translation>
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
        <translation>Другой телефон</translation>
    </message>
    <message>
        <source>Other Email</source>
        <translation>Другая эл. почта</translation>
    </message>
    <message>
        <source>Other URL</source>
        <translation>Другой сайт</translation>
    </message>
    <message>
        <source>Other Address</source>
        <translation>Другой адрес</translation>
    </message>
    <message>
        <source>Other dates</source>
        <translation>Другие даты</translation>
    </message>
    <message>
        <source>Other relationships</source>
        <translation>Другие связи</translation>
    </message>
    <message>
        <source>Other social profile</source>
        <translation>Другая соцсеть</translation>
    </message>
    <message>
        <source>Other instant message</source>
        <translation>Другой мессенджер</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Вложения</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>Тип вызова</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Дата напоминания</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Отчество</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Компания</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Отдел</translation>
    </message>
    <message>
        <source>Job Title</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Псевдоним</translation>
    </message>
</context>
<context>
    <name>RecoverNatManager</name>
    <message>
        <source>could not be copied</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>не удалось скопировать</translation>
    </message>
    <message>
        <source>not in the backup</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>нет в резервной копии</translation>
    </message>
    <message>
        <source>could not be looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>не удалось найти: файл Manifest.db резервной копии повреждён</translation>
    </message>
    <message>
        <source>could not be written: the disk is full</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>не удалось записать: диск заполнен</translation>
    </message>
    <message>
        <source>could not be written: the export folder is gone</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>не удалось записать: папка экспорта исчезла</translation>
    </message>
    <message>
        <source>not written: the run stopped, the disk is full</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover stopped before it, because the disk is full.</extracomment>
        <translation>не записан: восстановление остановлено, диск заполнен</translation>
    </message>
    <message>
        <source>not written: the run stopped, the export folder is gone</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover stopped before it, because its folder is gone.</extracomment>
        <translation>не записан: восстановление остановлено, папка экспорта исчезла</translation>
    </message>
    <message>
        <source>not written: the run stopped</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover was stopped before it.</extracomment>
        <translation>не записан: восстановление остановлено</translation>
    </message>
    <message>
        <source>RECOVER NOT FINISHED.txt</source>
        <extracomment>Name of the file a Recover writes first into its folder and removes once it ends: a Recover that a crash or a kill cut short leaves it there. A file name: no &quot;/&quot;, &quot;:&quot;, &quot;?&quot; or &quot;*&quot;.</extracomment>
        <translation>ВОССТАНОВЛЕНИЕ НЕ ЗАВЕРШЕНО.txt</translation>
    </message>
    <message>
        <source>This Recover did not finish: Quenrow (iOS) ended before it was done (it was closed, it crashed or the computer stopped).

Every file in this folder is whole, but some of what was chosen may be missing. Recover again to get everything; this folder can then be deleted.
</source>
        <extracomment>The text of that file, for the person who opens the folder.</extracomment>
        <translation>Это восстановление не завершилось: Quenrow (iOS) закрылся раньше, чем закончил (его закрыли, произошёл сбой или компьютер выключился).

Каждый файл в этой папке цел, но части выбранного может не хватать. Запустите восстановление снова, чтобы получить всё; после этого эту папку можно удалить.
</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup, written</source>
        <extracomment>Before the name of a file a Recover wrote, in export-log.txt: the backup holds several files of the name a record (an event, a reminder) gives its attachment, and nothing tells which is the record&apos;s; each was written, and the record names each with this mark.</extracomment>
        <translation>один из нескольких файлов с этим именем в резервной копии, записан</translation>
    </message>
</context>
<context>
    <name>RecoverNoticeDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>RecoverPathunreadabilityDialog</name>
    <message>
        <source>If you wan to change the file export path, go to &lt;a style=&apos;color: #558AF8;font-size:14px;text-decoration: none;&apos;href=&quot;#&quot;&gt;Settings&lt;/a&gt;.</source>
        <translation>Чтобы изменить путь экспорта, откройте &lt;a style=&apos;color: #558AF8;font-size:14px;text-decoration: none;&apos;href=&quot;#&quot;&gt;Настройки&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>RecoverProgressDialog</name>
    <message>
        <source>Exporting data</source>
        <translation>Экспорт данных</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Exporting data %1 %2 %3</source>
        <translation>Экспорт данных %1 %2 %3</translation>
    </message>
    <message>
        <source>Exporting data, are you sure you want to stop?</source>
        <translation>Идёт экспорт данных. Остановить его?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>RecoverSuccessDialog</name>
    <message>
        <source>Recover failed! Please try again.</source>
        <translation>Не удалось восстановить данные. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>%1 data restored successful, but %2 data restored failed.
please keep your device connection stable and try again later.</source>
        <translation>Восстановлено элементов: %1. Не удалось восстановить: %2.
Не отключайте устройство во время восстановления и повторите попытку позже.</translation>
    </message>
    <message>
        <source>%1 data restored successful, but %2 data restored failed.</source>
        <translation>Восстановлено элементов: %1. Не удалось восстановить: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n data restored successfully!</source>
        <translation>
            <numerusform>Восстановлен %n элемент.</numerusform>
            <numerusform>Восстановлено %n элемента.</numerusform>
            <numerusform>Восстановлено %n элементов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files are not in the backup.</source>
        <translation>
            <numerusform>%n файла нет в резервной копии.</numerusform>
            <numerusform>%n файлов нет в резервной копии.</numerusform>
            <numerusform>%n файлов нет в резервной копии.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written: the disk is full.</source>
        <translation>
            <numerusform>Не удалось записать %n файл: диск заполнен.</numerusform>
            <numerusform>Не удалось записать %n файла: диск заполнен.</numerusform>
            <numerusform>Не удалось записать %n файлов: диск заполнен.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written: the export folder is gone.</source>
        <translation>
            <numerusform>Не удалось записать %n файл: папка экспорта исчезла.</numerusform>
            <numerusform>Не удалось записать %n файла: папка экспорта исчезла.</numerusform>
            <numerusform>Не удалось записать %n файлов: папка экспорта исчезла.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be copied.</source>
        <translation>
            <numerusform>Не удалось скопировать %n файл.</numerusform>
            <numerusform>Не удалось скопировать %n файла.</numerusform>
            <numerusform>Не удалось скопировать %n файлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n data could be restored.</source>
        <translation>
            <numerusform>Не удалось восстановить ни одного из %n элемента.</numerusform>
            <numerusform>Не удалось восстановить ни одного из %n элементов.</numerusform>
            <numerusform>Не удалось восстановить ни одного из %n элементов.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of these files is in &quot;%1&quot;.</source>
        <translation>Список этих файлов находится в «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be looked up: the backup&apos;s Manifest.db is damaged.</source>
        <extracomment>Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>
            <numerusform>Не удалось найти %n файл: файл Manifest.db резервной копии повреждён.</numerusform>
            <numerusform>Не удалось найти %n файла: файл Manifest.db резервной копии повреждён.</numerusform>
            <numerusform>Не удалось найти %n файлов: файл Manifest.db резервной копии повреждён.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not written: the Recover stopped.</source>
        <extracomment>Files of a Recover that were not written because the Recover stopped before them.</extracomment>
        <translation>
            <numerusform>%n файл не записан: восстановление остановлено.</numerusform>
            <numerusform>%n файла не записаны: восстановление остановлено.</numerusform>
            <numerusform>%n файлов не записано: восстановление остановлено.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Recover stopped: the disk is full.</source>
        <extracomment>Said when a Recover ended before writing everything because the disk filled up.</extracomment>
        <translation>Восстановление остановлено: диск заполнен.</translation>
    </message>
    <message>
        <source>The Recover stopped: the export folder is gone.</source>
        <extracomment>Said when a Recover ended before writing everything because its folder could not be written any more.</extracomment>
        <translation>Восстановление остановлено: папка экспорта исчезла.</translation>
    </message>
    <message numerus="yes">
        <source>%n files are one of several of their name in the backup: each was written, and marked where its record names it.</source>
        <extracomment>Files a Recover wrote that are each one of several files of the name an event&apos;s or a reminder&apos;s attachment has in the backup: nothing tells which is the record&apos;s, so each was written and the record names each with a mark.</extracomment>
        <translation>
            <numerusform>%n файл — один из нескольких файлов с таким именем в резервной копии: он записан и отмечен там, где его называет запись.</numerusform>
            <numerusform>%n файла — каждый один из нескольких файлов с таким именем в резервной копии: каждый записан и отмечен там, где его называет запись.</numerusform>
            <numerusform>%n файлов — каждый один из нескольких файлов с таким именем в резервной копии: каждый записан и отмечен там, где его называет запись.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SafariModel</name>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
</context>
<context>
    <name>ScanFailures</name>
    <message>
        <source>a database it needs stayed locked by another program</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>нужная база данных заблокирована другой программой</translation>
    </message>
    <message>
        <source>a database it needs cannot be opened or read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>нужную базу данных не удаётся открыть или прочитать</translation>
    </message>
    <message>
        <source>a file it needs is not a database (scrambled, or an encrypted backup)</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>нужный файл не является базой данных (повреждён или это зашифрованная резервная копия)</translation>
    </message>
    <message>
        <source>a database it needs is damaged (truncated or malformed)</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>нужная база данных повреждена (обрезана или искажена)</translation>
    </message>
    <message>
        <source>a database it needs lacks its tables</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>в нужной базе данных нет её таблиц</translation>
    </message>
    <message>
        <source>the backup folder does not exist or cannot be read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>папка резервной копии не существует или не читается</translation>
    </message>
    <message>
        <source>the backup&apos;s Manifest.db is missing or cannot be read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>файл Manifest.db резервной копии отсутствует или не читается</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>Why a category could not be read, when the reason has no words of its own; %1 is a number.</extracomment>
        <translation>ошибка %1</translation>
    </message>
    <message>
        <source>This category could not be read: %1</source>
        <extracomment>Shown in place of a category&apos;s records when the scan could not read it; %1 is the reason.</extracomment>
        <translation>Не удалось прочитать эту категорию: %1</translation>
    </message>
    <message>
        <source>Some data could not be read: %1.</source>
        <extracomment>Second line of the box at the end of a scan; %1 lists the categories, as the category list names them.</extracomment>
        <translation>Некоторые данные не удалось прочитать: %1.</translation>
    </message>
    <message>
        <source>Nothing could be scanned: %1.</source>
        <extracomment>Box at the end of a scan that read nothing; %1 is the reason.</extracomment>
        <translation>Ничего не удалось просканировать: %1.</translation>
    </message>
    <message>
        <source>a database it needs lacks its table %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 here is the name of a database table.</extracomment>
        <translation>в нужной базе данных нет её таблицы %1</translation>
    </message>
    <message>
        <source>a database it needs lacks columns of its table %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 here is the name of a database table.</extracomment>
        <translation>в таблице %1 нужной базы данных не хватает столбцов</translation>
    </message>
    <message>
        <source>a database it needs lacks columns of its tables</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;.</extracomment>
        <translation>в таблицах нужной базы данных не хватает столбцов</translation>
    </message>
    <message>
        <source>This category could not be read in full: %1</source>
        <extracomment>Shown above a category&apos;s records when the scan read only part of it; %1 is the reason.</extracomment>
        <translation>Не удалось полностью прочитать эту категорию: %1</translation>
    </message>
    <message>
        <source>a database it needs lacks tables and columns it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database tables and columns (as TABLE.COLUMN).</extracomment>
        <translation>в нужной базе данных нет таблиц и столбцов, которые читаются: %1</translation>
    </message>
    <message>
        <source>a database it needs lacks tables it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database tables.</extracomment>
        <translation>в нужной базе данных нет таблиц, которые читаются: %1</translation>
    </message>
    <message>
        <source>a database it needs lacks columns it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database columns (as TABLE.COLUMN).</extracomment>
        <translation>в нужной базе данных нет столбцов, которые читаются: %1</translation>
    </message>
    <message>
        <source>the backup&apos;s Manifest.db is damaged: files it lists could not be looked up</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;. Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>файл Manifest.db резервной копии повреждён: не удалось найти перечисленные в нём файлы</translation>
    </message>
    <message>
        <source>The backup&apos;s Manifest.db is damaged: files it lists could not be looked up.</source>
        <extracomment>Follows &quot;Some data could not be read: ...&quot; in the box at the end of a scan; Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>Файл Manifest.db резервной копии повреждён: не удалось найти перечисленные в нём файлы.</translation>
    </message>
    <message numerus="yes">
        <source>the backup&apos;s Manifest.db is damaged: %n pages of the file list could not be read</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;. Manifest.db is the backup&apos;s list of its files; %n counts pages of that file.</extracomment>
        <translation>
            <numerusform>файл Manifest.db резервной копии повреждён: не удалось прочитать %n страницу списка файлов</numerusform>
            <numerusform>файл Manifest.db резервной копии повреждён: не удалось прочитать %n страницы списка файлов</numerusform>
            <numerusform>файл Manifest.db резервной копии повреждён: не удалось прочитать %n страниц списка файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The backup&apos;s Manifest.db is damaged: %n pages of the file list could not be read.</source>
        <extracomment>Follows &quot;Some data could not be read: ...&quot; in the box at the end of a scan; Manifest.db is the backup&apos;s list of its files; %n counts pages of that file.</extracomment>
        <translation>
            <numerusform>Файл Manifest.db резервной копии повреждён: не удалось прочитать %n страницу списка файлов.</numerusform>
            <numerusform>Файл Manifest.db резервной копии повреждён: не удалось прочитать %n страницы списка файлов.</numerusform>
            <numerusform>Файл Manifest.db резервной копии повреждён: не удалось прочитать %n страниц списка файлов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeveralFilesMark</name>
    <message>
        <source>Several files of this name in the backup</source>
        <extracomment>Shown on a tile or a row of an event or reminder whose attachment is one of several files of its name in the backup: nothing tells which is the record&apos;s, so the record lists each of them.</extracomment>
        <translation>Несколько файлов с этим именем в резервной копии</translation>
    </message>
    <message>
        <source>One of several</source>
        <extracomment>Shown in a table row of an event or reminder whose attachment is one of several files of its name in the backup (a narrow cell: two short lines at most).</extracomment>
        <translation>Один из нескольких</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup</source>
        <extracomment>Read by screen readers for such a tile or row.</extracomment>
        <translation>один из нескольких файлов с этим именем в резервной копии</translation>
    </message>
</context>
<context>
    <name>VoiceMailMemoModel</name>
    <message>
        <source>memoName</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>mailName</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
</context>
<context>
    <name>calendarsRemindersView</name>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Вложения</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Дата напоминания</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>Ссылка</translation>
    </message>
</context>
<context>
    <name>taskWorker</name>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a file of a Recover could not be copied: its source is a device, a pipe or the like.</extracomment>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the server sent less than it announced</source>
        <extracomment>Why a file of a Recover could not be downloaded: the connection ended before the whole file came.</extracomment>
        <translation>сервер передал меньше, чем объявил</translation>
    </message>
</context>
</TS>
