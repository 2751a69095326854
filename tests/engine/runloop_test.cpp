/*
 * Tests CVardex's run loop and CDBConnectorRegistry against small SQLite databases written to
 * disk. Most tests build a numbers table, queue CDBTask objects whose RowCounter hands each row's
 * first column to the callback, run them, and compare the collected lines with the expected begin,
 * row, error and end events. The Events collector must be set with SetUser before Run, because
 * both the callback and RowCounter cast the user pointer to Events. The registry tests check that
 * a connection is kept per category and query index, and that a backup database opens without
 * anything being written beside it.
 */
#include "backupbuilder.h"
#include "dbconnector.h"
#include "recordjson.h"
#include "scanrecorder.h"
#include "vardex.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>

using namespace testsupport;

namespace
{
    // Shared by the callback and RowCounter through the user pointer. lines grows in the order
    // events arrive. The two stop fields matter only when a test wants RowCounter to raise a stop
    // flag.
    struct Events
    {
        std::vector<std::string> lines;
        // When set, RowCounter stores true here once rowsBeforeStop counts down to zero. nullptr
        // turns the countdown off.
        std::atomic<bool> *stopAfterRows = nullptr;
        // Decremented once per delivered row. A start of 3 reaches 0 on the third row. A start of
        // 0 never triggers, because the first decrement gives -1.
        int rowsBeforeStop = 0;
    };

    // Formats the event with progressLine, then overwrites the character at index 10 with the real
    // status. Index 10 is just past the ten characters {"status": that event() also starts with.
    // So with status 4 the line reads exactly like event(4, kind, value). The one-character
    // replacement holds only for single-digit statuses.
    void collect(const int *status, int kind, int value, const void *, void *user)
    {
        auto *events = static_cast<Events *>(user);
        events->lines.push_back(progressLine(kind, value).replace(10, 1, std::to_string(*status)));
    }

    // Delivers each row's first column as the record sub-type; can request a stop.
    class RowCounter : public IDBProcessor
    {
    public:
        explicit RowCounter(int kind)
            : m_kind(kind)
        {
        }
        // The row is delivered before the countdown is checked, so the row that raises the flag is
        // itself reported. With rowsBeforeStop at 3, rows 1, 2 and 3 all arrive.
        void ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t) override
        {
            auto *events = static_cast<Events *>(user);
            Deliver(callback, m_kind, IntColumn(row, 0), nullptr, user);
            if (events->stopAfterRows && --events->rowsBeforeStop == 0)
                events->stopAfterRows->store(true);
        }

    private:
        int m_kind;
    };

    // Writes a fresh database whose table t holds 1 through rows, one value per row, using a
    // recursive CTE; rows 2 gives the values 1 and 2. The path is returned narrow for execSql, and
    // callers widen it for the engine.
    std::string numbersDb(const std::string &name, int rows)
    {
        const std::string path = freshFolder(name) + "/numbers.sqlite";
        execSql(path, "CREATE TABLE t (n INTEGER);"
                      "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < " +
                          std::to_string(rows) + ") INSERT INTO t SELECT i FROM s;");
        return path;
    }

    // The processor is built with the task's own category, so every row event carries that
    // category as its kind, for example 0x8 for the second task below.
    std::unique_ptr<CDBTask> task(int category, std::vector<DBQuery> queries)
    {
        return std::make_unique<CDBTask>(category, DBTYPE_SQLITE, std::move(queries),
                                         std::make_unique<RowCounter>(category));
    }

    // Expected line with the fields in the order the collector produces them: status, kind, value.
    std::string event(int status, int kind, int value)
    {
        return "{\"status\":" + std::to_string(status) + ",\"kind\":" + std::to_string(kind) +
               ",\"value\":" + std::to_string(value) + "}";
    }
}

TEST(RunLoop, TasksRunInOrderWithTheirEvents)
{
    const std::wstring db = widen(numbersDb("order", 2));
    Events events;
    CVardex vardex(L"", collect);
    vardex.SetUser(&events);
    // Both rows of t in order, so value 1 and then value 2 follow this task's begin event.
    vardex.AddTask(task(0x4, {{0, db, L"SELECT n FROM t ORDER BY n"}}));
    // The first query points at a database that does not exist. The expected lines show it passing
    // without any event, so this task yields only the row n = 2 from its second query.
    vardex.AddTask(task(0x8, {{0, L"/nonexistent/missing.db", L"SELECT 1"}, {1, db, L"SELECT n FROM t WHERE n = 2"}}));
    // A task with no queries still gets its begin and end events.
    vardex.AddTask(task(0x10, {}));
    vardex.Run();
    // Each task is framed by status 3 events whose kind is 3 for begin and 4 for end and whose
    // value is the category. Tasks follow the order they were added in.
    EXPECT_EQ(events.lines, (std::vector<std::string> {
                                event(3, 3, 0x4), event(4, 0x4, 1), event(4, 0x4, 2), event(3, 4, 0x4),
                                event(3, 3, 0x8), event(4, 0x8, 2), event(3, 4, 0x8),
                                event(3, 3, 0x10), event(3, 4, 0x10),
                            }));
}

TEST(RunLoop, StopInTheLastQueryOfATaskEndsTheRunAtTheNextQuery)
{
    const std::wstring db = widen(numbersDb("stop", 100));
    std::atomic<bool> stop {false};
    Events events;
    events.stopAfterRows = &stop;
    // RowCounter raises the flag while delivering the third row of the first task.
    events.rowsBeforeStop = 3;
    CVardex vardex(L"", collect);
    vardex.SetUser(&events);
    // The run loop polls the same flag the processor sets.
    vardex.SetStopFlag(&stop);
    vardex.AddTask(task(0x4, {{0, db, L"SELECT n FROM t ORDER BY n"}}));
    // Without the stop this task would yield all 100 rows.
    vardex.AddTask(task(0x8, {{0, db, L"SELECT n FROM t"}}));
    vardex.Run();
    // The stop is seen right after the third row: no fourth row, and task B gets only its begin event.
    EXPECT_EQ(events.lines, (std::vector<std::string> {
                                event(3, 3, 0x4), event(4, 0x4, 1), event(4, 0x4, 2), event(4, 0x4, 3),
                                event(3, 4, 0x4), event(3, 3, 0x8),
                            }));
}

// A statement that its database cannot prepare as written is read for what
// the database holds when it lacks only optional parts of what the statement
// reads: a lacking table reads as empty, a lacking column as NULL. What it
// cannot read without is left out. Either way the category's error, told
// before its end, names every lacking table and column, tables first; the
// statements that share an index are alternatives for other schemas.
TEST(RunLoop, AStatementIsReadForWhatItsDatabaseHoldsAndEachLackingPartIsTold)
{
    // t holds 1, 2 and 3, and table m gets the single value 7; the cases below read both tables.
    const std::string path = numbersDb("failing", 3);
    execSql(path, "CREATE TABLE m (a INTEGER); INSERT INTO m VALUES (7);");
    const std::wstring db = widen(path);
    // The folder holding the database. It is snapshotted around each run to show the scan writes
    // nothing there.
    const std::string folder = path.substr(0, path.rfind('/'));
    // A left join to a table the database does not have, under alias g. The cases use it once with
    // gone wholly optional and once with gone.k needed.
    const std::wstring lookUp = L"SELECT m.a, g.v FROM m LEFT JOIN gone AS g ON g.k = m.a";
    struct Case
    {
        const char *name;
        std::vector<DBQuery> queries;
        std::vector<std::string> told; // between the category's begin and end
    };
    // The fourth part of each DBQuery lists table reads as table, needed columns, optional
    // columns. For example, with gone optional the join reads as empty and m's row 7 is delivered;
    // with gone.k needed the whole statement is left out.
    const std::vector<Case> cases = {
        {"one alternative prepares",
         {{0, db, L"SELECT n FROM older_schema", {{"older_schema", "n", ""}}},
          {0, db, L"SELECT n FROM t WHERE n = 3", {{"t", "n", ""}}}},
         {recordLine(0x4, 3, "{}")}},
        {"a joined table is missing: the rows without it",
         {{0, db, L"SELECT n FROM t WHERE n = 3", {{"t", "n", ""}}}, {1, db, lookUp, {{"m", "a", ""}, {"gone", "", "k v"}}}},
         {recordLine(0x4, 3, "{}"), recordLine(0x4, 7, "{}"),
          errorLine(0x4, DBERROR_NO_TABLES, "gone", true, {"gone"})}},
        {"a joined table it needs is missing",
         {{0, db, L"SELECT n FROM t WHERE n = 3", {{"t", "n", ""}}}, {1, db, lookUp, {{"m", "a", ""}, {"gone", "k", "v"}}}},
         {recordLine(0x4, 3, "{}"), errorLine(0x4, DBERROR_NO_TABLES, "gone", true, {"gone"})}},
        {"an aliased table lacks an optional column",
         {{0, db, L"SELECT M.a, M.b FROM m AS M", {{"m", "a", "b"}}}},
         {recordLine(0x4, 7, "{}"), errorLine(0x4, DBERROR_NO_COLUMNS, "m", true, {"m.b"})}},
        {"a table lacks a column its rows need",
         {{0, db, L"SELECT n FROM t WHERE n = 3", {{"t", "n", ""}}}, {1, db, L"SELECT M.a, M.b FROM m AS M", {{"m", "a b", ""}}}},
         {recordLine(0x4, 3, "{}"), errorLine(0x4, DBERROR_NO_COLUMNS, "m", true, {"m.b"})}},
        {"no alternative prepares: the one whose table is there is read",
         {{0, db, L"SELECT n FROM older_schema", {{"older_schema", "n", ""}}},
          {0, db, L"SELECT n, z FROM t WHERE n > 1", {{"t", "n", "z"}}}},
         {recordLine(0x4, 2, "{}"), recordLine(0x4, 3, "{}"), errorLine(0x4, DBERROR_NO_COLUMNS, "t", true, {"t.z"})}},
        {"no alternative can be read: the one lacking least tells",
         {{0, db, L"SELECT n FROM older_schema", {{"older_schema", "n", ""}}},
          {0, db, L"SELECT n, z FROM t", {{"t", "n z", ""}}}},
         {errorLine(0x4, DBERROR_NO_COLUMNS, "t", false, {"t.z"})}},
        {"every lacking part is told, tables first",
         {{0, db, L"SELECT x FROM m", {{"m", "x", ""}}},
          {1, db, L"SELECT n FROM nothing", {{"nothing", "n", ""}}},
          {2, db, L"SELECT n FROM t WHERE n = 1", {{"t", "n", ""}}}},
         {recordLine(0x4, 1, "{}"), errorLine(0x4, DBERROR_NO_TABLES, "nothing", true, {"nothing", "m.x"})}},
        {"a statement that does not say what it reads names nothing",
         {{0, db, L"SELECT n FROM t WHERE n = 1"}, {1, db, L"SELECT n FROM nothing"}},
         {recordLine(0x4, 1, "{}"), errorLine(0x4, DBERROR_NO_TABLES, "", true)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = snapshot(folder);
        Events events;
        // Row events are rendered with an empty record, so only kind and value are compared for
        // rows. Every other status, the error included, goes through EventToJson with its record.
        CVardex vardex(L"", [](const int *status, int kind, int value, const void *record, void *user) {
            const bool row = *status == DBSTATUS_RECORD;
            static_cast<Events *>(user)->lines.push_back(row ? recordLine(kind, value, "{}")
                                                             : EventToJson(*status, kind, value, record));
        });
        vardex.SetUser(&events);
        vardex.AddTask(task(0x4, c.queries));
        vardex.Run();
        // The expected lines are the category's begin line, then what the case tells, then its end
        // line.
        std::vector<std::string> expected = {progressLine(3, 0x4)};
        expected.insert(expected.end(), c.told.begin(), c.told.end());
        expected.push_back(progressLine(4, 0x4));
        EXPECT_EQ(events.lines, expected);
        // What stands in for the lacking parts lives on the scan's connection alone.
        EXPECT_EQ(snapshot(folder), before);
    }
}

TEST(ConnectorRegistry, OneConnectionPerCategoryAndQueryIndex)
{
    const std::wstring db = widen(numbersDb("registry", 1));
    CDBTask sqliteTask(0x4, DBTYPE_SQLITE, {}, nullptr);
    CDBConnectorRegistry registry;
    // The first registration for category 0x4 and index 0 opens the database.
    ASSERT_TRUE(registry.AddConnector(sqliteTask, 0, db));
    sqlite3 *first = registry.GetConnection(0x4, 0);
    ASSERT_NE(first, nullptr);
    // A second registration for the same pair still reports success, but the first connection is
    // kept, as the next check shows.
    EXPECT_TRUE(registry.AddConnector(sqliteTask, 0, L"/elsewhere/ignored.db"));
    EXPECT_EQ(registry.GetConnection(0x4, 0), first);
    // Connections are keyed by both category and query index, so another index or another category
    // finds nothing.
    EXPECT_EQ(registry.GetConnection(0x4, 1), nullptr);
    EXPECT_EQ(registry.GetConnection(0x8, 0), nullptr);

    CDBTask otherType(0x8, DBTYPE_NONE, {}, nullptr);
    // A task of DBTYPE_NONE cannot register a connector, even for a database that exists.
    EXPECT_FALSE(registry.AddConnector(otherType, 0, db));
    // A path that cannot be opened makes AddConnector fail.
    EXPECT_FALSE(registry.AddConnector(sqliteTask, 1, L"/nonexistent/x.db"));
}

TEST(ConnectorRegistry, OpensWalDatabasesWithoutWritingBesideThem)
{
    const std::string folder = freshFolder("wal");
    // SQLite normally creates -wal and -shm files beside a WAL-mode database when it opens it. The
    // snapshot taken right after creation is compared again after the read.
    execSql(folder + "/db", "PRAGMA journal_mode=WAL; CREATE TABLE t (n); INSERT INTO t VALUES (1);");
    const auto before = snapshot(folder);
    sqlite3 *db = nullptr;
    ASSERT_EQ(OpenBackupDatabase(widen(folder + "/db"), &db), SQLITE_OK);
    sqlite3_stmt *statement = nullptr;
    // Reading a row shows the connection really reaches the table's data.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT n FROM t", -1, &statement, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    EXPECT_EQ(snapshot(folder), before);

    // On failure OpenBackupDatabase also sets the out pointer to null, even though it held the
    // closed handle before the call.
    EXPECT_NE(OpenBackupDatabase(widen(folder + "/missing"), &db), SQLITE_OK);
    EXPECT_EQ(db, nullptr);
}
