/*
 * Gathers store announcements under one mutex, so any thread can add while the GUI thread takes
 * all of it at once.
 */
#include "scanfeed.h"

void ScanFeed::addRecord(int type, const QVariant &record, int total)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    // Every category's count is kept, the latest total replacing the earlier one; records are kept
    // only for the followed category.
    m_batch.counts.insert(type, total);
    if (type == m_followed)
        m_batch.records.append({-1, record, total});
}

void ScanFeed::addKindRecord(int type, int kind, const QVariant &record, int total)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_batch.counts.insert(type, total);
    if (type == m_followed)
        m_batch.records.append({kind, record, total});
}

void ScanFeed::addSessionUpdate(int type, const QString &session, const QVariant &record)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (type == m_followed)
        m_batch.updates.append({session, record});
}

void ScanFeed::addFinished(int type)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    // A category is listed once per batch, however often it ends.
    if (!m_batch.finished.contains(type))
        m_batch.finished.append(type);
}

void ScanFeed::addFinished(int type, const QMap<int, int> &counts, const QMap<int, DeviceData::CategoryError> &errors)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (!m_batch.finished.contains(type))
        m_batch.finished.append(type);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        m_batch.finishedCounts.insert(it.key(), it.value());
    // Errors are replaced, not merged: the latest finish's set is kept.
    m_batch.errors = errors;
    m_batch.hasErrors = true;
}

void ScanFeed::follow(int type)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_followed = type;
    // What was kept for the category followed before is dropped; counts and finished categories
    // stay.
    m_batch.records.clear();
    m_batch.updates.clear();
}

ScanFeed::Batch ScanFeed::take()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    Batch batch;
    // Swapping leaves an empty batch behind, so each item is taken only once and the lock is held
    // just for the swap.
    std::swap(batch, m_batch);
    return batch;
}

void ScanFeed::clear()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_followed = -1;
    m_batch = Batch();
}
