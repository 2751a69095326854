#pragma once

#include <QString>
#include <QStringList>

class QFile;
class QFileInfo;

// Module names given with Windows suffixes (".exe", ".dll") carry Linux's
// name on disk: programs have no suffix, and QLibrary wants the base name.
QString linuxModuleName(const QString &name);

// The path itself when it exists, else its nearest existing parent folder.
QString existingAncestor(const QString &path);

// Total free bytes of the volume holding path (not the caller's quota); 0
// when it cannot be read.
quint64 diskFreeBytes(const QString &path);

// Roots of the local, writable-mounted volumes (block devices), in the
// order the system lists them. QUENROW_VOLUMES (folders separated by ":")
// stands for the volumes: then its folders that exist, and nothing is
// looked for at the root of a real volume.
QStringList localVolumeRoots();

// Root of the local, writable-mounted volume with the most free bytes; a
// later volume with the same count wins. Empty when there is none.
QString driveWithMostFreeSpace();

// Root of the volume holding path (which need not exist yet). Where
// QUENROW_VOLUMES stands for the volumes, the innermost of its folders
// (that exist) holding path, else empty.
QString volumeRootOf(const QString &path);

// Whether the volume that would hold path keeps Unix modes, asked without
// making anything: FAT, exFAT and NTFS sticks keep none, nor a folder that
// QUENROW_MODELESS_VOLUMES names.
bool volumeKeepsModes(const QString &path);

// Hands folders to the deletion program (SettingsEntry::rubbishProgram()
// names it), detached, one argument per folder. Empty paths are skipped;
// with none left nothing is started.
// Renames from to to without replacing a file there: the kernel's
// no-replace rename, else a hard link where the file system has no such
// rename, else (neither, as on some FUSE mounts) a look, then a rename.
// 0, EEXIST, or the errno of why not.
int renameNoReplace(const QByteArray &from, const QByteArray &to);

void runRubbishCleaner(const QString &program, const QString &path);
void runRubbishCleaner(const QString &program, const QStringList &paths);
// The same, telling the deletion program's process id (0 when none started),
// for a caller that waits for its end.
qint64 startRubbishCleaner(const QString &program, const QStringList &paths);

// Makes a name from a device safe as one file name: each of \ / : * ? " < > |
// becomes "_", and "", "." and ".." become "_" so that no name stands for
// the folder itself or its parent.
void sanitizeFileName(QString &name);

// The first occurrence of a name keeps it; later ones get "_1", "_2", ...,
// skipping every number that is already a name in the list, so the result
// holds no name twice (x, x_1, x, y, x gives x, x_1, x_2, y, x_3).
void makeNamesUnique(QStringList &names);
void makeNamesUniqueBySet(QStringList &names);

// Copies source into target recursively (hidden entries not included). The
// target folder is created one level deep; with overwrite false an existing
// target file ends the copy with false. Linked folders are not entered, a
// target inside the source and a linked target folder are refused. The
// first failure ends the copy; what was copied stays.
bool copyDirectory(const QString &source, const QString &target, bool overwrite);

// Bytes of the files below folder at any depth; hidden entries and links
// are neither counted nor entered. 0 for a missing folder.
qint64 directorySize(const QString &folder);

// Names of the folder's entries without hidden ones, by name ignoring case.
QStringList directoryEntries(const QString &folder);

// A folder of this user's, not a link: what a clean-up may take.
bool isOwnFolder(const QFileInfo &info);

// The folder's own entries whose names start with prefix, hidden ones too,
// by name: folders of this user's only (isOwnFolder).
QStringList ownFolders(const QString &folder, const QString &prefix);

QString absolutePath(const QString &path);
QString fromNativePath(const QString &path);
bool isSamePath(const QString &a, const QString &b);

// The whole file as UTF-8 text, or as Base64 text; empty when unreadable.
QString readFileText(const QString &path, bool asBase64 = false);

// Replaces the file with the text in UTF-8; true when bytes were written.
bool writeTextFile(const QString &path, const QString &text);

// Opens a web address (tolerant parsing) or a local file or folder with the
// desktop's default handler; true when the desktop took it.
bool openUrl(const QString &target, bool isLocalFile = false);

// Reveals the file in the desktop's file manager; without one, opens the
// folder holding it.
void showInExplorer(const QString &path);

// In place: path, then path with "(1)", "(2)", ... before the suffix of its
// file name, the first that does not exist.
void uniqueFilePath(QString &path);

// folder/name, else folder/base(1).suffix, ... : the first that does not exist.
QString uniqueFileNameInFolder(const QString &fileName, const QString &folder);

// Whether a file can be created in the folder (probed with a temporary file
// of our own).
bool isFolderWritable(const QString &folder);

// True when the folder exists or could be made.
bool ensurePath(const QString &folder);

// Makes the folder, with its missing parents, for its owner alone: 0700
// whatever the umask; a folder of this user's already there gets 0700 too
// (never through a link). True when it then stands there and its volume
// keeps it so: a volume that keeps no modes (a FAT stick) answers false.
bool makePrivateFolder(const QString &folder);

// Opens file (its name set) for writing, truncated, as a file of mode 0600
// whatever the umask; never through a link.
bool openPrivateFile(QFile &file);

// Copies the regular file source to target, mode 0600 (replacing a file
// there, never through a link); nothing is left at target on failure.
bool copyPrivateFile(const QString &source, const QString &target);

// Removes the folder's entries (hidden ones not included) and then the
// folder; a link is removed itself, never what it points to. Refuses what
// the deletion program refuses ("/", volume roots, the home folder).
bool clearAndRemoveFolder(const QString &folder);

// Moves each entry of source (hidden ones not included) to the same name
// under target, replacing a target file of that name.
bool moveFolderContents(const QString &source, const QString &target);

// The file's suffix, or for a file without one the preferred suffix of the
// type its content shows.
QString fileSuffixOrMime(const QString &path);

// Of the part of a path after its first "files/": the folder part, and the
// name after its last "/" in fileName.
QString splitFilesPath(const QString &path, QString &fileName);

QString googleDriveDataFolder();

// 1 for "msgstore.db.crypt...15", 0 for other "msgstore.db.crypt..." names,
// else -1. The folder form looks at the entries of folder + "/Databases"
// and gives the highest kind found.
int androidChatBackupKind(const QString &fileName);
int androidChatBackupKindOfFolder(const QString &folder);

// The first character of the system's root folder.
QChar systemDriveLetter();
