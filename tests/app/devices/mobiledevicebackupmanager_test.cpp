/*
 * Tests the decryption side of MobileDeviceBackupManager against an IVolsarkMgr implementation
 * whose outcome each test sets, and finally against the library loaded by the singleton, using a
 * backup the test encrypts itself. Task 1 carries decryption: a start of 1, steps as 2 with done
 * and total, and an end of 0 with the output folder and the result. Signals are recorded over
 * queued connections, so checks spin the event loop before reading them. The tests also cover
 * failures kept per output folder, stopping, and running with no library.
 */
#include "mobiledevicebackupmanager.h"

#include "backupbuilder.h"
#include "backupencrypter.h"
#include "vlog.h"
#include "volsark.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace
{
    // A stand-in for the decryption library: reports two steps, or waits
    // until it is asked to stop; a failure tells `failure`.
    class FakeVolsark final : public IVolsarkMgr
    {
    public:
        // Both returned and reported: on false, `failure` is copied to a non-null caller struct.
        bool result = true;
        // When set, the call spins until the stop flag turns true, reports no steps and returns
        // false.
        bool waitForStop = false;
        std::atomic<bool> started{false};
        std::wstring backupPath, cryptPath, password;
        // The stop flag's value when decryption began; it starts true, so a check for false also
        // fails when the library was never called.
        bool stopFlagAtStart = true;
        VolsarkFailure failure {VOLSARK_WRONG_PASSWORD, {}, 0};

        bool DecryptBackup(std::wstring backup, std::wstring crypt, std::wstring pass,
                           VolsarkProgressCallback progress, std::atomic<bool> *stopFlag) override
        {
            return DecryptBackupExplained(backup, crypt, pass, progress, stopFlag, nullptr);
        }

        bool DecryptBackupExplained(std::wstring backup, std::wstring crypt, std::wstring pass,
                                    VolsarkProgressCallback progress, std::atomic<bool> *stopFlag,
                                    VolsarkFailure *why) override
        {
            // The failure is filled only for a false result and a non-null why; DecryptBackup
            // passes null, so it never gets one.
            if (why && !result)
                *why = failure;
            backupPath = backup;
            cryptPath = crypt;
            password = pass;
            stopFlagAtStart = stopFlag->load();
            started = true;
            if (waitForStop) {
                while (!stopFlag->load())
                    QThread::msleep(1);
                return false;
            }
            // Step 1 of 3, then 3 of 3 only on success, so a failure shows exactly one step.
            progress(1, 3);
            if (result)
                progress(3, 3);
            return result;
        }

        // Only the exact path /encrypted reads as encrypted.
        bool CheckIOSBackupEncrypt(std::wstring backup) override { return backup == L"/encrypted"; }
    };

    // Keeps every signal as its receivers see it: queued, on this thread.
    class Recorder : public QObject
    {
    public:
        explicit Recorder(MobileDeviceBackupManager &manager)
        {
            connect(&manager, &MobileDeviceBackupManager::taskProgress, this,
                    [this](int task, QVariant a, QVariant b, QVariant c) {
                        progress.append(QVariantList{task, a, b, c});
                    },
                    Qt::QueuedConnection);
            connect(&manager, &MobileDeviceBackupManager::taskRequested, this,
                    [this](int, QVariant, QVariant) { ++requests; }, Qt::QueuedConnection);
        }

        // The last record's value must be 0, the end value decryption sends.
        bool ended() const { return !progress.isEmpty() && progress.last().value(1).toInt() == 0; }

        QList<QVariantList> progress;
        int requests = 0;
    };

    QVariantList signal(int task, QVariant a, QVariant b = QVariant(), QVariant c = QVariant())
    {
        return {task, a, b, c};
    }

    QString logText()
    {
        // With no log file the open fails and the text is empty, so counts read 0.
        QFile file(qEnvironmentVariable("QUENROW_LOG_DIR") + "/app.txt");
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }
}

class MobileDeviceBackupManagerTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;

    // An encrypted backup with two files, built from a plain one.
    QString encryptedFixture(const QString &name)
    {
        // Builds a plain backup of two files, then encrypts it with this password into
        // m_work/name; the plain copy stays beside it with a -plain suffix.
        const std::string plain = (m_work.path() + "/" + name + "-plain").toStdString();
        testsupport::BackupBuilder builder(plain);
        builder.addFile("HomeDomain", "Library/Notes/notes.txt", "written down");
        builder.addFile("MediaDomain", "Media/DCIM/IMG_0001.JPG", std::string(5000, 'j'));
        builder.write();
        const QString encrypted = m_work.path() + "/" + name;
        testsupport::EncryptionOptions options;
        options.password = "pa55wörd";
        testsupport::encryptBackup(plain, encrypted.toStdString(), options);
        return encrypted;
    }

private slots:
    void initTestCase()
    {
        vlogInit();
        QVERIFY(m_work.isValid());
    }

    void decryptionReportsItsResult_data()
    {
        QTest::addColumn<bool>("async");
        QTest::addColumn<bool>("result");
        QTest::newRow("waiting, success") << false << true;
        QTest::newRow("waiting, failure") << false << false;
        QTest::newRow("async, success") << true << true;
        QTest::newRow("async, failure") << true << false;
    }

    void decryptionReportsItsResult()
    {
        QFETCH(bool, async);
        QFETCH(bool, result);
        FakeVolsark library;
        library.result = result;
        MobileDeviceBackupManager manager(&library);
        Recorder recorder(manager);
        // The library must still see its stop flag cleared, which stopFlagAtStart checks.
        manager.stopBackup(); // an earlier stop must not reach this decryption

        if (async) {
            manager.decryptBackupAsync("/backup/ä", "/out/ü", "pässword");
            QTRY_VERIFY(recorder.ended());
        } else {
            // Even the waiting call's signals are queued, so they are compared below only after
            // the event loop runs.
            QCOMPARE(manager.decryptBackup("/backup/ä", "/out/ü", "pässword"), result);
        }
        QVERIFY(!manager.isRunning());
        // Non-ASCII paths and the password must reach the library unchanged as wide strings.
        QCOMPARE(library.backupPath, std::wstring(L"/backup/ä"));
        QCOMPARE(library.cryptPath, std::wstring(L"/out/ü"));
        QCOMPARE(library.password, std::wstring(L"pässword"));
        QVERIFY(!library.stopFlagAtStart);

        // Start, then step 1 of 3, step 3 of 3 only on success, then the end with the output
        // folder and the result.
        QList<QVariantList> expected{signal(1, 1), signal(1, 2, 1, 3)};
        if (result)
            expected.append(signal(1, 2, 3, 3));
        expected.append(signal(1, 0, "/out/ü", result));
        QTRY_COMPARE(recorder.progress, expected);
        // Decryption raises no requests.
        QCOMPARE(recorder.requests, 0);
    }

    // Why a decryption failed is kept for its target, as the library told
    // it, until the next decryption into that folder.
    void aFailureIsKeptForItsTarget_data()
    {
        QTest::addColumn<bool>("async");
        QTest::newRow("waiting") << false;
        QTest::newRow("async") << true;
    }

    void aFailureIsKeptForItsTarget()
    {
        QFETCH(bool, async);
        FakeVolsark library;
        library.result = false;
        library.failure = {VOLSARK_NO_SPACE, L"/data/BackupDecrypt_ü", ENOSPC};
        MobileDeviceBackupManager manager(&library);
        Recorder recorder(manager);
        const auto decrypt = [&](const QString &target) {
            recorder.progress.clear();
            if (async)
                manager.decryptBackupAsync("/backup", target, "pw");
            else
                manager.decryptBackup("/backup", target, "pw");
            QTRY_VERIFY(recorder.ended());
        };
        decrypt("/data/BackupDecrypt_ü");
        // Told by the time the end reaches its receivers, whatever the spelling of the path.
        const DecryptionFailure failure = manager.decryptionFailure("/data/./BackupDecrypt_ü/");
        QCOMPARE(failure.kind(), DecryptionFailure::NoSpace);
        QCOMPARE(failure.path(), QString("/data/BackupDecrypt_ü"));
        QCOMPARE(failure.systemError(), ENOSPC);

        // A success elsewhere leaves the old failure in place; only a success into the same folder
        // clears it to None.
        library.result = true;
        decrypt("/data/other");
        QCOMPARE(manager.decryptionFailure("/data/other").kind(), DecryptionFailure::None);
        QCOMPARE(manager.decryptionFailure("/data/BackupDecrypt_ü").kind(), DecryptionFailure::NoSpace);
        decrypt("/data/BackupDecrypt_ü");
        QCOMPARE(manager.decryptionFailure("/data/BackupDecrypt_ü").kind(), DecryptionFailure::None);

        // With no library, a waiting decryption returns false and records Unavailable for its
        // target.
        MobileDeviceBackupManager without(static_cast<IVolsarkMgr *>(nullptr));
        QVERIFY(!without.decryptBackup("/backup", "/out", "pw"));
        QCOMPARE(without.decryptionFailure("/out").kind(), DecryptionFailure::Unavailable);
    }

    void stopBackupStopsARunningDecryption()
    {
        FakeVolsark library;
        library.waitForStop = true;
        MobileDeviceBackupManager manager(&library);
        Recorder recorder(manager);
        manager.decryptBackupAsync("/backup", "/out", "pw");
        // isRunning turns true on the call itself, before the library has begun.
        QVERIFY(manager.isRunning());
        QTRY_VERIFY(library.started.load());
        QVERIFY(manager.isRunning());
        // Sets the flag that the library polls; the end then reports false with the output folder.
        manager.stopBackup();
        QTRY_VERIFY(recorder.ended());
        QVERIFY(!manager.isRunning());
        QCOMPARE(recorder.progress.last(), signal(1, 0, "/out", false));
    }

    void withoutTheLibrary()
    {
        MobileDeviceBackupManager manager(static_cast<IVolsarkMgr *>(nullptr));
        Recorder recorder(manager);
        QVERIFY(!manager.decryptBackup("/backup", "/out", "pw"));
        QVERIFY(!manager.checkIOSBackupEncrypt("/encrypted"));
        // Flushes queued signals: a waiting decryption without the library emits none, unlike the
        // async one below, which sends start and end.
        QCoreApplication::processEvents();
        QVERIFY(recorder.progress.isEmpty());

        manager.decryptBackupAsync("/backup", "/out", "pw");
        QTRY_VERIFY(recorder.ended());
        QCOMPARE(recorder.progress, (QList<QVariantList>{signal(1, 1), signal(1, 0, "/out", false)}));
        QVERIFY(!manager.isRunning());
    }

    void aMissingLibraryIsLoggedOnce()
    {
        const int before = logText().count("InitVolsarkMgr error.");
        QTemporaryDir empty;
        // The library is loaded from an empty folder, so loading fails; two calls that need it add
        // only one log line between them.
        MobileDeviceBackupManager manager(empty.path());
        QVERIFY(!manager.checkIOSBackupEncrypt("/encrypted"));
        QVERIFY(!manager.decryptBackup("/backup", "/out", "pw"));
        QCOMPARE(logText().count("InitVolsarkMgr error."), before + 1);
    }

    void checkIOSBackupEncryptAsksTheLibrary()
    {
        FakeVolsark library;
        MobileDeviceBackupManager manager(&library);
        QVERIFY(manager.checkIOSBackupEncrypt("/encrypted"));
        QVERIFY(!manager.checkIOSBackupEncrypt("/plain"));
        QVERIFY(logText().contains("Execute the CheckIOSBackupEncrypt function"));
    }

    void theRealLibraryDecryptsAFixture()
    {
        // instance() returns the same manager every time.
        MobileDeviceBackupManager *manager = MobileDeviceBackupManager::instance();
        QCOMPARE(MobileDeviceBackupManager::instance(), manager);
        const QString encrypted = encryptedFixture("real");
        QVERIFY(manager->checkIOSBackupEncrypt(encrypted));

        Recorder recorder(*manager);
        const QString wrongOut = m_work.path() + "/wrong/out";
        // A wrong password fails with only start and end, no steps, and never creates the output
        // folder.
        QVERIFY(!manager->decryptBackup(encrypted, wrongOut, "not it"));
        QTRY_COMPARE(recorder.progress, (QList<QVariantList>{signal(1, 1), signal(1, 0, wrongOut, false)}));
        QVERIFY(!QDir(wrongOut).exists());
        QCOMPARE(manager->decryptionFailure(wrongOut).kind(), DecryptionFailure::WrongPassword);

        // The right password where the copy cannot go: the keybag took it,
        // and the folder is what failed.
        recorder.progress.clear();
        const QString blocked = m_work.path() + "/blocked";
        // A file where the output's parent should be makes the copy fail after the password was
        // accepted, giving WriteFailed with ENOTDIR for the output path.
        QVERIFY(testsupport::writeFile(blocked.toStdString(), "a file where the copy's parent would be"));
        QVERIFY(!manager->decryptBackup(encrypted, blocked + "/out", "pa55wörd"));
        QTRY_VERIFY(recorder.ended());
        const DecryptionFailure failure = manager->decryptionFailure(blocked + "/out");
        QCOMPARE(failure.kind(), DecryptionFailure::WriteFailed);
        QCOMPARE(failure.path(), blocked + "/out");
        QCOMPARE(failure.systemError(), ENOTDIR);

        recorder.progress.clear();
        const QString out = m_work.path() + "/real-out";
        QVERIFY(manager->decryptBackup(encrypted, out, "pa55wörd"));
        QTRY_VERIFY(recorder.ended());
        // The library reports 4 steps for this backup: first 1 of 4, and 4 of 4 just before the
        // end.
        QCOMPARE(recorder.progress.first(), signal(1, 1));
        QCOMPARE(recorder.progress.value(1), signal(1, 2, 1, 4));
        QCOMPARE(recorder.progress.value(recorder.progress.size() - 2), signal(1, 2, 4, 4));
        QCOMPARE(recorder.progress.last(), signal(1, 0, out, true));
        // The output reads as unencrypted, and each file lies in a folder named by the first two
        // characters of its file id.
        QVERIFY(!manager->checkIOSBackupEncrypt(out));
        const std::string notes = testsupport::fileIdOf("HomeDomain", "Library/Notes/notes.txt");
        QCOMPARE(testsupport::readFile(out.toStdString() + "/" + notes.substr(0, 2) + "/" + notes),
                 std::string("written down"));

        recorder.progress.clear();
        const QString asyncOut = m_work.path() + "/real-async-out";
        // The async path through the loaded library writes Manifest.db into its output.
        manager->decryptBackupAsync(encrypted, asyncOut, "pa55wörd");
        QTRY_VERIFY(recorder.ended());
        QCOMPARE(recorder.progress.last(), signal(1, 0, asyncOut, true));
        QVERIFY(QFile::exists(asyncOut + "/Manifest.db"));
    }
};

QTEST_GUILESS_MAIN(MobileDeviceBackupManagerTest)
#include "mobiledevicebackupmanager_test.moc"
