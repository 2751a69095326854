#include "leftovercopies.h"

#include "mobiledevicebackupmanager.h"
#include "settingsentry.h"

#include <QDir>
#include <QFile>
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
}

class LeftoverCopiesTest : public QObject
{
    Q_OBJECT

private slots:
    // Only what the program makes there: its copies in a backup folder and
    // in a device backup in it, never a file, a link or a folder elsewhere.
    void findsOnlyTheProgramsCopies()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath("Quenrow(iOS)_Backup");
        const QString elsewhere = dir.filePath("elsewhere");
        QVERIFY(makeFile(root + "/BackupDecrypt_mine_1/Manifest.db"));
        QVERIFY(makeFile(root + "/VXBackup_7/BackupDecrypt_UDID/Manifest.db"));
        QVERIFY(makeFile(root + "/VXBackup_7/UDID/Manifest.db"));
        QVERIFY(makeFile(root + "/Photos/BackupDecrypt_not_in_a_backup/a"));
        QVERIFY(makeFile(root + "/BackupDecrypt_a_file"));
        QVERIFY(makeFile(elsewhere + "/BackupDecrypt_behind_a_link/a"));
        QVERIFY(QFile::link(elsewhere, root + "/BackupDecrypt_link"));
        QVERIFY(QFile::link(elsewhere, root + "/VXBackup_link"));
        QVERIFY(QFile::link(root, dir.filePath("linked-root")));
        QStringList expected {root + "/BackupDecrypt_mine_1", root + "/VXBackup_7/BackupDecrypt_UDID"};
        if (::geteuid() == 0) {
            // Another user's copy is theirs, wherever it lies.
            const QString theirs = root + "/BackupDecrypt_theirs";
            QVERIFY(QDir().mkpath(theirs));
            QVERIFY(::chown(QFile::encodeName(theirs).constData(), 65534, 65534) == 0);
        }

        QCOMPARE(LeftoverCopies::find({root, dir.filePath("linked-root"), dir.filePath("missing"), QString()}),
                 expected);
    }

    // At start, the copies of an earlier run in the data root's backup
    // folder and the person's own go to the deletion program; the device
    // backup holding one stays, as does a copy this run's decryption writes.
    void removesAnEarlierRunsCopies()
    {
        SettingsEntry *settings = SettingsEntry::instance();
        const QString root = settings->backupRootPath();
        const QString own = settings->fallbackBackupRootPath();
        QVERIFY(root != own);
        const QStringList leftovers {root + "/BackupDecrypt_old_1", root + "/VXBackup_5/BackupDecrypt_UDID",
                                     own + "/BackupDecrypt_old_2"};
        for (const QString &copy : leftovers)
            QVERIFY(makeFile(copy + "/Manifest.db"));
        QVERIFY(makeFile(root + "/VXBackup_5/UDID/Manifest.db"));

        const QString inUse = root + "/BackupDecrypt_now_3";
        QVERIFY(QDir().mkpath(inUse));
        MobileDeviceBackupManager *backups = MobileDeviceBackupManager::instance();
        QSignalSpy ended(backups, &MobileDeviceBackupManager::taskProgress);
        backups->decryptBackupAsync(root + "/no-such-backup", inUse, "password");
        QTRY_VERIFY(std::any_of(ended.cbegin(), ended.cend(), [](const QList<QVariant> &signal) {
            return signal.value(0).toInt() == 1 && signal.value(1).toInt() == 0;
        }));

        LeftoverCopies::removeInBackground();
        for (const QString &copy : leftovers)
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(copy), 10000);
        QVERIFY(QFileInfo::exists(root + "/VXBackup_5/UDID/Manifest.db"));
        QVERIFY(QFileInfo(inUse).isDir());
        QDir(root).removeRecursively();
        QDir(own).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(LeftoverCopiesTest)
#include "leftovercopies_test.moc"
