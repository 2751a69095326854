#include "leftovercopies.h"

#include "fileutils.h"
#include "mobiledevicebackupmanager.h"
#include "settingsentry.h"
#include "vlog.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent>

#include <unistd.h>

namespace
{
    const QString kCopyPrefix = QStringLiteral("BackupDecrypt_");
    const QString kBackupPrefix = QStringLiteral("VXBackup_");

    bool isOwnFolder(const QFileInfo &info)
    {
        return info.isDir() && !info.isSymLink() && info.ownerId() == uint(::geteuid());
    }

    // The folder's own entries of that prefix: folders of this user's, no links.
    QStringList ownFolders(const QString &folder, const QString &prefix)
    {
        QStringList found;
        const QFileInfoList entries =
            QDir(folder).entryInfoList({prefix + '*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries) {
            if (isOwnFolder(entry))
                found << QDir::cleanPath(entry.absoluteFilePath());
        }
        return found;
    }
}

QStringList LeftoverCopies::find(const QStringList &backupFolders)
{
    QStringList found;
    for (const QString &root : backupFolders) {
        if (root.isEmpty() || !isOwnFolder(QFileInfo(root)))
            continue;
        QStringList copies = ownFolders(root, kCopyPrefix);
        for (const QString &backup : ownFolders(root, kBackupPrefix))
            copies << ownFolders(backup, kCopyPrefix);
        for (const QString &copy : copies) {
            if (!found.contains(copy))
                found << copy;
        }
    }
    return found;
}

void LeftoverCopies::removeInBackground()
{
    // The manager lives on this thread; the worker only asks it.
    const MobileDeviceBackupManager *backups = MobileDeviceBackupManager::instance();
    QtConcurrent::run([backups] {
        SettingsEntry *settings = SettingsEntry::instance();
        QStringList roots {settings->backupRootPath()};
        if (!roots.contains(settings->fallbackBackupRootPath()))
            roots << settings->fallbackBackupRootPath();
        QStringList found = find(roots);
        // Asked after the look: a decryption tells its folder before it makes it.
        for (const QString &busy : backups->decryptionTargets())
            found.removeAll(busy);
        if (found.isEmpty())
            return;
        vlogInfo(QStringLiteral("decrypted copies of an earlier run go to the clean-up: %1").arg(found.join(", ")));
        runRubbishCleaner(settings->rubbishProgram(), found);
    });
}
