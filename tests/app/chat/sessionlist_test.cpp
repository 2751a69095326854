// The session lists of the WhatsApp and LINE views: reloads by keyword and
// filter mode, counts per kind, ticks written to the store's rows by session
// id, the row's box, the Keep selector, and reloads that are cancelled or
// outlived by their view. Runs under the thread checker too.
#include "appevent.h"
#include "chatinfomodel.h"
#include "chatinit.h"
#include "chatsearchpool.h"
#include "chatsessiondelegate.h"
#include "chatsessionfixtures.h"
#include "chatsessionmodel.h"
#include "chatsessionproxymodel.h"
#include "customtabbar.h"
#include "itemroles.h"
#include "linechat.h"
#include "linechatinfomodel.h"
#include "linechatproxymodel.h"
#include "linechatmodel.h"
#include "linekeeptableheaderview.h"
#include "recordaccess.h"
#include "threadpool.h"
#include "wachatinfomodel.h"
#include "wachatmodel.h"
#include "whatsappchat.h"
#include "widgetkit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QListView>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ChatSessionFixtures;
using DeviceData::WaMessageInfo;

namespace
{
    // A fixed base time in seconds; every message time below is Start plus a small offset, so the
    // tests can compare which message is newer by its offset alone.
    constexpr qint64 Start = 1650000000;

    // Ann: an older message holds "kiwi"; Bob: nothing; Carol (deleted): her
    // newest holds "KIWI"; Dan: no messages; a group and a starred message
    // that hold it too.
    void storeWhatsApp()
    {
        // Appended last to Ann's messages, so the store's record keeps it as her last message, as
        // the check-state test reads back; a reload without a keyword still previews "ok" (Start +
        // 400) instead.
        WaMessageInfo quote = waText(QStringLiteral("the quoted one"), Start + 1);
        quote.isQuote = 1;
        // Stored in this order: Ann, Bob, Carol, Dan, Club, "Ann to you". The individual tab shows
        // the first four; Club (kind 2) shows only in the group tab and "Ann to you" (kind 101)
        // only in the starred tab, as the tests below show.
        storeWaList({
            storeWa(waSession(1, "ann@s.whatsapp.net", "Ann"),
                    {waText("kiwi tonight?", Start + 100), waText("ok", Start + 400), quote}),
            storeWa(waSession(2, "bob@s.whatsapp.net", "Bob"), {waText("hi", Start + 200)}),
            storeWa(waSession(3, "carol@s.whatsapp.net", "Carol", 0, QString(), true),
                    {waText("no", Start + 150), waText("KIWI!", Start + 500)}),
            storeWa(waSession(4, "dan@s.whatsapp.net", "Dan kiwi"), {}),
            storeWa(waSession(5, "club@g.us", "Club", 2, "_$!<ann@s.whatsapp.net>!$_"), {waText("kiwi", Start + 50)}),
            storeWa(waSession(6, "ann@s.whatsapp.net", "Ann to you", 101), {waText("kiwi star", Start + 60)}),
        });
    }

    // Reads NameRole from every proxy row in row order, so comparisons check both which sessions
    // show and their order.
    QStringList shownNames(ChatSessionView &view)
    {
        QStringList names;
        for (int row = 0; row < view.proxyModel()->rowCount(); ++row)
            names << view.proxyModel()->index(row, 0).data(ChatSessionModel::NameRole).toString();
        return names;
    }

    // Returns the record of the first shown row with that name, or an invalid QVariant when no row
    // has it, which waOf and lineOf then unwrap.
    QVariant shownRecord(ChatSessionView &view, const QString &name)
    {
        for (int row = 0; row < view.proxyModel()->rowCount(); ++row) {
            const QModelIndex index = view.proxyModel()->index(row, 0);
            if (index.data(ChatSessionModel::NameRole).toString() == name)
                return index.data(Qt::DisplayRole);
        }
        return {};
    }

    // The spies count only signals emitted after they are made, so a test builds them after
    // setDataList to count just its own reloads, or before it to catch the counts that come with
    // the list.
    struct Spies
    {
        explicit Spies(AbstractDataView &view)
            : started(&view, &AbstractDataView::started)
            , finished(&view, &AbstractDataView::finish)
            , counts(&view, &AbstractDataView::indexCountChanged)
        {
        }
        QSignalSpy started;
        QSignalSpy finished;
        QSignalSpy counts;

        // Takes argument 1 of the last three indexCountChanged emissions, oldest first; with five
        // emissions i runs from 2 to 4. In these tests the three values track the rows shown,
        // those not deleted and the deleted ones: a "kiwi" search shows Ann and the deleted Carol,
        // giving 2, 1, 1.
        QList<int> lastCounts() const
        {
            QList<int> last;
            for (int i = qMax(0, counts.size() - 3); i < counts.size(); ++i)
                last << counts.at(i).at(1).toInt();
            return last;
        }
    };

    // The finish count is cumulative over the whole test, so each call names the running total;
    // checking starts against finishes afterwards catches a reload that began and never ended.
    void waitForReload(Spies &spies, int finishes)
    {
        QTRY_COMPARE_WITH_TIMEOUT(spies.finished.count(), finishes, 10000);
        QCOMPARE(spies.started.count(), spies.finished.count());
    }

    // Runs everything handed to the search pool so far.
    void drainPool()
    {
        // Waits on an empty task committed after everything already handed to the pool; callers
        // then process events so results sent back to the main thread are delivered too.
        chatSearchPool().commit([] {}).wait();
    }
}

class SessionListTest : public QObject
{
    Q_OBJECT

private slots:
    // Registrations needed once per process, before any view or record type is used.
    void initTestCase()
    {
        initWidgetKit();
        initChat();
        DeviceData::registerMetaTypes();
    }

    // Clears the shared parser before each test, so stored lists and display names such as the one
    // set for "u7" never leak into the next test.
    void init() { DeviceParser::instance()->clearAll(); }

    void whatsAppSearchAndModes()
    {
        storeWhatsApp();
        // The view is on its individual tab at first, so the group and starred sessions are left
        // out, while Dan shows although he has no messages.
        WhatsAppChat view(DeviceData::WhatsApp);
        view.setDataList(storedList(DeviceData::WhatsApp));
        QCOMPARE(shownNames(view), (QStringList{"Ann", "Bob", "Carol", "Dan kiwi"}));
        Spies spies(view);

        // Start 1 and finish 1: a reload begins at once and runs on the search pool.
        view.search(QStringLiteral("kiwi"));
        // It returns at once; the result comes with the finish.
        QCOMPARE(spies.started.count(), 1);
        QVERIFY(view.isSearching());
        waitForReload(spies, 1);
        // A name is not searched; Carol is found by her newest message, Ann by
        // an older one, which she now previews.
        QCOMPARE(shownNames(view), (QStringList{"Ann", "Carol"}));
        // Ann's row now carries the matching message and its time, Start + 100, not her newest
        // "ok" at Start + 400.
        const auto ann = waOf(shownRecord(view, "Ann"));
        QCOMPARE(ann.time, Start + 100);
        QCOMPARE(ann.lastMessage.value<WaMessageInfo>().text, QStringLiteral("kiwi tonight?"));
        QCOMPARE(spies.lastCounts(), (QList<int>{2, 1, 1}));
        QCOMPARE(view.messageModel()->keyword(), QStringLiteral("kiwi"));

        // Each filter mode change is a reload of its own, finishes 2 and 3: mode 2 keeps only the
        // deleted Carol, mode 1 only Ann.
        view.setFilterMode(2);
        waitForReload(spies, 2);
        QCOMPARE(shownNames(view), QStringList{"Carol"});
        view.setFilterMode(1);
        waitForReload(spies, 3);
        QCOMPARE(shownNames(view), QStringList{"Ann"});

        // Counts per kind: the group tab has its own.
        view.tabBar()->setCurrentIndex(WhatsAppChat::GroupTab);
        // No wait here: the tab switch shows Club at once, still under "kiwi" and filter mode 1,
        // and the group tab gets its own three counts.
        QCOMPARE(shownNames(view), QStringList{"Club"});
        QCOMPARE(spies.lastCounts(), (QList<int>{1, 1, 0}));

        // Without a keyword every session is back with its own last message,
        // not a quoted copy; one without messages has time 0.
        view.tabBar()->setCurrentIndex(WhatsAppChat::IndividualTab);
        // The filter mode goes back first, then the keyword, each a reload, finishes 4 and 5.
        view.setFilterMode(0);
        waitForReload(spies, 4);
        view.search(QString());
        waitForReload(spies, 5);
        QCOMPARE(shownNames(view), (QStringList{"Ann", "Bob", "Carol", "Dan kiwi"}));
        QCOMPARE(waOf(shownRecord(view, "Ann")).lastMessage.value<WaMessageInfo>().text, QStringLiteral("ok"));
        // Dan has no messages, so his row's time stays 0 instead of taking any message's time.
        QCOMPARE(waOf(shownRecord(view, "Dan kiwi")).time, 0);
        // All four individual sessions: 4 shown, 3 not deleted, the deleted Carol.
        QCOMPARE(spies.lastCounts(), (QList<int>{4, 3, 1}));
    }

    void aKeywordNothingHoldsShowsNoSession()
    {
        storeWhatsApp();
        WhatsAppChat view(DeviceData::WhatsApp);
        view.setDataList(storedList(DeviceData::WhatsApp));
        Spies spies(view);
        view.search(QStringLiteral("nowhere"));
        waitForReload(spies, 1);
        // Nothing matches, so no row is left to open and the message pane stays empty with no
        // title.
        QCOMPARE(view.proxyModel()->rowCount(), 0);
        QCOMPARE(spies.lastCounts(), (QList<int>{0, 0, 0}));
        QCOMPARE(view.messageModel()->totalRows(), 0);
        QCOMPARE(view.messageModel()->title(), QString());
    }

    // Kiwi fans matches only by name and Ren only by a message; the group (kind 2) and the Keep
    // session (kind 100) fall outside the individual tab.
    void lineSearchFindsNamesAndMessages()
    {
        storeLineList({
            storeLine(lineSession(1, "u1", "Kiwi fans"), {lineText("hello", Start), lineText("bye", Start + 10)}),
            storeLine(lineSession(2, "u2", "Ren"), {lineText("a kiwi", Start + 20), lineText("no", Start + 30)}),
            storeLine(lineSession(3, "g1", "Group", 2, "_$!<u2>!$_"), {lineText("kiwi", Start + 5)}),
            storeLine(lineSession(4, "keep", "LINE Keep", 100), {lineText("kiwi kept", Start + 1)}),
        });
        LineChat view(DeviceData::Line);
        view.setDataList(storedList(DeviceData::Line));
        Spies spies(view);
        view.search(QStringLiteral("kiwi"));
        waitForReload(spies, 1);
        // Unlike the WhatsApp list, a LINE name counts as a match, so Kiwi fans shows although
        // none of its messages hold the keyword.
        QCOMPARE(shownNames(view), (QStringList{"Kiwi fans", "Ren"}));
        // Found by its name, the session shows every message.
        QCOMPARE(view.messageModel()->totalRows(), 4);
        // Ren shows the matching message's time, Start + 20, not her newest at Start + 30.
        QCOMPARE(lineOf(shownRecord(view, "Ren")).time, Start + 20);
        // Kind counts are per kind of session matched by the search: kind 0 has Kiwi fans and Ren,
        // kind 2 the group, kind 100 the Keep session.
        QCOMPARE(view.sessionModel()->kindCounts().value(0).total, 2);
        QCOMPARE(view.sessionModel()->kindCounts().value(2).total, 1);
        QCOMPARE(view.sessionModel()->kindCounts().value(100).total, 1);
        QCOMPARE(view.currentSessionKind(), 0);
    }

    void aNewerSearchCancelsTheRunningOne()
    {
        storeWhatsApp();
        WhatsAppChat view(DeviceData::WhatsApp);
        view.setDataList(storedList(DeviceData::WhatsApp));
        Spies spies(view);
        view.search(QStringLiteral("kiwi"));
        // Starting a second search ends the first at once, so a finish is counted before any
        // result comes.
        view.search(QStringLiteral("hi"));
        // The first ended at once, unfinished.
        QCOMPARE(spies.finished.count(), 1);
        waitForReload(spies, 2);
        // After the pool and the event queue are drained, the cancelled search must still add no
        // third finish and its result must not replace "hi"'s, which only Bob's message holds.
        drainPool();
        QCoreApplication::processEvents();
        QCOMPARE(spies.finished.count(), 2);
        QCOMPARE(shownNames(view), QStringList{"Bob"});

        // A tab change makes the running one again for the new tab.
        view.search(QStringLiteral("kiwi"));
        // Switching tabs cancels the running "kiwi" search (finish 3) and starts it again for the
        // starred tab (finish 4), where only "Ann to you" holds "kiwi".
        view.tabBar()->setCurrentIndex(WhatsAppChat::StarredTab);
        waitForReload(spies, 4);
        QCOMPARE(shownNames(view), QStringList{"Ann to you"});
        // clear ends one too.
        view.search(QStringLiteral("kiwi"));
        // clear ends the running search synchronously, so starts and finishes are both 5 before
        // the pool is drained, and the late result must leave the list empty.
        view.clear();
        QCOMPARE(spies.finished.count(), 5);
        QCOMPARE(spies.started.count(), 5);
        drainPool();
        QCoreApplication::processEvents();
        QCOMPARE(view.proxyModel()->rowCount(), 0);
    }

    void aViewGoneDuringAReload()
    {
        // Enough messages that the reload is still running when the view goes.
        QList<QVariant> sessions;
        // 20 sessions of 2000 messages each, 40000 in all, and a keyword nothing holds, so the
        // search scans every message and is still running when the view is deleted.
        for (int s = 0; s < 20; ++s) {
            QList<WaMessageInfo> messages;
            for (int i = 0; i < 2000; ++i)
                messages.append(waText(QStringLiteral("message %1").arg(i), Start + i));
            sessions.append(storeWa(waSession(s + 1, QStringLiteral("p%1@s.whatsapp.net").arg(s), "P"), messages));
        }
        storeWaList(sessions);
        // Three rounds: the view is deleted at once, after a 1 ms wait, and at once again. No
        // comparison follows: the test passes if the drained pool and delivered events don't touch
        // the deleted view.
        for (int round = 0; round < 3; ++round) {
            auto view = std::make_unique<WhatsAppChat>(DeviceData::WhatsApp);
            view->setDataList(storedList(DeviceData::WhatsApp));
            view->search(QStringLiteral("nothing holds this"));
            if (round == 1)
                QTest::qWait(1);
            view.reset();
            drainPool();
            QCoreApplication::processEvents();
        }
    }

    void ticksReachTheStoresRowById()
    {
        storeWhatsApp();
        WhatsAppChat view(DeviceData::WhatsApp);
        view.resize(800, 500);
        view.setDataList(storedList(DeviceData::WhatsApp));
        view.setCheckEnabled(true);
        // The store has moved on meanwhile: another session stands first.
        QList<QVariant> stored = storedList(DeviceData::WhatsApp);
        stored.prepend(storeWa(waSession(9, "zed@s.whatsapp.net", "Zed"), {waText("late", Start)}));
        storeWaList(stored);

        QSignalSpy checks(&view, &AbstractDataView::checkStateChanged);
        // The tick on the view's row 1 must reach Bob by session id, at store index 2, not
        // whatever stands at index 1.
        emit view.sessionDelegate()->checkBoxClicked(view.proxyModel()->index(1, 0));
        QCOMPARE(checks.count(), 1);
        const QList<QVariant> after = storedList(DeviceData::WhatsApp);
        QCOMPARE(waOf(after.at(0)).title, QStringLiteral("Zed"));
        QCOMPARE(DeviceData::checkState(after.at(0)), 0);
        QCOMPARE(waOf(after.at(2)).title, QStringLiteral("Bob"));
        QCOMPARE(DeviceData::checkState(after.at(2)), 2);
        QCOMPARE(view.checkedCount(), 1);

        // All: only the check states of the store's own list change, a
        // search's previews do not reach it.
        Spies spies(view);
        view.search(QStringLiteral("kiwi"));
        waitForReload(spies, 1);
        // With a search shown, ticking all still writes to all 7 stored records, Zed included, and
        // Ann's stored record keeps its own last message, not the search's "kiwi tonight?"
        // preview.
        view.setAllChecked(2, false, true);
        const QList<QVariant> all = storedList(DeviceData::WhatsApp);
        QCOMPARE(all.size(), 7);
        for (const QVariant &record : all)
            QCOMPARE(DeviceData::checkState(record), 2);
        QCOMPARE(waOf(all.at(1)).lastMessage.value<WaMessageInfo>().text, QStringLiteral("the quoted one"));
        QCOMPARE(view.checkState(false), 2);
        // The shown rows alone: Ann and Carol.
        view.setAllChecked(0, true, true);
        QCOMPARE(view.checkState(true), 0);
        QCOMPARE(view.checkState(false), 1);
        QCOMPARE(DeviceData::checkState(storedList(DeviceData::WhatsApp).at(1)), 0);
        QCOMPARE(DeviceData::checkState(storedList(DeviceData::WhatsApp).at(2)), 2);
    }

    void theOnlySessionChecked()
    {
        storeWaList({storeWa(waSession(1, "a@s.whatsapp.net", "A"), {waText("x", Start)})});
        WhatsAppChat view(DeviceData::WhatsApp);
        // The spies come before setDataList here, so they see the counts the list itself brings:
        // one session, not deleted.
        Spies spies(view);
        view.setDataList(storedList(DeviceData::WhatsApp));
        // The tool bar gets the tab's counts with the list.
        QCOMPARE(spies.lastCounts(), (QList<int>{1, 1, 0}));
        view.setCheckEnabled(true);
        const QModelIndex row = view.proxyModel()->index(0, 0);
        // A click toggles: 0 becomes 2, and a second click on the same row returns it to 0.
        emit view.sessionDelegate()->checkBoxClicked(row);
        QCOMPARE(view.checkState(false), 2);
        QCOMPARE(view.checkState(true), 2);
        emit view.sessionDelegate()->checkBoxClicked(row);
        QCOMPARE(view.checkState(false), 0);
        // Not while checking is off.
        view.setCheckEnabled(false);
        // With checking off, the click neither changes the view's state nor writes to the store.
        emit view.sessionDelegate()->checkBoxClicked(row);
        QCOMPARE(view.checkState(false), 0);
        QCOMPARE(DeviceData::checkState(storedList(DeviceData::WhatsApp).at(0)), 0);
    }

    void theRowsBoxAndTheRow()
    {
        storeWhatsApp();
        WhatsAppChat view(DeviceData::WhatsApp);
        view.resize(900, 500);
        // Shown and exposed, so mouse and key clicks reach a laid-out viewport with real row
        // rectangles.
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setDataList(storedList(DeviceData::WhatsApp));
        view.setCheckEnabled(true);
        QListView *list = view.listView();
        const QRect bob = list->visualRect(view.proxyModel()->index(1, 0));
        // Inside the drawn box but left of where clicks count: no tick.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(bob.x() + 17, bob.center().y()));
        QCOMPARE(view.checkedCount(), 0);
        // The first click still makes Bob current, and his messages load asynchronously, hence the
        // retrying comparison of the title.
        QCOMPARE(view.sessionDelegate()->currentRow(), 1);
        QTRY_COMPARE(view.messageModel()->title(), QStringLiteral("To: bob(+bob)"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(bob.x() + 38, bob.center().y()));
        QCOMPARE(view.checkedCount(), 1);
        // Keys: the next row shows, Space ticks it.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(view.sessionDelegate()->currentRow(), 2);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(view.checkedCount(), 2);
        QCOMPARE(view.proxyModel()->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(view.proxyModel()->index(2, 0).flags() & Qt::ItemIsUserCheckable);
    }

    void sessionModelRolesAndPages()
    {
        WaChatModel model;
        QList<QVariant> sessions;
        for (int i = 0; i < 250; ++i)
            sessions.append(QVariant::fromValue(waSession(i, QStringLiteral("%1@s").arg(i), "S")));
        // Loading in pages gives 100 rows at first; each fetchMore adds up to 100, so 250 sessions
        // take 100, 200, then the last 50, after which nothing is left to fetch.
        model.setList(sessions, false);
        QCOMPARE(model.rowCount(), 100);
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 200);
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 250);
        QVERIFY(!model.canFetchMore(QModelIndex()));
        // Loading with the second argument true gives all 250 rows at once.
        model.setList(sessions, true);
        QCOMPARE(model.rowCount(), 250);

        const QModelIndex first = model.index(0);
        // Only the model's own CheckStateRole is written; roles 100 and 358 and Qt::CheckStateRole
        // are all refused, and the record's state stays 0.
        QVERIFY(!model.setData(first, 2, 100));
        QVERIFY(!model.setData(first, 2, 358));
        QVERIFY(!model.setData(first, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(first.data(CheckStateRole).toInt(), 0);
        QVERIFY(model.setData(first, 2, CheckStateRole));
        QCOMPARE(DeviceData::checkState(model.record(0)), 2);
        // Writing a path through DisplayRole is read back through ContactTextRole.
        QVERIFY(model.setData(first, QStringLiteral("/pictures/s.jpg"), Qt::DisplayRole));
        QCOMPARE(first.data(ContactTextRole).toString(), QStringLiteral("/pictures/s.jpg"));
        // 129 is Qt::AlignLeft (1) combined with Qt::AlignVCenter (128).
        QCOMPARE(first.data(Qt::TextAlignmentRole).toInt(), 129);
        QCOMPARE(first.data(Qt::ForegroundRole).value<QColor>(), QColor(51, 51, 51));
        // Row 250 is one past the last row, so it yields an invalid QVariant instead of a record.
        QVERIFY(!model.index(250).data(Qt::DisplayRole).isValid());
    }

    // A chat without a picture of its own shows a group's or a person's: a
    // group whose members the backup does not hold is a group.
    void groupsWithoutMembersShowTheGroupPicture()
    {
        WaChatModel model;
        model.setList({QVariant::fromValue(waSession(1, "ann@s.whatsapp.net", "Ann")),
                       QVariant::fromValue(waSession(2, "club@g.us", "Club", 2, "_$!<ann@s.whatsapp.net>!$_")),
                       QVariant::fromValue(waSession(3, "trip@g.us", "Example Group", 2))},
                      true);
        QList<bool> groups;
        for (int row = 0; row < model.rowCount(); ++row)
            groups << model.index(row).data(ChatSessionModel::GroupRole).toBool();
        // Club has a member string and "Example Group" has none, yet both read as groups; Ann is a
        // person.
        QCOMPARE(groups, QList<bool>({false, true, true}));
    }

    void emptySessionsKeepTheirTitle()
    {
        storeWaList({storeWa(waSession(1, "mia@s.whatsapp.net", "Mia"), {})});
        storeLineList({storeLine(lineSession(1, "u7", "Mika"), {})});
        DeviceParser::instance()->setDisplayName(QStringLiteral("u7"), QStringLiteral("Mika"));
        WhatsAppChat wa(DeviceData::WhatsApp);
        wa.setDataList(storedList(DeviceData::WhatsApp));
        QCOMPARE(wa.messageModel()->totalRows(), 0);
        // Even without messages the pane gets a title: for WhatsApp the part of the jid before "@"
        // appears twice.
        QCOMPARE(wa.messageModel()->title(), QStringLiteral("To: mia(+mia)"));
        LineChat line(DeviceData::Line);
        line.setDataList(storedList(DeviceData::Line));
        QCOMPARE(line.messageModel()->totalRows(), 0);
        // The LINE title comes from the display name set on the parser for "u7".
        QCOMPARE(line.messageModel()->title(), QStringLiteral("To: Mika"));
    }

    void keepSelector()
    {
        LineKeepTableHeaderView keep;
        keep.resize(300, 400);
        keep.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keep));
        // The selector starts on row 0; row 5 is "Other" to assistive tools.
        QCOMPARE(keep.currentRow(), 0);
        QListView *list = keep.listView();
        QCOMPARE(list->accessibleName(), QStringLiteral("LINE Keep types"));
        QCOMPARE(list->model()->index(5, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Other"));
        QSignalSpy chosen(&keep, &LineKeepTableHeaderView::sigClickedKeepType);
        const QPoint other = list->visualRect(list->model()->index(5, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, other);
        // Clicking the row already chosen emits again, so both clicks give 5.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, other);
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.at(0).at(0).toInt(), 5);
        QCOMPARE(chosen.at(1).at(0).toInt(), 5);
        QCOMPARE(keep.currentRow(), 5);
        // Keys also choose: Up from row 5 emits 4.
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(chosen.count(), 3);
        QCOMPARE(chosen.at(2).at(0).toInt(), 4);
    }

    // In the Keep tab the pane shows what fits the kind, from every Keep
    // session.
    void keepKindsFilterThePane()
    {
        // Wraps lineMessage so each message below shows its type first.
        auto typed = [](int type, const QString &text, qint64 time) { return lineMessage(type, text, time); };
        storeLineList({storeLine(lineSession(1, "k1", "LINE Keep", 100),
                                 {typed(1, "p1", Start), typed(2, "v1", Start + 1), typed(96, "p2", Start + 2)}),
                       storeLine(lineSession(2, "k2", "LINE Keep", 100),
                                 {typed(112, "p3", Start + 3), typed(7, "s1", Start + 4), typed(0, "t1", Start + 5)})});
        LineChat view(DeviceData::Line);
        view.setDataList(storedList(DeviceData::Line));
        // The Keep tab draws from every Keep session; with keep type 0 the pane first holds 2
        // rows, one message.
        view.tabBar()->setCurrentIndex(LineChat::KeepTab);
        QCOMPARE(view.selectedCount(), 100);
        QCOMPARE(view.sessionProxy()->keepType(), 0);
        QCOMPARE(view.messageModel()->totalRows(), 2);
        // Type 1 gives 8 rows, 4 messages from both sessions: the types 1, 96, 112 and 7, while
        // types 2 and 0 are left out.
        emit view.keepHeader()->sigClickedKeepType(1);
        QCOMPARE(view.messageModel()->totalRows(), 8);
        QStringList ids;
        for (int row = 1; row < 8; row += 2)
            ids << view.messageModel()->index(row).data(LineChatInfoModel::SourceRowIdRole).toString();
        // Each id is the session id before the bar and the message's position in that session
        // after it.
        QCOMPARE(ids, (QStringList{"1|0", "1|2", "2|0", "2|1"}));
        emit view.keepHeader()->sigClickedKeepType(2);
        QCOMPARE(view.messageModel()->totalRows(), 2);
    }

    // An assistive tool toggles a tab rather than clicking it.
    void tabsAnswerAssistiveTools()
    {
        storeWhatsApp();
        WhatsAppChat view(DeviceData::WhatsApp);
        view.setDataList(storedList(DeviceData::WhatsApp));
        QAbstractButton *group = nullptr;
        // The group tab's button is found by its accessible name, not its position.
        for (QAbstractButton *button : view.tabBar()->findChildren<QAbstractButton *>())
            if (button->accessibleName() == QStringLiteral("Group message"))
                group = button;
        QVERIFY(group);
        QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(group);
        QVERIFY(tab && tab->actionInterface());
        QSignalSpy changed(view.tabBar(), &CustomTabBar::currentChanged);
        // The toggle action goes through the accessible interface, as an assistive tool would,
        // instead of a click.
        tab->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(view.currentSessionType(), 2);
        QCOMPARE(shownNames(view), QStringList{"Club"});
        // The wait lets any late second currentChanged arrive, so the count of 1 proves the toggle
        // chose the tab once.
        QTest::qWait(20);
        QCOMPARE(changed.count(), 1);
        // A click chooses it once.
        QAbstractButton *individual = view.tabBar()->findChildren<QAbstractButton *>().first();
        individual->click();
        QTest::qWait(20);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(view.currentSessionType(), 0);
    }

    void copyRequestsCarryTheText()
    {
        QuickCatcher catcher;
        // Put at the front of the receivers so the copy requests reach this catcher, and removed
        // again before it is destroyed.
        appEventReceivers().insert(0, &catcher);
        storeWaList({storeWa(waSession(3, "a@s.whatsapp.net", "A"), {waText("&lt;b&gt;x&lt;/b&gt;", Start)})});
        WhatsAppChat view(DeviceData::WhatsApp);
        view.setDataList(storedList(DeviceData::WhatsApp));
        // Ids are "session|position": "3|0" names the only message; "30" lacks the bar and "3|7"
        // names no message.
        view.messageModel()->tryToUse(QStringLiteral("copy-message"), QStringLiteral("3|0"));
        view.messageModel()->tryToUse(QStringLiteral("copy-message"), QStringLiteral("30"));
        view.messageModel()->tryToUse(QStringLiteral("copy-message"), QStringLiteral("3|7"));
        // Without arguments the request still comes, but its data is an invalid QVariant.
        view.messageModel()->tryToUse();
        QTRY_COMPARE(catcher.caught.size(), 4);
        appEventReceivers().remove(0);
        auto text = [&](int i) { return catcher.caught.at(i).value<QPair<QString, QVariant>>().second.toString(); };
        // The stored text's HTML entities are unescaped before it is handed on for copying.
        QCOMPARE(text(0), QStringLiteral("<b>x</b>"));
        QCOMPARE(text(1), QString());
        QCOMPARE(text(2), QString());
        QVERIFY(!catcher.caught.at(3).isValid());
    }

private:
    // Keeps only the payloads of AppEvents of type 1019, in the order they arrive.
    class QuickCatcher : public QObject
    {
    public:
        QList<QVariant> caught;

    protected:
        void customEvent(QEvent *event) override
        {
            if (const auto *appEvent = dynamic_cast<const AppEvent *>(event); appEvent && event->type() == 1019)
                caught.append(appEvent->data());
        }
    };
};

// Makes the application object and runs the private slots in declaration order, with init before
// each one.
QTEST_MAIN(SessionListTest)
#include "sessionlist_test.moc"
