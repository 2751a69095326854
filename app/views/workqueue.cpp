#include "workqueue.h"

#include <QPointer>
#include <QRunnable>
#include <QSet>
#include <QThreadPool>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <vector>

// What the queue and its workers share. The workers hold it too, so a worker
// that outlives the queue (stuck on a file) still finds it.
struct WorkQueueShared
{
    // The queue's reference and one per worker; the last frees it.
    static void release(WorkQueueShared *shared)
    {
        if (shared->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete shared;
    }

    struct Item
    {
        QString tag;
        WorkQueue::Job job;
    };

    std::atomic<int> references{1};
    std::mutex mutex;
    std::deque<Item> queue;
    std::vector<WorkQueue::Answer> ready; // answers not yet delivered
    int threads = 1;
    int workers = 0; // started and not yet ended, stuck ones included
    int running = 0; // jobs under way
    WorkQueue *owner = nullptr; // null once the queue is gone
};

namespace
{
    // Takes jobs off the queue until it is empty, and passes each answer to
    // the queue's thread.
    class Worker : public QRunnable
    {
    public:
        explicit Worker(WorkQueueShared *shared)
        {
            shared->references.fetch_add(1, std::memory_order_relaxed);
            m_shared.store(shared, std::memory_order_release);
        }

        void run() override
        {
            WorkQueueShared *held = m_shared.load(std::memory_order_acquire);
            work(*held);
            WorkQueueShared::release(held);
        }

    private:
        static void work(WorkQueueShared &shared)
        {
            for (;;) {
                WorkQueue::Job job;
                {
                    std::lock_guard<std::mutex> lock(shared.mutex);
                    if (shared.queue.empty() || !shared.owner || shared.workers > shared.threads) {
                        --shared.workers;
                        return;
                    }
                    job = std::move(shared.queue.front().job);
                    shared.queue.pop_front();
                    ++shared.running;
                }
                WorkQueue::Answer answer = job ? job() : WorkQueue::Answer();
                job = nullptr;
                std::lock_guard<std::mutex> lock(shared.mutex);
                --shared.running;
                // Posted under the lock: the queue clears owner under it before
                // it goes, and its destruction drops what is still posted.
                if (shared.owner && answer) {
                    const bool first = shared.ready.empty();
                    shared.ready.push_back(std::move(answer));
                    if (first)
                        QMetaObject::invokeMethod(shared.owner, "deliver", Qt::QueuedConnection);
                }
            }
        }

        // Atomic so that thread checkers see the hand-over through the pool,
        // which happens inside Qt.
        std::atomic<WorkQueueShared *> m_shared{nullptr};
    };
}

WorkQueue::WorkQueue(int threads, QObject *parent)
    : QObject(parent)
    , m_shared(new WorkQueueShared)
    , m_pool(new QThreadPool)
{
    m_shared->owner = this;
    m_pool->setStackSize(1024 * 1024);
    setThreadCount(threads);
}

WorkQueue::~WorkQueue()
{
    std::deque<WorkQueueShared::Item> queued;
    std::vector<Answer> undelivered;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->owner = nullptr;
        queued.swap(m_shared->queue);
        undelivered.swap(m_shared->ready);
    }
    // A worker stuck on a file would hold the pool's destructor forever: the
    // pool is then left to the end of the process (kept reachable, not leaked).
    static auto *abandoned = new QVector<QThreadPool *>;
    if (m_pool->waitForDone(200))
        delete m_pool;
    else
        abandoned->append(m_pool);
    WorkQueueShared::release(m_shared);
}

void WorkQueue::add(const QString &tag, Job job)
{
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->queue.push_back(WorkQueueShared::Item{tag, std::move(job)});
    }
    startWorkers();
}

QStringList WorkQueue::drop(const QStringList &tags)
{
    QStringList dropped;
    if (tags.isEmpty())
        return dropped;
    const QSet<QString> unwanted(tags.cbegin(), tags.cend());
    std::deque<WorkQueueShared::Item> gone; // freed outside the lock
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    std::deque<WorkQueueShared::Item> &queue = m_shared->queue;
    for (auto it = queue.begin(); it != queue.end();) {
        if (unwanted.contains(it->tag)) {
            dropped.append(it->tag);
            gone.push_back(std::move(*it));
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    return dropped;
}

int WorkQueue::threadCount() const
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->threads;
}

void WorkQueue::setThreadCount(int threads)
{
    threads = std::max(1, threads);
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->threads = threads;
    }
    // Room for a thread more than the workers may use: one that is ending
    // never keeps a new one waiting.
    m_pool->setMaxThreadCount(threads + 1);
    startWorkers();
}

void WorkQueue::deliver()
{
    std::vector<Answer> answers;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        answers.swap(m_shared->ready);
    }
    // An answer may add jobs, or delete the queue's owner and the queue.
    QPointer<WorkQueue> self(this);
    for (Answer &answer : answers) {
        if (!self)
            return;
        answer();
    }
}

void WorkQueue::startWorkers()
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    WorkQueueShared &shared = *m_shared;
    const int wanted = std::min<int>(shared.threads, int(shared.queue.size()) + shared.running);
    while (shared.workers < wanted) {
        ++shared.workers;
        m_pool->start(new Worker(m_shared));
    }
}
