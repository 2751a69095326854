#include "heartbeat.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QThread>

#include <glib.h>

namespace
{
    Heartbeat *g_process = nullptr;

    // The kernel's count of the time this thread spent runnable on a run
    // queue (the second field of its schedstat), 0 where it has none.
    qint64 waitedForProcessorNs()
    {
        QFile file(QStringLiteral("/proc/thread-self/schedstat"));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QList<QByteArray> fields = file.readLine().split(' ');
        return fields.size() >= 2 ? fields[1].toLongLong() : 0;
    }

    // The GUI thread's event loop waits in GLib's poll: the time spent there
    // (a wake-up that comes late included) is idle, not a stall, and a wait
    // for a processor within it is not counted twice.
    GPollFunc g_systemPoll = nullptr;
    QElapsedTimer g_pollClock;
    qint64 g_idleNs = 0;
    qint64 g_waitedWhileIdleNs = 0;

    gint timedPoll(GPollFD *fds, guint count, gint timeout)
    {
        const qint64 waited = waitedForProcessorNs();
        const qint64 started = g_pollClock.nsecsElapsed();
        const gint result = g_systemPoll(fds, count, timeout);
        g_idleNs += g_pollClock.nsecsElapsed() - started;
        g_waitedWhileIdleNs += waitedForProcessorNs() - waited;
        return result;
    }

    void timeEventLoopWaits()
    {
        // Qt's GUI thread runs GLib's default context.
        const QCoreApplication *app = QCoreApplication::instance();
        if (g_systemPoll || !app || QThread::currentThread() != app->thread())
            return;
        GMainContext *context = g_main_context_default();
        g_pollClock.start();
        g_systemPoll = g_main_context_get_poll_func(context);
        g_main_context_set_poll_func(context, timedPoll);
    }

    qint64 waitedOutsideIdleNs()
    {
        return waitedForProcessorNs() - g_waitedWhileIdleNs;
    }
}

Heartbeat::Heartbeat(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(10);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Heartbeat::tick);
}

Heartbeat *Heartbeat::process()
{
    return g_process;
}

void Heartbeat::startFromEnvironment()
{
    if (g_process || qEnvironmentVariableIsEmpty("QUENROW_HEARTBEAT_LOG"))
        return;
    // Lives until the process ends: the report is written on the way out.
    g_process = new Heartbeat;
    g_process->start();
}

void Heartbeat::writeProcessReport()
{
    if (g_process)
        g_process->writeReport(qEnvironmentVariable("QUENROW_HEARTBEAT_LOG"));
}

void Heartbeat::start()
{
    m_clock.start();
    timeEventLoopWaits();
    m_last = -1;
    m_lastWaitedNs = waitedOutsideIdleNs();
    m_lastIdleNs = g_idleNs;
    m_longest = 0;
    m_gaps.clear();
    m_timer.start();
}

qint64 Heartbeat::longestGapMs() const
{
    return m_longest;
}

bool Heartbeat::writeReport(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(QByteArray::number(m_longest) + '\n');
    if (!file.commit())
        return false;
    QSaveFile gaps(path + QStringLiteral(".gaps"));
    if (!gaps.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    for (const auto &gap : m_gaps)
        gaps.write(QByteArray::number(gap.endMs) + ' ' + QByteArray::number(gap.lengthMs) + ' '
                   + QByteArray::number(gap.waitedMs) + ' ' + QByteArray::number(gap.idleMs) + '\n');
    return gaps.commit();
}

void Heartbeat::tick()
{
    const qint64 now = m_clock.elapsed();
    const qint64 waited = waitedOutsideIdleNs();
    if (m_last >= 0) {
        const qint64 gap = now - m_last;
        m_longest = qMax(m_longest, gap);
        // A bounded record: a long session's stalls must not grow it without end.
        if (gap > 20 && m_gaps.size() < 100000)
            m_gaps.append({m_clock.msecsSinceReference() + now, gap, qMax<qint64>(0, waited - m_lastWaitedNs) / 1000000,
                           (g_idleNs - m_lastIdleNs) / 1000000});
    }
    m_last = now;
    m_lastWaitedNs = waited;
    m_lastIdleNs = g_idleNs;
}
