// vardex-scan: drives one scan of the engine and prints its events as JSON Lines.
//
//   vardex-scan --backup DIR --mask HEX [--mode 1|2] [--udid UDID] --out DIR [--count]
//   vardex-scan --owner --backup DIR
//   vardex-scan --udid UDID --export DEVICEPATH --out DIR

#include "dbrecords.h"
#include "decryptionpart.h"
#include "idbexecutor.h"
#include "jsonline.h"
#include "recordjson.h"
#include "scanerror.h"
#include "spdlogcore.h"
#include "stopflag.h"
#include "toolusage.h"
#include "utf8codec.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include <dirent.h>

namespace
{
    struct Options
    {
        std::string backup;
        std::string out;
        std::string udid;
        std::string exportPath;
        bool exportGiven = false; // an empty path is the engine's to refuse
        long long mask = 0;
        int mode = DBMODE_BACKUP;
        bool count = false;
        bool owner = false;
        bool backupGiven = false; // an empty --backup is a valid (ownerless) answer
        bool maskGiven = false;
        bool outGiven = false;
    };

    const char kUsage[] = "usage: vardex-scan --backup DIR --mask HEX [--mode 1|2] [--udid UDID] --out DIR [--count]\n"
                          "       vardex-scan --owner --backup DIR\n"
                          "       vardex-scan --udid UDID --export DEVICEPATH --out DIR\n";

    struct ScanState
    {
        bool count = false;
        std::map<int, long long> records;
        bool failed = false;
        bool backupFailed = false;
        bool ended = false; // the scan's end event came
    };

    void writeLine(const std::string &line)
    {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }

    // SIGINT or SIGTERM stops a running scan or export the way the program's
    // stop button does: the engine ends at its next stop point, so every line
    // it printed is whole. A stop that came before the engine cleared its
    // flag at the start is given again at its next event.
    std::atomic<IDBExecutor *> g_running {nullptr};

    void requestStop()
    {
        if (IDBExecutor *executor = g_running.load())
            executor->Stop();
    }

    void stopIfAsked()
    {
        if (StopFlag::raised())
            requestStop();
    }

    void printEvent(const int *status, int kind, int value, const void *record, void *)
    {
        stopIfAsked();
        writeLine(EventToJson(*status, kind, value, record));
    }

    // Every event as its line, or with --count one line per category; a
    // category that could not be scanned is also told on stderr.
    void scanEvent(const int *status, int kind, int value, const void *record, void *user)
    {
        auto *state = static_cast<ScanState *>(user);
        stopIfAsked();
        if (*status == DBSTATUS_ERROR) {
            state->failed = true;
            state->backupFailed = state->backupFailed || ScanError::IsBackupError(value);
            const auto *error = static_cast<const STCategoryError *>(record);
            std::vector<std::string> lacking;
            if (error) {
                for (const std::wstring &name : error->lacking)
                    lacking.push_back(utf8codec::encode(name));
            }
            std::fprintf(stderr, "vardex-scan: category 0x%X %s\n", unsigned(kind),
                         ScanError::Told(value, error ? utf8codec::encode(error->table) : std::string(),
                                         error && error->inPart, lacking)
                             .c_str());
        }
        if (*status == DBSTATUS_PROGRESS && kind == DBPROGRESS_SCAN_END)
            state->ended = true;
        if (!state->count) {
            writeLine(EventToJson(*status, kind, value, record));
        } else if (*status == DBSTATUS_RECORD) {
            ++state->records[kind];
        } else if (*status == DBSTATUS_PROGRESS && kind == DBPROGRESS_CATEGORY_END) {
            writeLine(JsonLine().add("kind", value).add("records", int64_t(state->records[value])).str());
        }
    }

    ToolUsage::Parsed parse(int argc, char **argv, Options &options)
    {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            const bool hasValue = i + 1 < argc;
            if (ToolUsage::isHelp(argv[i])) {
                return ToolUsage::Parsed::Help;
            } else if (arg == "--count") {
                options.count = true;
            } else if (arg == "--owner") {
                options.owner = true;
            } else if (!hasValue) {
                return ToolUsage::Parsed::Bad;
            } else if (arg == "--backup") {
                options.backup = argv[++i];
                options.backupGiven = true;
            } else if (arg == "--out") {
                options.out = argv[++i];
                options.outGiven = true;
            } else if (arg == "--udid") {
                options.udid = argv[++i];
            } else if (arg == "--export") {
                options.exportPath = argv[++i];
                options.exportGiven = true;
            } else if (arg == "--mask") {
                char *end = nullptr;
                options.mask = std::strtoll(argv[++i], &end, 16);
                if (!end || *end)
                    return ToolUsage::Parsed::Bad;
                options.maskGiven = true;
            } else if (arg == "--mode") {
                options.mode = std::atoi(argv[++i]);
            } else {
                return ToolUsage::Parsed::Bad;
            }
        }
        bool complete = false;
        if (options.owner)
            complete = !options.exportGiven && options.backupGiven;
        else if (options.exportGiven)
            complete = options.outGiven;
        else
            complete = options.backupGiven && options.maskGiven && options.outGiven;
        return complete ? ToolUsage::Parsed::Run : ToolUsage::Parsed::Bad;
    }

    // A backup folder that cannot be opened, or a decryption that did not
    // finish, is told by name before anything is scanned; "" for one the
    // scan may read. An empty path is the engine's to answer.
    std::string unreadableBackup(const std::string &backup)
    {
        if (backup.empty())
            return {};
        errno = 0;
        DIR *dir = ::opendir(backup.c_str());
        if (!dir)
            return "cannot read " + backup + ": " + std::strerror(errno ? errno : EIO);
        ::closedir(dir);
        return DecryptionPart::refusal(backup);
    }

    // From the start, before the libraries' own: a signal then stops the run
    // as it does later.
    void catchFromStart()
    {
        StopFlag::catchSignals();
    }

    // A stopped run says so, once its lines are out, and ends with 1.
    int stopped()
    {
        std::fflush(stdout);
        std::fputs("vardex-scan: stopped\n", stderr);
        return 1;
    }
}

QUENROW_CATCH_FROM_START(catchFromStart);

int main(int argc, char **argv)
{
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);

    Options options;
    if (const ToolUsage::Parsed parsed = parse(argc, argv, options); parsed != ToolUsage::Parsed::Run)
        return ToolUsage::print(kUsage, parsed == ToolUsage::Parsed::Help);
    StopFlag::catchSignals(requestStop);

    // The owner of a folder that cannot be read is no answer; for a scan
    // that is each category's error, as the engine tells it. A decryption
    // that did not finish is no backup at all.
    std::string refused;
    if (options.owner)
        refused = unreadableBackup(options.backup);
    else if (!options.exportGiven && options.mode == DBMODE_BACKUP)
        refused = DecryptionPart::refusal(options.backup);
    if (!refused.empty()) {
        std::fprintf(stderr, "vardex-scan: %s\n", refused.c_str());
        return ScanError::NoBackup;
    }

    SpdLogForCommandLineTool();
    IDBExecutor *raw = nullptr;
    if (!InitDBExecutor(&raw)) {
        std::fputs("vardex-scan: the engine could not be started\n", stderr);
        return 1;
    }
    std::unique_ptr<IDBExecutor> executor(raw);

    if (options.owner) {
        // A plain line: the owner, or nothing when there is none.
        const std::string owner = utf8codec::encode(executor->GetWhatsAppOwner(utf8codec::decode(options.backup)));
        if (StopFlag::raised())
            return stopped();
        writeLine(owner);
        return 0;
    }

    if (options.exportGiven) {
        std::setvbuf(stdout, nullptr, _IOLBF, 0); // progress is read while the copy runs
        executor->SetCallback(printEvent, nullptr);
        const int connected = executor->ConnectDevice(utf8codec::decode(options.udid));
        if (connected != 0) {
            std::fprintf(stderr, "vardex-scan: could not connect to the device (%d)\n", connected);
            return 1;
        }
        g_running = executor.get();
        const int result = executor->ExportFromDevice(utf8codec::decode(options.out),
                                                      utf8codec::decode(options.exportPath), 0);
        g_running = nullptr;
        executor->DisconnectDevice();
        writeLine(JsonLine().add("export", result).str());
        if (result != 0 && StopFlag::raised())
            return stopped();
        std::fflush(stdout);
        return result == 0 ? 0 : 1;
    }

    DBExecutorParam param;
    param.backupPath = utf8codec::decode(options.backup);
    param.outputDir = utf8codec::decode(options.out);
    param.mode = options.mode;
    param.categoryMask = int32_t(options.mask);
    executor->SetParam(param);

    ScanState state;
    state.count = options.count;
    executor->SetCallback(scanEvent, &state);

    if (!options.udid.empty()) {
        const int connected = executor->ConnectDevice(utf8codec::decode(options.udid));
        if (connected != 0) {
            std::fprintf(stderr, "vardex-scan: could not connect to the device (%d)\n", connected);
            return 1;
        }
    }
    g_running = executor.get();
    if (!StopFlag::raised())
        executor->Start();
    g_running = nullptr;
    if (!options.udid.empty())
        executor->DisconnectDevice();
    // Only a scan that never reached its end event was stopped.
    if (StopFlag::raised() && !state.ended)
        return stopped();
    std::fflush(stdout);
    return ScanError::ExitCode(state.failed, state.backupFailed);
}
