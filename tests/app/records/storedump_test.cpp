// quenrow-store-dump on built backups: the engine's records as the store
// keeps them, through the real scan, on the dump's worker thread.

#include "backupbuilder.h"
#include "chatstoragebuilder.h"
#include "childprogram.h"
#include "encodedpictures.h"
#include "iosschemas.h"
#include "jpegbuilder.h"
#include "linebackup.h"
#include "loopbackhttpserver.h"
#include "photolibrary.h"
#include "realdata.h"
#include "scanrecorder.h"
#include "systemschemas.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTimeZone>
#include <QtTest>

#include <sqlite3.h>

#include <csignal>
#include <filesystem>

using namespace testsupport;

namespace {

// A one-to-one chat with A (one message deleted), a group whose only member
// is A, two groups of the same members B and C, and a chat with D.
const std::string Messages =
    "INSERT INTO handle (ROWID, id, country, service, uncanonicalized_id) VALUES"
    " (1, '+15550001', 'us', 'iMessage', '555 0001'), (2, '+15550002', 'us', 'SMS', '5550002'),"
    " (3, '+15550003', 'us', 'iMessage', '5550003'), (4, '+15550004', 'us', 'iMessage', '5550004');"
    "INSERT INTO chat (ROWID, guid, style, chat_identifier, service_name, room_name) VALUES"
    " (1, 'iMessage;-;+15550001', 45, '+15550001', 'iMessage', NULL),"
    " (10, 'iMessage;+;chat10', 43, 'chat10', 'iMessage', 'chat10'),"
    " (20, 'iMessage;+;chat20', 43, 'chat20', 'iMessage', 'chat20'),"
    " (30, 'iMessage;+;chat30', 43, 'chat30', 'iMessage', 'chat30');"
    "INSERT INTO chat_handle_join VALUES (1, 1), (10, 1), (20, 2), (20, 3), (30, 2), (30, 3);"
    "INSERT INTO message (ROWID, guid, text, handle_id, service, date, is_from_me, cache_roomnames) VALUES"
    " (1, 'm1', 'first to A', 1, 'iMessage', 700000000000000000, 1, NULL),"
    " (2, 'm2', 'second to A', 1, 'iMessage', 700000300000000000, 0, NULL),"
    " (3, 'm3', 'alone in a group', 1, 'iMessage', 700000100000000000, 0, 'chat10'),"
    " (4, 'm4', 'twenty from B', 2, 'iMessage', 700000200000000000, 0, 'chat20'),"
    " (5, 'm5', 'twenty from me', 0, 'iMessage', 700000250000000000, 1, 'chat20'),"
    " (6, 'm6', 'thirty', 2, 'iMessage', 700000400000000000, 0, 'chat30'),"
    " (7, 'm7', 'early to D', 4, 'iMessage', 600000000000000000, 0, NULL),"
    " (8, 'm8', 'later to D', 4, 'iMessage', 600000100000000000, 0, NULL);"
    "INSERT INTO chat_recoverable_message_join (chat_id, message_id, delete_date) VALUES (1, 1, 1);";

// Person 3 with a picture and person 65539 (the same low 16 bits) with a
// phone of its own; a nameless person with a phone, one with nothing, and a
// deleted contact in the full-text table.
const std::string Contacts =
    std::string(schema::ContactsSchema) + schema::ContactsFullTextSchema
    + "INSERT INTO ABPerson (ROWID, First, Last, CreationDate) VALUES (3, 'Tess', 'Three', 700000000),"
      " (65539, 'Bea', 'Big', 700000001), (7, NULL, NULL, 700000002), (8, NULL, NULL, 700000003);"
      "INSERT INTO ABMultiValueLabel (ROWID, value) VALUES (1, '_$!<Mobile>!$_');"
      "INSERT INTO ABMultiValue (UID, record_id, property, label, value) VALUES"
      " (30, 3, 3, 1, '+1 555 0003'), (31, 65539, 3, 1, '+15550009'), (32, 7, 3, 1, '555 0007');"
      "INSERT INTO ABPersonFullTextSearch_content (docid, c0First, c1Last, c16Phone) VALUES"
      " (9, 'Gone', 'Person', '555-0101 5550101 555-0102 5550102');";

// Result of one run of the dump program. It keeps the exit code, every non-empty stdout line
// parsed as a JSON object in print order, and stderr as raw bytes, so tests can query lists,
// signals and error text separately.
struct Dump
{
    // Stays -1 when runDump's wait times out, so a test comparing it with 0, 3 or 4 fails instead
    // of matching a default.
    int exitCode = -1;
    // A stdout line that is not a JSON object still takes a slot, as an empty object, because
    // QJsonDocument::fromJson yields a null document and object() of that is empty. Positions
    // therefore match the printed lines one for one.
    QList<QJsonObject> lines;
    QByteArray errors; // what it said on stderr

    // Keeps, in print order, the lines whose "list" is name and whose given field equals value.
    // For example, records(2) keeps the lines with "list" set to "records" and "type" set to 2.
    QList<QJsonObject> list(const QString &name, const QString &field, const QJsonValue &value) const
    {
        QList<QJsonObject> out;
        for (const QJsonObject &line : lines)
            if (line.value("list").toString() == name && line.value(field) == value)
                out << line;
        return out;
    }
    // Category records are the "records" list keyed by "type". Message lines are the "messages"
    // list keyed by conversation "key".
    QList<QJsonObject> records(int type) const { return list("records", "type", type); }
    QList<QJsonObject> messages(const QString &key) const { return list("messages", "key", key); }
    // Collects the "type" of each dataFinished signal line in the order printed, so tests can
    // check which categories ended and in what order, e.g. {1, 2} when contacts end before
    // messages.
    QList<int> finished() const
    {
        QList<int> out;
        for (const QJsonObject &line : lines)
            if (line.value("signal").toString() == "dataFinished")
                out << line.value("type").toInt();
        return out;
    }
};

// Runs the program at STORE_DUMP_PATH to the end and parses its output. A child still running
// after the wait gives back a Dump with exitCode -1 and no lines or errors.
Dump runDump(const QStringList &arguments,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    // The environment is the caller's: aPhotoTakenAtAnOffsetIsOneInstantInEveryZone passes a TZ of
    // its own here, and the others inherit the test's.
    process.setProcessEnvironment(environment);
    process.start(QString(STORE_DUMP_PATH), arguments);
    Dump dump;
    // 120000 ms is two minutes. Output is read only after the child has exited, so a large dump is
    // taken whole in one read.
    if (!process.waitForFinished(120000))
        return dump;
    dump.exitCode = process.exitCode();
    dump.errors = process.readAllStandardError();
    // Splitting on '\n' leaves an empty piece after the final newline; the isEmpty check drops it
    // so it is not parsed as an empty object.
    for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            dump.lines << QJsonDocument::fromJson(line).object();
    return dump;
}

// Builds a backup holding three databases: messages (with the recoverable-message table),
// contacts, and contact images where only person 3 has a picture. Returns its folder. Several
// tests start from it, and damagedInput damages its files in place after a first, intact run.
QString backupWithChatsAndContacts()
{
    BackupBuilder backup(freshFolder("chats-and-contacts"));
    // The recoverable schema is added so the chat_recoverable_message_join row in Messages can
    // mark chat 1's message 1 as deleted.
    backup.addDatabase("HomeDomain", "Library/SMS/sms.db", std::string(SmsSchema) + SmsRecoverableSchema + Messages);
    backup.addDatabase(schema::HomeDomain, schema::ContactsPath, Contacts);
    // Only record_id 3 gets a picture. Person 65539 is 0x10003, whose low 16 bits are also 3, so
    // conversationsAndContacts can check that the picture does not reach 65539 as well.
    backup.addDatabase(schema::HomeDomain, schema::ContactImagesPath,
                       std::string(schema::ContactImagesSchema)
                           + "INSERT INTO ABFullSizeImage (record_id, crop_width, data) VALUES (3, 9, X'89504E47');");
    // Written once every database has been added; the folder is returned only after that.
    backup.write();
    return QString::fromStdString(backup.folder());
}

// The real chat database of a public test image, with a starred message, a
// call event, an audio, a document, a video and a contact card added to its
// one-to-one chat (session 5), and the media files in the backup.
const char *const WaContact = "19198887386@s.whatsapp.net";
// Media paths sit under "Media/" plus the contact's id, the prefix used both by the
// ZMEDIALOCALPATH rows below and by the files whatsAppBackup adds.
const std::string WaMedia = std::string("Media/") + WaContact;
// Stars message 13, which becomes the one entry of session 300000000. Adds media items 8 to 11 and
// messages 34 to 38 in session 5: voice.opus (34), Report.PDF (35), clip.mp4 (36), a contact card
// stored as text with no file (37), and a group-event row with no media (38) that whatsAppChats
// expects as the session's last message.
const std::string WaExtraRows =
    "UPDATE ZWAMESSAGE SET ZSTARRED = 1 WHERE Z_PK = 13;"
    "INSERT INTO ZWAMEDIAITEM (Z_PK, ZFILESIZE, ZMEDIALOCALPATH, ZTITLE, ZVCARDSTRING, ZVCARDNAME) VALUES"
    " (8, 5, '" + WaMedia + "/a/voice.opus', NULL, NULL, NULL),"
    " (9, 6, '" + WaMedia + "/d/Report.PDF', 'Report.PDF', NULL, NULL),"
    " (10, 4, '" + WaMedia + "/v/clip.mp4', NULL, NULL, NULL),"
    " (11, 0, NULL, NULL, 'BEGIN:VCARD' || char(13, 10) || 'FN:Ann Lee' || char(13, 10) || 'END:VCARD' || char(13, 10),"
    " 'Ann Lee');"
    "INSERT INTO ZWAMESSAGE (Z_PK, ZMESSAGETYPE, ZGROUPEVENTTYPE, ZISFROMME, ZCHATSESSION, ZMEDIAITEM, ZMESSAGEDATE,"
    " ZFROMJID, ZSTANZAID) VALUES"
    " (34, 3, 0, 0, 5, 8, 706027100, '" + std::string(WaContact) + "', 's34'),"
    " (35, 8, 0, 1, 5, 9, 706027200, NULL, 's35'),"
    " (36, 2, 0, 0, 5, 10, 706027300, '" + std::string(WaContact) + "', 's36'),"
    " (37, 4, 0, 1, 5, 11, 706027400, NULL, 's37'),"
    " (38, 10, 40, 0, 5, NULL, 706027500, '" + std::string(WaContact) + "', 's38');";

// Copies the real chat database into a fresh backup and edits that copy in place with SQLite
// before the backup is written. Returns an empty string if the open or the SQL fails, which
// whatsAppChats checks before running the dump.
QString whatsAppBackup()
{
    const std::string source = realDataFile("whatsapp/ChatStorage-ios15.sqlite");
    BackupBuilder backup(freshFolder("whatsapp"));
    // addFile gives back the backup's id for the file; pathOf(id) then locates the stored copy,
    // which is the file SQLite opens and changes.
    const std::string id = backup.addFile(ChatStorageBuilder::Domain, ChatStorageBuilder::RelativePath,
                                          readFile(source));
    sqlite3 *db = nullptr;
    char *error = nullptr;
    // && stops at a failed open, so the SQL runs only on an opened database. sqlite3_close on a
    // null handle and sqlite3_free on a null message are harmless, which is why both run
    // unconditionally.
    const bool changed = sqlite3_open(backup.pathOf(id).c_str(), &db) == SQLITE_OK
                      && sqlite3_exec(db, WaExtraRows.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    sqlite3_free(error);
    sqlite3_close(db);
    if (!changed)
        return QString();
    // The first two paths are pictures the real data already refers to; the other three are the
    // files WaExtraRows names. The contact card, item 11, has no file, so none is added for it.
    for (const char *file : {"/d/0/d041d159-fd7d-4abb-9192-0e97c10ddb00.jpg", "/0/7/074dc9c5-d1e2-418b-8bcc-8c4ed1f67f7e.jpg",
                             "/a/voice.opus", "/d/Report.PDF", "/v/clip.mp4"})
        ChatStorageBuilder::addMediaFile(backup, WaMedia + file, "media");
    backup.write();
    return QString::fromStdString(backup.folder());
}

// A known group with two members, a known user, a LINE Keep chat and chats
// of an unknown group and user; the user's chat has a picture with its
// thumbnail, an audio, a file and a video whose file is missing.
QString lineBackup()
{
    // The table comment above this function describes the rows. Chats 4 ("g999") and 5 ("u999")
    // point at a group and a user that were never added, which lineChats expects to stay out of
    // the session list.
    BackupBuilder backup(freshFolder("line"));
    LineBackup line;
    // Group 1, named "Family", with two group users whose ids u1 and u2 become the members string
    // "_$!<u1>!$__$!<u2>!$_" checked later.
    line.addGroup(1, std::string("g100"), std::string("Family"), std::nullopt);
    line.addGroupUser(1, std::string("u1"));
    line.addGroupUser(2, std::string("u2"));
    line.addMember(1, 1);
    line.addMember(1, 2);
    // User 1 is "u1", so chat 1 ("u1") takes the title "Anna".
    line.addUser(1, std::string("u1"), std::string("Anna"), std::nullopt, std::nullopt, int64_t(1));
    line.addChat(1, std::string("u1"), 0);
    line.addChat(2, std::string("g100"), 2);
    // Chat 3, "keep", is the one lineChats expects as chatKind 100 with the title "LINE Keep".
    line.addChat(3, std::string("keep"), 3);
    line.addChat(4, std::string("g999"), 2);
    line.addChat(5, std::string("u999"), 0);
    // Fills one message row; only pk, chat, type, id, metadata, text and sender vary. Its time is
    // 1600000000000 + pk * 1000, e.g. message 5 at 1600000005000, which lineChats reads back as
    // session 1's time 1600000005.
    auto add = [&](int64_t pk, int64_t chat, int64_t type, const std::string &id, LineBackup::Text metadata = {},
                   LineBackup::Text text = {}, LineBackup::Number sender = int64_t(1)) {
        line.addMessage({pk, type, chat, sender, 1, 1600000000000 + pk * 1000, id, text, std::nullopt, std::nullopt,
                         metadata});
    };
    add(1, 1, 0, "15000000000001", {}, std::string("hello"));
    // Type 1 with id 15000000000002: the picture whose attachment and thumbnail files are added
    // below under that id.
    add(2, 1, 1, "15000000000002");
    add(3, 1, 3, "15000000000003");
    // The file message's metadata names plan.pdf, size 12, and the backup stores the file under
    // that name, so the record finds its file by name rather than by message id.
    add(4, 1, 14, "15000000000004", lineMetadata({"$null", "FILE_NAME", "FILE_SIZE", "plan.pdf", "12"}));
    // Type 2, a video. No file is added for it, which is why lineChats expects it not valid and
    // its attachment listed with an empty path.
    add(5, 1, 2, "15000000000005");
    add(6, 2, 0, "15000000000006", {}, std::string("to the family"));
    // No sender (nullopt) in the Keep chat; lineChats expects this note to have direction 2.
    add(7, 3, 0, "15000000000007", {}, std::string("note to self"), std::nullopt);
    add(8, 4, 0, "15000000000008", {}, std::string("unknown group"));
    line.addTo(backup);
    // The picture and its thumbnail are separate files, so the record's preview differs from its
    // path.
    backup.addFile(LineBackup::Domain, LineBackup::attachmentPath("u1", "15000000000002.jpg"), "picture");
    backup.addFile(LineBackup::Domain, LineBackup::thumbnailPath("u1", "15000000000002.thumb"), "thumb");
    backup.addFile(LineBackup::Domain, LineBackup::attachmentPath("u1", "15000000000003.m4a"), "audio");
    backup.addFile(LineBackup::Domain, LineBackup::attachmentPath("u1", "plan.pdf"), "plan");
    backup.write();
    return QString::fromStdString(backup.folder());
}

// Text of each message line in order. A line without record.text gives an empty string rather than
// being skipped, so counts stay aligned.
QStringList texts(const QList<QJsonObject> &messages)
{
    QStringList out;
    for (const QJsonObject &m : messages)
        out << m.value("record").toObject().value("text").toString();
    return out;
}

} // namespace

// Each slot runs the dump program as a child process against a backup built for it, or against a
// cloud script, and checks its JSON lines, stderr and exit code.
class StoreDumpTest : public QObject
{
    Q_OBJECT

private slots:
    void conversationsAndContacts();
    void countsOnly();
    void roomsWithoutChatTablesStayApart();
    void attachmentsKeepTheirNames();
    void aPhotoWithoutALibraryDateIsDatedWhenItWasTaken();
    void aPhotoTakenAtAnOffsetIsOneInstantInEveryZone();
    void messageAttachmentsWithOrWithoutTheirFiles_data();
    void messageAttachmentsWithOrWithoutTheirFiles();
    void damagedInput_data();
    void damagedInput();
    void whatsAppChats();
    void lineChats();
    void cloudDownload();
    void badCloudScripts_data();
    void badCloudScripts();
    void badArguments_data();
    void badArguments();
    void aStopPrintsOnlyWholeLines_data();
    void aStopPrintsOnlyWholeLines();
    void aStopEndsTheScan_data();
    void aStopEndsTheScan();
};

void StoreDumpTest::conversationsAndContacts()
{
    const QString backup = backupWithChatsAndContacts();
    // Taken before the run and compared after it, so any write the dump makes inside the backup
    // folder fails the test.
    const auto before = snapshot(backup.toStdString());
    const QString out = QString::fromStdString(freshFolder("chats-and-contacts-out"));
    const Dump dump = runDump({"--backup", backup, "--categories", "1,2", "--out", out});
    QCOMPARE(dump.exitCode, 0);
    // Contacts first, as the program scans them before the messages that name them.
    QCOMPARE(dump.finished(), QList<int>({1, 2}));
    QVERIFY(snapshot(backup.toStdString()) == before);

    // One conversation per chat, deleted first, then newest.
    QStringList keys;
    // Every type-2 record must be a session-info record. The keys are collected in output order,
    // which the next check fixes.
    for (const QJsonObject &line : dump.records(2)) {
        QCOMPARE(line.value("recordType").toString(), QStringLiteral("SMSSessionInfo"));
        keys << line.value("record").toObject().value("key").toString();
    }
    // The deleted chat with +15550001 comes first. The rest run newest last message first: chat30
    // at 700000400…, chat20 at 700000250…, chat10 at 700000100…, and +15550004 at 600000100….
    QCOMPARE(keys, QStringList({"+15550001", "chat30", "chat20", "chat10", "+15550004"}));
    QCOMPARE(texts(dump.messages("+15550001")), QStringList({"first to A", "second to A"}));
    QCOMPARE(texts(dump.messages("chat10")), QStringList({"alone in a group"}));
    QCOMPARE(texts(dump.messages("chat20")), QStringList({"twenty from B", "twenty from me"}));
    QCOMPARE(texts(dump.messages("chat30")), QStringList({"thirty"}));
    QCOMPARE(texts(dump.messages("+15550004")), QStringList({"early to D", "later to D"}));

    // First in the order above, so this is the direct chat with A, whose message 1 is marked
    // recoverable.
    const QJsonObject direct = dump.records(2).first().value("record").toObject();
    QVERIFY(direct.value("deleted").toBool());
    QCOMPARE(direct.value("lastMessage").toObject().value("text").toString(), QStringLiteral("second to A"));
    QCOMPARE(direct.value("time"), direct.value("lastMessage").toObject().value("time"));
    // Handle 1's uncanonicalized id '555 0001' comes out as "5550001", without its space.
    QCOMPARE(direct.value("lastMessage").toObject().value("address").toString(), QStringLiteral("5550001"));
    // Every message of a group lists every member, the owner's too.
    for (const QJsonObject &m : dump.messages("chat20")) {
        const QJsonObject record = m.value("record").toObject();
        // Chat 20 joins handles 2 and 3, and even message 5, sent with handle 0, carries both. The
        // address holds the chat's ROWID 20.
        QCOMPARE(record.value("handle").toString(), QStringLiteral("+15550002,+15550003"));
        QCOMPARE(record.value("address").toString(), QStringLiteral("_$!<20>!$_"));
        QVERIFY(record.value("isGroup").toBool());
    }
    // Position 1 is chat30 in the order checked above, a group with no picture of its own.
    QCOMPARE(dump.records(2).at(1).value("record").toObject().value("avatar").toString(),
             QStringLiteral(":/Images/default_Group.png"));

    QStringList names;
    QJsonObject three, big;
    // recordId is the full ROWID. Person 3 and person 65539 are told apart by it even though they
    // share their low 16 bits.
    for (const QJsonObject &line : dump.records(1)) {
        const QJsonObject contact = line.value("record").toObject();
        names << contact.value("sortName").toString();
        if (contact.value("recordId").toInt() == 3)
            three = contact;
        if (contact.value("recordId").toInt() == 65539)
            big = contact;
    }
    // Shown first name first, listed by the last name.
    QCOMPARE(names, QStringList({"Gone Person", "5550007", "Bea Big", "Tess Three"}));
    QCOMPARE(three.value("phones").toArray(), QJsonArray({QJsonArray({"_$!<Mobile>!$_", "+15550003"})}));
    // The contact's picture is written into the --out folder as its recordId plus ".png".
    QCOMPARE(three.value("photoPath").toString(), out + "/3.png");
    QCOMPARE(big.value("phones").toArray(), QJsonArray({QJsonArray({"_$!<Mobile>!$_", "+15550009"})}));
    QCOMPARE(big.value("photoPath").toString(), QString());
    // rowId is 3 for person 65539, which shares its low 16 bits with person 3, yet photoPath stays
    // empty: the picture follows the full record id.
    QCOMPARE(big.value("rowId").toInt(), 3);
    const QJsonObject gone = dump.records(1).first().value("record").toObject();
    QVERIFY(gone.value("deleted").toBool());
    // The full-text phone column '555-0101 5550101 555-0102 5550102' gives two phones with empty
    // labels. The dashed and the plain spelling of each number fold into one.
    QCOMPARE(gone.value("phones").toArray(),
             QJsonArray({QJsonArray({"", "5550101"}), QJsonArray({"", "5550102"})}));
}

// With --count, each list prints one line carrying a "records" count instead of one line per
// record.
void StoreDumpTest::countsOnly()
{
    const QString backup = backupWithChatsAndContacts();
    const QString out = QString::fromStdString(freshFolder("counts-out"));
    const Dump dump = runDump({"--backup", backup, "--categories", "2", "--out", out, "--count"});
    QCOMPARE(dump.exitCode, 0);
    QCOMPARE(dump.finished(), QList<int>({2}));
    const QList<QJsonObject> sessions = dump.records(2);
    // Five conversations come from backupWithChatsAndContacts, reported as one line for type 2.
    QCOMPARE(sessions.size(), 1);
    QCOMPARE(sessions.first().value("records").toInt(), 5);
    // A count line has neither "row" nor "record", so counting does not fall back to full output.
    QVERIFY(!sessions.first().contains("row") && !sessions.first().contains("record"));
    // Per-conversation message lists are counted as well: +15550004 has messages 7 and 8.
    QCOMPARE(dump.messages("+15550004").first().value("records").toInt(), 2);
}

// A messages database without its chat tables keeps each room its own
// conversation, keyed by the room's name and named after those who wrote in
// it, and each one-to-one chat keyed by its handle: no key is a marker of
// the store's own, and no room is named after one sender alone.
void StoreDumpTest::roomsWithoutChatTablesStayApart()
{
    // The SQL drops the chat tables before inserting rows, so the messages carry only
    // cache_roomnames and handles to group them by.
    BackupBuilder backup(freshFolder("rooms"));
    backup.addDatabase(
        "HomeDomain", "Library/SMS/sms.db",
        std::string(SmsSchema)
            + "DROP TABLE chat; DROP TABLE chat_message_join; DROP TABLE chat_handle_join;"
              "INSERT INTO handle (ROWID, id, service) VALUES (1, '+15550101', 'iMessage'), (2, '+15550102', 'iMessage');"
              "INSERT INTO message (ROWID, guid, text, handle_id, service, date, is_from_me, cache_roomnames) VALUES"
              " (1, 'r1', 'hello room one', 1, 'iMessage', 700000000000000000, 0, 'chat111111'),"
              " (2, 'r2', 'hello room two', 1, 'iMessage', 700000100000000000, 0, 'chat222222'),"
              " (3, 'r3', 'me too', 2, 'iMessage', 700000200000000000, 0, 'chat222222'),"
              " (4, 'r4', 'mine in two', 0, 'iMessage', 700000300000000000, 1, 'chat222222'),"
              " (5, 'r5', 'just us', 2, 'iMessage', 700000400000000000, 0, NULL);");
    backup.write();
    const Dump dump = runDump({"--backup", QString::fromStdString(backup.folder()), "--categories", "2", "--out",
                               QString::fromStdString(freshFolder("rooms-out"))});
    // Exit code 3 goes with a category read only in part, as in damagedInput's "drop sms chats"
    // row.
    QCOMPARE(dump.exitCode, 3); // the chat tables are named as lacking

    QMap<QString, QString> names;
    for (const QJsonObject &line : dump.records(2)) {
        const QJsonObject session = line.value("record").toObject();
        names.insert(session.value("key").toString(), session.value("displayName").toString());
    }
    // chat111111 has one writer, so it takes that handle as its name. chat222222 lists both
    // writers; message 4 from me (handle 0) adds none. Message 5 has no room and is keyed by its
    // handle.
    QCOMPARE(names, (QMap<QString, QString>{{"chat111111", "+15550101"},
                                            {"chat222222", "+15550101,+15550102"},
                                            {"+15550102", "+15550102"}}));
    QCOMPARE(texts(dump.messages("chat111111")), QStringList({"hello room one"}));
    QCOMPARE(texts(dump.messages("chat222222")), QStringList({"hello room two", "me too", "mine in two"}));
    QCOMPARE(texts(dump.messages("+15550102")), QStringList({"just us"}));
    // The pane heads a room with those who wrote in it.
    for (const QJsonObject &m : dump.messages("chat222222"))
        QCOMPARE(m.value("record").toObject().value("participants").toString(), QStringLiteral("+15550101,+15550102"));
}

// What could not be read is told, one line per category, and the exit code
// says so; what could be read is all there.
// The backup keeps an event's attachment under its file id; the record is
// named as the calendar names it, and one the backup lacks is recorded by
// its name alone, with no file standing in.
void StoreDumpTest::attachmentsKeepTheirNames()
{
    // The calendar database has two events with one attachment each. Only venue.jpg is stored in
    // the backup; slides.key exists only as a name.
    BackupBuilder backup(freshFolder("calendar-attachments"));
    backup.addDatabase(schema::HomeDomain, schema::CalendarPath, schema::CalendarOfTwoAttachments);
    const std::string venueId = backup.addFile(schema::CalendarAttachmentsDomain,
                                               std::string(schema::CalendarAttachmentsFolder) + "venue.jpg", "photo");
    backup.write();
    const QString out = QString::fromStdString(freshFolder("calendar-attachments-out"));
    const Dump dump = runDump({"--backup", QString::fromStdString(backup.folder()), "--categories", "2048", "--out",
                               out});
    QCOMPARE(dump.exitCode, 0);

    // 2049 is the calendar's 2048 plus one, its attachment list. badArguments shows such
    // attachment categories, e.g. 513, cannot be requested directly.
    const QList<QJsonObject> files = dump.records(2049);
    QCOMPARE(files.size(), 2);
    // The two records come in no fixed order, so venue and slides are picked by name.
    const bool venueFirst = files.first().value("record").toObject().value("name").toString() == "venue.jpg";
    const QJsonObject venue = files.at(venueFirst ? 0 : 1).value("record").toObject();
    const QJsonObject slides = files.at(venueFirst ? 1 : 0).value("record").toObject();
    QCOMPARE(slides.value("name").toString(), QStringLiteral("slides.key"));
    QCOMPARE(slides.value("path").toString(), QString());
    QCOMPARE(slides.value("preview").toString(), QString());
    const QString stored = QString::fromStdString(backup.pathOf(venueId));
    // The stored copy's file name is the backup's id, which shows the record points at the
    // backup's copy and not at a path of its own.
    QCOMPARE(QFileInfo(stored).fileName(), QString::fromStdString(venueId));
    QCOMPARE(venue.value("path").toString(), stored);
    QCOMPARE(venue.value("name").toString(), QStringLiteral("venue.jpg"));
    QCOMPARE(venue.value("suffix").toString(), QStringLiteral("jpg"));
    QCOMPARE(venue.value("mediaKind").toInt(), 2); // a picture
    // A picture with a stored file uses that file as its own preview.
    QCOMPARE(venue.value("preview").toString(), stored);
    // Each event keeps its one attachment. The one the backup lacks keeps its name with an empty
    // path.
    for (const QJsonObject &line : dump.records(2048)) {
        const QJsonObject event = line.value("record").toObject();
        const QJsonArray attachments = event.value("attachments").toArray();
        QCOMPARE(attachments.size(), 1);
        const QJsonObject attachment = attachments.first().toObject();
        if (event.value("title").toString() == "Dinner") {
            QCOMPARE(attachment.value("name").toString(), QStringLiteral("venue.jpg"));
        } else {
            QCOMPARE(attachment.value("name").toString(), QStringLiteral("slides.key"));
            QVERIFY(attachment.value("path").toString().isEmpty());
        }
    }
}

// A photo the library gives no date (its sort token never set) is dated
// when it was taken, as its JPEG's or HEIC's EXIF says, not when the backup
// wrote its file; one the library dates keeps the library's date.
void StoreDumpTest::aPhotoWithoutALibraryDateIsDatedWhenItWasTaken()
{
    QTemporaryDir pictures;
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // Builds EXIF holding a maker string (tag 271) and tag 36867 set to the given taken time, with
    // count 20: 19 characters plus the terminator. It encodes that into a JPEG or a HEIC by the
    // name's suffix and returns the file's bytes, or an empty string when encoding fails.
    const auto encoded = [&](const char *name, const QByteArray &taken) {
        JpegBuilder exif(true);
        exif.add(JpegBuilder::Ifd0, 271, 2, 6, exif.ascii("Maker"));
        exif.add(JpegBuilder::ExifIfd, 36867, 2, 20, exif.ascii(taken));
        const QString path = pictures.filePath(name);
        const QString made = path.endsWith(".HEIC") ? EncodedPictures::heic(image, path, exif.exifPayload())
                                                    : EncodedPictures::jpegWithExif(image, path, exif.exifPayload());
        return made.isEmpty() ? std::string() : readFile(made.toStdString());
    };
    const std::string jpeg = encoded("a.JPG", "2019:07:14 08:30:00");
    const std::string heic = encoded("b.HEIC", "2020:02:03 04:05:06");
    // An encoder that is unavailable fails here with its own error text rather than later in the
    // dump.
    QVERIFY2(!jpeg.empty() && !heic.empty(), qPrintable(EncodedPictures::lastError()));
    BackupBuilder backup(freshFolder("undated-photos"));
    // The first two photos have a library date of 0, so their EXIF times must be used. The third
    // has 600000000 and must come out as 600000000 + 978307200 = 1578307200, ignoring its EXIF
    // time.
    addPhotoLibrary(backup, PhotoSchema::Newer,
                    {{"DCIM/100APPLE", "IMG_0100.JPG", 0, 0, jpeg, std::nullopt},
                     {"DCIM/100APPLE", "IMG_0101.HEIC", 0, 0, heic, std::nullopt},
                     {"DCIM/100APPLE", "IMG_0102.JPG", 600000000, 0, jpeg, std::nullopt}});
    backup.write();
    const Dump dump = runDump({"--backup", QString::fromStdString(backup.folder()), "--categories", "16", "--out",
                               QString::fromStdString(freshFolder("undated-photos-out"))});
    QCOMPARE(dump.exitCode, 0);
    QMap<QString, qint64> times;
    for (const QJsonObject &line : dump.records(16)) {
        const QJsonObject photo = line.value("record").toObject();
        times.insert(photo.value("name").toString(), photo.value("time").toVariant().toLongLong());
    }
    // QDateTime(date, time) is local time in the test's zone. The child inherits the same
    // environment, so an EXIF time without an offset must be read as local in both.
    QCOMPARE(times, (QMap<QString, qint64>{
                        {"IMG_0100.JPG", QDateTime(QDate(2019, 7, 14), QTime(8, 30)).toSecsSinceEpoch()},
                        {"IMG_0101.HEIC", QDateTime(QDate(2020, 2, 3), QTime(4, 5, 6)).toSecsSinceEpoch()},
                        {"IMG_0102.JPG", 600000000 + 978307200}}));
}

// An editor's JPEG, its EXIF block after an XMP one, taken at 23:30 in
// Tokyo: the same instant whichever zone the scan runs in. A photo without
// an offset is the local time of each.
void StoreDumpTest::aPhotoTakenAtAnOffsetIsOneInstantInEveryZone()
{
    QTemporaryDir pictures;
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const auto encoded = [&](const char *name, const QByteArray &offset) {
        JpegBuilder exif(true);
        // Same taken time in both pictures. Only the offset tag 36881 below tells them apart.
        exif.add(JpegBuilder::ExifIfd, 36867, 2, 20, exif.ascii("2023:08:14 23:30:00"));
        if (!offset.isEmpty())
            exif.add(JpegBuilder::ExifIfd, 36881, 2, 7, exif.ascii(offset));
        const QString made = EncodedPictures::jpegWithExif(image, pictures.filePath(name), exif.exifPayload());
        if (made.isEmpty())
            return std::string();
        // After encoding, a block holding the XMP header and an empty xmpmeta element is spliced
        // in at byte 2, right after the file's first two bytes, so it precedes the encoder's EXIF
        // block.
        QByteArray bytes = QByteArray::fromStdString(readFile(made.toStdString()));
        const QByteArray xmp =
            QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>";
        // The segment length is two bytes: a zero high byte and a low byte of xmp.size() + 2. That
        // is 29 + 37 + 2 = 68, counting the length bytes themselves, so the single low byte is
        // enough.
        bytes.insert(2, QByteArray("\xFF\xE1\x00", 3) + char(xmp.size() + 2) + xmp);
        return bytes.toStdString();
    };
    const std::string tokyo = encoded("tokyo.JPG", "+09:00");
    const std::string local = encoded("local.JPG", {});
    QVERIFY2(!tokyo.empty() && !local.empty(), qPrintable(EncodedPictures::lastError()));
    BackupBuilder backup(freshFolder("offset-photos"));
    addPhotoLibrary(backup, PhotoSchema::Newer,
                    {{"DCIM/100APPLE", "IMG_0200.JPG", 0, 0, tokyo, std::nullopt},
                     {"DCIM/100APPLE", "IMG_0201.JPG", 0, 0, local, std::nullopt}});
    backup.write();

    const QDate date(2023, 8, 14);
    const QTime time(23, 30);
    // 23:30 at +09:00 on 2023-08-14 is 14:30 UTC, the instant expected for IMG_0200.JPG in every
    // zone.
    const qint64 instant = QDateTime(date, time, Qt::OffsetFromUTC, 9 * 3600).toSecsSinceEpoch();
    for (const char *zone : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Only the child's TZ changes. The test computes each zone's local time explicitly with
        // QTimeZone below.
        environment.insert(QStringLiteral("TZ"), QString::fromLatin1(zone));
        // A separate output folder per zone; the slash in "America/New_York" is replaced so the
        // name is a single folder.
        const std::string out = freshFolder("offset-out-" + QByteArray(zone).replace('/', '-').toStdString());
        const Dump dump = runDump({"--backup", QString::fromStdString(backup.folder()), "--categories", "16",
                                   "--out", QString::fromStdString(out)},
                                  environment);
        QVERIFY2(dump.exitCode == 0, zone);
        QMap<QString, qint64> times;
        for (const QJsonObject &line : dump.records(16)) {
            const QJsonObject photo = line.value("record").toObject();
            times.insert(photo.value("name").toString(), photo.value("time").toVariant().toLongLong());
        }
        // The photo without an offset must come out as 23:30 wall time in whichever zone the child
        // ran, so it differs from run to run while IMG_0200.JPG does not.
        const qint64 localTime = QDateTime(date, time, QTimeZone(zone)).toSecsSinceEpoch();
        QVERIFY2(times == (QMap<QString, qint64>{{"IMG_0200.JPG", instant}, {"IMG_0201.JPG", localTime}}), zone);
    }
}

// A text with a photo and a photo alone, as phones that keep their messages
// in the cloud leave them: the database names files the backup may lack.
const std::string PhotoMessages =
    "INSERT INTO handle (ROWID, id, service) VALUES (1, '+15550001', 'iMessage');"
    "INSERT INTO message (ROWID, guid, text, handle_id, service, date, is_from_me) VALUES"
    " (1, 'm1', 'Me\xEF\xBF\xBC', 1, 'iMessage', 700000000000000000, 1),"
    " (2, 'm2', '\xEF\xBF\xBC', 1, 'iMessage', 700000100000000000, 0);"
    "INSERT INTO attachment (ROWID, guid, created_date, filename, transfer_name) VALUES"
    " (1, 'a1', 700000000, '~/Library/SMS/Attachments/0a/10/IMG_0177.JPG', 'IMG_0177.JPG'),"
    " (2, 'a2', 700000100, '~/Library/SMS/Attachments/0b/11/IMG_0178.jpeg', NULL);"
    "INSERT INTO message_attachment_join VALUES (1, 1), (2, 2);";

// Three layouts of the same messages database: no attachment files, files at the paths the
// database names, or files of the same names only in other domains.
void StoreDumpTest::messageAttachmentsWithOrWithoutTheirFiles_data()
{
    QTest::addColumn<QString>("files");
    QTest::newRow("files absent") << "absent";
    QTest::newRow("files present") << "present";
    // Another app's picture and the camera roll's of the same names are
    // not the chat's: the chat's files are ones the backup lacks.
    QTest::newRow("namesakes elsewhere") << "namesakes";
}

void StoreDumpTest::messageAttachmentsWithOrWithoutTheirFiles()
{
    QFETCH(QString, files);
    // Only "present" counts as having the files. The namesakes row expects the same output as
    // "absent".
    const bool filesInBackup = files == "present";
    BackupBuilder backup(freshFolder("photo-messages"));
    backup.addDatabase("HomeDomain", "Library/SMS/sms.db", std::string(SmsSchema) + PhotoMessages);
    if (filesInBackup) {
        // MediaDomain paths match the '~/Library/SMS/Attachments/…' file names in PhotoMessages
        // with the '~/' prefix dropped.
        backup.addFile("MediaDomain", "Library/SMS/Attachments/0a/10/IMG_0177.JPG", "jpeg");
        backup.addFile("MediaDomain", "Library/SMS/Attachments/0b/11/IMG_0178.jpeg", "heic");
    } else if (files == "namesakes") {
        backup.addFile("AppDomain-com.example.photos", "Documents/IMG_0177.JPG", "another app's picture");
        // Same base names but elsewhere, and IMG_0178 with a different case of suffix. Neither may
        // be taken as the chat's file.
        backup.addFile("CameraRollDomain", "Media/DCIM/100APPLE/IMG_0178.JPEG", "the camera roll's picture");
    }
    backup.write();
    const QString out = QString::fromStdString(freshFolder("photo-messages-out"));
    const Dump dump = runDump({"--backup", QString::fromStdString(backup.folder()), "--categories", "2", "--out", out});
    QCOMPARE(dump.exitCode, 0);

    // The text once, without the attachment's place; each photo one row.
    const QList<QJsonObject> messages = dump.messages("+15550001");
    // Message 1 gives a text row "Me" and a photo row; message 2 is a photo alone. That makes
    // three rows.
    QCOMPARE(messages.size(), 3);
    QStringList textRows;
    QList<QJsonObject> photos;
    // Forty lowercase hex characters, the form of a backup file id, as in the sms path
    // damagedInput uses.
    const QRegularExpression fileId(QStringLiteral("[0-9a-f]{40}"));
    for (const QJsonObject &line : messages) {
        const QJsonObject m = line.value("record").toObject();
        QVERIFY2(!m.value("text").toString().contains(QChar(0xFFFC)), qPrintable(m.value("text").toString()));
        // The backup's file id is where a copy lies, never what a message says.
        QVERIFY2(!m.value("text").toString().contains(fileId), qPrintable(m.value("text").toString()));
        // mediaKind 11 marks a text row here; every other row is expected to be a photo with
        // mediaKind 2.
        if (m.value("mediaKind").toInt() == 11)
            textRows << m.value("text").toString();
        else
            photos << m;
    }
    QCOMPARE(textRows, QStringList {"Me"});
    QCOMPARE(photos.size(), 2);
    QMap<QString, qint64> sent; // name -> the message's time
    for (const QJsonObject &photo : photos) {
        QCOMPARE(photo.value("mediaKind").toInt(), 2);
        // With the files present, the row has an existence flag, a path and a real preview.
        // Without them, the path is empty and the preview is a built-in placeholder image.
        QCOMPARE(photo.value("attachmentExists").toBool(), filesInBackup);
        QCOMPARE(photo.value("attachmentPath").toString().isEmpty(), !filesInBackup);
        QVERIFY(!photo.value("attachmentPreview").toString().isEmpty());
        if (!filesInBackup)
            QCOMPARE(photo.value("attachmentPreview").toString(), QStringLiteral(":/Images/media/photo.png"));
        sent.insert(photo.value("text").toString(), photo.value("time").toVariant().toLongLong());
    }
    // Named by the name it was sent under, else by its stored path, whether
    // or not the backup holds it.
    QCOMPARE(sent.keys(), QStringList({"IMG_0177.JPG", "IMG_0178.jpeg"}));
    // "Messages Attachment" lists both by the names they were sent under,
    // dated by their messages; a file the backup lacks with no path and
    // nothing standing in for it.
    QStringList listed;
    for (const QJsonObject &line : dump.records(3)) {
        const QJsonObject media = line.value("record").toObject();
        listed << media.value("name").toString();
        // Each listed attachment carries the time of the message it was sent in, matched here
        // through the name.
        QCOMPARE(media.value("time").toVariant().toLongLong(), sent.value(media.value("name").toString()));
        QCOMPARE(media.value("path").toString().isEmpty(), !filesInBackup);
        if (!filesInBackup) {
            QCOMPARE(media.value("preview").toString(), QString());
            QCOMPARE(media.value("mediaKind").toInt(), 2);
            QVERIFY(!media.value("deleted").toBool());
        }
        QVERIFY(media.value("finished").toBool());
    }
    listed.sort();
    QCOMPARE(listed, QStringList({"IMG_0177.JPG", "IMG_0178.jpeg"}));
    // Attachment 1's message at 700000000 comes out as 700000000 + 978307200 = 1678307200.
    QCOMPARE(sent.value("IMG_0177.JPG"), qint64(700000000 + 978307200));
}

// Each row pairs a damage with the categories asked for, the expected exit code and the exact
// stderr lines, without the program-name prefix that damagedInput adds. The codes seen are 0 (all
// read), 3 (a category not read, or read in part) and 4 (the backup itself unreadable).
void StoreDumpTest::damagedInput_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("categories");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("told");
    // Common start of the lines about category 2. Whole and partial failures differ in "could not
    // be read" versus "could not be read in full".
    const QString sms = "category 2 could not be read: ";
    QTest::newRow("intact") << "" << "1,2" << 0 << QStringList();
    QTest::newRow("truncated sms.db") << "truncate sms" << "1,2" << 3
                                      << QStringList {sms + "a database it needs is damaged (truncated or malformed)"};
    QTest::newRow("scrambled sms.db")
        << "scramble sms" << "1,2" << 3
        << QStringList {sms + "a file it needs is not a database (scrambled or encrypted)"};
    QTest::newRow("sms.db without its tables")
        << "foreign sms" << "1,2" << 3
        << QStringList {sms + "a database it needs lacks tables it reads: message, handle, chat, "
                              "message_attachment_join, attachment, chat_handle_join"};
    QTest::newRow("sms.db without its chat tables")
        << "drop sms chats" << "1,2" << 3
        << QStringList {"category 2 could not be read in full: a database it needs lacks tables it reads: chat, "
                        "chat_handle_join"};
    QTest::newRow("sms.db without its attachments")
        << "drop sms attachments" << "1,2" << 3
        << QStringList {"category 2 could not be read in full: a database it needs lacks its table attachment"};
    // The file list's table on one page, which is gone: nothing of it can
    // be read. Cut short after that page, the list loses no file.
    QTest::newRow("Manifest.db's file table zeroed, LINE looks into it")
        << "zero manifest table" << "1,2,262144" << 3
        << QStringList {"category 262144 could not be read: the backup's Manifest.db is damaged: files it lists could "
                        "not be looked up"};
    // Cutting the manifest to half its size leaves its file table readable, so the run is expected
    // to be whole, with exit 0.
    QTest::newRow("Manifest.db cut after its file table, LINE looks into it")
        << "truncate manifest" << "1,2,262144" << 0 << QStringList();
    QTest::newRow("missing folder") << "remove folder" << "1,2" << 4
                                    << QStringList {"category 1 could not be read: the backup folder does not exist or "
                                                    "cannot be read",
                                                    sms + "the backup folder does not exist or cannot be read"};
    // Only category 2 is asked for, yet the expected lines name category 1 first as well.
    QTest::newRow("no Manifest.db") << "remove manifest" << "2" << 4
                                    << QStringList {"category 1 could not be read: the backup's Manifest.db is missing "
                                                    "or cannot be read",
                                                    sms + "the backup's Manifest.db is missing or cannot be read"};
}

void StoreDumpTest::damagedInput()
{
    QFETCH(QString, damage);
    QFETCH(QString, categories);
    QFETCH(int, exitCode);
    QFETCH(QStringList, told);
    // The intact run and the damaged run read the same folder, first whole, then after one damage
    // applied in place.
    const QString backup = backupWithChatsAndContacts();
    // The stored copy that the "sms" damages alter, in the backup's folder named by the first two
    // characters of its id.
    const std::string smsPath = backup.toStdString() + "/3d/3d0d7e5fb2ce288813306e4d4636395e047a3d28";
    const std::string manifest = backup.toStdString() + "/Manifest.db";
    // One output folder for both runs: the contacts' pictures are named by it.
    const QString out = QString::fromStdString(freshFolder("damaged-out"));
    // The reference run. Each row compares its damaged run against this one, so the intact backup
    // must read cleanly first.
    const Dump intact = runDump({"--backup", backup, "--categories", categories, "--out", out});
    QCOMPARE(intact.exitCode, 0);
    namespace fs = std::filesystem;
    if (damage == "truncate sms") {
        // Half the file is cut off, so SQLite sees a damaged database rather than a foreign one.
        fs::resize_file(smsPath, fs::file_size(smsPath) / 2);
    } else if (damage == "scramble sms") {
        // The file keeps its size but every byte is replaced, so it no longer reads as a database
        // at all.
        writeFile(smsPath, std::string(fs::file_size(smsPath), '\x5A'));
    } else if (damage == "foreign sms") {
        // Removed first, so execSql creates a new database holding only an unrelated table, one
        // that lacks every table the messages are read from.
        fs::remove(smsPath);
        execSql(smsPath, "CREATE TABLE unrelated (x);");
    } else if (damage == "drop sms chats") {
        execSql(smsPath, "DROP TABLE chat; DROP TABLE chat_message_join; DROP TABLE chat_handle_join;");
    } else if (damage == "drop sms attachments") {
        execSql(smsPath, "DROP TABLE attachment;");
    } else if (damage == "truncate manifest") {
        fs::resize_file(manifest, fs::file_size(manifest) / 2);
    } else if (damage == "zero manifest table") {
        // Page 2 of 4096 bytes is where a new database's first table lies.
        std::string bytes = readFile(manifest);
        // Bytes 4096 to 8191, the second 4096-byte page, become zeros. The test's own comment says
        // a new database's first table lies there.
        bytes.replace(4096, 4096, std::string(4096, '\0'));
        writeFile(manifest, bytes);
    } else if (damage == "remove folder") {
        // The whole folder goes, so every category fails and exit 4 is expected.
        fs::remove_all(backup.toStdString());
    } else if (damage == "remove manifest") {
        fs::remove(manifest);
    }

    const Dump dump = runDump({"--backup", backup, "--categories", categories, "--out", out});
    QCOMPARE(dump.exitCode, exitCode);
    QStringList lines;
    // stderr is split into lines, and each expected line gets the "quenrow-store-dump: " prefix,
    // so the comparison covers order, wording and count.
    for (const QByteArray &line : dump.errors.split('\n'))
        if (!line.isEmpty())
            lines << QString::fromUtf8(line);
    QStringList expected;
    for (const QString &line : told)
        expected << "quenrow-store-dump: " + line;
    QCOMPARE(lines, expected);
    // The contacts were readable throughout: all of them, as from the intact
    // backup (but for the time a contact without a date was read at).
    const auto contacts = [](const Dump &run) {
        QList<QJsonObject> records;
        for (QJsonObject line : run.records(1)) {
            QJsonObject record = line.value("record").toObject();
            record.remove("time");
            line.insert("record", record);
            records << line;
        }
        return records;
    };
    // Exit 4 means the backup could not be opened, so no contacts at all are expected rather than
    // a match with the intact run.
    if (exitCode != 4)
        QCOMPARE(contacts(dump), contacts(intact));
    else
        QVERIFY(dump.records(1).isEmpty());
    // Damage that does not touch the messages database, and does not stop the whole run, must
    // leave the conversations exactly as in the intact run.
    if (!damage.contains("sms") && exitCode != 4)
        QCOMPARE(dump.records(2), intact.records(2));
    // Read in part, the conversations keep their texts.
    if (damage == "drop sms attachments")
        QCOMPARE(dump.records(2).size(), intact.records(2).size());
    // Without chats, the one-to-one conversations are as whole, each under its handle.
    if (damage == "drop sms chats") {
        // Chats 1 and 4 are the one-to-one chats in Messages, keyed by their handles.
        for (const QString &handle : {QStringLiteral("+15550001"), QStringLiteral("+15550004")})
            QCOMPARE(dump.messages(handle), intact.messages(handle));
    }
}

void StoreDumpTest::whatsAppChats()
{
    const QString backup = whatsAppBackup();
    QVERIFY(!backup.isEmpty());
    const QString out = QString::fromStdString(freshFolder("whatsapp-out"));
    // 131072 is 0x20000, the value finished() and records() are checked with below.
    const Dump dump = runDump({"--backup", backup, "--categories", "131072", "--out", out});
    QCOMPARE(dump.exitCode, 0);
    QCOMPARE(dump.finished(), QList<int>({0x20000}));

    QMap<int, QJsonObject> sessions;
    for (const QJsonObject &line : dump.records(0x20000)) {
        const QJsonObject session = line.value("record").toObject();
        // A duplicate id would make the QMap keep only the last session, so uniqueness is checked
        // before inserting.
        QVERIFY2(!sessions.contains(session.value("id").toInt()), "session ids are unique");
        sessions.insert(session.value("id").toInt(), session);
        QVERIFY(session.value("finished").toBool());
    }
    // Sessions 1 to 5 come from the chat database. 300000000 is the starred list, filled by the
    // ZSTARRED update in WaExtraRows.
    QCOMPARE(sessions.keys(), QList<int>({1, 2, 3, 4, 5, 300000000}));
    QCOMPARE(sessions.value(1).value("title").toString(), QStringLiteral("Our Test Group"));
    QCOMPARE(sessions.value(1).value("chatKind").toInt(), 2);
    QVERIFY(sessions.value(1).value("members").toString().startsWith("_$!<"));
    QCOMPARE(sessions.value(5).value("title").toString(), QStringLiteral("This Is DFIR Two"));
    QCOMPARE(sessions.value(5).value("chatKind").toInt(), 0);
    const QJsonObject starred = sessions.value(300000000);
    QCOMPARE(starred.value("chatKind").toInt(), 101);
    // The starred list holds only message 13, the one row WaExtraRows set ZSTARRED on.
    const QList<QJsonObject> starredMessages = dump.list("sessions", "key", 300000000);
    QCOMPARE(starredMessages.size(), 1);
    QCOMPARE(starredMessages.first().value("record").toObject().value("pk").toInt(), 13);

    // Oldest first, seconds; the dropped types are gone.
    QList<QJsonObject> messages;
    // Lines of the "sessions" list keyed 5 hold both messages (scanType 0x20000) and attachments
    // (0x20001); only messages are kept here.
    for (const QJsonObject &line : dump.list("sessions", "key", 5))
        if (line.value("scanType").toInt() == 0x20000)
            messages << line.value("record").toObject();
    QList<int> pks;
    qint64 previous = 0;
    for (const QJsonObject &m : messages) {
        pks << m.value("pk").toInt();
        // Quote rows repeat an earlier message next to its reply, so they are left out of the
        // oldest-first check on dates.
        if (!m.value("isQuote").toInt()) {
            QVERIFY(m.value("date").toDouble() >= previous);
            previous = qint64(m.value("date").toDouble());
        }
    }
    // Message 11 is a group event that is not a call and is dropped. Message 38, type 10 with
    // group event 40, is kept.
    QVERIFY(!pks.contains(11)); // an event that is not a call
    QVERIFY(pks.contains(38));  // the call
    const int reply = pks.indexOf(16);
    QVERIFY(reply >= 0);
    // Reply 16 is followed directly by its quoted message 15, marked isQuote 1.
    QCOMPARE(pks.value(reply + 1), 15);
    QCOMPARE(messages.at(reply + 1).value("isQuote").toInt(), 1);
    // The first message's date comes out as 704735807 + 978307200 = 1683043007 seconds.
    QCOMPARE(messages.first().value("date").toDouble(), 704735807.0 + 978307200);
    for (const QJsonObject &m : messages)
        if (m.value("messageType").toInt() == 5)
            QVERIFY(m.value("unsupported").toBool());
    const QJsonObject last = messages.last();
    QCOMPARE(last.value("pk").toInt(), 38);
    // The session's time and lastMessage are both taken from message 38, the newest row in session
    // 5.
    QCOMPARE(sessions.value(5).value("time"), last.value("date"));
    QCOMPARE(sessions.value(5).value("lastMessage").toObject().value("pk").toInt(), 38);
    const QJsonObject picture = messages.at(pks.indexOf(21));
    QVERIFY(picture.value("mediaExists").toBool());
    QVERIFY(picture.value("mediaPath").toString().startsWith(backup + "/"));

    // Attachment lines of one media kind, each shown as record type plus name, with "
    // (unfinished)" for records not flagged finished. The list is sorted, so output order does not
    // matter.
    auto attachments = [&](int kind) {
        QStringList names;
        for (const QJsonObject &line : dump.list("sessions", "key", kind))
            if (line.value("scanType").toInt() == 0x20001) {
                const QJsonObject r = line.value("record").toObject();
                names << line.value("recordType").toString() + ":" + r.value("name").toString()
                             + (r.value("finished").toBool() ? "" : " (unfinished)");
            }
        names.sort();
        return names;
    };
    QCOMPARE(attachments(0), QStringList({"MediaInfo:clip.mp4"}));
    // The voice note from item 8 is listed as a document record, not a media record.
    QCOMPARE(attachments(1), QStringList({"DocumentInfo:voice.opus"}));
    QCOMPARE(attachments(2), QStringList({"MediaInfo:074dc9c5-d1e2-418b-8bcc-8c4ed1f67f7e.jpg",
                                          "MediaInfo:d041d159-fd7d-4abb-9192-0e97c10ddb00.jpg"}));
    // The contact card with no file is named after ZVCARDNAME plus ".vcf", next to Report.PDF.
    QCOMPARE(attachments(12), QStringList({"DocumentInfo:Ann Lee.vcf", "DocumentInfo:Report.PDF"}));
    // The video's still goes to the cache, named after the video's file.
    for (const QJsonObject &line : dump.list("sessions", "key", 0))
        if (line.value("scanType").toInt() == 0x20001) {
            const QJsonObject video = line.value("record").toObject();
            // The still image must end in "/video/" plus the video file's base name and ".jpg".
            const QString still = "/video/" + QFileInfo(video.value("path").toString()).baseName() + ".jpg";
            QVERIFY2(video.value("preview").toString().endsWith(still), qPrintable(video.value("preview").toString()));
        }
}

void StoreDumpTest::lineChats()
{
    const QString backup = lineBackup();
    const QString out = QString::fromStdString(freshFolder("line-out"));
    // 262144 is 0x40000, the type checked in finished() and records() below.
    const Dump dump = runDump({"--backup", backup, "--categories", "262144", "--out", out});
    QCOMPARE(dump.exitCode, 0);
    QCOMPARE(dump.finished(), QList<int>({0x40000}));

    QMap<int, QJsonObject> sessions;
    for (const QJsonObject &line : dump.records(0x40000)) {
        const QJsonObject session = line.value("record").toObject();
        sessions.insert(session.value("id").toInt(), session);
        QVERIFY(session.value("finished").toBool());
    }
    // Only chats whose group or user is known, plus the Keep chat, become sessions. Chats 4 and 5
    // do not.
    QCOMPARE(sessions.keys(), QList<int>({1, 2, 3}));
    QCOMPARE(sessions.value(1).value("title").toString(), QStringLiteral("Anna"));
    QCOMPARE(sessions.value(1).value("chatKind").toInt(), 0);
    QCOMPARE(sessions.value(2).value("title").toString(), QStringLiteral("Family"));
    QCOMPARE(sessions.value(2).value("members").toString(), QStringLiteral("_$!<u1>!$__$!<u2>!$_"));
    QCOMPARE(sessions.value(3).value("title").toString(), QStringLiteral("LINE Keep"));
    QCOMPARE(sessions.value(3).value("chatKind").toInt(), 100);

    // Chat 1 holds messages 1 to 5: text, picture, audio, file and video.
    QCOMPARE(dump.list("lineMessages", "chatId", 1).size(), 5);
    QCOMPARE(texts(dump.list("lineMessages", "chatId", 2)), QStringList({"to the family"}));
    const QJsonObject note = dump.list("lineMessages", "chatId", 3).first().value("record").toObject();
    QCOMPARE(note.value("direction").toInt(), 2);
    // Message 5 at 1600000005000 ms gives the session time 1600000005.
    QCOMPARE(sessions.value(1).value("time").toInt(), 1600000005);
    bool missingVideo = false;
    for (const QJsonObject &line : dump.list("lineMessages", "chatId", 1)) {
        const QJsonObject m = line.value("record").toObject();
        // The video, contentType 2, is the only message expected not valid, since its file is not
        // in the backup. The flag records that it was seen.
        if (m.value("contentType").toInt() == 2)
            missingVideo = !m.value("valid").toBool();
        else
            QVERIFY(m.value("valid").toBool());
    }
    QVERIFY(missingVideo);

    // Attachment lines are keyed by media kind in the "sessions" list and told apart by scanType
    // 0x40001.
    auto attachment = [&](int kind) {
        QList<QJsonObject> out;
        for (const QJsonObject &line : dump.list("sessions", "key", kind))
            if (line.value("scanType").toInt() == 0x40001)
                out << line;
        return out;
    };
    // The video the backup lacks is listed without a file.
    QCOMPARE(attachment(0).size(), 1);
    QCOMPARE(attachment(0).first().value("record").toObject().value("path").toString(), QString());
    QVERIFY(attachment(0).first().value("record").toObject().value("name").toString().endsWith(".mov"));
    QCOMPARE(attachment(2).size(), 1);
    QCOMPARE(attachment(2).first().value("recordType").toString(), QStringLiteral("MediaInfo"));
    const QJsonObject picture = attachment(2).first().value("record").toObject();
    QCOMPARE(picture.value("name").toString(), QStringLiteral("15000000000002.jpg"));
    // The picture's preview is its separate thumbnail file, so it differs from the picture's path.
    QVERIFY(picture.value("preview").toString() != picture.value("path").toString());
    QVERIFY(picture.value("finished").toBool());
    QCOMPARE(attachment(1).size(), 1);
    QCOMPARE(attachment(1).first().value("recordType").toString(), QStringLiteral("DocumentInfo"));
    QCOMPARE(attachment(12).size(), 1);
    QCOMPARE(attachment(12).first().value("record").toObject().value("name").toString(), QStringLiteral("plan.pdf"));
}

void StoreDumpTest::cloudDownload()
{
    const QString folder = QString::fromStdString(freshFolder("cloud"));
    // Writes a one-byte file into the folder, so the script's localPath entries for agenda.txt,
    // scan.pdf and photo.jpg point at files that exist.
    auto touch = [&](const QString &name) {
        QFile f(folder + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    touch("scan.pdf");
    touch("agenda.txt");
    touch("photo.jpg");
    // One JSON object per line: "kind" and "subKind" choose the record, and {"end":N} closes kind
    // N. Every %1 is replaced with the folder.
    const QByteArray script = QString(R"({"kind":1,"subKind":0,"record":{"deleted":1,"size":9,"date":1600000000,"fileName":"old.HEIC","localPath":"/c/old.HEIC","previewPath":""}}
{"kind":1,"subKind":0,"record":{"deleted":0,"size":9,"date":1700000000,"fileName":"new.jpg","localPath":"/c/new.jpg","previewPath":""}}
{"end":1}
{"kind":2,"subKind":0,"record":{"deleted":0,"size":9,"date":1700000000,"fileName":"clip.mov","localPath":"/c/clip.mov","previewPath":"/c/clip.jpg"}}
{"end":2}
{"kind":4,"subKind":0,"record":{"contactId":70000,"firstName":"Bea","lastName":"Big","birthday":"1604-05-17"}}
{"kind":4,"subKind":0,"record":{"contactId":4464,"firstName":"Sam"}}
{"kind":4,"subKind":0,"record":{"contactId":9}}
{"kind":4,"subKind":0,"record":{"contactId":10}}
{"kind":4,"subKind":1,"record":{"contactId":70000,"kind":0,"label":"Mobile","value":"555 0700"}}
{"kind":4,"subKind":1,"record":{"contactId":4464,"kind":0,"label":"Home","value":"5550444"}}
{"kind":4,"subKind":1,"record":{"contactId":9,"kind":4,"label":"Work","value":"who@example.com"}}
{"end":4}
{"kind":5,"subKind":0,"record":{"eventId":3,"title":"Meeting","start":202401021530,"end":0}}
{"kind":5,"subKind":1,"record":{"eventId":3,"name":"agenda.txt","localPath":"%1/agenda.txt","size":4096}}
{"end":5}
{"kind":6,"subKind":0,"record":{"noteId":70000,"deleted":0,"created":1700000000,"title":"big","body":"b","attachmentName":"scan.pdf","attachmentPath":"%1/scan.pdf"}}
{"kind":6,"subKind":0,"record":{"noteId":4464,"title":"small"}}
{"end":6}
{"kind":7,"subKind":0,"record":{"reminderId":7,"title":"Call Ann","start":1700000000,"end":1700003600}}
{"kind":7,"subKind":1,"record":{"reminderId":7,"name":"photo.jpg","localPath":"%1/photo.jpg"}}
{"kind":7,"subKind":2,"record":{"reminderId":7,"title":"At the office"}}
{"end":7}
)").arg(folder).toUtf8();
    QFile file(folder + "/download.jsonl");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();

    const Dump dump = runDump({"--cloud", file.fileName()});
    QCOMPARE(dump.exitCode, 0);
    // Kinds 1, 2, 4, 5, 6 and 7 end, in script order, as categories 16, 32, 1, 2048, 512 and 4096.
    QCOMPARE(dump.finished(), QList<int>({16, 32, 1, 2048, 512, 4096}));
    // One field per record of a category, with " (unfinished)" added for records not flagged
    // finished; toVariant lets numbers and strings both print.
    auto names = [&](int type, const char *field) {
        QStringList out;
        for (const QJsonObject &line : dump.records(type)) {
            const QJsonObject r = line.value("record").toObject();
            out << r.value(field).toVariant().toString() + (r.value("finished").toBool() ? "" : " (unfinished)");
        }
        return out;
    };
    // new.jpg, dated 1700000000, is listed before the deleted old.HEIC, dated 1600000000.
    QCOMPARE(names(16, "name"), QStringList({"new.jpg", "old.HEIC"}));
    QCOMPARE(names(32, "name"), QStringList({"clip.mov"}));
    QStringList contacts = names(1, "sortName");
    contacts.sort();
    // Contact 9 has no name and is sorted under its e-mail value. Contact 10, which has nothing,
    // gives no entry.
    QCOMPARE(contacts, QStringList({"Bea Big", "Sam", "who@example.com"}));
    for (const QJsonObject &line : dump.records(1)) {
        const QJsonObject c = line.value("record").toObject();
        if (c.value("recordId").toInt() == 70000) {
            // "1604-05-17" comes out as "05-17". The phone's label is wrapped as "_$!<Mobile>!$_"
            // and its space is dropped.
            QCOMPARE(c.value("birthday").toString(), QStringLiteral("05-17"));
            QCOMPARE(c.value("phones").toArray(), QJsonArray({QJsonArray({"_$!<Mobile>!$_", "5550700"})}));
        } else if (c.value("recordId").toInt() == 4464) {
            QCOMPARE(c.value("phones").toArray(), QJsonArray({QJsonArray({"_$!<Home>!$_", "5550444"})}));
        }
    }
    const QJsonObject event = dump.records(2048).first().value("record").toObject();
    // The start 202401021530 is read as digits for year, month, day, hour and minute, giving
    // "2024-01-02 15:30". An end of 0 gives an empty text.
    QCOMPARE(event.value("startText").toString(), QStringLiteral("2024-01-02 15:30"));
    QCOMPARE(event.value("endText").toString(), QString());
    QCOMPARE(event.value("attachments").toArray().size(), 1);
    QCOMPARE(names(2049, "path"), QStringList({folder + "/agenda.txt"}));
    const QJsonObject big = dump.records(512).first().value("record").toObject();
    QCOMPARE(big.value("title").toString(), QStringLiteral("big"));
    QCOMPARE(big.value("attachments").toArray().size(), 1);
    // Note 4464 has no attachment fields and ends up last, with none.
    QCOMPARE(dump.records(512).last().value("record").toObject().value("attachments").toArray().size(), 0);
    QCOMPARE(names(513, "path"), QStringList({folder + "/scan.pdf"}));
    const QJsonObject reminder = dump.records(4096).first().value("record").toObject();
    // A reminder's subKind 2 line sets its location, and subKind 1 adds its one attachment.
    QCOMPARE(reminder.value("location").toString(), QStringLiteral("At the office"));
    QCOMPARE(reminder.value("attachments").toArray().size(), 1);
    QCOMPARE(names(4097, "path"), QStringList({folder + "/photo.jpg"}));
}

// Line numbers count from 1 and include blank lines: in "no kind" the empty first line makes the
// bad line number 2.
void StoreDumpTest::badCloudScripts_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("line");
    QTest::newRow("not JSON") << QByteArray("{\"end\":1}\nnot json\n") << 2;
    QTest::newRow("an array") << QByteArray("[1]\n") << 1;
    QTest::newRow("no kind") << QByteArray("\n{\"subKind\":0,\"record\":{}}\n") << 2;
}

// A bad script ends with exit 1, prints nothing on stdout, and names the bad line at the start of
// stderr.
void StoreDumpTest::badCloudScripts()
{
    QFETCH(QByteArray, script);
    QFETCH(int, line);
    const QString path = QString::fromStdString(freshFolder("bad-cloud")) + "/script.jsonl";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();
    QProcess process;
    process.start(QString(STORE_DUMP_PATH), {"--cloud", path});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(process.readAllStandardOutput().isEmpty());
    const QByteArray error = process.readAllStandardError();
    QVERIFY2(error.startsWith("quenrow-store-dump: line " + QByteArray::number(line) + ":"), error.constData());
}

// Every row is a usage error and is expected to exit 2 with the usage text on stderr. 5 is not a
// category, 513 is an attachment category, and "--mask" is not accepted.
void StoreDumpTest::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList();
    QTest::newRow("no output folder") << QStringList({"--backup", "/tmp", "--categories", "2"});
    QTest::newRow("no categories") << QStringList({"--backup", "/tmp", "--out", "/tmp"});
    QTest::newRow("categories not decimal") << QStringList({"--backup", "/tmp", "--categories", "4g", "--out", "/tmp"});
    QTest::newRow("not a category") << QStringList({"--backup", "/tmp", "--categories", "2,5", "--out", "/tmp"});
    QTest::newRow("an attachment category") << QStringList({"--backup", "/tmp", "--categories", "513", "--out", "/tmp"});
    QTest::newRow("the old mask") << QStringList({"--backup", "/tmp", "--mask", "4", "--out", "/tmp"});
    QTest::newRow("unknown option") << QStringList({"--backup", "/tmp", "--categories", "2", "--out", "/tmp", "--all"});
    // "--categories" is the last argument, so it has no value to take.
    QTest::newRow("value missing") << QStringList({"--backup", "/tmp", "--out", "/tmp", "--categories"});
    QTest::newRow("cloud with a backup") << QStringList({"--cloud", "/tmp/x", "--backup", "/tmp"});
    QTest::newRow("cloud without script") << QStringList({"--cloud"});
}

void StoreDumpTest::badArguments()
{
    QFETCH(QStringList, arguments);
    QProcess process;
    process.start(QString(STORE_DUMP_PATH), arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QVERIFY(process.readAllStandardError().startsWith("usage: quenrow-store-dump"));
}

// The stop is tried with both SIGINT and SIGTERM.
void StoreDumpTest::aStopPrintsOnlyWholeLines_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
}

// Stopped while it prints a long store, where its output waits to be read
// inside a line: it prints that line whole and no more, says it stopped and
// ends with 1. Killed there, it left half a JSON line.
void StoreDumpTest::aStopPrintsOnlyWholeLines()
{
    QFETCH(int, signalNumber);
    // Built once and kept across both data rows, since 3000 contacts take time to build.
    static QString backup;
    if (backup.isEmpty()) {
        BackupBuilder builder(freshFolder("many-contacts"));
        builder.addDatabase(schema::HomeDomain, schema::ContactsPath, schema::manyContacts(3000));
        builder.write();
        backup = QString::fromStdString(builder.folder());
    }
    const std::string out = freshFolder("many-contacts-out");
    // A full run, used as the reference the stopped run's lines must match.
    const Dump whole = runDump({"--backup", backup, "--categories", "1", "--out", QString::fromStdString(out)});
    QCOMPARE(whole.records(1).size(), 3000);

    // Its log in a folder of its own: stderr holds the tool's lines alone.
    ChildProgram program(STORE_DUMP_PATH, {"--backup", backup.toStdString(), "--categories", "1", "--out", out},
                         {"QUENROW_LOG_DIR=" + freshFolder("many-contacts-log")});
    // Waits until the child is blocked writing to its output, so the signal arrives while it is in
    // the middle of printing.
    QVERIFY(program.waitUntilBlockedWriting());
    program.signal(signalNumber);
    const ProgramEnd end = program.finish();
    // The child exits by itself with code 1 instead of being ended by the signal.
    QCOMPARE(end.signal, 0);
    QCOMPARE(end.exitCode, 1);
    QCOMPARE(QByteArray::fromStdString(end.err), QByteArray("quenrow-store-dump: stopped\n"));
    // Output ends on a newline, so the last printed line is whole.
    QVERIFY(!end.out.empty() && end.out.back() == '\n');
    QList<QByteArray> printed = QByteArray::fromStdString(end.out).split('\n');
    printed.removeLast(); // after the last line end
    // Fewer lines than the full run minus one, so the stop cut printing short and it did not
    // finish.
    QVERIFY(printed.size() < whole.lines.size() - 1);
    // Each printed line must parse and equal the line at the same position in the full run, so the
    // stopped output is an exact prefix.
    for (int i = 0; i < printed.size(); ++i) {
        const QJsonDocument line = QJsonDocument::fromJson(printed.at(i));
        QVERIFY2(line.isObject(), printed.at(i).constData());
        QCOMPARE(line.object(), whole.lines.at(i));
    }
}

// The same two signals, sent while the scan is running rather than while it prints.
void StoreDumpTest::aStopEndsTheScan_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
}

// Stopped while it scans, it stops the scan there: the category it was in
// ends, the ones after it are not scanned, and the store is not printed.
// Held inside the scan, where the engine waits for a LINE profile picture
// that its server never sends (only a stop ends that wait before the
// download's own minute is up), and signalled there. Without the stop the
// scan went on to the next category and only then ended as stopped.
void StoreDumpTest::aStopEndsTheScan()
{
    QFETCH(int, signalNumber);
    LoopbackHttpServer pictures;
    QVERIFY(pictures.start());
    // The server takes requests but never replies, so the engine waits inside the scan for the
    // picture.
    pictures.setDefaultReply(LoopbackHttpServer::Reply::neverAnswer());
    BackupBuilder builder(freshFolder("line-held"));
    LineBackup line;
    // The "/picture/u1" path makes the engine fetch that user's picture from the server set in
    // QUENROW_LINE_PICTURE_URL.
    line.addUser(1, "u1", "User u1", std::nullopt, "/picture/u1", 1);
    line.addTo(builder);
    builder.write();
    const std::string out = freshFolder("line-held-out");
    const std::string log = freshFolder("line-held-log");
    // LINE first, Notes after it, in the order given.
    ChildProgram program(STORE_DUMP_PATH, {"--backup", builder.folder(), "--categories", "262144,512", "--out", out},
                         {"QUENROW_LINE_PICTURE_URL=" + pictures.url(QString()).toStdString(),
                          "QUENROW_LOG_DIR=" + log});
    // One request means the engine has reached its wait, the point where the signal is sent.
    QVERIFY(pictures.waitForRequests(1, 60000));
    program.signal(signalNumber);
    const ProgramEnd end = program.finish();
    QCOMPARE(end.signal, 0);
    QCOMPARE(end.exitCode, 1);
    QCOMPARE(QByteArray::fromStdString(end.err), QByteArray("quenrow-store-dump: stopped\n"));
    // No line with a "list" field, so the store was not printed after the stop.
    QVERIFY2(!QByteArray::fromStdString(end.out).contains("\"list\""), end.out.c_str());
    // The engine's own line for each category it begins: LINE's, not Notes'.
    const QByteArray engineLog = QByteArray::fromStdString(readFile(log + "/Vardex.log"));
    // The engine's log records the start of category 262144, the category that was interrupted.
    QVERIFY2(engineLog.contains("scan start, datatype: 262144"), engineLog.constData());
    QVERIFY2(!engineLog.contains("scan start, datatype: 1024"), engineLog.constData());
}

QTEST_GUILESS_MAIN(StoreDumpTest)
#include "storedump_test.moc"
