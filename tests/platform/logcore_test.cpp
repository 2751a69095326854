#include "spdlogcore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
    // Logs stay between runs of the suite: start each from nothing.
    void removeLog(const std::string &name)
    {
        std::remove((std::string(SpdLogFolder()) + "/" + name).c_str());
    }

    std::vector<std::string> logLines(const std::string &name)
    {
        std::ifstream in(std::string(SpdLogFolder()) + "/" + name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
}

// QUENROW_LOG_DIR when set, else "log" in the person's data folder, the
// same tree as the program's data (logcore_default_folder runs this empty).
TEST(LogCore, FolderIsTheConfiguredOne)
{
    const char *configured = std::getenv("QUENROW_LOG_DIR");
    const char *data = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(data, nullptr);
    const std::string expected = configured && *configured ? std::string(configured)
                                                           : std::string(data) + "/Brandle/Quenrow(iOS)/log";
    EXPECT_EQ(std::string(SpdLogFolder()), expected);
}

TEST(LogCore, CallsBeforeAnyOpenAreHarmless)
{
    SpdLogA(__FILE__, __LINE__, 2, "nobody listens %d", 1);
    SpdLogW(__FILE__, __LINE__, 2, L"nobody listens %ls", L"either");
    SpdLogA(__FILE__, __LINE__, 2, nullptr);
    InitSpdLogA(nullptr, nullptr);
    InitSpdLogA("/proc/no-such-folder/cannot.log", nullptr);
}

TEST(LogCore, WritesLevelsAndUnicodeIntact)
{
    removeLog("app.txt");
    InitSpdLogW(L"app.txt", nullptr);
    InitSpdLogW(L"app.txt", nullptr); // a second open changes nothing
    SpdLogW(__FILE__, __LINE__, 2, L"%ls", L"50% é 中 😀");
    SpdLogA(__FILE__, __LINE__, 4, "%s", "x");

    const auto lines = logLines("app.txt");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("[2] "), std::string::npos);
    EXPECT_NE(lines[0].find("50% é 中 😀"), std::string::npos);
    EXPECT_NE(lines[0].find("logcore_test.cpp:"), std::string::npos);
    EXPECT_NE(lines[1].find("[4] "), std::string::npos);
    EXPECT_EQ(lines[1].substr(lines[1].size() - 2), " x");
}

TEST(LogCore, WideFormatsTakeNarrowAndWideValues)
{
    removeLog("formats.log");
    InitSpdLogA("formats.log", nullptr);
    SpdLogW(__FILE__, __LINE__, 2, L"open db is failed, dbpath: %ls (%d)", L"/tmp/ä.db", 7);
    SpdLogA(__FILE__, __LINE__, 2, "scan task add success, datatype: %d\n", 4);
    const auto lines = logLines("formats.log");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("open db is failed, dbpath: /tmp/ä.db (7)"), std::string::npos);
    EXPECT_NE(lines[1].find("scan task add success, datatype: 4"), std::string::npos);
}

// A quoted folder name or device line cannot split an entry or smuggle
// terminal controls into it, nor pass for an escape; the caller's own line
// end is dropped.
TEST(LogCore, ControlCharactersOfTheTextAreEscaped)
{
    removeLog("controls.log");
    InitSpdLogA("controls.log", nullptr);
    SpdLogA(__FILE__, __LINE__, 2, "[scanBackupsDb]=>%s",
            "/b/B\xc3\xa4" "ckup\nzwei\r\tx\x1b[2J\x7f\xc2\x85\xe2\x80\xa8 \xe4\xb8\xad C:\\n\\x1b\r\n");
    SpdLogW(__FILE__, __LINE__, 4, L"%ls", L"eins\nzwei");

    const auto lines = logLines("controls.log");
    ASSERT_EQ(lines.size(), 2u);
    // A name that holds a backslash before an "n" is told from a line break.
    const std::string expected =
        "[scanBackupsDb]=>/b/B\xc3\xa4" "ckup\\nzwei\\r\\tx\\x1b[2J\\x7f\\u0085\\u2028 \xe4\xb8\xad C:\\\\n\\\\x1b";
    EXPECT_EQ(lines[0].substr(lines[0].size() - expected.size()), expected) << lines[0];
    EXPECT_EQ(lines[1].substr(lines[1].size() - 11), " eins\\nzwei") << lines[1];
}

TEST(LogCore, ConcurrentWritersNeverTearALine)
{
    removeLog("threads.log");
    InitSpdLogA("threads.log", nullptr);
    const std::string payload(200, 'p');
    std::vector<std::thread> writers;
    for (int t = 0; t < 8; ++t) {
        writers.emplace_back([t, &payload] {
            for (int i = 0; i < 1000; ++i)
                SpdLogA(__FILE__, __LINE__, 2, "writer %d line %d %s end", t, i, payload.c_str());
        });
    }
    for (auto &writer : writers)
        writer.join();

    const auto lines = logLines("threads.log");
    ASSERT_EQ(lines.size(), 8000u);
    for (const auto &line : lines)
        ASSERT_EQ(line.substr(line.size() - (payload.size() + 4)), payload + " end") << line;
}

namespace
{
    namespace fs = std::filesystem;

    unsigned modeOf(const fs::path &path)
    {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    }

    // Opens a log as the program (or a command-line tool) does under the
    // usual umask, writes an entry and ends with 0 when the log's folder has
    // folderMode and its file 0600; else it says what it found and ends
    // with 1. Run in a process of its own: the log folder is decided once.
    [[noreturn]] void openLogAndExit(bool commandLine, const fs::path &folder, unsigned folderMode)
    {
        ::umask(022);
        if (commandLine)
            SpdLogForCommandLineTool();
        InitSpdLogA("privacy.log", nullptr);
        SpdLogA(__FILE__, __LINE__, 2, "%s", "a phone's name and serial number");
        const unsigned folderFound = modeOf(folder), fileFound = modeOf(folder / "privacy.log");
        std::fprintf(stderr, "log folder %s %o, file %o\n", SpdLogFolder(), folderFound, fileFound);
        std::exit(std::string(SpdLogFolder()) == folder.string() && folderFound == folderMode && fileFound == 0600
                      ? 0
                      : 1);
    }
}

// The logs name the phone, its serial number and the person's folders: the
// log folders the program makes are 0700, every log file 0600, whatever the
// umask; those an earlier version left open are closed. A folder the person
// named and made keeps its mode.
TEST(LogCore, LogsAreForTheirOwnerAlone)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char *tmp = std::getenv("TMPDIR");
    const fs::path work = fs::path(tmp && *tmp ? tmp : "/tmp") / "log-privacy";
    struct Case
    {
        const char *name;
        bool commandLine;
        bool named;          // by QUENROW_LOG_DIR
        bool existedOpen;    // the folder and the file were there, open to all
        unsigned folderMode; // expected
    };
    const std::string dataHome = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const std::string logDir = std::getenv("QUENROW_LOG_DIR") ? std::getenv("QUENROW_LOG_DIR") : "";
    const Case cases[] = {
        {"program's own, new", false, false, false, 0700},
        {"program's own, left open", false, false, true, 0700},
        {"named, new", false, true, false, 0700},
        {"named by the person", false, true, true, 0755},
        {"a tool's, named by the person", true, true, true, 0755},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path home = work / c.name;
        fs::remove_all(home);
        const fs::path folder = c.named ? home / "logs" / "here" : home / "data/Brandle/Quenrow(iOS)/log";
        if (c.existedOpen) {
            fs::create_directories(folder);
            fs::permissions(folder, fs::perms(0755));
            std::ofstream(folder / "privacy.log") << "an earlier entry\n";
            fs::permissions(folder / "privacy.log", fs::perms(0644));
        }
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        if (c.named)
            ::setenv("QUENROW_LOG_DIR", folder.c_str(), 1);
        else
            ::unsetenv("QUENROW_LOG_DIR");
        EXPECT_EXIT(openLogAndExit(c.commandLine, folder, c.folderMode), testing::ExitedWithCode(0), "");
    }
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    ::setenv("QUENROW_LOG_DIR", logDir.c_str(), 1);
}

namespace
{
    std::string readText(const fs::path &path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The files of folder whose names begin with prefix, but for one name.
    std::vector<fs::path> filesStartingWith(const fs::path &folder, const std::string &prefix)
    {
        std::vector<fs::path> found;
        for (const auto &entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                found.push_back(entry.path());
        }
        return found;
    }
}

// A log folder others may write to (QUENROW_LOG_DIR) may hold a link planted
// where a log goes, another user's file or a pipe: none is written, nor its
// mode changed. The entries go to a fresh file of this user's beside it, and
// stderr tells so once.
TEST(LogCore, APlantedLogIsLeftAsItIs)
{
    const char *tmp = std::getenv("TMPDIR");
    const fs::path folder = fs::path(tmp && *tmp ? tmp : "/tmp") / "log-planted";
    fs::remove_all(folder);
    fs::create_directories(folder);
    struct Cleanup
    {
        fs::path folder;
        ~Cleanup() { fs::remove_all(folder); }
    } cleanup {folder};
    fs::permissions(folder, fs::perms(0777)); // anyone may put a file here
    const fs::path target = folder / "kept.txt";
    std::ofstream(target) << "kept\n";
    fs::permissions(target, fs::perms(0640));

    enum Kind { Link, DanglingLink, OtherUsersFile, Pipe };
    struct Case
    {
        const char *name;
        Kind kind;
    };
    const Case cases[] = {{"link", Link}, {"dangling link", DanglingLink}, {"another user's file", OtherUsersFile},
                          {"pipe", Pipe}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stem = std::string("planted-") + std::to_string(int(c.kind));
        const fs::path planted = folder / (stem + ".log");
        switch (c.kind) {
        case Link:
            fs::create_symlink(target, planted);
            break;
        case DanglingLink:
            fs::create_symlink(folder / "made-through-the-link.txt", planted);
            break;
        case OtherUsersFile:
            if (::geteuid() != 0)
                continue; // only root can give a file away
            std::ofstream(planted) << "theirs\n";
            fs::permissions(planted, fs::perms(0666));
            ASSERT_EQ(::chown(planted.c_str(), 65534, 65534), 0);
            break;
        case Pipe:
            ASSERT_EQ(::mkfifo(planted.c_str(), 0666), 0);
            break;
        }

        testing::internal::CaptureStderr();
        InitSpdLogA(planted.c_str(), nullptr);
        InitSpdLogA(planted.c_str(), nullptr); // told once
        SpdLogA(__FILE__, __LINE__, 2, "%s", "an entry of ours");
        const std::string told = testing::internal::GetCapturedStderr();

        // Left as it is.
        EXPECT_EQ(readText(target), "kept\n");
        EXPECT_EQ(modeOf(target), 0640u);
        EXPECT_FALSE(fs::exists(folder / "made-through-the-link.txt"));
        struct stat info {};
        ASSERT_EQ(::lstat(planted.c_str(), &info), 0);
        if (c.kind == OtherUsersFile) {
            EXPECT_EQ(readText(planted), "theirs\n");
            EXPECT_EQ(info.st_mode & 07777, 0666u);
            EXPECT_EQ(info.st_uid, 65534u);
        }
        // A fresh file of ours took the entry.
        const auto fresh = filesStartingWith(folder, stem + "-");
        ASSERT_EQ(fresh.size(), 1u);
        EXPECT_EQ(fresh.front().extension(), ".log");
        EXPECT_NE(readText(fresh.front()).find("an entry of ours"), std::string::npos);
        ASSERT_EQ(::lstat(fresh.front().c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(info.st_uid, ::geteuid());
        // Said once, naming both.
        EXPECT_NE(told.find(planted.string()), std::string::npos) << told;
        EXPECT_NE(told.find(fresh.front().string()), std::string::npos) << told;
        EXPECT_EQ(told.find('\n'), told.size() - 1) << told;
    }
}
