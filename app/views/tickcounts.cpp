/*
 * Keeps two checked counts, one over all records and one over the shown rows, moved by deltas and
 * by outright sets; only recount and checkedIn pass over the records.
 */
#include "tickcounts.h"

#include "recordaccess.h"

#include <QAbstractProxyModel>

#include <algorithm>

void TickCounts::reset(int checked)
{
    all = checked;
    shown = checked;
}

void TickCounts::changed(int state, int count)
{
    // Any state other than Qt::Checked subtracts, and both counts floor at zero. Example: all 3
    // and changed(0, 5) leave all at 0.
    const int delta = state == Qt::Checked ? count : -count;
    all = std::max(0, all + delta);
    shown = std::max(0, shown + delta);
}

void TickCounts::setEvery(int state, int records, int shownRows)
{
    const bool checked = state == Qt::Checked;
    all = checked ? records : 0;
    shown = checked ? shownRows : 0;
}

int TickCounts::state(bool visibleOnly, int total) const
{
    const int checked = visibleOnly ? shown : all;
    // An empty total gives Unchecked even with checked records.
    if (checked == 0 || total == 0)
        return Qt::Unchecked;
    return checked >= total ? Qt::Checked : Qt::PartiallyChecked;
}

// Sets shown only; all keeps its count over the whole list.
TickCounts::Shown TickCounts::recount(const QAbstractProxyModel &proxy, const QList<QVariant> &records)
{
    Shown counts;
    for (int row : shownSourceRows(proxy)) {
        // records must hold every source row the proxy maps to.
        const QVariant &record = records.at(row);
        counts.checked += DeviceData::checkState(record) == Qt::Checked ? 1 : 0;
        if (DeviceData::isDeleted(record))
            ++counts.deleted;
        else
            ++counts.existing;
    }
    shown = counts.checked;
    return counts;
}

int TickCounts::checkedIn(const QList<QVariant> &records, int from, int to)
{
    return int(std::count_if(records.cbegin() + from, records.cbegin() + to,
                             [](const QVariant &record) { return DeviceData::checkState(record) == Qt::Checked; }));
}

QVector<int> TickCounts::shownSourceRows(const QAbstractProxyModel &proxy)
{
    const int rows = proxy.rowCount();
    QVector<int> sourceRows;
    sourceRows.reserve(rows);
    // Column 0 stands for the row; mapToSource gives its source row.
    for (int row = 0; row < rows; ++row)
        sourceRows.append(proxy.mapToSource(proxy.index(row, 0)).row());
    return sourceRows;
}
