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
#include "scanitunesbackupmanage.h"
#include "settingsentry.h"
#include "thumbnailsessionmanager.h"
#include "vlog.h"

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
    bool g_running = false;

    ScaniTunesBackupManage *scans()
    {
        return g_scans ? g_scans : ScaniTunesBackupManage::instance();
    }

    // An idle worker ends at once; a busy one is waited for from the event
    // loop, so that the window keeps answering. One that never ends is left
    // to the process's end after this long.
    const unsigned long kShortJoinMs = 20;
    const int kJoinLimitMs = 30000;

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
        runRubbishCleaner(settings->rubbishProgram(), folders);
    }

    using Step = std::pair<QString, std::function<void()>>;

    std::vector<Step> steps()
    {
        return {
            {QStringLiteral("analytics"), [] { trackEvent("Lifecycle", "Quit"); }},
            {QStringLiteral("log"), [] { vlogInfo(QStringLiteral("app quit")); }},
            {QStringLiteral("iTunes killer"), [] { iTunesSessionKiller()->stop(); }},
            {QStringLiteral("backup"), [] { MobileDeviceBackupManager::instance()->stopBackup(); }},
            {QStringLiteral("scan"), [] { scans()->quitScan(); }},
            {QStringLiteral("iCloud"), [] { iCloudHelp::instance()->quit(); }},
            {QStringLiteral("thumbnails"), [] { ThumbnailSessionManager::instance()->stopAll(); }},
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

    // The scan worker writes into the record store and the media cache: the
    // rest of the quit waits for its thread to end.
    void afterScanWorker(size_t next)
    {
        ScaniTunesBackupManage *manager = scans();
        if (QThread::currentThread()->loopLevel() == 0) {
            // No event loop to come back to (the program's loop has ended).
            manager->waitScanQuit(ULONG_MAX);
            runFrom(next);
            return;
        }
        auto *context = new QObject;
        auto done = std::make_shared<bool>(false);
        auto resume = [context, done, next](bool ended) {
            if (*done)
                return;
            *done = true;
            context->deleteLater();
            if (!ended)
                vlogError(QStringLiteral("the scan worker did not end; quitting without it"));
            runFrom(next);
        };
        // Connected before the look, so that an end in between is not missed.
        // The worker's end is told from its thread just before that thread
        // ends: the join that follows is that short.
        QObject::connect(
            manager, &ScaniTunesBackupManage::sigScanWorkerEnded, context,
            [resume, manager] {
                manager->waitScanQuit(ULONG_MAX);
                resume(true);
            },
            Qt::QueuedConnection);
        if (manager->waitScanQuit(kShortJoinMs)) {
            resume(true);
            return;
        }
        QTimer::singleShot(kJoinLimitMs, context, [resume] { resume(false); });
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
                afterScanWorker(index + 1);
                return;
            }
        }
        g_running = false;
    }
}

void QuitSequence::run()
{
    if (g_running)
        return;
    g_running = true;
    runFrom(0);
}

bool QuitSequence::isRunning()
{
    return g_running;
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
