/*
 * Wraps a WholeFile in a UTF-8 QTextStream and maps each failure to the export's error codes. open
 * replaces any earlier file and attaches the stream, callers write through stream() and may poll
 * writeError(), and close (also run by the destructor) flushes, checks and commits only when no
 * write failed, then keeps the committed path.
 */
#include "exporttextfile.h"

#include "exportsink.h"
#include "fileutils.h"

#include <QFileInfo>

#include <cerrno>

namespace {

// Free bytes below which a failed open is put down to a full volume rather than a missing one.
constexpr quint64 MinimumFreeBytes = 10485760;

} // namespace

ExportTextFile::~ExportTextFile()
{
    close();
}

RecoverError::ErrorType ExportTextFile::openFailureCode(const QString &path)
{
    const QString ancestor = existingAncestor(QFileInfo(path).absolutePath());
    if (!ancestor.isEmpty() && QFileInfo(ancestor).isDir() && diskFreeBytes(ancestor) < MinimumFreeBytes)
        return RecoverError::NotEnoughSpace;
    return RecoverError::DiskNotFound;
}

bool ExportTextFile::open(const QString &path, RecoverError::ErrorType &error)
{
    // Closing first commits or discards any file still open and detaches the stream from it.
    close();
    m_path = path;
    m_file.reset(new WholeFile(path, ExportSink::current()->folderRoot()));
    if (!m_file->open()) {
        m_file.reset();
        error = openFailureCode(path);
        return false;
    }
    m_stream.setDevice(&m_file->file());
    m_stream.setCodec("UTF-8");
    m_stream.setGenerateByteOrderMark(false);
    // Clears a failure status left over from an earlier file, which writeError would otherwise go
    // on reporting.
    m_stream.resetStatus();
    error = RecoverError::NoError;
    return true;
}

RecoverError::ErrorType ExportTextFile::writeError() const
{
    if (m_stream.status() == QTextStream::Ok)
        return RecoverError::NoError;
    // The temporary's folder still there: the disk filled up.
    const QString folder = WholeFile::temporaryFolder(m_path, ExportSink::current()->folderRoot());
    return m_file && QFileInfo(folder).isDir() ? RecoverError::NotEnoughSpace : RecoverError::DiskNotFound;
}

RecoverError::ErrorType ExportTextFile::close()
{
    if (!m_file)
        return RecoverError::NoError;
    m_stream.flush();
    RecoverError::ErrorType error = writeError();
    // Detached before the commit and the reset below, so the stream never points at a closed or
    // freed QFile.
    m_stream.setDevice(nullptr);
    // A table cut short (a full disk) never passes for the whole one: it
    // takes no name.
    if (error == RecoverError::NoError && !m_file->commit())
        error = m_file->error() == ENOSPC || m_file->error() == EDQUOT ? RecoverError::NotEnoughSpace
                                                                        : RecoverError::DiskNotFound;
    // The committed path can differ from the requested one when that name was already taken.
    if (error == RecoverError::NoError)
        m_path = m_file->path();
    m_file.reset();
    return error;
}
