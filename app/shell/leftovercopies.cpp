#include "leftovercopies.h"

#include "decryptionpart.h"
#include "exportleftovers.h"
#include "fileutils.h"
#include "mediacache.h"
#include "mobiledevicebackupmanager.h"
#include "settingsentry.h"
#include "vlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>


namespace
{
    const QString kCopyPrefix = QStringLiteral("BackupDecrypt_");
    const QString kBackupPrefix = QStringLiteral("VXBackup_");

    // The copy a hidden folder of the decryption library is written for;
    // empty for any other folder.
    QString copyOfPart(const QString &path)
    {
        std::string output;
        const QFileInfo info(path);
        if (!DecryptionPart::isPartName(QFile::encodeName(info.fileName()).toStdString(), &output))
            return {};
        const QString copy = QFile::decodeName(QByteArray::fromStdString(output));
        return copy.startsWith(kCopyPrefix) ? info.path() + '/' + copy : QString();
    }

    // The hidden folders a decryption wrote a copy into and that its run,
    // gone, did not finish: never one a run still holds, nor one that is
    // only being made (without its mark yet).
    QStringList abandonedParts(const QString &root)
    {
        QStringList found;
        for (const QString &folder : ownFolders(root, '.' + kCopyPrefix)) {
            if (!copyOfPart(folder).isEmpty() && DecryptionPart::isAbandoned(QFile::encodeName(folder).toStdString()))
                found << folder;
        }
        return found;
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
        // A device backup goes whole, with the decrypted copy inside it; so
        // does one a stop set aside whose removal did not end.
        const QStringList leftovers = ownFolders(root, kCopyPrefix) + abandonedParts(root)
                                      + ownFolders(root, kBackupPrefix)
                                      + ownFolders(root, MobileDeviceBackupManager::removalPrefix());
        for (const QString &leftover : leftovers) {
            if (!found.contains(leftover))
                found << leftover;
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
        // What a Recover that did not end left in its run folder: only its
        // hidden files of its own, where its run is over.
        const QString exportFolder =
            settings->value(SettingsKey::RecoverPath, SettingsEntry::UserScope, settings->desktopPath()).toString();
        if (const int removed = ExportLeftovers::removeIn(exportFolder))
            vlogInfo(QStringLiteral("what unfinished Recovers left in %1 went: %2 entries")
                         .arg(exportFolder)
                         .arg(removed));
        const QStringList roots = settings->knownBackupFolders();
        QStringList found = find(roots) + MediaCache::setAsideFolders();
        // Asked after the look: what this run writes there is told before it
        // is made (a decryption's target; a backup or a download, listed for
        // the quit's clean-up beside the backup folder itself).
        QStringList inUse = backups->decryptionTargets();
        for (const QString &path : settings->cleanupPaths()) {
            if (!roots.contains(QDir::cleanPath(path)))
                inUse << path;
        }
        // A hidden copy by the copy it is written for.
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [&inUse](const QString &leftover) {
                                       const QString copy = copyOfPart(leftover);
                                       return overlaps(copy.isEmpty() ? leftover : copy, inUse);
                                   }),
                    found.end());
        if (found.isEmpty())
            return;
        vlogInfo(QStringLiteral("what an earlier run left goes to the clean-up: %1").arg(found.join(", ")));
        runRubbishCleaner(settings->rubbishProgram(), found);
    });
}
