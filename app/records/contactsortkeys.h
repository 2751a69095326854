#pragma once

#include <QCollator>
#include <QList>
#include <QVariant>

#include <vector>

// The contacts' display order (RecordOrder::contactBefore) through collation
// keys made once per record: a comparison through the collator costs several
// times a key comparison, and a sort compares each record many times. The
// store, the contact list and the export order by it.
class ContactSortKeys
{
public:
    explicit ContactSortKeys(const QCollator &collator);

    // Makes the keys of records up to count (beyond those made already).
    void make(const QList<QVariant> &records, int count);
    int size() const;
    void clear();

    // Whether the record at index a goes before the one at b; both below
    // size().
    bool before(int a, int b) const;

    // The list in that order; equal records keep their order.
    static void sort(QList<QVariant> &list, const QCollator &collator);
    // Whether the list is in that order already.
    static bool isOrdered(const QList<QVariant> &list, const QCollator &collator);

private:
    struct Entry
    {
        qint64 time = 0;
        int firstKey = -1; // three keys from here; none for a deleted record
        bool deleted = false;
    };

    QCollator m_collator;
    QCollatorSortKey m_empty;
    std::vector<Entry> m_entries;
    std::vector<QCollatorSortKey> m_keys;
};
