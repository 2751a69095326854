/*
 * Checks the JSON that the chat export builds for single messages of three record kinds (SMSInfo,
 * LineInfo and WaMessageInfo), plus the JSON string escaper and the chat member header. A
 * ChatExportRecorder is swapped in before every test function, so each one sees only its own
 * queued copies, counts and files not written, with attachment names starting afresh. Data-driven
 * rows carry an Expect that checkBuilt compares against the item and info objects a builder fills.
 * Source files are written once into a temporary folder, and the output folder and parser records
 * are cleared before each test.
 */
#include "chatexportrecorder.h"
#include "chatmessagejson.h"
#include "deviceparser.h"
#include "markingtranslator.h"
#include "storeseeding.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QTemporaryDir>
#include <QtTest>


using namespace DeviceData;

// Registers QJsonObject with the meta-type system so it can be carried in a QVariant.
Q_DECLARE_METATYPE(QJsonObject)

namespace {

// A file as a backup keeps it: under its file id, without a suffix.
const char *const kFileId = "2533590c8cfa08365bee15347d83abb74c68a02f";

// The outcome one row of lineKinds_data or waKinds_data expects, checked by checkBuilt.
struct Expect
{
    // The item's "messageType" value, compared as an int; 0 is expected when the member is absent.
    int messageType = 0;
    QVariant message; // invalid: no "message" member
    // How many times the build called increaseSucceeded on the recorder.
    int counted = 0;
    // How many copies the build queued on the recorder.
    int queued = 0;
    // item or info members (info ones prefixed "info."); "notWritten": the
    // file the backup lacks, under the folder, as it would have been written
    QVariantMap members;
};

// The message's bytes must be compact JSON as QJsonDocument writes it.
QJsonObject smsJson(const QString &folder, const SMSInfo &message, int id, bool *queued)
{
    // Any queued flag is passed straight through, so a null pointer from a caller reaches
    // appendSmsMessageJson unchanged.
    QByteArray bytes;
    appendSmsMessageJson(bytes, folder, message, id, queued);
    QJsonParseError error;
    // The bytes are parsed and written again compactly; only a byte-for-byte match counts as well
    // formed.
    const QJsonObject object = QJsonDocument::fromJson(bytes, &error).object();
    if (error.error != QJsonParseError::NoError || QJsonDocument(object).toJson(QJsonDocument::Compact) != bytes)
        qWarning("not as QJsonDocument writes it: %s", bytes.constData());
    // On a mismatch the empty object is returned, so the caller's member checks fail rather than
    // passing on half-read data.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) == bytes ? object : QJsonObject();
}

} // namespace

// Needed so Expect can be a QTest column type and be fetched with QFETCH.
Q_DECLARE_METATYPE(Expect)

class ChatMessageJsonTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void smsKinds_data();
    void smsKinds();
    void smsMembers();
    void jsonStrings_data();
    void jsonStrings();
    void chatMembers_data();
    void chatMembers();
    void lineKinds_data();
    void lineKinds();
    void lineMembers();
    void waKinds_data();
    void waKinds();
    void waMembers();

private:
    // Path of a source file written by initTestCase under the temporary folder's "src" directory.
    QString src(const QString &name) const { return m_dir.path() + QStringLiteral("/src/") + name; }
    // The export folder handed to the builders; init removes it before each test.
    QString folder() const { return m_dir.path() + QStringLiteral("/out"); }
    // Looks up each expected member in item, or in info when its key starts with "info.".
    void checkMembers(const QJsonObject &item, const QJsonObject &info, const QVariantMap &members);
    // Checks the recorder's queued copies against the expected count and where they point.
    void checkCopies(int queued);
    // Runs every check an Expect row names against one built message.
    void checkBuilt(const QJsonObject &item, const QJsonObject &info, const Expect &expect);

    // All source and output files live here and are removed with it when the test object goes.
    QTemporaryDir m_dir;
    // Installed into the application for the whole run and removed again in cleanupTestCase.
    MarkingTranslator m_translator{"QObject"};
    // Owned here and replaced in init; the last one is never deleted, so its sink stays installed
    // until the process ends.
    ChatExportRecorder *m_recorder = nullptr;
};

void ChatMessageJsonTest::initTestCase()
{
    // Everything below writes under this folder, so nothing can run without it.
    QVERIFY(m_dir.isValid());
    QCoreApplication::installTranslator(&m_translator);
    // Each file holds "bytes of " plus its name, which smsKinds reads back to prove the thumbnail
    // was copied; the one named by kFileId has no suffix, as the backup stores it.
    for (const char *name : {"photo.jpg", "clip.mov", "thumb.jpg", "voice.m4a", "doc.pdf", "card", kFileId})
        QVERIFY(!writeSourceFile(src(QLatin1String(name)), QByteArray("bytes of ") + name).isEmpty());
}

void ChatMessageJsonTest::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void ChatMessageJsonTest::init()
{
    // The old recorder goes first so its destructor puts back the sink that was installed before
    // it. Creating the new one first would make the old recorder its previous sink, and deleting
    // the old one would then replace the new one.
    delete m_recorder;
    // Construction resets the attachment names and installs this recorder as the sink, so each
    // test starts with empty lists and a zero count.
    m_recorder = new ChatExportRecorder;
    // Clears files copied by earlier rows, so a later row cannot find an attachment it never
    // wrote.
    QDir(folder()).removeRecursively();
    // Drops records stored by earlier tests, such as the contact in chatMembers or the user in
    // lineMembers.
    DeviceParser::instance()->clearAll();
}

void ChatMessageJsonTest::checkMembers(const QJsonObject &item, const QJsonObject &info, const QVariantMap &members)
{
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        const bool inInfo = it.key().startsWith(QLatin1String("info."));
        // mid(5) removes the five characters of "info.", so "info.local_path" is looked up as
        // "local_path".
        const QString key = inInfo ? it.key().mid(5) : it.key();
        const QJsonObject &object = inInfo ? info : item;
        QVERIFY2(object.contains(key), qPrintable(it.key()));
        // Both sides are compared as QJsonValue, so an expected int matches the JSON number the
        // builder wrote.
        const QJsonValue expected = QJsonValue::fromVariant(it.value());
        QVERIFY2(object.value(key) == expected,
                 qPrintable(QStringLiteral("%1: %2").arg(it.key(), object.value(key).toVariant().toString())));
    }
}

// Every queued copy goes from an existing source into the folder's
// attachment folder under the name its JSON path gives.
void ChatMessageJsonTest::checkCopies(int queued)
{
    // The count must match exactly; an extra queued copy fails as surely as a missing one.
    QCOMPARE(m_recorder->copies.size(), queued);
    for (const auto &copy : qAsConst(m_recorder->copies)) {
        // The source of each queued copy must exist; a missing file must never be queued.
        QVERIFY(QFileInfo(copy.first).isFile());
        // The destination path is printed on failure to show where the copy was headed.
        QVERIFY2(copy.second.startsWith(folder() + QStringLiteral("/resource/Attachment/")), qPrintable(copy.second));
    }
}

// The row's message type and text, what it counted and queued, and the
// members it names.
void ChatMessageJsonTest::checkBuilt(const QJsonObject &item, const QJsonObject &info, const Expect &expect)
{
    // An absent "messageType" reads as 0 here.
    QCOMPARE(item.value("messageType").toInt(), expect.messageType);
    // An invalid Expect::message means the item must have no "message" member at all, not even an
    // empty one.
    QCOMPARE(item.contains("message"), expect.message.isValid());
    if (expect.message.isValid())
        QCOMPARE(item.value("message").toString(), expect.message.toString());
    // counted is atomic in the recorder, so it is read with load().
    QCOMPARE(m_recorder->counted.load(), expect.counted);
    checkCopies(expect.queued);
    // Copied so "notWritten" can be taken out without changing the fetched row.
    QVariantMap members = expect.members;
    // "notWritten" is not a JSON member, so it is removed before checkMembers looks for the rest.
    const QString lacking = members.take(QStringLiteral("notWritten")).toString();
    checkMembers(item, info, members);
    // A file that is not copied is linked nowhere.
    if (expect.queued == 0 && expect.messageType >= 3 && expect.messageType <= 8)
        QVERIFY2(info.value("local_path").toString().isEmpty(), qPrintable(info.value("local_path").toString()));
    // Only the destination of each file the recorder was told about is compared.
    QStringList notWritten;
    for (const auto &file : qAsConst(m_recorder->notWritten))
        notWritten << file.second;
    // At most one file may be reported, the folder plus "/" plus the row's path; with no path,
    // none may be reported.
    QCOMPARE(notWritten, lacking.isEmpty() ? QStringList() : QStringList{folder() + '/' + lacking});
}

// Rows for appendSmsMessageJson, keyed by the media kind stored in SMSInfo::mediaKind.
void ChatMessageJsonTest::smsKinds_data()
{
    // Kind 11 is the plain-text row; every other kind carries an attachment.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name"); // the text of an attachment's row: the name it was sent under
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("thumb");
    // The info "messageType" each kind must map to, such as 0 to 4 and 1, 5, 7 and 12 to 6.
    QTest::addColumn<int>("messageType");
    QTest::addColumn<bool>("queued");
    // Expected members of the info object; smsKinds adds the "info." prefix itself.
    QTest::addColumn<QVariantMap>("info");
    const QString photo = src("photo.jpg");
    // The text row expects "&lt;" in the stored text to come out as "<" in the message.
    QTest::newRow("text") << 11 << QString() << QString() << QString() << 2 << false
                          << QVariantMap{{"message", "I <3 you"}, {"timeStamp", 1700000000}};
    // The copy lies under the backup's file id; the page names it as sent.
    QTest::newRow("photo") << 2 << "IMG_0177.JPG" << photo << QString() << 3 << true
                           << QVariantMap{{"message", "IMG_0177.JPG"},
                                          {"local_path", "resource/Attachment/IMG_0177.JPG"},
                                          {"size", "2KB"}};
    // A page links to nothing that is not there.
    QTest::newRow("photo missing") << 2 << "gone.jpg" << src("gone.jpg") << QString() << 3 << false
                                   << QVariantMap{{"local_path", ""}};
    // A video whose preview exists must have both files linked under the attachment folder.
    QTest::newRow("video with thumbnail")
        << 0 << "clip.mov" << src("clip.mov") << src("thumb.jpg") << 4 << true
        << QVariantMap{{"local_path", "resource/Attachment/clip.mov"},
                       {"thumbnailPath", "resource/Attachment/thumb.jpg"}};
    // A preview that does not exist leaves "thumbnailPath" empty, though the video is still
    // queued.
    QTest::newRow("video without thumbnail") << 0 << "clip.mov" << src("clip.mov") << src("none.jpg") << 4 << true
                                             << QVariantMap{{"thumbnailPath", ""}};
    QTest::newRow("audio") << 1 << "Audio Message.m4a" << src("voice.m4a") << QString() << 6 << true
                           << QVariantMap{{"local_path", "resource/Attachment/Audio Message.m4a"}};
    // Kinds 5 and 12 both fall to type 6, as kind 1 does.
    QTest::newRow("other kind 5") << 5 << "doc.pdf" << src("doc.pdf") << QString() << 6 << true << QVariantMap{};
    QTest::newRow("other kind 12") << 12 << "doc.pdf" << src("doc.pdf") << QString() << 6 << true << QVariantMap{};
    // A name with a colon whose source does not exist queues nothing and links nothing.
    QTest::newRow("unsafe name") << 7 << "gone:1.pdf" << src("gone:1.pdf") << QString() << 6 << false
                                 << QVariantMap{{"local_path", ""}};
    // With no sent name, the copy takes the source file's own name, here photo.jpg.
    QTest::newRow("no name") << 2 << QString() << photo << QString() << 3 << true
                             << QVariantMap{{"local_path", "resource/Attachment/photo.jpg"}};
}

// Builds one SMS row, then checks the queued flag, the copies, which info members exist, and the
// values the row names.
void ChatMessageJsonTest::smsKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(QString, thumb);
    QFETCH(int, messageType);
    QFETCH(bool, queued);
    QFETCH(QVariantMap, info);

    SMSInfo message;
    message.mediaKind = quint16(kind);
    // Only the text row stores an escaped entity; attachment rows store the sent name as the text.
    message.text = kind == 11 ? QStringLiteral("I &lt;3 you") : name;
    message.attachmentPath = path;
    message.attachmentPreview = thumb;
    message.attachmentSizeText = QStringLiteral("2KB");
    message.time = 1700000000;
    // Starts at the opposite of the expected value, so the comparison below passes only if
    // appendSmsMessageJson wrote the flag.
    bool wasQueued = !queued;
    const QJsonObject object = smsJson(folder(), message, 7, &wasQueued);
    QCOMPARE(wasQueued, queued);
    checkCopies(queued ? 1 : 0);
    // Building one message must not count it.
    QCOMPARE(m_recorder->counted.load(), 0); // the chat writer counts
    const QJsonObject infoObject = object.value("info").toObject();
    QCOMPARE(infoObject.value("messageType").toInt(), messageType);
    // "size" and "local_path" are expected for every attachment kind and for no text row.
    QCOMPARE(infoObject.contains("size"), kind != 11);
    QCOMPARE(infoObject.contains("local_path"), kind != 11);
    // Only kind 0 may carry "thumbnailPath", even when it is empty.
    QCOMPARE(infoObject.contains("thumbnailPath"), kind == 0);
    QCOMPARE(object.value("type").toInt(), kind);
    QCOMPARE(object.value("id").toInt(), 7);
    // The item object is empty because every expected member here belongs to info.
    checkMembers(QJsonObject(), infoObject,
                 [&] {
                     // Prefixes each key with "info." so checkMembers looks in infoObject.
                     QVariantMap prefixed;
                     for (auto it = info.cbegin(); it != info.cend(); ++it)
                         prefixed.insert("info." + it.key(), it.value());
                     return prefixed;
                 }());
    // Only a video whose preview exists has a copied thumbnail to read back. It sits in the output
    // folder even though the row queued only one copy.
    if (kind == 0 && !thumb.contains("none")) {
        QFile copied(folder() + "/resource/Attachment/thumb.jpg");
        QVERIFY(copied.open(QIODevice::ReadOnly));
        // The content must be that of src("thumb.jpg") as written in initTestCase.
        QCOMPARE(copied.readAll(), QByteArray("bytes of thumb.jpg"));
    }
}

// Checks the flag and status members of an SMS item, and that it has no other members.
void ChatMessageJsonTest::smsMembers()
{
    SMSInfo message;
    message.direction = 2;
    message.isFromMe = true;
    message.isSms = true;
    message.isGroup = true;
    message.deleted = true;
    // Only error 4 gets a meaning; 0, 3 and 5 leave "errorMeaning" empty but still present.
    for (quint16 error : {0, 3, 4, 5}) {
        message.error = error;
        // Passing null for the queued flag must be accepted.
        const QJsonObject object = smsJson(folder(), message, 1, nullptr);
        QCOMPARE(object.value("error").toInt(), int(error));
        QCOMPARE(object.value("errorMeaning").toString(), error == 4 ? QStringLiteral("[Unsent]") : QString());
    }
    const QJsonObject object = smsJson(folder(), message, 1, nullptr);
    // "isExist" and "isForward" are expected false whatever flags the message sets.
    checkMembers(object, QJsonObject(),
                 {{"alignment", 2}, {"isDeleted", true}, {"isExist", false}, {"isForward", false},
                  {"isFromme", true}, {"isGroupChat", true}, {"isSMS", true}});
    // The exact key set, in QJsonObject's sorted order, so any extra member fails.
    QCOMPARE(object.keys(), (QStringList{"alignment", "error", "errorMeaning", "id", "info", "isDeleted", "isExist",
                                         "isForward", "isFromme", "isGroupChat", "isSMS", "type"}));
}

// Texts covering escapes, control characters, markup, non-ASCII, surrogates and the object
// replacement character.
void ChatMessageJsonTest::jsonStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "hello";
    QTest::newRow("empty") << "";
    QTest::newRow("quote and backslash") << "say \"hi\" C:\\path\\";
    QTest::newRow("named controls") << "a\bb\fc\nd\re\tf";
    // U+007F is included with the lower controls to check it is escaped the same way QJsonDocument
    // treats it.
    QTest::newRow("other controls") << QString::fromUtf16(u"\u0000\u0001\u001f\u007f x");
    QTest::newRow("slash and markup") << "</script><img src=x>";
    QTest::newRow("non-ASCII") << QString::fromUtf16(u"\u3053\u3093\u306b\u3061\u306f \u00e9 \u20ac");
    QTest::newRow("surrogate pair") << QString::fromUtf16(u"\U0001F600 ok");
    // An unpaired high surrogate between two letters must give the same bytes as Qt's writer.
    QTest::newRow("lone surrogate") << QString(QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b"));
    QTest::newRow("object replacement") << QString::fromUtf16(u"\ufffc");
}

// Byte for byte what QJsonDocument writes for the same text.
void ChatMessageJsonTest::jsonStrings()
{
    QFETCH(QString, text);
    QByteArray ours;
    appendJsonString(ours, text);
    // The text is wrapped in a one-element array because QJsonDocument writes only objects and
    // arrays.
    const QByteArray qt = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Strips the brackets and keeps the quotes. For "hi", qt is ["hi"], six bytes, and mid(1, 4)
    // is "hi" with its quotes, which appendJsonString must write.
    QCOMPARE(ours, qt.mid(1, qt.size() - 2));
}

// Rows for the chat header: the recipient list, the group flag, and the expected member text and
// avatar.
void ChatMessageJsonTest::chatMembers_data()
{
    QTest::addColumn<QString>("recipients");
    QTest::addColumn<bool>("group");
    QTest::addColumn<QString>("members");
    QTest::addColumn<QString>("avatar");
    // A number matching the stored contact shows as the contact's sort name with the number in
    // parentheses; an unknown one shows bare.
    QTest::newRow("known and unknown") << "+4915100001,+4915100002" << true
                                       << "[To: ]Ann Lee(+4915100001), +4915100002"
                                       << "resource/ATIcon/default_Group.png";
    // The empty entry between two commas is dropped, and a chat that is not a group gets the
    // single-person avatar.
    QTest::newRow("two commas") << "111,,222" << false << "[To: ]111, 222" << "resource/ATIcon/default_Persion.png";
    // With no recipients the member text is just the prefix.
    QTest::newRow("none") << "" << false << "[To: ]" << "resource/ATIcon/default_Persion.png";
}

void ChatMessageJsonTest::chatMembers()
{
    QFETCH(QString, recipients);
    QFETCH(bool, group);
    QFETCH(QString, members);
    QFETCH(QString, avatar);
    ContactInfo contact;
    contact.sortName = QStringLiteral("Ann Lee");
    // One phone number, matching the first recipient of the "known and unknown" row.
    contact.phones = {{QStringLiteral("_$!<Mobile>!$_"), QStringLiteral("+4915100001")}};
    // Stored as the Contacts records the header looks numbers up in; init clears them again.
    DeviceParser::instance()->setRecords(0, Contacts, {QVariant::fromValue(contact)});

    SMSSessionInfo chat;
    chat.displayName = QStringLiteral("Trip");
    SMSInfo last;
    last.participants = recipients;
    last.isGroup = group;
    QJsonObject head;
    // The name comes from the chat's display name, the members and avatar from its last message.
    chatMembersToJson(head, chat, last);
    QCOMPARE(head.value("name").toString(), QStringLiteral("Trip"));
    QCOMPARE(head.value("grpMembers").toString(), members);
    QCOMPARE(head.value("avatar").toString(), avatar);
}

// Every row starts with the text "Voice call ended", so rows for types that show the text prove
// where it is used.
static LineInfo lineMessage(int type, const QString &path = QString(), const QString &name = QString())
{
    LineInfo m;
    m.contentType = type;
    m.filePath = path;
    m.contentText = name;
    m.text = QStringLiteral("Voice call ended");
    return m;
}

// Rows for chatMessageToJson on LineInfo, keyed by contentType.
void ChatMessageJsonTest::lineKinds_data()
{
    QTest::addColumn<LineInfo>("message");
    QTest::addColumn<Expect>("expect");
    // The message expected when a file the item points to is not in the backup.
    const QString hint = QStringLiteral("[Before restoring data, please download the file first!]");
    // Expect is brace-initialised in its field order: message type, message, counted, queued,
    // members.
    auto row = [](const char *name, const LineInfo &m, Expect e) { QTest::newRow(name) << m << e; };

    LineInfo text = lineMessage(0);
    text.text = QStringLiteral("hi <b>");
    // Markup in the text is kept as is; type 0 also leaves "local_path" empty.
    row("0 text", text, {2, "hi <b>", 1, 0, {{"info.local_path", ""}}});
    row("107 text", lineMessage(107), {2, "Voice call ended", 1, 0, {}});
    // The copy is named by contentText, pic.jpg, not by the source file photo.jpg.
    row("1 photo", lineMessage(1, src("photo.jpg"), "pic.jpg"),
        {3, {}, 0, 1, {{"info.local_path", "resource/Attachment/pic.jpg"}}});
    // Whether or not the phone had it, a file the backup lacks is not written.
    row("96 photo missing", lineMessage(96, src("gone.jpg"), "gone.jpg"),
        {3, hint, 0, 0, {{"notWritten", "resource/Attachment/gone.jpg"}}});
    // Type 112 maps to a photo like type 1.
    row("112 photo", lineMessage(112, src("photo.jpg"), "p.jpg"), {3, {}, 0, 1, {}});
    LineInfo video = lineMessage(2, src("clip.mov"), "clip.mov");
    video.altPath = src("thumb.jpg");
    // The thumbnail comes from altPath and is linked under the attachment folder.
    row("2 video", video, {4, {}, 0, 1, {{"info.thumbnail_path", "resource/Attachment/thumb.jpg"}}});
    video.altPath = src("none.jpg");
    row("2 video without thumbnail", video, {4, {}, 0, 1, {{"info.thumbnail_path", ""}}});
    LineInfo audio = lineMessage(3, src("voice.m4a"), "voice.m4a");
    audio.latitude = 65500;
    // latitude holds the duration here: 65500 shows as 01:06, while 65400 in the call rows shows
    // as 01:05, so half a second rounds up.
    row("3 audio, half second up", audio, {6, {}, 0, 1, {{"info.media_duration", "01:06"}}});
    // The missing source is reported under the message's name, voice.m4a, and no duration is
    // shown.
    audio.filePath = src("gone.m4a");
    row("3 audio missing", audio,
        {6, hint, 0, 0, {{"info.media_duration", ""}, {"notWritten", "resource/Attachment/voice.m4a"}}});
    // With no path at all the file is still reported, its colon replaced by an underscore.
    row("14 file missing", lineMessage(14, QString(), "a:b.pdf"),
        {7, hint, 0, 0, {{"notWritten", "resource/Attachment/a_b.pdf"}}});

    // Call rows share one message and change a field before each row, so each row inherits the
    // fields set above it.
    LineInfo call = lineMessage(6);
    call.latitude = 65400;
    call.ownFlag = 1;
    call.extraNumber = 1;
    // ownFlag 1 gives a group caption; extraNumber 1 means video and sets callType 1.
    row("6 group video", call, {13, {}, 1, 0, {{"info.media_caption", "Group video started."}, {"callType", 1}}});
    call.extraNumber = 0;
    row("6 group voice", call, {13, {}, 1, 0, {{"info.media_caption", "Group voice started."}}});
    call.ownFlag = 0;
    call.extraText1 = QStringLiteral("NORMAL");
    call.extraNumber = 1;
    // With ownFlag 0, extraText1 "NORMAL" gives a one-to-one caption and a duration from latitude.
    row("6 video call", call,
        {13, {}, 1, 0, {{"info.media_caption", "Video call"}, {"info.media_duration", "01:05"}}});
    call.extraNumber = 0;
    row("6 voice call", call,
        {13, {}, 1, 0, {{"info.media_caption", "Voice call"}, {"info.media_duration", "01:05"}}});
    call.extraText1 = QStringLiteral("NO_ANSWER");
    // Any other result is shown as the caption itself, with no duration.
    row("6 other result", call, {13, {}, 1, 0, {{"info.media_caption", "NO_ANSWER"}, {"info.media_duration", ""}}});

    // An emoji links a fixed icon and queues nothing, whatever its path.
    row("7 emoji", lineMessage(7, src("photo.jpg")),
        {11, {}, 1, 0, {{"info.local_path", "resource/ATIcon/emojis_invalid.png"}}});
    LineInfo card = lineMessage(13);
    card.extraText3 = QStringLiteral("Aiko Sato");
    card.altPath = QStringLiteral("x.jpg");
    // A contact card shows extraText3 as its name and leaves thumbnail_path empty despite altPath.
    row("13 contact", card, {8, {}, 1, 0, {{"info.media_name", "Aiko Sato"}, {"info.thumbnail_path", ""}}});
    row("14 document", lineMessage(14, src("doc.pdf"), "report.pdf"),
        {7, {}, 0, 1, {{"info.local_path", "resource/Attachment/report.pdf"}}});
    // Type 18 shows the text in brackets.
    row("18 call ended", lineMessage(18), {12, "[Voice call ended]", 1, 0, {}});
    LineInfo place = lineMessage(100);
    place.text = QStringLiteral("Shibuya");
    // A location uses the text as its caption and a fixed map image.
    row("100 location", place,
        {9, {}, 1, 0,
         {{"info.media_caption", "Shibuya"}, {"info.thumbnail_path", "resource/ATIcon/wa/test_map.png"}}});
    row("5 unsupported", lineMessage(5), {12, "[Unsupported data type!]", 1, 0, {}});
    row("113 unsupported", lineMessage(113), {12, "[Unsupported data type!]", 1, 0, {}});
    // Only the low 16 bits pick the kind: 0x10001 is built as a photo and "waType" is 1.
    row("high bits ignored", lineMessage(0x10000 | 1, src("photo.jpg"), "a.jpg"), {3, {}, 0, 1, {{"waType", 1}}});
}

void ChatMessageJsonTest::lineKinds()
{
    QFETCH(LineInfo, message);
    QFETCH(Expect, expect);
    QJsonObject item, info;
    // Fills item and info in place; both start empty for every row.
    chatMessageToJson(folder(), message, item, info);
    checkBuilt(item, info, expect);
}

void ChatMessageJsonTest::lineMembers()
{
    // Maps the sender id "u1" to a display name for the rows below.
    storeLineUser(QStringLiteral("u1"), QStringLiteral("Aiko"));
    LineInfo m = lineMessage(0);
    m.senderMid = QStringLiteral("u1");
    // A millisecond time, expected unchanged in "timesStamp" as a 64-bit value.
    m.time = 1700000000123;
    m.direction = 1;
    m.extraNumber = 1;
    m.valid = true;
    m.spare = true;
    m.sizeText = QStringLiteral("3KB");
    m.altPath = QStringLiteral("/backup/t.jpg");
    // Status 2 and 4 get their own text; 0 leaves "sendstatus" an empty string.
    for (int status : {0, 2, 4}) {
        m.sendStatus = status;
        QJsonObject item, info;
        chatMessageToJson(folder(), m, item, info);
        QCOMPARE(item.value("sendstatus").toString(),
                 status == 2 ? QStringLiteral("[Failed to send]") : status == 4 ? QStringLiteral("[Unsent]") : QString());
        // altPath is expected unchanged in thumbnail_path for a text message, and valid and spare
        // show up as "isExist" and "isDelete".
        checkMembers(item, info,
                     {{"alignment", 1}, {"callType", 1}, {"isDelete", true}, {"isExist", true}, {"isGif", false},
                      {"isIOSBackup", true}, {"isQuote", false}, {"isSysInfo", false}, {"sender", "Aiko"},
                      {"timesStamp", 1700000000123LL}, {"waType", 0}, {"info.dataSize", "3KB"},
                      {"info.media_caption", ""}, {"info.media_duration", ""},
                      {"info.thumbnail_path", "/backup/t.jpg"}});
    }
    // An id with no stored user is shown as the raw id.
    m.senderMid = QStringLiteral("unknown");
    QJsonObject item, info;
    chatMessageToJson(folder(), m, item, info);
    QCOMPARE(item.value("sender").toString(), QStringLiteral("unknown"));
}

// The default text holds an escaped entity that text rows expect unescaped.
static WaMessageInfo waMessage(int type, const QString &path = QString(), const QString &name = QString())
{
    WaMessageInfo m;
    m.messageType = type;
    m.mediaPath = path;
    m.fileName = name;
    m.text = QStringLiteral("I &lt;3 it");
    return m;
}

// Rows for waMessageToJson, keyed by messageType.
void ChatMessageJsonTest::waKinds_data()
{
    QTest::addColumn<WaMessageInfo>("message");
    QTest::addColumn<Expect>("expect");
    // A file never downloaded has no local path, whatever its name; one the
    // phone holds has one, and the backup may lack it.
    const QString hint = QStringLiteral("[Before restoring data, please download the file first!]");
    // The message expected when the phone held the file but the backup lacks it.
    const QString absent = QStringLiteral("[This attachment is not in the backup.]");
    auto row = [](const QByteArray &name, const WaMessageInfo &m, Expect e) {
        QTest::newRow(name.constData()) << m << e;
    };

    // Types 0, 6 and 7 are all plain text; with isSystemText set they become type 12 with the text
    // in brackets.
    for (int type : {0, 6, 7}) {
        row("text " + QByteArray::number(type), waMessage(type), {2, "I <3 it", 1, 0, {{"isSysInfo", false}}});
        WaMessageInfo system = waMessage(type);
        system.isSystemText = 1;
        system.text = QStringLiteral("Ann left");
        row("system " + QByteArray::number(type), system, {12, "[Ann left]", 1, 0, {{"isSysInfo", true}}});
    }
    // Named as the phone names it; the source's own name only where it names none.
    row("1 photo named as on the phone", waMessage(1, src(kFileId), "trail.jpg"),
        {3, {}, 0, 1, {{"info.local_path", "resource/Attachment/trail.jpg"}, {"info.media_name", "trail.jpg"}}});
    // A sticker (type 15) is named by fileName too, not by its source's file id.
    row("15 sticker named as on the phone", waMessage(15, src(kFileId), "wave.webp"),
        {3, {}, 0, 1, {{"info.local_path", "resource/Attachment/wave.webp"}}});
    // With no fileName the source's own name is used.
    row("1 photo without a name", waMessage(1, src("photo.jpg")),
        {3, {}, 0, 1, {{"info.local_path", "resource/Attachment/photo.jpg"}}});
    // Missing files that the phone never held give the download hint, are counted, and are not
    // reported as not written.
    for (int type : {15, 38, 42})
        row("photo missing " + QByteArray::number(type), waMessage(type, src("gone.webp")),
            {3, hint, 1, 0, {}});
    // Types 2, 11, 13 and 39 are all videos; only type 11 sets "isGif".
    for (int type : {2, 11, 13, 39}) {
        WaMessageInfo video = waMessage(type, src("clip.mov"), "Holiday.mov");
        video.thumbnailPath = src("thumb.jpg");
        row("video " + QByteArray::number(type), video,
            {4, {}, 0, 1,
             {{"isGif", type == 11},
              {"info.local_path", "resource/Attachment/Holiday.mov"},
              {"info.thumbnail_path", "resource/Attachment/thumb.jpg"}}});
    }
    // An audio message with a title is type 5, one without it type 6.
    WaMessageInfo song = waMessage(3, src("voice.m4a"), "song.m4a");
    song.mediaTitle = QStringLiteral("Song");
    row("3 audio with title", song, {5, {}, 0, 1, {{"info.local_path", "resource/Attachment/song.m4a"}}});
    row("3 voice note", waMessage(3, src("voice.m4a"), "voice.opus"), {6, {}, 0, 1, {}});
    // The phone had the file: it gave it a local path.
    const auto held = [](WaMessageInfo m) {
        m.hasLocalPath = true;
        return m;
    };
    // Held and missing: absent, and reported under fileName in the attachment folder.
    row("3 voice not in the backup", held(waMessage(3, src("gone.opus"), "gone.opus")),
        {6, absent, 0, 0, {{"notWritten", "resource/Attachment/gone.opus"}}});
    // No path and not held: the hint, counted, and nothing reported.
    row("3 voice never downloaded", waMessage(3), {6, hint, 1, 0, {}});
    row("1 photo not in the backup", held(waMessage(1, src("gone.jpg"), "gone.jpg")),
        {3, absent, 0, 0, {{"notWritten", "resource/Attachment/gone.jpg"}}});
    row("1 photo named but never downloaded", waMessage(1, QString(), "Beach.jpg"), {3, hint, 1, 0, {}});
    // Held with no path at all is still absent and reported under its name.
    row("8 document not in the backup", held(waMessage(8, QString(), "plan.pdf")),
        {7, absent, 0, 0, {{"notWritten", "resource/Attachment/plan.pdf"}}});
    // A card name without a suffix gets ".vcf" added.
    row("4 contact card", waMessage(4, src("card"), "Ann Lee"),
        {8, {}, 0, 1, {{"info.local_path", "resource/Attachment/Ann Lee.vcf"}}});
    // The scan names a card by its message: one ".vcf".
    row("4 contact card named by the scan", waMessage(4, src("card"), "12.vcf"),
        {8, {}, 0, 1, {{"info.local_path", "resource/Attachment/12.vcf"}}});
    WaMessageInfo place = waMessage(5);
    // Coordinates print to six significant digits, longitude first: 139.691711 becomes 139.692 and
    // 35.689487 becomes 35.6895.
    place.latitude = 35.689487f;
    place.longitude = 139.691711f;
    row("5 location without caption", place,
        {9, {}, 1, 0,
         {{"info.media_caption", "(Long:139.692 Lat:35.6895)"},
          {"info.thumbnail_path", "resource/ATIcon/wa/test_map.png"}}});
    // A title replaces the coordinate caption.
    place.mediaTitle = QStringLiteral("Home");
    row("5 location with caption", place, {9, {}, 1, 0, {{"info.media_caption", "Home"}}});
    // The colon in the document's name is replaced in the attachment name.
    row("8 document", waMessage(8, src("doc.pdf"), "a:b.pdf"),
        {7, {}, 0, 1, {{"info.local_path", "resource/Attachment/a_b.pdf"}}});
    // The call kind follows the text: a text naming a video call sets callType 1, and the caption
    // is the text in brackets.
    WaMessageInfo call = waMessage(10);
    call.text = QStringLiteral("Ann started a video call");
    row("10 video call", call,
        {13, {}, 1, 0,
         {{"isExist", true}, {"callType", 1}, {"info.media_caption", "[Ann started a video call]"}}});
    call.text = QStringLiteral("Ann started a call");
    // The same message with a plain call text sets callType 0.
    row("10 voice call", call, {13, {}, 1, 0, {{"callType", 0}}});
    row("12 expired", waMessage(12), {10, "[This file has expired!]", 1, 0, {}});
    row("14 deleted", waMessage(14), {12, "[This message has been deleted!]", 1, 0, {}});
    // Unsupported types, -1 among them, keep their raw value in "waType".
    for (int type : {-1, 9, 16, 37, 40, 41, 43})
        row("unsupported " + QByteArray::number(type), waMessage(type),
            {12, "[Unsupported data type!]", 1, 0, {{"waType", type}}});
}

// Runs one row, then checks that "isGif" and "callType" appear only for the types that define
// them.
void ChatMessageJsonTest::waKinds()
{
    QFETCH(WaMessageInfo, message);
    QFETCH(Expect, expect);
    QJsonObject item, info;
    waMessageToJson(folder(), message, item, info);
    checkBuilt(item, info, expect);
    // The video types must carry "isGif" whether it is true or false; all other types must omit
    // it.
    QCOMPARE(item.contains("isGif"), QList<int>({2, 11, 13, 39}).contains(message.messageType));
    QCOMPARE(item.contains("callType"), message.messageType == 10);
}

void ChatMessageJsonTest::waMembers()
{
    // A text message with every item and info member set, checked for how each value is carried
    // over.
    WaMessageInfo m = waMessage(0);
    m.senderName = QStringLiteral("Ann");
    m.messageStatus = 8;
    // Seconds are expected unchanged in "timesStamp", unlike the milliseconds a LineInfo carries.
    m.date = 1700000000; // seconds in our record
    m.isQuote = 1;
    m.direction = 2;
    m.movieDuration = 42;
    m.mediaExists = true;
    m.fileSizeText = QStringLiteral("1MB");
    QJsonObject item, info;
    // messageStatus, isQuote and movieDuration are expected as the numbers given, not as text.
    waMessageToJson(folder(), m, item, info);
    checkMembers(item, info,
                 {{"alignment", 2}, {"isDelete", false}, {"isExist", true}, {"isIOSBackup", true}, {"isQuote", 1},
                  {"sender", "Ann"}, {"sendstatus", 8}, {"timesStamp", 1700000000}, {"waType", 0},
                  {"info.dataSize", "1MB"}, {"info.media_duration", 42}, {"info.media_caption", ""}});
}

// Runs the test object under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(ChatMessageJsonTest)
#include "chatmessagejson_test.moc"
