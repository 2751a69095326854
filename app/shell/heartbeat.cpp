#include "heartbeat.h"

#include <QFile>
#include <QSaveFile>

namespace
{
    Heartbeat *g_process = nullptr;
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
    m_last = -1;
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
        gaps.write(QByteArray::number(gap.first) + ' ' + QByteArray::number(gap.second) + '\n');
    return gaps.commit();
}

void Heartbeat::tick()
{
    const qint64 now = m_clock.elapsed();
    if (m_last >= 0) {
        const qint64 gap = now - m_last;
        m_longest = qMax(m_longest, gap);
        // A bounded record: a long session's stalls must not grow it without end.
        if (gap > 20 && m_gaps.size() < 100000)
            m_gaps.append({m_clock.msecsSinceReference() + now, gap});
    }
    m_last = now;
}
