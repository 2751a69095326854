// What happens to the program's helpers and to signals when it ends.
#include "stopsignals.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace
{
    // Running, not a zombie waiting for someone to read its end.
    bool alive(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = stat.readAll();
        const int close = text.lastIndexOf(')');
        const char state = close >= 0 && close + 2 < text.size() ? text.at(close + 2) : 'X';
        return state != 'Z' && state != 'X';
    }
}

class ProcessEndTest : public QObject
{
    Q_OBJECT

private slots:
    // A helper started as a BoundProcess ends with the program that started
    // it, also when that program is killed and can do nothing about it.
    void aBoundHelperEndsWithAKilledProgram()
    {
        QProcess probe;
        probe.start(QStringLiteral(BOUNDPROCESS_PROBE), QStringList());
        QVERIFY(probe.waitForReadyRead(10000));
        const qint64 helper = probe.readLine().trimmed().toLongLong();
        QVERIFY(helper > 0);
        QVERIFY(alive(helper));
        ::kill(pid_t(probe.processId()), SIGKILL);
        QVERIFY(probe.waitForFinished(10000));
        const bool ended = QTest::qWaitFor([helper] { return !alive(helper); }, 5000);
        if (!ended)
            ::kill(pid_t(helper), SIGKILL);
        QVERIFY2(ended, "the helper outlived the program that started it");
    }

    // Each signal caught reaches the loop, told by its number.
    void eachCaughtSignalIsToldByItsNumber()
    {
        QVERIFY(StopSignals::catchSignals({SIGTERM, SIGINT, SIGHUP}));
        QObject context;
        QList<int> heard;
        StopSignals::onSignalNumber(&context, [&heard](int number) { heard << number; });
        ::raise(SIGHUP);
        ::raise(SIGTERM);
        ::raise(SIGINT);
        QTRY_COMPARE(heard, (QList<int> {SIGHUP, SIGTERM, SIGINT}));
    }
};

QTEST_GUILESS_MAIN(ProcessEndTest)
#include "processend_test.moc"
