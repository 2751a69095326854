/*
 * Tests the shared DBMediaManager instance: its lookups over a backup's Manifest.db, its copies of
 * backup files into an output folder, and its file list index. The fixture builds a backup with
 * BackupBuilder and points the manager at it with SetPaths. The backup's rows are chosen to trip
 * up quoting, LIKE wildcards, case, malformed file ids and folder flags. The manager keeps its
 * paths, stop flag and cached owner between calls, so every test sets its own paths and TearDown
 * ends the scan. The index tests run each lookup twice, once with the index off and once with it
 * on, and compare the two result lines.
 */
#include "backupbuilder.h"
#include "dbmediamanager.h"
#include "scanrecorder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <random>
#include <thread>

#include <sys/stat.h>

using namespace testsupport;
namespace fs = std::filesystem;

namespace
{
    // Domain of most fixture rows.
    const std::string Home = "HomeDomain";
    // Dots and slashes make this a path rather than a file id; the tests check that no row
    // carrying it is ever looked up, copied or used to build a path.
    const std::string BadId = "../../x";

    // Rows that a careless LIKE or a pasted quote would confuse come first,
    // so that a wrong query returns them instead of the right row.
    class MediaManagerTest : public ::testing::Test
    {
    protected:
        // Decoys are added before their targets, so a lookup that returns the first match fails
        // visibly. IMGX0001 precedes IMG_0001, which an unescaped "_" would match. "50percent"
        // precedes "50%". The malformed-id rows precede evil-first.png.later. The Caches report
        // precedes the Documents one. The other domain's Line/msgid123 precedes the group
        // domain's.
        void SetUp() override
        {
            // BackupBuilder collects rows and files until write(); addFile returns the file id it
            // stored the content under.
            BackupBuilder backup(freshFolder("media-backup"));
            imgX = backup.addFile(Home, "Media/DCIM/IMGX0001.jpeg", "imgx");
            img = backup.addFile(Home, "Media/DCIM/IMG_0001.jpeg", "img");
            john = backup.addFile(Home, "Media/DCIM/John's photo.jpg", "john's bytes");
            percentDecoy = backup.addFile(Home, "Library/rate 50percent.txt", "decoy");
            percent = backup.addFile(Home, "Library/rate 50%.txt", "percent");
            backslash = backup.addFile(Home, "Library/a\\b.txt", "backslash");
            // A file with no extension, for stem lookups and for exports that keep no extension.
            bare = backup.addFile("AppDomain-com.app.x", "Library/com.app.x/file", "no extension");
            // Manifest rows with no file behind them and the malformed id; ExportLike("evil")
            // meets these before the valid row below.
            backup.addManifestRow(BadId, Home, "Media/evil.jpg");
            backup.addManifestRow(BadId, Home, "Media/evil-first.png");
            evilAfter = backup.addFile(Home, "Media/evil-first.png.later", "valid row after a bad one");
            backup.addFile(Home, "Library/Caches/report.pdf", "not a document");
            document = backup.addFile("AppDomain-com.app.docs", "Documents/report.pdf", "document");
            // The thumbnail and the full picture share the stem pic77 in one domain, so
            // FindFileWithExtension's flag alone picks between them.
            thumb = backup.addFile("AppDomainGroup-group.com.linecorp.line",
                                   "Library/Application Support/Line/Thumbnails/pic77.thumb", "t");
            full = backup.addFile("AppDomainGroup-group.com.linecorp.line", "Library/Line/pic77.jpg", "f");
            backup.addFile("MediaDomain", "Line/msgid123", "other domain");
            line = backup.addFile("AppDomainGroup-group.com.linecorp.line", "Line/msgid123", "line message");
            // Flag 2 instead of the default, with a well-formed id; lookups must still never
            // return this row.
            backup.addManifestRow(fileIdOf(Home, "Media/DCIM/Folder.jpg"), Home, "Media/DCIM/Folder.jpg", 2);
            backup.write();
            backupDir = backup.folder();
            outDir = freshFolder("media-out");
            // Required in every test, because the singleton keeps the paths that the previous test
            // set.
            media().SetPaths(widen(backupDir), widen(outDir));
        }

        // Clears the manager's scan state so the next test starts without this test's output
        // folder.
        void TearDown() override { media().EndScan(); }

        static DBMediaManager &media() { return DBMediaManager::Instance(); }
        std::string bytesOf(const std::wstring &path) const { return readFile(narrow(path)); }

        std::string backupDir, outDir;
        // File ids returned by addFile, used as the expected answers.
        std::string imgX, img, john, percentDecoy, percent, backslash, bare, evilAfter, document, thumb, full, line;
    };
}

TEST_F(MediaManagerTest, LookupsMatchTheTextLiterally)
{
    struct Case
    {
        const char *name;
        std::wstring found;
        std::string expected;
    };
    // Every lookup runs while the array is built, before any check. FindFileIdByNameIn and
    // FindFileIdByStemIn take a domain, a folder prefix and a text. The name must equal a whole
    // last component, case-sensitively. A stem must equal that component without its extension, or
    // the whole component. So "IMG_000", "MG_0001" and the folder part "com.app" all find nothing.
    const Case cases[] = {
        {"exact path with a quote", media().FindFileIdByPath(L"Media/DCIM/John's photo.jpg"), john},
        {"exact path", media().FindFileIdByPath(L"Media/DCIM/IMG_0001.jpeg"), img},
        {"like with a quote", media().FindFileIdLike(L"John's"), john},
        {"underscore is no wildcard", media().FindFileIdLike(L"IMG_0001"), img},
        {"plain like", media().FindFileIdLike(L"IMGX0001"), imgX},
        {"percent is no wildcard", media().FindFileIdLike(L"50%"), percent},
        {"backslash is literal", media().FindFileIdLike(L"a\\b"), backslash},
        {"like is case-insensitive", media().FindFileIdLike(L"john's PHOTO"), john},
        {"domain and path", media().FindFileIdByDomainAndPath(L"linecorp", L"msgid123"), line},
        {"document storage only", media().FindDocumentFileId(L"report"), document},
        {"name in its domain", media().FindFileIdByNameIn(L"HomeDomain", L"Media/", L"IMG_0001.jpeg"), img},
        {"name in its folder", media().FindFileIdByNameIn(L"HomeDomain", L"Library/", L"a\\b.txt"), backslash},
        {"name of another case", media().FindFileIdByNameIn(L"HomeDomain", L"", L"img_0001.jpeg"), ""},
        {"name in another domain", media().FindFileIdByNameIn(L"MediaDomain", L"", L"IMG_0001.jpeg"), ""},
        {"name of another folder", media().FindFileIdByNameIn(L"HomeDomain", L"Library/", L"IMG_0001.jpeg"), ""},
        {"part of a name", media().FindFileIdByNameIn(L"HomeDomain", L"", L"MG_0001.jpeg"), ""},
        {"a pattern is no pattern", media().FindFileIdByNameIn(L"HomeDomain", L"", L"IMG?0001.jpeg"), ""},
        {"a domain is no pattern", media().FindFileIdByNameIn(L"Home*", L"", L"IMG_0001.jpeg"), ""},
        {"stem with its extension", media().FindFileIdByStemIn(L"HomeDomain", L"Media/", L"IMG_0001"), img},
        {"stem of no extension", media().FindFileIdByStemIn(L"AppDomain-com.app.x", L"Library/", L"file"), bare},
        {"stem that is a whole name", media().FindFileIdByStemIn(L"HomeDomain", L"Media/", L"IMG_0001.jpeg"), img},
        {"stem of a longer name", media().FindFileIdByStemIn(L"HomeDomain", L"Media/", L"IMG_000"), ""},
        {"stem ending a name", media().FindFileIdByStemIn(L"HomeDomain", L"Media/", L"MG_0001"), ""},
        {"stem of another case", media().FindFileIdByStemIn(L"HomeDomain", L"Media/", L"img_0001"), ""},
        {"stem in another domain", media().FindFileIdByStemIn(L"MediaDomain", L"", L"IMG_0001"), ""},
        {"stem of a folder", media().FindFileIdByStemIn(L"AppDomain-com.app.x", L"", L"com.app"), ""},
        {"stem is no pattern", media().FindFileIdByStemIn(L"HomeDomain", L"Media/", L"IMG?0001"), ""},
        {"folders are no files", media().FindFileIdLike(L"Folder.jpg"), ""},
        {"no such file", media().FindFileIdLike(L"nothing like this"), ""},
    };
    // The case name is streamed into the failure message, so a wrong row is reported by its case.
    for (const auto &c : cases)
        EXPECT_EQ(narrow(c.found), c.expected) << c.name;
}

// Every lookup with an empty text or domain must return empty, not the first row.
TEST_F(MediaManagerTest, EmptyTextFindsNothing)
{
    EXPECT_EQ(media().FindFileIdByPath(L""), L"");
    EXPECT_EQ(media().FindFileIdLike(L""), L"");
    EXPECT_EQ(media().FindFileIdByDomainAndPath(L"", L""), L"");
    EXPECT_EQ(media().FindFileIdByDomainAndPath(L"HomeDomain", L""), L"");
    EXPECT_EQ(media().FindDocumentFileId(L""), L"");
    EXPECT_EQ(media().FindFileIdByNameIn(L"HomeDomain", L"", L""), L"");
    EXPECT_EQ(media().FindFileIdByNameIn(L"", L"", L"IMG_0001.jpeg"), L"");
    std::wstring name;
    EXPECT_EQ(media().FindFileWithExtension(name, false), L"");
    EXPECT_EQ(media().ExportLike(L"", L".jpg"), L"");
    // Even ExportLike with an empty text must write nothing into the output folder.
    EXPECT_TRUE(snapshot(outDir).empty());
}

TEST_F(MediaManagerTest, RowsWithoutAFileIdAreNeverUsed)
{
    EXPECT_EQ(media().FindFileIdByPath(L"Media/evil.jpg"), L"");
    EXPECT_EQ(media().ExportByPath(L"Media/evil.jpg"), L"");
    // The two malformed-id rows also match "evil", so the result is the later valid row, named by
    // its id plus the given extension.
    EXPECT_EQ(media().ExportLike(L"evil", L".jpg"), widen(outDir + "/" + evilAfter + ".jpg"));
    EXPECT_EQ(media().CopyBackupFile(widen(BadId), L".jpg"), L"");
    // An extension that holds path separators must not place a copy outside the output folder; the
    // call returns empty instead.
    EXPECT_EQ(media().CopyBackupFile(widen(img), L"/../../escape"), L"");
    // Only the one ExportLike copy exists.
    EXPECT_EQ(snapshot(outDir).size(), 1u);
    EXPECT_FALSE(fs::exists(fs::path(backupDir) / "x"));
}

// The name is passed by reference: on a match the found extension is appended to it, and on a miss
// it is cleared. The flag chooses the thumbnail over the full picture.
TEST_F(MediaManagerTest, FindFileWithExtensionAppendsTheFoundExtension)
{
    std::wstring name = L"pic77";
    EXPECT_EQ(narrow(media().FindFileWithExtension(name, false)), full);
    EXPECT_EQ(name, L"pic77.jpg");
    name = L"pic77";
    EXPECT_EQ(narrow(media().FindFileWithExtension(name, true)), thumb);
    EXPECT_EQ(name, L"pic77.thumb");
    name = L"missing";
    EXPECT_EQ(media().FindFileWithExtension(name, true), L"");
    EXPECT_EQ(name, L"");
}

// Only the text after the last dot of the last component counts, with its case kept: "a.tar.gz"
// gives ".gz". A dot in a folder name is ignored, and a backslash also separates components, so
// "C:\\a.b\\c" has none.
TEST_F(MediaManagerTest, GetExtensionLooksAtTheLastComponentOnly)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"Media/DCIM/IMG_0001.JPG", L".JPG"}, {L"Library/com.app.x/file", L""}, {L"a.tar.gz", L".gz"},
        {L"noext", L""},                       {L"", L""},                        {L"C:\\a.b\\c", L""},
    };
    for (const auto &[path, extension] : cases)
        EXPECT_EQ(DBMediaManager::GetExtension(path), extension) << narrow(path);
}

TEST_F(MediaManagerTest, CopiesAreByteIdenticalAndReplaceEarlierOnes)
{
    const std::wstring expected = widen(outDir + "/" + john + ".jpg");
    // A longer file already sits at the target; if the copy did not truncate it, the older tail
    // would survive the byte comparison below.
    writeFile(narrow(expected), "an older, longer copy that must be replaced");
    // The copies are the person's alone, whatever the umask and the backup's
    // modes; the output folder the caller named keeps its own.
    fs::permissions(fs::path(backupDir) / john.substr(0, 2) / john, fs::perms(0644));
    fs::permissions(outDir, fs::perms(0755));
    // The umask is process-wide, so it is saved here and restored before the checks that follow.
    const mode_t savedMask = ::umask(022);
    EXPECT_EQ(media().ExportByPath(L"Media/DCIM/John's photo.jpg"), expected);
    EXPECT_EQ(bytesOf(expected), "john's bytes");
    EXPECT_EQ(media().CopyBackupFile(widen(john), L".jpg"), expected);
    EXPECT_EQ(bytesOf(expected), "john's bytes");

    // With no extension on the backup file, the copy is named by its id alone.
    EXPECT_EQ(media().ExportByPath(L"Library/com.app.x/file"), widen(outDir + "/" + bare));
    // An empty extension argument takes the found file's extension (".jpeg"), while a given one
    // (".png") replaces it.
    EXPECT_EQ(media().ExportLike(L"IMG_0001.jpeg", L""), widen(outDir + "/" + img + ".jpeg"));
    EXPECT_EQ(media().ExportLike(L"IMG_0001", L".png"), widen(outDir + "/" + img + ".png"));
    EXPECT_EQ(bytesOf(widen(outDir + "/" + img + ".png")), "img");
    ::umask(savedMask);
    // Every copy made above is checked for group and other access.
    EXPECT_EQ(openToOthers(outDir), std::vector<std::string> {});
    EXPECT_EQ(fs::status(outDir).permissions(), fs::perms(0755));
}

TEST_F(MediaManagerTest, MissingFoldersOrFilesWriteNothing)
{
    // The backup stores each file under a folder named by the first two characters of its id;
    // removing the file leaves only its manifest row.
    fs::remove(fs::path(backupDir) / img.substr(0, 2) / img);
    EXPECT_EQ(media().CopyBackupFile(widen(img), L".jpeg"), L"");

    // Neither folder exists yet; the copy must create both and leave them closed to others as
    // well.
    const std::wstring target = widen(outDir + "/nested/out");
    media().SetPaths(widen(backupDir), target);
    const mode_t savedMask = ::umask(022);
    EXPECT_EQ(media().CopyBackupFile(widen(john), L".jpg"), target + L"/" + widen(john) + L".jpg");
    ::umask(savedMask);
    EXPECT_EQ(openToOthers(outDir), std::vector<std::string> {});

    // With an empty output folder, nothing is copied and nothing lands at the filesystem root, not
    // even for a picture download from a local URL.
    media().SetPaths(widen(backupDir), L"");
    EXPECT_EQ(media().CopyBackupFile(widen(john), L".jpg"), L"");
    EXPECT_FALSE(fs::exists("/" + john + ".jpg"));
    EXPECT_EQ(media().DownloadPicture(L"http://127.0.0.1:9/x", L"mid"), L"");
    EXPECT_FALSE(fs::exists("/Line"));

    // With an empty backup folder there is no manifest to open, so every lookup and copy returns
    // empty.
    media().SetPaths(L"", widen(outDir));
    EXPECT_EQ(media().GetManifestPath(), L"");
    EXPECT_EQ(media().FindFileIdLike(L"John"), L"");
    EXPECT_EQ(media().CopyBackupFile(widen(john), L".jpg"), L"");
}

// Not a fixture test, because it runs full scans. The owner is read from a group domain plist and
// cached by the manager. During the scan the output folder is set; after the scan, whether it ran
// to the end or was stopped, the output folder and cached owner are cleared while the backup
// folder is kept.
TEST(MediaManager, ScanEndClearsTheFoldersAndTheOwnerAlsoWhenStopped)
{
    BackupBuilder backup(freshFolder("owner-scan"));
    backup.addFile("AppDomainGroup-group.net.whatsapp.WhatsApp.shared",
                   "Library/Preferences/group.net.whatsapp.WhatsApp.shared.plist",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                   "<key>LastOwnJabberID</key><string>4915112345678@s.whatsapp.net</string></dict></plist>");
    backup.write();
    DBMediaManager &media = DBMediaManager::Instance();
    // The first pass lets the scan finish; the second stops it from inside the progress callback.
    for (const bool stop : {false, true}) {
        IDBExecutor *raw = nullptr;
        // InitDBExecutor hands out a raw pointer, which the unique_ptr then owns.
        ASSERT_TRUE(InitDBExecutor(&raw));
        std::unique_ptr<IDBExecutor> executor(raw);
        // The owner is the part of the plist's id before the "@".
        EXPECT_EQ(executor->GetWhatsAppOwner(widen(backup.folder())), L"4915112345678");
        EXPECT_EQ(media.CachedWhatsAppOwner(), L"4915112345678");
        std::wstring outputSeen;
        scanEvents({backup.folder(), freshFolder("owner-out"), DBAPP_MANIFEST, DBMODE_BACKUP},
                   [&](IDBExecutor &running, const std::string &line) {
                       // Only the first progress line is acted on, while the scan is still
                       // running.
                       if (line != progressLine(1, 0))
                           return;
                       outputSeen = media.GetOutputDir();
                       if (stop)
                           running.Stop();
                   });
        // Proves the output folder was set during the scan, so the empty value afterwards really
        // comes from clearing.
        EXPECT_FALSE(outputSeen.empty()) << stop;
        EXPECT_EQ(media.GetOutputDir(), L"") << stop;
        EXPECT_EQ(media.CachedWhatsAppOwner(), L"") << stop;
        EXPECT_EQ(media.GetBackupDir(), widen(backup.folder())) << stop;
    }
}

// A second connection holds an exclusive transaction on the file list. The first lookup must wait
// until the release thread commits after 700 ms, then find the row. With a stop flag already set,
// the lookup must give up and return empty instead of waiting.
TEST_F(MediaManagerTest, LookupsWaitForALockedFileListUnlessTheScanStops)
{
    sqlite3 *holder = nullptr;
    ASSERT_EQ(sqlite3_open((backupDir + "/Manifest.db").c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The thread captures only the handle and commits; the join below keeps the handle alive until
    // then.
    std::thread release([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_EQ(narrow(media().FindFileIdByPath(L"Media/DCIM/IMG_0001.jpeg")), img);
    release.join();

    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Already true before the lookup starts, so any wait must end at once.
    const std::atomic<bool> stop {true};
    media().SetPaths(widen(backupDir), widen(outDir), &stop);
    EXPECT_EQ(media().FindFileIdByPath(L"Media/DCIM/IMG_0001.jpeg"), L"");
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    // Commits the transaction begun before the stopped lookup, so the handle can be closed.
    sqlite3_close(holder);
}

namespace
{
    // Every lookup of a text, as a line of results, with the file list index on or off.
    std::vector<std::string> allLookups(const std::vector<std::wstring> &texts, const std::vector<std::wstring> &domains)
    {
        DBMediaManager &media = DBMediaManager::Instance();
        std::vector<std::string> results;
        for (const std::wstring &text : texts) {
            // Copies, because FindFileWithExtension rewrites the name it is given.
            std::wstring full = text, thumb = text;
            const std::string fullId = narrow(media.FindFileWithExtension(full, false));
            const std::string thumbId = narrow(media.FindFileWithExtension(thumb, true));
            std::string line = narrow(text) + ": like " + narrow(media.FindFileIdLike(text)) + ", name " +
                               narrow(media.FindFileIdByFileName(text)) + ", document " +
                               narrow(media.FindDocumentFileId(text)) + ", full " + fullId + " " + narrow(full) +
                               ", thumbnail " + thumbId + " " + narrow(thumb);
            for (const std::wstring &domain : domains)
                line += ", in " + narrow(domain) + " " + narrow(media.FindFileIdByDomainAndPath(domain, text));
            // Whole domains, with and without a folder.
            const std::pair<const wchar_t *, const wchar_t *> places[] = {
                {L"HomeDomain", L""}, {L"HomeDomain", L"Library/"}, {L"MediaDomain", L""},
                {L"AppDomain-line", L""}, {L"AppDomainGroup-group.com.linecorp.line", L"Line/"}};
            for (const auto &place : places) {
                line += ", named in " + narrow(place.first) + "/" + narrow(place.second) + " " +
                        narrow(media.FindFileIdByNameIn(place.first, place.second, text)) + ", stem " +
                        narrow(media.FindFileIdByStemIn(place.first, place.second, text));
                // Every one of that name, in the list's order, as far as the limit.
                line += ", all";
                // Asks for at most 3 matches, each reported with its id and relative path, so both
                // the order and the cut-off are compared.
                for (const auto &file : media.FindFilesByNameIn(place.first, place.second, text, 3))
                    line += " " + narrow(file.fileId) + "=" + narrow(file.relativePath);
            }
            results.push_back(line);
        }
        return results;
    }

    // The same lookups answered from the index and by the statements over the whole list.
    void expectIndexAnswersAsStatements(const std::string &backupDir, const std::vector<std::wstring> &texts,
                                        const std::vector<std::wstring> &domains)
    {
        DBMediaManager &media = DBMediaManager::Instance();
        media.SetPaths(widen(backupDir), L"");
        media.UseFileListIndex(false);
        const std::vector<std::string> expected = allLookups(texts, domains);
        media.UseFileListIndex(true);
        // The paths are set again after the index is switched on, so the second pass does not
        // start from state left by the first.
        media.SetPaths(widen(backupDir), L"");
        const std::vector<std::string> found = allLookups(texts, domains);
        media.EndScan();
        // Checked first, so the loop below never indexes past either vector.
        ASSERT_EQ(found.size(), expected.size());
        for (size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(found[i], expected[i]);
    }

    // Forty hex digits, zero-padded and lower- or upper-case: n=1 gives 34 zeros followed by
    // "abc001". The buffer of 41 holds the terminating NUL.
    std::string idOf(int n, bool upper = false)
    {
        char id[41];
        std::snprintf(id, sizeof id, upper ? "%040X" : "%040x", 0xABC000 + n);
        return id;
    }
}

// Rows that an index could get wrong: case, LIKE's wildcards, letters that
// LIKE does not fold, malformed UTF-8, NULs, BLOBs and NULLs, long runs of
// digits inside longer ones, ids that are not file ids, flags other than 1.
TEST(MediaManagerIndex, AnswersAsTheStatementsOnTrickyNames)
{
    const std::string line = "AppDomainGroup-group.com.linecorp.line";
    BackupBuilder backup(freshFolder("index-tricky"));
    int n = 0;
    // Each row gets the next id, so every id is distinct.
    const auto row = [&](const std::string &domain, const std::string &path, int flags = 1) {
        backup.addManifestRow(idOf(++n), domain, path, flags);
    };
    // The malformed id, then flag 2, then a valid row, all for the same path: the index must skip
    // the first two just as the statements do.
    backup.addManifestRow(BadId, Home, "Media/DCIM/IMG_0001.JPG");
    row(Home, "Media/DCIM/IMG_0001.JPG", 2);
    row(Home, "Media/DCIM/IMG_0001.JPG");
    row(Home, "media/dcim/img_0001.jpg");
    row(Home, "Library/aXbYc\\d.txt");
    row(Home, "Library/a%b_c\\d.txt");
    row("AppDomain-com.app.docs", "Documents/\xC3\x89" "b\xC3\xA8ne.pdf");
    row("AppDomain-com.app.docs", "Documents/\xC3\xA9" "b\xC3\xA8ne.pdf");
    row("AppDomain-com.app.docs", "File Provider Storage/report.pdf");
    row(Home, "Library/Caches/report.pdf");
    row(line, "Library/Line/Thumbnails/pic77.thumb");
    row(line, "Library/Line/pic77.thumbnail.jpg");
    row(line, "Line/Message Attachments/u1/1160000000000101.jpg");
    row(line, "Line/Message Attachments/u1/16000000000010.jpg");
    row(line, "Line/Message Thumbnails/u1/16000000000010.thumb");
    row("MediaDomain", "Line/16000000000010");
    row(Home, "dir/");
    backup.write();
    // What BackupBuilder cannot write: raw bytes, NULs, BLOBs, NULLs, upper-case ids.
    const std::string values[] = {
        "'" + idOf(++n) + "', 'HomeDomain', CAST(X'4C6962726172792FC3A9A97265706F72742E706466' AS TEXT), 1", // é + stray byte
        "'" + idOf(++n) + "', 'HomeDomain', CAST(X'4C6962726172792FC3A9A920373737303030303030303030303737372E6A7067' AS TEXT), 1",
        "'" + idOf(++n) + "', 'HomeDomain', CAST(X'4C6962726172792F78EFBFBE792E747874' AS TEXT), 1", // U+FFFE
        "'" + idOf(++n) + "', 'HomeDomain', CAST(X'4C6962726172792F78EFBFBD7A2E747874' AS TEXT), 1", // U+FFFD
        "'" + idOf(++n) + "', 'HomeDomain', CAST(X'4C6962726172792FC181782E747874' AS TEXT), 1", // overlong "A"
        "'" + idOf(++n) + "', 'HomeDomain', CAST(X'4C6962726172792FC380782E747874' AS TEXT), 1", // "À" then "x"
        "'" + idOf(++n) + "', 'HomeDomain', CAST(X'4C6962726172792F6265666F72650061667465723136303030303030"
                          "3030303031302E6A7067' AS TEXT), 1", // NUL inside
        "'" + idOf(++n) + "', 'HomeDomain', CAST('Library/blob-photo.jpg' AS BLOB), 1",
        "'" + idOf(++n) + "', NULL, NULL, 1",
        "'" + idOf(++n, true) + "', NULL, 'Library/UPPER-id 16000000000010 photo.jpg', 1",
        "'" + idOf(++n) + "', CAST('" + line + "' AS BLOB), 'Line/blob-domain-16000000000010.jpg', 1",
    };
    // The raw rows go straight into the Files table after write(), with the final column left
    // NULL.
    for (const std::string &value : values)
        execSql(backup.folder() + "/Manifest.db", "INSERT INTO Files VALUES (" + value + ", NULL)");

    // The explicit length 12 keeps the NUL inside "before\0after"; without it the text would stop
    // at "before".
    const std::vector<std::wstring> texts = {
        L"img_0001", L"IMG_0001.jpg", L"Media/DCIM/IMG_0001.JPG", L"a%b_c\\d", L"a%b", L"a_b", L"%", L"_", L"\\",
        L"\u00e9b\u00e8ne", L"\u00c9b\u00e8ne.pdf", L"\u00e9b\u00e8ne.pdf", L"\u3a69report", L"7770000000000777",
        L"\ufffd", L"\ufffdx", L"x\ufffdy", L"x\ufffez", L"x\uffffz",
        L"\u0080x", L"x.txt", L"before", std::wstring(L"before\0after", 12), L"after16000000000010", L"blob-photo",
        L"16000000000010", L"16000000000010.jpg", L"/16000000000010.jpg", L"Line/16000000000010",
        L"600000000001", L"60000000000101", L"1600000000001", L"0000000001", L"report", L"report.pdf", L"pic77",
        L"PIC77.thumb", L"thumb", L"THUMBNAILS", L"ab", L"e", L".", L"/", L"dir/", L"line", L"UPPER-id",
    };
    // Domain fragments that differ only in case, are non-ASCII, or are a LIKE wildcard.
    expectIndexAnswersAsStatements(backup.folder(), texts, {L"line", L"LINE", L"Domain", L"\u00c9", L"%"});
}

// Many rows of a few pieces: names share trigrams and digits all over, and
// the first of several matches must be the one the statement gives.
TEST(MediaManagerIndex, AnswersAsTheStatementsOnManySimilarNames)
{
    // Few pieces, so random paths share trigrams, digits, wildcards, accents and case, and many
    // rows match the same text.
    const char *const pieces[] = {"a", "B", "ab", "_", "%", "/", ".", "Thumb", "thumbnails", "Documents",
                                  "1", "12", "160000000000", "99", "x", "\xC3\xA9", "\xC3\x89", " "};
    const char *const domains[] = {"HomeDomain", "AppDomain-line", "MediaDomain"};
    // A fixed seed keeps the rows and texts the same on every run.
    std::mt19937 random(36);
    const auto pick = [&](size_t count) { return size_t(random() % count); };
    BackupBuilder backup(freshFolder("index-similar"));
    std::vector<std::string> paths;
    // 1500 rows. Every 50th has the malformed id (30 rows, starting with row 0), and every 7th has
    // flag 2, so row 0 has both.
    for (int i = 0; i < 1500; ++i) {
        std::string path;
        for (size_t parts = 1 + pick(8); parts > 0; --parts)
            path += pieces[pick(std::size(pieces))];
        paths.push_back(path);
        backup.addManifestRow(i % 50 == 0 ? BadId : idOf(i), domains[pick(std::size(domains))], path,
                              i % 7 == 0 ? 2 : 1);
    }
    backup.write();

    std::vector<std::wstring> texts;
    for (int i = 0; i < 250; ++i) {
        // A piece of a stored path, a path with its case changed, or new pieces.
        std::string text = paths[pick(paths.size())];
        if (i % 3 == 0) {
            // A slice of 1 to 12 characters starting at a random position; substr clamps the
            // length at the end of the path, and every path is non-empty because every piece is.
            text = text.substr(pick(text.size()), 1 + pick(12));
        } else if (i % 3 == 1) {
            for (char &c : text)
                c = char(std::toupper(static_cast<unsigned char>(c)));
        } else {
            text.clear();
            for (size_t parts = 1 + pick(4); parts > 0; --parts)
                text += pieces[pick(std::size(pieces))];
        }
        texts.push_back(widen(text));
    }
    expectIndexAnswersAsStatements(backup.folder(), texts, {L"line", L"domain"});
}

// Executors on several threads share the manager: lookups that build the
// indexes and lookups that use them run at once.
TEST_F(MediaManagerTest, LookupsFromSeveralThreadsAgree)
{
    // Four threads with 50 rounds each; the thumbnail flag alternates with i + t, so at any moment
    // some threads ask for thumbnails and others for full pictures.
    std::vector<std::thread> threads;
    // EXPECT is not used inside the threads; mismatches are counted here and checked once after
    // the join.
    std::atomic<int> wrong {0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                std::wstring name = L"pic77";
                if (narrow(media().FindFileWithExtension(name, (i + t) % 2 == 0)) != ((i + t) % 2 == 0 ? thumb : full))
                    ++wrong;
                if (narrow(media().FindFileIdLike(L"IMG_0001")) != img ||
                    narrow(media().FindDocumentFileId(L"report")) != document)
                    ++wrong;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}
