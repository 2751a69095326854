#include "chatcount.h"

#include "chatdatafiles.h"
#include "chatmessagejson.h"
#include "devicedata.h"

namespace ChatCount
{

bool isWritten(int category, quint16 chatKind, int messages)
{
    switch (category) {
    case DeviceData::Messages:
        return messages > 0;
    case DeviceData::Line:
        return isWrittenLineChat(chatKind);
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

} // namespace ChatCount
