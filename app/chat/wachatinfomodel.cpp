/*
 * Builds the rows a QML chat pane shows for one WhatsApp session. showSession stores the session,
 * its messages and the keyword, then gives the ChatInfoModel base a record count and an index
 * task. That task emits two entries for each message the keyword matches. recordRow later turns a
 * record number into a timestamp row via timestampRow or a message row via messageRow. messageRow
 * maps the message kind to a message type and fills the keys the QML reads. roleTable adds this
 * provider's role names to the shared ones.
 */
#include "wachatinfomodel.h"

#include "chatsummarytexts.h"
#include "formatutils.h"

#include <QObject>

#include <charconv>

using DeviceData::WaMessageInfo;
using DeviceData::WaSessionInfo;

// Passed to the base constructor as this model's provider name.
const char *const WaChatInfoModel::ProviderName = "waProvider";

namespace
{
    // A variant of another type yields a shared empty message, so callers always get a reference.
    // Otherwise the reference points into the variant's data and must not outlive it.
    const WaMessageInfo &messageOf(const QVariant &record)
    {
        static const WaMessageInfo empty;
        if (record.userType() != qMetaTypeId<WaMessageInfo>())
            return empty;
        return *static_cast<const WaMessageInfo *>(record.constData());
    }

    // Unlisted states give an empty string, and messageRow then leaves sendstatusImg out of the
    // row.
    QString sendStateImage(int state)
    {
        switch (state) {
        case 1:
        case 12: return QStringLiteral("qrc:/Images/wa/status_senting_icon.png");
        case 3: return QStringLiteral("qrc:/Images/wa/status_sentfall_icon.png");
        case 6: return QStringLiteral("qrc:/Images/wa/status_arrived_icon.png");
        case 8: return QStringLiteral("qrc:/Images/wa/status_readed_icon.png");
        case 9: return QStringLiteral("qrc:/Images/wa/status_waitting_icon.png");
        default: return QString();
        }
    }

    // The shortest text that reads back as the same float.
    QString shortestNumber(float value)
    {
        // std::to_chars without a format writes the shortest form that reads back exactly, for
        // example "0.1" for 0.1f. It writes no terminator, so the length comes from result.ptr.
        char text[32];
        const auto result = std::to_chars(text, text + sizeof text, value);
        return QString::fromLatin1(text, int(result.ptr - text));
    }
}

WaChatInfoModel::WaChatInfoModel(QObject *parent)
    : ChatInfoModel(ProviderName, parent)
{
}

const QHash<int, QByteArray> &WaChatInfoModel::roleTable() const
{
    // Built once on first use and shared by every instance.
    static const QHash<int, QByteArray> roles = [] {
        QHash<int, QByteArray> table = sharedRoles("isExist");
        table.insert({{IsGifRole, "isGif"},
                      {SourceRowIdRole, "sourceRowId"},
                      {SendStatusImgRole, "sendstatusImg"},
                      {CallTypeRole, "callType"},
                      {IsAbsentRole, "isAbsent"}});
        return table;
    }();
    return roles;
}

QString WaChatInfoModel::messageText(const QString &text, int messageType) const
{
    // System and call texts go through waSystemMessageText; every other type is returned as
    // stored.
    if (messageType == MSG_SystemMessages || messageType == MSG_VoiceCall)
        return waSystemMessageText(text);
    return text;
}


QString WaChatInfoModel::locationText(float longitude, float latitude)
{
    // For example longitude 12.5 and latitude -3.25 give "(Long:12.5 Lat:-3.25)".
    return QStringLiteral("(Long:%1 Lat:%2)").arg(shortestNumber(longitude), shortestNumber(latitude));
}

QVariantHash WaChatInfoModel::timestampRow(const WaMessageInfo &message, const QString &pattern)
{
    // The keyword travels as regExp so the pane can mark it in the date text.
    return {{QStringLiteral("messageType"), int(MSG_Timestamp)},
            {QStringLiteral("regExp"), pattern},
            {QStringLiteral("message"), message.dateTimeText},
            {QStringLiteral("alignment"), TimestampAlignment}};
}

QVariantHash WaChatInfoModel::messageRow(const WaMessageInfo &message, int sessionId, int row)
{
    QVariantHash hash;
    hash.insert(QStringLiteral("isExist"), message.mediaExists);
    hash.insert(QStringLiteral("isAbsent"), message.mediaAbsent());
    // True only for a message that carries a file whose media is not present.
    hash.insert(QStringLiteral("fileMissing"), message.carriesFile() && !message.mediaExists);
    hash.insert(QStringLiteral("isQuote"), message.isQuote);
    // Our WhatsApp records carry no deleted flag.
    hash.insert(QStringLiteral("isDeleted"), false);
    hash.insert(QStringLiteral("alignment"), int(message.direction));
    hash.insert(QStringLiteral("mediaName"), message.fileName);
    hash.insert(QStringLiteral("isMediaCaption"), !message.mediaTitle.isEmpty());
    hash.insert(QStringLiteral("sender"), message.senderName);
    // For example session 7, record 42 gives "7|42".
    hash.insert(QStringLiteral("sourceRowId"), QStringLiteral("%1|%2").arg(sessionId).arg(row));
    hash.insert(QStringLiteral("sendState"), message.messageStatus);
    const QString image = sendStateImage(message.messageStatus);
    if (!image.isEmpty())
        hash.insert(QStringLiteral("sendstatusImg"), image);

    // The media and text helpers set messageType and their own keys. A kind that skips a key
    // leaves it absent from the hash.
    const auto media = [&](int type) {
        hash.insert(QStringLiteral("messageType"), type);
        hash.insert(QStringLiteral("localPath"), message.mediaPath);
        hash.insert(QStringLiteral("thumbnailPath"), message.thumbnailPath);
        hash.insert(QStringLiteral("mediaCaption"), message.mediaTitle);
    };
    const auto text = [&](int type, const QString &value) {
        hash.insert(QStringLiteral("messageType"), type);
        hash.insert(QStringLiteral("message"), value);
    };
    using DeviceData::WaKind;
    switch (message.kind()) {
    case WaKind::Text:
        // As sent: the store keeps "<" and ">" as entities.
        text(message.isSystemText ? MSG_SystemMessages : MSG_Text, DeviceData::plainMessageText(message.text));
        break;
    case WaKind::Picture:
    case WaKind::Sticker:
        media(MSG_Image);
        break;
    case WaKind::Video:
        media(MSG_Video);
        break;
    case WaKind::Animation:
        media(MSG_Video);
        hash.insert(QStringLiteral("isGif"), true);
        break;
    case WaKind::Audio:
        // Voice notes get a formatted duration, other audio an empty string, so the key is always
        // present for audio.
        if (message.isVoiceNote()) {
            text(MSG_Voice, message.fileName);
            hash.insert(QStringLiteral("mediaDuration"), formatDuration(message.movieDuration));
        } else {
            text(MSG_Audio, message.fileName);
            hash.insert(QStringLiteral("mediaDuration"), QString());
        }
        hash.insert(QStringLiteral("localPath"), message.mediaPath);
        break;
    case WaKind::ContactCard:
        text(MSG_ContactCard, message.fileName);
        hash.insert(QStringLiteral("localPath"), message.mediaPath);
        break;
    case WaKind::Location:
        // Falls back to the coordinates when the location has no title.
        text(MSG_Location, message.mediaTitle.isEmpty() ? locationText(message.longitude, message.latitude)
                                                         : message.mediaTitle);
        break;
    case WaKind::Document:
        text(MSG_Document, message.fileName);
        hash.insert(QStringLiteral("localPath"), message.mediaPath);
        hash.insert(QStringLiteral("attachmentSize"), message.fileSizeText);
        break;
    case WaKind::Call: {
        const QString call = DeviceData::plainMessageText(message.text);
        text(MSG_VoiceCall, call);
        // True only when the call text contains "started a video call", in any case; every other
        // call reads as voice.
        hash.insert(QStringLiteral("callType"),
                    call.contains(QLatin1String("started a video call"), Qt::CaseInsensitive));
        break;
    }
    case WaKind::Expired:
        text(MSG_Unsent, QObject::tr("This file has expired!"));
        break;
    case WaKind::Deleted:
        text(MSG_SystemMessages, QObject::tr("This message has been deleted!"));
        break;
    case WaKind::Unsupported:
        text(MSG_SystemMessages, QObject::tr("Unsupported data type!"));
        break;
    }
    return hash;
}

void WaChatInfoModel::showSession(const WaSessionInfo &session, const QList<QVariant> &messages,
                                  const QString &keyword)
{
    // Stored before showRecords so recordRow and recordTime read this session's data.
    m_session = session;
    m_messages = messages;
    m_pattern = keyword;
    setKeyword(keyword);
    // Captures copies, so the task does not read the members that a later showSession replaces.
    const IndexTask task = [session, messages, keyword](const std::atomic<bool> &cancelled,
                                                          QVector<quint32> &index) {
        for (int i = 0; i < messages.size(); ++i) {
            // Checks the cancel flag at i = 0, 4096, 8192 and so on; a cancel returns false.
            if ((i & 0xFFF) == 0 && cancelled)
                return false;
            if (!waMessageMatches(keyword, messageOf(messages.at(i)), session))
                continue;
            // Message i becomes 2i then 2i+1, so message 5 gives 10 and 11: one entry with the low
            // bit clear and one with it set.
            index.append(quint32(i) << 1);
            index.append((quint32(i) << 1) | 1);
        }
        return true;
    };
    showRecords(messages.size(), keyword.isEmpty(), task);
}

QVariantHash WaChatInfoModel::recordRow(int record, bool message) const
{
    // An out-of-range record gives an empty row instead of reading past the list.
    if (record < 0 || record >= m_messages.size())
        return {};
    const WaMessageInfo &info = messageOf(m_messages.at(record));
    return message ? messageRow(info, m_session.id, record) : timestampRow(info, m_pattern);
}

QString WaChatInfoModel::recordTime(int record) const
{
    if (record < 0 || record >= m_messages.size())
        return QString();
    return messageOf(m_messages.at(record)).dateTimeText;
}

QString WaChatInfoModel::waMessageSummaryRegExp(const QRegExp &pattern, const QVariant &message) const
{
    // Other variant types give an empty string. The :: call reaches the free function of the same
    // name, not this member.
    if (message.userType() != qMetaTypeId<WaMessageInfo>())
        return QString();
    return ::waMessageSummaryRegExp(pattern, messageOf(message));
}
