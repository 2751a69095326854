/*
 * Checks the voicemail scan against small backups built with BackupBuilder. Rows are written into
 * Library/Voicemail/voicemail.db under the voicemail schema, and scanEvents runs the
 * DBAPP_VOICEMAIL category into a fresh output folder. The record lines are then compared with
 * lines built by voicemailLine. A row's audio is found by its remote_uid and copied into the
 * output folder under its backup file id.
 */
#include "backupbuilder.h"
#include "dbrecords.h"
#include "recordjson.h"
#include "scanrecorder.h"
#include "systemschemas.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace
{
    // Builds the expected record through the same EventToJson whose output the scan lines are
    // compared with, always at value 0; a NULL column is expected as an empty string.
    std::string voicemailLine(const std::wstring &sender, const std::wstring &receiver, int64_t date, int32_t duration,
                              const std::wstring &audioFile, const std::wstring &audioName)
    {
        STVoiceMail voicemail;
        voicemail.sender = sender;
        voicemail.receiver = receiver;
        voicemail.date = date;
        voicemail.duration = duration;
        voicemail.audioFile = audioFile;
        voicemail.audioName = audioName;
        return EventToJson(DBSTATUS_RECORD, DBAPP_VOICEMAIL, 0, &voicemail);
    }

    void addVoicemailDb(BackupBuilder &backup, const std::string &rows)
    {
        // The rows are appended to the schema script, so an empty string gives a database that has
        // the tables but no rows.
        backup.addDatabase("HomeDomain", "Library/Voicemail/voicemail.db", schema::Voicemail + rows);
    }
}

TEST(Voicemail, EachVoicemailComesWithItsCopiedAudioOrAnEmptyPath)
{
    BackupBuilder backup(freshFolder("voicemail"));
    const std::string audio17 = backup.addFile("HomeDomain", "Library/Voicemail/17.amr", "#!AMR 17");
    // 0.amr is there so that a row whose NULL remote_uid was read as 0 would take this file; the
    // third expected line therefore has neither file nor name.
    backup.addFile("HomeDomain", "Library/Voicemail/0.amr", "#!AMR 0");
    addVoicemailDb(backup,
                   "INSERT INTO voicemail (remote_uid, date, sender, duration, receiver) "
                   "VALUES (17, 1650000000, '+4930123456', 42, '+4917012345');"
                   "INSERT INTO voicemail (remote_uid, date, sender, duration, receiver) "
                   "VALUES (18, 1650000100, 'Ünknown \"caller\"', 5, NULL);"
                   "INSERT INTO voicemail (remote_uid, date, sender, duration, receiver) "
                   "VALUES (NULL, 1650000200, NULL, 0, '+4917012345');");
    backup.write();
    const std::string out = freshFolder("voicemail-out");

    // The scan reads only the backup folder and writes its copies into out, which is why the
    // expected path is built from out.
    const auto lines = scanEvents({backup.folder(), out, DBAPP_VOICEMAIL});

    const std::vector<std::string> expected = {
        // Copied under its backup file id, named as the phone names it.
        voicemailLine(L"+4930123456", L"+4917012345", 1650000000, 42,
                      widen(out + "/" + audio17 + ".amr"), L"17.amr"),
        // 18.amr is not in the backup: still named.
        voicemailLine(L"Ünknown \"caller\"", L"", 1650000100, 5, L"", L"18.amr"),
        // Without its number a voicemail must not take the file of another.
        voicemailLine(L"", L"+4917012345", 1650000200, 0, L"", L""),
    };
    EXPECT_EQ(recordLines(lines, DBAPP_VOICEMAIL), expected);
    // The copy has the bytes of the backup file, not just its name.
    EXPECT_EQ(readFile(out + "/" + audio17 + ".amr"), "#!AMR 17");
}

TEST(Voicemail, EmptyDatabaseGivesOnlyTheCategoryEvents)
{
    BackupBuilder backup(freshFolder("voicemail-empty"));
    addVoicemailDb(backup, "");
    backup.write();
    // With no rows, only the progress events of the category remain.
    EXPECT_EQ(scanEvents({backup.folder(), freshFolder("voicemail-out"), DBAPP_VOICEMAIL}),
              emptyCategoryEvents(DBAPP_VOICEMAIL));
}
