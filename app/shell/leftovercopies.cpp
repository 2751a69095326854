#include "leftovercopies.h"

#include "fileutils.h"
#include "mobiledevicebackupmanager.h"
#include "settingsentry.h"
#include "vlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
    const QString kCopyPrefix = QStringLiteral("BackupDecrypt_");
    const QString kBackupPrefix = QStringLiteral("VXBackup_");
    const QString kSetAsidePrefix = QStringLiteral("cache_media.left-");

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

    // The person's cache folder, which holds the media cache.
    QString cacheFolder()
    {
        return QFileInfo(SettingsEntry::instance()->cacheMediaPath()).path();
    }

    // Whether path is, holds or lies in one of the folders in use.
    bool overlaps(const QString &path, const QStringList &inUse)
    {
        const QString folder = QDir::cleanPath(path);
        for (const QString &busy : inUse) {
            const QString other = QDir::cleanPath(busy);
            if (folder == other || other.startsWith(folder + '/') || folder.startsWith(other + '/'))
                return true;
        }
        return false;
    }
}

QStringList LeftoverCopies::find(const QStringList &backupFolders)
{
    QStringList found;
    for (const QString &root : backupFolders) {
        if (root.isEmpty() || !isOwnFolder(QFileInfo(root)))
            continue;
        // A device backup goes whole, with the decrypted copy inside it.
        for (const QString &leftover : ownFolders(root, kCopyPrefix) + ownFolders(root, kBackupPrefix)) {
            if (!found.contains(leftover))
                found << leftover;
        }
    }
    return found;
}

QString LeftoverCopies::setAsideMediaCache()
{
    const QByteArray cache = QFile::encodeName(SettingsEntry::instance()->cacheMediaPath());
    struct stat info {};
    if (::lstat(cache.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return QString();
    // A fresh empty folder of a name of its own, which the rename replaces.
    QByteArray aside = QFile::encodeName(cacheFolder() + '/' + kSetAsidePrefix) + "XXXXXX";
    if (!::mkdtemp(aside.data()))
        return QString();
    if (std::rename(cache.constData(), aside.constData()) != 0) {
        ::rmdir(aside.constData());
        return QString();
    }
    return QFile::decodeName(aside);
}

QStringList LeftoverCopies::setAsideMediaCaches()
{
    return ownFolders(cacheFolder(), kSetAsidePrefix);
}

void LeftoverCopies::removeInBackground()
{
    // The manager lives on this thread; the worker only asks it.
    const MobileDeviceBackupManager *backups = MobileDeviceBackupManager::instance();
    QtConcurrent::run([backups] {
        SettingsEntry *settings = SettingsEntry::instance();
        const QStringList roots = settings->knownBackupFolders();
        QStringList found = find(roots) + setAsideMediaCaches();
        // Asked after the look: what this run writes there is told before it
        // is made (a decryption's target; a backup or a download, listed for
        // the quit's clean-up beside the backup folder itself).
        QStringList inUse = backups->decryptionTargets();
        for (const QString &path : settings->cleanupPaths()) {
            if (!roots.contains(QDir::cleanPath(path)))
                inUse << path;
        }
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [&inUse](const QString &leftover) { return overlaps(leftover, inUse); }),
                    found.end());
        if (found.isEmpty())
            return;
        vlogInfo(QStringLiteral("what an earlier run left goes to the clean-up: %1").arg(found.join(", ")));
        runRubbishCleaner(settings->rubbishProgram(), found);
    });
}
