/*
 * Tests the camera-roll scan by building a backup whose photo library holds the assets below, in
 * each library schema, then comparing the scan's record lines with lines built from the same asset
 * data and the backup's file paths. Photos and videos are scanned as separate categories. The
 * device-mode test skips the backup: it builds the device tasks itself, runs them through CVardex
 * and gathers records with a callback. Results come out newest first, and a missing file leaves an
 * empty path in its record.
 */
#include "backupbuilder.h"
#include "dbaddtaskfunction.h"
#include "dbmediamanager.h"
#include "dbrecords.h"
#include "photolibrary.h"
#include "recordjson.h"
#include "scanrecorder.h"
#include "vardex.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace
{
    // Added to each sort token to give the record's date; for example, a token of 650000000 gives
    // 1628307200.
    constexpr int64_t Epoch2001 = 978307200;

    // Fields in order: directory, file name, sort token, kind (1 is scanned as video, 0 as photo),
    // backed-up content and thumbnail. The token's .75 is dropped in the record.
    const CameraRollAsset Oldest {"DCIM/100APPLE", "IMG_0001.JPG", 600000000.75, 0, "jpeg 1", "thumb 1"};
    const CameraRollAsset Newest {"DCIM/100APPLE", "IMG_0002.HEIC", 650000000, 0, std::nullopt, "thumb 2"};
    const CameraRollAsset NonAscii {"DCIM/101APPLE", "写真 Ünï.JPG", 620000000, 0, "jpeg 3", std::nullopt};
    const CameraRollAsset Clip {"DCIM/100APPLE", "IMG_0004.MOV", 640000000, 1, "mov 4", "thumb 4"};
    // Backed up with neither file, yet it is still listed, with both paths empty.
    const CameraRollAsset LostClip {"DCIM/100APPLE", "IMG_0005.MOV", 630000000, 1, std::nullopt, std::nullopt};
    const std::vector<CameraRollAsset> Assets = {Oldest, Newest, NonAscii, Clip, LostClip};

    // Builds the expected JSON of one record event, with status DBSTATUS_RECORD and value 0, so it
    // can be compared line for line with the scan's output.
    std::string recordLine(int kind, const std::string &name, const std::string &filePath,
                           const std::string &extraPath, int64_t date)
    {
        STFiles record;
        record.name = widen(name);
        record.filePath = widen(filePath);
        record.extraPath = widen(extraPath);
        record.date = date;
        return EventToJson(DBSTATUS_RECORD, kind, 0, &record);
    }

    // The record a backup scan must give: each path only where the file was backed up.
    std::string backupRecord(const BackupBuilder &backup, int kind, const CameraRollAsset &asset, int64_t date)
    {
        // An asset whose content or thumbnail is nullopt was never written to the backup, so that
        // path is expected as an empty string.
        return recordLine(kind, asset.name, asset.content ? backup.pathOf(cameraRollContentId(asset)) : "",
                          asset.thumbnail ? backup.pathOf(cameraRollThumbnailId(asset)) : "", date);
    }
}

TEST(CameraRollScan, BothSchemasGiveEachAssetOnceNewestFirst)
{
    // The same expectations must hold for both schemas, whose asset table is named differently
    // (ZASSET or ZGENERICASSET).
    for (PhotoSchema schema : {PhotoSchema::Older, PhotoSchema::Newer}) {
        SCOPED_TRACE(schema == PhotoSchema::Newer ? "newer schema" : "older schema");
        BackupBuilder backup(freshFolder("cameraroll"));
        const std::string library = addPhotoLibrary(backup, schema, Assets);
        // A row without a file name is no asset.
        execSql(library, std::string("INSERT INTO ") + (schema == PhotoSchema::Newer ? "ZASSET" : "ZGENERICASSET") +
                             " (ZDIRECTORY, ZSORTTOKEN, ZKIND) VALUES ('DCIM/100APPLE', 700000000, 0);");
        backup.write();
        const std::string out = freshFolder("cameraroll-out");

        // scanEvents returns every line of the scan, progress lines included; recordLines keeps
        // only one category's records.
        const auto photos = scanEvents({backup.folder(), out, DBAPP_PHOTOS});
        EXPECT_EQ(recordLines(photos, DBAPP_PHOTOS),
                  (std::vector<std::string> {
                      backupRecord(backup, DBAPP_PHOTOS, Newest, 650000000 + Epoch2001),
                      backupRecord(backup, DBAPP_PHOTOS, NonAscii, 620000000 + Epoch2001),
                      backupRecord(backup, DBAPP_PHOTOS, Oldest, 600000000 + Epoch2001), // fraction cut off
                  }));
        // Three photo records plus four lines that are not records.
        EXPECT_EQ(photos.size(), 3u + 4u);

        // Kind-1 assets go only to the video category, so the three photos above are absent here.
        const auto videos = scanEvents({backup.folder(), out, DBAPP_VIDEO});
        EXPECT_EQ(recordLines(videos, DBAPP_VIDEO),
                  (std::vector<std::string> {
                      backupRecord(backup, DBAPP_VIDEO, Clip, 640000000 + Epoch2001),
                      backupRecord(backup, DBAPP_VIDEO, LostClip, 630000000 + Epoch2001),
                  }));
        EXPECT_EQ(videos.size(), 2u + 4u);
    }
}

// A sort token the library never set (0, or NULL) is no date: the record
// carries none, for the picture's own date to stand in.
TEST(CameraRollScan, AnAssetTheLibraryGivesNoDateHasNone)
{
    BackupBuilder backup(freshFolder("cameraroll-undated"));
    // A token of 0 counts as unset, so its date is 0. A token of 1 is a real date and gives 1 +
    // Epoch2001, which places it first, before the two undated rows.
    const CameraRollAsset unset {"DCIM/100APPLE", "IMG_0010.JPG", 0, 0, "jpeg 10", std::nullopt};
    const CameraRollAsset early {"DCIM/100APPLE", "IMG_0011.JPG", 1, 0, "jpeg 11", std::nullopt};
    const std::string library = addPhotoLibrary(backup, PhotoSchema::Newer, {unset, early});
    execSql(library, "INSERT INTO ZASSET (ZDIRECTORY, ZFILENAME, ZSORTTOKEN, ZKIND) VALUES"
                     " ('DCIM/100APPLE', 'IMG_0012.JPG', NULL, 0);");
    backup.write();
    const auto photos = scanEvents({backup.folder(), freshFolder("cameraroll-undated-out"), DBAPP_PHOTOS});
    // Mirrors the row inserted by SQL. It has no content or thumbnail in the backup, so both paths
    // are expected empty.
    const CameraRollAsset nullToken {"DCIM/100APPLE", "IMG_0012.JPG", 0, 0, std::nullopt, std::nullopt};
    EXPECT_EQ(recordLines(photos, DBAPP_PHOTOS),
              (std::vector<std::string> {backupRecord(backup, DBAPP_PHOTOS, early, 1 + Epoch2001),
                                         backupRecord(backup, DBAPP_PHOTOS, unset, 0),
                                         backupRecord(backup, DBAPP_PHOTOS, nullToken, 0)}));
}

TEST(CameraRollScan, NonAsciiNameResolvesToItsUtf8FileId)
{
    // SHA-1 of the key's UTF-8 bytes, worked out apart from the fixture's hashing.
    const std::string expectedId = "5e1458205512f8b0999f2449b7cb5f8245e36d60";
    BackupBuilder backup(freshFolder("utf8id"));
    addPhotoLibrary(backup, PhotoSchema::Newer, {NonAscii});
    backup.write();
    // Checks the fixture's own id first, so that a failure below points at the scan and not at the
    // fixture.
    ASSERT_EQ(cameraRollContentId(NonAscii), expectedId);
    const auto lines = recordLines(scanEvents({backup.folder(), freshFolder("utf8id-out"), DBAPP_PHOTOS}), DBAPP_PHOTOS);
    ASSERT_EQ(lines.size(), 1u);
    // Matches the escaped JSON field, so the path must appear in the line exactly as written.
    EXPECT_NE(lines[0].find("\"filePath\":\"" + backup.pathOf(expectedId) + "\""), std::string::npos) << lines[0];
}

TEST(CameraRollScan, MissingLibraryGivesAnEmptyCategory)
{
    BackupBuilder backup(freshFolder("nolibrary"));
    backup.write();
    // Even with no library, each requested category still begins (3) and ends (4). Video is
    // reported before photos, and the whole scan sits between the start (1) and finish (2) lines.
    EXPECT_EQ(scanEvents({backup.folder(), freshFolder("nolibrary-out"), DBAPP_PHOTOS | DBAPP_VIDEO}),
              (std::vector<std::string> {progressLine(1, 0), progressLine(3, DBAPP_VIDEO), progressLine(4, DBAPP_VIDEO),
                                         progressLine(3, DBAPP_PHOTOS), progressLine(4, DBAPP_PHOTOS),
                                         progressLine(2, 0)}));
}

namespace
{
    // Keeps only record events, turned to JSON, in the vector passed through the user pointer.
    void collect(const int *status, int kind, int value, const void *record, void *user)
    {
        if (*status == DBSTATUS_RECORD)
            static_cast<std::vector<std::string> *>(user)->push_back(EventToJson(*status, kind, value, record));
    }

    // Runs the device-mode tasks over a local copy of the photo library.
    std::vector<std::string> deviceScan(const std::string &folder, const std::string &out)
    {
        // Paths must be set before the tasks are built. EndScan afterwards clears the singleton's
        // state for the next scan.
        DBMediaManager::Instance().SetPaths(widen(folder), widen(out));
        DBTaskList tasks;
        // Video tasks are added before photo tasks, which is why the clip comes first in the
        // results below.
        DeviceTaskBuilder(DBAPP_VIDEO)(widen(folder), tasks);
        DeviceTaskBuilder(DBAPP_PHOTOS)(widen(folder), tasks);
        std::vector<std::string> records;
        CVardex vardex(widen(folder), collect);
        vardex.SetUser(&records);
        for (auto &task : tasks)
            vardex.AddTask(std::move(task));
        vardex.Run();
        DBMediaManager::Instance().EndScan();
        return records;
    }
}

TEST(CameraRollScan, DeviceCopyGivesDevicePathsAndLocalThumbnails)
{
    const std::string folder = freshFolder("device");
    // A directory of "../../.." still gives a device file path, but its thumbnail path is expected
    // empty.
    const CameraRollAsset escaping {"../../..", "passwd", 610000000, 0, std::nullopt, std::nullopt};
    execSql(folder + "/Photos.sqlite", photoLibrarySql(PhotoSchema::Newer, {Oldest, Clip, NonAscii, escaping}));
    const std::string out = freshFolder("device-out");
    // Expected thumbnail layout: this folder, then the asset's directory and name as a folder,
    // then the thumbnail file name.
    const std::string thumbs = out + "/PhotoData/Thumbnails/V2";

    // A trailing separator on the output folder collapses into one.
    EXPECT_EQ(deviceScan(folder, out + "/"),
              (std::vector<std::string> {
                  recordLine(DBAPP_VIDEO, Clip.name, "/DCIM/100APPLE/IMG_0004.MOV",
                             thumbs + "/DCIM/100APPLE/IMG_0004.MOV/5005.JPG", 640000000 + Epoch2001),
                  recordLine(DBAPP_PHOTOS, NonAscii.name, "/DCIM/101APPLE/写真 Ünï.JPG",
                             thumbs + "/DCIM/101APPLE/写真 Ünï.JPG/5005.JPG", 620000000 + Epoch2001),
                  // Names that would lead out of the output folder get no local thumbnail.
                  recordLine(DBAPP_PHOTOS, "passwd", "/../../../passwd", "", 610000000 + Epoch2001),
                  recordLine(DBAPP_PHOTOS, Oldest.name, "/DCIM/100APPLE/IMG_0001.JPG",
                             thumbs + "/DCIM/100APPLE/IMG_0001.JPG/5005.JPG", 600000000 + Epoch2001),
              }));

    // The thumbnail name the device copy recorded replaces the default.
    DBMediaManager::Instance().SetThumbName(L"5003.JPG");
    const auto renamed = deviceScan(folder, out);
    // Set back to empty so the 5003 name does not carry over into later scans through the
    // singleton.
    DBMediaManager::Instance().SetThumbName(L"");
    ASSERT_EQ(renamed.size(), 4u);
    // Index 0 is the clip, since video tasks run first.
    EXPECT_NE(renamed[0].find(thumbs + "/DCIM/100APPLE/IMG_0004.MOV/5003.JPG"), std::string::npos) << renamed[0];
}
