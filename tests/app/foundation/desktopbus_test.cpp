/*
 * Checks the desktop helpers (showing a file, opening addresses, keeping the computer awake)
 * against private session and system buses that PrivateBuses starts under a temporary folder.
 * QtTest runs the private slots in the order they are declared, so the cases before startStandIns
 * see buses with no services on them and test the fallbacks, while the later ones see services
 * that record each call and are checked through log(). The same program also runs as its own child
 * in two modes chosen by its one argument, so a test can watch what happens when another process
 * holding an inhibitor ends. File and https addresses are routed to openedByDesktop instead of
 * starting real programs.
 */
#include "fileutils.h"
#include "privatebus.h"
#include "processutils.h"
#include "systemawake.h"
#include "vlog.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <cstring>
#include <memory>

namespace
{
    // The child mode: take the inhibitor, say so, and hold it until stdin
    // has a line.
    int keepAwakeChild()
    {
        // The request is made before "held" is printed, so once the parent reads that line it can
        // check the recorded calls at once.
        keepSystemAwake();
        std::puts("held");
        std::fflush(stdout);
        char line[16];
        // Exits 0 when the parent writes a line and 1 if stdin closes first, because fgets returns
        // null at end of input.
        return std::fgets(line, sizeof line, stdin) ? 0 : 1;
    }

    // The child mode without buses: two works, one after the other, each
    // waited for until its answers are in.
    int awakeAloneChild()
    {
        // Logging is set up before any work starts: the parent counts a message in app.txt in the
        // folder it names in QUENROW_LOG_DIR.
        vlogInit();
        SystemAwake *awake = SystemAwake::instance();
        // Two rounds, so the buses are asked for a second time; the parent expects the failure to
        // be logged once in total, not once per round.
        for (int round = 0; round < 2; ++round) {
            awake->setRunning(SystemAwake::Decryption, true);
            // qWait keeps the event loop running, so replies or failures from the buses can arrive
            // while the work is running.
            QTest::qWait(300);
            awake->setRunning(SystemAwake::Decryption, false);
            QTest::qWait(100);
        }
        // A nonzero exit fails the parent's check: nothing may still be held after the last work
        // ends.
        return awake->holdsSleep() || awake->holdsScreen() ? 1 : 0;
    }
}

class DesktopBusTest : public QObject
{
    Q_OBJECT

public slots:
    void openedByDesktop(const QUrl &url)
    {
        // Receives each address that QDesktopServices would otherwise open with a real program.
        m_opened.append(url);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so it is destroyed first and the buses stop before their temporary
    // folder is removed.
    std::unique_ptr<PrivateBuses> m_buses;
    QString m_log;
    QList<QUrl> m_opened;

    // Returns the calls the bus services have recorded since the log was last removed.
    QString log() const { return m_buses->standInCalls(); }

private slots:
    void initTestCase()
    {
        // Skipping here in initTestCase skips every case in the class.
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            QSKIP("dbus-daemon is not installed");
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_log = m_dir->path() + "/calls.log";
        m_buses = std::make_unique<PrivateBuses>(m_dir->path());
        QVERIFY(m_buses->startDesktopBuses());
        // File addresses now reach openedByDesktop, so no file manager is started.
        QDesktopServices::setUrlHandler("file", this, "openedByDesktop");
    }

    // A failed test leaves no work marked running for the next.
    void cleanup()
    {
        // Each work named in this class is cleared, whichever case set it.
        for (SystemAwake::Work work : {SystemAwake::DeviceBackup, SystemAwake::Decryption, SystemAwake::Scan,
                                       SystemAwake::Recover})
            SystemAwake::instance()->setRunning(work, false);
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("file");
        m_buses.reset();
    }

    void withoutFileManagerTheFolderOpens()
    {
        const QString file = m_dir->path() + "/sub folder/picture #1.jpg";
        QVERIFY(QDir().mkpath(m_dir->path() + "/sub folder"));
        m_opened.clear();
        showInExplorer(file);
        // With no file manager on the bus, the containing folder is opened, not the file itself.
        QCOMPARE(m_opened, QList<QUrl> {QUrl::fromLocalFile(m_dir->path() + "/sub folder")});
    }

    void openUrlHandsTheAddressOver()
    {
        m_opened.clear();
        QDesktopServices::setUrlHandler("https", this, "openedByDesktop");
        // Expected below with the space percent-encoded as "a%20b"; the second call passes a local
        // path with true, and the "#" in it must stay part of the file name rather than become a
        // fragment.
        QVERIFY(openUrl("https://example.invalid/a b?q=1"));
        QVERIFY(openUrl(m_dir->path() + "/report #2.html", true));
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(m_opened, (QList<QUrl> {QUrl("https://example.invalid/a%20b?q=1"),
                                         QUrl::fromLocalFile(m_dir->path() + "/report #2.html")}));
    }

    void keepSystemAwakeWithoutLoginManagerReturns()
    {
        QProcess child;
        // No login manager on the bus yet, so this only proves that keepSystemAwake returns
        // instead of blocking the child.
        child.start(QCoreApplication::applicationFilePath(), {"--keep-awake"});
        QVERIFY(child.waitForReadyRead(10000));
        QCOMPARE(child.readLine(), QByteArray("held\n"));
        child.write("done\n");
        QVERIFY(child.waitForFinished(5000));
        QCOMPARE(child.exitCode(), 0);
    }

    void startStandIns()
    {
        // Every case below depends on this one having run first.
        QVERIFY(m_buses->startStandIns(m_log));
    }

    void fileManagerShowsTheItem()
    {
        const QString file = m_dir->path() + "/sub folder/picture #1.jpg";
        m_opened.clear();
        showInExplorer(file);
        // With a file manager on the bus nothing reaches the handler; ShowItems gets the fully
        // encoded address and an empty startup id.
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(log(), "ShowItems " + QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) + " startup=\n");
    }

    void inhibitorIsHeldUntilTheProgramEnds()
    {
        // Removed, so the record holds only this case's calls.
        QFile::remove(m_log);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--keep-awake"});
        QVERIFY(child.waitForReadyRead(10000));
        QCOMPARE(child.readLine(), QByteArray("held\n"));
        // keepSystemAwake asks only the login manager; the screen saver is never called.
        QCOMPARE(log(), QString("Inhibit sleep:idle|Quenrow(iOS)|Recovering data from a device|block\n"));
        QTest::qWait(300);
        // After 300 ms the inhibitor is still held while the child lives.
        QVERIFY(!log().contains("released"));

        child.write("done\n");
        QVERIFY(child.waitForFinished(5000));
        // The release shows only once the child has exited and its end of the descriptor is
        // closed; QTRY polls for up to 5 s.
        QTRY_VERIFY_WITH_TIMEOUT(log().endsWith("released\n"), 5000);
    }

    // Held while any work runs, both inhibitors, given back once the last
    // one ends.
    void workHoldsTheComputerAwake()
    {
        QFile::remove(m_log);
        SystemAwake *awake = SystemAwake::instance();
        awake->setRunning(SystemAwake::Scan, true);
        // Polled because both requests are answered asynchronously.
        QTRY_VERIFY(awake->holdsSleep() && awake->holdsScreen());
        // The two buses answer in either order.
        QStringList calls = log().split('\n', Qt::SkipEmptyParts);
        // Sorting makes the comparison independent of which bus answered first; "-> 1" is the
        // first cookie this screen saver service has issued.
        calls.sort();
        QCOMPARE(calls, (QStringList {"Inhibit sleep:idle|Quenrow(iOS)|Recovering data from a device|block",
                                      "ScreenSaver Inhibit Quenrow(iOS)|Recovering data from a device -> 1"}));
        // Recover starts before Scan stops, so the count of running works never reaches zero and
        // nothing is given back.
        awake->setRunning(SystemAwake::Recover, true);
        awake->setRunning(SystemAwake::Scan, false);
        QTest::qWait(300);
        QVERIFY(awake->holdsSleep() && awake->holdsScreen());
        QVERIFY(!log().contains("released") && !log().contains("UnInhibit"));

        awake->setRunning(SystemAwake::Recover, false);
        QTRY_VERIFY(!awake->holdsSleep() && !awake->holdsScreen());
        QTRY_VERIFY(log().contains("released\n"));
        // The same cookie 1 that Inhibit returned is handed back.
        QTRY_VERIFY(log().contains("ScreenSaver UnInhibit 1\n"));
    }

    // Nobody to ask: the work goes on, and the log says so once.
    void withoutBusesTheLogSaysSoOnce()
    {
        const QString logs = m_dir->path() + "/alone-logs";
        QVERIFY(QDir().mkpath(logs));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + m_dir->path() + "/no-such-bus");
        // Both addresses name a socket that does not exist, so neither bus connection comes up.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_dir->path() + "/no-such-bus");
        environment.insert("QUENROW_LOG_DIR", logs);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {"--awake-alone"});
        // Twenty seconds leaves room for connection attempts to time out.
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitCode(), 0);
        QFile log(logs + "/app.txt");
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(log.readAll()).count("Neither the login manager nor the screen saver answered"), 1);
    }

    // Work stopped before the answers came: what they give is given back.
    void workStoppedAtOnceHoldsNothing()
    {
        QFile::remove(m_log);
        SystemAwake *awake = SystemAwake::instance();
        QSignalSpy changes(awake, &SystemAwake::changed);
        awake->setRunning(SystemAwake::DeviceBackup, true);
        // One pass of the event loop lets the requests go out before the work stops, before any
        // answer can be handled.
        QCoreApplication::processEvents();
        awake->setRunning(SystemAwake::DeviceBackup, false);
        QTRY_VERIFY(log().contains("released\n"));
        // Cookie 2, because workHoldsTheComputerAwake already took cookie 1 from the same service.
        QTRY_VERIFY(log().contains("ScreenSaver UnInhibit 2\n"));
        QVERIFY(!awake->holdsSleep() && !awake->holdsScreen());
        // No change is signalled: neither inhibitor ever counted as held.
        QVERIFY(changes.isEmpty());
    }
};

int main(int argc, char **argv)
{
    // Both child modes need only QCoreApplication; the test itself needs QGuiApplication for
    // QDesktopServices.
    if (argc == 2 && std::strcmp(argv[1], "--keep-awake") == 0) {
        QCoreApplication app(argc, argv);
        return keepAwakeChild();
    }
    if (argc == 2 && std::strcmp(argv[1], "--awake-alone") == 0) {
        QCoreApplication app(argc, argv);
        return awakeAloneChild();
    }
    QGuiApplication app(argc, argv);
    DesktopBusTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktopbus_test.moc"
