/*
 * Shared helpers of the row processors. It provides a default ProcessRow that does nothing, typed
 * readers for the columns of the current row, and schema-failure handling. AddFailure folds each
 * statement's failure into the category's, and NotifyCategoryError turns the merged result into
 * one STCategoryError record reported through the callback.
 */
#include "idbprocessor.h"

#include "engineutil.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

void IDBProcessor::ProcessRow(sqlite3_stmt *, void *, DBExecutorCallback, int32_t)
{
}

std::wstring IDBProcessor::TextColumn(sqlite3_stmt *row, int column)
{
    // sqlite3_column_text is called before sqlite3_column_bytes, so the byte count is the UTF-8
    // length. Passing that length keeps embedded NUL characters. SQL NULL gives "".
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(row, column));
    if (!text)
        return {};
    return Utf8ToWide(text, size_t(sqlite3_column_bytes(row, column)));
}

int32_t IDBProcessor::IntColumn(sqlite3_stmt *row, int column)
{
    return sqlite3_column_int(row, column);
}

int64_t IDBProcessor::Int64Column(sqlite3_stmt *row, int column)
{
    return sqlite3_column_int64(row, column);
}

double IDBProcessor::DoubleColumn(sqlite3_stmt *row, int column)
{
    return sqlite3_column_double(row, column);
}

std::wstring IDBProcessor::NamedTextColumn(sqlite3_stmt *row, int firstOptional, const char *columnName)
{
    const int count = sqlite3_column_count(row);
    // Only columns from firstOptional onward are matched. A column the query lacks reads as "",
    // the same as NULL.
    for (int column = firstOptional; column < count; ++column) {
        const char *name = sqlite3_column_name(row, column);
        if (name && std::strcmp(name, columnName) == 0)
            return TextColumn(row, column);
    }
    return {};
}

bool IsSchemaError(int error)
{
    return error == DBERROR_NO_TABLES || error == DBERROR_NO_COLUMNS;
}

void AddFailure(StatementFailure &category, const StatementFailure &statement)
{
    // The first non-zero error is kept, except that a non-schema error replaces a schema one. For
    // example, NO_COLUMNS followed by MANIFEST_DAMAGED becomes MANIFEST_DAMAGED. Lacking names are
    // merged without duplicates, in first-seen order.
    if (statement.error && (!category.error || (IsSchemaError(category.error) && !IsSchemaError(statement.error))))
        category.error = statement.error;
    for (const std::string &name : statement.lacking) {
        if (std::find(category.lacking.begin(), category.lacking.end(), name) == category.lacking.end())
            category.lacking.push_back(name);
    }
}

void NotifyCategoryError(DBExecutorCallback callback, int category, const StatementFailure &failure, bool inPart,
                         void *user, uint64_t unreadablePages)
{
    std::vector<std::wstring> tables;
    std::vector<std::wstring> columns;
    for (const std::string &name : failure.lacking)
        (name.find('.') == std::string::npos ? tables : columns).push_back(Utf8ToWide(name));
    STCategoryError record;
    int error = failure.error;
    if (IsSchemaError(error) || (!error && !failure.lacking.empty())) {
        if (!tables.empty()) {
            error = DBERROR_NO_TABLES;
            record.table = tables.front();
        } else if (!columns.empty()) {
            error = DBERROR_NO_COLUMNS;
            // A lacking "messages.text" gives the table "messages".
            record.table = columns.front().substr(0, columns.front().find(L'.'));
        }
    }
    record.lacking = tables;
    record.lacking.insert(record.lacking.end(), columns.begin(), columns.end());
    record.inPart = inPart ? 1 : 0;
    // The unreadable page count is reported only with a damaged-manifest error and is left out of
    // other records.
    if (error == DBERROR_MANIFEST_DAMAGED)
        record.unreadablePages = unreadablePages;
    NotifyCallback(callback, DBSTATUS_ERROR, category, error, &record, user);
}
