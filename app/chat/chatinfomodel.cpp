/*
 * Turns a chat pane's rows into role values for QML. A row either carries its own hash or names a
 * record; for a record, the subclass builds the hash through recordRow, and rowHash caches it for
 * the burst of role reads that follows. A key missing from a hash reads as roleDefault. rowData
 * routes each role: the accessible roles go to readingOf, which fills a MessageReading; the plain
 * and image roles are derived from several keys; table roles are returned, with text passed
 * through ChatText and the current keyword.
 */
#include "chatinfomodel.h"

#include "chattext.h"
#include "fileutils.h"
#include "imageprovider.h"
#include "messagereading.h"

#include <QFile>
#include <QUrl>

namespace
{
    const QByteArray kMessageType = QByteArrayLiteral("messageType");
    const QByteArray kMessage = QByteArrayLiteral("message");
    const QByteArray kMediaName = QByteArrayLiteral("mediaName");
    const QByteArray kAttachmentSize = QByteArrayLiteral("attachmentSize");
    const QByteArray kMediaCaption = QByteArrayLiteral("mediaCaption");
    const QByteArray kMediaDuration = QByteArrayLiteral("mediaDuration");
    const QByteArray kLocalPath = QByteArrayLiteral("localPath");
    const QByteArray kThumbnailPath = QByteArrayLiteral("thumbnailPath");
    const QByteArray kAlignment = QByteArrayLiteral("alignment");
    const QByteArray kSender = QByteArrayLiteral("sender");
    const QByteArray kIsQuote = QByteArrayLiteral("isQuote");
    const QByteArray kIsDeleted = QByteArrayLiteral("isDeleted");
    const QByteArray kIsGif = QByteArrayLiteral("isGif");
    const QByteArray kSendState = QByteArrayLiteral("sendState");

    // Built once, on the first call. roleNames merges it over the subclass table so that QML sees
    // both sets of names.
    const QHash<int, QByteArray> &extraRoles()
    {
        static const QHash<int, QByteArray> roles = {
            {ChatInfoModel::PlainTextRole, "plainText"},
            {ChatInfoModel::ImageSourceRole, "imageSource"},
            {ChatInfoModel::PlainMediaNameRole, "plainMediaName"},
            {ChatInfoModel::ShortMessageRole, "shortMessage"},
            {ChatInfoModel::AccessibleNameRole, "accessibleName"},
            {ChatInfoModel::AccessibleDescriptionRole, "accessibleDescription"},
            {ChatInfoModel::FileMissingRole, "fileMissing"}};
        return roles;
    }

    // Bounds-checked, so callers may probe one position outside the string, such as -1 or size(),
    // and get false.
    bool isHighSurrogate(const QString &text, int at)
    {
        return at >= 0 && at < text.size() && text.at(at).isHighSurrogate();
    }

    bool isLowSurrogate(const QString &text, int at)
    {
        return at >= 0 && at < text.size() && text.at(at).isLowSurrogate();
    }
}

ChatInfoModel::ChatInfoModel(const char *providerName, QObject *parent)
    : ChatPaneModel(FirstRows, PageRows, parent)
    , m_imageUrlPrefix(QStringLiteral("image://%1/").arg(QLatin1String(providerName)))
{
}

QHash<int, QByteArray> ChatInfoModel::sharedRoles(const char *present)
{
    return {{MessageTypeRole, "messageType"},     {MessageRole, "message"},
            {AlignmentRole, "alignment"},         {LocalPathRole, "localPath"},
            {ThumbnailPathRole, "thumbnailPath"}, {MediaNameRole, "mediaName"},
            {AttachmentSizeRole, "attachmentSize"}, {IsDeletedRole, "isDeleted"},
            {IsPresentRole, present},             {IsQuoteRole, "isQuote"},
            {SendStateRole, "sendState"},         {SenderRole, "sender"},
            {MediaDurationRole, "mediaDuration"}, {MediaCaptionRole, "mediaCaption"},
            {IsMediaCaptionRole, "isMediaCaption"}};
}

// A row with no alignment key gets 1, which is not Qt::AlignRight, so readingOf treats that row as
// received. Any key not named here, and not starting with "is", reads as an empty string.
QVariant ChatInfoModel::roleDefault(const QByteArray &name)
{
    if (name == "messageType" || name == "sendState" || name == "callType")
        return 0;
    if (name == "alignment")
        return 1;
    if (name == "mediaDuration")
        return QStringLiteral("00:00");
    if (name == "sourceRowId")
        return -1;
    // Every flag of both tables, and nothing else, is named is...
    if (name.startsWith("is"))
        return false;
    return QString();
}

ChatInfoModel::~ChatInfoModel() = default;

QHash<int, QByteArray> ChatInfoModel::roleNames() const
{
    QHash<int, QByteArray> names = roleTable();
    const QHash<int, QByteArray> &extras = extraRoles();
    for (auto it = extras.cbegin(); it != extras.cend(); ++it)
        names.insert(it.key(), it.value());
    return names;
}

// The step ignores how many rows are shown: each fetchMore adds PageRows rows.
int ChatInfoModel::fetchStep(int) const
{
    return PageRows;
}

const QVariantHash &ChatInfoModel::rowHash(const Row &row) const
{
    if (row.hash)
        return *row.hash;
    // The key packs the record and the row kind: record 5's time stamp row gives 10 and its
    // message row gives 11, so the two rows of one record never share a cache entry.
    const qint64 entry = (qint64(row.record) << 1) | (row.message ? 1 : 0);
    if (entry != m_cachedEntry) {
        m_cachedHash = recordRow(row.record, row.message);
        m_cachedEntry = entry;
    }
    // The reference holds only until rowHash builds another record row's hash, so a caller that
    // calls rowHash again must copy it first.
    return m_cachedHash;
}

void ChatInfoModel::recordsCleared()
{
    m_cachedEntry = -1;
    m_cachedHash.clear();
}

QVariant ChatInfoModel::roleValue(const QVariantHash &hash, const QByteArray &name) const
{
    // Hash keys are QString while role names are QByteArray, so the name is converted on each
    // lookup.
    const auto found = hash.constFind(QString::fromLatin1(name));
    return found == hash.constEnd() ? roleDefault(name) : found.value();
}

QString ChatInfoModel::plainTextOf(const QVariantHash &hash) const
{
    const int type = roleValue(hash, kMessageType).toInt();
    const QString message = messageText(roleValue(hash, kMessage).toString(), type);
    const QString caption = roleValue(hash, kMediaCaption).toString();
    const QString mediaName = roleValue(hash, kMediaName).toString();
    // Images and videos prefer the caption, then the media name, then the message; a photo with no
    // caption but a file name reads as that name.
    switch (type) {
    case MSG_Image:
    case MSG_Video:
        if (!caption.isEmpty())
            return caption;
        return mediaName.isEmpty() ? message : mediaName;
    case MSG_VoiceCall:
        // A call with no text falls back to its duration, which defaults to "00:00".
        return message.isEmpty() ? roleValue(hash, kMediaDuration).toString() : message;
    case MSG_Voice:
        return message.isEmpty() ? mediaName : message;
    default:
        return message;
    }
}

bool ChatInfoModel::isMessageRow(const Row &row) const
{
    const int type = roleValue(rowHash(row), kMessageType).toInt();
    // Types 2 (MSG_Text) to 13 (MSG_VoiceCall) count as messages; 0, 1 and any value outside the
    // enum do not.
    return type > MSG_Timestamp && type <= MSG_VoiceCall;
}

QString ChatInfoModel::sendStateText(int) const
{
    return QString();
}

QString ChatInfoModel::readingOf(const Row &row, int role) const
{
    // A copy: the hash of another row may take the cache's place below.
    const QVariantHash hash = rowHash(row);
    const int type = roleValue(hash, kMessageType).toInt();
    // Same range as isMessageRow, so time stamp and unknown rows read as empty.
    if (type <= MSG_Timestamp || type > MSG_VoiceCall)
        return QString();
    MessageReading reading;
    reading.sent = roleValue(hash, kAlignment).toInt() == Qt::AlignRight;
    const QString sender = roleValue(hash, kSender).toString();
    if (!reading.sent)
        reading.sender = sender;
    // A quote stands on the side of the message quoting it and names the
    // author of the one it quotes, as its bubble does.
    reading.quote = roleValue(hash, kIsQuote).toBool();
    if (reading.quote)
        reading.quoteAuthor = sender;
    reading.deleted = roleValue(hash, kIsDeleted).toBool();
    // Each app names the presence flag itself, so the key is taken from the subclass's table.
    reading.inBackup = roleValue(hash, roleTable().value(IsPresentRole)).toBool();
    if (reading.sent)
        reading.state = sendStateText(roleValue(hash, kSendState).toInt());
    const QString message = messageText(roleValue(hash, kMessage).toString(), type);
    const QString mediaName = roleValue(hash, kMediaName).toString();
    using Kind = MessageReading::Kind;
    reading.text = message;
    switch (type) {
    case MSG_SystemMessages: reading.kind = Kind::Event; break;
    case MSG_VoiceCall:
        reading.kind = Kind::Call;
        reading.text = plainTextOf(hash);
        break;
    case MSG_Unsent: reading.kind = Kind::Notice; break;
    case MSG_Location: reading.kind = Kind::Location; break;
    case MSG_Emojis: reading.kind = Kind::Sticker; break;
    case MSG_Image:
    case MSG_Video:
        // A video becomes Gif only when its isGif flag is set; a picture ignores the flag.
        reading.kind = type == MSG_Image ? Kind::Picture : roleValue(hash, kIsGif).toBool() ? Kind::Gif : Kind::Video;
        reading.text = mediaName.isEmpty() ? message : mediaName;
        reading.detail = roleValue(hash, kMediaCaption).toString();
        break;
    case MSG_Audio: reading.kind = Kind::Audio; break;
    case MSG_Voice:
        // What the bubble shows: its length.
        reading.kind = Kind::Voice;
        reading.text = roleValue(hash, kMediaDuration).toString();
        break;
    case MSG_Document:
        reading.kind = Kind::Document;
        reading.detail = roleValue(hash, kAttachmentSize).toString();
        break;
    case MSG_ContactCard: reading.kind = Kind::ContactCard; break;
    default: break;
    }
    // Record rows get their time from the subclass. A hash row at index 0 has no row above it and
    // is left without a time.
    if (!row.hash) {
        reading.time = recordTime(row.record);
    } else if (row.at > 0) {
        // A row passed in as a hash: the time of the time stamp row above it.
        const QVariantHash above = rowHash(rowAt(row.at - 1));
        if (roleValue(above, kMessageType).toInt() == MSG_Timestamp)
            reading.time = roleValue(above, kMessage).toString();
    }
    return role == AccessibleNameRole ? reading.name() : reading.description();
}

QVariant ChatInfoModel::rowData(const Row &row, int role) const
{
    const QHash<int, QByteArray> &table = roleTable();
    const auto named = table.constFind(role);
    // A role found in neither table gives an invalid QVariant before any hash is built.
    if (named == table.constEnd() && !extraRoles().contains(role))
        return QVariant();
    // Answered before rowHash is called here, because readingOf copies the hash and may refill the
    // cache.
    if (role == AccessibleNameRole || role == AccessibleDescriptionRole)
        return readingOf(row, role);
    const QVariantHash &hash = rowHash(row);

    switch (role) {
    case PlainTextRole:
        return plainTextOf(hash);
    case PlainMediaNameRole:
        return roleValue(hash, kMediaName);
    case FileMissingRole:
        return hash.value(QStringLiteral("fileMissing"), false);
    case ImageSourceRole: {
        const int type = roleValue(hash, kMessageType).toInt();
        // A video shows its thumbnail. When that path is empty, or for any other type, the local
        // path is used.
        QString path = roleValue(hash, type == MSG_Video ? kThumbnailPath : kLocalPath).toString();
        if (path.isEmpty())
            path = roleValue(hash, kLocalPath).toString();
        return QUrl(m_imageUrlPrefix + ImageProvider::idOf(path));
    }
    case ShortMessageRole: {
        const int type = roleValue(hash, kMessageType).toInt();
        const QString text = messageText(roleValue(hash, kMessage).toString(), type);
        // Cut to LongText (1500) code units by sliceStringQString, which keeps a surrogate pair at
        // the cut whole, then marked the way "message" is.
        return ChatText::message(sliceStringQString(text, 0, LongText), m_keyword);
    }
    default:
        break;
    }

    // Each extra role returns in the switch above, so a role that reaches this line was found in
    // the table and named is valid.
    const QByteArray &name = named.value();
    const QVariant value = roleValue(hash, name);
    if (name == kMessage) {
        const int type = roleValue(hash, kMessageType).toInt();
        const QString text = messageText(value.toString(), type);
        // Only text rows go through ChatText::message; every other type's text is escaped and
        // highlighted by marked.
        return type == MSG_Text ? ChatText::message(text, m_keyword) : ChatText::marked(text, m_keyword);
    }
    if (name == kMediaName || name == kAttachmentSize || name == kMediaCaption)
        return ChatText::marked(value.toString(), m_keyword);
    return value;
}

QString ChatInfoModel::keyword() const
{
    return m_keyword;
}

void ChatInfoModel::setKeyword(const QString &keyword)
{
    m_keyword = keyword;
}

void ChatInfoModel::showRecords(int recordCount, bool everyRecord, const IndexTask &task)
{
    // The cache is emptied first, so a record number that appears again in the new list cannot
    // return the old hash.
    recordsCleared();
    ChatPaneModel::showRecords(recordCount, everyRecord, task, InlineRecords);
}

void ChatInfoModel::append(const QList<QVariantHash> &hashs)
{
    recordsCleared();
    showHashes(hashs, PageRows);
}

void ChatInfoModel::append(const QVariantHash &hash)
{
    ChatPaneModel::append(hash);
}

void ChatInfoModel::tryToUse(const QString &type, const QVariant &value)
{
    emit sigTryToUse(type, value);
}

void ChatInfoModel::tryToUse(const QString &type)
{
    emit sigTryToUse(type, QVariant());
}

void ChatInfoModel::tryToUse()
{
    emit sigTryToUse(QString(), QVariant());
}

void ChatInfoModel::exportFile(const QString &localPath, const QString &strFilename)
{
    emit sigExportFile(localPath, strFilename);
}

void ChatInfoModel::exportFile(const QString &localPath)
{
    emit sigExportFile(localPath, QString());
}

bool ChatInfoModel::isEnabled() const
{
    return m_enabled;
}

void ChatInfoModel::setEnabled(bool on)
{
    m_enabled = on;
    emit scanOver();
}

void ChatInfoModel::setVisibleTitle(bool on)
{
    emit visibleTitle(on);
}

bool ChatInfoModel::pathExists(const QString &path) const
{
    return QFile::exists(path);
}

void ChatInfoModel::openUrl(const QString &url)
{
    const QString target = ChatText::linkTarget(url);
    if (!target.isEmpty())
        ::openUrl(target);
}

int ChatInfoModel::getStringLenth(const QString &str) const
{
    return str.size();
}

QString ChatInfoModel::sliceStringQString(const QString &str, int start, int end) const
{
    // end is a count, not an index: start 0 and end 2 on "a" followed by an emoji (code units a,
    // H, L) first covers a and H, and the check below then widens the count to 3.
    int from = qMax(0, start);
    int count = end;
    // A negative count or a start past the end is left to QString::mid.
    if (count < 0 || from >= str.size())
        return str.mid(from, count);
    // When from lands on the low half of a pair, step back one and widen the count by one so that
    // the end stays put: start 2 and end 1 on a, H, L, b give from 1 and count 2.
    if (isLowSurrogate(str, from) && isHighSurrogate(str, from - 1)) {
        --from;
        ++count;
    }
    const int last = from + count - 1;
    // When the last unit kept is a high half and its low half follows, one more unit is taken.
    if (isHighSurrogate(str, last) && isLowSurrogate(str, last + 1))
        ++count;
    return str.mid(from, count);
}
