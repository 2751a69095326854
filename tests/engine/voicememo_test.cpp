/*
 * Checks the voice memo scan on backups built in the test. The newer cloud recordings database can
 * keep part of its rows in a write-ahead log, and the older schema stores absolute paths. A
 * recording is looked up by its name, and CDBScanVoicememo::SearchText is also checked on its own.
 * Each test runs scanEvents for DBAPP_VOICEMEMO into a fresh output folder and compares the record
 * lines with lines built by memoLine. Snapshots taken before and after, and a look at the
 * temporary folder, check that the scan leaves the backup as it was and removes its scratch copy.
 */
#include "backupbuilder.h"
#include "dbrecords.h"
#include "dbscanvoicememo.h"
#include "recordjson.h"
#include "scanrecorder.h"
#include "systemschemas.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

using namespace testsupport;
namespace fs = std::filesystem;

namespace
{
    // The file id under which the old-schema database is written and then registered in the
    // manifest by addManifestRow.
    const char *const OldMemoDbId = "b39e461eaa52a8cc6117e343be5f7abc6bd9fca4";

    const char *const Schema = schema::CloudRecordings;
    const char *const OldSchema = schema::OldRecordings;

    // Builds an expected record through EventToJson at value 0, as the scan emits it; file is the
    // full path of the copy, or empty when no file was found.
    std::string memoLine(bool deleted, const std::wstring &label, int64_t date, double duration,
                         const std::wstring &file)
    {
        STVoicememo memo;
        memo.deleted = deleted;
        memo.label = label;
        memo.date = date;
        memo.duration = duration;
        memo.file = file;
        return EventToJson(DBSTATUS_RECORD, DBAPP_VOICEMEMO, 0, &memo);
    }

    // The path a copied recording gets: the output folder, the backup file id and the extension,
    // e.g. out + "/" + id + ".m4a", widened.
    std::wstring copyOf(const std::string &out, const std::string &fileId, const std::string &extension)
    {
        return widen(out + "/" + fileId + extension);
    }

    // Our private folders left in the temporary folder.
    std::vector<std::string> scratchFolders()
    {
        std::vector<std::string> found;
        // rfind with start position 0 can match only at the start, so this keeps just the entries
        // whose name begins with the prefix.
        for (const auto &entry : fs::directory_iterator(fs::temp_directory_path()))
            if (entry.path().filename().string().rfind("vardex-scratch-", 0) == 0)
                found.push_back(entry.path().string());
        return found;
    }

    // The recordings database of newer iOS: one recording lives only in its log.
    struct CloudBackup
    {
        // Members are initialised in the order they are declared, so the builder exists before the
        // three addFile calls below run and return their file ids.
        BackupBuilder backup {freshFolder("memo-cloud")};
        std::string kitchen = backup.addFile("MediaDomain", "Media/Recordings/20200101 101010.m4a", "kitchen audio");
        std::string gone = backup.addFile("MediaDomain", "Media/Recordings/20200102 101010.m4a", "deleted audio");
        std::string fresh = backup.addFile("MediaDomain", "Media/Recordings/20200103 101010.m4a", "fresh audio");

        // Recordings 1 to 3 go into the main database, and recording 3 has a NULL path. With
        // withLog, recording 4 exists only in the log; without it, all four go into the main file
        // with WAL journal mode, so no row depends on the log.
        explicit CloudBackup(bool withLog = true)
        {
            const std::string sql = std::string(Schema) +
                "INSERT INTO ZCLOUDRECORDING VALUES (1, 5, 'Kitchen', 'Kitchen', 600000000.75, 12.5, "
                "'20200101 101010.m4a');"
                "INSERT INTO ZCLOUDRECORDING VALUES (2, 5, 'Deleted memo', 'Deleted memo', 600000100, 3, "
                "'20200102 101010.m4a');"
                "INSERT INTO ZCLOUDRECORDING VALUES (3, 5, 'No path', 'No path', 600000150, 1, NULL);"
                "INSERT INTO ACHANGE VALUES (1, 2, X'0080');"
                "INSERT INTO ACHANGE VALUES (2, 1, X'0100');";
            const std::string logSql = "INSERT INTO ZCLOUDRECORDING VALUES (4, 5, 'Only in log', 'Only in log', "
                                       "600000200, 7.25, '20200103 101010.m4a');";
            // addWalDatabase keeps logSql out of the main file, so a scan that ignored the log
            // would report only three recordings.
            if (withLog)
                backup.addWalDatabase(schema::CloudRecordingsDomain,
                                      "Recordings/CloudRecordings.db", sql, logSql);
            else
                backup.addDatabase(schema::CloudRecordingsDomain,
                                   "Recordings/CloudRecordings.db", sql + logSql, JournalMode::Wal);
            backup.write();
        }
    };
}

TEST(VoiceMemo, LogIsAppliedToACopyAndEveryRecordingComesWithItsFile)
{
    // The expected list below shows that the fraction in 600000000.75 is dropped from the date,
    // while the duration 12.5 is kept as it is.
    CloudBackup cloud;
    const std::string &backup = cloud.backup.folder();
    const auto before = snapshot(backup);
    const std::string out = freshFolder("memo-out");

    const auto lines = scanEvents({backup, out, DBAPP_VOICEMEMO});
    const auto again = scanEvents({backup, out, DBAPP_VOICEMEMO}); // over the copies of the first scan

    const std::vector<std::string> expected = {
        memoLine(false, L"Kitchen", 600000000, 12.5, copyOf(out, cloud.kitchen, ".m4a")),
        memoLine(true, L"Deleted memo", 600000100, 3, copyOf(out, cloud.gone, ".m4a")),
        memoLine(false, L"No path", 600000150, 1, L""),
        memoLine(false, L"Only in log", 600000200, 7.25, copyOf(out, cloud.fresh, ".m4a")),
    };
    EXPECT_EQ(recordLines(lines, DBAPP_VOICEMEMO), expected);
    // The second scan meets the copies the first one left in out and must report the same paths
    // and values.
    EXPECT_EQ(again, lines);
    EXPECT_EQ(snapshot(backup), before) << "the backup itself is never written";
    EXPECT_TRUE(scratchFolders().empty()) << "the private copy goes when the scan ends";
    // Recording 4 is only in the log, yet its audio is copied too, which shows the log rows are
    // read together with the file look-up.
    EXPECT_EQ(readFile(out + "/" + cloud.fresh + ".m4a"), "fresh audio");
}

TEST(VoiceMemo, LogLeftByAnEarlierScanIsNotApplied)
{
    // Without the log, all four recordings are in the main database, so exactly four records are
    // expected.
    CloudBackup cloud(false);
    const std::string &backup = cloud.backup.folder();
    // A log of the same database with a recording the backup does not hold.
    BackupBuilder other(freshFolder("memo-other"));
    const std::string otherId = other.addWalDatabase("D", "CloudRecordings.db", std::string(Schema),
                                                     "INSERT INTO ZCLOUDRECORDING VALUES (9, 5, 'Stale', 'Stale', 1, 1, "
                                                     "'x.m4a');");
    // A database and its -wal placed in backup/temp under the name the scan uses: if the scan
    // opened or merged this pair, the row Stale would appear.
    const std::string staleCopy = backup + "/temp/CloudRecordings.db";
    fs::create_directories(backup + "/temp");
    fs::copy_file(other.pathOf(otherId), staleCopy);
    // fileIdOf gives the id of the -wal file that addWalDatabase wrote next to the database.
    fs::copy_file(other.pathOf(fileIdOf("D", "CloudRecordings.db-wal")), staleCopy + "-wal");

    const auto records = recordLines(scanEvents({backup, freshFolder("memo-out"), DBAPP_VOICEMEMO}), DBAPP_VOICEMEMO);

    // Exactly the four recordings of the backup come out, and no record has the text of the
    // foreign log.
    ASSERT_EQ(records.size(), 4u);
    for (const std::string &record : records)
        EXPECT_EQ(record.find("Stale"), std::string::npos) << record;
}

TEST(VoiceMemo, OldSchemaGivesItsLabelsAndFindsFilesByName)
{
    BackupBuilder builder(freshFolder("memo-old"));
    const std::string audio = builder.addFile("MediaDomain", "Media/Recordings/20120101 101010.m4a", "old audio");
    // The old schema keeps an absolute phone path. The second row has only the folder and no file
    // name, so no file can be found for it, and its NULL label is expected as an empty string.
    execSql(builder.pathOf(OldMemoDbId),
            std::string(OldSchema) +
                "INSERT INTO ZCLOUDRECORDING VALUES (1, 'Lecture', 350000000, 61.5, "
                "'/var/mobile/Media/Recordings/20120101 101010.m4a');"
                "INSERT INTO ZCLOUDRECORDING VALUES (2, NULL, 350000100, 2, '/var/mobile/Media/Recordings/');");
    // Registers the database written under OldMemoDbId at MediaDomain's
    // Media/Recordings/Recordings.db so that the scan finds it by that path.
    builder.addManifestRow(OldMemoDbId, "MediaDomain", "Media/Recordings/Recordings.db");
    builder.write();
    const std::string out = freshFolder("memo-old-out");

    const auto lines = scanEvents({builder.folder(), out, DBAPP_VOICEMEMO});

    // The file is still found by its name, even though the stored path starts with the phone's
    // folder rather than the backup's.
    const std::vector<std::string> expected = {
        memoLine(false, L"Lecture", 350000000, 61.5, copyOf(out, audio, ".m4a")),
        memoLine(false, L"", 350000100, 2, L""),
    };
    EXPECT_EQ(recordLines(lines, DBAPP_VOICEMEMO), expected);
}

// A recording is looked for where Voice Memos keeps recordings, by its
// whole name: another app's file of that name is not the memo's.
TEST(VoiceMemo, ARecordingIsItsOwnOrNone)
{
    // Only the first row gets a file: the others have a namesake in another app's domain, a file
    // whose name merely ends with the stored name, or one that differs only in the case of its
    // extension.
    BackupBuilder backup(freshFolder("memo-namesakes"));
    const std::string grouped =
        backup.addFile(schema::CloudRecordingsDomain, "Recordings/20210101 090000-AB12.m4a", "grouped audio");
    backup.addFile("AppDomain-com.example.recorder", "Documents/20200101 101010.m4a", "another app's audio");
    backup.addFile("MediaDomain", "Media/Recordings/X20200102 101010.m4a", "a longer name");
    backup.addFile("MediaDomain", "Media/Recordings/20200103 101010.M4A", "another case");
    backup.addDatabase(schema::CloudRecordingsDomain, "Recordings/CloudRecordings.db",
                       std::string(Schema) +
                           "INSERT INTO ZCLOUDRECORDING VALUES (1, 5, 'Grouped', 'Grouped', 600000000, 1,"
                           " '20210101 090000-AB12.m4a');"
                           "INSERT INTO ZCLOUDRECORDING VALUES (2, 5, 'Elsewhere', 'Elsewhere', 600000001, 1,"
                           " '20200101 101010.m4a');"
                           "INSERT INTO ZCLOUDRECORDING VALUES (3, 5, 'Longer', 'Longer', 600000002, 1,"
                           " '20200102 101010.m4a');"
                           "INSERT INTO ZCLOUDRECORDING VALUES (4, 5, 'Case', 'Case', 600000003, 1,"
                           " '/var/mobile/Media/Recordings/20200103 101010.m4a');");
    backup.write();
    const std::string out = freshFolder("memo-namesakes-out");

    const auto lines = scanEvents({backup.folder(), out, DBAPP_VOICEMEMO});

    const std::vector<std::string> expected = {
        memoLine(false, L"Grouped", 600000000, 1, copyOf(out, grouped, ".m4a")),
        memoLine(false, L"Elsewhere", 600000001, 1, L""),
        memoLine(false, L"Longer", 600000002, 1, L""),
        memoLine(false, L"Case", 600000003, 1, L""),
    };
    EXPECT_EQ(recordLines(lines, DBAPP_VOICEMEMO), expected);
}

TEST(VoiceMemo, EmptyOrMissingDatabaseGivesOnlyTheCategoryEvents)
{
    BackupBuilder empty(freshFolder("memo-empty"));
    // A database with the schema and no rows is passed next to a backup that has no database at
    // all; both must give the same events.
    empty.addDatabase(schema::CloudRecordingsDomain, "Recordings/CloudRecordings.db", Schema);
    empty.write();
    BackupBuilder missing(freshFolder("memo-missing"));
    missing.write();
    // The folder is streamed into the failure message so that a failure shows which of the two
    // backups it came from.
    for (const BackupBuilder *backup : {&empty, &missing}) {
        EXPECT_EQ(scanEvents({backup->folder(), freshFolder("memo-out"), DBAPP_VOICEMEMO}),
                  emptyCategoryEvents(DBAPP_VOICEMEMO))
            << backup->folder();
    }
}

TEST(VoiceMemo, SearchTextOfAStoredPath)
{
    // Each stored path is paired with the text the look-up searches for. A relative value stays as
    // it is, the absolute phone path is cut to its last part with the slash, e.g.
    // "/var/mobile/Media/Recordings/b.m4a" gives "/b.m4a", and a bare folder or "/" gives empty
    // text.
    const struct
    {
        std::wstring stored;
        std::wstring search;
    } cases[] = {
        {L"", L""},
        {L"20200101 101010.m4a", L"20200101 101010.m4a"},
        {L"Recordings/a.m4a", L"Recordings/a.m4a"},
        {L"/var/mobile/Media/Recordings/b.m4a", L"/b.m4a"},
        {L"/var/mobile/Media/Recordings/", L""},
        {L"/", L""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CDBScanVoicememo::SearchText(c.stored), c.search) << narrow(c.stored);
}
