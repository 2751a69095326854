/*
 * Runs queued file copies on a pool of its own threads and reports each file and the end of each
 * batch through CopyProxy's signals. addTask fills pending. start renumbers repeated destinations
 * and hands the pool as many jobs as it has threads. Each finished job, in onTaskDone, records a
 * failure, emits its results and pulls the next jobs, so the queue drains with no thread of its
 * own. Queue state sits in CopyProxyImpl under one mutex, and signals go out after it is released;
 * a generation number lets clear silence jobs already running.
 */
#include "copyproxy.h"

#include "currentdevice.h"
#include "taskworker.h"
#include "threadpool.h"
#include "vlog.h"

#include "idbexecutor.h"

#include <atomic>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

namespace
{
    std::mutex s_seamMutex;
    CopyProxy::ExecutorFactory s_executorFactory;

    // A set factory wins outright: its result, null included, is returned without falling back to
    // InitDBExecutor.
    IDBExecutor *makeExecutor()
    {
        {
            std::unique_lock<std::mutex> locker(s_seamMutex);
            if (s_executorFactory)
                return s_executorFactory();
        }
        IDBExecutor *executor = nullptr;
        if (!InitDBExecutor(&executor))
            return nullptr;
        return executor;
    }

    // Device copies name their file through the user value: an id looked up
    // here, which fits whatever integer type the engine passes.
    // Never destroyed: a copy still running at exit goes on using them.
    std::mutex &s_deviceNamesMutex = *new std::mutex;
    auto &s_deviceNames = *new QHash<qint64, QPair<QString, QString>>; // id -> file name, last progress text
    qint64 s_nextDeviceId = 1;

    // Turns the engine's copy progress into sigCopyProcess. The user value is read back as an id
    // into s_deviceNames. It returns with no signal on any other status, a missing record or an
    // unknown id. It also returns when the text equals the last one sent for that id, so a
    // percentage reported over and over is emitted once.
    void onDeviceCopyProgress(const int *status, int kind, int value, const void *record, void *user)
    {
        Q_UNUSED(kind)
        Q_UNUSED(value)
        if (!status || *status != DBSTATUS_COPY_PROGRESS || !record)
            return;
        // Precision -1 gives the shortest form of the percentage, so 42.5 becomes "[42.5%]" and
        // 100 becomes "[100%]".
        const double percent = *static_cast<const double *>(record);
        const qint64 id = static_cast<qint64>(reinterpret_cast<intptr_t>(user));
        const QString text = QStringLiteral("[%1%]").arg(percent, 0, 'g', -1);
        QString file;
        {
            std::unique_lock<std::mutex> locker(s_deviceNamesMutex);
            auto it = s_deviceNames.find(id);
            if (it == s_deviceNames.end() || it->second == text)
                return;
            // Strings of their own, shared with no signal: a queued signal's
            // copies are released inside Qt, where the thread checker cannot
            // see the count that orders the hash's free after them.
            it->second = text;
            it->second.detach();
            file = it->first;
            file.detach();
        }
        if (CopyProxy *proxy = CopyProxy::instance())
            emit proxy->sigCopyProcess(file, text);
    }

    // The engine holds one device connection for the process: an executor
    // freed after a newer one connected must not close the newer one's.
    std::atomic<IDBExecutor *> s_connected {nullptr};

    // Deleter of every shared executor: it disconnects only if this executor is still the one in
    // s_connected, then deletes it either way.
    void releaseExecutor(IDBExecutor *executor)
    {
        IDBExecutor *expected = executor;
        if (s_connected.compare_exchange_strong(expected, nullptr))
            executor->DisconnectDevice();
        delete executor;
    }

    struct Job
    {
        QString source;
        QString destination;
        qint64 date = 0;
    };

    QList<QPair<QString, QString>> pairsOf(const QList<Job> &jobs)
    {
        QList<QPair<QString, QString>> pairs;
        pairs.reserve(jobs.size());
        for (const Job &job : jobs)
            pairs.append(qMakePair(job.source, job.destination));
        return pairs;
    }
}

class CopyProxyImpl
{
public:
    // Half the ideal thread count, held to 4..16: 12 gives 6, 4 gives 4, 64 gives 16.
    explicit CopyProxyImpl(CopyProxy *owner)
        : q(owner)
        , pool(std::make_unique<ThreadPool>(
              static_cast<std::uint16_t>(std::min(16, std::max(4, QThread::idealThreadCount() / 2)))))
    {
    }

    void initExecutor();
    QList<Job> takeJobsLocked();
    void dispatch(const QList<Job> &jobs, quint64 generation);
    void runCopyTask(const Job &job, quint64 generation);
    // queuedAs: the destination the job was dispatched with, whatever
    // name the file took.
    void onTaskDone(RecoverError::ErrorType err, const QString &source, const QString &destination,
                    const Job &queued, taskWorker *worker, quint64 generation);
    void requeueFailed(const char *logLine);

    CopyProxy *q;
    QList<Job> pending;
    // A second failure of the same source replaces the first; resume and retry move these back to
    // pending in key order.
    QMap<QString, Job> failed; // by source
    // Each running worker holds a copy, so an executor replaced by start or dropped by terminate
    // is released only when its last copy ends.
    std::shared_ptr<IDBExecutor> executor;
    std::unique_ptr<ThreadPool> pool;
    mutable std::mutex lock;
    QList<std::shared_ptr<taskWorker>> workers;
    QString folderRoot;
    bool running = false;
    bool paused = false;
    bool terminated = false; // since the last start, resume, retry or clear
    int inFlight = 0;        // jobs handed to the pool and not yet reported
    quint64 generation = 0;  // a clear starts a new one; older jobs stay silent
    quint64 overs = 0;       // sigCopyOver decided so far, counted before it is sent
};

// Builds a fresh executor for each start and tries to connect it up to five times, stopping at the
// first attempt that returns 0. It is recorded in s_connected even when every attempt failed, so
// its release still disconnects it.
void CopyProxyImpl::initExecutor()
{
    IDBExecutor *made = makeExecutor();
    std::shared_ptr<IDBExecutor> fresh;
    if (!made) {
        vlogError(QStringLiteral("[CopyProxy]InitDBExecutor Err"));
    } else {
        fresh.reset(made, releaseExecutor);
        fresh->SetCallback(onDeviceCopyProgress, this);
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (fresh->ConnectDevice(CurrentDevice::id().toStdWString()) == 0)
                break;
        }
        s_connected = fresh.get();
    }
    // The previous executor goes once no running job uses it.
    std::unique_lock<std::mutex> locker(lock);
    // The old executor is left in fresh and released on return, or later by the last worker still
    // holding it.
    executor.swap(fresh);
}

// Caller holds lock. Fills free pool slots from the front of pending and counts them in inFlight:
// with 4 threads, 1 in flight and 10 pending it takes 3. It takes nothing while paused, so running
// jobs finish but no new ones start.
QList<Job> CopyProxyImpl::takeJobsLocked()
{
    QList<Job> jobs;
    if (!running || paused)
        return jobs;
    while (!pending.isEmpty() && inFlight < pool->threadCount()) {
        jobs.append(pending.takeFirst());
        ++inFlight;
    }
    return jobs;
}

void CopyProxyImpl::dispatch(const QList<Job> &jobs, quint64 jobGeneration)
{
    for (const Job &job : jobs) {
        pool->commit([this, job, jobGeneration] { runCopyTask(job, jobGeneration); });
    }
}

void CopyProxyImpl::runCopyTask(const Job &job, quint64 jobGeneration)
{
    const QString &destination = job.destination;
    // Executor and folder root are read under lock when the job starts, not when it was committed.
    auto worker = std::make_shared<taskWorker>();
    worker->setRecordDate(job.date);
    // Without a current device, a file that is not on this computer is one
    // the backup lacks.
    worker->setDeviceCopies(CurrentDevice::isAny());
    qint64 deviceId = 0;
    {
        std::unique_lock<std::mutex> locker(lock);
        worker->setExecutor(executor);
        worker->setFolderRoot(folderRoot);
        // A job taken before a terminate or clear still runs, stopped at once, and reaches
        // onTaskDone like any other.
        if (terminated || jobGeneration != generation)
            worker->setStop();
        workers.append(worker);
    }
    {
        std::unique_lock<std::mutex> locker(s_deviceNamesMutex);
        // The id lets onDeviceCopyProgress name the file; once copy returns the entry goes, and
        // later progress for that id is dropped.
        deviceId = s_nextDeviceId++;
        s_deviceNames.insert(deviceId, qMakePair(QFileInfo(destination).fileName(), QString()));
    }
    worker->setDeviceUserValue(static_cast<taskWorker::UserValue>(deviceId));
    worker->copy(
        job.source, destination,
        [this](const QString &file, const QString &text) { emit q->sigCopyProcess(file, text); },
        [this, jobGeneration, job](RecoverError::ErrorType err, const QString &src, const QString &dst,
                                   taskWorker *w) { onTaskDone(err, src, dst, job, w, jobGeneration); });
    std::unique_lock<std::mutex> locker(s_deviceNamesMutex);
    s_deviceNames.remove(deviceId);
}

void CopyProxyImpl::onTaskDone(RecoverError::ErrorType err, const QString &source, const QString &destination,
                               const Job &queued, taskWorker *worker, quint64 jobGeneration)
{
    std::shared_ptr<taskWorker> keep; // the worker is still on the stack below us
    const QString reason = worker->failureReason();
    {
        std::unique_lock<std::mutex> locker(lock);
        auto it = std::find_if(workers.begin(), workers.end(),
                               [worker](const std::shared_ptr<taskWorker> &w) { return w.get() == worker; });
        // A clear may already have dropped the worker, in which case keep stays empty; once
        // erased, terminate and clear no longer stop it.
        if (it != workers.end()) {
            keep = *it;
            workers.erase(it);
        }
        // A clear since dispatch: no signal, and inFlight is left alone because clear already
        // zeroed it.
        if (jobGeneration != generation)
            return;
        // The entry keeps the destination the file actually took, so a retry aims at that name
        // with no new renumbering.
        if (err != RecoverError::NoError)
            failed.insert(source, Job{source, destination, queued.date});
    }
    if (err != RecoverError::NoError)
        emit q->sigCopyFailed(source, destination, err, reason);
    emit q->sigCopyResult(source, queued.destination, err == RecoverError::NoError);
    emit q->sigCopyFinished(err == RecoverError::NoError);
    emit q->sigError(err);

    // Counted down only after the signals, so that the batch's end is
    // reported after every file's result.
    bool over = false;
    QList<Job> jobs;
    {
        std::unique_lock<std::mutex> locker(lock);
        if (jobGeneration != generation)
            return;
        --inFlight;
        jobs = takeJobsLocked();
        // The batch ends when nothing is in flight and nothing is pending, or a terminate dropped
        // the rest. overs is counted here under lock before sigCopyOver is sent, which isSettled
        // relies on.
        if (running && inFlight == 0 && (pending.isEmpty() || terminated)) {
            running = false;
            over = true;
            ++overs;
        }
    }
    dispatch(jobs, jobGeneration);
    if (over)
        emit q->sigCopyOver();
}

// Shared by resume and retry: clears pause and terminate, appends every failed job to pending and
// fills the pool. When nothing was running and nothing is left, the batch is declared over at
// once, so a caller waiting for sigCopyOver still gets one.
void CopyProxyImpl::requeueFailed(const char *logLine)
{
    vlogInfo(QString::fromLatin1(logLine));
    QList<Job> jobs;
    quint64 jobGeneration;
    bool over = false;
    {
        std::unique_lock<std::mutex> locker(lock);
        paused = false;
        terminated = false;
        for (auto it = failed.cbegin(); it != failed.cend(); ++it)
            pending.append(it.value());
        failed.clear();
        if (!running) {
            running = true;
            if (pending.isEmpty() && inFlight == 0) {
                running = false;
                over = true;
                ++overs;
            }
        }
        jobs = takeJobsLocked();
        jobGeneration = generation;
    }
    dispatch(jobs, jobGeneration);
    if (over)
        emit q->sigCopyOver();
}

CopyProxy::CopyProxy()
    : d(new CopyProxyImpl(this))
{
    qRegisterMetaType<RecoverError::ErrorType>("RecoverError::ErrorType");
}

CopyProxy::~CopyProxy()
{
    terminate();
    // The pool joins its threads; jobs still running finish first.
    d->pool.reset();
}

// The QPointer lets a deleted instance be replaced on the next call; while the application closes
// down none is made and null is returned.
CopyProxy *CopyProxy::instance()
{
    static std::mutex mutex;
    static QPointer<CopyProxy> held;
    std::unique_lock<std::mutex> locker(mutex);
    if (!held) {
        if (QCoreApplication::closingDown())
            return nullptr;
        held = new CopyProxy;
    }
    return held.data();
}

void CopyProxy::setExecutorFactory(ExecutorFactory factory)
{
    std::unique_lock<std::mutex> locker(s_seamMutex);
    s_executorFactory = std::move(factory);
}

void CopyProxy::addTask(const QString &source, const QString &destination, qint64 date)
{
    std::unique_lock<std::mutex> locker(d->lock);
    d->pending.append(Job{source, destination, date});
}

// The executor is rebuilt before the running check, so a start while running still replaces it for
// later jobs. An empty queue is reported over at once, counted before the signal.
void CopyProxy::start()
{
    d->initExecutor();
    QList<Job> jobs;
    quint64 jobGeneration;
    {
        std::unique_lock<std::mutex> locker(d->lock);
        if (d->running)
            return;
        if (d->pending.isEmpty()) {
            ++d->overs;
            locker.unlock();
            emit sigCopyOver();
            return;
        }
        d->running = true;
        d->terminated = false;

        // Repeated destinations get "(n)" before their suffix; a key is the
        // destination in lower case, and no name is handed out twice.
        QHash<QString, int> counts;
        QSet<QString> used;
        // Backslashes become slashes first, so keys compare across both spellings. Example:
        // "C:\out\a.jpg" keeps its name, a later "c:/out/A.JPG" becomes "c:/out/A(1).JPG", and a
        // later "C:/out/a(1).jpg" finds its key used and becomes "C:/out/a(1)(1).jpg".
        for (Job &job : d->pending) {
            job.destination.replace('\\', '/');
            const QString key = job.destination.toLower();
            auto it = counts.find(key);
            if (it == counts.end()) {
                it = counts.insert(key, 1);
                // A name an earlier rename already took counts as a repeat.
                if (!used.contains(key)) {
                    used.insert(key);
                    continue;
                }
            }
            const int cut = job.destination.lastIndexOf('/');
            const QString folder = job.destination.left(cut);
            const QString name = job.destination.mid(cut + 1);
            QString renamed;
            do {
                // Each try takes the key's count and advances it, so the next repeat starts at the
                // following number; numbers whose names are used are skipped.
                const int n = (*it)++;
                const int dot = name.lastIndexOf('.');
                renamed = dot >= 0 ? QStringLiteral("%1/%2(%3)%4").arg(folder, name.left(dot)).arg(n).arg(name.mid(dot))
                                   : QStringLiteral("%1/%2(%3)").arg(folder, name).arg(n);
            } while (used.contains(renamed.toLower()));
            used.insert(renamed.toLower());
            job.destination = renamed;
        }
        jobs = d->takeJobsLocked();
        jobGeneration = d->generation;
    }
    d->dispatch(jobs, jobGeneration);
}

void CopyProxy::pause()
{
    std::unique_lock<std::mutex> locker(d->lock);
    d->paused = true;
}

void CopyProxy::resume() { d->requeueFailed("copyProxt->resume"); }
void CopyProxy::retry() { d->requeueFailed("copyProxt->retry"); }

// The executor is taken out under lock and stopped outside it; workers keep their own reference,
// so it is deleted after the last of them ends. With jobs still in flight, sigCopyOver comes from
// the last one's onTaskDone instead.
QList<QPair<QString, QString>> CopyProxy::terminate()
{
    vlogInfo(QStringLiteral("copyProxt->terminate"));
    bool over = false;
    std::shared_ptr<IDBExecutor> executor;
    QList<Job> dropped;
    {
        std::unique_lock<std::mutex> locker(d->lock);
        dropped.swap(d->pending);
        d->terminated = true;
        for (const std::shared_ptr<taskWorker> &worker : qAsConst(d->workers))
            worker->stop();
        executor.swap(d->executor);
        if (d->running && d->inFlight == 0) {
            d->running = false;
            over = true;
            ++d->overs;
        }
    }
    if (executor)
        executor->Stop();
    executor.reset(); // disconnected and destroyed once the last job lets go
    if (over)
        emit sigCopyOver();
    return pairsOf(dropped);
}

void CopyProxy::setFolderRoot(const QString &root)
{
    std::unique_lock<std::mutex> locker(d->lock);
    d->folderRoot = root;
}

// Emits nothing and waits for nothing: workers are stopped and forgotten, inFlight is zeroed and
// the generation moves on, so running jobs report no result.
void CopyProxy::clear()
{
    std::unique_lock<std::mutex> locker(d->lock);
    d->running = false;
    d->paused = false;
    d->terminated = false;
    d->pending.clear();
    d->failed.clear();
    for (const std::shared_ptr<taskWorker> &worker : qAsConst(d->workers))
        worker->stop();
    d->workers.clear();
    d->inFlight = 0;
    ++d->generation;
}

bool CopyProxy::isRunning() const
{
    std::unique_lock<std::mutex> locker(d->lock);
    return d->running;
}

// With one sigCopyOver sent but not yet delivered this is false, though running already is.
bool CopyProxy::isSettled(quint64 oversReceived) const
{
    std::unique_lock<std::mutex> locker(d->lock);
    return !d->running && d->overs == oversReceived;
}

// Taking and at once dropping the lock returns only after any thread holding it has let go.
void CopyProxy::waitIdle()
{
    std::unique_lock<std::mutex> locker(d->lock);
}

int CopyProxy::pendingCount() const
{
    std::unique_lock<std::mutex> locker(d->lock);
    return d->pending.size();
}

QMap<QString, QString> CopyProxy::failedJobs() const
{
    std::unique_lock<std::mutex> locker(d->lock);
    QMap<QString, QString> jobs;
    for (auto it = d->failed.cbegin(); it != d->failed.cend(); ++it)
        jobs.insert(it.key(), it.value().destination);
    return jobs;
}

int CopyProxy::threadCount() const { return d->pool->threadCount(); }
