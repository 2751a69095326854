#pragma once

#include "dbrecords.h"
#include "idbexecutor.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3_stmt;

// Sends one event to the caller, when a callback is set.
inline void NotifyCallback(DBExecutorCallback callback, int status, int kind, int value, const void *record, void *user)
{
    if (!callback)
        return;
    const int pointedStatus = status;
    callback(&pointedStatus, kind, value, record, user);
}

// Why statements of a category could not be read whole: a DBExecutorError
// (0 for none) and the tables ("T") and columns ("T.C") its databases lack.
struct StatementFailure
{
    int error = 0;
    std::vector<std::string> lacking;
};

// True for the errors that tell of tables or columns a database lacks.
bool IsSchemaError(int error);

// Adds the failure of one statement to its category's: a database's own
// error (damaged, locked, unreadable) outweighs what a database lacks, and
// the first of each kind stays; every lacking table and column is kept once.
void AddFailure(StatementFailure &category, const StatementFailure &statement);

// Tells the caller that a category could not be read, or not in full: a
// database's own error, else the tables it lacks (error 5) or, when it
// lacks none, the columns (error 8), each named; with a damaged
// Manifest.db, the pages of it that could not be read, where known.
void NotifyCategoryError(DBExecutorCallback callback, int category, const StatementFailure &failure, bool inPart,
                         void *user, uint64_t unreadablePages = 0);

// Turns one result row into a record for the callback.
class IDBProcessor
{
public:
    virtual ~IDBProcessor() = default;
    virtual void ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t queryIndex);
    // Called once the category's statements have run, unless the scan was
    // stopped, before Failure is read.
    virtual void Finish() {}

    // The executor's stop flag, handed over by the run loop before the first
    // row, for processors that run statements of their own.
    void SetStopFlag(const std::atomic<bool> *stopFlag) { m_stopFlag = stopFlag; }

    // What the processor's own statements could not read; the run loop
    // tells it with its category's error.
    const StatementFailure &Failure() const { return m_failure; }

protected:
    const std::atomic<bool> *StopFlag() const { return m_stopFlag; }
    bool StopRequested() const { return m_stopFlag && m_stopFlag->load(); }

    // Column helpers: NULL gives an empty string or 0.
    static std::wstring TextColumn(sqlite3_stmt *row, int column);
    static int32_t IntColumn(sqlite3_stmt *row, int column);
    static int64_t Int64Column(sqlite3_stmt *row, int column);
    static double DoubleColumn(sqlite3_stmt *row, int column);
    // The text of the column of that name from firstOptional on, where a
    // statement adds optional columns in an order that depends on the
    // table; "" without one.
    static std::wstring NamedTextColumn(sqlite3_stmt *row, int firstOptional, const char *columnName);

    static void Deliver(DBExecutorCallback callback, int kind, int value, const void *record, void *user)
    {
        NotifyCallback(callback, DBSTATUS_RECORD, kind, value, record, user);
    }

    void NoteFailure(const StatementFailure &failure) { AddFailure(m_failure, failure); }

private:
    const std::atomic<bool> *m_stopFlag = nullptr;
    StatementFailure m_failure;
};
