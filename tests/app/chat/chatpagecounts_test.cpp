// The scan-result page's "Show All / Existing / Deleted" counts while a chat
// category is shown: those of the chat view's tab, after the scan's end and
// when the category is picked again.
#include "chatfixtures.h"
#include "chatinit.h"
#include "chatsessionfixtures.h"
#include "customtabbar.h"
#include "dataviewfactory.h"
#include "scanresultfixture.h"
#include "messageboxscript.h"
#include "natsmsview.h"
#include "whatsappchat.h"
#include "widgetkit.h"

#include <QComboBox>
#include <QtTest>

#include <thread>

using namespace ChatSessionFixtures;
using DeviceData::WaMessageInfo;

namespace
{
    // Base time in seconds; the text i of texts() is at Start + i.
    constexpr qint64 Start = 1650000000;

    // The item texts of the combo box in the page's tool bar, or an empty list when there is none,
    // so a comparison fails instead of crashing.
    QStringList shownCounts(ViewNativeDataManage &page)
    {
        QStringList texts;
        if (QComboBox *selector = page.toolBar()->findChild<QComboBox *>()) {
            for (int i = 0; i < selector->count(); ++i)
                texts << selector->itemText(i);
        }
        return texts;
    }

    // The three texts in the selector's order, e.g. counts(3, 2, 1) for one deleted chat of three.
    QStringList counts(int all, int existing, int deleted)
    {
        return {QStringLiteral("Show All (%1)").arg(all), QStringLiteral("Show Existing (%1)").arg(existing),
                QStringLiteral("Show Deleted (%1)").arg(deleted)};
    }

    // A function-local static, since a message handler is a plain function that cannot capture a
    // list.
    QStringList &warnings()
    {
        static QStringList kept;
        return kept;
    }

    // Keeps messages of every type; the test looks among them for "No such method".
    void keepWarnings(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        warnings() << message;
    }

    QList<WaMessageInfo> texts(int n)
    {
        QList<WaMessageInfo> messages;
        for (int i = 0; i < n; ++i)
            messages << waText(QStringLiteral("message %1").arg(i), Start + i);
        return messages;
    }
}

class ChatPageCountsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each category gets a factory for its chat view, so the page builds WhatsAppChat and
    // NatSmsView.
    void initTestCase()
    {
        initWidgetKit();
        initChat();
        DataViewFactory::registerView(DeviceData::WhatsApp, 3,
                                      [](int typeId) -> AbstractDataView * { return new WhatsAppChat(typeId); });
        DataViewFactory::registerView(DeviceData::Messages, 3,
                                      [](int typeId) -> AbstractDataView * { return new NatSmsView(typeId); });
    }

    // From Messages to WhatsApp and back: each shows its own counts, and the
    // page asks only the chat view being shown for them (the Messages view,
    // still shown while the page switches, has no such call).
    void switchingFromMessagesCountsTheChatsShown()
    {
        ScanResultFixture f;
        f.show();
        // Holds the scan at the WhatsApp step so records can be stored while it is still running.
        f.script.holdAt(DBAPP_WHATSAPP, 0);
        f.startScan({DeviceData::Messages, DeviceData::WhatsApp});
        QVERIFY(f.script.waitHeld());
        // Records are stored from another thread; join() makes sure all are in before the counts
        // are checked.
        std::thread([] {
            DeviceParser *store = DeviceParser::instance();
            for (const QVariant &conversation :
                 {ChatFixtures::storeConversation(QStringLiteral("+15550001"), QStringLiteral("Ann"),
                                                  {ChatFixtures::text(QStringLiteral("Hi"), Start)}),
                  ChatFixtures::storeConversation(QStringLiteral("+15550002"), QStringLiteral("Bob"),
                                                  {ChatFixtures::text(QStringLiteral("Yo"), Start + 1)})})
                store->appendRecord(DeviceData::DeviceGroup, DeviceData::Messages, conversation);
            for (const QVariant &session :
                 {storeWa(waSession(1, "ann@s.whatsapp.net", "Ann"), texts(2)),
                  storeWa(waSession(2, "bob@s.whatsapp.net", "Bob"), texts(1)),
                  storeWa(waSession(3, "cem@s.whatsapp.net", "Cem", 0, QString(), true), texts(1))})
                store->appendRecord(DeviceData::DeviceGroup, DeviceData::WhatsApp, session);
        }).join();
        QTRY_COMPARE(f.countOf(DeviceData::WhatsApp), 3);
        // Set up before the release, as the scan's end may open a message box.
        MessageBoxScript boxes({1});
        f.script.release();
        QVERIFY(f.waitForResult());

        warnings().clear();
        // The handler is swapped in only around the picks and put back afterwards; the list is
        // cleared first.
        const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
        f.pick(DeviceData::Messages);
        // Two conversations, none deleted.
        QTRY_COMPARE(shownCounts(*f.page), counts(2, 2, 0));
        f.pick(DeviceData::WhatsApp);
        QTRY_VERIFY(qobject_cast<WhatsAppChat *>(f.page->currentView()));
        // Three sessions with Cem's deleted: 3 in all, 2 existing, 1 deleted.
        QTRY_COMPARE(shownCounts(*f.page), counts(3, 2, 1));
        f.pick(DeviceData::Messages);
        QTRY_COMPARE(shownCounts(*f.page), counts(2, 2, 0));
        qInstallMessageHandler(previous);
        // On failure every kept message is printed.
        QVERIFY2(warnings().filter(QStringLiteral("No such method")).isEmpty(), qPrintable(warnings().join('\n')));
    }

    void whatsAppCountsAreThoseOfTheTab()
    {
        ScanResultFixture f;
        f.show();
        f.script.holdAt(DBAPP_WHATSAPP, 0);
        f.startScan({DeviceData::WhatsApp});
        QVERIFY(f.script.waitHeld());
        // Three single chats (one deleted) of different sizes, two groups.
        std::thread([] {
            // The single-chat tab shows Ann, Bob and the deleted Cem, giving 3, 2, 1; the group
            // tab shows Club and Team, giving 2, 2, 0.
            const QList<QVariant> sessions{
                storeWa(waSession(1, "ann@s.whatsapp.net", "Ann"), texts(5)),
                storeWa(waSession(2, "bob@s.whatsapp.net", "Bob"), texts(1)),
                storeWa(waSession(3, "cem@s.whatsapp.net", "Cem", 0, QString(), true), texts(2)),
                storeWa(waSession(4, "club@g.us", "Club", 2), texts(3)),
                storeWa(waSession(5, "team@g.us", "Team", 2), texts(1)),
            };
            for (const QVariant &session : sessions)
                DeviceParser::instance()->appendRecord(DeviceData::DeviceGroup, DeviceData::WhatsApp, session);
        }).join();
        // Shown while the scan runs, as a person may do.
        QTRY_COMPARE(f.countOf(DeviceData::WhatsApp), 5);
        f.pick(DeviceData::WhatsApp);
        QCOMPARE(f.page->currentCategory(), int(DeviceData::WhatsApp));

        // The scan's end gives the view its sorted list again.
        MessageBoxScript boxes({1});
        f.script.release();
        QVERIFY(f.waitForResult());
        auto *view = qobject_cast<WhatsAppChat *>(f.page->currentView());
        QVERIFY(view);
        // Waits for the search to finish, then runs pending events so the selector is up to date
        // before the comparison that does not retry.
        QTRY_VERIFY(!view->isSearching());
        QCoreApplication::processEvents();
        QCOMPARE(shownCounts(*f.page), counts(3, 2, 1));

        // Switching the view's tab must change the page's counts to those of the groups.
        view->tabBar()->setCurrentIndex(WhatsAppChat::GroupTab);
        QTRY_COMPARE(shownCounts(*f.page), counts(2, 2, 0));
    }
};

QTEST_MAIN(ChatPageCountsTest)
#include "chatpagecounts_test.moc"
