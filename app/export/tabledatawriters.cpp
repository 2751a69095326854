/*
 * Turns checked device records into export table rows, one writer per category. Each writer walks
 * the records through writeTable, or through its own loop for contacts, and builds one row per
 * checked record. It hands each row to a TableRowSink and writes the matching CSV row, plus a
 * vCard for contacts, in the same pass. Attachment and audio files go through attachFile, which
 * queues their copies through ExportPages and keeps the current ExportSink's counters and notices
 * in step with the rows. A shared running flag, read before each checked record, stops the walk.
 * recordFiles rebuilds a record's file list with the same helpers the writers use, so its names
 * match theirs.
 */
#include "tabledatawriters.h"

#include "attachmentmarks.h"
#include "contactsortkeys.h"
#include "devicedata.h"
#include "exportpages.h"
#include "exportsink.h"
#include "linksfilewriter.h"
#include "recordaccess.h"
#include "recordorder.h"
#include "recoverascsv.h"
#include "recoverasvcf.h"
#include "settingsentry.h"
#include "tablerow.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace DeviceData;

namespace {

// Translation happens here, with QCoreApplication::translate in the given context; the
// QT_TRANSLATE_NOOP wrappers at the call sites only mark the labels for extraction. The labels are
// joined with '|', so untranslated {"Title", "URL"} gives "Title|URL".
QString headerText(const char *context, std::initializer_list<const char *> labels)
{
    QStringList names;
    for (const char *label : labels)
        names << QCoreApplication::translate(context, label);
    return names.join('|');
}

// Each written record counts as both succeeded and processed on the sink of the current run.
// writeTable calls this after the row is added, while the contacts loop calls it before that
// contact's output.
void countRecord()
{
    ExportSink *sink = ExportSink::current();
    sink->increaseSucceeded();
    sink->increaseProcessed();
}

// A record's file, one more file of the run: its copy queued, or, where the
// backup lacks it, counted and named as not written (once, where the run
// also recovers it from the category's attachment list: file.key). A file
// the run has queued already for this folder is that file again. Returns
// the file's entry: the name it is written under and its "local_path", or
// its own name alone when it is not written; "absent" for that, and
// "several" for one of several files of its name (told to the run once).
QJsonObject attachFile(int category, const QString &folder, const RecordFile &file, TableRow &row)
{
    ExportSink *sink = ExportSink::current();
    QJsonObject entry;
    bool reused = false;
    // addAttachment fills entry when it accepts the file and sets reused when the same source was
    // already queued for this folder.
    if (ExportPages::addAttachment(folder, file.source, entry, file.name, &reused, file.date)) {
        // Only a newly queued file raises the total, so a file shared by two records counts once.
        if (!reused)
            sink->increaseTotal();
        // The written name is the part of local_path after its last '/'.
        // "resource/Attachment/a.jpg" gives "a.jpg"; a path with no '/' gives lastIndexOf -1, so
        // mid(0) keeps the whole path.
        const QString path = entry.value(QStringLiteral("local_path")).toString();
        // Each call overwrites the row's local_path, so in a row with several attachments the last
        // copied file's path is the one kept.
        row.insert("local_path", path);
        entry.insert(QStringLiteral("name"), path.mid(path.lastIndexOf('/') + 1));
        if (file.oneOfSeveral) {
            entry.insert(QStringLiteral("several"), true);
            // The entry is marked "several" every time, but the run is told about the file only
            // when claimNotice succeeds for this folder and source.
            if (ExportPages::claimSeveralNotice(folder, file.source))
                sink->fileOfSeveral(file.source, folder + '/' + path);
        }
        return entry;
    }
    // A file that is not written keeps its own fileName(), since it has no local_path to take a
    // name from.
    entry.insert(QStringLiteral("name"), file.fileName());
    entry.insert(QStringLiteral("absent"), true);
    // Once the key is claimed for this category, a later entry for the same missing file is still
    // marked absent but neither counts nor is reported again.
    if (!sink->claimAbsentFile(category, file.key, false))
        return entry;
    sink->increaseTotal();
    // The report names the place the file would have had in the folder, from attachmentTarget.
    sink->fileNotWritten(file.source, ExportPages::attachmentTarget(folder, file.fileName()));
    return entry;
}

// The key from absentFileKey lets claimAbsentFile count a missing attachment once per category,
// whichever record lists it.
RecordFile attachmentFile(const MediaInfo &media)
{
    RecordFile file {media.path, media.name, absentFileKey(media)};
    file.oneOfSeveral = media.oneOfSeveral;
    file.date = media.time;
    return file;
}

// A memo's file is named after the memo; it keeps its suffix.
RecordFile memoFile(const VMMInfo &memo)
{
    // With title "Meeting" and path ".../abc.m4a" the name becomes "Meeting.m4a". A title already
    // ending in ".M4A" is left as it is, since the check ignores case. A path with no suffix
    // leaves the title unchanged.
    QString name = memo.title;
    const QString suffix = QFileInfo(memo.path).suffix();
    if (!suffix.isEmpty() && !name.endsWith('.' + suffix, Qt::CaseInsensitive))
        name += '.' + suffix;
    return {memo.path, name, QString(), memo.date};
}

// Named as the phone names it (the copy lies under its backup file id); one
// the backup lacks and the phone names not, by the voicemail's title.
RecordFile voicemailFile(const VMMInfo &mail)
{
    // The title is used only when both the phone's file name and the backup path are empty;
    // otherwise fileName is the name.
    return {mail.path, mail.fileName.isEmpty() && mail.path.isEmpty() ? mail.title : mail.fileName, QString(),
            mail.date};
}

// The attachments' names as they are written, one a line with none after
// the last, each the backup does not hold or holds among several of its
// name so marked, and their copies queued; "attachments" lists each with
// its place for the page to link, "local_path" ends as the last copied one's.
QString addAttachments(int category, const QString &folder, const QList<MediaInfo> &attachments, TableRow &row)
{
    // For a missing "a.jpg" followed by a written "b.png", the result is the marked "a.jpg", a
    // newline, then "b.png". An empty list gives an empty string.
    QStringList names;
    QJsonArray entries;
    for (const MediaInfo &media : attachments) {
        const QJsonObject entry = attachFile(category, folder, attachmentFile(media), row);
        const QString name = entry.value(QStringLiteral("name")).toString();
        // A missing file takes the not-in-backup mark. The one-of-several mark applies only to
        // files that were written, because attachFile sets "several" only on that path.
        if (entry.value(QStringLiteral("absent")).toBool())
            names << AttachmentMarks::marked(name, AttachmentMarks::notInBackup());
        else if (entry.value(QStringLiteral("several")).toBool())
            names << AttachmentMarks::marked(name, AttachmentMarks::oneOfSeveral());
        else
            names << name;
        entries.append(entry);
    }
    // Rows without attachments get no "attachments" key at all, rather than an empty array.
    if (!entries.isEmpty())
        row.insertValue("attachments", entries);
    return names.join('\n');
}

// A row of one file that the backup lacks says so, for the page.
void markAbsent(const QJsonObject &entry, TableRow &row)
{
    // The flag goes on the row only for a file the backup lacks; otherwise the row has no "absent"
    // key.
    if (entry.value(QStringLiteral("absent")).toBool())
        row.insert("absent", qint64(1));
}

// Walks the checked records of type T; make(record, id) gives the row or,
// returning an empty object, nothing. The records it stops before go to
// the sink, their files bound for folder.
template <typename T, typename Make>
void writeTable(int category, const QString &folder, const QVariantList &records, TableRowSink &table,
                const std::atomic<bool> &running, const QString &header, Make make)
{
    // The heading does not depend on the rows; a streamed file needs it first.
    table.setHeader(header);
    // Ids count written rows, not list positions. Records with check states [2, 0, 2] get ids 0
    // and 1.
    int rows = 0;
    for (int i = 0; i < records.size(); ++i) {
        const QVariant &entry = records.at(i);
        // Only records whose check state is 2 (checked) are written; the others are skipped before
        // the running flag is read.
        if (DeviceData::checkState(entry) != 2)
            continue;
        // The flag is read only at a checked record. On a stop, recordsNotReached receives the
        // whole list and the index of the first checked record left unwritten.
        if (!running.load()) {
            ExportSink::current()->recordsNotReached(category, folder, records, i);
            break;
        }
        // make runs before countRecord, so its CSV and file work for a record is done before that
        // record is counted.
        table.addRow(make(entry.value<T>(), rows++));
        countRecord();
    }
}

// A contacts array has no heading, so setHeader does nothing and each row object is appended as it
// comes.
class ArraySink : public TableRowSink
{
public:
    explicit ArraySink(QJsonArray &array) : m_array(array) {}
    void setHeader(const QString &) override {}
    void addRow(const QJsonObject &row) override { m_array.append(row); }

private:
    // This is a reference to the caller's array, so the array must outlive the sink;
    // writeContactsTable keeps the sink local to its call.
    QJsonArray &m_array;
};

struct CallTypes
{
    // Translated once per table, not per row.
    QString outgoing = QObject::tr("Outgoing Call");
    QString incoming = QObject::tr("Incoming Call");
};

// A nonzero originated value labels the call outgoing; zero labels it incoming. The id column is
// not among the five headings.
TableRow callRow(const CHFTInfo &call, int id, const CallTypes &types)
{
    TableRow row;
    row.insert("id", id);
    row.insert("name", call.displayName);
    row.insert("number", call.value);
    row.insert("stat_time", call.dateText);
    row.insert("category", call.originated != 0 ? types.outgoing : types.incoming);
    row.insert("allTime", call.durationText);
    return row;
}

QString callHeader()
{
    // Call history and FaceTime share these five headings, all in this one translation context.
    return headerText("FaceTimeCallHistorModel", {QT_TRANSLATE_NOOP("FaceTimeCallHistorModel", "Name"),
                                                  QT_TRANSLATE_NOOP("FaceTimeCallHistorModel", "Phone Number"),
                                                  QT_TRANSLATE_NOOP("FaceTimeCallHistorModel", "Date"),
                                                  QT_TRANSLATE_NOOP("FaceTimeCallHistorModel", "Call Type"),
                                                  QT_TRANSLATE_NOOP("FaceTimeCallHistorModel", "Duration")});
}

// The stored values 1, 5 and 9 map to High, Middle and Low. Any other value, including 0, shows as
// None.
QString priorityText(quint16 priority)
{
    switch (priority) {
    case 1: return QObject::tr("High");
    case 5: return QObject::tr("Middle");
    case 9: return QObject::tr("Low");
    default: return QObject::tr("None");
    }
}

// Each contact name field is an object tagged server "HEADER" that carries its translated caption
// and its value.
QJsonObject field(const QString &caption, const QString &value)
{
    QJsonObject object;
    object.insert(QStringLiteral("server"), QStringLiteral("HEADER"));
    object.insert(QStringLiteral("translate"), caption);
    object.insert(QStringLiteral("value"), value);
    return object;
}

// The caption is translated with QObject::tr, so callers mark their strings in the "QObject"
// context to match.
QJsonObject field(const char *caption, const QString &value)
{
    return field(QObject::tr(caption), value);
}

} // namespace

void TableDataWriters::writeCalendarsTable(const QString &folder, const QVariantList &records, TableRowSink &table,
                                           RecoverAsCsv &csv, const std::atomic<bool> &running)
{
    const char *ctx = "calendarsRemindersView";
    // The five headings match the row's title, start, end, notes and attachment columns; the id
    // column has no heading.
    writeTable<CalenderReminderInfo>(Calendars, folder, records, table, running,
               headerText(ctx, {QT_TRANSLATE_NOOP("calendarsRemindersView", "Title"),
                                QT_TRANSLATE_NOOP("calendarsRemindersView", "Starts"),
                                QT_TRANSLATE_NOOP("calendarsRemindersView", "Ends"),
                                QT_TRANSLATE_NOOP("calendarsRemindersView", "Notes"),
                                QT_TRANSLATE_NOOP("calendarsRemindersView", "Attachments")}),
               [&](const CalenderReminderInfo &event, int id) {
                   TableRow row;
                   row.insert("id", id);
                   row.insert("title", event.title);
                   row.insert("start_time", event.startText);
                   row.insert("end_time", event.endText);
                   row.insert("remark", event.notes);
                   // Attachments are handled before the CSV row, so the CSV receives the same
                   // marked names the page shows.
                   const QString appendix = addAttachments(Calendars, folder, event.attachments, row);
                   row.insert("appendix", appendix);
                   csv.writeCalendarRow(event, appendix);
                   return row;
               });
}

void TableDataWriters::writeRemindersTable(const QString &folder, const QVariantList &records, TableRowSink &table,
                                           RecoverAsCsv &csv, const std::atomic<bool> &running)
{
    const char *ctx = "calendarsRemindersView";
    writeTable<CalenderReminderInfo>(Reminders, folder, records, table, running,
               headerText(ctx, {QT_TRANSLATE_NOOP("calendarsRemindersView", "Title"),
                                QT_TRANSLATE_NOOP("calendarsRemindersView", "Creation Date"),
                                QT_TRANSLATE_NOOP("calendarsRemindersView", "Reminder Date"),
                                QT_TRANSLATE_NOOP("calendarsRemindersView", "Notes"),
                                QT_TRANSLATE_NOOP("calendarsRemindersView", "Location"),
                                QT_TRANSLATE_NOOP("calendarsRemindersView", "Attachments")}),
               [&](const CalenderReminderInfo &reminder, int id) {
                   TableRow row;
                   row.insert("id", id);
                   row.insert("title", reminder.title);
                   // A reminder reuses startText and endText as its creation and reminder dates.
                   row.insert("create_time", reminder.startText);
                   row.insert("remind_time", reminder.endText);
                   row.insert("remark", reminder.notes);
                   row.insert("address", reminder.location);
                   row.insert("list", reminder.listName);
                   // Any nonzero completed value shows as Completed.
                   row.insert("status", reminder.completed != 0 ? QObject::tr("Completed")
                                                                                 : QObject::tr("Unfinished"));
                   row.insert("priority", priorityText(reminder.priority));
                   row.insert("url", reminder.url);
                   const QString appendix = addAttachments(Reminders, folder, reminder.attachments, row);
                   row.insert("appendix", appendix);
                   csv.writeReminderRow(reminder, appendix);
                   return row;
               });
}

void TableDataWriters::writeCallHistoryTable(const QString &folder, const QVariantList &records, TableRowSink &table,
                                             RecoverAsCsv &csv, const std::atomic<bool> &running)
{
    // The two call-type strings are built once, before the walk, and the lambda captures them by
    // reference.
    const CallTypes types;
    writeTable<CHFTInfo>(CallHistory, folder, records, table, running, callHeader(),
                         [&](const CHFTInfo &call, int id) {
                             // The CSV row is written before the page row is built; neither
                             // depends on the other.
                             csv.writeCallHistoryRow(call);
                             return callRow(call, id, types);
                         });
}

void TableDataWriters::writeFaceTimeTable(const QString &folder, const QVariantList &records, TableRowSink &table,
                                          RecoverAsCsv &csv, const std::atomic<bool> &running)
{
    const CallTypes types;
    // This is the same row layout as call history; only the category and the CSV writer differ.
    writeTable<CHFTInfo>(FaceTime, folder, records, table, running, callHeader(),
                         [&](const CHFTInfo &call, int id) {
                             csv.writeFaceTimeRow(call);
                             return callRow(call, id, types);
                         });
}

void TableDataWriters::writeNotesTable(const QString &folder, const QVariantList &records, TableRowSink &table,
                                       RecoverAsCsv &csv, const std::atomic<bool> &running)
{
    // Unlike the other three headings, "Date" is translated in the QObject context rather than
    // MemoView.
    const QString date = QObject::tr("Date");
    const QString header = QStringLiteral("%1|%2|%3|%4")
                               .arg(QCoreApplication::translate("MemoView", "Title"), date,
                                    QCoreApplication::translate("MemoView", "Content"),
                                    QCoreApplication::translate("MemoView", "Attachments"));
    // A note's attachments are queued and marked exactly as calendar attachments are, under the
    // Notes category.
    writeTable<NotesInfo>(Notes, folder, records, table, running, header, [&](const NotesInfo &note, int id) {
        TableRow row;
        row.insert("id", id);
        row.insert("title", note.title);
        row.insert("time", note.createdText);
        row.insert("content", note.body);
        const QString appendix = addAttachments(Notes, folder, note.attachments, row);
        row.insert("appendix", appendix);
        csv.writeNoteRow(note, appendix);
        return row;
    });
}

void TableDataWriters::writeSafariBookmarksTable(const QString &folder, const QVariantList &records,
                                                 TableRowSink &table, RecoverAsCsv &csv,
                                                 const std::atomic<bool> &running)
{
    // The headings cover title, category and URL, while the row also carries the time.
    writeTable<SafariInfo>(SafariBookmarks, folder, records, table, running,
               headerText("SafariModel", {QT_TRANSLATE_NOOP("SafariModel", "Title"),
                                          QT_TRANSLATE_NOOP("SafariModel", "Category"),
                                          QT_TRANSLATE_NOOP("SafariModel", "URL")}),
               [&](const SafariInfo &item, int id) {
                   csv.writeSafariBookmarkRow(item);
                   TableRow row;
                   row.insert("id", id);
                   row.insert("title", item.title);
                   row.insert("link_url", item.url);
                   row.insert("time", item.timeText);
                   // The category column is taken from text3.
                   row.insert("category", item.text3);
                   return row;
               });
}

void TableDataWriters::writeSafariHistoryTable(const QString &folder, const QVariantList &records, TableRowSink &table,
                                               RecoverAsCsv &csv, const std::atomic<bool> &running)
{
    // Bookmarks and history share the title, link_url and time keys; only bookmarks add category.
    writeTable<SafariInfo>(SafariHistory, folder, records, table, running,
               headerText("SafariModel", {QT_TRANSLATE_NOOP("SafariModel", "Title"),
                                          QT_TRANSLATE_NOOP("SafariModel", "URL"),
                                          QT_TRANSLATE_NOOP("SafariModel", "Date")}),
               [&](const SafariInfo &item, int id) {
                   csv.writeSafariHistoryRow(item);
                   TableRow row;
                   row.insert("id", id);
                   row.insert("title", item.title);
                   row.insert("link_url", item.url);
                   row.insert("time", item.timeText);
                   return row;
               });
}

void TableDataWriters::writeVoiceMemosTable(const QString &folder, const QVariantList &records, TableRowSink &table,
                                            const std::atomic<bool> &running)
{
    // Voice memos write no CSV. The single file per memo is the row's only file.
    writeTable<VMMInfo>(VoiceMemos, folder, records, table, running,
               headerText("VoiceMailMemoModel", {QT_TRANSLATE_NOOP("VoiceMailMemoModel", "memoName"),
                                                 QT_TRANSLATE_NOOP("VoiceMailMemoModel", "Date"),
                                                 QT_TRANSLATE_NOOP("VoiceMailMemoModel", "Duration"),
                                                 QT_TRANSLATE_NOOP("VoiceMailMemoModel", "Size")}),
               [&](const VMMInfo &memo, int id) {
                   TableRow row;
                   row.insert("id", id);
                   row.insert("name", memo.title);
                   row.insert("time", memo.dateText);
                   row.insert("duration", memo.durationText);
                   row.insert("size", memo.sizeText);
                   // attachFile sets the row's local_path when the memo's file is queued.
                   // markAbsent flags the row when the backup lacks the file.
                   markAbsent(attachFile(VoiceMemos, folder, memoFile(memo), row), row);
                   return row;
               });
}

void TableDataWriters::writeVoicemailsTable(const QString &folder, const QVariantList &records, TableRowSink &table,
                                            const std::atomic<bool> &running)
{
    // Voicemails also write no CSV. The row carries size, although the headings do not include it.
    writeTable<VMMInfo>(Voicemails, folder, records, table, running,
               headerText("VoiceMailMemoModel", {QT_TRANSLATE_NOOP("VoiceMailMemoModel", "mailName"),
                                                 QT_TRANSLATE_NOOP("VoiceMailMemoModel", "Number"),
                                                 QT_TRANSLATE_NOOP("VoiceMailMemoModel", "Date"),
                                                 QT_TRANSLATE_NOOP("VoiceMailMemoModel", "Duration")}),
               [&](const VMMInfo &mail, int id) {
                   TableRow row;
                   row.insert("id", id);
                   row.insert("name", mail.title);
                   row.insert("number", mail.sender);
                   row.insert("time", mail.dateText);
                   row.insert("duration", mail.durationText);
                   row.insert("size", mail.sizeText);
                   // The file is named by voicemailFile's rule and is counted under the Voicemails
                   // category.
                   markAbsent(attachFile(Voicemails, folder, voicemailFile(mail), row), row);
                   return row;
               });
}

void TableDataWriters::writeContactsTable(const QString &folder, const QVariantList &records, TableRowSink &contacts,
                                          RecoverAsCsv &csv, RecoverAsVcf &vcf, const std::atomic<bool> &running)
{
    // One kind of labelled contact detail: which list of the contact to read, the server tag for
    // its items, and the function that turns its stored label into display text.
    struct Kind
    {
        LabelledValues ContactInfo::*list;
        const char *server;
        QString (*label)(const QString &);
    };
    // The order of this table sets the order of a contact's items: all phones first, then emails,
    // and so on.
    static const Kind kinds[] = {
        {&ContactInfo::phones, "PHONE", phoneLabelName},
        {&ContactInfo::emails, "EMAIL", emailLabelName},
        {&ContactInfo::urls, "URL", urlLabelName},
        {&ContactInfo::addresses, "ADDRESS", addressLabelName},
        {&ContactInfo::dates, "DATE", dateLabelName},
        {&ContactInfo::relatedNames, "RELATION", relationLabelName},
        {&ContactInfo::socialProfiles, "SOCIALDATA", socialLabelName},
        {&ContactInfo::instantMessaging, "IM", imLabelName},
    };
    // In the order of the language the run is in, as the list showed them,
    // whatever language the store was ordered in.
    QVariantList checked;
    // Unlike writeTable, contacts are filtered to checked ones first and then sorted, so page ids
    // follow the sorted order.
    for (const QVariant &entry : records) {
        if (DeviceData::checkState(entry) == 2)
            checked.append(entry);
    }
    // The collator comes from the language locale in the settings, so the order follows the run's
    // language.
    ContactSortKeys::sort(checked, RecordOrder::nameCollator(SettingsEntry::instance()->languageLocale()));
    int exported = 0;
    for (const QVariant &entry : qAsConst(checked)) {
        const ContactInfo contact = entry.value<ContactInfo>();
        // A stop returns at once, and the contacts left get no row, CSV row or card.
        if (!running.load())
            return;
        // The contact is counted before its CSV row, card and page object are produced.
        countRecord();
        csv.writeContactRow(contact);
        vcf.vcardFromContact(contact);

        QJsonObject object;
        object.insert(QStringLiteral("firstname"), field(QT_TRANSLATE_NOOP("QObject", "First name"), contact.firstName));
        object.insert(QStringLiteral("middlename"), field(QT_TRANSLATE_NOOP("QObject", "Middle name"), contact.middleName));
        object.insert(QStringLiteral("lastname"), field(QT_TRANSLATE_NOOP("QObject", "Last name"), contact.lastName));
        object.insert(QStringLiteral("organization"), field(QT_TRANSLATE_NOOP("QObject", "Company"), contact.organization));
        object.insert(QStringLiteral("department"), field(QT_TRANSLATE_NOOP("QObject", "Department"), contact.department));
        // The disambiguation "a contact's note" separates this translation from other uses of
        // "Notes".
        object.insert(QStringLiteral("notes"), field(QObject::tr("Notes", "a contact's note"), contact.note));
        object.insert(QStringLiteral("birthday"), field(QT_TRANSLATE_NOOP("QObject", "Birthday"), contact.birthday));
        object.insert(QStringLiteral("jobTitle"), field(QT_TRANSLATE_NOOP("QObject", "Job Title"), contact.jobTitle));
        object.insert(QStringLiteral("nickName"), field(QT_TRANSLATE_NOOP("QObject", "Nickname"), contact.nickname));

        // A photo that cannot be copied would be a broken picture: the
        // default one stands in.
        if (!ExportPages::copyAttachment(folder, contact.photoPath, object, QStringLiteral("avatar")))
            object.insert(QStringLiteral("avatar"), QStringLiteral("resource/ATIcon/defult-user.png"));
        // The pre-increment makes contact ids start at 1, unlike the table writers' 0.
        object.insert(QStringLiteral("id"), ++exported);

        QJsonArray items;
        for (const Kind &kind : kinds) {
            // Each pair becomes one item. A phone pair (label, "123") gives server "PHONE",
            // phoneLabelName(label) and value "123".
            for (const auto &pair : contact.*(kind.list)) {
                QJsonObject item;
                item.insert(QStringLiteral("server"), QLatin1String(kind.server));
                item.insert(QStringLiteral("label"), kind.label(pair.first));
                item.insert(QStringLiteral("value"), pair.second);
                items.append(item);
            }
        }
        object.insert(QStringLiteral("items"), items);
        contacts.addRow(object);
    }
}

// Calendars and Reminders share the CalenderReminderInfo attachment list. Voice memos and
// voicemails give exactly one file each.
QVector<RecordFile> TableDataWriters::recordFiles(int category, const QVariant &record)
{
    QVector<RecordFile> files;
    switch (category) {
    case Notes:
        for (const MediaInfo &media : record.value<NotesInfo>().attachments)
            files.append(attachmentFile(media));
        break;
    case Calendars:
    case Reminders:
        for (const MediaInfo &media : record.value<CalenderReminderInfo>().attachments)
            files.append(attachmentFile(media));
        break;
    case VoiceMemos:
        files.append(memoFile(record.value<VMMInfo>()));
        break;
    case Voicemails:
        files.append(voicemailFile(record.value<VMMInfo>()));
        break;
    // Categories without files, such as call history or Safari, give an empty vector.
    default:
        break;
    }
    return files;
}

// The in-memory forms: the table object, or the contacts array.
#define TABLE_OBJECT_FORM(name)                                                                                  \
    void TableDataWriters::name(const QString &folder, const QVariantList &records, QJsonObject &table,          \
                                RecoverAsCsv &csv, const std::atomic<bool> &running)                             \
    {                                                                                                            \
        TableObjectSink sink(table);                                                                             \
        name(folder, records, sink, csv, running);                                                               \
    }
// Each expansion defines the QJsonObject form of one writer. It wraps the caller's table in a
// TableObjectSink and calls the sink form, so both forms build identical rows.
TABLE_OBJECT_FORM(writeCalendarsTable)
TABLE_OBJECT_FORM(writeRemindersTable)
TABLE_OBJECT_FORM(writeCallHistoryTable)
TABLE_OBJECT_FORM(writeFaceTimeTable)
TABLE_OBJECT_FORM(writeNotesTable)
TABLE_OBJECT_FORM(writeSafariBookmarksTable)
TABLE_OBJECT_FORM(writeSafariHistoryTable)
#undef TABLE_OBJECT_FORM

void TableDataWriters::writeVoiceMemosTable(const QString &folder, const QVariantList &records, QJsonObject &table,
                                            const std::atomic<bool> &running)
{
    // Voice memos take no CSV writer, so the macro's signature does not fit and the wrapper is
    // written out by hand.
    TableObjectSink sink(table);
    writeVoiceMemosTable(folder, records, sink, running);
}

void TableDataWriters::writeVoicemailsTable(const QString &folder, const QVariantList &records, QJsonObject &table,
                                            const std::atomic<bool> &running)
{
    // This is the same hand-written wrapper for voicemails, which also take no CSV writer.
    TableObjectSink sink(table);
    writeVoicemailsTable(folder, records, sink, running);
}

void TableDataWriters::writeContactsTable(const QString &folder, const QVariantList &records, QJsonArray &contacts,
                                          RecoverAsCsv &csv, RecoverAsVcf &vcf, const std::atomic<bool> &running)
{
    // Contacts collect into a plain array, so ArraySink is used instead of a table object sink.
    ArraySink sink(contacts);
    writeContactsTable(folder, records, sink, csv, vcf, running);
}
