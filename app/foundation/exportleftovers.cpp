/*
 * Lets the temporary entries of an export run be found and removed after the run dies. claimRun
 * makes a marker file under a temporary name, locks it with flock, writes "pid host" into it and
 * renames it into place without replacing an existing one. releaseRun and releaseRunAt unlink the
 * marker before closing the descriptor that holds the lock. removeIn looks at each of this user's
 * folders right below an export folder. It counts a run as over when its marker can be locked or,
 * where flock fails for another reason, when the recorded process of this host no longer exists,
 * and then sweeps that folder. sweep and removeTreeAt work through directory descriptors with
 * openat, fstatat and unlinkat, stat links as themselves, and stop descending at MaxDepth.
 */
#include "exportleftovers.h"

#include "fileutils.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    // Run folders hold a few levels of folders (a chat's json/single); a
    // deeper tree is none of ours.
    constexpr int MaxDepth = 16;

    QByteArray hostName()
    {
        char name[256] = {};
        // Passing sizeof name - 1 keeps the last byte zero, so the name ends in a NUL even where
        // gethostname truncates it without one.
        if (::gethostname(name, sizeof name - 1) != 0)
            return QByteArray();
        return QByteArray(name);
    }

    // Where the marker cannot be locked (a share without locks), it tells
    // whose run it is: a process of this machine that is gone left it.
    bool ownerIsGone(int marker)
    {
        char text[512] = {};
        // pread reads from offset 0 without moving the descriptor's position and takes at most 511
        // bytes.
        const ssize_t got = ::pread(marker, text, sizeof text - 1, 0);
        if (got <= 0)
            return false;
        const QList<QByteArray> fields = QByteArray(text, int(got)).trimmed().split(' ');
        // The content must be exactly "pid host". A marker written on another host is not judged
        // gone, because its process cannot be probed from here.
        if (fields.size() != 2 || fields.at(1) != hostName())
            return false;
        bool ok = false;
        const pid_t pid = pid_t(fields.at(0).toLong(&ok));
        // Signal 0 only probes whether the process exists. ESRCH means it does not; EPERM (a live
        // process of another user) counts as alive. Example: "4321 box" read on host box, with
        // kill failing with ESRCH, gives true.
        return ok && pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
    }

    // Owns a DIR stream made from a descriptor. On success fdopendir takes the descriptor, so only
    // closedir runs later; if fdopendir fails, the descriptor is closed at once.
    struct Dir
    {
        explicit Dir(int fd) : dir(fd >= 0 ? ::fdopendir(fd) : nullptr)
        {
            if (fd >= 0 && !dir)
                ::close(fd);
        }
        ~Dir()
        {
            if (dir)
                ::closedir(dir);
        }
        // Gives -1 without a stream. The descriptor still belongs to the stream, so callers must
        // not close it.
        int fd() const { return dir ? ::dirfd(dir) : -1; }
        DIR *dir;
    };

    bool isDotOrDotDot(const char *name)
    {
        return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
    }

    int openFolder(int parent, const char *name)
    {
        // O_NOFOLLOW makes the open fail on a symbolic link, so no walk leaves the tree through
        // one.
        return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }

    // Everything inside a temporary folder of ours (where a device copy
    // lands), then the folder; links are removed, never followed.
    int removeTreeAt(int parent, const char *name, int depth)
    {
        int removed = 0;
        // Past MaxDepth the contents are not read and only the rmdir below is tried, which fails
        // on a non-empty folder, so a tree that deep stays.
        if (depth < MaxDepth) {
            Dir folder(openFolder(parent, name));
            if (!folder.dir)
                return 0;
            while (dirent *entry = ::readdir(folder.dir)) {
                if (isDotOrDotDot(entry->d_name))
                    continue;
                struct stat info;
                // With AT_SYMLINK_NOFOLLOW a link is described as itself: it is not a directory,
                // so it is unlinked rather than entered.
                if (::fstatat(folder.fd(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                if (S_ISDIR(info.st_mode))
                    removed += removeTreeAt(folder.fd(), entry->d_name, depth + 1);
                else if (::unlinkat(folder.fd(), entry->d_name, 0) == 0)
                    ++removed;
            }
        }
        // The folder goes after its entries, and it counts in the result as one more entry.
        if (::unlinkat(parent, name, AT_REMOVEDIR) == 0)
            ++removed;
        return removed;
    }

    // The leftovers in a folder of a run and in its folders below.
    int sweep(int folderFd, int depth)
    {
        int removed = 0;
        // A reading position of its own: the caller's descriptor may be
        // read again.
        Dir folder(::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!folder.dir)
            return 0;
        const uid_t me = ::geteuid();
        while (dirent *entry = ::readdir(folder.dir)) {
            if (isDotOrDotDot(entry->d_name))
                continue;
            struct stat info;
            // Only entries owned by the effective user are removed or searched.
            if (::fstatat(folder.fd(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || info.st_uid != me)
                continue;
            const QString name = QFile::decodeName(entry->d_name);
            // The marker stays for the caller: removeIn unlinks it after the sweep, and releaseRun
            // does so at the end of a run.
            if (name == ExportLeftovers::runMarkerName())
                continue;
            // A leftover folder goes whole through removeTreeAt. A leftover that is neither a
            // folder nor a regular file, such as a link, stays.
            if (ExportLeftovers::isLeftoverName(name)) {
                if (S_ISDIR(info.st_mode))
                    removed += removeTreeAt(folder.fd(), entry->d_name, depth + 1);
                else if (S_ISREG(info.st_mode) && ::unlinkat(folder.fd(), entry->d_name, 0) == 0)
                    ++removed;
            } else if (S_ISDIR(info.st_mode) && depth < MaxDepth) {
                // Other folders are searched for leftovers below; openFolder refuses a link.
                const int below = openFolder(folder.fd(), entry->d_name);
                if (below >= 0) {
                    removed += sweep(below, depth + 1);
                    ::close(below);
                }
            }
        }
        return removed;
    }
}

QString ExportLeftovers::partPrefix() { return QStringLiteral(".quenrow-part-"); }
QString ExportLeftovers::logRoomName() { return QStringLiteral(".export-log.txt.part"); }
QString ExportLeftovers::runMarkerName() { return QStringLiteral(".quenrow-run"); }

bool ExportLeftovers::isLeftoverName(const QString &name)
{
    return name.startsWith(partPrefix()) || name == logRoomName() || name == runMarkerName();
}

int ExportLeftovers::claimRun(const QString &runFolder)
{
    // Made under a temporary name and locked before it takes the marker's:
    // a clean-up never finds the marker of a live run unlocked.
    QByteArray pattern = QFile::encodeName(runFolder + '/' + partPrefix() + QStringLiteral("XXXXXX"));
    // mkostemp rewrites the XXXXXX in pattern in place, so pattern then holds the real temporary
    // name used by the rename and the unlink.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    const QByteArray owner = QByteArray::number(qint64(::getpid())) + ' ' + hostName() + '\n';
    // Where locks are not kept (a share without them) the content tells.
    const bool refused = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    const bool written = ::write(fd, owner.constData(), size_t(owner.size())) == owner.size();
    const QByteArray marker = QFile::encodeName(runFolder + '/' + runMarkerName());
    // renameNoReplace fails while a marker is already there, so a folder claimed by another run is
    // not taken. On any failure the temporary file is unlinked and -1 returned.
    if (refused || !written
        || renameNoReplace(pattern, marker) != 0) {
        ::unlink(pattern.constData());
        ::close(fd);
        return -1;
    }
    // The caller keeps this descriptor open for the whole run; closing it drops the lock.
    return fd;
}

void ExportLeftovers::releaseRun(int marker, const QString &runFolder)
{
    if (marker < 0)
        return;
    // Gone before the lock is let go: no clean-up takes it for a dead run's.
    ::unlink(QFile::encodeName(runFolder + '/' + runMarkerName()).constData());
    ::close(marker);
}

// Works through the folder's descriptor, so the marker is found even after the run folder was
// renamed or moved.
void ExportLeftovers::releaseRunAt(int marker, int runFolder)
{
    if (marker < 0)
        return;
    ::unlinkat(runFolder, QFile::encodeName(runMarkerName()).constData(), 0);
    ::close(marker);
}

int ExportLeftovers::removeTree(int parent, const char *name)
{
    return removeTreeAt(parent, name, 0);
}

int ExportLeftovers::removeOwn(int runFolder)
{
    return runFolder >= 0 ? sweep(runFolder, 0) : 0;
}

int ExportLeftovers::removeIn(const QString &exportFolder)
{
    if (exportFolder.isEmpty())
        return 0;
    Dir folder(::open(QFile::encodeName(exportFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.dir)
        return 0;
    const uid_t me = ::geteuid();
    const QByteArray marker = QFile::encodeName(runMarkerName());
    int removed = 0;
    while (dirent *entry = ::readdir(folder.dir)) {
        if (isDotOrDotDot(entry->d_name))
            continue;
        struct stat info;
        // Only this user's real folders are candidates; files and links right below the export
        // folder are skipped.
        if (::fstatat(folder.fd(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode)
            || info.st_uid != me)
            continue;
        const int run = openFolder(folder.fd(), entry->d_name);
        if (run < 0)
            continue;
        // With no marker, lock is -1, isMarker is false and the folder is left alone: only folders
        // a run claimed are cleaned.
        const int lock = ::openat(run, marker.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        struct stat markerInfo;
        const bool isMarker = lock >= 0 && ::fstat(lock, &markerInfo) == 0 && S_ISREG(markerInfo.st_mode)
                              && markerInfo.st_uid == me;
        bool over = false;
        if (isMarker) {
            // Getting the lock means no live process holds it. EWOULDBLOCK means a live run holds
            // it; any other error means locks are not kept here, and the pid and host in the
            // marker decide.
            over = ::flock(lock, LOCK_EX | LOCK_NB) == 0;
            if (!over && errno != EWOULDBLOCK)
                over = ownerIsGone(lock);
        }
        if (over) {
            // sweep passes over the marker, so the marker is unlinked only after the leftovers
            // have gone, while the lock is still held.
            removed += sweep(run, 0);
            if (::unlinkat(run, marker.constData(), 0) == 0)
                ++removed;
        }
        if (lock >= 0)
            ::close(lock);
        ::close(run);
    }
    return removed;
}
