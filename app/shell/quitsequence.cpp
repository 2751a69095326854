#include "quitsequence.h"

#include "analyticstracker.h"
#include "fileutils.h"
#include "heartbeat.h"
#include "icloudhelp.h"
#include "itunessessionkiller.h"
#include "mediacache.h"
#include "mobiledevicebackupmanager.h"
#include "processutils.h"
#include "realtimekillitunessessionmanager.h"
#include "recovernatmanager.h"
#include "scanitunesbackupmanage.h"
#include "settingsentry.h"
#include "thumbnailsessionmanager.h"
#include "vlog.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <climits>
#include <memory>
#include <utility>
#include <vector>

namespace
{
    QuitSequence::Observer g_observer;
    QuitSequence::ProcessEnd g_processEnd;
    ScaniTunesBackupManage *g_scans = nullptr;
    MobileDeviceBackupManager *g_backups = nullptr;
    bool g_running = false;
    QString g_reason;

    ScaniTunesBackupManage *scans()
    {
        return g_scans ? g_scans : ScaniTunesBackupManage::instance();
    }

    MobileDeviceBackupManager *backups()
    {
        return g_backups ? g_backups : MobileDeviceBackupManager::instance();
    }

    // The work that was asked to stop is waited for from the event loop, so
    // that the window keeps answering: the backup program removes its
    // unfinished folder (it is killed after 3 s), a decryption its
    // unfinished copy, a Recover ends its file. What never ends is left to
    // the process's end after this long.
    int g_workLimitMs = 30000;
    const int kPollMs = 50;
    // An idle scan worker ends at once: the first look gives it this long.
    const unsigned long kShortJoinMs = 20;
    // A stopped conversion of a video still ends within a poll; one the
    // disk holds is left to the process's end after this long.
    const int kThumbnailsMs = 2000;

    bool isInside(const QString &path, const QString &folder)
    {
        return path == folder || path.startsWith(folder + QLatin1Char('/'));
    }

    // Only the media cache and the program's own backup folders; the
    // deletion program refuses anything else by its own rule as well. The
    // cache goes moved aside, so that a start right after this one makes a
    // fresh one that the deletion, still at work, never reaches.
    void handOverFolders()
    {
        SettingsEntry *settings = SettingsEntry::instance();
        // Where there is none of the person's own to move (no scan made
        // one), its name as before.
        QString cache = MediaCache::setAside();
        if (cache.isEmpty())
            cache = settings->cacheMediaPath();
        settings->addCleanupPath(cache);
        QStringList folders {cache};
        for (const QString &folder : settings->backupFolderCandidates()) {
            if (!folders.contains(folder))
                folders << folder;
        }
        // A copy whose decryption did not end in time (a stopped one removes
        // its own), where no folder handed over holds it.
        for (const QString &target : backups()->decryptionTargets()) {
            if (!QFileInfo::exists(target))
                continue;
            bool held = false;
            for (const QString &folder : qAsConst(folders))
                held = held || isInside(target, folder);
            if (!held)
                folders << target;
        }
        runRubbishCleaner(settings->rubbishProgram(), folders);
    }

    using Step = std::pair<QString, std::function<void()>>;

    std::vector<Step> steps()
    {
        return {
            {QStringLiteral("analytics"), [] { trackEvent("Lifecycle", "Quit"); }},
            {QStringLiteral("log"),
             [] {
                 vlogInfo(g_reason.isEmpty() ? QStringLiteral("app quit")
                                             : QStringLiteral("app quit (%1)").arg(g_reason));
             }},
            {QStringLiteral("iTunes killer"), [] { iTunesSessionKiller()->stop(); }},
            // The backup program and a decryption.
            {QStringLiteral("backup"), [] { backups()->stopBackup(); }},
            {QStringLiteral("recover"),
             [] {
                 RecoverNatManager *recover = RecoverNatManager::instance();
                 if (recover->isRecovering())
                     recover->stop();
             }},
            {QStringLiteral("scan"), [] { scans()->quitScan(); }},
            {QStringLiteral("iCloud"), [] { iCloudHelp::instance()->quit(); }},
            {QStringLiteral("thumbnails"),
             [] {
                 if (!ThumbnailSessionManager::instance()->stopAll(kThumbnailsMs))
                     vlogError(QStringLiteral("quitting without the end of the video stills"));
             }},
            {QStringLiteral("clean-up"), handOverFolders},
            {QStringLiteral("end"),
             [] {
                 if (g_processEnd)
                     g_processEnd(0);
                 else
                     QuitSequence::endProcess(0);
             }},
        };
    }

    // What of the work asked to stop still runs; empty once all has ended.
    QStringList workLeft(unsigned long scanJoinMs)
    {
        QStringList left;
        if (!scans()->waitScanQuit(scanJoinMs))
            left << QStringLiteral("the scan worker");
        if (backups()->isRunning())
            left << QStringLiteral("the backup or decryption");
        if (RecoverNatManager::instance()->isRecovering())
            left << QStringLiteral("the Recover");
        return left;
    }
}

QStringList QuitSequence::stepNames()
{
    QStringList names;
    for (const Step &step : steps())
        names << step.first;
    return names;
}

namespace
{
    void runFrom(size_t first);

    // The scan worker writes into the record store and the media cache, the
    // backup program and the decryption into the backup folders, a Recover
    // into the export folder: the rest of the quit waits for them to end.
    void afterWork(size_t next)
    {
        // No event loop to come back to (the program's loop has ended): one
        // of its own, since the backup program's end comes as an event.
        const bool ownLoop = QThread::currentThread()->loopLevel() == 0;
        auto *context = new QObject;
        auto *loop = ownLoop ? new QEventLoop(context) : nullptr;
        auto done = std::make_shared<bool>(false);
        auto since = std::make_shared<QElapsedTimer>();
        since->start();
        auto check = [context, loop, done, since, next](unsigned long scanJoinMs = 0) {
            if (*done)
                return;
            const QStringList left = workLeft(scanJoinMs);
            if (!left.isEmpty() && since->elapsed() < g_workLimitMs)
                return;
            *done = true;
            if (!left.isEmpty())
                vlogError(QStringLiteral("quitting without the end of %1").arg(left.join(QStringLiteral(", "))));
            if (loop) {
                loop->quit();
                return;
            }
            context->deleteLater();
            runFrom(next);
        };
        // The worker's end is told from its thread just before that thread
        // ends: the join that follows is that short.
        ScaniTunesBackupManage *manager = scans();
        QObject::connect(
            manager, &ScaniTunesBackupManage::sigScanWorkerEnded, context,
            [manager, check] {
                manager->waitScanQuit(ULONG_MAX);
                check();
            },
            Qt::QueuedConnection);
        auto *poll = new QTimer(context);
        QObject::connect(poll, &QTimer::timeout, context, [check] { check(); });
        poll->start(kPollMs);
        check(kShortJoinMs);
        if (!loop)
            return;
        if (!*done)
            loop->exec();
        delete context;
        runFrom(next);
    }

    void runFrom(size_t first)
    {
        const std::vector<Step> all = steps();
        for (size_t index = first; index < all.size(); ++index) {
            const Step &step = all[index];
            if (g_observer)
                g_observer(step.first);
            step.second();
            if (step.first == QLatin1String("scan")) {
                afterWork(index + 1);
                return;
            }
        }
        g_running = false;
    }
}

void QuitSequence::run(const QString &reason)
{
    if (g_running)
        return;
    g_running = true;
    g_reason = reason;
    runFrom(0);
}

bool QuitSequence::isRunning()
{
    return g_running;
}

bool QuitSequence::isWorkRunning()
{
    return backups()->isRunning() || RecoverNatManager::instance()->isRecovering();
}

void QuitSequence::endProcess(int exitCode)
{
    // The log writes each entry through; the settings may still hold
    // changes in memory, and the heartbeat is written only now.
    QSettings().sync();
    Heartbeat::writeProcessReport();
    terminateCurrentProcess(exitCode);
}

void QuitSequence::setObserver(Observer observer)
{
    g_observer = std::move(observer);
}

void QuitSequence::setProcessEnd(ProcessEnd end)
{
    g_processEnd = std::move(end);
}

void QuitSequence::setScans(ScaniTunesBackupManage *scans)
{
    g_scans = scans;
}

void QuitSequence::setBackups(MobileDeviceBackupManager *backups)
{
    g_backups = backups;
}

void QuitSequence::setWorkLimit(int milliseconds)
{
    g_workLimitMs = milliseconds;
}
