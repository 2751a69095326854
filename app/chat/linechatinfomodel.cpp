/*
 * Builds the message pane's rows for one chat session or for a set of Keep sessions. show()
 * numbers all messages of the given conversations in one sequence, records each conversation's
 * first number, and hands the base a task that picks the records to list. Each picked record gives
 * a time-stamp row and, when its content type maps to a drawn message type, a message row as well.
 * recordAt finds a record's conversation and position by binary search over the first numbers.
 * Each message row carries a "sessionId|row" source id, the form postChatRequest splits.
 */
#include "linechatinfomodel.h"

#include "chatsummarytexts.h"
#include "deviceparser.h"
#include "formatutils.h"

#include <QtMath>

#include <algorithm>

using DeviceData::LineInfo;

const char *const LineChatInfoModel::ProviderName = "LineProvider";

namespace
{
    // A keep type with no kind of its own ("Other").
    constexpr int OtherKeepType = 5;

    // Several stored codes share one pane type; any code not listed gives MSG_Unknown, which gets
    // no message row.
    int messageTypeOf(int contentType)
    {
        switch (contentType) {
        case 0:
        case 107: return ChatInfoModel::MSG_Text;
        case 1:
        case 96:
        case 112: return ChatInfoModel::MSG_Image;
        case 2: return ChatInfoModel::MSG_Video;
        case 3: return ChatInfoModel::MSG_Voice;
        case 6: return ChatInfoModel::MSG_VoiceCall;
        case 7: return ChatInfoModel::MSG_Emojis;
        case 13: return ChatInfoModel::MSG_ContactCard;
        case 14: return ChatInfoModel::MSG_Document;
        case 18: return ChatInfoModel::MSG_SystemMessages;
        case 100: return ChatInfoModel::MSG_Location;
        default: return ChatInfoModel::MSG_Unknown;
        }
    }

    int contentTypeOf(const LineInfo &message)
    {
        // Only the low 16 bits of the content type are used, so both switches compare those bits.
        return quint16(message.contentType);
    }
}

LineChatInfoModel::LineChatInfoModel(QObject *parent)
    : ChatInfoModel(ProviderName, parent)
{
}

const QHash<int, QByteArray> &LineChatInfoModel::roleTable() const
{
    // Built once on the first call: the shared roles with presence named "isExits", plus the three
    // roles of this model.
    static const QHash<int, QByteArray> roles = [] {
        QHash<int, QByteArray> table = sharedRoles("isExits");
        table.insert({{CallTypeRole, "callType"},
                      {IsGroupMessageRole, "isGroupMessage"},
                      {SourceRowIdRole, "sourceRowId"}});
        return table;
    }();
    return roles;
}

QString LineChatInfoModel::messageText(const QString &text, int messageType) const
{
    // Only system messages are rewritten through callEndedText.
    return messageType == MSG_SystemMessages ? callEndedText(text) : text;
}


bool LineChatInfoModel::fitsKeepType(int keepType, int contentType)
{
    // Types 0 to 4 each accept a fixed set of codes; any other type, 5 included, accepts the codes
    // 100 and 13.
    switch (keepType) {
    case 0: return contentType == 0 || contentType == 107 || contentType == 18;
    case 1: return contentType == 1 || contentType == 96 || contentType == 112 || contentType == 7;
    case 2: return contentType == 2;
    case 3: return contentType == 3;
    case 4: return contentType == 14;
    default: return contentType == 100 || contentType == 13;
    }
}

bool LineChatInfoModel::hasMessageRow(int contentType)
{
    return messageTypeOf(contentType) != MSG_Unknown;
}

QVariantHash LineChatInfoModel::timestampRow(const LineInfo &message)
{
    return {{QStringLiteral("messageType"), int(MSG_Timestamp)},
            {QStringLiteral("message"), message.dateTimeText},
            {QStringLiteral("alignment"), TimestampAlignment}};
}

QVariantHash LineChatInfoModel::messageRow(const LineInfo &message, int sessionId, int row)
{
    const int contentType = contentTypeOf(message);
    const int type = messageTypeOf(contentType);
    if (type == MSG_Unknown)
        return {};
    QVariantHash hash;
    hash.insert(QStringLiteral("messageType"), type);
    switch (type) {
    case MSG_Text:
    case MSG_SystemMessages:
    case MSG_Location:
        hash.insert(QStringLiteral("message"), message.text);
        break;
    case MSG_ContactCard:
        hash.insert(QStringLiteral("message"), message.extraText3);
        break;
    case MSG_VoiceCall:
        hash.insert(QStringLiteral("mediaDuration"), lineCallText(message));
        break;
    case MSG_Voice:
        hash.insert(QStringLiteral("message"), message.contentText);
        // The record keeps the length in milliseconds.
        hash.insert(QStringLiteral("mediaDuration"), formatDuration(qRound(message.latitude / 1000.0)));
        break;
    default:
        hash.insert(QStringLiteral("message"), message.contentText);
        break;
    }
    hash.insert(QStringLiteral("isExits"), message.valid);
    // Only a message with a file reads invalid when the file is not there; a
    // sticker draws its stand-in picture either way.
    hash.insert(QStringLiteral("fileMissing"), !message.valid && type != MSG_Emojis);
    hash.insert(QStringLiteral("isDeleted"), message.spare);
    hash.insert(QStringLiteral("mediaCaption"), QString());
    hash.insert(QStringLiteral("isMediaCaption"), false);
    hash.insert(QStringLiteral("callType"), message.extraNumber);
    hash.insert(QStringLiteral("isGroupMessage"), message.ownFlag);
    hash.insert(QStringLiteral("alignment"), int(message.direction));
    hash.insert(QStringLiteral("localPath"), message.filePath);
    hash.insert(QStringLiteral("thumbnailPath"), message.altPath);
    hash.insert(QStringLiteral("mediaName"), message.contentText);
    hash.insert(QStringLiteral("attachmentSize"), message.sizeText);
    hash.insert(QStringLiteral("sendState"), message.sendStatus);
    hash.insert(QStringLiteral("sender"), DeviceParser::instance()->displayName(message.senderMid));
    // Session 7, row 3 gives "7|3".
    hash.insert(QStringLiteral("sourceRowId"), QStringLiteral("%1|%2").arg(sessionId).arg(row));
    return hash;
}

void LineChatInfoModel::showSession(const Conversation &conversation, const QString &keyword)
{
    // keepType -1 turns off the type filter in show().
    show({conversation}, -1, keyword);
}

void LineChatInfoModel::showKeep(const QVector<Conversation> &keep, int keepType, const QString &keyword)
{
    // Clamped to 0..5: 9 becomes 5 and -2 becomes 0.
    show(keep, qBound(0, keepType, OtherKeepType), keyword);
}

void LineChatInfoModel::show(const QVector<Conversation> &conversations, int keepType, const QString &keyword)
{
    m_conversations = conversations;
    m_firsts.clear();
    // Conversations of 3, 0 and 5 messages give firsts 0, 3 and 3, and 8 records in all.
    int records = 0;
    for (const Conversation &conversation : conversations) {
        m_firsts.append(records);
        records += conversation.messages.size();
    }
    setKeyword(keyword);
    // The task captures copies of the conversations, the type and the keyword, so it reads no
    // member state while it runs.
    const IndexTask task = [conversations, keepType, keyword](const std::atomic<bool> &cancelled,
                                                              QVector<quint32> &index) {
        quint32 record = 0;
        for (const Conversation &conversation : conversations) {
            for (const LineInfo &message : conversation.messages) {
                const quint32 number = record++;
                // Cancellation is checked once every 4096 records.
                if ((number & 0xFFF) == 0 && cancelled)
                    return false;
                const int contentType = contentTypeOf(message);
                if (keepType >= 0 && !fitsKeepType(keepType, contentType))
                    continue;
                // A session found by its name shows all of it; the Keep
                // sessions' name is the app's own.
                if (!lineMessageMatches(keyword, conversation.session, message, keepType < 0))
                    continue;
                // Each index entry is the record number shifted left one bit, with low bit 0 for
                // the time-stamp row and 1 for the message row: record 5 gives 10 and, for a drawn
                // type, 11.
                index.append(number << 1);
                if (hasMessageRow(contentType))
                    index.append((number << 1) | 1);
            }
        }
        return true;
    };
    showRecords(records, false, task);
}

const LineInfo *LineChatInfoModel::recordAt(int record, int *sessionId, int *row) const
{
    // The conversation holding the record: the last whose first is not after it.
    const auto next = std::upper_bound(m_firsts.cbegin(), m_firsts.cend(), record);
    if (next == m_firsts.cbegin())
        return nullptr;
    const int at = int(next - m_firsts.cbegin()) - 1;
    const Conversation &conversation = m_conversations.at(at);
    const int position = record - m_firsts.at(at);
    // A position past the conversation's end gives null.
    if (position < 0 || position >= conversation.messages.size())
        return nullptr;
    if (sessionId)
        *sessionId = conversation.session.id;
    if (row)
        *row = position;
    return &conversation.messages.at(position);
}

QVariantHash LineChatInfoModel::recordRow(int record, bool message) const
{
    int sessionId = 0;
    int row = 0;
    const LineInfo *info = recordAt(record, &sessionId, &row);
    if (!info)
        return {};
    // The message flag picks the message row; otherwise the record's time-stamp row is returned.
    return message ? messageRow(*info, sessionId, row) : timestampRow(*info);
}

QString LineChatInfoModel::recordTime(int record) const
{
    const LineInfo *info = recordAt(record);
    return info ? info->dateTimeText : QString();
}

QString LineChatInfoModel::sendStateText(int sendState) const
{
    // Only send states 2 and 4 have a text.
    switch (sendState) {
    case 2: return QObject::tr("Failed to send");
    case 4: return QObject::tr("Unsent");
    default: return QString();
    }
}

QString LineChatInfoModel::lineMessageSummaryRegExp(const QRegExp &pattern, const QVariant &message) const
{
    // Any variant not holding a LineInfo gives an empty text.
    if (message.userType() != qMetaTypeId<LineInfo>())
        return QString();
    return ::lineMessageSummaryRegExp(pattern, message.value<LineInfo>());
}
