// quenrow-devicebackup: backs the connected device up through the program's
// backup manager and prints each of its signals as a JSON line on stdout.

#include "mobiledevicebackupmanager.h"
#include "stopflag.h"
#include "stopsignals.h"
#include "toolusage.h"
#include "vlog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

namespace
{
    // Shared by the error path and --help.
    const char kUsage[] =
        "usage: quenrow-devicebackup --target DIR --udid UDID [--version V] [--categories N[,N...]]\n";

    // Puts the error on stderr, then returns whatever ToolUsage::print returns for the usage text,
    // which main passes on as its exit code.
    int usage(const QString &error)
    {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return ToolUsage::print(kUsage, false);
    }

    // The signal's parameters as a JSON array, trailing nulls left out.
    void printSignal(const char *name, const QVariantList &values)
    {
        // At least one value is kept: {0, 2, null, null} prints [0,2], while {null} prints [null].
        int count = values.size();
        while (count > 1 && values[count - 1].isNull())
            --count;
        QJsonArray array;
        for (int i = 0; i < count; ++i)
            array.append(QJsonValue::fromVariant(values[i]));
        // One compact object per line, keyed by the signal's name, e.g. {"taskProgress":[0,2]}.
        // The flush lets a reader on the pipe see each line as soon as it is written.
        const QByteArray line = QJsonDocument(QJsonObject {{name, array}}).toJson(QJsonDocument::Compact);
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    // Empty text succeeds with nothing appended. Each comma-separated part is trimmed and read in
    // base 10, so "1, 2" gives [1,2]. An empty, non-numeric or negative part fails, but parts
    // before it have already been appended: "1,x" leaves [1].
    bool parseCategories(const QString &text, QVector<int> *out)
    {
        if (text.isEmpty())
            return true;
        for (const QString &part : text.split(',')) {
            bool ok = false;
            const int value = part.trimmed().toInt(&ok, 10);
            if (!ok || value < 0)
                return false;
            out->append(value);
        }
        return true;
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
    StopSignals::catchSignals();
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, "print the usage");
    const QCommandLineOption target("target", "backup folder", "DIR");
    const QCommandLineOption udid("udid", "the device's identifier", "UDID");
    const QCommandLineOption version("version", "the device's product version", "V");
    const QCommandLineOption categories("categories", "data categories", "LIST");
    parser.addOptions({help, target, udid, version, categories});
    if (!parser.parse(app.arguments()))
        return usage(parser.errorText());
    if (parser.isSet(help))
        return ToolUsage::print(kUsage, true);
    if (!parser.positionalArguments().isEmpty())
        return usage("unexpected argument " + parser.positionalArguments().first());
    // A value that is present but empty is refused the same as a missing option.
    if (!parser.isSet(target) || parser.value(target).isEmpty() || !parser.isSet(udid)
        || parser.value(udid).isEmpty())
        return usage("--target and --udid are needed");
    QVector<int> chosen;
    if (!parseCategories(parser.value(categories), &chosen))
        return usage("bad --categories " + parser.value(categories));

    vlogInit();
    MobileDeviceBackupManager *manager = MobileDeviceBackupManager::instance();
    // The lambda keeps its own copy of the value, so it outlives this block.
    if (parser.isSet(version)) {
        const QString value = parser.value(version);
        manager->setVersionProvider([value] { return value; });
    }

    // Captured by reference: main's frame lives until app.exec() returns, so the handler can still
    // reach it.
    bool stopRequested = false;
    // Only asks the manager to stop. The exit then comes through taskProgress, like any other end.
    StopSignals::onSignal(&app, [manager, &stopRequested] {
        stopRequested = true;
        manager->stopBackup();
    });

    // Stays 1 unless task 0 reports state 0. ended lets only the first end decide the exit code.
    int exitCode = 1;
    bool ended = false;
    QObject::connect(manager, &MobileDeviceBackupManager::taskProgress, &app,
                     [&](int task, QVariant a, QVariant b, QVariant c) {
                         printSignal("taskProgress", {task, a, b, c});
                         if (task != 0)
                             return;
                         const int state = a.toInt();
                         // A later 3 inside the one-second delay is still printed, but ended keeps
                         // it from replacing this exit code.
                         if ((state == 0 || state == -1) && !ended) {
                             ended = true;
                             exitCode = state == 0 ? 0 : 1;
                             // A crash reports 3 half a second after its end.
                             QTimer::singleShot(1000, &app, [&app, &exitCode] { app.exit(exitCode); });
                         } else if (state == 3 && !ended) {
                             // The program never started: no other end follows.
                             ended = true;
                             app.exit(1);
                         }
                     });
    // Only printed; it never affects the exit.
    QObject::connect(manager, &MobileDeviceBackupManager::taskRequested, &app,
                     [](int task, QVariant a, QVariant b) { printSignal("taskRequested", {task, a, b}); });

    // Set as the device flow does before its backup.
    manager->setBackupPath(parser.value(target));
    // A refused start returns before the event loop, so no JSON line has been printed.
    if (!manager->startBackup(parser.value(target), parser.value(udid), chosen))
        return 1;
    const int code = app.exec();
    // A backup that ended well before the stop could take it stays whole.
    if (stopRequested && code != 0)
        std::fputs("quenrow-devicebackup: stopped\n", stderr);
    return code;
}
