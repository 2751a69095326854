/*
 * Writers reach one process-wide sink through current(), which falls back to a sink that queues
 * and counts nothing; install swaps it and returns the old one. The absentFileKey overloads give a
 * missing file's key from its own fileKey, or else from its time and name.
 */
#include "exportsink.h"

#include <QFileInfo>

#include <atomic>

namespace {

class NullSink : public ExportSink
{
public:
    void queueCopy(const QString &, const QString &) override {}
    void increaseTotal() override {}
    void increaseSucceeded() override {}
    void increaseProcessed() override {}
};

NullSink nullSink;
// Atomic, so current() and install() may run on different threads.
std::atomic<ExportSink *> installed {nullptr};

} // namespace

ExportSink *ExportSink::current()
{
    ExportSink *sink = installed.load();
    return sink ? sink : &nullSink;
}

ExportSink *ExportSink::install(ExportSink *sink)
{
    return installed.exchange(sink);
}

QString RecordFile::fileName() const
{
    return name.isEmpty() ? QFileInfo(source).fileName() : name;
}

QString absentFileKey(const QString &fileKey, const QString &name, qint64 time)
{
    // With an empty fileKey, time 5 and name "a.jpg" give "5/a.jpg".
    return fileKey.isEmpty() ? QString::number(time) + QLatin1Char('/') + name : fileKey;
}

QString absentFileKey(const DeviceData::MediaInfo &media)
{
    return absentFileKey(media.fileKey, media.name, media.time);
}

QString absentFileKey(const DeviceData::DocumentInfo &document)
{
    return absentFileKey(document.fileKey, document.name, document.time);
}
