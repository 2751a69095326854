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
#include "vlog.h"
#include "widgetkit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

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
    // the program): the same way out, without questions, so that no worker
    // outlives the store and no decrypted copy stays behind.
    QuitSequence::run();
    Heartbeat::writeProcessReport();
    return code;
}
