#include "vardex.h"

#include "dbconnector.h"
#include "dbmediamanager.h"
#include "enginelog.h"
#include "engineutil.h"
#include "manifestsalvage.h"
#include "statementvariants.h"

#include <sqlite3.h>

CVardex::CVardex(std::wstring backupPath, DBExecutorCallback callback)
    : m_backupPath(std::move(backupPath))
    , m_callback(callback)
{
}

void CVardex::AddTask(std::unique_ptr<CDBTask> task)
{
    m_tasks.push_back(std::move(task));
}

bool CVardex::ReadSalvagedList(const std::wstring &manifest, const std::string &sql, const DBQuery &query,
                               CFileListRows &rows, bool &whole)
{
    const CManifestSalvage::Copy copy = CManifestSalvage::Instance().CopyOf(manifest, m_stopFlag);
    if (copy.path.empty())
        return false;
    sqlite3 *db = nullptr;
    if (OpenBackupDatabase(copy.path, &db) != SQLITE_OK)
        return false;
    // The copy has the list's tables as they are: what the list lacks, it
    // lacks too, and is read through the same views.
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK &&
        !query.reads.empty())
        BridgeSchema(db, query.reads);
    sqlite3_finalize(statement);
    rows.LeaveOutDelivered();
    CMySqliteReader reader;
    reader.SetStopFlag(m_stopFlag);
    const bool read = reader.Read(db, sql, &rows, m_callback, query.queryIndex, m_user);
    sqlite3_close_v2(db);
    whole = read && copy.complete;
    return read;
}

void CVardex::Run()
{
    CDBConnectorRegistry registry;
    const std::wstring manifest = m_backupPath + L"/Manifest.db";
    const DBMediaManager &media = DBMediaManager::Instance();
    for (const auto &task : m_tasks) {
        if (task->processor)
            task->processor->SetStopFlag(m_stopFlag);
        NotifyCallback(m_callback, DBSTATUS_PROGRESS, DBPROGRESS_CATEGORY_BEGIN, task->category, nullptr, m_user);
        // File look-ups that met a damaged Manifest.db during this category:
        // files it lists may be there unseen, so it was not read in full.
        const uint64_t unreadableBefore = media.UnreadableLookups();
        StatementFailure failure;
        bool readWhole = false; // a statement of the category ran to its end
        // A statement on the file list fails of the file list's damage.
        const auto addFailure = [&](const DBQuery &query, StatementFailure statement) {
            if (query.dbPath == manifest)
                statement.error = ManifestErrorOf(statement.error);
            AddFailure(failure, statement);
        };
        const auto read = [&](sqlite3 *connection, const DBQuery &query, CMySqliteReader &reader) {
            reader.SetStopFlag(m_stopFlag);
            const std::string sql = WideToUtf8(query.sql);
            const bool onFileList = query.dbPath == manifest;
            CFileListRows listRows(task->processor.get());
            IDBProcessor *processor = onFileList ? &listRows : task->processor.get();
            if (reader.Read(connection, sql, processor, m_callback, query.queryIndex, m_user))
                readWhole = true;
            int error = CategoryErrorOf(reader.Result());
            if (!error)
                return;
            // A damaged file list is read again from what SQLite reaches of
            // it, for the rows not handed on yet.
            if (onFileList && ManifestErrorOf(error) == DBERROR_MANIFEST_DAMAGED && !stopRequested()) {
                bool whole = false;
                if (ReadSalvagedList(manifest, sql, query, listRows, whole)) {
                    readWhole = true;
                    if (whole)
                        error = 0;
                }
            }
            if (error)
                addFailure(query, {error, {}});
        };

        const std::vector<DBQuery> &queries = task->queries;
        for (size_t first = 0; first < queries.size();) {
            // Statements that share an index are alternatives for older and
            // newer schemas of one database; all but one fail on purpose.
            size_t end = first + 1;
            while (end < queries.size() && queries[end].queryIndex == queries[first].queryIndex)
                ++end;
            // Each is tried as written; when none prepares, the one its
            // database fits best is read for what the database holds, what it
            // lacks read as empty, and each lacking part is told.
            std::vector<const StatementReads *> variants;
            for (size_t i = first; i < end; ++i)
                variants.push_back(queries[i].reads.empty() ? nullptr : &queries[i].reads);
            bool stopped = false;
            const StatementFailure told = ReadVariants(
                variants,
                [&](size_t variant) {
                    VariantTry tried;
                    const DBQuery &query = queries[first + variant];
                    if ((stopped = stopRequested())) {
                        tried.enough = true;
                        return tried;
                    }
                    if (!registry.AddConnector(*task, query.queryIndex, query.dbPath)) {
                        // A missing database leaves its category empty; one that is
                        // there but cannot be opened is an error.
                        if (PathExists(query.dbPath))
                            addFailure(query, {DBERROR_UNREADABLE, {}});
                        return tried;
                    }
                    tried.db = registry.GetConnection(task->category, query.queryIndex);
                    CMySqliteReader reader;
                    read(tried.db, query, reader);
                    tried.prepared = reader.Prepared();
                    tried.refused = reader.PrepareFailure();
                    return tried;
                },
                m_stopFlag);
            if (stopped)
                return;
            addFailure(queries[first], told);
            first = end;
        }
        if (task->lookupError)
            AddFailure(failure, {task->lookupError, {}});
        if (task->processor) {
            if (!stopRequested())
                task->processor->Finish();
            AddFailure(failure, task->processor->Failure());
        }
        if (media.UnreadableLookups() != unreadableBefore)
            AddFailure(failure, {DBERROR_MANIFEST_DAMAGED, {}});
        if ((failure.error || !failure.lacking.empty()) && !stopRequested()) {
            // The rows read before the failure stay delivered.
            std::string lacking;
            for (const std::string &name : failure.lacking)
                lacking += " " + name;
            VARDEX_LOG("Scan Backup Error: category %d could not be read%s, error %d%s", task->category,
                       readWhole ? " in full" : "", failure.error, lacking.c_str());
            NotifyCategoryError(m_callback, task->category, failure, readWhole, m_user,
                                CManifestSalvage::Instance().UnreadablePages(manifest));
        }
        NotifyCallback(m_callback, DBSTATUS_PROGRESS, DBPROGRESS_CATEGORY_END, task->category, nullptr, m_user);
    }
}
