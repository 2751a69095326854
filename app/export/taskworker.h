#pragma once

#include "recovererror.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>

#include <time.h>

#include "idbexecutor.h"

// The type of the user value that IDBExecutor::ExportFromDevice hands back
// to the callback.
template <typename> struct ExportUserValueOf;
template <typename R, typename C, typename A, typename B, typename U>
struct ExportUserValueOf<R (C::*)(A, B, U)>
{
    using type = U;
};

// Carries one file from its source to its destination, synchronously on the
// calling thread. The source decides how: a local file, an http(s) address,
// or else a path on the connected device read through the engine.
//
// The destination is never overwritten: the file is written under a hidden
// temporary name and takes its name only when whole (WholeFile); a name
// already taken on disk moves on to "name(1).ext", "name(2).ext", ... A
// failed or stopped copy leaves nothing behind, and a crash nothing under a
// name a person opens.
class WholeFile;

class taskWorker : public QObject
{
    Q_OBJECT

public:
    using ProgressCallback = std::function<void(const QString &file, const QString &text)>;
    using DoneCallback = std::function<void(RecoverError::ErrorType err, const QString &source,
                                            const QString &destination, taskWorker *worker)>;
    using FreeSpaceQuery = std::function<qint64(const QString &folder)>;
    using UserValue = typename ExportUserValueOf<decltype(&IDBExecutor::ExportFromDevice)>::type;

    taskWorker();
    ~taskWorker() override;

    // done is called exactly once, and last.
    void copy(const QString &source, const QString &destination, ProgressCallback progress, DoneCallback done);

    // Ends the copy at its next block (a device copy through the executor's
    // own stop flag); may be called from any thread.
    void stop();
    void setStop();
    void abortDownload();
    void setExecutor(std::shared_ptr<IDBExecutor> executor);
    // Whether a source that is not on this computer is looked for on the
    // current device (true) or is missing from the backup (false).
    void setDeviceCopies(bool enabled);
    void clearExecutor();
    void setDeviceUserValue(UserValue value) { m_userValue = value; }
    // The run's root: the destination's folders missing below it are made
    // before the file is written (CopyProxy::setFolderRoot).
    void setFolderRoot(const QString &root) { m_root = root; }
    // The date of the file's record, in the store's units (toUnixSeconds):
    // the written file's modification time. 0, or a value of no known
    // unit: the source's own time where it has one.
    void setRecordDate(qint64 date) { m_recordDate = date; }
    // The record date as a file time; false where it names none.
    static bool fileTimeOf(qint64 recordDate, struct timespec *time);

    // The destination as finally written (after a name taken on disk).
    QString destination() const { return m_destination; }
    // Why the file could not be copied, in the system's words (empty where
    // nothing more than the result code is known).
    QString failureReason() const { return m_reason; }

    // Free bytes for the caller on the folder's volume; the default asks
    // the file system.
    static void setFreeSpaceQuery(FreeSpaceQuery query);
    static qint64 freeSpace(const QString &folder);
    // No data for this long ends a download with 7.
    static void setDownloadTimeout(int milliseconds);
    static int downloadTimeout();

    // ExportFileName::fit, the name a destination is written under.
    static QString fitFileName(const QString &name);
    // "stem(n).suffix" of a file name, n replacing a "(k)" already there;
    // never longer than 255 bytes, the number kept.
    static QString numberedName(const QString &name, int n);

private:
    enum class Kind { Local, Device, Network };

    void finish(RecoverError::ErrorType err);
    void finishMissing();
    RecoverError::ErrorType classify(Kind kind, qint64 sourceSize, int errorNumber);
    // Whether the destination's folder is below the root, which is there.
    bool underRoot() const;
    // The root the destination's missing folders are made below (the
    // destination's folder itself where nothing is made).
    QString folderRoot() const;
    RecoverError::ErrorType openTemporary(Kind kind, qint64 sourceSize, WholeFile &file);
    // The temporary takes its name: the destination, or the next free one.
    RecoverError::ErrorType takeName(Kind kind, qint64 sourceSize, WholeFile &file);
    void setWritten(const QString &path);
    // The written file's times: the record's date, else fallback (the
    // source's time) where there is one. False, errno set, on failure.
    bool stampTimes(int fd, const struct timespec *fallback);
    void report(qint64 done, qint64 total);
    void copyLocal();
    void copyFromDevice();
    void download();

    ProgressCallback m_progress;
    DoneCallback m_done;
    QString m_fileName;
    QString m_source;
    QString m_destination;
    QString m_folder;
    QString m_root;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_abort{false};
    bool m_finished = false;
    bool m_deviceCopies = true;
    int m_lastPercent = -1;
    qint64 m_recordDate = 0;
    QString m_reason;
    UserValue m_userValue{};
    mutable std::mutex m_executorMutex;
    std::shared_ptr<IDBExecutor> m_executor;
};
