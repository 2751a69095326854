/*
 * Checks off the GUI thread whether files exist, in batches. request splits the paths into batches
 * of BatchSize, keys each by a rising counter in m_waiting, and queues a job on the WorkQueue that
 * looks up each path through the shared ProbeSeam and returns a closure that calls deliver.
 * deliver hands the answers to the waiter only if its batch is still in m_waiting and its context
 * still lives; cancel removes a context's batches and drops any that are still queued. Jobs hold
 * the seam by shared_ptr, so setProbe and the lookups share one mutex.
 */
#include "absencelookup.h"

#include "currentdevice.h"
#include "workqueue.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <mutex>

struct AbsenceLookup::ProbeSeam
{
    std::mutex mutex;
    Probe probe;

    // The probe is copied under the lock and called outside it, so a slow lookup never holds the
    // mutex and a setProbe made during the call does not change this call.
    bool exists(const QString &path)
    {
        Probe replaced;
        {
            std::lock_guard<std::mutex> lock(mutex);
            replaced = probe;
        }
        return replaced ? replaced(path) : QFileInfo::exists(path);
    }
};

AbsenceLookup *AbsenceLookup::instance()
{
    static QPointer<AbsenceLookup> lookup;
    if (!lookup)
        lookup = new AbsenceLookup(QCoreApplication::instance());
    return lookup;
}

bool AbsenceLookup::marksMissingFiles()
{
    return !CurrentDevice::isAny();
}

AbsenceLookup::AbsenceLookup(QObject *parent)
    : QObject(parent)
    , m_probe(std::make_shared<ProbeSeam>())
    , m_work(new WorkQueue(Threads, this))
{
}

AbsenceLookup::~AbsenceLookup()
{
    // First: answers on their way are dropped before what they would reach goes.
    delete m_work;
}

void AbsenceLookup::request(const QStringList &paths, QObject *context, Callback done)
{
    if (!context || !done || paths.isEmpty())
        return;
    // One destroyed connection per context, however many requests it makes; cancel removes it.
    if (!m_contexts.contains(context))
        m_contexts.insert(context, connect(context, &QObject::destroyed, this, [this, context] { cancel(context); }));
    // 130 paths make three batches of 64, 64 and 2 paths, each with its own key and its own call
    // to done.
    for (int first = 0; first < paths.size(); first += BatchSize) {
        const QString batch = QString::number(++m_batches);
        m_waiting.insert(batch, Waiter{context, QPointer<QObject>(context), done});
        m_work->add(batch, [this, seam = m_probe, batch, paths = paths.mid(first, BatchSize)]() -> WorkQueue::Answer {
            Answers answers;
            answers.reserve(paths.size());
            for (const QString &path : paths)
                answers.insert(path, path.isEmpty() || !seam->exists(path));
            return [this, batch, answers] { deliver(batch, answers); };
        });
    }
}

void AbsenceLookup::cancel(QObject *context)
{
    QStringList unwanted;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it.value().context == context) {
            unwanted.append(it.key());
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    m_work->drop(unwanted);
    // take gives an empty connection for a context with none, which is then left alone.
    const QMetaObject::Connection connection = m_contexts.take(context);
    if (connection)
        disconnect(connection);
}

int AbsenceLookup::pendingCount() const
{
    return m_waiting.size();
}

void AbsenceLookup::setProbe(Probe probe)
{
    std::lock_guard<std::mutex> lock(m_probe->mutex);
    m_probe->probe = std::move(probe);
}

void AbsenceLookup::deliver(const QString &batch, const Answers &answers)
{
    const auto found = m_waiting.find(batch);
    if (found == m_waiting.end())
        return;
    const Waiter waiter = found.value();
    // Erased before done runs, so done may request or cancel again without finding this batch.
    m_waiting.erase(found);
    if (waiter.guard)
        waiter.done(answers);
}
