#pragma once

#include <QList>
#include <QModelIndex>
#include <QVariant>

#include <algorithm>

// A model's records shown a page at a time, over its Qt base (a list or a
// table): row r is always record r of the list. A new list shows its first
// page, fetchMore a page more and loadAll the rest in one step: one
// insertion, so that a proxy maps it in one pass and the view lays out once.
template <class Base>
class PagedRows : public Base
{
public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_shown; }

    bool canFetchMore(const QModelIndex &parent) const override
    {
        return !parent.isValid() && m_shown < m_records.size();
    }

    void fetchMore(const QModelIndex &parent) override
    {
        if (!parent.isValid())
            showMore(m_pageSize);
    }

    void loadAll() { showMore(int(m_records.size()) - m_shown); }

    bool allLoaded() const { return m_shown >= m_records.size(); }
    int recordCount() const { return m_records.size(); }
    const QList<QVariant> &records() const { return m_records; }
    // Empty outside the list.
    QVariant record(int row) const { return m_records.value(row); }

    // Replaces one record without any signal.
    void replaceRecord(int row, const QVariant &record)
    {
        if (row >= 0 && row < m_records.size())
            m_records[row] = record;
    }

protected:
    PagedRows(int pageSize, QObject *parent)
        : Base(parent)
        , m_pageSize(pageSize)
    {
    }

    int shownRows() const { return m_shown; }
    // The records, to change in place without any signal.
    QList<QVariant> &recordList() { return m_records; }

    // Inside a reset: a new list, showing its first page or every record.
    void takeRecords(const QList<QVariant> &records, bool showAll = false)
    {
        if (!m_records.isSharedWith(records))
            m_records = records;
        m_shown = showAll ? int(m_records.size()) : std::min<int>(m_records.size(), m_pageSize);
    }

    // Inside a reset: another list, keeping as many rows shown as it has.
    void replaceRecords(const QList<QVariant> &records)
    {
        m_records = records;
        m_shown = std::min<int>(m_shown, m_records.size());
    }

    // Inside a reset: no record.
    void dropRecords()
    {
        m_records.clear();
        m_shown = 0;
    }

    // One record more, shown at once as the last row.
    void appendShown(const QVariant &record)
    {
        Base::beginInsertRows(QModelIndex(), m_shown, m_shown);
        m_records.append(record);
        ++m_shown;
        Base::endInsertRows();
    }

    // One record more, waiting for its page.
    void appendWaiting(const QVariant &record) { m_records.append(record); }

private:
    void showMore(int more)
    {
        more = std::min<int>(more, m_records.size() - m_shown);
        if (more <= 0)
            return;
        Base::beginInsertRows(QModelIndex(), m_shown, m_shown + more - 1);
        m_shown += more;
        Base::endInsertRows();
    }

    int m_pageSize;
    QList<QVariant> m_records;
    int m_shown = 0;
};
