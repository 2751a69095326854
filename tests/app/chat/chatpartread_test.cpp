// A WhatsApp chat database read only in part, scanned by the real engine:
// the scan-result page marks the category as it marks a damaged one, says
// which tables and columns it lacks, names it in the end-of-scan box, and
// keeps what was read.
#include "chatinit.h"
#include "chatstoragebuilder.h"
#include "dataviewfactory.h"
#include "deviceparser.h"
#include "messageboxscript.h"
#include "scanresultfixture.h"
#include "shots.h"
#include "whatsappchat.h"
#include "widgetkit.h"

#include <QLabel>
#include <QtTest>

using namespace testsupport;

class ChatPartReadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initWidgetKit();
        initChat();
        DeviceData::registerMetaTypes();
        DataViewFactory::registerView(DeviceData::WhatsApp, 3,
                                      [](int typeId) -> AbstractDataView * { return new WhatsAppChat(typeId); });
    }

    // A reduced database: the message table with only what a message
    // needs, no push names, no group members, media items without their
    // files. The one-to-one chat's partner
    // is known by WhatsApp's own id and named by the chat's session.
    void aReducedDatabaseIsMarkedOnItsCategoryAndKeepsItsMessages()
    {
        ScanResultFixture f {ScanVardex::ExecutorFactory()};
        BackupBuilder backup(QFile::encodeName(f.backup.path()).toStdString());
        ChatStorageBuilder chats;
        const std::string alice = "205690463334636@lid";
        const int single = chats.addSession(alice, "Alice Example");
        const int group = chats.addSession("120363@g.us", "Trip", 1);
        for (int i = 0; i < 3; ++i) {
            ChatStorageBuilder::Message message;
            message.session = i == 0 ? group : single;
            message.fromJid = i == 0 ? "120363@g.us" : alice;
            message.text = "hello " + std::to_string(i);
            message.date = 700000000 + i;
            chats.addMessage(message);
        }
        const std::string chatStorage = chats.addTo(backup);
        backup.write();
        ChatStorageBuilder::reduce(backup.pathOf(chatStorage));

        f.show();
        MessageBoxScript boxes({1});
        f.startScan({DeviceData::WhatsApp});
        QVERIFY(f.waitForResult(30000));
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().kind, int(XMessageBox::Warning));
        QVERIFY2(boxes.shown().first().text.contains("Some data could not be read: WhatsApp."),
                 qPrintable(boxes.shown().first().text));

        QVERIFY(f.rowOf(DeviceData::WhatsApp).failed);
        f.pick(DeviceData::WhatsApp);
        auto *failure = f.page->findChild<QLabel *>(QStringLiteral("CategoryFailure"));
        QVERIFY(failure);
        QVERIFY(failure->isVisible());
        QCOMPARE(failure->text(),
                 QStringLiteral("This category could not be read in full: a database it needs lacks tables and "
                                "columns it reads: ZWAPROFILEPUSHNAME, ZWAGROUPMEMBER, ZWAMESSAGE.ZGROUPEVENTTYPE, "
                                "ZWAMESSAGE.ZMESSAGESTATUS, ZWAMESSAGE.ZSTARRED, ZWAMESSAGE.ZGROUPMEMBER, "
                                "ZWAMESSAGE.ZMEDIAITEM, ZWAMESSAGE.ZMEDIASECTIONID, ZWAMEDIAITEM.ZFILESIZE, "
                                "ZWAMEDIAITEM.ZMOVIEDURATION, ZWAMEDIAITEM.ZLATITUDE, ZWAMEDIAITEM.ZLONGITUDE, "
                                "ZWAMEDIAITEM.ZAUTHORNAME, ZWAMEDIAITEM.ZMEDIALOCALPATH, "
                                "ZWAMEDIAITEM.ZXMPPTHUMBPATH, ZWAMEDIAITEM.ZTITLE, ZWAMEDIAITEM.ZVCARDSTRING, "
                                "ZWAMEDIAITEM.ZVCARDNAME, ZWAMEDIAITEM.ZMETADATA, ZWAMESSAGE.ZSTANZAID"));
        // The chats that were read stay, with their messages, to be seen and recovered.
        auto *view = qobject_cast<WhatsAppChat *>(f.page->currentView());
        QVERIFY(view);
        QTRY_VERIFY(!view->isSearching());
        QCOMPARE(view->sessionModel()->rowCount(), 2);
        QCOMPARE(DeviceParser::instance()->sessionRecords(DeviceData::WhatsApp, single).size(), 2);
        QCOMPARE(DeviceParser::instance()->sessionRecords(DeviceData::WhatsApp, group).size(), 1);
        // The newest chat shows first, headed by its partner's name.
        QTRY_COMPARE(view->messageModel()->title(), QStringLiteral("To: Alice Example"));
        QVERIFY(f.page->recoverButton()->isEnabled());
        QTest::qWait(100);
        saveShot(f.page.get(), QStringLiteral("whatsapp-read-in-part"));
    }
};

QTEST_MAIN(ChatPartReadTest)
#include "chatpartread_test.moc"
