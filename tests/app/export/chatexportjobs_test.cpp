#include "categorytable.h"
#include "chatexportjobs.h"
#include "chatscript.h"
#include "chatexportrecorder.h"
#include "copyproxy.h"
#include "deviceparser.h"
#include "recovernatmanager.h"
#include "wholefile.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <algorithm>

using namespace DeviceData;

namespace {

// Every "local_path" in a data file's value, depth first.
void collectLocalPaths(const QJsonValue &value, QStringList &paths)
{
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            collectLocalPaths(item, paths);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == QLatin1String("local_path"))
                paths << it.value().toString();
            else
                collectLocalPaths(it.value(), paths);
        }
    }
}

// One checked Messages chat whose one message carries menu.pdf, copied from source.
void storeMessagesChat(const QString &source)
{
    SMSInfo menu;
    menu.text = QStringLiteral("menu.pdf");
    menu.mediaKind = PdfKind;
    menu.attachmentPath = source;
    DeviceParser::instance()->setSmsMessages(QStringLiteral("+111"), {menu});
    SMSSessionInfo conversation;
    conversation.key = QStringLiteral("+111");
    conversation.count = 2;
    DeviceParser::instance()->setRecords(0, Messages, {QVariant::fromValue(conversation)});
}

// Ticked chats of Session, by (id, kind).
template <typename Session>
QList<QVariant> tickedChats(const QList<QPair<int, int>> &chats)
{
    QList<QVariant> list;
    for (const auto &chat : chats) {
        Session session;
        session.id = chat.first;
        session.chatKind = quint16(chat.second);
        session.spare2 = 2;
        list.append(QVariant::fromValue(session));
    }
    return list;
}

} // namespace

class ChatExportJobsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lineRunCountsToItsTotal();
    void messagesRunCountsToItsTotal();
    void whatsAppRunCopiesEveryAttachment();
    void aFileTheBackupLacksCountsOnce_data();
    void aFileTheBackupLacksCountsOnce();
    void aFullDiskNamesTheFilesOfChatsNeverReached_data();
    void aFullDiskNamesTheFilesOfChatsNeverReached();
    void aTableTheDiskStopsNamesTheRecordsAfter();
    void aMessagesDataFileThatCannotBeMadeNamesItsChatsFiles();
    void titlesWithoutADeviceName();
    void longAttachmentNamesAreLinkedAsCopied_data();
    void longAttachmentNamesAreLinkedAsCopied();
    void aReusedFileCountsWithItsCopy_data();
    void aReusedFileCountsWithItsCopy();
    void aVideoWhoseFileIsItsThumbnailCountsOnce_data();
    void aVideoWhoseFileIsItsThumbnailCountsOnce();
    void aListWrittenFirstNamesFilesAsThePages_data();
    void aListWrittenFirstNamesFilesAsThePages();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Runs one export of the categories; the root folder it made.
    QString run(const QVector<int> &ids);

    QScopedPointer<QTemporaryDir> m_dir;
    RecoverNatManager *m_manager = nullptr;
};

void ChatExportJobsTest::initTestCase()
{
    registerMetaTypes();
    CopyProxy::setExecutorFactory([]() -> IDBExecutor * { return nullptr; });
    RecoverNatManager::setOverDelay(20);
    m_manager = RecoverNatManager::instance();
}

void ChatExportJobsTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QDir().mkpath(path("out"));
    DeviceParser::instance()->clearAll();
    RecoverNatManager::setRecoverFolder(path("out"));
    RecoverNatManager::setSourceNameProvider([] { return QStringLiteral("iPhone 12"); });
}

QString ChatExportJobsTest::run(const QVector<int> &ids)
{
    int overs = 0;
    const auto link = connect(m_manager, &RecoverNatManager::sigRecoverOver, this, [&overs] { ++overs; });
    m_manager->startRecover(ids);
    QElapsedTimer clock;
    clock.start();
    while (overs == 0 && clock.elapsed() < 15000)
        QTest::qWait(5);
    disconnect(link);
    const QStringList roots = QDir(path("out")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return overs == 1 && roots.size() == 1 ? path("out/" + roots.first()) : QString();
}

void ChatExportJobsTest::lineRunCountsToItsTotal()
{
    LineInfo text;
    text.text = QStringLiteral("hi");
    LineInfo photo;
    photo.contentType = 1;
    photo.contentText = QStringLiteral("photo.jpg");
    photo.filePath = writeSourceFile(path("src/photo.jpg"), "line photo");
    DeviceParser::instance()->setLineSessions(1, {text, photo});
    DeviceParser::instance()->setLineSessions(2, {text, text});
    DeviceParser::instance()->setLineSessions(3, {text});
    DeviceParser::instance()->setRecords(0, Line, tickedChats<LineSessionInfo>({{1, 0}, {2, 1}, {3, 100}}));

    const QString root = run({Line});
    QVERIFY(!root.isEmpty());
    // Kind 1 is not written, so neither it nor its two messages are in the
    // total; the two chats written are, beside their three messages.
    QCOMPARE(m_manager->totalCount(), 5);
    QCOMPARE(m_manager->processedCount(), 5);
    QCOMPARE(m_manager->successCount(), 5);
    const QString folder = root + "/LINE";
    QCOMPARE(evaluateDict(readAll(folder + "/json/single/contacts.js")).size(), 1);
    QCOMPARE(evaluateDict(readAll(folder + "/json/keep/contacts.js")).size(), 1);
    QVERIFY(!QFileInfo::exists(folder + "/json/group"));
    QCOMPARE(readAll(folder + "/resource/Attachment/photo.jpg"), QByteArray("line photo"));
}

void ChatExportJobsTest::messagesRunCountsToItsTotal()
{
    SMSInfo text;
    text.text = QStringLiteral("hi");
    text.participants = QStringLiteral("+111");
    DeviceParser::instance()->setSmsMessages(QStringLiteral("a"), {text, text});
    DeviceParser::instance()->setSmsMessages(QStringLiteral("c"), {text});
    QList<QVariant> chats;
    for (const auto &entry : {qMakePair(QStringLiteral("a"), 2), qMakePair(QStringLiteral("b"), 2),
                              qMakePair(QStringLiteral("c"), 0)}) {
        SMSSessionInfo chat;
        chat.key = entry.first;
        chat.count = quint16(entry.second);
        chats.append(QVariant::fromValue(chat));
    }
    DeviceParser::instance()->setRecords(0, Messages, chats);

    const QString root = run({Messages});
    QVERIFY(!root.isEmpty());
    // The ticked chat without messages is not written, so not in the total;
    // the one written is, beside its two messages; the unticked one is not.
    QCOMPARE(m_manager->totalCount(), 3);
    QCOMPARE(m_manager->processedCount(), 3);
    QCOMPARE(m_manager->successCount(), 3);
    QCOMPARE(evaluateDict(readAll(root + "/Messages/json/message.js")).size(), 1);
}

void ChatExportJobsTest::whatsAppRunCopiesEveryAttachment()
{
    WaMessageInfo video;
    video.messageType = 2;
    video.fileName = QStringLiteral("clip.mp4");
    video.mediaPath = writeSourceFile(path("src/clip.mp4"), "video bytes");
    video.thumbnailPath = writeSourceFile(path("src/clip.jpg"), "thumbnail bytes");
    WaMessageInfo missing;
    missing.messageType = 8;
    missing.fileName = QStringLiteral("gone.pdf");
    missing.mediaPath = path("src/gone.pdf");
    missing.hasLocalPath = true;
    WaMessageInfo text;
    text.text = QStringLiteral("ok");
    // Two photos the phone names alike, kept under their file ids.
    WaMessageInfo first;
    first.messageType = 1;
    first.fileName = QStringLiteral("trail.jpg");
    first.mediaPath = writeSourceFile(path("src/25/2533590c8cfa08365bee15347d83abb74c68a02f"), "first photo");
    WaMessageInfo second = first;
    second.mediaPath = writeSourceFile(path("src/6e/6e7e40288a0f3ec3bd1a43e8e9ab6fb2b4af6b02"), "second photo");
    DeviceParser::instance()->setSessionRecords(
        WhatsApp, 5,
        {QVariant::fromValue(video), QVariant::fromValue(missing), QVariant::fromValue(text),
         QVariant::fromValue(first), QVariant::fromValue(second)});
    WaSessionInfo chat;
    chat.id = 5;
    chat.chatKind = 101;
    chat.spare2 = 2;
    chat.lastMessage = QVariant::fromValue(text);
    DeviceParser::instance()->setRecords(0, WhatsApp, {QVariant::fromValue(chat)});
    ChatExportJobs::setOwnerNumberProvider([](const std::atomic<bool> &) { return QStringLiteral("4917600009"); });

    const QString root = run({WhatsApp});
    ChatExportJobs::setOwnerNumberProvider(nullptr);
    QVERIFY(!root.isEmpty());
    // The five messages and their chat; the document the backup lacks is
    // not written, and is named as its copy would have been.
    QCOMPARE(m_manager->totalCount(), 6);
    QCOMPARE(m_manager->processedCount(), 6);
    QCOMPARE(m_manager->successCount(), 5);
    const QVector<RecoverFailure> failures = m_manager->failures();
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.first().error, RecoverError::SourceMissing);
    QCOMPARE(RecoverNatManager::failureLine(failures.first(), root),
             QStringLiteral("not in the backup: WhatsApp/resource/Attachment/gone.pdf"));
    QCOMPARE(readAll(root + "/export-log.txt"), QByteArray("not in the backup: WhatsApp/resource/Attachment/gone.pdf\n"));

    const QString folder = root + "/WhatsApp";
    const QJsonArray dict = evaluateDict(readAll(folder + "/json/star/contacts.js"));
    QCOMPARE(dict.size(), 1);
    const QJsonArray messages = dict.at(0).toObject().value("messages").toArray();
    QCOMPARE(messages.size(), 5);
    // Every path written names a file with its source's bytes.
    const QJsonObject info = messages.at(0).toObject().value("info").toObject();
    QCOMPARE(readAll(folder + '/' + info.value("local_path").toString()), QByteArray("video bytes"));
    QCOMPARE(readAll(folder + '/' + info.value("thumbnail_path").toString()), QByteArray("thumbnail bytes"));
    // Named as the phone names them, and two of one name get a file each.
    const QString firstPath = messages.at(3).toObject().value("info").toObject().value("local_path").toString();
    const QString secondPath = messages.at(4).toObject().value("info").toObject().value("local_path").toString();
    QCOMPARE(QStringList({firstPath, secondPath}),
             QStringList({"resource/Attachment/trail.jpg", "resource/Attachment/trail(1).jpg"}));
    QCOMPARE(readAll(folder + '/' + firstPath), QByteArray("first photo"));
    QCOMPARE(readAll(folder + '/' + secondPath), QByteArray("second photo"));
    // The phone had the document; the backup lacks it.
    QCOMPARE(messages.at(1).toObject().value("message").toString(),
             QStringLiteral("This attachment is not in the backup."));
}

void ChatExportJobsTest::aFileTheBackupLacksCountsOnce_data()
{
    QTest::addColumn<bool>("withList");
    QTest::newRow("the chats alone") << false;
    QTest::newRow("with their attachment list") << true;
}

// A photo the backup lacks, its message starred and quoted by a reply: its
// message is written three times, the file counts and is named once, by its
// entry of the attachment list where the run recovers that too.
void ChatExportJobsTest::aFileTheBackupLacksCountsOnce()
{
    QFETCH(bool, withList);
    const auto lacking = [](qint32 pk, const QString &name, qint64 date) {
        WaMessageInfo message;
        message.pk = pk;
        message.messageType = 1;
        message.fileName = name;
        message.date = date;
        message.hasLocalPath = true;
        message.chatSession = 5;
        return message;
    };
    const WaMessageInfo photo = lacking(21, QStringLiteral("IMG_0001.JPG"), 1000);
    WaMessageInfo reply;
    reply.pk = 30;
    reply.text = QStringLiteral("nice");
    reply.date = 2000;
    reply.hasQuote = 1;
    WaMessageInfo quote = photo; // as the store keeps a reply's quote: after it, a second before it
    quote.isQuote = 1;
    quote.date = reply.date - 1;
    const WaMessageInfo other = lacking(23, QStringLiteral("IMG_0002.JPG"), 3000);
    DeviceParser *store = DeviceParser::instance();
    store->setSessionRecords(WhatsApp, 5,
                             {QVariant::fromValue(photo), QVariant::fromValue(reply), QVariant::fromValue(quote),
                              QVariant::fromValue(other)});
    store->setSessionRecords(WhatsApp, 9, {QVariant::fromValue(photo)});
    WaSessionInfo chat;
    chat.id = 5;
    chat.spare2 = 2;
    chat.lastMessage = QVariant::fromValue(other);
    WaSessionInfo starred = chat;
    starred.id = 9;
    starred.chatKind = 101;
    starred.lastMessage = QVariant::fromValue(photo);
    store->setRecords(0, WhatsApp, {QVariant::fromValue(chat), QVariant::fromValue(starred)});
    QList<QVariant> listed;
    for (const WaMessageInfo &message : {photo, other}) {
        MediaInfo entry;
        entry.name = message.fileName;
        entry.time = message.date;
        entry.mediaKind = ImageKind;
        entry.fileKey = message.fileKey();
        entry.reserved = 2;
        listed.append(QVariant::fromValue(entry));
    }
    store->setSessionRecords(WhatsAppAttachment, ImageKind, listed);

    const QString root = run(withList ? QVector<int>{WhatsApp, WhatsAppAttachment} : QVector<int>{WhatsApp});
    QVERIFY(!root.isEmpty());
    // Five messages (the photo's three among them) and two chats, and the
    // list's two entries.
    QCOMPARE(m_manager->totalCount(), withList ? 9 : 7);
    QCOMPARE(m_manager->processedCount(), m_manager->totalCount());
    QCOMPARE(m_manager->successCount(), m_manager->totalCount() - 2);
    const QString folder = withList ? QStringLiteral("WhatsApp Attachment/Photos/") : QStringLiteral("WhatsApp/resource/Attachment/");
    QCOMPARE(readAll(root + "/export-log.txt"),
             "not in the backup: " + folder.toUtf8() + "IMG_0001.JPG\nnot in the backup: " + folder.toUtf8()
                 + "IMG_0002.JPG\n");
}

void ChatExportJobsTest::aFullDiskNamesTheFilesOfChatsNeverReached_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QList<QByteArray>>("named");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("processed");
    QTest::addColumn<int>("succeeded");
    const QByteArray stopped = "not written: the run stopped, the disk is full: ";
    // The single chat's text, and the chat, written; a photo of its own
    // queued. The group chat and the starred messages are never reached,
    // nor are Messages and Notes.
    QTest::newRow("the disk fills up")
        << true
        << QList<QByteArray>{stopped + "Messages/resource/Attachment/menu.pdf",
                             "not in the backup: Notes/resource/Attachment/missing.jpg",
                             stopped + "Notes/resource/Attachment/plan.png",
                             stopped + "WhatsApp/resource/Attachment/first.jpg",
                             "not in the backup: WhatsApp/resource/Attachment/lost.jpg",
                             stopped + "WhatsApp/resource/Attachment/second.jpg"}
        << 16 << 8 << 2;
    // What the person's stop leaves is not named; nothing is written.
    QTest::newRow("the person stops") << false << QList<QByteArray>{} << 14 << 0 << 0;
}

// The disk fills up under WhatsApp's first block: its group chat and its
// starred messages are never written, nor the Messages and Notes chosen
// after it. Each of their files is named once, from the store: a photo
// met again as a starred copy is not named again, where its message was
// reached neither; a file the backup lacks is named as such.
void ChatExportJobsTest::aFullDiskNamesTheFilesOfChatsNeverReached()
{
    QFETCH(bool, diskFull);
    QFETCH(QList<QByteArray>, named);
    QFETCH(int, total);
    QFETCH(int, processed);
    QFETCH(int, succeeded);
    std::sort(named.begin(), named.end());
    DeviceParser *store = DeviceParser::instance();
    const auto message = [](qint32 pk, int type, const QString &source) {
        WaMessageInfo record;
        record.pk = pk;
        record.messageType = type;
        record.text = type == 0 ? QStringLiteral("hello") : QString();
        record.mediaPath = source;
        record.mediaExists = !source.isEmpty();
        record.date = 1000 + pk;
        return QVariant::fromValue(record);
    };
    const QVariant first = message(11, 1, writeSourceFile(path("src/first.jpg"), "first"));
    const QVariant second = message(21, 1, writeSourceFile(path("src/second.jpg"), "second"));
    WaMessageInfo lost = message(22, 1, QString()).value<WaMessageInfo>();
    lost.fileName = QStringLiteral("lost.jpg");
    lost.hasLocalPath = true;
    store->setSessionRecords(WhatsApp, 1, {message(10, 0, QString()), first});
    store->setSessionRecords(WhatsApp, 2, {second, QVariant::fromValue(lost), message(23, 0, QString())});
    store->setSessionRecords(WhatsApp, 9, {first, second, QVariant::fromValue(lost)});
    store->setRecords(0, WhatsApp, tickedChats<WaSessionInfo>({{1, 0}, {2, 2}, {9, 101}}));

    storeMessagesChat(writeSourceFile(path("src/menu.pdf"), "menu"));

    NotesInfo note;
    note.reserved = 2;
    for (const auto &file : {qMakePair(QStringLiteral("plan.png"), writeSourceFile(path("src/plan.png"), "plan")),
                             qMakePair(QStringLiteral("missing.jpg"), QString())}) {
        MediaInfo attachment;
        attachment.name = file.first;
        attachment.path = file.second;
        note.attachments.append(attachment);
    }
    store->setRecords(0, Notes, {QVariant::fromValue(note)});

    // Asked for just before the first block is written: the disk is full
    // from there on, or the person stops.
    ChatExportJobs::setOwnerNumberProvider([this, diskFull](const std::atomic<bool> &) {
        if (!diskFull) {
            m_manager->stop();
            return QString();
        }
        const QString data = m_manager->recoverPath() + "/WhatsApp/json/single/contacts.js";
        WholeFile::setDeviceFor([data](const QString &file) { return file == data ? "/dev/full" : QString(); });
        return QString();
    });
    const QString root = run({WhatsApp, Messages, Notes});
    ChatExportJobs::setOwnerNumberProvider(nullptr);
    WholeFile::setDeviceFor(nullptr);
    // Stopped before its first file, the run leaves no folder.
    QCOMPARE(root.isEmpty(), !diskFull);
    if (!diskFull)
        QCOMPARE(QDir(path("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(m_manager->errorType(), diskFull ? int(RecoverError::NotEnoughSpace) : 0);
    QCOMPARE(m_manager->wasStopped(), !diskFull);

    QList<QByteArray> lines;
    for (const RecoverFailure &failure : m_manager->failures())
        lines << RecoverNatManager::failureLine(failure, root).toUtf8();
    std::sort(lines.begin(), lines.end());
    QCOMPARE(lines, named);
    if (diskFull) {
        QList<QByteArray> logged = readAll(root + "/export-log.txt").trimmed().split('\n');
        std::sort(logged.begin(), logged.end());
        QCOMPARE(logged, named);
    }
    // Every message and chat, and the note's two files once named.
    QCOMPARE(m_manager->totalCount(), total);
    QCOMPARE(m_manager->processedCount(), processed);
    QCOMPARE(m_manager->successCount(), succeeded);
}

// Notes.csv meets a full disk at its first note: the run stops there, the
// note's files are named as they were (its copy queued, one the backup
// lacks), and those of the checked notes after it from the store, once.
void ChatExportJobsTest::aTableTheDiskStopsNamesTheRecordsAfter()
{
    DeviceParser *store = DeviceParser::instance();
    WaMessageInfo text;
    text.text = QStringLiteral("hello");
    store->setSessionRecords(WhatsApp, 1, {QVariant::fromValue(text)});
    store->setRecords(0, WhatsApp, tickedChats<WaSessionInfo>({{1, 0}}));
    const auto note = [this](const QString &present, const QString &absent, quint16 check) {
        NotesInfo record;
        record.reserved = check;
        record.body = QString(20000, QChar('x')); // more than the table's buffer holds
        for (const QString &name : {present, absent}) {
            MediaInfo attachment;
            attachment.name = name;
            attachment.time = 5;
            attachment.path = name == present ? writeSourceFile(path("src/" + name), name.toUtf8()) : QString();
            record.attachments.append(attachment);
        }
        return QVariant::fromValue(record);
    };
    store->setRecords(0, Notes,
                      {note("plan.png", "lost.png", 2), note("draft.png", "gone.png", 0),
                       note("menu.pdf", "missing.jpg", 2)});
    // The owner is asked for just before WhatsApp is written, before Notes.
    ChatExportJobs::setOwnerNumberProvider([this](const std::atomic<bool> &) {
        const QString table = m_manager->recoverPath() + "/Notes/Notes.csv";
        WholeFile::setDeviceFor([table](const QString &file) { return file == table ? "/dev/full" : QString(); });
        return QString();
    });
    const QString root = run({WhatsApp, Notes});
    ChatExportJobs::setOwnerNumberProvider(nullptr);
    WholeFile::setDeviceFor(nullptr);
    QVERIFY(!root.isEmpty());
    QCOMPARE(m_manager->errorType(), int(RecoverError::NotEnoughSpace));

    QList<QByteArray> lines;
    for (const RecoverFailure &failure : m_manager->failures())
        lines << RecoverNatManager::failureLine(failure, root).toUtf8();
    std::sort(lines.begin(), lines.end());
    const QByteArray stopped = "not written: the run stopped, the disk is full: Notes/resource/Attachment/";
    QCOMPARE(lines, (QList<QByteArray>{"not in the backup: Notes/resource/Attachment/lost.png",
                                        "not in the backup: Notes/resource/Attachment/missing.jpg",
                                        stopped + "menu.pdf", stopped + "plan.png"}));
    // The chat, its text and the first note written; the two notes
    // checked, and their four files, not.
    QCOMPARE(m_manager->totalCount(), 8);
    QCOMPARE(m_manager->successCount(), 3);
    QCOMPARE(m_manager->processedCount(), 7);
}

// Messages' data file cannot be made (its folder's place is taken): the
// run stops there, and the files of its chats, never reached, are named.
void ChatExportJobsTest::aMessagesDataFileThatCannotBeMadeNamesItsChatsFiles()
{
    DeviceParser *store = DeviceParser::instance();
    WaMessageInfo text;
    text.text = QStringLiteral("hello");
    store->setSessionRecords(WhatsApp, 1, {QVariant::fromValue(text)});
    store->setRecords(0, WhatsApp, tickedChats<WaSessionInfo>({{1, 0}}));
    storeMessagesChat(writeSourceFile(path("src/menu.pdf"), "menu"));
    // Asked for before WhatsApp is written, before Messages.
    ChatExportJobs::setOwnerNumberProvider([this](const std::atomic<bool> &) {
        const QString folder = m_manager->recoverPath() + "/Messages";
        QDir().mkpath(folder);
        writeSourceFile(folder + "/json", "in the way");
        return QString();
    });
    const QString root = run({WhatsApp, Messages});
    ChatExportJobs::setOwnerNumberProvider(nullptr);
    QVERIFY(!root.isEmpty());
    QVERIFY(m_manager->errorType() != 0);

    QCOMPARE(m_manager->failures().size(), 1);
    const QString line = RecoverNatManager::failureLine(m_manager->failures().first(), root);
    QVERIFY2(line.startsWith(QStringLiteral("not written: the run stopped"))
                 && line.endsWith(QStringLiteral(": Messages/resource/Attachment/menu.pdf")),
             qPrintable(line));
    QVERIFY(readAll(root + "/export-log.txt").contains("Messages/resource/Attachment/menu.pdf"));
}

// A backup that names no device model: the Messages and LINE pages are
// titled whole, never "'s ...".
void ChatExportJobsTest::titlesWithoutADeviceName()
{
    RecoverNatManager::setSourceNameProvider([] { return QString(); });
    SMSInfo hello;
    hello.text = QStringLiteral("hi");
    hello.time = 1700000000;
    hello.participants = QStringLiteral("+111");
    DeviceParser::instance()->setSmsMessages(QStringLiteral("+111"), {hello});
    SMSSessionInfo conversation;
    conversation.key = QStringLiteral("+111");
    conversation.count = 2;
    DeviceParser::instance()->setRecords(0, Messages, {QVariant::fromValue(conversation)});
    LineInfo text;
    text.text = QStringLiteral("hi");
    DeviceParser::instance()->setLineSessions(1, {text});
    LineSessionInfo chat;
    chat.id = 1;
    chat.spare2 = 2;
    DeviceParser::instance()->setRecords(0, Line, {QVariant::fromValue(chat)});

    const QString root = run({Messages, Line});
    QVERIFY(!root.isEmpty());
    const QByteArray messages = readAll(root + "/Messages/json/common.js");
    QVERIFY2(messages.contains("\"Title\": \"Messages\""), messages.constData());
    const QByteArray line = readAll(root + "/LINE/json/single/common.js");
    QVERIFY2(line.contains("\"Title\": \"Single Messages\"") && line.contains("\"TitleInfo3\": \"LINE Chat\""),
             line.constData());
}

void ChatExportJobsTest::longAttachmentNamesAreLinkedAsCopied_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("stem");
    // 300 bytes of UTF-8 each: more than a file name may hold.
    const QString ascii(300, QChar('a'));
    const QString cjk = QString::fromUtf8("\xe9\x8c\xb2\xe9\x9f\xb3").repeated(50);
    QTest::newRow("voice memo, ASCII") << int(VoiceMemos) << ascii;
    QTest::newRow("voice memo, CJK") << int(VoiceMemos) << cjk;
    QTest::newRow("LINE, ASCII") << int(Line) << ascii;
    QTest::newRow("LINE, CJK") << int(Line) << cjk;
}

// The page links each attachment under the name its copy got, also when
// the name had to be cut and a second file of the same name was numbered.
void ChatExportJobsTest::longAttachmentNamesAreLinkedAsCopied()
{
    QFETCH(int, category);
    QFETCH(QString, stem);
    QCOMPARE(stem.toUtf8().size(), 300);
    const QString first = writeSourceFile(path("src/first.m4a"), "first recording");
    const QString second = writeSourceFile(path("src/second.m4a"), "second recording");
    QString folder;
    if (category == VoiceMemos) {
        QList<QVariant> memos;
        for (const QString &source : {first, second}) {
            VMMInfo memo;
            memo.title = stem;
            memo.path = source;
            memo.reserved = 2;
            memos.append(QVariant::fromValue(memo));
        }
        DeviceParser::instance()->setRecords(0, VoiceMemos, memos);
        const QString root = run({VoiceMemos});
        QVERIFY(!root.isEmpty());
        folder = root + "/Voice Memos";
    } else {
        QList<LineInfo> messages;
        for (const QString &source : {first, second}) {
            LineInfo voice;
            voice.contentType = 3;
            voice.contentText = stem + ".m4a";
            voice.filePath = source;
            messages.append(voice);
        }
        DeviceParser::instance()->setLineSessions(1, messages);
        LineSessionInfo chat;
        chat.id = 1;
        chat.spare2 = 2;
        DeviceParser::instance()->setRecords(0, Line, {QVariant::fromValue(chat)});
        const QString root = run({Line});
        QVERIFY(!root.isEmpty());
        folder = root + "/LINE";
    }
    QCOMPARE(m_manager->errorType(), 0);

    QStringList links;
    if (category == VoiceMemos) {
        const QByteArray script = readAll(folder + "/json/links.js");
        QVERIFY(script.startsWith("window.links_dict="));
        collectLocalPaths(QJsonDocument::fromJson(script.mid(int(qstrlen("window.links_dict=")))).object(), links);
    } else {
        collectLocalPaths(evaluateDict(readAll(folder + "/json/single/contacts.js")), links);
    }
    QCOMPARE(links.size(), 2);
    QVERIFY(links.at(0) != links.at(1));
    QStringList contents;
    for (const QString &link : links) {
        QVERIFY2(link.startsWith("resource/Attachment/"), qPrintable(link));
        const QString name = link.mid(int(qstrlen("resource/Attachment/")));
        QVERIFY(name.endsWith(".m4a"));
        QVERIFY(name.toUtf8().size() <= 255);
        QVERIFY(name.startsWith(stem.left(40)));
        contents << QString::fromUtf8(readAll(folder + '/' + link));
    }
    contents.sort();
    QCOMPARE(contents, (QStringList{"first recording", "second recording"}));
    QCOMPARE(QDir(folder + "/resource/Attachment").entryList(QDir::Files).size(), 2);
}

void ChatExportJobsTest::aReusedFileCountsWithItsCopy_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("copyFails");
    const QList<QPair<int, const char *>> kinds{{WhatsApp, "WhatsApp"}, {Messages, "Messages"}, {Line, "LINE"}};
    for (const auto &kind : kinds) {
        QTest::addRow("%s, the copy written", kind.second) << kind.first << false;
        QTest::addRow("%s, the copy failed", kind.second) << kind.first << true;
    }
}

// One photo met twice (a starred copy, the same file in a second chat) is
// copied once; the message that reuses it counts with that copy: written
// when it is, not when it failed. The failure is named once.
void ChatExportJobsTest::aReusedFileCountsWithItsCopy()
{
    QFETCH(int, category);
    QFETCH(bool, copyFails);
    const QString source = writeSourceFile(path("src/1f/1f3a9c"), "photo");
    DeviceParser *store = DeviceParser::instance();
    QString folder;
    if (category == WhatsApp) {
        WaMessageInfo photo;
        photo.pk = 1;
        photo.messageType = 1;
        photo.fileName = QStringLiteral("photo.jpg");
        photo.mediaPath = source;
        photo.date = 1000;
        store->setSessionRecords(WhatsApp, 1, {QVariant::fromValue(photo)});
        store->setSessionRecords(WhatsApp, 9, {QVariant::fromValue(photo)});
        store->setRecords(0, WhatsApp, tickedChats<WaSessionInfo>({{1, 0}, {9, 101}}));
        folder = QStringLiteral("WhatsApp");
    } else if (category == Messages) {
        SMSInfo photo;
        photo.text = QStringLiteral("photo.jpg");
        photo.mediaKind = ImageKind;
        photo.attachmentPath = source;
        QList<QVariant> chats;
        for (const QString &key : {QStringLiteral("+111"), QStringLiteral("+222")}) {
            store->setSmsMessages(key, {photo});
            SMSSessionInfo chat;
            chat.key = key;
            chat.count = 2; // the check state: ticked
            chats.append(QVariant::fromValue(chat));
        }
        store->setRecords(0, Messages, chats);
        folder = QStringLiteral("Messages");
    } else {
        LineInfo photo;
        photo.contentType = 1;
        photo.contentText = QStringLiteral("photo.jpg");
        photo.filePath = source;
        store->setLineSessions(1, {photo});
        store->setLineSessions(2, {photo});
        store->setRecords(0, Line, tickedChats<LineSessionInfo>({{1, 0}, {2, 100}}));
        folder = QStringLiteral("LINE");
    }
    const QString target = '/' + folder + QStringLiteral("/resource/Attachment/photo.jpg");
    if (copyFails)
        WholeFile::setDeviceFor([target](const QString &file) { return file.endsWith(target) ? "/dev/null" : QString(); });
    const QString root = run({category});
    WholeFile::setDeviceFor(nullptr);
    QVERIFY(!root.isEmpty());
    QCOMPARE(m_manager->errorType(), 0);
    // Two chats, a message each.
    QCOMPARE(m_manager->totalCount(), 4);
    QCOMPARE(m_manager->processedCount(), 4);
    QCOMPARE(m_manager->successCount(), copyFails ? 2 : 4);
    QCOMPARE(QDir(root + '/' + folder + "/resource/Attachment").entryList(QDir::Files),
             copyFails ? QStringList() : QStringList{"photo.jpg"});
    QStringList lines;
    for (const RecoverFailure &failure : m_manager->failures())
        lines << RecoverNatManager::failureLine(failure, root);
    // The test's device fails the file as a disk that cannot write it would.
    QCOMPARE(lines, copyFails ? QStringList{"could not be copied: " + qt_error_string(EIO) + ": " + target.mid(1)}
                              : QStringList());
}

void ChatExportJobsTest::aVideoWhoseFileIsItsThumbnailCountsOnce_data()
{
    QTest::addColumn<int>("category");
    QTest::newRow("WhatsApp") << int(WhatsApp);
    QTest::newRow("LINE") << int(Line);
}

// A video the phone never downloaded: its file is its thumbnail, which the
// page writes at once. The message links that one file and counts as
// written; the run does not wait for a copy that never comes.
void ChatExportJobsTest::aVideoWhoseFileIsItsThumbnailCountsOnce()
{
    QFETCH(int, category);
    const QString thumbnail = writeSourceFile(path("src/f00d.jpg"), "thumbnail bytes");
    DeviceParser *store = DeviceParser::instance();
    if (category == WhatsApp) {
        WaMessageInfo video;
        video.pk = 1;
        video.messageType = 2;
        video.fileName = QStringLiteral("clip.mp4");
        video.mediaPath = thumbnail;
        video.thumbnailPath = thumbnail;
        store->setSessionRecords(WhatsApp, 1, {QVariant::fromValue(video)});
        store->setRecords(0, WhatsApp, tickedChats<WaSessionInfo>({{1, 0}}));
    } else {
        LineInfo video;
        video.contentType = 2;
        video.contentText = QStringLiteral("clip.mov");
        video.filePath = thumbnail;
        video.altPath = thumbnail;
        store->setLineSessions(1, {video});
        store->setRecords(0, Line, tickedChats<LineSessionInfo>({{1, 0}}));
    }

    const QString root = run({category});
    QVERIFY(!root.isEmpty());
    QCOMPARE(m_manager->totalCount(), 2);
    QCOMPARE(m_manager->processedCount(), 2);
    QCOMPARE(m_manager->successCount(), 2);
    const QString folder = root + '/' + CategoryTable::folderName(category);
    const QJsonObject info = evaluateDict(readAll(folder + "/json/single/contacts.js"))
                                 .at(0).toObject().value("messages").toArray().at(0).toObject()
                                 .value("info").toObject();
    QCOMPARE(info.value("local_path").toString(), info.value("thumbnail_path").toString());
    QCOMPARE(QDir(folder + "/resource/Attachment").entryList(QDir::Files | QDir::Hidden), QStringList{"f00d.jpg"});
}

void ChatExportJobsTest::aListWrittenFirstNamesFilesAsThePages_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("listFirst");
    const QList<QPair<int, const char *>> kinds{{Messages, "Messages"}, {WhatsApp, "WhatsApp"}, {Line, "LINE"}};
    for (const auto &kind : kinds) {
        QTest::addRow("%s, its page first", kind.second) << kind.first << false;
        QTest::addRow("%s, its list first", kind.second) << kind.first << true;
    }
}

// Three files of one name in one chat, which the page names oldest first
// and the attachment list newest first, the oldest twice in the list (one
// file two messages carry): whichever of the two is written first, a name
// stands for the same file in the page's folder and the list's, each file
// is written once in each, and each of the list's entries counts.
void ChatExportJobsTest::aListWrittenFirstNamesFilesAsThePages()
{
    QFETCH(int, category);
    QFETCH(bool, listFirst);
    const QString name = category == Line ? QStringLiteral("plan.pdf") : QStringLiteral("photo.jpg");
    QStringList sources;
    for (const char *bytes : {"oldest", "middle", "newest"})
        sources << writeSourceFile(path(QStringLiteral("src/%1/%2").arg(bytes, name)), bytes);
    sources << sources.first();
    DeviceParser *store = DeviceParser::instance();
    QList<QVariant> listed;
    for (int i = sources.size() - 1; i >= 0; --i) {
        if (category == Line) {
            DocumentInfo entry;
            entry.name = name;
            entry.path = sources.at(i);
            entry.reserved = 2;
            listed << QVariant::fromValue(entry);
        } else {
            MediaInfo entry;
            entry.name = name;
            entry.path = sources.at(i);
            entry.mediaKind = ImageKind;
            entry.reserved = 2;
            listed << QVariant::fromValue(entry);
        }
    }
    int list = 0;
    QString folder;
    if (category == Messages) {
        SmsMessageList messages;
        for (int i = 0; i < sources.size(); ++i) {
            SMSInfo photo;
            photo.text = name;
            photo.mediaKind = ImageKind;
            photo.attachmentPath = sources.at(i);
            photo.time = 1000 + i;
            messages.append(photo);
        }
        store->setSmsMessages(QStringLiteral("+111"), messages);
        SMSSessionInfo chat;
        chat.key = QStringLiteral("+111");
        chat.count = 2;
        store->setRecords(0, Messages, {QVariant::fromValue(chat)});
        store->setRecords(0, MessagesAttachment, listed);
        list = MessagesAttachment;
        folder = QStringLiteral("Messages");
    } else if (category == WhatsApp) {
        QList<QVariant> messages;
        for (int i = 0; i < sources.size(); ++i) {
            WaMessageInfo photo;
            photo.pk = i + 1;
            photo.messageType = 1;
            photo.fileName = name;
            photo.mediaPath = sources.at(i);
            photo.date = 1000 + i;
            messages << QVariant::fromValue(photo);
        }
        store->setSessionRecords(WhatsApp, 1, messages);
        store->setRecords(0, WhatsApp, tickedChats<WaSessionInfo>({{1, 0}}));
        store->setSessionRecords(WhatsAppAttachment, ImageKind, listed);
        list = WhatsAppAttachment;
        folder = QStringLiteral("WhatsApp");
    } else {
        QList<LineInfo> messages;
        for (int i = 0; i < sources.size(); ++i) {
            LineInfo file;
            file.contentType = 14;
            file.contentText = name;
            file.filePath = sources.at(i);
            file.time = 1000 + i;
            messages << file;
        }
        store->setLineSessions(1, messages);
        store->setRecords(0, Line, tickedChats<LineSessionInfo>({{1, 0}}));
        store->setSessionRecords(LineAttachment, 12, listed);
        list = LineAttachment;
        folder = QStringLiteral("LINE");
    }

    const QString root = run(listFirst ? QVector<int>{list, category} : QVector<int>{category, list});
    QVERIFY(!root.isEmpty());
    // The four messages and their chat, and the list's four entries.
    QCOMPARE(m_manager->totalCount(), 9);
    QCOMPARE(m_manager->processedCount(), 9);
    QCOMPARE(m_manager->successCount(), 9);
    QStringList links;
    if (category == Messages)
        collectLocalPaths(evaluateDict(readAll(root + "/Messages/json/message.js")), links);
    else
        collectLocalPaths(evaluateDict(readAll(root + '/' + folder + "/json/single/contacts.js")), links);
    QCOMPARE(links.size(), 4);
    const QString listFolder = root + '/' + CategoryTable::folderName(list)
                               + (category == Messages ? QString() : category == Line ? "/Documents" : "/Photos");
    const QList<QByteArray> own{"oldest", "middle", "newest", "oldest"};
    for (int i = 0; i < links.size(); ++i) {
        QCOMPARE(readAll(root + '/' + folder + '/' + links.at(i)), own.at(i));
        QCOMPARE(readAll(listFolder + '/' + QFileInfo(links.at(i)).fileName()), own.at(i));
    }
    QCOMPARE(QDir(root + '/' + folder + "/resource/Attachment").entryList(QDir::Files | QDir::Hidden).size(), 3);
    QCOMPARE(QDir(listFolder).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

QTEST_GUILESS_MAIN(ChatExportJobsTest)
#include "chatexportjobs_test.moc"
