/*
 * Turns the record store into JSON Lines. The json overloads convert one field by its type, the
 * object overloads build one JSON object per record type through FIELD, and recordJson picks the
 * object overload by the QVariant's exact metatype. writeStore walks the parser's lists in a fixed
 * order (category records, SMS conversations, chat sessions per scan type, LINE chats) and gives
 * each to writeList, which writes one line per record or a single count line. Each list's head is
 * built as raw bytes without its closing brace, and writeList closes it, so every line it writes
 * is one JSON object.
 */
#include "storejson.h"

#include <devicedata.h>
#include <deviceparser.h>

#include <QJsonArray>
#include <QJsonDocument>

using namespace DeviceData;

namespace StoreJson {

namespace {

// FIELD relies on this overload set to pick the conversion from the member's declared type;
// quint16 and float are widened to int and double before wrapping.
QJsonValue json(const QString &v) { return v; }
QJsonValue json(qint64 v) { return QJsonValue(v); }
QJsonValue json(qint32 v) { return QJsonValue(v); }
QJsonValue json(quint16 v) { return QJsonValue(int(v)); }
QJsonValue json(bool v) { return QJsonValue(v); }
QJsonValue json(double v) { return QJsonValue(v); }
QJsonValue json(float v) { return QJsonValue(double(v)); }
// A nested QVariant field is written as the record it holds, through recordJson, or as null when
// it holds none of the types listed there.
QJsonValue json(const QVariant &v) { return recordJson(v); }

// Each pair becomes a two-element array [label, value], so the order of the pairs and any repeated
// labels are kept as they are in the list.
QJsonValue json(const LabelledValues &values)
{
    QJsonArray array;
    for (const auto &pair : values)
        array.append(QJsonArray {pair.first, pair.second});
    return array;
}

QJsonValue json(const QList<PostalAddress> &addresses)
{
    QJsonArray array;
    for (const PostalAddress &a : addresses)
        array.append(QJsonObject {{"street", a.street}, {"subLocality", a.subLocality}, {"city", a.city},
                                  {"state", a.state}, {"zip", a.zip}, {"country", a.country},
                                  {"countryCode", a.countryCode}});
    return array;
}

// Declared ahead so the MediaInfo list overload can call it before its definition below.
QJsonObject object(const MediaInfo &r);

QJsonValue json(const QList<MediaInfo> &list)
{
    QJsonArray array;
    for (const MediaInfo &media : list)
        array.append(object(media));
    return array;
}

// Uses the member's name as the JSON key and converts the member through the json overload of its
// type; each object() below needs locals named o and r. A member whose type has no json overload
// and converts to none of them does not compile.
#define FIELD(name) o.insert(QStringLiteral(#name), json(r.name))

// Keys come out in QJsonObject's own sorted order, not in the order the fields are listed here.
QJsonObject object(const SMSInfo &r)
{
    QJsonObject o;
    FIELD(address); FIELD(handle); FIELD(dayText); FIELD(attachmentSizeText); FIELD(participants);
    FIELD(subject); FIELD(text); FIELD(attachmentPath); FIELD(attachmentPreview); FIELD(time); FIELD(chatId);
    FIELD(error); FIELD(direction); FIELD(mediaKind); FIELD(isFromMe); FIELD(isForward); FIELD(isSms);
    FIELD(attachmentExists); FIELD(deleted); FIELD(isGroup);
    return o;
}

QJsonObject object(const SMSSessionInfo &r)
{
    QJsonObject o;
    FIELD(key); FIELD(displayName); FIELD(avatar); FIELD(lastMessage); FIELD(extra); FIELD(time); FIELD(count);
    FIELD(deleted); FIELD(finished); FIELD(valid);
    return o;
}

QJsonObject object(const ContactInfo &r)
{
    QJsonObject o;
    FIELD(firstName); FIELD(middleName); FIELD(lastName); FIELD(firstPhonetic); FIELD(middlePhonetic);
    FIELD(lastPhonetic); FIELD(prefix); FIELD(suffix); FIELD(sortName); FIELD(sortKey); FIELD(photoPath);
    FIELD(organization); FIELD(department); FIELD(note); FIELD(birthday); FIELD(jobTitle); FIELD(nickname);
    FIELD(countryCode); FIELD(phones); FIELD(emails); FIELD(urls); FIELD(addresses); FIELD(postalAddresses);
    FIELD(dates); FIELD(relatedNames);
    FIELD(socialProfiles); FIELD(instantMessaging); FIELD(time); FIELD(rowId); FIELD(recordId); FIELD(reserved2);
    FIELD(deleted); FIELD(finished);
    return o;
}

QJsonObject object(const CHFTInfo &r)
{
    QJsonObject o;
    FIELD(displayName); FIELD(value); FIELD(address); FIELD(dateText); FIELD(durationText); FIELD(contactPhoto);
    FIELD(date); FIELD(originated); FIELD(disconnectedCause); FIELD(reserved); FIELD(deleted); FIELD(finished);
    return o;
}

QJsonObject object(const SafariInfo &r)
{
    QJsonObject o;
    FIELD(title); FIELD(url); FIELD(text3); FIELD(timeText); FIELD(time); FIELD(reserved); FIELD(deleted);
    FIELD(finished);
    return o;
}

QJsonObject object(const VMMInfo &r)
{
    QJsonObject o;
    FIELD(title); FIELD(sender); FIELD(path); FIELD(fileName); FIELD(dateText); FIELD(durationText);
    FIELD(sizeText); FIELD(size);
    FIELD(date); FIELD(reserved); FIELD(deleted); FIELD(finished);
    return o;
}

QJsonObject object(const MediaInfo &r)
{
    QJsonObject o;
    FIELD(name); FIELD(suffix); FIELD(path); FIELD(preview); FIELD(time); FIELD(size); FIELD(mediaKind);
    FIELD(reserved); FIELD(deleted); FIELD(finished); FIELD(isAttachment); FIELD(fileKey);
    FIELD(oneOfSeveral);
    return o;
}

QJsonObject object(const NotesInfo &r)
{
    QJsonObject o;
    FIELD(title); FIELD(body); FIELD(createdText); FIELD(attachments); FIELD(created); FIELD(noteId);
    FIELD(recordId); FIELD(locked); FIELD(reserved); FIELD(deleted); FIELD(finished);
    return o;
}

QJsonObject object(const CalenderReminderInfo &r)
{
    QJsonObject o;
    FIELD(id); FIELD(title); FIELD(notes); FIELD(location); FIELD(url); FIELD(listName); FIELD(startText);
    FIELD(endText); FIELD(attachments); FIELD(start); FIELD(end); FIELD(priority); FIELD(completed);
    FIELD(reserved); FIELD(deleted); FIELD(finished);
    return o;
}

QJsonObject object(const DocumentInfo &r)
{
    QJsonObject o;
    FIELD(name); FIELD(suffix); FIELD(dateText); FIELD(sizeText); FIELD(path); FIELD(size); FIELD(time);
    FIELD(reserved); FIELD(deleted); FIELD(finished); FIELD(reserved3); FIELD(fileKey);
    return o;
}

QJsonObject object(const LineSessionInfo &r)
{
    QJsonObject o;
    FIELD(id); FIELD(mid); FIELD(title); FIELD(pictureFile); FIELD(members); FIELD(spare); FIELD(lastMessage);
    FIELD(time); FIELD(chatKind); FIELD(spare2); FIELD(deleted); FIELD(finished); FIELD(valid);
    return o;
}

QJsonObject object(const WaSessionInfo &r)
{
    QJsonObject o;
    FIELD(id); FIELD(contactJid); FIELD(title); FIELD(spare); FIELD(members); FIELD(lastMessage); FIELD(time);
    FIELD(chatKind); FIELD(spare2); FIELD(deleted); FIELD(finished); FIELD(valid);
    return o;
}

QJsonObject object(const LineInfo &r)
{
    QJsonObject o;
    FIELD(chatId); FIELD(sendStatus); FIELD(ownFlag); FIELD(contentType); FIELD(messageId); FIELD(text);
    FIELD(senderMid); FIELD(time); FIELD(contentText); FIELD(filePath); FIELD(altPath); FIELD(fileSize);
    FIELD(latitude); FIELD(longitude); FIELD(extraNumber); FIELD(extraText1); FIELD(extraText2); FIELD(extraText3);
    FIELD(dateText); FIELD(dateTimeText); FIELD(sizeText); FIELD(direction); FIELD(valid); FIELD(spare);
    return o;
}

QJsonObject object(const WaMessageInfo &r)
{
    QJsonObject o;
    FIELD(pk); FIELD(messageStatus); FIELD(messageType); FIELD(groupEventType); FIELD(groupMember); FIELD(starred);
    FIELD(chatSession); FIELD(isQuote); FIELD(isFromMe); FIELD(hasQuote); FIELD(isSystemText); FIELD(peerJid);
    FIELD(sessionName); FIELD(text); FIELD(movieDuration); FIELD(fileName); FIELD(mediaPath); FIELD(thumbnailPath);
    FIELD(fileSizeText); FIELD(mediaTitle); FIELD(dayText); FIELD(dateTimeText); FIELD(senderName);
    FIELD(latitude); FIELD(longitude); FIELD(mediaExists); FIELD(unsupported); FIELD(direction); FIELD(date);
    FIELD(senderJid); FIELD(senderNumber); FIELD(hasLocalPath);
    return o;
}

#undef FIELD

// Matches only the exact metatype id: a QVariant holding some other type gives false and leaves
// out and typeName untouched, even if that type could convert to T.
template <typename T>
bool tryRecord(const QVariant &value, const char *name, QJsonValue &out, QString *typeName)
{
    if (value.userType() != qMetaTypeId<T>())
        return false;
    out = object(value.value<T>());
    if (typeName)
        *typeName = QString::fromLatin1(name);
    return true;
}

} // namespace

// typeName is cleared first so that, when no type matches, it stays empty and out stays null. The
// || chain stops at the first match: a QVariant holding a ContactInfo fails the first two tries,
// matches the third, and yields object(ContactInfo) with the name "ContactInfo".
QJsonValue recordJson(const QVariant &value, QString *typeName)
{
    QJsonValue out = QJsonValue::Null;
    if (typeName)
        typeName->clear();
    tryRecord<SMSInfo>(value, "SMSInfo", out, typeName) || tryRecord<SMSSessionInfo>(value, "SMSSessionInfo", out, typeName)
        || tryRecord<ContactInfo>(value, "ContactInfo", out, typeName)
        || tryRecord<CHFTInfo>(value, "CHFTInfo", out, typeName)
        || tryRecord<SafariInfo>(value, "SafariInfo", out, typeName)
        || tryRecord<VMMInfo>(value, "VMMInfo", out, typeName)
        || tryRecord<MediaInfo>(value, "MediaInfo", out, typeName)
        || tryRecord<NotesInfo>(value, "NotesInfo", out, typeName)
        || tryRecord<CalenderReminderInfo>(value, "CalenderReminderInfo", out, typeName)
        || tryRecord<DocumentInfo>(value, "DocumentInfo", out, typeName)
        || tryRecord<LineSessionInfo>(value, "LineSessionInfo", out, typeName)
        || tryRecord<WaSessionInfo>(value, "WaSessionInfo", out, typeName)
        || tryRecord<LineInfo>(value, "LineInfo", out, typeName)
        || tryRecord<WaMessageInfo>(value, "WaMessageInfo", out, typeName);
    return out;
}

// Qt serialises the one-element array compactly and the outer brackets are cut off, so the
// escaping is Qt's: the text a"b becomes the array ["a\"b"], and the result is "a\"b" with its
// quotes.
QByteArray quoted(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

namespace {

// One list: each record on a line of its own, or one line with the count.
// head is the line's opening, up to the list's own keys. False once the
// writer stopped.
template <typename List, typename Wrap>
bool writeList(const QByteArray &head, const List &list, bool count, Wrap wrap, const LineWriter &writeLine,
               const std::function<bool()> &stopped)
{
    // Checked before the count line as well, so a stop between two lists writes nothing more.
    if (stopped && stopped())
        return false;
    // The head gets the count and its closing brace: head {"list":"records","type":3 with two
    // records gives {"list":"records","type":3,"records":2}.
    if (count) {
        writeLine(head + ",\"records\":" + QByteArray::number(list.size()) + "}");
        return true;
    }
    // The stop is checked before each record, so a stop in the middle of a list leaves the lines
    // already written whole and writes none of the rest.
    for (int row = 0; row < list.size(); ++row) {
        if (stopped && stopped())
            return false;
        QString typeName;
        // wrap turns the list's element into a QVariant: unchanged for QVariant lists,
        // QVariant::fromValue for the typed SMS and LINE lists. A value of no known record type
        // prints as null with an empty recordType.
        const QJsonValue record = recordJson(wrap(list.at(row)), &typeName);
        const QByteArray body = record.isObject() ? QJsonDocument(record.toObject()).toJson(QJsonDocument::Compact)
                                                  : QByteArray("null");
        writeLine(head + ",\"row\":" + QByteArray::number(row) + ",\"recordType\":" + quoted(typeName)
                  + ",\"record\":" + body + "}");
    }
    return true;
}

} // namespace

void writeStore(bool count, const LineWriter &writeLine, const std::function<bool()> &stopped)
{
    DeviceParser *parser = DeviceParser::instance();
    const auto asIs = [](const QVariant &v) { return v; };
    // A QMap iterates by key, so the category lists come out with their types ascending.
    const QMap<int, QList<QVariant>> lists = parser->recordMap(DeviceGroup);
    for (auto it = lists.constBegin(); it != lists.constEnd(); ++it)
        if (!writeList("{\"list\":\"records\",\"type\":" + QByteArray::number(it.key()), it.value(), count, asIs,
                       writeLine, stopped))
            return;

    // The keys and ids are read once, before any line is written; each section below then asks the
    // parser for one list at a time.
    const QList<QString> smsKeys = parser->smsMessageKeys();
    const QList<int> scanTypes = parser->sessionScanTypes();
    const QList<int> lineChats = parser->lineSessionIds();
    for (const QString &key : smsKeys)
        if (!writeList("{\"list\":\"messages\",\"key\":" + quoted(key), parser->smsMessages(key), count,
                       [](const SMSInfo &m) { return QVariant::fromValue(m); }, writeLine, stopped))
            return;
    // Within a scan type, sessions come out by key ascending, as the map iterates.
    for (int scanType : scanTypes) {
        const QMap<int, QList<QVariant>> sessions = parser->sessionMap(scanType);
        for (auto it = sessions.constBegin(); it != sessions.constEnd(); ++it)
            if (!writeList("{\"list\":\"sessions\",\"scanType\":" + QByteArray::number(scanType)
                               + ",\"key\":" + QByteArray::number(it.key()),
                           it.value(), count, asIs, writeLine, stopped))
                return;
    }
    // LINE messages are written per chat id, in the order lineSessionIds returned them.
    for (int chatId : lineChats)
        if (!writeList("{\"list\":\"lineMessages\",\"chatId\":" + QByteArray::number(chatId),
                       parser->lineSessions(chatId), count, [](const LineInfo &m) { return QVariant::fromValue(m); },
                       writeLine, stopped))
            return;
}

} // namespace StoreJson
