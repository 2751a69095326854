// The rows of the WhatsApp and LINE panes: what each message becomes, the
// paging, the roles' defaults and markup, and the rows of a conversation
// shown from the store.
#include "chatinit.h"
#include "chatsessionfixtures.h"
#include "linechatinfomodel.h"
#include "wachatinfomodel.h"
#include "widgetkit.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

using namespace ChatSessionFixtures;
using DeviceData::LineInfo;
using DeviceData::WaMessageInfo;

namespace
{
    // Builds the smallest row the models take: a text row whose message is "row n", so a test can
    // tell rows apart by number; row(3) gives "row 3".
    QVariantHash row(int n)
    {
        return {{QStringLiteral("messageType"), int(ChatInfoModel::MSG_Text)},
                {QStringLiteral("message"), QStringLiteral("row %1").arg(n)}};
    }

    // Returns count rows numbered from 0, for handing a whole list to append at once; rows(0)
    // gives an empty list.
    QList<QVariantHash> rows(int count)
    {
        QList<QVariantHash> list;
        for (int i = 0; i < count; ++i)
            list.append(row(i));
        return list;
    }

    // The plain texts of the message rows.
    QStringList messageTexts(ChatInfoModel &model)
    {
        QStringList texts;
        // Loops up to totalRows rather than rowCount. Timestamp rows are skipped, so the list
        // holds the message texts in row order. Each text comes from PlainTextRole, so keyword
        // markup never shows in it.
        for (int i = 0; i < model.totalRows(); ++i) {
            const QModelIndex index = model.index(i);
            if (index.data(WaChatInfoModel::MessageTypeRole).toInt() != ChatInfoModel::MSG_Timestamp)
                texts << index.data(ChatInfoModel::PlainTextRole).toString();
        }
        return texts;
    }
}

// Takes the addresses the desktop would open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Every address passed to open, in the order the desktop service handed them over; the link
    // test compares it with a one-element list.
    QList<QUrl> opened;

public slots:
    // Must stay a slot under this name, because setUrlHandler is given the name "open" as a string
    // and the call reaches it by name through the meta-object system.
    void open(const QUrl &url) { opened.append(url); }
};

// Each private slot is a Qt Test case. A slot ending in _data fills the table that its namesake
// reads with QFETCH. init empties the parser's store before every case, so sessions or display
// names set in one case do not reach the next.
class MessageRowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first case and sets up the widget kit, the chat layer and the device
    // data meta types that the row tests rely on.
    void initTestCase()
    {
        initWidgetKit();
        initChat();
        DeviceData::registerMetaTypes();
    }

    // Runs before each case, so the shared DeviceParser singleton starts every test empty.
    void init() { DeviceParser::instance()->clearAll(); }

    // Each row gives a WhatsApp type code, its system flag, and the row type and message text
    // expected. Text-like rows expect the stored text with its entities decoded. File rows expect
    // the file name, and a location expects its coordinates. Codes 0 and 6 follow the system flag,
    // and several codes share one row type: 1, 15, 38 and 42 all give pictures.
    void whatsAppRowByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("system");
        QTest::addColumn<int>("messageType");
        QTest::addColumn<QString>("message");

        QTest::newRow("0 text") << 0 << false << int(ChatInfoModel::MSG_Text) << "hello <b>";
        QTest::newRow("0 system") << 0 << true << int(ChatInfoModel::MSG_SystemMessages) << "hello <b>";
        QTest::newRow("6 text") << 6 << false << int(ChatInfoModel::MSG_Text) << "hello <b>";
        QTest::newRow("7 system") << 7 << true << int(ChatInfoModel::MSG_SystemMessages) << "hello <b>";
        for (int type : {1, 15, 38, 42})
            QTest::addRow("%d picture", type) << type << false << int(ChatInfoModel::MSG_Image) << QString();
        for (int type : {2, 11, 13, 39})
            QTest::addRow("%d video", type) << type << false << int(ChatInfoModel::MSG_Video) << QString();
        QTest::newRow("3 voice") << 3 << false << int(ChatInfoModel::MSG_Voice) << "note.opus";
        QTest::newRow("4 contact") << 4 << false << int(ChatInfoModel::MSG_ContactCard) << "note.opus";
        QTest::newRow("5 location") << 5 << false << int(ChatInfoModel::MSG_Location) << "(Long:2.5 Lat:48.25)";
        QTest::newRow("8 document") << 8 << false << int(ChatInfoModel::MSG_Document) << "note.opus";
        QTest::newRow("10 call") << 10 << false << int(ChatInfoModel::MSG_VoiceCall) << "hello <b>";
        // An expired file gives an unsent row with a fixed text, whatever the stored text says.
        QTest::newRow("12 expired") << 12 << false << int(ChatInfoModel::MSG_Unsent) << "This file has expired!";
        // A deleted message becomes a system row with its own fixed text even though its system
        // flag is off.
        QTest::newRow("14 deleted") << 14 << false << int(ChatInfoModel::MSG_SystemMessages)
                                    << "This message has been deleted!";
        // These codes are fed as system messages and all give the same fixed text instead of their
        // stored text.
        for (int type : {9, 16, 23, 30, 37, 40, 41, 43})
            QTest::addRow("%d unsupported", type) << type << true << int(ChatInfoModel::MSG_SystemMessages)
                                                  << "Unsupported data type!";
    }

    // Builds one outgoing message with every optional field set, so each type shows which fields
    // its row keeps. The last two arguments of messageRow, 7 and 3, become the sourceRowId "7|3".
    void whatsAppRowByType()
    {
        QFETCH(int, type);
        QFETCH(bool, system);
        QFETCH(int, messageType);
        QFETCH(QString, message);
        // The stored text carries HTML entities; the rows that show text expect them decoded,
        // giving "hello <b>".
        WaMessageInfo info = waMessage(type, QStringLiteral("hello &lt;b&gt;"), 1650000000, true);
        info.isSystemText = system ? 1 : 0;
        info.fileName = QStringLiteral("note.opus");
        info.mediaPath = QStringLiteral("/backup/ab/note");
        info.thumbnailPath = QStringLiteral("/backup/cd/still");
        info.longitude = 2.5f;
        info.latitude = 48.25f;
        // Status 6 maps to the arrived icon, the same pairing the send-state table checks.
        info.messageStatus = 6;
        const QVariantHash hash = WaChatInfoModel::messageRow(info, 7, 3);
        QCOMPARE(hash.value("messageType").toInt(), messageType);
        QCOMPARE(hash.value("message").toString(), message);
        QCOMPARE(hash.value("sourceRowId").toString(), QStringLiteral("7|3"));
        QCOMPARE(hash.value("alignment").toInt(), int(Qt::AlignRight));
        QCOMPARE(hash.value("sendstatusImg").toString(), QStringLiteral("qrc:/Images/wa/status_arrived_icon.png"));
        // Of all the codes, only 11 marks the row as a GIF, although it is still a video row.
        QCOMPARE(hash.value("isGif").toBool(), type == 11);
        const bool media = messageType == ChatInfoModel::MSG_Image || messageType == ChatInfoModel::MSG_Video;
        // Only picture and video rows carry the thumbnail path; every other row leaves it empty.
        QCOMPARE(hash.value("thumbnailPath").toString(), media ? info.thumbnailPath : QString());
        // Only the voice code adds a mediaDuration key. Other rows leave it out, and a missing key
        // reads as the role default "00:00".
        QCOMPARE(hash.contains("mediaDuration"), type == 3);
        // Without its file a row that shows one says why instead; no other row.
        const bool fileRow = media || messageType == ChatInfoModel::MSG_Voice
                             || messageType == ChatInfoModel::MSG_Audio || messageType == ChatInfoModel::MSG_Document
                             || messageType == ChatInfoModel::MSG_ContactCard;
        QCOMPARE(hash.value("fileMissing").toBool(), fileRow);
        // Setting mediaExists clears the flag for every type, so fileMissing follows the file's
        // presence and not the path fields set above.
        info.mediaExists = true;
        QVERIFY(!WaChatInfoModel::messageRow(info, 7, 3).value("fileMissing").toBool());

        // The timestamp row shows the message's time as timeOf formats it, and its alignment is
        // checked as the plain number 132.
        const QVariantHash stamp = WaChatInfoModel::timestampRow(info, QStringLiteral("kiwi"));
        QCOMPARE(stamp.value("messageType").toInt(), int(ChatInfoModel::MSG_Timestamp));
        QCOMPARE(stamp.value("message").toString(), timeOf(1650000000));
        QCOMPARE(stamp.value("alignment").toInt(), 132);
    }

    void whatsAppMediaDetails()
    {
        // A duration of 65 seconds is one minute and five seconds, shown as "01:05".
        WaMessageInfo voice = waMessage(3, QString(), 1650000000);
        voice.movieDuration = 65;
        QCOMPARE(WaChatInfoModel::messageRow(voice, 1, 0).value("mediaDuration").toString(), QStringLiteral("01:05"));
        // A media title turns the voice message into an audio row, and that row's duration is then
        // empty rather than "01:05".
        voice.mediaTitle = QStringLiteral("Song");
        const QVariantHash audio = WaChatInfoModel::messageRow(voice, 1, 0);
        QCOMPARE(audio.value("messageType").toInt(), int(ChatInfoModel::MSG_Audio));
        QCOMPARE(audio.value("mediaDuration").toString(), QString());

        WaMessageInfo place = waMessage(5, QString(), 1650000000);
        place.longitude = 13.4f;
        place.latitude = 52.52f;
        // The float's own shortest text, not the digits of its double.
        QCOMPARE(WaChatInfoModel::messageRow(place, 1, 0).value("message").toString(),
                 QStringLiteral("(Long:13.4 Lat:52.52)"));
        // Once a location has a title, the row shows the title in place of the coordinates.
        place.mediaTitle = QStringLiteral("Museum Island");
        QCOMPARE(WaChatInfoModel::messageRow(place, 1, 0).value("message").toString(), place.mediaTitle);

        WaMessageInfo call = waMessage(10, QStringLiteral("Mia started a Video Call"), 1650000000);
        // The call text decides callType: the text naming a Video Call gives true, and the plain
        // call text gives false.
        QCOMPARE(WaChatInfoModel::messageRow(call, 1, 0).value("callType").toBool(), true);
        call.text = QStringLiteral("Mia started a call");
        QCOMPARE(WaChatInfoModel::messageRow(call, 1, 0).value("callType").toBool(), false);

        // A file the phone had (a local path) that the backup lacks is
        // absent; one never downloaded (no local path, whatever its name),
        // one that is there, or a text, is not.
        const auto absent = [](const WaMessageInfo &message) {
            return WaChatInfoModel::messageRow(message, 1, 0).value("isAbsent").toBool();
        };
        // A picture with a path that the fixture marks as missing counts as absent.
        QVERIFY(absent(waPicture(QStringLiteral("/backup/none.jpg"), 1650000000, false)));
        WaMessageInfo document = waMessage(8, QString(), 1650000000);
        document.fileName = QStringLiteral("plan.pdf");
        document.hasLocalPath = true;
        // A document flagged with a local path but no file in the backup is absent as well.
        QVERIFY(absent(document));
        QVERIFY(!absent(waMessage(1, QString(), 1650000000)));
        WaMessageInfo named = waMessage(1, QString(), 1650000000);
        named.fileName = QStringLiteral("Beach.jpg");
        QVERIFY(!absent(named));
        QVERIFY(!absent(waPicture(QStringLiteral("/backup/there.jpg"), 1650000000, true)));
        WaMessageInfo text = waText(QStringLiteral("hi"), 1650000000);
        text.fileName = QStringLiteral("link preview");
        QVERIFY(!absent(text));
    }

    // Codes 1 and 12 share the sending icon. Codes 2 and 0 get no icon, and the row then has no
    // sendstatusImg key at all.
    void whatsAppSendStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("image");
        QTest::newRow("1") << 1 << "qrc:/Images/wa/status_senting_icon.png";
        QTest::newRow("12") << 12 << "qrc:/Images/wa/status_senting_icon.png";
        QTest::newRow("3") << 3 << "qrc:/Images/wa/status_sentfall_icon.png";
        QTest::newRow("6") << 6 << "qrc:/Images/wa/status_arrived_icon.png";
        QTest::newRow("8") << 8 << "qrc:/Images/wa/status_readed_icon.png";
        QTest::newRow("9") << 9 << "qrc:/Images/wa/status_waitting_icon.png";
        QTest::newRow("2 none") << 2 << QString();
        QTest::newRow("0 none") << 0 << QString();
    }

    void whatsAppSendStates()
    {
        QFETCH(int, state);
        QFETCH(QString, image);
        WaMessageInfo info = waText(QStringLiteral("hi"), 1650000000, true);
        info.messageStatus = state;
        const QVariantHash hash = WaChatInfoModel::messageRow(info, 1, 0);
        // The key is present exactly when an icon is expected, so a state without an icon cannot
        // leave behind an empty value.
        QCOMPARE(hash.contains("sendstatusImg"), !image.isEmpty());
        QCOMPARE(hash.value("sendstatusImg").toString(), image);
        // Dropping the first three characters turns "qrc:/Images/..." into ":/Images/...", the
        // resource path QFile can open, so this proves that the icon is compiled into the
        // resources.
        if (!image.isEmpty())
            QVERIFY2(QFile::exists(image.mid(3)), qPrintable(image));
    }

    // Each LINE content type maps to its row type and to the field it shows: the message text
    // ("text"), contentText ("media"), extraText3 ("card") or nothing. Codes 4, 5, 15 and 99 give
    // no row.
    void lineRowByType_data()
    {
        QTest::addColumn<int>("contentType");
        QTest::addColumn<int>("messageType");
        QTest::addColumn<QString>("message");
        QTest::newRow("0 text") << 0 << int(ChatInfoModel::MSG_Text) << "text";
        QTest::newRow("107 text") << 107 << int(ChatInfoModel::MSG_Text) << "text";
        for (int type : {1, 96, 112})
            QTest::addRow("%d picture", type) << type << int(ChatInfoModel::MSG_Image) << "media";
        QTest::newRow("2 video") << 2 << int(ChatInfoModel::MSG_Video) << "media";
        QTest::newRow("3 voice") << 3 << int(ChatInfoModel::MSG_Voice) << "media";
        QTest::newRow("6 call") << 6 << int(ChatInfoModel::MSG_VoiceCall) << QString();
        QTest::newRow("7 sticker") << 7 << int(ChatInfoModel::MSG_Emojis) << "media";
        QTest::newRow("13 contact") << 13 << int(ChatInfoModel::MSG_ContactCard) << "card";
        QTest::newRow("14 document") << 14 << int(ChatInfoModel::MSG_Document) << "media";
        QTest::newRow("18 system") << 18 << int(ChatInfoModel::MSG_SystemMessages) << "text";
        QTest::newRow("100 location") << 100 << int(ChatInfoModel::MSG_Location) << "text";
        for (int type : {4, 5, 15, 99})
            QTest::addRow("%d no row", type) << type << int(ChatInfoModel::MSG_Unknown) << QString();
    }

    void lineRowByType()
    {
        QFETCH(int, contentType);
        QFETCH(int, messageType);
        QFETCH(QString, message);
        // The fixture's sender id gets a display name, and every row is expected to show that name
        // instead of the id.
        DeviceParser::instance()->setDisplayName(QStringLiteral("u7a1b2c3"), QStringLiteral("Mika"));
        LineInfo info = lineMessage(contentType, QStringLiteral("text"), 1650000000);
        info.contentText = QStringLiteral("media");
        info.extraText3 = QStringLiteral("card");
        // sendStatus 4 is expected back as sendState, and spare set to true is expected to show as
        // isDeleted.
        info.sendStatus = 4;
        info.spare = true;
        const QVariantHash hash = LineChatInfoModel::messageRow(info, 5, 2);
        // hasMessageRow must agree with the table. An unknown type gives an empty hash, so the
        // case stops there.
        QCOMPARE(LineChatInfoModel::hasMessageRow(contentType), messageType != ChatInfoModel::MSG_Unknown);
        if (messageType == ChatInfoModel::MSG_Unknown) {
            QVERIFY(hash.isEmpty());
            return;
        }
        QCOMPARE(hash.value("messageType").toInt(), messageType);
        QCOMPARE(hash.value("message").toString(), message);
        QCOMPARE(hash.value("sender").toString(), QStringLiteral("Mika"));
        QCOMPARE(hash.value("sourceRowId").toString(), QStringLiteral("5|2"));
        QCOMPARE(hash.value("sendState").toInt(), 4);
        QCOMPARE(hash.value("isDeleted").toBool(), true);
        QCOMPARE(hash.value("isExits").toBool(), true);
        QVERIFY(!hash.value("fileMissing").toBool());
        // A file that is not there (the intake marks messages with a file
        // so): the row says why, but for a sticker, which draws its stand-in
        // picture either way.
        if (QList<int>({1, 2, 3, 7, 14, 96, 112}).contains(contentType)) {
            // The file types listed above then lose their file. Every one of them reports
            // fileMissing except the sticker, code 7.
            info.valid = false;
            QCOMPARE(LineChatInfoModel::messageRow(info, 5, 2).value("fileMissing").toBool(), contentType != 7);
        }
    }

    // A call with extraNumber 1 and NORMAL shows "Video call" with its length. The latitude field
    // is read as milliseconds: 65000 gives 01:05, and 65499 still gives 01:05, so fractions of a
    // second do not reach the text. Any other extraText1, here CANCELED, is shown as it stands,
    // and ownFlag 1 switches the text to the group video one.
    void lineCallsAndVoice()
    {
        LineInfo call = lineMessage(6, QString(), 1650000000);
        call.extraNumber = 1;
        call.extraText1 = QStringLiteral("NORMAL");
        call.latitude = 65000;
        QCOMPARE(LineChatInfoModel::messageRow(call, 1, 0).value("mediaDuration").toString(),
                 QStringLiteral("Video call 01:05"));
        call.extraText1 = QStringLiteral("CANCELED");
        QCOMPARE(LineChatInfoModel::messageRow(call, 1, 0).value("mediaDuration").toString(),
                 QStringLiteral("CANCELED"));
        call.ownFlag = 1;
        QCOMPARE(LineChatInfoModel::messageRow(call, 1, 0).value("mediaDuration").toString(),
                 QStringLiteral("Group video started."));
        LineInfo voice = lineMessage(3, QString(), 1650000000);
        voice.latitude = 65499;
        QCOMPARE(LineChatInfoModel::messageRow(voice, 1, 0).value("mediaDuration").toString(),
                 QStringLiteral("01:05"));
    }

    // For each keep filter, the content types it accepts. A sticker (7) counts as a photo,
    // contacts (13) and locations (100) fall under other, and a call (6) fits no filter.
    void keepTypes_data()
    {
        QTest::addColumn<int>("keepType");
        QTest::addColumn<QList<int>>("fitting");
        QTest::newRow("0 texts") << 0 << QList<int>{0, 107, 18};
        QTest::newRow("1 photos") << 1 << QList<int>{1, 96, 112, 7};
        QTest::newRow("2 videos") << 2 << QList<int>{2};
        QTest::newRow("3 audios") << 3 << QList<int>{3};
        QTest::newRow("4 documents") << 4 << QList<int>{14};
        QTest::newRow("5 other") << 5 << QList<int>{100, 13};
    }

    void keepTypes()
    {
        QFETCH(int, keepType);
        QFETCH(QList<int>, fitting);
        // Every listed type is checked against every filter, so a type that a filter must reject
        // is tested as strictly as one it must accept.
        for (int type : {0, 1, 2, 3, 6, 7, 13, 14, 18, 96, 100, 107, 112})
            QCOMPARE(LineChatInfoModel::fitsKeepType(keepType, type), fitting.contains(type));
    }

    // Rows appended one by one are shown until there are 21. From the 22nd on they wait, so 20 and
    // 21 appended rows are all shown, while 22 show 21.
    void pagingOfAppendedRows_data()
    {
        QTest::addColumn<int>("appended");
        QTest::addColumn<int>("shown");
        QTest::newRow("20") << 20 << 20;
        QTest::newRow("21") << 21 << 21;
        QTest::newRow("22") << 22 << 21;
    }

    void pagingOfAppendedRows()
    {
        QFETCH(int, appended);
        QFETCH(int, shown);
        WaChatInfoModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        for (int i = 0; i < appended; ++i)
            model.append(row(i));
        QCOMPARE(model.rowCount(), shown);
        // rowsInserted fires once per shown row; a row that waits for its page emits nothing until
        // it is fetched.
        QCOMPARE(inserted.count(), shown);
        QCOMPARE(model.canFetchMore(QModelIndex()), shown < appended);
        // One fetch brings in the held row, and the last shown row is then the last one appended.
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), appended);
        QVERIFY(!model.canFetchMore(QModelIndex()));
        QCOMPARE(model.index(appended - 1).data(WaChatInfoModel::MessageRole).toString(),
                 QStringLiteral("row %1").arg(appended - 1));
    }

    void pagingOfAList()
    {
        LineChatInfoModel model;
        // Appending a list replaces the rows held before. After 5 and then 100 rows, the model
        // pages through 100 rows, 20 at a time, and the fetches reach 40, 60, 80, 100 and stay at
        // 100, since qMin(120, 100) is 100.
        model.append(rows(5));
        QCOMPARE(model.rowCount(), 5);
        model.append(rows(100));
        QCOMPARE(model.rowCount(), 20);
        for (int fetch = 1; fetch <= 5; ++fetch) {
            model.fetchMore(QModelIndex());
            QCOMPARE(model.rowCount(), qMin(20 + 20 * fetch, 100));
        }
        // A row appended behind rows still to be fetched waits for its page.
        model.append(rows(30));
        model.append(row(99));
        QCOMPARE(model.rowCount(), 20);
        QCOMPARE(model.totalRows(), 31);
        // loadAll shows all 31 rows at once, and the single row appended last comes last.
        model.loadAll();
        QCOMPARE(model.rowCount(), 31);
        QCOMPARE(model.index(30).data(LineChatInfoModel::MessageRole).toString(), QStringLiteral("row 99"));
        model.remove(0);
        QCOMPARE(model.rowCount(), 30);
        // With 30 rows the indices run from 0 to 29, so removing at 30 changes nothing.
        model.remove(30);
        QCOMPARE(model.rowCount(), 30);
    }

    // An empty row reads each role's default. Each role is looked up by name, because the two
    // models number their roles differently. Role 264 has no default and reads as invalid.
    void roleDefaults()
    {
        WaChatInfoModel wa;
        LineChatInfoModel line;
        wa.append(QVariantHash());
        line.append(QVariantHash());
        for (ChatInfoModel *model : {static_cast<ChatInfoModel *>(&wa), static_cast<ChatInfoModel *>(&line)}) {
            const QModelIndex index = model->index(0);
            const QHash<int, QByteArray> names = model->roleNames();
            QCOMPARE(index.data(names.key("mediaDuration")).toString(), QStringLiteral("00:00"));
            QCOMPARE(index.data(names.key("sourceRowId")).toInt(), -1);
            QCOMPARE(index.data(names.key("alignment")).toInt(), 1);
            QCOMPARE(index.data(names.key("messageType")).toInt(), 0);
            QCOMPARE(index.data(names.key("message")).toString(), QString());
            QVERIFY(!index.data(264).isValid());
        }
        // The role tables differ where the two apps' rows do.
        QCOMPARE(wa.roleNames().value(266), QByteArray("isExist"));
        QCOMPARE(line.roleNames().value(266), QByteArray("isExits"));
        QCOMPARE(wa.roleNames().value(274), QByteArray("sourceRowId"));
        QCOMPARE(line.roleNames().value(275), QByteArray("sourceRowId"));
        QCOMPARE(wa.roleNames().value(276), QByteArray("callType"));
        QCOMPARE(line.roleNames().value(273), QByteArray("callType"));
        // Role 276 is callType in the WhatsApp table, so it gives a value; the LINE model gives
        // none for that number.
        QVERIFY(wa.index(0).data(276).isValid());
        QVERIFY(!line.index(0).data(276).isValid());
        // Index 1 lies past the only row, so its data is invalid.
        QVERIFY(!wa.index(1).data(257).isValid());
    }

    // The keyword is matched without regard to case, so both "Kiwi" and "kiwi" get the colored
    // font tag, two tags in all. The text's own markup is escaped first, so <b> shows as text
    // rather than bold. The media name is escaped the same way, and the plain roles keep the text
    // as it was stored.
    void textsAreMarkedFromPlainText()
    {
        WaChatInfoModel model;
        model.setKeyword(QStringLiteral("kiwi"));
        model.append({{"messageType", int(ChatInfoModel::MSG_Text)}, {"message", "Kiwi <b>and</b> kiwi"},
                      {"mediaName", "<i>kiwi</i>.jpg"}});
        model.append({{"messageType", int(ChatInfoModel::MSG_SystemMessages)}, {"message", "Mia was added"}});
        const QString message = model.index(0).data(WaChatInfoModel::MessageRole).toString();
        QCOMPARE(message.count(QStringLiteral("<font color=\"#558AF8\">")), 2);
        QVERIFY2(message.contains(QStringLiteral("&lt;b&gt;and&lt;/b&gt;")), qPrintable(message));
        QVERIFY(model.index(0).data(WaChatInfoModel::MediaNameRole).toString().startsWith(QStringLiteral("&lt;i&gt;")));
        QCOMPARE(model.index(0).data(ChatInfoModel::PlainMediaNameRole).toString(), QStringLiteral("<i>kiwi</i>.jpg"));
        QCOMPARE(model.index(0).data(ChatInfoModel::PlainTextRole).toString(), QStringLiteral("Kiwi <b>and</b> kiwi"));
        // Clearing the keyword takes the marks off a row already stored, and the escaping stays.
        model.setKeyword(QString());
        QCOMPARE(model.index(0).data(WaChatInfoModel::MessageRole).toString(),
                 QStringLiteral("Kiwi &lt;b&gt;and&lt;/b&gt; kiwi"));
        // A system text without special characters comes back unchanged.
        QCOMPARE(model.index(1).data(WaChatInfoModel::MessageRole).toString(), QStringLiteral("Mia was added"));
    }

    void slicesKeepCharactersWhole()
    {
        WaChatInfoModel model;
        QCOMPARE(model.sliceStringQString(QStringLiteral("abcdef"), 2, 3), QStringLiteral("cde"));
        const QString emoji = QString::fromUtf8("\xF0\x9F\x8D\x8D"); // two UTF-16 units
        const QString text = QString(1499, QLatin1Char('a')) + emoji + QStringLiteral("tail");
        // getStringLenth counts the emoji as one character: 1499 + 1 + 4 gives 1505.
        QCOMPARE(model.getStringLenth(text), 1505);
        // Start and length count UTF-16 units, and a cut that falls inside the emoji's pair is
        // widened to take the whole emoji. Here 0 and 1500 would end between its two units, so the
        // emoji is kept.
        QCOMPARE(model.sliceStringQString(text, 0, 1500), QString(1499, QLatin1Char('a')) + emoji);
        // Starting at 1500, the emoji's second unit, pulls in its first unit as well, and the two
        // units taken are the emoji's second one and "t".
        QCOMPARE(model.sliceStringQString(text, 1500, 2), emoji + QStringLiteral("t"));
        // Ending at 1499 stops before the emoji, so it is left out entirely.
        QCOMPARE(model.sliceStringQString(text, 0, 1499), QString(1499, QLatin1Char('a')));
    }

    void linksOpenWebAddressesOnly()
    {
        UrlRecorder recorder;
        // The recorder handles all five schemes, so any address that openUrl passes on would be
        // recorded. The one https address, with "&amp;" decoded to "&", is expected to be the only
        // one passed.
        for (const char *scheme : {"http", "https", "file", "javascript", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
        WaChatInfoModel model;
        model.openUrl(QStringLiteral("https://example.com/?a=1&amp;b=2"));
        model.openUrl(QStringLiteral("javascript:alert(1)"));
        model.openUrl(QStringLiteral("file:///etc/passwd"));
        model.openUrl(QStringLiteral("mailto:a@example.com"));
        // The handlers are unset before the compare, since a failing QCOMPARE returns at once and
        // would otherwise leave them registered for later cases.
        for (const char *scheme : {"http", "https", "file", "javascript", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/?a=1&b=2"))});
    }

    void titleSignals()
    {
        LineChatInfoModel model;
        QSignalSpy changed(&model, &ChatInfoModel::titleChanged);
        model.setTitle(QStringLiteral("To: Mika"));
        model.setTitle(QStringLiteral("To: Mika"));
        // Setting the same title a second time emits nothing.
        QCOMPARE(changed.count(), 1);
        QSignalSpy scanOver(&model, &ChatInfoModel::scanOver);
        // Enabling the model emits scanOver once.
        model.setEnabled(true);
        QVERIFY(model.isEnabled());
        QCOMPARE(scanOver.count(), 1);
    }

    // A session of 11 texts: 22 rows, 21 shown, the last after one fetch.
    void aSessionFromTheStore()
    {
        QList<WaMessageInfo> messages;
        for (int i = 0; i < 11; ++i)
            messages.append(waText(QStringLiteral("message %1").arg(i), 1650000000 + i));
        // Stores session 4 with its messages in the parser and returns the record; message i
        // carries time 1650000000 + i.
        const QVariant record = storeWa(waSession(4, QStringLiteral("x@s.whatsapp.net"), QStringLiteral("X")), messages);
        WaChatInfoModel model;
        QSignalSpy shown(&model, &ChatInfoModel::conversationShown);
        model.showSession(waOf(record), DeviceParser::instance()->sessionRecords(DeviceData::WhatsApp, 4), QString());
        QCOMPARE(shown.count(), 1);
        // Each message is preceded by its own timestamp row: 11 messages give 22 rows, with a
        // timestamp at 2i and message i at 2i + 1.
        QCOMPARE(model.totalRows(), 22);
        QCOMPARE(model.rowCount(), 21);
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 22);
        // Row 21 is message 10 from session 4, and row 20 is its timestamp, timeOf(1650000010).
        QCOMPARE(model.index(21).data(WaChatInfoModel::SourceRowIdRole).toString(), QStringLiteral("4|10"));
        QCOMPARE(model.index(20).data(WaChatInfoModel::MessageRole).toString(), timeOf(1650000010));
    }

    // Rows the document edits among a stored session's rows: each row keeps
    // what it showed, wherever it moved.
    void rowsEditedAmongASession()
    {
        QList<WaMessageInfo> messages;
        for (int i = 0; i < 3; ++i)
            messages.append(waText(QStringLiteral("message %1").arg(i), 1650000000 + i));
        const QVariant record = storeWa(waSession(4, QStringLiteral("x@s.whatsapp.net"), QStringLiteral("X")), messages);
        WaChatInfoModel model;
        model.showSession(waOf(record), DeviceParser::instance()->sessionRecords(DeviceData::WhatsApp, 4), QString());
        // Row 1 is the first message, just after its timestamp.
        QCOMPARE(model.index(1).data(ChatInfoModel::PlainTextRole).toString(), QStringLiteral("message 0"));
        // Inserting at 1 gives 7 rows, and removing row 3 drops the second message's timestamp,
        // leaving 6 rows.
        model.insert(1, row(50));
        model.remove(3);
        // An index past the end, here 7 with 6 rows, adds nothing, so the total stays 6.
        model.insert(model.totalRows() + 1, row(51));
        QCOMPARE(model.totalRows(), 6);
        QCOMPARE(model.rowCount(), 6);
        QCOMPARE(messageTexts(model), (QStringList{QStringLiteral("row 50"), QStringLiteral("message 0"),
                                                   QStringLiteral("message 1"), QStringLiteral("message 2")}));
        // The stored messages keep their source ids after moving down a row.
        QCOMPARE(model.index(2).data(WaChatInfoModel::SourceRowIdRole).toString(), QStringLiteral("4|0"));
        QCOMPARE(model.index(3).data(WaChatInfoModel::SourceRowIdRole).toString(), QStringLiteral("4|1"));
    }

    // A large conversation is looked through on the pool, a small one at
    // once; either way only the messages that hold the keyword are rows.
    void keywordRows_data()
    {
        QTest::addColumn<int>("count");
        // The two counts lie on either side of InlineRecords, so one case filters at once and the
        // other filters on the pool.
        QTest::newRow("small, at once") << 100;
        QTest::newRow("large, on the pool") << 5000;
    }

    void keywordRows()
    {
        QFETCH(int, count);
        QList<LineInfo> messages;
        for (int i = 0; i < count; ++i)
            messages.append(lineText(i % 1000 == 7 ? QStringLiteral("kiwi %1").arg(i) : QStringLiteral("plain"),
                                     1650000000 + i));
        const QVariant record = storeLine(lineSession(2, QStringLiteral("u1"), QStringLiteral("Ren")), messages);
        LineChatInfoModel model;
        QSignalSpy shown(&model, &ChatInfoModel::conversationShown);
        model.showSession({lineOf(record), DeviceParser::instance()->lineSessions(2)}, QStringLiteral("kiwi"));
        // Right after showSession, the model reports filtering only when the count is above
        // InlineRecords.
        QCOMPARE(model.isFiltering(), count > ChatInfoModel::InlineRecords);
        // The pool's filter finishes later, so the signal is awaited rather than checked at once.
        QTRY_COMPARE(shown.count(), 1);
        QStringList expected;
        for (int i = 7; i < count; i += 1000)
            expected << QStringLiteral("kiwi %1").arg(i);
        QCOMPARE(messageTexts(model), expected);
        // A newer conversation cancels the filter of an older one.
        model.showSession({lineOf(record), DeviceParser::instance()->lineSessions(2)}, QStringLiteral("plain"));
        // Clearing right after starting the new filter, then waiting, checks that no late rows
        // arrive: if the cancelled work still delivered rows, totalRows would not be 0.
        model.clear();
        QTest::qWait(50);
        QCOMPARE(model.totalRows(), 0);
    }
};

// Creates the application object and runs every private slot as a case. The moc include after it
// is needed because the classes in this file use Q_OBJECT.
QTEST_MAIN(MessageRowsTest)
#include "messagerows_test.moc"
