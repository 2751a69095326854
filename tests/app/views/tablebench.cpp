// The call table on a store of a million calls, against plain loops over the
// same records in the same run: prints one line per operation. Run by
// bench/views-table.sh.
#include "categorytablemodel.h"
#include "checkabletableview.h"
#include "csortfilterproxymodel.h"
#include "devicedata.h"
#include "deviceparser.h"
#include "facetimecallhistorview.h"
#include "recordaccess.h"
#include "widgetkit.h"

#include <QApplication>
#include <QElapsedTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>

using DeviceData::CHFTInfo;

namespace
{
    // The category every record is filed under. It is the type given to the store's setRecords and
    // records, and to the view's constructor, with account 0 alongside.
    constexpr int Calls = DeviceData::CallHistory;

    // Wall-clock time of one run of work, in seconds: the timer's nanoseconds divided by 1e9, so
    // 25,000,000 ns reads as 0.025.
    double seconds(const std::function<void()> &work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        return timer.nsecsElapsed() / 1e9;
    }

    // Heap bytes in use as glibc reports them: uordblks, the bytes of chunks handed out, plus
    // hblkhd, the bytes of blocks mapped with mmap. Only the difference between two readings is
    // used, so whatever was already in use cancels out.
    size_t allocatedBytes()
    {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    }

    // Reads the CHFTInfo in place through constData, without converting the variant. The record
    // must hold a CHFTInfo, as every record main builds does.
    const CHFTInfo &callOf(const QVariant &record)
    {
        return *static_cast<const CHFTInfo *>(record.constData());
    }

    // Rows the view shows that the plain loop does not agree with.
    int failures = 0;

    // Prints the view's time over the plain loop's: 0.30 s against 0.05 s gives 6.00, which is
    // under a target of 10, so the line ends "ok". It only prints; a SLOW line leaves failures and
    // the exit status alone.
    void ratio(const char *what, double ours, double reference, double target)
    {
        const double r = ours / reference;
        const bool ok = r <= target;
        std::printf("views %s: view %.3f s, plain loop %.3f s, ratio %.2f (target <= %.0f) %s\n", what, ours,
                    reference, r, target, ok ? "ok" : "SLOW");
    }
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    initWidgetKit();
    DeviceData::registerMetaTypes();
    // The first argument sets the record count, 1000000 when there is none. toInt turns text that
    // is not a number into 0.
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000;

    {
        // Built in its own block, so this list is gone before the memory baseline is read.
        QList<QVariant> list;
        list.reserve(count);
        for (int i = 0; i < count; ++i) {
            CHFTInfo call;
            // Names repeat every 5000 records. "caller 12" matches, case-insensitively, Caller 12,
            // Caller 120 to 129 and Caller 1200 to 1299: 111 names out of each 5000, so 22,200
            // matches in a million records.
            call.displayName = QStringLiteral("Caller %1").arg(i % 5000);
            // The number is padded to seven digits: i = 42 gives "+15550000042", which never holds
            // the keyword.
            call.value = QStringLiteral("+1555%1").arg(i % 5000, 7, 10, QLatin1Char('0'));
            // Calls are one minute apart and rise with i, so the newest call is the last record.
            call.date = 1600000000 + qint64(i) * 60;
            call.dateText = QStringLiteral("2021-%1-%2 10:00:00").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
            call.durationText = QStringLiteral("00:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
            call.originated = i % 3 == 0;
            // One record in 50 is deleted (i = 7, 57, 107 and so on), giving 20,000 in a million.
            call.deleted = i % 50 == 7;
            call.finished = true;
            list.append(QVariant::fromValue(call));
        }
        DeviceParser::instance()->setRecords(0, Calls, list);
    }
    // The reference loops read the store's list; they hold no copy of their own
    // when memory is measured.
    QList<QVariant> records = DeviceParser::instance()->records(0, Calls);
    // The baseline is taken with the store full and no view yet, so any growth from here is
    // counted against the view.
    const size_t before = allocatedBytes();

    // Built and shown before timing, so the first layout and paint fall outside setDataList's
    // time.
    auto *view = new FaceTimeCallHistorView(0, Calls);
    view->resize(1000, 700);
    view->show();
    app.processEvents();

    const double setList = seconds([&] { view->setDataList(DeviceParser::instance()->records(0, Calls)); });
    app.processEvents();
    view->setCheckEnabled(true);
    const bool fast = setList <= 0.050;
    std::printf("views setDataList %d calls: %.1f ms (target <= 50) %s\n", count, setList * 1000, fast ? "ok" : "SLOW");

    // The same test as the row filter: any shown column contains the keyword.
    const QString keyword = QStringLiteral("caller 12");
    const QString incoming = QStringLiteral("Incoming Call");
    const QString outgoing = QStringLiteral("Outgoing Call");
    int matches = 0;
    // Tests the five fields the columns show, with the call type turned into the same text the
    // table shows for it.
    const double searchLoop = seconds([&] {
        for (const QVariant &record : records) {
            const CHFTInfo &c = callOf(record);
            matches += c.displayName.contains(keyword, Qt::CaseInsensitive)
                           || c.value.contains(keyword, Qt::CaseInsensitive)
                           || c.dateText.contains(keyword, Qt::CaseInsensitive)
                           || (c.originated ? outgoing : incoming).contains(keyword, Qt::CaseInsensitive)
                           || c.durationText.contains(keyword, Qt::CaseInsensitive);
        }
    });
    const double search = seconds([&] { view->search(keyword); });
    // The view must show as many rows as the loop counted. A mismatch is reported and counted as a
    // failure.
    if (view->proxyModel()->rowCount() != matches) {
        std::printf("views search: %d rows shown, %d expected\n", view->proxyModel()->rowCount(), matches);
        ++failures;
    }
    ratio("search", search, searchLoop, 10);
    // The empty keyword lifts the search, so the next mode starts from the full list.
    view->search(QString());

    int deleted = 0;
    const double modeLoop = seconds([&] {
        for (const QVariant &record : records)
            deleted += DeviceData::isDeleted(record) ? 1 : 0;
    });
    const double mode = seconds([&] { view->setFilterMode(2); });
    // Mode 2 is held to exactly the records the loop finds deleted.
    if (view->proxyModel()->rowCount() != deleted) {
        std::printf("views mode 2: %d rows shown, %d expected\n", view->proxyModel()->rowCount(), deleted);
        ++failures;
    }
    ratio("mode 2", mode, modeLoop, 10);
    view->setFilterMode(0);

    // records is dropped here, and ticked after its loop, so neither list lives on into the memory
    // reading at the end.
    records.clear();
    QList<QVariant> ticked = DeviceParser::instance()->records(0, Calls);
    const double tickLoop = seconds([&] {
        for (QVariant &record : ticked)
            DeviceData::setCheckState(record, 2);
    });
    ticked.clear();
    const double tick = seconds([&] { view->setAllChecked(2, true, false); });
    ratio("tick all shown", tick, tickLoop, 10);

    QList<QVariant> sorted = DeviceParser::instance()->records(0, Calls);
    const double sortLoop = seconds([&] {
        // Deleted records lead, then newer before older.
        std::stable_sort(sorted.begin(), sorted.end(), [](const QVariant &l, const QVariant &r) {
            const CHFTInfo &a = callOf(l);
            const CHFTInfo &b = callOf(r);
            if (a.deleted != b.deleted)
                return a.deleted;
            return a.date > b.date;
        });
    });
    sorted.clear();
    const double sort = seconds([&] { view->tableView()->sortByColumn(3, Qt::AscendingOrder); });
    ratio("Date sort", sort, sortLoop, 10);
    app.processEvents();

    // Names in the name collation, against a sort of the same list by the
    // names' character codes.
    sorted = DeviceParser::instance()->records(0, Calls);
    const double nameLoop = seconds([&] {
        std::stable_sort(sorted.begin(), sorted.end(), [](const QVariant &l, const QVariant &r) {
            const CHFTInfo &a = callOf(l);
            const CHFTInfo &b = callOf(r);
            if (a.deleted != b.deleted)
                return a.deleted;
            // QString's < compares UTF-16 code units, not the collation the view sorts names by.
            return a.displayName < b.displayName;
        });
    });
    sorted.clear();
    const double nameSort = seconds([&] { view->tableView()->sortByColumn(1, Qt::AscendingOrder); });
    ratio("Name sort", nameSort, nameLoop, 10);
    // The sort's keys go at the next turn: the memory below is the view's.
    app.processEvents();

    // The growth per record: 40,000,000 bytes above the baseline over 1,000,000 calls reads as
    // 40.0, inside the 64 target.
    const double perRecord = (double(allocatedBytes()) - double(before)) / count;
    const bool small = perRecord <= 64;
    std::printf("views memory: %.1f bytes per call above the store (target <= 64) %s\n", perRecord,
                small ? "ok" : "LARGE");
    delete view;
    // Only the row-count checks set the exit status; the timing and memory lines are printed and
    // nothing more.
    return failures == 0 ? 0 : 1;
}
