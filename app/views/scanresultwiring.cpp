/*
 * Connects the scan, cloud and export services to a scan-result page. Store and scan-worker
 * signals run directly on the emitting thread and only write into the page's shared ScanFeed,
 * which the page drains itself. Stop and export signals are queued to page slots, so those run on
 * the page's thread. A null service in Services is skipped.
 */
#include "scanresultwiring.h"

#include "categorytable.h"
#include "deviceparser.h"
#include "icloudhelp.h"
#include "recovernatmanager.h"
#include "scanfeed.h"
#include "scanitunesbackupmanage.h"
#include "viewnativedatamanage.h"
#include "viewnativedatamanage_p.h"

#include <memory>

namespace ScanResultWiring {

Services Services::standard()
{
    // The singleton instance of each service.
    return {ScaniTunesBackupManage::instance(), iCloudHelp::instance(), DeviceParser::instance(),
            RecoverNatManager::instance()};
}

void wire(ViewNativeDataManage *page, const Services &services)
{
    page->setScanner(services.scanner);
    const std::shared_ptr<ScanFeed> feed = page->feed();
    // The feed outlives a call in flight on the scan's thread: each
    // connection holds it, and the page undoes them when it goes.
    const auto keep = [page](const QMetaObject::Connection &connection) { page->keepConnection(connection); };
    if (DeviceParser *store = services.store) {
        // Direct connection: the lambda runs on the store's thread during the emit, and the feed
        // locks its own mutex for each add.
        keep(QObject::connect(
            store, &DeviceParser::dataReceived, store,
            [feed](DeviceData::GroupType, int type, const QVariant &record, int total) {
                feed->addRecord(type, record, total);
            },
            Qt::DirectConnection));
        // This signal carries the attachment kind, passed on through addKindRecord.
        keep(QObject::connect(
            store, &DeviceParser::dataReceivedV1, store,
            [feed](int scanType, int kind, const QVariant &record, int total) {
                feed->addKindRecord(scanType, kind, record, total);
            },
            Qt::DirectConnection));
        keep(QObject::connect(
            store, &DeviceParser::dataUpDate, store,
            [feed](DeviceData::GroupType, int type, const QString &session, const QVariant &record) {
                feed->addSessionUpdate(type, session, record);
            },
            Qt::DirectConnection));
        keep(QObject::connect(
            store, &DeviceParser::dataFinished, store,
            [feed, store](DeviceData::GroupType, int type) {
                // Read here, after the store let go of its lock: the window's
                // thread would wait for it while the store finishes the next
                // category.
                QMap<int, int> counts{{type, ScanPage::storedCount(store, type)}};
                // A category with attachments also reports its attachments' stored count, so both
                // arrive in the same finish.
                const CategoryTable::Row *row = CategoryTable::find(type);
                if (row && row->attachmentId)
                    counts.insert(row->attachmentId, ScanPage::storedCount(store, row->attachmentId));
                // The device group's errors are passed in full with every finish; the feed keeps
                // the latest set.
                feed->addFinished(type, counts, store->scanErrors(DeviceData::DeviceGroup));
            },
            Qt::DirectConnection));
    }
    if (ScaniTunesBackupManage *scanner = services.scanner) {
        // Start and stop set the feed's atomic flag at once, so the page can tell whether the
        // worker is in a request without waiting for queued events.
        keep(QObject::connect(
            scanner, &ScaniTunesBackupManage::sigScanBackupsDbStart, scanner,
            [feed] { feed->setWorkerRunning(true); }, Qt::DirectConnection));
        keep(QObject::connect(
            scanner, &ScaniTunesBackupManage::sigScanBackupsDbStop, scanner,
            [feed] { feed->setWorkerRunning(false); }, Qt::DirectConnection));
        // The same stop signal is also queued to the page. It is not kept with keepConnection; Qt
        // drops it when the page, its receiver, is destroyed.
        QObject::connect(scanner, &ScaniTunesBackupManage::sigScanBackupsDbStop, page,
                         &ViewNativeDataManage::slotScanDbStop, Qt::QueuedConnection);
    }
    // A cloud pull that ends goes to the same slot as a scan that ends.
    if (iCloudHelp *cloud = services.cloud)
        QObject::connect(cloud, &iCloudHelp::sigPullBackupsStop, page, &ViewNativeDataManage::slotScanDbStop,
                         Qt::QueuedConnection);
    if (RecoverNatManager *recover = services.recover) {
        // Export progress, file, reset and end signals reach the page queued, on the page's
        // thread.
        QObject::connect(recover, &RecoverNatManager::sigRecoverProgress, page,
                         &ViewNativeDataManage::onRecoverProgress, Qt::QueuedConnection);
        QObject::connect(recover, &RecoverNatManager::sigReocverFileProcess, page,
                         &ViewNativeDataManage::onRecoverFileProcess, Qt::QueuedConnection);
        QObject::connect(recover, &RecoverNatManager::sigResetFileProgress, page,
                         &ViewNativeDataManage::onResetFileProgress, Qt::QueuedConnection);
        QObject::connect(recover, &RecoverNatManager::sigRecoverOver, page, &ViewNativeDataManage::onRecoverOver,
                         Qt::QueuedConnection);
    }
}

} // namespace ScanResultWiring
