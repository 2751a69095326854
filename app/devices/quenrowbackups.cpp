// quenrow-backups: lists the iTunes backups this computer holds, or scans one
// backup through the scan worker, as JSON Lines on stdout. It writes nothing:
// its log goes to QUENROW_LOG_DIR when that names a folder, else to stderr.

#include "decryptionpart.h"
#include "jsonline.h"
#include "scanitunesbackupmanage.h"
#include "stopflag.h"
#include "stopsignals.h"
#include "toolusage.h"
#include "vlog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>

namespace
{
    QMutex outputMutex;

    void printLine(const std::string &line)
    {
        QMutexLocker locker(&outputMutex);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    void printSignal(const char *name)
    {
        printLine(JsonLine().add("signal", std::string(name)).str());
    }

    const char kUsage[] = "usage: quenrow-backups [--folder DIR]\n"
                          "       quenrow-backups --scan DIR --categories N[,N...]\n";
    const char kStopped[] = "quenrow-backups: stopped\n";

    int usage(const QString &error)
    {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return ToolUsage::print(kUsage, false);
    }

    // A folder named on the command line that cannot be read is told with
    // the system's reason, one that a decryption did not finish as such;
    // false then.
    bool readableFolder(const QString &folder)
    {
        errno = 0;
        DIR *dir = ::opendir(QFile::encodeName(folder).constData());
        if (!dir) {
            std::fprintf(stderr, "quenrow-backups: cannot read %s: %s\n", qPrintable(folder),
                         std::strerror(errno ? errno : EIO));
            return false;
        }
        ::closedir(dir);
        const std::string refused = DecryptionPart::refusal(folder.toStdString());
        if (!refused.empty()) {
            std::fprintf(stderr, "quenrow-backups: %s\n", refused.c_str());
            return false;
        }
        return true;
    }

    bool parseCategories(const QString &text, QList<int> *out)
    {
        for (const QString &part : text.split(',')) {
            bool ok = false;
            const int value = part.trimmed().toInt(&ok, 10);
            if (!ok || value < 0)
                return false;
            out->append(value);
        }
        return !out->isEmpty();
    }

    int listBackups(QCoreApplication &app, const QString &folder)
    {
        // The listing only reads: a stop ends it at once, between two lines.
        StopSignals::onSignal(&app, [] {
            outputMutex.lock();
            std::fputs(kStopped, stderr);
            std::_Exit(1);
        });
        ScaniTunesBackupManage manager;
        QObject::connect(
            &manager, &ScaniTunesBackupManage::sigBackupsListInfo, &manager,
            [](const QMap<QString, QString> &info) {
                JsonLine line;
                for (auto it = info.begin(); it != info.end(); ++it)
                    line.add(it.key().toUtf8().constData(), it.value().toStdString());
                printLine(line.str());
            },
            Qt::DirectConnection);
        QObject::connect(&manager, &ScaniTunesBackupManage::sigScanBackupsListStop, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        manager.scanBackupsList(folder);
        const int code = app.exec();
        manager.quitScan();
        // A stop the loop had no turn for before the listing ended.
        if (!StopSignals::caught())
            return code;
        std::fputs(kStopped, stderr);
        return 1;
    }

    int scanBackup(QCoreApplication &app, const QString &folder, const QList<int> &categories)
    {
        // The media a scan takes out go to a folder of the run's own, not to
        // the program's cache in the caller's home: this tool only reads.
        QTemporaryDir media;
        if (!media.isValid()) {
            std::fprintf(stderr, "quenrow-backups: no temporary folder for the scan: %s\n",
                         qPrintable(media.errorString()));
            return 1;
        }
        // The scan stops as the stop button stops it; its end comes as ever.
        // Asked at the next event too: the worker may print on while the
        // loop has not yet turned.
        static ScaniTunesBackupManage *scanning = nullptr;
        static std::atomic<bool> stopAsked {false};
        const auto stop = [] {
            if (!stopAsked.exchange(true))
                scanning->stopScanBackupsDb();
        };
        ScaniTunesBackupManage manager([stop](int, int status, int kind, int value, const void *) {
            printLine(JsonLine().add("status", status).add("kind", kind).add("value", value).str());
            if (StopSignals::caught())
                stop();
        });
        scanning = &manager;
        StopSignals::onSignal(&app, stop);
        QObject::connect(
            &manager, &ScaniTunesBackupManage::sigScanBackupsDbStart, &manager,
            [] { printSignal("sigScanBackupsDbStart"); }, Qt::DirectConnection);
        QObject::connect(
            &manager, &ScaniTunesBackupManage::sigScanBackupsDbStop, &manager,
            [] { printSignal("sigScanBackupsDbStop"); }, Qt::DirectConnection);
        QObject::connect(&manager, &ScaniTunesBackupManage::sigScanBackupsDbStop, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        manager.scanBackupsDb(categories, folder, QString(), false, media.path());
        const int code = app.exec();
        // The worker may still be telling the scan's end through the
        // manager: it ends before the manager goes.
        manager.quitScan();
        manager.waitScanQuit(ULONG_MAX);
        if (!StopSignals::caught())
            return code;
        std::fputs(kStopped, stderr);
        return 1;
    }
}

namespace
{
    // From the start, before the libraries' own: a signal then waits in the
    // loop as one that comes later.
    void catchFromStart()
    {
        StopSignals::catchSignals();
    }
}

QUENROW_CATCH_FROM_START(catchFromStart);

int main(int argc, char **argv)
{
    // Caught from the start: a signal before the loop runs waits there.
    StopSignals::catchSignals();
    QCoreApplication app(argc, argv);
    vlogInitCommandLine();
    QCommandLineParser parser;
    parser.addOption({{"h", "help"}, "Print the usage."});
    parser.addOption({"folder", "Read only this backup folder.", "DIR"});
    parser.addOption({"scan", "Scan this backup folder.", "DIR"});
    parser.addOption({"categories", "Comma-separated category flags to scan.", "LIST"});
    if (!parser.parse(app.arguments()))
        return usage(parser.errorText());
    if (parser.isSet("help"))
        return ToolUsage::print(kUsage, true);
    if (!parser.positionalArguments().isEmpty())
        return usage("unexpected argument: " + parser.positionalArguments().first());

    if (parser.isSet("scan")) {
        QList<int> categories;
        if (parser.isSet("folder") || !parser.isSet("categories") || parser.value("scan").isEmpty()
            || !parseCategories(parser.value("categories"), &categories))
            return usage("--scan needs a folder and --categories with decimal flags");
        if (!readableFolder(parser.value("scan")))
            return 1;
        return scanBackup(app, parser.value("scan"), categories);
    }
    if (parser.isSet("categories"))
        return usage("--categories goes with --scan");
    if (parser.isSet("folder") && parser.value("folder").isEmpty())
        return usage("--folder needs a folder");
    if (parser.isSet("folder") && !readableFolder(parser.value("folder")))
        return 1;
    return listBackups(app, parser.value("folder"));
}
