#pragma once

// A decryption writes into a hidden folder beside its output,
// ".<output's name>.volsark-part-XXXXXX", and gives it the output's name
// only once the copy is whole, so that a crash or a kill never leaves a
// plain folder under the name the person asked for. The part folder holds a
// marker, ".volsark-unfinished", with the id of the process that writes it;
// that process holds a lock on the marker while it lives. A part folder
// whose lock nobody holds is what a killed run left: the next decryption
// into the same output, or the program's start for its own copies, removes
// it. Readers refuse a folder that holds the marker, or is a part folder
// itself: a decryption that did not finish is no backup.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DecryptionPart
{
    inline constexpr char kMarker[] = ".volsark-unfinished";
    inline constexpr char kInfix[] = ".volsark-part-";

    // Whether name (a folder's own name) is a part folder's; outputName
    // then holds the name of the output it is for.
    inline bool isPartName(const std::string &name, std::string *outputName = nullptr)
    {
        const std::string infix = kInfix;
        const size_t at = name.rfind(infix);
        if (name.size() < 2 || name[0] != '.' || at == std::string::npos || at < 2 || at + infix.size() >= name.size())
            return false;
        if (outputName)
            *outputName = name.substr(1, at - 1);
        return true;
    }

    namespace detail
    {
        inline std::string nameOf(const std::string &path)
        {
            std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
            if (!normal.has_filename() && normal.has_parent_path())
                normal = normal.parent_path();
            return normal.filename().string();
        }

        inline std::string parentOf(const std::string &path)
        {
            std::error_code error;
            std::filesystem::path absolute = std::filesystem::absolute(path, error);
            if (error)
                absolute = path;
            absolute = absolute.lexically_normal();
            if (!absolute.has_filename() && absolute.has_parent_path())
                absolute = absolute.parent_path();
            return absolute.parent_path().string();
        }

        inline bool isOwnFolder(const std::string &path)
        {
            struct stat info {};
            return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
        }

        // The process id a marker names; 0 when it names none.
        inline pid_t ownerOf(int fd)
        {
            char text[32] = {};
            const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
            if (got <= 0)
                return 0;
            const long pid = std::strtol(text, nullptr, 10);
            return pid > 0 ? pid_t(pid) : 0;
        }
    }

    // Whether folder is a decryption that did not finish: it holds the
    // marker, or it is a part folder itself.
    inline bool isUnfinished(const std::string &folder)
    {
        if (folder.empty())
            return false;
        struct stat info {};
        return ::lstat((folder + "/" + kMarker).c_str(), &info) == 0 || isPartName(detail::nameOf(folder));
    }

    // What a reader says of such a folder ("cannot read FOLDER: ..."); empty
    // for any other.
    inline std::string refusal(const std::string &folder)
    {
        if (!isUnfinished(folder))
            return {};
        return "cannot read " + folder + ": its decryption did not finish";
    }

    // Whether folder (a part folder, or an output that still holds the
    // marker) is what a run left that is gone: a folder of this user's
    // whose marker no living run holds. A folder without the marker is a
    // run's that is only beginning, or no part folder at all: never left.
    inline bool isAbandoned(const std::string &folder)
    {
        if (!detail::isOwnFolder(folder))
            return false;
        const int fd = ::open((folder + "/" + kMarker).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            return false;
        bool abandoned = false;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            abandoned = true;
        } else if (errno != EWOULDBLOCK) {
            // A volume that takes no locks: the process it names.
            const pid_t owner = detail::ownerOf(fd);
            abandoned = owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH;
        }
        ::close(fd);
        return abandoned;
    }

    // Removes folder when isAbandoned() says so; true when it went.
    inline bool removeAbandoned(const std::string &folder)
    {
        if (!isAbandoned(folder))
            return false;
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        return !error;
    }

    // The part folders beside output that are its own (named after it) and
    // abandoned, with output itself when it still holds an abandoned marker
    // (a run that ended between giving the copy its name and taking the
    // marker away).
    inline std::vector<std::string> abandonedFor(const std::string &output)
    {
        std::vector<std::string> found;
        const std::string parent = detail::parentOf(output);
        const std::string name = detail::nameOf(output);
        if (parent.empty() || name.empty())
            return found;
        std::error_code error;
        for (std::filesystem::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
            std::string outputName;
            const std::string entry = it->path().filename().string();
            if (isPartName(entry, &outputName) && outputName == name && isAbandoned(it->path().string()))
                found.push_back(it->path().string());
        }
        const std::string whole = parent + "/" + name;
        if (isAbandoned(whole))
            found.push_back(whole);
        return found;
    }

    // The part folder a running decryption writes: made fresh for one
    // output, its marker locked from before the marker has its name, so
    // that no other run ever finds it unlocked while this one lives.
    class Claim
    {
    public:
        Claim() = default;
        Claim(const Claim &) = delete;
        Claim &operator=(const Claim &) = delete;
        ~Claim() { release(); }

        // Makes the part folder for output in output's parent, which must
        // exist: mode 0700, whatever the umask. False with errno set.
        bool create(const std::string &output)
        {
            release();
            const std::string parent = detail::parentOf(output);
            std::string pattern = parent + "/." + detail::nameOf(output) + kInfix + "XXXXXX";
            if (!::mkdtemp(pattern.data()))
                return false;
            m_path = pattern;
            if (::chmod(m_path.c_str(), 0700) != 0)
                return false;
            const std::string claim = m_path + "/.volsark-claim";
            m_fd = ::open(claim.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (m_fd < 0)
                return false;
            // A volume that takes no locks still names the process.
            if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
                return false;
            const std::string pid = std::to_string(::getpid()) + "\n";
            if (::write(m_fd, pid.data(), pid.size()) != ssize_t(pid.size()))
                return false;
            return ::rename(claim.c_str(), (m_path + "/" + kMarker).c_str()) == 0;
        }

        const std::string &path() const { return m_path; }

        // Gives the part folder output's name: rename(2), which takes the
        // place of an empty folder and of nothing else. Then the marker
        // goes. False with errno set (ENOTEMPTY or EEXIST for an output
        // that holds something).
        bool publish(const std::string &output)
        {
            if (::rename(m_path.c_str(), output.c_str()) != 0)
                return false;
            m_path = output;
            ::unlink((output + "/" + kMarker).c_str());
            release();
            return true;
        }

        // Lets the lock go; the folder stays as it is.
        void release()
        {
            if (m_fd >= 0)
                ::close(m_fd);
            m_fd = -1;
        }

    private:
        std::string m_path;
        int m_fd = -1;
    };
}
