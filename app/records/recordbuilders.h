#pragma once

// Pieces the record intake shares: engine text to QString, media kinds and
// their icons, the attachment and conversation builders and the device
// contact conversion. The builders run on the intake's thread and never
// take the store's lock themselves; those that read a file (the attachment
// builders, the stills) run before the intake takes it, the others may run
// under it.

#include "devicedata.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <string>

class DeviceParserPrivate;
struct STAddressBook;
struct STWhatsAppMessage;
namespace Cirrane {
struct STContacts;
}

namespace RecordBuilders {

// Engine text (UTF-32 wchar_t) to UTF-16, without Qt's slow UCS-4 codec.
QString fromWide(const std::wstring &text);
// A message text as the store keeps it: "&", "<" and ">" as entities, so
// that what was typed, "&lt;" too, is read back exactly
// (DeviceData::plainMessageText).
void escapeMessageText(QString &text);
// escapeMessageText(fromWide(text)), the text read once.
QString escapedMessageText(const std::wstring &text);
// escapeMessageText(fromWide(text)) as UTF-8 into out, in one pass and without a
// text of its own, for SmsMessageList::appendUtf8. False, with out
// undefined, for a text that list would not give back unit for unit (a
// first byte order mark, an unpaired surrogate): take fromWide there.
bool escapedUtf8(const std::wstring &text, QByteArray &out);
// The text with every whitespace character removed; shares the text when
// there is none.
QString withoutWhitespace(const QString &text);
// withoutWhitespace(fromWide(text)); equal texts share one copy.
QString addressOf(const std::wstring &text);
// The service name starts with "SMS" (case-sensitive).
bool isSmsService(const std::wstring &service);
// The local day of Unix seconds as "yyyy-MM-dd". Equal days share one text.
QString dayTextOf(qint64 seconds);
// formatTimestamp (value, keepFormat, "yyyy-MM-dd hh:mm:ss"), empty for 0.
QString dateTextOf(qint64 value, bool keepFormat = false);
// The same for a field that holds seconds since 2001 (formatAppleTimestamp),
// its time of day kept before 2001 too.
QString appleDateTextOf(qint64 value);
// An event's time (seconds since 2001) as "yyyy-MM-dd hh:mm:ss". An all-day
// event or a floating time (its zone "_float") shows the day and hour the
// phone kept, whatever the computer's zone: in the event's own zone, as a
// wall clock where it has none; any other in the computer's.
QString eventTimeTextOf(qint64 value, bool allDay, const QString &timeZone);
// The local time of Unix seconds as "yyyy-MM-dd hh:mm:ss"; empty for 0.
QString dateTimeTextOf(qint64 seconds);
// "hh:mm:ss" of whole seconds; "00:00:00" when not positive.
QString durationTextOf(qint64 seconds);

// Seconds since 2001 as Unix seconds; 0 (no date) stays 0.
qint64 unixSecondsOfAppleSeconds(qint64 seconds);
// The file's last-modified time in seconds; 0 when it is missing.
qint64 modifiedSeconds(const QFileInfo &file);

int mediaKindOf(const QString &fileName);
// The widget view's icon of a kind without a picture of its own.
QString mediaIconOf(int mediaKind);
bool isHeifName(const QString &fileName);

// The media cache folder of the settings.
QString cacheMediaFolder();
// "<cache>/<base name>.jpg" for a video.
QString videoThumbnailPath(const QString &videoPath);
// Hands (video, picture) to the thumbnail manager.
void queueThumbnail(const QString &videoPath, const QString &picturePath);
QString copyThumbnail(const QString &existingThumb, const QString &folder, const QString &sourceFile);

// Classifies the message's attachment, fills the message's kind, text and
// preview and returns the attachment record to store in category 3, dated
// by its message. The record and the message's text name the file by
// givenName, the name it was sent under (or its stored path's), where there
// is one: the copy is named by its backup file id.
DeviceData::MediaInfo buildMessageAttachment(DeviceData::SMSInfo &message, const QString &givenName);
// A message's attachment whose file the backup does not hold: its kind by
// the name's extension, not present, and the kind's placeholder as preview.
void markAbsentMessageAttachment(DeviceData::SMSInfo &message, const QString &name);
// A chat attachment whose file the backup does not hold, as the attachment
// lists keep it: named, classified and dated by its message, with no path
// and no preview, so that nothing stands in for the file; the views mark it
// and Recover counts it as not in the backup.
// fileKey is what every message that mentions the file knows it by, where
// the chat gives it one (DeviceData::MediaInfo::fileKey).
DeviceData::MediaInfo absentAttachmentMedia(const QString &name, int mediaKind, qint64 time,
                                            const QString &fileKey = QString());
DeviceData::DocumentInfo absentAttachmentDocument(const QString &name, qint64 time,
                                                  const QString &fileKey = QString());
// Notes, calendar and reminder attachments: named by secondPath's file name
// where there is one, else by the file's. False for an empty path.
bool buildAttachmentMedia(const QString &path, const QString &secondPath, DeviceData::MediaInfo &media);
// An attachment a backup's database names: its file, as above, or where the
// backup lacks the file, the attachment by its name alone (no path, nothing
// standing in), which the views mark and Recover counts as not in the
// backup. Either is dated by recordTime (Unix seconds), the date of the
// record it belongs to; where that is 0, a file by its last change and an
// absent one not at all. False when neither the file nor a name is there.
bool buildBackupAttachment(const QString &path, const QString &name, qint64 recordTime,
                           DeviceData::MediaInfo &media);
// The same for an attachment whose file may be one of several of its name
// that nothing tells apart (candidates, with path empty): each of them,
// marked oneOfSeveral, so that none is lost and none passes for the
// record's own. Empty when neither a file nor a name is there.
QList<DeviceData::MediaInfo> buildBackupAttachments(const QString &path, const QStringList &candidates,
                                                    const QString &name, qint64 recordTime);
DeviceData::SMSSessionInfo buildSmsSession(const DeviceParserPrivate &store, const DeviceData::SMSInfo &message);
// Sets the contact's display name and sort key from its name parts (and
// their readings): the phone writes a name in Chinese, Japanese or Korean
// script surname first without spaces, any other "First Middle Last". A card
// without a person's name is named by its company, as address books show
// it, else by fallback. The sort key holds the texts the list is ordered by
// (RecordOrder::contactSortParts).
void setContactNames(DeviceData::ContactInfo &contact, const QString &fallback = QString());
DeviceData::ContactInfo convertDeviceContact(const STAddressBook &record);
// A birthday or date text of the address book (seconds since 2001) as
// "yyyy-MM-dd"; a text that is no number stays as it is.
QString contactDateText(const QString &text);
DeviceData::ContactInfo convertCloudContact(const Cirrane::STContacts &record);

// The engine's WhatsApp message; the store supplies the cached push names.
// Texts equal to those of the chat's previous message are shared with it.
// No look at the disk: mediaExists is the caller's to set, from what it
// read before it took the store's lock.
DeviceData::WaMessageInfo buildWaMessage(const DeviceParserPrivate &store, const STWhatsAppMessage &message,
                                         bool quote, const DeviceData::WaMessageInfo *previous = nullptr);
// The same into a default record, one held by a list's variant say.
void buildWaMessage(const DeviceParserPrivate &store, const STWhatsAppMessage &message, bool quote,
                    const DeviceData::WaMessageInfo *previous, DeviceData::WaMessageInfo &info);
// The fields of a WhatsApp message that name, date and classify its file,
// from the engine's record alone, as buildWaMessage gives them: pk,
// messageType, date, fileName, mediaTitle, thumbnailPath, mediaPath and
// hasLocalPath.
void waFileFields(const STWhatsAppMessage &message, DeviceData::WaMessageInfo &info);
// The name of a contact card: its "FN:" name, or the first of several with
// the count of the others, or the current time in milliseconds.
QString contactCardTitle(const QByteArray &vCardText);

} // namespace RecordBuilders
