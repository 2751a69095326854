/*
 * Tests the idevicebackup2 program from QUENROW_BIN_DIR, which QUENROW_IDEVICEBACKUP2 points at a
 * shell script that this class writes into a temporary folder. The script writes each argument in
 * brackets, then the path behind its standard input, into args.txt. It then prints one line to
 * each output stream and runs an ending the test picks. run() starts the program with that
 * environment, feeds it input and collects its code and output. recordedArguments() then reads
 * what the script saw. The data rows fix how passwords map to tool commands, how exit codes are
 * translated, which usages are refused, and that passwords from standard input never reach the
 * tool.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The password program over a stand-in for Debian's tool that writes down
// how it was run.
class BackupPasswordTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString toolPath() const { return m_dir.path() + "/tool.sh"; }
    QString argsPath() const { return m_dir.path() + "/args.txt"; }

    // Every script shares the same opening lines and differs only in its ending, such as "exit 7"
    // or a kill. The readlink line adds the stdin target after the brackets, which is why every
    // expected row ends in /dev/null.
    void writeTool(const QByteArray &ending)
    {
        QFile tool(toolPath());
        QVERIFY(tool.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tool.write("#!/bin/sh\n"
                   ": > \"$ARGS_FILE\"\n"
                   "for a in \"$@\"; do printf '[%s]' \"$a\" >> \"$ARGS_FILE\"; done\n"
                   "readlink /proc/self/fd/0 >> \"$ARGS_FILE\"\n"
                   "echo 'tool says hello'\n"
                   "echo 'tool complains' >&2\n");
        tool.write(ending);
        tool.close();
        // Without the owner's execute bit the program could not start the script.
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    struct Result
    {
        int code = -1;
        QByteArray out;
        QByteArray err;
    };

    // A run that outlasts 30 seconds or dies abnormally keeps code -1 and empty output, so every
    // comparison on it fails.
    Result run(const QStringList &arguments, const QString &tool, const QByteArray &input = QByteArray())
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUENROW_IDEVICEBACKUP2", tool);
        environment.insert("ARGS_FILE", argsPath());
        // No muxer here: a device is never found.
        environment.insert("USBMUXD_SOCKET_ADDRESS", "UNIX:" + m_dir.path() + "/no-muxer");
        process.setProcessEnvironment(environment);
        // The program under test runs, not the script; it finds the script only through the
        // environment set above.
        process.start(qEnvironmentVariable("QUENROW_BIN_DIR") + "/idevicebackup2", arguments);
        process.write(input);
        // Closing the write channel gives the program end-of-file, so an empty input reads as
        // nothing rather than blocking.
        process.closeWriteChannel();
        Result result;
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.code = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    QByteArray recordedArguments() const
    {
        QFile file(argsPath());
        // A missing file means the script never ran in this test, because init() removed it
        // beforehand.
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("(not run)");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        QFile::remove(argsPath());
    }

    void mapsTheCommand_data()
    {
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QByteArray>("expected");
        // An empty old password maps to "encryption on" and an empty new one to "encryption off";
        // two non-empty ones map to changepw, even when they are equal.
        QTest::newRow("set") << "" << "n3w pass" << QByteArray("[-u][UDID-1][encryption][on][n3w pass]/dev/null");
        QTest::newRow("remove") << "0ld \"pass\"" << ""
                                << QByteArray("[-u][UDID-1][encryption][off][0ld \"pass\"]/dev/null");
        QTest::newRow("change") << "old" << "ñew" << QByteArray("[-u][UDID-1][changepw][old][ñew]/dev/null");
        QTest::newRow("verify") << "same" << "same" << QByteArray("[-u][UDID-1][changepw][same][same]/dev/null");
        // Passwords are never options, --help neither.
        QTest::newRow("passwords like options")
            << "-h" << "--help" << QByteArray("[-u][UDID-1][changepw][-h][--help]/dev/null");
    }

    void mapsTheCommand()
    {
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QByteArray, expected);
        writeTool("exit 0\n");
        const Result result = run({"-u", "UDID-1", "changepw", oldPassword, newPassword}, toolPath());
        // The tool's exit 0 comes back as 100, as the success row of mapsExitCodes also fixes.
        QCOMPARE(result.code, 100);
        QCOMPARE(recordedArguments(), expected);
        QCOMPARE(result.out, QByteArray("tool says hello\n"));
        QCOMPARE(result.err, QByteArray("tool complains\n"));
    }

    void mapsExitCodes_data()
    {
        QTest::addColumn<QByteArray>("ending");
        QTest::addColumn<int>("code");
        QTest::newRow("success") << QByteArray("exit 0\n") << 100;
        // The tool's own 100 comes back as 1, so 100 from the program stands only for the tool's
        // success.
        QTest::newRow("the tool's 100") << QByteArray("exit 100\n") << 1;
        QTest::newRow("other failure") << QByteArray("exit 7\n") << 7;
        // A script killed by SIGTERM gives 128 + 15 = 143.
        QTest::newRow("killed") << QByteArray("kill -TERM $$\n") << 128 + 15;
    }

    void mapsExitCodes()
    {
        QFETCH(QByteArray, ending);
        QFETCH(int, code);
        writeTool(ending);
        QCOMPARE(run({"-u", "UDID-2", "changepw", "a", "b"}, toolPath()).code, code);
    }

    void refusesBadUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no passwords") << QStringList {"-u", "UDID-3", "changepw", "", ""};
        QTest::newRow("too few") << QStringList {"-u", "UDID-3", "changepw", "a"};
        QTest::newRow("too many") << QStringList {"-u", "UDID-3", "changepw", "a", "b", "c"};
        QTest::newRow("other command") << QStringList {"-u", "UDID-3", "backup", "a", "b"};
        QTest::newRow("no udid option") << QStringList {"-x", "UDID-3", "changepw", "a", "b"};
        QTest::newRow("nothing") << QStringList {};
    }

    void refusesBadUsage()
    {
        QFETCH(QStringList, arguments);
        writeTool("exit 0\n");
        // Usage errors end with 2 before the tool is started, so no record exists.
        QCOMPARE(run(arguments, toolPath()).code, 2);
        QCOMPARE(recordedArguments(), QByteArray("(not run)"));
    }

    // Passwords on standard input go to the device itself, never to the
    // tool; two lines or nothing.
    void readsPasswordsFromInput_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("code");
        // Two well-formed lines pass the usage check but meet no device at the unused muxer
        // socket, giving 1; 'nothing', one line, three lines or two empty lines give 2.
        QTest::newRow("two lines, no device") << QByteArray("old\nnew\n") << 1;
        QTest::newRow("last line end missing") << QByteArray("\nnew") << 1;
        QTest::newRow("nothing") << QByteArray() << 2;
        QTest::newRow("one line alone") << QByteArray("old") << 2;
        QTest::newRow("three lines") << QByteArray("old\nnew\nmore\n") << 2;
        QTest::newRow("both empty") << QByteArray("\n\n") << 2;
    }

    void readsPasswordsFromInput()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, code);
        writeTool("exit 0\n");
        const Result result = run({"-u", "UDID-5", "changepw", "--stdin"}, toolPath(), input);
        QCOMPARE(result.code, code);
        QCOMPARE(recordedArguments(), QByteArray("(not run)"));
        if (code == 1)
            QVERIFY(result.err.contains("device not found"));
    }

    void toolThatCannotStart()
    {
        // The path names no file, so the tool cannot be started; the program ends with 127.
        const Result result = run({"-u", "UDID-4", "changepw", "a", "b"}, m_dir.path() + "/missing-tool");
        QCOMPARE(result.code, 127);
        QVERIFY(result.err.contains("cannot start"));
    }
};

QTEST_GUILESS_MAIN(BackupPasswordTest)
#include "backuppassword_test.moc"
