/*
 * Runs quenrow-devicebackup with QUENROW_BACKUP_HELPER pointing at small shell scripts made by
 * writeFakeBackupHelper. It checks the JSON lines the tool prints, its exit code and what it
 * leaves on disk. Each helper is a fresh numbered file under m_work, so rows never share a script.
 * run starts the tool and collect waits for it and gathers stdout. The interrupt test starts the
 * process itself, so it can signal the tool while the helper still runs.
 */
#include "fakebackuphelper.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace
{
    const char *kUdid = "00008101-000A1B2C3D4E5F60";

    // exitCode stays -100 unless the tool exits normally in time, so a crash or timeout never
    // matches an expected code.
    struct Run
    {
        int exitCode = -100;
        QStringList lines;
    };

    QString tool()
    {
        return qEnvironmentVariable("QUENROW_BIN_DIR") + "/quenrow-devicebackup";
    }

    // Waits up to 30 seconds. On timeout the tool is killed and reaped, and result is left
    // untouched, lines included. Otherwise stdout lines are read even after a crash, with the
    // empty pieces dropped.
    void collect(QProcess &process, Run &result)
    {
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            return;
        }
        if (process.exitStatus() == QProcess::NormalExit)
            result.exitCode = process.exitCode();
        for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                result.lines << QString::fromUtf8(line);
    }

    Run run(const QStringList &arguments, const QString &helper)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUENROW_BACKUP_HELPER", helper);
        process.setProcessEnvironment(environment);
        process.start(tool(), arguments);
        Run result;
        collect(process, result);
        return result;
    }
}

class QuenrowDeviceBackupTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;
    int m_helpers = 0;

    // Each call writes helperN.sh, with N counting up from 1, so the scripts of different rows and
    // the arguments recorded for them stay apart.
    QString helper(const QString &body)
    {
        return writeFakeBackupHelper(m_work.path() + QString("/helper%1.sh").arg(++m_helpers), body);
    }

private slots:
    void initTestCase() { QVERIFY(m_work.isValid()); }

    // Each helper body makes the target/udid folder and then prints "kind|value" lines ending in
    // CRLF, or fails. The tool must first print {0,1}. Each 1|x must become progress [0,2,x] and
    // each 2|x must become taskRequested [2,"x\r\n"]. An Error line ending in 105 must become
    // [0,105,line]. The run must end with [0,0,folder] on success or [0,-1,folder] on failure.
    // DIR/UDID is replaced by the real path in the test.
    void printsEachSignal_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("exitCode");
        const QString made = "mkdir -p \"$target/$udid\"; ";
        QTest::newRow("success")
            << made + "printf '1|37.5\\r\\n2|1\\r\\n2|2\\r\\n1|100\\r\\n'"
            << QStringList {R"({"taskProgress":[0,1]})", R"({"taskProgress":[0,2,37.5]})",
                            R"({"taskRequested":[2,"1\r\n"]})", R"({"taskRequested":[2,"2\r\n"]})",
                            R"({"taskProgress":[0,2,100]})", R"({"taskProgress":[0,0,"DIR/UDID"]})"}
            << 0;
        QTest::newRow("device error")
            << made + "printf 'Error: not enough space on the device, 105\\r\\n'; exit 1"
            << QStringList {R"({"taskProgress":[0,1]})",
                            R"({"taskRequested":[0,105,"Error: not enough space on the device, 105\r\n"]})",
                            R"({"taskProgress":[0,-1,"DIR/UDID"]})"}
            << 1;
        // A helper killed by SIGSEGV still gets the failure line with the folder, and then a
        // separate [0,3] line. The tool exits 1.
        QTest::newRow("crash reports 3 after its end")
            << made + "kill -SEGV $$"
            << QStringList {R"({"taskProgress":[0,1]})", R"({"taskProgress":[0,-1,"DIR/UDID"]})",
                            R"({"taskProgress":[0,3]})"}
            << 1;
    }

    void printsEachSignal()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, expected);
        QFETCH(int, exitCode);
        // The folder name comes from the row tag with spaces replaced, so each row writes into a
        // folder of its own.
        const QString target = m_work.path() + "/print-" + QString(QTest::currentDataTag()).replace(' ', '_');
        const Run result = run({"--target", target, "--udid", kUdid}, helper(body));
        QCOMPARE(result.exitCode, exitCode);
        expected.replaceInStrings("DIR/UDID", target + "/" + kUdid);
        QCOMPARE(result.lines, expected);
    }

    // Checks how the tool calls the helper. With --version and --categories given, the recorded
    // arguments are "1" and one pipe-joined string holding the target path, the udid, -a full and
    // -backuptype 12.
    void versionAndCategoriesReachTheArgument()
    {
        const QString script = helper("mkdir -p \"$target/$udid\"");
        const QString target = m_work.path() + "/args";
        const Run result = run({"--target", target, "--udid", kUdid, "--version", "17.0", "--categories", "1,2,3"},
                               script);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(fakeBackupHelperArguments(script),
                 (QStringList {"1", "-path|" + target + "|-target|" + kUdid + "|-a|full|-backuptype|12"}));
    }

    // A helper path that does not exist gives only the start line and [0,3], with no final folder
    // line, and exit 1.
    void helperThatCannotStart()
    {
        const QString target = m_work.path() + "/nostart";
        const Run result = run({"--target", target, "--udid", kUdid}, m_work.path() + "/no-such-helper");
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.lines, (QStringList {R"({"taskProgress":[0,1]})", R"({"taskProgress":[0,3]})"}));
    }

    void interruptStopsTheBackup_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
    }

    // The tool is started directly, so its pid can be signalled once the helper has made the
    // hidden .udid.partial folder. Expected: exit 1 and one stopped line on stderr. The last
    // stdout line must be the failure progress with the folder, and no line may have the
    // device-error form. The unrelated OTHER folder must stay, and the partial folder must be gone
    // within 10 seconds.
    void interruptStopsTheBackup()
    {
        QFETCH(int, signalNumber);
        // The trap first: the test stops the backup once the folder is there.
        const QString script = helper("trap 'rm -rf \"$target/.$udid.partial\"; exit 1' TERM;"
                                      " mkdir -p \"$target/.$udid.partial\";"
                                      " printf '1|5\\r\\n'; for i in $(seq 200); do sleep 0.1; done");
        const QString target = m_work.path() + "/stop-" + QTest::currentDataTag();
        QDir().mkpath(target + "/OTHER");
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUENROW_BACKUP_HELPER", script);
        process.setProcessEnvironment(environment);
        process.start(tool(), {"--target", target, "--udid", kUdid});
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(target + "/." + kUdid + ".partial"), 10000);
        ::kill(static_cast<pid_t>(process.processId()), signalNumber);
        Run result;
        collect(process, result);
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(process.readAllStandardError(), QByteArray("quenrow-devicebackup: stopped\n"));
        QCOMPARE(result.lines.last(), R"({"taskProgress":[0,-1,")" + target + "/" + kUdid + R"("]})");
        for (const QString &line : result.lines)
            QVERIFY2(!line.startsWith(R"({"taskRequested":[0)"), qPrintable(line));
        QVERIFY(QFileInfo(target + "/OTHER").isDir());
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(target + "/." + kUdid + ".partial"), 10000);
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList {};
        QTest::newRow("no udid") << QStringList {"--target", "/tmp/x"};
        QTest::newRow("no target") << QStringList {"--udid", "U"};
        QTest::newRow("bad categories") << QStringList {"--target", "/tmp/x", "--udid", "U", "--categories", "1,x"};
        QTest::newRow("unknown option") << QStringList {"--target", "/tmp/x", "--udid", "U", "--force"};
        QTest::newRow("stray argument") << QStringList {"--target", "/tmp/x", "--udid", "U", "more"};
    }

    // Each bad command line must give exit 2 and no stdout. No .args file may appear beside the
    // script, so the helper was never started.
    void badArguments()
    {
        QFETCH(QStringList, arguments);
        const QString script = helper("exit 0");
        const Run result = run(arguments, script);
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.lines.isEmpty());
        QVERIFY(!QFileInfo::exists(script + ".args"));
    }
};

QTEST_GUILESS_MAIN(QuenrowDeviceBackupTest)
#include "quenrowdevicebackup_test.moc"
