/*
 * Builds one voice memo record per row and delivers it. Label, date, duration and the deleted flag
 * are read directly; SearchText reduces the stored path to a searchable name, and CopyRecording
 * looks that name up among the recordings and copies the file out.
 */
#include "dbscanvoicememo.h"

#include "dbmediamanager.h"
#include "dbrecords.h"

void CDBScanVoicememo::ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t)
{
    STVoicememo memo;
    memo.label = TextColumn(row, 0);
    memo.date = Int64Column(row, 1);
    memo.duration = DoubleColumn(row, 2);
    memo.file = CopyRecording(SearchText(TextColumn(row, 3)));
    memo.deleted = IntColumn(row, 4) != 0;
    Deliver(callback, DBAPP_VOICEMEMO, 0, &memo, user);
}

// The recording of that name where Voice Memos keeps its recordings, never
// another app's file of the same name.
std::wstring CDBScanVoicememo::CopyRecording(const std::wstring &searchText)
{
    // SearchText keeps the leading '/' of an absolute path's tail, which is dropped here:
    // "/var/x/Recordings/a.m4a" becomes "/a.m4a", then "a.m4a".
    const std::wstring name = searchText.empty() || searchText.front() != L'/' ? searchText : searchText.substr(1);
    if (name.empty())
        return {};
    const DBMediaManager &media = DBMediaManager::Instance();
    std::wstring fileId = media.FindFileIdByNameIn(L"MediaDomain", L"Media/Recordings/", name);
    // The app's shared group domain is searched only when the recordings folder has no file of
    // that name.
    if (fileId.empty())
        fileId = media.FindFileIdByNameIn(L"AppDomainGroup-group.com.apple.VoiceMemos.shared", L"", name);
    return media.CopyBackupFile(fileId, DBMediaManager::GetExtension(name));
}

std::wstring CDBScanVoicememo::SearchText(const std::wstring &storedPath)
{
    if (storedPath.empty() || storedPath.front() != L'/')
        return storedPath;
    // rfind always finds the leading '/', so a path ending in '/' gives a bare "/", which is
    // turned into "".
    const std::wstring tail = storedPath.substr(storedPath.rfind(L'/'));
    return tail.size() > 1 ? tail : std::wstring();
}
