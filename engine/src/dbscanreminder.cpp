/*
 * Reads reminders from two kinds of source, chosen by query index. Index 0 rows each name a
 * reminders store by file id, domain and relative path, and ReadStore opens that store from the
 * backup and reads it directly. Index 1 rows are reminders kept in a calendar database and are
 * delivered at once. For each store, the reminder statement variants are tried in order until one
 * yields rows, then the two attachment variants the same way, each through a StoreRowProcessor
 * that counts rows and builds records keyed by store id and row key. StoreStatements lists every
 * statement a store read may run, together with what it reads.
 */
#include "dbscanreminder.h"

#include "dbconnector.h"
#include "dbmediamanager.h"
#include "dbrecords.h"
#include "engineutil.h"
#include "statementvariants.h"

#include <sqlite3.h>

#include <iterator>
#include <vector>

namespace
{
    // Indices of the outer queries; StoreCatalogue is also passed as the index of the store reads,
    // which StoreRowProcessor ignores.
    enum QueryIndex : int32_t
    {
        StoreCatalogue = 0,
        CalendarReminders = 1
    };

    // The reminders statements of the store schemas, newest first; all give
    // the same columns: key, title, notes, due date, location title, URL,
    // latitude, longitude, radius, creation date, priority, completed,
    // deletion mark, list name.
    const char *const RemindersStatements[] = {
        "SELECT z.Z_PK, z.ZTITLE,z.ZNOTES,z.ZDISPLAYDATEDATE,d.ZTITLE, u.ZURL, d.ZLATITUDE,d.ZLONGITUDE,d.ZRADIUS,z.ZCREATIONDATE, z.ZPRIORITY, z.ZCOMPLETED, z.ZMARKEDFORDELETION, list.ZNAME2 AS ZLIST FROM ZREMCDREMINDER AS z LEFT JOIN (SELECT o.ZREMINDER,c.* FROM ZREMCDOBJECT AS o LEFT JOIN (SELECT b.Z_PK,b.ZTITLE,b.ZLATITUDE,b.ZLONGITUDE,b.ZRADIUS FROM ZREMCDOBJECT AS b WHERE b.ZPROXIMITY = 1) AS c ON c.Z_PK = o.ZTRIGGER WHERE o.ZREMINDER IS NOT NULL AND c.Z_PK IS NOT NULL) AS d ON z.Z_PK = d.ZREMINDER LEFT JOIN (SELECT (case when ZREMINDER is not null then ZREMINDER else (case when ZREMINDER1 is not null then ZREMINDER1 else ZREMINDER2 end) end) as ZREMINDER,ZCKIDENTIFIER,ZURL FROM ZREMCDOBJECT WHERE ZURL is not null) AS u ON z.Z_PK = u.ZREMINDER LEFT JOIN (SELECT Z_PK, ZNAME2 FROM ZREMCDOBJECT WHERE ZNAME2 IS NOT NULL) AS list ON list.Z_PK = z.ZLIST;",
        "SELECT obj.Z_PK, obj.ZTITLE1, obj.ZNOTES, obj.ZDUEDATE, ad.ZTITLE, u.ZURL, ad.ZLATITUDE, ad.ZLONGITUDE, ad.ZRADIUS,obj.ZCREATIONDATE, obj.ZPRIORITY, obj.ZCOMPLETED, obj.ZMARKEDFORDELETION AS 'is_deleted', list.ZNAME1 AS ZLIST FROM ZREMCDOBJECT AS obj LEFT JOIN (SELECT ob.ZTITLE,ob.ZLATITUDE,ob.ZLONGITUDE,ob.ZRADIUS,o.ZREMINDER FROM ZREMCDOBJECT AS ob LEFT JOIN (SELECT o.Z_PK,o.ZTRIGGER,o.ZREMINDER FROM ZREMCDOBJECT AS o) AS o ON ob.ZALARM = o.Z_PK AND ZPROXIMITY = 1) AS ad ON ad.ZREMINDER = obj.Z_PK LEFT JOIN (SELECT (case when ZREMINDER is not null then ZREMINDER else (case when ZREMINDER1 is not null then ZREMINDER1 else ZREMINDER2 end) end) as ZREMINDER,ZCKIDENTIFIER,ZURL FROM ZREMCDOBJECT WHERE ZURL is not null) AS u ON obj.Z_PK = u.ZREMINDER LEFT JOIN (SELECT Z_PK, ZNAME1 FROM ZREMCDOBJECT WHERE ZNAME1 IS NOT NULL) AS list ON list.Z_PK = obj.ZLIST WHERE obj.ZTITLE1 IS NOT NULL;",
        "SELECT z.Z_PK, z.ZTITLE,z.ZNOTES,z.ZDISPLAYDATEDATE,d.ZTITLE, u.ZURL, d.ZLATITUDE,d.ZLONGITUDE,d.ZRADIUS,z.ZCREATIONDATE, z.ZPRIORITY, z.ZCOMPLETED, z.ZMARKEDFORDELETION, list.ZNAME AS ZLIST FROM ZREMCDREMINDER AS z LEFT JOIN (SELECT o.ZREMINDER,c.* FROM ZREMCDOBJECT AS o LEFT JOIN (SELECT b.Z_PK,b.ZTITLE,b.ZLATITUDE,b.ZLONGITUDE,b.ZRADIUS FROM ZREMCDOBJECT AS b WHERE b.ZPROXIMITY = 1) AS c ON c.Z_PK = o.ZTRIGGER WHERE o.ZREMINDER IS NOT NULL AND c.Z_PK IS NOT NULL) AS d ON z.Z_PK = d.ZREMINDER LEFT JOIN (SELECT (case when ZREMINDER is not null then ZREMINDER else (case when ZREMINDER1 is not null then ZREMINDER1 else ZREMINDER2 end) end) as ZREMINDER,ZCKIDENTIFIER,ZURL FROM ZREMCDOBJECT WHERE ZURL is not null) AS u ON z.Z_PK = u.ZREMINDER LEFT JOIN (SELECT Z_PK, ZNAME FROM ZREMCDOBJECT WHERE ZNAME IS NOT NULL) AS list ON list.Z_PK = z.ZLIST;",
    };

    // Columns: owning reminder, cloud identifier, SHA-512 sum, file name, size, height, width.
    const char *const AttachmentsBySum =
        "SELECT (case when ZREMINDER is not null then ZREMINDER else (case when ZREMINDER1 is not null then ZREMINDER1 else ZREMINDER2 end) end) as ZREMINDER,ZCKIDENTIFIER,ZSHA512SUM, ZFILENAME, ZFILESIZE, ZHEIGHT, ZWIDTH FROM ZREMCDOBJECT WHERE ZFILENAME is not null";
    // Older stores have no sum: owning reminder, cloud identifier, file name, size, height, width.
    const char *const AttachmentsByName =
        "SELECT (case when ZREMINDER is not null then ZREMINDER else (case when ZREMINDER1 is not null then ZREMINDER1 else ZREMINDER2 end) end) as ZREMINDER,ZCKIDENTIFIER, ZFILENAME, ZFILESIZE, ZHEIGHT, ZWIDTH FROM ZREMCDOBJECT WHERE ZFILENAME is not null";

    // What they read: a reminder needs its row and title; locations, links,
    // lists and attachments may be missing.
    const char *const ReminderColumns = "ZNOTES ZDISPLAYDATEDATE ZCREATIONDATE ZPRIORITY ZCOMPLETED ZMARKEDFORDELETION ZLIST";
    const char *const ObjectColumns =
        "ZREMINDER ZTRIGGER Z_PK ZTITLE ZLATITUDE ZLONGITUDE ZRADIUS ZPROXIMITY ZREMINDER1 ZREMINDER2 ZCKIDENTIFIER ZURL";
    // One entry per RemindersStatements entry at the same position. ReadStore and StoreStatements
    // pair the two arrays by index, so they must stay aligned. Each entry lists, per table, the
    // columns its statement reads, with the row key and title as the ones a reminder needs.
    const StatementReads RemindersReads[] = {
        {{"ZREMCDREMINDER", "Z_PK ZTITLE", ReminderColumns}, {"ZREMCDOBJECT", "", std::string(ObjectColumns) + " ZNAME2"}},
        {{"ZREMCDOBJECT", "Z_PK ZTITLE1",
          "ZNOTES ZDUEDATE ZCREATIONDATE ZPRIORITY ZCOMPLETED ZMARKEDFORDELETION ZLIST ZTITLE ZLATITUDE ZLONGITUDE "
          "ZRADIUS ZALARM ZPROXIMITY ZTRIGGER ZREMINDER ZREMINDER1 ZREMINDER2 ZCKIDENTIFIER ZURL ZNAME1"}},
        {{"ZREMCDREMINDER", "Z_PK ZTITLE", ReminderColumns}, {"ZREMCDOBJECT", "", std::string(ObjectColumns) + " ZNAME"}},
    };
    // The same for the attachment statements; only this one lists ZSHA512SUM, matching the extra
    // column of AttachmentsBySum.
    const StatementReads AttachmentsBySumReads = {
        {"ZREMCDOBJECT", "ZFILENAME", "ZREMINDER ZREMINDER1 ZREMINDER2 ZCKIDENTIFIER ZSHA512SUM ZFILESIZE ZHEIGHT ZWIDTH"},
    };
    const StatementReads AttachmentsByNameReads = {
        {"ZREMCDOBJECT", "ZFILENAME", "ZREMINDER ZREMINDER1 ZREMINDER2 ZCKIDENTIFIER ZFILESIZE ZHEIGHT ZWIDTH"},
    };

    // Which statement a StoreRowProcessor reads; it decides between reminder and attachment
    // delivery and the attachment column layout.
    enum class StoreRows
    {
        Reminders,
        AttachmentsBySum,
        AttachmentsByName
    };

    // The rows of one statement on a store, counted so that the caller can
    // fall back to the next statement when one yields nothing.
    // Where a store's attachments lie: in its domain, below the reminders'
    // container that holds the store.
    struct AttachmentPlace
    {
        std::wstring domain;
        std::wstring folder;
    };

    // Cuts the store path just after the first "Container_v1/": domain D with
    // "A/Container_v1/Stores/Data.sqlite" gives folder "A/Container_v1/". Without a domain or
    // without that marker both fields stay empty, and ownFile then finds nothing by name.
    AttachmentPlace attachmentPlaceOf(const std::wstring &domain, const std::wstring &storePath)
    {
        const std::wstring container = L"Container_v1/";
        const size_t at = storePath.find(container);
        if (domain.empty() || at == std::wstring::npos)
            return {};
        return {domain, storePath.substr(0, at + container.size())};
    }

    // Handles every row of one statement on one store; rows() lets ReadStore tell ReadVariants
    // whether this variant gave anything.
    class StoreRowProcessor : public IDBProcessor
    {
    public:
        StoreRowProcessor(const std::wstring &storeId, const AttachmentPlace &place, StoreRows kind)
            : m_storeId(storeId)
            , m_place(place)
            , m_kind(kind)
        {
        }

        void ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t) override
        {
            // Counted before delivery, so each row the statement returns counts towards this
            // variant.
            ++m_rows;
            if (m_kind == StoreRows::Reminders)
                deliverReminder(row, user, callback);
            else
                deliverAttachment(row, user, callback);
        }

        int rows() const { return m_rows; }

    private:
        // Store id and row key joined by a dash: store "ab12" with key 7 gives "ab12-7".
        // Attachment rows carry their owning reminder in column 0, so their key equals that
        // reminder's id.
        std::wstring keyOf(sqlite3_stmt *row) const { return m_storeId + L"-" + TextColumn(row, 0); }

        void deliverReminder(sqlite3_stmt *row, void *user, DBExecutorCallback callback) const
        {
            STReminder reminder;
            reminder.id = keyOf(row);
            reminder.title = TextColumn(row, 1);
            reminder.notes = TextColumn(row, 2);
            reminder.dueDate = Int64Column(row, 3);
            reminder.locationTitle = TextColumn(row, 4);
            reminder.url = TextColumn(row, 5);
            reminder.latitude = DoubleColumn(row, 6);
            reminder.longitude = DoubleColumn(row, 7);
            reminder.radius = DoubleColumn(row, 8);
            reminder.creationDate = Int64Column(row, 9);
            reminder.priority = IntColumn(row, 10);
            reminder.completed = IntColumn(row, 11);
            // Any nonzero deletion mark counts as deleted.
            reminder.isDeleted = IntColumn(row, 12) != 0;
            reminder.listName = TextColumn(row, 13);
            Deliver(callback, DBAPP_REMINDERS, 0, &reminder, user);
        }

        void deliverAttachment(sqlite3_stmt *row, void *user, DBExecutorCallback callback) const
        {
            // Without the sum column every later column sits one place further left.
            const int shift = m_kind == StoreRows::AttachmentsBySum ? 1 : 0;
            STReminderAttachment attachment;
            attachment.reminderId = keyOf(row);
            attachment.identifier = TextColumn(row, 1);
            // With the sum column, name, size, height and width are columns 3 to 6; without it, 2
            // to 5.
            attachment.fileName = TextColumn(row, 2 + shift);
            // 64-bit: a size read as 32 bits would turn negative above 2 GiB.
            attachment.fileSize = Int64Column(row, 3 + shift);
            attachment.height = IntColumn(row, 4 + shift);
            attachment.width = IntColumn(row, 5 + shift);
            // The sum is read only when the statement returns one; an empty sum goes straight to
            // the search by name.
            attachment.filePath = ownFile(m_kind == StoreRows::AttachmentsBySum ? TextColumn(row, 2) : std::wstring(),
                                          attachment.fileName, attachment.identifier, &attachment.candidates);
            if (m_kind == StoreRows::AttachmentsBySum)
                trace(attachment);
            Deliver(callback, DBAPP_REMINDERS, REMINDER_ATTACHMENT_SUBTYPE, &attachment, user);
        }

        // The reminders' own file of the attachment: the one named by its sum
        // (with any extension), else by its exact name, in the store's
        // place; another app's file of that name is never the reminder's.
        // Of several of that name, the one in a folder named by the
        // attachment's identifier; where nothing tells them apart, none,
        // and each in candidates. An empty sum or name finds nothing.
        std::wstring ownFile(const std::wstring &sum, const std::wstring &name, const std::wstring &identifier,
                             std::vector<std::wstring> *candidates) const
        {
            const DBMediaManager &media = DBMediaManager::Instance();
            // A file the list names by the sum is the attachment's, held or not.
            if (!sum.empty()) {
                const std::wstring fileId = media.FindFileIdByStemIn(m_place.domain, m_place.folder, sum);
                if (!fileId.empty())
                    return media.HeldFilePath(fileId);
            }
            if (name.empty() || m_place.domain.empty())
                return {};
            return media.HeldFileByName(m_place.domain, m_place.folder, name, {identifier}, candidates);
        }

        static void trace(const STReminderAttachment &attachment)
        {
            // Returns before any formatting when tracing is off.
            if (!DebugTraceEnabled())
                return;
            DebugTraceA("===========ReminderAttachment========\n");
            DebugTraceW(L"ReminderID: %ls\n", attachment.reminderId.c_str());
            DebugTraceW(L"identifier: %ls\n", attachment.identifier.c_str());
            DebugTraceW(L"filename: %ls\n", attachment.fileName.c_str());
            DebugTraceW(L"filepath: %ls\n", attachment.filePath.c_str());
            DebugTraceA("fileSize: %lld\n", static_cast<long long>(attachment.fileSize));
            DebugTraceA("fileheight: %d\n", attachment.height);
            DebugTraceA("filewidth: %d\n", attachment.width);
            DebugTraceA("===========================\n");
        }

        std::wstring m_storeId;
        AttachmentPlace m_place;
        StoreRows m_kind;
        int m_rows = 0;
    };
}

// Any other query index is ignored.
void CDBScanReminder::ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t queryIndex)
{
    if (queryIndex == StoreCatalogue)
        ReadStore(TextColumn(row, 0), TextColumn(row, 1), TextColumn(row, 2), user, callback);
    else if (queryIndex == CalendarReminders)
        DeliverCalendarReminder(row, user, callback);
}

void CDBScanReminder::ReadStore(const std::wstring &storeId, const std::wstring &domain,
                                const std::wstring &relativePath, void *user, DBExecutorCallback callback)
{
    // Worked out before opening the store, from catalogue columns 1 and 2.
    const AttachmentPlace place = attachmentPlaceOf(domain, relativePath);
    // Only a well-formed file id may name a file of the backup.
    const std::wstring path = DBMediaManager::FileIdPath(DBMediaManager::Instance().GetBackupDir(), storeId);
    // A catalogue row whose id gives no path is skipped without noting any failure.
    if (path.empty())
        return;
    sqlite3 *store = nullptr;
    // An open failure is noted as unreadable only when the file exists; a store missing from the
    // backup is skipped quietly.
    if (OpenBackupDatabase(path, &store) != SQLITE_OK) {
        if (PathExists(path))
            NoteFailure({DBERROR_UNREADABLE, {}});
        return;
    }

    // The statements of one part are variants for the store schemas, tried
    // in turn until one gives rows.
    struct Alternative
    {
        const char *sql;
        const StatementReads &reads;
        StoreRows rows;
    };
    // Gives ReadVariants one reads list per alternative, in the same order, and a callback that
    // runs the alternative at the given index on the open store; the result of ReadVariants goes
    // to NoteFailure.
    const auto readPart = [&](const std::vector<Alternative> &part) {
        std::vector<const StatementReads *> reads;
        for (const Alternative &alternative : part)
            reads.push_back(&alternative.reads);
        NoteFailure(ReadVariants(
            reads,
            [&](size_t variant) {
                // A fresh reader and processor for each try, so every variant's row count starts
                // at zero.
                CMySqliteReader reader;
                reader.SetStopFlag(StopFlag());
                StoreRowProcessor rows(storeId, place, part[variant].rows);
                reader.Read(store, part[variant].sql, &rows, callback, StoreCatalogue, user);
                // Each try's reader error is passed to NoteFailure at once, whether or not a later
                // variant is tried.
                if (const int error = CategoryErrorOf(reader.Result()))
                    NoteFailure({error, {}});
                VariantTry tried;
                tried.db = store;
                tried.prepared = reader.Prepared();
                tried.refused = reader.PrepareFailure();
                // enough ends the tries: either this variant delivered rows or a stop was
                // requested.
                tried.enough = rows.rows() > 0 || StopRequested();
                return tried;
            },
            StopFlag()));
    };

    std::vector<Alternative> reminders;
    // Builds the alternatives from the two parallel arrays in their order, newest schema first.
    for (size_t i = 0; i < std::size(RemindersStatements); ++i)
        reminders.push_back({RemindersStatements[i], RemindersReads[i], StoreRows::Reminders});
    readPart(reminders);
    // Attachments are read only when no stop was requested during the reminders, trying the sum
    // variant before the one by name.
    if (!StopRequested()) {
        readPart({{AttachmentsBySum, AttachmentsBySumReads, StoreRows::AttachmentsBySum},
                  {AttachmentsByName, AttachmentsByNameReads, StoreRows::AttachmentsByName}});
    }
    // Reached on every path after a successful open, including after a stop.
    sqlite3_close_v2(store);
}

// Every statement ReadStore may run, each with its reads and in the same order: the reminder
// variants, then both attachment variants.
std::vector<ReadStatement> CDBScanReminder::StoreStatements()
{
    std::vector<ReadStatement> statements;
    for (size_t i = 0; i < std::size(RemindersStatements); ++i)
        statements.push_back({RemindersStatements[i], RemindersReads[i]});
    statements.push_back({AttachmentsBySum, AttachmentsBySumReads});
    statements.push_back({AttachmentsByName, AttachmentsByNameReads});
    return statements;
}

// Calendar rows carry only five columns, so id, location, link, priority, completion and list stay
// at their defaults.
void CDBScanReminder::DeliverCalendarReminder(sqlite3_stmt *row, void *user, DBExecutorCallback callback)
{
    STReminder reminder;
    reminder.title = TextColumn(row, 0);
    reminder.notes = TextColumn(row, 1);
    reminder.dueDate = Int64Column(row, 2);
    reminder.creationDate = Int64Column(row, 3);
    reminder.isDeleted = IntColumn(row, 4) != 0;
    Deliver(callback, DBAPP_REMINDERS, 0, &reminder, user);
}
