#pragma once

#include <QString>
#include <QStringList>

// What an earlier run left behind when it crashed or was killed before its
// quit took it away: decrypted copies ("BackupDecrypt_*", and the hidden
// folders a decryption that did not finish wrote one into), device backups
// and downloads ("VXBackup_*", or set aside for their removal:
// MobileDeviceBackupManager::removalPrefix) in the program's backup
// folders, and the media cache. Only folders of this user's that the
// program makes there; never one reached through a link, never one this
// run uses.
namespace LeftoverCopies
{
    // The leftovers in these backup folders.
    QStringList find(const QStringList &backupFolders);

    // At start, in the only instance: looks on a worker in every backup
    // folder the program may have written to (SettingsEntry::
    // knownBackupFolders) and in the person's cache for media caches set
    // aside (MediaCache::setAsideFolders; main sets the last run's aside
    // before anything of this run can write there), and hands what it finds
    // to the deletion program, as the quit does. What this run's backups,
    // downloads and decryptions write is left alone. In the export folder
    // ("RecoverPath", else the desktop) the hidden files of Recovers that
    // did not end go too (ExportLeftovers::removeIn).
    void removeInBackground();
}
