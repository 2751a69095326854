#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class TableRow;

// The pages of an export and their shared files: the page itself, its
// page-header data file, the JSON data files, and the files copied into
// the folder's "resource/Attachment" for the page.
namespace ExportPages
{
    // "contacts", "callRecords", ... for a category with a page, else "".
    QString categoryKey(int category);

    // The title of the category's page in the person's language: the
    // browser's tab, its history and the name "Save as PDF" proposes.
    QString pageTitle(int category);

    // The category's page as folder/pageName.html, titled pageTitle (none for
    // a category without one) and, always, folder/favicon.ico. A non-empty
    // subFolder points the WhatsApp and LINE pages' data files into
    // json/subFolder.
    bool writeHtmlPage(const QString &folder, const QString &pageName, int category, const QString &subFolder);

    // The page-header object the pages read; a chat page's also holds, as
    // "Texts", what its script writes besides the data, translated.
    QJsonObject headerObject(const QString &title, const QString &typeCaption, int category,
                             const QString &account, const QString &titleInfo3);
    bool writeHeaderFile(const QString &folder, const QString &title, const QString &typeCaption, int category,
                         const QString &fileName, const QString &prefix, const QString &account,
                         const QString &titleInfo3);

    // Nothing is written, and false returned, for an empty value.
    bool writeJsonArrayFile(const QString &folder, const QJsonArray &array, const QString &fileName,
                            const QString &prefix);
    bool writeJsonObjectFile(const QString &folder, const QJsonObject &object, const QString &fileName,
                             const QString &prefix);

    // A free name in folder/resource/Attachment for the wanted name (made
    // safe), reserved for this run: names already given out and files on
    // disk are skipped, ignoring case, by "name(n).suffix".
    QString reserveAttachmentName(const QString &folder, const QString &wanted);
    // Forgets the reserved names (a new run).
    void resetAttachmentNames();
    // Where a file of that name goes under folder's "resource/Attachment",
    // the name made safe and not reserved: a file that is not written.
    QString attachmentTarget(const QString &folder, const QString &name);
    // The name source's file takes in listFolder, the attachment folder of
    // the category whose records' page is folder (or one of its
    // sub-folders): the name that page gives it under "resource/Attachment",
    // one name per file in every folder, decided once per run by whichever
    // folder asks first, so that the table, the page and the folders name
    // each file alike. *firstCopy tells whether listFolder gets its copy now
    // (the caller queues it) or has it already.
    QString listAttachmentName(const QString &folder, const QString &listFolder, const QString &source,
                               const QString &wanted, bool *firstCopy);
    // Whether the run is to be told now that source's file, written for
    // folder's records or their attachment list, is one of several of its
    // name in the backup that nothing tells apart: once per run and file.
    bool claimSeveralNotice(const QString &folder, const QString &source);

    // When the source exists, queues its copy into "resource/Attachment" and
    // sets "local_path" to its place there; true when it exists. Otherwise
    // the object holds no "local_path" (the row keeps an earlier one): a page
    // links to nothing that is not there. An empty targetName keeps the
    // source's own name. One file of the backup goes to a folder once per
    // run, under the name it was given first: asked again for the same
    // source (a starred copy or a quote of a message), the place of the
    // first is set, nothing is queued, and *reused tells so. date: the
    // record's, which the copy carries as its modification time (0: none).
    bool addAttachment(const QString &folder, const QString &source, QJsonObject &object,
                       const QString &targetName, bool *reused = nullptr, qint64 date = 0);
    bool addAttachment(const QString &folder, const QString &source, TableRow &row, const QString &targetName,
                       bool *reused = nullptr, qint64 date = 0);
    // Copies at once (once per source, as above) and sets key to the copy's
    // place, as it was written; an empty key value and false when the source
    // is missing or the copy fails.
    bool copyAttachment(const QString &folder, const QString &source, QJsonObject &object, const QString &key);
    // Whether source's file under folder's "resource/Attachment" was written
    // at once by copyAttachment (a thumbnail that is also a message's file):
    // a record that reuses it has no copy to wait for.
    bool copiedAtOnce(const QString &folder, const QString &source);
    bool copyThumbnail(const QString &folder, const QString &source, QJsonObject &object);

    // The program's own files for the pages (styles, icons) copied into
    // target, each whole; a file there stays. Links are not followed.
    void copyProgramFolder(const QString &source, const QString &target);
}
