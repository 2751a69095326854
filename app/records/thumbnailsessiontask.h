#pragma once

#include <QRunnable>
#include <QString>

#include <atomic>

// One video still to make: the video, the picture to write, the converter
// and how long it may run, and the generation of the queue when it was
// taken (a clear or stop ends older ones).
struct ThumbnailJob
{
    QString videoPath;
    QString picturePath;
    QString program;
    int timeLimitMs = 0;
    quint64 generation = 0;
};

// What a task asks of the queue it drains.
class ThumbnailJobSource
{
public:
    // The next queued job for a task's thread (false: the thread is done).
    virtual bool takeNextJob(ThumbnailJob &next) = 0;
    // Whether a job of this generation may still run.
    virtual bool isCurrent(quint64 generation) const = 0;

protected:
    ~ThumbnailJobSource() = default;
};

// On a pool thread: takes queued jobs one after the other and runs the
// converter for each, until the queue is empty, so the queue drains without
// waiting for the next addTask.
class ThumbnailSessionTask : public QRunnable
{
public:
    explicit ThumbnailSessionTask(ThumbnailJobSource *source);

    void run() override;

    // Runs the converter on one job and waits for it; kills it when the job
    // is cancelled or runs longer than its time limit. The still is whole
    // or absent: written under a temporary name, it takes its own only when
    // the converter ended well.
    static void convert(const ThumbnailJob &job, const ThumbnailJobSource &source);

private:
    // Atomic only so that thread checkers see the hand-over through the
    // pool, which happens inside Qt.
    std::atomic<ThumbnailJobSource *> m_source {nullptr};
};
