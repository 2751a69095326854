// backup-encrypt PLAIN OUT PASSWORD [DPIC]: the fixture encrypter as a program, for
// benchmarks that build their backups in the shell.

#include "backupencrypter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include <dirent.h>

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
    // Told before OUT is made.
    if (DIR *plain = ::opendir(argv[1])) {
        ::closedir(plain);
    } else {
        std::fprintf(stderr, "backup-encrypt: cannot read %s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    try {
        testsupport::EncryptionOptions options;
        options.password = argv[3];
        if (argc == 5)
            options.dpic = uint32_t(std::stoul(argv[4]));
        testsupport::encryptBackup(argv[1], argv[2], options);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
