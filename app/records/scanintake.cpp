#include "scanintake.h"

#include "deviceparser.h"

#include <dbrecords.h>
#include <idbexecutor.h>

#include <QPair>
#include <QVector>

namespace {

// Records per batch, and batches waiting at most: the scan thread waits for
// room rather than copying a slow worker's backlog without bound.
constexpr int BatchRecords = 1000;
constexpr size_t MaxWaiting = 8;

// The WhatsApp records by the index of the query that gave them.
enum WaRecord
{
    WaPushNameRecord = 0,
    WaGroupMemberRecord = 1,
    WaSessionRecord = 2,
    WaMessageRecord = 3
};

} // namespace

namespace {

// A record list whose texts keep their room from batch to batch; the
// batch's records point into it.
template <typename Record>
struct Pool
{
    std::vector<Record> list;
    size_t count = 0;

    // Room for a whole batch from the start: nothing moves once pointed to.
    Pool() { list.reserve(BatchRecords); }

    const Record *add(const Record &record)
    {
        if (count == list.size())
            list.push_back(record);
        else
            list[count] = record;
        return &list[count++];
    }
};

} // namespace

struct ScanIntake::Batch
{
    int category = DBAPP_SMS;
    quint64 resets = 0; // the store's reset count the records came under
    // The records in the engine's order, pointing into the pools below.
    QVector<QPair<int, const void *>> records;
    Pool<STSMS> messages;
    Pool<STSMSmember> members;
    Pool<STWhatsAppPushName> pushNames;
    Pool<STWhatsAppGroupMember> groupMembers;
    Pool<STWhatsAppSession> sessions;
    // A message copies the chain of messages it quotes with it.
    Pool<STWhatsAppMessage> waMessages;

    Batch() { records.reserve(BatchRecords); }

    void clear()
    {
        records.clear();
        messages.count = 0;
        members.count = 0;
        pushNames.count = 0;
        groupMembers.count = 0;
        sessions.count = 0;
        waMessages.count = 0;
    }

    const void *copy(int subType, const void *record)
    {
        if (!record)
            return nullptr;
        if (category == DBAPP_SMS) {
            if (subType == SMS_MEMBER_SUBTYPE)
                return members.add(*static_cast<const STSMSmember *>(record));
            return messages.add(*static_cast<const STSMS *>(record));
        }
        switch (subType) {
        case WaPushNameRecord: return pushNames.add(*static_cast<const STWhatsAppPushName *>(record));
        case WaGroupMemberRecord: return groupMembers.add(*static_cast<const STWhatsAppGroupMember *>(record));
        case WaSessionRecord: return sessions.add(*static_cast<const STWhatsAppSession *>(record));
        case WaMessageRecord: return waMessages.add(*static_cast<const STWhatsAppMessage *>(record));
        default: return nullptr; // a kind the store does not read either
        }
    }
};

ScanIntake::ScanIntake(DeviceParser *parser) : m_parser(parser) {}

ScanIntake::~ScanIntake()
{
    drain();
}

void ScanIntake::onEngineCallback(int group, int status, int kind, int value, const void *record)
{
    // Records after a stop are the store's to drop, with its log line.
    if (status == DBSTATUS_RECORD && (kind == DBAPP_SMS || kind == DBAPP_WHATSAPP) && m_parser->takesEngineRecords()) {
        stage(kind, value, record);
        return;
    }
    drain();
    m_parser->onEngineCallback(group, status, kind, value, record);
}

void ScanIntake::stage(int category, int subType, const void *record)
{
    const quint64 resets = m_parser->resetCount();
    if (m_current && (m_current->resets != resets || m_current->category != category))
        handOver();
    if (!m_current) {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_spare.empty()) {
            m_current = std::make_unique<Batch>();
        } else {
            m_current = std::move(m_spare.back());
            m_spare.pop_back();
        }
        m_current->resets = resets;
        m_current->category = category;
    }
    Batch &batch = *m_current;
    batch.records.append({subType, batch.copy(subType, record)});
    if (batch.records.size() >= BatchRecords)
        handOver();
}

void ScanIntake::handOver()
{
    if (!m_worker.joinable())
        m_worker = std::thread([this] { run(); });
    std::unique_lock<std::mutex> guard(m_mutex);
    m_space.wait(guard, [this] { return m_full.size() < MaxWaiting; });
    m_full.push_back(std::move(m_current));
    guard.unlock();
    m_wake.notify_one();
}

void ScanIntake::drain()
{
    if (m_current && !m_current->records.isEmpty())
        handOver();
    if (!m_worker.joinable())
        return;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_ending = true;
    }
    m_wake.notify_one();
    m_worker.join();
    m_ending = false;
}

void ScanIntake::run()
{
    for (;;) {
        std::unique_ptr<Batch> batch;
        {
            std::unique_lock<std::mutex> guard(m_mutex);
            m_wake.wait(guard, [this] { return !m_full.empty() || m_ending; });
            if (m_full.empty())
                return;
            batch = std::move(m_full.front());
            m_full.pop_front();
        }
        m_space.notify_one();
        m_parser->parseEngineRecords(batch->category, batch->resets, batch->records);
        batch->clear();
        std::lock_guard<std::mutex> guard(m_mutex);
        m_spare.push_back(std::move(batch));
    }
}
