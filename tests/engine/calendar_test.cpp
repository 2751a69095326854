/*
 * Checks the calendar scan against backups built on disk: each test writes a Calendar database and
 * files into a BackupBuilder folder, runs scanEvents over it and compares the calendar record
 * lines it yields. One test runs on both attachment schemas, where size and name sit in Attachment
 * or in AttachmentFile reached through file_id. Others test how an event's attachment is matched
 * to a file: the exact name, the calendar's own domain before the home folder, and a subfolder
 * named by the attachment's identifier or its file's row. One table checks RecordedRelativePath,
 * which turns a place recorded on the phone into a path of the backup's file list.
 */
#include "backupbuilder.h"
#include "dbscancalender.h"
#include "scanrecorder.h"
#include "systemschemas.h"

#include <gtest/gtest.h>

#include <map>

using namespace testsupport;

namespace
{
    // Three events and a reminder (entity type 3), which is not an event;
    // one in a zone, one all day as the phone keeps it (a wall clock), one
    // that says neither.
    const std::string Items =
        "INSERT INTO CalendarItem (ROWID, summary, description, start_date, start_tz, end_date, all_day,"
        " entity_type) VALUES"
        " (1, 'Board meeting', 'Room \"4\"', 600000000.5, 'Europe/Berlin', 600003600.25, 0, 2),"
        " (2, 'Dentist', NULL, 610000000, '_float', 610001800, 1, 2),"
        " (3, NULL, NULL, 620000000, NULL, 620000000, NULL, 2),"
        " (4, 'Buy milk', NULL, 630000000, NULL, 630000000, 0, 3);";

    // Event 1 has a 3 GB attachment that the backup holds, event 3 one it lacks.
    const std::string OldAttachments =
        "INSERT INTO Attachment (owner_id, filename, file_size) VALUES"
        " (1, 'agenda.pdf', 3000000000), (3, 'lost.key', 12);";
    // On the new schema name and size live in AttachmentFile, and Attachment points at them
    // through file_id; rows 7 and 8 differ from the event rows, so a scan that joined on the wrong
    // column would find nothing.
    const std::string NewAttachments =
        "INSERT INTO AttachmentFile (ROWID, filename, file_size) VALUES (7, 'agenda.pdf', 3000000000),"
        " (8, 'lost.key', 12);"
        "INSERT INTO Attachment (owner_id, file_id) VALUES (1, 7), (3, 8);";

    // Braces the fields into a JSON object for a calendar record line, so an expected line lists
    // the fields in the exact order the scanner writes them.
    std::string eventLine(const std::string &fields)
    {
        return recordLine(DBAPP_CALENDAR, 0, "{" + fields + "}");
    }
}

// The reminder (row 4, entity type 3) must give no line, and each of the three events exactly one,
// whichever attachment schema holds the data.
TEST(Calendar, EachEventOnceOnTheOldAndTheNewSchema)
{
    struct Case
    {
        const char *name;
        std::string sql;
    };
    const Case cases[] = {
        {"old", std::string(schema::CalendarItemSchema) + schema::CalendarOldAttachmentSchema + Items + OldAttachments},
        {"new", std::string(schema::CalendarItemSchema) + schema::CalendarNewAttachmentSchema + Items + NewAttachments},
    };
    for (const Case &c : cases) {
        // Each case gets its own fresh folder named after it, so the second schema's backup never
        // reads files left by the first.
        BackupBuilder backup(freshFolder(std::string("calendar-") + c.name));
        backup.addDatabase(schema::HomeDomain, schema::CalendarPath, c.sql);
        // Only agenda.pdf is put into the backup, under the calendar app's domain; lost.key stays
        // absent, so event 3 keeps its name and size but gets an empty path.
        const std::string agendaId = backup.addFile("AppDomain-com.apple.mobilecal", "Documents/Attachments/agenda.pdf",
                                                    "%PDF-1.4");
        backup.write();
        const std::string agendaPath = backup.pathOf(agendaId);

        const auto lines = scanEvents({backup.folder(), freshFolder("calendar-out"), DBAPP_CALENDAR});
        // NULL summary and description come out as empty strings, a NULL all_day as 0 and a NULL
        // zone as empty; fractional seconds such as 600000000.5 stay as written, and the
        // description's quotes are escaped.
        const std::vector<std::string> expected = {
            eventLine(R"("summary":"Board meeting","startDate":600000000.5,"endDate":600003600.25,)"
                      R"("description":"Room \"4\"","attachmentName":"agenda.pdf","attachmentPath":")" +
                      agendaPath + R"(","attachmentSize":3000000000,"allDay":0,"startTimeZone":"Europe/Berlin",)"
                      R"("eventId":1,"attachmentCandidates":[])"),
            eventLine(R"("summary":"Dentist","startDate":610000000,"endDate":610001800,"description":"",)"
                      R"("attachmentName":"","attachmentPath":"","attachmentSize":0,"allDay":1,)"
                      R"("startTimeZone":"_float","eventId":2,"attachmentCandidates":[])"),
            eventLine(R"("summary":"","startDate":620000000,"endDate":620000000,"description":"",)"
                      R"("attachmentName":"lost.key","attachmentPath":"","attachmentSize":12,"allDay":0,)"
                      R"("startTimeZone":"","eventId":3,"attachmentCandidates":[])"),
        };
        // Comparing the whole vector also checks that the events come out in row order and that no
        // line is repeated.
        EXPECT_EQ(recordLines(lines, DBAPP_CALENDAR), expected) << c.name;
    }
}

// An event's attachment is the calendar's own file, found by its exact name
// among the calendar's attachments or where the calendar recorded it, or
// one the backup lacks: never another app's file whose name holds it.
TEST(Calendar, AnAttachmentIsTheCalendarsOwnFileOrOneTheBackupLacks)
{
    // Six events with one attachment each; only Dinner and Review have a file that is really
    // theirs.
    BackupBuilder backup(freshFolder("calendar-own-files"));
    backup.addDatabase(schema::HomeDomain, schema::CalendarPath,
                       std::string(schema::CalendarItemSchema) + schema::CalendarNewAttachmentSchema +
                           "INSERT INTO CalendarItem (ROWID, summary, start_date, end_date, entity_type) VALUES"
                           " (1, 'Trip', 1, 2, 2), (2, 'Bank', 1, 2, 2), (3, 'Dinner', 1, 2, 2),"
                           " (4, 'Review', 1, 2, 2), (5, 'Case', 1, 2, 2), (6, 'Listed', 1, 2, 2);"
                           "INSERT INTO AttachmentFile (ROWID, filename, local_path) VALUES"
                           " (1, 'IMG_0177.JPG', NULL), (2, 'Report.pdf', NULL), (3, 'venue.jpg', NULL),"
                           " (4, 'plan.pdf', 'file:///var/mobile/Library/Calendar/Attachments/7F%203A/plan.pdf'),"
                           " (5, 'Photo.JPG', NULL), (6, 'listed.pdf', NULL);"
                           "INSERT INTO Attachment (owner_id, file_id) VALUES (1, 1), (2, 2), (3, 3), (4, 4), (5, 5),"
                           " (6, 6);");
    // Other apps' files come first in the list, where a look-up by a part
    // of the name in any app's documents would take them.
    backup.addFile("AppDomain-com.example.photos", "Documents/IMG_0177.JPG", "another app's picture");
    // Old_Report.pdf.bak holds Report.pdf inside its name, so a match on part of the name would
    // wrongly give it to Bank.
    backup.addFile("AppDomain-com.example.bank", "Documents/statements/Old_Report.pdf.bak", "a bank's statement");
    backup.addFile("AppDomain-com.example.photos", "Documents/venue.jpg", "another app's venue");
    const std::string folder = schema::CalendarAttachmentsFolder;
    // The calendar's own folder holds venue.jpg under the exact name, so Dinner takes it and not
    // the photos app's file of the same name.
    const std::string venue = backup.addFile(schema::CalendarAttachmentsDomain, folder + "venue.jpg", "the venue");
    const std::string plan =
        backup.addFile(schema::HomeDomain, "Library/Calendar/Attachments/7F 3A/plan.pdf", "%PDF the plan");
    // photo.jpg differs from Photo.JPG only in case, so Case is given no file: names must match
    // exactly.
    backup.addFile(schema::CalendarAttachmentsDomain, folder + "photo.jpg", "another name");
    // The file list names listed.pdf but the backup holds no file for it, so Listed's path stays
    // empty.
    backup.addManifestRow(fileIdOf(schema::CalendarAttachmentsDomain, folder + "listed.pdf"),
                          schema::CalendarAttachmentsDomain, folder + "listed.pdf");
    backup.write();

    const std::string out = freshFolder("calendar-own-files-out");
    const auto events = recordLines(scanEvents({backup.folder(), out, DBAPP_CALENDAR}), DBAPP_CALENDAR);
    const std::map<std::string, std::string> expected = {
        {"Trip", ""},
        {"Bank", ""},
        {"Dinner", backup.pathOf(venue)},
        {"Review", backup.pathOf(plan)},
        {"Case", ""},
        {"Listed", ""},
    };
    ASSERT_EQ(events.size(), expected.size());
    for (const std::string &event : events) {
        // 11 is the length of "summary":" itself, so at points at the first character of the
        // summary's value.
        const size_t at = event.find("\"summary\":\"") + 11;
        const std::string summary = event.substr(at, event.find('"', at) - at);
        ASSERT_TRUE(expected.count(summary)) << event;
        EXPECT_NE(event.find("\"attachmentPath\":\"" + expected.at(summary) + "\""), std::string::npos) << event;
    }
    // The scan only reports paths into the backup; the output folder must still be empty
    // afterwards.
    EXPECT_TRUE(snapshot(out).empty()) << "nothing is copied out while scanning";
}

// Where the calendar's own folder and the home folder both hold a file at
// the place an event recorded, the event's is the calendar's own.
TEST(Calendar, TheCalendarsOwnFileComesBeforeTheHomeFolders)
{
    BackupBuilder backup(freshFolder("calendar-own-first"));
    backup.addDatabase(schema::HomeDomain, schema::CalendarPath,
                       std::string(schema::CalendarItemSchema) + schema::CalendarNewAttachmentSchema +
                           "INSERT INTO CalendarItem (ROWID, summary, start_date, end_date, entity_type) VALUES"
                           " (1, 'Trip', 1, 2, 2);"
                           "INSERT INTO AttachmentFile (ROWID, filename, local_path) VALUES"
                           " (1, 'ticket.pdf', '/var/mobile/Containers/Data/Application/0A1B-2C/Documents/"
                           "Attachments/ticket.pdf');"
                           "INSERT INTO Attachment (owner_id, file_id) VALUES (1, 1);");
    // The same relative path is put into two domains, the home folder's and the calendar's
    // attachments domain, to show which one wins.
    const std::string path = std::string(schema::CalendarAttachmentsFolder) + "ticket.pdf";
    backup.addFile(schema::HomeDomain, path, "the home folder's file");
    const std::string own = backup.addFile(schema::CalendarAttachmentsDomain, path, "%PDF the ticket");
    backup.write();

    const auto events =
        recordLines(scanEvents({backup.folder(), freshFolder("calendar-own-first-out"), DBAPP_CALENDAR}),
                    DBAPP_CALENDAR);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("\"attachmentPath\":\"" + backup.pathOf(own) + "\""), std::string::npos) << events[0];
}

// A place in an app's own folder names a file of that app's: the home
// folder's file at the same relative path is another file, never taken.
TEST(Calendar, AnAppFoldersPlaceIsNeverTheHomeFoldersNamesake)
{
    // The recorded place lies in an app container's Library/Preferences, and the only file at that
    // relative path belongs to the home folder, so the event must get an empty path.
    BackupBuilder backup(freshFolder("calendar-app-place"));
    backup.addDatabase(schema::HomeDomain, schema::CalendarPath,
                       std::string(schema::CalendarItemSchema) + schema::CalendarNewAttachmentSchema +
                           "INSERT INTO CalendarItem (ROWID, summary, start_date, end_date, entity_type) VALUES"
                           " (1, 'Trip', 1, 2, 2);"
                           "INSERT INTO AttachmentFile (ROWID, filename, local_path) VALUES"
                           " (1, 'x.plist', '/var/mobile/Containers/Data/Application/0A1B-2C/Library/Preferences/"
                           "x.plist');"
                           "INSERT INTO Attachment (owner_id, file_id) VALUES (1, 1);");
    backup.addFile(schema::HomeDomain, "Library/Preferences/x.plist", "the home folder's settings");
    backup.write();

    const auto events =
        recordLines(scanEvents({backup.folder(), freshFolder("calendar-app-place-out"), DBAPP_CALENDAR}),
                    DBAPP_CALENDAR);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("\"attachmentPath\":\"\""), std::string::npos) << events[0];
}

TEST(Calendar, ARecordedPlaceIsReadAsAPathOfTheFileList)
{
    const struct
    {
        const wchar_t *recorded;
        const wchar_t *relative;
    } cases[] = {
        {L"~/Library/Calendar/Attachments/a.pdf", L"Library/Calendar/Attachments/a.pdf"},
        {L"/var/mobile/Library/Calendar/a.pdf", L"Library/Calendar/a.pdf"},
        {L"/private/var/mobile/Library/Calendar/a.pdf", L"Library/Calendar/a.pdf"},
        {L"file:///var/mobile/Library/Calendar/A%20B/%C3%A9t%C3%A9.pdf", L"Library/Calendar/A B/\u00e9t\u00e9.pdf"},
        {L"file://localhost/var/mobile/Library/x.pdf", L"Library/x.pdf"},
        {L"/var/mobile/Containers/Data/Application/0A1B-2C/Documents/Attachments/a.pdf",
         L"Documents/Attachments/a.pdf"},
        {L"Documents/Attachments/a.pdf", L"Documents/Attachments/a.pdf"},
        {L"https://calendar.example.com/a.pdf", L""},
        {L"/etc/passwd", L""},
        {L"file:///etc/passwd", L""},
        {L"%zz and 100%", L"%zz and 100%"},
        {L"", L""},
    };
    // The wide string is narrowed only so that a failure message can print it.
    for (const auto &c : cases)
        EXPECT_EQ(CDBScanCalender::RecordedRelativePath(c.recorded), c.relative) << narrow(c.recorded);
}

// An event of two attachments comes as two rows, one right after the other,
// each with the event's row, whatever order the attachments were stored
// in. Of several files of an attachment's name in the calendar's folder,
// the one in a folder named by the attachment's identifier or its file's
// row is the event's; where nothing tells them apart, each file the backup
// holds is given, and no path.
TEST(Calendar, RowsOfOneEventComeTogetherAndNamesakesAreEachGiven)
{
    // Trip's two attachments are stored as rows 1 and 3 with Standup 1's row between them, yet
    // Trip's two lines must come out next to each other.
    BackupBuilder backup(freshFolder("calendar-namesakes"));
    backup.addDatabase(schema::HomeDomain, schema::CalendarPath,
                       std::string(schema::CalendarItemSchema) + schema::CalendarNewAttachmentSchema +
                           "INSERT INTO CalendarItem (ROWID, summary, start_date, end_date, entity_type) VALUES"
                           " (1, 'Trip', 1, 2, 2), (2, 'Standup 1', 1, 2, 2), (3, 'Standup 2', 1, 2, 2),"
                           " (4, 'Train', 1, 2, 2), (5, 'Bus', 1, 2, 2);"
                           "INSERT INTO AttachmentFile (ROWID, filename) VALUES (1, 'agenda.pdf'),"
                           " (2, 'photo.jpg'), (3, 'notes.txt'), (4, 'notes.txt'), (5, 'ticket.pdf'), (9, 'pass.pdf');"
                           "INSERT INTO Attachment (ROWID, owner_id, file_id, UUID) VALUES (1, 1, 1, 'U-1'),"
                           " (2, 2, 3, 'U-3'), (3, 1, 2, 'U-2'), (4, 3, 4, 'U-4'), (5, 4, 5, 't-4'), (6, 5, 9, 'U-9');");
    const std::string folder = schema::CalendarAttachmentsFolder;
    const std::string domain = schema::CalendarAttachmentsDomain;
    const std::string agenda = backup.addFile(domain, folder + "agenda.pdf", "agenda");
    const std::string photo = backup.addFile(domain, folder + "photo.jpg", "photo");
    // Neither the a nor the b subfolder is named by U-3, U-4 or the file rows 3 and 4, so nothing
    // picks one of the two notes files for Standup 1 or Standup 2.
    const std::string notesB = backup.addFile(domain, folder + "b/notes.txt", "notes b");
    const std::string notesA = backup.addFile(domain, folder + "a/notes.txt", "notes a");
    // Listed, but not in the backup: none of them.
    backup.addManifestRow(fileIdOf(domain, folder + "c/notes.txt"), domain, folder + "c/notes.txt");
    // Train's attachment is t-4 with file row 5; X-9 matches neither, while T-4 matches the
    // identifier apart from case and is the train's ticket.
    backup.addFile(domain, folder + "X-9/ticket.pdf", "another ticket");
    const std::string ticket = backup.addFile(domain, folder + "T-4/ticket.pdf", "the train's ticket");
    // Bus's attachment has identifier U-9 and file row 9, so the folder 9 is the bus pass and 8 is
    // another file.
    backup.addFile(domain, folder + "8/pass.pdf", "another pass");
    const std::string pass = backup.addFile(domain, folder + "9/pass.pdf", "the bus pass");
    backup.write();

    const auto events =
        recordLines(scanEvents({backup.folder(), freshFolder("calendar-namesakes-out"), DBAPP_CALENDAR}),
                    DBAPP_CALENDAR);
    const auto path = [&](const std::string &id) { return "\"attachmentPath\":\"" + backup.pathOf(id) + "\""; };
    const std::string none = "\"attachmentPath\":\"\"";
    // The candidates are listed a before b, although b was added first, and they leave out the
    // listed but absent c.
    const std::string both = "\"attachmentCandidates\":[\"" + backup.pathOf(notesA) + "\",\"" +
                             backup.pathOf(notesB) + "\"]";
    const std::string noCandidates = "\"attachmentCandidates\":[]";
    const struct
    {
        const char *summary;
        int eventId;
        std::string path;
        std::string candidates;
    } expected[] = {
        {"Trip", 1, path(agenda), noCandidates}, {"Trip", 1, path(photo), noCandidates},
        {"Standup 1", 2, none, both},            {"Standup 2", 3, none, both},
        {"Train", 4, path(ticket), noCandidates}, {"Bus", 5, path(pass), noCandidates},
    };
    ASSERT_EQ(events.size(), std::size(expected));
    // The checks go index by index, so the lines must come out in this order, not just contain
    // these fields somewhere.
    for (size_t i = 0; i < events.size(); ++i) {
        const std::string &event = events[i];
        EXPECT_NE(event.find(std::string("\"summary\":\"") + expected[i].summary + "\""), std::string::npos) << event;
        EXPECT_NE(event.find("\"eventId\":" + std::to_string(expected[i].eventId) + ","), std::string::npos) << event;
        EXPECT_NE(event.find(expected[i].path), std::string::npos) << event;
        EXPECT_NE(event.find(expected[i].candidates), std::string::npos) << event;
    }
}
