#include "thumbnailsessiontask.h"

#include "boundprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include <cstdio>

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
    // The converter writes a name of its own beside the still, which takes
    // the still's name only once the converter ended well: a view never
    // reads a still half written, and one cut short by a kill never stands
    // under the still's name. A killed program leaves the temporary (never
    // named like a still) in the media cache, which goes with the cache.
    // Its name holds nothing of the video's: the image muxer would read a
    // '%' there as a number's place.
    QTemporaryFile part(QFileInfo(job.picturePath).absolutePath() + QStringLiteral("/still-XXXXXX.part"));
    if (!part.open())
        return;
    // Asked while open: an unnamed temporary gets its name in the folder here.
    const QString partName = part.fileName();
    part.close();

    PrivateOutputProcess converter;
    converter.setProgram(job.program);
    // A list of arguments, never a command line: file names may hold
    // quotes, blanks and anything else. The image muxer writes JPEG
    // whatever the temporary's name ends with.
    converter.setArguments({"-nostdin", "-i", job.videoPath, "-y", "-f", "image2", "-t", "0.001", "-s", "200x200",
                            partName});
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
    if (converter.exitStatus() != QProcess::NormalExit || converter.exitCode() != 0 || part.size() <= 0
        || !source.isCurrent(job.generation))
        return;
    // One step, replacing an older still of the name.
    if (::rename(QFile::encodeName(partName).constData(), QFile::encodeName(job.picturePath).constData()) == 0)
        part.setAutoRemove(false);
}
