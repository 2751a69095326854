/*
 * Turns the rows of the chat app's four queries into records handed to the callback. Message rows
 * are filled out from the chat database in the backup, which ChatDatabase opens once, checks
 * against every statement's reads and keeps in one read transaction until destruction. Look-up
 * statements are prepared once and reset after each use: one for media items, one per quote depth,
 * and three that turn group events into sentences. BuildMessage calls FindQuote, which calls
 * BuildMessage on the quoted row, so a quote chain arrives as one nested record.
 */
#include "dbscanwhatsapp.h"

#include "dbconnector.h"
#include "dbmediamanager.h"
#include "dbrecords.h"
#include "enginelog.h"
#include "engineutil.h"
#include "statementvariants.h"

#include <cjson/cJSON.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace
{
    // Each value is both the query index ProcessRow switches on and the record kind passed to
    // Deliver.
    enum WhatsAppRecord
    {
        PushName = 0,
        GroupMember = 1,
        Session = 2,
        Message = 3
    };

    // Columns of the message query; the quote lookup has the same up to SessionName.
    enum MessageColumn
    {
        Pk = 0,
        MessageType = 1,
        GroupEventType = 2,
        IsFromMe = 3,
        MessageStatus = 4,
        Starred = 5,
        ChatSession = 6,
        GroupMemberPk = 7,
        MediaItem = 8,
        MessageDate = 9,
        FromJid = 10,
        MediaSectionId = 11,
        Text = 12,
        ToJid = 13,
        MemberJid = 14,
        MemberPushName = 15,
        SessionName = 16,
        // Only the message query has column 17: the quote lookup selects columns 0 to 16, so this
        // column is read through textAt.
        TextPushName = 17
    };

    const wchar_t *const ChatStorageId = L"7c7fba66680ef796b916b067077cc246adacf01d";
    const wchar_t *const MediaDomain = L"AppDomainGroup-group.net.whatsapp.WhatsApp.shared";
    constexpr int64_t AppleEpochOffset = 978307200; // 2001-01-01 in seconds since 1970
    constexpr int DroppedEventType = 9;

    // ZMESSAGEDATE keeps the part of a second: it orders the messages of one
    // second. A value no date can have reads as the epoch's start.
    int64_t MessageMillis(double appleSeconds)
    {
        // For example 700000000.25 gives 1678307200.25 seconds, which llround turns into
        // 1678307200250 milliseconds; NaN, infinities or more than 1e13 seconds give 978307200000.
        const double seconds = appleSeconds + AppleEpochOffset;
        if (!std::isfinite(seconds) || std::fabs(seconds) > 1e13)
            return AppleEpochOffset * 1000;
        return std::llround(seconds * 1000);
    }
    constexpr int ContactCardType = 4;
    constexpr int LocationType = 5;
    constexpr int MetadataMinimum = 32; // a blob must be longer than this to name a quote
    constexpr int MaxStanzaIdLength = 40;

    // The message's media item, and the blob naming the message it quotes.
    const char *const MediaSql =
        "select ZFILESIZE,ZMOVIEDURATION,ZLATITUDE,ZLONGITUDE,ZAUTHORNAME,ZMEDIALOCALPATH,ZXMPPTHUMBPATH,ZTITLE,"
        "ZVCARDSTRING,ZVCARDNAME,ZMETADATA from ZWAMEDIAITEM where Z_PK = ?";
    constexpr int MetadataColumn = 10;
    // Selects the same columns in the same order as MessageColumn 0 to 16, so BuildMessage can
    // read a quoted row as it reads a message row; rows are matched by ZSTANZAID.
    const char *const QuoteSql =
        "SELECT M.Z_PK, M.ZMESSAGETYPE, M.ZGROUPEVENTTYPE, M.ZISFROMME, M.ZMESSAGESTATUS, M.ZSTARRED, "
        "M.ZCHATSESSION, M.ZGROUPMEMBER, M.ZMEDIAITEM, M.ZMESSAGEDATE, M.ZFROMJID, M.ZMEDIASECTIONID, M.ZTEXT, "
        "M.ZTOJID, G.ZMEMBERJID AS sender, C.ZPUSHNAME AS displayname, S.ZPARTNERNAME AS sessionname FROM ZWAMESSAGE "
        "AS M LEFT JOIN ZWAGROUPMEMBER AS G ON M.ZGROUPMEMBER = G.Z_PK LEFT JOIN ZWAPROFILEPUSHNAME AS C ON "
        "G.ZMEMBERJID = C.ZJID LEFT JOIN ZWACHATSESSION AS S ON S.Z_PK = M.ZCHATSESSION WHERE M.ZSTANZAID = ?";
    // Finds the text of the newest subject event (type 6, group event 12 or 1) in the same chat
    // with a smaller Z_PK than the message bound second.
    const char *const PreviousSubjectSql =
        "select ZTEXT from ZWAMESSAGE where ZCHATSESSION = ? and Z_PK < ? and ZMESSAGETYPE = 6 and "
        "ZGROUPEVENTTYPE in (12, 1) order by ZMESSAGEDATE desc limit 1";
    const char *const SessionNameSql = "select ZPARTNERNAME from ZWACHATSESSION WHERE ZCONTACTJID = ?";
    // select * is read by position: AddedMembersSentence takes its column 4 as the member's push
    // name.
    const char *const PushNameSql = "select * from ZWAPROFILEPUSHNAME WHERE ZJID = ?";

    const char *const MessageNeeds = "Z_PK ZCHATSESSION ZFROMJID ZTOJID ZTEXT ZMESSAGEDATE ZMESSAGETYPE ZISFROMME";
    const char *const MessageOptions = "ZGROUPEVENTTYPE ZMESSAGESTATUS ZSTARRED ZGROUPMEMBER ZMEDIAITEM ZMEDIASECTIONID";

    StatementReads quoteReads()
    {
        StatementReads reads = CDBScanWhatsApp::MessageReads();
        // The quote lookup also filters on ZSTANZAID, so that column is added to the needed
        // columns of the first entry, the ZWAMESSAGE read.
        reads.front().needed += " ZSTANZAID";
        return reads;
    }

    const StatementReads MediaReads = {
        {"ZWAMEDIAITEM", "Z_PK",
         "ZFILESIZE ZMOVIEDURATION ZLATITUDE ZLONGITUDE ZAUTHORNAME ZMEDIALOCALPATH ZXMPPTHUMBPATH ZTITLE ZVCARDSTRING "
         "ZVCARDNAME ZMETADATA"},
    };
    const StatementReads PreviousSubjectReads = {
        {"ZWAMESSAGE", "Z_PK ZCHATSESSION ZTEXT ZMESSAGETYPE ZGROUPEVENTTYPE", "ZMESSAGEDATE"},
    };
    const StatementReads SessionNameReads = {{"ZWACHATSESSION", "ZCONTACTJID ZPARTNERNAME", ""}};
    // Read by position: both columns are needed.
    const StatementReads PushNameReads = {{"ZWAPROFILEPUSHNAME", "ZJID ZPUSHNAME", ""}};

    // The quote lookup has fewer columns than the message query: a column
    // it lacks reads as empty.
    std::wstring textAt(sqlite3_stmt *row, int column)
    {
        // For instance TextPushName, 17, read from a quote row of 17 columns returns empty here,
        // rather than a read past the row's columns.
        if (column >= sqlite3_column_count(row))
            return {};
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(row, column));
        if (!text)
            return {};
        return Utf8ToWide(text, size_t(sqlite3_column_bytes(row, column)));
    }

    std::string bytesAt(sqlite3_stmt *row, int column)
    {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(row, column));
        return text ? std::string(text, size_t(sqlite3_column_bytes(row, column))) : std::string();
    }

    // A JID up to its first '@'.
    std::wstring numberOf(const std::wstring &jid)
    {
        // With no '@', find gives npos and the whole JID is returned; "123@host" gives "123".
        return jid.substr(0, jid.find(L'@'));
    }

    // The part after the last '/', nothing when there is none.
    std::wstring fileNameOf(const std::wstring &path)
    {
        const size_t slash = path.rfind(L'/');
        return slash == std::wstring::npos ? std::wstring() : path.substr(slash + 1);
    }

    std::wstring quotedText(const std::wstring &text)
    {
        return L"\"" + text + L"\"";
    }

    // The subject of a group creation: the non-empty "subject" string when text is a JSON object
    // holding one, else text itself, else the session name. {"subject":"Trip"} gives "Trip"; empty
    // text gives the session name.
    std::wstring groupSubject(const std::wstring &text, const std::wstring &sessionName)
    {
        std::wstring subject;
        // cJSON_Parse returns null for text that is not JSON, leaving subject empty; a parsed tree
        // is freed before the block ends.
        if (cJSON *json = cJSON_Parse(WideToUtf8(text).c_str())) {
            const cJSON *item = cJSON_GetObjectItemCaseSensitive(json, "subject");
            if (cJSON_IsString(item) && item->valuestring && *item->valuestring)
                subject = Utf8ToWide(item->valuestring);
            cJSON_Delete(json);
        }
        if (subject.empty())
            subject = text.empty() ? sessionName : text;
        return subject;
    }

    // The backup path of a WhatsApp media file, when it is there.
    std::wstring mediaPath(const std::wstring &localPath)
    {
        if (localPath.empty())
            return {};
        // The file id is derived from the shared media domain and "Message/" plus the item's local
        // path; a path is returned only when that file exists in the backup.
        const std::wstring id = DBMediaManager::FileIdOf(MediaDomain, L"Message/" + localPath);
        const std::wstring path = DBMediaManager::FileIdPath(DBMediaManager::Instance().GetBackupDir(), id);
        return !path.empty() && DBMediaManager::FileExists(path) ? path : std::wstring();
    }
}

// A statement prepared once and reset, with its bindings cleared, after each
// use. A failure to prepare or step it is its processor's failure, told once
// it is used.
class CDBScanWhatsApp::Statement
{
public:
    Statement(CDBScanWhatsApp &owner, sqlite3 *db, const char *sql)
        : m_owner(owner)
    {
        const int result = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
        if (result != SQLITE_OK) {
            VARDEX_LOG("whatsapp prepare failed: %s, sql: %s", sqlite3_errmsg(db), sql);
            // The prepare failure is stored, not noted: step reports it on the statement's first
            // use, and every step then returns false.
            AddFailure(m_failure, PrepareFailureOf(db, result));
            // With m_stmt null, every bind, step and reset does nothing.
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int index, int64_t value)
    {
        if (m_stmt)
            sqlite3_bind_int64(m_stmt, index, value);
        return *this;
    }
    Statement &bind(int index, const sqlite3_value *value)
    {
        if (m_stmt)
            sqlite3_bind_value(m_stmt, index, value);
        return *this;
    }
    Statement &bind(int index, const std::string &text)
    {
        // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as WideToUtf8's result
        // may be passed.
        if (m_stmt)
            sqlite3_bind_text(m_stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // True on a row; a failure counts as no row.
    bool step()
    {
        if (m_failure.error && !m_told) {
            m_owner.NoteFailure(m_failure);
            m_told = true;
        }
        if (!m_stmt)
            return false;
        const int result = sqlite3_step(m_stmt);
        // SQLITE_ROW and SQLITE_DONE are not errors; any other result is mapped by CategoryErrorOf
        // and noted, except while a stop is requested.
        const int error = result == SQLITE_ROW || result == SQLITE_DONE ? 0 : CategoryErrorOf(result);
        if (error && !m_owner.StopRequested())
            m_owner.NoteFailure({error, {}});
        return result == SQLITE_ROW;
    }
    void reset()
    {
        if (!m_stmt)
            return;
        // Without the reset, a later bind would be refused on a statement still running and step
        // would go on with the old rows; clearing the bindings keeps one use's values from the
        // next.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    sqlite3_stmt *get() const { return m_stmt; }

private:
    CDBScanWhatsApp &m_owner;
    sqlite3_stmt *m_stmt = nullptr;
    StatementFailure m_failure;
    bool m_told = false;
};

namespace
{
    // Resets a statement when the scope that used it ends.
    template <typename T> struct ResetOnExit
    {
        T &statement;
        ~ResetOnExit() { statement.reset(); }
    };
}

CDBScanWhatsApp::CDBScanWhatsApp() = default;

// The statements are finalized first, then COMMIT ends the read transaction begun in ChatDatabase,
// then the handle is closed; sqlite3_close_v2 does nothing on a null handle.
CDBScanWhatsApp::~CDBScanWhatsApp()
{
    m_media.reset();
    m_quotes.clear();
    m_previousSubject.reset();
    m_sessionName.reset();
    m_pushName.reset();
    if (m_db)
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(m_db);
}

std::wstring CDBScanWhatsApp::ChatDatabasePath() const
{
    return DBMediaManager::FileIdPath(DBMediaManager::Instance().GetBackupDir(), ChatStorageId);
}

sqlite3 *CDBScanWhatsApp::ChatDatabase()
{
    // The open is tried once: later calls return the same handle, or null after a failed open,
    // without trying again.
    if (m_openTried)
        return m_db;
    m_openTried = true;
    const std::wstring path = ChatDatabasePath();
    if (path.empty() || OpenBackupDatabase(path, &m_db) != SQLITE_OK)
        return m_db = nullptr;
    m_busyWait = BusyWait {StopFlag(), StopFlag() ? -1 : 30000};
    WaitWhileBusy(m_db, &m_busyWait);
    // A database of another schema is read for what it holds: all views the
    // statements need are made before any is prepared, so that none is made
    // again beneath a statement that runs. What it lacks is told at once,
    // whether or not a row comes to use the statement.
    for (const ReadStatement &statement : OwnStatements()) {
        // Each statement's reads go to ReadVariants with a try that only prepares and finalizes a
        // probe; whatever failure it reports is noted on this processor.
        NoteFailure(ReadVariants(
            {&statement.reads},
            [&](size_t) {
                VariantTry tried;
                tried.db = m_db;
                sqlite3_stmt *probe = nullptr;
                // The probe is finalized at once: only whether it compiled, and the refusal when
                // it did not, is kept.
                const int result = sqlite3_prepare_v2(m_db, statement.sql.c_str(), -1, &probe, nullptr);
                sqlite3_finalize(probe);
                tried.prepared = result == SQLITE_OK;
                if (!tried.prepared)
                    tried.refused = PrepareFailureOf(m_db, result);
                return tried;
            },
            StopFlag()));
    }
    // One read transaction for the whole scan: otherwise every look-up
    // starts its own and reads the file's header again.
    sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
    // These four are prepared inside the transaction; the quote statements, one per depth, are
    // made by FindQuote when first needed.
    m_media = std::make_unique<Statement>(*this, m_db, MediaSql);
    m_previousSubject = std::make_unique<Statement>(*this, m_db, PreviousSubjectSql);
    m_sessionName = std::make_unique<Statement>(*this, m_db, SessionNameSql);
    m_pushName = std::make_unique<Statement>(*this, m_db, PushNameSql);
    return m_db;
}

StatementReads CDBScanWhatsApp::MessageReads()
{
    return {
        {"ZWAMESSAGE", MessageNeeds, MessageOptions},
        {"ZWAGROUPMEMBER", "", "Z_PK ZMEMBERJID"},
        {"ZWAPROFILEPUSHNAME", "", "ZJID ZPUSHNAME"},
        {"ZWACHATSESSION", "", "Z_PK ZPARTNERNAME"},
    };
}

std::vector<ReadStatement> CDBScanWhatsApp::OwnStatements()
{
    return {
        {MediaSql, MediaReads},
        {QuoteSql, quoteReads()},
        {PreviousSubjectSql, PreviousSubjectReads},
        {SessionNameSql, SessionNameReads},
        {PushNameSql, PushNameReads},
    };
}

void CDBScanWhatsApp::ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t queryIndex)
{
    switch (queryIndex) {
    case PushName: ProcessPushName(row, user, callback); break;
    case GroupMember: ProcessGroupMember(row, user, callback); break;
    case Session: ProcessSession(row, user, callback); break;
    case Message: ProcessMessage(row, user, callback); break;
    default: break;
    }
}

// Opens the chat database even when no message row needed it, so that ChatDatabase's checks report
// what it lacks; nothing is done once a stop is requested.
void CDBScanWhatsApp::Finish()
{
    if (!StopRequested())
        ChatDatabase();
}

void CDBScanWhatsApp::ProcessPushName(sqlite3_stmt *row, void *user, DBExecutorCallback callback)
{
    STWhatsAppPushName record;
    record.jid = TextColumn(row, 3);
    record.number = numberOf(record.jid);
    record.pushName = TextColumn(row, 4);
    Deliver(callback, DBAPP_WHATSAPP, PushName, &record, user);
}

void CDBScanWhatsApp::ProcessGroupMember(sqlite3_stmt *row, void *user, DBExecutorCallback callback)
{
    STWhatsAppGroupMember record;
    record.groupJid = TextColumn(row, 0);
    record.memberJid = TextColumn(row, 1);
    Deliver(callback, DBAPP_WHATSAPP, GroupMember, &record, user);
}

void CDBScanWhatsApp::ProcessSession(sqlite3_stmt *row, void *user, DBExecutorCallback callback)
{
    STWhatsAppSession record;
    record.sessionId = IntColumn(row, 0);
    record.isGroup = IntColumn(row, 1);
    record.hidden = IntColumn(row, 2);
    record.archived = IntColumn(row, 3);
    record.contactJid = TextColumn(row, 5);
    record.partnerName = TextColumn(row, 4);
    Deliver(callback, DBAPP_WHATSAPP, Session, &record, user);
}

void CDBScanWhatsApp::ProcessMessage(sqlite3_stmt *row, void *user, DBExecutorCallback callback)
{
    // The message and its quote chain go as soon as the callback returns.
    const std::unique_ptr<STWhatsAppMessage> message = BuildMessage(row);
    if (message)
        Deliver(callback, DBAPP_WHATSAPP, Message, message.get(), user);
}

std::unique_ptr<STWhatsAppMessage> CDBScanWhatsApp::BuildMessage(sqlite3_stmt *row)
{
    std::vector<int32_t> chain;
    return BuildMessage(row, chain);
}

std::unique_ptr<STWhatsAppMessage> CDBScanWhatsApp::BuildMessage(sqlite3_stmt *row, std::vector<int32_t> &chain)
{
    // A row of the dropped event type yields null: ProcessMessage then delivers nothing, and
    // FindQuote leaves the quoting message without a quote.
    if (IntColumn(row, GroupEventType) == DroppedEventType)
        return nullptr;
    auto message = std::make_unique<STWhatsAppMessage>();
    message->pk = IntColumn(row, Pk);
    message->messageType = IntColumn(row, MessageType);
    message->groupEventType = IntColumn(row, GroupEventType);
    message->isFromMe = IntColumn(row, IsFromMe);
    message->messageStatus = IntColumn(row, MessageStatus);
    message->starred = IntColumn(row, Starred);
    message->chatSession = IntColumn(row, ChatSession);
    message->groupMember = IntColumn(row, GroupMemberPk);
    const int32_t mediaItem = IntColumn(row, MediaItem);
    message->date = MessageMillis(DoubleColumn(row, MessageDate));
    message->mediaSectionId = TextColumn(row, MediaSectionId);
    message->text = TextColumn(row, Text);
    message->sessionName = TextColumn(row, SessionName);

    const std::wstring memberJid = TextColumn(row, MemberJid);
    const std::wstring toJid = TextColumn(row, ToJid);
    message->peerJid = !memberJid.empty() ? memberJid : !toJid.empty() ? toJid : TextColumn(row, FromJid);

    // A NULL ZMEDIAITEM joins no media item: the lookup would find no row.
    std::string quotedStanzaId;
    if (sqlite3_column_type(row, MediaItem) != SQLITE_NULL)
        GetMediaInfomation(row, message.get(), quotedStanzaId);
    // isSystemText starts at 0; GetIOSSystemInforText sets it to 1 only for the event types it
    // turns into a sentence.
    message->isSystemText = 0;
    if (message->messageType == 6 || message->messageType == 10)
        GetIOSSystemInforText(row, message.get());
    message->reserved = 0;

    // Only a message with a media item looks for a quote, since the quoted stanza id comes from
    // that item's metadata. Its pk is pushed for the lookup so a cycle back to it is caught, and
    // popped so the caller's chain is unchanged.
    if (mediaItem != 0) {
        chain.push_back(message->pk);
        FindQuote(*message, quotedStanzaId, chain);
        chain.pop_back();
    }
    // The quote takes the quoting message's isFromMe and a date one millisecond earlier: a message
    // at 1678307200250 has its quote at 1678307200249. This runs after the quote has built its own
    // quote, so each level is dated from its quoted message's stored date.
    message->hasQuote = message->quoted ? 1 : 0;
    if (message->quoted) {
        message->quoted->isFromMe = message->isFromMe;
        message->quoted->date = message->date - 1;
    }
    return message;
}

// Reads the stanza id from the media item's ZMETADATA blob. For a 40-byte blob whose text part has
// '*' at offset 5, with byte 6 equal to 20, the id is bytes 7 to 26.
std::string CDBScanWhatsApp::QuotedStanzaId(sqlite3_stmt *media)
{
    const auto *blob = static_cast<const unsigned char *>(sqlite3_column_blob(media, MetadataColumn));
    const size_t size = size_t(sqlite3_column_bytes(media, MetadataColumn));
    // A null blob, or one of 32 bytes or fewer, names no quote.
    if (!blob || size <= size_t(MetadataMinimum))
        return {};
    // The id follows the first '*' of the blob's text part, after one length byte.
    const unsigned char *textEnd = std::find(blob, blob + size, '\0');
    const unsigned char *star = std::find(blob, textEnd, '*');
    // The '*' is searched for only up to the first NUL, and the length byte after it must lie
    // inside the blob.
    if (star == textEnd || star + 1 >= blob + size)
        return {};
    const size_t length = star[1];
    const unsigned char *id = star + 2;
    // A length of zero, one above MaxStanzaIdLength, or one running past the blob's end gives no
    // id.
    if (length == 0 || length > size_t(MaxStanzaIdLength) || length > size_t(blob + size - id))
        return {};
    return std::string(reinterpret_cast<const char *>(id), length);
}

// Each depth has its own statement because the outer lookup's row is still being read while
// BuildMessage runs the nested lookup; reusing one statement would disturb that row.
void CDBScanWhatsApp::FindQuote(STWhatsAppMessage &message, const std::string &stanzaId, std::vector<int32_t> &chain)
{
    // chain holds this message and those that quote it.
    const size_t depth = chain.size() - 1;
    // No lookup past MaxQuoteDepth, for an empty id, or without an open chat database.
    if (depth >= size_t(MaxQuoteDepth) || stanzaId.empty() || !m_db)
        return;
    while (m_quotes.size() <= depth)
        m_quotes.push_back(std::make_unique<Statement>(*this, m_db, QuoteSql));
    Statement &quote = *m_quotes[depth];
    ResetOnExit<Statement> reset {quote};
    if (!quote.bind(1, stanzaId).step())
        return;
    // For example, if A quotes B and B quotes A, building B's quote finds A's pk on the chain [A,
    // B] and stops there.
    const int32_t quotedPk = IntColumn(quote.get(), Pk);
    if (std::find(chain.begin(), chain.end(), quotedPk) != chain.end())
        return; // a message met again in its own chain ends it
    // BuildMessage reads the lookup row by MessageColumn; the columns this row lacks, such as
    // TextPushName, read as empty through textAt.
    message.quoted.reset(BuildMessage(quote.get(), chain).release());
}

void CDBScanWhatsApp::GetMediaInfomation(sqlite3_stmt *messageRow, STWhatsAppMessage *message,
                                         std::string &quotedStanzaId)
{
    if (!message) {
        VARDEX_LOG("[GetMediaInfomation] STWhatsAppMessage is nullptr");
        return;
    }
    message->fileSize = 0;
    if (!ChatDatabase()) {
        if (!m_mediaOpenLogged)
            VARDEX_LOG("[GetMediaInfomation] whatsapp sqlite open failed, dbpath: %s",
                       WideToUtf8(ChatDatabasePath()).c_str());
        m_mediaOpenLogged = true;
        return;
    }
    ResetOnExit<Statement> reset {*m_media};
    // The row's own value, compared as the join of the message with its item would.
    if (!m_media->bind(1, sqlite3_column_value(messageRow, MediaItem)).step())
        return;
    sqlite3_stmt *row = m_media->get();
    quotedStanzaId = QuotedStanzaId(row);
    message->fileSize = Int64Column(row, 0);
    message->movieDuration = IntColumn(row, 1);
    message->latitude = float(DoubleColumn(row, 2));
    message->longitude = float(DoubleColumn(row, 3));
    message->title = TextColumn(row, 4);

    const std::wstring localPath = TextColumn(row, 5);
    // hasLocalPath records that a path was stored, even when mediaPath finds no file in the backup
    // and mediaFile stays empty.
    message->hasLocalPath = !localPath.empty();
    message->mediaFile = mediaPath(localPath);
    // Without an author name, the title falls back to the local path's file name, or stays empty
    // for a path without '/'.
    if (message->title.empty())
        message->title = fileNameOf(localPath);
    message->thumbnailFile = mediaPath(TextColumn(row, 6));
    message->mediaTitle = TextColumn(row, 7);

    // A contact card is written out as a file named after the pk (pk 42 gives 42.vcf), which also
    // becomes the title, and the text is cleared; a failed write leaves mediaFile empty with the
    // title still set.
    if (message->messageType == ContactCardType) {
        const std::string vcard = bytesAt(row, 8);
        if (!vcard.empty()) {
            message->title = FormatW(L"%d.vcf", message->pk);
            message->mediaFile = WriteContactCard(message->pk, vcard);
            message->text.clear();
        }
    }
    if (message->messageType == LocationType)
        message->mediaTitle = TextColumn(row, 9);
}

std::wstring CDBScanWhatsApp::WriteContactCard(int32_t pk, const std::string &vcard)
{
    const std::wstring outputDir = DBMediaManager::Instance().GetOutputDir();
    // Without an output folder the card would land in the file system's root.
    if (outputDir.empty())
        return {};
    const std::wstring folder = outputDir + L"/WhatsAppMedia";
    const std::wstring path = folder + L"/" + FormatW(L"%d.vcf", pk);
    if (MakePrivateFolders(folder) && WritePrivateFile(path, vcard.data(), vcard.size()))
        return path;
    VARDEX_LOGW(L"[GetMediaInfomation] write vcard failed, path: %ls", path.c_str());
    return {};
}

int CDBScanWhatsApp::GetIOSSystemInforText(sqlite3_stmt *row, STWhatsAppMessage *message)
{
    if (!message) {
        VARDEX_LOG("[GetIOSSystemInforText] STWhatsAppMessage is nullptr");
        return -1;
    }
    // The actor is "You" unless the message has a group member with a JID; then it is that
    // member's push name, or the JID's number when there is none.
    const std::wstring memberJid = textAt(row, MemberJid);
    std::wstring actor = L"You";
    if (message->groupMember > 0 && !memberJid.empty()) {
        actor = textAt(row, MemberPushName);
        if (actor.empty())
            actor = numberOf(memberJid);
    }
    const std::wstring &text = message->text;
    std::wstring object;
    // An object is named only when the message has text: its push name from column 17, else
    // "somebody". Quote rows lack column 17, so for them it is always "somebody".
    if (!text.empty()) {
        object = textAt(row, TextPushName);
        if (object.empty())
            object = L"somebody";
    }

    std::wstring sentence;
    // Event types without a case return -1, leaving the text as stored and isSystemText at 0.
    switch (message->groupEventType) {
    case 1:
        // The old subject comes from PreviousSubject; when none is found, the sentence shows two
        // quote marks with nothing between them.
        sentence = actor + L" change the subject " + quotedText(PreviousSubject(*message)) + L" to " +
                   quotedText(text);
        break;
    case 2: sentence = object.empty() ? actor + L" was added " : object + L" added " + actor; break;
    case 3: sentence = actor + L" left"; break;
    case 4: sentence = actor + L" changed this group's icon"; break;
    case 7: sentence = object + L" removed " + actor; break;
    case 8: sentence = actor + L" create a broadcast list whith " + text + L" recipients"; break;
    case 10: sentence = actor + L" became an admin"; break;
    case 11: sentence = actor + L" became an non-admin"; break;
    case 12: sentence = actor + L" created group " + quotedText(groupSubject(text, message->sessionName)); break;
    case 15: sentence = actor + L" joined using this group's invite link"; break;
    case 17: sentence = actor + L" changed the group description to " + quotedText(text); break;
    case 18:
        sentence = actor + L" changed this group's settings to allow only admins to edit this groups's info";
        break;
    case 19:
        sentence = actor + L" changed this group's settings to allow all participants to edit this group's info";
        break;
    case 20:
        sentence = actor + L" changed this group's settings to allow only admins to send messages to this group";
        break;
    case 21:
        sentence =
            actor + L" changed this group's settings to allow all participants to send messages to this group";
        break;
    case 26:
        sentence = text.empty() ? actor + L" turned off disappearing messages"
                                : actor + L" turned on disappearing messages. All new messages will disappear "
                                          L"from this chat 24 hours after they're sent";
        break;
    case 40: sentence = actor + L" started a call"; break;
    case 41: sentence = actor + L" started a video call"; break;
    case 50: sentence = AddedMembersSentence(text); break;
    default: return -1;
    }
    message->text = sentence;
    message->isSystemText = 1;
    return 0;
}

// Binds the message's chat session and pk, so only this chat's events with a smaller pk are
// searched; no row gives an empty subject.
std::wstring CDBScanWhatsApp::PreviousSubject(const STWhatsAppMessage &message)
{
    if (!ChatDatabase()) {
        if (!m_eventOpenLogged)
            VARDEX_LOG("[GetIOSSystemInforText] db open failed , path: %s", WideToUtf8(ChatDatabasePath()).c_str());
        m_eventOpenLogged = true;
        return {};
    }
    ResetOnExit<Statement> reset {*m_previousSubject};
    if (!m_previousSubject->bind(1, message.chatSession).bind(2, message.pk).step())
        return {};
    return TextColumn(m_previousSubject->get(), 0);
}

std::wstring CDBScanWhatsApp::AddedMembersSentence(const std::wstring &text)
{
    const size_t semicolon = text.find(L';');
    const std::wstring nobody = L"somebody was added ";
    if (semicolon == std::wstring::npos)
        return nobody;
    std::vector<std::wstring> members;
    const std::wstring list = text.substr(semicolon + 1);
    // Splits on commas and skips empty parts: "a;1@x,,2@x," gives the members 1@x and 2@x. Looping
    // while start <= size, with comma clamped to size, lets the last part end at the string's end.
    for (size_t start = 0; start <= list.size();) {
        const size_t comma = std::min(list.find(L',', start), list.size());
        if (comma > start)
            members.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    if (members.empty())
        return nobody;
    if (!ChatDatabase()) {
        if (!m_eventOpenLogged)
            VARDEX_LOG("[GetIOSSystemInforText] db open failed , path: %s", WideToUtf8(ChatDatabasePath()).c_str());
        m_eventOpenLogged = true;
        return nobody;
    }

    const std::wstring adder = text.substr(0, semicolon);
    std::wstring sentence;
    {
        ResetOnExit<Statement> reset {*m_sessionName};
        // The adder is named by the partner name of the session whose contact JID it is; otherwise
        // by its number, shown as "You" when that equals the cached owner number.
        if (m_sessionName->bind(1, WideToUtf8(adder)).step()) {
            sentence = TextColumn(m_sessionName->get(), 0) + L" added ";
        } else {
            const std::wstring number = numberOf(adder);
            const std::wstring owner = DBMediaManager::Instance().CachedWhatsAppOwner();
            sentence = !owner.empty() && number == owner ? L"You added " : number + L" added ";
        }
    }
    // Names are joined with "," and with " and " before the last: three members give "A,B and C",
    // two give "A and B".
    for (size_t i = 0; i < members.size(); ++i) {
        if (i > 0)
            sentence += i + 1 == members.size() ? L" and " : L",";
        ResetOnExit<Statement> reset {*m_pushName};
        // Each member is named by column 4 of its push name row, else by its number.
        if (m_pushName->bind(1, WideToUtf8(members[i])).step())
            sentence += TextColumn(m_pushName->get(), 4);
        else
            sentence += numberOf(members[i]);
    }
    return sentence;
}
