// A statement on the damaged file list, read again on what could be read of
// it, hands each row on once; where the second read's order differs from the
// first's, it hands every row on again rather than leave one out unseen.

#include "manifestsalvage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace
{
    class FileIds : public IDBProcessor
    {
    public:
        void ProcessRow(sqlite3_stmt *row, void *, DBExecutorCallback, int32_t) override
        {
            ids.push_back(reinterpret_cast<const char *>(sqlite3_column_text(row, 0)));
        }
        std::vector<std::string> ids;
    };

    void readInto(sqlite3 *db, const std::string &sql, IDBProcessor &rows, int limit = -1)
    {
        sqlite3_stmt *statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
        for (int n = 0; n != limit && sqlite3_step(statement) == SQLITE_ROW; ++n)
            rows.ProcessRow(statement, nullptr, nullptr, 0);
        sqlite3_finalize(statement);
    }

    struct Memory
    {
        sqlite3 *db = nullptr;
        Memory()
        {
            sqlite3_open(":memory:", &db);
            sqlite3_exec(db,
                         "CREATE TABLE Files (fileID TEXT PRIMARY KEY, relativePath TEXT);"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)"
                         " INSERT INTO Files SELECT printf('%040d', i), 'p' || i FROM n;",
                         nullptr, nullptr, nullptr);
        }
        ~Memory() { sqlite3_close(db); }
    };
}

TEST(FileListRows, ARowHandedOnBeforeIsLeftOutOnceInTheSameOrder)
{
    Memory list;
    const std::string sql = "SELECT fileID, relativePath FROM Files ORDER BY rowid";
    FileIds seen;
    CFileListRows rows(&seen);
    readInto(list.db, sql, rows, 600); // the first read ends at a damaged page
    rows.LeaveOutDelivered(list.db, sql);
    readInto(list.db, sql, rows);
    ASSERT_EQ(seen.ids.size(), 1000u);
    for (size_t i = 0; i < seen.ids.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        EXPECT_EQ(seen.ids[i], std::string(40 - number.size(), '0') + number);
    }
}

TEST(FileListRows, AnotherOrderHandsEveryRowOnAgain)
{
    Memory list;
    FileIds seen;
    CFileListRows rows(&seen);
    readInto(list.db, "SELECT fileID FROM Files ORDER BY rowid", rows, 600);
    const std::string other = "SELECT fileID FROM Files ORDER BY rowid DESC";
    rows.LeaveOutDelivered(list.db, other);
    readInto(list.db, other, rows);
    EXPECT_EQ(seen.ids.size(), 1600u) << "none left out: the rows read before are not the first ones now";
}
