#pragma once

#include "dbrecords.h"
#include "idbexecutor.h"

#include <atomic>
#include <cstdint>
#include <string>

struct sqlite3_stmt;

// Sends one event to the caller, when a callback is set.
inline void NotifyCallback(DBExecutorCallback callback, int status, int kind, int value, const void *record, void *user)
{
    if (!callback)
        return;
    const int pointedStatus = status;
    callback(&pointedStatus, kind, value, record, user);
}

// Why a statement of a category could not be read whole: a DBExecutorError
// (0 for none) and, for a table or columns its database lacks, that table.
struct StatementFailure
{
    int error = 0;
    std::wstring table;
};

// Tells the caller that a category could not be read, or not in full.
inline void NotifyCategoryError(DBExecutorCallback callback, int category, const StatementFailure &failure,
                                bool inPart, void *user)
{
    STCategoryError record;
    record.table = failure.table;
    record.inPart = inPart ? 1 : 0;
    NotifyCallback(callback, DBSTATUS_ERROR, category, failure.error, &record, user);
}

// Turns one result row into a record for the callback.
class IDBProcessor
{
public:
    virtual ~IDBProcessor() = default;
    virtual void ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t queryIndex);

    // The executor's stop flag, handed over by the run loop before the first
    // row, for processors that run statements of their own.
    void SetStopFlag(const std::atomic<bool> *stopFlag) { m_stopFlag = stopFlag; }

    // The first statement of the processor's own that could not be read
    // whole; the run loop tells it as its category's error.
    const StatementFailure &Failure() const { return m_failure; }

protected:
    const std::atomic<bool> *StopFlag() const { return m_stopFlag; }
    bool StopRequested() const { return m_stopFlag && m_stopFlag->load(); }

    // Column helpers: NULL gives an empty string or 0.
    static std::wstring TextColumn(sqlite3_stmt *row, int column);
    static int32_t IntColumn(sqlite3_stmt *row, int column);
    static int64_t Int64Column(sqlite3_stmt *row, int column);
    static double DoubleColumn(sqlite3_stmt *row, int column);

    static void Deliver(DBExecutorCallback callback, int kind, int value, const void *record, void *user)
    {
        NotifyCallback(callback, DBSTATUS_RECORD, kind, value, record, user);
    }

    // Keeps the first failure; later ones add nothing the user could act on.
    void NoteFailure(const StatementFailure &failure)
    {
        if (!m_failure.error)
            m_failure = failure;
    }

private:
    const std::atomic<bool> *m_stopFlag = nullptr;
    StatementFailure m_failure;
};
