#pragma once

#include "idbprocessor.h"
#include "schemabridge.h"

#include <vector>

// Turns the rows of the reminders queries into records: query 0 names the
// reminders stores, each of which is opened and read here; query 1 gives
// the reminders kept in the calendar database.
class CDBScanReminder : public IDBProcessor
{
public:
    void ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t queryIndex) override;

    // The statements run on each reminders store, with what they read.
    static std::vector<ReadStatement> StoreStatements();

private:
    // The store of that file id, at relativePath of domain in the file list.
    void ReadStore(const std::wstring &storeId, const std::wstring &domain, const std::wstring &relativePath,
                   void *user, DBExecutorCallback callback);
    static void DeliverCalendarReminder(sqlite3_stmt *row, void *user, DBExecutorCallback callback);
};
