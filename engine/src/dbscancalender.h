#pragma once

#include "idbprocessor.h"

#include <string>
#include <vector>

// Turns the rows of the calendar events queries into records.
class CDBScanCalender : public IDBProcessor
{
public:
    void ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t queryIndex) override;

    // The relative path in the file list of the place where the calendar
    // recorded an attachment's file (a path or a file address on the
    // phone); "" for one outside the user's folders, or a web address.
    // inHome tells whether it lies in the user's home folder itself, not in
    // an app's own folder (or given relative, which the calendar's app is).
    static std::wstring RecordedRelativePath(const std::wstring &recorded, bool *inHome = nullptr);

private:
    // What the calendar recorded for an attachment.
    struct Recorded
    {
        std::wstring path;       // where it keeps the file, or ""
        std::wstring fileId;     // the row of its file
        std::wstring identifier; // its own identifier
    };
    // The attachment's file inside the backup: at the path the calendar
    // recorded for it, else by its exact name among the calendar's own
    // attachments; "" when the backup does not hold it, or holds several
    // of its name that nothing tells apart (candidates).
    static std::wstring AttachmentPath(const std::wstring &name, const Recorded &recorded,
                                       std::vector<std::wstring> *candidates);
};
