/*
 * Runs one scan of an iOS backup folder or of a connected device, and passes device connect,
 * disconnect and export calls through to the shared file-service session. Start arms the manifest
 * salvage and then picks ScanBackup or ScanDevice. Each scan points DBMediaManager at the scan's
 * folders, builds one task per selected category bit with BuildTasks, and runs the tasks through
 * RunTasks inside a CVardex. m_stop is the one stop flag that every step, the reader and the media
 * manager poll, and Stop only sets it. SetParam and SetCallback must come before Start, since the
 * scans read m_param, m_callback and m_user throughout.
 */
#include "dbexecutor.h"

#include "dbaddtaskfunction.h"
#include "dbafcservicebackup.h"
#include "dbmediamanager.h"
#include "enginelog.h"
#include "engineutil.h"
#include "manifestsalvage.h"
#include "vardex.h"

#include <dirent.h>

#include <filesystem>
#include <new>

namespace
{
    // Every bit of the 32-bit category mask is tried as its own category.
    constexpr int CategoryBits = 32;
    // Equal to ExportFile's code 1, so a stop reads the same as an export that was stopped.
    constexpr int NotConnected = 1;

    // A folder to scan must be one that can be listed, with a Manifest.db
    // that can be read; without them every category would only look empty.
    int BackupFolderError(const std::wstring &backupPath)
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        const std::string folder = WideToUtf8(backupPath);
        // opendir proves that the folder can be listed, not just that it exists.
        DIR *listing = fs::is_directory(folder, ec) ? opendir(folder.c_str()) : nullptr;
        if (!listing)
            return DBERROR_NO_BACKUP;
        closedir(listing);
        const std::wstring manifest = backupPath + L"/Manifest.db";
        if (!fs::is_regular_file(WideToUtf8(manifest), ec))
            return DBERROR_NO_MANIFEST;
        FILE *file = OpenFileW(manifest, L"rb");
        if (!file)
            return DBERROR_NO_MANIFEST;
        // A single byte is enough to show the file can be read. An empty file also passes, because
        // fgetc then returns EOF with no error set.
        const bool readable = std::fgetc(file) != EOF || !std::ferror(file);
        std::fclose(file);
        return readable ? 0 : DBERROR_NO_MANIFEST;
    }
}

// Returns false on a null out, or when nothrow new cannot allocate the executor.
bool InitDBExecutor(IDBExecutor **out)
{
    if (!out)
        return false;
    InitSpdLogA("Vardex.log", nullptr);
    *out = new (std::nothrow) DBExecutor();
    return *out != nullptr;
}

void DBExecutor::Start()
{
    // Clears any earlier Stop, so a new scan is not cancelled before it begins.
    m_stop = false;
    // Copies of a damaged Manifest.db, also those the task builders made,
    // see the scan's stop and go when it ends, however it ends.
    CManifestSalvage &salvage = CManifestSalvage::Instance();
    salvage.BeginScan(&m_stop);
    // The destructor calls EndScan on every way out of Start, a thrown exception included.
    struct EndSalvage
    {
        CManifestSalvage &salvage;
        ~EndSalvage() { salvage.EndScan(); }
    } endSalvage {salvage};
    if (m_param.mode == DBMODE_BACKUP)
        ScanBackup();
    else if (m_param.mode == DBMODE_DEVICE)
        ScanDevice();
}

void DBExecutor::Stop()
{
    m_stop = true;
}

void DBExecutor::SetParam(const DBExecutorParam &param)
{
    m_param = param;
}

void DBExecutor::SetCallback(DBExecutorCallback callback, void *user)
{
    m_callback = callback;
    m_user = user;
}

std::wstring DBExecutor::GetWhatsAppOwner(std::wstring backupPath)
{
    return DBMediaManager::Instance().GetWhatsAppOwner(backupPath);
}

int DBExecutor::ConnectDevice(std::wstring udid)
{
    // Cleared here as well, so an earlier Stop does not cut the connect short.
    m_stop = false;
    VARDEX_LOG("ConnectDevice.");
    const int result = CDBAfcServiceBackup::Instance().ConnectDevice(udid, m_callback);
    VARDEX_LOG("ConnectDevice Finished. ret: %d", result);
    return result;
}

int DBExecutor::DisconnectDevice()
{
    VARDEX_LOG("DisconnectDevice.");
    const int result = CDBAfcServiceBackup::Instance().DisconnectDevice();
    VARDEX_LOG("DisconnectDevice Finished. ret: %d", result);
    return result;
}

int DBExecutor::ExportFromDevice(std::wstring localFolder, std::wstring devicePath, intptr_t user)
{
    // The caller's value travels as the event's user pointer, and the raw value also goes to
    // ExportFile.
    void *eventUser = reinterpret_cast<void *>(user);
    NotifyCallback(m_callback, DBSTATUS_PROGRESS, DBPROGRESS_SCAN_BEGIN, 0, nullptr, eventUser);
    // Once stopped, the export returns 1 and no DBPROGRESS_SCAN_END is sent.
    if (StopSeen())
        return NotConnected;
    const int result = CDBAfcServiceBackup::Instance().ExportFile(localFolder, devicePath, user, &m_stop);
    if (StopSeen())
        return NotConnected;
    NotifyCallback(m_callback, DBSTATUS_PROGRESS, DBPROGRESS_SCAN_END, 0, nullptr, eventUser);
    return result;
}

bool DBExecutor::StopSeen() const
{
    if (!m_stop)
        return false;
    DebugTraceA("Stop Task.\n");
    return true;
}

bool DBExecutor::BuildTasks(bool deviceMode, DBTaskList &tasks)
{
    // Example: a mask of 0b101 builds tasks for bit 1 and bit 4 only. Bits with no builder are
    // skipped without an error.
    for (int position = 0; position < CategoryBits; ++position) {
        if (StopSeen())
            return false;
        // The shift is done on an unsigned value, so position 31 is defined and gives a negative
        // int32_t.
        const int32_t bit = int32_t(1u << position);
        if (!(m_param.categoryMask & bit))
            continue;
        const DBTaskBuilder builder = deviceMode ? DeviceTaskBuilder(bit) : BackupTaskBuilder(bit);
        if (!builder)
            continue;
        const size_t before = tasks.size();
        // A device's library is read where PrepareDeviceScan copied it, the
        // output folder: the folder named as backup may not even exist.
        builder(deviceMode ? m_param.outputDir : m_param.backupPath, tasks);
        // A builder appends nothing when a database stayed locked, and a task
        // that carries its error when it could not read what it needed.
        int error = 0;
        // Compares against the size from before this builder, so each category is judged only by
        // what it appended itself.
        if (tasks.size() == before) {
            error = DBERROR_LOCKED;
        } else if (tasks.back()->error) {
            error = tasks.back()->error;
            // The failed task is dropped, and only its error is reported.
            tasks.pop_back();
        }
        if (error) {
            VARDEX_LOG("Scan Backup Error: category %d could not be read, error %d", bit, error);
            NotifyCategoryError(m_callback, bit, {error, {}}, false, m_user,
                                CManifestSalvage::Instance().UnreadablePages(m_param.backupPath + L"/Manifest.db"));
        }
    }
    return true;
}

// The folder is checked only when some selected category has a backup builder. Returns true when
// it failed the check and every such category has been told so.
bool DBExecutor::ReportUnusableBackup()
{
    bool wanted = false;
    // Stops at the first selected category that has a backup builder.
    for (int position = 0; position < CategoryBits && !wanted; ++position)
        wanted = (m_param.categoryMask & int32_t(1u << position)) && BackupTaskBuilder(int32_t(1u << position));
    const int error = wanted ? BackupFolderError(m_param.backupPath) : 0;
    if (!error)
        return false;
    VARDEX_LOGW(L"Scan Backup Error: %ls is no readable backup folder, error %d", m_param.backupPath.c_str(), error);
    for (int position = 0; position < CategoryBits; ++position) {
        const int32_t bit = int32_t(1u << position);
        if ((m_param.categoryMask & bit) && BackupTaskBuilder(bit))
            NotifyCategoryError(m_callback, bit, {error, {}}, false, m_user);
    }
    return true;
}

void DBExecutor::RunTasks(DBTaskList tasks, bool logSteps)
{
    // Each stop check below cuts the run short, skipping whatever notifications would have
    // followed.
    if (StopSeen())
        return;
    CVardex vardex(m_param.backupPath, m_callback);
    for (auto &task : tasks)
        vardex.AddTask(std::move(task));
    if (logSteps)
        VARDEX_LOG("scan task add success, datatype: %d", m_param.categoryMask);
    vardex.SetUser(m_user);
    vardex.SetStopFlag(&m_stop);
    if (StopSeen())
        return;

    NotifyCallback(m_callback, DBSTATUS_PROGRESS, DBPROGRESS_SCAN_BEGIN, 0, nullptr, m_user);
    if (StopSeen())
        return;
    if (logSteps)
        VARDEX_LOG("scan start, datatype: %d", m_param.categoryMask);
    vardex.Run();
    if (StopSeen())
        return;
    NotifyCallback(m_callback, DBSTATUS_PROGRESS, DBPROGRESS_SCAN_END, 0, nullptr, m_user);
}

void DBExecutor::ScanBackup()
{
    DBTaskList tasks;
    // Nothing is scanned in a folder that is no backup: each category is
    // reported as failed, then the scan begins and ends empty.
    if (!ReportUnusableBackup() && !BuildTasks(false, tasks))
        return;
    DBMediaManager &media = DBMediaManager::Instance();
    media.SetPaths(m_param.backupPath, m_param.outputDir, &m_stop);
    RunTasks(std::move(tasks), true);
    media.EndScan(); // also after a stop: nothing of this scan may leak into the next one
}

void DBExecutor::ScanDevice()
{
    DBMediaManager &media = DBMediaManager::Instance();
    media.SetPaths(m_param.backupPath, m_param.outputDir, &m_stop);
    // When the device library cannot be copied, the scan ends without SCAN_BEGIN or SCAN_END.
    if (!CDBAfcServiceBackup::Instance().PrepareDeviceScan()) {
        media.EndScan();
        return;
    }
    DBTaskList tasks;
    if (!StopSeen() && BuildTasks(true, tasks))
        RunTasks(std::move(tasks), false);
    media.EndScan();
}
