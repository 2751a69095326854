/*
 * Checks the export tool end to end: each test builds a phone backup in a temporary folder, runs
 * quenrow-export on it as a child process, and compares the JSON summary it prints, its log and
 * the folders it writes with what the backup held. Backups are assembled with BackupBuilder,
 * filled with an sms.db from SQL, a WhatsApp chat database through ChatStorageBuilder or a LINE
 * store through LineBackup. Each test writes the backup and makes the output folder before the
 * tool runs. Page data scripts are run through evaluateDict so the checks see the chats as a page
 * would, and the helpers in the anonymous namespace share the steps of building, running and
 * reading back.
 */
#include "backupbuilder.h"
#include "chatscript.h"
#include "chatstoragebuilder.h"
#include "iosschemas.h"
#include "linebackup.h"
#include "realdata.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <sqlite3.h>

using namespace testsupport;

namespace {

// Prefix of the Messages attachment files in MediaDomain; the attachment rows give the same path
// after "~/", so a row's file is stored here.
const std::string Attachments = "Library/SMS/Attachments/";
// The explicit length keeps the embedded zero bytes, which a string built from a plain character
// pointer would cut at the first one.
const std::string Jpeg = std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11) + "pixels";
// Jpeg and Pdf are compared byte for byte with the files written, and the "%PDF" start lets a scan
// of the output pick out the written documents.
const std::string Pdf = "%PDF-1.4\n%menu\n";

// Two one-to-one chats and a group; a text with an object replacement
// character, one with markup characters, an unsent one, two attachments.
const std::string Chats =
    "INSERT INTO handle (ROWID, id, country, service, uncanonicalized_id) VALUES"
    " (1, '+15551230001', 'us', 'iMessage', '5551230001'),"
    " (2, 'bob@example.com', 'us', 'iMessage', NULL);"
    "INSERT INTO chat (ROWID, guid, style, chat_identifier, service_name, room_name, is_filtered,"
    " successful_query) VALUES"
    " (1, 'iMessage;-;+15551230001', 45, '+15551230001', 'iMessage', NULL, 0, 1),"
    " (2, 'iMessage;-;bob@example.com', 45, 'bob@example.com', 'iMessage', NULL, 0, 1),"
    " (3, 'iMessage;+;chat900', 43, 'chat900', 'iMessage', 'chat900', 0, 1);"
    "INSERT INTO chat_handle_join VALUES (1, 1), (2, 2), (3, 1), (3, 2);"
    "INSERT INTO message (ROWID, guid, text, handle_id, service, date, is_from_me, error, cache_roomnames) VALUES"
    " (1, 'm1', 'Hello there', 1, 'iMessage', 700000000000000000, 0, 0, NULL),"
    " (2, 'm2', 'I <3 <b>you</b>', 1, 'iMessage', 700000100000000000, 1, 0, NULL),"
    " (3, 'm3', 'never left', 1, 'iMessage', 700000200000000000, 1, 4, NULL),"
    " (4, 'm4', 'a\uFFFCb', 2, 'iMessage', 700000300000000000, 0, 0, NULL),"
    " (5, 'm5', NULL, 2, 'iMessage', 700000400000000000, 0, 0, NULL),"
    " (6, 'm6', 'for all', 2, 'iMessage', 700000500000000000, 0, 0, 'chat900'),"
    " (7, 'm7', NULL, 2, 'iMessage', 700000600000000000, 0, 0, 'chat900');"
    "INSERT INTO attachment (ROWID, guid, created_date, filename, hide_attachment) VALUES"
    " (1, 'a1', 1, '~/Library/SMS/Attachments/a1/01/IMG_0001.JPG', 0),"
    " (2, 'a2', 2, '~/Library/SMS/Attachments/b2/02/menu.pdf', 0);"
    "INSERT INTO message_attachment_join VALUES (5, 1), (7, 2);";


// The summary line of one quenrow-export run that ends with exitCode (3:
// files the backup lacks were not written).
QJsonObject runExport(const QString &backup, const QString &categories, const QString &out, int exitCode = 0)
{
    // The arguments are the backup folder, the category number and the output folder, in that
    // order.
    QProcess process;
    process.start(QUENROW_EXPORT_PATH, {"--backup", backup, "--categories", categories, "--out", out});
    // Two minutes at most; a timeout or any exit code but the expected one gives an empty object,
    // whose lookups read 0 or an empty string, so the caller's checks of total or root fail.
    if (!process.waitForFinished(120000) || process.exitCode() != exitCode)
        return QJsonObject();
    // The summary is the whole standard output read as one JSON object; trimmed drops the line
    // end.
    return QJsonDocument::fromJson(process.readAllStandardOutput().trimmed()).object();
}

// Messages exported from a backup of one sms.db that holds rows (SQL) and
// no attachment file.
QJsonObject exportMessages(const QTemporaryDir &dir, const std::string &rows, int exitCode = 0)
{
    // The backup folder lives inside dir and is removed with it.
    BackupBuilder backup(dir.filePath("backup").toStdString());
    // The rows follow the schema in one script, so they run after the tables exist.
    backup.addDatabase("HomeDomain", "Library/SMS/sms.db", std::string(SmsSchema) + rows);
    // The backup is on disk only after write, so write comes before the run.
    backup.write();
    // The tool is given an existing output folder; failing to make it gives the same empty object
    // as a failed run.
    if (!QDir().mkpath(dir.filePath("out")))
        return QJsonObject();
    // Category 2 is the one every Messages test here exports.
    return runExport(dir.filePath("backup"), "2", dir.filePath("out"), exitCode);
}


// Picks the store addSameNamedFiles builds and how pageFiles finds a page's scripts and message
// times; the test rows pass it as an int.
enum class ChatApp { Messages, WhatsApp, Line };

// Three messages of one chat, oldest first, whose files share one name but
// not their bytes. Of Messages and WhatsApp a fourth has the oldest one's
// file too (the same attachment, the same file forwarded), and WhatsApp's
// oldest is starred (written again in the starred chats). The pages name
// the files oldest first, the attachment lists newest (or largest) first.
const QList<QByteArray> SameNamed = {"the oldest file's bytes", "the middle file's bytes, longer",
                                     "the newest file's bytes, the longest of all three"};

// Adds the store and its files to backup but does not write it; the caller writes.
void addSameNamedFiles(ChatApp app, BackupBuilder &backup)
{
    switch (app) {
    case ChatApp::Messages: {
        // Four messages share three attachments: message 4 joins attachment 1, so it has the
        // oldest file again.
        backup.addDatabase(
            "HomeDomain", "Library/SMS/sms.db",
            std::string(SmsSchema)
                + "INSERT INTO handle (ROWID, id, service) VALUES (1, '+15550001', 'iMessage');"
                  "INSERT INTO message (ROWID, guid, text, handle_id, service, date, is_from_me) VALUES"
                  " (1, 'm1', '\xEF\xBF\xBC', 1, 'iMessage', 700000000000000000, 0),"
                  " (2, 'm2', '\xEF\xBF\xBC', 1, 'iMessage', 700000100000000000, 1),"
                  " (3, 'm3', '\xEF\xBF\xBC', 1, 'iMessage', 700000200000000000, 0),"
                  " (4, 'm4', '\xEF\xBF\xBC', 1, 'iMessage', 700000300000000000, 1);"
                  "INSERT INTO attachment (ROWID, guid, created_date, filename, transfer_name) VALUES"
                  " (1, 'a1', 700000000, '~/Library/SMS/Attachments/0a/10/menu.pdf', NULL),"
                  " (2, 'a2', 700000100, '~/Library/SMS/Attachments/0b/11/menu.pdf', NULL),"
                  " (3, 'a3', 700000200, '~/Library/SMS/Attachments/0c/12/menu.pdf', NULL);"
                  "INSERT INTO message_attachment_join VALUES (1, 1), (2, 2), (3, 3), (4, 1);");
        // Stores each file where its row's filename points; i = 1 gives Attachments +
        // "0b/11/menu.pdf" holding the middle bytes.
        for (int i = 0; i < 3; ++i)
            backup.addFile("MediaDomain", Attachments + "0" + char('a' + i) + "/1" + char('0' + i) + "/menu.pdf",
                           SameNamed.at(i).toStdString());
        break;
    }
    case ChatApp::WhatsApp: {
        ChatStorageBuilder chats;
        const std::string ann = "4915100001@s.whatsapp.net";
        // The returned session number ties each message below to the one-to-one chat.
        const int single = chats.addSession(ann, "Ann");
        for (int i = 0; i < 4; ++i) {
            ChatStorageBuilder::Message photo;
            photo.session = single;
            photo.fromJid = ann;
            photo.type = 1;
            // Dates 700000000, 700000100, 700000200 and 700000300 keep the four messages apart in
            // time.
            photo.date = 700000000 + 100 * i;
            // Only the oldest is starred, so only it is written again in the starred chats.
            photo.starred = i == 0 ? 1 : 0;
            ChatStorageBuilder::MediaItem picture;
            // i % 3 sends the fourth message (i = 3) to folder a, the oldest message's path, with
            // the oldest file's size.
            picture.localPath = "Media/" + ann + "/" + char('a' + i % 3) + "/photo.jpg";
            picture.fileSize = SameNamed.at(i % 3).size();
            // Only three files are stored, so the fourth message's media item finds the oldest
            // file.
            if (i < 3)
                ChatStorageBuilder::addMediaFile(backup, picture.localPath, SameNamed.at(i).toStdString());
            chats.addMessage(photo, picture);
        }
        // The chat database goes into the backup only after every message is added.
        chats.addTo(backup);
        break;
    }
    case ChatApp::Line: {
        LineBackup line;
        line.addUser(1, std::string("u1"), std::string("Anna"), std::nullopt, std::nullopt, int64_t(1));
        line.addChat(1, std::string("u1"), 0);
        // Shared files of one name, each found by its message's id.
        for (int i = 0; i < 3; ++i) {
            // For i = 0 this gives "15000000000001"; the id names the message and the stored file
            // alike.
            const std::string id = "1500000000000" + std::to_string(i + 1);
            // Message times are 100000 apart, oldest first, and the metadata gives the shared name
            // plan.pdf and each file's own size.
            line.addMessage({i + 1, 14, 1, 1, 1, 1600000000000 + i * 100000, id, std::nullopt, std::nullopt,
                             std::nullopt,
                             lineMetadata({"$null", "FILE_NAME", "FILE_SIZE", "plan.pdf",
                                           std::to_string(SameNamed.at(i).size())})});
            // Each file is stored at the path attachmentPath derives from the user and the message
            // id, so the three are told apart by id, not by name.
            backup.addFile(LineBackup::Domain, LineBackup::attachmentPath("u1", id), SameNamed.at(i).toStdString());
        }
        // The LINE store is added only after its user, chat and messages.
        line.addTo(backup);
        break;
    }
    }
}

// The files a chat page links below resource/Attachment, by the time of
// their message; messages of one time (a starred copy, an attachment's
// messages) link one file.
bool pageFiles(ChatApp app, const QString &folder, QMap<qint64, QString> &files)
{
    QStringList scripts;
    if (app == ChatApp::Messages) {
        // Messages writes all its chats in one script.
        scripts << folder + "/json/message.js";
    } else {
        // The other apps write one script per block; the time map spans them all, so a starred
        // copy is checked against its message.
        for (const char *block : {"single", "group", "keep", "star"}) {
            const QString script = folder + "/json/" + block + "/contacts.js";
            // A block the export did not write is skipped, not read.
            if (QFileInfo::exists(script))
                scripts << script;
        }
    }
    for (const QString &script : qAsConst(scripts)) {
        // An error entry from evaluateDict is a string, whose object is empty and has no messages,
        // so it links nothing.
        for (const QJsonValue &chat : evaluateDict(readAll(script))) {
            for (const QJsonValue &value : chat.toObject().value("messages").toArray()) {
                const QJsonObject message = value.toObject();
                const QJsonObject info = message.value("info").toObject();
                const QString path = info.value("local_path").toString();
                // Messages with no written file, including those whose file is absent and whose
                // local_path is empty, are left out.
                if (!path.startsWith("resource/Attachment/"))
                    continue;
                // Messages dates a message in info.timeStamp, the other apps on the message itself
                // under timesStamp.
                const qint64 time = app == ChatApp::Messages ? info.value("timeStamp").toVariant().toLongLong()
                                                             : message.value("timesStamp").toVariant().toLongLong();
                // Two messages of one time must link the same path; a differing one fails the
                // whole check, while the same path again just overwrites itself.
                if (files.contains(time) && files.value(time) != path)
                    return false;
                files.insert(time, path);
            }
        }
    }
    // The map is ordered by time, so callers read the links oldest first.
    return true;
}

// The files in folder and below, by their names.
QMap<QString, QStringList> filesByName(const QString &folder)
{
    QMap<QString, QStringList> files;
    // Hidden files are listed too, so a dot-named copy is not missed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // A name written in two subfolders gets two paths under its key.
        files[it.fileName()] << it.filePath();
    }
    return files;
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data fills the rows its namesake then
// runs once per row.
class ChatsExportTest : public QObject
{
    Q_OBJECT

private slots:
    void messagesFolder();
    void messagesWhoseFilesAreNotInTheBackup();
    void aChatFileIsItsOwnOrNone();
    void messagesOfOneSecondStandByTheirFullDates();
    void whatsAppFolders();
    void whatsAppReadInPartWithoutOwner();
    void whatsAppChatsWithoutMessagesAreCounted();
    void realWhatsAppCopiesOfAFileCountOnce_data();
    void realWhatsAppCopiesOfAFileCountOnce();
    void sameNamedChatFilesAreEachMessagesOwn_data();
    void sameNamedChatFilesAreEachMessagesOwn();
};

// Exports the three chats of Chats with both attachment files present, then checks the folder
// layout, the page scripts and every message.
void ChatsExportTest::messagesFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    BackupBuilder backup(dir.filePath("backup").toStdString());
    backup.addDatabase("HomeDomain", "Library/SMS/sms.db", std::string(SmsSchema) + Chats);
    backup.addFile("MediaDomain", Attachments + "a1/01/IMG_0001.JPG", Jpeg);
    backup.addFile("MediaDomain", Attachments + "b2/02/menu.pdf", Pdf);
    backup.write();
    QVERIFY(QDir().mkpath(dir.filePath("out")));

    // Both files are in the backup, so the run is expected to end with exit code 0.
    const QJsonObject summary = runExport(dir.filePath("backup"), "2", dir.filePath("out"));
    QCOMPARE(summary.value("error").toInt(), 0);
    // The seven messages, their three chats and the two files of "Messages
    // Attachment".
    QCOMPARE(summary.value("total").toInt(), 12);
    QCOMPARE(summary.value("processed").toInt(), 12);
    // Nothing is missing, so every processed item succeeds.
    QCOMPARE(summary.value("succeeded").toInt(), 12);

    // The Messages output sits in a Messages folder under the root the summary names.
    const QString folder = summary.value("root").toString() + "/Messages";
    // The page, its icon and its common data script must be files.
    for (const char *entry : {"/Messages.html", "/favicon.ico", "/json/common.js"})
        QVERIFY2(QFileInfo(folder + entry).isFile(), entry);
    // Assets, icons and attachments must be folders, even before any check of their contents.
    for (const char *entry : {"/assets", "/resource/ATIcon", "/resource/Attachment"})
        QVERIFY2(QFileInfo(folder + entry).isDir(), entry);
    // The page loads its chats from json/message.js.
    QVERIFY(readAll(folder + "/Messages.html").contains("<script src=\"./json/message.js\"></script>"));
    const QByteArray common = readAll(folder + "/json/common.js");
    QVERIFY(common.startsWith("window.common = {"));
    // The part of the root folder's name before its first underscore is the name the title shows.
    const QString model = QFileInfo(summary.value("root").toString()).fileName().section('_', 0, 0);
    // The name between the isolate marks FSI and PDI (UTF-8).
    QVERIFY2(common.contains("\"Title\": \"\xe2\x81\xa8" + model.toUtf8() + "\xe2\x81\xa9's Messages\""),
             common.constData());
    const QByteArray script = readAll(folder + "/json/message.js");
    // The exact start and end of the script are checked as well as what it evaluates to.
    QVERIFY(script.startsWith("window.dict=[{"));
    QVERIFY(script.endsWith("\n],\n}]"));

    const QJsonArray dict = evaluateDict(script);
    QCOMPARE(dict.size(), 3);
    QMap<QString, QJsonObject> messages; // by text
    for (int i = 0; i < dict.size(); ++i) {
        const QJsonObject chat = dict.at(i).toObject();
        // Chats are numbered from 1 in page order, and below, messages from 1 within their chat.
        QCOMPARE(chat.value("id").toInt(), i + 1);
        const QJsonArray list = chat.value("messages").toArray();
        QVERIFY(!list.isEmpty());
        for (int j = 0; j < list.size(); ++j) {
            const QJsonObject message = list.at(j).toObject();
            QCOMPARE(message.value("id").toInt(), j + 1);
            const QJsonObject info = message.value("info").toObject();
            // Only error 4, row m3, has the meaning Unsent; every other message has none.
            QCOMPARE(message.value("errorMeaning").toString(),
                     message.value("error").toInt() == 4 ? QStringLiteral("Unsent") : QString());
            // Keyed by shown text; an attachment message shows its file name, so all seven keys
            // differ.
            messages.insert(info.value("message").toString(), message);
            if (info.contains("local_path")) {
                const QByteArray bytes = readAll(folder + '/' + info.value("local_path").toString());
                // Whatever file a message links must be one of the two stored attachments,
                // unchanged.
                QVERIFY2(bytes == QByteArray::fromStdString(Jpeg) || bytes == QByteArray::fromStdString(Pdf),
                         qPrintable(info.value("local_path").toString()));
            }
        }
    }
    QCOMPARE(messages.size(), 7);
    // The text with markup characters is kept as written.
    QVERIFY2(messages.contains("I <3 <b>you</b>"), qPrintable(QStringList(messages.keys()).join('|')));
    // Row m4 keeps only the letters around its marker character.
    QVERIFY(messages.contains("ab"));
    // Row m3 is from me with error 4; it is marked Unsent and given alignment 2.
    QCOMPARE(messages.value("never left").value("errorMeaning").toString(), QStringLiteral("Unsent"));
    QCOMPARE(messages.value("never left").value("alignment").toInt(), 2);
    // A plain text such as m1 has messageType 2.
    QCOMPARE(messages.value("Hello there").value("info").toObject().value("messageType").toInt(), 2);
    // An attachment message carries the attachment's file name as the store holds it.
    QJsonObject photo, document;
    // Picks the two attachment messages by the ending of their shown names.
    for (const QJsonObject &message : qAsConst(messages)) {
        const QString name = message.value("info").toObject().value("message").toString();
        if (name.endsWith(".JPG"))
            photo = message.value("info").toObject();
        if (name.endsWith(".pdf"))
            document = message.value("info").toObject();
    }
    // The photo has messageType 3 and, below, the document 6.
    QCOMPARE(photo.value("messageType").toInt(), 3);
    // Named as it was sent, not by the backup's file id of its copy.
    QCOMPARE(photo.value("message").toString(), QStringLiteral("IMG_0001.JPG"));
    // The linked copy keeps the shown name inside resource/Attachment.
    QCOMPARE(photo.value("local_path").toString(), "resource/Attachment/" + photo.value("message").toString());
    QCOMPARE(readAll(folder + '/' + photo.value("local_path").toString()), QByteArray::fromStdString(Jpeg));
    QCOMPARE(document.value("messageType").toInt(), 6);
    QCOMPARE(readAll(folder + '/' + document.value("local_path").toString()), QByteArray::fromStdString(Pdf));
}

// A text with a photo and a photo alone; the backup holds neither file.
void ChatsExportTest::messagesWhoseFilesAreNotInTheBackup()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Neither attachment file is stored, so the run must end with exit code 3; row 1 holds the
    // text Me before its marker and so also yields a separate text message.
    const QJsonObject summary =
        exportMessages(dir, "INSERT INTO handle (ROWID, id, service) VALUES (1, '+15550001', 'iMessage');"
                            "INSERT INTO message (ROWID, guid, text, handle_id, service, date, is_from_me) VALUES"
                            " (1, 'm1', 'Me\xEF\xBF\xBC', 1, 'iMessage', 700000000000000000, 1),"
                            " (2, 'm2', '\xEF\xBF\xBC', 1, 'iMessage', 700000100000000000, 0);"
                            "INSERT INTO attachment (ROWID, guid, created_date, filename, transfer_name) VALUES"
                            " (1, 'a1', 1, '~/Library/SMS/Attachments/0a/10/IMG_0177.JPG', 'IMG_0177.JPG'),"
                            " (2, 'a2', 2, '~/Library/SMS/Attachments/0b/11/IMG_0178.JPG', NULL);"
                            "INSERT INTO message_attachment_join VALUES (1, 1), (2, 2);",
                       3);
    QCOMPARE(summary.value("error").toInt(), 0);
    // Messages brings its attachment list: each photo is one file not
    // written, counted and named once, by its entry of the list; the chat's
    // page, the text and the photos' messages are written.
    QCOMPARE(summary.value("total").toInt(), 6);
    QCOMPARE(summary.value("processed").toInt(), 6);
    // Traced: the page, the text Me and the two photo messages make 4 written; the two photo files
    // make the other 2 of the 6.
    QCOMPARE(summary.value("succeeded").toInt(), 4);
    // Each missing file is logged once; sorting makes the written order irrelevant.
    QList<QByteArray> logged = readAll(summary.value("root").toString() + "/export-log.txt").trimmed().split('\n');
    std::sort(logged.begin(), logged.end());
    // IMG_0178.JPG has no transfer_name and is named from the last part of its filename.
    QCOMPARE(logged, (QList<QByteArray>{"not in the backup: Messages Attachment/IMG_0177.JPG",
                                         "not in the backup: Messages Attachment/IMG_0178.JPG"}));
    const QString folder = summary.value("root").toString() + "/Messages";
    const QByteArray script = readAll(folder + "/json/message.js");
    // The marker bytes of the texts never reach the script.
    QVERIFY2(!script.contains("\xEF\xBF\xBC"), script.constData());
    const QJsonArray dict = evaluateDict(script);
    QCOMPARE(dict.size(), 1);
    QStringList texts, photos;
    for (const QJsonValue &value : dict.first().toObject().value("messages").toArray()) {
        const QJsonObject info = value.toObject().value("info").toObject();
        // Type 2 is the text Me split off the first message; a text is never marked absent.
        if (info.value("messageType").toInt() == 2) {
            texts << info.value("message").toString();
            QVERIFY(!info.contains("absent"));
            continue;
        }
        QCOMPARE(info.value("messageType").toInt(), 3);
        // A photo without its file carries the absent note, an empty local_path and isExist false.
        QCOMPARE(info.value("absent").toString(), QStringLiteral("This attachment is not in the backup."));
        QVERIFY(info.value("local_path").toString().isEmpty());
        QVERIFY(!value.toObject().value("isExist").toBool());
        photos << info.value("message").toString();
    }
    photos.sort();
    QCOMPARE(texts, QStringList {"Me"});
    QCOMPARE(photos, QStringList({"IMG_0177.JPG", "IMG_0178.JPG"}));
    // No attachment file at all is written for the page.
    QVERIFY(QDir(folder + "/resource/Attachment").isEmpty());
}

// iPhones name every photo IMG_NNNN: the chat's photos meet another app's
// and the camera roll's of the same names, which are not theirs. A chat
// file kept under another folder of the Messages attachments is its own,
// and two of one name are both written.
void ChatsExportTest::aChatFileIsItsOwnOrNone()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    BackupBuilder backup(dir.filePath("backup").toStdString());
    backup.addDatabase("HomeDomain", "Library/SMS/sms.db",
                       std::string(SmsSchema)
                           + "INSERT INTO handle (ROWID, id, service) VALUES (1, '+15550001', 'iMessage');"
                             "INSERT INTO message (ROWID, guid, text, handle_id, service, date, is_from_me) VALUES"
                             " (1, 'm1', '\xEF\xBF\xBC', 1, 'iMessage', 700000000000000000, 0),"
                             " (2, 'm2', '\xEF\xBF\xBC', 1, 'iMessage', 700000100000000000, 0),"
                             " (3, 'm3', '\xEF\xBF\xBC', 1, 'iMessage', 700000200000000000, 1),"
                             " (4, 'm4', '\xEF\xBF\xBC', 1, 'iMessage', 700000300000000000, 1);"
                             "INSERT INTO attachment (ROWID, guid, created_date, filename, transfer_name) VALUES"
                             " (1, 'a1', 1, '~/Library/SMS/Attachments/0a/10/IMG_0177.JPG', 'IMG_0177.JPG'),"
                             " (2, 'a2', 2, '~/Library/SMS/Attachments/0b/11/IMG_0067.jpg', NULL),"
                             " (3, 'a3', 3, '~/Library/SMS/Attachments/0c/12/menu.pdf', NULL),"
                             " (4, 'a4', 4, '~/Library/SMS/Attachments/0d/13/menu.pdf', NULL);"
                             "INSERT INTO message_attachment_join VALUES (1, 1), (2, 2), (3, 3), (4, 4);");
    // A file of the same name in another app's domain, which must not stand in for attachment a1.
    backup.addFile("AppDomain-com.example.photos", "Documents/IMG_0177.JPG", "another app's picture");
    // The camera roll's IMG_0067.JPG differs from a2's IMG_0067.jpg only in case and lies outside
    // the attachments; it must not be taken either.
    backup.addFile("CameraRollDomain", "Media/DCIM/100APPLE/IMG_0067.JPG", "the camera roll's picture");
    // a3's file lies under zz/92, not the 0c/12 its row names, yet it is still the chat's own and
    // is written.
    backup.addFile("MediaDomain", Attachments + "zz/92/menu.pdf", Pdf);
    // a4's menu.pdf, of other bytes, at its own path: two files named menu.pdf must both be
    // written.
    backup.addFile("MediaDomain", Attachments + "0d/13/menu.pdf", "%PDF-1.4\n%the second menu\n");
    backup.write();
    QVERIFY(QDir().mkpath(dir.filePath("out")));

    // Exit code 3, since the two photos are not written.
    const QJsonObject summary = runExport(dir.filePath("backup"), "2", dir.filePath("out"), 3);
    QCOMPARE(summary.value("error").toInt(), 0);
    // The two photos are each one file not written; the rest is.
    QCOMPARE(summary.value("processed").toInt() - summary.value("succeeded").toInt(), 2);
    const QString root = summary.value("root").toString();
    QList<QByteArray> logged = readAll(root + "/export-log.txt").trimmed().split('\n');
    std::sort(logged.begin(), logged.end());
    QCOMPARE(logged, (QList<QByteArray>{"not in the backup: Messages Attachment/IMG_0067.jpg",
                                         "not in the backup: Messages Attachment/IMG_0177.JPG"}));

    // Nothing of another's file is written, anywhere; both menus are.
    QStringList written;
    // Every file under the root, in any folder, is read to show no decoy bytes were copied.
    QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QByteArray bytes = readAll(path);
        QVERIFY2(!bytes.contains("another app's") && !bytes.contains("camera roll's"), qPrintable(path));
        // Only the menus start with %PDF, so this collects where they were written.
        if (bytes.startsWith("%PDF"))
            written << QDir(root).relativeFilePath(path);
    }
    written.sort();
    // Each menu is written twice, in the attachment list and under the page's resources, the
    // second of one name as menu(1).pdf.
    QCOMPARE(written, QStringList({"Messages Attachment/menu(1).pdf", "Messages Attachment/menu.pdf",
                                   "Messages/resource/Attachment/menu(1).pdf",
                                   "Messages/resource/Attachment/menu.pdf"}));

    // The page names each file as it was sent, and says which it lacks.
    const QJsonArray dict = evaluateDict(readAll(root + "/Messages/json/message.js"));
    QCOMPARE(dict.size(), 1);
    QStringList absent, linked;
    for (const QJsonValue &value : dict.first().toObject().value("messages").toArray()) {
        const QJsonObject info = value.toObject().value("info").toObject();
        const QString name = info.value("message").toString();
        if (info.contains("absent")) {
            // An absent file is shown by its name with an empty link.
            QVERIFY(info.value("local_path").toString().isEmpty());
            absent << name;
        } else {
            // Both menus start with these eight bytes, so this shows that a real menu is linked,
            // not which one.
            QCOMPARE(readAll(root + "/Messages/" + info.value("local_path").toString()).left(8),
                     QByteArray("%PDF-1.4"));
            linked << name + " " + info.value("local_path").toString();
        }
    }
    absent.sort();
    linked.sort();
    QCOMPARE(absent, QStringList({"IMG_0067.jpg", "IMG_0177.JPG"}));
    // Both messages show menu.pdf although they link different files.
    QCOMPARE(linked, QStringList({"menu.pdf resource/Attachment/menu(1).pdf", "menu.pdf resource/Attachment/menu.pdf"}));
}

// The answer written a third of a second after the question, in the row
// before it: the page shows the question first.
void ChatsExportTest::messagesOfOneSecondStandByTheirFullDates()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Row 68 holds the answer but its date is 340000000 below row 67's; divided by 10^9 both give
    // 600925938, so only the full dates put 68 first.
    const QJsonObject summary =
        exportMessages(dir, "INSERT INTO handle (ROWID, id, service) VALUES (1, '+15550001', 'iMessage');"
                            "INSERT INTO message (ROWID, guid, text, handle_id, service, date, is_from_me) VALUES"
                            " (66, 'm66', 'What do I do with it?', 1, 'iMessage', 600925900000000000, 1),"
                            " (67, 'm67', 'Thxs doll', 1, 'iMessage', 600925938611860992, 1),"
                            " (68, 'm68', 'Simmer for 20-30 minutes', 1, 'iMessage', 600925938271860992, 0);");
    QCOMPARE(summary.value("error").toInt(), 0);
    const QJsonArray dict =
        evaluateDict(readAll(summary.value("root").toString() + "/Messages/json/message.js"));
    QCOMPARE(dict.size(), 1);
    QStringList texts;
    for (const QJsonValue &message : dict.first().toObject().value("messages").toArray())
        texts << message.toObject().value("info").toObject().value("message").toString();
    // Page order follows the dates, not the row ids: 66, 68, 67.
    QCOMPARE(texts, QStringList({"What do I do with it?", "Simmer for 20-30 minutes", "Thxs doll"}));
    // The latest message is the newest by date, row 67, though 68 has the higher row id.
    QCOMPARE(dict.first().toObject().value("latest_msg").toString(), QStringLiteral("Thxs doll"));
}

void ChatsExportTest::whatsAppFolders()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    BackupBuilder backup(dir.filePath("backup").toStdString());
    ChatStorageBuilder chats;
    const std::string ann = "4915100001@s.whatsapp.net";
    const std::string bob = "4915100002@s.whatsapp.net";
    // Ann also gets a push name beside her session name.
    chats.addPushName(ann, "Ann");
    const int single = chats.addSession(ann, "Ann");
    // The session with the group jid is the chat the group block lists, with Ann and Bob added as
    // members.
    const int group = chats.addSession("120363@g.us", "Trip", 1);
    chats.addGroupMember(group, ann);
    chats.addGroupMember(group, bob);
    ChatStorageBuilder::Message text;
    text.session = single;
    text.fromJid = ann;
    text.text = "I <3 it";
    text.date = 700000000;
    chats.addMessage(text);
    // The photo starts as a copy of the text message, then changes its type, text, date and star.
    ChatStorageBuilder::Message photo = text;
    photo.type = 1;
    photo.text.clear();
    photo.date = 700000100;
    // Starred, so the photo's message also appears in the star block.
    photo.starred = 1;
    ChatStorageBuilder::MediaItem picture;
    picture.localPath = "Media/4915100001@s.whatsapp.net/a/b/photo.jpg";
    // 9 is the length of "jpg bytes", the stored file.
    picture.fileSize = 9;
    ChatStorageBuilder::addMediaFile(backup, picture.localPath, "jpg bytes");
    chats.addMessage(photo, picture);
    ChatStorageBuilder::Message hello = text;
    hello.session = group;
    hello.text = "hello group";
    hello.date = 700000200;
    chats.addMessage(hello);
    chats.addTo(backup);
    // The owner is stored apart from the chat database; the scan below reads it back.
    ChatStorageBuilder::addOwner(backup, "4917600009@s.whatsapp.net");
    backup.write();
    QVERIFY(QDir().mkpath(dir.filePath("out")));

    QProcess ownerScan;
    // The scan tool gives the owner as the export will show it, and the checks below compare with
    // that output.
    ownerScan.start(VARDEX_SCAN_PATH, {"--owner", "--backup", dir.filePath("backup")});
    QVERIFY(ownerScan.waitForFinished(60000));
    const QString owner = QString::fromUtf8(ownerScan.readAllStandardOutput().trimmed());
    QVERIFY(!owner.isEmpty());

    // 131072 is 0x20000, the same WhatsApp category the same-name test uses.
    const QJsonObject summary = runExport(dir.filePath("backup"), "131072", dir.filePath("out"));
    QCOMPARE(summary.value("error").toInt(), 0);
    // At least one item per block's chat; the exact figure is checked at the end.
    QVERIFY(summary.value("total").toInt() >= 3);
    QCOMPARE(summary.value("processed").toInt(), summary.value("total").toInt());
    QCOMPARE(summary.value("succeeded").toInt(), summary.value("total").toInt());

    const QString folder = summary.value("root").toString() + "/WhatsApp";
    const QJsonArray singles = evaluateDict(readAll(folder + "/json/single/contacts.js"));
    QCOMPARE(singles.size(), 1);
    // One page per block, its scripts in the block's folder, its header
    // titled with the owner.
    for (const QString &block : {QStringLiteral("single"), QStringLiteral("group"), QStringLiteral("star")}) {
        // Each of the three blocks has its own common.js whose Account is the owner.
        const QByteArray common = readAll(folder + "/json/" + block + "/common.js");
        QVERIFY2(common.startsWith("window.common={"), qPrintable(block));
        QVERIFY(common.contains("\"Account\": \"" + owner.toUtf8() + "\""));
    }
    QVERIFY(readAll(folder + "/json/single/common.js")
                .contains("\"Title\": \"\xe2\x81\xa8" + owner.toUtf8() + "\xe2\x81\xa9's Single Messages\""));
    const QByteArray page = readAll(folder + "/Starred Messages.html");
    QVERIFY(page.contains("<script src=\"./json/star/contacts.js\"></script>"));
    QVERIFY(page.contains("<script src=\"./json/star/common.js\"></script>"));
    QVERIFY(QFileInfo(folder + "/Single Messages.html").isFile());
    QVERIFY(QFileInfo(folder + "/Group Messages.html").isFile());
    const QJsonArray messages = singles.at(0).toObject().value("messages").toArray();
    QCOMPARE(messages.size(), 2);
    // WhatsApp pages keep a message's text on the message itself, where Messages pages keep it in
    // info.
    QCOMPARE(messages.at(0).toObject().value("message").toString(), QStringLiteral("I <3 it"));
    const QString local = messages.at(1).toObject().value("info").toObject().value("local_path").toString();
    // The photo's link resolves under the WhatsApp folder to the stored bytes.
    QCOMPARE(readAll(folder + '/' + local), QByteArray("jpg bytes"));

    const QJsonArray groups = evaluateDict(readAll(folder + "/json/group/contacts.js"));
    QCOMPARE(groups.size(), 1);
    const QString members = groups.at(0).toObject().value("grpMembers").toString();
    // The group's member line begins with the owner as You, with a plus before the number the scan
    // printed.
    QVERIFY2(members.startsWith(QStringLiteral("To: You(+%1), ").arg(owner)), qPrintable(members + " / " + owner));
    const QJsonArray starred = evaluateDict(readAll(folder + "/json/star/contacts.js"));
    QCOMPARE(starred.size(), 1);
    // Only the starred photo's message is in the star block.
    QCOMPARE(starred.at(0).toObject().value("messages").toArray().size(), 1);
    // The starred copy of the photo's message links the photo its message
    // wrote: one file, copied once, and counted once beside the three chats
    // and their four messages (and the attachment list's own copy).
    const QJsonObject starredPhoto = starred.at(0).toObject().value("messages").toArray().at(0).toObject();
    QCOMPARE(starredPhoto.value("info").toObject().value("local_path").toString(), local);
    // One file under resource/Attachment although two messages link it.
    QCOMPARE(QDir(folder + "/resource/Attachment").entryList(QDir::Files | QDir::Hidden), QStringList{"photo.jpg"});
    QCOMPARE(summary.value("total").toInt(), 8);
}

// Two chats whose messages the database does not give: their pages are
// written, and counted as written.
void ChatsExportTest::whatsAppChatsWithoutMessagesAreCounted()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    BackupBuilder backup(dir.filePath("backup").toStdString());
    ChatStorageBuilder chats;
    // Two sessions, one-to-one and group, with no message added to either.
    chats.addSession("4915100001@s.whatsapp.net", "Ann");
    chats.addSession("120363@g.us", "Trip", 1);
    chats.addTo(backup);
    backup.write();
    QVERIFY(QDir().mkpath(dir.filePath("out")));

    const QJsonObject summary = runExport(dir.filePath("backup"), "131072", dir.filePath("out"));
    QCOMPARE(summary.value("error").toInt(), 0);
    const QString folder = summary.value("root").toString() + "/WhatsApp";
    QCOMPARE(evaluateDict(readAll(folder + "/json/single/contacts.js")).size(), 1);
    QCOMPARE(evaluateDict(readAll(folder + "/json/group/contacts.js")).size(), 1);
    // The two chat pages are the only items counted.
    QCOMPARE(summary.value("total").toInt(), 2);
    QCOMPARE(summary.value("processed").toInt(), 2);
    QCOMPARE(summary.value("succeeded").toInt(), 2);
}

// A reduced chat database (the message table with only what a message
// needs, no push names, no group members, media items without their
// files), in a backup that names no
// owner: quenrow-export tells the category read in part (exit 3), naming
// each table and column it lacks, and still writes its chats whole, on
// pages titled whole; the one-to-one chat whose partner is known by
// WhatsApp's own id is headed by the name its session gives.
void ChatsExportTest::whatsAppReadInPartWithoutOwner()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    BackupBuilder backup(dir.filePath("backup").toStdString());
    ChatStorageBuilder chats;
    // A jid ending in @lid, not a phone number, so the chat's heading comes from the session name.
    const std::string alice = "205690463334636@lid";
    const int single = chats.addSession(alice, "Alice Example");
    const int group = chats.addSession("120363@g.us", "Trip", 1);
    for (int i = 0; i < 3; ++i) {
        ChatStorageBuilder::Message message;
        // i = 0 goes to the group, i = 1 and 2 to Alice, giving the group 1 message and Alice 2.
        message.session = i == 0 ? group : single;
        message.fromJid = i == 0 ? "120363@g.us" : alice;
        message.text = "hello " + std::to_string(i);
        message.date = 700000000 + i;
        chats.addMessage(message);
    }
    // addTo returns where the database lies in the backup, used to find its written file.
    const std::string chatStorage = chats.addTo(backup);
    backup.write();
    // The database is reduced after write, in the written backup itself, so the tool reads the
    // reduced tables.
    ChatStorageBuilder::reduce(backup.pathOf(chatStorage));
    QVERIFY(QDir().mkpath(dir.filePath("out")));

    QProcess process;
    // Run directly rather than through runExport, so standard error can be read as well.
    process.start(QUENROW_EXPORT_PATH,
                  {"--backup", dir.filePath("backup"), "--categories", "131072", "--out", dir.filePath("out")});
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 3);
    // All of standard error is one line: the two lacking tables, then each lacking column as
    // TABLE.COLUMN.
    QCOMPARE(process.readAllStandardError(),
             QByteArray("quenrow-export: category 131072 could not be read in full: a database it needs lacks tables "
                        "and columns it reads: ZWAPROFILEPUSHNAME, ZWAGROUPMEMBER, ZWAMESSAGE.ZGROUPEVENTTYPE, "
                        "ZWAMESSAGE.ZMESSAGESTATUS, ZWAMESSAGE.ZSTARRED, ZWAMESSAGE.ZGROUPMEMBER, "
                        "ZWAMESSAGE.ZMEDIAITEM, ZWAMESSAGE.ZMEDIASECTIONID, ZWAMEDIAITEM.ZFILESIZE, "
                        "ZWAMEDIAITEM.ZMOVIEDURATION, ZWAMEDIAITEM.ZLATITUDE, ZWAMEDIAITEM.ZLONGITUDE, "
                        "ZWAMEDIAITEM.ZAUTHORNAME, ZWAMEDIAITEM.ZMEDIALOCALPATH, ZWAMEDIAITEM.ZXMPPTHUMBPATH, "
                        "ZWAMEDIAITEM.ZTITLE, ZWAMEDIAITEM.ZVCARDSTRING, ZWAMEDIAITEM.ZVCARDNAME, "
                        "ZWAMEDIAITEM.ZMETADATA, ZWAMESSAGE.ZSTANZAID\n"));
    const QJsonObject summary = QJsonDocument::fromJson(process.readAllStandardOutput().trimmed()).object();
    QCOMPARE(summary.value("error").toInt(), 0);

    const QString folder = summary.value("root").toString() + "/WhatsApp";
    const QJsonArray singles = evaluateDict(readAll(folder + "/json/single/contacts.js"));
    const QJsonArray groups = evaluateDict(readAll(folder + "/json/group/contacts.js"));
    QCOMPARE(singles.size(), 1);
    QCOMPARE(groups.size(), 1);
    // The heading is the session's name with no number.
    QCOMPARE(singles.at(0).toObject().value("grpMembers").toString(), QStringLiteral("To: Alice Example"));
    QCOMPARE(singles.at(0).toObject().value("messages").toArray().size(), 2);
    QCOMPARE(groups.at(0).toObject().value("messages").toArray().size(), 1);
    // With no owner, each block's title carries no name.
    for (const auto &[block, title] : {std::pair<QString, QString>("single", "Single Messages"),
                                       std::pair<QString, QString>("group", "Group Messages")}) {
        const QByteArray common = readAll(folder + "/json/" + block + "/common.js");
        QVERIFY2(common.contains("\"Title\": \"" + title.toUtf8() + "\""), common.constData());
        QVERIFY2(common.contains("\"TitleInfo3\": \"WhatsApp Chat\""), common.constData());
        // Only the fragment a chat's name takes begins with "'s".
        QCOMPARE(common.count("\": \"'s "), 1);
        // The chat's title fragment stays, with nothing before its "'s".
        QVERIFY2(common.contains("\"chat\": \"'s WhatsApp Chat\""), common.constData());
    }
}


void ChatsExportTest::realWhatsAppCopiesOfAFileCountOnce_data()
{
    QTest::addColumn<bool>("starred");
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<int>("total");
    // 35 items as the phone left them; starring or quoting each adds 2 and both add 4, while the
    // two missing photos stay two failures in every row.
    QTest::newRow("as the phone left it") << false << false << 35;
    QTest::newRow("starred") << true << false << 37;
    QTest::newRow("quoted by a reply") << false << true << 37;
    QTest::newRow("starred and quoted") << true << true << 39;
}

// The real iOS 15 database holds two photos the backup lacks. Starred, the
// message of one is written again in the starred chats; quoted, again
// after the reply: still two files not written, each named once.
void ChatsExportTest::realWhatsAppCopiesOfAFileCountOnce()
{
    QFETCH(bool, starred);
    QFETCH(bool, quoted);
    QFETCH(int, total);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString database = dir.filePath("ChatStorage.sqlite");
    QVERIFY(QFile::copy(QString::fromStdString(realDataFile("whatsapp/ChatStorage-ios15.sqlite")), database));
    // The copy is made writable so sqlite3 can apply the changes below.
    QVERIFY(QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner));
    // Message 21 is the photo of d041d159-….jpg, its stanza id 3A122E2C181DAD156707.
    std::string sql;
    if (starred)
        sql += "UPDATE ZWAMESSAGE SET ZSTARRED = 1 WHERE Z_PK = 21;";
    if (quoted) {
        // The quote's metadata, hex-encoded to fit an SQL blob literal X'...'.
        const QByteArray metadata =
            QByteArray::fromStdString(ChatStorageBuilder::quoteMetadata("3A122E2C181DAD156707")).toHex();
        // A reply, message 100 in session 5, whose media item 100 carries the quote of message
        // 21's stanza id.
        sql += "INSERT INTO ZWAMEDIAITEM (Z_PK, Z_ENT, Z_OPT, ZMESSAGE, ZMETADATA) VALUES (100, 8, 1, 100, X'"
               + metadata.toStdString() + "');"
               "INSERT INTO ZWAMESSAGE (Z_PK, Z_ENT, Z_OPT, ZMESSAGEDATE, ZISFROMME, ZCHATSESSION, ZTOJID, ZMEDIAITEM,"
               " ZMESSAGETYPE, ZTEXT, ZSTANZAID) VALUES (100, 9, 1, 704736400, 1, 5, '19198887386@s.whatsapp.net', 100,"
               " 0, 'That one is lovely', 'QUOTE100');";
    }
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(database.toUtf8().constData(), &db), SQLITE_OK);
    // With neither flag the SQL is empty and nothing changes.
    const int changed = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    // Closed before the check, since a failing QCOMPARE returns at once.
    sqlite3_close(db);
    QCOMPARE(changed, SQLITE_OK);

    BackupBuilder backup(dir.filePath("backup").toStdString());
    // The backup gets the changed database's bytes at the chat database's own domain and path.
    backup.addFile(ChatStorageBuilder::Domain, ChatStorageBuilder::RelativePath, readAll(database).toStdString());
    backup.write();
    QVERIFY(QDir().mkpath(dir.filePath("out")));
    QProcess process;
    process.start(QUENROW_EXPORT_PATH, {"--backup", dir.filePath("backup"), "--categories", "131072", "--out",
                                        dir.filePath("out")});
    QVERIFY(process.waitForFinished(120000));
    // Exit code 3, since the two photos are not written.
    QCOMPARE(process.exitCode(), 3);
    const QJsonObject summary = QJsonDocument::fromJson(process.readAllStandardOutput().trimmed()).object();
    QCOMPARE(summary.value("total").toInt(), total);
    QCOMPARE(summary.value("processed").toInt(), total);
    // Copies of a missing photo's message add no failures: 2 in every row.
    QCOMPARE(summary.value("succeeded").toInt(), total - 2);
    // Standard error and the log must each name exactly the two photos once; sorting makes the
    // order free.
    QList<QByteArray> told = process.readAllStandardError().trimmed().split('\n');
    std::sort(told.begin(), told.end());
    const QList<QByteArray> lacking{
        "not in the backup: WhatsApp Attachment/Photos/074dc9c5-d1e2-418b-8bcc-8c4ed1f67f7e.jpg",
        "not in the backup: WhatsApp Attachment/Photos/d041d159-fd7d-4abb-9192-0e97c10ddb00.jpg"};
    QCOMPARE(told, lacking);
    QList<QByteArray> logged = readAll(summary.value("root").toString() + "/export-log.txt").trimmed().split('\n');
    std::sort(logged.begin(), logged.end());
    QCOMPARE(logged, lacking);
}

void ChatsExportTest::sameNamedChatFilesAreEachMessagesOwn_data()
{
    // The app is passed as an int and cast back to ChatApp.
    QTest::addColumn<int>("app");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QList<QByteArray>>("linked"); // the bytes of the files linked, by their messages' times
    // An attachment's messages are dated by the attachment.
    QTest::newRow("Messages") << int(ChatApp::Messages) << QStringLiteral("Messages") << SameNamed;
    // WhatsApp: the fourth message has its own time and links the oldest file again, giving four
    // links; the starred copy shares the first one's time.
    QTest::newRow("WhatsApp") << int(ChatApp::WhatsApp) << QStringLiteral("WhatsApp")
                              << (QList<QByteArray>(SameNamed) << SameNamed.first());
    // LINE: three messages, three times, three files.
    QTest::newRow("LINE") << int(ChatApp::Line) << QStringLiteral("LINE") << SameNamed;
}

// Messages whose files share a name: the file a page links under a name is
// its message's own, and so is the file of that name in the chat's
// attachment list (in its Photos, Videos, Audios or Documents); a file two
// messages share is one file in each folder.
void ChatsExportTest::sameNamedChatFilesAreEachMessagesOwn()
{
    QFETCH(int, app);
    QFETCH(QString, category);
    QFETCH(QList<QByteArray>, linked);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    BackupBuilder backup(dir.filePath("backup").toStdString());
    addSameNamedFiles(ChatApp(app), backup);
    backup.write();
    QVERIFY(QDir().mkpath(dir.filePath("out")));

    // The chats with their attachment list, as the window chooses them.
    const int id = app == int(ChatApp::Messages) ? 2 : app == int(ChatApp::WhatsApp) ? 0x20000 : 0x40000;
    const QJsonObject summary = runExport(dir.filePath("backup"), QString::number(id), dir.filePath("out"));
    const QString root = summary.value("root").toString();
    QVERIFY(!root.isEmpty());
    QCOMPARE(summary.value("error").toInt(), 0);
    // Every file is stored, so nothing fails.
    QCOMPARE(summary.value("processed").toInt(), summary.value("total").toInt());
    QCOMPARE(summary.value("succeeded").toInt(), summary.value("total").toInt());

    const QString page = root + '/' + category;
    QMap<qint64, QString> links;
    // pageFiles fails if one time links two paths.
    QVERIFY(pageFiles(ChatApp(app), page, links));
    // One link per distinct time, as the rows count them.
    QCOMPARE(links.size(), linked.size());
    const QMap<QString, QStringList> listed = filesByName(root + '/' + category + " Attachment");
    int n = 0;
    // Links come oldest first, matching the order of linked.
    for (auto it = links.cbegin(); it != links.cend(); ++it, ++n) {
        const QString name = QFileInfo(it.value()).fileName();
        // The page's file under each link holds its own message's bytes.
        QCOMPARE(readAll(page + '/' + it.value()), linked.at(n));
        // The name appears once anywhere in the attachment list, so same-named files were renamed
        // apart, not overwritten.
        QVERIFY2(listed.value(name).size() == 1, qPrintable(name));
        QCOMPARE(readAll(listed.value(name).first()), linked.at(n));
    }
    // Three distinct files under resource/Attachment: a file two messages share is written once.
    QCOMPARE(QDir(page + "/resource/Attachment").entryList(QDir::Files | QDir::Hidden).size(), 3);
    // Three names in the attachment list, one per distinct file.
    QCOMPARE(listed.size(), 3);
}

// Builds main with a QCoreApplication and no GUI, and runs every slot of the test.
QTEST_GUILESS_MAIN(ChatsExportTest)
#include "chatsexport_test.moc"
