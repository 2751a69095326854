/*
 * Checks the table views of the four record categories with Qt Test: the two call categories get a
 * FaceTimeCallHistorView and the others a VoiceMailMemoView, both picked by viewFor. Most tests
 * load sixRecords through setDataList, then read the result back through the proxy model's rows,
 * the table model's roles, the header's check box and the view's signals. The data-driven tests
 * take their rows from addIds, so each one runs once per category. init empties the DeviceParser
 * store before every test, so a test that calls seedStore and then reads stored(type) sees only
 * its own records, and ticks made in the view can be checked there.
 */
#include "categorysortmodel.h"
#include "categorytablemodel.h"
#include "checkableheaderview.h"
#include "checkabletableview.h"
#include "facetimecallhistorview.h"
#include "itemroles.h"
#include "markingtranslator.h"
#include "shots.h"
#include "viewfixtures.h"
#include "voicemailmemoview.h"
#include "widgetkit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace ViewFixtures;

namespace
{
    bool isCallCategory(int type)
    {
        return type == DeviceData::FaceTime || type == DeviceData::CallHistory;
    }

    // A call category gets the call view; any other type gets the voicemail and memo view.
    std::unique_ptr<TableDataView> viewFor(int type)
    {
        if (isCallCategory(type))
            return std::make_unique<FaceTimeCallHistorView>(0, type);
        return std::make_unique<VoiceMailMemoView>(0, type);
    }

    // Six records of the category: 0 and 3 deleted, 2 not checkable; for
    // calls 1 is an incoming call that was not answered and 4 an outgoing
    // one with the same status; the memo of 5 is "3.2 MB".
    QList<QVariant> sixRecords(int type)
    {
        QList<QVariant> list;
        for (int i = 0; i < 6; ++i) {
            const bool deleted = i == 0 || i == 3;
            // Since 7 leaves 1 when divided by 6, i * 7 % 6 equals i for i below 6. Dates
            // therefore rise one hour per record: i = 2 gives 1600007200.
            const qint64 date = 1600000000 + (i * 7 % 6) * 3600;
            if (isCallCategory(type))
                list << call(QStringLiteral("Person %1").arg(i), QStringLiteral("+4420%1").arg(i), date, i == 4,
                             i == 1 || i == 4 ? 2 : 0, deleted, 0, i != 2);
            else
                list << voice(QStringLiteral("Memo %1").arg(i), QStringLiteral("+4420%1").arg(i), date,
                              i == 5 ? QStringLiteral("3.2 MB") : QStringLiteral("%1 KB").arg(i), deleted, 0, i != 2);
        }
        return list;
    }

    // The first two arguments of each emission, as ints, in the order they were sent.
    QList<QPair<int, int>> counts(const QSignalSpy &spy)
    {
        QList<QPair<int, int>> sent;
        for (const QList<QVariant> &args : spy)
            sent << qMakePair(args.at(0).toInt(), args.at(1).toInt());
        return sent;
    }

    // Column 1's texts in proxy row order, so they reflect the current search, mode and sort.
    QStringList shownNames(TableDataView &view)
    {
        QStringList names;
        QAbstractItemModel *proxy = view.proxyModel();
        for (int row = 0; row < proxy->rowCount(); ++row)
            names << proxy->index(row, 1).data(Qt::AccessibleTextRole).toString();
        return names;
    }

    void addIds()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("FaceTime") << int(DeviceData::FaceTime);
        QTest::newRow("Call History") << int(DeviceData::CallHistory);
        QTest::newRow("Voicemails") << int(DeviceData::Voicemails);
        QTest::newRow("Voice Memos") << int(DeviceData::VoiceMemos);
    }
}

class TableViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initWidgetKit();
        DeviceData::registerMetaTypes();
    }

    // Runs before every test function, so records seeded by one test never reach the next.
    void init() { DeviceParser::instance()->clearAll(); }

    void headersAndNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("widths");
        const QStringList callHeaders{"Name", "Phone Number", "Date", "Call Type", "Duration"};
        // Column 0 is the check column, 50 wide in every category; the later widths belong to the
        // headed columns.
        const QList<int> callWidths{50, 190, 190, 190, 160};
        // The name's column holds a name and the mark of an audio the backup
        // lacks, whole (absentfiles_test), the number's a long international
        // number; the dates' columns a whole date.
        const QList<int> mailWidths{50, 395, 190, 185};
        const QList<int> memoWidths{50, 400, 200, 170};
        QTest::newRow("FaceTime") << int(DeviceData::FaceTime) << callHeaders << "FaceTime" << callWidths;
        QTest::newRow("Call History") << int(DeviceData::CallHistory) << callHeaders << "Call History" << callWidths;
        QTest::newRow("Voicemails") << int(DeviceData::Voicemails)
                                    << QStringList{"mailName", "Number", "Date", "Duration"} << "Voicemails"
                                    << mailWidths;
        QTest::newRow("Voice Memos") << int(DeviceData::VoiceMemos)
                                     << QStringList{"memoName", "Date", "Duration", "Size"} << "Voice Memos"
                                     << memoWidths;
    }

    void headersAndNames()
    {
        QFETCH(int, type);
        QFETCH(QStringList, headers);
        QFETCH(QString, name);
        QFETCH(QList<int>, widths);
        auto view = viewFor(type);
        QAbstractItemModel *proxy = view->proxyModel();
        // The proxy has one column more than the headers: column 0 holds the check box and carries
        // an empty header.
        QCOMPARE(proxy->columnCount(), headers.size() + 1);
        QVERIFY(proxy->headerData(0, Qt::Horizontal).toString().isEmpty());
        for (int section = 1; section <= headers.size(); ++section)
            QCOMPARE(proxy->headerData(section, Qt::Horizontal).toString(), headers.at(section - 1));
        QCOMPARE(view->tableView()->accessibleName(), name);
        for (int column = 0; column < widths.size(); ++column)
            QCOMPARE(view->tableView()->columnWidth(column), widths.at(column));
        // The view deletes itself when it is closed.
        QVERIFY(view->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(view->typeId(), type);
        // Nothing can be checked before the scan ends.
        QVERIFY(!view->tableView()->checkableHeader()->checkBox()->isEnabled());
        // The header's sections are not clickable either, so there is no sorting by header before
        // the scan ends.
        QVERIFY(!view->tableView()->checkableHeader()->sectionsClickable());
    }

    void assistiveToolsReachTheHeaderBox()
    {
        FaceTimeCallHistorView view(0, DeviceData::CallHistory);
        view.setDataList(sixRecords(DeviceData::CallHistory));
        view.setCheckEnabled(true);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Walk the tree assistive tools see, from the view down.
        QAccessibleInterface *found = nullptr;
        // A breadth-first walk over the accessible tree, stopping at the first node found.
        QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(&view)};
        while (!pending.isEmpty() && !found) {
            QAccessibleInterface *node = pending.takeFirst();
            if (node->role() == QAccessible::CheckBox && node->text(QAccessible::Name) == QStringLiteral("Check all rows"))
                found = node;
            // Cells are not opened, so the walk skips every table cell's children while still
            // reaching the header and its box.
            if (node->role() != QAccessible::Cell)
                for (int i = 0; i < node->childCount(); ++i)
                    pending << node->child(i);
        }
        QVERIFY(found);
        QVERIFY(found->actionInterface());
        // Toggle ticks every row and press clears them again, both only through the box's
        // accessible actions; QTRY_COMPARE polls with the event loop running.
        found->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(view.checkState(false), 2);
        found->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(view.checkState(false), 0);
    }

    // The table's and the header box's names follow a change of language
    // at once.
    void namesFollowTheLanguage()
    {
        FaceTimeCallHistorView view(0, DeviceData::CallHistory);
        QCheckBox *box = view.tableView()->checkableHeader()->checkBox();
        QCOMPARE(view.tableView()->accessibleName(), QStringLiteral("Call History"));
        QCOMPARE(box->accessibleName(), QStringLiteral("Check all rows"));
        // MarkingTranslator's translations are expected to wrap each text in brackets. Installing
        // it posts a LanguageChange event, hence the QTRY waits.
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        QTRY_COMPARE(view.tableView()->accessibleName(), QStringLiteral("[Call History]"));
        QTRY_COMPARE(box->accessibleName(), QStringLiteral("[Check all rows]"));
        // Once the translator is removed, the plain name comes back.
        QCoreApplication::removeTranslator(&marking);
        QTRY_COMPARE(view.tableView()->accessibleName(), QStringLiteral("Call History"));
    }

    void foregroundColours_data()
    {
        addIds();
    }

    void foregroundColours()
    {
        QFETCH(int, type);
        auto view = viewFor(type);
        view->setDataList(sixRecords(type));
        QAbstractItemModel *model = view->tableModel();
        const QColor red("#e73e28");
        const QColor grey(51, 51, 51);
        for (int row = 0; row < 6; ++row) {
            // Calls: a missed incoming call; voice: a deleted record.
            const bool redRow = isCallCategory(type) ? row == 1 : row == 0 || row == 3;
            for (int column = 0; column < model->columnCount(); ++column)
                QCOMPARE(model->index(row, column).data(Qt::ForegroundRole).value<QColor>(), redRow ? red : grey);
        }
    }

    void searchTestsWhatTheColumnsShow_data()
    {
        addIds();
    }

    void searchTestsWhatTheColumnsShow()
    {
        QFETCH(int, type);
        auto view = viewFor(type);
        view->setDataList(sixRecords(type));
        // "Incoming" is only in the call-type column of incoming calls.
        view->search(QStringLiteral("Incoming"));
        // Every call except record 4 is incoming, which gives five rows. Voice records have no
        // call-type column to match.
        QCOMPARE(view->proxyModel()->rowCount(), isCallCategory(type) ? 5 : 0);
        // A size text is in the memos' fourth column; a voicemail's is its duration.
        view->search(QStringLiteral("3.2 MB"));
        // Only record 5's memo holds "3.2 MB". A voicemail's fourth column shows its duration
        // instead, so nothing matches there.
        QCOMPARE(view->proxyModel()->rowCount(), type == DeviceData::VoiceMemos ? 1 : 0);
        view->search(QStringLiteral("person 4"));
        // The lowercase keyword finds "Person 4" case-insensitively; voice names are "Memo", so
        // none match.
        QCOMPARE(shownNames(*view), isCallCategory(type) ? QStringList{"Person 4"} : QStringList{});
        view->search(QString());
        QCOMPARE(view->proxyModel()->rowCount(), 6);
    }

    void deletedModeCounts_data()
    {
        addIds();
    }

    void deletedModeCounts()
    {
        QFETCH(int, type);
        auto view = viewFor(type);
        view->setDataList(sixRecords(type));
        QSignalSpy sent(view.get(), &AbstractDataView::indexCountChanged);
        view->setFilterMode(2);
        // Setting the mode sends no indexCountChanged; only the search sends counts.
        QCOMPARE(sent.count(), 0);
        QCOMPARE(view->proxyModel()->rowCount(), 2);
        view->search(QString());
        QCOMPARE(counts(sent), (QList<QPair<int, int>>{{0, 2}, {1, 0}, {2, 2}}));
        sent.clear();
        view->setFilterMode(0);
        view->search(QStringLiteral("0"));
        // Every record holds a "0" somewhere (a date or a number).
        QCOMPARE(counts(sent), (QList<QPair<int, int>>{{0, 6}, {1, 4}, {2, 2}}));
    }

    void deletedRowsLeadInBothOrders_data()
    {
        addIds();
    }

    void deletedRowsLeadInBothOrders()
    {
        QFETCH(int, type);
        auto view = viewFor(type);
        view->setDataList(sixRecords(type));
        const int dateColumn = view->tableModel()->dateColumn();
        // Both the date column and the name column, in both orders: records 0 and 3 lead every
        // time.
        for (int column : {dateColumn, 1}) {
            for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                view->proxyModel()->sort(column, order);
                const QAbstractItemModel *proxy = view->proxyModel();
                QCOMPARE(proxy->index(0, 0).data(DeletedRole).toBool(), true);
                QCOMPARE(proxy->index(1, 0).data(DeletedRole).toBool(), true);
                for (int row = 2; row < 6; ++row)
                    QCOMPARE(proxy->index(row, 0).data(DeletedRole).toBool(), false);
            }
        }
        // Ascending by date puts the newest first, deleted ones among themselves too.
        view->proxyModel()->sort(dateColumn, Qt::AscendingOrder);
        const QAbstractItemModel *proxy = view->proxyModel();
        QList<qint64> existing;
        for (int row = 2; row < 6; ++row)
            existing << proxy->index(row, dateColumn).data(TimeRole).toLongLong();
        // A reversed range sorted ascending means the forward order is descending. Rows 2 to 5
        // hold records 5, 4, 2 and 1.
        QVERIFY(std::is_sorted(existing.rbegin(), existing.rend()));
        // Among the deleted rows, record 3 comes before record 0.
        QVERIFY(proxy->index(0, dateColumn).data(TimeRole).toLongLong()
                > proxy->index(1, dateColumn).data(TimeRole).toLongLong());
    }

    void aPartialHeaderTicksEveryShownRow_data()
    {
        addIds();
    }

    void aPartialHeaderTicksEveryShownRow()
    {
        QFETCH(int, type);
        // Records go through the store so that ticks made in the view can be read back from
        // stored(type).
        seedStore(type, sixRecords(type));
        auto view = viewFor(type);
        view->setDataList(stored(type));
        view->setCheckEnabled(true);
        view->resize(900, 400);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        CheckableTableView *table = view->tableView();
        QCheckBox *box = table->checkableHeader()->checkBox();
        QVERIFY(box->isEnabled());

        // Mode 1 shows the four records that are not deleted.
        view->setFilterMode(1);
        const int shown = view->proxyModel()->rowCount();
        QCOMPARE(shown, 4);
        QSignalSpy changed(view.get(), &AbstractDataView::checkStateChanged);
        // Clicks the centre of the check cell of the first shown row.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(view->proxyModel()->index(0, 0)).center());
        // One of four shown rows ticked leaves the box partial and checkState(true) at 1.
        QCOMPARE(box->checkState(), Qt::PartiallyChecked);
        QCOMPARE(view->checkState(true), 1);
        // Clicking a partial box ticks every shown row.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(box->checkState(), Qt::Checked);
        QCOMPARE(view->checkState(true), 2);
        // One checkStateChanged for each of the two clicks.
        QCOMPARE(changed.count(), 2);
        for (int row = 0; row < shown; ++row)
            QCOMPARE(view->proxyModel()->index(row, 0).data(Qt::CheckStateRole).toInt(), 2);
        QCOMPARE(view->checkedCount(false), shown);
        // The two hidden deleted records stay unticked, so the state over all records is partial.
        QCOMPARE(view->checkState(false), 1);
        saveShot(view.get(), QStringLiteral("partial-%1").arg(type));

        // The second click clears the ticks, and every record in the store is left unticked, the
        // hidden ones included.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(view->checkState(true), 0);
        for (const QVariant &record : stored(type))
            QCOMPARE(DeviceData::checkState(record), 0);
    }

    void aLockedRowIgnoresClicksAndSpace_data()
    {
        addIds();
    }

    void aLockedRowIgnoresClicksAndSpace()
    {
        QFETCH(int, type);
        seedStore(type, sixRecords(type));
        auto view = viewFor(type);
        view->setDataList(stored(type));
        view->setCheckEnabled(true);
        view->resize(900, 400);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        CheckableTableView *table = view->tableView();
        // With no sort or filter, proxy row 2 is record 2, the one that cannot be checked.
        const QModelIndex locked = view->proxyModel()->index(2, 0);
        QVERIFY(!locked.data(CheckableRole).toBool());
        QSignalSpy changed(view.get(), &AbstractDataView::checkStateChanged);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(locked).center());
        // Space is sent with the current index on column 1, not on the check column.
        table->setCurrentIndex(locked.siblingAtColumn(1));
        QTest::keyClick(table, Qt::Key_Space);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(DeviceData::checkState(stored(type).at(2)), 0);

        // Space on a checkable row ticks it, in the store too.
        table->setCurrentIndex(view->proxyModel()->index(4, 2));
        QTest::keyClick(table, Qt::Key_Space);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(DeviceData::checkState(stored(type).at(4)), 2);
        // One of six rows ticked makes the whole state partial.
        QCOMPARE(view->checkState(false), 1);
    }

    void checkEnablingKeepsTicks()
    {
        // Every record starts not checkable but already ticked.
        QList<QVariant> records = sixRecords(DeviceData::CallHistory);
        for (QVariant &record : records) {
            DeviceData::setCheckable(record, false);
            DeviceData::setCheckState(record, 2);
        }
        FaceTimeCallHistorView view(0, DeviceData::CallHistory);
        view.setDataList(records);
        QCOMPARE(view.checkState(false), 2);
        // Enabling checks makes every row checkable and keeps the ticks.
        view.setCheckEnabled(true);
        for (int row = 0; row < 6; ++row)
            QVERIFY(view.tableModel()->isRowCheckable(row));
        // Disabling leaves the ticks in place and greys out the header box.
        view.setCheckEnabled(false);
        QCOMPARE(view.checkState(false), 2);
        QVERIFY(!view.tableView()->checkableHeader()->checkBox()->isEnabled());
    }

    void checkingAllBeforeEveryRowIsLoaded()
    {
        // 250 calls, of which the view loads a first page of 100 rows.
        seedStore(DeviceData::CallHistory, calls(250));
        FaceTimeCallHistorView view(0, DeviceData::CallHistory);
        view.setDataList(stored(DeviceData::CallHistory));
        QCOMPARE(view.proxyModel()->rowCount(), 100);
        // Ticks all 250 records in the store, not only the 100 rows loaded.
        view.setAllChecked(2, true, true);
        QCOMPARE(view.checkState(true), 2);
        QCOMPARE(view.checkState(false), 2);
        QCOMPARE(view.tableView()->checkableHeader()->checkBox()->checkState(), Qt::Checked);
        for (const QVariant &record : stored(DeviceData::CallHistory))
            QCOMPARE(DeviceData::checkState(record), 2);
        view.setAllChecked(0, false, true);
        QCOMPARE(view.checkState(false), 0);
        QCOMPARE(view.tableView()->checkableHeader()->checkBox()->checkState(), Qt::Unchecked);
    }

    void aLongListIsCountedAfterItsFirstPage()
    {
        // Every third row is ticked: rows 0, 3, ..., 120000, which makes 40,001.
        QList<QVariant> records = calls(120001);
        int ticked = 0;
        for (int row = 0; row < records.size(); row += 3, ++ticked)
            DeviceData::setCheckState(records[row], 2);
        FaceTimeCallHistorView view(0, DeviceData::CallHistory);
        QSignalSpy changed(&view, &AbstractDataView::checkStateChanged);
        view.setDataList(records);
        QCOMPARE(view.proxyModel()->rowCount(), 100);
        // Asked at once, the count is whole already.
        QCOMPARE(view.checkedCount(false), ticked);
        QCOMPARE(view.checkState(false), 1);
        QTRY_COMPARE(changed.count(), 1);
        QTest::qWait(20);
        // After a further wait there is still one signal, not a second.
        QCOMPARE(changed.count(), 1);

        // Left to the event loop, it arrives with the signal.
        FaceTimeCallHistorView later(0, DeviceData::CallHistory);
        QSignalSpy announced(&later, &AbstractDataView::checkStateChanged);
        later.setDataList(records);
        // This view sends nothing during setDataList; the signal arrives later, from the event
        // loop.
        QCOMPARE(announced.count(), 0);
        QTRY_COMPARE(announced.count(), 1);
        QCOMPARE(later.checkedCount(true), ticked);
        QCOMPARE(later.tableView()->checkableHeader()->checkBox()->checkState(), Qt::PartiallyChecked);
    }

    void clearEmptiesTheView()
    {
        FaceTimeCallHistorView view(0, DeviceData::FaceTime);
        view.setDataList(sixRecords(DeviceData::FaceTime));
        view.search(QStringLiteral("Person"));
        view.clear();
        // clear empties the rows, drops the keyword and returns to mode 0; a later load shows all
        // six rows again.
        QCOMPARE(view.proxyModel()->rowCount(), 0);
        QCOMPARE(view.tableModel()->keyword(), QString());
        QCOMPARE(view.filterMode(), 0);
        view.setDataList(sixRecords(DeviceData::FaceTime));
        QCOMPARE(view.proxyModel()->rowCount(), 6);
    }

    void theBaseAnswersNothing()
    {
        // The base view with type 7 has no proxy model and reports unchecked. It still stores the
        // filter mode and fills its background white.
        AbstractDataView view(7);
        QCOMPARE(view.checkState(true), 0);
        QCOMPARE(view.proxyModel(), nullptr);
        view.setFilterMode(2);
        QCOMPARE(view.filterMode(), 2);
        QVERIFY(view.autoFillBackground());
        QCOMPARE(view.palette().color(QPalette::Window), QColor(Qt::white));
    }
};

QTEST_MAIN(TableViewsTest)
#include "tableviews_test.moc"
