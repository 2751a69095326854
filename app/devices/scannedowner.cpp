#include "scannedowner.h"

#include "guithreadmailbox.h"
#include "threadpool.h"

#include <chrono>

namespace
{
    // How long a waiting export sleeps before it looks at its stop flag again.
    constexpr std::chrono::milliseconds StopCheck {100};

    // One read after the other, so that the last scan's read ends last.
    ThreadPool &readPool()
    {
        static ThreadPool pool(1);
        return pool;
    }
}

ScannedOwner &ScannedOwner::instance()
{
    static ScannedOwner owner;
    return owner;
}

void ScannedOwner::setReader(Reader reader)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reader = std::move(reader);
}

void ScannedOwner::scanStarted(const QString &backup)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_scan;
    m_backup = backup;
    m_pending = true;
}

void ScannedOwner::scanEnded(Done done)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_pending = true;
    const quint64 scan = m_scan;
    const QString backup = m_backup;
    const Reader reader = m_reader;
    lock.unlock();
    readPool().commit([this, backup, scan, reader, done = std::move(done)] {
        const QString number = reader ? reader(backup) : QString();
        {
            std::lock_guard<std::mutex> read(m_mutex);
            // A later scan's owner is not this one.
            if (scan != m_scan)
                return;
            m_number = number;
            m_pending = false;
        }
        m_read.notify_all();
        if (!done)
            return;
        // A scan may start between here and the GUI thread's turn: the
        // answer is checked against the latest scan where it is taken.
        runOnGuiThread([this, scan, number, done] {
            if (isLatest(scan))
                done(number);
        });
    });
}

bool ScannedOwner::isLatest(quint64 scan)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return scan == m_scan;
}

QString ScannedOwner::number(const std::atomic<bool> &running)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_pending && running)
        m_read.wait_for(lock, StopCheck);
    return m_number;
}
