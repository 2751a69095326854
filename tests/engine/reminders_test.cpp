/*
 * Tests the reminders scan over synthetic backups. Each test writes reminder stores of several
 * table shapes (and, in one case, a calendar database) with BackupBuilder, then runs scanEvents
 * for DBAPP_REMINDERS. The record lines it emits are compared with lines that EventToJson builds
 * from expected STReminder and STReminderAttachment records. Ids are the store's identity from
 * addStore or addDatabase, widened, plus "-" and the reminder key. The tests also cover how
 * attachments are matched to backup files, the error lines for missing columns and for
 * non-database stores, and a stop requested during the scan.
 */
#include "backupbuilder.h"
#include "dbrecords.h"
#include "recordjson.h"
#include "scanrecorder.h"
#include "systemschemas.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace testsupport;

namespace
{
    using schema::reminderStore;
    // Folder that addStore prefixes to "<name>.sqlite"; attachment files go in its Files
    // subfolder.
    const char *const StoreFolder = schema::ReminderStoreFolder;

    // entity_type tells reminders from events: of the rows inserted below, only the one with 3 is
    // expected as a reminder, not the one with 2.
    const char *const CalendarSchema =
        "CREATE TABLE CalendarItem (ROWID INTEGER PRIMARY KEY, summary TEXT, description TEXT, start_date REAL, "
        "end_date REAL, due_date REAL, creation_date REAL, entity_type INTEGER);";

    // Fields not set here keep their defaults. Because lines are compared whole, any field the
    // scan fills but a test leaves unset makes that test fail.
    STReminder reminder(const std::wstring &id, const std::wstring &title, const std::wstring &notes,
                        int64_t creationDate, int64_t dueDate)
    {
        STReminder record;
        record.id = id;
        record.title = title;
        record.notes = notes;
        record.creationDate = creationDate;
        record.dueDate = dueDate;
        return record;
    }

    // A reminder line uses subtype 0, while attachments use REMINDER_ATTACHMENT_SUBTYPE.
    std::string reminderLine(const STReminder &record)
    {
        return EventToJson(DBSTATUS_RECORD, DBAPP_REMINDERS, 0, &record);
    }

    // Builds the exact JSON line the scan should emit for one attachment. An empty filePath means
    // the scan found no file in the backup.
    std::string attachmentLine(int64_t fileSize, int32_t height, int32_t width, const std::wstring &reminderId,
                               const std::wstring &filePath, const std::wstring &fileName,
                               const std::wstring &identifier)
    {
        STReminderAttachment record;
        record.fileSize = fileSize;
        record.height = height;
        record.width = width;
        record.reminderId = reminderId;
        record.filePath = filePath;
        record.fileName = fileName;
        record.identifier = identifier;
        return EventToJson(DBSTATUS_RECORD, DBAPP_REMINDERS, REMINDER_ATTACHMENT_SUBTYPE, &record);
    }

    // Sorting both sides makes the comparisons ignore the order in which stores and rows are
    // emitted.
    std::vector<std::string> sorted(std::vector<std::string> lines)
    {
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // A store of an unknown shape that has attachments without sums.
    const char *const AttachmentsOnlyStore =
        "CREATE TABLE ZREMCDOBJECT (Z_PK INTEGER PRIMARY KEY, ZREMINDER INTEGER, ZREMINDER1 INTEGER, "
        "ZREMINDER2 INTEGER, ZCKIDENTIFIER VARCHAR, ZFILENAME VARCHAR, ZFILESIZE INTEGER, ZHEIGHT INTEGER, "
        "ZWIDTH INTEGER);";

    // The returned value is used as the store part of every id built from that store.
    std::string addStore(BackupBuilder &backup, const std::string &name, const std::string &sql)
    {
        return backup.addDatabase("HomeDomain", StoreFolder + name + ".sqlite", sql);
    }
}

TEST(Reminders, EveryStoreShapeAndTheCalendarGiveTheirReminders)
{
    BackupBuilder backup(freshFolder("reminders"));
    // List name comes from ZLIST 10 pointing at the ZNAME2 row. The place comes through object 21
    // (ZREMINDER 1, trigger 20), and the URL from the row linked by ZREMINDER2. The creation value
    // 680000000.9 is expected as 680000000, so fractions are dropped.
    const std::string newest = addStore(
        backup, "Data-A1",
        reminderStore("ZNAME2", true) +
            "INSERT INTO ZREMCDREMINDER VALUES (1, 'Buy milk', '2 litres', 690000000, 680000000.9, 1, 0, 0, 10);"
            "INSERT INTO ZREMCDREMINDER VALUES (2, 'Old task', NULL, NULL, 670000000, 0, 1, 1, NULL);"
            "INSERT INTO ZREMCDOBJECT (Z_PK, ZNAME2) VALUES (10, 'Groceries');"
            "INSERT INTO ZREMCDOBJECT (Z_PK, ZPROXIMITY, ZTITLE, ZLATITUDE, ZLONGITUDE, ZRADIUS) "
            "VALUES (20, 1, 'Home', 52.5, 13.25, 100);"
            "INSERT INTO ZREMCDOBJECT (Z_PK, ZREMINDER, ZTRIGGER) VALUES (21, 1, 20);"
            "INSERT INTO ZREMCDOBJECT (Z_PK, ZREMINDER2, ZURL) VALUES (30, 1, 'https://example.com/milk');");
    // The reminders live in ZREMCDOBJECT itself here. The place is reached through a chain: alarm
    // object 7 points at reminder 1, and location object 8 points at alarm 7.
    const std::string middle = addStore(
        backup, "Data-B2",
        std::string(schema::ReminderObjectStore) +
            "INSERT INTO ZREMCDOBJECT (Z_PK, ZNAME1) VALUES (5, 'Work');"
            "INSERT INTO ZREMCDOBJECT (Z_PK, ZTITLE1, ZDUEDATE, ZCREATIONDATE, ZPRIORITY, ZCOMPLETED, "
            "ZMARKEDFORDELETION, ZLIST) VALUES (1, 'Call Bob', 700000000, 690000000, 5, 0, 0, 5);"
            "INSERT INTO ZREMCDOBJECT (Z_PK, ZREMINDER) VALUES (7, 1);"
            "INSERT INTO ZREMCDOBJECT (Z_PK, ZALARM, ZPROXIMITY, ZTITLE, ZLATITUDE, ZLONGITUDE, ZRADIUS) "
            "VALUES (8, 7, 1, 'Office', 1.5, 2.5, 50);");
    const std::string oldest = addStore(
        backup, "Data-C3",
        reminderStore("ZNAME", false) +
            "INSERT INTO ZREMCDREMINDER VALUES (4, 'Third shape', 'n', 1, 2, 9, 0, 0, 6);"
            "INSERT INTO ZREMCDOBJECT (Z_PK, ZNAME) VALUES (6, 'Home list');");
    // Calendar row 2 is an event and must yield nothing.
    backup.addDatabase("HomeDomain", "Library/Calendar/Calendar.sqlitedb",
                       std::string(CalendarSchema) +
                           "INSERT INTO CalendarItem VALUES (1, 'Old reminder', 'from calendar', NULL, NULL, "
                           "400000000, 390000000, 3);"
                           "INSERT INTO CalendarItem VALUES (2, 'An event', NULL, 1, 2, NULL, 3, 2);");
    backup.write();

    // recordLines keeps only this category's record lines, dropping begin and end events.
    const auto records = recordLines(scanEvents({backup.folder(), freshFolder("out"), DBAPP_REMINDERS}),
                                     DBAPP_REMINDERS);

    STReminder milk = reminder(widen(newest) + L"-1", L"Buy milk", L"2 litres", 680000000, 690000000);
    milk.locationTitle = L"Home", milk.url = L"https://example.com/milk";
    milk.latitude = 52.5, milk.longitude = 13.25, milk.radius = 100, milk.priority = 1, milk.listName = L"Groceries";
    // A NULL list gives no list name and a NULL due date reads as 0. The completed and deletion
    // flags of 1 become completed = 1 and isDeleted = true.
    STReminder oldTask = reminder(widen(newest) + L"-2", L"Old task", L"", 670000000, 0);
    oldTask.completed = 1, oldTask.isDeleted = true;
    // The same key in another store gives another id.
    STReminder bob = reminder(widen(middle) + L"-1", L"Call Bob", L"", 690000000, 700000000);
    bob.locationTitle = L"Office", bob.latitude = 1.5, bob.longitude = 2.5, bob.radius = 50, bob.priority = 5, bob.listName = L"Work";
    // The store holds due 1 and creation 2, so the arguments are 2 then 1, creation first.
    STReminder third = reminder(widen(oldest) + L"-4", L"Third shape", L"n", 2, 1);
    third.priority = 9, third.listName = L"Home list";
    // Calendar reminders have no id, place, priority or state.
    const STReminder calendar = reminder(L"", L"Old reminder", L"from calendar", 390000000, 400000000);
    EXPECT_EQ(sorted(records), sorted({reminderLine(milk), reminderLine(oldTask), reminderLine(bob),
                                       reminderLine(third), reminderLine(calendar)}));
}

TEST(Reminders, AttachmentsAreFoundBySumOrByNameAndNeverByNothing)
{
    BackupBuilder backup(freshFolder("reminder-attachments"));
    // Found by sum: the file is named after the attachment's sum "abc123sum" in the store folder's
    // Files subfolder.
    const std::string photo = backup.addFile("HomeDomain", std::string(StoreFolder) + "Files/abc123sum.jpeg", "jpg");
    const std::string scan = backup.addFile("HomeDomain", std::string(StoreFolder) + "Files/scan.pdf", "pdf");
    // Each of ZREMINDER, ZREMINDER1 and ZREMINDER2 links an attachment to reminders 1, 2 and 3.
    // Size 3000000000 exceeds the int32 range and must come through whole. att-2 has no sum and no
    // file of its name, and att-3's sum matches no file, so both expect an empty path; att-3 keeps
    // its size of 7.
    const std::string withSums = addStore(
        backup, "Data-S",
        reminderStore("ZNAME2", true) +
            "INSERT INTO ZREMCDOBJECT (Z_PK, ZREMINDER, ZCKIDENTIFIER, ZSHA512SUM, ZFILENAME, ZFILESIZE, ZHEIGHT, "
            "ZWIDTH) VALUES (40, 1, 'att-1', 'abc123sum', 'photo.jpg', 3000000000, 480, 640);"
            "INSERT INTO ZREMCDOBJECT (Z_PK, ZREMINDER1, ZCKIDENTIFIER, ZSHA512SUM, ZFILENAME) "
            "VALUES (41, 2, 'att-2', NULL, 'lost.png');"
            "INSERT INTO ZREMCDOBJECT (Z_PK, ZREMINDER2, ZCKIDENTIFIER, ZSHA512SUM, ZFILENAME, ZFILESIZE) "
            "VALUES (42, 3, 'att-3', 'missingsum', 'gone.pdf', 7);");
    // No reminders table of any known shape: its attachments still count.
    const std::string unknownShape = addStore(
        backup, "Data-U",
        std::string(AttachmentsOnlyStore) +
        "INSERT INTO ZREMCDOBJECT VALUES (1, 9, NULL, NULL, 'att-u', 'scan.pdf', 2048, 0, 0);"
        "INSERT INTO ZREMCDOBJECT VALUES (2, 9, NULL, NULL, 'att-v', '', 1, 0, 0);");
    // att-u is found by the name scan.pdf. att-v has an empty name and must match no file at all.
    backup.write();

    const auto records = recordLines(scanEvents({backup.folder(), freshFolder("out"), DBAPP_REMINDERS}),
                                     DBAPP_REMINDERS);

    // Turns a file id from addFile into the path the scan reports for that file.
    auto inBackup = [&](const std::string &id) { return widen(backup.pathOf(id)); };
    EXPECT_EQ(sorted(records),
              sorted({attachmentLine(3000000000, 480, 640, widen(withSums) + L"-1", inBackup(photo), L"photo.jpg",
                                     L"att-1"),
                      attachmentLine(0, 0, 0, widen(withSums) + L"-2", L"", L"lost.png", L"att-2"),
                      attachmentLine(7, 0, 0, widen(withSums) + L"-3", L"", L"gone.pdf", L"att-3"),
                      attachmentLine(2048, 0, 0, widen(unknownShape) + L"-9", inBackup(scan), L"scan.pdf", L"att-u"),
                      attachmentLine(1, 0, 0, widen(unknownShape) + L"-9", L"", L"", L"att-v")}));
}

// An older store finds its attachment by file name: only a file of exactly
// that name, never another one whose name merely ends in it, starts with it
// or matches it as a pattern.
TEST(Reminders, AttachmentNameFindsOnlyAFileOfThatWholeName)
{
    BackupBuilder backup(freshFolder("reminder-names"));
    const std::string files = std::string(StoreFolder) + "Files/";
    // Each decoy differs from an attachment name in one way: it ends with it, starts with it, lies
    // inside a folder of that name, or differs only where a pattern wildcard would match.
    backup.addFile("HomeDomain", files + "myphoto.jpg", "someone else's");
    backup.addFile("HomeDomain", files + "1.jpg.preview.png", "preview");
    backup.addFile("HomeDomain", files + "1.jpg/other", "inside a folder of that name");
    const std::string one = backup.addFile("HomeDomain", files + "1.jpg", "the picture");
    backup.addFile("HomeDomain", files + "x-y.jpg", "not x_y.jpg");
    const std::string plan = backup.addFile("HomeDomain", files + "plan.pdf", "pdf");
    const std::string store = addStore(
        backup, "Data-N",
        std::string(AttachmentsOnlyStore) +
        "INSERT INTO ZREMCDOBJECT VALUES (1, 5, NULL, NULL, 'att-p', 'photo.jpg', 3, 0, 0);"
        "INSERT INTO ZREMCDOBJECT VALUES (2, 5, NULL, NULL, 'att-q', 'plan.pdf', 3, 0, 0);"
        "INSERT INTO ZREMCDOBJECT VALUES (3, 5, NULL, NULL, 'att-1', '1.jpg', 3, 0, 0);"
        "INSERT INTO ZREMCDOBJECT VALUES (4, 5, NULL, NULL, 'att-x', 'x_y.jpg', 3, 0, 0);");
    backup.write();

    const auto records = recordLines(scanEvents({backup.folder(), freshFolder("out"), DBAPP_REMINDERS}),
                                     DBAPP_REMINDERS);
    // All four rows link reminder 5 through ZREMINDER.
    const std::wstring id = widen(store) + L"-5";
    // photo.jpg must not match myphoto.jpg. 1.jpg must match only the file 1.jpg, not its preview
    // or the file in its folder. x_y.jpg must not match x-y.jpg.
    EXPECT_EQ(sorted(records), sorted({attachmentLine(3, 0, 0, id, L"", L"photo.jpg", L"att-p"),
                                       attachmentLine(3, 0, 0, id, widen(backup.pathOf(plan)), L"plan.pdf",
                                                      L"att-q"),
                                       attachmentLine(3, 0, 0, id, widen(backup.pathOf(one)), L"1.jpg", L"att-1"),
                                       attachmentLine(3, 0, 0, id, L"", L"x_y.jpg", L"att-x")}));
}

// A reminder's attachment is its store's own file, in the store's domain
// below its reminders' container, or one the backup lacks: another app's
// file of the same sum or name is never the reminder's.
TEST(Reminders, AnAttachmentIsItsStoresOwnFileOrOneTheBackupLacks)
{
    BackupBuilder backup(freshFolder("reminder-own-files"));
    // The store and its own files all sit in this domain, under Container_v1.
    const std::string domain = "AppDomainGroup-group.com.apple.reminders";
    // Other apps' files of the same sum and names come first in the list.
    backup.addFile("AppDomain-com.example.photos", "Documents/feedbeef.jpeg", "another app's picture");
    backup.addFile("AppDomain-com.example.photos", "Documents/receipt.png", "another app's receipt");
    backup.addFile("HomeDomain", std::string(StoreFolder) + "Files/cafe01.jpeg", "another store's place");
    // Same name as attachment a-7, but outside Container_v1, so it must not match.
    backup.addFile(domain, "Library/Notes/receipt.pdf", "outside the reminders' container");
    // Found by sum 0a0b, in the store's own Files folder beside its database.
    const std::string own = backup.addFile(domain, "Container_v1/Stores/Files/0a0b.png", "the store's picture");
    // Found by name, in Container_v1/Files, which is still inside the reminders' container.
    const std::string named = backup.addFile(domain, "Container_v1/Files/ticket.pdf", "the store's ticket");
    const std::string store = backup.addDatabase(
        domain, "Container_v1/Stores/Data-G.sqlite",
        reminderStore("ZNAME2", true) +
            "INSERT INTO ZREMCDOBJECT (Z_PK, ZREMINDER, ZCKIDENTIFIER, ZSHA512SUM, ZFILENAME) VALUES"
            " (40, 1, 'a-1', 'feedbeef', 'photo.jpeg'), (41, 1, 'a-2', NULL, 'receipt.png'),"
            " (42, 1, 'a-3', 'cafe01', 'lunch.jpeg'), (43, 1, 'a-4', '0a0b', 'shot.png'),"
            " (44, 1, 'a-5', NULL, 'ticket.pdf'), (45, 1, 'a-6', 'nosuchsum', 'ticket.pdf'),"
            " (46, 1, 'a-7', NULL, 'receipt.pdf');");
    backup.write();

    const auto records = recordLines(scanEvents({backup.folder(), freshFolder("out"), DBAPP_REMINDERS}),
                                     DBAPP_REMINDERS);
    const std::wstring id = widen(store) + L"-1";
    const std::wstring ownPath = widen(backup.pathOf(own));
    const std::wstring namedPath = widen(backup.pathOf(named));
    // a-1 and a-2 match only another app's files, a-3 only another store's place, and a-7 only a
    // file outside the container, so all four are empty. a-6's sum matches nothing, yet its name
    // finds the ticket, so a name match still applies when a sum is present.
    EXPECT_EQ(sorted(records), sorted({attachmentLine(0, 0, 0, id, L"", L"photo.jpeg", L"a-1"),
                                       attachmentLine(0, 0, 0, id, L"", L"receipt.png", L"a-2"),
                                       attachmentLine(0, 0, 0, id, L"", L"lunch.jpeg", L"a-3"),
                                       attachmentLine(0, 0, 0, id, ownPath, L"shot.png", L"a-4"),
                                       attachmentLine(0, 0, 0, id, namedPath, L"ticket.pdf", L"a-5"),
                                       attachmentLine(0, 0, 0, id, namedPath, L"ticket.pdf", L"a-6"),
                                       attachmentLine(0, 0, 0, id, L"", L"receipt.pdf", L"a-7")}));
}

// Of several files of an attachment's name in the store's place, the one
// in a folder named by the attachment's identifier is the reminder's; where
// nothing tells them apart, each file the backup holds is given, in the
// order of their places, and no path.
TEST(Reminders, NamesakesAreToldApartByTheIdentifierOrEachGiven)
{
    BackupBuilder backup(freshFolder("reminder-namesakes"));
    const std::string domain = "AppDomainGroup-group.com.apple.reminders";
    // memoY is added before memoX on purpose, to show that candidates follow the files' places and
    // not the order they were added.
    const std::string memoY = backup.addFile(domain, "Container_v1/Files/y/memo.txt", "memo y");
    const std::string memoX = backup.addFile(domain, "Container_v1/Files/x/memo.txt", "memo x");
    backup.addFile(domain, "Container_v1/Files/ID-2/scan.pdf", "the other scan");
    // Identifier "ID-1" picks the folder "id-1" rather than "ID-2", so the identifier is matched
    // to the folder name regardless of case.
    const std::string scan = backup.addFile(domain, "Container_v1/Files/id-1/scan.pdf", "the scan");
    const std::string store = backup.addDatabase(
        domain, "Container_v1/Stores/Data-N.sqlite",
        reminderStore("ZNAME2", true) +
            "INSERT INTO ZREMCDOBJECT (Z_PK, ZREMINDER, ZCKIDENTIFIER, ZSHA512SUM, ZFILENAME) VALUES"
            " (40, 1, 'm-1', NULL, 'memo.txt'), (41, 2, 'm-2', NULL, 'memo.txt'), (42, 3, 'ID-1', NULL, 'scan.pdf');");
    backup.write();

    const auto records = recordLines(scanEvents({backup.folder(), freshFolder("out"), DBAPP_REMINDERS}),
                                     DBAPP_REMINDERS);
    // No folder is named m-1 or m-2, so both memo attachments get an empty path and zero size and
    // list both files as candidates, memoX before memoY.
    const auto withCandidates = [&](const std::wstring &reminder, const std::wstring &identifier) {
        STReminderAttachment record;
        record.reminderId = widen(store) + L"-" + reminder;
        record.fileName = L"memo.txt";
        record.identifier = identifier;
        record.candidates = {widen(backup.pathOf(memoX)), widen(backup.pathOf(memoY))};
        return EventToJson(DBSTATUS_RECORD, DBAPP_REMINDERS, REMINDER_ATTACHMENT_SUBTYPE, &record);
    };
    EXPECT_EQ(sorted(records),
              sorted({withCandidates(L"1", L"m-1"), withCandidates(L"2", L"m-2"),
                      attachmentLine(0, 0, 0, widen(store) + L"-3", widen(backup.pathOf(scan)), L"scan.pdf",
                                     L"ID-1")}));
}

// A store of a shape none of the statements fits is read through the one
// it fits best: a reminder needs its row and title, and what the store
// lacks reads as empty and is told.
TEST(Reminders, AStoreOfAnotherShapeIsReadForWhatItHolds)
{
    BackupBuilder backup(freshFolder("reminder-other-shape"));
    // Two columns are dropped from the known statements' shape. The reminder still needs only its
    // row and title, and its due date, lacking any value, is expected as 0.
    const std::string store = addStore(
        backup, "Data-Other",
        reminderStore("ZNAME2", true) +
            "ALTER TABLE ZREMCDREMINDER DROP COLUMN ZDISPLAYDATEDATE;"
            "ALTER TABLE ZREMCDOBJECT DROP COLUMN ZURL;"
            "INSERT INTO ZREMCDREMINDER (Z_PK, ZTITLE, ZNOTES, ZCREATIONDATE, ZLIST) VALUES (3, 'Water plants', 'all',"
            " 680000000, 10);"
            "INSERT INTO ZREMCDOBJECT (Z_PK, ZNAME2) VALUES (10, 'Home');");
    backup.write();
    const auto lines = scanEvents({backup.folder(), freshFolder("out"), DBAPP_REMINDERS});
    STReminder plants = reminder(widen(store) + L"-3", L"Water plants", L"all", 680000000, 0);
    plants.listName = L"Home";
    EXPECT_EQ(recordLines(lines, DBAPP_REMINDERS), (std::vector<std::string> {reminderLine(plants)}));
    // The missing columns of both tables are reported together in one error line for the store,
    // not once per row.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         errorLine(DBAPP_REMINDERS, DBERROR_NO_COLUMNS, "ZREMCDREMINDER", true,
                                   {"ZREMCDREMINDER.ZDISPLAYDATEDATE", "ZREMCDOBJECT.ZURL"})),
              1);
}

// A store that is no database is told; the others give nothing.
TEST(Reminders, StoresThatCannotBeReadGiveNoRecords)
{
    BackupBuilder backup(freshFolder("reminder-bad-stores"));
    // Has every table but no rows, so it must add no lines at all.
    addStore(backup, "Data-Empty", reminderStore("ZNAME2", true));
    backup.addFile("HomeDomain", std::string(StoreFolder) + "Data-Broken.sqlite", "not a database");
    // Catalogue rows whose id is no file id, or whose file is missing.
    backup.addManifestRow("../../../Manifest", "HomeDomain", std::string(StoreFolder) + "Data-Escape.sqlite");
    backup.addManifestRow(std::string(40, 'a'), "HomeDomain", std::string(StoreFolder) + "Data-Missing.sqlite");
    backup.write();
    // Only the broken file is reported. Its error goes at index 2, after the first two events of
    // an empty category run; the empty, escaping and missing stores add nothing.
    std::vector<std::string> expected = emptyCategoryEvents(DBAPP_REMINDERS);
    expected.insert(expected.begin() + 2, errorLine(DBAPP_REMINDERS, DBERROR_NOT_A_DATABASE, "", true));
    EXPECT_EQ(scanEvents({backup.folder(), freshFolder("out"), DBAPP_REMINDERS}), expected);
}

TEST(Reminders, StopWhileReadingAStoreEndsTheScanAfterTheCurrentRow)
{
    BackupBuilder backup(freshFolder("reminder-stop"));
    // 500 reminders titled r1 to r500 from a recursive CTE, plus one attachment row for reminder
    // 1, so a scan that ignored the stop would emit far more than one record.
    addStore(backup, "Data-Many",
             reminderStore("ZNAME2", true) +
                 "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < 500) "
                 "INSERT INTO ZREMCDREMINDER (Z_PK, ZTITLE) SELECT i, 'r' || i FROM s;"
                 "INSERT INTO ZREMCDOBJECT (Z_PK, ZREMINDER, ZFILENAME) VALUES (1, 1, 'a.jpg');");
    backup.write();
    // The callback sees each line as it is emitted and stops the executor as soon as a line with
    // that status appears, from inside the scan.
    const auto lines = scanEvents({backup.folder(), freshFolder("out"), DBAPP_REMINDERS},
                                  [](IDBExecutor &executor, const std::string &line) {
                                      if (line.find("\"status\":4") != std::string::npos)
                                          executor.Stop();
                                  });
    EXPECT_EQ(lines.size(), 3u); // scan begin, category begin, one reminder
    EXPECT_EQ(recordLines(lines, DBAPP_REMINDERS).size(), 1u);
}
