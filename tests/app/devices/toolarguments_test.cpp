// Every command-line tool takes its arguments as command-line tools do:
// --help and -h print the usage on stdout and end with 0, missing arguments
// or an unknown option print it on stderr and end with 2, and a folder or
// file it cannot read is named with the system's reason. A signal at its
// very start stops it as one that comes later does.

#include "childprogram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace
{
    const QStringList kTools {"vardex-scan",     "quenrow-store-dump",   "quenrow-export", "volsark-decrypt",
                              "quenrow-backups", "quenrow-devicebackup", "quenrow-icloud", "Harrowmoss",
                              "simdevice",       "backup-encrypt",       "quorlin-watch",  "idevicebackup2",
                              "nimbrel",         "rubbish"};
    // These run with no argument at all: the backups listed, devices
    // watched, the relay served.
    const QStringList kRunWithoutArguments {"quenrow-backups", "quorlin-watch", "nimbrel"};

    // The usage's first line names the tool (nimbrel's takes no argument).
    bool namesTheUsage(const QByteArray &text, const QString &tool)
    {
        // A trailing space or newline must follow the name, so "usage: vardex-scan" alone does not
        // pass for a longer name starting the same way. The newline form covers a usage line that
        // ends right after the name, as nimbrel's does.
        return text.contains("usage: " + tool.toUtf8() + " ") || text.contains("usage: " + tool.toUtf8() + "\n");
    }

    // An exit code of -1 means the tool did not end on its own within the wait or ended by a
    // crash; its out and err stay empty then. Any test that expects 0, 1, 2 or 4 then fails.
    struct Run
    {
        int exitCode = -1;
        QByteArray out, err;
    };

    // Tools are started only from QUENROW_BIN_DIR, never looked up on PATH. Output is read only
    // after the tool has ended.
    Run run(const QString &tool, const QStringList &arguments)
    {
        QProcess process;
        // Nothing to read: a tool that waits for standard input ends.
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(qEnvironmentVariable("QUENROW_BIN_DIR") + "/" + tool, arguments);
        Run result;
        // A tool killed by a signal ends with CrashExit, and its exit code says nothing. So that
        // case is folded into the same failed Run as a timeout.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
            // Kill and reap the tool so that a hung tool does not outlive its row.
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }
}

// m_work is one temporary folder shared by every slot and row. Its files are made once in
// initTestCase, and it is removed with the test object.
class ToolArgumentsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // Logs go to the test's log folder: stderr holds the tools' own lines.
        QVERIFY(!qEnvironmentVariableIsEmpty("QUENROW_LOG_DIR"));
        // An empty regular file, given where a folder is expected, so that the tools report "Not a
        // directory".
        QFile file(m_work.filePath("a-file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // What a killed decryption leaves: its hidden folder, and the mark
        // of an unfinished copy, here in a folder of an ordinary name.
        QVERIFY(QDir().mkpath(m_work.filePath(".copy.volsark-part-a1b2c3")));
        // UNFINISHED is an ordinarily named folder whose only content is the marker. The write
        // must return 2, the byte count of "1\n", or the marker is incomplete.
        QVERIFY(QDir().mkpath(m_work.filePath("unfinished")));
        QFile marker(m_work.filePath("unfinished/.volsark-unfinished"));
        QVERIFY(marker.open(QIODevice::WriteOnly) && marker.write("1\n") == 2);
    }

    // Two rows per tool, tagged like "nimbrel --help" and "nimbrel -h": 28 rows for the 14 tools.
    void helpPrintsTheUsage_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("option");
        for (const QString &tool : kTools) {
            for (const char *option : {"--help", "-h"})
                QTest::newRow(qPrintable(tool + " " + option)) << tool << QString(option);
        }
    }

    void helpPrintsTheUsage()
    {
        QFETCH(QString, tool);
        QFETCH(QString, option);
        const Run result = run(tool, {option});
        QCOMPARE(result.exitCode, 0);
        // The usage must begin stdout and name the tool. On failure the whole output is printed.
        QVERIFY2(result.out.startsWith("usage: ") && namesTheUsage(result.out, tool), result.out.constData());
        QVERIFY(result.out.endsWith('\n'));
        // stderr must stay empty with help, so that any stray line written by the tool fails the
        // row.
        QCOMPARE(result.err, QByteArray());
    }

    // One row for each of the 11 tools that need arguments, plus one vardex-scan row that gives
    // everything but --out.
    void missingArgumentsPrintTheUsage_data()
    {
        QTest::addColumn<QString>("tool");
        for (const QString &tool : kTools) {
            if (!kRunWithoutArguments.contains(tool))
                QTest::newRow(qPrintable(tool)) << tool;
        }
        QTest::newRow("vardex-scan without --out") << "vardex-scan";
    }

    void missingArgumentsPrintTheUsage()
    {
        QFETCH(QString, tool);
        QStringList arguments;
        // Only the extra row's tag ends with "--out", so it alone gets a backup and mask. Every
        // other row runs its tool with no argument at all.
        if (QString(QTest::currentDataTag()).endsWith("--out"))
            arguments = QStringList {"--backup", m_work.path(), "--mask", "4"};
        const Run result = run(tool, arguments);
        // A usage error is exit 2, with nothing on stdout, and the usage itself on stderr.
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.out, QByteArray());
        QVERIFY2(namesTheUsage(result.err, tool), result.err.constData());
    }

    void unknownOptionPrintsTheUsage_data()
    {
        QTest::addColumn<QString>("tool");
        // All 14 tools get a row, including the three that would otherwise run with no argument.
        for (const QString &tool : kTools)
            QTest::newRow(qPrintable(tool)) << tool;
    }

    // Also where no argument is needed: an option it does not know starts nothing.
    void unknownOptionPrintsTheUsage()
    {
        QFETCH(QString, tool);
        const Run result = run(tool, {"--no-such-option"});
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.out, QByteArray());
        QVERIFY2(namesTheUsage(result.err, tool), result.err.constData());
    }

    // The deletion program looks at every argument before it removes one.
    void deletionRemovesNothingForHelpOrAnOption_data()
    {
        // FOLDER stands for a real folder with content. Help and an unknown option are put both
        // before and after it, so that argument order cannot matter.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("--help after a folder") << QStringList {"FOLDER", "--help"} << 0;
        QTest::newRow("-h before a folder") << QStringList {"-h", "FOLDER"} << 0;
        QTest::newRow("an unknown option after a folder") << QStringList {"FOLDER", "--force"} << 2;
    }

    void deletionRemovesNothingForHelpOrAnOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        // The folder and its inside are made before each row. mkpath also succeeds when they are
        // still there from an earlier row.
        const QString folder = m_work.filePath("kept");
        QVERIFY(QDir().mkpath(folder + "/inside"));
        // The pattern is anchored, so only an argument that is exactly FOLDER becomes the path.
        arguments.replaceInStrings(QRegularExpression("^FOLDER$"), folder);
        const Run result = run("rubbish", arguments);
        QCOMPARE(result.exitCode, exitCode);
        // With help (exit 0) the usage is on stdout; with the unknown option (exit 2) it is on
        // stderr.
        QVERIFY(namesTheUsage(exitCode == 0 ? result.out : result.err, "rubbish"));
        // The inner folder surviving shows that rubbish removed nothing from its arguments.
        QVERIFY(QFileInfo::exists(folder + "/inside"));
    }

    void unreadableInputIsNamed_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("told"); // MISSING, FILE and OUT stand for the paths
        const QString out = "OUT";
        // One reason shared by the rows that fail per category. vardex-scan's --mask names it in
        // hex ("0x4"), the --categories tools in decimal ("16").
        const QString cannot = "the backup folder does not exist or cannot be read\n";
        QTest::newRow("vardex-scan") << "vardex-scan"
                                     << QStringList {"--backup", "MISSING", "--mask", "4", "--out", out} << 4
                                     << "vardex-scan: category 0x4 could not be read: " + cannot;
        QTest::newRow("quenrow-store-dump") << "quenrow-store-dump"
                                            << QStringList {"--backup", "MISSING", "--categories", "16", "--out", out}
                                            << 4 << "quenrow-store-dump: category 16 could not be read: " + cannot;
        // Rows that fail on a path name it with the system's reason after "cannot read". Their
        // exit code is 1, apart from vardex-scan --owner, which ends with 4.
        QTest::newRow("quenrow-store-dump --cloud")
            << "quenrow-store-dump" << QStringList {"--cloud", "MISSING"} << 1
            << "quenrow-store-dump: cannot read MISSING: No such file or directory\n";
        QTest::newRow("quenrow-export") << "quenrow-export"
                                        << QStringList {"--backup", "MISSING", "--categories", "16", "--out", out}
                                        << 4 << "quenrow-export: category 16 could not be read: " + cannot;
        // volsark-decrypt names the Manifest.plist inside the backup path. Given a file as the
        // backup, the reason becomes "Not a directory".
        QTest::newRow("volsark-decrypt")
            << "volsark-decrypt" << QStringList {"--backup", "MISSING", "--out", out, "--password", "p"} << 1
            << "volsark-decrypt: cannot read MISSING/Manifest.plist: No such file or directory\n";
        QTest::newRow("volsark-decrypt, a file")
            << "volsark-decrypt" << QStringList {"--backup", "FILE", "--out", out, "--password", "p"} << 1
            << "volsark-decrypt: cannot read FILE/Manifest.plist: Not a directory\n";
        QTest::newRow("quenrow-backups --folder")
            << "quenrow-backups" << QStringList {"--folder", "MISSING"} << 1
            << "quenrow-backups: cannot read MISSING: No such file or directory\n";
        QTest::newRow("quenrow-backups --folder, a file") << "quenrow-backups" << QStringList {"--folder", "FILE"} << 1
                                                          << "quenrow-backups: cannot read FILE: Not a directory\n";
        QTest::newRow("quenrow-backups --scan")
            << "quenrow-backups" << QStringList {"--scan", "MISSING", "--categories", "2"} << 1
            << "quenrow-backups: cannot read MISSING: No such file or directory\n";
        QTest::newRow("backup-encrypt") << "backup-encrypt" << QStringList {"MISSING", out, "p"} << 1
                                        << "backup-encrypt: cannot read MISSING: No such file or directory\n";
        QTest::newRow("vardex-scan --owner") << "vardex-scan" << QStringList {"--owner", "--backup", "MISSING"} << 4
                                             << "vardex-scan: cannot read MISSING: No such file or directory\n";
        QTest::newRow("vardex-scan --owner, a file") << "vardex-scan" << QStringList {"--owner", "--backup", "FILE"}
                                                     << 4 << "vardex-scan: cannot read FILE: Not a directory\n";

        // A decryption that did not finish is no backup, whatever it holds.
        const QString unfinished = ": cannot read UNFINISHED: its decryption did not finish\n";
        // The text begins with ": " so that it can be appended to each tool's name.
        QTest::newRow("vardex-scan, unfinished")
            << "vardex-scan" << QStringList {"--backup", "UNFINISHED", "--mask", "4", "--out", out} << 4
            << "vardex-scan" + unfinished;
        // The hidden copy holds no marker, yet counts as unfinished by its name alone.
        QTest::newRow("vardex-scan, a hidden unfinished copy")
            << "vardex-scan" << QStringList {"--backup", "PART", "--mask", "4", "--out", out} << 4
            << "vardex-scan: cannot read PART: its decryption did not finish\n";
        QTest::newRow("vardex-scan --owner, unfinished")
            << "vardex-scan" << QStringList {"--owner", "--backup", "UNFINISHED"} << 4 << "vardex-scan" + unfinished;
        QTest::newRow("quenrow-store-dump, unfinished")
            << "quenrow-store-dump" << QStringList {"--backup", "UNFINISHED", "--categories", "16", "--out", out}
            << 4 << "quenrow-store-dump" + unfinished;
        QTest::newRow("quenrow-export, unfinished")
            << "quenrow-export" << QStringList {"--backup", "UNFINISHED", "--categories", "16", "--out", out} << 4
            << "quenrow-export" + unfinished;
        QTest::newRow("quenrow-backups --folder, unfinished")
            << "quenrow-backups" << QStringList {"--folder", "UNFINISHED"} << 1 << "quenrow-backups" + unfinished;
        QTest::newRow("quenrow-backups --scan, unfinished")
            << "quenrow-backups" << QStringList {"--scan", "UNFINISHED", "--categories", "2"} << 1
            << "quenrow-backups" + unfinished;
    }

    void unreadableInputIsNamed()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, told);
        const QString missing = m_work.filePath("missing");
        const QString file = m_work.filePath("a-file");
        const QString unfinished = m_work.filePath("unfinished");
        const QString part = m_work.filePath(".copy.volsark-part-a1b2c3");
        // The output path is unique per row, built from the data tag with spaces made underscores.
        // For example, "vardex-scan, unfinished" becomes "out-vardex-scan,_unfinished". So one
        // row's folder cannot satisfy another's check.
        const QString out = m_work.filePath(QString("out-%1").arg(QString(QTest::currentDataTag()).replace(' ', '_')));
        // Arguments are replaced only where a whole argument is a placeholder. In the expected
        // text below, placeholders are replaced inside the message.
        arguments.replaceInStrings(QRegularExpression("^MISSING$"), missing);
        arguments.replaceInStrings(QRegularExpression("^FILE$"), file);
        arguments.replaceInStrings(QRegularExpression("^OUT$"), out);
        arguments.replaceInStrings(QRegularExpression("^UNFINISHED$"), unfinished);
        arguments.replaceInStrings(QRegularExpression("^PART$"), part);
        const Run result = run(tool, arguments);
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(QString::fromUtf8(result.err), told.replace("MISSING", missing)
                                                    .replace("FILE", file)
                                                    .replace("UNFINISHED", unfinished)
                                                    .replace("PART", part));
        // Nothing is made for a run that cannot start: no copy begun, no
        // output folder.
        QVERIFY(!QFileInfo::exists(out));
    }

    // Ten tools are each held at two points, for 20 rows tagged like "simdevice at exec".
    void aSignalAtTheStartStops_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments"); // BACKUP, OUT and SOCKET stand for paths
        QTest::addColumn<QString>("pause");
        // BACKUP and OUT are replaced by real paths in the test; the other words pass through as
        // given.
        const QStringList scan {"--backup", "BACKUP", "--out", "OUT"};
        const QList<QPair<QString, QStringList>> tools {
            {"vardex-scan", QStringList {"--mask", "4"} + scan},
            {"quenrow-store-dump", QStringList {"--categories", "2"} + scan},
            {"quenrow-export", QStringList {"--categories", "2"} + scan},
            {"quenrow-backups", {"--folder", "BACKUP"}},
            {"quenrow-devicebackup", {"--target", "OUT", "--udid", "00008101-000A1B2C3D4E5F60"}},
            {"quenrow-icloud", {"--apple-id", "a@b.c"}},
            {"volsark-decrypt", QStringList {"--password", "p"} + scan},
            {"quorlin-watch", {}},
            {"backup-encrypt", {"BACKUP", "OUT", "p"}},
            {"simdevice", {"--socket", "SOCKET", "--udid", "00008101-000A1B2C3D4E5F60", "--root", "BACKUP"}}};
        // "exec": held by the tool's launcher, before the system loads its
        // program; "start": held by the program itself, before its
        // libraries start.
        for (const char *pause : {"exec", "start"}) {
            for (const auto &[tool, arguments] : tools)
                QTest::addRow("%s at %s", qPrintable(tool), pause) << tool << arguments << QString(pause);
        }
    }

    // Held at the very start, and signalled there: it says it stopped, ends
    // with 1 and makes nothing. A signal there, while the system loaded the
    // program, ended it where it stood.
    void aSignalAtTheStartStops()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        QFETCH(QString, pause);
        // An empty backup folder that exists, so a tool would get past its argument checks if it
        // were not stopped.
        const QString backup = m_work.filePath("start-backup");
        QVERIFY(QDir().mkpath(backup));
        const QString out = m_work.filePath("start-out-" + tool);
        const QString socket = m_work.filePath("start.sock");
        // Placeholders are swapped only for whole arguments. A folder given as "BACKUP" gets the
        // backup path, "OUT" the per-tool output path, and "SOCKET" the socket path.
        std::vector<std::string> words;
        for (const QString &argument : arguments)
            words.push_back((argument == "BACKUP" ? backup : argument == "OUT" ? out : argument == "SOCKET" ? socket
                                                                                                         : argument)
                                .toStdString());
        // The environment entry tells the tool at which of the two points to hold.
        testsupport::ChildProgram program((qEnvironmentVariable("QUENROW_BIN_DIR") + "/" + tool).toStdString(), words,
                                          {("QUENROW_TEST_PAUSE_AT=" + pause).toStdString()});
        QVERIFY(program.waitUntilPaused());
        if (pause == "start") {
            // Known by its own name, as ps and killall know it, whatever
            // the file its launcher started.
            QFile name(QString("/proc/%1/comm").arg(program.pid()));
            QVERIFY(name.open(QIODevice::ReadOnly));
            // The kernel keeps at most 15 characters of a process name, followed by a newline. For
            // example, "quenrow-devicebackup" reads as "quenrow-deviceb". This is checked only at
            // "start", since at "exec" it is the launcher that is held.
            QCOMPARE(QString::fromUtf8(name.readAll()), tool.left(15) + "\n");
        }
        // The signal is sent while the tool is held, and only then is the tool let go.
        program.signal(SIGTERM);
        program.resume();
        const testsupport::ProgramEnd end = program.finish();
        // A signal of 0 means the tool ended by itself, with its own exit code, rather than being
        // ended by SIGTERM.
        QCOMPARE(end.signal, 0);
        QCOMPARE(end.exitCode, 1);
        QCOMPARE(QString::fromStdString(end.err), tool + ": stopped\n");
        // Neither the output folder nor simdevice's socket may exist, since a stopped start makes
        // nothing.
        QVERIFY(!QFileInfo::exists(out));
        QVERIFY(!QFileInfo::exists(socket));
    }

    // A tool's launcher without its program beside it says so with the
    // system's reason and ends with 1; it never looks on PATH.
    void aToolWithoutItsProgramSaysSo()
    {
        const QString folder = m_work.filePath("launcher-alone");
        QVERIFY(QDir().mkpath(folder));
        // Only the launcher is copied into the folder, not the hidden .vardex-scan-main it starts.
        const QString copy = folder + "/vardex-scan";
        QVERIFY(QFile::copy(qEnvironmentVariable("QUENROW_BIN_DIR") + "/vardex-scan", copy));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // PATH now leads to QUENROW_BIN_DIR, where a full vardex-scan is. If the launcher searched
        // PATH it would find that program and print help with 0, so exit 1 shows it did not.
        environment.insert("PATH", qEnvironmentVariable("QUENROW_BIN_DIR") + ":" + environment.value("PATH"));
        process.setProcessEnvironment(environment);
        process.start(copy, {"--help"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        // canonicalFilePath resolves links in the temporary folder's path, since the launcher
        // names the path it resolved.
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 "vardex-scan: cannot start " + QFileInfo(folder).canonicalFilePath()
                     + "/.vardex-scan-main: No such file or directory\n");
        QVERIFY(process.readAllStandardOutput().isEmpty());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(ToolArgumentsTest)
#include "toolarguments_test.moc"
