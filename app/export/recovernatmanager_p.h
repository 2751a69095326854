#pragma once

#include "recovernatmanager.h"

#include <QString>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QTimer>
#include <QVariant>
#include <QVector>

#include <atomic>
#include <mutex>

// Shared with the category jobs: the flags they test and the root folder
// they create on first need.
class RecoverNatManagerPrivate
{
public:
    explicit RecoverNatManagerPrivate(RecoverNatManager *owner);

    QString exportRootFolder();
    // Creates the root on first need, exclusively: "_1", "_2", ... when the
    // name is taken. False (and the run ends with 4) when it cannot be made.
    // Room for the list of files not written is taken there at once.
    bool ensureRoot();
    // Whether the root is there for a category's files; its folder is made
    // by the first of them (ExportSink::folderRoot). Where the root is gone
    // the run stops there and the files of the category's records are
    // named, as for a page that cannot be written.
    bool rootReady(int category, const QString &folder, const QList<QVariant> &records);
    QString rootPath() const;

    void run(const QVector<int> &categoryIds);
    void exportOneFile(const QString &localPath, const QString &strFilename);
    quint64 countTotal(const QVector<int> &categoryIds) const;
    // The ticked entries of files the backup lacks in the attachment lists
    // of the run's categories that the run also recovers, by the owning
    // category and absentFileKey.
    void noteListedAbsentFiles(const QVector<int> &categoryIds);
    // A file job's record: its copy queued (date: the record's, which the
    // file carries); one the backup lacks (an empty source), or one a run
    // stopped by the disk or the folder no longer writes, counted and named
    // at once.
    void handOver(const QString &source, const QString &destination, qint64 date);
    // Files that will not be written because the run stopped.
    void notWritten(const QList<QPair<QString, QString>> &jobs);
    // The files of the checked records from row `from` on, bound for
    // folder, that the run will not reach, once the disk or the folder
    // stopped it: each counted as not succeeded (a table record's file one
    // more of the total, a chat message's file its message) and named once,
    // from the store alone. A person's stop names nothing.
    void nameNotReached(int category, const QString &folder, const QList<QVariant> &records, int from);
    // Names what the writers of the job just done handed over, or forgets it.
    void nameHandedOver();
    // On the run's thread: a page or table that could not be written stops
    // the run at once where the disk is full or the folder is gone.
    void stopOn(RecoverError::ErrorType err);
    void resetRun(quint64 total);
    void producerDone();
    void endCheck();
    // A stop by a full disk or a folder that is gone: the first one's
    // reason stays, and what the copy queue held is named.
    void fail(RecoverError::ErrorType err);
    // Why a file was not written, as the run tells it: one missing from a
    // backup whose Manifest.db is damaged could not be looked up, and may
    // be there.
    RecoverError::ErrorType notWrittenAs(RecoverError::ErrorType err) const;
    void emitProgress();
    void addFailure(const QString &source, const QString &destination, RecoverError::ErrorType error,
                    const QString &reason = QString());
    // Takes the room for the log in a new root; dropped at the run's end.
    void reserveLog(const QString &root);
    // Writes the run's failures beside what was exported; the log's path,
    // empty when none was written.
    static QString writeFailureLog(const QVector<RecoverFailure> &list, const QString &root, const QString &reserve);
    // What a run keeps in its folder until it ends: the marker it holds
    // (ExportLeftovers::claimRun) and the notice that it has not ended;
    // the folder is held open, so that its end finds it renamed or moved.
    struct RunFolder
    {
        QString root;
        int fd = -1;
        int marker = -1;
        QString notice;
    };
    // The notice, first in a new root, in the person's language.
    static QString writeNotice(const QString &root);
    // The run's end, wherever its folder now is: once what it wrote is on
    // the disk, its hidden temporaries and its marker go, and its notice
    // unless a stop left files beside it; a folder a stop left empty goes
    // too.
    static void closeRunFolder(const RunFolder &folder, bool stopped);
    // The run's end, on a pool thread: the log, the run folder; then
    // sigRecoverOver on the manager's thread, unless a new run began.
    // endedEarly: stopped, or ended by the disk or the folder.
    void finishRun(quint64 id, const QVector<RecoverFailure> &list, const RunFolder &folder, const QString &reserve,
                   bool stoppedByPerson, bool endedEarly);
    RunFolder takeRunFolder();
    // From any thread: a progress report within the interval.
    void requestProgress();

    std::atomic<quint64> succeeded{0};
    std::atomic<quint64> processed{0};
    std::atomic<quint64> total{0};
    std::atomic<bool> finished{true};
    std::atomic<bool> copyIdle{true};
    std::atomic<bool> running{false};
    std::atomic<bool> stopped{false};
    std::atomic<bool> producing{false};
    // The run's thread has not yet handed over all of its files (set on
    // that thread, unlike producing).
    std::atomic<bool> producerBusy{false};
    std::atomic<int> errorType{0};
    std::atomic<bool> manifestDamaged{false}; // the scan met a damaged Manifest.db
    std::atomic<bool> progressPending{false}; // a report is due within the interval
    std::atomic<std::chrono::steady_clock::time_point> endedAt{};
    bool overEmitted = true;
    // Whether the last run's end is told (sigRecoverOver): its folder is
    // closed and its log written before that.
    std::atomic<bool> overSent{true};
    // The folders of runs being closed on a pool thread, a replaced run's
    // among them.
    std::atomic<int> closing{0};
    quint64 oversReceived = 0; // sigCopyOver seen by the manager's thread
    quint64 runId = 0;

    // Reported by the copy threads as each file fails.
    mutable std::mutex failureMutex;
    QVector<RecoverFailure> failures;
    QString logPath;
    QString logReserve; // the room taken for the log, until it is written

    // noteListedAbsentFiles' entries not yet taken by a mention (by owning
    // category and key), and the files a mention named.
    std::mutex absentMutex;
    QHash<QString, int> listedAbsent;
    QSet<QString> namedAbsent;

    // What the writers stopped before, until their job is done.
    struct NotReached
    {
        int category;
        QString folder;
        QList<QVariant> records;
        int from;
    };
    std::mutex notReachedMutex;
    QVector<NotReached> notReached;
    // The files named as not written because the run stopped, by their
    // folder and source (under failureMutex).
    QSet<QString> stoppedFiles;
    // The records waiting for a copy they reuse, by its destination (under
    // failureMutex): counted as it ends.
    QHash<QString, quint64> copyWaiters;
    // A copy's end: the records waiting for it are processed, and succeeded
    // where it was written.
    void settleWaiters(const QString &destination, bool written);

    mutable std::mutex rootMutex;
    QString recoverPath;
    bool rootCreated = false;
    int rootError = 0; // errno of a root that could not be made
    RunFolder runFolder;
    QString sourceName;

    QTimer progressTimer;
    RecoverNatManager *q;
};
