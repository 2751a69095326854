#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "manifestindex.h"


// The process-wide folders of the current scan, and the lookups, copies and
// downloads that processors make against the backup. The lookups read
// Manifest.db once per scan into an index and answer from it exactly as
// their statements would (or ask the file itself when the index cannot hold
// it); one that finds nothing yields "".
class DBMediaManager
{
public:
    static DBMediaManager &Instance();

    // stopFlag, when given, is the running scan's stop request: a download
    // ends when it is set. It must stay valid until EndScan.
    void SetPaths(const std::wstring &backupDir, const std::wstring &outputDir,
                  const std::atomic<bool> *stopFlag = nullptr);
    void EndScan(); // forgets the output folder, the stop flag and the cached WhatsApp owner

    std::wstring GetBackupDir() const;
    std::wstring GetOutputDir() const;
    std::wstring GetManifestPath() const;

    void SetThumbName(const std::wstring &name);
    std::wstring GetThumbName() const; // "5005.JPG" while none is set

    // The backup file-id rule: a file id is exactly 40 hexadecimal digits and
    // lies at <backup>/<first two digits>/<id>. Anything else gives "".
    static bool IsFileId(const std::wstring &fileID);
    static std::wstring FileIdPath(const std::wstring &backupDir, const std::wstring &fileID);
    // The path of the current backup's file of that id, where the backup
    // holds it; "" where it does not (a file the list names may be absent).
    std::wstring HeldFilePath(const std::wstring &fileID) const;
    // The file id of a domain and relative path: SHA-1 of "domain-relativePath".
    static std::wstring FileIdOf(const std::wstring &domain, const std::wstring &relativePath);

    // Manifest.db lookups; each returns a file id or "".
    std::wstring FindFileIdByPath(const std::wstring &relativePath) const;
    // The file of a domain at relativePath: by Manifest.db, or where that
    // cannot answer (damaged), by its stored name (FileIdOf) when the backup
    // holds that file.
    std::wstring FindFileIdByDomainPath(const std::wstring &domain, const std::wstring &relativePath) const;
    std::wstring FindFileIdLike(const std::wstring &text) const;
    // A file of exactly this name: its path is the name or ends in "/name".
    std::wstring FindFileIdByFileName(const std::wstring &name) const;
    // A file of exactly this name, byte for byte and case too, in one domain
    // and below folder ("" for anywhere in the domain): its path is the name
    // or ends in "/name". What an app keeps under another folder of its own,
    // never another app's file of the same name.
    std::wstring FindFileIdByNameIn(const std::wstring &domain, const std::wstring &folder,
                                    const std::wstring &name) const;
    // Every such file, in the list's order, up to limit of them (the list
    // is the backup's: no count from it is trusted).
    struct ListedFile
    {
        std::wstring fileId;
        std::wstring relativePath;
    };
    std::vector<ListedFile> FindFilesByNameIn(const std::wstring &domain, const std::wstring &folder,
                                              const std::wstring &name, size_t limit) const;
    // The path in the backup of the file of that exact name below folder in
    // domain that is a record's own: the only one the backup holds, or the
    // only one in a folder named by one of tokens (what the record's
    // database recorded for it: an identifier, its file's row). "" for
    // none; where several remain and nothing tells them apart, "" and each
    // of them, in the order of their places, in candidates.
    std::wstring HeldFileByName(const std::wstring &domain, const std::wstring &folder, const std::wstring &name,
                                const std::vector<std::wstring> &tokens,
                                std::vector<std::wstring> *candidates) const;
    // Whether a folder of relativePath (not its last part) is named folder,
    // in any case.
    static bool InFolderNamed(const std::wstring &relativePath, const std::wstring &folder);
    // The same for a file named stem alone or stem with an extension
    // ("stem.jpeg"), as a store keeps a file under its checksum.
    std::wstring FindFileIdByStemIn(const std::wstring &domain, const std::wstring &folder,
                                    const std::wstring &stem) const;
    std::wstring FindFileIdByDomainAndPath(const std::wstring &domainPart, const std::wstring &pathPart) const;
    std::wstring FindDocumentFileId(const std::wstring &name) const;
    // Finds a file whose path holds name (thumbnails only, or no thumbnails);
    // on success appends the found file's extension to name, else empties it.
    std::wstring FindFileWithExtension(std::wstring &name, bool thumbnail) const;

    static std::wstring GetExtension(const std::wstring &path);
    // The relative path in the file list of a path the phone recorded in its
    // user's home: home-relative ("~/Library/...") or absolute under the
    // mobile user's home ("/var/mobile/Library/..."); others stay as given.
    static std::wstring HomeRelativePath(const std::wstring &path);

    // Copies a backed-up file to <output>/<fileID><extension>; returns that path or "".
    std::wstring CopyBackupFile(const std::wstring &fileID, const std::wstring &extension) const;
    std::wstring ExportByPath(const std::wstring &relativePath) const;
    // FindFileIdByDomainPath, then CopyBackupFile with the path's extension.
    std::wstring ExportByDomainPath(const std::wstring &domain, const std::wstring &relativePath) const;
    std::wstring ExportLike(const std::wstring &text, const std::wstring &extension) const;
    static bool CopyLocalFile(const std::wstring &source, const std::wstring &destination);
    static bool FileExists(const std::wstring &path);

    // Downloads a picture to <output>/Line/<id>.jpg; returns that path or "".
    // noAnswer, when given, is set when a request went out and no HTTP
    // answer came back (the server is out of reach, not just the picture).
    std::wstring DownloadPicture(const std::wstring &url, const std::wstring &id, bool *noAnswer = nullptr) const;
    void SetDownloadTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);

    // Reads the owner's number from WhatsApp's preferences in a backup and
    // keeps it until the end of the next scan.
    std::wstring GetWhatsAppOwner(const std::wstring &backupDir);
    std::wstring CachedWhatsAppOwner() const;

    // For tests: with false every lookup runs its statement over the whole list.
    void UseFileListIndex(bool use);

    // How many look-ups, since the process began, could not read the
    // backup's Manifest.db (damaged, or it stayed locked): a file they look
    // for may be there unseen. A category during which it grows was not
    // read in full.
    uint64_t UnreadableLookups() const { return m_unreadable.load(); }

private:
    const std::atomic<bool> *currentStopFlag() const;
    DBMediaManager() = default;
    // One lookup: the first row's first column that is a file id, or "".
    // A LIKE lookup also gives a text every row holds in its relativePath
    // and its condition on one row (flags = 1 aside), for the index.
    // A look-up the list could not answer counts among UnreadableLookups,
    // and is told through unreadable when given.
    std::wstring FirstFileId(const char *sql, const std::vector<std::string> &arguments,
                             const std::wstring *contained = nullptr,
                             const std::function<bool(const CManifestIndex::Row &)> &test = nullptr,
                             std::wstring *relativePath = nullptr, bool *unreadable = nullptr) const;
    // Every row's, up to limit; one that could not read the whole list
    // counts among UnreadableLookups and gives what it read.
    std::vector<ListedFile> AllFileIds(const char *sql, const std::vector<std::string> &arguments,
                                       const std::wstring *contained,
                                       const std::function<bool(const CManifestIndex::Row &)> &test,
                                       size_t limit) const;
    // The look-up of both, on the scan's list and, where that is damaged,
    // on what could be read of it; partial: a look-up of every row, which
    // a list that lost rows cannot answer whole even when it found some.
    bool LookUp(const std::wstring *contained, const std::function<bool(const CManifestIndex::Row &)> &test,
                const std::function<bool(CManifestIndex &, const std::string *, const CManifestIndex::RowTest *,
                                         bool &)> &look,
                bool *unreadable, bool partial = false) const;
    // The file list of the current backup, opened on first use for the
    // whole scan; null when it cannot be opened. incomplete tells whether it
    // is what could be read of a damaged list.
    std::shared_ptr<CManifestIndex> FileList(bool *incomplete) const;
    // After a look-up in failed could not read it: the list read from what
    // SQLite reaches of it, for the rest of the scan; null when nothing of
    // it can be read.
    std::shared_ptr<CManifestIndex> SalvagedFileList(const std::shared_ptr<CManifestIndex> &failed,
                                                     bool *incomplete) const;
    BusyWait FileListWait() const;
    void DropFileList();

    mutable std::mutex m_mutex;
    std::wstring m_backupDir;
    std::wstring m_outputDir;
    std::wstring m_manifestPath;
    std::wstring m_whatsAppOwner;
    std::wstring m_thumbName;
    const std::atomic<bool> *m_stopFlag = nullptr;
    std::chrono::milliseconds m_connectTimeout {15000};
    std::chrono::milliseconds m_totalTimeout {60000};

    // Guards the file list; taken before m_mutex, never inside it.
    mutable std::mutex m_fileListMutex;
    mutable std::shared_ptr<CManifestIndex> m_fileList;
    mutable std::wstring m_fileListPath; // the Manifest.db it reads
    mutable bool m_fileListSalvaged = false;   // the list is a copy of what could be read of it
    mutable bool m_fileListIncomplete = false; // and that copy lacks rows
    bool m_useFileListIndex = true;
    mutable std::atomic<uint64_t> m_unreadable {0};
};
