#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class WorkQueue;

// Looks whether files are there, on two threads of its own (never the
// global pool, which Recover's jobs use), and hands the answers back on the
// GUI thread: what tells a tile or a row whose file the backup does not hold
// (AbsenceMarks). One serves the whole process (instance()); every public
// function is called on the GUI thread.
//
//   AbsenceLookup::instance()->request(paths, this, [this](const AbsenceLookup::Answers &answers) { ... });
//   ...
//   AbsenceLookup::instance()->cancel(this); // when the paths are no longer wanted, and before the asker goes
//
// - The paths go BatchSize to a job; done(answers) runs once per batch with
//   each of its paths and whether the file is missing, unless its context
//   was deleted or cancelled first.
// - cancel() drops the context's batches not yet started; it never waits for
//   one under way (a look at a drive that hangs keeps only its thread busy).
class AbsenceLookup : public QObject
{
    Q_OBJECT

public:
    // Path -> whether the file is missing.
    using Answers = QHash<QString, bool>;
    using Callback = std::function<void(const Answers &answers)>;
    // Whether the file is there.
    using Probe = std::function<bool(const QString &path)>;

    static constexpr int BatchSize = 64;
    static constexpr int Threads = 2;

    // The process-wide lookup, made on first use as a child of the
    // application object.
    static AbsenceLookup *instance();
    // Whether missing files are marked at all: never while a device is
    // current, since its files may be on the phone.
    static bool marksMissingFiles();

    explicit AbsenceLookup(QObject *parent = nullptr);
    ~AbsenceLookup() override;

    void request(const QStringList &paths, QObject *context, Callback done);
    void cancel(QObject *context);

    // Batches queued, under way or on their way back.
    int pendingCount() const;
    // Tests replace the look at the disk; null restores QFileInfo::exists.
    void setProbe(Probe probe);

private:
    struct Waiter
    {
        QObject *context = nullptr; // compared only; guard tells whether it lives
        QPointer<QObject> guard;
        Callback done;
    };
    struct ProbeSeam;

    void deliver(const QString &batch, const Answers &answers);

    std::shared_ptr<ProbeSeam> m_probe;
    WorkQueue *m_work = nullptr;
    QHash<QString, Waiter> m_waiting; // by batch
    QHash<QObject *, QMetaObject::Connection> m_contexts;
    quint64 m_batches = 0;
};
