#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

// The WhatsApp owner of the backup scanned last, for the export's pages.
// It is read from the backup off the GUI thread once the scan has ended; an
// export that asks while the read runs waits for it on its own thread, so
// that it never writes the previous backup's owner, or none.
class ScannedOwner
{
public:
    using Reader = std::function<QString(const QString &backup)>;
    using Done = std::function<void(const QString &number)>;

    static ScannedOwner &instance();

    // What reads a backup's owner; it runs on the reading thread.
    void setReader(Reader reader);
    // A scan of backup starts (any thread): its owner is unknown until its
    // read ends.
    void scanStarted(const QString &backup);
    // A scan ended (any thread): the owner of the backup scanned last is
    // read on a thread of its own, then done gets it on the GUI thread,
    // unless another scan started since: that is checked there, when done
    // would run, so an answer on its way when the next scan starts is
    // dropped. The backup is the one the last start named, so a scan's end
    // told after the next one started reads the next backup.
    void scanEnded(Done done);
    // The owner of the last scan, empty when unknown. While its read runs
    // this waits for it, as long as running holds.
    QString number(const std::atomic<bool> &running);

private:
    ScannedOwner() = default;
    // Whether scan is the last one started.
    bool isLatest(quint64 scan);

    // Standard ones, so that race checkers see them.
    std::mutex m_mutex;
    std::condition_variable m_read;
    Reader m_reader;
    QString m_backup;
    QString m_number;
    quint64 m_scan = 0;    // counts the scans started
    bool m_pending = false; // the last scan's owner is not read yet
};
