#pragma once

#include "idbprocessor.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class ScratchFolder;
struct sqlite3;

// What can be read of a damaged file list (Manifest.db), in a private copy
// that statements read as they read the list. Its Files table is read
// whole by SQLite where it can be (only another part of the file, an
// index, was damaged); else from the file's pages (CManifestPages): the
// rows of every whole leaf of the table, whether its root still reaches it
// or not, each file id once. One copy is made per scan for a state of the
// file (its size and time, its "-wal"'s too), in a folder of the user's
// alone, removed when the scan ends.
class CManifestSalvage
{
public:
    struct Copy
    {
        std::wstring path; // "" when none could be made
        // Every row of the table was read: only another part of the file
        // (an index) was damaged.
        bool complete = false;
        // The pages of the file that could not be read, where the table
        // could not be read whole (also when no copy could be made of it).
        uint64_t unreadablePages = 0;
    };

    static CManifestSalvage &Instance();
    ~CManifestSalvage();

    // A scan's bounds: copies made for it take its stop request when given
    // none, and go with their folder at its end (also after a stop or a
    // failure). stopFlag must stay valid until EndScan.
    void BeginScan(const std::atomic<bool> *stopFlag);
    void EndScan();

    // The copy of the list at manifestPath, read for what it holds. None
    // for a file that is no database, whose table cannot be reached at all,
    // or that stayed locked or was read when the stop flag (stopFlag, else
    // the scan's) was set (tried again next time).
    Copy CopyOf(const std::wstring &manifestPath, const std::atomic<bool> *stopFlag = nullptr);
    // The pages of the list at manifestPath that its copy in this scan
    // found unreadable; 0 when none was made for its present state.
    uint64_t UnreadablePages(const std::wstring &manifestPath);

private:
    CManifestSalvage();
    Copy Make(const std::wstring &manifestPath, const std::atomic<bool> *stopFlag, bool &locked);

    std::mutex m_mutex;
    const std::atomic<bool> *m_scanStopFlag = nullptr;
    std::unique_ptr<ScratchFolder> m_folder;
    std::map<std::string, Copy> m_copies; // by path and state
};

// The rows of one statement on the file list handed on to a processor, each
// kept by its identity (its file id, or where the statement gives none, all
// its columns): a statement that failed on the damaged list is read again on
// its copy, which may give the rows in another order, lack some handed on
// before or hold some the first read never reached; each row handed on
// before is left out there once, every other one handed on.
class CFileListRows : public IDBProcessor
{
public:
    explicit CFileListRows(IDBProcessor *processor) : m_processor(processor) {}
    void ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t queryIndex) override;
    // From now on, the rows handed on before are left out.
    void LeaveOutDelivered();

private:
    uint64_t KeyOf(sqlite3_stmt *row);

    IDBProcessor *m_processor;
    // The identities handed on; sorted, with the times each was, only once
    // a second read needs them (a plain list costs the first read least).
    std::vector<uint64_t> m_delivered;
    std::vector<std::pair<uint64_t, uint32_t>> m_toLeaveOut;
    int m_idColumn = -2;                                 // the "fileID" column; -1 for none, -2 not looked for yet
    bool m_leavingOut = false;
};
