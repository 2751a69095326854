/*
 * Copies one file of the export to its destination, from a local path, an http(s) address or the
 * device through an executor, and reports progress and an end result through callbacks. copy
 * stores the callbacks and paths and picks the route from the source's form. Each route writes
 * into a WholeFile temporary that takes its final name only after a complete write, and any
 * failure discards it. finish makes the done callback run at most once, and classify turns a
 * failure into a lost disk, no space or a copy error, logging it. stop, abortDownload and
 * clearExecutor only set flags or stop the executor, and the routes poll those flags.
 */
#include "taskworker.h"

#include "exportfilename.h"
#include "exportleftovers.h"
#include "formatutils.h"
#include "recordorder.h"
#include "vlog.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace
{
    // One mebibyte per copy_file_range call or read.
    constexpr qint64 BlockBytes = 1 << 20;

    // Guards only s_freeSpace; the timeout is an atomic of its own.
    std::mutex s_settingsMutex;
    // When set, replaces the statvfs lookup in freeSpace for every worker.
    taskWorker::FreeSpaceQuery s_freeSpace;
    // Milliseconds, shared by all workers and read as each download starts.
    std::atomic<int> s_downloadTimeout{60000};

    // Kind values 1 and 2 give the afc and net log tags; any other value logs as local.
    const char *tagOf(int kind)
    {
        switch (kind) {
        case 1: return "afc";
        case 2: return "net";
        default: return "local";
        }
    }

    // Loops because write may take fewer bytes than asked. EINTR is retried, and a zero-byte write
    // is reported as ENOSPC, so classify treats it as a full disk.
    bool writeAll(int fd, const char *data, qint64 size, int &errorNumber)
    {
        while (size > 0) {
            const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                errorNumber = errno;
                return false;
            }
            if (written == 0) {
                errorNumber = ENOSPC;
                return false;
            }
            data += written;
            size -= written;
        }
        return true;
    }

    // The path in the local file name encoding, for the POSIX calls.
    QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

    // Why a source that is no regular file is not copied.
    QString notAFileReason(mode_t mode)
    {
        // A directory gets the system's message for EISDIR; any other kind gets the translated
        // text.
        if (S_ISDIR(mode))
            return qt_error_string(EISDIR);
        //: Why a file of a Recover could not be copied: its source is a device, a pipe or the like.
        return QCoreApplication::translate("taskWorker", "not a regular file");
    }
}

taskWorker::taskWorker() = default;
taskWorker::~taskWorker() = default;

void taskWorker::setFreeSpaceQuery(FreeSpaceQuery query)
{
    std::lock_guard<std::mutex> lock(s_settingsMutex);
    s_freeSpace = std::move(query);
}

qint64 taskWorker::freeSpace(const QString &folder)
{
    {
        std::lock_guard<std::mutex> lock(s_settingsMutex);
        if (s_freeSpace)
            return s_freeSpace(folder);
    }
    // A folder not made yet has the room of the nearest one there.
    QString there = folder;
    // Walks up the parents until one exists, e.g. /a/b/c with only /a present gives /a. It stops
    // at a path whose parent is itself, or at an empty string.
    while (!there.isEmpty() && !QFileInfo(there).isDir() && QFileInfo(there).path() != there)
        there = QFileInfo(there).path();
    struct statvfs info;
    // A failed statvfs reports no room, so any nonzero size then counts as not enough space in
    // classify.
    if (::statvfs(encoded(there).constData(), &info) != 0)
        return 0;
    // Blocks free to unprivileged users times the fragment size.
    return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
}

bool taskWorker::fileTimeOf(qint64 recordDate, struct timespec *time)
{
    // Zero means the record has no date; the caller then uses its fallback or leaves the time
    // alone.
    if (recordDate == 0)
        return false;
    // Only the units a record's date is read in (toUnixSeconds); any other
    // count of digits is no date the window shows either.
    switch (decimalDigitCount(quint64(recordDate)) - 1) {
    case 8:
    case 9:
    case 12:
    case 15:
    case 17:
    case 19:
        break;
    default:
        return false;
    }
    // Seconds and the sub-second part both come from the same record date.
    time->tv_sec = static_cast<time_t>(toUnixSeconds(recordDate));
    time->tv_nsec = RecordOrder::subSecondOf(recordDate);
    return true;
}

bool taskWorker::stampTimes(int fd, const struct timespec *fallback)
{
    // futimens takes the access time then the modification time; both get the same value.
    struct timespec times[2];
    if (!fileTimeOf(m_recordDate, &times[1])) {
        // With no usable record date and no fallback, nothing is changed, and that counts as
        // success.
        if (!fallback)
            return true;
        times[1] = *fallback;
    }
    times[0] = times[1];
    return ::futimens(fd, times) == 0;
}

void taskWorker::setDownloadTimeout(int milliseconds) { s_downloadTimeout = milliseconds; }
int taskWorker::downloadTimeout() { return s_downloadTimeout; }

QString taskWorker::fitFileName(const QString &name)
{
    return ExportFileName::fit(name);
}

QString taskWorker::numberedName(const QString &name, int n)
{
    return ExportFileName::renumbered(name, n);
}

void taskWorker::stop()
{
    // Raises the download abort first, then stops the executor, then sets the general stop flag
    // that every route checks.
    abortDownload();
    clearExecutor();
    setStop();
}

void taskWorker::setStop() { m_stop = true; }
void taskWorker::abortDownload() { m_abort = true; }

void taskWorker::setExecutor(std::shared_ptr<IDBExecutor> executor)
{
    // Locked because clearExecutor may swap the executor out from another thread.
    std::lock_guard<std::mutex> lock(m_executorMutex);
    m_executor = std::move(executor);
}

void taskWorker::clearExecutor()
{
    std::shared_ptr<IDBExecutor> executor;
    {
        std::lock_guard<std::mutex> lock(m_executorMutex);
        // Swapped out under the lock and stopped outside it, so Stop never runs while the mutex is
        // held.
        executor.swap(m_executor);
    }
    // A copy inside the engine keeps its own reference and returns at the
    // executor's stop flag.
    if (executor)
        executor->Stop();
}

void taskWorker::copy(const QString &source, const QString &destination, ProgressCallback progress,
                      DoneCallback done)
{
    // State for this copy, read by every route below and by finish.
    m_progress = std::move(progress);
    m_done = std::move(done);
    m_destination = destination;
    m_source = source;
    // The destination's folder, used for the free-space and root checks.
    m_folder = QFileInfo(destination).path();
    // Written under a name the file systems take (ExportFileName::fit).
    setWritten(m_folder + '/' + fitFileName(QFileInfo(destination).fileName()));
    // The first progress call carries the fitted name and no percentage.
    if (m_progress)
        m_progress(m_fileName, QString());

    // An empty source ends at once, even before the stop check.
    if (source.isEmpty()) {
        finish(RecoverError::EmptySource);
        return;
    }
    // Handed over after the run stopped: nothing is made, not even a folder.
    if (m_stop) {
        finish(RecoverError::RunStopped);
        return;
    }
    // A drive-letter path such as C:/x is taken as local without checking that it exists.
    const bool driveForm = source.size() >= 3 && source.at(1) == ':' && (source.at(2) == '\\' || source.at(2) == '/');
    struct stat info;
    // lstat, so a link counts as present by itself. An absolute path that is not there locally
    // falls through to the checks below.
    const bool localPath = source.startsWith('/') && ::lstat(encoded(source).constData(), &info) == 0;
    // Order: local path, http(s) download, then an absolute path not found locally is missing
    // while device copies are off; anything else goes to the device.
    if (driveForm || localPath)
        copyLocal();
    else if (source.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
             || source.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        download();
    else if (!m_deviceCopies && source.startsWith('/'))
        finishMissing();
    else
        copyFromDevice();
}

void taskWorker::setDeviceCopies(bool enabled)
{
    m_deviceCopies = enabled;
}

void taskWorker::finishMissing()
{
    vlogError(QStringLiteral("[local][Failed - Not in the backup] %1").arg(m_source));
    finish(RecoverError::SourceMissing);
}

void taskWorker::finish(RecoverError::ErrorType err)
{
    // Makes the done callback run once, even if a route reaches finish twice.
    if (m_finished)
        return;
    m_finished = true;
    if (m_done)
        m_done(err, m_source, m_destination, this);
}

bool taskWorker::underRoot() const
{
    // Requires the root followed by a slash, so a root of /out does not cover /output/x; the root
    // must also still exist.
    return !m_root.isEmpty() && m_folder.startsWith(m_root + '/') && QFileInfo(m_root).isDir();
}

QString taskWorker::folderRoot() const
{
    // Outside the run's root (or with none) nothing is made: the folder
    // must be there.
    return underRoot() ? m_root : m_folder;
}

RecoverError::ErrorType taskWorker::classify(Kind kind, qint64 sourceSize, int errorNumber)
{
    const char *tag = tagOf(static_cast<int>(kind));
    const QString folder = QDir(m_folder).absolutePath();
    // Below the run's root a missing folder is made: only a root that is
    // gone is a folder not found.
    const QString there = QDir(m_folder).exists() ? m_folder : underRoot() ? m_root : QString();
    // Neither the folder nor a root under which it can be made exists, so the disk is taken as
    // gone.
    if (there.isEmpty()) {
        vlogError(QStringLiteral("[%1][Failed - Hard disk not found] %2").arg(tag, folder));
        return RecoverError::DiskNotFound;
    }
    // Checked only after the folder is found. A full-disk or quota errno, or less free room than
    // the source's size, gives NotEnoughSpace; with a size of zero, as device and network copies
    // pass, only the errno can give this.
    if (errorNumber == ENOSPC || errorNumber == EDQUOT || freeSpace(m_folder) < sourceSize) {
        vlogError(QStringLiteral("[%1][Failed - Not enough space] %2").arg(tag, folder));
        return RecoverError::NotEnoughSpace;
    }
    // A reason set earlier, e.g. by notAFileReason or a download error, is kept over the errno's
    // text.
    if (m_reason.isEmpty() && errorNumber != 0)
        m_reason = qt_error_string(errorNumber);
    vlogError(QStringLiteral("[%1][Failed - Copy file error] %2, %3%4")
                  .arg(tag, m_source, m_destination, m_reason.isEmpty() ? QString() : QStringLiteral(": ") + m_reason));
    return RecoverError::CopyFailed;
}

RecoverError::ErrorType taskWorker::openTemporary(Kind kind, qint64 sourceSize, WholeFile &file)
{
    const QString there = WholeFile::temporaryFolder(m_destination, folderRoot());
    // The temporary's folder must already exist; ENOENT then goes through classify, which may
    // still report a lost disk.
    if (!QFileInfo(there).isDir())
        return classify(kind, sourceSize, ENOENT);
    // Room is checked before anything is written; errno 0 leaves only the size test to choose
    // NotEnoughSpace.
    if (freeSpace(m_folder) < sourceSize)
        return classify(kind, sourceSize, 0);
    if (!file.open())
        return classify(kind, sourceSize, file.error());
    return RecoverError::NoError;
}

RecoverError::ErrorType taskWorker::takeName(Kind kind, qint64 sourceSize, WholeFile &file)
{
    // commit gives the temporary its final name, and the path WholeFile settled on becomes the
    // reported destination.
    if (!file.commit())
        return classify(kind, sourceSize, file.error());
    setWritten(file.path());
    return RecoverError::NoError;
}

void taskWorker::setWritten(const QString &path)
{
    m_destination = path;
    m_fileName = QFileInfo(path).fileName();
}

void taskWorker::report(qint64 done, qint64 total)
{
    // Progress is reported only when the whole percent changes, e.g. 5 MiB of 200 MiB gives 2, and
    // later calls stay silent until 3.
    if (total <= 0 || !m_progress)
        return;
    const int percent = static_cast<int>(done * 100 / total);
    if (percent == m_lastPercent)
        return;
    m_lastPercent = percent;
    m_progress(m_fileName, QStringLiteral("[%1%]").arg(percent));
}

void taskWorker::copyLocal()
{
    const QByteArray sourceName = encoded(m_source);
    struct stat info;
    // stat follows links, unlike the lstat in copy.
    if (::stat(sourceName.constData(), &info) != 0) {
        const int errorNumber = errno;
        finish(classify(Kind::Local, 0, errorNumber));
        return;
    }
    // Only regular files are opened: a FIFO or a device node would block
    // or never end.
    if (!S_ISREG(info.st_mode)) {
        m_reason = notAFileReason(info.st_mode);
        finish(classify(Kind::Local, 0, 0));
        return;
    }
    // O_NOFOLLOW makes the open fail when the last part of the path is a link, even one that stat
    // resolved.
    const int in = ::open(sourceName.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0) {
        const int errorNumber = errno;
        finish(classify(Kind::Local, 0, errorNumber));
        return;
    }
    // The size from stat before the copy, used for the room check and for progress.
    const qint64 size = info.st_size;
    WholeFile file(m_destination, folderRoot());
    RecoverError::ErrorType err = openTemporary(Kind::Local, size, file);
    if (err != RecoverError::NoError) {
        ::close(in);
        finish(err);
        return;
    }
    const int out = file.handle();

    int errorNumber = 0;
    bool ok = true;
    qint64 copied = 0;
    // Starts with the kernel copy and falls back to read and write only if the very first call
    // fails with one of the listed errors; after any byte is copied, those errors end the copy
    // instead.
    bool kernelCopy = true;
    QByteArray buffer;
    for (;;) {
        // The stop flag is checked before each block.
        if (m_stop) {
            ok = false;
            break;
        }
        ssize_t moved;
        if (kernelCopy) {
            moved = ::copy_file_range(in, nullptr, out, nullptr, static_cast<size_t>(BlockBytes), 0);
            if (moved < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)
                && copied == 0) {
                kernelCopy = false;
                continue;
            }
        } else {
            // The buffer is allocated only once the fallback is in use.
            if (buffer.isEmpty())
                buffer.resize(static_cast<int>(BlockBytes));
            moved = ::read(in, buffer.data(), static_cast<size_t>(buffer.size()));
            if (moved > 0 && !writeAll(out, buffer.constData(), moved, errorNumber)) {
                vlogError(QStringLiteral("[local]Failed to write to destination file: %1").arg(m_destination));
                ok = false;
                break;
            }
        }
        if (moved < 0) {
            // Interrupted calls are retried without counting any bytes.
            if (errno == EINTR)
                continue;
            errorNumber = errno;
            ok = false;
            break;
        }
        // Zero bytes means the end of the source file.
        if (moved == 0)
            break;
        copied += moved;
        report(copied, size);
    }
    ::close(in);
    // Dated before it takes its name: a file of the run never shows the
    // time of the copy.
    if (ok && !stampTimes(out, &info.st_mtim))
        vlogError(QStringLiteral("[local]Failed to date %1: %2").arg(m_destination, qt_error_string(errno)));
    // A copy the run's stop ended is no failure of the disk. The temporary
    // goes before the end is told.
    if (!ok) {
        file.discard();
        // A stop during the copy gives RunStopped even when an errno was also recorded.
        finish(m_stop ? RecoverError::RunStopped : classify(Kind::Local, size, errorNumber));
        return;
    }
    finish(takeName(Kind::Local, size, file));
}

void taskWorker::copyFromDevice()
{
    std::shared_ptr<IDBExecutor> executor;
    {
        std::lock_guard<std::mutex> lock(m_executorMutex);
        // The pointer is copied under the lock, so a clearExecutor on another thread cannot
        // release the executor during the export.
        executor = m_executor;
    }
    if (!executor || m_stop) {
        // A missing executor while the run goes on is a plain copy failure.
        finish(m_stop ? RecoverError::RunStopped : RecoverError::CopyFailed);
        return;
    }
    const QString root = folderRoot();
    const QString there = WholeFile::temporaryFolder(m_destination, root);
    if (!QFileInfo(there).isDir()) {
        finish(classify(Kind::Device, 0, ENOENT));
        return;
    }
    // The engine names the file after the device's: it writes into a
    // hidden folder of ours, and the file then takes its name.
    QTemporaryDir staging(there + '/' + ExportLeftovers::partPrefix() + QStringLiteral("XXXXXX"));
    if (!staging.isValid()) {
        // classify reads the errno left by the failed creation of the temporary folder.
        finish(classify(Kind::Device, 0, errno));
        return;
    }
    // Blocks until the engine returns; a Stop from clearExecutor ends it early, and m_stop is
    // checked right after.
    const int result =
        executor->ExportFromDevice(staging.path().toStdWString(), m_source.toStdWString(), m_userValue);
    // The hidden folder goes before the end is told, whatever the end.
    if (m_stop) {
        staging.remove();
        finish(RecoverError::RunStopped);
        return;
    }
    int errorNumber = 0;
    // Success counts only if exactly one file appeared; none or several fall through to classify
    // with no error number.
    if (result == 0) {
        const QFileInfoList produced = QDir(staging.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        if (produced.size() == 1) {
            const QByteArray producedName = encoded(produced.first().absoluteFilePath());
            struct timespec times[2];
            if (fileTimeOf(m_recordDate, &times[1])) {
                times[0] = times[1];
                // Dated in the staging folder before it moves, without following a link; unlike
                // the local copy, there is no fallback time.
                if (::utimensat(AT_FDCWD, producedName.constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
                    vlogError(QStringLiteral("[afc]Failed to date %1: %2").arg(m_destination, qt_error_string(errno)));
            }
            QString written;
            // A nonzero result is an errno, which goes to classify; on success written holds the
            // name the file took.
            errorNumber = WholeFile::place(produced.first().absoluteFilePath(), m_destination, root, true, &written);
            if (errorNumber == 0) {
                setWritten(written);
                staging.remove();
                finish(RecoverError::NoError);
                return;
            }
        }
    }
    // Each failing path removes the staging folder before finish.
    staging.remove();
    finish(classify(Kind::Device, 0, errorNumber));
}

void taskWorker::download()
{
    WholeFile file(m_destination, folderRoot());
    // Passes a size of 0, so at this point only a missing folder or a failed open can end the
    // download.
    RecoverError::ErrorType err = openTemporary(Kind::Network, 0, file);
    if (err != RecoverError::NoError) {
        finish(err);
        return;
    }
    const int out = file.handle();

    QEventLoop loop;
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(m_source, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_12_6) AppleWebKit/537.36 "
                                     "(KHTML, like Gecko) Chrome/60.0.3112.113 Safari/537.36"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=utf-8"));
    // Redirects are followed unless they go from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A transfer that stalls this long is aborted and ends with a network error.
    request.setTransferTimeout(downloadTimeout());

    QNetworkReply *reply = manager.get(request);
    qint64 received = 0;
    bool writeFailed = false;
    int errorNumber = 0;

    // Progress is shown only with a known total; a server that sends no length gives no
    // percentage.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 got, qint64 total) {
        if (total > 0)
            report(got, total);
    });
    // Chunks are written as they arrive. After a failed write the rest is still read and dropped
    // while the abort takes effect.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        const QByteArray chunk = reply->readAll();
        if (writeFailed)
            return;
        if (!writeAll(out, chunk.constData(), chunk.size(), errorNumber)) {
            writeFailed = true;
            reply->abort();
            return;
        }
        received += chunk.size();
    });
    // The local loop runs until the reply finishes, whether it completes or is aborted.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The stop flag is set from another thread; it is looked at here.
    QTimer watch;
    // Every 50 ms the flags are checked; an abort ends the loop through the finished signal.
    QObject::connect(&watch, &QTimer::timeout, reply, [&] {
        if (m_abort || m_stop)
            reply->abort();
    });
    watch.start(50);
    // A reply that has already finished emits finished no more, so the loop is skipped.
    if (!reply->isFinished())
        loop.exec();
    watch.stop();

    // Data still buffered when the loop ends is written as well.
    if (!writeFailed && reply->bytesAvailable() > 0) {
        const QByteArray rest = reply->readAll();
        if (!writeAll(out, rest.constData(), rest.size(), errorNumber))
            writeFailed = true;
        received += rest.size();
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const QDateTime modified = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    // A body shorter than the Content-Length fails even when Qt reports no error; without that
    // header there is no length check.
    const bool shortBody = length.isValid() && received < length.toLongLong();
    const QNetworkReply::NetworkError replyError = reply->error();
    // Every value needed from the reply is taken before it is deleted.
    const QString errorText = reply->errorString();
    delete reply;

    // Order of checks: the stop first, then a failed local write, then a network error or short
    // body.
    if (m_stop) {
        err = RecoverError::RunStopped;
    } else if (writeFailed) {
        err = classify(Kind::Network, 0, errorNumber);
    } else if (replyError != QNetworkReply::NoError || shortBody) {
        if (shortBody && replyError == QNetworkReply::NoError)
            //: Why a file of a Recover could not be downloaded: the connection ended before the whole file came.
            m_reason = QCoreApplication::translate("taskWorker", "the server sent less than it announced");
        else
            m_reason = errorText;
        vlogError(QStringLiteral("download file err:%1").arg(m_reason));
        err = RecoverError::DownloadFailed;
    } else {
        // Without a record's date, the server's time of the file.
        struct timespec served;
        // Last-Modified is only the fallback, since stampTimes prefers the record's date; with
        // neither, the file's time is left alone.
        served.tv_sec = modified.isValid() ? static_cast<time_t>(modified.toSecsSinceEpoch()) : 0;
        served.tv_nsec = 0;
        if (!stampTimes(out, modified.isValid() ? &served : nullptr))
            vlogError(QStringLiteral("[net]Failed to date %1: %2").arg(m_destination, qt_error_string(errno)));
        err = takeName(Kind::Network, 0, file);
    }
    // The temporary goes before the end is told.
    if (err != RecoverError::NoError)
        file.discard();
    finish(err);
}
