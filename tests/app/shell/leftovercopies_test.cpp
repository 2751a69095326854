#include "leftovercopies.h"

#include "decryptionpart.h"
#include "exportleftovers.h"

#include "mediacache.h"
#include "mobiledevicebackupmanager.h"
#include "settingsentry.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace
{
    bool makeFile(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("plain text of the person's") > 0;
    }

    const QString kBackupFolder = QStringLiteral("/Quenrow(iOS)_Backup");
}

// The entry stands two volumes in (QUENROW_VOLUMES), volume-a and volume-b
// in the test's home, with the data root on volume-b, as at a start after
// volume-b came with more room than volume-a.
class LeftoverCopiesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Brandle"));
        QCoreApplication::setApplicationName(QStringLiteral("Quenrow(iOS)"));
    }

    // Only what the program makes there: its copies and device backups in
    // a backup folder, never a file, a link or a folder elsewhere.
    void findsOnlyTheProgramsLeftovers()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath("Quenrow(iOS)_Backup");
        const QString elsewhere = dir.filePath("elsewhere");
        QVERIFY(makeFile(root + "/BackupDecrypt_mine_1/Manifest.db"));
        QVERIFY(makeFile(root + "/VXBackup_7/BackupDecrypt_UDID/Manifest.db"));
        QVERIFY(makeFile(root + "/VXBackup_7/UDID/Manifest.db"));
        // One a stop set aside to be removed, which a crash cut short.
        const QString setAside = root + '/' + MobileDeviceBackupManager::removalPrefix() + "VXBackup_8";
        QVERIFY(makeFile(setAside + "/.UDID.partial/Manifest.db"));
        QVERIFY(makeFile(root + "/Photos/BackupDecrypt_not_in_a_backup/a"));
        QVERIFY(makeFile(root + "/BackupDecrypt_a_file"));
        QVERIFY(makeFile(elsewhere + "/BackupDecrypt_behind_a_link/a"));
        QVERIFY(QFile::link(elsewhere, root + "/BackupDecrypt_link"));
        QVERIFY(QFile::link(elsewhere, root + "/VXBackup_link"));
        QVERIFY(QFile::link(root, dir.filePath("linked-root")));
        // The hidden copies of decryptions: one a killed run left, one a run
        // still writes, one only being made, and one that is not the
        // program's copy.
        DecryptionPart::Claim killed, writing, other;
        QVERIFY(killed.create(QFile::encodeName(root + "/BackupDecrypt_killed_2").toStdString()));
        killed.release();
        QVERIFY(writing.create(QFile::encodeName(root + "/BackupDecrypt_writing_3").toStdString()));
        QVERIFY(QDir().mkpath(root + "/.BackupDecrypt_begun_4.volsark-part-a1b2c3"));
        QVERIFY(other.create(QFile::encodeName(root + "/other").toStdString()));
        other.release();
        if (::geteuid() == 0) {
            // Another user's is theirs, wherever it lies.
            for (const QString &theirs : {root + "/BackupDecrypt_theirs", root + "/VXBackup_theirs"}) {
                QVERIFY(QDir().mkpath(theirs));
                QVERIFY(::chown(QFile::encodeName(theirs).constData(), 65534, 65534) == 0);
            }
        }

        QCOMPARE(LeftoverCopies::find({root, dir.filePath("linked-root"), dir.filePath("missing"), QString()}),
                 (QStringList {root + "/BackupDecrypt_mine_1", QString::fromStdString(killed.path()),
                               root + "/VXBackup_7", setAside}));
    }

    // At start: the decrypted copies and device backups of an earlier run
    // on every volume, in the data root's and the person's own backup
    // folder and in one a run remembered, and the media cache, go to the
    // deletion program. What this run writes stays: a decryption's copy, a
    // backup it listed for the quit, the media its scan writes after the
    // start; so does what is not the program's.
    void removesWhatAnEarlierRunLeftWhereverItLies()
    {
        SettingsEntry *settings = SettingsEntry::instance();
        const QString home = qEnvironmentVariable("QUENROW_TEST_HOME");
        const QString volumeA = home + "/volume-a" + kBackupFolder;
        const QString volumeB = home + "/volume-b" + kBackupFolder;
        const QString own = settings->fallbackBackupRootPath();
        const QString remembered = home + "/stick" + kBackupFolder;
        const QString cache = settings->cacheMediaPath();
        const QStringList folders {volumeA, volumeB, own, remembered, cache};
        auto cleanUp = qScopeGuard([&] {
            for (const QString &folder : folders + MediaCache::setAsideFolders())
                QDir(folder).removeRecursively();
        });
        QCOMPARE(settings->backupRootPath(), volumeB);

        QStringList leftovers {volumeA + "/BackupDecrypt_old_1", volumeA + "/VXBackup_5",
                               volumeB + "/BackupDecrypt_old_2", own + "/VXBackup_6",
                               remembered + "/BackupDecrypt_old_3"};
        for (const QString &leftover : leftovers)
            QVERIFY(makeFile(leftover + "/Manifest.db"));
        // The hidden copy of a decryption a kill ended.
        DecryptionPart::Claim killed;
        QVERIFY(killed.create(QFile::encodeName(volumeA + "/BackupDecrypt_killed_4").toStdString()));
        killed.release();
        QVERIFY(makeFile(QString::fromStdString(killed.path()) + "/Manifest.db"));
        leftovers << QString::fromStdString(killed.path());
        QVERIFY(makeFile(volumeA + "/VXBackup_5/BackupDecrypt_UDID/Manifest.db"));
        QVERIFY(makeFile(volumeA + "/Photos/kept.jpg"));
        QVERIFY(makeFile(cache + "/3.png"));
        settings->rememberBackupFolder(remembered + "/BackupDecrypt_old_3");

        const QString aside = MediaCache::setAside();
        QVERIFY(!aside.isEmpty());
        QVERIFY(QFileInfo::exists(aside + "/3.png"));
        QVERIFY(!QFileInfo::exists(cache));
        QVERIFY(makeFile(cache + "/4.png"));

        // This run's: a decryption, and a device backup listed for the quit
        // with its backup folder, as the device flow lists them.
        const QString decrypting = volumeB + "/BackupDecrypt_now_3";
        QVERIFY(QDir().mkpath(decrypting));
        // Its hidden copy, whatever its mark says.
        DecryptionPart::Claim decryptingPart;
        QVERIFY(decryptingPart.create(QFile::encodeName(decrypting).toStdString()));
        decryptingPart.release();
        MobileDeviceBackupManager *backups = MobileDeviceBackupManager::instance();
        QSignalSpy ended(backups, &MobileDeviceBackupManager::taskProgress);
        backups->decryptBackupAsync(volumeB + "/no-such-backup", decrypting, "password");
        QTRY_VERIFY(std::any_of(ended.cbegin(), ended.cend(), [](const QList<QVariant> &signal) {
            return signal.value(0).toInt() == 1 && signal.value(1).toInt() == 0;
        }));
        const QString backingUp = volumeA + "/VXBackup_9";
        QVERIFY(makeFile(backingUp + "/UDID/Manifest.db"));
        settings->addCleanupPath(volumeA);
        settings->addCleanupPath(backingUp);

        LeftoverCopies::removeInBackground();
        for (const QString &leftover : leftovers + QStringList {aside})
            QTRY_VERIFY2_WITH_TIMEOUT(!QFileInfo::exists(leftover), qPrintable(leftover), 10000);
        QVERIFY(QFileInfo::exists(cache + "/4.png"));
        QVERIFY(QFileInfo(decrypting).isDir());
        QVERIFY(QFileInfo(QString::fromStdString(decryptingPart.path())).isDir());
        QVERIFY(QFileInfo::exists(backingUp + "/UDID/Manifest.db"));
        QVERIFY(QFileInfo::exists(volumeA + "/Photos/kept.jpg"));
    }

    // At start, in the export folder the settings name, a Recover that a
    // kill ended loses its hidden files (what it was writing, its log's
    // room, its marker); its whole files and its notice stay, and so does
    // what is not the program's, hidden or not.
    void removesWhatAKilledRecoverLeftInTheExportFolder()
    {
        SettingsEntry *settings = SettingsEntry::instance();
        QTemporaryDir dir;
        settings->setValue(SettingsKey::RecoverPath, dir.path(), SettingsEntry::UserScope);
        auto restore = qScopeGuard([settings] {
            settings->setValue(SettingsKey::RecoverPath, QVariant(), SettingsEntry::UserScope);
        });
        const QString run = dir.filePath("iPhone 8_20260101120000");
        const QString part = ExportLeftovers::partPrefix();
        QVERIFY(makeFile(run + "/App Photos/shot_000.jpg"));
        QVERIFY(makeFile(run + "/App Photos/" + part + "a1b2c3d4"));
        QVERIFY(makeFile(run + "/" + part + "e5f6g7h8"));
        QVERIFY(makeFile(run + "/RECOVER NOT FINISHED.txt"));
        QVERIFY(makeFile(run + "/" + ExportLeftovers::logRoomName()));
        QVERIFY(makeFile(run + "/" + ExportLeftovers::runMarkerName()));
        QVERIFY(makeFile(run + "/.hidden-of-the-persons"));
        QVERIFY(makeFile(dir.filePath("Holiday/" + part + "not-a-run")));

        LeftoverCopies::removeInBackground();
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(run + "/" + ExportLeftovers::runMarkerName()), 10000);
        QStringList left;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            left << QDir(dir.path()).relativeFilePath(it.next());
        left.sort();
        QCOMPARE(left, (QStringList {"Holiday", "Holiday/" + part + "not-a-run", "iPhone 8_20260101120000",
                                     "iPhone 8_20260101120000/.hidden-of-the-persons",
                                     "iPhone 8_20260101120000/App Photos",
                                     "iPhone 8_20260101120000/App Photos/shot_000.jpg",
                                     "iPhone 8_20260101120000/RECOVER NOT FINISHED.txt"}));
    }
};

QTEST_GUILESS_MAIN(LeftoverCopiesTest)
#include "leftovercopies_test.moc"
