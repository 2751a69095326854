/*
 * Shows the page that fits the current phone's state and runs one scan at a time from the category
 * page. Start Scan hands the chosen categories to DeviceParser, and then the driver page checks
 * the phone and starts the backup. Several things end the flow through endFlow: the driver's
 * finish and failure signals, the backup program's reports passed in through setTaskProgress and
 * setTaskRequested, and the fallback timer. The started flag in the private part gates each of
 * these handlers, so once the flow has ended, later reports are dropped and the scan folder is
 * emitted at most once per scan. Phone arrival and status changes rebuild the page only while
 * nothing runs. A removal stops a selective backup and then rebuilds the page.
 */
#include "recoverfromiosdevicefrm.h"

#include "analyticstracker.h"
#include "devicebackupfailure.h"
#include "deviceexceptionfrm.h"
#include "devicenotconnectfrm.h"
#include "devicenotrecognizedfrm.h"
#include "deviceparser.h"
#include "devicesrecovermanagefrm.h"
#include "devicetrustunlockfrm.h"
#include "mobiledevicebackupmanager.h"
#include "mobiledeviceconnect.h"
#include "mobiledeviceobject.h"
#include "modulemanager.h"
#include "quorlin.h"
#include "scanbackupselecttypefrm.h"
#include "settingsentry.h"
#include "xmessagebox.h"
#include "vlog.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace
{
    // Analytics category for every event this module sends.
    const char *const kCategory = "RecoverfromiOSDevice";

    // The analytics label of each chosen category, in the order chosen.
    QString categoryFragment(int id)
    {
        // Each id is one bit, so ids 1 and 16 chosen in that order give "Contacts_Photos_"; an id
        // not listed adds nothing to the label.
        switch (id) {
        case 1: return QStringLiteral("Contacts_");
        case 2: return QStringLiteral("Messages_");
        case 4: return QStringLiteral("Voicemails_");
        case 8: return QStringLiteral("VoiceMemos_");
        case 16: return QStringLiteral("Photos_");
        case 32: return QStringLiteral("Video in album_");
        case 64: return QStringLiteral("FaceTime_");
        case 128: return QStringLiteral("SafariBookmarks_");
        case 256: return QStringLiteral("SafariHistory_");
        case 512: return QStringLiteral("Notes_");
        case 1024: return QStringLiteral("CallHistory_");
        case 2048: return QStringLiteral("Calendars_");
        case 4096: return QStringLiteral("Reminders_");
        case 8192: return QStringLiteral("AppPhotos_");
        case 16384: return QStringLiteral("AppVideos_");
        case 32768: return QStringLiteral("AppAudios_");
        case 65536: return QStringLiteral("AppDocuments_");
        case 131072: return QStringLiteral("AppWhatsApp_");
        case 262144: return QStringLiteral("AppLINE_");
        default: return QString();
        }
    }

    // True while the module manager's current module is the selective backup one; the analyzing
    // state, the fallback timer and the stop on removal apply only then.
    bool isSelectiveModule()
    {
        return ModuleManager::instance()->current() == ModuleManager::IOSDeviceSelectiveBackup;
    }

    // Picks the module from the backup manager: the selective module when it uses the new helper,
    // else the plain device module. refreshModule and setDeviceDisconnected call it before each
    // page choice.
    void setModuleType()
    {
        ModuleManager::instance()->setCurrent(MobileDeviceBackupManager::instance()->usesNewHelper()
                                                  ? ModuleManager::IOSDeviceSelectiveBackup
                                                  : ModuleManager::IOSDevice);
    }
}

// State shared by the flow's handlers, kept out of the header.
class RecoverFromiOSDeviceFrmPrivate
{
public:
    // Set while a removal stops the driver and the backup and its warning is up; progress errors
    // and device refreshes are held back meanwhile.
    bool stopping = false;
    // True from Start Scan until endFlow, refreshModule or a removal; each backup handler returns
    // at once when it is false.
    bool started = false;
    // A lost phone is told once, whether the backup program or the
    // phone's removal tells it first.
    bool lossTold = false;
    bool lossShowing = false;  // the backup program's words on it are up
    bool lostMeanwhile = false; // the phone went while they were
    // The fallback timer, started by a task 2 request; its first timeout hands over the running
    // backup's folder.
    QTimer *timer = nullptr;
    DeviceNotConnectFrm *notConnected = nullptr;
    ScanBackupSelectTypeFrm *selectType = nullptr;
    DevicesRecoverManageFrm *driver = nullptr;
    DevicEexceptionFrm *exception = nullptr;
    deviceTrustUnlockFrm *trust = nullptr;
    QStackedLayout *stack = nullptr;
    QPushButton *backButton = nullptr;
    QPushButton *startScanButton = nullptr;
};

RecoverFromiOSDeviceFrm::RecoverFromiOSDeviceFrm(QWidget *parent)
    : ModuleBaseFrm(parent)
    , d(new RecoverFromiOSDeviceFrmPrivate)
{
    setObjectName(QStringLiteral("RecoverFromiOSDeviceFrm"));
    d->timer = new QTimer(this);
    d->notConnected = new DeviceNotConnectFrm(this);
    d->selectType = new ScanBackupSelectTypeFrm(this);
    d->driver = new DevicesRecoverManageFrm(this);
    d->exception = new DevicEexceptionFrm(this);
    d->trust = new deviceTrustUnlockFrm(this);
    // Pages are added in the order of the Page enum, so its values serve as stack indices.
    d->stack = new QStackedLayout;
    d->stack->addWidget(d->notConnected);
    d->stack->addWidget(d->selectType);
    d->stack->addWidget(d->driver);
    d->stack->addWidget(d->exception);
    d->stack->addWidget(d->trust);

    d->backButton = new QPushButton(QObject::tr("Back"));
    d->backButton->setObjectName(QStringLiteral("BackButton"));
    d->backButton->setFixedSize(100, 36);
    //: Button that starts reading the chosen categories from the device or backup; about 14 characters fit.
    d->startScanButton = new QPushButton(QObject::tr("Start Scan"));
    d->startScanButton->setObjectName(QStringLiteral("StartScanButton"));
    d->startScanButton->setFixedSize(154, 36);
    // Hidden until the category page shows; updateStartScanButton shows it there.
    d->startScanButton->hide();

    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("DeviceModuleBar"));
    bar->setFixedHeight(68);
    bar->setStyleSheet(QStringLiteral("QFrame{border-top: 2px solid rgb(240,240,240);background: #FFFFFF;}"));
    d->backButton->setParent(bar);
    d->startScanButton->setParent(bar);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->addSpacing(10);
    barRow->addWidget(d->backButton);
    barRow->addStretch();
    barRow->addWidget(d->startScanButton);
    barRow->addSpacing(10);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(d->stack);
    layout->addWidget(bar);

    connect(d->backButton, &QPushButton::clicked, this, &RecoverFromiOSDeviceFrm::slotBackButtonClicked);
    connect(d->driver, &DevicesRecoverManageFrm::sigBackupFinish, this, &RecoverFromiOSDeviceFrm::onBackupFinished);
    connect(d->driver, &DevicesRecoverManageFrm::sigBackupFailed, this, &RecoverFromiOSDeviceFrm::onBackupFailed);
    // The help dialog is a child QDialog, so closeDialogs can end its exec loop.
    connect(d->notConnected, &DeviceNotConnectFrm::sigDeviceNotrecognized, this, [this] {
        DeviceNotrecognizedFrm help(this);
        help.exec();
    });
    connect(d->selectType, &ScanBackupSelectTypeFrm::sigSelectState, this, [this](bool anySelected) {
        // The cards stay live while the flow runs; the button does not.
        if (!d->started || !isSelectiveModule())
            d->startScanButton->setEnabled(anySelected);
    });
    // Any page change shows or hides Start Scan.
    connect(d->stack, &QStackedLayout::currentChanged, this, &RecoverFromiOSDeviceFrm::updateStartScanButton);
    // The categories are set on the parser before the scan starts.
    connect(d->startScanButton, &QPushButton::clicked, this, [this] {
        commitCategories();
        startScan();
    });
    connect(d->timer, &QTimer::timeout, this, &RecoverFromiOSDeviceFrm::onBackupTimeout);
}

RecoverFromiOSDeviceFrm::~RecoverFromiOSDeviceFrm() = default;

void RecoverFromiOSDeviceFrm::setInit()
{
    // setCurrentIndex does not emit on the same index, so the signal is emitted by hand to let
    // updateStartScanButton run; refreshModule then picks the page for the phone.
    if (d->stack->currentIndex() == NotConnectedPage)
        emit d->stack->currentChanged(NotConnectedPage);
    else
        d->stack->setCurrentIndex(NotConnectedPage);
    refreshModule();
}

void RecoverFromiOSDeviceFrm::resetUI()
{
    // Each of the five pages reloads its texts.
    d->notConnected->refreshTexts();
    d->exception->refreshTexts();
    d->trust->refreshTexts();
    d->selectType->refreshTexts();
    d->driver->refreshTexts();
}

void RecoverFromiOSDeviceFrm::refreshModule()
{
    // Drops the flow without stopping the driver: started goes false and the timer stops, so
    // reports from a backup still running are ignored.
    resetUI();
    setModuleType();
    d->started = false;
    d->timer->stop();
    updatePage();
}

// Chooses the page from the current device and reports it as a DeviceConnection event. For
// example, a restorable device in RESTORABLE_DEVICE_ARRIVED gives ExceptionPage with value DFU or
// Recover. A restorable device in any other state, a non-restorable one in a state other than
// DEVICE_CONNECTED or DEVICE_TRUSTED, or no device at all gives NotConnectedPage.
void RecoverFromiOSDeviceFrm::updatePage()
{
    MobileDeviceConnect *devices = MobileDeviceConnect::instance();
    // A missing connection manager is handled like no device.
    const MobileDeviceObject *device = devices ? devices->currentDevice() : nullptr;
    const MobileDeviceInfo info = device ? device->info() : MobileDeviceInfo();
    QString label = QStringLiteral("NotDeviceConnectedPage");
    QString value;
    int page = NotConnectedPage;
    if (device && info.restorable) {
        if (info.state == RESTORABLE_DEVICE_ARRIVED) {
            label = QStringLiteral("DeviceAbnormalPage");
            value = devices->isCurrentDeviceDFU() ? QStringLiteral("DFU") : QStringLiteral("Recover");
            page = ExceptionPage;
        }
    } else if (device) {
        if (info.state == DEVICE_CONNECTED) {
            label = QStringLiteral("Trust_UnlockPage");
            page = TrustPage;
        } else if (info.state == DEVICE_TRUSTED) {
            label = QStringLiteral("DeviceConnectedSuccPage");
            page = SelectTypePage;
        }
    }
    // An empty value is sent as a null QVariant rather than as an empty string.
    trackEvent(QString::fromLatin1(kCategory), QStringLiteral("DeviceConnection"), label,
               value.isEmpty() ? QVariant() : QVariant(value));
    d->stack->setCurrentIndex(page);
}

// Start Scan is shown only on the category page, and there it is enabled only when a category is
// chosen.
void RecoverFromiOSDeviceFrm::updateStartScanButton()
{
    if (d->stack->currentIndex() != SelectTypePage) {
        d->startScanButton->hide();
        return;
    }
    d->startScanButton->setEnabled(d->selectType->isAnySelected());
    d->startScanButton->show();
}

void RecoverFromiOSDeviceFrm::closeDialogs()
{
    // findChildren searches all descendants; every visible dialog is ended with code 254, so each
    // exec call waiting on one returns and its caller goes on.
    for (QDialog *dialog : findChildren<QDialog *>()) {
        if (dialog->isVisible())
            dialog->done(254);
    }
}

void RecoverFromiOSDeviceFrm::commitCategories()
{
    // Example: ids {1, 16} give the label "Contacts_Photos_", the parser gets both ids, and the
    // log reads "categories 1,16".
    const QVector<int> ids = d->selectType->selectedItems();
    QString label;
    for (int id : ids)
        label += categoryFragment(id);
    trackEvent(QString::fromLatin1(kCategory), QStringLiteral("SelelctAppType"), label);
    DeviceParser::instance()->setScanCategories(0, ids);
    QStringList numbers;
    for (int id : ids)
        numbers << QString::number(id);
    vlogInfo(QStringLiteral("Start Scan: categories %1").arg(numbers.join(',')));
}

void RecoverFromiOSDeviceFrm::setButtonsEnabled(bool enabled)
{
    d->backButton->setEnabled(enabled);
    // Start Scan comes back only when something is chosen.
    d->startScanButton->setEnabled(enabled && d->selectType->isAnySelected());
}

void RecoverFromiOSDeviceFrm::startScan()
{
    trackEvent(kCategory, "RecoverDataProcess", "Click_StartScan");
    d->driver->resetProgress();
    d->started = true;
    // A loss in this scan is told again even if the last scan's loss was.
    d->lossTold = false;
    // In the selective module both buttons lock and the category page shows its analyzing state
    // until endFlow or a task 0 request.
    if (isSelectiveModule()) {
        trackEvent(kCategory, "RecoverDataProcess", "EnterAnalyseDevicePage");
        setButtonsEnabled(false);
        d->selectType->showAnalyzing(true);
    }
    // checkDeviceReady may not return before the widget is gone; self tells whether d may still be
    // touched.
    QPointer<RecoverFromiOSDeviceFrm> self(this);
    const bool ready = d->driver->checkDeviceReady();
    if (!self)
        return;
    if (!ready) {
        // Nothing runs: the person may change the choice or try again.
        endFlow();
        return;
    }
    // Runs only after the check passes; results come back through the driver's signals and the two
    // task handlers.
    d->driver->startBackup();
}

// Common end of a scan: it resets this widget only and leaves the driver and the backup manager
// alone.
void RecoverFromiOSDeviceFrm::endFlow()
{
    d->timer->stop();
    d->started = false;
    setButtonsEnabled(true);
    d->selectType->showAnalyzing(false);
}

void RecoverFromiOSDeviceFrm::onBackupFinished(const QString &folder)
{
    // Ignored once the flow has ended, for instance after the fallback timer already handed the
    // folder over, so the folder goes out once per scan.
    if (!d->started)
        return;
    endFlow();
    emit sigJumptoScanDataView(folder);
}

void RecoverFromiOSDeviceFrm::onBackupFailed()
{
    // Only the flow's state is reset; the page stays where it is.
    if (d->started)
        endFlow();
}

void RecoverFromiOSDeviceFrm::onBackupTimeout()
{
    // The backup goes on: the scan-result page takes its end (and the
    // decryption) from here. Only once per scan, and never once the backup
    // ended (the driver hands over then).
    if (!d->started)
        return;
    // endFlow clears started first, so a later finish from the driver is ignored.
    endFlow();
    emit sigJumptoScanDataView(MobileDeviceBackupManager::instance()->backupDataPath());
}

// The driver sees every progress report of a started flow; this widget adds the timer stop and, in
// the selective module, the end on an error.
void RecoverFromiOSDeviceFrm::setTaskProgress(int task, QVariant p1, QVariant p2, QVariant p3)
{
    if (!d->started)
        return;
    const int what = p1.toInt();
    // The backup ended: the driver hands over (after the decryption when
    // there is one), never the fallback.
    if (task == 0 && (what == 0 || what == -1 || what == 3))
        d->timer->stop();
    // The driver's signals can run onBackupFinished or onBackupFailed inside this call and end the
    // flow, so both self and started are checked afterwards.
    QPointer<RecoverFromiOSDeviceFrm> self(this);
    d->driver->onTaskProgress(task, p1, p2, p3);
    if (!self || !d->started)
        return;
    if (isSelectiveModule() && task == 0 && (what == -1 || what == 3)) {
        // A crash may report twice (3, then -1): one message per scan.
        endFlow();
        // stopping holds the message back while a removal stops the backup; lossTold holds it back
        // once the loss has been told.
        if (!d->stopping && !d->lossTold)
            XMessageBox::information(this, QString(),
                                     QObject::tr("An error was encountered and the analysis device failed. Please try "
                                                 "again!"),
                                     {QObject::tr("OK")}, 1, true);
    }
}

// A task 0 request whose error DeviceBackupFailure classes as DeviceLost is a loss. Only the first
// loss of a scan goes on, because std::exchange sets lossTold and returns its old value.
void RecoverFromiOSDeviceFrm::setTaskRequested(int task, QVariant p1, QVariant p2)
{
    if (!d->started)
        return;
    const bool loss = task == 0
                      && DeviceBackupFailure::fromError(p1.toInt(), p2.toString()).kind()
                             == DeviceBackupFailure::DeviceLost;
    if (loss && std::exchange(d->lossTold, true))
        return;
    if (isSelectiveModule()) {
        // A task 0 request ends the analyzing state and cancels the fallback, but started stays
        // true.
        if (task == 0) {
            setButtonsEnabled(true);
            d->selectType->showAnalyzing(false);
            d->timer->stop();
        } else if (task == 2 && p1.toString().trimmed().toInt() == 2) {
            d->timer->start(FallbackMs);
        }
    }
    if (!loss) {
        d->driver->onTaskRequested(task, p1, p2);
        return;
    }
    // The phone's removal may come while its words are up: they stay, and
    // the removal is taken once they are read.
    d->lossShowing = true;
    QPointer<RecoverFromiOSDeviceFrm> self(this);
    d->driver->onTaskRequested(task, p1, p2);
    if (!self)
        return;
    d->lossShowing = false;
    // Replays the deferred removal with no device; lossTold is already set, so no second warning
    // shows.
    if (std::exchange(d->lostMeanwhile, false))
        setDeviceDisconnected(nullptr, true);
}

void RecoverFromiOSDeviceFrm::setNewDevice(MobileDeviceObject *)
{
    // A phone plugged in again may be lost again.
    d->lossTold = false;
    // The page is rebuilt only when no scan is started, no removal is stopping and the backup
    // manager is idle.
    if (!d->started && !d->stopping && !MobileDeviceBackupManager::instance()->isRunning())
        refreshModule();
}

void RecoverFromiOSDeviceFrm::setDeviceStatusChanged(MobileDeviceObject *)
{
    // Same condition as in setNewDevice.
    if (!d->started && !d->stopping && !MobileDeviceBackupManager::instance()->isRunning())
        refreshModule();
}

void RecoverFromiOSDeviceFrm::setDeviceDisconnected(MobileDeviceObject *device, bool)
{
    // The removed device object is released here, later in the event loop.
    if (device)
        device->deleteLater();
    // While the loss words are up, the removal only sets a mark; setTaskRequested replays it
    // afterwards.
    if (d->lossShowing) {
        d->lostMeanwhile = true;
        return;
    }
    // Every visible child dialog is ended before the flow stops.
    closeDialogs();
    if (isSelectiveModule()) {
        // stopping stays true across the stop calls and the warning, so the progress errors and
        // device refreshes they cause are held back.
        d->stopping = true;
        d->driver->stop();
        MobileDeviceBackupManager::instance()->stopBackup();
        // The warning shows only if no loss was told in this scan; lossTold is set either way.
        if (!std::exchange(d->lossTold, true)) {
            QPointer<RecoverFromiOSDeviceFrm> self(this);
            XMessageBox::warning(this, QString(), QObject::tr("Your device is disconnected, please reconnect."),
                                 {QObject::tr("OK")}, 1, false);
            // If the widget went during the warning, nothing more runs, d included.
            if (!self)
                return;
        }
        d->stopping = false;
        // Only a backup of this flow that never reached the scan.
        if (!d->driver->pendingBackupFolder().isEmpty())
            SettingsEntry::instance()->cleanBackupFolders(false, true);
    }
    // The same reset as refreshModule, plus the buttons and the analyzing state; it runs in both
    // modules.
    setButtonsEnabled(true);
    d->selectType->showAnalyzing(false);
    resetUI();
    setModuleType();
    d->started = false;
    d->timer->stop();
    updatePage();
}

bool RecoverFromiOSDeviceFrm::quit()
{
    // There is nothing to ask when no backup runs, so the program may quit.
    if (!MobileDeviceBackupManager::instance()->isRunning())
        return true;
    const int answer = XMessageBox::question(this, QString(),
                                             QObject::tr("Backing up data, are you sure you want to exit the program?"),
                                             {QObject::tr("Exit"), QObject::tr("Cancel")}, 1, false);
    // Only an answer of 1 stops the backup and lets the program quit; any other answer keeps it
    // running.
    if (answer != 1)
        return false;
    quitUnasked();
    return true;
}

void RecoverFromiOSDeviceFrm::quitUnasked()
{
    MobileDeviceBackupManager *backups = MobileDeviceBackupManager::instance();
    // Nothing is stopped when no backup runs.
    if (!backups->isRunning())
        return;
    d->driver->stop();
    backups->stopBackup();
    // The program ends: the stopped backup's end is no failure to tell.
    endFlow();
}

void RecoverFromiOSDeviceFrm::slotBackButtonClicked()
{
    closeDialogs();
    // Back goes to the first page, which hides Start Scan, without stopping a running backup.
    d->stack->setCurrentIndex(NotConnectedPage);
    emit sigBackButtonClicked();
}

int RecoverFromiOSDeviceFrm::currentPage() const
{
    // Values match the Page enum.
    return d->stack->currentIndex();
}

bool RecoverFromiOSDeviceFrm::isStarted() const
{
    return d->started;
}

QPushButton *RecoverFromiOSDeviceFrm::backButton() const
{
    return d->backButton;
}

QPushButton *RecoverFromiOSDeviceFrm::startScanButton() const
{
    return d->startScanButton;
}

DevicesRecoverManageFrm *RecoverFromiOSDeviceFrm::driver() const
{
    return d->driver;
}

ScanBackupSelectTypeFrm *RecoverFromiOSDeviceFrm::selectTypePage() const
{
    return d->selectType;
}

deviceTrustUnlockFrm *RecoverFromiOSDeviceFrm::trustPage() const
{
    return d->trust;
}

QTimer *RecoverFromiOSDeviceFrm::fallbackTimer() const
{
    return d->timer;
}
