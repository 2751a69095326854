#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class MobileDeviceBackupManager;
class ScaniTunesBackupManage;

// What the program does on its way out once the current page agreed to
// quit (or nobody could be asked: a signal), in order: the analytics
// event, the log line with the reason, then it stops the iTunes-session
// killer, a running backup or decryption, a running Recover and the scan
// worker, waits for all of them to end (from the event loop when one runs:
// the backup program removes its unfinished folder, the decryption its
// unfinished copy, the Recover writes whole files only), stops the iCloud
// worker and the thumbnail jobs, hands the media cache and its backup
// folders to the deletion program, and ends the process with 0.
class QuitSequence
{
public:
    using Observer = std::function<void(const QString &step)>;
    using ProcessEnd = std::function<void(int exitCode)>;

    // The steps' names, in order.
    static QStringList stepNames();
    // Returns at once while the work is being waited for; a second call
    // meanwhile does nothing. The reason ("close", "SIGTERM") goes into
    // the log line.
    static void run(const QString &reason = QString());
    static bool isRunning();
    // Whether a backup, a decryption or a Recover runs: work a person who
    // closes the program is asked about.
    static bool isWorkRunning();

    // The default end: the log flushed, the settings synced, the heartbeat
    // written, then the process ends at once (no destructors).
    [[noreturn]] static void endProcess(int exitCode);

    // Test hooks: the observer hears each step's name before it runs; a
    // replaced end runs in place of endProcess. Empty restores the default.
    static void setObserver(Observer observer);
    static void setProcessEnd(ProcessEnd end);
    // Test hooks: the scans whose worker, and the backups whose backup and
    // decryption, are stopped and waited for; null restores the program's own.
    static void setScans(ScaniTunesBackupManage *scans);
    static void setBackups(MobileDeviceBackupManager *backups);
    // Test hook: how long the work is waited for at most (30 s).
    static void setWorkLimit(int milliseconds);
};
