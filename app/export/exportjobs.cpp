/*
 * Maps each data category to the function that exports it and holds the file-copying exporters.
 * These walk the parser's records for a category, skip unchecked ones, and hand source,
 * destination and the record's time to the manager's handOver. They check before each record
 * whether the person stopped the run. Attachment lists whose records also have pages name files
 * through ExportPages, so a file both places hold is written once under one name.
 */
#include "exportjobs.h"

#include "categorytable.h"
#include "chatexportjobs.h"
#include "devicedata.h"
#include "deviceparser.h"
#include "exportfilename.h"
#include "exportpages.h"
#include "fileutils.h"
#include "recordaccess.h"
#include "recovernatmanager_p.h"

#include <QFileInfo>
#include <QObject>

namespace ExportJobs
{
namespace
{
    using namespace DeviceData;

    // Looked up by id through findJob; an id missing here has no export.
    const Entry s_jobs[] = {
        {Contacts, exportTable},
        {Messages, ChatExportJobs::exportMessages},
        {MessagesAttachment, exportMediaFiles},
        {Voicemails, exportTable},
        {VoiceMemos, exportTable},
        {Photos, exportMediaFiles},
        {AlbumVideos, exportMediaFiles},
        {FaceTime, exportTable},
        {SafariBookmarks, exportTable},
        {SafariHistory, exportTable},
        {Notes, exportTable},
        {NotesAttachment, exportMediaFiles},
        {CallHistory, exportTable},
        {Calendars, exportTable},
        {CalendarsAttachment, exportMediaFiles},
        {Reminders, exportTable},
        {RemindersAttachment, exportMediaFiles},
        {AppPhotos, exportMediaFiles},
        {AppVideos, exportMediaFiles},
        {AppAudios, exportAppFiles},
        {AppDocuments, exportAppFiles},
        {WhatsApp, ChatExportJobs::exportWhatsApp},
        {WhatsAppAttachment, exportChatAttachments},
        {Line, ChatExportJobs::exportLine},
        {LineAttachment, exportChatAttachments},
    };

    // Kinds other than image, video and audio go to Documents; the names are translated, so
    // folders follow the interface language.
    QString subFolderOf(int kind)
    {
        switch (kind) {
        case ImageKind: return QObject::tr("Photos");
        case VideoKind: return QObject::tr("Videos");
        case AudioKind: return QObject::tr("Audios");
        default: return QObject::tr("Documents");
        }
    }
}

// Linear scan; null for an unknown id.
const Entry *findJob(int id)
{
    for (const Entry &entry : s_jobs) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

// True only when the category has something to write: chat attachments count their sessions, the
// rest their records; an unknown id or exportNothing gives false.
bool writesFolder(int id)
{
    const Entry *entry = findJob(id);
    if (!entry || entry->job == exportNothing)
        return false;
    if (entry->job == exportChatAttachments)
        return !DeviceParser::instance()->sessionMap(id).isEmpty();
    return !DeviceParser::instance()->records(DeviceGroup, id).isEmpty();
}

// The three exporters that copy files rather than write pages.
bool isFileJob(int id)
{
    const Entry *entry = findJob(id);
    return entry && (entry->job == exportMediaFiles || entry->job == exportAppFiles
                     || entry->job == exportChatAttachments);
}

QString sourceOf(const MediaInfo &record)
{
    // Origin 2 lets the second path stand in for an empty source path.
    return record.mediaKind == 2 && record.path.isEmpty() ? record.preview : record.path;
}

QString safeFileName(const QString &name)
{
    return ExportFileName::safe(name);
}

// Bound to it, a category writes no folder by writesFolder's rule.
void exportNothing(RecoverNatManagerPrivate *, const QString &, const QString &, int) {}

namespace
{
    // The person stopped the run: what is left is not named. A run that the
    // disk or the folder stopped names every file still chosen.
    bool stoppedByPerson(const RecoverNatManagerPrivate *d) { return !d->running && d->errorType == 0; }

    // The record loop of the file jobs; T is the record type, source picks
    // its source path. The folder is made as the first file goes in.
    template <typename T, typename Source>
    void exportFileRecords(RecoverNatManagerPrivate *d, const QString &folder, int id, Source source)
    {
        // Records are read once; a stop seen before a record leaves it and the rest unhanded.
        const QList<QVariant> list = DeviceParser::instance()->records(DeviceGroup, id);
        for (const QVariant &value : list) {
            if (stoppedByPerson(d))
                break;
            if (checkState(value) != 2)
                continue;
            const T record = value.value<T>();
            // The destination is the record's name made safe and fitted to 255 bytes.
            d->handOver(source(record), folder + '/' + safeFileName(record.name), record.time);
        }
    }
}

namespace
{
    // The attachment lists whose files their records' pages copy too:
    // each file is named alike in both folders.
    int recordsOfList(int id)
    {
        // 0 for lists without pages, which sends exportMediaFiles down the plain record loop.
        switch (id) {
        case MessagesAttachment: return Messages;
        case NotesAttachment: return Notes;
        case CalendarsAttachment: return Calendars;
        case RemindersAttachment: return Reminders;
        case WhatsAppAttachment: return WhatsApp;
        case LineAttachment: return Line;
        default: return 0;
        }
    }

    // One entry of an attachment list into listFolder, under the name the
    // page of its records (pageFolder) gives its file
    // (ExportPages::listAttachmentName), whichever is written first; a file
    // two of its entries hold is written once.
    void exportListedFile(RecoverNatManagerPrivate *d, const QString &pageFolder, const QString &listFolder,
                          const QString &source, const QString &name, bool oneOfSeveral, qint64 date)
    {
        // A missing or non-file source is still handed over under its own safe name, so its copy
        // reports the failure; no shared name is claimed for it.
        if (source.isEmpty() || !QFileInfo(source).isFile()) {
            d->handOver(source, listFolder + '/' + safeFileName(name), date);
            return;
        }
        bool firstCopy = false;
        const QString destination =
            listFolder + '/' + ExportPages::listAttachmentName(pageFolder, listFolder, source, name, &firstCopy);
        // fileOfSeveral is called only when claimSeveralNotice grants the notice for this page
        // folder and source.
        if (oneOfSeveral && ExportPages::claimSeveralNotice(pageFolder, source))
            d->q->fileOfSeveral(source, destination);
        // firstCopy is set only for the entry that first claims the file; later ones count the
        // existing copy through countWithCopy.
        if (firstCopy)
            d->handOver(source, destination, date);
        else
            d->q->countWithCopy(source, destination);
    }

    // The folder of the records list that id belongs to, under the export root.
    QString pageFolderOf(const RecoverNatManagerPrivate *d, int id)
    {
        return d->rootPath() + '/' + CategoryTable::folderName(recordsOfList(id));
    }
}

void exportMediaFiles(RecoverNatManagerPrivate *d, const QString &folder, const QString &, int id)
{
    // Attachment lists with pages take the shared-name path; other media lists, such as Photos,
    // use the plain loop.
    if (recordsOfList(id)) {
        const QString pageFolder = pageFolderOf(d, id);
        const QList<QVariant> list = DeviceParser::instance()->records(DeviceGroup, id);
        for (const QVariant &value : list) {
            if (stoppedByPerson(d))
                break;
            if (checkState(value) != 2)
                continue;
            const MediaInfo record = value.value<MediaInfo>();
            exportListedFile(d, pageFolder, folder, sourceOf(record), record.name, record.oneOfSeveral, record.time);
        }
        return;
    }
    exportFileRecords<MediaInfo>(d, folder, id, [](const MediaInfo &record) { return sourceOf(record); });
}

void exportAppFiles(RecoverNatManagerPrivate *d, const QString &folder, const QString &, int id)
{
    exportFileRecords<DocumentInfo>(d, folder, id, [](const DocumentInfo &record) { return record.path; });
}

void exportChatAttachments(RecoverNatManagerPrivate *d, const QString &folder, const QString &, int id)
{
    // Each file named as the chats' pages name it, in the sub-folder of its
    // kind.
    const QString pageFolder = pageFolderOf(d, id);
    // Sessions are grouped by kind: image and video entries are MediaInfo and may be one of
    // several, others are DocumentInfo and never are.
    const QMap<int, QList<QVariant>> map = DeviceParser::instance()->sessionMap(id);
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString target = folder + '/' + subFolderOf(it.key());
        const bool media = it.key() == VideoKind || it.key() == ImageKind;
        for (const QVariant &value : it.value()) {
            // break ends only this kind's list; each later kind stops at its first record by the
            // same check.
            if (stoppedByPerson(d))
                break;
            if (checkState(value) != 2)
                continue;
            if (media) {
                const MediaInfo record = value.value<MediaInfo>();
                exportListedFile(d, pageFolder, target, record.path, record.name, record.oneOfSeveral, record.time);
            } else {
                const DocumentInfo record = value.value<DocumentInfo>();
                exportListedFile(d, pageFolder, target, record.path, record.name, false, record.time);
            }
        }
    }
}
}
