// A WhatsApp chat database read only in part, scanned by the real engine:
// the scan-result page marks the category as it marks a damaged one, says
// which table it could not read in full, names it in the end-of-scan box,
// and keeps what was read.
#include "chatinit.h"
#include "chatstoragebuilder.h"
#include "dataviewfactory.h"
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

    // The message table as a stripped or older database keeps it: only
    // some of the columns the scan reads.
    void aMessageTableWithoutColumnsIsMarkedOnItsCategory()
    {
        ScanResultFixture f {ScanVardex::ExecutorFactory()};
        BackupBuilder backup(QFile::encodeName(f.backup.path()).toStdString());
        ChatStorageBuilder chats;
        const std::string ann = "4915100001@s.whatsapp.net";
        chats.addPushName(ann, "Ann");
        const int single = chats.addSession(ann, "Ann");
        const int group = chats.addSession("120363@g.us", "Trip", 1);
        chats.addGroupMember(group, ann);
        for (int i = 0; i < 3; ++i) {
            ChatStorageBuilder::Message message;
            message.session = i < 2 ? single : group;
            message.fromJid = ann;
            message.text = "hello " + std::to_string(i);
            message.date = 700000000 + i;
            chats.addMessage(message);
        }
        const std::string chatStorage = chats.addTo(backup);
        backup.write();
        ChatStorageBuilder::stripMessageTable(backup.pathOf(chatStorage));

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
        QCOMPARE(failure->text(), QStringLiteral("This category could not be read in full: a database it needs "
                                                 "lacks columns of its table ZWAMESSAGE"));
        // The chats that were read stay, to be seen and recovered.
        auto *view = qobject_cast<WhatsAppChat *>(f.page->currentView());
        QVERIFY(view);
        QTRY_VERIFY(!view->isSearching());
        QCOMPARE(view->sessionModel()->rowCount(), 2);
        QVERIFY(f.page->recoverButton()->isEnabled());
        QTest::qWait(100);
        saveShot(f.page.get(), QStringLiteral("whatsapp-read-in-part"));
    }
};

QTEST_MAIN(ChatPartReadTest)
#include "chatpartread_test.moc"
