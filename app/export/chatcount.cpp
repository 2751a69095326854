#include "chatcount.h"

#include "chatmessagejson.h"
#include "devicedata.h"
#include "exportpages.h"
#include "exportsink.h"

#include <QFileInfo>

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
    return isWritten(category, chatKind, messages) ? quint64(messages) + 1 : 0;
}

void chatWritten()
{
    countWrittenRecord();
}

void attachmentNotWritten(int category, const QString &folder, const QString &source, const QString &name,
                          const QString &key)
{
    ExportSink *sink = ExportSink::current();
    // WhatsApp writes a message again as its starred copy and in a reply's
    // quote; a message of the others is written once.
    if (!sink->claimAbsentFile(category, key, category == DeviceData::WhatsApp)) {
        countWrittenRecord();
        return;
    }
    const QString file = name.isEmpty() ? QFileInfo(source).fileName() : name;
    sink->fileNotWritten(source, ExportPages::attachmentTarget(folder, file));
}

} // namespace ChatCount
