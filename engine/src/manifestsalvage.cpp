#include "manifestsalvage.h"

#include "dbconnector.h"
#include "enginelog.h"
#include "engineutil.h"
#include "privatefolder.h"
#include "scratchfolder.h"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <string_view>
#include <cctype>

namespace
{
    // NOT INDEXED: the table's own pages, never an index that may be the
    // damaged part; from a row id on, in row id order.
    const char *const RowsFromSql = "SELECT rowid, * FROM main.Files NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid";
    const char *const SchemaSql =
        "SELECT type, sql, rootpage FROM main.sqlite_master WHERE tbl_name = 'Files' AND sql IS NOT NULL "
        "ORDER BY type = 'index', rowid";

    // Not now: the file stayed locked, or the scan was stopped.
    bool isLocked(int result)
    {
        return (result & 0xFF) == SQLITE_BUSY || (result & 0xFF) == SQLITE_LOCKED ||
               (result & 0xFF) == SQLITE_INTERRUPT;
    }

    bool stopped(const std::atomic<bool> *stopFlag)
    {
        return stopFlag && stopFlag->load();
    }

    // A long statement (a step over many damaged pages, an index built over
    // a million rows) ends on a stop.
    void endOnStop(sqlite3 *db, const std::atomic<bool> *stopFlag)
    {
        if (stopFlag)
            sqlite3_progress_handler(
                db, 1000, [](void *flag) { return int(static_cast<const std::atomic<bool> *>(flag)->load()); },
                const_cast<std::atomic<bool> *>(stopFlag));
    }

    uint32_t bigEndian(const unsigned char *bytes, int size)
    {
        uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | bytes[i];
        return value;
    }

    // An SQLite varint at bytes, within end; false when it runs past end.
    bool readVarint(const unsigned char *bytes, const unsigned char *end, uint64_t &value)
    {
        value = 0;
        for (int i = 0; i < 9; ++i) {
            if (bytes + i >= end)
                return false;
            if (i == 8) {
                value = value << 8 | bytes[i];
                return true;
            }
            value = value << 7 | (bytes[i] & 0x7F);
            if (!(bytes[i] & 0x80))
                return true;
        }
        return true;
    }

    // The row id each leaf of the table starts after, as the table's
    // interior pages in the file say: a read that fails on a damaged page
    // starts again at the next leaf, however far the damage reaches.
    // Probing row ids alone passes over an intact leaf between two damaged
    // ones. Pages that cannot be parsed are passed over; what they cover is
    // found by probing, as without this.
    std::vector<int64_t> leafStarts(const char *file, int64_t rootPage)
    {
        std::vector<int64_t> starts;
        std::ifstream in(file ? file : "", std::ios::binary);
        unsigned char header[100];
        if (rootPage < 2 || rootPage > std::numeric_limits<uint32_t>::max() ||
            !in.read(reinterpret_cast<char *>(header), sizeof header))
            return starts;
        uint32_t pageSize = bigEndian(header + 16, 2);
        if (pageSize == 1)
            pageSize = 65536;
        if (pageSize < 512 || (pageSize & (pageSize - 1)) || header[20] >= pageSize - 480)
            return starts;
        const uint32_t usable = pageSize - header[20];
        std::vector<unsigned char> page(pageSize);
        std::vector<std::pair<uint32_t, int>> pending {{uint32_t(rootPage), 0}};
        std::set<uint32_t> seen;
        while (!pending.empty()) {
            const auto [number, depth] = pending.back();
            pending.pop_back();
            // Page 1 is the schema's; a loop or a tree too deep is damage.
            if (number < 2 || depth > 64 || !seen.insert(number).second)
                continue;
            in.clear();
            in.seekg(std::streamoff(number - 1) * pageSize);
            if (!in.read(reinterpret_cast<char *>(page.data()), pageSize) || page[0] != 0x05)
                continue; // a leaf, or no interior page of a table
            const uint32_t cells = bigEndian(&page[3], 2);
            if (12 + 2 * cells > usable)
                continue;
            for (uint32_t i = 0; i < cells; ++i) {
                const uint32_t at = bigEndian(&page[12 + 2 * i], 2);
                uint64_t key = 0;
                if (at < 12 + 2 * cells || at + 4 >= usable ||
                    !readVarint(&page[at + 4], page.data() + usable, key))
                    continue;
                // A crafted page may point at one cell many times: each
                // child and start is kept once, whatever the file says.
                const uint32_t child = bigEndian(&page[at], 4);
                if (!seen.count(child))
                    pending.emplace_back(child, depth + 1);
                if (int64_t(key) < std::numeric_limits<int64_t>::max() &&
                    (starts.empty() || starts.back() != int64_t(key) + 1))
                    starts.push_back(int64_t(key) + 1);
            }
            if (!seen.count(bigEndian(&page[8], 4)))
                pending.emplace_back(bigEndian(&page[8], 4), depth + 1);
        }
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        return starts;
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
        TableCopier(sqlite3_stmt *rowsFrom, sqlite3_stmt *insert, const std::atomic<bool> *stopFlag,
                    std::vector<int64_t> leafStarts)
            : m_rowsFrom(rowsFrom), m_insert(insert), m_stopFlag(stopFlag), m_leafStarts(std::move(leafStarts))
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
                    if (stopped(m_stopFlag))
                        return Reach::Locked;
                    // A stale copy of a page gives rows again, the row id
                    // going back: each row is taken once, in order.
                    const int64_t rowid = sqlite3_column_int64(m_rowsFrom, 0);
                    if (!m_copiedAny || rowid > m_last) {
                        if (!copyRow())
                            return Reach::Nothing;
                        m_last = rowid;
                        m_copiedAny = true;
                        read = true;
                    } else {
                        damaged = true;
                    }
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
                const int found = nextLeafStart(failedAfter, next);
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
        // searched up to the next leaf's start, then that start, and so on
        // leaf by leaf. SQLITE_ROW with it in next, SQLITE_DONE when there
        // is none, SQLITE_BUSY when the file stayed locked or the scan was
        // stopped.
        int nextLeafStart(int64_t failedAfter, int64_t &next)
        {
            for (;;) {
                const auto leaf = std::upper_bound(m_leafStarts.begin(), m_leafStarts.end(), failedAfter);
                const int64_t limit = leaf == m_leafStarts.end() ? std::numeric_limits<int64_t>::max() : *leaf - 1;
                const int found = nextStart(failedAfter, limit, next);
                if (found != SQLITE_DONE || leaf == m_leafStarts.end())
                    return found;
                bool locked = false;
                if (reachable(*leaf, locked)) {
                    next = *leaf;
                    return SQLITE_ROW;
                }
                if (locked)
                    return SQLITE_BUSY;
                failedAfter = *leaf;
            }
        }

        // The same among the row ids up to limit: where stepping fails
        // within a leaf (a damaged cell), or where the leaves are not known.
        int nextStart(int64_t failedAfter, int64_t limit, int64_t &next)
        {
            bool locked = false;
            int64_t failing = failedAfter;
            uint64_t stride = 1;
            int64_t reached = 0;
            bool found = false;
            while (!found && !locked) {
                const uint64_t room = limit > failing ? uint64_t(limit) - uint64_t(failing) : 0;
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
            const int step = sqlite3_step(m_insert);
            sqlite3_reset(m_insert);
            // A row whose file id stands in the list twice (a damaged page's
            // leftover) is left out; the rest still read.
            if ((step & 0xFF) == SQLITE_CONSTRAINT)
                return true;
            const bool inserted = step == SQLITE_DONE;
            m_copied = m_copied || inserted;
            return inserted;
        }

        sqlite3_stmt *m_rowsFrom;
        sqlite3_stmt *m_insert;
        const std::atomic<bool> *m_stopFlag;
        std::vector<int64_t> m_leafStarts;
        int64_t m_last = 0;
        bool m_copiedAny = false; // m_last holds a row id
        bool m_copied = false;
    };

    // One definition of the damaged file's own schema on the copy: a single
    // CREATE TABLE or CREATE INDEX, nothing else the text may carry (the
    // file is the backup's, and its text is not ours to run).
    bool runDefinition(sqlite3 *copy, const std::string &sql, bool index)
    {
        size_t at = sql.find_first_not_of(" \t\r\n");
        if (at == std::string::npos)
            return false;
        auto keyword = [&](std::string_view word) {
            if (sql.size() - at < word.size() || sqlite3_strnicmp(sql.c_str() + at, word.data(), int(word.size())) != 0)
                return false;
            at += word.size();
            const size_t next = sql.find_first_not_of(" \t\r\n", at);
            if (next == at)
                return false; // a longer word
            at = next == std::string::npos ? sql.size() : next;
            return true;
        };
        if (!keyword("CREATE") || !(index ? (keyword("INDEX") || (keyword("UNIQUE") && keyword("INDEX")))
                                          : keyword("TABLE")))
            return false;
        Statement statement;
        const char *tail = nullptr;
        if (sqlite3_prepare_v2(copy, sql.c_str(), int(sql.size()), &statement.handle, &tail) != SQLITE_OK ||
            !statement.handle)
            return false;
        for (; tail && *tail; ++tail) {
            if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';')
                return false;
        }
        return sqlite3_step(statement.handle) == SQLITE_DONE;
    }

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

void CManifestSalvage::BeginScan(const std::atomic<bool> *stopFlag)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scanStopFlag = stopFlag;
}

void CManifestSalvage::EndScan()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scanStopFlag = nullptr;
    m_copies.clear();
    m_folder.reset();
}

CManifestSalvage::Copy CManifestSalvage::CopyOf(const std::wstring &manifestPath, const std::atomic<bool> *stopFlag)
{
    const std::string key = stateKey(manifestPath);
    if (key.empty())
        return {};
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto known = m_copies.find(key);
    if (known != m_copies.end())
        return known->second;
    if (!stopFlag)
        stopFlag = m_scanStopFlag;
    if (stopped(stopFlag))
        return {};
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
    endOnStop(source.handle, stopFlag);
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
    int64_t rootPage = 0;
    int step;
    while ((step = sqlite3_step(schema.handle)) == SQLITE_ROW) {
        const auto *type = reinterpret_cast<const char *>(sqlite3_column_text(schema.handle, 0));
        const auto *sql = reinterpret_cast<const char *>(sqlite3_column_text(schema.handle, 1));
        definitions.emplace_back(type && std::string_view(type) == "index", sql ? sql : "");
        if (definitions.size() == 1)
            rootPage = sqlite3_column_int64(schema.handle, 2);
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
    // What the person's backup lists is theirs alone: the copy is made
    // 0600 before SQLite writes to it.
    const int fd = PrivateFolder::openFile(target);
    if (fd < 0)
        return {};
    ::close(fd);
    Connection copy;
    bool made = sqlite3_open_v2(target.c_str(), &copy.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                SQLITE_OK;
    if (made)
        sqlite3_limit(copy.handle, SQLITE_LIMIT_ATTACHED, 0); // the copy reaches no other file
    made = made &&
           sqlite3_exec(copy.handle, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr,
                        nullptr) == SQLITE_OK &&
           runDefinition(copy.handle, definitions.front().second, false);
    endOnStop(copy.handle, stopFlag);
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
            reach = TableCopier(rowsFrom.handle, inserting.handle, stopFlag,
                                leafStarts(sqlite3_db_filename(source.handle, "main"), rootPage))
                        .Run();
    }
    // The list's own indexes, built once over the rows read.
    for (size_t i = 1; made && i < definitions.size(); ++i)
        made = runDefinition(copy.handle, definitions[i].second, true);
    made = made && (reach == Reach::Whole || reach == Reach::InPart) &&
           sqlite3_exec(copy.handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(copy.handle);
    copy.handle = nullptr;
    if (!made) {
        std::filesystem::remove(target, ec);
        return failed(reach == Reach::Locked || stopped(stopFlag) ? SQLITE_BUSY : SQLITE_ERROR);
    }
    return {path, reach == Reach::Whole};
}

void CFileListRows::ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t queryIndex)
{
    const uint64_t key = KeyOf(row);
    if (m_leavingOut) {
        const auto delivered = std::lower_bound(m_toLeaveOut.begin(), m_toLeaveOut.end(),
                                                std::make_pair(key, uint32_t(0)));
        if (delivered != m_toLeaveOut.end() && delivered->first == key && delivered->second > 0) {
            --delivered->second;
            return;
        }
    } else {
        m_delivered.push_back(key);
    }
    m_processor->ProcessRow(row, user, callback, queryIndex);
}

void CFileListRows::LeaveOutDelivered()
{
    if (m_leavingOut)
        return;
    m_leavingOut = true;
    std::sort(m_delivered.begin(), m_delivered.end());
    for (uint64_t key : m_delivered) {
        if (!m_toLeaveOut.empty() && m_toLeaveOut.back().first == key)
            ++m_toLeaveOut.back().second;
        else
            m_toLeaveOut.emplace_back(key, 1);
    }
    m_delivered = {};
}

uint64_t CFileListRows::KeyOf(sqlite3_stmt *row)
{
    const int columns = sqlite3_column_count(row);
    if (m_idColumn == -2) {
        m_idColumn = -1;
        for (int i = 0; i < columns && m_idColumn < 0; ++i)
            if (const char *name = sqlite3_column_name(row, i); name && sqlite3_stricmp(name, "fileID") == 0)
                m_idColumn = i;
    }
    // The file id is the list's key; a statement without it is told by all
    // it gives, each value with its type.
    if (m_idColumn >= 0) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(row, m_idColumn));
        const std::string_view id(text ? text : "", size_t(sqlite3_column_bytes(row, m_idColumn)));
        return std::hash<std::string_view>()(id) ^ uint64_t(sqlite3_column_type(row, m_idColumn));
    }
    std::string identity;
    for (int i = 0; i < columns; ++i) {
        const int type = sqlite3_column_type(row, i);
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(row, i));
        const size_t size = size_t(sqlite3_column_bytes(row, i));
        identity += char(type);
        identity.append(reinterpret_cast<const char *>(&size), sizeof size);
        if (bytes)
            identity.append(bytes, size);
    }
    return std::hash<std::string>()(identity);
}
