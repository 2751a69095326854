/*
 * Drives the recovery of a connected phone through three rows on its view: analyze the device,
 * back it up, decrypt the backup. resetProgress sets the first row running and checkDeviceReady
 * runs the checks through dialogs. startBackup then picks a folder and starts the backup manager.
 * The manager's progress and requests, fed into onTaskProgress and onTaskRequested, end in
 * sigBackupFinish with a folder or in sigBackupFailed. The stopped flag set by stop is read again
 * after each blocking dialog or call, so an abandoned flow neither emits nor opens further
 * dialogs.
 */
#include "devicesrecovermanagefrm.h"

#include "analyticstracker.h"
#include "appevent.h"
#include "backupdataflowtemplate.h"
#include "categorytable.h"
#include "devicebackupfailure.h"
#include "deviceparser.h"
#include "fileutils.h"
#include "flowdevice.h"
#include "flowlinks.h"
#include "formatutils.h"
#include "iosdevicesrecoverfrm.h"
#include "iosenteriphonepasscodedialog.h"
#include "mobiledevicebackupmanager.h"
#include "mobiledeviceconnect.h"
#include "settingsentry.h"
#include "verifybackuppassword.h"
#include "xmessagebox.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace
{
    const char *const kCategory = "RecoverfromiOSDevice";
    const char *const kAction = "RecoverDataProcess";
    // That is 209,715,200 bytes; the phone must have more than this free.
    const qint64 kMinimumDeviceSpace = 200 * 1024 * 1024;

    // Values of the task argument in the backup manager's signals, as onTaskProgress and
    // onTaskRequested compare them.
    enum Task
    {
        BackupTask = 0,
        DecryptTask = 1,
        RequestTask = 2
    };

    // One text per view row. Rows 1 and 2 carry a %1 that rowText fills with a percentage or with
    // nothing. They are marked for translation only and are translated when used, through
    // QObject::tr.
    const char *const kRowTexts[] = {QT_TRANSLATE_NOOP("QObject", "Analyze device environment"),
                                     QT_TRANSLATE_NOOP("QObject", "Back up iOS device data %1"),
                                     QT_TRANSLATE_NOOP("QObject", "Decrypt data %1")};

    QString analysisFailedText()
    {
        return QObject::tr("An error was encountered and the analysis device failed. Please try again!");
    }

    // The backup program's "2|" texts come with their line end.
    int requestCode(const QVariant &value)
    {
        // An empty or non-numeric text gives 0, which matches neither request code that
        // onTaskRequested handles.
        return value.toString().trimmed().toInt();
    }
}

const QString DevicesRecoverManageFrm::FixedBackupPassword = QStringLiteral("Q");
// startBackup uses this as the device id when no device is current or its id is empty.
const QString DevicesRecoverManageFrm::PlaceholderDeviceId = QStringLiteral("XXXXXXXX-XXXXXXXXXXXXXXXX");

// stage is the row now in progress (0 checks, 1 backup, 2 decryption), and stop or a backup
// failure marks that row failed. The percents stay -1 until progress arrives, and rowText then
// leaves their slot empty.
class DevicesRecoverManageFrmPrivate
{
public:
    bool stopped = false;
    double backupPercent = -1.0;
    double decryptPercent = -1.0;
    int stage = 0;
    IOSDevicesRecoverFrm *view = nullptr;
    IOSEnterIphonePasscodeDialog *passcodeDialog = nullptr;
    // What the checks found of the phone's backup encryption.
    bool deviceEncrypted = false;
    // The folder made by startBackup, kept until sigBackupFinish hands it on or discardBackup
    // drops it.
    QString pendingFolder;
};

DevicesRecoverManageFrm::DevicesRecoverManageFrm(QWidget *parent)
    : QWidget(parent)
    , d(new DevicesRecoverManageFrmPrivate)
{
    setObjectName(QStringLiteral("DevicesRecoverManageFrm"));
    d->view = new IOSDevicesRecoverFrm(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->view);
    d->passcodeDialog = new IOSEnterIphonePasscodeDialog(this);
    resetProgress();
}

DevicesRecoverManageFrm::~DevicesRecoverManageFrm() = default;

void DevicesRecoverManageFrm::resetProgress()
{
    d->stopped = false;
    d->backupPercent = -1.0;
    d->decryptPercent = -1.0;
    d->stage = 0;
    d->deviceEncrypted = false;
    d->view->setRowState(0, StepRunning);
    d->view->setRowState(1, StepWaiting);
    d->view->setRowState(2, StepWaiting);
    refreshTexts();
}

// Row 0 never shows a percent. For the other rows, a finished row reads "(100%)", a negative
// percent leaves %1 empty, and any other value shows to one decimal: 42.37 gives "(42.4%)".
QString DevicesRecoverManageFrm::rowText(int row, double percent, bool finished) const
{
    const QString text = QObject::tr(kRowTexts[row]);
    if (row == 0)
        return text;
    if (finished)
        return text.arg(QStringLiteral("(%1%)").arg(100));
    if (percent < 0)
        return text.arg(QString());
    return text.arg(QStringLiteral("(%1%)").arg(QString::number(percent, 'f', 1)));
}

// Rewrites all three rows from the stored percents, plus the device line. The device and model
// names are HTML-escaped because that line is rich text.
void DevicesRecoverManageFrm::refreshTexts()
{
    d->view->setRowText(0, rowText(0, -1, false));
    d->view->setRowText(1, rowText(1, d->backupPercent, false));
    d->view->setRowText(2, rowText(2, d->decryptPercent, false));
    const MobileDeviceInfo device = FlowDevice::current();
    d->view->setDeviceText(QObject::tr("Device: <font color=\"#558AF8\";>%1(%2)</font>")
                               .arg(device.deviceName.toHtmlEscaped(), device.modelName.toHtmlEscaped()));
}

// True when the scan categories for index 0 contain any of 64, 256 or 1024. On iOS 13 and later
// this makes checkDeviceReady ask for an encrypted backup.
bool DevicesRecoverManageFrm::typesNeedEncryption() const
{
    const QVector<int> categories = DeviceParser::instance()->scanCategories(0);
    return categories.contains(64) || categories.contains(256) || categories.contains(1024);
}

// Returns true only when the flow may go on to startBackup. It returns false on a failed check,
// when stop ran in the meantime, and when there is no MobileDeviceConnect instance.
bool DevicesRecoverManageFrm::checkDeviceReady()
{
    MobileDeviceConnect *devices = MobileDeviceConnect::instance();
    if (!devices)
        return false;

    // 1. The phone's backup encryption. A phone that does not answer (locked
    // since it restarted, trust revoked meanwhile) is asked again by the
    // user, never taken as unencrypted.
    const MobileDeviceConnect::BackupEncryption encryption = devices->backupEncryption();
    if (d->stopped)
        return false;
    // An Unknown answer with no current device falls through and is treated as not encrypted.
    if (encryption == MobileDeviceConnect::BackupEncryption::Unknown && devices->currentDevice()) {
        XMessageBox::information(this, QString(),
                                 QObject::tr("Cannot read your device. Please unlock it, tap \"Trust\" on it if it "
                                             "asks, then try again."),
                                 {QObject::tr("OK")}, 1, false);
        return false;
    }
    d->deviceEncrypted = encryption == MobileDeviceConnect::BackupEncryption::On;
    if (d->deviceEncrypted) {
        trackEvent(kCategory, kAction, "Popup_DeviceEncrypted");
        // Verified only: the backup stays encrypted and is decrypted afterwards.
        QPointer<verifyBackupPassword> dialog = new verifyBackupPassword(false, true, this);
        // If stop ran, exec is skipped and the result counts as 0. If the dialog is destroyed
        // while exec runs, the QPointer turns null and the delete does nothing. Any result other
        // than Accepted ends the flow.
        const int result = d->stopped ? 0 : dialog->exec();
        delete dialog;
        if (d->stopped || result != verifyBackupPassword::Accepted)
            return false;
        trackEvent(kCategory, kAction, "DecryptionSuccess");
    }

    // 2. Room on the phone for the backup's own files.
    const qint64 free = devices->deviceFreeSpace();
    // A negative value, meaning free space could not be read, fails the same way as too little
    // space. Exactly 200 MiB also fails, because the test is <=.
    if (free < 0 || free <= kMinimumDeviceSpace) {
        if (d->stopped)
            return false;
        trackEvent(kCategory, kAction, "NotEnoughSpace");
        XMessageBox::information(this, QString(),
                                 QObject::tr("Not enough space! Please make sure there is more than 200MB of free "
                                             "space on your device and try again."),
                                 {QObject::tr("OK")}, 1, false);
        return false;
    }

    // 3. Calls, FaceTime and Safari history come only from an encrypted backup on iOS 13 and later.
    if (!d->stopped && typesNeedEncryption()) {
        // With no current device the version falls back to 15.0.0, so the encryption step still
        // applies.
        const QString version =
            devices->currentDevice() ? devices->currentProductVersion() : QStringLiteral("15.0.0");
        if (compareVersion(version, QStringLiteral("13.0.0")) >= 0)
            return enableBackupEncryption();
    }
    return !d->stopped;
}

bool DevicesRecoverManageFrm::enableBackupEncryption()
{
    // A phone that is already encrypted passes without this dialog and without the fixed password
    // being set.
    if (d->deviceEncrypted)
        return true;
    if (d->stopped)
        return false;
    const int answer = XMessageBox::information(
        this, QString(),
        QObject::tr("According to Apple's privacy policy, iOS13 and above versions require encrypted backups to scan "
                    "call logs, FaceTime and Safari history. The program will set the backup password to <font "
                    "color=\"#558AF8\";>%1 (please remember this password)</font>. It will take a long time, are "
                    "you confirm to continue?")
            .arg(FixedBackupPassword),
        {QObject::tr("Yes"), QObject::tr("Cancel")}, 1, false);
    // The buttons are numbered from 1, and 1 is Yes. Any other answer, or a stop in the meantime,
    // ends the flow.
    if (answer != 1 || d->stopped)
        return false;
    if (MobileDeviceConnect::instance()->setDeviceBackupPassword(FixedBackupPassword))
        return !d->stopped;
    if (d->stopped)
        return false;
    XMessageBox::information(this, QString(), analysisFailedText(), {QObject::tr("OK")}, 1, true);
    return false;
}

// Marks row 0 done and names a new folder under the backup root. When no category is left to back
// up, the folder path goes straight to sigBackupFinish and the manager is never started.
void DevicesRecoverManageFrm::startBackup()
{
    trackEvent(kCategory, kAction, "StartDozadudEDData");
    d->stage = 1;
    d->view->setRowState(0, StepDone);
    SettingsEntry *settings = SettingsEntry::instance();
    MobileDeviceBackupManager *backups = MobileDeviceBackupManager::instance();
    QVector<int> categories = DeviceParser::instance()->scanCategories(0);
    // Photos and album videos are read from the phone itself.
    categories.erase(std::remove_if(categories.begin(), categories.end(), CategoryTable::isFromPhone),
                     categories.end());
    // Made when a backup goes there, for the person alone; where its volume
    // keeps no modes the person's data folder holds the backup.
    const QString root = categories.isEmpty() ? settings->backupRootPath() : settings->makeBackupRoot();
    // A folder of its own: a second scan within the same second must not
    // write into the first one's backup, which its scan may still read.
    qint64 seconds = QDateTime::currentSecsSinceEpoch();
    QString folder;
    // Counts up from the current second until a free name turns up: if VXBackup_N exists,
    // VXBackup_N+1 is tried next.
    do
        folder = QStringLiteral("%1/VXBackup_%2").arg(root).arg(seconds++);
    while (QFileInfo::exists(folder));
    // The root and the folder are both registered for cleanup before the backup is started.
    settings->addCleanupPath(root);
    settings->addCleanupPath(folder);
    backups->setBackupPath(folder);
    d->pendingFolder = folder;

    const MobileDeviceConnect *devices = MobileDeviceConnect::instance();
    QString udid = devices && devices->currentDevice() ? devices->currentUniqueDeviceID() : QString();
    if (udid.isEmpty())
        udid = PlaceholderDeviceId;
    if (categories.isEmpty()) {
        d->pendingFolder.clear();
        // pendingFolder is cleared before the emit, because once the folder is handed on this flow
        // no longer owns it.
        emit sigBackupFinish(folder);
        return;
    }
    d->view->setRowState(1, StepRunning);
    // When the start fails, pendingFolder stays set after sigBackupFailed.
    if (!backups->startBackup(folder, udid, categories)) {
        // Another backup still runs.
        d->view->setRowState(1, StepFailed);
        emit sigBackupFailed();
    }
}

// p1 gives the kind of event. For the backup task: 0 is done with the folder in p2, 2 is progress
// with the percent in p2, and -1 or 3 is failure. For decryption: 1 is started, 2 is progress of
// p2 out of p3, and 0 is the end, with the folder in p2 and an optional success flag in p3.
void DevicesRecoverManageFrm::onTaskProgress(int task, QVariant p1, QVariant p2, QVariant p3)
{
    if (d->stopped)
        return;
    const int what = p1.toInt();
    if (task == BackupTask) {
        if (what == 0) {
            // stage moves to 2 first, so a later stop marks the decryption row failed.
            d->stage = 2;
            d->backupPercent = 100;
            d->view->setRowText(1, rowText(1, 100, true));
            d->view->setRowState(1, StepDone);
            // The folder says whether it is encrypted, not a second question to the phone.
            const QString folder = p2.toString();
            // An unencrypted backup skips decryption and is handed on as it is.
            if (!MobileDeviceBackupManager::instance()->checkIOSBackupEncrypt(folder))
                finishDecryption(folder);
            else
                startDecryption();
        } else if (what == 2) {
            d->backupPercent = p2.toDouble();
            d->view->setRowText(1, rowText(1, d->backupPercent, false));
            sendAppEvent(1255, d->backupPercent);
        } else if (what == -1 || what == 3) {
            // Marks the current row failed but emits no signal and keeps pendingFolder.
            d->view->setRowState(d->stage, StepFailed);
            postAppEvent(1254, false);
        }
    } else if (task == DecryptTask) {
        if (what == 1) {
            d->view->setRowState(2, StepRunning);
        } else if (what == 2) {
            const double total = p3.toDouble();
            // The percent is p2 over p3: 30 of 120 gives 25.0. A total of 0 or less shows 0
            // instead of dividing by zero.
            d->decryptPercent = total > 0 ? p2.toDouble() / total * 100.0 : 0.0;
            d->view->setRowText(2, rowText(2, d->decryptPercent, false));
            sendAppEvent(1255, d->decryptPercent);
        } else if (what == 0) {
            // The end tells its result; an end without one counts as done.
            if (p3.isValid() && !p3.toBool())
                failDecryption(p2.toString());
            else
                finishDecryption(p2.toString());
        }
    }
}

// Marks row 2 done, records the folder as the backup's data path and hands it to sigBackupFinish,
// clearing pendingFolder before the emit.
void DevicesRecoverManageFrm::finishDecryption(const QString &folder)
{
    trackEvent(kCategory, kAction, "DozadudEDDataSuccess");
    d->decryptPercent = 100;
    d->view->setRowText(2, rowText(2, 100, true));
    d->view->setRowState(2, StepDone);
    postAppEvent(1254, false);
    MobileDeviceBackupManager::instance()->setBackupDataPath(folder);
    d->pendingFolder.clear();
    emit sigBackupFinish(folder);
}

// std::exchange empties pendingFolder and passes its old value, so a second call passes an empty
// path.
void DevicesRecoverManageFrm::discardBackup()
{
    // Nothing reads it now: a new Start Scan makes a backup of its own.
    FlowDevice::discardBackup(std::exchange(d->pendingFolder, QString()));
}

// Steps run in this order: the row and the event, then the backup is dropped, then the message box
// with HTML-escaped text, and finally sigBackupFailed.
void DevicesRecoverManageFrm::failDecryption(const QString &cryptPath)
{
    d->view->setRowState(2, StepFailed);
    postAppEvent(1254, false);
    discardBackup();
    // What failed, as the iTunes flow says it: the disk, a folder, a damaged backup.
    const DecryptionFailure why = MobileDeviceBackupManager::instance()->decryptionFailure(cryptPath);
    XMessageBox::information(this, QString(), why.boxText(analysisFailedText()).toHtmlEscaped(), {QObject::tr("OK")}, 1,
                             true);
    emit sigBackupFailed();
}

// Asks the user first when the backup folder's volume has less than 1.2 times the backup size
// free; a 10 GB backup, for example, needs 12 GB. If the user declines, the row fails and the
// backup is dropped, and sigBackupFailed is emitted only when the flow was not stopped. The
// decrypted copy goes to BackupDecrypt_ followed by the data folder's name, inside the backup
// folder.
void DevicesRecoverManageFrm::startDecryption()
{
    MobileDeviceBackupManager *backups = MobileDeviceBackupManager::instance();
    const QString backupPath = backups->backupPath();
    const QString dataPath = backups->backupDataPath();
    const qint64 size = backups->backupSize();
    // The volume of the folder itself: it need not be a drive's root here.
    const quint64 free = diskFreeBytes(backupPath);
    // Both sides are compared as doubles, so the unsigned free count and the signed size are
    // compared without unsigned wrap-around.
    if (double(free) < double(size) * 1.2) {
        const int answer = XMessageBox::information(
            this, QString(), QObject::tr("There is not enough disk space to decrypt all backup. Do you want to continue?"),
            {QObject::tr("No"), QObject::tr("Continue")}, 2, false);
        if (answer != 2) {
            d->view->setRowState(2, StepFailed);
            postAppEvent(1254, false);
            discardBackup();
            if (!d->stopped)
                emit sigBackupFailed();
            return;
        }
    }
    if (d->stopped)
        return;
    const QString target = QStringLiteral("%1/BackupDecrypt_%2").arg(backupPath, QFileInfo(dataPath).fileName());
    backups->decryptBackupAsync(dataPath, target, MobileDeviceConnect::instance()->backupPassword());
}

// For the backup task, p1 and p2 are an error code and an error text, shown to the user in a
// message box. For request code 1 the user may be asked for the phone's passcode; code 2 closes
// that dialog when it is open.
void DevicesRecoverManageFrm::onTaskRequested(int task, QVariant p1, QVariant p2)
{
    if (d->stopped)
        return;
    if (task == BackupTask) {
        // In words where the program knows them: a phone pulled out is "disconnected", not a code.
        const DeviceBackupFailure why = DeviceBackupFailure::fromError(p1.toInt(), p2.toString());
        XMessageBox::information(this, QString(), why.boxText(FlowLinks::errorCodeHelpPage()), {QObject::tr("OK")}, 1,
                                 true);
    } else if (task == RequestTask) {
        const int request = requestCode(p1);
        if (request == 1) {
            MobileDeviceConnect *devices = MobileDeviceConnect::instance();
            // A request that arrives while the dialog is already open is ignored.
            if (!devices || d->passcodeDialog->isVisible())
                return;
            // Opens the dialog only on iOS 15.7.1 or later and only for a passcode-protected
            // phone. A result of 255 stops the backup.
            if (compareVersion(devices->currentProductVersion(), QStringLiteral("15.7.1")) >= 0
                && devices->isPasswordProtect() && d->passcodeDialog->exec() == 255)
                MobileDeviceBackupManager::instance()->stopBackup();
        } else if (request == 2) {
            if (d->passcodeDialog->isVisible())
                d->passcodeDialog->done(254);
        }
    }
}

// stopped is set first so that every check after a returning dialog sees it. Each visible child
// dialog is then ended with 254, a result that none of the result checks in this file accepts.
void DevicesRecoverManageFrm::stop()
{
    d->stopped = true;
    d->view->setRowState(d->stage, StepFailed);
    postAppEvent(1254, false);
    for (QDialog *dialog : findChildren<QDialog *>()) {
        if (dialog->isVisible())
            dialog->done(254);
    }
}

QString DevicesRecoverManageFrm::pendingBackupFolder() const
{
    return d->pendingFolder;
}

bool DevicesRecoverManageFrm::isStopped() const
{
    return d->stopped;
}

int DevicesRecoverManageFrm::stage() const
{
    return d->stage;
}

double DevicesRecoverManageFrm::backupPercent() const
{
    return d->backupPercent;
}

double DevicesRecoverManageFrm::decryptPercent() const
{
    return d->decryptPercent;
}

// Returned without passing ownership; the view is a child of this widget.
IOSDevicesRecoverFrm *DevicesRecoverManageFrm::view() const
{
    return d->view;
}

IOSEnterIphonePasscodeDialog *DevicesRecoverManageFrm::passcodeDialog() const
{
    return d->passcodeDialog;
}
