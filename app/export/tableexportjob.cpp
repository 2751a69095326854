/*
 * Exports one category's records into its folder. The table below maps each table category to its
 * CSV header and row writer. Voice categories get a writer of their own and no CSV, and Contacts
 * also gets a vCard file. run picks the path and lets the writer stream rows into links.js while
 * it fills the CSV. It then finishes links.js, closes the files and only afterwards writes the
 * page files. handles and run use the same lookups, so every category run accepts has exactly one
 * path.
 */
#include "tableexportjob.h"

#include "devicedata.h"
#include "exportpages.h"
#include "fileutils.h"
#include "linksfilewriter.h"
#include "recoverascsv.h"
#include "recoverasvcf.h"
#include "tabledatawriters.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopedPointer>

using namespace DeviceData;

namespace {

using TableWriter = void (*)(const QString &, const QVariantList &, TableRowSink &, RecoverAsCsv &,
                             const std::atomic<bool> &);
using VoiceWriter = void (*)(const QString &, const QVariantList &, TableRowSink &, const std::atomic<bool> &);
using HeaderWriter = bool (RecoverAsCsv::*)();

// Pairs a category with the RecoverAsCsv member that writes its CSV header and the function that
// writes its rows; run calls the header through the member pointer on its own csv object.
struct TableKind
{
    int category;
    HeaderWriter header;
    TableWriter writer;
};

// Searched linearly by tableKind, so a category listed twice would only ever find its first entry.
// Contacts, VoiceMemos and Voicemails are not listed because run handles them on paths of their
// own.
const TableKind tableKinds[] = {
    {CallHistory, &RecoverAsCsv::writeCallHistoryHeader, TableDataWriters::writeCallHistoryTable},
    {FaceTime, &RecoverAsCsv::writeFaceTimeHeader, TableDataWriters::writeFaceTimeTable},
    {Notes, &RecoverAsCsv::writeNotesHeader, TableDataWriters::writeNotesTable},
    {Calendars, &RecoverAsCsv::writeCalendarsHeader, TableDataWriters::writeCalendarsTable},
    {Reminders, &RecoverAsCsv::writeRemindersHeader, TableDataWriters::writeRemindersTable},
    {SafariBookmarks, &RecoverAsCsv::writeSafariBookmarksHeader, TableDataWriters::writeSafariBookmarksTable},
    {SafariHistory, &RecoverAsCsv::writeSafariHistoryHeader, TableDataWriters::writeSafariHistoryTable},
};

// Returns a pointer into the static table, so it stays valid for the program's life; any category
// not listed gives null.
const TableKind *tableKind(int category)
{
    for (const TableKind &kind : tableKinds) {
        if (kind.category == category)
            return &kind;
    }
    return nullptr;
}

// Voice categories write only links.js and the page, so their writer takes no RecoverAsCsv.
VoiceWriter voiceWriter(int category)
{
    if (category == VoiceMemos)
        return TableDataWriters::writeVoiceMemosTable;
    if (category == Voicemails)
        return TableDataWriters::writeVoicemailsTable;
    return nullptr;
}

// The same prefix opens every links.js, in list form and in table form alike.
const QString LinksPrefix = QStringLiteral("window.links_dict=");

// links.js is written by the writer as it goes; then the page header, the
// program's assets (into the folder the data files made, never one of
// their own) and the page.
void writePageFiles(const QString &folder, const QString &name, int category, const QString &dataFolder)
{
    // The header file is written for every category, even when the folder check below fails; only
    // the copying of icons and assets depends on the folder being there.
    ExportPages::writeHeaderFile(folder + QStringLiteral("/json"), name, name, category,
                                 QStringLiteral("links-common.js"), QStringLiteral("window.links_common="),
                                 QString(), QString());
    if (QFileInfo(folder).isDir()) {
        // Only Contacts gets the ATIcon folder, copied under resource/.
        if (category == Contacts)
            ExportPages::copyProgramFolder(dataFolder + QStringLiteral("/ATIcon"),
                                           folder + QStringLiteral("/resource/ATIcon"));
        ExportPages::copyProgramFolder(dataFolder + QStringLiteral("/assets"), folder + QStringLiteral("/assets"));
    }
    // The page comes last, after its header file and assets.
    ExportPages::writeHtmlPage(folder, name, category, QString());
}

// The caller owns the returned writer; run wraps it in a QScopedPointer and calls finish on it
// before the pointer deletes it.
LinksFileWriter *linksFile(const QString &folder, LinksFileWriter::Form form)
{
    return new LinksFileWriter(folder + QStringLiteral("/json"), QStringLiteral("links.js"), LinksPrefix.toUtf8(),
                               form);
}

} // namespace

bool TableExportJob::handles(int category)
{
    // Contacts is tested on its own because it is in neither lookup.
    return category == Contacts || tableKind(category) || voiceWriter(category);
}

void TableExportJob::run(const QString &folder, const QString &name, int category, const QVariantList &records,
                         const std::atomic<bool> &running, const QString &dataFolder,
                         const ErrorHandler &onError)
{
    // An unknown category returns here, which also keeps kind below from being null.
    if (records.isEmpty() || !handles(category))
        return;
    // The folder, and resource/Attachment, are made by their first file.
    if (const VoiceWriter writer = voiceWriter(category)) {
        // Voice categories end with this branch: no CSV is opened and onError is never connected.
        QScopedPointer<LinksFileWriter> links(linksFile(folder, LinksFileWriter::TableForm));
        writer(folder, records, *links, running);
        // finish is called whether the writer went through every record or left early when running
        // was cleared.
        links->finish();
        writePageFiles(folder, name, category, dataFolder);
        return;
    }

    RecoverAsCsv csv;
    // Errors the csv reports reach onError only through this connection; with no handler they are
    // not passed on here.
    if (onError)
        QObject::connect(&csv, &RecoverAsCsv::sigError, onError);
    // Safari bookmarks always write SafariBookmarks.csv whatever the translated name; every other
    // table uses name, e.g. a name of Notes gives folder/Notes.csv.
    const QString csvName = category == SafariBookmarks ? QStringLiteral("SafariBookmarks") : name;
    // A CSV that fails to open still lets the writer run, so links.js and the page are still made;
    // only the header is skipped.
    const bool csvOpen = csv.open(QStringLiteral("%1/%2.csv").arg(folder, csvName));

    // Contacts write a CSV, a vCard file and a list-form links.js in one pass over the records.
    if (category == Contacts) {
        RecoverAsVcf vcf;
        if (onError)
            QObject::connect(&vcf, &RecoverAsVcf::sigError, onError);
        // The contacts header is built from the records, unlike the fixed headers of the table
        // kinds.
        if (csvOpen)
            csv.writeContactsHeader(records);
        vcf.open(QStringLiteral("%1/%2.vcf").arg(folder, name));
        QScopedPointer<LinksFileWriter> links(linksFile(folder, LinksFileWriter::ListForm));
        TableDataWriters::writeContactsTable(folder, records, *links, csv, vcf, running);
        links->finish();
        // Both files are closed before the page files are written.
        vcf.close();
        csv.close();
        writePageFiles(folder, name, category, dataFolder);
        return;
    }

    // Not null here: handles passed, and the category is neither Contacts nor a voice category.
    const TableKind *kind = tableKind(category);
    // Calls this kind's header writer as a member of csv.
    if (csvOpen)
        (csv.*(kind->header))();
    QScopedPointer<LinksFileWriter> links(linksFile(folder, LinksFileWriter::TableForm));
    kind->writer(folder, records, *links, csv, running);
    links->finish();
    csv.close();
    writePageFiles(folder, name, category, dataFolder);
}
