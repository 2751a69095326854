/*
 * Keeps a conversation's rows without storing the record rows themselves. While m_everyRecord is
 * set, row n is record n >> 1: a message row when n is odd, a time stamp row when even. Otherwise
 * each m_index entry encodes the same thing, or, with HashBit, points into m_inserted. Rows past
 * the record rows come from m_hashes, and m_shown counts those announced to views, growing through
 * fetchMore, loadAll and insert. showRecords builds the index inline or as a FilterJob on the chat
 * search pool; its result reaches applyIndex on the GUI thread and is taken only while that job is
 * still m_filter.
 */
#include "chatpanemodel.h"

#include "chatsearchpool.h"
#include "deviceparser.h"
#include "guithreadmailbox.h"
#include "threadpool.h"

#include <QPointer>

#include <stdexcept>

namespace
{
    // An index entry with this bit points at an inserted hash.
    constexpr quint32 HashBit = 0x80000000u;
}

struct ChatPaneModel::FilterJob
{
    // Set by cancelFilter; the pool task checks it after building the index and then drops the
    // result.
    std::atomic<bool> cancelled{false};
};

ChatPaneModel::ChatPaneModel(int firstRows, int appendAnnounced, QObject *parent)
    : QAbstractListModel(parent)
    , m_firstRows(firstRows)
    , m_appendAnnounced(appendAnnounced)
{
}

ChatPaneModel::~ChatPaneModel()
{
    cancelFilter();
}

int ChatPaneModel::recordRows() const
{
    // With every record shown, 5 records give 10 rows; otherwise the index length counts them.
    return m_everyRecord ? 2 * m_records : m_index.size();
}

int ChatPaneModel::totalRows() const
{
    return recordRows() + m_hashes.size();
}

int ChatPaneModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

bool ChatPaneModel::isFiltering() const
{
    return m_filter != nullptr;
}

ChatPaneModel::Row ChatPaneModel::rowAt(int row) const
{
    const int records = recordRows();
    // Hash rows follow the record rows: with 10 record rows, row 12 is m_hashes[2].
    if (row >= records)
        return {&m_hashes.at(row - records), -1, false, row};
    const quint32 entry = m_everyRecord ? quint32(row) : m_index.at(row);
    // An entry of HashBit | 2 is m_inserted[2]; a plain entry of 7 is record 3's message row.
    if (entry & HashBit)
        return {&m_inserted.at(int(entry & ~HashBit)), -1, false, row};
    return {nullptr, int(entry >> 1), (entry & 1) != 0, row};
}

bool ChatPaneModel::isMessage(int row) const
{
    return row >= 0 && row < totalRows() && isMessageRow(rowAt(row));
}

bool ChatPaneModel::manifestDamaged() const
{
    return DeviceParser::instance()->manifestDamaged();
}


QVariant ChatPaneModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= totalRows())
        return QVariant();
    return rowData(rowAt(index.row()), role);
}

bool ChatPaneModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_shown < totalRows();
}

void ChatPaneModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    // With 250 rows, 100 shown and a step of 100, rows 100 to 199 are announced.
    const int more = qMin(totalRows() - m_shown, fetchStep(m_shown));
    beginInsertRows(QModelIndex(), m_shown, m_shown + more - 1);
    m_shown += more;
    endInsertRows();
}

void ChatPaneModel::loadAll()
{
    if (!canFetchMore(QModelIndex()))
        return;
    beginInsertRows(QModelIndex(), m_shown, totalRows() - 1);
    m_shown = totalRows();
    endInsertRows();
}

void ChatPaneModel::resetRows()
{
    m_hashes.clear();
    m_inserted.clear();
    m_index.clear();
    m_records = 0;
    m_everyRecord = false;
    m_shown = 0;
}

void ChatPaneModel::showRecords(int recordCount, bool everyRecord, const IndexTask &task, int inlineRecords)
{
    cancelFilter();
    beginResetModel();
    resetRows();
    m_records = recordCount;
    m_everyRecord = everyRecord;
    // The inline path: 40 records under an inlineRecords of 200 build the index now, on the
    // calling thread. An inlineRecords of -1 never matches a count.
    if (everyRecord || recordCount <= inlineRecords) {
        if (!everyRecord) {
            const std::atomic<bool> never{false};
            task(never, m_index);
        }
        m_shown = qMin(totalRows(), m_firstRows);
        endResetModel();
        emit conversationShown();
        return;
    }
    // The pane stays empty meanwhile: the index is empty and m_everyRecord is false, so
    // totalRows() is the hash count, which is zero after resetRows.
    endResetModel();

    auto job = std::make_shared<FilterJob>();
    m_filter = job;
    QPointer<ChatPaneModel> self(this);
    try {
        chatSearchPool().commit([job, self, task] {
            QVector<quint32> index;
            // A task that reports cancellation, or a job cancelled meanwhile, posts nothing to the
            // GUI thread.
            if (!task(job->cancelled, index) || job->cancelled)
                return;
            runOnGuiThread([self, job, index] {
                if (self)
                    self->applyIndex(job, index);
            });
        });
    } catch (const std::runtime_error &) {
        // The pool has stopped: the program is ending.
        m_filter.reset();
    }
}

void ChatPaneModel::applyIndex(const std::shared_ptr<FilterJob> &job, const QVector<quint32> &index)
{
    // A result from a job that was cancelled or replaced since is dropped.
    if (job != m_filter)
        return;
    m_filter.reset();
    beginResetModel();
    m_index = index;
    m_shown = qMin(totalRows(), m_firstRows);
    endResetModel();
    emit conversationShown();
}

void ChatPaneModel::showHashes(const QList<QVariantHash> &hashes, int shown)
{
    cancelFilter();
    beginResetModel();
    resetRows();
    m_hashes = hashes;
    m_shown = qMin(int(m_hashes.size()), shown);
    endResetModel();
}

void ChatPaneModel::cancelFilter()
{
    if (m_filter) {
        // The running task keeps its own copy of the job, so it still sees the flag after this
        // reference goes.
        m_filter->cancelled = true;
        m_filter.reset();
    }
}

void ChatPaneModel::materializeIndex()
{
    // Turns the implicit layout into an explicit index (3 records give entries 0 to 5), so that
    // one entry can be inserted or removed.
    if (!m_everyRecord)
        return;
    m_index.resize(2 * m_records);
    for (int row = 0; row < m_index.size(); ++row)
        m_index[row] = quint32(row);
    m_everyRecord = false;
}

void ChatPaneModel::insert(int row, const QVariantHash &hash)
{
    const int total = totalRows();
    if (row < 0 || row > total)
        return;
    // A row among the announced ones is announced; one at the end too while
    // every row is and the first pages are not yet full. Else it waits for
    // its page.
    const bool announced = row < m_shown || (row == total && m_shown == total && m_shown <= m_appendAnnounced);
    // With 30 rows all shown and an appendAnnounced of 50, an append is announced. With 100 of 250
    // shown, it only waits for fetchMore.
    if (announced)
        beginInsertRows(QModelIndex(), row, row);
    const int records = recordRows();
    if (row >= records) {
        m_hashes.insert(row - records, hash);
    } else {
        materializeIndex();
        m_inserted.append(hash);
        // m_inserted only grows, so the last slot's number stays valid for this entry.
        m_index.insert(row, HashBit | quint32(m_inserted.size() - 1));
    }
    if (announced) {
        ++m_shown;
        endInsertRows();
    }
}

void ChatPaneModel::append(const QVariantHash &hash)
{
    insert(totalRows(), hash);
}

void ChatPaneModel::remove(int row)
{
    if (row < 0 || row >= totalRows())
        return;
    // Rows not yet announced go without a signal, leaving m_shown as is.
    const bool announced = row < m_shown;
    if (announced)
        beginRemoveRows(QModelIndex(), row, row);
    const int records = recordRows();
    if (row >= records) {
        m_hashes.removeAt(row - records);
    } else {
        materializeIndex();
        // An inserted hash the index no longer points at stays until clear.
        m_index.remove(row);
    }
    if (announced) {
        --m_shown;
        endRemoveRows();
    }
}

void ChatPaneModel::clear()
{
    cancelFilter();
    beginResetModel();
    resetRows();
    recordsCleared();
    endResetModel();
}

QString ChatPaneModel::title() const
{
    return m_title;
}

void ChatPaneModel::setTitle(const QString &text)
{
    if (text == m_title)
        return;
    m_title = text;
    emit titleChanged(m_title);
}
