#pragma once

#include <QString>

// Where the program finds what ships with it. In the build tree everything
// lies in the program's own folder (build/bin, marked as the build's).
// Installed, the program is in bin/ and its helper programs, libraries and
// data are in the install layout's folders, found relative to the program:
// the installed tree may move as a whole, and nothing of the layout is
// looked for in bin/ (where a program of the system could carry a helper's
// name), not even when a layout folder is missing
// (platform/common/include/programlayout.h decides).
namespace ProgramFolders
{
    // The helper programs: the device backup, the clean-up, the password program.
    QString helpers();
    // The libraries the program loads at run time.
    QString libraries();
    // The files it reads at run time: the export's icons and page styles.
    QString data();
}
