/*
 * Free helpers for the record types: turning a stored message text back into what was sent, naming
 * a LINE attachment, mapping WhatsApp message types to kinds and telling which kinds carry a file,
 * and registering every record type with Qt's meta-type system so records can travel inside
 * QVariants and queued signals.
 */
#include "devicedata.h"

#include "categorytable.h"

#include <QFileInfo>

namespace DeviceData {

// Delegates to CategoryTable::engineBit; this file adds no mapping of its own.
int engineCategoryOf(int dataCategory)
{
    return CategoryTable::engineBit(dataCategory);
}

QString plainMessageText(const QString &stored)
{
    // A text without '&' can hold none of the three entities, so it comes back unchanged and the
    // replacements are skipped.
    if (!stored.contains(QLatin1Char('&')))
        return stored;
    QString text = stored;
    // Worked case: "&amp;lt;b&amp;gt;" contains neither "&lt;" nor "&gt;", so the first two
    // replacements leave it alone, and the last one gives "&lt;b&gt;"; replacing "&amp;" first
    // would wrongly give "<b>".
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    // Last: a typed "&lt;" is stored as "&amp;lt;".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

QString LineInfo::attachmentName() const
{
    // The message's own media name wins; when it is empty, the last component of filePath is used,
    // so "/x/y/img.jpg" gives "img.jpg".
    return contentText.isEmpty() ? QFileInfo(filePath).fileName() : contentText;
}

WaKind waKindOf(int messageType)
{
    // Several WhatsApp types share one kind (1, 38 and 42 are all pictures); any type not listed
    // here, negative ones included, falls to Unsupported.
    switch (messageType) {
    case 0: case 6: case 7: return WaKind::Text;
    case 1: case 38: case 42: return WaKind::Picture;
    case 15: return WaKind::Sticker;
    case 2: case 13: case 39: return WaKind::Video;
    case 11: return WaKind::Animation;
    case 3: return WaKind::Audio;
    case 4: return WaKind::ContactCard;
    case 5: return WaKind::Location;
    case 8: return WaKind::Document;
    case 10: return WaKind::Call;
    case 12: return WaKind::Expired;
    case 14: return WaKind::Deleted;
    default: return WaKind::Unsupported;
    }
}

bool carriesFile(WaKind kind)
{
    switch (kind) {
    case WaKind::Picture:
    case WaKind::Sticker:
    case WaKind::Video:
    case WaKind::Animation:
    case WaKind::Audio:
    case WaKind::ContactCard:
    case WaKind::Document:
        return true;
    case WaKind::Text:
    case WaKind::Location:
    case WaKind::Call:
    case WaKind::Expired:
    case WaKind::Deleted:
    case WaKind::Unsupported:
        return false;
    }
    // Reached only for a value outside the enumerators, which is then treated as carrying no file.
    return false;
}

// Registers both T and QList<T> under the names given, so each can be looked up by that name.
template <typename T>
static void registerRecord(const char *name, const char *listName)
{
    qRegisterMetaType<T>(name);
    qRegisterMetaType<QList<T>>(listName);
}

void registerMetaTypes()
{
    qRegisterMetaType<GroupType>("DeviceData::GroupType");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    registerRecord<SMSInfo>("DeviceData::SMSInfo", "QList<DeviceData::SMSInfo>");
    registerRecord<SMSSessionInfo>("DeviceData::SMSSessionInfo", "QList<DeviceData::SMSSessionInfo>");
    registerRecord<ContactInfo>("DeviceData::ContactInfo", "QList<DeviceData::ContactInfo>");
    registerRecord<CHFTInfo>("DeviceData::CHFTInfo", "QList<DeviceData::CHFTInfo>");
    registerRecord<SafariInfo>("DeviceData::SafariInfo", "QList<DeviceData::SafariInfo>");
    registerRecord<VMMInfo>("DeviceData::VMMInfo", "QList<DeviceData::VMMInfo>");
    registerRecord<MediaInfo>("DeviceData::MediaInfo", "QList<DeviceData::MediaInfo>");
    registerRecord<NotesInfo>("DeviceData::NotesInfo", "QList<DeviceData::NotesInfo>");
    registerRecord<CalenderReminderInfo>("DeviceData::CalenderReminderInfo",
                                         "QList<DeviceData::CalenderReminderInfo>");
    registerRecord<DocumentInfo>("DeviceData::DocumentInfo", "QList<DeviceData::DocumentInfo>");
    registerRecord<LineSessionInfo>("DeviceData::LineSessionInfo", "QList<DeviceData::LineSessionInfo>");
    registerRecord<WaSessionInfo>("DeviceData::WaSessionInfo", "QList<DeviceData::WaSessionInfo>");
    registerRecord<LineInfo>("DeviceData::LineInfo", "QList<DeviceData::LineInfo>");
    registerRecord<WaMessageInfo>("DeviceData::WaMessageInfo", "QList<DeviceData::WaMessageInfo>");
    registerRecord<Vx::DataItemInfo>("Vx::DataItemInfo", "QList<Vx::DataItemInfo>");
}

} // namespace DeviceData
