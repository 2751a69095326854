// Damaged input is told apart from no data: a database that exists but
// cannot be read is an error of its category, a backup folder or
// Manifest.db that cannot be read an error of every category before
// anything is scanned; what can be read still comes through in full.

#include "backupbuilder.h"
#include "iosschemas.h"
#include "scanrecorder.h"
#include "systemschemas.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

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
        // its damage is told as the file list's.
        {"truncated Manifest.db", [](Backup &b) { truncateHalf(b.folder + "/Manifest.db"); },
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
    } cases[] = {
        {"scrambled whole", [](const std::string &manifest) { writeFile(manifest, noise(fs::file_size(manifest))); }},
        {"truncated", [](const std::string &manifest) { truncateHalf(manifest); }},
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
        // Messages was read in part (the list could not be asked); the app
        // photos, which only the list names, are not read.
        const auto errors = errorLines(lines);
        EXPECT_NE(std::find(errors.begin(), errors.end(), errorLine(DBAPP_SMS, DBERROR_MANIFEST_DAMAGED, "", true)),
                  errors.end());
        EXPECT_NE(std::find(errors.begin(), errors.end(), errorLine(DBAPP_3RD_IMAGE, DBERROR_MANIFEST_DAMAGED)),
                  errors.end());
        EXPECT_NE(std::find(errors.begin(), errors.end(), errorLine(DBAPP_MANIFEST, DBERROR_MANIFEST_DAMAGED)),
                  errors.end());
        EXPECT_EQ(errors.size(), 3u);
    }
}
