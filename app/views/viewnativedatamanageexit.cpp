// The scan-result page's exits: return, stop, quit, and the device flow's disconnection and errors.

#include "viewnativedatamanage.h"

#include "viewnativedatamanage_p.h"

#include "analysingdatafrm.h"
#include "analysisdatanullfrm.h"
#include "analyticstracker.h"
#include "categorytable.h"
#include "ctoolbar.h"
#include "devicebackupfailure.h"
#include "devicedata.h"
#include "deviceparser.h"
#include "flowlinks.h"
#include "icloudhelp.h"
#include "mediacache.h"
#include "mobiledevicebackupmanager.h"
#include "mobiledeviceobject.h"
#include "navigationitemview.h"
#include "processutils.h"
#include "recovernatmanager.h"
#include "scanitunesbackupmanage.h"
#include "settingsentry.h"
#include "thumbnailsessionmanager.h"
#include "xmessagebox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmapCache>
#include <QPushButton>
#include <QStackedLayout>

#include <utility>

using namespace DeviceData;
using namespace ScanPage;

// In each branch, a box result of 1 counts as the user's yes. The iCloud flow stops its download
// whether or not a scan runs; a running scan stops its backup and its scan. Both set userReturned,
// but the question asked after a finished scan does not.
bool ViewNativeDataManage::confirmReturn()
{
    const QStringList buttons{QObject::tr("Return"), QObject::tr("Cancel")};
    if (currentFlow() == Flow::ICloud) {
        if (XMessageBox::question(this, QString(),
                                  QObject::tr("Are you sure you want to return? You will need to re-download the "
                                              "data after returning."),
                                  buttons, 1, false)
            != 1)
            return false;
        d->userReturned = true;
        iCloudHelp::instance()->stopPullBackups();
        return true;
    }
    if (d->toolBar->isScanning()) {
        if (XMessageBox::question(this, QString(), QObject::tr("Scanning data, are you sure you want to return?"),
                                  buttons, 1, false)
            != 1)
            return false;
        d->userReturned = true;
        MobileDeviceBackupManager::instance()->stopBackup();
        scanner()->stopScanBackupsDb();
        return true;
    }
    return XMessageBox::question(this, QString(),
                                 QObject::tr("Are you sure you want to return? If you do, you need to scan data "
                                             "again."),
                                 buttons, 1, false)
        == 1;
}

void ViewNativeDataManage::goBack()
{
    if (confirmReturn())
        leavePage();
}

// The toolbar's back signal goes out first. The run counter then rises, so any result still queued
// for the old run is dropped; the timer stops, so no feed is applied to the cleared page.
void ViewNativeDataManage::leavePage()
{
    emit sigBackButtonClicked();
    ++d->run;
    d->feedTimer.stop();
    // A stopped scan's end shows nothing, and the page says it no longer scans.
    if (d->toolBar->isScanning())
        d->toolBar->stopScanning();
    // The page's own results go before the shared store is cleared, so no view reads records that
    // are being removed.
    clearResults();

    // These clear the program-wide state of the scan: the store's records, the thumbnail tasks and
    // the backup folders.
    DeviceParser::instance()->clearAll();
    ThumbnailSessionManager::instance()->clearTasks();
    SettingsEntry::instance()->cleanBackupFolders(false, true);
    // Moved aside first: the next scan makes the cache again at once.
    MediaCache::handOver();

    // The analysing page is shown again, ready for the next scan, then the pixmap cache and the
    // process's working set are trimmed.
    d->stack->setCurrentWidget(d->analysing);
    QPixmapCache::clear();
    trimProcessWorkingSet(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    ThumbnailSessionManager::instance();
}

void ViewNativeDataManage::confirmStopScan()
{
    // In the iCloud flow, stopping only ends the download, and stopRequested stays unset there.
    // Each flow still reports the click under its own event.
    if (currentFlow() == Flow::ICloud) {
        if (XMessageBox::question(this, QString(),
                                  QObject::tr("Downloading data from iCloud backup, are you sure you want to stop "
                                              "now? Data cannot be completely downloaded after stopping."),
                                  {QObject::tr("Stop"), QObject::tr("Cancel")}, 1, false)
            == 1) {
            iCloudHelp::instance()->stopPullBackups();
            trackFlowEvent("Click_Stop", "Click_StopDownload", "Click_Stop");
        }
        return;
    }
    if (XMessageBox::question(this, QString(),
                              QObject::tr("Are you sure you want to stop? If you do, some of the data scanning will "
                                          "fail."),
                              {QObject::tr("OK"), QObject::tr("Cancel")}, 1, false)
        != 1)
        return;
    // The flag is set before the services are told to stop, so the scan's end, whenever it
    // arrives, is seen as a stop the user asked for.
    d->stopRequested = true;
    MobileDeviceBackupManager::instance()->stopBackup();
    scanner()->stopScanBackupsDb();
    trackFlowEvent("Click_Stop", "Click_StopDownload", "Click_Stop");
}

bool ViewNativeDataManage::quit()
{
    // The question's text depends on whether the scan still runs; quitUnasked does the rest.
    const bool scanning = d->toolBar->isScanning();
    const QString text = scanning ? QObject::tr("Scanning data, are you sure you want to exit the program?")
                                  : QObject::tr("The scanning process is complete, are you sure you want to exit? If "
                                                "you exit, the scan results will not be saved.");
    if (XMessageBox::question(this, QString(), text, {QObject::tr("Exit"), QObject::tr("Cancel")}, 1, false) != 1)
        return false;
    quitUnasked();
    return true;
}

void ViewNativeDataManage::quitUnasked()
{
    // The flag is set even when no scan runs, so later handlers can tell the program is ending.
    d->quitting = true;
    // Only a running scan needs its services stopped; a finished page has nothing to stop.
    if (d->toolBar->isScanning()) {
        // Only asked to stop here: the quit waits for the worker's thread
        // from the event loop before anything it writes into goes.
        if (currentFlow() == Flow::ICloud)
            iCloudHelp::instance()->stopPullBackups();
        MobileDeviceBackupManager::instance()->stopBackup();
        scanner()->stopScanBackupsDb();
    }
}

void ViewNativeDataManage::resetUI()
{
    // Each visible text is set again in the current language, including the failure line's reason.
    d->analysing->updateSourceText();
    d->noData->updateSourceText();
    d->toolBar->resetUI();
    d->back->setText(QObject::tr("Back"));
    d->recover->setText(QObject::tr("Recover"));
    showFailureLine();
}

// The device is always released, even outside the device flow. Its device name is preferred and
// its display name is the fallback; the kept name is replaced only by a non-empty one.
void ViewNativeDataManage::setDeviceDisconnected(MobileDeviceObject *device, bool)
{
    QString name;
    if (device) {
        name = device->deviceName().isEmpty() ? device->displayName() : device->deviceName();
        device->deleteLater();
    }
    if (currentFlow() != Flow::Device)
        return;
    if (!name.isEmpty())
        d->deviceName = name;
    // The name is escaped because the boxes below wrap it in a font tag.
    const QString shown = d->deviceName.toHtmlEscaped();
    if (d->toolBar->isScanning()) {
        trackEvent("RecoverfromiOSDevice", "RecoverDataProcess", "DeviceDisconnec");
        // Told once, whether its unplugging or the backup's error comes first.
        if (std::exchange(d->lossTold, true))
            return;
        // The feed is applied first, so the total counts the records already announced before
        // choosing the box.
        applyFeed();
        if (d->navigation->totalCount() > 0) {
            XMessageBox::warning(this, QString(),
                                 QObject::tr("Your device (<font style='color:#558AF8;'>%1</font>) has been "
                                             "disconnected and scanning has been interrupted.The program will parse "
                                             "and display the successfully scanned data.")
                                     .arg(shown),
                                 {QObject::tr("OK")});
        } else if (d->awaitingBackup) {
            // Nothing scanned yet, and nothing will be: the backup is lost with the phone.
            XMessageBox::warning(this, QString(), DeviceBackupFailure::deviceLost().boxText(FlowLinks::errorCodeHelpPage()),
                                 {QObject::tr("OK")}, 1, true);
        } else {
            XMessageBox::warning(this, QString(),
                                 QObject::tr("Your device (<font style='color:#558AF8;'>%1</font>) has been "
                                             "disconnected and scanning has been interrupted.")
                                     .arg(shown),
                                 {QObject::tr("OK")});
        }
        return;
    }
    // With no scan running, the warning appears only when a ticked category comes from the phone;
    // the wait on the copy proxy comes first.
    if (CategoryTable::anyFromPhone(d->navigation->checkedCategories())) {
        RecoverNatManager::instance()->waitCopyProxy();
        XMessageBox::warning(this, QString(),
                             QObject::tr("The device (<font style='color:#558AF8;'>%1</font>) is disconnected, some "
                                         "data type recovery will fail!")
                                 .arg(shown),
                             {QObject::tr("OK")});
    }
}

void ViewNativeDataManage::setTaskRequested(int task, QVariant request, QVariant line)
{
    // Only the device flow's task 0 with a valid error is shown; every other request is ignored
    // here.
    if (currentFlow() != Flow::Device || task != 0 || !request.isValid())
        return;
    // In words where the program knows them; a lost phone once.
    const DeviceBackupFailure why = DeviceBackupFailure::fromError(request.toInt(), line.toString());
    // A lost device is reported once, sharing lossTold with setDeviceDisconnected; any other
    // failure shows its box every time.
    if (why.kind() == DeviceBackupFailure::DeviceLost && std::exchange(d->lossTold, true))
        return;
    XMessageBox::information(this, QString(), why.boxText(FlowLinks::errorCodeHelpPage()), {QObject::tr("OK")}, 1,
                             true);
}
