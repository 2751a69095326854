// Damaged input is told apart from no data: a database that exists but
// cannot be read is an error of its category, a backup folder or
// Manifest.db that cannot be read an error of every category before
// anything is scanned; what can be read still comes through in full.

#include "backupbuilder.h"
#include "dbmediamanager.h"
#include "iosschemas.h"
#include "linebackup.h"
#include "scanrecorder.h"
#include "systemschemas.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>

using namespace testsupport;
namespace fs = std::filesystem;

namespace
{
    // Enough messages to fill many pages, so that a cut-off file loses rows.
    const std::string ManyMessages =
        "INSERT INTO handle (ROWID, id, country, service) VALUES (1, '+15550001', 'us', 'iMessage');"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
        " INSERT INTO message (ROWID, guid, text, handle_id, service, date, is_from_me)"
        " SELECT i, 'm' || i, printf('message %d %.*c', i, 80, 'x'), 1, 'iMessage', i, 0 FROM n;";
    const std::string Calls =
        "INSERT INTO ZCALLRECORD (Z_PK, ZANSWERED, ZORIGINATED, ZDATE, ZDURATION, ZSERVICE_PROVIDER) VALUES"
        " (1, 1, 1, 700000000, 62, 'com.apple.Telephony'), (2, 0, 0, 700000100, 0, 'com.apple.Telephony');"
        "INSERT INTO ZHANDLE (Z_PK, ZNORMALIZEDVALUE, ZVALUE) VALUES (1, '+41791234567', '079 123 45 67');";

    const int32_t Mask = DBAPP_MANIFEST | DBAPP_SMS | DBAPP_CALL_HISTORY | DBAPP_LINE;

    struct Backup
    {
        std::string folder;
        std::string sms; // local path of sms.db
    };

    Backup sampleBackup(const std::string &name, bool withMessages = true)
    {
        BackupBuilder backup(freshFolder(name));
        std::string sms;
        if (withMessages)
            sms = backup.pathOf(backup.addDatabase("HomeDomain", "Library/SMS/sms.db",
                                                   std::string(SmsSchema) + SmsRecoverableSchema + ManyMessages));
        backup.addDatabase(schema::HomeDomain, schema::CallHistoryPath, std::string(schema::CallHistorySchema) + Calls);
        backup.write();
        return {backup.folder(), sms};
    }

    // Pseudo-random bytes, the same on every run.
    std::string noise(size_t size)
    {
        std::mt19937 random(35);
        std::string bytes(size, '\0');
        for (char &byte : bytes)
            byte = char(random());
        return bytes;
    }

    void truncateHalf(const std::string &path)
    {
        fs::resize_file(path, fs::file_size(path) / 2);
    }

    // A database in place of another: valid, but without the tables wanted.
    // A page of a database overwritten with zeros, as a disk's bad sector
    // leaves it; pages count from 1.
    void zeroPage(const std::string &path, int page)
    {
        std::string bytes = readFile(path);
        const size_t field = size_t(uint8_t(bytes[16])) << 8 | uint8_t(bytes[17]);
        const size_t size = field == 1 ? 65536 : field;
        bytes.replace(size * size_t(page - 1), size, std::string(size, '\0'));
        writeFile(path, bytes);
    }

    void replaceWithForeignDatabase(const std::string &path)
    {
        fs::remove(path);
        execSql(path, "CREATE TABLE unrelated (x); INSERT INTO unrelated VALUES (1);");
    }

    void replaceWithFolder(const std::string &path)
    {
        fs::remove(path);
        fs::create_directory(path);
    }

    std::vector<std::string> errorLines(const std::vector<std::string> &lines)
    {
        std::vector<std::string> errors;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(errors),
                     [](const std::string &line) { return line.rfind("{\"status\":2,", 0) == 0; });
        return errors;
    }

    struct Told
    {
        int32_t category;
        int error;
        std::string table = {}; // the table the error names
        bool inPart = false;    // the category's other statements were read
        std::vector<std::string> lacking = {};
    };

    struct Case
    {
        const char *name;
        std::function<void(Backup &)> damage;
        std::vector<Told> failed; // in the order they are told
    };
}

TEST(DamagedBackup, EachDamageIsTheErrorOfItsCategoryAndTheRestComesThroughWhole)
{
    const Backup intact = sampleBackup("intact");
    const auto reference = scanEvents({intact.folder, freshFolder("intact-out"), Mask});
    ASSERT_TRUE(errorLines(reference).empty());
    ASSERT_EQ(recordLines(reference, DBAPP_SMS).size(), 400u);
    ASSERT_EQ(recordLines(reference, DBAPP_CALL_HISTORY).size(), 2u);

    const std::vector<Case> cases = {
        {"truncated sms.db", [](Backup &b) { truncateHalf(b.sms); }, {{DBAPP_SMS, DBERROR_MALFORMED}}},
        {"sms.db scrambled whole",
         [](Backup &b) { writeFile(b.sms, noise(fs::file_size(b.sms))); },
         {{DBAPP_SMS, DBERROR_NOT_A_DATABASE}}},
        {"sms.db scrambled behind its header",
         [](Backup &b) {
             const std::string bytes = readFile(b.sms);
             writeFile(b.sms, bytes.substr(0, 100) + noise(bytes.size() - 100));
         },
         {{DBAPP_SMS, DBERROR_MALFORMED}}},
        {"sms.db without its tables", [](Backup &b) { replaceWithForeignDatabase(b.sms); },
         {{DBAPP_SMS, DBERROR_NO_TABLES, "message", false,
           {"message", "handle", "chat", "message_attachment_join", "attachment", "chat_handle_join"}}}},
        {"sms.db cannot be read", [](Backup &b) { replaceWithFolder(b.sms); }, {{DBAPP_SMS, DBERROR_UNREADABLE}}},
        {"sms.db's messages without their text", [](Backup &b) { execSql(b.sms, "ALTER TABLE message DROP COLUMN text;"); },
         {{DBAPP_SMS, DBERROR_NO_COLUMNS, "message", true, {"message.text"}}}},
        // The backup names the missing table here: what is told is a table of ours.
        {"sms.db's messages a view of a table it lacks",
         [](Backup &b) {
             execSql(b.sms, "DROP TABLE message; CREATE VIEW message AS SELECT * FROM \"<b>gone</b>\";");
         },
         {{DBAPP_SMS, DBERROR_NO_TABLES, "message", false, {"message"}}}},
        // The file list is what the LINE task looks its databases up in:
        // its damage is told as the file list's. Its table's one page is
        // gone: nothing of it can be read.
        {"Manifest.db's file table zeroed", [](Backup &b) { zeroPage(b.folder + "/Manifest.db", 2); },
         {{DBAPP_LINE, DBERROR_MANIFEST_DAMAGED}, {DBAPP_MANIFEST, DBERROR_MANIFEST_DAMAGED}}},
        {"no sms.db at all: no messages, no error", [](Backup &b) { fs::remove(b.sms); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Backup backup = sampleBackup("damaged");
        c.damage(backup);
        const auto before = snapshot(backup.folder);
        const auto lines = scanEvents({backup.folder, freshFolder("damaged-out"), Mask});
        EXPECT_TRUE(snapshot(backup.folder) == before);

        std::vector<std::string> expected;
        for (const Told &told : c.failed)
            expected.push_back(errorLine(told.category, told.error, told.table, told.inPart, told.lacking));
        EXPECT_EQ(errorLines(lines), expected);
        // An error is told within its category, before the category's end,
        // or before the scan begins when the category could not be built.
        for (const auto &[category, error, table, inPart, lacking] : c.failed) {
            const auto told = std::find(lines.begin(), lines.end(), errorLine(category, error, table, inPart, lacking));
            const auto begins = std::find(lines.begin(), lines.end(), progressLine(3, category));
            const auto ends = std::find(lines.begin(), lines.end(), progressLine(4, category));
            EXPECT_TRUE(ends == lines.end() ? told < begins : (begins < told && told < ends));
        }
        EXPECT_EQ(lines.back(), progressLine(2, 0));
        EXPECT_EQ(recordLines(lines, DBAPP_CALL_HISTORY), recordLines(reference, DBAPP_CALL_HISTORY));
        const bool manifestFailed = c.failed.size() == 2;
        if (!manifestFailed) {
            EXPECT_EQ(recordLines(lines, DBAPP_MANIFEST), recordLines(reference, DBAPP_MANIFEST));
        }
        if (c.failed.empty()) {
            EXPECT_TRUE(recordLines(lines, DBAPP_SMS).empty());
        } else if (manifestFailed) {
            EXPECT_EQ(recordLines(lines, DBAPP_SMS), recordLines(reference, DBAPP_SMS));
        }
    }
}

TEST(DamagedBackup, AnUnreadableBackupFolderIsAnErrorOfEveryCategoryBeforeAnyScan)
{
    const auto noFolder = [](Backup &b) { fs::remove_all(b.folder); };
    const auto fileInstead = [](Backup &b) {
        fs::remove_all(b.folder);
        writeFile(b.folder, "not a folder");
    };
    const auto noManifest = [](Backup &b) { fs::remove(b.folder + "/Manifest.db"); };
    const auto manifestFolder = [](Backup &b) { replaceWithFolder(b.folder + "/Manifest.db"); };
    const std::vector<std::pair<const char *, std::function<void(Backup &)>>> damages = {
        {"missing folder", noFolder},
        {"a file in place of the folder", fileInstead},
        {"no Manifest.db", noManifest},
        {"Manifest.db cannot be read", manifestFolder},
    };
    for (const auto &[name, damage] : damages) {
        SCOPED_TRACE(name);
        Backup backup = sampleBackup("unusable");
        damage(backup);
        const int error = fs::is_directory(backup.folder) ? DBERROR_NO_MANIFEST : DBERROR_NO_BACKUP;
        // Each category is told once, then the scan begins and ends with nothing in it.
        EXPECT_EQ(scanEvents({backup.folder, freshFolder("unusable-out"), Mask}),
                  (std::vector<std::string> {errorLine(DBAPP_MANIFEST, error), errorLine(DBAPP_SMS, error),
                                             errorLine(DBAPP_CALL_HISTORY, error), errorLine(DBAPP_LINE, error),
                                             progressLine(1, 0), progressLine(2, 0)}));
    }
}

// Permissions hold for a user only; root reads everything.
TEST(DamagedBackup, ADatabaseWithoutReadPermissionIsUnreadable)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files without read permission";
    Backup backup = sampleBackup("no-permission");
    fs::permissions(backup.sms, fs::perms::none);
    const auto lines = scanEvents({backup.folder, freshFolder("no-permission-out"), Mask});
    fs::permissions(backup.sms, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(errorLines(lines), (std::vector<std::string> {errorLine(DBAPP_SMS, DBERROR_UNREADABLE)}));
    EXPECT_EQ(recordLines(lines, DBAPP_CALL_HISTORY).size(), 2u);
}

// A plain backup whose Manifest.db is damaged: what the backup holds at its
// very path is still found, by the name it is stored under (the SHA-1 of
// domain and path, as the fixed databases are); a category whose look-ups
// met the damaged list is one read in part, naming Manifest.db, and a file
// it did not find is never silently absent.
TEST(DamagedBackup, ADamagedManifestIsNamedAndWhatLiesAtItsPathIsFound)
{
    const std::string held = "Library/SMS/Attachments/aa/01/IMG_0177.JPG";
    const std::string picture = std::string("\xFF\xD8\xFF\xE0", 4) + "the chat's own picture";
    const auto build = [&](const std::string &name) {
        BackupBuilder backup(freshFolder(name));
        backup.addDatabase("HomeDomain", "Library/SMS/sms.db",
                           std::string(SmsSchema) +
                               "INSERT INTO handle (ROWID, id, service) VALUES (1, '+15550001', 'iMessage');"
                               "INSERT INTO message (ROWID, guid, text, handle_id, service, date) VALUES"
                               " (1, 'm1', 'look', 1, 'iMessage', 10);"
                               "INSERT INTO attachment (ROWID, guid, created_date, filename, hide_attachment)"
                               " VALUES (1, 'a1', 1, '~/" + held + "', 0),"
                               " (2, 'a2', 2, '~/Library/SMS/Attachments/bb/02/gone.jpg', 0);"
                               "INSERT INTO message_attachment_join VALUES (1, 1), (1, 2);");
        backup.addFile("MediaDomain", held, picture);
        // A file list of many pages, so that a cut-off one loses rows.
        for (int i = 0; i < 300; ++i)
            backup.addFile("AppDomain-com.example.app", "Documents/photo" + std::to_string(i) + ".jpg", "p");
        backup.write();
        return backup.folder();
    };
    const std::string heldId = fileIdOf("MediaDomain", held);
    const int32_t mask = DBAPP_MANIFEST | DBAPP_SMS | DBAPP_3RD_IMAGE;
    const struct
    {
        const char *name;
        std::function<void(const std::string &)> damage;
        bool inPart; // what could be read of the list was
    } cases[] = {
        {"scrambled whole", [](const std::string &manifest) { writeFile(manifest, noise(fs::file_size(manifest))); },
         false},
        {"truncated", [](const std::string &manifest) { truncateHalf(manifest); }, true},
    };
    {
        const std::string folder = build("manifest-intact");
        const std::string out = freshFolder("manifest-intact-out");
        const auto lines = scanEvents({folder, out, mask});
        EXPECT_TRUE(errorLines(lines).empty());
        EXPECT_EQ(readFile(out + "/" + heldId + ".JPG"), picture);
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = build(std::string("manifest-") + c.name);
        c.damage(folder + "/Manifest.db");
        const auto before = snapshot(folder);
        const std::string out = freshFolder(std::string("manifest-out-") + c.name);
        const auto lines = scanEvents({folder, out, mask});
        EXPECT_TRUE(snapshot(folder) == before);

        // Found where the backup keeps it, and named in the message's record.
        EXPECT_EQ(readFile(out + "/" + heldId + ".JPG"), picture);
        const auto messages = recordLines(lines, DBAPP_SMS);
        ASSERT_EQ(messages.size(), 3u); // the text, then one record per attachment
        const std::string copy = "\"attachmentFile\":\"" + out + "/" + heldId + ".JPG\"";
        EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                                [&](const std::string &line) { return line.find(copy) != std::string::npos; }),
                  1);
        // Messages was read in part (the list could not be asked for the
        // file it lacks); the app photos, which only the list names, are
        // read as far as the list can be.
        const auto errors = errorLines(lines);
        EXPECT_NE(std::find(errors.begin(), errors.end(), errorLine(DBAPP_SMS, DBERROR_MANIFEST_DAMAGED, "", true)),
                  errors.end());
        EXPECT_NE(std::find(errors.begin(), errors.end(),
                            errorLine(DBAPP_3RD_IMAGE, DBERROR_MANIFEST_DAMAGED, "", c.inPart)),
                  errors.end());
        EXPECT_NE(std::find(errors.begin(), errors.end(),
                            errorLine(DBAPP_MANIFEST, DBERROR_MANIFEST_DAMAGED, "", c.inPart)),
                  errors.end());
        EXPECT_EQ(errors.size(), 3u);
        const size_t photos = recordLines(lines, DBAPP_3RD_IMAGE).size();
        EXPECT_EQ(photos > 0, c.inPart);
        EXPECT_LT(photos, 300u);
    }
}

namespace
{
    // The leaf pages of the file list's table, in the table's order, each
    // with its bytes.
    std::vector<std::pair<int, std::string>> fileTableLeaves(const std::string &manifest)
    {
        std::vector<std::pair<int, std::string>> leaves;
        sqlite3 *db = nullptr;
        sqlite3_open_v2(manifest.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *pages = nullptr;
        sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = 'Files' AND pagetype = 'leaf' ORDER BY path", -1,
                           &pages, nullptr);
        const std::string bytes = readFile(manifest);
        const size_t size = 4096;
        while (sqlite3_step(pages) == SQLITE_ROW) {
            const int page = sqlite3_column_int(pages, 0);
            leaves.emplace_back(page, bytes.substr(size * size_t(page - 1), size));
        }
        sqlite3_finalize(pages);
        sqlite3_close_v2(db);
        return leaves;
    }

    // A field's texts in record lines.
    std::multiset<std::string> fieldOf(const std::vector<std::string> &lines, const std::string &field)
    {
        std::multiset<std::string> values;
        for (const std::string &line : lines) {
            const size_t at = line.find("\"" + field + "\":\"");
            if (at == std::string::npos)
                continue;
            const size_t start = at + field.size() + 4;
            values.insert(line.substr(start, line.find('"', start) - start));
        }
        return values;
    }

    // Files of apps spread over many pages of the list among others, then
    // the databases of LINE and Voice Memos, which the list names.
    std::string appFilesBackup(const std::string &name)
    {
        BackupBuilder backup(freshFolder(name));
        for (int i = 0; i < 84; ++i) {
            const std::string n = std::to_string(i);
            backup.addFile("AppDomain-com.example.camera", "Documents/photo" + n + ".jpg", "jpeg " + n);
            backup.addFile("AppDomain-com.example.notes", "Library/Caches/cache" + n + ".dat", "cache");
            if (i % 4 == 0) {
                backup.addFile("AppDomain-com.example.reader", "Documents/book" + n + ".pdf", "%PDF " + n);
                backup.addFile("AppDomain-com.example.tunes", "Documents/song" + n + ".m4a", "m4a " + n);
                backup.addFile("AppDomain-com.example.clips", "Documents/clip" + n + ".mp4", "mp4 " + n);
            }
        }
        LineBackup line;
        line.addUser(1, "u1", "Anna", std::nullopt, std::nullopt, 1);
        line.addChat(1, "u1", 0);
        line.addMessage({1, 0, 1, 1, std::nullopt, 1500000000000, "m1", "hello", std::nullopt, std::nullopt,
                         std::nullopt});
        line.addTo(backup);
        backup.addFile("MediaDomain", "Media/Recordings/20200101 101010.m4a", "memo audio");
        backup.addDatabase(schema::CloudRecordingsDomain, "Recordings/CloudRecordings.db",
                           std::string(schema::CloudRecordings) +
                               "INSERT INTO ZCLOUDRECORDING VALUES (1, 5, 'Kitchen', 'Kitchen', 600000000, 12.5, "
                               "'20200101 101010.m4a');");
        backup.write();
        return backup.folder();
    }
}

// Pages of the file list zeroed, as bad sectors leave them: every category
// reads each row SQLite reaches, those beyond a page too, and says that it
// read in part; only the pages' own rows are lost, and no row comes twice.
// LINE and Voice Memos find their databases, named after the pages.
TEST(DamagedBackup, ZeroedPagesOfTheFileListLoseOnlyTheirRows)
{
    const int32_t mask = DBAPP_MANIFEST | DBAPP_VOICEMEMO | DBAPP_3RD_IMAGE | DBAPP_3RD_VIDEO | DBAPP_3RD_AUDIO |
                         DBAPP_3RD_DOCUMENT | DBAPP_LINE;
    const std::string intact = appFilesBackup("zeroed-page-intact");
    const auto reference = scanEvents({intact, freshFolder("zeroed-page-intact-out"), mask});
    ASSERT_TRUE(errorLines(reference).empty());
    ASSERT_EQ(recordLines(reference, DBAPP_3RD_IMAGE).size(), 84u);

    const struct
    {
        const char *name;
        std::vector<size_t> leaves; // of the table's leaves, in its order
    } cases[] = {
        {"one page amid the table", {2}},
        {"the table's first page", {0}},
        {"two pages apart", {1, 3}},
        {"two pages side by side", {2, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = appFilesBackup("zeroed-page");
        const std::string manifest = folder + "/Manifest.db";
        const auto leaves = fileTableLeaves(manifest);
        ASSERT_GE(leaves.size(), 6u);
        std::string lostPages;
        for (size_t leaf : c.leaves) {
            lostPages += leaves[leaf].second;
            zeroPage(manifest, leaves[leaf].first);
        }
        const auto before = snapshot(folder);
        const auto lines = scanEvents({folder, freshFolder("zeroed-page-out"), mask});
        EXPECT_TRUE(snapshot(folder) == before);

        // What the pages held is all that is lost.
        const auto onPages = [&](const std::string &path) { return lostPages.find(path) != std::string::npos; };
        size_t lost = 0;
        for (int32_t category : {DBAPP_3RD_IMAGE, DBAPP_3RD_VIDEO, DBAPP_3RD_AUDIO, DBAPP_3RD_DOCUMENT}) {
            std::multiset<std::string> expected;
            for (const std::string &name : fieldOf(recordLines(reference, category), "name")) {
                if (onPages("Documents/" + name))
                    ++lost;
                else
                    expected.insert(name);
            }
            EXPECT_EQ(fieldOf(recordLines(lines, category), "name"), expected) << category;
        }
        EXPECT_GT(lost, 0u);
        std::multiset<std::string> listed;
        for (const std::string &path : fieldOf(recordLines(reference, DBAPP_MANIFEST), "relativePath"))
            if (!onPages(path))
                listed.insert(path);
        EXPECT_EQ(fieldOf(recordLines(lines, DBAPP_MANIFEST), "relativePath"), listed);
        EXPECT_LT(listed.size(), recordLines(reference, DBAPP_MANIFEST).size());
        EXPECT_EQ(recordLines(lines, DBAPP_LINE).size(), recordLines(reference, DBAPP_LINE).size());
        EXPECT_EQ(fieldOf(recordLines(lines, DBAPP_VOICEMEMO), "label"), std::multiset<std::string>{"Kitchen"});
        EXPECT_FALSE(fieldOf(recordLines(lines, DBAPP_VOICEMEMO), "file").count(""));

        // Each category that read the list, or looked its databases up in
        // it, names it, as read in part.
        std::vector<std::string> expectedErrors;
        for (int32_t category : {DBAPP_MANIFEST, DBAPP_VOICEMEMO, DBAPP_3RD_IMAGE, DBAPP_3RD_VIDEO, DBAPP_3RD_AUDIO,
                                 DBAPP_3RD_DOCUMENT, DBAPP_LINE})
            expectedErrors.push_back(errorLine(category, DBERROR_MANIFEST_DAMAGED, "", true));
        EXPECT_EQ(errorLines(lines), expectedErrors);
    }
}

namespace
{
    // What each category told of the pages of a damaged Manifest.db that
    // could not be read.
    std::map<int32_t, uint64_t> unreadablePagesTold(const ScanRequest &request)
    {
        std::map<int32_t, uint64_t> told;
        IDBExecutor *raw = nullptr;
        if (!InitDBExecutor(&raw))
            return told;
        std::unique_ptr<IDBExecutor> executor(raw);
        DBExecutorParam param;
        param.backupPath = widen(request.backup);
        param.outputDir = widen(request.out);
        param.mode = DBMODE_BACKUP;
        param.categoryMask = request.mask;
        executor->SetParam(param);
        executor->SetCallback(
            [](const int *status, int kind, int value, const void *record, void *user) {
                if (*status == DBSTATUS_ERROR && value == DBERROR_MANIFEST_DAMAGED && record)
                    (*static_cast<std::map<int32_t, uint64_t> *>(user))[kind] =
                        static_cast<const STCategoryError *>(record)->unreadablePages;
            },
            &told);
        executor->Start();
        return told;
    }

    // The app files' backup with a file list of 1 KiB pages and many more
    // files, so that its table has interior pages below its root.
    std::string deepAppFilesBackup(const std::string &name)
    {
        const std::string folder = appFilesBackup(name);
        execSql(folder + "/Manifest.db",
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500)"
                " INSERT INTO Files SELECT printf('%040x', i), 'HomeDomain', 'Library/Preferences/p' || i || '.plist',"
                " 1, NULL FROM n;"
                "PRAGMA page_size = 1024; VACUUM;");
        return folder;
    }

    // The file list table's root and its interior pages below it.
    std::vector<int> fileTableInteriors(const std::string &manifest)
    {
        std::vector<int> pages;
        sqlite3 *db = nullptr;
        sqlite3_open_v2(manifest.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = 'Files' AND pagetype = 'internal' ORDER BY path",
                           -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            pages.push_back(sqlite3_column_int(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close_v2(db);
        return pages;
    }
}

// A damaged root or interior page of the file list's table loses no row:
// the leaves below it are read all the same. Every app file is listed,
// once, and each category that read the list tells that one page of it
// could not be read.
TEST(DamagedBackup, ADamagedRootOrInteriorPageOfTheFileListLosesNoRow)
{
    const int32_t mask = DBAPP_MANIFEST | DBAPP_VOICEMEMO | DBAPP_3RD_IMAGE | DBAPP_3RD_VIDEO | DBAPP_3RD_AUDIO |
                         DBAPP_3RD_DOCUMENT | DBAPP_LINE;
    const std::string intact = deepAppFilesBackup("tree-page-intact");
    const auto reference = scanEvents({intact, freshFolder("tree-page-intact-out"), mask});
    ASSERT_TRUE(errorLines(reference).empty());
    ASSERT_EQ(recordLines(reference, DBAPP_3RD_IMAGE).size(), 84u);

    const struct
    {
        const char *name;
        size_t page;  // of the table's interior pages, its root first
        bool garbage; // else zeroed
    } cases[] = {
        {"the root zeroed", 0, false},
        {"garbage in the interior page above the app files", 1, true},
        {"the interior page above the app files zeroed", 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = deepAppFilesBackup("tree-page");
        const std::string manifest = folder + "/Manifest.db";
        const std::vector<int> interiors = fileTableInteriors(manifest);
        ASSERT_GE(interiors.size(), 3u);
        std::string bytes = readFile(manifest);
        bytes.replace(1024 * size_t(interiors[c.page] - 1), 1024, c.garbage ? noise(1024) : std::string(1024, '\0'));
        writeFile(manifest, bytes);
        const auto before = snapshot(folder);
        const auto lines = scanEvents({folder, freshFolder("tree-page-out"), mask});
        EXPECT_TRUE(snapshot(folder) == before);

        for (int32_t category : {DBAPP_3RD_IMAGE, DBAPP_3RD_VIDEO, DBAPP_3RD_AUDIO, DBAPP_3RD_DOCUMENT})
            EXPECT_EQ(fieldOf(recordLines(lines, category), "name"), fieldOf(recordLines(reference, category), "name"))
                << category;
        EXPECT_EQ(fieldOf(recordLines(lines, DBAPP_MANIFEST), "fileID"),
                  fieldOf(recordLines(reference, DBAPP_MANIFEST), "fileID"));
        EXPECT_EQ(recordLines(lines, DBAPP_LINE).size(), recordLines(reference, DBAPP_LINE).size());
        EXPECT_EQ(fieldOf(recordLines(lines, DBAPP_VOICEMEMO), "label"), std::multiset<std::string>{"Kitchen"});

        std::vector<std::string> expectedErrors;
        std::map<int32_t, uint64_t> expectedPages;
        for (int32_t category : {DBAPP_MANIFEST, DBAPP_VOICEMEMO, DBAPP_3RD_IMAGE, DBAPP_3RD_VIDEO, DBAPP_3RD_AUDIO,
                                 DBAPP_3RD_DOCUMENT, DBAPP_LINE}) {
            expectedErrors.push_back(errorLine(category, DBERROR_MANIFEST_DAMAGED, "", true));
            expectedPages[category] = 1;
        }
        EXPECT_EQ(errorLines(lines), expectedErrors);
        EXPECT_EQ(unreadablePagesTold({folder, freshFolder("tree-page-told"), mask}), expectedPages);
    }
}

// Where only an index of the list is damaged, its table is read whole
// through its own pages: nothing is lost and nothing is told.
TEST(DamagedBackup, ADamagedIndexOfTheFileListLosesNothing)
{
    const int32_t mask = DBAPP_3RD_IMAGE | DBAPP_3RD_DOCUMENT | DBAPP_VOICEMEMO;
    const std::string intact = appFilesBackup("zeroed-index-intact");
    const auto reference = scanEvents({intact, freshFolder("zeroed-index-intact-out"), mask});
    const std::string folder = appFilesBackup("zeroed-index");
    sqlite3 *db = nullptr;
    sqlite3_open_v2((folder + "/Manifest.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *pages = nullptr;
    sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name IN ('FilesFlagsIdx', 'FilesRelativePathIdx')", -1,
                       &pages, nullptr);
    std::vector<int> indexPages;
    while (sqlite3_step(pages) == SQLITE_ROW)
        indexPages.push_back(sqlite3_column_int(pages, 0));
    sqlite3_finalize(pages);
    sqlite3_close_v2(db);
    ASSERT_FALSE(indexPages.empty());
    for (int page : indexPages)
        zeroPage(folder + "/Manifest.db", page);

    const auto lines = scanEvents({folder, freshFolder("zeroed-index-out"), mask});
    EXPECT_TRUE(errorLines(lines).empty());
    for (int32_t category : {DBAPP_3RD_IMAGE, DBAPP_3RD_DOCUMENT})
        EXPECT_EQ(fieldOf(recordLines(lines, category), "name"), fieldOf(recordLines(reference, category), "name"));
    EXPECT_EQ(fieldOf(recordLines(lines, DBAPP_VOICEMEMO), "label"), std::multiset<std::string>{"Kitchen"});
}

// Look-ups in a list with a zeroed page answer from every row SQLite
// reaches; a file the page named is not found by a part of its name (the
// look-up says it could not read the list), but at its known domain and
// path by the name the backup stores it under.
TEST(DamagedBackup, LookUpsInAListWithAZeroedPageFindWhatLiesBeyondIt)
{
    const std::string folder = appFilesBackup("zeroed-page-lookups");
    const auto leaves = fileTableLeaves(folder + "/Manifest.db");
    ASSERT_GE(leaves.size(), 4u);
    const std::string lostPage = leaves[1].second;
    zeroPage(folder + "/Manifest.db", leaves[1].first);
    std::string lostPhoto, keptPhoto;
    for (int i = 83; i >= 0; --i) {
        const std::string name = "photo" + std::to_string(i) + ".jpg";
        (lostPage.find("Documents/" + name) != std::string::npos ? lostPhoto : keptPhoto) = name;
    }
    ASSERT_FALSE(lostPhoto.empty());
    ASSERT_FALSE(keptPhoto.empty());

    DBMediaManager &media = DBMediaManager::Instance();
    media.SetPaths(widen(folder), widen(freshFolder("zeroed-page-lookups-out")));
    const std::string camera = "AppDomain-com.example.camera";
    const uint64_t unreadable = media.UnreadableLookups();
    EXPECT_EQ(narrow(media.FindFileIdLike(widen(keptPhoto))), fileIdOf(camera, "Documents/" + keptPhoto));
    EXPECT_EQ(narrow(media.FindFileIdByNameIn(L"MediaDomain", L"Media/Recordings/", L"20200101 101010.m4a")),
              fileIdOf("MediaDomain", "Media/Recordings/20200101 101010.m4a"));
    EXPECT_EQ(media.UnreadableLookups(), unreadable);
    EXPECT_EQ(media.FindFileIdLike(widen(lostPhoto)), L"");
    EXPECT_EQ(media.UnreadableLookups(), unreadable + 1);
    EXPECT_EQ(narrow(media.FindFileIdByDomainPath(widen(camera), widen("Documents/" + lostPhoto))),
              fileIdOf(camera, "Documents/" + lostPhoto));
    media.EndScan();
}
