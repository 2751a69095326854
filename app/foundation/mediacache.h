#pragma once

#include <QString>
#include <QStringList>

// The media cache (SettingsEntry::cacheMediaPath()) goes by being moved
// aside first: a rename into a fresh folder beside it, which alone is
// handed to the deletion program. The deletion program removes by path, so
// a cache it was handed by name while a new scan made it again lost that
// scan's attachment copies and contact pictures; a scan that starts after
// the move writes into a fresh folder nobody deletes. Only a folder of this
// user's, never a link.
namespace MediaCache
{
    // Moves the media cache aside (a rename, at once). The folder moved to,
    // or empty where there is no cache of the person's own to move.
    QString setAside();

    // The media caches set aside in the person's cache folder, by this run
    // or by an earlier one whose deletion did not finish.
    QStringList setAsideFolders();

    // Moves the media cache aside and hands what was moved to the deletion
    // program, detached: when a scan's results are given up.
    void handOver();
}
