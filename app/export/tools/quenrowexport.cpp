// quenrow-export: scans a backup into the record store, checks every record
// (or only those named by --check) and exports the chosen categories as the
// Recover button does; prints one JSON line with the run's counters.
//
//   quenrow-export --backup DIR --categories N[,N...] --out DIR [--check TYPE:ROWS ...]
//
// TYPE is a category id, ROWS the rows of its list as quenrow-store-dump
// prints them ("0,3,4"), or "all".

#include "chatexportjobs.h"
#include "copyproxy.h"
#include "exportleftovers.h"
#include "recovernatmanager.h"
#include "scanitunesbackupmanage.h"
#include "stopflag.h"
#include "stopsignals.h"
#include "storescan.h"
#include "toolusage.h"

#include <devicedata.h>
#include <deviceparser.h>
#include <recordaccess.h>
#include <thumbnailsessionmanager.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTranslator>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace DeviceData;

// At global scope, as Q_INIT_RESOURCE requires.
static void registerTranslations()
{
    Q_INIT_RESOURCE(quenrow_translations);
}

namespace
{
    // The records of one list to check: every one, or those rows.
    struct CheckSpec
    {
        int type = 0;
        bool all = false;
        QList<int> rows;
    };

    struct Options
    {
        QString backup;
        QString out;
        QList<int> categories;
        QList<CheckSpec> checks; // empty: every record
    };

    int usage(bool helpAsked = false)
    {
        return ToolUsage::print(
            "usage: quenrow-export --backup DIR --categories N[,N...] --out DIR [--check TYPE:ROWS ...]\n"
            "       ROWS: store rows as quenrow-store-dump prints them (N[,N...]), or all\n",
            helpAsked);
    }

    bool isSessionStore(int type)
    {
        return type == WhatsAppAttachment || type == LineAttachment;
    }

    bool parseCheck(const QString &text, CheckSpec *spec)
    {
        const int colon = text.indexOf(':');
        if (colon <= 0)
            return false;
        bool ok = false;
        spec->type = text.left(colon).toInt(&ok, 10);
        if (!ok || spec->type <= 0)
            return false;
        const QString rows = text.mid(colon + 1);
        if (rows == QLatin1String("all")) {
            spec->all = true;
            return true;
        }
        // A chat attachment list is kept per kind: only all of it is named.
        if (isSessionStore(spec->type))
            return false;
        for (const QString &part : rows.split(',')) {
            const int row = part.toInt(&ok, 10);
            if (!ok || row < 0)
                return false;
            spec->rows.append(row);
        }
        return !spec->rows.isEmpty();
    }

    bool parse(const QStringList &args, Options &options, bool *helpAsked)
    {
        for (int i = 1; i < args.size(); ++i) {
            const QString &arg = args.at(i);
            if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
                *helpAsked = true;
                return false;
            }
            if (i + 1 >= args.size())
                return false;
            if (arg == "--backup") {
                options.backup = args.at(++i);
            } else if (arg == "--out") {
                options.out = args.at(++i);
            } else if (arg == "--categories") {
                if (!parseCategoryIds(args.at(++i), &options.categories))
                    return false;
            } else if (arg == "--check") {
                CheckSpec spec;
                if (!parseCheck(args.at(++i), &spec))
                    return false;
                options.checks.append(spec);
            } else {
                return false;
            }
        }
        if (options.categories.isEmpty() || options.backup.isEmpty() || options.out.isEmpty())
            return false;
        // Sources are told apart by their form: a local one is absolute.
        options.backup = QFileInfo(options.backup).absoluteFilePath();
        options.out = QFileInfo(options.out).absoluteFilePath();
        return true;
    }

    // Every record of the store gets the state, as the views write it when
    // the user checks or unchecks everything.
    void setEveryState(int state)
    {
        DeviceParser *parser = DeviceParser::instance();
        const QMap<int, QList<QVariant>> lists = parser->recordMap(DeviceGroup);
        for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
            QList<QVariant> list = it.value();
            if (DeviceData::setCheckStates(list, state) > 0)
                parser->setRecords(DeviceGroup, it.key(), list);
        }
        for (int scanType : {int(WhatsAppAttachment), int(LineAttachment)}) {
            const QMap<int, QList<QVariant>> kinds = parser->sessionMap(scanType);
            for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
                QList<QVariant> list = it.value();
                if (DeviceData::setCheckStates(list, state) > 0)
                    parser->setSessionRecords(scanType, it.key(), list);
            }
        }
    }

    // Only the named records are checked; false, with a message, for a row
    // the store does not hold.
    bool checkOnly(const QList<CheckSpec> &checks)
    {
        setEveryState(0);
        DeviceParser *parser = DeviceParser::instance();
        for (const CheckSpec &spec : checks) {
            if (isSessionStore(spec.type)) {
                const QMap<int, QList<QVariant>> kinds = parser->sessionMap(spec.type);
                for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
                    QList<QVariant> list = it.value();
                    DeviceData::setCheckStates(list, 2);
                    parser->setSessionRecords(spec.type, it.key(), list);
                }
                continue;
            }
            QList<QVariant> list = parser->records(DeviceGroup, spec.type);
            if (spec.all)
                DeviceData::setCheckStates(list, 2);
            for (int row : spec.rows) {
                if (row >= list.size()) {
                    std::fprintf(stderr, "quenrow-export: category %d has no row %d (it holds %d)\n", spec.type, row,
                                 int(list.size()));
                    return false;
                }
                DeviceData::setCheckState(list[row], 2);
            }
            parser->setRecords(DeviceGroup, spec.type, list);
        }
        return true;
    }

    struct Summary
    {
        QString root;
        int total = 0;
        int processed = 0;
        int succeeded = 0;
        int error = 0;
        bool stopped = false;
        double seconds = 0;
    };

    // The one line on stdout.
    void printSummary(const Summary &summary)
    {
        QJsonObject line;
        line.insert("root", summary.root);
        line.insert("total", summary.total);
        line.insert("processed", summary.processed);
        line.insert("succeeded", summary.succeeded);
        line.insert("error", summary.error);
        line.insert("stopped", summary.stopped);
        line.insert("seconds", summary.seconds);
        const QByteArray text = QJsonDocument(line).toJson(QJsonDocument::Compact);
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    // Why the run stopped; every file it did not write is named above it.
    QString reasonOf(const RecoverNatManager *manager)
    {
        const int error = manager->errorType();
        switch (error) {
        case RecoverError::NotEnoughSpace: return QStringLiteral("the run stopped: the disk is full");
        case RecoverError::DiskNotFound:
            if (manager->madeRoot())
                return QStringLiteral("the run stopped: the export folder is gone");
            return QStringLiteral("the export folder cannot be made: %1: %2")
                .arg(QFileInfo(manager->recoverPath()).path(), qt_error_string(manager->rootError()));
        default: return QStringLiteral("the run stopped: error %1").arg(error);
        }
    }

    // Why a run's folder cannot be made in out, looked at without making
    // anything: the errno, or 0 when it can be tried.
    int outFolderError(const QString &out)
    {
        QString there = out;
        struct stat info;
        while (::stat(QFile::encodeName(there).constData(), &info) != 0) {
            if (errno != ENOENT)
                return errno;
            const QString parent = QFileInfo(there).path();
            if (parent == there)
                return ENOENT;
            there = parent;
        }
        if (!S_ISDIR(info.st_mode))
            return ENOTDIR;
        return ::access(QFile::encodeName(there).constData(), W_OK | X_OK) == 0 ? 0 : errno;
    }

    // The folder the engine's copies of the scan go to, named after this
    // process and held locked while it lives. Those that killed runs of
    // this user's left (their process gone, nobody holding them) go first:
    // only folders of that name, never through a link.
    class WorkFolder
    {
    public:
        WorkFolder()
        {
            const QString temporary = QDir::tempPath();
            removeStale(temporary);
            QByteArray pattern = QFile::encodeName(
                QStringLiteral("%1/quenrow-export-%2-XXXXXX").arg(temporary).arg(qint64(::getpid())));
            if (!::mkdtemp(pattern.data())) {
                m_error = errno;
                return;
            }
            m_fd = ::open(pattern.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (m_fd < 0 || ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
                m_error = errno;
                remove();
                return;
            }
            m_path = QFile::decodeName(pattern);
        }
        ~WorkFolder() { remove(); }

        bool isValid() const { return !m_path.isEmpty(); }
        int error() const { return m_error; }
        QString path() const { return m_path; }

        void remove()
        {
            const QByteArray path = QFile::encodeName(m_path);
            const int parent = path.isEmpty() ? -1
                                              : ::open(QFile::encodeName(QFileInfo(m_path).path()).constData(),
                                                       O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (parent >= 0) {
                ExportLeftovers::removeTree(parent, QFile::encodeName(QFileInfo(m_path).fileName()).constData());
                ::close(parent);
            }
            if (m_fd >= 0)
                ::close(m_fd);
            m_fd = -1;
            m_path.clear();
        }

    private:
        static void removeStale(const QString &temporary)
        {
            static const QRegularExpression ours(QStringLiteral("^quenrow-export-([0-9]+)-[A-Za-z0-9]{6}$"));
            const int parent = ::open(QFile::encodeName(temporary).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (parent < 0)
                return;
            DIR *dir = ::fdopendir(::dup(parent));
            while (dir) {
                dirent *entry = ::readdir(dir);
                if (!entry)
                    break;
                const QRegularExpressionMatch match = ours.match(QFile::decodeName(entry->d_name));
                struct stat info;
                if (!match.hasMatch()
                    || ::fstatat(parent, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode)
                    || info.st_uid != ::geteuid())
                    continue;
                const pid_t owner = pid_t(match.captured(1).toLongLong());
                if (owner <= 0 || ::kill(owner, 0) == 0 || errno != ESRCH)
                    continue;
                const int fd = ::openat(parent, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                // A process of another namespace may hold it under a pid not
                // seen here: its lock tells.
                if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
                    ExportLeftovers::removeTree(parent, entry->d_name);
                if (fd >= 0)
                    ::close(fd);
            }
            if (dir)
                ::closedir(dir);
            ::close(parent);
        }

        QString m_path;
        int m_fd = -1;
        int m_error = 0;
    };

    // Tests hold a run at a known point: with QUENROW_TEST_PAUSE_AT=N it
    // stops itself (SIGSTOP) once N files of the export took their names
    // (0: once a copy has written part of its file, each copy then held
    // there until a signal's stop reaches it, so that none ends whole
    // however slow the loop is to take the signal), with "end" once every
    // file is written, before the flush; a SIGCONT lets it go on.
    void pauseForTests(RecoverNatManager *manager)
    {
        const QByteArray at = qgetenv("QUENROW_TEST_PAUSE_AT");
        if (at.isEmpty())
            return;
        if (at == "end") {
            RecoverNatManager::setClosingHook([] { std::raise(SIGSTOP); });
            return;
        }
        bool ok = false;
        const int files = at.toInt(&ok);
        if (!ok || files < 0)
            return;
        static std::atomic<int> written{0};
        static std::atomic<bool> paused{false};
        CopyProxy *proxy = CopyProxy::instance();
        if (files == 0) {
            QObject::connect(proxy, &CopyProxy::sigCopyProcess, manager, [manager](const QString &, const QString &text) {
                if (text.isEmpty())
                    return;
                if (!paused.exchange(true))
                    std::raise(SIGSTOP);
                // The stop marks the copies before the run: once the run
                // says so, this copy ends at its next look.
                while (!manager->wasStopped())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }, Qt::DirectConnection);
            return;
        }
        QObject::connect(proxy, &CopyProxy::sigCopyResult, manager, [files](const QString &, const QString &, bool ok) {
            if (ok && ++written >= files && !paused.exchange(true))
                std::raise(SIGSTOP);
        }, Qt::DirectConnection);
    }
}

namespace
{
    // From the start, before the libraries' own: a signal then stops the
    // run as one that comes later.
    void catchFromStart()
    {
        StopSignals::catchSignals();
    }
}

QUENROW_CATCH_FROM_START(catchFromStart);

int main(int argc, char **argv)
{
    // Caught from the start: a signal during the scan stops the run as soon
    // as it begins.
    StopSignals::catchSignals();
    QCoreApplication app(argc, argv);
    Options options;
    bool helpAsked = false;
    if (!parse(app.arguments(), options, &helpAsked))
        return usage(helpAsked);
    // The pages and tables in the window's English, word for word.
    registerTranslations();
    QTranslator english;
    if (english.load(QStringLiteral(":/translations/en-us.qm")))
        QCoreApplication::installTranslator(&english);

    bool stopRequested = false;
    RecoverNatManager *manager = nullptr;
    StopSignals::onSignal(&app, [&stopRequested, &manager] {
        stopRequested = true;
        // The run still ends, once no copy is in flight.
        if (manager)
            manager->stop();
        else
            ScaniTunesBackupManage::instance()->stopScanBackupsDb();
    });

    // What a decryption did not finish is no backup; a folder that cannot be
    // made is told before anything is scanned or made.
    if (const int refused = refuseUnfinishedBackup("quenrow-export", options.backup))
        return refused;
    if (const int error = outFolderError(options.out)) {
        printSummary(Summary{QString(), 0, 0, 0, RecoverError::DiskNotFound, true, 0.0});
        std::fprintf(stderr, "quenrow-export: the export folder cannot be made: %s: %s\n", qPrintable(options.out),
                     qPrintable(qt_error_string(error)));
        return 1;
    }
    WorkFolder work;
    if (!work.isValid()) {
        std::fprintf(stderr, "quenrow-export: no temporary folder: %s: %s\n", qPrintable(QDir::tempPath()),
                     qPrintable(qt_error_string(work.error())));
        return 1;
    }
    // A signal before the scan began stops it as one during it does.
    if (!StopSignals::caught())
        scanBackupIntoStore(options.backup, options.categories, work.path());
    stopRequested = stopRequested || StopSignals::caught();
    // What could not be read is told before the export of the rest; a
    // scan cut short by a stop is neither checked nor told as unreadable.
    const int scanStatus = stopRequested ? 0 : reportScanErrors("quenrow-export");
    if (!stopRequested && backupWasUnreadable()) {
        work.remove();
        std::_Exit(scanStatus);
    }
    if (options.checks.isEmpty()) {
        setEveryState(2);
    } else if (!stopRequested && !checkOnly(options.checks)) {
        work.remove();
        std::_Exit(2);
    }

    if (stopRequested) {
        // Stopped during the scan: the export never begins, and no folder
        // is made for it.
        printSummary(Summary{QString(), 0, 0, 0, 0, true, 0.0});
        std::fputs("quenrow-export: stopped\n", stderr);
        ThumbnailSessionManager::instance()->stopAll();
        work.remove();
        std::_Exit(1);
    }

    // As the export pages ask: the backup's model name and WhatsApp owner.
    ScaniTunesBackupManage *backups = ScaniTunesBackupManage::instance();
    const QString model = backups->readProductTypefunc(options.backup);
    RecoverNatManager::setSourceNameProvider([model] { return model; });
    const QString owner = backups->getRegisterPhoneNum(options.backup);
    ChatExportJobs::setOwnerNumberProvider([owner](const std::atomic<bool> &) { return owner; });
    RecoverNatManager::setRecoverFolder(options.out);
    RecoverNatManager::setOverDelay(0);
    manager = RecoverNatManager::instance();
    pauseForTests(manager);

    QEventLoop loop;
    QObject::connect(manager, &RecoverNatManager::sigRecoverOver, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    const auto begun = std::chrono::steady_clock::now();
    manager->startRecover(withAttachments(options.categories));
    loop.exec();

    // A stop that came once every file was written ended nothing: the run
    // is whole, and says so everywhere.
    const bool stopped = manager->wasStopped();
    const int error = manager->errorType();
    // Only a folder that is there: a stop before the first file took it
    // back, and one moved away is no longer where it was made.
    const QString root = manager->recoverPath();
    Summary summary;
    summary.root = manager->madeRoot() && QFileInfo(root).isDir() ? root : QString();
    summary.total = manager->totalCount();
    summary.processed = manager->processedCount();
    summary.succeeded = manager->successCount();
    summary.error = error;
    // Every run that ended early: the person, a signal, the disk, the folder.
    summary.stopped = stopped || error != 0;
    // To the end of the flush that follows the last file, which the person
    // waits for too (as a sync after cp).
    summary.seconds = std::chrono::duration<double>(manager->endedAt() - begun).count();
    printSummary(summary);

    int status = scanStatus;
    // Each file that was not written, and why (a stopped run's copies fail
    // by being stopped); each one of several of its name, written, too.
    const QVector<RecoverFailure> failures = stopped ? QVector<RecoverFailure>() : manager->failures();
    for (const RecoverFailure &failure : failures) {
        std::fprintf(stderr, "%s\n", RecoverNatManager::failureLine(failure, root).toUtf8().constData());
        if (RecoverError::isFailure(failure.error))
            status = 3;
    }
    if (error != 0) {
        std::fprintf(stderr, "quenrow-export: %s\n", qPrintable(reasonOf(manager)));
        status = 1;
    } else if (stopped) {
        std::fputs("quenrow-export: stopped\n", stderr);
        status = 1;
    }
    ThumbnailSessionManager::instance()->stopAll();
    work.remove();
    // The store and the copy threads need no orderly teardown at exit.
    std::_Exit(status);
}
