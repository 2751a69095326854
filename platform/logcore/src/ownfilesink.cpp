#include "ownfilesink.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    // A regular file of this user's, as the descriptor shows it.
    bool isOwnFile(int fd)
    {
        struct stat info {};
        return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
    }

    // A new file beside path, made here and nowhere else (O_EXCL), 0600.
    int openFresh(const std::string &path, std::string *used)
    {
        const std::filesystem::path wanted(path);
        const std::string suffix = wanted.extension().string();
        const std::string stem = (wanted.parent_path() / wanted.stem()).string();
        std::string name = stem + "-XXXXXX" + suffix;
        std::vector<char> buffer(name.begin(), name.end());
        buffer.push_back('\0');
        const int fd = ::mkostemps(buffer.data(), int(suffix.size()), O_APPEND | O_CLOEXEC);
        if (fd < 0)
            return -1;
        if (!isOwnFile(fd)) {
            ::close(fd);
            return -1;
        }
        ::fchmod(fd, 0600);
        *used = buffer.data();
        return fd;
    }
}

std::shared_ptr<OwnFileSink> OwnFileSink::open(const std::string &path, Found *found, std::string *used)
{
    // Not blocking on a pipe without a reader; a link is not followed.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd >= 0 && isOwnFile(fd)) {
        // Open to others when an earlier version made it: closed now.
        ::fchmod(fd, 0600);
        ::fcntl(fd, F_SETFL, O_APPEND);
        *found = Found::Own;
        *used = path;
        return std::make_shared<OwnFileSink>(fd);
    }
    if (fd >= 0)
        ::close(fd);
    // Something stands there that is not this user's file to write (not
    // even one it may not open): passed over. Nothing there, and no file
    // could be made: the folder is missing or closed to us.
    struct stat seen {};
    if (::lstat(path.c_str(), &seen) != 0) {
        *found = Found::Failed;
        return nullptr;
    }
    *found = Found::Refused;
    fd = openFresh(path, used);
    return fd >= 0 ? std::make_shared<OwnFileSink>(fd) : nullptr;
}

OwnFileSink::OwnFileSink(int fd)
    : m_fd(fd)
{
}

OwnFileSink::~OwnFileSink()
{
    ::close(m_fd);
}

void OwnFileSink::sink_it_(const spdlog::details::log_msg &msg)
{
    spdlog::memory_buf_t formatted;
    formatter_->format(msg, formatted);
    const char *data = formatted.data();
    size_t left = formatted.size();
    while (left > 0) {
        const ssize_t put = ::write(m_fd, data, left);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return; // a full disk drops the entry; logging never stops the caller
        data += put;
        left -= size_t(put);
    }
}

void OwnFileSink::flush_()
{
    // Each entry is written at once: nothing is held back.
}
