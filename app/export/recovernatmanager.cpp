#include "recovernatmanager.h"

#include "chatcount.h"

#include "categorytable.h"
#include "chatdatafiles.h"
#include "copyproxy.h"
#include "devicedata.h"
#include "deviceparser.h"
#include "exportfilename.h"
#include "exportjobs.h"
#include "exportleftovers.h"
#include "exportpages.h"
#include "exportsink.h"
#include "fileutils.h"
#include "recordaccess.h"
#include "recovernatmanager_p.h"
#include "settingsentry.h"
#include "systemawake.h"
#include "tabledatawriters.h"
#include "tableexportjob.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QtConcurrent>

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{
    std::mutex s_seamMutex;
    bool s_iCloudFlow = false;
    RecoverNatManager::SourceNameProvider s_sourceName;
    QString s_recoverFolder;
    std::atomic<int> s_overDelay{500};
    std::function<void()> s_closingHook;

    // Progress reaches the window at most this often (20 times a second);
    // the run's end always reports the exact counters.
    constexpr int ProgressIntervalMs = 50;

    // A file the backup lacks among the run's: its key, under the category
    // whose records mention it.
    QString absentEntry(int category, const QString &key)
    {
        return QString::number(category) + QLatin1Char(':') + key;
    }

    // A file named as not written because the run stopped: its folder and
    // its source.
    QString stoppedFile(const QString &source, const QString &destination)
    {
        return destination.left(destination.lastIndexOf(QLatin1Char('/')) + 1) + QChar(0) + source;
    }

    quint64 countChecked(const QList<QVariant> &list)
    {
        quint64 n = 0;
        for (const QVariant &value : list)
            n += DeviceData::checkState(value) == 2 ? 1 : 0;
        return n;
    }

    // Whether the folder open as fd holds no entry but name (or none at all).
    bool holdsOnly(int fd, const QByteArray &name)
    {
        DIR *dir = ::fdopendir(::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!dir)
            return false;
        bool only = true;
        while (dirent *entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0
                && name != entry->d_name) {
                only = false;
                break;
            }
        }
        ::closedir(dir);
        return only;
    }

    // Removes the empty folder open as fd where it now is (made as made,
    // where the system cannot tell).
    void removeFolder(int fd, const QString &made)
    {
        char link[PATH_MAX + 1] = {};
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        const ssize_t size = ::readlink(self.constData(), link, sizeof link - 1);
        const QByteArray path = size > 0 ? QByteArray(link, int(size)) : QFile::encodeName(made);
        struct stat held;
        struct stat there;
        // Only the folder itself: a name another took meanwhile stays.
        if (::fstat(fd, &held) == 0 && ::lstat(path.constData(), &there) == 0 && held.st_dev == there.st_dev
            && held.st_ino == there.st_ino)
            ::rmdir(path.constData());
    }
}

RecoverNatManagerPrivate::RecoverNatManagerPrivate(RecoverNatManager *owner)
    : q(owner)
{
    qRegisterMetaType<RecoverError::ErrorType>("RecoverError::ErrorType");
    DeviceData::registerMetaTypes();
    progressTimer.setSingleShot(true);
    progressTimer.setInterval(ProgressIntervalMs);
    QObject::connect(&progressTimer, &QTimer::timeout, q, [this] {
        // Cleared before the counters are read: a count after this read asks again.
        progressPending = false;
        emitProgress();
    });

    CopyProxy *proxy = CopyProxy::instance();
    QObject::connect(proxy, &CopyProxy::sigCopyProcess, q,
                     [this](const QString &file, const QString &text) { emit q->sigReocverFileProcess(file, text, QString()); });
    // Direct: recorded before the batch's end reaches this thread.
    QObject::connect(
        proxy, &CopyProxy::sigCopyFailed, q,
        [this](const QString &source, const QString &destination, RecoverError::ErrorType err,
               const QString &reason) { addFailure(source, destination, err, reason); },
        Qt::DirectConnection);
    // Direct too: the records that reuse a copy are counted before the end.
    QObject::connect(
        proxy, &CopyProxy::sigCopyResult, q,
        [this](const QString &, const QString &destination, bool written) { settleWaiters(destination, written); },
        Qt::DirectConnection);
    QObject::connect(proxy, &CopyProxy::sigCopyFinished, q, [this](bool success) {
        if (success)
            ++succeeded;
        ++processed;
        requestProgress();
    });
    QObject::connect(proxy, &CopyProxy::sigCopyOver, q, [this] {
        ++oversReceived;
        emit q->sigResetFileProgress(false);
        endCheck();
    });
    QObject::connect(proxy, &CopyProxy::sigError, q, &RecoverNatManager::slotError, Qt::QueuedConnection);
}

QString RecoverNatManagerPrivate::exportRootFolder()
{
    QString folder;
    bool iCloud;
    RecoverNatManager::SourceNameProvider provider;
    {
        std::unique_lock<std::mutex> locker(s_seamMutex);
        folder = s_recoverFolder;
        iCloud = s_iCloudFlow;
        provider = s_sourceName;
    }
    if (folder.isEmpty()) {
        SettingsEntry *settings = SettingsEntry::instance();
        folder = settings->value(SettingsKey::RecoverPath, SettingsEntry::UserScope, settings->desktopPath()).toString();
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    QString name;
    if (iCloud)
        name = SettingsEntry::instance()->value(SettingsKey::ICloudAccount, SettingsEntry::UserScope, QString()).toString();
    else if (provider)
        name = provider();
    // Only the characters a file name cannot hold; an empty name stays empty.
    if (!name.isEmpty())
        sanitizeFileName(name);
    std::unique_lock<std::mutex> locker(rootMutex);
    sourceName = name;
    return QStringLiteral("%1/%2_%3").arg(folder, name, stamp);
}

bool RecoverNatManagerPrivate::ensureRoot()
{
    std::unique_lock<std::mutex> locker(rootMutex);
    if (rootCreated)
        return true;
    const QString base = recoverPath;
    const QString parent = QFileInfo(base).path();
    errno = 0;
    if (!QDir().mkpath(parent)) {
        const int failure = errno ? errno : ENOENT;
        // A file where the folder would be is told as such, not as a name taken.
        struct stat info;
        rootError = ::stat(QFile::encodeName(parent).constData(), &info) == 0 && !S_ISDIR(info.st_mode) ? ENOTDIR
                                                                                                       : failure;
        return false;
    }
    for (int n = 0; n < 10000; ++n) {
        const QString candidate = n == 0 ? base : QStringLiteral("%1_%2").arg(base).arg(n);
        if (::mkdir(QFile::encodeName(candidate).constData(), 0755) == 0) {
            recoverPath = candidate;
            rootCreated = true;
            // Marked as a run that has not ended, for the person (the
            // notice, first) and for the clean-up of what a crash leaves.
            runFolder.root = candidate;
            runFolder.fd = ::open(QFile::encodeName(candidate).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            runFolder.notice = writeNotice(candidate);
            runFolder.marker = ExportLeftovers::claimRun(candidate);
            // Files go into folders below the root, made as the first file
            // goes in; the root itself is never made again.
            CopyProxy::instance()->setFolderRoot(candidate);
            reserveLog(candidate);
            return true;
        }
        if (errno != EEXIST) {
            rootError = errno;
            return false;
        }
    }
    rootError = EEXIST;
    return false;
}

bool RecoverNatManagerPrivate::rootReady(int category, const QString &folder, const QList<QVariant> &records)
{
    QString root;
    {
        std::unique_lock<std::mutex> locker(rootMutex);
        if (!rootCreated)
            return false;
        root = recoverPath;
    }
    if (QFileInfo(root).isDir())
        return true;
    stopOn(RecoverError::DiskNotFound);
    nameNotReached(category, folder, records, 0);
    return false;
}

QString RecoverNatManagerPrivate::rootPath() const
{
    std::unique_lock<std::mutex> locker(rootMutex);
    return recoverPath;
}

void RecoverNatManagerPrivate::resetRun(quint64 count)
{
    progressTimer.stop();
    progressPending = false;
    succeeded = 0;
    processed = 0;
    total = count;
    running = true;
    finished = false;
    producing = true;
    producerBusy = true;
    errorType = 0;
    overEmitted = false;
    overSent = false;
    const bool previousStopped = stopped;
    stopped = false;
    ++runId;
    manifestDamaged = DeviceParser::instance()->manifestDamaged();
    QString previousReserve;
    {
        std::lock_guard<std::mutex> locker(failureMutex);
        failures.clear();
        stoppedFiles.clear();
        copyWaiters.clear();
        logPath.clear();
        previousReserve = std::exchange(logReserve, QString());
    }
    // A run that never came to its end (stopped, its end not awaited)
    // leaves no room taken, notice or marker behind.
    const RunFolder previous = takeRunFolder();
    if (!previous.root.isEmpty() || !previousReserve.isEmpty()) {
        ++closing;
        QtConcurrent::run(QThreadPool::globalInstance(), [this, previous, previousReserve, previousStopped] {
            if (!previousReserve.isEmpty())
                ::unlink(QFile::encodeName(previousReserve).constData());
            closeRunFolder(previous, previousStopped);
            --closing;
        });
    }
    ExportPages::resetAttachmentNames();
    {
        std::lock_guard<std::mutex> locker(notReachedMutex);
        notReached.clear();
    }
    {
        std::lock_guard<std::mutex> locker(absentMutex);
        listedAbsent.clear();
        namedAbsent.clear();
    }
    CopyProxy::instance()->setFolderRoot(QString());
    const QString root = exportRootFolder();
    std::unique_lock<std::mutex> locker(rootMutex);
    recoverPath = root;
    rootCreated = false;
    rootError = 0;
}

quint64 RecoverNatManagerPrivate::countTotal(const QVector<int> &categoryIds) const
{
    using namespace DeviceData;
    DeviceParser *store = DeviceParser::instance();
    quint64 sum = 0;
    for (int id : categoryIds) {
        // Const: a loop over a list shared with the store would copy it whole.
        const QList<QVariant> records = store->records(DeviceGroup, id);
        switch (id) {
        case Contacts:
            sum += countChecked(records);
            break;
        case Messages:
            for (const QVariant &value : records) {
                if (checkState(value) != 2)
                    continue;
                const SMSSessionInfo session = value.value<SMSSessionInfo>();
                sum += ChatCount::records(id, 0, store->smsMessages(session.key).size());
            }
            break;
        case Voicemails:
        case VoiceMemos:
            sum += countChecked(records);
            break;
        case FaceTime:
        case CallHistory:
            sum += countChecked(records);
            break;
        case SafariBookmarks:
        case SafariHistory:
            sum += countChecked(records);
            break;
        case Notes:
            sum += countChecked(records);
            break;
        case Calendars:
        case Reminders:
            sum += countChecked(records);
            break;
        case MessagesAttachment:
        case Photos:
        case AlbumVideos:
        case NotesAttachment:
        case CalendarsAttachment:
        case RemindersAttachment:
        case AppPhotos:
        case AppVideos:
            sum += countChecked(records);
            break;
        case AppAudios:
        case AppDocuments:
            sum += countChecked(records);
            break;
        case WhatsApp:
            for (const QVariant &value : records) {
                if (checkState(value) != 2)
                    continue;
                const WaSessionInfo session = value.value<WaSessionInfo>();
                sum += ChatCount::records(id, session.chatKind, store->sessionRecords(WhatsApp, session.id).size());
            }
            break;
        case Line:
            for (const QVariant &value : records) {
                if (checkState(value) != 2)
                    continue;
                const LineSessionInfo session = value.value<LineSessionInfo>();
                sum += ChatCount::records(id, session.chatKind, store->lineSessions(session.id).size());
            }
            break;
        case WhatsAppAttachment:
        case LineAttachment: {
            const QMap<int, QList<QVariant>> map = store->sessionMap(id);
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                sum += countChecked(it.value());
            break;
        }
        default:
            break;
        }
    }
    return sum;
}

void RecoverNatManagerPrivate::noteListedAbsentFiles(const QVector<int> &categoryIds)
{
    using namespace DeviceData;
    DeviceParser *store = DeviceParser::instance();
    QHash<QString, int> listed;
    for (int owner : categoryIds) {
        const CategoryTable::Row *row = CategoryTable::find(owner);
        if (!row || row->attachmentId == 0 || !categoryIds.contains(row->attachmentId))
            continue;
        const QList<QList<QVariant>> lists = CategoryTable::isChatFiles(row->attachmentId)
                                                 ? store->sessionMap(row->attachmentId).values()
                                                 : QList<QList<QVariant>>{store->records(DeviceGroup, row->attachmentId)};
        for (const QList<QVariant> &list : lists) {
            for (const QVariant &value : list) {
                if (checkState(value) != 2)
                    continue;
                // Read in place: the lists hold every attachment of the scan.
                if (value.userType() == qMetaTypeId<MediaInfo>()) {
                    const auto &media = *static_cast<const MediaInfo *>(value.constData());
                    if (ExportJobs::sourceOf(media).isEmpty())
                        ++listed[absentEntry(owner, absentFileKey(media))];
                } else if (value.userType() == qMetaTypeId<DocumentInfo>()) {
                    const auto &document = *static_cast<const DocumentInfo *>(value.constData());
                    if (document.path.isEmpty())
                        ++listed[absentEntry(owner, absentFileKey(document))];
                }
            }
        }
    }
    std::lock_guard<std::mutex> locker(absentMutex);
    listedAbsent = listed;
}

void RecoverNatManagerPrivate::run(const QVector<int> &chosenIds)
{
    // A category once: its files are never written over, so a second job
    // into its folder would only write its pages again beside the first.
    QVector<int> categoryIds;
    for (int id : chosenIds) {
        if (!categoryIds.contains(id))
            categoryIds.append(id);
    }
    // What runs that did not end left in the export folder goes first.
    ExportLeftovers::removeIn(QFileInfo(rootPath()).path());
    noteListedAbsentFiles(categoryIds);
    total = countTotal(categoryIds);
    emit q->sigRecoverProgress(processed, total, succeeded);
    CopyProxy *proxy = CopyProxy::instance();
    proxy->clear();

    bool needsRoot = false;
    for (int id : categoryIds)
        needsRoot = needsRoot || ExportJobs::writesFolder(id);
    // Stopped before it began (a signal during the scan): no folder. A
    // folder that cannot be made ends the run before it begins: there is
    // nothing to name its files in, and its end tells why (rootError).
    bool noRoot = false;
    if (needsRoot && running && !ensureRoot()) {
        noRoot = true;
        fail(RecoverError::DiskNotFound);
    }

    for (int id : categoryIds) {
        // Stopped by the person: no more folders, copies or pages. Stopped
        // by the disk or the folder: no more pages either, but every file
        // still chosen is named.
        if (noRoot || (!running && errorType == 0))
            break;
        const ExportJobs::Entry *entry = ExportJobs::findJob(id);
        if (!entry || !CategoryTable::find(id))
            continue;
        const QString name = CategoryTable::folderName(id);
        const QString folder = rootPath() + '/' + name;
        if (running || ExportJobs::isFileJob(id))
            entry->job(this, folder, name, id);
        else
            nameNotReached(id, folder, DeviceParser::instance()->records(DeviceData::DeviceGroup, id), 0);
        nameHandedOver();
    }
    if (running)
        proxy->start();
    else if (errorType != 0)
        notWritten(proxy->terminate()); // queued after the stop
    producerBusy = false;
    producerDone();
}

void RecoverNatManagerPrivate::handOver(const QString &source, const QString &destination, qint64 date)
{
    if (source.isEmpty())
        q->fileNotWritten(source, destination);
    else if (!running)
        notWritten({qMakePair(source, destination)});
    else
        CopyProxy::instance()->addTask(source, destination, date);
}

void RecoverNatManagerPrivate::notWritten(const QList<QPair<QString, QString>> &jobs)
{
    for (const auto &job : jobs) {
        addFailure(job.first, job.second, RecoverError::RunStopped);
        ++processed;
    }
    if (jobs.isEmpty())
        return;
    {
        std::lock_guard<std::mutex> locker(failureMutex);
        for (const auto &job : jobs)
            stoppedFiles.insert(stoppedFile(job.first, job.second));
    }
    // After the names: a record that reuses one of them from now on is
    // counted at once.
    for (const auto &job : jobs)
        settleWaiters(job.second, false);
    requestProgress();
}

void RecoverNatManagerPrivate::nameNotReached(int category, const QString &folder, const QList<QVariant> &records,
                                              int from)
{
    if (stopped || errorType == 0)
        return;
    const bool table = TableExportJob::handles(category);
    const auto name = [&](const RecordFile &file) {
        const QString target = ExportPages::attachmentTarget(folder, file.fileName());
        if (file.source.isEmpty()) {
            if (!q->claimAbsentFile(category, file.key, ChatCount::writesCopies(category)))
                return;
        } else {
            // Once however many messages the run did not reach carry it, and
            // not again where its copy was queued before the stop.
            std::lock_guard<std::mutex> locker(failureMutex);
            if (stoppedFiles.contains(stoppedFile(file.source, target)))
                return;
        }
        if (table)
            ++total;
        if (file.source.isEmpty())
            q->fileNotWritten(file.source, target);
        else
            notWritten({qMakePair(file.source, target)});
    };
    if (table) {
        for (int row = from; row < records.size(); ++row) {
            if (DeviceData::checkState(records.at(row)) != 2)
                continue;
            for (const RecordFile &file : TableDataWriters::recordFiles(category, records.at(row)))
                name(file);
        }
    } else {
        forEachChatFile(category, records.mid(from), name);
    }
}

void RecoverNatManagerPrivate::nameHandedOver()
{
    QVector<NotReached> handed;
    {
        std::lock_guard<std::mutex> locker(notReachedMutex);
        handed.swap(notReached);
    }
    for (const NotReached &rest : qAsConst(handed))
        nameNotReached(rest.category, rest.folder, rest.records, rest.from);
}

void RecoverNatManagerPrivate::stopOn(RecoverError::ErrorType err)
{
    if (err == RecoverError::NotEnoughSpace || err == RecoverError::DiskNotFound)
        fail(err);
}

void RecoverNatManagerPrivate::addFailure(const QString &source, const QString &destination,
                                          RecoverError::ErrorType error, const QString &reason)
{
    const auto cause = error == RecoverError::RunStopped ? RecoverError::ErrorType(errorType.load())
                                                         : RecoverError::NoError;
    std::lock_guard<std::mutex> locker(failureMutex);
    failures.append({source, destination, notWrittenAs(error), cause, reason});
}

void RecoverNatManagerPrivate::exportOneFile(const QString &localPath, const QString &strFilename)
{
    ExportLeftovers::removeIn(QFileInfo(rootPath()).path());
    if (running && !ensureRoot())
        fail(RecoverError::DiskNotFound);
    QString name = strFilename;
    if (!name.isEmpty())
        name = ExportJobs::safeFileName(name);
    QString target = QStringLiteral("%1/%2").arg(rootPath(), name.isEmpty() ? QFileInfo(localPath).fileName() : name);
    const QString suffix = QFileInfo(localPath).suffix();
    if (!suffix.isEmpty() && !target.endsWith(suffix)) {
        if (!target.endsWith('.'))
            target += '.';
        target += suffix;
    }
    CopyProxy *proxy = CopyProxy::instance();
    proxy->clear();
    if (running) {
        proxy->addTask(localPath, target);
        proxy->start();
    }
    producerBusy = false;
    producerDone();
}

void RecoverNatManagerPrivate::producerDone()
{
    const quint64 id = runId;
    QMetaObject::invokeMethod(q, [this, id] {
        if (id != runId)
            return;
        producing = false;
        endCheck();
    }, Qt::QueuedConnection);
}

void RecoverNatManagerPrivate::endCheck()
{
    finished = true;
    // Settled: every result the copies sent has arrived here.
    copyIdle = CopyProxy::instance()->isSettled(oversReceived);
    if (producing || !copyIdle || overEmitted)
        return;
    overEmitted = true;
    running = false;
    progressTimer.stop();
    emitProgress();
    QVector<RecoverFailure> list;
    QString reserve;
    {
        std::lock_guard<std::mutex> locker(failureMutex);
        list = failures;
        reserve = std::exchange(logReserve, QString());
    }
    const RunFolder folder = takeRunFolder();
    const quint64 id = runId;
    const bool byPerson = stopped;
    // The disk or the folder ended it early too: its folder lacks some of
    // what was chosen, as a stopped run's does.
    const bool early = byPerson || errorType != 0;
    // The log and the disk's flush are file work: off this thread.
    ++closing;
    QtConcurrent::run(QThreadPool::globalInstance(), [this, id, list, folder, reserve, byPerson, early] {
        finishRun(id, list, folder, reserve, byPerson, early);
    });
}

void RecoverNatManagerPrivate::finishRun(quint64 id, const QVector<RecoverFailure> &list, const RunFolder &folder,
                                         const QString &reserve, bool stoppedByPerson, bool endedEarly)
{
    // A stopped run's copies fail by being stopped: nothing to tell.
    QString log;
    if (stoppedByPerson) {
        if (!reserve.isEmpty())
            ::unlink(QFile::encodeName(reserve).constData());
    } else {
        log = writeFailureLog(list, folder.root, reserve);
    }
    std::function<void()> hook;
    {
        std::unique_lock<std::mutex> locker(s_seamMutex);
        hook = s_closingHook;
    }
    if (hook)
        hook();
    closeRunFolder(folder, endedEarly);
    endedAt = std::chrono::steady_clock::now();
    --closing;
    QMetaObject::invokeMethod(q, [this, id, log] {
        if (id != runId)
            return;
        {
            std::lock_guard<std::mutex> locker(failureMutex);
            logPath = log;
        }
        const int delay = s_overDelay;
        if (delay > 0) {
            QEventLoop loop;
            QTimer::singleShot(delay, &loop, &QEventLoop::quit);
            loop.exec();
        }
        SystemAwake::instance()->setRunning(SystemAwake::Recover, false);
        overSent = true;
        emit q->sigRecoverOver();
    }, Qt::QueuedConnection);
}

RecoverNatManagerPrivate::RunFolder RecoverNatManagerPrivate::takeRunFolder()
{
    std::unique_lock<std::mutex> locker(rootMutex);
    return std::exchange(runFolder, RunFolder());
}

QString RecoverNatManagerPrivate::writeNotice(const QString &root)
{
    //: Name of the file a Recover writes first into its folder and removes once it ends: a Recover that a crash
    //: or a kill cut short leaves it there. A file name: no "/", ":", "?" or "*".
    const QString name = QCoreApplication::translate("RecoverNatManager", "RECOVER NOT FINISHED.txt");
    //: The text of that file, for the person who opens the folder.
    const QString text = QCoreApplication::translate(
        "RecoverNatManager",
        "This Recover did not finish: Quenrow (iOS) ended before it was done (it was closed, it crashed or the "
        "computer stopped).\n\nEvery file in this folder is whole, but some of what was chosen may be missing. "
        "Recover again to get everything; this folder can then be deleted.\n");
    WholeFile file(root + '/' + ExportFileName::safe(name));
    const QByteArray bytes = text.toUtf8();
    // On the disk before any file of the run: a power cut leaves it too.
    if (!file.open() || file.file().write(bytes) != bytes.size() || !file.commit(true, true))
        return QString();
    return file.path();
}

void RecoverNatManagerPrivate::closeRunFolder(const RunFolder &folder, bool stopped)
{
    if (folder.root.isEmpty())
        return;
    // Through the folder held open: renamed or moved away while the run
    // went, it is closed where it now is.
    const int fd = folder.fd >= 0 ? folder.fd
                                  : ::open(QFile::encodeName(folder.root).constData(),
                                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        ExportLeftovers::releaseRun(folder.marker, folder.root);
        return;
    }
    // What the run wrote is on the disk before the notice goes: a power
    // cut never leaves an empty file under a name without it.
    ::syncfs(fd);
    // A copy that a moved folder ended could not take its temporary back
    // by its path; the log's room may be left too.
    ExportLeftovers::removeOwn(fd);
    ExportLeftovers::releaseRunAt(folder.marker, fd);
    // A stopped run's folder lacks some of what was chosen: the notice
    // stays beside anything it wrote, and goes with a folder that holds
    // nothing else.
    const QByteArray notice = QFile::encodeName(QFileInfo(folder.notice).fileName());
    if (!stopped || holdsOnly(fd, notice)) {
        if (!notice.isEmpty())
            ::unlinkat(fd, notice.constData(), 0);
        if (stopped)
            removeFolder(fd, folder.root);
    }
    ::close(fd);
}

void RecoverNatManagerPrivate::reserveLog(const QString &root)
{
    // Taken before the files fill the disk: the list of what was not
    // written must fit whatever is left by the end. A line is about a
    // hundred bytes; the room is given back as the list is written.
    const qint64 bytes = qBound<qint64>(16 * 1024, qint64(total.load()) * 256, 8 * 1024 * 1024);
    const QString path = root + '/' + ExportLeftovers::logRoomName();
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const bool reserved = ::posix_fallocate(fd, 0, bytes) == 0;
    ::close(fd);
    if (!reserved) {
        ::unlink(name.constData());
        return;
    }
    std::lock_guard<std::mutex> locker(failureMutex);
    logReserve = path;
}

QString RecoverNatManagerPrivate::writeFailureLog(const QVector<RecoverFailure> &list, const QString &root,
                                                  const QString &reserve)
{
    const QString path = root + QStringLiteral("/export-log.txt");
    if (list.isEmpty() || root.isEmpty() || !QFileInfo(root).isDir()) {
        if (!reserve.isEmpty())
            ::unlink(QFile::encodeName(reserve).constData());
        return QString();
    }
    QByteArray text;
    for (const RecoverFailure &failure : list)
        text += RecoverNatManager::failureLine(failure, root).toUtf8() + '\n';
    if (!reserve.isEmpty()) {
        // Into the room taken at the start, cut to the list's length; it
        // takes its name whole, never over a file there.
        const QByteArray name = QFile::encodeName(reserve);
        bool written = false;
        const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            qint64 done = 0;
            while (done < text.size()) {
                const ssize_t put = ::pwrite(fd, text.constData() + done, size_t(text.size() - done), done);
                if (put < 0 && errno == EINTR)
                    continue;
                if (put <= 0)
                    break;
                done += put;
            }
            written = done == text.size() && ::ftruncate(fd, done) == 0;
            written = ::close(fd) == 0 && written;
        }
        QString placed;
        if (written && WholeFile::place(reserve, path, QString(), true, &placed) == 0)
            return placed;
        ::unlink(name.constData());
    }
    WholeFile file(path);
    if (file.open() && file.file().write(text) == text.size() && file.commit())
        return file.path();
    return QString();
}

RecoverError::ErrorType RecoverNatManagerPrivate::notWrittenAs(RecoverError::ErrorType err) const
{
    const bool absent = err == RecoverError::EmptySource || err == RecoverError::SourceMissing;
    return absent && manifestDamaged ? RecoverError::NotLookedUp : err;
}

void RecoverNatManagerPrivate::fail(RecoverError::ErrorType err)
{
    int none = RecoverError::NoError;
    errorType.compare_exchange_strong(none, err);
    finished = true;
    running = false;
    // What was queued and not begun is named; the copies under way stop
    // and tell their own end.
    notWritten(CopyProxy::instance()->terminate());
}

void RecoverNatManagerPrivate::emitProgress()
{
    emit q->sigRecoverProgress(processed, total, succeeded);
}

void RecoverNatManagerPrivate::requestProgress()
{
    // One report per interval, however many counts came in: a writer counts
    // every message, and a queued signal for each would flood the window.
    if (progressPending.exchange(true))
        return;
    if (QThread::currentThread() == q->thread())
        progressTimer.start();
    else
        QMetaObject::invokeMethod(q, [this] { progressTimer.start(); }, Qt::QueuedConnection);
}

RecoverNatManager::RecoverNatManager()
    : d(nullptr)
{
    d = new RecoverNatManagerPrivate(this);
}

RecoverNatManager::~RecoverNatManager()
{
    delete d;
}

RecoverNatManager *RecoverNatManager::instance()
{
    static std::mutex mutex;
    static QPointer<RecoverNatManager> held;
    std::unique_lock<std::mutex> locker(mutex);
    if (!held && !QCoreApplication::closingDown())
        held = new RecoverNatManager;
    return held.data();
}

void RecoverNatManager::setICloudFlow(bool current)
{
    std::unique_lock<std::mutex> locker(s_seamMutex);
    s_iCloudFlow = current;
}

void RecoverNatManager::setSourceNameProvider(SourceNameProvider provider)
{
    std::unique_lock<std::mutex> locker(s_seamMutex);
    s_sourceName = std::move(provider);
}

void RecoverNatManager::setRecoverFolder(const QString &folder)
{
    std::unique_lock<std::mutex> locker(s_seamMutex);
    s_recoverFolder = folder;
}

void RecoverNatManager::setOverDelay(int milliseconds) { s_overDelay = milliseconds; }

void RecoverNatManager::setClosingHook(std::function<void()> hook)
{
    std::unique_lock<std::mutex> locker(s_seamMutex);
    s_closingHook = std::move(hook);
}

void RecoverNatManager::startRecover(const QVector<int> &categoryIds)
{
    SystemAwake::instance()->setRunning(SystemAwake::Recover, true);
    d->resetRun(0);
    QtConcurrent::run(QThreadPool::globalInstance(), [this, categoryIds] { d->run(categoryIds); });
}

void RecoverNatManager::exportFile(const QString &localPath, const QString &strFilename)
{
    d->resetRun(1);
    emit sigRecoverProgress(0, 1, 0);
    QtConcurrent::run(QThreadPool::globalInstance(),
                      [this, localPath, strFilename] { d->exportOneFile(localPath, strFilename); });
}

void RecoverNatManager::stop()
{
    CopyProxy *proxy = CopyProxy::instance();
    // Every file handed over and dealt with: only the log and the flush
    // remain, and the run is whole whatever comes now.
    const bool whole = !d->producerBusy && !proxy->isRunning() && proxy->pendingCount() == 0;
    proxy->terminate();
    d->finished = true;
    if (d->running && !whole)
        d->stopped = true;
    d->running = false;
}

void RecoverNatManager::waitCopyProxy() { CopyProxy::instance()->waitIdle(); }
void RecoverNatManager::clearCopyProxy() { CopyProxy::instance()->clear(); }

QVector<RecoverFailure> RecoverNatManager::failures() const
{
    std::lock_guard<std::mutex> locker(d->failureMutex);
    return d->failures;
}

QString RecoverNatManager::logFilePath() const
{
    std::lock_guard<std::mutex> locker(d->failureMutex);
    return d->logPath;
}

QString RecoverNatManager::failureLine(const RecoverFailure &failure, const QString &root)
{
    //: Why a file of a Recover was not written, before the file's name in export-log.txt.
    const char *why = QT_TRANSLATE_NOOP("RecoverNatManager", "could not be copied");
    switch (failure.error) {
    case RecoverError::SourceMissing:
    case RecoverError::EmptySource:
        //: Why a file of a Recover was not written, before the file's name in export-log.txt.
        why = QT_TRANSLATE_NOOP("RecoverNatManager", "not in the backup");
        break;
    case RecoverError::NotLookedUp:
        //: Why a file of a Recover was not written, before the file's name in export-log.txt.
        why = QT_TRANSLATE_NOOP("RecoverNatManager", "could not be looked up: the backup's Manifest.db is damaged");
        break;
    case RecoverError::OneOfSeveral:
        //: Before the name of a file a Recover wrote, in export-log.txt: the backup holds several files of
        //: the name a record (an event, a reminder) gives its attachment, and nothing tells which is the
        //: record's; each was written, and the record names each with this mark.
        why = QT_TRANSLATE_NOOP("RecoverNatManager", "one of several files of this name in the backup, written");
        break;
    case RecoverError::NotEnoughSpace:
        //: Why a file of a Recover was not written, before the file's name in export-log.txt.
        why = QT_TRANSLATE_NOOP("RecoverNatManager", "could not be written: the disk is full");
        break;
    case RecoverError::DiskNotFound:
        //: Why a file of a Recover was not written, before the file's name in export-log.txt.
        why = QT_TRANSLATE_NOOP("RecoverNatManager", "could not be written: the export folder is gone");
        break;
    case RecoverError::RunStopped:
        if (failure.cause == RecoverError::NotEnoughSpace)
            //: Why a file of a Recover was not written, before the file's name in export-log.txt: the Recover
            //: stopped before it, because the disk is full.
            why = QT_TRANSLATE_NOOP("RecoverNatManager", "not written: the run stopped, the disk is full");
        else if (failure.cause == RecoverError::DiskNotFound)
            //: Why a file of a Recover was not written, before the file's name in export-log.txt: the Recover
            //: stopped before it, because its folder is gone.
            why = QT_TRANSLATE_NOOP("RecoverNatManager", "not written: the run stopped, the export folder is gone");
        else
            //: Why a file of a Recover was not written, before the file's name in export-log.txt: the Recover
            //: was stopped before it.
            why = QT_TRANSLATE_NOOP("RecoverNatManager", "not written: the run stopped");
        break;
    default:
        break;
    }
    const QString prefix = root + QLatin1Char('/');
    const QString file = !root.isEmpty() && failure.destination.startsWith(prefix)
                             ? failure.destination.mid(prefix.size())
                             : failure.destination;
    // A copy that failed says why, in the system's words.
    const bool copy = failure.error == RecoverError::CopyFailed || failure.error == RecoverError::DownloadFailed;
    if (copy && !failure.reason.isEmpty())
        return QStringLiteral("%1: %2: %3").arg(QCoreApplication::translate("RecoverNatManager", why), failure.reason, file);
    return QStringLiteral("%1: %2").arg(QCoreApplication::translate("RecoverNatManager", why), file);
}

int RecoverNatManager::totalCount() const { return static_cast<int>(d->total.load()); }
int RecoverNatManager::processedCount() const { return static_cast<int>(d->processed.load()); }
int RecoverNatManager::successCount() const { return static_cast<int>(d->succeeded.load()); }
QString RecoverNatManager::recoverPath() const { return d->rootPath(); }
int RecoverNatManager::errorType() const { return d->errorType; }
bool RecoverNatManager::wasStopped() const { return d->stopped; }
bool RecoverNatManager::isRecovering() const
{
    // Not at the files' end: a quit that went on then would end the
    // process while the run's folder is closed.
    return !d->overSent || d->closing > 0;
}

std::chrono::steady_clock::time_point RecoverNatManager::endedAt() const
{
    return d->endedAt;
}

int RecoverNatManager::rootError() const
{
    std::unique_lock<std::mutex> locker(d->rootMutex);
    return d->rootError;
}

bool RecoverNatManager::madeRoot() const
{
    std::unique_lock<std::mutex> locker(d->rootMutex);
    return d->rootCreated;
}

void RecoverNatManager::increaseTotal() { ++d->total; }

void RecoverNatManager::increaseProcessed()
{
    ++d->processed;
    d->requestProgress();
}

void RecoverNatManager::increaseSucceeded() { ++d->succeeded; }

void RecoverNatManagerPrivate::settleWaiters(const QString &destination, bool written)
{
    quint64 waiting = 0;
    {
        std::lock_guard<std::mutex> locker(failureMutex);
        if (copyWaiters.isEmpty())
            return;
        waiting = copyWaiters.take(destination);
    }
    if (waiting == 0)
        return;
    if (written)
        succeeded += waiting;
    processed += waiting;
    requestProgress();
}

void RecoverNatManager::countWithCopy(const QString &source, const QString &destination)
{
    {
        // The copies begin once every writer is done: the one reused is
        // still to come, unless the run's stop named it already.
        std::lock_guard<std::mutex> locker(d->failureMutex);
        if (!d->stoppedFiles.contains(stoppedFile(source, destination))) {
            ++d->copyWaiters[destination];
            return;
        }
    }
    increaseProcessed();
}

void RecoverNatManager::fileNotWritten(const QString &source, const QString &destination)
{
    d->addFailure(source, destination, source.isEmpty() ? RecoverError::EmptySource : RecoverError::SourceMissing);
    increaseProcessed();
}

void RecoverNatManager::fileOfSeveral(const QString &source, const QString &destination)
{
    d->addFailure(source, destination, RecoverError::OneOfSeveral);
}

void RecoverNatManager::recordsNotReached(int category, const QString &folder, const QList<QVariant> &records,
                                          int from)
{
    std::lock_guard<std::mutex> locker(d->notReachedMutex);
    d->notReached.append({category, folder, records, from});
}

bool RecoverNatManager::claimAbsentFile(int category, const QString &key, bool copies)
{
    const QString file = absentEntry(category, key);
    std::lock_guard<std::mutex> locker(d->absentMutex);
    const auto entry = d->listedAbsent.find(file);
    if (entry != d->listedAbsent.end()) {
        // Copies of one message all leave it to the entry; else each
        // mention answers one entry of its key.
        if (!copies && --entry.value() == 0)
            d->listedAbsent.erase(entry);
        return false;
    }
    if (!copies)
        return true;
    if (d->namedAbsent.contains(file))
        return false;
    d->namedAbsent.insert(file);
    return true;
}

void RecoverNatManager::slotError(RecoverError::ErrorType err)
{
    if (d->running || !d->overEmitted)
        d->stopOn(err);
}
