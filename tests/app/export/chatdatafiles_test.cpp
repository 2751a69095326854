/*
 * Drives the SMS, LINE and WhatsApp data-file writers against messages placed in the shared
 * DeviceParser, then reads back the script files they write under a temporary Chats folder.
 * Builders make session and message values. A script engine runs written files to recover
 * window.dict or window.common as JSON. A recorder made for each test collects what the writers
 * count, copy, fail to write and hand over as not reached. Tests check a message file's exact
 * bytes, which chats go to which block and how they are numbered, how the running flag cuts
 * writing between chats, and that unwritable targets return an error without replacing an existing
 * file.
 */
#include "chatdatafiles.h"
#include "chatscript.h"
#include "chatexportrecorder.h"
#include "fulldisk.h"
#include "deviceparser.h"
#include "markingtranslator.h"

#include <QTemporaryDir>
#include <QtTest>


using namespace DeviceData;

namespace {


// What a page sees: the file run as a script, window.dict as JSON text.

SMSInfo smsText(const QString &text, qint64 time, const QString &participants = QStringLiteral("+111"))
{
    SMSInfo m;
    m.text = text;
    m.time = time;
    m.participants = participants;
    // Direction 1 shows up as alignment 1 in the written message.
    m.direction = 1;
    return m;
}

// Count alone separates checked from unchecked: 2 when checked, 0 otherwise, and a chat with 0 is
// left out of the data file, as Bob is in smsFileBytes.
QVariant smsChat(const QString &key, const QString &name, qint64 time, bool checked, bool deleted = false)
{
    SMSSessionInfo chat;
    chat.key = key;
    chat.displayName = name;
    chat.time = time;
    chat.count = checked ? 2 : 0;
    chat.deleted = deleted;
    return QVariant::fromValue(chat);
}

LineInfo lineText(const QString &text, qint64 time)
{
    LineInfo m;
    m.text = text;
    m.time = time;
    // Direction 2 shows up as alignment 2 in the written message.
    m.direction = 2;
    return m;
}

QVariant lineChat(int id, quint16 kind, bool checked, const LineInfo &last = LineInfo())
{
    LineSessionInfo chat;
    chat.id = id;
    chat.mid = QStringLiteral("u%1").arg(id);
    chat.title = QStringLiteral("Line %1").arg(id);
    chat.chatKind = kind;
    chat.spare2 = checked ? 2 : 0;
    chat.lastMessage = QVariant::fromValue(last);
    return QVariant::fromValue(chat);
}

// Every WhatsApp chat is built checked. The jid's user part is 49 followed by the id, so chat 11
// reads 4911 and is shown as To: 4911(+4911).
QVariant waChat(int id, quint16 kind, const QVariant &last)
{
    WaSessionInfo chat;
    chat.id = id;
    chat.contactJid = QStringLiteral("49%1@s.whatsapp.net").arg(id);
    chat.title = QStringLiteral("Wa %1").arg(id);
    chat.chatKind = kind;
    chat.spare2 = 2;
    chat.lastMessage = last;
    return QVariant::fromValue(chat);
}

// What a page sees of its header file: window.common as JSON.
QJsonObject evaluateCommon(const QByteArray &script)
{
    // A fresh engine per call, with window declared first so the file's assignment to
    // window.common has an object to land on. If the script throws, the result is error text that
    // does not parse, an empty object comes back, and the tests' comparisons fail.
    QJSEngine engine;
    const QJSValue result = engine.evaluate(QStringLiteral("var window = {};\n") + QString::fromUtf8(script) +
                                            QStringLiteral("\n;JSON.stringify(window.common)"));
    return QJsonDocument::fromJson(result.toString().toUtf8()).object();
}

// The chats a writer handed over as not reached, by id.
template <typename Session>
QList<int> chatIds(const QList<QVariant> &chats)
{
    QList<int> ids;
    for (const QVariant &chat : chats)
        ids << chat.value<Session>().id;
    return ids;
}

WaMessageInfo waText(const QString &text, qint64 seconds)
{
    WaMessageInfo m;
    m.text = text;
    // The date is in seconds, and the written timer and timesStamp carry it unscaled, as
    // 1700000000 in whatsAppBlocks shows.
    m.date = seconds;
    m.direction = 1;
    return m;
}

} // namespace

class ChatDataFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void smsFileBytes();
    void smsAttachmentsNotWrittenAreNamed();
    void smsStopsBetweenChats();
    void smsNeverWritesOverAFile();
    void unwritableDataFilesAreErrors();
    void lineBlocks();
    void lineStopAfterChat();
    void whatsAppBlocks();
    void titlesWithAndWithoutOwner_data();
    void titlesWithAndWithoutOwner();
    void unopenableBlockEndsWriter();

private:
    // Every writer in these tests writes under this folder, inside the per-test temporary folder.
    QString folder() const { return m_dir->path() + QStringLiteral("/Chats"); }

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ChatExportRecorder> m_recorder;
};

void ChatDataFilesTest::init()
{
    // Each test gets a new temporary folder; the reset removes the previous one, so files from one
    // test never meet the next.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // A new recorder per test, so counts, copies and hand-overs from one test never reach the
    // next.
    m_recorder.reset(new ChatExportRecorder);
    // DeviceParser is one process-wide instance, so messages set by an earlier test are cleared
    // before this one adds its own.
    DeviceParser::instance()->clearAll();
}

void ChatDataFilesTest::cleanup()
{
    m_recorder.reset();
}

void ChatDataFilesTest::smsFileBytes()
{
    const QString photo = writeSourceFile(m_dir->path() + "/src/IMG_1.jpg", "jpeg bytes");
    SMSInfo picture = smsText("IMG_1.jpg", 60);
    picture.mediaKind = ImageKind;
    picture.attachmentPath = photo;
    picture.attachmentSizeText = "10B";
    picture.direction = 2;
    picture.error = 4;
    picture.isFromMe = true;
    SMSInfo group = smsText("see you &lt;3", 200, "+111,+222");
    group.isGroup = true;
    group.deleted = true;
    DeviceParser::instance()->setSmsMessages("a", {smsText("hi", 50), picture});
    DeviceParser::instance()->setSmsMessages("b", {smsText("unchecked", 70)});
    DeviceParser::instance()->setSmsMessages("d", {group});
    // Passed as a const atomic: the writer only reads the flag, and here it stays true.
    const std::atomic<bool> running{true};
    // Of five entries only Ann and Trip reach the file. Bob is unchecked, Cy is checked but has no
    // messages in the parser, and the plain 42 is no SMS chat. The written chats are numbered 1
    // and 2 in the order given, and each message list numbers from 1 again.
    writeSmsDataFile(folder(),
                     {smsChat("a", "Ann", 100, true), smsChat("b", "Bob", 150, false), smsChat("c", "Cy", 300, true),
                      QVariant(42), smsChat("d", "Trip", 200, true, true)},
                     running);

    // The bytes show the writer's mapping. Entities such as &lt; are decoded, a comma list of
    // participants becomes To: +111, +222, and a group chat gets the group avatar. A photo as the
    // last message reads [Photos], error 4 reads Unsent, and the attachment path is relative. Each
    // chat closes with a comma before its brace, which a script engine accepts, so structure is
    // checked through evaluateDict.
    const QByteArray expected =
        "window.dict=["
        "{\"avatar\":\"resource/ATIcon/default_Persion.png\",\"grpMembers\":\"To: +111\",\"id\":1,"
        "\"isDeleted\":false,\"latest_msg\":\"[Photos]\",\"name\":\"Ann\",\"timer\":100,"
        "\"messages\":[\n"
        "{\"alignment\":1,\"error\":0,\"errorMeaning\":\"\",\"id\":1,"
        "\"info\":{\"message\":\"hi\",\"messageType\":2,\"timeStamp\":50},"
        "\"isDeleted\":false,\"isExist\":false,\"isForward\":false,\"isFromme\":false,\"isGroupChat\":false,"
        "\"isSMS\":false,\"type\":11},"
        "{\"alignment\":2,\"error\":4,\"errorMeaning\":\"Unsent\",\"id\":2,"
        "\"info\":{\"local_path\":\"resource/Attachment/IMG_1.jpg\",\"message\":\"IMG_1.jpg\",\"messageType\":3,"
        "\"size\":\"10B\",\"timeStamp\":60},"
        "\"isDeleted\":false,\"isExist\":false,\"isForward\":false,\"isFromme\":true,\"isGroupChat\":false,"
        "\"isSMS\":false,\"type\":2}"
        "\n],\n}"
        ","
        "{\"avatar\":\"resource/ATIcon/default_Group.png\",\"grpMembers\":\"To: +111, +222\",\"id\":2,"
        "\"isDeleted\":true,\"latest_msg\":\"see you <3\",\"name\":\"Trip\",\"timer\":200,"
        "\"messages\":[\n"
        "{\"alignment\":1,\"error\":0,\"errorMeaning\":\"\",\"id\":1,"
        "\"info\":{\"message\":\"see you <3\",\"messageType\":2,\"timeStamp\":200},"
        "\"isDeleted\":true,\"isExist\":false,\"isForward\":false,\"isFromme\":false,\"isGroupChat\":true,"
        "\"isSMS\":false,\"type\":11}"
        "\n],\n}"
        "]";
    const QByteArray written = readAll(folder() + "/json/message.js");
    QCOMPARE(written, expected);

    // Running the file as a script confirms the layout yields two chats, with ids in order and
    // both of Ann's messages.
    const QJsonArray dict = evaluateDict(written);
    QCOMPARE(dict.size(), 2);
    QCOMPARE(dict.at(1).toObject().value("id").toInt(), 2);
    QCOMPARE(dict.at(0).toObject().value("messages").toArray().size(), 2);

    // The texts and the two chats; the picture when its copy ends.
    QCOMPARE(m_recorder->counted.load(), 4);
    // Only the photo is copied, from its source path to resource/Attachment under the export
    // folder.
    QCOMPARE(m_recorder->copies.size(), 1);
    QCOMPARE(m_recorder->copies.at(0).first, photo);
    QCOMPARE(m_recorder->copies.at(0).second, folder() + "/resource/Attachment/IMG_1.jpg");
}

// An attachment the backup lacks, and one whose file went after the scan:
// neither message is counted as written, and each file is named as its copy
// would have been, by the name the person knows.
void ChatDataFilesTest::smsAttachmentsNotWrittenAreNamed()
{
    // With no attachmentPath the backup never had the file, so its notWritten entry has an empty
    // source.
    SMSInfo absent = smsText("IMG_0066.HEIC", 60);
    absent.mediaKind = ImageKind;
    // The encoded name decodes to a&b.pdf for the target, and the path under src is never created.
    SMSInfo gone = smsText("a&amp;b.pdf", 70);
    gone.mediaKind = PdfKind;
    gone.attachmentPath = m_dir->path() + "/src/gone";
    DeviceParser::instance()->setSmsMessages("a", {smsText("hi", 50), absent, gone});
    const std::atomic<bool> running{true};
    writeSmsDataFile(folder(), {smsChat("a", "Ann", 100, true)}, running);

    QCOMPARE(evaluateDict(readAll(folder() + "/json/message.js")).size(), 1);
    QCOMPARE(m_recorder->counted.load(), 2); // the text and the chat
    QVERIFY(m_recorder->copies.isEmpty());
    const QList<QPair<QString, QString>> notWritten{
        {QString(), folder() + "/resource/Attachment/IMG_0066.HEIC"},
        {gone.attachmentPath, folder() + "/resource/Attachment/a&b.pdf"}};
    // Entries follow message order, each pairing the source path, empty when unknown, with the
    // target the copy would have had.
    QCOMPARE(m_recorder->notWritten, notWritten);
}

void ChatDataFilesTest::smsStopsBetweenChats()
{
    DeviceParser::instance()->setSmsMessages("a", {smsText("one", 1), smsText("two", 2)});
    DeviceParser::instance()->setSmsMessages("b", {smsText("three", 3)});
    std::atomic<bool> running{true};
    m_recorder->onCount = [&running] { running = false; }; // stop while the first chat is written
    // The flag falls during chat a, yet both its messages are written: the writer finishes the
    // chat it is in and looks at the flag before the next.
    writeSmsDataFile(folder(), {smsChat("a", "A", 1, true), smsChat("b", "B", 2, true)}, running);
    // Cleared before the next call, since the lambda would otherwise keep writing to running on
    // every count.
    m_recorder->onCount = nullptr;

    const QJsonArray dict = evaluateDict(readAll(folder() + "/json/message.js"));
    QCOMPARE(dict.size(), 1);
    QCOMPARE(dict.at(0).toObject().value("messages").toArray().size(), 2);
    // The chat it stopped before is handed over, and only that one.
    QCOMPARE(m_recorder->notReached.size(), 1);
    QCOMPARE(m_recorder->notReached.first().first, int(Messages));
    QCOMPARE(m_recorder->notReached.first().second.size(), 1);
    QCOMPARE(m_recorder->notReached.first().second.first().value<SMSSessionInfo>().key, QStringLiteral("b"));

    // With the flag down before any chat, the file is still written with an empty list, and the
    // chat goes to notReached as a second entry.
    running = false;
    writeSmsDataFile(folder() + "/stopped", {smsChat("a", "A", 1, true)}, running);
    QCOMPARE(readAll(folder() + "/stopped/json/message.js"), QByteArray("window.dict=[]"));
    QCOMPARE(m_recorder->notReached.size(), 2);
}

void ChatDataFilesTest::smsNeverWritesOverAFile()
{
    // A 4096-byte file already holds the target name. The writer leaves it unchanged and writes
    // under the next free name, message(1).js.
    writeSourceFile(folder() + "/json/message.js", QByteArray(4096, 'x'));
    const std::atomic<bool> running{true};
    // An empty chat list still produces a file and counts as success.
    QCOMPARE(writeSmsDataFile(folder(), {}, running), RecoverError::NoError);
    QCOMPARE(readAll(folder() + "/json/message.js"), QByteArray(4096, 'x'));
    QCOMPARE(readAll(folder() + "/json/message(1).js"), QByteArray("window.dict=[]"));
}

// A data file that cannot be written whole is an error, never a finished page.
void ChatDataFilesTest::unwritableDataFilesAreErrors()
{
    const std::atomic<bool> running{true};
    // A plain file where the json folder must go makes that folder impossible to create, which the
    // writer reports as DiskNotFound.
    writeSourceFile(folder() + "/json", "a file where the folder goes");
    QCOMPARE(writeSmsDataFile(folder(), {}, running), RecoverError::DiskNotFound);

    // Every write fails as on a full disk: nothing takes the file's name,
    // and nothing is left behind.
    const FullDiskAt full({folder() + "/full/json/single/contacts.js"});
    QCOMPARE(writeWhatsAppDataFiles(folder() + "/full", "1", {waChat(1, 0, QVariant())}, running),
             RecoverError::NotEnoughSpace);
    // QDir::Hidden includes dot-files in the listing, so a hidden partial file would also fail the
    // check.
    QCOMPARE(QDir(folder() + "/full/json/single").entryList(QDir::Files | QDir::Hidden), QStringList());
}

void ChatDataFilesTest::lineBlocks()
{
    // These times are in milliseconds and the timer carries them as given: chat 1's last message
    // at 1700000000002 becomes its timer.
    DeviceParser::instance()->setLineSessions(1, {lineText("a", 1700000000001), lineText("b", 1700000000002)});
    DeviceParser::instance()->setLineSessions(3, {lineText("kept", 1700000000003)});
    DeviceParser::instance()->setLineSessions(4, {lineText("never", 5)});
    DeviceParser::instance()->setLineSessions(6, {lineText("group", 7)});
    // spare on the last message marks the whole chat deleted, as isDeleted true in the expected
    // bytes shows.
    LineInfo deletedLast = lineText("b", 1700000000002);
    deletedLast.spare = true;
    const std::atomic<bool> running{true};
    // Kinds route chats to blocks: 0 to single, 2 to group, 100 to keep, and 1 to none; chat 5 is
    // unchecked. The device name iPhone is the owner argument.
    writeLineDataFiles(folder(), "iPhone",
                       {lineChat(1, 0, true, deletedLast), lineChat(2, 2, true), lineChat(3, 100, true),
                        lineChat(4, 1, true), lineChat(5, 0, false), lineChat(6, 2, true)},
                       running);

    const QByteArray single = readAll(folder() + "/json/single/contacts.js");
    QVERIFY(single.startsWith(
        "window.dict=[{\"avatar\":\"resource/ATIcon/default_Persion.png\",\"grpMembers\":\"To: u1\",\"id\":1,"
        "\"isDeleted\":true,\"latest_msg\":\"b\",\"name\":\"Line 1\",\"timer\":1700000000002,\"messages\":[\n"
        "{\"alignment\":2,"));
    // The block file ends its last chat with a comma before the brace, then closes the list.
    QVERIFY(single.endsWith("\n],\n}]"));
    const QJsonArray singles = evaluateDict(single);
    QCOMPARE(singles.size(), 1);
    const QJsonArray messages = singles.at(0).toObject().value("messages").toArray();
    QCOMPARE(messages.size(), 2);
    // Line messages keep their text under message at the top level of each entry, and ids run 1, 2
    // within the chat.
    QCOMPARE(messages.at(1).toObject().value("id").toInt(), 2);
    QCOMPARE(messages.at(1).toObject().value("message").toString(), QStringLiteral("b"));

    // The group block numbers from 1 again; a chat without messages keeps
    // an empty list, and a chat whose last message is empty gets timer 0.
    const QByteArray group = readAll(folder() + "/json/group/contacts.js");
    QVERIFY(group.contains("\"id\":1,\"isDeleted\":false,\"latest_msg\":\"\",\"name\":\"Line 2\",\"timer\":0,"
                           "\"messages\":[\n\n],\n}"));
    const QJsonArray groups = evaluateDict(group);
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups.at(1).toObject().value("id").toInt(), 2);
    // Group chats take the group avatar, even chat 2, which has no messages.
    QCOMPARE(groups.at(0).toObject().value("avatar").toString(), QStringLiteral("resource/ATIcon/default_Group.png"));

    const QJsonArray keep = evaluateDict(readAll(folder() + "/json/keep/contacts.js"));
    QCOMPARE(keep.size(), 1);
    QCOMPARE(keep.at(0).toObject().value("name").toString(), QStringLiteral("Line 3"));

    // Kind 1 goes nowhere; neither it nor its messages are counted. The
    // four chats written count, the empty one too.
    for (const char *file : {"/json/single/contacts.js", "/json/group/contacts.js", "/json/keep/contacts.js"})
        QVERIFY(!readAll(folder() + file).contains("never"));
    QCOMPARE(m_recorder->counted.load(), 4 + 4);
}

void ChatDataFilesTest::lineStopAfterChat()
{
    DeviceParser::instance()->setLineSessions(1, {lineText("a", 1)});
    DeviceParser::instance()->setLineSessions(2, {lineText("b", 2)});
    std::atomic<bool> running{true};
    // The flag falls on the first count, inside chat 1.
    m_recorder->onCount = [&running] { running = false; };
    writeLineDataFiles(folder(), "iPhone", {lineChat(1, 0, true), lineChat(2, 0, true), lineChat(3, 2, true)},
                       running);
    m_recorder->onCount = nullptr;

    // Chat 1 is finished and the writer stops before chat 2, so the single block holds one chat
    // and the group block's folder is never made.
    QCOMPARE(evaluateDict(readAll(folder() + "/json/single/contacts.js")).size(), 1);
    QVERIFY(!QFileInfo::exists(folder() + "/json/group"));
    // The rest of its block and the group chat are handed over.
    QCOMPARE(m_recorder->notReached.size(), 1);
    QCOMPARE(m_recorder->notReached.first().first, int(Line));
    // The remaining single chat and the whole unreached group block share one entry, in the order
    // the chats were given.
    QCOMPARE(chatIds<LineSessionInfo>(m_recorder->notReached.first().second), (QList<int>{2, 3}));
}

void ChatDataFilesTest::whatsAppBlocks()
{
    // A photo record: messageType 1 with a media file on disk, which the writer copies rather than
    // counts.
    WaMessageInfo photo;
    photo.messageType = 1;
    photo.mediaPath = writeSourceFile(m_dir->path() + "/src/p.jpg", "photo");
    {
        QList<QVariant> first{QVariant::fromValue(waText("hello &lt;b&gt;", 1700000000)), QVariant::fromValue(photo)};
        DeviceParser::instance()->setSessionRecords(WhatsApp, 11, first);
        DeviceParser::instance()->setSessionRecords(WhatsApp, 13, {QVariant::fromValue(waText("group", 9))});
        // A record holding no WhatsApp message, for the starred chat.
        DeviceParser::instance()->setSessionRecords(WhatsApp, 14, {QVariant(7)});
    }
    const std::atomic<bool> running{true};
    // Kinds route chats: 0 and 1 to single, 2 to group, 101 to star. The number is the owner
    // argument.
    writeWhatsAppDataFiles(folder(), "4917600009",
                           {waChat(11, 0, QVariant::fromValue(waText("hello &lt;b&gt;", 1700000999))),
                            waChat(12, 1, QVariant()), waChat(13, 2, QVariant::fromValue(waText("g", 9))),
                            waChat(14, 101, QVariant::fromValue(waText("s", 8)))},
                           running);

    const QByteArray single = readAll(folder() + "/json/single/contacts.js");
    // The timer is the last message's date, 1700000999, not the first record's 1700000000.
    QVERIFY(single.startsWith("window.dict=[{\"avatar\":\"resource/ATIcon/default_Persion.png\","
                              "\"grpMembers\":\"To: 4911(+4911)\",\"id\":1,\"isDeleted\":false,"
                              "\"latest_msg\":\"hello <b>\",\"name\":\"Wa 11\",\"timer\":1700000999,"
                              "\"messages\":[\n"));
    const QJsonArray singles = evaluateDict(single);
    QCOMPARE(singles.size(), 2); // kind 1 is a single chat too
    // Chat 12 has no last message and no records, so its timer is 0 and its list empty, yet it is
    // still written.
    QCOMPARE(singles.at(1).toObject().value("timer").toInt(), 0);
    QCOMPARE(singles.at(1).toObject().value("messages").toArray().size(), 0);
    const QJsonArray messages = singles.at(0).toObject().value("messages").toArray();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.at(0).toObject().value("message").toString(), QStringLiteral("hello <b>"));
    // Each message carries its own record's date, 1700000000, under timesStamp.
    QCOMPARE(messages.at(0).toObject().value("timesStamp").toInt(), 1700000000);
    QCOMPARE(messages.at(1).toObject().value("info").toObject().value("local_path").toString(),
             QStringLiteral("resource/Attachment/p.jpg"));

    const QJsonArray groups = evaluateDict(readAll(folder() + "/json/group/contacts.js"));
    QCOMPARE(groups.size(), 1);
    // The group block numbers its chats from 1 again.
    QCOMPARE(groups.at(0).toObject().value("id").toInt(), 1);
    const QJsonArray starred = evaluateDict(readAll(folder() + "/json/star/contacts.js"));
    QCOMPARE(starred.size(), 1);
    // A record that is no message is still written, as an empty one.
    QCOMPARE(starred.at(0).toObject().value("messages").toArray().size(), 1);

    // Only the photo is copied; the starred chat's record has no file.
    QCOMPARE(m_recorder->copies.size(), 1);
    // Three records without a file, and the four chats, the empty one too.
    QCOMPARE(m_recorder->counted.load(), 3 + 4);
}

void ChatDataFilesTest::titlesWithAndWithoutOwner_data()
{
    QTest::addColumn<bool>("line");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("chatTitle");
    // Each text as the translator was asked for it: "[source]"; the owner
    // between the isolate marks, so that it reads in its own direction.
    const QString fsi(QChar(0x2068));
    const QString pdi(QChar(0x2069));
    // Each row names the block folder whose common.js is read. The WhatsApp writer fills single,
    // group and star; the LINE writer fills single and keep.
    QTest::newRow("WhatsApp single, owner") << false << "4917600009" << "single"
                                            << fsi + "4917600009" + pdi + "['s Single Messages]"
                                            << "['s WhatsApp Chat]";
    QTest::newRow("WhatsApp group, owner") << false << "4917600009" << "group"
                                           << fsi + "4917600009" + pdi + "['s Group Messages]"
                                           << "['s WhatsApp Chat]";
    QTest::newRow("WhatsApp single, no owner") << false << "" << "single" << "[Single Messages]" << "[WhatsApp Chat]";
    QTest::newRow("WhatsApp group, no owner") << false << "" << "group" << "[Group Messages]" << "[WhatsApp Chat]";
    QTest::newRow("WhatsApp starred, no owner") << false << "" << "star" << "[Starred Messages]" << "[WhatsApp Chat]";
    // For LINE the owner argument is the device name, here iPhone 8, isolated the same way.
    QTest::newRow("LINE single, device") << true << "iPhone 8" << "single"
                                         << fsi + "iPhone 8" + pdi + "['s Single Messages]" << "['s LINE Chat]";
    QTest::newRow("LINE single, no device") << true << "" << "single" << "[Single Messages]" << "[LINE Chat]";
    QTest::newRow("LINE Keep, no device") << true << "" << "keep" << "[LINE Keep]" << "[LINE Chat]";
}

// Without an owner the pages' titles stand whole, in the user's language;
// with one they name it as before.
void ChatDataFilesTest::titlesWithAndWithoutOwner()
{
    QFETCH(bool, line);
    QFETCH(QString, owner);
    QFETCH(QString, block);
    QFETCH(QString, title);
    QFETCH(QString, chatTitle);
    // Installed only for the write and removed right after, so the titles in common.js are the
    // texts the writer asked for while it was in place.
    MarkingTranslator marking("QObject");
    QCoreApplication::installTranslator(&marking);
    const std::atomic<bool> running{true};
    // LINE kinds 0 and 100 fill single and keep, and WhatsApp kinds 0, 2 and 101 fill single,
    // group and star, so every row's block has a common.js.
    if (line)
        writeLineDataFiles(folder(), owner, {lineChat(1, 0, true), lineChat(2, 100, true)}, running);
    else
        writeWhatsAppDataFiles(folder(), owner,
                               {waChat(1, 0, QVariant()), waChat(2, 2, QVariant()), waChat(3, 101, QVariant())},
                               running);
    QCoreApplication::removeTranslator(&marking);

    const QJsonObject common = evaluateCommon(readAll(folder() + "/json/" + block + "/common.js"));
    QCOMPARE(common.value("Title").toString(), title);
    QCOMPARE(common.value("TitleInfo3").toString(), chatTitle);
    // Account holds the owner as given, with no isolate marks, and is empty when there is none.
    QCOMPARE(common.value("Account").toString(), owner);
}

void ChatDataFilesTest::unopenableBlockEndsWriter()
{
    // A file at the single block's folder makes the first block fail. The writer returns
    // DiskNotFound and never goes on to the group block.
    writeSourceFile(folder() + "/json/single", "a file where the block's folder belongs");
    const std::atomic<bool> running{true};
    QCOMPARE(writeWhatsAppDataFiles(folder(), "1", {waChat(1, 0, QVariant()), waChat(2, 2, QVariant())}, running),
             RecoverError::DiskNotFound);
    QVERIFY(!QFileInfo::exists(folder() + "/json/group"));
    // Neither chat was written: both are handed over.
    QCOMPARE(m_recorder->notReached.size(), 1);
    QCOMPARE(m_recorder->notReached.first().first, int(WhatsApp));
    QCOMPARE(chatIds<WaSessionInfo>(m_recorder->notReached.first().second), (QList<int>{1, 2}));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(ChatDataFilesTest)
#include "chatdatafiles_test.moc"
