#include "copyproxy.h"
#include "devicedata.h"
#include "deviceparser.h"
#include "exporttestfiles.h"
#include "loopbackhttpserver.h"
#include "privatebus.h"
#include "recovernatmanager.h"
#include "systemawake.h"
#include "taskworker.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace DeviceData;

namespace
{
    QVariant document(const QString &name, const QString &path)
    {
        DocumentInfo record;
        record.name = name;
        record.path = path;
        record.reserved = 2; // ticked
        return QVariant::fromValue(record);
    }
}

// The computer stays awake while a Recover runs, over private buses whose
// login manager and screen saver are stand-ins that write down each call.
class RecoverAwakeTest : public QObject
{
    Q_OBJECT

private:
    // A short name: the buses' sockets lie in it, and a socket's path is short.
    QTemporaryDir m_dir {QDir::tempPath() + "/awake-XXXXXX"};
    std::unique_ptr<PrivateBuses> m_buses;
    QString m_log;
    RecoverNatManager *m_manager = nullptr;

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
        registerMetaTypes();
        CopyProxy::setExecutorFactory([]() -> IDBExecutor * { return nullptr; });
        RecoverNatManager::setOverDelay(0);
        RecoverNatManager::setSourceNameProvider([] { return QStringLiteral("iPhone 12"); });
        taskWorker::setFreeSpaceQuery(nullptr);
        m_manager = RecoverNatManager::instance();
        QVERIFY(m_manager);
    }

    // A failed test leaves no work marked running for the next.
    void cleanup() { SystemAwake::instance()->setRunning(SystemAwake::Recover, false); }

    void cleanupTestCase() { m_buses.reset(); }

    void aRecoverHoldsItUntilItEnds_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("downloads end") << false;
        QTest::newRow("stopped") << true;
    }

    // Documents to download from a server that holds every answer: the
    // Recover runs until the server goes (the downloads fail and the run
    // ends on its own) or the person stops it.
    void aRecoverHoldsItUntilItEnds()
    {
        QFETCH(bool, stopped);
        QFile::remove(m_log);
        const QString out = m_dir.filePath(QString("out-%1").arg(stopped));
        QVERIFY(QDir().mkpath(out));
        RecoverNatManager::setRecoverFolder(out);
        auto server = std::make_unique<testsupport::LoopbackHttpServer>();
        QVERIFY(server->start());
        server->setDefaultReply(testsupport::LoopbackHttpServer::Reply::neverAnswer());
        QList<QVariant> documents;
        for (int i = 0; i < 3; ++i)
            documents << document(QString("%1.pdf").arg(i), server->url(QString("/%1").arg(i)));
        DeviceParser::instance()->setRecords(DeviceGroup, AppDocuments, documents);
        QSignalSpy over(m_manager, &RecoverNatManager::sigRecoverOver);

        m_manager->startRecover({AppDocuments});
        SystemAwake *awake = SystemAwake::instance();
        QTRY_VERIFY(awake->holdsSleep() && awake->holdsScreen());
        QVERIFY(server->waitForRequests(1, 10000));
        QTest::qWait(200);
        QVERIFY(over.isEmpty());
        QVERIFY(!log().contains("released") && !log().contains("UnInhibit"));

        if (stopped)
            m_manager->stop();
        else
            server.reset();
        QTRY_COMPARE_WITH_TIMEOUT(over.count(), 1, 30000);
        QCOMPARE(m_manager->wasStopped(), stopped);
        QTRY_VERIFY(!awake->holdsSleep() && !awake->holdsScreen());
        QTRY_VERIFY(log().contains("released\n"));
        QTRY_VERIFY(log().contains("ScreenSaver UnInhibit"));
    }

    // A Recover over before the buses answered gives back what they give.
    void aQuickRecoverGivesItBack()
    {
        QFile::remove(m_log);
        const QString out = m_dir.filePath("out-quick");
        QVERIFY(QDir().mkpath(out));
        RecoverNatManager::setRecoverFolder(out);
        const QString file = writeTestFile(m_dir.filePath("backup/report.pdf"), "pdf");
        DeviceParser::instance()->setRecords(DeviceGroup, AppDocuments, {document("report.pdf", file)});
        QSignalSpy over(m_manager, &RecoverNatManager::sigRecoverOver);

        m_manager->startRecover({AppDocuments});
        QTRY_COMPARE(over.count(), 1);
        QCOMPARE(m_manager->successCount(), 1);
        SystemAwake *awake = SystemAwake::instance();
        QTRY_VERIFY(log().contains("released\n"));
        QTRY_VERIFY(log().contains("ScreenSaver UnInhibit"));
        QVERIFY(!awake->holdsSleep() && !awake->holdsScreen());
    }
};

QTEST_GUILESS_MAIN(RecoverAwakeTest)
#include "recoverawake_test.moc"
