// The command-line tools that only read make nothing in the caller's home:
// they log to the folder QUENROW_LOG_DIR names, else to stderr.

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
    QString program(const QString &name)
    {
        return qEnvironmentVariable("QUENROW_BIN_DIR") + "/" + name;
    }

    // Everything below a folder, by its path inside it.
    QStringList entriesBelow(const QString &folder)
    {
        // Lists files and folders at any depth, hidden and system entries included, as paths
        // relative to folder. An empty result therefore means nothing at all was created.
        QStringList found;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(folder).relativeFilePath(it.next());
        return found;
    }

    // Joins the bytes of every regular file below folder and skips files that cannot be opened.
    // This lets a test search the logs for a text without knowing the log file names.
    QByteArray filesText(const QString &folder)
    {
        QByteArray text;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                text += file.readAll();
        }
        return text;
    }
}

class ReadOnlyToolsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;

private slots:
    void initTestCase() { QVERIFY(m_work.isValid()); }

    // Each tool row is added twice, once without and once with QUENROW_LOG_DIR, so the seven tools
    // give fourteen rows. The logged column holds a text the tool is expected to log in that run.
    void writeNothingOfTheirOwn_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("logged");
        QTest::addColumn<bool>("logFolderNamed");

        const QString sample = QUENROW_SAMPLE_BACKUP;
        const QString out = m_work.filePath("out");
        struct Tool
        {
            const char *name;
            QString tool;
            QStringList arguments;
            QByteArray input, logged;
        };
        // Photos (16) too: a scan takes pictures out of the backup.
        const QList<Tool> tools {
            {"list", "quenrow-backups", {}, {}, "[scanBackupfunc]"},
            {"scan", "quenrow-backups", {"--scan", sample, "--categories", "1,2,16"}, {}, "[scanBackupsDb]"},
            {"store", "quenrow-store-dump", {"--backup", sample, "--categories", "1,2,16", "--out", out, "--count"}, {},
             "scan task"},
            {"engine", "vardex-scan", {"--backup", sample, "--mask", "0x13", "--out", out, "--count"}, {}, "scan task"},
            {"iCloud", "quenrow-icloud", {"--apple-id", "someone@example.com"}, "password\n",
             "iCloud is not available"},
            {"decryption", "volsark-decrypt", {"--backup", sample, "--out", out + "/copy", "--password", "x"}, {},
             "not encrypted"},
            // Runs until it is stopped, once the device library has logged.
            {"devices", "quorlin-watch", {}, {}, "InitQuorlinMgr"},
        };
        for (const Tool &tool : tools) {
            for (const bool named : {false, true}) {
                QTest::addRow("%s, %s", tool.name, named ? "log folder named" : "no log folder")
                    << tool.tool << tool.arguments << tool.input << tool.logged << named;
            }
        }
    }

    // HOME points at an empty temporary folder and the XDG variables are removed, so any default
    // location falls inside it. Afterwards that folder must still be empty. The logged text must
    // appear in the files of the log folder when one is named, and on stderr otherwise.
    void writeNothingOfTheirOwn()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, logged);
        QFETCH(bool, logFolderNamed);

        QTemporaryDir home, logs;
        QVERIFY(home.isValid() && logs.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        for (const char *variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
            environment.remove(variable);
        environment.remove("QUENROW_CIRRANE");
        // A backup folder holding a folder that is no backup, which is logged.
        QVERIFY(QDir().mkpath(m_work.filePath("itunes/not-a-backup")));
        environment.insert("QUENROW_ITUNES_BACKUP_ROOT", m_work.filePath("itunes"));
        if (logFolderNamed)
            environment.insert("QUENROW_LOG_DIR", logs.path());
        else
            environment.remove("QUENROW_LOG_DIR");

        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program(tool), arguments);
        // The input is written and stdin closed at once, so a tool that reads a line gets the
        // password and the other tools see the end of input.
        process.write(input);
        process.closeWriteChannel();
        QByteArray errors;
        // quorlin-watch does not end by itself. Stderr and the log folder are polled for up to 60
        // seconds until the text appears, and then the tool is sent SIGTERM. errors accumulates
        // stderr, so text read during polling is kept for the checks below.
        if (tool == QLatin1String("quorlin-watch")) {
            QTRY_VERIFY_WITH_TIMEOUT((errors += process.readAllStandardError(), errors.contains(logged))
                                         || filesText(logs.path()).contains(logged),
                                     60000);
            process.terminate();
        }
        QVERIFY(process.waitForFinished(120000));
        errors += process.readAllStandardError();

        QCOMPARE(entriesBelow(home.path()), QStringList());
        if (logFolderNamed)
            QVERIFY2(filesText(logs.path()).contains(logged), errors.constData());
        else
            QVERIFY2(errors.contains(logged), errors.constData());
    }
};

QTEST_GUILESS_MAIN(ReadOnlyToolsTest)
#include "readonlytools_test.moc"
