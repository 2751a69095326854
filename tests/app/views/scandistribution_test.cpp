// Records a scan stores reach the page's views and counts: on the GUI
// thread, once each, and with the view's rows being the store's rows once
// a category has ended.

#include "checkableheaderview.h"
#include "checkabletableview.h"
#include "ctoolbar.h"
#include "dataviewfactory.h"
#include "facetimecallhistorview.h"
#include "messageboxscript.h"
#include "recordaccess.h"
#include "scanresultfixture.h"
#include "shots.h"
#include "widgetkit.h"

#include <QCheckBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <thread>

using namespace DeviceData;

namespace
{
    // Gives the address field of a CHFTInfo held in the variant, so record lists can be compared
    // through one string per record.
    QString addressOf(const QVariant &record)
    {
        return record.value<CHFTInfo>().address;
    }

    // Keeps the order of the records, so a comparison with the scripted list also catches records
    // that were reordered, dropped or repeated.
    QStringList addresses(const QList<QVariant> &records)
    {
        QStringList list;
        for (const QVariant &record : records)
            list << addressOf(record);
        return list;
    }

    // Gives the expected addresses in the order the script feeds them, turning each wide-string
    // address into a QString.
    QStringList scriptedAddresses(const std::vector<STCallHistory> &calls)
    {
        QStringList list;
        for (const STCallHistory &call : calls)
            list << QString::fromStdWString(call.address);
        return list;
    }

    // A call view that notes the thread of every call the page makes.
    class ThreadNotingView : public FaceTimeCallHistorView
    {
    public:
        using FaceTimeCallHistorView::FaceTimeCallHistorView;
        // Static, so the notes outlive the view, which is deleted with the fixture; the checks run
        // only after the fixture's scope has closed.
        static inline QList<QThread *> threads;
        // Counts appendItem only. Records given through setDataList are not counted, so the count
        // shows how many arrived one by one after the view existed.
        static inline int appended = 0;

        // Notes the thread before it forwards the record, so the base view behaves exactly as it
        // would without the subclass.
        void appendItem(const QVariant &record) override
        {
            threads << QThread::currentThread();
            ++appended;
            FaceTimeCallHistorView::appendItem(record);
        }
        void setDataList(const QList<QVariant> &records) override
        {
            threads << QThread::currentThread();
            FaceTimeCallHistorView::setDataList(records);
        }
    };

    // A chat attachment view: what arrives by kind.
    class KindNotingView : public AbstractDataView
    {
    public:
        using AbstractDataView::AbstractDataView;
        // Holds (kind, record) pairs in arrival order, so the test can check both the kind and the
        // record of each delivery.
        QList<QPair<int, QVariant>> received;
        void appendItemByKind(int kind, const QVariant &record) override { received << qMakePair(kind, record); }
    };

    // A view the page keeps, as it keeps the messages.
    class KeptView : public AbstractDataView
    {
    public:
        // With delete-on-close off, closing the view when the page switches away leaves it alive,
        // so the page can show the same object again.
        explicit KeptView(int type) : AbstractDataView(type) { setAttribute(Qt::WA_DeleteOnClose, false); }
    };

    // Fills both sortName and firstName with the one name.
    QVariant contact(const QString &name)
    {
        ContactInfo record;
        record.sortName = name;
        record.firstName = name;
        return QVariant::fromValue(record);
    }

    // Always sets mediaKind to ImageKind. The kind that the store is told travels as a separate
    // argument, so a record made here can be sent as VideoKind.
    QVariant picture(const QString &name)
    {
        MediaInfo record;
        record.name = name;
        record.mediaKind = ImageKind;
        return QVariant::fromValue(record);
    }
}

class ScanDistributionTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test in this class.
    void initTestCase()
    {
        initWidgetKit();
        registerMetaTypes();
    }

    void aViewOpenedMidScanGetsEachRecordOnce()
    {
        ScanResultFixture f;
        f.show();
        const std::vector<STCallHistory> calls = scriptedCalls(50);
        f.script.setCalls(DBAPP_CALL_HISTORY, calls);
        // The scripted engine stops after storing 30 of the 50 calls, and waitHeld blocks until it
        // has stopped. The page's count therefore settles at 30 while the category is still open.
        f.script.holdAt(DBAPP_CALL_HISTORY, 30);
        f.startScan({CallHistory});
        QVERIFY(f.script.waitHeld());
        // QTRY is needed because counts reach the page through the feed on the GUI thread, some
        // time after the engine stores them.
        QTRY_COMPARE(f.countOf(CallHistory), 30);

        f.pick(CallHistory);
        QCOMPARE(f.page->currentCategory(), int(CallHistory));
        TableDataView *view = f.table();
        QVERIFY(view);
        // A view opened mid-scan starts with what the store holds, the first 30 calls in scripted
        // order.
        QCOMPARE(addresses(view->tableModel()->records()), scriptedAddresses(calls).mid(0, 30));
        // Nothing is ticked while the scan runs.
        QVERIFY(!view->tableModel()->isRowCheckable(0));
        QVERIFY(!view->tableView()->checkableHeader()->checkBox()->isEnabled());
        saveShot(f.page.get(), QStringLiteral("mid-scan"));

        // The rest arrives while the view is open: each record once.
        f.script.holdAt(DBAPP_CALL_HISTORY, 50);
        QVERIFY(f.script.waitHeld());
        QTRY_COMPARE(view->tableModel()->recordCount(), 50);
        // Waiting three feed intervals gives any repeated delivery time to show up. The comparison
        // that follows then proves that every call arrived exactly once.
        QTest::qWait(3 * ViewNativeDataManage::FeedIntervalMs);
        QCOMPARE(addresses(view->tableModel()->records()), scriptedAddresses(calls));
        QCOMPARE(f.countOf(CallHistory), 50);

        // Answers the end-of-scan success box with its first button.
        MessageBoxScript boxes({1});
        f.script.release();
        QVERIFY(f.waitForResult());
        // When the category ends, the shown view keeps its object: only its rows are replaced with
        // the store's sorted list.
        QCOMPARE(f.table(), view);
        // The store sorted the calls, newest first, when the category ended:
        // the view holds the store's list.
        const QList<QVariant> stored = DeviceParser::instance()->records(DeviceGroup, CallHistory);
        // Newest first: the last scripted call becomes the store's first record.
        QCOMPARE(addresses(stored).first(), scriptedAddresses(calls).last());
        QCOMPARE(addresses(view->tableModel()->records()), addresses(stored));
        QVERIFY(view->tableModel()->isRowCheckable(0));
        QCOMPARE(boxes.shown().size(), 1);
        QVERIFY(boxes.shown().first().text.contains(QStringLiteral("50 data has been scanned completely")));

        // A tick on row 3 as shown is the store's record 3, and only that one.
        CheckableTableView *table = view->tableView();
        // Column 0 of proxy row 3 holds the check cell; the click lands in its centre.
        const QModelIndex cell = view->proxyModel()->index(3, 0);
        const QString shownAddress = view->proxyModel()->index(3, 1).data(Qt::AccessibleTextRole).toString();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        const QList<QVariant> after = DeviceParser::instance()->records(DeviceGroup, CallHistory);
        for (int row = 0; row < after.size(); ++row)
            QCOMPARE(checkState(after.at(row)), row == 3 ? 2 : 0);
        QCOMPARE(after.at(3).value<CHFTInfo>().displayName, shownAddress);
        // One of 50 records ticked leaves the category's row at 1, partly ticked.
        QCOMPARE(f.rowOf(CallHistory).checkState, 1);
        saveShot(f.page.get(), QStringLiteral("ticked"));

        // Ticking the category in the list ticks every record of the store.
        f.tickCategory(CallHistory);
        for (const QVariant &record : DeviceParser::instance()->records(DeviceGroup, CallHistory))
            QCOMPARE(checkState(record), 2);
        // After the category tick, the view also reports everything ticked (2).
        QCOMPARE(view->checkState(false), 2);
    }

    void recordsReachViewsOnTheGuiThreadOnly()
    {
        DataViewFactory::registerView(FaceTime, 2, [](int id) { return new ThreadNotingView(DeviceGroup, id); });
        ThreadNotingView::threads.clear();
        ThreadNotingView::appended = 0;
        {
            ScanResultFixture f;
            f.show();
            f.script.setCalls(DBAPP_FACETIME, scriptedCalls(200));
            f.script.holdAt(DBAPP_FACETIME, 1);
            f.startScan({FaceTime});
            QVERIFY(f.script.waitHeld());
            QTRY_COMPARE(f.countOf(FaceTime), 1);
            f.pick(FaceTime);
            QVERIFY(f.table());
            f.script.holdAt(DBAPP_FACETIME, 200);
            QVERIFY(f.script.waitHeld());
            QTRY_COMPARE(f.table()->tableModel()->recordCount(), 200);
            // 200 calls minus the one already stored when the view was picked. That one reached
            // the view through setDataList, and the other 199 came one by one.
            QCOMPARE(ThreadNotingView::appended, 199);
            MessageBoxScript boxes({1});
            f.script.release();
            QVERIFY(f.waitForResult());
        }
        // Every call to either overridden method must have come on the application's thread, never
        // on the scan's.
        for (QThread *thread : qAsConst(ThreadNotingView::threads))
            QCOMPARE(thread, qApp->thread());
        DataViewFactory::registerView(FaceTime, 2,
                                      [](int id) { return new FaceTimeCallHistorView(DeviceGroup, id); });
    }

    // The first argument of the kind form is the attachment category, the
    // second the kind: a picture (kind 2) never counts for Messages (2).
    void kindRecordsTouchOnlyTheirAttachmentRow()
    {
        // The QPointer becomes null if the page deletes the view, so the check after picking shows
        // that the view the factory made is still alive.
        QPointer<KindNotingView> attachments;
        DataViewFactory::registerView(WhatsAppAttachment, 2, [&attachments](int id) {
            attachments = new KindNotingView(id);
            return attachments.data();
        });
        ScanResultFixture f;
        f.show();
        f.script.setCalls(DBAPP_CALL_HISTORY, scriptedCalls(2));
        f.script.holdAt(DBAPP_CALL_HISTORY, 2);
        f.startScan({Messages, CallHistory, WhatsApp});
        QVERIFY(f.script.waitHeld());
        // A separate thread plays the scan thread. It is joined before the wait, so the record has
        // been handed over before the count is polled.
        std::thread([] {
            // The last argument is the category's total: one record sent with total 3 gives a
            // count of 3.
            DeviceParser::instance()->dataReceivedV1(WhatsAppAttachment, ImageKind, picture("a.jpg"), 3);
        }).join();
        QTRY_COMPARE(f.countOf(WhatsAppAttachment), 3);
        QCOMPARE(f.countOf(CallHistory), 2);
        // Messages is category 2 and the picture is kind 2. None of these rows may change, because
        // the kind is not a category.
        for (int id : {Messages, MessagesAttachment, WhatsApp})
            QCOMPARE(f.countOf(id), 0);

        // Its view gets the records above what it was given, by kind.
        f.pick(WhatsAppAttachment);
        QVERIFY(attachments);
        std::thread([] {
            DeviceParser *store = DeviceParser::instance();
            store->dataReceivedV1(WhatsAppAttachment, VideoKind, picture("b.mov"), 4);
            // Its category is CallHistory, so this record must not reach the attachment view, even
            // though its kind is a picture.
            store->dataReceivedV1(CallHistory, ImageKind, picture("c.jpg"), 5); // not its category
        }).join();
        QTRY_COMPARE(attachments->received.size(), 1);
        // Waits long enough for a stray delivery to arrive, then checks that the view still has
        // only one record.
        QTest::qWait(3 * ViewNativeDataManage::FeedIntervalMs);
        QCOMPARE(attachments->received.size(), 1);
        QCOMPARE(attachments->received.first().first, int(VideoKind));
        QCOMPARE(attachments->received.first().second.value<MediaInfo>().name, QStringLiteral("b.mov"));
        QCOMPARE(f.countOf(WhatsAppAttachment), 4);
        QCOMPARE(f.countOf(Messages), 0);

        MessageBoxScript boxes({1});
        f.script.release();
        QVERIFY(f.waitForResult());
        // A null creator removes the test's view for this category again.
        DataViewFactory::registerView(WhatsAppAttachment, 2, nullptr);
    }

    void aCategoryWithoutAViewStillCountsAndTicks()
    {
        // Contacts without their view for this test.
        const DataViewFactory::Row contactsRow = *DataViewFactory::find(Contacts);
        DataViewFactory::registerView(Contacts, 2, nullptr);
        // The guard runs on every way out of the function, including an early return from a failed
        // QVERIFY, so later tests get the Contacts view back.
        const auto restore = qScopeGuard(
            [&contactsRow] { DataViewFactory::registerView(contactsRow.id, contactsRow.barType, contactsRow.create); });
        ScanResultFixture f;
        f.show();
        f.script.setCalls(DBAPP_CALL_HISTORY, scriptedCalls(4));
        // Holding at 0 pauses before any call is stored, so the contacts appended meanwhile land
        // while the scan is still open.
        f.script.holdAt(DBAPP_CALL_HISTORY, 0);
        f.startScan({CallHistory, Contacts});
        QVERIFY(f.script.waitHeld());
        std::thread([] {
            for (const char *name : {"Ann", "Ben", "Cem"})
                DeviceParser::instance()->appendRecord(DeviceGroup, Contacts, contact(name));
        }).join();
        QTRY_COMPARE(f.countOf(Contacts), 3);

        MessageBoxScript boxes({1});
        f.script.release();
        QVERIFY(f.waitForResult());
        // 7 is the 4 scripted calls plus the 3 contacts.
        QVERIFY(boxes.shown().first().text.contains(QStringLiteral("7 data has been scanned completely")));
        // The first category with records is shown by itself.
        QCOMPARE(f.page->currentCategory(), int(CallHistory));

        f.pick(Contacts);
        // Without a view, picking the category leaves no current category (-1) and no view. The
        // page shows neither the no-data page nor the progress page.
        QCOMPARE(f.page->currentCategory(), -1);
        QVERIFY(!f.page->currentView());
        QVERIFY(f.page->shownPage() != f.page->noDataPage());
        QVERIFY(f.page->shownPage() != f.page->analysingPage());

        f.tickCategory(Contacts);
        QCOMPARE(f.rowOf(Contacts).checkState, 2);
        const QList<QVariant> contacts = DeviceParser::instance()->records(DeviceGroup, Contacts);
        QCOMPARE(contacts.size(), 3);
        for (const QVariant &record : contacts)
            QCOMPARE(checkState(record), 2);
        // The calls are untouched; the export's list is the ticked one.
        for (const QVariant &record : DeviceParser::instance()->records(DeviceGroup, CallHistory))
            QCOMPARE(checkState(record), 0);
        // Only Contacts is listed as checked, since the calls stayed unticked.
        QCOMPARE(f.page->navigation()->checkedCategories(), QList<int>{Contacts});
        // A second tick clears the category, and with it every record in the store.
        f.tickCategory(Contacts);
        for (const QVariant &record : DeviceParser::instance()->records(DeviceGroup, Contacts))
            QCOMPARE(checkState(record), 0);

        f.pick(CallHistory);
        QVERIFY(f.table());
        QCOMPARE(f.table()->tableModel()->recordCount(), 4);
    }

    void switchingMakesNewViewsButKeepsAKeptOne()
    {
        QList<QPointer<AbstractDataView>> made;
        // Messages uses bar type 3. The test's view keeps itself alive when closed, and each view
        // the factory makes is collected so the test can count them.
        DataViewFactory::registerView(Messages, 3, [&made](int id) {
            auto *view = new KeptView(id);
            made << view;
            return view;
        });
        ScanResultFixture f;
        f.show();
        f.script.setCalls(DBAPP_CALL_HISTORY, scriptedCalls(3));
        f.script.setCalls(DBAPP_FACETIME, scriptedCalls(2, 5000));
        {
            MessageBoxScript boxes({1});
            f.startScan({Messages, CallHistory, FaceTime});
            // Messages has no records: make its row usable.
            f.page->navigation()->setCategoryCount(Messages, 1);
            QVERIFY(f.waitForResult());
        }
        f.pick(Messages);
        QPointer<AbstractDataView> messages = f.page->currentView();
        QVERIFY(messages);
        QCOMPARE(f.page->toolBar()->barType(), 3);

        f.pick(CallHistory);
        QPointer<AbstractDataView> calls = f.page->currentView();
        QCOMPARE(f.page->toolBar()->barType(), 2);
        // A search; the next view starts without one, and the same word
        // typed there searches again.
        emit f.page->toolBar()->searched(QStringLiteral("1001"));
        // Of the three scripted calls, only one matches the search word.
        QCOMPARE(f.table()->proxyModel()->rowCount(), 1);
        f.pick(Messages);
        QCOMPARE(f.page->currentView(), messages.data());
        // QTRY waits until the calls view, left for the kept Messages view, has actually been
        // deleted.
        QTRY_VERIFY(!calls); // deleted
        f.pick(CallHistory);
        QVERIFY(f.page->currentView() != calls.data());
        // The new calls view starts unfiltered, with all three rows.
        QCOMPARE(f.table()->proxyModel()->rowCount(), 3);
        emit f.page->toolBar()->searched(QStringLiteral("1001"));
        QCOMPARE(f.table()->proxyModel()->rowCount(), 1);
        // Only one Messages view was ever made: going back to it reused the kept one.
        QCOMPARE(made.size(), 1);
        DataViewFactory::registerView(Messages, 3, nullptr);
    }

    // A kept view that is built ahead is made while its category's scan
    // runs, not when the result is shown, and is the one shown then.
    void aViewBuiltAheadIsReadyWhenTheScanEnds()
    {
        QList<QPointer<AbstractDataView>> made;
        QList<bool> madeWhileScanning;
        QList<int> prepared; // the views made before each preparation
        ScanResultFixture f;
        // The fourth argument is a list of preparation steps run before the view is made. Each
        // step notes how many views exist at that moment. The first returns false on its first
        // call and true on its second, and the second returns true at once. This gives three
        // calls, all seen with 0 views.
        DataViewFactory::registerView(
            Messages, 3,
            [&made, &madeWhileScanning, &f](int id) {
                auto *view = new KeptView(id);
                made << view;
                // Notes whether the toolbar was in scanning mode when the view was made.
                madeWhileScanning << f.page->toolBar()->isScanning();
                return view;
            },
            {[&prepared, &made] {
                 // Waits for work elsewhere the first time.
                 prepared << made.size();
                 return prepared.size() > 1;
             },
             [&prepared, &made] {
                 prepared << made.size();
                 return true;
             }});
        // Unregisters the view on every way out of the function.
        const auto restore = qScopeGuard([] { DataViewFactory::registerView(Messages, 3, nullptr); });
        f.show();
        f.script.setCalls(DBAPP_CALL_HISTORY, scriptedCalls(3));
        f.script.holdAt(DBAPP_CALL_HISTORY, 0);
        f.startScan({CallHistory, Messages});
        QVERIFY(f.script.waitHeld());
        QTRY_COMPARE(made.size(), 1);
        QVERIFY(made.first());
        QCOMPARE(madeWhileScanning, QList<bool>{true});
        // Each step until it was done, before the view was made.
        QCOMPARE(prepared, (QList<int>{0, 0, 0}));
        // Built, not shown: the scan still shows its progress.
        QCOMPARE(f.page->shownPage(), f.page->analysingPage());
        // The view built ahead is already parented to the page, though the progress page is still
        // the one shown.
        QCOMPARE(made.first()->parentWidget(), f.page.get());

        {
            MessageBoxScript boxes({1});
            f.script.release();
            QVERIFY(f.waitForResult());
            QCOMPARE(boxes.shown().size(), 1);
        }
        // Messages has no records, so the row needs a count before it can be picked.
        f.page->navigation()->setCategoryCount(Messages, 1);
        f.pick(Messages);
        QCOMPARE(f.page->currentView(), made.first().data());
        QCOMPARE(f.page->toolBar()->barType(), 3);
        QCOMPARE(made.size(), 1);

        // A view not built ahead is made when it is shown, as before.
        f.pick(CallHistory);
        QVERIFY(f.table());
        QCOMPARE(f.table()->tableModel()->recordCount(), 3);
        QCOMPARE(made.size(), 1);
        // Making the CallHistory view ran none of the Messages preparation steps again.
        QCOMPARE(prepared, (QList<int>{0, 0, 0}));
    }
};

QTEST_MAIN(ScanDistributionTest)
#include "scandistribution_test.moc"
