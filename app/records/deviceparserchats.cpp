// The LINE and WhatsApp intake of DeviceParser: chat directories, one session
// record per chat, messages per session and the chats' attachments. Runs
// inside the write lock that parseEngineRecord holds; what a message takes
// from its file is read before that (the gather steps below).

#include "deviceparser.h"

#include "deviceparser_p.h"
#include "recordbuilders.h"
#include "recordorder.h"

#include <dbrecords.h>
#include <formatutils.h>
#include <vlog.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <utility>

using namespace DeviceData;
using namespace RecordBuilders;

namespace {

// Attachment kinds of the chat attachment lists, as the chat views and the
// export read them: pictures and videos hold MediaInfo, the others
// DocumentInfo.
enum ChatAttachmentKind
{
    // The values are the keys of the attachment lists in sessionStore and the type sent with
    // dataReceivedV1, so renumbering one moves its records into another list as the views read it.
    ChatVideo = 0,
    ChatAudio = 1,
    ChatPicture = 2,
    ChatDocument = 12
};

// Wraps an id in fixed delimiters so that member lists are built by plain concatenation: ids a and
// b give "_$!<a>!$_" followed directly by "_$!<b>!$_", with no separator.
QString memberMarkup(const QString &id)
{
    return QStringLiteral("_$!<%1>!$_").arg(id);
}

// Only the bucket matters: waKindByName turns Document, and so any unknown name, into
// ChatDocument.
enum class FileClass
{
    Document,
    Audio,
    Picture,
    Video
};

// A WhatsApp file by its name's extension, in the order the chat view
// tests them.
FileClass classifyWaFile(const QString &fileName)
{
    // The lists are tested in the order below, so an extension found in two of them takes the
    // first. Matching ignores case, so the upper-case entries also match lower-case names.
    static const QStringList documents = {".txt", ".doc", ".docx", ".xls", ".xlsx", ".ppt", ".pptx", ".csv",
                                          ".vcf", ".xml", ".html", ".pdf", ".EPUB", ".mobi", ".CAJ", ".CHM"};
    static const QStringList audio = {".wav", ".mp3", ".wma", ".ogg", ".ape", ".mid", ".aac", ".amr",
                                      ".m4r", ".m4b", ".flac", ".aiff", ".opus", ".caf", ".wv", ".m4a"};
    static const QStringList images = {".jpg", ".jpeg", ".png", ".ico", ".bmp", ".tiff",
                                       ".tif", ".svg", ".thumb", ".psd", ".exif"};
    static const QStringList videos = {".mov", ".mp4", ".avi", ".flv", ".m4v", ".mkv", ".rmvb", ".wmv", ".webm"};
    if (endsWithAny(fileName, documents, Qt::CaseInsensitive))
        return FileClass::Document;
    if (endsWithAny(fileName, audio, Qt::CaseInsensitive))
        return FileClass::Audio;
    if (endsWithAny(fileName, images, Qt::CaseInsensitive))
        return FileClass::Picture;
    if (endsWithAny(fileName, videos, Qt::CaseInsensitive))
        return FileClass::Video;
    // ".gif" is in none of the lists and is tested last, so a GIF is a picture. Any other name,
    // including one with no extension or an empty one, falls back to Document.
    if (fileName.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
        return FileClass::Picture;
    return FileClass::Document;
}

// The attachment list a WhatsApp file goes to by its name.
int waKindByName(const QString &fileName)
{
    // Document breaks out of the switch to ChatDocument. For example, "clip.MKV" gives Video and
    // so ChatVideo, and "notes.xyz" gives ChatDocument.
    switch (classifyWaFile(fileName)) {
    case FileClass::Audio: return ChatAudio;
    case FileClass::Picture: return ChatPicture;
    case FileClass::Video: return ChatVideo;
    case FileClass::Document: break;
    }
    return ChatDocument;
}

// The list's last entry as a reply, null when it holds another type.
const WaMessageInfo *newestReply(const QList<QVariant> &list)
{
    // Precondition: the list is not empty. The pointer points into the variant held by the list's
    // own element, so a copy-on-write detach or a removal of that element leaves it dangling.
    const QVariant &last = list.last();
    return last.userType() == qMetaTypeId<WaMessageInfo>() ? static_cast<const WaMessageInfo *>(last.constData())
                                                           : nullptr;
}

bool isCallEvent(const QString &text)
{
    // These are substring tests that ignore case. The video phrase is checked on its own because
    // "started a video call" does not contain "started a call".
    return text.contains(QLatin1String("started a call"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("started a video call"), Qt::CaseInsensitive);
}

// Equal texts of consecutive messages of one chat share one copy.
void shareText(QString &text, const QString &earlier)
{
    // isSharedWith skips the comparison when the two already share data. An equal but separate
    // copy is replaced by assignment, so its buffer is freed and both messages hold one.
    if (!text.isSharedWith(earlier) && text == earlier)
        text = earlier;
}

// The WhatsApp message's attachment record, built with what its file gives
// before the store's lock is taken; stored with the message.
void attach(RecordFiles &files, int kind, const QVariant &record)
{
    // A later call overwrites an earlier one, so the last builder to run decides the message's
    // single attachment. When no builder runs, attachmentKind stays -1, which waMessage reads as
    // no attachment.
    files.attachmentKind = kind;
    files.attachment = record;
}

void waMedia(const WaMessageInfo &info, int kind, const QString &preview, RecordFiles &files)
{
    // This reads the file's size from disk, so it belongs to the gather step before the lock. The
    // name prefers the message's own fileName over the path's last component, and the suffix comes
    // from that name: "IMG_1.JPG" gives "JPG".
    const QFileInfo file(info.mediaPath);
    MediaInfo media;
    media.name = info.fileName.isEmpty() ? file.fileName() : info.fileName;
    media.suffix = QFileInfo(media.name).suffix();
    media.path = info.mediaPath;
    media.preview = preview;
    media.time = info.date;
    media.size = file.size();
    // Any kind other than ChatVideo is stored as ImageKind, so animations and stickers count as
    // pictures.
    media.mediaKind = quint16(kind == ChatVideo ? VideoKind : ImageKind);
    attach(files, kind, QVariant::fromValue(media));
}

void waDocument(const WaMessageInfo &info, int kind, RecordFiles &files)
{
    // The list kind is the caller's: ChatAudio for voice notes and audio files, ChatDocument
    // otherwise. The record has the same DocumentInfo shape for either list.
    const QFileInfo file(info.mediaPath);
    DocumentInfo document;
    document.name = info.fileName.isEmpty() ? file.fileName() : info.fileName;
    document.suffix = QFileInfo(document.name).suffix();
    document.path = info.mediaPath;
    document.size = file.size();
    document.sizeText = formatFileSize(quint64(document.size), 1);
    document.time = info.date;
    document.dateText = dateTimeTextOf(info.date);
    attach(files, kind, QVariant::fromValue(document));
}

void waVideo(const WaMessageInfo &info, RecordFiles &files)
{
    QString preview = info.thumbnailPath;
    // When the named thumbnail is empty or not on disk, copyThumbnail is given the cache's video
    // folder and the video path. queueThumbnail is then handed the video and the returned preview
    // path.
    if (preview.isEmpty() || !QFileInfo::exists(preview)) {
        preview = copyThumbnail(info.thumbnailPath, cacheMediaFolder() + QStringLiteral("/video"), info.mediaPath);
        queueThumbnail(info.mediaPath, preview);
    }
    waMedia(info, ChatVideo, preview, files);
}

void waPicture(const WaMessageInfo &info, RecordFiles &files)
{
    // A still picture is its own preview.
    waMedia(info, ChatPicture, info.mediaPath, files);
}

void waAnimated(const WaMessageInfo &info, RecordFiles &files)
{
    QString preview = info.mediaPath;
    // An animation stored as .mp4 takes a thumbnail as a video does, but in the gif cache folder.
    // Any other animation file previews as itself. Either way it is listed under ChatPicture.
    if (info.mediaPath.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive)) {
        preview = info.thumbnailPath;
        if (preview.isEmpty() || !QFileInfo::exists(preview)) {
            preview = copyThumbnail(info.thumbnailPath, cacheMediaFolder() + QStringLiteral("/gif"), info.mediaPath);
            queueThumbnail(info.mediaPath, preview);
        }
    }
    waMedia(info, ChatPicture, preview, files);
}

void waFileByName(const WaMessageInfo &info, RecordFiles &files)
{
    // Audio names fall to the default branch with kind ChatAudio, so "song.mp3" becomes a
    // DocumentInfo in the audio list. Pictures and videos get MediaInfo.
    const int kind = waKindByName(info.fileName);
    switch (kind) {
    case ChatPicture: waPicture(info, files); break;
    case ChatVideo: waVideo(info, files); break;
    default: waDocument(info, kind, files); break;
    }
}

// A file the phone held that the backup lacks is listed, to be seen, ticked
// and told as not in the backup; one the phone never downloaded is no file.
void waAbsent(const WaMessageInfo &info, int kind, RecordFiles &files)
{
    // When mediaAbsent is false, nothing is attached, attachmentKind stays -1, and waMessage lists
    // no placeholder.
    if (!info.mediaAbsent())
        return;
    const QString key = info.fileKey();
    // Only the two media kinds get a MediaInfo placeholder. Audio and documents get a
    // DocumentInfo, matching the shape each list holds.
    if (kind == ChatVideo || kind == ChatPicture)
        attach(files, kind,
               QVariant::fromValue(absentAttachmentMedia(info.fileName, kind == ChatVideo ? VideoKind : ImageKind,
                                                         info.date, key)));
    else
        attach(files, kind, QVariant::fromValue(absentAttachmentDocument(info.fileName, info.date, key)));
}

void waContactCard(const WaMessageInfo &info, RecordFiles &files)
{
    QFile file(info.mediaPath);
    // This is reached whatever mediaExists says; the open alone decides. An empty path or a file
    // that cannot be opened is logged and leaves no attachment.
    if (info.mediaPath.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        vlogInfo(QStringLiteral("[createWaVcf] Unable read %1").arg(info.mediaPath));
        return;
    }
    const QByteArray card = file.readAll();
    DocumentInfo document;
    document.name = contactCardTitle(card) + QStringLiteral(".vcf");
    document.suffix = QStringLiteral("vcf");
    document.path = info.mediaPath;
    // The size is the number of bytes read, not a separate stat of the file. The card is always
    // listed as a ChatDocument with the vcf suffix.
    document.size = card.size();
    document.sizeText = formatFileSize(quint64(document.size), 1);
    document.time = info.date;
    document.dateText = dateTimeTextOf(info.date);
    attach(files, ChatDocument, QVariant::fromValue(document));
}

// The attachment a message that carries a file gives its list.
void waAttachment(const WaMessageInfo &info, RecordFiles &files)
{
    switch (info.kind()) {
    case WaKind::Picture: case WaKind::Animation: case WaKind::Sticker:
        // Pictures, animations and stickers all share the picture list. Only an animation goes
        // through waAnimated's preview handling.
        if (info.mediaExists)
            info.kind() == WaKind::Animation ? waAnimated(info, files) : waPicture(info, files);
        else
            waAbsent(info, ChatPicture, files);
        break;
    case WaKind::Video:
        if (info.mediaExists)
            waVideo(info, files);
        else
            waAbsent(info, ChatVideo, files);
        break;
    case WaKind::Audio: case WaKind::Document:
        // Voice notes go to the audio list without looking at the name. Other audio and documents
        // are sorted by file name, so a Document message whose file is "a.jpg" lands in the
        // picture list as MediaInfo.
        if (info.isVoiceNote())
            info.mediaExists ? waDocument(info, ChatAudio, files) : waAbsent(info, ChatAudio, files);
        else
            info.mediaExists ? waFileByName(info, files) : waAbsent(info, waKindByName(info.fileName), files);
        break;
    case WaKind::ContactCard:
        waContactCard(info, files);
        break;
    // Texts, calls and any other kind build nothing here, leaving attachmentKind at -1.
    default:
        break;
    }
}

// The file a LINE message names, and whether its content type keeps one.
QString lineFileOf(const STLineMessage &r)
{
    // Only the low 16 bits pick the type, as in lineMessage. This list must match
    // lineAttachment's. Otherwise the gather step would stat a file the intake ignores, or the
    // intake would read exists as false for a file never checked.
    switch (r.contentType & 0xFFFF) {
    case 1: case 2: case 3: case 7: case 14: case 96: case 112:
        break;
    default:
        return QString();
    }
    // The attachment file is preferred over the thumbnail, the same choice lineMessage makes for
    // filePath, so the file checked here is the one stored.
    return fromWide(r.attachmentFile.empty() ? r.thumbnailFile : r.attachmentFile);
}

// Built once per record by parseLineRecord and parseWhatsAppRecord. It holds no state of its own,
// only the parser, for its signals, and the members, which the caller's write lock guards.
class ChatIntake
{
public:
    ChatIntake(DeviceParser *parser, DeviceParserPrivate *d) : q(parser), d(d) {}

    void line(int queryIndex, const void *record, const RecordFiles &files);
    void whatsApp(int queryIndex, const void *record, const RecordFiles &files);

private:
    // Sessions go to the device group through storeRecord, which announces each one with
    // dataReceived.
    void appendSession(int type, const QVariant &session) { d->storeRecord(type, session, false); }
    void appendAttachment(int scanType, int kind, const QVariant &record)
    {
        // The total sent is the scan type's count over all kinds, not this kind's list size. It is
        // emitted while the write lock is still held.
        const int total = d->appendSessionRecord(scanType, kind, record);
        emit q->dataReceivedV1(scanType, kind, record, total);
    }

    void lineChat(const STLineChat &chat);
    void lineMessage(const STLineMessage &message, const RecordFiles &files);
    void lineAttachment(LineInfo &message, const RecordFiles &files);
    void lineAbsent(const LineInfo &message);

    void waMessage(const STWhatsAppMessage &message, const RecordFiles &files);
    // The message's variant holds a WaMessageInfo; the tail is its chat's, if known.
    void storeWaMessage(const STWhatsAppMessage &message, const QVariant &value, DeviceParserPrivate::WaChatTail *tail,
                        const RecordFiles &files);
    // Before a reply is appended to its chat's list: whether the list stays in order.
    void noteWaOrder(const QList<QVariant> &list, const WaMessageInfo &reply);
    QString chatNameOf(int sessionId, bool *group) const;

    DeviceParser *q;
    DeviceParserPrivate *d;
};

void ChatIntake::line(int queryIndex, const void *record, const RecordFiles &files)
{
    if (!record)
        return;
    // Each index is tied to one record type. A member joins only a group stored by an earlier
    // index 0 record, and a chat finds only groups and users stored before it, so those records
    // must arrive first.
    switch (queryIndex) {
    case 0: {
        const auto &r = *static_cast<const STLineGroup *>(record);
        const QString id = fromWide(r.id);
        // chatId starts at -1 until a chat for the group arrives. An insert for an id already held
        // replaces the entry, dropping the members appended to it.
        d->memberInfo.insert(id, {-1, id, fromWide(r.name), fromWide(r.pictureFile), QString()});
        break;
    }
    case 1: {
        const auto &r = *static_cast<const STLineGroupMember *>(record);
        auto it = d->memberInfo.find(fromWide(r.groupId));
        // A member of a group not yet stored is dropped.
        if (it != d->memberInfo.end())
            it->members += memberMarkup(fromWide(r.memberMid));
        break;
    }
    case 2: {
        const auto &r = *static_cast<const STLineUser *>(record);
        const QString mid = fromWide(r.mid);
        d->handleNames.insert(mid, {-1, mid, fromWide(r.name), fromWide(r.statusMessage), fromWide(r.pictureFile),
                                    qint64(r.createdTime)});
        break;
    }
    case 3:
        lineChat(*static_cast<const STLineChat *>(record));
        break;
    case 4:
        lineMessage(*static_cast<const STLineMessage *>(record), files);
        break;
    default:
        break;
    }
}

void ChatIntake::lineChat(const STLineChat &chat)
{
    LineSessionInfo session;
    session.id = chat.chatPk;
    session.valid = true;
    const QString mid = fromWide(chat.mid);
    // Type 2 looks up a stored group and type 0 a stored user, both by the chat's mid, and a miss
    // drops the chat with no session. Any other type becomes a chatKind 100 session with a fixed
    // title and no lookup.
    if (chat.type == 2) {
        auto it = d->memberInfo.find(mid);
        if (it == d->memberInfo.end())
            return;
        // This writes through the iterator into the map, so the group keeps its chat's primary
        // key.
        it->chatId = chat.chatPk;
        session.mid = it->id;
        session.title = it->name;
        session.pictureFile = it->pictureFile;
        session.members = it->members;
        session.chatKind = 2;
    } else if (chat.type == 0) {
        auto it = d->handleNames.find(mid);
        if (it == d->handleNames.end())
            return;
        it->chatId = chat.chatPk;
        session.mid = it->mid;
        session.title = it->name;
        session.pictureFile = it->pictureFile;
        session.chatKind = 0;
    } else {
        session.mid = mid;
        session.title = QStringLiteral("LINE Keep");
        session.chatKind = 100;
    }
    appendSession(Line, QVariant::fromValue(session));
}

void ChatIntake::lineMessage(const STLineMessage &r, const RecordFiles &files)
{
    LineInfo message;
    message.chatId = r.chat;
    message.sendStatus = r.sendStatus;
    message.ownFlag = r.isGroupChat;
    message.contentType = r.contentType & 0xFFFF;
    message.messageId = fromWide(r.id);
    message.text = fromWide(r.text);
    message.senderMid = fromWide(r.senderMid);
    message.time = toUnixSeconds(r.timestamp);
    message.subSecond = RecordOrder::subSecondOf(r.timestamp);
    message.contentText = fromWide(r.attachmentName);
    message.altPath = fromWide(r.thumbnailFile);
    // An empty attachment file falls back to the thumbnail, as lineFileOf does, so the path that
    // was checked before the lock is the one used here.
    message.filePath = r.attachmentFile.empty() ? message.altPath : fromWide(r.attachmentFile);
    message.fileSize = r.fileSize;
    message.latitude = r.latitudeOrDuration;
    message.longitude = r.longitude;
    message.extraNumber = r.isVideoCall;
    message.extraText1 = fromWide(r.callResult);
    message.extraText2 = fromWide(r.metaMid);
    message.extraText3 = fromWide(r.metaDisplayName);
    message.dateText = dayTextOf(message.time);
    message.dateTimeText = formatTimestamp(message.time, false, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // A negative file size is shown as 0 in the size text, while fileSize itself keeps the raw
    // value.
    message.sizeText = formatFileSize(quint64(qMax<qint64>(message.fileSize, 0)), 1);
    message.direction = message.senderMid.isEmpty() ? 2 : 1;
    message.valid = true;
    // The attachment is listed before the message is stored. lineAttachment may clear valid, and
    // the stored copy keeps that.
    lineAttachment(message, files);

    // operator[] creates the chat's list on its first message.
    QList<LineInfo> &list = d->lineMessages[message.chatId];
    if (!list.isEmpty()) {
        // Sender and day texts are shared with the previous message only when equal, so a run of
        // messages from one sender on one day keeps one buffer for each text.
        shareText(message.senderMid, list.last().senderMid);
        shareText(message.dateText, list.last().dateText);
    }
    list.append(message);
}

void ChatIntake::lineAttachment(LineInfo &message, const RecordFiles &files)
{
    switch (message.contentType) {
    // These are the same content types as lineFileOf. For any other type the gather step read
    // nothing and exists is false, so returning here keeps such messages from being listed as
    // absent.
    case 1: case 2: case 3: case 7: case 14: case 96: case 112:
        break;
    default:
        return;
    }
    // Whether the file is there, and its last change, were read before the lock.
    const QFileInfo file(message.filePath);
    // files.exists was read for this same path before the lock. A missing file or an empty path
    // marks the message invalid and lists a placeholder instead.
    if (message.filePath.isEmpty() || !files.exists) {
        message.valid = false;
        lineAbsent(message);
        return;
    }
    // The attachment's own name wins over the path's file name, and both kind and suffix come from
    // it: "a.mov" gives VideoKind and "mov".
    const QString name = message.contentText.isEmpty() ? file.fileName() : message.contentText;
    const int kind = mediaKindOf(name);
    const QString suffix = QFileInfo(name).suffix();
    // The time is the file's modification time from the gather step, not the message's time.
    const qint64 time = files.modified;
    if (kind == VideoKind || kind == ImageKind) {
        MediaInfo media;
        media.name = name;
        media.suffix = suffix;
        media.time = time;
        media.size = message.fileSize;
        media.mediaKind = quint16(kind);
        media.path = message.filePath;
        media.preview = message.altPath.isEmpty() ? message.filePath : message.altPath;
        // Media are keyed by their media kind; audio goes to ChatAudio and everything else to
        // ChatDocument, all with the message's own size.
        appendAttachment(LineAttachment, kind, QVariant::fromValue(media));
        return;
    }
    DocumentInfo document;
    document.name = name;
    document.suffix = suffix;
    document.time = time;
    document.dateText = dateTextOf(time);
    document.size = message.fileSize;
    document.sizeText = message.sizeText;
    document.path = message.filePath;
    appendAttachment(LineAttachment, kind == AudioKind ? ChatAudio : ChatDocument, QVariant::fromValue(document));
}

// Listed too, to be seen, ticked and told as not in the backup; a sticker
// is the app's picture, not one of the chat's files.
void ChatIntake::lineAbsent(const LineInfo &message)
{
    // Returning here leaves the message invalid but lists nothing for it.
    if (message.contentType == 7)
        return;
    // Both the name and the key come from the message, since no file could be read.
    const QString name = message.attachmentName();
    const int kind = mediaKindOf(name);
    if (kind == VideoKind || kind == ImageKind)
        appendAttachment(LineAttachment, kind,
                         QVariant::fromValue(absentAttachmentMedia(name, kind, message.time, message.fileKey())));
    else
        appendAttachment(LineAttachment, kind == AudioKind ? ChatAudio : ChatDocument,
                         QVariant::fromValue(absentAttachmentDocument(name, message.time, message.fileKey())));
}

void ChatIntake::whatsApp(int queryIndex, const void *record, const RecordFiles &files)
{
    if (!record)
        return;
    switch (queryIndex) {
    case 0: {
        const auto &r = *static_cast<const STWhatsAppPushName *>(record);
        const QString jid = fromWide(r.jid);
        // A later record for the same JID replaces the earlier push name.
        d->cachedNames.insert(jid, {jid, fromWide(r.number), fromWide(r.pushName)});
        break;
    }
    case 1: {
        const auto &r = *static_cast<const STWhatsAppGroupMember *>(record);
        // Members are collected by group JID ahead of the sessions. operator[] starts an empty
        // string for a new group, and each member is appended in markup.
        d->pendingNames[fromWide(r.groupJid)] += memberMarkup(fromWide(r.memberJid));
        break;
    }
    case 2: {
        const auto &r = *static_cast<const STWhatsAppSession *>(record);
        WaSessionInfo session;
        session.id = r.sessionId;
        session.contactJid = fromWide(r.contactJid);
        session.title = fromWide(r.partnerName);
        // Any nonzero isGroup makes a group chat, kind 2, with the members gathered so far;
        // members arriving after the session are not added. A one-to-one chat with a non-empty
        // title records it in waPartners under its session id.
        session.chatKind = r.isGroup != 0 ? 2 : 0;
        if (r.isGroup != 0)
            session.members = d->pendingNames.value(session.contactJid);
        else if (!session.title.isEmpty())
            d->waPartners.insert(session.id, session.title);
        session.valid = true;
        appendSession(WhatsApp, QVariant::fromValue(session));
        break;
    }
    case 3:
        waMessage(*static_cast<const STWhatsAppMessage *>(record), files);
        break;
    default:
        break;
    }
}

void ChatIntake::waMessage(const STWhatsAppMessage &message, const RecordFiles &files)
{
    // The same two message types are skipped in gatherWhatsAppFiles, so no files are read for
    // messages that are never stored.
    if (message.messageType == -1 || message.messageType == 28)
        return;
    const WaMessageInfo *previous = nullptr;
    // Found without copying or inserting: a copy alive while the message is
    // stored would make the store copy all its lists.
    const QMap<int, RecordLists> &sessions = d->sessionStore;
    const auto chats = sessions.constFind(WhatsApp);
    DeviceParserPrivate::WaChatTail *tail = nullptr;
    if (chats != sessions.constEnd()) {
        // A reader's copy of the maps leaves the tails pointing into nodes
        // that the store's next write gives to the copy.
        if (!sessions.isDetached() || !chats->isDetached())
            d->waChatTails.clear();
        // A known tail gives the newest reply without a map lookup. Otherwise the chat's last
        // entry is read, and a chat with no list or an empty one gives no previous message.
        const auto known = d->waChatTails.find(message.chatSession);
        if (known != d->waChatTails.end()) {
            tail = &known.value();
            previous = tail->newest;
        } else {
            const auto chat = chats->constFind(message.chatSession);
            if (chat != chats->constEnd() && !chat->isEmpty())
                previous = newestReply(*chat);
        }
    }
    // Built inside the variant the list keeps: moving it there would touch
    // every text once more.
    QVariant value(qMetaTypeId<WaMessageInfo>(), nullptr);
    WaMessageInfo &info = *static_cast<WaMessageInfo *>(value.data());
    buildWaMessage(*d, message, false, previous, info);
    // Whether the file is there comes from the gather step, never from a stat under the lock.
    info.mediaExists = files.exists;
    switch (info.kind()) {
    case WaKind::Text: case WaKind::Expired:
        break;
    case WaKind::Picture: case WaKind::Animation: case WaKind::Sticker: case WaKind::Video:
    case WaKind::Audio: case WaKind::Document: case WaKind::ContactCard:
        // Its attachment was built with its file, before the lock.
        if (files.attachmentKind >= 0)
            appendAttachment(WhatsAppAttachment, files.attachmentKind, files.attachment);
        break;
    case WaKind::Call:
        // A call message is kept only when its text reads as a call event; otherwise nothing is
        // stored.
        if (!isCallEvent(info.text))
            return;
        break;
    default:
        // Any other kind is still stored, but flagged unsupported.
        info.unsupported = true;
        break;
    }
    storeWaMessage(message, value, tail, files);
}

QString ChatIntake::chatNameOf(int sessionId, bool *group) const
{
    *group = false;
    // Copies the device group's WhatsApp session list and scans it in order, so the first match
    // wins. With no match the name is empty and group stays false.
    const QList<QVariant> sessions = d->store.value(DeviceGroup).value(WhatsApp);
    for (const QVariant &entry : sessions) {
        WaSessionInfo scratch;
        const WaSessionInfo &session = RecordOrder::peekRecord(entry, scratch);
        // Starred entries, kind 101, share the list with ids from FirstStarredSessionId up, so
        // they are skipped.
        if (session.id == sessionId && session.chatKind != 101) {
            *group = session.chatKind == 2;
            return session.title;
        }
    }
    return QString();
}

void ChatIntake::storeWaMessage(const STWhatsAppMessage &message, const QVariant &value,
                                DeviceParserPrivate::WaChatTail *tail, const RecordFiles &files)
{
    RecordLists &chats = d->sessionStore[WhatsApp];
    const WaMessageInfo &stored = *static_cast<const WaMessageInfo *>(value.constData());

    // A starred message also gets a session of its own, with an id from takeSessionId, whose list
    // holds just this message; the message is still appended to its chat below.
    if (stored.starred != 0) {
        WaSessionInfo entry;
        entry.id = d->takeSessionId();
        entry.contactJid = stored.peerJid;
        entry.members = stored.peerJid;
        entry.chatKind = 101;
        entry.valid = true;
        bool group = false;
        const QString chatName = chatNameOf(stored.chatSession, &group);
        const auto cached = d->cachedNames.constFind(stored.peerJid);
        // A cached push name is preferred to the sender name when it is not empty.
        const QString peerName =
            cached != d->cachedNames.constEnd() && !cached->pushName.isEmpty() ? cached->pushName : stored.senderName;
        const QString you = stored.isFromMe != 0 ? QCoreApplication::translate("DeviceParser", "You") : QString();
        // The title has three forms. A message from me gives "You to <chat>", a group message
        // gives "<sender> to <chat>", and a one-to-one message gives "<peer> to you".
        if (stored.isFromMe != 0)
            //: Title of a starred WhatsApp message: who sent it, then the chat or person it went to.
            entry.title = QCoreApplication::translate("DeviceParser", "%1 to %2").arg(you, chatName);
        else if (group)
            entry.title = QCoreApplication::translate("DeviceParser", "%1 to %2").arg(stored.senderName, chatName);
        else
            entry.title = QCoreApplication::translate("DeviceParser", "%1 to %2")
                              .arg(peerName, QCoreApplication::translate("DeviceParser", "you"));
        entry.time = stored.date;
        entry.lastMessage = value;
        appendSession(WhatsApp, QVariant::fromValue(entry));
        chats[entry.id].append(value);
        d->waChatTails.remove(entry.id);
        // The lookup above may have added lists and moved the tails.
        tail = nullptr;
    }

    // With no tail, operator[] finds the chat's list or creates it.
    QList<QVariant> &list = tail ? *tail->messages : chats[stored.chatSession];
    // The order is noted before the append, while the list still lacks this reply.
    noteWaOrder(list, stored);
    list.append(value);
    // A quoted message follows its reply in the same list, with its file's presence from the
    // gather step. It is not passed to noteWaOrder.
    if (message.hasQuote != 0 && message.quoted) {
        WaMessageInfo quoted = buildWaMessage(*d, *message.quoted, true);
        quoted.mediaExists = files.quotedExists;
        list.append(QVariant::fromValue(quoted));
    }
    // A tail is made when none was used. Either way it is pointed at the list and its last entry,
    // which after a quote is the quote, so the next message's previous is that quote.
    if (!tail)
        tail = &d->waChatTails[stored.chatSession];
    tail->messages = &list;
    tail->newest = newestReply(list);
}

void ChatIntake::noteWaOrder(const QList<QVariant> &list, const WaMessageInfo &reply)
{
    const RecordOrder::MessageTime time = RecordOrder::waMessageTime(reply);
    // An empty list starts the chat as ordered, at this reply's time.
    if (list.isEmpty()) {
        d->waOrderedChats.insert(reply.chatSession, time);
        return;
    }
    const auto last = d->waOrderedChats.find(reply.chatSession);
    // A chat missing from the map was already found out of order or forgotten, and stays unchecked
    // until the category ends.
    if (last == d->waOrderedChats.end())
        return;
    // A reply earlier than the mark drops the chat, so its order is checked when the category
    // ends; an equal or later time advances the mark. For times 10, 12 and 11, the third is below
    // 12 and removes the chat.
    if (time < *last)
        d->waOrderedChats.erase(last);
    else
        *last = time;
}

} // namespace

void DeviceParser::parseLineRecord(int queryIndex, const void *record, const RecordFiles &files)
{
    // A fresh intake per record; the caller already holds the write lock.
    ChatIntake(this, d.data()).line(queryIndex, record, files);
}

void DeviceParser::parseWhatsAppRecord(int queryIndex, const void *record, const RecordFiles &files)
{
    ChatIntake(this, d.data()).whatsApp(queryIndex, record, files);
}

bool DeviceParserPrivate::gatherLineFiles(int queryIndex, const void *record, RecordFiles &files)
{
    // Only message records, index 4, can name a file; groups, members, users and chats need
    // nothing.
    if (queryIndex != 4 || !record)
        return false;
    const QString path = lineFileOf(*static_cast<const STLineMessage *>(record));
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    files.exists = file.exists();
    // modified stays 0 for a missing file. Returning true tells the caller that exists and
    // modified were read.
    files.modified = files.exists ? modifiedSeconds(file) : 0;
    return true;
}

bool DeviceParserPrivate::gatherWhatsAppFiles(int queryIndex, const void *record, RecordFiles &files)
{
    if (queryIndex != 3 || !record)
        return false;
    const auto &message = *static_cast<const STWhatsAppMessage *>(record);
    // These are the same types waMessage drops, so nothing is read for them.
    if (message.messageType == -1 || message.messageType == 28)
        return false;
    bool gathered = false;
    // The quote's file is checked even when the message itself names none, and gathered records
    // that something was read.
    if (message.hasQuote != 0 && message.quoted) {
        WaMessageInfo quoted;
        waFileFields(*message.quoted, quoted);
        files.quotedExists = !quoted.mediaPath.isEmpty() && QFileInfo::exists(quoted.mediaPath);
        gathered = true;
    }
    // Most messages are texts that name no file.
    const bool namesFile = !message.mediaFile.empty() || !message.thumbnailFile.empty();
    const bool carries = carriesFile(waKindOf(message.messageType));
    // Returns early with exists false for a message that names no file and whose kind carries
    // none.
    if (!namesFile && !carries)
        return gathered;
    WaMessageInfo info;
    waFileFields(message, info);
    info.mediaExists = !info.mediaPath.isEmpty() && QFileInfo::exists(info.mediaPath);
    files.exists = info.mediaExists;
    // A message that names a file but whose kind carries none gets only exists. The attachment
    // builders run for carrying kinds only.
    if (carries)
        waAttachment(info, files);
    return true;
}
