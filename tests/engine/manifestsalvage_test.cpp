// What can be read of a damaged file list: the copy holds every row that
// lies on a whole page, and a statement read again on it hands each row on
// once, whatever order the second read gives. A stop ends the salvage.

#include "manifestsalvage.h"

#include "manifestpages.h"

#include "backupbuilder.h"
#include "scanrecorder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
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
    rows.LeaveOutDelivered();
    readInto(list.db, sql, rows);
    ASSERT_EQ(seen.ids.size(), 1000u);
    for (size_t i = 0; i < seen.ids.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        EXPECT_EQ(seen.ids[i], std::string(40 - number.size(), '0') + number);
    }
}

namespace
{
    // A page of a database overwritten with zeros, as a bad sector leaves
    // it; pages count from 1.
    void zeroPage(const std::string &path, int page)
    {
        std::string bytes = testsupport::readFile(path);
        const size_t field = size_t(uint8_t(bytes[16])) << 8 | uint8_t(bytes[17]);
        const size_t size = field == 1 ? 65536 : field;
        bytes.replace(size * size_t(page - 1), size, std::string(size, '\0'));
        testsupport::writeFile(path, bytes);
    }

    // The table's leaf pages in its order, each with its bytes.
    std::vector<std::pair<int, std::string>> fileTableLeaves(const std::string &manifest)
    {
        std::vector<std::pair<int, std::string>> leaves;
        sqlite3 *db = nullptr;
        sqlite3_open_v2(manifest.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *pages = nullptr;
        sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = 'Files' AND pagetype = 'leaf' ORDER BY path",
                           -1, &pages, nullptr);
        const std::string bytes = testsupport::readFile(manifest);
        while (sqlite3_step(pages) == SQLITE_ROW) {
            const int page = sqlite3_column_int(pages, 0);
            leaves.emplace_back(page, bytes.substr(4096 * size_t(page - 1), 4096));
        }
        sqlite3_finalize(pages);
        sqlite3_close_v2(db);
        return leaves;
    }

    // fileID -> the size and a checksum of its "file" column.
    std::map<std::string, std::string> rowsOf(const std::string &database)
    {
        std::map<std::string, std::string> rows;
        sqlite3 *db = nullptr;
        sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT fileID, file FROM Files", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto *blob = static_cast<const char *>(sqlite3_column_blob(statement, 1));
            const std::string bytes(blob ? blob : "", size_t(sqlite3_column_bytes(statement, 1)));
            rows[reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))] = testsupport::sha1Hex(bytes);
        }
        sqlite3_finalize(statement);
        sqlite3_close_v2(db);
        return rows;
    }

    // A list of 600 files, about ten to a page; every seventh row's record
    // spills onto overflow pages when spill is set.
    std::string listOfFiles(const std::string &name, bool spill)
    {
        testsupport::BackupBuilder backup(testsupport::freshFolder(name));
        for (int i = 0; i < 600; ++i)
            backup.addManifestRow(testsupport::fileIdOf("AppDomain-com.example.app", "Documents/f" + std::to_string(i)),
                                  std::string("AppDomain-com.example.app"),
                                  "Documents/f" + std::to_string(i) + "/" + std::string(250, 'p'));
        backup.write();
        const std::string manifest = backup.folder() + "/Manifest.db";
        testsupport::execSql(manifest, std::string("UPDATE Files SET file = randomblob(") + (spill ? "9000" : "16") +
                                           ") WHERE rowid % 7 = 3");
        return manifest;
    }
}

// The copy holds every row that lies on no zeroed leaf, those between two
// damaged stretches of the table too, each whole.
TEST(ManifestSalvage, TheCopyHoldsEveryRowOnAnIntactPage)
{
    const struct
    {
        const char *name;
        std::vector<size_t> zeroed; // of the table's leaves, in its order
        bool spill;
    } cases[] = {
        {"one page", {3}, false},
        {"one intact page amid long damaged stretches", {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16}, false},
        {"intact pages each between two damaged ones", {2, 4, 6, 8, 9, 10, 12, 15, 16, 17, 18, 19, 20}, false},
        {"rows spilling onto overflow pages", {4}, true},
        {"rows spilling, amid damaged stretches", {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string manifest = listOfFiles("salvage-rows", c.spill);
        const auto leaves = fileTableLeaves(manifest);
        ASSERT_GT(leaves.size(), 30u);
        const auto intact = rowsOf(manifest);
        std::string lost;
        for (size_t leaf : c.zeroed) {
            lost += leaves[leaf].second;
            zeroPage(manifest, leaves[leaf].first);
        }
        std::map<std::string, std::string> expected;
        for (const auto &[fileId, file] : intact)
            if (lost.find(fileId) == std::string::npos)
                expected[fileId] = file;
        ASSERT_LT(expected.size(), intact.size());

        const CManifestSalvage::Copy copy = CManifestSalvage::Instance().CopyOf(testsupport::widen(manifest));
        ASSERT_FALSE(copy.path.empty());
        EXPECT_FALSE(copy.complete);
        const auto copied = rowsOf(testsupport::narrow(copy.path));
        size_t missing = 0, wrong = 0;
        for (const auto &[fileId, file] : expected) {
            const auto found = copied.find(fileId);
            missing += found == copied.end();
            wrong += found != copied.end() && found->second != file;
        }
        EXPECT_EQ(missing, 0u) << "of " << expected.size();
        EXPECT_EQ(wrong, 0u);
        EXPECT_EQ(copied.size(), expected.size());
    }
    CManifestSalvage::Instance().EndScan();
}

namespace
{
    // Pseudo-random bytes, the same on every run.
    std::string garbage(size_t size)
    {
        std::mt19937 random(7);
        std::string bytes(size, '\0');
        for (char &byte : bytes)
            byte = char(random());
        return bytes;
    }

    // The file list's pages of one table: its root, its other interior
    // pages and its leaves, in the table's order.
    struct TablePages
    {
        int root = 0;
        std::vector<int> interiors;
        std::vector<int> leaves;
    };

    TablePages pagesOf(const std::string &database, const std::string &table)
    {
        TablePages pages;
        sqlite3 *db = nullptr;
        sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT pageno, pagetype, path FROM dbstat WHERE name = ?1 ORDER BY path", -1,
                           &statement, nullptr);
        sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const int page = sqlite3_column_int(statement, 0);
            const std::string type = reinterpret_cast<const char *>(sqlite3_column_text(statement, 1));
            const std::string path = reinterpret_cast<const char *>(sqlite3_column_text(statement, 2));
            if (path == "/")
                pages.root = page;
            if (type == "internal" && path != "/")
                pages.interiors.push_back(page);
            else if (type == "leaf")
                pages.leaves.push_back(page);
        }
        sqlite3_finalize(statement);
        sqlite3_close_v2(db);
        return pages;
    }

    // Every row of a list's Files table, by file id: its domain, path,
    // flags and a checksum of its "file" column ("-" for NULL); rows that
    // share a file id count once.
    std::map<std::string, std::string> listOf(const std::string &database, size_t *rows = nullptr)
    {
        std::map<std::string, std::string> list;
        sqlite3 *db = nullptr;
        sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT fileID, domain, relativePath, flags, file FROM Files", -1, &statement,
                           nullptr);
        if (rows)
            *rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto text = [&](int column) {
                const auto *value = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
                return std::string(value ? value : "");
            };
            const auto *blob = static_cast<const char *>(sqlite3_column_blob(statement, 4));
            const std::string file =
                sqlite3_column_type(statement, 4) == SQLITE_NULL
                    ? "-"
                    : testsupport::sha1Hex(std::string(blob ? blob : "", size_t(sqlite3_column_bytes(statement, 4))));
            list[text(0)] = text(1) + "|" + text(2) + "|" + text(3) + "|" + file;
            if (rows)
                ++*rows;
        }
        sqlite3_finalize(statement);
        sqlite3_close_v2(db);
        return list;
    }

    // A list of 2,000 files on pages of 1 KiB, so that its table has
    // interior pages below its root; beside it, a table of another list
    // with the same columns (which must give no row) and the Properties row.
    // Its texts in UTF-8, or in UTF-16 when utf16 is set.
    std::string deepList(const std::string &name, bool utf16 = false)
    {
        testsupport::BackupBuilder backup(testsupport::freshFolder(name));
        const std::string domain = "AppDomain-com.example.camera";
        for (int i = 0; i < 2000; ++i) {
            const std::string path = "Documents/photo" + std::to_string(i) + ".jpg";
            backup.addManifestRow(testsupport::fileIdOf(domain, path), domain, path, 1 + i % 2);
        }
        backup.write();
        const std::string manifest = backup.folder() + "/Manifest.db";
        testsupport::execSql(manifest,
                             "UPDATE Files SET file = randomblob(120);"
                             "INSERT INTO Properties VALUES ('salt', randomblob(20));"
                             "CREATE TABLE OtherFiles (fileID TEXT PRIMARY KEY, domain TEXT, relativePath TEXT, "
                             "flags INTEGER, file BLOB);"
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)"
                             " INSERT INTO OtherFiles SELECT printf('%040x', i), 'HomeDomain', 'Library/other' || i,"
                             " 1, randomblob(120) FROM n;"
                             "PRAGMA page_size = 1024; VACUUM;");
        if (!utf16)
            return manifest;
        const std::string wide = backup.folder() + "/Manifest16.db";
        testsupport::execSql(wide,
                             "PRAGMA encoding = 'UTF-16le'; PRAGMA page_size = 1024;"
                             "CREATE TABLE Files (fileID TEXT PRIMARY KEY, domain TEXT, relativePath TEXT, "
                             "flags INTEGER, file BLOB);"
                             "CREATE INDEX FilesDomainIdx ON Files(domain);"
                             "CREATE INDEX FilesRelativePathIdx ON Files(relativePath);"
                             "CREATE TABLE Properties (key TEXT PRIMARY KEY, value BLOB);"
                             "CREATE TABLE OtherFiles (fileID TEXT PRIMARY KEY, domain TEXT, relativePath TEXT, "
                             "flags INTEGER, file BLOB);");
        // Another encoding cannot be attached: the rows are copied one by one.
        sqlite3 *from = nullptr;
        sqlite3 *to = nullptr;
        sqlite3_open_v2(manifest.c_str(), &from, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_open_v2(wide.c_str(), &to, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(to, "BEGIN", nullptr, nullptr, nullptr);
        for (const std::string table : {"Files", "Properties", "OtherFiles"}) {
            sqlite3_stmt *rows = nullptr;
            sqlite3_stmt *insert = nullptr;
            sqlite3_prepare_v2(from, ("SELECT * FROM " + table + " ORDER BY rowid").c_str(), -1, &rows, nullptr);
            const int columns = sqlite3_column_count(rows);
            std::string values = "?";
            for (int i = 1; i < columns; ++i)
                values += ", ?";
            sqlite3_prepare_v2(to, ("INSERT INTO " + table + " VALUES (" + values + ")").c_str(), -1, &insert,
                               nullptr);
            while (sqlite3_step(rows) == SQLITE_ROW) {
                for (int i = 0; i < columns; ++i)
                    sqlite3_bind_value(insert, i + 1, sqlite3_column_value(rows, i));
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
            sqlite3_finalize(rows);
            sqlite3_finalize(insert);
        }
        sqlite3_exec(to, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(from);
        sqlite3_close_v2(to);
        std::filesystem::rename(wide, manifest);
        return manifest;
    }

    void replacePage(const std::string &path, int page, const std::string &bytes)
    {
        std::string file = testsupport::readFile(path);
        file.replace(1024 * size_t(page - 1), 1024, bytes);
        testsupport::writeFile(path, file);
    }

    std::string pageOf(const std::string &path, int page)
    {
        return testsupport::readFile(path).substr(1024 * size_t(page - 1), 1024);
    }

    uint32_t pagesInHeader(const std::string &path)
    {
        const std::string header = testsupport::readFile(path).substr(0, 100);
        uint32_t count = 0;
        for (int i = 28; i < 32; ++i)
            count = count << 8 | uint8_t(header[size_t(i)]);
        return count;
    }
}

// Whatever page of the list is damaged, its root or an interior page too,
// or the file cut short, the copy holds every row that lies on a whole
// leaf, each once and as it was, and no row of another table; it tells
// how many pages could not be read.
TEST(ManifestSalvage, EveryRowOnAWholePageIsRead)
{
    const struct
    {
        const char *name;
        // Damages the list; returns the leaves whose rows are lost and how
        // many pages cannot be read.
        std::function<std::pair<std::vector<int>, uint64_t>(const std::string &, const TablePages &)> damage;
        bool utf16 = false;
    } cases[] = {
        {"the whole file",
         [](const std::string &, const TablePages &) { return std::make_pair(std::vector<int>(), uint64_t(0)); }},
        {"garbage in an interior page",
         [](const std::string &manifest, const TablePages &pages) {
             replacePage(manifest, pages.interiors.at(1), garbage(1024));
             return std::make_pair(std::vector<int>(), uint64_t(1));
         }},
        {"the root zeroed",
         [](const std::string &manifest, const TablePages &pages) {
             replacePage(manifest, pages.root, std::string(1024, '\0'));
             return std::make_pair(std::vector<int>(), uint64_t(1));
         }},
        {"an interior page zeroed",
         [](const std::string &manifest, const TablePages &pages) {
             replacePage(manifest, pages.interiors.at(2), std::string(1024, '\0'));
             return std::make_pair(std::vector<int>(), uint64_t(1));
         }},
        {"garbage in a leaf",
         [](const std::string &manifest, const TablePages &pages) {
             replacePage(manifest, pages.leaves.at(7), garbage(1024));
             return std::make_pair(std::vector<int> {pages.leaves.at(7)}, uint64_t(1));
         }},
        {"a stale copy of a leaf over the next",
         [](const std::string &manifest, const TablePages &pages) {
             replacePage(manifest, pages.leaves.at(40), pageOf(manifest, pages.leaves.at(39)));
             return std::make_pair(std::vector<int> {pages.leaves.at(40)}, uint64_t(1));
         }},
        {"the root zeroed, texts in UTF-16",
         [](const std::string &manifest, const TablePages &pages) {
             replacePage(manifest, pages.root, std::string(1024, '\0'));
             return std::make_pair(std::vector<int>(), uint64_t(1));
         },
         true},
        {"the file cut within a page",
         [](const std::string &manifest, const TablePages &pages) {
             const int cut = pages.leaves.at(pages.leaves.size() / 2);
             const uint32_t counted = pagesInHeader(manifest);
             std::filesystem::resize_file(manifest, 1024 * uintmax_t(cut - 1) + 500);
             std::vector<int> lost;
             for (int leaf : pages.leaves)
                 if (leaf >= cut)
                     lost.push_back(leaf);
             return std::make_pair(lost, uint64_t(counted - uint32_t(cut - 1)));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string manifest = deepList("salvage-pages", c.utf16);
        const TablePages pages = pagesOf(manifest, "Files");
        ASSERT_GE(pages.interiors.size(), 3u);
        ASSERT_GT(pages.leaves.size(), 100u);
        const auto intact = listOf(manifest);
        ASSERT_EQ(intact.size(), 2000u);
        const std::string before = testsupport::readFile(manifest);
        const auto [lost, unreadable] = c.damage(manifest, pages);
        // The rows the lost leaves held are those whose file id they hold.
        std::string lostBytes;
        for (int leaf : lost)
            lostBytes += before.substr(1024 * size_t(leaf - 1), 1024);
        std::map<std::string, std::string> expected;
        for (const auto &[fileId, row] : intact)
            if (lostBytes.find(fileId) == std::string::npos)
                expected[fileId] = row;
        EXPECT_EQ(expected.size() < intact.size(), !lost.empty());

        const CManifestSalvage::Copy copy = CManifestSalvage::Instance().CopyOf(testsupport::widen(manifest));
        ASSERT_FALSE(copy.path.empty());
        EXPECT_EQ(copy.complete, unreadable == 0);
        EXPECT_EQ(copy.unreadablePages, unreadable);
        EXPECT_EQ(CManifestSalvage::Instance().UnreadablePages(testsupport::widen(manifest)), unreadable);
        size_t rows = 0;
        const auto copied = listOf(testsupport::narrow(copy.path), &rows);
        EXPECT_EQ(rows, copied.size()) << "a file id given twice";
        std::vector<std::string> missing, wrong, foreign;
        for (const auto &[fileId, row] : expected) {
            const auto found = copied.find(fileId);
            if (found == copied.end())
                missing.push_back(fileId);
            else if (found->second != row)
                wrong.push_back(fileId + ": " + found->second);
        }
        for (const auto &[fileId, row] : copied)
            if (!intact.count(fileId))
                foreign.push_back(fileId + ": " + row);
        EXPECT_EQ(missing.size(), 0u) << "of " << expected.size() << ", first " << (missing.empty() ? "" : missing[0]);
        EXPECT_TRUE(wrong.empty()) << wrong.front();
        EXPECT_TRUE(foreign.empty()) << foreign.front();
        EXPECT_EQ(copied.size(), expected.size());
        CManifestSalvage::Instance().EndScan();
    }
}

// A row whose record spills onto overflow pages that are lost is still the
// file's where its file id, domain, path and flags lie on its leaf: it
// comes without its property blob, which nothing reads. A row whose path
// spilled onto them is lost; the pages are counted.
TEST(ManifestSalvage, ARowWhoseOverflowPagesAreLostKeepsWhatItsLeafHolds)
{
    const std::string manifest = listOfFiles("salvage-overflow", true);
    const std::string domain = "AppDomain-com.example.app";
    const std::string longPath = "Documents/" + std::string(6000, 'q');
    const std::string longId = testsupport::fileIdOf(domain, longPath);
    testsupport::execSql(manifest, "INSERT INTO Files VALUES ('" + longId + "', '" + domain + "', '" + longPath +
                                       "', 1, NULL)");
    const auto intact = listOf(manifest);
    std::set<std::string> spilled;
    std::vector<int> overflowPages;
    {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(manifest.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT fileID FROM Files WHERE length(file) > 4096", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            spilled.insert(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = 'Files' AND pagetype = 'overflow'", -1,
                           &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            overflowPages.push_back(sqlite3_column_int(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close_v2(db);
    }
    ASSERT_GT(spilled.size(), 50u);
    for (int page : overflowPages)
        zeroPage(manifest, page);

    const CManifestSalvage::Copy copy = CManifestSalvage::Instance().CopyOf(testsupport::widen(manifest));
    ASSERT_FALSE(copy.path.empty());
    EXPECT_FALSE(copy.complete);
    EXPECT_EQ(copy.unreadablePages, overflowPages.size());
    const auto copied = listOf(testsupport::narrow(copy.path));
    CManifestSalvage::Instance().EndScan();
    EXPECT_FALSE(copied.count(longId));
    EXPECT_EQ(copied.size(), intact.size() - 1);
    size_t wrong = 0;
    for (const auto &[fileId, row] : intact) {
        if (fileId == longId)
            continue;
        const std::string expected = spilled.count(fileId) ? row.substr(0, row.rfind('|') + 1) + "-" : row;
        const auto found = copied.find(fileId);
        wrong += found == copied.end() || found->second != expected;
    }
    EXPECT_EQ(wrong, 0u);
}

// A stop set while the pages are read (here by the first row taken) ends
// the read: it says so, and gives no more than it had given.
TEST(ManifestPages, AStopWhileThePagesAreReadEndsTheRead)
{
    const std::string manifest = deepList("pages-stop");
    const TablePages pages = pagesOf(manifest, "Files");
    replacePage(manifest, pages.root, std::string(1024, '\0'));
    CManifestPages::Layout layout;
    layout.columns = 5;
    layout.fileId = 0;
    layout.domain = 1;
    layout.relativePath = 2;
    layout.flags = 3;
    layout.file = 4;
    std::atomic<bool> stop {false};
    CManifestPages reader(manifest, pages.root, {}, layout, &stop);
    size_t taken = 0;
    EXPECT_EQ(reader.Read([&](int64_t, const std::vector<CManifestPages::Value> &) {
        stop = true;
        ++taken;
        return true;
    }),
              CManifestPages::Result::Stopped);
    EXPECT_EQ(reader.Rows(), taken);
    EXPECT_LT(taken, 2000u);
}

// The list's own definitions are the backup's text: only a table's or an
// index's definition is made on the copy. Statements riding along (here
// one writing another database) are never run; the index is left out and
// the rows still read.
TEST(ManifestSalvage, NothingButTheListsDefinitionsIsRun)
{
    const std::string manifest = listOfFiles("salvage-schema", false);
    const std::string other = testsupport::freshFolder("salvage-schema-other") + "/other.db";
    testsupport::execSql(manifest, "CREATE INDEX FilesPathIdx ON Files(relativePath);"
                                   "PRAGMA writable_schema = ON;"
                                   "UPDATE sqlite_master SET sql = sql || '; COMMIT; ATTACH DATABASE ''" +
                                       other +
                                       "'' AS x; CREATE TABLE x.written(a); DETACH x; BEGIN'"
                                       " WHERE name = 'FilesPathIdx';"
                                       "PRAGMA writable_schema = OFF;");
    zeroPage(manifest, fileTableLeaves(manifest)[5].first);
    const CManifestSalvage::Copy copy = CManifestSalvage::Instance().CopyOf(testsupport::widen(manifest));
    CManifestSalvage::Instance().EndScan();
    EXPECT_FALSE(std::filesystem::exists(other));
    EXPECT_TRUE(copy.path.empty()) << "a copy whose index could not be made";
}

// A stale copy of a page (a leaf written over the next) gives rows again,
// their row ids going back: each row is copied once and the rest read.
TEST(ManifestSalvage, RowsGivenAgainAreCopiedOnce)
{
    const std::string manifest = listOfFiles("salvage-stale", false);
    const auto leaves = fileTableLeaves(manifest);
    const auto intact = rowsOf(manifest);
    std::string bytes = testsupport::readFile(manifest);
    bytes.replace(4096 * size_t(leaves[11].first - 1), 4096, leaves[10].second);
    testsupport::writeFile(manifest, bytes);
    zeroPage(manifest, leaves[20].first);
    const CManifestSalvage::Copy copy = CManifestSalvage::Instance().CopyOf(testsupport::widen(manifest));
    ASSERT_FALSE(copy.path.empty());
    EXPECT_FALSE(copy.complete);
    const auto copied = rowsOf(testsupport::narrow(copy.path));
    CManifestSalvage::Instance().EndScan();
    for (const auto &[fileId, file] : copied)
        EXPECT_EQ(intact.at(fileId), file);
    EXPECT_GT(copied.size(), intact.size() / 2);
}

// A stop set before or during the salvage ends it with no copy, and the
// list is read again next time.
TEST(ManifestSalvage, AStopEndsTheSalvageWithoutACopy)
{
    const std::string manifest = listOfFiles("salvage-stop", false);
    zeroPage(manifest, fileTableLeaves(manifest)[5].first);
    std::atomic<bool> stop {true};
    EXPECT_TRUE(CManifestSalvage::Instance().CopyOf(testsupport::widen(manifest), &stop).path.empty());
    EXPECT_FALSE(CManifestSalvage::Instance().CopyOf(testsupport::widen(manifest)).path.empty());

    // The scan's own stop reaches the salvage that the task builders ask for.
    CManifestSalvage::Instance().EndScan();
    CManifestSalvage::Instance().BeginScan(&stop);
    EXPECT_TRUE(CManifestSalvage::Instance().CopyOf(testsupport::widen(manifest)).path.empty());
    CManifestSalvage::Instance().EndScan();
}

// The second read leaves out exactly the rows handed on before, by their
// file id, whatever its order and whatever rows it lacks or holds anew.
TEST(FileListRows, EachRowIsHandedOnOnceWhateverTheSecondReadGives)
{
    const struct
    {
        const char *name;
        const char *first;  // read for its first 600 rows
        const char *changes; // what the second read's list lost
        const char *second;
    } cases[] = {
        {"same order, rows handed on are lacking", "SELECT fileID FROM Files ORDER BY rowid",
         "DELETE FROM Files WHERE rowid BETWEEN 590 AND 595", "SELECT fileID FROM Files ORDER BY rowid"},
        {"same first row, then another order", "SELECT fileID FROM Files ORDER BY rowid",
         "", "SELECT fileID FROM Files ORDER BY rowid <> 1, rowid % 2, rowid"},
        {"another order", "SELECT fileID FROM Files ORDER BY rowid", "",
         "SELECT fileID FROM Files ORDER BY rowid DESC"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Memory list;
        FileIds seen;
        CFileListRows rows(&seen);
        readInto(list.db, c.first, rows, 600); // the first read ends at a damaged page
        sqlite3_exec(list.db, c.changes, nullptr, nullptr, nullptr);
        rows.LeaveOutDelivered();
        readInto(list.db, c.second, rows);
        std::map<std::string, int> times;
        for (const std::string &id : seen.ids)
            ++times[id];
        EXPECT_EQ(times.size(), 1000u);
        EXPECT_EQ(seen.ids.size(), 1000u);
    }
}

namespace
{
    // The scan's temporary folder is the test's own.
    struct OwnTemporaryFolder
    {
        std::string folder = testsupport::freshFolder("salvage-tmp");
        std::string before;
        OwnTemporaryFolder()
        {
            const char *tmp = std::getenv("TMPDIR");
            before = tmp ? tmp : "";
            setenv("TMPDIR", folder.c_str(), 1);
        }
        ~OwnTemporaryFolder()
        {
            if (before.empty())
                unsetenv("TMPDIR");
            else
                setenv("TMPDIR", before.c_str(), 1);
        }
        // The engine's folders in it.
        size_t entries() const
        {
            size_t count = 0;
            for (const auto &entry : std::filesystem::directory_iterator(folder))
                count += entry.path().filename().string().rfind("vardex-scratch-", 0) == 0;
            return count;
        }
    };

    mode_t modeOf(const std::string &path)
    {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    }
}

// The copy lies in a folder of the user's alone, and goes when the scan ends.
TEST(ManifestSalvage, TheCopyIsPrivateAndGoesWithTheScan)
{
    OwnTemporaryFolder tmp;
    const std::string manifest = listOfFiles("salvage-private", false);
    zeroPage(manifest, fileTableLeaves(manifest)[5].first);
    CManifestSalvage &salvage = CManifestSalvage::Instance();
    salvage.BeginScan(nullptr);
    const std::string copy = testsupport::narrow(salvage.CopyOf(testsupport::widen(manifest)).path);
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(copy.rfind(tmp.folder, 0), 0u);
    EXPECT_EQ(modeOf(copy), mode_t(0600));
    EXPECT_EQ(modeOf(std::filesystem::path(copy).parent_path().string()), mode_t(0700));
    salvage.EndScan();
    EXPECT_EQ(tmp.entries(), 0u);
}

// A scan that read a damaged list leaves no copy behind, run to its end or
// stopped once the copy was made.
TEST(ManifestSalvage, AScanLeavesNoCopyBehind)
{
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped" : "to its end");
        OwnTemporaryFolder tmp;
        const std::string manifest = listOfFiles("salvage-scan", false);
        zeroPage(manifest, fileTableLeaves(manifest)[5].first);
        const std::string folder = std::filesystem::path(manifest).parent_path().string();
        bool copied = false;
        const auto lines = testsupport::scanEvents(
            {folder, testsupport::freshFolder("salvage-scan-out"), DBAPP_MANIFEST},
            [&](IDBExecutor &executor, const std::string &) {
                copied = copied || tmp.entries() > 0;
                if (copied && stop)
                    executor.Stop();
            });
        EXPECT_TRUE(copied);
        EXPECT_EQ(tmp.entries(), 0u);
    }
}
