#pragma once

#include <QString>

// What a Recover leaves in its run folder until it ends: files being
// written under hidden temporary names, the room taken for its log, and a
// hidden marker that the run holds locked while it lives. A run that a
// crash or a kill ended leaves them; they go at the next Recover into the
// same export folder and at the next start (the shell). Only these names,
// in run folders of this user's that carry an unlocked marker; never
// through a link.
namespace ExportLeftovers
{
    // ".quenrow-part-": the start of every temporary name (a file, or the
    // folder a device copy lands in).
    QString partPrefix();
    // ".export-log.txt.part": the room taken for the run's log.
    QString logRoomName();
    // ".quenrow-run": the marker of a run that has not ended.
    QString runMarkerName();
    // Whether name is one of the above.
    bool isLeftoverName(const QString &name);

    // Makes the marker in a new run folder and locks it; the descriptor
    // to give back to releaseRun, or -1 where it could not be made.
    int claimRun(const QString &runFolder);
    // The run has ended: its marker goes.
    void releaseRun(int marker, const QString &runFolder);
    // The same in the run folder open as runFolder, wherever it now is.
    void releaseRunAt(int marker, int runFolder);
    // The run of the folder open as runFolder has ended: its temporaries
    // and its log's room go, at any depth (not the marker), wherever the
    // folder now is: a run whose folder was renamed or moved away takes
    // them all the same. Returns how many entries went.
    int removeOwn(int runFolder);

    // Removes the folder name in the folder open as parent, with what it
    // holds, never through a link. Returns how many entries went.
    int removeTree(int parent, const char *name);

    // In every run folder right below exportFolder whose run is over (its
    // marker is there and nobody holds it), removes the leftovers at any
    // depth, then the marker. Returns how many entries went.
    int removeIn(const QString &exportFolder);
}
