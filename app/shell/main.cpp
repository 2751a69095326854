#include "afterfirstpaint.h"
#include "analyticstracker.h"
#include "buttoneventfilter.h"
#include "crashreporter.h"
#include "dpiscale.h"
#include "fileutils.h"
#include "heartbeat.h"
#include "lapplication.h"
#include "leftovercopies.h"
#include "maininterfacefrm.h"
#include "mediacache.h"
#include "quitsequence.h"
#include "settingsentry.h"
#include "shellconstants.h"
#include "shellinit.h"
#include "stopsignals.h"
#include "vlog.h"
#include "widgetkit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <csignal>

namespace
{
    QString signalName(int number)
    {
        switch (number) {
        case SIGTERM:
            return QStringLiteral("SIGTERM");
        case SIGINT:
            return QStringLiteral("SIGINT");
        case SIGHUP:
            return QStringLiteral("SIGHUP");
        default:
            return QStringLiteral("signal %1").arg(number);
        }
    }
}

int main(int argc, char *argv[])
{
    // Qt reads the scale when the application object starts: before it.
    float dpi = 0;
    const float scale = computeDpiScale(dpi);
    const QString scaleText = QString::number(double(scale), 'g', 6);
    qputenv("QT_SCALE_FACTOR", scaleText.toUtf8());
    qputenv("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING", "1");
    // Qt would keep its own QML modules, compiled, in the person's cache
    // folder as files anyone may read; ours are compiled into the program.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);

    LApplication app(argc, argv);
    if (LApplication::isRunning())
        return 0;
    // From here a signal ends the program as the window's close with Exit
    // does, without asking, once the loop runs: no helper outlives it and
    // no copy stays behind. One before the window waits for it.
    const bool signalsCaught = StopSignals::catchSignals({SIGTERM, SIGINT, SIGHUP});
    // Tests of work that never ends wait for it shorter than the quit's 30 s.
    bool limitGiven = false;
    const int quitLimitMs = qEnvironmentVariableIntValue("QUENROW_TEST_QUIT_LIMIT_MS", &limitGiven);
    if (limitGiven && quitLimitMs >= 0 && quitLimitMs < 30000)
        QuitSequence::setWorkLimit(quitLimitMs);

    QCoreApplication::setOrganizationName(ShellConstants::OrganizationName);
    QCoreApplication::setOrganizationDomain(ShellConstants::OrganizationName);
    QCoreApplication::setApplicationName(ShellConstants::ApplicationName);
    // The window is matched to resources/quenrow.desktop by docks, which
    // show its launcher entry's progress there.
    QGuiApplication::setDesktopFileName(QStringLiteral("quenrow"));
    Heartbeat::startFromEnvironment();

    vlogInit();
    vlogInfo(QStringLiteral("app start, version: %1").arg(ShellConstants::Version));
    vlogInfo(QStringLiteral("dpiX: %1 dpi: %2").arg(double(dpi)).arg(scaleText));
    vlogInfo(QStringLiteral("app start, version: %1,gpu").arg(ShellConstants::Version));
    if (!signalsCaught)
        vlogError(QStringLiteral("SIGTERM, SIGINT and SIGHUP could not be caught: they end the program at once"));
    setupCrashReporter(SettingsEntry::instance()->logPath(), ShellConstants::Version);

    // What an earlier run left is cleaned up by the one instance only:
    // another may still read its own. The media cache goes aside before
    // anything of this run can write there; the person's cache folder,
    // where Qt keeps its compiled QML too, is theirs alone.
    const bool onlyInstance = LApplication::isOnlyInstance();
    if (onlyInstance) {
        makePrivateFolder(QFileInfo(SettingsEntry::instance()->cacheMediaPath()).path());
        MediaCache::setAside();
    }

    ButtonEventFilter filter;
    app.installEventFilter(&filter);
    initWidgetKit();
    initShell();
    app.startMainWindow();
    MainInterfaceFrm *window = app.mainWindow();
    StopSignals::onSignalNumber(window, [window](int number) { window->quitUnasked(signalName(number)); });
    // Its sending loads the network's plugins on a worker, which would hold
    // the loader beside the window's own start: told once the window shows;
    // so is the look for the rest of what a crash or a kill left.
    runAfterFirstPaint(app.mainWindow(), [onlyInstance] {
        trackEvent("Lifecycle", "Start");
        if (onlyInstance)
            LeftoverCopies::removeInBackground();
    });
    const int code = app.exec();
    // The loop ended without the window's quit (the session manager ended
    // the program): the same way out as a signal's, without questions, its
    // dialogs hidden and its page quiet, so that nothing waits for a click
    // while the work stops, no worker outlives the store and no decrypted
    // copy stays behind.
    window->quitUnasked(QStringLiteral("session ended"));
    Heartbeat::writeProcessReport();
    return code;
}
