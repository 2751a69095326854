#pragma once

#include <QString>

// The main program's log, "app.txt" in the log folder. vlogInit opens it once
// at start-up; calling it again does no harm. The helpers write one entry
// each, from any thread, and never throw: before vlogInit, or when the log
// folder cannot be written, entries are dropped. A link or a file not the
// person's own in the log's place is never written nor changed: the entries
// go to a fresh file beside it (the logging library says so on stderr).
void vlogInit();
// The same for a command-line tool, which makes no folder of its own: the
// log goes to QUENROW_LOG_DIR when that names an existing folder, else to
// standard error. Called before anything else logs.
void vlogInitCommandLine();
void vlogInfo(const QString &text);
void vlogError(const QString &text);
