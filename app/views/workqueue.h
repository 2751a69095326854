#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QThreadPool;
struct WorkQueueShared;

// Runs jobs on a thread pool of its own, oldest first, and hands what each
// job answers back to the queue's thread. Every public function is called on
// that thread.
//
//   queue.add(tag, [path] {
//       const bool here = QFileInfo::exists(path); // on a pool thread
//       return [here] { ... };                      // later, on the queue's thread
//   });
//
// - A job's answer runs only while the queue lives; a job that answers
//   nothing (a null function) is done when it returns.
// - drop() takes jobs back that have not started; nothing ever waits for a
//   job under way, and neither does deleting the queue: a thread stuck on a
//   file keeps only itself busy.
// - What a job captures is handed to its thread under the queue's lock, and
//   the answers back the same way, so thread checkers see both hand-overs.
class WorkQueue : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<void()>;
    using Job = std::function<Answer()>;

    // At most threads jobs at once (at least 1), on threads with 1 MiB stacks.
    explicit WorkQueue(int threads, QObject *parent = nullptr);
    ~WorkQueue() override;

    void add(const QString &tag, Job job);
    // Takes back the jobs not yet started whose tag is one of tags; returns
    // the tags of those taken back, once per job.
    QStringList drop(const QStringList &tags);

    int threadCount() const;
    void setThreadCount(int threads);

private:
    // The answers ready, posted to the queue's thread.
    Q_INVOKABLE void deliver();
    void startWorkers();

    WorkQueueShared *m_shared = nullptr; // shared with the workers
    QThreadPool *m_pool = nullptr;
};
