#include "dbaddtaskfunction.h"
#include "dbscanreminder.h"
#include "dbscanwhatsapp.h"
#include "schemabridge.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

namespace
{
    using Db = std::unique_ptr<sqlite3, int (*)(sqlite3 *)>;

    Db memoryDb()
    {
        sqlite3 *db = nullptr;
        sqlite3_open(":memory:", &db);
        return Db(db, sqlite3_close_v2);
    }

    std::vector<std::string> words(const std::string &list)
    {
        std::istringstream in(list);
        std::vector<std::string> out;
        for (std::string word; in >> word;)
            out.push_back(word);
        return out;
    }

    // The names of the columns a read only filters on ("name=value" each).
    std::vector<std::string> neutralNames(const TableRead &read)
    {
        std::vector<std::string> names;
        for (const std::string &pair : words(read.neutral))
            names.push_back(pair.substr(0, pair.find('=')));
        return names;
    }

    // Every column of a read that is not needed.
    std::vector<std::string> unneeded(const TableRead &read)
    {
        std::vector<std::string> names = words(read.optional);
        for (const std::string &name : neutralNames(read))
            names.push_back(name);
        return names;
    }

    std::string upper(std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        return text;
    }

    bool exec(sqlite3 *db, const std::string &sql)
    {
        char *message = nullptr;
        const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
        EXPECT_EQ(result, SQLITE_OK) << (message ? message : "") << "\n" << sql;
        sqlite3_free(message);
        return result == SQLITE_OK;
    }

    // A database with the tables of reads, each with the columns given to
    // keep (all when keep is null); a table none of whose columns is kept
    // is left out.
    Db databaseOf(const StatementReads &reads, const std::function<bool(const TableRead &, const std::string &)> &keep)
    {
        Db db = memoryDb();
        for (const TableRead &read : reads) {
            std::string columns;
            std::vector<std::string> all = words(read.needed);
            for (const std::string &column : unneeded(read))
                all.push_back(column);
            for (const std::string &column : all) {
                if (keep && !keep(read, column))
                    continue;
                const bool rowId = upper(column) == "ROWID";
                columns += (columns.empty() ? "\"" : ", \"") + column + "\"" + (rowId ? " INTEGER PRIMARY KEY" : "");
            }
            if (!columns.empty())
                exec(db.get(), "CREATE TABLE \"" + read.table + "\" (" + columns + ");");
        }
        return db;
    }

    using Reads = std::set<std::pair<std::string, std::string>>;

    // The table columns SQLite reads to prepare sql on db.
    bool prepareReading(sqlite3 *db, const std::string &sql, Reads &reads)
    {
        sqlite3_set_authorizer(
            db,
            [](void *user, int action, const char *table, const char *column, const char *, const char *) {
                if (action == SQLITE_READ && table && column && *column)
                    static_cast<Reads *>(user)->insert({upper(table), upper(column)});
                return SQLITE_OK;
            },
            &reads);
        sqlite3_stmt *statement = nullptr;
        const int result = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        EXPECT_EQ(result, SQLITE_OK) << sqlite3_errmsg(db) << "\n" << sql;
        sqlite3_finalize(statement);
        sqlite3_set_authorizer(db, nullptr, nullptr);
        return result == SQLITE_OK;
    }

    std::vector<ReadStatement> everyStatement()
    {
        std::vector<ReadStatement> all = TaskStatements();
        for (const auto &own : {CDBScanWhatsApp::OwnStatements(), CDBScanReminder::StoreStatements()})
            all.insert(all.end(), own.begin(), own.end());
        return all;
    }
}

// What each statement of the scan says it reads is what it reads: on a
// database of just those tables and columns it prepares, and SQLite reads
// every one of them. A column left out of the list, or one listed that the
// statement does not read, fails here.
TEST(StatementReads, EachStatementReadsWhatItSays)
{
    const std::vector<ReadStatement> statements = everyStatement();
    ASSERT_GE(statements.size(), 50u);
    for (const ReadStatement &statement : statements) {
        SCOPED_TRACE(statement.sql);
        ASSERT_FALSE(statement.reads.empty());
        const Db db = databaseOf(statement.reads, nullptr);
        Reads listed;
        for (const TableRead &read : statement.reads) {
            for (const std::string &column : words(read.needed))
                listed.insert({upper(read.table), upper(column)});
            for (const std::string &column : unneeded(read))
                listed.insert({upper(read.table), upper(column)});
        }
        Reads read;
        if (!prepareReading(db.get(), statement.sql, read))
            continue;
        EXPECT_EQ(read, listed);
        EXPECT_TRUE(LackingOf(db.get(), statement.reads).names.empty());
    }
}

// Each statement on a database that has only what it needs: every optional
// table and column is told lacking, and through the bridge the statement
// prepares as it is written, the database untouched.
TEST(StatementReads, EachStatementIsReadOnWhatItNeeds)
{
    for (const ReadStatement &statement : everyStatement()) {
        SCOPED_TRACE(statement.sql);
        // Only the needed columns; a table without any is left out, but the first.
        const Db db = databaseOf(statement.reads, [&](const TableRead &read, const std::string &column) {
            const std::vector<std::string> keep = words(read.needed);
            if (&read == &statement.reads.front() && keep.empty())
                return column == unneeded(read).front();
            return std::find(keep.begin(), keep.end(), column) != keep.end();
        });
        std::vector<std::string> optional;
        for (const TableRead &read : statement.reads) {
            const bool kept = !read.needed.empty() || &read == &statement.reads.front();
            if (!kept) {
                optional.push_back(read.table);
                continue;
            }
            for (const std::string &column : unneeded(read)) {
                if (&read == &statement.reads.front() && read.needed.empty() && column == unneeded(read).front())
                    continue;
                // A table has its row id whether or not the id is a column of its own.
                if (upper(column) == "ROWID")
                    continue;
                optional.push_back(read.table + "." + column);
            }
        }
        const Lacking lacking = LackingOf(db.get(), statement.reads);
        EXPECT_FALSE(lacking.needed);
        std::vector<std::string> told = lacking.names;
        std::sort(told.begin(), told.end());
        std::sort(optional.begin(), optional.end());
        EXPECT_EQ(told, optional);
        ASSERT_TRUE(BridgeSchema(db.get(), statement.reads));
        sqlite3_stmt *prepared = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db.get(), statement.sql.c_str(), -1, &prepared, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db.get());
        sqlite3_finalize(prepared);
        // The bridge lives on the connection: the database has its own tables only.
        sqlite3_stmt *own = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db.get(), "SELECT count(*) FROM sqlite_schema WHERE type = 'view'", -1, &own,
                                     nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(own), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(own, 0), 0);
        sqlite3_finalize(own);
    }
}

namespace
{
    int rowsOf(sqlite3 *db, const std::string &sql)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return -1;
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW)
            ++rows;
        sqlite3_finalize(statement);
        return rows;
    }
}

// A column a statement only filters on reads, where its table lacks it, as
// the value that hides nothing: no row is left out that the database does
// not hide. It is still told lacking, and a view made again for another
// statement of the connection keeps that value.
TEST(StatementReads, AFilteringColumnTheTableLacksHidesNothing)
{
    const Db db = memoryDb();
    ASSERT_TRUE(exec(db.get(), "CREATE TABLE attachment (filename TEXT, owner INTEGER);"
                               "INSERT INTO attachment VALUES ('a.jpg', 1), ('b.jpg', 1), ('c.jpg', 2);"));
    const std::string visible = "SELECT filename FROM attachment AS a WHERE a.hide_attachment = 0";
    const StatementReads visibleReads = {{"attachment", "filename", "", "hide_attachment=0"}};
    const Lacking lacking = LackingOf(db.get(), visibleReads);
    EXPECT_EQ(lacking.names, std::vector<std::string> {"attachment.hide_attachment"});
    EXPECT_FALSE(lacking.needed);
    ASSERT_TRUE(BridgeSchema(db.get(), visibleReads));
    EXPECT_EQ(rowsOf(db.get(), visible), 3);

    // Another statement reads the table without naming the filter.
    const StatementReads datedReads = {{"attachment", "filename", "created_date owner"}};
    ASSERT_TRUE(BridgeSchema(db.get(), datedReads));
    EXPECT_EQ(rowsOf(db.get(), "SELECT filename FROM attachment WHERE created_date IS NULL AND owner = 1"), 2);
    EXPECT_EQ(rowsOf(db.get(), visible), 3);
    // Nor does a later read that lists it as merely optional lose its value.
    ASSERT_TRUE(BridgeSchema(db.get(), {{"attachment", "filename", "hide_attachment uti"}}));
    EXPECT_EQ(rowsOf(db.get(), visible), 3);
}
