// The iCloud intake of DeviceParser: the library's records become the same
// records an engine scan gives, in the same lists.

#include "deviceparser.h"

#include "deviceparser_p.h"
#include "recordbuilders.h"

#include <cirranerecords.h>
#include <formatutils.h>
#include <idbexecutor.h>
#include <vlog.h>

#include <QDateTime>
#include <QFileInfo>

#include <mutex>

using namespace DeviceData;
using namespace RecordBuilders;

namespace {

using WriteLock = std::unique_lock<std::shared_mutex>;

// "yyyyMMddhhmm" as a number to "yyyy-MM-dd hh:mm"; empty for 0.
QString eventTimeText(qint64 value)
{
    if (value == 0)
        return QString();
    // The digits of the value are read as a twelve-digit time; digits that do not form a valid
    // time give an empty text, the same as zero.
    const QDateTime time = QDateTime::fromString(QString::number(value), QStringLiteral("yyyyMMddhhmm"));
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd hh:mm")) : QString();
}

// A short-lived helper over the private parser. parseCloudRecord runs the static gather before
// taking the lock, then builds one CloudIntake under the write lock for a single dispatch.
class CloudIntake
{
public:
    explicit CloudIntake(DeviceParserPrivate *d) : d(d) {}

    // What the record takes from the disk (an attachment's file), read
    // without the lock and without a look at the store.
    static void gather(int kind, const void *record, int subKind, RecordFiles &files);
    // Stores the record, with what gather read for it; the lock is held.
    void dispatch(int kind, const void *record, int subKind, const RecordFiles &files);

private:
    // Passes the deleted flag through to storeRecord along with the record.
    void store(int type, const QVariant &value, bool deleted) { d->storeRecord(type, value, deleted); }

    template <typename T>
    const T *recordOrLog(const void *record, const char *message)
    {
        // Logs the message when the record is null and still returns the cast pointer, so each
        // caller must test the result. A non-null pointer is cast without any check of its real
        // type, so kind and subKind must describe the record.
        if (!record)
            vlogError(QString::fromLatin1(message));
        return static_cast<const T *>(record);
    }

    // The attachment on the first parent whose id matches, then in its own list.
    template <typename Parent, typename Id, typename Match>
    void attach(int parentType, int type, const MediaInfo &media, const Id &id, Match match)
    {
        // Only the first parent whose id matches gets the attachment. value<Parent>() yields a
        // copy, so the changed parent must be written back into the entry.
        for (QVariant &entry : d->store[DeviceGroup][parentType]) {
            Parent parent = entry.value<Parent>();
            if (match(parent, id)) {
                parent.attachments.append(media);
                entry = QVariant::fromValue(parent);
                break;
            }
        }
        // The attachment goes into its own list even when no parent matched, for example when it
        // arrives before its note or event.
        store(type, QVariant::fromValue(media), media.deleted);
    }

    void media(int type, int mediaKind, const Cirrane::STMedia &r);
    void contacts(int subKind, const void *record);
    void note(const Cirrane::STNotes &r, const RecordFiles &files);
    void calendar(int subKind, const void *record, const RecordFiles &files);
    void reminders(int subKind, const void *record, const RecordFiles &files);

    // Not owned; it must outlive the helper, which lasts for one dispatch only.
    DeviceParserPrivate *d;
};

void CloudIntake::gather(int kind, const void *record, int subKind, RecordFiles &files)
{
    // A null record leaves files untouched; dispatch logs the null later.
    if (!record)
        return;
    // Notes carry their attachment on the note record itself. Calendar and reminder attachments
    // come as separate records with subKind 1.
    if (kind == 6) {
        const auto &r = *static_cast<const Cirrane::STNotes *>(record);
        // withMedia is what the helper returns; dispatch stores no attachment when it is false.
        files.withMedia = buildAttachmentMedia(fromWide(r.attachmentPath), fromWide(r.attachmentName), files.media);
    } else if (kind == 5 && subKind == 1) {
        const auto &r = *static_cast<const Cirrane::STCalendarAttachment *>(record);
        files.withMedia = buildAttachmentMedia(fromWide(r.localPath), fromWide(r.name), files.media);
    } else if (kind == 7 && subKind == 1) {
        const auto &r = *static_cast<const Cirrane::STRemindersAttachment *>(record);
        files.withMedia = buildAttachmentMedia(fromWide(r.localPath), fromWide(r.name), files.media);
    }
}

void CloudIntake::dispatch(int kind, const void *record, int subKind, const RecordFiles &files)
{
    // Kind 1 is photos, 2 videos, 4 contacts, 5 calendar, 6 notes and 7 reminders. Any other kind,
    // 3 among them, is ignored.
    switch (kind) {
    case 1:
        // Photos and videos share the STMedia layout and differ only in target list and media
        // kind.
        if (auto r = recordOrLog<Cirrane::STMedia>(record, "[PHOTO]reinterpret_cast<Cirrane::pSTMedia>(data) nullptr"))
            media(Photos, ImageKind, *r);
        break;
    case 2:
        if (auto r = recordOrLog<Cirrane::STMedia>(record, "[VIDEO]reinterpret_cast<Cirrane::pSTMedia>(data) nullptr"))
            media(AlbumVideos, VideoKind, *r);
        break;
    case 4:
        // Contacts, calendar and reminders cast the record themselves, since its type depends on
        // subKind.
        contacts(subKind, record);
        break;
    case 5:
        calendar(subKind, record, files);
        break;
    case 6:
        if (auto r = recordOrLog<Cirrane::STNotes>(record, "reinterpret_cast<pSTNotes>(data) nullptr"))
            note(*r, files);
        break;
    case 7:
        reminders(subKind, record, files);
        break;
    default:
        break;
    }
}

void CloudIntake::media(int type, int mediaKind, const Cirrane::STMedia &r)
{
    MediaInfo info;
    info.name = fromWide(r.fileName);
    // The suffix comes from the file name, not the path: "IMG.HEIC" gives "HEIC".
    info.suffix = QFileInfo(info.name).suffix();
    info.path = fromWide(r.localPath);
    info.preview = fromWide(r.previewPath);
    info.time = toUnixSeconds(r.date);
    info.size = r.size;
    info.mediaKind = quint16(mediaKind);
    info.deleted = r.deleted != 0;
    store(type, QVariant::fromValue(info), info.deleted);
}

void CloudIntake::contacts(int subKind, const void *record)
{
    // A subKind 0 record is a whole contact and is stored at once. A subKind 1 record is one
    // labelled value, which waits in recordPartsB under its contact's id.
    if (subKind == 0) {
        if (auto r = recordOrLog<Cirrane::STContacts>(record, "reinterpret_cast<Cirrane::pSTContacts>(data) nullptr"))
            store(Contacts, QVariant::fromValue(convertCloudContact(*r)), false);
    } else if (subKind == 1) {
        if (auto r = recordOrLog<Cirrane::STContactsInfo>(record,
                                                          "reinterpret_cast<Cirrane::pSTContactsInfo>(data) nullptr"))
            d->recordPartsB[r->contactId].append({r->contactId, r->kind, fromWide(r->label), fromWide(r->value)});
    }
}

void CloudIntake::note(const Cirrane::STNotes &r, const RecordFiles &files)
{
    NotesInfo info;
    info.title = fromWide(r.title);
    info.body = fromWide(r.body);
    info.created = r.created;
    info.createdText = dateTextOf(r.created);
    // The cast keeps only the low 16 bits of the id; recordId keeps all of it.
    info.noteId = quint16(r.noteId);
    info.recordId = r.noteId;
    // Only the low byte counts: a deleted value of 0x100 gives a note that is not deleted.
    info.deleted = (r.deleted & 0xFF) != 0;
    store(Notes, QVariant::fromValue(info), info.deleted);

    // The note is stored first so attach can find it in the Notes list.
    if (!files.withMedia)
        return;
    const MediaInfo &media = files.media;
    // Matched on the whole id: two notes 65536 apart are different notes.
    attach<NotesInfo>(Notes, NotesAttachment, media, r.noteId,
                      [](const NotesInfo &n, int32_t id) { return n.recordId == id; });
}

void CloudIntake::calendar(int subKind, const void *record, const RecordFiles &files)
{
    if (subKind == 0) {
        auto r = recordOrLog<Cirrane::STCalendarEvent>(record, "reinterpret_cast<pSTReminders>(data) nullptr");
        if (!r)
            return;
        CalenderReminderInfo event;
        // The id is kept as decimal text; attachments and alarm triggers find the event by this
        // same text.
        event.id = QString::number(r->eventId);
        event.title = fromWide(r->title);
        event.notes = fromWide(r->notes);
        event.location = fromWide(r->location);
        event.start = r->start;
        event.end = r->end;
        // Events turn their numeric times into text through eventTimeText, while reminders use
        // dateTextOf.
        event.startText = eventTimeText(r->start);
        event.endText = eventTimeText(r->end);
        store(Calendars, QVariant::fromValue(event), false);
    } else if (subKind == 1) {
        auto r = recordOrLog<Cirrane::STCalendarAttachment>(
            record, "reinterpret_cast<Cirrane::pSTCalendarAttachment>(data) nullptr");
        if (!r)
            return;
        // If gather read no file, nothing is stored for the attachment, not even in its own list.
        if (!files.withMedia)
            return;
        MediaInfo media = files.media;
        // The size from the attachment record replaces whatever gather put in the media.
        media.size = r->size;
        attach<CalenderReminderInfo>(Calendars, CalendarsAttachment, media, QString::number(r->eventId),
                                     [](const CalenderReminderInfo &e, const QString &id) { return e.id == id; });
    }
}

void CloudIntake::reminders(int subKind, const void *record, const RecordFiles &files)
{
    if (subKind == 0) {
        auto r = recordOrLog<Cirrane::STReminders>(record, "reinterpret_cast<pSTReminders>(data) nullptr");
        if (!r)
            return;
        CalenderReminderInfo reminder;
        reminder.id = QString::number(r->reminderId);
        reminder.title = fromWide(r->title);
        reminder.notes = fromWide(r->notes);
        reminder.listName = fromWide(r->listName);
        reminder.priority = r->priority;
        reminder.completed = r->completed;
        reminder.start = r->start;
        reminder.end = r->end;
        reminder.startText = dateTextOf(r->start);
        reminder.endText = dateTextOf(r->end);
        reminder.deleted = r->deleted != 0;
        store(Reminders, QVariant::fromValue(reminder), reminder.deleted);
    } else if (subKind == 1) {
        auto r = recordOrLog<Cirrane::STRemindersAttachment>(record,
                                                             "reinterpret_cast<pSTRemindersAttachment>(data) nullptr");
        if (!r)
            return;
        if (!files.withMedia)
            return;
        attach<CalenderReminderInfo>(Reminders, RemindersAttachment, files.media, QString::number(r->reminderId),
                                     [](const CalenderReminderInfo &e, const QString &id) { return e.id == id; });
    } else if (subKind == 2) {
        // An alarm trigger's title becomes the location of the first reminder with the same id. If
        // that reminder is not stored yet, the trigger is dropped.
        auto r = recordOrLog<Cirrane::STRemindersAlarmTrigger>(
            record, "reinterpret_cast<pSTRemindersAlarmTrigger>(data) nullptr");
        if (!r)
            return;
        const QString id = QString::number(r->reminderId);
        for (QVariant &entry : d->store[DeviceGroup][Reminders]) {
            CalenderReminderInfo reminder = entry.value<CalenderReminderInfo>();
            if (reminder.id == id) {
                reminder.location = fromWide(r->title);
                entry = QVariant::fromValue(reminder);
                break;
            }
        }
    }
}

} // namespace

void DeviceParser::parseCloudRecord(int group, int kind, const void *record, int subKind, int extra)
{
    // extra is accepted but plays no part here.
    Q_UNUSED(extra);
    const auto dropped = [] { vlogInfo(QStringLiteral("Parse End Receives the packet repeatedly\n")); };
    // A first check without the lock drops records that arrive after the group's scan has ended.
    if (isScanFinished(group)) {
        dropped();
        return;
    }
    // An attachment's file first, without the lock: a read the disk never
    // answers holds this thread alone.
    const quint64 resets = d->resets;
    // resets is read before the disk read, so a store reset during gather can be detected
    // afterwards.
    RecordFiles files;
    CloudIntake::gather(kind, record, subKind, files);
    WriteLock lock(d->lock);
    // Stopped, or the store emptied for another scan, while it was read.
    if (d->isFinished(group) || d->resets != resets) {
        // The lock is released before logging, so no other thread waits on the log call.
        lock.unlock();
        dropped();
        return;
    }
    CloudIntake(d.data()).dispatch(kind, record, subKind, files);
}

void DeviceParser::finishCloudCategory(int kind)
{
    // Cloud kinds are mapped to the engine categories, so a cloud scan ends through the same
    // finishCategory as an engine scan. Kinds outside the map, 3 among them, finish nothing.
    static const QMap<int, int> engineBits = {{1, DBAPP_PHOTOS},   {2, DBAPP_VIDEO},     {4, DBAPP_ADDRESSBOOK},
                                              {5, DBAPP_CALENDAR}, {6, DBAPP_NOTES},     {7, DBAPP_REMINDERS}};
    const auto it = engineBits.constFind(kind);
    if (it != engineBits.constEnd())
        finishCategory(it.value());
}
