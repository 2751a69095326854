#pragma once

#include "devicedata.h"

#include <QList>
#include <QString>
#include <QVariant>

// Where the export writers hand their file copies and count their records.
// The export run installs one that feeds its copy queue and counters; with
// none installed nothing is queued or counted.
class ExportSink
{
public:
    virtual ~ExportSink() = default;
    virtual void queueCopy(const QString &source, const QString &destination) = 0;
    // The same for a file whose record has a date (in the store's units):
    // the written file carries it as its modification time.
    virtual void queueDatedCopy(const QString &source, const QString &destination, qint64 date)
    {
        Q_UNUSED(date)
        queueCopy(source, destination);
    }
    virtual void increaseTotal() = 0;
    virtual void increaseSucceeded() = 0;
    virtual void increaseProcessed() = 0;
    // A record whose file is the copy queued before for another record (a
    // starred copy or a quote of a message, the same file in another chat):
    // processed as that copy ends, succeeded where it was written.
    virtual void countWithCopy(const QString &source, const QString &destination)
    {
        Q_UNUSED(source)
        Q_UNUSED(destination)
        increaseSucceeded();
        increaseProcessed();
    }
    // A file of a record that is not written (the backup lacks it), as it
    // would have been named: the record is processed, not succeeded, and
    // the run's list of files not written names it.
    virtual void fileNotWritten(const QString &source, const QString &destination)
    {
        Q_UNUSED(source)
        Q_UNUSED(destination)
        increaseProcessed();
    }
    // A file written as one of several of its name in the backup that
    // nothing tells apart (DeviceData::MediaInfo::oneOfSeveral), as it is
    // named: the run tells of it, once per file, beside the files not
    // written. Nothing is counted.
    virtual void fileOfSeveral(const QString &source, const QString &destination)
    {
        Q_UNUSED(source)
        Q_UNUSED(destination)
    }
    // Whether this mention of a file the backup lacks (key: absentFileKey)
    // by a record of category is the one that counts and names it: where
    // the run also recovers the file's ticked entry of the category's
    // attachment list, that entry does; else the first mention. copies: the
    // mentions may be copies of one message (WhatsApp's starred copy, a
    // reply's quote), and the key is the file's own; otherwise each mention
    // is a file of its own and takes one entry.
    virtual bool claimAbsentFile(int category, const QString &key, bool copies)
    {
        Q_UNUSED(category)
        Q_UNUSED(key)
        Q_UNUSED(copies)
        return true;
    }
    // The records of category from row `from` on (a chat category's: its
    // chats) that a writer stopped before, bound for folder: a run that the
    // disk or the folder stopped names the files of those checked.
    virtual void recordsNotReached(int category, const QString &folder, const QList<QVariant> &records, int from)
    {
        Q_UNUSED(category)
        Q_UNUSED(folder)
        Q_UNUSED(records)
        Q_UNUSED(from)
    }

    // The run's folder: the writers' files make the folders below it as
    // they take their names (WholeFile's folder root), and never make it
    // again. Empty: each file makes its folder as it opens.
    virtual QString folderRoot() const { return QString(); }

    // Never null. The previous sink is returned; the caller keeps ownership.
    static ExportSink *current();
    static ExportSink *install(ExportSink *sink);
};

// A file of a record as its writer names it, read from the record alone:
// where it is copied from (empty: the backup lacks it), its name under the
// page's resource/Attachment, and what the records that mention it know it
// by (absentFileKey; empty where no attachment list holds it).
struct RecordFile
{
    QString source;
    QString name; // empty: the source's own
    QString key;
    qint64 date = 0; // the record's, which the written file carries; 0: none
    bool oneOfSeveral = false; // as MediaInfo's

    // The name the file takes.
    QString fileName() const;
};

// What the records of a run that mention one file the backup lacks know it
// by: the file's own key where its source gives one, else its name and time.
QString absentFileKey(const QString &fileKey, const QString &name, qint64 time);
QString absentFileKey(const DeviceData::MediaInfo &media);
QString absentFileKey(const DeviceData::DocumentInfo &document);
