#pragma once

#include <QList>
#include <QVariant>
#include <QVector>

class QAbstractProxyModel;

// The checked records of a category view's list, over all records and over
// the rows its proxy shows, kept as the user ticks so that checkState and
// the header box need no pass over the records. The table, list and grid
// views keep one each.
class TickCounts
{
public:
    // The filter's rows: how many of them are checked, existing, deleted.
    struct Shown
    {
        int checked = 0;
        int existing = 0;
        int deleted = 0;
    };

    int all = 0;   // checked records of the whole list
    int shown = 0; // checked records among the shown rows

    // A new list, every record of it shown.
    void reset(int checked);
    // count records were set to state (2 checked, else unchecked).
    void changed(int state, int count);
    // Every record of the list set to state; shownRows of them are shown.
    void setEvery(int state, int records, int shownRows);
    // Qt's state over the shown rows or all records, out of total.
    int state(bool visibleOnly, int total) const;
    // Counts the proxy's rows (each over a record of records) and keeps
    // their checked count as shown.
    Shown recount(const QAbstractProxyModel &proxy, const QList<QVariant> &records);

    // The records in [from, to) that are checked.
    static int checkedIn(const QList<QVariant> &records, int from, int to);
    // The proxy's rows as rows of its source, in order.
    static QVector<int> shownSourceRows(const QAbstractProxyModel &proxy);
};
