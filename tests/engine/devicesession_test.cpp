/*
 * Runs the engine's device path against a simulated device: connecting and disconnecting through
 * IDBExecutor, scanning the device's photo library with the scan program, and exporting single
 * files in separate processes. Helpers lay out a device tree with each asset's content, its
 * thumbnail and a photo library whose newest row can sit only in the write-ahead log. They also
 * build the exact JSON record lines a scan should print for each asset. The DeviceSession fixture
 * starts a new simulated device for each case and points the engine at it through an environment
 * variable. Its TearDown closes the shared CDBAfcServiceBackup session before destroying the
 * device.
 */
#include "backupbuilder.h"
#include "dbafcservicebackup.h"
#include "dbrecords.h"
#include "photolibrary.h"
#include "recordjson.h"
#include "scanrecorder.h"
#include "simulateddevice.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <sys/stat.h>

using namespace testsupport;
namespace fs = std::filesystem;

namespace
{
    // Default device identifier: startDevice gives it to any state that has none, and every scan
    // and export in this file names it.
    const std::string Udid = "00008030a1b2c3d4e5f60718293a4b5c6d7e8f90";
    // Added to an asset's sortToken to give the date recordLine expects the scan to report.
    constexpr int64_t Epoch2001 = 978307200;
    // Device-relative thumbnail folder: deviceRoot writes below it, and the scan is expected to
    // mirror the same tree into its output folder.
    const std::string Thumbs = "/PhotoData/Thumbnails/V2";

    // Sort tokens rise from Oldest to Newest, and the scan expects photo records in falling token
    // order. This asset's 300000 bytes make an export span several chunks.
    const CameraRollAsset Oldest {"DCIM/100APPLE", "IMG_0001.JPG", 600000000, 0, std::string(300000, 'p'), "thumb 1"};
    // A name outside ASCII, so paths and JSON records must carry UTF-8 through widen and the
    // record encoder unchanged.
    const CameraRollAsset NonAscii {"DCIM/101APPLE", "写真 Ünï.JPG", 620000000, 0, "jpeg 3", "thumb 3"};
    // Its fourth field is 1 where the photos have 0, and the scan expects this asset's record
    // under DBAPP_VIDEO rather than DBAPP_PHOTOS.
    const CameraRollAsset Clip {"DCIM/100APPLE", "IMG_0004.MOV", 640000000, 1, "mov 4", "thumb 4"};
    // Only in the database's log, and gone from the device but for its thumbnail.
    const CameraRollAsset Newest {"DCIM/100APPLE", "IMG_0002.HEIC", 650000000, 0, std::nullopt, "thumb 2"};

    // Used by every helper and test that lays out device or output files.
    void put(const std::string &root, const std::string &path, const std::string &bytes)
    {
        // Parent folders are made first so any nested device path can be written.
        fs::create_directories(fs::path(root + path).parent_path());
        // ASSERT in a void helper records a fatal failure and returns from put only; the calling
        // test goes on running.
        ASSERT_TRUE(writeFile(root + path, bytes)) << path;
    }

    // The device's files: each asset's content and thumbnail ("5003.JPG", not
    // the engine's default), and the photo library; walAsset, when given, is
    // only in the library's log.
    std::string deviceRoot(const std::string &name, const std::vector<CameraRollAsset> &assets,
                           const std::optional<CameraRollAsset> &walAsset)
    {
        // Each call starts from an empty folder, so files from an earlier run never leak into a
        // scan.
        const std::string root = freshFolder(name);
        // The log asset joins the file list only, so its thumbnail exists on the device while its
        // row stays out of the main database.
        std::vector<CameraRollAsset> all = assets;
        if (walAsset)
            all.push_back(*walAsset);
        for (const CameraRollAsset &asset : all) {
            // An asset without content, such as Newest, leaves only its thumbnail on the device.
            if (asset.content)
                put(root, "/" + asset.directory + "/" + asset.name, *asset.content);
            if (asset.thumbnail)
                put(root, Thumbs + "/" + asset.directory + "/" + asset.name + "/5003.JPG", *asset.thumbnail);
        }
        // The library is built in a separate staging folder so it can be copied into the device
        // tree while the connection is still open.
        const std::string staging = freshFolder(name + "-staging");
        sqlite3 *db = nullptr;
        sqlite3_open((staging + "/Photos.sqlite").c_str(), &db);
        // In WAL mode, inserts made after the checkpoint land in Photos.sqlite-wal instead of the
        // main file.
        sqlite3_exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
        sqlite3_exec(db, photoLibrarySql(PhotoSchema::Newer, assets).c_str(), nullptr, nullptr, nullptr);
        // The TRUNCATE checkpoint moves every row written so far into the main file and empties
        // the log, so only walAsset's row ends up in the log.
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr);
        if (walAsset) {
            const std::string sql = photoLibrarySql(PhotoSchema::Newer, {*walAsset});
            // The part before the first INSERT is skipped, so only the rows are added to the
            // library that already exists.
            sqlite3_exec(db, sql.substr(sql.find("INSERT")).c_str(), nullptr, nullptr, nullptr);
        }
        // Copied while open: closing would fold the log into the database.
        fs::create_directories(root + "/PhotoData");
        // The main file is copied first; it holds only the checkpointed rows.
        fs::copy_file(staging + "/Photos.sqlite", root + "/PhotoData/Photos.sqlite");
        // The log is copied only when it holds a row; without walAsset the device has no -wal file
        // at all.
        if (walAsset)
            fs::copy_file(staging + "/Photos.sqlite-wal", root + "/PhotoData/Photos.sqlite-wal");
        // Closing after the copies leaves the copied log unfolded.
        sqlite3_close(db);
        return root;
    }

    // Only the root is set; startDevice fills in the default udid, and the other fields keep their
    // defaults.
    SimulatedDeviceState onRoot(const std::string &root)
    {
        SimulatedDeviceState state;
        state.root = root;
        return state;
    }

    std::string vardexScan(const std::string &arguments, int *exitCode = nullptr)
    {
        // Arguments are appended as given, so callers wrap every path in shellQuote.
        return runCommand(std::string(VARDEX_SCAN_PATH) + " " + arguments, exitCode);
    }

    // Builds the line the scan should print for asset. Oldest, for example, gives date 600000000 +
    // 978307200 = 1578307200, and an extraPath that points at its thumbnail inside the output
    // folder rather than on the device.
    std::string recordLine(int kind, const CameraRollAsset &asset, const std::string &out)
    {
        STFiles record;
        record.name = widen(asset.name);
        record.filePath = widen("/" + asset.directory + "/" + asset.name);
        record.extraPath = widen(out + Thumbs + "/" + asset.directory + "/" + asset.name + "/5003.JPG");
        record.date = int64_t(asset.sortToken) + Epoch2001;
        return EventToJson(DBSTATUS_RECORD, kind, 0, &record);
    }

    // Relative path -> bytes of every file below a folder.
    std::map<std::string, std::string> tree(const std::string &folder)
    {
        std::map<std::string, std::string> files;
        // Only regular files are kept, so two trees compare equal when their files and bytes
        // match, whatever empty folders they hold.
        for (const auto &entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), folder).string()] = readFile(entry.path().string());
        return files;
    }

    struct Export
    {
        // Stays -1 until runCommand sets it.
        int exitCode = -1;
        std::vector<std::string> lines;
        // One entry per progress line that carries a percent, in the order printed.
        std::vector<double> percents;
    };

    Export exportFile(const std::string &devicePath, const std::string &out)
    {
        Export result;
        // Each export runs the scan program as its own process against the current simulated
        // device.
        result.lines = splitLines(vardexScan("--udid " + Udid + " --export " + shellQuote(devicePath) + " --out " +
                                                 shellQuote(out),
                                             &result.exitCode));
        for (const std::string &line : result.lines) {
            const size_t at = line.find("\"percent\":");
            // Only lines starting with {"status":1, count; the number is parsed from 10 characters
            // past the match, the length of "percent": with its quotes and colon.
            if (line.rfind("{\"status\":1,", 0) == 0 && at != std::string::npos)
                result.percents.push_back(std::strtod(line.c_str() + at + 10, nullptr));
        }
        return result;
    }

    // Holds at most one simulated device at a time; startDevice replaces it.
    class DeviceSession : public ::testing::Test
    {
    protected:
        // Each device listens on a socket of its own; the engine finds it
        // through the variable, set while no other thread runs.
        void startDevice(SimulatedDeviceState state)
        {
            // The old device is destroyed before the variable changes, so no engine call can reach
            // a half-replaced device.
            m_device.reset();
            state.udid = state.udid.empty() ? Udid : state.udid;
            // A fresh socket path per device keeps a restarted device from colliding with the one
            // just torn down.
            const std::string socket = SimulatedDevice::uniqueSocketPath("session");
            // The last argument 1 overwrites any value a previous startDevice left.
            setenv("USBMUXD_SOCKET_ADDRESS", SimulatedDevice::muxAddress(socket).c_str(), 1);
            m_device = std::make_unique<SimulatedDevice>(state);
            // A device that fails to start ends the calling test through this fatal assertion.
            ASSERT_TRUE(m_device->start(socket));
        }

        void TearDown() override
        {
            // The shared session is closed while its device still exists; the next test then
            // starts with no session.
            CDBAfcServiceBackup::Instance().DisconnectDevice();
            m_device.reset();
        }

        std::unique_ptr<SimulatedDevice> m_device;
    };
}

// Each refusal stage maps to its own return code: 1 when the device cannot be found (unknown,
// empty or unlisted UDID), then 2, 3 and 4 for lockdown, the file service and its port.
TEST_F(DeviceSession, ConnectResultTellsTheStageThatFailed)
{
    struct Case
    {
        const char *what;
        RefuseStage refuse;
        std::string udid;
        int expected;
    };
    const std::vector<Case> cases = {
        {"attached device", RefuseStage::None, Udid, 0},
        {"unknown UDID", RefuseStage::None, "ffffffffffffffffffffffffffffffffffffffff", 1},
        {"empty UDID is never the first device", RefuseStage::None, "", 1},
        {"device not listed", RefuseStage::Device, Udid, 1},
        {"lockdown refused", RefuseStage::Lockdown, Udid, 2},
        {"file service refused", RefuseStage::Service, Udid, 3},
        {"file-service port refused", RefuseStage::Afc, Udid, 4},
    };
    // All cases share one root; only the refusal and UDID vary.
    const std::string root = freshFolder("connect-root");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedDeviceState state;
        state.root = root;
        state.refuse = c.refuse;
        // A new device per case, so a refusal set for one case never reaches the next.
        startDevice(state);
        IDBExecutor *raw = nullptr;
        ASSERT_TRUE(InitDBExecutor(&raw));
        // The unique_ptr owns the executor, so it is destroyed at the end of each loop pass.
        std::unique_ptr<IDBExecutor> executor(raw);
        EXPECT_EQ(executor->ConnectDevice(widen(c.udid)), c.expected);
        // Only a 0 result leaves the shared session connected.
        EXPECT_EQ(CDBAfcServiceBackup::Instance().IsConnected(), c.expected == 0);
        // Disconnect returns 0 and clears the session whether or not the connect worked.
        EXPECT_EQ(executor->DisconnectDevice(), 0);
        EXPECT_FALSE(CDBAfcServiceBackup::Instance().IsConnected());
    }
}

TEST_F(DeviceSession, ConnectsAgainAfterDisconnectAndOverAnOpenSession)
{
    const std::string root = freshFolder("reconnect-root");
    put(root, "/a.txt", "abc");
    startDevice(onRoot(root));
    IDBExecutor *raw = nullptr;
    ASSERT_TRUE(InitDBExecutor(&raw));
    std::unique_ptr<IDBExecutor> executor(raw);
    const std::string out = freshFolder("reconnect-out");
    // Connect, disconnect and connect again must each succeed on the same executor.
    ASSERT_EQ(executor->ConnectDevice(widen(Udid)), 0);
    ASSERT_EQ(executor->DisconnectDevice(), 0);
    ASSERT_EQ(executor->ConnectDevice(widen(Udid)), 0);
    ASSERT_EQ(executor->ConnectDevice(widen(Udid)), 0); // the first session is closed, not leaked
    // An export over the second of two stacked connects must still reach the device.
    EXPECT_EQ(executor->ExportFromDevice(widen(out), L"/a.txt", 0), 0);
    EXPECT_EQ(readFile(out + "/a.txt"), "abc");
    // A session whose device left counts as not connected.
    m_device->unplug();
    // Unplugging is seen without any call on the executor.
    EXPECT_FALSE(CDBAfcServiceBackup::Instance().IsConnected());
    // With the device gone, export returns 1 and writes nothing new.
    EXPECT_EQ(executor->ExportFromDevice(widen(out), L"/a.txt", 0), 1);
}

TEST_F(DeviceSession, ScanCopiesTheLibraryAndThumbnailsThenExportsFromIt)
{
    // Newest exists only in the library's log, so the scan must read the -wal file to report it.
    const std::string root = deviceRoot("scan-root", {Oldest, NonAscii, Clip}, Newest);
    // Replaces Oldest's content with a known pattern, so the export below can be checked byte for
    // byte; the library row is unchanged.
    put(root, "/DCIM/100APPLE/IMG_0001.JPG", patternBytes(300000));
    startDevice(onRoot(root));
    const std::string out = freshFolder("scan-out");

    int exitCode = -1;
    // The mirror of the device's library is the person's alone, whatever the umask.
    const mode_t savedMask = ::umask(022);
    const auto lines = splitLines(vardexScan("--backup " + shellQuote(out) + " --out " + shellQuote(out) +
                                                 " --mode 2 --mask 2002 --udid " + Udid,
                                             &exitCode));
    ::umask(savedMask);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(openToOthers(out), std::vector<std::string> {});
    // Video comes before photos. Each category is bracketed by progressLine 3 and 4, and the whole
    // scan by 1 and 2. Photo records run 650000000, 620000000, 600000000 by sort token.
    EXPECT_EQ(lines, (std::vector<std::string> {
                         progressLine(1, 0),
                         progressLine(3, DBAPP_VIDEO),
                         recordLine(DBAPP_VIDEO, Clip, out),
                         progressLine(4, DBAPP_VIDEO),
                         progressLine(3, DBAPP_PHOTOS),
                         recordLine(DBAPP_PHOTOS, Newest, out), // from the log
                         recordLine(DBAPP_PHOTOS, NonAscii, out),
                         recordLine(DBAPP_PHOTOS, Oldest, out),
                         progressLine(4, DBAPP_PHOTOS),
                         progressLine(2, 0),
                     }));
    // The thumbnail tree is copied in full, bytes included.
    EXPECT_EQ(tree(out + Thumbs), tree(root + Thumbs));
    // The copied library equals the device's main file, so the rows from the log were not folded
    // into the copy.
    EXPECT_EQ(readFile(out + "/Photos.sqlite"), readFile(root + "/PhotoData/Photos.sqlite"));

    // Each export is a process of its own, as each copy job is.
    {
        SCOPED_TRACE("a whole file in chunks");
        const std::string to = freshFolder("export-whole");
        // An export is an ordinary file of the person's export folder: the umask decides.
        const mode_t exportMask = ::umask(022);
        // The device path starts with a slash; the file lands under its base name in the output
        // folder.
        const Export result = exportFile("/DCIM/100APPLE/IMG_0001.JPG", to);
        ::umask(exportMask);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(readFile(to + "/IMG_0001.JPG") == patternBytes(300000));
        // 0644 is 0666 with the 022 umask removed, showing the export sets no mode of its own.
        EXPECT_EQ(fs::status(to + "/IMG_0001.JPG").permissions(), fs::perms(0644));
        // 300000 / 65536 is about 4.58, so five chunks and five percent lines.
        ASSERT_EQ(result.percents.size(), 5u); // 300000 bytes in chunks of at most 64 KiB
        for (size_t i = 1; i < result.percents.size(); ++i)
            EXPECT_LT(result.percents[i - 1], result.percents[i]);
        EXPECT_EQ(result.percents.back(), 100.0);
        // lines[0] is the begin line; the first chunk gives 65536 / 300000 × 100 = 21.845333…
        EXPECT_EQ(result.lines[1], "{\"status\":1,\"kind\":21,\"value\":0,\"percent\":21.845333333333333}");
        EXPECT_EQ(result.lines.front(), progressLine(1, 0));
        EXPECT_EQ(result.lines[result.lines.size() - 2], progressLine(2, 0));
        // The final line carries the export's own result code, 0, after the end-of-scan line.
        EXPECT_EQ(result.lines.back(), "{\"export\":0}");
    }
    {
        SCOPED_TRACE("a photo gone from the device gives its thumbnail under its own name");
        const std::string to = freshFolder("export-thumb");
        // Newest has no content on the device, so the export falls back to its thumbnail, written
        // under the asset's name in one step.
        const Export result = exportFile("/DCIM/100APPLE/IMG_0002.HEIC", to);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(readFile(to + "/IMG_0002.HEIC"), "thumb 2");
        EXPECT_EQ(result.percents, std::vector<double> {100.0});
    }
    // blocked is a regular file, so no folder can be made below it.
    const std::string blocked = freshFolder("export-blocked") + "/file";
    ASSERT_TRUE(writeFile(blocked, "x"));
    struct Failure
    {
        const char *what;
        std::string devicePath;
        std::string out;
        int expected;
    };
    // Every failure exits 1, and the last line gives the cause: -1 for no leading slash, 2 when
    // nothing can be opened (escaping paths included), 1 for an empty argument, 3 when the local
    // file cannot be made.
    for (const Failure &f : std::vector<Failure> {
             {"no slash", "IMG_0001.JPG", freshFolder("export-noslash"), -1},
             {"nothing to open", "/DCIM/100APPLE/IMG_9999.JPG", freshFolder("export-missing"), 2},
             {"path out of the device's tree", "/../../etc/passwd", freshFolder("export-escape"), 2},
             {"empty device path", "", freshFolder("export-empty"), 1},
             {"empty local folder", "/DCIM/100APPLE/IMG_0001.JPG", "", 1},
             {"local file cannot be made", "/DCIM/100APPLE/IMG_0001.JPG", blocked + "/below", 3},
         }) {
        SCOPED_TRACE(f.what);
        const Export result = exportFile(f.devicePath, f.out);
        EXPECT_EQ(result.exitCode, 1);
        ASSERT_FALSE(result.lines.empty());
        EXPECT_EQ(result.lines.back(), "{\"export\":" + std::to_string(f.expected) + "}");
        // The empty-folder and blocked cases have no output folder to inspect; every other failure
        // must write nothing.
        if (!f.out.empty() && f.expected != 3) {
            EXPECT_TRUE(tree(f.out).empty());
        }
    }
    // Checks that the empty-argument failure is written to the log.
    EXPECT_NE(logText("Vardex.log").find("export fail, prama is empty"), std::string::npos);

    // A second scan into the same folder, of a device whose library has no
    // log: the log of the first copy must not bring the newest photo back.
    const std::string second = deviceRoot("scan-root-2", {Oldest}, std::nullopt);
    // Replaces the first device, so the same output folder now faces a library without a log.
    startDevice(onRoot(second));
    const auto again = splitLines(vardexScan("--backup " + shellQuote(out) + " --out " + shellQuote(out) +
                                             " --mode 2 --mask 2000 --udid " + Udid));
    // Only Oldest is expected; a leftover -wal copy in out would bring back Newest.
    const auto photos = recordLines(again, DBAPP_PHOTOS);
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_NE(photos[0].find("\"filePath\":\"/DCIM/100APPLE/IMG_0001.JPG\""), std::string::npos) << photos[0];
    // The scan must drop the first run's log copy rather than keep it beside the new library.
    EXPECT_FALSE(fs::exists(out + "/Photos.sqlite-wal"));
}

// The program names its media cache as the output folder and the folder it
// handed over (no library in it, or not made at all) as the backup: the
// library is read where the scan copied it.
TEST_F(DeviceSession, ScanReadsTheLibraryItCopiedWhateverTheBackupFolder)
{
    // No log on this device: the two photos are all its library holds.
    const std::string root = deviceRoot("apart-root", {Oldest, NonAscii}, std::nullopt);
    startDevice(onRoot(root));
    for (const char *backup : {"empty", "missing"}) {
        SCOPED_TRACE(backup);
        std::string folder = freshFolder(std::string("apart-backup-") + backup);
        // This folder is never created, so the backup path does not exist at all.
        if (std::string(backup) == "missing")
            folder += "/VXBackup_1";
        const std::string out = freshFolder(std::string("apart-out-") + backup);
        int exitCode = -1;
        const auto lines = splitLines(vardexScan("--backup " + shellQuote(folder) + " --out " + shellQuote(out) +
                                                     " --mode 2 --mask 2000 --udid " + Udid,
                                                 &exitCode));
        EXPECT_EQ(exitCode, 0);
        // Records match those of a normal scan into out, thumbnails included, so the library was
        // read from out whatever the backup argument.
        EXPECT_EQ(recordLines(lines, DBAPP_PHOTOS),
                  (std::vector<std::string> {recordLine(DBAPP_PHOTOS, NonAscii, out),
                                             recordLine(DBAPP_PHOTOS, Oldest, out)}));
    }
}

TEST_F(DeviceSession, ScanOfADeviceWithoutAUsableLibrarySendsNoEvent)
{
    for (const char *library : {"missing", "empty"}) {
        SCOPED_TRACE(library);
        const std::string root = freshFolder(std::string("nolib-") + library);
        // A thumbnail is present, so the library is the only thing absent.
        put(root, Thumbs + "/DCIM/100APPLE/IMG_0001.JPG/5003.JPG", "thumb");
        if (std::string(library) == "empty")
            put(root, "/PhotoData/Photos.sqlite", "");
        startDevice(onRoot(root));
        const std::string out = freshFolder(std::string("nolib-out-") + library);
        int exitCode = -1;
        // The expected output is empty: not even the begin and end lines.
        EXPECT_EQ(vardexScan("--backup " + shellQuote(out) + " --out " + shellQuote(out) +
                                 " --mode 2 --mask 2002 --udid " + Udid,
                             &exitCode),
                  "");
        EXPECT_EQ(exitCode, 0);
        // The failure is only logged, and the exit code stays 0.
        EXPECT_NE(logText("Vardex.log").find("error: BackupPhotosDB Failed!"), std::string::npos);
    }
}

TEST_F(DeviceSession, ExportEndsNonZeroWhenTheDeviceFailsMidFile)
{
    // A -1 in dropAfter or errorAfter leaves that failure off.
    struct Case
    {
        const char *what;
        int64_t dropAfter;
        int64_t errorAfter;
        int expected;
    };
    // An unplug ends with code 1, a read error with 3; both strike 100000 bytes in.
    for (const Case &c : std::vector<Case> {
             {"device unplugged", 100000, -1, 1},
             {"read error", -1, 100000, 3},
         }) {
        SCOPED_TRACE(c.what);
        const std::string root = freshFolder("midfile-root");
        put(root, "/DCIM/100APPLE/IMG_0001.JPG", patternBytes(300000));
        SimulatedDeviceState state;
        state.root = root;
        state.dropAfterBytes = c.dropAfter;
        state.readErrorAfterBytes = c.errorAfter;
        startDevice(state);
        const std::string to = freshFolder("midfile-out");
        const Export result = exportFile("/DCIM/100APPLE/IMG_0001.JPG", to);
        EXPECT_EQ(result.exitCode, 1);
        ASSERT_FALSE(result.lines.empty());
        EXPECT_EQ(result.lines.back(), "{\"export\":" + std::to_string(c.expected) + "}");
        ASSERT_FALSE(result.percents.empty());
        // The last percent stays below 100, so no completed export is reported.
        EXPECT_LT(result.percents.back(), 100.0);
        // What arrived stays, and is what the device sent.
        EXPECT_TRUE(readFile(to + "/IMG_0001.JPG") == patternBytes(300000).substr(0, 100000));
    }
}

TEST_F(DeviceSession, StopDuringASlowExportGivesOneWithoutTheEndEvent)
{
    const std::string root = freshFolder("slow-root");
    // 600000 bytes is about 9.2 chunks of 64 KiB, so the slowed export is still running after its
    // first progress line.
    put(root, "/big.bin", patternBytes(600000));
    SimulatedDeviceState state;
    state.root = root;
    state.delayMs = 100;
    startDevice(state);
    const std::string to = freshFolder("slow-out");
    // In a fresh folder: the lines of an earlier run would end the wait below
    // before this run's program has set up its stop.
    const std::string printed = freshFolder("slow-lines") + "/lines";
    // Stopped once the first chunk has been reported.
    const std::string script = std::string(VARDEX_SCAN_PATH) + " --udid " + Udid + " --export /big.bin --out " +
                               shellQuote(to) + " > " + shellQuote(printed) + " & pid=$!; until grep -q percent " +
                               shellQuote(printed) + "; do sleep 0.02; done; kill -TERM $pid; wait $pid; echo $?";
    // The program runs in the background with its output in printed; the shell polls for "percent"
    // every 0.02 s, sends TERM, waits and prints the exit status, which must be 1.
    EXPECT_EQ(runCommand("sh -c " + shellQuote(script)), "1\n");
    const auto lines = splitLines(readFile(printed));
    // At least the begin line, one progress line and the end line.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), progressLine(1, 0));
    EXPECT_EQ(lines.back(), "{\"export\":1}");
    // A stopped export must never report the end of its scan.
    for (const std::string &line : lines)
        EXPECT_NE(line, progressLine(2, 0));
}

TEST_F(DeviceSession, SimdeviceProgramServesUntilTerminated)
{
    const std::string root = freshFolder("program-root");
    // A space and a non-ASCII name check quoting and UTF-8 through both programs.
    put(root, "/a b/ü.txt", "served");
    const std::string socket = SimulatedDevice::uniqueSocketPath("program");
    const std::string to = freshFolder("program-out");
    const std::string ready = to + ".ready";
    // simdevice writes "ready" to the ready file once it listens; only then does the scan, pointed
    // at UNIX:socket, export the file. tail keeps its last line, then simdevice gets TERM.
    const std::string script =
        std::string(SIMDEVICE_PATH) + " --socket " + shellQuote(socket) + " --udid " + Udid + " --root " +
        shellQuote(root) + " > " + shellQuote(ready) + " & pid=$!; until grep -q ready " + shellQuote(ready) +
        "; do sleep 0.02; done; USBMUXD_SOCKET_ADDRESS=UNIX:" + socket + " " + VARDEX_SCAN_PATH + " --udid " + Udid +
        " --export " + shellQuote("/a b/ü.txt") + " --out " + shellQuote(to) +
        " | tail -n 1; kill -TERM $pid; wait $pid; echo $?";
    // Stopped by the signal, as every tool is: 1, "simdevice: stopped".
    EXPECT_EQ(runCommand("sh -c " + shellQuote(script) + " 2>&1"), "{\"export\":0}\nsimdevice: stopped\n1\n");
    // The file reached the output folder under its base name.
    EXPECT_EQ(readFile(to + "/ü.txt"), "served");
    // The stopped program removes its socket.
    EXPECT_FALSE(fs::exists(socket));
}

TEST(ThumbConfig, LiesInThePersonsDataFolder)
{
    // The test cannot run without XDG_DATA_HOME set.
    const char *data = std::getenv("XDG_DATA_HOME");
    ASSERT_TRUE(data);
    // The thumb config path is the data folder joined to a fixed relative path.
    EXPECT_EQ(narrow(CDBAfcServiceBackup::ThumbConfigPath()), std::string(data) + "/Brandle/Quenrow(iOS)/thumb.ini");
}
