#pragma once

#include <QString>
#include <QStringList>

// Decrypted copies an earlier run left behind when it crashed or was killed
// before its quit took them away. Only what the program makes: folders of
// this user's named "BackupDecrypt_*" in its backup folders, or in a device
// backup ("VXBackup_*") there; never one reached through a link.
namespace LeftoverCopies
{
    // The leftovers in these backup folders.
    QStringList find(const QStringList &backupFolders);

    // At start, in the only instance: looks in the data root's backup folder
    // and in the person's own on a worker, and hands what it finds to the
    // deletion program, as the quit does. What this run's decryptions write
    // is left alone.
    void removeInBackground();
}
