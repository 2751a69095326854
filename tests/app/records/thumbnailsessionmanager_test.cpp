/*
 * Checks ThumbnailSessionManager by pointing QUENROW_FFMPEG at the converter program
 * STANDIN_CONVERTER, whose wait each test sets by what it writes into the video file. The
 * converter appends one "kind pid video" line to its log for each start, half and end. The log is
 * removed before every test, so its start lines count only that test's conversions. The helpers
 * parse those lines into LogLine values, both for counting and for the pids that isProcessAlive
 * then checks. A converter the test starts itself runs through the whole run, and each test must
 * leave it alive. One test uses the real ffmpeg and is skipped when it is absent; another kills a
 * separate probe program in the middle of a conversion.
 */
#include "processprobe.h"
#include "thumbnailsessionmanager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

#include <csignal>

#include <sys/stat.h>

namespace
{
    // One parsed log line: its kind, the converter's pid and the video path, which may hold
    // spaces.
    struct LogLine
    {
        QString kind;
        qint64 pid = 0;
        QString video;
    };
}

class ThumbnailSessionManagerTest : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase so a failure to make it is reported there; it holds every video,
    // picture, .args file and the log for the whole run.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Path of the log the converter appends to; initTestCase hands it over through
    // STANDIN_CONVERTER_LOG and init deletes it before each test.
    QString m_log;
    QProcess m_foreign; // a converter the manager did not start
    // Numbers the videos so each name is new across the whole run, which keeps pictures and .args
    // files of earlier tests from matching a later test's video.
    int m_counter = 0;

    // A "video" the stand-in reads its wait from (seconds or "forever").
    QString video(const QByteArray &wait)
    {
        // Names hold a space ("video 3.mov"), so anything that split arguments on spaces would
        // break the conversion.
        const QString path = QStringLiteral("%1/video %2.mov").arg(m_dir->path()).arg(++m_counter);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(wait);
        return path;
    }

    QString pictureFor(const QString &videoPath) const
    {
        // The picture sits beside its video with ".jpg" appended, so the temporary is expected in
        // the same folder.
        return videoPath + ".jpg";
    }

    QList<LogLine> logLines() const
    {
        QList<LogLine> lines;
        QFile file(m_log);
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        while (!file.atEnd()) {
            // chopped(1) drops the newline; the video is everything from the third field on, since
            // the path itself contains spaces: "start 4242 /tmp/x/video 3.mov" gives kind "start",
            // pid 4242 and video "/tmp/x/video 3.mov".
            const QString line = QString::fromUtf8(file.readLine()).chopped(1);
            const QStringList parts = line.split(' ');
            // Lines with fewer than three fields, such as one still being written, are skipped.
            if (parts.size() >= 3)
                lines.append({parts.at(0), parts.at(1).toLongLong(), line.section(' ', 2)});
        }
        return lines;
    }

    // The lines of the log of one kind ("start", "half", "end") for a video.
    int logged(const QString &kind, const QString &videoPath) const
    {
        int count = 0;
        for (const LogLine &line : logLines())
            count += line.kind == kind && line.video == videoPath ? 1 : 0;
        return count;
    }

    // The temporary names the converter was given for a video (the stand-in
    // keeps its arguments beside the name it writes), whether or not they
    // are still there.
    QStringList temporariesFor(const QString &videoPath) const
    {
        QStringList names;
        const QDir folder(m_dir->path());
        // Each converter run leaves a file named after its output plus ".args", one argument per
        // line; the video follows "-i" and the output name is the last argument.
        for (const QString &entry : folder.entryList({"*.args"}, QDir::Files)) {
            QFile file(folder.filePath(entry));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QStringList arguments = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
            const int input = arguments.indexOf("-i");
            if (input >= 0 && arguments.value(input + 1) == videoPath && !arguments.isEmpty())
                names << arguments.last();
        }
        return names;
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        // A missing or unreadable file gives an empty array, which never equals an expected
        // picture text.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QList<qint64> startedPids() const
    {
        QList<qint64> pids;
        // Start lines stay in the order the converters wrote them, so the list is in start order.
        for (const LogLine &line : logLines()) {
            if (line.kind == "start")
                pids.append(line.pid);
        }
        return pids;
    }

    // Starts forever-running jobs and waits until all have started.
    QList<qint64> startForeverJobs(ThumbnailSessionManager &manager, int count)
    {
        // Only pids started after this call are returned, counted from the list length taken
        // before the tasks are added.
        const int before = startedPids().size();
        for (int i = 0; i < count; ++i) {
            const QString path = video("forever");
            manager.addTask(path, pictureFor(path));
        }
        QElapsedTimer clock;
        clock.start();
        // Polls for up to ten seconds; if fewer jobs started, the shorter list is returned and
        // callers catch that by comparing its size.
        while (startedPids().size() < before + count && clock.elapsed() < 10000)
            QThread::msleep(20);
        return startedPids().mid(before);
    }

private slots:
    void initTestCase()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_log = m_dir->path() + "/converter.log";
        // Set before any converter starts, since each converter learns its log from the
        // environment it inherits.
        qputenv("STANDIN_CONVERTER_LOG", m_log.toLocal8Bit());
        const QString foreignVideo = video("forever");
        // Started directly, not through a manager, with a forever video so it runs until
        // cleanupTestCase; its start line goes with the log in init before the first test.
        m_foreign.start(STANDIN_CONVERTER, {"-i", foreignVideo, pictureFor(foreignVideo)});
        QVERIFY(m_foreign.waitForStarted());
    }

    void cleanupTestCase()
    {
        m_foreign.kill();
        m_foreign.waitForFinished();
    }

    void init()
    {
        // Removing the log makes each test's counts of start, half and end lines begin at zero.
        QFile::remove(m_log);
        // Set again for every test because two tests point QUENROW_FFMPEG elsewhere.
        qputenv("QUENROW_FFMPEG", STANDIN_CONVERTER);
    }

    void cleanup()
    {
        // No test may end the converter that is not ours.
        QCOMPARE(m_foreign.state(), QProcess::Running);
    }

    // The rows expect four for up to nine processors and half the processors from ten on: 10 gives
    // 5 and 16 gives 8.
    void maxConversions_data()
    {
        QTest::addColumn<int>("ideal");
        QTest::addColumn<int>("max");
        QTest::newRow("1 processor") << 1 << 4;
        QTest::newRow("2 processors") << 2 << 4;
        QTest::newRow("9 processors") << 9 << 4;
        QTest::newRow("10 processors") << 10 << 5;
        QTest::newRow("16 processors") << 16 << 8;
    }

    void maxConversions()
    {
        QFETCH(int, ideal);
        QFETCH(int, max);
        QCOMPARE(ThumbnailSessionManager::maxConversions(ideal), max);
    }

    void realConverterWritesAStillForAnAwkwardName()
    {
        if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
            QSKIP("ffmpeg is not installed");
        qputenv("QUENROW_FFMPEG", "ffmpeg");
        // The clip name carries quotes, spaces and a shell command substitution; were it passed
        // through a shell, a file named injected would appear in the working or temporary folder.
        const QString clip = m_dir->path() + "/clip \"quoted\" 'single' $(touch injected) a b.mp4";
        QProcess maker;
        maker.setProcessChannelMode(QProcess::MergedChannels);
        // ffmpeg's lavfi test source makes a one-second 320x240 clip to convert.
        maker.start("ffmpeg", {"-nostdin", "-v", "error", "-f", "lavfi", "-i", "testsrc=duration=1:size=320x240:rate=10",
                               "-pix_fmt", "yuv420p", "-y", clip});
        QVERIFY(maker.waitForFinished(60000));
        QVERIFY2(maker.exitCode() == 0, maker.readAll().constData());

        const QString still = m_dir->path() + "/still \"of\" $(touch injected).jpg";
        // The still goes into the media cache: the person's alone, whatever the umask.
        const mode_t savedMask = ::umask(022);
        auto restore = qScopeGuard([savedMask] { ::umask(savedMask); });
        // Temporaries of a real conversion are named still-*.part; the list is taken before so any
        // left behind shows up as a difference.
        const auto temporaries = [this] { return QDir(m_dir->path()).entryList({"still-*.part"}, QDir::Files); };
        const QStringList before = temporaries();
        ThumbnailSessionManager::instance()->addTask(clip, still);
        // Waits until the file exists and is a readable image, as the still appears only when its
        // temporary takes its name.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(still) && QImageReader(still).canRead(), 30000);
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(still).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
        QImageReader reader(still);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        // The 320x240 source must come out 200x200.
        QCOMPARE(reader.size(), QSize(200, 200));
        QVERIFY(!QFile::exists("injected"));
        QVERIFY(!QFile::exists(m_dir->path() + "/injected"));
        // Its temporary took the still's place.
        QCOMPARE(temporaries(), before);
    }

    void missingConverterLeavesNoPictureAndNoHang()
    {
        // A path in the test folder that no file has, so the converter cannot start.
        qputenv("QUENROW_FFMPEG", QFile::encodeName(m_dir->path() + "/no-such-converter"));
        const QString path = video("0");
        QElapsedTimer clock;
        clock.start();
        {
            // The manager is destroyed right after the task is added; the timing check shows
            // neither the failed start nor the destructor hangs.
            ThumbnailSessionManager manager;
            manager.addTask(path, pictureFor(path));
        }
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(!QFile::exists(pictureFor(path)));
    }

    void queueRunsAtMostTheMaximumAtOnce()
    {
        ThumbnailSessionManager manager;
        const int max = manager.maxThreadCount();
        QCOMPARE(max, ThumbnailSessionManager::maxConversions(QThread::idealThreadCount()));
        QStringList videos;
        for (int i = 0; i < 10; ++i) {
            // Each video waits one second, long enough that the first batch is still running while
            // the rest wait in the queue.
            videos << video("1");
            manager.addTask(videos.last(), pictureFor(videos.last()));
        }
        for (const QString &path : videos)
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pictureFor(path)), 30000);

        const QList<LogLine> lines = logLines();
        QSet<QString> firstStarted;
        int running = 0, most = 0, ends = 0;
        // Replays the log in order: a start raises the running count and every other line is taken
        // as an end, so most is the peak of converters at once; ends reaching exactly 10 shows no
        // other kind appeared.
        for (const LogLine &line : lines) {
            if (line.kind == "start") {
                most = qMax(most, ++running);
                // The videos that started before any ended, at most max of them, must be the first
                // max added, so the queue starts tasks in the order given.
                if (firstStarted.size() < max && ends == 0)
                    firstStarted.insert(line.video);
            } else {
                --running;
                ++ends;
            }
        }
        QCOMPARE(most, max);
        QCOMPARE(ends, 10);
        const QStringList first = videos.mid(0, max);
        QCOMPARE(firstStarted, QSet<QString>(first.cbegin(), first.cend()));

        // Every argument as one, never through a shell; the still is written
        // under a name of its own beside it, which is gone once the still
        // took its place.
        const QStringList temporaries = temporariesFor(videos.first());
        // One .args file for the video means it was converted once, with no retry.
        QCOMPARE(temporaries.size(), 1);
        const QString temporary = temporaries.first();
        QFile args(temporary + ".args");
        QVERIFY(args.open(QIODevice::ReadOnly));
        // Each argument is kept whole, the video path with its space included, and the temporary
        // is the output.
        QCOMPARE(QString::fromUtf8(args.readAll()).split('\n', Qt::SkipEmptyParts),
                 (QStringList {"-nostdin", "-i", videos.first(), "-y", "-f", "image2", "-t", "0.001", "-s", "200x200",
                               temporary}));
        QCOMPARE(QFileInfo(temporary).absolutePath(), QFileInfo(pictureFor(videos.first())).absolutePath());
        // The temporary has a name other than the still's, so no reader finds a half-written .jpg.
        QVERIFY(!temporary.endsWith(".jpg"));
        QVERIFY(!QFile::exists(temporary));
        QCOMPARE(contents(pictureFor(videos.first())), ("picture of " + videos.first() + "\n").toUtf8());
    }

    void aStillIsWholeOrAbsent_data()
    {
        QTest::addColumn<QByteArray>("video");
        QTest::addColumn<bool>("cleared"); // ended by clearTasks once half written
        // "fail" makes the converter stop with an error after writing half; "half" makes it wait
        // there until it is ended.
        QTest::newRow("converter fails after half") << QByteArray("fail") << false;
        QTest::newRow("converter ended after half") << QByteArray("half") << true;
    }

    // A converter that fails or is ended halfway leaves no still, not even
    // a part of one, and no temporary behind; an older still of the name,
    // cut short by a converter of before, is replaced by the next whole one.
    void aStillIsWholeOrAbsent()
    {
        QFETCH(QByteArray, video);
        QFETCH(bool, cleared);
        ThumbnailSessionManager manager;
        const QString path = this->video(video);
        manager.addTask(path, pictureFor(path));
        if (cleared) {
            // clearTasks is called only once the half line is logged, so the converter is ended
            // with a partial output on disk.
            QTRY_COMPARE_WITH_TIMEOUT(logged("half", path), 1, 10000);
            manager.clearTasks();
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(logged("end", path), 1, 10000);
        }
        const QStringList temporaries = temporariesFor(path);
        QCOMPARE(temporaries.size(), 1);
        // The temporary may outlive the converter briefly, hence the wait for it to vanish.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(temporaries.first()), 10000);
        QVERIFY(!QFile::exists(pictureFor(path)));

        // The same video made whole, over a cut-short still of before.
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The video now asks for no wait, and a four-byte "pict" file lies where the still
            // goes, as one cut short by an earlier run would.
            file.write("0");
            QFile cut(pictureFor(path));
            QVERIFY(cut.open(QIODevice::WriteOnly));
            cut.write("pict");
        }
        manager.addTask(path, pictureFor(path));
        const QByteArray whole = ("picture of " + path + "\n").toUtf8();
        // The whole picture text must replace the old bytes entirely, not only the first four.
        QTRY_COMPARE_WITH_TIMEOUT(contents(pictureFor(path)), whole, 10000);
    }

    void conversionThatNeverEndsIsKilled()
    {
        ThumbnailSessionManager manager;
        // With a 400 ms limit a forever job must be killed; the elapsed check after shows it was
        // not killed before the limit.
        manager.setTimeLimitMs(400);
        QElapsedTimer clock;
        clock.start();
        const QList<qint64> pids = startForeverJobs(manager, 1);
        QCOMPARE(pids.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!isProcessAlive(pids.first()), 10000);
        QVERIFY(clock.elapsed() >= 400);

        // The thread is free again. A loaded machine may need more than the
        // short limit for a real conversion.
        manager.setTimeLimitMs(30000);
        const QString next = video("0");
        manager.addTask(next, pictureFor(next));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pictureFor(next)), 10000);
    }

    void clearTasksEndsRunningDropsQueuedAndStaysUsable()
    {
        ThumbnailSessionManager manager;
        const int max = manager.maxThreadCount();
        // Every thread gets a forever job, so the three tasks after them can only wait in the
        // queue.
        const QList<qint64> running = startForeverJobs(manager, max);
        QCOMPARE(running.size(), max);
        QStringList queued;
        for (int i = 0; i < 3; ++i) {
            queued << video("0");
            manager.addTask(queued.last(), pictureFor(queued.last()));
        }

        QElapsedTimer clock;
        clock.start();
        manager.clearTasks();
        QVERIFY(clock.elapsed() < 1000); // it does not wait
        // The converters must die within five seconds of clearTasks, which has already returned.
        for (qint64 pid : running)
            QTRY_VERIFY_WITH_TIMEOUT(!isProcessAlive(pid), 5000);

        const QString later = video("0");
        manager.addTask(later, pictureFor(later));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pictureFor(later)), 10000);
        for (const QString &path : queued)
            QVERIFY(!QFile::exists(pictureFor(path)));
        // Exactly one start beyond the forever jobs, the later video's, shows the three queued
        // tasks were dropped, not started.
        QCOMPARE(startedPids().size(), max + 1);
    }

    void stopAllReturnsSoonAndNothingStartsAfter()
    {
        ThumbnailSessionManager manager;
        const int max = manager.maxThreadCount();
        const QList<qint64> running = startForeverJobs(manager, max);
        QCOMPARE(running.size(), max);
        const QString queued = video("0");
        manager.addTask(queued, pictureFor(queued));

        QElapsedTimer clock;
        clock.start();
        manager.stopAll();
        QVERIFY(clock.elapsed() < 5000);
        // No waiting here: the converters must already be dead when stopAll returns.
        for (qint64 pid : running)
            QVERIFY(!isProcessAlive(pid));

        const QString after = video("0");
        manager.addTask(after, pictureFor(after));
        // A task added after stopAll gets 300 ms to start; the unchanged start count shows none
        // did, and the queued video was dropped too.
        QTest::qWait(300);
        QCOMPARE(startedPids().size(), max);
        QVERIFY(!QFile::exists(pictureFor(after)));
        QVERIFY(!QFile::exists(pictureFor(queued)));
    }

    // A program killed in the middle of a conversion (which can do nothing
    // about it) leaves no converter running, and no still cut short: what
    // the converter wrote lies under a name no still has, and the next
    // conversion of the video makes the still whole.
    void aConversionEndsWithAKilledProgram()
    {
        // This video holds the converter at half a still until it is killed.
        const QString path = video("half");
        QProcess probe;
        // THUMBNAIL_PROBE runs its own manager with this one task; the guard kills it on any early
        // return.
        probe.start(QStringLiteral(THUMBNAIL_PROBE), {path, pictureFor(path)});
        QVERIFY(probe.waitForStarted());
        auto stopProbe = qScopeGuard([&probe] {
            probe.kill();
            probe.waitForFinished();
        });
        // Held where the converter has written half of the still.
        QTRY_COMPARE_WITH_TIMEOUT(logged("half", path), 1, 10000);
        // The log was emptied in init, so the first start line is the probe's converter.
        const qint64 converter = startedPids().first();
        QVERIFY(isProcessAlive(converter));
        ::kill(pid_t(probe.processId()), SIGKILL);
        QVERIFY(probe.waitForFinished(10000));
        const bool ended = QTest::qWaitFor([converter] { return !isProcessAlive(converter); }, 5000);
        // A surviving converter is killed before the failure is reported, so it does not outlast
        // the test.
        if (!ended)
            ::kill(pid_t(converter), SIGKILL);
        QVERIFY2(ended, "the converter outlived the program that started it");

        QVERIFY(!QFile::exists(pictureFor(path)));
        const QStringList temporaries = temporariesFor(path);
        QCOMPARE(temporaries.size(), 1);
        // The temporary keeps the half, "picture", under a name that is not the still's.
        QCOMPARE(contents(temporaries.first()), QByteArray("picture"));
        QVERIFY(!temporaries.first().endsWith(".jpg"));

        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("0");
        }
        ThumbnailSessionManager manager;
        // A fresh manager in this process converts the same video whole, despite the temporary the
        // killed run left.
        manager.addTask(path, pictureFor(path));
        QTRY_COMPARE_WITH_TIMEOUT(contents(pictureFor(path)), ("picture of " + path + "\n").toUtf8(), 10000);
    }

    void destructorEndsRunningConversions()
    {
        QList<qint64> running;
        QElapsedTimer clock;
        {
            ThumbnailSessionManager manager;
            running = startForeverJobs(manager, 2);
            // The clock starts once both jobs run, so it times only the destructor.
            clock.start();
        }
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(running.size(), 2);
        for (qint64 pid : running)
            QVERIFY(!isProcessAlive(pid));
    }
};

QTEST_GUILESS_MAIN(ThumbnailSessionManagerTest)
#include "thumbnailsessionmanager_test.moc"
