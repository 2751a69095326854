// The engine record intake of DeviceParser: every engine record becomes a
// DeviceData record in the store, converted and copied during the callback.

#include "deviceparser.h"

#include "deviceparser_p.h"
#include "exifreader.h"
#include "recordaccess.h"
#include "recordbuilders.h"
#include "recordorder.h"

#include <dbrecords.h>
#include <formatutils.h>
#include <idbexecutor.h>
#include <vlog.h>

#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <mutex>
#include <vector>

using namespace DeviceData;
using namespace RecordBuilders;

namespace {

using WriteLock = std::unique_lock<std::shared_mutex>;

// A member id is listed when it is one of the comma-separated ids.
bool listsId(const QString &handle, const QString &id)
{
    // Asked once per message of a group and member: no list of parts.
    for (int from = 0;;) {
        // Works through the text in place: for handle "a,b,c" and id "b", the first pass compares
        // "a" (from 0, comma at 1), then from becomes 2, the next comma is at 3, "b" matches and
        // the result is true.
        const int comma = handle.indexOf(QLatin1Char(','), from);
        const int end = comma < 0 ? handle.size() : comma;
        if (QStringView(handle).mid(from, end - from) == id)
            return true;
        // The last id has no comma after it, so a miss there ends the search with false.
        if (comma < 0)
            return false;
        from = comma + 1;
    }
}

// Converts each wide text in the order given; an empty vector gives an empty list.
QStringList fromTexts(const std::vector<std::wstring> &texts)
{
    QStringList list;
    for (const std::wstring &text : texts)
        list.append(fromWide(text));
    return list;
}

// Splits on spaces and drops empty parts, and each part becomes an unlabelled value: "a  b" gives
// two values, "a" and "b", both with an empty label. A value that itself holds a space is
// therefore split into several.
LabelledValues splitValues(const std::wstring &text)
{
    LabelledValues values;
    for (const QString &part : fromWide(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        values.append({QString(), part});
    return values;
}

// The record's own date, else the picture's EXIF date (when it was taken,
// else when it was changed), else the file's last-modified time; 0 without
// either.
qint64 fileTime(int64_t engineDate, const QString &path)
{
    // Already Unix seconds: a picture of the 1990s has nine digits, no
    // seconds since 2001.
    if (engineDate != 0)
        return engineDate;
    // Without a path there is no picture or file to read a date from.
    if (path.isEmpty())
        return 0;
    // An invalid EXIF result falls through to the file's own time.
    const QDateTime exif = ExifReader::readTakenDateTime(path);
    if (exif.isValid())
        return exif.toSecsSinceEpoch();
    // A missing file gives an invalid time here, and so 0.
    const QDateTime modified = QFileInfo(path).lastModified();
    return modified.isValid() ? modified.toSecsSinceEpoch() : 0;
}

// An atomic reference count update waits for the thread's pending writes,
// which during a scan are many: none when the texts are one already.
void assignShared(QString &target, const QString &source)
{
    // Assigning only when the texts differ in storage also leaves target untouched when both
    // already share one buffer.
    if (!target.isSharedWith(source))
        target = source;
}

// The audio file's size, 0 when it is missing.
void setAudioSize(VMMInfo &info)
{
    // The size text is made from the same size, so a missing file shows as a zero size rather than
    // being left blank.
    const QFileInfo file(info.path);
    info.size = file.exists() ? file.size() : 0;
    info.sizeText = formatFileSize(quint64(info.size), 1);
}

// Converts a voicemail row completely during gather, so that dispatch only stores files.record.
// The sender doubles as the title.
VMMInfo voicemail(const STVoiceMail &r)
{
    VMMInfo info;
    info.title = fromWide(r.sender);
    info.sender = info.title;
    info.path = fromWide(r.audioFile);
    info.fileName = fromWide(r.audioName);
    info.date = r.date;
    // Unix seconds, whatever their count of digits: a voicemail of
    // 1999 has nine.
    info.dateText = dateTimeTextOf(r.date);
    // The engine's duration is passed as it is; voiceMemo widens its own duration to qint64 first.
    info.durationText = durationTextOf(r.duration);
    setAudioSize(info);
    return info;
}

// Unlike voicemail, the date text comes from appleDateTextOf, while the raw date is kept unchanged
// in info.date.
VMMInfo voiceMemo(const STVoicememo &r)
{
    VMMInfo info;
    info.title = fromWide(r.label);
    info.path = fromWide(r.file);
    info.date = r.date;
    info.dateText = appleDateTextOf(r.date);
    info.durationText = durationTextOf(qint64(r.duration));
    setAudioSize(info);
    // The flag is kept on the record; dispatch also passes the row's own deleted flag to store.
    info.deleted = r.deleted;
    return info;
}

// A photo or a video; one without a name is named after its file with
// suffix.
MediaInfo mediaFile(const STFiles &r, int kind, const char *suffix)
{
    // Shared by picture and video, which differ only in kind and in the suffix of a made-up name.
    MediaInfo media;
    media.name = fromWide(r.name);
    media.path = fromWide(r.filePath);
    media.preview = fromWide(r.extraPath);
    media.mediaKind = quint16(kind);
    // Example: no name and path "/x/IMG_1.HEIC" give completeBaseName "IMG_1" and the name
    // "IMG_1.jpg" for a picture.
    if (media.name.isEmpty())
        media.name = QFileInfo(media.path).completeBaseName() + QLatin1String(suffix);
    // Dated after the name fallback, from the path; the record's date wins when it is non-zero.
    media.time = fileTime(r.date, media.path);
    // The suffix is taken from the name, not the path, so the example above gets "jpg" rather than
    // "HEIC".
    media.suffix = QFileInfo(media.name).suffix();
    return media;
}

// Photos and third-party images both go through here.
MediaInfo picture(const STFiles &r)
{
    return mediaFile(r, ImageKind, ".jpg");
}

// Videos and third-party videos both go through here, and a usable still is ensured for them.
MediaInfo video(const STFiles &r)
{
    MediaInfo media = mediaFile(r, VideoKind, ".mov");
    // No still without a video to take it from.
    if (!media.path.isEmpty() && (media.preview.isEmpty() || !QFileInfo::exists(media.preview))) {
        media.preview = videoThumbnailPath(media.path);
        queueThumbnail(media.path, media.preview);
    }
    return media;
}

// Audio and document files share this record; neither gets a made-up name or a preview.
DocumentInfo document(const STFiles &r)
{
    DocumentInfo info;
    info.name = fromWide(r.name);
    info.path = fromWide(r.filePath);
    // A live file the backup lacks is still a live file, never a deleted
    // record: the views mark it as not in the backup by its path.
    const QFileInfo file(info.path);
    info.size = file.exists() ? file.size() : 0;
    info.sizeText = formatFileSize(quint64(info.size), 1);
    info.time = fileTime(r.date, info.path);
    // The text comes from the time just computed, so it follows the same record, EXIF and
    // file-time fallback.
    info.dateText = dateTimeTextOf(info.time);
    info.suffix = QFileInfo(info.name).suffix();
    return info;
}

// A message's attachment as its file gives it: whether it is there, its
// size, its kind and preview, and the attachment's own record.
bool messageAttachment(const STSMS &r, RecordFiles &files)
{
    // False leaves files untouched and tells the callers that nothing was gathered for this
    // message.
    if (r.attachmentFile.empty())
        return false;
    SMSInfo &message = files.message;
    message.attachmentPath = fromWide(r.attachmentFile);
    // The time is set before buildMessageAttachment, which is handed the whole message.
    message.time = toUnixSeconds(r.date);
    const QFileInfo file(message.attachmentPath);
    message.attachmentExists = file.exists();
    // A missing file is given a zero size text, while attachmentExists records that it is absent.
    message.attachmentSizeText = formatFileSize(quint64(message.attachmentExists ? file.size() : 0), 1);
    // Intake::sms later copies the attachment fields from files.message and stores files.media
    // under MessagesAttachment.
    files.media = buildMessageAttachment(message, fromWide(r.attachmentName));
    files.withMedia = true;
    return true;
}

// Binds the parser to its private data. The static gather runs before the write lock is taken, and
// dispatch runs after it; one object serves a single record or a whole batch.
class Intake
{
public:
    Intake(DeviceParser *parser, DeviceParserPrivate *d) : q(parser), d(d) {}

    // What the record takes from the disk, read without the lock and
    // without a look at the store; false when it needs nothing.
    static bool gather(int category, int subType, const void *record, RecordFiles &files);
    // Stores the record, with what gather read for it; the lock is held.
    void dispatch(int category, int subType, const void *record, const RecordFiles &files);

private:
    // Every stored record passes through here; announce is false only for contacts when the scan
    // did not ask for them.
    void store(int type, const QVariant &value, bool deleted, bool announce = true)
    {
        d->storeRecord(type, value, deleted, announce);
    }

    // A null record is logged with the given message and comes back as null, so each caller tests
    // the result before use.
    template <typename T>
    const T *recordOrLog(const void *record, const char *message)
    {
        if (!record)
            vlogError(QString::fromLatin1(message));
        return static_cast<const T *>(record);
    }

    // Text rows start or extend conversations; member rows rewrite a group's messages already
    // stored.
    void sms(int subType, const void *record, const RecordFiles &files);
    void smsMember(const STSMSmember &member);
    void contacts(int subType, const void *record);
    void call(int type, const STCallHistory &r);
    void notes(int subType, const void *record, const RecordFiles &files);
    // An attachment's entry of its category's attachment list.
    void storeListed(int list, const MediaInfo &media);
    void calendar(const STCalender &r, const RecordFiles &files);
    void reminders(int subType, const void *record, const RecordFiles &files);
    // An app file whose Manifest row names no backup file (its file id is
    // not 40 hex digits) is counted for one log line at the category's end.
    void countFileWithoutId(int category, const STFiles &r);

    // Used only to pass Line and WhatsApp records back to the parser.
    DeviceParser *q;
    // The shared store, maps and counters that every dispatch writes under the lock.
    DeviceParserPrivate *d;
};

// True means files was filled and must reach dispatch; parseEngineRecords keeps files only for
// rows that return true.
bool Intake::gather(int category, int subType, const void *record, RecordFiles &files)
{
    if (!record)
        return false;
    switch (category) {
    case DBAPP_SMS:
        // Member rows never carry a file, and a message without an attachment file gathers
        // nothing.
        return subType != SMS_MEMBER_SUBTYPE && messageAttachment(*static_cast<const STSMS *>(record), files);
    case DBAPP_VOICEMAIL:
        files.record = QVariant::fromValue(voicemail(*static_cast<const STVoiceMail *>(record)));
        return true;
    case DBAPP_VOICEMEMO:
        files.record = QVariant::fromValue(voiceMemo(*static_cast<const STVoicememo *>(record)));
        return true;
    case DBAPP_NOTES:
        // Text note rows need nothing from the disk.
        if (subType != NOTES_ATTACHMENT_SUBTYPE)
            return false;
        {
            const auto &r = *static_cast<const STNotesAttachment *>(record);
            // Named as the note names it; the copy is named by its backup file id.
            files.withMedia = buildBackupAttachment(fromWide(r.file), fromWide(r.fileName), 0, files.media);
        }
        return true;
    // Every event row gathers, whether or not it names an attachment; the list may simply be
    // empty.
    case DBAPP_CALENDAR: {
        const auto &r = *static_cast<const STCalender *>(record);
        files.attachments =
            buildBackupAttachments(fromWide(r.attachmentPath), fromTexts(r.attachmentCandidates),
                                   fromWide(r.attachmentName), unixSecondsOfAppleSeconds(qint64(r.startDate)));
        return true;
    }
    case DBAPP_REMINDERS:
        if (subType != REMINDER_ATTACHMENT_SUBTYPE)
            return false;
        {
            // Dated by its reminder when stored: the store gives the date.
            const auto &r = *static_cast<const STReminderAttachment *>(record);
            // The date is passed as 0 here, and reminders() fills it in from the owning reminder.
            files.attachments =
                buildBackupAttachments(fromWide(r.filePath), fromTexts(r.candidates), fromWide(r.fileName), 0);
        }
        return true;
    case DBAPP_PHOTOS:
    case DBAPP_3RD_IMAGE:
        files.record = QVariant::fromValue(picture(*static_cast<const STFiles *>(record)));
        return true;
    case DBAPP_VIDEO:
    case DBAPP_3RD_VIDEO:
        files.record = QVariant::fromValue(video(*static_cast<const STFiles *>(record)));
        return true;
    case DBAPP_3RD_AUDIO:
    case DBAPP_3RD_DOCUMENT:
        files.record = QVariant::fromValue(document(*static_cast<const STFiles *>(record)));
        return true;
    case DBAPP_LINE:
        // Line and WhatsApp rows are gathered by the private class's own functions.
        return DeviceParserPrivate::gatherLineFiles(subType, record, files);
    case DBAPP_WHATSAPP:
        return DeviceParserPrivate::gatherWhatsAppFiles(subType, record, files);
    default:
        return false;
    }
}

// Each case tests its record through recordOrLog first. Categories that gather converted in full
// store files.record, so no disk read happens while the lock is held.
void Intake::dispatch(int category, int subType, const void *record, const RecordFiles &files)
{
    switch (category) {
    case DBAPP_SMS:
        sms(subType, record, files);
        break;
    case DBAPP_ADDRESSBOOK:
        contacts(subType, record);
        break;
    case DBAPP_BOOKMARKS:
        if (auto r = recordOrLog<STBookMarks>(record, "reinterpret_cast<pSTBookMarks>(data) nullptr")) {
            SafariInfo info;
            info.title = fromWide(r->title);
            info.url = fromWide(r->url);
            info.text3 = fromWide(r->folder);
            store(SafariBookmarks, QVariant::fromValue(info), false);
        }
        break;
    case DBAPP_SAFARI_HISTORY:
        if (auto r = recordOrLog<STSafariHistory>(record, "reinterpret_cast<pSTSafariHistory>(data) nullptr")) {
            SafariInfo info;
            info.title = fromWide(r->title);
            info.url = fromWide(r->url);
            info.time = r->visitTime;
            info.timeText = appleDateTextOf(r->visitTime);
            store(SafariHistory, QVariant::fromValue(info), false);
        }
        break;
    case DBAPP_CALL_HISTORY:
        if (auto r = recordOrLog<STCallHistory>(record, "reinterpret_cast<pSTCallHistory>(data) nullptr"))
            call(CallHistory, *r);
        break;
    case DBAPP_FACETIME:
        if (auto r = recordOrLog<STFaceTime>(record, "reinterpret_cast<pSTFaceTime>(data) nullptr"))
            call(FaceTime, *r);
        break;
    case DBAPP_VOICEMAIL:
        // The typed pointer only guards against null; the value stored is the one gather
        // converted.
        if (recordOrLog<STVoiceMail>(record, "reinterpret_cast<pSTVoiceMail>(data) nullptr"))
            store(Voicemails, files.record, false);
        break;
    case DBAPP_VOICEMEMO:
        // The deleted flag is read from the raw row and passed to the store.
        if (auto r = recordOrLog<STVoicememo>(record, "reinterpret_cast<pSTVoicememo>(data) nullptr"))
            store(VoiceMemos, files.record, r->deleted);
        break;
    case DBAPP_NOTES:
        notes(subType, record, files);
        break;
    case DBAPP_CALENDAR:
        if (auto r = recordOrLog<STCalender>(record, "reinterpret_cast<pSTCalender>(data) nullptr"))
            calendar(*r, files);
        break;
    case DBAPP_REMINDERS:
        reminders(subType, record, files);
        break;
    case DBAPP_PHOTOS:
    case DBAPP_3RD_IMAGE:
        // Counted for both categories, but countFileWithoutId only counts the third-party ones.
        if (auto r = recordOrLog<STFiles>(record, "[DBAPP_PHOTOS|DBAPP_3RD_IMAGE]reinterpret_cast<pSTFiles>(data) nullptr")) {
            countFileWithoutId(category, *r);
            // Camera-roll photos and app images go into different lists, chosen by the engine
            // category.
            store(category == DBAPP_PHOTOS ? Photos : AppPhotos, files.record, false);
        }
        break;
    case DBAPP_VIDEO:
    case DBAPP_3RD_VIDEO:
        if (auto r = recordOrLog<STFiles>(record, "[DBAPP_3RD_VIDEO|DBAPP_VIDEO]reinterpret_cast<pSTFiles>(data) nullptr")) {
            countFileWithoutId(category, *r);
            store(category == DBAPP_VIDEO ? AlbumVideos : AppVideos, files.record, false);
        }
        break;
    case DBAPP_3RD_AUDIO:
    case DBAPP_3RD_DOCUMENT:
        if (auto r = recordOrLog<STFiles>(record,
                                          "[DBAPP_3RD_AUDIO|DBAPP_3RD_DOCUMENT]reinterpret_cast<pSTFiles>(data) nullptr")) {
            countFileWithoutId(category, *r);
            store(category == DBAPP_3RD_AUDIO ? AppAudios : AppDocuments, files.record, false);
        }
        break;
    case DBAPP_LINE:
        // Handed back to the parser together with what gatherLineFiles read.
        q->parseLineRecord(subType, record, files);
        break;
    case DBAPP_WHATSAPP:
        q->parseWhatsAppRecord(subType, record, files);
        break;
    default:
        break;
    }
}

void Intake::sms(int subType, const void *record, const RecordFiles &files)
{
    // A member row adds no message; it only rewrites the chat's messages that are already stored.
    if (subType == SMS_MEMBER_SUBTYPE) {
        if (auto r = recordOrLog<STSMSmember>(record, "reinterpret_cast<pSTSMSmember>(data) nullptr"))
            smsMember(*r);
        return;
    }
    auto r = recordOrLog<STSMS>(record, "reinterpret_cast<pSTSMS>(data) nullptr");
    if (!r)
        return;

    SMSInfo message;
    // Handle is the canonical id, with the raw address as a fallback: for example, an empty id
    // with uncanonicalized "+1 555" makes both the handle and the address "+1 555".
    message.address = addressOf(r->uncanonicalizedId);
    message.handle = addressOf(r->id);
    if (message.handle.isEmpty())
        message.handle = message.address;
    message.isFromMe = r->isFromMe != 0;
    // Direction is 2 for messages sent from this device and 1 for all others.
    message.direction = message.isFromMe ? 2 : 1;
    message.isForward = r->isForward != 0;
    message.error = quint16(r->error);
    message.isSms = isSmsService(r->service);
    message.isGroup = r->isGroup;
    message.chatId = r->groupId;
    message.deleted = r->isDeleted;
    message.time = toUnixSeconds(r->date);
    message.subSecond = RecordOrder::subSecondOf(r->date);
    message.dayText = dayTextOf(message.time);
    message.subject = fromWide(r->subject);
    // The list keeps texts in UTF-8, written straight from the engine's
    // text, with no UTF-16 text made and dropped on the way.
    thread_local QByteArray utf8;
    // An attachment's row is the attachment alone, named by its file: the
    // message's text, with the attachment's place in it, is the text row's.
    const bool isAttachment = subType == SMS_ATTACHMENT_SUBTYPE || !r->attachmentFile.empty();
    // Attachment rows, and text that escapedUtf8 cannot handle, take the QString path, where the
    // text is escaped as a QString instead.
    const bool inUtf8 = !isAttachment && escapedUtf8(r->text, utf8);
    if (!inUtf8) {
        message.text = fromWide(isAttachment ? r->attachmentName : r->text);
        escapeMessageText(message.text);
    }
    // Captures message by reference, so the attachment and participant fields set below are
    // included; it moves message, so it must be its last use.
    const auto append = [&](SmsMessageList &list) {
        if (inUtf8)
            list.appendUtf8(std::move(message), utf8.constData(), utf8.size());
        else
            list.append(std::move(message));
    };
    // The attachment was found on disk during gather; its fields are copied from there rather than
    // read again under the lock.
    if (!r->attachmentFile.empty()) {
        // As the file gave it, read before the lock.
        const SMSInfo &attached = files.message;
        message.attachmentPath = attached.attachmentPath;
        message.attachmentExists = attached.attachmentExists;
        message.attachmentSizeText = attached.attachmentSizeText;
        message.mediaKind = attached.mediaKind;
        message.text = attached.text;
        message.attachmentPreview = attached.attachmentPreview;
        // The attachment's own record carries its own deleted flag, not the message's.
        store(MessagesAttachment, QVariant::fromValue(files.media), files.media.deleted);
    } else if (isAttachment) {
        const QString name = fromWide(r->attachmentName);
        markAbsentMessageAttachment(message, name);
        // Listed too, to be seen, ticked and told as not in the backup.
        const MediaInfo media = absentAttachmentMedia(name, message.mediaKind, message.time);
        store(MessagesAttachment, QVariant::fromValue(media), false);
    } else {
        // A plain text message is marked as having no attachment.
        message.mediaKind = NoAttachmentKind;
    }

    // A room the database gives no chat for is its own conversation, told
    // apart by its name; a group message naming no room at all is the
    // sender's. A chat's room names its conversation.
    const QString room = message.isGroup && message.chatId == 0 ? fromWide(r->roomName) : QString();
    // The first non-empty room name seen for a chat id is kept; later names for the same chat are
    // ignored.
    if (message.isGroup && message.chatId != 0 && !r->roomName.empty() && !d->smsChatRooms.contains(message.chatId))
        d->smsChatRooms.insert(message.chatId, fromWide(r->roomName));
    // Group messages with a chat id or a room go into a list per chat or per room and never open a
    // conversation here; a group message with neither falls through to the sender's conversation.
    if (message.isGroup && (message.chatId != 0 || !room.isEmpty())) {
        SmsMessageList &list = room.isEmpty() ? d->smsMessagesById[message.chatId] : d->smsMessagesByRoom[room];
        // Equal texts are replaced with the previous record's copy so that the two share storage,
        // as assignShared does for conversations.
        if (!list.isEmpty() && list.lastRecord().address == message.address)
            message.address = list.lastRecord().address;
        if (!list.isEmpty() && list.lastRecord().handle == message.handle)
            message.handle = list.lastRecord().handle;
        append(list);
        return;
    }

    if (SmsConversation *conversation = d->conversation(message.handle)) {
        // A conversation's messages share its texts instead of holding copies.
        assignShared(message.handle, conversation->key);
        // The first message of a conversation whose list is still empty gets its handle plus a
        // comma as participants: "+1555" gives "+1555,".
        if (conversation->messages->isEmpty()) {
            message.participants = message.handle + QLatin1Char(',');
        } else {
            message.participants = conversation->participants;
            if (conversation->address == message.address)
                assignShared(message.address, conversation->address);
        }
        // The conversation takes on the participants and address of its latest message, sharing
        // their storage.
        assignShared(conversation->participants, message.participants);
        assignShared(conversation->address, message.address);
        append(*conversation->messages);
        return;
    }
    // No conversation exists for this handle yet, so this message starts one.
    message.participants = message.handle + QLatin1Char(',');
    // The conversation's record shows its first message, text and all.
    if (inUtf8)
        message.text = QString::fromUtf8(utf8.constData(), utf8.size());
    // The session is built before message is moved into the new conversation.
    const SMSSessionInfo session = buildSmsSession(*d, message);
    SmsConversation &added = d->addConversation(message.handle);
    added.participants = message.participants;
    added.address = message.address;
    added.messages->append(std::move(message));
    store(Messages, QVariant::fromValue(session), session.deleted);
}

void Intake::smsMember(const STSMSmember &member)
{
    // Member rows for a chat with no stored messages are ignored, so a chat's messages must arrive
    // before its members.
    auto it = d->smsMessagesById.find(member.chatId);
    if (it == d->smsMessagesById.end())
        return;
    // The canonical id is preferred, with the raw id as a fallback.
    const QString memberId = fromWide(member.id.empty() ? member.uncanonicalizedId : member.id);
    const bool viaSms = isSmsService(member.service);
    // Every message of the chat gets the same address, made from the chat id: chat 7 gives
    // "_$!<7>!$_".
    const QString address = QStringLiteral("_$!<%1>!$_").arg(member.chatId);
    // Each distinct member list is extended once, and messages with the same
    // members end with one shared text: a chat's senders alternate.
    QHash<QString, QString> extended;
    // Example: handles "a", "b", "a" and member "c". The first "a" becomes "a,c" and is cached,
    // "b" becomes "b,c", and the second "a" takes the cached "a,c". A later member "d" turns "a,c"
    // into "a,c,d".
    it->updateRecords([&](SMSInfo &message) {
        message.isSms = viaSms;
        const auto known = extended.constFind(message.handle);
        if (known != extended.constEnd()) {
            message.handle = *known;
        } else {
            const QString before = message.handle;
            // An empty handle becomes the member id alone; an id already listed is not added
            // twice.
            if (message.handle.isEmpty())
                message.handle = memberId;
            else if (!memberId.isEmpty() && !listsId(message.handle, memberId))
                message.handle += QLatin1Char(',') + memberId;
            // The cache is keyed by the handle before the change, so later messages with that same
            // handle reuse the result.
            extended.insert(before, message.handle);
        }
        message.address = address;
        // Participants are set to the extended handle, matching the conversation form used for
        // single chats.
        message.participants = message.handle;
    });
}

void Intake::contacts(int subType, const void *record)
{
    // Contacts are always stored, but announced only when this scan's device categories include
    // Contacts.
    const bool announce = d->scanCategories.value(DeviceGroup).contains(Contacts);
    switch (subType) {
    // A full contact row is converted and stored right away.
    case 0:
        if (auto r = recordOrLog<STAddressBook>(record, "reinterpret_cast<pSTAddressBook>(data) nullptr"))
            store(Contacts, QVariant::fromValue(convertDeviceContact(*r)), false, announce);
        break;
    case 1:
        if (auto r = recordOrLog<STAddressBookProperty>(record, "reinterpret_cast<pSTAddressBookProperty>(data) nullptr"))
            d->recordPartsA[r->recordId].append({r->uid, r->property, fromWide(r->label), fromWide(r->value)});
        break;
    case 2:
        if (auto r = recordOrLog<STAddressBookPropertyValue>(
                record, "reinterpret_cast<pSTAddressBookPropertyValue>(data) nullptr"))
            d->stringPairs[r->parentId].append({fromWide(r->key), fromWide(r->value)});
        break;
    case 3:
        if (auto r = recordOrLog<STAddressBookImage>(record, "reinterpret_cast<pSTAddressBookImage>(data) nullptr")) {
            // Rows with an empty image file are skipped, and a later image for the same record
            // replaces the earlier one.
            if (!r->imageFile.empty())
                d->intTexts[r->recordId] = fromWide(r->imageFile);
        }
        break;
    case 4:
        if (auto r = recordOrLog<STDeletedAddressBook>(record, "reinterpret_cast<pSTDeletedAddressBook>(data) nullptr")) {
            ContactInfo contact;
            contact.firstName = fromWide(r->first);
            contact.middleName = fromWide(r->middle);
            contact.lastName = fromWide(r->last);
            contact.organization = fromWide(r->organization);
            setContactNames(contact);
            // The row gives no time of its own, so the contact is stamped with the time of the
            // scan.
            contact.time = QDateTime::currentSecsSinceEpoch();
            contact.department = fromWide(r->department);
            contact.note = fromWide(r->note);
            const QString birthday = fromWide(r->birthday);
            // An empty birthday stays empty instead of going through contactDateText.
            contact.birthday = birthday.isEmpty() ? birthday : contactDateText(birthday);
            contact.deleted = true;
            // These fields arrive as single texts and are split on spaces into unlabelled values.
            contact.dates = splitValues(r->date);
            contact.addresses = splitValues(r->address);
            contact.instantMessaging = splitValues(r->im);
            contact.phones = splitValues(r->phone);
            contact.emails = splitValues(r->email);
            contact.urls = splitValues(r->url);
            contact.relatedNames = splitValues(r->relatedNames);
            contact.socialProfiles = splitValues(r->socialProfile);
            store(Contacts, QVariant::fromValue(contact), true, announce);
        }
        break;
    default:
        break;
    }
}

// Call history and FaceTime share this conversion; only the stored type differs.
void Intake::call(int type, const STCallHistory &r)
{
    CHFTInfo info;
    info.address = fromWide(r.address);
    info.value = fromWide(r.value);
    // A call with neither an address nor a value is dropped.
    if (info.address.isEmpty() && info.value.isEmpty())
        return;
    info.date = r.date;
    info.dateText = appleDateTextOf(r.date);
    // A negative duration is shown as zero.
    info.durationText = durationTextOf(r.duration > 0 ? qint64(r.duration) : 0);
    info.originated = quint16(r.originated);
    info.disconnectedCause = quint16(r.disconnectedCause);

    ContactInfo contact;
    // Whitespace is removed before the lookup: "+1 555 0100" is looked up as "+15550100".
    const QString address = withoutWhitespace(info.address);
    const QString value = withoutWhitespace(info.value);
    // The address is tried first, then the value; a matched contact without a sort name shows the
    // stripped number.
    if (d->findContactByNumber(address, &contact)) {
        info.displayName = contact.sortName.isEmpty() ? address : contact.sortName;
        info.contactPhoto = contact.photoPath;
    } else if (d->findContactByNumber(value, &contact)) {
        info.displayName = contact.sortName.isEmpty() ? value : contact.sortName;
        info.contactPhoto = contact.photoPath;
    } else {
        // With no contact match, the unstripped address is shown, or the value when the address is
        // empty.
        info.displayName = info.address.isEmpty() ? info.value : info.address;
    }
    store(type, QVariant::fromValue(info), false);
}

void Intake::notes(int subType, const void *record, const RecordFiles &files)
{
    if (subType == 0) {
        auto r = recordOrLog<STNotes>(record, "reinterpret_cast<pSTNotes>(data) nullptr");
        if (!r)
            return;
        NotesInfo note;
        note.title = fromWide(r->title);
        note.body = fromWide(r->body);
        note.locked = r->isPasswordProtected != 0;
        note.created = r->creationDate;
        note.createdText = appleDateTextOf(r->creationDate);
        // noteId keeps only 16 bits of the key, while recordId keeps all of it.
        note.noteId = quint16(r->pk);
        note.recordId = r->pk;
        // A note in the special folder counts as deleted, both on the record and in the store.
        note.deleted = r->inSpecialFolder != 0;
        store(Notes, QVariant::fromValue(note), note.deleted);
        return;
    }
    if (subType != NOTES_ATTACHMENT_SUBTYPE)
        return;
    auto r = recordOrLog<STNotesAttachment>(record, "reinterpret_cast<pSTNotesAttachment>(data) nullptr");
    // Attachments whose media could not be built in gather are dropped.
    if (!r || !files.withMedia)
        return;
    const MediaInfo &media = files.media;
    // Matched on the whole id: two notes 65536 apart are different notes.
    QList<QVariant> &notes = d->store[DeviceGroup][Notes];
    // A linear scan for the first note with the same id; a note stored after its attachment is
    // never matched, and the attachment is then only listed.
    for (QVariant &entry : notes) {
        NotesInfo note = entry.value<NotesInfo>();
        if (note.recordId == r->noteId) {
            note.attachments.append(media);
            // The QVariant holds a copy of the note, so the changed note is written back into the
            // store.
            entry = QVariant::fromValue(note);
            break;
        }
    }
    // Listed whether or not its note was found.
    storeListed(NotesAttachment, media);
}

void Intake::storeListed(int list, const MediaInfo &media)
{
    // One file that several records share is one entry of their list; each
    // file the backup lacks is one of its own.
    if (!media.path.isEmpty()) {
        // One key set per attachment list, so the same file may appear in several lists.
        QSet<QString> &listed = d->attachmentKeys(list);
        // The NUL between path and name keeps ("a", "bc") and ("ab", "c") apart.
        const QString key = media.path + QChar(0) + media.name;
        if (listed.contains(key))
            return;
        listed.insert(key);
    }
    // Media with an empty path skip the key check, so each one is stored.
    store(list, QVariant::fromValue(media), media.deleted);
}

void Intake::calendar(const STCalender &r, const RecordFiles &files)
{
    // An event id of 0 gives an empty id, and such a row never joins the previous event.
    const QString id = r.eventId != 0 ? QString::number(r.eventId) : QString();
    QList<QVariant> &events = d->store[DeviceGroup][Calendars];
    // An event of several attachments comes as one row each, one after the
    // other: the rows after its first add their attachment to it.
    CalenderReminderInfo event;
    bool further = false;
    // Only the last stored event is compared; an event marked finished starts a new one even when
    // the id matches.
    if (!id.isEmpty() && !events.isEmpty()) {
        const CalenderReminderInfo &last = recordIn<CalenderReminderInfo>(events.constLast());
        further = last.id == id && !last.finished;
        if (further)
            event = last;
    }
    if (!further) {
        event.id = id;
        event.title = fromWide(r.summary);
        event.notes = fromWide(r.description);
        event.start = qint64(r.startDate);
        event.end = qint64(r.endDate);
        const QString zone = fromWide(r.startTimeZone);
        event.startText = eventTimeTextOf(event.start, r.allDay != 0, zone);
        event.endText = eventTimeTextOf(event.end, r.allDay != 0, zone);
    }
    const QList<MediaInfo> &attachments = files.attachments;
    event.attachments += attachments;
    if (further)
        events.last() = QVariant::fromValue(event);
    else
        store(Calendars, QVariant::fromValue(event), false);
    // Each attachment also goes into the calendar attachment list, where duplicates are skipped.
    for (const MediaInfo &media : attachments)
        storeListed(CalendarsAttachment, media);
}

void Intake::reminders(int subType, const void *record, const RecordFiles &files)
{
    if (subType == REMINDER_ATTACHMENT_SUBTYPE) {
        auto r = recordOrLog<STReminderAttachment>(record, "reinterpret_cast<pSTReminderAttachment>(data) nullptr");
        if (!r)
            return;
        // Dated by its reminder, which its store gave before its attachments.
        const QString reminderId = fromWide(r->reminderId);
        QList<QVariant> &reminders = d->store[DeviceGroup][Reminders];
        QVariant *owner = nullptr;
        CalenderReminderInfo reminder;
        // reminder is left holding the last entry examined, and it is used only when owner was
        // set.
        for (QVariant &entry : reminders) {
            reminder = entry.value<CalenderReminderInfo>();
            if (reminder.id == reminderId) {
                owner = &entry;
                break;
            }
        }
        // Nothing was found on disk for this attachment row.
        if (files.attachments.isEmpty())
            return;
        QList<MediaInfo> attachments = files.attachments;
        // Without an owner, or with a zero result, the attachments keep the 0 date set in gather.
        const qint64 time = owner ? unixSecondsOfAppleSeconds(reminder.start) : 0;
        if (time != 0) {
            for (MediaInfo &media : attachments)
                media.time = time;
        }
        // The owning reminder is written back in place with the new attachments appended.
        if (owner) {
            reminder.attachments += attachments;
            *owner = QVariant::fromValue(reminder);
        }
        // Listed even when no reminder owns them.
        for (const MediaInfo &media : attachments)
            storeListed(RemindersAttachment, media);
        return;
    }
    auto r = recordOrLog<STReminder>(record, "reinterpret_cast<pSTReminder>(data) nullptr");
    if (!r)
        return;
    CalenderReminderInfo reminder;
    reminder.id = fromWide(r->id);
    reminder.title = fromWide(r->title);
    reminder.notes = fromWide(r->notes);
    reminder.location = fromWide(r->locationTitle);
    reminder.url = fromWide(r->url);
    reminder.listName = fromWide(r->listName);
    // Creation and due dates are kept raw, and their texts come from appleDateTextOf.
    reminder.start = r->creationDate;
    reminder.end = r->dueDate;
    reminder.startText = appleDateTextOf(reminder.start);
    reminder.endText = appleDateTextOf(reminder.end);
    reminder.priority = quint16(r->priority);
    reminder.completed = quint16(r->completed);
    reminder.deleted = r->isDeleted;
    store(Reminders, QVariant::fromValue(reminder), reminder.deleted);
}

void Intake::countFileWithoutId(int category, const STFiles &r)
{
    // Camera-roll files are looked up by a hash, never by a Manifest id.
    const bool manifestRow = category == DBAPP_3RD_IMAGE || category == DBAPP_3RD_VIDEO
                             || category == DBAPP_3RD_AUDIO || category == DBAPP_3RD_DOCUMENT;
    // An empty file path counts against the category; onEngineCallback takes the count at the
    // category's end and logs it.
    if (manifestRow && r.filePath.empty())
        ++d->filesWithoutId[category];
}

// The parts of a postal address; a "CountryCode" pair also gives the
// contact's code.
PostalAddress postalAddress(const QList<QPair<QString, QString>> &pairs, QString &countryCode)
{
    // Keys match case-insensitively, empty values are skipped, and a later pair for the same part
    // replaces an earlier one.
    PostalAddress address;
    const std::pair<const char *, QString *> parts[] = {
        {"Country", &address.country}, {"State", &address.state},       {"City", &address.city},
        {"SubLocality", &address.subLocality}, {"Street", &address.street}, {"ZIP", &address.zip}};
    for (const auto &pair : pairs) {
        // The country code is taken even when empty, and it overwrites the contact's code from any
        // earlier address.
        if (pair.first.compare(QLatin1String("CountryCode"), Qt::CaseInsensitive) == 0) {
            countryCode = pair.second;
            address.countryCode = pair.second;
            continue;
        }
        for (const auto &part : parts)
            if (pair.first.compare(QLatin1String(part.first), Qt::CaseInsensitive) == 0 && !pair.second.isEmpty())
                *part.second = pair.second;
    }
    return address;
}

// The lines the views show: the parts in a fixed order, broken with "<br>".
QString postalAddressText(const PostalAddress &address)
{
    // Example: country "US", city "Springfield", zip "12345", with the rest empty, give
    // "US<br>Springfield<br>12345".
    QStringList lines;
    for (const QString *part : {&address.country, &address.state, &address.city, &address.subLocality,
                                &address.street, &address.zip})
        if (!part->isEmpty())
            lines << *part;
    return lines.join(QStringLiteral("<br>"));
}

// Keys match case-insensitively, the last pair of each kind wins, and a missing key leaves that
// side empty.
QPair<QString, QString> serviceAndUser(const QList<QPair<QString, QString>> &pairs)
{
    QPair<QString, QString> result;
    for (const auto &pair : pairs) {
        if (pair.first.compare(QLatin1String("service"), Qt::CaseInsensitive) == 0)
            result.first = pair.second;
        else if (pair.first.compare(QLatin1String("username"), Qt::CaseInsensitive) == 0)
            result.second = pair.second;
    }
    return result;
}

} // namespace

void DeviceParser::onEngineCallback(int group, int status, int kind, int value, const void *record)
{
    switch (status) {
    case DBSTATUS_ERROR: {
        // Every error is logged, including those of categories that already have a kept reason.
        vlogError(QStringLiteral("Scan Backup Error:%1").arg(kind));
        {
            // The first reason a category gives is the one kept.
            CategoryError error;
            error.code = value;
            // Details are optional; without them the error keeps only its code.
            if (const auto *details = static_cast<const STCategoryError *>(record)) {
                error.table = fromWide(details->table);
                error.inPart = details->inPart != 0;
                for (const std::wstring &name : details->lacking)
                    error.lacking.append(fromWide(name));
                error.unreadablePages = details->unreadablePages;
            }
            // The lock guards only the error map and the note of it.
            WriteLock lock(d->lock);
            QMap<int, CategoryError> &errors = d->scanErrors[group];
            if (!errors.contains(kind))
                errors.insert(kind, error);
            d->noteScanErrors();
        }
        // Sent after the block above has closed and its lock is released.
        emit scanError(GroupType(group), kind, value);
        break;
    }
    case DBSTATUS_PROGRESS:
        // The count is taken and cleared at both ends: at the start this drops a stale count, and
        // only at the end is it logged.
        if (kind == DBPROGRESS_CATEGORY_BEGIN || kind == DBPROGRESS_CATEGORY_END) {
            int withoutId = 0;
            {
                WriteLock lock(d->lock);
                withoutId = d->filesWithoutId.take(value);
            }
            if (kind == DBPROGRESS_CATEGORY_END && withoutId > 0)
                vlogInfo(QStringLiteral("Manifest: %1 files of category %2 have a file id that is not 40 hex "
                                        "digits; they were listed without their file")
                             .arg(withoutId)
                             .arg(value));
        }
        // finishCategory runs after the count has been taken.
        if (kind == DBPROGRESS_CATEGORY_END)
            finishCategory(value);
        break;
    case DBSTATUS_RECORD:
        parseEngineRecord(kind, value, record);
        break;
    default:
        break;
    }
}

void DeviceParser::parseEngineRecord(int engineCategory, int subType, const void *record)
{
    // Records that arrive after the scan has finished, or after a reset, are logged and dropped.
    const auto dropped = [] { vlogInfo(QStringLiteral("Parse End Receives the packet repeatedly\n")); };
    if (d->deviceScanFinished) {
        dropped();
        return;
    }
    // The record's files first, without the lock: a read the disk never
    // answers holds this thread alone, never a stop or a reader.
    const quint64 resets = d->resets;
    RecordFiles files;
    // The result is not needed here, because files stays default when nothing was gathered.
    Intake::gather(engineCategory, subType, record, files);
    WriteLock lock(d->lock);
    // Stopped, or the store emptied for another scan, while they were read.
    if (d->deviceScanFinished || d->resets != resets) {
        // The lock is released before the log line is written.
        lock.unlock();
        dropped();
        return;
    }
    Intake(this, d.data()).dispatch(engineCategory, subType, record, files);
}

bool DeviceParser::takesEngineRecords() const
{
    return !d->deviceScanFinished;
}

// Callers pass this value back to parseEngineRecords, which drops a batch when a reset has
// happened since.
quint64 DeviceParser::resetCount() const
{
    return d->resets;
}

void DeviceParser::parseEngineRecords(int engineCategory, quint64 resets,
                                      const QVector<QPair<int, const void *>> &records)
{
    // A stale batch is dropped here before any disk is read.
    if (d->resets != resets)
        return;
    // What the records take from the disk, before the lock; most messages
    // name no file and take nothing. Kept from batch to batch: one call at
    // a time per intake thread.
    thread_local std::vector<RecordFiles> gathered;
    thread_local std::vector<int> filesOf;
    gathered.clear();
    // -1 marks a row with nothing gathered; any other value is an index into gathered.
    filesOf.assign(size_t(records.size()), -1);
    RecordFiles files;
    // Example: in three rows where only row 1 gathers, filesOf becomes {-1, 0, -1} and gathered
    // holds one entry.
    for (int row = 0; row < records.size(); ++row) {
        if (Intake::gather(engineCategory, records.at(row).first, records.at(row).second, files)) {
            filesOf[size_t(row)] = int(gathered.size());
            gathered.push_back(std::move(files));
            // A fresh RecordFiles after each move, so the next row never starts from a moved-from
            // object.
            files = RecordFiles();
        }
    }
    // One empty value shared by every row with nothing gathered.
    static const RecordFiles none;
    WriteLock lock(d->lock);
    // The check is repeated under the lock, since a reset may have cleared the store during the
    // reads.
    if (d->resets != resets)
        return;
    // The whole batch is stored in order under a single hold of the lock.
    Intake intake(this, d.data());
    for (int row = 0; row < records.size(); ++row) {
        const int at = filesOf[size_t(row)];
        intake.dispatch(engineCategory, records.at(row).first, records.at(row).second,
                        at < 0 ? none : gathered[size_t(at)]);
    }
}

// The key pairs for each part are looked up by its uid, then the part's property number picks the
// list it goes to.
void DeviceParser::applyContactValues(const QList<ContactValuePart> &parts, ContactInfo &contact) const
{
    for (const ContactValuePart &part : parts) {
        const QList<QPair<QString, QString>> pairs = d->stringPairs.value(part.uid);
        switch (part.property) {
        case 3:
            // Parts with an empty value are skipped; phones also lose their whitespace.
            if (!part.value.isEmpty())
                contact.phones.append({part.label, withoutWhitespace(part.value)});
            break;
        case 4:
            if (!part.value.isEmpty())
                contact.emails.append({part.label, part.value});
            break;
        case 5: {
            // Each address part may overwrite the contact's country code with its own.
            const PostalAddress address = postalAddress(pairs, contact.countryCode);
            const QString text = postalAddressText(address);
            // An address with no non-empty part is not added.
            if (!text.isEmpty()) {
                contact.addresses.append({part.label, text});
                contact.postalAddresses.append(address);
            }
            break;
        }
        case 12:
            if (!part.value.isEmpty())
                contact.dates.append({part.label, contactDateText(part.value)});
            break;
        case 13:
            // Appended even when both the service and the user are empty.
            contact.instantMessaging.append(serviceAndUser(pairs));
            break;
        case 22:
            if (!part.value.isEmpty())
                contact.urls.append({part.label, part.value});
            break;
        case 23:
            if (!part.value.isEmpty())
                contact.relatedNames.append({part.label, part.value});
            break;
        case 46:
            contact.socialProfiles.append(serviceAndUser(pairs));
            break;
        default:
            break;
        }
    }
}

// Every label is wrapped, so "home" becomes "_$!<home>!$_". Unlike applyContactValues, empty
// values are not skipped.
void DeviceParser::applyCloudContactValues(const QList<ContactValuePart> &parts, ContactInfo &contact) const
{
    for (const ContactValuePart &part : parts) {
        const QString label = QStringLiteral("_$!<%1>!$_").arg(part.label);
        QString value = part.value;
        switch (part.property) {
        case 0:
            contact.phones.append({label, withoutWhitespace(value)});
            break;
        case 1:
            // Every occurrence of "1604-" is removed, so "1604-05-17" becomes "05-17".
            contact.dates.append({label, value.remove(QStringLiteral("1604-"))});
            break;
        case 2:
            // A trailing "<br>" is cut off, four characters.
            if (value.endsWith(QLatin1String("<br>")))
                value.chop(4);
            contact.addresses.append({label, value});
            break;
        case 3:
            contact.urls.append({label, value});
            break;
        case 4:
            contact.emails.append({label, value});
            break;
        case 5:
            contact.relatedNames.append({label, value});
            break;
        case 6:
            contact.socialProfiles.append({label, value});
            break;
        case 7:
            contact.instantMessaging.append({label, value});
            break;
        default:
            break;
        }
    }
}
