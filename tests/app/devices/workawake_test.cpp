#include "idbexecutor.h"
#include "privatebus.h"
#include "scanitunesbackupmanage.h"
#include "systemawake.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace
{
    // An engine pass that lasts until it is stopped or let go.
    class HeldEngine final : public IDBExecutor
    {
    public:
        static inline std::mutex mutex;
        static inline std::condition_variable changed;
        static inline bool letGo = false;

        void Start() override
        {
            std::unique_lock<std::mutex> locker(mutex);
            changed.wait(locker, [this] { return letGo || m_stopped; });
        }
        void Stop() override
        {
            std::lock_guard<std::mutex> locker(mutex);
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
}

// The computer stays awake while a scan runs, over private buses whose
// login manager and screen saver are stand-ins that write down each call.
class WorkAwakeTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PrivateBuses> m_buses;
    QString m_log;

    QString log() const { return m_buses->standInCalls(); }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            QSKIP("dbus-daemon is not installed");
        QVERIFY(m_dir.isValid());
        m_log = m_dir.filePath("calls.log");
        m_buses = std::make_unique<PrivateBuses>(m_dir.path());
        QVERIFY(m_buses->startDesktopBuses());
        QVERIFY(m_buses->startStandIns(m_log));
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
        ScaniTunesBackupManage scans([](int, int, int, int, const void *) {},
                                     [](IDBExecutor **out) {
                                         *out = new HeldEngine;
                                         return true;
                                     });
        QSignalSpy ended(&scans, &ScaniTunesBackupManage::sigScanBackupsDbStop);
        SystemAwake *awake = SystemAwake::instance();
        scans.scanBackupsDb({16}, m_dir.filePath("backup"), QString(), false, m_dir.filePath("out"));
        QTRY_VERIFY(awake->holdsSleep() && awake->holdsScreen());
        QTest::qWait(200);
        QVERIFY(ended.isEmpty());
        QVERIFY(!log().contains("released"));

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
};

QTEST_GUILESS_MAIN(WorkAwakeTest)
#include "workawake_test.moc"
