// backup-encrypt PLAIN OUT PASSWORD [DPIC]: the fixture encrypter as a program, for
// benchmarks that build their backups in the shell.
//
// SIGINT or SIGTERM stops it between two files: what it wrote into OUT goes
// (OUT itself and the folders made for it when it made them), it says
// "backup-encrypt: stopped" and ends with 1. A failure takes back the same.
// With QUENROW_TEST_PAUSE_AT=N it stops itself (SIGSTOP) once N files are
// encrypted, so that a test signals it there.

#include "backupencrypter.h"

#include "madefolders.h"
#include "stopflag.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <dirent.h>

namespace fs = std::filesystem;

namespace
{
    void catchFromStart()
    {
        StopFlag::catchSignals();
    }

    // Everything below folder, by path.
    std::set<std::string> entriesBelow(const std::string &folder)
    {
        std::set<std::string> found;
        std::error_code error;
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            found.insert(it->path().string());
        return found;
    }

    // What the run made: OUT and its parents when it made them, else what it
    // added below OUT, deepest first. A file it wrote over stays as it is now.
    class Output
    {
    public:
        explicit Output(const std::string &path)
            : m_path(path), m_made(path)
        {
            if (!m_made.madePath())
                m_before = entriesBelow(path);
        }

        void takeBack() const
        {
            std::error_code error;
            if (m_made.madePath()) {
                fs::remove_all(m_path, error);
                m_made.removeEmpty();
                return;
            }
            const std::set<std::string> now = entriesBelow(m_path);
            for (auto it = now.rbegin(); it != now.rend(); ++it) {
                if (!m_before.count(*it))
                    fs::remove(*it, error);
            }
        }

    private:
        std::string m_path;
        MadeFolders m_made;
        std::set<std::string> m_before;
    };
}

QUENROW_CATCH_FROM_START(catchFromStart);

int main(int argc, char **argv)
{
    const char usage[] = "usage: backup-encrypt PLAIN OUT PASSWORD [DPIC]\n";
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc != 4 && argc != 5) {
        std::fputs(usage, stderr);
        return 2;
    }
    StopFlag::catchSignals();
    // Told before OUT is made.
    if (DIR *plain = ::opendir(argv[1])) {
        ::closedir(plain);
    } else {
        std::fprintf(stderr, "backup-encrypt: cannot read %s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    testsupport::EncryptionOptions options;
    options.password = argv[3];
    if (argc == 5) {
        char *end = nullptr;
        const unsigned long dpic = std::strtoul(argv[4], &end, 10);
        if (!*argv[4] || *end || dpic > UINT32_MAX) {
            std::fputs(usage, stderr);
            return 2;
        }
        options.dpic = uint32_t(dpic);
    }
    options.stop = &StopFlag::flag();
    if (const char *pause = std::getenv("QUENROW_TEST_PAUSE_AT"); pause && std::atoi(pause) > 0) {
        const int files = std::atoi(pause);
        options.progress = [files](int done) {
            if (done == files)
                std::raise(SIGSTOP);
        };
    }
    const Output output(argv[2]);
    try {
        testsupport::encryptBackup(argv[1], argv[2], options);
        // A stop while the last of it was written is a stop too.
        if (StopFlag::raised())
            throw testsupport::EncryptionStopped();
    } catch (const testsupport::EncryptionStopped &) {
        output.takeBack();
        std::fputs("backup-encrypt: stopped\n", stderr);
        return 1;
    } catch (const std::exception &error) {
        output.takeBack();
        std::fprintf(stderr, "backup-encrypt: %s\n", error.what());
        return 1;
    }
    return 0;
}
