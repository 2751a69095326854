#include "dbscansms.h"

#include "dbmediamanager.h"
#include "dbrecords.h"
#include "streamtyped.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace
{
    constexpr wchar_t ObjectReplacement = L'\uFFFC';
    constexpr int TextQuery = 0;
    constexpr int AttachmentQuery = SMS_ATTACHMENT_SUBTYPE;
    constexpr int MemberQuery = SMS_MEMBER_SUBTYPE;
    // Where the statements carry the archived text, it follows their other columns.
    constexpr int TextBodyColumn = 13;
    constexpr int AttachmentBodyColumn = 14;
    // Where the phone keeps the files of its messages.
    const wchar_t *const AttachmentsDomain = L"MediaDomain";
    const wchar_t *const AttachmentsFolder = L"Library/SMS/Attachments/";
}

void CDBScanSMS::ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t queryIndex)
{
    switch (queryIndex) {
    case TextQuery: ProcessMessage(row, user, callback, queryIndex); break;
    case AttachmentQuery: ProcessAttachmentMessage(row, user, callback, queryIndex); break;
    case MemberQuery: ProcessChatMember(row, user, callback, queryIndex); break;
    default: break;
    }
}

void CDBScanSMS::ProcessMessage(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t queryIndex)
{
    // U+FFFC stands where an attachment sat in the text; a text of nothing
    // else is an attachment-only message, which query 1 delivers.
    std::wstring text = MessageText(row, TextBodyColumn);
    text.erase(std::remove(text.begin(), text.end(), ObjectReplacement), text.end());
    if (text.empty())
        return;

    STSMS record;
    ReadMessageColumns(row, 9, record);
    record.text = std::move(text);
    record.roomName = NamedTextColumn(row, TextBodyColumn, "cache_roomnames");
    Deliver(callback, DBAPP_SMS, queryIndex, &record, user);
}

void CDBScanSMS::ProcessAttachmentMessage(sqlite3_stmt *row, void *user, DBExecutorCallback callback,
                                          int32_t queryIndex)
{
    const std::wstring storedPath = TextColumn(row, 9);
    if (storedPath.empty())
        return;

    STSMS record;
    ReadMessageColumns(row, 10, record);
    record.text = MessageText(row, AttachmentBodyColumn);
    record.attachmentFile = CopyAttachment(storedPath);
    record.attachmentName = AttachmentName(row, storedPath);
    record.roomName = NamedTextColumn(row, AttachmentBodyColumn, "cache_roomnames");
    // Delivered also when the backup does not hold the file.
    Deliver(callback, DBAPP_SMS, queryIndex, &record, user);
}

void CDBScanSMS::ProcessChatMember(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t queryIndex)
{
    STSMSmember record;
    record.chatId = IntColumn(row, 0);
    record.id = TextColumn(row, 1);
    record.uncanonicalizedId = TextColumn(row, 2);
    record.country = TextColumn(row, 3);
    record.service = TextColumn(row, 4);
    Deliver(callback, DBAPP_SMS, queryIndex, &record, user);
}

// The columns both message queries share: 0 to 8 (but the text, 5), and the
// four flags from flagsColumn on (the attachment query has its file name
// before them).
void CDBScanSMS::ReadMessageColumns(sqlite3_stmt *row, int flagsColumn, STSMS &record)
{
    record.groupId = IntColumn(row, 0);
    record.isGroup = IntColumn(row, 1) != 0;
    record.id = TextColumn(row, 2);
    record.uncanonicalizedId = TextColumn(row, 3);
    record.subject = TextColumn(row, 4);
    record.service = TextColumn(row, 6);
    record.date = Int64Column(row, 7);
    record.country = TextColumn(row, 8);
    record.isFromMe = IntColumn(row, flagsColumn);
    record.isForward = IntColumn(row, flagsColumn + 1);
    record.error = IntColumn(row, flagsColumn + 2);
    record.isDeleted = IntColumn(row, flagsColumn + 3) != 0;
}

// Newer phones leave the text column empty and keep the text only in the
// archived attributedBody, which the statements add where the table has it.
std::wstring CDBScanSMS::MessageText(sqlite3_stmt *row, int bodyColumn)
{
    std::wstring text = TextColumn(row, 5);
    if (!text.empty() || bodyColumn >= sqlite3_column_count(row))
        return text;
    const char *name = sqlite3_column_name(row, bodyColumn);
    if (!name || std::strcmp(name, "attributedBody") != 0)
        return text;
    const void *body = sqlite3_column_blob(row, bodyColumn);
    const int size = sqlite3_column_bytes(row, bodyColumn);
    return body ? StreamTypedText(static_cast<const uint8_t *>(body), size_t(size)) : text;
}

std::wstring CDBScanSMS::AttachmentName(sqlite3_stmt *row, const std::wstring &storedPath)
{
    std::wstring transferName = NamedTextColumn(row, AttachmentBodyColumn, "transfer_name");
    // A transfer name is a bare name; anything with a folder in it is not trusted as one.
    const size_t folder = transferName.find_last_of(L"/\\");
    if (folder != std::wstring::npos)
        transferName.erase(0, folder + 1);
    if (!transferName.empty())
        return transferName;
    const size_t slash = storedPath.rfind(L'/');
    return slash == std::wstring::npos ? storedPath : storedPath.substr(slash + 1);
}

// Copies the attachment into the output folder: first by its exact relative
// path (Messages keeps its attachments in MediaDomain; by its stored name
// where Manifest.db cannot be read), then by its bare file name among the
// Messages attachments, which finds a file that the backup keeps under
// another folder of theirs. A file of that name elsewhere (another app's,
// the camera roll's) is someone else's: the attachment is then one the
// backup lacks. Returns the copy's path, or "".
std::wstring CDBScanSMS::CopyAttachment(const std::wstring &storedPath)
{
    const DBMediaManager &media = DBMediaManager::Instance();
    const std::wstring relativePath = DBMediaManager::HomeRelativePath(storedPath);
    std::wstring copy = media.ExportByDomainPath(AttachmentsDomain, relativePath);
    if (!copy.empty())
        return copy;
    const size_t slash = relativePath.rfind(L'/');
    if (slash == std::wstring::npos || slash + 1 == relativePath.size())
        return {};
    const std::wstring name = relativePath.substr(slash + 1);
    return media.CopyBackupFile(media.FindFileIdByNameIn(AttachmentsDomain, AttachmentsFolder, name),
                                DBMediaManager::GetExtension(name));
}
