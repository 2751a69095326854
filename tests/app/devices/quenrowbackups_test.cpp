/*
 * Runs the quenrow-backups program as a child process against a temporary iTunes backup root and a
 * Wine prefix built once in initTestCase, then checks its JSON line output. initTestCase writes
 * the backup folders and stores in m_expected the record each real backup should yield, in the
 * order the listing must print them. The test slots run the program with copies of m_environment
 * and compare parsed records, event sequences or exit codes. run collects the stdout lines,
 * records turns each line into a string map, and events reduces scan output to signal names and
 * status triples. The stop test instead drives the tool through ChildProgram, so it can signal the
 * tool while its output pipe is full.
 */
#include "backupbuilder.h"
#include "childprogram.h"
#include "manifestfixture.h"
#include "systemschemas.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using devicestest::ManifestSpec;
using devicestest::writeBytes;
using devicestest::writeManifestPlist;

namespace
{
    using Record = QMap<QString, QString>;

    // Joins QUENROW_BIN_DIR and the tool name, so every test runs the built binaries and never one
    // found on PATH.
    QString program(const QString &name)
    {
        return qEnvironmentVariable("QUENROW_BIN_DIR") + "/" + name;
    }

    // Outcome of one child run. exitCode stays -1 when the child timed out or did not exit
    // normally, and lines holds stdout split at newlines with the empty pieces dropped.
    struct Run
    {
        int exitCode = -1;
        QList<QByteArray> lines;
    };

    // Waits up to 60 seconds. A child that runs longer or crashes is killed and reaped, and the
    // default Run comes back, so its -1 fails every exit-code comparison instead of letting
    // partial output be checked.
    Run run(const QString &name, const QStringList &arguments, const QProcessEnvironment &environment)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program(name), arguments);
        Run result;
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exitCode = process.exitCode();
        // Only stdout is read and stderr is ignored. The trailing newline yields an empty last
        // piece, which the isEmpty test drops.
        for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                result.lines << line;
        return result;
    }

    // Each line becomes one Record holding the toString of each JSON value, so numbers or booleans
    // turn into empty strings and only string fields compare meaningfully. A line that is no JSON
    // object still yields an empty Record, which keeps the list as long as the lines.
    QList<Record> records(const Run &run)
    {
        QList<Record> list;
        for (const QByteArray &line : run.lines) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            Record record;
            for (auto it = object.begin(); it != object.end(); ++it)
                record.insert(it.key(), it.value().toString());
            list << record;
        }
        return list;
    }

    // Events only: the records' contents are the engine's business.
    QStringList events(const QList<QByteArray> &lines)
    {
        QStringList list;
        for (const QByteArray &line : lines) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            // A line with a signal key contributes that name, and a line with status contributes
            // "status/kind/value" built with toInt, so {"status":1,"kind":2,"value":30} gives
            // "1/2/30". Any other line, such as a record, is dropped.
            if (object.contains("signal"))
                list << object.value("signal").toString();
            else if (object.contains("status"))
                list << QString("%1/%2/%3")
                            .arg(object.value("status").toInt())
                            .arg(object.value("kind").toInt())
                            .arg(object.value("value").toInt());
        }
        return list;
    }
}

// m_dir owns the whole fixture tree and m_environment points the tool at it. m_expected holds the
// expected records in print order. All three are filled by initTestCase before the other slots
// read them.
class QuenrowBackupsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsBackupsOfAllRoots_data();
    void listsBackupsOfAllRoots();
    void readsOneFolder();
    void noRootAtAll();
    void badArguments_data();
    void badArguments();
    void scanRunsTheEnginePasses_data();
    void scanRunsTheEnginePasses();
    void aStopEndsWithWholeLines_data();
    void aStopEndsWithWholeLines();

private:
    Record backup(const QString &folder, const ManifestSpec &spec, const QByteArray *manifestDb,
                  const QString &model, const QString &date, const QString &encrypted);

    // With the default auto-removal, the folder and everything the slots write below it are
    // deleted when the test object goes.
    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
    QList<Record> m_expected;
};

// Writes one backup folder and returns the record the tool should print for it. The folder gets a
// Manifest.plist from spec, a Manifest.db unless manifestDb is null, and two filler files in
// nested sub-folders. Size sums the byte counts the writers return, for example plist size + 0 +
// 1000 + 24 for d-no-date's empty Manifest.db. Date is present only when spec writes a date, and
// the device fields only when spec has a lockdown section. ProductType comes from model rather
// than spec, because the expected text may be a readable name (noDate's iPhone10,6 becomes iPhone
// X) or the raw type (bom's iPhone16,1).
Record QuenrowBackupsTest::backup(const QString &folder, const ManifestSpec &spec, const QByteArray *manifestDb,
                                  const QString &model, const QString &date, const QString &encrypted)
{
    qint64 size = writeManifestPlist(folder, spec);
    if (manifestDb)
        size += writeBytes(folder + "/Manifest.db", *manifestDb);
    // Files in sub-folders count towards the size too.
    size += writeBytes(folder + "/ab/ab12", QByteArray(1000, 'x'));
    size += writeBytes(folder + "/cd/deeper/cd34", QByteArray(24, 'y'));
    Record record {{"IsEncrypted", encrypted}, {"LocalPath", folder}, {"Size", QString::number(size)}};
    if (spec.date)
        record.insert("Date", date);
    if (spec.lockdown) {
        record.insert("DeviceName", spec.deviceName);
        record.insert("ProductType", model);
        record.insert("ProductVersion", spec.productVersion);
    }
    return record;
}

// Builds the fixture once for all slots. It writes seven listed backups under the iTunes root,
// several folders that must not be listed, and three backups under two Wine user profiles.
// m_expected gets them in creation order, which is the order the listing must print: uppercase
// B-xml-bom between a- and c-, and the iTunes root before the Wine profiles.
void QuenrowBackupsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString root = m_dir.filePath("itunes");
    const QString wine = m_dir.filePath("wine");
    const QString alice = wine + "/drive_c/users/alice/";
    const QString bob = wine + "/drive_c/users/bob/";
    // Expected Date text in UTC for every spec except epoch. listsBackupsOfAllRoots shifts it by
    // the time-zone offset of its row.
    const QString date = "2023-03-08 20:26:40";
    const QByteArray plain = devicestest::sqliteHeader();
    const QByteArray random = QByteArray::fromHex("8f3a11c2d4e5f60718293a4b5c6d7e8f") + QByteArray(80, '\x5a');
    const QByteArray nulFirst = QByteArray(1, '\0') + QByteArray::fromHex("e3b0c44298fc1c149afbf4c8996fb924");
    const QByteArray empty;

    // Each spec changes one aspect of Manifest.plist from the defaults: its format, a missing
    // lockdown section or date, a stated encryption, or a date of 0 seconds. The epoch spec's 0 is
    // expected as 2001-01-01 00:00:00, the start of the property-list date scale.
    ManifestSpec binary;
    ManifestSpec bom;
    bom.format = ManifestSpec::XmlWithBom;
    bom.productType = "iPhone16,1";
    ManifestSpec noLockdown;
    noLockdown.lockdown = false;
    ManifestSpec noDate;
    noDate.format = ManifestSpec::Xml;
    noDate.date = false;
    noDate.productType = "iPhone10,6";
    ManifestSpec plainSaid;
    plainSaid.encryption = ManifestSpec::Plain;
    ManifestSpec encryptedSaid;
    encryptedSaid.encryption = ManifestSpec::Encrypted;
    ManifestSpec epoch;
    epoch.dateSeconds = 0;
    epoch.productType = "iPhone3,2";

    // Where the plist states no encryption, the start of Manifest.db is expected to decide. The
    // SQLite header or an empty file gives "0", and other bytes, including a leading NUL byte,
    // give "1". c-no-lockdown has neither a Manifest.db nor device fields.
    m_expected << backup(root + "/a-binary", binary, &plain, "iPhone 14 Pro Max", date, "0")
               << backup(root + "/B-xml-bom", bom, &random, "iPhone16,1", date, "1")
               << backup(root + "/c-no-lockdown", noLockdown, nullptr, "", date, "0")
               << backup(root + "/d-no-date", noDate, &empty, "iPhone X", date, "0")
               << backup(root + "/e-nul-first", binary, &nulFirst, "iPhone 14 Pro Max", date, "1")
               // What Manifest.plist says decides: a plain backup whose
               // Manifest.db is damaged is no encrypted one.
               << backup(root + "/ea-plain-damaged", plainSaid, &random, "iPhone 14 Pro Max", date, "0")
               << backup(root + "/eb-said-encrypted", encryptedSaid, &plain, "iPhone 14 Pro Max", date, "1");
    // Not backups: no Manifest.plist, a 3-byte one, a loose file, a
    // Manifest.plist that is no property list and an oversized one.
    writeBytes(root + "/f-no-plist/Manifest.db", plain);
    writeBytes(root + "/g-tiny/Manifest.plist", "bpl");
    writeBytes(root + "/h-garbage/Manifest.plist", "this is not a property list");
    writeBytes(root + "/loose.txt", "hello");
    // Decryptions that did not finish, whatever they hold: one that took
    // its name but still holds the mark of an unfinished copy, and the
    // hidden folder a killed one wrote into.
    backup(root + "/j-unfinished", binary, &plain, "iPhone 14 Pro Max", date, "0");
    writeBytes(root + "/j-unfinished/.volsark-unfinished", "1\n");
    backup(root + "/.k.volsark-part-a1b2c3", binary, &plain, "iPhone 14 Pro Max", date, "0");
    // Sparse: too big to be read into memory, cheap to make.
    writeBytes(root + "/i-huge/Manifest.plist", "bplist00");
    // QFile::resize extends the file to 65 MiB without writing data. The QVERIFY matters because a
    // failed resize would leave an ordinary 8-byte plist instead of an oversized one.
    QVERIFY(QFile::resize(root + "/i-huge/Manifest.plist", 65 * 1024 * 1024));
    // The tool must find backups in both MobileSync locations of a Wine user profile and across
    // several users, and list them after those of the iTunes root.
    m_expected << backup(alice + "AppData/Roaming/Apple Computer/MobileSync/Backup/z-wine", epoch, &plain,
                         "iPhone 4", "2001-01-01 00:00:00", "0")
               << backup(alice + "Apple/MobileSync/Backup/m-wine", binary, &random, "iPhone 14 Pro Max", date, "1")
               << backup(bob + "Apple/MobileSync/Backup/k-bob", noLockdown, &plain, "", date, "0");

    // Slots copy this environment and override single variables, such as TZ or the roots.
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert("QUENROW_ITUNES_BACKUP_ROOT", root);
    m_environment.insert("WINEPREFIX", wine);
}

void QuenrowBackupsTest::listsBackupsOfAllRoots_data()
{
    QTest::addColumn<QString>("timeZone");
    QTest::addColumn<int>("hours");
    QTest::newRow("utc") << "UTC" << 0;
    QTest::newRow("local time east of utc") << "Asia/Tokyo" << 9;
}

// Expects Date in local time. The stored UTC text is parsed, moved forward by the row's offset and
// reformatted, so 2023-03-08 20:26:40 becomes 2023-03-09 05:26:40 under Asia/Tokyo. Records
// without Date are left as they are.
void QuenrowBackupsTest::listsBackupsOfAllRoots()
{
    QFETCH(QString, timeZone);
    QFETCH(int, hours);
    QProcessEnvironment environment = m_environment;
    environment.insert("TZ", timeZone);
    const Run result = run("quenrow-backups", {}, environment);
    QCOMPARE(result.exitCode, 0);
    QList<Record> expected = m_expected;
    for (Record &record : expected)
        if (record.contains("Date"))
            record["Date"] = QDateTime::fromString(record["Date"], "yyyy-MM-dd hh:mm:ss")
                                 .addSecs(hours * 3600)
                                 .toString("yyyy-MM-dd hh:mm:ss");
    QCOMPARE(records(result), expected);
}

// --folder must print only the record of that one folder, here B-xml-bom. A folder that is no
// backup gives exit 0 and no output rather than an error.
void QuenrowBackupsTest::readsOneFolder()
{
    const QString folder = m_expected[1]["LocalPath"];
    const Run one = run("quenrow-backups", {"--folder", folder}, m_environment);
    QCOMPARE(one.exitCode, 0);
    QCOMPARE(records(one), QList<Record> {m_expected[1]});

    const Run none = run("quenrow-backups", {"--folder", m_dir.filePath("itunes/g-tiny")}, m_environment);
    QCOMPARE(none.exitCode, 0);
    QVERIFY(none.lines.isEmpty());
}

// Roots that do not exist are not an error: the tool gives exit 0 and prints nothing.
void QuenrowBackupsTest::noRootAtAll()
{
    QProcessEnvironment environment = m_environment;
    environment.insert("QUENROW_ITUNES_BACKUP_ROOT", m_dir.filePath("missing"));
    environment.insert("WINEPREFIX", m_dir.filePath("missing-wine"));
    const Run result = run("quenrow-backups", {}, environment);
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.lines.isEmpty());
}

// Each malformed command line must give exit 2 and no stdout. --scan and --categories are valid
// only together, and the categories must be a comma list of non-empty decimal numbers.
void QuenrowBackupsTest::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option") << QStringList {"--frobnicate"};
    QTest::newRow("positional") << QStringList {"somewhere"};
    QTest::newRow("scan without categories") << QStringList {"--scan", "/tmp"};
    QTest::newRow("categories without scan") << QStringList {"--categories", "2"};
    QTest::newRow("categories not decimal") << QStringList {"--scan", "/tmp", "--categories", "0x2"};
    QTest::newRow("empty category") << QStringList {"--scan", "/tmp", "--categories", "2,,4"};
    QTest::newRow("folder without value") << QStringList {"--folder"};
}

void QuenrowBackupsTest::badArguments()
{
    QFETCH(QStringList, arguments);
    const Run result = run("quenrow-backups", arguments, m_environment);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.lines.isEmpty());
}

// Each row pairs a --categories list with the engine masks it is expected to run, in that order.
// For example, 1024,1,2 gives 0x40, 0x8, 0x4, and a list holding only 3 runs no pass at all.
void QuenrowBackupsTest::scanRunsTheEnginePasses_data()
{
    QTest::addColumn<QString>("categories");
    QTest::addColumn<QStringList>("masks");
    QTest::newRow("messages") << "2" << QStringList {"0x8", "0x4"};
    QTest::newRow("messages and a flag without code") << "2,3" << QStringList {"0x8", "0x4"};
    QTest::newRow("only a flag without code") << "3" << QStringList {};
    QTest::newRow("call history first") << "1024,1,2" << QStringList {"0x40", "0x8", "0x4"};
}

// Builds the expected event stream by running vardex-scan once per mask on the sample. The events
// of each pass are joined between a start and a stop signal, and quenrow-backups --scan must print
// exactly that sequence.
void QuenrowBackupsTest::scanRunsTheEnginePasses()
{
    QFETCH(QString, categories);
    QFETCH(QStringList, masks);
    const QString sample = QUENROW_SAMPLE_BACKUP;
    QStringList expected {"sigScanBackupsDbStart"};
    for (const QString &mask : masks) {
        const Run pass = run("vardex-scan", {"--backup", sample, "--mask", mask, "--out", m_dir.filePath("out")},
                             m_environment);
        QCOMPARE(pass.exitCode, 0);
        expected << events(pass.lines);
    }
    expected << "sigScanBackupsDbStop";
    // Makes the comparison meaningful. With two masks, the passes together must add at least three
    // events besides start and stop. With no masks, only start and stop remain.
    QVERIFY(expected.size() > 2 * masks.size());

    const Run scan = run("quenrow-backups", {"--scan", sample, "--categories", categories}, m_environment);
    QCOMPARE(scan.exitCode, 0);
    QCOMPARE(events(scan.lines), expected);
}

void QuenrowBackupsTest::aStopEndsWithWholeLines_data()
{
    QTest::addColumn<bool>("scan");
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("list, SIGINT") << false << SIGINT;
    QTest::newRow("list, SIGTERM") << false << SIGTERM;
    QTest::newRow("scan, SIGINT") << true << SIGINT;
    QTest::newRow("scan, SIGTERM") << true << SIGTERM;
}

// Stopped where its output waits to be read, inside a line, the listing and
// the scan print that line whole and no more of their work (a scan its end),
// say they stopped and end with 1.
void QuenrowBackupsTest::aStopEndsWithWholeLines()
{
    QFETCH(bool, scan);
    QFETCH(int, signalNumber);
    // Static, so the 300-backup tree is built on the first data row only and reused by the other
    // three. It lies under m_dir and is removed with it.
    static QString many;
    if (many.isEmpty()) {
        many = m_dir.filePath("many");
        // Backups enough to fill a pipe of the usual size, the first with
        // contacts enough to fill it too.
        for (int i = 0; i < 300; ++i)
            writeManifestPlist(many + QString("/backup-%1").arg(i, 3, 10, QChar('0')), ManifestSpec());
        testsupport::BackupBuilder builder(QString(many + "/backup-000").toStdString());
        builder.addDatabase(testsupport::schema::HomeDomain, testsupport::schema::ContactsPath,
                            testsupport::schema::manyContacts(3000));
        builder.write();
    }
    // Empty arguments run the listing over the 300 backups. The scan rows scan backup-000 with
    // category 1.
    std::vector<std::string> arguments;
    if (scan)
        arguments = {"--scan", QString(many + "/backup-000").toStdString(), "--categories", "1"};
    // Its log in a folder of its own: stderr holds the tool's lines alone.
    QTemporaryDir log;
    testsupport::ChildProgram tool(program("quenrow-backups").toStdString(), arguments,
                                   {"QUENROW_ITUNES_BACKUP_ROOT=" + many.toStdString(),
                                    "WINEPREFIX=" + m_dir.filePath("missing-wine").toStdString(),
                                    "QUENROW_LOG_DIR=" + log.path().toStdString()});
    // The signal is sent only once the tool is blocked writing to its full stdout pipe.
    QVERIFY(tool.waitUntilBlockedWriting());
    tool.signal(signalNumber);
    const testsupport::ProgramEnd end = tool.finish();
    // Signal 0 means the tool ended by itself rather than being killed by the signal. It must exit
    // with 1 and print a single stopped line on stderr.
    QCOMPARE(end.signal, 0);
    QCOMPARE(end.exitCode, 1);
    QCOMPARE(QByteArray::fromStdString(end.err), QByteArray("quenrow-backups: stopped\n"));
    // The output must end on a newline and each line before it must parse as a JSON object, so no
    // line was cut. A scan must still end with its stop signal, and fewer than 3000 lines show
    // that the contacts were not all printed.
    QVERIFY(!end.out.empty() && end.out.back() == '\n');
    QList<QByteArray> lines = QByteArray::fromStdString(end.out).split('\n');
    lines.removeLast(); // after the last line end
    for (const QByteArray &line : lines)
        QVERIFY2(QJsonDocument::fromJson(line).isObject(), line.constData());
    if (scan) {
        QCOMPARE(events(lines).first(), QString("sigScanBackupsDbStart"));
        QCOMPARE(events(lines).last(), QString("sigScanBackupsDbStop"));
        QVERIFY(lines.size() < 3000);
    }
}

QTEST_GUILESS_MAIN(QuenrowBackupsTest)
#include "quenrowbackups_test.moc"
