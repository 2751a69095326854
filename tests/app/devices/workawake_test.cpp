/*
 * Checks that SystemAwake keeps sleep and the screen saver held while a backup scan, a device
 * backup or a backup decryption runs, and gives both back once the work ends, is stopped or fails.
 * The test starts private D-Bus buses in a temporary folder, with services on them whose calls are
 * read back as log lines. The engine and decryption classes block inside their work until the test
 * lets them go or stops them. That gives each row a window to see the hold, with no release yet,
 * before it chooses how the work ends.
 */
#include "fakebackuphelper.h"
#include "idbexecutor.h"
#include "mobiledevicebackupmanager.h"
#include "privatebus.h"
#include "scanitunesbackupmanage.h"
#include "systemawake.h"
#include "volsark.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace
{
    // An engine pass that lasts until it is stopped or let go.
    class HeldEngine final : public IDBExecutor
    {
    public:
        // Shared by every HeldEngine and by the test. The scan's factory creates the engine and
        // the test keeps no pointer to it, so these statics are the only way to reach it, and
        // letGo releases all waiting engines at once.
        static inline std::mutex mutex;
        static inline std::condition_variable changed;
        // Stays true once set, so each scan row resets it under the mutex before starting.
        // Otherwise the previous row's value would let the next engine finish at once.
        static inline bool letGo = false;

        void Start() override
        {
            std::unique_lock<std::mutex> locker(mutex);
            // Blocks until the test lets every engine go or this engine is stopped. Both flags are
            // read under the mutex, so the predicate also catches a notify that came before the
            // wait began.
            changed.wait(locker, [this] { return letGo || m_stopped; });
        }
        void Stop() override
        {
            std::lock_guard<std::mutex> locker(mutex);
            // Set under the same static mutex the waiter holds, so the wake-up cannot fall between
            // its predicate check and its wait.
            m_stopped = true;
            changed.notify_all();
        }
        void SetParam(const DBExecutorParam &) override {}
        void SetCallback(DBExecutorCallback, void *) override {}
        std::wstring GetWhatsAppOwner(std::wstring) override { return {}; }
        int ConnectDevice(std::wstring) override { return 0; }
        int DisconnectDevice() override { return 0; }
        int ExportFromDevice(std::wstring, std::wstring, intptr_t) override { return 1; }

    private:
        bool m_stopped = false;
    };

    // A decryption that lasts until it is let go, with its result, or stopped.
    class HeldDecryption final : public IVolsarkMgr
    {
    public:
        explicit HeldDecryption(bool result) : m_result(result) {}

        bool DecryptBackup(std::wstring backup, std::wstring crypt, std::wstring password,
                           VolsarkProgressCallback progress, std::atomic<bool> *stopFlag) override
        {
            // Routes through the explained form with no failure out-parameter, so both entry
            // points end the same way.
            return DecryptBackupExplained(backup, crypt, password, progress, stopFlag, nullptr);
        }
        bool DecryptBackupExplained(std::wstring, std::wstring, std::wstring, VolsarkProgressCallback,
                                    std::atomic<bool> *stopFlag, VolsarkFailure *) override
        {
            // stopFlag is read on every pass, so it must not be null.
            std::unique_lock<std::mutex> locker(m_mutex);
            // The stop flag is set without a word to this variable: look again now and then.
            while (!m_letGo && !stopFlag->load())
                m_changed.wait_for(locker, std::chrono::milliseconds(10));
            // A stop yields false whatever result was given at construction. Only a release
            // returns that result, so a false one reads as a failed decryption, as in the
            // wrong-password row.
            return m_letGo && m_result;
        }
        bool CheckIOSBackupEncrypt(std::wstring) override { return true; }

        void letGo()
        {
            std::lock_guard<std::mutex> locker(m_mutex);
            m_letGo = true;
            m_changed.notify_all();
        }

    private:
        std::mutex m_mutex;
        std::condition_variable m_changed;
        bool m_letGo = false;
        // What DecryptBackupExplained returns once released; fixed at construction.
        const bool m_result;
    };

    // The end a task of the backup manager told (its first value), or none.
    QVariant endOf(const QSignalSpy &progress, int task)
    {
        // Signals are read in the order they were emitted, so the task's first end value wins even
        // if later ones follow.
        for (const QList<QVariant> &signal : progress) {
            const int value = signal.at(1).toInt();
            // Only 0, -1 and 3 count as ends, the statuses the device-backup rows expect; any
            // other value for the task is skipped.
            if (signal.at(0).toInt() == task && (value == 0 || value == -1 || value == 3))
                return signal.at(1);
        }
        return QVariant();
    }
}

// The computer stays awake while a scan, a device backup or a decryption
// runs, over private buses whose login manager and screen saver are
// stand-ins that write down each call.
class WorkAwakeTest : public QObject
{
    Q_OBJECT

private:
    // Holds the buses' files and the call log, and is removed with its contents when the test
    // object goes.
    QTemporaryDir m_dir;
    std::unique_ptr<PrivateBuses> m_buses;
    // Path of the call log. Each test removes it first, so release lines from earlier rows cannot
    // satisfy its checks.
    QString m_log;

    QString log() const { return m_buses->standInCalls(); }

    // Held now, and nothing given back yet.
    void verifyHeld()
    {
        SystemAwake *awake = SystemAwake::instance();
        // Polls until both holds are seen or the timeout passes, since the hold may be taken after
        // the starting call returns.
        QTRY_VERIFY(awake->holdsSleep() && awake->holdsScreen());
        // Checked once, without retrying: any release line here means the hold was already given
        // back.
        QVERIFY(!log().contains("released") && !log().contains("UnInhibit"));
    }

    // Both given back to the stand-ins.
    void verifyGivenBack()
    {
        SystemAwake *awake = SystemAwake::instance();
        QTRY_VERIFY(!awake->holdsSleep() && !awake->holdsScreen());
        // With the newline, only a line that ends in released matches.
        QTRY_VERIFY(log().contains("released\n"));
        QTRY_VERIFY(log().contains("ScreenSaver UnInhibit"));
    }

private slots:
    void initTestCase()
    {
        // Without dbus-daemon no private bus can start, so the whole case is skipped rather than
        // failed.
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            QSKIP("dbus-daemon is not installed");
        QVERIFY(m_dir.isValid());
        m_log = m_dir.filePath("calls.log");
        m_buses = std::make_unique<PrivateBuses>(m_dir.path());
        // The buses must be up before the logging services are started on them.
        QVERIFY(m_buses->startDesktopBuses());
        QVERIFY(m_buses->startStandIns(m_log));
    }

    // A failed test leaves no work marked running for the next.
    void cleanup()
    {
        // SystemAwake is one process-wide instance. A row that fails before its work ends would
        // otherwise leave a hold for the next test to see.
        for (SystemAwake::Work work : {SystemAwake::DeviceBackup, SystemAwake::Decryption, SystemAwake::Scan})
            SystemAwake::instance()->setRunning(work, false);
    }

    void cleanupTestCase() { m_buses.reset(); }

    void aScanHoldsItUntilItEnds_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("ends") << false;
        QTest::newRow("cancelled") << true;
    }

    void aScanHoldsItUntilItEnds()
    {
        QFETCH(bool, cancelled);
        QFile::remove(m_log);
        {
            std::lock_guard<std::mutex> locker(HeldEngine::mutex);
            HeldEngine::letGo = false;
        }
        // The second callback is the engine factory: it hands over a new HeldEngine and reports
        // success.
        ScaniTunesBackupManage scans([](int, int, int, int, const void *) {},
                                     [](IDBExecutor **out) {
                                         *out = new HeldEngine;
                                         return true;
                                     });
        QSignalSpy ended(&scans, &ScaniTunesBackupManage::sigScanBackupsDbStop);
        SystemAwake *awake = SystemAwake::instance();
        scans.scanBackupsDb({16}, m_dir.filePath("backup"), QString(), false, m_dir.filePath("out"));
        QTRY_VERIFY(awake->holdsSleep() && awake->holdsScreen());
        // Gives a scan that ended early time to emit its end or a release, so the checks below
        // would catch it.
        QTest::qWait(200);
        QVERIFY(ended.isEmpty());
        QVERIFY(!log().contains("released"));

        // Whether stopped or finished, the scan must emit exactly one end and release both holds.
        if (cancelled) {
            scans.stopScanBackupsDb();
        } else {
            std::lock_guard<std::mutex> locker(HeldEngine::mutex);
            HeldEngine::letGo = true;
            HeldEngine::changed.notify_all();
        }
        QTRY_COMPARE(ended.count(), 1);
        QTRY_VERIFY(!awake->holdsSleep() && !awake->holdsScreen());
        QTRY_VERIFY(log().contains("released\n"));
        QTRY_VERIFY(log().contains("ScreenSaver UnInhibit"));
    }

    void aDeviceBackupHoldsItUntilItEnds_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("status");
        QTest::newRow("backed up") << "backed up" << 0;
        QTest::newRow("failed") << "failed" << -1;
        QTest::newRow("stopped") << "stopped" << -1;
        QTest::newRow("no program") << "no program" << 3;
    }

    void aDeviceBackupHoldsItUntilItEnds()
    {
        QFETCH(QString, end);
        QFETCH(int, status);
        QFile::remove(m_log);
        // The stand-in backup program waits for the test's word.
        const QString go = m_dir.filePath("go-" + end);
        // The go file and target folder carry the row's name because the temporary folder lives
        // through all rows; a go file left by an earlier row would release this row's program at
        // once. The script polls every 0.02 s, then exits with status 1 or creates the device's
        // folder under the target.
        const QString helper = useFakeBackupHelper(QString("while [ ! -e '%1' ]; do sleep 0.02; done\n%2")
                                                       .arg(go, end == "failed" ? "exit 1" : "mkdir -p \"$target/$udid\""));
        QVERIFY(!helper.isEmpty());
        // With the program removed, startBackup has nothing to run. This row skips the held
        // checks, yet verifyGivenBack still demands release lines, so even here a hold must be
        // taken and given back.
        if (end == "no program")
            QVERIFY(QFile::remove(helper));
        // A device backup needs no decryption library, so none is given.
        MobileDeviceBackupManager backups(static_cast<IVolsarkMgr *>(nullptr));
        QSignalSpy progress(&backups, &MobileDeviceBackupManager::taskProgress);
        QVERIFY(backups.startBackup(m_dir.filePath("target-" + end), "UDID-1", {1024}));

        if (end != "no program") {
            verifyHeld();
            QTest::qWait(200);
            QVERIFY(!endOf(progress, 0).isValid());
            QVERIFY(!log().contains("released"));
            if (end == "stopped") {
                backups.stopBackup();
            } else {
                QFile word(go);
                QVERIFY(word.open(QIODevice::WriteOnly));
            }
        }
        // Allows up to twenty seconds for the backup program to end.
        QTRY_VERIFY_WITH_TIMEOUT(endOf(progress, 0).isValid(), 20000);
        QCOMPARE(endOf(progress, 0).toInt(), status);
        verifyGivenBack();
    }

    void aDecryptionHoldsItUntilItEnds_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("decrypted");
        QTest::newRow("decrypted") << "decrypted" << true;
        QTest::newRow("wrong password") << "wrong password" << false;
        QTest::newRow("stopped") << "stopped" << false;
    }

    void aDecryptionHoldsItUntilItEnds()
    {
        QFETCH(QString, end);
        QFETCH(bool, decrypted);
        QFile::remove(m_log);
        // Declared before the manager, so it is destroyed after it and outlives any decryption
        // still running on it.
        HeldDecryption library(end == "decrypted");
        MobileDeviceBackupManager backups(&library);
        QSignalSpy progress(&backups, &MobileDeviceBackupManager::taskProgress);
        backups.decryptBackupAsync(m_dir.filePath("backup"), m_dir.filePath("decrypted-" + end), "password");

        verifyHeld();
        QTest::qWait(200);
        QVERIFY(!endOf(progress, 1).isValid());
        QVERIFY(!log().contains("released"));
        // The held decryption can end only through letGo or its polled stop flag, so this row
        // passes only if stopBackup sets that flag.
        if (end == "stopped")
            backups.stopBackup();
        else
            library.letGo();
        QTRY_VERIFY(endOf(progress, 1).isValid());
        // The last signal, not the first end, is read. It must belong to task 1, and its value at
        // index 3 carries whether the decryption succeeded.
        const QList<QVariant> last = progress.constLast();
        QCOMPARE(last.at(0).toInt(), 1);
        QCOMPARE(last.at(3).toBool(), decrypted);
        verifyGivenBack();
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(WorkAwakeTest)
#include "workawake_test.moc"
