#pragma once

#include "thumbnailsessiontask.h"

#include <QList>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <mutex>

// Makes the still pictures of videos in the background with the outside
// converter (QUENROW_FFMPEG, else the setting "FfmpegProgram", else "ffmpeg"
// among the program's helpers, else on PATH), a few conversions at a time. Only the
// conversions it started itself are ever ended.
class ThumbnailSessionManager : public QObject, public ThumbnailJobSource
{
    Q_OBJECT

public:
    static constexpr int DefaultTimeLimitMs = 30000;

    explicit ThumbnailSessionManager(QObject *parent = nullptr);
    // Stops and waits, so no conversion outlives the manager.
    ~ThumbnailSessionManager() override;

    static ThumbnailSessionManager *instance();

    // max(4, idealThreadCount / 2)
    static int maxConversions(int idealThreadCount);
    int maxThreadCount() const;

    // Queues the job and starts it when fewer than the maximum run.
    void addTask(const QString &videoPath, const QString &picturePath);
    // Drops the queued jobs and ends the running conversions; does not wait.
    // Jobs added later run as usual.
    void clearTasks();
    // Ends everything and waits for it, at most waitMs when that is not
    // negative; false when a conversion had not ended by then. No job starts
    // afterwards.
    bool stopAll(int waitMs = -1);

    // A conversion still running after this long is killed; a change counts
    // from the next conversion on.
    void setTimeLimitMs(int milliseconds);
    int timeLimitMs() const;

    QString converterProgram() const;

    // For the tasks.
    bool isCurrent(quint64 generation) const override;
    bool takeNextJob(ThumbnailJob &next) override;

private:
    // Guards the queue, the running count and m_stopped. A standard mutex,
    // so that thread checkers see the hand-over of jobs.
    mutable std::mutex m_mutex;
    QThreadPool m_pool;
    QList<ThumbnailJob> m_queue;
    int m_running = 0; // tasks handed to the pool and not yet done
    bool m_stopped = false;
    std::atomic<quint64> m_generation {0};
    std::atomic<int> m_timeLimitMs {DefaultTimeLimitMs};
};
