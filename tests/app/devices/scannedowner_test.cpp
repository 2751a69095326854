// The owner an export writes is the scanned backup's: asked while its read
// runs, the export waits on its own thread for that read, never takes the
// owner of the backup scanned before, and a stop ends the wait. The window
// hears the owner on the GUI thread, and only the last scan's.
#include "scannedowner.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <future>

namespace
{
    // Reads "owner of <backup>" once the test lets it.
    struct HeldReads
    {
        QSemaphore allowed;
        std::atomic<int> started {0};

        ScannedOwner::Reader reader()
        {
            return [this](const QString &backup) {
                ++started;
                allowed.acquire();
                return QStringLiteral("owner of ") + backup;
            };
        }
    };

    std::future<QString> askOnAnotherThread(const std::atomic<bool> &running)
    {
        return std::async(std::launch::async, [&running] { return ScannedOwner::instance().number(running); });
    }

    bool stillWaits(std::future<QString> &asked)
    {
        return asked.wait_for(std::chrono::milliseconds(300)) == std::future_status::timeout;
    }
}

class ScannedOwnerTest : public QObject
{
    Q_OBJECT

private slots:
    void anExportWaitsForTheReadOfTheBackupScanned()
    {
        HeldReads reads;
        ScannedOwner &owner = ScannedOwner::instance();
        owner.setReader(reads.reader());
        const std::atomic<bool> running {true};

        owner.scanStarted(QStringLiteral("A"));
        owner.scanEnded(nullptr);
        reads.allowed.release();
        QCOMPARE(owner.number(running), QStringLiteral("owner of A"));

        // The next backup's scan ends; its owner is read while an export asks.
        QString told;
        QThread *toldOn = nullptr;
        owner.scanStarted(QStringLiteral("B"));
        owner.scanEnded([&](const QString &number) {
            told = number;
            toldOn = QThread::currentThread();
        });
        QTRY_COMPARE(reads.started.load(), 2);
        std::future<QString> asked = askOnAnotherThread(running);
        QVERIFY(stillWaits(asked));
        reads.allowed.release();
        QCOMPARE(asked.get(), QStringLiteral("owner of B"));
        QTRY_COMPARE(told, QStringLiteral("owner of B"));
        QCOMPARE(toldOn, QCoreApplication::instance()->thread());
    }

    // The read is over, its answer on its way to the GUI thread, when the
    // next scan starts: the window never hears the previous backup's owner.
    void anAnswerOvertakenOnItsWayIsNotTaken()
    {
        HeldReads reads;
        ScannedOwner &owner = ScannedOwner::instance();
        owner.setReader(reads.reader());
        const std::atomic<bool> running {true};
        QStringList told;

        owner.scanStarted(QStringLiteral("H"));
        owner.scanEnded([&told](const QString &number) { told << number; });
        reads.allowed.release();
        // Read and kept: the export would write it.
        QCOMPARE(owner.number(running), QStringLiteral("owner of H"));
        owner.scanStarted(QStringLiteral("I"));
        QTest::qWait(300);
        QCOMPARE(told, QStringList());

        owner.scanEnded([&told](const QString &number) { told << number; });
        reads.allowed.release();
        QTRY_COMPARE(told, QStringList{QStringLiteral("owner of I")});
    }

    // A read of a scan that another scan followed gives nothing: the export
    // waits for the last scan's.
    void aReadOvertakenByANewScanIsNotTaken()
    {
        HeldReads reads;
        ScannedOwner &owner = ScannedOwner::instance();
        owner.setReader(reads.reader());
        const std::atomic<bool> running {true};
        std::atomic<bool> toldEarlier {false};

        owner.scanStarted(QStringLiteral("C"));
        owner.scanEnded([&toldEarlier](const QString &) { toldEarlier = true; });
        owner.scanStarted(QStringLiteral("D"));
        std::future<QString> asked = askOnAnotherThread(running);
        reads.allowed.release();
        QVERIFY(stillWaits(asked));
        owner.scanEnded(nullptr);
        reads.allowed.release();
        QCOMPARE(asked.get(), QStringLiteral("owner of D"));
        QTest::qWait(100);
        QVERIFY(!toldEarlier);
    }

    // The end of a scan told after the next scan started reads the next
    // backup, never the one before.
    void anEndToldAfterTheNextStartReadsTheNextBackup()
    {
        HeldReads reads;
        ScannedOwner &owner = ScannedOwner::instance();
        owner.setReader(reads.reader());
        const std::atomic<bool> running {true};

        owner.scanStarted(QStringLiteral("F"));
        owner.scanStarted(QStringLiteral("G"));
        owner.scanEnded(nullptr);
        reads.allowed.release();
        QCOMPARE(owner.number(running), QStringLiteral("owner of G"));
    }

    // A stopped export stops waiting, though the read goes on.
    void aStopEndsTheWait()
    {
        HeldReads reads;
        ScannedOwner &owner = ScannedOwner::instance();
        owner.setReader(reads.reader());
        std::atomic<bool> running {true};

        owner.scanStarted(QStringLiteral("E"));
        owner.scanEnded(nullptr);
        std::future<QString> asked = askOnAnotherThread(running);
        QVERIFY(stillWaits(asked));
        running = false;
        QVERIFY(asked.wait_for(std::chrono::seconds(5)) == std::future_status::ready);
        reads.allowed.release();
        const std::atomic<bool> again {true};
        QCOMPARE(owner.number(again), QStringLiteral("owner of E"));
    }
};

QTEST_GUILESS_MAIN(ScannedOwnerTest)
#include "scannedowner_test.moc"
