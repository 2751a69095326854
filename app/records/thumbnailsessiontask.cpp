#include "thumbnailsessiontask.h"

#include "boundprocess.h"

#include <QElapsedTimer>
#include <QProcess>

#include <sys/stat.h>

namespace
{
    // How often a running conversion looks for a cancel.
    const int kPollMs = 50;

    // The still goes into the media cache: the converter writes it for the
    // person alone, whatever umask the program was started with. Bound: a
    // killed program takes it along. The parent-death signal follows the
    // starting thread, and this pool thread waits for the converter's end.
    class PrivateOutputProcess : public BoundProcess
    {
    protected:
        void setupChildProcess() override
        {
            BoundProcess::setupChildProcess();
            ::umask(077);
        }
    };
}

ThumbnailSessionTask::ThumbnailSessionTask(ThumbnailJobSource *source)
{
    setAutoDelete(true);
    m_source.store(source, std::memory_order_release);
}

void ThumbnailSessionTask::run()
{
    ThumbnailJobSource *source = m_source.load(std::memory_order_acquire);
    ThumbnailJob job;
    while (source->takeNextJob(job))
        convert(job, *source);
}

void ThumbnailSessionTask::convert(const ThumbnailJob &job, const ThumbnailJobSource &source)
{
    PrivateOutputProcess converter;
    converter.setProgram(job.program);
    // A list of arguments, never a command line: file names may hold
    // quotes, blanks and anything else.
    converter.setArguments({"-nostdin", "-i", job.videoPath, "-y", "-f", "image2", "-t", "0.001", "-s", "200x200",
                            job.picturePath});
    converter.setStandardInputFile(QProcess::nullDevice());
    converter.setStandardOutputFile(QProcess::nullDevice());
    converter.setStandardErrorFile(QProcess::nullDevice());
    converter.start();
    if (!converter.waitForStarted())
        return;
    QElapsedTimer clock;
    clock.start();
    while (!converter.waitForFinished(kPollMs) && converter.state() != QProcess::NotRunning) {
        if (!source.isCurrent(job.generation) || clock.elapsed() >= job.timeLimitMs) {
            // Killed from its own thread, before it is reaped: the id can
            // not yet belong to anyone else.
            converter.kill();
            converter.waitForFinished(-1);
            return;
        }
    }
}
