#pragma once

// Folders and files that hold a person's data (device backups, decrypted
// copies, downloads, the media a scan takes out into the person's cache) are
// for their owner alone: folders 0700 and files 0600, whatever the umask. A volume that keeps no modes (a FAT stick) cannot hold
// them so; isPrivate() tells, asked after the folder was made.
//
// QUENROW_MODELESS_VOLUMES (folders separated by ":") stands for volumes that
// keep no modes, for tests: mounting one needs privileges. Below them every
// folder and file reads as open to everyone, as such a volume shows them.
// QUENROW_MODELESS_SHARES (the same) stands for such a volume whose file
// system's type does not tell (a share mounted with fixed modes): only
// isPrivate() sees it, as only making a folder there tells.

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFolder
{
    namespace detail
    {
        inline std::filesystem::path normal(const std::string &path)
        {
            std::error_code error;
            std::filesystem::path absolute = std::filesystem::absolute(path, error);
            if (error)
                absolute = path;
            absolute = absolute.lexically_normal();
            // "dir/" and "dir" are one folder.
            if (!absolute.has_filename() && absolute.has_parent_path() && absolute != absolute.root_path())
                absolute = absolute.parent_path();
            return absolute;
        }

        // Whether path lies on a folder the variable names (":" between).
        inline bool listedIn(const char *variable, const std::string &path)
        {
            const char *standIns = std::getenv(variable);
            if (!standIns || !*standIns)
                return false;
            const std::string target = normal(path).string();
            const std::string list = standIns;
            for (size_t start = 0; start <= list.size();) {
                size_t end = list.find(':', start);
                if (end == std::string::npos)
                    end = list.size();
                if (end > start) {
                    const std::string volume = normal(list.substr(start, end - start)).string();
                    if (target == volume || target.compare(0, volume.size() + 1, volume + '/') == 0)
                        return true;
                }
                start = end + 1;
            }
            return false;
        }
    }

    // Whether path lies on a folder QUENROW_MODELESS_VOLUMES names.
    inline bool onModelessStandIn(const std::string &path)
    {
        return detail::listedIn("QUENROW_MODELESS_VOLUMES", path);
    }

    namespace detail
    {
        // Never through a link: a link put in place of a folder we made
        // would hand its modes to whatever it points at.
        inline int openFolder(const std::string &path)
        {
            return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }

        inline bool isOwnFolder(int fd)
        {
            struct stat info {};
            return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
        }
    }

    // Whether path is a folder or file of this user's, not a link, that lets
    // no one else in (no group or other permission) as its volume keeps it.
    inline bool isPrivate(const std::string &path)
    {
        struct stat info {};
        if (path.empty() || ::lstat(path.c_str(), &info) != 0 || S_ISLNK(info.st_mode))
            return false;
        if (onModelessStandIn(path) || detail::listedIn("QUENROW_MODELESS_SHARES", path))
            return false;
        return (S_ISDIR(info.st_mode) || S_ISREG(info.st_mode)) && info.st_uid == ::geteuid()
               && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    }

    // Makes path and its missing parents, each 0700 whatever the umask; a
    // folder of this user's already at path gets 0700 as well (never through
    // a link). Parents that exist are left as they are. False when no folder
    // of this user's stands at path afterwards; whether its volume kept the
    // mode is isPrivate()'s to tell.
    inline bool make(const std::string &path)
    {
        if (path.empty())
            return false;
        const std::filesystem::path target = detail::normal(path);
        std::filesystem::path current;
        for (const std::filesystem::path &part : target) {
            current /= part;
            if (current == target.root_path())
                continue;
            const std::string level = current.string();
            struct stat info {};
            if (::stat(level.c_str(), &info) == 0)
                continue;
            if (errno != ENOENT || (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST))
                return false;
            // The umask may have taken the owner's own bits.
            const int fd = detail::openFolder(level);
            if (fd >= 0) {
                if (detail::isOwnFolder(fd))
                    ::fchmod(fd, 0700);
                ::close(fd);
            }
        }
        const int fd = detail::openFolder(target.string());
        if (fd < 0)
            return false;
        const bool own = detail::isOwnFolder(fd);
        if (own)
            ::fchmod(fd, 0700);
        ::close(fd);
        return own;
    }

    // Opens path for writing, truncated, as a file of mode 0600 (an existing
    // file too); never through a link, and only a regular file: a device or
    // a pipe in its place is refused (EINVAL), its modes untouched. -1 with
    // errno on failure.
    inline int openFile(const std::string &path)
    {
        // Not blocking on a pipe without a reader; the file is then checked.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (fd < 0)
            return -1;
        struct stat info {};
        int failure = 0;
        if (::fstat(fd, &info) != 0)
            failure = errno;
        else if (!S_ISREG(info.st_mode))
            failure = EINVAL;
        else if (::fchmod(fd, 0600) != 0 || ::ftruncate(fd, 0) != 0 || ::fcntl(fd, F_SETFL, 0) != 0)
            failure = errno;
        if (failure) {
            ::close(fd);
            errno = failure;
            return -1;
        }
        return fd;
    }

    // Copies the regular file source to target as a file of mode 0600
    // (replacing a file there; never through a link, never onto source
    // itself). On failure nothing new is left at target.
    inline bool copyFile(const std::string &source, const std::string &target)
    {
        const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0)
            return false;
        struct stat info {};
        if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(in);
            return false;
        }
        struct stat existing {};
        if (::stat(target.c_str(), &existing) == 0 && existing.st_dev == info.st_dev && existing.st_ino == info.st_ino) {
            // The file itself: truncating it would lose it.
            ::close(in);
            return false;
        }
        const int out = openFile(target);
        if (out < 0) {
            ::close(in);
            return false;
        }
        bool ok = true;
        char buffer[1 << 16];
        for (;;) {
            const ssize_t got = ::read(in, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                ok = got == 0;
                break;
            }
            for (ssize_t done = 0; ok && done < got;) {
                const ssize_t put = ::write(out, buffer + done, size_t(got - done));
                if (put < 0 && errno == EINTR)
                    continue;
                ok = put > 0;
                done += put > 0 ? put : 0;
            }
            if (!ok)
                break;
        }
        ::close(in);
        ok = ::close(out) == 0 && ok;
        if (!ok)
            ::unlink(target.c_str());
        return ok;
    }
}
