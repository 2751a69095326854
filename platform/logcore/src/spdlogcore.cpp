#include "spdlogcore.h"
#include "ownfilesink.h"
#include "personfolders.h"
#include "privatefolder.h"
#include "utf8codec.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

namespace fs = std::filesystem;

namespace
{
    std::mutex g_mutex;
    std::map<const void *, std::shared_ptr<spdlog::logger>> g_byModule; // module base -> its log
    std::map<std::string, std::shared_ptr<spdlog::logger>> g_byFile;    // one logger per file
    std::shared_ptr<spdlog::logger> g_lastOpened;                       // for modules that opened none
    std::set<std::string> g_refused;                                    // log paths passed over, told once
    std::atomic<bool> g_console {false};
    std::atomic<bool> g_commandLine {false}; // a tool that makes no folder of its own

    const void *moduleOf(const void *address)
    {
        Dl_info info {};
        if (address && dladdr(address, &info) && info.dli_fbase)
            return info.dli_fbase;
        return nullptr;
    }

    // The logs name the phone, its serial number and the person's folders:
    // a log folder the program makes is for them alone (0700, its missing
    // parents too), whatever the umask. A folder that stands already keeps
    // its mode, but the program's own (ownFolder), which it tightens.
    bool usableFolder(const fs::path &dir, bool ownFolder)
    {
        std::error_code ec;
        if (ownFolder || !fs::exists(dir, ec))
            PrivateFolder::make(dir.string());
        return fs::is_directory(dir, ec) && ::access(dir.c_str(), W_OK) == 0;
    }

    fs::path userFolderLog()
    {
        return fs::path(PersonFolders::data()) / "log";
    }

    const std::string &logFolder()
    {
        static const std::string folder = [] {
            const char *env = std::getenv("QUENROW_LOG_DIR");
            if (g_commandLine) {
                // Only a folder the caller named and made: else standard error.
                std::error_code ec;
                const bool named = env && *env && fs::is_directory(env, ec) && ::access(env, W_OK) == 0;
                if (!named)
                    g_console = true;
                return named ? std::string(env) : std::string();
            }
            if (env && *env && usableFolder(env, false))
                return std::string(env);
            const fs::path user = userFolderLog();
            usableFolder(user, true);
            return user.string();
        }();
        return folder;
    }

    std::string toUtf8(const wchar_t *text)
    {
        return text ? utf8codec::encode(text) : std::string();
    }

    void openLog(const void *module, const std::string &fileName)
    {
        if (fileName.empty())
            return;
        const std::string &folder = logFolder();
        if (folder.empty() && !fs::path(fileName).is_absolute())
            return; // a command-line tool without a log folder: standard error only
        const fs::path path = fs::path(fileName).is_absolute() ? fs::path(fileName) : fs::path(folder) / fileName;
        std::lock_guard<std::mutex> lock(g_mutex);
        auto &logger = g_byFile[path.string()];
        if (!logger) {
            // Each log file for its owner alone (0600), whatever the umask,
            // also one an earlier version left open to others. A link, or a
            // file another user put there (a QUENROW_LOG_DIR others may
            // write to), is neither written nor changed: a fresh file of our
            // own beside it takes the entries, or none does; stderr tells
            // which, once.
            OwnFileSink::Found found = OwnFileSink::Found::Failed;
            std::string used;
            auto sink = OwnFileSink::open(path.string(), &found, &used);
            if (found == OwnFileSink::Found::Refused && g_refused.insert(path.string()).second) {
                const std::string instead = sink ? "the log goes to " + used : std::string("nothing is logged");
                std::fprintf(stderr, "log: %s is a link, another user's file or no regular file: left as it is, %s\n",
                             path.c_str(), instead.c_str());
            }
            if (!sink) {
                g_byFile.erase(path.string());
                return;
            }
            logger = std::make_shared<spdlog::logger>(path.filename().string(), sink);
            logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%t] %v");
            logger->set_level(spdlog::level::trace);
            logger->flush_on(spdlog::level::trace); // a crash must not eat the last lines
        }
        g_byModule[module] = logger;
        g_lastOpened = logger;
    }

    std::shared_ptr<spdlog::logger> loggerFor(const void *module)
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_byModule.find(module);
        return it != g_byModule.end() ? it->second : g_lastOpened;
    }

    spdlog::level::level_enum toSpdLevel(int level)
    {
        switch (level) {
        case 0: return spdlog::level::trace;
        case 1: return spdlog::level::debug;
        case SPDLOG_LEVEL_INFO: return spdlog::level::info;
        case 3: return spdlog::level::warn;
        case SPDLOG_LEVEL_ERROR: return spdlog::level::err;
        default: return spdlog::level::critical;
        }
    }

    // One entry is one line: what it quotes (a folder's name, a device's
    // words) may hold line breaks and other control characters, which come
    // out as escapes, and a backslash is doubled so that an escape is told
    // from the same characters in a name. Text is UTF-8; C1 controls and the
    // Unicode line and paragraph separators break lines in some readers too.
    std::string escapedControls(const std::string &text)
    {
        std::string out;
        out.reserve(text.size());
        char escape[8];
        for (size_t i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte == '\\') {
                // Else a name holding the two characters "\n" reads as an escaped line break.
                out += "\\\\";
            } else if (byte == '\n') {
                out += "\\n";
            } else if (byte == '\r') {
                out += "\\r";
            } else if (byte == '\t') {
                out += "\\t";
            } else if (byte < 0x20 || byte == 0x7f) {
                std::snprintf(escape, sizeof escape, "\\x%02x", byte);
                out += escape;
            } else if (byte == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80
                       && static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(text[++i]));
                out += escape;
            } else if (byte == 0xe2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80
                       && (static_cast<unsigned char>(text[i + 2]) == 0xa8
                           || static_cast<unsigned char>(text[i + 2]) == 0xa9)) {
                out += static_cast<unsigned char>(text[i + 2]) == 0xa8 ? "\\u2028" : "\\u2029";
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    }

    void writeEntry(const void *module, const char *sourceFile, int line, int level, std::string text)
    {
        // The caller's own line end is no part of what it says.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        text = escapedControls(text);
        const char *base = sourceFile ? std::strrchr(sourceFile, '/') : nullptr;
        const char *file = base ? base + 1 : (sourceFile ? sourceFile : "");
        if (g_console)
            std::fprintf(stderr, "[%d] %s:%d %s\n", level, file, line, text.c_str());
        auto logger = loggerFor(module);
        if (logger)
            logger->log(toSpdLevel(level), "[{}] {}:{} {}", level, file, line, text);
    }

    std::string formatNarrow(const char *format, va_list args)
    {
        va_list measure;
        va_copy(measure, args);
        const int size = std::vsnprintf(nullptr, 0, format, measure);
        va_end(measure);
        if (size <= 0)
            return {};
        std::string out(size_t(size) + 1, '\0');
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(size_t(size));
        return out;
    }

    std::string formatWide(const wchar_t *format, va_list args)
    {
        // vswprintf cannot measure; grow the buffer until the text fits.
        for (size_t capacity = 512; capacity <= (size_t(1) << 22); capacity *= 4) {
            std::vector<wchar_t> buffer(capacity);
            va_list attempt;
            va_copy(attempt, args);
            const int size = std::vswprintf(buffer.data(), capacity, format, attempt);
            va_end(attempt);
            if (size >= 0)
                return toUtf8(buffer.data());
        }
        return toUtf8(format); // the values could not be formatted; keep the message itself
    }
}

extern "C" {

void InitSpdLogA(const char *fileName, const char *)
{
    try {
        openLog(moduleOf(__builtin_return_address(0)), fileName ? fileName : "");
    } catch (...) {
    }
}

void InitSpdLogW(const wchar_t *fileName, const wchar_t *)
{
    try {
        openLog(moduleOf(__builtin_return_address(0)), toUtf8(fileName));
    } catch (...) {
    }
}

void SpdLogA(const char *sourceFile, int line, int level, const char *format, ...)
{
    if (!format)
        return;
    try {
        const void *module = moduleOf(__builtin_return_address(0));
        va_list args;
        va_start(args, format);
        std::string text = formatNarrow(format, args);
        va_end(args);
        writeEntry(module, sourceFile, line, level, std::move(text));
    } catch (...) {
    }
}

void SpdLogW(const char *sourceFile, int line, int level, const wchar_t *format, ...)
{
    if (!format)
        return;
    try {
        const void *module = moduleOf(__builtin_return_address(0));
        va_list args;
        va_start(args, format);
        std::string text = formatWide(format, args);
        va_end(args);
        writeEntry(module, sourceFile, line, level, std::move(text));
    } catch (...) {
    }
}

void SpdLogEnableConsoleOutput(bool enable)
{
    g_console = enable;
}

void SpdLogForCommandLineTool(void)
{
    g_commandLine = true;
    try {
        logFolder();
    } catch (...) {
    }
}

const char *SpdLogFolder(void)
{
    try {
        return logFolder().c_str();
    } catch (...) {
        return "";
    }
}

}
