/*
 * Builds the JSON that the exported chat pages read for one LINE or WhatsApp message and for one
 * Messages chat head, and keeps the export's counts in step with the files it copies. A LINE or
 * WhatsApp message fills two objects: item takes the message's own members and info takes its
 * media members, and then the message's kind picks a messageType and either a text row or an
 * attachment row. Attachments go through ExportPages::addAttachment. A newly queued copy is
 * counted when that copy settles, a reused copy is counted with the other record's copy, and a
 * file that is not copied is counted at once, either as written or, through ChatCount, as not
 * written. Messages rows are written directly as bytes, with members in sorted order, and the
 * *MessageFile functions name, from the record alone, the file that each row would copy.
 */
#include "chatmessagejson.h"

#include "chatcount.h"
#include "chatsummarytexts.h"
#include "deviceparser.h"
#include "exportpages.h"
#include "exportsink.h"
#include "jsondatafile.h"
#include "formatutils.h"

#include <QObject>
#include <QtMath>

using namespace DeviceData;

namespace {

// These are the member names shared by the item and info objects; the page reads them under
// exactly these spellings.
const QString kMessage = QStringLiteral("message");
const QString kMessageType = QStringLiteral("messageType");
const QString kLocalPath = QStringLiteral("local_path");
const QString kThumbnail = QStringLiteral("thumbnail_path");
const QString kCaption = QStringLiteral("media_caption");
const QString kDuration = QStringLiteral("media_duration");
// This icon is shown in place of a map on every location row, for both LINE and WhatsApp.
const QString kMapIcon = QStringLiteral("resource/ATIcon/wa/test_map.png");

// This is the row text for an attachment that was not copied. WhatsApp uses it for a file the
// phone never downloaded, and LINE uses it for every file that was not copied.
QString downloadHint()
{
    return QObject::tr("Before restoring data, please download the file first!");
}

// The parser's manifest state decides which note is shown: a damaged Manifest.db means the lookup
// failed, not that the file is known to be missing.
QString absentNote()
{
    if (DeviceParser::instance()->manifestDamaged())
        //: Said of a message's attachment (photo, video, file) that was not found because the backup's list
        //: of files, Manifest.db, is damaged, in the chat panes and pages: the backup may hold it all the same.
        return QObject::tr("This attachment could not be looked up: the backup's Manifest.db is damaged.");
    //: Said of a message's attachment (photo, video, file) that the backup lacks, in the chat panes and pages.
    return QObject::tr("This attachment is not in the backup.");
}

// The name a WhatsApp message's file takes under resource/Attachment: the
// name the phone gives it (the source's own name, its backup file id, only
// where it gives none).
QString waAttachmentName(const WaMessageInfo &message)
{
    switch (message.kind()) {
    // The ".vcf" check ignores case, so "12" becomes "12.vcf" while "12.VCF" is left as it is.
    case WaKind::ContactCard:
        // The scan names a card by its message, "12.vcf", already.
        return message.fileName.endsWith(QLatin1String(".vcf"), Qt::CaseInsensitive)
                   ? message.fileName
                   : message.fileName + QStringLiteral(".vcf");
    default:
        return message.fileName;
    }
}

// The same key is used by attach, when it counts a missing file, and by waMessageFile, when it
// lists the file from the record, so both refer to the missing file by one key.
QString waFileKey(const WaMessageInfo &message)
{
    return absentFileKey(message.fileKey(), message.fileName, message.date);
}

// This packs the LINE source path, display name, absent-file key and time into one RecordFile, so
// that attachLine and lineMessageFile describe the same file.
RecordFile lineFile(const LineInfo &message)
{
    return {message.filePath, message.contentText,
            absentFileKey(message.fileKey(), message.attachmentName(), message.time), message.time};
}

// A WhatsApp attachment row: queued, or a line why not and counted at once:
// a file the backup lacks says so and is not written, one the phone never
// downloaded asks for that.
void attach(const QString &folder, const WaMessageInfo &message, QJsonObject &item, QJsonObject &info)
{
    // A starred copy or a quote of a message links its original's file,
    // copied once: the copy's message counts with it.
    bool reused = false;
    // addAttachment fills info's local_path and reports through reused whether another record of
    // the run already queued this file; a true result means the row can link the file.
    if (ExportPages::addAttachment(folder, message.mediaPath, info, waAttachmentName(message), &reused,
                                   message.date)) {
        // A reused file has no copy of its own, so this record is settled together with the copy
        // that was queued first.
        if (reused)
            countWithCopy(folder, message.mediaPath, info.value(kLocalPath).toString());
        // A newly queued copy is counted when it settles, not here.
        return;
    }
    const bool absent = message.mediaAbsent();
    item.insert(kMessage, absent ? absentNote() : downloadHint());
    // If the backup lacks the file, it is recorded as not written under waFileKey. Otherwise the
    // phone simply never downloaded it, and the row still counts as written, showing the download
    // hint.
    if (absent)
        ChatCount::attachmentNotWritten(WhatsApp, folder,
                                        {message.mediaPath, waAttachmentName(message), waFileKey(message)});
    else
        countWrittenRecord();
}

// A LINE attachment row: a file the backup lacks, whether or not the phone
// had it, is not written; the row asks for the download.
bool attachLine(const QString &folder, const LineInfo &message, QJsonObject &item, QJsonObject &info)
{
    // Unlike attach, this shows the download hint for every LINE file that is not copied and
    // records the file as not written, whatever the reason.
    const RecordFile file = lineFile(message);
    bool reused = false;
    if (ExportPages::addAttachment(folder, file.source, info, file.name, &reused, file.date)) {
        if (reused)
            countWithCopy(folder, file.source, info.value(kLocalPath).toString());
        // A true result lets the caller add members that only make sense once the file is copied,
        // such as the voice note duration in case 3.
        return true;
    }
    item.insert(kMessage, downloadHint());
    ChatCount::attachmentNotWritten(Line, folder, file);
    return false;
}

// A row that shows only a text: nothing to copy, counted at once.
void textRow(QJsonObject &item, int messageType, const QString &text)
{
    item.insert(kMessageType, messageType);
    item.insert(kMessage, text);
    // A text row has no copy waiting on it, so the record is counted here and now.
    countWrittenRecord();
}

// The value is rounded to whole seconds before formatting: 61499 ms becomes 61 s and 61500 ms
// becomes 62 s.
QString durationText(double milliseconds)
{
    return formatDuration(qRound(milliseconds / 1000.0));
}

} // namespace

void countWrittenRecord()
{
    // A sink must be current, because the returned pointer is used without a check; the processed
    // and succeeded counters always rise together.
    ExportSink *sink = ExportSink::current();
    sink->increaseSucceeded();
    sink->increaseProcessed();
}

void countWithCopy(const QString &folder, const QString &source, const QString &localPath)
{
    // A file the page wrote at once (a video's thumbnail that is its file
    // too) is there: no queued copy will ever settle it.
    if (ExportPages::copiedAtOnce(folder, source)) {
        countWrittenRecord();
        return;
    }
    // Otherwise the record is tied to the queued copy at folder/localPath and settles when that
    // copy ends.
    ExportSink::current()->countWithCopy(source, folder + '/' + localPath);
}

bool smsMessageFile(const SMSInfo &message, RecordFile &file)
{
    // Only an SMS that carries an attachment kind yields a file, even when the backup lacks that
    // file.
    if (message.mediaKind == NoAttachmentKind)
        return false;
    // Named as it was sent: its text is the file's name.
    const QString name = plainMessageText(message.text);
    // The key is built with no file id, so only the name and the message time identify a missing
    // file.
    file = {message.attachmentPath, name, absentFileKey(QString(), name, message.time)};
    return true;
}

bool waMessageFile(const WaMessageInfo &message, RecordFile &file)
{
    const bool absent = message.mediaAbsent();
    // A file the phone never downloaded is none.
    if (!message.carriesFile() || (!absent && message.mediaPath.isEmpty()))
        return false;
    // An absent file gets an empty source, so nothing is copied, but its name and key are still
    // listed.
    file = {absent ? QString() : message.mediaPath, waAttachmentName(message), waFileKey(message)};
    return true;
}

bool lineMessageFile(const LineInfo &message, RecordFile &file)
{
    // The kinds whose rows copy their file (chatMessageToJson).
    switch (message.contentType & 0xFFFF) {
    case 1:
    case 2:
    case 3:
    case 14:
    case 96:
    case 112:
        file = lineFile(message);
        return true;
    // Every other kind, such as 6, 7, 13, 18 or 100, produces a row that copies nothing.
    default:
        return false;
    }
}

void appendJsonString(QByteArray &out, const QString &text)
{
    JsonDataFile::appendString(out, text);
}

namespace {

// The key is written raw, with no escaping, so it must contain no quote, backslash or control
// character.
void appendMember(QByteArray &out, const char *key)
{
    out.append('"').append(key).append("\":");
}

void appendBool(QByteArray &out, const char *key, bool value)
{
    appendMember(out, key);
    // Each value helper ends with a comma; the caller has to close an object with a member that
    // writes no comma of its own.
    out.append(value ? "true," : "false,");
}

void appendNumber(QByteArray &out, const char *key, qint64 value)
{
    appendMember(out, key);
    out.append(QByteArray::number(value)).append(',');
}

void appendText(QByteArray &out, const char *key, const QString &value)
{
    appendMember(out, key);
    appendJsonString(out, value);
    out.append(',');
}

} // namespace

void appendSmsMessageJson(QByteArray &out, const QString &folder, const SMSInfo &message, int id, bool *queued,
                          QString *reusedPath)
{
    // The string is cleared first, so a caller that reuses it never sees the path of an earlier
    // message.
    if (reusedPath)
        reusedPath->clear();
    bool reused = false;
    // 6 is the fallback for any attachment kind that is not an image or a video; a message with no
    // attachment gets 2.
    int messageType = 6;
    switch (message.mediaKind) {
    case NoAttachmentKind: messageType = 2; break;
    case ImageKind: messageType = 3; break;
    case VideoKind: messageType = 4; break;
    default: break;
    }
    bool copying = false;
    QJsonObject paths;
    const bool absent = message.attachmentAbsent();
    // An absent attachment is not copied, and its row carries the absent note instead of a path.
    if (message.mediaKind != NoAttachmentKind && !absent) {
        // Named as it was sent; the copy lies under its backup file id.
        copying = ExportPages::addAttachment(folder, message.attachmentPath, paths, plainMessageText(message.text),
                                             &reused, message.time);
        // A path is reported only for a reused copy, which lets the caller count this message
        // together with that copy.
        if (reused && reusedPath)
            *reusedPath = paths.value(kLocalPath).toString();
        // The video thumbnail is put into paths under "thumbnailPath", which the info object reads
        // back further down.
        if (message.mediaKind == VideoKind)
            ExportPages::copyThumbnail(folder, message.attachmentPreview, paths);
    }

    // Members are appended in sorted key order to match QJsonDocument's compact output: alignment,
    // error, errorMeaning, id, info, then the is* flags, then type.
    out.append('{');
    appendNumber(out, "alignment", message.direction);
    appendNumber(out, "error", message.error);
    //: State of a chat message that never left the phone, shown beside it in the exported page.
    appendText(out, "errorMeaning", message.error == 4 ? QObject::tr("Unsent") : QString());
    appendNumber(out, "id", id);
    appendMember(out, "info");
    out.append('{');
    // The info members also stay sorted: absent, local_path, message, messageType, size,
    // thumbnailPath, timeStamp, with the optional ones simply left out.
    if (absent)
        appendText(out, "absent", absentNote());
    if (message.mediaKind != NoAttachmentKind)
        appendText(out, "local_path", paths.value(kLocalPath).toString());
    appendText(out, "message", plainMessageText(message.text));
    appendNumber(out, "messageType", messageType);
    if (message.mediaKind != NoAttachmentKind)
        appendText(out, "size", message.attachmentSizeText);
    if (message.mediaKind == VideoKind)
        appendText(out, "thumbnailPath", paths.value(QStringLiteral("thumbnailPath")).toString());
    appendMember(out, "timeStamp");
    // timeStamp is the last member of info, so it closes that object and writes the comma that
    // follows it.
    out.append(QByteArray::number(message.time)).append("},");
    appendBool(out, "isDeleted", message.deleted);
    appendBool(out, "isExist", message.attachmentExists);
    appendBool(out, "isForward", message.isForward);
    appendBool(out, "isFromme", message.isFromMe);
    appendBool(out, "isGroupChat", message.isGroup);
    appendBool(out, "isSMS", message.isSms);
    appendMember(out, "type");
    // "type" is the final member, so it closes the message object without a trailing comma.
    out.append(QByteArray::number(message.mediaKind)).append('}');
    // queued is true only when addAttachment succeeded, whether the copy is new or reused; a
    // message with no attachment, or with an absent one, leaves it false.
    if (queued)
        *queued = copying;
}

void chatMembersToJson(QJsonObject &head, const SMSSessionInfo &chat, const SMSInfo &lastMessage)
{
    head.insert(QStringLiteral("name"), chat.displayName);
    QString members = QObject::tr("To: ");
    DeviceParser *store = DeviceParser::instance();
    // Participants are taken from the last message as a comma-separated list, and empty pieces are
    // skipped.
    const QStringList numbers = lastMessage.participants.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &number : numbers) {
        ContactInfo contact;
        // A known contact is shown as "Name(number)" and anyone else as the bare number. For
        // example, "+1555,+1666" with only the first number known gives "To: Ann(+1555), +1666".
        if (store->findContactByNumber(number, contact))
            members += QStringLiteral("%1(%2), ").arg(contact.sortName, number);
        else
            members += number + QStringLiteral(", ");
    }
    // The last ", " is dropped; with no participants the text stays "To: ".
    if (members.endsWith(QLatin1String(", ")))
        members.chop(2);
    head.insert(QStringLiteral("grpMembers"), members);
    head.insert(QStringLiteral("avatar"), lastMessage.isGroup ? QStringLiteral("resource/ATIcon/default_Group.png")
                                                               : QStringLiteral("resource/ATIcon/default_Persion.png"));
}

void chatMessageToJson(const QString &folder, const LineInfo &message, QJsonObject &item, QJsonObject &info)
{
    // The members common to every kind are set first, and the switch below sets messageType and
    // overrides some of the info members for each kind.
    item.insert(QStringLiteral("alignment"), message.direction);
    item.insert(QStringLiteral("callType"), message.extraNumber);
    item.insert(QStringLiteral("isDelete"), message.spare);
    item.insert(QStringLiteral("isExist"), message.valid);
    item.insert(QStringLiteral("isGif"), false);
    item.insert(QStringLiteral("isIOSBackup"), true);
    item.insert(QStringLiteral("isQuote"), false);
    item.insert(QStringLiteral("isSysInfo"), false);
    item.insert(QStringLiteral("sender"), DeviceParser::instance()->displayName(message.senderMid));
    QString status;
    // Only send states 2 and 4 get a label; every other state leaves sendstatus empty.
    if (message.sendStatus == 2)
        status = QObject::tr("Failed to send");
    else if (message.sendStatus == 4)
        status = QObject::tr("Unsent");
    item.insert(QStringLiteral("sendstatus"), status);
    item.insert(QStringLiteral("timesStamp"), message.time);
    // This is the same low-16-bit kind that lineMessageFile tests, so both agree on which rows
    // copy a file.
    const int kind = message.contentType & 0xFFFF;
    item.insert(QStringLiteral("waType"), kind);

    // info starts with the record's own paths and an empty caption and duration; each case below
    // overwrites what it needs.
    info.insert(QStringLiteral("dataSize"), message.sizeText);
    info.insert(kLocalPath, message.filePath);
    info.insert(kCaption, QString());
    info.insert(kDuration, QString());
    info.insert(QStringLiteral("media_name"), message.contentText);
    info.insert(kThumbnail, message.altPath);

    const double duration = message.latitude; // milliseconds in a LINE record
    switch (kind) {
    // Kinds 0 and 107 are plain text rows, shown with messageType 2.
    case 0:
    case 107:
        textRow(item, 2, message.text);
        break;
    case 1:
    case 96:
    case 112:
        item.insert(kMessageType, 3);
        attachLine(folder, message, item, info);
        break;
    case 2:
        item.insert(kMessageType, 4);
        // The video thumbnail is copied into thumbnail_path separately, before the video itself
        // goes through attachLine.
        ExportPages::copyAttachment(folder, message.altPath, info, kThumbnail);
        attachLine(folder, message, item, info);
        break;
    case 3:
        item.insert(kMessageType, 6);
        // The duration is only shown when the voice file was actually copied.
        if (attachLine(folder, message, item, info))
            info.insert(kDuration, durationText(duration));
        break;
    case 6:
        item.insert(kMessageType, 13);
        // If ownFlag is set, the row is a group call start. Otherwise a text containing "NORMAL"
        // shows the call's length, and any other extraText1 is shown exactly as stored.
        if (message.ownFlag) {
            info.insert(kCaption, message.extraNumber ? translateText("LineChat", "Group video started.")
                                                      : translateText("LineChat", "Group voice started."));
        } else if (message.extraText1.contains(QLatin1String("NORMAL"))) {
            info.insert(kDuration, durationText(duration));
            info.insert(kCaption, message.extraNumber ? translateText("LineChat", "Video call")
                                                      : translateText("LineChat", "Voice call"));
        } else {
            info.insert(kCaption, message.extraText1);
        }
        countWrittenRecord();
        break;
    case 7:
        item.insert(kMessageType, 11);
        // An emoji row always shows a fixed placeholder icon instead of any file from the record.
        info.insert(kLocalPath, QStringLiteral("resource/ATIcon/emojis_invalid.png"));
        countWrittenRecord();
        break;
    case 13:
        item.insert(kMessageType, 8);
        // A contact card shows the name kept in extraText3 and no thumbnail.
        info.insert(QStringLiteral("media_name"), message.extraText3);
        info.insert(kThumbnail, QString());
        countWrittenRecord();
        break;
    case 14:
        item.insert(kMessageType, 7);
        attachLine(folder, message, item, info);
        break;
    case 18:
        textRow(item, 12, callEndedText(message.text));
        break;
    case 100:
        item.insert(kMessageType, 9);
        info.insert(kCaption, message.text);
        // A location row shows its text as the caption under the shared map icon.
        info.insert(kThumbnail, kMapIcon);
        countWrittenRecord();
        break;
    default:
        // Any kind not listed here becomes a messageType 12 text row.
        textRow(item, 12, QObject::tr("Unsupported data type!"));
        break;
    }
}

void waMessageToJson(const QString &folder, const WaMessageInfo &message, QJsonObject &item, QJsonObject &info)
{
    const WaKind kind = message.kind();
    // The pages show text as text: the store keeps "<" and ">" as entities.
    const QString text = plainMessageText(message.text);
    // As for LINE, the common members come first and the switch below sets the per-kind
    // messageType.
    item.insert(QStringLiteral("alignment"), message.direction);
    // Our WhatsApp records carry no deleted flag.
    item.insert(QStringLiteral("isDelete"), false);
    item.insert(QStringLiteral("isExist"), message.mediaExists);
    item.insert(QStringLiteral("isIOSBackup"), true);
    item.insert(QStringLiteral("isQuote"), message.isQuote);
    item.insert(QStringLiteral("isSysInfo"), message.isSystemText != 0);
    item.insert(QStringLiteral("sender"), message.senderName);
    item.insert(QStringLiteral("sendstatus"), message.messageStatus);
    item.insert(QStringLiteral("timesStamp"), message.date); // seconds in our record
    item.insert(QStringLiteral("waType"), message.messageType);

    // info starts with the record's own paths, caption and duration; attach and copyAttachment
    // then work from these.
    info.insert(QStringLiteral("dataSize"), message.fileSizeText);
    info.insert(kLocalPath, message.mediaPath);
    info.insert(kCaption, message.mediaTitle);
    info.insert(kDuration, message.movieDuration);
    info.insert(QStringLiteral("media_name"), message.fileName);
    info.insert(kThumbnail, message.thumbnailPath);

    switch (kind) {
    case WaKind::Text:
        // A system text becomes a messageType 12 row translated through waSystemMessageText;
        // ordinary text becomes a messageType 2 row.
        textRow(item, message.isSystemText ? 12 : 2, message.isSystemText ? waSystemMessageText(text) : text);
        break;
    case WaKind::Picture:
    case WaKind::Sticker:
        item.insert(kMessageType, 3);
        attach(folder, message, item, info);
        break;
    case WaKind::Video:
    case WaKind::Animation:
        item.insert(kMessageType, 4);
        // isGif is true only for an Animation; a Video gets false on the same row shape.
        item.insert(QStringLiteral("isGif"), kind == WaKind::Animation);
        ExportPages::copyAttachment(folder, message.thumbnailPath, info, kThumbnail);
        attach(folder, message, item, info);
        break;
    case WaKind::Audio:
        // A voice note gets messageType 6 and any other audio gets 5.
        item.insert(kMessageType, message.isVoiceNote() ? 6 : 5);
        attach(folder, message, item, info);
        break;
    case WaKind::ContactCard:
        item.insert(kMessageType, 8);
        attach(folder, message, item, info);
        break;
    case WaKind::Location:
        item.insert(kMessageType, 9);
        info.insert(kThumbnail, kMapIcon);
        // Coordinates fill the caption only when the record has no title, using 6 significant
        // digits: 151.2093 and -33.868819 give "(Long:151.209 Lat:-33.8688)".
        if (message.mediaTitle.isEmpty())
            info.insert(kCaption, QStringLiteral("(Long:%1 Lat:%2)")
                                      .arg(QString::number(double(message.longitude), 'g', 6),
                                           QString::number(double(message.latitude), 'g', 6)));
        countWrittenRecord();
        break;
    case WaKind::Document:
        item.insert(kMessageType, 7);
        attach(folder, message, item, info);
        break;
    case WaKind::Call:
        item.insert(kMessageType, 13);
        // A call row always counts as present, and callType is 1 only when its text mentions
        // "started a video call", in any letter case.
        item.insert(QStringLiteral("isExist"), true);
        item.insert(QStringLiteral("callType"),
                    message.text.contains(QLatin1String("started a video call"), Qt::CaseInsensitive) ? 1 : 0);
        info.insert(kCaption, waSystemMessageText(text));
        countWrittenRecord();
        break;
    case WaKind::Expired:
        // Expired, deleted and unsupported messages become fixed-text rows that are counted at
        // once.
        textRow(item, 10, QObject::tr("This file has expired!"));
        break;
    case WaKind::Deleted:
        textRow(item, 12, QObject::tr("This message has been deleted!"));
        break;
    case WaKind::Unsupported:
        textRow(item, 12, QObject::tr("Unsupported data type!"));
        break;
    }
}
