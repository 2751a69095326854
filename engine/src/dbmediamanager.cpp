/*
 * Finds files of an iOS backup, each stored as backup/xx/fileID, by querying the Manifest.db file
 * list, then copies them into the output folder. It also downloads pictures and reads the WhatsApp
 * owner. One process-wide instance serves each scan: SetPaths starts the scan, EndScan ends it,
 * and m_mutex guards the paths, stop flag and settings. The file list is opened on first use and
 * cached under m_fileListMutex. Each Find method pairs an SQL statement with a row test of the
 * same meaning and calls FirstFileId or AllFileIds. These go through LookUp, which swaps in a
 * salvaged copy of a damaged list and counts answers the list could not give.
 */
#include "dbmediamanager.h"

#include "dbconnector.h"
#include "enginelog.h"
#include "engineutil.h"
#include "manifestindex.h"
#include "manifestsalvage.h"
#include "picturedownload.h"
#include "privatefolder.h"
#include "sha1.h"

#include <plist/plist.h>
#include <plistguard.h>
#include <sqlite3.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

namespace
{
    // Every LIKE takes its search text as a bound "%text%" pattern with '\'
    // escaping, so a name holding a quote, '%' or '_' matches only itself.
    const char *const ByPathSql = "SELECT fileID FROM Files WHERE relativePath = ?1";
    // The same path in another domain is another app's file.
    const char *const ByDomainPathSql = "SELECT fileID FROM Files WHERE relativePath = ?1 AND domain = ?2";
    // This statement and the ones below match only rows with flags = 1; the two exact-path
    // statements have no such filter.
    const char *const LikeSql =
        "SELECT fileID FROM Files WHERE relativePath LIKE ?1 ESCAPE '\\' AND flags = 1";
    // A whole file name: the path is the name, or ends in "/name".
    const char *const FileNameSql =
        "SELECT fileID FROM Files WHERE (relativePath LIKE ?1 ESCAPE '\\' OR relativePath LIKE ?2 ESCAPE '\\') "
        "AND flags = 1";
    // GLOB, unlike LIKE, compares case and all: one domain, one folder and
    // the whole name exactly.
    const char *const NameInSql =
        "SELECT fileID, relativePath FROM Files WHERE domain GLOB ?1 AND relativePath GLOB ?2 "
        "AND (relativePath GLOB ?3 OR relativePath GLOB ?4) AND flags = 1";
    // The same for a name with any extension: "stem" or "stem.*", the
    // extension holding no folder.
    const char *const StemInSql =
        "SELECT fileID FROM Files WHERE domain GLOB ?1 AND relativePath GLOB ?2 "
        "AND (relativePath GLOB ?3 OR (relativePath GLOB ?4 AND relativePath NOT GLOB ?5)) AND flags = 1";
    const char *const DomainAndPathSql =
        "SELECT fileID FROM Files WHERE domain LIKE ?1 ESCAPE '\\' AND relativePath LIKE ?2 ESCAPE '\\' "
        "AND flags = 1";
    // The two fixed LIKE texts here recur below as FileProviderPattern and DocumentsPattern, for
    // FindDocumentFileId's row test.
    const char *const DocumentSql =
        "SELECT fileID FROM Files WHERE (relativePath LIKE '%File Provider Storage%' OR relativePath LIKE "
        "'%Documents%') AND relativePath LIKE ?1 ESCAPE '\\' AND flags = 1";
    const char *const ThumbnailSql =
        "SELECT fileID, relativePath FROM Files WHERE relativePath LIKE ?1 ESCAPE '\\' "
        "AND relativePath LIKE '%thumb%' AND flags = 1";
    const char *const FullSizeSql =
        "SELECT fileID, relativePath FROM Files WHERE relativePath LIKE ?1 ESCAPE '\\' "
        "AND relativePath NOT LIKE '%Thumbnails%' AND flags = 1";
    // The statements' own patterns, for the index's tests of one row.
    const std::string FileProviderPattern = "%File Provider Storage%";
    const std::string DocumentsPattern = "%Documents%";
    const std::string ThumbPattern = "%thumb%";
    const std::string ThumbnailsPattern = "%Thumbnails%";

    using Row = CManifestIndex::Row;
    bool Like(const char *text, const std::string &pattern)
    {
        return CManifestIndex::Like(text, pattern);
    }
    bool Glob(const char *text, const std::string &pattern)
    {
        return CManifestIndex::Glob(text, pattern);
    }

    // The most files of one name a record's file is looked for among: the
    // backup's list may hold any number.
    constexpr size_t MaxNamesakes = 64;

    // WhatsApp's preferences property list, by its backup file id.
    const wchar_t *const WhatsAppPreferencesId = L"be7e71b773c6d7d4114a8acf0529f623f3884bfb";
    // Preferences are small; anything larger is not read into memory.
    constexpr uintmax_t MaxPreferencesSize = 16 * 1024 * 1024;

    // Puts '\' before each '%', '_' and '\', to suit ESCAPE '\'. Example: "a_b%" becomes "a\_b\%".
    // It works on UTF-8 bytes, and multibyte sequences never contain these ASCII bytes.
    std::string escapedPattern(const std::wstring &text)
    {
        std::string pattern;
        for (char c : WideToUtf8(text)) {
            if (c == '%' || c == '_' || c == '\\')
                pattern += '\\';
            pattern += c;
        }
        return pattern;
    }

    // The text as a GLOB pattern that matches only itself.
    std::string globEscaped(const std::wstring &text)
    {
        // Each '*', '?' and '[' becomes a one-character class. Example: "a*b" becomes "a[*]b".
        std::string pattern;
        for (char c : WideToUtf8(text)) {
            if (c == '*' || c == '?' || c == '[')
                pattern.append(1, '[').append(1, c).append(1, ']');
            else
                pattern += c;
        }
        return pattern;
    }

    std::string containsPattern(const std::wstring &text)
    {
        // Example: "IMG_1" becomes "%IMG\_1%", which matches any text that contains "IMG_1".
        return "%" + escapedPattern(text) + "%";
    }

    std::filesystem::path fsPath(const std::wstring &path)
    {
        return std::filesystem::path(WideToUtf8(path));
    }

    bool isRegularFile(const std::wstring &path)
    {
        std::error_code ec;
        return std::filesystem::is_regular_file(fsPath(path), ec);
    }

    void removeFile(const std::wstring &path)
    {
        std::error_code ec;
        std::filesystem::remove(fsPath(path), ec);
    }

    // A name that stays inside the folder it is put in.
    bool isPlainFileName(const std::wstring &name)
    {
        // The string is built with an explicit length of 3 so that the NUL is one of the
        // characters searched for. Any "..", even inside a name such as "a..b", is refused.
        return !name.empty() && name.find_first_of(std::wstring(L"/\\\0", 3)) == std::wstring::npos &&
               name.find(L"..") == std::wstring::npos;
    }

    std::wstring ownerFromPreferences(const std::wstring &path)
    {
        std::error_code ec;
        const uintmax_t size = std::filesystem::file_size(fsPath(path), ec);
        // The size is checked before the file is read, so a file of 7 bytes or fewer, or one above
        // 16 MiB, is never loaded.
        if (ec || size <= 7 || size > MaxPreferencesSize)
            return {};
        const std::string bytes = ReadWholeFile(path);
        if (bytes.size() <= 7 || !PlistGuard::acceptable(bytes.data(), bytes.size()))
            return {};
        plist_t root = nullptr;
        plist_from_memory(bytes.data(), uint32_t(bytes.size()), &root);
        // Frees the parsed tree on every return below, or does nothing if parsing left root null.
        std::unique_ptr<void, void (*)(plist_t)> owned(root, plist_free);
        if (!root || plist_get_node_type(root) != PLIST_DICT)
            return {};
        plist_t item = plist_dict_get_item(root, "LastOwnJabberID");
        if (!item || plist_get_node_type(item) != PLIST_STRING)
            return {};
        uint64_t length = 0;
        const char *value = plist_get_string_ptr(item, &length);
        const std::wstring jid = value ? Utf8ToWide(value, size_t(length)) : std::wstring();
        // Keeps the text before the first '@', or the whole value when it has none.
        return jid.substr(0, jid.find(L'@'));
    }
}

DBMediaManager &DBMediaManager::Instance()
{
    // Created once, on first use, and shared by every scan of the process.
    static DBMediaManager instance;
    return instance;
}

void DBMediaManager::SetPaths(const std::wstring &backupDir, const std::wstring &outputDir,
                              const std::atomic<bool> *stopFlag)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_outputDir = outputDir;
    m_backupDir = backupDir;
    // An empty backup folder gives an empty manifest path, and then FileList has no list to open.
    m_manifestPath = backupDir.empty() ? std::wstring() : backupDir + L"/Manifest.db";
    m_stopFlag = stopFlag;
    // m_mutex is released before DropFileList takes m_fileListMutex. FileList and SalvagedFileList
    // take m_mutex while holding m_fileListMutex, so taking the two the other way round could
    // deadlock.
    lock.unlock();
    DropFileList(); // a new scan reads the list afresh
}

void DBMediaManager::EndScan()
{
    // The backup folder, manifest path and thumb name are kept. Only the output folder, the cached
    // owner and the stop flag go.
    std::unique_lock<std::mutex> lock(m_mutex);
    m_outputDir.clear();
    m_whatsAppOwner.clear();
    m_stopFlag = nullptr;
    lock.unlock();
    DropFileList();
    // The list's copy is closed now: it goes with the scan.
    CManifestSalvage::Instance().EndScan();
}

void DBMediaManager::DropFileList()
{
    std::lock_guard<std::mutex> lock(m_fileListMutex);
    // A look-up that already holds the list keeps using its shared_ptr until it finishes. The next
    // look-up opens the list afresh.
    m_fileList.reset();
    m_fileListPath.clear();
    m_fileListIncomplete = false;
    m_fileListSalvaged = false;
}

void DBMediaManager::UseFileListIndex(bool use)
{
    std::lock_guard<std::mutex> lock(m_fileListMutex);
    // When false, LookUp passes neither the search text nor the row test to the list.
    m_useFileListIndex = use;
}

std::wstring DBMediaManager::GetBackupDir() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_backupDir;
}

std::wstring DBMediaManager::GetOutputDir() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_outputDir;
}

std::wstring DBMediaManager::GetManifestPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_manifestPath;
}

void DBMediaManager::SetThumbName(const std::wstring &name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_thumbName = name;
}

std::wstring DBMediaManager::GetThumbName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty name that was set falls back to the same default the device session uses.
    return m_thumbName.empty() ? std::wstring(L"5005.JPG") : m_thumbName;
}

bool DBMediaManager::IsFileId(const std::wstring &fileID)
{
    // A file id is 40 hex digits, the length of FileIdOf's SHA-1 in hex, in either case.
    if (fileID.size() != 40)
        return false;
    for (wchar_t c : fileID) {
        if (!((c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F')))
            return false;
    }
    return true;
}

std::wstring DBMediaManager::FileIdPath(const std::wstring &backupDir, const std::wstring &fileID)
{
    // Rejecting anything that is not an id keeps separators and ".." out of the path. Example:
    // "ab12…" becomes backupDir/ab/ab12….
    if (backupDir.empty() || !IsFileId(fileID))
        return {};
    return backupDir + L"/" + fileID.substr(0, 2) + L"/" + fileID;
}

std::wstring DBMediaManager::HeldFilePath(const std::wstring &fileID) const
{
    const std::wstring path = FileIdPath(GetBackupDir(), fileID);
    return isRegularFile(path) ? path : std::wstring();
}

bool DBMediaManager::CopyLocalFile(const std::wstring &source, const std::wstring &destination)
{
    // The copy is the person's alone (0600), whatever the backup's file allows.
    return !source.empty() && !destination.empty() && isRegularFile(source) &&
           PrivateFolder::copyFile(WideToUtf8(source), WideToUtf8(destination));
}

std::wstring DBMediaManager::FileIdOf(const std::wstring &domain, const std::wstring &relativePath)
{
    // Example: domain "HomeDomain" and path "a/b" hash the text "HomeDomain-a/b".
    return Utf8ToWide(CSHA1::Hex(WideToAnsi(domain + L"-" + relativePath)));
}

const std::atomic<bool> *DBMediaManager::currentStopFlag() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopFlag;
}

std::shared_ptr<CManifestIndex> DBMediaManager::FileList(bool *incomplete) const
{
    const std::wstring manifest = GetManifestPath();
    // *incomplete is set to false first, so it is valid on every return, the null ones included.
    std::lock_guard<std::mutex> lock(m_fileListMutex);
    *incomplete = false;
    if (manifest.empty())
        return nullptr;
    // The cached list is reused only while it was opened from the same manifest path.
    if (m_fileList && m_fileListPath == manifest) {
        *incomplete = m_fileListIncomplete;
        return m_fileList;
    }
    m_fileList.reset();
    m_fileListIncomplete = false;
    m_fileListSalvaged = false;
    sqlite3 *db = nullptr;
    if (OpenBackupDatabase(manifest, &db) != SQLITE_OK)
        return nullptr; // tried again next time: the file may yet appear
    // The list keeps its own BusyWait, taken from the stop flag in force when it was opened.
    m_fileList = std::make_shared<CManifestIndex>(db, FileListWait());
    m_fileListPath = manifest;
    return m_fileList;
}

BusyWait DBMediaManager::FileListWait() const
{
    // A locked file list is waited for like the scan's own reads: until it is
    // released or the scan stops; without a scan, for half a minute at most.
    const std::atomic<bool> *stopFlag = currentStopFlag();
    // With a stop flag there is no limit; without one, the wait stops after 30000 ms.
    return BusyWait {stopFlag, stopFlag ? -1 : 30000};
}

std::shared_ptr<CManifestIndex> DBMediaManager::SalvagedFileList(const std::shared_ptr<CManifestIndex> &failed,
                                                                 bool *incomplete) const
{
    std::lock_guard<std::mutex> lock(m_fileListMutex);
    *incomplete = m_fileListIncomplete;
    // Another look-up may have turned to the copy already.
    if (m_fileList != failed)
        return m_fileList;
    // The salvaged copy itself failed too, so a second salvage is not attempted.
    if (m_fileListSalvaged)
        return nullptr;
    const CManifestSalvage::Copy copy = CManifestSalvage::Instance().CopyOf(m_fileListPath, currentStopFlag());
    sqlite3 *db = nullptr;
    if (copy.path.empty() || OpenBackupDatabase(copy.path, &db) != SQLITE_OK)
        return nullptr; // damaged beyond reading, or locked: asked again next time
    m_fileList = std::make_shared<CManifestIndex>(db, FileListWait());
    m_fileListSalvaged = true;
    // A salvage that could not recover every page marks the list incomplete, and LookUp then will
    // not treat a miss as an answer.
    m_fileListIncomplete = !copy.complete;
    *incomplete = m_fileListIncomplete;
    return m_fileList;
}

std::wstring DBMediaManager::FirstFileId(const char *sql, const std::vector<std::string> &arguments,
                                         const std::wstring *contained,
                                         const std::function<bool(const CManifestIndex::Row &)> &test,
                                         std::wstring *relativePath, bool *unreadable) const
{
    std::string fileID, path;
    const bool found = LookUp(
        contained, test,
        [&](CManifestIndex &list, const std::string *text, const CManifestIndex::RowTest *rowTest, bool &failed) {
            // The relative path is fetched only when the caller asks for it.
            return list.First(sql, arguments, text, rowTest, fileID, relativePath ? &path : nullptr, &failed);
        },
        unreadable);
    if (!found)
        return {};
    if (relativePath)
        *relativePath = Utf8ToWide(path);
    return Utf8ToWide(fileID);
}

std::vector<DBMediaManager::ListedFile> DBMediaManager::AllFileIds(
    const char *sql, const std::vector<std::string> &arguments, const std::wstring *contained,
    const std::function<bool(const CManifestIndex::Row &)> &test, size_t limit) const
{
    std::vector<CManifestIndex::Match> matches;
    LookUp(
        contained, test,
        [&](CManifestIndex &list, const std::string *text, const CManifestIndex::RowTest *rowTest, bool &failed) {
            return list.All(sql, arguments, text, rowTest, limit, matches, &failed);
        },
        nullptr, true);
    std::vector<ListedFile> files;
    for (const CManifestIndex::Match &match : matches)
        files.push_back({Utf8ToWide(match.fileId), Utf8ToWide(match.relativePath)});
    return files;
}

bool DBMediaManager::LookUp(
    const std::wstring *contained, const std::function<bool(const CManifestIndex::Row &)> &test,
    const std::function<bool(CManifestIndex &, const std::string *, const CManifestIndex::RowTest *, bool &)> &look,
    bool *unreadable, bool partial) const
{
    // Nothing found because the list could not be read: counted, and told
    // to the caller.
    const auto cannotAnswer = [&] {
        // m_unreadable is counted even when the caller passes no flag to report it.
        ++m_unreadable;
        if (unreadable)
            *unreadable = true;
        return false;
    };
    if (unreadable)
        *unreadable = false;
    bool incomplete = false;
    std::shared_ptr<CManifestIndex> fileList = FileList(&incomplete);
    if (!fileList) {
        // No list at all is no answer either way (a device's scan has none).
        const std::wstring manifest = GetManifestPath();
        // A manifest that exists but will not open counts as unreadable. No manifest at all is a
        // plain miss.
        return !manifest.empty() && PathExists(manifest) ? cannotAnswer() : false;
    }
    bool useIndex;
    {
        std::lock_guard<std::mutex> lock(m_fileListMutex);
        useIndex = m_useFileListIndex;
    }
    const std::string text = contained && useIndex ? WideToUtf8(*contained) : std::string();
    // The index path is used only when the search text is non-empty and a row test is given;
    // otherwise the list gets nulls and runs the SQL.
    const bool indexed = !text.empty() && test;
    const auto lookIn = [&](CManifestIndex &list, bool &failed) {
        return look(list, indexed ? &text : nullptr, indexed ? &test : nullptr, failed);
    };
    bool listFailed = false;
    bool found = lookIn(*fileList, listFailed);
    // The salvaged copy is tried only after a read failure, never merely because nothing was
    // found.
    if ((!found || partial) && listFailed) {
        // A damaged list is read for what SQLite reaches of it.
        fileList = SalvagedFileList(fileList, &incomplete);
        if (fileList)
            found = lookIn(*fileList, listFailed);
    }
    // A list that lost rows cannot tell that a file is not there; nor, for
    // a look-up of every match, that there is no other (what it found stays).
    if ((!found || partial) && (listFailed || incomplete))
        cannotAnswer();
    return found;
}

std::wstring DBMediaManager::FindFileIdByPath(const std::wstring &relativePath) const
{
    if (relativePath.empty())
        return {};
    // An exact match on the relative path, in any domain.
    return FirstFileId(ByPathSql, {WideToUtf8(relativePath)});
}

std::wstring DBMediaManager::FindFileIdByDomainPath(const std::wstring &domain, const std::wstring &relativePath) const
{
    if (relativePath.empty() || domain.empty())
        return {};
    bool unreadable = false;
    // The unreadable flag decides between the list's answer and the hash fallback below.
    const std::wstring listed = FirstFileId(ByDomainPathSql, {WideToUtf8(relativePath), WideToUtf8(domain)}, nullptr,
                                            nullptr, nullptr, &unreadable);
    if (!unreadable)
        return listed;
    // The backup keeps every file under the hash of its domain and path, as
    // the fixed databases are found: a damaged list need not hide it.
    const std::wstring stored = FileIdOf(domain, relativePath);
    // The fallback is used only when the list could not answer. It is accepted only if the hashed
    // file is really in the backup folder.
    return isRegularFile(FileIdPath(GetBackupDir(), stored)) ? stored : std::wstring();
}

std::wstring DBMediaManager::FindFileIdLike(const std::wstring &text) const
{
    if (text.empty())
        return {};
    const std::string pattern = containsPattern(text);
    // The row test applies the same pattern as the SQL, for the index path.
    return FirstFileId(LikeSql, {pattern}, &text, [&](const Row &row) { return Like(row.path, pattern); });
}

std::wstring DBMediaManager::FindFileIdByFileName(const std::wstring &name) const
{
    if (name.empty())
        return {};
    const std::string whole = escapedPattern(name);
    const std::string inFolder = "%/" + whole;
    // Either way the path ends in the name's last component.
    const size_t slash = name.rfind(L'/');
    const std::wstring last = slash == std::wstring::npos ? name : name.substr(slash + 1);
    // Example: "x/IMG_1.jpg" gives whole "x/IMG\_1.jpg" and inFolder "%/x/IMG\_1.jpg", and the
    // index is searched for "IMG_1.jpg".
    return FirstFileId(FileNameSql, {whole, inFolder}, &last,
                       [&](const Row &row) { return Like(row.path, whole) || Like(row.path, inFolder); });
}

namespace
{
    // The patterns and test of a file of exactly this name in one domain, below folder.
    struct NameIn
    {
        std::vector<std::string> arguments;
        std::wstring last;
        std::function<bool(const Row &)> test;
    };

    NameIn nameIn(const std::wstring &domain, const std::wstring &folder, const std::wstring &name)
    {
        const std::string inDomain = globEscaped(domain);
        const std::string below = globEscaped(folder) + "*";
        const std::string whole = globEscaped(name);
        const std::string inFolder = "*/" + whole;
        const size_t slash = name.rfind(L'/');
        NameIn in;
        in.arguments = {inDomain, below, whole, inFolder};
        in.last = slash == std::wstring::npos ? name : name.substr(slash + 1);
        // The lambda captures by copy because the test outlives this function inside the returned
        // NameIn.
        in.test = [=](const Row &row) {
            return Glob(row.domain, inDomain) && Glob(row.path, below) &&
                   (Glob(row.path, whole) || Glob(row.path, inFolder));
        };
        return in;
    }
}

std::wstring DBMediaManager::FindFileIdByNameIn(const std::wstring &domain, const std::wstring &folder,
                                               const std::wstring &name) const
{
    if (domain.empty() || name.empty())
        return {};
    const NameIn in = nameIn(domain, folder, name);
    return FirstFileId(NameInSql, in.arguments, &in.last, in.test);
}

std::vector<DBMediaManager::ListedFile> DBMediaManager::FindFilesByNameIn(const std::wstring &domain,
                                                                          const std::wstring &folder,
                                                                          const std::wstring &name,
                                                                          size_t limit) const
{
    if (domain.empty() || name.empty())
        return {};
    const NameIn in = nameIn(domain, folder, name);
    return AllFileIds(NameInSql, in.arguments, &in.last, in.test, limit);
}

std::wstring DBMediaManager::HeldFileByName(const std::wstring &domain, const std::wstring &folder,
                                           const std::wstring &name, const std::vector<std::wstring> &tokens,
                                           std::vector<std::wstring> *candidates) const
{
    // Only the files the backup holds: one the list names that the folder
    // lacks is none of them.
    std::vector<std::pair<std::wstring, std::wstring>> held; // relative path, path in the backup
    // At most 64 namesakes are asked for. A listed file the backup folder lacks is dropped.
    for (const DBMediaManager::ListedFile &file : FindFilesByNameIn(domain, folder, name, MaxNamesakes)) {
        const std::wstring path = HeldFilePath(file.fileId);
        if (!path.empty())
            held.emplace_back(file.relativePath, path);
    }
    if (held.size() > 1) {
        // A folder of the file's named by what the database recorded for
        // the attachment tells it apart.
        std::vector<std::pair<std::wstring, std::wstring>> told;
        for (const auto &file : held) {
            // A path is kept if any token equals one of its folder names.
            if (std::any_of(tokens.begin(), tokens.end(),
                            [&](const std::wstring &token) { return InFolderNamed(file.first, token); }))
                told.push_back(file);
        }
        // If no token matches, all the held files stay candidates.
        if (!told.empty())
            held.swap(told);
    }
    if (held.empty())
        return {};
    if (held.size() == 1)
        return held.front().second;
    // Nothing tells them apart: each is given, in the order of their places.
    std::sort(held.begin(), held.end());
    if (candidates) {
        for (const auto &file : held)
            candidates->push_back(file.second);
    }
    return {};
}

bool DBMediaManager::InFolderNamed(const std::wstring &relativePath, const std::wstring &folder)
{
    // A folder name containing '/' can never equal a single path component, so it is refused at
    // once.
    if (folder.empty() || folder.find(L'/') != std::wstring::npos)
        return false;
    // Identifiers are written in either case.
    const auto same = [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); };
    size_t from = 0;
    // Only components followed by a '/' are compared, never the file name itself. Example:
    // "a/B/c.jpg" matches "b" but not "c.jpg".
    for (size_t slash; (slash = relativePath.find(L'/', from)) != std::wstring::npos; from = slash + 1) {
        const std::wstring_view part = std::wstring_view(relativePath).substr(from, slash - from);
        if (part.size() == folder.size() && std::equal(part.begin(), part.end(), folder.begin(), same))
            return true;
    }
    return false;
}

std::wstring DBMediaManager::FindFileIdByStemIn(const std::wstring &domain, const std::wstring &folder,
                                               const std::wstring &stem) const
{
    // A stem containing '/' is refused, because the patterns below put it after the last '/'.
    if (domain.empty() || stem.empty() || stem.find(L'/') != std::wstring::npos)
        return {};
    const std::string inDomain = globEscaped(domain);
    const std::string below = globEscaped(folder) + "*";
    const std::string bare = "*/" + globEscaped(stem);
    const std::string extended = bare + ".*";
    const std::string deeper = extended + "/*";
    // Example: stem "IMG" matches "x/IMG" and "x/IMG.jpg", but not "x/IMG.d/y", which matches
    // deeper.
    return FirstFileId(StemInSql, {inDomain, below, bare, extended, deeper}, &stem, [&](const Row &row) {
        return Glob(row.domain, inDomain) && Glob(row.path, below) &&
               (Glob(row.path, bare) || (Glob(row.path, extended) && !Glob(row.path, deeper)));
    });
}

std::wstring DBMediaManager::FindFileIdByDomainAndPath(const std::wstring &domainPart,
                                                       const std::wstring &pathPart) const
{
    if (domainPart.empty() || pathPart.empty())
        return {};
    const std::string domain = containsPattern(domainPart);
    const std::string path = containsPattern(pathPart);
    // Both parts are contains-patterns, so each may be any piece of its column. The index is
    // searched for the path part.
    return FirstFileId(DomainAndPathSql, {domain, path}, &pathPart,
                       [&](const Row &row) { return Like(row.domain, domain) && Like(row.path, path); });
}

std::wstring DBMediaManager::FindDocumentFileId(const std::wstring &name) const
{
    if (name.empty())
        return {};
    const std::string pattern = containsPattern(name);
    // The row test repeats both fixed folder patterns and the name pattern of DocumentSql.
    return FirstFileId(DocumentSql, {pattern}, &name, [&](const Row &row) {
        return (Like(row.path, FileProviderPattern) || Like(row.path, DocumentsPattern)) && Like(row.path, pattern);
    });
}

std::wstring DBMediaManager::FindFileWithExtension(std::wstring &name, bool thumbnail) const
{
    std::wstring relativePath;
    std::wstring fileID;
    if (!name.empty()) {
        const std::string pattern = containsPattern(name);
        const auto test = [&](const Row &row) {
            return Like(row.path, pattern) &&
                   (thumbnail ? Like(row.path, ThumbPattern) : !Like(row.path, ThumbnailsPattern));
        };
        // Only thumbnail paths containing "thumb" are searched, or only full-size paths without
        // "Thumbnails". The relative path is taken back to recover its extension.
        fileID = FirstFileId(thumbnail ? ThumbnailSql : FullSizeSql, {pattern}, &name, test, &relativePath);
    }
    // name is both input and output. It is cleared when nothing was found, and otherwise gets the
    // found file's extension. Example: "abc" found at "Media/abc.jpg" becomes "abc.jpg".
    if (fileID.empty())
        name.clear();
    else
        name += GetExtension(relativePath);
    return fileID;
}

std::wstring DBMediaManager::GetExtension(const std::wstring &path)
{
    const size_t separator = path.find_last_of(L"/\\");
    const size_t nameStart = separator == std::wstring::npos ? 0 : separator + 1;
    const size_t dot = path.rfind(L'.');
    // A dot inside a folder name does not count. Example: "a.b/c" gives "", "x/y.tar.gz" gives
    // ".gz", and ".hidden" gives ".hidden".
    if (dot == std::wstring::npos || dot < nameStart)
        return {};
    return path.substr(dot);
}

std::wstring DBMediaManager::HomeRelativePath(const std::wstring &path)
{
    // Example: "~/Media/x" and "/var/mobile/Media/x" both give "Media/x". Any other path is
    // returned unchanged.
    for (std::wstring_view home : {std::wstring_view(L"~/"), std::wstring_view(L"/var/mobile/")}) {
        if (std::wstring_view(path).substr(0, home.size()) == home)
            return path.substr(home.size());
    }
    return path;
}

std::wstring DBMediaManager::CopyBackupFile(const std::wstring &fileID, const std::wstring &extension) const
{
    // An extension containing a separator would put the copy outside the output folder.
    if (extension.find_first_of(L"/\\") != std::wstring::npos)
        return {};
    const std::wstring source = FileIdPath(GetBackupDir(), fileID);
    const std::wstring outputDir = GetOutputDir();
    // An empty or non-id fileID makes the source empty, so a failed look-up ends here.
    if (source.empty() || outputDir.empty() || !isRegularFile(source) || !MakePrivateFolders(outputDir))
        return {};
    // The copy is named after its file id, so two exports of the same file go to the same
    // destination.
    const std::wstring destination = outputDir + L"/" + fileID + extension;
    if (CopyLocalFile(source, destination))
        return destination;
    removeFile(destination); // never leave a half copy that looks whole
    return {};
}

std::wstring DBMediaManager::ExportByPath(const std::wstring &relativePath) const
{
    return CopyBackupFile(FindFileIdByPath(relativePath), GetExtension(relativePath));
}

std::wstring DBMediaManager::ExportByDomainPath(const std::wstring &domain, const std::wstring &relativePath) const
{
    return CopyBackupFile(FindFileIdByDomainPath(domain, relativePath), GetExtension(relativePath));
}

std::wstring DBMediaManager::ExportLike(const std::wstring &text, const std::wstring &extension) const
{
    // With no extension given, the one from the search text is used.
    return CopyBackupFile(FindFileIdLike(text), extension.empty() ? GetExtension(text) : extension);
}

bool DBMediaManager::FileExists(const std::wstring &path)
{
    return PathExists(path);
}

void DBMediaManager::SetDownloadTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connectTimeout = connect;
    m_totalTimeout = total;
}

std::wstring DBMediaManager::DownloadPicture(const std::wstring &url, const std::wstring &id, bool *noAnswer) const
{
    if (noAnswer)
        *noAnswer = false;
    const std::wstring outputDir = GetOutputDir();
    const std::atomic<bool> *stopFlag = currentStopFlag();
    std::chrono::milliseconds connectTimeout, totalTimeout;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        connectTimeout = m_connectTimeout;
        totalTimeout = m_totalTimeout;
    }
    // The id must be a plain name so that the picture stays inside the Line folder. A scan already
    // stopped downloads nothing.
    if (url.empty() || outputDir.empty() || !isPlainFileName(id) || (stopFlag && stopFlag->load()))
        return {};
    std::wstring folder = outputDir + L"/Line";
    NormalizePath(folder);
    // Example: id "42" gives outputDir/Line/42.jpg.
    const std::wstring filePath = folder + L"/" + id + L".jpg";
    const CPictureDownload download(connectTimeout, totalTimeout, stopFlag);
    // CPictureDownload uses both timeouts, read in a single locked step above, and the scan's stop
    // flag.
    if (MakePrivateFolders(folder) && download.Run(WideToUtf8(url), WideToUtf8(filePath), noAnswer))
        return filePath;
    VARDEX_LOGW(L"%ls download failed", url.c_str());
    return {};
}

std::wstring DBMediaManager::GetWhatsAppOwner(const std::wstring &backupDir)
{
    if (backupDir.empty()) {
        VARDEX_LOG("backup path is empty");
        return {};
    }
    if (!PathExists(backupDir)) {
        VARDEX_LOG("backup path is not find");
        return {};
    }
    std::wstring preferences = FileIdPath(backupDir, WhatsAppPreferencesId);
    NormalizePath(preferences);
    // NormalizePath runs on the path before it is read.
    std::wstring owner = ownerFromPreferences(preferences);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cached even when empty, so CachedWhatsAppOwner returns it until EndScan clears it.
    m_whatsAppOwner = owner;
    return owner;
}

std::wstring DBMediaManager::CachedWhatsAppOwner() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_whatsAppOwner;
}
