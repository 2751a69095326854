#include "dbscancameraroll.h"

#include "dbmediamanager.h"
#include "engineutil.h"

namespace
{
    const std::wstring &cameraRollDomain()
    {
        static const std::wstring domain = L"CameraRollDomain";
        return domain;
    }

    // The path in the backup of CameraRollDomain's file at relativePath, when it exists.
    std::wstring existingCameraRollFile(const std::wstring &relativePath)
    {
        // Hashed from UTF-8 like every backup id, so non-ASCII names resolve.
        const std::wstring id = DBMediaManager::FileIdOf(cameraRollDomain(), relativePath);
        const std::wstring path = DBMediaManager::FileIdPath(DBMediaManager::Instance().GetBackupDir(), id);
        return DBMediaManager::FileExists(path) ? path : std::wstring();
    }
}

int64_t CDBScanCameraRoll::LibraryDate(sqlite3_stmt *row)
{
    // The statements shift the sort token to 1970: a token the library
    // never set (NULL, or 0) is no date, and the intake dates the picture
    // by its EXIF or its file instead.
    constexpr int64_t UnsetToken = 978307200;
    const int64_t date = Int64Column(row, 3);
    return date == UnsetToken ? 0 : date;
}

void CDBScanCameraRoll::ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t)
{
    const std::wstring directory = TextColumn(row, 1);
    STFiles record;
    record.name = TextColumn(row, 2);
    record.date = LibraryDate(row);
    record.filePath = existingCameraRollFile(L"Media/" + directory + L"/" + record.name);
    record.extraPath =
        existingCameraRollFile(L"Media/PhotoData/Thumbnails/V2/" + directory + L"/" + record.name + L"/5005.JPG");
    DeliverFile(record, callback, user);
}
