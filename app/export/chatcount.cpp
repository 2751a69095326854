/*
 * Decides which Messages, LINE and WhatsApp chats reach their pages and what they count. isWritten
 * picks the chats, and records gives a written chat one record plus one per message.
 * attachmentNotWritten names a missing attachment only when the sink's claim on its key succeeds;
 * otherwise it counts the message as written.
 */
#include "chatcount.h"

#include "chatmessagejson.h"
#include "devicedata.h"
#include "exportpages.h"
#include "exportsink.h"

namespace ChatCount
{

bool isWritten(int category, quint16 chatKind, int messages)
{
    switch (category) {
    case DeviceData::Messages:
        return messages > 0;
    case DeviceData::Line:
        // The kinds LINE's pages hold: one-to-one, group and Keep.
        return chatKind == 0 || chatKind == 2 || chatKind == 100;
    case DeviceData::WhatsApp:
        return true;
    default:
        return false;
    }
}

quint64 records(int category, quint16 chatKind, int messages)
{
    // Example: a LINE group chat (kind 2) of 5 messages counts 6 records; a Messages chat of 0
    // messages counts 0.
    return isWritten(category, chatKind, messages) ? quint64(messages) + 1 : 0;
}

void chatWritten()
{
    countWrittenRecord();
}

bool writesCopies(int category)
{
    return category == DeviceData::WhatsApp;
}

void attachmentNotWritten(int category, const QString &folder, const RecordFile &file)
{
    ExportSink *sink = ExportSink::current();
    if (!sink->claimAbsentFile(category, file.key, writesCopies(category))) {
        countWrittenRecord();
        return;
    }
    sink->fileNotWritten(file.source, ExportPages::attachmentTarget(folder, file.fileName()));
}

} // namespace ChatCount
