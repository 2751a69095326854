#pragma once

#include "idbprocessor.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class ScratchFolder;
struct sqlite3;

// What SQLite reaches of a damaged file list (Manifest.db): every row of its
// Files table that lies on no damaged page, the rows beyond a damaged page
// too, in a private copy that statements read as they read the list. The
// table is read in rowid order; where a page fails, the read goes on at the
// first row after it that a look-up by rowid reaches. One copy is made per
// process for a state of the file (its size and time, its "-wal"'s too) and
// removed at exit.
class CManifestSalvage
{
public:
    struct Copy
    {
        std::wstring path; // "" when none could be made
        // Every row of the table was read: only another part of the file
        // (an index) was damaged.
        bool complete = false;
    };

    static CManifestSalvage &Instance();
    ~CManifestSalvage();

    // The copy of the list at manifestPath, read for what it holds. None
    // for a file that is no database, whose table cannot be reached at all,
    // or that stayed locked or was read when stopFlag (when given) was set
    // (tried again next time).
    Copy CopyOf(const std::wstring &manifestPath, const std::atomic<bool> *stopFlag = nullptr);

private:
    CManifestSalvage();
    Copy Make(const std::wstring &manifestPath, const std::atomic<bool> *stopFlag, bool &locked);

    std::mutex m_mutex;
    std::unique_ptr<ScratchFolder> m_folder;
    std::map<std::string, Copy> m_copies; // by path and state
};

// The rows of one statement on the file list handed on to a processor,
// counted: a statement that failed on the damaged list is read again on its
// copy, which has the list's tables and indexes and so gives the rows in the
// same order, but those it lost; the rows it handed on before come first
// there and are left out. Every 256th row's file id is kept to make sure:
// where the copy's order differs, every row of it is handed on again rather
// than one left out unseen.
class CFileListRows : public IDBProcessor
{
public:
    explicit CFileListRows(IDBProcessor *processor) : m_processor(processor) {}
    void ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t queryIndex) override;
    // From now on, on db (the copy), the rows of sql handed on before are
    // left out.
    void LeaveOutDelivered(sqlite3 *db, const std::string &sql);

private:
    static constexpr uint64_t KeptEvery = 256;
    static uint64_t KeyOf(sqlite3_stmt *row);

    IDBProcessor *m_processor;
    uint64_t m_delivered = 0;
    std::vector<uint64_t> m_kept; // the keys of rows 0, 256, 512, ...
    uint64_t m_toLeaveOut = 0;
    bool m_leavingOut = false;
};
