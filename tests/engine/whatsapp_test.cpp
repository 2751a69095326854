/*
 * Checks the WhatsApp category on a real iOS 15 chat database and on databases built with
 * ChatStorageBuilder. A scan runs either through the vardex-scan tool (scanTool, scanToolTelling)
 * or in process through IDBExecutor with the owner read first (scanWithOwner). Either way its JSON
 * lines go through collect into a Scan, which groups records by their event value and also indexes
 * value 3, the messages, by pk. The tests cover event order and counts, tables and columns that
 * are missing and reported with exit code 3, group event sentences, dates, quote chains, media
 * files and contact cards.
 */
#include "backupbuilder.h"
#include "chatstoragebuilder.h"
#include "realdata.h"
#include "recordjson.h"
#include "scanrecorder.h"

#include <cjson/cJSON.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

using namespace testsupport;

namespace
{
    constexpr int WhatsApp = DBAPP_WHATSAPP;
    using Chat = ChatStorageBuilder;
    using Json = std::shared_ptr<cJSON>;

    // The shared_ptr frees the parsed tree with cJSON_Delete once the last owner is gone;
    // cJSON_Parse returns null for text that is not JSON.
    Json parse(const std::string &text)
    {
        return Json(cJSON_Parse(text.c_str()), cJSON_Delete);
    }

    std::string str(const cJSON *object, const char *key)
    {
        const cJSON *item = cJSON_GetObjectItemCaseSensitive(object, key);
        // A missing field or one that is not a string gives a sentinel rather than "", so an
        // expected empty string cannot be matched by an absent field.
        return cJSON_IsString(item) ? item->valuestring : "<not a string>";
    }

    double num(const cJSON *object, const char *key)
    {
        const cJSON *item = cJSON_GetObjectItemCaseSensitive(object, key);
        // A missing field or one that is not a number gives -12345, a value no expected field here
        // takes.
        return cJSON_IsNumber(item) ? item->valuedouble : -12345;
    }

    const cJSON *quotedOf(const cJSON *message)
    {
        const cJSON *quoted = cJSON_GetObjectItemCaseSensitive(message, "quoted");
        // A null or absent "quoted" both give nullptr, which ends the walks down a quote chain.
        return cJSON_IsObject(quoted) ? quoted : nullptr;
    }

    // The records of one scan by sub-type, messages also by pk.
    struct Scan
    {
        std::vector<std::string> lines;
        // Records keyed by their event value: 0 push names, 1 group members, 2 sessions, 3
        // messages.
        std::map<int, std::vector<Json>> records;
        std::map<int, Json> messages;

        const cJSON *message(int pk) const
        {
            // Returns nullptr for a pk the scan did not emit, so tests can assert on its absence.
            const auto found = messages.find(pk);
            return found == messages.end() ? nullptr : found->second.get();
        }
    };

    Scan collect(std::vector<std::string> lines)
    {
        Scan scan;
        scan.lines = std::move(lines);
        for (const std::string &line : scan.lines) {
            const Json event = parse(line);
            // Progress and error events are skipped; only record events are grouped.
            if (num(event.get(), "status") != DBSTATUS_RECORD)
                continue;
            const int value = int(num(event.get(), "value"));
            // The aliasing constructor points at the record inside the event but shares ownership
            // of the whole parsed tree, so the record stays valid after event goes out of scope.
            Json record(event, cJSON_GetObjectItemCaseSensitive(event.get(), "record"));
            scan.records[value].push_back(record);
            // Value 3 records are messages; a later message with the same pk would replace the
            // earlier one.
            if (value == 3)
                scan.messages[int(num(record.get(), "pk"))] = record;
        }
        return scan;
    }

    void keep(const int *status, int kind, int value, const void *record, void *user)
    {
        // The callback passed to SetCallback: user is the lines vector handed over with it, and
        // each event is turned into the same JSON line the tool prints.
        static_cast<std::vector<std::string> *>(user)->push_back(EventToJson(*status, kind, value, record));
    }

    // Scans in process as the main program does: the owner is read first.
    Scan scanWithOwner(const std::string &backup, const std::string &out)
    {
        // If the executor cannot be created, an empty Scan is returned, and the tests' size
        // assertions then fail.
        IDBExecutor *raw = nullptr;
        if (!InitDBExecutor(&raw))
            return {};
        std::unique_ptr<IDBExecutor> executor(raw);
        // The owner is read before the parameters are set and Start runs; it lets the owner's own
        // number be told as "You" in group event sentences.
        executor->GetWhatsAppOwner(widen(backup));
        DBExecutorParam param;
        param.backupPath = widen(backup);
        param.outputDir = widen(out);
        param.mode = DBMODE_BACKUP;
        // Only the WhatsApp category is selected, so the lines hold the events of this one
        // category.
        param.categoryMask = WhatsApp;
        executor->SetParam(param);
        std::vector<std::string> lines;
        executor->SetCallback(keep, &lines);
        executor->Start();
        return collect(lines);
    }

    Scan scanTool(const std::string &backup, const std::string &out)
    {
        int exitCode = -1;
        // Runs the built tool and collects what it printed on stdout, one event per line; a
        // non-zero exit code fails the test.
        const std::string printed = runCommand(std::string(VARDEX_SCAN_PATH) + " --backup " + shellQuote(backup) +
                                                   " --mask 0x80000 --out " + shellQuote(out),
                                               &exitCode);
        EXPECT_EQ(exitCode, 0);
        return collect(splitLines(printed));
    }

    std::string realChatStorage()
    {
        return realDataFile("whatsapp/ChatStorage-ios15.sqlite");
    }

    std::string stanza(int pk)
    {
        // Gives distinct stanza ids, e.g. stanza(1) is "3A1001", so that quote metadata can name a
        // message.
        return "3A" + std::to_string(1000 + pk);
    }
}

TEST(WhatsAppScan, RealIos15ChatStorage)
{
    const std::string source = realChatStorage();
    BackupBuilder backup(freshFolder("wa-real"));
    backup.addFile(Chat::Domain, Chat::RelativePath, readFile(source));
    backup.write();
    const auto before = snapshot(backup.folder());
    const Scan scan = scanTool(backup.folder(), freshFolder("wa-real-out"));
    // The scan must leave the backup as it was.
    EXPECT_EQ(snapshot(backup.folder()), before);

    // Begin, category begin, the records of queries 0 to 3 in order, category end, end.
    ASSERT_GE(scan.lines.size(), 4u);
    EXPECT_EQ(scan.lines[0], progressLine(DBPROGRESS_SCAN_BEGIN, 0));
    EXPECT_EQ(scan.lines[1], progressLine(DBPROGRESS_CATEGORY_BEGIN, WhatsApp));
    EXPECT_EQ(scan.lines[scan.lines.size() - 2], progressLine(DBPROGRESS_CATEGORY_END, WhatsApp));
    EXPECT_EQ(scan.lines.back(), progressLine(DBPROGRESS_SCAN_END, 0));
    int lastValue = 0;
    // Between the two leading and the two trailing progress lines, values never go down, so
    // records come query by query.
    for (size_t i = 2; i + 2 < scan.lines.size(); ++i) {
        const Json event = parse(scan.lines[i]);
        const int value = int(num(event.get(), "value"));
        EXPECT_GE(value, lastValue) << scan.lines[i];
        lastValue = value;
    }
    // The counts of the real database by value: 1 push name, 8 group members, 5 sessions and 32
    // messages.
    ASSERT_EQ(scan.records.at(0).size(), 1u);
    EXPECT_EQ(scan.records.at(1).size(), 8u);
    EXPECT_EQ(scan.records.at(2).size(), 5u);
    EXPECT_EQ(scan.records.at(3).size(), 32u);

    const cJSON *pushName = scan.records.at(0)[0].get();
    EXPECT_EQ(str(pushName, "jid"), "19198887386@s.whatsapp.net");
    EXPECT_EQ(str(pushName, "number"), "19198887386");
    EXPECT_EQ(str(pushName, "pushName"), "DFIR Two");

    ASSERT_TRUE(scan.message(2) && scan.message(4) && scan.message(16) && scan.message(21) && scan.message(31));
    EXPECT_EQ(str(scan.message(2), "text"), "You created group \"Our Test Group\"");
    EXPECT_EQ(num(scan.message(2), "isSystemText"), 1);
    EXPECT_EQ(str(scan.message(4), "text"), "You was added ");

    const cJSON *reply = scan.message(16);
    EXPECT_EQ(num(reply, "hasQuote"), 1);
    // The quoted message comes embedded in the reply, with its own pk, text, direction and date.
    const cJSON *quoted = quotedOf(reply);
    ASSERT_TRUE(quoted);
    EXPECT_EQ(num(quoted, "pk"), 15);
    EXPECT_EQ(str(quoted, "text"), str(scan.message(15), "text"));
    EXPECT_EQ(num(quoted, "isFromMe"), 1);
    EXPECT_EQ(num(scan.message(15), "isFromMe"), 0);
    EXPECT_EQ(num(quoted, "date"), num(reply, "date") - 1);
    // The quoted copy carries a "quoted" field whose value is JSON null rather than a quote of its
    // own.
    EXPECT_TRUE(cJSON_IsNull(cJSON_GetObjectItemCaseSensitive(quoted, "quoted")));

    EXPECT_EQ(str(scan.message(21), "title"), "d041d159-fd7d-4abb-9192-0e97c10ddb00.jpg");
    EXPECT_EQ(str(scan.message(21), "mediaFile"), "");
    // The phone had it: the backup lacks it.
    EXPECT_TRUE(cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(scan.message(21), "hasLocalPath")));
    EXPECT_EQ(num(scan.message(21), "fileSize"), 42073);
    EXPECT_NEAR(num(scan.message(31), "latitude"), 35.6425, 1e-3);
    EXPECT_LT(num(scan.message(31), "longitude"), -78);
}

namespace
{
    // vardex-scan on a backup's chats: the exit code, the records and what it said on stderr.
    Scan scanToolTelling(const std::string &backup, int &exitCode, std::string &told)
    {
        // stderr is sent to a file in a fresh folder so the test can compare what the tool said,
        // while stdout still carries the events.
        const std::string errors = freshFolder("wa-told") + "/stderr";
        const Scan scan = collect(splitLines(runCommand(std::string(VARDEX_SCAN_PATH) + " --backup " +
                                                            shellQuote(backup) + " --mask 0x80000 --out " +
                                                            shellQuote(freshFolder("wa-told-out")) + " 2>" +
                                                            shellQuote(errors),
                                                        &exitCode)));
        told = readFile(errors);
        return scan;
    }

    // The message-table columns that Chat::stripMessageTable and Chat::reduce take away, in the
    // order the error names them.
    const std::vector<std::string> StrippedColumns = {
        "ZWAMESSAGE.ZGROUPEVENTTYPE", "ZWAMESSAGE.ZMESSAGESTATUS", "ZWAMESSAGE.ZSTARRED",
        "ZWAMESSAGE.ZGROUPMEMBER",    "ZWAMESSAGE.ZMEDIAITEM",     "ZWAMESSAGE.ZMEDIASECTIONID",
    };
    // What a reduced media table lacks of what the media look-up reads.
    const std::vector<std::string> StrippedMediaColumns = {
        "ZWAMEDIAITEM.ZFILESIZE",    "ZWAMEDIAITEM.ZMOVIEDURATION", "ZWAMEDIAITEM.ZLATITUDE",
        "ZWAMEDIAITEM.ZLONGITUDE",   "ZWAMEDIAITEM.ZAUTHORNAME",    "ZWAMEDIAITEM.ZMEDIALOCALPATH",
        "ZWAMEDIAITEM.ZXMPPTHUMBPATH", "ZWAMEDIAITEM.ZTITLE",       "ZWAMEDIAITEM.ZVCARDSTRING",
        "ZWAMEDIAITEM.ZVCARDNAME",   "ZWAMEDIAITEM.ZMETADATA",
    };
    // The quote look-up finds a message by the id a stripped table lacks.
    const std::string StanzaId = "ZWAMESSAGE.ZSTANZAID";

    // first is taken by value, so the lists passed in stay as they were; the result keeps the
    // order first, then then.
    std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string> &then)
    {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    }
}

// A chat database that opens but lacks tables or columns the scan reads is
// read for what it holds: a message needs its row, chat, sender and
// recipient, text, date, type and direction, and what else it lacks reads
// as empty. The category's error names every lacking table and column, and
// vardex-scan exits 3.
TEST(WhatsAppScan, ARealChatDatabaseIsReadForWhatItHoldsAndEachLackingPartIsTold)
{
    // error and table are the code and the first table named in the error line, lacking is every
    // name it must list, and counts are the expected records for values 0 to 3.
    struct Case
    {
        const char *name;
        std::function<void(const std::string &)> change;
        int error;
        std::string table;
        std::vector<std::string> lacking;
        std::vector<size_t> counts; // push names, members, sessions, messages
    };
    // Wraps SQL statements into a change that runs them on the database file at the given path.
    const auto sql = [](const std::string &statements) {
        return [statements](const std::string &db) { execSql(db, statements); };
    };
    // Tables first, then the message columns, the media columns and the stanza id, the same order
    // the error line and stderr use.
    const std::vector<std::string> reducedLacking =
        joined(joined(joined({"ZWAPROFILEPUSHNAME", "ZWAGROUPMEMBER"}, StrippedColumns), StrippedMediaColumns),
               {StanzaId});
    const std::vector<Case> cases = {
        {"message table stripped to what a message needs", Chat::stripMessageTable, DBERROR_NO_COLUMNS, "ZWAMESSAGE",
         joined(StrippedColumns, {StanzaId}), {1, 8, 5, 32}},
        {"no push names, no group members, the message table and the media stripped", Chat::reduce,
         DBERROR_NO_TABLES, "ZWAPROFILEPUSHNAME", reducedLacking, {0, 0, 5, 32}},
        {"no media items: the messages without their media", sql("DROP TABLE ZWAMEDIAITEM;"), DBERROR_NO_TABLES,
         "ZWAMEDIAITEM", {"ZWAMEDIAITEM"}, {1, 8, 5, 32}},
        {"no group members: the messages without their senders", sql("DROP TABLE ZWAGROUPMEMBER;"),
         DBERROR_NO_TABLES, "ZWAGROUPMEMBER", {"ZWAGROUPMEMBER"}, {1, 0, 5, 32}},
        {"sessions without their partner's name", sql("ALTER TABLE ZWACHATSESSION DROP COLUMN ZPARTNERNAME;"),
         DBERROR_NO_COLUMNS, "ZWACHATSESSION", {"ZWACHATSESSION.ZPARTNERNAME"}, {1, 8, 5, 32}},
        {"sessions without their hidden mark: none is hidden", sql("ALTER TABLE ZWACHATSESSION DROP COLUMN ZHIDDEN;"),
         DBERROR_NO_COLUMNS, "ZWACHATSESSION", {"ZWACHATSESSION.ZHIDDEN"}, {1, 8, 5, 32}},
        {"messages without their text: none can be read", sql("ALTER TABLE ZWAMESSAGE DROP COLUMN ZTEXT;"),
         DBERROR_NO_COLUMNS, "ZWAMESSAGE", {"ZWAMESSAGE.ZTEXT"}, {1, 8, 5, 0}},
    };

    BackupBuilder whole(freshFolder("wa-whole"));
    whole.addFile(Chat::Domain, Chat::RelativePath, readFile(realChatStorage()));
    whole.write();
    // The whole real database scanned once; each case's messages are compared with these by pk.
    const Scan reference = scanTool(whole.folder(), freshFolder("wa-whole-out"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BackupBuilder backup(freshFolder("wa-part"));
        const std::string id = backup.addFile(Chat::Domain, Chat::RelativePath, readFile(realChatStorage()));
        backup.write();
        // The change is made on the database file inside the written backup, and the snapshot is
        // taken after it, so only the scan's own writes would show up.
        c.change(backup.pathOf(id));
        const auto before = snapshot(backup.folder());

        int exitCode = -1;
        std::string told;
        const Scan scan = scanToolTelling(backup.folder(), exitCode, told);
        EXPECT_EQ(snapshot(backup.folder()), before);
        EXPECT_EQ(exitCode, 3);
        ASSERT_GE(scan.lines.size(), 4u);
        // The error is the third line from the end, just before the category end and the scan end.
        EXPECT_EQ(scan.lines[scan.lines.size() - 3], errorLine(WhatsApp, c.error, c.table, true, c.lacking));
        EXPECT_EQ(scan.lines[scan.lines.size() - 2], progressLine(DBPROGRESS_CATEGORY_END, WhatsApp));
        for (const std::string &name : c.lacking)
            EXPECT_NE(told.find(name), std::string::npos) << told;
        for (int value = 0; value < 4; ++value) {
            const auto found = scan.records.find(value);
            // A value with no records counts as 0; with ZTEXT dropped, no message can be read, so
            // value 3 is expected to be empty.
            EXPECT_EQ(found == scan.records.end() ? 0u : found->second.size(), c.counts[size_t(value)]) << value;
        }
        // What a message needs comes as from the whole database.
        for (const auto &[pk, message] : scan.messages) {
            const cJSON *whole = reference.message(pk);
            ASSERT_TRUE(whole) << pk;
            for (const char *field : {"chatSession", "isFromMe", "messageType", "date"})
                EXPECT_EQ(num(message.get(), field), num(whole, field)) << pk << " " << field;
            // Text is compared only for messages that are not system text, because a system
            // sentence can depend on the lacking parts.
            if (num(whole, "isSystemText") == 0) {
                EXPECT_EQ(str(message.get(), "text"), str(whole, "text")) << pk;
            }
        }
    }
}

// The reduced database of a published test backup: two chats, one of them
// with a partner known only by WhatsApp's own id, three messages, no push
// names, no group members and media items without their files. Its
// messages come whole, its sessions with their partners' names, and the
// line names every table and column it lacks, those of the media look-up
// too, though no message has a media item.
TEST(WhatsAppScan, AReducedChatDatabaseGivesItsMessagesAndNamesWhatItLacks)
{
    Chat chats;
    const std::string alice = "205690463334636@lid";
    // The partner is known only by a lid id; the session's partner name must still reach the
    // session record.
    const int single = chats.addSession(alice, "Alice Example");
    const int group = chats.addSession("120363@g.us", "Trip", 1);
    chats.addGroupMember(group, alice);
    chats.addPushName(alice, "Ally");
    const struct
    {
        int session;
        int fromMe;
        const char *text;
    } sent[] = {{single, 0, "Are you coming?"}, {single, 1, "On my way"}, {group, 0, "See you all"}};
    for (const auto &one : sent) {
        Chat::Message message;
        message.session = one.session;
        message.isFromMe = one.fromMe;
        // An incoming message comes from alice in the single chat and from the group id in the
        // group; an outgoing one goes to alice.
        message.fromJid = one.fromMe ? "" : (one.session == single ? alice : "120363@g.us");
        message.toJid = one.fromMe ? alice : "";
        message.text = one.text;
        // The session number and direction make each date distinct, and the expected date is
        // worked out from the same formula.
        message.date = 700000000 + 60 * message.session + one.fromMe;
        message.groupEventType = 0;
        // Starred is set but the reduction drops ZSTARRED, so the scan must read it as 0.
        message.starred = 1;
        chats.addMessage(message);
    }
    BackupBuilder backup(freshFolder("wa-reduced"));
    const std::string id = chats.addTo(backup);
    backup.write();
    // reduce removes the push names, the group members and the stripped message and media columns
    // after the backup is written.
    Chat::reduce(backup.pathOf(id));

    int exitCode = -1;
    std::string told;
    const Scan scan = scanToolTelling(backup.folder(), exitCode, told);
    EXPECT_EQ(exitCode, 3);
    // The expected stderr names the lacking tables and then every lacking column in the order of
    // the lists, separated by ", ".
    std::string names = "ZWAPROFILEPUSHNAME, ZWAGROUPMEMBER";
    for (const std::string &column : joined(joined(StrippedColumns, StrippedMediaColumns), {StanzaId}))
        names += ", " + column;
    EXPECT_EQ(told, "vardex-scan: category 0x80000 could not be read in full: a database it needs lacks tables and "
                    "columns it reads: " + names + "\n");

    // Both sessions come; the first carries alice's id and the name given to addSession.
    ASSERT_EQ(scan.records.count(2), 1u);
    ASSERT_EQ(scan.records.at(2).size(), 2u);
    EXPECT_EQ(str(scan.records.at(2)[0].get(), "contactJid"), alice);
    EXPECT_EQ(str(scan.records.at(2)[0].get(), "partnerName"), "Alice Example");
    ASSERT_EQ(scan.messages.size(), 3u);
    for (int pk = 1; pk <= 3; ++pk) {
        const cJSON *message = scan.message(pk);
        ASSERT_TRUE(message) << pk;
        EXPECT_EQ(str(message, "text"), sent[pk - 1].text);
        EXPECT_EQ(num(message, "chatSession"), sent[pk - 1].session);
        EXPECT_EQ(num(message, "isFromMe"), sent[pk - 1].fromMe);
        // A stored date is shifted by 978307200 and multiplied by 1000, e.g. 0 gives 978307200000;
        // the reduced database changes none of this.
        EXPECT_EQ(num(message, "date"), (700000000.0 + 60 * sent[pk - 1].session + sent[pk - 1].fromMe + 978307200) * 1000);
        // The columns the database lacks read as empty.
        EXPECT_EQ(num(message, "starred"), 0);
        // The session name comes through for each message even though the push names and group
        // members are gone.
        EXPECT_EQ(str(message, "sessionName"), pk == 3 ? "Trip" : "Alice Example");
    }
    // For both single-chat messages the peer is alice: the sender of the incoming one, the
    // recipient of the outgoing one.
    EXPECT_EQ(str(scan.message(1), "peerJid"), alice);
    EXPECT_EQ(str(scan.message(2), "peerJid"), alice);
}

TEST(WhatsAppScan, GroupEventSentences)
{
    struct Case
    {
        // type, event, member, session and text go into one message each; sentence is what the
        // scan must turn the text into.
        int type;
        int event;
        int member; // 0 none, 1 a member with push name, 2 one without
        int session;
        std::string text;
        std::string sentence; // "" when the text stays as it is
    };
    const std::string ann = "111@s.whatsapp.net";
    const std::string nameless = "222@s.whatsapp.net";
    // The event-50 text has the form adder;member,member,... For this case the adder's number has
    // a session named "Adder Name", Ann has a push name, and 222 and 333 have neither, so they
    // come as the number before the @: "Adder Name added Ann,222 and 333".
    const std::string all = "5550001@s.whatsapp.net;" + ann + "," + nameless + ",333@s.whatsapp.net";
    // More of the table: with event 12, a JSON subject is parsed, JSON with an empty subject stays
    // whole, and empty text takes the session name "Family". An adder with no members, or text
    // without a ';', gives "somebody was added ". The owner is told as "You", and 19198887386 as
    // its push name.
    const std::vector<Case> cases = {
        {6, 2, 2, 1, "", "222 was added "},
        {10, 2, 2, 1, ann, "Ann added 222"},
        {6, 2, 0, 1, "", "You was added "},
        {6, 3, 1, 1, "", "Ann left"},
        {6, 4, 1, 1, "", "Ann changed this group's icon"},
        {6, 7, 2, 1, "999@s.whatsapp.net", "somebody removed 222"},
        {6, 8, 0, 1, "5", "You create a broadcast list whith 5 recipients"},
        {6, 10, 1, 1, "", "Ann became an admin"},
        {6, 11, 1, 1, "", "Ann became an non-admin"},
        {6, 12, 1, 1, "{\"subject\":\"Trip \\\"23\\\"\"}", "Ann created group \"Trip \"23\"\""},
        {6, 12, 1, 1, "{\"subject\":\"\"}", "Ann created group \"{\"subject\":\"\"}\""},
        {6, 12, 0, 1, "Plain subject", "You created group \"Plain subject\""},
        {6, 12, 0, 1, "", "You created group \"Family\""},
        {6, 15, 2, 1, "", "222 joined using this group's invite link"},
        {6, 17, 1, 1, "Be nice", "Ann changed the group description to \"Be nice\""},
        {6, 18, 1, 1, "", "Ann changed this group's settings to allow only admins to edit this groups's info"},
        {6, 19, 1, 1, "", "Ann changed this group's settings to allow all participants to edit this group's info"},
        {6, 20, 1, 1, "", "Ann changed this group's settings to allow only admins to send messages to this group"},
        {6, 21, 1, 1, "",
         "Ann changed this group's settings to allow all participants to send messages to this group"},
        {6, 26, 1, 1, "", "Ann turned off disappearing messages"},
        {6, 26, 1, 1, "86400",
         "Ann turned on disappearing messages. All new messages will disappear from this chat 24 hours after "
         "they're sent"},
        {6, 40, 1, 1, "", "Ann started a call"},
        {6, 41, 0, 1, "", "You started a video call"},
        {6, 50, 0, 1, all, "Adder Name added Ann,222 and 333"},
        {6, 50, 0, 1, "444@s.whatsapp.net;" + ann, "444 added Ann"},
        {6, 50, 0, 1, "19195550199@s.whatsapp.net;" + ann + "," + nameless, "You added Ann and 222"},
        {6, 50, 0, 1, ann, "somebody was added "},
        {6, 50, 0, 1, "444@s.whatsapp.net;", "somebody was added "},
        {6, 50, 0, 1, "ann'o@s.whatsapp.net;bo'd@s.whatsapp.net,19198887386@s.whatsapp.net,333@s.whatsapp.net",
         "Ann O'Hara added Bo D'Arcy,DFIR Two and 333"},
        // The previous subject is the last one set before, in the same chat.
        {6, 1, 0, 3, "Second", "You change the subject \"\" to \"Second\""},
        {0, 12, 0, 2, "Not an event", ""},
        {6, 12, 0, 2, "First", "You created group \"First\""},
        {6, 1, 1, 2, "Second", "Ann change the subject \"First\" to \"Second\""},
        {6, 1, 2, 2, "Third", "222 change the subject \"Second\" to \"Third\""},
        {6, 5, 1, 1, "Unknown event", ""},
        {0, 2, 1, 1, "Plain text with an event number", ""},
    };

    // Push names, sessions and group members are added first, so the messages below can refer to
    // them.
    Chat chat;
    chat.addPushName(ann, "Ann");
    chat.addPushName("bo'd@s.whatsapp.net", "Bo D'Arcy");
    chat.addPushName("19198887386@s.whatsapp.net", "DFIR Two");
    const int family = chat.addSession("g1@g.us", "Family", 1);
    chat.addSession("g2@g.us", "Renamed", 1);
    chat.addSession("g3@g.us", "Fresh", 1);
    chat.addSession("5550001@s.whatsapp.net", "Adder Name");
    chat.addSession("ann'o@s.whatsapp.net", "Ann O'Hara");
    const int withName = chat.addGroupMember(family, ann);
    const int withoutName = chat.addGroupMember(family, nameless);
    for (size_t i = 0; i < cases.size(); ++i) {
        Chat::Message m;
        m.type = cases[i].type;
        m.groupEventType = cases[i].event;
        // member 1 picks the member whose number has a push name, member 2 the nameless one, and 0
        // leaves the message without a member.
        m.groupMember = cases[i].member == 1 ? withName : cases[i].member == 2 ? withoutName : 0;
        m.session = cases[i].session;
        m.text = cases[i].text;
        // The dates rise with the case index, which orders the messages so that the previous
        // subject is the one set in an earlier case of the same chat.
        m.date = 1000 + double(i);
        m.fromJid = "g1@g.us";
        // Messages get pks 1, 2, ... in the order they are added, so case i is message i + 1
        // below.
        EXPECT_EQ(chat.addMessage(m), int(i) + 1);
    }
    BackupBuilder backup(freshFolder("wa-events"));
    chat.addTo(backup);
    // The owner's number makes the case that names 19195550199 read as "You added Ann and 222".
    Chat::addOwner(backup, "19195550199@s.whatsapp.net");
    backup.write();

    const Scan scan = scanWithOwner(backup.folder(), freshFolder("wa-events-out"));
    ASSERT_EQ(scan.messages.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const cJSON *message = scan.message(int(i) + 1);
        const Case &c = cases[i];
        // A case with an expected sentence must come as system text; any other keeps its text and
        // is not system text.
        const bool system = !c.sentence.empty();
        EXPECT_EQ(str(message, "text"), system ? c.sentence : c.text) << "case " << i + 1;
        EXPECT_EQ(num(message, "isSystemText"), system ? 1 : 0) << "case " << i + 1;
    }
    // The sender of a group message is its member.
    EXPECT_EQ(str(scan.message(1), "peerJid"), nameless);
    EXPECT_EQ(str(scan.message(3), "peerJid"), "g1@g.us");
}

TEST(WhatsAppScan, DroppedEventsAndDates)
{
    Chat chat;
    const int session = chat.addSession("5550002@s.whatsapp.net", "Bea");
    // m is reused, so each message keeps the fields set for the ones before it.
    Chat::Message m;
    m.session = session;
    m.text = "hidden";
    // A message with group event 9 is not emitted, so pk 1 must be absent.
    m.groupEventType = 9;
    chat.addMessage(m);
    m.groupEventType = 0;
    m.text = "epoch";
    m.toJid = "5550002@s.whatsapp.net";
    m.fromJid = "me@s.whatsapp.net";
    // The second message keeps the default date, which the scan shifts to 978307200000.
    chat.addMessage(m);
    m.date = 704735807.75;
    m.isFromMe = 1;
    m.starred = 1;
    m.status = 8;
    m.mediaSectionId = "2023-05";
    // The third message also carries starred, status and section id, which must come back
    // unchanged.
    chat.addMessage(m);
    BackupBuilder backup(freshFolder("wa-dates"));
    chat.addTo(backup);
    backup.write();

    const Scan scan = scanTool(backup.folder(), freshFolder("wa-dates-out"));
    EXPECT_EQ(scan.messages.size(), 2u);
    EXPECT_FALSE(scan.message(1));
    ASSERT_TRUE(scan.message(2) && scan.message(3));
    EXPECT_EQ(num(scan.message(2), "date"), 978307200000.0);
    EXPECT_EQ(str(scan.message(2), "peerJid"), "5550002@s.whatsapp.net");
    EXPECT_EQ(str(scan.message(2), "sessionName"), "Bea");
    // The part of a second stays: it orders the messages of one second.
    EXPECT_EQ(num(scan.message(3), "date"), (704735807.75 + 978307200.0) * 1000);
    EXPECT_EQ(num(scan.message(3), "starred"), 1);
    EXPECT_EQ(num(scan.message(3), "messageStatus"), 8);
    EXPECT_EQ(str(scan.message(3), "mediaSectionId"), "2023-05");
}

TEST(WhatsAppScan, QuoteChainsAreBoundedAndNeverLoop)
{
    Chat chat;
    const int session = chat.addSession("5550003@s.whatsapp.net", "Cy");
    // Without metadata the message has no media item; with metadata, the quote is read from a
    // media item holding it.
    auto add = [&](const std::string &stanzaId, const std::optional<std::string> &metadata) {
        Chat::Message m;
        m.session = session;
        m.stanzaId = stanzaId;
        m.text = "message " + stanzaId;
        m.date = 2000;
        if (!metadata)
            return chat.addMessage(m);
        Chat::MediaItem item;
        item.metadata = metadata;
        return chat.addMessage(m, item);
    };
    // Eleven replies, each quoting the one before: pks 1 to 11.
    add(stanza(1), std::nullopt);
    // pks 2 to 11 each name the stanza of the message before, giving one chain ten links deep.
    for (int pk = 2; pk <= 11; ++pk)
        add(stanza(pk), Chat::quoteMetadata(stanza(pk - 1)));
    // 12 and 13 quote each other; 14 quotes itself.
    add(stanza(12), Chat::quoteMetadata(stanza(13)));
    add(stanza(13), Chat::quoteMetadata(stanza(12)));
    add(stanza(14), Chat::quoteMetadata(stanza(14)));
    const int apostrophe = add("Q'130", std::nullopt);
    // The quoted message is found even though its stanza id contains an apostrophe.
    const int findsIt = add(stanza(16), Chat::quoteMetadata("Q'130"));
    // Metadata of 32 bytes, a blob ending in '*', a length past the end, an
    // id longer than 40, a '*' only after the text's zero byte; 33 bytes do quote.
    const std::string id = "Q'130";
    // The head is '*', a length byte and the id, e.g. 7 bytes for "Q'130". It is padded to 32 or
    // 33 bytes in all, so only the 33-byte blob quotes.
    const std::string head = "*" + std::string(1, char(id.size())) + id;
    const int exactly32 = add(stanza(17), head + std::string(32 - head.size(), 'x'));
    const int of33 = add(stanza(18), head + std::string(33 - head.size(), 'x'));
    const int endsInStar = add(stanza(19), std::string(40, 'x') + "*");
    // The length byte says 40, but only the 5-byte id and 26 more bytes follow.
    const int pastEnd = add(stanza(20), "*" + std::string(1, char(40)) + id + std::string(26, 'x'));
    const std::string longId(41, 'L');
    add(longId, std::nullopt);
    const int tooLong = add(stanza(22), "*" + std::string(1, char(41)) + longId + std::string(10, 'x'));
    // The head comes after a zero byte, so it is only found if the scan reads past the text's end.
    const int afterZero = add(stanza(23), std::string(20, 'x') + '\0' + head + std::string(10, 'x'));

    BackupBuilder backup(freshFolder("wa-quotes"));
    chat.addTo(backup);
    backup.write();
    const Scan scan = scanWithOwner(backup.folder(), freshFolder("wa-quotes-out"));

    int levels = 0;
    // Walking down from pk 11: each level holds the pk before, from 10 down to 3, and the deepest
    // level reports hasQuote 0 since nothing is nested under it.
    for (const cJSON *q = quotedOf(scan.message(11)); q; q = quotedOf(q)) {
        ++levels;
        EXPECT_EQ(num(q, "pk"), 11 - levels);
        EXPECT_EQ(num(q, "hasQuote"), quotedOf(q) ? 1 : 0);
    }
    EXPECT_EQ(levels, 8);

    // Two messages that quote each other each show the other one level deep, with no further
    // nesting and hasQuote 0.
    for (const auto &[outer, inner] : {std::pair {12, 13}, std::pair {13, 12}}) {
        const cJSON *quoted = quotedOf(scan.message(outer));
        ASSERT_TRUE(quoted) << outer;
        EXPECT_EQ(num(quoted, "pk"), inner);
        EXPECT_EQ(num(quoted, "hasQuote"), 0);
        EXPECT_FALSE(quotedOf(quoted));
    }
    // A message quoting itself gets no quote at all.
    EXPECT_FALSE(quotedOf(scan.message(14)));
    EXPECT_EQ(num(scan.message(14), "hasQuote"), 0);

    for (int pk : {findsIt, of33}) {
        const cJSON *quoted = quotedOf(scan.message(pk));
        ASSERT_TRUE(quoted) << pk;
        EXPECT_EQ(num(quoted, "pk"), apostrophe);
    }
    // None of these blobs may produce a quote.
    for (int pk : {exactly32, endsInStar, pastEnd, tooLong, afterZero}) {
        EXPECT_FALSE(quotedOf(scan.message(pk))) << pk;
        EXPECT_EQ(num(scan.message(pk), "hasQuote"), 0) << pk;
    }
}

TEST(WhatsAppScan, MediaFilesThumbnailsAndContactCards)
{
    Chat chat;
    const int session = chat.addSession("5550004@s.whatsapp.net", "Di");
    Chat::Message picture;
    picture.type = 1;
    picture.session = session;
    // Every item gets the same size and a local path and thumbnail path, one or both of them
    // possibly empty.
    auto media = [](const std::string &local, const std::string &thumb) {
        Chat::MediaItem item;
        item.localPath = local;
        item.thumbPath = thumb;
        item.fileSize = 2048;
        return item;
    };
    const std::string folder = "Media/5550004@s.whatsapp.net/a/b/";
    const int present = chat.addMessage(picture, media(folder + "photo.jpg", folder + "photo.thumb"));
    const int unicode = chat.addMessage(picture, media(folder + "Grüße 写真.jpg", ""));
    const int missing = chat.addMessage(picture, media(folder + "missing.jpg", folder + "missing.thumb"));
    Chat::MediaItem video = media(folder + "clip.mp4", "");
    video.authorName = "Holiday clip";
    video.movieDuration = 42;
    const int authored = chat.addMessage(picture, video);
    // Never downloaded: a name of its own, no local path.
    Chat::MediaItem notDownloaded = media("", "");
    notDownloaded.authorName = "Beach.jpg";
    const int remote = chat.addMessage(picture, notDownloaded);
    Chat::Message card;
    card.type = 4;
    card.session = session;
    card.text = "Zoë Card";
    Chat::MediaItem vcard;
    vcard.vcardString = "BEGIN:VCARD\nVERSION:3.0\nFN:Zoë Ünal\nEND:VCARD\n";
    vcard.vcardName = "Zoë Ünal";
    const int cardPk = chat.addMessage(card, vcard);
    Chat::Message location;
    location.type = 5;
    location.session = session;
    Chat::MediaItem place;
    place.latitude = 48.8584;
    place.longitude = -2.2945;
    place.title = "ignored for locations";
    place.vcardName = "Café de Flore";
    const int locationPk = chat.addMessage(location, place);

    BackupBuilder backup(freshFolder("wa-media"));
    chat.addTo(backup);
    // Only three of the named files are put into the backup: the photo, the unicode picture and
    // the missing picture's thumbnail.
    const std::string photoId = Chat::addMediaFile(backup, folder + "photo.jpg", "jpeg bytes");
    const std::string unicodeId = Chat::addMediaFile(backup, folder + "Grüße 写真.jpg", "more jpeg bytes");
    const std::string missingThumbId = Chat::addMediaFile(backup, folder + "missing.thumb", "thumb");
    backup.write();
    const std::string out = freshFolder("wa-media-out");
    const auto before = snapshot(backup.folder());
    const Scan scan = scanTool(backup.folder(), out);
    EXPECT_EQ(snapshot(backup.folder()), before);

    // A media file found in the backup is reported at its place in the backup, not copied to the
    // output.
    EXPECT_EQ(str(scan.message(present), "mediaFile"), backup.pathOf(photoId));
    // The photo's thumbnail file is not in the backup, so no thumbnail path comes.
    EXPECT_EQ(str(scan.message(present), "thumbnailFile"), "");
    EXPECT_EQ(str(scan.message(present), "title"), "photo.jpg");
    EXPECT_EQ(num(scan.message(present), "fileSize"), 2048);
    EXPECT_EQ(str(scan.message(unicode), "mediaFile"), backup.pathOf(unicodeId));
    EXPECT_EQ(str(scan.message(unicode), "title"), "Grüße 写真.jpg");
    EXPECT_EQ(str(scan.message(missing), "mediaFile"), "");
    EXPECT_EQ(str(scan.message(missing), "title"), "missing.jpg");
    // When the picture itself is missing, the thumbnail that is present is still reported.
    EXPECT_EQ(str(scan.message(missing), "thumbnailFile"), backup.pathOf(missingThumbId));
    // The author name, when set, is used as the title instead of the file name.
    EXPECT_EQ(str(scan.message(authored), "title"), "Holiday clip");
    EXPECT_EQ(num(scan.message(authored), "movieDuration"), 42);
    // Whether the phone had the file: the local path tells, not the name.
    for (int pk : {present, unicode, missing, authored})
        EXPECT_TRUE(cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(scan.message(pk), "hasLocalPath"))) << pk;
    EXPECT_EQ(str(scan.message(remote), "title"), "Beach.jpg");
    EXPECT_EQ(str(scan.message(remote), "mediaFile"), "");
    EXPECT_TRUE(cJSON_IsFalse(cJSON_GetObjectItemCaseSensitive(scan.message(remote), "hasLocalPath")));

    // A contact card is written to out/WhatsAppMedia/<pk>.vcf; that file name becomes its title
    // and its text is emptied.
    const std::string cardFile = out + "/WhatsAppMedia/" + std::to_string(cardPk) + ".vcf";
    EXPECT_EQ(str(scan.message(cardPk), "mediaFile"), cardFile);
    EXPECT_EQ(str(scan.message(cardPk), "title"), std::to_string(cardPk) + ".vcf");
    EXPECT_EQ(str(scan.message(cardPk), "text"), "");
    EXPECT_EQ(readFile(cardFile), "BEGIN:VCARD\nVERSION:3.0\nFN:Zoë Ünal\nEND:VCARD\n");

    // For a location the vcard name is given as mediaTitle, and the item's title is not used.
    EXPECT_EQ(str(scan.message(locationPk), "mediaTitle"), "Café de Flore");
    EXPECT_NEAR(num(scan.message(locationPk), "latitude"), 48.8584, 1e-4);
    EXPECT_NEAR(num(scan.message(locationPk), "longitude"), -2.2945, 1e-4);
}

TEST(WhatsAppScan, MissingChatDatabaseGivesOnlyTheCategoryEvents)
{
    BackupBuilder backup(freshFolder("wa-none"));
    backup.write();
    // Without a chat database, the tool prints only the progress events of the category.
    EXPECT_EQ(scanTool(backup.folder(), freshFolder("wa-none-out")).lines, emptyCategoryEvents(WhatsApp));
}
