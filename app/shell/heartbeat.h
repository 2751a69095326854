#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

// A 10 ms timer on the GUI thread that keeps the longest gap between its
// ticks: how long the window stalled at worst. With QUENROW_HEARTBEAT_LOG
// set, the program starts one and writes that gap (whole milliseconds, one
// line) to the file when it ends, and every gap over 20 ms to the file
// named as it with ".gaps" after: a line each, its end on the monotonic
// clock, its length, how long of it the thread was ready to run but waited
// for a processor outside the event loop's wait (0 where the system does
// not tell), and how long it sat in the event loop's wait, in
// milliseconds, so that a benchmark can tell the stalls of one stretch of
// the program's life from the rest, and the program's own work from a busy
// or slow-to-wake machine (a timer that wakes the loop late). The first gap
// is measured from the first tick, when the event loop runs.
class Heartbeat : public QObject
{
    Q_OBJECT

public:
    explicit Heartbeat(QObject *parent = nullptr);

    // The process's heartbeat when QUENROW_HEARTBEAT_LOG is set, else null;
    // started by startFromEnvironment().
    static Heartbeat *process();
    static void startFromEnvironment();
    // Writes the process's heartbeat to its file; nothing without one.
    static void writeProcessReport();

    void start();
    qint64 longestGapMs() const;
    bool writeReport(const QString &path) const;

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    qint64 m_lastWaitedNs = 0;
    qint64 m_lastIdleNs = 0;
    qint64 m_longest = 0;
    struct Gap
    {
        qint64 endMs;
        qint64 lengthMs;
        qint64 waitedMs;
        qint64 idleMs;
    };
    QVector<Gap> m_gaps;
};
