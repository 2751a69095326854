// quenrow-devicebackup and the backup program against a simulated device:
// what lands in the target folder, that a backup which does not finish
// leaves the folder as it was, and what a person is told of its failure.

#include "devicebackupfailure.h"
#include "foldersnapshot.h"
#include "processprobe.h"
#include "simulateddevice.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>

#include <sys/stat.h>

using testsupport::SimulatedDevice;
using testsupport::SimulatedDeviceState;

namespace
{
    // Identifier the simulated device reports; it also names the backup folder the tool makes in
    // the target.
    const char *kUdid = "00008101-000A1B2C3D4E5F60";

    // Binaries come from the QUENROW_BIN_DIR environment variable; if it is unset, the path
    // becomes "/" followed by the name.
    QString bin(const QString &name)
    {
        return qEnvironmentVariable("QUENROW_BIN_DIR") + "/" + name;
    }

    // Outcome of one tool run: exitCode stays -100 when the run times out or does not end
    // normally, and lines holds the non-empty stdout lines.
    struct Run
    {
        int exitCode = -100;
        QStringList lines;
    };

    // Parses one output line as a JSON object and returns the array under key; a line that is not
    // JSON, or has no such key, gives an empty array.
    QJsonArray payload(const QString &line, const char *key)
    {
        return QJsonDocument::fromJson(line.toUtf8()).object().value(key).toArray();
    }

    // The files below a folder, however deep.
    int filesBelow(const QString &folder)
    {
        // Counts files only, hidden ones included; folders add nothing.
        int count = 0;
        for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext(); it.next())
            ++count;
        return count;
    }

    // The device holds its backups after this many files until the host
    // goes: the case stops the backup there. The host has written them
    // with the backup's Status.plist.
    constexpr int kHeldFiles = 3;

    // Held means the three files the device sends before it holds, plus Status.plist: 3 + 1 = 4
    // files in the partial folder.
    bool backupHeld(const QString &partial)
    {
        return filesBelow(partial) >= kHeldFiles + 1;
    }

    // An unreadable or missing file gives empty content, so later plist checks read nothing from
    // it.
    QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Processes still alive whose command line names text.
    QList<qint64> processesNaming(const QString &text)
    {
        // Skips entries that are not numbers and this test's own process; NUL-separated arguments
        // become spaces, so text is looked for across the whole command line.
        QList<qint64> found;
        for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            if (!number || pid == QCoreApplication::applicationPid())
                continue;
            QFile cmdline("/proc/" + entry + "/cmdline");
            if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().replace('\0', ' ').contains(text.toUtf8())
                && isProcessAlive(pid))
                found << pid;
        }
        return found;
    }

    // A string item of a property list, "date" for a date, "" when missing.
    QString plistValue(const QByteArray &bytes, const char *key)
    {
        // If parsing fails, root stays null and every lookup gives "".
        plist_t root = nullptr;
        plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &root);
        plist_t item = root ? plist_dict_get_item(root, key) : nullptr;
        QString value;
        if (item && plist_get_node_type(item) == PLIST_DATE) {
            value = "date";
        } else if (item && plist_get_node_type(item) == PLIST_STRING) {
            char *text = nullptr;
            // plist_get_string_val hands back a copy that must be freed here.
            plist_get_string_val(item, &text);
            value = QString::fromUtf8(text);
            free(text);
        }
        // Freeing the root also frees item, which belongs to it.
        plist_free(root);
        return value;
    }

    // Returns the first process in /proc whose parent is the given pid, or 0 if none is found.
    qint64 childOf(qint64 parent)
    {
        for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
            QFile stat("/proc/" + entry + "/stat");
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            // The command name in stat may hold spaces or parentheses, so fields are read after
            // the last ')': field 0 is the state, field 1 the parent pid.
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields.at(1).toLongLong() == parent)
                return entry.toLongLong();
        }
        return 0;
    }
}

class DeviceBackupSimulatedTest : public QObject
{
    Q_OBJECT

private:
    // One temporary folder shared by all cases; each case works in a subfolder of its own name.
    QTemporaryDir m_work;
    // The running simulated device; cleanup drops it after each case.
    std::unique_ptr<SimulatedDevice> m_device;
    // Socket of the current device; startTool points the tool at it.
    QString m_socket;

    // A phone whose backup is the bundled sample, with knobs set by adjust.
    QString startDevice(const QString &name, const std::function<void(SimulatedDeviceState &)> &adjust = {})
    {
        // Copies the sample backup into name-phone/Backup and starts a device on a fresh socket;
        // an empty return means the copy or the start failed.
        const QString root = m_work.path() + "/" + name + "-phone";
        namespace fs = std::filesystem;
        std::error_code error;
        fs::create_directories(root.toStdString(), error);
        fs::copy(QUENROW_SAMPLE_BACKUP, (root + "/Backup").toStdString(), fs::copy_options::recursive, error);
        if (error)
            return {};
        SimulatedDeviceState state;
        state.udid = kUdid;
        state.root = root.toStdString();
        // Values the device reports; the finished backup's Info.plist must carry them.
        state.lockdownValues = {{"DeviceName", "Alice's iPhone"},
                                {"ProductVersion", "15.3.1"},
                                {"ProductType", "iPhone13,2"},
                                {"SerialNumber", "F2LXQ0KJHG7F"}};
        if (adjust)
            adjust(state);
        // The old device is stopped before the new one is made; assigning alone would build the
        // new one while the old one still runs.
        m_device.reset();
        m_device = std::make_unique<SimulatedDevice>(state);
        m_socket = QString::fromStdString(SimulatedDevice::uniqueSocketPath("backup"));
        if (!m_device->start(m_socket.toStdString()))
            return {};
        return root + "/Backup";
    }

    // The socket address environment variable sends the tool to the simulated device; the helper
    // variable is set or removed, so an inherited value never chooses the helper.
    void startTool(QProcess &process, const QString &target, const QString &helper = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("USBMUXD_SOCKET_ADDRESS", QString::fromStdString(SimulatedDevice::muxAddress(m_socket.toStdString())));
        if (!helper.isEmpty())
            environment.insert("QUENROW_BACKUP_HELPER", helper);
        else
            environment.remove("QUENROW_BACKUP_HELPER");
        process.setProcessEnvironment(environment);
        // stderr passes straight through to the test's own output, while stdout is kept for the
        // line checks.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(bin("quenrow-devicebackup"), {"--target", target, "--udid", kUdid});
    }

    // Waits up to 120 s; on a timeout it kills the process and returns -100 with no lines.
    static Run collect(QProcess &process)
    {
        Run result;
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        if (process.exitStatus() == QProcess::NormalExit)
            result.exitCode = process.exitCode();
        for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                result.lines << QString::fromUtf8(line);
        return result;
    }

    Run backUp(const QString &target, const QString &helper = {})
    {
        QProcess process;
        startTool(process, target, helper);
        return collect(process);
    }

    // A target holding another device's backup, an older backup of this
    // device and a file of the user's.
    static void fillTarget(const QString &target)
    {
        const QList<QPair<QString, QByteArray>> files = {
            {"OTHER/Manifest.db", "another device's manifest"},
            {"OTHER/Info.plist", "another device's info"},
            {"OTHER/ab/ab12", "another device's file"},
            {QString(kUdid) + "/Info.plist", "the older backup of this device"},
            {"notes.txt", "the user's own file"}};
        for (const auto &file : files) {
            // Parent folders first, so the nested files can be opened.
            QDir().mkpath(QFileInfo(target + "/" + file.first).path());
            QFile out(target + "/" + file.first);
            if (out.open(QIODevice::WriteOnly))
                out.write(file.second);
        }
    }

    // Runs vardex-scan in count mode on a backup and returns its stdout, so the device's backup
    // and the copy can be compared.
    static QString countsOf(const QString &backup, const QString &out)
    {
        QProcess scan;
        scan.start(bin("vardex-scan"), {"--count", "--backup", backup, "--mask", "0xFFFFF", "--out", out});
        scan.waitForFinished(120000);
        return QString::fromUtf8(scan.readAllStandardOutput());
    }

private slots:
    void initTestCase() { QVERIFY(m_work.isValid()); }

    // Stops the device after each case, so no socket or device outlives it.
    void cleanup()
    {
        m_device.reset();
    }

    void backsUpIntoAMissingFolder()
    {
        // The device delays its passcode prompt by 2500 ms, so the prompt line comes well before
        // the first file.
        const QString backup = startDevice("whole", [](SimulatedDeviceState &state) { state.passcodePromptMs = 2500; });
        QVERIFY(!backup.isEmpty());
        const QString target = m_work.path() + "/whole/missing";
        // The device's data is the person's alone, whatever the umask.
        const mode_t savedMask = ::umask(022);
        const Run result = backUp(target);
        ::umask(savedMask);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(openToOthers(m_work.path() + "/whole"), QStringList());
        QVERIFY(result.lines.size() > 3);
        // The run opens with [0,1] and closes with [0,0] and the finished folder's path.
        QCOMPARE(result.lines.first(), QString(R"({"taskProgress":[0,1]})"));
        QCOMPARE(result.lines.last(), R"({"taskProgress":[0,0,")" + target + "/" + kUdid + R"("]})");
        const int prompt = result.lines.indexOf(R"({"taskRequested":[2,"1\r\n"]})");
        const int firstFile = result.lines.indexOf(R"({"taskRequested":[2,"2\r\n"]})");
        // The line carrying "1" must come before the one carrying "2".
        QVERIFY2(prompt >= 0 && firstFile > prompt, qPrintable(result.lines.join('\n')));
        QList<double> progress;
        for (const QString &line : result.lines) {
            const QJsonArray values = payload(line, "taskProgress");
            // Progress lines with 2 as their second value must rise strictly, number more than 10
            // and end at 100.
            if (values.size() == 3 && values.at(1).toInt() == 2)
                progress << values.at(2).toDouble();
        }
        QVERIFY2(progress.size() > 10, qPrintable(result.lines.join('\n')));
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY2(progress.at(i) > progress.at(i - 1), qPrintable(result.lines.join('\n')));
        QCOMPARE(progress.last(), 100.0);

        // Only the device's folder is left in the target, so no partial folder remains beside it.
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList {kUdid});
        const QString made = target + "/" + kUdid;
        // The two files the tool writes itself must exist but are left out of the comparison;
        // everything else must equal the device's files byte for byte.
        QMap<QString, QByteArray> expected = folderSnapshot(backup), got = folderSnapshot(made);
        for (const char *own : {"Info.plist", "Status.plist"}) {
            QVERIFY(got.contains(own));
            expected.remove(own);
        }
        got.remove("Status.plist");
        got.remove("Info.plist");
        const QByteArray status = contentOf(made + "/Status.plist");
        const QByteArray info = contentOf(made + "/Info.plist");
        QCOMPARE(got.keys(), expected.keys());
        for (const QString &path : expected.keys())
            QVERIFY2(got.value(path) == expected.value(path), qPrintable(path));

        // The Info.plist keys must carry the values set in startDevice, and the backup date must
        // be a date node.
        QCOMPARE(plistValue(status, "SnapshotState"), QString("finished"));
        const QList<QPair<const char *, QString>> values = {{"Device Name", "Alice's iPhone"},
                                                            {"Product Type", "iPhone13,2"},
                                                            {"Product Version", "15.3.1"},
                                                            {"Serial Number", "F2LXQ0KJHG7F"},
                                                            {"Unique Identifier", kUdid},
                                                            {"Last Backup Date", "date"}};
        for (const auto &value : values)
            QCOMPARE(plistValue(info, value.first), value.second);

        // The scan counts of the device's backup and of the copy must be equal and not empty.
        const QString counts = countsOf(backup, m_work.path() + "/whole/scan-device");
        QVERIFY(!counts.isEmpty());
        QCOMPARE(countsOf(made, m_work.path() + "/whole/scan-copy"), counts);
    }

    void finishedBackupReplacesOnlyTheOlderOne()
    {
        QVERIFY(!startDevice("replace").isEmpty());
        const QString target = m_work.path() + "/replace/target";
        // The target already holds an older backup of this device, so a Device Name read from the
        // device shows the old one was replaced.
        fillTarget(target);
        QMap<QString, QByteArray> others = folderSnapshot(target);
        const Run result = backUp(target);
        QCOMPARE(result.exitCode, 0);
        QMap<QString, QByteArray> after = folderSnapshot(target);
        const QString prefix = QString(kUdid) + "/";
        QCOMPARE(plistValue(contentOf(target + "/" + prefix + "Info.plist"), "Device Name"), QString("Alice's iPhone"));
        QVERIFY(after.contains(prefix + "Manifest.db"));
        // Removes everything under the device's folder from both snapshots, so what is left can be
        // compared.
        for (auto *tree : {&others, &after})
            for (const QString &path : tree->keys())
                if (path.startsWith(prefix))
                    tree->remove(path);
        // Another device's backup and the user's file stay; nothing half made is left beside them.
        after.remove(kUdid);
        others.remove(kUdid);
        QCOMPARE(after, others);
    }

    // Each row sets one device or host knob, the exit code the tool must report and the text the
    // person must be told.
    void unfinishedBackupLeavesTheTarget_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");
        // What the person is told of it: the program's own failures in
        // words, the device's own code by its number.
        QTest::addColumn<QString>("told");
        const QString outside = QStringLiteral("Your device sent a file that does not belong in its backup");
        // The device's own code, 105, passes through as it stands.
        QTest::newRow("device error after 3 files") << "errorAfterFiles" << "3" << 105
                                                    << "Sorry, an error occurred(105).";
        QTest::newRow("computer short of space") << "hugeFile" << "" << 105 << "Sorry, an error occurred(105).";
        QTest::newRow("device unplugged") << "dropAfterFiles" << "4" << -4
                                          << "Your device was disconnected during its backup.";
        // target/udid/../../x resolves to the case folder's "x", which must never be created.
        QTest::newRow("path leaving the folder") << "extraPath" << QString(kUdid) + "/../../x" << -6 << outside;
        QTest::newRow("path into another backup") << "extraPath" << "OTHER/Manifest.db" << -6 << outside;
        QTest::newRow("path with a line break") << "extraPath" << QString(kUdid) + "/../x\r\n1|100" << -6 << outside;
        // The message text continues after "(", so only its start is checked.
        QTest::newRow("disk full") << "fileSizeLimit" << "" << -5
                                   << "The backup cannot be written on this computer (";
        QTest::newRow("device not trusted") << "untrusted" << "" << -2
                                            << "Your device does not trust this computer.";
        QTest::newRow("backup service refused") << "refuseService" << "" << -3
                                                << "The backup service of your device did not start.";
    }

    void unfinishedBackupLeavesTheTarget()
    {
        QFETCH(QString, knob);
        QFETCH(QString, value);
        QFETCH(int, code);
        QFETCH(QString, told);
        // The data tag with dashes for spaces names the case's folders and script: "disk full"
        // becomes "disk-full".
        const QString name = QString(QTest::currentDataTag()).replace(' ', '-');
        QString hugeFileFailed;
        QVERIFY(!startDevice(name, [&](SimulatedDeviceState &state) {
                     if (knob == "errorAfterFiles") {
                         state.backupErrorAfterFiles = value.toInt();
                         state.backupErrorCode = 105;
                     } else if (knob == "dropAfterFiles") {
                         state.backupDropAfterFiles = value.toInt();
                     } else if (knob == "extraPath") {
                         state.backupExtraPath = value.toStdString();
                     } else if (knob == "untrusted") {
                         state.paired = false;
                     } else if (knob == "refuseService") {
                         state.refuse = testsupport::RefuseStage::Service;
                     } else if (knob == "hugeFile") {
                         // A sparse file larger than the free space here: the device asks first and gives up.
                         namespace fs = std::filesystem;
                         std::error_code error;
                         const fs::space_info space = fs::space(state.root, error);
                         fs::create_directories(state.root + "/Backup/ff", error);
                         std::ofstream(state.root + "/Backup/ff/huge");
                         // The file's size is the free space plus 1 GiB: with 10 GiB free, it is
                         // 11 GiB; it is sparse, so it takes almost no room.
                         fs::resize_file(state.root + "/Backup/ff/huge", space.available + (uint64_t(1) << 30), error);
                         if (error)
                             hugeFileFailed = QString::fromStdString(error.message());
                     }
                 }).isEmpty());
        // QSKIP returns from the function it is in, so the failure is carried out of the lambda
        // and the skip happens here.
        if (!hugeFileFailed.isEmpty())
            QSKIP(qPrintable("this file system has no room for a sparse file that large: " + hugeFileFailed));
        QString helper;
        const bool fileSizeLimit = knob == "fileSizeLimit";
        if (fileSizeLimit) {
            // Files past 50 KiB cannot be written, as on a volume that is full.
            helper = m_work.path() + "/" + name + "-limited.sh";
            QFile script(helper);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // ulimit -f counts 512-byte blocks: 100 × 512 = 51200 bytes; exec keeps the limit and
            // passes the arguments on to the backup program.
            script.write("#!/bin/sh\nulimit -f 100\nexec '" + bin("Harrowmoss").toUtf8() + "' \"$@\"\n");
            script.close();
            // Without the owner's execute bit the tool could not run the script.
            QFile::setPermissions(helper, QFile::permissions(helper) | QFile::ExeOwner);
        }
        const QString target = m_work.path() + "/" + name + "/target";
        fillTarget(target);
        const QMap<QString, QByteArray> before = folderSnapshot(target);

        const Run result = backUp(target, helper);
        const QString all = result.lines.join('\n');
        // A failed run exits with 1 and closes with [0,-1] and the path of the folder it would
        // have made.
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.lines.last(), R"({"taskProgress":[0,-1,")" + target + "/" + kUdid + R"("]})");
        QStringList errors;
        for (const QString &line : result.lines)
            if (line.startsWith(R"({"taskRequested":[0,)"))
                errors << line;
        // Exactly one error line, holding the code and a single-line message that starts with
        // "Error: " and ends with ", code\r\n".
        QCOMPARE(errors.size(), 1);
        const QJsonArray error = payload(errors.first(), "taskRequested");
        QVERIFY2(error.at(1).toInt() == code, qPrintable(all));
        QVERIFY2(error.at(2).toString().startsWith("Error: "), qPrintable(all));
        // One line, however the device words it.
        QVERIFY2(error.at(2).toString().endsWith(", " + QString::number(code) + "\r\n"), qPrintable(all));
        QVERIFY2(error.at(2).toString().count('\n') == 1, qPrintable(all));
        // The run must never have reported progress of 100.
        QVERIFY2(!all.contains(R"({"taskProgress":[0,2,100]})"), qPrintable(all));
        if (fileSizeLimit)
            QVERIFY2(!error.at(2).toString().contains("space on the device"), qPrintable(all));
        // The failure box must hold the told text HTML-escaped and a link with the given address.
        const QString box = DeviceBackupFailure::fromError(code, error.at(2).toString()).boxText("http://help");
        QVERIFY2(box.contains(told.toHtmlEscaped()), qPrintable(box));
        QVERIFY2(box.contains("\"http://help\">Check solutions</a>"), qPrintable(box));

        // The target must be exactly as before, and no tool process naming it may be left within 5
        // s.
        QCOMPARE(folderSnapshot(target), before);
        QVERIFY(!QFileInfo::exists(m_work.path() + "/" + name + "/x"));
        QTRY_VERIFY_WITH_TIMEOUT(processesNaming(target).isEmpty(), 5000);
    }

    void interruptLeavesOthersAlone()
    {
        // The device holds its backup after kHeldFiles files, so the tool is still running when
        // the test stops it.
        QVERIFY(!startDevice("interrupt", [](SimulatedDeviceState &state) { state.backupHoldAfterFiles = kHeldFiles; })
                     .isEmpty());
        const QString target = m_work.path() + "/interrupt/target";
        fillTarget(target);
        const QMap<QString, QByteArray> before = folderSnapshot(target);

        // Programs of others that carry the names an older build ended by name.
        const QString decoys = m_work.path() + "/decoys";
        QDir().mkpath(decoys);
        std::vector<std::unique_ptr<QProcess>> others;
        // Symlinks to /bin/sleep under those names run for 60 s; stopping the tool must not touch
        // them.
        for (const char *name : {"Harrowmoss", "Harrowcap.exe", "AppleMobileBackup.exe"}) {
            QVERIFY(QFile::link("/bin/sleep", decoys + "/" + QString(name)));
            others.push_back(std::make_unique<QProcess>());
            others.back()->start(decoys + "/" + QString(name), {"60"});
            QVERIFY(others.back()->waitForStarted());
        }

        QProcess process;
        startTool(process, target);
        QVERIFY(process.waitForStarted());
        // The partial backup is written in a hidden folder of the target, named after the device.
        QTRY_VERIFY_WITH_TIMEOUT(backupHeld(target + "/." + kUdid + ".partial"), 30000);
        ::kill(static_cast<pid_t>(process.processId()), SIGINT);
        const Run result = collect(process);
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.lines.last(), R"({"taskProgress":[0,-1,")" + target + "/" + kUdid + R"("]})");
        // An interrupt is no error: no line reports one, yet the exit code is 1 and the target is
        // left as before.
        for (const QString &line : result.lines)
            QVERIFY2(!line.startsWith(R"({"taskRequested":[0)"), qPrintable(line));
        QCOMPARE(folderSnapshot(target), before);
        QTRY_VERIFY_WITH_TIMEOUT(processesNaming(target).isEmpty(), 5000);
        // The decoys must still be alive; they are then killed and reaped.
        for (const auto &other : others) {
            QVERIFY(isProcessAlive(other->processId()));
            other->kill();
            other->waitForFinished();
        }
    }

    void backupProgramStopTakesBackWhatItMade_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
    }

    // The backup program alone, stopped half-way: it says so in a line of its
    // own, ends with 1 and takes back its partial backup and the folders it
    // made for the target; it left them empty.
    void backupProgramStopTakesBackWhatItMade()
    {
        // The device holds after kHeldFiles files, so the signal reaches the backup program
        // mid-backup.
        QFETCH(int, signalNumber);
        QVERIFY(!startDevice(QString("helper-stop-") + QTest::currentDataTag(),
                             [](SimulatedDeviceState &state) { state.backupHoldAfterFiles = kHeldFiles; })
                     .isEmpty());
        // The parent exists, but made/target does not; the backup program makes both and must take
        // both back.
        const QString parent = m_work.path() + "/helper-stop-parent-" + QTest::currentDataTag();
        QVERIFY(QDir().mkpath(parent));
        const QString target = parent + "/made/target";
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("USBMUXD_SOCKET_ADDRESS",
                           QString::fromStdString(SimulatedDevice::muxAddress(m_socket.toStdString())));
        helper.setProcessEnvironment(environment);
        // The backup program takes its options as one argument, separated by "|".
        helper.start(bin("Harrowmoss"), {"-path|" + target + "|-target|" + kUdid});
        QVERIFY(helper.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(backupHeld(target + "/." + kUdid + ".partial"), 30000);
        ::kill(static_cast<pid_t>(helper.processId()), signalNumber);
        QVERIFY(helper.waitForFinished(30000));
        // A normal exit with 1 shows the signal was caught and not left to end the process.
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), 1);
        const QByteArray errors = helper.readAllStandardError();
        QVERIFY2(errors.endsWith("\r\nHarrowmoss: stopped\r\n"), errors.constData());
        QVERIFY(!helper.readAllStandardOutput().contains("Error:"));
        // Nothing is left in the parent, neither the partial backup nor the folders made for the
        // target.
        QVERIFY(QDir(parent).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // Through the simdevice program and a devices file, as the README shows.
    void killedProgramsLeaveNoBackup()
    {
        const QString root = m_work.path() + "/killed-phone";
        namespace fs = std::filesystem;
        std::error_code error;
        fs::create_directories(root.toStdString(), error);
        fs::copy(QUENROW_SAMPLE_BACKUP, (root + "/Backup").toStdString(), fs::copy_options::recursive, error);
        QVERIFY(!error);
        QFile devices(m_work.path() + "/killed-devices.plist");
        QVERIFY(devices.open(QIODevice::WriteOnly));
        // %1 and %2 are filled by the first arg() and %3 by the second, which gives the device the
        // same hold as the other cases.
        devices.write(QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array><dict>"
                              "<key>Lockdown</key><dict><key>UniqueDeviceID</key><string>%1</string></dict>"
                              "<key>Paired</key><true/><key>Root</key><string>%2</string>"
                              "<key>BackupHoldAfterFiles</key><integer>%3</integer>"
                              "</dict></array></plist>\n")
                          .arg(kUdid, root)
                          .arg(kHeldFiles)
                          .toUtf8());
        devices.close();
        m_socket = QString::fromStdString(SimulatedDevice::uniqueSocketPath("killed"));
        QProcess phone;
        phone.start(bin("simdevice"), {"--socket", m_socket, "--devices", devices.fileName()});
        // The program prints "ready" once its socket is up; the tool starts only after that.
        QVERIFY(phone.waitForReadyRead(10000));
        QCOMPARE(phone.readLine().trimmed(), QByteArray("ready"));

        const QString target = m_work.path() + "/killed/target";
        QProcess process;
        startTool(process, target);
        QVERIFY(process.waitForStarted());
        const QString partial = target + "/." + kUdid + ".partial";
        QTRY_VERIFY_WITH_TIMEOUT(backupHeld(partial), 30000);
        // The backup program runs as the tool's child; both get SIGKILL, so neither can clean up.
        const qint64 helper = childOf(process.processId());
        QVERIFY(helper > 0);
        ::kill(static_cast<pid_t>(helper), SIGKILL);
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished();
        QTRY_VERIFY_WITH_TIMEOUT(!isProcessAlive(helper), 5000);
        // Only the finished folder's name is checked: a killed backup must never appear as a
        // finished one.
        QVERIFY(!QFileInfo::exists(target + "/" + kUdid));
        phone.terminate();
        QVERIFY(phone.waitForFinished(10000));
        QCOMPARE(phone.exitStatus(), QProcess::NormalExit);
        // On terminate the program ends normally with 1 and a single "stopped" line on stderr.
        QCOMPARE(phone.exitCode(), 1);
        QCOMPARE(phone.readAllStandardError(), QByteArray("simdevice: stopped\n"));
    }
};

QTEST_GUILESS_MAIN(DeviceBackupSimulatedTest)
#include "devicebackupsimulated_test.moc"
