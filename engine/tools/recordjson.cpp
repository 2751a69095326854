/*
 * Turns one engine event, or the record it carries, into a single-line JSON object. RecordToJson
 * reads the category kind, and for several categories the value as a sub-type, to pick which
 * struct the untyped record pointer is cast to. It then hands the record to a writer in the
 * anonymous namespace, and each writer puts the struct's fields into a JsonLine under their own
 * names. EventToJson puts that object, an error description or a copy percentage after the status,
 * kind and value that every line carries. The kind and value pair is the only thing that tells
 * which struct the pointer holds, so callers must pass a record that matches them.
 */
#include "recordjson.h"

#include "dbrecords.h"
#include "idbexecutor.h"
#include "jsonline.h"

namespace
{
    // Each writer emits keys in the order of its add calls. JsonLine picks the add overload from
    // each field's type, so changing a field's type in dbrecords.h can change how it is written
    // (number, boolean, text or array) with no edit here.
    std::string manifestJson(const STManifestFile &r)
    {
        return JsonLine()
            .add("flags", r.flags)
            .add("fileID", r.fileID)
            .add("domain", r.domain)
            .add("relativePath", r.relativePath)
            .str();
    }

    // One writer serves six file kinds (video, photos and the third-party image, video, audio and
    // document kinds), because RecordToJson routes all of them to STFiles. A key added here
    // appears for every one of them.
    std::string filesJson(const STFiles &r)
    {
        return JsonLine()
            .add("name", r.name)
            .add("filePath", r.filePath)
            .add("extraPath", r.extraPath)
            .add("date", r.date)
            .str();
    }

    // The SMS message row. A chat member row belongs to the same category but is another struct,
    // and RecordToJson sends it to smsMemberJson when value equals SMS_MEMBER_SUBTYPE.
    std::string smsJson(const STSMS &r)
    {
        return JsonLine()
            .add("isDeleted", r.isDeleted)
            .add("isGroup", r.isGroup)
            .add("groupId", r.groupId)
            .add("isFromMe", r.isFromMe)
            .add("isForward", r.isForward)
            .add("error", r.error)
            .add("date", r.date)
            .add("id", r.id)
            .add("uncanonicalizedId", r.uncanonicalizedId)
            .add("service", r.service)
            .add("subject", r.subject)
            .add("text", r.text)
            .add("country", r.country)
            .add("attachmentFile", r.attachmentFile)
            .add("attachmentName", r.attachmentName)
            .add("roomName", r.roomName)
            .str();
    }

    std::string smsMemberJson(const STSMSmember &r)
    {
        return JsonLine()
            .add("chatId", r.chatId)
            .add("id", r.id)
            .add("uncanonicalizedId", r.uncanonicalizedId)
            .add("country", r.country)
            .add("service", r.service)
            .str();
    }

    // Sub-type 0 of the contacts category in contactJson.
    std::string personJson(const STAddressBook &r)
    {
        return JsonLine()
            .add("rowId", r.rowId)
            .add("creationDate", r.creationDate)
            .add("modificationDate", r.modificationDate)
            .add("first", r.first)
            .add("middle", r.middle)
            .add("last", r.last)
            .add("firstPhonetic", r.firstPhonetic)
            .add("middlePhonetic", r.middlePhonetic)
            .add("lastPhonetic", r.lastPhonetic)
            .add("organization", r.organization)
            .add("department", r.department)
            .add("note", r.note)
            .add("birthday", r.birthday)
            .add("jobTitle", r.jobTitle)
            .add("nickname", r.nickname)
            .add("prefix", r.prefix)
            .add("suffix", r.suffix)
            .add("compositeNameFallback", r.compositeNameFallback)
            .add("alternateBirthday", r.alternateBirthday)
            .str();
    }

    std::string multiValueJson(const STAddressBookProperty &r)
    {
        return JsonLine()
            .add("recordId", r.recordId)
            .add("uid", r.uid)
            .add("property", r.property)
            .add("label", r.label)
            .add("value", r.value)
            .str();
    }

    std::string entryJson(const STAddressBookPropertyValue &r)
    {
        return JsonLine().add("parentId", r.parentId).add("key", r.key).add("value", r.value).str();
    }

    std::string imageJson(const STAddressBookImage &r)
    {
        return JsonLine().add("recordId", r.recordId).add("cropWidth", r.cropWidth).add("imageFile", r.imageFile).str();
    }

    // Sub-type 4 of the contacts category in contactJson.
    std::string fullTextJson(const STDeletedAddressBook &r)
    {
        return JsonLine()
            .add("first", r.first)
            .add("middle", r.middle)
            .add("last", r.last)
            .add("organization", r.organization)
            .add("department", r.department)
            .add("note", r.note)
            .add("birthday", r.birthday)
            .add("date", r.date)
            .add("address", r.address)
            .add("im", r.im)
            .add("phone", r.phone)
            .add("email", r.email)
            .add("url", r.url)
            .add("relatedNames", r.relatedNames)
            .add("socialProfile", r.socialProfile)
            .str();
    }

    // The contact records differ by sub-type.
    std::string contactJson(int value, const void *record)
    {
        // value selects the struct: 0 STAddressBook, 1 STAddressBookProperty, 2
        // STAddressBookPropertyValue, 3 STAddressBookImage, 4 STDeletedAddressBook. Any other
        // number yields an empty object without touching the record.
        switch (value) {
        case 0: return personJson(*static_cast<const STAddressBook *>(record));
        case 1: return multiValueJson(*static_cast<const STAddressBookProperty *>(record));
        case 2: return entryJson(*static_cast<const STAddressBookPropertyValue *>(record));
        case 3: return imageJson(*static_cast<const STAddressBookImage *>(record));
        case 4: return fullTextJson(*static_cast<const STDeletedAddressBook *>(record));
        default: return "{}";
        }
    }

    // Shared by the call history and FaceTime kinds, which both arrive as STCallHistory.
    std::string callJson(const STCallHistory &r)
    {
        return JsonLine()
            .add("address", r.address)
            .add("value", r.value)
            .add("duration", r.duration)
            .add("date", r.date)
            .add("countryCode", r.countryCode)
            .add("originated", r.originated)
            .add("answered", r.answered)
            .add("disconnectedCause", r.disconnectedCause)
            .str();
    }

    std::string calendarJson(const STCalender &r)
    {
        return JsonLine()
            .add("summary", r.summary)
            .add("startDate", r.startDate)
            .add("endDate", r.endDate)
            .add("description", r.description)
            .add("attachmentName", r.attachmentName)
            .add("attachmentPath", r.attachmentPath)
            .add("attachmentSize", r.attachmentSize)
            .add("allDay", r.allDay)
            .add("startTimeZone", r.startTimeZone)
            .add("eventId", r.eventId)
            .add("attachmentCandidates", r.attachmentCandidates)
            .str();
    }

    std::string bookmarkJson(const STBookMarks &r)
    {
        return JsonLine().add("title", r.title).add("url", r.url).add("folder", r.folder).str();
    }

    std::string safariHistoryJson(const STSafariHistory &r)
    {
        return JsonLine().add("title", r.title).add("visitTime", r.visitTime).add("url", r.url).str();
    }

    // The main reminder row. RecordToJson uses reminderAttachmentJson instead only when value
    // equals REMINDER_ATTACHMENT_SUBTYPE.
    std::string reminderJson(const STReminder &r)
    {
        return JsonLine()
            .add("isDeleted", r.isDeleted)
            .add("id", r.id)
            .add("title", r.title)
            .add("notes", r.notes)
            .add("creationDate", r.creationDate)
            .add("dueDate", r.dueDate)
            .add("locationTitle", r.locationTitle)
            .add("url", r.url)
            .add("latitude", r.latitude)
            .add("longitude", r.longitude)
            .add("radius", r.radius)
            .add("priority", r.priority)
            .add("completed", r.completed)
            .add("listName", r.listName)
            .str();
    }

    std::string reminderAttachmentJson(const STReminderAttachment &r)
    {
        return JsonLine()
            .add("fileSize", r.fileSize)
            .add("height", r.height)
            .add("width", r.width)
            .add("reminderId", r.reminderId)
            .add("filePath", r.filePath)
            .add("fileName", r.fileName)
            .add("identifier", r.identifier)
            .add("candidates", r.candidates)
            .str();
    }

    std::string voiceMailJson(const STVoiceMail &r)
    {
        return JsonLine()
            .add("sender", r.sender)
            .add("receiver", r.receiver)
            .add("date", r.date)
            .add("duration", r.duration)
            .add("audioFile", r.audioFile)
            .add("audioName", r.audioName)
            .str();
    }

    std::string notesJson(const STNotes &r)
    {
        // inSpecialFolder goes through int, so it is written with the integer overload whatever
        // its declared type.
        return JsonLine()
            .add("inSpecialFolder", int(r.inSpecialFolder))
            .add("pk", r.pk)
            .add("title", r.title)
            .add("snippet", r.snippet)
            .add("creationDate", r.creationDate)
            .add("thumbnailFile", r.thumbnailFile)
            .add("isPasswordProtected", r.isPasswordProtected)
            .add("passwordHint", r.passwordHint)
            .add("cryptoTag", r.cryptoTag)
            .add("body", r.body)
            .str();
    }

    // Chosen by RecordToJson only when value equals NOTES_ATTACHMENT_SUBTYPE; any other notes
    // value goes to notesJson.
    std::string notesAttachmentJson(const STNotesAttachment &r)
    {
        return JsonLine()
            .add("noteId", r.noteId)
            .add("file", r.file)
            .add("fileSize", r.fileSize)
            .add("fileName", r.fileName)
            .str();
    }

    std::string voicememoJson(const STVoicememo &r)
    {
        return JsonLine()
            .add("deleted", r.deleted)
            .add("label", r.label)
            .add("date", r.date)
            .add("duration", r.duration)
            .add("file", r.file)
            .str();
    }

    // LINE records by sub-type: 0 STLineGroup, 1 STLineGroupMember, 2 STLineUser, 3 STLineChat, 4
    // STLineMessage. Other values give an empty object. Each case has its own braces because a
    // case label may not jump past an initialized local such as r.
    std::string lineJson(int value, const void *record)
    {
        switch (value) {
        case 0: {
            const auto &r = *static_cast<const STLineGroup *>(record);
            return JsonLine().add("id", r.id).add("name", r.name).add("pictureFile", r.pictureFile).str();
        }
        case 1: {
            const auto &r = *static_cast<const STLineGroupMember *>(record);
            return JsonLine().add("groupId", r.groupId).add("memberMid", r.memberMid).str();
        }
        case 2: {
            const auto &r = *static_cast<const STLineUser *>(record);
            return JsonLine()
                .add("mid", r.mid)
                .add("name", r.name)
                .add("statusMessage", r.statusMessage)
                .add("pictureFile", r.pictureFile)
                .add("createdTime", r.createdTime)
                .str();
        }
        case 3: {
            const auto &r = *static_cast<const STLineChat *>(record);
            return JsonLine().add("chatPk", r.chatPk).add("type", r.type).add("mid", r.mid).str();
        }
        case 4: {
            const auto &r = *static_cast<const STLineMessage *>(record);
            return JsonLine()
                .add("chat", r.chat)
                .add("sendStatus", r.sendStatus)
                .add("isGroupChat", r.isGroupChat)
                .add("contentType", r.contentType)
                .add("id", r.id)
                .add("text", r.text)
                .add("senderMid", r.senderMid)
                .add("timestamp", r.timestamp)
                .add("attachmentName", r.attachmentName)
                .add("attachmentFile", r.attachmentFile)
                .add("thumbnailFile", r.thumbnailFile)
                .add("fileSize", r.fileSize)
                .add("latitudeOrDuration", r.latitudeOrDuration)
                .add("longitude", r.longitude)
                .add("isVideoCall", r.isVideoCall)
                .add("callResult", r.callResult)
                .add("metaMid", r.metaMid)
                .add("metaDisplayName", r.metaDisplayName)
                .str();
        }
        default:
            return "{}";
        }
    }

    // Writes one message. A quoted message is written by calling this function again and embedded
    // whole through addRaw, so a chain of quotes becomes nested objects. A null quoted pointer
    // becomes the JSON literal null rather than an empty object.
    std::string whatsAppMessageJson(const STWhatsAppMessage &r)
    {
        // latitude and longitude go through double, and isSystemText and reserved through int,
        // which fixes the overload each uses regardless of the field's declared type.
        return JsonLine()
            .add("pk", r.pk)
            .add("isFromMe", r.isFromMe)
            .add("messageStatus", r.messageStatus)
            .add("messageType", r.messageType)
            .add("groupEventType", r.groupEventType)
            .add("groupMember", r.groupMember)
            .add("starred", r.starred)
            .add("chatSession", r.chatSession)
            .add("sessionName", r.sessionName)
            .add("hasQuote", r.hasQuote)
            .addRaw("quoted", r.quoted ? whatsAppMessageJson(*r.quoted) : "null")
            .add("date", r.date)
            .add("peerJid", r.peerJid)
            .add("text", r.text)
            .add("movieDuration", r.movieDuration)
            .add("fileSize", r.fileSize)
            .add("title", r.title)
            .add("mediaTitle", r.mediaTitle)
            .add("mediaFile", r.mediaFile)
            .add("thumbnailFile", r.thumbnailFile)
            .add("mediaSectionId", r.mediaSectionId)
            .add("latitude", double(r.latitude))
            .add("longitude", double(r.longitude))
            .add("isSystemText", int(r.isSystemText))
            .add("reserved", int(r.reserved))
            .add("hasLocalPath", r.hasLocalPath)
            .str();
    }

    // The WhatsApp records differ by sub-type (the query index).
    std::string whatsAppJson(int value, const void *record)
    {
        // value selects the struct: 0 STWhatsAppPushName, 1 STWhatsAppGroupMember, 2
        // STWhatsAppSession, 3 STWhatsAppMessage. Messages reuse whatsAppMessageJson, so a
        // top-level message and a quoted one have the same keys.
        switch (value) {
        case 0: {
            const auto &r = *static_cast<const STWhatsAppPushName *>(record);
            return JsonLine().add("jid", r.jid).add("number", r.number).add("pushName", r.pushName).str();
        }
        case 1: {
            const auto &r = *static_cast<const STWhatsAppGroupMember *>(record);
            return JsonLine().add("groupJid", r.groupJid).add("memberJid", r.memberJid).str();
        }
        case 2: {
            const auto &r = *static_cast<const STWhatsAppSession *>(record);
            return JsonLine()
                .add("sessionId", r.sessionId)
                .add("isGroup", r.isGroup)
                .add("hidden", r.hidden)
                .add("archived", r.archived)
                .add("contactJid", r.contactJid)
                .add("partnerName", r.partnerName)
                .str();
        }
        case 3: return whatsAppMessageJson(*static_cast<const STWhatsAppMessage *>(record));
        default: return "{}";
        }
    }
}

std::string RecordToJson(int kind, int value, const void *record)
{
    // A null record gives an empty object for every kind, so the output stays valid JSON.
    // EventToJson relies on this for a record event that has no data.
    if (!record)
        return "{}";
    // Each case casts the untyped pointer to the struct for its kind without any check. The caller
    // must therefore pass a record of exactly that struct.
    switch (kind) {
    case DBAPP_MANIFEST:
        return manifestJson(*static_cast<const STManifestFile *>(record));
    case DBAPP_VIDEO:
    case DBAPP_PHOTOS:
    case DBAPP_3RD_IMAGE:
    case DBAPP_3RD_VIDEO:
    case DBAPP_3RD_AUDIO:
    case DBAPP_3RD_DOCUMENT:
        return filesJson(*static_cast<const STFiles *>(record));
    // For SMS only value SMS_MEMBER_SUBTYPE means a member row; every other value is treated as a
    // message.
    case DBAPP_SMS:
        if (value == SMS_MEMBER_SUBTYPE)
            return smsMemberJson(*static_cast<const STSMSmember *>(record));
        return smsJson(*static_cast<const STSMS *>(record));
    case DBAPP_ADDRESSBOOK:
        return contactJson(value, record);
    case DBAPP_CALL_HISTORY:
    case DBAPP_FACETIME:
        return callJson(*static_cast<const STCallHistory *>(record));
    case DBAPP_CALENDAR:
        return calendarJson(*static_cast<const STCalender *>(record));
    case DBAPP_BOOKMARKS:
        return bookmarkJson(*static_cast<const STBookMarks *>(record));
    case DBAPP_SAFARI_HISTORY:
        return safariHistoryJson(*static_cast<const STSafariHistory *>(record));

    // Reminders and notes follow the SMS pattern: one named sub-type selects the attachment
    // struct, and any other value selects the main one.
    case DBAPP_REMINDERS:
        if (value == REMINDER_ATTACHMENT_SUBTYPE)
            return reminderAttachmentJson(*static_cast<const STReminderAttachment *>(record));
        return reminderJson(*static_cast<const STReminder *>(record));
    case DBAPP_VOICEMAIL:
        return voiceMailJson(*static_cast<const STVoiceMail *>(record));
    case DBAPP_VOICEMEMO:
        return voicememoJson(*static_cast<const STVoicememo *>(record));
    // LINE and WhatsApp each have several sub-types, resolved in their own writers, which also
    // turn an unknown value into an empty object.
    case DBAPP_LINE:
        return lineJson(value, record);
    case DBAPP_WHATSAPP:
        return whatsAppJson(value, record);
    case DBAPP_NOTES:
        if (value == NOTES_ATTACHMENT_SUBTYPE)
            return notesAttachmentJson(*static_cast<const STNotesAttachment *>(record));
        return notesJson(*static_cast<const STNotes *>(record));
    // Any kind not listed here gives an empty object rather than a cast.
    default:
        return "{}";
    }
}

std::string EventToJson(int status, int kind, int value, const void *record)
{
    // status, kind and value are always written first, so a line can be sorted without looking at
    // its record. The key that follows, if any, depends on status.
    JsonLine line;
    line.add("status", status).add("kind", kind).add("value", value);
    // A record event always gets a record key, even for a null pointer, which RecordToJson turns
    // into {}.
    if (status == DBSTATUS_RECORD) {
        line.addRaw("record", RecordToJson(kind, value, record));
    } else if (status == DBSTATUS_ERROR && record) {
        // Without a pointer, an error line keeps only the three leading keys. With one, the table,
        // inPart and lacking fields form a nested object built here, since STCategoryError is not
        // a record kind RecordToJson knows.
        const auto &error = *static_cast<const STCategoryError *>(record);
        line.addRaw("record",
                    JsonLine().add("table", error.table).add("inPart", error.inPart).add("lacking", error.lacking).str());
    } else if (status == DBSTATUS_COPY_PROGRESS && record) {
        // For copy progress the record points at a double. For example, 42.5 adds "percent":42.5
        // as a top-level key, not under record.
        line.add("percent", *static_cast<const double *>(record));
    }
    // Any other status keeps only the three leading keys. str wraps the body in braces and adds no
    // newline; the caller writes that.
    return line.str();
}
