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

QString absentFileKey(const QString &listedName, qint64 time)
{
    return QString::number(time) + QLatin1Char('/') + listedName;
}

void attachmentNotWritten(int category, const QString &folder, const QString &source, const QString &name,
                          const QString &key)
{
    ExportSink *sink = ExportSink::current();
    if (sink->takeListedAbsentFile(category, key)) {
        countWrittenRecord();
        return;
    }
    const QString file = name.isEmpty() ? QFileInfo(source).fileName() : name;
    sink->fileNotWritten(source, ExportPages::attachmentTarget(folder, file));
}

} // namespace ChatCount
