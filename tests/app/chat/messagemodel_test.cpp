// The model of the message pane: which rows a conversation gives, what they
// hold, the recipients line and the pages of a long conversation.
#include "chatfixtures.h"
#include "chatinit.h"
#include "natsmslistmodel.h"
#include "natsmsmodel.h"
#include "natsmsview.h"
#include "widgetkit.h"

#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace ChatFixtures;
using DeviceData::SMSInfo;

// Needed so QList<SMSInfo> can be a QTest data column.
Q_DECLARE_METATYPE(QList<DeviceData::SMSInfo>)

namespace
{
    // The message type of each row, top to bottom.
    QList<int> typesOf(const NatSmsModel &model)
    {
        QList<int> types;
        for (int row = 0; row < model.rowCount(); ++row)
            types << model.index(row).data(NatSmsModel::MessageTypeRole).toInt();
        return types;
    }

    QVariant role(const NatSmsModel &model, int row, const char *name)
    {
        const QHash<int, QByteArray> names = model.roleNames();
        // Finds the role by its QML name through roleNames; a name it lacks gives key 0,
        // Qt::DisplayRole.
        return model.index(row).data(names.key(name));
    }

    // Shows the conversation as the view does and waits for its rows.
    std::unique_ptr<NatSmsView> viewOf(const QList<QVariant> &conversations, const QString &keyword = QString())
    {
        storeList(conversations);
        auto view = std::make_unique<NatSmsView>(DeviceData::Messages);
        view->setDataList(storedList());
        if (!keyword.isEmpty()) {
            QSignalSpy finished(view.get(), &AbstractDataView::finish);
            // qFatal ends the whole run, not just this test, if the search or the pane's filtering
            // takes more than five seconds.
            view->search(keyword);
            if (!finished.wait(5000))
                qFatal("the search did not finish");
        }
        // A filtering pane has no rows yet; conversationShown marks when they are in.
        if (view->messageModel()->isFiltering()) {
            QSignalSpy shown(view->messageModel(), &NatSmsModel::conversationShown);
            if (!shown.wait(5000))
                qFatal("the pane was not filtered");
        }
        return view;
    }

    // The tag that opens each highlighted keyword match.
    const QString kOpen = QStringLiteral("<font color=\"#558AF8\">");
}

class MessageModelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initChatTests();
    }

    void init() { DeviceParser::instance()->clearAll(); }

    void rowsByKind_data()
    {
        QTest::addColumn<QList<SMSInfo>>("messages");
        QTest::addColumn<QList<int>>("types");
        const int stamp = NatSmsModel::MSG_Timestamp;
        // Each message gives two rows: its time stamp, then the message itself.
        QTest::newRow("three texts") << QList<SMSInfo>{text("a", 1), text("b", 2), text("c", 3)}
                                     << QList<int>{stamp, NatSmsModel::MSG_Text, stamp, NatSmsModel::MSG_Text,
                                                   stamp, NatSmsModel::MSG_Text};
        QTest::newRow("picture") << QList<SMSInfo>{attachment(DeviceData::ImageKind, "p.jpg", 1)}
                                 << QList<int>{stamp, NatSmsModel::MSG_Image};
        QTest::newRow("video") << QList<SMSInfo>{attachment(DeviceData::VideoKind, "v.mov", 1)}
                               << QList<int>{stamp, NatSmsModel::MSG_Video};
        // Audio and PDF attachments both become document rows; only pictures and videos have their
        // own types.
        QTest::newRow("audio is a document") << QList<SMSInfo>{attachment(DeviceData::AudioKind, "a.m4a", 1)}
                                             << QList<int>{stamp, NatSmsModel::MSG_Document};
        QTest::newRow("other") << QList<SMSInfo>{attachment(DeviceData::PdfKind, "d.pdf", 1)}
                               << QList<int>{stamp, NatSmsModel::MSG_Document};
    }

    void rowsByKind()
    {
        QFETCH(QList<SMSInfo>, messages);
        QFETCH(QList<int>, types);
        auto view = viewOf({storeConversation("+1", "Ann", messages)});
        QCOMPARE(typesOf(*view->messageModel()), types);
    }

    void rowContent()
    {
        SMSInfo sent = text("Hi &lt;there&gt;\nhttp://a.com", 1600000000, true, "Re: <x>");
        sent.isSms = true;
        // error 4 comes back as sendState 4.
        sent.error = 4;
        sent.isForward = true;
        SMSInfo picture = attachment(DeviceData::ImageKind, "a&b <1>.jpg", 1600000060, "/tmp/a.jpg", "/tmp/a.jpg");
        picture.deleted = true;
        SMSInfo file = attachment(DeviceData::PdfKind, "<menu>.pdf", 1600000120, "/tmp/m.pdf",
                                  ":/Images/media/pdf.png", "1.2MB");
        // The rows are: 0 stamp, 1 text, 2 stamp, 3 picture, 4 stamp, 5 document.
        auto view = viewOf({storeConversation("+1", "Ann", {sent, picture, file})});
        const NatSmsModel &model = *view->messageModel();

        // The time stamp: its text, centred; what it does not set has defaults.
        const QString stampText = QDateTime::fromSecsSinceEpoch(1600000000).toString("yyyy-MM-dd hh:mm:ss");
        QCOMPARE(role(model, 0, "message").toString(), stampText);
        QCOMPARE(role(model, 0, "plainText").toString(), stampText);
        // 0x84 is Qt::AlignHCenter (0x04) with Qt::AlignVCenter (0x80).
        QCOMPARE(role(model, 0, "alignment").toInt(), 0x84);
        QCOMPARE(role(model, 0, "isSMS").toBool(), true);
        // A stamp row sets no paths or type, so it reports the defaults: 1, 1 and false.
        QCOMPARE(role(model, 0, "localPath"), QVariant(1));
        QCOMPARE(role(model, 0, "thumbnailPath"), QVariant(1));
        QCOMPARE(role(model, 0, "Type"), QVariant(false));
        QCOMPARE(role(model, 0, "sendState").toInt(), 0);

        // The text: markup made from the text as sent, the plain text to copy.
        QCOMPARE(role(model, 1, "message").toString(),
                 QStringLiteral("Hi &lt;there&gt;<br><a href=\"http://a.com\">http://a.com</a>"));
        // The plain text is the subject, a newline, then the text with its escapes undone.
        QCOMPARE(role(model, 1, "sourceMessage").toString(), QStringLiteral("Re: <x>\nHi <there>\nhttp://a.com"));
        QCOMPARE(role(model, 1, "plainText").toString(), QStringLiteral("Re: <x>\nHi <there>\nhttp://a.com"));
        QCOMPARE(role(model, 1, "subject").toString(), QStringLiteral("Re: &lt;x&gt;"));
        QCOMPARE(role(model, 1, "alignment").toInt(), int(Qt::AlignRight));
        QCOMPARE(role(model, 1, "isSMS").toBool(), true);
        QCOMPARE(role(model, 1, "sendState").toInt(), 4);
        QCOMPARE(role(model, 1, "isForward").toBool(), true);
        QCOMPARE(role(model, 1, "Type").toInt(), int(DeviceData::NoAttachmentKind));

        // The picture: its file's name as it is, for the export; a file URL.
        QCOMPARE(role(model, 3, "message").toString(), QStringLiteral("a&b <1>.jpg"));
        QCOMPARE(role(model, 3, "plainText").toString(), QStringLiteral("a&b <1>.jpg"));
        // A picture row has no source message.
        QCOMPARE(role(model, 3, "sourceMessage").toString(), QString());
        QCOMPARE(role(model, 3, "isDeleted").toBool(), true);
        QCOMPARE(role(model, 3, "localPath").toString(), QStringLiteral("/tmp/a.jpg"));
        QCOMPARE(role(model, 3, "thumbnailUrl").toUrl(), QUrl::fromLocalFile("/tmp/a.jpg"));

        // The document: its name and size shown escaped; a resource icon.
        QCOMPARE(role(model, 5, "message").toString(), QStringLiteral("&lt;menu&gt;.pdf"));
        QCOMPARE(role(model, 5, "plainText").toString(), QStringLiteral("<menu>.pdf"));
        QCOMPARE(role(model, 5, "attachmentSize").toString(), QStringLiteral("1.2MB"));
        QCOMPARE(role(model, 5, "thumbnailPath").toString(), QStringLiteral(":/Images/media/pdf.png"));
        // A resource path beginning with ":" becomes a qrc: URL.
        QCOMPARE(role(model, 5, "thumbnailUrl").toUrl(), QUrl(QStringLiteral("qrc:/Images/media/pdf.png")));

        // Outside the rows: nothing.
        QVERIFY(!model.index(6).data(NatSmsModel::MessageRole).isValid());
        QVERIFY(!model.index(1).data(Qt::DisplayRole).isValid());
    }

    void title_data()
    {
        QTest::addColumn<QString>("recipients");
        QTest::addColumn<QString>("title");
        // Empty parts of the comma list are skipped; a number with a stored contact shows as
        // name(number), one without shows as the bare number.
        QTest::newRow("no contact") << "+1777," << "To: +1777";
        QTest::newRow("a contact and a number, an empty part between")
            << "+1555,,+1666" << "To: Ann Lee(+1555), +1666";
        // A list of nothing but commas leaves only "To: ".
        QTest::newRow("nobody") << "," << "To: ";
    }

    void title()
    {
        QFETCH(QString, recipients);
        QFETCH(QString, title);
        storeContact(QStringLiteral("Ann Lee"), QStringLiteral("+1555"));
        auto view = viewOf({storeConversation("+1555", "Ann", {text("old", 1), text("new", 2)}, false, recipients)});
        QCOMPARE(view->messageModel()->title(), title);
    }

    void titleChangesOnlyWhenItDiffers()
    {
        NatSmsModel model;
        QSignalSpy changed(&model, &NatSmsModel::titleChanged);
        model.setTitle(QStringLiteral("To: a"));
        model.setTitle(QStringLiteral("To: a"));
        // Setting the same title again sends no second titleChanged.
        QCOMPARE(changed.count(), 1);
        model.setTitle(QString());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(model.title(), QString());
    }

    void keywordRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("shown");
        // With the keyword "abc" matched regardless of case, message 0 ("first") is left out when
        // only the messages are searched.
        QTest::newRow("only the messages that hold it") << "Ann" << QList<int>{1, 2, 3, 4};
        // When the conversation's name holds the keyword, every message is shown.
        QTest::newRow("all of them when the name holds it") << "Team ABC" << QList<int>{0, 1, 2, 3, 4};
    }

    void keywordRows()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, shown);
        SMSInfo subjected = text("nothing here", 30, false, "about ABC");
        SMSInfo file = attachment(DeviceData::PdfKind, "report.pdf", 40, QString(), QString(), "abc KB");
        const QList<SMSInfo> messages{text("first", 10), text("see xAbCx", 20), subjected, file,
                                      attachment(DeviceData::ImageKind, "abc.jpg", 50)};
        auto view = viewOf({storeConversation("+1", name, messages)}, QStringLiteral("abc"));
        const NatSmsModel &model = *view->messageModel();
        QList<int> rows;
        // Content rows are the odd ones, each after its stamp; plainOf maps each back to its
        // message index.
        for (int row = 1; row < model.rowCount(); row += 2) {
            const QString plain = role(model, row, "plainText").toString();
            for (int i = 0; i < messages.size(); ++i)
                if (plainOf(messages.at(i)) == plain)
                    rows << i;
        }
        QCOMPARE(rows, shown);
        if (shown.contains(1)) {
            const int row = 2 * shown.indexOf(1) + 1;
            // The highlight keeps the text's own case, "AbC", around the match.
            QCOMPARE(role(model, row, "message").toString(), "see x" + kOpen + "AbC</font>x");
        }
        if (shown.contains(2)) {
            const int row = 2 * shown.indexOf(2) + 1;
            QCOMPARE(role(model, row, "subject").toString(), "about " + kOpen + "ABC</font>");
        }
        // The document row's size text is highlighted as well.
        const int fileRow = 2 * shown.indexOf(3) + 1;
        QCOMPARE(role(model, fileRow, "attachmentSize").toString(), kOpen + "abc</font> KB");
    }

    void longConversationComesInPages()
    {
        QList<SMSInfo> messages;
        for (int i = 0; i < 1000; ++i)
            messages << text(QStringLiteral("m%1").arg(i), i);
        // Without the pane, which fetches a page itself after each reset.
        NatSmsModel model;
        model.showConversation(messages, QStringLiteral("Ann"), QString());
        QCOMPARE(model.messageCount(), 1000);
        QList<int> pages{model.rowCount()};
        while (model.canFetchMore(QModelIndex())) {
            model.fetchMore(QModelIndex());
            pages << model.rowCount();
        }
        // 1000 messages give 2000 rows: the first page is 200 and each fetch doubles what is
        // shown, 400, 800, 1600, until the last fetch stops at 2000.
        QCOMPARE(pages, (QList<int>{200, 400, 800, 1600, 2000}));
        // The last row is the newest message's content.
        QCOMPARE(role(model, 1999, "plainText").toString(), QStringLiteral("m999"));
    }

    void aNewConversationDropsAStaleFilter()
    {
        QList<SMSInfo> many;
        for (int i = 0; i < 50000; ++i)
            many << text(i % 2 ? QStringLiteral("abc %1").arg(i) : QStringLiteral("x"), i);
        NatSmsModel model;
        QSignalSpy shown(&model, &NatSmsModel::conversationShown);
        model.showConversation(many, QStringLiteral("Ann"), QStringLiteral("abc"));
        QVERIFY(model.isFiltering());
        // While filtering, the pane has no rows.
        QCOMPARE(model.rowCount(), 0);
        // Another conversation before the filter ends: its rows stay.
        model.showConversation({text("one", 1)}, QStringLiteral("Bob"), QString());
        QCOMPARE(model.rowCount(), 2);
        QTest::qWait(300);
        // After 300 ms only one conversationShown has been counted and the two rows are still
        // Bob's, so the stale filter did not replace them.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(role(model, 1, "plainText").toString(), QStringLiteral("one"));
    }

    // What the pane's document may call to edit the rows.
    void rowsEditedByTheDocument()
    {
        NatSmsModel model;
        model.showConversation({text("a", 1), text("b", 2), text("c", 3)}, QStringLiteral("Ann"), QString());
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        // Beyond the row count: nothing.
        QVERIFY(QMetaObject::invokeMethod(&model, "insert", Q_ARG(int, model.rowCount() + 1),
                                          Q_ARG(QVariantHash, (QVariantHash{{"message", "x"}}))));
        QVERIFY(QMetaObject::invokeMethod(&model, "insert", Q_ARG(int, -1), Q_ARG(QVariantHash, QVariantHash())));
        // Three texts give six rows.
        QCOMPARE(model.rowCount(), 6);
        QCOMPARE(inserted.count(), 0);

        // Among the conversation's rows, announced where it went; a role the
        // hash lacks reads as its default.
        QVERIFY(QMetaObject::invokeMethod(
            &model, "insert", Q_ARG(int, 2),
            Q_ARG(QVariantHash, (QVariantHash{{"messageType", int(NatSmsModel::MSG_Text)}, {"message", "new"}}))));
        QCOMPARE(inserted.count(), 1);
        // rowsInserted's second argument is the first new row, 2.
        QCOMPARE(inserted.at(0).at(1).toInt(), 2);
        QCOMPARE(model.rowCount(), 7);
        QCOMPARE(role(model, 2, "message").toString(), QStringLiteral("new"));
        // Roles the hash lacks read as the defaults also seen on stamp rows: isSMS true, localPath
        // 1.
        QCOMPARE(role(model, 2, "isSMS").toBool(), true);
        QCOMPARE(role(model, 2, "localPath").toInt(), 1);
        QCOMPARE(role(model, 1, "plainText").toString(), QStringLiteral("a"));
        // The stamp that was row 2 is now row 3, so "b" moves from 3 to 4.
        QCOMPARE(role(model, 4, "plainText").toString(), QStringLiteral("b"));

        QVERIFY(QMetaObject::invokeMethod(&model, "append",
                                          Q_ARG(QVariantHash, (QVariantHash{{"message", "last"}}))));
        QCOMPARE(model.rowCount(), 8);
        QCOMPARE(role(model, 7, "message").toString(), QStringLiteral("last"));
        // An appended row with no type reads as MSG_Unknown.
        QCOMPARE(role(model, 7, "messageType").toInt(), int(NatSmsModel::MSG_Unknown));

        // The first time stamp, then out of range: nothing more.
        QVERIFY(QMetaObject::invokeMethod(&model, "remove", Q_ARG(int, 0)));
        QVERIFY(QMetaObject::invokeMethod(&model, "remove", Q_ARG(int, model.rowCount())));
        // Removing row 0 works; removing at rowCount, one past the end, does nothing, so only one
        // removal is counted.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(typesOf(model), (QList<int>{NatSmsModel::MSG_Text, NatSmsModel::MSG_Text, NatSmsModel::MSG_Timestamp,
                                             NatSmsModel::MSG_Text, NatSmsModel::MSG_Timestamp, NatSmsModel::MSG_Text,
                                             NatSmsModel::MSG_Unknown}));
        QCOMPARE(role(model, 0, "plainText").toString(), QStringLiteral("a"));
        QCOMPARE(role(model, 1, "message").toString(), QStringLiteral("new"));

        // The next conversation drops them.
        model.showConversation({text("d", 4)}, QStringLiteral("Bob"), QString());
        // Showing another conversation replaces every row, the inserted and appended ones too.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(role(model, 1, "plainText").toString(), QStringLiteral("d"));
    }

    // A row appended behind rows still to be fetched waits for its page.
    void appendedRowFollowsTheConversation()
    {
        QList<SMSInfo> messages;
        for (int i = 0; i < 150; ++i)
            messages << text(QStringLiteral("m%1").arg(i), i);
        NatSmsModel model;
        model.showConversation(messages, QStringLiteral("Ann"), QString());
        model.append({{"message", "end"}});
        // 150 messages give 300 rows, of which the first page shows 200, so the appended row is
        // not yet shown.
        QCOMPARE(model.rowCount(), 200);
        // totalRows counts the 300 message rows plus the appended one.
        QCOMPARE(model.totalRows(), 301);
        model.loadAll();
        QCOMPARE(role(model, 300, "message").toString(), QStringLiteral("end"));
        // messageCount still counts only the 150 messages; the appended row is not one of them.
        QCOMPARE(model.messageCount(), 150);
    }

private:
    static QString plainOf(const SMSInfo &message)
    {
        // The plain text a content row should report: escapes undone, and for a text with a
        // subject, the subject and a newline first.
        QString plain = message.text;
        plain.replace("&lt;", "<").replace("&gt;", ">");
        if (message.mediaKind == DeviceData::NoAttachmentKind && !message.subject.isEmpty())
            return message.subject + "\n" + plain;
        return plain;
    }
};

// QTEST_MAIN supplies main and runs every private slot.
QTEST_MAIN(MessageModelTest)
#include "messagemodel_test.moc"
