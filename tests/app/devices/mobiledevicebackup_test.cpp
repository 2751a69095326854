/*
 * Tests the backup side of MobileDeviceBackupManager by having it run a fake helper script, whose
 * shell body each test supplies, and recording every taskProgress and taskRequested signal in
 * order. Task 0 carries the backup: a start of 1, percent values as 2, and an end of 0, -1 or 3,
 * the first two with the data folder. The tests cover the category mask and argument string, how
 * output lines become signals, measuring the finished backup off the test's thread, which folders
 * a failure or stop removes, refused starts, and the plist parsing used in helper mode 0.
 */
#include "mobiledevicebackupmanager.h"

#include "fakebackuphelper.h"
#include "fileutils.h"
#include "vlog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>

namespace
{
    // Used as the folder name under each target, so a backup's data goes to target/kUdid.
    const char *kUdid = "00008030-001A2B3C4D5E6F70";

    // Every signal in the order it came: {"progress", task, a, b, c} or
    // {"request", task, a, b}.
    class Recorder : public QObject
    {
    public:
        // Default connections, so a signal emitted on this thread is appended at once, and one
        // from another thread waits until the event loop runs, which the QTRY macros and qWait do.
        explicit Recorder(MobileDeviceBackupManager &manager)
        {
            connect(&manager, &MobileDeviceBackupManager::taskProgress, this,
                    [this](int task, QVariant a, QVariant b, QVariant c) {
                        seen.append(QVariantList {"progress", task, a, b, c});
                    });
            connect(&manager, &MobileDeviceBackupManager::taskRequested, this,
                    [this](int task, QVariant a, QVariant b) {
                        seen.append(QVariantList {"request", task, a, b});
                    });
        }

        // The backup's end: 0, -1 or 3.
        bool ended() const
        {
            // Any task-0 progress whose value is neither 1 (start) nor 2 (percent) counts, so an
            // end is found wherever it sits, such as the -1 that comes before a crash's 3.
            for (const QVariantList &s : seen) {
                if (s[0] == "progress" && s[1].toInt() == 0 && s[2].toInt() != 1 && s[2].toInt() != 2)
                    return true;
            }
            return false;
        }

        QList<QVariantList> seen;
    };

    // Builds a record in Recorder's shape; values not given stay invalid QVariants, which must
    // match what the manager sends in those places.
    QVariantList progress(int task, QVariant a, QVariant b = QVariant(), QVariant c = QVariant())
    {
        return {"progress", task, a, b, c};
    }

    QVariantList request(int task, QVariant a, QVariant b = QVariant())
    {
        return {"request", task, a, b};
    }

    // Parent folders are made first; a failed open fails the current test, but QVERIFY returns
    // only from this helper, so the caller goes on.
    void writeFile(const QString &path, const QByteArray &data)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
}

class MobileDeviceBackupTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;

    // Installs the script body and returns the script's path; an empty path aborts the whole run
    // with qFatal.
    QString fakeHelper(const QString &body)
    {
        const QString path = useFakeBackupHelper(body);
        if (path.isEmpty())
            qFatal("the test's entry names no stand-in backup program");
        return path;
    }

    static void waitForEnd(const Recorder &recorder)
    {
        QTRY_VERIFY_WITH_TIMEOUT(recorder.ended(), 15000);
    }

    // The cleaner runs detached: wait for it before looking.
    static void waitGone(const QString &path) { QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path), 10000); }

private slots:
    void initTestCase()
    {
        vlogInit();
        QVERIFY(m_work.isValid());
    }

    // Each listed value maps alone to its bit: 1 gives 0x8 and 2 gives 0x4, so {1, 2} is 0xC; 3
    // maps to nothing, and the combined value 1|2 = 3 is not split, so it gives 0 too.
    void maskTakesEachCategoryAlone_data()
    {
        QTest::addColumn<QVector<int>>("categories");
        QTest::addColumn<quint32>("mask");
        QTest::newRow("none") << QVector<int> {} << 0u;
        QTest::newRow("contacts and messages") << QVector<int> {1, 2} << 0xCu;
        QTest::newRow("attachment sub-item adds nothing") << QVector<int> {2, 3} << 0x4u;
        QTest::newRow("a combined value adds nothing") << QVector<int> {1 | 2} << 0u;
        QTest::newRow("whatsapp and line") << QVector<int> {0x20000, 0x40000} << 0xC0000u;
        QTest::newRow("photos, app documents") << QVector<int> {16, 0x10000} << 0x22000u;
    }

    void maskTakesEachCategoryAlone()
    {
        QFETCH(QVector<int>, categories);
        QFETCH(quint32, mask);
        QCOMPARE(MobileDeviceBackupManager::categoriesToBackupMask(categories), mask);
    }

    // Without a version provider there is no '-a|full'; 17 and later add it, 16.7.2 does not.
    // backuptype is the mask in decimal, e.g. {0x20000} gives 0x80000 = 524288.
    void argumentFollowsTheDeviceVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QVector<int>>("categories");
        QTest::addColumn<QString>("tail");
        QTest::newRow("no current device") << QString("none") << QVector<int> {} << "|-backuptype|0";
        QTest::newRow("16.7.2") << "16.7.2" << QVector<int> {1} << "|-backuptype|8";
        QTest::newRow("17.0") << "17.0" << QVector<int> {} << "|-a|full|-backuptype|0";
        QTest::newRow("17") << "17" << QVector<int> {2} << "|-a|full|-backuptype|4";
        QTest::newRow("18.1") << "18.1" << QVector<int> {0x20000} << "|-a|full|-backuptype|524288";
    }

    void argumentFollowsTheDeviceVersion()
    {
        QFETCH(QString, version);
        QFETCH(QVector<int>, categories);
        QFETCH(QString, tail);
        // The script only makes the data folder, so every row ends in success.
        const QString helper = fakeHelper("mkdir -p \"$target/$udid\"");
        MobileDeviceBackupManager manager(nullptr);
        if (version != "none")
            manager.setVersionProvider([version] { return version; });
        Recorder recorder(manager);
        // Each data row gets its own target folder, named after its tag.
        const QString target = m_work.path() + "/args-" + QTest::currentDataTag();
        QVERIFY(manager.startBackup(target, kUdid, categories));
        waitForEnd(recorder);
        // One argument, slashes kept, the target absolute.
        QCOMPARE(fakeBackupHelperArguments(helper), (QStringList {"1", "-path|" + target + "|-target|" + kUdid + tail}));
        // A successful end carries target/udid as its first extra value.
        QCOMPARE(recorder.seen.last(), progress(0, 0, target + "/" + kUdid));
    }

    void helperOutputBecomesSignals_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QList<QVariantList>>("expected");
        QTest::addColumn<bool>("keepsFolder");

        // Rows that begin with this make the data folder, which a 0 end needs; a row without it
        // ends at -1 even when the script exits 0.
        const QString made = "mkdir -p \"$target/$udid\"; ";
        // Lines end in CRLF: '1|x' becomes percent x after trimming spaces, '2|x' becomes request
        // 2 with the rest of the line including its line end, and an unknown line such as 'noise'
        // emits nothing.
        QTest::newRow("progress and requests")
            << made + "printf '1|37.5\\r\\n2|1\\r\\n2|2\\r\\n1| 100 \\r\\nnoise\\r\\n'"
            << QList<QVariantList> {progress(0, 2, 37.5), request(2, "1\r\n"), request(2, "2\r\n"),
                                    progress(0, 2, 100.0), progress(0, 0)}
            << true;
        // '1|1' and '2.5\r' come in separate reads and join into 12.5; with a third field, '2|a|b'
        // gives just 'a', with no line end.
        QTest::newRow("a line split across reads is handled once")
            << made + "printf '1|1'; sleep 0.3; printf '2.5\\r'; sleep 0.3; printf '\\n2|a|b\\r\\n'"
            << QList<QVariantList> {progress(0, 2, 12.5), request(2, "a"), progress(0, 0)} << true;
        // A line starting with 'Error:' in any letter case becomes request 0 with the number after
        // the last comma and the whole line, and forces a -1 end even though the script exits 0.
        QTest::newRow("error with code, exit 0 still fails")
            << made + "printf 'Error: backup failed, -35\\r\\n'"
            << QList<QVariantList> {request(0, -35, "Error: backup failed, -35\r\n"), progress(0, -1)} << false;
        QTest::newRow("error without a comma has code 0")
            << made + "printf 'error: lost 7\\r\\n'; exit 1"
            << QList<QVariantList> {request(0, 0, "error: lost 7\r\n"), progress(0, -1)} << false;
        QTest::newRow("device code 105")
            << made + "printf 'ERROR: not enough space on the device, 105\\r\\n'; exit 1"
            << QList<QVariantList> {request(0, 105, "ERROR: not enough space on the device, 105\r\n"),
                                    progress(0, -1)}
            << false;
        // Only the last comma counts: '3 files, 105' gives 105, not 3.
        QTest::newRow("commas in the device's words")
            << made + "printf 'Error: could not back up, 3 files, 105\\r\\n'; exit 1"
            << QList<QVariantList> {request(0, 105, "Error: could not back up, 3 files, 105\r\n"), progress(0, -1)}
            << false;
        // Text still without a line end when the program exits is parsed too, and is passed on
        // without one.
        QTest::newRow("last line without its line end")
            << made + "printf '1|50\\r\\nError: device lost, -4'"
            << QList<QVariantList> {progress(0, 2, 50.0), request(0, -4, "Error: device lost, -4"),
                                    progress(0, -1)}
            << false;
        QTest::newRow("exit code 1 without an error line")
            << made + "exit 1" << QList<QVariantList> {progress(0, -1)} << false;
        // Success also needs target/udid to exist: the percent reaches 100, yet the end is -1.
        QTest::newRow("exit 0 without the device folder")
            << "printf '1|100\\r\\n'" << QList<QVariantList> {progress(0, 2, 100.0), progress(0, -1)} << false;
        // The first byte of a two-byte UTF-8 character arrives alone and is held until the rest
        // comes, so 'été' is decoded once and whole.
        QTest::newRow("multi-byte text split between reads")
            << made + "printf '2|\\xc3'; sleep 0.3; printf '\\xa9t\\xc3\\xa9\\r\\n'"
            << QList<QVariantList> {request(2, QString::fromUtf8("été\r\n")), progress(0, 0)} << true;
    }

    void helperOutputBecomesSignals()
    {
        QFETCH(QString, body);
        QFETCH(QList<QVariantList>, expected);
        QFETCH(bool, keepsFolder);
        fakeHelper(body);
        MobileDeviceBackupManager manager(nullptr);
        manager.setVersionProvider([] { return QString("16.0"); });
        Recorder recorder(manager);
        const QString target = m_work.path() + "/out-" + QTest::currentDataTag();
        const QString dataPath = target + "/" + kUdid;
        QVERIFY(manager.startBackup(target, kUdid, {}));
        // isRunning is already true when startBackup returns and turns false only after the end.
        QVERIFY(manager.isRunning());
        waitForEnd(recorder);
        QVERIFY(!manager.isRunning());

        // Every run starts with progress 1; the table leaves out the data path of each 0 or -1
        // end, so it is filled in here.
        QList<QVariantList> want {progress(0, 1)};
        for (QVariantList s : expected) {
            if (s[0] == "progress" && s[1] == 0 && (s[2] == 0 || s[2] == -1))
                s[3] = dataPath;
            want << s;
        }
        QCOMPARE(recorder.seen, want);
        // backupDataPath stays set after the run, whether it succeeded or failed.
        QCOMPARE(manager.backupDataPath(), dataPath);
        if (keepsFolder) {
            QVERIFY(QFileInfo(dataPath).isDir());
        } else {
            // This backup created the target, so it goes.
            waitGone(target);
        }
    }

    // The size sums every file under target/udid: 3000 bytes plus the 1-byte Status.plist give
    // 3001, and it reads 0 until the end.
    void successMeasuresTheBackup()
    {
        fakeHelper("mkdir -p \"$target/$udid/ab\"; head -c 3000 /dev/zero > \"$target/$udid/ab/f\";"
                   " printf 'x' > \"$target/$udid/Status.plist\"");
        MobileDeviceBackupManager manager(nullptr);
        Recorder recorder(manager);
        QVERIFY(manager.startBackup(m_work.path() + "/size", kUdid, {}));
        QCOMPARE(manager.backupSize(), 0);
        waitForEnd(recorder);
        QCOMPARE(recorder.seen.last()[2].toInt(), 0);
        QCOMPARE(manager.backupSize(), 3001);
    }

    // A large backup takes long to measure: the window goes on meanwhile, and
    // the end still comes after the program's last line, with the size.
    void theWindowGoesOnWhileTheBackupIsMeasured()
    {
        // The data folder holds one 500-byte file, so the measure returns 500 once it is released.
        fakeHelper("mkdir -p \"$target/$udid\"; head -c 500 /dev/zero > \"$target/$udid/f\"; printf '2|2\\r\\n'");
        MobileDeviceBackupManager manager(nullptr);
        QSemaphore measuring;
        QSemaphore measured;
        std::atomic<QThread *> measurer{nullptr};
        // Replaces the size measure: it notes its thread, signals that measuring began, then waits
        // for the test's go-ahead before measuring for real.
        manager.m_sizeMeasure = [&](const QString &folder) {
            measurer = QThread::currentThread();
            measuring.release();
            // Bounded: measured on this thread, it would hold the test, not hang it.
            measured.tryAcquire(1, 3000);
            return directorySize(folder);
        };
        Recorder recorder(manager);
        const QString dataPath = m_work.path() + "/measured/" + kUdid;
        QVERIFY(manager.startBackup(m_work.path() + "/measured", kUdid, {}));
        // Waits until the measure has begun, then checks that it runs on another thread.
        QTRY_VERIFY_WITH_TIMEOUT(measuring.available() == 1, 10000);
        QVERIFY(measurer.load() != QThread::currentThread());

        // A 10 ms timer must tick at least 10 times in 300 ms, which shows the event loop keeps
        // running while the measure is blocked.
        int beats = 0;
        QTimer heartbeat;
        connect(&heartbeat, &QTimer::timeout, [&beats] { ++beats; });
        heartbeat.start(10);
        QTest::qWait(300);
        QVERIFY2(beats >= 10, qPrintable(QString("%1 beats in 300 ms").arg(beats)));
        // Until its end is told the backup runs: no second one starts over it.
        QVERIFY(manager.isRunning());
        QVERIFY(!recorder.ended());
        // A second start is refused while the measure is holding back the end.
        QVERIFY(!manager.startBackup(m_work.path() + "/second", kUdid, {}));

        // Lets the measure finish; only then does the 0 end come, after the program's request
        // line.
        measured.release();
        waitForEnd(recorder);
        QCOMPARE(recorder.seen, (QList<QVariantList> {progress(0, 1), request(2, "2\r\n"), progress(0, 0, dataPath)}));
        QCOMPARE(manager.backupSize(), 500);
        QVERIFY(!manager.isRunning());
    }

    // Rows vary whether the target existed, whether an older backup already sat at target/udid,
    // and how the program fails; the partial folder has a hidden name with a leading dot.
    void failureDeletesOnlyWhatTheBackupMade_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<bool>("olderBackup");
        QTest::addColumn<QString>("body");
        const QString partial = "mkdir -p \"$target/.$udid.partial\"; ";
        const QString failure = "printf 'Error: failed, -5\\r\\n'; exit 1";
        QTest::newRow("created target goes") << false << false << partial + failure;
        QTest::newRow("existing target keeps others") << true << false << partial + "mkdir \"$target/$udid\"; " + failure;
        QTest::newRow("an older backup stays") << true << true << partial + failure;
        // kill -9 of the script's own shell ends it with no error line, leaving the partial folder
        // for the manager to remove.
        QTest::newRow("helper killed, partial left") << true << false << partial + "kill -9 $$";
    }

    void failureDeletesOnlyWhatTheBackupMade()
    {
        QFETCH(bool, targetExists);
        QFETCH(bool, olderBackup);
        QFETCH(QString, body);
        fakeHelper(body);
        // Spaces in the tag become underscores in the folder name.
        const QString target = m_work.path() + "/del-" + QString(QTest::currentDataTag()).replace(' ', '_');
        const QString dataPath = target + "/" + kUdid;
        if (targetExists) {
            writeFile(target + "/OTHER/Manifest.db", "other device");
            writeFile(target + "/notes.txt", "the user's");
        }
        if (olderBackup)
            writeFile(dataPath + "/Manifest.db", "older");

        MobileDeviceBackupManager manager(nullptr);
        Recorder recorder(manager);
        QVERIFY(manager.startBackup(target, kUdid, {}));
        waitForEnd(recorder);
        // Uses contains, so the check does not depend on what comes after the -1 end.
        QVERIFY(recorder.seen.contains(progress(0, -1, dataPath)));
        // A target that this backup created is removed whole.
        if (!targetExists) {
            waitGone(target);
            return;
        }
        // In an existing target the partial folder goes, target/udid goes only when this backup
        // made it, and other devices' folders and loose files stay.
        waitGone(target + "/." + kUdid + ".partial");
        if (olderBackup) {
            QVERIFY(QFileInfo::exists(dataPath + "/Manifest.db"));
        } else {
            waitGone(dataPath);
        }
        QVERIFY(QFileInfo::exists(target + "/OTHER/Manifest.db"));
        QVERIFY(QFileInfo::exists(target + "/notes.txt"));
    }

    void helperThatCannotStart()
    {
        // The script's path is made and then deleted, so the manager has no program to start.
        QFile::remove(fakeHelper(QString()));
        MobileDeviceBackupManager manager(nullptr);
        Recorder recorder(manager);
        const QString target = m_work.path() + "/nostart";
        QVERIFY(manager.startBackup(target, kUdid, {}));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.seen.size(), 2, 5000);
        // A program that never starts gives only the start and an end of 3, with no -1.
        QCOMPARE(recorder.seen, (QList<QVariantList> {progress(0, 1), progress(0, 3)}));
        QVERIFY(!manager.isRunning());
        waitGone(target);
    }

    void helperThatCrashes()
    {
        fakeHelper("mkdir -p \"$target/$udid\"; printf '1|10\\r\\n'; kill -SEGV $$");
        MobileDeviceBackupManager manager(nullptr);
        Recorder recorder(manager);
        const QString target = m_work.path() + "/crash";
        QVERIFY(manager.startBackup(target, kUdid, {}));
        // A crash reports both ends: -1 at once, 3 half a second later.
        QTRY_COMPARE_WITH_TIMEOUT(recorder.seen.size(), 4, 5000);
        QCOMPARE(recorder.seen, (QList<QVariantList> {progress(0, 1), progress(0, 2, 10.0),
                                                         progress(0, -1, target + "/" + kUdid), progress(0, 3)}));
        // The target that the crashed backup made is removed afterwards.
        waitGone(target);
    }

    void refusedStarts()
    {
        // The script sleeps long enough to still be running when the second start is tried.
        const QString helper = fakeHelper("sleep 5");
        MobileDeviceBackupManager manager(nullptr);
        Recorder recorder(manager);

        // "|" would split the argument; nothing is made and nothing started.
        const QString piped = m_work.path() + "/a|b";
        // startBackup returns true yet refuses: the -1 end comes at once, with no start signal
        // before it.
        QVERIFY(manager.startBackup(piped, kUdid, {}));
        QCOMPARE(recorder.seen, (QList<QVariantList> {progress(0, -1, piped + "/" + kUdid)}));
        QVERIFY(!QFileInfo::exists(piped));
        // A udid of '..' is refused the same way, and no folder is made for it.
        QVERIFY(manager.startBackup(m_work.path() + "/dots", "..", {}));
        QVERIFY(!QFileInfo::exists(m_work.path() + "/dots"));
        // No arguments file appears beside the script, so it did not run for either refused start.
        QVERIFY(!QFileInfo::exists(helper + ".args"));

        recorder.seen.clear();
        const QString first = m_work.path() + "/first";
        QVERIFY(manager.startBackup(first, kUdid, {}));
        // While the first backup runs, a second start returns false, leaving the first one's data
        // path in place and making no second folder.
        QVERIFY(!manager.startBackup(m_work.path() + "/second", "OTHER", {}));
        QCOMPARE(manager.backupDataPath(), first + "/" + kUdid);
        QVERIFY(!QFileInfo::exists(m_work.path() + "/second"));
        // Stops the sleeping script, then waits for its end before the test returns.
        manager.stopBackup();
        waitForEnd(recorder);
    }

    void stopEndsOnlyOurChild()
    {
        // The program removes its partial folder on SIGTERM.
        const QString helper = fakeHelper("mkdir -p \"$target/.$udid.partial\";"
                                          " trap 'rm -rf \"$target/.$udid.partial\"; exit 1' TERM;"
                                          " printf '1|5\\r\\n'; for i in $(seq 100); do sleep 0.1; done");
        // A second copy of the same script, started by the test, must still be running after the
        // stop, so stopBackup ends only the process the manager started.
        QProcess other;
        other.start(helper, {"-path|" + m_work.path() + "/other|-target|X"});
        QVERIFY(other.waitForStarted());

        MobileDeviceBackupManager manager(nullptr);
        Recorder recorder(manager);
        const QString target = m_work.path() + "/stop";
        writeFile(target + "/OTHER/Manifest.db", "other device");
        QVERIFY(manager.startBackup(target, kUdid, {}));
        // Waiting for the first percent means the script has already set its TERM trap when the
        // stop comes.
        QTRY_VERIFY(recorder.seen.size() >= 2);
        QElapsedTimer timer;
        timer.start();
        manager.stopBackup();
        waitForEnd(recorder);
        // TERM makes the script exit at once, so the end comes well before the end of its 10 s
        // loop (100 times 0.1 s).
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(recorder.seen.last(), progress(0, -1, target + "/" + kUdid));
        // A stopped run raises no request signal of any kind.
        for (const QVariantList &s : recorder.seen)
            QVERIFY(s[0] != "request");
        QVERIFY(!QFileInfo::exists(target + "/." + kUdid + ".partial"));
        QVERIFY(QFileInfo::exists(target + "/OTHER/Manifest.db"));
        QCOMPARE(other.state(), QProcess::Running);
        other.kill();
        other.waitForFinished();
    }

    void stopKillsAProgramThatIgnoresTerm()
    {
        // The script ignores TERM, yet the stop still ends it with -1; the 20 s wait bounds how
        // long that may take.
        fakeHelper("trap '' TERM; mkdir -p \"$target/$udid\"; printf '1|5\\r\\n'; while :; do sleep 0.1; done");
        MobileDeviceBackupManager manager(nullptr);
        Recorder recorder(manager);
        QVERIFY(manager.startBackup(m_work.path() + "/stubborn", kUdid, {}));
        QTRY_VERIFY(recorder.seen.size() >= 2);
        manager.stopBackup();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.ended(), 20000);
        QCOMPARE(recorder.seen.last()[2].toInt(), -1);
        // The target this backup made is removed afterwards.
        waitGone(m_work.path() + "/stubborn");
    }

    // A stop is followed by the program's end (a signal, the window): the
    // backup program is gone within a few seconds, and by the time the end
    // is told nothing of the backup reads as a backup any more; what it
    // wrote goes after, under a hidden name of the program's own.
    void aStoppedBackupIsGoneWithinSecondsUnderItsName_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("target made for it") << false;
        QTest::newRow("existing target") << true;
    }

    void aStoppedBackupIsGoneWithinSecondsUnderItsName()
    {
        QFETCH(bool, targetExists);
        // The script ignores TERM and leaves behind both target/udid and the partial folder, with
        // a file inside it.
        fakeHelper("trap '' TERM; mkdir -p \"$target/.$udid.partial\" \"$target/$udid\";"
                   " echo data > \"$target/.$udid.partial/file\"; printf '1|5\\r\\n'; while :; do sleep 0.1; done");
        const QString parent = m_work.path() + "/aside-" + QString(QTest::currentDataTag()).replace(' ', '_');
        const QString target = parent + "/VXBackup_1";
        if (targetExists)
            writeFile(target + "/notes.txt", "the user's");
        MobileDeviceBackupManager manager(nullptr);
        Recorder recorder(manager);
        QStringList leftAtEnd;
        // Runs when the -1 end is emitted and records which of the backup's paths still exist
        // under their own names at that moment; the target itself counts only if this backup made
        // it.
        connect(&manager, &MobileDeviceBackupManager::taskProgress, this, [&](int task, QVariant what) {
            if (task != 0 || what.toInt() != -1)
                return;
            for (const QString &path : {target, target + "/." + kUdid + ".partial", target + "/" + kUdid}) {
                if (QFileInfo::exists(path) && (path != target || !targetExists))
                    leftAtEnd << path;
            }
        });
        QVERIFY(manager.startBackup(target, kUdid, {}));
        QTRY_VERIFY(recorder.seen.size() >= 2);
        QElapsedTimer timer;
        timer.start();
        manager.stopBackup();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.ended(), 20000);
        // Even though TERM is ignored, the end must be told within 6 s of the stop.
        QVERIFY2(timer.elapsed() < 6000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(recorder.seen.last(), progress(0, -1, target + "/" + kUdid));
        QCOMPARE(leftAtEnd, QStringList());
        // The hidden folders go too; the person's own file stays.
        const QString inside = targetExists ? target : parent;
        QTRY_COMPARE_WITH_TIMEOUT(QDir(inside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                                  targetExists ? QStringList {"notes.txt"} : QStringList(), 10000);
    }

    // handlePlistOutput reads concatenated XML plists from m_outputBuffer: text before a plist
    // header is dropped, a complete dict is acted on, and an unfinished one stays in the buffer.
    void otherProgramsPlistsAreParsed_data()
    {
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>";
        const QByteArray tail = "</dict></plist>";
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QList<QVariantList>>("expected");
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<QString>("lastError");
        QTest::newRow("device identifier")
            << "noise" + head + "<key>AMSDeviceIdentifierKey</key><string>x</string>" + tail
            << QList<QVariantList> {request(2, 2)} << QByteArray() << QString();
        // The percent comes as an unsigned integer; 100 is also followed by request 2 with 0.
        QTest::newRow("percent, then 100")
            << head + "<key>AMSBackupPercentageKey</key><integer>40</integer>" + tail + head
                   + "<key>AMSBackupPercentageKey</key><integer>100</integer>" + tail
            << QList<QVariantList> {progress(0, 2, qulonglong(40)), progress(0, 2, qulonglong(100)), request(2, 0)}
            << QByteArray() << QString();
        // Signals follow a fixed key order, not the document's: identifier (request 2 with 2,
        // whatever its value type, <true/> here), then errorCode (request 0, with '12' kept in
        // m_lastError), then percent.
        QTest::newRow("error code, every key acts in order")
            << head + "<key>AMSBackupPercentageKey</key><integer>7</integer><key>errorCode</key><integer>12</integer>"
                   "<key>AMSDeviceIdentifierKey</key><true/>" + tail
            << QList<QVariantList> {request(2, 2), request(0, 12), progress(0, 2, qulonglong(7))} << QByteArray()
            << "12";
        QTest::newRow("a piece that does not parse is dropped")
            << QByteArray("<?xml version=\"1.0\"?><plist><dict><key>a</plist>") + head
                   + "<key>AMSDeviceIdentifierKey</key><string>x</string>" + tail
            << QList<QVariantList> {request(2, 2)} << QByteArray() << QString();
        // A string errorCode and a real percent are both ignored; each must be an integer.
        QTest::newRow("wrong types do nothing")
            << head + "<key>errorCode</key><string>3</string><key>AMSBackupPercentageKey</key><real>5.5</real>" + tail
            << QList<QVariantList> {} << QByteArray() << QString();
        // With no closing tag yet, nothing is emitted and the buffer is left exactly as it was.
        QTest::newRow("an unfinished list waits")
            << head + "<key>AMSDeviceIdentifierKey</key>" << QList<QVariantList> {}
            << head + "<key>AMSDeviceIdentifierKey</key>" << QString();
    }

    void otherProgramsPlistsAreParsed()
    {
        QFETCH(QByteArray, output);
        QFETCH(QList<QVariantList>, expected);
        QFETCH(QByteArray, left);
        QFETCH(QString, lastError);
        MobileDeviceBackupManager manager(nullptr);
        QVERIFY(manager.usesNewHelper());
        // Mode 0 turns usesNewHelper off; the parser is then fed directly, with no program
        // running.
        manager.m_backupProgramMode = 0;
        QVERIFY(!manager.usesNewHelper());
        Recorder recorder(manager);
        // The buffer is filled by hand and parsed once.
        manager.m_outputBuffer = output;
        manager.handlePlistOutput();
        QCOMPARE(recorder.seen, expected);
        QCOMPARE(manager.m_outputBuffer, left);
        QCOMPARE(manager.m_lastError, lastError);
    }

    void accessorsKeepWhatIsSet()
    {
        MobileDeviceBackupManager manager(nullptr);
        manager.setBackupPath("/some/where");
        manager.setBackupDataPath("/some/where/UDID");
        QCOMPARE(manager.backupPath(), QString("/some/where"));
        QCOMPARE(manager.backupDataPath(), QString("/some/where/UDID"));
        // A new manager starts with size 0 and nothing running.
        QCOMPARE(manager.backupSize(), 0);
        QVERIFY(!manager.isRunning());
    }
};

QTEST_GUILESS_MAIN(MobileDeviceBackupTest)
#include "mobiledevicebackup_test.moc"
