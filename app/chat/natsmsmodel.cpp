/*
 * Serves one conversation's messages to the QML pane as rows that ChatPaneModel builds on demand.
 * Message i stands for two record slots: 2i for its time stamp and 2i+1 for the message itself.
 * That is why messageCount halves recordRows and the keyword walk writes both slots. rowData
 * routes each row to one of three sources: hash rows the pane inserted, time stamps, or messages.
 * showConversation replaces m_messages, the keyword and the sender cache together, and
 * recordsCleared empties all three. Accessible name and description are assembled per row through
 * MessageReading.
 */
#include "natsmsmodel.h"

#include "chattext.h"
#include "deviceparser.h"
#include "fileutils.h"
#include "messagereading.h"
#include "smsmatch.h"
#include "xmessagebox.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QUrl>

#include <limits>

using DeviceData::SMSInfo;
using DeviceData::SmsMessageList;

namespace
{
    // Alignment of the time-stamp rows: centred (0x84).
    constexpr int TimestampAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    // The filter looks at its cancel flag this often.
    constexpr int CancelCheckEvery = 4096;

    // Only video and image get their own row type. Audio and any other attachment kind fall to
    // MSG_Document, and readingKind later separates audio by mediaKind.
    int messageTypeOf(int contentType)
    {
        switch (contentType) {
        case DeviceData::VideoKind: return NatSmsModel::MSG_Video;
        case DeviceData::ImageKind: return NatSmsModel::MSG_Image;
        case DeviceData::NoAttachmentKind: return NatSmsModel::MSG_Text;
        default: return NatSmsModel::MSG_Document;
        }
    }

    QString timeText(qint64 time)
    {
        // Seconds since the epoch, shown in local time.
        return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }

    // The kind assistive tools are told of a row other than a text.
    MessageReading::Kind readingKind(int messageType, int mediaKind)
    {
        switch (messageType) {
        case NatSmsModel::MSG_Image: return MessageReading::Kind::Picture;
        case NatSmsModel::MSG_Video: return MessageReading::Kind::Video;
        default:
            return mediaKind == DeviceData::AudioKind ? MessageReading::Kind::Audio
                                                       : MessageReading::Kind::Attachment;
        }
    }

    QUrl urlOf(const QString &path)
    {
        if (path.isEmpty())
            return QUrl();
        // A resource path ":/x" becomes "qrc:/x"; any other path is taken as a local file.
        if (path.startsWith(QLatin1String(":/")))
            return QUrl(QLatin1String("qrc") + path);
        return QUrl::fromLocalFile(path);
    }

    // What a role gives for a row that does not set it.
    QVariant defaultOf(int role)
    {
        // Hash rows that lack a role, and records out of range, fall back here, so a listed role
        // still yields a value. Unlisted roles give an invalid QVariant.
        switch (role) {
        case NatSmsModel::MessageTypeRole: return int(NatSmsModel::MSG_Unknown);
        case NatSmsModel::MessageRole:
        case NatSmsModel::SubjectRole:
        case NatSmsModel::SourceMessageRole:
        case NatSmsModel::AttachmentSizeRole:
        case NatSmsModel::PlainTextRole: return QString();
        case NatSmsModel::AlignmentRole: return int(Qt::AlignLeft);
        case NatSmsModel::LocalPathRole:
        case NatSmsModel::ThumbnailPathRole: return 1;
        case NatSmsModel::IsSmsRole: return true;
        case NatSmsModel::IsGifRole:
        case NatSmsModel::IsDeletedRole:
        case NatSmsModel::IsExitsRole:
        case NatSmsModel::IsLinksRole:
        case NatSmsModel::IsForwardRole:
        case NatSmsModel::TypeRole: return false;
        case NatSmsModel::SendStateRole: return 0;
        case NatSmsModel::ThumbnailUrlRole: return QUrl();
        case NatSmsModel::AccessibleNameRole:
        case NatSmsModel::AccessibleDescriptionRole: return QString();
        default: return QVariant();
        }
    }
}

NatSmsModel::NatSmsModel(QObject *parent)
    : ChatPaneModel(2 * PageMessages, std::numeric_limits<int>::max(), parent)
{
}

NatSmsModel::~NatSmsModel() = default;

int NatSmsModel::messageCount() const
{
    // Two record slots per message: 300 slots are 150 messages.
    return recordRows() / 2;
}

QVariant NatSmsModel::rowData(const Row &row, int role) const
{
    // Accessible roles are answered first, so hash rows also get a reading built from their other
    // roles.
    if (role == AccessibleNameRole || role == AccessibleDescriptionRole)
        return readingOf(row, role);
    if (row.hash)
        return hashData(row, role);
    // A record outside m_messages gives defaults rather than reading out of range.
    if (row.record < 0 || row.record >= m_messages.size())
        return defaultOf(role);
    const SMSInfo &message = m_messages.at(row.record);
    return row.message ? messageData(message, role) : timestampData(message, role);
}

QVariant NatSmsModel::hashData(const Row &row, int role) const
{
    // Hash rows are keyed by role name, so the role number is mapped through roleNames. A role
    // with no name gives an invalid value, not a default.
    const QByteArray name = roleNames().value(role);
    if (name.isEmpty())
        return QVariant();
    const auto found = row.hash->constFind(QString::fromLatin1(name));
    return found == row.hash->constEnd() ? defaultOf(role) : found.value();
}

bool NatSmsModel::isMessageRow(const Row &row) const
{
    switch (rowData(row, MessageTypeRole).toInt()) {
    case MSG_Timestamp: return false;
    case MSG_Text:
    case MSG_Image:
    case MSG_Video:
    case MSG_Document: return true;
    // Any other kind is drawn as an attachment the backup lacks, or not at all.
    default: return !rowData(row, IsExitsRole).toBool();
    }
}

QString NatSmsModel::readingOf(const Row &row, int role) const
{
    // Time stamp rows, and rows that are not drawn, get empty texts.
    if (!isMessageRow(row))
        return QString();
    MessageReading reading;
    const int type = rowData(row, MessageTypeRole).toInt();
    if (row.hash) {
        // A row the document added: what it holds, the time from the time
        // stamp row above it.
        reading.sent = hashData(row, AlignmentRole).toInt() == Qt::AlignRight;
        reading.deleted = hashData(row, IsDeletedRole).toBool();
        reading.inBackup = hashData(row, IsExitsRole).toBool();
        if (type == MSG_Text) {
            reading.text = hashData(row, SourceMessageRole).toString();
        } else {
            reading.kind = readingKind(type, hashData(row, TypeRole).toInt());
            reading.text = hashData(row, PlainTextRole).toString();
        }
        // Only the row directly above is checked. A hash row with no time stamp above it gets no
        // time.
        if (row.at > 0) {
            const Row above = rowAt(row.at - 1);
            if (rowData(above, MessageTypeRole).toInt() == MSG_Timestamp)
                reading.time = rowData(above, PlainTextRole).toString();
        }
    } else {
        if (row.record < 0 || row.record >= m_messages.size())
            return QString();
        const SMSInfo &message = m_messages.at(row.record);
        reading.sent = message.direction == Qt::AlignRight;
        // Only received messages name a sender: the first entry of a comma-separated handle,
        // looked up as a contact.
        if (!reading.sent)
            reading.sender = senderName(message.handle.section(QLatin1Char(','), 0, 0));
        reading.time = timeText(message.time);
        reading.deleted = message.deleted;
        reading.inBackup = !message.attachmentAbsent();
        if (type == MSG_Text) {
            reading.text = messageData(message, SourceMessageRole).toString();
        } else {
            reading.kind = readingKind(type, message.mediaKind);
            reading.text = ChatText::plain(message.text);
            // Only generic attachments and audio carry a size; pictures and videos are read by
            // their text alone.
            if (reading.kind == MessageReading::Kind::Attachment || reading.kind == MessageReading::Kind::Audio)
                reading.detail = message.attachmentSizeText;
        }
    }
    // A send state of 4 is read out as "Unsent", and only for the owner's own messages.
    if (reading.sent && rowData(row, SendStateRole).toInt() == 4)
        reading.state = QObject::tr("Unsent");
    return role == AccessibleNameRole ? reading.name() : reading.description();
}

QString NatSmsModel::senderName(const QString &handle) const
{
    if (handle.isEmpty())
        return QString();
    // Cached per conversation: m_senders is mutable so that const readers can fill it, and
    // showConversation clears it. A number without a contact name is cached as itself, so the
    // parser is asked once per handle.
    const auto known = m_senders.constFind(handle);
    if (known != m_senders.constEnd())
        return *known;
    QString name = DeviceParser::instance()->contactNameForNumber(handle);
    if (name.isEmpty())
        name = handle;
    m_senders.insert(handle, name);
    return name;
}

QVariant NatSmsModel::timestampData(const SMSInfo &message, int role) const
{
    switch (role) {
    case MessageTypeRole:
        return int(MSG_Timestamp);
    case MessageRole:
    case PlainTextRole:
        return timeText(message.time);
    case AlignmentRole:
        return TimestampAlignment;
    default:
        return defaultOf(role);
    }
}

QVariant NatSmsModel::messageData(const SMSInfo &message, int role) const
{
    const int type = messageTypeOf(message.mediaKind);
    switch (role) {
    case MessageTypeRole:
        return type;
    case MessageRole: {
        const QString text = ChatText::plain(message.text);
        // Text rows go through ChatText::message with the keyword. Picture and video file names
        // whose file is present stay unmarked, for the export. Every other kind is marked with the
        // keyword.
        if (type == MSG_Text)
            return ChatText::message(text, m_keyword);
        // Pictures and videos pass their file's name on to the export.
        if ((type == MSG_Image || type == MSG_Video) && !message.attachmentAbsent())
            return text;
        return ChatText::marked(text, m_keyword);
    }
    case SourceMessageRole:
        if (type != MSG_Text)
            return defaultOf(role);
        // A subject comes first, on its own line: subject "Hi" and text "there" give "Hi\nthere".
        return message.subject.isEmpty() ? ChatText::plain(message.text)
                                         : message.subject + QLatin1Char('\n') + ChatText::plain(message.text);
    case PlainTextRole:
        if (type == MSG_Text)
            return messageData(message, SourceMessageRole);
        return ChatText::plain(message.text);
    case SubjectRole:
        return ChatText::marked(message.subject, m_keyword);
    case AlignmentRole:
        return int(message.direction);
    case LocalPathRole:
        return message.attachmentPath;
    case ThumbnailPathRole:
        return message.attachmentPreview;
    case ThumbnailUrlRole:
        return urlOf(message.attachmentPreview);
    case IsSmsRole:
        return message.isSms;
    case IsDeletedRole:
        return message.deleted;
    case IsForwardRole:
        return message.isForward;
    case IsExitsRole:
        // A text row never claims a file; other rows do unless the attachment is absent.
        return type != MSG_Text && !message.attachmentAbsent();
    case TypeRole:
        return int(message.mediaKind);
    case SendStateRole:
        return int(message.error);
    case AttachmentSizeRole:
        return ChatText::marked(message.attachmentSizeText, m_keyword);
    default:
        return defaultOf(role);
    }
}

QHash<int, QByteArray> NatSmsModel::roleNames() const
{
    return {{MessageTypeRole, "messageType"},   {MessageRole, "message"},
            {SubjectRole, "subject"},           {SourceMessageRole, "sourceMessage"},
            {AlignmentRole, "alignment"},       {LocalPathRole, "localPath"},
            {ThumbnailPathRole, "thumbnailPath"}, {IsGifRole, "isGIF"},
            {IsSmsRole, "isSMS"},               {IsDeletedRole, "isDeleted"},
            {IsExitsRole, "isExits"},           {IsLinksRole, "isLinks"},
            {IsForwardRole, "isForward"},       {TypeRole, "Type"},
            {SendStateRole, "sendState"},       {AttachmentSizeRole, "attachmentSize"},
            {PlainTextRole, "plainText"},       {ThumbnailUrlRole, "thumbnailUrl"},
            {AccessibleNameRole, "accessibleName"}, {AccessibleDescriptionRole, "accessibleDescription"}};
}

// Rows shown double with each fetch (200, 400, 800 ...), so two million rows, a million messages,
// are reached in 14 fetches.
int NatSmsModel::fetchStep(int shown) const
{
    // Growing pages: a jump to the end of a million messages takes a few
    // fetches, not thousands.
    return qMax(2 * PageMessages, shown);
}

void NatSmsModel::showConversation(const SmsMessageList &messages, const QString &name, const QString &keyword)
{
    m_messages = messages;
    m_keyword = keyword;
    m_senders.clear();
    // A keyword found in the conversation's name, case-insensitively, shows every message.
    const bool everyMessage = keyword.isEmpty() || name.contains(keyword, Qt::CaseInsensitive);
    // Never at once: the walk of a large conversation stays off the GUI thread.
    showRecords(messages.size(), everyMessage,
                [messages, keyword](const std::atomic<bool> &cancelled, QVector<quint32> &index) {
                    for (int i = 0; i < messages.size(); ++i) {
                        // The flag is checked at i = 0, 4096, 8192 and so on; returning false
                        // abandons the walk.
                        if (i % CancelCheckEvery == 0 && cancelled)
                            return false;
                        if (smsTextsMatchKeyword(messages.at(i), keyword))
                            index << quint32(i) * 2 << quint32(i) * 2 + 1;
                    }
                    return true;
                },
                -1);
}

void NatSmsModel::recordsCleared()
{
    m_messages.clear();
    m_keyword.clear();
    m_senders.clear();
}

void NatSmsModel::tryToUse(const QString &type, const QVariant &value)
{
    if (type == QLatin1String("copy-message")) {
        QGuiApplication::clipboard()->setText(value.toString());
        return;
    }
    // Any other non-empty type is ignored.
    if (!type.isEmpty())
        return;
    // Queued: the box's own loop never runs inside the pane's click handler.
    QMetaObject::invokeMethod(
        this,
        [] {
            XMessageBox::information(QApplication::activeWindow(), QString(),
                                     QObject::tr("Please export the data locally for viewing."), {QObject::tr("OK")});
        },
        Qt::QueuedConnection);
}

void NatSmsModel::exportFile(const QString &localPath, const QString &fileName)
{
    emit sigExportFile(localPath, fileName);
}

void NatSmsModel::openLink(const QString &link)
{
    const QString target = ChatText::linkTarget(link);
    // Links for which linkTarget gives an empty target are dropped.
    if (!target.isEmpty())
        openUrl(target);
}

bool NatSmsModel::isEnabled() const
{
    return m_enabled;
}

void NatSmsModel::setEnabled(bool on)
{
    // No signal is sent when the value is unchanged, so bindings are not re-evaluated for nothing.
    if (on == m_enabled)
        return;
    m_enabled = on;
    emit enabledChanged(on);
}
