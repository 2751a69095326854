// LINE and WhatsApp records into the store, fed as the scan worker feeds
// them: hand-made engine records on a worker thread, receivers queued.

#include "deviceparser.h"
#include "deviceparser_p.h"
#include "intakedriver.h"
#include "recordbuilders.h"

#include <dbrecords.h>
#include <idbexecutor.h>
#include <vlog.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>

using namespace DeviceData;
using namespace intakedriver;

namespace {

// Reads the parser's list for one session key of a scan type and unwraps each QVariant to T; an
// entry that does not hold a T comes back as a default-constructed T.
template <typename T>
QList<T> sessionOf(int scanType, int key)
{
    QList<T> out;
    for (const QVariant &v : parser()->sessionRecords(scanType, key))
        out << v.value<T>();
    return out;
}

// An empty sender marks the owner's own message: the tests below expect direction 2 for it and
// direction 1 for a message from another user's mid.
STLineMessage lineMessage(int chat, const std::wstring &sender, int64_t timestamp, const std::wstring &text = L"")
{
    STLineMessage m;
    m.chat = chat;
    m.senderMid = sender;
    m.timestamp = timestamp;
    m.text = text;
    return m;
}

// Owns what a message quotes, as the engine's record does.
std::unique_ptr<STWhatsAppMessage> waMessage(int pk, int type, int session, int64_t dateMs,
                                             const std::wstring &text = L"")
{
    auto m = std::make_unique<STWhatsAppMessage>();
    m->pk = pk;
    m->messageType = type;
    m->chatSession = session;
    m->date = dateMs;
    m->text = text;
    m->peerJid = L"111@s.whatsapp.net";
    return m;
}

// Engine records hold wide strings, so test texts and file paths are converted before they are
// stored in a record.
std::wstring wide(const QString &text)
{
    return text.toStdWString();
}

} // namespace

// Qt Test runs the private slots in declaration order and calls init before each one; a slot named
// like another with "_data" supplies rows to that slot.
class ChatIntakeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void lineSessionsNeedTheirDirectoryEntry();
    void lineMessagesAndAttachments();
    void whatsAppMessageTypes_data();
    void whatsAppMessageTypes();
    void whatsAppSessionsMembersAndStarredEntries();
    void whatsAppRepliesKeepTheirQuoteAfterTheEnd();
    void whatsAppReceivedMessagesOfAOneToOneChatAreThePartners();
    void whatsAppOrderAfterAListWasReplaced();
    void messagesOfOneSecondStandByTheirFullDates();
    void whatsAppChatsReadWhileTheyGrow();
    void contactCards();
    void contactCardTitle_data();
    void contactCardTitle();
    void nullAndLateRecordsChangeNothing();

private:
    // Holds the attachment and contact-card files that messages point at; it lives for the whole
    // run, so files from earlier tests stay in it.
    QTemporaryDir m_files;
    // Scan types in the order their dataFinished signals arrived since the last init.
    QList<int> m_finished;
    // Scan type and payload of each dataReceived signal.
    QList<QPair<int, QVariant>> m_data;
    QList<QPair<int, int>> m_attachments; // (scan type, kind)
    // Writes bytes under the temporary directory and returns the absolute path, which the tests
    // use as an attachment's expected path.
    QString file(const QString &name, const QByteArray &bytes = "data");
};

// The three connections are made once for the whole run; their lambdas append to the member lists
// on the main thread, so the tests read those lists with QTRY_ macros, which spin the event loop
// until the queued calls have run.
void ChatIntakeTest::initTestCase()
{
    vlogInit();
    QVERIFY(m_files.isValid());
    // Set before the first record arrives, so every test's intake sees the same QUENROW_FFMPEG
    // value.
    qputenv("QUENROW_FFMPEG", STANDIN_CONVERTER);
    connect(parser(), &DeviceParser::dataFinished, this, [this](GroupType, int type) { m_finished << type; });
    connect(parser(), &DeviceParser::dataReceived, this,
            [this](GroupType, int type, const QVariant &data, int) { m_data.append({type, data}); });
    connect(parser(), &DeviceParser::dataReceivedV1, this,
            [this](int scanType, int kind, const QVariant &, int) { m_attachments.append({scanType, kind}); });
}

void ChatIntakeTest::init()
{
    // Queued signals still pending from the previous test are delivered here, before the lists are
    // cleared; otherwise they would be counted in this test.
    QCoreApplication::processEvents();
    parser()->reset();
    // The last slot marks scan 0 as finished; this resets that flag so later records are taken
    // again if the order of slots changes.
    parser()->setScanFinished(0, false);
    m_finished.clear();
    m_data.clear();
    m_attachments.clear();
}

QString ChatIntakeTest::file(const QString &name, const QByteArray &bytes)
{
    const QString path = m_files.filePath(name);
    // Parent directories such as "line/" or "wa/" are created first, because QFile does not create
    // them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // If the open fails, no file exists but the path is still returned, so a test that expects the
    // file would then see it as missing.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// Only chats whose group or user is already known become sessions: chat 1 comes before group g1,
// and chats 13 and 14 name a group and a user that never arrive, so three of the five chats
// remain.
void ChatIntakeTest::lineSessionsNeedTheirDirectoryEntry()
{
    const STLineChat early{1, 2, L"g1"}; // before its group
    const STLineGroup group{L"g1", L"Team", L"/pics/g1.jpg"};
    // The stray member belongs to g9, which is never sent, so it must not show up in g1's members.
    const STLineGroupMember alice{L"g1", L"ua"}, bob{L"g1", L"ub"}, stray{L"g9", L"uc"};
    const STLineUser user{L"ua", L"Alice", L"hello", L"/pics/ua.jpg", 1600000000000};
    // Kind 2 links to a group mid, kind 0 to a user mid, and kind 1 is the owner's own "me" chat;
    // the checks below show it listed as "LINE Keep" with chat kind 100.
    const STLineChat groupChat{10, 2, L"g1"}, userChat{11, 0, L"ua"}, keep{12, 1, L"me"};
    const STLineChat unknownGroup{13, 2, L"g2"}, unknownUser{14, 0, L"zz"};
    onWorker([&] {
        record(DBAPP_LINE, 3, &early);
        record(DBAPP_LINE, 0, &group);
        for (const STLineGroupMember *m : {&alice, &bob, &stray})
            record(DBAPP_LINE, 1, m);
        record(DBAPP_LINE, 2, &user);
        for (const STLineChat *c : {&groupChat, &userChat, &keep, &unknownGroup, &unknownUser})
            record(DBAPP_LINE, 3, c);
    });
    // The sessions are listed in the order their chats arrived: 10, 11, 12.
    const QList<LineSessionInfo> sessions = recordsOf<LineSessionInfo>(Line);
    QCOMPARE(sessions.size(), 3);
    QCOMPARE(sessions.at(0).id, 10);
    QCOMPARE(sessions.at(0).mid, QStringLiteral("g1"));
    QCOMPARE(sessions.at(0).title, QStringLiteral("Team"));
    QCOMPARE(sessions.at(0).pictureFile, QStringLiteral("/pics/g1.jpg"));
    // Each member mid is wrapped as _$!<mid>!$_ and the pieces are joined in arrival order.
    QCOMPARE(sessions.at(0).members, QStringLiteral("_$!<ua>!$__$!<ub>!$_"));
    QCOMPARE(sessions.at(0).chatKind, quint16(2));
    QCOMPARE(sessions.at(1).title, QStringLiteral("Alice"));
    QCOMPARE(sessions.at(1).pictureFile, QStringLiteral("/pics/ua.jpg"));
    QVERIFY(sessions.at(1).members.isEmpty());
    QCOMPARE(sessions.at(1).chatKind, quint16(0));
    QCOMPARE(sessions.at(2).title, QStringLiteral("LINE Keep"));
    QCOMPARE(sessions.at(2).mid, QStringLiteral("me"));
    QVERIFY(sessions.at(2).pictureFile.isEmpty());
    QCOMPARE(sessions.at(2).chatKind, quint16(100));
    // No categoryEnd was sent, so every session is still open.
    for (const LineSessionInfo &s : sessions)
        QVERIFY(s.valid && !s.finished);
    // The storage maps a group's mid and a user's mid to the chat id that uses them.
    QCOMPARE(parser()->storage()->memberInfo.value("g1").chatId, 10);
    QCOMPARE(parser()->storage()->handleNames.value("ua").chatId, 11);
    // One dataReceived signal per accepted chat; it is queued, so the check waits for it.
    QTRY_COMPARE(m_data.size(), 3);
}

// Messages are sorted by timestamp, not by arrival: theirs (…100000), picture, audio, document,
// missing, sticker, then mine (…300000), so the picture sits at index 1 and the missing video at
// index 4.
void ChatIntakeTest::lineMessagesAndAttachments()
{
    const STLineUser user{L"ua", L"Alice", L"", L"", 0};
    const STLineChat chat{11, 0, L"ua"}, quiet{15, 1, L"memo"};
    STLineMessage mine = lineMessage(11, L"", 1700000300000, L"sent");
    STLineMessage theirs = lineMessage(11, L"ua", 1700000100000, L"received");
    STLineMessage picture = lineMessage(11, L"ua", 1700000200000);
    // Content types 1, 3, 14 and 2 end up as attachment kinds 2, 1, 12 and 0, as the sessionMap
    // keys checked below show; type 7 adds no attachment.
    picture.contentType = 1;
    picture.attachmentName = L"pic.jpeg";
    picture.attachmentFile = wide(file("line/pic"));
    picture.thumbnailFile = wide(file("line/pic.thumb"));
    picture.fileSize = 1234;
    STLineMessage audio = lineMessage(11, L"ua", 1700000210000);
    audio.contentType = 3;
    audio.attachmentName = L"voice.m4a";
    audio.attachmentFile = wide(file("line/voice"));
    STLineMessage document = lineMessage(11, L"", 1700000220000);
    document.contentType = 14;
    document.attachmentName = L"report.pdf";
    document.attachmentFile = wide(file("line/report"));
    document.fileSize = 2048;
    STLineMessage missing = lineMessage(11, L"ua", 1700000230000);
    missing.contentType = 2;
    missing.attachmentName = L"clip.mov";
    // The path is built but no file is ever written, so the message points at a file the backup
    // lacks.
    missing.attachmentFile = wide(m_files.filePath("line/not-there"));
    // A sticker's picture is the app's, not one of the chat's files.
    STLineMessage sticker = lineMessage(11, L"ua", 1700000240000);
    sticker.contentType = 7;
    sticker.attachmentName = L"sticker.jpeg";
    onWorker([&] {
        record(DBAPP_LINE, 2, &user);
        record(DBAPP_LINE, 3, &chat);
        record(DBAPP_LINE, 3, &quiet);
        for (const STLineMessage *m : {&mine, &theirs, &picture, &audio, &document, &missing, &sticker})
            record(DBAPP_LINE, 4, m);
        categoryEnd(DBAPP_LINE);
    });

    // Returns chat 11's messages after categoryEnd has sorted them.
    const QList<LineInfo> messages = parser()->lineSessions(11);
    QCOMPARE(messages.size(), 7);
    QCOMPARE(messages.first().text, QStringLiteral("received"));
    QCOMPARE(messages.first().direction, quint16(1));
    QCOMPARE(messages.last().text, QStringLiteral("sent"));
    QCOMPARE(messages.last().direction, quint16(2));
    // The millisecond timestamp is divided by 1000: 1700000300000 becomes 1700000300.
    QCOMPARE(messages.last().time, qint64(1700000300));
    QCOMPARE(messages.last().dateTimeText, QStringLiteral("2023-11-14 22:18:20"));
    QVERIFY(messages.at(1).valid); // the picture
    QVERIFY(!messages.at(4).valid); // its file is missing
    QCOMPARE(messages.at(4).contentText, QStringLiteral("clip.mov"));

    // Sessions with messages first; one without keeps time 0.
    const QList<LineSessionInfo> sessions = recordsOf<LineSessionInfo>(Line);
    // The quiet chat 15 is listed after chat 11 because its time stays 0.
    QCOMPARE(sessions.size(), 2);
    QCOMPARE(sessions.at(0).id, 11);
    QCOMPARE(sessions.at(0).time, qint64(1700000300));
    QCOMPARE(sessions.at(0).lastMessage.value<LineInfo>().text, QStringLiteral("sent"));
    QCOMPARE(sessions.at(1).time, qint64(0));
    QVERIFY(!sessions.at(1).lastMessage.isValid());
    for (const LineSessionInfo &s : sessions)
        QVERIFY(s.finished);

    const QList<MediaInfo> pictures = sessionOf<MediaInfo>(LineAttachment, 2);
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first().name, QStringLiteral("pic.jpeg"));
    QCOMPARE(pictures.first().path, m_files.filePath("line/pic"));
    QCOMPARE(pictures.first().preview, m_files.filePath("line/pic.thumb"));
    QCOMPARE(pictures.first().size, qint64(1234));
    QVERIFY(pictures.first().finished);
    const QList<DocumentInfo> audios = sessionOf<DocumentInfo>(LineAttachment, 1);
    QCOMPARE(audios.size(), 1);
    QCOMPARE(audios.first().name, QStringLiteral("voice.m4a"));
    const QList<DocumentInfo> documents = sessionOf<DocumentInfo>(LineAttachment, 12);
    QCOMPARE(documents.size(), 1);
    QCOMPARE(documents.first().suffix, QStringLiteral("pdf"));
    // 2048 bytes are shown as "2KB".
    QCOMPARE(documents.first().sizeText, QStringLiteral("2KB"));
    QVERIFY(documents.first().finished);
    // The video the backup lacks is listed, named and dated by its message,
    // with nothing standing in for its file.
    const QList<MediaInfo> videos = sessionOf<MediaInfo>(LineAttachment, 0);
    QCOMPARE(videos.size(), 1);
    QCOMPARE(videos.first().name, QStringLiteral("clip.mov"));
    QCOMPARE(videos.first().path, QString());
    QCOMPARE(videos.first().preview, QString());
    QCOMPARE(videos.first().time, qint64(1700000230));
    QVERIFY(videos.first().finished);
    // Exactly one list per attachment kind that occurred; the sticker adds no key.
    QCOMPARE(parser()->sessionMap(LineAttachment).keys(), (QList<int>{0, 1, 2, 12}));
    // Only group chats fill memberInfo, and this test sends no group.
    QVERIFY(parser()->storage()->memberInfo.isEmpty());
    QTRY_COMPARE(m_finished, QList<int>({Line}));
    // One dataReceivedV1 signal per attachment, four in all; the sticker sends none.
    QCOMPARE(m_attachments.size(), 4);
}

// Each row gives a WhatsApp message type and its files, and states whether the message is stored,
// whether it is flagged unsupported and which attachment kind, if any, it produces.
void ChatIntakeTest::whatsAppMessageTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("fileName"); // of an existing file; "" for none
    QTest::addColumn<QString>("missing");  // a file the phone named that the backup lacks
    QTest::addColumn<QString>("mediaTitle");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("unsupported");
    QTest::addColumn<int>("kind"); // attachment kind, -1 for none
    // Types -1 and 28 are dropped entirely.
    QTest::newRow("deleted marker -1") << -1 << "" << "" << "" << "" << false << false << -1;
    QTest::newRow("type 28") << 28 << "" << "" << "" << "" << false << false << -1;
    QTest::newRow("text") << 0 << "" << "" << "" << "hi" << true << false << -1;
    // Type 10 events are kept only when their text tells of a call; the "video call" row shows
    // that the match ignores case.
    QTest::newRow("event other than a call") << 10 << "" << "" << "" << "Ann changed the subject" << false << false << -1;
    QTest::newRow("call") << 10 << "" << "" << "" << "Ann started a call" << true << false << -1;
    QTest::newRow("video call") << 10 << "" << "" << "" << "Bob Started A Video Call" << true << false << -1;
    QTest::newRow("picture") << 1 << "a.jpg" << "" << "" << "" << true << false << 2;
    QTest::newRow("picture not in the backup") << 1 << "" << "gone.jpg" << "" << "" << true << false << 2;
    // With no existing file and no missing name, hasLocalPath stays false and no attachment is
    // listed.
    QTest::newRow("picture never downloaded") << 1 << "" << "" << "" << "" << true << false << -1;
    QTest::newRow("video not in the backup") << 13 << "" << "gone.mp4" << "" << "" << true << false << 0;
    QTest::newRow("voice note not in the backup") << 3 << "" << "gone.opus" << "" << "" << true << false << 1;
    QTest::newRow("document not in the backup") << 8 << "" << "gone.pdf" << "Plan" << "" << true << false << 12;
    QTest::newRow("animated") << 11 << "a.gif" << "" << "" << "" << true << false << 2;
    QTest::newRow("video") << 2 << "a.mp4" << "" << "" << "" << true << false << 0;
    QTest::newRow("audio") << 3 << "a.opus" << "" << "" << "" << true << false << 1;
    // For types 3 and 8 the file name's extension chooses the kind: .mov makes a video (0), .GIF a
    // picture (2), .MP3 audio (1), and pdf or no extension a document (12).
    QTest::newRow("audio with a title, by name") << 3 << "a.mov" << "" << "clip" << "" << true << false << 0;
    QTest::newRow("upper-case pdf") << 8 << "REPORT.PDF" << "" << "Report" << "" << true << false << 12;
    QTest::newRow("upper-case gif") << 8 << "ANIM.GIF" << "" << "" << "" << true << false << 2;
    QTest::newRow("no extension") << 8 << "README" << "" << "" << "" << true << false << 12;
    QTest::newRow("song") << 8 << "song.MP3" << "" << "" << "" << true << false << 1;
    // Locations and types beyond the known range are stored but flagged unsupported, with no
    // attachment.
    QTest::newRow("location") << 5 << "" << "" << "" << "" << true << true << -1;
    QTest::newRow("beyond the known types") << 43 << "" << "" << "" << "" << true << true << -1;
}

void ChatIntakeTest::whatsAppMessageTypes()
{
    QFETCH(int, type);
    QFETCH(QString, fileName);
    QFETCH(QString, missing);
    QFETCH(QString, mediaTitle);
    QFETCH(QString, text);
    QFETCH(bool, stored);
    QFETCH(bool, unsupported);
    QFETCH(int, kind);
    // Every row uses message pk 7 in session 1 with date 1700000000000 ms, which is stored as
    // 1700000000 seconds.
    auto message = waMessage(7, type, 1, 1700000000000, wide(text));
    if (!fileName.isEmpty()) {
        // The title carries the file's name; mediaFile is set only when the file really exists.
        message->title = wide(fileName);
        message->mediaFile = wide(file("wa/" + fileName));
    } else {
        message->title = wide(missing);
    }
    // The phone gave a file of its own a local path; one it never downloaded has none.
    message->hasLocalPath = !fileName.isEmpty() || !missing.isEmpty();
    message->mediaTitle = wide(mediaTitle);
    onWorker([&] { record(DBAPP_WHATSAPP, 3, message.get()); });

    const QList<WaMessageInfo> messages = sessionOf<WaMessageInfo>(WhatsApp, 1);
    QCOMPARE(messages.size(), stored ? 1 : 0);
    if (stored) {
        QCOMPARE(messages.first().unsupported, unsupported);
        QCOMPARE(messages.first().date, qint64(1700000000));
        // mediaExists is true only for rows that wrote a real file.
        QCOMPARE(messages.first().mediaExists, !fileName.isEmpty());
    }
    const QMap<int, QList<QVariant>> attachments = parser()->sessionMap(WhatsAppAttachment);
    int total = 0;
    // The attachment lists are summed over all kinds, so a message produces either exactly one
    // attachment or none.
    for (const QList<QVariant> &list : attachments)
        total += list.size();
    QCOMPARE(total, kind < 0 ? 0 : 1);
    if (kind < 0)
        return;
    const QVariant attachment = attachments.value(kind).value(0);
    // Pictures and videos are media records; audio and documents not. A
    // file the backup lacks is listed by its name, with no path and nothing
    // standing in for it.
    const QString path = fileName.isEmpty() ? QString() : m_files.filePath("wa/" + fileName);
    if (kind == 0 || kind == 2) {
        QVERIFY(attachment.canConvert<MediaInfo>());
        // One of fileName and missing is always empty, so their concatenation is the single name
        // the row gave.
        QCOMPARE(attachment.value<MediaInfo>().name, fileName + missing);
        QCOMPARE(attachment.value<MediaInfo>().path, path);
        if (!missing.isEmpty())
            QCOMPARE(attachment.value<MediaInfo>().preview, QString());
    } else {
        QVERIFY(attachment.canConvert<DocumentInfo>());
        QCOMPARE(attachment.value<DocumentInfo>().name, fileName + missing);
        QCOMPARE(attachment.value<DocumentInfo>().path, path);
    }
    // The message's single dataReceivedV1 signal carries the attachment scan type and the expected
    // kind.
    QTRY_COMPARE(m_attachments, (QList<QPair<int, int>>{{WhatsAppAttachment, kind}}));
}

// Three starred messages each add an extra session entry after the three chats, so six sessions
// appear; the entry ids count up from 300000000 in the order the starred messages arrive.
void ChatIntakeTest::whatsAppSessionsMembersAndStarredEntries()
{
    const STWhatsAppPushName ann{L"111@s.whatsapp.net", L"111", L"Ann"};
    const STWhatsAppGroupMember m1{L"g@g.us", L"111@s.whatsapp.net"}, m2{L"g@g.us", L"222@s.whatsapp.net"};
    // Session kind 1 is a group (chat kind 2 below) and kind 0 a one-to-one chat (chat kind 0).
    const STWhatsAppSession group{1, 1, 0, 0, L"g@g.us", L"Friends"};
    const STWhatsAppSession lonely{2, 1, 0, 0, L"h@g.us", L"Empty group"};
    const STWhatsAppSession single{3, 0, 0, 0, L"111@s.whatsapp.net", L"Ann Lee"};
    // The markup in the text is checked below to come back HTML-escaped.
    auto inGroup = waMessage(10, 0, 1, 1700000000000, L"group <b>hello</b>");
    inGroup->starred = 1;
    auto toAnn = waMessage(11, 0, 3, 1700000100000, L"to Ann");
    toAnn->isFromMe = 1;
    toAnn->starred = 1;
    auto fromAnn = waMessage(12, 0, 3, 1700000200000, L"from Ann");
    fromAnn->starred = 1;
    // Not starred, and sent from an address the chat does not have; it is still counted as the
    // partner's message.
    auto stranger = waMessage(13, 0, 3, 1700000300000, L"who");
    stranger->peerJid = L"999@s.whatsapp.net";
    onWorker([&] {
        record(DBAPP_WHATSAPP, 0, &ann);
        record(DBAPP_WHATSAPP, 1, &m1);
        record(DBAPP_WHATSAPP, 1, &m2);
        for (const STWhatsAppSession *s : {&group, &lonely, &single})
            record(DBAPP_WHATSAPP, 2, s);
        for (const auto *m : {inGroup.get(), toAnn.get(), fromAnn.get(), stranger.get()})
            record(DBAPP_WHATSAPP, 3, m);
    });
    const QList<WaSessionInfo> sessions = recordsOf<WaSessionInfo>(WhatsApp);
    // Three chats, then the three starred entries.
    QCOMPARE(sessions.size(), 6);
    QCOMPARE(sessions.at(0).members, QStringLiteral("_$!<111@s.whatsapp.net>!$__$!<222@s.whatsapp.net>!$_"));
    QCOMPARE(sessions.at(0).chatKind, quint16(2));
    QVERIFY(sessions.at(1).members.isEmpty());
    QCOMPARE(sessions.at(2).chatKind, quint16(0));
    QCOMPARE(sessions.at(2).title, QStringLiteral("Ann Lee"));

    // Entry titles are "<sender> to <chat>": the push name "Ann" for peer 111, "You" for the
    // owner's message, and "you" when the chat is a one-to-one chat with the sender.
    const QStringList titles = {"Ann to Friends", "You to Ann Lee", "Ann to you"};
    for (int i = 0; i < 3; ++i) {
        const WaSessionInfo &entry = sessions.at(3 + i);
        QCOMPARE(entry.id, 300000000 + i);
        QCOMPARE(entry.chatKind, quint16(101));
        QCOMPARE(entry.title, titles.at(i));
        QCOMPARE(entry.contactJid, QStringLiteral("111@s.whatsapp.net"));
        // Each starred entry's session id holds exactly one message, the starred one.
        QCOMPARE(sessionOf<WaMessageInfo>(WhatsApp, entry.id).size(), 1);
    }
    // Session 3 holds toAnn, fromAnn and stranger, in date order.
    const QList<WaMessageInfo> chat = sessionOf<WaMessageInfo>(WhatsApp, 3);
    QCOMPARE(chat.size(), 3);
    // The owner's message still gets senderName "Ann" and number "111" from its peerJid's push
    // name, but direction 2 marks it as sent.
    QCOMPARE(chat.at(0).senderName, QStringLiteral("Ann"));
    QCOMPARE(chat.at(0).senderNumber, QStringLiteral("111"));
    QCOMPARE(chat.at(0).direction, quint16(2));
    QCOMPARE(chat.at(1).direction, quint16(1));
    // Whatever address WhatsApp gave, a one-to-one chat's messages are its partner's.
    QCOMPARE(chat.at(2).senderName, QStringLiteral("Ann Lee"));
    QCOMPARE(chat.at(2).dateTimeText, QStringLiteral("2023-11-14 22:18:20"));
    QCOMPARE(sessionOf<WaMessageInfo>(WhatsApp, 1).first().text, QStringLiteral("group &lt;b&gt;hello&lt;/b&gt;"));
    // The chat's messages share their texts.
    QVERIFY(chat.at(0).peerJid.isSharedWith(chat.at(1).peerJid));

    // categoryEnd sorts the sessions by their newest message and marks all of them finished.
    onWorker([&] { categoryEnd(DBAPP_WHATSAPP); });
    const QList<WaSessionInfo> finished = recordsOf<WaSessionInfo>(WhatsApp);
    QCOMPARE(finished.first().id, 3); // its last message is the newest
    QCOMPARE(finished.first().time, qint64(1700000300));
    QCOMPARE(finished.first().lastMessage.value<WaMessageInfo>().text, QStringLiteral("who"));
    // The empty group has no message, so its time stays 0 and it sorts last.
    QCOMPARE(finished.last().time, qint64(0));
    for (const WaSessionInfo &s : finished)
        QVERIFY(s.finished);
    // Names waiting for a push name are cleared at categoryEnd.
    QVERIFY(parser()->storage()->pendingNames.isEmpty());
    QTRY_COMPARE(m_finished, QList<int>({WhatsApp}));

    // The counter starts again after the end.
    auto again = waMessage(14, 0, 1, 1700000400000);
    again->starred = 1;
    onWorker([&] { record(DBAPP_WHATSAPP, 3, again.get()); });
    // After categoryEnd the next starred entry gets 300000000 again instead of continuing from
    // 300000003.
    QCOMPARE(recordsOf<WaSessionInfo>(WhatsApp).last().id, 300000000);
}

// The reply carries its own copy of the quoted message (pk 1), which is stored next to the reply
// even though that copy's date is older.
void ChatIntakeTest::whatsAppRepliesKeepTheirQuoteAfterTheEnd()
{
    const STWhatsAppSession single{3, 0, 0, 0, L"111@s.whatsapp.net", L"Ann"};
    auto first = waMessage(1, 0, 3, 1700000000000, L"question");
    auto reply = waMessage(3, 0, 3, 1700000500000, L"answer");
    reply->hasQuote = 1;
    reply->quoted.reset(waMessage(1, 0, 3, 1700000000000, L"question").release());
    auto middle = waMessage(2, 0, 3, 1700000200000, L"between");
    onWorker([&] {
        record(DBAPP_WHATSAPP, 2, &single);
        record(DBAPP_WHATSAPP, 3, first.get());
        record(DBAPP_WHATSAPP, 3, reply.get());
        record(DBAPP_WHATSAPP, 3, middle.get());
        categoryEnd(DBAPP_WHATSAPP);
    });
    QStringList order;
    for (const WaMessageInfo &m : sessionOf<WaMessageInfo>(WhatsApp, 3))
        order << m.text + (m.isQuote ? "/quote" : "");
    // After sorting, the quote follows the reply it belongs to and is marked isQuote, even though
    // its date equals that of "question".
    QCOMPARE(order, QStringList({"question", "between", "answer", "question/quote"}));
    // The session's time is the reply's, not that of the older message it quotes.
    const WaSessionInfo session = recordsOf<WaSessionInfo>(WhatsApp).first();
    QCOMPARE(session.time, qint64(1700000500));
    QCOMPARE(session.lastMessage.value<WaMessageInfo>().text, QStringLiteral("answer"));
}

// Every message received in a one-to-one chat is its partner's: without a
// push name it carries the name the chat has, whether WhatsApp gave the
// partner's number or its own id ("@lid"), also after the owner's reply; a
// push name stays. A group's member keeps its id, never the group's name.
void ChatIntakeTest::whatsAppReceivedMessagesOfAOneToOneChatAreThePartners()
{
    // The push name names 4915100002, which is also the partner of session 5.
    const STWhatsAppPushName bea{L"4915100002@s.whatsapp.net", L"4915100002", L"Bea"};
    const STWhatsAppSession alice{3, 0, 0, 0, L"14155550100@s.whatsapp.net", L"Alice Example"};
    const STWhatsAppSession cem{4, 0, 0, 0, L"205690463334636@lid", L"Cem Example"};
    const STWhatsAppSession beatrice{5, 0, 0, 0, L"4915100002@s.whatsapp.net", L"Beatrice"};
    const STWhatsAppSession trip{6, 1, 0, 0, L"120363@g.us", L"Trip"};
    std::vector<std::unique_ptr<STWhatsAppMessage>> messages;
    // Each call adds a message whose pk counts up from 1 and whose date is pk seconds after the
    // base; only group messages (session 6) get a groupMember, equal to pk.
    const auto message = [&](int session, const wchar_t *peer, int fromMe, const wchar_t *sessionName) {
        const int pk = int(messages.size()) + 1;
        messages.push_back(waMessage(pk, 0, session, 1700000000000 + pk * 1000, wide(QString::number(pk))));
        messages.back()->peerJid = peer;
        messages.back()->isFromMe = fromMe;
        messages.back()->sessionName = sessionName;
        messages.back()->groupMember = session == 6 ? pk : 0;
    };
    message(3, L"14155550100@s.whatsapp.net", 0, L"Alice Example"); // 1
    // Message 2 is the owner's and is skipped when senders are collected below, so it has no
    // expected entry.
    message(3, L"14155550100@s.whatsapp.net", 1, L"Alice Example");
    message(3, L"14155550100@s.whatsapp.net", 0, L"Alice Example"); // 3
    message(4, L"205690463334636@lid", 0, L"Cem Example");          // 4
    message(5, L"4915100002@s.whatsapp.net", 0, L"Beatrice");       // 5
    message(6, L"301234567890123@lid", 0, L"Trip");                 // 6
    message(6, L"4915100009@s.whatsapp.net", 0, L"Trip");           // 7
    onWorker([&] {
        record(DBAPP_WHATSAPP, 0, &bea);
        for (const STWhatsAppSession *session : {&alice, &cem, &beatrice, &trip})
            record(DBAPP_WHATSAPP, 2, session);
        for (const auto &m : messages)
            record(DBAPP_WHATSAPP, 3, m.get());
        categoryEnd(DBAPP_WHATSAPP);
    });
    QHash<QString, QString> senders;
    for (int session : {3, 4, 5, 6}) {
        for (const WaMessageInfo &m : sessionOf<WaMessageInfo>(WhatsApp, session)) {
            // Only received messages are collected, keyed by their text, which is their pk.
            if (m.isFromMe == 0)
                senders.insert(m.text, m.senderName);
        }
    }
    // 1 and 3 take the chat's name, 4 as well despite its @lid address, 5 takes the push name
    // "Bea" over the chat title "Beatrice", and the group's 6 and 7 keep the part of their address
    // before '@'.
    const QHash<QString, QString> expected{{"1", "Alice Example"}, {"3", "Alice Example"}, {"4", "Cem Example"},
                                           {"5", "Bea"},           {"6", "301234567890123"}, {"7", "4915100009"}};
    QCOMPARE(senders, expected);
}

// The intake vouches for the order of lists only it appended to: a list
// replaced during the scan is put in order at the end like any other.
void ChatIntakeTest::whatsAppOrderAfterAListWasReplaced()
{
    // "early" goes into session 3's list before that list is replaced.
    const STWhatsAppSession single{3, 0, 0, 0, L"111@s.whatsapp.net", L"Ann"};
    auto early = waMessage(1, 0, 3, 1700000100000, L"early");
    auto late = waMessage(2, 0, 3, 1700000200000, L"late");
    onWorker([&] {
        record(DBAPP_WHATSAPP, 2, &single);
        record(DBAPP_WHATSAPP, 3, early.get());
    });
    WaMessageInfo newest;
    newest.chatSession = 3;
    newest.date = 1700000900;
    newest.text = QStringLiteral("newest");
    // Replaces session 3's whole list from outside the intake, which drops "early"; newest.date is
    // already in seconds.
    parser()->setSessionRecords(WhatsApp, 3, {QVariant::fromValue(newest)});
    onWorker([&] {
        record(DBAPP_WHATSAPP, 3, late.get());
        categoryEnd(DBAPP_WHATSAPP);
    });
    QStringList order;
    for (const WaMessageInfo &m : sessionOf<WaMessageInfo>(WhatsApp, 3))
        order << m.text;
    // categoryEnd sorts the replaced list as well: "late" (1700000200) comes before "newest"
    // (1700000900).
    QCOMPARE(order, QStringList({"late", "newest"}));
}

// Within one second the messages stand by the rest of their dates; the
// row breaks only a tie of the whole date.
void ChatIntakeTest::messagesOfOneSecondStandByTheirFullDates()
{
    const STWhatsAppSession single{3, 0, 0, 0, L"111@s.whatsapp.net", L"Ann"};
    // thanks (…611 ms) and tip (…271 ms) fall in the same second but arrive in the opposite of
    // date order.
    auto thanks = waMessage(67, 0, 3, 1700000000611, L"thanks");
    auto tip = waMessage(68, 0, 3, 1700000000271, L"tip");
    // The twins share one millisecond date and arrive with row 80 first; the pk then decides, so
    // row 79 sorts first.
    auto twinB = waMessage(80, 0, 3, 1700000005000, L"row 80");
    auto twinA = waMessage(79, 0, 3, 1700000005000, L"row 79");
    const STLineUser user{L"ua", L"Alice", L"", L"", 0};
    const STLineChat chat{11, 0, L"ua"};
    // The LINE pair repeats the same millisecond split for LINE's own sorting.
    const STLineMessage lineThanks = lineMessage(11, L"", 1700000000611, L"thanks");
    const STLineMessage lineTip = lineMessage(11, L"ua", 1700000000271, L"tip");
    onWorker([&] {
        record(DBAPP_WHATSAPP, 2, &single);
        for (const auto *m : {thanks.get(), tip.get(), twinB.get(), twinA.get()})
            record(DBAPP_WHATSAPP, 3, m);
        categoryEnd(DBAPP_WHATSAPP);
        record(DBAPP_LINE, 2, &user);
        record(DBAPP_LINE, 3, &chat);
        record(DBAPP_LINE, 4, &lineThanks);
        record(DBAPP_LINE, 4, &lineTip);
        categoryEnd(DBAPP_LINE);
    });
    QStringList order;
    for (const WaMessageInfo &m : sessionOf<WaMessageInfo>(WhatsApp, 3))
        order << m.text;
    QCOMPARE(order, QStringList({"tip", "thanks", "row 79", "row 80"}));
    // The session's last message is the one sorted last, row 80.
    QCOMPARE(recordsOf<WaSessionInfo>(WhatsApp).first().lastMessage.value<WaMessageInfo>().text,
             QStringLiteral("row 80"));
    order.clear();
    for (const LineInfo &m : parser()->lineSessions(11))
        order << m.text;
    QCOMPARE(order, QStringList({"tip", "thanks"}));
}

// A view's copy of the chats, taken between two replies, keeps what it
// held; the store keeps every reply, before, while and after the copy lives.
void ChatIntakeTest::whatsAppChatsReadWhileTheyGrow()
{
    // A group's: each reply's sender, which no push name names, comes from
    // the reply before.
    const STWhatsAppSession group{3, 1, 0, 0, L"120363@g.us", L"Ann's"};
    std::vector<std::unique_ptr<STWhatsAppMessage>> replies;
    for (int i = 0; i < 6; ++i)
        replies.push_back(waMessage(i + 1, 0, 3, 1700000000000 + i * 1000, wide(QStringLiteral("reply %1").arg(i))));
    // Delivers replies[from, to) on the worker and returns once they have been recorded.
    const auto give = [&](int from, int to) {
        onWorker([&] {
            for (int i = from; i < to; ++i)
                record(DBAPP_WHATSAPP, 3, replies[size_t(i)].get());
        });
    };
    onWorker([&] { record(DBAPP_WHATSAPP, 2, &group); });
    give(0, 2);
    // Both the whole map and session 3's list are copied after two replies.
    QMap<int, QList<QVariant>> copy = parser()->sessionMap(WhatsApp);
    QList<QVariant> list = parser()->sessionRecords(WhatsApp, 3);
    give(2, 4);
    // Replies 2 and 3 reached the store but not these copies.
    QCOMPARE(copy.value(3).size(), 2);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.last().value<WaMessageInfo>().text, QStringLiteral("reply 1"));
    // The copies are released before more replies arrive, so the store's lists are again the only
    // holders.
    copy.clear();
    list.clear();
    give(4, 6);
    onWorker([&] { categoryEnd(DBAPP_WHATSAPP); });
    QStringList texts;
    for (const WaMessageInfo &m : sessionOf<WaMessageInfo>(WhatsApp, 3)) {
        texts << m.text;
        QCOMPARE(m.senderName, QStringLiteral("111"));
    }
    QCOMPARE(texts, QStringList({"reply 0", "reply 1", "reply 2", "reply 3", "reply 4", "reply 5"}));
}

void ChatIntakeTest::contactCards()
{
    // Type 4 is a contact card; its file holds a single vCard whose FN is "Ann Lee".
    auto card = waMessage(5, 4, 1, 1700000000000);
    // The card is 49 bytes: 13 + 13 + 12 + 11 for its four CRLF-ended lines.
    card->mediaFile = wide(file("wa/5.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nEND:VCARD\r\n"));
    auto unreadable = waMessage(6, 4, 1, 1700000100000);
    // This path is never written, so reading the card fails.
    unreadable->mediaFile = wide(m_files.filePath("wa/6.vcf"));
    // Only log lines written from here on are checked.
    const int before = logLines().size();
    onWorker([&] {
        record(DBAPP_WHATSAPP, 3, card.get());
        record(DBAPP_WHATSAPP, 3, unreadable.get());
    });
    // Cards are listed as documents (kind 12) named after the card's FN with the .vcf suffix; the
    // unreadable card adds no entry.
    const QList<DocumentInfo> cards = sessionOf<DocumentInfo>(WhatsAppAttachment, 12);
    QCOMPARE(cards.size(), 1);
    QCOMPARE(cards.first().name, QStringLiteral("Ann Lee.vcf"));
    QCOMPARE(cards.first().suffix, QStringLiteral("vcf"));
    QCOMPARE(cards.first().path, m_files.filePath("wa/5.vcf"));
    QCOMPARE(cards.first().sizeText, QStringLiteral("49B"));
    // Both messages stay in their chat.
    QCOMPARE(sessionOf<WaMessageInfo>(WhatsApp, 1).size(), 2);
    // Reading the missing card writes exactly one log line, which names the path.
    const QStringList lines = logLines().mid(before);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().endsWith("[createWaVcf] Unable read " + m_files.filePath("wa/6.vcf")),
             qPrintable(lines.first()));
}

// Each row gives card bytes and the expected title.
void ChatIntakeTest::contactCardTitle_data()
{
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("title"); // "" for the time in milliseconds
    QTest::newRow("one name, CRLF") << QByteArray("BEGIN:VCARD\r\nFN:Ann Lee\r\nEND:VCARD\r\n") << "Ann Lee";
    QTest::newRow("one name, LF") << QByteArray("FN:Ann\nEND:VCARD") << "Ann";
    // Without a translator the source text shows; en-us.ts words its plural.
    QTest::newRow("three names") << QByteArray("BEGIN:VCARD\r\nFN:Ann\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:Bob\r\n"
                                               "END:VCARD\r\nBEGIN:VCARD\r\nFN:Cy\r\nEND:VCARD\r\n")
                                 << "Ann and 2 other contact(s)";
    // A lower-case "fn:" is not taken as a name, and N is ignored, so this falls back to the time.
    QTest::newRow("case matters") << QByteArray("fn:Ann\r\nN:Lee;Ann\r\n") << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void ChatIntakeTest::contactCardTitle()
{
    QFETCH(QByteArray, card);
    QFETCH(QString, title);
    // Called directly, without any scan or worker thread.
    const QString result = RecordBuilders::contactCardTitle(card);
    if (!title.isEmpty()) {
        QCOMPARE(result, title);
        return;
    }
    // The fallback is the current time in milliseconds since the epoch, which has 13 digits at
    // present; it is allowed to be up to a minute apart from the time read here.
    QCOMPARE(result.size(), 13);
    QVERIFY(qAbs(result.toLongLong() - QDateTime::currentMSecsSinceEpoch()) < 60000);
}

// Null records for queries 0 to 5 of both apps, records sent under query numbers that do not
// accept them, and records that arrive after scan 0 is marked finished must all leave the store
// empty.
void ChatIntakeTest::nullAndLateRecordsChangeNothing()
{
    const STLineChat keep{12, 1, L"me"};
    const STWhatsAppSession single{3, 0, 0, 0, L"111@s.whatsapp.net", L"Ann"};
    onWorker([&] {
        for (int query = 0; query < 6; ++query) {
            record(DBAPP_LINE, query, nullptr);
            record(DBAPP_WHATSAPP, query, nullptr);
        }
        // Query 5 for LINE and query 4 for WhatsApp are not the queries that carry chats or
        // sessions, so these records are expected to be dropped.
        record(DBAPP_LINE, 5, &keep);
        record(DBAPP_WHATSAPP, 4, &single);
        // Called on the worker thread, so the two records after it arrive after the end of the
        // scan.
        parser()->setScanFinished(0, true);
        record(DBAPP_LINE, 3, &keep);
        record(DBAPP_WHATSAPP, 2, &single);
    });
    QVERIFY(parser()->recordMap(0).value(Line).isEmpty());
    QVERIFY(parser()->recordMap(0).value(WhatsApp).isEmpty());
    QVERIFY(parser()->sessionMap(WhatsApp).isEmpty());
    // The records that arrive after the end are refused, and a log line says so.
    QVERIFY(logLines().last().endsWith("Parse End Receives the packet repeatedly"));
}

// Runs the tests without a GUI application object; the event loop that QTRY_ spins still delivers
// the queued signals.
QTEST_GUILESS_MAIN(ChatIntakeTest)
#include "chatintake_test.moc"
