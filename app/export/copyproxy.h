#pragma once

#include "recovererror.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QScopedPointer>
#include <QString>

#include <functional>

class CopyProxyImpl;
class IDBExecutor;

// The export's file mover: a queue of (source, destination) jobs worked off
// on a pool of its own threads, with progress, per-file results and the end
// of each batch as signals (emitted on worker threads; connect queued).
class CopyProxy : public QObject
{
    Q_OBJECT

public:
    using ExecutorFactory = std::function<IDBExecutor *()>;

    static CopyProxy *instance();
    ~CopyProxy() override;

    // date: the file's record's date in the store's units, which the
    // written file carries as its modification time (0: none, the source's
    // own time stays).
    void addTask(const QString &source, const QString &destination, qint64 date = 0);
    void pause();
    void resume();
    void retry();
    // Drops what is pending, which it returns as (source, destination), and
    // stops the files in progress; each of those still reports its result
    // (RunStopped where the stop ended it).
    QList<QPair<QString, QString>> terminate();
    // Back to the initial state; files still in progress report nothing.
    void clear();
    bool isRunning() const;
    // Not running, and every sigCopyOver sent so far (counted when decided,
    // before the results it follows could be missed) has been received.
    bool isSettled(quint64 oversReceived) const;
    // Returns once no other thread holds the queue's lock.
    void waitIdle();

    // Folders missing below root are made as the first file goes into them;
    // root itself never is (a root that is gone is a folder not found).
    // Empty: the copies make no folder.
    void setFolderRoot(const QString &root);

    int pendingCount() const;
    QMap<QString, QString> failedJobs() const;
    int threadCount() const;

    // How device copies get their executor. They copy from the device
    // CurrentDevice names, read afresh at each connection attempt; without
    // one device copies fail.
    static void setExecutorFactory(ExecutorFactory factory);

public slots:
    void start();

signals:
    void sigCopyOver();
    // One file that was not written, before its sigCopyFinished; reason:
    // the system's words for it, where known.
    void sigCopyFailed(QString source, QString destination, RecoverError::ErrorType err, QString reason);
    // Every file's result by the destination it was queued under (written:
    // whole under that name or a renumbered one), before its sigCopyFinished.
    void sigCopyResult(QString source, QString destination, bool written);
    void sigCopyFinished(bool bIsSuccess);
    void sigCopyProcess(QString strFile, QString strProcess);
    void sigError(RecoverError::ErrorType err);

private:
    CopyProxy();
    Q_DISABLE_COPY(CopyProxy)

    friend class CopyProxyImpl;
    QScopedPointer<CopyProxyImpl> d;
};
