#pragma once

#include <QString>
#include <QStringList>

// What an earlier run left behind when it crashed or was killed before its
// quit took it away: decrypted copies ("BackupDecrypt_*"), device backups
// and downloads ("VXBackup_*") in the program's backup folders, and the
// media cache. Only folders of this user's that the program makes there;
// never one reached through a link, never one this run uses.
namespace LeftoverCopies
{
    // The leftovers in these backup folders.
    QStringList find(const QStringList &backupFolders);

    // At start, in the only instance, before anything of this run can write
    // there: moves the media cache aside (a rename, at once) for
    // removeInBackground() to hand over. The folder moved to, or empty.
    QString setAsideMediaCache();

    // The media caches set aside in the person's cache folder, this run's
    // and any an earlier start could not see removed.
    QStringList setAsideMediaCaches();

    // At start, in the only instance: looks on a worker in every backup
    // folder the program may have written to (SettingsEntry::
    // knownBackupFolders) and in the person's cache, and hands what it
    // finds to the deletion program, as the quit does. What this run's
    // backups, downloads and decryptions write is left alone.
    void removeInBackground();
}
