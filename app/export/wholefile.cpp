/*
 * Writes one file so that it appears under its final name only when complete. open() creates a
 * uniquely named temporary with O_EXCL in the nearest existing folder of the destination, and
 * file() wraps that descriptor in a buffered QIODevice. commit() flushes the buffer, optionally
 * syncs and closes, then place() makes the missing folders and renames the temporary without
 * replacing anything, numbering the name when it is taken. discard(), which the destructor also
 * calls, unlinks any temporary left behind. A process-wide hook set by setDeviceFor can send
 * writes to a named device instead, and such a write never gets a name.
 */
#include "wholefile.h"

#include "exportfilename.h"
#include "exportleftovers.h"
#include "fileutils.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <mutex>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    // Shared by all WholeFile objects; the mutex lets setDeviceFor replace the hook while another
    // thread reads it through deviceFor.
    std::mutex s_deviceMutex;
    WholeFile::DeviceFor s_deviceFor;

    QString deviceFor(const QString &path)
    {
        std::lock_guard<std::mutex> locker(s_deviceMutex);
        // With no hook, or an empty answer, open() writes to a temporary file as usual.
        return s_deviceFor ? s_deviceFor(path) : QString();
    }

    QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

    bool isBelow(const QString &folder, const QString &root)
    {
        // The added '/' keeps "/out/ab" from counting as below "/out/a"; an empty root has nothing
        // below it.
        return !root.isEmpty() && (folder == root || folder.startsWith(root + '/'));
    }

    bool isFolder(const QString &path)
    {
        struct stat info;
        return ::stat(encoded(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
    }

    QString randomPart()
    {
        static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QString part;
        // Eight characters from 62 letters and digits; open() retries on a name that is already
        // taken.
        for (int i = 0; i < 8; ++i)
            part += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        return part;
    }


    // Writes to a descriptor it does not own, through a buffer of its own;
    // the errno of a failed write is kept.
    class Descriptor : public QIODevice
    {
    public:
        explicit Descriptor(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
        ~Descriptor() override { flushBuffer(); }
        // The errno of the first failed write, the buffer written out first.
        int failure()
        {
            flushBuffer();
            return m_failure;
        }
        bool isSequential() const override { return true; }

    protected:
        qint64 readData(char *, qint64) override { return -1; }
        qint64 writeData(const char *data, qint64 size) override
        {
            // Once a write has failed, every later one is refused, so failure() reports the first
            // errno.
            if (m_failure)
                return -1;
            // A large piece goes straight on; small ones gather first.
            if (m_buffer.isEmpty() && size >= BufferBytes)
                return writeOut(data, size) ? size : -1;
            m_buffer.append(data, int(size));
            if (m_buffer.size() >= BufferBytes && !flushBuffer())
                return -1;
            return size;
        }

    private:
        static constexpr int BufferBytes = 1 << 14; // as QFile's

        bool writeOut(const char *data, qint64 size)
        {
            qint64 done = 0;
            while (!m_failure && done < size) {
                const ssize_t put = ::write(m_fd, data + done, size_t(size - done));
                if (put < 0 && errno == EINTR)
                    continue;
                // A write that returns 0 is counted as ENOSPC so the loop ends instead of
                // spinning.
                if (put <= 0)
                    m_failure = put < 0 ? errno : ENOSPC;
                else
                    done += put;
            }
            return !m_failure;
        }

        bool flushBuffer()
        {
            const bool written = writeOut(m_buffer.constData(), m_buffer.size());
            m_buffer.clear();
            return written;
        }

        int m_fd;
        int m_failure = 0;
        QByteArray m_buffer;
    };

    void syncFolder(const QString &folder)
    {
        const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
}

WholeFile::WholeFile(const QString &path, const QString &folderRoot)
    : m_path(path), m_root(folderRoot)
{
}

WholeFile::~WholeFile()
{
    discard();
}

QString WholeFile::temporaryFolder(const QString &path, const QString &folderRoot)
{
    QString folder = QFileInfo(path).path();
    if (!isBelow(folder, folderRoot))
        return folder;
    // Climbs to the nearest folder that exists, stopping at the root. With root /out, destination
    // /out/a/b/f.jpg and only /out/a present, the temporary goes in /out/a.
    while (folder != folderRoot && !isFolder(folder))
        folder = QFileInfo(folder).path();
    return folder;
}

int WholeFile::makeFolders(const QString &folder, const QString &folderRoot)
{
    // Outside the root, mkpath makes the whole chain.
    if (!isBelow(folder, folderRoot))
        return QDir().mkpath(folder) ? 0 : (errno ? errno : EIO);
    // The root itself is never made again: one that is gone is a folder
    // not found.
    if (!isFolder(folderRoot))
        return ENOENT;
    QString path = folderRoot;
    // Makes one level at a time below the root. A folder that is already there is accepted; a
    // non-folder under that name gives ENOTDIR.
    for (const QString &part : folder.mid(folderRoot.size() + 1).split('/', Qt::SkipEmptyParts)) {
        path += '/' + part;
        if (::mkdir(encoded(path).constData(), 0777) != 0 && (errno != EEXIST || !isFolder(path)))
            return errno == EEXIST ? ENOTDIR : errno;
    }
    return 0;
}

int WholeFile::place(const QString &temporary, const QString &path, const QString &folderRoot, bool renumber,
                     QString *written)
{
    const QFileInfo wanted(path);
    const QString folder = wanted.path();
    if (const int made = makeFolders(folder, folderRoot))
        return made;
    const QString name = wanted.fileName();
    const QByteArray from = encoded(temporary);
    QString candidate = path;
    // The first try is the wanted name; each EEXIST moves on to renumbered(name, n) for n = 1, 2,
    // and so on. After 99999 tries the result is EEXIST.
    for (int n = 1; n < 100000; ++n) {
        const int result = renameNoReplace(from, encoded(candidate));
        if (result == 0) {
            if (written)
                *written = candidate;
            return 0;
        }
        // On this failure the temporary stays where it is; commit() unlinks it.
        if (result != EEXIST || !renumber)
            return result;
        candidate = folder + '/' + ExportFileName::renumbered(name, n);
    }
    return EEXIST;
}

void WholeFile::setDeviceFor(DeviceFor device)
{
    std::lock_guard<std::mutex> locker(s_deviceMutex);
    s_deviceFor = std::move(device);
}

bool WholeFile::open()
{
    discard();
    m_error = 0;
    const QString folder = temporaryFolder(m_path, m_root);
    // With a root, the folders are made later by place() at commit; here only an unrooted
    // destination's folder is made.
    if (m_root.isEmpty() && !QDir().mkpath(folder)) {
        m_error = errno ? errno : ENOENT;
        return false;
    }
    const QString device = deviceFor(m_path);
    // No temporary is recorded here, so commit() on this descriptor ends with EIO.
    if (!device.isEmpty()) {
        m_fd = ::open(encoded(device).constData(), O_WRONLY | O_CLOEXEC);
        m_error = m_fd < 0 ? errno : 0;
        return m_fd >= 0;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = folder + '/' + ExportLeftovers::partPrefix() + randomPart();
        // An ordinary file of the export: the umask decides its modes.
        m_fd = ::open(encoded(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = candidate;
            return true;
        }
        // Only a name clash or an interruption leads to another attempt; any other errno ends
        // open().
        if (errno != EEXIST && errno != EINTR) {
            m_error = errno;
            return false;
        }
    }
    m_error = EEXIST;
    return false;
}

QIODevice &WholeFile::file()
{
    // Created on first use; it writes through m_fd but does not close it.
    if (!m_file)
        m_file.reset(new Descriptor(m_fd));
    return *m_file;
}

bool WholeFile::commit(bool renumber, bool durable)
{
    if (m_fd < 0) {
        m_error = m_error ? m_error : EBADF;
        return false;
    }
    // A write that failed anywhere keeps the file from its name.
    int failure = m_file ? static_cast<Descriptor *>(m_file.data())->failure() : 0;
    if (m_file)
        m_file->close();
    // EINVAL, returned for descriptors that cannot be synced, is not counted as a failure.
    if (!failure && durable && ::fdatasync(m_fd) != 0 && errno != EINVAL)
        failure = errno;
    if (::close(m_fd) != 0 && !failure)
        failure = errno;
    m_fd = -1;
    QString written;
    if (!failure && m_temporary.isEmpty())
        failure = EIO; // a test's device: never a file of the export
    if (!failure)
        failure = place(m_temporary, m_path, m_root, renumber, &written);
    // Every failure path removes the temporary and keeps the errno in m_error.
    if (failure) {
        ::unlink(encoded(m_temporary).constData());
        m_temporary.clear();
        m_error = failure;
        return false;
    }
    m_temporary.clear();
    // m_path becomes the name actually taken, for example "f(1).jpg".
    m_path = written;
    // Syncing the folder makes the rename itself durable, not just the data.
    if (durable)
        syncFolder(QFileInfo(written).path());
    return true;
}

void WholeFile::discard()
{
    // Each member is cleared after its release, so a second call does nothing.
    if (m_file) {
        m_file->close();
        m_file.reset();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(encoded(m_temporary).constData());
        m_temporary.clear();
    }
}
