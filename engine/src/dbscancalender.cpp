#include "dbscancalender.h"

#include "dbmediamanager.h"
#include "dbrecords.h"
#include "engineutil.h"

#include <cwchar>
#include <string_view>

namespace
{
    // Where the calendar keeps the files of its events: its own app's
    // folder, or where the event's row says. Another app's file of the same
    // name is never the event's.
    const wchar_t *const CalendarDomain = L"AppDomain-com.apple.mobilecal";
    const wchar_t *const CalendarAttachmentsFolder = L"Documents/Attachments/";
    const wchar_t *const HomeDomain = L"HomeDomain";
    // The columns the statements add after the fixed ones.
    constexpr int FirstOptionalColumn = 8;

    bool startsWith(std::wstring_view text, std::wstring_view prefix)
    {
        return text.substr(0, prefix.size()) == prefix;
    }

    int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // A file address's path: its %XX escapes read as the UTF-8 bytes they are.
    std::wstring filePathOfUrl(std::wstring_view url)
    {
        const std::string bytes = WideToUtf8(std::wstring(url));
        std::string path;
        for (size_t i = 0; i < bytes.size(); ++i) {
            const int high = bytes[i] == '%' && i + 2 < bytes.size() ? hexValue(bytes[i + 1]) : -1;
            const int low = high >= 0 ? hexValue(bytes[i + 2]) : -1;
            if (low >= 0) {
                path += char(high * 16 + low);
                i += 2;
            } else {
                path += bytes[i];
            }
        }
        return Utf8ToWide(path);
    }
}

void CDBScanCalender::ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t)
{
    STCalender record;
    record.summary = TextColumn(row, 0);
    record.startDate = DoubleColumn(row, 1);
    record.endDate = DoubleColumn(row, 2);
    record.description = TextColumn(row, 3);
    record.attachmentName = TextColumn(row, 4);
    Recorded recorded;
    recorded.path = NamedTextColumn(row, FirstOptionalColumn, "local_path");
    recorded.fileId = NamedTextColumn(row, FirstOptionalColumn, "file_id");
    recorded.identifier = NamedTextColumn(row, FirstOptionalColumn, "attachment_uuid");
    record.attachmentPath = AttachmentPath(record.attachmentName, recorded, &record.attachmentCandidates);
    record.attachmentSize = Int64Column(row, 5);
    record.allDay = IntColumn(row, 6);
    record.startTimeZone = TextColumn(row, 7);
    const std::wstring eventId = NamedTextColumn(row, FirstOptionalColumn, "event_id");
    record.eventId = eventId.empty() ? 0 : std::wcstoll(eventId.c_str(), nullptr, 10);
    Deliver(callback, DBAPP_CALENDAR, 0, &record, user);
}

std::wstring CDBScanCalender::RecordedRelativePath(const std::wstring &recorded, bool *inHome)
{
    if (inHome)
        *inHome = false;
    std::wstring path = recorded;
    if (startsWith(path, L"file://")) {
        path = filePathOfUrl(std::wstring_view(path).substr(7));
        if (startsWith(path, L"localhost/"))
            path.erase(0, 9);
    } else if (path.find(L"://") != std::wstring::npos) {
        return {}; // a web address: no file of the backup
    }
    if (startsWith(path, L"/private/var/"))
        path.erase(0, 8);
    const std::wstring homeRelative = DBMediaManager::HomeRelativePath(path);
    bool home = homeRelative != path;
    path = homeRelative;
    // An app's own folder on the phone is its domain's root in the file list.
    const std::wstring_view containers = L"Containers/Data/Application/";
    if (startsWith(path, containers)) {
        const size_t app = path.find(L'/', containers.size());
        path = app == std::wstring::npos ? std::wstring() : path.substr(app + 1);
        home = false;
    }
    if (startsWith(path, L"/"))
        return {};
    if (inHome)
        *inHome = home;
    return path;
}

std::wstring CDBScanCalender::AttachmentPath(const std::wstring &name, const Recorded &recorded,
                                            std::vector<std::wstring> *candidates)
{
    if (name.empty())
        return {};
    const DBMediaManager &media = DBMediaManager::Instance();
    std::wstring fileId;
    bool inHome = false;
    const std::wstring relativePath = RecordedRelativePath(recorded.path, &inHome);
    if (!relativePath.empty()) {
        // The calendar's own app first, as for a file named alone; the home
        // folder only for a place in it: a path in an app's folder names
        // nothing of the home folder's, whose namesake is another file.
        fileId = media.FindFileIdByDomainPath(CalendarDomain, relativePath);
        if (fileId.empty() && inHome)
            fileId = media.FindFileIdByDomainPath(HomeDomain, relativePath);
    }
    // Points into the backup; the file is copied only when exported.
    if (!fileId.empty())
        return media.HeldFilePath(fileId);
    return media.HeldFileByName(CalendarDomain, CalendarAttachmentsFolder, name,
                                {recorded.identifier, recorded.fileId}, candidates);
}
