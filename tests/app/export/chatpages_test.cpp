#include "backupbuilder.h"
#include "chatdatafiles.h"
#include "chatexportrecorder.h"
#include "chatpages.h"
#include "chatstoragebuilder.h"
#include "deviceparser.h"
#include "exportpages.h"
#include "loopbackhttpserver.h"
#include "realdata.h"
#include "recordbuilders.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

#include <sqlite3.h>

// At global scope, as Q_INIT_RESOURCE requires.
static void registerTranslations()
{
    Q_INIT_RESOURCE(quenrow_translations);
}

using namespace DeviceData;

namespace {

// A checked one-to-one chat whose latest message is last.
LineSessionInfo lineChat(int id, const QString &title, const LineInfo &last)
{
    LineSessionInfo chat;
    chat.id = id;
    chat.mid = QStringLiteral("u%1").arg(id);
    chat.title = title;
    chat.spare2 = 2;
    chat.lastMessage = QVariant::fromValue(last);
    return chat;
}

WaSessionInfo waChat(int id, const QString &title, const WaMessageInfo &last)
{
    WaSessionInfo chat;
    chat.id = id;
    chat.contactJid = QStringLiteral("4915100001@s.whatsapp.net");
    chat.title = title;
    chat.spare2 = 2;
    chat.lastMessage = QVariant::fromValue(last);
    return chat;
}

} // namespace

class ChatPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void messagesPage();
    void messagesDetailRoute();
    void whatsAppPage();
    void ownerlessPagesReadWhole();
    void linePage();
    void emptyAndHostileData();
    void realWhatsAppPages();
    void reducedWhatsAppPagesNameChatsAsThePhone();
    void typedTextsShowAsTyped();
    void messagesReadInTheirOwnDirection();
    void namesInHeadingsKeepTheirOwnDirection();
    void germanPagesWriteNoEnglish();

private:
    // The rendered body of folder/page (with an optional "#/..." route),
    // without the page's own script; root replaces the test's folder. The
    // page's title as the browser has it is kept in m_title.
    QString render(const QString &page, const QString &route = QString(), const QString &root = QString());
    // What probe (a script run once the page has drawn) leaves in the body's
    // "data-probe", run on a copy of folder/page.
    QString probe(const QString &page, const QString &script, const QString &route = QString());
    void writeMessagesPage();
    void seedMessages();
    // The WhatsApp folder quenrow-export writes from a backup holding the
    // chat database, and the run's status; empty when nothing was written.
    QString exportWhatsApp(const std::string &chatStorage, int *status = nullptr, QByteArray *told = nullptr,
                           QJsonObject *line = nullptr);
    QString folder() const { return m_dir->path() + QStringLiteral("/Export"); }

    QString m_chromium;
    QString m_title;
    QScopedPointer<QTemporaryDir> m_dir;
    testsupport::LoopbackHttpServer m_server;
};

void ChatPagesTest::initTestCase()
{
    m_chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    QVERIFY2(!m_chromium.isEmpty(), "chromium is not installed (make setup installs it)");
    QVERIFY(m_server.start() != 0);
    initChatPageResources();
    registerTranslations();
}

void ChatPagesTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    DeviceParser::instance()->clearAll();
}

void ChatPagesTest::cleanupTestCase()
{
    // Nothing a page shows may come from the network.
    QCOMPARE(m_server.requests().size(), 0);
    m_server.stop();
}

QString ChatPagesTest::render(const QString &page, const QString &route, const QString &root)
{
    QTemporaryDir profile;
    QProcess chromium;
    chromium.setProcessChannelMode(QProcess::SeparateChannels);
    chromium.start(m_chromium, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                                QStringLiteral("--disable-gpu"), QStringLiteral("--user-data-dir=") + profile.path(),
                                QStringLiteral("--dump-dom"),
                                QUrl::fromLocalFile((root.isEmpty() ? folder() : root) + QLatin1Char('/') + page)
                                        .toString()
                                    + route});
    if (!chromium.waitForFinished(60000)) {
        chromium.kill();
        chromium.waitForFinished();
        return QStringLiteral("<timed out>");
    }
    const QString dom = QString::fromUtf8(chromium.readAllStandardOutput());
    const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    m_title = title.match(dom).captured(1);
    const int body = dom.indexOf(QLatin1String("<body"));
    const int script = dom.indexOf(QLatin1String("<script>\n(function"));
    return body < 0 || script < body ? dom : dom.mid(body, script - body);
}

QString ChatPagesTest::probe(const QString &page, const QString &script, const QString &route)
{
    QFile original(folder() + QLatin1Char('/') + page);
    if (!original.open(QIODevice::ReadOnly))
        return QString();
    QByteArray html = original.readAll();
    html.replace("</body>", "<script>\ntry { document.body.setAttribute('data-probe', (function () {\n"
                                + script.toUtf8()
                                + "\n})()); } catch (e) { document.body.setAttribute('data-probe', 'error: ' + e); }"
                                  "\n</script>\n</body>");
    const int slash = page.lastIndexOf(QLatin1Char('/')) + 1;
    const QString copy = page.left(slash) + QStringLiteral("probe-") + page.mid(slash);
    QFile out(folder() + QLatin1Char('/') + copy);
    if (!out.open(QIODevice::WriteOnly) || out.write(html) != html.size())
        return QString();
    out.close();
    const QString dom = render(copy, route);
    const QRegularExpression found(QStringLiteral("data-probe=\"([^\"]*)\""));
    return found.match(dom).captured(1).replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The header and the page as the Messages job writes them.
void ChatPagesTest::writeMessagesPage()
{
    QVERIFY(ExportPages::writeHeaderFile(folder() + "/json", QStringLiteral("iPhone's Messages"),
                                         QStringLiteral("Messages"), Messages, QStringLiteral("common.js"),
                                         QStringLiteral("window.common = "), QString(), QString()));
    QVERIFY(ExportPages::writeHtmlPage(folder(), QStringLiteral("Messages"), Messages, QString()));
}

void ChatPagesTest::seedMessages()
{
    auto text = [](const QString &body, qint64 time, quint16 alignment, quint16 error = 0) {
        SMSInfo m;
        m.text = body;
        m.time = time;
        m.direction = alignment;
        m.error = error;
        m.participants = QStringLiteral("+4915100001");
        return m;
    };
    // Named as it was sent: its place in the folder takes that name.
    SMSInfo remote = text(QStringLiteral("IMG_0177.PNG"), 20, 1);
    remote.mediaKind = ImageKind;
    remote.attachmentPath = m_server.url(QStringLiteral("/remote.png"));
    DeviceParser::instance()->setSmsMessages("old", {text("old chat", 1000, 1)});
    DeviceParser::instance()->setSmsMessages(
        "new", {text("&lt;img src=x onerror=\"document.title='pwned'\"&gt;", 2000, 1),
                text("never arrived", 2001, 1, 4), text("not sent", 2002, 2, 4), remote});
    QList<QVariant> chats;
    for (const auto &entry : {qMakePair(QStringLiteral("old"), 1000), qMakePair(QStringLiteral("new"), 2000)}) {
        SMSSessionInfo chat;
        chat.key = entry.first;
        chat.displayName = QStringLiteral("Chat ") + entry.first;
        chat.time = entry.second;
        chat.count = 2;
        chats.append(QVariant::fromValue(chat));
    }
    ChatExportRecorder recorder;
    const std::atomic<bool> running{true};
    writeSmsDataFile(folder(), chats, running);
    writeMessagesPage();
}

void ChatPagesTest::messagesPage()
{
    seedMessages();
    const QString dom = render(QStringLiteral("Messages.html"));
    QVERIFY2(dom.contains(QLatin1String("data-rendered=\"ok\"")), qPrintable(dom));
    // Newest first: chat "new" (id 2) above chat "old" (id 1); it is the open one.
    const int newer = dom.indexOf(QLatin1String("class=\"chat-item active\" data-chat-id=\"2\""));
    const int older = dom.indexOf(QLatin1String("data-chat-id=\"1\""));
    QVERIFY2(newer >= 0 && older > newer, qPrintable(dom));
    QVERIFY(dom.contains(QLatin1String("<h1 id=\"page-title\">iPhone's Messages</h1>")));
    QVERIFY(dom.contains(QLatin1String("<p id=\"app-name\">from Quenrow (iOS)</p>")));
    QVERIFY(dom.contains(QLatin1String("<div id=\"members\" dir=\"auto\">To: +4915100001</div>")));

    // The received text is shown as sent, and stays text.
    QVERIFY2(dom.contains(QLatin1String("&lt;img src=x onerror=\"document.title='pwned'\"&gt;")), qPrintable(dom));
    QVERIFY(!dom.contains(QLatin1String("<img src=\"x\"")));
    QVERIFY(!dom.contains(QLatin1String("pwned</title>")));

    // Error 4: hidden on the left, "Unsent" under it on the right.
    QVERIFY(!dom.contains(QLatin1String("never arrived")));
    QVERIFY(!dom.contains(QLatin1String("data-msg-id=\"2\"")));
    QVERIFY2(dom.contains(QLatin1String("not sent</span></div><div class=\"msg-time\">1970-01-01 00:33:22</div>"
                                        "<div class=\"msg-error\">Unsent</div>")),
             qPrintable(dom));
    QVERIFY(dom.contains(QLatin1String("class=\"msg right\" data-msg-id=\"3\"")));
    // An attachment names its place in the folder, never its source; one
    // that is not copied there is shown by nothing that does not load.
    QVERIFY(!dom.contains(m_server.url(QStringLiteral("/remote.png"))));
    QVERIFY2(!dom.contains(QLatin1String("src=\"./resource/Attachment/")), qPrintable(dom));
}

void ChatPagesTest::messagesDetailRoute()
{
    seedMessages();
    const QString dom = render(QStringLiteral("Messages.html"), QStringLiteral("#/detail/1"));
    QVERIFY2(dom.contains(QLatin1String("data-route=\"/detail/1\" data-rendered=\"ok\"")), qPrintable(dom));
    QVERIFY(dom.contains(QLatin1String("<h2 id=\"chat-title\" dir=\"auto\">Chat old</h2>")));
    QVERIFY(dom.contains(QLatin1String("old chat")));
    QVERIFY(!dom.contains(QLatin1String("not sent")));
    QVERIFY(dom.contains(QLatin1String("<ul id=\"chat-list\" class=\"hidden\">")));

    const QString table = render(QStringLiteral("Messages.html"), QStringLiteral("#/table"));
    QVERIFY(table.contains(QLatin1String("<td dir=\"auto\">Chat new</td>")));
}

void ChatPagesTest::whatsAppPage()
{
    WaMessageInfo hello;
    hello.text = QStringLiteral("hi &lt;3");
    hello.date = 1700000000;
    hello.direction = 1;
    hello.senderName = QStringLiteral("Ann");
    WaMessageInfo event = hello;
    event.messageType = 10;
    event.text = QStringLiteral("Ann started a video call");
    WaMessageInfo missing = hello;
    missing.messageType = 1;
    missing.mediaPath = m_dir->path() + "/gone.jpg";
    DeviceParser::instance()->setSessionRecords(
        WhatsApp, 7, {QVariant::fromValue(hello), QVariant::fromValue(event), QVariant::fromValue(missing)});
    WaSessionInfo chat;
    chat.id = 7;
    chat.contactJid = QStringLiteral("120363@g.us");
    chat.members = QStringLiteral("_$!<4915100001@s.whatsapp.net>!$_");
    chat.title = QStringLiteral("Trip");
    chat.chatKind = 2;
    chat.spare2 = 2;
    chat.spare = m_server.url(QStringLiteral("/avatar.png"));
    chat.lastMessage = QVariant::fromValue(hello);

    ChatExportRecorder recorder;
    const std::atomic<bool> running{true};
    writeWhatsAppDataFiles(folder(), QStringLiteral("4917600009"), {QVariant::fromValue(chat)}, running);

    const QString dom = render(QStringLiteral("Group Messages.html"));
    QVERIFY2(dom.contains(QLatin1String("data-page=\"whatsApp\"")) && dom.contains(QLatin1String("data-rendered=\"ok\"")),
             qPrintable(dom));
    QVERIFY(dom.contains(QLatin1String("<h2 id=\"chat-title\"><bdi>Trip</bdi>'s WhatsApp Chat</h2>")));
    QVERIFY(dom.contains(QLatin1String("<h1 id=\"page-title\"><bdi>4917600009</bdi>'s Group Messages</h1>")));
    QVERIFY(dom.contains(QLatin1String("<div id=\"members\" dir=\"auto\">To: You(+4917600009), 4915100001(+4915100001)</div>")));
    QVERIFY(dom.contains(QLatin1String("<div class=\"msg-sender\" dir=\"auto\">Ann</div><div class=\"bubble\"><span class=\"msg-text\" dir=\"auto\">hi &lt;3</span>")));
    QVERIFY(dom.contains(QLatin1String("<span class=\"msg-call\" dir=\"auto\">Ann started a video call</span>")));
    QVERIFY(dom.contains(QLatin1String("please download the file first!")));
    QVERIFY(dom.contains(QLatin1String("2023-11-14 22:13:20")));
    QVERIFY(dom.contains(QLatin1String("src=\"./resource/ATIcon/default_Group.png\"")));
}

// No owner known and a chat without a name: no heading begins with "'s".
void ChatPagesTest::ownerlessPagesReadWhole()
{
    WaMessageInfo hello;
    hello.text = QStringLiteral("hi");
    hello.date = 1700000000;
    hello.direction = 1;
    DeviceParser::instance()->setSessionRecords(WhatsApp, 1, {QVariant::fromValue(hello)});
    DeviceParser::instance()->setSessionRecords(WhatsApp, 2, {QVariant::fromValue(hello)});
    WaSessionInfo single;
    single.id = 1;
    single.contactJid = QStringLiteral("4915100001@s.whatsapp.net");
    single.spare2 = 2;
    single.lastMessage = QVariant::fromValue(hello);
    WaSessionInfo group = single;
    group.id = 2;
    group.contactJid = QStringLiteral("120363@g.us");
    group.title = QStringLiteral("Trip");
    group.chatKind = 2;
    ChatExportRecorder recorder;
    const std::atomic<bool> running{true};
    writeWhatsAppDataFiles(folder(), QString(), {QVariant::fromValue(single), QVariant::fromValue(group)}, running);

    const QString singles = render(QStringLiteral("Single Messages.html"));
    QVERIFY2(singles.contains(QLatin1String("data-rendered=\"ok\"")), qPrintable(singles));
    QVERIFY(singles.contains(QLatin1String("<h1 id=\"page-title\">Single Messages</h1>")));
    QVERIFY(singles.contains(QLatin1String("<h2 id=\"chat-title\">WhatsApp Chat</h2>")));
    const QString groups = render(QStringLiteral("Group Messages.html"));
    QVERIFY(groups.contains(QLatin1String("<h1 id=\"page-title\">Group Messages</h1>")));
    QVERIFY(groups.contains(QLatin1String("<h2 id=\"chat-title\"><bdi>Trip</bdi>'s WhatsApp Chat</h2>")));
    const QRegularExpression headedByTheSuffix(QStringLiteral("<h[12][^>]*>'s "));
    for (const QString &page : {singles, groups})
        QVERIFY2(!page.contains(headedByTheSuffix), qPrintable(page));
}

void ChatPagesTest::linePage()
{
    LineInfo text;
    text.text = QStringLiteral("<b>bold?</b>");
    text.time = 1700000000123; // milliseconds
    text.direction = 2;
    LineInfo ended = text;
    ended.contentType = 18;
    ended.text = QStringLiteral("Group call ended");
    DeviceParser::instance()->setLineSessions(3, {text, ended});
    ChatExportRecorder recorder;
    const std::atomic<bool> running{true};
    writeLineDataFiles(folder(), QStringLiteral("iPhone"), {QVariant::fromValue(lineChat(3, "Aiko", ended))},
                       running);

    const QString dom = render(QStringLiteral("Single Messages.html"), QStringLiteral("#/detail/1"));
    QVERIFY2(dom.contains(QLatin1String("data-page=\"line\"")) && dom.contains(QLatin1String("data-rendered=\"ok\"")),
             qPrintable(dom));
    QVERIFY(dom.contains(QLatin1String("<h2 id=\"chat-title\"><bdi>Aiko</bdi>'s LINE Chat</h2>")));
    QVERIFY(dom.contains(QLatin1String("<span class=\"msg-text\" dir=\"auto\">&lt;b&gt;bold?&lt;/b&gt;</span>")));
    QVERIFY(dom.contains(QLatin1String("<li class=\"msg system\" data-msg-id=\"2\">")));
    QVERIFY(dom.contains(QLatin1String("2023-11-14 22:13:20"))); // thirteen digits read as milliseconds
}

void ChatPagesTest::emptyAndHostileData()
{
    QVERIFY(!writeSourceFile(folder() + "/json/message.js", "window.dict=[]").isEmpty());
    writeMessagesPage();
    const QString dom = render(QStringLiteral("Messages.html"));
    QVERIFY2(dom.contains(QLatin1String("data-rendered=\"ok\"")), qPrintable(dom));
    QVERIFY(dom.contains(QLatin1String("<ul id=\"chat-list\"></ul>")));

    // A chat without a picture, or with one from the network, gets the
    // fallback picture; a path that leaves the folder gives no address.
    QString hostile = QStringLiteral(
        "window.dict=[{\"id\":1,\"timer\":1,\"name\":\"a\",\"messages\":[]},"
        "{\"id\":2,\"timer\":2,\"name\":\"b\",\"avatar\":\"%1\",\"messages\":["
        "{\"id\":1,\"alignment\":2,\"info\":{\"messageType\":6,\"message\":\"up\","
        "\"local_path\":\"../../etc/passwd\"}},"
        "{\"id\":2,\"alignment\":2,\"info\":{\"messageType\":6,\"message\":\"js\","
        "\"local_path\":\"javascript:alert(1)\"}},"
        "{\"id\":3,\"alignment\":2,\"info\":{\"messageType\":3,"
        "\"local_path\":\"resource/Attachment/a b#1.jpg\"}},"
        "{\"id\":4,\"alignment\":2,\"info\":{\"messageType\":3,\"local_path\":\"%1\"}}]}]")
                          .arg(m_server.url(QStringLiteral("/a.png")));
    QVERIFY(!writeSourceFile(folder() + "/json/message.js", hostile.toUtf8()).isEmpty());
    const QString fallback = render(QStringLiteral("Messages.html"));
    QVERIFY2(fallback.count(QLatin1String("src=\"./assets/nobody.svg\"")) == 2, qPrintable(fallback));
    QVERIFY(fallback.contains(QLatin1String("<a class=\"msg-file\" dir=\"auto\">up</a>")));
    QVERIFY(fallback.contains(QLatin1String("<a class=\"msg-file\" dir=\"auto\">js</a>")));
    QVERIFY(fallback.contains(QLatin1String("src=\"./resource/Attachment/a%20b%231.jpg\"")));
    // A picture from the network is only a link.
    QVERIFY(fallback.contains(QLatin1String("<a class=\"msg-file\" dir=\"auto\" href=\"http://127.0.0.1:")));

    // No data file at all still renders an empty page.
    QFile::remove(folder() + "/json/message.js");
    QVERIFY(render(QStringLiteral("Messages.html")).contains(QLatin1String("data-rendered=\"ok\"")));
}

QString ChatPagesTest::exportWhatsApp(const std::string &chatStorage, int *status, QByteArray *told, QJsonObject *line)
{
    using namespace testsupport;
    BackupBuilder backup(m_dir->filePath(QStringLiteral("backup")).toStdString());
    backup.addFile(ChatStorageBuilder::Domain, ChatStorageBuilder::RelativePath, readFile(chatStorage));
    backup.write();
    const QString out = m_dir->filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    QProcess run;
    run.start(QStringLiteral(QUENROW_EXPORT_PATH), {QStringLiteral("--backup"), QString::fromStdString(backup.folder()),
                                                    QStringLiteral("--categories"), QStringLiteral("131072"),
                                                    QStringLiteral("--out"), out});
    // A database that lacks tables ends the run with a status of its own.
    const bool ran = run.waitForFinished(120000);
    if (status)
        *status = run.exitCode();
    const QByteArray output = run.readAllStandardOutput().trimmed();
    const QByteArray errors = run.readAllStandardError();
    const QJsonObject summary = QJsonDocument::fromJson(output).object();
    if (told)
        *told = errors;
    if (line)
        *line = summary;
    if (!ran || !summary.contains(QStringLiteral("root")) || summary.value(QStringLiteral("error")).toInt() != 0) {
        qWarning("quenrow-export: %s %s", output.constData(), errors.constData());
        return QString();
    }
    return summary.value(QStringLiteral("root")).toString() + QStringLiteral("/WhatsApp");
}

// A real iOS 15 WhatsApp database exported as the program does it, its media
// files not in the backup: the pages show what the program's window shows.
void ChatPagesTest::realWhatsAppPages()
{
    int status = -1;
    QByteArray errors;
    QJsonObject summary;
    const QString root =
        exportWhatsApp(testsupport::realDataFile("whatsapp/ChatStorage-ios15.sqlite"), &status, &errors, &summary);
    QVERIFY(!root.isEmpty());
    // The two pictures the backup lacks are not written, for the pages nor
    // in the attachment category's folder: each is one file not written,
    // named once, by its entry of the attachment list, on stderr and in the
    // run's log, and counted as not succeeded.
    QCOMPARE(status, 3);
    QList<QByteArray> told = errors.trimmed().split('\n');
    std::sort(told.begin(), told.end());
    const QList<QByteArray> lacking{
        "not in the backup: WhatsApp Attachment/Photos/074dc9c5-d1e2-418b-8bcc-8c4ed1f67f7e.jpg",
        "not in the backup: WhatsApp Attachment/Photos/d041d159-fd7d-4abb-9192-0e97c10ddb00.jpg"};
    QCOMPARE(told, lacking);
    QCOMPARE(summary.value(QStringLiteral("processed")).toInt(), summary.value(QStringLiteral("total")).toInt());
    QCOMPARE(summary.value(QStringLiteral("total")).toInt() - summary.value(QStringLiteral("succeeded")).toInt(),
             lacking.size());
    QFile log(summary.value(QStringLiteral("root")).toString() + QStringLiteral("/export-log.txt"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QList<QByteArray> logged = log.readAll().trimmed().split('\n');
    std::sort(logged.begin(), logged.end());
    QCOMPARE(logged, lacking);

    // The owner's reply quotes DFIR Two: the quote is marked with whom it
    // quotes, never shown as the owner's own message.
    const QString single = render(QStringLiteral("Single Messages.html"), QString(), root);
    QVERIFY2(single.contains(QLatin1String("data-rendered=\"ok\"")), qPrintable(single));
    const int quote = single.indexOf(QLatin1String("<div class=\"msg-quote\" dir=\"auto\">Quote:\nDFIR Two</div>"));
    QVERIFY2(quote > 0, qPrintable(single));
    const int item = single.lastIndexOf(QLatin1String("<li class=\"msg "), quote);
    QVERIFY(single.midRef(item, 40).contains(QLatin1String(" quote\"")));
    QVERIFY(single.indexOf(QLatin1String("Makes sense with all the test data you generate."), quote) > quote);
    QCOMPARE(single.count(QLatin1String("Quote:")), 1);

    // The phone holds both pictures and the backup lacks them: the warning
    // and that they are not in the backup, no picture that cannot load.
    QCOMPARE(single.count(QLatin1String("<div class=\"msg-missing\"><span class=\"msg-missing-icon\">!</span>"
                                        "<span class=\"msg-hint\">This attachment is not in the backup.</span></div>")),
             2);
    QVERIFY(!single.contains(QLatin1String("download the file first")));
    QVERIFY2(!single.contains(QLatin1String("src=\"./resource/Attachment/")), qPrintable(single));

    // A member known only by WhatsApp's own id is no phone number.
    const QString groups = render(QStringLiteral("Group Messages.html"), QString(), root);
    QVERIFY2(groups.contains(QLatin1String("<div id=\"members\" dir=\"auto\">To: ")), qPrintable(groups));
    QVERIFY2(groups.contains(QLatin1String("19195794674(+19195794674), Unknown member")), qPrintable(groups));
    QVERIFY(!groups.contains(QLatin1String("205690463334636")));
    QFile data(root + QStringLiteral("/json/group/contacts.js"));
    QVERIFY(data.open(QIODevice::ReadOnly));
    QVERIFY(!data.readAll().contains("205690463334636"));
}

// The same database without push names and group members, as a published
// test backup has it: each chat is still named as the phone names it. The
// groups are headed by their names, never as one unknown member, and what
// the one-to-one chat's partner wrote is told as hers, by the name her chat
// has, never by her bare number.
void ChatPagesTest::reducedWhatsAppPagesNameChatsAsThePhone()
{
    const QString database = m_dir->filePath(QStringLiteral("ChatStorage.sqlite"));
    QVERIFY(QFile::copy(QString::fromStdString(testsupport::realDataFile("whatsapp/ChatStorage-ios15.sqlite")),
                        database));
    QVERIFY(QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner));
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(database.toUtf8().constData(), &db), SQLITE_OK);
    const int dropped = sqlite3_exec(db, "DROP TABLE ZWAPROFILEPUSHNAME; DROP TABLE ZWAGROUPMEMBER;", nullptr,
                                     nullptr, nullptr);
    sqlite3_close(db);
    QCOMPARE(dropped, SQLITE_OK);
    const QString root = exportWhatsApp(database.toStdString());
    QVERIFY(!root.isEmpty());

    const QString groups = render(QStringLiteral("Group Messages.html"), QStringLiteral("#/table"), root);
    QVERIFY2(groups.contains(QLatin1String("data-rendered=\"ok\"")), qPrintable(groups));
    for (const char *name : {"Our Test Group", "Med Report Review", "Med Report 2", "Working Group"})
        QVERIFY2(groups.contains(QStringLiteral("<td dir=\"auto\">To: %1</td>").arg(QLatin1String(name))), name);
    QVERIFY2(!groups.contains(QLatin1String("Unknown member")), qPrintable(groups));

    const QString single = render(QStringLiteral("Single Messages.html"), QString(), root);
    QVERIFY2(single.contains(QLatin1String("<div class=\"msg-sender\" dir=\"auto\">This Is DFIR Two</div>")), qPrintable(single));
    QVERIFY2(!single.contains(QLatin1String("<div class=\"msg-sender\" dir=\"auto\">19198887386</div>")), qPrintable(single));
}

// What was typed, entities and markup included, is what each page shows: the
// store keeps "&", "<" and ">" of messages and WhatsApp texts escaped, LINE
// texts as they are.
void ChatPagesTest::typedTextsShowAsTyped()
{
    const QStringList typed{QStringLiteral("&lt;"), QStringLiteral("&amp;"), QStringLiteral("<b>"),
                            QStringLiteral("a & b")};
    auto stored = [](QString text) {
        RecordBuilders::escapeMessageText(text);
        return text;
    };
    ChatExportRecorder recorder;
    const std::atomic<bool> running{true};

    QList<SMSInfo> sms;
    QList<QVariant> wa;
    QList<LineInfo> line;
    for (int i = 0; i < typed.size(); ++i) {
        SMSInfo m;
        m.text = stored(typed.at(i));
        m.time = 1000 + i;
        m.direction = 1;
        m.participants = QStringLiteral("+4915100001");
        sms << m;
        WaMessageInfo w;
        w.text = stored(typed.at(i));
        w.date = 1700000000 + i;
        w.direction = 1;
        w.senderName = QStringLiteral("Ann");
        wa << QVariant::fromValue(w);
        LineInfo l;
        l.text = typed.at(i);
        l.time = 1700000000000 + i;
        l.direction = 1;
        line << l;
    }
    DeviceParser::instance()->setSmsMessages("chat", sms);
    SMSSessionInfo smsChat;
    smsChat.key = QStringLiteral("chat");
    smsChat.displayName = QStringLiteral("Chat");
    smsChat.time = 1000;
    smsChat.count = 2; // checked
    writeSmsDataFile(folder(), {QVariant::fromValue(smsChat)}, running);
    writeMessagesPage();
    const QString smsDom = render(QStringLiteral("Messages.html"));

    DeviceParser::instance()->setSessionRecords(WhatsApp, 7, wa);
    writeWhatsAppDataFiles(folder(), QStringLiteral("4917600009"),
                           {QVariant::fromValue(waChat(7, "Ann", wa.last().value<WaMessageInfo>()))}, running);
    const QString waDom = render(QStringLiteral("Single Messages.html"));

    DeviceParser::instance()->setLineSessions(3, line);
    QDir(folder()).removeRecursively();
    writeLineDataFiles(folder(), QStringLiteral("iPhone"), {QVariant::fromValue(lineChat(3, "Aiko", line.last()))},
                       running);
    const QString lineDom = render(QStringLiteral("Single Messages.html"), QStringLiteral("#/detail/1"));

    for (const QString &text : typed) {
        const QString shown = QStringLiteral("<span class=\"msg-text\" dir=\"auto\">%1</span>").arg(text.toHtmlEscaped());
        QVERIFY2(smsDom.contains(shown), qPrintable(text + " / " + smsDom));
        QVERIFY2(waDom.contains(shown), qPrintable(text + " / " + waDom));
        QVERIFY2(lineDom.contains(shown), qPrintable(text + " / " + lineDom));
    }
}

// Hebrew and Arabic messages, names and previews are laid out right to
// left, as the window lays them out, a Latin one left to right: the
// question mark of a Hebrew question stands left of its words, not after
// them on the right.
void ChatPagesTest::messagesReadInTheirOwnDirection()
{
    const QString hebrew = QString::fromUtf8("שלום! מה שלומך? 👍");
    const QString arabic = QString::fromUtf8("مرحبا! كيف حالك? 👍");
    const QString latin = QStringLiteral("Hello! How are you? 👍");
    const QStringList texts{hebrew, arabic, latin};
    ChatExportRecorder recorder;
    const std::atomic<bool> running{true};

    QList<SMSInfo> sms;
    QList<QVariant> wa;
    QList<LineInfo> line;
    for (int i = 0; i < texts.size(); ++i) {
        SMSInfo m;
        m.text = texts.at(i);
        m.time = 1000 + i;
        m.direction = 1;
        m.participants = QStringLiteral("+4915100001");
        sms << m;
        WaMessageInfo w;
        w.text = texts.at(i);
        w.date = 1700000000 + i;
        w.direction = 1;
        w.senderName = hebrew;
        wa << QVariant::fromValue(w);
        LineInfo l;
        l.text = texts.at(i);
        l.time = 1700000000000 + i;
        l.direction = 1;
        line << l;
    }
    // The chat's name and latest message (its preview) are Hebrew too.
    std::reverse(sms.begin(), sms.end());
    DeviceParser::instance()->setSmsMessages("chat", sms);
    SMSSessionInfo smsChat;
    smsChat.key = QStringLiteral("chat");
    smsChat.displayName = hebrew;
    smsChat.time = 1000;
    smsChat.count = 2; // checked
    writeSmsDataFile(folder(), {QVariant::fromValue(smsChat)}, running);
    writeMessagesPage();
    std::reverse(wa.begin(), wa.end());
    DeviceParser::instance()->setSessionRecords(WhatsApp, 7, wa);
    writeWhatsAppDataFiles(folder() + "/wa", QStringLiteral("4917600009"),
                           {QVariant::fromValue(waChat(7, hebrew, wa.last().value<WaMessageInfo>()))}, running);
    std::reverse(line.begin(), line.end());
    DeviceParser::instance()->setLineSessions(3, line);
    writeLineDataFiles(folder() + "/line", QStringLiteral("iPhone"),
                       {QVariant::fromValue(lineChat(3, hebrew, line.last()))}, running);

    // Per message text, oldest first: its direction, and whether its "?"
    // stands left or right of its first letter; then the directions of the
    // chat's name, preview and heading.
    const QString script = QStringLiteral(
        "function x(node, at) { var r = document.createRange(); r.setStart(node, at); r.setEnd(node, at + 1);"
        "  return r.getBoundingClientRect().left; }"
        "var out = [];"
        "document.querySelectorAll('.msg-text').forEach(function (e) {"
        "  var t = e.firstChild; var q = t.data.indexOf('?');"
        "  out.push(getComputedStyle(e).direction + (x(t, q) < x(t, 0) ? ' left' : ' right')); });"
        "['.chat-name', '.chat-latest', '#chat-title'].forEach(function (s) {"
        "  out.push(getComputedStyle(document.querySelector(s)).direction); });"
        "return out.join(' ');");
    // A Messages chat is headed by its name alone; a WhatsApp or LINE chat
    // by a sentence of the page's around its name, whose own direction is
    // the test of namesInHeadingsKeepTheirOwnDirection.
    QCOMPARE(probe(QStringLiteral("Messages.html"), script), QStringLiteral("ltr right rtl left rtl left rtl rtl rtl"));
    QCOMPARE(probe(QStringLiteral("wa/Single Messages.html"), script),
             QStringLiteral("ltr right rtl left rtl left rtl rtl ltr"));
    QCOMPARE(probe(QStringLiteral("line/Single Messages.html"), script),
             QStringLiteral("ltr right rtl left rtl left rtl rtl ltr"));
}

// An Arabic name in an English heading or title reads right to left, and
// the sentence around it left to right: "أحمد الشامي's WhatsApp Chat" is
// drawn with the name first, on the left, never as "s WhatsApp Chat'…"
// with the name on the right. The chat's name and the owner in the page's
// title alike.
void ChatPagesTest::namesInHeadingsKeepTheirOwnDirection()
{
    const QString arabic = QString::fromUtf8("أحمد الشامي");
    ChatExportRecorder recorder;
    const std::atomic<bool> running{true};
    WaMessageInfo hello;
    hello.text = QStringLiteral("hi");
    hello.date = 1700000000;
    hello.direction = 1;
    DeviceParser::instance()->setSessionRecords(WhatsApp, 7, {QVariant::fromValue(hello)});
    writeWhatsAppDataFiles(folder() + "/wa", arabic, {QVariant::fromValue(waChat(7, arabic, hello))}, running);
    LineInfo line;
    line.text = QStringLiteral("hi");
    line.time = 1700000000000;
    line.direction = 1;
    DeviceParser::instance()->setLineSessions(3, {line});
    writeLineDataFiles(folder() + "/line", arabic, {QVariant::fromValue(lineChat(3, arabic, line))}, running);

    // Per heading: its direction, its name's, whether the name's first
    // letter stands right of its last, and whether the page's words follow
    // the name on its right.
    const QString script = QStringLiteral(
        "function box(node, from, to) { var r = document.createRange(); r.setStart(node, from);"
        "  r.setEnd(node, to); return r.getBoundingClientRect(); }"
        "var out = [];"
        "['#page-title', '#chat-title'].forEach(function (s) {"
        "  var heading = document.querySelector(s); var name = heading.querySelector('bdi');"
        "  if (!name) { out.push('no name: ' + heading.textContent); return; }"
        "  var t = name.firstChild; var n = t.data.length; var after = name.nextSibling;"
        "  out.push(getComputedStyle(heading).direction + ' ' + getComputedStyle(name).direction"
        "    + (box(t, 0, 1).left > box(t, n - 1, n).left ? ' right-to-left' : ' left-to-right')"
        "    + (after && box(after, 0, after.data.length).left >= name.getBoundingClientRect().right - 1"
        "       ? ' words after' : ' words before'));"
        "});"
        "return out.join(', ');");
    const QString expected = QStringLiteral("ltr rtl right-to-left words after");
    QCOMPARE(probe(QStringLiteral("wa/Single Messages.html"), script), expected + ", " + expected);
    QCOMPARE(probe(QStringLiteral("line/Single Messages.html"), script), expected + ", " + expected);
}

// Written in German, the pages show no English of their own: what their
// script writes comes translated with the data, their titles are German,
// LINE's chats headed as LINE's.
void ChatPagesTest::germanPagesWriteNoEnglish()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/translations/de-de.qm")));
    QCoreApplication::installTranslator(&german);
    const auto translated = [](const char *context, const char *text) {
        return QCoreApplication::translate(context, text);
    };
    const QString singles = translated("QObject", "Single Messages") + QStringLiteral(".html");
    QVERIFY(singles != QStringLiteral("Single Messages.html"));

    WaMessageInfo question;
    question.text = QStringLiteral("Kommst du?");
    question.date = 1700000000;
    question.direction = 1;
    question.senderName = QStringLiteral("Ann");
    WaMessageInfo reply = question;
    reply.text = QStringLiteral("Ja");
    reply.direction = 2;
    WaMessageInfo quoted = question;
    quoted.isQuote = 1;
    DeviceParser::instance()->setSessionRecords(
        WhatsApp, 7, {QVariant::fromValue(question), QVariant::fromValue(reply), QVariant::fromValue(quoted)});
    ChatExportRecorder recorder;
    const std::atomic<bool> running{true};
    const QString waFolder = m_dir->filePath(QStringLiteral("WhatsApp"));
    writeWhatsAppDataFiles(waFolder, QStringLiteral("4917600009"), {QVariant::fromValue(waChat(7, "Ann", reply))},
                           running);

    LineInfo hello;
    hello.text = QStringLiteral("Hallo");
    hello.time = 1700000000000;
    hello.direction = 1;
    DeviceParser::instance()->setLineSessions(3, {hello});
    const QString lineFolder = m_dir->filePath(QStringLiteral("LINE"));
    writeLineDataFiles(lineFolder, QStringLiteral("iPhone"), {QVariant::fromValue(lineChat(3, "Aiko", hello))},
                       running);
    seedMessages();
    const QString waPageTitle = translated("ChatPage", "WhatsApp Messages");
    const QString linePageTitle = translated("ChatPage", "LINE Messages");
    QVERIFY(waPageTitle != QStringLiteral("WhatsApp Messages") && linePageTitle != QStringLiteral("LINE Messages"));
    const QString waChatTitle = QStringLiteral("<bdi>Ann</bdi>") + translated("QObject", "'s WhatsApp Chat");
    const QString lineChatTitle = QStringLiteral("<bdi>Aiko</bdi>") + translated("QObject", "'s LINE Chat");
    QCoreApplication::removeTranslator(&german);

    // The titles too (the browser's tab, the name of a PDF made of the
    // page); the program's name stays as it is.
    const QString wa = render(singles, QString(), waFolder);
    QCOMPARE(m_title, waPageTitle);
    const QString line = render(singles, QString(), lineFolder);
    QCOMPARE(m_title, linePageTitle);
    const QString table = render(QStringLiteral("Messages.html"), QStringLiteral("#/table"));
    QCOMPARE(m_title, QStringLiteral("Quenrow (iOS)"));
    QVERIFY2(wa.contains(QLatin1String("data-rendered=\"ok\"")), qPrintable(wa));
    QVERIFY(wa.contains(QLatin1String("<p id=\"app-name\">Erstellt mit Quenrow (iOS)</p>")));
    QVERIFY2(wa.contains(QStringLiteral("<h2 id=\"chat-title\">%1</h2>").arg(waChatTitle)), qPrintable(wa));
    QVERIFY(wa.contains(QLatin1String("<div class=\"msg-quote\" dir=\"auto\">Zitat:\nAnn</div>")));
    QVERIFY2(line.contains(QStringLiteral("<h2 id=\"chat-title\">%1</h2>").arg(lineChatTitle)), qPrintable(line));
    QVERIFY2(table.contains(QLatin1String("<th>Name</th><th>Zeit</th><th>Letzte Nachricht</th><th>Mitglieder</th>")),
             qPrintable(table));
    for (const QString &dom : {wa, line, table}) {
        for (const char *english : {"from ", "'s WhatsApp", "'s LINE", "Quote:", "Latest message", "Members", "Time",
                                    "conversation", "session"})
            QVERIFY2(!dom.contains(QLatin1String(english)), english);
    }
}

QTEST_GUILESS_MAIN(ChatPagesTest)
#include "chatpages_test.moc"
