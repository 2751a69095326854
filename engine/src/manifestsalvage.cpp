#include "manifestsalvage.h"

#include "dbconnector.h"
#include "enginelog.h"
#include "engineutil.h"
#include "scratchfolder.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <string_view>

namespace
{
    // NOT INDEXED: the table's own pages, never an index that may be the
    // damaged part; from a row id on, in row id order.
    const char *const RowsFromSql = "SELECT rowid, * FROM main.Files NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid";
    const char *const SchemaSql =
        "SELECT type, sql FROM main.sqlite_master WHERE tbl_name = 'Files' AND sql IS NOT NULL "
        "ORDER BY type = 'index', rowid";

    bool isLocked(int result)
    {
        return (result & 0xFF) == SQLITE_BUSY || (result & 0xFF) == SQLITE_LOCKED;
    }

    struct Statement
    {
        sqlite3_stmt *handle = nullptr;
        ~Statement() { sqlite3_finalize(handle); }
    };

    struct Connection
    {
        sqlite3 *handle = nullptr;
        ~Connection() { sqlite3_close_v2(handle); }
    };

    std::string quoted(const char *name)
    {
        std::string text = "\"";
        for (const char *c = name; *c; ++c)
            text += *c == '"' ? std::string("\"\"") : std::string(1, *c);
        return text + "\"";
    }

    enum class Reach
    {
        Whole,   // every row read
        InPart,  // rows on damaged pages left out
        Nothing, // the table could not be read
        Locked,  // or not now: it stayed locked, or the scan was stopped
    };

    // Copies what can be read of the source's Files table into the copy's,
    // which has its columns: rows are read from a row id on; where stepping
    // fails, the next row id that a fresh read can start from is looked
    // for, first in growing steps, then by halving the last step.
    class TableCopier
    {
    public:
        TableCopier(sqlite3_stmt *rowsFrom, sqlite3_stmt *insert, const std::atomic<bool> *stopFlag)
            : m_rowsFrom(rowsFrom), m_insert(insert), m_stopFlag(stopFlag)
        {
        }

        Reach Run()
        {
            bool damaged = false;
            int64_t from = std::numeric_limits<int64_t>::min();
            for (;;) {
                int step = start(from);
                bool read = false;
                while (step == SQLITE_ROW) {
                    if (!copyRow())
                        return Reach::Nothing;
                    // A stop is seen within a moment, also on a list of a million files.
                    if (++m_rows % 4096 == 0 && m_stopFlag && m_stopFlag->load())
                        return Reach::Locked;
                    m_last = sqlite3_column_int64(m_rowsFrom, 0);
                    read = true;
                    step = sqlite3_step(m_rowsFrom);
                }
                if (step == SQLITE_DONE)
                    break;
                if (isLocked(step))
                    return Reach::Locked;
                damaged = true;
                const int64_t failedAfter = read ? m_last : from;
                if (failedAfter == std::numeric_limits<int64_t>::max())
                    break;
                int64_t next = 0;
                const int found = nextStart(failedAfter, next);
                if (found == SQLITE_BUSY)
                    return Reach::Locked;
                if (found != SQLITE_ROW)
                    break; // nothing beyond can be reached
                from = next;
            }
            sqlite3_reset(m_rowsFrom);
            if (!damaged)
                return Reach::Whole;
            return m_copied ? Reach::InPart : Reach::Nothing;
        }

    private:
        int start(int64_t from)
        {
            sqlite3_reset(m_rowsFrom);
            sqlite3_bind_int64(m_rowsFrom, 1, from);
            return sqlite3_step(m_rowsFrom);
        }

        // Whether a read can start at a row id: its first step gives a row,
        // or tells that there is none from there on.
        bool reachable(int64_t from, bool &locked)
        {
            const int step = start(from);
            locked = locked || isLocked(step);
            return step == SQLITE_ROW || step == SQLITE_DONE;
        }

        // The first row id after failedAfter from which a read can start:
        // SQLITE_ROW with it in next, SQLITE_DONE when there is none,
        // SQLITE_BUSY when the file stayed locked.
        int nextStart(int64_t failedAfter, int64_t &next)
        {
            bool locked = false;
            int64_t failing = failedAfter;
            uint64_t stride = 1;
            int64_t reached = 0;
            bool found = false;
            while (!found && !locked) {
                const uint64_t room = uint64_t(std::numeric_limits<int64_t>::max()) - uint64_t(failing);
                if (room == 0)
                    break;
                const int64_t candidate = int64_t(uint64_t(failing) + std::min(stride, room));
                if (reachable(candidate, locked)) {
                    reached = candidate;
                    found = true;
                } else {
                    failing = candidate;
                    stride = stride > room ? room : stride * 2;
                }
            }
            if (locked)
                return SQLITE_BUSY;
            if (!found)
                return SQLITE_DONE;
            while (uint64_t(reached) - uint64_t(failing) > 1 && !locked) {
                const int64_t middle = int64_t(uint64_t(failing) + (uint64_t(reached) - uint64_t(failing)) / 2);
                if (reachable(middle, locked))
                    reached = middle;
                else
                    failing = middle;
            }
            if (locked)
                return SQLITE_BUSY;
            next = reached;
            return SQLITE_ROW;
        }

        bool copyRow()
        {
            const int columns = sqlite3_column_count(m_rowsFrom);
            for (int i = 0; i < columns; ++i)
                sqlite3_bind_value(m_insert, i + 1, sqlite3_column_value(m_rowsFrom, i));
            const bool inserted = sqlite3_step(m_insert) == SQLITE_DONE;
            sqlite3_reset(m_insert);
            m_copied = m_copied || inserted;
            return inserted;
        }

        sqlite3_stmt *m_rowsFrom;
        sqlite3_stmt *m_insert;
        const std::atomic<bool> *m_stopFlag;
        uint64_t m_rows = 0;
        int64_t m_last = 0;
        bool m_copied = false;
    };

    // The file's state, with its log's: a copy is made again when either changes.
    std::string stateKey(const std::wstring &manifestPath)
    {
        const std::string path = WideToUtf8(manifestPath);
        const std::string state = FileStateOf(path);
        return state.empty() ? std::string() : path + '\n' + state + '\n' + FileStateOf(path + "-wal");
    }
}

CManifestSalvage &CManifestSalvage::Instance()
{
    static CManifestSalvage salvage;
    return salvage;
}

CManifestSalvage::CManifestSalvage() = default;
CManifestSalvage::~CManifestSalvage() = default;

CManifestSalvage::Copy CManifestSalvage::CopyOf(const std::wstring &manifestPath, const std::atomic<bool> *stopFlag)
{
    const std::string key = stateKey(manifestPath);
    if (key.empty())
        return {};
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto known = m_copies.find(key);
    if (known != m_copies.end())
        return known->second;
    bool locked = false;
    const Copy copy = Make(manifestPath, stopFlag, locked);
    // A list that stayed locked, or whose reading was stopped, is read
    // again next time.
    if (!locked)
        m_copies[key] = copy;
    if (!copy.path.empty())
        VARDEX_LOGW(L"Manifest.db is damaged: its file list was read %ls", copy.complete ? L"whole" : L"in part");
    return copy;
}

CManifestSalvage::Copy CManifestSalvage::Make(const std::wstring &manifestPath, const std::atomic<bool> *stopFlag,
                                              bool &locked)
{
    Connection source;
    if (OpenBackupDatabase(manifestPath, &source.handle) != SQLITE_OK)
        return {};
    // A file cut short says in its header that it has more pages than it
    // holds, which SQLite refuses unless the schema may be written: on this
    // read-only connection that only lets the pages that are there be read.
    // Cells are checked as they are read, so that a damaged one fails
    // rather than reads wrong.
    sqlite3_exec(source.handle, "PRAGMA writable_schema=ON; PRAGMA cell_size_check=ON", nullptr, nullptr, nullptr);
    const auto failed = [&](int result) {
        locked = isLocked(result);
        return Copy {};
    };
    Statement schema;
    if (sqlite3_prepare_v2(source.handle, SchemaSql, -1, &schema.handle, nullptr) != SQLITE_OK)
        return failed(sqlite3_errcode(source.handle));
    std::vector<std::pair<bool, std::string>> definitions; // (index, SQL)
    int step;
    while ((step = sqlite3_step(schema.handle)) == SQLITE_ROW) {
        const auto *type = reinterpret_cast<const char *>(sqlite3_column_text(schema.handle, 0));
        const auto *sql = reinterpret_cast<const char *>(sqlite3_column_text(schema.handle, 1));
        definitions.emplace_back(type && std::string_view(type) == "index", sql ? sql : "");
    }
    if (step != SQLITE_DONE || definitions.empty() || definitions.front().first)
        return failed(step); // no table to read
    Statement rowsFrom;
    if (sqlite3_prepare_v2(source.handle, RowsFromSql, -1, &rowsFrom.handle, nullptr) != SQLITE_OK)
        return failed(sqlite3_errcode(source.handle));

    if (!m_folder)
        m_folder = std::make_unique<ScratchFolder>();
    if (m_folder->Path().empty())
        return {};
    const std::wstring path = m_folder->Path() + L"/" + std::to_wstring(m_copies.size()) + L"-Manifest.db";
    const std::string target = WideToUtf8(path);
    std::error_code ec;
    std::filesystem::remove(target, ec);
    Connection copy;
    bool made = sqlite3_open_v2(target.c_str(), &copy.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                    SQLITE_OK &&
                sqlite3_exec(copy.handle, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN", nullptr,
                             nullptr, nullptr) == SQLITE_OK &&
                sqlite3_exec(copy.handle, definitions.front().second.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    Reach reach = Reach::Nothing;
    if (made) {
        // The copy's table takes each row with its row id, column by column.
        std::string insert = "INSERT INTO main.Files (rowid";
        std::string values = "?";
        for (int i = 1; i < sqlite3_column_count(rowsFrom.handle); ++i) {
            insert += ", " + quoted(sqlite3_column_name(rowsFrom.handle, i));
            values += ", ?";
        }
        insert += ") VALUES (" + values + ")";
        Statement inserting;
        made = sqlite3_prepare_v2(copy.handle, insert.c_str(), -1, &inserting.handle, nullptr) == SQLITE_OK;
        if (made)
            reach = TableCopier(rowsFrom.handle, inserting.handle, stopFlag).Run();
    }
    // The list's own indexes, built once over the rows read.
    for (size_t i = 1; made && i < definitions.size(); ++i)
        made = sqlite3_exec(copy.handle, definitions[i].second.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    made = made && (reach == Reach::Whole || reach == Reach::InPart) &&
           sqlite3_exec(copy.handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(copy.handle);
    copy.handle = nullptr;
    if (!made) {
        std::filesystem::remove(target, ec);
        return failed(reach == Reach::Locked ? SQLITE_BUSY : SQLITE_ERROR);
    }
    return {path, reach == Reach::Whole};
}

void CFileListRows::ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t queryIndex)
{
    if (m_leavingOut) {
        if (m_toLeaveOut > 0) {
            --m_toLeaveOut;
            return;
        }
    } else if (m_delivered++ % KeptEvery == 0) {
        m_kept.push_back(KeyOf(row));
    }
    m_processor->ProcessRow(row, user, callback, queryIndex);
}

void CFileListRows::LeaveOutDelivered(sqlite3 *db, const std::string &sql)
{
    m_leavingOut = true;
    m_toLeaveOut = 0;
    sqlite3_stmt *statement = nullptr;
    if (m_delivered == 0 || sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return;
    }
    uint64_t row = 0;
    bool same = true;
    while (same && row < m_delivered && sqlite3_step(statement) == SQLITE_ROW) {
        if (row % KeptEvery == 0)
            same = KeyOf(statement) == m_kept[row / KeptEvery];
        ++row;
    }
    sqlite3_finalize(statement);
    if (same && row == m_delivered)
        m_toLeaveOut = m_delivered;
    else
        VARDEX_LOG("Manifest.db: its copy gives another order; %llu rows are read again",
                   static_cast<unsigned long long>(m_delivered));
}

uint64_t CFileListRows::KeyOf(sqlite3_stmt *row)
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(row, 0));
    const std::string_view text(bytes ? bytes : "", size_t(sqlite3_column_bytes(row, 0)));
    return std::hash<std::string_view>()(text) ^ uint64_t(sqlite3_column_type(row, 0));
}
