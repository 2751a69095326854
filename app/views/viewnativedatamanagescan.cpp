// The scan-result page's scan: its start, the live feed, the device flow's backup part, its end and result.

#include "viewnativedatamanage.h"

#include "viewnativedatamanage_p.h"

#include "abstractdataview.h"
#include "analysingdatafrm.h"
#include "analysisdatanullfrm.h"
#include "analyticstracker.h"
#include "categorytable.h"
#include "ctoolbar.h"
#include "devicedata.h"
#include "flowdevice.h"
#include "deviceparser.h"
#include "icloudhelp.h"
#include "mobiledevicebackupmanager.h"
#include "mobiledeviceconnect.h"
#include "modulemanager.h"
#include "navigationitemview.h"
#include "scanfailures.h"
#include "scanitunesbackupmanage.h"
#include "vlog.h"
#include "xmessagebox.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QStackedLayout>

#include <algorithm>
#include <limits>
#include <utility>

using namespace DeviceData;
using namespace ScanPage;

void ViewNativeDataManage::startScan(const QString &source, const QString &deviceSource)
{
    DeviceParser *store = DeviceParser::instance();
    const QList<int> ids = store->scanCategories(DeviceGroup).toList();
    ++d->run;
    clearResults();
    d->scanIds = ids;

    d->recover->setEnabled(false);
    d->navigation->setCategories(ids);
    d->switching = true;
    d->userReturned = false;
    d->stopRequested = false;
    d->mediaPending = false;
    d->awaitingBackup = false;
    d->awaitingDecryption = false;
    d->workerBusy = false;
    d->heldFolder.clear();
    d->backupFailed = false;
    d->lossTold = false;
    d->scanRunning = true;
    d->toolBar->setEnabled(true);

    d->stack->setCurrentWidget(d->analysing);
    d->toolBar->setBarType(0);
    d->toolBar->startScanning();
    store->resetRecords(DeviceGroup);
    // Nothing is checkable until this scan ends, whatever the last one left.
    store->setScanFinished(DeviceGroup, false);
    d->feedTimer.start();

    switch (ModuleManager::instance()->current()) {
    case ModuleManager::ICloudBackup:
        d->workerBusy = true;
        iCloudHelp::instance()->scanBackups(ids.toVector(), source);
        break;
    case ModuleManager::IOSDeviceSelectiveBackup: {
        // The phone's photos and videos now, the rest from its backup.
        QList<int> media;
        QList<int> rest;
        for (int id : ids)
            (CategoryTable::isFromPhone(id) ? media : rest).append(id);
        d->mediaPending = !rest.isEmpty();
        if (!media.isEmpty()) {
            d->workerBusy = true;
            scanner()->scanBackupsDb(media, source, deviceSource, true);
        }
        if (rest.isEmpty())
            break;
        if (MobileDeviceBackupManager::instance()->isRunning()) {
            // Handed over while the backup runs: its end comes as task 0.
            d->awaitingBackup = true;
        } else {
            // The backup ended before the hand-off: the folder is the
            // finished one, decrypted by the flow where it needed it. Taken
            // once this page shows, as a question may come with it.
            const int run = d->run;
            QTimer::singleShot(0, this, [this, run, source] {
                if (run == d->run && d->scanRunning)
                    takeBackup(source);
            });
        }
        break;
    }
    default:
        d->workerBusy = true;
        scanner()->scanBackupsDb(ids, source, QString(), false);
        break;
    }
    trackFlowEvent("StartScanData", "StartDownload", "StartScanData001");
    d->switching = false;
    const int run = d->run;
    QTimer::singleShot(BuildAheadDelayMs, this, [this, run] { buildViewAhead(run, 0); });
    // Nothing to scan at all ends at once.
    finishScan();
}

void ViewNativeDataManage::applyFeed()
{
    const ScanFeed::Batch batch = d->feed->take();
    if (batch.isEmpty())
        return;
    for (auto it = batch.counts.cbegin(); it != batch.counts.cend(); ++it)
        d->navigation->setCategoryCount(it.key(), it.value());

    DeviceParser *store = DeviceParser::instance();
    bool reload = false;
    // The counts and errors the scan's thread read when a category ended:
    // the store may be busy with the next one, and this thread would wait.
    const auto countOf = [&batch, store](int type) {
        const auto told = batch.finishedCounts.constFind(type);
        return told != batch.finishedCounts.cend() ? told.value() : storedCount(store, type);
    };
    for (int type : batch.finished) {
        const int count = countOf(type);
        d->navigation->setCategoryCount(type, count);
        vlogInfo(QStringLiteral("Scan type(%1) completed! count: %2").arg(type).arg(count));
        // The store sorts a category's attachments with it.
        const CategoryTable::Row *row = CategoryTable::find(type);
        const int attachment = row ? row->attachmentId : 0;
        if (attachment)
            d->navigation->setCategoryCount(attachment, countOf(attachment));
        reload = reload || (d->current >= 0 && (type == d->current || attachment == d->current));
    }
    // A category tells why it failed before it ends.
    if (!batch.finished.isEmpty())
        applyFailures(batch.hasErrors ? &batch.errors : nullptr);

    AbstractDataView *view = currentView();
    if (!view)
        return;
    if (reload) {
        reloadCurrent();
        return;
    }
    const auto loaded = d->loadedCounts.constFind(d->current);
    for (const ScanFeed::Record &record : batch.records) {
        // A record of the list the view was given is not added twice.
        if (loaded != d->loadedCounts.cend() && record.total <= loaded.value())
            continue;
        if (record.kind >= 0)
            view->appendItemByKind(record.kind, record.record);
        else
            view->appendItem(record.record);
    }
    for (const ScanFeed::SessionUpdate &update : batch.updates)
        view->updateItem(update.session, update.record);
}

void ViewNativeDataManage::slotScanDbStop()
{
    if (!d->scanRunning)
        return;
    d->workerBusy = false;
    if (!d->heldFolder.isEmpty()) {
        // The phone's part has ended: the backup's part now.
        const QString folder = std::exchange(d->heldFolder, QString());
        if (!d->stopRequested && !d->userReturned) {
            scanBackupPart(folder);
            return;
        }
        d->mediaPending = false;
    }
    finishScan();
}

void ViewNativeDataManage::finishScan()
{
    if (d->mediaPending || d->workerBusy || !d->scanRunning)
        return;
    d->scanRunning = false;
    applyFeed();
    trackFlowEvent("FinishScanData", "FinishDownload", "FinishScanData001");
    DeviceParser::instance()->setScanFinished(DeviceGroup, true);
    if (d->userReturned) {
        d->feedTimer.stop();
        return;
    }
    showScanResult();
}

void ViewNativeDataManage::showScanResult()
{
    // A backup that failed is no scan run to its end: no full bar.
    if (d->backupFailed)
        d->toolBar->hideScanWidgets();
    if (d->toolBar->isScanning())
        d->toolBar->stopScanning();
    const int run = d->run;
    QTimer::singleShot(ResultDelayMs, this, [this, run] { applyScanResult(run); });
}

void ViewNativeDataManage::applyScanResult(int run)
{
    // A return, a new scan or the program's end since: nothing of this one
    // is left to show.
    if (run != d->run || d->quitting)
        return;
    // A question is open (this page's, or one asking before the program
    // ends): the result waits for its answer instead of opening over it.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(ResultDelayMs, this, [this, run] { applyScanResult(run); });
        return;
    }
    d->feedTimer.stop();
    applyFeed();
    applyFailures();
    const qint64 total = d->navigation->totalCount();
    if (total == 0 && endUnreadBackup())
        return;
    // A category that could not be read is no proof that it is empty: the
    // page shows why instead of "No data found".
    if (total == 0 && d->failures.isEmpty()) {
        switch (currentFlow()) {
        case Flow::Device:
            trackEvent("RecoverfromiOSDevice", "RecoverDataProcess", "NoDataFoundPage");
            break;
        case Flow::ICloud:
            trackEvent("iCloudDownloadSituation", "NoiCloudData");
            break;
        case Flow::ITunes:
            trackEvent("RecoverfromiTunesBackup", "NoDataFoundPage001");
            break;
        }
        d->toolBar->hideScanWidgets();
        d->recover->setEnabled(false);
        d->toolBar->setEnabled(false);
        d->stack->setCurrentWidget(d->noData);
        vlogInfo(QStringLiteral("All scans completed! count: %1").arg(total));
        trackEvent("ScanRate", "ScanNoData");
        if (currentFlow() == Flow::ICloud && iCloudHelp::instance()->accountInfo() != 0) {
            trackEvent("iCloudDownloadSituation", "FailToDownloadiCloudData");
            XMessageBox::information(this, QString(),
                                     QObject::tr("Failed to download data! Please try again or sign in with another "
                                                 "Apple ID."),
                                     {QObject::tr("OK")});
        }
        return;
    }

    d->switching = true;
    if (AbstractDataView *view = currentView()) {
        // The store has sorted every category by now: the view gets its
        // list again, so that a tick on row r is the store's record r.
        reloadCurrent();
        view->setCheckEnabled(true);
        if (!CategoryTable::isChats(d->current)) {
            view->resetMessages();
            view->setMessageList(DeviceParser::instance()->records(DeviceGroup, d->current));
        }
    }
    refreshTypeCounts(true);
    d->navigation->enableChecking();
    d->switching = false;
    // The box in a turn of its own: the category shown first has just
    // been filled, and the window lays it out and paints it before. A
    // timer, not a queued call, so that the window's own events come first.
    QTimer::singleShot(ResultStepMs, this, [this, run, total] { tellScanResult(run, total); });
}

void ViewNativeDataManage::tellScanResult(int run, qint64 total)
{
    if (run != d->run || d->quitting)
        return;
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(ResultDelayMs, this, [this, run, total] { tellScanResult(run, total); });
        return;
    }
    d->recover->setEnabled(total > 0);
    d->toolBar->setEnabled(total > 0);
    vlogInfo(QStringLiteral("All scans completed! count: %1").arg(total));
    trackEvent("ScanRate", "ScanComplete");
    const int count = static_cast<int>(std::min<qint64>(total, std::numeric_limits<int>::max()));
    const QString text =
        currentFlow() == Flow::ICloud
            ? QObject::tr("<p><font style='color: #333333;'>%n piece(s) data has been downloaded, please recover your "
                          "data as soon as possible.</font></p><br/><font style='color: #D9001B;'>Note: Please go "
                          "back and download again if you can't find the data you need.</font>",
                          nullptr, count)
            : QObject::tr("<p><font style='color: #333333;'>%n data has been scanned completely, please recover your "
                          "data as soon as possible.</font></p><br/><font style='color: #D9001B;'>Note: The deleted "
                          "data will be overwritten easily as you keep using your device, so the program will scan "
                          "for different results each time. If you find the deleted data, it is recommended to "
                          "recover it as soon as possible.</font>",
                          nullptr, count);
    const QStringList failed = failedNames();
    if (failed.isEmpty())
        XMessageBox::success(this, QString(), text, {QObject::tr("OK")}, 1, true);
    else
        XMessageBox::warning(this, QString(), ScanFailures::withFailedNames(text, failed, d->failures),
                             {QObject::tr("OK")}, 1, true);
}

void ViewNativeDataManage::setTaskProgress(int task, QVariant result, QVariant data, QVariant fourth)
{
    if (!isSelectiveDeviceFlow())
        return;
    const int outcome = result.toInt();
    if (task == 0) {
        // Only the end of the backup this page waits for: one that ended
        // before the hand-off was taken with its folder, and a crash may
        // report twice.
        if (!d->awaitingBackup || (outcome != 0 && outcome != -1 && outcome != 3))
            return;
        d->awaitingBackup = false;
        if (outcome != 0) {
            d->backupFailed = true;
            endBackupPart();
            return;
        }
        const QString folder = data.toString();
        takeBackup(folder.isEmpty() ? MobileDeviceBackupManager::instance()->backupDataPath() : folder);
        return;
    }
    if (task != 1 || outcome != 0 || !d->awaitingDecryption)
        return;
    d->awaitingDecryption = false;
    if (d->stopRequested) {
        endBackupPart();
        return;
    }
    // The end tells its result; an end without one counts as done.
    if (fourth.isValid() && !fourth.toBool()) {
        // What failed: the disk, a folder, a damaged backup.
        const DecryptionFailure why = MobileDeviceBackupManager::instance()->decryptionFailure(data.toString());
        XMessageBox::information(this, QString(),
                                 why.boxText(QObject::tr("An error was encountered and the analysis device failed. "
                                                         "Please try again!"))
                                     .toHtmlEscaped(),
                                 {QObject::tr("OK")}, 1, true);
        d->backupFailed = true;
        FlowDevice::discardBackup(MobileDeviceBackupManager::instance()->backupPath());
        endBackupPart();
        return;
    }
    backupReady(data.toString());
}

void ViewNativeDataManage::takeBackup(const QString &folder)
{
    if (d->stopRequested) {
        endBackupPart();
        return;
    }
    MobileDeviceBackupManager *backups = MobileDeviceBackupManager::instance();
    // The folder says whether it is encrypted: a decrypted copy is not, and
    // the phone's answer may have changed since the backup.
    if (!backups->checkIOSBackupEncrypt(folder)) {
        backupReady(folder);
        return;
    }
    if (freeBytes(folder) < quint64(std::max<qint64>(0, backups->backupSize()))) {
        const int answer = XMessageBox::information(
            this, QString(), QObject::tr("There is not enough disk space to decrypt all backup. Do you want to continue?"),
            {QObject::tr("No"), QObject::tr("Continue")}, 2);
        if (answer != 2 || !d->scanRunning || d->stopRequested) {
            d->backupFailed = answer != 2;
            if (answer != 2)
                FlowDevice::discardBackup(backups->backupPath());
            endBackupPart();
            return;
        }
    }
    d->awaitingDecryption = true;
    const QFileInfo info(folder);
    backups->decryptBackupAsync(folder, QStringLiteral("%1/BackupDecrypt_%2").arg(info.path(), info.fileName()),
                                MobileDeviceConnect::instance()->backupPassword());
}

void ViewNativeDataManage::backupReady(const QString &folder)
{
    MobileDeviceBackupManager::instance()->setBackupDataPath(folder);
    if (d->stopRequested) {
        endBackupPart();
        return;
    }
    if (d->workerBusy) {
        // The phone's part still runs; a second request would replace its queue.
        d->heldFolder = folder;
        return;
    }
    scanBackupPart(folder);
}

void ViewNativeDataManage::scanBackupPart(const QString &folder)
{
    QList<int> rest = DeviceParser::instance()->scanCategories(DeviceGroup).toList();
    rest.erase(std::remove_if(rest.begin(), rest.end(), CategoryTable::isFromPhone), rest.end());
    d->mediaPending = false;
    d->workerBusy = true;
    scanner()->scanBackupsDb(rest, folder, QString(), false);
}

void ViewNativeDataManage::endBackupPart()
{
    // What was scanned stays browsable; the phone's part may still end first.
    d->mediaPending = false;
    d->heldFolder.clear();
    finishScan();
}
