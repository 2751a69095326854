#pragma once

#include <QString>

// Where the export writers hand their file copies and count their records.
// The export run installs one that feeds its copy queue and counters; with
// none installed nothing is queued or counted.
class ExportSink
{
public:
    virtual ~ExportSink() = default;
    virtual void queueCopy(const QString &source, const QString &destination) = 0;
    virtual void increaseTotal() = 0;
    virtual void increaseSucceeded() = 0;
    virtual void increaseProcessed() = 0;
    // A file of a record that is not written (the backup lacks it), as it
    // would have been named: the record is processed, not succeeded, and
    // the run's list of files not written names it.
    virtual void fileNotWritten(const QString &source, const QString &destination)
    {
        Q_UNUSED(source)
        Q_UNUSED(destination)
        increaseProcessed();
    }
    // Whether the run also recovers the entry of a file the backup lacks
    // (key: ChatCount::absentFileKey) from the chat's attachment list, which
    // then counts and names the file; each entry answers one message.
    virtual bool takeListedAbsentFile(int chatCategory, const QString &key)
    {
        Q_UNUSED(chatCategory)
        Q_UNUSED(key)
        return false;
    }

    // Never null. The previous sink is returned; the caller keeps ownership.
    static ExportSink *current();
    static ExportSink *install(ExportSink *sink);
};
