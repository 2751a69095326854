// Harrowmoss: backs a connected device up over its backup service.
//   Harrowmoss "-path|DIR|-target|UDID[|-a|full][|-backuptype|N]"
// Lines on stdout, each ended by "\r\n": "1|p" progress, "2|1" passcode
// prompt shown, "2|2" first file, "Error: reason, code" before a failure.

#include "backupsession.h"
#include "madefolders.h"
#include "toolusage.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
    std::mutex outputMutex;

    void emitLine(const std::string &line)
    {
        std::lock_guard<std::mutex> lock(outputMutex);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputs("\r\n", stdout);
        std::fflush(stdout);
    }
}

int main(int argc, char **argv)
{
    const char usage[] = "usage: Harrowmoss \"-path|DIR|-target|UDID[|-a|full][|-backuptype|N]\"\n";
    if (argc == 2 && ToolUsage::isHelp(argv[1]))
        return ToolUsage::print(usage, true);
    BackupRequest request;
    if (argc != 2 || !parseBackupRequest(argv[1], request))
        return ToolUsage::print(usage, false);
    // What it writes is the person's device data: for them alone, folders
    // 0700 and files 0600, whatever umask it was started with.
    ::umask(077);
    // A full disk or a file-size limit must come back as a failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    // Ended like the other lines: the caller reads both streams merged.
    std::fprintf(stderr, "backup of %s into %s, categories %s (the whole device is backed up)\r\n",
                 request.target.c_str(), request.path.c_str(), request.backupType.c_str());

    sigset_t waited;
    sigemptyset(&waited);
    sigaddset(&waited, SIGINT);
    sigaddset(&waited, SIGTERM);
    sigaddset(&waited, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &waited, nullptr);

    // The folders the backup makes for its target go again when it fails.
    const MadeFolders made(request.path);
    std::atomic<bool> stop {false};
    std::atomic<bool> done {false};
    int result = 1;
    const pthread_t mainThread = pthread_self();
    std::thread worker([&] {
        result = runBackup(request, emitLine, stop);
        done = true;
        pthread_kill(mainThread, SIGUSR1);
    });

    int received = 0;
    while (!done) {
        sigwait(&waited, &received);
        if (received == SIGINT || received == SIGTERM)
            break;
    }
    if (done) {
        worker.join();
        if (result != 0)
            made.removeEmpty();
        return result;
    }

    // Stopped: the session ends at its next read; one stuck on a silent
    // device is left behind once the partial folder is gone. Its wait ends
    // before the program that started it kills it (3 s after asking).
    stop = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A backup that was whole before the stop reached it stays.
    if (done && result == 0) {
        worker.join();
        return 0;
    }
    std::error_code error;
    std::filesystem::remove_all(partialFolder(request), error);
    made.removeEmpty();
    std::fflush(stdout);
    // Ended like the other lines: the caller reads both streams merged.
    std::fputs("Harrowmoss: stopped\r\n", stderr);
    std::fflush(stderr);
    _exit(1);
}
