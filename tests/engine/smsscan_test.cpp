/*
 * Tests the SMS category end to end. messagesBackup and BackupBuilder write a backup holding a
 * messages database and attachment files; scanEvents, or in one test the command-line scanner,
 * scans it; and the emitted lines are compared with expected records. Expected records are STSMS
 * or STSMSmember values rendered through RecordToJson by line(), so the comparison is on JSON
 * text. subType keeps the record lines of one value (0 for text messages, 1 for attachments and 2
 * for chat members, as the tests use them) and sorts them, so row order never matters. The schema
 * tests alter the written database and compare the scan with a reference scan of the unaltered
 * one.
 */
#include "attributedbody.h"
#include "backupbuilder.h"
#include "dbmediamanager.h"
#include "dbrecords.h"
#include "dbscansms.h"
#include "iosschemas.h"
#include "recordjson.h"
#include "scanrecorder.h"
#include "sqlliteral.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

using namespace testsupport;

namespace
{
    // The MediaDomain folder of message attachments. A stored filename is turned into a path under
    // it once its home prefix is stripped.
    const std::string Attachments = "Library/SMS/Attachments/";
    const int64_t Date1 = 700000000123456789; // nanoseconds since 2001, far beyond 2^32
    const int64_t Date2 = 700000100000000001;
    const int64_t AttachmentDate = 4294967297; // 2^32 + 1

    // Handles, a one-to-one chat, a group chat and a filtered group chat.
    const std::string People =
        "INSERT INTO handle (ROWID, id, country, service, uncanonicalized_id) VALUES"
        " (1, '+15551230001', 'us', 'iMessage', '5551230001'),"
        " (2, 'bob@example.com', 'us', 'iMessage', NULL),"
        " (3, '+4930123456', 'de', 'SMS', '030123456');"
        "INSERT INTO chat (ROWID, guid, style, chat_identifier, service_name, room_name, is_filtered,"
        " successful_query) VALUES"
        " (1, 'iMessage;-;+15551230001', 45, '+15551230001', 'iMessage', NULL, 0, 1),"
        " (2, 'iMessage;+;chat900', 43, 'chat900', 'iMessage', 'chat900', 0, 1),"
        " (3, 'SMS;+;chat901', 43, 'chat901', 'SMS', 'chat901', 1, 0);"
        "INSERT INTO chat_handle_join VALUES (1, 1), (2, 1), (2, 2), (3, 3);";

    // Nine messages, one for each case the tests expect. m3 has U+FFFC between two letters, m4 has
    // only two of them, m5 has no text and handle 0, m8 names handle 99 which has no row, and m9's
    // text is empty. Attachments a1 to a8 hang off m4, m5 and m6. Among them a6 is hidden, a7's
    // filename is only a folder, a8's is empty, and a5's file is never added to the backup.
    const std::string Messages =
        "INSERT INTO message (ROWID, guid, text, handle_id, subject, service, date, is_from_me, is_forward,"
        " error, cache_roomnames) VALUES"
        " (1, 'm1', 'Hello there \xF0\x9F\x91\x8B', 1, 'Greeting', 'iMessage', 700000000123456789, 0, 0, 0, NULL),"
        " (2, 'm2', 'See you at 6', 1, NULL, 'iMessage', 700000100000000001, 1, 0, 0, NULL),"
        " (3, 'm3', 'a\uFFFCb', 2, NULL, 'iMessage', 3, 0, 0, 0, 'chat900'),"
        " (4, 'm4', '\uFFFC\uFFFC', 2, NULL, 'iMessage', 4, 0, 0, 0, 'chat900'),"
        " (5, 'm5', NULL, 0, NULL, 'SMS', 5, 1, 1, 4, NULL),"
        " (6, 'm6', 'Take a look', 3, NULL, 'SMS', 6, 0, 0, 0, NULL),"
        " (7, 'm7', 'Filtered group', 3, NULL, 'SMS', 7, 0, 0, 0, 'chat901'),"
        " (8, 'm8', 'From nowhere', 99, NULL, NULL, 8, 0, 0, 0, NULL),"
        " (9, 'm9', '', 1, NULL, 'iMessage', 9, 0, 0, 0, NULL);"
        "INSERT INTO attachment (ROWID, guid, created_date, filename, hide_attachment, transfer_name) VALUES"
        " (1, 'a1', 4294967297, '~/Library/SMS/Attachments/a1/01/IMG_0001.JPG', 0, NULL),"
        " (2, 'a2', 2, '/var/mobile/Library/SMS/Attachments/b2/02/Audio Message.caf', 0, ''),"
        " (3, 'a3', 3, '~/Library/SMS/Attachments/c3/03/menu.pdf', 0, 'menu.pdf'),"
        " (4, 'a4', 4, '~/Library/SMS/Attachments/d4/04/Bob''s party.png', 0, 'Party!.png'),"
        " (5, 'a5', 5, '~/Library/SMS/Attachments/e5/05/gone.mov', 0, NULL),"
        " (6, 'a6', 6, '~/Library/SMS/Attachments/f6/06/hidden.jpg', 1, NULL),"
        " (7, 'a7', 7, '~/Library/SMS/Attachments/g7/', 0, NULL),"
        " (8, 'a8', 8, '', 0, NULL);"
        "INSERT INTO message_attachment_join VALUES (4, 1), (5, 2), (6, 3), (6, 4), (6, 5), (6, 6), (6, 7), (6, 8);";

    // Marks m2, in chat 1, as recently deleted. Only the recoverable variant has this table, so
    // only there is m2's isDeleted true.
    const std::string Deleted = "INSERT INTO chat_recoverable_message_join (chat_id, message_id, delete_date)"
                                " VALUES (1, 2, 700000200000000000);";

    // Four distinct file contents, so each copied attachment can be checked byte for byte against
    // the one file it came from.
    const std::string Jpeg = std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11) + "pixels";
    const std::string Caf = std::string("caff\0\x01\0\0", 8) + "audio";
    const std::string Pdf = "%PDF-1.4\n%menu\n";
    const std::string Png = std::string("\x89PNG\r\n\x1a\n\0\0", 10) + "party";

    // The messages table of older iOS, before attributedBody.
    std::string schemaWithoutBody()
    {
        // Removes the first "attributedBody BLOB, " from the schema. If the schema lacks that text
        // it is returned unchanged.
        std::string schema = SmsSchema;
        const std::string column = "attributedBody BLOB, ";
        const size_t at = schema.find(column);
        return at == std::string::npos ? schema : schema.erase(at, column.size());
    }

    // A backup holding the messages database and the attachment files it
    // names; the menu lies in another folder than the database says.
    std::string messagesBackup(const std::string &name, bool recoverable, bool bodyColumn = true)
    {
        BackupBuilder backup(freshFolder(name));
        std::string sql = (bodyColumn ? std::string(SmsSchema) : schemaWithoutBody()) + People + Messages;
        // The recoverable variant adds the recently-deleted join table and the row that marks m2.
        if (recoverable)
            sql += std::string(SmsRecoverableSchema) + Deleted;
        backup.addDatabase("HomeDomain", "Library/SMS/sms.db", sql);
        // Same name, other folder: only the exact path tells the two apart.
        backup.addFile("MediaDomain", Attachments + "00/00/Audio Message.caf", "another recording");
        backup.addFile("MediaDomain", Attachments + "a1/01/IMG_0001.JPG", Jpeg);
        backup.addFile("MediaDomain", Attachments + "b2/02/Audio Message.caf", Caf);
        // The database names c3/03/menu.pdf, but the file lies only here. It can be found only by
        // its bare name.
        backup.addFile("MediaDomain", Attachments + "zz/99/menu.pdf", Pdf);
        // The file name carries the apostrophe that the SQL literal writes as two quotes.
        backup.addFile("MediaDomain", Attachments + "d4/04/Bob's party.png", Png);
        // The hidden picture is in the backup, but a6 is hidden, so the tests expect neither a
        // record nor a copy of it.
        backup.addFile("MediaDomain", Attachments + "f6/06/hidden.jpg", Jpeg);
        backup.write();
        return backup.folder();
    }

    // Fills only the fields most expected records share. isFromMe, subject, roomName, the
    // attachment fields and the rest keep their defaults unless the caller sets them.
    STSMS message(int32_t groupId, bool isGroup, const std::wstring &id, const std::wstring &uncanonicalized,
                  const std::wstring &country, const std::wstring &service, const std::wstring &text, int64_t date)
    {
        STSMS r;
        r.groupId = groupId;
        r.isGroup = isGroup;
        r.id = id;
        r.uncanonicalizedId = uncanonicalized;
        r.country = country;
        r.service = service;
        r.text = text;
        r.date = date;
        return r;
    }

    // A record line with status and kind fixed at 4, the record's JSON pasted in unchanged after
    // the value.
    std::string line(int value, const std::string &record)
    {
        return "{\"status\":4,\"kind\":4,\"value\":" + std::to_string(value) + ",\"record\":" + record + "}";
    }

    std::string line(int value, const STSMS &r)
    {
        return line(value, RecordToJson(DBAPP_SMS, value, &r));
    }

    // Member records always go with value 2.
    std::string line(const STSMSmember &r)
    {
        return line(2, RecordToJson(DBAPP_SMS, 2, &r));
    }

    // The prefix ends with the comma after the value, so value 1 does not also catch lines of
    // value 10 or 12. The result is sorted, so expected lists can be written in any order.
    std::vector<std::string> subType(const std::vector<std::string> &lines, int value)
    {
        std::vector<std::string> out;
        const std::string prefix = "{\"status\":4,\"kind\":4,\"value\":" + std::to_string(value) + ",";
        for (const auto &l : lines)
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        std::sort(out.begin(), out.end());
        return out;
    }

    std::vector<std::string> sorted(std::vector<std::string> lines)
    {
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // Where the scan copies an attachment: the output folder, then the backup's file id for the
    // attachment's MediaDomain path, then the original extension, for example the id plus .JPG for
    // a1.
    std::string copyOf(const std::string &out, const std::string &relativePath, const std::string &extension)
    {
        return out + "/" + fileIdOf("MediaDomain", Attachments + relativePath) + extension;
    }
}

// The JSON contract of a message record, field by field.
TEST(SmsScan, TextMessageRecordCarriesEveryField)
{
    const std::string backup = messagesBackup("sms-contract", true);
    // Scans only the SMS category of the backup, copying into a fresh output folder.
    const auto lines = scanEvents({backup, freshFolder("sms-contract-out"), DBAPP_SMS, DBMODE_BACKUP});
    // The exact string must appear, so a reordered, renamed or missing field fails the test. The
    // date keeps its full 64-bit value, and the attachment and room fields are empty strings for a
    // message without them.
    const std::string first = "{\"isDeleted\":false,\"isGroup\":false,\"groupId\":0,\"isFromMe\":0,\"isForward\":0,"
                              "\"error\":0,\"date\":700000000123456789,\"id\":\"+15551230001\","
                              "\"uncanonicalizedId\":\"5551230001\",\"service\":\"iMessage\",\"subject\":\"Greeting\","
                              "\"text\":\"Hello there \xF0\x9F\x91\x8B\",\"country\":\"us\",\"attachmentFile\":\"\","
                              "\"attachmentName\":\"\",\"roomName\":\"\"}";
    EXPECT_NE(std::find(lines.begin(), lines.end(), line(0, first)), lines.end());
}

TEST(SmsScan, TextMessagesOfBothDatabaseVariants)
{
    for (bool recoverable : {true, false}) {
        SCOPED_TRACE(recoverable ? "with recently deleted" : "older iOS");
        const std::string backup = messagesBackup("sms-text", recoverable);
        const auto lines = scanEvents({backup, freshFolder("sms-text-out"), DBAPP_SMS, DBMODE_BACKUP});
        // Besides the records there are framing lines. lines[1] and the second-to-last line are
        // the category's begin and end, with one run-level line before and one after them.
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[1], progressLine(3, DBAPP_SMS));
        EXPECT_EQ(lines[lines.size() - 2], progressLine(4, DBAPP_SMS));

        STSMS hello = message(0, false, L"+15551230001", L"5551230001", L"us", L"iMessage", L"Hello there \U0001F44B",
                              Date1);
        hello.subject = L"Greeting";
        STSMS later = message(0, false, L"+15551230001", L"5551230001", L"us", L"iMessage", L"See you at 6", Date2);
        later.isFromMe = 1;
        // Only the database with the recently-deleted table marks m2 as deleted.
        later.isDeleted = recoverable;
        // The object replacement character goes; a text of nothing else is no message.
        STSMS group = message(2, true, L"bob@example.com", L"", L"us", L"iMessage", L"ab", 3);
        group.roomName = L"chat900";
        const STSMS look = message(0, false, L"+4930123456", L"030123456", L"de", L"SMS", L"Take a look", 6);
        // A filtered chat gives no group id, but the message is still a group's.
        STSMS filtered = message(0, true, L"+4930123456", L"030123456", L"de", L"SMS", L"Filtered group", 7);
        filtered.roomName = L"chat901";
        // Handle 99 has no row, so every handle field is empty. The NULL service reads as empty as
        // well.
        const STSMS orphan = message(0, false, L"", L"", L"", L"", L"From nowhere", 8);
        // Six of nine messages remain. m4's text is only replacement characters, m5 has none and
        // m9's is empty, so none of those three is a text message.
        EXPECT_EQ(subType(lines, 0), sorted({line(0, hello), line(0, later), line(0, group), line(0, look),
                                             line(0, filtered), line(0, orphan)}));
    }
}

// Newer phones leave the text column empty and keep the text in the
// archived attributedBody.
TEST(SmsScan, TextsKeptOnlyInTheArchivedBody)
{
    // Each body is the archived form of the text as an SQL blob literal. The options vary the
    // archive for the Damaged and Edited rows.
    auto body = [](const std::string &text, AttributedBodyOptions options = {}) {
        return sqlBlob(attributedBody(text, options));
    };
    BackupBuilder backup(freshFolder("sms-body"));
    // Row 8 has neither text nor body. Rows 4, 5 and 8 each carry one attachment, through the join
    // at the end.
    backup.addDatabase(
        "HomeDomain", "Library/SMS/sms.db",
        std::string(SmsSchema) + "INSERT INTO handle (ROWID, id, service) VALUES (1, '+15550100', 'iMessage');"
                                 "INSERT INTO message (ROWID, guid, text, attributedBody, handle_id, service, date) VALUES"
                                 " (1, 'b1', NULL, " + body("Only in the body \xF0\x9F\x98\x80") + ", 1, 'iMessage', 1),"
                                 " (2, 'b2', '', " + body("Empty text column") + ", 1, 'iMessage', 2),"
                                 " (3, 'b3', 'The text column', " + body("An older body") + ", 1, 'iMessage', 3),"
                                 " (4, 'b4', NULL, " + body("\xEF\xBF\xBC") + ", 1, 'iMessage', 4),"
                                 " (5, 'b5', NULL, " + body("\xEF\xBF\xBC" "Caption") + ", 1, 'iMessage', 5),"
                                 " (6, 'b6', NULL, " + body("Damaged", {9}) + ", 1, 'iMessage', 6),"
                                 " (7, 'b7', NULL, " + body("Edited", {{}, true}) + ", 1, 'iMessage', 7),"
                                 " (8, 'b8', NULL, NULL, 1, 'iMessage', 8);"
                                 "INSERT INTO attachment (ROWID, guid, created_date, filename, hide_attachment) VALUES"
                                 " (1, 'a1', 40, '~/Library/SMS/Attachments/aa/01/IMG_1.JPG', 0),"
                                 " (2, 'a2', 50, '~/Library/SMS/Attachments/bb/02/IMG_2.JPG', 0),"
                                 " (3, 'a3', 60, '~/Library/SMS/Attachments/cc/03/IMG_3.JPG', 0);"
                                 "INSERT INTO message_attachment_join VALUES (4, 1), (5, 2), (8, 3);");
    backup.write();
    const auto lines = scanEvents({backup.folder(), freshFolder("sms-body-out"), DBAPP_SMS, DBMODE_BACKUP});

    // Handle 1 has only id and service, so the uncanonicalized id and the country come out empty.
    auto from = [](const std::wstring &text, int64_t date) {
        return message(0, false, L"+15550100", L"", L"", L"iMessage", text, date);
    };
    // The text column wins where it has a text; an archive that does not
    // parse leaves none, and a text of only the attachment's place is no
    // text message.
    EXPECT_EQ(subType(lines, 0), sorted({line(0, from(L"Only in the body \U0001F600", 1)),
                                         line(0, from(L"Empty text column", 2)), line(0, from(L"The text column", 3)),
                                         line(0, from(L"Caption", 5)), line(0, from(L"Edited", 7))}));
    auto attachment = [&from](const std::wstring &text, int64_t date, const std::wstring &name) {
        STSMS r = from(text, date);
        r.attachmentName = name;
        return r;
    };
    // Attachment records keep the text as it was read, replacement character included. Row 4 gives
    // U+FFFC alone, row 5 gives it before the caption, and row 8, with no body, gives nothing.
    EXPECT_EQ(subType(lines, 1), sorted({line(1, attachment(L"\uFFFC", 40, L"IMG_1.JPG")),
                                         line(1, attachment(L"\uFFFCCaption", 50, L"IMG_2.JPG")),
                                         line(1, attachment(L"", 60, L"IMG_3.JPG"))}));
}

// Older databases, without the column, scan as before. Both scans copy
// into the same output folder, so that their records are equal to the byte.
TEST(SmsScan, WithoutTheBodyColumnTheScanIsUnchanged)
{
    // Both scans copy into the same output folder, so their attachment paths can be equal.
    const auto newer = scanEvents({messagesBackup("sms-newer", true), freshFolder("sms-cols-out"), DBAPP_SMS,
                                   DBMODE_BACKUP});
    const auto older = scanEvents({messagesBackup("sms-older", true, false), freshFolder("sms-cols-out"), DBAPP_SMS,
                                   DBMODE_BACKUP});
    // Six text messages and six attachments, the same counts as with the body column.
    EXPECT_EQ(subType(older, 0).size(), 6u);
    EXPECT_EQ(subType(older, 1).size(), 6u);
    // The two runs produce identical lines, attachment paths included.
    EXPECT_EQ(older, newer);
}

TEST(SmsScan, MembersOfUnfilteredGroupChats)
{
    const auto lines = scanEvents({messagesBackup("sms-members", false), freshFolder("sms-members-out"), DBAPP_SMS,
                                   DBMODE_BACKUP});
    // Only chat 2 gives members: handles 1 and 2, under its group id 2. The one-to-one chat 1 and
    // the filtered chat 3 give none.
    STSMSmember first {2, L"+15551230001", L"5551230001", L"us", L"iMessage"};
    STSMSmember second {2, L"bob@example.com", L"", L"us", L"iMessage"};
    EXPECT_EQ(subType(lines, 2), sorted({line(first), line(second)}));
}

TEST(SmsScan, AttachmentsAreCopiedOutByStoredPathOrBareName)
{
    for (bool recoverable : {true, false}) {
        SCOPED_TRACE(recoverable ? "with recently deleted" : "older iOS");
        const std::string backup = messagesBackup("sms-att", recoverable);
        // Snapshot taken before the scan: copying attachments out must leave the backup as it was.
        const auto before = snapshot(backup);
        const std::string out = freshFolder("sms-att-out");
        const auto lines = scanEvents({backup, out, DBAPP_SMS, DBMODE_BACKUP});

        // m4 in chat 2 carries a1. The attachment record keeps the two replacement characters that
        // made m4 no text message, and its date is a1's created_date.
        STSMS photo = message(2, true, L"bob@example.com", L"", L"us", L"iMessage", L"\uFFFC\uFFFC", AttachmentDate);
        photo.attachmentFile = widen(copyOf(out, "a1/01/IMG_0001.JPG", ".JPG"));
        photo.attachmentName = L"IMG_0001.JPG";
        photo.roomName = L"chat900";
        // m5 has handle 0, so id, country and uncanonicalized id are empty, while direction,
        // forward and error come from the row. a2's empty transfer_name falls back to the name in
        // its stored path, and the copy comes from b2/02, not from the namesake in 00/00.
        STSMS voice = message(0, false, L"", L"", L"", L"SMS", L"", 2);
        voice.isFromMe = 1;
        voice.isForward = 1;
        voice.error = 4;
        voice.attachmentFile = widen(copyOf(out, "b2/02/Audio Message.caf", ".caf"));
        voice.attachmentName = L"Audio Message.caf";
        // a3 through a8 all hang off m6, sent by handle 3.
        auto fromLook = [](int64_t date, const std::string &copy, const std::wstring &name) {
            STSMS r = message(0, false, L"+4930123456", L"030123456", L"de", L"SMS", L"Take a look", date);
            r.attachmentFile = widen(copy);
            r.attachmentName = name;
            return r;
        };
        // Found by bare name in zz/99, although the database names c3/03.
        const STSMS menu = fromLook(3, copyOf(out, "zz/99/menu.pdf", ".pdf"), L"menu.pdf");
        // Sent under another name than the phone stored it by.
        const STSMS party = fromLook(4, copyOf(out, "d4/04/Bob's party.png", ".png"), L"Party!.png");
        // Not in the backup: still named, by its stored path.
        const STSMS gone = fromLook(5, "", L"gone.mov");
        // a7's path ends in a slash, so it has no name and nothing is copied. a6, which is hidden,
        // and a8, whose filename is empty, give no record at all.
        const STSMS folderOnly = fromLook(7, "", L"");
        EXPECT_EQ(subType(lines, 1), sorted({line(1, photo), line(1, voice), line(1, menu), line(1, party),
                                             line(1, gone), line(1, folderOnly)}));

        EXPECT_EQ(readFile(narrow(photo.attachmentFile)), Jpeg);
        EXPECT_EQ(readFile(narrow(voice.attachmentFile)), Caf);
        EXPECT_EQ(readFile(narrow(menu.attachmentFile)), Pdf);
        EXPECT_EQ(readFile(narrow(party.attachmentFile)), Png);
        // Four copies: the photo, the voice message, the menu and the party picture. The namesake
        // recording, the hidden picture and the missing file are not copied.
        size_t copies = 0;
        for (const auto &entry : std::filesystem::directory_iterator(out))
            copies += entry.is_regular_file();
        EXPECT_EQ(copies, 4u);
        EXPECT_EQ(snapshot(backup), before);
    }
}

// The bare-name search takes only a file of exactly that name, among the
// Messages attachments: "1.jpg" must not attach another message's "21.jpg".
// iPhones name every photo IMG_NNNN, so a received one meets a namesake of
// the person's own in most backups: another app's, the camera roll's, one
// of another case or one its pattern characters would match is someone
// else's, and the attachment is one the backup lacks. So is another app's
// file at the attachment's very path.
TEST(SmsScan, BareNameFindsOnlyAMessagesAttachmentOfThatWholeName)
{
    BackupBuilder backup(freshFolder("sms-barename"));
    // Six attachments, all on m1. None of the stored paths has a file in the backup, so each can
    // be taken only by its bare name.
    backup.addDatabase("HomeDomain", "Library/SMS/sms.db",
                       std::string(SmsSchema) +
                           "INSERT INTO handle (ROWID, id, service) VALUES (1, '+15550100', 'SMS');"
                           "INSERT INTO message (ROWID, guid, text, handle_id, service, date) VALUES"
                           " (1, 'm1', 'pics', 1, 'SMS', 10);"
                           "INSERT INTO attachment (ROWID, guid, created_date, filename, hide_attachment,"
                           " transfer_name) VALUES"
                           " (1, 'a1', 1, '~/Library/SMS/Attachments/aa/01/1.jpg', 0, NULL),"
                           " (2, 'a2', 2, '~/Library/SMS/Attachments/cc/03/2.jpg', 0, NULL),"
                           " (3, 'a3', 3, '~/Library/SMS/Attachments/0a/10/IMG_0177.JPG', 0, 'IMG_0177.JPG'),"
                           " (4, 'a4', 4, '~/Library/SMS/Attachments/0b/11/IMG_0067.jpg', 0, NULL),"
                           " (5, 'a5', 5, '~/Library/SMS/Attachments/0d/13/Note.txt', 0, NULL),"
                           " (6, 'a6', 6, '~/Library/SMS/Attachments/0e/14/[1]*.png', 0, NULL);"
                           "INSERT INTO message_attachment_join VALUES (1, 1), (1, 2), (1, 3), (1, 4), (1, 5),"
                           " (1, 6);");
    // This name ends in 1.jpg but is not 1.jpg, so a1 must not take it.
    backup.addFile("MediaDomain", Attachments + "bb/02/21.jpg", "someone else's picture");
    // The one file that matches: a2's exact name, in MediaDomain, under the attachments folder.
    backup.addFile("MediaDomain", Attachments + "zz/09/2.jpg", Jpeg);
    // a1's exact path, but in another app's domain.
    backup.addFile("AppDomain-com.example.photos", Attachments + "aa/01/1.jpg", "another app's copy");
    // a3's name, in another app's documents.
    backup.addFile("AppDomain-com.example.photos", "Documents/IMG_0177.JPG", "another app's picture");
    // a4's name in another case, in the camera roll.
    backup.addFile("CameraRollDomain", "Media/DCIM/100APPLE/IMG_0067.JPG", "the camera roll's picture");
    // a4's exact name in MediaDomain, but outside the attachments folder.
    backup.addFile("MediaDomain", "Media/DCIM/100APPLE/IMG_0067.jpg", "outside the attachments");
    // a5's name in another case.
    backup.addFile("MediaDomain", Attachments + "zz/90/note.txt", "another case");
    // a6's name contains brackets and a star. This file would match it as a pattern but is not
    // that name.
    backup.addFile("MediaDomain", Attachments + "zz/91/[1]x.png", "not the star");
    backup.write();
    const std::string out = freshFolder("sms-barename-out");
    const auto lines = scanEvents({backup.folder(), out, DBAPP_SMS, DBMODE_BACKUP});

    auto attachment = [](int64_t date, const std::string &copy, const std::wstring &name) {
        STSMS r = message(0, false, L"+15550100", L"", L"", L"SMS", L"pics", date);
        r.attachmentFile = widen(copy);
        r.attachmentName = name;
        return r;
    };
    // Only a2 gets a copy. Every other attachment is still listed by its stored name, with an
    // empty file.
    EXPECT_EQ(subType(lines, 1), sorted({line(1, attachment(1, "", L"1.jpg")),
                                         line(1, attachment(2, copyOf(out, "zz/09/2.jpg", ".jpg"), L"2.jpg")),
                                         line(1, attachment(3, "", L"IMG_0177.JPG")),
                                         line(1, attachment(4, "", L"IMG_0067.jpg")),
                                         line(1, attachment(5, "", L"Note.txt")),
                                         line(1, attachment(6, "", L"[1]*.png"))}));
    size_t copies = 0;
    for (const auto &entry : std::filesystem::directory_iterator(out))
        copies += entry.is_regular_file();
    EXPECT_EQ(copies, 1u) << "nothing of another's file is copied out";
}

TEST(SmsScan, AttachmentPathsFromEitherHomeNotation)
{
    const struct
    {
        const wchar_t *stored;
        const wchar_t *relative;
    } cases[] = {
        {L"~/Library/SMS/Attachments/a1/01/x.jpg", L"Library/SMS/Attachments/a1/01/x.jpg"},
        {L"/var/mobile/Library/SMS/Attachments/a1/01/x.jpg", L"Library/SMS/Attachments/a1/01/x.jpg"},
        {L"Library/SMS/x.jpg", L"Library/SMS/x.jpg"},
        {L"~", L"~"},
        {L"/var/mobileLibrary/x", L"/var/mobileLibrary/x"},
    };
    // A leading ~/ or /var/mobile/ is stripped to leave the home-relative path. A path that is
    // already relative is kept, and so are a bare ~ and /var/mobileLibrary/x, where no slash
    // follows the home prefix.
    for (const auto &c : cases)
        EXPECT_EQ(DBMediaManager::HomeRelativePath(c.stored), c.relative) << narrow(c.stored);
}

// A messages database of another schema is read for what it holds: the
// messages come wherever the message and handle tables have what a message
// needs, whatever else is missing, and the category's error names every
// table and column it lacks.
TEST(SmsScan, ADatabaseOfAnotherSchemaIsReadForWhatItHolds)
{
    struct Case
    {
        const char *name;
        const char *change;
        int error;
        std::string table;
        std::vector<std::string> lacking;
        bool texts;       // the text messages come as from the whole database
        bool attachments; // the attachments too
        bool members;     // the members too
    };
    // Dropping the chat tables loses group ids and members. Dropping subject and error blanks
    // those fields. Dropping the attachment tables loses only the attachments. Dropping is_from_me
    // loses every text and attachment but not the members.
    const std::vector<Case> cases = {
        {"no chat tables", "DROP TABLE chat; DROP TABLE chat_message_join; DROP TABLE chat_handle_join;",
         DBERROR_NO_TABLES, "chat", {"chat", "chat_handle_join"}, true, true, false},
        {"an older message table", "ALTER TABLE message DROP COLUMN subject; ALTER TABLE message DROP COLUMN error;",
         DBERROR_NO_COLUMNS, "message", {"message.subject", "message.error"}, true, true, true},
        {"no attachments", "DROP TABLE attachment; DROP TABLE message_attachment_join;", DBERROR_NO_TABLES,
         "message_attachment_join", {"message_attachment_join", "attachment"}, true, false, true},
        {"messages without their direction", "ALTER TABLE message DROP COLUMN is_from_me;", DBERROR_NO_COLUMNS,
         "message", {"message.is_from_me"}, false, false, true},
    };
    // Reference scan of the unaltered database. Each case must match it except where its change
    // says otherwise.
    const std::string whole = messagesBackup("sms-whole", false);
    const auto reference = scanEvents({whole, freshFolder("sms-whole-out"), DBAPP_SMS, DBMODE_BACKUP});
    ASSERT_FALSE(subType(reference, 0).empty());
    ASSERT_FALSE(subType(reference, 1).empty());
    ASSERT_FALSE(subType(reference, 2).empty());
    // Replaces every occurrence of from with to in each line, then sorts. The search resumes past
    // the inserted text, so a to that contains from cannot loop.
    const auto without = [](std::vector<std::string> lines, const std::string &from, const std::string &to) {
        for (std::string &l : lines) {
            for (size_t at = l.find(from); at != std::string::npos; at = l.find(from, at + to.size()))
                l.replace(at, from.size(), to);
        }
        return sorted(lines);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string backup = messagesBackup("sms-variant", false);
        // The change is run on the backup's file at this fixed path, after the backup is written.
        execSql(backup + "/3d/3d0d7e5fb2ce288813306e4d4636395e047a3d28", c.change);
        // The snapshot is taken after the change, so only the scan's own writes would show.
        const auto before = snapshot(backup);
        const std::string out = freshFolder("sms-variant-out");
        const std::string errors = out + "/stderr";
        int exitCode = -1;
        // Runs the command-line scanner for mask 0x4. Its standard output becomes the lines, and
        // its standard error goes to a file.
        const auto lines = splitLines(runCommand(std::string(VARDEX_SCAN_PATH) + " --backup " + shellQuote(backup) +
                                                     " --mask 0x4 --out " + shellQuote(out) + " 2>" +
                                                     shellQuote(errors),
                                                 &exitCode));
        EXPECT_EQ(snapshot(backup), before);
        // A category read only in part ends the run with exit code 3 here.
        EXPECT_EQ(exitCode, 3);
        // Exactly one error line for the category, naming the case's table and every lacking part
        // in the case's order.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), errorLine(DBAPP_SMS, c.error, c.table, true, c.lacking)), 1);
        EXPECT_NE(readFile(errors).find("could not be read in full: a database it needs lacks"), std::string::npos);
        std::vector<std::string> texts = subType(reference, 0);
        if (std::string(c.name) == "no chat tables") {
            // Without its chat a message of a chat room has no chat id.
            texts = without(without(texts, "\"groupId\":2,", "\"groupId\":0,"), "\"groupId\":3,", "\"groupId\":0,");
        } else if (std::string(c.name) == "an older message table") {
            // Without those columns, m1's subject comes out empty and m5's error comes out as 0.
            texts = without(without(texts, "\"subject\":\"Greeting\"", "\"subject\":\"\""), "\"error\":4,",
                            "\"error\":0,");
        }
        EXPECT_EQ(subType(lines, 0), c.texts ? texts : std::vector<std::string> {});
        if (c.attachments)
            EXPECT_EQ(subType(lines, 1).size(), subType(reference, 1).size());
        else
            EXPECT_TRUE(subType(lines, 1).empty());
        // The members come from the chat tables alone, so only the case that drops them changes
        // them.
        EXPECT_EQ(subType(lines, 2), c.members ? subType(reference, 2) : std::vector<std::string> {});
    }
}

// A column the statements only filter on, where the database lacks it,
// hides nothing: an attachment table without its hidden mark gives every
// attachment, a chat table without its filter mark every chat. The line
// still names the column.
TEST(SmsScan, AFilteringColumnTheDatabaseLacksHidesNothing)
{
    const std::string whole = messagesBackup("sms-filter-whole", false);
    const auto reference = scanEvents({whole, freshFolder("sms-filter-whole-out"), DBAPP_SMS, DBMODE_BACKUP});
    // The filtered chat's message as it reads once the filter column is gone: group id 3 instead
    // of 0.
    STSMS filteredGroup = message(3, true, L"+4930123456", L"030123456", L"de", L"SMS", L"Filtered group", 7);
    filteredGroup.roomName = L"chat901";
    std::vector<std::string> texts = subType(reference, 0);
    // The text list for the chat case is the reference with that message's groupId 0 line swapped
    // for its groupId 3 line.
    std::replace(texts.begin(), texts.end(), line(0, [&] {
                     STSMS unchatted = filteredGroup;
                     unchatted.groupId = 0;
                     return unchatted;
                 }()),
                 line(0, filteredGroup));
    std::vector<std::string> members = subType(reference, 2);
    // Chat 3's single member, handle 3, is expected only once the filter is gone.
    members.push_back(line(STSMSmember {3, L"+4930123456", L"030123456", L"de", L"SMS"}));

    const struct
    {
        const char *change;
        std::string table;
        std::vector<std::string> texts;
        size_t attachments;
        std::vector<std::string> members;
    } cases[] = {
        // The hidden picture comes too: 7 attachments where the phone hid one of them.
        {"ALTER TABLE attachment DROP COLUMN hide_attachment;", "attachment", subType(reference, 0), 7,
         subType(reference, 2)},
        // The filtered chat gives its id, and its member.
        {"ALTER TABLE chat DROP COLUMN is_filtered;", "chat", sorted(texts), subType(reference, 1).size(),
         sorted(members)},
    };
    // The reference has six attachment records, so the first case's seven are those six plus the
    // hidden one.
    ASSERT_EQ(subType(reference, 1).size(), 6u);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        const std::string backup = messagesBackup("sms-filter", false);
        execSql(backup + "/3d/3d0d7e5fb2ce288813306e4d4636395e047a3d28", c.change);
        const auto lines = scanEvents({backup, freshFolder("sms-filter-out"), DBAPP_SMS, DBMODE_BACKUP});
        // Each case drops exactly one column, and the error line must name that column under its
        // table.
        const std::string column = c.table + "." + (c.table == "chat" ? "is_filtered" : "hide_attachment");
        EXPECT_EQ(std::count(lines.begin(), lines.end(),
                             errorLine(DBAPP_SMS, DBERROR_NO_COLUMNS, c.table, true, {column})),
                  1);
        EXPECT_EQ(subType(lines, 0), c.texts);
        EXPECT_EQ(subType(lines, 1).size(), c.attachments);
        EXPECT_EQ(subType(lines, 2), c.members);
    }
}

// Without its chat tables a database still names each group message's
// room: two rooms stay two, told apart by their names.
TEST(SmsScan, RoomsWithoutChatTablesKeepTheirNames)
{
    BackupBuilder backup(freshFolder("sms-rooms"));
    // With no chat tables, a room can come only from each message's cache_roomnames.
    backup.addDatabase("HomeDomain", "Library/SMS/sms.db",
                       std::string(SmsSchema) +
                           "DROP TABLE chat; DROP TABLE chat_message_join; DROP TABLE chat_handle_join;"
                           "INSERT INTO handle (ROWID, id, service) VALUES (1, '+15550101', 'iMessage'),"
                           " (2, '+15550102', 'iMessage');"
                           "INSERT INTO message (ROWID, guid, text, handle_id, service, date, cache_roomnames) VALUES"
                           " (1, 'r1', 'first room', 1, 'iMessage', 1, 'chat111111'),"
                           " (2, 'r2', 'second room', 1, 'iMessage', 2, 'chat222222'),"
                           " (3, 'r3', 'second again', 2, 'iMessage', 3, 'chat222222'),"
                           " (4, 'r4', 'just us', 2, 'iMessage', 4, NULL);");
    backup.write();
    const auto lines = scanEvents({backup.folder(), freshFolder("sms-rooms-out"), DBAPP_SMS, DBMODE_BACKUP});
    // isGroup follows from having a room name. groupId stays 0 without the chat table.
    const auto inRoom = [](const std::wstring &id, const std::wstring &text, int64_t date, const std::wstring &room) {
        STSMS r = message(0, !room.empty(), id, L"", L"", L"iMessage", text, date);
        r.roomName = room;
        return r;
    };
    // Messages 2 and 3 share chat222222 although different handles sent them. Message 4 has no
    // room, so it is no group's message.
    EXPECT_EQ(subType(lines, 0), sorted({line(0, inRoom(L"+15550101", L"first room", 1, L"chat111111")),
                                         line(0, inRoom(L"+15550101", L"second room", 2, L"chat222222")),
                                         line(0, inRoom(L"+15550102", L"second again", 3, L"chat222222")),
                                         line(0, inRoom(L"+15550102", L"just us", 4, L""))}));
}

// No sms.db is no messages; an sms.db without its tables is an error.
TEST(SmsScan, MissingDatabaseGivesAnEmptyCategoryAForeignOneAnError)
{
    // A file where the messages database belongs that holds none of its tables.
    BackupBuilder foreign(freshFolder("sms-foreign"));
    foreign.addDatabase("HomeDomain", "Library/SMS/sms.db", "CREATE TABLE unrelated (x);");
    foreign.write();
    BackupBuilder none(freshFolder("sms-nothing"));
    none.write();
    // Lines of kinds 1 and 2 with value 0 surround the category's begin and end, with nothing
    // between.
    const std::vector<std::string> empty = {progressLine(1, 0), progressLine(3, DBAPP_SMS), progressLine(4, DBAPP_SMS),
                                            progressLine(2, 0)};
    // The error names message as its table and lists all six lacking tables, message and handle
    // first.
    EXPECT_EQ(scanEvents({foreign.folder(), freshFolder("o1"), DBAPP_SMS, DBMODE_BACKUP}),
              (std::vector<std::string> {progressLine(1, 0), progressLine(3, DBAPP_SMS),
                                         errorLine(DBAPP_SMS, DBERROR_NO_TABLES, "message", false,
                                                   {"message", "handle", "chat", "message_attachment_join",
                                                    "attachment", "chat_handle_join"}),
                                         progressLine(4, DBAPP_SMS),
                                         progressLine(2, 0)}));
    EXPECT_EQ(scanEvents({none.folder(), freshFolder("o2"), DBAPP_SMS, DBMODE_BACKUP}), empty);
}

// Rows handed straight to the processor: other query indexes and a missing
// callback deliver nothing.
TEST(SmsScan, ProcessorIgnoresUnknownQueriesAndAMissingCallback)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    sqlite3_stmt *row = nullptr;
    // One row of fourteen literal columns, handed straight to the processor without any query.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT 1, 1, 'id', 'u', 's', 'text', 'SMS', 1, 'us', 'f', 0, 0, 0, 0", -1, &row,
                                 nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    int calls = 0;
    auto count = [](const int *, int, int, const void *, void *user) { ++*static_cast<int *>(user); };
    CDBScanSMS processor;
    // Query indexes outside 0 to 2 deliver nothing.
    for (int index : {3, 4, -1, 100})
        processor.ProcessRow(row, &calls, count, index);
    // A null callback is skipped for each known index without failing.
    for (int index : {0, 1, 2})
        processor.ProcessRow(row, &calls, nullptr, index);
    EXPECT_EQ(calls, 0);
    // Indexes 0 and 2 each deliver exactly once from the same row.
    processor.ProcessRow(row, &calls, count, 0);
    processor.ProcessRow(row, &calls, count, 2);
    EXPECT_EQ(calls, 2);
    sqlite3_finalize(row);
    sqlite3_close(db);
}
