// The application events the main window answers, and their dialogs.

#include "maininterfacefrm.h"

#include "maininterfacefrm_p.h"

#include "aboutdialog.h"
#include "appevent.h"
#include "checkonlinetoolsversion.h"
#include "exportdeploydialog.h"
#include "upgradedialog.h"
#include "xmessagebox.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cmath>

UpgradeDialog *MainInterfaceFrm::upgradeDialog() const
{
    // Reused for every check; built hidden, at the first (its picture's
    // reading would load every image plugin before the window shows).
    if (!d->upgradeDialog) {
        auto *window = const_cast<MainInterfaceFrm *>(this);
        window->adoptUntranslated([window] {
            window->d->upgradeDialog = new UpgradeDialog(window);
            return window->d->upgradeDialog;
        });
    }
    return d->upgradeDialog;
}

void MainInterfaceFrm::customEvent(QEvent *event)
{
    const auto *appEvent = dynamic_cast<const AppEvent *>(event);
    if (!appEvent)
        return XFramelessWindow::customEvent(event);
    const QVariant data = appEvent->data();
    switch (int(event->type())) {
    case AboutEvent:
        showAbout();
        break;
    case UpdateCheckEvent:
        checkForUpdates();
        break;
    case UpdateResultEvent:
        onUpdateCheckResult(data.toMap());
        break;
    case ExportSettingsEvent:
        showExportSettings();
        break;
    case RestoreEvent:
        if (isMinimized()) {
            raise();
            QWidget::activateWindow();
            setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
            show();
        }
        break;
    case ITunesRunningEvent:
        warnITunesRunning();
        break;
    case CopyMessageEvent:
        handleCopyMessage(data);
        break;
    case TaskbarProgressVisibleEvent:
        setTaskbarProgressVisible(data.toBool());
        break;
    case TaskbarProgressValueEvent: {
        bool ok = false;
        const double percent = data.toDouble(&ok);
        if (!ok || !std::isfinite(percent))
            break;
        // Truncated, within the range (a cast of a double out of int's range
        // would be undefined).
        setTaskbarProgress(int(std::trunc(qBound(-1.0, percent, 101.0))));
        break;
    }
    default:
        break;
    }
}

void MainInterfaceFrm::showAbout()
{
    AboutDialog about(this);
    about.exec();
}

void MainInterfaceFrm::checkForUpdates()
{
    // The user's own check: the dialog waits, open, for the result.
    UpgradeDialog *dialog = upgradeDialog();
    dialog->showChecking();
    checkOnLineToolsVersion::instance()->checkUpdate();
    dialog->exec();
}

void MainInterfaceFrm::onUpdateCheckResult(const QVariantMap &result)
{
    const bool newer = result.value(QStringLiteral("CheckResult")).toInt() == 1;
    // The check at start with nothing to tell builds no dialog: its picture
    // would load every image plugin just after the window shows, and a
    // user's check later fills the dialog with its own result.
    if (!d->upgradeDialog && !newer)
        return;
    UpgradeDialog *dialog = upgradeDialog();
    dialog->showCheckResult(result);
    // Open: the user's check, which the result only fills. Hidden: the
    // check at start, which speaks only of a new version.
    if (!dialog->isVisible() && newer)
        dialog->exec();
}

void MainInterfaceFrm::showExportSettings()
{
    ExportDeployDialog settings(this);
    settings.exec();
}

void MainInterfaceFrm::warnITunesRunning()
{
    // The killer tells every few seconds while iTunes runs: one box at a time.
    if (d->iTunesWarningShown)
        return;
    d->iTunesWarningShown = true;
    XMessageBox::information(this, QString(),
                             QObject::tr("Don't open iTunes while the program is running, or the recovery will fail."),
                             {QObject::tr("OK")}, 1, false);
    d->iTunesWarningShown = false;
}

void MainInterfaceFrm::handleCopyMessage(const QVariant &data)
{
    if (!data.isValid()) {
        XMessageBox::information(this, QString(), QObject::tr("Please export the data locally for viewing."),
                                 {QObject::tr("OK")}, 1, false);
        return;
    }
    const auto request = data.value<QPair<QString, QVariant>>();
    if (request.first == QLatin1String("copy-message"))
        QGuiApplication::clipboard()->setText(request.second.toString());
}
