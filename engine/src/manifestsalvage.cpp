#include "manifestsalvage.h"

#include "dbconnector.h"
#include "enginelog.h"
#include "engineutil.h"
#include "manifestpages.h"
#include "privatefolder.h"
#include "scratchfolder.h"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string_view>
#include <cctype>

namespace
{
    // NOT INDEXED: the table's own pages, never an index that may be the
    // damaged part; in row id order.
    const char *const RowsFromSql = "SELECT rowid, * FROM main.Files NOT INDEXED ORDER BY rowid";
    const char *const SchemaSql =
        "SELECT type, sql, rootpage FROM main.sqlite_master WHERE tbl_name = 'Files' AND sql IS NOT NULL "
        "ORDER BY type = 'index', rowid";
    const char *const OtherRootsSql =
        "SELECT rootpage FROM main.sqlite_master WHERE type = 'table' AND tbl_name <> 'Files' AND rootpage > 1";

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
        Damaged, // SQLite could not read it whole: its pages are read
    };

    // Every row of the table as SQLite reads it from its root, into the
    // copy's table, which has its columns. Damaged where a page fails, or
    // where a stale copy of a page gives rows again, the row id going back.
    Reach copyWhole(sqlite3_stmt *rows, sqlite3_stmt *insert, const std::atomic<bool> *stopFlag)
    {
        sqlite3_reset(rows);
        int64_t last = 0;
        bool any = false;
        int step;
        while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
            if (stopped(stopFlag))
                return Reach::Locked;
            const int64_t rowid = sqlite3_column_int64(rows, 0);
            if (any && rowid <= last)
                return Reach::Damaged;
            last = rowid;
            any = true;
            const int columns = sqlite3_column_count(rows);
            for (int i = 0; i < columns; ++i)
                sqlite3_bind_value(insert, i + 1, sqlite3_column_value(rows, i));
            const int inserted = sqlite3_step(insert);
            sqlite3_reset(insert);
            // A file id that stands twice is a damaged page's leftover.
            if ((inserted & 0xFF) == SQLITE_CONSTRAINT)
                return Reach::Damaged;
            if (inserted != SQLITE_DONE)
                return Reach::Nothing;
        }
        if (step == SQLITE_DONE)
            return Reach::Whole;
        return isLocked(step) ? Reach::Locked : Reach::Damaged;
    }

    // Where the columns the page reader knows rows by stand among those of
    // "SELECT rowid, *".
    CManifestPages::Layout layoutOf(sqlite3_stmt *rows)
    {
        CManifestPages::Layout layout;
        layout.columns = sqlite3_column_count(rows) - 1;
        for (int i = 0; i < layout.columns; ++i) {
            const char *name = sqlite3_column_name(rows, i + 1);
            const auto named = [&](const char *wanted) { return name && sqlite3_stricmp(name, wanted) == 0; };
            int *column = named("fileID")         ? &layout.fileId
                          : named("domain")       ? &layout.domain
                          : named("relativePath") ? &layout.relativePath
                          : named("flags")        ? &layout.flags
                          : named("file")         ? &layout.file
                                                  : nullptr;
            if (column && *column < 0)
                *column = i;
        }
        return layout;
    }

    // The root pages of the file's other tables, as far as its schema can be read.
    std::vector<int64_t> otherRoots(sqlite3 *source)
    {
        std::vector<int64_t> roots;
        Statement statement;
        if (sqlite3_prepare_v2(source, OtherRootsSql, -1, &statement.handle, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement.handle) == SQLITE_ROW)
                roots.push_back(sqlite3_column_int64(statement.handle, 0));
        }
        return roots;
    }

    // Takes a row the pages gave into the copy, with its row id where no
    // other row has it.
    bool insertRow(sqlite3_stmt *insert, int encoding, int64_t rowid, const std::vector<CManifestPages::Value> &values)
    {
        for (size_t i = 0; i < values.size(); ++i) {
            const CManifestPages::Value &value = values[i];
            const int at = int(i) + 2;
            switch (value.type) {
            case SQLITE_INTEGER: sqlite3_bind_int64(insert, at, value.integer); break;
            case SQLITE_FLOAT: sqlite3_bind_double(insert, at, value.real); break;
            case SQLITE_TEXT:
                sqlite3_bind_text64(insert, at, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT,
                                    static_cast<unsigned char>(encoding));
                break;
            case SQLITE_BLOB:
                sqlite3_bind_blob64(insert, at, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT);
                break;
            default: sqlite3_bind_null(insert, at); break;
            }
        }
        for (const bool ownRowid : {true, false}) {
            if (ownRowid)
                sqlite3_bind_int64(insert, 1, rowid);
            else
                sqlite3_bind_null(insert, 1);
            const int step = sqlite3_step(insert);
            sqlite3_reset(insert);
            if (step == SQLITE_DONE)
                return true;
            if ((step & 0xFF) != SQLITE_CONSTRAINT)
                return false;
        }
        return true; // left out: a constraint of the list's own refuses it
    }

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
    if (!copy.path.empty() || copy.unreadablePages)
        VARDEX_LOGW(L"Manifest.db is damaged: its file list was read %ls, %llu pages of it could not be read",
                    copy.path.empty() ? L"not at all" : copy.complete ? L"whole" : L"in part",
                    static_cast<unsigned long long>(copy.unreadablePages));
    return copy;
}

uint64_t CManifestSalvage::UnreadablePages(const std::wstring &manifestPath)
{
    const std::string key = stateKey(manifestPath);
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto known = m_copies.find(key);
    return known == m_copies.end() ? 0 : known->second.unreadablePages;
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
    uint64_t unreadable = 0;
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
        made = sqlite3_prepare_v2(copy.handle, insert.c_str(), -1, &inserting.handle, nullptr) == SQLITE_OK &&
               sqlite3_exec(copy.handle, "SAVEPOINT whole", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (made)
            reach = copyWhole(rowsFrom.handle, inserting.handle, stopFlag);
        sqlite3_reset(rowsFrom.handle);
        if (reach == Reach::Damaged) {
            // What SQLite read is left for what the pages themselves hold:
            // every whole leaf of the table, those its root no longer
            // reaches too, a row its tree reaches before a stale copy.
            made = sqlite3_exec(copy.handle, "ROLLBACK TO whole", nullptr, nullptr, nullptr) == SQLITE_OK;
            const char *file = sqlite3_db_filename(source.handle, "main");
            CManifestPages pages(file ? file : "", rootPage, otherRoots(source.handle), layoutOf(rowsFrom.handle),
                                 stopFlag);
            const CManifestPages::Result read =
                made ? pages.Read([&](int64_t rowid, const std::vector<CManifestPages::Value> &values) {
                    return insertRow(inserting.handle, pages.TextEncoding(), rowid, values);
                })
                     : CManifestPages::Result::Failed;
            unreadable = pages.UnreadablePages();
            reach = read == CManifestPages::Result::Stopped             ? Reach::Locked
                    : read == CManifestPages::Result::Read && pages.Rows() ? Reach::InPart
                                                                          : Reach::Nothing;
        }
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
        locked = reach == Reach::Locked || stopped(stopFlag);
        return {std::wstring(), false, locked ? 0 : unreadable};
    }
    return {path, reach == Reach::Whole, unreadable};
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
