#include "vardex.h"

#include "dbconnector.h"
#include "enginelog.h"
#include "engineutil.h"

#include <map>

CVardex::CVardex(std::wstring backupPath, DBExecutorCallback callback)
    : m_backupPath(std::move(backupPath))
    , m_callback(callback)
{
}

void CVardex::AddTask(std::unique_ptr<CDBTask> task)
{
    m_tasks.push_back(std::move(task));
}

namespace
{
    // How the statements of one query index went. Alternatives for older and
    // newer schemas share an index, and all but one fail on purpose.
    struct IndexOutcome
    {
        bool prepared = false;
        StatementFailure failure; // why none could be prepared
    };

    // A table that is there but lacks columns says more than one that is
    // missing: the other alternative's schema.
    bool tellsMore(const StatementFailure &candidate, const StatementFailure &kept)
    {
        return !kept.error || (candidate.error == DBERROR_NO_COLUMNS && kept.error != DBERROR_NO_COLUMNS);
    }
}

void CVardex::Run()
{
    CDBConnectorRegistry registry;
    for (const auto &task : m_tasks) {
        if (task->processor)
            task->processor->SetStopFlag(m_stopFlag);
        NotifyCallback(m_callback, DBSTATUS_PROGRESS, DBPROGRESS_CATEGORY_BEGIN, task->category, nullptr, m_user);
        std::map<int32_t, IndexOutcome> indexes;
        StatementFailure failure;
        bool readWhole = false; // a statement of the category ran to its end
        for (const DBQuery &query : task->queries) {
            if (stopRequested())
                return;
            if (!registry.AddConnector(*task, query.queryIndex, query.dbPath)) {
                // A missing database leaves its category empty; one that is
                // there but cannot be opened is an error.
                if (!failure.error && PathExists(query.dbPath))
                    failure.error = DBERROR_UNREADABLE;
                continue;
            }
            CMySqliteReader reader;
            reader.SetStopFlag(m_stopFlag);
            if (reader.Read(registry.GetConnection(task->category, query.queryIndex), WideToUtf8(query.sql),
                            task->processor.get(), m_callback, query.queryIndex, m_user))
                readWhole = true;
            IndexOutcome &outcome = indexes[query.queryIndex];
            if (reader.Prepared())
                outcome.prepared = true;
            else if (tellsMore(reader.PrepareFailure(), outcome.failure))
                outcome.failure = reader.PrepareFailure();
            if (!failure.error)
                failure.error = CategoryErrorOf(reader.Result());
        }
        // A statement none of whose alternatives its database could prepare
        // (its table or columns are not there) leaves its part unread.
        for (auto it = indexes.begin(); !failure.error && it != indexes.end(); ++it)
            if (!it->second.prepared)
                failure = it->second.failure;
        if (!failure.error && task->processor)
            failure = task->processor->Failure();
        if (failure.error && !stopRequested()) {
            // The rows read before the failure stay delivered.
            VARDEX_LOGW(L"Scan Backup Error: category %d could not be read%ls, error %d %ls", task->category,
                        readWhole ? L" in full" : L"", failure.error, failure.table.c_str());
            NotifyCategoryError(m_callback, task->category, failure, readWhole, m_user);
        }
        NotifyCallback(m_callback, DBSTATUS_PROGRESS, DBPROGRESS_CATEGORY_END, task->category, nullptr, m_user);
    }
}
