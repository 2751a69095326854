/*
 * Orders contacts by index through a deleted flag, a time and three collation keys per record, the
 * keys kept in one flat array. make extends the keys to more records without redoing earlier ones,
 * so the list must stay the same below size() between calls. sort orders a permutation of indices
 * by before; isOrdered needs no keys and compares neighbours through RecordOrder::contactBefore.
 */
#include "contactsortkeys.h"

#include "recordorder.h"

#include <algorithm>
#include <numeric>

using DeviceData::ContactInfo;

ContactSortKeys::ContactSortKeys(const QCollator &collator)
    : m_collator(collator)
    , m_empty(m_collator.sortKey(QString()))
{
}

void ContactSortKeys::make(const QList<QVariant> &records, int count)
{
    count = std::min(count, int(records.size()));
    // Keys already made are kept; a count at or below size() does nothing.
    if (count <= int(m_entries.size()))
        return;
    m_entries.reserve(size_t(count));
    ContactInfo scratch;
    for (int i = int(m_entries.size()); i < count; ++i) {
        const ContactInfo &contact = RecordOrder::peekRecord(records.at(i), scratch);
        Entry entry;
        entry.deleted = contact.deleted;
        entry.time = contact.time;
        if (!contact.deleted) {
            entry.firstKey = int(m_keys.size());
            // Most cards lack a part or two: they share one empty key.
            for (const QString &part : RecordOrder::contactSortParts(contact))
                m_keys.push_back(part.isEmpty() ? m_empty : m_collator.sortKey(part));
        }
        m_entries.push_back(entry);
    }
}

int ContactSortKeys::size() const
{
    return int(m_entries.size());
}

void ContactSortKeys::clear()
{
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_keys.clear();
    m_keys.shrink_to_fit();
}

bool ContactSortKeys::before(int a, int b) const
{
    const Entry &ea = m_entries[size_t(a)];
    const Entry &eb = m_entries[size_t(b)];
    // A deleted record goes before a live one; deleted ones go newest first, live ones by their
    // first differing key of three.
    if (ea.deleted != eb.deleted)
        return ea.deleted;
    if (ea.deleted)
        return ea.time > eb.time;
    for (int i = 0; i < 3; ++i) {
        const int order = m_keys[size_t(ea.firstKey + i)].compare(m_keys[size_t(eb.firstKey + i)]);
        if (order != 0)
            return order < 0;
    }
    return false;
}

void ContactSortKeys::sort(QList<QVariant> &list, const QCollator &collator)
{
    ContactSortKeys keys(collator);
    keys.make(list, int(list.size()));
    std::vector<int> order(size_t(list.size()));
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices lets each comparison read prebuilt keys; records are copied into place once.
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys.before(a, b); });
    QList<QVariant> sorted;
    sorted.reserve(list.size());
    for (const int i : order)
        sorted.append(list.at(i));
    list = sorted;
}

bool ContactSortKeys::isOrdered(const QList<QVariant> &list, const QCollator &collator)
{
    // Each neighbour compared once through the collator: cheaper than the
    // keys, which a list in order does not need. Each record's parts are
    // taken once.
    ContactInfo scratch, aboveScratch;
    RecordOrder::ContactSortParts above;
    for (int i = 0; i < list.size(); ++i) {
        const ContactInfo &contact = RecordOrder::peekRecord(list.at(i), scratch);
        RecordOrder::ContactSortParts parts;
        if (!contact.deleted)
            parts = RecordOrder::contactSortParts(contact);
        if (i > 0) {
            const ContactInfo &previous = RecordOrder::peekRecord(list.at(i - 1), aboveScratch);
            // Fails at the first record that belongs above its predecessor; equal neighbours pass.
            if (RecordOrder::contactBefore(collator, contact, parts, previous, above))
                return false;
        }
        above = std::move(parts);
    }
    return true;
}
