<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AbsentFileMark</name>
    <message>
        <source>Not in the backup</source>
        <extracomment>Shown on a tile or a row whose file the backup does not hold.</extracomment>
        <translation>バックアップにありません</translation>
    </message>
    <message>
        <source>Not looked up: Manifest.db is damaged</source>
        <extracomment>Shown on a tile or a row whose file was not found because the backup&apos;s list of files, Manifest.db, is damaged: the backup may hold it all the same.</extracomment>
        <translation>検索不可: Manifest.db が破損しています</translation>
    </message>
    <message>
        <source>not looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Read by screen readers for a tile or a row whose file was not found because the backup&apos;s list of files, Manifest.db, is damaged.</extracomment>
        <translation>検索できません: バックアップの Manifest.db が破損しています</translation>
    </message>
</context>
<context>
    <name>AttachmentMarks</name>
    <message>
        <source>not looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the file was not found because the backup&apos;s list of files, Manifest.db, is damaged; the backup may hold it all the same.</extracomment>
        <translation>検索できません: バックアップの Manifest.db が破損しています</translation>
    </message>
    <message>
        <source>not in the backup</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the backup does not hold the file.</extracomment>
        <translation>バックアップにありません</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup</source>
        <extracomment>Beside an attachment&apos;s name in an exported table and page: the backup holds several files of the name the record (an event, a reminder) gives its attachment, nothing tells which is the record&apos;s, and the record lists each of them.</extracomment>
        <translation>バックアップ内の同じ名前の複数のファイルの 1 つ</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>An attachment&apos;s file name (%1) in a cell of an exported table, with what the backup tells of it (%2).</extracomment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>CalendarsTableModel</name>
    <message>
        <source>Title</source>
        <translatorcomment>Glossary: backup = バックアップ; scan = スキャン; recover/restore = 復元; export = エクスポート; device = デバイス; attachment = 添付ファイル; decrypt = 復号; sign in/out = サインイン／サインアウト; contact = 連絡先; chat = チャット; data type/category = データの種類／カテゴリ; folder = フォルダー; export path = エクスポート先; computer = コンピュータ; notes = メモ; documents = 書類; videos = ビデオ; date column = 日時; Note: = 注意：; polite です／ます style; full-width punctuation (、。：？（）「」…); half-width space between Japanese and Latin words or numbers (iTunes バックアップ, 200MB 以上); WhatsApp system sentences are whole sentences, names as %1, %2: &quot;%1 がグループ %2 を作成しました&quot;.</translatorcomment>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>通知日時</translation>
    </message>
</context>
<context>
    <name>CategoryTable</name>
    <message>
        <source>Contacts</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Messages Attachment</source>
        <translation>メッセージの添付ファイル</translation>
    </message>
    <message>
        <source>Voicemails</source>
        <translation>ボイスメール</translation>
    </message>
    <message>
        <source>Voice Memos</source>
        <translation>ボイスメモ</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>Category of pictures, as the lists show it and as its exported folder is named.</extracomment>
        <translation>写真</translation>
    </message>
    <message>
        <source>Video in album</source>
        <translation>アルバムのビデオ</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>FaceTime</source>
        <translation>FaceTime</translation>
    </message>
    <message>
        <source>Safari Bookmarks</source>
        <translation>Safari ブックマーク</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari 履歴</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Notes Attachment</source>
        <translation>メモの添付ファイル</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通話履歴</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Calendars Attachment</source>
        <translation>カレンダーの添付ファイル</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Reminders Attachment</source>
        <translation>リマインダーの添付ファイル</translation>
    </message>
    <message>
        <source>App Photos</source>
        <translation>アプリの写真</translation>
    </message>
    <message>
        <source>App Videos</source>
        <translation>アプリのビデオ</translation>
    </message>
    <message>
        <source>App Audios</source>
        <translation>アプリのオーディオ</translation>
    </message>
    <message>
        <source>App Documents</source>
        <translation>アプリの書類</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>WhatsApp Attachment</source>
        <translation>WhatsApp の添付ファイル</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>LINE Attachment</source>
        <translation>LINE の添付ファイル</translation>
    </message>
    <message>
        <source>Third-party App Data</source>
        <translation>サードパーティ製アプリのデータ</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>システムデータ</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>from %1</source>
        <extracomment>Below an exported chat page&apos;s heading: the program (%1) that wrote the page.</extracomment>
        <translation>%1 で作成</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: the chat&apos;s name.</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: the time of its latest message.</extracomment>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Latest message</source>
        <extracomment>Column of the exported chat page&apos;s table of chats.</extracomment>
        <translation>最新のメッセージ</translation>
    </message>
    <message>
        <source>Members</source>
        <extracomment>Column of the exported chat page&apos;s table of chats: who takes part in it.</extracomment>
        <translation>メンバー</translation>
    </message>
    <message>
        <source>WhatsApp Messages</source>
        <extracomment>Title of an exported page of WhatsApp chats (the browser&apos;s tab, the name of a PDF made of it).</extracomment>
        <translation>WhatsApp メッセージ</translation>
    </message>
    <message>
        <source>LINE Messages</source>
        <extracomment>Title of an exported page of LINE chats (the browser&apos;s tab, the name of a PDF made of it).</extracomment>
        <translation>LINE メッセージ</translation>
    </message>
</context>
<context>
    <name>CheckableHeaderView</name>
    <message>
        <source>Check all rows</source>
        <translation>すべての行を選択</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>Other Number</source>
        <translation>その他の電話番号</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>携帯電話番号</translation>
    </message>
    <message>
        <source>Home Number</source>
        <translation>自宅の電話番号</translation>
    </message>
    <message>
        <source>Work Number</source>
        <translation>勤務先の電話番号</translation>
    </message>
    <message>
        <source>School Number</source>
        <translation>学校の電話番号</translation>
    </message>
    <message>
        <source>iPhone Number</source>
        <translation>iPhone の電話番号</translation>
    </message>
    <message>
        <source>Apple Watch number</source>
        <translation>Apple Watch の電話番号</translation>
    </message>
    <message>
        <source>Main Number</source>
        <translation>メインの電話番号</translation>
    </message>
    <message>
        <source>Home Fax Number</source>
        <translation>自宅の FAX 番号</translation>
    </message>
    <message>
        <source>Work Fax Number</source>
        <translation>勤務先の FAX 番号</translation>
    </message>
    <message>
        <source>Pager Number</source>
        <translation>ポケベル番号</translation>
    </message>
    <message>
        <source>Other Email</source>
        <translation>その他のメール</translation>
    </message>
    <message>
        <source>Home Email</source>
        <translation>自宅のメール</translation>
    </message>
    <message>
        <source>Work Email</source>
        <translation>勤務先のメール</translation>
    </message>
    <message>
        <source>School Email</source>
        <translation>学校のメール</translation>
    </message>
    <message>
        <source>iCloud Email</source>
        <translation>iCloud のメール</translation>
    </message>
    <message>
        <source>Other URL</source>
        <translation>その他の URL</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Home URL</source>
        <translation>自宅の URL</translation>
    </message>
    <message>
        <source>Work URL</source>
        <translation>勤務先の URL</translation>
    </message>
    <message>
        <source>School URL</source>
        <translation>学校の URL</translation>
    </message>
    <message>
        <source>Other Address</source>
        <translation>その他の住所</translation>
    </message>
    <message>
        <source>Home Address</source>
        <translation>自宅の住所</translation>
    </message>
    <message>
        <source>Work Address</source>
        <translation>勤務先の住所</translation>
    </message>
    <message>
        <source>School Address</source>
        <translation>学校の住所</translation>
    </message>
    <message>
        <source>Other dates</source>
        <translation>その他の日付</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>誕生日</translation>
    </message>
    <message>
        <source>Chinese Birthdays</source>
        <translation>誕生日（旧暦）</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>記念日</translation>
    </message>
    <message>
        <source>Other relationships</source>
        <translation>その他の関係</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>父</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>母</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>兄弟</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>姉妹</translation>
    </message>
    <message>
        <source>Elder Brother</source>
        <translation>兄</translation>
    </message>
    <message>
        <source>Elder Sister</source>
        <translation>姉</translation>
    </message>
    <message>
        <source>Younger Brother</source>
        <translation>弟</translation>
    </message>
    <message>
        <source>Younger Sister</source>
        <translation>妹</translation>
    </message>
    <message>
        <source>Husband</source>
        <translation>夫</translation>
    </message>
    <message>
        <source>Wife</source>
        <translation>妻</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>パートナー</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>息子</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>娘</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>友人</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>上司</translation>
    </message>
    <message>
        <source>Co-worker</source>
        <translation>同僚</translation>
    </message>
    <message>
        <source>Other social profile</source>
        <translation>その他のソーシャルプロフィール</translation>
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
        <translation>その他のインスタントメッセージ</translation>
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
        <translation>%1：</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>会社：</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>誕生日：</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>メモ：</translation>
    </message>
</context>
<context>
    <name>DecryptionFailure</name>
    <message>
        <source>The decryption library could not be loaded.</source>
        <translation>復号ライブラリを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The password is wrong.</source>
        <translation>パスワードが正しくありません。</translation>
    </message>
    <message>
        <source>The backup is not encrypted.</source>
        <translation>このバックアップは暗号化されていません。</translation>
    </message>
    <message>
        <source>The backup&apos;s keybag, which checks the password, is damaged.</source>
        <translation>パスワードを確認するバックアップのキーバッグが破損しています。</translation>
    </message>
    <message>
        <source>The backup&apos;s Manifest.db cannot be decrypted: it is damaged.</source>
        <translation>バックアップの Manifest.db を復号できません。破損しています。</translation>
    </message>
    <message>
        <source>The backup&apos;s file %1 cannot be read.</source>
        <extracomment>%1 is the path of a file of the backup.</extracomment>
        <translation>バックアップのファイル %1 を読み取れません。</translation>
    </message>
    <message>
        <source>The disk is full: the decrypted copy cannot be written into %1.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>ディスクがいっぱいです。復号したコピーを %1 に書き込めません。</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written: the folder %1 cannot hold its files.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>復号したコピーを書き込めません。フォルダー %1 にはそのファイルを保存できません。</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written into %1: its volume cannot keep it for you alone.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to; a FAT stick, for one, keeps no permissions.</extracomment>
        <translation>復号したコピーを %1 に書き込めません。このボリュームではあなた専用に保護できません。</translation>
    </message>
    <message>
        <source>The decrypted copy cannot be written into %1: the folder is not empty.</source>
        <extracomment>%1 is the folder the decrypted copy of the backup goes to.</extracomment>
        <translation>復号したコピーを %1 に書き込めません。フォルダーが空ではありません。</translation>
    </message>
    <message>
        <source>Sorry, the backup could not be decrypted. %1</source>
        <extracomment>%1 says what failed, in a sentence of its own.</extracomment>
        <translation>申し訳ありません。バックアップを復号できませんでした。%1</translation>
    </message>
</context>
<context>
    <name>DeviceBackupFailure</name>
    <message>
        <source>Your device could not be found. Please connect it and try again.</source>
        <translation>デバイスが見つかりません。デバイスを接続してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your device does not trust this computer. Please unlock it, tap &quot;Trust&quot; on it and try again.</source>
        <translation>デバイスがこのコンピュータを信頼していません。デバイスのロックを解除し、「信頼」をタップしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The backup service of your device did not start. Please restart your device and try again.</source>
        <translation>デバイスのバックアップサービスが起動しませんでした。デバイスを再起動してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your device was disconnected during its backup. Please reconnect it and try again.</source>
        <translation>バックアップ中にデバイスの接続が切れました。接続し直してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The disk of this computer is full: the backup cannot be written.</source>
        <translation>このコンピュータのディスクがいっぱいです。バックアップを書き込めません。</translation>
    </message>
    <message>
        <source>The backup cannot be written on this computer (%1).</source>
        <extracomment>%1 is the backup program&apos;s own reason, in English.</extracomment>
        <translation>このコンピュータにバックアップを書き込めません（%1）。</translation>
    </message>
    <message>
        <source>Your device sent a file that does not belong in its backup, so the backup was stopped.</source>
        <translation>デバイスがバックアップに含まれないファイルを送信したため、バックアップを中止しました。</translation>
    </message>
    <message>
        <source>Sorry, the backup of your device failed. %1&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href=&quot;%2&quot;&gt;Check solutions&lt;/a&gt;</source>
        <extracomment>%1 says what failed, in a sentence of its own; %2 is the address of the help page.</extracomment>
        <translation>申し訳ありません。デバイスのバックアップに失敗しました。%1&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href=&quot;%2&quot;&gt;解決方法を確認&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceParser</name>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>you</source>
        <translation>あなた</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other contact(s)</source>
        <translation>
            <numerusform>%1 ほか %n 件の連絡先</numerusform>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>DocsV1TableView</name>
    <message>
        <source>Audios</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>書類</translation>
    </message>
</context>
<context>
    <name>ExportDeployDialog</name>
    <message>
        <source>Saving...</source>
        <extracomment>On the export-path dialog&apos;s button (140 pixels) while the folder is made.</extracomment>
        <translation>保存中…</translation>
    </message>
</context>
<context>
    <name>FaceTimeCallHistorModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>通話の種類</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>通話時間</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>着信</translation>
    </message>
    <message>
        <source>Outgoing Call</source>
        <translation>発信</translation>
    </message>
</context>
<context>
    <name>FiltrationDialog</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>過去 7 日間</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>過去 1 か月</translation>
    </message>
    <message>
        <source>Last three Months</source>
        <translation>過去 3 か月</translation>
    </message>
    <message>
        <source>Last Six Months</source>
        <translation>過去 6 か月</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>過去 1 年</translation>
    </message>
    <message>
        <source>Custom Range</source>
        <translation>期間を指定</translation>
    </message>
    <message>
        <source>Select Time</source>
        <translation>期間を選択</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>days</source>
        <translation>日前</translation>
    </message>
    <message>
        <source>From (days)</source>
        <translation>開始（何日前から）</translation>
    </message>
    <message>
        <source>To (days)</source>
        <translation>終了（何日前まで）</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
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
        <translation>ビデオ通話</translation>
    </message>
    <message>
        <source>Voice call</source>
        <translation>音声通話</translation>
    </message>
    <message>
        <source>Group video started.</source>
        <translation>グループビデオ通話を開始しました。</translation>
    </message>
    <message>
        <source>Group voice started.</source>
        <translation>グループ音声通話を開始しました。</translation>
    </message>
</context>
<context>
    <name>MediaListModel</name>
    <message>
        <source>not in the backup</source>
        <extracomment>Read by screen readers for a tile or a row whose file the backup does not hold.</extracomment>
        <translation>バックアップにありません</translation>
    </message>
</context>
<context>
    <name>MediaV1TableView</name>
    <message>
        <source>Videos</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
</context>
<context>
    <name>MemoView</name>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>This note is locked!</source>
        <translation>このメモはロックされています。</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>添付ファイル</translation>
    </message>
</context>
<context>
    <name>MessageReading</name>
    <message>
        <source>Picture</source>
        <extracomment>A kind of chat message, read to assistive tools before its name.</extracomment>
        <translation>画像</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>ボイスメッセージ</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>書類</translation>
    </message>
    <message>
        <source>Contact card</source>
        <translation>連絡先カード</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置情報</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>スタンプ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A chat message read to assistive tools: its kind (Picture, Document...), then its name.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An attachment of a chat read to assistive tools, then its caption or size.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Quote: %1</source>
        <extracomment>A quoted copy of a chat message, read to assistive tools.</extracomment>
        <translation>引用：%1</translation>
    </message>
    <message>
        <source>Quote of %1: %2</source>
        <extracomment>A quoted copy of someone&apos;s chat message, read to assistive tools: %1 wrote it.</extracomment>
        <translation>%1 のメッセージの引用：%2</translation>
    </message>
    <message>
        <source>Sent by you</source>
        <extracomment>Who wrote a chat message, read to assistive tools: the owner of the phone, then the time.</extracomment>
        <translation>あなたが送信</translation>
    </message>
    <message>
        <source>Sent by you, %1</source>
        <translation>あなたが送信、%1</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Received, %1</source>
        <translation>受信、%1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>Who wrote a chat message, read to assistive tools: a name or number, then the time.</extracomment>
        <translation>%1 から</translation>
    </message>
    <message>
        <source>From %1, %2</source>
        <translation>%1 から、%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two facts about a chat message, read to assistive tools one after the other.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>in the backup</source>
        <extracomment>Whether the file of a chat attachment is in the backup, read to assistive tools.</extracomment>
        <translation>バックアップにあります</translation>
    </message>
    <message>
        <source>deleted</source>
        <extracomment>A chat message recovered from deleted data, read to assistive tools.</extracomment>
        <translation>削除済み</translation>
    </message>
    <message>
        <source>Empty message</source>
        <extracomment>A chat message without any text, read to assistive tools.</extracomment>
        <translation>空のメッセージ</translation>
    </message>
</context>
<context>
    <name>NavigationItemModel</name>
    <message>
        <source>(%1) could not be read</source>
        <extracomment>How assistive tools describe a category the scan could not read; %1 is the number of records read.</extracomment>
        <translation>(%1) 読み取れませんでした</translation>
    </message>
</context>
<context>
    <name>NavigationItemView</name>
    <message>
        <source>Select ALL</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Select all categories</source>
        <extracomment>Spoken name of the box above the category list that ticks every category (the tool bar&apos;s box ticks a category&apos;s records).</extracomment>
        <translation>すべてのカテゴリを選択</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Recover Your Data from iOS Device Completely</source>
        <translation>iOS デバイスのデータを完全に復元</translation>
    </message>
    <message>
        <source>Recover Data from iOS Device</source>
        <translation>iOS デバイスからデータを復元</translation>
    </message>
    <message>
        <source>Support to retrieve deleted data from your iOS device directly, including messages, contacts, picture, etc.</source>
        <translation>メッセージ、連絡先、写真など、削除されたデータを iOS デバイスから直接復元できます。</translation>
    </message>
    <message>
        <source>Recover Data from iTunes Backup</source>
        <translation>iTunes バックアップからデータを復元</translation>
    </message>
    <message>
        <source>Support to scan and preview data from iTunes backup.</source>
        <translation>iTunes バックアップのデータをスキャンしてプレビューできます。</translation>
    </message>
    <message>
        <source>Recover Data from iCloud Backup</source>
        <translation>iCloud バックアップからデータを復元</translation>
    </message>
    <message>
        <source>Support to recover data that synced to iCloud.</source>
        <translation>iCloud に同期されたデータを復元できます。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>ログフォルダーを開く</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t open iTunes while the program is running, or the recovery will fail.</source>
        <translation>プログラムの実行中は iTunes を開かないでください。復元に失敗するおそれがあります。</translation>
    </message>
    <message>
        <source>Please export the data locally for viewing.</source>
        <translation>表示するには、データをコンピュータにエクスポートしてください。</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン：</translation>
    </message>
    <message>
        <source>Quenrow (iOS) brings back what was lost on an iPhone or iPad: messages, contacts, photos, notes, chats and more, from the device itself, from an iTunes backup or from an iCloud backup. It is made by the Quenrow team, who build careful tools for getting people&apos;s data back.</source>
        <translation>Quenrow (iOS) は、iPhone や iPad から失われたメッセージ、連絡先、写真、メモ、チャットなどを、デバイス本体、iTunes バックアップ、または iCloud バックアップから取り戻します。大切なデータを取り戻すためのツールを丁寧に作り続けている Quenrow チームが開発しました。</translation>
    </message>
    <message>
        <source>Copyright © 2024 Quenrow. All rights reserved.</source>
        <translation>Copyright © 2024 Quenrow. All rights reserved.</translation>
    </message>
    <message>
        <source>Show All (%1)</source>
        <translation>すべて表示（%1）</translation>
    </message>
    <message>
        <source>Show Existing (%1)</source>
        <translation>既存のデータを表示（%1）</translation>
    </message>
    <message>
        <source>Show Deleted (%1)</source>
        <translation>削除されたデータを表示（%1）</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>Check box above a list of records that ticks every record shown.</extracomment>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>Spoken name and tool tip of the funnel button that opens the date filter.</extracomment>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>種類 %1</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>タブ %1</translation>
    </message>
    <message>
        <source>Change data export path</source>
        <translation>エクスポート先を変更</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The path is invalid, please choose again.</source>
        <translation>このフォルダーは使用できません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <extracomment>Spoken for the lock of a password-protected backup in the list of backups.</extracomment>
        <translation>暗号化済み</translation>
    </message>
    <message>
        <source>The path you chose does not have read and write permissions, please change the file export path.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Change the data export path</source>
        <translation>選択したフォルダーには読み取り／書き込みの権限がありません。エクスポート先を変更してください。&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;エクスポート先を変更</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>後で通知する</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Waiting for checking...</source>
        <translation>アップデートを確認しています…</translation>
    </message>
    <message>
        <source>Current version is up to date.</source>
        <translation>お使いのバージョンは最新です。</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>新しいバージョンが利用可能です。</translation>
    </message>
    <message>
        <source>Version: %1 | Size: %2 | Release Date: %3</source>
        <translation>バージョン：%1 | サイズ：%2 | リリース日：%3</translation>
    </message>
    <message>
        <source>Fetch update info failed. Please try again later..</source>
        <translation>アップデート情報を取得できませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>It takes a while to download and analyze the iCloud data. The scanning time depends on the data size of your iCloud backup. Please wait patiently!</source>
        <translation>iCloud データのダウンロードと分析には時間がかかります。スキャンにかかる時間は iCloud バックアップのデータ量によって異なります。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Please keep the device connection stable during the scanning process. How long the scan takes depends on the size of the device&apos;s data. The more data, the longer it takes. Please wait.</source>
        <translation>スキャン中はデバイスの接続を安定させてください。スキャンにかかる時間はデバイスのデータ量によって異なり、データが多いほど長くかかります。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>The scanning time depends on your data size. It will take a long time to scan if you have a lot of data. Please wait patiently.</source>
        <translation>スキャンにかかる時間はデータ量によって異なります。データが多い場合は時間がかかります。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Note: If you can&apos;t find the data you need, try using other features. Or select different types of data to scan.</source>
        <translation>注意：必要なデータが見つからない場合は、ほかの機能をお試しいただくか、別の種類のデータを選んでスキャンしてください。</translation>
    </message>
    <message>
        <source>Note: If you don&apos;t find the data you want, please use &quot;Recover Data from iTunes Backup&quot; or go back to select other data types to scan again.</source>
        <translation>注意：必要なデータが見つからない場合は、「iTunes バックアップからデータを復元」をお使いいただくか、前の画面に戻って別の種類のデータを選び、もう一度スキャンしてください。</translation>
    </message>
    <message>
        <source>No data found!</source>
        <translation>データが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Your device is detected in an abnormal state, please fix it first...</source>
        <translation>デバイスが正常な状態ではありません。先にデバイスを修復してください。</translation>
    </message>
    <message>
        <source>Note: Your device has been detected in an abnormal state. You&apos;d better use the &lt;a style=&apos;color: #558AF8;text-decoration: none;&apos;href=&quot;%1&quot;&gt;iOS System Repair Tool&lt;/a&gt; to fix your device to a normal state first.</source>
        <translation>注意：デバイスが正常な状態ではないことが検出されました。先に &lt;a style=&apos;color: #558AF8;text-decoration: none;&apos;href=&quot;%1&quot;&gt;iOS システム修復ツール&lt;/a&gt; でデバイスを正常な状態に戻すことをお勧めします。</translation>
    </message>
    <message>
        <source>Please connect your iOS device to PC</source>
        <translation>iOS デバイスをコンピュータに接続してください</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>1. Make sure your device is unlocked.</source>
        <translation>1. デバイスのロックが解除されていることを確認してください。</translation>
    </message>
    <message>
        <source>2. Make sure connect one device to scan.</source>
        <translation>2. スキャンするデバイスを 1 台だけ接続してください。</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href = &quot;#&quot;&gt;Device is connected but unrecognized?</source>
        <translation>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href = &quot;#&quot;&gt;デバイスを接続しているのに認識されない場合</translation>
    </message>
    <message>
        <source>No device detected? Please follow the steps below to try again.</source>
        <translation>デバイスが検出されない場合は、以下の手順に従ってもう一度お試しください。</translation>
    </message>
    <message>
        <source>Analyze device environment</source>
        <translation>デバイスの環境を分析</translation>
    </message>
    <message>
        <source>Back up iOS device data %1</source>
        <translation>iOS デバイスのデータをバックアップ %1</translation>
    </message>
    <message>
        <source>Decrypt data %1</source>
        <translation>データを復号 %1</translation>
    </message>
    <message>
        <source>An error was encountered and the analysis device failed. Please try again!</source>
        <translation>エラーが発生したため、デバイスを分析できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Device: &lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt;</source>
        <translation>デバイス：&lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Cannot read your device. Please unlock it, tap &quot;Trust&quot; on it if it asks, then try again.</source>
        <translation>デバイスを読み取れません。デバイスのロックを解除し、確認が表示されたら「信頼」をタップしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Not enough space! Please make sure there is more than 200MB of free space on your device and try again.</source>
        <translation>空き容量が不足しています。デバイスに 200MB 以上の空き容量があることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>According to Apple&apos;s privacy policy, iOS13 and above versions require encrypted backups to scan call logs, FaceTime and Safari history. The program will set the backup password to &lt;font color=&quot;#558AF8&quot;;&gt;%1 (please remember this password)&lt;/font&gt;. It will take a long time, are you confirm to continue?</source>
        <translation>Apple のプライバシーポリシーにより、iOS 13 以降で通話履歴、FaceTime、Safari の履歴をスキャンするには暗号化バックアップが必要です。バックアップのパスワードは &lt;font color=&quot;#558AF8&quot;;&gt;%1（このパスワードを控えておいてください）&lt;/font&gt; に設定されます。時間がかかりますが、続行しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>There is not enough disk space to decrypt all backup. Do you want to continue?</source>
        <translation>バックアップ全体を復号するにはディスクの空き容量が足りません。続行しますか？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Sorry, an error occurred(%1).&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href =&quot;%2&quot;&gt;Check solutions&lt;/a&gt;</source>
        <translation>申し訳ありません。エラーが発生しました（%1）。&lt;br&gt;&lt;br&gt;&lt;a style=&apos;color:#558AF8;&apos;href =&quot;%2&quot;&gt;解決方法を確認&lt;/a&gt;</translation>
    </message>
    <message>
        <source>1. Please tap &quot;Trust&quot; on your iOS device.</source>
        <translation>1. iOS デバイスで「信頼」をタップしてください。</translation>
    </message>
    <message>
        <source>2. Please enter your passcode on iOS device.</source>
        <translation>2. iOS デバイスでパスコードを入力してください。</translation>
    </message>
    <message>
        <source>Note: If you don&apos;t see the trust prompt, please re-plug your device.</source>
        <translation>注意：「信頼」の確認が表示されない場合は、デバイスを接続し直してください。</translation>
    </message>
    <message>
        <source>Please trust this computer on %1(%2) device.</source>
        <translation>%1(%2) でこのコンピュータを信頼してください。</translation>
    </message>
    <message>
        <source>Analysing Your Device</source>
        <translation>デバイスを分析しています</translation>
    </message>
    <message>
        <source>Please enter passcode on your iOS device to continue.</source>
        <translation>続行するには、iOS デバイスでパスコードを入力してください。</translation>
    </message>
    <message>
        <source>1. Unlock the device and try again.</source>
        <translation>1. デバイスのロックを解除して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>2. Re-plug your device and make sure the connection is reliable. </source>
        <translation>2. デバイスを接続し直し、接続が安定していることを確認してください。 </translation>
    </message>
    <message>
        <source>3. Restart your device and program then reconnect your device.</source>
        <translation>3. デバイスとプログラムを再起動してから、デバイスを接続し直してください。</translation>
    </message>
    <message>
        <source>4. All methods failed? Please try to fix your device with the &lt;a style = &apos;color:#558AF8;font-size:16px;text-decoration: none;&apos;href=&quot;#&quot;&gt;iOS System Repair Tool&lt;/a&gt;.</source>
        <translation>4. それでも解決しない場合は、&lt;a style = &apos;color:#558AF8;font-size:16px;text-decoration: none;&apos;href=&quot;#&quot;&gt;iOS システム修復ツール&lt;/a&gt; でデバイスを修復してみてください。</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button that leaves the scan results for the previous page; about 12 characters fit.</extracomment>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <extracomment>Button that starts reading the chosen categories from the device or backup; about 14 characters fit.</extracomment>
        <translation>スキャン開始</translation>
    </message>
    <message>
        <source>Your device is disconnected, please reconnect.</source>
        <translation>デバイスの接続が切れました。接続し直してください。</translation>
    </message>
    <message>
        <source>Backing up data, are you sure you want to exit the program?</source>
        <translation>データをバックアップしています。プログラムを終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt; is connected! Please select the types of data you want to recover.</source>
        <translation>&lt;font color=&quot;#558AF8&quot;;&gt;%1(%2)&lt;/font&gt; が接続されました。復元するデータの種類を選択してください。</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Select ALL</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Analyzing your iOS device, it will take some time....</source>
        <translation>iOS デバイスを分析しています。しばらくお待ちください…</translation>
    </message>
    <message>
        <source>It detected your iTunes backup is encrypted, please enter your password.</source>
        <translation>この iTunes バックアップは暗号化されています。パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>復号</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href=&quot;%1&quot;&gt;Forget iTunes backup password?</source>
        <translation>&lt;a style=&apos;color:#558AF8;font-size:16px;&apos;href=&quot;%1&quot;&gt;iTunes バックアップのパスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Verifying password, please wait...</source>
        <translation>パスワードを確認しています。しばらくお待ちください…</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>パスワードが正しくありません</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>会話</translation>
    </message>
    <message>
        <source>[Videos]</source>
        <translation>[ビデオ]</translation>
    </message>
    <message>
        <source>[Audios]</source>
        <translation>[オーディオ]</translation>
    </message>
    <message>
        <source>[Photos]</source>
        <translation>[写真]</translation>
    </message>
    <message>
        <source>[Attachment]</source>
        <translation>[添付ファイル]</translation>
    </message>
    <message>
        <source>To: </source>
        <translation>宛先： </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Unsent</source>
        <extracomment>State of a chat message that never left the phone, shown beside it in the exported page.</extracomment>
        <translation>未送信</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Audios</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>書類</translation>
    </message>
    <message>
        <source>Individual message</source>
        <translation>個別メッセージ</translation>
    </message>
    <message>
        <source>Group message</source>
        <translation>グループメッセージ</translation>
    </message>
    <message>
        <source>Starred message</source>
        <translation>スター付きメッセージ</translation>
    </message>
    <message>
        <source>LINE Keep</source>
        <translation>LINE Keep</translation>
    </message>
    <message>
        <source>LINE Keep types</source>
        <translation>LINE Keep の種類</translation>
    </message>
    <message>
        <source>Texts</source>
        <extracomment>Kinds of LINE Keep items, as tabs above the list: texts, photos, videos, files, links, other.</extracomment>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Failed to send</source>
        <translation>送信できませんでした</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>引用：</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>続きを読む</translation>
    </message>
    <message>
        <source>Contact Card</source>
        <translation>連絡先カード</translation>
    </message>
    <message>
        <source>Before restoring data, please download the file first!</source>
        <translation>データを復元する前に、ファイルをダウンロードしてください。</translation>
    </message>
    <message>
        <source>This file has expired!</source>
        <translation>このファイルは有効期限が切れています。</translation>
    </message>
    <message>
        <source>This message has been deleted!</source>
        <translation>このメッセージは削除されました。</translation>
    </message>
    <message>
        <source>Unsupported data type!</source>
        <translation>サポートされていないデータ形式です。</translation>
    </message>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>[Voice]</source>
        <translation>[音声メッセージ]</translation>
    </message>
    <message>
        <source>[Voice Call]</source>
        <translation>[音声通話]</translation>
    </message>
    <message>
        <source>[Contact Card]</source>
        <translation>[連絡先カード]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[位置情報]</translation>
    </message>
    <message>
        <source>[Documents]</source>
        <translation>[書類]</translation>
    </message>
    <message>
        <source>[Sticker]</source>
        <translation>[スタンプ]</translation>
    </message>
    <message>
        <source>[Emojis]</source>
        <translation>[絵文字]</translation>
    </message>
    <message>
        <source>&apos;s LINE Chat</source>
        <translation>のLINE チャット</translation>
    </message>
    <message>
        <source>Single Messages</source>
        <translation>個別メッセージ</translation>
    </message>
    <message>
        <source>&apos;s Single Messages</source>
        <translation>の個別メッセージ</translation>
    </message>
    <message>
        <source>Group Messages</source>
        <translation>グループメッセージ</translation>
    </message>
    <message>
        <source>&apos;s Group Messages</source>
        <translation>のグループメッセージ</translation>
    </message>
    <message>
        <source>&apos;s LINE Keep</source>
        <translation>のLINE Keep</translation>
    </message>
    <message>
        <source>&apos;s WhatsApp Chat</source>
        <translation>のWhatsApp チャット</translation>
    </message>
    <message>
        <source>Starred Messages</source>
        <translation>スター付きメッセージ</translation>
    </message>
    <message>
        <source>&apos;s Starred Messages</source>
        <translation>のスター付きメッセージ</translation>
    </message>
    <message>
        <source>You joined using this group&apos;s invite link</source>
        <translation>あなたがこのグループの招待リンクから参加しました</translation>
    </message>
    <message>
        <source>You turned on disappearing messages. All new messages will disappear from this chat 24 hours after they&apos;re sent</source>
        <translation>あなたが消えるメッセージをオンにしました。このチャットの新しいメッセージは、すべて送信から 24 時間後に消えます</translation>
    </message>
    <message>
        <source>You were added</source>
        <translation>あなたが追加されました</translation>
    </message>
    <message>
        <source>You left</source>
        <translation>あなたが退出しました</translation>
    </message>
    <message>
        <source>You started a call</source>
        <translation>あなたが通話を開始しました</translation>
    </message>
    <message>
        <source>You started a video call</source>
        <translation>あなたがビデオ通話を開始しました</translation>
    </message>
    <message>
        <source>You blocked this contact</source>
        <translation>この連絡先をブロックしました</translation>
    </message>
    <message>
        <source>You unblocked this contact</source>
        <translation>この連絡先のブロックを解除しました</translation>
    </message>
    <message>
        <source>You created a broadcast list</source>
        <translation>あなたがブロードキャストリストを作成しました</translation>
    </message>
    <message>
        <source>Group call ended</source>
        <translation>グループ通話が終了しました</translation>
    </message>
    <message>
        <source>Voice call ended</source>
        <translation>音声通話が終了しました</translation>
    </message>
    <message>
        <source>Please press &quot;Ctrl&quot; + &quot;F&quot; to search.</source>
        <translation>検索するには「Ctrl」+「F」キーを押してください。</translation>
    </message>
    <message>
        <source>Outgoing Call</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>着信</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Priority of a reminder (High, Middle, Low, None).</extracomment>
        <translation>高</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>State of a reminder in its detail row and the exported reminders.</extracomment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>未完了</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>ミドルネーム</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部署</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>誕生日</translation>
    </message>
    <message>
        <source>Job Title</source>
        <translation>役職</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>ニックネーム</translation>
    </message>
    <message>
        <source>Getting iTunes backup list....</source>
        <translation>iTunes バックアップの一覧を取得しています…</translation>
    </message>
    <message>
        <source>Decrypting iTunes backup....</source>
        <translation>iTunes バックアップを復号しています…</translation>
    </message>
    <message>
        <source>Note: This will take some time, please be patient.</source>
        <translation>注意：しばらく時間がかかります。そのままお待ちください。</translation>
    </message>
    <message>
        <source>You are decrypting your iTunes backup, do you want to cancel?</source>
        <translation>iTunes バックアップを復号しています。キャンセルしますか？</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>Please select the data type you need to recover.</source>
        <translation>復元するデータの種類を選択してください。</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>Backup Time</source>
        <translation>バックアップ日時</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>iTunes backups</source>
        <translation>iTunes バックアップ</translation>
    </message>
    <message>
        <source>Note: If your backup is not shown in the list, you can &lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;choose&lt;/a&gt; a backup file from another folder to recover.</source>
        <translation>注意：バックアップが一覧に表示されない場合は、別のフォルダーからバックアップを&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;選択&lt;/a&gt;して復元できます。</translation>
    </message>
    <message>
        <source>There is no iTunes backup file in this folder, please select another backup.</source>
        <translation>このフォルダーには iTunes バックアップがありません。別のバックアップを選択してください。</translation>
    </message>
    <message>
        <source>Sorry, decrypting this backup will take approximately %1 of space. Please clean up your disk and try again.</source>
        <translation>申し訳ありません。このバックアップを復号するには約 %1 の空き容量が必要です。ディスクの空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Sorry, the backup could not be decrypted. Please try again.</source>
        <translation>申し訳ありません。バックアップを復号できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Sorry, your iTunes backup file was not found.</source>
        <translation>申し訳ありません。iTunes バックアップが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Sign into iCloud</source>
        <translation>iCloud にサインイン</translation>
    </message>
    <message>
        <source>Note:
1. To prevent iCloud content from being changed, please don&apos;t connect the device to the computer.
2. We take your privacy and security seriously and will never keep your Apple account details.
3. Phone number is not supported at the moment! Please use email to sign into iCloud.
</source>
        <translation>注意：
1. iCloud のデータが変更されないよう、デバイスをコンピュータに接続しないでください。
2. お客様のプライバシーとセキュリティを重視しており、Apple アカウントの情報を保存することはありません。
3. 現在、電話番号でのサインインには対応していません。メールアドレスで iCloud にサインインしてください。
</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;Forgot Apple ID or Password?</source>
        <translation>&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;Apple ID またはパスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;%1&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again!</source>
        <translation>インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your Apple ID or password is incorrect!</source>
        <translation>Apple ID またはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>iCloud is not available on this platform.</source>
        <translation>このプラットフォームでは iCloud を利用できません。</translation>
    </message>
    <message>
        <source>Login failed due to unknown reasons! Please check for &lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;%1&quot;&gt;available solutions&lt;/a&gt;.</source>
        <translation>原因不明のエラーによりサインインできませんでした。&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;%1&quot;&gt;解決方法&lt;/a&gt;をご確認ください。</translation>
    </message>
    <message>
        <source>Two-factor authentication is enabled for this account. Please enter the verification code received on the device.</source>
        <translation>このアカウントでは 2 ファクタ認証が有効になっています。デバイスに届いた確認コードを入力してください。</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: #558AF8;;font-size: 16px;&apos;href = &quot;#&quot;&gt;Apple advice</source>
        <translation>&lt;a style=&apos;color: #558AF8;;font-size: 16px;&apos;href = &quot;#&quot;&gt;Apple のサポート情報</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>%1 桁目</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;SMS code%2</source>
        <translation>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;SMS でコードを送信%2</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;Resend a code%2</source>
        <translation>&lt;a style=&apos;color:%1;font-size:16px;&apos;href=&quot;#&quot;&gt;コードを再送信%2</translation>
    </message>
    <message>
        <source>SMS code</source>
        <translation>SMS でコードを送信</translation>
    </message>
    <message>
        <source>Resend a code</source>
        <translation>コードを再送信</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;Frequent verification, try later!&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;確認の回数が多すぎます。しばらくしてからお試しください。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&quot;#e9006a&quot;&gt;Incorrect verification code!&lt;/font&gt;</source>
        <translation>&lt;font color=&quot;#e9006a&quot;&gt;確認コードが正しくありません。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>%1&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;(Sign out)</source>
        <translation>%1&lt;a style=&apos;color: #558AF8;font-weight: 400;font-size: 16px;&apos;href=&quot;#&quot;&gt;（サインアウト）</translation>
    </message>
    <message>
        <source>Are you sure you want to return? You will need to re-sign into iCloud after returning.</source>
        <translation>前の画面に戻りますか？戻ると、iCloud にもう一度サインインする必要があります。</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button below the list of iTunes backups that goes on to the choice of categories; about 12 characters fit.</extracomment>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Please select an iTunes backup to scan.</source>
        <translation>スキャンする iTunes バックアップを選択してください。</translation>
    </message>
    <message>
        <source>Please select the data types you want to recover.</source>
        <translation>復元するデータの種類を選択してください。</translation>
    </message>
    <message>
        <source>Recover</source>
        <extracomment>Button of the scan results that writes the ticked records to a folder (verb); about 12 characters fit.</extracomment>
        <translation>復元</translation>
    </message>
    <message>
        <source>Failed to download data! Please try again or sign in with another Apple ID.</source>
        <translation>データをダウンロードできませんでした。もう一度お試しいただくか、別の Apple ID でサインインしてください。</translation>
    </message>
    <message>
        <source>Are you sure you want to return? You will need to re-download the data after returning.</source>
        <translation>前の画面に戻りますか？戻ると、データをもう一度ダウンロードする必要があります。</translation>
    </message>
    <message>
        <source>Scanning data, are you sure you want to return?</source>
        <translation>データをスキャンしています。前の画面に戻ってもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure you want to return? If you do, you need to scan data again.</source>
        <translation>前の画面に戻りますか？戻ると、もう一度スキャンする必要があります。</translation>
    </message>
    <message>
        <source>Downloading data from iCloud backup, are you sure you want to stop now? Data cannot be completely downloaded after stopping.</source>
        <translation>iCloud バックアップからデータをダウンロードしています。今すぐ停止しますか？停止すると、データをすべてダウンロードすることはできません。</translation>
    </message>
    <message>
        <source>Are you sure you want to stop? If you do, some of the data scanning will fail.</source>
        <translation>停止してもよろしいですか？停止すると、一部のデータはスキャンできません。</translation>
    </message>
    <message>
        <source>Scanning data, are you sure you want to exit the program?</source>
        <translation>データをスキャンしています。プログラムを終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>The scanning process is complete, are you sure you want to exit? If you exit, the scan results will not be saved.</source>
        <translation>スキャンが完了しました。終了してもよろしいですか？終了すると、スキャン結果は保存されません。</translation>
    </message>
    <message>
        <source>Your device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) has been disconnected and scanning has been interrupted.The program will parse and display the successfully scanned data.</source>
        <translation>デバイス（&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;）の接続が切れたため、スキャンが中断されました。スキャンできたデータを解析して表示します。</translation>
    </message>
    <message>
        <source>The device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) is disconnected, some data type recovery will fail!</source>
        <translation>デバイス（&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;）の接続が切れました。一部の種類のデータは復元できません。</translation>
    </message>
    <message>
        <source>Please select the data you want to recover.</source>
        <translation>復元するデータを選択してください。</translation>
    </message>
    <message>
        <source>Insufficient space, export data failed! Please ensure that there is more than 100MB in the disk space.</source>
        <translation>空き容量が不足しているため、データをエクスポートできませんでした。ディスクに 100MB 以上の空き容量があることを確認してください。</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n piece(s) data has been downloaded, please recover your data as soon as possible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Note: Please go back and download again if you can&apos;t find the data you need.&lt;/font&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n 件のデータをダウンロードしました。できるだけ早くデータを復元してください。&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;注意：必要なデータが見つからない場合は、前の画面に戻ってもう一度ダウンロードしてください。&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n data has been scanned completely, please recover your data as soon as possible.&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;Note: The deleted data will be overwritten easily as you keep using your device, so the program will scan for different results each time. If you find the deleted data, it is recommended to recover it as soon as possible.&lt;/font&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;&lt;font style=&apos;color: #333333;&apos;&gt;%n 件のデータのスキャンが完了しました。できるだけ早くデータを復元してください。&lt;/font&gt;&lt;/p&gt;&lt;br/&gt;&lt;font style=&apos;color: #D9001B;&apos;&gt;注意：削除されたデータは、デバイスを使い続けるうちに上書きされやすいため、スキャンのたびに結果が変わることがあります。削除されたデータが見つかった場合は、できるだけ早く復元することをお勧めします。&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s Messages</source>
        <translation>%1 のメッセージ</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>a contact&apos;s note</comment>
        <translation>メモ</translation>
    </message>
    <message>
        <source>(%1s)</source>
        <extracomment>Seconds left before a new code can be asked for, after the link&apos;s text.</extracomment>
        <translation>（%1 秒）</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Unknown member</source>
        <translation>不明なメンバー</translation>
    </message>
    <message>
        <source>Save this conversation as PDF? Find the three dots in the upper right corner of the browser -&gt; find &quot;Print&quot; -&gt; the printer option and select &quot;Save as PDF&quot;.</source>
        <translation>この会話を PDF として保存するには、ブラウザー右上の「…」（3 つの点）→「印刷」を選び、プリンターで「PDF として保存」を選択してください。</translation>
    </message>
    <message>
        <source>You created group %1</source>
        <translation>あなたがグループ %1 を作成しました</translation>
    </message>
    <message>
        <source>%1 created group %2</source>
        <translation>%1 がグループ %2 を作成しました</translation>
    </message>
    <message>
        <source>You changed this group&apos;s icon</source>
        <translation>あなたがこのグループのアイコンを変更しました</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s icon</source>
        <translation>%1 がこのグループのアイコンを変更しました</translation>
    </message>
    <message>
        <source>You changed the subject from %1 to %2</source>
        <translation>あなたがグループ名を %1 から %2 に変更しました</translation>
    </message>
    <message>
        <source>%1 changed the subject from %2 to %3</source>
        <translation>%1 がグループ名を %2 から %3 に変更しました</translation>
    </message>
    <message>
        <source>%1 joined using this group&apos;s invite link</source>
        <translation>%1 がこのグループの招待リンクから参加しました</translation>
    </message>
    <message>
        <source>You changed the group description to %1</source>
        <translation>あなたがグループの説明を %1 に変更しました</translation>
    </message>
    <message>
        <source>%1 changed the group description to %2</source>
        <translation>%1 がグループの説明を %2 に変更しました</translation>
    </message>
    <message>
        <source>%1 turned on disappearing messages. All new messages will disappear from this chat 24 hours after they&apos;re sent</source>
        <translation>%1 が消えるメッセージをオンにしました。このチャットの新しいメッセージはすべて、送信から 24 時間後に消えます</translation>
    </message>
    <message>
        <source>You turned off disappearing messages</source>
        <translation>あなたが消えるメッセージをオフにしました</translation>
    </message>
    <message>
        <source>%1 turned off disappearing messages</source>
        <translation>%1 が消えるメッセージをオフにしました</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow only admins to edit this group&apos;s info</source>
        <translation>あなたがグループの設定を変更しました：グループ情報を編集できるのは管理者のみです</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow only admins to edit this group&apos;s info</source>
        <translation>%1 がグループの設定を変更しました：グループ情報を編集できるのは管理者のみです</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow all participants to edit this group&apos;s info</source>
        <translation>あなたがグループの設定を変更しました：すべての参加者がグループ情報を編集できます</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow all participants to edit this group&apos;s info</source>
        <translation>%1 がグループの設定を変更しました：すべての参加者がグループ情報を編集できます</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow only admins to send messages to this group</source>
        <translation>あなたがグループの設定を変更しました：このグループにメッセージを送信できるのは管理者のみです</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow only admins to send messages to this group</source>
        <translation>%1 がグループの設定を変更しました：このグループにメッセージを送信できるのは管理者のみです</translation>
    </message>
    <message>
        <source>You changed this group&apos;s settings to allow all participants to send messages to this group</source>
        <translation>あなたがグループの設定を変更しました：すべての参加者がこのグループにメッセージを送信できます</translation>
    </message>
    <message>
        <source>%1 changed this group&apos;s settings to allow all participants to send messages to this group</source>
        <translation>%1 がグループの設定を変更しました：すべての参加者がこのグループにメッセージを送信できます</translation>
    </message>
    <message>
        <source>Somebody was added</source>
        <translation>誰かが追加されました</translation>
    </message>
    <message>
        <source>%1 was added</source>
        <translation>%1 が追加されました</translation>
    </message>
    <message>
        <source>%1 added you</source>
        <translation>%1 があなたを追加しました</translation>
    </message>
    <message>
        <source>You added %1</source>
        <translation>あなたが %1 を追加しました</translation>
    </message>
    <message>
        <source>%1 added %2</source>
        <translation>%1 が %2 を追加しました</translation>
    </message>
    <message>
        <source>%1 removed you</source>
        <translation>%1 があなたを削除しました</translation>
    </message>
    <message>
        <source>You removed %1</source>
        <translation>あなたが %1 を削除しました</translation>
    </message>
    <message>
        <source>%1 removed %2</source>
        <translation>%1 が %2 を削除しました</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 が退出しました</translation>
    </message>
    <message>
        <source>%1 has joined</source>
        <translation>%1 が参加しました</translation>
    </message>
    <message>
        <source>%1 has been changed to %2</source>
        <translation>%1 が %2 に変更されました</translation>
    </message>
    <message>
        <source>%1 started a call</source>
        <translation>%1 が通話を開始しました</translation>
    </message>
    <message>
        <source>%1 started a video call</source>
        <translation>%1 がビデオ通話を開始しました</translation>
    </message>
    <message>
        <source>You&apos;re now an admin</source>
        <translation>あなたは管理者になりました</translation>
    </message>
    <message>
        <source>%1 is now an admin</source>
        <translation>%1 が管理者になりました</translation>
    </message>
    <message>
        <source>You&apos;re no longer an admin</source>
        <translation>あなたは管理者ではなくなりました</translation>
    </message>
    <message>
        <source>%1 is no longer an admin</source>
        <translation>%1 は管理者ではなくなりました</translation>
    </message>
    <message>
        <source>You created a broadcast list with %1 recipients</source>
        <translation>あなたが %1 人の宛先でブロードキャストリストを作成しました</translation>
    </message>
    <message>
        <source>%1 created a broadcast list with %2 recipients</source>
        <translation>%1 が %2 人の宛先でブロードキャストリストを作成しました</translation>
    </message>
    <message>
        <source>%1 created a broadcast list</source>
        <translation>%1 がブロードキャストリストを作成しました</translation>
    </message>
    <message>
        <source>somebody</source>
        <extracomment>A member of a WhatsApp group whose name is unknown, inside an event sentence.</extracomment>
        <translation>誰か</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of WhatsApp group members (&quot;Ann, Bob and Cem&quot;).</extracomment>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>%1: </source>
        <extracomment>A label before its value in a detail pane (the value follows). Write the separator as your language does.</extracomment>
        <translation>%1：</translation>
    </message>
    <message>
        <source>This attachment is not in the backup.</source>
        <extracomment>Said of a message&apos;s attachment (photo, video, file) that the backup lacks, in the chat panes and pages.</extracomment>
        <translation>この添付ファイルはバックアップにありません。</translation>
    </message>
    <message>
        <source>LINE Chat</source>
        <translation>LINE チャット</translation>
    </message>
    <message>
        <source>WhatsApp Chat</source>
        <translation>WhatsApp チャット</translation>
    </message>
    <message>
        <source>Conversation</source>
        <extracomment>The pane showing the chosen conversation&apos;s messages, as assistive tools name it.</extracomment>
        <translation>会話</translation>
    </message>
    <message>
        <source>Save this list as PDF? Find the three dots in the upper right corner of the browser -&gt; find &quot;Print&quot; -&gt; the printer option and select &quot;Save as PDF&quot;.</source>
        <translation>この一覧を PDF として保存するには、ブラウザー右上の「…」（3 つの点）→「印刷」を選び、プリンターで「PDF として保存」を選択してください。</translation>
    </message>
    <message>
        <source>The file path %1 does not exist, please change the path to export.&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;Change the data export path</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>エクスポート先のフォルダー %1 が存在しません。エクスポート先を変更してください。&lt;a style=&apos;color: #558AF8;&apos;href = &quot;#&quot;&gt;&lt;br&gt;&lt;br&gt;エクスポート先を変更</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, as the folder it would be in does not exist. Please choose again.</source>
        <extracomment>%1 is the export folder&apos;s path; the folder above it is missing (a drive that is not connected).</extracomment>
        <translation>フォルダー %1 を作成できません。その上のフォルダーが存在しません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>This attachment could not be looked up: the backup&apos;s Manifest.db is damaged.</source>
        <extracomment>Said of a message&apos;s attachment (photo, video, file) that was not found because the backup&apos;s list of files, Manifest.db, is damaged, in the chat panes and pages: the backup may hold it all the same.</extracomment>
        <translation>この添付ファイルを検索できませんでした: バックアップの Manifest.db が破損しています。</translation>
    </message>
    <message>
        <source>Select all records</source>
        <extracomment>Spoken name of the tool bar&apos;s box that ticks every record the view shows (the box above the category list ticks whole categories).</extracomment>
        <translation>すべての項目を選択</translation>
    </message>
    <message>
        <source>Removing the decrypted copy made earlier, please wait...</source>
        <translation>以前に作成した復号済みのコピーを削除しています。しばらくお待ちください…</translation>
    </message>
    <message>
        <source>Data types</source>
        <extracomment>Spoken for the list of the categories that can be downloaded from iCloud.</extracomment>
        <translation>データの種類</translation>
    </message>
    <message>
        <source>Your device (&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;) has been disconnected and scanning has been interrupted.</source>
        <translation>デバイス（&lt;font style=&apos;color:#558AF8;&apos;&gt;%1&lt;/font&gt;）の接続が切れたため、スキャンが中断されました。</translation>
    </message>
    <message>
        <source>The decrypted copy made earlier could not be removed: %1&lt;br&gt;Remove it, then try again.</source>
        <translation>以前に復号したコピーを削除できませんでした: %1&lt;br&gt;削除してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>RecoverAsCsv</name>
    <message>
        <source>Apple Watch number</source>
        <translation>Apple Watch の電話番号</translation>
    </message>
    <message>
        <source>Home Number</source>
        <translation>自宅の電話番号</translation>
    </message>
    <message>
        <source>Home Fax Number</source>
        <translation>自宅の FAX 番号</translation>
    </message>
    <message>
        <source>Main Number</source>
        <translation>メインの電話番号</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>携帯電話番号</translation>
    </message>
    <message>
        <source>Pager Number</source>
        <translation>ポケベル番号</translation>
    </message>
    <message>
        <source>School Number</source>
        <translation>学校の電話番号</translation>
    </message>
    <message>
        <source>Work Number</source>
        <translation>勤務先の電話番号</translation>
    </message>
    <message>
        <source>Work Fax Number</source>
        <translation>勤務先の FAX 番号</translation>
    </message>
    <message>
        <source>iPhone Number</source>
        <translation>iPhone の電話番号</translation>
    </message>
    <message>
        <source>Home Email</source>
        <translation>自宅のメール</translation>
    </message>
    <message>
        <source>School Email</source>
        <translation>学校のメール</translation>
    </message>
    <message>
        <source>Work Email</source>
        <translation>勤務先のメール</translation>
    </message>
    <message>
        <source>iCloud Email</source>
        <translation>iCloud のメール</translation>
    </message>
    <message>
        <source>Home URL</source>
        <translation>自宅の URL</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>School URL</source>
        <translation>学校の URL</translation>
    </message>
    <message>
        <source>Work URL</source>
        <translation>勤務先の URL</translation>
    </message>
    <message>
        <source>Home Address</source>
        <translation>自宅の住所</translation>
    </message>
    <message>
        <source>School Address</source>
        <translation>学校の住所</translation>
    </message>
    <message>
        <source>Work Address</source>
        <translation>勤務先の住所</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>記念日</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>誕生日</translation>
    </message>
    <message>
        <source>Chinese Birthdays</source>
        <translation>誕生日（旧暦）</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>兄弟</translation>
    </message>
    <message>
        <source>Co-worker</source>
        <translation>同僚</translation>
    </message>
    <message>
        <source>Daughter</source>
        <translation>娘</translation>
    </message>
    <message>
        <source>Elder Brother</source>
        <translation>兄</translation>
    </message>
    <message>
        <source>Elder Sister</source>
        <translation>姉</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>父</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>友人</translation>
    </message>
    <message>
        <source>Husband</source>
        <translation>夫</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>母</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>パートナー</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>姉妹</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>息子</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>上司</translation>
    </message>
    <message>
        <source>Wife</source>
        <translation>妻</translation>
    </message>
    <message>
        <source>Younger Brother</source>
        <translation>弟</translation>
    </message>
    <message>
        <source>Younger Sister</source>
        <translation>妹</translation>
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
        <translation>その他の電話番号</translation>
    </message>
    <message>
        <source>Other Email</source>
        <translation>その他のメール</translation>
    </message>
    <message>
        <source>Other URL</source>
        <translation>その他の URL</translation>
    </message>
    <message>
        <source>Other Address</source>
        <translation>その他の住所</translation>
    </message>
    <message>
        <source>Other dates</source>
        <translation>その他の日付</translation>
    </message>
    <message>
        <source>Other relationships</source>
        <translation>その他の関係</translation>
    </message>
    <message>
        <source>Other social profile</source>
        <translation>その他のソーシャルプロフィール</translation>
    </message>
    <message>
        <source>Other instant message</source>
        <translation>その他のインスタントメッセージ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Call Type</source>
        <translation>通話の種類</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>通話時間</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>通知日時</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>ミドルネーム</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部署</translation>
    </message>
    <message>
        <source>Job Title</source>
        <translation>役職</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>ニックネーム</translation>
    </message>
</context>
<context>
    <name>RecoverNatManager</name>
    <message>
        <source>could not be copied</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>コピーできませんでした</translation>
    </message>
    <message>
        <source>not in the backup</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>バックアップにありません</translation>
    </message>
    <message>
        <source>could not be looked up: the backup&apos;s Manifest.db is damaged</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>検索できませんでした: バックアップの Manifest.db が破損しています</translation>
    </message>
    <message>
        <source>could not be written: the disk is full</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>書き込めませんでした: ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>could not be written: the export folder is gone</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt.</extracomment>
        <translation>書き込めませんでした: エクスポート先のフォルダーがありません</translation>
    </message>
    <message>
        <source>not written: the run stopped, the disk is full</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover stopped before it, because the disk is full.</extracomment>
        <translation>書き込まれていません: 復元が停止しました (ディスクがいっぱいです)</translation>
    </message>
    <message>
        <source>not written: the run stopped, the export folder is gone</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover stopped before it, because its folder is gone.</extracomment>
        <translation>書き込まれていません: 復元が停止しました (エクスポート先のフォルダーがありません)</translation>
    </message>
    <message>
        <source>not written: the run stopped</source>
        <extracomment>Why a file of a Recover was not written, before the file&apos;s name in export-log.txt: the Recover was stopped before it.</extracomment>
        <translation>書き込まれていません: 復元が停止しました</translation>
    </message>
    <message>
        <source>RECOVER NOT FINISHED.txt</source>
        <extracomment>Name of the file a Recover writes first into its folder and removes once it ends: a Recover that a crash or a kill cut short leaves it there. A file name: no &quot;/&quot;, &quot;:&quot;, &quot;?&quot; or &quot;*&quot;.</extracomment>
        <translation>復元は完了していません.txt</translation>
    </message>
    <message>
        <source>This Recover did not finish: Quenrow (iOS) ended before it was done (it was closed, it crashed or the computer stopped).

Every file in this folder is whole, but some of what was chosen may be missing. Recover again to get everything; this folder can then be deleted.
</source>
        <extracomment>The text of that file, for the person who opens the folder.</extracomment>
        <translation>この復元は完了していません。Quenrow (iOS) が処理を終える前に終了しました（閉じられた、異常終了した、またはコンピューターが停止した）。

このフォルダー内の各ファイルは完全ですが、選択したものの一部が欠けている可能性があります。すべてを取得するには、もう一度復元してください。その後、このフォルダーは削除できます。
</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup, written</source>
        <extracomment>Before the name of a file a Recover wrote, in export-log.txt: the backup holds several files of the name a record (an event, a reminder) gives its attachment, and nothing tells which is the record&apos;s; each was written, and the record names each with this mark.</extracomment>
        <translation>バックアップ内の同じ名前の複数のファイルの 1 つ、書き出し済み</translation>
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
        <translation>エクスポート先を変更するには、&lt;a style=&apos;color: #558AF8;font-size:14px;text-decoration: none;&apos;href=&quot;#&quot;&gt;設定&lt;/a&gt;を開いてください。</translation>
    </message>
</context>
<context>
    <name>RecoverProgressDialog</name>
    <message>
        <source>Exporting data</source>
        <translation>データをエクスポートしています</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Exporting data %1 %2 %3</source>
        <translation>データをエクスポートしています %1 %2 %3</translation>
    </message>
    <message>
        <source>Exporting data, are you sure you want to stop?</source>
        <translation>データをエクスポートしています。停止してもよろしいですか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>RecoverSuccessDialog</name>
    <message>
        <source>Recover failed! Please try again.</source>
        <translation>復元できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 data restored successful, but %2 data restored failed.
please keep your device connection stable and try again later.</source>
        <translation>%1 件のデータを復元しましたが、%2 件のデータは復元できませんでした。
デバイスの接続を安定させて、しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 data restored successful, but %2 data restored failed.</source>
        <translation>%1 件のデータを復元しましたが、%2 件のデータは復元できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n data restored successfully!</source>
        <translation>
            <numerusform>%n 件のデータを復元しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files are not in the backup.</source>
        <translation>
            <numerusform>%n 個のファイルはバックアップにありません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written: the disk is full.</source>
        <translation>
            <numerusform>%n 個のファイルを書き込めませんでした: ディスクがいっぱいです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written: the export folder is gone.</source>
        <translation>
            <numerusform>%n 個のファイルを書き込めませんでした: エクスポート先のフォルダーがありません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be copied.</source>
        <translation>
            <numerusform>%n 個のファイルをコピーできませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n data could be restored.</source>
        <translation>
            <numerusform>%n 件のデータを 1 件も復元できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of these files is in &quot;%1&quot;.</source>
        <translation>これらのファイルの一覧は「%1」にあります。</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be looked up: the backup&apos;s Manifest.db is damaged.</source>
        <extracomment>Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>
            <numerusform>%n 個のファイルを検索できませんでした。バックアップの Manifest.db が破損しています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not written: the Recover stopped.</source>
        <extracomment>Files of a Recover that were not written because the Recover stopped before them.</extracomment>
        <translation>
            <numerusform>%n 個のファイルは書き込まれていません: 復元が停止しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The Recover stopped: the disk is full.</source>
        <extracomment>Said when a Recover ended before writing everything because the disk filled up.</extracomment>
        <translation>復元が停止しました: ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The Recover stopped: the export folder is gone.</source>
        <extracomment>Said when a Recover ended before writing everything because its folder could not be written any more.</extracomment>
        <translation>復元が停止しました: エクスポート先のフォルダーがありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n files are one of several of their name in the backup: each was written, and marked where its record names it.</source>
        <extracomment>Files a Recover wrote that are each one of several files of the name an event&apos;s or a reminder&apos;s attachment has in the backup: nothing tells which is the record&apos;s, so each was written and the record names each with a mark.</extracomment>
        <translation>
            <numerusform>%n 個のファイルは、バックアップ内にある同じ名前の複数のファイルの 1 つです: それぞれ書き出され、その項目が示す箇所に印が付いています。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SafariModel</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日時</translation>
    </message>
</context>
<context>
    <name>ScanFailures</name>
    <message>
        <source>a database it needs stayed locked by another program</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>必要なデータベースが別のプログラムによってロックされたままです</translation>
    </message>
    <message>
        <source>a database it needs cannot be opened or read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>必要なデータベースを開くか読み取ることができません</translation>
    </message>
    <message>
        <source>a file it needs is not a database (scrambled, or an encrypted backup)</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>必要なファイルがデータベースではありません（破損しているか、暗号化されたバックアップです）</translation>
    </message>
    <message>
        <source>a database it needs is damaged (truncated or malformed)</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>必要なデータベースが破損しています（途中で切れているか、形式が不正です）</translation>
    </message>
    <message>
        <source>a database it needs lacks its tables</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>必要なデータベースにテーブルがありません</translation>
    </message>
    <message>
        <source>the backup folder does not exist or cannot be read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>バックアップフォルダーが存在しないか、読み取れません</translation>
    </message>
    <message>
        <source>the backup&apos;s Manifest.db is missing or cannot be read</source>
        <extracomment>Completes &quot;This category could not be read: %1&quot; and &quot;Nothing could be scanned: %1.&quot;.</extracomment>
        <translation>バックアップの Manifest.db が見つからないか、読み取れません</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>Why a category could not be read, when the reason has no words of its own; %1 is a number.</extracomment>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>This category could not be read: %1</source>
        <extracomment>Shown in place of a category&apos;s records when the scan could not read it; %1 is the reason.</extracomment>
        <translation>このカテゴリーを読み取れませんでした：%1</translation>
    </message>
    <message>
        <source>Some data could not be read: %1.</source>
        <extracomment>Second line of the box at the end of a scan; %1 lists the categories, as the category list names them.</extracomment>
        <translation>一部のデータを読み取れませんでした：%1。</translation>
    </message>
    <message>
        <source>Nothing could be scanned: %1.</source>
        <extracomment>Box at the end of a scan that read nothing; %1 is the reason.</extracomment>
        <translation>何もスキャンできませんでした：%1。</translation>
    </message>
    <message>
        <source>a database it needs lacks its table %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 here is the name of a database table.</extracomment>
        <translation>必要なデータベースにテーブル %1 がありません</translation>
    </message>
    <message>
        <source>a database it needs lacks columns of its table %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 here is the name of a database table.</extracomment>
        <translation>必要なデータベースのテーブル %1 に列が不足しています</translation>
    </message>
    <message>
        <source>a database it needs lacks columns of its tables</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;.</extracomment>
        <translation>必要なデータベースのテーブルに列が不足しています</translation>
    </message>
    <message>
        <source>This category could not be read in full: %1</source>
        <extracomment>Shown above a category&apos;s records when the scan read only part of it; %1 is the reason.</extracomment>
        <translation>このカテゴリーをすべて読み取ることはできませんでした：%1</translation>
    </message>
    <message>
        <source>a database it needs lacks tables and columns it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database tables and columns (as TABLE.COLUMN).</extracomment>
        <translation>必要なデータベースに、読み取るテーブルと列がありません：%1</translation>
    </message>
    <message>
        <source>a database it needs lacks tables it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database tables.</extracomment>
        <translation>必要なデータベースに、読み取るテーブルがありません：%1</translation>
    </message>
    <message>
        <source>a database it needs lacks columns it reads: %1</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;; %1 lists database columns (as TABLE.COLUMN).</extracomment>
        <translation>必要なデータベースに、読み取る列がありません：%1</translation>
    </message>
    <message>
        <source>the backup&apos;s Manifest.db is damaged: files it lists could not be looked up</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;. Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>バックアップの Manifest.db が破損しているため、そこに記載されたファイルを検索できませんでした</translation>
    </message>
    <message>
        <source>The backup&apos;s Manifest.db is damaged: files it lists could not be looked up.</source>
        <extracomment>Follows &quot;Some data could not be read: ...&quot; in the box at the end of a scan; Manifest.db is the backup&apos;s list of its files.</extracomment>
        <translation>バックアップの Manifest.db が破損しているため、そこに記載されたファイルを検索できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>the backup&apos;s Manifest.db is damaged: %n pages of the file list could not be read</source>
        <extracomment>Completes &quot;This category could not be read (in full): %1&quot;. Manifest.db is the backup&apos;s list of its files; %n counts pages of that file.</extracomment>
        <translation>
            <numerusform>バックアップの Manifest.db が破損しているため、ファイル一覧の %n ページを読み取れませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The backup&apos;s Manifest.db is damaged: %n pages of the file list could not be read.</source>
        <extracomment>Follows &quot;Some data could not be read: ...&quot; in the box at the end of a scan; Manifest.db is the backup&apos;s list of its files; %n counts pages of that file.</extracomment>
        <translation>
            <numerusform>バックアップの Manifest.db が破損しているため、ファイル一覧の %n ページを読み取れませんでした。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeveralFilesMark</name>
    <message>
        <source>Several files of this name in the backup</source>
        <extracomment>Shown on a tile or a row of an event or reminder whose attachment is one of several files of its name in the backup: nothing tells which is the record&apos;s, so the record lists each of them.</extracomment>
        <translation>バックアップに同じ名前のファイルが複数あります</translation>
    </message>
    <message>
        <source>One of several</source>
        <extracomment>Shown in a table row of an event or reminder whose attachment is one of several files of its name in the backup (a narrow cell: two short lines at most).</extracomment>
        <translation>複数のうちの 1 つ</translation>
    </message>
    <message>
        <source>one of several files of this name in the backup</source>
        <extracomment>Read by screen readers for such a tile or row.</extracomment>
        <translation>バックアップ内の同じ名前の複数のファイルの 1 つ</translation>
    </message>
</context>
<context>
    <name>VoiceMailMemoModel</name>
    <message>
        <source>memoName</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>mailName</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>電話番号</translation>
    </message>
</context>
<context>
    <name>calendarsRemindersView</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>通知日時</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先順位</translation>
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
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the server sent less than it announced</source>
        <extracomment>Why a file of a Recover could not be downloaded: the connection ended before the whole file came.</extracomment>
        <translation>サーバーから届いたデータが予告より少なかった</translation>
    </message>
</context>
</TS>
