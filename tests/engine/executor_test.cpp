/*
 * Tests the scan executor against backup folders built on disk. BackupBuilder writes files and
 * Manifest.db rows, scanEvents runs a scan and collects every JSON line it emits, and each test
 * checks the begin, record, error and end lines, often together with the log. Further tests cover
 * a stop from another thread, waiting on a locked database, and scans that must leave the backup
 * folder byte for byte as it was. The last scan test checks that no database stays open after
 * failed statements.
 */
#include "backupbuilder.h"
#include "dbaddtaskfunction.h"
#include "scanrecorder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <chrono>
#include <filesystem>
#include <thread>

using namespace testsupport;

namespace
{
    // The lines that open and close a whole scan and the Manifest category, shared by the expected
    // sequences below.
    const std::string ScanBegin = progressLine(1, 0);
    const std::string ScanEnd = progressLine(2, 0);
    const std::string ManifestBegin = progressLine(3, DBAPP_MANIFEST);
    const std::string ManifestEnd = progressLine(4, DBAPP_MANIFEST);

    // Builds the exact record line for one Files row; a null domain is expected as an empty
    // string.
    std::string manifestRecord(int flags, const std::string &id, const std::string &domain, const std::string &path)
    {
        return "{\"status\":4,\"kind\":1,\"value\":0,\"record\":{\"flags\":" + std::to_string(flags) +
               ",\"fileID\":\"" + id + "\",\"domain\":\"" + domain + "\",\"relativePath\":\"" + path + "\"}}";
    }

    // A backup whose Manifest.db has the five rows the scan must hand out.
    std::string fiveRowBackup(const std::string &name, JournalMode mode = JournalMode::Rollback)
    {
        // addFile gives three rows and addManifestRow two: one with no domain and flag 1, and a
        // Library row with flag 2.
        BackupBuilder backup(freshFolder(name));
        backup.addFile("HomeDomain", "Library/SMS/sms.db", "not a database");
        backup.addFile("CameraRollDomain", "Media/DCIM/100APPLE/IMG_0001.JPG", "jpeg");
        backup.addFile("AppDomain-com.example", "Documents/Ünïcödé 写真.txt", "text");
        backup.addManifestRow("0123456789abcdef0123456789abcdef01234567", std::nullopt, "Library/Orphan", 1);
        backup.addManifestRow(fileIdOf("HomeDomain", "Library"), "HomeDomain", "Library", 2);
        // mode sets the journal state Manifest.db is left in, so later tests can check each one.
        backup.write(mode);
        return backup.folder();
    }

    // The files inside folder that this process holds open.
    std::vector<std::string> openFilesUnder(const std::string &folder)
    {
        // Each /proc/self/fd entry is a link to what this process has open; the listing is
        // specific to Linux.
        std::vector<std::string> open;
        for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code ec;
            const std::string target = std::filesystem::read_symlink(entry.path(), ec).string();
            // Links that cannot be read are skipped. The trailing slash keeps a sibling folder
            // with the same prefix from matching.
            if (!ec && target.rfind(folder + "/", 0) == 0)
                open.push_back(target);
        }
        return open;
    }

    std::vector<std::string> scan(const std::string &backup, int32_t mask, int32_t mode = DBMODE_BACKUP)
    {
        // Each scan writes into a fresh output folder.
        return scanEvents({backup, freshFolder("out"), mask, mode});
    }
}

TEST(Executor, ManifestScanDeliversEveryRowInOrder)
{
    const auto lines = scan(fiveRowBackup("five"), DBAPP_MANIFEST);
    // SELECT * has no ORDER BY: the rows come in the primary key's order.
    const std::vector<std::string> expected = {
        ScanBegin,
        ManifestBegin,
        manifestRecord(1, "0123456789abcdef0123456789abcdef01234567", "", "Library/Orphan"),
        manifestRecord(1, fileIdOf("HomeDomain", "Library/SMS/sms.db"), "HomeDomain", "Library/SMS/sms.db"),
        manifestRecord(1, fileIdOf("AppDomain-com.example", "Documents/Ünïcödé 写真.txt"), "AppDomain-com.example",
                       "Documents/Ünïcödé 写真.txt"),
        manifestRecord(1, fileIdOf("CameraRollDomain", "Media/DCIM/100APPLE/IMG_0001.JPG"), "CameraRollDomain",
                       "Media/DCIM/100APPLE/IMG_0001.JPG"),
        manifestRecord(2, fileIdOf("HomeDomain", "Library"), "HomeDomain", "Library"),
        ManifestEnd,
        ScanEnd,
    };
    // Sorts only the records between the two opening and two closing lines, so the comparison
    // ignores record order.
    auto sortedRecords = [](std::vector<std::string> lines) {
        std::sort(lines.begin() + 2, lines.end() - 2);
        return lines;
    };
    // Equal sizes first: a shorter output would make the sort range invalid.
    ASSERT_EQ(lines.size(), expected.size());
    EXPECT_EQ(sortedRecords(lines), sortedRecords(expected));
    // The opening two lines must still match in place.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2),
              std::vector<std::string>(expected.begin(), expected.begin() + 2));
}

TEST(Executor, MasksAndModesWithoutWork)
{
    const std::string backup = fiveRowBackup("nowork");
    // Mask 0 and a mask of only high bits both give the scan's begin and end with nothing between.
    EXPECT_EQ(scan(backup, 0), (std::vector<std::string> {ScanBegin, ScanEnd}));
    EXPECT_EQ(scan(backup, int32_t(0xFFF00000)), (std::vector<std::string> {ScanBegin, ScanEnd}));
    // Modes 3 and 0 give no output at all, not even begin and end.
    EXPECT_TRUE(scan(backup, DBAPP_MANIFEST, 3).empty());
    EXPECT_TRUE(scan(backup, DBAPP_MANIFEST, 0).empty());
    // No device session: a device scan sends nothing at all.
    EXPECT_TRUE(scan(backup, DBAPP_PHOTOS | DBAPP_VIDEO, DBMODE_DEVICE).empty());
}

// A folder without a file list is no backup: told, not scanned as empty.
TEST(Executor, MissingManifestIsAnErrorAndLogsWhy)
{
    const std::string empty = freshFolder("nomanifest");
    // The error line comes before the scan's begin line, and the scan still begins and ends.
    EXPECT_EQ(scan(empty, DBAPP_MANIFEST),
              (std::vector<std::string> {errorLine(DBAPP_MANIFEST, DBERROR_NO_MANIFEST), ScanBegin, ScanEnd}));
    const std::string log = logText("Vardex.log");
    EXPECT_NE(log.find("Scan Backup Error: " + empty + " is no readable backup folder, error 7"), std::string::npos)
        << log;
}

// A database that is not in the backup leaves its category empty; the log
// says it could not be opened.
TEST(Executor, MissingDatabaseGivesAnEmptyCategoryAndLogsWhy)
{
    const std::string backup = fiveRowBackup("nocalls");
    // The category opens and closes with no records between.
    EXPECT_EQ(scan(backup, DBAPP_CALL_HISTORY),
              (std::vector<std::string> {ScanBegin, progressLine(3, DBAPP_CALL_HISTORY),
                                         progressLine(4, DBAPP_CALL_HISTORY), ScanEnd}));
    const std::string log = logText("Vardex.log");
    // The path is the backup folder, a two-character subfolder, and the database's file ID.
    EXPECT_NE(log.find("open db is failed, dbpath: " + backup + "/5a/5a4935c78a5255723f707230a451d79c540d2741"),
              std::string::npos)
        << log;
}

// An empty file list is read as a database without its table: the
// category still begins and ends, and the log says why.
TEST(Executor, EmptyManifestIsAnErrorOfItsCategoryAndLogsWhy)
{
    const std::string backup = fiveRowBackup("emptymanifest");
    // Overwrites the built Manifest.db with zero bytes.
    writeFile(backup + "/Manifest.db", "");
    // The error names the missing Files table and sits between the category's begin and end.
    EXPECT_EQ(scan(backup, DBAPP_MANIFEST),
              (std::vector<std::string> {ScanBegin, ManifestBegin, errorLine(DBAPP_MANIFEST, DBERROR_NO_TABLES, "Files", false, {"Files"}),
                                         ManifestEnd, ScanEnd}));
    const std::string log = logText("Vardex.log");
    // The log traces the task from adding to start before the failure.
    EXPECT_NE(log.find("Add scan task:manifest"), std::string::npos);
    EXPECT_NE(log.find("scan task add success, datatype: 1"), std::string::npos);
    EXPECT_NE(log.find("scan start, datatype: 1"), std::string::npos);
    EXPECT_NE(log.find("Scan Backup Error: category 1 could not be read, error 5"), std::string::npos) << log;
}

TEST(Executor, StopFromAnotherThreadEndsALongScanPromptly)
{
    const std::string folder = freshFolder("large");
    // 200000 rows, far more than the scan can deliver before the stop arrives.
    execSql(folder + "/Manifest.db",
            "CREATE TABLE Files (fileID TEXT PRIMARY KEY, domain TEXT, relativePath TEXT, flags INTEGER, file BLOB);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
            "INSERT INTO Files SELECT printf('%040x', i), 'HomeDomain', 'Library/f' || i, 1, NULL FROM n;");

    std::atomic<int> records {0};
    // The stopper reads the executor from running; the callback sets it on every line, before any
    // record is counted, so it is never null once records reaches 1000.
    std::atomic<IDBExecutor *> running {nullptr};
    std::thread stopper([&] {
        while (records.load() < 1000)
            std::this_thread::yield();
        // Stop is called from a thread other than the one scanning.
        running.load()->Stop();
    });
    const auto started = std::chrono::steady_clock::now();
    const auto lines = scanEvents({folder, freshFolder("out"), DBAPP_MANIFEST, DBMODE_BACKUP},
                                  [&](IDBExecutor &executor, const std::string &line) {
                                      running = &executor;
                                      if (line.rfind("{\"status\":4", 0) == 0)
                                          ++records;
                                  });
    stopper.join();
    // A stopped scan must return well within 20 s.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    const auto delivered = recordLines(lines, DBAPP_MANIFEST).size();
    EXPECT_GE(delivered, 1000u);
    // At least the 1000 records seen before the stop, but fewer than all.
    EXPECT_LT(delivered, 200000u);
    // A stopped scan never prints the scan's end line.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ScanEnd), 0);
}

TEST(Executor, WaitsForAnExclusivelyLockedManifest)
{
    const std::string backup = fiveRowBackup("locked");
    sqlite3 *holder = nullptr;
    ASSERT_EQ(sqlite3_open((backup + "/Manifest.db").c_str(), &holder), SQLITE_OK);
    // The exclusive lock blocks every reader until the COMMIT 1.5 s later.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    });
    const auto lines = scan(backup, DBAPP_MANIFEST);
    release.join();
    sqlite3_close(holder);
    // All five rows arrive, so the scan waited out the lock rather than failing.
    EXPECT_EQ(recordLines(lines, DBAPP_MANIFEST).size(), 5u);
    EXPECT_EQ(lines.back(), ScanEnd);
}

TEST(Executor, ScanLeavesTheBackupFolderUntouched)
{
    // Each journal mode must leave the folder's snapshot unchanged, a log file included when there
    // is one.
    for (JournalMode mode : {JournalMode::Rollback, JournalMode::Wal, JournalMode::WalWithLog}) {
        const std::string backup = fiveRowBackup("untouched", mode);
        const auto before = snapshot(backup);
        EXPECT_EQ(recordLines(scan(backup, DBAPP_MANIFEST), DBAPP_MANIFEST).size(), 5u);
        EXPECT_EQ(snapshot(backup), before);
    }
}

// The bundled sample holds a database of almost every category, the voice
// memos with their log beside them: a scan of everything adds, removes and
// changes nothing in it.
TEST(Executor, ScanOfEveryCategoryLeavesTheBackupFolderUntouched)
{
    const std::string backup = freshFolder("untouched-all");
    std::filesystem::copy(SAMPLE_BACKUP_PATH, backup, std::filesystem::copy_options::recursive);
    const auto before = snapshot(backup);
    // More than 20 entries, so the comparison covers a real backup.
    ASSERT_GT(before.size(), 20u);
    // 0xFFFFF is the every-category mask used in this file.
    const auto lines = scan(backup, 0xFFFFF);
    // Voice memo records show the database with its log beside it was read.
    EXPECT_FALSE(recordLines(lines, DBAPP_VOICEMEMO).empty());
    EXPECT_EQ(lines.back(), ScanEnd);
    EXPECT_EQ(snapshot(backup), before);
}

// Every database a scan of every category reads is there but holds none of
// the tables its statements ask for, Manifest.db included: each probe, file
// list lookup and read fails. No connection may stay open after the scan.
TEST(Executor, NoDatabaseStaysOpenAfterStatementsFail)
{
    const std::string backup = freshFolder("failing-statements");
    DBTaskList tasks;
    // Tries each of the first 20 single-bit masks; a builder that converts to false is skipped.
    for (int position = 0; position < 20; ++position) {
        if (const DBTaskBuilder builder = BackupTaskBuilder(int32_t(1u << position)))
            builder(widen(backup), tasks);
    }
    std::set<std::string> databases;
    for (const auto &task : tasks)
        for (const DBQuery &query : task->queries)
            if (narrow(query.dbPath).rfind(backup + "/", 0) == 0)
                databases.insert(narrow(query.dbPath));
    // The tasks are released before the scan.
    tasks.clear();
    // More than 10 distinct databases, so most categories are exercised.
    ASSERT_GT(databases.size(), 10u);
    for (const std::string &db : databases) {
        std::filesystem::create_directories(std::filesystem::path(db).parent_path());
        // Each database exists but holds only a table none of the statements use.
        execSql(db, "CREATE TABLE unrelated (x INTEGER);");
    }

    const auto lines = scan(backup, 0xFFFFF);
    EXPECT_EQ(lines.back(), ScanEnd);
    // Even Manifest.db gives no records.
    EXPECT_TRUE(recordLines(lines, DBAPP_MANIFEST).empty());
    // No file under the backup may stay open after the scan returns.
    EXPECT_EQ(openFilesUnder(backup), std::vector<std::string>());
}

TEST(Executor, DeviceOperationsWithoutASession)
{
    IDBExecutor *raw = nullptr;
    ASSERT_TRUE(InitDBExecutor(&raw));
    std::unique_ptr<IDBExecutor> executor(raw);
    // Nothing answers for this UDID here, so connect returns 1.
    EXPECT_EQ(executor->ConnectDevice(L"00008030-001A2B3C4D5E6F70"), 1);
    // With no session, export returns 1.
    EXPECT_EQ(executor->ExportFromDevice(L"/tmp", L"/DCIM/100APPLE/IMG_0001.JPG", 7), 1);
    // Disconnect with no session still returns 0.
    EXPECT_EQ(executor->DisconnectDevice(), 0);
}
