// The chat views in the scan-result page's view factory (see
// dataviewfactory.h): Messages, WhatsApp, LINE and the attachments of the
// last two; and what the shell hands the chat panes from its services.

#include "attachmenttableview.h"
#include "chatdatafolders.h"
#include "chatinit.h"
#include "dataviewfactory.h"
#include "devicedata.h"
#include "icloudhelp.h"
#include "linechat.h"
#include "natsmsview.h"
#include "scanitunesbackupmanage.h"
#include "scannedowner.h"
#include "settingsentry.h"
#include "tlsthreadstate.h"
#include "whatsappchat.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace
{
    // The tool bar pages of the chat views and of the attachment views.
    constexpr int ChatBar = 3;
    constexpr int OtherBar = 2;

    // The folders the panes may read pictures from: the scan's own and the
    // program's data folders, where device scans and pulls leave copies.
    // Finding and making them touches the disk: on a thread of their own,
    // one start after the other, so that the last start's folders stay.
    void setChatRoots(const QString &scanned)
    {
        static QThreadPool *const pool = [] {
            auto *one = new QThreadPool(qApp);
            one->setMaxThreadCount(1);
            return one;
        }();
        QtConcurrent::run(pool, [scanned] {
            SettingsEntry *settings = SettingsEntry::instance();
            ChatDataFolders::setRoots({scanned, settings->backupRootPath(), settings->cacheMediaPath()});
        });
    }

    void wireChatServices()
    {
        ScaniTunesBackupManage *scanner = ScaniTunesBackupManage::instance();
        // The owner is read from the backup, on a thread of the reads' own;
        // the export's WhatsApp job, on its thread, waits for the read.
        ScannedOwner &owner = ScannedOwner::instance();
        owner.setReader([scanner](const QString &backup) {
            const QString number = scanner->getRegisterPhoneNum(backup);
            // The engine hashes file names with OpenSSL.
            releaseThreadTlsState();
            return number;
        });
        // Told where the scan's signals are emitted, before anything can start
        // a Recover; the start is told right after its backup is set.
        QObject::connect(
            scanner, &ScaniTunesBackupManage::sigScanBackupsDbStart, qApp,
            [scanner] { ScannedOwner::instance().scanStarted(scanner->currentBackupPath()); }, Qt::DirectConnection);
        QObject::connect(
            scanner, &ScaniTunesBackupManage::sigScanBackupsDbStop, qApp,
            [] { ScannedOwner::instance().scanEnded(WhatsAppChat::setOwnerNumber); },
            Qt::DirectConnection);
        QObject::connect(
            scanner, &ScaniTunesBackupManage::sigScanBackupsDbStart, qApp,
            [scanner] {
                setChatRoots(scanner->currentBackupPath());
                // The window names the new backup's owner once it is read.
                WhatsAppChat::setOwnerNumber(QString());
            },
            Qt::QueuedConnection);
        QObject::connect(
            iCloudHelp::instance(), &iCloudHelp::sigPullBackupsStart, qApp, [] { setChatRoots(QString()); },
            Qt::QueuedConnection);
    }
}

static void registerChatViews()
{
    initChat();
    // Before the first window: where the scenes can only draw in software,
    // no window needs an OpenGL surface, and making one would load the
    // OpenGL driver, here a software rasterizer with its compiler (some
    // 50 MB resident, and time at the start), for nothing that uses it.
    if (drawsInSoftwareOnly())
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    // Kept by the page and built while the scan runs: first the choice of
    // Qt Quick's back end (it makes OpenGL contexts on pool threads), then
    // the modules its pane imports, then the view.
    DataViewFactory::registerView(
        DeviceData::Messages, ChatBar, [](int typeId) -> AbstractDataView * { return new NatSmsView(typeId); },
        {prepareQuickBackend, loadQuickModules});
    for (int attachments : {DeviceData::WhatsAppAttachment, DeviceData::LineAttachment})
        DataViewFactory::registerView(attachments, OtherBar, [](int typeId) -> AbstractDataView * {
            return new AttachmentTableView(typeId);
        });
    DataViewFactory::registerView(DeviceData::WhatsApp, ChatBar,
                                  [](int typeId) -> AbstractDataView * { return new WhatsAppChat(typeId); });
    DataViewFactory::registerView(DeviceData::Line, ChatBar,
                                  [](int typeId) -> AbstractDataView * { return new LineChat(typeId); });
    // Once the event loop runs: the services are made after logging starts.
    QTimer::singleShot(0, qApp, wireChatServices);
}
Q_COREAPP_STARTUP_FUNCTION(registerChatViews)
