#pragma once

#include "recovererror.h"

#include <QObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

#include <chrono>
#include <functional>

class RecoverNatManagerPrivate;

// One file of a run that was not written: why, and for a file not written
// because the run stopped (RunStopped), why the run stopped (0: it was
// stopped); reason: the system's words for a copy that failed, where known.
struct RecoverFailure
{
    QString source;
    QString destination;
    RecoverError::ErrorType error = RecoverError::CopyFailed;
    RecoverError::ErrorType cause = RecoverError::NoError;
    QString reason{};
};

// Runs an export of what the user checked: a fresh root folder, one
// category job after another on a pool thread, the files handed to
// CopyProxy, progress and the end as signals. Lives in the GUI thread.
class RecoverNatManager : public QObject
{
    Q_OBJECT

public:
    using SourceNameProvider = std::function<QString()>;

    static RecoverNatManager *instance();
    ~RecoverNatManager() override;

    void startRecover(const QVector<int> &categoryIds);
    void exportFile(const QString &localPath, const QString &strFilename);
    // Stops the run; one whose files are all written (only its log and the
    // flush to the disk remain) is whole, and ends as if not stopped.
    void stop();
    void waitCopyProxy();
    void clearCopyProxy();

    int totalCount() const;
    int processedCount() const;
    int successCount() const;
    QString recoverPath() const;
    // Why a run stopped: 3 not enough space, 4 destination not found, 0 none.
    // Once it stops so, every file it has not written is among the failures.
    int errorType() const;
    bool wasStopped() const;
    // Whether a run has started and not yet ended: its files all written or
    // given up, its folder closed (the log, the notice, the marker) and
    // sigRecoverOver emitted; a stopped run ends too.
    bool isRecovering() const;
    // Whether the last run made its root folder, and the errno of the
    // attempt where it could not (0 otherwise).
    bool madeRoot() const;
    int rootError() const;
    // When the last run ended: its last file written, its folder closed and
    // what it wrote on the disk, just before sigRecoverOver.
    std::chrono::steady_clock::time_point endedAt() const;
    // The files the last run did not write, in the order they failed, and
    // those it tells of though written (RecoverError::OneOfSeveral).
    QVector<RecoverFailure> failures() const;
    // The last run's list of them, one line each (failureLine), in the
    // export folder; empty when there were none or it could not be written.
    QString logFilePath() const;
    // "not in the backup: App Photos/IMG_0001.JPG": why, in the person's
    // language, then the file as it would have been named under the export
    // folder root.
    static QString failureLine(const RecoverFailure &failure, const QString &root);

    void increaseTotal();
    void increaseProcessed();
    void increaseSucceeded();
    // A record whose file is a copy queued for another (ExportSink::countWithCopy).
    void countWithCopy(const QString &source, const QString &destination);
    // A record whose file is not written because the source is not there:
    // processed, not succeeded, and kept among the failures.
    void fileNotWritten(const QString &source, const QString &destination);
    // A file written that is one of several of its name in the backup that
    // nothing tells apart (ExportSink::fileOfSeveral): kept among the
    // failures, as OneOfSeveral, for the result and the log to tell.
    void fileOfSeveral(const QString &source, const QString &destination);
    // Whether this mention of a file the backup lacks counts and names it
    // (ExportSink::claimAbsentFile).
    bool claimAbsentFile(int category, const QString &key, bool copies);
    // Records a writer stopped before (ExportSink::recordsNotReached): once
    // its category's job is done, their files are named if the disk or the
    // folder stopped the run.
    void recordsNotReached(int category, const QString &folder, const QList<QVariant> &records, int from);

    // Seams until the shell and the backup services exist: whether the
    // iCloud flow is current (its account names the root), and the model
    // name of the backup being read.
    static void setICloudFlow(bool current);
    static void setSourceNameProvider(SourceNameProvider provider);
    // A folder used in place of the stored "RecoverPath" (empty: the setting).
    static void setRecoverFolder(const QString &folder);
    // The pause between the last copy and sigRecoverOver (500 ms).
    static void setOverDelay(int milliseconds);
    // Tests: called on a pool thread as a run's folder is about to be
    // closed, every file written and the flush to come.
    static void setClosingHook(std::function<void()> hook);

signals:
    void sigRecoverOver();
    void sigResetFileProgress(bool);
    void sigReocverFileProcess(QString, QString, QString);
    void sigRecoverProgress(qulonglong, qulonglong, qulonglong);

private slots:
    void slotError(RecoverError::ErrorType err);

private:
    RecoverNatManager();
    Q_DISABLE_COPY(RecoverNatManager)

    friend class RecoverNatManagerPrivate;
    RecoverNatManagerPrivate *d;
};
